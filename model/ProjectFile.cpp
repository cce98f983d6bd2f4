/*
 * Packs a project into its file image and rebuilds one from it. Opening has two stages: parseFrom,
 * fed from memory or from a file, checks everything and fills a ProjectContent, then applyProject
 * moves that content into the caller's list and settings. Saving goes the other way: projectHead
 * builds the fixed part and the pictures follow, one block at a time. Both directions rely on the
 * same ProjectLayout offsets and the same pixel order, so a change on one side needs its mirror on
 * the other.
 */
#include "model/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <cstring>

namespace px {

using namespace ProjectLayout;

namespace {

// The bytes go through unsigned char because a signed char of 0x80 or more would spread its sign
// over the higher bytes. E8 03 00 00 gives 1000; FF FF FF FF gives -1, which the size check in
// parseFrom turns away.
std::int32_t readLong(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::int32_t(std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16)
                        | (std::uint32_t(u[3]) << 24));
}

void writeLong(char* p, std::int32_t v)
{
    const auto u = std::uint32_t(v);
    for (int i = 0; i < 4; ++i)
        p[i] = char((u >> (8 * i)) & 0xFF);
}

// Leaves content empty, so a caller must test the status before it dereferences content.
ProjectRead cannotLoad(const QString& reason)
{
    ProjectRead r;
    r.status = ProjectReadStatus::CannotLoad;
    r.reason = reason;
    return r;
}

// Pictures are kept column by column from the bottom row up, three bytes a
// pixel; a surface row by row from the top, four bytes a pixel. Four pixels
// of a column are moved as three little-endian words at a time.
static_assert(std::endian::native == std::endian::little);

std::uint32_t loadWord(const unsigned char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void storeWord(unsigned char* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// The pixels of a w x h picture from its file block.
Surface decodePicture(const char* block, int w, int h)
{
    // A zero side has no pixel bytes in the file, and with h = 0 there is no bottom row to start
    // from.
    if (w <= 0 || h <= 0)
        return Surface();
    Surface s(w, h);
    const auto* p = reinterpret_cast<const unsigned char*>(block);
    // Adding -w to a pixel pointer climbs one row. This relies on the rows lying back to back,
    // with no padding between them.
    const std::ptrdiff_t up = -std::ptrdiff_t(w);
    Pixel* bottom = s.row(h - 1);
    for (int x = 0; x < w; ++x) {
        Pixel* dst = bottom + x;
        int y = 0;
        for (; y + 4 <= h; y += 4, p += 12, dst += 4 * up) {
            // Twelve bytes b0..b11 hold four pixels. The second pixel is b3, b4, b5: the top byte
            // of w0 and the low half of w1, hence the shifts and masks that join neighbouring
            // words. The fourth byte of each surface pixel becomes zero.
            const std::uint32_t w0 = loadWord(p), w1 = loadWord(p + 4), w2 = loadWord(p + 8);
            dst[0] = w0 & 0xFFFFFFu;
            dst[up] = (w0 >> 24) | ((w1 & 0xFFFFu) << 8);
            dst[2 * up] = (w1 >> 16) | ((w2 & 0xFFu) << 16);
            dst[3 * up] = w2 >> 8;
        }
        // Takes the rows that do not fill a group of four: with h = 10, two groups move 8 rows and
        // this loop the last 2.
        for (; y < h; ++y, p += 3, dst += up)
            *dst = Pixel(p[0]) | (Pixel(p[1]) << 8) | (Pixel(p[2]) << 16);
    }
    return s;
}

std::int64_t pictureBlockSize(const Surface& s)
{
    // Widened to 64 bits before multiplying, so the product cannot overflow int.
    return s.isNull() ? 0 : 3 * std::int64_t(s.width()) * std::int64_t(s.height());
}

// The fixed part of the file: header, record slots and item count.
QByteArray projectHead(const ItemList& list, const TabloSettings& settings, int count)
{
    // Filling with zeros first is what makes every byte outside the copied fields zero.
    QByteArray head(PicturesOffset, '\0');
    char* p = head.data();
    std::memcpy(p, Signature, SignatureLength);
    const QByteArray record = settings.toFileBytes();
    std::memcpy(p + SettingsOffset, record.constData(), std::size_t(TabloSettings::FileSize));
    std::memcpy(p + CountersOffset, list.Byt_Count_Item.data(), list.Byt_Count_Item.size());
    // All 100 records are written whatever count is, so records past the last item survive a save
    // and reopening. Record k goes to slot k + 1, because slot 0 is the header: record 0 starts at
    // byte 22,760.
    for (int k = 0; k < RecordSlots; ++k)
        list.record(k).writeTo(p + std::size_t(k + 1) * SlotSize);
    p[CountOffset] = char(std::uint8_t(count));
    return head;
}

} // namespace

void encodeProjectPicture(const Surface& picture, char* out)
{
    // Writes nothing, which matches the block size of 0 that pictureBlockSize gives. For other
    // pictures the caller must provide 3 x w x h bytes at out.
    if (picture.isNull())
        return;
    const int w = picture.width();
    const int h = picture.height();
    auto* p = reinterpret_cast<unsigned char*>(out);
    const std::ptrdiff_t up = -std::ptrdiff_t(w);
    const Pixel* bottom = picture.row(h - 1);
    for (int x = 0; x < w; ++x) {
        const Pixel* src = bottom + x;
        int y = 0;
        for (; y + 4 <= h; y += 4, p += 12, src += 4 * up) {
            const Pixel a = src[0], b = src[up], c = src[2 * up], d = src[3 * up];
            // The exact inverse of the unpacking in decodePicture. Masking a, and shifting the top
            // byte out of b, c and d, keeps the unused fourth byte of the pixels out of the file.
            storeWord(p, (a & 0xFFFFFFu) | (b << 24));
            storeWord(p + 4, ((b >> 8) & 0xFFFFu) | (c << 16));
            storeWord(p + 8, ((c >> 16) & 0xFFu) | (d << 8));
        }
        for (; y < h; ++y, p += 3, src += up) {
            const Pixel v = *src;
            p[0] = std::uint8_t(v);
            p[1] = std::uint8_t(v >> 8);
            p[2] = std::uint8_t(v >> 16);
        }
    }
}

namespace {

// Where the bytes of a project come from: a file image in memory, or the
// file itself, read piece by piece so that nothing larger than what the
// file really holds is ever allocated.
class MemorySource {
public:
    explicit MemorySource(QByteArrayView bytes) : bytes_(bytes) {}
    std::int64_t remaining() const { return bytes_.size() - pos_; }
    // The next n bytes (n <= remaining()); nullptr when they cannot be had.
    const char* take(std::int64_t n)
    {
        // Points straight into the caller's bytes without copying, so they must outlive the
        // parsing.
        const char* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }

private:
    QByteArrayView bytes_;
    std::int64_t pos_ = 0;
};

class FileSource {
public:
    // The size is taken once, here. If the file shrinks afterwards, remaining() still promises the
    // old length and the short read in take() reports it.
    explicit FileSource(QFile& file) : file_(file), size_(file.size()) {}
    std::int64_t remaining() const { return size_ - pos_; }
    const char* take(std::int64_t n)
    {
        // One buffer serves every call, so a pointer from take() is good only until the next
        // take(). parseFrom therefore finishes with the head, and with each picture's size, before
        // it asks for more.
        buffer_.resize(qsizetype(n));
        if (file_.read(buffer_.data(), n) != n)
            return nullptr;
        pos_ += n;
        return buffer_.constData();
    }

private:
    QFile& file_;
    std::int64_t size_;
    std::int64_t pos_ = 0;
    QByteArray buffer_;
};

template <class Source>
ProjectRead parseFrom(Source& src, const ProjectProgress& progress)
{
    const auto unreadable = [] { return cannotLoad(QStringLiteral("the file cannot be read")); };
    if (src.remaining() < SignatureLength)
        return cannotLoad(QStringLiteral("not a project file (no signature)"));
    const std::int64_t total = src.remaining();
    // A file shorter than the fixed part is still read as far as it goes, so that a wrong
    // signature is reported as such and not as a file that ends too early.
    const char* head = src.take(std::min<std::int64_t>(total, PicturesOffset));
    if (!head)
        return unreadable();
    if (std::memcmp(head, Signature, SignatureLength) != 0)
        return cannotLoad(QStringLiteral("not a project file (no signature)"));
    if (total < PicturesOffset)
        return cannotLoad(QStringLiteral("the file ends before the item count"));

    ProjectContent content;
    // Checked and repaired as every settings record the program reads.
    const SettingsRead record =
        readSettingsRecord(QByteArrayView(head + SettingsOffset, TabloSettings::FileSize));
    if (!record.settings)
        return cannotLoad(QStringLiteral("board settings out of range: %1").arg(record.error));
    content.settings = *record.settings;
    std::memcpy(content.counters.data(), head + CountersOffset, content.counters.size());

    // Read as unsigned, so a byte of 200 becomes 200 and fails the limit below instead of turning
    // negative and passing it.
    const int count = std::uint8_t(head[CountOffset]);
    if (count > RecordSlots)
        return cannotLoad(QStringLiteral("%1 items, more than the %2 a project keeps").arg(count).arg(RecordSlots));

    content.records.reserve(RecordSlots);
    for (int k = 0; k < RecordSlots; ++k)
        content.records.push_back(LstItem::fromBytes(head + std::size_t(k + 1) * SlotSize));

    content.pictures.reserve(std::size_t(count));
    // With 3 pictures the reports run 0, 1, 2, 3 of 4; the maximum itself is not reported here.
    if (progress)
        progress(0, count + 1);
    for (int k = 0; k < count; ++k) {
        if (src.remaining() < PictureHeaderSize)
            return cannotLoad(QStringLiteral("the file ends before picture %1").arg(k + 1));
        const char* size = src.take(PictureHeaderSize);
        if (!size)
            return unreadable();
        const std::int32_t w = readLong(size);
        const std::int32_t h = readLong(size + 4);
        // Limiting both sides before multiplying keeps the block size sensible and never negative.
        if (w < 0 || h < 0 || w > Surface::MaxSide || h > Surface::MaxSide)
            return cannotLoad(QStringLiteral("picture %1 is %2 x %3, beyond the largest picture (%4 a side)")
                                  .arg(k + 1)
                                  .arg(w)
                                  .arg(h)
                                  .arg(Surface::MaxSide));
        const std::int64_t block = 3 * std::int64_t(w) * std::int64_t(h);
        // Must come before take(), which in FileSource allocates as many bytes as it is asked for.
        // A damaged size then costs no memory.
        if (src.remaining() < block)
            return cannotLoad(QStringLiteral("the file ends inside picture %1").arg(k + 1));
        const char* pixels = src.take(block);
        if (!pixels)
            return unreadable();
        content.pictures.push_back(decodePicture(pixels, w, h));
        if (progress)
            progress(k + 1, count + 1);
    }

    ProjectRead r;
    r.status = ProjectReadStatus::Ok;
    r.content = std::move(content);
    return r;
}

} // namespace

ProjectRead parseProject(QByteArrayView bytes, const ProjectProgress& progress)
{
    MemorySource src(bytes);
    return parseFrom(src, progress);
}

ProjectRead readProjectFile(const QString& path, const ProjectProgress& progress)
{
    const QFileInfo info(path);
    // Only an empty path or a missing folder counts as CannotOpen. A missing file in an existing
    // folder, or a path that names a folder, falls through to the isFile test and becomes
    // CannotLoad.
    if (path.isEmpty() || !info.absoluteDir().exists()) {
        ProjectRead r;
        r.status = ProjectReadStatus::CannotOpen;
        r.reason = QStringLiteral("%1 cannot be opened").arg(path);
        return r;
    }
    if (!info.isFile())
        return cannotLoad(QStringLiteral("%1 is not a file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotLoad(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    FileSource src(file);
    return parseFrom(src, progress);
}

QString Save_Project(const ItemList& list, const TabloSettings& settings, MainState& main, const QString& path,
                     const ProjectProgress& progress)
{
    // Items past the hundredth are left out, since the file has no record slots for them.
    const int count = std::min(list.count(), RecordSlots);
    QSaveFile file(path);
    // The reason arrives as a ready text, taken from the file before cancelWriting() is called.
    auto fail = [&](const QString& why) {
        file.cancelWriting();
        return QStringLiteral("%1 cannot be written: %2").arg(path, why);
    };
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());

    const QByteArray head = projectHead(list, settings, count);
    if (file.write(head) != head.size())
        return fail(file.errorString());

    if (progress)
        progress(0, count + 1);
    QByteArray block;
    for (int k = 0; k < count; ++k) {
        const Surface& picture = list.picture(k);
        // The block is reused and resized for each picture, and every byte is overwritten. A 16 x
        // 32 picture takes 8 + 1,536 = 1,544 bytes; an empty one only the 8 bytes of a 0 x 0 size.
        block.resize(qsizetype(PictureHeaderSize + pictureBlockSize(picture)));
        writeLong(block.data(), picture.isNull() ? 0 : picture.width());
        writeLong(block.data() + 4, picture.isNull() ? 0 : picture.height());
        encodeProjectPicture(picture, block.data() + PictureHeaderSize);
        if (file.write(block) != block.size())
            return fail(file.errorString());
        if (progress)
            progress(k + 1, count + 1);
    }
    if (!file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    // Cleared only after commit() has put the new file in place; every earlier return leaves the
    // flag as it was.
    main.Bol_Change_Project = FlagFalse;
    return {};
}

// Expects checked content, with 100 records and at most 100 pictures, and does not test this
// again. Content comes by value so that its pictures can be moved out.
void applyProject(ItemList& list, TabloSettings& settings, ProjectContent content)
{
    settings = content.settings;
    for (int k = 0; k < RecordSlots; ++k)
        list.record(k) = content.records[std::size_t(k)];
    list.Byt_Count_Item = content.counters;
    const int count = content.count();
    // Pictures beyond the new count keep what the previous project left there.
    for (int k = 0; k < count; ++k)
        list.ImgLst_ALL_Item_OrginalPic[std::size_t(k)] = std::move(content.pictures[std::size_t(k)]);

    // The labels come from the list's own records, so those must already have been replaced.
    list.LST_Add.clear();
    for (int k = 0; k < count; ++k)
        list.LST_Add.append(list.record(k).itemName());
    // The last item is selected first, then the strip goes home.
    list.ListIndex = count - 1;
    alignWindow(list);
    gotoHomeSelect(list);
}

ProjectOpened Open_Project(ItemList& list, TabloSettings& settings, ModuleState& state, const QString& path,
                           const ProjectProgress& progress)
{
    ProjectRead read = readProjectFile(path, progress);
    ProjectOpened opened;
    opened.status = read.status;
    if (!read.ok())
        return opened;
    applyProject(list, settings, std::move(*read.content));
    // A failure here does not undo the opening: the project stays applied, its path is still
    // recorded, and the error travels beside the Ok status.
    opened.settingsError = Save_Setting(settings, state.paths);
    state.Str_SavePatch = path;
    return opened;
}

QString New_Project(ItemList& list, const TabloSettings& settings, MainState& main, ModuleState& state,
                    const ProjectProgress& progress)
{
    // Without a path nothing is saved, so asking the user about unsaved work is up to the caller.
    if (!state.Str_SavePatch.isEmpty()) {
        if (QString error = Save_Project(list, settings, main, state.Str_SavePatch, progress); !error.isEmpty())
            return error;
    }
    // Has to follow the save, which writes these counters to the old file. The counters after the
    // first seven keep their values.
    for (int k = 0; k < ItemKindCount; ++k)
        list.Byt_Count_Item[std::size_t(k)] = 0;
    state.Str_SavePatch.clear();
    emptyList(list);
    return {};
}

} // namespace px
