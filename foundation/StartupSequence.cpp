#include "foundation/StartupSequence.h"

#include <exception>

namespace px {

namespace {

// Runs one step; false, with the failure reported, when it throws.
bool runStep(const std::function<void()>& step, const ReportError& report)
{
    if (!step)
        return true;
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        if (report)
            report(QString::fromUtf8(e.what()));
    } catch (...) {
        if (report)
            report(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace

void runSplashLoad(const SplashLoadSteps& steps, const ReportError& report)
{
    for (const auto* step : {&steps.hideNimazFolder, &steps.makeTopMost, &steps.readCommandLine,
                             &steps.registerFileTypes, &steps.loadZaban})
        runStep(*step, report);
}

StartupOutcome runEndOfStartup(const QString& savePatch, const EndOfStartupSteps& steps, const ReportError& report)
{
    if (!runStep(steps.unloadSplash, report))
        return StartupOutcome::Failed;
    bool board = true;
    if (!runStep([&] { board = !steps.loadSetting || steps.loadSetting(); }, report))
        return StartupOutcome::Failed;
    if (!board)
        return StartupOutcome::NoBoard;
    if (!runStep(steps.changSizeTablo, report))
        return StartupOutcome::Failed;
    // A project that cannot be opened is reported by the project reader; the
    // program still starts with an empty list.
    if (!savePatch.isEmpty() && steps.openProject)
        runStep([&] { steps.openProject(savePatch); }, report);
    if (!runStep(steps.startFrameLoop, report))
        return StartupOutcome::Failed;
    return StartupOutcome::Running;
}

} // namespace px
