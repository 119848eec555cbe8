// The automatic mic mixer mirror against a running core: stand-ins for the
// rack's "AutoMicMixer" and "Global Metering Sources" and for a screen
// control, joined to the manager by the real links.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
namespace AmmP = AutoMicMixerProtocol;
using AmmM = cUIAutoMicMixerManager;

std::vector<UBYTE> AmmWord(UWORD word) { return {UBYTE(word >> 8), UBYTE(word)}; }

std::vector<UBYTE> AmmMeterBlock(const std::vector<GAIN> &meters)
{
    std::vector<UBYTE> block;
    for (GAIN meter : meters)
    {
        block.push_back(UBYTE(UWORD(meter) >> 8));
        block.push_back(UBYTE(meter));
    }
    return block;
}

class UIAutoMicMixerManager : public testing::Test
{
protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mRack.reset(new cListener(AmmP::RACK_OBJECT_NAME, AmmP::RACK_PARAMETERS));
        mMetering.reset(new cListener(MeteringProtocol::GLOBAL_METERING_SOURCES_NAME, MeteringProtocol::GLOBAL_SOURCES_PARAMETERS));
        mScreen.reset(new cListener("AMM Screen", AmmM::NUMBER_OF_PARAMETERS));
        mManager.reset(new AmmM);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mManager.reset();
            mScreen.reset();
            mMetering.reset();
            mRack.reset();
        }
        mCore.reset();
    }
    // A change the rack informs its listeners of.
    void FromRack(UWORD parameter, const std::vector<UBYTE> &payload)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage message(UWORD(payload.size()));
            message.SetLength(UWORD(payload.size()));
            for (size_t n = 0; n < payload.size(); ++n)
                message.SetDataBufferUBYTE(payload[n], int(n));
            mRack->Publish(parameter, message);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Links the screen to the manager's parameters, with or without sync.
    void LinkScreen(const std::vector<UWORD> &parameters, bool sync)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(AmmM::OBJECT_NAME, parameter, "AMM Screen", parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cListener> mRack;
    std::unique_ptr<cListener> mMetering;
    std::unique_ptr<cListener> mScreen;
    tNetObjectPtr<AmmM> mManager;
};
} // namespace

TEST_F(UIAutoMicMixerManager, LinksAskTheRackInTableOrderAndScreensGetTheStartValues)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_EQ(mMetering->mSyncs.size(), 1u);
    EXPECT_EQ(mMetering->mSyncs[0].mSourceMethod, MeteringProtocol::GLOBAL_P_AMM_SOURCE);
    // The meter block, 128 active flags, ... and the PAFL source point last.
    ASSERT_EQ(mRack->mSyncs.size(), 1u + 128 + 5 + 128 + 3 + 256 + 1 + 4 + 1 + 4 + 1 + 128 + 1);
    EXPECT_EQ(mRack->mSyncs.front().mSourceMethod, AmmP::RACK_METERS);
    EXPECT_EQ(mRack->mSyncs[1].mSourceMethod, AmmP::RACK_CHANNEL_ACTIVE);
    EXPECT_EQ(mRack->mSyncs[130].mSourceMethod, AmmP::RACK_INPUT_ASSIGN);
    EXPECT_EQ(mRack->mSyncs.back().mSourceMethod, AmmP::RACK_PAFL_SOURCE);
    EXPECT_EQ(mRack->mSyncs.back().mDestinationMethod, AmmM::P_PAFL_SOURCE);

    struct sRow
    {
        UWORD mParameter;
        std::vector<UBYTE> mPayload;
    };
    const sRow rows[] = {{AmmM::P_GATE_DEPTH, AmmWord(GainToUWORD(-10240))},
                         {AmmM::P_HOLD_TIME, AmmWord(300)},
                         {AmmM::P_MODE, {1}},
                         {AmmM::P_SC_HPF, AmmWord(0x29CB)},
                         {AmmM::P_SC_LPF, AmmWord(0xDD2E)},
                         {AmmM::P_CHAIR_OVERRIDE, AmmWord(GainToUWORD(-2560))},
                         {AmmM::P_CHAIR_THRESHOLD, AmmWord(GainToUWORD(80))},
                         {UWORD(AmmM::P_BMO + 3), {1}},
                         {UWORD(AmmM::P_SOLO + 7), {0}},
                         {AmmM::P_METER_SOURCE, {2}},
                         {AmmM::P_PAFL_SOURCE, {0}}};
    std::vector<UWORD> parameters;
    for (const sRow &row : rows)
        parameters.push_back(row.mParameter);
    mScreen->Take();
    LinkScreen(parameters, true);
    const std::vector<sReceived> received = mScreen->Take();
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mParameter);
        bool found = false;
        for (const sReceived &message : received)
            if (message.mMethod == row.mParameter)
            {
                found = true;
                EXPECT_EQ(message.mPayload, row.mPayload);
            }
        EXPECT_TRUE(found);
    }
    // The meter block and the set-up tables are not answered.
    LinkScreen({AmmM::P_METERS, AmmM::P_NUMBER_OF_AMMS, AmmM::P_INPUT_ASSIGN}, true);
    for (const sReceived &message : mScreen->Take())
        EXPECT_LT(message.mMethod, PARAMETER_BASE);
}

TEST_F(UIAutoMicMixerManager, TheMeterBlockInformsOnlyTheChannelsThatChanged)
{
    LinkScreen({AmmM::P_METER + 0, AmmM::P_METER + 5, AmmM::P_METER + 127}, false);
    mScreen->Take();
    std::vector<GAIN> meters(128, 0);
    meters[5] = -2048;
    meters[127] = 512;
    FromRack(AmmP::RACK_METERS, AmmMeterBlock(meters));
    std::vector<sReceived> received = mScreen->Take();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].mMethod, AmmM::P_METER + 5);
    EXPECT_EQ(received[0].mPayload, AmmWord(GainToUWORD(-2048)));
    EXPECT_EQ(received[1].mMethod, AmmM::P_METER + 127);
    EXPECT_EQ(mManager->GetMeter(5), -2048);

    FromRack(AmmP::RACK_METERS, AmmMeterBlock(meters));
    EXPECT_TRUE(mScreen->Take().empty()) << "an unchanged block sends nothing";

    // A short block is read only as far as its whole words go.
    cTraceCollector traces;
    FromRack(AmmP::RACK_METERS, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x06});
    EXPECT_EQ(mManager->GetMeter(0), 0x0100);
    EXPECT_EQ(mManager->GetMeter(4), 0x0500);
    EXPECT_EQ(mManager->GetMeter(5), -2048) << "the half word was read";
    EXPECT_EQ(mManager->GetMeter(127), 512);
    received = mScreen->Take();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].mMethod, AmmM::P_METER + 0);
}

TEST_F(UIAutoMicMixerManager, MirroredValuesAreConvertedStoredAndPassedOn)
{
    LinkScreen({AmmM::P_HOLD_TIME, AmmM::P_CHAIR_THRESHOLD, AmmM::P_PRIORITY + 9, AmmM::P_AMM_MUTE + 100}, false);
    mScreen->Take();
    FromRack(AmmP::RACK_HOLD_TIME, AmmWord(400));
    FromRack(AmmP::RACK_CHAIR_THRESHOLD, AmmWord(GainToUWORD(-100)));
    FromRack(UWORD(AmmP::RACK_PRIORITY + 9), AmmWord(GainToUWORD(-768)));
    FromRack(UWORD(AmmP::RACK_AMM_MUTE + 100), {1});
    EXPECT_EQ(mManager->GetMirroredValue(AmmM::P_HOLD_TIME), 200);
    EXPECT_EQ(mManager->GetMirroredValue(AmmM::P_CHAIR_THRESHOLD), -6) << "divided by 16 toward zero";
    EXPECT_EQ(mManager->GetMirroredValue(AmmM::P_PRIORITY + 9), -768);
    EXPECT_EQ(mManager->GetMirroredValue(AmmM::P_AMM_MUTE + 100), 1);
    const std::vector<sReceived> received = mScreen->Take();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].mPayload, AmmWord(400)) << "passed on unchanged";

    // A screen's change goes to the rack, not back to the screen.
    mRack->Take();
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), AmmM::P_HOLD_TIME, AmmWord(600), mScreen->GetHandle()));
    EXPECT_EQ(mManager->GetMirroredValue(AmmM::P_HOLD_TIME), 300);
    const std::vector<sReceived> atRack = mRack->Take();
    ASSERT_EQ(atRack.size(), 1u);
    EXPECT_EQ(atRack[0].mMethod, AmmP::RACK_HOLD_TIME);

    // A payload too short for its parameter is refused.
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), AmmM::P_HOLD_TIME, {7}, mScreen->GetHandle()));
    EXPECT_EQ(mManager->GetMirroredValue(AmmM::P_HOLD_TIME), 300);
    EXPECT_EQ(traces.Count("refused"), 1);
}

TEST_F(UIAutoMicMixerManager, SetUpChangesGoOutOnTheNextTickOncePerItem)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy inputs(mManager.get(), &AmmM::AMMInputsChanged);
    QSignalSpy number(mManager.get(), &AmmM::NumberOfAMMsChanged);
    QSignalSpy meterSource(mManager.get(), &AmmM::AMMMeterSourceChanged);
    mRack->Take();
    mMetering->Take();

    mManager->SetNumberOfAMMs(2);
    mManager->SetNumberOfAMMs(4);
    mManager->SetNumberOfAMMs(2);
    mManager->SetAMMInput(AMM_2, 8, {INPUT_CHANNEL, 40});
    mManager->PerformInputToAMMAssignTasks({{AMM_1, 0, {MONO_GROUP_CHANNEL, 3}}, {AMM_1, 1, {INPUT_CHANNEL, 7}}});
    mManager->SetAMMMeterSourcePoint(2);
    mManager->SetAMMMeterSourcePoint(4);
    mManager->SetAMMInputPAFLSourcePoint(3);
    EXPECT_EQ(inputs.count(), 2);
    EXPECT_EQ(number.count(), 3);
    EXPECT_EQ(meterSource.count(), 1) << "setting the stored value emits nothing";
    EXPECT_TRUE(mRack->Take().empty()) << "nothing before the tick";

    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> atRack = mRack->Take();
    ASSERT_EQ(atRack.size(), 3u);
    EXPECT_EQ(atRack[0].mMethod, AmmP::RACK_NUMBER_OF_AMMS);
    EXPECT_EQ(atRack[0].mPayload, std::vector<UBYTE>{2});
    EXPECT_EQ(atRack[1].mMethod, AmmP::RACK_PAFL_SOURCE);
    EXPECT_EQ(atRack[1].mPayload, std::vector<UBYTE>{3});
    EXPECT_EQ(atRack[2].mMethod, AmmP::RACK_INPUT_ASSIGN);
    ASSERT_EQ(atRack[2].mPayload.size(), 128u);
    EXPECT_EQ(atRack[2].Word(0), 0xFFFF) << "a key that is not an input";
    EXPECT_EQ(atRack[2].Word(2), 7);
    EXPECT_EQ(atRack[2].Word(2 * 40), 40) << "AMM 2 channel 8 is index 40 with two AMMs";
    EXPECT_EQ(atRack[2].Word(2 * 63), 0xFFFF);
    const std::vector<sReceived> atMetering = mMetering->Take();
    ASSERT_EQ(atMetering.size(), 1u);
    EXPECT_EQ(atMetering[0].mMethod, MeteringProtocol::GLOBAL_P_AMM_SOURCE);
    EXPECT_EQ(atMetering[0].mPayload, std::vector<UBYTE>{4});

    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mRack->Take().empty()) << "sent once";
}

// The rack tells its table to every listener whenever one more links to it:
// a screen's change waiting for the tick must not be replaced by the older
// table, or a strip dropped on a slot would never reach the rack.
TEST_F(UIAutoMicMixerManager, AChangeWaitingForTheTickOutlivesTheRacksOlderValues)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<UBYTE> empty;
    for (int index = 0; index < 64; ++index)
        empty.insert(empty.end(), {0xFF, 0xFF});
    FromRack(AmmP::RACK_NUMBER_OF_AMMS, {1});
    FromRack(AmmP::RACK_PAFL_SOURCE, {0});
    mRack->Take();

    mManager->SetAMMInput(AMM_1, 0, {INPUT_CHANNEL, 2});
    mManager->SetNumberOfAMMs(2);
    mManager->SetAMMInputPAFLSourcePoint(3);
    FromRack(AmmP::RACK_INPUT_ASSIGN, empty);
    FromRack(AmmP::RACK_NUMBER_OF_AMMS, {1});
    FromRack(AmmP::RACK_PAFL_SOURCE, {0});
    EXPECT_EQ(mManager->GetChannelStripKeyFromAMMChannel(AMM_1, 0), (sChannelStripKey{INPUT_CHANNEL, 2}));
    EXPECT_EQ(mManager->GetNumberOfAMMs(), 2);
    EXPECT_EQ(mManager->GetAMMInputPAFLSourcePoint(), 3);

    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> atRack = mRack->Take();
    ASSERT_EQ(atRack.size(), 3u);
    EXPECT_EQ(atRack[0].mPayload, std::vector<UBYTE>{2});
    EXPECT_EQ(atRack[1].mPayload, std::vector<UBYTE>{3});
    ASSERT_EQ(atRack[2].mMethod, AmmP::RACK_INPUT_ASSIGN);
    EXPECT_EQ(atRack[2].Word(0), 2) << "the dropped input went out";

    // Sent: the rack's word counts again.
    FromRack(AmmP::RACK_INPUT_ASSIGN, empty);
    FromRack(AmmP::RACK_NUMBER_OF_AMMS, {4});
    FromRack(AmmP::RACK_PAFL_SOURCE, {7});
    EXPECT_EQ(mManager->GetChannelStripKeyFromAMMChannel(AMM_1, 0), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(mManager->GetNumberOfAMMs(), 4);
    EXPECT_EQ(mManager->GetAMMInputPAFLSourcePoint(), 7);
}

TEST_F(UIAutoMicMixerManager, TheRackSetsTheNumberAndTheAssignmentAndBadValuesAreRefused)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy number(mManager.get(), &AmmM::NumberOfAMMsChanged);
    cTraceCollector traces;
    FromRack(AmmP::RACK_NUMBER_OF_AMMS, {0});
    FromRack(AmmP::RACK_NUMBER_OF_AMMS, {3});
    EXPECT_EQ(mManager->GetNumberOfAMMs(), 1) << "kept: every index query divides by 64 / number";
    EXPECT_EQ(traces.Count("Invalid number of AMMs: 0"), 1);
    EXPECT_EQ(traces.Count("Invalid number of AMMs: 3"), 1);
    FromRack(AmmP::RACK_NUMBER_OF_AMMS, {4});
    EXPECT_EQ(mManager->GetNumberOfAMMs(), 4);
    EXPECT_TRUE(WaitFor([&] { return number.count() == 1; }));

    std::vector<UBYTE> table;
    for (int index = 0; index < 64; ++index)
    {
        const UWORD word = index == 40 ? 12 : index == 3 ? 99 : 0xFFFF;
        table.push_back(UBYTE(word >> 8));
        table.push_back(UBYTE(word));
    }
    FromRack(AmmP::RACK_INPUT_ASSIGN, table);
    EXPECT_EQ(mManager->GetChannelStripKeyFromAMMChannel(AMM_3, 8), (sChannelStripKey{INPUT_CHANNEL, 12}));
    EXPECT_EQ(mManager->GetChannelStripKeyFromIndex(40), (sChannelStripKey{INPUT_CHANNEL, 12}));
    EXPECT_EQ(mManager->GetAMMNumberFromIndex(40), AMM_3);
    EXPECT_EQ(mManager->GetAMMNumberFromChannelStrip({INPUT_CHANNEL, 99}), AMM_1);
    EXPECT_EQ(mManager->GetAMMNumberFromChannelStrip({INPUT_CHANNEL, 98}), AMM_NONE);

    // A table too short is refused whole.
    FromRack(AmmP::RACK_INPUT_ASSIGN, {0xFF, 0xFF});
    EXPECT_EQ(mManager->GetChannelStripKeyFromIndex(40), (sChannelStripKey{INPUT_CHANNEL, 12}));

    // Queries outside the table give the empty key.
    EXPECT_EQ(mManager->GetChannelStripKeyFromIndex(64), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(traces.Count("Invalid AMM channel index: 64"), 1);
    EXPECT_EQ(mManager->GetAMMNumberFromIndex(200), AMM_NONE);
    EXPECT_EQ(mManager->GetChannelStripKeyFromAMMChannel(AMM_NONE, 0), UNUSED_CHANNEL_KEY);
    EXPECT_EQ(mManager->GetChannelStripKeyFromAMMChannel(AMM_1, 64), UNUSED_CHANNEL_KEY);
}

TEST_F(UIAutoMicMixerManager, ChangingTheNumberOfAMMsReportsDroppedInputs)
{
    struct sRow
    {
        const char *mName;
        UBYTE mFrom;
        eAMMNumber mAMM;
        UBYTE mChannel;
        UBYTE mTo;
        bool mDrops;
    };
    const sRow rows[] = {{"1 to 2, input on channel 40", 1, AMM_1, 40, 2, true},
                         {"1 to 2, input on channel 31", 1, AMM_1, 31, 2, false},
                         {"4 to 2, input on AMM 3", 4, AMM_3, 0, 2, true},
                         {"4 to 2, input on AMM 4", 4, AMM_4, 15, 2, true},
                         {"4 to 2, input on AMM 2", 4, AMM_2, 15, 2, false},
                         {"2 to 4, input on AMM 2 channel 16", 2, AMM_2, 16, 4, true},
                         {"2 to 2", 2, AMM_2, 16, 2, false},
                         {"2 to 3", 2, AMM_1, 0, 3, true}};
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        mManager->SetNumberOfAMMs(row.mFrom);
        QList<AmmM::sInputToAMMAssignTask> clear;
        for (int amm = 0; amm < 4; ++amm)
            for (int channel = 0; channel < 64; ++channel)
                clear.push_back({eAMMNumber(amm), UBYTE(channel), UNUSED_CHANNEL_KEY});
        mManager->PerformInputToAMMAssignTasks(clear);
        mManager->SetAMMInput(row.mAMM, row.mChannel, {INPUT_CHANNEL, 1});
        EXPECT_EQ(mManager->NumberOfAMMsWillUnassignInputs(row.mTo), row.mDrops);
    }
    // The flat index follows the number of AMMs.
    mManager->SetNumberOfAMMs(2);
    EXPECT_EQ(mManager->GetAMMNumberFromIndex(40), AMM_2);
    mManager->SetNumberOfAMMs(4);
    EXPECT_EQ(mManager->GetAMMNumberFromIndex(40), AMM_3);
    EXPECT_TRUE(AmmM::NumberOfAMMsIsValid(4));
    EXPECT_FALSE(AmmM::NumberOfAMMsIsValid(8));
}
