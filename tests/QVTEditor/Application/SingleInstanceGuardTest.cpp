#include "QVTEditor/Application/SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUuid>
#include <memory>

namespace
{
// A key of its own per test, so that nothing else on the machine interferes.
QString UniqueKey()
{
    return QStringLiteral("KalixVantorTest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(SingleInstanceGuard, UsesTheProgramKey)
{
    EXPECT_STREQ(SINGLE_INSTANCE_KEY, "KalixVantorRunning");
}

TEST(SingleInstanceGuard, OnlyOneHolderAtATime)
{
    const QString key = UniqueKey();
    cSingleInstanceGuard first(key);
    ASSERT_TRUE(first.TryAcquire());
    cSingleInstanceGuard second(key);
    EXPECT_FALSE(second.TryAcquire());
    // The refused copy's attempt must not have freed the holder's segment.
    cSingleInstanceGuard third(key);
    EXPECT_FALSE(third.TryAcquire());
}

TEST(SingleInstanceGuard, TheNextCopyRunsAfterTheHolderEnds)
{
    const QString key = UniqueKey();
    {
        cSingleInstanceGuard first(key);
        ASSERT_TRUE(first.TryAcquire());
    }
    cSingleInstanceGuard next(key);
    EXPECT_TRUE(next.TryAcquire());
}

TEST(SingleInstanceGuard, AHolderOutsideTheGuardStillWins)
{
    const QString key = UniqueKey();
    std::unique_ptr<QSharedMemory> holder(new QSharedMemory(key));
    ASSERT_TRUE(holder->create(1));
    cSingleInstanceGuard guard(key);
    EXPECT_FALSE(guard.TryAcquire());
    holder.reset();
    cSingleInstanceGuard after(key);
    EXPECT_TRUE(after.TryAcquire());
}
} // namespace
