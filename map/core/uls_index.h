// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An offline US callbook from the FCC's ULS amateur licence file (l_amat.zip, or its EN.dat and
// HD.dat): each active licence's call sign and its holder's state, as a compact index in the
// settings folder (uls_index.txt).
//
// The files are the FCC's public database dumps, "|"-separated records, one a line (CR LF), as
// the ULS public access data dictionary defines them:
//   HD (licence header): 1 record type "HD", 2 unique system identifier, 3 ULS file number,
//     4 EBF number, 5 call sign, 6 licence status (A active, C cancelled, E expired, L pending
//     legal status, P parent station cancelled, T terminated, X term pending), 7 radio service
//     code (HA, HV), ...
//   EN (entity): 1 "EN", 2 unique system identifier, 3 ULS file number, 4 EBF number, 5 call
//     sign, 6 entity type (L licensee, ...), ..., 18 state, 19 ZIP code, ...
// A call is kept when its header is active and its licensee record names a state of two letters.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace kartovia
{

inline constexpr const char *kUlsIndexFileName = "uls_index.txt";
// The index is at most this large (some 800 000 active calls take about 8 MB).
inline constexpr qint64 kUlsIndexMaxBytes = qint64(64) << 20;
// A file taken for import is at most this large (l_amat.zip was about 160 MB in 2024, its
// EN.dat about 270 MB unpacked).
inline constexpr qint64 kUlsInputMaxBytes = qint64(2) << 30;

// Reads the records of EN.dat and HD.dat: each line goes to the matching part; false and *error
// at the first fault that makes the file unusable (a line too long, a record of another type).
class UlsReader
{
  public:
    // Lines of either file, in any order of the two files: an "EN|" or an "HD|" line.
    bool addLine(const QByteArray &line, QString *error);
    // The calls of active licences with their holders' state, once both files were read; empty
    // and *error when one of the two was missing.
    std::optional<QHash<QString, QString>> result(QString *error) const;
    long lines() const { return m_lines; }

  private:
    QHash<qint64, QString> m_stateById;      // EN: licensee's state
    QHash<qint64, QString> m_activeCallById; // HD: active licences
    long m_lines = 0;
    long m_enLines = 0;
    long m_hdLines = 0;
};

// The bytes of a file as lines: split at LF, a CR before it dropped; false when a line is longer
// than 4096 bytes.
class LineSplitter
{
  public:
    explicit LineSplitter(std::function<bool(const QByteArray &)> line) : m_line(std::move(line)) {}
    bool feed(const char *data, qsizetype size);
    bool finish(); // the last line without its end
  private:
    std::function<bool(const QByteArray &)> m_line;
    QByteArray m_pending;
};

// The members of a zip archive (stored or deflated, not ZIP64), each handed over in pieces as it
// is unpacked; false and *error when the archive is not one, is cut short or its contents do not
// match their checksum. `wanted` says which member names to unpack.
bool readZipMembers(const QByteArray &archive, const std::function<bool(const QString &)> &wanted,
                    const std::function<bool(const QString &, const char *, qsizetype)> &piece,
                    QString *error);

// Reads l_amat.zip (or a zip holding EN.dat and HD.dat) or the two .dat files.
std::optional<QHash<QString, QString>> readUlsFiles(const QStringList &paths, QString *error);

class UlsIndex
{
  public:
    // The holder's state of an active US call ("CT"); empty when the index does not know it.
    QString stateOf(const QString &call) const { return m_stateByCall.value(call); }
    int size() const { return int(m_stateByCall.size()); }
    const QDateTime &imported() const { return m_imported; }

    static UlsIndex fromCalls(QHash<QString, QString> calls, const QDateTime &imported);
    QByteArray toText() const;
    static std::optional<UlsIndex> fromText(const QByteArray &text, QString *error);

    // The index in `settingsDir`: none when there is none (*error says why one was not read).
    static std::optional<UlsIndex> load(const QString &settingsDir, QString *error = nullptr);
    // Replaced through a temporary: on failure the old index stays.
    bool save(const QString &settingsDir, QString *error = nullptr) const;

  private:
    QHash<QString, QString> m_stateByCall;
    QDateTime m_imported;
};

// The state's name of its USPS code ("CT": "Connecticut"); empty for none of the 50 states and DC.
QString usStateName(const QString &code);

} // namespace kartovia
