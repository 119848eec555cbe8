// The remote I/O box nodes of the home screen's system tree against a real
// touch-screen mirror of a location, fed 32-byte box statuses on a running
// core: names and lines by model, the box coming and going, firmware
// updates with the reconnect wait, dismissing a cascade and descriptions.
#include "TouchScreen/Forms/Home/PXSystemNode.h"
#include "TouchScreen/Forms/Home/PXSubsystemNode.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <vector>

namespace PXSystemNodeTestDetail
{
namespace B = StrondLinkProtocol::BoxStatus;
using S = cStatus;

// The defaults describe a PX40 that is present and not updating. The tests fill the members by
// position, as in sBox{true, PRODUCT_PX40, 1}, so their order must stay as it is.
struct sBox
{
    bool mPresent = true;
    UBYTE mProduct = PRODUCT_PX40;
    // The tests use 1 and 2 for an update under way, 3 for one that succeeded and 4 for one that
    // failed.
    UBYTE mUpdate = 0;
    bool mLinkA = false;
    bool mThru = false;
    UBYTE mAdditional = 0;
};

// The message always has the full length, with zero in the bytes not set here. The board id is 1
// even for an absent box, so that presence is told by its own byte alone.
std::vector<UBYTE> PackBox(const sBox &box)
{
    std::vector<UBYTE> status(cStrondStatusManager::STATUS_MESSAGE_LENGTH, 0);
    status[B::PRESENT] = box.mPresent ? 1 : 0;
    status[B::BOARD_ID] = 1;
    status[B::UPDATE_STATE] = box.mUpdate;
    status[B::LINK_A] = box.mLinkA ? 1 : 0;
    status[B::THRU_MODE] = box.mThru ? 1 : 0;
    status[B::ADDITIONAL_STATUS] = box.mAdditional;
    status[B::PRODUCT_TYPE] = box.mProduct;
    return status;
}

// The lasting status lines of a node, in list order; Posted below gives the messages about events
// instead.
QStringList Lines(const cSystemNode &node)
{
    QStringList texts;
    for (const cStatus *status : node.GetStatuses()->toList())
        texts << status->GetName();
    return texts;
}

QStringList Posted(const cSystemNode &node)
{
    QStringList texts;
    for (const cStatus *message : node.GetMessages()->toList())
        texts << message->GetName();
    return texts;
}

// Each test builds mPorts itself on the mirror made in SetUp and then drives it with Report. First
// and Cascaded reach into mPorts, so they may only be called after it is built.
class PXSystemNodeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mManager = MakeNetObject<cTouchScreenStrondStatusManager>(cStrondStatusManager::LOCATION_VODAZUV,
                                                                  "TouchScreen Test PX Strond Status Manager");
    }
    void TearDown() override
    {
        // The nodes hold on to the mirror through a plain pointer, so they go before it does.
        mPorts.reset();
        cSyscallPollLocker lock;
        mManager.reset();
    }
    // Position 0 is the first box and 1 the one cascaded behind it; the position is sent as the
    // offset from PARAMETER_BASE. The Qt events are run before returning, so the nodes already
    // show the new status.
    void Report(UBYTE position, const sBox &box)
    {
        ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), UWORD(PARAMETER_BASE + position), PackBox(box)));
        QCoreApplication::processEvents();
    }
    cPXSystemNode *First() const { return qobject_cast<cPXSystemNode *>(mPorts->GetChildren()->at(0)); }
    cPXSystemNode *Cascaded() const { return qobject_cast<cPXSystemNode *>(First()->GetChainedChild()); }

    cCoreRunner mCore;
    tNetObjectPtr<cTouchScreenStrondStatusManager> mManager;
    std::unique_ptr<cPXSubsystemNode> mPorts;
};
} // namespace PXSystemNodeTestDetail

using namespace PXSystemNodeTestDetail;

TEST_F(PXSystemNodeTest, ABoxAppearsWithItsModelAndGoesAsDisconnectedUntilItReturns)
{
    // One listed position makes one first box at 0, and its cascaded node is there at once too,
    // before any box has reported.
    mPorts = std::make_unique<cPXSubsystemNode>(mManager.get(), QList<UBYTE>{0}, nullptr);
    cPXSystemNode &first = *First();
    EXPECT_EQ(first.GetExistance(), cSystemNode::DoesntExist);
    EXPECT_FALSE(first.visible());
    EXPECT_FALSE(mPorts->visible());
    // A port with nothing behind it counts as OK, not as an error, and stays invisible.
    EXPECT_EQ(mPorts->combinedStatus(), S::DEVICE_OK);
    EXPECT_EQ(first.GetLinkStatus()->HasRedundant(), true);
    EXPECT_FALSE(Cascaded()->GetLinkStatus()->HasRedundant()) << "a cascaded box shows one link indicator";

    // A first appearance posts no message; only a box that was there before can be reported as
    // reconnected.
    Report(0, sBox{});
    EXPECT_EQ(first.GetExistance(), cSystemNode::Exists);
    EXPECT_EQ(first.GetName(), QStringLiteral("PX40"));
    EXPECT_EQ(Lines(first), (QStringList{"Link", "Power", "Audio Sync Lock"}));
    EXPECT_TRUE(Posted(first).isEmpty());
    EXPECT_TRUE(mPorts->visible());

    // Gone outside an update: disconnected, in error.
    Report(0, sBox{false});
    // Existed differs from DoesntExist: the node stays on the screen with its error until the box
    // returns or the user dismisses it.
    EXPECT_EQ(first.GetExistance(), cSystemNode::Existed);
    EXPECT_EQ(first.displayStatus(), S::DEVICE_ERROR);
    EXPECT_EQ(Posted(first), QStringList{"Device disconnected"});
    EXPECT_EQ(first.GetName(), QStringLiteral("Disconnected"));
    // Back: reconnected replaces it.
    Report(0, sBox{});
    EXPECT_EQ(first.GetExistance(), cSystemNode::Exists);
    EXPECT_EQ(Posted(first), QStringList{"Device reconnected"});

    // Another model lists no supplies.
    Report(0, sBox{true, PRODUCT_PX2440});
    EXPECT_EQ(first.GetName(), QStringLiteral("PX240"));
    EXPECT_FALSE(Lines(first).contains(QStringLiteral("Power")));
    EXPECT_EQ(first.GetDescription(), QStringLiteral("\nMode: Redundant"));
}

TEST_F(PXSystemNodeTest, AnUpdateShowsOnlyUpdatingAndABoxThatRestartsInTimePostsNothing)
{
    mPorts = std::make_unique<cPXSubsystemNode>(mManager.get(), QList<UBYTE>{0}, nullptr);
    cPXSystemNode &first = *First();
    Report(0, sBox{});
    // Only the update state changes here, yet the usual lines give way to the single updating
    // line.
    Report(0, sBox{true, PRODUCT_PX40, 1});
    EXPECT_EQ(Lines(first), QStringList{"Updating...  "});
    EXPECT_EQ(first.combinedStatus(), S::DEVICE_UPDATING);
    // The box restarts: it goes and comes back within the wait.
    Report(0, sBox{false, PRODUCT_PX40, 1});
    // During an update a missing box starts the wait instead of being reported as disconnected;
    // until the wait ends the node still counts as existing.
    EXPECT_TRUE(first.GetReconnectTimer()->isActive());
    EXPECT_EQ(first.GetExistance(), cSystemNode::Exists);
    Report(0, sBox{true, PRODUCT_PX40, 1});
    EXPECT_FALSE(first.GetReconnectTimer()->isActive());
    // The outcome ends the update: the one message is about the firmware, none is about the
    // restart, and the usual lines are listed again.
    Report(0, sBox{true, PRODUCT_PX40, 3});
    EXPECT_EQ(Posted(first), QStringList{"Firmware Updated"});
    EXPECT_TRUE(Lines(first).contains(QStringLiteral("Link")));

    // A box that does not come back is dismissed without a message.
    Report(0, sBox{true, PRODUCT_PX40, 2});
    Report(0, sBox{false, PRODUCT_PX40, 2});
    ASSERT_TRUE(first.GetReconnectTimer()->isActive());
    // The timer is stopped and its handler called directly, so the test meets the end of the wait
    // without waiting for it.
    first.GetReconnectTimer()->stop();
    first.DidntReconnectAfterUpdate();
    EXPECT_EQ(first.GetExistance(), cSystemNode::DoesntExist);
    EXPECT_TRUE(Posted(first).isEmpty());
    EXPECT_FALSE(first.IsUpdating());
}

TEST_F(PXSystemNodeTest, TheFirmwareLinesOutliveAClearAndAreListedAgainByTheNextUpdate)
{
    mPorts = std::make_unique<cPXSubsystemNode>(mManager.get(), QList<UBYTE>{0}, nullptr);
    cPXSystemNode &first = *First();
    Report(0, sBox{});
    // Outcome 3 comes twice with 4 in between, so the success line has to be listed again after it
    // was cleared.
    for (UBYTE outcome : {UBYTE(3), UBYTE(4), UBYTE(3)})
    {
        SCOPED_TRACE(int(outcome));
        Report(0, sBox{true, PRODUCT_PX40, 1});
        Report(0, sBox{true, PRODUCT_PX40, outcome});
        ASSERT_EQ(Posted(first).size(), 1);
        // The box goes and returns: its statuses are reset and its messages
        // cleared, and whatever a clear leaves to be deleted goes now.
        Report(0, sBox{false});
        Report(0, sBox{});
        // Report runs only processEvents(), which leaves deferred deletions waiting. Sending them
        // here makes a line that a clear had given up for deletion really vanish, so that the next
        // round would trip over it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Posted(first), QStringList{"Device reconnected"});
        // Clears once more, this time with nothing but the reconnect message listed, and lets
        // deletions follow before the next outcome.
        first.clearMessages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Each outcome line was listed again after the clears before it.
    Report(0, sBox{true, PRODUCT_PX40, 1});
    Report(0, sBox{true, PRODUCT_PX40, 4});
    EXPECT_EQ(Posted(first), QStringList{"Firmware update failed"});
    EXPECT_EQ(first.GetMessages()->at(0)->GetStatus(), S::DEVICE_ERROR);
}

TEST_F(PXSystemNodeTest, DismissingWalksDownTheCascadeAndACascadeAloneResetsTheFirstBoxsLinkB)
{
    mPorts = std::make_unique<cPXSubsystemNode>(mManager.get(), QList<UBYTE>{0}, nullptr);
    cPXSystemNode &first = *First();
    cPXSystemNode &cascaded = *Cascaded();
    // Both boxes must have been present first: a box that never appeared could not reach Existed,
    // the state that can be dismissed.
    Report(0, sBox{});
    Report(1, sBox{true, PRODUCT_PX40});
    Report(0, sBox{false});
    Report(1, sBox{false});
    ASSERT_EQ(first.GetExistance(), cSystemNode::Existed);
    ASSERT_EQ(cascaded.GetExistance(), cSystemNode::Existed);
    // Called on the first box only; the cascaded one behind it must go along with it.
    first.dismissDisconnectedNode();
    EXPECT_EQ(first.GetExistance(), cSystemNode::DoesntExist);
    EXPECT_EQ(cascaded.GetExistance(), cSystemNode::DoesntExist);
    EXPECT_TRUE(Posted(cascaded).isEmpty());

    // Only the cascaded box gone: its dismissal resets side B of the first.
    Report(0, sBox{});
    Report(1, sBox{});
    // Link B has to be up before it can go down: the first call sets it, and the second makes the
    // change that posts "Link B down".
    first.GetLinkStatus()->setStatusBFromBool(true);
    first.GetLinkStatus()->setStatusBFromBool(false);
    ASSERT_EQ(Posted(first), QStringList{"Link B down"});
    Report(1, sBox{false});
    // The first box is still present and stays so. Only its side B returns to unknown, and the
    // message about that side goes with it.
    cascaded.dismissDisconnectedNode();
    EXPECT_EQ(cascaded.GetExistance(), cSystemNode::DoesntExist);
    EXPECT_EQ(first.GetLinkStatus()->GetStatusB(), S::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_TRUE(Posted(first).isEmpty());
}

TEST_F(PXSystemNodeTest, APX036DescribesItsSwitchesSampleRateAndMode)
{
    mPorts = std::make_unique<cPXSubsystemNode>(mManager.get(), QList<UBYTE>{0}, nullptr);
    sBox box;
    // The model and the additional status byte are set by name, as the byte is the last member and
    // the others keep their defaults.
    box.mProduct = PRODUCT_PX036;
    box.mAdditional = 0x0F;
    Report(0, box);
    // The description checked next is built from the same report, with the additional byte at
    // 0x0F. Afterwards the position reports a PX40, and the switch lines must give way to that
    // model's slots.
    EXPECT_EQ(First()->GetName(), QStringLiteral("PX036"));
    EXPECT_EQ(
        First()->GetDescription(),
        QStringLiteral("Switch 1 Status: AES Out\nSwitch 2 Status: AES Out\nSample Rate: 44.1k\n\nMode: Redundant"));
    // A PX40 lists its four card slots and a blank line.
    Report(0, sBox{});
    EXPECT_EQ(First()->GetDescription(),
              QStringLiteral("Slot 1: Not Fitted\nSlot 2: Not Fitted\nSlot 3: Not Fitted\nSlot 4: Not Fitted\n"));
}
