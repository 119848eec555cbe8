// The rack's analyser control after a one-analyser status it refuses: the
// choice of analyser made for it is gone, so the next status read and
// written are whole ones.
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RTAControlStatusChoiceTestDetail
{
namespace P = RTAControlProtocol;
using tBytes = std::vector<UBYTE>;

// A one-analyser status for RTA 0 (method 20) with a byte in front of it:
// the choice, then the version and the control record.
tBytes ChosenStatus(UBYTE version)
{
    return {1, 0, version, 0, 0x20, 0x80, 0x04, 0x80, 0x08, 0xAF, 0};
}
} // namespace RTAControlStatusChoiceTestDetail

using namespace RTAControlStatusChoiceTestDetail;

// Each test talks to the control only by posted messages, with mListener as the sender, so the
// control's answers come back to that listener and Status can compare them byte for byte.
class RackRTAStatusChoice : public testing::Test
{
protected:
    RackRTAStatusChoice()
    {
        cSyscallPollLocker lock;
        mDCA = std::make_unique<cProbe>(DCALevelsAndMutesProtocol::OBJECT_NAME, 0x300);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"), 0x1000, false, true);
        mControl = MakeNetObject<cRTAControlNetObject>(
            P::RACK_RTA_CONTROL_NAME, [](UBYTE, const sAudioSource &, const sAudioSource &) {}, *mStorage,
            [] { return sMixerConfigurationSettings::Default(); }, [] { return sInputConfigurationSettings{}; });
        mListener = std::make_unique<cListener>("RTA Status Choice Listener", 1);
    }
    ~RackRTAStatusChoice() override
    {
        // The members would also go by themselves, but only after this body has ended and the lock
        // is released; resetting them here, in reverse order of building, keeps their destruction
        // under it.
        cSyscallPollLocker lock;
        mListener.reset();
        mControl.reset();
        mStorage.reset();
        mDCA.reset();
    }
    bool Send(UWORD method, const tBytes &payload)
    {
        return cCoreRunner::Post(mControl->GetHandle(), method, payload, mListener->GetHandle());
    }
    tBytes Status()
    {
        // Replies left from an earlier Send must not be counted, as exactly one is expected below.
        mListener->Clear();
        EXPECT_TRUE(Send(M_ALL_GET_CURRENT_STORE, {}));
        const std::vector<sReceived> replies = mListener->ReceivedWithMethod(M_REPLY_OK);
        mListener->Clear();
        // No reply, or more than one, gives the single byte EE, which fails both the length check
        // and the comparison with a whole status.
        return replies.size() == 1 ? replies.front().mPayload : tBytes{0xEE};
    }

    // Declared first, so it is built before the objects that need a running core and destroyed
    // after them.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cProbe> mDCA;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cRTAControlNetObject> mControl;
    std::unique_ptr<cListener> mListener;
};

TEST_F(RackRTAStatusChoice, AWrongVersionLeavesNoChoiceForTheNextStatusReadOrWritten)
{
    const tBytes whole = Status();
    ASSERT_EQ(whole.size(), size_t(P::RACK_STATUS_LENGTH));
    {
        cTraceCollector traces;
        // True here says only that the message was posted; the refusal shows in the trace.
        ASSERT_TRUE(Send(P::M_SET_RTA_STATUS, ChosenStatus(1)));
        EXPECT_EQ(traces.Count("RTA Control version mismatch: 1"), 1);
    }
    EXPECT_EQ(Status(), whole) << "the status read after it was not the whole one";

    // Refused a second time because the read above may itself have ended a choice; now the write
    // follows the refusal directly.
    ASSERT_TRUE(Send(P::M_SET_RTA_STATUS, ChosenStatus(1)));
    tBytes linked = whole;
    linked[1] = 1; // linked
    linked[2] = 0; // master 0
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, linked));
    EXPECT_EQ(Status(), linked) << "the status written after it was not taken whole";
}

TEST_F(RackRTAStatusChoice, ARightVersionIsTakenForTheChosenAnalyserAndTheChoiceEndsThere)
{
    ASSERT_TRUE(Send(P::M_SET_RTA_STATUS, ChosenStatus(0)));
    // Only the length is compared, since the accepted record may have changed the contents.
    EXPECT_EQ(Status().size(), size_t(P::RACK_STATUS_LENGTH));
}
