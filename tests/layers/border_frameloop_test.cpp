// The borders in the frame loop: the layer set builds and plays them in the
// preview and in the frames that are coded for the card.
#include "layers/LayerSet.h"
#include "pipeline/frameloop_fakes.h"

#include <gtest/gtest.h>

using namespace px;
using namespace px::looptest;

namespace {

constexpr Pixel Red = makePixel(255, 0, 0);

// Keeps every frame the encoders were handed.
class KeepingCard : public RecordingCard {
public:
    std::vector<Surface> frames;
    void encode(FrameEncoder e, PictureBox& code, const PictureBox& source, std::uint8_t mask,
                std::int16_t power) override
    {
        // A copy is kept because source is only a reference: a stored reference could not show
        // what earlier frames looked like once that picture has been redrawn.
        frames.push_back(source.image);
        RecordingCard::encode(e, code, source, mask, power);
    }
};

// Joins a real LayerSet to the rig's frame engine, with the item on a blank 128 x 32 picture. The
// clock lambda captures this, so an object must stay where it was built: a copied or moved one
// would leave the engine reading the old address.
struct LoopWithBorders {
    Rig rig;
    KeepingCard card;
    StandInItemRenderers renderers{rig.list, rig.main.surfaces, rig.frame.phases};   // items that run on
    std::unique_ptr<LayerSet> layers;

    explicit LoopWithBorders(const LstItem& item)
    {
        rig.settings = board(128, 32);
        Paths paths;
        paths.shareDir = PIXORA_SHARE_DIR;
        layers = std::make_unique<LayerSet>(
            LayerContext{rig.list, rig.settings, rig.frame.phases, rig.frame.surfaces, paths});
        // The layer set has to exist by now, since *layers is dereferenced while the engine's
        // parts are put together.
        rig.engine = std::make_unique<FrameEngine>(FrameEngineParts{
            rig.host, rig.list, rig.settings, rig.frame, rig.main.surfaces, renderers, *layers, rig.clocks,
            rig.calendar, card, rig.tick, [this] { return rig.now; }});
        rig.add(item, Surface(128, 32));
    }
    const Surface& shown() const { return rig.frame.surfaces.Pic_Show.image; }
};

LstItem borderedItem()
{
    LstItem it = makeItem(ItemKind::TextC);
    it.CharChob = 15;
    it.ColorCharchob = 1;
    it.SpeedCharchop = 3;
    it.CharchobTop = it.CharchobDown = it.CharchobLeft = it.CharchobRight = 1;
    return it;
}

int litOnRow(const Surface& s, int y)
{
    int n = 0;
    for (int x = 0; x < s.width(); ++x)
        n += s.pixel(x, y) == Red;
    return n;
}

} // namespace

TEST(BordersInTheFrameLoop, ClassicBorderMovesInThePreviewAndOnTheCard)
{
    LoopWithBorders loop(borderedItem());
    loop.rig.step();
    // Taken by value: shown() returns a reference to the live picture, and comparing that with
    // itself after more steps could never show a difference.
    const Surface first = loop.shown();
    EXPECT_GT(litOnRow(first, 0), 20);
    EXPECT_GT(litOnRow(first, 31), 20);
    loop.rig.step(3);
    EXPECT_NE(loop.shown(), first);           // it has moved on
    EXPECT_GT(litOnRow(loop.shown(), 0), 20);

    loop.rig.frame.flags.Bol_CrateCode_Start = FlagTrue;
    loop.rig.step(4);
    // Two frames are the least that can differ, and the fatal check also keeps front() and back()
    // from being called on an empty vector.
    ASSERT_GE(loop.card.frames.size(), 2u);
    EXPECT_GT(litOnRow(loop.card.frames.back(), 0), 20);
    EXPECT_NE(loop.card.frames.front(), loop.card.frames.back());
}

TEST(BordersInTheFrameLoop, GraphicBorderInThePreview)
{
    LstItem it = borderedItem();
    it.MoveOrFixeFrame = 1;
    it.CharChobFix = 5;    // outline and pencil
    LoopWithBorders loop(it);
    loop.rig.step();
    // The outline has to fill more than 100 of the 128 columns, where the tile border above only
    // needs more than 20.
    EXPECT_GT(litOnRow(loop.shown(), 0), 100);
    EXPECT_EQ(loop.shown().pixel(60, 31), colors::Black);
}

TEST(BordersInTheFrameLoop, TileOneDrawsNoBorder)
{
    LstItem it = borderedItem();
    it.CharChob = 1;
    LoopWithBorders loop(it);
    loop.rig.step(2);
    EXPECT_EQ(litOnRow(loop.shown(), 0), 0);
}
