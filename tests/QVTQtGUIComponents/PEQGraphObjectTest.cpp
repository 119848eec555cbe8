// The PEQ graph's net objects on a running core: values of one to eight
// bytes kept and passed on to the other listeners, a synced listener
// brought up to date, and a value of a bad length refused.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTQtGUIComponents/PEQGraphObject.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

// Runs a graph object between a sending probe and a listening probe on a live core. A test links
// parameters, sends raw bytes from the source, lets the core settle, then reads the object's
// stored value and what the listener received. Objects are created, linked, used for sending and
// destroyed under the poll lock. The core has to exist before them and outlive them.
class PEQGraphObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mCore = std::make_unique<cCoreRunner>();
        cSyscallPollLocker lock;
        mSource = std::make_unique<cProbe>("PEQ Graph Test Source", 80);
        mObject = MakeNetObject<cPEQGraphObject>("PEQ Graph Test Object", cPEQGraphObject::PEQ_PARAMETERS,
                                                 [this](UWORD parameter) { mLastChanged = parameter; });
    }
    // The inner scope destroys the objects under the lock and releases it before the core goes.
    // Resetting the object here also ends its callback, which captures the fixture.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mListener.reset();
            mObject.reset();
            mSource.reset();
        }
        mCore.reset();
    }
    void Link(const char *source, UWORD sourceParameter, const char *destination, UWORD destinationParameter,
              bool bidirectional)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(source, sourceParameter, destination, destinationParameter, true, bidirectional);
        }
        // A failed ASSERT leaves only this helper, so the calling test carries on after it.
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void SourceSends(UWORD method, const std::vector<UBYTE> &payload)
    {
        cJTNetMessage change(UWORD(payload.size()));
        change.mMethod = method;
        change.SetLength(UWORD(payload.size()));
        // An empty vector may return a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!payload.empty())
            memcpy(change.GetDataBuffer(), payload.data(), payload.size());
        {
            cSyscallPollLocker lock;
            mSource->InformOtherObjects(change);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cProbe> mSource;
    tNetObjectPtr<cPEQGraphObject> mObject;
    std::unique_ptr<cProbe> mListener;
    // Starts at -1, which no UWORD parameter can equal, so an untouched value is distinguishable
    // from parameter 0.
    std::atomic<int> mLastChanged{-1};
};

// Parameter ids map to indexes from 0x1000, so 0x1003 is index 3 and 0x101B is index 27. Bytes are
// read high first: 0x81, 0x00 becomes 0x8100.
TEST_F(PEQGraphObjectTest, KeepsBytesWordsAndRangesAndPassesThemOnToAnotherListener)
{
    Link("PEQ Graph Test Source", 0x1036, "PEQ Graph Test Object", 0x1003, true);
    Link("PEQ Graph Test Source", 0x1037, "PEQ Graph Test Object", 0x101B, false);
    Link("PEQ Graph Test Source", 0x1049, "PEQ Graph Test Object", 0x100F, false);
    {
        cSyscallPollLocker lock;
        mListener = std::make_unique<cProbe>("PEQ Graph Test Listener", 4);
    }
    Link("PEQ Graph Test Object", 0x1003, "PEQ Graph Test Listener", 0x1000, false);

    SourceSends(0x1036, {0x81, 0x00});
    EXPECT_EQ(mObject->GetValue(3), 0x8100);
    EXPECT_EQ(mLastChanged.load(), 3);
    const std::vector<sReceived> passed = mListener->ReceivedWithMethod(0x1000);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0].mPayload, (std::vector<UBYTE>{0x81, 0x00}));
    // Not back to the selector that sent it.
    EXPECT_TRUE(mSource->ReceivedWithMethod(0x1036).empty());

    SourceSends(0x1049, {2});
    EXPECT_EQ(mObject->GetValue(15), 2);
    SourceSends(0x1037, {0x2E, 0xE0, 0x4E, 0x20, 0x00});
    // The first two bytes, 0x2EE0, are 12000 and the next two, 0x4E20, are 20000. A two-byte value
    // has no second word and reads as 0.
    EXPECT_EQ(mObject->GetValue(27), 12000);
    EXPECT_EQ(mObject->GetSecondWord(27), 20000);
    EXPECT_EQ(mObject->GetSecondWord(3), 0);
}

TEST_F(PEQGraphObjectTest, ASyncedListenerGetsTheValueHeldAndNothingBeforeTheFirst)
{
    {
        cSyscallPollLocker lock;
        mListener = std::make_unique<cProbe>("PEQ Graph Test Listener", 4);
    }
    Link("PEQ Graph Test Object", 0x1007, "PEQ Graph Test Listener", 0x1000, false);
    EXPECT_TRUE(mListener->ReceivedWithMethod(0x1000).empty());

    Link("PEQ Graph Test Source", 0x1035, "PEQ Graph Test Object", 0x1007, false);
    SourceSends(0x1035, {0x6E, 0x00});
    // Drops what the first link passed on, so that only the new link's delivery remains.
    mListener->Clear();
    Link("PEQ Graph Test Object", 0x1007, "PEQ Graph Test Listener", 0x1001, false);
    const std::vector<sReceived> synced = mListener->ReceivedWithMethod(0x1001);
    ASSERT_EQ(synced.size(), 1u);
    EXPECT_EQ(synced[0].mPayload, (std::vector<UBYTE>{0x6E, 0x00}));
}

TEST_F(PEQGraphObjectTest, AValueOfNoBytesOrMoreThanEightIsRefusedWithATrace)
{
    Link("PEQ Graph Test Source", 0x1036, "PEQ Graph Test Object", 0x1003, false);
    SourceSends(0x1036, {0x81, 0x00});
    // Created after the valid send, so the count of two covers just the nine-byte and the empty
    // value. Neither replaces the 0x8100 already held.
    cTraceCollector traces;
    SourceSends(0x1036, std::vector<UBYTE>(9, 0x7F));
    SourceSends(0x1036, {});
    EXPECT_EQ(mObject->GetValue(3), 0x8100);
    EXPECT_EQ(traces.Count("PEQ Graph Test Object: parameter 3 of length"), 2);
}
