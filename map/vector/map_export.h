// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the printable map to a file: a PNG of N x N pixels or of a page, or a vector PDF or SVG
// page with the title above the map and the legend below it. The whole file is made in memory,
// written to a temporary beside the target, checked and renamed over it: a failed export (a full
// disk) leaves the old file as it was.

#include "map/vector/vector_map.h"

#include <QImage>
#include <QString>

#include <optional>

class QIODevice;
class QPainter;

namespace kartovia
{

enum class ExportFormat { Png, Pdf, Svg };
enum class PageFormat { A4, A3, A2, A1, A0, Letter, Legal, Tabloid };

// "a4", "letter", ... (any case) and back.
std::optional<PageFormat> pageFormatNamed(const QString &name);
QString pageFormatName(PageFormat page);

inline constexpr int kMinExportSize = 64;
inline constexpr int kMaxExportSize = 8192;

// The largest picture a PNG is drawn into, checked before anything is allocated: at most
// 32 768 pixels a side and 1 GiB of memory at 4 bytes a pixel (268 million pixels: an A0 page
// up to 400 dpi, A1 up to 560 dpi).
inline constexpr qint64 kMaxPictureSide = 32768;
inline constexpr qint64 kMaxPictureBytes = qint64(1) << 30;

struct ExportRequest {
    VectorMapOptions map;
    ExportFormat format = ExportFormat::Png;
    int size = 4096;                  // PNG side in pixels
    PageFormat page = PageFormat::A4; // PDF and SVG, and a PNG with pngPage
    bool pngPage = false;             // the PNG is the page at `dpi` rather than a square
    bool landscape = false;
    double marginMm = 12;
    int dpi = 300; // the PNG's resolution, written into the file
};

// Where the parts of an output went, in its own units.
struct ExportLayout {
    QRectF disc; // the square of the map's disc
    TextBlock title;
    TextBlock legend;
    std::vector<MapLabel> labels; // the texts on the disc
};

// The whole output in its own units (PNG: pixels; PDF and SVG: the page), onto `painter`; with
// `layout`, where its parts went.
void paintExport(QPainter &painter, const ExportRequest &request, const VectorWorld &world,
                 const QStringList &catalogue, ExportLayout *layout = nullptr);
// The size of the output in those units.
QSizeF exportCanvasSize(const ExportRequest &request);

// The output scaled into a picture no wider or taller than `maxSide`: what the file will show.
QImage renderExportPreview(const ExportRequest &request, const VectorWorld &world,
                           const QStringList &catalogue, int maxSide);

// Empty when the request's picture (a PNG's) lies within the caps above, else why not
// ("an A0 page at 600 dpi is 19866 x 28087 pixels, 2232 MB; at most ...").
QString exportSizeProblem(const ExportRequest &request);

// Where a map named `fileName` goes: that file, or the file a symbolic link there points at
// (the link stays a link). `problem` says why nothing may be written there: a named pipe, a
// device, a folder, a socket, or a link to nothing; a file that does not exist yet is fine.
struct ExportTarget {
    QString path;
    QString problem; // empty when the map may be written to `path`
};
ExportTarget exportTarget(const QString &fileName);

// The characters of `text` that no installed font can draw (each once, in their order; spaces
// and control characters are not counted): they would print as empty boxes.
QString charactersNoFontDraws(const QString &text);

// The format a file name asks for by its ending (any case): .png, .pdf, .svg.
std::optional<ExportFormat> exportFormatFor(const QString &fileName);

// The square picture: the map fills it, the title in the top-left corner, the legend in the
// bottom-left one.
QImage renderVectorImage(const ExportRequest &request, const VectorWorld &world,
                         const QStringList &catalogue);

// Writes the map in the request's format to `device`. False with `error` set on failure.
bool writeVectorMap(const ExportRequest &request, const VectorWorld &world,
                    const QStringList &catalogue, QIODevice &device, QString &error);

// The same into `fileName` (through a symbolic link into the file it points at), through a
// temporary file renamed over it. `error` gives the reason: the system's ("No space left on
// device"), a target that is not a regular file, a picture over the caps or whose memory cannot
// be had. On failure the old file stays as it was.
bool exportVectorMap(const ExportRequest &request, const VectorWorld &world,
                     const QStringList &catalogue, const QString &fileName, QString &error);

} // namespace kartovia
