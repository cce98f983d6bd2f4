#pragma once
// A 64-bit FNV-1a digest of numbers and whole pictures (size, then every
// pixel), for tests that pin what the program draws.
#include "platform/Surface.h"

#include <cstddef>
#include <cstdint>

namespace px::testsupport {

struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void add(const Surface& s)
    {
        add(std::uint64_t(s.width()) << 32 | std::uint32_t(s.height()));
        const Pixel* p = s.data();
        for (std::size_t i = 0, n = std::size_t(s.width()) * std::size_t(s.height()); i < n; ++i)
            add(p[i]);
    }
};

} // namespace px::testsupport
