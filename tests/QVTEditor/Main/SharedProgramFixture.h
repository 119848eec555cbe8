// One booted program for the program cases that only look at it: it boots
// before the first case of the suite and ends after the last, and each case
// links to it with a new peer of its own:
//
//     TEST_F(SharedKalixVantorProgram, APeerFindsTheMixer)
//     {
//         cPeerUnit peer(mPort);                     // the shared program's port
//         EXPECT_TRUE(peer.Finder().Appears("127.0.0.1/Mix Mixer"));
//     } // the peer goes; the program must have let go of its link
//
// A case here finds objects and reads values; one that changes what a later
// case could see (a value, a page shown, a stored file), reads the program's
// output or files, or ends or restarts the program boots its own with
// KalixVantorProgram, so that the order of cases never changes a result.
// Each case ends by checking that it left the program as it found it: still
// running, and holding no link of the case's peer. The suite's end asks for
// the clean exit with status 0 that each case asked for on its own boot.
//
// ctest runs a suite whose name starts with "Shared" as one entry, all its
// cases in one process (cmake/KalixTestSuites.cmake).
#pragma once

#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace ProgramFixture
{
class SharedKalixVantorProgram : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        gShared = std::make_unique<sShared>();
        if (!gShared->mHome.isValid() || !gShared->mTemp.isValid() || gShared->mPort == 0)
        {
            gShared->mFailure = "no home, temporary folder or port for the shared program";
            return;
        }
        gShared->mProgram = std::make_unique<cRunningProgram>(
            KalixVantorAt(gShared->mHome.path(), gShared->mTemp.path(), gShared->mPort, false));
        const ::testing::AssertionResult running = gShared->mProgram->Running();
        if (!running)
            gShared->mFailure = std::string("the shared program did not boot: ") + running.message();
    }

    static void TearDownTestSuite()
    {
        if (gShared->mProgram)
            EXPECT_TRUE(gShared->mProgram->Stop()) << "when the suite ended";
        gShared.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(gShared->mFailure.empty()) << gShared->mFailure;
        ASSERT_TRUE(StillRunning());
        mLinksBefore = RunningProgramDetail::LinksToLoopbackPort(mPort);
    }

    void TearDown() override
    {
        EXPECT_TRUE(StillRunning()) << "after the case";
        // The peer has gone with the case: the program lets go of its link
        // as it notices, and holds only the links it held before.
        EXPECT_TRUE(LetGoOfPeers(mPort, mLinksBefore)) << "after the case";
    }

    cRunningProgram &Program() { return *gShared->mProgram; }

    const quint16 mPort = gShared ? gShared->mPort : 0;

private:
    struct sShared
    {
        QTemporaryDir mHome;
        QTemporaryDir mTemp;
        quint16 mPort = FreeLoopbackPortForChild();
        std::unique_ptr<cRunningProgram> mProgram;
        std::string mFailure;
    };

    ::testing::AssertionResult StillRunning()
    {
        cRunningProgram &program = Program();
        if (program.Process().state() == QProcess::Running)
            return ::testing::AssertionSuccess();
        program.WaitForEnd();
        return ::testing::AssertionFailure() << "the shared program has ended: " << program.Output().constData();
    }

    static inline std::unique_ptr<sShared> gShared;
    QSet<quint16> mLinksBefore;
};
} // namespace ProgramFixture
