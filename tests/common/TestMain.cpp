// Shared main of every test executable: one Qt application object for the
// whole run (offscreen for GUI suites), then GoogleTest.
#include <gtest/gtest.h>

#ifdef KV_TEST_GUI
#include <QApplication>
using cTestApplication = QApplication;
#else
#include <QCoreApplication>
using cTestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    cTestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
