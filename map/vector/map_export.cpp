// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/map_export.h"
#include "map/vector/png_writer.h"

#include "common/file_io.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

#include <sys/mman.h>
#include <sys/stat.h>

namespace kartovia
{

namespace
{

// Page layout in millimetres: the margin all round (ExportRequest::marginMm), the title above
// the map, the legend below.
constexpr double kTitleMm = 22;
constexpr double kLegendMm = 40;
constexpr int kPdfDpi = 600;
// SVG pages: one unit per 0.1 mm; the document states its size in millimetres.
constexpr double kSvgUnitsPerMm = 10;

struct PageName {
    PageFormat page;
    const char *name;
    QPageSize::PageSizeId id;
};
constexpr PageName kPages[] = {
    {PageFormat::A4, "a4", QPageSize::A4},
    {PageFormat::A3, "a3", QPageSize::A3},
    {PageFormat::A2, "a2", QPageSize::A2},
    {PageFormat::A1, "a1", QPageSize::A1},
    {PageFormat::A0, "a0", QPageSize::A0},
    {PageFormat::Letter, "letter", QPageSize::Letter},
    {PageFormat::Legal, "legal", QPageSize::Legal},
    {PageFormat::Tabloid, "tabloid", QPageSize::Tabloid},
};

QPageSize pageSize(PageFormat page)
{
    for (const PageName &p : kPages)
        if (p.page == page)
            return QPageSize(p.id);
    return QPageSize(QPageSize::A4);
}

QSizeF pageSizeMm(const ExportRequest &request)
{
    const QSizeF mm = pageSize(request.page).size(QPageSize::Millimeter);
    return request.landscape ? mm.transposed() : mm;
}

// Device units per millimetre of the page outputs.
double unitsPerMm(const ExportRequest &request)
{
    switch (request.format) {
    case ExportFormat::Pdf:
        return kPdfDpi / 25.4;
    case ExportFormat::Svg:
        return kSvgUnitsPerMm;
    case ExportFormat::Png:
        break;
    }
    return std::max(1, request.dpi) / 25.4;
}

bool isPage(const ExportRequest &request)
{
    return request.format != ExportFormat::Png || request.pngPage;
}

// A whole page, `perMm` device units to the millimetre.
void paintPage(QPainter &painter, double perMm, const ExportRequest &request,
               const VectorWorld &world, const QStringList &catalogue, ExportLayout &layout)
{
    const QSizeF pageMm = pageSizeMm(request);
    const double margin = std::clamp(request.marginMm, 0.0, 50.0) * perMm;
    const double width = pageMm.width() * perMm - 2 * margin;
    const double title = request.map.title.isEmpty() ? 0 : kTitleMm * perMm;
    const double legendHeight = request.map.legend ? kLegendMm * perMm : 0;
    const double available = pageMm.height() * perMm - 2 * margin - title - legendHeight;
    const double side = std::max(1.0, std::min(width, available));
    const QRectF square(margin + (width - side) / 2, margin + title, side, side);

    VectorMapOptions map = request.map;
    map.unitsPerPoint = perMm * 25.4 / 72;
    // A PDF's lines on its 1/600-inch grid (0.04 mm): whole numbers, a much smaller file.
    if (request.format == ExportFormat::Pdf)
        map.lineGrid = 1;
    layout.disc = square;
    layout.title =
        paintMapTitle(painter, QRectF(margin, margin, width, title * 0.85), map, Qt::AlignHCenter);
    paintVectorMap(painter, square, world, catalogue, map, &layout.labels);
    layout.legend = paintMapLegend(
        painter, QRectF(square.left(), square.bottom() + 4 * perMm, side, legendHeight - 4 * perMm),
        map, Qt::AlignLeft | Qt::AlignTop);
}

// The square picture: the map fills it, the title in the top-left corner, the legend in the
// bottom-left one.
void paintSquare(QPainter &painter, const ExportRequest &request, const VectorWorld &world,
                 const QStringList &catalogue, ExportLayout &layout)
{
    const int n = request.size;
    VectorMapOptions map = request.map;
    map.unitsPerPoint = std::max(1, request.dpi) / 72.0;
    layout.disc = QRectF(0, 0, n, n);
    paintVectorMap(painter, layout.disc, world, catalogue, map, &layout.labels);
    // The corners outside the disc hold the title and the legend; both boxes end where the
    // rim comes closest to their inner corner.
    layout.title =
        paintMapTitle(painter, QRectF(n * 0.01, n * 0.01, n * 0.2, n * 0.075), map, Qt::AlignLeft);
    layout.legend = paintMapLegend(painter, QRectF(n * 0.005, n * 0.905, n * 0.195, n * 0.09), map,
                                   Qt::AlignLeft | Qt::AlignBottom);
}

QString titleOf(const ExportRequest &request)
{
    return request.map.title.isEmpty() ? QStringLiteral("Azimuthal map") : request.map.title;
}

} // namespace

std::optional<PageFormat> pageFormatNamed(const QString &name)
{
    for (const PageName &p : kPages)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return p.page;
    return std::nullopt;
}

QString pageFormatName(PageFormat page)
{
    for (const PageName &p : kPages)
        if (p.page == page)
            return QLatin1String(p.name);
    return {};
}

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

QString exportSizeProblem(const ExportRequest &request)
{
    if (request.format != ExportFormat::Png)
        return {};
    // In doubles first: a page at an absurd resolution must not overflow on its way to the check.
    const QSizeF size = exportCanvasSize(request);
    const double bytes = size.width() * size.height() * 4;
    if (size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
        bytes <= double(kMaxPictureBytes))
        return {};
    const QString what = request.pngPage ? QStringLiteral("the %1 page at %2 dpi")
                                               .arg(pageFormatName(request.page).toUpper())
                                               .arg(request.dpi)
                                         : QStringLiteral("the picture");
    return QStringLiteral("%1 is %2 x %3 pixels, %4 MB; a picture is at most %5 pixels a side "
                          "and %6 MB")
        .arg(what)
        .arg(size.width(), 0, 'f', 0)
        .arg(size.height(), 0, 'f', 0)
        .arg(bytes / 1e6, 0, 'f', 0)
        .arg(kMaxPictureSide)
        .arg(double(kMaxPictureBytes) / 1e6, 0, 'f', 0);
}

QString charactersNoFontDraws(const QString &text)
{
    QString missing;
    std::optional<QStringList> families; // asked for only when the map's own font lacks one
    const QFontMetrics own(QFont(QStringLiteral("DejaVu Sans")));
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control ||
            missing.contains(one) || own.inFontUcs4(c))
            continue;
        if (!families)
            families = QFontDatabase::families();
        const bool drawn = std::any_of(families->cbegin(), families->cend(), [c](const QString &f) {
            return QFontMetrics(QFont(f)).inFontUcs4(c);
        });
        if (!drawn)
            missing += one;
    }
    return missing;
}

ExportTarget exportTarget(const QString &fileName)
{
    ExportTarget t{fileName, {}};
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return t; // a new file (or a folder that is missing, which the writing says)
    if (S_ISLNK(st.st_mode)) {
        // Written through: the file at the end of the links is replaced, the link stays.
        char resolved[PATH_MAX];
        if (!::realpath(name.constData(), resolved)) {
            t.problem = errno == ENOENT ? QStringLiteral("a symbolic link to a file that does not "
                                                         "exist")
                                        : QStringLiteral("a symbolic link that cannot be followed");
            return t;
        }
        t.path = QFile::decodeName(resolved);
        if (::stat(resolved, &st) != 0)
            return t;
    }
    if (S_ISREG(st.st_mode))
        return t;
    const QString kind = S_ISFIFO(st.st_mode)   ? QStringLiteral("a named pipe (FIFO)")
                         : S_ISCHR(st.st_mode)  ? QStringLiteral("a character device")
                         : S_ISBLK(st.st_mode)  ? QStringLiteral("a block device")
                         : S_ISDIR(st.st_mode)  ? QStringLiteral("a folder")
                         : S_ISSOCK(st.st_mode) ? QStringLiteral("a socket")
                                                : QStringLiteral("not a regular file");
    t.problem = t.path == fileName ? QStringLiteral("%1, not a regular file").arg(kind)
                                   : QStringLiteral("a symbolic link to %1 (%2), not a regular "
                                                    "file")
                                         .arg(kind, t.path);
    return t;
}

QSizeF exportCanvasSize(const ExportRequest &request)
{
    if (!isPage(request))
        return QSizeF(request.size, request.size);
    const QSizeF mm = pageSizeMm(request);
    const double perMm = unitsPerMm(request);
    return {std::round(mm.width() * perMm), std::round(mm.height() * perMm)};
}

void paintExport(QPainter &painter, const ExportRequest &request, const VectorWorld &world,
                 const QStringList &catalogue, ExportLayout *layout)
{
    const QSizeF size = exportCanvasSize(request);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    ExportLayout own;
    ExportLayout &out = layout ? *layout : own;
    if (isPage(request))
        paintPage(painter, unitsPerMm(request), request, world, catalogue, out);
    else
        paintSquare(painter, request, world, catalogue, out);
}

namespace
{

// A picture of `size` whose memory the system may map in large pages: a 4096-pixel map takes
// 64 MB, and touching it in 4 kB pages cost about a quarter of the drawing time.
QImage largePicture(const QSize &size)
{
    constexpr size_t kLargePage = size_t(2) << 20;
    const size_t bytesPerLine = size_t(std::max(1, size.width())) * 4;
    const size_t bytes = bytesPerLine * size_t(std::max(1, size.height()));
    if (bytes < 4 * kLargePage)
        return QImage(size, QImage::Format_RGB32);
    const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void *memory = std::aligned_alloc(kLargePage, rounded);
    if (!memory)
        return QImage(size, QImage::Format_RGB32);
#ifdef MADV_HUGEPAGE
    ::madvise(memory, rounded, MADV_HUGEPAGE); // a hint: without it, ordinary pages
#endif
    return QImage(
        static_cast<uchar *>(memory), size.width(), size.height(), qsizetype(bytesPerLine),
        QImage::Format_RGB32, [](void *data) { std::free(data); }, memory);
}

} // namespace

QImage renderVectorImage(const ExportRequest &request, const VectorWorld &world,
                         const QStringList &catalogue)
{
    const QSize size = exportCanvasSize(request).toSize();
    QImage image = largePicture(size);
    if (image.isNull())
        return image;
    const double dotsPerMetre = std::max(1, request.dpi) / 0.0254;
    image.setDotsPerMeterX(int(std::lround(dotsPerMetre)));
    image.setDotsPerMeterY(int(std::lround(dotsPerMetre)));
    QPainter painter(&image);
    paintExport(painter, request, world, catalogue);
    painter.end();
    return image;
}

QImage renderExportPreview(const ExportRequest &request, const VectorWorld &world,
                           const QStringList &catalogue, int maxSide)
{
    const QSizeF size = exportCanvasSize(request);
    const double scale = std::min(maxSide / size.width(), maxSide / size.height());
    QImage image(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintExport(painter, request, world, catalogue);
    painter.end();
    return image;
}

namespace
{

// The PDF or SVG made whole in memory first: their writers do not report a failing device.
bool writePage(const ExportRequest &request, const VectorWorld &world, const QStringList &catalogue,
               QIODevice &device, QString &error);

} // namespace

bool writeVectorMap(const ExportRequest &request, const VectorWorld &world,
                    const QStringList &catalogue, QIODevice &device, QString &error)
{
    if (request.format == ExportFormat::Png) {
        const QString tooLarge = exportSizeProblem(request);
        if (!tooLarge.isEmpty()) {
            error = tooLarge;
            return false;
        }
        const QImage image = renderVectorImage(request, world, catalogue);
        if (image.isNull()) {
            const QSizeF size = exportCanvasSize(request);
            error = QStringLiteral("not enough memory for a picture of %1 x %2 pixels (%3 MB)")
                        .arg(size.width(), 0, 'f', 0)
                        .arg(size.height(), 0, 'f', 0)
                        .arg(size.width() * size.height() * 4 / 1e6, 0, 'f', 0);
            return false;
        }
        if (!writeQuickPng(image, device, std::max(1, request.dpi))) {
            error = device.errorString();
            return false;
        }
        return true;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writePage(request, world, catalogue, buffer, error))
        return false;
    buffer.close();
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            error = device.errorString();
            return false;
        }
        done += n;
    }
    return true;
}

namespace
{

bool writePage(const ExportRequest &request, const VectorWorld &world, const QStringList &catalogue,
               QIODevice &device, QString &error)
{
    switch (request.format) {
    case ExportFormat::Png:
        break;
    case ExportFormat::Pdf: {
        QPdfWriter pdf(&device);
        pdf.setPageSize(pageSize(request.page));
        pdf.setPageOrientation(request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(kPdfDpi);
        pdf.setCreator(QStringLiteral("Kartovia"));
        pdf.setTitle(titleOf(request));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = QStringLiteral("cannot start the PDF");
            return false;
        }
        paintExport(painter, request, world, catalogue);
        if (!painter.end()) {
            error = device.errorString();
            return false;
        }
        return true;
    }
    case ExportFormat::Svg: {
        const QSizeF size = exportCanvasSize(request);
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setResolution(int(std::lround(kSvgUnitsPerMm * 25.4)));
        svg.setTitle(titleOf(request));
        QPainter painter;
        if (!painter.begin(&svg)) {
            error = QStringLiteral("cannot start the SVG");
            return false;
        }
        paintExport(painter, request, world, catalogue);
        if (!painter.end()) {
            error = device.errorString();
            return false;
        }
        return true;
    }
    }
    return false;
}

} // namespace

bool exportVectorMap(const ExportRequest &request, const VectorWorld &world,
                     const QStringList &catalogue, const QString &fileName, QString &error)
{
    const ExportTarget target = exportTarget(fileName);
    if (!target.problem.isEmpty()) {
        error = target.problem;
        return false;
    }
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!writeVectorMap(request, world, catalogue, buffer, error))
            return false;
    } catch (const std::bad_alloc &) {
        error = QStringLiteral("not enough memory to make the map");
        return false;
    }
    if (bytes.isEmpty()) {
        error = QStringLiteral("nothing was made (not enough memory?)");
        return false;
    }
    const kv::FileWriteResult written = kv::replaceFile(target.path, bytes);
    if (!written.ok) {
        error = kv::fileErrorMessage(written.error);
        return false;
    }
    return true;
}

} // namespace kartovia
