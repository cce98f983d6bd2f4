#pragma once
// Time as the program sees it, injected so that runs are repeatable: the tick
// counter that paces the preview and the wall clock that dates the card.
#include <QDateTime>

#include <chrono>
#include <cstdint>
#include <functional>

namespace px {

// Milliseconds since some start, advancing in steps of 15.625 ms as the
// counter the preview was paced by did (values 0, 15, 31, 46, 62, ...).
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t ticks() const = 0;

    // The emulated counter value for a time in microseconds.
    static std::uint32_t quantize(std::int64_t micros)
    {
        const std::int64_t steps = micros / 15625;            // whole 15.625 ms steps
        return std::uint32_t((steps * 15625) / 1000);
    }
};

class SteadyTickClock final : public TickClock {
public:
    SteadyTickClock() : start_(std::chrono::steady_clock::now()) {}
    std::uint32_t ticks() const override
    {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_);
        return quantize(us.count());
    }

private:
    std::chrono::steady_clock::time_point start_;
};

class ManualTickClock final : public TickClock {
public:
    std::uint32_t ticks() const override { return now_; }
    void set(std::uint32_t t) { now_ = t; }
    void advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_ = 0;
};

// The wall clock: local date and time now.
using NowSource = std::function<QDateTime()>;
inline NowSource systemNow()
{
    return [] { return QDateTime::currentDateTime(); };
}
inline NowSource fixedNow(const QDateTime& t)
{
    return [t] { return t; };
}

// Waits the given seconds, calling `pump` (if any) while it waits. Measured on
// a monotonic clock, so a wait across midnight ends on time.
void WaitSeconds(double seconds, const std::function<void()>& pump = {});

} // namespace px
