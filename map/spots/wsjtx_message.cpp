// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/spots/wsjtx_message.h"

#include "map/spots/spot.h"

#include <QStringList>

#include <cstring>

namespace kartovia::spots
{

namespace
{

// A big-endian reader that never reads past the end: each read says whether the field was
// whole. `atEnd()` tells an older, shorter message from one cut inside a field.
class Reader
{
  public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_pos == m_bytes.size(); }

    bool u8(quint8 &v)
    {
        if (m_bytes.size() - m_pos < 1)
            return false;
        v = quint8(m_bytes[m_pos++]);
        return true;
    }
    bool boolean(bool &v)
    {
        quint8 b = 0;
        if (!u8(b))
            return false;
        v = b != 0;
        return true;
    }
    bool u32(quint32 &v)
    {
        quint64 w = 0;
        if (!big(4, w))
            return false;
        v = quint32(w);
        return true;
    }
    bool i32(qint32 &v)
    {
        quint32 w = 0;
        if (!u32(w))
            return false;
        v = qint32(w);
        return true;
    }
    bool u64(quint64 &v) { return big(8, v); }
    bool f64(double &v)
    {
        quint64 w = 0;
        if (!big(8, w))
            return false;
        std::memcpy(&v, &w, sizeof v);
        return true;
    }
    // utf8: a quint32 length (0xffffffff: null) and that many bytes.
    bool utf8(QString &v)
    {
        quint32 n = 0;
        if (!u32(n))
            return false;
        if (n == 0xffffffffu) {
            v.clear();
            return true;
        }
        if (quint64(n) > quint64(m_bytes.size() - m_pos))
            return false;
        v = QString::fromUtf8(m_bytes.sliced(m_pos, n));
        m_pos += n;
        return true;
    }

  private:
    bool big(int n, quint64 &v)
    {
        if (m_bytes.size() - m_pos < n)
            return false;
        quint64 w = 0;
        for (int i = 0; i < n; ++i)
            w = (w << 8) | quint8(m_bytes[m_pos++]);
        v = w;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The newest schema WSJT-X has defined so far is 3; a few numbers beyond are allowed for versions
// to come, whose encodings of these fields are expected to stay the same.
constexpr quint32 kMaxSchema = 16;

} // namespace

WsjtxRead readWsjtxMessage(QByteArrayView datagram, WsjtxMessage &out)
{
    if (datagram.size() > kMaxWsjtxDatagram)
        return WsjtxRead::TooLarge;
    Reader r(datagram);
    quint32 magic = 0;
    if (!r.u32(magic))
        return datagram.size() >= 1 && quint8(datagram[0]) != 0xad ? WsjtxRead::WrongMagic
                                                                   : WsjtxRead::Truncated;
    if (magic != kWsjtxMagic)
        return WsjtxRead::WrongMagic;
    WsjtxMessage m;
    quint32 type = 0;
    if (!r.u32(m.schema) || !r.u32(type))
        return WsjtxRead::Truncated;
    if (m.schema == 0 || m.schema > kMaxSchema)
        return WsjtxRead::BadSchema;
    if (type > quint32(WsjtxType::Clear))
        return WsjtxRead::Ignored;
    m.type = WsjtxType(type);
    if (!r.utf8(m.id))
        return WsjtxRead::Truncated;

    // Reads the optional trailing fields in order: a message may end between two of them (an
    // older version), never inside one.
    bool whole = true;
    auto optional = [&](auto read) {
        if (!whole || r.atEnd()) {
            whole = false;
            return true;
        }
        return read();
    };

    switch (m.type) {
    case WsjtxType::Heartbeat:
        if (!optional([&] { return r.u32(m.maxSchema); }) ||
            !optional([&] { return r.utf8(m.version); }) ||
            !optional([&] { return r.utf8(m.revision); }))
            return WsjtxRead::Truncated;
        break;
    case WsjtxType::Status:
        if (!r.u64(m.dialFrequencyHz) || !r.utf8(m.mode) || !r.utf8(m.dxCall))
            return WsjtxRead::Truncated;
        if (!optional([&] { return r.utf8(m.report); }) ||
            !optional([&] { return r.utf8(m.txMode); }) ||
            !optional([&] { return r.boolean(m.txEnabled); }) ||
            !optional([&] { return r.boolean(m.transmitting); }) ||
            !optional([&] { return r.boolean(m.decoding); }) ||
            !optional([&] { return r.u32(m.rxDf); }) || !optional([&] { return r.u32(m.txDf); }) ||
            !optional([&] { return r.utf8(m.deCall); }) ||
            !optional([&] { return r.utf8(m.deGrid); }) ||
            !optional([&] { return r.utf8(m.dxGrid); }))
            return WsjtxRead::Truncated;
        break;
    case WsjtxType::Decode:
        if (!r.boolean(m.isNew) || !r.u32(m.timeMs) || !r.i32(m.snr) || !r.f64(m.deltaTime) ||
            !r.u32(m.deltaFrequencyHz) || !r.utf8(m.mode) || !r.utf8(m.message))
            return WsjtxRead::Truncated;
        if (!optional([&] { return r.boolean(m.lowConfidence); }) ||
            !optional([&] { return r.boolean(m.offAir); }))
            return WsjtxRead::Truncated;
        break;
    case WsjtxType::Clear:
        break;
    }
    out = m;
    return WsjtxRead::Ok;
}

std::optional<DecodedStation> stationInDecode(const QString &message)
{
    const QStringList words = message.toUpper().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || !isLocator(words.last()) || words.last().size() != 4)
        return std::nullopt;
    QString call = words[words.size() - 2];
    // A call that WSJT-X only knows by its hash is shown in angle brackets.
    if (call.size() > 2 && call.startsWith(u'<') && call.endsWith(u'>'))
        call = call.mid(1, call.size() - 2);
    if (!isCallSign(call))
        return std::nullopt;
    // "R JN18"-like replies carry a report before the locator, never a call: isCallSign refuses
    // "R" and reports ("-12", "R-05").
    return DecodedStation{call, words.last()};
}

QString modeOfDecodeSymbol(const QString &symbol)
{
    if (symbol == u"~")
        return QStringLiteral("FT8");
    if (symbol == u"+")
        return QStringLiteral("FT4");
    if (symbol == u"#")
        return QStringLiteral("JT65");
    if (symbol == u"@")
        return QStringLiteral("JT9");
    if (symbol == u"&")
        return QStringLiteral("MSK144");
    return {};
}

} // namespace kartovia::spots
