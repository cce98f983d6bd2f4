// text-picture: the LED picture that closing the horizontal text editor
// stores for a text, written as PNG.
#include "Command.h"

#include "model/LstItem.h"
#include "platform/PictureFile.h"
#include "texteditors/TextEditorModel.h"

#include <QFontDatabase>

using namespace pixora_tool;

namespace {

// Produces the picture the horizontal text editor model stores for a text, saves it as PNG and
// prints its size and font. run checks the options, fills the editor's environment and last-used
// font, and then takes the model through open, text, colours, stretch and close in that order. The
// font size is checked twice, against a fixed range while parsing and against the editor's own
// list once it is open. Bad options end in badInput, a failed save in ExitFailure.
bool readInt(const QString& text, int lo, int hi, int& value)
{
    bool ok = false;
    // Overwritten even when the check fails, with 0 for text that is not a number. The callers
    // give up on false, so the lost default does not matter.
    value = text.toInt(&ok);
    return ok && value >= lo && value <= hi;
}

int run(const QStringList& args, Io& io)
{
    QString text;
    bool haveText = false;
    QString out;
    QString font;
    // Zero means that no size was given; the option itself accepts nothing below 1. The default of
    // LastTextFont then stays.
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool rtl = false;
    int color = 1;
    int outline = 4;
    int back = 4;
    int stretch = 0;
    int height = 32;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Steps the loop's own i, so the word taken is not read again as an argument. a stays
        // bound to the option's name, which the messages still need.
        auto value = [&](QString& v) {
            if (i + 1 >= args.size())
                return false;
            v = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--out")) {
            if (!value(out) || out.isEmpty())
                return badInput(io, "--out needs a file name");
        } else if (a == QLatin1String("--font")) {
            if (!value(font) || font.isEmpty())
                return badInput(io, "--font needs a family name");
        } else if (a == QLatin1String("--size")) {
            bool ok = false;
            // The comma expression parses first and then yields !ok, so "abc" is refused before
            // the range is tested.
            if (!value(v) || (size = v.toDouble(&ok), !ok) || size < 1 || size > 255)
                return badInput(io, "--size takes a size of 1 to 255 points");
        } else if (a == QLatin1String("--bold")) {
            bold = true;
        } else if (a == QLatin1String("--italic")) {
            italic = true;
        } else if (a == QLatin1String("--rtl")) {
            rtl = true;
        } else if (a == QLatin1String("--color") || a == QLatin1String("--outline") || a == QLatin1String("--back")) {
            // The three colour options share one check; the reference picks the variable to be
            // set.
            int& target = a == QLatin1String("--color") ? color : a == QLatin1String("--outline") ? outline : back;
            if (!value(v) || !readInt(v, 1, 8, target))
                return badInput(io, a + " takes a palette colour 1 to 8");
        } else if (a == QLatin1String("--stretch")) {
            if (!value(v) || !readInt(v, -50, 50, stretch))
                return badInput(io, "--stretch takes a percentage of -50 to 50");
        } else if (a == QLatin1String("--height")) {
            if (!value(v) || !readInt(v, 1, 1024, height))
                return badInput(io, "--height takes a board height of 1 to 1024 rows");
        } else if (a.startsWith(QLatin1String("--"))) {
            return badInput(io, "unknown option " + a);
        } else if (!haveText) {
            text = a;
            // A flag of its own, because an empty TEXT is also a text that was given.
            haveText = true;
        } else {
            return badInput(io, "text-picture takes one TEXT");
        }
    }
    if (!haveText)
        return badInput(io, "text-picture needs a TEXT");
    if (out.isEmpty())
        return badInput(io, "text-picture needs --out FILE.png");
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > px::MaxTextLength)
        return badInput(io, QStringLiteral("the text is longer than %1 characters").arg(px::MaxTextLength));

    px::TextEditorEnv env;
    env.H = height;
    env.fonts = QFontDatabase::families();
    env.fonts.sort(Qt::CaseInsensitive);
    // Takes over the face and size only where they were given, and has to be filled before the
    // editor is built from it.
    px::LastTextFont last;
    if (!font.isEmpty())
        last.face = font;
    if (size > 0)
        last.size = size;
    last.bold = bold;
    last.italic = italic;
    last.rightToLeft = rtl;

    // A fresh item opened in the editor, the text typed and the colours
    // chosen, then closed.
    px::LstItem item;
    px::TextEditorModel editor(px::TextEditorKind::Horizontal, env, last);
    editor.open(item, 0);
    // Can be tested only after open, when the editor has its list of sizes. A size of 12 is looked
    // up as "12". The upper bound in the message takes the list to run in whole steps from 8: with
    // 25 entries it names 8 + 25 - 1 = 32.
    if (size > 0 && !editor.sizeList().contains(QString::number(size)))
        return badInput(io, QStringLiteral("--size must be a whole size of 8 to %1 on a board %2 rows high")
                                .arg(8 + editor.sizeList().size() - 1)
                                .arg(height));
    editor.setText(text);
    editor.fore = px::paletteColour(color);
    editor.marge = px::paletteColour(outline);
    editor.back = px::paletteColour(back);
    editor.setDeforme(stretch);
    // Text, colours and stretch have to be set before this call, since close returns the finished
    // picture.
    const px::Surface picture = editor.close(item, 0);
    const QString error = px::savePicture(picture, out, "PNG");
    if (!error.isEmpty()) {
        io.err << error << '\n';
        return ExitFailure;
    }
    // The family printed comes from the editor's drawing face and not from --font, so the output
    // tells which face the editor reports.
    const px::DrawingFace face = editor.drawFace();
    io.out << "width=" << picture.width() << "\nheight=" << picture.height() << "\nfont=" << face.family
           << "\nline=" << (face.substitute() ? "compact" : "natural") << '\n';
    return ExitOk;
}

} // namespace

PIXORA_TOOL_COMMAND("text-picture", "the LED picture of a text as the horizontal text editor stores it",
                    "TEXT --out FILE.png [--font FAMILY] [--size PT] [--bold] [--italic] [--rtl] [--color N]\n"
                    "  [--outline N] [--back N] [--stretch S] [--height H]\n"
                    "  colours N are the palette 1..8: red, green, yellow, black, magenta, cyan, white, blue;\n"
                    "  defaults: red text, black outline and background, a board 32 rows high",
                    run);
