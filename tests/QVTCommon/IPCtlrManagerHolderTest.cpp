// The controller holders as the user interface and the program use them:
// slot requests 256 to 261 answered for the right slot (and refused for a
// slot the holder does not have), each slot's status reported in slot
// order, the inhibit flag pushed to every manager, and, against a unit
// stand-in on a loopback address, the surface lock and the inhibit letting go of
// the units they should.
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/IPCtlrManagerBase.h"
#include "QVTCommon/IPCtlrStageBoxManagerHolder.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPCtlrUINetworkProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QVTCommon/TouchScreen/IPCtlrUINetworkSettingsManager.h"
#include "QVTCommon/TouchScreen/IPCtlrUIUnitNameNetObject.h"
#include "Support/CoreHarness.h"
#include "Support/IPControllerUnitStandIn.h"
#include "Support/NetworkedCore.h"
#include "Surface/Core/IPController/IPCtlrSurfaceManagerHolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace IPCtlrManagerHolderTestDetail
{
namespace IPH = IPControllerHolderProtocol;
using tBytes = std::vector<UBYTE>;
// The listener is created under this name, and parameter links are requested for it by name rather
// than by handle, so both must use this one constant or the links would not reach the listener.
constexpr const char *REQUESTER = "IPCtlr Holder Test Requester";

// Builds a request as kind, index and, if asked for, a text with its NUL. Request(3, 8, "nobody",
// true) gives 2 + 6 + 1 = 9 bytes. The flag is separate from the text because an empty text still
// sends its NUL, which differs from a get request that carries no text.
tBytes Request(UBYTE kind, UBYTE index, const std::string &text = std::string(), bool withText = false)
{
    tBytes payload{kind, index};
    if (withText)
    {
        payload.insert(payload.end(), text.begin(), text.end());
        payload.push_back(0);
    }
    return payload;
}

// An empty text becomes one zero byte, not an empty payload, so a slot without a host or name is
// expected to answer Text("") with a length of 1.
tBytes Text(const std::string &text)
{
    tBytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The two strings follow the state and error bytes back to back, told apart by their NULs alone. A
// slot with neither host nor name is therefore four zero bytes, and host "front" without a name is
// 2 + 6 + 1 = 9.
tBytes SlotStatus(UBYTE state, UBYTE error, const std::string &host, const std::string &name)
{
    tBytes status{state, error};
    const tBytes h = Text(host);
    const tBytes n = Text(name);
    status.insert(status.end(), h.begin(), h.end());
    status.insert(status.end(), n.begin(), n.end());
    return status;
}

// A rack holder with its 56 managers on a store of its own, and a requester
// that hears its replies, on a running core ticked by hand.
class cIPCtlrHolderRequestsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Audio Core SRAM"),
                                                                cNonVolatileStorageManager::RACK_STORE_SIZE, true,
                                                                true);
        cSyscallPollLocker lock;
        mHolder = MakeNetObject<cIPCtlrStageBoxManagerHolder>(IPH::RACK_HOLDER_NAME, mFilter, mFilter,
                                                              sIPCtlrHolderConfiguration());
        mHolder->CreateManagers(*mStorage);
        // One parameter for each slot, as the status test links slot n to PARAMETER_BASE + n, and
        // one more for the late listener that the same test links at PARAMETER_BASE +
        // NUMBER_OF_SLOTS.
        mRequester = std::make_unique<cListener>(REQUESTER, IPH::NUMBER_OF_SLOTS + 1);
    }
    // Both objects are let go here rather than by the members' own destruction, which would run
    // after this method has given up the lock.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mRequester.reset();
        mHolder.reset();
    }

    // Sends a request from the requester and waits for the core to settle.
    bool Send(UWORD method, const tBytes &payload)
    {
        // The requester's handle goes along as the sender, which is how a reply finds its way to
        // mRequester and can be picked up by OneReply.
        return cCoreRunner::Post(mHolder->GetHandle(), method, payload, mRequester->GetHandle());
    }
    // The one reply the requester has had since the last call.
    ::testing::AssertionResult OneReply(UWORD method, const tBytes &payload)
    {
        const std::vector<sReceived> replies = mRequester->Take();
        // The count comes first so that an answer to an earlier request fails as well. If the six
        // host sets of the first test were answered, the first get would find seven replies here
        // instead of one.
        if (replies.size() != 1)
            return ::testing::AssertionFailure() << replies.size() << " replies";
        if (replies[0].mMethod != method || replies[0].mPayload != payload)
            return ::testing::AssertionFailure() << "reply " << replies[0].mMethod << " of "
                                                 << replies[0].mPayload.size() << " bytes";
        return ::testing::AssertionSuccess();
    }
    // Takes the lock for the lookup itself. The tests call this outside their own locked blocks
    // and ask the holder directly inside them.
    cIPCtlrManagerBase *Manager(int kind, int index)
    {
        cSyscallPollLocker lock;
        return mHolder->GetIPCtlrManager(kind, index);
    }

    // Declaration order matters, since members are destroyed from the last to the first. The store
    // goes before the temporary directory its file is in, the filter outlives the holder that was
    // given it, and the core outlives them all.
    cCoreRunner mCore;
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    tNetObjectPtr<cIPCtlrStageBoxManagerHolder> mHolder;
    std::unique_ptr<cListener> mRequester;
};

struct sSlot
{
    UBYTE mKind;
    UBYTE mIndex;
    const char *mHost;
};

TEST_F(cIPCtlrHolderRequestsTest, EachSlotKeepsTheHostItWasGivenAndAnswersItBack)
{
    // The first and last slot of kinds 0 and 3 are among these, so an index that is off by one, or
    // that runs over into the next kind, shows up as a wrong or missing host.
    const sSlot targets[] = {{0, 0, "nr5-first"}, {0, 15, "nr5-last"}, {1, 7, "10.0.0.9"},
                           {2, 15, "nr2-last"}, {3, 0, "gpio-first"}, {3, 7, "gpio-last"}};
    // Every host is set before the first is read back. If two slots shared a place in the store,
    // the later host would turn up in the earlier slot's answer, which setting and reading one
    // slot at a time would not reveal.
    for (const sSlot &slot : targets)
        ASSERT_TRUE(Send(IPH::M_SET_TARGET_HOST, Request(slot.mKind, slot.mIndex, slot.mHost, true)));
    for (const sSlot &slot : targets)
    {
        SCOPED_TRACE(slot.mHost);
        ASSERT_TRUE(Send(IPH::M_GET_TARGET_HOST, Request(slot.mKind, slot.mIndex)));
        EXPECT_TRUE(OneReply(M_REPLY_OK, Text(slot.mHost)));
        EXPECT_STREQ(Manager(slot.mKind, slot.mIndex)->GetTargetHostName(), slot.mHost);
    }
    // Neighbours of the slots set kept nothing.
    ASSERT_TRUE(Send(IPH::M_GET_TARGET_HOST, Request(1, 8)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, Text("")));
    // A host of 17 characters keeps 16; a name without its NUL ends with
    // the payload.
    ASSERT_TRUE(Send(IPH::M_SET_TARGET_HOST, Request(2, 4, "seventeen-chars-x", true)));
    ASSERT_TRUE(Send(IPH::M_SET_TARGET_HOST, tBytes{2, 5, 'a', 'b'}));
    ASSERT_TRUE(Send(IPH::M_GET_TARGET_HOST, Request(2, 4)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, Text("seventeen-chars-")));
    ASSERT_TRUE(Send(IPH::M_GET_TARGET_HOST, Request(2, 5)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, Text("ab")));
}

TEST_F(cIPCtlrHolderRequestsTest, ASlotTheHolderDoesNotHaveIsRefusedWhereAnAnswerIsDue)
{
    struct sCase
    {
        const char *mName;
        UWORD mMethod;
        tBytes mPayload;
    };
    // Kinds 0 to 2 have 16 slots and kind 3 has 8, together 56. Index 16 of kind 1, index 8 of
    // kind 3 and kind 4 are thus the first values past each end. The last two payloads are too
    // short to name a slot at all.
    const sCase cases[] = {
        {"unit name of GPIO unit 8", IPH::M_GET_UNIT_NAME, Request(3, 8)},
        {"settings of GPIO unit 8", IPH::M_GET_NETWORK_SETTINGS, Request(3, 8)},
        {"unit name of kind 4", IPH::M_GET_UNIT_NAME, Request(4, 0)},
        {"settings of NR9 16", IPH::M_GET_NETWORK_SETTINGS, Request(1, 16)},
        {"host of GPIO unit 8", IPH::M_GET_TARGET_HOST, Request(3, 8)},
        {"host without a slot", IPH::M_GET_TARGET_HOST, tBytes{0}},
        {"unit name without a slot", IPH::M_GET_UNIT_NAME, tBytes{}},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(Send(c.mMethod, c.mPayload));
        EXPECT_TRUE(OneReply(M_REPLY_FAIL, {}));
    }
    // The same slots in set requests change nothing and answer nothing.
    ASSERT_TRUE(Send(IPH::M_SET_TARGET_HOST, Request(3, 8, "10.0.0.9", true)));
    ASSERT_TRUE(Send(IPH::M_SET_UNIT_NAME, Request(3, 8, "nobody", true)));
    tBytes settings = Request(3, 8);
    // Fourteen bytes are a full set of settings, so the length is right and the slot is the one
    // thing left to refuse. The value 3 differs from the zeros of an unset slot, so a write that
    // went astray would be seen.
    settings.insert(settings.end(), 14, 3);
    ASSERT_TRUE(Send(IPH::M_SET_NETWORK_SETTINGS, settings));
    EXPECT_TRUE(mRequester->Take().empty());
    // GPIO slot 7 is the nearest one that exists, and so where an index of 8 would land if it were
    // clamped to the range instead of refused.
    EXPECT_STREQ(Manager(3, 7)->GetTargetHostName(), "");
    EXPECT_STREQ(Manager(3, 7)->GetUnitName(), "");
    EXPECT_EQ(Manager(3, 7)->GetNetworkSettings().mIPAddress, 0u);
}

TEST_F(cIPCtlrHolderRequestsTest, AfterASelectionTheHolderLacksApplyChangesNoOtherUnit)
{
    namespace N = IPCtlrUINetworkProtocol;
    tNetObjectPtr<cIPCtlrUINetworkSettingsManager> network;
    tNetObjectPtr<cIPCtlrUnitNameNetObject> name;
    {
        cSyscallPollLocker lock;
        network = MakeNetObject<cIPCtlrUINetworkSettingsManager>(N::RACK_NETWORK_MANAGER_NAME, IPH::RACK_HOLDER_NAME);
        name = MakeNetObject<cIPCtlrUnitNameNetObject>(N::RACK_UNIT_NAME_OBJECT_NAME, IPH::RACK_HOLDER_NAME);
    }
    // Both objects look for the holder by its name. Selections and settings made before they have
    // found it would not test what the holder does with them.
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return network->IsHolderFound() && name->IsHolderFound(); }));
    auto apply = [&](const char *address, const char *unitName) {
        network->SetNetworkSettings(false, QString::fromLatin1(address), QStringLiteral("255.255.255.0"),
                                    QString(), true);
        name->SetUnitName(QString::fromLatin1(unitName));
        return cCoreRunner::Settle();
    };
    auto select = [&](int kind, int slot) {
        network->SetSelectedDevice(kind, slot);
        name->SetSelectedDevice(kind, slot);
        return cCoreRunner::Settle();
    };
    ASSERT_TRUE(select(1, 2));
    ASSERT_TRUE(apply("192.168.1.40", "Drum Riser"));
    ASSERT_STREQ(Manager(1, 2)->GetUnitName(), "Drum Riser");
    ASSERT_EQ(Manager(1, 2)->GetNetworkSettings().mIPAddress, 0xC0A80128u);

    // GPIO unit 9, NR9 17 and kind 4 are no slots of the holder, and 300
    // fits no request: none of them is the unit selected before.
    const int selections[][2] = {{3, 8}, {1, 16}, {4, 0}, {1, 300}};
    for (const auto &selection : selections)
    {
        SCOPED_TRACE(testing::Message() << selection[0] << "/" << selection[1]);
        // The good unit is selected anew in each round, so that the bad selection has something to
        // displace. Without this, the rounds after the first would start from a selection already
        // lost and would pass whatever the next bad one did.
        ASSERT_TRUE(select(1, 2));
        ASSERT_TRUE(select(selection[0], selection[1]));
        ASSERT_TRUE(apply("10.0.0.66", "Wrong Unit"));
        EXPECT_STREQ(Manager(1, 2)->GetUnitName(), "Drum Riser");
        EXPECT_EQ(Manager(1, 2)->GetNetworkSettings().mIPAddress, 0xC0A80128u);
    }
    // The two objects refer to the holder by name and are let go here under the lock, before
    // TearDown lets go of the holder.
    cSyscallPollLocker lock;
    network.reset();
    name.reset();
}

TEST_F(cIPCtlrHolderRequestsTest, NamesAndSettingsGoToTheirSlotAndComeBack)
{
    // Twenty letters are sent and the first sixteen, A to P, come back: a unit name is cut to the
    // same length as a host name, not refused.
    ASSERT_TRUE(Send(IPH::M_SET_UNIT_NAME, Request(3, 2, "ABCDEFGHIJKLMNOPQRST", true)));
    ASSERT_TRUE(Send(IPH::M_GET_UNIT_NAME, Request(3, 2)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, Text("ABCDEFGHIJKLMNOP")));
    ASSERT_TRUE(Send(IPH::M_GET_UNIT_NAME, Request(0, 2)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, Text(""))) << "another kind's slot 2 keeps its own name";

    // The settings on the wire are a flag byte, three addresses of four bytes each with the first
    // part first, and a closing flag byte: 1 + 12 + 1 = 14. The reply must match byte for byte, so
    // both directions use one layout.
    const tBytes settings = {1, 192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1, 1};
    tBytes set = Request(1, 9);
    set.insert(set.end(), settings.begin(), settings.end());
    ASSERT_TRUE(Send(IPH::M_SET_NETWORK_SETTINGS, set));
    ASSERT_TRUE(Send(IPH::M_GET_NETWORK_SETTINGS, Request(1, 9)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, settings));
    EXPECT_EQ(Manager(1, 9)->GetNetworkSettings().mIPAddress, 0xC0A80114u);
    ASSERT_TRUE(Send(IPH::M_GET_NETWORK_SETTINGS, Request(1, 10)));
    EXPECT_TRUE(OneReply(M_REPLY_OK, tBytes(14, 0)));
}

TEST_F(cIPCtlrHolderRequestsTest, ShortOrStrayRequestsAreTracedOnceAndChangeNothing)
{
    tBytes shortSettings = Request(0, 1);
    // Thirteen bytes where fourteen are needed. The filler is not zero, so settings taken in part
    // would leave an address other than the 0 checked at the end.
    shortSettings.insert(shortSettings.end(), 13, 7);
    const std::vector<sRejectedMessage> rejected = {
        {"host without an index", IPH::M_SET_TARGET_HOST, {0}},
        {"host of NR5 16", IPH::M_SET_TARGET_HOST, Request(0, 16, "x", true)},
        {"settings one byte short", IPH::M_SET_NETWORK_SETTINGS, shortSettings},
        {"name of kind 7", IPH::M_SET_UNIT_NAME, Request(7, 0, "x", true)},
        {"inhibit without its byte", IPH::HOLDER_P_INHIBIT_CONNECTIONS, {}},
    };
    for (const sRejectedMessage &message : rejected)
    {
        SCOPED_TRACE(message.mName);
        // An earlier case's refusal of the same slot is not held back here.
        ForgetRepeatedTraces();
        // Capturing has to start before the request is sent, because Send returns after the core
        // has settled and the trace has been written by then.
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Send(message.mMethod, message.mPayload));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(CountTraceLines(out), 1u) << out;
    }
    // No set is answered, the host sets no more than the others.
    EXPECT_TRUE(mRequester->Take().empty());
    EXPECT_EQ(Manager(0, 1)->GetNetworkSettings().mIPAddress, 0u);
    cSyscallPollLocker lock;
    // The holder starts with its inhibit on. A flag message without its byte must not be read as a
    // zero, which would release the connections.
    EXPECT_TRUE(mHolder->GetInhibitConnections());
}

TEST_F(cIPCtlrHolderRequestsTest, TheFirstTickPushesTheInhibitToAllFiftySixManagers)
{
    {
        // Slots the first tick has not reached yet let go of the flag.
        cSyscallPollLocker lock;
        EXPECT_FALSE(mHolder->GetInhibitApplied());
        // Every third slot is cleared: 6 in each kind of 16 and 3 of the 8 GPIO slots, 21 managers
        // in all. Without this the check after the tick could pass on the managers' initial state
        // alone, with nothing pushed.
        for (int kind = 0; kind < IPH::NUMBER_OF_MANAGER_TYPES; ++kind)
            for (int index = 0; index < IPH::SlotsOfType(kind); index += 3)
                mHolder->GetIPCtlrManager(kind, index)->SetInhibitConnection(false);
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mHolder->GetInhibitApplied());
        for (int kind = 0; kind < IPH::NUMBER_OF_MANAGER_TYPES; ++kind)
            for (int index = 0; index < IPH::SlotsOfType(kind); ++index)
                EXPECT_TRUE(mHolder->GetIPCtlrManager(kind, index)->GetInhibitConnection()) << kind << "/" << index;
    }
    // Posting the flag reaches every manager; the same flag again is no
    // change.
    {
        cSyscallPollLocker lock;
        mHolder->PostSetInhibitConnections(false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        for (int kind = 0; kind < IPH::NUMBER_OF_MANAGER_TYPES; ++kind)
            for (int index = 0; index < IPH::SlotsOfType(kind); ++index)
                EXPECT_FALSE(mHolder->GetIPCtlrManager(kind, index)->GetInhibitConnection()) << kind << "/" << index;
        // This manager is set against the holder's flag as a marker. If the repeated zero sent
        // next were pushed to the managers, it would turn this one back to false.
        mHolder->GetIPCtlrManager(2, 2)->SetInhibitConnection(true);
    }
    ASSERT_TRUE(Send(IPH::HOLDER_P_INHIBIT_CONNECTIONS, {0}));
    EXPECT_TRUE(Manager(2, 2)->GetInhibitConnection()) << "an unchanged flag is not pushed again";
    // A new listener of the flag hears it.
    {
        cSyscallPollLocker lock;
        // The first true asks for the current value at once, so the flag is heard without having
        // changed. It arrives under PARAMETER_BASE, the requester's own number for the link, not
        // under the holder's parameter number.
        ASSERT_TRUE(RequestParameterLink(IPH::RACK_HOLDER_NAME, IPH::HOLDER_P_INHIBIT_CONNECTIONS, REQUESTER,
                                         PARAMETER_BASE, true, false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mRequester->ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(mRequester->ReceivedWithMethod(PARAMETER_BASE).at(0).mPayload, tBytes{0});
}

TEST_F(cIPCtlrHolderRequestsTest, StatusChangesAreInformedInSlotOrder)
{
    {
        cSyscallPollLocker lock;
        // The status parameters run on from kind to kind, so one offset reaches them all: NR9 slot
        // 4 is 16 + 4 = 20 and the last GPIO slot is 48 + 7 = 55. These links do not ask for the
        // current value, so that what the tick sends is all that is heard.
        for (int slot = 0; slot < IPH::NUMBER_OF_SLOTS; ++slot)
            ASSERT_TRUE(RequestParameterLink(IPH::RACK_HOLDER_NAME, UWORD(IPH::HOLDER_P_NR5_STATUS + slot), REQUESTER,
                                             UWORD(PARAMETER_BASE + slot), false, false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // A fresh store: every manager has a status to tell, in slot order.
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<sReceived> heard = mRequester->Take();
    ASSERT_EQ(heard.size(), size_t(IPH::NUMBER_OF_SLOTS));
    for (int slot = 0; slot < IPH::NUMBER_OF_SLOTS; ++slot)
    {
        EXPECT_EQ(heard[size_t(slot)].mMethod, PARAMETER_BASE + slot);
        EXPECT_EQ(heard[size_t(slot)].mPayload, SlotStatus(0, 0, "", ""));
    }
    // Changes made in reverse order come out in slot order, once.
    {
        cSyscallPollLocker lock;
        mHolder->GetIPCtlrManager(3, 7)->SetTargetHostName("gpio-8");
        mHolder->GetIPCtlrManager(1, 4)->SetAndInformUnitName("Stage Left");
        mHolder->GetIPCtlrManager(0, 0)->SetTargetHostName("front");
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    // The second tick must add nothing. If a manager's change were not cleared once it was told,
    // six statuses would be heard here instead of three.
    ASSERT_TRUE(cCoreRunner::Tick());
    heard = mRequester->Take();
    ASSERT_EQ(heard.size(), 3u);
    // Messages arrive under the numbers they were linked to, PARAMETER_BASE + slot. Comparing them
    // with the holder's own parameters holds as long as HOLDER_P_NR5_STATUS equals PARAMETER_BASE.
    EXPECT_EQ(heard[0].mMethod, IPH::HOLDER_P_NR5_STATUS);
    EXPECT_EQ(heard[0].mPayload, SlotStatus(0, 0, "front", ""));
    EXPECT_EQ(heard[1].mMethod, IPH::HOLDER_P_NR9_STATUS + 4);
    EXPECT_EQ(heard[1].mPayload, SlotStatus(0, 0, "", "Stage Left"));
    EXPECT_EQ(heard[2].mMethod, IPH::HOLDER_P_GPIO_STATUS + 7);
    EXPECT_EQ(heard[2].mPayload, SlotStatus(0, 0, "gpio-8", ""));
    // A new listener of a status hears it at once.
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(RequestParameterLink(IPH::RACK_HOLDER_NAME, UWORD(IPH::HOLDER_P_GPIO_STATUS + 7), REQUESTER,
                                         UWORD(PARAMETER_BASE + IPH::NUMBER_OF_SLOTS), true, false));
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    heard = mRequester->Take();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].mPayload, SlotStatus(0, 0, "gpio-8", ""));
}

// A surface holder on a networked core, with a unit stand-in at
// a loopback address that one NR5 slot and one GPIO slot connect to in turn.
class cIPCtlrHolderUnitsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        ASSERT_TRUE(mUnit.IsListening()) << "the stand-in's unit port stayed taken";
        // The unit's version is the version files': no firmware is sent.
        const QString firmware = mTemp.filePath("Device Firmware") + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(firmware));
        for (const char *file : {"NR5FirmwareVersion.txt", "NRG9FirmwareVersion.txt"})
        {
            QFile version(firmware + QLatin1String(file));
            ASSERT_TRUE(version.open(QIODevice::WriteOnly));
            version.write("V1.00\n");
        }
        // The service paths are shared by the whole process. They are kept here for TearDown to
        // put back, and the changed ones are set before the holder is made.
        mPaths = GetServicePaths();
        sServicePaths paths = mPaths;
        paths.mDeviceFirmwareDirectory = firmware;
        SetServicePaths(paths);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mTemp.filePath("SRAM/Surface SRAM"),
                                                                cNonVolatileStorageManager::SURFACE_STORE_SIZE, true,
                                                                true);
        cSyscallPollLocker lock;
        mHolder = MakeNetObject<cIPCtlrSurfaceManagerHolder>(IPH::SURFACE_HOLDER_NAME, *mStorage, mFilter, mFilter,
                                                             std::string(), sIPCtlrHolderConfiguration());
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mHolder.reset();
        }
        SetServicePaths(mPaths);
    }

    // The GUI thread runs the reachability tests of dotted addresses.
    static bool WaitWithEvents(const std::function<bool()> &condition)
    {
        // Each poll also runs the pending Qt events, because this wait blocks the thread that has
        // to handle them. A plain WaitFor would hold up the reachability test, and the connection
        // with it. The limit is four times the usual one.
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            4 * WaitLimits::ConditionMs());
    }
    eIPConnectionState State(int kind, int index)
    {
        // The lock is taken anew for each reading, so a wait that polls this leaves the core free
        // to make or drop the connection between two readings.
        cSyscallPollLocker lock;
        return mHolder->GetIPCtlrManager(kind, index)->GetIPConnectionState();
    }
    bool Connect(int kind, int index, UBYTE unitType)
    {
        mUnit.SetUnitType(unitType);
        {
            cSyscallPollLocker lock;
            mHolder->GetIPCtlrManager(kind, index)->SetTargetHostName(cIPControllerUnitStandIn::Address());
        }
        return WaitWithEvents([&] { return State(kind, index) == IP_CONNECTION_STATE_CONNECTED; });
    }
    bool PostFlag(UWORD parameter, bool on)
    {
        cJTNetMessage message = MakeCoreMessage(LOCAL_CONNECTION_ID, mHolder->GetHandle(), 0, parameter, {UBYTE(on)});
        SyscallSendMessage(message);
        // An empty buffer says the flag has been taken from it, not that a connection has closed.
        // The test therefore waits separately for the states and restarts that follow.
        return WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; });
    }

    QTemporaryDir mTemp;
    cIPControllerUnitStandIn mUnit;
    cNetworkedCore mCore;
    sServicePaths mPaths;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cSurfaceSceneSafesOrRecallFilter mFilter;
    tNetObjectPtr<cIPCtlrSurfaceManagerHolder> mHolder;
};

TEST_F(cIPCtlrHolderUnitsTest, ALockedSurfaceDropsWhatItsPreferencesSayAndTheInhibitDropsEveryUnit)
{
    ASSERT_TRUE(PostFlag(IPH::HOLDER_P_INHIBIT_CONNECTIONS, false));
    ASSERT_TRUE(Connect(0, 3, IPControllerUnitProtocol::UNIT_TYPE_NR5)) << "the NR5 slot never connected";
    ASSERT_TRUE(Connect(3, 5, IPControllerUnitProtocol::UNIT_TYPE_GPIO)) << "the GPIO slot never connected";
    // Restarts are counted from here, so any the units were sent while connecting do not matter.
    const size_t restartsBefore = mUnit.ReceivedWith(IPControllerUnitProtocol::M_RESTART).size();

    // Only GPIO units go on a lock; the preference alone, or the lock alone
    // with the other preference, drops nothing.
    ASSERT_TRUE(PostFlag(IPH::HOLDER_P_DISCONNECT_GPIO_CONTROLLERS_ON_LOCK, true));
    EXPECT_EQ(State(3, 5), IP_CONNECTION_STATE_CONNECTED) << "an unlocked surface keeps its units";
    ASSERT_TRUE(PostFlag(IPH::HOLDER_P_SURFACE_LOCKED, true));
    EXPECT_TRUE(WaitFor([&] { return State(3, 5) == IP_CONNECTION_STATE_NOT_CONNECTED; }));
    EXPECT_EQ(State(0, 3), IP_CONNECTION_STATE_CONNECTED);
    EXPECT_TRUE(WaitFor([&] {
        return mUnit.ReceivedWith(IPControllerUnitProtocol::M_RESTART).size() == restartsBefore + 1;
    })) << "the GPIO unit is told to restart";
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mHolder->GetSurfaceLocked());
        // GPIO slot 0 never connected, yet it has the flag: the lock is applied to the kind as a
        // whole, not just to the unit that was dropped.
        EXPECT_TRUE(mHolder->GetIPCtlrManager(3, 0)->GetSurfaceLockDisconnect());
        EXPECT_FALSE(mHolder->GetIPCtlrManager(0, 3)->GetSurfaceLockDisconnect());
    }

    // The inhibit lets go of the one still connected.
    ASSERT_TRUE(PostFlag(IPH::HOLDER_P_INHIBIT_CONNECTIONS, true));
    EXPECT_TRUE(WaitFor([&] { return State(0, 3) == IP_CONNECTION_STATE_NOT_CONNECTED; }));
    EXPECT_TRUE(WaitFor([&] {
        // Two more than at the start, one for each unit. A third would mean that the GPIO unit,
        // already let go by the lock, had been told to restart again by the inhibit.
        return mUnit.ReceivedWith(IPControllerUnitProtocol::M_RESTART).size() == restartsBefore + 2;
    })) << "the NR5 is told to restart";
    cSyscallPollLocker lock;
    for (int kind = 0; kind < IPH::NUMBER_OF_MANAGER_TYPES; ++kind)
        for (int index = 0; index < IPH::SlotsOfType(kind); ++index)
            EXPECT_TRUE(mHolder->GetIPCtlrManager(kind, index)->GetInhibitConnection()) << kind << "/" << index;
}
} // namespace IPCtlrManagerHolderTestDetail
