// The layer pictures follow the shown item: a picture is read again only
// when the settings it was loaded for differ, whichever item they came
// from, and a new board size or coding mode forgets what was loaded.
#include "layers/LayerSet.h"
#include "model/EffectKeys.h"
#include "model/ItemList.h"

#include <gtest/gtest.h>

using namespace px;

namespace {

struct TwoItems {
    ItemList list;
    MainState main;
    TabloSettings settings;
    FrameLoopState frame;
    LayerSet layers;

    TwoItems() : layers(context())
    {
        settings.Width = 128;
        settings.Height = 32;
        settings.FrameCountThis1Page = 1;
        settings.ColorCount = 1;
        insertItem(list, main, itemLabel(ItemKind::TextH, 1));
        insertItem(list, main, itemLabel(ItemKind::TextH, 2));
        for (int k = 0; k < 2; ++k) {
            LstItem& r = list.record(k);
            r.KeyBackgrund = 1;
            r.ColorBackground = 2;
            r.KeyForeGround = 3;
            r.ForeGroundColor = 1;
        }
        list.record(0).Animation = 2;
    }
    LayerContext context()
    {
        Paths paths;
        paths.shareDir = QStringLiteral(PIXORA_SHARE_DIR);
        return LayerContext{list, settings, frame.phases, frame.surfaces, paths};
    }
    // The item becomes the shown one and a pass starts.
    void show(int k)
    {
        list.ListIndex = k;
        alignWindow(list);
        layers.refreshLayerPictures();
    }
    LayerLoadCounts loads() const { return layers.loadCounts(); }
};

TEST(LayerCaches, EqualSettingsShareOneLoad)
{
    TwoItems t;
    t.show(0);
    EXPECT_EQ(t.loads().background, 1);
    EXPECT_EQ(t.loads().foreground, 1);
    EXPECT_EQ(t.loads().animation, 1);
    ASSERT_GT(t.frame.surfaces.PIC_Load_Bagrund.height(), 0);

    // The other item has the same background and foreground.
    t.list.record(1).BackgruondSpeed = 3;
    t.list.record(1).BackgruondHarakatType = 1;
    t.show(1);
    t.show(0);
    t.show(1);
    EXPECT_EQ(t.loads().background, 1);
    EXPECT_EQ(t.loads().foreground, 1);

    // Only the speed changes: no reload.
    t.list.record(1).BackgruondSpeed = -2;
    t.list.record(1).ForeGroundSpeed = 2;
    t.layers.refreshLayerPictures();
    EXPECT_EQ(t.loads().background, 1);
    EXPECT_EQ(t.loads().foreground, 1);

    // The negative flag: one reload, then none.
    t.list.record(1).BackgruondNegativ = 1;
    t.layers.refreshLayerPictures();
    t.layers.refreshLayerPictures();
    EXPECT_EQ(t.loads().background, 2);
    // Back to the first item, whose flag differs: one load again.
    t.show(0);
    t.show(0);
    EXPECT_EQ(t.loads().background, 3);
    EXPECT_EQ(t.loads().foreground, 1);
}

TEST(LayerCaches, NoAnimationKeepsTheStripButTakesTheSettings)
{
    TwoItems t;
    t.show(0);
    ASSERT_EQ(t.loads().animation, 1);
    const Surface strip = t.frame.surfaces.Pic_Animation1.image;
    ASSERT_FALSE(strip.isNull());

    t.show(1);   // Animation 0
    EXPECT_EQ(t.loads().animation, 1);
    EXPECT_EQ(t.frame.surfaces.Pic_Animation1.image, strip);

    // Its settings were taken as the last ones, so the strip item loads again.
    t.show(0);
    EXPECT_EQ(t.loads().animation, 2);
    EXPECT_EQ(t.frame.surfaces.Pic_Animation1.image, strip);
}

TEST(LayerCaches, BoardSizeOrCodingModeForgetsTheLoads)
{
    TwoItems t;
    t.show(0);
    const LayerLoadCounts first = t.loads();

    t.settings.Height = 16;
    t.layers.refreshLayerPictures();
    EXPECT_EQ(t.loads().background, first.background + 1);
    EXPECT_EQ(t.loads().foreground, first.foreground + 1);
    EXPECT_EQ(t.loads().animation, first.animation + 1);
    t.layers.refreshLayerPictures();
    EXPECT_EQ(t.loads().background, first.background + 1);

    t.settings.Clasic = 1;
    t.layers.refreshLayerPictures();
    EXPECT_EQ(t.loads().background, first.background + 2);

    t.settings.MainBoard = 5;
    t.layers.refreshLayerPictures();
    EXPECT_EQ(t.loads().background, first.background + 3);
    EXPECT_EQ(t.loads().foreground, first.foreground + 3);
}

TEST(LayerCaches, ListSizesComeFromTheTileLibraryAndTheGallery)
{
    TwoItems t;
    const EffectListSizes sizes = t.layers.effectListSizes();
    EXPECT_EQ(sizes.tiles, 18);   // the built-in tiles (no user folder)
    EXPECT_EQ(sizes.designs, 11);
    EXPECT_GE(sizes.animations, 2);
}

} // namespace
