// The rack's preamp and remote I/O drivers and its own link's device
// manager inside a whole audio core, with the real patch bay: gains become
// step codes and the patch bay's trims, link ports and patch-bay indexes
// follow the link, deluxe preamps trim nothing until their box goes, the
// digital pairs map onto link pairs, the recall filter reaches the own
// link's outputs, and the personal mixers get their names and codes.
#include "AudioCoreFixture.h"

#include "QVTCommon/AudioSource.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "QVTCommon/StrondDriver.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/StrondProductTypes.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/StageBoxMicPreDriver.h"
#include "RirizOdu/Core/StageBoxStrondAnalogueInputDriver.h"
#include "RirizOdu/Core/StageBoxStrondDeviceManager.h"
#include "RirizOdu/Core/StageBoxStrondDigitalIODrivers.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace StageBoxDriversTestDetail
{
using tMessages = std::vector<cStrondDeviceManager::sStrondMessage>;

// Each test starts from a complete core built in SetUp. The helpers read results back at the patch
// bay or the link, so a test checks what reached the far end and not only what a driver remembers.
class StageBoxDriversTest : public cAudioCoreFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the core is created on top of the opened store, identification and
        // devices. The closing Drain works off what start-up left queued, so a test sees only the
        // effects of its own calls.
        cAudioCoreFixture::SetUp();
        OpenStoreAndIdentification();
        OpenDevices();
        CreateCore();
        Drain();
    }
    cChannelMapper &PatchBay() { return *mCore->GetChannelMapper(); }
    // The patch bay's coefficient for a local input's trim, and for a remote
    // input's (own link or option-card ports).
    SLONG LocalTrim(int input)
    {
        // Coefficients of neighbouring inputs lie two apart, so input 9 is read at
        // LOCAL_INPUT_COEFFICIENTS + 18.
        return PatchBay().GetCoefficient(UWORD(cChannelMapper::LOCAL_INPUT_COEFFICIENTS + 2 * input)).mValue;
    }
    SLONG RemoteTrim(int index, bool ioPort)
    {
        // The own link's indexes come first, and the option cards' begin 128 coefficients later.
        // Own-link index 40 is read at offset 80, while index 261 (slot 2, input 5) is read at 128
        // + 522 = 650. The flag is needed because index 40 alone could mean either the own link or
        // slot 0.
        return PatchBay()
            .GetCoefficient(UWORD(cChannelMapper::STROND_1_COEFFICIENTS + (ioPort ? 128 : 0) + 2 * index))
            .mValue;
    }
    // Trims count 256 to the dB, like the gains: 2278 is about +8.9 dB and -153 about -0.6 dB.
    // Comparing through the same lookup table avoids rounding differences in the expected values.
    static SLONG Coefficient(int trim) { return COEFF_LOOKUP.GetCoeffS4d27(short(trim)); }
    // A box of device-table row `row` present in `slot` of `manager`.
    static void Place(cStrondDeviceManager &manager, UBYTE slot, int row, std::vector<UBYTE> cards)
    {
        // The device record is filled in by hand, so a test needs no discovery traffic to get a
        // box onto a link.
        cStrondDeviceManager::sDiscoveredStrondDevice device;
        device.mState = cStrondDeviceManager::DEVICE_PRESENT;
        device.mType = StrondVocabulary::DeviceRow(row);
        device.mDeviceId = slot;
        device.mPosition = slot;
        // A slot spans 16 ports, so slot 4 starts at port 64. The tests find the slot for a port
        // with the reverse step, port / 16.
        device.mInputStart = UBYTE(16 * slot);
        device.mOutputStart = UBYTE(16 * slot);
        // Exactly four ids are copied below, so a shorter list has to be filled up with zeros
        // first; otherwise memcpy would read past its end.
        cards.resize(4, 0);
        std::memcpy(device.mCardIds, cards.data(), 4);
        manager.PlaceDevice(slot, device);
    }
    cStageBoxStrondDeviceManager &RackLink() { return *mCore->GetStageBoxStrondDeviceManager(); }
    // What the status managers report for a location without a box.
    static cStrondStatusManager::sStrondDeviceStatus NoBoxStatus() { return {}; }
};

// These are row numbers in the StrondVocabulary device table, not product types, and they must
// follow that table if its rows move.
constexpr int ROW_PX40 = 1;
constexpr int ROW_PX2440 = 3;
} // namespace StageBoxDriversTestDetail

using namespace StageBoxDriversTestDetail;

// Checks one local input, number 9, through gain, mute, pad, phantom power, bus poll and offline
// state. The steps build on each other: the last gain of the table is still in force at the end.
TEST_F(StageBoxDriversTest, ALocalPreampsGainBecomesAStepCodeAndThePatchBaysTrim)
{
    cStageBoxMicPreDriver &preamps = *mCore->GetMicPreDriver();
    struct sCase
    {
        // The gain counts 256 to the dB, so 3840 is 15 dB and 15360 is 60 dB. 16000 and -5 lie
        // outside the range and must give the codes of its two ends.
        GAIN mGain;
        UBYTE mCode;
        // The trim is the digital part that the coarse analogue step leaves over. At 60 dB the
        // step code 0x77 needs 2278 / 256, about 8.9 dB, on top, while 15 dB is met by step 0x82
        // with no trim.
        int mTrim;
    } const cases[] = {
        {3840, 0x82, 0}, {15360, 0x77, 2278}, {16000, 0x77, 2278}, {-5, 0x88, -256}, {12 * 256 + 255, 0x28, -153}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mGain);
        // The poll clears the flags of the previous case, so the group and request checks below
        // can only be met by this SetGain. 16000 yields the same code and trim as 15360 and must
        // still raise them.
        preamps.USBSetup();
        preamps.SetGain(9, c.mGain);
        EXPECT_EQ(preamps.GetStepCode(9), c.mCode);
        EXPECT_EQ(preamps.GetTrim(9), c.mTrim);
        EXPECT_EQ(LocalTrim(9), Coefficient(c.mTrim));
        // Input 9 counts towards group 1, and group 0 must stay unflagged.
        EXPECT_TRUE(preamps.IsGroupChanged(1));
        EXPECT_FALSE(preamps.IsGroupChanged(0));
        EXPECT_TRUE(preamps.IsRequestPending());
    }
    // Muting hands the patch bay the lowest gain; unmuting the stored trim.
    preamps.MuteInput(9);
    EXPECT_EQ(LocalTrim(9), Coefficient(cStageBoxMicPreDriver::MUTE_TRIM));
    // Guards the check above: it would prove nothing if the mute trim and the stored -153 shared a
    // coefficient.
    EXPECT_NE(LocalTrim(9), Coefficient(-153));
    preamps.UnMuteInput(9);
    EXPECT_EQ(LocalTrim(9), Coefficient(-153));
    // Pad in the bit above phantom power, four inputs a byte.
    const UBYTE others = UBYTE(preamps.GetPadPhantomByte(2) & ~0x0C);
    // Byte 2 holds inputs 8 to 11. Input 9 is the second of them and owns bits 2 and 3: phantom
    // power is 0x04 and pad is 0x08. The 0x0C mask above therefore keeps only the neighbours'
    // bits, which must come through unchanged.
    preamps.SetPhPwr(9, true);
    preamps.SetPad(9, false);
    EXPECT_EQ(preamps.GetPadPhantomByte(2), others | 0x04);
    preamps.SetPad(9, true);
    EXPECT_EQ(preamps.GetPadPhantomByte(2), others | 0x0C);
    EXPECT_TRUE(preamps.GetPad(9) && preamps.GetPhantomPower(9) && !preamps.GetPad(8) && !preamps.GetPad(10));
    // The pad goes off here so that the offline SetPad(9, true) further down would show if it were
    // taken.
    preamps.SetPad(9, false);
    // The bus poll clears the flags and writes nothing.
    EXPECT_TRUE(preamps.USBSetup());
    // The second poll finds nothing changed since the first and answers false.
    EXPECT_FALSE(preamps.USBSetup());
    EXPECT_FALSE(preamps.IsGroupChanged(1));
    // Offline, settings are ignored.
    preamps.SetOffline(true);
    // If taken, this gain would give code 0x82 and trim 0. Instead the table's last case, code
    // 0x28 with trim -153, has to survive in both the driver and the patch bay.
    preamps.SetGain(9, 3840);
    preamps.SetPad(9, true);
    EXPECT_EQ(preamps.GetStepCode(9), 0x28);
    EXPECT_FALSE(preamps.GetPad(9));
    EXPECT_EQ(LocalTrim(9), Coefficient(-153));
    // An ignored setting must not raise a request either, or the bus would be polled for nothing.
    EXPECT_FALSE(preamps.IsRequestPending());
    preamps.SetOffline(false);
    {
        // The collector has to exist before the call, because it counts the traces made while it
        // lives.
        cTraceCollector traces;
        EXPECT_EQ(preamps.GetAnalogueInput(64), nullptr);
        EXPECT_EQ(traces.Count("Invalid Port Number 64"), 1);
    }
}

// Takes the path of a real client: a message to the preamp's net object, from there to the driver
// and on to the patch bay.
TEST_F(StageBoxDriversTest, APreampObjectsGainReachesItsDriver)
{
    // Object names count from 01 while the drivers count from 0, so "Number 05" is input 4 in the
    // checks below.
    cNetObject *preamp = gRegistryRouter->FindObjectByName("RirizOdu Analogue Input, Number 05");
    ASSERT_NE(preamp, nullptr);
    // The message needs a sender's handle, and this listener supplies one.
    mSource = std::make_unique<cListener>("Stage Box Drivers Test Source");
    // The gain travels with an offset of 0x8000: 0xBC00 - 0x8000 = 0x3C00 = 15360, which is 60 dB
    // at 256 to the dB. Hence code 0x77 and trim 2278, as in the direct test of the driver.
    cJTNetMessage message = MakeCoreMessage(LOCAL_CONNECTION_ID, preamp->GetHandle(), mSource->GetHandle(),
                                            AnalogueInputProtocol::P_GAIN, {0xBC, 0x00}); // 60 dB
    preamp->EntrypointMessage(message);
    Drain();
    EXPECT_EQ(mCore->GetMicPreDriver()->GetStepCode(4), 0x77);
    EXPECT_EQ(LocalTrim(4), Coefficient(2278));
}

// Three numberings meet here: the driver's input number, the port on the link and the patch bay's
// index. Setters take the input, link getters take the port and coefficients are read by the
// index, so a mix-up shows as soon as they differ.
TEST_F(StageBoxDriversTest, RemoteInputsUseTheirLinkPortAndPatchBayIndex)
{
    struct sCase
    {
        int mSlot; // -1 the own link
        UWORD mInput;
        // On the own link, inputs from 32 up skip 32 ports: 31 stays 31, 32 becomes 64 and 40
        // becomes 72. On the option slots the port equals the input.
        UBYTE mPort;
        // The own link uses the input number itself. An option slot adds 128 per slot, so slot 2,
        // input 5 is 2 * 128 + 5 = 261.
        int mIndex;
    } const cases[] = {{-1, 40, 72, 40}, {-1, 31, 31, 31}, {-1, 32, 64, 32}, {2, 5, 5, 261}, {0, 127, 127, 127}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mSlot << "/" << c.mInput);
        cStageBoxStrondAnalogueInputDriver &inputs = *mCore->GetStrondAnalogueInputDriver(c.mSlot);
        // The cast gives both branches of the conditional one common pointer type.
        cStrondDriverBase *link = c.mSlot < 0 ? static_cast<cStrondDriverBase *>(mCore->GetRackLinkDriver())
                                              : mCore->GetSlotLinkDriver(c.mSlot);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(inputs.GetStrondPortNumberFromInputNumber(c.mInput), c.mPort);
        EXPECT_EQ(inputs.GetPatchBayIndex(c.mInput), c.mIndex);
        // A PX2440 (digitally assisted) holding the port.
        Place(*link->GetDeviceManager(), UBYTE(c.mPort / 16), ROW_PX2440, {1, 1});
        // 15 dB is exact in the analogue step, so the link must hold code 0x82 and the untouched
        // gain of 3840. The later 60 dB is there to give a trim other than zero.
        inputs.SetGain(c.mInput, 3840);
        EXPECT_EQ(link->GetMicPreData(c.mPort), 0x82);
        EXPECT_EQ(link->GetMicPreGain(c.mPort), 3840);
        inputs.SetPad(c.mInput, true);
        inputs.SetPhPwr(c.mInput, true);
        EXPECT_TRUE(link->GetPad(c.mPort) && link->GetPhPwr(c.mPort));
        inputs.SetGain(c.mInput, 15360);
        EXPECT_EQ(RemoteTrim(c.mIndex, c.mSlot >= 0), Coefficient(2278));
        inputs.MuteInput(c.mInput);
        EXPECT_EQ(RemoteTrim(c.mIndex, c.mSlot >= 0), Coefficient(cStageBoxStrondAnalogueInputDriver::MUTE_TRIM));
        inputs.UnMuteInput(c.mInput);
        EXPECT_EQ(RemoteTrim(c.mIndex, c.mSlot >= 0), Coefficient(2278));
        // The box must go before the next case. Ports 72 and 64 both fall in slot 4 of the own
        // link, so the case for input 32 would otherwise find the box placed for input 40.
        link->GetDeviceManager()->DisconnectDevice(c.mPort / 16, cStrondDeviceManager::REASON_LOST_LINK, false);
    }
    cTraceCollector traces;
    EXPECT_EQ(mCore->GetStrondAnalogueInputDriver(-1)->GetAnalogueInput(64), nullptr);
    EXPECT_EQ(traces.Count("Invalid Input Number 64"), 1);
    // A slot without a link yields no driver, so callers have to check the pointer.
    EXPECT_EQ(mCore->GetStrondAnalogueInputDriver(3), nullptr);
}

// Follows one card position as its card id goes from 7 (deluxe) to 1 (ordinary) and back, with the
// stored gain left at 60 dB throughout.
TEST_F(StageBoxDriversTest, ADeluxePreampTrimsNothingUntilItsBoxIsReplaced)
{
    cStageBoxStrondAnalogueInputDriver &inputs = *mCore->GetStrondAnalogueInputDriver(-1);
    cStrondDeviceManager &manager = RackLink();
    // Input 40 is link port 72: a PX40 in slot 4, card slot 1 deluxe.
    Place(manager, 4, ROW_PX40, {1, 7});
    // Location 0 is the own link. The status passed in names no box, so the card ids must come
    // from the device manager, which Place has just filled. The status change is the cue to look
    // at them again.
    mCore->StrondDeviceStatusChanged(0, NoBoxStatus());
    // On an ordinary card this gain gives trim 2278; the deluxe card must hold it at 0.
    inputs.SetGain(40, 15360);
    EXPECT_EQ(inputs.GetTrim(40), 0);
    inputs.SetGain(32, 15360); // card slot 0, an ordinary preamp
    EXPECT_EQ(inputs.GetTrim(32), 2278);
    EXPECT_EQ(RemoteTrim(32, false), Coefficient(2278));
    // The same box with an ordinary card: the table trim comes back and
    // reaches the patch bay.
    Place(manager, 4, ROW_PX40, {1, 1});
    // No gain is set again here. The driver has to work out the trim anew from the 15360 it stored
    // earlier.
    mCore->StrondDeviceStatusChanged(0, NoBoxStatus());
    EXPECT_EQ(inputs.GetTrim(40), 2278);
    EXPECT_EQ(RemoteTrim(40, false), Coefficient(2278));
    // Another location's change leaves the own link alone.
    Place(manager, 4, ROW_PX40, {1, 7});
    // The manager now holds a deluxe card again, but the change is reported for location 2, so
    // input 40 keeps the trim it had.
    mCore->StrondDeviceStatusChanged(2, NoBoxStatus());
    EXPECT_EQ(inputs.GetTrim(40), 2278);
}

// Only unassisted cards lose their trim, since nothing in them would use one. Inputs on either
// side of each card border are checked.
TEST_F(StageBoxDriversTest, ABoxStatusPutsTheTrimsOfItsUnassistedCardsBackToUnity)
{
    // A PX40 on the own link from input 32: cards 0 and 2 amplify
    // digitally (id 1), cards 1 and 3 do not (id 2); eight inputs a card.
    cStrondStatusManager::sStrondDeviceStatus status;
    status.mPresent = true;
    status.mProductType = PRODUCT_PX40;
    // With eight inputs a card, card 0 covers 32 to 39, card 1 covers 40 to 47, card 2 covers 48
    // to 55 and card 3 covers 56 to 63.
    status.mInputStart = 32;
    const UBYTE cards[] = {1, 2, 1, 2};
    std::memcpy(status.mCardIds, cards, sizeof cards);
    const GAIN trim = -20 * 256;
    struct sCase
    {
        // Input 31 lies just below the box and guards against a range that starts one too early.
        int mInput;
        bool mReset;
    } const cases[] = {{32, false}, {39, false}, {40, true}, {47, true}, {48, false}, {63, true}, {31, false}};
    // Every input under test starts at -20 dB, so a reset to 0 dB cannot be mistaken for a value
    // that was there before.
    for (const sCase &c : cases)
        PatchBay().SetStrondInputGain(UWORD(c.mInput), trim, false);
    mCore->StrondDeviceStatusChanged(0, status);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mInput);
        EXPECT_EQ(RemoteTrim(c.mInput, false), Coefficient(c.mReset ? 0 : trim));
    }

    // A location the rack does not have is told to the patch bay first,
    // which traces it too, and touches no trim.
    cTraceCollector traces;
    // The status still describes a valid box, so the location alone is the reason for refusing it.
    mCore->StrondDeviceStatusChanged(4, status);
    // A status without a box has no cards to go through, so the trims stay as they are.
    mCore->StrondDeviceStatusChanged(0, NoBoxStatus());
    EXPECT_EQ(traces.Count("Unhandled StrondLocation 4"), 1);
    EXPECT_EQ(traces.Count("Unhandled Strond Status Changed 4"), 1);
    EXPECT_EQ(RemoteTrim(32, false), Coefficient(trim));
}

// Writes through the drivers by pair number and reads back from the link by link pair, for the own
// link and for option slots.
TEST_F(StageBoxDriversTest, DigitalPairsMapOntoLinkPairsAndTheOwnOutputsTakeTheirRecallFilter)
{
    struct sCase
    {
        int mSlot;
        UWORD mPair;
        // On the own link, pairs from 16 up skip 16 link pairs: 15 stays 15, 16 becomes 32 and 20
        // becomes 36. This is the input rule halved, two channels to a pair. Option slots map one
        // to one.
        UBYTE mLinkPair;
    } const cases[] = {{-1, 20, 36}, {-1, 15, 15}, {-1, 16, 32}, {1, 20, 20}, {2, 63, 63}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mSlot << "/" << c.mPair);
        cStrondDriverBase *link = c.mSlot < 0 ? static_cast<cStrondDriverBase *>(mCore->GetRackLinkDriver())
                                              : mCore->GetSlotLinkDriver(c.mSlot);
        mCore->GetStrondDigitalInputDriver(c.mSlot)->SetSRCBypass(c.mPair, true);
        EXPECT_TRUE(link->GetSRCBypass(c.mLinkPair));
        mCore->GetStrondDigitalOutputDriver(c.mSlot)->SetSampleRate(c.mPair, DIGITAL_OUTPUT_48K);
        EXPECT_EQ(link->GetSampleRate(c.mLinkPair), DIGITAL_OUTPUT_48K);
    }
    // Pair 20 was set through the driver and landed on link pair 36, so link pair 20 must be
    // untouched. The case for slot 1 that does use link pair 20 belongs to another link.
    EXPECT_FALSE(mCore->GetRackLinkDriver()->GetSRCBypass(20));
    EXPECT_EQ(mCore->GetStrondDigitalInputDriver(-1)->GetNumberOfObjects(), 32);
    EXPECT_EQ(mCore->GetStrondDigitalOutputDriver(0)->GetNumberOfObjects(), 64);
    {
        cTraceCollector traces;
        // The own link has 32 pairs, so 32 is the first number past the end.
        EXPECT_EQ(mCore->GetStrondDigitalOutputDriver(-1)->GetPX40DigitalOutput(32), nullptr);
        EXPECT_EQ(traces.Count("Invalid Port Number 32"), 1);
    }

    sStageBoxOtherSceneSafeRecallFilter filter;
    filter.mPXOutputSampleRate = true;
    // Makes sure that the field set above is the one behind the own link's outputs; without it the
    // loop below would test nothing.
    ASSERT_TRUE(filter.IsSet(sStageBoxOtherSceneSafeRecallFilter::RACK_LINK_DIGITAL_OUTPUTS));
    mCore->OtherRecallFilterChanged(filter);
    for (UWORD pair = 0; pair < 32; ++pair)
        EXPECT_TRUE(mCore->GetStrondDigitalOutputDriver(-1)->GetPX40DigitalOutput(pair)->GetRecallFilter()) << pair;
    // The filter covers the own link only, so an option slot's outputs must not follow it.
    EXPECT_FALSE(mCore->GetStrondDigitalOutputDriver(0)->GetPX40DigitalOutput(0)->GetRecallFilter());
    // A default filter has to take the flag back off the outputs, not merely leave it unset.
    mCore->OtherRecallFilterChanged(sStageBoxOtherSceneSafeRecallFilter());
    EXPECT_FALSE(mCore->GetStrondDigitalOutputDriver(-1)->GetPX40DigitalOutput(31)->GetRecallFilter());
}

// Names are sent in slices: one call in four admits a message for the next channel, so the link is
// never given all 40 at once.
TEST_F(StageBoxDriversTest, ThePersonalMixersGetOneNameEveryFourthCallInTurn)
{
    tMessages admitted;
    // The observer copies each message as it is admitted, so the frames can be checked without any
    // box on the link.
    RackLink().SetAdmissionObserver(
        [&admitted](const cStrondDeviceManager::sStrondMessage &message) { admitted.push_back(message); });
    for (int call = 0; call < 3; ++call)
        RackLink().SendVJNames();
    EXPECT_TRUE(admitted.empty());
    // This brings the total to 160 calls, and 160 / 4 = 40 messages, exactly one round of the
    // channels.
    for (int call = 3; call < 160; ++call)
        RackLink().SendVJNames();
    ASSERT_EQ(admitted.size(), 40u);
    for (size_t k = 0; k < admitted.size(); ++k)
    {
        const auto &message = admitted[k];
        EXPECT_EQ(message.Command(), cStageBoxStrondDeviceManager::CMD_CHANNEL_NAMES);
        EXPECT_EQ(message.mFrame[0], 0x0F);
        EXPECT_EQ(message.DeviceId(), 0xFF);
        EXPECT_EQ(message.mFrame[4], k) << "channels in turn";
        EXPECT_EQ(message.mBytesToTransfer, 16);
        // Names go out without a reply or retries.
        EXPECT_FALSE(message.mExpectsReply);
        EXPECT_EQ(message.mMaximumRetries, 0);
    }
    EXPECT_EQ(RackLink().GetCurrentVJChannel(), 0) << "39 wraps to 0";

    // An eight-character name: seven characters and a zero byte.
    admitted.clear();
    // The 16-byte frame has the name in bytes 5 to 11, its closing zero in 12, the stereo flag in
    // 13 and the last two arguments in 14 and 15. The H of "Drums OH" is dropped to keep room for
    // the zero.
    RackLink().AddChannelNameAndStereoMessage(12, "Drums OH", true, 4, 7);
    ASSERT_EQ(admitted.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&admitted[0].mFrame[5]), 7), "Drums O");
    EXPECT_EQ(admitted[0].mFrame[12], 0);
    EXPECT_EQ(admitted[0].mFrame[13], 1);
    EXPECT_EQ(admitted[0].mFrame[14], 4);
    EXPECT_EQ(admitted[0].mFrame[15], 7);
}

// Rebuilds the core with its own mixer configuration, because the place of an FX send among the
// strips depends on how many mono sends there are.
TEST_F(StageBoxDriversTest, SourcesMapOntoStripsNamesAndPersonalMixerCodes)
{
    // Two mono FX sends and a stereo one.
    mCore.reset();
    // The core goes first and the identification after it, the reverse of the order in which they
    // were made. The configuration is then stored before CreateCore, so that the new core starts
    // with it.
    mIdentification.reset();
    OpenStoreAndIdentification();
    sMixerConfigurationSettings configuration = mIdentification->GetMixerConfiguration();
    configuration.mNumberOfMonoGroups = 4;
    configuration.mNumberOfMonoFXSends = 2;
    configuration.mNumberOfStereoFXSends = 1;
    ASSERT_TRUE(mIdentification->SetMixerConfiguration(configuration));
    OpenDevices();
    CreateCore();
    Drain();
    struct sCase
    {
        eAudioSourceType mKind;
        // For stereo groups and matrices the number counts sides, two to a strip: group 6 is strip
        // 3 and matrix 5 is strip 2. FX sends count whole sends, mono ones first: 1 is mono strip
        // 1, 2 is stereo strip 0, and 3 is past the end and has no strip.
        int mNumber;
        eChannelStripType mType;
        int mStrip;
        UBYTE mVJType;
        // Mostly the source's own number. The second link's inputs continue after the first 32, so
        // its input 3 is sent as 35.
        UBYTE mVJNumber;
    } const cases[] = {
        {SOURCE_INPUT_DIRECT_OUT, 9, INPUT_CHANNEL, 9, 3, 9},
        {SOURCE_INPUT_INSERT_SEND_2, 3, INPUT_CHANNEL, 3, 4, 3},
        {SOURCE_STEREO_GROUP, 6, STEREO_GROUP_CHANNEL, 3, 9, 6},
        {SOURCE_MONO_AUX_INSERT_SEND, 2, MONO_AUX_CHANNEL, 2, 19, 2},
        {SOURCE_STEREO_MATRIX_INSERT_SEND, 5, STEREO_MATRIX_CHANNEL, 2, 23, 5},
        {SOURCE_MAIN, 1, MAIN_CHANNEL, 1, 12, 1},
        {SOURCE_FX_SEND, 1, MONO_FX_SEND_CHANNEL, 1, 25, 1},
        {SOURCE_FX_SEND, 2, STEREO_FX_SEND_CHANNEL, 0, 25, 2},
        {SOURCE_FX_SEND, 3, NO_CHANNEL_STRIP, 0, 25, 3},
        {SOURCE_WEDGE, 4, MONO_WEDGE_CHANNEL, 0, 26, 4},
        {SOURCE_IEM, 1, STEREO_IEM_CHANNEL, 0, 29, 1},
        {SOURCE_STAGEBOX_INPUT, 3, NO_CHANNEL_STRIP, 0, 3, 3},
        {SOURCE_STROND_2_INPUT, 3, NO_CHANNEL_STRIP, 0, 1, 35},
        {SOURCE_FPGA_SIG_GEN, 0, NO_CHANNEL_STRIP, 0, 16, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mKind) << "/" << c.mNumber);
        const sAudioSource source = {c.mKind, UWORD(c.mNumber), 0};
        const sChannelStripKey key = RackLink().GetChannelStripKeyForAudioSource(source);
        EXPECT_EQ(key.mChannelStripType, c.mType);
        EXPECT_EQ(key.mChannelStripNumber, c.mStrip);
        EXPECT_EQ(cStageBoxStrondDeviceManager::GetVJ2AudioSourceType(c.mKind), c.mVJType);
        EXPECT_EQ(cStageBoxStrondDeviceManager::GetVJ2AudioSourceNumber(c.mKind, UBYTE(c.mNumber)), c.mVJNumber);
    }

    auto name = [this](eAudioSourceType kind, int number) {
        char buffer[cStageBoxStrondDeviceManager::NAME_BUFFER_SIZE];
        // The buffer is filled with x so that a missing terminator shows in its last byte.
        std::memset(buffer, 'x', sizeof buffer);
        RackLink().GetChannelNameForAudioSource({kind, UWORD(number), 0}, buffer);
        EXPECT_EQ(buffer[sizeof buffer - 1], '\0');
        return std::string(buffer);
    };
    EXPECT_EQ(name(SOURCE_STROND_2_INPUT, 3), "PX3-4");
    EXPECT_EQ(name(SOURCE_STROND_1_INPUT, 0), "PX1-1");
    // The number is shown counting from 1 without wrapping at 16 bits: the full text would be
    // "PX1-65536", and its last digit is cut off.
    EXPECT_EQ(name(SOURCE_STROND_1_INPUT, 65535), "PX1-6553") << "cut to eight bytes";
    EXPECT_EQ(name(SOURCE_ZORVANE_INPUT, 7), "Surf");
    // Returns count sides as well: 5 / 2 + 1 = 3.
    EXPECT_EQ(name(SOURCE_FX_RETURN, 5), "FX-3");
    EXPECT_EQ(name(SOURCE_WEDGE, 0), "");
    // Once a strip has a name and a colour, the sources tapped from it (direct out, insert send)
    // must report them.
    mCore->SetChannelName({INPUT_CHANNEL, 9}, "Kick In");
    mCore->SetChannelColour({INPUT_CHANNEL, 9}, 3);
    Drain();
    EXPECT_EQ(name(SOURCE_INPUT_DIRECT_OUT, 9), "Kick In");
    EXPECT_EQ(RackLink().GetChannelColourForAudioSource({SOURCE_INPUT_INSERT_SEND_1, 9, 0}), 3);
    char socket[cStageBoxStrondDeviceManager::NAME_BUFFER_SIZE];
    RackLink().GetSocketNameForAudioSource({SOURCE_INPUT_DIRECT_OUT, 9, 0}, socket);
    EXPECT_STREQ(socket, "Kick In");
}

// Compares the whole frame byte by byte, since the two texts have fixed places and anything left
// over from other data would be sent along.
TEST_F(StageBoxDriversTest, AnLCDMessageCopiesEachTextUpToItsEndAndPadsWithZeros)
{
    tMessages admitted;
    RackLink().SetAdmissionObserver(
        [&admitted](const cStrondDeviceManager::sStrondMessage &message) { admitted.push_back(message); });
    cStrondDeviceManager &base = RackLink();
    base.AddLCDDataMessage(3, true, 9, "AB", "12345678", 5, 6);
    ASSERT_EQ(admitted.size(), 1u);
    // Each text has eight bytes: "AB" is followed by six zeros, while "12345678" fills its field
    // and has no terminator. The arguments 3, true and 9 appear in bytes 1, 4 and 5, and 5 and 6
    // in bytes 22 and 23.
    const UBYTE expected[25] = {0x17, 3, 0xFF, 27, 1, 9, 'A', 'B', 0, 0, 0, 0, 0, 0,
                                '1', '2', '3', '4', '5', '6', '7', '8', 5, 6, 0};
    EXPECT_EQ(std::vector<UBYTE>(admitted[0].mFrame, admitted[0].mFrame + 25),
              std::vector<UBYTE>(expected, expected + 25));
    // Bytes 0 to 23 are sent. The 25th byte compared above lies behind them and must still be
    // zero.
    EXPECT_EQ(admitted[0].mBytesToTransfer, 24);
    // Unlike the channel names, this message waits for a reply and is repeated up to seven times.
    EXPECT_TRUE(admitted[0].mExpectsReply && admitted[0].mNeedsMessageId);
    EXPECT_EQ(admitted[0].mMaximumRetries, 7);
}
