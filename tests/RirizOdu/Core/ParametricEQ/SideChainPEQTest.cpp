/*
 * Drives a side-chain equaliser by messages and judges it by the filter sections written to the
 * processor, the replies and the linked messages. The fixture builds one driver, whose net object
 * takes the messages and whose unit holds the two bands. Commands() hands over the writes
 * collected so far and Written() turns them into sections, so a test empties the queue before the
 * step it wants to observe. Switching the band pass on while in circuit takes two writes, a parked
 * one at once and the real one on the third tick.
 */
#include "RirizOdu/Core/ProcessingFixture.h"

#include "AES-Standards/ValueConversions.h"
#include "RirizOdu/Core/ParametricEQ/ParametricEQIntermediate.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQDriver.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQNetObject.h"
#include "RirizOdu/Core/ParametricEQ/SideChainPEQUnit.h"

using namespace ProcessingFixture;
using namespace ParametricEQProtocol;

namespace SideChainPEQTest
{
constexpr UBYTE SC_CHANNEL = 5;
// Channel 5 starts at 35 + 640 = 675. Each band takes five addresses, so the two bands are written
// at 675 and 680.
constexpr UWORD SC_BASE = 35 + 128 * SC_CHANNEL;

// Independent band pass: the peak of the section lies at 1.0 and its
// numerator is b0 (1 - z^-2).
bool IsBandPassAt(const sSection &s, double hertz)
{
    // A magnitude of 1.0 at one frequency would fit a flat section too. With b1 = 0 and b2 = -b0
    // the zeros lie at 0 Hz and at half the sample rate, which only leaves a band pass.
    return std::abs(s.b1) < 1e-7 && std::abs(s.b2 + s.b0) < 1e-7 &&
           std::abs(Magnitude({s}, hertz) - 1.0) < 0.02;
}
} // namespace SideChainPEQTest

using namespace SideChainPEQTest;

class SideChainPEQ : public cProcessingTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the driver is given its input and storage.
        cProcessingTest::SetUp();
        cSyscallPollLocker lock;
        mDriver = Own(new cSideChainPEQDriver("SCF Gate, Input Channel 06", sSideChainPEQSettings(), SC_BASE, &mInput,
                                              *mStorage));
        mObject = mDriver->GetNetObject();
        mUnit = mObject->GetUnit();
    }
    // Only the last packet of a band counts, so a parked band pass gives way to the real one when
    // both are in the queue. A band without a packet is left out, which shifts the index of the
    // other, so the tests check for two sections before they index.
    std::vector<sSection> Written(const std::vector<sFDSPCommand> &commands)
    {
        std::vector<sSection> sections;
        for (UWORD b = 0; b < 2; ++b)
        {
            const auto found = At(commands, UWORD(SC_BASE + 5 * b));
            if (!found.empty())
                sections.push_back(FromPacket(found.back()));
        }
        return sections;
    }
    // Asks for the whole store and returns the payload of the last OK reply, or an empty vector if
    // none came. The probe is cleared first so that an older reply cannot be taken for this one.
    std::vector<UBYTE> Status(cProbe *asker)
    {
        asker->Clear();
        Send(mObject, M_ALL_GET_CURRENT_STORE, {}, asker->GetHandle());
        const auto replies = asker->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }

    cSideChainPEQDriver *mDriver = nullptr;
    cSideChainPEQNetObject *mObject = nullptr;
    cSideChainPEQUnit *mUnit = nullptr;
};

TEST_F(SideChainPEQ, FreshStoreIsBypassedWithFlatBells)
{
    const auto commands = Commands();
    EXPECT_EQ(mObject->GetNumberOfParameters(), 0x12);
    EXPECT_TRUE(mUnit->IsBypassed());
    EXPECT_FALSE(mUnit->IsBandPass());
    EXPECT_EQ(mUnit->GetBandPassFrequency(), 26007);
    EXPECT_EQ(mUnit->GetBand(0).mType, 4);
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, 16791);
    EXPECT_EQ(mUnit->GetBand(1).mType, 3);
    EXPECT_EQ(mUnit->GetBand(1).mFrequency, 56622);
    const auto sections = Written(commands);
    ASSERT_EQ(sections.size(), 2u);
    for (const sSection &s : sections)
    {
        EXPECT_NEAR(s.b0, 1.0, 1e-7);
        // The section is flat when numerator and denominator cancel. c2 carries the opposite sign,
        // hence b2 = -c2.
        EXPECT_NEAR(s.b2, -s.c2, 1e-7);
    }
    EXPECT_EQ(Status(Listener("asker")).size(), 63u);
}

TEST_F(SideChainPEQ, InTheFiltersAreTheHighAndLowPass)
{
    Send(mObject, SC_P_BYPASS, cBytes().U8(0));
    const auto sections = Written(Commands());
    ASSERT_EQ(sections.size(), 2u);
    // sqrt(0.5) is about 0.707, the -3 dB point at the corner of each filter: 16791 for the high
    // pass in band 0, 20000 Hz for the low pass in band 1.
    EXPECT_NEAR(Magnitude({sections[0]}, Hertz(16791)), std::sqrt(0.5), 5e-3); // 28-bit words near z = 1
    EXPECT_LT(Magnitude({sections[0]}, 10), 0.05);
    EXPECT_NEAR(Magnitude({sections[1]}, 20000), std::sqrt(0.5), 1e-3);
}

TEST_F(SideChainPEQ, BandPassParksAtTwelveKilohertzUntilTheThirdTick)
{
    cProbe *client = Listener("client");
    Link(mObject->GetName(), SC_P_PARAMETRIC_DATA, "client", SC_P_PARAMETRIC_DATA);
    Send(mObject, SC_P_BYPASS, cBytes().U8(0));
    Commands();
    client->Clear();

    Send(mObject, SC_P_BAND_PASS, cBytes().U8(1));
    const auto parked = Written(Commands());
    ASSERT_EQ(parked.size(), 2u);
    EXPECT_TRUE(IsBandPassAt(parked[0], Hertz(53226)));
    EXPECT_TRUE(IsBandPassAt(parked[1], Hertz(53226)));
    EXPECT_EQ(client->ReceivedWithMethod(SC_P_PARAMETRIC_DATA).size(), 1u);
    EXPECT_TRUE(mUnit->IsTransitionRunning());

    Tick();
    Tick();
    // Two ticks must stay silent. The third brings the real band pass at the default frequency
    // 26007, which is 200 Hz.
    EXPECT_TRUE(Written(Commands()).empty());
    Tick();
    const auto real = Written(Commands());
    ASSERT_EQ(real.size(), 2u);
    EXPECT_FALSE(mUnit->IsTransitionRunning());
    for (const sSection &s : real)
    {
        EXPECT_TRUE(IsBandPassAt(s, 200.0));
        EXPECT_LT(Magnitude({s}, 12000), 0.1);
    }
}

TEST_F(SideChainPEQ, BandPassWhileBypassedIsAFlatBellWithoutTransition)
{
    Commands();
    Send(mObject, SC_P_BAND_PASS, cBytes().U8(1));
    EXPECT_FALSE(mUnit->IsTransitionRunning());
    const auto sections = Written(Commands());
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_NEAR(sections[0].b0, 1.0, 1e-7);
}

TEST_F(SideChainPEQ, BandPassFrequencyWhileOffIsOnlyStored)
{
    cProbe *client = Listener("client");
    Link(mObject->GetName(), SC_P_PARAMETRIC_DATA, "client", SC_P_PARAMETRIC_DATA);
    Send(mObject, SC_P_BYPASS, cBytes().U8(0));
    Commands();
    client->Clear();
    Send(mObject, SC_P_BAND_PASS_FREQUENCY, cBytes().U16(41314));
    EXPECT_EQ(mUnit->GetBandPassFrequency(), 41314);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(client->Received().empty());

    Send(mObject, SC_P_BAND_PASS, cBytes().U8(1));
    Tick();
    Tick();
    Tick();
    const auto sections = Written(Commands());
    ASSERT_EQ(sections.size(), 2u);
    // 41314 lies 15307 steps above the default 26007, which is one decade, so 200 Hz becomes 2000
    // Hz.
    EXPECT_TRUE(IsBandPassAt(sections.back(), 2000.0));
}

TEST_F(SideChainPEQ, OldStatusesTurnBandPassOff)
{
    cProbe *asker = Listener("asker");
    Send(mObject, SC_P_BAND_PASS, cBytes().U8(1));
    Send(mObject, SC_P_BAND_PASS_FREQUENCY, cBytes().U16(41314));
    std::vector<UBYTE> status = Status(asker);
    ASSERT_EQ(status.size(), 63u);
    // A version 2 status is three bytes shorter than the full 63. Band pass then falls back to off
    // and its frequency to the default, whatever the unit held before.
    status.resize(60);
    status[0] = 2;
    Send(mObject, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_FALSE(mUnit->IsBandPass());
    EXPECT_EQ(mUnit->GetBandPassFrequency(), 26007);

    // A short version 3, or version 4, changes nothing.
    status[0] = 3;
    Send(mObject, SC_P_BAND_PASS, cBytes().U8(1));
    Send(mObject, M_ALL_SET_CURRENT_STORE, status);
    status[0] = 4;
    status.resize(63);
    Send(mObject, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(mUnit->IsBandPass());
}

TEST_F(SideChainPEQ, IdenticalStatusInformsNothingAndLeavesTrackingClean)
{
    cProbe *asker = Listener("asker");
    Link(mObject->GetName(), SC_P_PARAMETRIC_DATA, "asker", SC_P_PARAMETRIC_DATA);
    const std::vector<UBYTE> status = Status(asker);
    // With tracking on, FAIL in reply to the absolute update means that no change was recorded.
    // The later gain of 512, 2 dB at 256 steps to the dB, is a real change and turns the reply
    // into OK.
    Send(mObject, M_CURRENT_STORE_TRACKING_CHANGES, cBytes().U8(1));
    Commands();
    asker->Clear();
    Send(mObject, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(asker->ReceivedWithMethod(SC_P_PARAMETRIC_DATA).empty());
    Send(mObject, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    ASSERT_EQ(asker->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);

    Send(mObject, SideChainBandParameter(FIELD_GAIN, 2, 0), cBytes().U16(GainToUWORD(512)));
    asker->Clear();
    Send(mObject, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, asker->GetHandle());
    EXPECT_EQ(asker->ReceivedWithMethod(M_REPLY_OK).size(), 1u);
}

TEST_F(SideChainPEQ, TypesWithoutADesignKeepTheirWords)
{
    Send(mObject, SC_P_BYPASS, cBytes().U8(0));
    const auto before = mUnit->GetBand(0);
    // The high shelf and the notch, each from the high pass the band holds.
    for (const UBYTE type : {UBYTE(2), UBYTE(5)})
    {
        // Each round returns to type 4 first, whose design gives the words saved in before, so no
        // round depends on the one before it.
        Send(mObject, SideChainBandParameter(FIELD_TYPE, 2, 0), cBytes().U8(4));
        testing::internal::CaptureStdout();
        Send(mObject, SideChainBandParameter(FIELD_TYPE, 2, 0), cBytes().U8(type));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("Unknown filter type: " + std::to_string(type)), std::string::npos) << out;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(mUnit->GetBand(0).mWords[i], before.mWords[i]) << int(type);
    }
}

TEST_F(SideChainPEQ, CompressorStyleUseWithExplicitQ)
{
    Send(mObject, SC_P_BYPASS, cBytes().U8(0));
    Commands();
    {
        // These calls go straight to the unit instead of through Send(), so the test takes the
        // poll lock itself. The explicit Q of 4.0 leaves the width at 0, and 6 * 256 gives 6 dB at
        // the centre.
        cSyscallPollLocker lock;
        mUnit->SetBandDataWithQ(0, 6 * 256, 36707, 4.0, 0, 1, false);
        mUnit->CompleteParametricData(false, false, 26007);
    }
    const auto sections = Written(Commands());
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(mUnit->GetBand(0).mWidth, 0);
    EXPECT_NEAR(20 * std::log10(Magnitude({sections[0]}, Hertz(36707))), 6.0, 1e-3);

    // The compressor's tick ends a transition the same way.
    {
        cSyscallPollLocker lock;
        mUnit->CompleteParametricData(false, true, 26007);
        EXPECT_TRUE(mUnit->IsTransitionRunning());
        mUnit->TypeChangeTransition();
        mUnit->TypeChangeTransition();
        mUnit->TypeChangeTransition();
        EXPECT_FALSE(mUnit->IsTransitionRunning());
    }
}

TEST_F(SideChainPEQ, IntermediateNumbersLikeItsUnit)
{
    const char *relay = "SCF Gate, Input Channel 06 - Intermediate";
    cSideChainPEQIntermediate *intermediate =
        Make<cSideChainPEQIntermediate>(relay, UBYTE(2), "SCF Gate, Input Channel 06", nullptr);
    Drain();
    EXPECT_EQ(intermediate->GetNumberOfParameters(), 0x12);
    cProbe *client = Listener("client");
    const UWORD gain1 = SideChainBandParameter(FIELD_GAIN, 2, 1);
    // The final true asks for the current value at once, which is why the client holds 26007
    // before anything has changed. The two links from the client back to the relay carry its
    // changes, which the relay passes on to the unit.
    Link(relay, gain1, "client", gain1, true);
    Link(relay, SC_P_BAND_PASS_FREQUENCY, "client", SC_P_BAND_PASS_FREQUENCY, true);
    Link("client", gain1, relay, gain1);
    Link("client", SC_P_BYPASS, relay, SC_P_BYPASS);
    ASSERT_EQ(client->ReceivedWithMethod(SC_P_BAND_PASS_FREQUENCY).size(), 1u);
    EXPECT_EQ(client->ReceivedWithMethod(SC_P_BAND_PASS_FREQUENCY)[0].Word(0), 26007);

    client->Change(SC_P_BYPASS, 0, 0, client->GetHandle());
    Drain();
    EXPECT_FALSE(mUnit->IsBypassed());
    client->Change(gain1, GainToUWORD(-768), 0, client->GetHandle());
    Drain();
    EXPECT_EQ(mUnit->GetBand(1).mGain, -768);
}
