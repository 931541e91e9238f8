// SPDX-License-Identifier: GPL-3.0-or-later
// The offline US callbook: the FCC's ULS amateur licence files (tests/map_dx/uls: EN.dat and
// HD.dat written in the FCC's published record layout, and l_amat.zip holding them, deflated and
// stored) read into the index; bad, damaged and cut files refused with the old index kept; the
// resolver pointing an active call at its holder's state; and --import-uls.

#include "map/cli/uls_cli.h"
#include "map/core/call_resolution.h"
#include "map/core/uls_index.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kartovia;

namespace
{

QString fixture(const char *name)
{
    return QStringLiteral(KV_ULS_FIXTURES "/") + QLatin1String(name);
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString written(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// What every good fixture holds: the active licences with a licensee's state.
const QHash<QString, QString> kActive = {{QStringLiteral("K1ABC"), QStringLiteral("CT")},
                                         {QStringLiteral("W7XYZ"), QStringLiteral("OR")},
                                         {QStringLiteral("KD4NEW"), QStringLiteral("FL")},
                                         {QStringLiteral("AA6ZZ"), QStringLiteral("CA")}};

const char kCty[] = "United States:            05:  08:  NA:   37.60:    91.87:     5.0:  K:\n"
                    "    AA,K,N,W;\n";

} // namespace

class TestUlsIndex : public QObject
{
    Q_OBJECT
  private slots:
    void goodFiles_data();
    void goodFiles();
    void badFiles_data();
    void badFiles();
    void indexFile();
    void resolverUsesIt();
    void importKeepsTheOldIndex();
};

void TestUlsIndex::goodFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::newRow("EN.dat and HD.dat") << QStringList{fixture("EN.dat"), fixture("HD.dat")};
    QTest::newRow("HD.dat first") << QStringList{fixture("HD.dat"), fixture("EN.dat")};
    QTest::newRow("l_amat.zip, deflated") << QStringList{fixture("l_amat.zip")};
    QTest::newRow("l_amat.zip, stored") << QStringList{fixture("l_amat_stored.zip")};
}

void TestUlsIndex::goodFiles()
{
    QFETCH(QStringList, files);
    QString error;
    const std::optional<QHash<QString, QString>> calls = readUlsFiles(files, &error);
    QVERIFY2(calls, qPrintable(error));
    // Expired (N4OLD) and stateless (KB0NOST) licences are left out; the contact's state (NY for
    // W7XYZ) is not the licensee's.
    QCOMPARE(*calls, kActive);
}

void TestUlsIndex::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // one file, besides EN.dat or HD.dat when given
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("error");
    const QByteArray zip = bytesOf(fixture("l_amat.zip"));
    QTest::newRow("zip cut in half") << zip.left(zip.size() / 2) << ""
                                     << "file: not a zip archive, or cut short";
    // The directory's end stays, the members' bytes are gone.
    QByteArray hollow = zip;
    hollow.replace(60, 200, QByteArray(200, '\0'));
    QTest::newRow("zip with its contents overwritten") << hollow << ""
                                                       << "file: EN.dat is damaged";
    // One letter changed in a stored member: only its checksum tells.
    QByteArray changed = bytesOf(fixture("l_amat_stored.zip"));
    changed[40] = changed[40] == 'X' ? 'Y' : 'X';
    QTest::newRow("stored zip with a letter changed") << changed << ""
                                                      << "file: EN.dat does not match its checksum";
    QTest::newRow("another file") << QByteArray("Fiji: 32: 56: OC\n") << ""
                                  << "file: line 1: not a record of EN.dat or HD.dat";
    QTest::newRow("a line without end") << QByteArray(5000, 'E') << ""
                                        << "file: a line too long";
    QTest::newRow("HD.dat alone") << bytesOf(fixture("HD.dat")) << ""
                                  << "file: no licensee record (EN.dat) was read";
    QTest::newRow("no licence active")
        << QByteArray("HD|1001|||K1ABC|E|HA\r\n") << fixture("EN.dat")
        << "file: no active licence with a state";
}

void TestUlsIndex::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, other);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QStringList files{written(dir, "file", bytes)};
    if (!other.isEmpty())
        files << other;
    QString got;
    QVERIFY(!readUlsFiles(files, &got));
    QCOMPARE(got, error);
}

void TestUlsIndex::indexFile()
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC);
    const UlsIndex index = UlsIndex::fromCalls(kActive, when);
    QVERIFY(index.save(dir.path()));
    QString error;
    const std::optional<UlsIndex> again = UlsIndex::load(dir.path(), &error);
    QVERIFY2(again, qPrintable(error));
    QCOMPARE(again->size(), 4);
    QCOMPARE(again->stateOf(QStringLiteral("W7XYZ")), QStringLiteral("OR"));
    QCOMPARE(again->imported(), when);
    // A damaged or cut index is refused, not half read.
    const QByteArray text = index.toText();
    QVERIFY(!UlsIndex::fromText(text.left(text.size() - 10), &error));
    QVERIFY(!UlsIndex::fromText("K1ABC CT\n", &error));
    QCOMPARE(error, QStringLiteral("not an index of Kartovia's"));
    // A header that claims more calls than the file holds (or fewer than none) is refused before
    // anything is reserved for them.
    const QByteArray header = text.left(text.indexOf('\n'));
    const QByteArray head = header.left(header.lastIndexOf('\t') + 1);
    for (const QByteArray &claim : {QByteArray("5188146770730811392"), QByteArray("-3")}) {
        error.clear();
        QVERIFY(!UlsIndex::fromText(head + claim + text.mid(header.size()), &error));
        QVERIFY(!error.isEmpty());
    }
    // None yet: nothing and no complaint.
    QTemporaryDir empty;
    error.clear();
    QVERIFY(!UlsIndex::load(empty.path(), &error));
    QVERIFY(error.isEmpty());
}

void TestUlsIndex::resolverUsesIt()
{
    if (builtInCallAreaPeople().areaCount() == 0)
        QSKIP("the resources are not linked in");
    const std::optional<CtyDat> cty = CtyDat::parse(kCty);
    QVERIFY(cty);
    CallResolver resolver(&*cty);
    resolver.setRows({}, {});
    const UlsIndex index = UlsIndex::fromCalls(kActive, QDateTime::currentDateTimeUtc());
    resolver.setUsCallbook(&index);
    // W7XYZ lives in Oregon: its centre of population (44.74 N, 122.59 W), not district 7's.
    CallTarget t = resolver.resolve(QStringLiteral("W7XYZ/P"));
    QCOMPARE(choiceText(t), QStringLiteral("USA \u00b7 Oregon (FCC licence)"));
    QCOMPARE(t.latitude, 44.743243);
    QCOMPARE(t.longitude, -122.585214);
    // Signing from another district, or unknown to the FCC's file: the district.
    t = resolver.resolve(QStringLiteral("W7XYZ/4"));
    QCOMPARE(choiceText(t), QStringLiteral("USA \u00b7 district 4"));
    t = resolver.resolve(QStringLiteral("N4OLD"));
    QCOMPARE(choiceText(t), QStringLiteral("USA \u00b7 district 4"));
}

void TestUlsIndex::importKeepsTheOldIndex()
{
    QTemporaryDir dir;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const auto import = [&](const QStringList &files) {
        return cli::runUlsImport(QStringList{QStringLiteral("--import-uls")} + files +
                                     QStringList{QStringLiteral("--settings-dir"), dir.path()},
                                 outStream, errStream);
    };
    QCOMPARE(import({fixture("l_amat.zip")}), 0);
    QVERIFY2(out.startsWith(QLatin1String("4 active US calls")), qPrintable(out));
    const QByteArray first = bytesOf(dir.filePath(QLatin1String(kUlsIndexFileName)));
    QVERIFY(!first.isEmpty());
    // A cut archive: status 1, the reason, and the index as it was.
    const QByteArray zip = bytesOf(fixture("l_amat.zip"));
    QTemporaryDir files;
    QCOMPARE(import({written(files, "l_amat.zip", zip.left(zip.size() - 30))}), 1);
    QVERIFY2(err.contains(QLatin1String("cannot be read: l_amat.zip:")), qPrintable(err));
    QCOMPARE(bytesOf(dir.filePath(QLatin1String(kUlsIndexFileName))), first);
    QCOMPARE(import({}), 2);
    QCOMPARE(import({fixture("EN.dat"), fixture("HD.dat"), fixture("EN.dat")}), 2);
}

QTEST_GUILESS_MAIN(TestUlsIndex)
#include "test_uls_index.moc"
