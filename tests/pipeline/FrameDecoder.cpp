/*
 * Rebuilds the picture of lit LEDs from coded bytes, so that a test can check what a board would
 * show. The row decoders first recover column bytes and place them through placeColumnByte and the
 * chain table; the column decoders set the LEDs directly from a fixed order of eight-row groups.
 * Decoding stops at the first fault, which is described in error, and the picture then holds only
 * what was placed before it.
 */
#include "FrameDecoder.h"

namespace px::test {

namespace {

// Bit b of the column byte at index i of scan row k is the LED at this
// column and row.
void placeColumnByte(DecodedFrame& f, const CodeTables& tables, int k, int i, std::uint8_t byte, int bands,
                     std::uint8_t litValue)
{
    // Every 64 column bytes cover 16 board columns in eight chain segments of eight bytes: i = 70
    // gives off 16, segment 0 and x = 16 + seg.x + 6.
    const int off = i / 64 * 16;
    const ChainSegment seg = tables.MajolTable[std::size_t(i % 64 / 8)];
    const int x = off + seg.x + i % 8;
    for (int b = 0; b < bands; ++b) {
        // Bits are 16 rows apart, so bit 2 in scan row 3 lands on row 35 + seg.row.
        const int r = 16 * b + k + seg.row;
        const bool isLit = ((byte >> b) & 1) == litValue;
        f.lit[std::size_t(r) * std::size_t(f.width) + std::size_t(x)] = isLit ? 1 : 0;
    }
}

} // namespace

DecodedFrame decodeRowFrame(std::span<const std::uint8_t> bytes, RunScheme scheme, int maxRun, int width,
                            const CodeTables& tables, std::uint8_t litValue)
{
    DecodedFrame f;
    f.width = width;
    // A nibble has four bits, one per band of 16 rows, hence 64 rows; a whole byte has eight,
    // hence 128.
    f.rows = scheme == RunScheme::Nibbles ? 64 : 128;
    f.lit.assign(std::size_t(width) * std::size_t(f.rows), 0);
    const int bands = scheme == RunScheme::Nibbles ? 4 : 8;
    const std::size_t rowLen = std::size_t(width) * 4;
    std::size_t p = 0;
    bool haveTime = false;
    // Scan rows arrive from 3 down to 0, and each suffix must carry the number expected here.
    for (int k = 3; k >= 0; --k) {
        std::vector<std::uint8_t> row;
        for (;;) {
            if (p >= bytes.size())
                return f.error = "frame ends inside scan row " + std::to_string(k), f;
            // 0xFF cannot open a valid run: as a pair it would mean length 0, as a nibble byte
            // length 15, one more than the 14 allowed there.
            if (bytes[p] == 0xFF) {
                if (p + 1 >= bytes.size())
                    return f.error = "marker at the end", f;
                const std::uint8_t m = bytes[p + 1];
                // The split marker is '4' in scan row 3 down to '1' in row 0. It adds no column
                // bytes; only its position in the row is kept.
                if (m == std::uint8_t('1' + k)) {
                    if (f.split[k] >= 0)
                        return f.error = "two split markers", f;
                    f.split[k] = int(row.size());
                    p += 2;
                    continue;
                }
                if (m != 0xFD || p + 5 >= bytes.size() || bytes[p + 3] != 0xFF || bytes[p + 4] != 0xFC)
                    return f.error = "bad scan-row suffix at byte " + std::to_string(p), f;
                if (bytes[p + 5] != k)
                    return f.error = "scan row number " + std::to_string(bytes[p + 5]) + " for " + std::to_string(k), f;
                if (haveTime && bytes[p + 2] != f.time)
                    return f.error = "time bytes differ between scan rows", f;
                f.time = bytes[p + 2];
                haveTime = true;
                p += 6;
                break;
            }
            int run = 0;
            std::uint8_t value = 0;
            if (scheme == RunScheme::Pairs) {
                if (p + 1 >= bytes.size())
                    return f.error = "pair cut off", f;
                // The length is stored inverted: 0xFE is a run of 1 and 0x01 a run of 254.
                run = 255 - bytes[p];
                value = bytes[p + 1];
                p += 2;
            } else {
                // Length in the low half, value in the high half: 0x5E is fourteen times 5.
                run = bytes[p] & 15;
                value = std::uint8_t(bytes[p] >> 4);
                p += 1;
            }
            if (run < 1 || run > maxRun)
                return f.error = "run of " + std::to_string(run), f;
            row.insert(row.end(), std::size_t(run), value);
        }
        // A 64-column board needs exactly 256 column bytes per scan row, so a run too many or too
        // few shows up here.
        if (row.size() != rowLen)
            return f.error = "scan row " + std::to_string(k) + " has " + std::to_string(row.size()) + " bytes", f;
        for (std::size_t i = 0; i < row.size(); ++i)
            placeColumnByte(f, tables, k, int(i), row[i], bands, litValue);
    }
    if (p != bytes.size())
        return f.error = "bytes after scan row 0", f;
    return f;
}

DecodedFrame decodeColumnFrame(std::span<const std::uint8_t> bytes, int width)
{
    DecodedFrame f;
    f.width = width;
    f.rows = 96;
    f.lit.assign(std::size_t(width) * 96, 0);
    // Entry i is the eight-row group that byte i of a record fills: byte 0 goes to rows 32 to 39,
    // byte 1 to rows 0 to 7.
    static constexpr int order[12] = {4, 0, 5, 2, 7, 1, 6, 3, 10, 8, 11, 9};
    std::size_t p = 0;
    int records = 0;
    for (;;) {
        if (p + 1 < bytes.size() && bytes[p] == 0xFF && bytes[p + 1] == '1' && f.split[0] < 0) {
            f.split[0] = records;
            p += 2;
            continue;
        }
        // The end marker counts only as the very last two bytes, so anything after it makes the
        // frame fail.
        if (p + 2 == bytes.size() && bytes[p] == 0xFF && bytes[p + 1] == 0xFC)
            break;
        if (p + 13 > bytes.size())
            return f.error = "record cut off", f;
        if (bytes[p] != 0)
            return f.error = "record without its leading 0x00", f;
        // The first record is the rightmost column; one record more than the width gives x = -1.
        const int x = width - 1 - records;
        if (x < 0)
            return f.error = "more records than columns", f;
        for (int i = 0; i < 12; ++i)
            for (int l = 0; l < 8; ++l)
                if ((bytes[p + 1 + std::size_t(i)] >> l) & 1)
                    f.lit[std::size_t(8 * order[i] + l) * std::size_t(width) + std::size_t(x)] = 1;
        p += 13;
        ++records;
    }
    if (records != width)
        return f.error = std::to_string(records) + " records for " + std::to_string(width) + " columns", f;
    return f;
}

DecodedFrame decodeClockRows(std::span<const std::uint8_t> bytes, const CodeTables& tables, std::uint8_t litValue)
{
    DecodedFrame f;
    f.width = 112;
    f.rows = 64;
    f.lit.assign(112 * 64, 0);
    // 112 x 64 LEDs at eight per byte make 896.
    if (bytes.size() != 896)
        return f.error = "clock picture of " + std::to_string(bytes.size()) + " bytes", f;
    // Two nibbles per byte, low half first, 448 per scan row, and here the scan rows count up from
    // 0: j = 449 is the high half of byte 224, scan row 1, column byte 1.
    for (int j = 0; j < 1792; ++j) {
        const std::uint8_t packed = bytes[std::size_t(j / 2)];
        const std::uint8_t nibble = std::uint8_t(j % 2 == 0 ? packed & 15 : packed >> 4);
        placeColumnByte(f, tables, j / 448, j % 448, nibble, 4, litValue);
    }
    return f;
}

DecodedFrame decodeClockColumns(std::span<const std::uint8_t> bytes)
{
    DecodedFrame f;
    f.width = 112;
    f.rows = 64;
    f.lit.assign(112 * 64, 0);
    if (bytes.size() != 896)
        return f.error = "clock picture of " + std::to_string(bytes.size()) + " bytes", f;
    static constexpr int order[8] = {4, 0, 5, 2, 7, 1, 6, 3};
    // Eight bytes per column with no leading 0x00, again from the right edge.
    for (int c = 0; c < 112; ++c) {
        const int x = 111 - c;
        for (int i = 0; i < 8; ++i)
            for (int l = 0; l < 8; ++l)
                if ((bytes[std::size_t(8 * c + i)] >> l) & 1)
                    f.lit[std::size_t(8 * order[i] + l) * 112 + std::size_t(x)] = 1;
    }
    return f;
}

} // namespace px::test
