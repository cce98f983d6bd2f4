/*
 * Sets up one board per test: the rig fills in the settings, derives the board values and code
 * tables from them, and passes all three to an encoder through cx(). Encoded frames collect in the
 * rig's state, where entry() and last() copy them out. The free helpers build the byte strings to
 * compare them with.
 */
#pragma once
// Shared fixtures of the encoder tests: a board's settings with the tables and
// derived values the encoders read, pictures, and byte-string helpers.
#include "pipeline/Encoders.h"

#include <initializer_list>
#include <vector>

namespace px::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        b.push_back(std::uint8_t(v));
    return b;
}

inline Bytes repeated(std::size_t n, int value)
{
    return Bytes(n, std::uint8_t(value));
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The six bytes that decodeRowFrame accepts as the end of a scan row, with t as the time byte and
// k as the row number: suffix(100, 3) is FF FD 64 FF FC 03.
inline Bytes suffix(int t, int k)
{
    return bytesOf({0xFF, 0xFD, t, 0xFF, 0xFC, k});
}

struct BoardRig {
    TabloSettings settings;
    CodeTables tables;
    CodeState state;
    BoardValues values;
    std::uint8_t lit = 0;  // the lit bit value, as the decoder wants it

    BoardRig(int width, int height, int mainBoard = 0, int majolType = 0, int dataPolarity = 0)
    {
        settings.Width = std::int16_t(width);
        settings.Height = std::int16_t(height);
        settings.MainBoard = std::int16_t(mainBoard);
        settings.MajolType = std::uint8_t(majolType);
        settings.DataPolarity = std::uint8_t(dataPolarity);
        settings.ShedatNoor = 100;
        settings.CountPower = 1;
        CreatAmperAmperAll(settings, values);  // one 40 A supply: 36 A
        setPolarity(dataPolarity);
        tables = makeCodeTables(settings.MajolType);
    }
    // Keeps the setting, the derived values and lit in step; writing DataPolarity directly would
    // leave lit stale.
    void setPolarity(int dataPolarity)
    {
        settings.DataPolarity = std::uint8_t(dataPolarity);
        FindDataPolarity(settings, values);
        lit = values.Int_LitValue;
    }
    EncoderContext cx() const { return EncoderContext{settings, values, tables}; }

    Surface board() const { return Surface(settings.Width, settings.Height); }

    Bytes entry(int i) const
    {
        auto e = state.FrameCodeList.entry(i);
        return Bytes(e.begin(), e.end());
    }
    // Needs at least one stored frame, or the index is -1.
    Bytes last() const { return entry(state.Int_FrameCodeCount() - 1); }
};

inline void setRed(Surface& s, int x, int y, int red)
{
    s.setPixel(x, y, makePixel(std::uint8_t(red), 0, 0));
}

} // namespace px::test
