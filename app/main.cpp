// Pixora: composes LED sign board shows and writes the card file.
//
// Start-up: the splash window runs its load steps and its LED strip; about
// four seconds later it shows the main window, whose start-up ends by closing
// the splash, reading the settings (the first start asks for them), applying
// the board size, opening the project named on the command line and starting
// the frame loop.
#include "foundation/FirstRun.h"
#include "foundation/PictureProvider.h"
#include "foundation/Settings.h"
#include "foundation/SharedServices.h"
#include "foundation/StartupPictures.h"
#include "foundation/StartupSequence.h"
#include "foundation/UserPreferences.h"
#include "foundation/ui/SettingsDialog.h"
#include "foundation/ui/SplashWindow.h"
#include "foundation/ui/WindowHelpers.h"
#include "platform/Paths.h"
#include "platform/ui/WindowPlatform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace px;

namespace {

// Stands in for the main window until it exists: a plain window whose
// start-up ends the way the main window's does.
class PlaceholderMainWindow : public QWidget {
public:
    PlaceholderMainWindow()
    {
        setWindowTitle(QStringLiteral("Pixora"));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("Pixora"), this);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setPointSize(28);
        label->setFont(f);
        layout->addWidget(label);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(24, 28, 44));
        pal.setColor(QPalette::WindowText, QColor(200, 210, 240));
        setPalette(pal);
        setAutoFillBackground(true);
        if (QScreen* s = QGuiApplication::primaryScreen())
            setGeometry(s->availableGeometry());
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Pixora");
    QCoreApplication::setApplicationName("pixora");
    installWindowBeep();

    const Paths paths = Paths::forUser();
    ModuleState state;
    state.paths = paths;
    TabloSettings settings;
    UserPreferences prefs = loadUserPreferences(paths);
    PictureProvider pictures(pictureOverrideFolders(paths));
    addStartupPictures(pictures);
    UiContext ui(state, settings, pictures);

    SettingsDialogHooks settingsHooks;
    settingsHooks.now = systemNow();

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
    std::unique_ptr<QWidget> mainWindow;
    auto endOfStartup = [&] {
        EndOfStartupSteps end;
        end.unloadSplash = [&] { splash.reset(); };
        end.loadSetting = [&] {
            return Load_Setting(settings, state,
                                [&] { openBoardSettings(ui, prefs, settingsHooks, mainWindow.get()); });
        };
        end.changSizeTablo = [] {};
        end.openProject = [](const QString&) {};
        end.startFrameLoop = [] {};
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
        mainWindow = std::make_unique<PlaceholderMainWindow>();
        mainWindow->show();
        setTopMost(splash.get(), true);
        QTimer::singleShot(1500, mainWindow.get(), endOfStartup);
    });
    QObject::connect(splash.get(), &FRM_Splish::mainWindowFailed, &app, [] { QCoreApplication::exit(1); });
    splash->start();
    return app.exec();
}
