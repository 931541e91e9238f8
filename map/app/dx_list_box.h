// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working DX list as a list box: fixed 15-pixel rows, a click (mouse or keyboard move) that
// the window turns into the DX selection, and mouse moves reported to the window.

#include <QListWidget>

namespace kartovia
{

class DxListBox : public QListWidget
{
    Q_OBJECT
  public:
    explicit DxListBox(QWidget *parent = nullptr);
    static constexpr int kRowHeight = 15;

  signals:
    // The user selected a row with the mouse, or moved the selection with the keyboard.
    void userClick();
    void mouseMoved(int x, int y);

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace kartovia
