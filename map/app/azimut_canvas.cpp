#include "map/app/azimut_canvas.h"

#include "map/core/palette.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace kartovia {

// Stand-in drawing until the shared paint library is in place.
struct AzimutCanvas::Impl {
    IndexedImage image;
    bool hollowBrush = false;

    void plot(int x, int y, std::uint8_t c)
    {
        if (image.contains(x, y))
            image.set(x, y, c);
    }
    // The first point painted, the last one not.
    void line(int x0, int y0, int x1, int y1, std::uint8_t c)
    {
        int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        while (!(x0 == x1 && y0 == y1)) {
            plot(x0, y0, c);
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
    }
    void circle(int cx, int cy, int r, std::uint8_t c)
    {
        int x = r, y = 0, err = 1 - r;
        while (x >= y) {
            for (auto [px, py] : {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x},
                                  {y, -x}, {x, -y}})
                plot(cx + px, cy + py, c);
            ++y;
            if (err < 0) err += 2 * y + 1;
            else { --x; err += 2 * (y - x) + 1; }
        }
    }
    void text(int left, int top, const QString &s)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        font.setStyleStrategy(QFont::NoAntialias);
        QImage mask(image.width, image.height, QImage::Format_ARGB32);
        mask.fill(Qt::transparent);
        QPainter p(&mask);
        p.setFont(font);
        p.setPen(Qt::black);
        const QRect box = p.boundingRect(QRect(left, top, 1000, 100), Qt::AlignLeft | Qt::AlignTop, s);
        if (!hollowBrush)
            p.fillRect(box, Qt::white);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, s);
        p.end();
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const QRgb v = mask.pixel(x, y);
                if (qAlpha(v) > 127)
                    image.set(x, y, qRed(v) > 127 ? colour::White : colour::Black);
            }
    }
};

AzimutCanvas::AzimutCanvas(const IndexedImage &initial) : d(std::make_unique<Impl>())
{
    d->image = initial;
}

AzimutCanvas::~AzimutCanvas() = default;

IndexedImage &AzimutCanvas::image() { return d->image; }
const IndexedImage &AzimutCanvas::image() const { return d->image; }

void AzimutCanvas::drawAxes()
{
    d->line(300, 0, 300, 600, colour::Red);
    d->line(0, 300, 600, 300, colour::Red);
    d->line(88, 88, 512, 512, colour::Red);
    d->line(88, 512, 512, 88, colour::Red);
    const struct { const char *t; int x, y; } labels[] = {
        {"0", 297, 1}, {"45", 498, 89}, {"90", 584, 294}, {"135", 492, 499},
        {"180", 291, 586}, {"225", 89, 500}, {"270", 1, 294}, {"315", 88, 89}};
    for (const auto &l : labels)
        d->text(l.x, l.y, QString::fromLatin1(l.t));
}

void AzimutCanvas::drawCircles()
{
    d->hollowBrush = true;
    for (int b : {75, 150, 225})
        d->circle(300, 300, 300 - b, colour::Red);
}

void AzimutCanvas::drawCentreCaption(const QString &caption)
{
    d->text(2, 585, caption);
}

} // namespace kartovia
