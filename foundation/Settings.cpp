#include "foundation/Settings.h"

#include <cstring>
#include <type_traits>

namespace px {

namespace {

// Visits every member in file order; both directions of the file form use it,
// so they cannot disagree.
template <typename Record, typename Visitor>
void forEachMember(Record& s, Visitor&& v)
{
    v(s.Width);
    v(s.Height);
    v(s.ColorCount);
    v(s.MajolType);
    v(s.FrameCountThis1Page);
    v(s.DataPolarity);
    v(s.OEPolarity);
    v(s.Reserved1);
    v(s.Mode2RGB);
    v(s.Nasb);
    v(s.MohafezatAzPower);
    v(s.CountPower);
    v(s.PowerAmper);
    v(s.Reserved2);
    v(s.Clasic);
    v(s.TempCalibr);
    v(s.MainBoard);
    v(s.ShedatNoor);
    v(s.LastCity);
    v(s.LastOstan);
    v(s.HatehOffset);
    v(s.Zaban);
    v(s.Reserved3);
}

struct Writer {
    QByteArray& out;
    void operator()(std::uint8_t v) { out.append(char(v)); }
    void operator()(std::int16_t v)
    {
        const auto u = std::uint16_t(v);
        out.append(char(u & 0xFF));
        out.append(char(u >> 8));
    }
    template <std::size_t N>
    void operator()(const std::array<std::uint8_t, N>& a)
    {
        for (std::uint8_t b : a)
            out.append(char(b));
    }
};

struct Reader {
    const unsigned char* p;
    void operator()(std::uint8_t& v) { v = *p++; }
    void operator()(std::int16_t& v)
    {
        v = std::int16_t(std::uint16_t(p[0] | (p[1] << 8)));
        p += 2;
    }
    template <std::size_t N>
    void operator()(std::array<std::uint8_t, N>& a)
    {
        std::memcpy(a.data(), p, N);
        p += N;
    }
};

} // namespace

QByteArray TabloSettings::toFileBytes() const
{
    QByteArray out;
    out.reserve(FileSize);
    forEachMember(*this, Writer{out});
    return out;
}

std::optional<TabloSettings> TabloSettings::fromFileBytes(QByteArrayView bytes)
{
    if (bytes.size() < FileSize)
        return std::nullopt;
    TabloSettings s;
    forEachMember(s, Reader{reinterpret_cast<const unsigned char*>(bytes.data())});
    return s;
}

} // namespace px
