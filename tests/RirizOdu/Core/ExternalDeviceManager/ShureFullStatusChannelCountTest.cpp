// The Shure stack and the external device library together: a full status
// hands the library a copy of the device's model, whose missing channel count
// the library fills with its category's default in that copy only. The
// stack's model keeps 0, so a later report of 0 is no change, and a
// quadversity change reports the count as the model holds it.
#include "ExternalDeviceFixture.h"

#include "RirizOdu/Core/Shure/ShureDeviceManager/ShureDeviceManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ExternalDeviceFixture;

namespace ShureFullStatusChannelCountTestDetail
{
using tModel = cShureDeviceManager::DeviceSimpleDataModel_t;

// The device channel count and quadversity mode properties.
constexpr uint32_t CHANNEL_COUNT = 0x01060001;
constexpr uint32_t QUADVERSITY = 0x01070009;

// A manager without an ACN stack, its update entry open to the test.
class cUpdatedManager : public cShureDeviceManager
{
public:
    explicit cUpdatedManager(cShureDeviceReports *reports) : cShureDeviceManager(reports, true) {}
    void Update(tModel &model, uint32_t address, UBYTE value) { OnDeviceDataUpdated(model, address, &value, 1); }
};
} // namespace ShureFullStatusChannelCountTestDetail

using namespace ShureFullStatusChannelCountTestDetail;

TEST_F(cExternalDeviceTest, AFullStatusLeavesTheStacksChannelCountAtZero)
{
    const UBYTE cid[16] = {0x01, 0x23, 0xAB, 0xCD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    const UBYTE dcid[16] = {0xCC};
    tModel model; // the device record's own model: no count has arrived
    model.Initialise(cid, dcid, P::CATEGORY_AD);
    const std::string name = cShureDeviceManager::NodeNameFromCID(CCid(model.mCid));
    ASSERT_TRUE(Discover(name.c_str(), P::CATEGORY_AD, true));
    cExternalDevice &slot = Slot(SlotOf(name.c_str()));
    cUpdatedManager stack(mManager.get());

    // The session's full status, as it hands the record's model over.
    mManager->DeviceFullStatusUpdate(QString::fromStdString(name), true, model);
    Drain();
    EXPECT_EQ(slot.GetChannelCount(), 2) << "an AD receiver's default";
    EXPECT_EQ(model.mChannelCount, 0) << "the stack's model keeps what the device said";

    // The device then reports 0 channels: nothing changed, nothing posted.
    cListener &values = Listen(SlotName(SlotOf(name.c_str())), {P::D_CHANNEL_COUNT, P::D_QUADVERSITY});
    stack.Update(model, CHANNEL_COUNT, 0);
    Drain();
    EXPECT_TRUE(values.ReceivedWithMethod(P::D_CHANNEL_COUNT).empty());
    EXPECT_EQ(slot.GetChannelCount(), 2) << "the slot keeps its category's default";

    // A quadversity change reports the count as the model holds it.
    stack.Update(model, QUADVERSITY, 1);
    Drain();
    EXPECT_EQ(slot.GetQuadversityMode(), 1);
    EXPECT_EQ(Last(values, P::D_CHANNEL_COUNT), std::vector<UBYTE>{0});
    EXPECT_EQ(slot.GetChannelCount(), 0);
}
