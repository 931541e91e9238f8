// SPDX-License-Identifier: GPL-3.0-or-later
// Rotovia.ini: number texts, the reading rules, conversion errors, bad files, the writer's exact
// output, round trips across decimal separators, and the file on disk.

#include "fakes.h"
#include "settings_view.h"

#include "rotator/core/settings.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace rotovia;

namespace
{

ControllerSettings readFrom(const QByteArray &bytes, QChar sep = '.',
                            SettingsReadResult *result = nullptr)
{
    ControllerSettings s;
    SettingsReadResult r = ReadSettings(bytes, s, sep);
    if (result)
        *result = r;
    return s;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void formatGeneral_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("PourSat calibration") << 0.5138901 << "."
                                             << "0.5138901";
        QTest::newRow("comma separator") << 0.5138901 << ","
                                         << "0,5138901";
        QTest::newRow("zero") << 0.0 << "."
                              << "0";
        QTest::newRow("negative zero") << -0.0 << "."
                                       << "0";
        QTest::newRow("integer") << 100.0 << "."
                                 << "100";
        QTest::newRow("negative") << -12.5 << "."
                                  << "-12.5";
        QTest::newRow("rounded to 7 digits") << 1.0 / 3.0 << "."
                                             << "0.3333333";
        QTest::newRow("7 integer digits") << 1234567.0 << "."
                                          << "1234567";
        QTest::newRow("8 integer digits") << 12345678.0 << "."
                                          << "1.234568E007";
        QTest::newRow("rounding carries into 8 digits") << 9999999.6 << "."
                                                        << "1E007";
        QTest::newRow("1e-5 stays fixed") << 0.00001 << "."
                                          << "0.00001";
        QTest::newRow("below 1e-5") << 0.000001234 << ","
                                    << "1,234E-006";
        QTest::newRow("large") << 1e20 << "."
                               << "1E020";
        QTest::newRow("huge exponent") << 1.5e300 << "."
                                       << "1.5E300";
    }
    void formatGeneral()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(FormatGeneral(value, 7, separator[0]), text);
        // What is written reads back to the same 7 digits.
        const auto back = ParseFloat(text, separator[0]);
        QVERIFY(back);
        QCOMPARE(FormatGeneral(*back, 7, separator[0]), text);
    }

    void parseNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("dot") << "0.711"
                             << "." << true << 0.711;
        QTest::newRow("comma system") << "0,711"
                                      << "," << true << 0.711;
        QTest::newRow("wrong separator") << "0,711"
                                         << "." << false << 0.0;
        QTest::newRow("exponent") << "1.5E-006"
                                  << "." << true << 1.5e-6;
        QTest::newRow("blanks around") << " 12 "
                                       << "." << true << 12.0;
        QTest::newRow("sign") << "-7"
                              << "." << true << -7.0;
        QTest::newRow("empty") << ""
                               << "." << false << 0.0;
        QTest::newRow("only sign") << "-"
                                   << "." << false << 0.0;
        QTest::newRow("only separator") << "."
                                        << "." << false << 0.0;
        QTest::newRow("exponent without digits") << "1E"
                                                 << "." << false << 0.0;
        QTest::newRow("overflow") << "1e99999"
                                  << "." << false << 0.0;
        QTest::newRow("inf") << "inf"
                             << "." << false << 0.0;
        QTest::newRow("nan") << "NaN"
                             << "." << false << 0.0;
        QTest::newRow("hex") << "0x10"
                             << "." << false << 0.0;
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0661") << "." << false << 0.0;
    }
    void parseNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto v = ParseFloat(text, separator[0]);
        QCOMPARE(bool(v), ok);
        if (ok)
            QCOMPARE(double(*v), value);
    }

    void parseInt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << true << 42;
        QTest::newRow("signs") << "-3" << true << -3;
        QTest::newRow("plus") << "+3" << true << 3;
        QTest::newRow("min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("above int32") << "2147483648" << false << 0;
        QTest::newRow("many digits") << "99999999999999999999999" << false << 0;
        QTest::newRow("blank") << " 3" << false << 0;
        QTest::newRow("decimal") << "3.0" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        const auto v = ParseInt(text);
        QCOMPARE(bool(v), ok);
        if (ok)
            QCOMPARE(*v, value);
    }

    void normalizeDecimalSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma to dot") << "0,711"
                                      << "."
                                      << "0.711";
        QTest::newRow("dot to comma") << "0.711"
                                      << ","
                                      << "0,711";
        QTest::newRow("only first comma") << "1,2,3"
                                          << "."
                                          << "1.2,3";
        QTest::newRow("neither") << "12"
                                 << ","
                                 << "12";
        QTest::newRow("already system") << "0.5"
                                        << "."
                                        << "0.5";
    }
    void normalizeDecimalSeparator()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(NormalizeDecimalSeparator(text, separator[0]), expected);
    }
    void normalizeBothSeparatorsNeverConverts()
    {
        for (QChar sep : {QChar('.'), QChar(',')})
            for (const char *t : {"1,234.5", "1.234,5"})
                QVERIFY(!ParseFloat(NormalizeDecimalSeparator(QString::fromLatin1(t), sep), sep));
    }

    // ---- reading ---------------------------------------------------------------------------

    void readRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ANT") << QByteArray("ANT=GS232\r\n") << "CurrentInterface"
                             << "3";
        QTest::newRow("ANT lower case") << QByteArray("ANT=gs232\r\n") << "CurrentInterface"
                                        << "-1";
        QTest::newRow("ANT blank before") << QByteArray("ANT= GS232\r\n") << "CurrentInterface"
                                          << "-1";
        QTest::newRow("ANT empty resets")
            << QByteArray("ANT=EASYCOMM\r\nANT=\r\n") << "CurrentInterface"
            << "-1";
        QTest::newRow("key under another section")
            << QByteArray("[EASYCOMM]\r\nLPT_POURSAT=2\r\n") << "LptPourSat"
            << "1";
        QTest::newRow("unknown header ignored")
            << QByteArray("[NOTHING]\r\nLPT_FODTRACK=3\r\n") << "LptFodTrack"
            << "2";
        QTest::newRow("LPT 0 is none")
            << QByteArray("LPT_POURSAT=2\r\nLPT_POURSAT=0\r\n") << "LptPourSat"
            << "-1";
        QTest::newRow("LPT not integer") << QByteArray("LPT_POURSAT=x\r\n") << "LptPourSat"
                                         << "-1";
        QTest::newRow("LPT int32 minimum")
            << QByteArray("LPT_POURSAT=-2147483648\r\n") << "LptPourSat"
            << "-1";
        QTest::newRow("PORT") << QByteArray("PORT_GS232=2\r\n") << "ComGs232"
                              << "1";
        QTest::newRow("PORT not integer") << QByteArray("PORT_EASYCOMM=COM1\r\n") << "ComEasyComm"
                                          << "-1";
        QTest::newRow("baud in table: text") << QByteArray("BAUD_GS232=38400\r\n") << "BaudGs232"
                                             << "38400";
        QTest::newRow("baud in table: index")
            << QByteArray("BAUD_GS232=38400\r\n") << "BaudIndexGs232"
            << "9";
        QTest::newRow("baud outside: text")
            << QByteArray("BAUD_EASYCOMM=12345\r\n") << "BaudEasyComm"
            << "12345";
        QTest::newRow("baud outside: index kept")
            << QByteArray("BAUD_EASYCOMM=9600\r\nBAUD_EASYCOMM=12345\r\n") << "BaudIndexEasyComm"
            << "6";
        QTest::newRow("baud empty ignored") << QByteArray("BAUD_GS232=\r\n") << "BaudGs232"
                                            << "4800";
        QTest::newRow("STOP N") << QByteArray("STOP_POURSAT=S\r\nSTOP_POURSAT=N\r\n")
                                << "StopPourSat"
                                << "0";
        QTest::newRow("STOP lower s") << QByteArray("STOP_GS232=s\r\n") << "StopGs232"
                                      << "1";
        QTest::newRow("STOP lower n is south")
            << QByteArray("STOP_FODTRACK=n\r\n") << "StopFodTrack"
            << "1";
        QTest::newRow("STOP empty is south") << QByteArray("STOP_ARSLINK=\r\n") << "StopArslink"
                                             << "1";
        QTest::newRow("STEP") << QByteArray("STEP_GS232=3\r\n") << "MinDeltaGs232"
                              << "3";
        QTest::newRow("STEP not integer")
            << QByteArray("STEP_EASYCOMM=3\r\nSTEP_EASYCOMM=x\r\n") << "MinDeltaEasyComm"
            << "1";
        QTest::newRow("duplicate key: last wins")
            << QByteArray("STEP_ARSLINK=2\r\nSTEP_ARSLINK=4\r\n") << "MinDeltaArslink"
            << "4";
        QTest::newRow("CALAZ comma file") << QByteArray("CALAZ_POURSAT=0,75\r\n") << "CalAzPourSat"
                                          << "0.75";
        QTest::newRow("CALAZ empty skipped") << QByteArray("CALAZ_FODTRACK=\r\n") << "CalAzFodTrack"
                                             << "0.711";
        QTest::newRow("ZERO negative") << QByteArray("ZERO_FODTRACK=-10\r\n") << "ZeroFodTrack"
                                       << "-10";
        QTest::newRow("AZIMUT_PARKING") << QByteArray("AZIMUT_PARKING=12.5\r\n") << "ParkingAzimuth"
                                        << "12.5";
        QTest::newRow("PARKING") << QByteArray("PARKING=GS232\r\n") << "ParkingInterface"
                                 << "4";
        QTest::newRow("PARKING unknown keeps")
            << QByteArray("PARKING=ARSLINK\r\nPARKING=x\r\n") << "ParkingInterface"
            << "3";
        QTest::newRow("LANGUAGE") << QByteArray("LANGUAGE=FRENCH\r\n") << "language"
                                  << "French";
        QTest::newRow("LANGUAGE other") << QByteArray("LANGUAGE=french\r\n") << "language"
                                        << "English";
        QTest::newRow("window place") << QByteArray("WLEFT=-20\r\nWHEIGHT=300\r\n") << "WLEFT"
                                      << "-20";
        QTest::newRow("COM device") << QByteArray("COM2=/dev/ttyUSB0\r\n") << "COM2"
                                    << "/dev/ttyUSB0";
        QTest::newRow("COM device empty keeps") << QByteArray("COM1=\r\n") << "COM1"
                                                << "/dev/ttyS0";
        QTest::newRow("= first is skipped") << QByteArray("=ANT=GS232\r\n") << "CurrentInterface"
                                            << "-1";
        QTest::newRow("key case matters") << QByteArray("ant=GS232\r\n") << "CurrentInterface"
                                          << "-1";
        QTest::newRow("blank before key") << QByteArray(" ANT=GS232\r\n") << "CurrentInterface"
                                          << "-1";
        QTest::newRow("CR-only lines")
            << QByteArray("ANT=ARSLINK\rSTEP_GS232=3\r") << "MinDeltaGs232"
            << "3";
        QTest::newRow("LF-only lines")
            << QByteArray("ANT=ARSLINK\nSTEP_GS232=3\n") << "CurrentInterface"
            << "2";
        QTest::newRow("no final line end")
            << QByteArray("ANT=ARSLINK\r\nSTEP_GS232=5") << "MinDeltaGs232"
            << "5";
        QTest::newRow("ANT HAMLIB") << QByteArray("ANT=HAMLIB\r\n") << "CurrentInterface"
                                    << "5";
        QTest::newRow("PARKING HAMLIB") << QByteArray("PARKING=HAMLIB\r\n") << "ParkingInterface"
                                        << "6";
        QTest::newRow("HAMLIB_HOST") << QByteArray("HAMLIB_HOST=rotor.lan\r\n") << "HamlibHost"
                                     << "rotor.lan";
        QTest::newRow("HAMLIB_HOST empty keeps") << QByteArray("HAMLIB_HOST=\r\n") << "HamlibHost"
                                                 << "127.0.0.1";
        QTest::newRow("HAMLIB_PORT") << QByteArray("HAMLIB_PORT=4599\r\n") << "HamlibPort"
                                     << "4599";
        QTest::newRow("HAMLIB_PORT 0 keeps") << QByteArray("HAMLIB_PORT=0\r\n") << "HamlibPort"
                                             << "4533";
        QTest::newRow("HAMLIB_PORT too large keeps")
            << QByteArray("HAMLIB_PORT=65536\r\n") << "HamlibPort"
            << "4533";
        QTest::newRow("STOP_HAMLIB") << QByteArray("STOP_HAMLIB=S\r\n") << "StopHamlib"
                                     << "1";
        QTest::newRow("STEP_HAMLIB") << QByteArray("STEP_HAMLIB=5\r\n") << "MinDeltaHamlib"
                                     << "5";
        QTest::newRow("POLL_GS232") << QByteArray("POLL_GS232=1\r\n") << "PollGs232"
                                    << "1";
        QTest::newRow("POLL_EASYCOMM other keeps")
            << QByteArray("POLL_EASYCOMM=yes\r\n") << "PollEasyComm"
            << "0";
        QTest::newRow("SERVER_PORT") << QByteArray("SERVER_PORT=4533\r\n") << "ServerPort"
                                     << "4533";
        QTest::newRow("SERVER_PORT negative keeps")
            << QByteArray("SERVER_PORT=-1\r\n") << "ServerPort"
            << "4535";
        QTest::newRow("SERVER_PORT off") << QByteArray("SERVER_PORT=0\r\n") << "ServerPort"
                                         << "0";
        QTest::newRow("SERVER_BIND") << QByteArray("SERVER_BIND=0.0.0.0\r\n") << "ServerBind"
                                     << "0.0.0.0";
        QTest::newRow("UDP_PORT") << QByteArray("UDP_PORT=12040\r\n") << "UdpPort"
                                  << "12040";
        QTest::newRow("UDP_PORT junk keeps") << QByteArray("UDP_PORT=12040x\r\n") << "UdpPort"
                                             << "0";
        QTest::newRow("UDP_REPORT_PORT")
            << QByteArray("UDP_REPORT_PORT=12060\r\n") << "UdpReportPort"
            << "12060";
        QTest::newRow("UDP_REPORT_PORT 0 keeps")
            << QByteArray("UDP_REPORT_PORT=0\r\n") << "UdpReportPort"
            << "13010";
        QTest::newRow("VARIANT_GS232") << QByteArray("VARIANT_GS232=GS-232B\r\n") << "Gs232Variant"
                                       << "GS-232B";
        QTest::newRow("VARIANT_GS232 generic")
            << QByteArray("VARIANT_GS232=GS-232 Generic\r\n") << "Gs232Variant"
            << "GS-232 Generic";
        QTest::newRow("VARIANT_GS232 of EasyComm keeps")
            << QByteArray("VARIANT_GS232=EasyComm II\r\n") << "Gs232Variant"
            << "";
        QTest::newRow("VARIANT_EASYCOMM")
            << QByteArray("VARIANT_EASYCOMM=EasyComm I\r\n") << "EasyCommVariant"
            << "EasyComm I";
        QTest::newRow("VARIANT_EASYCOMM junk keeps")
            << QByteArray("VARIANT_EASYCOMM=EasyComm III\r\n") << "EasyCommVariant"
            << "";
        QTest::newRow("RANGE_GS232") << QByteArray("RANGE_GS232=0-450\r\n") << "Gs232RangeMax"
                                     << "450";
        QTest::newRow("RANGE_EASYCOMM junk keeps")
            << QByteArray("RANGE_EASYCOMM=0-540\r\n") << "EasyCommRangeMax"
            << "360";
        QTest::newRow("ELEVATION_GS232")
            << QByteArray("ELEVATION_GS232=0-180\r\n") << "Gs232ElevationMax"
            << "180";
        QTest::newRow("ELEVATION_EASYCOMM")
            << QByteArray("ELEVATION_EASYCOMM=0-90\r\n") << "EasyCommElevationMax"
            << "90";
        QTest::newRow("ELEVATION_GS232 junk keeps")
            << QByteArray("ELEVATION_GS232=0-360\r\n") << "Gs232ElevationMax"
            << "0";
        QTest::newRow("AUTO") << QByteArray("AUTO=1\r\n") << "AutoDown"
                              << "1";
        QTest::newRow("AUTO junk keeps") << QByteArray("AUTO=yes\r\n") << "AutoDown"
                                         << "0";
        QTest::newRow("ROTOR_NAME") << QByteArray("ROTOR_NAME= Beam20 \r\n") << "RotorName"
                                    << "Beam20";
        QTest::newRow("ROTOR_NAME cut to 64")
            << QByteArray("ROTOR_NAME=" + QByteArray(100, 'x') + "\r\n") << "RotorName"
            << QString(64, QLatin1Char('x'));
        QTest::newRow("NUL inside a value")
            << QByteArray("ANT=GS232\0x\r\n", 14) << "CurrentInterface"
            << "-1";
    }
    // A newer version's keys, stray text and another program's section come back as they came;
    // a known key is read wherever it stands (and written in its own section), an empty COM
    // line or HAMLIB_HOST is known, not kept.
    void unknownLinesAreKept()
    {
        const QByteArray file = "[ROTOVIA]\r\nANT=GS232\r\nFUTURE_KEY=1\r\nsome note\r\n"
                                "COM2=\r\nHAMLIB_HOST=\r\n[LOGGER]\r\nPATH=/x\r\n"
                                "LPT_FODTRACK=2\r\n[GS-232]\r\nNEWER=yes\r\n";
        const ControllerSettings s = readFrom(file);
        QCOMPARE(s.KeptLines, (QStringList{"FUTURE_KEY=1", "some note", "NEWER=yes"}));
        QCOMPARE(s.KeptSections, (QStringList{"[LOGGER]", "PATH=/x"}));
        QCOMPARE(s.LptFodTrack, 1);
        const QByteArray written = WriteSettings(s, '.');
        QVERIFY(written.endsWith("FUTURE_KEY=1\r\nsome note\r\nNEWER=yes\r\n[LOGGER]\r\n"
                                 "PATH=/x\r\n"));
        QCOMPARE(written.count("LPT_FODTRACK="), 1);
        const ControllerSettings again = readFrom(written);
        QCOMPARE(again.KeptLines, s.KeptLines);
        QCOMPARE(again.KeptSections, s.KeptSections);
        QCOMPARE(WriteSettings(again, '.'), written);
        QVERIFY(!WriteSettings(readFrom("[ROTOVIA]\r\nANT=GS232\r\n"), '.').contains("FUTURE"));
        // Keys this version knows are read, never kept as unknown lines too (written once).
        const ControllerSettings known = readFrom(
            "[ROTOVIA]\r\nAUTO=1\r\n[SERVER]\r\nVARIANT_GS232=GS-232B\r\nRANGE_GS232=0-450\r\n"
            "UDP_REPORT_PORT=12060\r\nELEVATION_EASYCOMM=0-180\r\n");
        QVERIFY(known.KeptLines.isEmpty());
        QCOMPARE(known.Gs232Variant, SerialVariant::Gs232B);
        QVERIFY(known.AutoDown);
        const QByteArray knownWritten = WriteSettings(known, '.');
        for (const char *key : {"AUTO=", "VARIANT_GS232=", "RANGE_GS232=", "UDP_REPORT_PORT=",
                                "ELEVATION_EASYCOMM=0-180"})
            QCOMPARE(knownWritten.count(key), 1);
        // Azimuth only is the default and writes no elevation line.
        QVERIFY(!WriteSettings(ControllerSettings{}, '.').contains("ELEVATION_"));
    }

    void readRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        SettingsReadResult r;
        const ControllerSettings s = readFrom(file, '.', &r);
        QCOMPARE(r.error, QString());
        QCOMPARE(settingsView(s).value(field), expected);
    }

    void conversionErrorSkipsTheLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field"); // the faulty key's field keeps its start value
        const QByteArray before = "STEP_GS232=3\r\n";
        const QByteArray after =
            "\r\nSTEP_EASYCOMM=4\r\nPARKING=GS232\r\nWLEFT=5\r\nCOM2=/dev/ttyUSB0\r\n";
        QTest::newRow("calibration with comma and dot")
            << before + "CALAZ_POURSAT=1,234.5" + after << 2 << "1,234.5"
            << "CalAzPourSat";
        QTest::newRow("zero not a number") << before + "ZERO_FODTRACK=abc" + after << 2 << "abc"
                                           << "ZeroFodTrack";
        QTest::newRow("calibration overflow")
            << before + "CALAZ_FODTRACK=1e99999" + after << 2 << "1e99999"
            << "CalAzFodTrack";
        QTest::newRow("parking azimuth with a letter O")
            << before + "AZIMUT_PARKING=1O0" + after << 2 << "1O0"
            << "ParkingAzimuth";
        QTest::newRow("parking azimuth empty") << before + "AZIMUT_PARKING=" + after << 2 << ""
                                               << "ParkingAzimuth";
        QTest::newRow("parking azimuth wrong separator")
            << before + "AZIMUT_PARKING=12,5" + after << 2 << "12,5"
            << "ParkingAzimuth";
        QTest::newRow("window value") << before + "WTOP=1.5" + after << 2 << "1.5"
                                      << "WTOP";
        QTest::newRow("window value empty") << before + "WWIDTH=" + after << 2 << ""
                                            << "WWIDTH";
        // The message quotes the beginning of a value of any length: the box stays narrow.
        QTest::newRow("window value of 100 000 characters")
            << before + "WTOP=9" + QByteArray(100000, 'x') + after << 2
            << "9" + QString(36, u'x') + "..."
            << "WTOP";
    }
    void conversionErrorSkipsTheLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(QString, field);
        SettingsReadResult r;
        const ControllerSettings s = readFrom(file, '.', &r);
        QCOMPARE(r.faultyLine, line);
        QCOMPARE(r.faultyLines, 1);
        QVERIFY(r.error.contains(QStringLiteral("'%1'").arg(value)));
        QVERIFY2(r.error.size() < 100, qPrintable(r.error));
        QVERIFY2(settingsView(s).contains(field), qPrintable(field));
        QCOMPARE(settingsView(s).value(field), settingsView(ControllerSettings{}).value(field));
        // Lines on both sides of the faulty one are in force.
        QCOMPARE(s.MinDeltaGs232, 3);
        QCOMPARE(s.MinDeltaEasyComm, 4);
        QCOMPARE(s.ParkingInterface, 4);
        QCOMPARE(s.Place.Left, 5);
        QCOMPARE(s.ComDevice[1], QStringLiteral("/dev/ttyUSB0"));
    }

    void faultyLinesAreCountedAndTheFirstIsReported()
    {
        // A faulty key also keeps a value it was given earlier in the file.
        SettingsReadResult r;
        const ControllerSettings s = readFrom(
            "WTOP=40\r\nWTOP=x\r\nAZIMUT_PARKING=1O0\r\nWLEFT=7\r\nCALAZ_POURSAT=?\r\n", '.', &r);
        QCOMPARE(r.faultyLine, 2);
        QCOMPARE(r.faultyLines, 3);
        QVERIFY(r.error.contains(QLatin1String("'x'")));
        QCOMPARE(s.Place.Top, 40);
        QCOMPARE(s.Place.Left, 7);
        QCOMPARE(s.CalAzPourSat, ControllerSettings{}.CalAzPourSat);
    }

    void badFilesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("file");
        QRandomGenerator rng(1234);
        QByteArray junk(200000, '\0');
        for (char &c : junk)
            c = char(rng.bounded(256));
        QTest::newRow("binary junk") << junk;
        QTest::newRow("10 MB line") << QByteArray(10 * 1024 * 1024, 'A');
        QTest::newRow("10 MB value") << "CALAZ_POURSAT=" + QByteArray(10 * 1024 * 1024, '7');
        QTest::newRow("10 MB key") << QByteArray(10 * 1024 * 1024, 'K') + "=1";
        QTest::newRow("only CRs") << QByteArray(100000, '\r');
        QTest::newRow("only equals signs") << QByteArray(100000, '=');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("high bytes") << QByteArray("ANT=\xff\xfe\x80\x81\r\nCOM1=\x9d\x8f\r\n");
    }
    void badFilesNeverCrash()
    {
        QFETCH(QByteArray, file);
        // A valid line after the bad content is still read, conversion errors or not.
        SettingsReadResult r;
        const ControllerSettings s = readFrom(file + "\r\nSTEP_GS232=3\r\n", '.', &r);
        QCOMPARE(s.MinDeltaGs232, 3);
        // What was read can be written and read again.
        ControllerSettings again;
        ReadSettings(WriteSettings(s, '.'), again, '.');
        QCOMPARE(settingsView(again).value("MinDeltaGs232"),
                 settingsView(s).value("MinDeltaGs232"));
    }

    void everyKeyWithAbsurdValues()
    {
        const char *keys[] = {
            "LANGUAGE=",       "ANT=",           "LPT_POURSAT=",    "LPT_FODTRACK=",
            "PORT_GS232=",     "PORT_EASYCOMM=", "BAUD_GS232=",     "BAUD_EASYCOMM=",
            "STOP_POURSAT=",   "STEP_POURSAT=",  "CALAZ_POURSAT=",  "ZERO_POURSAT=",
            "CALAZ_FODTRACK=", "ZERO_FODTRACK=", "AZIMUT_PARKING=", "PARKING=",
            "WLEFT=",          "WTOP=",          "WWIDTH=",         "WHEIGHT=",
            "COM1=",           "COM4=",          "HAMLIB_HOST=",    "HAMLIB_PORT=",
            "STOP_HAMLIB=",    "STEP_HAMLIB=",   "POLL_GS232=",     "SERVER_PORT=",
            "SERVER_BIND=",    "UDP_PORT=",      "ROTOR_NAME="};
        const QByteArray values[] = {"",
                                     " ",
                                     "-",
                                     "+",
                                     "99999999999999999999999",
                                     "-2147483648",
                                     "2147483647",
                                     "1e4932",
                                     "-1e4932",
                                     "1e-4950",
                                     "\xff\xfe",
                                     "NaN",
                                     "inf",
                                     "1E",
                                     "0x1F",
                                     "12,5.1"};
        for (const char *key : keys)
            for (const QByteArray &value : values) {
                ControllerSettings s;
                ReadSettings(QByteArray(key) + value + "\r\n", s, '.');
                // Whatever was accepted is written without trouble and reads back the same way.
                const QByteArray written = WriteSettings(s, '.');
                ControllerSettings back;
                const SettingsReadResult r = ReadSettings(written, back, '.');
                QVERIFY2(r.error.isEmpty(),
                         qPrintable(QString::fromLatin1(key) + QString::fromLatin1(value) + " -> " +
                                    r.error));
            }
    }

    // ---- writing ---------------------------------------------------------------------------

    void firstRunFileContent()
    {
        const QByteArray expected =
            "[ROTOVIA]\r\nLANGUAGE=ENGLISH\r\nANT=\r\n"
            "[POURSAT]\r\nLPT_POURSAT=0\r\nSTOP_POURSAT=N\r\nSTEP_POURSAT=1\r\nCALAZ_POURSAT=0."
            "5138901\r\nZERO_POURSAT=0\r\n"
            "[FODTRACK]\r\nLPT_FODTRACK=0\r\nSTOP_FODTRACK=N\r\nSTEP_FODTRACK=1\r\nCALAZ_FODTRACK="
            "0.711\r\nZERO_FODTRACK=0\r\n"
            "[ARSLINK]\r\nSTOP_ARSLINK=N\r\nSTEP_ARSLINK=1\r\n"
            "[GS-232]\r\nPORT_GS232=0\r\nBAUD_GS232=4800\r\nSTOP_GS232=N\r\nSTEP_GS232=1\r\n"
            "[EASYCOMM]\r\nPORT_EASYCOMM=0\r\nBAUD_EASYCOMM=4800\r\nSTOP_EASYCOMM=N\r\nSTEP_"
            "EASYCOMM=1\r\n"
            "AZIMUT_PARKING=0\r\n"
            "WLEFT=288\r\nWTOP=102\r\nWWIDTH=400\r\nWHEIGHT=127\r\n"
            "COM1=/dev/ttyS0\r\nCOM2=/dev/ttyS1\r\nCOM3=/dev/ttyS2\r\nCOM4=/dev/ttyS3\r\n"
            "[HAMLIB]\r\nHAMLIB_HOST=127.0.0.1\r\nHAMLIB_PORT=4533\r\nSTOP_HAMLIB=N\r\nSTEP_HAMLIB="
            "1\r\n"
            "POLL_GS232=0\r\nPOLL_EASYCOMM=0\r\n"
            "[SERVER]\r\nSERVER_PORT=4535\r\nSERVER_BIND=127.0.0.1\r\nUDP_PORT=0\r\n"
            "ROTOR_NAME=\r\n";
        QCOMPARE(WriteSettings(ControllerSettings{}, '.'), expected);
        // Under a comma locale only the calibration lines differ.
        QByteArray comma = expected;
        comma.replace("0.5138901", "0,5138901").replace("0.711", "0,711");
        QCOMPARE(WriteSettings(ControllerSettings{}, ','), comma);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("writeSep");
        QTest::addColumn<QString>("readSep");
        QTest::newRow("dot to dot") << "."
                                    << ".";
        QTest::newRow("comma file read under dot") << ","
                                                   << ".";
        QTest::newRow("dot file read under comma") << "."
                                                   << ",";
    }
    void roundTrip()
    {
        QFETCH(QString, writeSep);
        QFETCH(QString, readSep);
        ControllerSettings s;
        s.language = Language::French;
        s.CurrentInterface = InterfaceKind::EasyComm;
        s.LptPourSat = 2;
        s.LptFodTrack = 0;
        s.ComGs232 = 3;
        s.ComEasyComm = 1;
        s.BaudGs232 = "38400";
        s.BaudIndexGs232 = 9;
        s.BaudEasyComm = "9600";
        s.BaudIndexEasyComm = 6;
        s.StopPourSat = s.StopArslink = s.StopEasyComm = StopSouth;
        s.MinDeltaPourSat = 0;
        s.MinDeltaFodTrack = 2;
        s.MinDeltaArslink = 3;
        s.MinDeltaGs232 = 4;
        s.MinDeltaEasyComm = 5;
        s.CalAzPourSat = 0.123456789L;
        s.ZeroPourSat = -45.5L;
        s.CalAzFodTrack = 1.5e-7L;
        s.ZeroFodTrack = 89.99L;
        s.ParkingAzimuth = 12.5L;
        s.ParkingInterface = 5;
        s.Place = {-3, 40, 500, 160};
        s.ComDevice[1] = "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0";
        s.HamlibHost = "shack-pi.local";
        s.HamlibPort = 4599;
        s.StopHamlib = StopSouth;
        s.MinDeltaHamlib = 2;
        s.PollGs232 = true;
        s.ServerPort = 4533;
        s.ServerBind = "0.0.0.0";
        s.UdpPort = 12040;
        s.RotorName = "Beam20";
        s.UdpReportPort = 12060;
        s.Gs232Variant = SerialVariant::Gs232A;
        s.EasyCommVariant = SerialVariant::EasyCommII;
        s.AutoDown = true;
        s.Gs232RangeMax = 450;

        ControllerSettings back;
        const SettingsReadResult r = ReadSettings(WriteSettings(s, writeSep[0]), back, readSep[0]);
        QCOMPARE(r.error, QString());

        ControllerSettings expected = s;
        expected.CalAzPourSat = 0.1234568L; // 7 significant digits
        expected.CalAzFodTrack = 1.5e-7L;
        expected.ParkingAzimuth = 12; // rounded, ties to even
        QCOMPARE(settingsView(back), settingsView(expected));
    }

    // ---- the file on disk ------------------------------------------------------------------

    void saveReplacesReadOnlyFile()
    {
        QTemporaryDir dir;
        QVERIFY(!SettingsFileExists(dir.path()));
        ControllerSettings s;
        s.MinDeltaGs232 = 4;
        QVERIFY(SaveSettingsFile(dir.path(), s, '.'));
        const QString path = dir.filePath(SettingsFileName);
        QVERIFY(SettingsFileExists(dir.path()));
        struct stat st {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0222, 0u); // left read-only

        s.MinDeltaGs232 = 2;
        QVERIFY(SaveSettingsFile(dir.path(), s, '.'));
        ControllerSettings back;
        QCOMPARE(LoadSettingsFile(dir.path(), back, '.').error, QString());
        QCOMPARE(back.MinDeltaGs232, 2);
        QVERIFY(!QFile::exists(dir.filePath(SettingsTempFileName)));
    }

    void writeErrorInCurrentLanguage_data()
    {
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << false << "Can't create Rotovia.ini";
        QTest::newRow("French") << true << QString::fromUtf8("Ne peut créer Rotovia.ini");
    }
    void writeErrorInCurrentLanguage()
    {
        QFETCH(bool, french);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // A directory that cannot be made: its parent is a plain file.
        QFile blocker(dir.filePath("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        fake::Rig rig(dir.filePath("plain/sub"));
        if (french)
            rig.controller.frenchTriggered();
        rig.controller.SaveSettings();
        QCOMPARE(rig.boxes.shown.size(), size_t(1));
        QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Error);
        QCOMPARE(rig.boxes.shown[0].text, text);
    }

    // The file edited while the program ran: keys the program left alone keep the file's value.
    void mergeBeforeWriting_data()
    {
        QTest::addColumn<QByteArray>("diskLine"); // empty: no file on disk
        QTest::addColumn<int>("programPort");     // ServerPort now (4535: unchanged)
        QTest::addColumn<int>("expectedPort");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("edited on disk, unchanged here")
            << QByteArray("SERVER_PORT=4600") << 4535 << 4600 << QStringList{"SERVER_PORT"};
        QTest::newRow("edited on disk and here: the window wins")
            << QByteArray("SERVER_PORT=4600") << 4700 << 4700 << QStringList{};
        QTest::newRow("each side its own key")
            << QByteArray("UDP_PORT=0") << 4700 << 4700 << QStringList{"UDP_PORT"};
        QTest::newRow("no file any more") << QByteArray() << 4535 << 4535 << QStringList{};
        QTest::newRow("faulty edit is not kept")
            << QByteArray("SERVER_PORT=abc") << 4535 << 4535 << QStringList{};
    }
    void mergeBeforeWriting()
    {
        QFETCH(QByteArray, diskLine);
        QFETCH(int, programPort);
        QFETCH(int, expectedPort);
        QFETCH(QStringList, kept);
        ControllerSettings atStart;
        atStart.UdpPort = 12040;
        ControllerSettings current = atStart;
        current.ServerPort = programPort;
        current.Place.Left = 500; // the window moved: always the program's
        std::optional<QByteArray> disk;
        if (!diskLine.isEmpty()) {
            QByteArray bytes = WriteSettings(atStart, '.');
            const QByteArray key = diskLine.left(diskLine.indexOf('=') + 1);
            const qsizetype at = bytes.indexOf("\r\n" + key) + 2;
            bytes.replace(at, bytes.indexOf("\r\n", at) - at, diskLine);
            bytes.replace("WLEFT=288", "WLEFT=1"); // edited too, but the window moved
            disk = bytes;
        }
        const SettingsMerge merge = MergeSettingsForSave(atStart, current, disk, '.');
        QCOMPARE(merge.keptKeys, kept);
        ControllerSettings back;
        QCOMPARE(ReadSettings(merge.bytes, back, '.').error, QString());
        QCOMPARE(back.ServerPort, expectedPort);
        QCOMPARE(back.Place.Left, 500);
        QCOMPARE(back.UdpPort, diskLine == "UDP_PORT=0" ? 0 : 12040);
    }

    // The same through the controller: an edit made while Rotovia runs survives its end, and the
    // status line names it.
    void editWhileRunningSurvivesTheEnd()
    {
        QTemporaryDir dir;
        ControllerSettings first;
        first.UdpPort = 12040;
        QVERIFY(SaveSettingsFile(dir.path(), first, '.'));
        rotovia::RotoviaState state;
        state.SettingsFileExisted = true;
        fake::Rig rig;
        rotovia::Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                              dir.path(), '.');
        c.startUp();
        ControllerSettings edited = first;
        edited.UdpPort = 12041;
        edited.PollGs232 = true;
        QVERIFY(SaveSettingsFile(dir.path(), edited, '.')); // an editor, while Rotovia runs
        c.windowClosed(rotovia::WindowPlace{});
        ControllerSettings back;
        QCOMPARE(LoadSettingsFile(dir.path(), back, '.').error, QString());
        QCOMPARE(back.UdpPort, 12041);
        QVERIFY(back.PollGs232);
        QVERIFY2(c.Status().contains(QStringLiteral("POLL_GS232, UDP_PORT")),
                 qPrintable(c.Status()));
        QVERIFY(rig.boxes.shown.empty());
    }

    // What the operator changes reaches the file while the program runs, through the end's
    // write (its exact bytes, the unknown lines kept), and only a change writes it.
    void changesAreKeptOnDiskWhileRunning_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("AUTO") << 0 << QByteArray("AUTO=1\r\n");
        QTest::newRow("language") << 1 << QByteArray("LANGUAGE=FRENCH\r\n");
        QTest::newRow("setup: rotctld port") << 2 << QByteArray("HAMLIB_PORT=4600\r\n");
    }
    void changesAreKeptOnDiskWhileRunning()
    {
        QFETCH(int, change);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFileName);
        ControllerSettings first;
        first.KeptLines = QStringList{QStringLiteral("FUTURE_KEY=1")};
        first.KeptSections = QStringList{QStringLiteral("[LOGGER]"), QStringLiteral("PATH=x")};
        QVERIFY(SaveSettingsFile(dir.path(), first, '.'));
        struct stat before {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

        rotovia::RotoviaState state;
        state.SettingsFileExisted = true;
        fake::Rig rig;
        rotovia::Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                              dir.path(), '.');
        c.startUp();
        c.KeepSettingsOnDisk(20);
        QTest::qWait(200); // ten checks without a change
        struct stat unchanged {
        };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &unchanged), 0);
        QCOMPARE(unchanged.st_ino, before.st_ino); // not rewritten

        if (change == 0)
            c.autoToggled();
        else if (change == 1)
            c.frenchTriggered();
        else
            state.Settings.HamlibPort = 4600; // as the setup window's field sets it
        auto onDisk = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(onDisk().contains(line), 2000);
        QCOMPARE(onDisk(), WriteSettings(state.Settings, '.'));
        QVERIFY(onDisk().contains("\r\nFUTURE_KEY=1\r\n"));
        QVERIFY(onDisk().endsWith("[LOGGER]\r\nPATH=x\r\n"));
        QVERIFY(!QFile::exists(dir.filePath(SettingsTempFileName)));
        QVERIFY(rig.boxes.shown.empty());
    }

    // A folder that cannot take the file: the status line says so once per change, no box
    // waits; a file refused at start is never written over.
    void keptWritesThatCannotHappen()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("plain"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        fake::Rig rig(dir.filePath("plain/sub"));
        rig.controller.KeepSettingsOnDisk(20);
        rig.controller.autoToggled();
        QTRY_COMPARE_WITH_TIMEOUT(rig.controller.Status(),
                                  QStringLiteral("Can't create Rotovia.ini"), 2000);
        QVERIFY(rig.boxes.shown.empty());

        QVERIFY(QDir(dir.path()).mkdir(SettingsFileName)); // a folder where the file should be
        rotovia::RotoviaState state;
        state.SettingsFileExisted = true;
        rotovia::Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                              dir.path(), '.');
        c.startUp();
        c.KeepSettingsOnDisk(20);
        c.autoToggled();
        QTest::qWait(200);
        QVERIFY(QFileInfo(dir.filePath(SettingsFileName)).isDir());
        QVERIFY(!QFile::exists(dir.filePath(SettingsTempFileName)));
    }

    void startReadsFileAndAppliesIt()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(SettingsFileName));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "LANGUAGE=FRENCH\r\nPORT_GS232=2\r\nCOM2=/dev/ttyUSB3\r\nBAUD_GS232=9600\r\n"
            "STEP_GS232=3\r\nZERO_POURSAT=x\r\nSTEP_EASYCOMM=4\r\nWTOP=1.5\r\nPARKING=GS232\r\n");
        f.close();

        fake::Rig rig; // no file at start: nothing read
        QCOMPARE(rig.settings().MinDeltaGs232, 1);

        rotovia::RotoviaState state;
        state.SettingsFileExisted = SettingsFileExists(dir.path());
        QVERIFY(state.SettingsFileExisted);
        rotovia::Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                              dir.path(), '.');
        QSignalSpy texts(&c, &rotovia::Controller::textsChanged);
        c.startUp();
        QCOMPARE(state.Settings.MinDeltaGs232, 3);
        // The lines after the bad ones are read; the two bad lines give one box, the first error.
        QCOMPARE(state.Settings.MinDeltaEasyComm, 4);
        QCOMPARE(state.Settings.ParkingInterface, 4);
        QCOMPARE(state.Settings.Place.Top, rotovia::WindowPlace{}.Top);
        QCOMPARE(rig.boxes.shown.size(), size_t(1));
        QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY(rig.boxes.shown[0].text.contains(QLatin1String("'x'")));
        QCOMPARE(texts.count(), 1);
        QCOMPARE(c.Texts().quitAction, QStringLiteral("&Quitter"));
        QCOMPARE(rig.gs.device(), QStringLiteral("/dev/ttyUSB3"));
        QCOMPARE(rig.gs.speedCode(), 6);
        QCOMPARE(state.LptAddressPourSat, (std::array<std::uint16_t, 3>{0x378, 0x278, 0}));
        QCOMPARE(state.LptAddressFodTrack, state.LptAddressPourSat);
    }

    // A Rotovia.ini that is not a regular file of at most 1 MB is refused unread: one box names
    // it and the reason, the defaults stay, and the end of the program does not write over it.
    void refusedFileStaysAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fifo") << "fifo"
                              << "not a regular file";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "not a regular file";
        QTest::newRow("folder") << "folder"
                                << "not a regular file";
        QTest::newRow("50 MB, sparse") << "large"
                                       << "file too large";
    }
    void refusedFileStaysAsItIs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFileName);
        const QByteArray native = QFile::encodeName(path);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (kind == QLatin1String("zero")) {
            QCOMPARE(::symlink("/dev/zero", native.constData()), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(50) << 20));
        }
        struct stat before {
        };
        QCOMPARE(::lstat(native.constData(), &before), 0);

        fake::Rig rig;
        rotovia::RotoviaState state;
        state.SettingsFileExisted = SettingsFileExists(dir.path());
        QVERIFY(state.SettingsFileExisted);
        rotovia::Controller c(state, {rig.io, rig.gs, rig.easy, rig.arswin}, rig.beeper, rig.boxes,
                              dir.path(), '.');
        c.startUp();
        QCOMPARE(rig.boxes.shown.size(), size_t(1));
        QCOMPARE(rig.boxes.shown[0].kind, kv::BoxKind::Error);
        QVERIFY2(rig.boxes.shown[0].text.contains(path) && rig.boxes.shown[0].text.contains(reason),
                 qPrintable(rig.boxes.shown[0].text));
        QCOMPARE(state.Settings.MinDeltaGs232, rotovia::ControllerSettings{}.MinDeltaGs232);

        c.windowClosed({1, 2, 300, 100});
        struct stat after {
        };
        QCOMPARE(::lstat(native.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(rig.boxes.shown.size(), size_t(1)); // and no box about writing either
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
