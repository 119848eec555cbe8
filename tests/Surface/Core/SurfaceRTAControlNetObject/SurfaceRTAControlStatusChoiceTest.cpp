// The surface's analyser control after a one-analyser status it refuses, as
// the rack's: the choice of analyser made for it is gone, so the next
// status read and written are whole ones.
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace SurfaceRTAControlStatusChoiceTestDetail
{
namespace P = RTAControlProtocol;
using tBytes = std::vector<UBYTE>;

// A one-analyser status for RTA 0 (method 20): the choice, then the
// version, follow, the three modes, the three range words and the three
// show flags.
tBytes ChosenStatus(UBYTE version)
{
    return {1, 0, version, 0, 2, 0, 0, 0x44, 0x00, 0x92, 0x00, 0x8A, 0x00, 1, 1, 1};
}
} // namespace SurfaceRTAControlStatusChoiceTestDetail

using namespace SurfaceRTAControlStatusChoiceTestDetail;

class SurfaceRTAStatusChoice : public testing::Test
{
protected:
    SurfaceRTAStatusChoice()
    {
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x1000, false, true);
        mControl = MakeNetObject<cSurfaceRTAControlNetObject>(P::SURFACE_RTA_CONTROL_NAME, *mStorage);
        mListener = std::make_unique<cListener>("Surface RTA Status Choice Listener", 1);
    }
    ~SurfaceRTAStatusChoice() override
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mControl.reset();
        mStorage.reset();
    }
    bool Send(UWORD method, const tBytes &payload)
    {
        return cCoreRunner::Post(mControl->GetHandle(), method, payload, mListener->GetHandle());
    }
    tBytes Status()
    {
        mListener->Clear();
        EXPECT_TRUE(Send(M_ALL_GET_CURRENT_STORE, {}));
        const std::vector<sReceived> replies = mListener->ReceivedWithMethod(M_REPLY_OK);
        mListener->Clear();
        return replies.size() == 1 ? replies.front().mPayload : tBytes{0xEE};
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSurfaceRTAControlNetObject> mControl;
    std::unique_ptr<cListener> mListener;
};

TEST_F(SurfaceRTAStatusChoice, AWrongVersionLeavesNoChoiceForTheNextStatusReadOrWritten)
{
    const tBytes whole = Status();
    ASSERT_EQ(whole.size(), size_t(P::SURFACE_STATUS_LENGTH));
    {
        cTraceCollector traces;
        ASSERT_TRUE(Send(P::M_SET_RTA_STATUS, ChosenStatus(2)));
        EXPECT_EQ(traces.Count("SurfaceRTA Control version mismatch: 2"), 1);
    }
    EXPECT_EQ(Status(), whole) << "the status read after it was not the whole one";

    ASSERT_TRUE(Send(P::M_SET_RTA_STATUS, ChosenStatus(2)));
    tBytes changed = whole;
    changed[4] = 2; // RTA 1's visualisation mode
    ASSERT_TRUE(Send(M_ALL_SET_CURRENT_STORE, changed));
    EXPECT_EQ(Status(), changed) << "the status written after it was not taken whole";
}
