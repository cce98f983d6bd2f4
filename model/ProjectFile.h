#pragma once
// The project file (".VK3"): the board settings, the serial counters, the
// records of the first 100 items and every item's source picture.
//
// Layout: slots of 22,760 bytes. Slot 0 holds the signature (offset 0), the
// 47-byte settings record (49) and the 20 counters (199); slots 1..100 hold
// records 0..99 in their 11,699-byte file form, the rest of each slot zero;
// the last byte of slot 101 holds the item count N; then the N pictures, each
// width and height (32-bit little-endian) and 3 x W x H bytes of pixels,
// column by column from the left, each column from the bottom row up, every
// pixel blue, green, red. Every byte no field covers is zero.
//
// A file is read and checked whole before any of it is applied, so a file
// that cannot load changes nothing. A save goes to a temporary file beside
// the target that is renamed into place.
#include "foundation/ModuleState.h"
#include "foundation/Settings.h"
#include "model/ItemList.h"
#include "model/MainState.h"
#include "platform/Surface.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace px {

namespace ProjectLayout {
inline constexpr char Signature[] = "3D LED VESMOR KELT V 13.00";
constexpr int SignatureLength = 26;
constexpr int SlotSize = 22760;
constexpr int SettingsOffset = 49;
constexpr int CountersOffset = 199;
constexpr int RecordSlots = 100;
constexpr int CountOffset = 102 * SlotSize - 1;  // 2,321,519
constexpr int PicturesOffset = 102 * SlotSize;   // 2,321,520: the size of a file without pictures
constexpr int PictureHeaderSize = 8;
} // namespace ProjectLayout

// The message of a file that cannot be opened as a project.
inline constexpr const char* CannotLoadMessage = " This File Cannot Load ";

// The filters of the project dialogs.
inline constexpr const char* SaveProjectFilter = "Pixora VesmorKelt(*.VK3)|*.VK3";
inline constexpr const char* OpenProjectFilter = "Pixora(*.VK3)|*.VK3";

// Reports the progress of a save or an opening: value of maximum, once per
// picture (maximum = N + 1).
using ProjectProgress = std::function<void(int value, int maximum)>;

// Everything a project file holds, read and checked.
struct ProjectContent {
    TabloSettings settings;
    std::array<std::uint8_t, ItemList::CounterCount> counters{};
    std::vector<LstItem> records;   // always RecordSlots records
    std::vector<Surface> pictures;  // one per item: N = pictures.size()
    int count() const { return int(pictures.size()); }
};

enum class ProjectReadStatus {
    Ok,
    CannotOpen,  // the path cannot be opened at all (no such folder, no name): no message
    CannotLoad,  // missing file, wrong signature or a file that fails the checks: CannotLoadMessage
};

struct ProjectRead {
    ProjectReadStatus status = ProjectReadStatus::CannotLoad;
    std::optional<ProjectContent> content;
    QString reason;  // why it cannot load, for logs and the tool (the user sees CannotLoadMessage)
    bool ok() const { return status == ProjectReadStatus::Ok; }
};

// Checks and reads a whole project file image.
ProjectRead parseProject(QByteArrayView bytes, const ProjectProgress& progress = {});
// Reads and checks the project file at `path`.
ProjectRead readProjectFile(const QString& path, const ProjectProgress& progress = {});

// The pixel block of a picture as the file keeps it (without width and height).
void encodeProjectPicture(const Surface& picture, char* out);

// Writes the current project to `path`: records 0..99, the settings, the
// counters, the item count and the items' pictures. On success the project
// is no longer marked changed (main.Bol_Change_Project); on failure it stays marked and the old file,
// if any, is untouched. Empty text on success, else why it failed.
QString Save_Project(const ItemList& list, const TabloSettings& settings, MainState& main, const QString& path,
                     const ProjectProgress& progress = {});

// Puts a read project in place of the current one: its settings replace the
// program's, records 0..99 and the counters are replaced, pictures 1..N take
// the items' pictures, the list holds the N labels and the first item is
// selected. Files are not touched.
void applyProject(ItemList& list, TabloSettings& settings, ProjectContent content);

// What Open_Project did.
struct ProjectOpened {
    ProjectReadStatus status = ProjectReadStatus::CannotLoad;
    QString settingsError;  // the project opened, but its settings could not be written to the settings files
    bool ok() const { return status == ProjectReadStatus::Ok; }
};

// Opens the project at `path` (the window saves a changed project and asks for
// the path first). A good file is applied, its settings written to the
// settings and language files of state.paths, and it becomes the current
// path (state.Str_SavePatch); the window then redoes the board layout and the
// strip. A file that cannot load changes nothing. Bol_Change_Project is left
// as it is.
ProjectOpened Open_Project(ItemList& list, TabloSettings& settings, ModuleState& state, const QString& path,
                           const ProjectProgress& progress = {});

// Starts an empty list: a project with a path is saved to it first (and the
// new project is not started when that save fails: the error is returned);
// then counters 0..6 are cleared, the path is forgotten and the list emptied.
// Records, pictures and Bol_Change_Project stay as they are.
QString New_Project(ItemList& list, const TabloSettings& settings, MainState& main, ModuleState& state,
                    const ProjectProgress& progress = {});

} // namespace px
