// The signal generator: its silent change phase, the words of each signal
// and level, status and the unsafe edges of its inputs.
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/FPGAMonitorProc.h"
#include "RirizOdu/Core/SignalGenerator.h"

#include <cmath>

using ProcessingFixture::cBytes;

// Drives a real cSignalGeneratorManager through its driver and a cFPGAMonitorProc on the fixture's
// mFDSP, and checks the words that reach the blocks. Tests advance time with Tick() and read
// writes with Commands(), which hands over what was written since the last call; a bare Commands()
// therefore drops earlier writes, so that the next check sees its own. The pointers below are null
// until Start() has run.
class cSignalGeneratorTest : public cProcessingTest
{
protected:
    void Start()
    {
        {
            cSyscallPollLocker lock;
            mMonitor = Own(new cFPGAMonitorProc(&mFDSP));
            mDriver = Own(new cSignalGeneratorDriver(mMonitor, *mStorage));
        }
        mManager = mDriver->GetManager();
        mClient = Listener("generator client");
        for (UWORD p = cSignalGeneratorManager::P_SIGNAL_TYPE; p <= cSignalGeneratorManager::P_MUTE; ++p)
            Link(SignalGeneratorProtocol::MANAGER_NAME, p, "generator client", p);
    }
    const sSigGenParamAddressList &List(int g) const { return *mMonitor->GetSigGenParameterList(g); }
    // The words written at entry `e` of block `g` among `commands`.
    std::vector<std::vector<ULONG>> Entry(const std::vector<sFDSPCommand> &commands, int g, int e) const
    {
        // Entry numbers as the tests use them: 0 and 1 are the oscillator's A and B words, 2 its
        // level, 3 a five-word noise filter entry, 5 the noise level. The outer vector has one
        // element for a write and is empty when the entry was left alone.
        return At(commands, List(g).mEntries[e]);
    }
    // Counts from 1, so 19 means the change ended during the 19th tick. It ticks before it looks,
    // so a generator at rest gives 1, not 0; -1 means still changing after 40 ticks.
    int TicksUntilSettled()
    {
        for (int i = 1; i <= 40; ++i)
        {
            Tick();
            if (!mManager->IsChanging())
                return i;
        }
        return -1;
    }

    cFPGAMonitorProc *mMonitor = nullptr;
    cSignalGeneratorDriver *mDriver = nullptr;
    cSignalGeneratorManager *mManager = nullptr;
    cProbe *mClient = nullptr;
};

TEST_F(cSignalGeneratorTest, StartsSilentThenSineOnTheTenthTickAndLevelsOnTheNineteenth)
{
    Start();
    const auto start = Commands();
    for (int g = 0; g < 8; ++g)
    {
        EXPECT_EQ(Entry(start, g, 2), (std::vector<std::vector<ULONG>>{{0}})) << g;
        EXPECT_EQ(Entry(start, g, 5), (std::vector<std::vector<ULONG>>{{0}})) << g;
        EXPECT_EQ(Entry(start, g, 3), (std::vector<std::vector<ULONG>>{{1, 0, 0, 0, 0}})) << g;
    }
    for (int i = 1; i <= 9; ++i)
        Tick();
    EXPECT_TRUE(Commands().empty());
    Tick();
    const auto sine = Commands();
    SLONG a = 0, b = 0;
    // 31249 is the frequency word a fresh generator starts with. The expected A is 2 * cos(2 * pi
    // * f / 96000), scaled by 2^30 and cut towards zero.
    cSignalGeneratorManager::OscCoef(UWORDToFreq(31249), a, b);
    EXPECT_EQ(a, SLONG(std::trunc(2.0 * std::cos(6.283185308 * UWORDToFreq(31249) / 96000.0) * 1073741824.0)));
    for (int g = 0; g < 8; ++g)
    {
        ASSERT_EQ(Entry(sine, g, 0).size(), 1u);
        // The low four bits do not reach the block: a level of 0x02061B89 is written as
        // 0x02061B80, and the coefficients are masked in the same way.
        EXPECT_EQ(Entry(sine, g, 0)[0][0], ULONG(a) & ~0xFu);
        EXPECT_EQ(Entry(sine, g, 1)[0][0], ULONG(b) & ~0xFu);
    }
    // B before A.
    EXPECT_EQ(sine[0].mAddress, List(0).mEntries[1]);
    for (int i = 11; i <= 18; ++i)
        Tick();
    EXPECT_TRUE(Commands().empty());
    Tick();
    EXPECT_FALSE(mManager->IsChanging());
    const auto levels = Commands();
    // 0 dB on the control is -7690 stored.
    EXPECT_EQ(ULONG(COEFF_LOOKUP.GetCoeffS1d23(-7690)), 0x02061B89u);
    EXPECT_EQ(Entry(levels, 0, 2)[0][0], 0x02061B80u);
    EXPECT_EQ(Entry(levels, 7, 5)[0][0], 0u);
}

TEST_F(cSignalGeneratorTest, LevelAndMuteWaitForTheChangeAndOffIsZero)
{
    Start();
    TicksUntilSettled();
    Commands();
    // Word 0 is the off position and is stored as LEVEL_OFF, while 0x8000 further down is 0 dB and
    // is stored as -7690.
    Send(mManager, cSignalGeneratorManager::P_LEVEL, cBytes().U16(0));
    EXPECT_EQ(mManager->GetStoredLevel(), cSignalGeneratorManager::LEVEL_OFF);
    EXPECT_EQ(Entry(Commands(), 0, 2)[0][0], 0u);

    // A type change: level writes wait for its end.
    Send(mManager, cSignalGeneratorManager::P_SIGNAL_TYPE, cBytes().U8(SIGNAL_TYPE_PINK_NOISE));
    Commands();
    Send(mManager, cSignalGeneratorManager::P_LEVEL, cBytes().U16(0x8000));
    Send(mManager, cSignalGeneratorManager::P_MUTE, cBytes().U8(0));
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(mManager->GetStoredLevel(), -7690);
    // No tick has run since the type message, so this counts the whole change, as long as the one
    // after a start. The level and mute stored meanwhile go out at its end.
    EXPECT_EQ(TicksUntilSettled(), 19);
    const auto words = Commands();
    EXPECT_EQ(Entry(words, 0, 3)[0], (std::vector<ULONG>{0xFF7FA841, 0x00582380, 0x00D87BB0, 0x0B780220,
                                                         0x346F1890}));
    // Noise: oscillator level 0, noise level the word.
    EXPECT_EQ(Entry(words, 0, 2).back()[0], 0u);
    EXPECT_EQ(Entry(words, 0, 5).back()[0], 0x02061B80u);

    Send(mManager, cSignalGeneratorManager::P_MUTE, cBytes().U8(1));
    const auto muted = Commands();
    EXPECT_EQ(Entry(muted, 0, 5)[0][0], 0u);
}

TEST_F(cSignalGeneratorTest, SineFrequencyChangeWritesAtOnce)
{
    Start();
    TicksUntilSettled();
    Commands();
    // A new frequency under a sine goes out without the silent phase: one coefficient write and no
    // tick needed.
    Send(mManager, cSignalGeneratorManager::P_FREQUENCY, cBytes().U16(FreqToUWORD(1000.0)));
    const auto words = Commands();
    EXPECT_EQ(Entry(words, 3, 0).size(), 1u);
    EXPECT_FALSE(mManager->IsChanging());
}

TEST_F(cSignalGeneratorTest, NoiseWordTables)
{
    SLONG white[10];
    cSignalGeneratorManager::FillCoeffsWhiteNoise(white);
    EXPECT_EQ(std::vector<SLONG>(white, white + 10), (std::vector<SLONG>{0, 0, 0x40000000, 0, 0, 0, 0, 0x04000000, 0, 0}));
    SLONG band[10];
    cSignalGeneratorManager::FillCoeffsBandPassNoise(1000.0, band);
    // 10^0.45 / 16 is about 0.176, the size expected in word 7 before scaling by 2^30; the 127 is
    // added after truncation.
    const double level = std::pow(10.0, 1.95 - 1.5) * 0.0625;
    EXPECT_EQ(band[7], SLONG(std::trunc(level * 1073741824.0)) + 127);
    EXPECT_EQ(band[1], 127);
    EXPECT_EQ(band[5], 0);
    // With v the plain coefficient, word 2 is v + 127 and word 0 is -v + 127, so the two add up to
    // 254.
    EXPECT_EQ(band[0], -band[2] + 254);
    // The lowest and highest frequency words stay inside the word.
    for (UWORD code : {UWORD(0), UWORD(0xFFFF)})
    {
        cSignalGeneratorManager::FillCoeffsBandPassNoise(UWORDToFreq(code), band);
        EXPECT_GT(band[7], 0) << code;
    }
}

TEST_F(cSignalGeneratorTest, StatusVersionsAndThePatchMethod)
{
    Start();
    TicksUntilSettled();
    // A status is version, type, frequency, level and mute, with the words high byte first. This
    // one carries version 2 and leaves the type as it was; the next has version 1 but stops after
    // two bytes and starts no change.
    Send(mManager, M_ALL_SET_CURRENT_STORE, cBytes().U8(2).U8(1).U16(1000).U16(0).U8(1));
    EXPECT_EQ(mManager->GetSignalType(), ULONG(SIGNAL_TYPE_SINE));
    Send(mManager, M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(1));
    EXPECT_FALSE(mManager->IsChanging());

    Send(mManager, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, cBytes().U8(1).U8(3).U16(20000).U16(UWORD(-1000)).U8(0));
    EXPECT_EQ(mManager->GetSignalType(), ULONG(SIGNAL_TYPE_BAND_PASS_NOISE));
    EXPECT_EQ(mManager->GetStoredLevel(), -1000);
    EXPECT_TRUE(mManager->IsChanging());
    const auto told = mClient->ReceivedWithMethod(cSignalGeneratorManager::P_LEVEL);
    ASSERT_FALSE(told.empty());
    // Listeners are told the level as it stands on the control, 7690 above the stored one: -1000
    // is told as 6690.
    EXPECT_EQ(UWORDToGain(told.back().Word(0)), -1000 + 7690);

    mClient->Clear();
    Send(mManager, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
    const auto status = mClient->Received().back().mPayload;
    EXPECT_EQ(status, (std::vector<UBYTE>{1, 3, 0x4E, 0x20, 0xFC, 0x18, 0}));
}

// A type without a signal is kept, from a message or a status: the change
// silences the generator and writes no signal for it, with a note that is
// no error; only the level words come back at its end.
TEST_F(cSignalGeneratorTest, AnUnknownTypeIsKeptAndWritesNoSignal)
{
    Start();
    const struct
    {
        const char *mName;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {"message", cSignalGeneratorManager::P_SIGNAL_TYPE, cBytes().U8(9)},
        {"status", M_ALL_SET_CURRENT_STORE, cBytes().U8(1).U8(9).U16(20000).U16(UWORD(-1000)).U8(0)},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Pink noise first gives both cases the same start, and makes the second one a real change
        // although the first left type 9 behind.
        Send(mManager, cSignalGeneratorManager::P_SIGNAL_TYPE, cBytes().U8(SIGNAL_TYPE_PINK_NOISE));
        TicksUntilSettled();
        Commands();
        mClient->Clear();
        testing::internal::CaptureStdout();
        Send(mManager, c.mMethod, c.mPayload);
        EXPECT_EQ(mManager->GetSignalType(), 9u);
        const auto silence = Commands();
        EXPECT_EQ(Entry(silence, 0, 5), (std::vector<std::vector<ULONG>>{{0}}));
        EXPECT_EQ(Entry(silence, 0, 3), (std::vector<std::vector<ULONG>>{{1, 0, 0, 0, 0}}));
        EXPECT_GT(TicksUntilSettled(), 0);
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("Unknown SignalType = 9"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
        const auto after = Commands();
        for (int g = 0; g < 8; ++g)
        {
            EXPECT_TRUE(Entry(after, g, 0).empty()) << g;
            EXPECT_TRUE(Entry(after, g, 3).empty()) << g;
            EXPECT_TRUE(Entry(after, g, 4).empty()) << g;
        }
        const auto type = mClient->ReceivedWithMethod(cSignalGeneratorManager::P_SIGNAL_TYPE);
        ASSERT_EQ(type.size(), 1u);
        EXPECT_EQ(type.back().mPayload, (std::vector<UBYTE>{9}));
        Send(mManager, M_ALL_GET_CURRENT_STORE, {}, mClient->GetHandle());
        EXPECT_EQ(mClient->ReceivedWithMethod(M_REPLY_OK).back().mPayload[1], 9);
    }
}

TEST_F(cSignalGeneratorTest, AnUnknownTypeIsRelayedPastItsSenderAndKeptOverARestart)
{
    // The offset before the driver takes its regions; going back to it later makes the second
    // driver land on the first one's stored data.
    const qint64 start = mStorage->GetNextFreeOffset();
    Start();
    cProbe *screen = Listener("generator screen");
    Link(SignalGeneratorProtocol::MANAGER_NAME, cSignalGeneratorManager::P_SIGNAL_TYPE, "generator screen",
         cSignalGeneratorManager::P_SIGNAL_TYPE);
    mClient->Clear();
    testing::internal::CaptureStdout();
    Send(mManager, cSignalGeneratorManager::P_SIGNAL_TYPE, cBytes().U8(7), mClient->GetHandle());
    // The client is linked to this parameter but sent the message itself, so the news goes to the
    // screen and not back to it.
    EXPECT_TRUE(mClient->ReceivedWithMethod(cSignalGeneratorManager::P_SIGNAL_TYPE).empty());
    EXPECT_EQ(screen->ReceivedWithMethod(cSignalGeneratorManager::P_SIGNAL_TYPE).back().mPayload,
              (std::vector<UBYTE>{7}));
    const qint64 end = mStorage->GetNextFreeOffset();
    // The old driver goes before the offset is wound back, so that two do not hold the same
    // regions.
    Delete(mDriver);
    mStorage->SetNextFreeOffset(start);
    {
        cSyscallPollLocker lock;
        mMonitor = Own(new cFPGAMonitorProc(&mFDSP));
        mDriver = Own(new cSignalGeneratorDriver(mMonitor, *mStorage));
    }
    mManager = mDriver->GetManager();
    EXPECT_EQ(mStorage->GetNextFreeOffset(), end) << "the same regions";
    EXPECT_EQ(mManager->GetSignalType(), 7u);
    TicksUntilSettled();
    // The capture has run since before the message, so it covers the restore at construction as
    // well.
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace.find("ERROR"), std::string::npos) << trace;
}
