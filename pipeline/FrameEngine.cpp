#include "pipeline/FrameEngine.h"

#include "foundation/Numeric.h"
#include "model/BoardLayout.h"
#include "pipeline/BackgroundCardRun.h"

namespace px {

namespace {

// A controller model whose split frames carry the clock area.
bool codesSplitFrames(int mainBoard)
{
    return mainBoard == 0 || mainBoard == 1 || mainBoard == 2 || mainBoard == 3 || mainBoard == 5;
}

bool sizedFor(const FrameSurfaces& s, int w, int h)
{
    for (const PictureBox* p : {&s.Pic_Show, &s.Pic_EffectEnd, &s.Pic_backgroundEnd, &s.PicTemp})
        if (p->width() != w || p->height() != h)
            return false;
    return s.PicCode.width() == w && s.PicCode.height() == 128;
}

} // namespace

FrameEngine::FrameEngine(FrameEngineParts parts) : p_(std::move(parts)) {}

bool FrameEngine::previewDue(std::uint32_t ticksNow) const
{
    // The wait ends at the first reading above the pass start, or at once
    // when the counter has wrapped below it.
    return ticksNow != passStart_;
}

QString FrameEngine::creationRefusal() const
{
    const int n = p_.list.count();
    if (n <= 0)
        return QStringLiteral("The list is empty: there is nothing to put on the card.");
    const TabloSettings& board = p_.settings;
    for (int i = 0; i < n; ++i) {
        const LstItem& item = p_.list.record(i);
        if (kindOf(item) != ItemKind::Clock)
            continue;
        const QString name = item.itemName().trimmed();
        if (board.Width < ClockAreaWidth)
            return QStringLiteral("The clock item \"%1\" needs a board at least %2 LEDs wide; this board is %3 "
                                  "LEDs wide. Remove the clock item or widen the board.")
                .arg(name)
                .arg(ClockAreaWidth)
                .arg(board.Width);
        if (!codesSplitFrames(board.MainBoard))
            return QStringLiteral("The clock item \"%1\" cannot be put on the card of this controller model. "
                                  "Remove the clock item or choose another controller.")
                .arg(name);
        if (item.ClockLeftOver < 0 || int(item.ClockLeftOver) + ClockAreaWidth > board.Width)
            return QStringLiteral("The clock of the item \"%1\" does not lie inside the board. Open the clock "
                                  "item and place its clock again.")
                .arg(name);
    }
    return {};
}

void FrameEngine::step()
{
    FramePhases& ph = p_.frame.phases;
    FrameFlags& m = p_.frame.flags;
    FrameSurfaces& s = p_.frame.surfaces;
    const TabloSettings& board = p_.settings;

    // 1. The pass start tick.
    passStart_ = p_.tick.ticks();
    ++passes_;

    if (watchingBackgroundRun()) {
        watchBackgroundRun();
        return;
    }

    // 2. End of item, end of list and Esc.
    if (m.Bol_CrateCode != FlagFalse)
        creationEndSteps();

    const int W = board.Width;
    const int H = board.Height;
    const int sel = p_.list.Int_Select_Item;
    if (W <= 0 || H <= 0 || W > Surface::MaxSide || H > Surface::MaxSide || p_.list.count() <= 0 || sel < 0
        || sel >= p_.list.count()) {
        emptyBoardPass();
        return;
    }
    if (!sizedFor(s, W, H))
        sizeWorkPictures(s, W, H);

    const LstItem& item = p_.list.record(sel);

    // 3. Item start.
    if (ph.ItemProgress <= 0)
        itemStart(sel, item);

    // 4.-6. Background.
    ph.BackgroundPhase += phaseStep(item.BackgruondSpeed, 6);
    clearPicture(s.Pic_backgroundEnd);
    clearPicture(s.Pic_BackgruondStart);
    clearPicture(s.Pic_EffectEnd);
    p_.layers.ShowBackground(s.PIC_Load_Bagrund, s.Pic_BackgruondStart, s.Pic_backgroundEnd);

    // 7.-9. Item layer and its outline.
    const ItemKind kind = kindOf(item);
    ph.ItemFrameNo += 1;
    itemLayer(item, kind);
    p_.renderers.CreateOutline(s.Pic_EffectEnd, s.PicTemp);

    // 10. The item layer over the background, the colour key transparent.
    transparentBlt(s.Pic_backgroundEnd.image, 0, 0, W, H, s.Pic_EffectEnd.image, 0, 0, W, H,
                   p_.colorKey.toPixel());

    // 11. Foreground.
    ph.ForegroundPhase += phaseStep(item.ForeGroundSpeed, 4);
    p_.layers.ShowForGround(s.Pic_backgroundEnd, s.PicForGround);

    // 12. Clock layer.
    const bool isClock = kind == ItemKind::Clock;
    ClockDate date;
    if (isClock) {
        date = clockDateOf(p_.now(), item, board.HatehOffset, p_.calendar);
        clockStep(ph, s, p_.main.PicOrginalFrameCenter[0].image, item, board, m.Bol_CrateCode != FlagFalse, date, p_.clocks, p_.calendar, clockState_);
    }

    // 13. Side animation; the finished frame.
    ph.AnimationPhase += phaseStep(item.SpeedAnimation, 8);
    if (item.Animation < 1)
        s.Pic_Show.image = s.Pic_backgroundEnd.image;
    else
        p_.layers.ShowAnimation(s.Pic_Animation1, s.Pic_backgroundEnd, s.Pic_Show);

    // 14. Border frame.
    ph.FramePhase += phaseStep(item.SpeedCharchop, 8);
    if (item.MoveOrFixeFrame != 0) {
        p_.layers.Create_Gab_FixImage();
        p_.layers.ShowGabFixImage(s.Pic_FrameFixImage, s.Pic_Show);
    } else if (item.CharChob > 1) {
        p_.layers.Create_Gab_Dor();
        p_.layers.ShowGabDor(s.Pic_FrameUP, s.Pic_FrameDown, s.Pic_FrameLeft, s.Pic_FrameRight, s.Pic_FrameLeft2,
                             s.Pic_FrameRight2, s.Pic_Show);
    }

    // 15. (The driver returns to the event loop after every pass.)

    // 16. Code the frame, or show it.
    if (m.Bol_CrateCode != FlagFalse) {
        if (isClock) {
            if (ph.ItemProgress == 1.0) {
                clockState_.azanPlace.clear();
                codeClockTable(s, item, W, date, p_.clocks, p_.calendar, p_.card);
            } else {
                codeClockSplit(s, item, board, p_.card);
            }
            p_.host.showCodedFrame();
        } else {
            codeFrame();
        }
        const QString listError = p_.card.listError();
        if (!listError.isEmpty()) {
            stopRun();
            p_.host.showRefusal(listError);
        }
    } else {
        p_.host.SHOW_ZOOM();
    }

    // 17. Start request.
    if (m.Bol_CrateCode_Start != FlagFalse)
        creationStart();
}

void FrameEngine::emptyBoardPass()
{
    // With no item to play the board shows dark; a run cannot go on.
    FrameFlags& m = p_.frame.flags;
    FrameSurfaces& s = p_.frame.surfaces;
    const TabloSettings& board = p_.settings;
    if (board.Width > 0 && board.Height > 0 && board.Width <= Surface::MaxSide && board.Height <= Surface::MaxSide
        && !sizedFor(s, board.Width, board.Height))
        sizeWorkPictures(s, board.Width, board.Height);
    s.Pic_Show.image.fill(colors::Black);
    if (m.Bol_CrateCode != FlagFalse) {
        stopRun();
        p_.host.showRefusal(QStringLiteral("The list became empty: the card was not written."));
    } else {
        p_.host.SHOW_ZOOM();
    }
    if (m.Bol_CrateCode_Start != FlagFalse)
        creationStart();
}

void FrameEngine::itemStart(int sel, const LstItem& item)
{
    FramePhases& ph = p_.frame.phases;
    ph.ItemFrameNo = 0;
    // A centred part plays its whole pause from the item's start, also after
    // a two-part item or when the item is selected in the middle of a run.
    ph.CenterProgress = 0;
    clockState_.azanPlace.clear();
    const bool first = sel < 1;
    const LstItem& prev = first ? item : p_.list.record(sel - 1);
    const auto restart = [first](double& phase, std::int16_t key, std::int16_t prevKey) {
        if (first || key != prevKey || phase > PhaseRestartAbove)
            phase = 0;
    };
    restart(ph.BackgroundPhase, item.KeyBackgrund, prev.KeyBackgrund);
    restart(ph.FramePhase, item.CharChob, prev.CharChob);
    restart(ph.AnimationPhase, item.Animation, prev.Animation);
    restart(ph.ForegroundPhase, item.KeyForeGround, prev.KeyForeGround);
}

void FrameEngine::itemLayer(const LstItem& item, ItemKind kind)
{
    FramePhases& ph = p_.frame.phases;
    FrameFlags& m = p_.frame.flags;
    FrameSurfaces& s = p_.frame.surfaces;
    ItemRenderers& r = p_.renderers;

    const auto rebuildBlink = [&r](Flag16& flag, std::int16_t mode, std::uint8_t blinkKind) {
        if (flag == FlagFalse)
            return;
        flag = FlagFalse;
        r.CreateCheshmak(std::uint8_t(mode), blinkKind, 0);
        r.CreateCheshmak(std::uint8_t(mode), blinkKind, 1);
    };

    // The rows are tested one after another: "Text CH" runs the horizontal
    // row and then the centred one.
    if (kind == ItemKind::TextH || kind == ItemKind::TextCH) {
        rebuildBlink(m.Bol_CreateCheshmak, item.HorizantalCheshmak, 0);
        ph.ItemProgress += phaseStep(item.HorizantalSpeed, 4);
        r.ShowEffectHorizantal(s.Pic_EffectEnd, s.PicTemp_Horizantal, s.Pic3DHorizantal, s.Pic3DHorizantalBoad);
    }
    if (kind == ItemKind::TextV) {
        rebuildBlink(m.Bol_CreateCheshmak, item.VerticalCheshmak, 0);
        ph.ItemProgress += phaseStep(item.VerticalSpeed, 7);
        r.ShowEffectVertical(s.Pic_EffectEnd, s.PicTemp_Vertical, s.Pic3DVertical, s.Pic3DVerticalBoad);
    }
    if (kind == ItemKind::TextC || kind == ItemKind::TextCH) {
        rebuildBlink(m.Bol_CreateCheshmak_Center, item.CenterCheshmak, 1);
        ph.CenterProgress += phaseStep(item.CenterSpeed, 8);
        r.ShowEffectCenter(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2, s.Pic3DCenter, s.Pic3DCenterBoad);
    }
    if (kind == ItemKind::TextM) {
        rebuildBlink(m.Bol_CreateCheshmak, item.MultiLineCheshmak, 1);
        ph.ItemProgress += phaseStep(item.MultiLineSpeed, 8);
        r.ShowEffectMultiLine(s.Pic_EffectEnd, s.PicTemp_Center, s.PicTemp_Center2, s.PicTemp_Center3,
                              s.PicTemp_Center4, s.Pic3DCenter, s.Pic3DCenterBoad);
    }
    if (kind == ItemKind::Input) {
        ph.ItemProgress += phaseStep(item.HorizantalSpeed, 16);
        r.ShowEffectInputFile(s.Pic_EffectEnd);
    }
    // A clock item's picture comes with the clock layer; an unknown label
    // leaves the item layer empty.
}

void FrameEngine::codeFrame()
{
    FrameFlags& run = p_.frame.flags;
    FrameSurfaces& s = p_.frame.surfaces;
    CardOutput& card = p_.card;
    const TabloSettings& board = p_.settings;

    s.Pic_Show_Crate.image = s.Pic_Show.image;
    p_.host.showCodedFrame();

    const EncoderChoice choice = chooseFrameEncoder(board);
    if (choice.switchToOnePlane) {
        // No frame in this pass, one plane from the next pass on (in memory;
        // the settings file keeps its value).
        p_.settings.Clasic = 1;
    } else if (choice.encoder) {
        for (const PlaneCoding& c : planeCodings(board.Clasic != 0, card.frameRepeat(), run.Bol_PlaneToggle != FlagFalse))
            card.encode(*choice.encoder, s.PicCode, s.Pic_Show, c.mask, c.powerFlag);
    }
    run.Bol_PlaneToggle = run.Bol_PlaneToggle != FlagFalse ? FlagFalse : FlagTrue;
}

void FrameEngine::creationEndSteps()
{
    FrameFlags& m = p_.frame.flags;
    bool written = false;
    if (p_.frame.phases.ItemProgress == EndOfItem) {
        if (p_.list.ListIndex < p_.list.count() - 1) {
            p_.host.SelectNext();
        } else {
            const QString error = p_.card.writeCard(p_.frame.flags.CheckSetTime);
            stopRun();
            written = true;
            if (error.isEmpty())
                p_.host.ShowMessagePicture(1, 2);
            else
                p_.host.showRefusal(error);
        }
    }
    if (m.Bol_EscKey != FlagFalse) {
        m.Bol_EscKey = FlagFalse;
        // A card written in this very pass stays reported as written; an
        // aborted run writes nothing, so an earlier card stays as it was.
        if (!written && m.Bol_CrateCode != FlagFalse) {
            stopRun();
            p_.host.ShowMessagePicture(1, 3);
        }
    }
}

void FrameEngine::stopRun()
{
    p_.frame.flags.Bol_CrateCode = FlagFalse;
    p_.card.endRun();
    p_.host.showCreationPanel(false);
}

void FrameEngine::creationStart()
{
    FrameFlags& m = p_.frame.flags;
    m.Bol_CrateCode_Start = FlagFalse;
    if (m.Bol_CrateCode != FlagFalse)
        return; // a run is in progress already
    const QString refusal = creationRefusal();
    if (!refusal.isEmpty()) {
        p_.host.showRefusal(refusal);
        return;
    }
    m.Bol_CrateCode = FlagTrue;
    m.Bol_EscKey = FlagFalse;
    // Every run codes from the same start, so the same project and time
    // give the same card.
    p_.frame.flags.Bol_PlaneToggle = FlagFalse;
    p_.frame.phases.ItemProgress = EndOfItem;
    p_.host.GotoHomeSelect();
    if (p_.background)
        p_.background->start(p_.list, p_.settings, m.CheckSetTime != FlagFalse);
    else
        p_.card.beginRun();
    PictureBox& view = p_.frame.surfaces.Pic_Show_Crate;
    view.setSize(p_.settings.Width, p_.settings.Height);
    clearPicture(view);
    p_.host.showCreationPanel(true);
}

bool FrameEngine::watchingBackgroundRun() const
{
    return creating() && p_.background && p_.background->active();
}

void FrameEngine::watchBackgroundRun()
{
    FrameFlags& m = p_.frame.flags;
    BackgroundCardRun& run = *p_.background;
    CardRunSignals& watch = run.watch();
    // A second request while a run goes on is let go, as in a run here.
    m.Bol_CrateCode_Start = FlagFalse;
    watch.checkSetTime = m.CheckSetTime != FlagFalse;
    if (m.Bol_EscKey != FlagFalse) {
        m.Bol_EscKey = FlagFalse;
        run.cancel();
        // A card the run finished writing meanwhile stays reported as written.
        const bool written = run.take().error.isEmpty();
        afterBackgroundRun();
        stopRun();
        p_.host.ShowMessagePicture(1, written ? 2 : 3);
        return;
    }
    if (run.finished()) {
        const CardMakerResult result = run.take();
        afterBackgroundRun();
        stopRun();
        if (result.error.isEmpty())
            p_.host.ShowMessagePicture(1, 2);
        else
            p_.host.showRefusal(result.error);
        return;
    }
    // The newest frame about 20 times a second, and the writing.
    if (std::optional<Surface> frame = watch.takeFrame()) {
        p_.frame.surfaces.Pic_Show_Crate.image = std::move(*frame);
        p_.host.showCodedFrame();
    }
    if (passStart_ - frameAskedAt_ >= 50 || passStart_ < frameAskedAt_) {
        frameAskedAt_ = passStart_;
        watch.askForFrame();
    }
    if (watch.toWrite > 0)
        p_.host.showSaveProgress(watch.written, watch.toWrite);
}

void FrameEngine::afterBackgroundRun()
{
    // A run here codes a model-5 board under two planes in one plane from its
    // first whole frame on, and the board stays so in memory; the run in
    // other threads worked on a copy.
    if (!chooseFrameEncoder(p_.settings).switchToOnePlane)
        return;
    for (int i = 0; i < p_.list.count(); ++i)
        if (kindOf(p_.list.record(i)) != ItemKind::Clock) {
            p_.settings.Clasic = 1;
            return;
        }
}

} // namespace px
