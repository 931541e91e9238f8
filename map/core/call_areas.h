// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The call areas of the large countries (map/resources/call_areas.txt): which part of a country a
// call sign's prefix names and where most of its people live. The table is data the program
// reads; see the file's header for its format and the allocation rules it follows.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace kartovia
{

struct CallAreaCountry {
    QString name;         // "USA"
    QString nameFrench;   // "États-Unis"
    QStringList entities; // cty.dat primary prefixes of the entities it covers: "UA", "UA9"
    QString word;         // "district", "area", or empty: put before the area's name
    QString wordFrench;
};

struct CallArea {
    int country = -1; // index into CallAreaTable::countries()
    QString name;     // "4", "British Columbia", "Krasnodar Krai"
    double latitude = 0;
    double longitude = 0;
};

// One step of a compiled area pattern: a letter or digit, a set of letters ("[A-L]"), any digit
// ("#") or any number of letters ("*").
struct CallAreaToken {
    enum class Kind { Literal, Set, Digit, Letters };
    Kind kind = Kind::Literal;
    QChar literal;
    std::vector<std::pair<QChar, QChar>> ranges; // Kind::Set: inclusive ranges
    bool accepts(QChar c) const;
};

// A pattern read once into its steps; matched in time proportional to the call's length times
// the pattern's, whatever the pattern (no backtracking).
class CallAreaPattern
{
  public:
    // Nothing when the text has an unclosed set.
    static std::optional<CallAreaPattern> compile(const QString &text);
    // The number of characters of the call's beginning that the pattern covers, the longest
    // of its ways to fit; 0 when it does not fit.
    int matchLength(const QString &call) const;
    const std::vector<CallAreaToken> &tokens() const { return m_tokens; }

  private:
    std::vector<CallAreaToken> m_tokens;
};

struct CallAreaMatch {
    const CallArea *area = nullptr;
    int length = 0;     // characters of the call the pattern covered
    bool whole = false; // matched as a whole call ("=8J1RL")
    bool found() const { return area != nullptr; }
};

class CallAreaTable
{
  public:
    // Parses the table's text (UTF-8). A faulty line gives nothing and *error says which.
    static std::optional<CallAreaTable> parse(const QByteArray &text, QString *error = nullptr);

    const std::vector<CallAreaCountry> &countries() const { return m_countries; }
    const std::vector<CallArea> &areas() const { return m_areas; }

    // The country that covers the cty.dat entity of this primary prefix; -1 when none.
    int countryOfEntity(const QString &primaryPrefix) const;
    // The area of `country` whose pattern covers most of the (upper-case) call; the first of
    // equal ones. Nothing found when no pattern fits.
    CallAreaMatch match(int country, const QString &call) const;

    // "USA · district 4", "Canada · British Columbia", in the language in force
    // (kv::ProgramTranslator): the table's French names and words while French is in force.
    QString describe(const CallArea &area) const;
    QString countryName(int country) const;
    // The name in the table's English column, whatever the language in force.
    QString englishCountryName(int country) const;

  private:
    struct Pattern {
        QString text;
        bool whole = false;
        int area = -1;
        CallAreaPattern compiled;
    };
    std::vector<CallAreaCountry> m_countries;
    std::vector<CallArea> m_areas;
    std::vector<std::vector<Pattern>> m_patterns; // per country, in the file's order
    // Per country and first character of the call: the indexes into m_patterns that may match
    // (those beginning with that character or with a set), in the file's order.
    std::vector<QHash<QChar, std::vector<int>>> m_byFirst;
    void index();
};

// Resource path of the built-in table.
inline constexpr const char *kCallAreasResource = ":/kartovia/call_areas.txt";

// The built-in table, read once; an empty table when the resource is missing or faulty (the
// fault goes to the program's log).
const CallAreaTable &builtInCallAreas();

// The call's prefix part length matched by a table pattern; 0 when it does not fit. Exposed for
// the tests.
int callAreaPatternLength(const QString &pattern, const QString &call);

} // namespace kartovia
