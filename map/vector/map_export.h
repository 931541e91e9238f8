// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the printable map to a file: a PNG of N x N pixels, or a vector PDF or SVG (A4 or A3,
// with the title above the map and the legend below it). Files are written beside the target and
// renamed over it, so a failed export leaves no partial file.

#include "map/vector/vector_map.h"

#include <QImage>
#include <QString>

#include <optional>

class QIODevice;

namespace kartovia
{

enum class ExportFormat { Png, Pdf, Svg };
enum class PageFormat { A4, A3 };

inline constexpr int kMinExportSize = 64;
inline constexpr int kMaxExportSize = 8192;

struct ExportRequest {
    VectorMapOptions map;
    ExportFormat format = ExportFormat::Png;
    int size = 4096;                  // PNG side in pixels
    PageFormat page = PageFormat::A4; // PDF and SVG
};

// The format a file name asks for by its ending (any case): .png, .pdf, .svg.
std::optional<ExportFormat> exportFormatFor(const QString &fileName);

// The square picture: the map fills it, the title in the top-left corner, the legend in the
// bottom-left one.
QImage renderVectorImage(const ExportRequest &request, const VectorWorld &world,
                         const QStringList &catalogue);

// Writes the map in the request's format to `device`. False with `error` set on failure.
bool writeVectorMap(const ExportRequest &request, const VectorWorld &world,
                    const QStringList &catalogue, QIODevice &device, QString &error);

// The same into `fileName`, through a temporary file renamed over it.
bool exportVectorMap(const ExportRequest &request, const VectorWorld &world,
                     const QStringList &catalogue, const QString &fileName, QString &error);

} // namespace kartovia
