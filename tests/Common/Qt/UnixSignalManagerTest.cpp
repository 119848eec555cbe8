#include "Common/Qt/UnixSignalManager.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <sys/ioctl.h>

namespace
{
// Puts back the default actions whatever the test does, so that later
// tests in this process see signals as the program normally does.
class cRestoreSignals
{
public:
    cRestoreSignals()
    {
        for (int i = 0; i < 5; ++i)
            sigaction(kSignals[i], nullptr, &mSaved[i]);
    }
    ~cRestoreSignals()
    {
        for (int i = 0; i < 5; ++i)
            sigaction(kSignals[i], &mSaved[i], nullptr);
    }

private:
    static constexpr int kSignals[5] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1};
    struct sigaction mSaved[5];
};

// Runs the event loop until it quits or the shared limit passes; true when
// the signal ended it.
bool LoopEndedBySignal(int signal)
{
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::quit();
    });
    guard.start(WaitLimits::ConditionMs());
    QTimer::singleShot(0, [signal] { raise(signal); });
    QCoreApplication::exec();
    return !guardFired;
}

// Signal numbers written by the handler and not read yet.
int Unread()
{
    int bytes = 0;
    if (::ioctl(cUnixSignalManager::SignalFileDescriptor[1], FIONREAD, &bytes) != 0)
        return -1;
    return bytes;
}
} // namespace

TEST(UnixSignalManager, HandlersAreNotInstalledByConstruction)
{
    cRestoreSignals restore;
    cUnixSignalManager manager;
    struct sigaction current;
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_NE(current.sa_handler, &cUnixSignalManager::UnixSignalHandler);
    EXPECT_GE(cUnixSignalManager::SignalFileDescriptor[1], 0);
}

// Each of the five ends the loop in order, SIGUSR1 as the others; one
// signal is one quit, nothing is left in the pair to end the next loop.
TEST(UnixSignalManager, EachHandledSignalEndsTheEventLoopOnce)
{
    cRestoreSignals restore;
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    const struct
    {
        const char *mName;
        int mSignal;
    } handled[] = {{"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"SIGQUIT", SIGQUIT}, {"SIGTERM", SIGTERM}, {"SIGUSR1", SIGUSR1}};
    for (const auto &s : handled)
    {
        SCOPED_TRACE(s.mName);
        struct sigaction current;
        sigaction(s.mSignal, nullptr, &current);
        EXPECT_EQ(current.sa_handler, &cUnixSignalManager::UnixSignalHandler);
        EXPECT_TRUE(LoopEndedBySignal(s.mSignal));
        EXPECT_EQ(Unread(), 0);
    }
}
