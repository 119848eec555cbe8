// One strip of the south meter bank on the real channel model, against
// stand-ins of the metering repeater and of the channels' compressor and
// gate intermediates (each records the link requests it gets): the drivers'
// names and ranges, where each strip type meters from, the way and sync of
// every link, levels reaching the meters, removal, the spacer, hidden FX
// channels, and the strip's QML drawn offscreen.
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"

#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterQmlTypes.h"

#include "Support/HeldSocketSwitch.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/South/Views/GraphViewsTestRig.h"

#include <QFontMetricsF>
#include <QQmlError>
#include <QQuickWidget>
#include <QTest>

#include <map>

namespace SouthMeterBackendTest
{
using GraphViewsTestRig::HandleOf;
using GraphViewsTestRig::InformsOf;
using GraphViewsTestRig::LinksTo;
using GraphViewsTestRig::tLink;

// Every driver name below carries this number, so the display is built with it and Name() repeats
// it.
constexpr int VIEW = 14;
// The driver's side of a link. LEVEL is the parameter a level meter is written at, GAIN_REDUCTION
// that of a gain-reduction meter. SWITCH_VALUE has the same number as GAIN_REDUCTION but belongs
// to another kind of driver, so the two are kept apart by the driver's name.
constexpr UWORD LEVEL = 0x1001;
constexpr UWORD GAIN_REDUCTION = 0x1000;
constexpr UWORD SWITCH_VALUE = 0x1000;

// The repeater's points used here: an input's "Post Delay" (type 5) and
// "Post Compressor" (4) levels and its gate (8) and compressor (9) gain
// reduction; a mix's "Post Fader" (15) level and compressor gain
// reduction (18).
UWORD InputPostDelay(int input) { return UWORD(0x1209 + input); }
// Input numbers start at 0 and the bases of neighbouring types lie 0x80 apart, so type n starts at
// 0x0F89 + n * 0x80. Type 4 gives 0x1189 and type 5 gives 0x1209. An input of 128 or more would
// run into the next type: InputPostComp(128) equals InputPostDelay(0).
UWORD InputPostComp(int input) { return UWORD(0x1189 + input); }
UWORD InputGateGR(int input) { return UWORD(0x1389 + input); }
UWORD InputCompGR(int input) { return UWORD(0x1409 + input); }
// Mix points are counted by the channel's GetChannelNumber(), not by its place within its own
// type. The two bases lie 0xC0 apart, which is three types of 0x40 mixes each (15 to 18).
UWORD MixPostFader(int mix) { return UWORD(0x15C9 + mix); }
UWORD MixCompGR(int mix) { return UWORD(0x1689 + mix); }

// Builds the name a driver should have registered: Name("compIn", 2) gives
// "compIn_view_14_meter_2".
std::string Name(const char *prefix, int meterIndex)
{
    return std::string(prefix) + "_view_" + std::to_string(VIEW) + "_meter_" + std::to_string(meterIndex);
}

// The channels' mute switches hold their value and link nowhere; a test
// mutes a channel through its switch.
std::map<std::string, cHeldSocketSwitch *> &HeldSwitches()
{
    // The pointers are borrowed: the factory hands each switch to whoever asked for it. They
    // dangle once those owners are gone, so the map is emptied before a new model is made and
    // again after the old one is destroyed.
    static std::map<std::string, cHeldSocketSwitch *> made;
    return made;
}

void InstallHeldSwitches()
{
    HeldSwitches().clear();
    // The raw pointer is noted before the unique_ptr is returned, as that is the last moment it is
    // at hand. A second switch asked for under the same name replaces the first in the map, so a
    // test reaches the latest one.
    cSocketSwitchDriver::SetFactory([](const QString &name) -> std::unique_ptr<cSocketSwitchDriver> {
        auto made = std::make_unique<cHeldSocketSwitch>();
        HeldSwitches()[name.toStdString()] = made.get();
        return made;
    });
}

// The metering repeater, which sends levels as the rack's meters arrive.
class cRepeaterStandIn : public GraphViewsTestRig::cStandIn
{
public:
    // Taking the real repeater's name is what makes the strips' link requests arrive here, where
    // LinksTo() can read them back.
    cRepeaterStandIn()
        : cStandIn(MeteringProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS)
    {
    }
    // A ramped point: the level shown and its peak.
    void SendLevel(UWORD point, GAIN level, GAIN peak)
    {
        // Four data bytes: the level in bytes 0 and 1, the peak in bytes 2 and 3. The cast to
        // UWORD keeps the bits of a negative gain, so -12288 travels as 0xD000.
        cJTNetMessage change = ChangeMessage(point, 4, 0xFFFF, 0xFFFF);
        change.SetDataBufferUWORD(UWORD(level), 0);
        change.SetDataBufferUWORD(UWORD(peak), 2);
        // Held while the change goes out to the linked objects; the message itself is put together
        // before the lock is taken.
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
    // A gain-reduction point: the value and a zero byte.
    void SendGainReduction(UWORD point, GAIN value)
    {
        // Three data bytes, one fewer than a level: there is no peak, only the value (-3200
        // travels as 0xF380) and the closing byte.
        cJTNetMessage change = ChangeMessage(point, 3, 0xFFFF, 0xFFFF);
        change.SetDataBufferUWORD(UWORD(value), 0);
        change.SetDataBufferUBYTE(0, 2);
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

class SouthMeterStripTest : public testing::Test
{
protected:
    // The comma operator runs InstallHeldSwitches() before the model is made. Were the factory set
    // in the constructor's body, switches made along with the model would not come from it.
    SouthMeterStripTest() : mModel((InstallHeldSwitches(), std::make_unique<cTouchScreenModel>(1.0)))
    {
        // Inputs 2 and 3 a pair; two of every mix kind and one PAFL bus.
        sInputConfigurationSettings input;
        // The index counts pairs, not inputs: entry 1 covers inputs 2 and 3, and inputs 0, 1 and 5
        // used below stay mono.
        input.mStereo[1] = 1;
        cChannelManager *channels = cTouchScreenModel::Holder()->GetChannelManager();
        channels->NewInputConfiguration(input);
        channels->NewMixerConfiguration(MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_LR, true, 2, 2, 1),
                                        input, false);
        {
            cSyscallPollLocker lock;
            mRepeater = std::make_unique<cRepeaterStandIn>();
        }
        // A user bank without a custom metering client has no strips of
        // its own: every name is the test's.
        const cSouthMeterConfigData record(cSouthMeterConfigData::SouthUser1Meters);
        // The display supplies the view number and the input meter point to the strips that the
        // tests make, and becomes their QObject parent.
        mDisplay = std::make_unique<cSouthMeterDisplay>(VIEW, &record);
        EXPECT_TRUE(mDisplay->GetStrips().isEmpty());
    }
    ~SouthMeterStripTest() override
    {
        // Strips go before the display. It is their QObject parent and would delete them itself,
        // after which the unique_ptrs in mStrips would delete them a second time.
        mStrips.clear();
        mDisplay.reset();
        {
            cSyscallPollLocker lock;
            mRepeater.reset();
            mDynamics.clear();
        }
        // The model goes while the factory and the map still stand. Only then is the factory
        // reset, so that later tests get no held switches, and the map emptied of pointers to
        // switches that went with the model.
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        HeldSwitches().clear();
    }

    // The number counts from 0 within the type. A missing channel is reported as a failure but
    // null is still returned, so a caller that goes on to use it would crash.
    static cChannel *Channel(eChannelStripType type, int number)
    {
        cChannel *channel = cTouchScreenModel::Channel(type, UBYTE(number));
        EXPECT_NE(channel, nullptr) << int(type) << " " << number;
        return channel;
    }
    // Stand-ins for the channel's compressor and gate intermediates, where
    // it has them; made once per name.
    void AddDynamics(cChannel *channel)
    {
        cSyscallPollLocker lock;
        for (const char *name : {channel->HasComp() ? channel->GetCompIntermediateName() : "",
                                 channel->HasGate() ? channel->GetGateIntermediateName() : ""})
            if (name[0] != '\0' && mDynamics.count(name) == 0)
                mDynamics[name] = std::make_unique<GraphViewsTestRig::cStandIn>(name, 16);
    }
    // at() throws when the channel has no such unit or AddDynamics() has not run for it, so Make()
    // must come before either of these.
    GraphViewsTestRig::cStandIn &Comp(cChannel *channel) { return *mDynamics.at(channel->GetCompIntermediateName()); }
    GraphViewsTestRig::cStandIn &Gate(cChannel *channel) { return *mDynamics.at(channel->GetGateIntermediateName()); }

    // A strip of the display at place `meterIndex`, its links made.
    cSouthMeterBackend *Make(cChannel *channel, int meterIndex)
    {
        // The units must exist before the strip does, since the strip asks for its links as it is
        // built. The partner's units are made too: a right-hand strip links to the left-hand ones,
        // and a test can then show that the other side got nothing.
        AddDynamics(channel);
        if (channel->GetPairedChannel() != nullptr)
            AddDynamics(channel->GetPairedChannel());
        // The strip is held through a pointer, so the one returned stays good when the vector
        // grows. Settle() lets the link requests be handled, so callers can read the links
        // straight away.
        mStrips.push_back(std::make_unique<cSouthMeterBackend>(channel, meterIndex, mDisplay.get()));
        EXPECT_TRUE(cCoreRunner::Settle());
        return mStrips.back().get();
    }
    // An empty result means that this driver has no link to the repeater, either because it asked
    // for none or because the strip has no such driver.
    std::vector<tLink> RepeaterLinks(const char *prefix, int meterIndex)
    {
        return LinksTo(*mRepeater, Name(prefix, meterIndex));
    }
    // For values that reach a driver through messages: they are not there yet when the sending
    // call returns, so the tests wait on the condition instead of reading once.
    static bool Until(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cRepeaterStandIn> mRepeater;
    // Keyed by intermediate name, so a compressor and a gate of one channel are two entries.
    std::map<std::string, std::unique_ptr<GraphViewsTestRig::cStandIn>> mDynamics;
    std::unique_ptr<cSouthMeterDisplay> mDisplay;
    // Owns the strips made by Make(). A test may clear it early, when a strip's channel lives on
    // the test's own stack.
    std::vector<std::unique_ptr<cSouthMeterBackend>> mStrips;
};

TEST_F(SouthMeterStripTest, AnInputStripNamesItsSixDriversByViewAndPlaceWithTheirRanges)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    cSouthMeterBackend *strip = Make(input, 0);
    // The same channel at another place: its names end in 3, which shows that the number comes
    // from the place in the bank and not from the channel.
    cSouthMeterBackend *later = Make(input, 3);

    EXPECT_EQ(strip->GetUnwrapped(), input);
    EXPECT_EQ(strip->GetMeterChannel(), input);
    ASSERT_NE(strip->GetLeftMeter(), nullptr);
    ASSERT_NE(strip->GetRightMeter(), nullptr);
    ASSERT_NE(strip->GetCompGRMeter(), nullptr);
    ASSERT_NE(strip->GetGateGRMeter(), nullptr);
    ASSERT_NE(strip->GetCompIn(), nullptr);
    ASSERT_NE(strip->GetGateIn(), nullptr);
    EXPECT_EQ(strip->GetLeftMeter()->netObjectName(), "meter_view_14_meter_0");
    EXPECT_EQ(strip->GetRightMeter()->netObjectName(), "stereo_meter_view_14_meter_0");
    EXPECT_EQ(strip->GetCompGRMeter()->netObjectName(), "meterCompGR_view_14_meter_0");
    EXPECT_EQ(strip->GetCompIn()->netObjectName(), "compIn_view_14_meter_0");
    EXPECT_EQ(strip->GetGateGRMeter()->netObjectName(), "meterGateGR_view_14_meter_0");
    EXPECT_EQ(strip->GetGateIn()->netObjectName(), "gateIn_view_14_meter_0");
    EXPECT_EQ(later->GetLeftMeter()->netObjectName(), "meter_view_14_meter_3");
    EXPECT_EQ(later->GetGateIn()->netObjectName(), "gateIn_view_14_meter_3");

    // Levels: -48 to 0 dB, an instant rise, 3 dB down per level, resting
    // at the bottom.
    for (cQtSignalSlotMeterDriver *level : {strip->GetLeftMeter(), strip->GetRightMeter()})
    {
        // Gains count 256 to the dB: -48 * 256 = -12288, and the decay of -768 is 3 dB. The attack
        // step of 32767 is larger than the whole range of 12288, so one step covers any rise.
        EXPECT_EQ(level->GetBottomOfMeter(), -12288);
        EXPECT_EQ(level->GetTopOfMeter(), 0);
        EXPECT_EQ(level->GetAttackStep(), 32767);
        EXPECT_EQ(level->GetDecayStep(), -768);
        EXPECT_FALSE(level->GetNoBallistics());
        EXPECT_FLOAT_EQ(level->GetFloatValue(), 0.0f);
    }
    // Gain reduction: -25 to 0 dB, as it comes, resting at 0 dB.
    for (cQtSignalSlotMeterDriver *reduction : {strip->GetCompGRMeter(), strip->GetGateGRMeter()})
    {
        // -25 * 256 = -6400. Both steps exceed that range, so neither a rise nor a fall is slowed.
        EXPECT_EQ(reduction->GetBottomOfMeter(), -6400);
        EXPECT_EQ(reduction->GetTopOfMeter(), 0);
        EXPECT_EQ(reduction->GetAttackStep(), 32767);
        EXPECT_EQ(reduction->GetDecayStep(), -32767);
        EXPECT_TRUE(reduction->GetNoBallistics());
        // Gain reduction rests at the top of its range, where a level meter rests at the bottom:
        // no reduction is 0 dB.
        EXPECT_EQ(reduction->GetGainValue(), 0);
    }
}

TEST_F(SouthMeterStripTest, MeterLinksGoOneWayWithoutSyncAndInSwitchesBothWaysWithSync)
{
    cChannel *input = Channel(INPUT_CHANNEL, 5);
    Make(input, 0);
    // Each link reads as the source's parameter, the driver's parameter and whether a sync was
    // asked for. Input 5 meters from 0x1209 + 5 = 0x120E. Comparing the whole vector also rules
    // out a second link.
    EXPECT_EQ(RepeaterLinks("meter", 0), (std::vector<tLink>{{InputPostDelay(5), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("meterCompGR", 0), (std::vector<tLink>{{InputCompGR(5), GAIN_REDUCTION, false}}));
    EXPECT_EQ(RepeaterLinks("meterGateGR", 0), (std::vector<tLink>{{InputGateGR(5), GAIN_REDUCTION, false}}));
    // A mono input has no right-hand level.
    EXPECT_TRUE(RepeaterLinks("stereo_meter", 0).empty());
    // The other direction: a meter must inform nobody, or what it shows would be sent back. Both
    // parameters are tried on each meter, whichever one it uses.
    for (const char *meter : {"meter", "meterCompGR", "meterGateGR"})
        for (UWORD parameter : {LEVEL, GAIN_REDUCTION})
            EXPECT_FALSE(InformsOf(Name(meter, 0), parameter)) << meter;

    // The switch is linked to the channel's own unit, not to the repeater. The sync gives it the
    // unit's present state without waiting for a change.
    EXPECT_EQ(LinksTo(Comp(input), Name("compIn", 0)),
              (std::vector<tLink>{{CompressorProtocol::P_ENABLE, SWITCH_VALUE, true}}));
    EXPECT_EQ(LinksTo(Gate(input), Name("gateIn", 0)),
              (std::vector<tLink>{{GateProtocol::P_ENABLE, SWITCH_VALUE, true}}));
    // A switch must also inform its unit, or pressing it on the screen would change nothing.
    EXPECT_TRUE(InformsOf(Name("compIn", 0), SWITCH_VALUE));
    EXPECT_TRUE(InformsOf(Name("gateIn", 0), SWITCH_VALUE));
    // Both switches use the same parameter number, so a mix-up of the two units would show only
    // here, by name.
    EXPECT_TRUE(LinksTo(Comp(input), Name("gateIn", 0)).empty());

    // The units' state reaches the switches.
    cSouthMeterBackend *strip = mStrips.back().get();
    // Both units are switched on before the wait, and the condition asks for both, so one link
    // working alone does not pass.
    Comp(input).ChangeByte(CompressorProtocol::P_ENABLE, 1);
    Gate(input).ChangeByte(GateProtocol::P_ENABLE, 1);
    ASSERT_TRUE(Until([&] { return strip->GetCompIn()->GetValue() && strip->GetGateIn()->GetValue(); }));
}

TEST_F(SouthMeterStripTest, TheRightHandInputOfAPairShowsThePairAndTheLeftHandDynamics)
{
    cChannel *right = Channel(INPUT_CHANNEL, 3);
    cChannel *left = Channel(INPUT_CHANNEL, 2);
    // Guards the setup: if inputs 2 and 3 were not a pair, the expectations below would fail for
    // another reason.
    ASSERT_TRUE(right->IsStereo());
    ASSERT_FALSE(right->IsLeftHandSide());
    cSouthMeterBackend *strip = Make(right, 0);

    EXPECT_EQ(strip->GetUnwrapped(), right);
    // The strip keeps the channel it was made for but meters by the left-hand one, from which the
    // points below follow: 0x120B (input 2) on the left meter and 0x120C (input 3) on the right.
    EXPECT_EQ(strip->GetMeterChannel(), left);
    EXPECT_EQ(RepeaterLinks("meter", 0), (std::vector<tLink>{{InputPostDelay(2), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("stereo_meter", 0), (std::vector<tLink>{{InputPostDelay(3), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("meterCompGR", 0), (std::vector<tLink>{{InputCompGR(2), GAIN_REDUCTION, false}}));
    EXPECT_EQ(RepeaterLinks("meterGateGR", 0), (std::vector<tLink>{{InputGateGR(2), GAIN_REDUCTION, false}}));
    EXPECT_EQ(LinksTo(Comp(left), Name("compIn", 0)).size(), 1u);
    EXPECT_EQ(LinksTo(Gate(left), Name("gateIn", 0)).size(), 1u);
    EXPECT_TRUE(LinksTo(Comp(right), Name("compIn", 0)).empty());
    EXPECT_TRUE(LinksTo(Gate(right), Name("gateIn", 0)).empty());
}

TEST_F(SouthMeterStripTest, AMonoFXSendMetersItsOwnMainPointAndHasNoDynamics)
{
    cChannel *send = Channel(MONO_FX_SEND_CHANNEL, 0);
    cSouthMeterBackend *strip = Make(send, 0);
    // The expected point is taken from the channel itself. The two assertions after it make sure
    // that it is a real point and differs from the mix point, since otherwise the link check could
    // not tell the two rules apart.
    const UWORD own = cMeteringUtility::GetParamPoint(send->GetMainMeterPoint());
    ASSERT_NE(own, 0);
    ASSERT_NE(own, MixPostFader(send->GetChannelNumber()));
    EXPECT_EQ(RepeaterLinks("meter", 0), (std::vector<tLink>{{own, LEVEL, false}}));
    EXPECT_TRUE(RepeaterLinks("stereo_meter", 0).empty());
    // The right-hand driver exists on a mono strip too and merely stays unlinked, whereas the
    // dynamics drivers are not made at all for a channel without the units.
    EXPECT_NE(strip->GetRightMeter(), nullptr);
    EXPECT_EQ(strip->GetCompGRMeter(), nullptr);
    EXPECT_EQ(strip->GetCompIn(), nullptr);
    EXPECT_EQ(strip->GetGateGRMeter(), nullptr);
    EXPECT_EQ(strip->GetGateIn(), nullptr);
}

TEST_F(SouthMeterStripTest, AStereoGroupMetersBothSidesAtTheMixPointAndHasNoGate)
{
    cChannel *group = Channel(STEREO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(group->IsStereo() && group->IsLeftHandSide());
    // The right-hand point is worked out from the partner's own channel number, so the test does
    // not rely on the two numbers being neighbours.
    cChannel *partner = group->GetPairedChannel();
    ASSERT_NE(partner, nullptr);
    cSouthMeterBackend *strip = Make(group, 2);
    const int mix = group->GetChannelNumber();
    EXPECT_EQ(RepeaterLinks("meter", 2), (std::vector<tLink>{{MixPostFader(mix), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("stereo_meter", 2),
              (std::vector<tLink>{{MixPostFader(partner->GetChannelNumber()), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("meterCompGR", 2), (std::vector<tLink>{{MixCompGR(mix), GAIN_REDUCTION, false}}));
    EXPECT_EQ(LinksTo(Comp(group), Name("compIn", 2)),
              (std::vector<tLink>{{CompressorProtocol::P_ENABLE, SWITCH_VALUE, true}}));
    EXPECT_EQ(strip->GetGateGRMeter(), nullptr);
    EXPECT_EQ(strip->GetGateIn(), nullptr);
    // 0xFFFF is the handle of a name that nobody has registered: the gate drivers are absent, not
    // just unlinked.
    EXPECT_EQ(HandleOf(Name("meterGateGR", 2)), 0xFFFF);
}

TEST_F(SouthMeterStripTest, PostCompressorMovesTheInputLevelsButNotTheGainReduction)
{
    // Set before the strip is made, because the strip links while it is being built. For input 2
    // the level then comes from 0x1189 + 2 = 0x118B in place of 0x120B.
    mDisplay->setInputMeterPoint(4);
    Make(Channel(INPUT_CHANNEL, 2), 0);
    EXPECT_EQ(RepeaterLinks("meter", 0), (std::vector<tLink>{{InputPostComp(2), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("stereo_meter", 0), (std::vector<tLink>{{InputPostComp(3), LEVEL, false}}));
    EXPECT_EQ(RepeaterLinks("meterCompGR", 0), (std::vector<tLink>{{InputCompGR(2), GAIN_REDUCTION, false}}));
    EXPECT_EQ(RepeaterLinks("meterGateGR", 0), (std::vector<tLink>{{InputGateGR(2), GAIN_REDUCTION, false}}));
    // A mix keeps the mix point.
    Make(Channel(MONO_AUX_CHANNEL, 0), 1);
    EXPECT_EQ(RepeaterLinks("meter", 1),
              (std::vector<tLink>{{MixPostFader(Channel(MONO_AUX_CHANNEL, 0)->GetChannelNumber()), LEVEL, false}}));
}

TEST_F(SouthMeterStripTest, AStripTypeWithoutARuleIsTracedAndItsLevelsAndGainReductionStayUnlinked)
{
    // The channel model makes no PAFL strips; a custom set may name one.
    cChannel record({STEREO_PAFL_CHANNEL, 0}, cChannel::MIX_KIND);
    // The channel lives on this test's stack, so every strip made on it must be gone before the
    // test returns.
    cChannel *pafl = &record;
    ASSERT_TRUE(pafl->HasComp());
    // Must be in place before Make(), as the trace is written while the strip links. One trace is
    // expected for the whole strip, not one per unlinked meter.
    cTraceCollector traces;
    Make(pafl, 0);
    EXPECT_EQ(traces.Count("Meter point for this channel strip type not yet linked"), 1);
    EXPECT_TRUE(RepeaterLinks("meter", 0).empty());
    EXPECT_TRUE(RepeaterLinks("stereo_meter", 0).empty());
    EXPECT_TRUE(RepeaterLinks("meterCompGR", 0).empty());
    // Its compressor's switch is linked all the same.
    EXPECT_EQ(LinksTo(Comp(pafl), Name("compIn", 0)).size(), 1u);
    // Without this the strip would outlive the channel it points to: the fixture's destructor
    // clears mStrips only after the test body's locals are gone.
    mStrips.clear();
}

TEST_F(SouthMeterStripTest, LevelsFromTheRepeaterSpanTheMeterFromBottomToTop)
{
    cSouthMeterBackend *strip = Make(Channel(INPUT_CHANNEL, 0), 0);
    cQtSignalSlotMeterDriver *left = strip->GetLeftMeter();
    const struct
    {
        GAIN mLevel;
        float mShown;
    } levels[] = {{-12288, 0.0f}, {0, 1.0f}, {-6144, 0.5f}, {-20000, 0.0f}};
    // The shown value is (level + 12288) / 12288, so -6144 gives 0.5. For -20000, below the range,
    // the driver keeps the gain as sent while the shown value stops at 0.
    for (const auto &level : levels)
    {
        SCOPED_TRACE(level.mLevel);
        mRepeater->SendLevel(InputPostDelay(0), level.mLevel, level.mLevel);
        ASSERT_TRUE(Until([&] { return left->GetGainValue() == level.mLevel; }));
        EXPECT_FLOAT_EQ(left->GetFloatValue(), level.mShown);
    }
    cQtSignalSlotMeterDriver *comp = strip->GetCompGRMeter();
    // Half of the -6400 range: (-3200 + 6400) / 6400 = 0.5, where a level meter would show the
    // same gain far higher up.
    mRepeater->SendGainReduction(InputCompGR(0), -3200);
    ASSERT_TRUE(Until([&] { return comp->GetGainValue() == -3200; }));
    EXPECT_FLOAT_EQ(comp->GetFloatValue(), 0.5f);
    // Nothing of it reached the gate's meter.
    EXPECT_EQ(strip->GetGateGRMeter()->GetGainValue(), 0);
}

TEST_F(SouthMeterStripTest, RemovingTheLinksEndsThemAndUnregisterFreesTheNamesAtOnce)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    cSouthMeterBackend *strip = Make(input, 0);
    // Checked first, so that the same queries coming back false after the removal mean that links
    // have ended and not that there were none.
    ASSERT_TRUE(InformsOf(MeteringProtocol::METERING_REPEATER_NAME, InputPostDelay(0)));
    ASSERT_TRUE(InformsOf(MeteringProtocol::METERING_REPEATER_NAME, InputCompGR(0)));
    ASSERT_TRUE(InformsOf(input->GetCompIntermediateName(), CompressorProtocol::P_ENABLE));
    // The argument 1 takes the links away again. The drivers keep their names, which the loop
    // below relies on.
    strip->Link(1);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_FALSE(InformsOf(MeteringProtocol::METERING_REPEATER_NAME, InputPostDelay(0)));
    EXPECT_FALSE(InformsOf(MeteringProtocol::METERING_REPEATER_NAME, InputCompGR(0)));
    EXPECT_FALSE(InformsOf(MeteringProtocol::METERING_REPEATER_NAME, InputGateGR(0)));
    EXPECT_FALSE(InformsOf(input->GetCompIntermediateName(), CompressorProtocol::P_ENABLE));
    EXPECT_FALSE(InformsOf(input->GetGateIntermediateName(), GateProtocol::P_ENABLE));

    const char *const prefixes[] = {"meter", "stereo_meter", "meterCompGR", "compIn", "meterGateGR", "gateIn"};
    // All six names are still registered here, among them the right-hand meter that never had a
    // link on this mono input.
    for (const char *prefix : prefixes)
        ASSERT_NE(HandleOf(Name(prefix, 0)), 0xFFFF) << prefix;
    // No Settle() follows: the names must be free as soon as the call returns, because a bank
    // being rebuilt may make its next strip right away.
    strip->Unregister();
    for (const char *prefix : prefixes)
        EXPECT_EQ(HandleOf(Name(prefix, 0)), 0xFFFF) << prefix;
    // The drivers stay until the strip goes; a new strip takes the names.
    EXPECT_NE(strip->GetLeftMeter(), nullptr);
    EXPECT_NE(strip->GetGateIn(), nullptr);
    // Made while the old strip still lives, so two sets of drivers exist but only the new one
    // holds the names.
    cSouthMeterBackend *next = Make(input, 0);
    EXPECT_EQ(next->GetLeftMeter()->netObjectName(), "meter_view_14_meter_0");
    // Deletes the old strip, first in the vector. Its drivers must not take the name with them, as
    // it now belongs to the new strip, so the handle has to remain valid.
    mStrips.erase(mStrips.begin());
    EXPECT_NE(HandleOf(Name("meter", 0)), 0xFFFF);
}

TEST_F(SouthMeterStripTest, ASpacerHasNoDriversAndOwnsItsSpacer)
{
    auto *spacer = new cChannelSpacerObject;
    // A QPointer turns null when its object is deleted, which lets the last line see the spacer go
    // without touching freed memory.
    QPointer<cChannelSpacerObject> watched(spacer);
    auto strip = std::make_unique<cSouthMeterBackend>(spacer, mDisplay.get());
    EXPECT_EQ(strip->GetUnwrapped(), spacer);
    // The strip made itself the spacer's parent, so deleting the strip deletes the spacer. The
    // strip in turn has the display as its parent, and resetting the unique_ptr first takes it off
    // the display's list of children.
    EXPECT_EQ(spacer->parent(), strip.get());
    EXPECT_EQ(strip->parent(), mDisplay.get());
    EXPECT_EQ(strip->GetMeterChannel(), nullptr);
    EXPECT_FALSE(strip->hidden());
    EXPECT_EQ(strip->GetLeftMeter(), nullptr);
    EXPECT_EQ(strip->GetRightMeter(), nullptr);
    EXPECT_EQ(strip->GetCompGRMeter(), nullptr);
    EXPECT_EQ(strip->GetGateGRMeter(), nullptr);
    EXPECT_EQ(strip->GetCompIn(), nullptr);
    EXPECT_EQ(strip->GetGateIn(), nullptr);
    EXPECT_FALSE(spacer->property("IsValid").toBool());
    EXPECT_FLOAT_EQ(spacer->property("Width").toFloat(), 1.0f);
    // The display may treat every strip alike, so both calls must cope with a strip whose six
    // drivers are all null.
    strip->Link(0);
    strip->Unregister();
    strip.reset();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(SouthMeterStripTest, AHiddenFXChannelsStripLeavesTheProxyAndComesBack)
{
    cChannel *send = Channel(MONO_FX_SEND_CHANNEL, 1);
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    // Without an FX rack no send is short yet: every send is hidden.
    send->IsShortFXSendChangedSlot(false);
    ASSERT_TRUE(send->isHiddenFX());
    QQmlObjectListModel<cSouthMeterBackend> list;
    cSouthFXProxy proxy;
    proxy.setSourceModel(&list);
    // A braced list is evaluated from left to right, so the rows are the input, the send and the
    // spacer. The first two belong to mStrips and the third to the display alone.
    list.append({Make(input, 0), Make(send, 1), new cSouthMeterBackend(new cChannelSpacerObject, mDisplay.get())});
    cSouthMeterBackend *sendStrip = list.at(1);
    EXPECT_TRUE(sendStrip->hidden());
    // The input and the spacer pass: a spacer counts as not hidden and keeps its gap in the bank.
    EXPECT_EQ(proxy.property("count").toInt(), 2);

    // The spies start after the setup, so they count only what the send's change sets off.
    QSignalSpy hidden(sendStrip, &cSouthMeterBackend::hiddenChanged);
    QSignalSpy count(&proxy, &cSouthFXProxy::rowCountChanged);
    send->IsShortFXSendChangedSlot(true);
    ASSERT_EQ(hidden.count(), 1);
    // The signal carries the new value of hidden.
    EXPECT_FALSE(hidden.at(0).at(0).toBool());
    EXPECT_FALSE(sendStrip->hidden());
    EXPECT_EQ(proxy.property("count").toInt(), 3);
    EXPECT_EQ(count.count(), 1);
    // The role's number is looked up by its name, as QML would do it. Row 1 shows that the send
    // returns to its old place between the input and the spacer, not to the end.
    EXPECT_EQ(proxy.data(proxy.index(1, 0), list.roleNames().key("unwrap")).value<QObject *>(), send);

    send->IsShortFXSendChangedSlot(false);
    EXPECT_EQ(proxy.property("count").toInt(), 2);
    // The spy is not cleared in between: one announcement for the showing and one for the hiding.
    EXPECT_EQ(count.count(), 2);
    // Every strip has the display as its parent: the list owns none.
}

// ---- the strip's QML

// The strip in a view of its own on the program's engine, drawn by the
// software scene graph.
class cStripView
{
public:
    cStripView(cChannel *channel, cSouthMeterBackend *drivers) : mView(Engine(), nullptr)
    {
        // The types must be registered before setSource(), which loads the QML that uses them.
        // Each view calls this again, so it has to stand being repeated.
        RegisterSouthMeterQmlTypes();
        mView.setResizeMode(QQuickWidget::SizeViewToRootObject);
        mView.setSource(QUrl(QStringLiteral("qrc:/South/Views/Meters/SouthChannelStrip.qml")));
        mStrip = mView.rootObject();
        EXPECT_NE(mStrip, nullptr) << ErrorText();
        if (mStrip == nullptr)
            return;
        // The objects are passed as plain QObject pointers, the form in which QML properties take
        // them. If loading failed, mStrip is null and the constructor has already returned, so
        // tests check mStrip before anything else.
        mStrip->setProperty("channel", QVariant::fromValue<QObject *>(channel));
        mStrip->setProperty("drivers", QVariant::fromValue<QObject *>(drivers));
        mView.show();
    }

    // Finds an item by its objectName, so renaming one in the QML breaks the tests. Needs a loaded
    // strip.
    QQuickItem *Item(const char *name) const { return mStrip->findChild<QQuickItem *>(QLatin1String(name)); }
    QVariant Read(const char *name, const char *property) const
    {
        // A missing item is reported as a failure and gives an invalid QVariant, which would
        // convert to 0, false or an empty text. The failure recorded here tells that apart from a
        // real value.
        QQuickItem *item = Item(name);
        EXPECT_NE(item, nullptr) << name;
        return item != nullptr ? item->property(property) : QVariant();
    }
    // The label's colour beside the name.
    QColor LabelColour()
    {
        QQuickItem *label = Item("nameLabel");
        // Nothing can be grabbed from a view not yet on screen. An invalid colour is returned if
        // the label or the frame is missing.
        if (label == nullptr || !QTest::qWaitForWindowExposed(&mView))
            return QColor();
        // Lets pending property changes, such as the mute overlay, reach the scene before it is
        // grabbed.
        QCoreApplication::processEvents();
        const QImage frame = mView.grabFramebuffer();
        if (frame.isNull())
            return QColor();
        // A point three units in from the label's left edge and halfway down, clear of the name's
        // letters, so that the label itself is sampled.
        const QPointF inside = label->mapToScene(QPointF(3 * Factor(), label->height() / 2));
        // The frame is in device pixels and the view in logical ones. With a frame twice as wide
        // as the view, x = 3 is read at pixel 6.
        const qreal ratio = qreal(frame.width()) / mView.width();
        return frame.pixelColor(int(inside.x() * ratio), int(inside.y() * ratio));
    }
    static QQmlEngine *Engine() { return cQMLEngineManager::Instance()->GetEngine(); }
    static double Factor() { return Engine()->rootContext()->contextProperty("_screenScalingFactor").toDouble(); }

    QQuickWidget mView;
    // Belongs to the view, which deletes it.
    QQuickItem *mStrip = nullptr;

private:
    std::string ErrorText() const
    {
        QString text;
        for (const QQmlError &error : mView.errors())
            text += error.toString() + '\n';
        return text.toStdString();
    }
};

// What the name label shows of a name in the label's font: its first
// characters, five at most, that fit along the label less 2.
bool FitsTheLabel(const QString &shown, const QString &name, const QFont &font, double factor)
{
    const QFontMetricsF metrics(font);
    // The label is 40 units long at scale 1, which leaves 38 for the letters.
    const qreal room = 40 * factor - 2 * factor;
    // Rejects a text that is no beginning of the name, is too long or does not fit.
    if (!name.startsWith(shown) || shown.size() > 5 || metrics.horizontalAdvance(shown) > room)
        return false;
    // The text must also be as long as possible: either it stops at five letters or at the end of
    // the name, or one letter more would overflow. For "WWWWWWWW", "WW" passes only if "WWW" is
    // wider than the room.
    return shown.size() == qMin(5, name.size()) || metrics.horizontalAdvance(name.left(shown.size() + 1)) > room;
}

TEST_F(SouthMeterStripTest, TheStripDrawsAMonoInputAndAStereoGroup)
{
    cChannel *input = Channel(INPUT_CHANNEL, 0);
    cSouthMeterBackend *inputStrip = Make(input, 0);
    // Narrow letters: five of them fit.
    input->SetName(QStringLiteral("illicit"));
    // The new name is awaited before the view is made, so the label starts out with it.
    ASSERT_TRUE(Until([&] { return input->GetName() == QStringLiteral("illicit"); }));
    cStripView mono(input, inputStrip);
    ASSERT_NE(mono.mStrip, nullptr);
    const double f = cStripView::Factor();
    EXPECT_EQ(mono.Read("leftMeter", "style").toString(), "METER_STYLE_DEFAULT Mono");
    EXPECT_DOUBLE_EQ(mono.Read("leftMeter", "width").toDouble(), 9 * f);
    EXPECT_EQ(mono.Read("leftMeter", "min").toInt(), -12288);
    EXPECT_EQ(mono.Read("leftMeter", "max").toInt(), 0);
    // The meters stand where the bank draws its scales: 7 down, as high
    // as the strip less 69.
    EXPECT_DOUBLE_EQ(mono.Item("leftMeter")->mapToScene(QPointF(0, 0)).y(), 7 * f);
    EXPECT_DOUBLE_EQ(mono.Read("leftMeter", "height").toDouble(), mono.mStrip->height() - 69 * f);
    EXPECT_FALSE(mono.Read("rightMeter", "visible").toBool());
    EXPECT_TRUE(mono.Read("compGRMeter", "visible").toBool());
    EXPECT_TRUE(mono.Read("gateGRMeter", "visible").toBool());
    EXPECT_TRUE(mono.Read("compGRMeter", "inverted").toBool());
    EXPECT_EQ(mono.Read("compGRMeter", "style").toString(), "GREY_GR_METER Mono");
    EXPECT_EQ(mono.Read("shortName", "text").toString(), input->reallyShortName());
    EXPECT_EQ(mono.Read("nameText", "text").toString(), "illic");
    EXPECT_DOUBLE_EQ(mono.Read("nameText", "rotation").toDouble(), 90.0);

    // The compressor's in-switch lights its meter; a mute reddens the label.
    const QColor plain = mono.LabelColour();
    ASSERT_TRUE(plain.isValid());
    // Red and green nearly equal: the plain label has no red tint, which gives the comparison
    // after the mute its meaning.
    EXPECT_LT(std::abs(plain.red() - plain.green()), 8);
    Comp(input).ChangeByte(CompressorProtocol::P_ENABLE, 1);
    ASSERT_TRUE(Until([&] { return mono.Read("compGRMeter", "style").toString() == "GR_METER Mono"; }));
    // Only the compressor was switched in, so the gate's meter must stay grey.
    EXPECT_EQ(mono.Read("gateGRMeter", "style").toString(), "GREY_GR_METER Mono");
    ASSERT_EQ(HeldSwitches().count("Channel 0 1 Mute Control"), 1u);
    cHeldSocketSwitch *mute = HeldSwitches().at("Channel 0 1 Mute Control");
    // The held switch is given its value first and the signal is sent by hand after it, so whoever
    // reads the switch on the signal finds the new value.
    mute->SetValue(true);
    emit mute->ValueChanged(true);
    ASSERT_TRUE(Until([&] { return mono.Read("mutedOverlay", "visible").toBool(); }));
    const QColor muted = mono.LabelColour();
    // Red must rise clearly while green stays about the same, which tells a red tint from a label
    // that has merely become brighter.
    EXPECT_GT(muted.red(), plain.red() + 50);
    EXPECT_LT(std::abs(muted.green() - plain.green()), 10);

    // A pair: two narrow meters, no gate; a long name is cut to what fits.
    cChannel *group = Channel(STEREO_GROUP_CHANNEL, 1);
    // Place 1, because the mono strip still lives and holds the names of place 0.
    cSouthMeterBackend *groupStrip = Make(group, 1);
    group->SetName(QStringLiteral("WWWWWWWW"));
    ASSERT_TRUE(Until([&] { return group->GetName() == QStringLiteral("WWWWWWWW"); }));
    cStripView stereo(group, groupStrip);
    ASSERT_NE(stereo.mStrip, nullptr);
    EXPECT_EQ(stereo.Read("leftMeter", "style").toString(), "METER_STEREO_STYLE_DEFAULT LEFT");
    EXPECT_DOUBLE_EQ(stereo.Read("leftMeter", "width").toDouble(), 4 * f);
    EXPECT_TRUE(stereo.Read("rightMeter", "visible").toBool());
    EXPECT_EQ(stereo.Read("rightMeter", "style").toString(), "METER_STEREO_STYLE_DEFAULT RIGHT");
    EXPECT_DOUBLE_EQ(stereo.Read("rightMeter", "width").toDouble(), 4 * f);
    EXPECT_TRUE(stereo.Read("compGRMeter", "visible").toBool());
    EXPECT_FALSE(stereo.Read("gateGRMeter", "visible").toBool());
    // A hidden gate meter still works out its style, and with no gate driver to ask it must come
    // out grey.
    EXPECT_EQ(stereo.Read("gateGRMeter", "style").toString(), "GREY_GR_METER Mono");
    const QString cut = stereo.Read("nameText", "text").toString();
    // Fewer than five letters proves that the width did the cutting, as the limit of five alone
    // would have left "WWWWW".
    EXPECT_LT(cut.size(), 5);
    EXPECT_TRUE(FitsTheLabel(cut, group->GetName(), stereo.Read("nameText", "font").value<QFont>(), f))
        << cut.toStdString();
    // The input's mute is still on here, so the overlay has to follow the strip's own channel.
    EXPECT_FALSE(stereo.Read("mutedOverlay", "visible").toBool());
}
} // namespace SouthMeterBackendTest
