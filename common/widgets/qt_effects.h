// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real effects of a desktop program: QApplication::beep and QMessageBox. The boxes' titles and
// buttons are French ("Erreur", "&Oui", "Annuler"…) unless the program says it speaks English.

#include "common/effects.h"

#include <functional>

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
    // Asked at each box: true gives English titles and buttons. Unset: always French.
    void setEnglish(std::function<bool()> english) { m_english = std::move(english); }
    bool english() const { return m_english && m_english(); }

  private:
    QString m_plainTitle;
    std::function<bool()> m_english;
};

// The titles and captions in either language, also useful to tests.
QString boxTitle(BoxKind kind, const QString &plainTitle, bool english = false);
QString buttonCaption(BoxButton button, bool english = false);

} // namespace kv
