// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DX column at the right of the map: the working DX list (and the hidden catalogue list it is
// made from) above the call-sign box.

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace kartovia
{

class DxListBox;

class DxPanel
{
  public:
    // Creates the controls on `client`.
    explicit DxPanel(QWidget *client);

    // Places the column `left` pixels from the client's left edge; the lists are `listHeight`
    // high and the call-sign box lies 3 pixels under them.
    void place(int left, int listHeight);

    QListWidget *catalogueList = nullptr;
    DxListBox *dxList = nullptr;
    QLabel *callLabel = nullptr;
    QLineEdit *callEdit = nullptr;
};

} // namespace kartovia
