#pragma once
// Drives the frame engine from the event loop. In the preview one pass runs
// per step of the emulated tick counter (the engine says when the counter
// has moved on from the last pass start); during a card creation run passes
// follow each other for about 15 ms, then the event loop runs, so Esc and
// clicks on the list get through; a run made in other threads is watched by
// one pass a timer step. A pass never starts inside another one
// (a message box opened by a pass runs the event loop), nor while a modal
// dialog or an editor is open.
#include "pipeline/FrameEngine.h"

#include <QObject>
#include <QTimer>

namespace px {

class FrameDriver : public QObject {
    Q_OBJECT
public:
    // Milliseconds of passes in a row during a creation run.
    static constexpr int CreationSliceMs = 15;

    explicit FrameDriver(FrameEngine& engine, QObject* parent = nullptr);

    void start();
    void stop();
    bool running() const { return timer_.isActive(); }

    // Editors and dialogs that are not Qt-modal hold the loop still while open.
    void pause() { ++pauses_; }
    void resume()
    {
        if (pauses_ > 0)
            --pauses_;
    }
    bool paused() const;

    // One timer tick: the passes that are due now. Returns the passes run.
    int tick();

private:
    FrameEngine& engine_;
    QTimer timer_;
    bool inPass_ = false;
    int pauses_ = 0;
};

} // namespace px
