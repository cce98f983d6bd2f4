/*
 * Runs a real FrameEngine against fakes, so tests can drive it pass by pass and read back what it
 * asked for. Rig owns the item list, the settings, the frame state and the fakes, and hands them
 * to the engine. Host, renderers, layers and clock renderers write to one shared log, which keeps
 * the order of calls across them, while the card stores encoder calls, clock pictures and split
 * sources separately. Tests add items, set flags or fake fields, call step or runToEnd, and then
 * inspect the log, the card and the frame surfaces.
 */
#pragma once
// Recording fakes for the frame loop's seams: a host with a small item list,
// renderers and layers that log their calls, clock renderers that draw a
// recognisable mark, a fixed calendar, and a card output that keeps what the
// encoders were asked to do.
#include "pipeline/FrameEngine.h"
#include "model/BoardLayout.h"
#include "support/StandIns.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <vector>

// Lets failure messages name items and cases.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}

namespace px::looptest {

using Log = QStringList;

// ClockTime 10 and CountRepet 1 are the defaults tests rely on when they do not set their own.
inline LstItem makeItem(const QString& prefix, int serial = 1)
{
    LstItem it;
    it.setItemName(prefix + QString::number(serial));
    it.ClockTime = 10;
    it.CountRepet = 1;
    return it;
}
inline LstItem makeItem(ItemKind kind, int serial = 1)
{
    return makeItem(kindLabel(kind), serial);
}

// Takes plain ints and narrows them to the field types here, so tests can write literals without
// casts.
inline TabloSettings board(int w, int h, int model = 0, int module = 0, int clasic = 0)
{
    TabloSettings t;
    t.Width = std::int16_t(w);
    t.Height = std::int16_t(h);
    t.MainBoard = std::int16_t(model);
    t.MajolType = std::uint8_t(module);
    t.Clasic = std::int16_t(clasic);
    return t;
}

// The data side of a selection through the list, as the main window does it:
// progress 0, blink sets to rebuild, the item's picture as its source frames.
inline void selectionTaken(ItemList& list, MainState& main, FrameLoopState& frame)
{
    frame.phases.ItemProgress = 0;
    frame.flags.Bol_CreateCheshmak = FlagTrue;
    frame.flags.Bol_CreateCheshmak_Center = FlagTrue;
    // With nothing selected there is no picture to index, so the source frames keep their previous
    // images.
    if (list.hasSelection()) {
        main.surfaces.PicOrginalFrameHorizantal[0].image = list.picture(list.ListIndex);
        main.surfaces.PicOrginalFrameCenter[0].image = list.picture(list.ListIndex);
    }
}

class FakeHost : public FrameHost {
public:
    // Keeps references only, so the list, the states and the log must outlive the host.
    FakeHost(ItemList& list, MainState& main, FrameLoopState& frame, Log& log)
        : list_(list), main_(main), frame_(frame), log_(log)
    {
    }

    std::vector<std::pair<int, int>> messages;
    QStringList refusals;
    int zooms = 0;
    bool panelVisible = false;
    int codedFrames = 0;

    // Selects directly, for setting up a test, and leaves no log entry. The index is set before
    // selectionTaken, which uses it to fetch the picture. The slot is capped at the last one, so
    // any item from SlotCount - 1 onwards gets slot SlotCount - 1.
    void select(int i)
    {
        list_.ListIndex = i;
        list_.Int_Select_Slot = std::int16_t(std::min(i, ItemList::SlotCount - 1));
        alignWindow(list_);
        selectionTaken(list_, main_, frame_);
    }
    void GotoHomeSelect() override
    {
        log_ << "GotoHomeSelect";
        // The call is logged even when it reports no selection; progress and source pictures are
        // reset only when it returns true.
        if (gotoHomeSelect(list_))
            selectionTaken(list_, main_, frame_);
    }
    void SelectNext() override
    {
        log_ << "SelectNext";
        if (selectNext(list_))
            selectionTaken(list_, main_, frame_);
    }
    void SHOW_ZOOM() override
    {
        ++zooms;
        log_ << "SHOW_ZOOM";
    }
    // Panel, coded frame and refusal calls go to fields and not to the log, so they do not disturb
    // tests that compare the log.
    void showCreationPanel(bool visible) override { panelVisible = visible; }
    void showCodedFrame() override { ++codedFrames; }
    void ShowMessagePicture(int buttons, int number) override
    {
        messages.emplace_back(buttons, number);
        log_ << QStringLiteral("Message %1,%2").arg(buttons).arg(number);
    }
    void showRefusal(const QString& text) override { refusals << text; }

private:
    ItemList& list_;
    MainState& main_;
    FrameLoopState& frame_;
    Log& log_;
};

class RecordingRenderers : public ItemRenderers {
public:
    RecordingRenderers(FramePhases& ph, Log& log) : ph_(ph), log_(log) {}
    // The item ends once its progress reaches this many (0 = never).
    double endAt = 0;

    void CreateCheshmak(std::uint8_t mode, std::uint8_t kind, std::uint8_t set) override
    {
        log_ << QStringLiteral("CreateCheshmak %1,%2,%3").arg(mode).arg(kind).arg(set);
    }
    void ShowEffectHorizantal(PictureBox&, PictureBox&, PictureBox&, PictureBox&) override
    {
        log_ << "ShowEffectHorizantal";
        end(true);
    }
    void ShowEffectVertical(PictureBox&, PictureBox&, PictureBox&, PictureBox&) override
    {
        log_ << "ShowEffectVertical";
        end(true);
    }
    // Does not call end, so endAt has no effect on items drawn by this renderer.
    void ShowEffectCenter(PictureBox&, PictureBox&, PictureBox&, PictureBox&, PictureBox&) override
    {
        log_ << "ShowEffectCenter";
    }
    void ShowEffectMultiLine(PictureBox&, PictureBox&, PictureBox&, PictureBox&, PictureBox&, PictureBox&,
                             PictureBox&) override
    {
        log_ << "ShowEffectMultiLine";
        end(true);
    }
    void ShowEffectInputFile(PictureBox&) override
    {
        log_ << "ShowEffectInputFile";
        // Passing false keeps ItemFrameNo when the item ends; the other renderers that call end
        // reset it to 0.
        end(false);
    }
    void CreateOutline(PictureBox& pic, PictureBox&) override
    {
        log_ << "CreateOutline";
        // Leaves a trace on the picture itself, so a test can tell from its background colour that
        // the outline step ran on it.
        pic.backColor = RGB(40, 40, 40).toPixel();
    }

private:
    // Ends the item once progress has reached endAt: with endAt 3, progress 2.5 goes on and 3
    // becomes EndOfItem. This fake never advances progress, so something else has to move it
    // there.
    void end(bool frameNo)
    {
        if (endAt > 0 && ph_.ItemProgress >= endAt) {
            ph_.ItemProgress = EndOfItem;
            if (frameNo)
                ph_.ItemFrameNo = 0;
        }
    }
    FramePhases& ph_;
    Log& log_;
};

class RecordingLayers : public FrameLayers {
public:
    explicit RecordingLayers(Log& log) : log_(log) {}
    void ShowBackground(const PictureBox&, PictureBox&, PictureBox&) override { log_ << "ShowBackground"; }
    void ShowForGround(PictureBox&, const PictureBox&) override { log_ << "ShowForGround"; }
    void ShowAnimation(const PictureBox&, const PictureBox& layered, PictureBox& finished) override
    {
        log_ << "ShowAnimation";
        // Passes the layered picture through, so that what was drawn before reaches the finished
        // frame. The other layers only log and change no picture.
        finished.image = layered.image;
    }
    void Create_Gab_FixImage() override { log_ << "Create_Gab_FixImage"; }
    void ShowGabFixImage(const PictureBox&, PictureBox&) override { log_ << "ShowGabFixImage"; }
    void Create_Gab_Dor() override { log_ << "Create_Gab_Dor"; }
    void ShowGabDor(const PictureBox&, const PictureBox&, const PictureBox&, const PictureBox&, const PictureBox&,
                    const PictureBox&, PictureBox&) override
    {
        log_ << "ShowGabDor";
    }

private:
    Log& log_;
};

// Clock renderers that log their calls and draw a mark: a white pixel at
// (value, row) with a row per renderer, so placement and order can be read
// back from the coded pictures.
class MarkingClockRenderers : public ClockRenderers {
public:
    explicit MarkingClockRenderers(Log& log) : log_(log) {}
    bool logCalls = true;

    // Renderers receive the style before the value, while mark takes the value before the style,
    // so the arguments change places here.
    void DrawClockHour(PictureBox& t, int s, int h) override { mark(t, "DrawClockHour", 0, h, s); }
    void DrawClockMinute(PictureBox& t, int s, int m) override { mark(t, "DrawClockMinute", 1, m, s); }
    void DrawDateYearMonth(PictureBox& t, int s, int m, int y) override
    {
        // The year goes into the logged name because the mark's column already holds the month:
        // year 1405, month 1, style 2 logs "DrawDateYearMonth y1405 1 s2".
        mark(t, QStringLiteral("DrawDateYearMonth y%1").arg(y), 2, m, s);
    }
    void DrawDateDay(PictureBox& t, int s, int d) override { mark(t, "DrawDateDay", 3, d, s); }
    void DrawWeekDay(PictureBox& t, int s, int w) override { mark(t, "DrawWeekDay", 4, w, s); }
    void DrawTempTens(PictureBox& t, int s, int v) override { mark(t, "DrawTempTens", 5, v, s); }
    void DrawTempOnes(PictureBox& t, int s, int v) override { mark(t, "DrawTempOnes", 6, v, s); }
    void DrawMonthName(PictureBox& t, int s, int m) override { mark(t, "DrawMonthName", 7, m, s); }
    void DrawDayName(PictureBox& t, int s, int d) override { mark(t, "DrawDayName", 8, d, s); }
    void DrawWeekDayName(PictureBox& t, int s, int w) override { mark(t, "DrawWeekDayName", 9, w, s); }
    void DrawAnalogMinute(PictureBox& t, int s, int m) override { mark(t, "DrawAnalogMinute", 10, m, s); }
    void DrawAnalogHour(PictureBox& t, int s, int h, int m) override
    {
        // The hour picks the column and the minute shows only in the log, so hour pictures for
        // different minutes carry the same mark.
        mark(t, QStringLiteral("DrawAnalogHour m%1").arg(m), 11, h, s);
    }
    void DrawAzanHour(PictureBox& t, int s, int h, int p) override
    {
        mark(t, QStringLiteral("DrawAzanHour p%1").arg(p), 12, h, s);
    }
    void DrawAzanMinute(PictureBox& t, int s, int m) override { mark(t, "DrawAzanMinute", 13, m, s); }

private:
    // Minute 59 from DrawClockMinute gives a white pixel at column 59, row 1. The picture is not
    // cleared first, so a mark left from an earlier drawing stays visible and a test can detect
    // it.
    void mark(PictureBox& t, const QString& name, int row, int value, int style)
    {
        if (logCalls)
            log_ << QStringLiteral("%1 %2 s%3").arg(name).arg(value).arg(style);
        // Drawn even with logCalls off, so tests can silence the log and still check placement.
        t.image.setPixel(value, row, colors::White);
    }
    Log& log_;
};

class FixedCalendar : public ClockCalendar {
public:
    SolarDate solar{1405, 9, 26};
    QStringList places;
    // Ignores the date passed in; a test assigns solar to choose the answer.
    SolarDate MiladiToShamsi(const QDate&) override { return solar; }
    // Only records the coordinates. The times from azan are computed from its arguments and do not
    // depend on this call.
    void FindAzan(const QString& lat, const QString& lon, Flag16) override { places << lat + "," + lon; }
    // Prayer p of month m, day d: hour m + p, minute d.
    AzanHourMinute azan(int m, int d, int p) const override { return {m + p, d}; }
};

struct EncodeCall {
    QString what;   // encoder name
    int mask = 0;
    // Split encoders store their position here, so SplitColumns at 16 is recorded with mask 0 and
    // power 16.
    int power = 0;  // power flag, or the split position
};

class RecordingCard : public CardOutput {
public:
    std::int16_t repeat = 1;
    std::vector<EncodeCall> calls;
    QByteArray pending;                 // bytes waiting for the next clock picture
    std::vector<QByteArray> clockEntries;
    std::vector<Surface> clockPictures;
    int runs = 0;
    int writes = 0;
    QString writeError;
    // The number of frames add accepts before it refuses; tests can lower it to reach the error
    // quickly.
    int limit = 1000001;
    QString error;

    // Starts the recorded calls, the clock data and the frame count afresh, while runs and writes
    // go on counting across runs.
    void beginRun() override
    {
        ++runs;
        calls.clear();
        clockEntries.clear();
        clockPictures.clear();
        count_ = 0;
    }
    std::int16_t frameRepeat() const override { return repeat; }
    void encode(FrameEncoder e, PictureBox&, const PictureBox&, std::uint8_t mask, std::int16_t power) override
    {
        // Indexed by the numeric value of FrameEncoder, so the names must stay in the order of
        // that enum.
        static const char* names[] = {"RunNibbleMono", "RunNibble2RGBMono", "RunPairMono", "RunNibble",
                                      "RunNibble2RGB", "RunPair", "Columns"};
        add({names[int(e)], mask, power});
    }
    void encodeSplit(SplitEncoder e, PictureBox&, const PictureBox& src, std::uint8_t mask,
                     std::int16_t n) override
    {
        add({e == SplitEncoder::RunNibble ? "SplitRunNibble" : "SplitRunPair", mask, n});
        // Keeps the source image as it was at this call, so tests can check how the frame was
        // shifted before coding.
        splitSources.push_back(src.image);
    }
    void encodeSplitColumns(PictureBox&, const PictureBox&, std::int16_t pos) override
    {
        add({"SplitColumns", 0, pos});
    }
    void appendFrameCode(const QByteArray& b) override { pending += b; }
    void encodeClock(const PictureBox& pic) override
    {
        // Bytes appended since the last clock picture become this picture's entry, and clearing
        // them leaves the next entry empty unless more arrive. A table of 84 pictures with one
        // two-byte header thus gives one entry of 2 bytes and 83 empty ones.
        clockEntries.push_back(pending);
        clockPictures.push_back(pic.image);
        pending.clear();
        add({"Clock", 0, 0});
    }
    int frameCount() const override { return count_; }
    QString listError() const override { return error; }
    QString writeCard(Flag16) override
    {
        ++writes;
        return writeError;
    }

    std::vector<Surface> splitSources;

private:
    // With limit 2 the third call sets error and is neither stored nor counted. The engine can
    // learn of it through listError.
    void add(EncodeCall c)
    {
        if (count_ >= limit) {
            error = "The card would hold too many frames.";
            return;
        }
        calls.push_back(std::move(c));
        ++count_;
    }
    int count_ = 0;
};

// An engine with recording fakes around it.
struct Rig {
    Log log;
    ItemList list;
    TabloSettings settings;
    MainState main;
    FrameLoopState frame;
    // The members passed here are declared above, since members are initialised in declaration
    // order and the fakes hold references to them.
    FakeHost host{list, main, frame, log};
    RecordingRenderers renderers{frame.phases, log};
    RecordingLayers layers{log};
    MarkingClockRenderers clocks{log};
    FixedCalendar calendar;
    RecordingCard card;
    ManualTickClock tick;
    QDateTime now{QDate(2026, 12, 17), QTime(14, 5, 0)};
    // Declared last so that the engine is destroyed before the fakes it was given.
    std::unique_ptr<FrameEngine> engine;

    Rig()
    {
        settings.Width = 64;
        settings.Height = 16;
        engine = std::make_unique<FrameEngine>(parts(renderers));
    }
    // The renderers are a parameter so that a test can build an engine with its own in place of
    // the recording ones.
    FrameEngineParts parts(ItemRenderers& r)
    {
        // The lambda reads now at each call, so a test can change the time between passes. It
        // captures this, so a Rig must not be moved after construction.
        return FrameEngineParts{host,   list,     settings, frame, main.surfaces, r,
                                layers, clocks, calendar, card,  tick,          [this] { return now; }};
    }
    // Appends an item (with its picture) and selects the first one.
    void add(const LstItem& it, const Surface& picture = Surface(8, 8))
    {
        // Taken before the list grows, so the record, the label and the picture all land at the
        // same index.
        const int k = list.count();
        list.LST[size_t(k)] = it;
        list.LST_Add << it.itemName();
        list.ImgLst_ALL_Item_OrginalPic[size_t(k)] = picture;
        // Runs after the picture is stored, because selecting copies it into the source frames.
        // Later items leave the first selection in place.
        if (list.ListIndex < 0)
            host.select(0);
    }
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            engine->step();
    }
    // Runs passes until the run ends (or a limit is hit); returns the passes run.
    int runToEnd(int limit = 100000)
    {
        int n = 0;
        while (n < limit) {
            engine->step();
            ++n;
            // Both conditions are needed: a requested run that has not begun is not yet creating,
            // but its start flag is still set, so the loop goes on. The test follows the step, so
            // at least one pass runs when limit is positive.
            if (!engine->creating() && frame.flags.Bol_CrateCode_Start == FlagFalse)
                break;
        }
        return n;
    }
};

} // namespace px::looptest
