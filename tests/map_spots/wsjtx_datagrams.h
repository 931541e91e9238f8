// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WSJT-X datagrams built the way WSJT-X writes them (its published NetworkMessage format):
// QDataStream, big-endian, magic 0xadbccbda, schema, type, then the fields; "utf8" strings are
// QByteArrays (quint32 length, bytes). Written here independently of the reader under test.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QTime>

namespace wsjtx_test
{

inline QDataStream &begin(QDataStream &out, quint32 type, const QByteArray &id, quint32 schema = 3)
{
    out.setVersion(QDataStream::Qt_5_4);
    out << quint32(0xadbccbda) << schema << type << id;
    return out;
}

inline QByteArray heartbeat(const QByteArray &id = "WSJT-X")
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    begin(out, 0, id) << quint32(3) << QByteArray("2.6.1") << QByteArray("abc123");
    return b;
}

struct StatusFields {
    QByteArray id = "WSJT-X";
    quint64 dialHz = 14074000;
    QByteArray mode = "FT8";
    QByteArray dxCall;
    QByteArray dxGrid;
};

inline QByteArray status(const StatusFields &f)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    begin(out, 1, f.id) << f.dialHz << f.mode << f.dxCall << QByteArray("-10") << f.mode
                        << true  // Tx enabled
                        << false // transmitting
                        << false // decoding
                        << quint32(1500) << quint32(1200) << QByteArray("F4ABC")
                        << QByteArray("JN18") << f.dxGrid << false // Tx watchdog
                        << QByteArray() << false << quint8(0)      // sub-mode, fast, special
                        << quint32(0xffffffff) << quint32(15)      // tolerance, T/R period
                        << QByteArray("Default");                  // configuration name
    return b;
}

inline QByteArray decode(const QByteArray &message, quint32 df = 1234,
                         const QByteArray &modeSymbol = "~", const QByteArray &id = "WSJT-X")
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    begin(out, 2, id) << true << QTime(12, 34, 45) << qint32(-12) << double(0.2) << df << modeSymbol
                      << message << false << false;
    return b;
}

inline QByteArray clear(const QByteArray &id = "WSJT-X")
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    begin(out, 3, id);
    return b;
}

} // namespace wsjtx_test
