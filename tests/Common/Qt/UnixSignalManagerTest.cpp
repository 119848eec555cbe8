#include "Common/Qt/UnixSignalManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <csignal>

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

// Runs the event loop until it quits or the guard fires; true when a
// signal (not the guard) ended it.
bool LoopEndedBySignal(int signal)
{
    bool guardFired = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guardFired = true;
        QCoreApplication::quit();
    });
    guard.start(1000);
    QTimer::singleShot(0, [signal] { raise(signal); });
    QCoreApplication::exec();
    return !guardFired;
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

TEST(UnixSignalManager, TermEndsTheEventLoopAndUsr1IsSwallowed)
{
    cRestoreSignals restore;
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);

    EXPECT_FALSE(LoopEndedBySignal(SIGUSR1));
    EXPECT_TRUE(LoopEndedBySignal(SIGTERM));
    // One signal, one quit: nothing is left in the pair to end the next loop.
    EXPECT_FALSE(LoopEndedBySignal(SIGUSR1));
}
