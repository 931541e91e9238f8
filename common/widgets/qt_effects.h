// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real effects of a desktop program: QApplication::beep and QMessageBox. The boxes' titles and
// buttons are French ("Erreur", "&Oui", "Annuler"…) whatever the language, unless the program
// lets them follow its language (kv::ProgramTranslator).

#include "common/effects.h"

class QWidget;

namespace kv
{

// The words of a box's title and buttons: French in every language, or those of the language in
// force.
enum class BoxWords { French, ProgramLanguage };

// The titles and captions, also useful to tests.
QString boxTitle(BoxKind kind, const QString &plainTitle, BoxWords words = BoxWords::French);
QString buttonCaption(BoxButton button, BoxWords words = BoxWords::French);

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
    // From now on the titles and buttons are in the language in force at each box. Unset: always
    // French.
    void followProgramLanguage() { m_words = BoxWords::ProgramLanguage; }

  private:
    QString m_plainTitle;
    BoxWords m_words = BoxWords::French;
};

} // namespace kv
