// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DX column at the right of the map: the working DX list (and the hidden catalogue list it is
// made from) above the call-sign box. A view of the station model: a row clicked and a call typed
// go to the model; the list, its selection, its tooltip and the box's prefix follow what the
// model signals.

#include <QChar>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace kartovia
{

class DxListBox;
class StationModel;
struct KartoviaState;
struct SelectedDx;

class DxPanel
{
  public:
    // Creates the controls on `client`.
    explicit DxPanel(QWidget *client);

    // Places the column `left` pixels from the client's left edge; the lists are `listHeight`
    // high and the call-sign box lies 3 pixels under them.
    void place(int left, int listHeight);

    // Shows `model`'s working list and selection and forwards the operator's choices to it.
    // `state` gives the language; rows are written with `decimalSeparator`.
    void attach(StationModel &model, const KartoviaState &state, QChar decimalSeparator);
    // Searches what the call-sign box holds, unless it shows a prefix the model just chose.
    void callEdited();
    // The accessible names and descriptions in the language in force.
    void retranslate();

    QListWidget *catalogueList = nullptr;
    DxListBox *dxList = nullptr;
    QLabel *callLabel = nullptr;
    QLineEdit *callEdit = nullptr;
    bool skipCallChange = false; // the call-sign box shows a prefix: no search

  private:
    void showList();
    void showSelectionStart(const SelectedDx &dx);

    StationModel *m_model = nullptr;
    const KartoviaState *m_state = nullptr;
    QChar m_decimalSeparator;
};

} // namespace kartovia
