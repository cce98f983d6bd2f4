#pragma once
// Runs pixora-tool as a user runs it and collects what it printed.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace px::test {

struct ToolRun {
    int exitCode = -1;   // -1 when the tool did not finish in time
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // The last line of the error output: the command's own message.
    QByteArray lastErrLine() const { return err.trimmed().split('\n').last(); }
};

inline ToolRun runTool(const QStringList& args, int timeoutMs = 60000)
{
    QProcess p;
    p.start(QStringLiteral(PIXORA_TOOL_PATH), args);
    ToolRun r;
    if (!p.waitForFinished(timeoutMs))
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace px::test
