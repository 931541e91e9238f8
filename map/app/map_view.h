// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map area of the azimuth window: the map drawn at the size of the widget, square and
// centred, sharp at any device-pixel ratio. Once a map is made around a centre it is drawn by the
// vector renderer; before that the 600 x 600 picture is shown, scaled. Every position on it is
// also a pixel of the 600 x 600 picture, so the readouts, the marker and the axes keep the
// picture's geometry at any size. Other parts add their own drawings through overlays.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace kartovia
{

class VectorWorld;
struct ProjectedWorld;

struct GeoPoint {
    double lat = 0; // degrees
    double lon = 0;
};

class MapView : public QWidget
{
    Q_OBJECT
  public:
    explicit MapView(QWidget *parent = nullptr);
    ~MapView() override;

    // Draws the vector map on a thread of its own while the window shows the last one scaled to
    // the new size: resizing stays smooth. Off (the default) draws it within the paint.
    void setBackgroundRedraw(bool on) { m_background = on; }
    // The vector map for the current size and centre is drawn and shown (tests, screenshots).
    bool mapReady() const;

    // ---- what is shown ---------------------------------------------------------------------
    // The 600 x 600 picture (the map that is saved); shown as such while no centre is set.
    void setImage(const QImage &picture);
    const QImage &image() const { return m_picture; }
    // The centre the map is drawn around with the vector renderer; none shows the picture.
    void setCentre(std::optional<GeoPoint> centre);
    std::optional<GeoPoint> centre() const { return m_centre; }
    // The picture's own marks redrawn over the vector map: the axes, the three circles and the
    // centre caption text (empty: none).
    void setPictureMarks(bool axes, bool circles, const QString &caption);
    bool axesShown() const { return m_axes; }
    bool circlesShown() const { return m_circles; }
    // An area in the picture's coordinates shaded on screen (the night); empty removes it.
    // `deeper` (inside it) is shaded once more with `deeperColour`: the night beyond a twilight.
    void setShade(const QPainterPath &area, const QColor &colour, const QPainterPath &deeper = {},
                  const QColor &deeperColour = {});
    const QPainterPath &shade() const { return m_shade; }
    const QPainterPath &deeperShade() const { return m_deeperShade; }
    // The vector world and the catalogue (prefix labels) the map is drawn from; tests give a
    // small world.
    void setWorld(const VectorWorld *world)
    {
        m_world = world;
        m_projected.reset(); // another world may come at the same address
        invalidate();
    }

    // ---- geometry ------------------------------------------------------------------------
    // The square the map disc fills, in widget pixels: as large as the widget allows, centred.
    QRectF mapSquare() const;
    // Picture pixels per widget pixel along each axis is 600 / mapSquare().width().
    double scale() const;
    // Widget position of a picture pixel's middle, and the picture pixel under a widget position.
    QPointF fromPicture(QPointF picturePixel) const;
    QPoint toPicture(QPointF widgetPos) const;
    // Widget position of a place (the centre must be set: else the picture's centre, 0 N 0 E,
    // as the picture is drawn around it) and the place under a widget position (none off the
    // disc).
    QPointF fromGeo(double lat, double lon) const;
    std::optional<GeoPoint> toGeo(QPointF widgetPos) const;

    // ---- overlays ------------------------------------------------------------------------
    // A drawer paints over the map, after the shade, in widget pixels; `view` gives the mapping.
    using Overlay = std::function<void(QPainter &painter, const MapView &view)>;
    // Adds a drawer under `key` (an existing one is replaced) and repaints.
    void setOverlay(const QString &key, Overlay drawer);
    void removeOverlay(const QString &key);
    QStringList overlayKeys() const;

    // Draws everything the widget shows into `painter` at `size` (the benchmark and tests).
    void render(QPainter &painter);

  signals:
    // The mouse over picture pixel (x, y), as the picture handlers expect it.
    void mouseMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    // A double click on the disc: the place under the mouse.
    void placeDoubleClicked(double lat, double lon);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

  private:
    struct LayerKey {
        QSize size;
        qreal dpr = 1;
        double lat = 0;
        double lon = 0;
        bool operator==(const LayerKey &) const = default;
    };
    LayerKey keyFor(qreal dpr) const;
    // The map for `key`; `projected` is the world projected around the key's centre, made
    // first when it is for another centre or world.
    static QImage drawLayer(const LayerKey &key, const VectorWorld &world,
                            std::shared_ptr<const ProjectedWorld> &projected);
    void startBackgroundLayer(const LayerKey &key);
    void invalidate();
    void paintMarks(QPainter &painter) const;
    const QImage &mapLayer(qreal dpr);

    QImage m_picture;
    std::optional<GeoPoint> m_centre;
    bool m_axes = false;
    bool m_circles = false;
    QString m_caption;
    QPainterPath m_shade;
    QColor m_shadeColour;
    QPainterPath m_deeperShade;
    QColor m_deeperShadeColour;
    const VectorWorld *m_world = nullptr;
    QImage m_layer; // the vector map at the widget's device size, redrawn when stale
    LayerKey m_layerKey;
    bool m_layerStale = true;
    bool m_background = false;
    QThread *m_worker = nullptr; // drawing m_workerKey's layer into m_workerImage
    LayerKey m_workerKey;
    std::shared_ptr<QImage> m_workerImage;
    std::shared_ptr<std::shared_ptr<const ProjectedWorld>> m_workerProjected;
    // The world's points around the centre: a new size is drawn without projecting them again.
    std::shared_ptr<const ProjectedWorld> m_projected;
    std::vector<std::pair<QString, Overlay>> m_overlays;
};

} // namespace kartovia
