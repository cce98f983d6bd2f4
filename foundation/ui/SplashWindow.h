#pragma once
// The splash window: a colour-keyed, top-most window with the LED strip. Its
// load runs the first start-up steps; about four seconds after it is shown it
// hands over to the main window through an injected step.
#include "foundation/SplashLed.h"
#include "foundation/StartupSequence.h"
#include "foundation/ui/UiContext.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace px {

class SplashTrack;

class FRM_Splish : public QWidget {
    Q_OBJECT
public:
    // Shows (and so loads) the main window. An exception it throws is shown to
    // the operator and ends the program.
    using ShowMainWindow = std::function<void()>;

    explicit FRM_Splish(UiContext& ctx, QWidget* parent = nullptr);
    ~FRM_Splish() override;

    // The load handler: runs `steps` in order, with the splash's own top-most
    // and colour-key step in its place. Failed steps are shown in a message.
    void load(SplashLoadSteps steps);
    void setShowMainWindow(ShowMainWindow step) { showMainWindow_ = std::move(step); }

    // Shows the window and starts its timers: the LED strip after 30 ms, the
    // hand-over 100 + 4000 ms later.
    void start();

    const SplashLedStepper& leds() const { return leds_; }
    bool handedOver() const { return handedOver_; }

    // The work of the hand-over timer: shows the main window once.
    void handOver();

signals:
    // The main window could not be shown; the message has been shown.
    void mainWindowFailed(const QString& message);

private:
    UiContext& ctx_;
    SplashLedStepper leds_;
    SplashTrack* track_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* timer1_ = nullptr;  // 30 ms: starts the strip
    QTimer* timer2_ = nullptr;  // 4000 ms: shows the main window
    QTimer* timer3_ = nullptr;  // 100 ms: starts timer2
    QTimer* strip_ = nullptr;   // steps the strip
    ShowMainWindow showMainWindow_;
    bool handedOver_ = false;
};

} // namespace px
