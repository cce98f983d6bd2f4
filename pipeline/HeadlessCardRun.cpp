#include "pipeline/HeadlessCardRun.h"

#include "model/BoardLayout.h"
#include "model/EffectKeys.h"
#include "model/StripRules.h"
#include "pipeline/CardFile.h"
#include "pipeline/CardMaker.h"
#include "pipeline/CardSegments.h"
#include "pipeline/FrameEngine.h"
#include "pipeline/FrameStack.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

namespace px {

namespace {

// The main window as a run without a window needs it: selection through
// the list, the selected item's source frames, and the end of the run.
class HeadlessHost final : public FrameHost {
public:
    HeadlessHost(ItemList& list, MainState& main, FrameLoopState& frame, const CardOutput& card)
        : list_(list), main_(main), frame_(frame), card_(card)
    {
    }

    QStringList refusals;
    bool written = false;
    bool stopped = false;
    std::vector<int> framesPerItem;
    // A run of one segment of the list ends before this item: the pass that
    // would select it codes nothing more.
    int stopBefore = -1;
    bool segmentEnded = false;
    // The lists the shown item's panel members are checked against.
    std::function<EffectListSizes()> listSizes;

    void selectionTaken()
    {
        activateEffectKeys(list_, main_, listSizes ? listSizes() : EffectListSizes{});
        frame_.phases.ItemProgress = 0;
        frame_.flags.Bol_CreateCheshmak = FlagTrue;
        frame_.flags.Bol_CreateCheshmak_Center = FlagTrue;
        if (!list_.hasSelection())
            return;
        MainSurfaces& s = main_.surfaces;
        const Surface& picture = list_.picture(list_.ListIndex);
        s.PicOrginalFrameHorizantal[0].image = picture;
        s.PicOrginalFrameCenter[0].image = picture;
        s.PicOrginalFrameHorizantal3D[0].image = halfBright(picture);
        s.PicOrginalFrameCenter3D[0].image = s.PicOrginalFrameHorizantal3D[0].image;
    }

    void GotoHomeSelect() override
    {
        itemCoded_ = 0;
        framesPerItem.clear();
        if (gotoHomeSelect(list_))
            selectionTaken();
    }
    void SelectNext() override
    {
        closeItem();
        if (stopBefore >= 0 && list_.ListIndex + 1 >= stopBefore) {
            segmentEnded = true;
            frame_.flags.Bol_CrateCode = FlagFalse;
            return;
        }
        if (selectNext(list_))
            selectionTaken();
    }
    void SHOW_ZOOM() override {}
    void showCreationPanel(bool) override {}
    void ShowMessagePicture(int, int number) override
    {
        if (number == 2) {
            closeItem();
            written = true;
        } else {
            stopped = true;
        }
    }
    void showRefusal(const QString& text) override { refusals << text; }

private:
    void closeItem()
    {
        const int count = card_.frameCount();
        framesPerItem.push_back(count - itemCoded_);
        itemCoded_ = count;
    }

    ItemList& list_;
    MainState& main_;
    FrameLoopState& frame_;
    const CardOutput& card_;
    int itemCoded_ = 0;
};

} // namespace

void prepareCardRun(TabloSettings& settings, BoardValues& values, CodeTables& tables, CodeState& code)
{
    CreatAmperAmperAll(settings, values);
    FindBoad3D(settings, values);
    FindDataPolarity(settings, values);
    CreateMajolTable(tables, settings.MajolType);
    if (tables.LitCountTable[0] == 0)
        CreateLitCountTable(tables);
    code.Int_FrameRepeat = frameRepeatFor(settings);
}

namespace {

bool usableBoard(const TabloSettings& s)
{
    return s.Width > 0 && s.Height > 0 && s.Width <= Surface::MaxSide && s.Height <= Surface::MaxSide;
}

QString boardError(const TabloSettings& s)
{
    return QStringLiteral("The board has no usable size (%1 x %2).").arg(s.Width).arg(s.Height);
}

// Everything a run without a window needs around the frame stack: its own
// copy of the board with the values and code tables the card command
// refreshes, the main window's pictures and a host, and a tick clock that
// never moves. The folders are the user's unless the caller gives others,
// so the tiles made in the tile editor draw as in the program.
struct HeadlessRun {
    struct Choices {
        ItemRenderers* renderers = nullptr;
        FrameLayers* layers = nullptr;
        ClockRenderers* clocks = nullptr;
        ClockCalendar* calendar = nullptr;
        Paths paths;
        std::uint32_t randomSeed = DefaultRandomSeed;
        QDateTime now;
        QString outDir;
        CardOutput* card = nullptr;  // the program's encoders when null
        const MaskStrips* masks = nullptr;  // read by the stack itself when null
        CardProgress progress = {};         // writing the card
    };

    HeadlessRun(ItemList& list, const TabloSettings& boardSettings, const Choices& c)
        : settings(boardSettings), main(std::make_unique<MainState>()), frame(std::make_unique<FrameLoopState>()),
          stack(FrameStackParts{host, list, settings, values, *frame, main->surfaces, tick,
                                resolveRunPaths(c.paths), fixedNow(c.now), c.outDir, c.progress, c.randomSeed,
                                RGB(40, 40, 40), c.renderers, c.layers, c.clocks, c.calendar, c.card, c.masks}),
          host(list, *main, *frame, stack.card())
    {
        prepareCardRun(settings, values, stack.tables(), stack.code());
        host.listSizes = [this] { return stack.layers().effectListSizes(); };
        sizeWorkPictures(frame->surfaces, settings.Width, settings.Height);
    }

    CodeState& code() { return stack.code(); }
    FrameEngine& engine() { return stack.engine(); }
    CardOutput& card() { return stack.card(); }

    TabloSettings settings;
    BoardValues values;
    std::unique_ptr<MainState> main;
    std::unique_ptr<FrameLoopState> frame;
    ManualTickClock tick;
    FrameStack stack;
    HeadlessHost host;
};

} // namespace

void CardRunSignals::offerFrame(const Surface& frame)
{
    if (!frameAsked_.exchange(false))
        return;
    const std::lock_guard<std::mutex> lock(frameMutex_);
    frame_ = frame;
}

std::optional<Surface> CardRunSignals::takeFrame()
{
    const std::lock_guard<std::mutex> lock(frameMutex_);
    std::optional<Surface> out = std::move(frame_);
    frame_.reset();
    return out;
}

namespace {

bool cancelled(const CardRunSignals* watch)
{
    return watch && watch->cancel;
}

QString cancelledText()
{
    return QStringLiteral("The run was stopped with Esc; no card was written.");
}

CardProgress writeProgressOf(CardRunSignals* watch)
{
    if (!watch)
        return {};
    return [watch](std::int64_t done, std::int64_t total) {
        watch->toWrite = total;
        watch->written = done;
    };
}

CardMakerResult makeCardInOneRun(ItemList& list, const TabloSettings& boardSettings, const CardMakerOptions& options)
{
    CardMakerResult result;
    CardRunSignals* watch = options.watch;
    HeadlessRun run(list, boardSettings,
                    HeadlessRun::Choices{options.renderers, options.layers, options.clocks, options.calendar,
                                         options.paths, options.randomSeed, options.now, options.outDir, nullptr,
                                         nullptr, writeProgressOf(watch)});
    result.cardPath = cardFilePath(options.outDir);
    FrameLoopState& frame = *run.frame;
    frame.flags.CheckSetTime = options.checkSetTime ? FlagTrue : FlagFalse;
    if (gotoHomeSelect(list))
        run.host.selectionTaken();

    // The start pass (a preview pass that ends with the request), then the run.
    frame.flags.Bol_CrateCode_Start = FlagTrue;
    run.engine().step();
    ++result.passes;
    while (run.engine().creating() && result.passes < options.passLimit && !cancelled(watch)) {
        if (watch)
            frame.flags.CheckSetTime = options.checkSetTime || watch->checkSetTime ? FlagTrue : FlagFalse;
        run.engine().step();
        ++result.passes;
        if (watch)
            watch->offerFrame(frame.surfaces.Pic_Show.image);
    }
    result.frames = run.code().Int_FrameCodeCount();
    result.framesPerItem = run.host.framesPerItem;
    if (run.engine().creating()) {
        run.card().endRun();
        result.cancelled = cancelled(watch);
        result.error = result.cancelled ? cancelledText()
                                        : QStringLiteral("The run was stopped after %1 passes; no card was written.")
                                              .arg(result.passes);
    } else if (!run.host.refusals.isEmpty()) {
        result.error = run.host.refusals.join(QLatin1Char('\n'));
    } else if (!run.host.written) {
        result.error = QStringLiteral("The run ended without writing the card.");
    }
    return result;
}

} // namespace

namespace {

// The list a segment's stack plays: every record, but only the pictures of
// the segment's own items.
ItemList segmentList(const ItemList& list, int start, int end)
{
    ItemList out;
    static_cast<StripSelection&>(out) = list;
    out.LST = list.LST;
    out.LST_Add = list.LST_Add;
    out.ListIndex = list.ListIndex;
    out.Byt_Count_Item = list.Byt_Count_Item;
    out.ImgLst_ALL_Item_OrginalPic = std::vector<Surface>(list.ImgLst_ALL_Item_OrginalPic.size());
    for (int k = std::max(start, 0); k < end && k < int(list.ImgLst_ALL_Item_OrginalPic.size()); ++k)
        out.ImgLst_ALL_Item_OrginalPic[std::size_t(k)] = list.ImgLst_ALL_Item_OrginalPic[std::size_t(k)];
    return out;
}

// One segment of a run: items start .. end - 1, composed and coded by a
// stack of its own.
struct Segment {
    int start = 0;
    int end = 0;
    std::unique_ptr<SegmentCardOutput> output;
    std::vector<int> framesPerItem;
    QStringList refusals;
    std::int64_t passes = 0;
    bool complete = false;
    std::promise<void> done;
};

struct SharedRun {
    const ItemList& list;
    const TabloSettings& settings;
    const CardMakerOptions& options;
    bool bothPlanes = false;
    const MaskStrips& masks;  // read once for every stack
    std::atomic<std::int64_t> passes{0};
    std::atomic<bool> stop{false};
};

void runSegment(Segment& seg, SharedRun& shared)
{
    const CardMakerOptions& options = shared.options;
    ItemList list = segmentList(shared.list, seg.start, seg.end);
    seg.output = std::make_unique<SegmentCardOutput>(shared.bothPlanes, cardFilePath(options.outDir));
    HeadlessRun run(list, shared.settings,
                    HeadlessRun::Choices{nullptr, nullptr, nullptr, nullptr, options.paths, options.randomSeed,
                                         options.now, options.outDir, seg.output.get(), &shared.masks});
    seg.output->bind(run.settings, run.values, run.stack.tables(), run.code().Int_FrameRepeat);
    run.host.stopBefore = seg.end < list.count() ? seg.end : -1;
    FrameLoopState& frame = *run.frame;
    frame.flags.CheckSetTime = options.checkSetTime ? FlagTrue : FlagFalse;
    const auto pass = [&] {
        run.engine().step();
        ++seg.passes;
        if (shared.passes.fetch_add(1) + 1 >= options.passLimit || cancelled(options.watch))
            shared.stop = true;
        if (CardRunSignals* watch = options.watch)
            watch->offerFrame(frame.surfaces.Pic_Show.image);
    };
    if (seg.start == 0) {
        // The run's own start: a preview pass that ends with the request.
        if (gotoHomeSelect(list))
            run.host.selectionTaken();
        frame.flags.Bol_CrateCode_Start = FlagTrue;
        pass();
    } else {
        // As the run reaches the item: selected, coding, on the first plane
        // (the join settles the plane).
        list.ListIndex = seg.start;
        alignWindow(list);
        run.host.selectionTaken();
        frame.flags.Bol_CrateCode = FlagTrue;
        frame.flags.Bol_PlaneToggle = FlagFalse;
        run.card().beginRun();
    }
    while (run.engine().creating() && !run.host.segmentEnded && !shared.stop)
        pass();
    seg.output->finish();
    seg.complete = run.host.segmentEnded || run.host.written;
    seg.refusals = run.host.refusals;
    seg.framesPerItem = run.host.framesPerItem;
}

// Copies every entry of `from` to the end of `to`, entry `replaced` by
// `replacement` when one is given.
QString copyEntries(FrameList& from, FrameList& to, std::int32_t replaced,
                    const std::optional<std::vector<std::uint8_t>>& replacement)
{
    constexpr std::int64_t Chunk = std::int64_t(8) << 20;
    std::vector<std::uint8_t> buffer;
    std::int32_t i = 0;
    while (i < from.count()) {
        // The entries that lie wholly in the next chunk, at least one.
        const std::int64_t begin = from.entryOffset(i);
        std::int32_t last = std::max(from.entriesWithin(begin + Chunk), i + 1);
        const std::int64_t end = from.entryOffset(last);
        buffer.resize(std::size_t(end - begin));
        if (!from.read(begin, buffer))
            return QStringLiteral("The coded frames cannot be read back: %1").arg(from.filePath());
        for (; i < last; ++i) {
            std::span<const std::uint8_t> bytes(buffer.data() + (from.entryOffset(i) - begin),
                                                std::size_t(from.entryOffset(i + 1) - from.entryOffset(i)));
            if (i == replaced && replacement)
                bytes = *replacement;
            if (!to.append(bytes))
                return to.error();
        }
    }
    return {};
}

CardMakerResult makeCardInSegments(ItemList& list, const TabloSettings& boardSettings, const CardMakerOptions& options,
                                   std::vector<int> starts, bool bothPlanes, int threads)
{
    CardMakerResult result;
    result.cardPath = cardFilePath(options.outDir);
    const MaskStrips masks(maskFolderIn(resolveRunPaths(options.paths)));
    SharedRun shared{list, boardSettings, options, bothPlanes, masks};
    std::vector<std::unique_ptr<Segment>> segments;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        auto seg = std::make_unique<Segment>();
        seg->start = starts[k];
        seg->end = k + 1 < starts.size() ? starts[k + 1] : list.count();
        segments.push_back(std::move(seg));
    }

    // The workers take the longest segments first, so a long one does not
    // start last; the join below takes each in list order as soon as it is
    // done, while the others are still being made.
    const std::vector<std::size_t> order = longestFirst(list, starts, boardSettings);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    const int count = std::min<int>(threads, int(segments.size()));
    for (int t = 0; t < count; ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < order.size(); i = next++) {
                Segment& seg = *segments[order[i]];
                if (!shared.stop)
                    runSegment(seg, shared);
                seg.done.set_value();
            }
        });
    const auto finish = [&] {
        shared.stop = true;
        for (std::thread& w : workers)
            w.join();
    };

    // The segments' frames one after the other, on the plane and with the
    // power ratio the run reaches each with.
    CodeState joined;
    joined.startRun();
    joined.FrameCodeList.keepInFile(result.cardPath);
    bool otherPlane = false;
    double powerRatio = 0;
    for (std::unique_ptr<Segment>& seg : segments) {
        seg->done.get_future().wait();
        result.passes += seg->passes;
        if (!seg->refusals.isEmpty()) {
            result.error = seg->refusals.join(QLatin1Char('\n'));
            break;
        }
        if (!seg->complete || !seg->output)
            break;
        SegmentCardOutput& out = *seg->output;
        const SegmentCardOutput::Plane plane = out.plane(otherPlane);
        std::optional<std::vector<std::uint8_t>> first;
        if (bothPlanes) {
            // A first frame on the half plane takes its power ratio from the
            // frame before the segment: it is coded again with that ratio.
            CodeState again;
            again.PowerRatio = powerRatio;
            if (out.recodeFirstFrame(again, otherPlane) && again.FrameCodeList.count() == 1) {
                const auto bytes = again.FrameCodeList.entry(0);
                first.emplace(bytes.begin(), bytes.end());
            }
        }
        result.error = copyEntries(plane.state->FrameCodeList, joined.FrameCodeList, out.firstFrameEntry(), first);
        if (!result.error.isEmpty())
            break;
        if (bothPlanes) {
            if (plane.hasFullFrame)
                powerRatio = plane.state->PowerRatio;
            otherPlane = otherPlane != (out.wholeFrames() % 2 != 0);
        }
        result.framesPerItem.insert(result.framesPerItem.end(), seg->framesPerItem.begin(), seg->framesPerItem.end());
        seg->output.reset();  // its frames are in the card's list now
    }
    finish();
    const bool allJoined = std::all_of(segments.begin(), segments.end(),
                                       [](const std::unique_ptr<Segment>& s) { return s->complete && !s->output; });
    // Each segment but the first ran one pass of its own that the run shares
    // with the segment before.
    result.passes -= std::int64_t(segments.size()) - 1;
    result.frames = joined.Int_FrameCodeCount();
    if (result.error.isEmpty() && !allJoined) {
        result.cancelled = cancelled(options.watch);
        if (result.cancelled)
            result.error = cancelledText();
        else if (shared.passes >= options.passLimit)
            result.error =
                QStringLiteral("The run was stopped after %1 passes; no card was written.").arg(result.passes);
        else
            result.error = QStringLiteral("The run ended without writing the card.");
    }
    const bool setTime = options.checkSetTime || (options.watch && options.watch->checkSetTime);
    if (result.error.isEmpty())
        result.error = WriteMMCCard(joined, boardSettings, setTime, fixedNow(options.now), result.cardPath,
                                    writeProgressOf(options.watch));
    joined.FrameCodeList.dropFile();
    return result;
}

} // namespace

CardMakerResult makeCard(ItemList& list, const TabloSettings& boardSettings, const CardMakerOptions& options)
{
    CardMakerResult result;
    if (!usableBoard(boardSettings)) {
        result.error = boardError(boardSettings);
        return result;
    }
    if (!folderExists(options.outDir) && !createFolders(options.outDir)) {
        result.error = QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(options.outDir));
        return result;
    }
    // Each thread holds a frame stack of its own (some 30 MB on a wide
    // board): five keep a long run under 250 MB.
    constexpr int DefaultMostThreads = 5;
    const int threads = options.threads > 0 ? options.threads
                                            : std::min(int(std::thread::hardware_concurrency()), DefaultMostThreads);
    const bool ownParts = options.renderers || options.layers || options.clocks || options.calendar;
    if (threads <= 1 || ownParts || list.count() < 2)
        return makeCardInOneRun(list, boardSettings, options);

    // The records as the run reads them, with their keys repaired, and the
    // board as the run codes it.
    std::vector<int> starts;
    bool bothPlanes = false;
    {
        ItemList probeList = segmentList(list, 0, 0);
        HeadlessRun probe(probeList, boardSettings,
                          HeadlessRun::Choices{nullptr, nullptr, nullptr, nullptr, options.paths, options.randomSeed,
                                               options.now, options.outDir});
        if (chooseFrameEncoder(probe.settings).switchToOnePlane || !probe.stack.engine().creationRefusal().isEmpty())
            return makeCardInOneRun(list, boardSettings, options);
        const EffectListSizes sizes = probe.stack.layers().effectListSizes();
        for (int k = 0; k < probeList.count(); ++k)
            repairEffectKeys(probeList.record(k), sizes);
        starts = cardSegmentStarts(probeList);
        bothPlanes = planeFollowsFrameCount(probe.settings, probe.code().Int_FrameRepeat);
    }
    if (starts.size() < 2)
        return makeCardInOneRun(list, boardSettings, options);
    return makeCardInSegments(list, boardSettings, options, std::move(starts), bothPlanes, threads);
}

QString playItem(ItemList& list, const TabloSettings& boardSettings, const PlayOptions& options,
                 const std::function<bool(const PlayedFrame&)>& onFrame)
{
    if (!usableBoard(boardSettings))
        return boardError(boardSettings);
    if (options.item < 0 || options.item >= list.count())
        return QStringLiteral("The list has no item %1; it holds %2.").arg(options.item + 1).arg(list.count());

    // A card run codes into a private folder that is thrown away.
    QTemporaryDir scratch;
    if (options.card && !scratch.isValid())
        return QStringLiteral("No temporary folder can be made for the card run.");
    HeadlessRun run(list, boardSettings,
                    HeadlessRun::Choices{nullptr, nullptr, nullptr, nullptr, options.paths, options.randomSeed,
                                         options.now, options.card ? scratch.path() : QString()});
    list.ListIndex = options.item;
    alignWindow(list);
    run.host.selectionTaken();
    FrameLoopState& frame = *run.frame;
    if (options.card) {
        // As the run's start pass leaves it, but on this item.
        frame.flags.Bol_CrateCode = FlagTrue;
        frame.flags.Bol_PlaneToggle = FlagFalse;
        run.card().beginRun();
    }
    for (int n = 1; n <= options.frames; ++n) {
        run.engine().step();
        if (!run.host.refusals.isEmpty())
            return run.host.refusals.join(QLatin1Char('\n'));
        const bool ended = frame.phases.ItemProgress == EndOfItem;
        if (!onFrame(PlayedFrame{n, frame.phases.ItemProgress, ended, frame.surfaces.Pic_Show.image}))
            break;
        // The next pass of a card run would code the next item.
        if (options.card && ended)
            break;
    }
    return {};
}

} // namespace px
