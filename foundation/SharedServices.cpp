/*
 * Prepares what the program's forms share: the folder paths and an empty work folder, the font
 * list, combo box completion, window dragging and the write protection of the Nimaz folder.
 * Results that outlast a call are kept in the caller's ModuleState. Its paths member has to be
 * filled before FindPaths or HideNimazFolder runs. A drag goes from dragPress through any number
 * of dragMove calls to dragRelease, with the grip point and the flag held in that state.
 */
#include "foundation/SharedServices.h"

#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace px {

namespace {

bool makeScratch(const QString& base)
{
    const QString top = base + QStringLiteral("VESMOR KELT");
    // Whatever an earlier run left here is deleted with its contents, so this must run before
    // anything is stored in the work folder. A folder that cannot be removed counts as failure.
    if (folderExists(top) && !deleteFolder(top))
        return false;
    return createFolder(top) && createFolder(top + QStringLiteral("/3D Display"));
}

QString withSlash(const QString& dir)
{
    // An empty folder name becomes "/".
    return dir.endsWith('/') ? dir : dir + '/';
}

} // namespace

bool FindPaths(ModuleState& state, QString* error)
{
    // The slash added here is needed at once: Str_WorkPath and makeScratch append folder names
    // directly. The path strings are filled even when the function then returns false.
    state.Str_TempPath = withSlash(state.paths.tempDir);
    state.Str_WorkPath = state.Str_TempPath + QStringLiteral("VESMOR KELT/3D Display/");
    state.Str_DesktopPath = QDir::cleanPath(state.paths.desktopDir);
    state.Str_NimazPath = withSlash(state.paths.share(QStringLiteral("Nimaz")));
    // One more try when the first attempt fails, as a file may still be held.
    if (makeScratch(state.Str_TempPath) || makeScratch(state.Str_TempPath))
        return true;
    if (error)
        *error = QStringLiteral("The work folder %1 cannot be made").arg(state.Str_WorkPath);
    return false;
}

void CreateFontList(ModuleState& state)
{
    const QStringList families = QFontDatabase::families();
    // The count is a 16 bit number, so the list is cut to 32767 families. The empty entry added
    // below is not counted: 120 families give a count of 120 and a list of 121.
    state.Int_FontCount = std::int16_t(std::min<qsizetype>(families.size(), 32767));
    state.FontList = families.mid(0, state.Int_FontCount);
    state.FontList.append(QString());
}

std::optional<Completion> ComboAutoComplete(const QStringList& entries, const QString& typed, int keyCode)
{
    if (keyCode == 0 || keyCode == 8 || (keyCode >= 33 && keyCode <= 40) || keyCode == 46)
        return std::nullopt;
    const QString lowTyped = typed.toLower();
    for (int i = 0; i < entries.size(); ++i) {
        // Compares without regard to case, and the first match in list order wins: "an" finds
        // "Ankara" and the selection starts at 2. An empty typed text matches the first entry.
        if (entries[i].left(typed.size()).toLower() == lowTyped) {
            Completion c;
            c.index = i;
            c.text = entries[i];
            c.selStart = int(typed.size());
            c.selLength = int(entries[i].size());
            return c;
        }
    }
    return std::nullopt;
}

void dragPress(ModuleState& state, float x, float y)
{
    state.Bol_FormDrag = FlagTrue;
    state.DragX = x;
    state.DragY = y;
}

std::optional<DragMove> dragMove(const ModuleState& state, double left, double top, float x, float y)
{
    if (state.Bol_FormDrag == FlagFalse)
        return std::nullopt;
    // The window moves by the pointer's distance from the grip point: left 100, pressed at 20 and
    // now at 35, gives 115. x and y must be measured as they were in dragPress.
    return DragMove{left + x - state.DragX, top + y - state.DragY};
}

void dragRelease(ModuleState& state)
{
    state.Bol_FormDrag = FlagFalse;
}

bool HideNimazFolder(const ModuleState& state, QString* error)
{
    const QString dir = state.paths.share(QStringLiteral("Nimaz"));
    if (!folderExists(dir))
        return true;
    // Only the write bits are cleared from the present permissions; the rights to read and enter
    // the folder stay as they were.
    const auto perms = QFile::permissions(dir) & ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther
                                                   | QFile::WriteUser);
    if (QFile::setPermissions(dir, perms))
        return true;
    if (error)
        *error = QStringLiteral("VesmorKelt");
    return false;
}

} // namespace px
