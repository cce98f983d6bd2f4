#pragma once
// The key pictures of the effect panel: one small picture per effect number
// of each gallery (background, the four text kinds, foreground), drawn at
// start-up by the program's own renderers and layers. Each picture is one
// composed frame of a small sample board playing a sample item with that
// effect, magnified with the dark grid of the preview's LED look. Also the
// speed and direction pictures shown beside the panel's up-downs.
//
// Everything here is headless and deterministic: the same folders give the
// same pixels. A missing or unreadable asset gives a plain dark picture with
// the effect number instead, never an error.
#include "platform/Paths.h"
#include "platform/Surface.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <memory>
#include <vector>

namespace px {

enum class KeyGallery { Backgrund, Horizantal, Vertical, Center, MultiLine, ForeGround };

constexpr std::array<KeyGallery, 6> AllKeyGalleries = {KeyGallery::Backgrund, KeyGallery::Horizantal,
                                                       KeyGallery::Vertical,  KeyGallery::Center,
                                                       KeyGallery::MultiLine, KeyGallery::ForeGround};

// How many pictures a gallery holds (element i stands for effect number i),
// how many stand in one row and the size of each picture.
//   Backgrund   59 (0 none, 1..58 the strips)  6 a row
//   Horizantal  16 (styles 0..15)              6 a row  (the renderer's sixteen
//                                                       styles, all reachable)
//   Vertical     6                             3 a row
//   Center       8                             4 a row
//   MultiLine   22                             5 a row
//   ForeGround  11 (0 none, 1..10 the kinds)   6 a row
// Every picture is 96 x 48: a sample board of 32 x 16 LEDs, each LED three
// pixels with a dark grid line; the foregrounds, whose balls and birds need
// room to move, play on 32 x 32 LEDs and are 96 x 96. The widest gallery
// (6 a row) is 601 pixels wide; the multi-page gallery, five rows, is 261
// high; the foreground gallery, two rows, 197.
constexpr int KeyPictureWidth = 96;
constexpr int KeyPictureHeight = 48;
constexpr int ForegroundPictureHeight = 96;

struct KeyGalleryShape {
    int count;
    int rowLength;
    QSize picture;
};

KeyGalleryShape keyGalleryShape(KeyGallery g);

// Where element i lies in its gallery: x = (i mod n) x (w + 5),
// y = (i \ n) x (h + 5). Outside 0..count-1 the rule still applies.
QPoint keyGalleryPosition(KeyGallery g, int i);

// The whole gallery's size: the extent of its pictures laid out by the rule
// (the scroll range of a gallery shown in a window h high is size - h).
QSize keyGallerySize(KeyGallery g);

// The height of the window the background and foreground galleries scroll in.
constexpr int KeyGalleryWindowHeight = 271;

// The gallery's short name as the tool and the tests write it:
// "background", "horizontal", "vertical", "center", "multiline", "foreground".
const char* keyGalleryName(KeyGallery g);
// The gallery of a name above; false for any other text.
bool keyGalleryFromName(const QString& name, KeyGallery& out);

// Element i shows effect number i: one composed frame of a small sample item
// drawn by the program's renderers and layers, magnified with an LED look.
// Background and foreground pictures read their strips and sheets from
// paths.shareDir; a picture whose asset is missing is dark with its number.
std::vector<Surface> drawKeyGallery(KeyGallery g, const Paths& paths);

// One picture of a gallery (an i outside the gallery gives a null surface).
Surface drawKeyPicture(KeyGallery g, int i, const Paths& paths);

// Drawing costs (release build, bench_key_galleries): the background gallery
// about 1.5 s (it reads all 58 strips), the multi-page gallery about 0.6 s,
// each of the others well under 50 ms. So the panel draws a gallery when its
// page is first shown, not at start-up, and may draw the two slow ones a few
// pictures at a time with this drawer, which keeps its sample board between
// pictures (drawKeyPicture builds a new one for every picture).
class KeyGalleryDrawer {
public:
    KeyGalleryDrawer(KeyGallery g, const Paths& paths);
    ~KeyGalleryDrawer();
    KeyGalleryDrawer(const KeyGalleryDrawer&) = delete;
    KeyGalleryDrawer& operator=(const KeyGalleryDrawer&) = delete;

    KeyGallery gallery() const { return gallery_; }
    // The number of the picture drawNext draws; count() when all are drawn.
    int next() const { return next_; }
    bool done() const { return next_ >= count_; }
    // Draws picture next() and moves on; a null surface when done.
    Surface drawNext();

private:
    class Rig;
    KeyGallery gallery_;
    int count_ = 0;
    int next_ = 0;
    std::unique_ptr<Rig> rig_;
};

// The ImgLst_Speed pictures 1..11 (index 0 unused, a null surface):
// speeds -3..+3 (picture = speed + 4), the horizontal direction 0 and 1
// (pictures 8, 9) and the vertical direction 0 and 1 (10, 11).
constexpr int SpeedPictureWidth = 32;
constexpr int SpeedPictureHeight = 20;
std::array<Surface, 12> speedPictures();

} // namespace px
