// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture control: shows an image 1:1 at its top-left corner and reports mouse moves and button
// releases in its own pixels, as the windows' picture handlers expect them.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QWidget>

namespace kartovia
{

class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // Picture drawn with its white pixels see-through (the DX marker).
    void setWhiteTransparent(bool on);
    // An area shaded over the picture on screen only (the picture itself is left alone); an
    // empty path removes it.
    void setShade(const QPainterPath &area, const QColor &colour);
    const QPainterPath &shade() const { return m_shade; }
    // The picture drawn stretched over the whole widget (the generator's world picture in a
    // resized window); the mouse signals then give the picture's pixels, not the widget's.
    void setScaledToFit(bool on);
    // The picture's pixel under a point of the widget (the same point when not stretched).
    QPoint toImage(QPointF widgetPoint) const;

  signals:
    void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QImage m_image;
    bool m_whiteTransparent = false;
    bool m_scaledToFit = false;
    QPainterPath m_shade;
    QColor m_shadeColour;
};

} // namespace kartovia
