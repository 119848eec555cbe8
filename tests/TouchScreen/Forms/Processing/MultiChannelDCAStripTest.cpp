// The back end of an overview DCA strip on the model's channels with the
// program's DCA driver holder: its two switches linked both ways to the
// surface's MCA activation manager while a DCA is shown, and its member
// list in the holder's order as membership changes arrive.
#include "TouchScreen/Forms/Processing/Overview/MultiChannelDCAStripBackEnd.h"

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

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MultiChannelDCAStripTest
{
using H = cUIManagerHolder;
namespace M = MCAActivationProtocol;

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
            for (cChannel *channel : mDrivers->GetRelevantChannels())
            {
                std::string object;
                routing->GetRoutingInfo(channel, Channel(DCA_CHANNEL, dca)).GetParamOffset(channel, Channel(DCA_CHANNEL, dca), &object);
                if (!object.empty() && mRack.count(object) == 0)
                    mRack[object] = std::make_unique<cProbe>(object.c_str(), 0xE000);
            }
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
    std::map<std::string, std::unique_ptr<cProbe>> mRack;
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
} // namespace MultiChannelDCAStripTest
