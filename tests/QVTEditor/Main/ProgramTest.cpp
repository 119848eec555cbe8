// Starts the real program. All cases run one after another in this one
// executable; each gives the program a home and a temporary folder of its
// own, so the single-instance mark of a run never meets another's.
#include "QVTEditor/FileLocations/FileLocationRoots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <signal.h>

namespace
{
constexpr int START_LIMIT_MS = 30000;
constexpr int END_LIMIT_MS = 30000;

class KalixVantorProgram : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        ASSERT_TRUE(mTemp.isValid());
    }

    void TearDown() override
    {
        for (auto &process : mProcesses)
            if (process->state() != QProcess::NotRunning)
            {
                process->kill();
                process->waitForFinished(END_LIMIT_MS);
            }
    }

    QProcess *Start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", mHome.path());
        environment.insert("TMPDIR", mTemp.path()); // where the single-instance lock file lives
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("XDG_CONFIG_HOME");
        environment.remove("XDG_DATA_HOME");
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        // Full stacks, so that the plugin's own leak can be told apart from
        // ours; they slow every allocation several times over.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS", "detect_leaks=1") +
                                               (mFullStacks ? ":fast_unwind_on_malloc=0" : ""));
        environment.insert("LSAN_OPTIONS",
                           QStringLiteral("suppressions=") + KV_LSAN_SUPPRESSIONS + ":print_suppressions=0");
        mProcesses.emplace_back(new QProcess);
        QProcess *process = mProcesses.back().get();
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(KV_PROGRAM_PATH), QStringList());
        return process;
    }

    // Reads the program's output until `text` appears; false when it ends
    // or the limit passes first.
    static bool WaitForOutput(QProcess *process, const QByteArray &text, QByteArray &seen)
    {
        QElapsedTimer timer;
        timer.start();
        while (!seen.contains(text))
        {
            if (timer.elapsed() > START_LIMIT_MS)
                return false;
            if (!process->waitForReadyRead(200) && process->state() == QProcess::NotRunning)
            {
                seen += process->readAll();
                return seen.contains(text);
            }
            seen += process->readAll();
        }
        return true;
    }

    static bool Running(QProcess *process, QByteArray &output)
    {
        return WaitForOutput(process, "Booted in:", output);
    }

    // Sends `signalNumber` to the program, only when it is a running child
    // with a real process id: kill(0, ...) would signal the whole process
    // group, ctest and its callers included.
    static ::testing::AssertionResult Signal(QProcess *process, int signalNumber)
    {
        const qint64 pid = process->processId();
        if (process->state() != QProcess::Running || pid <= 0)
            return ::testing::AssertionFailure() << "not a running child (pid " << pid << ")";
        if (kill(pid_t(pid), signalNumber) != 0)
            return ::testing::AssertionFailure() << "kill failed";
        return ::testing::AssertionSuccess();
    }

    bool mFullStacks = true;
    QTemporaryDir mHome;
    QTemporaryDir mTemp;
    std::vector<std::unique_ptr<QProcess>> mProcesses;
};

TEST_F(KalixVantorProgram, RunsOffscreenAndQuitsCleanlyOnTerminate)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << (output + program->readAll()).constData();
}

TEST_F(KalixVantorProgram, QuitsCleanlyOnInterrupt)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    ASSERT_TRUE(Signal(program, SIGINT));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

TEST_F(KalixVantorProgram, ASecondCopyStepsAsideWithStatusZero)
{
    QProcess *first = Start();
    QByteArray firstOutput;
    ASSERT_TRUE(Running(first, firstOutput)) << firstOutput.constData();

    QProcess *second = Start();
    ASSERT_TRUE(second->waitForFinished(END_LIMIT_MS));
    const QByteArray secondOutput = second->readAll();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(secondOutput.contains("An instance of Kalix Vantor is already running.")) << secondOutput.constData();
    EXPECT_FALSE(secondOutput.contains("Booted in:"));

    // The refused copy left the first one's mark alone.
    QProcess *third = Start();
    ASSERT_TRUE(third->waitForFinished(END_LIMIT_MS));
    EXPECT_TRUE(third->readAll().contains("already running"));
    EXPECT_EQ(first->state(), QProcess::Running);

    ASSERT_TRUE(Signal(first, SIGTERM));
    ASSERT_TRUE(first->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(first->exitCode(), 0);
}

TEST_F(KalixVantorProgram, AMarkLeftByACrashedCopyIsFreed)
{
    QProcess *crashed = Start();
    QByteArray output;
    ASSERT_TRUE(Running(crashed, output)) << output.constData();
    crashed->kill(); // SIGKILL: no clean-up runs
    ASSERT_TRUE(crashed->waitForFinished(END_LIMIT_MS));

    QProcess *next = Start();
    QByteArray nextOutput;
    ASSERT_TRUE(Running(next, nextOutput)) << nextOutput.constData();
    ASSERT_TRUE(Signal(next, SIGTERM));
    ASSERT_TRUE(next->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(next->exitCode(), 0);
}

// A sound engineer whose program died mid-show starts it again at once: every
// copy started right after the last one was killed must boot, and a copy
// started while one really runs still steps aside.
TEST_F(KalixVantorProgram, ACopyStartedRightAfterACrashBoots)
{
    mFullStacks = false; // twenty boots; the leak check of the last exit still runs
    QProcess *running = Start();
    QByteArray output;
    ASSERT_TRUE(Running(running, output)) << output.constData();
    for (int round = 0; round < 20; ++round)
    {
        ASSERT_TRUE(Signal(running, SIGKILL)) << "round " << round;
        ASSERT_TRUE(running->waitForFinished(END_LIMIT_MS)) << "round " << round;
        running = Start();
        output.clear();
        ASSERT_TRUE(Running(running, output)) << "round " << round << ": " << output.constData();
    }

    QProcess *second = Start();
    ASSERT_TRUE(second->waitForFinished(END_LIMIT_MS));
    const QByteArray secondOutput = second->readAll();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(secondOutput.contains("An instance of Kalix Vantor is already running.")) << secondOutput.constData();

    ASSERT_TRUE(Signal(running, SIGTERM));
    ASSERT_TRUE(running->waitForFinished(END_LIMIT_MS));
    EXPECT_EQ(running->exitCode(), 0);
}

TEST_F(KalixVantorProgram, BootLeavesItsMarkersUnderTheHomeOnly)
{
    QProcess *program = Start();
    QByteArray output;
    ASSERT_TRUE(Running(program, output)) << output.constData();
    ASSERT_TRUE(Signal(program, SIGTERM));
    ASSERT_TRUE(program->waitForFinished(END_LIMIT_MS));

    // The program ran without XDG_DATA_HOME, so its data lives in ~/.local/share.
    const sFileLocationRoots roots =
        BuildFileLocationRoots(mHome.path(), mHome.path() + "/.local/share", QStringLiteral("V1.9A"));
    EXPECT_TRUE(roots.mMakerDirectory.startsWith(mHome.path()));
    EXPECT_TRUE(QFileInfo::exists(roots.mMakerDirectory + ".booted_successfully"));
    QFile history(roots.mPersistentDataDirectory + "VantorFirmwareHistory.dat");
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_EQ(history.readAll(), QByteArray("V1.9A - Rev. 81794"));
}

} // namespace
