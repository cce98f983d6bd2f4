// Pinned results of whole passes: every horizontal, vertical and centre
// style and every page change, on a few boards, 3D settings and phases, with
// the outline after each pass, one row a style and board so that a failure
// names them. The digests were taken from the straight per-pixel drawing
// code; a faster drawing path must give every pixel the same.
#include "support/SurfaceDigest.h"
#include "RenderRig.h"

#include "model/EffectNumbers.h"
#include "renderers/PageEffects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using namespace px;
using namespace px::rendertest;

namespace {

using testsupport::Digest;

// Letters of several colours, a few pixels of the outline's key colour, dark
// pixels below the contour threshold and single dots, so that keyed copies,
// the contour table and the stretches all meet every kind of pixel.
Surface mixedPicture(int w, int h)
{
    Surface s(w, h);
    // The seed is fixed for each call, so pictures of the same size start from the same sequence.
    // The number of next() calls is part of the pinned result: one more call shifts everything
    // drawn after it.
    std::uint32_t r = 12345;
    // Takes bits 16 to 30 of the state, because the low bits of such a generator repeat after very
    // few steps. The result lies in 0 .. 32767.
    auto next = [&r] { return r = r * 1103515245u + 12345u, (r >> 16) & 0x7fff; };
    // Bars start every 7 columns and are 3 to 5 wide, which leaves 2 to 4 dark columns between
    // them. The widest covers x .. x + 4, hence the loop's limit.
    for (int x = 1; x + 4 < w; x += 7) {
        const Pixel c = makePixel(int(next() % 256), int(next() % 256), int(next() % 256));
        // On the lowest picture used here, h = 14, the top is at 2 to 4 and the height 7 to 10, so
        // the bar ends at row 14 at the latest and still fits.
        s.fillRect(x, h / 5 + int(next() % 3), 3 + int(next() % 3), h / 2 + int(next() % 4), c);
    }
    // About one speck for 40 pixels: a 192 x 16 strip gets 3072 / 40 = 76. Specks may land on bars
    // or on each other, and the later one stays.
    for (int i = 0; i < w * h / 40; ++i) {
        const int x = int(next()) % w, y = int(next()) % h;
        switch (next() % 4) {
        case 0: s.setPixel(x, y, makePixel(40, 40, 40)); break;
        case 1: s.setPixel(x, y, makePixel(int(next() % 50), int(next() % 50), int(next() % 50))); break;
        case 2: s.setPixel(x, y, makePixel(255, 255, 255)); break;
        default: s.setPixel(x, y, makePixel(int(next() % 256), 0, int(next() % 256))); break;
        }
    }
    return s;
}

// The size of a board in pixels. Strips and the horizontal step are derived from it, so each board
// also gets its own test picture.
struct Board {
    int W, H;
};
// StyleRow::board is an index into this array. Append new boards at the end; a changed order would
// pair the stored digests with the wrong sizes.
const Board Boards[] = {{64, 16}, {96, 32}, {160, 48}, {128, 64}};
// The three depths go into one digest in this order, so adding, removing or swapping a value
// changes the expected number of each row.
const std::uint8_t Depths[] = {0, 2, 3};

// Decides the item kind, the shape of the test picture, the renderer that is called and the number
// of known styles. A new family needs a branch in each of those places.
enum class Family { Horizontal, Vertical, Center, Pages };

// The passes of one style on one board at one 3D depth, into `d`.
void playStyle(Family f, const Board& b, std::uint8_t depth, int style, Digest& d)
{
    const ItemKind kind = f == Family::Horizontal ? ItemKind::TextH
                          : f == Family::Vertical ? ItemKind::TextV
                          : f == Family::Center   ? ItemKind::TextC
                                                  : ItemKind::TextM;
    // Scrolling strips and page sets are three boards long in their own direction, so on a 64 x 16
    // board the horizontal strip is 192 x 16 and the page set 64 x 48. The centre picture is 6
    // narrower and 2 lower than the board, which leaves a border around it.
    const Surface pic = f == Family::Horizontal ? mixedPicture(3 * b.W, b.H)
                        : f == Family::Vertical ? mixedPicture(b.W, 3 * b.H)
                        : f == Family::Center   ? mixedPicture(b.W - 6, b.H - 2)
                                                : mixedPicture(b.W, 3 * b.H);
    // A new rig for each style and depth keeps progress, work pictures and other rig state of one
    // run from leaking into the next. Without it a row's digest would depend on what was played
    // before.
    RenderRig rig(b.W, b.H, kind, pic, 3);
    rig.depthFor(depth);
    LstItem& item = rig.item();
    // The style number goes into all four keys, so no choice by family is needed here; the switch
    // below decides which renderer runs.
    item.KeyHorizantal = std::int16_t(style);
    item.KeyVertical = std::int16_t(style);
    item.KeyCenter = std::int16_t(style);
    item.KeyMultiLine = std::int16_t(style);
    // Only the page renderer's timing is at stake here. At speed 3 a stay factor of 10 gives 200
    // clock steps, so 4 gives 80, and the 30 steps played below stay within the first page's
    // period.
    item.MultiLineSpeed = 3;
    item.CenterMaks = 4;
    FrameSurfaces& s = rig.pics();
    // The horizontal step grows with the board, so that ten passes cover nearly three board
    // widths: for W = 64 it is about 18.79, or 188 after ten. The fractions in 2.5 and in the
    // horizontal step also bring the rounding of positions into the digest.
    const double step = f == Family::Horizontal ? b.W / 3.5 + 0.5 : f == Family::Pages ? 3.0 : 2.5;
    for (int pass = 0; pass < 10; ++pass) {
        // Has to come before the drawing call, as each pass draws at the progress that already
        // includes its step.
        rig.beforeRenderer(step);
        switch (f) {
        case Family::Horizontal:
            rig.renderers->ShowEffectHorizantal(s.Pic_EffectEnd, s.PicTemp_Horizantal, s.Pic3DHorizantal,
                                                s.Pic3DHorizantalBoad);
            break;
        case Family::Vertical:
            rig.renderers->ShowEffectVertical(s.Pic_EffectEnd, s.PicTemp_Vertical, s.Pic3DVertical,
                                              s.Pic3DVerticalBoad);
            break;
        case Family::Center:
            // The centre and page renderers work in the same boxes, PicTemp_Center,
            // PicTemp_Center2 and the two 3D ones; the page renderer takes two more. Only one of
            // them runs on a given rig here.
            rig.renderers->ShowEffectCenter(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2, s.Pic3DCenter,
                                            s.Pic3DCenterBoad);
            break;
        case Family::Pages:
            rig.renderers->ShowEffectMultiLine(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2,
                                               s.PicTemp_Center3, s.PicTemp_Center4, s.Pic3DCenter,
                                               s.Pic3DCenterBoad);
            break;
        }
        // The outline is written back into Pic_EffectEnd, so the renderer's own pixels must be
        // added first. A change that the outline would happen to cover is still noticed this way.
        d.add(s.Pic_EffectEnd.image);
        rig.renderers->CreateOutline(s.Pic_EffectEnd, s.PicTemp);
        d.add(s.Pic_EffectEnd.image);
        // The work picture is pinned too, because the outline leaves its result there as well.
        // With this a pass adds three pictures, and one style at one depth adds 30.
        d.add(s.PicTemp.image);
        // A negative progress after a pass is put back to 0. The remaining passes then play the
        // item again from its start, and the digest still gets its ten passes.
        if (rig.phases().ItemProgress < 0)
            rig.phases().ItemProgress = 0;
    }
}


// One row a style and board: every 3D depth, ten passes and the outline.
// Style -1 stands for the numbers past the last style up to 15, which a
// damaged project may hold and which must draw without harm.
struct StyleRow {
    // Together with board and style this makes up the test's name, so the same three values must
    // not appear in two rows.
    Family f;
    int board;      // index into Boards
    int style;
    // Digest::h after the whole row: 3 depths x 10 passes x 3 pictures = 90 pictures for a single
    // style, and 90 for each number played by a -1 row.
    std::uint64_t expected;
};

// Tells rowDigest where the numbers without a style begin. The switch has no default, so a
// compiler that warns about unhandled enumerators points here when a family is added.
int styleCount(Family f)
{
    switch (f) {
    case Family::Horizontal: return HorizontalStyleCount;
    case Family::Vertical: return VerticalStyleCount;
    case Family::Center: return CenterStyleCount;
    case Family::Pages: return PageEffectCount;
    }
    // Reached only by a value that is none of the four enumerators; without it such a value would
    // run off the end of a function that must return a number.
    return 0;
}

// The texts must be spelled exactly like the enumerators, because KeepsItsPixels puts them after
// "Family::" in a row meant to be pasted into StyleRows.
const char* familyName(Family f)
{
    switch (f) {
    case Family::Horizontal: return "Horizontal";
    case Family::Vertical: return "Vertical";
    case Family::Center: return "Center";
    case Family::Pages: return "Pages";
    }
    return "";
}

// Gives names such as Horizontal_style3_64x16 or, for style -1, Vertical_beyond_96x32. GoogleTest
// accepts only letters, digits and underscores in a parameter's name, so a minus sign could not be
// used.
std::string rowName(const StyleRow& r)
{
    const Board& b = Boards[r.board];
    return std::string(familyName(r.f)) + "_" + (r.style < 0 ? std::string("beyond") : "style" + std::to_string(r.style)) +
           "_" + std::to_string(b.W) + "x" + std::to_string(b.H);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StyleRow. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const StyleRow& r, std::ostream* os) { *os << rowName(r); }

// Plays everything a row stands for into one running digest. A mismatch therefore tells that some
// picture of the row changed, but not at which depth or pass.
std::uint64_t rowDigest(const StyleRow& r)
{
    Digest d;
    const Board& b = Boards[r.board];
    for (std::uint8_t depth : Depths) {
        if (r.style >= 0) {
            playStyle(r.f, b, depth, r.style, d);
        } else {
            // With a style count of 6 this plays 6 to 15. For a family with 16 or more styles the
            // loop would not run and the digest would cover nothing, so such a family should have
            // no -1 row.
            for (int style = styleCount(r.f); style < 16; ++style)
                playStyle(r.f, b, depth, style, d);
        }
    }
    return d.h;
}

// Some rows agree on purpose of nothing but their pixels: on each board centre styles 4 and 6 have
// the digest of style 0, and page effects 14, 15 and 18 that of effect 0. playStyle hands the rig
// no mask strips, so mask frames are not pinned here.
const std::vector<StyleRow> StyleRows = {
    {Family::Horizontal, 0, 0, 0xbf7cbc0d471b3ca0ull},
    {Family::Horizontal, 0, 1, 0x397d8d36d4d26429ull},
    {Family::Horizontal, 0, 2, 0x5970a608921c29c6ull},
    {Family::Horizontal, 0, 3, 0xc0ccb6b1b0aac8e1ull},
    {Family::Horizontal, 0, 4, 0x6e6b10427eddc46full},
    {Family::Horizontal, 0, 5, 0xfa5eb93bc0718e7eull},
    {Family::Horizontal, 0, 6, 0xcb1ac0d20a64ba53ull},
    {Family::Horizontal, 0, 7, 0x2956cbb0c3f37274ull},
    {Family::Horizontal, 0, 8, 0xe6733fbc2ece5c79ull},
    {Family::Horizontal, 0, 9, 0x95f36b56380cde46ull},
    {Family::Horizontal, 0, 10, 0xff03a32ae922f25full},
    {Family::Horizontal, 0, 11, 0x3f4a4823d2f927baull},
    {Family::Horizontal, 0, 12, 0xb63a5a7df8d2404bull},
    {Family::Horizontal, 0, 13, 0xd12373641316f920ull},
    {Family::Horizontal, 0, 14, 0x9cf0593e0dcd19beull},
    {Family::Horizontal, 0, 15, 0xf3b3a35f1769ccc5ull},
    {Family::Horizontal, 1, 0, 0xc59d318614a8f5fcull},
    {Family::Horizontal, 1, 1, 0xdd09b027d256f31ull},
    {Family::Horizontal, 1, 2, 0xd0645b018396b2e9ull},
    {Family::Horizontal, 1, 3, 0x494ee739b176d5ebull},
    {Family::Horizontal, 1, 4, 0x2db186ebd9f39d92ull},
    {Family::Horizontal, 1, 5, 0x288e1aaff8e19acfull},
    {Family::Horizontal, 1, 6, 0x9108406a7fa95fa0ull},
    {Family::Horizontal, 1, 7, 0x9faefc1131b92e8aull},
    {Family::Horizontal, 1, 8, 0x6dbdb289e2b36d64ull},
    {Family::Horizontal, 1, 9, 0xe8f6516bbf83ae8ull},
    {Family::Horizontal, 1, 10, 0x6c7d85fb565b34b7ull},
    {Family::Horizontal, 1, 11, 0xab7a53f877ea1b65ull},
    {Family::Horizontal, 1, 12, 0x7311b1f292a580e4ull},
    {Family::Horizontal, 1, 13, 0x65bd9d164accd77cull},
    {Family::Horizontal, 1, 14, 0x2bcdcc5d61aa8e4aull},
    {Family::Horizontal, 1, 15, 0x5e827dd30011ad31ull},
    {Family::Horizontal, 2, 0, 0x743a3f64d1c5d280ull},
    {Family::Horizontal, 2, 1, 0x69b65a6c21c67343ull},
    {Family::Horizontal, 2, 2, 0x11ed907ca33acac3ull},
    {Family::Horizontal, 2, 3, 0x5b023ed131cdbe84ull},
    {Family::Horizontal, 2, 4, 0x565013c327341262ull},
    {Family::Horizontal, 2, 5, 0xccf1c150bb6a26beull},
    {Family::Horizontal, 2, 6, 0xc98ec526fd133c3aull},
    {Family::Horizontal, 2, 7, 0x3ddada28f8528da1ull},
    {Family::Horizontal, 2, 8, 0x9e26edf6b47af192ull},
    {Family::Horizontal, 2, 9, 0x31213ce90bc3afcfull},
    {Family::Horizontal, 2, 10, 0x962e59813edeb8caull},
    {Family::Horizontal, 2, 11, 0x3cf01d9ba3bac9f8ull},
    {Family::Horizontal, 2, 12, 0x1bda7309e04f9ee7ull},
    {Family::Horizontal, 2, 13, 0xd044ecad51630242ull},
    {Family::Horizontal, 2, 14, 0x2f80c932554f594cull},
    {Family::Horizontal, 2, 15, 0xceccca3b6bdcc6daull},
    {Family::Horizontal, 3, 0, 0x33d520acb765c4feull},
    {Family::Horizontal, 3, 1, 0x4c88f6718284cd02ull},
    {Family::Horizontal, 3, 2, 0xb1c3a1a9bed029b3ull},
    {Family::Horizontal, 3, 3, 0x4e086fde4ae9a792ull},
    {Family::Horizontal, 3, 4, 0x814caa5efe2769baull},
    {Family::Horizontal, 3, 5, 0xd6e461c7c7f51435ull},
    {Family::Horizontal, 3, 6, 0xc4550d05261d9abdull},
    {Family::Horizontal, 3, 7, 0x930c124d9318a79dull},
    {Family::Horizontal, 3, 8, 0x348c77bf90edef39ull},
    {Family::Horizontal, 3, 9, 0x44495a2e34540359ull},
    {Family::Horizontal, 3, 10, 0xa6c0215e712564a8ull},
    {Family::Horizontal, 3, 11, 0x63e1197c044d3825ull},
    {Family::Horizontal, 3, 12, 0xc63c3cce1e2a184cull},
    {Family::Horizontal, 3, 13, 0x448eae4148a76663ull},
    {Family::Horizontal, 3, 14, 0x92a5c69c35fcc5afull},
    {Family::Horizontal, 3, 15, 0xa840686f86c2b093ull},
    {Family::Vertical, 0, 0, 0x649bc36c9998fb25ull},
    {Family::Vertical, 0, 1, 0x1379cd8bcba99e88ull},
    {Family::Vertical, 0, 2, 0x923c7f5ff76e45c7ull},
    {Family::Vertical, 0, 3, 0xba818f98b0ba4c6dull},
    {Family::Vertical, 0, 4, 0xefd1620e5c650e81ull},
    {Family::Vertical, 0, 5, 0x395b04c70cd65a40ull},
    {Family::Vertical, 0, -1, 0x63858f39f9527903ull},
    {Family::Vertical, 1, 0, 0x14983aee6b88bb98ull},
    {Family::Vertical, 1, 1, 0x9ac52b11b4f05ae4ull},
    {Family::Vertical, 1, 2, 0x3d62bc3968b0001cull},
    {Family::Vertical, 1, 3, 0xc996636df05d457dull},
    {Family::Vertical, 1, 4, 0x6887ce84a67c2881ull},
    {Family::Vertical, 1, 5, 0xc14af8dc8b00557ull},
    {Family::Vertical, 1, -1, 0xeb484b6e770f4503ull},
    {Family::Vertical, 2, 0, 0xaf3c38c5c092d0f1ull},
    {Family::Vertical, 2, 1, 0xf83de8ddc43d4db4ull},
    {Family::Vertical, 2, 2, 0xd870c8ffbfab0f87ull},
    {Family::Vertical, 2, 3, 0x79ef5ceb0b928b0full},
    {Family::Vertical, 2, 4, 0xc35e25073d269ea8ull},
    {Family::Vertical, 2, 5, 0x4f339570028a28fdull},
    {Family::Vertical, 2, -1, 0x2bb580e196e15083ull},
    {Family::Vertical, 3, 0, 0x67c1d707290c3db0ull},
    {Family::Vertical, 3, 1, 0xe4548310327c1e69ull},
    {Family::Vertical, 3, 2, 0x93f55ac59fed07e1ull},
    {Family::Vertical, 3, 3, 0x2e1c2f01013b5f7eull},
    {Family::Vertical, 3, 4, 0x861be8757241aa06ull},
    {Family::Vertical, 3, 5, 0x61a084f464d422e6ull},
    {Family::Vertical, 3, -1, 0xa5b542adefa51503ull},
    {Family::Center, 0, 0, 0xe6ceffb8973b132bull},
    {Family::Center, 0, 1, 0xb1d54ed0d5d8e64bull},
    {Family::Center, 0, 2, 0xfa47d72c5b263183ull},
    {Family::Center, 0, 3, 0xc41fe33a7e8f4413ull},
    {Family::Center, 0, 4, 0xe6ceffb8973b132bull},
    {Family::Center, 0, 5, 0xdf17d7501c1613dfull},
    {Family::Center, 0, 6, 0xe6ceffb8973b132bull},
    {Family::Center, 0, 7, 0xf2caaaa89dbf2737ull},
    {Family::Center, 0, -1, 0xb644533ed0ffe183ull},
    {Family::Center, 1, 0, 0x4b04bd147bc1c437ull},
    {Family::Center, 1, 1, 0x86a6ca04353ba81full},
    {Family::Center, 1, 2, 0xf7895e14e73eaf77ull},
    {Family::Center, 1, 3, 0x60cf902b7989726bull},
    {Family::Center, 1, 4, 0x4b04bd147bc1c437ull},
    {Family::Center, 1, 5, 0x8c09775c80f7542bull},
    {Family::Center, 1, 6, 0x4b04bd147bc1c437ull},
    {Family::Center, 1, 7, 0xd6b04497207716d3ull},
    {Family::Center, 1, -1, 0xc27f36ec52d15183ull},
    {Family::Center, 2, 0, 0x8e9ed399452a630bull},
    {Family::Center, 2, 1, 0xc129a5003427f107ull},
    {Family::Center, 2, 2, 0x42ae6eeee87a6923ull},
    {Family::Center, 2, 3, 0x6722ed78c18852d7ull},
    {Family::Center, 2, 4, 0x8e9ed399452a630bull},
    {Family::Center, 2, 5, 0x4359f55ac40fc0f3ull},
    {Family::Center, 2, 6, 0x8e9ed399452a630bull},
    {Family::Center, 2, 7, 0x72e1dee6396c7df7ull},
    {Family::Center, 2, -1, 0x26e82a05959ea783ull},
    {Family::Center, 3, 0, 0x330b770aef55f173ull},
    {Family::Center, 3, 1, 0xd0e4d46211c45997ull},
    {Family::Center, 3, 2, 0xd6b638d307e6083full},
    {Family::Center, 3, 3, 0x4c621b999d348afbull},
    {Family::Center, 3, 4, 0x330b770aef55f173ull},
    {Family::Center, 3, 5, 0x6f91a66a38e1301full},
    {Family::Center, 3, 6, 0x330b770aef55f173ull},
    {Family::Center, 3, 7, 0xc76baab451515a9full},
    {Family::Center, 3, -1, 0x2d0bf0f6f5b91183ull},
    {Family::Pages, 0, 0, 0xbf1184b204b527d7ull},
    {Family::Pages, 0, 1, 0xafb5dd9c5d391c64ull},
    {Family::Pages, 0, 2, 0xca7472e58c9bab2eull},
    {Family::Pages, 0, 3, 0xd6e5e0ca6df07680ull},
    {Family::Pages, 0, 4, 0x30b9ca9a0d4197f6ull},
    {Family::Pages, 0, 5, 0xbc1a349f78550b06ull},
    {Family::Pages, 0, 6, 0x61abaf91469267c7ull},
    {Family::Pages, 0, 7, 0xf8df2f4fe85f96c3ull},
    {Family::Pages, 0, 8, 0x451e0af801111661ull},
    {Family::Pages, 0, 9, 0xe38bed25262fe003ull},
    {Family::Pages, 0, 10, 0x129f316c58727668ull},
    {Family::Pages, 0, 11, 0xf11eb6da7731ce11ull},
    {Family::Pages, 0, 12, 0xc93ce0ac0039611ull},
    {Family::Pages, 0, 13, 0x7064737d75cb021bull},
    {Family::Pages, 0, 14, 0xbf1184b204b527d7ull},
    {Family::Pages, 0, 15, 0xbf1184b204b527d7ull},
    {Family::Pages, 0, 16, 0x3e7c0ddcda56b1c1ull},
    {Family::Pages, 0, 17, 0x140f052de7815d9aull},
    {Family::Pages, 0, 18, 0xbf1184b204b527d7ull},
    {Family::Pages, 0, 19, 0x73d1c55bea17d320ull},
    {Family::Pages, 0, 20, 0x27329c6bf36ef273ull},
    {Family::Pages, 0, 21, 0x20349449a988f117ull},
    {Family::Pages, 1, 0, 0xfa65fdfa73f4da3bull},
    {Family::Pages, 1, 1, 0x7ceb36ab98f86115ull},
    {Family::Pages, 1, 2, 0xc1357c9e8265b225ull},
    {Family::Pages, 1, 3, 0x8221b79d821e7109ull},
    {Family::Pages, 1, 4, 0x8bb2b65d13c1e758ull},
    {Family::Pages, 1, 5, 0x1742297aac41a104ull},
    {Family::Pages, 1, 6, 0x98e59f5b2c447cb0ull},
    {Family::Pages, 1, 7, 0x1c8f1536bd59c1e5ull},
    {Family::Pages, 1, 8, 0xae07b9fe9919a1bbull},
    {Family::Pages, 1, 9, 0x2dec052bbfc711b3ull},
    {Family::Pages, 1, 10, 0xd9c13a5ae4bb9238ull},
    {Family::Pages, 1, 11, 0x9d94b0353c5e33bbull},
    {Family::Pages, 1, 12, 0x6a0010216cb6e6c0ull},
    {Family::Pages, 1, 13, 0x8e9cd49dbd4baed8ull},
    {Family::Pages, 1, 14, 0xfa65fdfa73f4da3bull},
    {Family::Pages, 1, 15, 0xfa65fdfa73f4da3bull},
    {Family::Pages, 1, 16, 0x9844865bc1f4b597ull},
    {Family::Pages, 1, 17, 0xf6f68dc8a97e6a97ull},
    {Family::Pages, 1, 18, 0xfa65fdfa73f4da3bull},
    {Family::Pages, 1, 19, 0x3eb8622cdcbfe61ull},
    {Family::Pages, 1, 20, 0xbb2ce5d9b3d3ad20ull},
    {Family::Pages, 1, 21, 0x4e9ea209fe662469ull},
    {Family::Pages, 2, 0, 0x62018c4fa3e559bbull},
    {Family::Pages, 2, 1, 0xc9f0e991322bc89eull},
    {Family::Pages, 2, 2, 0x5aebebaf162b70e0ull},
    {Family::Pages, 2, 3, 0xa5ba78acff100b21ull},
    {Family::Pages, 2, 4, 0xe521531943e93474ull},
    {Family::Pages, 2, 5, 0x32eaa945d9ec966ull},
    {Family::Pages, 2, 6, 0xa84620253fe7cf1cull},
    {Family::Pages, 2, 7, 0x70c1a64489b2d71bull},
    {Family::Pages, 2, 8, 0xc6591a0f4d1cf466ull},
    {Family::Pages, 2, 9, 0x9b5414d33a3166f4ull},
    {Family::Pages, 2, 10, 0x4a7aaf841071458bull},
    {Family::Pages, 2, 11, 0xb0335a675cf0bd55ull},
    {Family::Pages, 2, 12, 0x41da5327c4e6f9e6ull},
    {Family::Pages, 2, 13, 0xd660a1566413c620ull},
    {Family::Pages, 2, 14, 0x62018c4fa3e559bbull},
    {Family::Pages, 2, 15, 0x62018c4fa3e559bbull},
    {Family::Pages, 2, 16, 0x7c1930e0ebade90cull},
    {Family::Pages, 2, 17, 0xffa94222cd81c1a6ull},
    {Family::Pages, 2, 18, 0x62018c4fa3e559bbull},
    {Family::Pages, 2, 19, 0x1213f2087c22e9f5ull},
    {Family::Pages, 2, 20, 0xc52821e66486ebedull},
    {Family::Pages, 2, 21, 0x15fa4e74f24b3df8ull},
    {Family::Pages, 3, 0, 0x5f2168795ce8b53bull},
    {Family::Pages, 3, 1, 0xc46a81bf3ee2604ull},
    {Family::Pages, 3, 2, 0x3ec0ec1a7013e2ddull},
    {Family::Pages, 3, 3, 0xc655b4899d78d1cdull},
    {Family::Pages, 3, 4, 0xd9722b87172df4beull},
    {Family::Pages, 3, 5, 0xc0489c7802a3df07ull},
    {Family::Pages, 3, 6, 0xfd1eb425f0282c3eull},
    {Family::Pages, 3, 7, 0x2ab248456d96cafbull},
    {Family::Pages, 3, 8, 0x6a204e92ae0fd9e4ull},
    {Family::Pages, 3, 9, 0x994d9f7d753f0a2aull},
    {Family::Pages, 3, 10, 0xb8c28f0b59fa3a16ull},
    {Family::Pages, 3, 11, 0xddf57f3199ad98e6ull},
    {Family::Pages, 3, 12, 0x83b448be151bf0a9ull},
    {Family::Pages, 3, 13, 0x8db3999bf4406b2cull},
    {Family::Pages, 3, 14, 0x5f2168795ce8b53bull},
    {Family::Pages, 3, 15, 0x5f2168795ce8b53bull},
    {Family::Pages, 3, 16, 0x7a338f5f06ffde47ull},
    {Family::Pages, 3, 17, 0x8191609284263523ull},
    {Family::Pages, 3, 18, 0x5f2168795ce8b53bull},
    {Family::Pages, 3, 19, 0x919436ff8a75dc3aull},
    {Family::Pages, 3, 20, 0xe75a0652d9b3018dull},
    {Family::Pages, 3, 21, 0xdeece6840a1d68bdull},
};

// Needs no members: the row comes through GetParam, and each test builds its own rigs.
class StyleGolden : public ::testing::TestWithParam<StyleRow> {};

TEST_P(StyleGolden, KeepsItsPixels)
{
    const StyleRow& r = GetParam();
    const std::uint64_t got = rowDigest(r);
    // A failure prints the row ready to paste, with the new digest in it. std::hex comes after
    // board and style because it stays in force: placed earlier, style 12 would be printed as c.
    // Paste a row only when the change of pixels is intended.
    EXPECT_EQ(got, r.expected) << rowName(r) << "\nROW {Family::" << familyName(r.f) << ", " << r.board << ", "
                               << r.style << ", 0x" << std::hex << got << "ull},";
}

// The lambda replaces the default numbering by rowName, so a single row can be picked with a test
// filter and keeps its name when rows are inserted above it.
INSTANTIATE_TEST_SUITE_P(Rows, StyleGolden, ::testing::ValuesIn(StyleRows),
                         [](const ::testing::TestParamInfo<StyleRow>& i) { return rowName(i.param); });

} // namespace
