// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Effects that both programs trigger and that tests must observe: the refusal beep and the
// standard message boxes. Windows and drivers get them by reference; the programs pass the real
// ones (common/widgets), tests pass the fakes below.

#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <vector>

namespace kv
{

class Beeper
{
  public:
    virtual ~Beeper() = default;
    // The system's default beep of a refused command.
    virtual void beep() = 0;
};

// The kinds of standard box. Titles in French: "Erreur", "Avertissement", "Information",
// "Confirmation"; in English: "Error", "Warning", "Information", "Confirmation"; a plain box has
// the program's title.
enum class BoxKind { Plain, Error, Warning, Information, Confirmation };

// Buttons: "OK", "Annuler", "&Oui", "&Non" in French; "OK", "Cancel", "&Yes", "&No" in English.
enum class BoxButton { Ok, Cancel, Yes, No };

class MessageBoxes
{
  public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns the button pressed (the first button if the box is dismissed
    // otherwise, except that a box with No answers No).
    virtual BoxButton show(BoxKind kind, const QString &text,
                           std::initializer_list<BoxButton> buttons = {BoxButton::Ok}) = 0;
};

// ---- fakes for tests -------------------------------------------------------------------------

class CountingBeeper final : public Beeper
{
  public:
    void beep() override { ++count; }
    int count = 0;
};

class RecordingMessageBoxes final : public MessageBoxes
{
  public:
    struct Shown {
        BoxKind kind;
        QString text;
        std::vector<BoxButton> buttons;
    };
    BoxButton show(BoxKind kind, const QString &text,
                   std::initializer_list<BoxButton> buttons) override
    {
        shown.push_back({kind, text, std::vector<BoxButton>(buttons)});
        if (!answers.empty()) {
            BoxButton b = answers.front();
            answers.pop_front();
            return b;
        }
        return *buttons.begin();
    }
    std::vector<Shown> shown;
    std::deque<BoxButton> answers; // queued answers; the first button when empty
};

} // namespace kv
