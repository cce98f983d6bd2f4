#pragma once
// A board, one selected item with its picture as frame 0 of both blink sets,
// the phase counters and the work pictures of a frame: enough to run any
// renderer pass by pass without a window (the tests and the benchmarks).
#include "foundation/BoardValues.h"
#include "model/BoardLayout.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "model/StripRules.h"
#include "model/FrameState.h"
#include "renderers/ItemRendererSet.h"

#include <memory>

namespace px::rendertest {

struct RenderRig {
    TabloSettings settings;
    BoardValues values;
    ItemList list;
    std::unique_ptr<MainState> main = std::make_unique<MainState>();
    std::unique_ptr<FrameLoopState> frame = std::make_unique<FrameLoopState>();
    std::unique_ptr<ItemRendererSet> renderers;

    RenderRig(int W, int H, ItemKind kind, const Surface& picture, int colorCount = 1,
              const MaskStrips* masks = nullptr)
    {
        settings.Width = std::int16_t(W);
        settings.Height = std::int16_t(H);
        settings.ColorCount = std::uint8_t(colorCount);
        LstItem item;
        item.setItemName(kindLabel(kind) + QStringLiteral("1"));
        item.CountRepet = 1;
        list.LST_Add.push_back(item.itemName());
        list.record(0) = item;
        replaceItemPicture(list, 0, picture);
        list.ListIndex = 0;
        alignWindow(list);
        sizeWorkPictures(frame->surfaces, W, H);
        MainSurfaces& s = main->surfaces;
        s.PicOrginalFrameHorizantal[0].load(picture);
        s.PicOrginalFrameCenter[0].load(picture);
        s.PicOrginalFrameHorizantal3D[0].load(halfBright(picture));
        s.PicOrginalFrameCenter3D[0].load(halfBright(picture));
        renderers = std::make_unique<ItemRendererSet>(
            ItemRendererParts{list, settings, values, main->surfaces, frame->phases, RGB(40, 40, 40), 1234u, masks,
                              nullptr, QString()});
    }

    LstItem& item() { return list.record(0); }

    // The board's own base depth and the item's 3D setting.
    void depthFor(std::uint8_t effectl3D)
    {
        values.BaseDepth3D = baseDepthForBoard(settings.Width, settings.Height);
        item().Effectl3D = effectl3D;
    }
    FramePhases& phases() { return frame->phases; }
    FrameSurfaces& pics() { return frame->surfaces; }

    // The frame loop's steps before a renderer: the item start, the cleared
    // layer, the counters.
    void beforeRenderer(double step)
    {
        if (phases().ItemProgress <= 0)
            phases().ItemFrameNo = 0;
        clearPicture(pics().Pic_EffectEnd);
        phases().ItemFrameNo += 1;
        phases().ItemProgress += step;
    }

    // One horizontal pass as the frame loop runs it: clear, step, draw.
    void horizontalPass(double step)
    {
        FrameSurfaces& s = pics();
        beforeRenderer(step);
        renderers->ShowEffectHorizantal(s.Pic_EffectEnd, s.PicTemp_Horizantal, s.Pic3DHorizantal,
                                        s.Pic3DHorizantalBoad);
    }

    // One multi-page pass as the frame loop runs it.
    void multiPagePass(double step)
    {
        FrameSurfaces& s = pics();
        beforeRenderer(step);
        renderers->ShowEffectMultiLine(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2, s.PicTemp_Center3,
                                       s.PicTemp_Center4, s.Pic3DCenter, s.Pic3DCenterBoad);
    }
};

// Pixels of a surface that are not black.
inline int litCount(const Surface& s)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.pixel(x, y) != colors::Black;
    return n;
}

} // namespace px::rendertest
