// picture-info: reads a picture file through the program's picture loader.
#include "Command.h"

#include "platform/PictureFile.h"

using namespace pixora_tool;

// Loads one picture file and prints its width and height as two name=value lines; a wrong number
// of arguments or a failed load goes through badInput and leaves standard output empty.
PIXORA_TOOL_COMMAND("picture-info", "size of a picture file as the program reads it", "FILE",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 1)
                            return badInput(io, "picture-info takes one FILE");
                        const px::PictureResult r = px::loadPicture(args[0]);
                        if (!r.ok())
                            return badInput(io, r.error);
                        io.out << "width=" << r.surface.width() << "\nheight=" << r.surface.height() << '\n';
                        return ExitOk;
                    });
