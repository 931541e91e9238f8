// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotovia's persisted settings: the record, the baud table, and the "Rotovia.ini" format with its
// reader and writer. Numbers cross locales: the decimal separator is always a parameter.

#include "common/language.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace rotovia
{

// The order of the setup window's radio items; parking numbers them 1..6 (0 = off).
enum class InterfaceKind : int {
    None = -1,
    PourSat = 0,
    FODTrack = 1,
    ARSLINK = 2,
    GS232 = 3,
    EasyComm = 4,
    Hamlib = 5
};

using Language = kv::Language;

inline constexpr int StopNorth = 0;
inline constexpr int StopSouth = 1;

// Position = serial speed code of a port.
inline constexpr std::array<const char *, 13> BaudTable = {
    "110",   "300",   "600",   "1200",  "2400",  "4800",  "9600",
    "14400", "19200", "38400", "56000", "57600", "115200"};

// Position of text in BaudTable, -1 when absent.
int BaudIndexOf(const QString &text);

// Names of the interfaces in the file (ANT and PARKING), by InterfaceKind 0..5.
inline constexpr std::array<const char *, 6> InterfaceFileNames = {"POURSAT", "FODTRACK", "ARSLINK",
                                                                   "GS232",   "EASYCOMM", "HAMLIB"};

// Parking's numbers of the interfaces in ParkingInterface: off, or the interface's InterfaceKind +
// 1 (1 PourSat .. 6 Hamlib); the file names the interface (PARKING=).
inline constexpr int ParkingOff = 0;
constexpr int ParkingNumber(InterfaceKind kind)
{
    return kind == InterfaceKind::None ? ParkingOff : int(kind) + 1;
}
constexpr InterfaceKind ParkingKind(int parkingNumber)
{
    return parkingNumber >= 1 && parkingNumber <= int(InterfaceFileNames.size())
               ? InterfaceKind(parkingNumber - 1)
               : InterfaceKind::None;
}

struct WindowPlace {
    int Left = 288;
    int Top = 102;
    int Width = 400;
    int Height = 127;
    friend bool operator==(const WindowPlace &, const WindowPlace &) = default;
};

inline constexpr int ComPortCount = 4;
inline constexpr int DefaultServerPort = 4535;

// The protocol a serial controller speaks, named after Hamlib's backend that writes the same
// bytes (its model number). Classic: Rotovia's first form (GS-232 "W047", EasyComm "AZ047.0"),
// kept for settings files that name no variant.
enum class SerialVariant {
    Classic,
    Gs232,        // Hamlib 606: "W047 000" CR
    Gs232Generic, // Hamlib 602: the same bytes
    Gs232A,       // Hamlib 601: the same bytes
    Gs232B,       // Hamlib 603: "W047 000" CR CR
    EasyCommI,    // Hamlib 201: "AZ47.0 EL0.0 UP000 XXX DN000 XXX" LF, no position query
    EasyCommII,   // Hamlib 202: "AZ47.0 EL0.0" LF, "AZ EL " LF asks the position
};
// As Rotovia.ini and the setup window name it ("GS-232B"); Classic: "".
const char *SerialVariantName(SerialVariant v);
std::optional<SerialVariant> SerialVariantFromName(const QString &name);

inline constexpr int DefaultUdpReportPort = 13010;

struct ControllerSettings {
    Language language = Language::English;
    InterfaceKind CurrentInterface = InterfaceKind::None;
    int LptPourSat = -1; // 0..2 = LPT1..LPT3, -1 none
    int LptFodTrack = -1;
    int ComGs232 = -1; // 0..3 = COM1..COM4, -1 none
    int ComEasyComm = -1;
    QString BaudGs232 = QStringLiteral("4800");
    QString BaudEasyComm = QStringLiteral("4800");
    // Index into BaudTable = the port's speed code; -1: no speed is applied at activation.
    int BaudIndexGs232 = 5; // "4800", the rate the texts show until a BAUD_ line says otherwise
    int BaudIndexEasyComm = 5;
    int StopPourSat = StopNorth;
    int StopFodTrack = StopNorth;
    int StopArslink = StopNorth;
    int StopGs232 = StopNorth;
    int StopEasyComm = StopNorth;
    int MinDeltaPourSat = 1;
    int MinDeltaFodTrack = 1;
    int MinDeltaArslink = 1;
    int MinDeltaGs232 = 1;
    int MinDeltaEasyComm = 1;
    long double CalAzPourSat = 0.5138901L;
    long double ZeroPourSat = 0;
    long double CalAzFodTrack = 0.711L;
    long double ZeroFodTrack = 0;
    long double ParkingAzimuth = 0;
    int ParkingInterface = ParkingOff; // ParkingNumber() of the interface that parks
    WindowPlace Place;
    // The device behind COM1..COM4 (Linux has no COM names; USB adapters need other paths).
    std::array<QString, ComPortCount> ComDevice = {
        QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyS1"), QStringLiteral("/dev/ttyS2"),
        QStringLiteral("/dev/ttyS3")};

    // A rotator served by Hamlib's rotctld.
    QString HamlibHost = QStringLiteral("127.0.0.1");
    int HamlibPort = 4533;
    int StopHamlib = StopNorth;
    int MinDeltaHamlib = 1;
    // Ask the serial controllers for their heading once a second (off: the wire carries only
    // the point and stop commands).
    bool PollGs232 = false;
    bool PollEasyComm = false;
    // Rotovia's own rotator server (0 = off) and the address it listens on: on by default for
    // the programs of this machine, beside Hamlib's rotctld (4533).
    int ServerPort = DefaultServerPort;
    QString ServerBind = QStringLiteral("127.0.0.1");
    // Contest loggers' UDP rotor commands (0 = off), and the rotor name they are for (empty:
    // every name).
    int UdpPort = 0;
    QString RotorName;
    // The port the heading reports go to, on the machine of the last command (N1MM Logger+
    // listens on 13010). Written (UDP_REPORT_PORT=) only when it is another.
    int UdpReportPort = DefaultUdpReportPort;
    // The serial controllers' protocols (VARIANT_GS232=, VARIANT_EASYCOMM=; absent: Classic). A
    // first start offers GS-232B and EasyComm II.
    SerialVariant Gs232Variant = SerialVariant::Classic;
    // A serial controller with overlap turns 0..450 (RANGE_GS232=0-450, RANGE_EASYCOMM=0-450;
    // written only then); else 0..360.
    int Gs232RangeMax = 360;
    int EasyCommRangeMax = 360;
    // A serial controller with an elevation rotator (ELEVATION_GS232=0-90 or 0-180, likewise
    // ELEVATION_EASYCOMM=; written only then, and used by the variants that carry an elevation);
    // 0: azimuth only.
    int Gs232ElevationMax = 0;
    int EasyCommElevationMax = 0;
    SerialVariant EasyCommVariant = SerialVariant::Classic;
    // AUTO down: Kartovia's azimuth goes out as it comes. Written (AUTO=1) only when down.
    bool AutoDown = false;

    // What this version does not know, written back as it came, in its order: the lines of its
    // own sections with an unknown key or no key (after everything else), then every other
    // section with its header line and such lines (a known key is read wherever it stands and
    // written in its own section).
    QStringList KeptLines;
    QStringList KeptSections;
};

inline const QString SettingsFileName = QStringLiteral("Rotovia.ini");
inline const QString SettingsTempFileName = QStringLiteral("Rotovia.~in");

// ---- number texts ----------------------------------------------------------------------------

// Makes a number written under one locale readable under another: a lone comma or a lone dot
// becomes `systemSeparator`; a text holding both becomes a text that does not convert.
QString NormalizeDecimalSeparator(const QString &text, QChar systemSeparator);

// General format, at most `significantDigits` digits in shortest form, scientific ("1.5E-006",
// at least three exponent digits) below 0.00001 or beyond `significantDigits` integer digits.
QString FormatGeneral(long double value, int significantDigits, QChar separator);

// Decimal number with `separator`, optional sign and exponent, blanks around allowed.
std::optional<long double> ParseFloat(const QString &text, QChar separator);
// 32-bit decimal integer with an optional sign, nothing else.
std::optional<int> ParseInt(const QString &text);

// The integer nearest to value (ties to even) as text, whatever its magnitude.
QString RoundedText(long double value);

// ---- the file --------------------------------------------------------------------------------

struct SettingsReadResult {
    // Empty when every line was read; otherwise the first conversion error, worded as the
    // framework's standard error box words it (or why the file could not be loaded).
    QString error;
    int faultyLine = 0;  // 1-based line of that error, 0 when none
    int faultyLines = 0; // how many lines were skipped as faulty
    // A LANGUAGE line named a language: the window applies it as a click on its menu item.
    bool languageRead = false;
    // The file exists but was not read (not a regular file, too large, unreadable): nothing was
    // read, and the program must not write over it at its end.
    bool refused = false;
    int fileError = 0; // why, for kv::fileErrorText(), when refused
};

// Applies the settings lines of `fileBytes` (Windows-1252, any line ends) to `settings`, first
// line to last. A value that does not convert is skipped: its key keeps its value, the error is
// recorded, and the lines after it are still read.
SettingsReadResult ReadSettings(const QByteArray &fileBytes, ControllerSettings &settings,
                                QChar systemSeparator);

// The file's bytes, lines in their fixed order, each ending with CR LF.
QByteArray WriteSettings(const ControllerSettings &settings, QChar systemSeparator);

// Loads `dir`/Rotovia.ini and reads it; a file that cannot be loaded (kv::readRegularFile() with
// kv::kSettingsFileMaxBytes: a FIFO, a device, a folder, too large) reads nothing and says why.
SettingsReadResult LoadSettingsFile(const QString &dir, ControllerSettings &settings,
                                    QChar systemSeparator);

// Writes through Rotovia.~in and renames over Rotovia.ini; false when the file could not be made.
bool SaveSettingsFile(const QString &dir, const ControllerSettings &settings,
                      QChar systemSeparator);

bool SettingsFileExists(const QString &dir);

// What goes to the file at the end when it may have been edited while the program ran.
struct SettingsMerge {
    QByteArray bytes;     // the file to write
    QStringList keptKeys; // keys whose value on disk was kept, e.g. "SERVER_PORT"
};
// `atStart`: the settings as the program read them; `current`: as they are now; `onDisk`: the
// file as it is now (nullopt: none or unreadable). A key the program did not change since the
// start keeps the value it has on disk when that differs; every other key takes its current
// value.
SettingsMerge MergeSettingsForSave(const ControllerSettings &atStart,
                                   const ControllerSettings &current,
                                   const std::optional<QByteArray> &onDisk, QChar systemSeparator);

// The bytes of `dir`/Rotovia.ini now; nullopt when there is none or it cannot be read.
std::optional<QByteArray> SettingsFileBytes(const QString &dir);

} // namespace rotovia
