// SPDX-License-Identifier: GPL-3.0-or-later
// What the feed makes of a data block, byte for byte: first line kept, its last character dropped.

#include "rotator/feed/feed_text.h"

#include <QTest>

class TestFeedText : public QObject
{
    Q_OBJECT
  private slots:
    void text_data();
    void text();
};

void TestFeedText::text_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("itemText");  // the item's text, kept as the last received text
    QTest::addColumn<QString>("delivered"); // to the display and the entry; empty: nothing

    QTest::newRow("47") << QByteArray("47\r\n\0", 5) << "47  "
                        << "47";
    QTest::newRow("0") << QByteArray("0\r\n\0", 4) << "0  "
                       << "0";
    QTest::newRow("360") << QByteArray("360\r\n\0", 6) << "360  "
                         << "360";
    QTest::newRow("empty item") << QByteArray("\0", 1) << ""
                                << "";
    QTest::newRow("line end only") << QByteArray("\r\n\0", 3) << "  "
                                   << "";
    QTest::newRow("bytes after the zero ignored") << QByteArray("5\r\n\0"
                                                                "99\r\n",
                                                                8)
                                                  << "5  "
                                                  << "5";
    // A block that breaks the item's rules (no line end) still loses its last character.
    QTest::newRow("no line end") << QByteArray("47\0", 3) << "47"
                                 << "4";
    QTest::newRow("blank before the digits") << QByteArray(" 47\r\n\0", 6) << " 47  "
                                             << "47 ";
    QTest::newRow("two lines") << QByteArray("1\r\n2\r\n\0", 7) << "1  2  "
                               << "1 2 ";
    QTest::newRow("tab and ESC to spaces") << QByteArray("4\t7\x1b\n\0", 6) << "4 7  "
                                           << "47 ";
    QTest::newRow("Windows-1252") << QByteArray("4\xb0\r\n\0", 5) << QString::fromUtf8("4°  ")
                                  << QString::fromUtf8("4°");
    QTest::newRow("single char") << QByteArray("7\0", 2) << "7"
                                 << "";
}

void TestFeedText::text()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, itemText);
    QCOMPARE(rotovia::itemTextOf(block), itemText);
    QTEST(rotovia::azimuthTextOf(itemText), "delivered");
}

QTEST_GUILESS_MAIN(TestFeedText)
#include "test_feed_text.moc"
