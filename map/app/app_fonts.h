// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts and colours the windows were designed with. Fonts are asked for by their design
// names; where Arial is missing fontconfig maps it to Liberation Sans (same metrics), and
// MS Sans Serif falls back to Liberation Sans.

#include <QColor>
#include <QFont>

namespace kartovia
{

// Tooltip yellow of the readouts, the prompt panel and the DX list.
inline const QColor kTooltipYellow{255, 255, 225};
// Light 3-D grey of the long-path readout.
inline const QColor kLight3D{227, 227, 227};

inline QFont arialPixels(int pixels, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

inline QFont msSansSerif(int pixels)
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setPixelSize(pixels);
    return f;
}

} // namespace kartovia
