#pragma once
// Clock styles for tests: every picture a solid block at its table size, lit
// pure red in the red byte and marked with its number in the blue byte (the
// style in the green one). Sheets keep a black left half so that their
// transparent copies show.
#include "clock/ClockStyles.h"

namespace px::clocktest {

inline Pixel clockMark(int style, int n) { return makePixel(255, style, n); }

inline ClockStyleSet markedClockStyles()
{
    ClockStyleSet set;
    for (int s = 0; s < ClockStyleCount; ++s)
        for (int n = 1; n <= ClockPictureCount; ++n) {
            const QSize size = clockPictureSize(s, n);
            Surface p(size.width(), size.height(), clockMark(s, n));
            if (n >= 31 && n <= 80)
                p.fillRect(0, 0, size.width() / 2, size.height(), colors::Black);
            set.setPicture(s, n, p);
        }
    return set;
}

} // namespace px::clocktest
