// Proof that the running program has dealt with what reached it, for the
// cases that go on to check that something does not follow, and for those
// that must not send the next step before the last one has been taken:
//
//     finder.Send(object, from, method, payload);
//     ASSERT_TRUE(CaughtUp());        // the program has dispatched it
//     program.ReadFor(QUIET_MS);      // a period in which nothing may follow
//
// The program reads a link in order and dispatches on one thread, so the
// answer to a find sent after the input comes only once the input has been
// dispatched. The find goes more than once: what the program sent itself
// in answer to the input is queued behind the first find, not ahead of it.
// The seeker keeps no cache, as a cached find is answered without a word
// to the program. Call it from a case's thread while a cPeerUnit lives.
//
// LetGoOfPeers() is the same proof for a peer that has gone: the program
// holds no more links than it held before the peer came.
// Header-only.
#pragma once

#include "ProgramFixture.h"

#include "JTNet/Core/ActionTickDriver.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/SeekObject.h"
#include "JTNet/Core/Syscall.h"
#include "Support/RunningProgram.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <string>

namespace ProgramFixture
{
class cRoundTripSeeker : public cSeekObject
{
public:
    cRoundTripSeeker() : cSeekObject("Program Test Round Trip Seeker", 1, false, 0) {}

    // Any thread. False when the search could not start (one still runs).
    bool Start(const std::string &name)
    {
        {
            QMutexLocker lock(&mMutex);
            mAnswered = false;
            mHandle = INVALID_HANDLE;
        }
        cSyscallPollLocker lock;
        return !SeekObject(name.c_str());
    }
    bool Answered()
    {
        QMutexLocker lock(&mMutex);
        return mAnswered;
    }
    UWORD Handle()
    {
        QMutexLocker lock(&mMutex);
        return mHandle;
    }
    void FoundObject(const char *, UWORD, UWORD handle) override
    {
        QMutexLocker lock(&mMutex);
        mHandle = handle;
        mAnswered = true;
    }

private:
    QMutex mMutex;
    bool mAnswered = false;
    UWORD mHandle = INVALID_HANDLE;
};

// Waits until the program on 127.0.0.1 has answered `rounds` finds, one
// after the other.
inline ::testing::AssertionResult CaughtUp(int rounds = 3)
{
    const std::string name = std::string("127.0.0.1/") + cActionTickDriver::OBJECT_NAME;
    tNetObjectPtr<cRoundTripSeeker> seeker;
    {
        // Registered as the peer's own objects are, under the dispatch lock.
        cSyscallPollLocker lock;
        seeker = MakeNetObject<cRoundTripSeeker>();
    }
    for (int round = 0; round < rounds; ++round)
    {
        if (!seeker->Start(name))
            return ::testing::AssertionFailure() << "the round trip's find could not start";
        if (!cPeerUnit::WaitUntil([&] { return seeker->Answered(); }))
            return ::testing::AssertionFailure() << "the program did not answer a find within "
                                                 << WaitLimits::ConditionMs() << " ms: it never caught up";
        if (seeker->Handle() == INVALID_HANDLE)
            return ::testing::AssertionFailure() << "the program answered that it has no " << name;
    }
    return ::testing::AssertionSuccess();
}

// The program's links on `port` other than those in `before`, once it has
// let go of them; a failure naming how many it still holds after the limit.
inline ::testing::AssertionResult LetGoOfPeers(quint16 port, const QSet<quint16> &before = {})
{
    QSet<quint16> left;
    if (cPeerUnit::WaitUntil([&] {
            left = RunningProgramDetail::LinksToLoopbackPort(port) - before;
            return left.isEmpty();
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program still holds " << left.size() << " link(s) of a gone peer";
}
} // namespace ProgramFixture
