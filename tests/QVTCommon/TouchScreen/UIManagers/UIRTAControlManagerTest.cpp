#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// A combined meter message with the two analysers' keys and source levels.
std::vector<UBYTE> MeterMessage(sChannelStripKey key0, GAIN level0, sChannelStripKey key1, GAIN level1)
{
    sRTACombinedMeterData data;
    data.mChannelStripKey[0] = key0;
    data.mChannelStripKey[1] = key1;
    data.mRTAData[0].mSourceLevel = level0;
    data.mRTAData[1].mSourceLevel = level1;
    data.mRTAData[1].mRMS[7] = level1;
    cJTNetMessage message(sRTACombinedMeterData::SIZE_OF_DATA);
    message.SetLength(sRTACombinedMeterData::SIZE_OF_DATA);
    UWORD cursor = 0;
    data.PackMessage(message, cursor);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> RTAControlWord(UWORD word)
{
    return {UBYTE(word >> 8), UBYTE(word)};
}

// The manager with stand-ins of its four peers and a screen control linked
// to its first visualisation mode, over a running core.
class UIRTAControlManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        {
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cListener>(RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, 0x41);
            mRack = std::make_unique<cListener>(RTAControlProtocol::RACK_RTA_CONTROL_NAME, 8);
            mRepeater = std::make_unique<cListener>(RTAControlProtocol::METERING_REPEATER_NAME, 0xCCC);
            mBanks = std::make_unique<cListener>(BankSwitcherProtocol::OBJECT_NAME, 9);
            mManager = MakeNetObject<cUIRTAControlManager>(RTAControlProtocol::UI_RTA_CONTROL_MANAGER_NAME, "", "");
            mScreen = std::make_unique<cListener>("RTA Screen Control", 1);
            RequestParameterLink(mManager->GetName(), 0x1028, mScreen->GetName(), 0x1000, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        mSurface->Take();
        mRack->Take();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mScreen.reset();
        mManager.reset();
        mBanks.reset();
        mRepeater.reset();
        mRack.reset();
        mSurface.reset();
    }

    bool From(const cListener &peer, UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload, peer.GetHandle());
    }
    static bool WaitForSignals(const QSignalSpy &spy, int count)
    {
        return WaitFor([&] {
            QCoreApplication::processEvents();
            return spy.count() >= count;
        });
    }

    cCoreRunner mCore;
    std::unique_ptr<cListener> mSurface;
    std::unique_ptr<cListener> mRack;
    std::unique_ptr<cListener> mRepeater;
    std::unique_ptr<cListener> mBanks;
    tNetObjectPtr<cUIRTAControlManager> mManager;
    std::unique_ptr<cListener> mScreen;
};

TEST_F(UIRTAControlManagerTest, StartsWithTheDefaultsAndAsksItsPeersForTheirValues)
{
    const sRTASourceData first = mManager->GetRTASourceData(0);
    EXPECT_EQ(first, sRTASourceData(false, {MAIN_CHANNEL, 0}, true, 0));
    EXPECT_EQ(mManager->GetRTASourceData(1), sRTASourceData(true, {MAIN_CHANNEL, 0}, true, 1));
    EXPECT_EQ(mManager->GetRTAVisualisationMode(0), RTA_VISUALISATION_MODE_1);
    EXPECT_EQ(mManager->GetRTASonogramDBRangeMin(), -15360);
    EXPECT_EQ(mManager->GetRTASonogramDBRangeMax(), 4608);
    EXPECT_EQ(mManager->GetRTASonogramDifferenceDBRange(), 10);
    EXPECT_EQ(mManager->GetPEQRTADBRangeMin(), 0x4400);
    EXPECT_EQ(mManager->GetPEQRTADBRangeMax(), 0x9200);
    EXPECT_EQ(mManager->GetPEQRTAOpacity(), 70);
    EXPECT_TRUE(mManager->GetPEQRTAType());
    EXPECT_EQ(mManager->GetRTAControlsMaster(), 255);
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(0), -32767);

    // Every linked peer but the metering repeater sends its current values.
    std::vector<UWORD> surfaceSyncs;
    for (const cProbe::sSync &sync : mSurface->mSyncs)
        surfaceSyncs.push_back(sync.mSourceMethod);
    EXPECT_EQ(surfaceSyncs.size(), 30u);
    EXPECT_EQ(surfaceSyncs.front(), 0x1000);
    EXPECT_EQ(surfaceSyncs.back(), 0x1040);
    EXPECT_EQ(mRack->mSyncs.size(), 1u);
    EXPECT_EQ(mBanks->mSyncs.size(), 1u);
    EXPECT_TRUE(mRepeater->mSyncs.empty());
}

TEST_F(UIRTAControlManagerTest, AVisualisationModeFromTheSurfaceIsStoredSignalledAndPassedOnButNotBack)
{
    QSignalSpy updated(mManager.get(), &cUIRTAControlManager::RTAVisualisationModeUpdated);
    ASSERT_TRUE(From(*mSurface, 0x1028, {2}));
    ASSERT_TRUE(WaitForSignals(updated, 1));
    EXPECT_EQ(mManager->GetRTAVisualisationMode(1), RTA_VISUALISATION_MODE_SONOGRAM);
    EXPECT_EQ(mManager->GetRTAVisualisationMode(0), RTA_VISUALISATION_MODE_1);
    EXPECT_EQ(updated.at(0).at(0).value<UBYTE>(), 1);
    const std::vector<sReceived> screen = mScreen->Take();
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0].mPayload, std::vector<UBYTE>{2});
    EXPECT_TRUE(mSurface->Take().empty());

    // The same mode again is signalled again.
    ASSERT_TRUE(From(*mSurface, 0x1028, {2}));
    ASSERT_TRUE(WaitForSignals(updated, 2));
}

TEST_F(UIRTAControlManagerTest, ScreenChangesArePostedToItselfAndReachThePeers)
{
    QSignalSpy source(mManager.get(), &cUIRTAControlManager::RTASourceDataUpdated);
    const sRTASourceData locked(true, {INPUT_CHANNEL, 4}, false, 2);
    mManager->UISetRTASourceData(0, locked);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(mManager->GetRTASourceData(0), locked);
    std::vector<sReceived> sent = mSurface->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x1000);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{0, 1, 1, 4, 0, 2}));
    ASSERT_TRUE(WaitForSignals(source, 1));

    mManager->PostRTAVisualisationMode(0, RTA_VISUALISATION_MODE_0);
    mManager->PostPEQRTATopYFraction(0x1234);
    ASSERT_TRUE(cCoreRunner::Settle());
    sent = mSurface->Take();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, 0x1027);
    EXPECT_EQ(sent[1].mMethod, 0x1035);
    EXPECT_EQ(sent[1].mPayload, RTAControlWord(0x1234));

    // Unlinking sends no master, whatever master is given.
    QSignalSpy linked(mManager.get(), &cUIRTAControlManager::RTAControlsLinkedUpdated);
    mManager->PostRTAControlsLinked(1, true);
    mManager->PostRTAControlsLinked(1, true);
    mManager->PostRTAControlsLinked(1, false);
    ASSERT_TRUE(cCoreRunner::Settle());
    sent = mRack->Take();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].mPayload, (std::vector<UBYTE>{1, 1}));
    EXPECT_EQ(sent[2].mPayload, (std::vector<UBYTE>{0, 255}));
    ASSERT_TRUE(WaitForSignals(linked, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(linked.count(), 2) << "only a change of linked or master is signalled";
    EXPECT_FALSE(mManager->GetRTAControlsLinked());
}

TEST_F(UIRTAControlManagerTest, ASonogramRangeSendsAndSignalsOnlyWhatChanged)
{
    QSignalSpy minimum(mManager.get(), &cUIRTAControlManager::RTASonogramDBRangeMinUpdated);
    QSignalSpy maximum(mManager.get(), &cUIRTAControlManager::RTASonogramDBRangeMaxUpdated);
    mManager->SetRTASonogramDBRange(-15360, 2560);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> sent = mSurface->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, 0x102E);
    EXPECT_EQ(sent[0].mPayload, RTAControlWord(GainToUWORD(2560)));
    EXPECT_EQ(minimum.count(), 0);
    EXPECT_EQ(maximum.count(), 1);

    mManager->SetRTASonogramDifferenceDBRange(10);
    mManager->SetRTASonogramDifferenceDBRange(12);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> difference = mSurface->Take();
    ASSERT_EQ(difference.size(), 1u);
    EXPECT_EQ(difference[0].mMethod, 0x102F);
    EXPECT_EQ(mManager->GetRTASonogramDifferenceDBRange(), 12);
}

TEST_F(UIRTAControlManagerTest, TheHeldPeakIsTheHighestOfEachAnalysersLast25)
{
    const sChannelStripKey input1{INPUT_CHANNEL, 0};
    for (int i = 0; i < 30; ++i)
    {
        // Analyser 0 peaks early, at a level that has left its history by
        // the end; analyser 1 falls.
        const GAIN level0 = i == 2 ? GAIN(5000) : GAIN(i * 10);
        ASSERT_TRUE(From(*mRepeater, 0x1012, MeterMessage(input1, level0, input1, GAIN(-i * 10))));
    }
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(0), 290);
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(1), -50);

    // A new channel source clears the analyser's history.
    ASSERT_TRUE(From(*mSurface, 0x1004, {INPUT_CHANNEL, 3}));
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(0), -32767);
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(1), -50);
    ASSERT_TRUE(From(*mRepeater, 0x1012, MeterMessage(input1, -700, input1, -800)));
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(0), -700);
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(1), -60) << "the oldest of its 25 has gone";
}

TEST_F(UIRTAControlManagerTest, APausedAnalyserKeepsItsPictureAndPeak)
{
    ASSERT_TRUE(From(*mRepeater, 0x1012, MeterMessage({INPUT_CHANNEL, 1}, 100, {INPUT_CHANNEL, 2}, 200)));
    ASSERT_TRUE(From(*mSurface, 0x1040, {1}));
    EXPECT_TRUE(mManager->GetMeterDataPaused(1));
    ASSERT_TRUE(From(*mRepeater, 0x1012, MeterMessage({INPUT_CHANNEL, 5}, 300, {INPUT_CHANNEL, 6}, 900)));
    sRTACombinedMeterData latest;
    mManager->SetUIMeterDataToLatest(latest);
    EXPECT_EQ(latest.mChannelStripKey[0], (sChannelStripKey{INPUT_CHANNEL, 5}));
    EXPECT_EQ(latest.mRTAData[0].mSourceLevel, 300);
    EXPECT_EQ(latest.mChannelStripKey[1], (sChannelStripKey{INPUT_CHANNEL, 2}));
    EXPECT_EQ(latest.mRTAData[1].mSourceLevel, 200);
    EXPECT_EQ(latest.mRTAData[1].mRMS[7], 200);
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(0), 300);
    EXPECT_EQ(mManager->GetRTASourceMeterPeak(1), 200);

    // The sonogram builder takes only the running analyser's part.
    std::vector<UBYTE> frame(249, 0);
    ASSERT_TRUE(From(*mRepeater, 0x1013, frame));
    EXPECT_EQ(mManager->GetSonogramImageManager()->GetFramesTaken(0), 1);
    EXPECT_EQ(mManager->GetSonogramImageManager()->GetFramesTaken(1), 0);
}

TEST_F(UIRTAControlManagerTest, ShortOrForeignMessagesAreDroppedWithOneTrace)
{
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(),
        {{"source data of 5 bytes", 0x1000, {0, 1, 1, 4, 0}},
         {"source data of version 1", 0x1001, {1, 1, 1, 4, 0, 2}},
         {"current channel source of 1 byte", 0x1005, {1}},
         {"controls linked of 1 byte", 0x1006, {1}},
         {"meter data cut short", 0x1012, std::vector<UBYTE>(746, 0)},
         {"sonogram frame cut short", 0x1013, std::vector<UBYTE>(248, 0)},
         {"empty visualisation mode", 0x1027, {}},
         {"sonogram range of 1 byte", 0x102D, {0x44}},
         {"empty pause", 0x103F, {}}},
        [&] {
            EXPECT_EQ(mManager->GetRTASourceData(0), sRTASourceData(false, {MAIN_CHANNEL, 0}, true, 0));
            EXPECT_EQ(mManager->GetRTASourceData(1), sRTASourceData(true, {MAIN_CHANNEL, 0}, true, 1));
            EXPECT_EQ(mManager->GetRTASourceMeterPeak(0), -32767);
            EXPECT_TRUE(mSurface->Take().empty());
        }));
    EXPECT_EQ(mManager->GetSonogramImageManager()->GetFramesTaken(0), 0);
}

TEST_F(UIRTAControlManagerTest, AnalyserNumbersOutOfRangeAreTracedAndAnsweredWithDefaults)
{
    cTraceCollector traces;
    EXPECT_EQ(mManager->GetCurrentChannelSource(2), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(mManager->GetRTASourceData(2), sRTASourceData());
    EXPECT_EQ(traces.Count("GetCurrentChannelSource: 2 out of range"), 1);
    EXPECT_EQ(traces.Count("GetRTASourceData: 2 out of range"), 1);
}
// Peers registered only after the manager queued its links still get them:
// the surface, the bank switcher and the rack each hear the manager ask for
// their values, and the metering repeater informs it.
TEST(UIRTAControlManagerLinks, PeersThatComeUpAfterTheManagerAreLinkedWhenTheyAppear)
{
    cCoreRunner core;
    cTraceCollector traces;
    tNetObjectPtr<cUIRTAControlManager> manager;
    {
        cSyscallPollLocker lock;
        manager = MakeNetObject<cUIRTAControlManager>(RTAControlProtocol::UI_RTA_CONTROL_MANAGER_NAME, "", "");
    }
    // The builder has looked for the first peer and not found it (or, were
    // the links dropped, has gone idle).
    ASSERT_TRUE(cCoreRunner::WaitFor(
        [&] { return traces.Count("Can't find") > 0 || (gSystemBuilder != nullptr && !gSystemBuilder->IsBusy()); }));
    std::unique_ptr<cListener> surface, rack, repeater, banks;
    {
        cSyscallPollLocker lock;
        surface = std::make_unique<cListener>(RTAControlProtocol::SURFACE_RTA_CONTROL_NAME, 0x41);
        rack = std::make_unique<cListener>(RTAControlProtocol::RACK_RTA_CONTROL_NAME, 8);
        repeater = std::make_unique<cListener>(RTAControlProtocol::METERING_REPEATER_NAME, 0xCCC);
        banks = std::make_unique<cListener>(BankSwitcherProtocol::OBJECT_NAME, 9);
    }
    const auto linked = [&] {
        // Each tick lets the builder look again.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, ROUTER_HANDLE, ROUTER_HANDLE, M_REG_TICK, {}));
        cSyscallPollLocker lock;
        return surface->mSyncs.size() == 30u && rack->mSyncs.size() == 1u && banks->mSyncs.size() == 1u;
    };
    EXPECT_TRUE(cCoreRunner::WaitFor(linked));
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        // The repeater informs the manager of its meter data and frames.
        cSyscallPollLocker lock;
        EXPECT_EQ(repeater->GetNumberOfInformListItems(RTAControlProtocol::REPEATER_P_METER_DATA), 1);
        EXPECT_EQ(repeater->GetNumberOfInformListItems(RTAControlProtocol::REPEATER_P_SONOGRAM_FRAME), 1);
    }
    cSyscallPollLocker lock;
    manager.reset();
    banks.reset();
    repeater.reset();
    rack.reset();
    surface.reset();
}
} // namespace
