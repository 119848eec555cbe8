// The firmware update of a remote I/O box through the scripted link: the
// table's rows, the version check on discovery, update mode once a second,
// the image in 16-byte chunks at their flash addresses, the last message
// and the drop that restarts the box, and every way an update fails.
#include "StrondLinkFixture.h"

#include "QVTCommon/StrondFirmware.h"

namespace StrondFirmwareTestDetail
{
using namespace StrondLinkFixture;
using FM = cStrondDeviceManager;

class cStrondFirmwareTest : public cStrondLinkTest
{
protected:
    // A box found with `version` and confirmed in slot 0, kicked until its
    // update mode is asked for.
    void StartUpdate(UBYTE board, const char *version)
    {
        Open();
        SetLinkFlags(0x01);
        Discover(0, 0x0A0B0C0D0E01ULL, board, version, 0, {1});
        ASSERT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_REQUESTED);
        for (int kick = 0; kick < 60 && Admitted(FM::CMD_ENTER_UPDATE_MODE) == 0; ++kick)
            Service(true);
        ASSERT_EQ(Admitted(FM::CMD_ENTER_UPDATE_MODE), 1);
        ASSERT_EQ(mDevices->GetManagerUpdateState(), 1u);
        ASSERT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_UPDATING);
    }
    static ULONG Address(const tMessage &message)
    {
        return ULONG(message.mFrame[6]) << 16 | ULONG(message.mFrame[7]) << 8 | message.mFrame[8];
    }
    // Confirms every data chunk admitted, in order, as the box would; the
    // chunks seen.
    std::vector<tMessage> ConfirmAllChunks(size_t limit)
    {
        std::vector<tMessage> chunks;
        for (size_t i = 0; i < mAdmitted.size() && chunks.size() < limit; ++i)
        {
            const tMessage message = mAdmitted[i];
            if (message.Command() != FM::CMD_UPDATE_DATA || message.mFrame[4] != 0)
                continue;
            chunks.push_back(message);
            ConfirmId(message.MessageId(), FM::CMD_UPDATE_DATA);
        }
        return chunks;
    }
    const tMessage *LastMessage() const
    {
        for (const tMessage &message : mAdmitted)
            if (message.Command() == FM::CMD_UPDATE_DATA && message.mFrame[4] == 1)
                return &message;
        return nullptr;
    }
};
} // namespace StrondFirmwareTestDetail

using namespace StrondFirmwareTestDetail;

TEST_F(cStrondFirmwareTest, EachBoxFindsItsRowAndItsLimit)
{
    struct sCase
    {
        int mDeviceRow;
        ULONG mTimeout;
        ULONG mFlash;
        ULONG mSize;
        const char *mVersion;
    } const cases[] = {{1, 200000, 0x80000, 465028, "40"},  {6, 300000, 0x200000, 1157444, "33"},
                       {16, 360000, 0x80000, 465304, "33"}, {4, 200000, 0, 275791, "65"},
                       {18, 200000, 0, 279871, "64"},       {8, 200000, 0x80000, 0, "34"}};
    cSyscallPollLocker lock;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mDeviceRow);
        const sAudioRackDevice *device = StrondVocabulary::DeviceRow(c.mDeviceRow);
        const sAudioRackFirmware *row = FM::GetFirmware(device);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mTimeout, c.mTimeout);
        EXPECT_EQ(row->mFlashAddress, c.mFlash);
        EXPECT_EQ(row->mSize, c.mSize);
        EXPECT_STREQ(row->mVersion, c.mVersion);
        EXPECT_EQ(row->mImage == nullptr, c.mSize == 0);
        // Update mode asked of a placed box takes the row's limit.
        Open();
        FM::sDiscoveredStrondDevice box;
        box.mState = FM::DEVICE_PRESENT;
        box.mType = device;
        box.mDeviceId = 8;
        mDevices->PlaceDevice(8, box);
        mDevices->AddEnterUpdateMessage(8);
        EXPECT_EQ(mDevices->GetUpdateTimeout(), c.mTimeout);
        mDevices->CancelUpdate();
    }
    EXPECT_EQ(FM::GetFirmware(nullptr), nullptr);
    // The generated images hold a fixed pattern.
    EXPECT_EQ(FM::mPX40Firmware[0], 0x00);
    EXPECT_EQ(FM::mPX40Firmware[255], 0xFF);
    EXPECT_EQ(FM::mPX2440LEFirmware[275790], UBYTE(275790 % 256));
}

TEST_F(cStrondFirmwareTest, ABoxWithTheTablesVersionIsSetUpAndOneWithoutItIsUpdated)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    Discover(0, 0x0101, BOARD_PX40, "40", 0, {1});
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_NONE);
    EXPECT_EQ(Admitted(FM::CMD_MIC_PRE_SETTINGS), 1);
    Kicks(60);
    EXPECT_EQ(Admitted(FM::CMD_ENTER_UPDATE_MODE), 0);

    StartUpdate(BOARD_PX40, "39");
    EXPECT_EQ(Admitted(FM::CMD_MIC_PRE_SETTINGS), 0) << "updated, not set up";
    EXPECT_EQ(mDevices->GetUpdateTimeout(), 200000u);
    Confirm(FM::CMD_ENTER_UPDATE_MODE);
    EXPECT_EQ(mDevices->GetManagerUpdateState(), 2u);
    ASSERT_GE(Admitted(FM::CMD_UPDATE_DATA), 8);
    const tMessage *first = nullptr;
    for (const tMessage &message : mAdmitted)
        if (message.Command() == FM::CMD_UPDATE_DATA)
        {
            first = &message;
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mFrame[0], 24);
    EXPECT_EQ(first->DeviceId(), 0);
    EXPECT_EQ(first->mFrame[4], 0);
    EXPECT_EQ(first->mFrame[5], 2);
    EXPECT_EQ(Address(*first), 0x080000u);
    EXPECT_EQ(std::vector<UBYTE>(first->mFrame + 9, first->mFrame + 25),
              std::vector<UBYTE>(FM::mPX40Firmware, FM::mPX40Firmware + 16));
    EXPECT_EQ(first->mBytesToTransfer, 25);
    EXPECT_EQ(first->mTimeout, 800u);
    EXPECT_EQ(first->mMaximumRetries, 7);

    // While it runs, no discovery goes out and replies are ignored.
    // (A discovery sent before may still be retried.)
    mAdmitted.clear();
    Kicks(60);
    EXPECT_EQ(mDevices->GetManagerUpdateState(), 2u);
    for (const tMessage &message : mAdmitted)
        EXPECT_FALSE(message.Command() == FM::CMD_DISCOVERY && message.mRetries == 0) << "a new discovery";
    Deliver(Discovery(0x0202, BOARD_PX2440, "45", 0));
    EXPECT_EQ(TakenSlots(), 1);
}

TEST_F(cStrondFirmwareTest, APX2440LEIsSentInSixteenByteChunksFromAddressZeroAndRestartsWhenDone)
{
    cSyscallPollLocker lock;
    StartUpdate(BOARD_PX2440LE, "64");
    Confirm(FM::CMD_ENTER_UPDATE_MODE);
    const std::vector<tMessage> chunks = ConfirmAllChunks(20000);
    ASSERT_EQ(chunks.size(), 17237u) << "17236 of 16 bytes and one of 15";
    for (size_t k = 0; k < chunks.size(); ++k)
        ASSERT_EQ(Address(chunks[k]), 16 * k) << k;
    const tMessage &tail = chunks.back();
    EXPECT_EQ(275791 - Address(tail), 15u);
    EXPECT_EQ(tail.mFrame[9 + 14], FM::mPX2440LEFirmware[275790]);
    EXPECT_EQ(tail.mFrame[9 + 15], 0) << "padded";
    // Every chunk confirmed: the last message, and the box restarts.
    const tMessage *last = LastMessage();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(mDevices->GetManagerUpdateState(), 0u);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_COMPLETE);
    cTraceCollector traces;
    ConfirmId(last->MessageId(), FM::CMD_UPDATE_DATA);
    EXPECT_EQ(traces.Count("dropped: Update complete"), 1);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mState, FM::DEVICE_EMPTY);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_COMPLETE) << "kept through the drop";
    // Once the link's object has sent it, the state goes back to none.
    mLink->UpdateCompleteStateSent(0);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_NONE);
    mLink->UpdateCompleteStateSent(0);
    EXPECT_EQ(traces.Count("Attempting to reset from invalid PX update state."), 1);
    // The restarted box is found again, now with the table's version.
    Kicks(50 * 11);
    SetLinkFlags(0x01);
    Discover(0, 0x0A0B0C0D0E01ULL, BOARD_PX2440LE, "65", 0, {1});
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_NONE);
}

TEST_F(cStrondFirmwareTest, ABoxThatCannotBeUpdatedWorksOnWithItsFirmware)
{
    cSyscallPollLocker lock;
    Open();
    SetLinkFlags(0x01);
    cTraceCollector traces;
    Discover(0, 0x0303, BOARD_PX2660WLCD, "33", 0, {1});
    EXPECT_EQ(traces.Count("Updating of PX-2660WLCD devices is not supported. The system will attempt to work "
                           "with the firmware already in the unit."),
              1);
    EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_NONE);
    EXPECT_EQ(Admitted(FM::CMD_MIC_PRE_SETTINGS), 1);
}

TEST_F(cStrondFirmwareTest, AnUpdateFailsOnItsTimeOutRetriesADropOrACancel)
{
    enum eWay
    {
        TIME_OUT,
        RETRIES,
        DROP,
        CANCEL
    };
    struct sCase
    {
        eWay mWay;
        const char *mDropText; // the reason the box goes with
    } const cases[] = {{TIME_OUT, "Update timed out"},
                       {RETRIES, "Update timed out"},
                       {DROP, "Lost link"},
                       {CANCEL, "Update timed out"}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mWay));
        cEventRecorder events;
        cSyscallPollLocker lock;
        StartUpdate(BOARD_PX40, "39");
        cTraceCollector traces;
        switch (c.mWay)
        {
        case TIME_OUT:
            // Update mode confirmed, the chunks never are: each retries
            // out first; with retries answered the watchdog ends it.
            Confirm(FM::CMD_ENTER_UPDATE_MODE);
            for (int kick = 0; kick < 200000 / 20 + 10 && mDevices->GetManagerUpdateState() != 0; ++kick)
            {
                const size_t before = mAdmitted.size();
                Service(true);
                // Whatever went out again is answered but for its chunk.
                for (size_t i = before; i < mAdmitted.size(); ++i)
                    if (mAdmitted[i].Command() == FM::CMD_UPDATE_DATA && mAdmitted[i].mRetries > 0)
                        mAdmitted[i].mRetries = 0;
            }
            break;
        case RETRIES:
            for (int kick = 0; kick < 500 && mDevices->GetManagerUpdateState() != 0; ++kick)
                Service(true);
            break;
        case DROP: mDevices->DisconnectDevice(0, FM::REASON_LOST_LINK, true); break;
        case CANCEL: mDevices->CancelUpdate(); break;
        }
        EXPECT_EQ(mDevices->GetManagerUpdateState(), 0u);
        EXPECT_EQ(mDevices->GetDeviceDetails(0).mUpdateState, FM::UPDATE_FAILED);
        EXPECT_EQ(mDevices->GetDeviceDetails(0).mState, FM::DEVICE_EMPTY);
        EXPECT_EQ(traces.Count(QString("dropped: ") + c.mDropText), 1);
        EXPECT_EQ(events.Events("Strond Device Update Failed."), 1);
    }
}
