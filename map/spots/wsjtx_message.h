// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WSJT-X's UDP messages (its published NetworkMessage format): a big-endian header, the magic
// number 0xadbccbda and the schema number, then the message type and its fields in QDataStream
// encoding. We read Heartbeat (0), Status (1), Decode (2) and Clear (3); other types are
// recognised and ignored. Fields added at the end of a message by later versions are ignored;
// an older message that ends after a whole field reads the fields it has.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kartovia::spots
{

inline constexpr quint32 kWsjtxMagic = 0xadbccbda;
// The largest datagram read; WSJT-X's messages are far smaller.
inline constexpr qsizetype kMaxWsjtxDatagram = 16384;

enum class WsjtxType : quint32 { Heartbeat = 0, Status = 1, Decode = 2, Clear = 3 };

enum class WsjtxRead {
    Ok,
    Ignored,    // a well-formed header of a message type we do not read
    WrongMagic, // not a WSJT-X message
    BadSchema,  // schema 0, or beyond those that exist
    Truncated,  // ends inside a field, or before the fields every version sends
    TooLarge,   // longer than kMaxWsjtxDatagram
};

struct WsjtxMessage {
    WsjtxType type = WsjtxType::Heartbeat;
    quint32 schema = 0;
    QString id; // the sending program's unique key ("WSJT-X")

    // Heartbeat
    quint32 maxSchema = 0;
    QString version;
    QString revision;

    // Status
    quint64 dialFrequencyHz = 0;
    QString mode; // Status: "FT8"; Decode: the mode's symbol ("~" for FT8)
    QString dxCall;
    QString report;
    QString txMode;
    bool txEnabled = false;
    bool transmitting = false;
    bool decoding = false;
    quint32 rxDf = 0;
    quint32 txDf = 0;
    QString deCall;
    QString deGrid;
    QString dxGrid;

    // Decode
    bool isNew = false;
    quint32 timeMs = 0; // ms since midnight UTC; 0xffffffff when null
    qint32 snr = 0;
    double deltaTime = 0;
    quint32 deltaFrequencyHz = 0;
    QString message;
    bool lowConfidence = false;
    bool offAir = false;
};

WsjtxRead readWsjtxMessage(QByteArrayView datagram, WsjtxMessage &out);

// The station a decoded message says is calling with its locator: "CQ DX F5XYZ JN18",
// "CQ F5XYZ JN18" and "K1ABC F5XYZ JN18" give F5XYZ at JN18. Nothing when the message ends in no
// locator (reports, "RR73", "73", free text).
struct DecodedStation {
    QString call;
    QString locator;
};
std::optional<DecodedStation> stationInDecode(const QString &message);

// The mode a Decode's symbol stands for ("~" FT8, "+" FT4, "#" JT65, "@" JT9, "&" MSK144);
// empty when unknown.
QString modeOfDecodeSymbol(const QString &symbol);

} // namespace kartovia::spots
