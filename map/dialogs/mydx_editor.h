// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The My DX editor: the operator's own stations, up to 99, in a grid of six columns. OK checks
// every filled row and hands the stations to the azimuth window's working list; Cancel or closing
// puts back the rows as they were when the window was shown. The grid is the one store of these
// stations during a run; the settings file is written from it at the end.

#include "map/app/kartovia_services.h"
#include "map/app/kartovia_state.h"

#include "map/core/mydx.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace kartovia
{

class MyDxCellDelegate;
class AzimuthWindow;

class MyDxEditor : public QDialog
{
    Q_OBJECT
  public:
    // Created hidden at start-up, after the azimuth window: loads the stations of state.MemoDX
    // into the grid and adds them to the working list.
    MyDxEditor(KartoviaState &state, KartoviaServices &services, AzimuthWindow &azimuth,
               QWidget *parent = nullptr);
    ~MyDxEditor() override;

    QTableWidget *dxGrid = nullptr; // 99 station rows under the header
    MyDxGrid savedCells;            // the rows as they were when the window was shown
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // The station cells of dxGrid.
    MyDxGrid cells() const;
    void setCells(const MyDxGrid &grid);
    // The values of the settings file's "DX=" lines, from the grid as it stands (a cell being
    // typed in counts with what it shows).
    QStringList settingsLines();

    // After a language refresh: the title and the country header follow the shared texts.
    void applyLanguageTexts();

    void startUp();
    void windowShown();
    void windowClosed();
    void okClicked();
    void cancelClicked();

    // Escape: the window's cancel button.
    void reject() override;

  protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void buildUi();
    void commitOpenEditor();
    void focusCell(int row, int column);
    void discardOpenEditor();
    void setCellText(int row, int column, const QString &text);

    KartoviaState &m_state;
    KartoviaServices &m_services;
    AzimuthWindow &m_azimuth;
    MyDxCellDelegate *m_delegate = nullptr;
    QStringList m_notLoaded; // DX lines of the file that have no row; written back at the end
};

} // namespace kartovia
