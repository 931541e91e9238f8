// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/dx_panel.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_messages.h"
#include "map/app/dx_list_box.h"
#include "map/core/dx_pointing.h"
#include "map/station/station_model.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kartovia
{

namespace
{

// Builds the controls of the DX column as children of the client widget, which therefore owns
// them; the panel keeps plain pointers. The constructor styles the controls and then calls place,
// which derives each position from the left edge and the list height and can be called again for
// another size.
void makeYellowBox(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, kTooltipYellow);
    pal.setColor(QPalette::Text, Qt::black);
    w->setPalette(pal);
    w->setFont(arialPixels(12, true));
}

// The window's own keys (Ctrl+E, Ctrl+S, Ctrl+Q, Ctrl+L) before the box's editing keys: the
// call-sign box holds the focus most of the time, and a line edit claims Ctrl+E (end of line)
// and others for itself.
class WindowKeysFirst final : public QObject
{
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!widget || !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        const QKeySequence pressed(key->keyCombination());
        const QList<QAction *> actions = widget->window()->findChildren<QAction *>();
        for (const QAction *a : actions) {
            if (a->isEnabled() && a->shortcuts().contains(pressed)) {
                event->ignore(); // not the box's: the shortcut map gives it to the action
                return true;
            }
        }
        return false;
    }
};

} // namespace

DxPanel::DxPanel(QWidget *client)
{
    catalogueList = new QListWidget(client);
    catalogueList->setObjectName(QStringLiteral("catalogueList"));
    catalogueList->hide();

    dxList = new DxListBox(client);
    dxList->setObjectName(QStringLiteral("dxList"));
    makeYellowBox(dxList);
    // Rows are wider than the list: scroll sideways rather than cut them short.
    dxList->setTextElideMode(Qt::ElideNone);
    dxList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    callLabel = new QLabel(QStringLiteral("CALL : "), client);
    callLabel->setObjectName(QStringLiteral("callLabel"));
    callLabel->setFont(arialPixels(12, true));
    callLabel->adjustSize();

    callEdit = new QLineEdit(client);
    callEdit->setObjectName(QStringLiteral("callEdit"));
    makeYellowBox(callEdit);
    callEdit->installEventFilter(new WindowKeysFirst(callEdit));
    dxList->installEventFilter(new WindowKeysFirst(dxList));
    place(608, 601);
    retranslate();
}

void DxPanel::retranslate()
{
    // What a screen reader says of the column, in the language in force.
    const auto say = [](const char *source) {
        return QCoreApplication::translate("kartovia::DxPanel", source);
    };
    callEdit->setAccessibleName(say(QT_TRANSLATE_NOOP("kartovia::DxPanel", "Call sign")));
    callEdit->setAccessibleDescription(
        say(QT_TRANSLATE_NOOP("kartovia::DxPanel", "A call sign, prefix or locator to point at")));
    dxList->setAccessibleName(say(QT_TRANSLATE_NOOP("kartovia::DxPanel", "DX list")));
    dxList->setAccessibleDescription(say(QT_TRANSLATE_NOOP(
        "kartovia::DxPanel", "Countries and my DX with their direction; a row points at it")));
    catalogueList->setAccessibleName(say(QT_TRANSLATE_NOOP("kartovia::DxPanel", "Catalogue")));
    catalogueList->setAccessibleDescription(
        say(QT_TRANSLATE_NOOP("kartovia::DxPanel", "The country catalogue as it was read")));
}

void DxPanel::place(int left, int listHeight)
{
    // Both lists take the same rectangle; the catalogue list is hidden at creation.
    catalogueList->setGeometry(left, 0, 233, listHeight);
    dxList->setGeometry(left, 0, 233, listHeight);
    callLabel->move(left + 3, listHeight + 7);
    callEdit->setGeometry(left + 48, listHeight + 3, 73, 23);
}

void DxPanel::attach(StationModel &model, const KartoviaState &state, QChar decimalSeparator)
{
    m_model = &model;
    m_state = &state;
    m_decimalSeparator = decimalSeparator;
    QObject::connect(dxList, &DxListBox::userClick, dxList,
                     [this] { m_model->selectRow(dxList->currentRow()); });
    QObject::connect(callEdit, &QLineEdit::textChanged, callEdit, [this] { callEdited(); });
    QObject::connect(&model, &StationModel::rowsReset, dxList, [this] { showList(); });
    QObject::connect(&model, &StationModel::rowInserted, dxList,
                     [this](int index, const QString &row) { dxList->insertItem(index, row); });
    QObject::connect(&model, &StationModel::rowSelected, dxList, [this](int index, bool search) {
        dxList->setCurrentRow(index);
        if (search && index >= 0)
            dxList->scrollToItem(dxList->item(index), QAbstractItemView::PositionAtTop);
    });
    QObject::connect(&model, &StationModel::selectionStarted, dxList,
                     [this](const SelectedDx &dx) { showSelectionStart(dx); });
    // Writing the prefix must not search again; only a change it really causes is skipped.
    QObject::connect(&model, &StationModel::prefixChosen, callEdit, [this](const QString &prefix) {
        if (callEdit->text() != prefix) {
            skipCallChange = true;
            callEdit->setText(prefix);
        }
    });
}

void DxPanel::callEdited()
{
    if (skipCallChange) {
        skipCallChange = false;
        return;
    }
    m_model->selectCall(callEdit->text());
}

void DxPanel::showList()
{
    const WorkingList &working = m_model->workingList();
    dxList->clear();
    dxList->addItems(working.rows());
    if (working.hasSelection())
        dxList->setCurrentRow(working.selectedIndex());
}

void DxPanel::showSelectionStart(const SelectedDx &dx)
{
    // The row as the list writes it; a DX that is no row, written as one.
    dxList->setToolTip(dxHintText(dx.row >= 0 ? m_model->workingList().row(dx.row)
                                              : dxRowText(dx, m_decimalSeparator, mapPointName())));
}

} // namespace kartovia
