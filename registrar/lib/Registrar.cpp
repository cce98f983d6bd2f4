/*
 * Builds the texts that tie two file types to Pixora and installs them for one user.
 * registerFileTypes checks the program and the target folders before it writes anything, then
 * writes the type package, icons and desktop entry, merges the defaults into mimeapps.list, and
 * last runs the database tools over the finished folders. The builders touch no files;
 * writeIfChanged and runTool do the outside work and note it in the shared Outcome. Errors travel
 * as text, where an empty string means success, until registerFileTypes turns them into an exit
 * code.
 */
#include "lib/Registrar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace px::hookwell {

namespace {

// Resolves a relative folder against the current directory and drops "..", doubled and trailing
// slashes, so callers can append '/' and a name.
QString cleanDir(const QString& dir)
{
    return QDir::cleanPath(QDir(dir).absolutePath());
}

// Writes `bytes` to `path` through a temporary file, unless the file already
// holds exactly these bytes. Empty text on success.
QString writeIfChanged(const QString& path, const QByteArray& bytes, Outcome& outcome)
{
    {
        // The sizes are compared first, so a file of another length is not read. A missing file
        // has size 0 but fails to open, so even empty content would be written. The block closes
        // the file before it is replaced.
        QFile current(path);
        if (current.size() == bytes.size() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
            return {};
    }
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return QStringLiteral("The folder %1 cannot be created.").arg(dir);
    // QSaveFile replaces the target only in commit(); a failed or short write leaves the old file
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    outcome.changedFiles << path;
    return {};
}

// Runs a database tool on `dir` when it is installed. Empty text when it ran
// cleanly or is not installed.
QString runTool(const QString& name, const QString& dir, const Target& target, Outcome& outcome)
{
    const QString program = QStandardPaths::findExecutable(name, target.toolSearchPath);
    if (program.isEmpty())
        return {};
    QProcess process;
    // Error output is merged in so that the failure message below can quote it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {dir});
    outcome.toolsRun << program;
    if (!process.waitForStarted(30000))
        return QStringLiteral("%1 could not be started: %2").arg(program, process.errorString());
    if (!process.waitForFinished(120000)) {
        // The killed process is waited for, so that it is not still running when the QProcess is
        // destroyed.
        process.kill();
        process.waitForFinished(5000);
        return QStringLiteral("%1 did not finish.").arg(program);
    }
    // The exit code means something only after a normal exit, so a crash is tested separately.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAll()).trimmed().left(2000);
        return QStringLiteral("%1 failed (exit code %2)%3")
            .arg(program)
            .arg(process.exitCode())
            .arg(said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said);
    }
    return {};
}

// A small icon: a dark board with a few lit LEDs and the type's label.
QByteArray icon(const char* label, const char* ledColor)
{
    QByteArray leds;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Lit and dark LEDs alternate like a chessboard, starting lit at the top left. Centres
            // run from x 11 to 51 and y 12 to 28, which leaves the lower part of the board for the
            // label.
            const bool lit = (row + col) % 2 == 0;
            leds += QByteArray("  <circle cx=\"") + QByteArray::number(11 + col * 8) + "\" cy=\""
                + QByteArray::number(12 + row * 8) + "\" r=\"2.6\" fill=\""
                + (lit ? QByteArray(ledColor) : QByteArray("#3a3a3a")) + "\"/>\n";
        }
    }
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
                      "  <rect x=\"3\" y=\"4\" width=\"58\" height=\"56\" rx=\"6\" fill=\"#141414\" stroke=\"#808080\" stroke-width=\"2\"/>\n")
        + leds
        + "  <text x=\"32\" y=\"54\" font-family=\"sans-serif\" font-size=\"15\" font-weight=\"bold\" "
          "text-anchor=\"middle\" fill=\"#ffffff\">"
        + label + "</text>\n</svg>\n";
}

QByteArray projectEntries()
{
    // Used only when the defaults group has to be created; an existing group is edited line by
    // line in withPixoraDefaults.
    const QByteArray value = QByteArray(DesktopFileName) + ';';
    return QByteArray(ProjectMimeType) + '=' + value + '\n' + CardMimeType + '=' + value + '\n';
}

} // namespace

Target targetForUser(const QString& programDir)
{
    // toolSearchPath stays empty here, so the tools are looked up in PATH.
    Target t;
    t.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    t.configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    t.programDir = programDir;
    return t;
}

QByteArray mimePackage()
{
    // The project type is recognised by its name or by the signature at offset 0, the card type by
    // its name alone. The icon names must equal the file names registerFileTypes gives the icons,
    // without ".svg".
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                      "  <mime-type type=\"")
        + ProjectMimeType + "\">\n"
        + "    <comment>Pixora " + ProjectClass + " project</comment>\n"
        + "    <icon name=\"" + ProjectIconName + "\"/>\n"
        + "    <glob pattern=\"*.VK3\"/>\n"
        + "    <magic priority=\"60\">\n"
        + "      <match type=\"string\" offset=\"0\" value=\"" + ProjectSignature + "\"/>\n"
        + "    </magic>\n"
        + "  </mime-type>\n"
        + "  <mime-type type=\"" + CardMimeType + "\">\n"
        + "    <comment>Pixora " + CardClass + " card</comment>\n"
        + "    <icon name=\"" + CardIconName + "\"/>\n"
        + "    <glob pattern=\"*.3D\"/>\n"
        + "  </mime-type>\n"
        + "</mime-info>\n";
}

// For example, /opt/a$b%/pixora becomes "/opt/a\\$b%%/pixora" %f: the dollar gets a backslash, the
// percent sign is doubled, then the backslash is doubled. A backslash in the path itself ends up
// as four.
std::optional<QString> execLine(const QString& program)
{
    // The program path is quoted, so that blanks cannot split it; inside the
    // quotes ", `, $ and \ are escaped. The opened file is passed by the
    // launcher as one argument of its own (field codes may not be quoted).
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // A single % would be read as the start of a field code. This must come before %f is appended,
    // or that code would be doubled as well.
    quoted.replace('%', QStringLiteral("%%"));
    // A desktop entry's string values escape the backslash once more.
    quoted.replace('\\', QStringLiteral("\\\\"));
    return quoted + QStringLiteral(" %f");
}

std::optional<QByteArray> desktopEntry(const QString& program)
{
    const auto exec = execLine(program);
    if (!exec)
        return std::nullopt;
    // NoDisplay keeps the entry out of the menus while it can still open the two types.
    return QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Pixora\n"
                      "Comment=LED sign board composer\n")
        + "Exec=" + exec->toUtf8() + '\n'
        + "Icon=" + ProjectIconName + '\n'
        + "Terminal=false\n"
        + "NoDisplay=true\n"
        + "MimeType=" + ProjectMimeType + ';' + CardMimeType + ";\n";
}

// Works on lines: finds the defaults group, rewrites the entries of both types or adds them, and
// joins the lines again. Running it on its own result gives the same bytes, which lets
// writeIfChanged skip the file on a second run.
QByteArray withPixoraDefaults(const QByteArray& existing)
{
    const QByteArray group = "[Default Applications]";
    const QByteArray value = QByteArray(DesktopFileName) + ';';
    const QList<QByteArray> keys{ProjectMimeType, CardMimeType};

    QList<QByteArray> lines = existing.split('\n');
    if (!existing.isEmpty() && existing.endsWith('\n'))
        lines.removeLast();  // the empty piece after the final newline

    // Only the first group with this heading is edited.
    qsizetype start = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == group) {
            start = i;
            break;
        }
    }
    // Without the group, the old text stays untouched and the group follows after a blank line;
    // empty input yields just the group.
    if (start < 0) {
        QByteArray out = existing;
        if (!out.isEmpty() && !out.endsWith('\n'))
            out += '\n';
        if (!out.isEmpty())
            out += '\n';
        return out + group + '\n' + projectEntries();
    }

    qsizetype end = start + 1;  // one past the group's last line
    while (end < lines.size() && !lines[end].trimmed().startsWith('['))
        ++end;
    // With the heading at 0, an entry at 1, a blank at 2 and the next heading at 3, end is 3 and
    // insertAt is 2, so new entries land above the separating blank line.
    qsizetype insertAt = end;  // after the group's last non-blank line
    while (insertAt > start + 1 && lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;

    for (const QByteArray& key : keys) {
        bool found = false;
        // The loop does not stop at the first hit, so duplicate entries all get the same value.
        // Any programs the line listed before are replaced.
        for (qsizetype i = start + 1; i < end; ++i) {
            const qsizetype eq = lines[i].indexOf('=');
            if (eq > 0 && lines[i].left(eq).trimmed() == key) {
                lines[i] = key + '=' + value;
                found = true;
            }
        }
        if (!found) {
            lines.insert(insertAt, key + '=' + value);
            // Both bounds move with the inserted line, so the second key follows the first and the
            // search still covers the whole group.
            ++insertAt;
            ++end;
        }
    }
    // The last newline was taken off with the empty piece above and is put back here; a text that
    // lacked one gains it.
    return lines.join('\n') + '\n';
}

QByteArray projectIcon()
{
    return icon("VK3", "#ff3030");
}

QByteArray cardIcon()
{
    return icon("3D", "#30c0ff");
}

Outcome registerFileTypes(const Target& target)
{
    Outcome out;
    // Returns a copy of the outcome, so the files and tools noted before the failure are still
    // reported.
    auto fail = [&out](int code, const QString& message) {
        out.exitCode = code;
        out.message = message;
        return out;
    };

    const QString program = cleanDir(target.programDir) + '/' + PixoraExecutable;
    const QFileInfo pixora(program);
    if (!pixora.isFile() || !pixora.isExecutable())
        return fail(ExitNoPixora, QStringLiteral("Pixora was not found beside Hookwell (%1).").arg(program));
    const auto entry = desktopEntry(program);
    if (!entry)
        return fail(ExitNoPixora, QStringLiteral("Pixora's path cannot be registered: it holds control characters."));
    // Tested before cleanDir, which would turn an empty folder into the current directory.
    if (target.dataHome.isEmpty() || target.configHome.isEmpty())
        return fail(ExitWriteFailed, QStringLiteral("The user's data and config folders are not known."));

    const QString data = cleanDir(target.dataHome);
    const QString config = cleanDir(target.configHome);
    const struct {
        QString path;
        QByteArray bytes;
    } files[] = {
        {data + QStringLiteral("/mime/packages/pixora.xml"), mimePackage()},
        {data + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + ProjectIconName + ".svg", projectIcon()},
        {data + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + CardIconName + ".svg", cardIcon()},
        {data + QStringLiteral("/applications/") + DesktopFileName, *entry},
    };
    // The type package, icons and desktop entry go first, so mimeapps.list never names a desktop
    // entry that failed to be written.
    for (const auto& f : files) {
        const QString error = writeIfChanged(f.path, f.bytes, out);
        if (!error.isEmpty())
            return fail(ExitWriteFailed, error);
    }

    const QString listPath = config + QStringLiteral("/mimeapps.list");
    QFile list(listPath);
    QByteArray existing;
    // A missing list counts as empty, but one that cannot be opened ends the run; treating it as
    // empty would overwrite the user's other defaults.
    if (list.exists()) {
        if (!list.open(QIODevice::ReadOnly))
            return fail(ExitWriteFailed, QStringLiteral("%1 cannot be read: %2").arg(listPath, list.errorString()));
        existing = list.readAll();
        list.close();
    }
    const QString listError = writeIfChanged(listPath, withPixoraDefaults(existing), out);
    if (!listError.isEmpty())
        return fail(ExitWriteFailed, listError);

    // The tools run even when no file changed, so a repeated run can rebuild the caches after an
    // earlier tool failure. The second is skipped when the first reports an error.
    QString toolError = runTool(QStringLiteral("update-mime-database"), data + QStringLiteral("/mime"), target, out);
    if (toolError.isEmpty())
        toolError = runTool(QStringLiteral("update-desktop-database"), data + QStringLiteral("/applications"), target, out);
    if (!toolError.isEmpty())
        return fail(ExitToolFailed, toolError);
    return out;
}

} // namespace px::hookwell
