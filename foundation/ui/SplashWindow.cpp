/*
 * Shows a start-up window with three pictures moving over a black track, runs the load steps and
 * hands over to the main window once. start() launches two timer chains: one leads to the
 * repeating animation tick, the other to handOver(). The window owns the LED positions and the
 * track only reads them, so a tick steps them and requests a repaint. The timers need a running
 * event loop.
 */
#include "foundation/ui/SplashWindow.h"

#include "foundation/DialogLayouts.h"
#include "foundation/ui/WindowHelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <exception>

namespace px {

// The black track with the three LED pictures.
class SplashTrack : public QWidget {
public:
    // Holds a reference to the window's stepper, not a copy, so each repaint sees the current
    // positions; the stepper must live as long as the track paints.
    SplashTrack(QWidget* parent, const SplashLedStepper& leds, std::array<QImage, 3> pictures)
        : QWidget(parent)
        , leds_(leds)
        , pictures_(std::move(pictures))
    {
        // Tells Qt not to clear the background first. paintEvent() must therefore fill the whole
        // rectangle, or the pictures would leave trails.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(leds_.a, 0, pictures_[0]);
        p.drawImage(leds_.b, 0, pictures_[1]);
        p.drawImage(leds_.c, 0, pictures_[2]);
    }

private:
    const SplashLedStepper& leds_;
    std::array<QImage, 3> pictures_;
};

FRM_Splish::FRM_Splish(UiContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , ctx_(ctx)
{
    setObjectName(QStringLiteral("FRM_Splish"));
    setFixedSize(SplashLayout::Width, SplashLayout::Height);
    auto* background = new PictureView(this);
    background->setGeometry(rect());
    background->setPicture(ctx_.pictures.image(QStringLiteral("Splash.Background"), LangFarsi));

    track_ = new SplashTrack(this, leds_,
                             {ctx_.pictures.image(QStringLiteral("Splash.Led.1"), LangFarsi),
                              ctx_.pictures.image(QStringLiteral("Splash.Led.2"), LangFarsi),
                              ctx_.pictures.image(QStringLiteral("Splash.Led.3"), LangFarsi)});
    track_->setGeometry(SplashLayout::Progress);

    label1_ = new QLabel(QStringLiteral("V 15.45 - BRISK"), this);
    QFont f1(QStringLiteral("Verdana"));
    f1.setPointSize(12);
    label1_->setFont(f1);
    label1_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label1_->move(SplashLayout::Version.topLeft());
    label1_->adjustSize();

    label2_ = new QLabel(QStringLiteral("1395/5/12  "), this);
    label2_->setStyleSheet(QStringLiteral("color: #E0E0E0; background: transparent;"));
    label2_->move(SplashLayout::Date.topLeft());
    label2_->adjustSize();

    // Counted from start(), the animation begins after 30 ms and then ticks every 10 ms, while the
    // hand-over follows after 100 + 4000 ms, about 4.1 seconds.
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(30);
    timer3_ = new QTimer(this);
    timer3_->setSingleShot(true);
    timer3_->setInterval(100);
    timer2_ = new QTimer(this);
    timer2_->setSingleShot(true);
    timer2_->setInterval(4000);
    strip_ = new QTimer(this);
    strip_->setInterval(10);

    // QTimer::start is overloaded; the empty qOverload picks the form that uses the interval set
    // above.
    connect(timer1_, &QTimer::timeout, strip_, qOverload<>(&QTimer::start));
    connect(strip_, &QTimer::timeout, this, [this] {
        leds_.step();
        track_->update();
    });
    connect(timer3_, &QTimer::timeout, timer2_, qOverload<>(&QTimer::start));
    connect(timer2_, &QTimer::timeout, this, &FRM_Splish::handOver);
}

FRM_Splish::~FRM_Splish() = default;

// The steps are taken by value, so replacing makeTopMost leaves the caller's copy alone. Problems
// are collected during the run and shown together in one box afterwards.
void FRM_Splish::load(SplashLoadSteps steps)
{
    steps.makeTopMost = [this] {
        setTopMost(this, true);
        applyColorKey(this, ctx_.pictures.image(QStringLiteral("Splash.Background"), LangFarsi), SplashColorKey);
    };
    QStringList problems;
    runSplashLoad(steps, [&](const QString& m) { problems << m; });
    if (!problems.isEmpty())
        QMessageBox::warning(nullptr, QStringLiteral("Pixora"), problems.join('\n'));
}

void FRM_Splish::start()
{
    centreWindow(this);
    show();
    timer1_->start();
    timer3_->start();
}

void FRM_Splish::handOver()
{
    if (handedOver_)
        return;
    // Set before the call, so a second hand-over is refused even while the main window is still
    // being built. It stays set after a failure, so there is no retry.
    handedOver_ = true;
    if (!showMainWindow_)
        return;
    QString error;
    // Exceptions are stopped here because Qt does not support throwing out of a slot through its
    // event loop.
    try {
        showMainWindow_();
        return;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("Unknown error");
    }
    const QString message = QStringLiteral("The main window could not be loaded:\n%1").arg(error);
    QMessageBox::critical(this, QStringLiteral("Pixora"), message);
    // critical() blocks, so listeners hear of the failure only after the message has been
    // dismissed.
    emit mainWindowFailed(message);
}

} // namespace px
