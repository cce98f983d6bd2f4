#include "pipeline/HeadlessCardRun.h"

#include "model/BoardLayout.h"
#include "model/EffectKeys.h"
#include "model/StripRules.h"
#include "pipeline/CardFile.h"
#include "pipeline/CardMaker.h"
#include "pipeline/FrameEngine.h"
#include "pipeline/FrameStack.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <optional>

namespace px {

namespace {

// The main window as a run without a window needs it: selection through
// the list, the selected item's source frames, and the end of the run.
class HeadlessHost final : public FrameHost {
public:
    HeadlessHost(ItemList& list, MainState& main, FrameLoopState& frame, const CodeState& code)
        : list_(list), main_(main), frame_(frame), code_(code)
    {
    }

    QStringList refusals;
    bool written = false;
    bool stopped = false;
    std::vector<int> framesPerItem;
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
        const int count = code_.Int_FrameCodeCount();
        framesPerItem.push_back(count - itemCoded_);
        itemCoded_ = count;
    }

    ItemList& list_;
    MainState& main_;
    FrameLoopState& frame_;
    const CodeState& code_;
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
    };

    HeadlessRun(ItemList& list, const TabloSettings& boardSettings, const Choices& c)
        : settings(boardSettings), main(std::make_unique<MainState>()), frame(std::make_unique<FrameLoopState>()),
          stack(FrameStackParts{host, list, settings, values, *frame, main->surfaces, tick,
                                resolveRunPaths(c.paths), fixedNow(c.now), c.outDir, {}, c.randomSeed,
                                RGB(40, 40, 40), c.renderers, c.layers, c.clocks, c.calendar}),
          host(list, *main, *frame, stack.code())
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

    HeadlessRun run(list, boardSettings,
                    HeadlessRun::Choices{options.renderers, options.layers, options.clocks, options.calendar,
                                         options.paths, options.randomSeed, options.now, options.outDir});
    result.cardPath = cardFilePath(options.outDir);
    FrameLoopState& frame = *run.frame;
    frame.flags.CheckSetTime = options.checkSetTime ? FlagTrue : FlagFalse;
    if (gotoHomeSelect(list))
        run.host.selectionTaken();

    // The start pass (a preview pass that ends with the request), then the run.
    frame.flags.Bol_CrateCode_Start = FlagTrue;
    run.engine().step();
    ++result.passes;
    while (run.engine().creating() && result.passes < options.passLimit) {
        run.engine().step();
        ++result.passes;
    }
    result.frames = run.code().Int_FrameCodeCount();
    result.framesPerItem = run.host.framesPerItem;
    if (run.engine().creating()) {
        run.card().endRun();
        result.error = QStringLiteral("The run was stopped after %1 passes; no card was written.").arg(result.passes);
    } else if (!run.host.refusals.isEmpty()) {
        result.error = run.host.refusals.join(QLatin1Char('\n'));
    } else if (!run.host.written) {
        result.error = QStringLiteral("The run ended without writing the card.");
    }
    return result;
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
