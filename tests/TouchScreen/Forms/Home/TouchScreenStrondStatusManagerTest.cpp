// The touch screen's mirror of one location's remote I/O boxes on a running
// core: box statuses from the link object reach the positions' status
// objects on the GUI thread, and hubs behind the location are reported.
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/OptionCards/StrondDeviceStatus.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <vector>

namespace TouchScreenStrondStatusManagerTestDetail
{
namespace B = StrondLinkProtocol::BoxStatus;
// A box status as the link object sends it (32 bytes).
std::vector<UBYTE> BoxStatus(bool present, UBYTE productType, bool linkA = false)
{
    // Every byte starts at 0, so a field not set below reads as absent or down; the length is the
    // full one the mirror accepts.
    std::vector<UBYTE> status(cStrondStatusManager::STATUS_MESSAGE_LENGTH, 0);
    status[B::PRESENT] = present ? 1 : 0;
    status[B::BOARD_ID] = 1;
    status[B::LINK_A] = linkA ? 1 : 0;
    status[B::PRODUCT_TYPE] = productType;
    return status;
}
} // namespace TouchScreenStrondStatusManagerTestDetail

using namespace TouchScreenStrondStatusManagerTestDetail;

TEST(TouchScreenStrondStatusManager, BoxStatusesReachThePositionsOnTheGuiThreadAndHubsAreReported)
{
    // Declared first, so the core is destroyed last, after everything made on it.
    cCoreRunner core;
    tNetObjectPtr<cTouchScreenStrondStatusManager> manager;
    {
        // The lock ends with this block, before any status is posted to the new object.
        cSyscallPollLocker lock;
        manager = MakeNetObject<cTouchScreenStrondStatusManager>(cStrondStatusManager::LOCATION_VODAZUV_PORT_1,
                                                                 "TouchScreen Test Strond Status Manager");
    }
    cStrondDeviceStatus *first = manager->GetDeviceStatusObject(0);
    cStrondDeviceStatus *hub = manager->GetDeviceStatusObject(cTouchScreenStrondStatusManager::FIRST_HUB_POSITION);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(hub, nullptr);
    // Slots run from 0 to NUMBER_OF_BOX_SLOTS - 1; the first index past them gives null.
    EXPECT_EQ(manager->GetDeviceStatusObject(cStrondStatusManager::NUMBER_OF_BOX_SLOTS), nullptr);
    EXPECT_EQ(manager->GetAudioRackProductTypeShown(0), ULONG(cStrondStatusManager::PRODUCT_NONE));
    QSignalSpy present(first, &cStrondDeviceStatus::PresentChanged);
    QSignalSpy hubs(manager.get(), &cTouchScreenStrondStatusManager::HasPXHubsConnectedChanged);

    // The parameter chooses the position: PARAMETER_BASE plus n means slot n, so the bare base is
    // slot 0.
    ASSERT_TRUE(cCoreRunner::Post(manager->GetHandle(), PARAMETER_BASE, BoxStatus(true, PRODUCT_PX40, true)));
    EXPECT_FALSE(first->IsPresent()) << "the status object changes on the GUI thread only";
    // The posted status has been waiting in Qt's event queue; only this call applies it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->IsPresent());
    EXPECT_TRUE(first->IsLinkAUp());
    EXPECT_EQ(present.count(), 1);
    // A box at an ordinary position does not count as a hub, whatever it reports.
    EXPECT_FALSE(manager->HasPXHubsConnected());
    EXPECT_EQ(hubs.count(), 0);

    ASSERT_TRUE(cCoreRunner::Post(manager->GetHandle(),
                                  UWORD(PARAMETER_BASE + cTouchScreenStrondStatusManager::FIRST_HUB_POSITION),
                                  BoxStatus(true, PRODUCT_WK3612)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(manager->HasPXHubsConnected());
    EXPECT_TRUE(manager->HasWK36Connected());
    EXPECT_EQ(hubs.count(), 1);

    // A short status is refused by the location's mirror and changes nothing.
    ASSERT_TRUE(cCoreRunner::Post(manager->GetHandle(), PARAMETER_BASE, {1, 2, 3}));
    // Post succeeds even for these three bytes, so delivery says nothing about acceptance. The
    // unchanged state and signal count show the refusal.
    QCoreApplication::processEvents();
    EXPECT_TRUE(first->IsPresent());
    EXPECT_EQ(present.count(), 1);
    // Locals are destroyed in reverse order, so this lock would be gone before the manager's own
    // destructor ran. The explicit reset makes the object go while the lock is held.
    cSyscallPollLocker lock;
    manager.reset();
}
