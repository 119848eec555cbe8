// The preamps and digital pairs of remote I/O expanders on the surface's
// links, against a simulated expander: trims for digitally assisted cards
// only (none for a deluxe preamp), slot 5's channels above 128, a status
// change that re-sends the trims, and the digital pairs' objects, statuses
// and tracking.
#include "Surface/Core/AudioIO/AudioIOTestSupport.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/PortBPlusManager.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/StrondDeviceManager.h"
#include "QVTCommon/StrondDriverBase.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/AudioIO/SurfaceDigitalIODrivers.h"
#include "Surface/Core/AudioIO/SurfaceStrondAnalogueInputDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"

#include <QTemporaryDir>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SurfaceStrondIOTestDetail
{
// An expander whose cards are read from a table.
class cSimulatedExpander : public cStrondDeviceManager
{
public:
    // Each answer is plain membership in a set the test fills, so a port missing from all three
    // sets counts as no deluxe preamp, not assisted and not analogue.
    bool IsDeluxeMixPre(UBYTE input) const override { return mDeluxe.count(input) != 0; }
    bool PortHasDigitalAssistance(UBYTE input) const override { return mAssisted.count(input) != 0; }
    bool IsAnalogueInput(UBYTE input) const override { return mAnalogue.count(input) != 0; }
    std::set<UBYTE> mDeluxe;
    std::set<UBYTE> mAssisted;
    std::set<UBYTE> mAnalogue;
};

// Adds to the base fixture the Strond drivers of each link, so a test finds them already made and
// starts from their default gains and rates.
class cSurfaceStrondIOTest : public AudioIOTestSupport::cAudioIOFixture
{
protected:
    void SetUp() override
    {
        // The base makes mAudio, which the loop below needs, so it runs first and outside the
        // lock.
        cAudioIOFixture::SetUp();
        cSyscallPollLocker lock;
        for (int link = 0; link < cSurfaceAudioIO::NUMBER_OF_LINKS; ++link)
            mAudio->CreateStrondDrivers(link);
    }

    // The trims test gives the links this object's address. As a fixture member it lives on after
    // the test body, which a local would not.
    cSimulatedExpander mExpander;
};

TEST_F(cSurfaceStrondIOTest, EveryLinkHasItsNamedPreampsAndPairs)
{
    // These names are what other objects look up, so their exact spelling counts. Slot 5's
    // analogue name has no comma before "Number", while its digital name has one. There is one
    // digital pair to two analogue inputs: 32 and 16, 128 and 64.
    for (const char *name :
         {"Surface Strond Analogue Input, Number 32", "Surface Port B Strond Analogue Input, Slot 4, Number 128",
          "Surface Port B Strond Analogue Input, Slot 5 Number 128", "Surface Strond Digital Input, Number 16",
          "Surface Strond Digital Output, Number 16", "Surface Port B Strond Digital Input, Slot 4, Number 64",
          "Surface Port B Strond Digital Output, Slot 5, Number 64"})
        EXPECT_NE(AudioIOTestSupport::Handle(name), INVALID_HANDLE) << name;
    // The first two are one past the last preamp and pair of the surface's own link. The third is
    // slot 5's analogue name spelt with a comma, which must not resolve.
    for (const char *name : {"Surface Strond Analogue Input, Number 33", "Surface Strond Digital Input, Number 17",
                             "Surface Port B Strond Analogue Input, Slot 5, Number 01"})
        EXPECT_EQ(AudioIOTestSupport::Handle(name), INVALID_HANDLE) << name;
    // A preamp's status is its version, 1, then the gain, whose first byte is whole dB: 0x1B is
    // the default 27 dB.
    EXPECT_EQ(AudioIOTestSupport::Status("Surface Strond Analogue Input, Number 01"),
              (std::vector<UBYTE>{1, 0x1B, 0, 0, 0}));
    // An output pair's status is its version and its rate byte. The default 3 is the 96K that the
    // link reports two lines down for its last pair, index 15.
    EXPECT_EQ(AudioIOTestSupport::Status("Surface Strond Digital Output, Number 01"), (std::vector<UBYTE>{1, 3}));
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetMicPreData(0), 0x14);
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetSampleRate(15), DIGITAL_OUTPUT_96K);

    cSyscallPollLocker lock;
    EXPECT_EQ(mAudio->GetStrondDigitalInputs(0)->GetNumberOfObjects(), 16);
    // Valid indices run from 0 to 15, so 16 is the first one refused: the call gives a null
    // pointer and prints a trace. The capture has to start before the call to see it.
    testing::internal::CaptureStdout();
    EXPECT_EQ(mAudio->GetStrondDigitalInputs(0)->GetPX40DigitalInput(16), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid Port Number 16"), std::string::npos);
}

TEST_F(cSurfaceStrondIOTest, TrimsGoToThePatchBayOnlyForDigitallyAssistedCards)
{
    cSyscallPollLocker lock;
    // Input 2 is left out of each set on purpose: it is the counterexample both for the gain below
    // and for the mute at the end.
    mExpander.mAssisted = {0, 1, 3};
    mExpander.mDeluxe = {1};
    mExpander.mAnalogue = {0, 1, 3};
    for (int link = 0; link < cSurfaceAudioIO::NUMBER_OF_LINKS; ++link)
        mAudio->GetStrondLink(link)->SetDeviceManager(&mExpander);
    cSurfaceStrondAnalogueInputDriver &own = *mAudio->GetStrondAnalogueInputs(0);
    // Driver index 2 is option slot 5; 0 is the surface's own link and 1 is slot 4.
    cSurfaceStrondAnalogueInputDriver &slot5 = *mAudio->GetStrondAnalogueInputs(2);
    // An input's trim coefficient stands at 18 + 2 * input on the own link, so this is input 2's,
    // read before any gain is set.
    const SLONG before = Coefficient(18 + 2 * 2);

    own.SetGain(0, 0x2100); // 33 dB: trim 51
    // The link gets whole dB as preamp data, the high byte of the gain (0x21 is 33), and keeps the
    // full 16-bit gain beside it.
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetMicPreData(0), 0x21);
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetMicPreGain(0), 0x2100);
    EXPECT_EQ(Coefficient(18), COEFF_LOOKUP.GetCoeffS4d27(51));
    // The same gain on an unassisted input must leave the patch bay's coefficient exactly as it
    // was read above.
    own.SetGain(2, 0x2100);
    EXPECT_EQ(Coefficient(18 + 4), before) << "no digital assistance: the patch bay keeps its trim";
    // 0x4000 asks for 64 dB; the driver limits it to 0x3C00, which is 60, before it reaches the
    // link.
    own.SetGain(0, 0x4000);
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetMicPreGain(0), 0x3C00) << "at most 60 dB";

    // The deluxe preamp's trim is 0 until the expander says otherwise.
    EXPECT_EQ(own.GetTrim(1), -25) << "27 dB's trim: read at construction, before the expander answered";
    // The driver holds on to the trims it has read, so a new device manager alone changes nothing.
    // This call makes it read them again and send them to the patch bay.
    own.StrondDeviceStatusChanged();
    EXPECT_EQ(own.GetTrim(1), 0);
    EXPECT_EQ(Coefficient(18 + 2), COEFF_LOOKUP.GetCoeffS4d27(0));

    // Slot 5's inputs are the patch bay's channels from 128 up.
    slot5.SetGain(3, 0x1E00); // 30 dB: trim 0
    // 338 is 18 plus two for each of the 32 own and 128 slot 4 preamps, so input 3 of slot 5 has
    // its trim at 344.
    EXPECT_EQ(Coefficient(338 + 2 * 3), COEFF_LOOKUP.GetCoeffS4d27(0));
    // A mute goes out through the same coefficient as the trim, as the lookup's entry for -32767.
    // Unmuting has to bring back the trim that belongs to the gain, here 0 for 30 dB.
    slot5.MuteInput(3);
    EXPECT_EQ(Coefficient(338 + 2 * 3), COEFF_LOOKUP.GetCoeffS4d27(-32767));
    slot5.UnMuteInput(3);
    EXPECT_EQ(Coefficient(338 + 2 * 3), COEFF_LOOKUP.GetCoeffS4d27(0));
    // Input 2 is not in mAnalogue, so its mute must not write the patch bay.
    slot5.MuteInput(2);
    EXPECT_NE(Coefficient(338 + 2 * 2), COEFF_LOOKUP.GetCoeffS4d27(-32767)) << "not an analogue input";
}

TEST_F(cSurfaceStrondIOTest, DigitalPairsRecallTrackAndRefuseBadStatuses)
{
    // Names count from 1 and the link's indices from 0, so "Number 03" is index 2 in the checks
    // below.
    const char *input = "Surface Strond Digital Input, Number 03";
    const char *output = "Surface Strond Digital Output, Number 03";
    ASSERT_TRUE(AudioIOTestSupport::PostTo(input, 0x1000, {1}));
    EXPECT_TRUE(mAudio->GetStrondLink(0)->GetSRCBypass(2));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(output, 0x1000, {1}));
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetSampleRate(2), DIGITAL_OUTPUT_48K);

    // Recalling the stored value: the input stays unchanged for tracking,
    // the output counts as changed.
    for (const char *name : {input, output})
        ASSERT_TRUE(AudioIOTestSupport::PostTo(name, M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    // The payload is version 1 and value 1, the value both pairs already hold. That makes it a
    // recall without a real change, which the two kinds of pair treat differently.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(input, M_ALL_SET_CURRENT_STORE, {1, 1}));
    ASSERT_TRUE(AudioIOTestSupport::PostTo(output, M_ALL_SET_CURRENT_STORE, {1, 1}));
    EXPECT_EQ(AudioIOTestSupport::Ask(input, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);
    EXPECT_EQ(AudioIOTestSupport::Ask(output, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE),
              std::make_pair(UWORD(M_REPLY_OK), std::vector<UBYTE>{1, 1}));
    // A relative update is refused even though the output has just counted as changed and answered
    // the absolute one.
    EXPECT_EQ(AudioIOTestSupport::Ask(output, M_ALL_RELATIVE_UPDATE_CURRENT_STORE).first, M_REPLY_FAIL);

    // Filtered pairs keep their value on a scene recall.
    {
        cSyscallPollLocker lock;
        std::vector<UBYTE> filter(576, 0);
        // The filter is looked up by analogue input: the pair with index 2 starts at input index 2
        // * 2 = 4 of the link's stretch, which begins at 106.
        filter[106 + 4] = 1; // analogue input 5 of the link: digital pair 3
        mAudio->SetRecallFilters(filter, mMapperDriver->GetChannelMapper());
    }
    // The value 0 would switch the bypass off if the filter did not hold it back, so the bypass
    // still being on proves the filter.
    ASSERT_TRUE(AudioIOTestSupport::PostTo(input, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0}));
    EXPECT_TRUE(mAudio->GetStrondLink(0)->GetSRCBypass(2));

    // A status has to be version 1 and two bytes long. Anything else is refused whole, so both the
    // driven rate and the stored status keep the 1 posted earlier.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        AudioIOTestSupport::Handle(output),
        {{"version 2", M_ALL_SET_CURRENT_STORE, {2, 0}}, {"short status", M_ALL_SET_CURRENT_STORE, {1}}}));
    EXPECT_EQ(mAudio->GetStrondLink(0)->GetSampleRate(2), DIGITAL_OUTPUT_48K);
    EXPECT_EQ(AudioIOTestSupport::Status(output), (std::vector<UBYTE>{1, 1}));
}

// A rate byte past the four rates is stored and driven as it comes, from a
// peer and from a scene, and the restart keeps it without a word.
TEST_F(cSurfaceStrondIOTest, AnOutputPairKeepsARateByteBeyondTheFourRates)
{
    const char *output = "Surface Strond Digital Output, Number 03";
    struct sCase
    {
        const char *mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        // The rate expected both at the link and in the status after the payload is taken.
        UBYTE mRate;
    } cases[] = {{"from a peer", 0x1000, {4}, 4}, {"from a scene", M_ALL_SET_CURRENT_STORE, {1, 7}, 7}};
    // The order matters: the scene case runs last and leaves 7 in the store, which the restart
    // below must find again.
    for (const sCase &c : cases)
    {
        ASSERT_TRUE(AudioIOTestSupport::PostTo(output, c.mMethod, c.mPayload)) << c.mWhat;
        EXPECT_EQ(int(mAudio->GetStrondLink(0)->GetSampleRate(2)), int(c.mRate)) << c.mWhat;
        EXPECT_EQ(AudioIOTestSupport::Status(output), (std::vector<UBYTE>{1, c.mRate})) << c.mWhat;
    }

    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        // Taken down in reverse of construction: the audio object uses the mapper and the store,
        // and the mapper driver uses the store, so the store goes last.
        mAudio.reset();
        mMapperDriver.reset();
        mStorage.reset();
        // The new objects start without a value of their own, so the 7 checked below can only come
        // back through the store.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Surface SRAM",
                                                                cNonVolatileStorageManager::SURFACE_STORE_SIZE, false,
                                                                true);
        mMapperDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(&mLink, *mStorage, nullptr, nullptr);
        mAudio = std::make_unique<cSurfaceAudioIO>(&mLink, *mStorage, mMapperDriver->GetChannelMapper());
        // The drivers are not made by the audio object's constructor. Only link 0 is needed, as
        // the pair under test is on it.
        mAudio->CreateStrondDrivers(0);
    }
    const std::string restart = testing::internal::GetCapturedStdout();
    EXPECT_EQ(restart.find("ERROR"), std::string::npos) << restart;
    EXPECT_EQ(int(mAudio->GetStrondLink(0)->GetSampleRate(2)), 7);
    EXPECT_EQ(AudioIOTestSupport::Status(output), (std::vector<UBYTE>{1, 7}));
}
// Links made by the test itself, over the cards it puts in the slots.
class cSurfaceSlotLinkTest : public AudioIOTestSupport::cAudioIOFixture
{
};

TEST_F(cSurfaceSlotLinkTest, ASlotsLinkOverAZorvaneCardSupervisesTheCardsLinks)
{
    cPortBPlusManager cards(2);
    // Slot 0 of the card manager belongs to link 1 and slot 1 to link 2. Link 0 is the surface's
    // own port, so only link 1 is expected on the Zorvane card.
    cards.SetCardID(0, OptionCardProtocol::CARD_ID_ZORVANE);
    cards.SetCardID(1, OptionCardProtocol::CARD_ID_PX_LINK);
    {
        cSyscallPollLocker lock;
        for (int link = 0; link < cSurfaceAudioIO::NUMBER_OF_LINKS; ++link)
            mAudio->CreateStrondDrivers(link, 0, nullptr, &cards);
    }
    const bool expected[cSurfaceAudioIO::NUMBER_OF_LINKS] = {false, true, false};
    for (int link = 0; link < cSurfaceAudioIO::NUMBER_OF_LINKS; ++link)
    {
        const cStrondDeviceManager *devices = mAudio->GetStrondLink(link)->GetDeviceManager();
        ASSERT_NE(devices, nullptr);
        EXPECT_EQ(devices->IsOnZorvaneCard(), expected[link]) << "link " << link;
    }
    // The card manager is a local that ends with this test, while mAudio belongs to the fixture,
    // so the audio object has to drop its pointer first.
    mAudio->ForgetPortBPlusManager();
}

// A slot's device manager asks the port manager, by the port manager's own
// slot number, whether the slot's PX Link card runs redundant.
TEST_F(cSurfaceSlotLinkTest, ASlotsDeviceManagerFollowsItsPXLinkCardsRedundancy)
{
    cPortBPlusManager cards(2);
    cards.SetCardID(0, OptionCardProtocol::CARD_ID_PX_LINK);
    cards.SetCardID(1, OptionCardProtocol::CARD_ID_PX_LINK);
    // The two slots get opposite modes, so a link that asked for the wrong slot number would give
    // the wrong answer.
    cards.SetPxRedundantMode(0, false);
    cards.SetPxRedundantMode(1, true);
    cPortBSocketType *const noTypes[cSurfaceAudioIO::NUMBER_OF_LINKS - 1] = {};
    cSyscallPollLocker lock;
    mAudio->CreateStrondDrivers(0);
    mAudio->CreateOptionPortStrondDrivers(noTypes, &cards);
    // Link 0 also reports slot 0, yet it is expected redundant although slot 0's card is not: its
    // answer does not come from the cards. Links 1 and 2 follow slots 0 and 1.
    const bool expected[cSurfaceAudioIO::NUMBER_OF_LINKS] = {true, false, true};
    for (int link = 0; link < cSurfaceAudioIO::NUMBER_OF_LINKS; ++link)
    {
        cStrondDeviceManager *devices = mAudio->GetStrondLink(link)->GetDeviceManager();
        ASSERT_NE(devices, nullptr);
        EXPECT_EQ(devices->GetOptionCardSlot(), link == 0 ? 0 : link - 1) << "link " << link;
        // The redundancy mode is read from the port manager during this call, so it has to come
        // before IsRedundantMode.
        devices->SetupUSBMessageIfRequired(true);
        EXPECT_EQ(devices->IsRedundantMode(), expected[link]) << "link " << link;
    }
    // Once the port manager is gone the slots keep what they last read.
    mAudio->ForgetPortBPlusManager();
    // Had the slot still been asking the port manager, the next call would pick up this false. It
    // must keep the true it read before.
    cards.SetPxRedundantMode(1, false);
    cStrondDeviceManager *slot5 = mAudio->GetStrondLink(2)->GetDeviceManager();
    slot5->SetupUSBMessageIfRequired(true);
    EXPECT_TRUE(slot5->IsRedundantMode());
}
} // namespace SurfaceStrondIOTestDetail
