// The net object of a link behind an option card on a running core: a
// box's cards set the slot's socket types by card kind, several changes of
// a slot within a tick go out once, short and malformed messages are
// refused and change nothing, a recall filter keeps the stereo links from a
// recall, and a completed update is reset once and only once.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/PortBPlusStrondDriver.h"
#include "QVTCommon/PortBSocketType.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondNetObject.h"
#include "QVTCommon/StrondProductTypes.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace StrondNetObjectTestDetail
{
namespace Link = StrondLinkProtocol;
// The same constants name the objects at construction and in the link requests, which find both
// ends by name, so the two uses must agree.
constexpr const char *CARD_LINK = "Test Card Strond Link";
constexpr const char *SOCKETS = "Test Card Socket Types";
constexpr const char *LISTENER = "Test Card Link Listener";

// Runs a card link's driver, device manager, socket types and a listening probe on one core. Tests
// call the net object directly while holding the poll lock, and let go of it wherever the core has
// to run: in Settle, Tick and Post.
class cStrondNetObjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        {
            cSyscallPollLocker lock;
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("store"), 4096, false, true);
            mSockets = MakeNetObject<cPortBSocketType>(SOCKETS);
            // The driver gets the socket types as a raw pointer, so mSockets has to exist before
            // it and stay until it is gone.
            mDriver = std::make_unique<cPortBPlusStrondDriver>(nullptr, CARD_LINK, *mStorage,
                                                               cPortBPlusManager::RACK.mCardAddresses[1], 1, 0, 0,
                                                               false, mSockets.get());
            // The manager is built on the driver, so the driver can be told of its manager only
            // afterwards. The true makes this an option card port, which decides how offline boxes
            // are treated in the tests below.
            mDevices = std::make_unique<cStrondDeviceManager>(mDriver.get(), true, 1);
            mDriver->SetDeviceManager(mDevices.get());
            mListener = std::make_unique<cProbe>(LISTENER, Link::NUMBER_OF_PARAMETERS);
            // Links every parameter to the probe at the same offset from PARAMETER_BASE as it has
            // from P_FIRST_PAIR. A change of pair 5 therefore arrives as method PARAMETER_BASE +
            // 5.
            for (UWORD parameter = 0; parameter < Link::NUMBER_OF_PARAMETERS; ++parameter)
                RequestParameterLink(CARD_LINK, UWORD(Link::P_FIRST_PAIR + parameter), LISTENER,
                                     UWORD(PARAMETER_BASE + parameter), false, false);
        }
        // The lock's block has ended, so the core can set up the links. Whatever the linking
        // itself sent is then cleared, because the tests count the probe's messages exactly.
        ASSERT_TRUE(cCoreRunner::Settle());
        mListener->Clear();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mListener.reset();
        // The driver goes before the manager, socket types and storage it was handed, so it does
        // not outlive them.
        mDriver.reset();
        mDevices.reset();
        mSockets.reset();
        mStorage.reset();
    }
    cStrondNetObject &Object() { return *mDriver->GetNetObject(); }
    // Makes the record of a present box without any discovery. The row is one of the device table,
    // not a board id, and cards not given become id 0: {11, 16} is stored as 11, 16, 0, 0.
    static cStrondDeviceManager::sDiscoveredStrondDevice Box(int row, UBYTE deviceId, std::vector<UBYTE> cards)
    {
        cStrondDeviceManager::sDiscoveredStrondDevice device;
        device.mState = cStrondDeviceManager::DEVICE_PRESENT;
        device.mType = StrondVocabulary::DeviceRow(row);
        device.mDeviceId = deviceId;
        cards.resize(4, 0);
        for (int card = 0; card < 4; ++card)
            device.mCardIds[card] = cards[size_t(card)];
        return device;
    }
    // Reads input types only. The channel is narrowed to a byte, so a range has to end at 255 or
    // below.
    std::vector<UBYTE> Types(int first, int count)
    {
        std::vector<UBYTE> types;
        for (int channel = first; channel < first + count; ++channel)
            types.push_back(mSockets->GetInputSocketType(UBYTE(channel)));
        return types;
    }

    // Declared first, so it is built before and destroyed after all the objects that run on it.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cPortBSocketType> mSockets;
    std::unique_ptr<cPortBPlusStrondDriver> mDriver;
    std::unique_ptr<cStrondDeviceManager> mDevices;
    std::unique_ptr<cProbe> mListener;
};
} // namespace StrondNetObjectTestDetail

using namespace StrondNetObjectTestDetail;

TEST_F(cStrondNetObjectTest, ABoxsCardsSetTheSlotsSocketTypesByKind)
{
    cSyscallPollLocker lock;
    // A PX40 with id 1: sockets from 16, eight per card.
    Object().UpdatePortBSocketTypes(Box(1, 1, {1, 3, 7, 2}));
    // The first socket is 16 times the id here: id 1 gives 16, and id 4 further down gives 64.
    // Four cards of eight then reach from 16 to 47.
    EXPECT_EQ(Types(16, 8), std::vector<UBYTE>(8, cPortBSocketType::SOCKET_ANALOGUE));
    EXPECT_EQ(Types(24, 8), std::vector<UBYTE>(8, cPortBSocketType::SOCKET_DIGITAL));
    EXPECT_EQ(Types(32, 8), std::vector<UBYTE>(8, cPortBSocketType::SOCKET_ANALOGUE_DELUXE));
    EXPECT_EQ(Types(40, 8), std::vector<UBYTE>(8, cPortBSocketType::SOCKET_NONE));
    EXPECT_EQ(Types(0, 16), std::vector<UBYTE>(16, cPortBSocketType::SOCKET_NONE));

    // A WK3612 starts at socket 0 whatever its id, twelve per card.
    Object().UpdatePortBSocketTypes(Box(16, 8, {11, 16}));
    EXPECT_EQ(Types(0, 24), std::vector<UBYTE>(24, cPortBSocketType::SOCKET_ANALOGUE));
    // Sockets 24 to 39 still held the PX40's digital and deluxe types, so this shows that empty
    // cards write none over old types and do not just skip their sockets.
    EXPECT_EQ(Types(24, 24), std::vector<UBYTE>(24, cPortBSocketType::SOCKET_NONE)) << "two empty cards of 12";

    // An unknown card takes no sockets: the next card moves up to its place.
    cTraceCollector traces;
    Object().UpdatePortBSocketTypes(Box(1, 4, {5, 3}));
    EXPECT_EQ(traces.Count("Unknown Card ID: 0x5"), 1);
    // Card 5 does not advance the position, so card 3 lands on 64 to 71 and not on 72 to 79.
    EXPECT_EQ(Types(64, 8), std::vector<UBYTE>(8, cPortBSocketType::SOCKET_DIGITAL));

    // A hub, or a record without a box, sets nothing.
    Object().UpdatePortBSocketTypes(Box(6, 0, {1, 1, 1, 1}));
    Object().UpdatePortBSocketTypes(cStrondDeviceManager::sDiscoveredStrondDevice());
    // Socket 0 still has the analogue type the WK3612 gave it.
    EXPECT_EQ(Types(0, 1), std::vector<UBYTE>{cPortBSocketType::SOCKET_ANALOGUE});
}

TEST_F(cStrondNetObjectTest, SeveralChangesOfASlotWithinATickGoOutOnceAndEmpty)
{
    {
        // All three changes happen under one hold of the lock, so no tick can come between them
        // and publish the slot early.
        cSyscallPollLocker lock;
        mDevices->LoadOfflineStrondDevice(3);
        mDevices->LoadOfflineStrondDevice(3);
        Object().StrondDeviceStatusChanged(3);
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    // The second tick would bring out a repeated publication, which a single tick could miss.
    ASSERT_TRUE(cCoreRunner::Tick());
    // Turns slot 3's status parameter into the probe's method number by the mapping made in SetUp.
    const std::vector<sReceived> published = mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + Link::P_FIRST_BOX_STATUS - Link::P_FIRST_PAIR + 3));
    ASSERT_EQ(published.size(), 1u);
    // A card port's slots carry no offline box.
    ASSERT_EQ(published[0].mPayload.size(), size_t(Link::BOX_STATUS_LENGTH));
    EXPECT_EQ(published[0].mPayload[Link::BoxStatus::SLOT], 3);
    EXPECT_EQ(published[0].mPayload[Link::BoxStatus::PRESENT], 0);
    EXPECT_EQ(published[0].mPayload[Link::BoxStatus::PRODUCT_TYPE], 10);
    // Counts messages of every parameter, so no other slot or stereo pair went out either.
    EXPECT_EQ(mListener->Received().size(), 1u);
    cTraceCollector traces;
    cSyscallPollLocker lock;
    mDevices->LoadOfflineStrondDevice(10);
    EXPECT_EQ(traces.Count("Offline box slot 10 out of range"), 1);
}

TEST_F(cStrondNetObjectTest, AnOfflineBoxIsConnectedOnlyWhenItsSettingSaysTrue)
{
    // The link's first slot, on the rack's own port, carries expander 0.
    cStrondDeviceManager rackPort(mDriver.get(), false, 0);
    // The object reaches the port's kind through the driver's manager, so the driver is pointed at
    // the rack port for this test.
    mDriver->SetDeviceManager(&rackPort);
    const struct
    {
        // Kept as variants to cover both text and real booleans. QVariant::toBool takes the text
        // "abc" as true, so the third row fails if the setting is merely converted that way. A
        // card id that is no number reads as 0, and the id is loaded even when the box is not
        // connected.
        QVariant mConnected;
        QVariant mCardId;
        bool mPresent;
        UBYTE mCard;
    } cases[] = {
        {QStringLiteral("true"), 17u, true, 17},
        {true, QStringLiteral("abc"), true, 0},
        {QStringLiteral("abc"), 17u, false, 17},
        {false, 17u, false, 17},
    };
    for (const auto &c : cases)
    {
        {
            QSettings settings;
            settings.setValue(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(0), c.mConnected);
            settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(0).arg(0), c.mCardId);
        }
        cSyscallPollLocker lock;
        const cStrondDeviceManager::sDiscoveredStrondDevice device = Object().LoadDeviceDetailsFromSettings(0);
        EXPECT_EQ(device.mState == cStrondDeviceManager::DEVICE_PRESENT, c.mPresent) << c.mConnected.toString().toStdString();
        EXPECT_EQ(device.mCardIds[0], c.mCard) << c.mCardId.toString().toStdString();
    }
    {
        // The default settings store is not tied to this fixture, so values left in it could reach
        // a later test that loads expander 0.
        QSettings settings;
        settings.remove(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(0));
        settings.remove(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(0).arg(0));
    }
    // rackPort is a local and dies at the end of this test, so the driver must be given back its
    // own manager first. The loop uses only EXPECT checks, which do not return early, so this line
    // is reached.
    mDriver->SetDeviceManager(mDevices.get());
}

TEST_F(cStrondNetObjectTest, ShortAndMalformedMessagesAreRefusedAndChangeNothing)
{
    // One byte short and filled with ones, so any pair taken from it would show as linked in the
    // check below.
    std::vector<UBYTE> shortStatus(Link::STATUS_LENGTH - 1, 1);
    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as
    // well. The last case has the full length, and its first byte, the version, is what makes it
    // refusable.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        Object().GetHandle(), {{"an empty stereo link", Link::P_FIRST_PAIR, {}},
                               {"a status without its last pair", M_ALL_SET_CURRENT_STORE, shortStatus},
                               {"an empty status", M_ALL_SET_CURRENT_STORE, {}},
                               {"a status of version 2", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                std::vector<UBYTE>(Link::STATUS_LENGTH, 2)}}));
    cSyscallPollLocker lock;
    for (UBYTE pair = 0; pair < Link::NUMBER_OF_PAIRS; ++pair)
        EXPECT_FALSE(Object().GetStereoLink(pair)) << int(pair);
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(cStrondNetObjectTest, ARecallFilterKeepsTheStereoLinksFromARecallButNotFromASet)
{
    // Byte 0 is the version and byte 1 + n holds pair n, so index 6 links pair 5 and leaves the
    // others unlinked.
    std::vector<UBYTE> status(Link::STATUS_LENGTH, 0);
    status[0] = Link::STATUS_VERSION;
    status[1 + 5] = 1;
    {
        cSyscallPollLocker lock;
        Object().SetRecallFilter(true);
    }
    // The recall is accepted as a message, yet the filter keeps its pairs from being taken over.
    ASSERT_TRUE(cCoreRunner::Post(Object().GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status));
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(Object().GetStereoLink(5));
    }
    // The same bytes as a plain set, with the filter still on: only the kind of message differs.
    ASSERT_TRUE(cCoreRunner::Post(Object().GetHandle(), M_ALL_SET_CURRENT_STORE, status));
    cSyscallPollLocker lock;
    EXPECT_TRUE(Object().GetStereoLink(5));
    const std::vector<sReceived> informed = mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + 5));
    ASSERT_EQ(informed.size(), 1u) << "only the pair that changed";
    EXPECT_EQ(informed[0].mPayload, std::vector<UBYTE>{1});
    // The probe was not cleared after the recall, so this total also shows that the filtered
    // recall informed nobody.
    EXPECT_EQ(mListener->Received().size(), 1u);
}

TEST_F(cStrondNetObjectTest, ACompletedUpdateIsResetOnceAndOnlyOnce)
{
    cSyscallPollLocker lock;
    cStrondDeviceManager::sDiscoveredStrondDevice box = Box(1, 2, {1});
    box.mUpdateState = cStrondDeviceManager::UPDATE_COMPLETE;
    // Puts the finished state straight into the slot, with no update run before it.
    mDevices->PlaceDevice(2, box);
    mDriver->UpdateCompleteStateSent(2);
    EXPECT_EQ(mDevices->GetDeviceDetails(2).mUpdateState, cStrondDeviceManager::UPDATE_NONE);
    // Collecting starts after the valid reset, so the one trace counted belongs to the second
    // call.
    cTraceCollector traces;
    mDriver->UpdateCompleteStateSent(2);
    EXPECT_EQ(traces.Count("Attempting to reset from invalid PX update state."), 1);
    EXPECT_EQ(mDevices->GetDeviceDetails(2).mUpdateState, cStrondDeviceManager::UPDATE_NONE);
}
