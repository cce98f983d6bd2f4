#pragma once
// What is read from a folder once and then shared, read-only, by everyone
// who asks for the same folder while any of them still holds it (the frame
// stacks of a card run in several threads, say). Safe from any thread; each
// place that calls it keeps its own table.
#include <QString>

#include <map>
#include <memory>
#include <mutex>

namespace px {

template <class T, class Read>
std::shared_ptr<const T> readOnceShared(const QString& folder, Read read)
{
    static std::mutex mutex;
    static std::map<QString, std::weak_ptr<const T>> kept;
    const std::lock_guard<std::mutex> lock(mutex);
    if (auto held = kept[folder].lock())
        return held;
    auto fresh = std::make_shared<const T>(read(folder));
    kept[folder] = fresh;
    return fresh;
}

} // namespace px
