// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well each text of a window reads, measured on its pixels: every shown label, button and group
// with a caption is grabbed (inside its frame, without a check box's or radio button's mark), its
// most frequent colour taken as its background and the pixel that differs most from it as its text;
// their contrast ratio is the accessibility guideline's (relative luminance, sRGB).

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>

#include <cmath>

namespace accessibility
{

inline double relativeLuminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrastRatio(QRgb a, QRgb b)
{
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// A dark scheme as desktops ship them (light text on dark grey); the light one is the style's.
inline QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), grey(128, 128, 128);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, grey);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(100, 170, 255));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grey);
    return p;
}

struct TextContrast {
    QString what;
    double ratio = 0;
};

// The part of `w` its caption is drawn in.
inline QRect textArea(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->contentsRect();
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        QStyleOptionGroupBox box;
        box.initFrom(group);
        box.text = group->title();
        box.textAlignment = group->alignment();
        box.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable())
            box.subControls |= QStyle::SC_GroupBoxCheckBox;
        return group->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel,
                                              group);
    }
    QStyleOptionButton option;
    option.initFrom(w);
    if (qobject_cast<QCheckBox *>(w))
        return w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w);
    if (qobject_cast<QRadioButton *>(w))
        return w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w);
    // Push and tool buttons: inside their bevel.
    return w->rect().adjusted(3, 3, -3, -3);
}

// Each shown text of `window` (labels and buttons with a caption) with its contrast.
inline QList<TextContrast> textContrasts(QWidget *window)
{
    QList<TextContrast> out;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            text = group->title();
        if (text.trimmed().isEmpty() || !w->isVisibleTo(window) || w->width() < 4 ||
            w->height() < 4)
            continue;
        const QRect area = textArea(w).intersected(w->rect());
        if (area.width() < 2 || area.height() < 2)
            continue;
        const QImage image = w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb background = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        double best = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            best = std::max(best, contrastRatio(it.key(), background));
        out.append({QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.left(30)), best});
    }
    return out;
}

// The texts of `window` below `minimum`, with their ratios; empty when all read.
inline QStringList poorContrasts(QWidget *window, double minimum = 4.5)
{
    QStringList poor;
    for (const TextContrast &t : textContrasts(window))
        if (t.ratio < minimum)
            poor << QStringLiteral("%1 %2:1").arg(t.what).arg(t.ratio, 0, 'f', 2);
    return poor;
}

} // namespace accessibility
