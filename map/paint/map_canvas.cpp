// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/paint/map_canvas.h"

#include "map/core/geo.h"
#include "map/core/palette.h"
#include "map/paint/image_convert.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace kartovia
{

namespace
{

void plot(IndexedImage &image, int x, int y, std::uint8_t colour)
{
    if (image.contains(x, y))
        image.set(x, y, colour);
}

// A straight line of one-pixel steps (horizontal, vertical or diagonal) without its end point.
void drawLine(IndexedImage &image, QPoint from, QPoint to, std::uint8_t colour)
{
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int i = 0; i < steps; ++i)
        plot(image, from.x() + i * dx, from.y() + i * dy, colour);
}

struct Label {
    QPoint topLeft;
    QString text;
};

// All texts of one drawing in one pass over an RGB copy; only pixels whose colour changed are
// mapped back to the palette, so the rest of the picture keeps its indices.
void drawTexts(MapCanvas &canvas, const std::vector<Label> &labels)
{
    IndexedImage &image = canvas.image;
    QImage rgb = toQImage(image).convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&rgb);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        const QFont font = MapFont();
        painter.setFont(font);
        const QFontMetrics metrics(font, &rgb);
        for (const Label &label : labels) {
            if (!canvas.brushHollow)
                painter.fillRect(QRect(label.topLeft, QSize(metrics.horizontalAdvance(label.text),
                                                            metrics.height())),
                                 QColor(Qt::white));
            painter.setPen(QColor(Qt::black));
            painter.drawText(label.topLeft + QPoint(0, metrics.ascent()), label.text);
        }
    }
    for (int y = 0; y < image.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t c = line[x] & 0xFFFFFF;
            if (c != image.palette[image.at(x, y)])
                image.set(x, y, nearestPaletteIndex(c, image.palette));
        }
    }
}

} // namespace

QFont MapFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void DrawMapText(MapCanvas &canvas, QPoint topLeft, const QString &text)
{
    drawTexts(canvas, {{topLeft, text}});
}

void DrawCentreCaption(MapCanvas &canvas, const QString &centreText)
{
    // The caption lies on the black corner outside the disc: it keeps its white box even when
    // the circles left the brush hollow.
    MapCanvas opaque{std::move(canvas.image), false};
    DrawMapText(opaque, QPoint(2, 585),
                QStringLiteral(" Centre : ") + centreText + QLatin1Char(' '));
    canvas.image = std::move(opaque.image);
}

void DrawAxes(MapCanvas &canvas)
{
    // The diagonals join the rim points at 45, 135, 225 and 315 degrees: 300 (1 - sqrt 2 / 2).
    constexpr int k = 88;
    constexpr int n = kMapSize;
    constexpr int c = DiscRadius;
    drawLine(canvas.image, {c, 0}, {c, n}, colour::Red);
    drawLine(canvas.image, {0, c}, {n, c}, colour::Red);
    drawLine(canvas.image, {k, k}, {n - k, n - k}, colour::Red);
    drawLine(canvas.image, {k, n - k}, {n - k, k}, colour::Red);
    drawTexts(canvas, {{{297, 1}, QStringLiteral("0")},
                       {{498, 89}, QStringLiteral("45")},
                       {{584, 294}, QStringLiteral("90")},
                       {{492, 499}, QStringLiteral("135")},
                       {{291, 586}, QStringLiteral("180")},
                       {{89, 500}, QStringLiteral("225")},
                       {{1, 294}, QStringLiteral("270")},
                       {{88, 89}, QStringLiteral("315")}});
}

void DrawEllipseOutline(IndexedImage &image, int left, int top, int right, int bottom,
                        std::uint8_t colour)
{
    const double cx = (left + right - 1) / 2.0;
    const double cy = (top + bottom - 1) / 2.0;
    const double rx = (right - left - 1) / 2.0;
    const double ry = (bottom - top - 1) / 2.0;
    if (rx < 0 || ry < 0)
        return;
    // One point per column and one per row on each half, rounded towards the centre on a tie so
    // that the outline is symmetric; together they leave no gaps.
    for (int x = left; x < right; ++x) {
        const double u = rx > 0 ? (x - cx) / rx : 0.0;
        const double h = ry * std::sqrt(std::max(0.0, 1.0 - u * u));
        plot(image, x, static_cast<int>(std::floor(cy - h + 0.5)), colour);
        plot(image, x, static_cast<int>(std::ceil(cy + h - 0.5)), colour);
    }
    for (int y = top; y < bottom; ++y) {
        const double v = ry > 0 ? (y - cy) / ry : 0.0;
        const double w = rx * std::sqrt(std::max(0.0, 1.0 - v * v));
        plot(image, static_cast<int>(std::floor(cx - w + 0.5)), y, colour);
        plot(image, static_cast<int>(std::ceil(cx + w - 0.5)), y, colour);
    }
}

void DrawCircles(MapCanvas &canvas)
{
    canvas.brushHollow = true;
    for (int b : {DiscRadius / 4, DiscRadius / 2, 3 * DiscRadius / 4})
        DrawEllipseOutline(canvas.image, b, b, kMapSize - b, kMapSize - b, colour::Red);
}

} // namespace kartovia
