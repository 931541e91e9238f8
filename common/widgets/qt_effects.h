// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real effects of a desktop program: QApplication::beep and QMessageBox with the fixed French
// titles and button captions.

#include "common/effects.h"

class QWidget;

namespace kv
{

class QtBeeper final : public Beeper
{
  public:
    void beep() override;
};

class QtMessageBoxes final : public MessageBoxes
{
  public:
    // plainTitle: the title of a plain box (the application's title).
    explicit QtMessageBoxes(QString plainTitle) : m_plainTitle(std::move(plainTitle)) {}
    BoxButton show(BoxKind kind, const QString &text,
                   std::initializer_list<BoxButton> buttons) override;
    // Boxes are parented to the active window when there is one.
  private:
    QString m_plainTitle;
};

// The fixed texts, also useful to tests.
QString boxTitle(BoxKind kind, const QString &plainTitle);
QString buttonCaption(BoxButton button);

} // namespace kv
