// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/qt_effects.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kv
{

void QtBeeper::beep()
{
    QApplication::beep();
}

namespace
{

// `source` in the language in force, or the fixed French text.
QString word(BoxWords words, const char *source, const char *fixedFrench)
{
    return words == BoxWords::ProgramLanguage
               ? QCoreApplication::translate("kv::MessageBoxes", source)
               : QString::fromUtf8(fixedFrench);
}

} // namespace

QString boxTitle(BoxKind kind, const QString &plainTitle, BoxWords words)
{
    switch (kind) {
    case BoxKind::Error:
        return word(words, QT_TRANSLATE_NOOP("kv::MessageBoxes", "Error"), "Erreur");
    case BoxKind::Warning:
        return word(words, QT_TRANSLATE_NOOP("kv::MessageBoxes", "Warning"), "Avertissement");
    case BoxKind::Information:
        return QStringLiteral("Information");
    case BoxKind::Confirmation:
        return QStringLiteral("Confirmation");
    case BoxKind::Plain:
        break;
    }
    return plainTitle;
}

QString buttonCaption(BoxButton button, BoxWords words)
{
    switch (button) {
    case BoxButton::Ok:
        return QStringLiteral("OK");
    case BoxButton::Cancel:
        return word(words, QT_TRANSLATE_NOOP("kv::MessageBoxes", "Cancel"), "Annuler");
    case BoxButton::Yes:
        return word(words, QT_TRANSLATE_NOOP("kv::MessageBoxes", "&Yes"), "&Oui");
    case BoxButton::No:
        return word(words, QT_TRANSLATE_NOOP("kv::MessageBoxes", "&No"), "&Non");
    }
    return {};
}

BoxButton QtMessageBoxes::show(BoxKind kind, const QString &text,
                               std::initializer_list<BoxButton> buttons)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case BoxKind::Error:
        icon = QMessageBox::Critical;
        break;
    case BoxKind::Warning:
        icon = QMessageBox::Warning;
        break;
    case BoxKind::Information:
        icon = QMessageBox::Information;
        break;
    case BoxKind::Confirmation:
        icon = QMessageBox::Question;
        break;
    case BoxKind::Plain:
        break;
    }
    QMessageBox box(icon, boxTitle(kind, m_plainTitle, m_words), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<std::pair<QAbstractButton *, BoxButton>> made;
    bool hasNo = false;
    for (BoxButton b : buttons) {
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (b == BoxButton::Cancel)
            role = QMessageBox::RejectRole;
        else if (b == BoxButton::Yes)
            role = QMessageBox::YesRole;
        else if (b == BoxButton::No) {
            role = QMessageBox::NoRole;
            hasNo = true;
        }
        made.emplace_back(box.addButton(buttonCaption(b, m_words), role), b);
    }
    if (!made.empty())
        box.setDefaultButton(static_cast<QPushButton *>(made.front().first));
    box.exec();
    for (auto &[widget, b] : made)
        if (box.clickedButton() == widget)
            return b;
    return hasNo ? BoxButton::No : *buttons.begin();
}

} // namespace kv
