// The option-card port manager: which card each set-up entry gives, the
// table its discovery object publishes, the cards' net objects, the
// questions other parts ask, and the pins and drivers it leaves behind.
#include "QVTCommon/PortBPlusManager.h"

#include "OptionCardFixture.h"
#include "QVTCommon/MADIOptionCardDriver.h"
#include "QVTCommon/OptionCardDiscoveryNetObject.h"
#include "QVTCommon/PortBAdapter.h"
#include "QVTCommon/PortBPlusAesXlr.h"
#include "QVTCommon/PortBPlusDante.h"
#include "QVTCommon/PortBPlusMADIMk2Driver.h"
#include "QVTCommon/PortBPlusPX.h"
#include "QVTCommon/PortBPlusZorvane.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ZELOptionCardDriver.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace PortBPlusManagerTestDetail
{
using namespace OptionCardProtocol;

// The helpers reduce a manager to plain values, namely the published bytes and a string for the
// driver in a slot, so that a test can compare a whole set-up with a few EXPECT_EQ lines.
class PortBPlusManagerTest : public cOptionCardTest
{
protected:
    // The list is handed on by address. Most callers pass a braced temporary that lasts only to
    // the end of their statement, so the pointer is good for the constructor and no longer.
    std::unique_ptr<cPortBPlusManager> Rack(cUSBManager *link, const QStringList &setup)
    {
        // The return value is built before this local lock is released, so the whole constructor
        // runs under it.
        cSyscallPollLocker lock;
        return std::make_unique<cPortBPlusManager>(link, cPortBPlusManager::RACK, RACK_DISCOVERY_NAME, nullptr,
                                                   nullptr, &setup);
    }
    std::unique_ptr<cPortBPlusManager> Surface(cUSBManager *link, const QStringList &setup)
    {
        cSyscallPollLocker lock;
        return std::make_unique<cPortBPlusManager>(link, cPortBPlusManager::SURFACE, SURFACE_DISCOVERY_NAME,
                                                   nullptr, nullptr, &setup);
    }
    // Takes the pointer by reference and leaves it null, so the manager is deleted here under the
    // lock. One left to go out of scope is deleted without it.
    void Destroy(std::unique_ptr<cPortBPlusManager> &manager)
    {
        cSyscallPollLocker lock;
        manager.reset();
    }
    // Subscribes to the card table and returns the payload of the answer. With no answer, or more
    // than one, the result is empty, which can't match an expected table because each of those
    // starts with a slot count.
    std::vector<UBYTE> Published(cPortBPlusManager &manager)
    {
        const auto heard = Listen(manager.GetDiscoveryObject(), P_CARD_IDS);
        return heard.size() == 1 ? heard[0].mPayload : std::vector<UBYTE>{};
    }
    // Gives "none" for a slot without a driver, "adapter" for an adapter that hosts nothing,
    // "adapter+" and the hosted type for one that does, and otherwise the type name of the driver
    // itself.
    static std::string DriverOf(const cPortBPlusManager &manager, UBYTE slot)
    {
        const cOptionCardDriverBase *driver = manager.GetCardDriver(slot);
        if (driver == nullptr)
            return "none";
        // The adapter is looked for first; the plain typeid at the end would name only the adapter
        // and hide which driver it hosts.
        if (const auto *adapter = dynamic_cast<const cPortBAdapter *>(driver))
        {
            const auto *hosted = adapter->GetHostedDriver();
            if (hosted == nullptr)
                return "adapter";
            const auto &hostedDriver = *hosted;
            return std::string("adapter+") + typeid(hostedDriver).name();
        }
        return typeid(*driver).name();
    }
};

// One set-up and what must come of it. The entries are hexadecimal text. mIds and mDrivers have
// one element per slot, and mPublished is the slot count followed by a slot number and a card
// number for each slot.
struct sIdentification
{
    bool mSurface;
    QStringList mSetup;
    std::vector<UBYTE> mIds;
    std::vector<std::string> mDrivers;
    std::vector<UBYTE> mPublished;
};
} // namespace PortBPlusManagerTestDetail

using namespace PortBPlusManagerTestDetail;

TEST_F(PortBPlusManagerTest, EachSetUpEntryGivesItsCardAndThePublishedTable)
{
    const std::string none = "none";
    const std::string zorvane = typeid(cPortBPlusZorvane).name();
    const std::string px = typeid(cPortBPlusPX).name();
    const std::string aes = typeid(cPortBPlusAesXlr).name();
    const std::string dante = typeid(cPortBPlusDante).name();
    const std::string waves3 = typeid(cPortBPlusWaves3).name();
    const std::string mk2 = typeid(cPortBPlusMADIMk2Driver).name();
    const std::string adapter = "adapter+";
    // "11" is read as hexadecimal, so the ID is 17. "0B" goes into an adapter: GetCardID gives 24,
    // while the table still publishes 0x0B. "3F" keeps its number but has no driver. A missing
    // entry and the unreadable "x" both count as 0. The surface publishes its slots as 3 and 4,
    // and its third entry, "1B", is ignored because it has two slots.
    const std::vector<sIdentification> cases = {
        {false, {"11", "3F", "1B"}, {17, 63, 27}, {zorvane, none, px}, {3, 0, 0x11, 1, 0x3F, 2, 0x1B}},
        {false, {"0B"}, {24, 0, 0}, {adapter + typeid(cDanteOptionCardDriver).name(), none, none}, {3, 0, 0x0B, 1, 0, 2, 0}},
        {false, {}, {0, 0, 0}, {none, none, none}, {3, 0, 0, 1, 0, 2, 0}},
        {false, {"1C", "2D", "12"}, {28, 45, 18}, {aes, dante, waves3}, {3, 0, 0x1C, 1, 0x2D, 2, 0x12}},
        {false, {"1A", "21", "x"}, {26, 33, 0}, {mk2, none, none}, {3, 0, 0x1A, 1, 0x21, 2, 0}},
        {true, {"0E", "02"}, {24, 24},
         {adapter + typeid(cWavesOptionCardDriver).name(), adapter + typeid(cEthersoundOptionCardDriver).name()},
         {2, 3, 0x0E, 4, 0x02}},
        {true, {"03", "04", "1B"}, {24, 24},
         {adapter + typeid(cZELOptionCardDriver).name(), adapter + typeid(cMADIOptionCardDriver).name()},
         {2, 3, 0x03, 4, 0x04}},
    };
    // Made before the first manager, so that messages traced by the constructors are counted too.
    cTraceCollector traces;
    for (const sIdentification &c : cases)
    {
        SCOPED_TRACE(c.mSetup.join(",").toStdString());
        auto manager = c.mSurface ? Surface(nullptr, c.mSetup) : Rack(nullptr, c.mSetup);
        std::vector<UBYTE> ids;
        std::vector<std::string> drivers;
        // The loop is bounded by the manager's own slot count, so a wrong count shows up as a
        // vector of the wrong length.
        for (UBYTE slot = 0; slot < manager->GetNumberOfSlots(); ++slot)
        {
            ids.push_back(manager->GetCardID(slot));
            drivers.push_back(DriverOf(*manager, slot));
        }
        EXPECT_EQ(ids, c.mIds);
        EXPECT_EQ(drivers, c.mDrivers);
        EXPECT_EQ(Published(*manager), c.mPublished);
        EXPECT_EQ(manager->GetHardwareFailure(), 0u);
        // The next pass makes another manager, often under the same discovery name, so this one
        // has to go first.
        Destroy(manager);
    }
    EXPECT_EQ(traces.Count("Invalid mOptionCardId"), 0) << "no board, no message";
}

TEST_F(PortBPlusManagerTest, TheCardsNetObjectsAreMadeNamedForScenesAndGoWithTheManager)
{
    auto manager = Rack(nullptr, {"1B", "1C", "04"});
    {
        cSyscallPollLocker lock;
        manager->CreateNetObjects(*mStorage, nullptr);
    }
    const char *names[] = {"Port B Plus PX Link Option Card, 01", "Port B Plus AES Option Card, 02",
                           "MADI Set-up Option Card, 03"};
    // GetCard counts slots from 1, as the names do, whereas GetCardID, GetCardDriver,
    // SetRecallFilter and GetPxRedundantMode count from 0.
    for (int slot = 1; slot <= 3; ++slot)
    {
        ASSERT_NE(manager->GetCard(slot), nullptr);
        EXPECT_STREQ(manager->GetCard(slot)->GetSceneObjectName(), names[slot - 1]);
        EXPECT_NE(gRegistryRouter->FindObjectByName(names[slot - 1]), nullptr);
    }
    EXPECT_EQ(Published(*manager), (std::vector<UBYTE>{3, 0, 0x1B, 1, 0x1C, 2, 0x04}));

    // The PX Link card's redundancy, fresh from the store, then set by a peer.
    EXPECT_FALSE(manager->GetPxRedundantMode(0));
    // The message goes to the net object, and the answer is then asked of the manager, so this
    // covers the whole way from a peer to the card in slot 0.
    Send(gRegistryRouter->FindObjectByName(names[0]), PX_LINK_CARD_P_DUAL_REDUNDANCY, {1});
    EXPECT_TRUE(manager->GetPxRedundantMode(0));
    EXPECT_FALSE(manager->GetPxRedundantMode(1));
    EXPECT_FALSE(manager->IsSPITransactionAllowed(0)) << "the card is never programmed here";

    // The scene safe reaches the card in its slot.
    auto *aes = static_cast<cPortBPlusAESXLRNetObject *>(gRegistryRouter->FindObjectByName(names[1]));
    // Slot 1 counted from 0 is the second card, the one named "02", which is why names[1] is the
    // object to look at.
    manager->SetRecallFilter(1, true);
    EXPECT_TRUE(aes->GetRecallFilter());

    // The aes pointer must not be used after this, since the lookups below expect the net objects
    // to have gone with the manager.
    Destroy(manager);
    for (const char *name : names)
        EXPECT_EQ(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    EXPECT_EQ(gRegistryRouter->FindObjectByName(RACK_DISCOVERY_NAME), nullptr);
}

TEST_F(PortBPlusManagerTest, SlotsOutsideTheTableAreTracedAndAnswerNothing)
{
    auto manager = Surface(nullptr, {"2C", "1B"});
    {
        cSyscallPollLocker lock;
        manager->CreateNetObjects(*mStorage, nullptr);
    }
    cTraceCollector traces;
    // The surface has slots 0 and 1, so 2 is the first number outside. The answer 0 is the same as
    // for an empty slot; only the trace tells them apart.
    EXPECT_EQ(manager->GetCardID(2), 0);
    manager->SetRecallFilter(7, true);
    manager->EnableOE(3);
    EXPECT_EQ(traces.Count("Invalid SlotNumber = 2"), 1);
    EXPECT_EQ(traces.Count("Invalid SlotNumber = 7"), 1);
    EXPECT_EQ(traces.Count("Invalid SlotNumber = 3"), 1);
    EXPECT_FALSE(manager->GetPxRedundantMode(0)) << "a Dante card";
    // For slot 9 only the answer is checked; whether these two questions leave a trace is not
    // counted.
    EXPECT_FALSE(manager->GetPxRedundantMode(9));
    EXPECT_FALSE(manager->IsSPITransactionAllowed(9));
}

TEST_F(PortBPlusManagerTest, FittedSlotsHaveTheirOutputsEnabledWhileTheHoldPinIsLow)
{
    // Declared before the manager so that it outlives it: the manager and its cards are registered
    // with the link and must be able to leave it.
    cUSBManager link(nullptr, "");
    auto manager = Rack(&link, {"1C", "3F", "1B"});
    // A cleared bit is an enabled output. 0x70 has the bits of all three slots set; 0xEF clears
    // the one for slot 0 and 0xBF the one for slot 2, which leaves 0x20. Slot 1 stays off because
    // "3F" gives no driver.
    EXPECT_EQ(manager->GetOutputEnableByte(), 0x70 & 0xEF & 0xBF);
    EXPECT_TRUE(manager->IsOutputEnableUpdatePending());
    EXPECT_EQ(manager->GetMaskByte(), 0);
    EXPECT_EQ(link.GetNumberOfDrivers(), 3) << "the manager and two cards";
    Destroy(manager);
    // Read after the manager has gone, so the list covers its whole life, and the order of the
    // requests counts as well as their values.
    EXPECT_EQ(link.GetPortPinRequests(), (std::vector<std::pair<UBYTE, bool>>{{56, false}, {56, true}, {77, true}}));
    EXPECT_EQ(link.GetNumberOfDrivers(), 0);
}

TEST_F(PortBPlusManagerTest, WithABoardAnInvalidIdIsTracedAndTheSlotProgrammedOnce)
{
    cOptionCardBoard board;
    cTraceCollector traces;
    auto rack = Rack(&board.mLink, {"12", "13", "18"});
    EXPECT_EQ(traces.Count("Invalid mOptionCardId = 0x13"), 1);
    const auto frames = board.NewRecords();
    // The Waves V3 card's and the adapter's program-register writes.
    std::vector<std::vector<UBYTE>> writes;
    // The length is tested first, so that frame[8] is never read from a shorter frame. These
    // frames hold their own length in the second byte and the number of data bytes in the seventh,
    // so one data byte makes 11 bytes in all.
    for (const auto &frame : frames)
        if (frame.size() == 11 && frame[8] == 0x15)
            writes.push_back(frame);
    EXPECT_EQ(writes, (std::vector<std::vector<UBYTE>>{{0, 11, 2, 0, 0, 0, 1, 83, 0x15, 0, 0x5F},
                                                       {0, 11, 2, 0, 0, 0, 1, 82, 0x15, 0, 0xFF}}));
    // A further round of the bus service must add no frames, which shows that the writes are not
    // repeated.
    board.mLink.USBStart();
    EXPECT_TRUE(board.NewRecords().empty());
    Destroy(rack);
}

TEST_F(PortBPlusManagerTest, WithoutABoardTheSlotsAreNeverProgrammed)
{
    cUSBManager link(nullptr, "");
    cTraceCollector traces;
    auto manager = Rack(&link, {"12", "06", "13"});
    link.USBStart();
    // The cast relies on "12" giving a Waves V3 card. Its write is still waiting after USBStart
    // because the link has no board to send it to.
    EXPECT_TRUE(static_cast<cPortBPlusWaves3 *>(manager->GetCardDriver(0))->IsProgramRegisterWritePending());
    auto *adapter = static_cast<cPortBAdapter *>(manager->GetCardDriver(1));
    EXPECT_TRUE(adapter->IsProgramRegisterWritePending());
    EXPECT_EQ(traces.Count("Option card NYI, mOptionCardId = 0x6"), 1);
    // "06" is a number the adapter accepts but has no driver for, so the adapter exists and hosts
    // nothing.
    EXPECT_EQ(adapter->GetHostedDriver(), nullptr);
    {
        cSyscallPollLocker lock;
        manager->CreateNetObjects(*mStorage, nullptr);
    }
    EXPECT_EQ(adapter->GetNetObject(), nullptr);
    // GetCard counts from 1, so this is the adapter in slot 1 again. Without a net object it has
    // no scene name, and callers must expect null.
    EXPECT_EQ(manager->GetCard(2)->GetSceneObjectName(), nullptr);
    // "13" is in this set-up too, but it is reported only when a board is present, as in the test
    // above.
    EXPECT_EQ(traces.Count("Invalid mOptionCardId"), 0);
    Destroy(manager);
}
