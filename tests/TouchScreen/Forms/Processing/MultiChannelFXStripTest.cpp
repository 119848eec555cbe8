// The back end of the overview's FX strip on the model's channels and the
// user interface's FX rack: the pan it shows for the mix selected, the
// drivers named after the slot, the return's surround links made
// and taken down as the strip's channel changes, and the effect type of the
// FX unit shown followed only while that unit shows.
#include "TouchScreen/Forms/Processing/Overview/MultiChannelFXStripBackEnd.h"

#include "Constants/FXTypes.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/MultiChannelStripProtocol.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "JTNet/Core/Syscall.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstdio>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MultiChannelFXStripTest
{
using tBackEnd = cMultiChannelFXStripBackEnd;

class MultiChannelFXStripTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using H = cUIManagerHolder;
        // The user interface's own FX rack, as the program makes it.
        mModel = std::make_unique<cTouchScreenModel>(1.0, std::vector<cTouchScreenModel::tExtra>{{H::HELD_FX_RACK, {}}});
        // Two of every mix kind, FX sends mono and stereo among them.
        const sInputConfigurationSettings input;
        cTouchScreenModel::Holder()->GetChannelManager()->NewMixerConfiguration(
            MakeMixerConfiguration(2, 2, 2, 2, 2, 2, MAIN_MIX_MODE_LR, true, 2, 2, 1), input, false);
        cSyscallPollLocker lock;
        for (auto &control : mControls)
            control = std::make_unique<cQtSignalSlotContinuousControllerDriver>();
        mMode = std::make_unique<cQtSignalSlotSwitchDriver>();
        for (auto &meter : mMeters)
            meter = std::make_unique<cQtSignalSlotMeterDriver>();
    }
    void TearDown() override
    {
        mBackEnd.reset();
        {
            cSyscallPollLocker lock;
            for (auto &control : mControls)
                control.reset();
            mMode.reset();
            for (auto &meter : mMeters)
                meter.reset();
        }
        mModel.reset();
    }
    // A back end as the strip file makes it: the channel, the position,
    // then the drivers.
    void Make(int strip, cChannel *channel)
    {
        mBackEnd = std::make_unique<tBackEnd>();
        mBackEnd->setFXChannel(channel);
        mBackEnd->setStripIndex(strip);
        mBackEnd->setPanDriver(mControls[0].get());
        mBackEnd->setSurroundModeDriver(mMode.get());
        mBackEnd->setDivergenceDriver(mControls[1].get());
        mBackEnd->setSurroundXDriver(mControls[2].get());
        mBackEnd->setSurroundYDriver(mControls[3].get());
        mBackEnd->setLfeDriver(mControls[4].get());
        mBackEnd->setNonLfeDriver(mControls[5].get());
        mBackEnd->setChannelMeterLeftDriver(mMeters[0].get());
        mBackEnd->setChannelMeterRightDriver(mMeters[1].get());
    }
    static cChannel *Channel(eChannelStripType type, int number)
    {
        return cTouchScreenModel::Channel(type, UBYTE(number));
    }
    // The first of the type the configuration has, if any.
    static cChannel *First(eChannelStripType type)
    {
        for (int number = 0; number < 128; ++number)
            if (cChannel *channel = Channel(type, number))
                return channel;
        return nullptr;
    }
    const std::vector<cMultiChannelStripLinks::sLink> &Links(tBackEnd::eGroup group) const
    {
        return mBackEnd->GroupLinks(group);
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cQtSignalSlotContinuousControllerDriver> mControls[6];
    std::unique_ptr<cQtSignalSlotSwitchDriver> mMode;
    std::unique_ptr<cQtSignalSlotMeterDriver> mMeters[2];
    std::unique_ptr<tBackEnd> mBackEnd;
};

TEST_F(MultiChannelFXStripTest, ThePanFollowsTheMixSelectedInTheUserInterface)
{
    struct sCase
    {
        eChannelStripType mOwn;
        eChannelStripType mMix;
        tBackEnd::ePanType mPan;
    };
    const sCase cases[] = {
        {MONO_FX_SEND_CHANNEL, STEREO_GROUP_CHANNEL, tBackEnd::NoPan},
        {STEREO_FX_SEND_CHANNEL, STEREO_GROUP_CHANNEL, tBackEnd::GroupPan},
        {STEREO_FX_SEND_CHANNEL, MONO_GROUP_CHANNEL, tBackEnd::GroupPan},
        {STEREO_FX_SEND_CHANNEL, MAIN_CHANNEL, tBackEnd::NoPan},
        {STEREO_FX_SEND_CHANNEL, FX_RETURN_CHANNEL, tBackEnd::FXReturnPan},
        {FX_RETURN_CHANNEL, STEREO_MATRIX_CHANNEL, tBackEnd::StereoMatrixPan},
        {FX_RETURN_CHANNEL, STEREO_AUX_CHANNEL, tBackEnd::StereoAuxPan},
        {FX_RETURN_CHANNEL, STEREO_FX_SEND_CHANNEL, tBackEnd::StereoFXPan},
        {FX_RETURN_CHANNEL, MAIN_CHANNEL, tBackEnd::MainPan},
        {FX_RETURN_CHANNEL, MONO_GROUP_CHANNEL, tBackEnd::NoPan},
    };
    Make(0, nullptr);
    cUIManagerHolder *holder = cTouchScreenModel::Holder();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mOwn << " under " << c.mMix);
        cChannel *mix = First(c.mMix);
        cChannel *own = First(c.mOwn);
        ASSERT_NE(mix, nullptr);
        ASSERT_NE(own, nullptr);
        holder->SetCurrentMixChannel(mix);
        mBackEnd->setFXChannel(own);
        ASSERT_NE(mBackEnd->GetFXChannel(), nullptr);
        EXPECT_EQ(mBackEnd->GetPanType(), c.mPan);
        mBackEnd->setFXChannel(nullptr);
        EXPECT_EQ(mBackEnd->GetPanType(), tBackEnd::NoPan);
    }
}

TEST_F(MultiChannelFXStripTest, TheStripHandsItsSurroundDriversOverByTheirViewNames)
{
    cChannel *fxReturn = Channel(FX_RETURN_CHANNEL, 2);
    ASSERT_NE(fxReturn, nullptr);
    mBackEnd = std::make_unique<tBackEnd>();
    mBackEnd->setFXChannel(fxReturn);
    mBackEnd->setStripIndex(3);
    // The names the strip's view writes, and the driver each must reach.
    const struct
    {
        const char *mProperty;
        QVariant mDriver;
        QObject *mExpected;
    } cases[] = {{"lcrModeDriver", QVariant::fromValue(mMode.get()), mMode.get()},
                 {"fxToMainPanXDriver", QVariant::fromValue(mControls[2].get()), mControls[2].get()},
                 {"fxToMainPanYDriver", QVariant::fromValue(mControls[3].get()), mControls[3].get()}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mProperty);
        EXPECT_TRUE(mBackEnd->setProperty(c.mProperty, c.mDriver));
        EXPECT_EQ(mBackEnd->property(c.mProperty).value<QObject *>(), c.mExpected);
    }
    EXPECT_EQ(mMode->netObjectName(), "MultiChannel FX Ret Surround Mode 3");
    EXPECT_EQ(mControls[2]->netObjectName(), "MultiChannel FX Ret Surround X 3");
    EXPECT_EQ(mControls[3]->netObjectName(), "MultiChannel FX Ret Surround Y 3");
}

TEST_F(MultiChannelFXStripTest, AReturnsSurroundIsLinkedToItsMixerAndGoesWhenTheStripShowsAnotherChannel)
{
    namespace R = FXReturnMixerProtocol;
    cChannel *fxReturn = Channel(FX_RETURN_CHANNEL, 2);
    ASSERT_NE(fxReturn, nullptr);
    // The position comes after the channel: the drivers are named then,
    // and the links go to named drivers only.
    Make(4, fxReturn);
    EXPECT_EQ(mControls[2]->netObjectName(), "MultiChannel FX Ret Surround X 4");
    EXPECT_EQ(mMode->netObjectName(), "MultiChannel FX Ret Surround Mode 4");
    EXPECT_EQ(mMeters[1]->netObjectName(), "MultiChannel FX Channel Meter Right 4");

    const std::vector<cMultiChannelStripLinks::sLink> &surround = Links(tBackEnd::GROUP_SURROUND);
    ASSERT_EQ(surround.size(), 6u);
    const int n = fxReturn->GetChannelNumber();
    bool sawX = false;
    for (const cMultiChannelStripLinks::sLink &link : surround)
    {
        EXPECT_EQ(link.mSource, fxReturn->GetMixerName());
        EXPECT_EQ(link.mSync, MultiChannelStripProtocol::CONTROL_SYNC);
        if (link.mDestination == "MultiChannel FX Ret Surround X 4")
        {
            sawX = true;
            EXPECT_EQ(link.mSourceParameter, UWORD(R::IMAGE_CONTROL_1 + n));
        }
    }
    EXPECT_TRUE(sawX);

    // A mono send has no surround and no right meter.
    cChannel *send = First(MONO_FX_SEND_CHANNEL);
    ASSERT_NE(send, nullptr);
    mBackEnd->setFXChannel(send);
    EXPECT_EQ(mBackEnd->GetFXChannel(), send);
    EXPECT_TRUE(Links(tBackEnd::GROUP_SURROUND).empty());
    EXPECT_TRUE(Links(tBackEnd::GROUP_CHANNEL_METER_RIGHT).empty());
    // An input is not the FX strip's: nothing shown, nothing linked.
    mBackEnd->setFXChannel(Channel(INPUT_CHANNEL, 0));
    EXPECT_EQ(mBackEnd->GetFXChannel(), nullptr);
    for (int group = 0; group < tBackEnd::NUMBER_OF_GROUPS; ++group)
        EXPECT_TRUE(Links(tBackEnd::eGroup(group)).empty()) << group;

    cTraceCollector traces;
    mBackEnd->setStripIndex(7);
    EXPECT_EQ(mBackEnd->GetStripIndex(), 4);
    EXPECT_EQ(traces.Count("Strip index should not be changed"), 1);
}

// The strip hands its six surround drivers over one at a time: the return's
// mixer is asked for nothing until the last has arrived, then for the six
// links once.
TEST_F(MultiChannelFXStripTest, TheSurroundLinksAreAskedForOnceTheLastOfTheSixDriversHasArrived)
{
    cChannel *fxReturn = Channel(FX_RETURN_CHANNEL, 2);
    ASSERT_NE(fxReturn, nullptr);
    // The return's mixer, and the rack's channel mapper and FX units that
    // the user interface's FX rack links to first.
    std::unique_ptr<cProbe> mixer;
    std::vector<std::unique_ptr<cProbe>> units;
    {
        cSyscallPollLocker lock;
        mixer = std::make_unique<cProbe>(fxReturn->GetMixerName().c_str(), FXReturnMixerProtocol::NUMBER_OF_PARAMETERS);
        units.push_back(
            std::make_unique<cProbe>(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::NUMBER_OF_PARAMETERS));
        for (int unit = 1; unit <= FXManagerProtocol::NUMBER_OF_FX_UNITS; ++unit)
        {
            char name[32];
            std::snprintf(name, sizeof name, FXManagerProtocol::UNIT_NAME, unit);
            units.push_back(std::make_unique<cProbe>(name, FXManagerProtocol::NUMBER_OF_PARAMETERS));
        }
    }
    mBackEnd = std::make_unique<tBackEnd>();
    mBackEnd->setFXChannel(fxReturn);
    mBackEnd->setStripIndex(4);
    const std::vector<std::function<void()>> handOvers{
        [&] { mBackEnd->setSurroundModeDriver(mMode.get()); },
        [&] { mBackEnd->setDivergenceDriver(mControls[1].get()); },
        [&] { mBackEnd->setSurroundXDriver(mControls[2].get()); },
        [&] { mBackEnd->setSurroundYDriver(mControls[3].get()); },
        [&] { mBackEnd->setLfeDriver(mControls[4].get()); },
        [&] { mBackEnd->setNonLfeDriver(mControls[5].get()); }};
    for (size_t i = 0; i < handOvers.size(); ++i)
    {
        SCOPED_TRACE(i);
        handOvers[i]();
        EXPECT_EQ(Links(tBackEnd::GROUP_SURROUND).size(), i + 1 == handOvers.size() ? 6u : 0u);
    }
    namespace R = FXReturnMixerProtocol;
    const int n = fxReturn->GetChannelNumber();
    const UWORD firsts[] = {R::LCR_MODE, R::DIVERGENCE, R::IMAGE_CONTROL_1, R::IMAGE_CONTROL_2, R::LFE_SEND,
                            R::NON_LFE_LEVEL};
    // The builder keeps queue order: once the six are in place, every
    // request the hand-overs queued has been made.
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] {
        cSyscallPollLocker lock;
        for (UWORD first : firsts)
            if (mixer->GetNumberOfInformListItems(UWORD(first + n)) != 1)
                return false;
        return true;
    }));
    cSyscallPollLocker lock;
    EXPECT_EQ(mixer->mSyncs.size(), 6u) << "each link asked for once";
    mBackEnd.reset();
    mixer.reset();
    units.clear();
}

TEST_F(MultiChannelFXStripTest, TheEffectTypeFollowsTheFXUnitShownAndOnlyThatOne)
{
    cFXRack *rack = cTouchScreenModel::Holder()->GetFXRack();
    ASSERT_NE(rack, nullptr);
    cChannel *first = Channel(FX_RETURN_CHANNEL, 0);
    cChannel *second = Channel(FX_RETURN_CHANNEL, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    cFXUnit *firstUnit = rack->GetFXUnit(first->GetFXUnitNumber());
    cFXUnit *secondUnit = rack->GetFXUnit(second->GetFXUnitNumber());
    ASSERT_NE(firstUnit, nullptr);
    ASSERT_NE(secondUnit, nullptr);
    ASSERT_NE(firstUnit, secondUnit);

    Make(0, first);
    EXPECT_EQ(mBackEnd->GetFXUnitType(), firstUnit->GetFXUnitType());
    QSignalSpy changes(mBackEnd.get(), &tBackEnd::fxUnitTypeChanged);
    const int type = firstUnit->GetFXUnitType() == 3 ? 4 : 3;
    firstUnit->SetFXUnitType(type);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mBackEnd->GetFXUnitType() == type; }));
    EXPECT_EQ(changes.count(), 1);

    // Another unit shows: its type is taken, the first one's changes no
    // longer arrive.
    mBackEnd->setFXChannel(second);
    const int secondType = secondUnit->GetFXUnitType();
    EXPECT_EQ(mBackEnd->GetFXUnitType(), secondType);
    firstUnit->SetFXUnitType(type == 3 ? 5 : 6);
    cTouchScreenModel::Until([] { return false; }, 200);
    EXPECT_EQ(mBackEnd->GetFXUnitType(), secondType);
    // Nothing shown: the empty rack's type, which the strip shows as no effect.
    mBackEnd->setFXChannel(nullptr);
    EXPECT_EQ(mBackEnd->GetFXUnitType(), int(FX_UNIT_TYPE_EMPTY_RACK));
}

TEST_F(MultiChannelFXStripTest, TheRightHalfOfAPairHasNoPanSurroundOrEffectOfItsOwn)
{
    // The model lists a pair by its left half; the right one is its partner.
    cChannel *left = Channel(FX_RETURN_CHANNEL, 0);
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(left->IsVisible());
    cChannel *right = left->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->IsFXReturn());
    ASSERT_FALSE(right->IsVisible());
    // A mix under which the left half has a pan.
    cChannel *mix = First(MAIN_CHANNEL);
    ASSERT_NE(mix, nullptr);
    cTouchScreenModel::Holder()->SetCurrentMixChannel(mix);

    Make(0, left);
    ASSERT_EQ(mBackEnd->GetPanType(), tBackEnd::MainPan);
    ASSERT_EQ(Links(tBackEnd::GROUP_SURROUND).size(), 6u);
    const int type = mBackEnd->GetFXUnitType();
    cFXUnit *rightUnit = cTouchScreenModel::Holder()->GetFXRack()->GetFXUnit(right->GetFXUnitNumber());

    mBackEnd->setFXChannel(right);
    EXPECT_EQ(mBackEnd->GetFXChannel(), right);
    EXPECT_EQ(mBackEnd->GetPanType(), tBackEnd::NoPan);
    EXPECT_TRUE(Links(tBackEnd::GROUP_PAN).empty());
    EXPECT_TRUE(Links(tBackEnd::GROUP_SURROUND).empty());
    // Its unit is not followed: the type stays as it was.
    EXPECT_EQ(mBackEnd->GetFXUnitType(), type);
    if (rightUnit != nullptr)
    {
        rightUnit->SetFXUnitType(type == 3 ? 4 : 3);
        cTouchScreenModel::Until([] { return false; }, 200);
        EXPECT_EQ(mBackEnd->GetFXUnitType(), type);
    }
    // Its meter still shows.
    EXPECT_FALSE(Links(tBackEnd::GROUP_CHANNEL_METER_LEFT).empty());
}

TEST_F(MultiChannelFXStripTest, EachDriverPropertyTellsItsOwnChange)
{
    const QMetaObject &meta = tBackEnd::staticMetaObject;
    for (const char *name : {"panDriver", "lcrModeDriver", "divergenceDriver", "fxToMainPanXDriver", "fxToMainPanYDriver",
                             "lfeDriver", "nonLfeDriver", "channelMeterLeftDriver", "channelMeterRightDriver",
                             "peqGraphDriverWrapper"})
    {
        const QMetaProperty property = meta.property(meta.indexOfProperty(name));
        ASSERT_TRUE(property.isValid()) << name;
        EXPECT_EQ(std::string(property.notifySignal().name().constData()), std::string(name) + "Changed") << name;
    }
    // Handing one driver over tells only that one.
    mBackEnd = std::make_unique<tBackEnd>();
    QSignalSpy pan(mBackEnd.get(), SIGNAL(panDriverChanged()));
    QSignalSpy lfe(mBackEnd.get(), SIGNAL(lfeDriverChanged()));
    mBackEnd->setPanDriver(mControls[0].get());
    EXPECT_EQ(pan.count(), 1);
    EXPECT_EQ(lfe.count(), 0);
}
} // namespace MultiChannelFXStripTest
