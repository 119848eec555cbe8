// The back ends of the overview strips that list members, on the model's
// channels with stand-ins of the rack's mixers: a DCA strip with the
// program's DCA driver holder (its two switches linked both ways to the
// surface's MCA activation manager while a DCA is shown, its member list in
// the holder's order as membership changes arrive), and a monitor strip
// (one switch per candidate channel, linked to its send to the monitor
// shown, remade on a configuration change).
#include "TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelMonitorStripBackEnd.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/MCAActivationProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/MultiChannelDCADriverHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MultiChannelMemberStripsTest
{
using H = cUIManagerHolder;
namespace M = MCAActivationProtocol;
using tRack = std::map<std::string, std::unique_ptr<cProbe>>;

// Stand-ins of the rack objects that hold the sends of these channels to
// the target, with room for the mixers' parameter blocks. Under the
// dispatch lock.
void AddRackObjects(tRack &rack, const QList<cChannel *> &channels, cChannel *target)
{
    cRoutingManager *routing = cTouchScreenModel::Holder()->GetRoutingManager();
    for (cChannel *channel : channels)
    {
        std::string object;
        routing->GetRoutingInfo(channel, target).GetParamOffset(channel, target, &object);
        if (!object.empty() && rack.count(object) == 0)
            rack[object] = std::make_unique<cProbe>(object.c_str(), 0xE000);
    }
}

class MultiChannelDCAStripTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {H::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER,
                      [](const H::sHeldObjectContext &) -> QObject * { return new cMultiChannelDCADriverHolder; }}});
        mDrivers = cTouchScreenModel::Holder()->GetHeld<cMultiChannelDCADriverHolder>(
            H::HELD_MULTI_CHANNEL_DCA_DRIVER_HOLDER);
        ASSERT_NE(mDrivers, nullptr);
        // The rack's mixers whose membership switches the holder's drivers
        // of the DCAs shown here follow.
        cRoutingManager *routing = cTouchScreenModel::Holder()->GetRoutingManager();
        ASSERT_NE(routing, nullptr);
        cSyscallPollLocker lock;
        for (int dca : {1, 4})
            AddRackObjects(mRack, mDrivers->GetRelevantChannels(), Channel(DCA_CHANNEL, dca));
        mAllow = std::make_unique<cQtSignalSlotSwitchDriver>();
        mForce = std::make_unique<cQtSignalSlotSwitchDriver>();
    }
    void TearDown() override
    {
        mBackEnd.reset();
        ASSERT_TRUE(Settle());
        {
            cSyscallPollLocker lock;
            mAllow.reset();
            mForce.reset();
            mRack.clear();
        }
        mModel.reset();
    }
    static bool Settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            if (!cCoreRunner::Tick())
                return false;
            QCoreApplication::processEvents();
        }
        return true;
    }
    // A back end as the strip file makes it: position, then the switches.
    void Make(int strip)
    {
        mBackEnd = std::make_unique<cMultiChannelDCAStripBackEnd>();
        mBackEnd->setStripIndex(strip);
        mBackEnd->setAllowMcaDriver(mAllow.get());
        mBackEnd->setMcaForceOnMixDriver(mForce.get());
    }
    // How many links the surface's MCA activation manager passes each
    // setting on through.
    std::pair<int, int> Listeners() const
    {
        cSyscallPollLocker lock;
        cListener &manager = *mModel->mMCAActivation;
        return {int(manager.GetNumberOfInformListItems(M::P_GLOBAL_ALLOW)),
                int(manager.GetNumberOfInformListItems(M::P_FORCE_ON_MIX))};
    }
    static cChannel *Channel(eChannelStripType type, int number)
    {
        return cTouchScreenModel::Channel(type, UBYTE(number));
    }
    QList<cChannel *> Members() const { return mBackEnd->GetOnChannelList()->toList(); }
    void Report(int dca, eChannelStripType type, int number, int index, bool member)
    {
        emit mDrivers->DriverValueChanged(dca, Channel(type, number), index, member);
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    cMultiChannelDCADriverHolder *mDrivers = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAllow;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mForce;
    std::unique_ptr<cMultiChannelDCAStripBackEnd> mBackEnd;
    tRack mRack;
};

TEST_F(MultiChannelDCAStripTest, TheSwitchesAreNamedAfterTheSlotAndFollowTheMCASettingsWhileADCAShows)
{
    Make(3);
    EXPECT_EQ(mAllow->netObjectName(), "MultiChannel DCA Allow MCA 3");
    EXPECT_EQ(mForce->netObjectName(), "MultiChannel DCA MCA Force On Mix 3");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listeners(), std::make_pair(0, 0)) << "no DCA yet";

    mBackEnd->setDCAChannel(Channel(DCA_CHANNEL, 1));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(mBackEnd->AreMCALinksMade());
    EXPECT_EQ(Listeners(), std::make_pair(1, 1));
    // The settings reach the switches (the links are synced).
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(1);
        change.SetLength(1);
        change.SetDataBufferUBYTE(1, 0);
        mModel->mMCAActivation->Publish(M::P_FORCE_ON_MIX, change);
    }
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForce->GetIntegerValue() == 1; }));

    // Another DCA: the same links, made again, not doubled.
    mBackEnd->setDCAChannel(Channel(DCA_CHANNEL, 4));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Listeners(), std::make_pair(1, 1));
    // An input is no DCA: none kept, no links.
    mBackEnd->setDCAChannel(Channel(INPUT_CHANNEL, 0));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mBackEnd->GetDCAChannel(), nullptr);
    EXPECT_FALSE(mBackEnd->AreMCALinksMade());
    EXPECT_EQ(Listeners(), std::make_pair(0, 0));
    EXPECT_TRUE(Members().isEmpty());

    // The position stays the first one given.
    cTraceCollector traces;
    mBackEnd->setStripIndex(5);
    EXPECT_EQ(mBackEnd->GetStripIndex(), 3);
    EXPECT_EQ(traces.Count("Strip index should not be changed"), 1);
    mBackEnd->setStripIndex(-1);
    EXPECT_EQ(traces.Count("Strip index should not be changed"), 1);
}

TEST_F(MultiChannelDCAStripTest, MembersListInTheHoldersOrderWhateverOrderTheyJoin)
{
    Make(0);
    mBackEnd->setDCAChannel(Channel(DCA_CHANNEL, 1));
    // Inputs 3 and 1 join DCA 2 (number 1), in that order.
    Report(1, INPUT_CHANNEL, 2, 2, true);
    Report(1, INPUT_CHANNEL, 0, 0, true);
    EXPECT_EQ(Members(), (QList<cChannel *>{Channel(INPUT_CHANNEL, 0), Channel(INPUT_CHANNEL, 2)}));
    EXPECT_EQ(mBackEnd->GetMemberIndexes(), (QList<int>{0, 2}));
    // Told twice, or told of another DCA: nothing changes.
    Report(1, INPUT_CHANNEL, 2, 2, true);
    Report(4, INPUT_CHANNEL, 1, 1, true);
    EXPECT_EQ(Members().size(), 2);
    // One between them, then one leaves.
    Report(1, INPUT_CHANNEL, 1, 1, true);
    EXPECT_EQ(mBackEnd->GetMemberIndexes(), (QList<int>{0, 1, 2}));
    Report(1, INPUT_CHANNEL, 0, 0, false);
    EXPECT_EQ(Members(), (QList<cChannel *>{Channel(INPUT_CHANNEL, 1), Channel(INPUT_CHANNEL, 2)}));
    EXPECT_EQ(mBackEnd->GetMemberIndexes(), (QList<int>{1, 2}));
    // The list never owns the channels.
    for (cChannel *member : Members())
        EXPECT_EQ(member->parent(), nullptr);
    // Another DCA is read afresh from the holder (no members offline).
    mBackEnd->setDCAChannel(Channel(DCA_CHANNEL, 4));
    EXPECT_TRUE(Members().isEmpty());
    mBackEnd.reset();
    EXPECT_NE(Channel(INPUT_CHANNEL, 1), nullptr);
    EXPECT_FALSE(Channel(INPUT_CHANNEL, 1)->GetName().isNull());
}
class MultiChannelMonitorStripTest : public MultiChannelDCAStripTest
{
protected:
    void SetUp() override
    {
        MultiChannelDCAStripTest::SetUp();
        mMonitor = std::make_unique<cMultiChannelMonitorStripBackEnd>();
        ASSERT_FALSE(mMonitor->GetRelevantChannels().isEmpty());
        cSyscallPollLocker lock;
        AddRackObjects(mRack, mMonitor->GetRelevantChannels(), Channel(MONO_WEDGE_CHANNEL, 0));
    }
    void TearDown() override
    {
        mMonitor.reset();
        MultiChannelDCAStripTest::TearDown();
    }
    // Where the rack holds the send of the channel to wedge 1.
    std::pair<cProbe *, UWORD> Send(cChannel *channel)
    {
        cChannel *wedge = Channel(MONO_WEDGE_CHANNEL, 0);
        const sRoutingParams routes = cTouchScreenModel::Holder()->GetRoutingManager()->GetRoutingInfo(channel, wedge);
        std::string object;
        const int offset = routes.GetParamOffset(channel, wedge, &object);
        return {mRack.at(object).get(), UWORD(routes.mSendSwitchBlock + offset)};
    }
    std::unique_ptr<cMultiChannelMonitorStripBackEnd> mMonitor;
};

TEST_F(MultiChannelMonitorStripTest, EveryCandidateHasASwitchThatFollowsItsSendToTheMonitorShown)
{
    const QList<cChannel *> candidates = mMonitor->GetRelevantChannels();
    ASSERT_EQ(mMonitor->GetDrivers().size(), candidates.size());
    ASSERT_TRUE(candidates.contains(Channel(INPUT_CHANNEL, 0)));
    mMonitor->setStripIndex(2);
    EXPECT_EQ(mMonitor->GetDrivers().at(0)->netObjectName(), "MultiChannel Monitor Member 2 0");
    EXPECT_EQ(mMonitor->GetDrivers().last()->netObjectName(),
              QStringLiteral("MultiChannel Monitor Member 2 %1").arg(candidates.size() - 1));

    // No monitor yet: no links. A DCA is no monitor.
    mMonitor->setMonitorChannel(Channel(DCA_CHANNEL, 0));
    EXPECT_EQ(mMonitor->GetMonitorChannel(), nullptr);
    EXPECT_FALSE(mMonitor->AreLinksMade());

    mMonitor->setMonitorChannel(Channel(MONO_WEDGE_CHANNEL, 0));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(mMonitor->AreLinksMade());
    const int input = int(candidates.indexOf(Channel(INPUT_CHANNEL, 0)));
    const auto send = Send(Channel(INPUT_CHANNEL, 0));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(send.first->GetNumberOfInformListItems(send.second), 1u);
    }
    // The rack assigns input 1: its row's switch goes on, nothing is rebuilt.
    QSignalSpy rebuilt(mMonitor.get(), &cMultiChannelMonitorStripBackEnd::driversChanged);
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(1);
        change.SetLength(1);
        change.SetDataBufferUBYTE(1, 0);
        send.first->Publish(send.second, change);
    }
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mMonitor->GetDrivers().at(input)->GetValue(); }));
    EXPECT_EQ(rebuilt.count(), 0);
    for (int other = 0; other < candidates.size(); ++other)
        if (other != input)
            EXPECT_FALSE(mMonitor->GetDrivers().at(other)->GetValue()) << other;

    // A new configuration: new switches, the same names, linked again.
    const cQtSignalSlotSwitchDriver *before = mMonitor->GetDrivers().at(input);
    emit cTouchScreenModel::Holder()->MixerConfigurationChanged(false);
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return rebuilt.count() == 1; }));
    ASSERT_TRUE(Settle());
    EXPECT_NE(mMonitor->GetDrivers().at(input), before);
    EXPECT_EQ(mMonitor->GetDrivers().at(input)->netObjectName(), QStringLiteral("MultiChannel Monitor Member 2 %1").arg(input));
    EXPECT_TRUE(mMonitor->AreLinksMade());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(send.first->GetNumberOfInformListItems(send.second), 1u);
    }

    // Another kind shown: the links go.
    mMonitor->setMonitorChannel(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(mMonitor->AreLinksMade());
    cSyscallPollLocker lock;
    EXPECT_EQ(send.first->GetNumberOfInformListItems(send.second), 0u);
}
} // namespace MultiChannelMemberStripsTest
