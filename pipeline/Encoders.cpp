#include "pipeline/Encoders.h"

#include "pipeline/VirtualPixel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace px {

namespace {

// The code picture is 128 rows high: rows below it never reach the card.
constexpr int CodeRows = 128;
// Columns of the clock area.
constexpr int ClockColumns = 112;

constexpr std::uint8_t Chr252 = 0xFC;
constexpr std::uint8_t Chr253 = 0xFD;

int roundUp16(int w)
{
    return (w + 15) / 16 * 16;
}

// Red bytes of a surface, rows from the top.
struct SurfaceRed {
    const Surface& s;
    int w() const { return s.width(); }
    int h() const { return s.height(); }
    const Pixel* row(int r) const { return s.row(r); }
    static std::uint8_t red(const Pixel* row, int x) { return std::uint8_t(row[x] >> 16); }
};

// Red bytes of a pixel array, rows from the top (array row H - 1 - r).
struct ImageRed {
    const ImageData& d;
    int w() const { return d.W; }
    int h() const { return d.H; }
    const std::uint8_t* row(int r) const { return d.bytes.data() + d.index(2, 0, d.H - 1 - r); }
    static std::uint8_t red(const std::uint8_t* row, int x) { return row[3 * x]; }
};

enum class LitTest {
    Mask,     // (red And mask) = mask
    HalfTone, // red >= 128 lit; 64..127 lit where column plus row is odd
    NonZero,  // red <> 0
};

// The lit tests, as 0 or 1 for the red byte v at column x of a row whose
// parity (from the top) is rowOdd. Branch-free, so that the compiler can work
// on many pixels at once.
struct MaskTest {
    unsigned mask;
    unsigned operator()(unsigned v, unsigned, unsigned) const { return (v & mask) == mask; }
};
struct HalfToneTest {
    unsigned operator()(unsigned v, unsigned x, unsigned rowOdd) const
    {
        return (v >> 7) | ((v >> 6) & (x ^ rowOdd) & 1u);
    }
};
struct NonZeroTest {
    unsigned operator()(unsigned v, unsigned, unsigned) const { return v != 0; }
};

// Column bytes of band row j over the first `bands` bands, built in registers.
template <int bands, class Red, class Test>
void litBand(const Red& red, int j, int w, const Test& test, std::uint8_t* out)
{
    decltype(red.row(0)) row[bands];
    for (int b = 0; b < bands; ++b)
        row[b] = red.row(16 * b + j);
    const unsigned rowOdd = unsigned(j) & 1u;  // 16b + j has the parity of j
    for (int x = 0; x < w; ++x) {
        unsigned byte = 0;
        for (int b = 0; b < bands; ++b)
            byte |= test(Red::red(row[b], x), unsigned(x), rowOdd) << b;
        out[x] = std::uint8_t(byte);
    }
}

// Which LEDs are lit, as column bytes of one band row: entry j * width + x
// has bit b set when the LED at column x, row 16b + j (from the top) is lit.
// Columns from `columns` on and rows below the code picture stay dark.
template <class Red, class Test>
void buildLitBitsWith(const Red& red, int columns, int width, const Test& test, std::vector<std::uint8_t>& bits)
{
    bits.assign(std::size_t(width) * 16, 0);
    const int w = std::max(0, std::min({red.w(), columns, width}));
    const int rows = std::min(red.h(), CodeRows);
    for (int j = 0; j < 16 && j < rows; ++j) {
        const int bands = (rows - j + 15) / 16;  // rows j, j + 16, ... inside the picture
        std::uint8_t* out = bits.data() + std::size_t(j) * std::size_t(width);
        switch (bands) {
        case 1: litBand<1>(red, j, w, test, out); break;
        case 2: litBand<2>(red, j, w, test, out); break;
        case 3: litBand<3>(red, j, w, test, out); break;
        case 4: litBand<4>(red, j, w, test, out); break;
        case 5: litBand<5>(red, j, w, test, out); break;
        case 6: litBand<6>(red, j, w, test, out); break;
        case 7: litBand<7>(red, j, w, test, out); break;
        default: litBand<8>(red, j, w, test, out); break;
        }
    }
}

template <class Red>
void buildLitBits(const Red& red, int columns, int width, LitTest test, std::uint8_t mask,
                  std::vector<std::uint8_t>& bits)
{
    switch (test) {
    case LitTest::Mask:
        buildLitBitsWith(red, columns, width, MaskTest{mask}, bits);
        break;
    case LitTest::HalfTone:
        buildLitBitsWith(red, columns, width, HalfToneTest{}, bits);
        break;
    case LitTest::NonZero:
        buildLitBitsWith(red, columns, width, NonZeroTest{}, bits);
        break;
    }
}

// The column bytes of scan row k in chain order: 64 bytes a 16-column block.
void scanRowBytes(const std::vector<std::uint8_t>& bits, int width, int k, const CodeTables& tables,
                  const EncoderContext& cx, std::uint8_t* out)
{
    const std::uint64_t lit = cx.values.Int_LitValue != 0 ? ~std::uint64_t(0) : 0;
    const std::uint64_t dark = cx.values.Int_DarkValue != 0 ? ~std::uint64_t(0) : 0;
    for (int off = 0; off < width; off += 16) {
        for (const ChainSegment& seg : tables.MajolTable) {
            const std::uint8_t* src =
                bits.data() + std::size_t((k + seg.row) & 15) * std::size_t(width) + std::size_t(off + (seg.x & 8));
            std::uint64_t eight;
            std::memcpy(&eight, src, 8);
            eight = (eight & lit) | (~eight & dark);
            std::memcpy(out, &eight, 8);
            out += 8;
        }
    }
}

// 1 bits of a word, counted in parallel within its bytes (no popcount
// instruction is assumed).
int onesIn(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}

// The LEDs lit in the column bytes: the bits equal to the lit value. (The
// lit-count table gives the 0 bits of a byte; counting 1 bits eight bytes at
// a time gives the same numbers faster.)
int litCount(const std::uint8_t* bytes, std::size_t n, const EncoderContext& cx)
{
    std::int64_t ones = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        ones += onesIn(word);
    }
    for (; i < n; ++i)
        ones += std::popcount(unsigned(bytes[i]));
    const std::int64_t zeros = 8 * std::int64_t(n) - ones;
    return int(cx.values.Int_LitValue == 1 ? ones : zeros);
}

enum class Scheme { Pairs, Nibbles };

void runCode(Scheme scheme, int pairLimit, const std::uint8_t* bytes, std::size_t n, FrameBytes& out)
{
    if (scheme == Scheme::Pairs)
        runCodePairs(bytes, n, pairLimit, out);
    else
        runCodeNibbles(bytes, n, out);
}

void appendSuffix(FrameBytes& out, std::uint8_t t, int k)
{
    out.insert(out.end(), {0xFF, Chr253, t, 0xFF, Chr252, std::uint8_t(k)});
}

// The top of the code picture as a pixel array: `width` columns, the source's
// rows (an even count, at most 128), the source at its left. The rows below
// are black in the code picture and stay black through the averaging, so
// they are left out.
void fillCodePicture(const Surface& source, int width, ImageData& d)
{
    const int rows = std::min(CodeRows, (std::max(source.height(), 0) + 1) / 2 * 2);
    if (d.W != width || d.H != rows)
        d = ImageData(width, rows);
    else
        std::fill(d.bytes.begin(), d.bytes.end(), std::uint8_t(0));
    const int w = std::min(width, source.width());
    const int filled = std::min(rows, source.height());
    for (int r = 0; r < filled; ++r) {
        const Pixel* row = source.row(r);
        std::uint8_t* out = d.bytes.data() + d.index(0, 0, rows - 1 - r);
        for (int x = 0; x < w; ++x) {
            out[3 * x] = std::uint8_t(row[x]);
            out[3 * x + 1] = std::uint8_t(row[x] >> 8);
            out[3 * x + 2] = std::uint8_t(row[x] >> 16);
        }
    }
}

struct RowEncoder {
    LitTest test;
    bool weightByMask;  // false: 255 whatever the mask
    Scheme scheme;
    bool twoRgb;
};

// The four scan rows of a frame, one after the other in st.scanBytes;
// returns the length of one scan row.
std::size_t buildScanRows(CodeState& st, const EncoderContext& cx, int width, std::size_t rowLen)
{
    st.scanBytes.resize(4 * rowLen);
    for (int k = 0; k < 4; ++k)
        scanRowBytes(st.columnBits, width, k, cx.tables, cx, st.scanBytes.data() + std::size_t(k) * rowLen);
    return rowLen;
}

bool encodeWholeFrame(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                      std::int16_t powerFlag, const RowEncoder& kind)
{
    const TabloSettings& s = cx.settings;
    const int columns = std::max<int>(0, s.Width);
    const int width = roundUp16(columns);
    if (kind.twoRgb) {
        fillCodePicture(source, columns, st.codePicture);
        AverageVirtualPixel(st.codePicture, columns, st.codePicture.H, s.Mode2RGB);
        buildLitBits(ImageRed{st.codePicture}, columns, width, kind.test, mask, st.columnBits);
    } else {
        buildLitBits(SurfaceRed{source}, columns, width, kind.test, mask, st.columnBits);
    }
    const std::size_t rowLen = std::size_t(width) * 4;
    buildScanRows(st, cx, width, rowLen);

    const double weight = (!kind.weightByMask || mask == 128) ? 255 : 80;
    if (powerFlag != 0) {
        st.Int_LitCount = litCount(st.scanBytes.data(), st.scanBytes.size(), cx) + 1;
        st.PowerRatio = cx.values.AmperPower / (double(st.Int_LitCount) * cx.values.AmperLed);
        if (st.PowerRatio > 1)
            st.PowerRatio = 1;
    }
    const std::uint8_t t = timeByte(weight, s, st.PowerRatio);

    st.Str_FrameCode.clear();
    for (int k = 3; k >= 0; --k) {
        runCode(kind.scheme, 254, st.scanBytes.data() + std::size_t(k) * rowLen, rowLen, st.Str_FrameCode);
        appendSuffix(st.Str_FrameCode, t, k);
    }
    return AddFrameCode(st);
}

bool encodeSplitFrame(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                      std::int16_t split, Scheme scheme)
{
    const int columns = source.width();
    const int width = roundUp16(columns);
    buildLitBits(SurfaceRed{source}, columns, width, LitTest::Mask, mask, st.columnBits);
    const std::size_t rowLen = std::size_t(width) * 4;
    buildScanRows(st, cx, width, rowLen);
    const std::size_t n = std::size_t(std::clamp<std::int64_t>(split, 0, std::int64_t(rowLen)));
    const std::uint8_t t = brightnessStep(mask == 128 ? 255 : 40, cx.settings);

    st.Str_FrameCode.clear();
    for (int k = 3; k >= 0; --k) {
        const std::uint8_t* row = st.scanBytes.data() + std::size_t(k) * rowLen;
        runCode(scheme, 14, row, n, st.Str_FrameCode);
        st.Str_FrameCode.push_back(0xFF);
        st.Str_FrameCode.push_back(std::uint8_t('1' + k));
        runCode(scheme, 14, row + n, rowLen - n, st.Str_FrameCode);
        appendSuffix(st.Str_FrameCode, t, k);
    }
    return AddFrameCode(st);
}

// Group bytes of every column: entry x * groups + n has bit l set when the
// LED at row 8n + l (from the top) of column x has a red byte above 63.
// Columns from `columns` on stay dark.
template <class Red>
void buildColumnGroups(const Red& red, int columns, int count, int groups, std::vector<std::uint8_t>& out)
{
    out.assign(std::size_t(std::max(count, 0)) * std::size_t(groups), 0);
    const int w = std::max(0, std::min({red.w(), columns, count}));
    const int rows = std::min({red.h(), CodeRows, 8 * groups});
    for (int n = 0; n * 8 < rows; ++n) {
        const int inGroup = std::min(8, rows - 8 * n);
        decltype(red.row(0)) row[8];
        for (int l = 0; l < 8; ++l)
            row[l] = red.row(8 * n + std::min(l, inGroup - 1));
        const unsigned keep = (1u << inGroup) - 1;  // rows below the picture stay dark
        std::uint8_t* dst = out.data() + n;
        for (int x = 0; x < w; ++x) {
            unsigned g = 0;
            for (int l = 0; l < 8; ++l)
                g |= unsigned(Red::red(row[l], x) > 63) << l;
            dst[std::size_t(x) * std::size_t(groups)] = std::uint8_t(g & keep);
        }
    }
}

// The 13-byte column record of model 5.
void appendColumnRecord(const std::uint8_t* g, FrameBytes& out)
{
    out.insert(out.end(), {0x00, g[4], g[0], g[5], g[2], g[7], g[1], g[6], g[3], g[10], g[8], g[11], g[9]});
}

} // namespace

// Both run codes work on a stretch of `out` sized for the longest code
// (every byte a run of its own), trimmed at the end.
void runCodePairs(const std::uint8_t* bytes, std::size_t n, int limit, FrameBytes& out)
{
    if (n == 0)
        return;
    const std::size_t start = out.size();
    out.resize(start + 2 * n);
    std::uint8_t* o = out.data() + start;
    std::uint8_t v = bytes[0];
    int run = 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (bytes[i] != v || run >= limit) {
            *o++ = std::uint8_t(255 - run);
            *o++ = v;
            v = bytes[i];
            run = 1;
        } else {
            ++run;
        }
    }
    *o++ = std::uint8_t(255 - run);
    *o++ = v;
    out.resize(std::size_t(o - out.data()));
}

void runCodeNibbles(const std::uint8_t* bytes, std::size_t n, FrameBytes& out)
{
    if (n == 0)
        return;
    const std::size_t start = out.size();
    out.resize(start + n);
    std::uint8_t* o = out.data() + start;
    std::uint8_t v = bytes[0];
    int run = 1;
    for (std::size_t i = 1; i < n; ++i) {
        if (bytes[i] != v || run >= 14) {
            *o++ = PackRunNibble(std::uint8_t(run), v);
            v = bytes[i];
            run = 1;
        } else {
            ++run;
        }
    }
    *o++ = PackRunNibble(std::uint8_t(run), v);
    out.resize(std::size_t(o - out.data()));
}

std::uint8_t timeByte(double weight, const TabloSettings& settings, double powerRatio)
{
    double t = weight;
    if (settings.MohafezatAzPower == 1)
        t = std::floor(t * powerRatio);
    return brightnessStep(t, settings);
}

std::uint8_t brightnessStep(double weight, const TabloSettings& settings)
{
    const double t = std::floor(weight / 100 * settings.ShedatNoor);
    // The settings keep the brightness within 1..100; this only keeps the
    // conversion defined.
    if (!(t >= 0))
        return 0;
    return std::uint8_t(std::min(t, 255.0));
}

bool CreateCodeRunPair(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                       std::int16_t powerFlag)
{
    return encodeWholeFrame(st, cx, source, mask, powerFlag, {LitTest::Mask, true, Scheme::Pairs, false});
}

bool CreateCodeRunPairMono(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                           std::int16_t powerFlag)
{
    return encodeWholeFrame(st, cx, source, mask, powerFlag, {LitTest::HalfTone, false, Scheme::Pairs, false});
}

bool CreateCodeRunNibble(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                         std::int16_t powerFlag)
{
    return encodeWholeFrame(st, cx, source, mask, powerFlag, {LitTest::Mask, true, Scheme::Nibbles, false});
}

bool CreateCodeRunNibble2RGB(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                             std::int16_t powerFlag)
{
    return encodeWholeFrame(st, cx, source, mask, powerFlag, {LitTest::Mask, true, Scheme::Nibbles, true});
}

bool CreateCodeRunNibble2RGBMono(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                                 std::int16_t powerFlag)
{
    return encodeWholeFrame(st, cx, source, mask, powerFlag, {LitTest::HalfTone, true, Scheme::Nibbles, true});
}

bool CreateCodeRunNibbleMono(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                             std::int16_t powerFlag)
{
    return encodeWholeFrame(st, cx, source, mask, powerFlag, {LitTest::HalfTone, false, Scheme::Nibbles, false});
}

bool CreateCodeSplitRunNibble(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                              std::int16_t split)
{
    return encodeSplitFrame(st, cx, source, mask, split, Scheme::Nibbles);
}

bool CreateCodeSplitRunPair(CodeState& st, const EncoderContext& cx, const Surface& source, std::uint8_t mask,
                            std::int16_t split)
{
    return encodeSplitFrame(st, cx, source, mask, split, Scheme::Pairs);
}

bool CreateCodeColumns(CodeState& st, const EncoderContext& cx, const Surface& source)
{
    const int columns = std::max<int>(0, cx.settings.Width);
    buildColumnGroups(SurfaceRed{source}, columns, columns, 12, st.columnBits);
    st.Str_FrameCode.clear();
    for (int x = columns - 1; x >= 0; --x)
        appendColumnRecord(st.columnBits.data() + 12 * std::size_t(x), st.Str_FrameCode);
    st.Str_FrameCode.push_back(0xFF);
    st.Str_FrameCode.push_back(Chr252);
    return AddFrameCode(st);
}

bool CreateCodeSplitColumns(CodeState& st, const EncoderContext& cx, const Surface& source,
                            std::int16_t clockPosition)
{
    const int columns = source.width();
    const int codeColumns = std::max<int>(0, cx.settings.Width);
    // The columns right of the clock area come before the marker; a clock
    // area that does not fit puts the marker first.
    const int before = std::clamp(int(cx.settings.Width) - ClockColumns - int(clockPosition), 0, columns);
    buildColumnGroups(SurfaceRed{source}, codeColumns, columns, 12, st.columnBits);
    st.Str_FrameCode.clear();
    for (int i = 0; i <= columns; ++i) {
        if (i == before) {
            st.Str_FrameCode.push_back(0xFF);
            st.Str_FrameCode.push_back('1');
        }
        if (i < columns)
            appendColumnRecord(st.columnBits.data() + 12 * std::size_t(columns - 1 - i), st.Str_FrameCode);
    }
    st.Str_FrameCode.push_back(0xFF);
    st.Str_FrameCode.push_back(Chr252);
    return AddFrameCode(st);
}

bool CreateCodeClock(CodeState& st, const EncoderContext& cx, const Surface& clockPicture)
{
    if (cx.settings.MainBoard == 5)
        return CreateCodeClockColumns(st, clockPicture);
    buildLitBits(SurfaceRed{clockPicture}, ClockColumns, ClockColumns, LitTest::NonZero, 0, st.columnBits);
    const std::size_t rowLen = std::size_t(ClockColumns) * 4;
    buildScanRows(st, cx, ClockColumns, rowLen);
    const std::uint8_t* b = st.scanBytes.data();
    for (std::size_t j = 0; j + 1 < st.scanBytes.size(); j += 2)
        st.Str_FrameCode.push_back(std::uint8_t((b[j] & 15) + (b[j + 1] & 15) * 16));
    return AddFrameCode(st);
}

bool CreateCodeClockColumns(CodeState& st, const Surface& clockPicture)
{
    buildColumnGroups(SurfaceRed{clockPicture}, ClockColumns, ClockColumns, 8, st.columnBits);
    for (int x = ClockColumns - 1; x >= 0; --x) {
        const std::uint8_t* g = st.columnBits.data() + 8 * std::size_t(x);
        st.Str_FrameCode.insert(st.Str_FrameCode.end(), {g[4], g[0], g[5], g[2], g[7], g[1], g[6], g[3]});
    }
    return AddFrameCode(st);
}

bool encodeFrame(FrameEncoder encoder, CodeState& st, const EncoderContext& cx, const Surface& frame,
                 std::uint8_t mask, std::int16_t powerFlag)
{
    switch (encoder) {
    case FrameEncoder::RunNibbleMono: return CreateCodeRunNibbleMono(st, cx, frame, mask, powerFlag);
    case FrameEncoder::RunNibble2RGBMono: return CreateCodeRunNibble2RGBMono(st, cx, frame, mask, powerFlag);
    case FrameEncoder::RunPairMono: return CreateCodeRunPairMono(st, cx, frame, mask, powerFlag);
    case FrameEncoder::RunNibble: return CreateCodeRunNibble(st, cx, frame, mask, powerFlag);
    case FrameEncoder::RunNibble2RGB: return CreateCodeRunNibble2RGB(st, cx, frame, mask, powerFlag);
    case FrameEncoder::RunPair: return CreateCodeRunPair(st, cx, frame, mask, powerFlag);
    case FrameEncoder::Columns: return CreateCodeColumns(st, cx, frame);
    }
    return true;
}

bool codeComposedFrame(CodeState& st, const EncoderContext& cx, const Surface& frame, std::int16_t frameRepeat,
                       bool planeToggle)
{
    const EncoderChoice choice = chooseFrameEncoder(cx.settings);
    if (!choice.encoder)
        return true;
    for (const PlaneCoding& c : planeCodings(cx.settings.Clasic != 0, frameRepeat, planeToggle))
        if (!encodeFrame(*choice.encoder, st, cx, frame, c.mask, c.powerFlag))
            return false;
    return true;
}

} // namespace px
