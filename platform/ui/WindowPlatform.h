#pragma once
// The window side of the platform layer.
namespace px {
// Installs the desktop's beep as the program's beep.
void installWindowBeep();
} // namespace px
