#pragma once
// Writes small GIF files for the tests. The image data is LZW that never
// grows its code table: a clear code after every two pixels keeps every code
// three bits wide, which any decoder reads.
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

namespace gifbuild {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline void word(QByteArray& out, int v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

// "GIF89a", the logical screen and a global colour table of four colours.
inline QByteArray header(int width, int height, const std::vector<Rgb>& colours)
{
    QByteArray out("GIF89a");
    word(out, width);
    word(out, height);
    out += char(0x80 | 0x10 | 0x01);  // global table of 4 entries
    out += char(0);                   // background colour index
    out += char(0);                   // aspect ratio
    for (int i = 0; i < 4; ++i) {
        const Rgb c = i < int(colours.size()) ? colours[std::size_t(i)] : Rgb{};
        out += char(c.r);
        out += char(c.g);
        out += char(c.b);
    }
    return out;
}

// The looping application extension; it ends with a 00 terminator.
inline QByteArray looping()
{
    QByteArray out("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
    return out;
}

inline QByteArray control(int delay)
{
    QByteArray out("\x21\xF9\x04\x00", 4);
    word(out, delay);
    out += char(0);  // transparent colour index
    out += char(0);  // terminator
    return out;
}

// A graphic control extension with a disposal method (0 none, 1 keep,
// 2 restore to background, 3 restore to previous) and, when
// `transparentIndex` is 0 or more, that colour index transparent.
inline QByteArray control(int delay, int disposal, int transparentIndex)
{
    QByteArray out("\x21\xF9\x04", 3);
    out += char(((disposal & 7) << 2) | (transparentIndex >= 0 ? 1 : 0));
    word(out, delay);
    out += char(transparentIndex >= 0 ? transparentIndex : 0);
    out += char(0);
    return out;
}

// An image descriptor and its data; `pixels` holds colour indexes 0..3.
inline QByteArray image(int left, int top, int width, int height, const std::vector<int>& pixels)
{
    QByteArray out("\x2C", 1);
    word(out, left);
    word(out, top);
    word(out, width);
    word(out, height);
    out += char(0);  // no local table, not interlaced
    out += char(2);  // minimum code size
    std::vector<int> codes;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % 2 == 0)
            codes.push_back(4);  // clear
        codes.push_back(pixels[i] & 3);
    }
    codes.push_back(5);  // end of information
    QByteArray data;
    unsigned acc = 0;
    int bits = 0;
    for (int c : codes) {
        acc |= unsigned(c) << bits;
        bits += 3;
        while (bits >= 8) {
            data += char(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        data += char(acc & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    return out;
}

inline std::vector<int> solid(int width, int height, int index)
{
    return std::vector<int>(std::size_t(width * height), index);
}

inline QByteArray trailer()
{
    return QByteArray("\x3B", 1);
}

} // namespace gifbuild
