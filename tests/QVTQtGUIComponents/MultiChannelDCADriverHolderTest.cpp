// The overview's DCA member drivers on a running core: made per DCA when a
// strip first asks, linked to stand-ins for the rack's membership switches,
// relaying membership changes, and rebuilt on a configuration change except
// during a show recall.
#include "QVTQtGUIComponents/MultiChannelDCADriverHolder.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/SystemBuilder.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/RoutingManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{
// Runs the driver holder against a live core, with cProbe objects standing in for the rack objects
// that hold the DCA 0 memberships. A test asks for a DCA's channel list, lets the queued links
// settle, publishes a change from a probe and watches the holder's signals through spies. The
// signals need this thread's event loop, so waits go through ProcessUntil, while calls into the
// core's objects are made under cSyscallPollLocker.
class MultiChannelDCADriverHolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // DriverValueChanged carries a cChannel pointer. The spies can store that argument and
        // give it back through value<cChannel *>() only when its type is registered by name.
        qRegisterMetaType<cChannel *>("cChannel*");
        // The manager holder is a singleton that outlives a test, so any instance from an earlier
        // one is dropped before this fixture's managers are put in.
        cUIManagerHolder::DeleteInstance();
        mHolder = cUIManagerHolder::Instance();
        mChannels = std::make_unique<cChannelManager>(sMixerConfigurationSettings::Default(),
                                                      sInputConfigurationSettings(), nullptr);
        mHolder->SetChannelManager(mChannels.get());
        mHolder->SetRoutingManager(&mRouting);
        mDrivers = std::make_unique<cMultiChannelDCADriverHolder>();
        // The rack objects that hold the memberships of DCA 0, with room for
    // the mixers' parameter blocks.
        cSyscallPollLocker lock;
        // Several channels can name the same object, so the map check makes one probe per name.
        // Two probes of one name would compete for the same links. Channels without a send switch
        // block have nothing to link to and are skipped.
        for (cChannel *channel : mDrivers->GetRelevantChannels())
        {
            const sRoutingParams routes = mRouting.GetRoutingInfo(channel, mChannels->GetDCAChannels().at(0));
            std::string object;
            routes.GetParamOffset(channel, mChannels->GetDCAChannels().at(0), &object);
            if (routes.mSendSwitchBlock != 0 && mRack.count(object) == 0)
                mRack[object] = std::make_unique<cProbe>(object.c_str(), 0xE000);
        }
    }
    // Tears down in dependency order: drivers first, then the probes they are linked to, then the
    // manager pointers.
    void TearDown() override
    {
        // No link may be left waiting for a driver about to go.
        EXPECT_TRUE(cCoreRunner::Settle());
        mDrivers.reset();
        {
            cSyscallPollLocker lock;
            mRack.clear();
        }
        // The singleton holds plain pointers to members of this fixture, so they are cleared
        // before those members are destroyed.
        mHolder->SetChannelManager(nullptr);
        mHolder->SetRoutingManager(nullptr);
        cUIManagerHolder::DeleteInstance();
    }
    // Runs the Qt event loop between checks of the condition. Signals queued to this thread and
    // timers are delivered only while events are processed, so a bare WaitFor could wait for them
    // in vain.
    bool ProcessUntil(const std::function<bool()> &condition)
    {
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
    // Gives the channel's place in the relevant-channel list, or -1 when it is not there. The same
    // index finds the channel's driver in GetDrivers and appears in driver names and signals.
    int IndexOf(eChannelStripType type, UBYTE number) const
    {
        return mDrivers->GetRelevantChannels().indexOf(mChannels->GetChannel(type, number));
    }

    // Declared first, so the core is built before the other members and destroyed after them.
    cCoreRunner mCore;
    cUIManagerHolder *mHolder = nullptr;
    cRoutingManager mRouting;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cMultiChannelDCADriverHolder> mDrivers;
    // Keyed by the object name that GetParamOffset hands out, which is how a test finds the probe
    // to publish from.
    std::map<std::string, std::unique_ptr<cProbe>> mRack;
};

TEST_F(MultiChannelDCADriverHolderTest, AStripsFirstAskMakesItsDCAsDriversAndListsTheMembers)
{
    ASSERT_GE(IndexOf(INPUT_CHANNEL, 5), 0);
    ASSERT_FALSE(mRack.empty());
    cTraceCollector traces;
    // Starts with a leftover entry to show that even a refused ask empties the list it was given.
    QList<int> indexes{7};
    // DCAs are numbered from 0 and the last is 23, so 24 is the first number out of range.
    EXPECT_TRUE(mDrivers->GetOnChannelList(24, indexes).isEmpty());
    EXPECT_TRUE(indexes.isEmpty());
    EXPECT_EQ(traces.Count("DCANumber out of range"), 1);
    EXPECT_TRUE(mDrivers->GetDrivers(0).isEmpty());

    // No driver has heard from the rack yet, so the list is empty although this call has just made
    // one driver for each relevant channel.
    EXPECT_TRUE(mDrivers->GetOnChannelList(0, indexes).isEmpty());
    ASSERT_EQ(mDrivers->GetDrivers(0).size(), mDrivers->GetRelevantChannels().size());
    EXPECT_TRUE(mDrivers->GetDrivers(1).isEmpty());
    const int input5 = IndexOf(INPUT_CHANNEL, 5);
    {
        cSyscallPollLocker lock;
        // The registered name is made of the DCA number and the channel's index: index 12 of DCA 0
        // would be "MultiChannel DCA Member 0 12".
        EXPECT_NE(gRegistryRouter->FindObjectByName(
                      QStringLiteral("MultiChannel DCA Member 0 %1").arg(input5).toStdString().c_str()),
                  nullptr);
    }
    // Links are only queued by the ask. Without this wait the probe might have no listener when
    // the change is published.
    ASSERT_TRUE(cCoreRunner::Settle());

    // The rack makes input 5 a member of DCA 1 (number 0).
    QSignalSpy changed(mDrivers.get(), QOverload<int, cChannel *, int, bool>::of(
                                           &cMultiChannelDCADriverHolder::DriverValueChanged));
    cChannel *input = mChannels->GetChannel(INPUT_CHANNEL, 5);
    const sRoutingParams routes = mRouting.GetRoutingInfo(input, mChannels->GetDCAChannels().at(0));
    std::string object;
    // The parameter of one membership switch is the routing block's start plus this offset. The
    // call also fills in the name of the object that owns it.
    const int offset = routes.GetParamOffset(input, mChannels->GetDCAChannels().at(0), &object);
    {
        cSyscallPollLocker lock;
        // One listener on the switch shows that exactly one driver is linked to it, so the publish
        // below can be expected to cause one signal.
        ASSERT_EQ(mRack[object]->GetNumberOfInformListItems(UWORD(routes.mSendSwitchBlock + offset)), 1);
        cJTNetMessage change(1);
        change.SetLength(1);
        // Writes the value 1 into byte 0, the whole of a one-byte switch message.
        change.SetDataBufferUBYTE(1, 0);
        mRack[object]->Publish(UWORD(routes.mSendSwitchBlock + offset), change);
    }
    ASSERT_TRUE(ProcessUntil([&] { return changed.count() == 1; }));
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(changed.at(0).at(1).value<cChannel *>(), input);
    EXPECT_EQ(changed.at(0).at(2).toInt(), input5);
    EXPECT_TRUE(changed.at(0).at(3).toBool());
    // The same ask now gives input 5, and the index list runs parallel to the channel list.
    EXPECT_EQ(mDrivers->GetOnChannelList(0, indexes), QList<cChannel *>{input});
    EXPECT_EQ(indexes, QList<int>{input5});
}

TEST_F(MultiChannelDCADriverHolderTest, AConfigurationChangeRebuildsExceptDuringAShowRecall)
{
    QList<int> indexes;
    mDrivers->GetOnChannelList(3, indexes);
    ASSERT_FALSE(mDrivers->GetDrivers(3).isEmpty());
    QSignalSpy resync(mDrivers.get(), &cMultiChannelDCADriverHolder::ResyncRequired);
    // The argument says that a show recall is under way, in which case the drivers stay and no
    // resync is asked for.
    mDrivers->MixerConfigurationChanged(true);
    EXPECT_FALSE(mDrivers->GetDrivers(3).isEmpty());
    EXPECT_EQ(resync.count(), 0);
    mDrivers->MixerConfigurationChanged(false);
    // The rebuild waits for the links the first ask queued.
    ASSERT_TRUE(ProcessUntil([&] { return resync.count() == 1; }));
    // The drivers are already gone when ResyncRequired has been seen, so a listener has to ask for
    // its lists again.
    EXPECT_TRUE(mDrivers->GetDrivers(3).isEmpty());
    EXPECT_EQ(resync.count(), 1);
    // The next ask makes them again.
    mDrivers->GetOnChannelList(3, indexes);
    EXPECT_EQ(mDrivers->GetDrivers(3).size(), mDrivers->GetRelevantChannels().size());
}

// A link to an object that never appears keeps the builder busy for good: a
// configuration change must not hold the GUI thread until it is idle.
TEST_F(MultiChannelDCADriverHolderTest, ARebuildWaitsForABusyBuilderFromTheEventLoop)
{
    QList<int> indexes;
    mDrivers->GetOnChannelList(3, indexes);
    // Settling first leaves the builder idle, so the EnterBusy below is the one thing the rebuild
    // can be waiting for.
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy resync(mDrivers.get(), &cMultiChannelDCADriverHolder::ResyncRequired);
    {
        cSyscallPollLocker lock;
        // Imitates a link that never completes. It must be paired with ExitBusy, or the rebuild
        // would stay pending.
        gSystemBuilder->EnterBusy();
    }
    mDrivers->InputConfigurationChanged();
    mDrivers->MixerConfigurationChanged(false); // one rebuild for both
    EXPECT_TRUE(mDrivers->IsWaitingForBuilder());
    // While the rebuild waits, the old drivers are still listed.
    EXPECT_FALSE(mDrivers->GetDrivers(3).isEmpty());
    EXPECT_EQ(resync.count(), 0);
    // Gives a rebuild that ignored the busy builder twenty chances to run and show itself.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(resync.count(), 0);
    {
        cSyscallPollLocker lock;
        gSystemBuilder->ExitBusy();
    }
    ASSERT_TRUE(ProcessUntil([&] { return resync.count() == 1; }));
    EXPECT_TRUE(mDrivers->GetDrivers(3).isEmpty());
    EXPECT_FALSE(mDrivers->IsWaitingForBuilder());
    // A second rebuild, one for each of the two configuration calls, would show up in these extra
    // rounds.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(resync.count(), 1);
}

// Once a rebuild is asked for, the drivers about to go report nothing more,
// even while the rebuild waits for the builder.
TEST_F(MultiChannelDCADriverHolderTest, AValueReportedAfterARebuildStartedIsDropped)
{
    QList<int> indexes;
    mDrivers->GetOnChannelList(0, indexes);
    ASSERT_TRUE(cCoreRunner::Settle());
    const int input5 = IndexOf(INPUT_CHANNEL, 5);
    ASSERT_GE(input5, 0);
    // The driver list has the order of the relevant channels, so input 5's index picks its driver.
    cQtSignalSlotSwitchDriver *driver = mDrivers->GetDrivers(0).at(input5);
    QSignalSpy relayed(mDrivers.get(), QOverload<int, cChannel *, int, bool>::of(
                                           &cMultiChannelDCADriverHolder::DriverValueChanged));
    {
        cSyscallPollLocker lock;
        gSystemBuilder->EnterBusy();
    }
    // Starts the rebuild with the builder held busy, so the driver still exists and is still
    // linked when the change below arrives.
    mDrivers->MixerConfigurationChanged(false);
    ASSERT_TRUE(mDrivers->IsWaitingForBuilder());

    // The holder hears the driver before this spy does.
    QSignalSpy reported(driver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged));
    cChannel *input = mChannels->GetChannel(INPUT_CHANNEL, 5);
    const sRoutingParams routes = mRouting.GetRoutingInfo(input, mChannels->GetDCAChannels().at(0));
    std::string object;
    const int offset = routes.GetParamOffset(input, mChannels->GetDCAChannels().at(0), &object);
    {
        cSyscallPollLocker lock;
        cJTNetMessage change(1);
        change.SetLength(1);
        change.SetDataBufferUBYTE(1, 0);
        mRack[object]->Publish(UWORD(routes.mSendSwitchBlock + offset), change);
    }
    // The spy counts in the emitting thread, so this wait needs no event processing.
    ASSERT_TRUE(WaitFor([&] { return reported.count() == 1; }));
    // Delivers anything the holder might have queued, so that the zero below means dropped and not
    // merely late.
    QCoreApplication::processEvents();
    EXPECT_EQ(relayed.count(), 0);

    // Made before the builder is released, so the signal cannot slip past it.
    QSignalSpy resync(mDrivers.get(), &cMultiChannelDCADriverHolder::ResyncRequired);
    {
        cSyscallPollLocker lock;
        gSystemBuilder->ExitBusy();
    }
    ASSERT_TRUE(ProcessUntil([&] { return resync.count() == 1; }));
    EXPECT_TRUE(mDrivers->GetDrivers(0).isEmpty());
}

TEST_F(MultiChannelDCADriverHolderTest, EveryDCAGetsItsDriversTwoSecondsAfterStart)
{
    // Nothing is asked for here. The drivers come from the holder's own timer, which runs only
    // while ProcessUntil handles events.
    ASSERT_TRUE(ProcessUntil([&] { return !mDrivers->GetDrivers(23).isEmpty(); }));
    for (int dca = 0; dca < cMultiChannelDCADriverHolder::NUMBER_OF_DCAS; ++dca)
        EXPECT_EQ(mDrivers->GetDrivers(dca).size(), mDrivers->GetRelevantChannels().size()) << dca;
}
} // namespace
