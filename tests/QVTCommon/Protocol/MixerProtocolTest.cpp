// The mixers' wire contract spelled out by hand: the surface, the touch
// screen and a connected editor find the rack's mixers by these names and
// these parameter numbers, so a change in a mixer's protocol header must
// fail here, not only against a unit in the field.
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"

#include <gtest/gtest.h>

#include <string>

namespace MixerProtocolTest
{
struct sNameRow
{
    const char *mName;
    std::string mExpected;
};

struct sParameterRow
{
    const char *mWhat;
    UWORD mParameter;
    UWORD mExpected;
};

void ExpectParameters(const std::initializer_list<sParameterRow> &rows)
{
    for (const sParameterRow &row : rows)
        EXPECT_EQ(row.mParameter, row.mExpected) << row.mWhat;
}
} // namespace MixerProtocolTest

TEST(MixerProtocol, ObjectNamesAreThoseThePeersLookUp)
{
    const MixerProtocolTest::sNameRow rows[] = {
        {InputMixerProtocol::OBJECT_NAME, "Input Mixer"},
        {InputToMatrixProxyProtocol::OBJECT_NAME, "Input to Matrix Proxy"},
        {FXReturnMixerProtocol::OBJECT_NAME, "FX Return Mixer"},
        {MixMixerProtocol::OBJECT_NAME, "Mix Mixer"},
        {FXSendMixerProtocol::OBJECT_NAME, "FX Send Mixer"},
        {MainPAFLGainsProtocol::OBJECT_NAME, "Main PAFL Gains"},
        {DCALevelsAndMutesProtocol::OBJECT_NAME, "DCA Levels and Mutes"},
    };
    for (const MixerProtocolTest::sNameRow &row : rows)
        EXPECT_EQ(row.mName, row.mExpected);
}

TEST(MixerProtocol, InputMixerBlocks)
{
    namespace P = InputMixerProtocol;
    EXPECT_EQ(P::NUMBER_OF_INPUTS, 128);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 0xE2C2);
    EXPECT_EQ(P::ABCD_RELAY_LENGTH, 129);
    MixerProtocolTest::ExpectParameters({
        {"raw gain, input 5 into mix 9", P::RawGain(5, 9), 0x1000 + 5 * 64 + 9},
        {"main gain, input 7", P::MainGain(7), 0x3007},
        {"main on", P::MainOn(7), 0x3087},
        {"main mono on", P::MainMonoOn(7), 0x3107},
        {"main mute", P::MainMute(7), 0x3187},
        {"image control 1", P::ImageControl1(7), 0x3207},
        {"image control 2", P::ImageControl2(7), 0x3287},
        {"LCR mode", P::LCRMode(7), 0x3307},
        {"divergence", P::Divergence(7), 0x3387},
        {"LFE send", P::LFESend(7), 0x3407},
        {"non-LFE level", P::NonLFELevel(7), 0x3487},
        {"PAFL state, input 3 on bus 4", P::PAFLState(3, 4), 0x3500 + 34},
        {"its twin", P::PAFLStateTwin(3, 4), 0x3A00 + 34},
        {"group on, input 2 into mix 6", P::GroupOn(2, 6), 0x3F00 + 2 * 64 + 6},
        {"send on", P::SendOn(2, 6), 0x5F00 + 2 * 64 + 6},
        {"send pre", P::SendPre(2, 6), 0x7F00 + 2 * 64 + 6},
        {"send gain", P::SendGain(2, 6), 0x9F00 + 2 * 64 + 6},
        {"send pan", P::SendPan(2, 6), 0xBF00 + 2 * 64 + 6},
        {"DCA 9 of input 2", P::InDCAGroup(2, 9), 0xDF00 + 2 * 32 + 9},
        {"muted by DCA or SIP", P::MutedByDCAOrSIP(127), 0xEF7F},
        {"wedge", P::WedgeSwitch(127), 0xEFFF},
        {"IEM", P::IEMSwitch(127), 0xF07F},
        {"all group on, mix 63", P::AllGroupOn(63), 0xF0BF},
        {"all send on", P::AllSendOn(63), 0xF0FF},
        {"all send pre", P::AllSendPre(63), 0xF13F},
        {"total gain", P::TotalGain(127), 0xF1BF},
        {"automatic mic mixer input", P::AMMInput(127), 0xF23F},
        {"solo-in-place safe", P::SIPSafe(127), 0xF2BF},
        {"ABCD request", P::ABCD_REQUEST, 0xF2C0},
        {"ABCD relay, the last parameter", P::ABCD_RELAY, UWORD(PARAMETER_BASE + P::NUMBER_OF_PARAMETERS - 1)},
    });
}

TEST(MixerProtocol, InputToMatrixProxyBlocks)
{
    namespace P = InputToMatrixProxyProtocol;
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 0x8000);
    EXPECT_EQ(P::BLOCK_SIZE, 0x2000);
    MixerProtocolTest::ExpectParameters({
        {"matrix on, input 127 into mix 63", P::MatrixOn(127, 63), 0x2FFF},
        {"matrix pre", P::MatrixPre(4, 10), 0x3000 + 4 * 64 + 10},
        {"matrix gain", P::MatrixGain(4, 10), 0x5000 + 4 * 64 + 10},
        {"matrix pan", P::MatrixPan(4, 10), 0x7000 + 4 * 64 + 10},
    });
}

TEST(MixerProtocol, FXReturnMixerBlocks)
{
    namespace P = FXReturnMixerProtocol;
    EXPECT_EQ(P::NUMBER_OF_RETURNS, 16);
    EXPECT_EQ(P::NUMBER_OF_INPUTS, 32);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 0x5900);
    MixerProtocolTest::ExpectParameters({
        {"raw gain, input 5 into mix 9", P::RawGain(5, 9), 0x1000 + 5 * 64 + 9},
        {"main gain, input 7", P::MainGain(7), 0x1807},
        {"main on", P::MainOn(7), 0x1827},
        {"main mono on", P::MainMonoOn(7), 0x1847},
        {"main mute", P::MainMute(7), 0x1867},
        {"image control 1", P::ImageControl1(7), 0x1887},
        {"image control 2", P::ImageControl2(7), 0x18A7},
        {"LCR mode", P::LCRMode(7), 0x18C7},
        {"divergence", P::Divergence(7), 0x18E7},
        {"LFE send", P::LFESend(7), 0x1907},
        {"non-LFE level", P::NonLFELevel(7), 0x1927},
        {"PAFL state, input 3 on bus 4", P::PAFLState(3, 4), 0x1940 + 34},
        {"its twin", P::PAFLStateTwin(3, 4), 0x1A80 + 34},
        {"group on, input 2 into mix 6", P::GroupOn(2, 6), 0x1BC0 + 2 * 64 + 6},
        {"send on", P::SendOn(2, 6), 0x23C0 + 2 * 64 + 6},
        {"send pre", P::SendPre(2, 6), 0x2BC0 + 2 * 64 + 6},
        {"send gain", P::SendGain(2, 6), 0x33C0 + 2 * 64 + 6},
        {"send pan", P::SendPan(2, 6), 0x3BC0 + 2 * 64 + 6},
        {"DCA 9 of input 2", P::InDCAGroup(2, 9), 0x43C0 + 2 * 32 + 9},
        {"muted by DCA or SIP", P::MutedByDCAOrSIP(31), 0x47DF},
        {"wedge", P::WedgeSwitch(31), 0x47FF},
        {"IEM", P::IEMSwitch(31), 0x481F},
        {"all group on, mix 63", P::AllGroupOn(63), 0x485F},
        {"all send on", P::AllSendOn(63), 0x489F},
        {"all send pre", P::AllSendPre(63), 0x48DF},
        {"matrix on", P::MatrixOn(2, 6), 0x48E0 + 2 * 64 + 6},
        {"matrix pre", P::MatrixPre(2, 6), 0x50E0 + 2 * 64 + 6},
        {"matrix gain", P::MatrixGain(2, 6), 0x58E0 + 2 * 64 + 6},
        {"matrix pan", P::MatrixPan(2, 6), 0x60E0 + 2 * 64 + 6},
        {"solo-in-place safe, the last parameter", P::SIPSafe(31),
         UWORD(PARAMETER_BASE + P::NUMBER_OF_PARAMETERS - 1)},
    });
}

TEST(MixerProtocol, MixMixerBlocks)
{
    namespace P = MixMixerProtocol;
    EXPECT_EQ(P::NUMBER_OF_MIXES, 64);
    EXPECT_EQ(P::NUMBER_OF_MAIN_CHANNELS, 6);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 0xA242);
    MixerProtocolTest::ExpectParameters({
        {"raw gain from mix 5 into bus 9", P::RawGain(9, 5), 0x1000 + 64 * 9 + 5},
        {"mix gain, mix 7", P::MixGain(7), 0x2007},
        {"mix mute", P::MixMute(7), 0x2047},
        {"main on", P::MainOn(7), 0x2087},
        {"main mono on", P::MainMonoOn(7), 0x20C7},
        {"image control 1", P::ImageControl1(7), 0x2107},
        {"image control 2", P::ImageControl2(7), 0x2147},
        {"LCR mode", P::LCRMode(7), 0x2187},
        {"divergence", P::Divergence(7), 0x21C7},
        {"LFE send", P::LFESend(7), 0x2207},
        {"non-LFE level", P::NonLFELevel(7), 0x2247},
        {"send on, mix 2 into aux 6", P::SendOn(2, 6), 0x2280 + 64 * 2 + 6},
        {"send pre", P::SendPre(2, 6), 0x3280 + 64 * 2 + 6},
        {"send gain", P::SendGain(2, 6), 0x4280 + 64 * 2 + 6},
        {"send pan", P::SendPan(2, 6), 0x5280 + 64 * 2 + 6},
        {"matrix on, mix 2 into matrix 12", P::MatrixOn(2, 12), 0x6280 + 64 * 2 + 12},
        {"matrix pre", P::MatrixPre(2, 12), 0x7280 + 64 * 2 + 12},
        {"matrix gain", P::MatrixGain(2, 12), 0x8280 + 64 * 2 + 12},
        {"matrix pan", P::MatrixPan(2, 12), 0x9280 + 64 * 2 + 12},
        {"PAFL state, mix 3 on bus 4", P::PAFLState(3, 4), 0xA280 + 34},
        {"its twin", P::PAFLStateTwin(3, 4), 0xA500 + 34},
        {"mix 5 in DCA 9", P::InDCAGroup(5, 9), 0xA780 + 64 * 9 + 5},
        {"target PAFL mix of bus 9", P::TargetPAFLMix(9), 0xAF89},
        {"main PAFL left gain, channel 5 on bus 9", P::MainPAFLLeftGain(5, 9), 0xAF8A + 59},
        {"main PAFL right gain", P::MainPAFLRightGain(5, 9), 0xAFC6 + 59},
        {"muted by DCA or SIP", P::MutedByDCAOrSIP(63), 0xB041},
        {"wedge", P::WedgeSwitch(63), 0xB081},
        {"IEM", P::IEMSwitch(63), 0xB0C1},
        {"all sends on, aux 6", P::AllSendOn(6), 0xB0C8},
        {"all matrix on", P::AllMatrixOn(6), 0xB108},
        {"all sends pre", P::AllSendPre(6), 0xB148},
        {"all matrix pre", P::AllMatrixPre(6), 0xB188},
        {"output balance", P::OutputBalance(63), 0xB201},
        {"solo-in-place safe, the last parameter", P::SIPSafe(63),
         UWORD(PARAMETER_BASE + P::NUMBER_OF_PARAMETERS - 1)},
    });
}

TEST(MixerProtocol, FXSendMixerBlocks)
{
    namespace P = FXSendMixerProtocol;
    EXPECT_EQ(P::NUMBER_OF_SENDS, 16);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 912);
    EXPECT_EQ(P::STATUS_VERSION, 1);
    EXPECT_EQ(P::STATUS_LENGTH, 593);
    MixerProtocolTest::ExpectParameters({
        {"gain, send 5", P::Gain(5), 0x1005},
        {"mute", P::Mute(5), 0x1015},
        {"PAFL key, send 3 on bus 4", P::PAFLState(3, 4), 0x1020 + 34},
        {"its twin", P::PAFLStateTwin(3, 4), 0x10C0 + 34},
        {"send 5 in DCA 9", P::InDCAGroup(5, 9), 0x1160 + 16 * 9 + 5},
        {"muted by DCA", P::MutedByDCA(15), 0x136F},
        {"wedge", P::WedgeSwitch(15), 0x137F},
        {"IEM, the last parameter", P::IEMSwitch(15), UWORD(PARAMETER_BASE + P::NUMBER_OF_PARAMETERS - 1)},
    });
}

TEST(MixerProtocol, MainPAFLGainsBlocks)
{
    namespace P = MainPAFLGainsProtocol;
    EXPECT_EQ(P::NUMBER_OF_PAFLS, 10);
    EXPECT_EQ(P::NUMBER_OF_CHANNELS, 6);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 130);
    EXPECT_EQ(P::STATUS_VERSION, 2);
    EXPECT_EQ(P::STATUS_LENGTH, 261);
    EXPECT_EQ(P::STATUS_LENGTH_WITHOUT_TARGETS, 241);
    MixerProtocolTest::ExpectParameters({
        {"target of bus 9", P::Target(9), 0x1009},
        {"left gain, channel 5 on bus 9", P::LeftGain(5, 9), 0x100A + 59},
        {"right gain, the last parameter", P::RightGain(5, 9), UWORD(PARAMETER_BASE + P::NUMBER_OF_PARAMETERS - 1)},
    });
    // The mix mixer takes every one of them one to one.
    MixerProtocolTest::ExpectParameters({
        {"target onto the mix mixer", MixMixerProtocol::TargetPAFLMix(9), UWORD(P::Target(9) + 0x9F80)},
        {"left gain onto the mix mixer", MixMixerProtocol::MainPAFLLeftGain(5, 9), UWORD(P::LeftGain(5, 9) + 0x9F80)},
        {"right gain onto the mix mixer", MixMixerProtocol::MainPAFLRightGain(5, 9),
         UWORD(P::RightGain(5, 9) + 0x9F80)},
    });
}

TEST(MixerProtocol, DCALevelsAndMutesBlocks)
{
    namespace P = DCALevelsAndMutesProtocol;
    EXPECT_EQ(P::NUMBER_OF_DCAS, 32);
    EXPECT_EQ(P::NUMBER_OF_PAFLS, 10);
    EXPECT_EQ(P::NUMBER_OF_PARAMETERS, 788);
    EXPECT_EQ(P::STATUS_VERSION, 1);
    EXPECT_EQ(P::STATUS_LENGTH, 129);
    MixerProtocolTest::ExpectParameters({
        {"gain, DCA 31", P::Gain(31), 0x101F},
        {"mute", P::Mute(31), 0x103F},
        {"PAFL key, DCA 3 on bus 4", P::PAFLState(3, 4), 0x1040 + 34},
        {"its twin", P::PAFLStateTwin(3, 4), 0x1180 + 34},
        {"add mode, bus 9", P::AddMode(9), 0x12C9},
        {"PAFL active", P::PAFLActive(9), 0x12D3},
        {"clear", P::Clear(9), 0x12DD},
        {"input AFL mode", P::InputAFLMode(9), 0x12E7},
        {"output AFL mode", P::OutputAFLMode(9), 0x12F1},
        {"force to 0 dB", P::ForceTo0dB(31), 0x1311},
        {"solo-in-place state", P::SIP_STATE, 0x1312},
        {"solo-in-place bus, the last parameter", P::SIP_BUS, UWORD(PARAMETER_BASE + P::NUMBER_OF_PARAMETERS - 1)},
    });
}
