/*
 * Keeps one process-wide beep callback, silent until one is set, and launches programs detached.
 */
#include "platform/System.h"

#include <QFileInfo>
#include <QProcess>

namespace px {

namespace {
std::function<void()>& beepHandler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void beep()
{
    if (beepHandler())
        beepHandler()();
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

bool startProgram(const QString& program, const QStringList& args)
{
    const QFileInfo fi(program);
    // A bare name is refused, so PATH is never searched; the child starts in its program's own
    // folder.
    if (!fi.isAbsolute() || !fi.isFile() || !fi.isExecutable())
        return false;
    return QProcess::startDetached(fi.absoluteFilePath(), args, fi.absolutePath());
}

} // namespace px
