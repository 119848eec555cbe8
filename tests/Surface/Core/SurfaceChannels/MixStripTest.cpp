// The mix strip controls (groups, auxes, FX sends, mains, matrices): their
// names, sizes and mix numbers, their links to the rack, the meter pick-off
// point, the external input and socket text, talkback, the sends into a
// selected matrix on the faders, and a group's custom rotary given a new mode.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "StripTestFixture.h"

#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/FXSendMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/InputToMatrixProxyProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "Surface/Core/SurfaceChannels/StripChannels.h"
#include "Surface/Core/Surface/SurfaceMirrorStrips.h"
#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <algorithm>

namespace MixStripTest
{
using namespace StripTestFixture;

// Most tests here check the log of parameter links a strip requests. Strip builds and prepares a
// strip, Links returns what was logged for it, and a position taken with Mark limits the result to
// later requests. Patch tables and mixer settings must be in place before Strip is called wherever
// the first set of links depends on them.
class MixStrip : public cStripTest
{
protected:
    // The fixture's mixer: mono groups 0 and 1, stereo group 2, mono FX send
    // 4, mono aux 5, stereo aux 6, mains 8 and 9, mono matrix 10, stereo
    // matrix 11.
    template <typename T> T *Strip(eChannelStripType type, UBYTE number)
    {
        // The temporary string from NameOf lives to the end of this full expression, so the
        // pointer is valid throughout Make and Prepare.
        return Prepare(Make<T>(NameOf(type, number).c_str(), sStripConfig{type, number}, &mMixer, &mServices));
    }
    // FX sends put the word "Channel" after the type, as in "Surface Strip, FX Send Stereo Channel
    // 01", while the other mixes read "Surface Strip, Mix Channel Mono Aux 01". The number shown
    // is one more than the configured one.
    static std::string NameOf(eChannelStripType type, UBYTE number)
    {
        static const std::map<eChannelStripType, const char *> WORDS = {
            {MONO_GROUP_CHANNEL, "Mono Group"}, {STEREO_GROUP_CHANNEL, "Stereo Group"},
            {MONO_AUX_CHANNEL, "Mono Aux"},     {STEREO_AUX_CHANNEL, "Stereo Aux"},
            {MAIN_CHANNEL, "Main"},             {MONO_MATRIX_CHANNEL, "Mono Matrix"},
            {STEREO_MATRIX_CHANNEL, "Stereo Matrix"}};
        char name[80];
        // FX sends must be handled first: they have no entry in WORDS, and at() throws for a
        // missing key.
        if (type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL)
            std::snprintf(name, sizeof name, "Surface Strip, FX Send %s Channel %02d",
                          type == MONO_FX_SEND_CHANNEL ? "Mono" : "Stereo", number + 1);
        else
            std::snprintf(name, sizeof name, "Surface Strip, Mix Channel %s %02d", WORDS.at(type), number + 1);
        return name;
    }
    // Does the job of Watch under a probe name chosen by the caller, so that several strips can be
    // watched side by side in one test.
    cProbe *WatchAs(const char *probeName, cChannelStripControl *strip, const std::vector<UWORD> &parameters)
    {
        Drain();
        cProbe *probe = Make<cProbe>(probeName, 0x700);
        {
            cSyscallPollLocker lock;
            // The probe receives a parameter under the number it has on the strip, so mMethod in a
            // received message tells directly which strip parameter was sent.
            for (UWORD parameter : parameters)
                RequestParameterLink(strip->GetName(), parameter, probeName, parameter, false, false);
        }
        Drain();
        // Drops what arrived while the links were being set up, so the next Take returns just what
        // the test causes.
        probe->Clear();
        return probe;
    }
    // Keeps the order of arrival, so a comparison with an expected list checks the sequence as
    // well as the set.
    static std::vector<UWORD> Methods(const std::vector<sReceived> &received)
    {
        std::vector<UWORD> methods;
        for (const sReceived &r : received)
            methods.push_back(r.mMethod);
        return methods;
    }
    // The match is on the whole link: both names, both parameters and the flags. A negated check
    // must therefore spell out the link exactly as it would be requested, or it would pass for the
    // wrong reason.
    bool Has(const std::string &strip, const sLink &link, size_t from = 0) const
    {
        const std::vector<sLink> links = Links(strip, from);
        return std::find(links.begin(), links.end(), link) != links.end();
    }
    // Counts by source name alone, whatever the parameters and flags, which suits checks that an
    // object is not linked or is linked a given number of times.
    int CountFrom(const std::string &strip, const std::string &source, size_t from = 0) const
    {
        int count = 0;
        for (const sLink &link : Links(strip, from))
            count += link.mSource == source ? 1 : 0;
        return count;
    }
    // The rack's patch bay sets mix table `table` (0x109A + k: mono group,
    // stereo group, mono aux, stereo aux, main, mono matrix, stereo
    // matrix) entry `index`, or output table `parameter` entry `index`.
    void PatchTable(UWORD parameter, int entries, int index, int kind, UWORD number)
    {
        // An entry is three bytes: the kind, then the number with its high byte first. A call
        // replaces the whole table, since entries other than the given one are filled as muted
        // channels. For 32 entries, index 0, kind 0 and number 4, the 96 bytes begin 0, 0, 4. The
        // index must be below the number of entries, as it is used unchecked.
        std::vector<UBYTE> payload(size_t(entries) * 3, 0);
        for (int n = 0; n < entries; ++n)
            payload[size_t(n) * 3] = SOURCE_MUTED_CHANNEL;
        payload[size_t(index) * 3] = UBYTE(kind);
        payload[size_t(index) * 3 + 1] = UBYTE(number >> 8);
        payload[size_t(index) * 3 + 2] = UBYTE(number);
        // The table goes in as a message, and the Drain after it lets the mirror take it before
        // the caller builds a strip or reads a text. Callers do this outside their lock blocks.
        Post(0, mMirror->GetHandle(), mMapper->GetHandle(), parameter, payload);
        Drain();
    }
    // Gives the mirror a far end connection number, set under the lock like other direct calls.
    void SetFarEnd(int connection)
    {
        cSyscallPollLocker lock;
        mMirror->FarEndZorvaneIdChanged(connection);
    }
};

// ---- Names, sizes, mix numbers -------------------------------------------------

struct sShapeCase
{
    const char *mName;
    eChannelStripType mType;
    UBYTE mNumber;
    // The size follows from the last table of a strip. A group ends with 64 send pans from 0x13DE,
    // up to 0x141E, and 0x141E - 0x1000 = 1054. A matrix ends with 32 pre flags from 0x125E, up to
    // 0x127E, which gives 638.
    int mParameters;
    // The position among the mixes of the whole mixer, not within the type: stereo group 0 comes
    // after two mono groups and is therefore mix 2.
    UBYTE mMix;
    bool mStereo;
};
const sShapeCase SHAPES[] = {
    {"MonoGroup1", MONO_GROUP_CHANNEL, 1, 1054, 1, false},
    {"StereoGroup0", STEREO_GROUP_CHANNEL, 0, 1054, 2, true},
    {"MonoFXSend0", MONO_FX_SEND_CHANNEL, 0, 1534, 4, false},
    {"MonoAux0", MONO_AUX_CHANNEL, 0, 1534, 5, false},
    {"StereoAux0", STEREO_AUX_CHANNEL, 0, 1534, 6, true},
    {"Main0", MAIN_CHANNEL, 0, 638, 8, true},
    {"MonoMatrix0", MONO_MATRIX_CHANNEL, 0, 638, 10, false},
    {"StereoMatrix0", STEREO_MATRIX_CHANNEL, 0, 638, 11, true},
};

class MixStripShapes : public MixStrip, public testing::WithParamInterface<sShapeCase>
{
};

TEST_P(MixStripShapes, TakeTheirSizeMixNumberAndStereoFlagFromTheConfiguration)
{
    const sShapeCase &c = GetParam();
    cMixStrip *strip = nullptr;
    // Each configured type needs its matching class. The default branch takes both auxes and FX
    // sends, which share cStripAuxChannel and its size of 1534.
    switch (c.mType)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: strip = Strip<cStripGroupChannel>(c.mType, c.mNumber); break;
    case MAIN_CHANNEL: strip = Strip<cStripMainChannel>(c.mType, c.mNumber); break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: strip = Strip<cStripMatrixChannel>(c.mType, c.mNumber); break;
    default: strip = Strip<cStripAuxChannel>(c.mType, c.mNumber); break;
    }
    EXPECT_EQ(strip->GetNumberOfParameters(), c.mParameters);
    EXPECT_EQ(strip->GetMixNumber(), c.mMix);
    EXPECT_EQ(strip->IsStereo(), c.mStereo);
    // The threshold and the meter base are the starting values before the rack has sent anything,
    // and they are the same for the eight shapes.
    EXPECT_EQ(strip->GetCompressorThreshold(), 0x5200);
    EXPECT_EQ(strip->GetMeterBase(), 0x15C9);
}

INSTANTIATE_TEST_SUITE_P(Types, MixStripShapes, testing::ValuesIn(SHAPES),
                         [](const testing::TestParamInfo<sShapeCase> &info) { return info.param.mName; });

TEST_F(MixStrip, MainTwoIsMonoEvenWithStereoMains)
{
    // Mode and stereo flag are set before the strips are made, because the number of mains and
    // their stereo flags come from this configuration.
    mMixer.mMainMixMode = eMainMixMode(5);
    mMixer.mMainLRStereo = true;
    cStripMainChannel *main0 = Strip<cStripMainChannel>(MAIN_CHANNEL, 0);
    cStripMainChannel *main2 = Strip<cStripMainChannel>(MAIN_CHANNEL, 2);
    cStripMainChannel *main4 = Strip<cStripMainChannel>(MAIN_CHANNEL, 4);
    EXPECT_TRUE(main0->IsStereo());
    EXPECT_FALSE(main2->IsStereo());
    EXPECT_TRUE(main4->IsStereo());
    // Compared with main 0 and not with a fixed number, so the check does not depend on how many
    // mixes come before the mains.
    EXPECT_EQ(main2->GetMixNumber(), main0->GetMixNumber() + 2);
    // Only the stereo mains link their output balance.
    EXPECT_EQ(CountFrom(main2->GetName(), std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME) -
                  CountFrom(main0->GetName(), std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME),
              -1);
    // Main 4 is stereo again, so its balance is linked to 0x113C. Main 2 above has exactly one
    // mixer link fewer than main 0, for lack of that one.
    EXPECT_TRUE(Has(main4->GetName(), {std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME,
                                       MixMixerProtocol::OutputBalance(main4->GetMixNumber()), main4->GetName(), 0x113C,
                                       true, true, false}));
}

TEST_F(MixStrip, TheChannelsCreateEveryMixStripOfTheConfigurationAsItsOwnType)
{
    sSurfaceChannelsConfiguration configuration;
    configuration.mMixer = mMixer;
    // Changes the local copy, so the fixture's own mixer keeps its counts. The lambda below
    // captures the configuration by value.
    configuration.mMixer.mNumberOfStereoFXSends = 1;
    std::unique_ptr<cSurfaceChannels> channels;
    {
        // Construction and the end of the enquiry happen under the lock, which is released before
        // Drain delivers the messages they caused.
        cSyscallPollLocker lock;
        channels = std::make_unique<cSurfaceChannels>([configuration] { return configuration; }, 0);
        channels->InitialEnquiryComplete();
    }
    Drain();
    // Held from here to the end of the test, so the lookups and the final reset run under it.
    cSyscallPollLocker lock;
    auto *fx = dynamic_cast<cStripAuxChannel *>(channels->GetChannel(STEREO_FX_SEND_CHANNEL, 0));
    ASSERT_NE(fx, nullptr);
    EXPECT_STREQ(fx->GetName(), "Surface Strip, FX Send Stereo Channel 01");
    EXPECT_EQ(fx->GetFXChannelNumber(), 1); // mono FX sends + n
    EXPECT_NE(dynamic_cast<cStripGroupChannel *>(channels->GetChannel(STEREO_GROUP_CHANNEL, 0)), nullptr);
    EXPECT_NE(dynamic_cast<cStripMainChannel *>(channels->GetChannel(MAIN_CHANNEL, 0)), nullptr);
    EXPECT_NE(dynamic_cast<cStripMatrixChannel *>(channels->GetChannel(STEREO_MATRIX_CHANNEL, 0)), nullptr);
    auto *aux = dynamic_cast<cStripAuxChannel *>(channels->GetChannel(MONO_AUX_CHANNEL, 0));
    ASSERT_NE(aux, nullptr);
    cTraceCollector traces;
    // A plain aux has no FX number. The call still returns 0, which is also a valid FX number, so
    // the trace is what tells the two apart.
    EXPECT_EQ(aux->GetFXChannelNumber(), 0);
    EXPECT_EQ(traces.Count("Aux channels do not have an FX number"), 1);
    // Locals are destroyed in reverse order, so the lock would be released before channels is
    // destroyed. The explicit reset destroys the strips while the lock is still held.
    channels.reset();
}

// ---- Links ------------------------------------------------------------------------

TEST_F(MixStrip, AnAuxLinksTheMixMixerMetersAndProcessingInOrderThenItsMatrixSends)
{
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(MONO_AUX_CHANNEL, 0);
    const std::string s = aux->GetName();
    const std::vector<sLink> links = Links(s);
    // Stops the test before the fixed indexes below, which go up to 39, could read past the end of
    // the list.
    ASSERT_GT(links.size(), 40u);
    const std::string mix = std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME;
    // The order is part of the check. This first link feeds the meter pick-off point, 0x113D, and
    // the mixer, metering, scene safe and processing links follow. Mono aux 0 is mix 5, which is
    // the 5 in the mixer protocol calls below.
    EXPECT_EQ(links[0], (sLink{"RK Global Metering Sources", 0x1001, s, 0x113D, true, false, false}));
    EXPECT_EQ(links[1], (sLink{mix, MixMixerProtocol::MixGain(5), s, 0x1000, true, true, false}));
    EXPECT_EQ(links[2], (sLink{mix, MixMixerProtocol::MixMute(5), s, 0x1003, true, true, false}));
    EXPECT_EQ(links[3], (sLink{mix, MixMixerProtocol::MutedByDCAOrSIP(5), s, 0x1014, true, false, false}));
    EXPECT_EQ(links[4], (sLink{mix, MixMixerProtocol::InDCAGroup(5, 0), s, 0x1016, true, true, false}));
    // There are 24 DCA groups in a row, so group 23 is at index 4 + 23 = 27 and lands on 0x1016 +
    // 23 = 0x102D.
    EXPECT_EQ(links[27], (sLink{mix, MixMixerProtocol::InDCAGroup(5, 23), s, 0x102D, true, true, false}));
    EXPECT_EQ(links[28], (sLink{mix, MixMixerProtocol::WedgeSwitch(5), s, 0x102E, true, true, false}));
    EXPECT_EQ(links[29], (sLink{mix, MixMixerProtocol::IEMSwitch(5), s, 0x102F, true, true, false}));
    // The meter source is the strip's meter base plus its mix number: 0x15C9 + 5 = 0x15CE.
    EXPECT_EQ(links[30], (sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x15CE, s, 0x100A, false, false, false}));
    EXPECT_EQ(links[31], (sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x1D60, s, 0x1011, true, false, false}));
    EXPECT_EQ(links[32], (sLink{RTAControlProtocol::METERING_REPEATER_NAME, 0x168E, s, 0x100F, false, false, false}));
    EXPECT_EQ(links[33], (sLink{"RK Scene safe manager", 0x108D, s, 0x1015, true, true, false}));
    EXPECT_EQ(links[34], (sLink{"RK Channel Mapper", 0x10AB, s, 0x113B, true, true, false}));
    // No external source: no gain link; then compressor and graphic EQ.
    const std::string comp = "RK Compressor, Mix Channel 06 - Intermediate";
    EXPECT_EQ(links[35], (sLink{comp, 0x1000, s, 0x1035, true, true, false}));
    EXPECT_EQ(links[36], (sLink{comp, 0x1007, s, 0x1010, true, false, false}));
    EXPECT_EQ(links[37], (sLink{comp, 0x1008, s, 0x1036, true, false, false}));
    EXPECT_EQ(links[38], (sLink{"RK Graphic EQ, Mix Channel 06 - Intermediate", 0x1002, s, 0x103A, true, false, false}));
    // Matrix sends: mono matrix 10, then stereo matrix 11 with its pan.
    EXPECT_EQ(links[39], (sLink{mix, MixMixerProtocol::MatrixGain(5, 10), s, 0x10C5, true, true, false}));
    // A pan is linked for the stereo matrix, at 0x10FB + 11 = 0x1106, and not for mono matrix 10,
    // which has no left and right to pan between.
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::MatrixPan(5, 11), s, 0x1106, true, true, false}));
    EXPECT_FALSE(Has(s, {mix, MixMixerProtocol::MatrixPan(5, 10), s, 0x1105, true, true, false}));
    // Its own sends: every input, the even FX returns, every group.
    EXPECT_TRUE(Has(s, {std::string(RACK_PREFIX) + InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::SendPan(127, 5),
                        s, 0x147D, true, true, false}));
    // Return 30 lands on 0x14BE + 30 = 0x14DC. Odd returns such as 1 are the second halves of
    // pairs and get no link.
    EXPECT_TRUE(Has(s, {std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME,
                        FXReturnMixerProtocol::SendGain(30, 5), s, 0x14DC, true, true, false}));
    EXPECT_FALSE(Has(s, {std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME,
                         FXReturnMixerProtocol::SendGain(1, 5), s, 0x14BF, true, true, false}));
    // The mixer has groups 0 to 2, so group 2 is linked at 0x157E + 2 = 0x1580 and entry 3 is not.
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::SendGain(2, 5), s, 0x1580, true, true, false}));
    EXPECT_FALSE(Has(s, {mix, MixMixerProtocol::SendGain(3, 5), s, 0x1581, true, true, false}));
    // Sixteen even returns with four links apiece, for on, pre, level and pan. The 128 inputs have
    // the same four.
    EXPECT_EQ(CountFrom(s, std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME), 16 * 4);
    EXPECT_EQ(CountFrom(s, std::string(RACK_PREFIX) + InputMixerProtocol::OBJECT_NAME), 128 * 4);
    EXPECT_TRUE(Has(s, {"RK Mono Aux Channel Name Colour Manager", 0x1040, s, 0x1033, true, false, false}));
    EXPECT_EQ(CountFrom(s, std::string(RACK_PREFIX) + FXSendMixerProtocol::OBJECT_NAME), 0);
}

TEST_F(MixStrip, AnFXSendTakesItsMasterFromTheFXSendObjectsAndMakesNoMixOrMatrixLinks)
{
    // The counts decide the FX number, so they are set before the strip is built: stereo FX send 0
    // comes after three mono ones and becomes number 3.
    mMixer.mNumberOfMonoFXSends = 3;
    mMixer.mNumberOfStereoFXSends = 1;
    cStripAuxChannel *fx = Strip<cStripAuxChannel>(STEREO_FX_SEND_CHANNEL, 0);
    const std::string s = fx->GetName();
    EXPECT_EQ(fx->GetFXChannelNumber(), 3);
    const std::string sends = std::string(RACK_PREFIX) + FXSendMixerProtocol::OBJECT_NAME;
    EXPECT_TRUE(Has(s, {sends, FXSendMixerProtocol::Gain(3), s, 0x1000, true, true, false}));
    EXPECT_TRUE(Has(s, {sends, FXSendMixerProtocol::Mute(3), s, 0x1003, true, true, false}));
    EXPECT_TRUE(Has(s, {sends, FXSendMixerProtocol::MutedByDCA(3), s, 0x1014, true, false, false}));
    EXPECT_TRUE(Has(s, {sends, FXSendMixerProtocol::InDCAGroup(3, 23), s, 0x102D, true, true, false}));
    EXPECT_TRUE(Has(s, {"RK Scene safe manager", 0x10CB, s, 0x1015, true, true, false}));
    EXPECT_TRUE(Has(s, {"RK Stereo FX Send Channel Name Colour Manager", 0x1010, s, 0x1033, true, false, false}));
    // Meter block 16 * (3 div 2) + 3 * (3 mod 2) = 19.
    EXPECT_TRUE(
        Has(s, {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(0x16E9 + 19), s, 0x100A, false, false, false}));
    EXPECT_TRUE(
        Has(s, {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(0x16EA + 19), s, 0x100B, false, false, false}));
    EXPECT_TRUE(Has(s, {RTAControlProtocol::METERING_REPEATER_NAME, UWORD(0x1DA1 + 3), s, 0x1011, true, false, false}));
    EXPECT_EQ(CountFrom(s, "RK Global Metering Sources"), 0);
    EXPECT_EQ(CountFrom(s, "RK Channel Mapper"), 0);
    // Beyond the compressor, this rules out the block from 0x103B to 0x113A, four tables of 64 for
    // the on flags, pre flags, levels and pans of matrix sends. An FX send does not feed a matrix.
    for (const sLink &link : Links(s))
    {
        EXPECT_EQ(link.mSource.find("Compressor"), std::string::npos);
        EXPECT_FALSE(link.mDestinationParameter >= 0x103B && link.mDestinationParameter < 0x113B)
            << testing::PrintToString(link);
    }
    // The text for "no socket" is six spaces, not an empty string.
    EXPECT_STREQ(fx->GetSocketIDText(), "      ");
    // Its PAFL link is on the FX send mixer.
    const size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        fx->CreatePAFLAssignments(0, 2);
    }
    // The comparison is with the full list since the mark, so a second link, or one on the mix
    // mixer, would fail the test.
    EXPECT_EQ(Links(s, mark),
              (std::vector<sLink>{{sends, FXSendMixerProtocol::PAFLState(3, 2), s, 0x1013, true, true, false}}));
}

// Stereo group 0 is mix 2, so the mixer links here carry a 2 as their source channel. For example,
// input 9 is assigned to it through GroupOn(9, 2), which lands on 0x127E + 9 = 0x1287.
TEST_F(MixStrip, AGroupLinksItsMainBusInputsAndSendsIntoEveryAux)
{
    cStripGroupChannel *group = Strip<cStripGroupChannel>(STEREO_GROUP_CHANNEL, 0);
    const std::string s = group->GetName();
    const std::string mix = std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME;
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::MainOn(2), s, 0x1001, true, true, false}));
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::NonLFELevel(2), s, 0x1009, true, true, false}));
    EXPECT_TRUE(Has(s, {std::string(RACK_PREFIX) + InputMixerProtocol::OBJECT_NAME, InputMixerProtocol::GroupOn(9, 2),
                        s, 0x1287, true, true, false}));
    // One link per even FX return, as a group has an assign from a return but no level, pre or
    // pan.
    EXPECT_EQ(CountFrom(s, std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME), 16);
    // Mono FX send 4 and mono aux 5 without pan, stereo aux 6 with it.
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::SendGain(2, 4), s, 0x13A2, true, true, false}));
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::SendOn(2, 5), s, 0x1323, true, true, false}));
    // A mono destination gets no pan link: mix 5 would be 0x13DE + 5 = 0x13E3, while stereo mix 6
    // does get 0x13E4.
    EXPECT_FALSE(Has(s, {mix, MixMixerProtocol::SendPan(2, 5), s, 0x13E3, true, true, false}));
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::SendPan(2, 6), s, 0x13E4, true, true, false}));
    EXPECT_TRUE(Has(s, {"RK Stereo Group Channel Name Colour Manager", 0x1020, s, 0x1033, true, false, false}));
    EXPECT_TRUE(Has(s, {mix, MixMixerProtocol::OutputBalance(2), s, 0x113C, true, true, false}));
}

TEST_F(MixStrip, AMatrixLinksEveryFeedingMixInputAndAllThirtyTwoFXReturns)
{
    cStripMatrixChannel *matrix = Strip<cStripMatrixChannel>(MONO_MATRIX_CHANNEL, 0);
    const std::string s = matrix->GetName();
    EXPECT_EQ(matrix->GetNumberOfFeedingMixes(), 10); // 2 + 1 + 1 + 2 mains + 2 * (1 + 0 + 1)
    EXPECT_TRUE(Has(s, {std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MatrixOn(9, 10), s,
                        0x1044, true, true, false}));
    // Mix 10 is the matrix itself. Mixes 0 to 9 feed it, so the last on flag is 0x103B + 9 =
    // 0x1044.
    EXPECT_FALSE(Has(s, {std::string(RACK_PREFIX) + MixMixerProtocol::OBJECT_NAME, MixMixerProtocol::MatrixOn(10, 10),
                         s, 0x1045, true, true, false}));
    EXPECT_TRUE(Has(s, {std::string(RACK_PREFIX) + InputToMatrixProxyProtocol::OBJECT_NAME,
                        InputToMatrixProxyProtocol::MatrixPre(127, 10), s, 0x123D, true, true, false}));
    EXPECT_TRUE(Has(s, {std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME,
                        FXReturnMixerProtocol::MatrixPre(31, 10), s, 0x127D, true, true, false}));
    // Two links, on and pre, for each of 32 returns. Unlike an aux or a group, a matrix links the
    // odd returns too.
    EXPECT_EQ(CountFrom(s, std::string(RACK_PREFIX) + FXReturnMixerProtocol::OBJECT_NAME), 64);
    // This block holds levels and pans of sends into matrices, which a matrix strip does not have,
    // so no link may end there.
    for (const sLink &link : Links(s))
        EXPECT_FALSE(link.mDestinationParameter >= 0x10BB && link.mDestinationParameter < 0x113B)
            << testing::PrintToString(link);
}

// ---- Meter pick-off point ------------------------------------------------------------

TEST_F(MixStrip, TheMeterPickOffPointMovesTheMeterLinksAndRefusesPostMixMatrix)
{
    cStripGroupChannel *group = Strip<cStripGroupChannel>(STEREO_GROUP_CHANNEL, 0);
    const std::string s = group->GetName();
    cTraceCollector traces;
    size_t mark = Mark();
    // Value 11 is refused with a trace and 15 makes no change, so neither may touch the links. The
    // strip goes on with the base 0x15C9.
    Send(group, 0x113D, {11});
    Send(group, 0x113D, {15});
    EXPECT_TRUE(Links(s, mark).empty());
    EXPECT_EQ(traces.Count("Invalid meter type 11"), 1);
    Send(group, 0x113D, {14});
    // Point 14 has its meters 0x40 below the former base, so for mix 2 the left meter moves from
    // 0x15CB to 0x158B.
    EXPECT_EQ(group->GetMeterBase(), 0x1589);
    // The last flag is true on a link being taken down. The four old links go first and the four
    // new ones follow, left before right. The links from 0x1D5D and 0x1D5E are taken down and made
    // again although their numbers stay the same.
    const std::vector<sLink> expected = {
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x15CB, s, 0x100A, false, false, true},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1D5D, s, 0x1011, true, false, true},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x15CC, s, 0x100B, false, false, true},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1D5E, s, 0x1012, true, false, true},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x158B, s, 0x100A, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1D5D, s, 0x1011, true, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x158C, s, 0x100B, false, false, false},
        {RTAControlProtocol::METERING_REPEATER_NAME, 0x1D5E, s, 0x1012, true, false, false},
    };
    EXPECT_EQ(Links(s, mark), expected);
}

struct sShortCase
{
    const char *mName;
    UWORD mMethod;
};
// One parameter from each handler that needs data. The table parameters are given as entries, such
// as 0x10C5 for matrix 10 and 0x1380 for input 2.
const sShortCase SHORT_MESSAGES[] = {{"Gain", 0x1030},        {"Threshold", 0x1035}, {"MatrixLevel", 0x10C5},
                                     {"MatrixOn", 0x1045},    {"Talkback", 0x113B},  {"MeterPoint", 0x113D},
                                     {"InputSend", 0x1380},   {"GroupSend", 0x15C0}, {"FXReturnOn", 0x1480}};

class MixStripShortMessages : public MixStrip, public testing::WithParamInterface<sShortCase>
{
};

TEST_P(MixStripShortMessages, AreDroppedWithATrace)
{
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(STEREO_AUX_CHANNEL, 0);
    cTraceCollector traces;
    const UWORD method = GetParam().mMethod;
    // These parameters carry two bytes, so one byte is too short for them. The others need a
    // single byte and are sent empty.
    const bool word = method == 0x1030 || method == 0x1035 || method == 0x10C5 || method == 0x1380 || method == 0x15C0;
    Send(aux, method, word ? std::vector<UBYTE>{0x12} : std::vector<UBYTE>{});
    EXPECT_EQ(traces.Count("refused"), 1);
    // The three checks run in every case. They show that a refused message leaves the starting
    // values in place: 0 for a matrix send, 0x8001 for an input send and 0x5200 for the threshold.
    EXPECT_EQ(aux->GetMatrixGain(10), 0);
    EXPECT_EQ(aux->GetInputAuxGain(2), 0x8001);
    EXPECT_EQ(aux->GetCompressorThreshold(), 0x5200);
}

INSTANTIATE_TEST_SUITE_P(Parameters, MixStripShortMessages, testing::ValuesIn(SHORT_MESSAGES),
                         [](const testing::TestParamInfo<sShortCase> &info) { return info.param.mName; });

// ---- External input ---------------------------------------------------------------

TEST_F(MixStrip, AStereoMixFromARackAnalogueInputLinksBothPreampsTheRightFromItsOwnGain)
{
    PatchTable(0x109A + 3, 32, 0, 0, 4); // stereo aux 0 from rack analogue input 5
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(STEREO_AUX_CHANNEL, 0);
    const std::string s = aux->GetName();
    EXPECT_TRUE(aux->HasAnaloguePreamp());
    // The patch number counts from zero and the object name from one, so number 4 is input 05. It
    // is the left side, and its gain is linked to the strip.
    EXPECT_TRUE(Has(s, {"RK RirizOdu Analogue Input, Number 05", 0x1001, s, 0x1030, true, true, false}));
    EXPECT_TRUE(Has(s, {"RK RirizOdu Analogue Input, Number 05", 0x1004, s, 0x1031, true, false, false}));
    // The right preamp is fed from the strip's own gain, 0x1030, and not the other way round. One
    // gain rotary thus sets both sides, and the right input cannot overwrite the strip's value.
    EXPECT_TRUE(Has(s, {s, 0x1030, "RK RirizOdu Analogue Input, Number 06", 0x1001, false, true, false}));
    EXPECT_TRUE(Has(s, {"RK Scene safe manager", 0x1118 + 4, s, 0x1034, true, true, false}));
    // The scene safe flag works in the same way: the left one, 0x1118 + 4, is linked with the
    // strip, and the strip passes it on to the right one.
    EXPECT_TRUE(Has(s, {s, 0x1034, "RK Scene safe manager", 0x1118 + 5, false, false, false}));
    EXPECT_EQ(CountFrom(s, "RK Digital Attenuator, Stereo Aux Channel 01 Left"), 0);
}

TEST_F(MixStrip, AStereoMixFromSurfaceSocketEightLinksTheLeftPreampOnly)
{
    // The far end is set before the patch arrives, so the mirror already knows the connection when
    // it takes in the surface socket.
    SetFarEnd(1);
    PatchTable(0x109A + 3, 32, 0, 1, 7);
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(STEREO_AUX_CHANNEL, 0);
    const std::string s = aux->GetName();
    EXPECT_TRUE(Has(s, {"Surface Analogue Input, Number 08", 0x1001, s, 0x1030, true, true, false}));
    EXPECT_EQ(CountFrom(s, "Surface Analogue Input, Number 09"), 0);
    // CountFrom looks at sources alone. The right preamp would be linked as a destination, so that
    // side has to be searched separately.
    for (const sLink &link : Links(s))
        EXPECT_NE(link.mDestination, "Surface Analogue Input, Number 09");
    EXPECT_TRUE(Has(s, {IOObjectNames::SURFACE_SCENE_SAFE_MANAGER, 0x1027, s, 0x1034, true, true, false}));
}

TEST_F(MixStrip, AMixWithoutASourceMakesNoGainLinkAndItsGainRotaryShowsNothing)
{
    cStripGroupChannel *group = Strip<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    EXPECT_TRUE(group->HasNoSource());
    // A mix without a source has nowhere to take its gain from, so no link may end at 0x1030.
    for (const sLink &link : Links(group->GetName()))
        EXPECT_NE(link.mDestinationParameter, 0x1030);
    Connect(group);
    // The display starts with a value other than 0, so the 0 expected below proves that the strip
    // cleared it.
    mBank.mLower[0] = {2, 9};
    cProbe *rack = Watch(group, {0x1030});
    {
        cSyscallPollLocker lock;
        group->SurfaceGainRotary(0x8000, nullptr);
    }
    Drain();
    EXPECT_EQ(mBank.mLower[0].first, 0);
    // Turning the rotary still sends the gain parameter once. Just the display stays empty.
    EXPECT_EQ(Methods(rack->Take()), (std::vector<UWORD>{0x1030}));
}

TEST_F(MixStrip, AMonoMixFromAnEffectReturnUsesItsDigitalAttenuator)
{
    PatchTable(0x109A + 2, 64, 0, 28, 2); // mono aux 0 from an FX return
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(MONO_AUX_CHANNEL, 0);
    const std::string s = aux->GetName();
    EXPECT_FALSE(aux->HasAnaloguePreamp());
    // The trailing space belongs to the object name: a stereo mix has "Left" after it, a mono mix
    // nothing. Without it the link would name another object.
    EXPECT_TRUE(Has(s, {"RK Digital Attenuator, Mono Aux Channel 01 ", 0x1000, s, 0x1030, true, true, false}));
}

TEST_F(MixStrip, WithThePadInTheGainTextReadsTwentyDecibelsBelowTheWordSent)
{
    PatchTable(0x109A + 2, 64, 0, 0, 0);
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(MONO_AUX_CHANNEL, 0);
    cChannelListener *listener = Connect(aux);
    mSettings.mDisplayParameterValues = true;
    cProbe *rack = Watch(aux, {0x1030});
    char text[8];
    // Running with the pad in and then out shows that the text follows the current pad flag and
    // does not keep the first result.
    for (bool pad : {true, false})
    {
        Send(aux, 0x1031, {UBYTE(pad ? 1 : 0)});
        {
            cSyscallPollLocker lock;
            listener->SurfaceGainRotary(0xA0C0);
        }
        Drain();
        const std::vector<sReceived> sent = rack->Take();
        ASSERT_EQ(sent.size(), 1u);
        // The pad changes the text alone. The word sent to the rack is the one the rotary gave, in
        // both rounds.
        EXPECT_EQ(sent[0].Word(0), 0xA0C0);
        // A decibel is 256 steps, so the 20 dB pad is 0x1400 and 0xA000 becomes 0x8C00. The
        // expected text comes from the strip's own formatter, and it shows that the odd 0xC0 in
        // 0xA0C0 is not displayed.
        cChannelStripControl::GainValueToString(pad ? 0x8C00 : 0xA000, text, sizeof text);
        EXPECT_EQ(listener->GetDisplayText(), text) << pad;
        EXPECT_EQ(mBank.mLower[0].first, 1);
    }
}

TEST_F(MixStrip, TheGainRotaryAsksTheRightOfAPreampButTrimsTheAttenuatorWithoutIt)
{
    // The three sources are a digital attenuator for the mono aux and analogue preamps for the
    // stereo aux and the mono group. Each table is patched before its strip is built, so the strip
    // finds its source from the start.
    PatchTable(0x109A + 2, 64, 0, 28, 2);
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(MONO_AUX_CHANNEL, 0);
    PatchTable(0x109A + 3, 32, 0, 0, 4);
    cStripAuxChannel *stereoAux = Strip<cStripAuxChannel>(STEREO_AUX_CHANNEL, 0);
    PatchTable(0x109A + 0, 64, 0, 0, 3);
    cStripGroupChannel *group = Strip<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    ASSERT_FALSE(aux->HasAnaloguePreamp());
    ASSERT_TRUE(stereoAux->HasAnaloguePreamp());
    // With both rights refused, the two preamps are blocked and the attenuator still gets through.
    mRefused = {17, 10};
    cProbe *rack = Watch(aux, {0x1030});
    // Three probes are alive at once, so the second and third need names of their own.
    cProbe *stereoRack = WatchAs("Stereo Aux Watcher", stereoAux, {0x1030});
    cProbe *groupRack = WatchAs("Group Watcher", group, {0x1030});
    {
        cSyscallPollLocker lock;
        aux->SurfaceGainRotary(0x8800, nullptr);
        stereoAux->SurfaceGainRotary(0xA000, nullptr);
        group->SurfaceGainRotary(0x9000, nullptr);
    }
    Drain();
    const std::vector<sReceived> trimmed = rack->Take();
    ASSERT_EQ(trimmed.size(), 1u) << "the attenuator's trim needs no right";
    EXPECT_EQ(trimmed[0].Word(0), 0x8800);
    EXPECT_TRUE(stereoRack->Take().empty());
    EXPECT_TRUE(groupRack->Take().empty());
    EXPECT_EQ(mBlocked, 2);
    // With 10 allowed again the group passes and the stereo aux is still stopped, which ties 10 to
    // groups and 17 to the other mixes. The blocked count goes on from 2 to 3.
    mRefused = {17};
    {
        cSyscallPollLocker lock;
        group->SurfaceGainRotary(0x9000, nullptr);
        stereoAux->SurfaceGainRotary(0xA000, nullptr);
    }
    Drain();
    EXPECT_EQ(groupRack->Take().size(), 1u) << "a group's preamp asks for the preamp right";
    EXPECT_TRUE(stereoRack->Take().empty()) << "any other mix's preamp asks for the external input right";
    EXPECT_EQ(mBlocked, 3);
}

TEST_F(MixStrip, LinkExternalInputRelinksOnlyItsOwnMixAndClearsTheGainDisplayWithoutASource)
{
    PatchTable(0x109A + 2, 64, 0, 0, 0);
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(MONO_AUX_CHANNEL, 0);
    Connect(aux);
    const std::string s = aux->GetName();
    size_t mark = Mark();
    {
        cSyscallPollLocker lock;
        // Mono aux 0 is mix 5, so a call for mix 4 must leave its links alone.
        aux->LinkExternalInput(4, 1);
    }
    EXPECT_TRUE(Links(s, mark).empty());
    {
        cSyscallPollLocker lock;
        aux->LinkExternalInput(5, 1);
    }
    // A second argument of 1 takes the link down, as the last flag shows. With 0, further down,
    // the call sets up links for the present source.
    EXPECT_TRUE(Has(s, {"RK RirizOdu Analogue Input, Number 01", 0x1001, s, 0x1030, true, true, true}, mark));
    // The new patch leaves the mix without a source. The call below then has nothing to link and
    // must clear the gain display and the rotary type.
    PatchTable(0x109A + 2, 64, 0, 20, 0);
    mBank.mLower[0] = {1, 9};
    mark = Mark();
    {
        cSyscallPollLocker lock;
        aux->LinkExternalInput(5, 0);
    }
    EXPECT_TRUE(Links(s, mark).empty());
    EXPECT_EQ(mBank.mLower[0].first, 0);
    EXPECT_EQ(aux->GetRotaryType(), 0);
}

TEST_F(MixStrip, ThePatchBayMirrorRelinksTheExternalInputOfTheMixWhoseSourceChanged)
{
    sSurfaceChannelsConfiguration configuration;
    configuration.mMixer = mMixer;
    std::unique_ptr<cSurfaceChannels> channels;
    // The second lambda captures channels by reference, so this object can be made before the
    // channels exist and will find them once they do.
    cSurfaceMirrorStrips strips([] { return nullptr; }, [&channels] { return channels.get(); });
    {
        cSyscallPollLocker lock;
        channels = std::make_unique<cSurfaceChannels>([configuration] { return configuration; }, 0);
        channels->GetServices() = mServices;
        channels->InitialEnquiryComplete();
        // Connects the mirror to the strips, so that a patch table arriving later reaches the
        // strip concerned. No test code calls LinkExternalInput here.
        mMirror->SetStrips(&strips);
    }
    Drain();
    const std::string aux = "Surface Strip, Mix Channel Mono Aux 01";
    const size_t mark = Mark();
    PatchTable(0x109A + 2, 64, 0, 0, 0);
    EXPECT_TRUE(Has(aux, {"RK RirizOdu Analogue Input, Number 01", 0x1001, aux, 0x1030, true, true, false}, mark));
    // The table holds mono auxes, so the stereo aux must not be linked to the same input.
    EXPECT_FALSE(Has("Surface Strip, Mix Channel Stereo Aux 01",
                     {"RK RirizOdu Analogue Input, Number 01", 0x1001, "Surface Strip, Mix Channel Stereo Aux 01",
                      0x1030, true, true, false},
                     mark));
    cSyscallPollLocker lock;
    // The mirror belongs to the fixture and outlives this test body, while strips is a local, so
    // the pointer has to be withdrawn before strips goes away. The channels are then destroyed
    // under the lock as well.
    mMirror->SetStrips(nullptr);
    channels.reset();
}

// ---- Socket text ------------------------------------------------------------------

TEST_F(MixStrip, TheSocketTextNamesTheFirstOutputThatCarriesTheMix)
{
    cStripAuxChannel *stereo = Strip<cStripAuxChannel>(STEREO_AUX_CHANNEL, 0);
    cStripGroupChannel *mono = Strip<cStripGroupChannel>(MONO_GROUP_CHANNEL, 1);
    cStripAuxChannel *fx = Strip<cStripAuxChannel>(MONO_FX_SEND_CHANNEL, 0);
    EXPECT_STREQ(stereo->GetSocketIDText(), "      ");
    // Entry 2 of this output table carries stereo aux 0. The text counts outputs from one, which
    // gives "R-3/".
    PatchTable(0x1089, 32, 2, SOURCE_STEREO_AUX, 0);
    {
        cSyscallPollLocker lock;
        stereo->NewOutputPatch();
        fx->NewOutputPatch();
    }
    EXPECT_STREQ(stereo->GetSocketIDText(), "R-3/");
    // The FX send was told of the new patch too and must keep its blank text.
    EXPECT_STREQ(fx->GetSocketIDText(), "      ");
    // Rewriting the table with a muted entry also mutes the other 31, so the stereo aux is on no
    // output and its text must go back to six spaces.
    PatchTable(0x1089, 32, 0, SOURCE_MUTED_CHANNEL, 0);
    PatchTable(0x1090, 32, 2, SOURCE_MONO_GROUP, 1);
    {
        cSyscallPollLocker lock;
        stereo->NewOutputPatch();
        mono->NewOutputPatch();
    }
    EXPECT_STREQ(stereo->GetSocketIDText(), "      ");
    EXPECT_STREQ(mono->GetSocketIDText(), "PX1-3");
}

// ---- Talkback ------------------------------------------------------------------------

TEST_F(MixStrip, TheTalkbackKeyNeedsTheAudioSettingsRight)
{
    cStripGroupChannel *group = Strip<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    cStripAuxChannel *fx = Strip<cStripAuxChannel>(MONO_FX_SEND_CHANNEL, 0);
    cChannelListener *groupKey = Connect(group, 0);
    cChannelListener *fxKey = Connect(fx, 1);
    cProbe *rack = Watch(group, {0x113B});
    {
        cSyscallPollLocker lock;
        // The same key is pressed on a group and on an FX send. The group takes the assign, and
        // the FX send ignores it without counting a blocked right.
        group->SurfaceTalkback(true, groupKey);
        fx->SurfaceTalkback(true, fxKey);
    }
    Drain();
    EXPECT_TRUE(group->GetTalkbackAssign());
    EXPECT_FALSE(fx->GetTalkbackAssign());
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});
    // With right 0 refused, the second press sends nothing and the assign keeps its value from the
    // first press.
    mRefused = {0};
    {
        cSyscallPollLocker lock;
        group->SurfaceTalkback(true, groupKey);
    }
    Drain();
    EXPECT_TRUE(group->GetTalkbackAssign());
    EXPECT_TRUE(rack->Take().empty());
    EXPECT_EQ(mBlocked, 1);
}

// ---- Sends into a selected matrix on the faders ------------------------------------------

struct sFaderCase
{
    const char *mName;
    eChannelStripType mType;
    UBYTE mNumber;
    // Whether the strip can send into a matrix. An FX send and a matrix cannot, so their faders go
    // on driving their own level.
    bool mSends;
};
const sFaderCase MATRIX_FADERS[] = {{"Group", MONO_GROUP_CHANNEL, 0, true},  {"Aux", MONO_AUX_CHANNEL, 0, true},
                                    {"Main", MAIN_CHANNEL, 0, true},         {"FXSend", MONO_FX_SEND_CHANNEL, 0, false},
                                    {"Matrix", MONO_MATRIX_CHANNEL, 0, false}};

class MixStripMatrixFaders : public MixStrip, public testing::WithParamInterface<sFaderCase>
{
};

TEST_P(MixStripMatrixFaders, WithAMatrixSelectedTheFaderSendsIntoItUnlessTheStripCannot)
{
    const sFaderCase &c = GetParam();
    cMixStrip *strip = nullptr;
    switch (c.mType)
    {
    case MONO_GROUP_CHANNEL: strip = Strip<cStripGroupChannel>(c.mType, c.mNumber); break;
    case MAIN_CHANNEL: strip = Strip<cStripMainChannel>(c.mType, c.mNumber); break;
    case MONO_MATRIX_CHANNEL: strip = Strip<cStripMatrixChannel>(c.mType, c.mNumber); break;
    default: strip = Strip<cStripAuxChannel>(c.mType, c.mNumber); break;
    }
    cChannelListener *listener = Connect(strip);
    // Both possible targets are watched, the strip's own level and its send into mix 11 at 0x10BB
    // + 11 = 0x10C6. The single message received shows which of them the fader drove.
    cProbe *rack = Watch(strip, {0x1000, 0x10C6});
    {
        cSyscallPollLocker lock;
        strip->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 11);
        listener->SurfaceFader(0x7100);
    }
    Drain();
    const std::vector<sReceived> sent = rack->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mMethod, c.mSends ? 0x10C6 : 0x1000);
    EXPECT_EQ(sent[0].Word(0), 0x7100);
}

INSTANTIATE_TEST_SUITE_P(Strips, MixStripMatrixFaders, testing::ValuesIn(MATRIX_FADERS),
                         [](const testing::TestParamInfo<sFaderCase> &info) { return info.param.mName; });

TEST_F(MixStrip, WithNoSendsOnFadersTheFaderKeepsTheLevelAndTheRotariesStillShowTheSend)
{
    cStripGroupChannel *group = Strip<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    cChannelListener *listener = Connect(group);
    // The send and the strip's level get different values, so the checks below can tell which one
    // the fader and the rotary show.
    Send(group, 0x10C6, {0x66, 0x00});
    SendWord(group, 0x1000, 0x7700);
    mSettings.mNoSendsOnFaders = true;
    mSettings.mCustomRotaries[1].mMode = 2;
    mSettings.mCustomRotaries[1].mChannel = sStripConfig{STEREO_MATRIX_CHANNEL, 0};
    {
        cSyscallPollLocker lock;
        // The strip is told of the changed setting before the matrix is selected, so the selection
        // must already leave the fader on the main level.
        group->NoSendsOnFadersChanged();
        group->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 11);
        group->NewRotaryMode(1);
    }
    EXPECT_TRUE(group->IsFaderMainLevel());
    EXPECT_EQ(mBank.mPositions[0], PositionOf(0x7700));
    // The setting concerns the faders. A custom rotary keyed to the matrix still shows the send
    // level, 0x6600.
    EXPECT_EQ(listener->GetCustomRotaryValue(1), 0x6600);
    cProbe *rack = Watch(group, {0x1000, 0x10C6});
    {
        cSyscallPollLocker lock;
        listener->SurfaceFader(0x7000);
        listener->SurfaceSORRotary(0x6200);
    }
    Drain();
    // The fader writes the main level and the rotary the send, in the order they were moved.
    EXPECT_EQ(Methods(rack->Take()), (std::vector<UWORD>{0x1000, 0x10C6}));
    mSettings.mNoSendsOnFaders = false;
    {
        cSyscallPollLocker lock;
        group->NoSendsOnFadersChanged();
    }
    EXPECT_FALSE(group->IsFaderMainLevel());
    // With the setting off again the fader moves to the send, and to 0x6200, the value the rotary
    // gave it a moment ago, not the 0x6600 the rack first sent.
    EXPECT_EQ(mBank.mPositions[0], PositionOf(0x6200));
}

TEST_F(MixStrip, AMatrixStripNeverShowsASendAndItsGainTextIsItsOwnLevel)
{
    cStripMatrixChannel *matrix = Strip<cStripMatrixChannel>(STEREO_MATRIX_CHANNEL, 0);
    Connect(matrix);
    SendWord(matrix, 0x1000, 0x7300);
    Send(matrix, 0x10C6, {0x60, 0x00}); // not a matrix's own: ignored
    {
        cSyscallPollLocker lock;
        // The strip's own matrix is selected, which would turn a group or main fader to its send.
        // Here the fader must stay on the strip's own level.
        matrix->SelectMixChannel(STEREO_MATRIX_CHANNEL, 0, 11);
        matrix->RotaryFunctionChange();
        matrix->UpdateFaderGainString();
    }
    EXPECT_TRUE(matrix->IsFaderMainLevel());
    EXPECT_EQ(matrix->GetMatrixGain(11), 0);
    char own[8];
    // The expected text is made with the same formatter, so the test checks which level is shown
    // and not how it is written.
    cChannelStripControl::GainToString(0x7300, own, sizeof own);
    EXPECT_STREQ(matrix->GetLevelText(), own);
}

// ---- The pan rotary of an aux ------------------------------------------------------------

struct sAuxPanCase
{
    const char *mName;
    eChannelStripType mType;
    // The display code expected on the strip's rotary. It is also read as a flag: 0 means that the
    // strip has no pan to show.
    UBYTE mLower;
};
// With the main selected, a stereo aux shows its balance; a mono aux has
// none for the rotary to change, so the display stays off.
const sAuxPanCase AUX_PANS[] = {{"MonoAux", MONO_AUX_CHANNEL, 0}, {"StereoAux", STEREO_AUX_CHANNEL, 3}};

class MixStripAuxPan : public MixStrip, public testing::WithParamInterface<sAuxPanCase>
{
};

TEST_P(MixStripAuxPan, ShowsTheBalanceOnlyOnAStereoAux)
{
    const sAuxPanCase &c = GetParam();
    cStripAuxChannel *aux = Strip<cStripAuxChannel>(c.mType, 0);
    Connect(aux);
    mSettings.mRotaryFunction = 1;
    // A start value that neither case expects, so that the mono aux can reach 0 only by the strip
    // clearing the display.
    mBank.mLower[0] = {9, 9};
    {
        cSyscallPollLocker lock;
        aux->SelectMixChannel(MAIN_CHANNEL, 0, 0);
        aux->RotaryFunctionChange();
    }
    UWORD pan = 0;
    // GetPanValue must agree with the display: it returns true for the stereo aux and false for
    // the mono one.
    EXPECT_EQ(aux->GetPanValue(pan), c.mLower != 0);
    EXPECT_EQ(mBank.mLower[0].first, c.mLower);
}

INSTANTIATE_TEST_SUITE_P(Auxes, MixStripAuxPan, testing::ValuesIn(AUX_PANS),
                         [](const testing::TestParamInfo<sAuxPanCase> &info) { return info.param.mName; });

// ---- A group's custom rotary given a new mode ------------------------------------------

struct sGroupRotaryModeCase
{
    const char *mName;
    UBYTE mMode;
    UWORD mValue; // what the rotary must then hold: image control 2 or the divergence
};
// Main mix mode 1 and LCR mode 0: neither front/rear pan nor divergence is
// in use, yet the rotary takes their range and value so that it turns from
// where the rack stands, not from where the send level left it.
const sGroupRotaryModeCase GROUP_ROTARY_MODES[] = {{"FrontRearPan", 11, 30}, {"Divergence", 10, 50}};

class MixStripGroupRotaryMode : public MixStrip, public testing::WithParamInterface<sGroupRotaryModeCase>
{
};

TEST_P(MixStripGroupRotaryMode, TakesThePanRangeAndValueWhileTheDisplayStaysOff)
{
    const sGroupRotaryModeCase &c = GetParam();
    cStripGroupChannel *group = Strip<cStripGroupChannel>(MONO_GROUP_CHANNEL, 0);
    cChannelListener *listener = Connect(group);
    SendWord(group, cChannelStripControl::P_IMAGE_CONTROL_2, 30);
    SendWord(group, cChannelStripControl::P_MAIN_DIVERGENCE, 50);
    Send(group, cChannelStripControl::P_MAIN_LCR_MODE, {0});
    // Mono aux 0 is mix 5, so this sets the send level the rotary will show first.
    SendWord(group, UWORD(cStripGroupChannel::AUX_SEND_PARAMETERS.mGain + 5), 0x7000);
    mSettings.mRotaryFunction = 2; // custom rotary 0 on the strip's rotary
    // The rotary begins as a send level, whose range and value differ from those of a pan, so
    // whatever is left over from this mode can be recognised later.
    mSettings.mCustomRotaries[0].mMode = 2;
    mSettings.mCustomRotaries[0].mChannel = sStripConfig{MONO_AUX_CHANNEL, 0};
    {
        cSyscallPollLocker lock;
        group->NewRotaryMode(0);
    }
    // The starting state is asserted. If the rotary did not hold the send's range and value here,
    // the checks after the mode change would prove nothing.
    ASSERT_EQ(listener->GetCustomRotaryRangeLower(0), 0x5800);
    ASSERT_EQ(listener->GetCustomRotaryRangeUpper(0), 0x8A00);
    ASSERT_EQ(listener->GetCustomRotaryValue(0), 0x7000);
    ASSERT_EQ(mBank.mLower[0].first, 4);
    mSettings.mCustomRotaries[0].mMode = c.mMode;
    {
        cSyscallPollLocker lock;
        group->NewRotaryMode(0);
    }
    // The range changes from 0x5800 to 0x8A00 into 0 to 74. Both expected values, 30 and 50, lie
    // within it, while the old 0x7000 would not.
    EXPECT_EQ(listener->GetCustomRotaryRangeLower(0), 0);
    EXPECT_EQ(listener->GetCustomRotaryRangeUpper(0), 74);
    EXPECT_FALSE(listener->GetCustomRotaryRangeLevelType(0));
    EXPECT_EQ(listener->GetCustomRotaryValue(0), c.mValue);
    // The display goes from 4 to 0 and the type to 0 although range and value were taken over, so
    // the two must be updated independently of each other.
    EXPECT_EQ(mBank.mLower[0].first, 0);
    EXPECT_EQ(group->GetRotaryType(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, MixStripGroupRotaryMode, testing::ValuesIn(GROUP_ROTARY_MODES),
                         [](const testing::TestParamInfo<sGroupRotaryModeCase> &info) { return info.param.mName; });
} // namespace MixStripTest
