// SPDX-License-Identifier: GPL-3.0-or-later
// The azimuth link's pure pieces: command parsing, names, data block, and the two stream readers
// fed in every possible split.

#include "link/line_reader.h"
#include "link/link_protocol.h"
#include "link/reply_reader.h"

#include <QTest>

using kv::link::Command;
using Kind = Command::Kind;
// Lets the "kind" column hold the enum in a QVariant.
Q_DECLARE_METATYPE(Command::Kind)

class TestLinkProtocol : public QObject
{
    Q_OBJECT
  private slots:
    void parseCommand_data();
    void parseCommand();
    void dataBlock_data();
    void dataBlock();
    void socketPath_data();
    void socketPath();
    void topicCase();
    void lineReaderAnySplit();
    void lineReaderLimit_data();
    void lineReaderLimit();
    void replyReaderAnySplit();
    void replyReaderErrors_data();
    void replyReaderErrors();
};

// Columns a command does not use are expected empty, so each row also checks that a word does not
// land in the wrong field.
void TestLinkProtocol::parseCommand_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("topic");
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QByteArray>("format");

    QTest::newRow("connect") << QByteArray("CONNECT Kartovia") << Kind::Connect
                             << QByteArray("Kartovia") << QByteArray() << QByteArray();
    // CONNECT without a topic is legal and differs from a named one only by its empty topic.
    QTest::newRow("wildcard connect")
        << QByteArray("CONNECT") << Kind::Connect << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("advise") << QByteArray("ADVISE azimuth TEXT") << Kind::Advise << QByteArray()
                            << QByteArray("azimuth") << QByteArray("TEXT");
    QTest::newRow("unadvise") << QByteArray("UNADVISE azimuth TEXT") << Kind::Unadvise
                              << QByteArray() << QByteArray("azimuth") << QByteArray("TEXT");
    // Runs of spaces and the trailing space must not count as empty words, or the word count would
    // be wrong.
    QTest::newRow("request, repeated spaces")
        << QByteArray("REQUEST  azimuth   TEXT ") << Kind::Request << QByteArray()
        << QByteArray("azimuth") << QByteArray("TEXT");
    // Only the verb is checked here. Item and format pass through as written, and the server turns
    // down the ones it does not know.
    QTest::newRow("item case kept") << QByteArray("REQUEST Azimuth text") << Kind::Request
                                    << QByteArray() << QByteArray("Azimuth") << QByteArray("text");
    QTest::newRow("disconnect") << QByteArray("DISCONNECT") << Kind::Disconnect << QByteArray()
                                << QByteArray() << QByteArray();
    // Invalid commands come back with every field empty, so no half-parsed word can be used by
    // mistake.
    const QByteArray none;
    QTest::newRow("empty") << QByteArray() << Kind::Invalid << none << none << none;
    QTest::newRow("lower-case verb")
        << QByteArray("connect Kartovia") << Kind::Invalid << none << none << none;
    QTest::newRow("two topics") << QByteArray("CONNECT Kartovia x") << Kind::Invalid << none << none
                                << none;
    QTest::newRow("request without format")
        << QByteArray("REQUEST azimuth") << Kind::Invalid << none << none << none;
    QTest::newRow("advise with extra word")
        << QByteArray("ADVISE azimuth TEXT now") << Kind::Invalid << none << none << none;
    QTest::newRow("disconnect with argument")
        << QByteArray("DISCONNECT now") << Kind::Invalid << none << none << none;
    QTest::newRow("poke") << QByteArray("POKE azimuth TEXT") << Kind::Invalid << none << none
                          << none;
    // The length is given because the bytes begin with a zero: without it the array would end
    // there and repeat the "empty" row.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01 \x7f", 5) << Kind::Invalid << none << none
                            << none;
}

void TestLinkProtocol::parseCommand()
{
    QFETCH(QByteArray, line);
    const Command cmd = kv::link::parseCommand(line);
    QTEST(cmd.kind, "kind");
    QTEST(cmd.topic, "topic");
    QTEST(cmd.item, "item");
    QTEST(cmd.format, "format");
}

// A block is the value plus CR, LF and a zero byte, and the message puts the block's size before
// it. For "47" that is 2 + 3 = 5 bytes, and with the 7 bytes of "DATA 5\n" 12 in all.
void TestLinkProtocol::dataBlock_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("47") << QByteArray("47") << QByteArray("47\r\n\0", 5)
                        << QByteArray("DATA 5\n47\r\n\0", 12);
    QTest::newRow("0") << QByteArray("0") << QByteArray("0\r\n\0", 4)
                       << QByteArray("DATA 4\n0\r\n\0", 11);
    QTest::newRow("360") << QByteArray("360") << QByteArray("360\r\n\0", 6)
                         << QByteArray("DATA 6\n360\r\n\0", 13);
    // The empty value drops CR and LF too but keeps the zero byte, so a block has at least one
    // byte and DATA 0 is left free to be an error.
    QTest::newRow("empty") << QByteArray() << QByteArray("\0", 1) << QByteArray("DATA 1\n\0", 8);
}

void TestLinkProtocol::dataBlock()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, block);
    QCOMPARE(kv::link::dataBlock(value), block);
    // Built from the expected block rather than the computed one, so the header is checked apart
    // from dataBlock().
    QTEST(kv::link::dataMessage(block), "message");
    // The way back: the line end and zero byte come off again, and the lone zero byte gives the
    // empty value.
    QCOMPARE(kv::link::valueOfBlock(block), value);
}

// An empty path is the answer for a name that is refused.
void TestLinkProtocol::socketPath_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::newRow("Kartovia") << "Kartovia"
                              << "/run/user/7/kartovia.dde";
    // The file name is lower-cased, so spellings that differ only in case meet at one socket.
    QTest::newRow("upper case") << "KARTOVIA"
                                << "/run/user/7/kartovia.dde";
    QTest::newRow("dash and digits") << "fake-kartovia_2"
                                     << "/run/user/7/fake-kartovia_2.dde";
    QTest::newRow("empty") << ""
                           << "";
    // Dots and slashes are refused outright rather than cleaned up, which keeps the result inside
    // the given directory.
    QTest::newRow("parent dir") << "../x"
                                << "";
    QTest::newRow("slash") << "a/b"
                           << "";
    QTest::newRow("with extension") << "Kartovia.exe"
                                    << "";
    QTest::newRow("space") << "Kar tovia"
                           << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Kartövia") << "";
    // Letters only, so it is the length alone that gets it refused.
    QTest::newRow("65 chars") << QString(65, QLatin1Char('k')) << "";
}

void TestLinkProtocol::socketPath()
{
    QFETCH(QString, service);
    QTEST(kv::link::socketPathIn(QStringLiteral("/run/user/7"), service), "path");
}

void TestLinkProtocol::topicCase()
{
    QVERIFY(kv::link::equalsIgnoringCase("KARTOVIA", kv::link::kTopic));
    QVERIFY(kv::link::equalsIgnoringCase("kartovia", kv::link::kTopic));
    // No trimming: a trailing space makes another topic.
    QVERIFY(!kv::link::equalsIgnoringCase("Kartovia ", kv::link::kTopic));
    // Same length and different only in the last letter, so the comparison has to run to the end.
    QVERIFY(!kv::link::equalsIgnoringCase("Kartovib", kv::link::kTopic));
}

// The CR before an LF is dropped, a bare LF gives an empty line, and the unfinished tail is held
// back.
void TestLinkProtocol::lineReaderAnySplit()
{
    const QByteArray stream("CONNECT Kartovia\nADVISE azimuth TEXT\r\n\nREQUEST az");
    const QList<QByteArray> expected{"CONNECT Kartovia", "ADVISE azimuth TEXT", ""};
    // Every cut into two writes gives the same lines and leaves the same half line.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        kv::link::LineReader reader;
        QList<QByteArray> lines;
        QByteArray line;
        for (const QByteArray &part : {stream.left(cut), stream.mid(cut)}) {
            reader.append(part);
            // Drained after each part, as one append may complete several lines.
            while (reader.next(line) == kv::link::LineReader::Status::Line)
                lines.append(line);
        }
        QCOMPARE(lines, expected);
        // The 10 bytes of "REQUEST az".
        QCOMPARE(reader.pendingBytes(), qsizetype(10));
        // Asking again without new bytes changes nothing.
        QCOMPARE(reader.next(line), kv::link::LineReader::Status::NeedMore);
    }
}

void TestLinkProtocol::lineReaderLimit_data()
{
    // Each part is handed over as one read.
    QTest::addColumn<QByteArrayList>("parts");
    QTest::addColumn<bool>("tooLong");
    const QByteArray max(kv::link::kMaxLineLength, 'x');
    QTest::newRow("256 and LF") << QByteArrayList{max + '\n'} << false;
    // The CR belongs to the line end and does not count towards the 256.
    QTest::newRow("256, CR, LF") << QByteArrayList{max + "\r\n"} << false;
    // A line of exactly the limit may still end properly, so the reader has to wait.
    QTest::newRow("256, no LF yet") << QByteArrayList{max} << false;
    // 257 bytes are buffered here, but the last is a CR that an LF may yet turn into a line end.
    QTest::newRow("256 and CR, LF in the next read") << QByteArrayList{max + '\r', "\n"} << false;
    QTest::newRow("256, then CR, then LF") << QByteArrayList{max, "\r", "\n"} << false;
    // The 257th byte is no CR, so no legal end is possible. Reporting it without an LF keeps a
    // sender that never ends its line from filling the buffer.
    QTest::newRow("257, no LF yet") << QByteArrayList{max + 'x'} << true;
    QTest::newRow("257 and LF") << QByteArrayList{max + "x\n"} << true;
    // The CR held back as a possible line end turns out to be text once x follows it.
    QTest::newRow("256, CR, then more text") << QByteArrayList{max + '\r', "x\n"} << true;
    // The good line in front is still handed out; only the next call reports TooLong.
    QTest::newRow("short line, then 300 bytes")
        << QByteArrayList{"OK\n" + QByteArray(300, '\0')} << true;
}

void TestLinkProtocol::lineReaderLimit()
{
    QFETCH(QByteArrayList, parts);
    QFETCH(bool, tooLong);
    kv::link::LineReader reader;
    QByteArray line;
    auto status = kv::link::LineReader::Status::NeedMore;
    for (const QByteArray &part : parts) {
        reader.append(part);
        status = reader.next(line);
        // Takes the complete lines until the reader says something else, so status ends as
        // NeedMore or TooLong.
        while (status == kv::link::LineReader::Status::Line)
            status = reader.next(line);
        if (status == kv::link::LineReader::Status::TooLong)
            break;
    }
    QCOMPARE(status == kv::link::LineReader::Status::TooLong, tooLong);
    if (tooLong) {
        // It stays so: nothing after an overlong line is trusted.
        reader.append("OK\n");
        QCOMPARE(reader.next(line), kv::link::LineReader::Status::TooLong);
    } else if (parts.last().endsWith('\n')) {
        // The line came whole, without its line end.
        QCOMPARE(line.size(), kv::link::kMaxLineLength);
        QVERIFY(!line.endsWith('\r'));
    }
}

void TestLinkProtocol::replyReaderAnySplit()
{
    // A block may hold LF and CR bytes of its own; they must not be read as line ends.
    static const char raw[] =
        "OK\nDATA 5\n47\r\n\0CHANGED azimuth\nNO\nDATA 4\n\n\n\n\0DATA 1\n\0OK\n";
    // sizeof counts the literal's own closing zero, hence the minus one. A length found by
    // searching for a zero would stop inside the first block.
    const QByteArray stream(raw, sizeof raw - 1);
    using K = kv::link::ReplyReader::Reply::Kind;
    const QList<QPair<K, QByteArray>> expected{
        {K::Ok, {}}, {K::Data, QByteArray("47\r\n\0", 5)}, {K::Changed, "azimuth"},
        {K::No, {}}, {K::Data, QByteArray("\n\n\n\0", 4)}, {K::Data, QByteArray("\0", 1)},
        {K::Ok, {}}};
    // Step 1 cuts at every byte, within headers as well as blocks; step 100 hands over the whole
    // 56-byte stream in one read.
    for (int step : {1, 2, 3, 7, 100}) {
        kv::link::ReplyReader reader;
        QList<QPair<K, QByteArray>> got;
        kv::link::ReplyReader::Reply reply;
        for (qsizetype i = 0; i < stream.size(); i += step) {
            // sliced() must stay within the stream, so the last piece is cut short: with step 3 it
            // starts at 54 and holds 2 bytes.
            reader.append(
                QByteArrayView(stream).sliced(i, qMin<qsizetype>(step, stream.size() - i)));
            kv::link::ReplyReader::Status status;
            while ((status = reader.next(reply)) == kv::link::ReplyReader::Status::Reply)
                got.append({reply.kind, reply.payload});
            // Stopping within a header or a block is no error, only a reason to wait.
            QCOMPARE(status, kv::link::ReplyReader::Status::NeedMore);
        }
        QCOMPARE(got, expected);
    }
}

void TestLinkProtocol::replyReaderErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unknown reply") << QByteArray("HELLO\n");
    QTest::newRow("empty line") << QByteArray("\n");
    // Even an empty value needs one byte, so a size of zero cannot be a real block.
    QTest::newRow("DATA 0") << QByteArray("DATA 0\n");
    QTest::newRow("negative size") << QByteArray("DATA -1\n");
    QTest::newRow("size not a number") << QByteArray("DATA 5x\n");
    // Larger than 32 bits can hold; it must be refused and not wrap round to a small size.
    QTest::newRow("huge block") << QByteArray("DATA 99999999999999\n");
    // One above the limit of 4096, and refused on the header alone, before any block byte has
    // come.
    QTest::newRow("block above limit") << QByteArray("DATA 4097\n");
    // The space is there but the item after it is empty.
    QTest::newRow("CHANGED without item") << QByteArray("CHANGED \n");
    // There is no LF, so the error must come from the length without waiting for a line end.
    QTest::newRow("overlong line") << QByteArray(300, 'O');
}

void TestLinkProtocol::replyReaderErrors()
{
    QFETCH(QByteArray, bytes);
    kv::link::ReplyReader reader;
    reader.append(bytes);
    kv::link::ReplyReader::Reply reply;
    QCOMPARE(reader.next(reply), kv::link::ReplyReader::Status::Error);
    // A good reply afterwards does not clear the error: once a reply is misread, the reader cannot
    // know where the next one starts.
    reader.append("OK\n");
    QCOMPARE(reader.next(reply), kv::link::ReplyReader::Status::Error);
}

QTEST_GUILESS_MAIN(TestLinkProtocol)
#include "test_link_protocol.moc"
