// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/widgets/qt_effects.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kv
{

void QtBeeper::beep()
{
    QApplication::beep();
}

QString boxTitle(BoxKind kind, const QString &plainTitle, bool english)
{
    switch (kind) {
    case BoxKind::Error:
        return english ? QStringLiteral("Error") : QStringLiteral("Erreur");
    case BoxKind::Warning:
        return english ? QStringLiteral("Warning") : QStringLiteral("Avertissement");
    case BoxKind::Information:
        return QStringLiteral("Information");
    case BoxKind::Confirmation:
        return QStringLiteral("Confirmation");
    case BoxKind::Plain:
        break;
    }
    return plainTitle;
}

QString buttonCaption(BoxButton button, bool english)
{
    switch (button) {
    case BoxButton::Ok:
        return QStringLiteral("OK");
    case BoxButton::Cancel:
        return english ? QStringLiteral("Cancel") : QStringLiteral("Annuler");
    case BoxButton::Yes:
        return english ? QStringLiteral("&Yes") : QStringLiteral("&Oui");
    case BoxButton::No:
        return english ? QStringLiteral("&No") : QStringLiteral("&Non");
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
    const bool inEnglish = english();
    QMessageBox box(icon, boxTitle(kind, m_plainTitle, inEnglish), text, QMessageBox::NoButton,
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
        made.emplace_back(box.addButton(buttonCaption(b, inEnglish), role), b);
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
