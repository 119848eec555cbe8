// The surface channels re-linking the strips fed from a remote I/O location
// or from one socket of an option or I/O port: only the inputs and mixes
// whose source lies there drop and make their preamp links, FX sends never.
#include "StripTestFixture.h"

#include "Surface/Core/SurfaceChannels/SurfaceChannels.h"

#include <algorithm>
#include <map>

namespace SurfaceChannelsRelinkTest
{
using namespace StripTestFixture;

constexpr const char *INPUT_5 = "Surface Strip, Input Channel 05";
constexpr const char *INPUT_10 = "Surface Strip, Input Channel 10";
constexpr const char *MONO_AUX_1 = "Surface Strip, Mix Channel Mono Aux 01";
constexpr const char *STEREO_AUX_1 = "Surface Strip, Mix Channel Stereo Aux 01";
constexpr const char *FX_SEND_1 = "Surface Strip, FX Send Mono Channel 01";

class SurfaceChannelsRelink : public cStripTest
{
protected:
    void SetUp() override
    {
        cStripTest::SetUp();
        sSurfaceChannelsConfiguration configuration;
        configuration.mMixer = mMixer;
        cSyscallPollLocker lock;
        mChannels = std::make_unique<cSurfaceChannels>([configuration] { return configuration; }, 0);
        mChannels->GetServices() = mServices;
        mChannels->InitialEnquiryComplete();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mChannels.reset();
        }
        cStripTest::TearDown();
    }
    // The rack's patch bay sets the first sources of the given inputs; the
    // others are muted.
    void PatchInputs(const std::map<UBYTE, std::pair<int, UWORD>> &sources)
    {
        PatchList(0x1000, 128, sources);
    }
    // The mono aux table's external inputs (the fixture's mono aux 0 is mix 5).
    void PatchMonoAuxExternalInput(int kind, UWORD number) { PatchList(0x109A + 2, 64, {{0, {kind, number}}}); }
    void PatchList(UWORD parameter, int entries, const std::map<UBYTE, std::pair<int, UWORD>> &sources)
    {
        std::vector<UBYTE> payload(size_t(entries) * 3, 0);
        for (int n = 0; n < entries; ++n)
            payload[size_t(n) * 3] = SOURCE_MUTED_CHANNEL;
        for (const auto &entry : sources)
        {
            payload[size_t(entry.first) * 3] = UBYTE(entry.second.first);
            payload[size_t(entry.first) * 3 + 1] = UBYTE(entry.second.second >> 8);
            payload[size_t(entry.first) * 3 + 2] = UBYTE(entry.second.second);
        }
        Post(0, mMirror->GetHandle(), mMapper->GetHandle(), parameter, payload);
        Drain();
    }
    // Runs `step` under the dispatch lock and gives the links it queued for `strip`.
    template <typename F> std::vector<sLink> During(const char *strip, F step)
    {
        const size_t mark = Mark();
        {
            cSyscallPollLocker lock;
            step();
        }
        return Links(strip, mark);
    }
    static bool AllRemoved(const std::vector<sLink> &links, bool removed)
    {
        return std::all_of(links.begin(), links.end(), [removed](const sLink &l) { return l.mRemove == removed; });
    }

    std::unique_ptr<cSurfaceChannels> mChannels;
};

TEST_F(SurfaceChannelsRelink, AStatusChangeOfTheRacksRemoteIOMovesOnlyTheStripsFedFromThere)
{
    // Input 5 from the rack's first remote I/O link, input 10 from a rack socket;
    // the mono aux's external input from the remote I/O link as well.
    mSockets.mAnalogue = {{true, 3}, {true, 7}};
    PatchInputs({{4, {SOURCE_STROND_1_INPUT, 3}}, {9, {SOURCE_STAGEBOX_INPUT, 2}}});
    PatchMonoAuxExternalInput(SOURCE_STROND_1_INPUT, 7);
    auto changing = [this] { mChannels->StrondDeviceStatusChanging(0); };
    const std::vector<sLink> dropped = During(INPUT_5, changing);
    ASSERT_FALSE(dropped.empty());
    EXPECT_TRUE(AllRemoved(dropped, true));
    EXPECT_TRUE(std::any_of(dropped.begin(), dropped.end(), [](const sLink &l) {
        return l.mSource == "RK RirizOdu Strond Analogue Input, Number 04";
    }));
    EXPECT_TRUE(During(INPUT_10, changing).empty());
    const std::vector<sLink> auxDropped = During(MONO_AUX_1, changing);
    ASSERT_FALSE(auxDropped.empty());
    EXPECT_TRUE(AllRemoved(auxDropped, true));
    EXPECT_TRUE(During(FX_SEND_1, changing).empty());
    EXPECT_TRUE(During(STEREO_AUX_1, changing).empty());

    auto changed = [this] { mChannels->StrondDeviceStatusChanged(0); };
    const std::vector<sLink> made = During(INPUT_5, changed);
    ASSERT_EQ(made.size(), dropped.size());
    EXPECT_TRUE(AllRemoved(made, false));
    EXPECT_FALSE(During(MONO_AUX_1, changed).empty());
    EXPECT_TRUE(During(INPUT_10, changed).empty());

    // The surface's own link feeds neither.
    EXPECT_TRUE(During(INPUT_5, [this] { mChannels->StrondDeviceStatusChanged(4); }).empty());
    EXPECT_TRUE(During(MONO_AUX_1, [this] { mChannels->StrondDeviceStatusChanging(5); }).empty());
}

TEST_F(SurfaceChannelsRelink, ASocketTypeChangeMovesOnlyTheStripsFedFromThatSocket)
{
    // Input 5 from socket 4 of the rack's first I/O port, input 10 from socket 5.
    mSockets.mTypes[{0, 4}] = 1;
    mSockets.mTypes[{0, 5}] = 1;
    PatchInputs({{4, {SOURCE_IO_MODULE_1_INPUT, 4}}, {9, {SOURCE_IO_MODULE_1_INPUT, 5}}});
    const std::vector<sLink> dropped = During(INPUT_5, [this] { mChannels->PortBInputSocketTypeChanging(0, 4); });
    ASSERT_FALSE(dropped.empty());
    EXPECT_TRUE(AllRemoved(dropped, true));
    EXPECT_TRUE(During(INPUT_10, [this] { mChannels->PortBInputSocketTypeChanging(0, 4); }).empty());
    const std::vector<sLink> made = During(INPUT_5, [this] { mChannels->PortBInputSocketTypeChanged(0, 4); });
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(AllRemoved(made, false));
    // Another port's socket of the same number is another socket.
    EXPECT_TRUE(During(INPUT_5, [this] { mChannels->PortBInputSocketTypeChanged(1, 4); }).empty());
}

struct sPortCase
{
    const char *mName;
    UBYTE mPort;
    UBYTE mSocket;
    eAudioSourceType mKind;
    UWORD mIndex;
    bool mFed;
};
const sPortCase PORT_CASES[] = {
    {"RackPort1", 0, 4, SOURCE_IO_MODULE_1_INPUT, 4, true},
    {"RackPort1OtherSocket", 0, 4, SOURCE_IO_MODULE_1_INPUT, 5, false},
    {"RackPort2", 1, 0, SOURCE_IO_MODULE_2_INPUT, 0, true},
    {"RackPort3", 2, 127, SOURCE_IO_MODULE_3_INPUT, 127, true},
    {"RackPort3IsNotPort2", 1, 127, SOURCE_IO_MODULE_3_INPUT, 127, false},
    {"SurfacePort1", 3, 0, SOURCE_ZORVANE_INPUT, 44, true},
    {"SurfacePort1Last", 3, 127, SOURCE_ZORVANE_INPUT, 171, true},
    {"SurfaceLocalIsNoPort", 3, 0, SOURCE_ZORVANE_INPUT, 0, false},
    {"SurfacePort2", 4, 5, SOURCE_ZORVANE_INPUT, 177, true},
    {"SurfaceSocketBelowPort2", 4, 0, SOURCE_ZORVANE_INPUT, 44, false},
    {"RackSocketIsNoPort", 0, 4, SOURCE_STAGEBOX_INPUT, 4, false},
    {"PortAboveFour", 5, 4, SOURCE_IO_MODULE_1_INPUT, 4, false},
};

class SurfaceChannelsPortB : public testing::TestWithParam<sPortCase>
{
};

TEST_P(SurfaceChannelsPortB, MatchesTheSourcesOfItsSocket)
{
    const sPortCase &c = GetParam();
    const sAudioSource source{c.mKind, c.mIndex, 0};
    EXPECT_EQ(cSurfaceChannels::IsAudioSourcedFromPortB(c.mPort, c.mSocket, source), c.mFed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceChannelsPortB, testing::ValuesIn(PORT_CASES),
                         [](const testing::TestParamInfo<sPortCase> &info) { return info.param.mName; });
} // namespace SurfaceChannelsRelinkTest
