// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/learned_locators.h"

#include "common/file_io.h"
#include "map/core/geo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace kartovia
{

namespace
{

// A call as it is kept: upper case, letters, digits and slashes, one digit at least.
std::optional<QString> callKey(const QString &call)
{
    const QString key = call.trimmed().toUpper();
    if (key.isEmpty() || key.size() > 20)
        return std::nullopt;
    bool digit = false;
    for (const QChar c : key) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (!(c >= u'A' && c <= u'Z') && c != u'/')
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return key;
}

} // namespace

bool LearnedLocators::learn(const QString &call, const QString &locator, const QDateTime &heard)
{
    const std::optional<QString> key = callKey(call);
    const QString grid = locator.trimmed().toUpper();
    long double lat = 0;
    long double lon = 0;
    if (!key || !heard.isValid() || !LocatorToPosition(grid, lat, lon))
        return false;
    const auto it = m_byCall.constFind(*key);
    if (it != m_byCall.cend() && it->heard > heard)
        return true; // a newer one is known
    m_byCall.insert(*key, {grid, heard.toUTC()});
    if (m_byCall.size() > kLearnedLocatorsMax)
        dropOldest();
    return true;
}

void LearnedLocators::dropOldest()
{
    // Down to nine tenths at once, so that a full cache is not sorted for every new call.
    std::vector<QDateTime> times;
    times.reserve(std::size_t(m_byCall.size()));
    for (const LearnedLocator &l : std::as_const(m_byCall))
        times.push_back(l.heard);
    const std::size_t keep = std::size_t(kLearnedLocatorsMax) * 9 / 10;
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() - keep),
                     times.end());
    const QDateTime cut = times[times.size() - keep];
    for (auto it = m_byCall.begin(); it != m_byCall.end();)
        it = it->heard < cut ? m_byCall.erase(it) : std::next(it);
}

std::optional<LearnedLocator> LearnedLocators::find(const QString &call) const
{
    const std::optional<QString> key = callKey(call);
    if (!key)
        return std::nullopt;
    const auto it = m_byCall.constFind(*key);
    if (it == m_byCall.cend())
        return std::nullopt;
    return *it;
}

QByteArray LearnedLocators::toText() const
{
    QStringList keys = m_byCall.keys();
    std::sort(keys.begin(), keys.end());
    QByteArray text;
    for (const QString &key : keys) {
        const LearnedLocator &l = m_byCall[key];
        text += key.toLatin1() + '\t' + l.locator.toLatin1() + '\t' +
                l.heard.toString(Qt::ISODate).toLatin1() + '\n';
    }
    return text;
}

LearnedLocators LearnedLocators::fromText(const QByteArray &text, int *skipped)
{
    LearnedLocators cache;
    int bad = 0;
    for (const QByteArray &line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> f = line.trimmed().split('\t');
        const QDateTime heard = f.size() == 3
                                    ? QDateTime::fromString(QString::fromLatin1(f[2]), Qt::ISODate)
                                    : QDateTime();
        if (f.size() != 3 || !heard.isValid() ||
            !cache.learn(QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), heard))
            ++bad;
    }
    if (skipped)
        *skipped = bad;
    return cache;
}

LearnedLocators LearnedLocators::load(const QString &settingsDir, QString *error)
{
    const QString path = QDir(settingsDir).filePath(QLatin1String(kLearnedLocatorsFileName));
    const kv::FileReadResult read = kv::readRegularFile(path, kLearnedLocatorsMaxBytes);
    if (!read.ok) {
        if (read.error != ENOENT && error)
            *error = path + QStringLiteral(": ") + kv::fileErrorMessage(read.error);
        return {};
    }
    return fromText(read.bytes);
}

bool LearnedLocators::save(const QString &settingsDir, QString *error) const
{
    const QString path = QDir(settingsDir).filePath(QLatin1String(kLearnedLocatorsFileName));
    const kv::FileWriteResult written = kv::replaceFile(path, toText());
    if (!written.ok && error)
        *error = path + QStringLiteral(": ") + kv::fileErrorMessage(written.error);
    return written.ok;
}

bool LearnedLocators::forget(const QString &settingsDir, QString *error)
{
    QFile file(QDir(settingsDir).filePath(QLatin1String(kLearnedLocatorsFileName)));
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
    return false;
}

QString heardAgoText(const QDateTime &heard, const QDateTime &now)
{
    const qint64 minutes = std::max<qint64>(0, heard.secsTo(now) / 60);
    if (minutes < 60)
        return QCoreApplication::translate("kartovia::LearnedLocators", "%1 min").arg(minutes);
    if (minutes < 48 * 60)
        return QCoreApplication::translate("kartovia::LearnedLocators", "%1 h").arg(minutes / 60);
    return QCoreApplication::translate("kartovia::LearnedLocators", "%1 d")
        .arg(minutes / (24 * 60));
}

} // namespace kartovia
