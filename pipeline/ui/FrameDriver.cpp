#include "pipeline/ui/FrameDriver.h"

#include <QApplication>
#include <QElapsedTimer>

namespace px {

FrameDriver::FrameDriver(FrameEngine& engine, QObject* parent) : QObject(parent), engine_(engine)
{
    // Often enough to catch each 15.625 ms step of the tick counter early;
    // the passes themselves are paced by the counter, not by this timer.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

void FrameDriver::start()
{
    timer_.start();
}

void FrameDriver::stop()
{
    timer_.stop();
}

bool FrameDriver::paused() const
{
    return pauses_ > 0 || QApplication::activeModalWidget() != nullptr;
}

int FrameDriver::tick()
{
    if (inPass_ || paused())
        return 0;
    inPass_ = true;
    int passes = 0;
    if (engine_.creating() && !engine_.watchingBackgroundRun()) {
        QElapsedTimer slice;
        slice.start();
        do {
            engine_.step();
            ++passes;
        } while (engine_.creating() && slice.elapsed() < CreationSliceMs && !paused());
    } else if (engine_.previewDue() || engine_.passCount() == 0) {
        engine_.step();
        ++passes;
    }
    inPass_ = false;
    return passes;
}

} // namespace px
