// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/uls_index.h"

#include "common/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <zlib.h>

namespace kartovia
{

namespace
{

constexpr qsizetype kMaxLine = 4096;

bool isCall(const QByteArray &call)
{
    if (call.size() < 3 || call.size() > 10)
        return false;
    bool digit = false;
    for (const char c : call) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c >= 'A' && c <= 'Z'))
            return false;
    }
    return digit;
}

quint32 le32(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

} // namespace

bool LineSplitter::feed(const char *data, qsizetype size)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != '\n')
            continue;
        m_pending.append(data + start, i - start);
        if (m_pending.endsWith('\r'))
            m_pending.chop(1);
        if (m_pending.size() > kMaxLine || !m_line(m_pending))
            return false;
        m_pending.clear();
        start = i + 1;
    }
    m_pending.append(data + start, size - start);
    return m_pending.size() <= kMaxLine;
}

bool LineSplitter::finish()
{
    if (m_pending.endsWith('\r'))
        m_pending.chop(1);
    const bool ok = m_pending.isEmpty() || m_line(m_pending);
    m_pending.clear();
    return ok;
}

bool UlsReader::addLine(const QByteArray &line, QString *error)
{
    ++m_lines;
    if (line.isEmpty())
        return true;
    const QList<QByteArray> f = line.split('|');
    const QByteArray type = f.value(0);
    if (type != "EN" && type != "HD") {
        if (error)
            *error = QStringLiteral("line %1: not a record of EN.dat or HD.dat").arg(m_lines);
        return false;
    }
    bool okId = false;
    const qint64 id = f.value(1).toLongLong(&okId);
    const QByteArray call = f.value(4).trimmed().toUpper();
    if (!okId || !isCall(call))
        return true; // a record without a usable identifier or call: not one of ours
    if (type == "EN") {
        ++m_enLines;
        const QByteArray state = f.value(17).trimmed().toUpper();
        if (f.value(5) == "L" && state.size() == 2)
            m_stateById.insert(id, QString::fromLatin1(state));
    } else {
        ++m_hdLines;
        if (f.value(5) == "A")
            m_activeCallById.insert(id, QString::fromLatin1(call));
        else
            m_activeCallById.remove(id);
    }
    return true;
}

std::optional<QHash<QString, QString>> UlsReader::result(QString *error) const
{
    if (m_enLines == 0 || m_hdLines == 0) {
        if (error)
            *error = m_enLines == 0 ? QStringLiteral("no licensee record (EN.dat) was read")
                                    : QStringLiteral("no licence header (HD.dat) was read");
        return std::nullopt;
    }
    QHash<QString, QString> calls;
    for (auto it = m_activeCallById.cbegin(); it != m_activeCallById.cend(); ++it)
        if (const auto state = m_stateById.constFind(it.key()); state != m_stateById.cend())
            calls.insert(it.value(), *state);
    if (calls.isEmpty()) {
        if (error)
            *error = QStringLiteral("no active licence with a state");
        return std::nullopt;
    }
    return calls;
}

bool readZipMembers(const QByteArray &archive, const std::function<bool(const QString &)> &wanted,
                    const std::function<bool(const QString &, const char *, qsizetype)> &piece,
                    QString *error)
{
    const auto fail = [error](const QString &what) {
        if (error)
            *error = what;
        return false;
    };
    // The end of the central directory: its signature within the last 64 KiB + 22 bytes.
    qsizetype end = -1;
    for (qsizetype at = archive.size() - 22; at >= 0 && at >= archive.size() - 22 - 65535; --at)
        if (le32(archive, at) == 0x06054b50u) {
            end = at;
            break;
        }
    if (end < 0)
        return fail(QStringLiteral("not a zip archive, or cut short"));
    const quint16 entries = le16(archive, end + 10);
    const quint32 directorySize = le32(archive, end + 12);
    const quint32 directoryAt = le32(archive, end + 16);
    if (directoryAt == 0xffffffffu || entries == 0xffffu)
        return fail(QStringLiteral("a ZIP64 archive, which is not read"));
    if (qint64(directoryAt) + directorySize > end)
        return fail(QStringLiteral("the zip archive's directory lies outside it"));
    qsizetype at = qsizetype(directoryAt);
    for (int i = 0; i < entries; ++i) {
        if (at + 46 > end || le32(archive, at) != 0x02014b50u)
            return fail(QStringLiteral("the zip archive's directory is damaged"));
        const quint16 flags = le16(archive, at + 8);
        const quint16 method = le16(archive, at + 10);
        const quint32 crc = le32(archive, at + 16);
        const quint32 packed = le32(archive, at + 20);
        const quint32 unpacked = le32(archive, at + 24);
        const quint16 nameLength = le16(archive, at + 28);
        const quint16 extraLength = le16(archive, at + 30);
        const quint16 commentLength = le16(archive, at + 32);
        const quint32 localAt = le32(archive, at + 42);
        if (at + 46 + nameLength > end)
            return fail(QStringLiteral("the zip archive's directory is damaged"));
        const QString name =
            QString::fromLatin1(archive.constData() + at + 46, nameLength).section(u'/', -1);
        at += 46 + nameLength + extraLength + commentLength;
        if (!wanted(name))
            continue;
        if (flags & 1)
            return fail(QStringLiteral("%1 is encrypted").arg(name));
        if (method != 0 && method != 8)
            return fail(QStringLiteral("%1 is packed in a way that is not read").arg(name));
        if (qint64(localAt) + 30 > archive.size() || le32(archive, localAt) != 0x04034b50u)
            return fail(QStringLiteral("%1: the zip archive is damaged").arg(name));
        const qint64 dataAt =
            qint64(localAt) + 30 + le16(archive, localAt + 26) + le16(archive, localAt + 28);
        if (dataAt + qint64(packed) > archive.size())
            return fail(QStringLiteral("%1 is cut short").arg(name));
        const auto *data = reinterpret_cast<const Bytef *>(archive.constData() + dataAt);
        uLong sum = crc32(0L, Z_NULL, 0);
        qint64 total = 0;
        if (method == 0) {
            for (qint64 done = 0; done < packed;) {
                const qint64 n = std::min<qint64>(qint64(packed) - done, 1 << 20);
                sum = crc32(sum, data + done, uInt(n));
                if (!piece(name, reinterpret_cast<const char *>(data + done), qsizetype(n)))
                    return false;
                done += n;
            }
            total = packed;
        } else {
            z_stream z{};
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return fail(QStringLiteral("zlib cannot start"));
            std::vector<char> out(1 << 18);
            qint64 fed = 0;
            int status = Z_OK;
            while (status != Z_STREAM_END) {
                if (z.avail_in == 0 && fed < packed) {
                    const qint64 n = std::min<qint64>(qint64(packed) - fed, 1 << 20);
                    z.next_in = const_cast<Bytef *>(data + fed);
                    z.avail_in = uInt(n);
                    fed += n;
                }
                z.next_out = reinterpret_cast<Bytef *>(out.data());
                z.avail_out = uInt(out.size());
                status = inflate(&z, Z_NO_FLUSH);
                const qsizetype got = qsizetype(out.size() - z.avail_out);
                if (status != Z_OK && status != Z_STREAM_END &&
                    !(status == Z_BUF_ERROR && got > 0)) {
                    inflateEnd(&z);
                    return fail(status == Z_BUF_ERROR ? QStringLiteral("%1 is cut short").arg(name)
                                                      : QStringLiteral("%1 is damaged").arg(name));
                }
                sum = crc32(sum, reinterpret_cast<const Bytef *>(out.data()), uInt(got));
                total += got;
                if (got > 0 && !piece(name, out.data(), got)) {
                    inflateEnd(&z);
                    return false;
                }
                if (status == Z_BUF_ERROR && z.avail_in == 0 && fed >= packed && got == 0) {
                    inflateEnd(&z);
                    return fail(QStringLiteral("%1 is cut short").arg(name));
                }
            }
            inflateEnd(&z);
        }
        if (sum != crc || total != qint64(unpacked))
            return fail(QStringLiteral("%1 does not match its checksum").arg(name));
    }
    return true;
}

std::optional<QHash<QString, QString>> readUlsFiles(const QStringList &paths, QString *error)
{
    UlsReader reader;
    QString fault;
    const auto fail = [&](const QString &path, const QString &what) {
        if (error)
            *error = QFileInfo(path).fileName() + QStringLiteral(": ") + what;
        return std::nullopt;
    };
    for (const QString &path : paths) {
        const kv::FileReadResult read = kv::readRegularFile(path, kUlsInputMaxBytes);
        if (!read.ok)
            return fail(path, kv::fileErrorMessage(read.error));
        const auto addLine = [&](const QByteArray &line) { return reader.addLine(line, &fault); };
        if (read.bytes.startsWith("PK")) {
            QString current;
            LineSplitter lines(addLine);
            const bool ok = readZipMembers(
                read.bytes,
                [](const QString &name) {
                    return name.compare(QLatin1String("EN.dat"), Qt::CaseInsensitive) == 0 ||
                           name.compare(QLatin1String("HD.dat"), Qt::CaseInsensitive) == 0;
                },
                [&](const QString &name, const char *data, qsizetype size) {
                    if (name != current) {
                        if (!current.isEmpty() && !lines.finish())
                            return false;
                        current = name;
                    }
                    return lines.feed(data, size);
                },
                &fault);
            if (!ok || !lines.finish())
                return fail(path, fault.isEmpty() ? QStringLiteral("a line too long") : fault);
        } else {
            LineSplitter lines(addLine);
            if (!lines.feed(read.bytes.constData(), read.bytes.size()) || !lines.finish())
                return fail(path, fault.isEmpty() ? QStringLiteral("a line too long") : fault);
        }
    }
    std::optional<QHash<QString, QString>> calls = reader.result(&fault);
    if (!calls)
        return fail(paths.value(0), fault);
    return calls;
}

UlsIndex UlsIndex::fromCalls(QHash<QString, QString> calls, const QDateTime &imported)
{
    UlsIndex index;
    index.m_stateByCall = std::move(calls);
    index.m_imported = imported.toUTC();
    return index;
}

QByteArray UlsIndex::toText() const
{
    QStringList calls = m_stateByCall.keys();
    std::sort(calls.begin(), calls.end());
    QByteArray text = "# Kartovia US callbook from the FCC's ULS amateur licences\t" +
                      m_imported.toString(Qt::ISODate).toLatin1() + '\t' +
                      QByteArray::number(calls.size()) + '\n';
    text.reserve(text.size() + calls.size() * 10);
    for (const QString &call : calls)
        text += call.toLatin1() + ' ' + m_stateByCall[call].toLatin1() + '\n';
    return text;
}

std::optional<UlsIndex> UlsIndex::fromText(const QByteArray &text, QString *error)
{
    const QList<QByteArray> lines = text.split('\n');
    const QList<QByteArray> head = lines.value(0).split('\t');
    bool okCount = false;
    const long count = head.value(2).toLong(&okCount);
    UlsIndex index;
    index.m_imported = QDateTime::fromString(QString::fromLatin1(head.value(1)), Qt::ISODate);
    if (head.size() != 3 || !head[0].startsWith("# Kartovia US callbook") || !okCount ||
        !index.m_imported.isValid()) {
        if (error)
            *error = QStringLiteral("not an index of Kartovia's");
        return std::nullopt;
    }
    // The count is the file's word: a header claiming more calls than the file has lines is a
    // file cut short, found before anything is reserved for them.
    if (count < 0 || count > lines.size() - 1) {
        if (error)
            *error = count < 0 ? QStringLiteral("not an index of Kartovia's")
                               : QStringLiteral("cut short");
        return std::nullopt;
    }
    index.m_stateByCall.reserve(qsizetype(count));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype space = line.indexOf(' ');
        if (space < 0 || line.size() - space - 1 != 2 || !isCall(line.left(space))) {
            if (error)
                *error = QStringLiteral("line %1 is damaged").arg(i + 1);
            return std::nullopt;
        }
        index.m_stateByCall.insert(QString::fromLatin1(line.left(space)),
                                   QString::fromLatin1(line.mid(space + 1)));
    }
    if (index.m_stateByCall.size() != count) {
        if (error)
            *error = QStringLiteral("cut short");
        return std::nullopt;
    }
    return index;
}

std::optional<UlsIndex> UlsIndex::load(const QString &settingsDir, QString *error)
{
    const QString path = QDir(settingsDir).filePath(QLatin1String(kUlsIndexFileName));
    const kv::FileReadResult read = kv::readRegularFile(path, kUlsIndexMaxBytes);
    if (!read.ok) {
        if (read.error != ENOENT && error)
            *error = path + QStringLiteral(": ") + kv::fileErrorMessage(read.error);
        return std::nullopt;
    }
    QString why;
    std::optional<UlsIndex> index = fromText(read.bytes, &why);
    if (!index && error)
        *error = path + QStringLiteral(": ") + why;
    return index;
}

bool UlsIndex::save(const QString &settingsDir, QString *error) const
{
    QDir().mkpath(settingsDir);
    const QString path = QDir(settingsDir).filePath(QLatin1String(kUlsIndexFileName));
    const kv::FileWriteResult written = kv::replaceFile(path, toText());
    if (!written.ok && error)
        *error = path + QStringLiteral(": ") + kv::fileErrorMessage(written.error);
    return written.ok;
}

QString usStateName(const QString &code)
{
    static const QHash<QString, QString> names = {
        {"AL", "Alabama"},        {"AZ", "Arizona"},
        {"AR", "Arkansas"},       {"CA", "California"},
        {"CO", "Colorado"},       {"CT", "Connecticut"},
        {"DE", "Delaware"},       {"DC", "District of Columbia"},
        {"FL", "Florida"},        {"GA", "Georgia"},
        {"ID", "Idaho"},          {"IL", "Illinois"},
        {"IN", "Indiana"},        {"IA", "Iowa"},
        {"KS", "Kansas"},         {"KY", "Kentucky"},
        {"LA", "Louisiana"},      {"ME", "Maine"},
        {"MD", "Maryland"},       {"MA", "Massachusetts"},
        {"MI", "Michigan"},       {"MN", "Minnesota"},
        {"MS", "Mississippi"},    {"MO", "Missouri"},
        {"MT", "Montana"},        {"NE", "Nebraska"},
        {"NV", "Nevada"},         {"NH", "New Hampshire"},
        {"NJ", "New Jersey"},     {"NM", "New Mexico"},
        {"NY", "New York"},       {"NC", "North Carolina"},
        {"ND", "North Dakota"},   {"OH", "Ohio"},
        {"OK", "Oklahoma"},       {"OR", "Oregon"},
        {"PA", "Pennsylvania"},   {"RI", "Rhode Island"},
        {"SC", "South Carolina"}, {"SD", "South Dakota"},
        {"TN", "Tennessee"},      {"TX", "Texas"},
        {"UT", "Utah"},           {"VT", "Vermont"},
        {"VA", "Virginia"},       {"WA", "Washington"},
        {"WV", "West Virginia"},  {"WI", "Wisconsin"},
        {"WY", "Wyoming"},        {"AK", "Alaska"},
        {"HI", "Hawaii"},
    };
    return names.value(code);
}

} // namespace kartovia
