// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/map_export.h"
#include "map/vector/png_writer.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace kartovia
{

namespace
{

// Page layout in millimetres: a margin all round, the title above the map, the legend below.
constexpr double kMarginMm = 12;
constexpr double kTitleMm = 22;
constexpr double kLegendMm = 40;
constexpr int kPageDpi = 600;

QSizeF pageSizeMm(PageFormat page)
{
    return QPageSize(page == PageFormat::A3 ? QPageSize::A3 : QPageSize::A4)
        .size(QPageSize::Millimeter);
}

// Paints a whole page of `pageWidth` x `pageHeight` device units, `unitsPerMm` to the mm.
void paintPage(QPainter &painter, double unitsPerMm, const QSizeF &pageMm,
               const ExportRequest &request, const VectorWorld &world, const QStringList &catalogue)
{
    const double margin = kMarginMm * unitsPerMm;
    const double width = pageMm.width() * unitsPerMm - 2 * margin;
    const double title = request.map.title.isEmpty() ? 0 : kTitleMm * unitsPerMm;
    const double legendHeight = request.map.legend ? kLegendMm * unitsPerMm : 0;
    const double available = pageMm.height() * unitsPerMm - 2 * margin - title - legendHeight;
    const double side = std::min(width, available);
    const QRectF square(margin + (width - side) / 2, margin + title, side, side);

    paintMapTitle(painter, QRectF(margin, margin, width, title * 0.85), request.map,
                  Qt::AlignHCenter);
    paintVectorMap(painter, square, world, catalogue, request.map);
    paintMapLegend(painter,
                   QRectF(square.left(), square.bottom() + 4 * unitsPerMm, side,
                          legendHeight - 4 * unitsPerMm),
                   request.map, Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

std::optional<ExportFormat> exportFormatFor(const QString &fileName)
{
    const QString lower = fileName.toLower();
    if (lower.endsWith(QLatin1String(".png")))
        return ExportFormat::Png;
    if (lower.endsWith(QLatin1String(".pdf")))
        return ExportFormat::Pdf;
    if (lower.endsWith(QLatin1String(".svg")))
        return ExportFormat::Svg;
    return std::nullopt;
}

QImage renderVectorImage(const ExportRequest &request, const VectorWorld &world,
                         const QStringList &catalogue)
{
    const int n = request.size;
    QImage image(n, n, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF square(0, 0, n, n);
    paintVectorMap(painter, square, world, catalogue, request.map);
    // The corners outside the disc hold the title and the legend; both boxes end where the
    // rim comes closest to their inner corner.
    paintMapTitle(painter, QRectF(n * 0.01, n * 0.01, n * 0.2, n * 0.075), request.map,
                  Qt::AlignLeft);
    paintMapLegend(painter, QRectF(n * 0.005, n * 0.905, n * 0.195, n * 0.09), request.map,
                   Qt::AlignLeft | Qt::AlignBottom);
    painter.end();
    return image;
}

bool writeVectorMap(const ExportRequest &request, const VectorWorld &world,
                    const QStringList &catalogue, QIODevice &device, QString &error)
{
    switch (request.format) {
    case ExportFormat::Png: {
        if (!writeQuickPng(renderVectorImage(request, world, catalogue), device)) {
            error = device.errorString();
            return false;
        }
        return true;
    }
    case ExportFormat::Pdf: {
        QPdfWriter pdf(&device);
        pdf.setPageSize(QPageSize(request.page == PageFormat::A3 ? QPageSize::A3 : QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kPageDpi);
        pdf.setCreator(QStringLiteral("Kartovia"));
        pdf.setTitle(request.map.title.isEmpty() ? QStringLiteral("Azimuthal map")
                                                 : request.map.title);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = QStringLiteral("cannot start the PDF");
            return false;
        }
        paintPage(painter, kPageDpi / 25.4, pageSizeMm(request.page), request, world, catalogue);
        painter.end();
        return true;
    }
    case ExportFormat::Svg: {
        const QSizeF mm = pageSizeMm(request.page);
        // One SVG unit per 0.1 mm; the document states its size in millimetres.
        const double unitsPerMm = 10;
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(QSize(int(mm.width() * unitsPerMm), int(mm.height() * unitsPerMm)));
        svg.setViewBox(QRectF(0, 0, mm.width() * unitsPerMm, mm.height() * unitsPerMm));
        svg.setResolution(254);
        svg.setTitle(request.map.title.isEmpty() ? QStringLiteral("Azimuthal map")
                                                 : request.map.title);
        QPainter painter;
        if (!painter.begin(&svg)) {
            error = QStringLiteral("cannot start the SVG");
            return false;
        }
        painter.fillRect(QRectF(0, 0, mm.width() * unitsPerMm, mm.height() * unitsPerMm),
                         Qt::white);
        paintPage(painter, unitsPerMm, mm, request, world, catalogue);
        painter.end();
        return true;
    }
    }
    return false;
}

bool exportVectorMap(const ExportRequest &request, const VectorWorld &world,
                     const QStringList &catalogue, const QString &fileName, QString &error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (!writeVectorMap(request, world, catalogue, file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kartovia
