// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/dialogs/mydx_editor.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_window.h"
#include "map/app/kartovia_language.h"

#include "common/cp1252.h"

#include <QCloseEvent>
#include <QCoreApplication>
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

namespace kartovia
{

namespace
{

// The design size of the window less the frame the desktop adds around it.
constexpr int kEditorWidth = 459;
constexpr int kEditorHeight = 225;
constexpr int kRowHeight = 24;
constexpr int kColumnWidths[kMyDxColumns] = {64, 161, 64, 25, 64, 31};

// The header row as a grid's fixed row: its text at two pixels from the cell's left and top
// edges, cut at the cell's edge rather than elided, so "N/S" reads whole in its narrow column.
class DxHeaderView final : public QHeaderView
{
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
        opt.text.clear();
        style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
        const QString text = model()->headerData(logicalIndex, orientation()).toString();
        painter->save();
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
class MyDxCellDelegate final : public QStyledItemDelegate
{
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
        m_editor = nullptr;
        if (!editor || !editor->isVisible())
            return;
        if (keep)
            emit commitData(editor);
        emit closeEditor(editor, keep ? NoHint : RevertModelCache);
    }

  protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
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
    mutable QPointer<QWidget> m_editor;
    std::function<void()> m_enter;
    std::function<void()> m_escape;
};

MyDxEditor::MyDxEditor(KartoviaState &state, KartoviaServices &services, AzimuthWindow &azimuth,
                       QWidget *parent)
    : QDialog(parent), m_state(state), m_services(services), m_azimuth(azimuth)
{
    buildUi();
    startUp();
}

MyDxEditor::~MyDxEditor() = default;

void MyDxEditor::buildUi()
{
    setObjectName(QStringLiteral("MyDxEditor"));
    setWindowIcon(QIcon(QStringLiteral(":/kartovia/kartovia.png")));
    setWindowTitle(m_state.MyDxCaption);
    setFont(msSansSerif(11));
    setModal(false);
    move(212, 174);
    setFixedSize(kEditorWidth, kEditorHeight);

    dxGrid = new QTableWidget(kMyDxRows, kMyDxColumns, this);
    dxGrid->setObjectName(QStringLiteral("dxGrid"));
    dxGrid->setGeometry(10, 16, 439, 153);
    dxGrid->setFont(arialPixels(13, true));
    dxGrid->setHorizontalHeader(new DxHeaderView(dxGrid));
    dxGrid->horizontalHeader()->setFont(arialPixels(13, true));
    dxGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dxGrid->horizontalHeader()->setHighlightSections(false);
    dxGrid->horizontalHeader()->setFixedHeight(kRowHeight);
    dxGrid->verticalHeader()->hide(); // no fixed column
    dxGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dxGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    for (int c = 0; c < kMyDxColumns; ++c)
        dxGrid->setColumnWidth(c, kColumnWidths[c]);
    dxGrid->setShowGrid(true);
    dxGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    dxGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    dxGrid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    dxGrid->setTabKeyNavigation(true);
    dxGrid->setTextElideMode(Qt::ElideNone);
    dxGrid->setWordWrap(false);
    dxGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dxGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dxGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_delegate = new MyDxCellDelegate(
        dxGrid, [this] { okButton->click(); }, [this] { cancelButton->click(); });
    dxGrid->setItemDelegate(m_delegate);

    okButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton),
                               QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(80, 184, 113, 25);
    okButton->setDefault(true); // Enter presses it
    connect(okButton, &QPushButton::clicked, this, &MyDxEditor::okClicked);

    cancelButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(256, 184, 129, 25);
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, &MyDxEditor::cancelClicked);
}

// ---- the cells
// -------------------------------------------------------------------------------------

MyDxGrid MyDxEditor::cells() const
{
    MyDxGrid grid;
    for (int r = 0; r < kMyDxRows; ++r)
        for (int c = 0; c < kMyDxColumns; ++c)
            if (const QTableWidgetItem *item = dxGrid->item(r, c))
                grid.cell(r, c) = item->text();
    return grid;
}

void MyDxEditor::setCellText(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = dxGrid->item(row, column))
        item->setText(text);
    else if (!text.isEmpty())
        dxGrid->setItem(row, column, new QTableWidgetItem(text));
}

void MyDxEditor::setCells(const MyDxGrid &grid)
{
    for (int r = 0; r < kMyDxRows; ++r)
        for (int c = 0; c < kMyDxColumns; ++c)
            setCellText(r, c, grid.cell(r, c));
}

QStringList MyDxEditor::settingsLines()
{
    commitOpenEditor();
    return myDxSettingsLines(cells(), m_notLoaded);
}

void MyDxEditor::commitOpenEditor()
{
    m_delegate->finish(true);
}

void MyDxEditor::discardOpenEditor()
{
    m_delegate->finish(false);
}

// ---- texts
// -------------------------------------------------------------------------------------------

void MyDxEditor::applyLanguageTexts()
{
    setWindowTitle(m_state.MyDxCaption);
    dxGrid->setHorizontalHeaderItem(DxCountry, new QTableWidgetItem(m_state.MyDxCountryHeader));
    if (chosenLanguage(m_state)) // before a choice the design caption stays
        cancelButton->setText(QCoreApplication::translate("kartovia::MyDxEditor", "Cancel"));
}

// ---- handlers
// ----------------------------------------------------------------------------------------

void MyDxEditor::startUp()
{
    dxGrid->setHorizontalHeaderLabels({QStringLiteral("CALL"), m_state.MyDxCountryHeader,
                                       QStringLiteral("LAT (dec)"), QStringLiteral("N/S"),
                                       QStringLiteral("LON (dec)"), QStringLiteral("E/W")});
    // Lines beyond the 99th of a hand-edited file have no row to go to, and faulty ones cannot
    // be shown: they are refused with a message and kept for the file written at the end.
    const MyDxLoad load = loadMyDx(m_state.MemoDX, m_services.decimalSeparator);
    setCells(load.grid);
    m_notLoaded = load.notLoaded;
    for (const QString &item : load.workingListItems)
        m_azimuth.AddWorkingRow(item);
    const QString refused = myDxNotLoadedMessage(load);
    if (!refused.isEmpty())
        m_services.boxes.show(kv::BoxKind::Warning, refused);
}

void MyDxEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        windowShown();
}

void MyDxEditor::windowShown()
{
    applyLanguageTexts();
    savedCells = cells();
}

void MyDxEditor::cancelClicked()
{
    discardOpenEditor();
    setCells(savedCells);
    hide();
}

void MyDxEditor::reject()
{
    cancelClicked();
}

void MyDxEditor::closeEvent(QCloseEvent *event)
{
    windowClosed();
    event->accept();
}

void MyDxEditor::windowClosed()
{
    discardOpenEditor();
    setCells(savedCells);
}

void MyDxEditor::focusCell(int row, int column)
{
    dxGrid->setCurrentCell(row, column);
    dxGrid->scrollTo(dxGrid->model()->index(row, column));
    dxGrid->setFocus(Qt::OtherFocusReason);
}

void MyDxEditor::okClicked()
{
    // The cell being typed in counts with what it shows, as when focus had left it.
    commitOpenEditor();
    MyDxGrid grid = cells();
    // The stations are kept in the Windows-1252 settings file: a character it cannot hold would
    // be lost, so such a cell is refused as it stands.
    for (int r = 0; r < kMyDxRows; ++r)
        for (int c = 0; c < kMyDxColumns; ++c) {
            const QString outside = kv::charactersOutsideCp1252(grid.cell(r, c));
            if (outside.isEmpty())
                continue;
            focusCell(r, c);
            m_services.boxes.show(
                kv::BoxKind::Error,
                QCoreApplication::translate("kartovia::MyDxEditor",
                                            "The settings file cannot hold the characters %1 of "
                                            "this cell. Please write it with other letters.")
                    .arg(outside));
            return;
        }
    const std::optional<MyDxError> error = checkMyDxGrid(grid, m_services.decimalSeparator);
    // The rows checked so far keep their checked form (separator, capitals), even on an error.
    setCells(grid);
    if (error) {
        focusCell(error->row, error->column);
        const MyDxTexts texts{m_state.DXMsgMissing, m_state.DXMsgNS, m_state.DXMsgEW,
                              m_state.DXMsgFormat};
        m_services.boxes.show(kv::BoxKind::Error, texts.text(error->message));
        return;
    }

    m_azimuth.ClearWorkingList();
    m_azimuth.RebuildWorkingList();
    for (const MyDxRow &row : grid.rows)
        if (!row[DxCall].isEmpty())
            m_azimuth.AddWorkingRow(myDxWorkingListItem(row));
    m_azimuth.ShowWorkingList();
    if (!m_azimuth.callEdit->text().isEmpty())
        m_azimuth.callEdited();
    hide();
}

} // namespace kartovia
