/*
 * Assembles an AVI byte string in memory from the inside out. A test fills a Video, and avi()
 * turns it into nested RIFF pieces: chunk() puts an id and size before raw bytes, list() is a
 * chunk led by a type, and u32() and u16() give the little-endian fields. Values go in unchecked,
 * so a test can describe a clip the reader has to refuse. No index chunk is written.
 */
#pragma once
// Writes small uncompressed AVI files for the tests.
#include <QByteArray>
#include <QList>

#include <cstdint>

namespace avibuild {

inline QByteArray u32(std::uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

inline QByteArray u16(std::uint16_t v)
{
    return u32(v).left(2);
}

// The size field leaves out the pad byte that keeps the next chunk on an even offset: 5 data bytes
// give size 5 and 14 bytes in all.
inline QByteArray chunk(const QByteArray& id, const QByteArray& data)
{
    QByteArray out = id + u32(std::uint32_t(data.size())) + data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

inline QByteArray list(const QByteArray& type, const QByteArray& content)
{
    return chunk("LIST", type + content);
}

struct Video {
    int width = 4;
    int height = 2;         // negative: rows stored top first
    int bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t scale = 1;
    std::uint32_t rate = 15; // frames per second = rate / scale
    QList<QByteArray> frames;  // the frames' bits, as stored
    QByteArray palette;        // for 8 bits: BGRX entries
    bool audioFirst = false;   // a non-video stream before the video one
};

inline QByteArray bitmapInfo(const Video& v)
{
    const int rows = v.height < 0 ? -v.height : v.height;
    // Rows are padded to whole 4-byte units: 4 pixels of 24 bits take 12 bytes, 1 pixel of 8 bits
    // takes 4.
    const std::uint32_t stride = std::uint32_t(((v.width * v.bits + 31) / 32) * 4);
    return u32(40) + u32(std::uint32_t(v.width)) + u32(std::uint32_t(v.height)) + u16(1) + u16(std::uint16_t(v.bits))
        + u32(v.compression) + u32(stride * std::uint32_t(rows)) + u32(0) + u32(0)
        + u32(std::uint32_t(v.palette.size() / 4)) + u32(0) + v.palette;
}

inline QByteArray streamHeader(const QByteArray& type, const Video& v)
{
    return type + QByteArray("DIB ") + u32(0) + u16(0) + u16(0) + u32(0) + u32(v.scale) + u32(v.rate) + u32(0)
        + u32(std::uint32_t(v.frames.size())) + u32(0) + u32(0xFFFFFFFF) + u32(0) + QByteArray(8, '\0');
}

inline QByteArray avi(const Video& v)
{
    // A rate of 0 writes 0 here instead of dividing by it; 1 / 15 gives 66666 microseconds a
    // frame.
    QByteArray avih = u32(v.rate ? 1000000u * v.scale / v.rate : 0) + QByteArray(12, '\0')
        + u32(std::uint32_t(v.frames.size())) + u32(0) + u32(v.audioFirst ? 2 : 1) + u32(0)
        + u32(std::uint32_t(v.width)) + u32(std::uint32_t(v.height < 0 ? -v.height : v.height)) + QByteArray(16, '\0');
    QByteArray streams;
    if (v.audioFirst)
        streams += list("strl", chunk("strh", streamHeader("auds", v)) + chunk("strf", QByteArray(16, '\0')));
    streams += list("strl", chunk("strh", streamHeader("vids", v)) + chunk("strf", bitmapInfo(v)));
    // The digits are the stream number, so the video becomes 01 when another stream comes first.
    const QByteArray id = v.audioFirst ? "01db" : "00db";
    QByteArray movi;
    for (const QByteArray& f : v.frames) {
        if (v.audioFirst)
            movi += chunk("00wb", QByteArray(6, '\x11'));
        movi += chunk(id, f);
    }
    const QByteArray body = QByteArray("AVI ") + list("hdrl", chunk("avih", avih) + streams) + list("movi", movi);
    return chunk("RIFF", body);
}

} // namespace avibuild
