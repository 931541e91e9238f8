// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/call_areas.h"

#include "common/program_translator.h"

#include <QFile>
#include <QVarLengthArray>
#include <QtDebug>

#include <algorithm>

namespace kartovia
{

namespace
{

bool isUpperLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool validPattern(const QString &pattern)
{
    if (pattern.isEmpty())
        return false;
    int open = 0;
    for (const QChar c : pattern) {
        if (c == u'[')
            ++open;
        else if (c == u']')
            --open;
        else if (!(c.isDigit() || isUpperLetter(c) || c == u'*' || c == u'#' || c == u'-'))
            return false;
        if (open < 0 || open > 1)
            return false;
    }
    return open == 0;
}

} // namespace

bool CallAreaToken::accepts(QChar c) const
{
    switch (kind) {
    case Kind::Literal:
        return c == literal;
    case Kind::Digit:
        return c.isDigit();
    case Kind::Letters:
        return isUpperLetter(c);
    case Kind::Set:
        return std::any_of(ranges.cbegin(), ranges.cend(),
                           [c](const auto &r) { return c >= r.first && c <= r.second; });
    }
    return false;
}

std::optional<CallAreaPattern> CallAreaPattern::compile(const QString &text)
{
    CallAreaPattern pattern;
    for (qsizetype p = 0; p < text.size(); ++p) {
        CallAreaToken token;
        const QChar c = text[p];
        if (c == u'*') {
            token.kind = CallAreaToken::Kind::Letters;
        } else if (c == u'#') {
            token.kind = CallAreaToken::Kind::Digit;
        } else if (c == u'[') {
            const qsizetype close = text.indexOf(u']', p);
            if (close < 0)
                return std::nullopt;
            token.kind = CallAreaToken::Kind::Set;
            for (qsizetype i = p + 1; i < close; ++i) {
                if (i + 2 < close && text[i + 1] == u'-') {
                    token.ranges.emplace_back(text[i], text[i + 2]);
                    i += 2;
                } else {
                    token.ranges.emplace_back(text[i], text[i]);
                }
            }
            p = close;
        } else {
            token.literal = c;
        }
        pattern.m_tokens.push_back(std::move(token));
    }
    return pattern;
}

int CallAreaPattern::matchLength(const QString &call) const
{
    // The set of steps the call's beginning may have reached, advanced one character at a time
    // (a "*" step may also be passed over without a letter).
    const qsizetype n = qsizetype(m_tokens.size());
    QVarLengthArray<char, 32> live(n + 1, 0);
    QVarLengthArray<char, 32> next(n + 1, 0);
    const auto close = [this, n](QVarLengthArray<char, 32> &states) {
        for (qsizetype i = 0; i < n; ++i)
            if (states[i] && m_tokens[std::size_t(i)].kind == CallAreaToken::Kind::Letters)
                states[i + 1] = 1;
    };
    live[0] = 1;
    close(live);
    qsizetype longest = live[n] ? 0 : -1;
    for (qsizetype c = 0; c < call.size(); ++c) {
        std::fill(next.begin(), next.end(), char(0));
        bool any = false;
        for (qsizetype i = 0; i < n; ++i) {
            if (!live[i])
                continue;
            const CallAreaToken &token = m_tokens[std::size_t(i)];
            if (!token.accepts(call[c]))
                continue;
            next[token.kind == CallAreaToken::Kind::Letters ? i : i + 1] = 1;
            any = true;
        }
        if (!any)
            break;
        close(next);
        std::swap(live, next);
        if (live[n])
            longest = c + 1;
    }
    return longest > 0 ? int(longest) : 0;
}

int callAreaPatternLength(const QString &pattern, const QString &call)
{
    const std::optional<CallAreaPattern> compiled = CallAreaPattern::compile(pattern);
    return compiled ? compiled->matchLength(call) : 0;
}

std::optional<CallAreaTable> CallAreaTable::parse(const QByteArray &text, QString *error)
{
    CallAreaTable table;
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    auto fail = [&](qsizetype line, const QString &what) -> std::optional<CallAreaTable> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(line + 1).arg(what);
        return std::nullopt;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        if (line.startsWith(u'@')) {
            if (f.size() != 5 || f[0].size() < 2 || f[2].isEmpty())
                return fail(i, QStringLiteral("a country line has five fields"));
            CallAreaCountry c{f[0].mid(1), f[1], f[2].split(u','), f[3], f[4]};
            table.m_countries.push_back(c);
            table.m_patterns.emplace_back();
            continue;
        }
        if (f.size() != 5)
            return fail(i, QStringLiteral("an area line has five fields"));
        int country = -1;
        for (std::size_t k = 0; k < table.m_countries.size(); ++k)
            if (table.m_countries[k].name == f[0])
                country = int(k);
        if (country < 0)
            return fail(i, QStringLiteral("unknown country \"%1\"").arg(f[0]));
        bool okLat = false;
        bool okLon = false;
        const double lat = f[3].toDouble(&okLat);
        const double lon = f[4].toDouble(&okLon);
        if (!okLat || !okLon || lat < -90 || lat > 90 || lon < -180 || lon > 180)
            return fail(i, QStringLiteral("unreadable position"));
        if (f[2].isEmpty())
            return fail(i, QStringLiteral("an area needs a name"));
        const int area = int(table.m_areas.size());
        table.m_areas.push_back({country, f[2], lat, lon});
        for (const QString &text : f[1].split(u',')) {
            Pattern p;
            p.area = area;
            p.whole = text.startsWith(u'=');
            p.text = p.whole ? text.mid(1) : text;
            std::optional<CallAreaPattern> compiled = CallAreaPattern::compile(p.text);
            if (!validPattern(p.text) || !compiled)
                return fail(i, QStringLiteral("unreadable pattern \"%1\"").arg(text));
            p.compiled = std::move(*compiled);
            table.m_patterns[std::size_t(country)].push_back(p);
        }
    }
    if (table.m_areas.empty())
        return fail(lines.size() - 1, QStringLiteral("no area"));
    table.index();
    return table;
}

void CallAreaTable::index()
{
    m_byFirst.assign(m_patterns.size(), {});
    for (std::size_t k = 0; k < m_patterns.size(); ++k) {
        const std::vector<Pattern> &patterns = m_patterns[k];
        for (int i = 0; i < int(patterns.size()); ++i) {
            const QString &text = patterns[std::size_t(i)].text;
            if (text[0] != u'[' && text[0] != u'*' && text[0] != u'#') {
                m_byFirst[k][text[0]].push_back(i);
                continue;
            }
            // A set or a wildcard first: under every character it may stand for.
            const QString head = text[0] == u'[' ? text.left(text.indexOf(u']') + 1) : QString();
            for (char16_t c = u'0'; c <= u'Z'; ++c)
                if ((c <= u'9' || c >= u'A') &&
                    (head.isEmpty() || callAreaPatternLength(head, QString(QChar(c))) > 0))
                    m_byFirst[k][QChar(c)].push_back(i);
        }
        for (auto it = m_byFirst[k].begin(); it != m_byFirst[k].end(); ++it)
            std::sort(it->begin(), it->end());
    }
}

int CallAreaTable::countryOfEntity(const QString &primaryPrefix) const
{
    for (std::size_t k = 0; k < m_countries.size(); ++k)
        if (m_countries[k].entities.contains(primaryPrefix))
            return int(k);
    return -1;
}

CallAreaMatch CallAreaTable::match(int country, const QString &call) const
{
    CallAreaMatch best;
    if (country < 0 || std::size_t(country) >= m_patterns.size() || call.isEmpty())
        return best;
    const auto candidates = m_byFirst[std::size_t(country)].constFind(call[0]);
    if (candidates == m_byFirst[std::size_t(country)].cend())
        return best;
    for (const int i : *candidates) {
        const Pattern &p = m_patterns[std::size_t(country)][std::size_t(i)];
        const int length =
            p.whole ? (p.text == call ? int(call.size()) : 0) : p.compiled.matchLength(call);
        if (length > best.length) {
            best.length = length;
            best.whole = p.whole;
            best.area = &m_areas[std::size_t(p.area)];
        }
    }
    return best;
}

namespace
{

// The table is its own catalogue: its French column answers while French is in force.
const QString &inForce(const QString &english, const QString &frenchColumn)
{
    if (kv::ProgramTranslator::currentCatalogue() == kv::languageCode(kv::Language::French))
        return frenchColumn;
    return english;
}

} // namespace

QString CallAreaTable::countryName(int country) const
{
    const CallAreaCountry &c = m_countries.at(std::size_t(country));
    return inForce(c.name, c.nameFrench);
}

QString CallAreaTable::englishCountryName(int country) const
{
    return m_countries.at(std::size_t(country)).name;
}

QString CallAreaTable::describe(const CallArea &area) const
{
    const CallAreaCountry &c = m_countries.at(std::size_t(area.country));
    const QString &word = inForce(c.word, c.wordFrench);
    return countryName(area.country) + QStringLiteral(" \u00b7 ") +
           (word.isEmpty() ? area.name : word + u' ' + area.name);
}

const CallAreaTable &builtInCallAreas()
{
    static const CallAreaTable table = [] {
        QFile file(QString::fromLatin1(kCallAreasResource));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("Kartovia: the call area table %s is not built in", kCallAreasResource);
            return CallAreaTable();
        }
        QString error;
        std::optional<CallAreaTable> parsed = CallAreaTable::parse(file.readAll(), &error);
        if (!parsed) {
            qWarning("Kartovia: call area table: %s", qPrintable(error));
            return CallAreaTable();
        }
        return *parsed;
    }();
    return table;
}

} // namespace kartovia
