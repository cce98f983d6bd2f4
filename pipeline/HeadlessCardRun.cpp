#include "pipeline/HeadlessCardRun.h"

#include "mainwindow/BoardLayout.h"
#include "mainwindow/StripRules.h"
#include "pipeline/CardFile.h"
#include "pipeline/CardMaker.h"
#include "clock/ClockCalendar.h"
#include "pipeline/FrameEngine.h"
#include "pipeline/StandIns.h"
#include "layers/LayerSet.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>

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

    void selectionTaken()
    {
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

CardMakerResult makeCard(ItemList& list, const TabloSettings& boardSettings, const CardMakerOptions& options)
{
    CardMakerResult result;
    TabloSettings settings = boardSettings;
    if (settings.Width <= 0 || settings.Height <= 0 || settings.Width > Surface::MaxSide
        || settings.Height > Surface::MaxSide) {
        result.error = QStringLiteral("The board has no usable size (%1 x %2).").arg(settings.Width).arg(settings.Height);
        return result;
    }
    if (!folderExists(options.outDir) && !createFolders(options.outDir)) {
        result.error = QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(options.outDir));
        return result;
    }

    BoardValues values;
    CodeTables tables;
    auto code = std::make_unique<CodeState>();
    prepareCardRun(settings, values, tables, *code);

    auto main = std::make_unique<MainState>();
    auto frame = std::make_unique<FrameLoopState>();
    HeadlessHost host(list, *main, *frame, *code);

    StandInItemRenderers standInRenderers(list, main->surfaces, frame->phases);
    // The layers read the strips, foregrounds and side animations from the
    // resource folder of the given folders, else from the program's own.
    Paths layerPaths = options.paths;
    if (layerPaths.shareDir.isEmpty() && QCoreApplication::instance())
        layerPaths.shareDir = shareDirFor(QCoreApplication::applicationDirPath());
    LayerSet layerSet(LayerContext{list, settings, frame->phases, frame->surfaces, layerPaths});
    StandInClockRenderers standInClocks;
    ClockState clockState;
    std::unique_ptr<clsOvghatSharee> ovghat;
    std::optional<Paths> paths;
    std::optional<CoreClockCalendar> azanCalendar;
    if (!options.calendar) {
        paths = options.paths.cacheDir.isEmpty() ? Paths::forUser() : options.paths;
        azanCalendar.emplace(clockState, ovghat, *paths);
    }

    const NowSource now = fixedNow(options.now);
    result.cardPath = cardFilePath(options.outDir);
    EncoderCardOutput card(settings, values, tables, *code, options.outDir, now);
    ManualTickClock tick;

    FrameEngine engine(FrameEngineParts{host, list, settings, *frame, main->surfaces,
                                        options.renderers ? *options.renderers : standInRenderers,
                                        options.layers ? *options.layers : layerSet,
                                        options.clocks ? *options.clocks : standInClocks,
                                        options.calendar ? *options.calendar : *azanCalendar, card, tick, now});
    frame->flags.CheckSetTime = options.checkSetTime ? FlagTrue : FlagFalse;
    sizeWorkPictures(frame->surfaces, settings.Width, settings.Height);
    if (gotoHomeSelect(list))
        host.selectionTaken();

    // The start pass (a preview pass that ends with the request), then the run.
    frame->flags.Bol_CrateCode_Start = FlagTrue;
    engine.step();
    ++result.passes;
    while (engine.creating() && result.passes < options.passLimit) {
        engine.step();
        ++result.passes;
    }
    result.frames = code->Int_FrameCodeCount();
    result.framesPerItem = host.framesPerItem;
    if (engine.creating()) {
        AbortMMCFile(*code);
        result.error = QStringLiteral("The run was stopped after %1 passes; no card was written.").arg(result.passes);
    } else if (!host.refusals.isEmpty()) {
        result.error = host.refusals.join(QLatin1Char('\n'));
    } else if (!host.written) {
        result.error = QStringLiteral("The run ended without writing the card.");
    }
    return result;
}

} // namespace px
