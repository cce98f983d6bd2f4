/*
 * Waits by polling the steady clock, sleeping 200 microseconds between pumps; a slow pump can
 * overrun the deadline.
 */
#include "platform/Time.h"

#include <thread>

namespace px {

void WaitSeconds(double seconds, const std::function<void()>& pump)
{
    // Written negated so that NaN returns too.
    if (!(seconds > 0.0))
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (pump)
            pump();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace px
