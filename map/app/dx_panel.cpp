// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/dx_panel.h"

#include "map/app/app_fonts.h"
#include "map/app/dx_list_box.h"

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
    // With these numbers the label goes to (611, 608) and the call-sign box to (656, 604).
    place(608, 601);
}

void DxPanel::place(int left, int listHeight)
{
    // Both lists take the same rectangle; the catalogue list is hidden at creation.
    catalogueList->setGeometry(left, 0, 233, listHeight);
    dxList->setGeometry(left, 0, 233, listHeight);
    callLabel->move(left + 3, listHeight + 7);
    callEdit->setGeometry(left + 48, listHeight + 3, 73, 23);
}

} // namespace kartovia
