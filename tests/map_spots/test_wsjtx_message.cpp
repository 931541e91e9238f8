// SPDX-License-Identifier: GPL-3.0-or-later
// WSJT-X's datagrams, built from the published format by the test: each message type we read,
// older shorter messages, and what must be refused (wrong magic, truncated, oversized, an
// impossible schema); the calling station inside a decoded message.

#include "map/spots/wsjtx_message.h"
#include "wsjtx_datagrams.h"

#include <QtTest>

using namespace kartovia::spots;
namespace w = wsjtx_test;

// Works on byte arrays and strings alone, with no socket or event loop: w:: builds a datagram,
// readWsjtxMessage() takes it apart, and stationInDecode() is tried on plain text.
class TestWsjtxMessage : public QObject
{
    Q_OBJECT
  private slots:
    void messages();
    void refused_data();
    void refused();
    void everyCutOfAStatus();
    void stations_data();
    void stations();
};

void TestWsjtxMessage::messages()
{
    // One message object serves all the reads below, so a value left over from an earlier datagram
    // would show in the checks for empty fields further down.
    WsjtxMessage m;
    QCOMPARE(readWsjtxMessage(w::heartbeat("JTDX"), m), WsjtxRead::Ok);
    QCOMPARE(m.type, WsjtxType::Heartbeat);
    QCOMPARE(m.id, QStringLiteral("JTDX"));
    QCOMPARE(m.maxSchema, 3u);
    QCOMPARE(m.version, QStringLiteral("2.6.1"));
    QCOMPARE(m.revision, QStringLiteral("abc123"));

    w::StatusFields f;
    f.dialHz = 7074000;
    f.dxCall = "VK2XYZ";
    f.dxGrid = "QF56";
    // The values checked below but not set in f are the fixed ones w::status() writes, such as the
    // report, the two audio offsets and the DE call and grid.
    QCOMPARE(readWsjtxMessage(w::status(f), m), WsjtxRead::Ok);
    QCOMPARE(m.type, WsjtxType::Status);
    QCOMPARE(m.schema, 3u);
    QCOMPARE(m.dialFrequencyHz, quint64(7074000));
    QCOMPARE(m.mode, QStringLiteral("FT8"));
    QCOMPARE(m.dxCall, QStringLiteral("VK2XYZ"));
    QCOMPARE(m.report, QStringLiteral("-10"));
    QVERIFY(m.txEnabled);
    QVERIFY(!m.transmitting);
    QCOMPARE(m.rxDf, 1500u);
    QCOMPARE(m.txDf, 1200u);
    QCOMPARE(m.deCall, QStringLiteral("F4ABC"));
    QCOMPARE(m.deGrid, QStringLiteral("JN18"));
    QCOMPARE(m.dxGrid, QStringLiteral("QF56"));

    QCOMPARE(readWsjtxMessage(w::decode("CQ DX F5XYZ JN18", 2100, "+"), m), WsjtxRead::Ok);
    QCOMPARE(m.type, WsjtxType::Decode);
    QVERIFY(m.isNew);
    // QDataStream writes a QTime as milliseconds since midnight: 12:34:45 is 45285 s, so 45285000.
    QCOMPARE(m.timeMs, quint32((12 * 3600 + 34 * 60 + 45) * 1000));
    QCOMPARE(m.snr, -12);
    QCOMPARE(m.deltaTime, 0.2);
    QCOMPARE(m.deltaFrequencyHz, 2100u);
    QCOMPARE(m.mode, QStringLiteral("+"));
    QCOMPARE(m.message, QStringLiteral("CQ DX F5XYZ JN18"));

    QCOMPARE(readWsjtxMessage(w::clear("WSJT-X - rig 2"), m), WsjtxRead::Ok);
    QCOMPARE(m.type, WsjtxType::Clear);
    QCOMPARE(m.id, QStringLiteral("WSJT-X - rig 2"));

    // Fields added by later versions at the end are ignored.
    QCOMPARE(readWsjtxMessage(w::decode("CQ F5XYZ JN18") + QByteArray(40, '\x7f'), m),
             WsjtxRead::Ok);
    QCOMPARE(m.message, QStringLiteral("CQ F5XYZ JN18"));

    // An older Status that ends after the DX call has no grid.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        // Written with schema 2 rather than the usual 3, which must be accepted too.
        w::begin(out, 1, "WSJT-X", 2)
            << quint64(14074000) << QByteArray("JT65") << QByteArray("K1ABC");
    }
    QCOMPARE(readWsjtxMessage(old, m), WsjtxRead::Ok);
    QCOMPARE(m.dxCall, QStringLiteral("K1ABC"));
    // The Status read earlier had QF56 here; it must not survive into this one.
    QVERIFY(m.dxGrid.isEmpty());

    // A null string (length 0xffffffff) reads as empty.
    QByteArray nullCall;
    {
        QDataStream out(&nullCall, QIODevice::WriteOnly);
        w::begin(out, 1, "WSJT-X") << quint64(14074000) << QByteArray("FT8");
        out << quint32(0xffffffff);
    }
    QCOMPARE(readWsjtxMessage(nullCall, m), WsjtxRead::Ok);
    QVERIFY(m.dxCall.isEmpty());
}

void TestWsjtxMessage::refused_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<int>("result");

    w::StatusFields f;
    f.dxCall = "K1ABC";
    const QByteArray status = w::status(f);
    QByteArray wrongMagic = status;
    // Byte 3 is the last of the big-endian magic: 0xda becomes 0xdb, a single bit off.
    wrongMagic[3] = char(0xdb);
    QByteArray littleEndian = status;
    std::reverse(littleEndian.begin(), littleEndian.begin() + 4);
    QByteArray schema0 = status;
    // The schema fills bytes 4 to 7, high byte first, so clearing byte 7 turns 3 into 0.
    schema0[7] = 0;
    QByteArray hugeString;
    {
        QDataStream out(&hugeString, QIODevice::WriteOnly);
        w::begin(out, 2, "WSJT-X")
            << true << QTime(1, 2, 3) << qint32(0) << 0.0 << quint32(0) << QByteArray("~");
        // A length of 2147483647 with two bytes behind it: the announced length has to be held
        // against what is left in the datagram.
        out << quint32(0x7fffffff) << quint8('C') << quint8('Q');
    }
    QByteArray unknownType;
    {
        QDataStream out(&unknownType, QIODevice::WriteOnly);
        w::begin(out, 12, "WSJT-X") << QByteArray("<adif>");
    }

    QTest::newRow("wrong magic") << wrongMagic << int(WsjtxRead::WrongMagic);
    QTest::newRow("magic little-endian") << littleEndian << int(WsjtxRead::WrongMagic);
    QTest::newRow("text") << QByteArray("W3LPL de DXSPIDER") << int(WsjtxRead::WrongMagic);
    // Fewer than four bytes count as truncated, not as a wrong magic.
    QTest::newRow("empty") << QByteArray() << int(WsjtxRead::Truncated);
    QTest::newRow("magic only") << status.left(4) << int(WsjtxRead::Truncated);
    QTest::newRow("no type") << status.left(8) << int(WsjtxRead::Truncated);
    // The id's length takes bytes 12 to 15, so this cut falls inside the length itself, before any
    // text.
    QTest::newRow("cut in the id") << status.left(14) << int(WsjtxRead::Truncated);
    // 22 is the header, 4 + 4 + 4 and the id's 4 + 6; three of the frequency's eight bytes follow.
    QTest::newRow("cut in the frequency") << status.left(22 + 3) << int(WsjtxRead::Truncated);
    QTest::newRow("string longer than the datagram") << hugeString << int(WsjtxRead::Truncated);
    QTest::newRow("schema 0") << schema0 << int(WsjtxRead::BadSchema);
    // The front part is a valid Status, so only the size can cause the refusal.
    QTest::newRow("oversized") << status + QByteArray(kMaxWsjtxDatagram, '\0')
                               << int(WsjtxRead::TooLarge);
    QTest::newRow("type we do not read") << unknownType << int(WsjtxRead::Ignored);
}

void TestWsjtxMessage::refused()
{
    QFETCH(QByteArray, datagram);
    QFETCH(int, result);
    WsjtxMessage m;
    // A marker: whatever the reason for not reading a datagram, the caller's message must be left
    // as it was.
    m.id = QStringLiteral("untouched");
    QCOMPARE(int(readWsjtxMessage(datagram, m)), result);
    QCOMPARE(m.id, QStringLiteral("untouched"));
}

void TestWsjtxMessage::everyCutOfAStatus()
{
    // Cut anywhere, a Status reads whole fields or is refused as truncated; it never reads a
    // part of a field as a value. Cuts between two optional fields read; others do not.
    w::StatusFields f;
    f.dxCall = "K1ABC";
    f.dxGrid = "FN42";
    const QByteArray full = w::status(f);
    // Field boundaries after the DX call, from the format: report "-10" (4+3), Tx mode "FT8"
    // (4+3), three bools, two quint32, DE call (4+5), DE grid (4+4), DX grid (4+4).
    const int afterDxCall = 4 + 4 + 4 + (4 + 6) + 8 + (4 + 3) + (4 + 5);
    // The sum above is 46, the shortest Status that reads; adding the sizes in turn gives 53, 60,
    // 61 and so on up to 96, the end of the DX grid.
    QList<int> boundaries{afterDxCall};
    for (int size : {7, 7, 1, 1, 1, 4, 4, 9, 8, 8})
        boundaries << boundaries.last() + size;
    // Stops at 96 although the datagram goes on: the fields after the DX grid are not part of this
    // check.
    for (int n = 0; n <= boundaries.last(); ++n) {
        WsjtxMessage m;
        const WsjtxRead r = readWsjtxMessage(full.left(n), m);
        const bool atBoundary = boundaries.contains(n);
        // Holds both ways: a cut at a boundary must read and any other must not, so 46 reads while
        // 45 and 47 fail. The message gives the length that broke the rule.
        QVERIFY2((r == WsjtxRead::Ok) == atBoundary, qPrintable(QString::number(n)));
        if (r == WsjtxRead::Ok)
            QCOMPARE(m.dxCall, QStringLiteral("K1ABC"));
        // Only the last cut holds the whole DX grid.
        if (n == boundaries.last())
            QCOMPARE(m.dxGrid, QStringLiteral("FN42"));
    }
}

void TestWsjtxMessage::stations_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("station"); // call@locator, empty for none
    QTest::newRow("CQ DX") << "CQ DX F5XYZ JN18"
                           << "F5XYZ@JN18";
    QTest::newRow("CQ") << "CQ F5XYZ JN18"
                        << "F5XYZ@JN18";
    QTest::newRow("CQ POTA") << "CQ POTA K1ABC FN42"
                             << "K1ABC@FN42";
    // The second call is the station transmitting; the first is the one it answers, and the
    // locator belongs to the sender.
    QTest::newRow("answer with grid") << "K1ABC F5XYZ JN18"
                                      << "F5XYZ@JN18";
    QTest::newRow("portable call") << "CQ EA8/DL1AB IL18"
                                   << "EA8/DL1AB@IL18";
    // The angle brackets around a hashed call are not part of the call and are removed.
    QTest::newRow("hashed call") << "CQ <PJ4/K1ABC> FK52"
                                 << "PJ4/K1ABC@FK52";
    QTest::newRow("lower case") << "cq f5xyz jn18"
                                << "F5XYZ@JN18";
    QTest::newRow("report") << "K1ABC F5XYZ -12"
                            << "";
    QTest::newRow("roger report") << "K1ABC F5XYZ R-05"
                                  << "";
    // RR73 has the form of a locator, two letters and two digits, but here it ends a contact, so
    // it must not place F5XYZ on the map.
    QTest::newRow("RR73") << "K1ABC F5XYZ RR73"
                          << "";
    QTest::newRow("73") << "K1ABC F5XYZ 73"
                        << "";
    QTest::newRow("free text") << "TNX BOB 73 GL"
                               << "";
    // Neither "DX" nor the locator itself may pass for the missing call.
    QTest::newRow("locator after no call") << "CQ DX JN18"
                                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWsjtxMessage::stations()
{
    QFETCH(QString, message);
    QFETCH(QString, station);
    const auto s = stationInDecode(message);
    // No station gives a null QString, which compares equal to the empty text in the table.
    QCOMPARE(s ? s->call + u'@' + s->locator : QString(), station);
}

QTEST_APPLESS_MAIN(TestWsjtxMessage)
#include "test_wsjtx_message.moc"
