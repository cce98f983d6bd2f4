// Pixora: composes LED sign board shows and writes the card file.
#include "platform/ui/WindowPlatform.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Pixora");
    QCoreApplication::setApplicationName("pixora");
    px::installWindowBeep();

    QMainWindow window;
    window.setWindowTitle("Pixora");
    window.resize(960, 600);
    window.show();
    return app.exec();
}
