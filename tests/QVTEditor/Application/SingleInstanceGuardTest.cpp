#include "QVTEditor/Application/SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// A key of its own per test, so that nothing else on the machine interferes.
QString UniqueKey()
{
    return QStringLiteral("KalixVantorTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Removes the lock file a test made, whatever the test's outcome.
struct sLockFileRemover
{
    QString mKey;
    ~sLockFileRemover() { QFile::remove(cSingleInstanceGuard::LockFilePath(mKey)); }
};

TEST(SingleInstanceGuard, UsesTheProgramKey)
{
    EXPECT_STREQ(SINGLE_INSTANCE_KEY, "KalixVantorRunning");
}

TEST(SingleInstanceGuard, OnlyOneHolderAtATime)
{
    const sLockFileRemover remover{UniqueKey()};
    cSingleInstanceGuard first(remover.mKey);
    ASSERT_TRUE(first.TryAcquire());
    cSingleInstanceGuard second(remover.mKey);
    EXPECT_FALSE(second.TryAcquire());
    // The refused copy's attempt must not have freed the holder's mark.
    cSingleInstanceGuard third(remover.mKey);
    EXPECT_FALSE(third.TryAcquire());
    EXPECT_TRUE(first.TryAcquire()); // the holder asking again keeps it
}

TEST(SingleInstanceGuard, TheNextCopyRunsAfterTheHolderEnds)
{
    const sLockFileRemover remover{UniqueKey()};
    {
        cSingleInstanceGuard first(remover.mKey);
        ASSERT_TRUE(first.TryAcquire());
    }
    cSingleInstanceGuard next(remover.mKey);
    EXPECT_TRUE(next.TryAcquire());
}

TEST(SingleInstanceGuard, AHolderOutsideTheGuardStillWins)
{
    const sLockFileRemover remover{UniqueKey()};
    const QByteArray path = QFile::encodeName(cSingleInstanceGuard::LockFilePath(remover.mKey));
    const int holder = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    cSingleInstanceGuard guard(remover.mKey);
    EXPECT_FALSE(guard.TryAcquire());
    ::close(holder);
    cSingleInstanceGuard after(remover.mKey);
    EXPECT_TRUE(after.TryAcquire());
}

// A holder killed outright leaves its lock file behind; the mark must be free
// at once all the same, many times in a row. The child takes the lock the way
// the guard does, with plain system calls only: other tests of this program
// may have left threads running, so nothing after fork may allocate.
TEST(SingleInstanceGuard, AKilledHolderFreesTheMarkAtOnce)
{
    const sLockFileRemover remover{UniqueKey()};
    const QByteArray path = QFile::encodeName(cSingleInstanceGuard::LockFilePath(remover.mKey));
    for (int round = 0; round < 20; ++round)
    {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            const int held = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
            const char answer = held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1)
                ::_exit(2);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        const bool read = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        bool refusedWhileHeld = false;
        {
            cSingleInstanceGuard whileHeld(remover.mKey);
            refusedWhileHeld = !whileHeld.TryAcquire();
        }
        ASSERT_GT(child, 0); // never signal a pid that is not our child
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(read);
        ASSERT_EQ(answer, 'y') << "round " << round;
        EXPECT_TRUE(refusedWhileHeld) << "round " << round;
        cSingleInstanceGuard next(remover.mKey);
        EXPECT_TRUE(next.TryAcquire()) << "round " << round;
    }
}
} // namespace
