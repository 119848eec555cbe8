// The rack's "Monitor Mixer" on its driver: the wedge and IEM coefficients
// and their floor, PFL trims heard only while the DCA object says PFLs are
// listened, the talkback dim (through the link from the patch bay), the
// monitor channel choice of a listen, the stored settings and refused
// payloads.
#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/DCALevelsAndMutesLink.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/MonitorMixer.h"
#include "RirizOdu/Core/MonitorMixerDriver.h"
#include "RirizOdu/Core/USBDriverFDSP.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace MonitorMixerTest
{
// Says per bus whether PFLs are listened, and keeps the monitor mixer it
// was given.
class cTrimDCA : public cDCALevelsAndMutesLink
{
  public:
    eSoloInPlaceState GetSoloInPlaceState() const override { return SOLO_IN_PLACE_OFF; }
    UBYTE GetSoloInPlacePAFLIndex() const override { return 0; }
    // The bound check must come before the index: mActive has ten entries, so a bus of 10 or more
    // answers false instead of reading past the array.
    bool IsPFLTrimActive(UBYTE pafl) const override { return pafl < 10 && mActive[pafl]; }
    void SetMonitorMixer(cMonitorMixerLink *mixer) override { mMixer = mixer; }

    bool mActive[10] = {};
    cMonitorMixerLink *mMixer = nullptr;
};

// The word the processor gets for a gain: the lookup's, low bits cleared.
ULONG Word(GAIN gain) { return ULONG(COEFF_LOOKUP.GetCoeffS1d23(gain)) & ~0xFu; }
// An output's word for its gain.
ULONG OutputWord(GAIN gain) { return Word(GAIN(gain - 6164)); }

// Coefficient addresses on the monitor processor. Trim addresses step by 256 from 101: bus 0 is
// 101, bus 3 is 869 and bus 7 is 1893, so none collides with 102 or 103.
constexpr UWORD WEDGE = 102;
constexpr UWORD IEM = 103;
UWORD Trim(int bus) { return UWORD(101 + 256 * bus); }

// The two-byte payload of a gain parameter, high byte first. A gain counts 256 per dB, so -2560
// stands for -10 dB.
std::vector<UBYTE> GainWord(GAIN gain)
{
    const UWORD word = GainToUWORD(gain);
    return {UBYTE(word >> 8), UBYTE(word)};
}

// A test sends parameters as the panel, then compares the words queued for the monitor processor
// and the informs the panel received. Settling is done after the lock's block has ended.
class cMonitorMixerTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        cSyscallPollLocker lock;
        mFDSP.SetOpen(true);
        mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Audio Core SRAM",
                                                      cNonVolatileStorageManager::RACK_STORE_SIZE, false, true));
        mMonitorProc.reset(new cFPGAMonitorProc(&mFDSP));
        mMapper.reset(new cProbe(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::NUMBER_OF_PARAMETERS));
        mPanel.reset(new cListener("Monitor Panel", 0x20));
        Make();
        // Drops the words the first start wrote, so a test's first Writes() holds what the test
        // itself caused.
        mFDSP.TakeCommands();
    }
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mDriver.reset();
        mPanel.reset();
        mMapper.reset();
        mMonitorProc.reset();
        mStorage.reset();
    }

    // The driver on a store opened afresh from its file.
    void Make()
    {
        // Emptying the queue before the construction leaves just the new driver's start-up words
        // for a test to read after Remake().
        mFDSP.TakeCommands();
        mDriver.reset(new cMonitorMixerDriver(mMonitorProc.get(), *mStorage, &mDCA));
        mMixer = mDriver->GetMonitorMixer();
    }
    void Remake()
    {
        {
            cSyscallPollLocker lock;
            // The driver was built on a reference to the old store, so it has to go before that
            // store is replaced.
            mDriver.reset();
            mStorage.reset(new cNonVolatileStorageManager(mDir.path() + "/Audio Core SRAM",
                                                          cNonVolatileStorageManager::RACK_STORE_SIZE, false, true));
            Make();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // The last word written to each coefficient of the monitor processor.
    std::map<UWORD, ULONG> Writes()
    {
        // Reading drains the queue, so a bare Writes() call serves to discard earlier words. When
        // an address is written twice the later word wins, which hides intermediate values.
        std::map<UWORD, ULONG> writes;
        for (const sFDSPCommand &c : mFDSP.TakeCommands())
            if (c.mProcessor == FPGA_MONITOR_PROCESSOR && c.mKind == FDSP_COMMAND_WORDS)
                writes[c.mAddress] = c.mWords.front();
        return writes;
    }

    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mMixer->GetHandle(), method, payload, mPanel->GetHandle()));
    }
    // A mixer parameter is linked to the same number on the panel. With sync set, the current
    // value is delivered when the link is made.
    void Link(std::initializer_list<UWORD> parameters, bool sync = false)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(cMonitorMixer::OBJECT_NAME, parameter, "Monitor Panel", parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // Leaves the received list in place, so a test may ask for the size first and the payload
    // afterwards.
    std::vector<sReceived> Informs(UWORD parameter) { return mPanel->ReceivedWithMethod(parameter); }
    // mMapper publishes under the patch bay's object name, so its one-byte state reaches the mixer
    // without a test linking the two by hand.
    void Talkback(bool on)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage message(1);
            message.SetLength(1);
            message.SetDataBufferUBYTE(on ? 1 : 0, 0);
            mMapper->Publish(ChannelMapperProtocol::P_TALKING, message);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    template <typename F> void Locked(F action)
    {
        {
            cSyscallPollLocker lock;
            action();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    cCoreRunner mCore;
    QTemporaryDir mDir;
    cUSBDriverFDSP mFDSP;
    cTrimDCA mDCA;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFPGAMonitorProc> mMonitorProc;
    std::unique_ptr<cProbe> mMapper;
    std::unique_ptr<cListener> mPanel;
    std::unique_ptr<cMonitorMixerDriver> mDriver;
    cMonitorMixer *mMixer = nullptr;
};

TEST_F(cMonitorMixerTest, AFreshStoreWritesUnityAndTheMixerRegistersWithTheDCAObject)
{
    // SetUp has discarded the first start's words, so a second start is needed to see them. Ten
    // are expected: at gain 0 the two outputs are looked up at -6164 and the eight trims at 0.
    Remake();
    std::map<UWORD, ULONG> expected = {{WEDGE, OutputWord(0)}, {IEM, OutputWord(0)}};
    for (int bus = 0; bus < 8; ++bus)
        expected[Trim(bus)] = Word(0);
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(mDCA.mMixer, mMixer);
    EXPECT_STREQ(mMixer->GetName(), "Monitor Mixer");
    EXPECT_EQ(mMixer->GetNumberOfParameters(), 14);
    cSyscallPollLocker lock;
    mDriver.reset();
    EXPECT_EQ(mDCA.mMixer, nullptr) << "the mixer unregisters as it goes";
}

TEST_F(cMonitorMixerTest, SettingsSurviveARestart)
{
    Send(0x1000, GainWord(-2560));
    Send(0x1003, {1});
    // Trims run from 0x1004 for bus 0, so this is bus 3. The setting 768 comes back after the
    // restart, yet its word is that of gain 0 because mActive[3] is false.
    Send(0x1007, GainWord(768));
    Send(0x100C, {1});
    Remake();
    EXPECT_EQ(mMixer->GetWedgeGain(), -2560);
    EXPECT_TRUE(mMixer->IsIEMMuted());
    EXPECT_EQ(mMixer->GetPFLTrim(3), 768);
    EXPECT_TRUE(mMixer->GetDimOnTalkback());
    EXPECT_FALSE(mMixer->IsTalkbackActive()) << "talkback is not stored";
    const std::map<UWORD, ULONG> writes = Writes();
    EXPECT_EQ(writes.at(WEDGE), OutputWord(-2560));
    EXPECT_EQ(writes.at(IEM), 0u);
    EXPECT_EQ(writes.at(Trim(3)), Word(0)) << "no PFL listened on bus 3";
}

struct sOutputCase
{
    const char *mName;
    GAIN mGain;
    bool mMuted;
    ULONG mWord;
};

TEST_F(cMonitorMixerTest, OutputLevelsMutesAndTheirFloor)
{
    // The floor applies after the output offset: -26602 - 6164 = -32766 is still looked up, while
    // -26604 - 6164 = -32768, the lowest signed 16-bit value, must give the word 0.
    const std::vector<sOutputCase> cases = {
        {"0 dB", 0, false, OutputWord(0)},
        {"+10 dB", 2560, false, OutputWord(2560)},
        {"just above the floor", -26602, false, OutputWord(-26602)},
        {"just below the floor", -26604, false, 0},
        {"-78 dB", -20000, false, OutputWord(-20000)},
        {"muted", 2560, true, 0},
    };
    const struct
    {
        UWORD mGain, mMute, mSlot;
    } outputs[] = {{0x1000, 0x1001, WEDGE}, {0x1002, 0x1003, IEM}};
    for (const auto &output : outputs)
        for (const sOutputCase &c : cases)
        {
            SCOPED_TRACE(std::string(c.mName) + (output.mSlot == WEDGE ? " wedge" : " IEM"));
            Send(output.mMute, {0});
            Writes();
            Send(output.mGain, GainWord(c.mGain));
            // The mute follows the gain, so in the muted case its 0 replaces the gain's word in
            // the map. Comparing the whole map also shows that the other output got no word.
            Send(output.mMute, {UBYTE(c.mMuted ? 1 : 0)});
            EXPECT_EQ(Writes(), (std::map<UWORD, ULONG>{{output.mSlot, c.mWord}}));
        }
    // A level moved while muted is stored and heard once unmuted.
    Send(0x1001, {1});
    Writes();
    Send(0x1000, GainWord(-1280));
    EXPECT_TRUE(Writes().empty());
    // Unmuting looks up the gain stored in the meantime, at -1280 - 6164 = -7444.
    Send(0x1001, {0});
    EXPECT_EQ(Writes(), (std::map<UWORD, ULONG>{{WEDGE, OutputWord(-1280)}}));
}

TEST_F(cMonitorMixerTest, ATrimIsHeardOnlyWhilePFLsAreListenedAndTalkbackDimsEveryBus)
{
    // Method 0x1006 is the trim of bus 2. The change still writes a word, but the one for gain 0,
    // since mActive[2] is false.
    Send(0x1006, GainWord(-1536));
    EXPECT_EQ(Writes(), (std::map<UWORD, ULONG>{{Trim(2), Word(0)}})) << "nothing listened in PFL on bus 2";
    mDCA.mActive[2] = true;
    Locked([&] {
        // Setting mActive tells the mixer nothing; this call makes it ask the DCA object again and
        // write bus 2 anew.
        mMixer->SetPFLTrim(2);
        // Trims cover buses 0 to 7. mActive does have an entry 8, so the mixer's own range has to
        // keep this call from writing.
        mMixer->SetPFLTrim(8); // no such trim
    });
    EXPECT_EQ(Writes(), (std::map<UWORD, ULONG>{{Trim(2), Word(-1536)}}));

    // A talkback change rewrites the eight trims even while dim is off, with unchanged values.
    Talkback(true);
    EXPECT_TRUE(mMixer->IsTalkbackActive());
    std::map<UWORD, ULONG> undimmed;
    for (int bus = 0; bus < 8; ++bus)
        undimmed[Trim(bus)] = bus == 2 ? Word(-1536) : Word(0);
    EXPECT_EQ(Writes(), undimmed) << "dim is off";
    // Switching dim on during talkback takes effect at once. It takes off 5120, which is 20 dB:
    // bus 2 goes from -1536 to -6656 and the other buses from 0 to -5120.
    Send(0x100C, {1});
    std::map<UWORD, ULONG> dimmed;
    for (int bus = 0; bus < 8; ++bus)
        dimmed[Trim(bus)] = bus == 2 ? Word(-1536 - 5120) : Word(-5120);
    EXPECT_EQ(Writes(), dimmed);
    Talkback(false);
    EXPECT_EQ(Writes(), undimmed);

    // A trim near off stays off under the dim, rather than wrapping round.
    mDCA.mActive[5] = true;
    // With the dim this trim comes to -30000 - 5120 = -35120, which does not fit in signed 16 bits
    // and would wrap to 30416, a large boost.
    Send(0x1009, GainWord(-30000));
    Talkback(true);
    EXPECT_EQ(Writes().at(Trim(5)), 0u);
}

struct sChoiceCase
{
    const char *mName;
    bool mWedgeMuted, mIEMMuted;
    bool mWedge, mIEM;
    bool mWedgeMutedAfter, mIEMMutedAfter;
};

TEST_F(cMonitorMixerTest, AListenChoosesTheMonitorChannelsByTheChannelsSwitches)
{
    const std::vector<sChoiceCase> cases = {
        {"both on unmute both", true, true, true, true, false, false},
        {"wedge only mutes the IEM", false, false, true, false, false, true},
        {"IEM only mutes the wedge", false, false, false, true, true, false},
        {"neither leaves them", true, false, false, false, true, false},
    };
    Link({0x1001, 0x1003});
    for (const sChoiceCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Send(0x1001, {UBYTE(c.mWedgeMuted)});
        Send(0x1003, {UBYTE(c.mIEMMuted)});
        Writes();
        // Setting the start state causes words and informs of its own; both records are emptied so
        // that the counts below cover just the listen.
        mPanel->Clear();
        Locked([&] { mMixer->ControlMonitorChannels(c.mWedge, c.mIEM); });
        EXPECT_EQ(mMixer->IsWedgeMuted(), c.mWedgeMutedAfter);
        EXPECT_EQ(mMixer->IsIEMMuted(), c.mIEMMutedAfter);
        std::map<UWORD, ULONG> expected;
        // An output whose mute state stays the same must cause neither a word nor an inform. When
        // the wedge alone is chosen, that leaves one word: 0 at address 103.
        if (c.mWedgeMuted != c.mWedgeMutedAfter)
            expected[WEDGE] = c.mWedgeMutedAfter ? 0 : OutputWord(0);
        if (c.mIEMMuted != c.mIEMMutedAfter)
            expected[IEM] = c.mIEMMutedAfter ? 0 : OutputWord(0);
        EXPECT_EQ(Writes(), expected);
        const std::vector<sReceived> wedge = Informs(0x1001);
        const std::vector<sReceived> iem = Informs(0x1003);
        ASSERT_EQ(wedge.size(), c.mWedgeMuted != c.mWedgeMutedAfter ? 1u : 0u);
        ASSERT_EQ(iem.size(), c.mIEMMuted != c.mIEMMutedAfter ? 1u : 0u);
        if (!wedge.empty())
        {
            EXPECT_EQ(wedge[0].mPayload, std::vector<UBYTE>{UBYTE(c.mWedgeMutedAfter)});
        }
        if (!iem.empty())
        {
            EXPECT_EQ(iem[0].mPayload, std::vector<UBYTE>{UBYTE(c.mIEMMutedAfter)});
        }
    }
}

TEST_F(cMonitorMixerTest, ShortPayloadsAreRefusedAndANewListenerGetsTheValues)
{
    // A gain needs two bytes and a switch one. The wrapper is needed because a failed ASSERT
    // inside a helper ends the helper alone, not the test.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mMixer->GetHandle(), {
                                                                                  {"gain of one byte", 0x1000, {0x80}},
                                                                                  {"trim without a value", 0x100B, {}},
                                                                                  {"dim without a value", 0x100C, {}},
                                                                              }));
    EXPECT_TRUE(Writes().empty());
    Send(0x1002, GainWord(-512));
    Send(0x100B, GainWord(256));
    // The values are set before the links exist, so the single inform per parameter comes from the
    // sync. Trim 7 is reported as 256 although no PFL is listened on its bus.
    Link({0x1002, 0x100B, 0x100C}, true);
    ASSERT_EQ(Informs(0x1002).size(), 1u);
    EXPECT_EQ(Informs(0x1002)[0].mPayload, GainWord(-512));
    ASSERT_EQ(Informs(0x100B).size(), 1u);
    EXPECT_EQ(Informs(0x100B)[0].mPayload, GainWord(256));
    ASSERT_EQ(Informs(0x100C).size(), 1u);
    EXPECT_EQ(Informs(0x100C)[0].mPayload, std::vector<UBYTE>{0});
}
} // namespace MonitorMixerTest
