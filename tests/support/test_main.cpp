// Test entry point on the offscreen platform, so that window tests and
// font-based tests can run without a display: a QApplication for the window
// tests, a QGuiApplication for the tests of the core, which link no window
// library.
#ifdef PIXORA_WINDOW_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    QCoreApplication::setOrganizationName("PixoraTests");
    QCoreApplication::setApplicationName("pixora-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
