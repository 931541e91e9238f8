/*
 * Lets the operator edit a grid of DX stations of their own and feeds them to the azimuth window's
 * working list. The grid is filled from the settings lines in the shared state when the dialog is
 * built, and settingsLines() turns it back into such lines. Each showing takes a copy of the
 * cells; Cancel, Escape and closing the window put that copy back. OK first takes the text of a
 * cell still being edited, then has the grid checked, and only a grid without error replaces the
 * station rows in the working list. The cell delegate must therefore finish its open editor before
 * the cells are read or restored.
 */
#include "map/dialogs/UnitDX.h"

#include "map/app/UnitAzimut.h"
#include "map/app/app_fonts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

namespace kartovia {

namespace {

// The design size of the window less the frame the desktop adds around it.
constexpr int kClientWidth = 459;
constexpr int kClientHeight = 225;
constexpr int kRowHeight = 24;
// The widths add up to 409, which leaves 30 of the grid's 439 pixels for the frame and the
// vertical scroll bar that is always on.
constexpr int kColumnWidths[kMyDxColumns] = {64, 161, 64, 25, 64, 31};

// The header row as a grid's fixed row: its text at two pixels from the cell's left and top
// edges, cut at the cell's edge rather than elided, so "N/S" reads whole in its narrow column.
class DxHeaderView final : public QHeaderView {
public:
    explicit DxHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = rect;
        opt.section = logicalIndex;
        // The style draws only the section's background and border here; the label is painted by
        // hand below.
        opt.text.clear();
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        const QString text = model()->headerData(logicalIndex, orientation()).toString();
        painter->save();
        // Stopping one pixel short at the right and bottom keeps a long label off the section's
        // border lines.
        painter->setClipRect(rect.adjusted(0, 0, -1, -1));
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
};

} // namespace

// Knows the cell editor that is open, so OK can take a cell's text while it is still being
// typed, and Cancel can drop it before the rows are put back. Enter and Escape typed into a cell
// press the window's OK and Cancel buttons, as they do anywhere else in the window.
class MyDxCellDelegate final : public QStyledItemDelegate {
public:
    MyDxCellDelegate(QObject *parent, std::function<void()> enter, std::function<void()> escape)
        : QStyledItemDelegate(parent), m_enter(std::move(enter)), m_escape(std::move(escape))
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_editor = editor;
        return editor;
    }

    void finish(bool keep)
    {
        QWidget *editor = m_editor;
        // Forgotten before the signals go out, so a further call to finish() finds nothing left to
        // do.
        m_editor = nullptr;
        // An editor the view has already closed can live on hidden until its deferred deletion,
        // and must not be committed a second time.
        if (!editor || !editor->isVisible())
            return;
        // The text has to reach the model before closeEditor, which lets the view dispose of the
        // editor.
        if (keep)
            emit commitData(editor);
        emit closeEditor(editor, keep ? NoHint : RevertModelCache);
    }

protected:
    // The view installs the delegate as event filter on its editors, so keys typed into a cell
    // arrive here first. Returning true ends their handling: the base class would merely close the
    // editor and leave the window open. Other keys, Tab included, keep the standard behaviour.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The keypad's Enter carries KeypadModifier, which is masked out so that it counts as
            // plain; Ctrl+Enter or Shift+Escape go to the base class.
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                m_enter();
                return true;
            }
            if (plain && key->key() == Qt::Key_Escape) {
                m_escape();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Mutable because createEditor() is const. The QPointer turns null when the view deletes the
    // editor, so finish() does not reach a dead widget.
    mutable QPointer<QWidget> m_editor;
    std::function<void()> m_enter;
    std::function<void()> m_escape;
};

TFormListeDXCC::TFormListeDXCC(KartoviaState &state, KartoviaServices &services,
                               TFormAzimut &azimut, QWidget *parent)
    : QDialog(parent), m_state(state), m_services(services), m_azimut(azimut)
{
    // The widgets must exist first, since FormCreate() writes the headers and cells into the grid.
    buildUi();
    FormCreate();
}

TFormListeDXCC::~TFormListeDXCC() = default;

void TFormListeDXCC::buildUi()
{
    setObjectName(QStringLiteral("FormListeDXCC"));
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setWindowTitle(m_state.MyDxCaption);
    setFont(msSansSerif(11));
    setModal(false);
    move(212, 174);
    setFixedSize(kClientWidth, kClientHeight);

    StringGridDX = new QTableWidget(kMyDxRows, kMyDxColumns, this);
    StringGridDX->setObjectName(QStringLiteral("StringGridDX"));
    // Below the 24-pixel header remain 129 pixels, enough for five whole rows of 24 and the frame;
    // the other rows are reached by scrolling.
    StringGridDX->setGeometry(10, 16, 439, 153);
    StringGridDX->setFont(arialPixels(13, true));
    StringGridDX->setHorizontalHeader(new DxHeaderView(StringGridDX));
    StringGridDX->horizontalHeader()->setFont(arialPixels(13, true));
    StringGridDX->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGridDX->horizontalHeader()->setHighlightSections(false);
    StringGridDX->horizontalHeader()->setFixedHeight(kRowHeight);
    StringGridDX->verticalHeader()->hide(); // no fixed column
    StringGridDX->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGridDX->verticalHeader()->setDefaultSectionSize(kRowHeight);
    for (int c = 0; c < kMyDxColumns; ++c)
        StringGridDX->setColumnWidth(c, kColumnWidths[c]);
    StringGridDX->setShowGrid(true);
    StringGridDX->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGridDX->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGridDX->setEditTriggers(QAbstractItemView::AnyKeyPressed
                                  | QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::SelectedClicked);
    StringGridDX->setTabKeyNavigation(true);
    StringGridDX->setTextElideMode(Qt::ElideNone);
    StringGridDX->setWordWrap(false);
    StringGridDX->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridDX->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGridDX->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The buttons are created further down. The lambdas capture this and read the pointers only
    // when a key is pressed, by which time both are set.
    m_delegate = new MyDxCellDelegate(
        StringGridDX, [this] { BitBtnOK->click(); }, [this] { BitBtnCancel->click(); });
    StringGridDX->setItemDelegate(m_delegate);

    BitBtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                               QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setGeometry(80, 184, 113, 25);
    BitBtnOK->setDefault(true); // Enter presses it
    connect(BitBtnOK, &QPushButton::clicked, this, &TFormListeDXCC::BitBtnOKClick);

    BitBtnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Annuler"), this);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    BitBtnCancel->setGeometry(256, 184, 129, 25);
    // With autoDefault on, a focused Cancel would take over Enter; with it off, Enter presses OK
    // wherever the focus is in the window.
    BitBtnCancel->setAutoDefault(false);
    connect(BitBtnCancel, &QPushButton::clicked, this, &TFormListeDXCC::BitBtnCancelClick);
}

// ---- the cells -------------------------------------------------------------------------------------

MyDxGrid TFormListeDXCC::cells() const
{
    // A cell never filled has no item, and its entry in the new grid is then left as constructed.
    MyDxGrid grid;
    for (int r = 0; r < kMyDxRows; ++r)
        for (int c = 0; c < kMyDxColumns; ++c)
            if (const QTableWidgetItem *item = StringGridDX->item(r, c))
                grid.cell(r, c) = item->text();
    return grid;
}

void TFormListeDXCC::setCellText(int row, int column, const QString &text)
{
    // An existing item is overwritten even with an empty text, so that restoring can blank a cell;
    // a new item is made only when there is something to show.
    if (QTableWidgetItem *item = StringGridDX->item(row, column))
        item->setText(text);
    else if (!text.isEmpty())
        StringGridDX->setItem(row, column, new QTableWidgetItem(text));
}

void TFormListeDXCC::setCells(const MyDxGrid &grid)
{
    for (int r = 0; r < kMyDxRows; ++r)
        for (int c = 0; c < kMyDxColumns; ++c)
            setCellText(r, c, grid.cell(r, c));
}

QStringList TFormListeDXCC::settingsLines()
{
    // A cell still open for typing is put into the grid first, otherwise its new text would be
    // missing from the lines.
    commitOpenEditor();
    return myDxSettingsLines(cells());
}

void TFormListeDXCC::commitOpenEditor()
{
    m_delegate->finish(true);
}

void TFormListeDXCC::discardOpenEditor()
{
    m_delegate->finish(false);
}

// ---- texts -------------------------------------------------------------------------------------------

void TFormListeDXCC::applyLanguageTexts()
{
    setWindowTitle(m_state.MyDxCaption);
    // The table owns its header items and deletes the old one when this replaces it.
    StringGridDX->setHorizontalHeaderItem(DxCountry, new QTableWidgetItem(m_state.MyDxCountryHeader));
}

// ---- handlers ----------------------------------------------------------------------------------------

void TFormListeDXCC::FormCreate()
{
    StringGridDX->setHorizontalHeaderLabels({QStringLiteral("CALL"), m_state.MyDxCountryHeader,
                                             QStringLiteral("LAT (dec)"), QStringLiteral("N/S"),
                                             QStringLiteral("LON (dec)"), QStringLiteral("E/W")});
    // Lines beyond the 99th of a hand-edited file have no row to go to and are left out.
    const MyDxLoad load = loadMyDx(m_state.MemoDX, m_services.decimalSeparator);
    // The loaded stations go both to the grid and, below, to the azimuth window's working list, so
    // that window must be ready before this dialog is constructed.
    setCells(load.grid);
    for (const QString &item : load.workingListItems)
        m_azimut.AddWorkingRow(item);
}

void TFormListeDXCC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system also sends show events, for example when a minimised window is restored.
    // Taking the copy again then would make half-finished edits the state that Cancel returns to.
    if (!event->spontaneous())
        FormShow();
}

void TFormListeDXCC::FormShow()
{
    StringGridSaveDX = cells();
}

void TFormListeDXCC::BitBtnCancelClick()
{
    // The editor goes first: if it were still open after the restore, its text could be committed
    // over the restored cell.
    discardOpenEditor();
    setCells(StringGridSaveDX);
    hide();
}

void TFormListeDXCC::reject()
{
    // QDialog turns Escape into reject(), which by itself would hide the window with the edits
    // still in the grid.
    BitBtnCancelClick();
}

void TFormListeDXCC::closeEvent(QCloseEvent *event)
{
    FormClose();
    // Accepting lets the close go on and hide the window, so FormClose() needs no hide() of its
    // own as Cancel does.
    event->accept();
}

void TFormListeDXCC::FormClose()
{
    discardOpenEditor();
    setCells(StringGridSaveDX);
}

void TFormListeDXCC::BitBtnOKClick()
{
    // The cell being typed in counts with what it shows, as when focus had left it.
    commitOpenEditor();
    MyDxGrid grid = cells();
    const std::optional<MyDxError> error = checkMyDxGrid(grid, m_services.decimalSeparator);
    // The rows checked so far keep their checked form (separator, capitals), even on an error.
    setCells(grid);
    if (error) {
        // The faulty cell is made current and scrolled into view before the message box opens. The
        // return then leaves the dialog open and the working list as it was.
        StringGridDX->setCurrentCell(error->row, error->column);
        StringGridDX->scrollTo(StringGridDX->model()->index(error->row, error->column));
        StringGridDX->setFocus(Qt::OtherFocusReason);
        const MyDxTexts texts{m_state.DXMsgMissing, m_state.DXMsgNS, m_state.DXMsgEW,
                              m_state.DXMsgFormat};
        m_services.boxes.show(kv::BoxKind::Error, texts.text(error->message));
        return;
    }

    // The list is made anew instead of patched, so a station that was renamed or removed in the
    // grid does not linger beside the new rows. Grid rows without a call are passed over.
    m_azimut.ClearWorkingList();
    m_azimut.RebuildWorkingList();
    for (const MyDxRow &row : grid.rows)
        if (!row[DxCall].isEmpty())
            m_azimut.AddWorkingRow(myDxWorkingListItem(row));
    m_azimut.ShowWorkingList();
    // A call already entered in the azimuth window is put through its change handler again, after
    // the new rows are in.
    if (!m_azimut.EditCall->text().isEmpty())
        m_azimut.EditCallChange();
    // The checked rows stay in the grid, and the next showing copies them as the state to return
    // to.
    hide();
}

} // namespace kartovia
