// Pixora: composes LED sign board shows and writes the card file.
//
// Start-up: the splash window runs its load steps and its LED strip; about
// four seconds later it shows the main window, whose start-up ends by closing
// the splash, reading the settings (the first start asks for them), applying
// the board size, opening the project named on the command line and starting
// the frame loop.
#include "clock/ClockServices.h"
#include "clock/ui/FRM_Clock.h"
#include "foundation/FirstRun.h"
#include "foundation/PictureProvider.h"
#include "foundation/Settings.h"
#include "foundation/SharedServices.h"
#include "foundation/StartupPictures.h"
#include "foundation/StartupSequence.h"
#include "foundation/UserPreferences.h"
#include "foundation/ui/MessageBoxWindow.h"
#include "foundation/ui/SettingsDialog.h"
#include "foundation/ui/SmallDialogs.h"
#include "foundation/ui/SplashWindow.h"
#include "foundation/ui/WindowHelpers.h"
#include "model/AppState.h"
#include "model/EditorRegistry.h"
#include "mainwindow/ui/Frm_Main.h"
#include "mainwindow/ui/MainFrameHost.h"
#include "mainwindow/ui/MainPictures.h"
#include "painter/ui/FRM_InputFile.h"
#include "painter/ui/Frm_Paint.h"
#include "pipeline/CardFile.h"
#include "pipeline/FrameStack.h"
#include "pipeline/ui/FrameDriver.h"
#include "platform/Paths.h"
#include "platform/ui/WindowPlatform.h"
#include "texteditors/ui/TextEditorPictures.h"
#include "texteditors/ui/TextEditors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <random>

using namespace px;


int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Pixora");
    QCoreApplication::setApplicationName("pixora");
    installWindowBeep();

    const Paths paths = Paths::forUser();
    AppState appState(paths);
    ModuleState& state = appState.module;
    TabloSettings& settings = appState.settings;
    QString pathsError;
    if (!FindPaths(state, &pathsError))
        qWarning("Work folder: %s", qUtf8Printable(pathsError));
    CreateFontList(state);
    UserPreferences prefs = loadUserPreferences(paths);
    // Clocks, calendars and the card header show today plus the date offset.
    appState.now = programNow(prefs);
    PictureProvider pictures(pictureOverrideFolders(paths));
    addStartupPictures(pictures);
    addMainWindowPictures(pictures);
    addTextEditorPictures(pictures);
    UiContext ui(state, settings, pictures);

    SettingsDialogHooks settingsHooks;
    settingsHooks.now = systemNow();
    // The automatic repetitions shown in the frame-repetition list use the
    // saved controller model, as the card run does.
    settingsHooks.findFrameRepeat = [&](int width, int height, int swap) {
        return int(FindFrameRepeat(std::int16_t(width), std::int16_t(height), std::int16_t(swap), settings.MainBoard));
    };

    auto splash = std::make_unique<FRM_Splish>(ui);
    SplashLoadSteps load;
    load.hideNimazFolder = [&] {
        if (!HideNimazFolder(state))
            QMessageBox::information(nullptr, QStringLiteral("Pixora"), QStringLiteral("VesmorKelt"));
    };
    load.readCommandLine = [&] { state.Str_SavePatch = CommandLinePath(app.arguments().mid(1)); };
    load.registerFileTypes = [&] {
        // Runs beside the start-up; a failure leaves the marker missing, so
        // the next start tries again.
        RegisterFileTypes(paths, registrarPath(paths), &app, [](const FirstRunResult& r) {
            if (!r.ok())
                qWarning("File types not registered: %s", qUtf8Printable(r.message));
        });
    };
    load.loadZaban = [&] { LoadZaban(settings, paths); };
    splash->load(load);

    // The end of the start-up, once the main window is in place.
    EditorRegistry editors;
    std::unique_ptr<Frm_Main> mainWindow;
    editors.setEditor(ItemKind::Input,
                      [&mainWindow](AppState& a, int index) { openInputFileEditor(a, index, mainWindow.get()); });
    // The clock editor keeps its city list, prayer table and clock styles for the program's life.
    ClockServices clockServices(paths);
    editors.setEditor(ItemKind::Clock, [&](AppState& a, int index) {
        openClockEditor(a, index, clockServices, &editors, mainWindow.get());
    });

    // The picture editor edits Pic_TXT; its tool and the spray's random
    // source live as long as the program.
    PaintSession paintSession;
    std::mt19937 paintRandom{std::random_device{}()};
    paintSession.random = [&] { return std::uniform_real_distribution<double>(0.0, 1.0)(paintRandom); };
    editors.setPictureEditor([&](AppState& a, int index) {
        a.frame.phases.ItemProgress = 0;
        PaintContext paint{paintSession, a.main.surfaces.PicCopy.image, a.module, a.settings.ColorCount,
                           a.settings.Zaban, {}};
        // The text tool: the centred editor on a copy of the item's record,
        // which keeps the item and the open-the-picture-editor flag as they were.
        paint.typeText = [&a, &pictures, index]() -> std::optional<Surface> {
            LstItem scratch = index >= 0 && index < int(a.items.LST.size()) ? a.items.record(index)
                                                                            : a.items.templateRecord();
            const Flag16 openPaint = a.module.Bol_OpenPaint;
            Surface text = runCentredTextEditor(a, scratch, &pictures, QApplication::activeModalWidget());
            a.module.Bol_OpenPaint = openPaint;
            return text;
        };
        a.main.surfaces.Pic_TXT.load(runPaintEditor(paint, a.main.surfaces.Pic_TXT.image, mainWindow.get()));
    });
    registerTextEditors(editors, &pictures, [&] { return static_cast<QWidget*>(mainWindow.get()); });
    std::unique_ptr<MainFrameHost> frameHost;
    std::unique_ptr<FrameStack> frameLoop;
    std::unique_ptr<FrameDriver> frameDriver;
    SteadyTickClock tick;
    auto endOfStartup = [&] {
        EndOfStartupSteps end;
        end.unloadSplash = [&] { splash.reset(); };
        end.loadSetting = [&] {
            return Load_Setting(settings, state,
                                [&] { openBoardSettings(ui, prefs, settingsHooks, mainWindow.get()); });
        };
        end.changSizeTablo = [&] {
            mainWindow->Mouse_Move_ALL();
            mainWindow->commands().Chang_Size_Tablo(mainWindow->width());
        };
        end.openProject = [&](const QString&) { mainWindow->commands().Open_Project(true); };
        end.startFrameLoop = [&] {
            frameHost = std::make_unique<MainFrameHost>(*mainWindow);
            FrameStackParts parts{*frameHost, appState.items, settings, appState.board, appState.frame,
                                  appState.main.surfaces, tick, state.paths, appState.now, state.Str_DesktopPath,
                                  {}, DefaultRandomSeed, state.Int_ColorKey};
            // The card is composed and coded on the machine's cores while the window stays live.
            parts.cardRunInBackground = true;
            frameLoop = std::make_unique<FrameStack>(std::move(parts));
            mainWindow->setBorderLayer(&frameLoop->layers().borders());
            mainWindow->commands().CreateMajolTable = [&] { frameLoop->CreateMajolTable(); };
            mainWindow->commands().FindFrameRepeat = [&] { frameLoop->FindFrameRepeat(); };
            appState.effectListSizes = [&] {
                return frameLoop ? frameLoop->layers().effectListSizes() : EffectListSizes{};
            };
            frameDriver = std::make_unique<FrameDriver>(frameLoop->engine());
            frameDriver->start();
        };
        QString failure;
        const StartupOutcome outcome =
            runEndOfStartup(state.Str_SavePatch, end, [&](const QString& m) { failure = m; });
        if (outcome == StartupOutcome::Running)
            return;
        // Without board settings there is nothing to show: say so and end.
        const QString message = outcome == StartupOutcome::NoBoard
                                    ? uiText(QStringLiteral("Msg.NoBoard"), settings.Zaban)
                                    : failure;
        QMessageBox::critical(mainWindow.get(), QStringLiteral("Pixora"), message);
        QCoreApplication::exit(1);
    };

    splash->setShowMainWindow([&] {
        mainWindow = std::make_unique<Frm_Main>(appState, editors, &pictures);
        Frm_Main* w = mainWindow.get();
        ui.refreshMainWindow = [w] { w->Mouse_Move_ALL(); };
        w->messageBox = [&ui, w](int buttons, int number) {
            return int(ShowMessagePicture(ui, std::int16_t(buttons), std::int16_t(number), w));
        };
        w->accessCodeDialog = [&ui, &prefs, w] { return askAccessCode(ui, prefs, w); };
        w->boardSettingsDialog = [&ui, &prefs, &settingsHooks, w] { openBoardSettings(ui, prefs, settingsHooks, w); };
        w->aboutDialog = [&ui, w] { FRM_About(ui, w).exec(); };
        w->languageDialog = [&ui, w] { Frm_Zaban(ui, w).exec(); };
        w->startupFinished = endOfStartup;
        w->load();
        w->show();
        setTopMost(splash.get(), true);
        w->startAnimation();
    });
    QObject::connect(splash.get(), &FRM_Splish::mainWindowFailed, &app, [] { QCoreApplication::exit(1); });
    splash->start();
    return app.exec();
}
