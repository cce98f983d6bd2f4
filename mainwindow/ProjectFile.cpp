/*
 * Saves and loads a project as one binary file: a head of fixed size with settings, counters,
 * record slots and item count, then each picture as width, height and pixels. Reading first builds
 * a separate ProjectContent and checks it; only applyProject then changes the list, so a failed
 * read leaves the open project untouched. Writing uses the same offsets and pixel order, so any
 * change to the layout must be made on both sides.
 */
#include "mainwindow/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace px {

using namespace ProjectLayout;

namespace {

// Built byte by byte, lowest first, so neither the machine's byte order nor the alignment of p
// matters. Bytes 96, 1, 0, 0 give 96 + 256 = 352. The unsigned view keeps bytes above 127 from
// turning negative.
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

ProjectRead cannotLoad(const QString& reason)
{
    ProjectRead r;
    r.status = ProjectReadStatus::CannotLoad;
    r.reason = reason;
    return r;
}

// The pixels of a w x h picture from its file block (column by column, each
// column from the bottom row up, blue, green, red).
Surface decodePicture(const char* block, int w, int h)
{
    // An empty picture has no pixel bytes in the file and comes back as a null surface.
    if (w <= 0 || h <= 0)
        return Surface();
    Surface s(w, h);
    Pixel* pixels = s.data();
    const auto* p = reinterpret_cast<const unsigned char*>(block);
    for (int x = 0; x < w; ++x) {
        // Starts at the bottom row of column x and steps up by w. For a 4 x 3 picture and x = 1
        // the indexes are 9, 5, 1.
        Pixel* dst = pixels + std::size_t(h - 1) * std::size_t(w) + std::size_t(x);
        for (int y = 0; y < h; ++y, p += 3, dst -= w)
            *dst = Pixel(p[0]) | (Pixel(p[1]) << 8) | (Pixel(p[2]) << 16);
    }
    return s;
}

// The product is taken in 64 bits so that large sides cannot overflow it. There is no row padding:
// 32 x 16 needs 1536 bytes.
std::int64_t pictureBlockSize(const Surface& s)
{
    return s.isNull() ? 0 : 3 * std::int64_t(s.width()) * std::int64_t(s.height());
}

// The fixed part of the file: header, record slots and item count.
QByteArray projectHead(const ItemList& list, const TabloSettings& settings, int count)
{
    // Zero-filled, so bytes that no field below covers are written as 0.
    QByteArray head(PicturesOffset, '\0');
    char* p = head.data();
    std::memcpy(p, Signature, SignatureLength);
    const QByteArray record = settings.toFileBytes();
    std::memcpy(p + SettingsOffset, record.constData(), std::size_t(TabloSettings::FileSize));
    std::memcpy(p + CountersOffset, list.Byt_Count_Item.data(), list.Byt_Count_Item.size());
    // Slot 0 holds the header, hence k + 1. Every record slot is written, used or not, which keeps
    // the pictures at a fixed offset.
    for (int k = 0; k < RecordSlots; ++k)
        list.record(k).writeTo(p + std::size_t(k + 1) * SlotSize);
    // The count has a single byte; Save_Project limits it to RecordSlots beforehand.
    p[CountOffset] = char(std::uint8_t(count));
    return head;
}

} // namespace

// The inverse of decodePicture. The caller provides three bytes per pixel at out; a null picture
// writes nothing. Bits above the lowest 24 of a pixel are not stored.
void encodeProjectPicture(const Surface& picture, char* out)
{
    const int w = picture.width();
    const int h = picture.height();
    if (picture.isNull())
        return;
    const Pixel* pixels = picture.data();
    auto* p = reinterpret_cast<unsigned char*>(out);
    for (int x = 0; x < w; ++x) {
        const Pixel* src = pixels + std::size_t(h - 1) * std::size_t(w) + std::size_t(x);
        for (int y = 0; y < h; ++y, src -= w) {
            const Pixel v = *src;
            *p++ = std::uint8_t(v);
            *p++ = std::uint8_t(v >> 8);
            *p++ = std::uint8_t(v >> 16);
        }
    }
}

ProjectRead parseProject(QByteArrayView bytes, const ProjectProgress& progress)
{
    const char* data = bytes.data();
    const std::int64_t size = bytes.size();
    // The length is tested first, so the comparison cannot read past a short file.
    if (size < SignatureLength || std::memcmp(data, Signature, SignatureLength) != 0)
        return cannotLoad(QStringLiteral("not a project file (no signature)"));
    // Past this check the settings, counters, records and count can be read without further length
    // tests.
    if (size < PicturesOffset)
        return cannotLoad(QStringLiteral("the file ends before the item count"));

    ProjectContent content;
    // Checked and repaired as every settings record the program reads.
    const SettingsRead record = readSettingsRecord(bytes.sliced(SettingsOffset, TabloSettings::FileSize));
    if (!record.settings)
        return cannotLoad(QStringLiteral("board settings out of range: %1").arg(record.error));
    content.settings = *record.settings;
    std::memcpy(content.counters.data(), data + CountersOffset, content.counters.size());

    // Read as unsigned, since a plain char may turn a count above 127 negative.
    const int count = std::uint8_t(data[CountOffset]);
    if (count > RecordSlots)
        return cannotLoad(QStringLiteral("%1 items, more than the %2 a project keeps").arg(count).arg(RecordSlots));

    content.records.reserve(RecordSlots);
    // All slots are read whatever the count, because applyProject indexes the full RecordSlots.
    for (int k = 0; k < RecordSlots; ++k)
        content.records.push_back(LstItem::fromBytes(data + std::size_t(k + 1) * SlotSize));

    content.pictures.reserve(std::size_t(count));
    std::int64_t pos = PicturesOffset;
    // The total is one more than the pictures: three pictures report 0, 1, 2 and 3 of 4.
    if (progress)
        progress(0, count + 1);
    for (int k = 0; k < count; ++k) {
        if (size - pos < PictureHeaderSize)
            return cannotLoad(QStringLiteral("the file ends before picture %1").arg(k + 1));
        const std::int32_t w = readLong(data + pos);
        const std::int32_t h = readLong(data + pos + 4);
        pos += PictureHeaderSize;
        // The sides are checked before they are multiplied, and the block is checked against the
        // remaining bytes before decodePicture allocates, so a damaged header cannot ask for a
        // huge picture.
        if (w < 0 || h < 0 || w > Surface::MaxSide || h > Surface::MaxSide)
            return cannotLoad(QStringLiteral("picture %1 is %2 x %3, beyond the largest picture (%4 a side)")
                                  .arg(k + 1)
                                  .arg(w)
                                  .arg(h)
                                  .arg(Surface::MaxSide));
        const std::int64_t block = 3 * std::int64_t(w) * std::int64_t(h);
        if (size - pos < block)
            return cannotLoad(QStringLiteral("the file ends inside picture %1").arg(k + 1));
        content.pictures.push_back(decodePicture(data + pos, w, h));
        pos += block;
        if (progress)
            progress(k + 1, count + 1);
    }

    // Bytes after the last picture are ignored.
    ProjectRead r;
    r.status = ProjectReadStatus::Ok;
    r.content = std::move(content);
    return r;
}

ProjectRead readProjectFile(const QString& path, const ProjectProgress& progress)
{
    const QFileInfo info(path);
    // Only an empty path or a missing folder counts as CannotOpen; a missing file in an existing
    // folder is CannotLoad.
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
    const qint64 size = file.size();
    // Mapped, the file costs no copy; the pictures are allocated only once
    // their sizes have been checked against what the file holds.
    if (size > 0) {
        if (const uchar* mapped = file.map(0, size)) {
            ProjectRead r = parseProject(QByteArrayView(mapped, size), progress);
            // Unmapped only after parsing, so the result must hold no pointer into the mapping;
            // decodePicture copies its pixels.
            file.unmap(const_cast<uchar*>(mapped));
            return r;
        }
    }
    // Reached when the file is empty or cannot be mapped. An empty file then fails the signature
    // check.
    const QByteArray bytes = file.readAll();
    return parseProject(bytes, progress);
}

QString Save_Project(ItemList& list, const TabloSettings& settings, const QString& path,
                     const ProjectProgress& progress)
{
    const int count = std::min(list.count(), RecordSlots);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // midway keeps the earlier project.
    QSaveFile file(path);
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
        block.resize(qsizetype(PictureHeaderSize + pictureBlockSize(picture)));
        // A null picture still gets its header, as 0 x 0, so the reader stays in step with the
        // item count.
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
    // Cleared only after the commit; a failed save leaves the changes marked as unsaved.
    list.Bol_Change_Project = FlagFalse;
    return {};
}

// Expects content as parseProject builds it: RecordSlots records and one picture for each counted
// item. It is taken by value so the pictures can be moved out.
void applyProject(ItemList& list, TabloSettings& settings, ProjectContent content)
{
    settings = content.settings;
    for (int k = 0; k < RecordSlots; ++k)
        list.record(k) = content.records[std::size_t(k)];
    list.Byt_Count_Item = content.counters;
    const int count = content.count();
    for (int k = 0; k < count; ++k)
        list.ImgLst_ALL_Item_OrginalPic[std::size_t(k)] = std::move(content.pictures[std::size_t(k)]);

    // The captions come from the records, so these must be in place first.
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
    // A failure to store the settings is reported separately; the project stays open and its
    // status remains that of the read.
    opened.settingsError = Save_Setting(settings, state.paths);
    state.Str_SavePatch = path;
    return opened;
}

QString New_Project(ItemList& list, const TabloSettings& settings, ModuleState& state,
                    const ProjectProgress& progress)
{
    // The current project is saved to its known path first. If that fails, the function returns
    // before anything is cleared, so no work is lost.
    if (!state.Str_SavePatch.isEmpty()) {
        if (QString error = Save_Project(list, settings, state.Str_SavePatch, progress); !error.isEmpty())
            return error;
    }
    for (int k = 0; k < ItemKindCount; ++k)
        list.Byt_Count_Item[std::size_t(k)] = 0;
    state.Str_SavePatch.clear();
    emptyList(list);
    return {};
}

} // namespace px
