/*
 * Puts a frame engine together from the caller's state and the stack's own renderers, layers,
 * clocks, calendar and card output, and fills in the folders a run was not given. The constructor
 * builds the code tables first, then the card output that receives them, and the engine last,
 * because it is handed everything else. A part supplied in FrameStackParts takes the place of the
 * stack's own in the engine, yet the own one is still built. Board changes reach the module table
 * and the frame repetition only when their two refresh methods are called again.
 */
#include "pipeline/FrameStack.h"

#include "clock/ClockPainter.h"
#include "clock/ClockStyles.h"
#include "foundation/ReadOnce.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

namespace px {

// The program's clocks: the clock styles are read when a clock picture is
// first drawn, so runs without clock items never read them.
class FrameStack::Clocks final : public ClockRenderers {
public:
    explicit Clocks(Paths paths) : paths_(std::move(paths)) {}

    void DrawClockHour(PictureBox& t, int s, int v) override { painter().DrawClockHour(t, s, v); }
    void DrawClockMinute(PictureBox& t, int s, int v) override { painter().DrawClockMinute(t, s, v); }
    void DrawDateYearMonth(PictureBox& t, int s, int m, int y) override { painter().DrawDateYearMonth(t, s, m, y); }
    void DrawDateDay(PictureBox& t, int s, int v) override { painter().DrawDateDay(t, s, v); }
    void DrawWeekDay(PictureBox& t, int s, int v) override { painter().DrawWeekDay(t, s, v); }
    void DrawTempTens(PictureBox& t, int s, int v) override { painter().DrawTempTens(t, s, v); }
    void DrawTempOnes(PictureBox& t, int s, int v) override { painter().DrawTempOnes(t, s, v); }
    void DrawMonthName(PictureBox& t, int s, int v) override { painter().DrawMonthName(t, s, v); }
    void DrawDayName(PictureBox& t, int s, int v) override { painter().DrawDayName(t, s, v); }
    void DrawWeekDayName(PictureBox& t, int s, int v) override { painter().DrawWeekDayName(t, s, v); }
    void DrawAnalogMinute(PictureBox& t, int s, int v) override { painter().DrawAnalogMinute(t, s, v); }
    void DrawAnalogHour(PictureBox& t, int s, int h, int m) override { painter().DrawAnalogHour(t, s, h, m); }
    void DrawAzanHour(PictureBox& t, int s, int h, int p) override { painter().DrawAzanHour(t, s, h, p); }
    void DrawAzanMinute(PictureBox& t, int s, int v) override { painter().DrawAzanMinute(t, s, v); }

private:
    // Every draw call comes through here, so the first one loads the styles and later ones reuse
    // the same painter.
    ClockPainter& painter()
    {
        if (!painter_) {
            // Read once for all stacks that draw clocks at the same time.
            styles_ = readOnceShared<ClockStyleSet>(clockStyleFolder(paths_), [](const QString& folder) {
                ClockStyleSet styles = ClockStyleSet::load(folder);
                // An incomplete set only logs a warning; it is still returned and drawn with.
                if (!styles.complete())
                    qWarning("Clock styles: %s", qUtf8Printable(styles.error()));
                return styles;
            });
            painter_.emplace(*styles_, state_);
        }
        return *painter_;
    }

    Paths paths_;
    // Declared before painter_, which is built from it, so the painter is destroyed first.
    std::shared_ptr<const ClockStyleSet> styles_;
    ClockRenderState state_;
    std::optional<ClockPainter> painter_;
};

// Members initialize in declaration order, parts_ first; the others must read parts_, since the
// parameter has been moved from.
FrameStack::FrameStack(FrameStackParts parts)
    : parts_(std::move(parts)), code_(std::make_unique<CodeState>()), calendar_(clockState_, ovghat_, parts_.paths),
      renderers_(ItemRendererParts{parts_.list, parts_.settings, parts_.values, parts_.main, parts_.frame.phases,
                                   parts_.colorKey, parts_.randomSeed, parts_.masks, &parts_.frame.flags,
                                   parts_.masks ? QString() : maskFolderIn(parts_.paths)}),
      layers_(LayerContext{parts_.list, parts_.settings, parts_.frame.phases, parts_.frame.surfaces, parts_.paths,
                           parts_.colorKey}),
      clocks_(std::make_unique<Clocks>(parts_.paths))
{
    CreateLitCountTable(tables_);
    CreateMajolTable();
    encoderCard_ = std::make_unique<EncoderCardOutput>(parts_.settings, parts_.values, tables_, *code_,
                                                       parts_.cardFolder, parts_.now, parts_.progress);
    if (parts_.cardRunInBackground)
        background_ = std::make_unique<BackgroundCardRun>([this] {
            // Built when the callback is called, so the time and settings are those of that
            // moment, not of construction.
            CardMakerOptions options;
            options.now = parts_.now ? parts_.now() : QDateTime::currentDateTime();
            options.outDir = parts_.cardFolder;
            options.paths = parts_.paths;
            options.randomSeed = parts_.randomSeed;
            return options;
        });
    const FrameStackParts& p = parts_;
    // Without a background run the last argument is null.
    engine_ = std::make_unique<FrameEngine>(FrameEngineParts{
        p.host, p.list, p.settings, p.frame, p.main, p.renderers ? *p.renderers : renderers_,
        p.layers ? *p.layers : layers_, p.clocks ? *p.clocks : *clocks_, p.calendar ? *p.calendar : calendar_,
        p.card ? *p.card : *encoderCard_, p.tick, p.now, p.colorKey, background_.get()});
}

// Defined here because destroying the Clocks pointer needs the complete class, which the header
// only declares.
FrameStack::~FrameStack() = default;

void FrameStack::CreateMajolTable()
{
    // The px:: is needed: unqualified, the name would find this member, which takes no arguments.
    px::CreateMajolTable(tables_, parts_.settings.MajolType);
}

void FrameStack::FindFrameRepeat()
{
    // The constructor does not do this, so the caller must before coding frames.
    code_->Int_FrameRepeat = frameRepeatFor(parts_.settings);
}

Paths resolveRunPaths(Paths paths)
{
    // Giving either folder keeps the caller's set as it is, with the other left empty.
    if (paths.dataDir.isEmpty() && paths.cacheDir.isEmpty()) {
        // forUser replaces the whole set, so a given share folder is saved and put back.
        const QString share = paths.shareDir;
        paths = Paths::forUser();
        if (!share.isEmpty())
            paths.shareDir = share;
    }
    // The program's folder can only be asked for once a QCoreApplication exists; without one
    // shareDir stays empty.
    if (paths.shareDir.isEmpty() && QCoreApplication::instance())
        paths.shareDir = shareDirFor(QCoreApplication::applicationDirPath());
    return paths;
}

} // namespace px
