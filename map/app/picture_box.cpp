// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/app/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kartovia
{

// Paints an image, optionally stretched to the widget, with an optional shade on top, and emits
// mouse signals in image pixels. The setters store state and request a repaint; paintEvent reads
// that state later. The shade is filled in widget coordinates even when the image is stretched.
PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void PictureBox::setImage(const QImage &image)
{
    m_image = image;
    // A new image arrives with opaque white, so the pass that clears it is run again.
    if (m_whiteTransparent)
        setWhiteTransparent(true);
    update();
}

void PictureBox::setWhiteTransparent(bool on)
{
    m_whiteTransparent = on;
    if (on && !m_image.isNull()) {
        // Non-premultiplied ARGB lets the loop read plain colour values and store white with zero
        // alpha; the mask ignores the alpha already there.
        QImage argb = m_image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(argb.scanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
                    row[x] = qRgba(255, 255, 255, 0);
        }
        m_image = argb;
    }
    setAttribute(Qt::WA_TranslucentBackground, on);
    update();
}

void PictureBox::setScaledToFit(bool on)
{
    m_scaledToFit = on;
    update();
}

QPoint PictureBox::toImage(QPointF widgetPoint) const
{
    if (!m_scaledToFit || m_image.isNull() || width() <= 0 || height() <= 0)
        return widgetPoint.toPoint();
    // Floor keeps positions left of or above the widget negative: at half scale x = -1 gives -1,
    // where truncation would give pixel 0. A 600-pixel picture in a 1200-pixel widget maps x = 601
    // to 300. Nothing is clamped.
    return {int(std::floor(widgetPoint.x() * m_image.width() / width())),
            int(std::floor(widgetPoint.y() * m_image.height() / height()))};
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_scaledToFit && size() != m_image.size()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(rect(), m_image);
    } else {
        p.drawImage(0, 0, m_image);
    }
    if (!m_shade.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(m_shade, m_shadeColour);
    }
}

void PictureBox::setShade(const QPainterPath &area, const QColor &colour)
{
    m_shade = area;
    m_shadeColour = colour;
    update();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = m_scaledToFit ? toImage(event->position()) : event->position().toPoint();
    emit mouseMoved(event->modifiers(), pos.x(), pos.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = m_scaledToFit ? toImage(event->position()) : event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), pos.x(), pos.y());
}

} // namespace kartovia
