// An option-card slot's socket-type object on a running core: types set
// here or arriving by message, the hooks around each change, the listeners
// (and a mirror linked with sync) following, and bad requests refused.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/PortBSocketType.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace PortBSocketTypeTestDetail
{
class cPortBSocketTypeTest : public testing::Test
{
protected:
    ~cPortBSocketTypeTest() override
    {
        {
            cSyscallPollLocker lock;
            mMirror.reset();
            mTypes.reset();
            mListener.reset();
        }
        mCore.reset();
    }
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mTypes = MakeNetObject<cPortBSocketType>("Socket Types");
        // Each hook records the type it sees, so the order around the
        // store shows.
        mTypes->SetChangeHooks(
            [this](UBYTE channel) { Record("changing", channel); },
            [this](UBYTE channel) { Record("changed", channel); });
        mListener = std::make_unique<cListener>("Socket Listener", 0x80);
    }
    void Record(const char *what, UBYTE channel)
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mHooks.push_back(std::string(what) + " " + std::to_string(channel) + " " +
                         std::to_string(mTypes->GetInputSocketType(channel)));
    }
    std::vector<std::string> TakeHooks()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> hooks;
        hooks.swap(mHooks);
        return hooks;
    }
    void Listen(UWORD channel)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink("Socket Types", UWORD(PARAMETER_BASE + channel), "Socket Listener",
                                 UWORD(PARAMETER_BASE + channel), true, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    std::vector<std::vector<UBYTE>> Heard(UWORD channel)
    {
        std::vector<std::vector<UBYTE>> heard;
        for (const sReceived &record : mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + channel)))
            heard.push_back(record.mPayload);
        return heard;
    }

    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    tNetObjectPtr<cPortBSocketType> mTypes;
    tNetObjectPtr<cPortBSocketType> mMirror;
    std::unique_ptr<cListener> mListener;
    std::mutex mMutex;
    std::vector<std::string> mHooks;
};
} // namespace PortBSocketTypeTestDetail

using PortBSocketTypeTestDetail::cPortBSocketTypeTest;

TEST_F(cPortBSocketTypeTest, ASetTypeIsStoredBetweenTheHooksAndToldOnlyWhenItChanges)
{
    ASSERT_NO_FATAL_FAILURE(Listen(5));
    EXPECT_EQ(Heard(5), (std::vector<std::vector<UBYTE>>{{0}})) << "a new listener hears the type";
    mListener->Clear();
    mTypes->SetInputSocketType(5, cPortBSocketType::SOCKET_ANALOGUE);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"changing 5 0", "changed 5 2"}));
    EXPECT_EQ(Heard(5), (std::vector<std::vector<UBYTE>>{{2}}));
    mTypes->SetInputSocketType(5, cPortBSocketType::SOCKET_ANALOGUE);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(TakeHooks().empty());
    EXPECT_EQ(Heard(5).size(), 1u);
    EXPECT_TRUE(cPortBSocketType::HasPreAmp(mTypes->GetInputSocketType(5)));
    EXPECT_FALSE(cPortBSocketType::HasPreAmp(cPortBSocketType::SOCKET_DIGITAL));
    EXPECT_TRUE(cPortBSocketType::HasPreAmp(cPortBSocketType::SOCKET_ANALOGUE_DELUXE));
}

TEST_F(cPortBSocketTypeTest, AMirrorLinkedWithSyncFollowsTheOriginal)
{
    mTypes->SetInputSocketType(127, cPortBSocketType::SOCKET_DIGITAL);
    {
        cSyscallPollLocker lock;
        mMirror = MakeNetObject<cPortBSocketType>("Socket Types Mirror");
        mMirror->CreateAssignments("Socket Types");
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mMirror->GetInputSocketType(127), cPortBSocketType::SOCKET_DIGITAL);
    mTypes->SetInputSocketType(0, cPortBSocketType::SOCKET_ANALOGUE_DELUXE);
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mMirror->GetInputSocketType(0) == 3; }));
}

TEST_F(cPortBSocketTypeTest, AMessageIsStoredBetweenTheHooksAndPassedOn)
{
    ASSERT_NO_FATAL_FAILURE(Listen(9));
    mListener->Clear();
    TakeHooks();
    // From another object: the listener hears it, the hooks run even when
    // the type stays.
    ASSERT_TRUE(cCoreRunner::Post(mTypes->GetHandle(), UWORD(PARAMETER_BASE + 9), {1}, 0x7777));
    ASSERT_TRUE(cCoreRunner::Post(mTypes->GetHandle(), UWORD(PARAMETER_BASE + 9), {1}, 0x7777));
    EXPECT_EQ(TakeHooks(), (std::vector<std::string>{"changing 9 0", "changed 9 1", "changing 9 1", "changed 9 1"}));
    EXPECT_EQ(Heard(9), (std::vector<std::vector<UBYTE>>{{1}, {1}}));
}

TEST_F(cPortBSocketTypeTest, BadRequestsAreRefused)
{
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mTypes->GetHandle(), {{"empty", UWORD(PARAMETER_BASE + 3), {}}},
        [&] { EXPECT_EQ(mTypes->GetInputSocketType(3), 0); }));
    cTraceCollector traces;
    mTypes->SetInputSocketType(128, cPortBSocketType::SOCKET_ANALOGUE);
    EXPECT_EQ(traces.Count("Out-of-range ChannelNumber = 128"), 1);
    EXPECT_EQ(mTypes->GetInputSocketType(128), 0);
    EXPECT_TRUE(TakeHooks().empty());
}
