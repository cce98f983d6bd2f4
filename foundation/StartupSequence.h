#pragma once
// The order of the start-up, as plain sequences of injected steps, so that the
// order can be checked without windows.
//
// 1. The splash window's load: background folder, top-most colour-keyed
//    window, project path from the command line, first-run file types, language.
// 2. About four seconds later the splash shows the main window.
// 3. At the end of the main window's start-up animation: the splash goes, the
//    settings are read (the first start opens the board settings dialog), the
//    board size is applied, the command-line project is opened, and the frame
//    loop starts.
#include <QString>

#include <functional>

namespace px {

using ReportError = std::function<void(const QString& message)>;

struct SplashLoadSteps {
    std::function<void()> hideNimazFolder;
    std::function<void()> makeTopMost;       // top-most and shaped by its colour key
    std::function<void()> readCommandLine;   // sets Str_SavePatch
    std::function<void()> registerFileTypes;
    std::function<void()> loadZaban;
};

// Runs the splash window's load steps in order. A step that fails (throws)
// is reported and the steps after it still run, the language above all.
void runSplashLoad(const SplashLoadSteps& steps, const ReportError& report);

struct EndOfStartupSteps {
    std::function<void()> unloadSplash;
    // Load_Setting: false when the record still describes no board (the
    // first-start settings dialog was closed without saving).
    std::function<bool()> loadSetting;
    std::function<void()> changSizeTablo;
    std::function<void(const QString& path)> openProject;
    std::function<void()> startFrameLoop;
};

enum class StartupOutcome {
    Running,   // the frame loop has started
    NoBoard,   // no board settings: the program cannot go on
    Failed,    // a step failed; the error was reported
};

// Runs the end of the start-up. The project is opened only when `savePatch`
// is not empty. Without a board nothing after the settings runs.
StartupOutcome runEndOfStartup(const QString& savePatch, const EndOfStartupSteps& steps, const ReportError& report);

} // namespace px
