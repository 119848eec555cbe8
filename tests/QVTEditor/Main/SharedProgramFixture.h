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
// A case here finds objects, reads values and waits for what the program
// prints of its own; one that sets a value or shows a screen notes what it
// found first, puts it back at its end and waits until the program holds it
// again. One that changes what it cannot put back (a stored file, the mixer
// configuration), reads the program's files, or ends or restarts the
// program boots its own with KalixVantorProgram, so that the order of cases
// never changes a result. Each case ends by checking that it
// left the program as it found it: still running, and holding no link of
// the case's peer. The suite's end asks for the clean exit with status 0
// that each case asked for on its own boot.
//
// A line a case's own boot must never print is named with NeverPrinted():
// it is looked for in what the program has printed so far, and again in all
// it printed once the suite's program has ended, as the case on its own
// boot read its whole output after the end.
//
// Each suite is a fixture of its own name, derived from this one without a
// body (SharedKalixVantorScreens, say); ctest runs a suite whose name starts
// with "Shared" as one entry, all its cases in one process
// (cmake/KalixTestSuites.cmake), and the suites side by side.
#pragma once

#include "ProgramCaughtUp.h"
#include "ProgramFixture.h"
#include "ProgramOnlineSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ProgramFixture
{
class SharedKalixVantorProgram : public testing::Test
{
protected:
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr); }

    // Boots the suite's program on `home` and `temp`, folders that outlive
    // the suite, or without them on folders of the suite's own.
    // With `probe`, the probe is in the program's window (Probe()).
    static void StartProgram(const QTemporaryDir *home, const QTemporaryDir *temp, bool probe = false)
    {
        gShared = std::make_unique<sShared>();
        if (probe)
            gShared->mProbePort = FreeTcpPort();
        const QTemporaryDir &homeDir = home != nullptr ? *home : gShared->mHome;
        const QTemporaryDir &tempDir = temp != nullptr ? *temp : gShared->mTemp;
        if (!homeDir.isValid() || !tempDir.isValid() || gShared->mPort == 0)
        {
            gShared->mFailure = "no home, temporary folder or port for the shared program";
            return;
        }
        sProgramToRun program = KalixVantorAt(homeDir.path(), tempDir.path(), gShared->mPort, false);
        if (probe)
            program = Online::WithProbe(std::move(program), gShared->mProbePort);
        gShared->mProgram = std::make_unique<cRunningProgram>(program);
        const ::testing::AssertionResult running = gShared->mProgram->Running();
        if (!running)
            gShared->mFailure = std::string("the shared program did not boot: ") + running.message();
    }

    static void TearDownTestSuite()
    {
        if (gShared->mProgram)
        {
            EXPECT_TRUE(gShared->mProgram->Stop()) << "when the suite ended";
            const QByteArray &output = gShared->mProgram->Output();
            for (const sNeverPrinted &never : gShared->mNeverPrinted)
            {
                const QByteArray line = LineWithAll(output, never.mParts);
                EXPECT_TRUE(line.isEmpty()) << never.mCase << " asked that it never be printed: " << line.constData();
            }
        }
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
    // The probe in the window of a program started with one.
    cProgramProbe Probe() { return cProgramProbe(gShared->mProbePort, {gShared->mProgram.get()}); }

    // No line the shared program has printed holds all of `parts`; checked
    // again over its whole output at the suite's end.
    ::testing::AssertionResult NeverPrinted(const std::vector<QByteArray> &parts)
    {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        gShared->mNeverPrinted.push_back({parts, info != nullptr ? info->name() : "a case"});
        const QByteArray line = LineWithAll(Program().Output(), parts);
        if (line.isEmpty())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "printed: " << line.constData();
    }
    ::testing::AssertionResult NeverPrinted(const QByteArray &text) { return NeverPrinted(std::vector<QByteArray>{text}); }

    // How often the shared program has printed `text` so far: what a case
    // provokes is looked for beyond what came before it.
    int Printed(const QByteArray &text) { return Program().Output().count(text); }
    // Waits until the shared program has printed `text` more than `before`
    // times.
    ::testing::AssertionResult PrintedAgain(const QByteArray &text, int before)
    {
        if (cPeerUnit::WaitUntil([&] {
                Program().ReadFor(50);
                return Printed(text) > before;
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "did not print \"" << text.constData() << "\" within "
                                             << WaitLimits::ConditionMs() << " ms";
    }

    const quint16 mPort = gShared ? gShared->mPort : 0;

private:
    struct sNeverPrinted
    {
        std::vector<QByteArray> mParts;
        std::string mCase;
    };

    struct sShared
    {
        QTemporaryDir mHome;
        QTemporaryDir mTemp;
        quint16 mPort = FreeLoopbackPortForChild();
        quint16 mProbePort = 0;
        std::unique_ptr<cRunningProgram> mProgram;
        std::string mFailure;
        std::vector<sNeverPrinted> mNeverPrinted;
    };

    // The first line of `output` that holds every one of `parts`; empty
    // when there is none.
    static QByteArray LineWithAll(const QByteArray &output, const std::vector<QByteArray> &parts)
    {
        for (const QByteArray &line : output.split('\n'))
            if (std::all_of(parts.begin(), parts.end(), [&](const QByteArray &part) { return line.contains(part); }))
                return line;
        return QByteArray();
    }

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

// The cases that look at the touch screen's screens and clients, beside
// those of SharedKalixVantorProgram on a boot of their own.
class SharedKalixVantorScreens : public SharedKalixVantorProgram
{
};

// More suites of looking cases, each on a boot of its own and run beside
// the others; a suite holds what one process runs well within its limit.
// No case of SharedKalixVantorEffects makes the program print an ERROR
// line: each asks that none ever be printed.
class SharedKalixVantorEffects : public SharedKalixVantorProgram
{
protected:
    // With the probe: the FX screen's lists are read in the window.
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};
class SharedKalixVantorEastArea : public SharedKalixVantorProgram
{
};
class SharedKalixVantorPages : public SharedKalixVantorProgram
{
protected:
    // With the probe: a case counts the links the program has made.
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};
class SharedKalixVantorOverview : public SharedKalixVantorProgram
{
protected:
    // With the probe: a case counts the links the slots have made.
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};
class SharedKalixVantorRack : public SharedKalixVantorProgram
{
protected:
    // With the probe: a case counts the links the program has made.
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};
class SharedKalixVantorProcessing : public SharedKalixVantorProgram
{
protected:
    // With the probe: a case counts the links the program has made.
    static void SetUpTestSuite() { StartProgram(nullptr, nullptr, true); }
};

// The cases that look at a screen made when it first shows: each checks
// that its screen is not there before it shows it, so no other case of the
// suite may show that screen, and each goes back to the screen it found.
class SharedKalixVantorFirstShows : public SharedKalixVantorProgram
{
};

// The looking cases that look at both boots of one home. ctest runs this
// suite twice over in one process (--gtest_repeat=2, for a suite whose name
// ends in "EachBoot"): the first pass on a fresh home, the second on the
// home the first pass's program left when it ended. Boot() says which pass
// a case runs in; run without the repeat, the suite sees the first only.
class SharedKalixVantorEachBoot : public SharedKalixVantorProgram
{
protected:
    // With the probe: what a user does on one boot is looked at on the next.
    static void SetUpTestSuite()
    {
        ++sBoot;
        StartProgram(&Folders().mHome, &Folders().mTemp, true);
    }

    // 1 on the fresh home, 2 on the home of the first boot.
    static int Boot() { return sBoot; }
    // The home both boots share.
    static QString HomePath() { return Folders().mHome.path(); }

private:
    struct sFolders
    {
        QTemporaryDir mHome;
        QTemporaryDir mTemp;
    };
    static sFolders &Folders()
    {
        static sFolders folders;
        return folders;
    }
    static inline int sBoot = 0;
};
} // namespace ProgramFixture
