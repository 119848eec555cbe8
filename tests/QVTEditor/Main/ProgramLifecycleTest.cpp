// The real program's start and end: it quits cleanly on the desktop's
// signals, a second copy steps aside while one runs, a copy killed
// mid-show leaves nothing that keeps the next from booting, and a boot
// leaves its markers under the home only.
#include "ProgramFixture.h"

#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <optional>
#include <signal.h>

namespace ProgramFixture
{

TEST_F(KalixVantorProgram, RunsOffscreenAndQuitsCleanlyOnTerminate)
{
    mFullStacks = true; // a leak inside the platform plugin is told apart from ours
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.Signal(SIGTERM));
    ASSERT_TRUE(program.WaitForEnd());
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0) << program.Output().constData();
}

TEST_F(KalixVantorProgram, QuitsCleanlyOnInterrupt)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.Signal(SIGINT));
    ASSERT_TRUE(program.WaitForEnd());
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
}

TEST_F(KalixVantorProgram, ASecondCopyStepsAsideWithStatusZero)
{
    cRunningProgram first(KalixVantor());
    ASSERT_TRUE(first.Running());

    EXPECT_TRUE(StepsAside());
    // The refused copy left the first one's mark alone.
    EXPECT_TRUE(StepsAside());
    EXPECT_EQ(first.Process().state(), QProcess::Running);
}

TEST_F(KalixVantorProgram, AMarkLeftByACrashedCopyIsFreed)
{
    cRunningProgram crashed(KalixVantor());
    ASSERT_TRUE(crashed.Running());
    ASSERT_TRUE(crashed.Signal(SIGKILL)); // no clean-up runs
    ASSERT_TRUE(crashed.WaitForEnd());

    cRunningProgram next(KalixVantor());
    ASSERT_TRUE(next.Running());
}

// A sound engineer whose program died mid-show starts it again at once: every
// copy started right after the last one was killed must boot, and a copy
// started while one really runs still steps aside.
TEST_F(KalixVantorProgram, ACopyStartedRightAfterACrashBoots)
{
    std::optional<cRunningProgram> running;
    running.emplace(KalixVantor());
    ASSERT_TRUE(running->Running());
    for (int round = 0; round < 20; ++round)
    {
        ASSERT_TRUE(running->Signal(SIGKILL)) << "round " << round;
        ASSERT_TRUE(running->WaitForEnd()) << "round " << round;
        running.emplace(KalixVantor());
        ASSERT_TRUE(running->Running()) << "round " << round;
    }

    EXPECT_TRUE(StepsAside());
}

TEST_F(KalixVantorProgram, BootLeavesItsMarkersUnderTheHomeOnly)
{
    cRunningProgram program(KalixVantor());
    ASSERT_TRUE(program.Running());
    ASSERT_TRUE(program.Stop());

    const sFileLocationRoots roots = HomeRoots();
    EXPECT_TRUE(roots.mMakerDirectory.startsWith(mHome.path()));
    EXPECT_TRUE(QFileInfo::exists(roots.mMakerDirectory + ".booted_successfully"));
    QFile history(roots.mPersistentDataDirectory + "VantorFirmwareHistory.dat");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.9A - Rev. 81794"));
}

} // namespace ProgramFixture
