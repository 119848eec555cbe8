// The surface's mirror of the rack's patch bay, linked to a stand-in for
// the rack's "Channel Mapper" on a core drained on the test thread: the
// links, the tables and their patch events, the queries, the unity links
// to a surface socket patched to an insert return, and the far end.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "QVTCommon/ZerodBInput.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"
#include "Surface/Core/ChannelMapperDiscovery/MirrorSources.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "Support/CoreHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ChannelMapperDiscoveryTestDetail
{
// Runs the patch-bay mirror against three doubles: a probe under the rack object's name, a log of
// calls made on the strips, and fixed answers about sockets. A test posts a table to the mirror as
// if from the rack, drains the core, then checks the log, the mirror's queries or what a listening
// probe received. The log keeps calls in order until Take empties it, so earlier calls are
// discarded before the message under test. The mirror is made, destroyed and told of far-end
// changes under the poll locker, and the core is drained after the lock is let go.
class cRecordingStrips : public cChannelMapperDiscoveryStrips
{
public:
    void NewIPChannelPatch() override { mCalls.push_back("patch"); }
    void NewLocalOutputPatch() override { mCalls.push_back("local outputs"); }
    void NewZorvaneOutputPatch() override { mCalls.push_back("zorvane outputs"); }
    void NewStrond1OutputPatch() override { mCalls.push_back("strond 1 outputs"); }
    void NewStrond2OutputPatch() override { mCalls.push_back("strond 2 outputs"); }
    void NewVJOutputPatch() override { mCalls.push_back("vj outputs"); }
    void ChangeSurfaceHeadphoneSource() override { mCalls.push_back("headphones"); }
    void LinkExternalInput(UBYTE mix, bool remove) override
    {
        mCalls.push_back((remove ? "unlink mix " : "link mix ") + std::to_string(mix));
    }
    void LinkInputPreAmp(UBYTE input, bool remove, int) override
    {
        mCalls.push_back((remove ? "unlink input " : "link input ") + std::to_string(input));
    }
    void VirtualSoundCheckActiveChanged(UBYTE) override {}
    std::vector<std::string> Take()
    {
        std::vector<std::string> calls;
        calls.swap(mCalls);
        return calls;
    }
    std::vector<std::string> mCalls;
};

// The answers are chosen to fit the sources used in the tests: number 5 is analogue only on the
// rack and number 20 digital only on the surface. Changing one changes what the mic-pre and
// SRC-bypass table below must expect.
class cSocketFacts : public cChannelMapperDiscoverySockets
{
public:
    bool IsAnalogueInputCard(bool rack, const sAudioSource &source) const override
    {
        return rack && source.mSourceNumber == 5;
    }
    bool IsDigitalInputCard(bool rack, const sAudioSource &source) const override
    {
        return !rack && source.mSourceNumber == 20;
    }
    UBYTE InputSocketType(int port, int socket) const override
    {
        return port == 0 && socket == 3 ? 1 : port == 3 && socket == 0 ? 2 : 0;
    }
};

using MirrorSources::Source;
using MirrorSources::Sources;

class cMirrorTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The rack probe and the unity input are made before the mirror, so that the links it asks
        // for by name find them when the core is drained.
        mRack = Make<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200);
        Make<cZerodBInput>(ZerodBInputProtocol::SURFACE_OBJECT_NAME);
        sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
        mStereo.mStereo[2] = 1;
        {
            cSyscallPollLocker lock;
            mMirror = MakeNetObject<cKX6200ChannelMapperDiscovery>(ChannelMapperDiscoveryProtocol::OBJECT_NAME, "",
                                                                      mixer, mStereo, &mSockets, &mStrips);
        }
        Drain();
    }
    void TearDown() override
    {
        {
            // The mirror goes before the core is torn down, and while the strips and sockets whose
            // addresses it was given still exist.
            cSyscallPollLocker lock;
            mMirror.reset();
        }
        cCoreTest::TearDown();
    }
    // A message from the rack's patch bay.
    void FromRack(UWORD method, const std::vector<UBYTE> &payload)
    {
        // This goes straight to the mirror's handle, so the method is the mirror's own parameter
        // number, which can differ from the rack's. After the drain the strips have been called.
        Post(0, mMirror->GetHandle(), mRack->GetHandle(), method, payload);
        Drain();
    }

    sIPStereoConfigurationData mStereo;
    cRecordingStrips mStrips;
    cSocketFacts mSockets;
    cProbe *mRack = nullptr;
    tNetObjectPtr<cKX6200ChannelMapperDiscovery> mMirror;
};
} // namespace ChannelMapperDiscoveryTestDetail

using ChannelMapperDiscoveryTestDetail::cMirrorTest;
using MirrorSources::Source;
using MirrorSources::Sources;

TEST_F(cMirrorTest, LinksEveryMirroredTableToItsRackParameter)
{
    std::vector<std::pair<UWORD, UWORD>> links;
    for (const cProbe::sSync &sync : mRack->mSyncs)
        links.emplace_back(sync.mSourceMethod, sync.mDestinationMethod);
    EXPECT_EQ(links.size(), 161u);
    auto linked = [&](UWORD rack, UWORD mirror) {
        return std::find(links.begin(), links.end(), std::make_pair(rack, mirror)) != links.end();
    };
    // The mirror's numbers can't be had from the rack's by one offset: 0x100A goes down by 2,
    // 0x108C by 3 and 0x109D by 10, while 0x1096 goes up by 4 and the first four pairs are equal.
    // Each pair has to be kept as a pair.
    const std::pair<UWORD, UWORD> expected[] = {
        {0x1000, 0x1000}, {0x1003, 0x1003}, {0x1004, 0x1004}, {0x1006, 0x1006}, {0x100A, 0x1008},
        {0x1089, 0x1087}, {0x108A, 0x1088}, {0x108C, 0x1089}, {0x108D, 0x108A}, {0x1091, 0x108E},
        {0x1092, 0x108F}, {0x1095, 0x1092}, {0x109D, 0x1093}, {0x10A3, 0x1099}, {0x1096, 0x109A},
        {0x109C, 0x10A0}};
    for (const auto &pair : expected)
        EXPECT_TRUE(linked(pair.first, pair.second)) << std::hex << pair.first << " -> " << pair.second;
}

TEST_F(cMirrorTest, InputPatchesMoveThePreampControlsOnlyForTheSetInUse)
{
    cProbe *listener = Make<cProbe>("Mirror Listener", 0x200);
    {
        cSyscallPollLocker lock;
        RequestParameterLink(ChannelMapperDiscoveryProtocol::OBJECT_NAME, 0x1000, "Mirror Listener", 0x1000, false,
                             false);
    }
    Drain();
    mStrips.Take();
    FromRack(0x1000, Sources(128, {{9, Source(SOURCE_STAGEBOX_INPUT, 3)}}));
    // The old preamp is unlinked before the new one is linked, and a single patch call closes the
    // message, although the list has 128 entries.
    EXPECT_EQ(mStrips.Take(), (std::vector<std::string>{"unlink input 9", "link input 9", "patch"}));
    EXPECT_TRUE(mMirror->GetActiveInputChannelSource(9).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 3)));
    EXPECT_TRUE(mMirror->HasChannelGotMicPre(cChannelMapperDiscovery::CHANNEL_INPUT, 9));

    // The same patch again: no events, still passed on.
    listener->Clear();
    FromRack(0x1000, Sources(128, {{9, Source(SOURCE_STAGEBOX_INPUT, 3)}}));
    EXPECT_EQ(mStrips.Take(), (std::vector<std::string>{"patch"}));
    EXPECT_EQ(listener->ReceivedWithMethod(0x1000).size(), 1u);

    // Set B of a channel on set A changes silently; a short list is read
    // only as far as it goes.
    FromRack(0x1001, Sources(20, {{9, Source(SOURCE_STAGEBOX_INPUT, 70)}}));
    EXPECT_EQ(mStrips.Take(), (std::vector<std::string>{"patch"}));

    // Switching channel 9 to set B moves its controls; channel 4 of stereo
    // pair 2 takes set C, and channel 5 follows it whatever it was sent.
    std::vector<UBYTE> active(128, 0);
    active[9] = 2;
    active[4] = 3;
    active[5] = 4;
    // Value 2 picks set B, whose source for channel 9 is stagebox 70. That is past 63, the last
    // stagebox input with a mic preamp, so the channel loses its preamp. Channels 4 and 5 change
    // sets too, but their source stays the same and the log names channel 9 alone.
    FromRack(0x1004, active);
    EXPECT_EQ(mMirror->GetActiveInputSource(9), 2);
    EXPECT_EQ(mMirror->GetActiveInputSource(5), 3);
    EXPECT_EQ(mStrips.Take(), (std::vector<std::string>{"unlink input 9", "link input 9", "patch"}));
    EXPECT_FALSE(mMirror->HasChannelGotMicPre(cChannelMapperDiscovery::CHANNEL_INPUT, 9));

    // Value 7 is traced and read as set A; sets holding the same source
    // switch without events.
    active[9] = 7;
    testing::internal::CaptureStdout();
    FromRack(0x1004, active);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled ACTIVE_INPUT_SOURCE: 7"), std::string::npos) << trace;
    EXPECT_EQ(mMirror->GetActiveInputSource(9), 0);
    EXPECT_EQ(mStrips.Take(), (std::vector<std::string>{"unlink input 9", "link input 9", "patch"}));
    active[9] = 0;
    active[10] = 2;
    active[4] = 0;
    // Channel 9 goes from 7, read as 0, to a real 0. Channel 10 takes set B, which is muted like
    // its set A, and channel 5 returns to 0 with channel 4 although 4 is still sent for it. With
    // no source changed there is not even a patch call, unlike after a repeated source list.
    FromRack(0x1004, active);
    EXPECT_EQ(mMirror->GetActiveInputSource(10), 2);
    EXPECT_EQ(mMirror->GetActiveInputSource(5), 0);
    EXPECT_TRUE(mStrips.Take().empty());
}

TEST_F(cMirrorTest, ASurfaceSocketOnAnInsertReturnGetsUnityOnce)
{
    // Socket names count from 1, so source number 3 is Number 04. Number 05 is there to catch a
    // link made one socket too far.
    cProbe *socket = Make<cProbe>("Surface Analogue Input, Number 04", 5);
    cProbe *other = Make<cProbe>("Surface Analogue Input, Number 05", 5);
    FromRack(0x108A, Sources(128, {{12, Source(SOURCE_ZORVANE_INPUT, 3)}}));
    EXPECT_EQ(mMirror->GetInsertReturn1(12).mSourceNumber, 3);
    std::vector<sReceived> received;
    for (const sReceived &r : socket->Take())
        if (r.mMethod >= PARAMETER_BASE)
            received.push_back(r);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].mMethod, 0x1001);
    EXPECT_EQ(received[0].mPayload, (std::vector<UBYTE>{0x94, 0x00}));
    EXPECT_EQ(received[1].mMethod, 0x1003);
    EXPECT_EQ(received[1].mPayload, (std::vector<UBYTE>{0}));
    EXPECT_EQ(received[2].mMethod, 0x1004);
    EXPECT_EQ(received[2].mPayload, (std::vector<UBYTE>{1}));
    EXPECT_TRUE(other->Received().empty());
    // The links are gone again, both ways: the socket's preamp is free.
    cNetObject *unity = gRegistryRouter->FindObjectByName(ZerodBInputProtocol::SURFACE_OBJECT_NAME);
    ASSERT_NE(unity, nullptr);
    // The unity object's three parameters feed 0x1001, 0x1003 and 0x1004 on the socket. An entry
    // left in one of these lists would go on passing later changes from one object to the other.
    for (UWORD p = 0x1000; p <= 0x1002; ++p)
        EXPECT_EQ(unity->GetNumberOfInformListItems(p), 0) << p;
    for (UWORD p : {0x1001, 0x1003, 0x1004})
        EXPECT_EQ(socket->GetNumberOfInformListItems(p), 0) << p;

    // Surface sources run through 8 analogue, 4 digital, 32 remote I/O and twice 128 I/O port
    // inputs. So 12 starts the remote I/O, 12 + 32 + 128 = 172 starts the second port, and 172 +
    // 128 = 300 is past the end. Number 9 is a digital input, and it gives an empty name just as
    // 300 does.
    EXPECT_EQ(cKX6200ChannelMapperDiscovery::SurfaceSocketObjectName(12),
              "Surface Strond Analogue Input, Number 01");
    EXPECT_EQ(cKX6200ChannelMapperDiscovery::SurfaceSocketObjectName(172),
              "Surface Port B Strond Analogue Input, Slot 5 Number 01");
    EXPECT_EQ(cKX6200ChannelMapperDiscovery::SurfaceSocketObjectName(9), "");
    EXPECT_EQ(cKX6200ChannelMapperDiscovery::SurfaceSocketObjectName(300), "");
}

TEST_F(cMirrorTest, SourcesAreJudgedByWhereTheyAreAndWhatHangsAtTheFarEnd)
{
    // The far end decides for the same source: I/O module 1 number 3 has a mic pre with far end 2
    // and none with 0, and surface number 3 has one with far end 1 and none with 0. Stagebox
    // inputs 63 and 64 stand on either side of the last preamp.
    const struct
    {
        sAudioSource mSource;
        int mFarEnd;
        bool mMicPre;
        bool mSRCBypass;
    } cases[] = {
        {Source(SOURCE_STAGEBOX_INPUT, 63), 0, true, false},
        {Source(SOURCE_STAGEBOX_INPUT, 64), 0, false, false},
        {Source(SOURCE_ZORVANE_INPUT, 3), 0, false, false},
        {Source(SOURCE_ZORVANE_INPUT, 3), 1, true, false},
        {Source(SOURCE_ZORVANE_INPUT, 9), 1, false, false},
        {Source(SOURCE_ZORVANE_INPUT, 44), 1, true, false},
        {Source(SOURCE_ZORVANE_INPUT, 20), 1, false, true},
        {Source(SOURCE_IO_MODULE_1_INPUT, 3), 2, true, true},
        {Source(SOURCE_IO_MODULE_1_INPUT, 3), 0, false, true},
        {Source(SOURCE_IO_MODULE_1_INPUT, 0x0183), 0, false, false},
        {Source(SOURCE_STROND_1_INPUT, 5), 0, true, false},
        {Source(SOURCE_MUTED_CHANNEL, 0), 0, false, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mSource.mSourceType) << "/" << c.mSource.mSourceNumber << " far end "
                                        << c.mFarEnd);
        {
            cSyscallPollLocker lock;
            mMirror->FarEndZorvaneIdChanged(c.mFarEnd);
        }
        EXPECT_EQ(mMirror->HasAudioSourceGotMicPre(c.mSource), c.mMicPre);
        EXPECT_EQ(mMirror->HasAudioSourceGotSRCBypass(c.mSource), c.mSRCBypass);
    }
}

TEST_F(cMirrorTest, TheFarEndIsPublishedAndTheVirtualRangeHeld)
{
    {
        cSyscallPollLocker lock;
        // The discovery object must be there before the far end changes, as it is asked for the
        // value straight afterwards. The singleton is deleted in the same block so that it does
        // not last into other tests.
        cSurfaceDiscovery::Instance()->Connect(std::string(), nullptr);
        mMirror->FarEndZorvaneIdChanged(3);
        // The surface's discovery object keeps it for what starts later.
        EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetZorvaneConnection(), 3);
        cSurfaceDiscovery::DeleteInstance();
    }
    cProbe *listener = Make<cProbe>("Far End Listener", 2);
    {
        cSyscallPollLocker lock;
        // This listener did not exist when the far end became 3, so the value it receives must
        // have been kept by the mirror and sent on linking.
        RequestParameterLink(ChannelMapperDiscoveryProtocol::OBJECT_NAME, 0x10A1, "Far End Listener", 0x1000, true,
                             false);
    }
    Drain();
    ASSERT_FALSE(listener->ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(listener->ReceivedWithMethod(0x1000).back().mPayload, (std::vector<UBYTE>{3}));

    // The port the surface hangs on carries its headphones.
    mStrips.Take();
    FromRack(0x108D, Sources(128));
    FromRack(0x108D, Sources(128, {{0, Source(SOURCE_STAGEBOX_INPUT, 1)}}));
    FromRack(0x108C, Sources(128, {{0, Source(SOURCE_STAGEBOX_INPUT, 1)}}));
    EXPECT_EQ(mStrips.Take(), (std::vector<std::string>{"headphones", "headphones"}));

    FromRack(0x1006, {0, 1});
    EXPECT_EQ(mMirror->GetVirtualSoundCheckRangeStart(), 0);
    FromRack(0x1006, {0, 0});
    EXPECT_EQ(mMirror->GetVirtualSoundCheckRangeStart(), 0);
    // An end of 128 is one past the last channel, 127, and is kept as sent.
    FromRack(0x1007, {0, 128});
    EXPECT_EQ(mMirror->GetVirtualSoundCheckRangeEnd(), 128);
}
