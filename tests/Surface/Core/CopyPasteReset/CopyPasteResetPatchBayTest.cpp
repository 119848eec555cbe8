// The copy/paste/reset manager and name helpers on the surface's real
// patch-bay mirror, fed by a stand-in for the rack's "Channel Mapper": a
// channel's preamp is found through its patched source, a preamp paste
// reaches real preamp objects (their own set-status method, with the gain
// change announced), dynamics units follow the insert returns, and the
// remote-I/O and option-card facts of the mirror decide which sockets
// carry a preamp.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"
#include "Support/CoreHarness.h"
#include "Support/QuietPreampHardware.h"
#include "Support/TraceCollector.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/AnalogueInput.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"
#include "QVTCommon/ZerodBInput.h"
#include "Surface/Core/ChannelMapperDiscovery/MirrorSources.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetManager.h"
#include "Surface/Core/CopyPasteReset/CopyPasteResetPatchBay.h"

#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace CopyPasteResetPatchBayTestDetail
{
// The rack's remote I/O socket 5 is on an analogue card; the surface's
// slot 4 socket 0 is a mic input (type 2), the rack's slot 1 socket 3 a
// line input without a preamp (type 1), its slot 2 socket 6 an input with
// a preamp (type 3) and the other sockets of slot 2 none (type 0).
class cSocketFacts : public cChannelMapperDiscoverySockets
{
public:
    bool IsAnalogueInputCard(bool rack, const sAudioSource &source) const override
    {
        // The source type plays no part, so number 5 of any rack source counts as analogue. That
        // is why remote sources 5 and 4 in the socket test differ only in whether they have a
        // preamp.
        return rack && source.mSourceNumber == 5;
    }
    bool IsDigitalInputCard(bool, const sAudioSource &) const override { return false; }
    UBYTE InputSocketType(int port, int socket) const override
    {
        // Ports count from 0 here while slots count from 1, so slot 4 is port 3. A port and socket
        // pair that is not listed falls through to 0, which means no preamp.
        return port == 0 && socket == 3 ? 1 : port == 3 && socket == 0 ? 2 : port == 1 && socket == 6 ? 3 : 0;
    }
};

// A processing object that answers a status request with a fixed status.
class cFixedStatusPeer : public cNetObject
{
public:
    explicit cFixedStatusPeer(const char *name) : cNetObject(name, 16) {}
    // Unregisters while mMethods and the EntrypointMessage override still exist; once the base
    // destructor runs, both are gone.
    ~cFixedStatusPeer() override { Unregister(); }
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // Recorded before the filter below, so a test sees methods that get no reply as well.
        mMethods.push_back(message.mMethod);
        if (message.mMethod != M_ALL_GET_CURRENT_STORE)
            return;
        // The reply is two bytes long, and each setter takes the value first and the offset
        // second: 1 at offset 0, then 0x5A at offset 1.
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(1, 0);
        mMessage.SetDataBufferUBYTE(0x5A, 1);
        // Answers on the connection and to the source the request came from, so the status returns
        // to whichever object asked for it.
        SendReply(message.mConnectionId, message.mSource, M_REPLY_OK);
    }
    std::vector<UWORD> mMethods;
};

using MirrorSources::Source;
using MirrorSources::Sources;

// The mirror's parameters for the rack's tables.
constexpr UWORD MIRROR_INPUT_SOURCES_A = 0x1000;
constexpr UWORD MIRROR_INSERT_RETURNS_1 = 0x108A;
constexpr UWORD MIRROR_MONO_GROUP_EXTERNAL_INPUTS = 0x109A;

// Joins a real mirror, the real helpers and the real manager. Rack tables go in through FromRack,
// requests through Request, and results are read from the preamps, the peer or the listener. Both
// posting helpers drain the queue, so a test can check the outcome on the next line.
class CopyPasteResetOnPatchBay : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // Bears the rack mapper's object name and lends its handle as the sender of the tables
        // that FromRack posts.
        mRack = Make<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200);
        Make<cZerodBInput>(ZerodBInputProtocol::SURFACE_OBJECT_NAME);
        // Element p stands for inputs 2p and 2p + 1, so element 2 joins inputs 4 and 5. It is set
        // before the mirror is built because the mirror's constructor is given mStereo.
        mStereo.mStereo[2] = 1; // inputs 5 and 6 (numbers 4, 5)
        {
            // Held because the mirror is created directly here and not through Make; the places
            // that reset it take the same lock.
            cSyscallPollLocker lock;
            mMirror = MakeNetObject<cKX6200ChannelMapperDiscovery>(ChannelMapperDiscoveryProtocol::OBJECT_NAME, "",
                                                                      sMixerConfigurationSettings::Default(), mStereo,
                                                                      &mSockets, nullptr);
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.path() + "/Store", 0x1000, false, true);
        }
        sCopyPasteResetSources sources;
        sources.mMixerConfiguration = [] { return sMixerConfigurationSettings::Default(); };
        // Evaluated at every call, so it reflects mStereo as it is at that moment. The callback
        // captures the fixture and must not be called after the fixture is gone.
        sources.mStereoInputPairs = [this] {
            std::array<bool, 64> pairs{};
            for (size_t p = 0; p < pairs.size(); ++p)
                pairs[p] = mStereo.mStereo[p] != 0;
            return pairs;
        };
        sources.mRackInputSockets = [] { return 48; };
        sources.mSurfaceAnalogueInputs = [] { return 8; };
        // The mirror is handed over as a lookup and not as a pointer. After mMirror is reset the
        // lookup yields null, which the test without a mirror depends on.
        CopyPasteResetPatchBay::SetSources(sources, [this] { return mMirror.get(); });
        cCopyPasteResetHelpers::Instance()->SetHelpers(sources);
        mManager = Make<cCopyPasteResetManager>([](int) { return true; }, [] { return false; });
        mListener = Make<cListener>("CPR Patch Listener", 8);
        Drain();
    }
    void TearDown() override
    {
        // Destruction order matters: the preamps were built on mStorage and mDriver, so they go
        // first, then the mirror, then the shared helpers, and the storage last. The raw pointers
        // held by the fixture dangle from here on.
        mObjects.clear();
        {
            cSyscallPollLocker lock;
            mMirror.reset();
        }
        cCoreTest::TearDown();
        cCopyPasteResetHelpers::DeleteInstance();
        mStorage.reset();
    }

    // Delivers a table to the mirror as if the rack had sent it. The queue is drained before
    // returning, so the next helper call already sees the new patching.
    void FromRack(UWORD method, const std::vector<UBYTE> &payload)
    {
        Post(0, mMirror->GetHandle(), mRack->GetHandle(), method, payload);
        Drain();
    }
    // The number is the one shown in the object's name and counts from 1, while the constructor
    // takes an index from 0: number 3 becomes index 2. The harness keeps ownership, so the pointer
    // is good until TearDown clears the objects.
    cAnalogueInput *Preamp(const char *format, int number)
    {
        char name[OBJECT_PATH_SIZE];
        std::snprintf(name, sizeof name, format, number);
        return Make<cAnalogueInput>(*mStorage, &mDriver, UWORD(number - 1), name);
    }
    // The listener hears `parameter` of `object`.
    void Listen(cNetObject *object, UWORD parameter)
    {
        // The parameter is given twice so that the listener receives it under its own number,
        // which lets ReceivedWithMethod find it.
        Post(LOCAL_CONNECTION_ID, object->GetHandle(), mListener->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
             Entry(LOCAL_CONNECTION_ID, mListener->GetHandle(), parameter, parameter));
        Drain();
    }
    // The payload is three bytes: target, strip type and strip number, the number counting from 0.
    // Source handle 0 means that no object is named as the sender.
    void Request(UWORD method, eCopyPasteResetTarget target, eChannelStripType type, UBYTE number)
    {
        Post(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, method, {UBYTE(target), UBYTE(type), number});
        Drain();
    }
    // Gives an empty string for a channel without a preamp. For a stereo input, right selects the
    // preamp of the right side.
    static std::string PreampName(eChannelStripType type, UBYTE number, bool right = false)
    {
        std::string name;
        cCopyPasteResetHelpers::Instance()->GetPreampNetObjectName({type, number}, right, name);
        return name;
    }

    QTemporaryDir mDir;
    sIPStereoConfigurationData mStereo;
    // Given to the mirror by address, so it has to outlive mMirror.
    cSocketFacts mSockets;
    cQuietPreampHardware mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cKX6200ChannelMapperDiscovery> mMirror;
    // This pointer and the two below do not own their objects; the harness does.
    cProbe *mRack = nullptr;
    cCopyPasteResetManager *mManager = nullptr;
    cListener *mListener = nullptr;
};
} // namespace CopyPasteResetPatchBayTestDetail

using CopyPasteResetPatchBayTestDetail::CopyPasteResetOnPatchBay;
using CopyPasteResetPatchBayTestDetail::cFixedStatusPeer;
using MirrorSources::Source;
using MirrorSources::Sources;
using CopyPasteResetPatchBayTestDetail::MIRROR_INPUT_SOURCES_A;
using CopyPasteResetPatchBayTestDetail::MIRROR_INSERT_RETURNS_1;
using CopyPasteResetPatchBayTestDetail::MIRROR_MONO_GROUP_EXTERNAL_INPUTS;

// Input 0 is copied at 40 dB and pasted onto the stereo input at 4. One paste request has to reach
// two preamp objects, and socket 2, which lies between the source and the targets, has to keep its
// default.
TEST_F(CopyPasteResetOnPatchBay, APreampPasteReachesThePatchedPreampsOfBothSidesAndAnnouncesTheGainChange)
{
    constexpr const char *SURFACE = IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT;
    cAnalogueInput *source = Preamp(SURFACE, 1);
    cAnalogueInput *left = Preamp(SURFACE, 3);
    cAnalogueInput *right = Preamp(SURFACE, 4);
    cAnalogueInput *untouched = Preamp(SURFACE, 2);
    Listen(left, cAnalogueInput::P_GAIN_DELTA);
    Listen(right, cAnalogueInput::P_GAIN_DELTA);
    // Input 1 on surface socket 1; the stereo input 5/6 on surface socket 3
    // (its right side on the next socket, 4).
    FromRack(MIRROR_INPUT_SOURCES_A,
             Sources(128, {{0, Source(SOURCE_ZORVANE_INPUT, 0)}, {4, Source(SOURCE_ZORVANE_INPUT, 2)}}));
    // Checks the lookup of the right side first: source number 2 is socket 3, and the right side
    // takes the next one, socket 4. If this were wrong, the paste checks below would mislead.
    ASSERT_EQ(PreampName(INPUT_CHANNEL, 4, true), "Surface Analogue Input, Number 04");

    // Gains count 256 steps to the dB, so 40 dB is 10240.
    constexpr GAIN FORTY_DB = 40 * 256;
    // The value goes out high byte first, and with the parameter that announces no delta.
    Post(LOCAL_CONNECTION_ID, source->GetHandle(), 0, cAnalogueInput::P_GAIN_WITHOUT_DELTA,
         {UBYTE(GainToUWORD(FORTY_DB) >> 8), UBYTE(GainToUWORD(FORTY_DB))});
    Drain();
    ASSERT_EQ(source->GetGain(), FORTY_DB);

    Request(CopyPasteResetProtocol::P_COPY_REQUEST, CPR_TARGET_PREAMP, INPUT_CHANNEL, 0);
    // Stops the test here if the copy stored nothing, since the paste would then have nothing to
    // apply.
    ASSERT_TRUE(mManager->GetStoredStatus(CPR_DATA_PREAMP).mHasData);
    Request(CopyPasteResetProtocol::P_PASTE_REQUEST, CPR_TARGET_PREAMP, INPUT_CHANNEL, 4);

    for (cAnalogueInput *preamp : {left, right})
    {
        SCOPED_TRACE(preamp->GetName());
        EXPECT_EQ(preamp->GetGain(), FORTY_DB);
    }
    EXPECT_EQ(untouched->GetGain(), cAnalogueInput::DEFAULT_GAIN);
    // Each pasted preamp tells its gain trackers the change: 27 dB to 40 dB.
    const std::vector<sReceived> deltas = mListener->ReceivedWithMethod(cAnalogueInput::P_GAIN_DELTA);
    // One delta for each side of the stereo input; more would mean that a preamp had announced the
    // change twice.
    ASSERT_EQ(deltas.size(), 2u);
    // The delta is the old gain minus the new one: 27 - 40 = -13 dB, or -3328 steps, which as a
    // 16-bit word is 0xF300 and arrives as the bytes 0xF3 and 0x00.
    for (const sReceived &delta : deltas)
        EXPECT_EQ(delta.mPayload, (std::vector<UBYTE>{UBYTE(UWORD(-13 * 256) >> 8), UBYTE(UWORD(-13 * 256))}));
}

// The preamp must be looked up when the request arrives. A preamp remembered from the earlier
// patch would make the reset hit the first socket.
TEST_F(CopyPasteResetOnPatchBay, AResetActsOnThePreampTheInputIsPatchedToNow)
{
    cAnalogueInput *first = Preamp(IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, 1);
    cAnalogueInput *second = Preamp(IOObjectNames::SURFACE_LOCAL_ANALOGUE_INPUT, 2);
    constexpr GAIN FORTY_DB = 40 * 256;
    // Both preamps leave the default gain, so a reset shows on whichever one it reaches.
    for (cAnalogueInput *preamp : {first, second})
        Post(LOCAL_CONNECTION_ID, preamp->GetHandle(), 0, cAnalogueInput::P_GAIN_WITHOUT_DELTA,
             {UBYTE(GainToUWORD(FORTY_DB) >> 8), UBYTE(GainToUWORD(FORTY_DB))});
    FromRack(MIRROR_INPUT_SOURCES_A, Sources(128, {{9, Source(SOURCE_ZORVANE_INPUT, 0)}}));
    EXPECT_EQ(PreampName(INPUT_CHANNEL, 9), "Surface Analogue Input, Number 01");
    // Moves the same input from socket 1 to socket 2; source numbers count from 0, socket names
    // from 1.
    FromRack(MIRROR_INPUT_SOURCES_A, Sources(128, {{9, Source(SOURCE_ZORVANE_INPUT, 1)}}));
    EXPECT_EQ(PreampName(INPUT_CHANNEL, 9), "Surface Analogue Input, Number 02");

    Request(CopyPasteResetProtocol::P_RESET_REQUEST, CPR_TARGET_PREAMP, INPUT_CHANNEL, 9);
    EXPECT_EQ(second->GetGain(), cAnalogueInput::DEFAULT_GAIN);
    EXPECT_EQ(first->GetGain(), FORTY_DB);

    // A muted channel has no preamp at all.
    FromRack(MIRROR_INPUT_SOURCES_A, Sources(128, {}));
    EXPECT_FALSE(cCopyPasteResetHelpers::Instance()->ChannelHasPreamp({INPUT_CHANNEL, 9}));
}

TEST_F(CopyPasteResetOnPatchBay, DynamicsUnitsFollowTheInsertReturnsOfTheMirror)
{
    // The object's name must match the patched source: source number 6 is looked up as unit 07.
    cFixedStatusPeer *unit = Make<cFixedStatusPeer>("Dynamics Unit 07");
    cCopyPasteResetHelpers *helpers = cCopyPasteResetHelpers::Instance();
    EXPECT_FALSE(helpers->ChannelHasDynamicsInsertATarget({INPUT_CHANNEL, 2}));
    // This table feeds insert A only, so insert B of the same input stays without a target.
    FromRack(MIRROR_INSERT_RETURNS_1, Sources(128, {{2, Source(SOURCE_DYNAMICS_UNIT, 6)}}));
    EXPECT_TRUE(helpers->ChannelHasDynamicsInsertATarget({INPUT_CHANNEL, 2}));
    EXPECT_FALSE(helpers->ChannelHasDynamicsInsertBTarget({INPUT_CHANNEL, 2}));
    EXPECT_FALSE(helpers->ChannelHasDynamicsInsertBTarget({MONO_GROUP_CHANNEL, 0})) << "mixes have no insert B";

    Request(CopyPasteResetProtocol::P_COPY_REQUEST, CPR_TARGET_DYNAMICS_INSERT_A, INPUT_CHANNEL, 2);
    // Exactly one status request reaches the unit. The manager marks the data as stored once the
    // reply from the peer has come back.
    EXPECT_EQ(unit->mMethods, std::vector<UWORD>{M_ALL_GET_CURRENT_STORE});
    EXPECT_TRUE(mManager->GetStoredStatus(CPR_DATA_DYNAMICS_INSERT_A).mHasData);
}

TEST_F(CopyPasteResetOnPatchBay, RemoteAndOptionCardSocketsCarryAPreampWhereTheMirrorsFactsSaySo)
{
    // Each case turns on one fact. Surface number 44 falls on port 3 socket 0, a mic input, while
    // module 1 socket 3 is type 1 and has no preamp. With 48 rack sockets, stagebox number 47 is
    // the last valid one and 48 is just past the end.
    const struct
    {
        sAudioSource mSource;
        const char *mPreamp; // "" for none
    } cases[] = {
        {Source(SOURCE_STROND_1_INPUT, 5), "RirizOdu Strond Analogue Input, Number 06"},
        {Source(SOURCE_STROND_1_INPUT, 4), ""},
        {Source(SOURCE_ZORVANE_INPUT, 44), "Surface Port B Strond Analogue Input, Slot 4, Number 01"},
        {Source(SOURCE_ZORVANE_INPUT, 45), ""},
        {Source(SOURCE_ZORVANE_INPUT, 12), ""},
        {Source(SOURCE_IO_MODULE_1_INPUT, 3), ""},
        {Source(SOURCE_STAGEBOX_INPUT, 47), "RirizOdu Analogue Input, Number 48"},
        {Source(SOURCE_STAGEBOX_INPUT, 48), ""},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.mSource.mSourceType) << "/" << c.mSource.mSourceNumber);
        // Every case patches the same input, so each table replaces the source of the case before.
        FromRack(MIRROR_INPUT_SOURCES_A, Sources(128, {{20, c.mSource}}));
        EXPECT_EQ(PreampName(INPUT_CHANNEL, 20), c.mPreamp);
    }
    // A mix's preamp is that of its external input.
    FromRack(MIRROR_MONO_GROUP_EXTERNAL_INPUTS, Sources(64, {{0, Source(SOURCE_ZORVANE_INPUT, 1)}}));
    EXPECT_EQ(PreampName(MONO_GROUP_CHANNEL, 0), "Surface Analogue Input, Number 02");
    EXPECT_EQ(PreampName(MONO_GROUP_CHANNEL, 1), "");
}

// While the surface reaches the rack through option slot 2, the slot's
// sockets still carry the preamps the slot's own socket types give them,
// not those of the surface's sockets at the same numbers.
TEST_F(CopyPasteResetOnPatchBay, ARackSlotSocketHasAPreampByTheSlotsSocketTypesWhileTheSurfaceIsItsFarEnd)
{
    // Makes slot 2 the link to the surface, which is when its socket numbers could be mistaken for
    // the surface's own.
    mMirror->FarEndZorvaneIdChanged(SOURCE_IO_MODULE_2_INPUT);
    // Shows that the two answers really differ here: the mirror says yes for socket 4, although
    // the slot's own type for port 1 socket 4 is 0.
    ASSERT_TRUE(mMirror->HasAudioSourceGotMicPre(Source(SOURCE_IO_MODULE_2_INPUT, 4)))
        << "the mirror's own users still take the surface's sockets for the far end's";
    // Input 7 takes a socket of type 0 and input 8 the one of type 3, so only input 8 may end up
    // with a preamp.
    FromRack(MIRROR_INPUT_SOURCES_A, Sources(128, {{7, Source(SOURCE_IO_MODULE_2_INPUT, 4)},
                                                   {8, Source(SOURCE_IO_MODULE_2_INPUT, 6)}}));
    cCopyPasteResetHelpers *helpers = cCopyPasteResetHelpers::Instance();
    {
        cTraceCollector traces;
        EXPECT_FALSE(helpers->ChannelHasPreamp({INPUT_CHANNEL, 7}));
        EXPECT_EQ(PreampName(INPUT_CHANNEL, 7), "");
        // The count covers both calls above, so only one of them may report the missing preamp.
        // The 1 in the text is the value of INPUT_CHANNEL.
        EXPECT_EQ(traces.Count("Channel type 1 number 7 does not have a preamp"), 1);
    }
    EXPECT_TRUE(helpers->ChannelHasPreamp({INPUT_CHANNEL, 8}));
    EXPECT_EQ(PreampName(INPUT_CHANNEL, 8), "RirizOdu Port B Strond Analogue Input, Slot 2 Number 07");

    // The same without the link through the slot.
    mMirror->FarEndZorvaneIdChanged(0);
    EXPECT_FALSE(helpers->ChannelHasPreamp({INPUT_CHANNEL, 7}));
    EXPECT_TRUE(helpers->ChannelHasPreamp({INPUT_CHANNEL, 8}));
}

// The helpers must cope with a null mirror by answering no to every question and giving
// NO_AUDIO_SOURCE, not by failing.
TEST_F(CopyPasteResetOnPatchBay, WithoutAMirrorEveryChannelIsUnpatched)
{
    {
        cSyscallPollLocker lock;
        mMirror.reset();
    }
    cCopyPasteResetHelpers *helpers = cCopyPasteResetHelpers::Instance();
    EXPECT_FALSE(helpers->ChannelHasPreamp({INPUT_CHANNEL, 0}));
    EXPECT_FALSE(helpers->ChannelHasDynamicsInsertATarget({INPUT_CHANNEL, 0}));
    // The socket facts alone would give this source a preamp, yet without a mirror the answer is
    // still no.
    EXPECT_FALSE(helpers->AudioSourceHasPreamp(Source(SOURCE_STROND_1_INPUT, 5)));
    EXPECT_TRUE(helpers->GetChannelAudioSource({INPUT_CHANNEL, 0}).IsSameSource(NO_AUDIO_SOURCE));
}
