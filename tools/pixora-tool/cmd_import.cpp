// gif-split and avi-info: the animation import, as the input-file editor
// runs it.
#include "Command.h"

#include "painter/AviReader.h"
#include "painter/GifSplitter.h"

using namespace pixora_tool;

// The splitter fills two places: the pictures go to the frames vector, the delays and offsets to
// the InputFile object. The listing joins them again by frame number.
PIXORA_TOOL_COMMAND("gif-split", "frames of an animated GIF with their delays and positions", "FILE\n"
                    "prints frames=N, then a line a frame: number, delay (ms + 1), left, top, width, height",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 1)
                            return badInput(io, "gif-split takes one FILE");
                        px::InputFile module;
                        std::vector<px::Surface> frames;
                        px::GifSplitReport report;
                        const int count = px::SplitAnimatedGif(module, args[0], frames, &report);
                        // A refusal needs both no frames and a message. No frames without a
                        // message is printed as frames=0 and counts as success.
                        if (count == 0 && !report.message.isEmpty())
                            return badInput(io, report.message);
                        io.out << "frames=" << count << '\n';
                        for (int k = 1; k <= count; ++k) {
                            // The vector counts from 0 but the delay and offset arrays are indexed
                            // from 1: frame 1 is frames[0] with GifFrameDelay[1].
                            const px::Surface& f = frames[std::size_t(k) - 1];
                            // The delay is printed as stored, one above the milliseconds, so a
                            // delay of 100 ms shows as 101.
                            io.out << k << ' ' << module.GifFrameDelay[std::size_t(k)] << ' '
                                   << module.GifFrameOffset[std::size_t(k)].left << ' '
                                   << module.GifFrameOffset[std::size_t(k)].top << ' ' << f.width() << ' '
                                   << f.height() << '\n';
                        }
                        return ExitOk;
                    });

PIXORA_TOOL_COMMAND("avi-info", "frame count, size and format of an AVI file's video stream", "FILE",
                    [](const QStringList& args, Io& io) {
                        if (args.size() != 1)
                            return badInput(io, "avi-info takes one FILE");
                        px::mAVI avi;
                        // No result is taken from this call; whether the file could be used is
                        // asked through lastFailure(), and the getters below are read only after
                        // that test.
                        avi.setFilename(args[0]);
                        if (avi.lastFailure() != px::mAVI::NoFailure)
                            return badInput(io, px::mAVI::failureText(avi.lastFailure()));
                        io.out << "frames=" << avi.FrameCount() << "\nwidth=" << avi.Width()
                               << "\nheight=" << avi.Height() << "\nbits=" << avi.bitsPerPixel()
                               << "\nduration=" << avi.FrameDuration() << '\n';
                        return ExitOk;
                    });
