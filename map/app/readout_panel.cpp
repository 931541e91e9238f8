// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/readout_panel.h"

#include "map/app/app_fonts.h"

#include <QLabel>

#include <algorithm>

namespace kartovia
{

namespace
{

void makeReadout(QLabel *label, const QColor &background)
{
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
}

} // namespace

ReadoutPanel::ReadoutPanel(QWidget *client)
{
    shortPathText = new QLabel(client);
    shortPathText->setObjectName(QStringLiteral("shortPathText"));
    makeReadout(shortPathText, kTooltipYellow);

    longPathLabel = new QLabel(QStringLiteral("<=Direct          Long Pass =>"), client);
    longPathLabel->setObjectName(QStringLiteral("longPathLabel"));
    // The caption is set a hair tighter so that "=>" ends before the long-path readout instead
    // of running under it.
    QFont lpFont = arialPixels(12, true);
    lpFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    longPathLabel->setFont(lpFont);
    longPathLabel->adjustSize();

    longPathText = new QLabel(client);
    longPathText->setObjectName(QStringLiteral("longPathText"));
    makeReadout(longPathText, kLight3D);

    statusText = new QLabel(client);
    statusText->setObjectName(QStringLiteral("statusText"));

    rotatorText = new QLabel(client);
    rotatorText->setObjectName(QStringLiteral("rotatorText"));

    areaText = new QLabel(client);
    areaText->setObjectName(QStringLiteral("areaText"));
    areaText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    areaText->hide();
    place(604);
}

void ReadoutPanel::place(int top, int right)
{
    if (right >= 585) {
        shortPathText->setGeometry(8, top, 209, 19);
        longPathLabel->move(220, top);
        longPathText->setGeometry(376, top, 209, 19);
    } else {
        const int caption = longPathLabel->width();
        const int readout = std::max(60, (right - 8 - caption - 6) / 2);
        shortPathText->setGeometry(8, top, readout, 19);
        longPathLabel->move(8 + readout + 3, top);
        longPathText->setGeometry(8 + readout + 3 + caption + 2, top, readout, 19);
    }
    statusText->setGeometry(8, top + 22, 150, 17);
    rotatorText->setGeometry(160, top + 22, 224, 17);
    areaText->setGeometry(386, top + 22, 199, 17);
}

void ReadoutPanel::setStatus(const QString &text)
{
    statusText->setText(text);
}

QString ReadoutPanel::status() const
{
    return statusText->text();
}

void ReadoutPanel::setRotatorText(const QString &text)
{
    rotatorText->setText(text);
}

void ReadoutPanel::setLongPathCaption(const QString &text)
{
    if (longPathLabel->text() == text)
        return;
    longPathLabel->setText(text);
    longPathLabel->adjustSize(); // both captions end before the long-path readout
}

void ReadoutPanel::setAreaText(const QString &text)
{
    areaText->setText(text);
    areaText->setToolTip(text); // the whole text where the place is too narrow
    areaText->setVisible(!text.isEmpty());
}

} // namespace kartovia
