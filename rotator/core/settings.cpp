// SPDX-License-Identifier: GPL-3.0-or-later
#include "rotator/core/settings.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/rounding.h"
#include "common/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace rotovia
{

int BaudIndexOf(const QString &text)
{
    for (std::size_t i = 0; i < BaudTable.size(); ++i)
        if (text == QLatin1String(BaudTable[i]))
            return int(i);
    return -1;
}

// ---- number texts ----------------------------------------------------------------------------

QString NormalizeDecimalSeparator(const QString &text, QChar systemSeparator)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    QString out = text;
    if (comma >= 0 && dot < 0)
        out[comma] = systemSeparator;
    else if (dot >= 0 && comma < 0)
        out[dot] = systemSeparator;
    else if (comma >= 0 && dot >= 0)
        return QString(); // an empty text never converts
    return out;
}

std::optional<long double> ParseFloat(const QString &text, QChar separator)
{
    // Validate by hand (the C library's parsers follow the process locale), then hand an ASCII
    // form with a dot to from_chars.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    qsizetype end = n;
    while (end > i && text[end - 1] == QLatin1Char(' '))
        --end;
    std::string ascii;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < end && text[i].isDigit() && text[i].unicode() < 128) {
        ascii += char(text[i].unicode());
        ++i;
        ++mantissaDigits;
    }
    if (i < end && text[i] == separator) {
        ascii += '.';
        ++i;
        while (i < end && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ascii += char(text[i].unicode());
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
            ascii += char(text[i].unicode());
            ++i;
        }
        int expDigits = 0;
        while (i < end && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            ascii += char(text[i].unicode());
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    long double value = 0;
    const char *first = ascii.data();
    if (*first == '-')
        ++first; // from_chars takes no sign of its own besides '-', which we re-apply below
    auto [ptr, ec] = std::from_chars(first, ascii.data() + ascii.size(), value);
    if (ec != std::errc() || ptr != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return ascii[0] == '-' ? -value : value;
}

std::optional<int> ParseInt(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(v);
}

QString FormatGeneral(long double value, int significantDigits, QChar separator)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Scientific form with exactly `significantDigits` digits gives the correctly rounded digits
    // and the decimal exponent after rounding.
    char buf[128];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                             significantDigits - 1);
    const std::string s(buf, res.ptr);
    const bool negative = s[0] == '-';
    const std::size_t ePos = s.find('e');
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k)
        if (s[k] != '.')
            digits += s[k];
    const int exponent = std::stoi(s.substr(ePos + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (negative)
        out += QLatin1Char('-');
    if (exponent < -5 || exponent >= significantDigits) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) {
            out += separator;
            out += QString::fromLatin1(digits.substr(1));
        }
        out += QLatin1Char('E');
        if (exponent < 0)
            out += QLatin1Char('-');
        out += QStringLiteral("%1").arg(std::abs(exponent), 3, 10, QLatin1Char('0'));
    } else if (exponent >= 0) {
        const std::size_t intDigits = std::size_t(exponent) + 1;
        std::string intPart = digits.substr(0, std::min(intDigits, digits.size()));
        while (intPart.size() < intDigits)
            intPart += '0';
        out += QString::fromLatin1(intPart);
        if (digits.size() > intDigits) {
            out += separator;
            out += QString::fromLatin1(digits.substr(intDigits));
        }
    } else {
        out += QLatin1Char('0');
        out += separator;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += QString::fromLatin1(digits);
    }
    return out;
}

QString RoundedText(long double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const long double r = kv::roundHalfEven(value);
    char buf[5000];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 0);
    QString out = QString::fromLatin1(buf, res.ptr - buf);
    return out == QLatin1String("-0") ? QStringLiteral("0") : out;
}

// ---- reading ---------------------------------------------------------------------------------

namespace
{

// The LANGUAGE line's value.
QString LanguageKeyword(Language language)
{
    switch (language) {
    case Language::French:
        return QStringLiteral("FRENCH");
    case Language::English:
        break;
    }
    return QStringLiteral("ENGLISH");
}

QString invalidFloat(const QString &value)
{
    return QStringLiteral("'%1' is not a valid floating point value")
        .arg(kv::clippedForMessage(value));
}

QString invalidInteger(const QString &value)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(kv::clippedForMessage(value));
}

// Line breaks as the line buffer takes them: CR LF, CR or LF.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

int interfaceFromName(const QString &value)
{
    for (std::size_t i = 0; i < InterfaceFileNames.size(); ++i)
        if (value == QLatin1String(InterfaceFileNames[i]))
            return int(i);
    return -1;
}

// An index written as a 1-based number: "0", or anything that is not an integer, is none.
int indexFromFile(const QString &value)
{
    const auto v = ParseInt(value);
    if (!v)
        return -1;
    const long long index = (long long)*v - 1;
    return index < std::numeric_limits<int>::min() ? -1 : int(index);
}

// A TCP or UDP port number, 0 included; anything else leaves the setting as it was.
void readPort(const QString &value, int &port)
{
    const auto v = ParseInt(value);
    if (v && *v >= 0 && *v <= 65535)
        port = *v;
}

// The keys of the [HAMLIB] and [SERVER] sections. Their values never stop the reading: a file
// of an older version lacks them, and a bad value keeps the default.
// True when the key is one of them, whatever its value.
bool readNetworkSetting(const QString &key, const QString &value, ControllerSettings &s)
{
    auto is = [&key](const char *k) { return key == QLatin1String(k); };
    auto flag = [&value](bool &field) {
        if (value == QLatin1String("0") || value == QLatin1String("1"))
            field = value == QLatin1String("1");
    };
    if (is("HAMLIB_HOST=") && !value.trimmed().isEmpty())
        s.HamlibHost = value.trimmed();
    else if (is("HAMLIB_PORT=")) {
        int port = s.HamlibPort;
        readPort(value, port);
        if (port != 0)
            s.HamlibPort = port;
    } else if (is("POLL_GS232="))
        flag(s.PollGs232);
    else if (is("POLL_EASYCOMM="))
        flag(s.PollEasyComm);
    else if (is("SERVER_PORT="))
        readPort(value, s.ServerPort);
    else if (is("SERVER_BIND=") && !value.trimmed().isEmpty())
        s.ServerBind = value.trimmed();
    else if (is("UDP_PORT="))
        readPort(value, s.UdpPort);
    else if (is("ROTOR_NAME="))
        s.RotorName = value.trimmed().left(64);
    else if (is("UDP_REPORT_PORT=")) {
        int port = s.UdpReportPort;
        readPort(value, port);
        if (port != 0)
            s.UdpReportPort = port;
    } else if (is("VARIANT_GS232=") || is("VARIANT_EASYCOMM=")) {
        const bool gs = is("VARIANT_GS232=");
        const auto v = SerialVariantFromName(value.trimmed());
        const bool fits =
            v && (gs ? *v <= SerialVariant::Gs232B
                     : *v == SerialVariant::Classic || *v >= SerialVariant::EasyCommI);
        if (fits)
            (gs ? s.Gs232Variant : s.EasyCommVariant) = *v;
    } else if (is("RANGE_GS232=") || is("RANGE_EASYCOMM=")) {
        const QString v = value.trimmed();
        if (v == QLatin1String("0-360") || v == QLatin1String("0-450"))
            (is("RANGE_GS232=") ? s.Gs232RangeMax : s.EasyCommRangeMax) =
                v == QLatin1String("0-450") ? 450 : 360;
    } else if (is("ELEVATION_GS232=") || is("ELEVATION_EASYCOMM=")) {
        const QString v = value.trimmed();
        if (v == QLatin1String("0-90") || v == QLatin1String("0-180"))
            (is("ELEVATION_GS232=") ? s.Gs232ElevationMax : s.EasyCommElevationMax) =
                v == QLatin1String("0-180") ? 180 : 90;
    } else if (is("AUTO="))
        flag(s.AutoDown);
    return is("HAMLIB_HOST=") || is("HAMLIB_PORT=") || is("POLL_GS232=") || is("POLL_EASYCOMM=") ||
           is("SERVER_PORT=") || is("SERVER_BIND=") || is("UDP_PORT=") || is("ROTOR_NAME=") ||
           is("UDP_REPORT_PORT=") || is("VARIANT_GS232=") || is("VARIANT_EASYCOMM=") ||
           is("RANGE_GS232=") || is("RANGE_EASYCOMM=") || is("ELEVATION_GS232=") ||
           is("ELEVATION_EASYCOMM=") || is("AUTO=");
}

// The sections WriteSettings() writes.
bool ownSection(const QString &header)
{
    for (const char *name : {"[ROTOVIA]", "[POURSAT]", "[FODTRACK]", "[ARSLINK]", "[GS-232]",
                             "[EASYCOMM]", "[HAMLIB]", "[SERVER]"})
        if (header == QLatin1String(name))
            return true;
    return false;
}

} // namespace

namespace
{
constexpr std::pair<SerialVariant, const char *> VariantNames[] = {
    {SerialVariant::Classic, ""},
    {SerialVariant::Gs232, "GS-232"},
    {SerialVariant::Gs232Generic, "GS-232 Generic"},
    {SerialVariant::Gs232A, "GS-232A"},
    {SerialVariant::Gs232B, "GS-232B"},
    {SerialVariant::EasyCommI, "EasyComm I"},
    {SerialVariant::EasyCommII, "EasyComm II"},
};
} // namespace

const char *SerialVariantName(SerialVariant v)
{
    for (const auto &[variant, name] : VariantNames)
        if (variant == v)
            return name;
    return "";
}

std::optional<SerialVariant> SerialVariantFromName(const QString &name)
{
    for (const auto &[variant, text] : VariantNames)
        if (name == QLatin1String(text))
            return variant;
    return std::nullopt;
}

SettingsReadResult ReadSettings(const QByteArray &fileBytes, ControllerSettings &s, QChar sep)
{
    SettingsReadResult result;
    const QStringList lines = splitLines(kv::fromCp1252(fileBytes));
    int lineNo = 0;

    struct Stop {
        const char *key;
        int ControllerSettings::*field;
    };
    static constexpr Stop stops[] = {{"STOP_POURSAT=", &ControllerSettings::StopPourSat},
                                     {"STOP_FODTRACK=", &ControllerSettings::StopFodTrack},
                                     {"STOP_ARSLINK=", &ControllerSettings::StopArslink},
                                     {"STOP_GS232=", &ControllerSettings::StopGs232},
                                     {"STOP_EASYCOMM=", &ControllerSettings::StopEasyComm},
                                     {"STOP_HAMLIB=", &ControllerSettings::StopHamlib}};
    static constexpr Stop steps[] = {{"STEP_POURSAT=", &ControllerSettings::MinDeltaPourSat},
                                     {"STEP_FODTRACK=", &ControllerSettings::MinDeltaFodTrack},
                                     {"STEP_ARSLINK=", &ControllerSettings::MinDeltaArslink},
                                     {"STEP_GS232=", &ControllerSettings::MinDeltaGs232},
                                     {"STEP_EASYCOMM=", &ControllerSettings::MinDeltaEasyComm},
                                     {"STEP_HAMLIB=", &ControllerSettings::MinDeltaHamlib}};
    struct Cal {
        const char *key;
        long double ControllerSettings::*field;
    };
    static constexpr Cal cals[] = {{"CALAZ_POURSAT=", &ControllerSettings::CalAzPourSat},
                                   {"ZERO_POURSAT=", &ControllerSettings::ZeroPourSat},
                                   {"CALAZ_FODTRACK=", &ControllerSettings::CalAzFodTrack},
                                   {"ZERO_FODTRACK=", &ControllerSettings::ZeroFodTrack}};
    static constexpr Stop place[] = {
        {"WLEFT=", nullptr}, {"WTOP=", nullptr}, {"WWIDTH=", nullptr}, {"WHEIGHT=", nullptr}};
    int WindowPlace::*placeFields[] = {&WindowPlace::Left, &WindowPlace::Top, &WindowPlace::Width,
                                       &WindowPlace::Height};

    bool inOtherSection = false;
    for (const QString &line : lines) {
        ++lineNo;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inOtherSection = !ownSection(line);
            if (inOtherSection)
                s.KeptSections << line;
            continue;
        }
        // Keys are read wherever they stand; what is not known stays with its section.
        QStringList &kept = inOtherSection ? s.KeptSections : s.KeptLines;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 1) {
            if (!line.trimmed().isEmpty())
                kept << line; // stray text: kept as it came
            continue;
        }
        const QString key = line.left(eq + 1);
        const QString value = line.mid(eq + 1);
        auto is = [&key](const char *k) { return key == QLatin1String(k); };
        // A faulty value is reported and skipped: the key keeps its value and the reading goes on.
        auto fault = [&](const QString &error) {
            if (result.error.isEmpty()) {
                result.error = error;
                result.faultyLine = lineNo;
            }
            ++result.faultyLines;
        };

        if (is("LANGUAGE=")) {
            if (value == QLatin1String("ENGLISH")) {
                s.language = Language::English;
                result.languageRead = true;
            } else if (value == QLatin1String("FRENCH")) {
                s.language = Language::French;
                result.languageRead = true;
            }
            continue;
        }
        if (is("ANT=")) {
            s.CurrentInterface = InterfaceKind(interfaceFromName(value));
            continue;
        }
        if (is("LPT_POURSAT=")) {
            s.LptPourSat = indexFromFile(value);
            continue;
        }
        if (is("LPT_FODTRACK=")) {
            s.LptFodTrack = indexFromFile(value);
            continue;
        }
        if (is("PORT_GS232=")) {
            s.ComGs232 = indexFromFile(value);
            continue;
        }
        if (is("PORT_EASYCOMM=")) {
            s.ComEasyComm = indexFromFile(value);
            continue;
        }
        if (is("BAUD_GS232=") || is("BAUD_EASYCOMM=")) {
            if (value.isEmpty())
                continue;
            const bool gs = is("BAUD_GS232=");
            (gs ? s.BaudGs232 : s.BaudEasyComm) = value;
            const int index = BaudIndexOf(value);
            if (index >= 0)
                (gs ? s.BaudIndexGs232 : s.BaudIndexEasyComm) = index;
            continue;
        }
        bool handled = false;
        for (const Stop &st : stops)
            if (is(st.key)) {
                s.*st.field = value == QLatin1String("N") ? StopNorth : StopSouth;
                handled = true;
            }
        for (const Stop &st : steps)
            if (is(st.key)) {
                s.*st.field = ParseInt(value).value_or(1);
                handled = true;
            }
        if (handled)
            continue;
        for (const Cal &c : cals)
            if (is(c.key)) {
                handled = true;
                if (value.isEmpty())
                    break;
                if (const auto v = ParseFloat(NormalizeDecimalSeparator(value, sep), sep))
                    s.*c.field = *v;
                else
                    fault(invalidFloat(value));
            }
        if (handled)
            continue;
        if (is("AZIMUT_PARKING=")) {
            if (const auto v = ParseFloat(value, sep))
                s.ParkingAzimuth = *v;
            else
                fault(invalidFloat(value));
            continue;
        }
        if (is("PARKING=")) {
            const int kind = interfaceFromName(value);
            if (kind >= 0)
                s.ParkingInterface = ParkingNumber(InterfaceKind(kind));
            continue;
        }
        for (std::size_t k = 0; k < std::size(place); ++k)
            if (is(place[k].key)) {
                handled = true;
                if (const auto v = ParseInt(value))
                    s.Place.*placeFields[k] = *v;
                else
                    fault(invalidInteger(value));
            }
        if (handled)
            continue;
        for (int k = 0; k < ComPortCount; ++k)
            if (key == QStringLiteral("COM%1=").arg(k + 1)) {
                handled = true;
                if (!value.isEmpty())
                    s.ComDevice[std::size_t(k)] = value;
            }
        if (!readNetworkSetting(key, value, s) && !handled)
            kept << line; // a key of a newer version or of another program
    }
    return result;
}

// ---- writing ---------------------------------------------------------------------------------

QByteArray WriteSettings(const ControllerSettings &s, QChar sep)
{
    QString out;
    auto line = [&out](const QString &text) {
        out += text;
        out += QLatin1String("\r\n");
    };
    auto kv = [&line](const char *key, const QString &value) { line(QLatin1String(key) + value); };
    auto num = [](long long v) { return QString::number(v); };
    auto stop = [](int side) {
        return side == StopNorth ? QStringLiteral("N") : QStringLiteral("S");
    };
    auto dec = [sep](long double v) { return FormatGeneral(v, 7, sep); };
    auto name = [](int kind) {
        return kind >= 0 && kind < int(InterfaceFileNames.size())
                   ? QString::fromLatin1(InterfaceFileNames[std::size_t(kind)])
                   : QString();
    };

    line(QStringLiteral("[ROTOVIA]"));
    kv("LANGUAGE=", LanguageKeyword(s.language));
    kv("ANT=", name(int(s.CurrentInterface)));
    line(QStringLiteral("[POURSAT]"));
    kv("LPT_POURSAT=", num((long long)s.LptPourSat + 1));
    kv("STOP_POURSAT=", stop(s.StopPourSat));
    kv("STEP_POURSAT=", num(s.MinDeltaPourSat));
    kv("CALAZ_POURSAT=", dec(s.CalAzPourSat));
    kv("ZERO_POURSAT=", dec(s.ZeroPourSat));
    line(QStringLiteral("[FODTRACK]"));
    kv("LPT_FODTRACK=", num((long long)s.LptFodTrack + 1));
    kv("STOP_FODTRACK=", stop(s.StopFodTrack));
    kv("STEP_FODTRACK=", num(s.MinDeltaFodTrack));
    kv("CALAZ_FODTRACK=", dec(s.CalAzFodTrack));
    kv("ZERO_FODTRACK=", dec(s.ZeroFodTrack));
    line(QStringLiteral("[ARSLINK]"));
    kv("STOP_ARSLINK=", stop(s.StopArslink));
    kv("STEP_ARSLINK=", num(s.MinDeltaArslink));
    line(QStringLiteral("[GS-232]"));
    kv("PORT_GS232=", num((long long)s.ComGs232 + 1));
    kv("BAUD_GS232=", s.BaudGs232);
    kv("STOP_GS232=", stop(s.StopGs232));
    kv("STEP_GS232=", num(s.MinDeltaGs232));
    line(QStringLiteral("[EASYCOMM]"));
    kv("PORT_EASYCOMM=", num((long long)s.ComEasyComm + 1));
    kv("BAUD_EASYCOMM=", s.BaudEasyComm);
    kv("STOP_EASYCOMM=", stop(s.StopEasyComm));
    kv("STEP_EASYCOMM=", num(s.MinDeltaEasyComm));
    kv("AZIMUT_PARKING=", RoundedText(s.ParkingAzimuth));
    if (const InterfaceKind parking = ParkingKind(s.ParkingInterface);
        parking != InterfaceKind::None)
        kv("PARKING=", name(int(parking)));
    kv("WLEFT=", num(s.Place.Left));
    kv("WTOP=", num(s.Place.Top));
    kv("WWIDTH=", num(s.Place.Width));
    kv("WHEIGHT=", num(s.Place.Height));
    for (int k = 0; k < ComPortCount; ++k)
        line(QStringLiteral("COM%1=").arg(k + 1) + s.ComDevice[std::size_t(k)]);
    line(QStringLiteral("[HAMLIB]"));
    kv("HAMLIB_HOST=", s.HamlibHost);
    kv("HAMLIB_PORT=", num(s.HamlibPort));
    kv("STOP_HAMLIB=", stop(s.StopHamlib));
    kv("STEP_HAMLIB=", num(s.MinDeltaHamlib));
    kv("POLL_GS232=", num(s.PollGs232 ? 1 : 0));
    kv("POLL_EASYCOMM=", num(s.PollEasyComm ? 1 : 0));
    line(QStringLiteral("[SERVER]"));
    kv("SERVER_PORT=", num(s.ServerPort));
    kv("SERVER_BIND=", s.ServerBind);
    kv("UDP_PORT=", num(s.UdpPort));
    kv("ROTOR_NAME=", s.RotorName);
    if (s.Gs232Variant != SerialVariant::Classic)
        kv("VARIANT_GS232=", QString::fromLatin1(SerialVariantName(s.Gs232Variant)));
    if (s.EasyCommVariant != SerialVariant::Classic)
        kv("VARIANT_EASYCOMM=", QString::fromLatin1(SerialVariantName(s.EasyCommVariant)));
    if (s.Gs232RangeMax == 450)
        kv("RANGE_GS232=", QStringLiteral("0-450"));
    if (s.EasyCommRangeMax == 450)
        kv("RANGE_EASYCOMM=", QStringLiteral("0-450"));
    if (s.Gs232ElevationMax > 0)
        kv("ELEVATION_GS232=", QStringLiteral("0-%1").arg(s.Gs232ElevationMax));
    if (s.EasyCommElevationMax > 0)
        kv("ELEVATION_EASYCOMM=", QStringLiteral("0-%1").arg(s.EasyCommElevationMax));
    if (s.UdpReportPort != DefaultUdpReportPort)
        kv("UDP_REPORT_PORT=", num(s.UdpReportPort));
    if (s.AutoDown)
        kv("AUTO=", num(1));
    for (const QString &kept : s.KeptLines)
        line(kept);
    for (const QString &kept : s.KeptSections)
        line(kept);
    return kv::toCp1252(out);
}

// ---- the file --------------------------------------------------------------------------------

bool SettingsFileExists(const QString &dir)
{
    return QFileInfo::exists(QDir(dir).filePath(SettingsFileName));
}

SettingsReadResult LoadSettingsFile(const QString &dir, ControllerSettings &settings,
                                    QChar systemSeparator)
{
    const QString path = QDir(dir).filePath(SettingsFileName);
    const kv::FileReadResult file = kv::readRegularFile(path, kv::kSettingsFileMaxBytes);
    if (!file.ok) {
        SettingsReadResult r;
        r.refused = true;
        r.fileError = file.error;
        r.error = QStringLiteral("Cannot open file \"%1\". %2")
                      .arg(path, kv::fileErrorMessage(file.error));
        return r;
    }
    return ReadSettings(file.bytes, settings, systemSeparator);
}

bool SaveSettingsFile(const QString &dir, const ControllerSettings &settings, QChar systemSeparator)
{
    return kv::replaceFileAtomically(dir, SettingsTempFileName, SettingsFileName,
                                     WriteSettings(settings, systemSeparator))
        .ok;
}

namespace
{

// The KEY=value lines of a written file, by key, in their order; section lines keep their place
// under their own text.
std::vector<std::pair<QString, QString>> keyLines(const QByteArray &bytes)
{
    std::vector<std::pair<QString, QString>> out;
    for (const QString &line : splitLines(kv::fromCp1252(bytes))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 1)
            out.emplace_back(line, QString());
        else
            out.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    return out;
}

QString valueOf(const std::vector<std::pair<QString, QString>> &lines, const QString &key)
{
    for (const auto &[k, v] : lines)
        if (k == key)
            return v;
    return QString();
}

} // namespace

SettingsMerge MergeSettingsForSave(const ControllerSettings &atStart,
                                   const ControllerSettings &current,
                                   const std::optional<QByteArray> &onDisk, QChar sep)
{
    SettingsMerge merge;
    if (!onDisk) {
        merge.bytes = WriteSettings(current, sep);
        return merge;
    }
    // The file read as the program reads it (absent keys keep their start values), then
    // written in the same form, so that only real changes of a value differ.
    ControllerSettings disk = atStart;
    ReadSettings(*onDisk, disk, sep);
    const auto start = keyLines(WriteSettings(atStart, sep));
    const auto now = keyLines(WriteSettings(current, sep));
    const auto there = keyLines(WriteSettings(disk, sep));
    QString out;
    for (const auto &[key, value] : now) {
        const bool isKey = key.indexOf(QLatin1Char('[')) != 0 && !key.isEmpty();
        QString v = value;
        if (isKey && value == valueOf(start, key)) {
            const QString d = valueOf(there, key);
            if (d != value) {
                v = d;
                merge.keptKeys << key;
            }
        }
        out += isKey ? key + QLatin1Char('=') + v : key;
        out += QLatin1String("\r\n");
    }
    merge.bytes = kv::toCp1252(out);
    return merge;
}

std::optional<QByteArray> SettingsFileBytes(const QString &dir)
{
    QFile file(QDir(dir).filePath(SettingsFileName));
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(1 << 20);
}

} // namespace rotovia
