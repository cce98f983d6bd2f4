#pragma once
// The live clock of an item drawn into an emptied clock picture: the preview
// of the frame loop and of the clock editor.
#include "clock/ClockFrames.h"
#include "model/FrameInterfaces.h"

namespace px {

// Draws the clock of `kind` in `style` for `date`; `azan` is today's time of
// prayer `prayer` (0..4), used by prayer clocks only.
void drawClockPreview(ClockRenderers& renderers, PictureBox& target, int kind, int style, const ClockDate& date,
                      const AzanHourMinute& azan, int prayer);

} // namespace px
