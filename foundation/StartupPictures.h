#pragma once
// The pictures of the start-up windows and dialogs: the splash artwork and its
// LED pictures, the message pictures and buttons of the message box, the
// access-code, board settings, language, about and explanation skins, and the
// small pictures of the settings dialog (board, module, mounting, weekday).
//
// Keys (L = one picture per language):
//   Splash.Background, Splash.Led.1..3
//   MessageBox.Delet, MessageBox.Create MMC, MessageBox.Cancel           (L, 500 x 120)
//   Button.OK, Button.Yes, Button.No, Button.Cancel                      (L, 59 x 22)
//   Button.Save, Button.CancelWide (96 x 30), Button.Close (80 x 26)     (L)
//   Access.Background                                                    (L, 498 x 118)
//   Setting.Background (L, 962 x 578), Setting.Power (L, 276 x 92)
//   MainBoard.<model key>, Majol.1..24 (32 x 16), Nasb.0..2 and Nasb.0..2.Down (64 x 64)
//   Week.1..7 (64 x 16, Sunday first)
//   Language.Background, About.Background, Explain.0..4 (0 = the empty board)
#include <QString>

namespace px {

class PictureProvider;

void addStartupPictures(PictureProvider& provider);

// The board picture keys of the six controller models, in model order.
QString mainBoardPictureKey(int model);

} // namespace px
