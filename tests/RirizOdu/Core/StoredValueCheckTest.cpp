// What the rack's units keep in their store is checked twice: a value out of
// its range is refused on receipt (one trace, the stored value kept) while a
// legal one is taken; and a value an older build left in the store is put
// back to the unit's default at the next boot, with one trace per unit.
#include "RirizOdu/Core/ChannelMapperFixture.h"
#include "RirizOdu/Core/CompressorFixture.h"
#include "RirizOdu/Core/Delay.h"
#include "RirizOdu/Core/DelayDriver.h"
#include "RirizOdu/Core/DirectOutput.h"
#include "RirizOdu/Core/GlobalDirectOutputs.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "QVTCommon/Protocol/ChannelGangingProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/SideChainSelectProtocol.h"
#include "RirizOdu/Core/ChannelGangingMaster.h"
#include "RirizOdu/Core/MainPAFLGains.h"
#include "RirizOdu/Core/SendSourceSelect.h"
#include "RirizOdu/Core/SideChainSelect.h"
#include "RirizOdu/Core/SignalGenerator.h"
#include "Support/TraceCollector.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace StoredValueCheckTest
{
constexpr const char *REFUSED = "out of range, refused";
constexpr const char *REPAIRED = "out of range (first a";

std::vector<UBYTE> GangRecord(UBYTE kind)
{
    std::vector<UBYTE> record(ChannelGangingProtocol::RECORD_SIZE, 0);
    record[0] = kind;
    for (int m = 0; m < 16; ++m)
        record[size_t(1 + m)] = 0xFF;
    return record;
}

std::vector<UBYTE> GangRecordOf(UBYTE kind, UBYTE firstMember)
{
    std::vector<UBYTE> record = GangRecord(kind);
    record[1] = firstMember;
    return record;
}

std::vector<UBYTE> GangStatus(UBYTE kindOfLast)
{
    std::vector<UBYTE> status(1, ChannelGangingProtocol::STATUS_VERSION);
    for (int g = 0; g < ChannelGangingProtocol::NUMBER_OF_GANGS; ++g)
    {
        const std::vector<UBYTE> record = GangRecord(g == ChannelGangingProtocol::NUMBER_OF_GANGS - 1 ? kindOfLast : 0);
        status.insert(status.end(), record.begin(), record.end());
    }
    return status;
}

std::vector<UBYTE> PAFLStatus(UBYTE typeOfBus3, UBYTE numberOfBus3 = 0)
{
    std::vector<UBYTE> status(MainPAFLGainsProtocol::STATUS_LENGTH, 0);
    status[0] = MainPAFLGainsProtocol::STATUS_VERSION;
    for (int bus = 0; bus < MainPAFLGainsProtocol::NUMBER_OF_PAFLS; ++bus)
        status[size_t(1 + 2 * bus)] = bus == 3 ? typeOfBus3 : UBYTE(MAIN_CHANNEL);
    status[1 + 2 * 3 + 1] = numberOfBus3;
    return status;
}
// The lines of `output` that hold `text`, and whether any of them is an
// error line.
struct sNoteLines
{
    int mCount = 0;
    bool mAnError = false;
};
sNoteLines NoteLines(const std::string &output, const std::string &text)
{
    sNoteLines lines;
    size_t start = 0;
    while (start < output.size())
    {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find(text) != std::string::npos)
        {
            ++lines.mCount;
            lines.mAnError = lines.mAnError || line.rfind("ERROR", 0) == 0;
        }
        start = end + 1;
    }
    return lines;
}
} // namespace StoredValueCheckTest

using namespace StoredValueCheckTest;

class StoredValueCheck : public cProcessingTest
{
  protected:
    // Every region starts on 8 bytes.
    static qint64 Aligned(qint64 offset) { return (offset + 7) & ~qint64(7); }

    cMainPAFLGains *MakePAFL()
    {
        cSyscallPollLocker lock;
        return Own(new cMainPAFLGains(*mStorage));
    }
    cChannelGangingMaster *MakeGanging()
    {
        cSyscallPollLocker lock;
        return Own(new cChannelGangingMaster(nullptr, *mStorage, sMixerConfigurationSettings()));
    }
    cSideChainSelectDriver *MakeSideChain()
    {
        cSyscallPollLocker lock;
        return Own(new cSideChainSelectDriver("Compressor side chain source, Input Channel 5", nullptr,
                                              AUDIO_CHANNEL_INPUT, 4, true, *mStorage, nullptr, 0, 0, false));
    }
    cSignalGeneratorDriver *MakeGenerator()
    {
        cSyscallPollLocker lock;
        return Own(new cSignalGeneratorDriver(nullptr, *mStorage));
    }
    cSendSourceSelectDriver *MakeSendSource()
    {
        cSyscallPollLocker lock;
        return Own(new cSendSourceSelectDriver("Send Source Select, Mono Aux 03 ", 2, *mStorage, nullptr, true));
    }
    cInputDelayDriver *MakeInputDelay()
    {
        cSyscallPollLocker lock;
        return Own(new cInputDelayDriver("Delay Input Channel 04", 3, *mStorage, nullptr, false));
    }
    cDirectOutputGlobal *MakeDirectOutputs()
    {
        cSyscallPollLocker lock;
        return Own(new cDirectOutputGlobal(*mStorage));
    }
};

TEST_F(StoredValueCheck, AValueOutOfRangeIsRefusedOnReceiptAndALegalOneTaken)
{
    cMainPAFLGains *pafl = MakePAFL();
    cChannelGangingMaster *ganging = MakeGanging();
    cSideChainSelect *sideChain = MakeSideChain()->GetUnit();
    cDelay *delay = MakeInputDelay()->GetUnit();
    struct sCase
    {
        const char *mName;
        cNetObject *mTo;
        UWORD mMethod;
        std::vector<UBYTE> mRefused;
        std::vector<UBYTE> mTaken;
        std::function<long()> mStored;
        long mTakenValue;
    };
    const sCase cases[] = {
        {"PAFL target", pafl, MainPAFLGainsProtocol::Target(4), {0xFF, 0}, {STEREO_AUX_CHANNEL, 1},
         [&] { return long(pafl->GetTarget(4).mStripType); }, STEREO_AUX_CHANNEL},
        {"PAFL target of a DCA", pafl, MainPAFLGainsProtocol::Target(5), {DCA_CHANNEL, 0}, {MONO_MATRIX_CHANNEL, 0},
         [&] { return long(pafl->GetTarget(5).mStripType); }, MONO_MATRIX_CHANNEL},
        {"PAFL status", pafl, M_ALL_SET_CURRENT_STORE, PAFLStatus(0x63), PAFLStatus(STEREO_GROUP_CHANNEL),
         [&] { return long(pafl->GetTarget(3).mStripType); }, STEREO_GROUP_CHANNEL},
        // No configuration has the strip: the screens that name the target
        // would fail to at every boot.
        {"PAFL target past the stereo auxes", pafl, MainPAFLGainsProtocol::Target(6), {STEREO_AUX_CHANNEL, 65},
         {STEREO_AUX_CHANNEL, 31}, [&] { return long(pafl->GetTarget(6).mNumber); }, 31},
        {"PAFL target past the mono matrices", pafl, MainPAFLGainsProtocol::Target(7), {MONO_MATRIX_CHANNEL, 64},
         {MONO_MATRIX_CHANNEL, 63}, [&] { return long(pafl->GetTarget(7).mNumber); }, 63},
        {"PAFL target past the mains", pafl, MainPAFLGainsProtocol::Target(8), {MAIN_CHANNEL, 6}, {MAIN_CHANNEL, 5},
         [&] { return long(pafl->GetTarget(8).mNumber); }, 5},
        {"PAFL status with a target past its type", pafl, M_ALL_SET_CURRENT_STORE,
         PAFLStatus(STEREO_MATRIX_CHANNEL, 32), PAFLStatus(STEREO_MATRIX_CHANNEL, 4),
         [&] { return long(pafl->GetTarget(3).mNumber); }, 4},
        {"gang kind", ganging, ChannelGangingProtocol::FIRST_GANG_PARAMETER + 2, GangRecord(0x63), GangRecord(1),
         [&] { return long(ganging->GetGang(2)->mChannelStripType); }, INPUT_CHANNEL},
        // Past the stereo PAFL mixes no screen has a strip; every strip
        // kind up to them is taken, whether a gang can link it or not.
        {"gang kind past the strip kinds", ganging, ChannelGangingProtocol::FIRST_GANG_PARAMETER + 3,
         GangRecord(STEREO_PAFL_CHANNEL + 1), GangRecord(MONO_FX_SEND_CHANNEL),
         [&] { return long(ganging->GetGang(3)->mChannelStripType); }, MONO_FX_SEND_CHANNEL},
        {"gang kind 20, then FX returns", ganging, ChannelGangingProtocol::FIRST_GANG_PARAMETER + 5, GangRecord(20),
         GangRecord(FX_RETURN_CHANNEL), [&] { return long(ganging->GetGang(5)->mChannelStripType); },
         FX_RETURN_CHANNEL},
        {"gang kind 20, then PAFLs", ganging, ChannelGangingProtocol::FIRST_GANG_PARAMETER + 9, GangRecord(20),
         GangRecord(STEREO_PAFL_CHANNEL), [&] { return long(ganging->GetGang(9)->mChannelStripType); },
         STEREO_PAFL_CHANNEL},
        {"gang kind 20, then members of an empty gang", ganging, ChannelGangingProtocol::FIRST_GANG_PARAMETER + 10,
         GangRecordOf(20, 4), GangRecordOf(NO_CHANNEL_STRIP, 3),
         [&] { return long(ganging->GetGang(10)->mMembers[0]); }, 3},
        {"gang status with kind 19, then FX sends", ganging, M_ALL_SET_CURRENT_STORE, GangStatus(19),
         GangStatus(STEREO_FX_SEND_CHANNEL), [&] { return long(ganging->GetGang(15)->mChannelStripType); },
         STEREO_FX_SEND_CHANNEL},
        {"gang status", ganging, M_ALL_SET_CURRENT_STORE, GangStatus(0x63), GangStatus(STEREO_MATRIX_CHANNEL),
         [&] { return long(ganging->GetGang(15)->mChannelStripType); }, STEREO_MATRIX_CHANNEL},
        {"input delay", delay, cDelay::P_DELAY, ProcessingFixture::cBytes().U16(32768),
         ProcessingFixture::cBytes().U16(32767), [&] { return long(delay->GetDelay()); }, 32767},
        {"input delay status", delay, M_ALL_SET_CURRENT_STORE, {1, 0xFF, 0xFF, 0}, {1, 0x10, 0x00, 0},
         [&] { return long(delay->GetDelay()); }, 0x1000},
        {"side chain input past the inputs", sideChain, SideChainSelectProtocol::P_SOURCE, {INPUT_CHANNEL, 128},
         {INPUT_CHANNEL, 127}, [&] { return long(sideChain->GetSource().mChannelStripNumber); }, 127},
        {"side chain status", sideChain, M_ALL_SET_CURRENT_STORE, {1, INPUT_CHANNEL, 128}, {1, INPUT_CHANNEL, 126},
         [&] { return long(sideChain->GetSource().mChannelStripNumber); }, 126},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const long before = c.mStored();
        {
            cTraceCollector traces;
            Send(c.mTo, c.mMethod, c.mRefused);
            EXPECT_EQ(traces.Count(REFUSED), 1);
        }
        EXPECT_EQ(c.mStored(), before);
        {
            cTraceCollector traces;
            Send(c.mTo, c.mMethod, c.mTaken);
            EXPECT_EQ(traces.Count(REFUSED), 0);
        }
        EXPECT_EQ(c.mStored(), c.mTakenValue);
    }
}

// One target that is no mix is refused alone: the other buses' targets and
// every gain of the status are taken.
TEST_F(StoredValueCheck, APAFLStatusWithOneBadTargetTakesTheRest)
{
    cMainPAFLGains *pafl = MakePAFL();
    std::vector<UBYTE> status = PAFLStatus(0x63);
    status[1 + 2 * 6] = STEREO_AUX_CHANNEL;
    status[2 + 2 * 6] = 2;
    const size_t leftOfBus1Channel2 = size_t(1 + MainPAFLGainsProtocol::STATUS_TARGET_BYTES + 24 * 1 + 4 * 2);
    status[leftOfBus1Channel2] = 0x80;
    status[leftOfBus1Channel2 + 1] = 0x01;
    {
        cTraceCollector traces;
        Send(pafl, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(traces.Count(REFUSED), 1);
    }
    cSyscallPollLocker lock;
    EXPECT_EQ(pafl->GetTarget(3).mStripType, MAIN_CHANNEL);
    EXPECT_EQ(pafl->GetTarget(6).mStripType, STEREO_AUX_CHANNEL);
    EXPECT_EQ(pafl->GetTarget(6).mNumber, 2);
    EXPECT_EQ(pafl->GetLeftGain(2, 1), 0x8001);
}

// A gang of a kind no gang can have keeps the gang in force; the other
// gangs of the status are recalled.
TEST_F(StoredValueCheck, AGangStatusWithOneBadKindRecallsTheOtherGangs)
{
    cChannelGangingMaster *ganging = MakeGanging();
    std::vector<UBYTE> status = GangStatus(0x63);
    status[1] = MONO_AUX_CHANNEL;
    status[2] = 1;
    {
        cTraceCollector traces;
        Send(ganging, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(traces.Count(REFUSED), 1);
    }
    cSyscallPollLocker lock;
    EXPECT_EQ(ganging->GetGang(15)->mChannelStripType, NO_CHANNEL_STRIP);
    EXPECT_EQ(ganging->GetGang(0)->mChannelStripType, MONO_AUX_CHANNEL);
    EXPECT_EQ(ganging->GetGang(0)->mMembers[0], 1);
}

// A value the unit handles safely (a traced substitution, or a trace and
// silence) is no such fault: it is kept at every boot, without a trace.
TEST_F(StoredValueCheck, AStoredValueOutOfRangeIsPutBackToTheDefaultAtBootWithOneTrace)
{
    struct sCase
    {
        const char *mName;
        // Builds the unit and answers what it owns; the storage order is the
        // unit's own.
        std::function<void *()> mMake;
        // Where the bad bytes go from the unit's first region, and what.
        std::vector<std::pair<int, std::vector<UBYTE>>> mPlant;
        // The default put back, or (with mKept) the value planted.
        std::function<bool(void *)> mIsDefault;
        bool mKept = false;
    };
    auto slong = [](SLONG value) {
        std::vector<UBYTE> bytes(sizeof value);
        memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    const sCase cases[] = {
        {"PAFL targets", [&] { return static_cast<void *>(MakePAFL()); },
         {{8 + 8 * 2, slong(0x63)}, {8 + 8 * 7, slong(DCA_CHANNEL)}},
         [](void *unit) {
             const cMainPAFLGains *pafl = static_cast<cMainPAFLGains *>(unit);
             return pafl->GetTarget(2).mStripType == MAIN_CHANNEL && pafl->GetTarget(7).mStripType == MAIN_CHANNEL &&
                    pafl->GetTarget(2).mNumber == 0;
         }},
        {"PAFL target past the stereo auxes", [&] { return static_cast<void *>(MakePAFL()); },
         {{8 + 8 * 4, slong(STEREO_AUX_CHANNEL)}, {8 + 8 * 4 + 4, {65}}},
         [](void *unit) {
             const cMainPAFLGains *pafl = static_cast<cMainPAFLGains *>(unit);
             return pafl->GetTarget(4).mStripType == MAIN_CHANNEL && pafl->GetTarget(4).mNumber == 0;
         }},
        {"gang kinds", [&] { return static_cast<void *>(MakeGanging()); },
         {{8 + 36 * 1, slong(0x63)}, {8 + 36 * 14, slong(STEREO_PAFL_CHANNEL + 1)}},
         [](void *unit) {
             const cChannelGangingMaster *ganging = static_cast<cChannelGangingMaster *>(unit);
             return ganging->GetGang(1)->mChannelStripType == NO_CHANNEL_STRIP &&
                    ganging->GetGang(14)->mChannelStripType == NO_CHANNEL_STRIP &&
                    ganging->GetGang(1)->mAttributes.mFader;
         }},
        {"side chain source", [&] { return static_cast<void *>(MakeSideChain()); }, {{8, slong(0x63)}},
         [](void *unit) {
             const cSideChainSelect *select = static_cast<cSideChainSelectDriver *>(unit)->GetUnit();
             return select->GetSource().mChannelStripType == 0x63;
         },
         true},
        {"signal type", [&] { return static_cast<void *>(MakeGenerator()); }, {{8, slong(0xFF)}},
         [](void *unit) { return static_cast<cSignalGeneratorDriver *>(unit)->GetManager()->GetSignalType() == 0xFF; },
         true},
        {"side chain input past the inputs", [&] { return static_cast<void *>(MakeSideChain()); },
         {{16, {200}}},
         [](void *unit) {
             const cSideChainSelect *select = static_cast<cSideChainSelectDriver *>(unit)->GetUnit();
             return select->GetSource() == sChannelStripKey{INPUT_CHANNEL, 4};
         }},
        {"send source points", [&] { return static_cast<void *>(MakeSendSource()); },
         {{8, slong(9)}, {16, slong(5)}},
         [](void *unit) {
             const cSendSourceSelect *select = static_cast<cSendSourceSelectDriver *>(unit)->GetUnit();
             return select->GetSendSource() == 9 && select->GetAMMPAFLSource() == 5;
         },
         true},
        {"input delay", [&] { return static_cast<void *>(MakeInputDelay()); }, {{8, {0x40, 0x9C}}},
         [](void *unit) { return static_cast<cInputDelayDriver *>(unit)->GetUnit()->GetDelay() == 0; }},
        {"direct output pick-off point", [&] { return static_cast<void *>(MakeDirectOutputs()); },
         {{2, slong(9)}},
         [](void *unit) {
             return static_cast<cDirectOutputGlobal *>(unit)->GetSetting(cDirectOutputGlobal::SETTING_PICK_OFF_POINT) == 9;
         },
         true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const qint64 start = Aligned(mStorage->GetNextFreeOffset());
        void *unit = c.mMake();
        // What an older build let in, or a file wrote.
        UBYTE *region = mStorage->GetStartAddress() + start;
        for (const auto &plant : c.mPlant)
            memcpy(region + plant.first, plant.second.data(), plant.second.size());
        {
            cSyscallPollLocker lock;
            mOwned.pop_back();
        }
        const qint64 end = mStorage->GetNextFreeOffset();
        mStorage->SetNextFreeOffset(start);
        {
            cTraceCollector traces;
            unit = c.mMake();
            EXPECT_EQ(traces.Count(REPAIRED), c.mKept ? 0 : 1);
        }
        EXPECT_EQ(mStorage->GetNextFreeOffset(), end) << "the same regions";
        EXPECT_TRUE(c.mIsDefault(unit));
        // Repaired for good: the next boot has nothing to mend.
        {
            cSyscallPollLocker lock;
            mOwned.pop_back();
        }
        mStorage->SetNextFreeOffset(start);
        {
            cTraceCollector traces;
            unit = c.mMake();
            EXPECT_EQ(traces.Count(REPAIRED), 0);
        }
        EXPECT_TRUE(c.mIsDefault(unit));
        mStorage->SetNextFreeOffset(end);
    }
}

class StoredCompressorCheck : public cCompressorTest
{
  protected:
    // Builds the unit without a processor, lets `take` send it values, and
    // ends it so that the next Create builds it again on the same region,
    // as the next boot does.
    void TakeThenEnd(const std::function<void()> &take)
    {
        const qint64 start = mStorage->GetNextFreeOffset();
        Create(false);
        take();
        {
            cSyscallPollLocker lock;
            mOwned.pop_back();
        }
        mStorage->SetNextFreeOffset(start);
    }
    // What an older build let in: the field that `send` changes (a legal
    // value, below 256, other than the one stored) gets `bad` in the store.
    void Plant(const std::function<void()> &send, int size, UWORD bad)
    {
        const qint64 start = mStorage->GetNextFreeOffset() - 4096 > 0 ? mStorage->GetNextFreeOffset() - 4096 : 0;
        UBYTE *region = mStorage->GetStartAddress();
        const std::vector<UBYTE> before(region + start, region + mStorage->GetNextFreeOffset());
        send();
        for (size_t i = 0; i < before.size(); ++i)
            if (region[start + qint64(i)] != before[i])
            {
                memcpy(region + start + qint64(i), &bad, size_t(size));
                return;
            }
        ADD_FAILURE() << "no stored byte changed";
    }
};

// A bus step past its table found stored is kept: the model writes what it
// has for it, with notes that are no errors, at this boot and every other.
TEST_F(StoredCompressorCheck, BusStepsStoredPastTheirTablesAreKeptAndWrittenWithNotesThatAreNoErrors)
{
    TakeThenEnd([&] {
        SetModel(COMP_TYPE_BUS);
        Plant([&] { SendWord(cCompressor::P_BUS_RATIO, 3); }, 2, 7);
        Plant([&] { SendWord(cCompressor::P_BUS_RELEASE, 2); }, 2, 9);
        SendWord(cCompressor::P_BUS_ATTACK, 3);
        EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_RATIO), 7) << "planted";
    });
    testing::internal::CaptureStdout();
    Create(false);
    const std::string boot = testing::internal::GetCapturedStdout();
    const sNoteLines ratio = NoteLines(boot, "Unhandled Ratio: 7");
    const sNoteLines release = NoteLines(boot, "Unhandled Release: 9");
    EXPECT_EQ(ratio.mCount, 2) << boot;
    EXPECT_EQ(release.mCount, 1) << boot;
    EXPECT_FALSE(ratio.mAnError || release.mAnError) << boot;
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_BUS));
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_RATIO), 7);
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_RELEASE), 9);
    EXPECT_EQ(mUnit->Field(cCompressor::F_BUS_ATTACK), 3);
}

// The A/B switch kept as another byte than 0 or 1, which each screen showing
// it as a boolean would trace at every boot, is on: it is kept as 1.
TEST_F(StoredCompressorCheck, AnOffOrOnSwitchFoundStoredAsAnotherByteIsKeptAsOnAtTheNextBoot)
{
    TakeThenEnd([&] {
        SetModel(COMP_TYPE_AMP76);
        Plant([&] { SendByte(cCompressor::P_AB, 1); }, 1, 0x7F);
        EXPECT_EQ(mUnit->Field(cCompressor::F_AB), 0x7F) << "planted";
    });
    testing::internal::CaptureStdout();
    Create(false);
    const std::string boot = testing::internal::GetCapturedStdout();
    const sNoteLines note = NoteLines(boot, std::string(NAME) + ": A/B state stored as 127, kept as on");
    EXPECT_EQ(note.mCount, 1) << boot;
    EXPECT_FALSE(note.mAnError) << boot;
    EXPECT_EQ(mUnit->GetCompressType(), ULONG(COMP_TYPE_AMP76));
    EXPECT_EQ(mUnit->Field(cCompressor::F_AB), 1);
}

class StoredPatchCheck : public ChannelMapperFixture::cChannelMapperTest
{
  protected:
    sAudioSource Stored(int table, int channel)
    {
        cSyscallPollLocker lock;
        return mMapper->GetInputChannelSource(table, UBYTE(channel));
    }
};

TEST_F(StoredPatchCheck, RecordsOfNoSendPointAreRefusedOnReceiptAndPutBackToMutedAtBoot)
{
    using namespace ChannelMapperFixture;
    Start();
    const UWORD tableB = P_INPUT_SOURCE_A + 1;
    Link(tableB);
    const sAudioSource before = Stored(1, 7);

    // The peer's 128 records of kind 255: nothing is taken, one trace, and
    // the listeners hear nothing new.
    tBytes bad;
    for (int i = 0; i < 128; ++i)
        bad.insert(bad.end(), {0xFF, 0x00, 0x00});
    {
        cTraceCollector traces;
        Send(tableB, bad);
        EXPECT_EQ(traces.Count(REFUSED), 1);
    }
    EXPECT_TRUE(Stored(1, 7) == before);

    // A table with one bad record: the others are taken, that one keeps
    // its source, and every listener hears the table as kept.
    std::vector<sAudioSource> sources(128, Source(SOURCE_STAGEBOX_INPUT, 3));
    tBytes mixed = SourceTable(sources);
    mixed[3 * 7] = 0x63;
    {
        cTraceCollector traces;
        Send(tableB, mixed);
        EXPECT_EQ(traces.Count(REFUSED), 1);
    }
    EXPECT_TRUE(Stored(1, 6).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 3)));
    EXPECT_TRUE(Stored(1, 7) == before);
    const std::vector<tBytes> heard = Payloads(*mWatcher, tableB);
    ASSERT_FALSE(heard.empty());
    tBytes kept = SourceTable(sources);
    kept[3 * 7] = UBYTE(before.mSourceType);
    kept[3 * 7 + 1] = UBYTE(before.mSourceNumber >> 8);
    kept[3 * 7 + 2] = UBYTE(before.mSourceNumber);
    EXPECT_EQ(heard.back(), kept);

    // A known kind with a number past its send points names no source
    // either: stage box input 64 (of 64), delay unit 256 (of 256), FX return
    // 32 (of 32). The last send point of each is taken.
    for (const auto &number : std::vector<std::pair<eAudioSourceType, UWORD>>{
             {SOURCE_STAGEBOX_INPUT, 64}, {SOURCE_DELAY_UNIT, 256}, {SOURCE_FX_RETURN, 32}})
    {
        std::vector<sAudioSource> past(128, Source(number.first, UWORD(number.second - 1)));
        past[7] = Source(number.first, number.second);
        cTraceCollector traces;
        Send(tableB, SourceTable(past));
        EXPECT_EQ(traces.Count(REFUSED), 1) << int(number.first);
        EXPECT_TRUE(Stored(1, 6).IsSameSource(past[6])) << int(number.first);
        EXPECT_TRUE(Stored(1, 7) == before) << int(number.first);
    }

    // What an older build left stored is muted at the next boot, with one
    // trace for the patch bay.
    {
        cSyscallPollLocker lock;
        const_cast<sAudioSource &>(mMapper->GetInputChannelSource(2, 9)).mSourceType = eAudioSourceType(0x63);
        const_cast<sAudioSource &>(mMapper->GetZorvaneOutputSource(20)).mSourceType = eAudioSourceType(200);
        const_cast<sAudioSource &>(mMapper->GetInputChannelSource(3, 4)) = Source(SOURCE_STAGEBOX_INPUT, 511);
    }
    {
        cTraceCollector traces;
        Start();
        EXPECT_EQ(traces.Count("Channel Mapper: 3 stored value(s) out of range (first a source record)"), 1);
    }
    EXPECT_TRUE(Stored(2, 9) == NO_AUDIO_SOURCE);
    EXPECT_TRUE(Stored(3, 4) == NO_AUDIO_SOURCE);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetZorvaneOutputSource(20) == NO_AUDIO_SOURCE);
    }
}

// Every number the router plays is taken as sent and kept at the next boot,
// however few of them a screen once offered; the first number past each is
// still refused.
TEST_F(StoredPatchCheck, EveryRecordTheRouterPlaysIsTakenAndKeptThroughABoot)
{
    using namespace ChannelMapperFixture;
    const struct
    {
        eAudioSourceType mType;
        UWORD mLast; // the highest number the router plays
    } kinds[] = {{SOURCE_INPUT_MIX_POINT_3, 127}, {SOURCE_WEDGE, 7},       {SOURCE_RESERVED_31, 0},
                 {SOURCE_RESERVED_32, 0},         {SOURCE_IEM, 8},         {SOURCE_DELAY_UNIT, 255},
                 {SOURCE_VIRTUAL_SOUND_CHECK_PORT, 511}, {SOURCE_SIGNAL_GENERATOR, 7}, {SOURCE_TALKBACK, 7}};
    Start();
    const UWORD tableB = P_INPUT_SOURCE_A + 1;
    std::vector<sAudioSource> sources(128, NO_AUDIO_SOURCE);
    int channel = 0;
    for (const auto &kind : kinds)
    {
        sources[size_t(channel++)] = Source(kind.mType, kind.mLast);
        if (kind.mLast > 0)
            sources[size_t(channel++)] = Source(kind.mType, 1);
    }
    {
        cTraceCollector traces;
        Send(tableB, SourceTable(sources));
        EXPECT_EQ(traces.Count(REFUSED), 0);
    }
    for (int i = 0; i < channel; ++i)
        EXPECT_TRUE(Stored(1, i).IsSameSource(sources[size_t(i)])) << "channel " << i;
    {
        cTraceCollector traces;
        Start();
        EXPECT_EQ(traces.Count("stored value(s) out of range"), 0);
    }
    for (int i = 0; i < channel; ++i)
        EXPECT_TRUE(Stored(1, i).IsSameSource(sources[size_t(i)])) << "channel " << i << " after the boot";

    for (const auto &kind : kinds)
    {
        std::vector<sAudioSource> past = sources;
        past[100] = Source(kind.mType, UWORD(kind.mLast + 1));
        cTraceCollector traces;
        Send(tableB, SourceTable(past));
        EXPECT_EQ(traces.Count(REFUSED), 1) << int(kind.mType);
        EXPECT_TRUE(Stored(1, 100).IsSameSource(NO_AUDIO_SOURCE)) << int(kind.mType);
    }
}

TEST_F(StoredCompressorCheck, OptoStatesStoredPastTheirThreeAreKeptWithNotesThatAreNoErrors)
{
    TakeThenEnd([&] {
        SetModel(COMP_TYPE_OPTO);
        Plant([&] { SendByte(cCompressor::P_ATTACK_STATE, 1); }, 1, 7);
        Plant([&] { SendByte(cCompressor::P_RECOVERY_STATE, 1); }, 1, 3);
        EXPECT_EQ(mUnit->Field(cCompressor::F_ATTACK_STATE), 7) << "planted";
    });
    testing::internal::CaptureStdout();
    Create(false);
    const std::string boot = testing::internal::GetCapturedStdout();
    const sNoteLines attack = NoteLines(boot, "mAttackState out of range = 7");
    const sNoteLines recovery = NoteLines(boot, "mRecoveryState out of range = 3");
    EXPECT_EQ(attack.mCount, 1) << boot;
    EXPECT_EQ(recovery.mCount, 1) << boot;
    EXPECT_FALSE(attack.mAnError || recovery.mAnError) << boot;
    EXPECT_EQ(mUnit->Field(cCompressor::F_ATTACK_STATE), 7);
    EXPECT_EQ(mUnit->Field(cCompressor::F_RECOVERY_STATE), 3);
}
