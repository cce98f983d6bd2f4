/*
 * Each picture picks its speed from its own position, so gaps vary, but all three restart
 * together.
 */
#include "foundation/SplashLed.h"

namespace px {

void SplashLedStepper::step()
{
    a = std::int16_t(a + ((a >= 220 || a <= 80) ? 3 : 1));
    b = std::int16_t(b + ((b >= 220 || b <= 100) ? 3 : 1));
    c = std::int16_t(c + ((c >= 200 || c <= 100) ? 3 : 1));
    if (c > 300) {
        a = StartA;
        b = StartB;
        c = StartC;
    }
}

} // namespace px
