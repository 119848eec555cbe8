// The side-chain source selects of gates and compressors with the rack's
// patch bay and identification: self-keying rules, the patched key input,
// the two flags, a source that a configuration removes and brings back,
// the status, and the relay that carries a pair's source to its right unit.
#include "RirizOdu/Core/ProcessingFixture.h"

#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"
#include "RirizOdu/Core/SideChainSelect.h"
#include "RirizOdu/Core/SideChainSelectIntermediate.h"
#include "RirizOdu/Core/ZKIdentification.h"

using ProcessingFixture::cBytes;

namespace SideChainSelectTestDetail
{
bool SameKeyRoute(const RouterStructures::sChannelMap &entry, UBYTE port, UWORD address)
{
    return entry.mCoefficientIndex == 0 && entry.mMute == 0 && entry.mPolarity == 0 && entry.mPortNumber == port &&
           entry.mAddress == address;
}
} // namespace SideChainSelectTestDetail

using SideChainSelectTestDetail::SameKeyRoute;

class SideChainSelect : public cProcessingTest
{
protected:
    void SetUp() override
    {
        cProcessingTest::SetUp();
        cSyscallPollLocker lock;
        mIdentification = Own(new cZKIdentification(*mStorage));
        mRackStore.reset(new cNonVolatileStorageManager(mDir.filePath("Rack SRAM"),
                                                        cNonVolatileStorageManager::RACK_STORE_SIZE, true, true));
        mPatchBay = Own(new cChannelMapperUSBDriver(&mUSB, *mRackStore, nullptr, nullptr, nullptr, mFilter));
        mMapper = mPatchBay->GetChannelMapper();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mOwned.clear();
        }
        mRackStore.reset();
        cProcessingTest::TearDown();
    }
    void SetStereoInputPairs(std::initializer_list<int> pairs)
    {
        std::vector<UBYTE> request(65, 0);
        for (int pair : pairs)
            request[size_t(pair)] = 1;
        Send(mIdentification, 0x1003, request);
    }
    // An input channel's gate (or compressor) select, with a listener.
    cSideChainSelect *Input(int channel, bool compressor, const char *listener = nullptr)
    {
        const std::string name = std::string(compressor ? "Compressor" : "Gate") +
                                 " side chain source, Input Channel " + std::to_string(channel + 1);
        const sInputFlagAddressList *flags = mInput.GetInputFlagAddressList();
        const int stereo = compressor ? 3 : 5;
        cSideChainSelectDriver *driver = nullptr;
        {
            cSyscallPollLocker lock;
            driver = Own(new cSideChainSelectDriver(name.c_str(), mMapper, AUDIO_CHANNEL_INPUT, UBYTE(channel),
                                                    compressor, *mStorage, &mInput, flags->mEntries[stereo],
                                                    flags->mEntries[stereo + 1], false));
        }
        if (listener)
        {
            Listener(listener);
            Link(name, cSideChainSelect::P_SOURCE, listener, cSideChainSelect::P_SOURCE);
        }
        return driver->GetUnit();
    }
    bool InputFlag(int channel, int entry) const
    {
        const UWORD bit = mInput.GetInputFlagAddressList()->mEntries[entry];
        return (mInput.GetFlagWord(UBYTE(channel)) >> (bit % 32)) & 1u;
    }
    RouterStructures::sChannelMap Entry(cChannelMapper::eChannelMapperPorts port, int offset)
    {
        cSyscallPollLocker lock;
        return mMapper->GetChannelMap(UWORD(mMapper->GetChannelMapIndex(port) + offset));
    }
    // The gates of stereo inputs 3 and 4 and the relay that joins them.
    cSideChainSelectIntermediate *StereoGateRelay(cSideChainSelect *&left, cSideChainSelect *&right)
    {
        SetStereoInputPairs({1});
        left = Input(2, false);
        right = Input(3, false);
        cSyscallPollLocker lock;
        return Make<cSideChainSelectIntermediate>("SC Select Gate, Input Channel 03 - Intermediate", left->GetName(),
                                                  right->GetName());
    }
    void Select(cSideChainSelect *unit, eChannelStripType type, UBYTE number, UWORD from = 0xFFFF)
    {
        Send(unit, cSideChainSelect::P_SOURCE, cBytes().U8(type).U8(number), from);
    }

    cSettingsSandbox mSettings;
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    cChannelMapperUSBDriver *mPatchBay = nullptr;
    cChannelMapper *mMapper = nullptr;
    cZKIdentification *mIdentification = nullptr;
};

TEST_F(SideChainSelect, ADefaultSelectKeysItsOwnChannelAndPatchesNothing)
{
    const auto before = Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 256 + 4);
    cSideChainSelect *gate = Input(4, false, "gate client");
    EXPECT_EQ(gate->GetSource(), (sChannelStripKey{INPUT_CHANNEL, 4}));
    EXPECT_TRUE(gate->IsSelfKeyed());
    EXPECT_TRUE(InputFlag(4, 6));
    EXPECT_FALSE(InputFlag(4, 5));
    const auto after = Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 256 + 4);
    EXPECT_EQ(after.mAddress, before.mAddress);
    EXPECT_EQ(after.mPortNumber, before.mPortNumber);

    cProbe *asker = Listener("asker");
    Send(gate, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).back().mPayload, (std::vector<UBYTE>{1, INPUT_CHANNEL, 4}));
}

TEST_F(SideChainSelect, AnotherInputIsPatchedToTheKeyInputAndClearsTheSelfKeyFlag)
{
    cSideChainSelect *gate = Input(4, false, "gate client");
    cSideChainSelect *compressor = Input(4, true);
    cProbe *other = Listener("other client");
    Link(gate->GetName(), cSideChainSelect::P_SOURCE, "other client", cSideChainSelect::P_SOURCE);

    Select(gate, INPUT_CHANNEL, 9, other->GetHandle());
    EXPECT_FALSE(gate->IsSelfKeyed());
    EXPECT_FALSE(InputFlag(4, 6));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 256 + 4), 1, 1536 + 9));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 384 + 4), 1, 1536 + 9));
    // Relayed to the others, not back to the sender.
    EXPECT_TRUE(other->ReceivedWithMethod(cSideChainSelect::P_SOURCE).empty());

    Select(compressor, MONO_AUX_CHANNEL, 2);
    const UBYTE aux = sMixerConfigurationSettings::Default().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 2);
    EXPECT_FALSE(InputFlag(4, 4));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 640 + 4), 2, UWORD(640 + aux)));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 768 + 4), 2, UWORD(640 + aux)));
}

TEST_F(SideChainSelect, StereoPairsKeyFromTheLeftInputAndTheRightInputIgnoresItsPartner)
{
    SetStereoInputPairs({2, 5});
    cSideChainSelect *right = Input(5, false);
    EXPECT_TRUE(right->IsOwnStereo());
    EXPECT_FALSE(right->IsLeftOrMono());
    EXPECT_TRUE(InputFlag(5, 5));

    Select(right, INPUT_CHANNEL, 4);
    EXPECT_TRUE(right->IsSelfKeyed());
    EXPECT_TRUE(InputFlag(5, 6));

    // A stereo source: its left input and the one after it.
    Select(right, INPUT_CHANNEL, 11);
    EXPECT_FALSE(right->IsSelfKeyed());
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 256 + 5), 1, 1536 + 10));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 384 + 5), 1, 1536 + 11));
}

TEST_F(SideChainSelect, AnAuxTheConfigurationRemovesKeysNothingUntilItComesBack)
{
    cSideChainSelect *gate = Input(0, false);
    Select(gate, MONO_AUX_CHANNEL, 9);
    EXPECT_FALSE(InputFlag(0, 6));

    sMixerConfigurationSettings fewer = sMixerConfigurationSettings::Default();
    fewer.mNumberOfMonoAuxes = 4;
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(mIdentification->SetMixerConfiguration(fewer));
        gate->IdentifyAndRefresh();
    }
    EXPECT_TRUE(InputFlag(0, 6));
    EXPECT_EQ(gate->GetSource(), (sChannelStripKey{MONO_AUX_CHANNEL, 9}));

    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(mIdentification->SetMixerConfiguration(sMixerConfigurationSettings::Default()));
        gate->IdentifyAndRefresh();
    }
    EXPECT_FALSE(InputFlag(0, 6));
}

TEST_F(SideChainSelect, FXAndOldMainTypesAndBadVersions)
{
    cSideChainSelect *gate = Input(2, false, "gate client");
    Select(gate, MONO_FX_SEND_CHANNEL, 0);
    EXPECT_TRUE(InputFlag(2, 6));

    // The old code of the mains is kept as the mains.
    Select(gate, eChannelStripType(9), 0);
    EXPECT_EQ(gate->GetSource().mChannelStripType, MAIN_CHANNEL);
    EXPECT_FALSE(InputFlag(2, 6));

    testing::internal::CaptureStdout();
    Send(gate, M_ALL_SET_CURRENT_STORE, cBytes().U8(2).U8(INPUT_CHANNEL).U8(7));
    Send(gate, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(INPUT_CHANNEL));
    Send(gate, cSideChainSelect::P_SOURCE, cBytes().U8(INPUT_CHANNEL));
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Side chain select version mismatch: 2"), std::string::npos) << trace;
    EXPECT_NE(trace.find("status too short"), std::string::npos) << trace;
    EXPECT_EQ(gate->GetSource().mChannelStripType, MAIN_CHANNEL);
}

TEST_F(SideChainSelect, AnEqualStatusTellsNobodyButCountsAsAChange)
{
    cSideChainSelect *gate = Input(3, true);
    cProbe *client = Listener("compressor client");
    Link(gate->GetName(), cSideChainSelect::P_SOURCE, "compressor client", cSideChainSelect::P_SOURCE);
    cProbe *asker = Listener("asker");
    Send(gate, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(gate, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->Received().back().mMethod, M_REPLY_FAIL);
    client->Clear();

    Send(gate, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(INPUT_CHANNEL).U8(3));
    EXPECT_TRUE(client->ReceivedWithMethod(cSideChainSelect::P_SOURCE).empty());
    Send(gate, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->Received().back().mMethod, M_REPLY_OK);

    Send(gate, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(INPUT_CHANNEL).U8(8));
    EXPECT_EQ(client->ReceivedWithMethod(cSideChainSelect::P_SOURCE).back().mPayload,
              (std::vector<UBYTE>{INPUT_CHANNEL, 8}));
    // Defaults come back and are told.
    Send(gate, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(gate->GetSource(), (sChannelStripKey{INPUT_CHANNEL, 3}));
    EXPECT_EQ(client->ReceivedWithMethod(cSideChainSelect::P_SOURCE).back().mPayload,
              (std::vector<UBYTE>{INPUT_CHANNEL, 3}));
}

TEST_F(SideChainSelect, AMixCompressorIsKeyedThroughTheMixProcessor)
{
    const UBYTE mix = 3;
    cSideChainSelectDriver *driver = nullptr;
    const sInputFlagAddressList *flags = mMix.GetMixFlagAddressList();
    {
        cSyscallPollLocker lock;
        driver = Own(new cSideChainSelectDriver("Compressor side chain source, Mono Group Channel 04 ", mMapper,
                                                AUDIO_CHANNEL_MIX, mix, true, *mStorage, &mMix, flags->mEntries[0],
                                                flags->mEntries[1], false));
    }
    cSideChainSelect *unit = driver->GetUnit();
    EXPECT_EQ(unit->GetOwnKey(), (sChannelStripKey{MONO_GROUP_CHANNEL, 3}));
    Select(unit, INPUT_CHANNEL, 20);
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_MIX_PROCESSOR, 256 + mix), 1, 1536 + 20));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_MIX_PROCESSOR, 320 + mix), 1, 1536 + 20));
    EXPECT_FALSE((mMix.GetFlagWord(mix) >> (flags->mEntries[1] % 32)) & 1u);
}

TEST_F(SideChainSelect, ThePatchBayRefusesWhatHasNoKeyInput)
{
    const auto before = Entry(cChannelMapper::PORT_MIX_PROCESSOR, 256 + 1);
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        mMapper->SetSideChainSelect(false, AUDIO_CHANNEL_MIX, 1, false, AUDIO_CHANNEL_INPUT, 2);
        mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_MIX, 1, false, AUDIO_CHANNEL_FX_RETURN, 2);
        mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_MONITOR, 1, false, AUDIO_CHANNEL_INPUT, 2);
        mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_MIX, 200, false, AUDIO_CHANNEL_INPUT, 2);
        mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_MIX, 1, false, AUDIO_CHANNEL_MIX, 64);
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Attempting to set gate sidechain in Mix Channel"), std::string::npos) << trace;
    EXPECT_NE(trace.find("unsupported as a sidechain"), std::string::npos) << trace;
    EXPECT_NE(trace.find("has no sidechain-related functionality"), std::string::npos) << trace;
    EXPECT_NE(trace.find("TargetChannelNumber = 64"), std::string::npos) << trace;
    const auto after = Entry(cChannelMapper::PORT_MIX_PROCESSOR, 256 + 1);
    EXPECT_EQ(after.mAddress, before.mAddress);
    EXPECT_EQ(after.mPortNumber, before.mPortNumber);
}

TEST_F(SideChainSelect, TheRelayCarriesTheLeftSourceToTheRightUnit)
{
    cSideChainSelect *left = nullptr, *right = nullptr;
    cSideChainSelectIntermediate *relay = StereoGateRelay(left, right);
    Drain();
    EXPECT_EQ(relay->GetSourceType(), INPUT_CHANNEL);
    EXPECT_EQ(relay->GetSourceNumber(), 2);

    Select(left, INPUT_CHANNEL, 40);
    EXPECT_EQ(relay->GetSourceNumber(), 40);
    EXPECT_EQ(right->GetSource(), (sChannelStripKey{INPUT_CHANNEL, 40}));
    EXPECT_TRUE(SameKeyRoute(Entry(cChannelMapper::PORT_INPUT_PROCESSOR, 256 + 3), 1, 1536 + 40));
}

TEST_F(SideChainSelect, ASourceTheUnitRefusesIsTakenBackByTheRelayAndItsClient)
{
    cSideChainSelect *left = nullptr, *right = nullptr;
    cSideChainSelectIntermediate *relay = StereoGateRelay(left, right);
    cProbe *client = Listener("gate source screen");
    Link(relay->GetName(), cSideChainSelect::P_SOURCE, "gate source screen", cSideChainSelect::P_SOURCE);
    Select(left, INPUT_CHANNEL, 40);
    const struct
    {
        UBYTE mType, mNumber;
    } refused[] = {{INPUT_CHANNEL, 200}, {INPUT_CHANNEL, 128}};
    for (const auto &c : refused)
    {
        SCOPED_TRACE(int(c.mType));
        client->Clear();
        Send(relay, cSideChainSelect::P_SOURCE, cBytes().U8(c.mType).U8(c.mNumber), client->GetHandle());
        EXPECT_EQ(left->GetSource(), (sChannelStripKey{INPUT_CHANNEL, 40}));
        EXPECT_EQ(right->GetSource(), (sChannelStripKey{INPUT_CHANNEL, 40}));
        EXPECT_EQ(relay->GetSourceType(), INPUT_CHANNEL);
        EXPECT_EQ(relay->GetSourceNumber(), 40);
        const auto told = client->ReceivedWithMethod(cSideChainSelect::P_SOURCE);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back().mPayload, (std::vector<UBYTE>{INPUT_CHANNEL, 40}));
    }
}

// A strip type the refresh cannot route is kept, from a message, a status or
// the store, with a note that is no error; the processor stays self-keyed.
TEST_F(SideChainSelect, AStripTypeTheRefreshCannotRouteIsKeptAndTheProcessorStaysSelfKeyed)
{
    cSideChainSelect *gate = Input(2, false, "gate client");
    cProbe *screen = Listener("gate screen");
    Link(gate->GetName(), cSideChainSelect::P_SOURCE, "gate screen", cSideChainSelect::P_SOURCE);
    const struct
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        sChannelStripKey mKept;
    } cases[] = {
        {"message", cSideChainSelect::P_SOURCE, {13, 0}, {eChannelStripType(13), 0}},
        {"status", M_ALL_SET_CURRENT_STORE, {1, 0x63, 5}, {eChannelStripType(0x63), 5}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Select(gate, INPUT_CHANNEL, 9);
        EXPECT_FALSE(InputFlag(2, 6));
        screen->Clear();
        testing::internal::CaptureStdout();
        Send(gate, c.mMethod, c.mPayload);
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_EQ(gate->GetSource(), c.mKept);
        EXPECT_TRUE(InputFlag(2, 6));
        EXPECT_NE(trace.find("Unhandled eChannelStripType: " + std::to_string(int(c.mKept.mChannelStripType))),
                  std::string::npos)
            << trace;
        EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
        const auto told = screen->ReceivedWithMethod(cSideChainSelect::P_SOURCE);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.back().mPayload,
                  (std::vector<UBYTE>{UBYTE(c.mKept.mChannelStripType), c.mKept.mChannelStripNumber}));
    }
}

// A status whose input is past the rack's keeps the source in force but
// still counts as a change for the scene, as an equal one does.
TEST_F(SideChainSelect, AStatusWithAnInputPastTheRacksKeepsTheSourceAndCountsAsAChange)
{
    cSideChainSelect *gate = Input(3, true);
    cProbe *asker = Listener("asker");
    Select(gate, INPUT_CHANNEL, 9);
    Send(gate, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(gate, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->Received().back().mMethod, M_REPLY_FAIL);
    testing::internal::CaptureStdout();
    Send(gate, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(INPUT_CHANNEL).U8(200));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(gate->GetSource(), (sChannelStripKey{INPUT_CHANNEL, 9}));
    Send(gate, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->Received().back().mMethod, M_REPLY_OK);
}

