// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/vector/world_vector.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kartovia
{

namespace
{

constexpr int kPaletteSlots = 6;

// A read past the end sets failed_ and returns zero or an empty value without moving pos_. Nothing
// clears the flag, so several fields may be read before failed() is tested. The byte array is held
// by reference and must outlive the reader.
class Reader
{
  public:
    explicit Reader(const QByteArray &bytes) : data_(bytes) {}

    bool failed() const { return failed_; }
    qsizetype position() const { return pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    template <typename T> T fixed()
    {
        T value{};
        if (pos_ + qsizetype(sizeof(T)) > data_.size()) {
            failed_ = true;
            return value;
        }
        std::memcpy(&value, data_.constData() + pos_, sizeof(T)); // little-endian hosts only
        pos_ += sizeof(T);
        return value;
    }

    QByteArray bytes(qsizetype n)
    {
        if (pos_ + n > data_.size()) {
            failed_ = true;
            return {};
        }
        const QByteArray out = data_.mid(pos_, n);
        pos_ += n;
        return out;
    }

    // Seven bits per byte, lowest group first, the high bit set while more follow; the lowest bit
    // of the joined value carries the sign. Bytes 0x83 0x01 give 3 + 128 = 131, which is odd, so
    // 65 ^ -1 = -66.
    qint64 zigzag()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const quint8 byte = fixed<quint8>();
            if (failed_)
                return 0;
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return qint64(value >> 1) ^ -qint64(value & 1);
        }
        failed_ = true;
        return 0;
    }

    // The first point is absolute, the later ones are steps from the point before, in units of
    // 1e-5 degree (235000 is 2.35). Summing integers keeps rounding errors from piling up along
    // the ring.
    Ring ring()
    {
        const quint32 count = fixed<quint32>();
        Ring out;
        // A point takes at least two bytes, so a count above the data's size cannot be true;
        // refusing it keeps reserve() from asking for a huge block.
        if (failed_ || count > quint32(data_.size())) {
            failed_ = true;
            return out;
        }
        out.reserve(count);
        qint64 x = 0;
        qint64 y = 0;
        for (quint32 i = 0; i < count && !failed_; ++i) {
            if (i == 0) {
                x = fixed<qint32>();
                y = fixed<qint32>();
            } else if (__builtin_add_overflow(x, zigzag(), &x) ||
                       __builtin_add_overflow(y, zigzag(), &y)) {
                // Steps that leave the range of the sum are a damaged file, not a place.
                failed_ = true;
                break;
            }
            out.push_back({x * 1e-5, y * 1e-5});
        }
        return out;
    }

  private:
    const QByteArray &data_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// A ring whose longitudes run once around the globe encircles a pole: it is closed through the
// pole on the side where the ring lies, so that it bounds its area in longitude and latitude.
void closeAroundPole(Ring &ring)
{
    if (ring.size() < 3)
        return;
    // A ring from -180 to 180 has a sweep of 360; one that ends at the longitude where it began
    // has 0 and is left alone.
    const double sweep = ring.back().lon - ring.front().lon;
    if (std::fabs(std::fabs(sweep) - 360.0) > 1e-6)
        return;
    double meanLat = 0;
    for (const LonLat &p : ring)
        meanLat += p.lat;
    // With a mean latitude of -75, a ring from -180 to 180 gets (180, -90), (-180, -90) and its
    // first point again.
    const double pole = meanLat < 0 ? -90.0 : 90.0;
    const double lastLon = ring.back().lon;
    const double firstLon = ring.front().lon;
    ring.push_back({lastLon, pole});
    ring.push_back({firstLon, pole});
    ring.push_back(ring.front());
}

// x is longitude and y latitude, so top() is the southern edge. No rings give a null rectangle.
QRectF boundsOf(const std::vector<Ring> &rings)
{
    double minLon = 1e9, maxLon = -1e9, minLat = 1e9, maxLat = -1e9;
    for (const Ring &ring : rings)
        for (const LonLat &p : ring) {
            minLon = std::min(minLon, p.lon);
            maxLon = std::max(maxLon, p.lon);
            minLat = std::min(minLat, p.lat);
            maxLat = std::max(maxLat, p.lat);
        }
    return rings.empty() ? QRectF() : QRectF(minLon, minLat, maxLon - minLon, maxLat - minLat);
}

// Greedy colouring on touching bounds: neighbours mostly get different assigned.
std::vector<int> colourSlots(const std::vector<Country> &countries)
{
    std::vector<int> assigned(countries.size(), 0);
    for (size_t i = 0; i < countries.size(); ++i) {
        bool used[kPaletteSlots] = {};
        // QRectF::intersects is false for rectangles that merely share an edge, hence the margin
        // of 0.2 degrees.
        const QRectF grown = countries[i].bounds.adjusted(-0.2, -0.2, 0.2, 0.2);
        for (size_t j = 0; j < i; ++j)
            if (grown.intersects(countries[j].bounds))
                used[assigned[j]] = true;
        // The search wraps around: from slot 4, with 4 and 5 taken, it tries 0 next. With all six
        // taken the starting slot stays.
        int slot = int(qHash(countries[i].code) % kPaletteSlots);
        for (int k = 0; k < kPaletteSlots; ++k)
            if (!used[(slot + k) % kPaletteSlots]) {
                slot = (slot + k) % kPaletteSlots;
                break;
            }
        assigned[i] = slot;
    }
    return assigned;
}

} // namespace

// The reads follow the layout of the data, so their order is fixed. After an error the world holds
// what was read so far, without colourSlot and trig, so ok() has to be tested first.
VectorWorld parseVectorWorld(const QByteArray &bytes, bool withTrig)
{
    VectorWorld world;
    Reader in(bytes);
    if (in.bytes(4) != "KVW1") {
        world.error = QStringLiteral("not a vector world (no KVW1 header)");
        return world;
    }
    const quint16 countryCount = in.fixed<quint16>();
    for (quint16 i = 0; i < countryCount && !in.failed(); ++i) {
        Country c;
        c.code = QString::fromLatin1(in.bytes(2));
        c.name = QString::fromUtf8(in.bytes(in.fixed<quint8>()));
        const quint16 ringCount = in.fixed<quint16>();
        for (quint16 r = 0; r < ringCount && !in.failed(); ++r) {
            c.rings.push_back(in.ring());
            closeAroundPole(c.rings.back());
        }
        c.bounds = boundsOf(c.rings);
        world.countries.push_back(std::move(c));
    }
    for (std::vector<Ring> *group : {&world.coastlines, &world.lakes, &world.lakeIslands}) {
        const quint32 count = in.fixed<quint32>();
        for (quint32 r = 0; r < count && !in.failed(); ++r)
            group->push_back(in.ring());
    }
    // Bytes left over after the last ring count as malformed too.
    if (in.failed() || !in.atEnd()) {
        world.error =
            QStringLiteral("vector world cut short or malformed at byte %1").arg(in.position());
        return world;
    }
    world.colourSlot = colourSlots(world.countries);
    if (!withTrig)
        return world;
    size_t points = 0;
    for (const Country &c : world.countries)
        for (const Ring &ring : c.rings)
            points += ring.size();
    for (const std::vector<Ring> *group : {&world.coastlines, &world.lakes, &world.lakeIslands})
        for (const Ring &ring : *group)
            points += ring.size();
    world.trig.reserve(points);
    // The countries' rings are already closed around the poles here, so the points added there
    // have entries too.
    const auto addTrig = [&world](const Ring &ring) {
        for (const LonLat &p : ring)
            world.trig.push_back(SphereTrig::of(p.lat, p.lon));
    };
    for (const Country &c : world.countries)
        for (const Ring &ring : c.rings)
            addTrig(ring);
    for (const std::vector<Ring> *group : {&world.coastlines, &world.lakes, &world.lakeIslands})
        for (const Ring &ring : *group)
            addTrig(ring);
    return world;
}

// Each variant is read at its first use and kept, a failed read included. They are separate
// objects, so a ProjectedWorld made from one does not serve the other.
const VectorWorld &builtInVectorWorld(bool withTrig)
{
    const auto read = [](bool trig) {
        QFile file(QString::fromLatin1(kWorldVectorResource));
        if (!file.open(QIODevice::ReadOnly)) {
            VectorWorld missing;
            missing.error = QStringLiteral("the vector world %1 is not built into this program")
                                .arg(QString::fromLatin1(kWorldVectorResource));
            return missing;
        }
        return parseVectorWorld(file.readAll(), trig);
    };
    if (withTrig) {
        static const VectorWorld world = read(true);
        return world;
    }
    static const VectorWorld plain = read(false);
    return plain;
}

// A ring from 170 to 190 holds longitude -175, which is met at -175 + 360 = 185. An empty ring
// holds nothing.
bool ringContains(const Ring &ring, double lat, double lon)
{
    bool inside = false;
    for (double shift : {-360.0, 0.0, 360.0}) {
        const double x = lon + shift;
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const LonLat &a = ring[i];
            const LonLat &b = ring[j];
            // Comparing both ends the same way counts a shared corner once and skips level edges,
            // so the division is never by zero.
            if ((a.lat > lat) != (b.lat > lat) &&
                x < (b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace kartovia
