/*
 * Makes beep() call QApplication::beep(), replacing the handler set before.
 */
#include "platform/ui/WindowPlatform.h"

#include "platform/System.h"

#include <QApplication>

namespace px {

void installWindowBeep()
{
    setBeepHandler([] { QApplication::beep(); });
}

} // namespace px
