// The UI channels' switches and processing names: which rack or surface
// object and parameter each mute, DCA mute, force-zero, MCA and virtual
// input driver follows, how a strip change relinks them (always removing
// the link held first), and the processing objects' names and meter points.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One record for each link or unlink request, kept in call order, so a test can check that a
// removal precedes the new link as well as what was linked.
struct sSwitchLinkCall
{
    std::string mDriver;
    std::string mObject;
    UWORD mParameter;
    bool mRemove;
    bool mBidirectional;
};

// A switch driver that records its links; its value is set by the test.
class cRecordingSwitch : public cSocketSwitchDriver
{
public:
    // The log is held by reference, not copied, so it must outlive the driver. All drivers of a
    // fixture share one log, which keeps calls to different drivers in their true order.
    cRecordingSwitch(std::string name, std::vector<sSwitchLinkCall> &log) : mName(std::move(name)), mLog(log) {}
    bool GetValue() const override { return mValue; }
    // Stores the value without emitting, unlike Inform. A change signal seen after a channel's
    // setter therefore comes from the channel, not from this driver.
    void SetValue(bool value) override { mValue = value; }
    // A plain Link is recorded as a two-way one. The tests tell the mutes apart by this: their
    // links are expected with bidirectional false, so they must be made through LinkWith.
    void Link(const char *objectName, UWORD parameter, bool remove) override
    {
        LinkWith(objectName, parameter, remove, true, true);
    }
    void LinkWith(const char *objectName, UWORD parameter, bool remove, bool, bool bidirectional) override
    {
        mLog.push_back({mName, objectName, parameter, remove, bidirectional});
    }
    // A value from the linked object.
    void Inform(bool value)
    {
        // The value is stored before the signal goes out, because a slot that answers by calling
        // GetValue must already see the new state.
        mValue = value;
        emit ValueChanged(value);
    }
    std::string mName;
    std::vector<sSwitchLinkCall> &mLog;
    bool mValue = false;
};

// Installs a factory that swaps recording drivers in for the real ones. SetUp leaves the channels
// unmade, so a test must call Make before it looks up a driver or a channel.
class ChannelSwitches : public testing::Test
{
protected:
    void SetUp() override
    {
        // The factory captures the fixture, and it must be in place before Make, since drivers
        // asked for earlier would not be recorded.
        cSocketSwitchDriver::SetFactory([this](const QString &name) {
            auto driver = std::make_unique<cRecordingSwitch>(name.toStdString(), mLog);
            // The plain pointer has to be taken before the move below, which leaves driver null.
            // The map does not own the drivers, so its pointers are good only as long as the
            // factory's caller keeps them.
            mDrivers[name.toStdString()] = driver.get();
            return std::unique_ptr<cSocketSwitchDriver>(std::move(driver));
        });
    }
    void TearDown() override
    {
        // The channels go first, while the core still runs and the log their drivers refer to
        // still exists. The factory is cleared next because it captures this fixture and is held
        // statically, so it would otherwise outlast the test.
        mChannels.reset();
        cSocketSwitchDriver::SetFactory({});
        mCore.reset();
    }
    void Make(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input)
    {
        mChannels.reset(new cChannelManager(mixer, input, nullptr));
    }
    // Keeps the order of the calls, so element 0 is the earliest since the log was last cleared.
    // An unknown name gives an empty list, not a failure.
    std::vector<sSwitchLinkCall> LinksOf(const std::string &driver) const
    {
        std::vector<sSwitchLinkCall> calls;
        for (const sSwitchLinkCall &call : mLog)
            if (call.mDriver == driver)
                calls.push_back(call);
        return calls;
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::vector<sSwitchLinkCall> mLog;
    std::map<std::string, cRecordingSwitch *> mDrivers;
    std::unique_ptr<cChannelManager> mChannels;
};

sInputConfigurationSettings SwitchTestPairs()
{
    sInputConfigurationSettings input;
    // The index counts pairs from zero: pair 4 starts at zero-based channel 4 * 2 = 8, which is
    // why the tests below expect parameter 8 for both inputs 9 and 10.
    input.mStereo[4] = 1; // inputs 9/10
    return input;
}

void ExpectOneLink(const std::vector<sSwitchLinkCall> &calls, const std::string &object, UWORD parameter,
                   bool bidirectional)
{
    // Guards the indexing below: with no call, calls[0] would not exist. A fatal assertion in a
    // helper returns from the helper alone, so the calling test goes on with its next check. More
    // than one call fails too, which catches a double link.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mObject, object);
    EXPECT_EQ(calls[0].mParameter, parameter);
    EXPECT_FALSE(calls[0].mRemove);
    EXPECT_EQ(calls[0].mBidirectional, bidirectional);
}

TEST_F(ChannelSwitches, EachKindLinksItsDriversToItsMixerAndParameters)
{
    Make(MakeMixerConfiguration(4, 0, 0, 0, 4, 0, 1, true, 0, 0, 1), SwitchTestPairs());
    // Input 10, the right half of 9/10, follows its left partner.
    ExpectOneLink(LinksOf("Channel 0 10 Mute Control"), InputMixerProtocol::OBJECT_NAME,
                  InputMixerProtocol::MainMute(8), false);
    // The DCA mute is redirected to the left partner just like the channel's own mute: the driver
    // is named for strip 10, yet the parameter is that of zero-based channel 8.
    ExpectOneLink(LinksOf("Channel 0 10 DCA Mute Control"), InputMixerProtocol::OBJECT_NAME,
                  InputMixerProtocol::MutedByDCAOrSIP(8), false);
    // Both halves are expected on the very same object and parameter, and two-way, so a pair has
    // one shared switch. The name carries the left input's number, padded to two digits.
    ExpectOneLink(LinksOf("Channel 10 Virtual Input"), "Virtual Sound Check Input Channel 09 - Intermediate", 0x1000,
                  true);
    ExpectOneLink(LinksOf("Channel 9 Virtual Input"), "Virtual Sound Check Input Channel 09 - Intermediate", 0x1000,
                  true);
    // Mute group 3 (channel 26): no DCA mute.
    ExpectOneLink(LinksOf("Channel 7 27 Mute Control"), DCALevelsAndMutesProtocol::OBJECT_NAME,
                  DCALevelsAndMutesProtocol::Mute(26), false);
    // A count of zero means the factory was never asked for this driver, which is stricter than a
    // driver that exists but stays unlinked.
    EXPECT_EQ(mDrivers.count("Channel 7 27 DCA Mute Control"), 0u);
    // DCA 24: force zero on the rack, MCA on the surface.
    ExpectOneLink(LinksOf("Channel 24 Force Zero dB"), DCALevelsAndMutesProtocol::OBJECT_NAME,
                  DCALevelsAndMutesProtocol::ForceTo0dB(23), true);
    // The parameter is 0x1000 plus the zero-based DCA: 24 - 1 = 23 = 0x17, giving 0x1017.
    ExpectOneLink(LinksOf("Channel 24 MCA Active"), SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 0x1017, true);
    // DCAs and mute groups share one rack object. DCA 24 is index 23, and mute group 3 follows at
    // 24 + 2 = 26, so a wrong offset in one kind would land on a strip of the other.
    ExpectOneLink(LinksOf("Channel 3 24 Mute Control"), DCALevelsAndMutesProtocol::OBJECT_NAME,
                  DCALevelsAndMutesProtocol::Mute(23), false);
    // The monitors: the wedge and the left in-ear; the right links nothing.
    ExpectOneLink(LinksOf("Channel 4 1 Mute Control"), "Monitor Mixer", 0x1001, false);
    // The second monitor strip is expected at 0x1003, not 0x1002, so the parameter can't be had by
    // adding the strip's index to the first one's.
    ExpectOneLink(LinksOf("Channel 4 2 Mute Control"), "Monitor Mixer", 0x1003, false);
    EXPECT_EQ(mDrivers.count("Channel 4 3 Mute Control"), 0u);
    // The strip has no mute driver at all, so IsMuted has to cope with a missing driver and read
    // it as not muted.
    EXPECT_FALSE(mChannels->GetMonitorChannels()[2]->IsMuted());
    // FX return 3 and a mono aux (mix 5).
    ExpectOneLink(LinksOf("Channel 2 3 Mute Control"), FXReturnMixerProtocol::OBJECT_NAME,
                  FXReturnMixerProtocol::MainMute(2), false);
    ExpectOneLink(LinksOf("Channel 2 3 DCA Mute Control"), FXReturnMixerProtocol::OBJECT_NAME,
                  FXReturnMixerProtocol::MutedByDCAOrSIP(2), false);
    // Strip numbers in driver names count from one and mixer parameters from zero, so strip 6
    // pairs with MixMute(5).
    ExpectOneLink(LinksOf("Channel 1 6 Mute Control"), MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MixMute(5),
                  false);
    ExpectOneLink(LinksOf("Channel 1 6 DCA Mute Control"), MixMixerProtocol::OBJECT_NAME,
                  MixMixerProtocol::MutedByDCAOrSIP(5), false);
    // MIDI strips have no mixer.
    EXPECT_EQ(mDrivers.count("Channel 5 1 Mute Control"), 0u);
    EXPECT_EQ(mChannels->GetMIDIStripChannels()[0]->GetMixerName(), "");
    EXPECT_EQ(mChannels->GetAllInputChannels()[0]->GetInputToMatrixProxyName(),
              InputToMatrixProxyProtocol::OBJECT_NAME);
}

// The muted state is the OR of the channel's own mute and the DCA mute. The steps go through DCA
// alone, both, own alone and neither, and the channel may report unmuted at the last one and not
// before.
TEST_F(ChannelSwitches, EitherMuteMakesTheChannelMuted)
{
    Make(MakeMixerConfiguration(4, 0, 0, 0, 4, 0, 1, true, 0, 0, 1), SwitchTestPairs());
    cChannel *input = mChannels->GetAllInputChannels()[2];
    QSignalSpy muted(input, &cChannel::IsMutedChanged);
    mDrivers.at("Channel 0 3 DCA Mute Control")->Inform(true);
    // The comma expression runs the event loop and then yields false, so the wait polls again and
    // a queued signal can arrive. The count must be exactly 1: two signals from one change would
    // not satisfy it.
    ASSERT_TRUE(WaitFor([&] { return muted.count() == 1 || (QCoreApplication::processEvents(), false); }));
    EXPECT_TRUE(muted.last().at(0).toBool());
    EXPECT_TRUE(input->IsMuted());
    mDrivers.at("Channel 0 3 Mute Control")->Inform(true);
    mDrivers.at("Channel 0 3 DCA Mute Control")->Inform(false);
    // Checked straight after Inform without running the event loop, so IsMuted has to reflect the
    // drivers at once and not wait for a queued signal.
    EXPECT_TRUE(input->IsMuted());
    mDrivers.at("Channel 0 3 Mute Control")->Inform(false);
    EXPECT_FALSE(input->IsMuted());
}

TEST_F(ChannelSwitches, OnlyADCASetsForceZeroAndMCA)
{
    Make(MakeMixerConfiguration(4, 0, 0, 0, 4, 0, 1, true, 0, 0, 1), SwitchTestPairs());
    cChannel *dca = mChannels->GetDCAChannels()[4];
    QSignalSpy forced(dca, &cChannel::isDCAFaderForcedToZeroChanged);
    dca->setDCAFaderForcedToZero(true);
    EXPECT_TRUE(dca->isDCAFaderForcedToZero());
    // The recording driver's SetValue is silent, so this one signal has to come from the channel's
    // own setter.
    EXPECT_EQ(forced.count(), 1);
    dca->setMCAActive(true);
    EXPECT_TRUE(dca->isMCAActive());

    // Started after the DCA's calls, so the counts below cover the input channel, where both
    // setters must be refused and traced once.
    cTraceCollector traces;
    cChannel *input = mChannels->GetAllInputChannels()[0];
    input->setDCAFaderForcedToZero(true);
    input->setMCAActive(true);
    EXPECT_FALSE(input->isDCAFaderForcedToZero());
    EXPECT_EQ(traces.Count("setDCAFaderForcedToZero called for 0 -- 1:0"), 1);
    EXPECT_EQ(traces.Count("setMCAActive called for 0 -- 1:0"), 1);
}

TEST_F(ChannelSwitches, AMixThatBecomesAnFXSendRemovesItsOldMuteLinkFirst)
{
    // 30 mono groups, then 20 mono groups and 12 mono FX sends.
    const sMixerConfigurationSettings groups = MakeMixerConfiguration(30, 0, 0, 0, 0, 0, 1, true, 0, 0, 1);
    const sMixerConfigurationSettings fxSends = MakeMixerConfiguration(20, 0, 12, 0, 0, 0, 1, true, 0, 0, 1);
    const sMixerConfigurationSettings few = MakeMixerConfiguration(4, 0, 0, 0, 0, 0, 1, true, 0, 0, 1);
    // These premises keep the test from passing for the wrong reason. Thirty groups take mixes 0
    // to 29, so mix 20 is a group; with twenty groups they end at 19 and mix 20 is the first FX
    // send; with four it doesn't exist.
    ASSERT_EQ(groups.GetChannelStripTypeFromMixNumber(20), MONO_GROUP_CHANNEL) << "the test's premise";
    ASSERT_EQ(fxSends.GetChannelStripTypeFromMixNumber(20), MONO_FX_SEND_CHANNEL);
    ASSERT_FALSE(few.DoesMixChannelExist(MONO_GROUP_CHANNEL, 20));
    Make(groups, SwitchTestPairs());
    // The pointer is used through three reconfigurations, so the test also relies on the manager
    // keeping its channel objects and changing them in place.
    cChannel *mix = mChannels->GetAllMixOutputChannels()[20];
    // Drops the links made on construction, so the sizes checked below count relinking alone.
    mLog.clear();

    mChannels->NewMixerConfiguration(fxSends, SwitchTestPairs(), false);
    // Read after the change, when the mix is an FX send, because the new mute parameter goes by FX
    // unit and not by mix number.
    const UBYTE unit = mix->GetFXUnitNumber();
    const std::vector<sSwitchLinkCall> mute = LinksOf("Channel 1 21 Mute Control");
    ASSERT_EQ(mute.size(), 2u);
    // The removal has to come first and name the old object and parameter. If the channel took its
    // new type before unlinking, it would try to remove the FX link and the mix's mute would stay
    // linked.
    EXPECT_TRUE(mute[0].mRemove);
    EXPECT_EQ(mute[0].mObject, MixMixerProtocol::OBJECT_NAME);
    EXPECT_EQ(mute[0].mParameter, MixMixerProtocol::MixMute(20));
    EXPECT_FALSE(mute[1].mRemove);
    EXPECT_EQ(mute[1].mObject, FXSendMixerProtocol::OBJECT_NAME);
    EXPECT_EQ(mute[1].mParameter, FXSendMixerProtocol::Mute(unit));

    // Through a configuration without the mix and back to a group: the
    // invalid key keeps the FX link, which goes before the group's comes.
    mChannels->NewMixerConfiguration(few, SwitchTestPairs(), false);
    EXPECT_FALSE(mix->IsValid());
    // Clears whatever the small configuration logged. That the FX link was still held is seen from
    // the next change, whose first call must be its removal.
    mLog.clear();
    mChannels->NewMixerConfiguration(groups, SwitchTestPairs(), false);
    const std::vector<sSwitchLinkCall> back = LinksOf("Channel 1 21 Mute Control");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[0].mRemove);
    EXPECT_EQ(back[0].mObject, FXSendMixerProtocol::OBJECT_NAME);
    EXPECT_EQ(back[1].mObject, MixMixerProtocol::OBJECT_NAME);
    EXPECT_FALSE(back[1].mRemove);
}

// ---------------------------------------------------- processing names

TEST_F(ChannelSwitches, ProcessingObjectNamesAreTheRacksByteForByte)
{
    // Two stereo groups, then six mono mains (5.1 without a stereo main).
    const sMixerConfigurationSettings mixer = MakeMixerConfiguration(0, 2, 1, 2, 0, 0, 5, false, 0, 0, 1);
    Make(mixer, SwitchTestPairs());
    cChannel *input7 = mChannels->GetAllInputChannels()[6];
    EXPECT_EQ(input7->GetCompAudioObjectName(), QStringLiteral("Compressor, Input Channel 07"));
    EXPECT_STREQ(input7->GetCompIntermediateName(), "Compressor, Input Channel 07 - Intermediate");
    EXPECT_EQ(input7->GetGateAudioObjectName(), QStringLiteral("Gate, Input Channel 07"));
    EXPECT_STREQ(input7->GetProcessingOrderingSelectNetObjectName(), "Processing Ordering Select, Input Channel 07");

    // Channel indices count from zero and names from one with two digits, so index 1 is expected
    // as "02" below.
    cChannel *left = mChannels->GetChannel(STEREO_GROUP_CHANNEL, 1);
    ASSERT_NE(left, nullptr);
    cChannel *right = left->GetPairedChannel();
    // Pairs a getter, held as a member function pointer, with the text both sides share, so the
    // loop can run each getter on the left and the right channel.
    struct sNameCase
    {
        QString (cChannel::*mGetter)() const;
        const char *mLeft;
    };
    const std::vector<sNameCase> cases = {
        {&cChannel::GetCompAudioObjectName, "Compressor, Stereo Group Channel 02 "},
        {&cChannel::GetGEQAudioObjectName, "Graphic EQ, Stereo Group Channel 02 "},
        {&cChannel::GetPEQAudioObjectName, "Parametric EQ, Stereo Group Channel 02 "},
        {&cChannel::GetDelayAudioObjectName, "Mix Delay, Stereo Group Channel 02 "},
        {&cChannel::GetDigitalAttenuatorName, "Digital Attenuator, Stereo Group Channel 02 "},
    };
    for (const sNameCase &c : cases)
    {
        // The table's texts end in a blank and the side follows it directly. A missing or doubled
        // blank would make a name that differs from the rack's.
        EXPECT_EQ((left->*c.mGetter)(), QString::fromLatin1(c.mLeft) + "Left");
        EXPECT_EQ((right->*c.mGetter)(), QString::fromLatin1(c.mLeft) + "Right");
    }
    cChannel *main4 = mChannels->GetChannel(MAIN_CHANNEL, 3);
    ASSERT_NE(main4, nullptr);
    ASSERT_FALSE(main4->IsStereo()) << "the test's premise";
    // A mono main has no side to add, but the blank that would come before it stays in the name.
    EXPECT_EQ(main4->GetPEQAudioObjectName(), QStringLiteral("Parametric EQ, Main Channel 04 ")) << "trailing blank";

    // A wrong kind: traced, empty.
    cTraceCollector traces;
    cChannel *dca = mChannels->GetDCAChannels()[0];
    // Qt compares a null and an empty string as equal, so either result passes here.
    EXPECT_EQ(dca->GetCompAudioObjectName(), QString());
    EXPECT_STREQ(dca->GetHPFIntermediateName(), "");
    EXPECT_STREQ(left->GetGateIntermediateName(), "");
    EXPECT_EQ(traces.Count("No GetCompAudioObjectName for ChannelStripType: 13"), 1);
    EXPECT_EQ(traces.Count("Asking to GetHPFIntermediateName() on an invalid channel!"), 1);
}

TEST_F(ChannelSwitches, MeterPointsFollowTheStripType)
{
    // Two mono and three stereo FX sends: stereo FX send 3 is unit 2 + 2.
    const sMixerConfigurationSettings mixer = MakeMixerConfiguration(2, 0, 2, 3, 0, 0, 1, true, 0, 0, 1);
    Make(mixer, SwitchTestPairs());
    // Index 2 is the third stereo send. The two mono sends take units 0 and 1, so it is unit 2 + 2
    // = 4, the second number in both halves' meter points; the halves differ in the first number,
    // 24 against 25.
    cChannel *fxLeft = mChannels->GetChannel(STEREO_FX_SEND_CHANNEL, 2);
    ASSERT_NE(fxLeft, nullptr);
    ASSERT_TRUE(fxLeft->IsLeftHandSide()) << "the test's premise";
    EXPECT_EQ(fxLeft->GetMainMeterPoint(), (sMeterPoint{24, 4}));
    EXPECT_EQ(fxLeft->GetPairedChannel()->GetMainMeterPoint(), (sMeterPoint{25, 4}));
    cChannel *input = mChannels->GetAllInputChannels()[4];
    EXPECT_EQ(input->GetMainMeterPoint(), (sMeterPoint{5, 4}));
    EXPECT_EQ(input->GetCompGRMeterPoint(), (sMeterPoint{9, 4}));
    cChannel *group = mChannels->GetChannel(MONO_GROUP_CHANNEL, 1);
    // The index is the channel's mix number, asked of the channel itself, so the check doesn't
    // depend on how the configuration orders its mixes.
    EXPECT_EQ(group->GetMainMeterPoint(), (sMeterPoint{15, group->GetMixNumber()}));
    EXPECT_EQ(group->GetPostGEQMeterPoint(), (sMeterPoint{13, group->GetMixNumber()}));
    // Returns are counted in pairs: index 5 is 2 * 2 + 1, the right half of pair 2, so the point's
    // index is 2 and not 5.
    cChannel *fxReturnRight = mChannels->GetAllFXReturnChannels()[5];
    EXPECT_EQ(fxReturnRight->GetMainMeterPoint(), (sMeterPoint{32, 2}));
    EXPECT_EQ(mChannels->GetMonitorChannels()[2]->GetMainMeterPoint(), (sMeterPoint{20, 0}));

    cTraceCollector traces;
    // A strip without the asked-for meter gives the point {0, 0}. The input's missing post-GEQ
    // meter below gives the same.
    EXPECT_EQ(mChannels->GetDCAChannels()[0]->GetMainMeterPoint(), (sMeterPoint{0, 0}));
    EXPECT_EQ(traces.Count("No Main Meter for ChannelStripType: 13"), 1);
    EXPECT_EQ(input->GetPostGEQMeterPoint(), (sMeterPoint{0, 0}));
}
} // namespace
