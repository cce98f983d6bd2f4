/*
 * Maps a style and picture number to an expected size, a file path and a loaded surface. Loading
 * walks every style and number, builds the path, reads the file and keeps the surface only when
 * its size agrees with the size table. Failures do not stop the load; they are counted and summed
 * up in one error text. Lookups outside the valid ranges yield empty results.
 */
#include "clock/ClockStyles.h"

#include "platform/PictureFile.h"

namespace px {

namespace {

// Width and height of each group in the small styles (0, 1) and the large
// ones (2, 3); weekday names differ between the Persian and Latin lists.
struct GroupSize {
    // Both ends are inclusive, and size is indexed by style.
    int first;
    int last;
    QSize size[ClockStyleCount];
};

constexpr int groupCount = 11;
// The ranges cover 1..86 without gap or overlap, so the first match in clockPictureSize is the
// only one: number 25 falls in 23..29 and in style 3 gives 96 x 24.
const GroupSize groups[groupCount] = {
    {1, 10, {{14, 32}, {14, 32}, {25, 48}, {25, 48}}},
    {11, 11, {{8, 32}, {8, 32}, {12, 48}, {12, 48}}},
    {12, 12, {{30, 32}, {30, 32}, {62, 48}, {62, 48}}},
    {13, 22, {{8, 16}, {8, 16}, {14, 24}, {14, 24}}},
    {23, 29, {{40, 16}, {64, 16}, {72, 24}, {96, 24}}},
    {30, 30, {{8, 16}, {8, 16}, {14, 24}, {14, 24}}},
    {31, 61, {{80, 32}, {80, 32}, {112, 48}, {112, 48}}},
    {62, 68, {{80, 32}, {80, 32}, {112, 48}, {112, 48}}},
    {69, 80, {{80, 32}, {80, 32}, {112, 48}, {112, 48}}},
    {81, 81, {{32, 32}, {32, 32}, {48, 48}, {48, 48}}},
    {82, 86, {{64, 32}, {64, 32}, {96, 48}, {96, 48}}},
};

// One shared object that outlives every caller, so picture() can return a reference even when
// there is no entry to refer to.
const Surface& emptySurface()
{
    static const Surface none;
    return none;
}

} // namespace

QSize clockPictureSize(int style, int number)
{
    if (style < 0 || style >= ClockStyleCount)
        return {};
    for (const GroupSize& g : groups)
        if (number >= g.first && number <= g.last)
            return g.size[style];
    return {};
}

QString clockStyleKey(int style)
{
    switch (style) {
    case 0: return QStringLiteral("Model A (Persian)");
    case 1: return QStringLiteral("Model B (Latin)");
    case 2: return QStringLiteral("Model C (persian)");
    case 3: return QStringLiteral("Model D (Latin)");
    default: return {};
    }
}

QString clockStyleFolder(const Paths& paths)
{
    return paths.share(QStringLiteral("Clock"));
}

// The number is padded to two digits: style 2, number 7 ends in Style2/07.png.
QString clockPicturePath(const QString& folder, int style, int number)
{
    return QStringLiteral("%1/Style%2/%3.png").arg(folder).arg(style).arg(number, 2, 10, QLatin1Char('0'));
}

ClockStyleSet::ClockStyleSet()
{
    // The extra entry lets a picture number serve directly as the index; entry 0 is never handed
    // out.
    for (auto& list : lists_)
        list.resize(ClockPictureCount + 1);
}

ClockStyleSet ClockStyleSet::load(const QString& folder)
{
    ClockStyleSet set;
    int missing = 0;
    QString first;
    for (int s = 0; s < ClockStyleCount; ++s)
        for (int n = 1; n <= ClockPictureCount; ++n) {
            const QString path = clockPicturePath(folder, s, n);
            PictureResult r = loadPicture(path);
            const QSize want = clockPictureSize(s, n);
            if (!r.ok() || r.surface.width() != want.width() || r.surface.height() != want.height()) {
                // The post-increment makes only the first failure set the text, while the count
                // goes on.
                if (missing++ == 0)
                    first = r.ok() ? QStringLiteral("%1 is not %2 x %3").arg(path).arg(want.width()).arg(want.height())
                                   : r.error;
                // The entry keeps the empty surface the constructor put there.
                continue;
            }
            set.lists_[std::size_t(s)][std::size_t(n)] = std::move(r.surface);
        }
    if (missing > 0)
        set.error_ = QStringLiteral("%1 clock pictures are missing or unusable (first: %2)").arg(missing).arg(first);
    return set;
}

const Surface& ClockStyleSet::picture(int style, int number) const
{
    if (style < 0 || style >= ClockStyleCount || number < 1 || number > ClockPictureCount)
        return emptySurface();
    return lists_[std::size_t(style)][std::size_t(number)];
}

// Replaces the entry in place without a size check and leaves error_ alone, so complete() still
// tells how the load went.
void ClockStyleSet::setPicture(int style, int number, Surface s)
{
    if (style < 0 || style >= ClockStyleCount || number < 1 || number > ClockPictureCount)
        return;
    lists_[std::size_t(style)][std::size_t(number)] = std::move(s);
}

} // namespace px
