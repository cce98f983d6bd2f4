/*
 * Picks a strip of small frames from the gallery folder and composes one of them with the finished
 * board picture. LoadAnimationStrip fills a box with the recoloured strip; ShowAnimation then asks
 * animationFrameIndex for the current frame, places the board picture and draws the strips over
 * it. The caller owns the phase between calls, and it is set back to 0 here when it reaches the
 * frame count.
 */
#include "layers/SideAnimation.h"

#include "foundation/LedColor.h"
#include "foundation/Numeric.h"
#include "model/BoardLayout.h"
#include "platform/PictureFile.h"

#include <QDir>

namespace px {

QStringList animationStripFiles(const QString& folder, int limit)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList({QStringLiteral("*.OCX")}, QDir::Files, QDir::Name | QDir::IgnoreCase).mid(0, limit);
}

void LoadAnimationStrip(const LstItem& item, const TabloSettings& settings, const QString& shareDir,
                        PictureBox& box, QString* error)
{
    const QString folder = animationFolder(shareDir, settings.Clasic, settings.Height);
    const QStringList files = animationStripFiles(folder);
    const int n = item.Animation;
    if (n < 1 || n > files.size()) {
        box.load(Surface());
        if (error)
            *error = QStringLiteral("the gallery has no strip %1").arg(n);
        return;
    }
    const PictureResult r = loadPicture(QDir(folder).filePath(files[n - 1]));
    if (!r.ok()) {
        box.load(Surface());
        if (error)
            *error = r.error;
        return;
    }
    box.load(r.surface);
    if (item.NegativeAniamtion != 0)
        ChangPicColorNegativ(box, LedRed);
    else
        ChangPicColor(box, LedRed);
}

// With a strip 640 high and H = 32 there are 20 frames: phase 7 gives frame 7, or 12 when
// reversed, and phase 20 restarts at 0.
int animationFrameIndex(int stripHeight, int H, double& phase, int reverse)
{
    const int a = animationFrameHeight(H);
    if (a <= 0 || stripHeight < a)
        return -1;
    const int n = stripHeight / a;
    if (phase >= n)
        phase = 0;
    // The remainder keeps the index below n however toWhole rounds; a negative phase leaves a
    // negative remainder, so -1 of 20 becomes 19.
    std::int64_t i = toWhole(phase) % n;
    if (i < 0)
        i += n;
    if (reverse == 1)
        i = n - 1 - i;
    return int(i);
}

std::int16_t ShowAnimation(const SideAnimationInput& in, const PictureBox& strip, const PictureBox& layered,
                           PictureBox& finished, double& phase)
{
    const int W = in.W;
    const int H = in.H;
    const int a = animationFrameHeight(H);
    const int i = animationFrameIndex(strip.height(), H, phase, in.reverse);
    if (i < 0) {
        finished.image = layered.image;
        return 0;
    }
    const int aw = strip.width();
    const bool left = in.side == 1 || in.side == 2;
    const bool right = !left || in.side == 2;
    // Without a left strip l is -aw, so l + aw below is 0 and the picture starts at the edge.
    const int l = left ? 0 : -aw;
    const int r = right ? int(toInt32Clamped(double(W) - aw)) : W;

    Surface& out = finished.image;
    const Surface& frame = layered.image;
    // Over the black picture, a copy that leaves black out gives what a
    // plain copy gives; the picture is made black only where the copy does
    // not reach (all of it where the frame is smaller than the board).
    const auto place = [&](int dx, int dw) {
        const bool copies = dw > 0 && H > 0 && W > 0 && &out != &frame;
        if (copies && frame.width() >= W && frame.height() >= H)
            fillOutside(out, Rect{dx, 0, dw, H}, colors::Black);
        else
            out.fill(colors::Black);
        if (copies)
            stretchBlt(out, dx, 0, dw, H, frame, 0, 0, W, H);
    };
    // For W = 192, aw = 32 and both strips, squeezing gives x = 32 and width 128. Shifting keeps
    // width 192 and moves by 16, or by -16 with a right strip alone.
    if (in.squeeze != 0)
        place(l + aw, r - (l + aw));
    else
        place(int(toInt32Clamped(l - aw / 2.0 + aw)), W);

    // The strips go on last, so the frame shows through where they hold the key colour.
    const Surface& s = strip.image;
    if (left)
        transparentBlt(out, 0, 0, aw, H, s, 0, a * i, aw, a, in.colorKey);
    if (right)
        transparentBlt(out, r, 0, aw, H, s, 0, a * i, aw, a, in.colorKey);
    return std::int16_t(std::min(aw, 32767));
}

} // namespace px
