// A remote I/O link driver and its device manager on a running core, with a
// scripted link endpoint standing in for the link hardware: with no box the
// table answers nothing and no card message is admitted; message ids run
// out; a cycle sends confirmations within its byte budget and a run of
// transfers is cut; the kicks run discovery (only with a link up), status
// polls and the local-status read; a placed box gets its card messages in
// the link's layouts, and a box without cards is never divided by.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/StrondNetObject.h"
#include "QVTCommon/StrondProductTypes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace StrondDeviceManagerTestDetail
{
constexpr const char *LINK_NAME = "Test Strond Link";

// The link hardware: answers the local-status read with link flags.
class cScriptedEndpoint : public cStrondLinkEndpoint
{
public:
    void Transfer(UBYTE length, bool read, UBYTE *bytes) override
    {
        mTransfers.push_back({length, read});
        if (read)
            bytes[5] = mLinkFlags;
    }
    struct sTransfer
    {
        UBYTE mLength;
        bool mRead;
    };
    std::vector<sTransfer> mTransfers;
    UBYTE mLinkFlags = 0;
};

class cStrondDeviceManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        cSyscallPollLocker lock;
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("store"), 4096, false, true);
        mDriver = std::make_unique<cStrondDriver>(nullptr, LINK_NAME, *mStorage, 0x0011223344000ULL, 33, false, false);
        mDevices = std::make_unique<cStrondDeviceManager>(mDriver.get());
        mDriver->SetDeviceManager(mDevices.get());
        mDriver->SetLinkEndpoint(&mEndpoint);
        mDevices->SetAdmissionObserver(
            [this](const cStrondDeviceManager::sStrondMessage &message) { mAdmitted.push_back(message); });
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mDevices.reset();
        mStorage.reset();
    }
    // One call of the bus; true when the manager set up a transfer.
    bool Service(bool kick) { return mDevices->SetupUSBMessageIfRequired(kick); }
    void Kicks(int count)
    {
        for (int i = 0; i < count; ++i)
            Service(true);
    }
    // A PX40 present in `slot` with its ports from slot x 16.
    void PlacePX40(UBYTE slot, std::vector<UBYTE> cards)
    {
        cStrondDeviceManager::sDiscoveredStrondDevice device;
        device.mState = cStrondDeviceManager::DEVICE_PRESENT;
        device.mType = StrondVocabulary::DeviceRow(1);
        device.mDeviceId = slot;
        device.mPosition = slot;
        device.mInputStart = UBYTE(16 * slot);
        device.mOutputStart = UBYTE(16 * slot);
        cards.resize(4, 0);
        for (int card = 0; card < 4; ++card)
            device.mCardIds[card] = cards[size_t(card)];
        mDevices->PlaceDevice(slot, device);
    }
    std::vector<UBYTE> AdmittedCommands() const
    {
        std::vector<UBYTE> commands;
        for (const auto &message : mAdmitted)
            commands.push_back(message.Command());
        return commands;
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cStrondDriver> mDriver;
    std::unique_ptr<cStrondDeviceManager> mDevices;
    cScriptedEndpoint mEndpoint;
    std::vector<cStrondDeviceManager::sStrondMessage> mAdmitted;
};
} // namespace StrondDeviceManagerTestDetail

using namespace StrondDeviceManagerTestDetail;

TEST_F(cStrondDeviceManagerTest, WithNoBoxEveryPortAnswersNoneAndNothingIsAdmitted)
{
    cSyscallPollLocker lock;
    for (int port = 0; port < 256; ++port)
    {
        const UBYTE p = UBYTE(port);
        EXPECT_EQ(mDevices->GetDeviceForInputPortNumber(p), nullptr);
        EXPECT_EQ(mDevices->GetDeviceForOutputPortNumber(p), nullptr);
        EXPECT_FALSE(mDevices->IsAnalogueInput(p) || mDevices->IsDigitalInput(p) ||
                     mDevices->PortHasDigitalAssistance(p) || mDevices->IsDeluxeMixPre(p))
            << port;
        mDevices->AddMicPreMessage(p);
        mDevices->AddSRCBypassMessage(p);
        mDevices->AddDigitalOutputSampleRateMessage(p);
    }
    for (UBYTE input = 0; input < 128; ++input)
    {
        mDriver->SetPad(input, true);
        mDriver->SetMicPreData(input, 7);
    }
    mDriver->SetSRCBypass(63, true);
    EXPECT_TRUE(mAdmitted.empty());
    EXPECT_FALSE(mDevices->AreAnyDevicesPresent());
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mPosition, cStrondDeviceManager::NO_POSITION);
    EXPECT_EQ(mDevices->GetDeviceDetails(10).mState, cStrondDeviceManager::DEVICE_EMPTY);
    // The settings are kept for a box that comes.
    EXPECT_TRUE(mDriver->GetPad(127));
    EXPECT_TRUE(mDriver->GetSRCBypass(63));
}

TEST_F(cStrondDeviceManagerTest, AdmittingKeepsNoRecordWhateverIsAdmitted)
{
    cSyscallPollLocker lock;
    PlacePX40(0, {1, 3, 4, 7});
    mDevices->AddDiscoveryMessage();
    mDevices->AddGetDeviceStatusMessage(0);
    mDevices->AddMicPreMessage(0);
    mDevices->SendGainShareMessage1(3, 0x1234);
    EXPECT_EQ(AdmittedCommands(), (std::vector<UBYTE>{cStrondDeviceManager::CMD_GET_DEVICE_STATUS,
                                                      cStrondDeviceManager::CMD_MIC_PRE_SETTINGS,
                                                      cStrondDeviceManager::CMD_GAIN_SHARE_1}));
    EXPECT_EQ(mDevices->GetMessageQueueLength(), 0u);
    // Status requests retry twice, shares a hundred times.
    EXPECT_EQ(mAdmitted[0].mMaximumRetries, 2);
    EXPECT_EQ(mAdmitted[2].mMaximumRetries, 100);
    EXPECT_EQ(mAdmitted[2].mFrame[5], 0x12);
    EXPECT_EQ(mAdmitted[2].mFrame[6], 0x34);
    EXPECT_EQ(mAdmitted[2].mBytesToTransfer, 7);
}

TEST_F(cStrondDeviceManagerTest, TheTwoHundredAndFiftySixthIdIsNone)
{
    cSyscallPollLocker lock;
    for (int id = 0; id < cStrondDeviceManager::NUMBER_OF_MESSAGE_IDS; ++id)
        ASSERT_EQ(mDevices->TakeMessageID(), id);
    cTraceCollector traces;
    EXPECT_EQ(mDevices->TakeMessageID(), cStrondDeviceManager::NO_MESSAGE_ID);
    EXPECT_EQ(traces.Count("No Message IDs available"), 1);
    mDevices->ReturnMessageID(17);
    EXPECT_EQ(mDevices->TakeMessageID(), 17);
}

TEST_F(cStrondDeviceManagerTest, ACycleSendsConfirmationsWithinItsBytesAndARunOfTransfersIsCut)
{
    cSyscallPollLocker lock;
    for (int i = 0; i < 200; ++i)
        mDevices->AddConfirmationMessage(UBYTE(i), cStrondDeviceManager::CMD_GET_DEVICE_STATUS);
    // Seven bytes each: 36 fit below 256 bytes.
    int sent = 0;
    if (Service(true))
        ++sent;
    while (Service(false))
        ++sent;
    EXPECT_EQ(sent, 36);
    EXPECT_EQ(mDriver->GetTransferLength(), 7 + 4);
    EXPECT_FALSE(mDriver->IsReadTransfer());
    EXPECT_EQ(mDevices->GetConfirmationQueueLength(), 200u - 36u);
    EXPECT_EQ(mDevices->GetAwaitingReplyLength(), 0u);

    // Kicked on every call the bytes never run out, but 80 in a row do.
    int inARow = 0;
    while (Service(true))
        ++inARow;
    EXPECT_EQ(inARow, 80);
    EXPECT_TRUE(Service(true)) << "the run starts again after a call without";
}

TEST_F(cStrondDeviceManagerTest, DiscoveryGoesOutOnceASecondOnlyWhileALinkIsUp)
{
    auto discoveries = [this] {
        int count = 0;
        for (UBYTE command : AdmittedCommands())
            count += command == cStrondDeviceManager::CMD_DISCOVERY ? 1 : 0;
        return count;
    };
    cSyscallPollLocker lock;
    Kicks(100);
    EXPECT_EQ(discoveries(), 0) << "no link is up";
    // The driver reads its local status after every tenth poll: with the
    // endpoint reporting link port 1 up, the link flag follows.
    mEndpoint.mLinkFlags = 0x02;
    EXPECT_TRUE(mDriver->IsLocalStatusTriggered());
    ASSERT_TRUE(mDriver->USBSetup()); // Ethernet headers
    mDriver->USBReturn();
    ASSERT_TRUE(mDriver->USBSetup()); // the first read
    mDriver->USBReturn();
    mDriver->USBSetup(); // messages: the trigger moves it on
    mDriver->USBReturn();
    ASSERT_EQ(mDriver->GetUSBState(), cStrondDriverBase::USB_LOCAL_STATUS);
    const UBYTE steps[3] = {5, 7, 7};
    for (UBYTE length : steps)
    {
        ASSERT_TRUE(mDriver->USBSetup());
        EXPECT_EQ(mDriver->GetTransferLength(), length);
        EXPECT_TRUE(mDriver->IsReadTransfer());
        mDriver->USBReturn();
    }
    EXPECT_EQ(mDriver->GetUSBState(), cStrondDriverBase::USB_MESSAGES);
    EXPECT_TRUE(mDriver->IsLinkUp(1));
    EXPECT_FALSE(mDriver->IsLinkUp(0));
    // A hundred kicks so far: the next second ends 49 kicks on.
    mAdmitted.clear();
    Kicks(48);
    EXPECT_EQ(discoveries(), 0);
    Kicks(1);
    EXPECT_EQ(discoveries(), 1);
    Kicks(50);
    EXPECT_EQ(discoveries(), 2);
}

TEST_F(cStrondDeviceManagerTest, APresentBoxIsPolledEveryFiveKicksAndTheLinkReadAfterTheLastSlot)
{
    cSyscallPollLocker lock;
    // Link port 1 up keeps the box on slot 2 (port 1's primary).
    mEndpoint.mLinkFlags = 0x02;
    Kicks(50);
    for (int i = 0; i < 6; ++i)
    {
        mDriver->USBSetup();
        mDriver->USBReturn();
    }
    ASSERT_TRUE(mDriver->IsLinkUp(1));
    PlacePX40(2, {1});
    mAdmitted.clear();
    std::vector<UBYTE> polled;
    for (int kick = 0; kick < 50; ++kick)
    {
        Service(true);
        for (const auto &message : mAdmitted)
            if (message.Command() == cStrondDeviceManager::CMD_GET_DEVICE_STATUS)
                polled.push_back(message.DeviceId());
        mAdmitted.clear();
    }
    EXPECT_EQ(polled, std::vector<UBYTE>{2}) << "ten slots, five kicks each, one of them present";
    EXPECT_TRUE(mDriver->IsLocalStatusTriggered());
    // Own links run in redundant pairs: port 0 rides on port 1, while a
    // box behind ports 2 and 3, both down, is dropped.
    PlacePX40(0, {1});
    PlacePX40(4, {1});
    Service(true);
    EXPECT_TRUE(mDevices->GetDevicePresent(2));
    EXPECT_TRUE(mDevices->GetDevicePresent(0));
    EXPECT_FALSE(mDevices->GetDevicePresent(4)) << "link ports 2 and 3 are down";
}

TEST_F(cStrondDeviceManagerTest, APlacedBoxsCardsTakeTheirMessagesInTheLinksLayouts)
{
    cSyscallPollLocker lock;
    // A PX40 on slot 7: ports 112 to 143, card slot k from 112 + 8k.
    PlacePX40(7, {1, 3, 4, 7});
    EXPECT_TRUE(mDevices->IsAnalogueInput(112));
    EXPECT_TRUE(mDevices->PortHasDigitalAssistance(119));
    EXPECT_TRUE(mDevices->IsDigitalInput(120));
    EXPECT_FALSE(mDevices->IsAnalogueInput(120));
    EXPECT_TRUE(mDevices->IsDeluxeMixPre(136));
    EXPECT_FALSE(mDevices->PortHasDigitalAssistance(136));

    // Pair 63 is ports 126 and 127: card slot 1, its fourth pair.
    mAdmitted.clear();
    mDriver->SetSRCBypass(63, true);
    ASSERT_EQ(mAdmitted.size(), 1u);
    EXPECT_EQ(mAdmitted[0].Command(), cStrondDeviceManager::CMD_SET_SRC_BYPASS);
    EXPECT_EQ(mAdmitted[0].mFrame[4], 1);
    EXPECT_EQ(mAdmitted[0].mFrame[5], 0x08);
    EXPECT_EQ(mAdmitted[0].mBytesToTransfer, 9);

    // Eight preamps of card slot 0, last input first, with the pad and
    // phantom bits packed into bytes 7 and 12.
    for (UBYTE k = 0; k < 8; ++k)
        mDriver->SetMicPreData(UBYTE(112 + k), UBYTE(0x10 + k));
    mDriver->SetPhPwr(112 + 4, true);
    mAdmitted.clear();
    mDriver->SetPad(112 + 3, true);
    ASSERT_EQ(mAdmitted.size(), 1u);
    const cStrondDeviceManager::sStrondMessage &preamps = mAdmitted[0];
    EXPECT_EQ(preamps.Command(), cStrondDeviceManager::CMD_MIC_PRE_SETTINGS);
    EXPECT_EQ(preamps.mFrame[0], 14);
    EXPECT_EQ(preamps.DeviceId(), 7);
    EXPECT_EQ(preamps.mFrame[4], 0);
    const int settingBytes[8] = {5, 6, 8, 9, 10, 11, 13, 14};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(preamps.mFrame[settingBytes[k]], 0x10 + 7 - k) << k;
    EXPECT_EQ(preamps.mFrame[7], cStrondDriverBase::STROND_PP_MASK) << "input 4's phantom";
    EXPECT_EQ(preamps.mFrame[12], cStrondDriverBase::STROND_PAD_MASK << 6) << "input 3's pad";
    EXPECT_EQ(preamps.mBytesToTransfer, 15);
    EXPECT_EQ(preamps.mTimeout, 200u);

    // A second PX40 on slot 4 (ports 64 to 95) with an output card in card
    // slot 2: outputs 80 to 87, pairs 40 to 43, all at rate code 3.
    PlacePX40(4, {0, 0, 4});
    mAdmitted.clear();
    mDriver->SetSampleRate(64, DIGITAL_OUTPUT_44K1); // beyond the pairs: ignored
    EXPECT_TRUE(mAdmitted.empty());
    EXPECT_EQ(mDriver->GetSampleRate(64), DIGITAL_OUTPUT_96K);
    mDriver->SetSampleRate(41, DIGITAL_OUTPUT_44K1);
    ASSERT_EQ(mAdmitted.size(), 1u);
    EXPECT_EQ(mAdmitted[0].Command(), cStrondDeviceManager::CMD_SET_DIGITAL_OUTPUT_RATE);
    EXPECT_EQ(mAdmitted[0].mFrame[4], 2);
    EXPECT_EQ(mAdmitted[0].mFrame[5], 3 << 2) << "pair 1 at 44.1 kHz: 3 - 0";
    EXPECT_EQ(mAdmitted[0].mFrame[6], 1 | (1 << 4));
    EXPECT_EQ(mAdmitted[0].mFrame[7], 1 | (8 << 4));
    EXPECT_EQ(mAdmitted[0].mFrame[8], 0x0D);
}

TEST_F(cStrondDeviceManagerTest, ABoxWithoutCardsIsNeverDividedBy)
{
    cSyscallPollLocker lock;
    struct sCase
    {
        int mRow; // hub, YKrel, PX036
        UBYTE mSlot;
    } const cases[] = {{6, 8}, {14, 9}, {15, 3}};
    for (const sCase &c : cases)
    {
        cStrondDeviceManager::sDiscoveredStrondDevice device;
        device.mState = cStrondDeviceManager::DEVICE_PRESENT;
        device.mType = StrondVocabulary::DeviceRow(c.mRow);
        device.mDeviceId = c.mSlot;
        device.mCardIds[0] = 3;
        device.mCardIds[1] = 4;
        mDevices->PlaceDevice(c.mSlot, device);
    }
    mAdmitted.clear();
    for (int port = 0; port < 256; ++port)
    {
        EXPECT_FALSE(mDevices->IsDeluxeMixPre(UBYTE(port)));
        mDevices->AddMicPreMessage(UBYTE(port));
        mDevices->AddSRCBypassMessage(UBYTE(port));
        mDevices->AddDigitalOutputSampleRateMessage(UBYTE(port));
    }
    EXPECT_TRUE(mAdmitted.empty());
    EXPECT_FALSE(mDevices->IsWK3612Present());
}

TEST_F(cStrondDeviceManagerTest, TheDriverStartsAtTheFastestRateAndRefusesOutOfRangePairs)
{
    cSyscallPollLocker lock;
    for (UBYTE pair = 0; pair < cStrondDriverBase::NUMBER_OF_PAIRS; ++pair)
        EXPECT_EQ(mDriver->GetSampleRate(pair), DIGITAL_OUTPUT_96K) << int(pair);
    mDriver->SetPad(128, true);
    EXPECT_FALSE(mDriver->GetPad(128));
    cTraceCollector traces;
    EXPECT_FALSE(mDriver->GetStereoLink(20));
    EXPECT_EQ(traces.Count("ChannelPair = 20 out-of-range"), 1);
    EXPECT_EQ(mDriver->GetMacAddress(0), 0x0011223344000ULL);
    EXPECT_EQ(mDriver->GetMacAddress(4), 0x0011223344004ULL);
}

TEST_F(cStrondDeviceManagerTest, AReplyIsWaitedForByItsIdsPlaceInFive)
{
    // A 400 ms reply with id n is waited 400 + 20 x (n mod 5) - 20 ms.
    const ULONG expected[] = {380, 400, 420, 440, 460, 380};
    for (UBYTE id = 0; id < 6; ++id)
        EXPECT_EQ(cStrondDeviceManager::ReplyTimeout(400, id), expected[id]) << int(id);
    EXPECT_EQ(cStrondDeviceManager::ReplyTimeout(200, 4), 260u);
}

TEST_F(cStrondDeviceManagerTest, AnOwnLinkDriverJoinsItsBoardLinkOnceItsUsersExistAndLeavesIt)
{
    cSyscallPollLocker lock;
    cUSBManager board(nullptr, "Version 3.4");
    {
        cStrondDriver driver(&board, "Test Joined Strond Link", *mStorage, 0x10, 12, true, false);
        EXPECT_EQ(board.GetNumberOfDrivers(), 0) << "not before Initialised";
        driver.Initialised();
        ASSERT_EQ(board.GetNumberOfDrivers(), 1);
        EXPECT_EQ(board.GetDriver(0), &driver);
        EXPECT_EQ(board.GetDriverOrder(0), 33);
        // The surface's paired headers: the base and the next.
        EXPECT_EQ(driver.GetMacAddress(0), 0x10u);
        EXPECT_EQ(driver.GetMacAddress(1), 0x11u);
        EXPECT_EQ(driver.GetMacAddress(2), 0u);
        // Without a board the bus never serves it.
        board.KickerTick();
        EXPECT_EQ(driver.GetUSBState(), cStrondDriverBase::USB_ETHERNET_HEADERS);
    }
    EXPECT_EQ(board.GetNumberOfDrivers(), 0);
}
