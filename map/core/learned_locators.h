// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locators heard on the air with a call (a WSJT-X decode or status with a grid, a cluster spot
// whose comment carries the DX's locator), remembered per call: the newest heard wins, each with
// the time it was heard, at most kLearnedLocatorsMax calls (the longest unheard go first). Kept in
// the settings folder as learned_locators.txt, one "CALL<TAB>LOCATOR<TAB>time (ISO 8601 UTC)" a
// line; a faulty line is skipped, a file larger than kLearnedLocatorsMaxBytes is not read.

#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>

namespace kartovia
{

inline constexpr int kLearnedLocatorsMax = 20000;
inline constexpr qint64 kLearnedLocatorsMaxBytes = qint64(2) << 20;
inline constexpr const char *kLearnedLocatorsFileName = "learned_locators.txt";

struct LearnedLocator {
    QString locator; // upper case, 4, 6 or 8 characters
    QDateTime heard; // UTC
};

class LearnedLocators
{
  public:
    // Remembers the locator heard with the call at `heard` unless a newer one is already known;
    // false when the call or the locator is not one (nothing is changed then).
    bool learn(const QString &call, const QString &locator, const QDateTime &heard);
    std::optional<LearnedLocator> find(const QString &call) const;
    void clear() { m_byCall.clear(); }
    int size() const { return int(m_byCall.size()); }

    QByteArray toText() const;
    // The lines that read; *skipped counts the others.
    static LearnedLocators fromText(const QByteArray &text, int *skipped = nullptr);

    // The file in `settingsDir`: read (a missing file is an empty cache; *error says why another
    // one was not read) and written through a temporary (false and *error when it failed; the
    // old file is kept then).
    static LearnedLocators load(const QString &settingsDir, QString *error = nullptr);
    bool save(const QString &settingsDir, QString *error = nullptr) const;
    // Forgets every locator, also in the file.
    static bool forget(const QString &settingsDir, QString *error = nullptr);

  private:
    void dropOldest();
    QHash<QString, LearnedLocator> m_byCall;
};

// "2 h", "5 min", "3 d": how long ago, rounded down (under a minute: "0 min"), in the language in
// force.
QString heardAgoText(const QDateTime &heard, const QDateTime &now);

} // namespace kartovia
