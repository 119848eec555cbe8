// Shared main of every test executable: one Qt application object for the
// whole run (offscreen for GUI suites), then GoogleTest.
#include "JTNet/Core/JTNetMessPool.h"
#include "QVTEditor/FileLocations/FileLocations.h"

#include <gtest/gtest.h>

#ifdef KV_TEST_GUI
#include <QApplication>
using cTestApplication = QApplication;
#else
#include <QCoreApplication>
using cTestApplication = QCoreApplication;
#endif

// Leak checking knows the Qt plugin objects that live until exit, however
// the test binary is started (ctest, by hand, a debugger).
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" KV_TEST_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Tests never need a display, however they are started.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Most cases make a core of their own and post a handful of messages:
    // the router's pools start small and grow in their usual steps, where
    // the program's preallocated hundreds of thousands of messages would
    // cost each case more than its own work under the sanitizers.
    cJTNetMessagePool::sCounts counts;
    counts.mSmallInitial = 1000;
    counts.mMediumInitial = 100;
    cJTNetMessagePool::SetProcessCounts(counts);
    cTestApplication app(argc, argv);
    // As the program does at start: services find their data folders.
    cFileLocations::InstallServicePaths();
    return RUN_ALL_TESTS();
}
