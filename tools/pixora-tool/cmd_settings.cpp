// settings-dump: prints every member of a settings record in file order.
#include "Command.h"

#include "foundation/Settings.h"

#include <QFile>

using namespace pixora_tool;

namespace {

// Reads one settings record from the start of a file, decodes it and prints its fields as
// Name=value lines. Reserved bytes appear as two-digit upper-case hex, arrays of them separated by
// spaces, so 10 and 255 give "0A FF"; the other fields are decimal. A record that settingsProblem
// objects to is still printed in full: the note goes to standard error and the exit code stays
// ExitOk, so a script can read standard output either way.
template <std::size_t N>
QString hexBytes(const std::array<std::uint8_t, N>& bytes)
{
    QStringList parts;
    for (std::uint8_t b : bytes)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(' ');
}

// Names and order are written out by hand, so a field added to the record appears only once it
// gets a line here.
void dump(const px::TabloSettings& s, QTextStream& out)
{
    const auto line = [&out](const char* name, const QString& value) { out << name << '=' << value << '\n'; };
    // The int parameter widens smaller fields, so they print as numbers and not as characters.
    const auto num = [](int v) { return QString::number(v); };
    line("Width", num(s.Width));
    line("Height", num(s.Height));
    line("ColorCount", num(s.ColorCount));
    line("MajolType", num(s.MajolType));
    line("FrameCountThis1Page", num(s.FrameCountThis1Page));
    line("DataPolarity", num(s.DataPolarity));
    line("OEPolarity", num(s.OEPolarity));
    line("Reserved1", QStringLiteral("%1").arg(s.Reserved1, 2, 16, QLatin1Char('0')).toUpper());
    line("Mode2RGB", num(s.Mode2RGB));
    line("Nasb", num(s.Nasb));
    line("MohafezatAzPower", num(s.MohafezatAzPower));
    line("CountPower", num(s.CountPower));
    line("PowerAmper", num(s.PowerAmper));
    line("Reserved2", hexBytes(s.Reserved2));
    line("Clasic", num(s.Clasic));
    line("TempCalibr", num(s.TempCalibr));
    line("MainBoard", num(s.MainBoard));
    line("ShedatNoor", num(s.ShedatNoor));
    line("LastCity", num(s.LastCity));
    line("LastOstan", num(s.LastOstan));
    line("HatehOffset", num(s.HatehOffset));
    line("Zaban", num(s.Zaban));
    line("Reserved3", hexBytes(s.Reserved3));
}

} // namespace

PIXORA_TOOL_COMMAND("settings-dump", "every member of a settings record (SET.SET) as Name=value", "FILE",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 1)
                            return badInput(io, "settings-dump takes one FILE");
                        QFile f(args[0]);
                        if (!f.open(QIODevice::ReadOnly))
                            return badInput(io, QStringLiteral("cannot read %1").arg(args[0]));
                        // Reads at most FileSize bytes, so anything after the record is ignored. A
                        // shorter file gives fewer bytes, and the missing result is reported
                        // below.
                        const auto s = px::TabloSettings::fromFileBytes(f.read(px::TabloSettings::FileSize));
                        if (!s)
                            return badInput(io, QStringLiteral("%1 is shorter than a settings record (%2 bytes)")
                                                    .arg(args[0])
                                                    .arg(px::TabloSettings::FileSize));
                        dump(*s, io.out);
                        // The record is shown as stored; say when the program would not take it.
                        if (const QString problem = px::settingsProblem(*s); !problem.isEmpty())
                            io.err << "note: not usable as board settings: " << problem << '\n';
                        return ExitOk;
                    });
