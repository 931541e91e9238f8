// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/dx_panel.h"

#include "map/app/app_fonts.h"
#include "map/app/azimuth_messages.h"
#include "map/app/dx_list_box.h"
#include "map/core/dx_pointing.h"
#include "map/station/station_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kartovia
{

namespace
{

void makeYellowBox(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, kTooltipYellow);
    pal.setColor(QPalette::Text, Qt::black);
    w->setPalette(pal);
    w->setFont(arialPixels(12, true));
}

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
    place(608, 601);
}

void DxPanel::place(int left, int listHeight)
{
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
