// The layer set behind the frame loop: the selected item's layer pictures
// load from the resource folder once per change of its settings, and a
// whole card run shows a background, a foreground and a side animation.
#include "LayerFixtures.h"

#include "foundation/LedColor.h"
#include "layers/LayerSet.h"
#include "model/ItemList.h"
#include "pipeline/HeadlessCardRun.h"

#include <QTemporaryDir>

using namespace px;
using namespace px::layertest;

namespace {

// Runs the layers on a one-item list at two levels: LayerSet calls made directly on the frame
// surfaces, then whole card runs. OneItem owns the list, settings, phases and surfaces, and
// context() hands them to a LayerSet. The tests go on changing the item and the surfaces after the
// set is built and expect it to see the change, so a OneItem has to be declared before its
// LayerSet and outlive it.
struct OneItem {
    ItemList list;
    MainState main;
    TabloSettings settings;
    FrameLoopState frame;

    explicit OneItem(int W = 128, int H = 32)
    {
        settings.Width = std::int16_t(W);
        settings.Height = std::int16_t(H);
        settings.FrameCountThis1Page = 1;
        settings.ColorCount = 1;
        insertItem(list, main, itemLabel(ItemKind::TextH, 1));
        // The item's own picture is blank and as large as the board, so whatever lights up in a
        // test comes from the layers.
        replaceItemPicture(list, 0, Surface(W, H));
        for (PictureBox* b : {&frame.surfaces.Pic_Show, &frame.surfaces.Pic_backgroundEnd})
            b->setSize(W, H);
    }
    LstItem& item() { return list.record(0); }
    LayerContext context(const QString& share)
    {
        Paths paths;
        paths.shareDir = share;
        return LayerContext{list, settings, frame.phases, frame.surfaces, paths};
    }
};

TEST(LayerSet, LoadsTheItemsPicturesOncePerChange)
{
    OneItem one;
    LstItem& item = one.item();
    item.KeyBackgrund = 1;
    item.ColorBackground = LedGreen;
    item.KeyForeGround = 3;
    item.Animation = 2;
    LayerSet layers(one.context(QStringLiteral(PIXORA_SHARE_DIR)));
    FrameSurfaces& s = one.frame.surfaces;

    // When this call returns, the foreground and side-animation pictures are loaded as well, not
    // just the background that it draws.
    layers.ShowBackground(s.PIC_Load_Bagrund, s.Pic_BackgruondStart, s.Pic_backgroundEnd);
    // Background 1 scrolls in windows of 128 rows, so the window is taller than the 32-row board.
    EXPECT_EQ(s.Pic_BackgruondStart.height(), 128);
    EXPECT_EQ(s.PIC_Load_Bagrund.height() % 128, 0);
    EXPECT_EQ(s.PicForGround.width(), 52);
    EXPECT_EQ(s.PicForGround.height(), 144);
    // Asserted first, because an empty strip would also leave a remainder of 0 in the next check.
    ASSERT_GT(s.Pic_Animation1.width(), 0);
    EXPECT_EQ(s.Pic_Animation1.height() % 32, 0);
    // The rain fell green on the layer.
    EXPECT_GT(boxOf(s.Pic_backgroundEnd.image, makePixel(0, 255, 0)).w, 0);

    // Same settings: nothing is read again.
    s.PIC_Load_Bagrund.load(Surface());
    // Both boxes are emptied by hand, so a height that stays 0 after a refresh means nothing was
    // loaded, and a height that comes back marks a reload.
    s.PicForGround.load(Surface());
    layers.refreshLayerPictures();
    EXPECT_EQ(s.PIC_Load_Bagrund.height(), 0);
    EXPECT_EQ(s.PicForGround.height(), 0);

    // A new colour reloads the strip; the foreground follows its own settings.
    item.ColorBackground = LedRed;
    layers.refreshLayerPictures();
    EXPECT_GT(s.PIC_Load_Bagrund.height(), 0);
    EXPECT_EQ(s.PicForGround.height(), 0);
    // The key stays 3; a change of colour alone is enough to load the foreground again.
    item.ForeGroundColor = 3;
    layers.refreshLayerPictures();
    EXPECT_EQ(s.PicForGround.height(), 144);

    // The side animation publishes its width.
    layers.ShowAnimation(s.Pic_Animation1, s.Pic_backgroundEnd, s.Pic_Show);
    EXPECT_EQ(layers.Int_AnimationWidth(), s.Pic_Animation1.width());
}

TEST(LayerSet, NoSelectionDrawsNothingAndKeepsTheFrame)
{
    OneItem one;
    // The list holds a single record, number 0, so 5 selects no item.
    one.list.Int_Select_Item = 5;
    LayerSet layers(one.context(QStringLiteral(PIXORA_SHARE_DIR)));
    FrameSurfaces& s = one.frame.surfaces;
    s.Pic_backgroundEnd.image.fill(makePixel(0, 0, 255));
    layers.ShowBackground(s.PIC_Load_Bagrund, s.Pic_BackgruondStart, s.Pic_backgroundEnd);
    layers.ShowForGround(s.Pic_backgroundEnd, s.PicForGround);
    layers.ShowAnimation(s.Pic_Animation1, s.Pic_backgroundEnd, s.Pic_Show);
    // Even without an item the composed frame must be passed on to Pic_Show, which starts out
    // without the blue.
    EXPECT_EQ(s.Pic_Show.image, s.Pic_backgroundEnd.image);
    // Equality alone would also hold if both pictures had been cleared, so the blue must still
    // reach all four edges.
    EXPECT_EQ(boxOf(s.Pic_Show.image, makePixel(0, 0, 255)), (Rect{0, 0, 128, 32}));
}

TEST(LayerSet, CardShowsTheLayers)
{
    QTemporaryDir dir;
    QByteArray cards[2];
    for (int withLayers = 0; withLayers < 2; ++withLayers) {
        // Each run gets a fresh item, so no phase or picture carries over from the run without
        // layers.
        OneItem one;
        if (withLayers) {
            one.item().KeyBackgrund = 10;
            one.item().ColorBackground = LedRed;
            one.item().KeyForeGround = 7;
            one.item().Animation = 1;
        }
        CardMakerOptions options;
        // A fixed clock for both runs, so the time of day cannot make the two cards differ.
        options.now = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0));
        options.outDir = dir.filePath(QString::number(withLayers));
        options.paths = Paths::under(dir.filePath("user"), QStringLiteral(PIXORA_SHARE_DIR));
        const CardMakerResult r = makeCard(one.list, one.settings, options);
        ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        cards[withLayers] = readBytes(r.cardPath);
    }
    // An empty first card would differ from the second and let the last check pass for the wrong
    // reason.
    ASSERT_FALSE(cards[0].isEmpty());
    // Same length of run, different frames.
    EXPECT_FALSE(cards[0] == cards[1]);
}

} // namespace
