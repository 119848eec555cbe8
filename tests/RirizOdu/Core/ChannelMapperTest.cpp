// The rack's patch bay "Channel Mapper" on a running core, its store in a
// temporary file: the default patch, the router image, the translation of
// sources into router entries, the input-patch messages and what listeners
// are told.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "RirizOdu/Core/ChannelMapper.h"
#include "RirizOdu/Core/ChannelMapperSeams.h"
#include "RirizOdu/Core/ChannelMapperUSBDriver.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "Support/CoreHarness.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace ChannelMapperProtocol;
using RouterStructures::sChannelMap;

namespace ChannelMapperTestDetail
{
using tBytes = std::vector<UBYTE>;
// Links are requested by object name, so these two names must stay unique among the objects on the
// core.
constexpr const char *WATCHER_NAME = "Patch Watcher";
constexpr const char *PEER_NAME = "Patch Peer";
// The input processor's block starts at entry 38, and its second row of 128 entries holds the
// channel sources. Input channel 7 is therefore entry 166 + 7 = 173.
constexpr UWORD INPUT_BASE = 38 + 128; // channel-map index of input channel 0

sAudioSource Source(eAudioSourceType type, UWORD number)
{
    return {type, number, 0};
}

// Builds the wire form of a source table: three bytes per source, first the type, then the number
// with its high byte first. Number 301 becomes 0x01, 0x2D, and record k starts at byte 3 * k,
// which the tests use to edit single records.
tBytes SourceTable(const std::vector<sAudioSource> &sources)
{
    tBytes bytes;
    for (const sAudioSource &source : sources)
    {
        bytes.push_back(UBYTE(source.mSourceType));
        bytes.push_back(UBYTE(source.mSourceNumber >> 8));
        bytes.push_back(UBYTE(source.mSourceNumber));
    }
    return bytes;
}

// One request to link or unlink a channel's preamp. The equality operator lets a test compare the
// whole list, and with it the order of the calls.
struct sLinkCall
{
    int mChannel;
    bool mRemove;
    bool operator==(const sLinkCall &other) const { return mChannel == other.mChannel && mRemove == other.mRemove; }
};

// Stands in for the preamp links and writes down each input request. A repatched channel shows up
// as a removal followed by a new link; a channel that was not repatched leaves no entry.
class cPreampLinkRecorder : public cChannelMapperPreampLinks
{
public:
    void LinkInputMicPre(UBYTE channel, bool remove) override { mCalls.push_back({channel, remove}); }
    // External-input links are dropped on purpose: the recorded list holds input channels only, so
    // the exact comparisons stay valid when a mix changes too.
    void LinkExternalInput(UBYTE, bool) override {}
    std::vector<sLinkCall> mCalls;
};

// Runs a patch bay on a live core with its store in a temporary directory. Start builds or
// rebuilds the rack, Send delivers a message as the peer, and Link subscribes the watcher. Tests
// then read the patch bay directly under the lock, or look at what the two listeners received.
class cChannelMapperTest : public testing::Test
{
protected:
    // Takes the rack down in the reverse order of its construction. The patch bay and the
    // identification were built on the storage, so they go first, under the lock; the core
    // follows, and the storage is released last.
    ~cChannelMapperTest() override
    {
        {
            cSyscallPollLocker lock;
            mDriver.reset();
            mIdentification.reset();
            mWatcher.reset();
            mPeer.reset();
        }
        mCore.reset();
        mStorage.reset();
    }

    // The path stays the same for the life of the fixture, so a second Start reads what the first
    // one stored.
    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    // A (re)start of the rack: identification with `configure` applied,
    // then the router link with its patch bay.
    void Start(const std::function<void(cZKIdentification &)> &configure = {})
    {
        {
            // The lock covers the whole rebuild, so the core cannot deliver a message to a
            // half-built rack. It ends before Settle, which needs the core to run.
            cSyscallPollLocker lock;
            mDriver.reset();
            mIdentification.reset();
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE, false, false);
            mIdentification = std::make_unique<cZKIdentification>(*mStorage);
            // The configuration is applied before the driver creates the patch bay, which
            // therefore starts up with the buses, pairs and sends the test asked for.
            if (configure)
                configure(*mIdentification);
            mDriver = std::make_unique<cChannelMapperUSBDriver>(&mUSB, *mStorage, nullptr, nullptr, nullptr, mFilter);
            // The driver owns the patch bay, so this pointer is stale after the next
            // mDriver.reset() and is fetched again on each Start.
            mMapper = mDriver->GetChannelMapper();
            mMapper->SetChannelSelectorManager(&mLinks);
            // The listeners are made once and kept across restarts, so a test can call Start twice
            // without creating a second object of the same name.
            if (!mWatcher)
            {
                mWatcher = std::make_unique<cListener>(WATCHER_NAME, 0x1200);
                mPeer = std::make_unique<cListener>(PEER_NAME, 0x1200);
            }
        }
        // Lets the start-up messages run out, so they are not mistaken for the effect of a test's
        // first action.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Links the watcher to a parameter with sync; answers what it got at once.
    std::vector<tBytes> Link(UWORD parameter)
    {
        {
            cSyscallPollLocker lock;
            // The same number serves as the parameter to watch and as the method the watcher is
            // called with. That is why Payloads can filter by the parameter number.
            RequestParameterLink(OBJECT_NAME, parameter, WATCHER_NAME, parameter, true, false);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        // Reading the answer empties the watcher, so anything it had received earlier is lost as
        // well.
        return Payloads(*mWatcher, parameter);
    }

    // Takes everything the listener holds and returns only the payloads of one method, in order of
    // arrival. The other messages are discarded, so two methods cannot be checked with two calls
    // in a row; such tests use Take directly.
    static std::vector<tBytes> Payloads(cListener &listener, UWORD method)
    {
        std::vector<tBytes> payloads;
        for (const sReceived &received : listener.Take())
            if (received.mMethod == method)
                payloads.push_back(received.mPayload);
        return payloads;
    }

    // Sends a message from the peer; answers the trace it caused.
    std::string Send(UWORD method, const tBytes &payload)
    {
        // GoogleTest allows one stdout capture at a time, so Send must not be called while a test
        // has a capture of its own open.
        testing::internal::CaptureStdout();
        // The peer is named as the sender, so replies to status and update requests arrive at
        // mPeer.
        EXPECT_TRUE(cCoreRunner::Post(mMapper->GetHandle(), method, payload, mPeer->GetHandle()));
        return testing::internal::GetCapturedStdout();
    }

    // Returns a copy taken under the lock, which stays as it was when the router entry changes
    // later. Tests use it to keep a bus's earlier route for comparison.
    sChannelMap Entry(UWORD index)
    {
        cSyscallPollLocker lock;
        return mMapper->GetChannelMap(index);
    }

    // The driver's set-up pass: afterwards nothing is marked changed.
    void TakeChanges()
    {
        // Start-up and earlier messages leave entries marked as changed. Running the set-up pass
        // clears those marks, so any mark seen later belongs to the step under test.
        cSyscallPollLocker lock;
        mDriver->USBSetup();
    }

    // The first input table of a fresh store as wire bytes. The 128 channels share 64 local
    // inputs, so channel 64 is on input 0 again and channel 127 on input 63.
    tBytes DefaultTableA() const
    {
        std::vector<sAudioSource> sources;
        for (int i = 0; i < 128; ++i)
            sources.push_back(Source(SOURCE_STAGEBOX_INPUT, UWORD(i % 64)));
        return SourceTable(sources);
    }

    // Members are destroyed in reverse order. The temporary directory, the USB manager, the filter
    // and the link recorder are declared before the storage and the driver, and so outlive
    // everything that uses them.
    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cPreampLinkRecorder mLinks;
    // The core exists from the fixture's construction on, before any Start, because the objects
    // Start creates live on it.
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cZKIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    // Not owned, and null until Start has run. It points into mDriver, or into a derived fixture's
    // own patch bay.
    cChannelMapper *mMapper = nullptr;
    std::unique_ptr<cListener> mWatcher;
    std::unique_ptr<cListener> mPeer;
};

// Compares the five values that decide what an entry plays and ignores its changed mark. The
// arguments follow the order used throughout: coefficient, mute, polarity, port, address.
bool SameRoute(const sChannelMap &entry, UWORD coefficient, UBYTE mute, UBYTE polarity, UBYTE port, UWORD address)
{
    return entry.mCoefficientIndex == coefficient && entry.mMute == mute && entry.mPolarity == polarity &&
           entry.mPortNumber == port && entry.mAddress == address;
}

// --- Default patch and router image -----------------------------------------

TEST_F(cChannelMapperTest, FreshStoreGetsTheDefaultPatchAndTheDriverRegisters)
{
    // The temporary directory is empty at this point, so the patch bay finds no stored tables and
    // has to fill in its defaults.
    Start();
    cSyscallPollLocker lock;
    EXPECT_STREQ(mMapper->GetName(), ChannelMapperProtocol::OBJECT_NAME);
    EXPECT_EQ(mMapper->GetNumberOfParameters(), 390);
    ASSERT_EQ(mUSB.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mUSB.GetDriver(0), mDriver.get());
    EXPECT_EQ(mUSB.GetDriverOrder(0), 32);
    // The first-setup state lasts until USBSetup has run once; Start alone does not end it.
    EXPECT_TRUE(mDriver->IsFirstSetup());

    for (int i = 0; i < 128; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mMapper->GetInputChannelSource(0, UBYTE(i)).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, UWORD(i % 64))));
        for (int table = 1; table < 4; ++table)
            EXPECT_TRUE(mMapper->GetInputChannelSource(table, UBYTE(i)).IsSameSource(NO_AUDIO_SOURCE));
        // Value 0 means that no choice among the tables A to D has been made. The channel then
        // plays table A, as the router entry checked next shows.
        EXPECT_EQ(mMapper->GetActiveInputSourceValue(UBYTE(i)), 0);
        // Each local input has two coefficients, starting at index 2: the plain one and its
        // inverse. Input i uses 2 + 2 * i, so channel 63 has coefficient 128, while channel 64 is
        // back on input 0 with coefficient 2.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(INPUT_BASE + i)), UWORD(2 + 2 * (i % 64)), 0, 0, 5,
                              UWORD(i % 64)));
    }
    // The blank configuration: 10 mono groups, 10 mono auxes, LR mains, one PAFL bus.
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(Source(SOURCE_MONO_GROUP, 0)));
    // The outputs are filled in bus order: 0 to 9 take the groups, 10 to 19 the auxes, 20 and 21
    // the mains. The remaining ten stay without a source.
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(9).IsSameSource(Source(SOURCE_MONO_GROUP, 9)));
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(10).IsSameSource(Source(SOURCE_MONO_AUX, 0)));
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(20).IsSameSource(Source(SOURCE_MAIN, 0)));
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(21).IsSameSource(Source(SOURCE_MAIN, 1)));
    for (int k = 22; k < 32; ++k)
        EXPECT_TRUE(mMapper->GetStageBoxOutputSource(k).IsSameSource(NO_AUDIO_SOURCE)) << k;
    // Mix outputs are read from port 2 at 768 plus the bus number. The first aux follows ten
    // groups, so it is bus 10.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(0), 0, 0, 0, 2, 768 + 0));   // mono group 1
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(10), 0, 0, 0, 2, 768 + 10)); // mono aux 1
    // Both inputs of an FX unit name the same send: inputs 4 and 5 belong to unit 2 and take FX
    // send 2.
    for (int k = 0; k < 32; ++k)
        EXPECT_TRUE(mMapper->GetFXRackInputSource(k).IsSameSource(Source(SOURCE_FX_SEND, UWORD(k / 2)))) << k;
    // No FX sends in this configuration: every FX unit input is silent.
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(mMapper->GetChannelMap(UWORD(3400 + k)).mMute, 1) << k;
    EXPECT_TRUE(mMapper->GetZorvaneOutputSource(14).IsSameSource(Source(SOURCE_PAFL, 0)));
    EXPECT_TRUE(mMapper->GetZorvaneOutputSource(15).IsSameSource(Source(SOURCE_PAFL, 1)));
    // A PAFL bus has its left side at address 16 plus the bus and its right side at 24 plus the
    // bus, so bus 0 gives 16 and 24.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 14), 0, 0, 0, 10, 16));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 15), 0, 0, 0, 10, 24));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(32), 0, 0, 0, 10, 16)); // headphones on PAFL 1
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(33), 0, 0, 0, 10, 24));
    // The serial-I/O table names local inputs 1..4, its destinations stay muted.
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_TRUE(mMapper->GetiMX6InputSource(j).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, UWORD(j))));
        // These entries are muted on port 0. A source that is translated to silence gets port 16
        // instead, so this also shows that nothing was translated into them.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(34 + j)), 0, 1, 0, 0, 0));
    }
    // Fixed routing: mixer input 4i + k reads input channel i at mix point k;
    // every mix processor reads its bus; the delays loop through the delay unit.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1062 + 4 * 5 + 2), 0, 0, 0, 1, 1280 + 5));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1878 + 128 + 7), 0, 0, 0, 0, 7));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2262 + 3), 0, 0, 0, 1, 256 + 3));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1878 + 40), 0, 0, 0, 3, 200));
    for (int group = 0; group < 12; ++group)
    {
        EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(group)), "Talkback Group " + std::to_string(group + 1));
        EXPECT_EQ(mMapper->GetTalkbackGroupColour(group), 2);
    }
    // Filling in the defaults must not look like a user's change, or a new show would start with
    // every item flagged.
    EXPECT_EQ(mMapper->CountDirty(), 0);
    EXPECT_FALSE(mMapper->IsTrackingChanges());
}

TEST_F(cChannelMapperTest, RouterImageHasItsSequenceRAMIndicesAndCoefficients)
{
    Start();
    cSyscallPollLocker lock;
    // Row 17, the FX inputs: the pairs 8k, 8k + 1.
    for (int m = 0; m < 32; ++m)
        EXPECT_EQ(mMapper->GetSequenceRAMWord(UWORD(3400 + m)), 0x8000 | (13 << 11) | (8 * (m / 2) + m % 2)) << m;
    EXPECT_EQ(mMapper->GetSequenceRAMWord(1574 + 1), 0x8000 | (0 << 11) | 516); // row 4, step 4
    EXPECT_EQ(mMapper->GetSequenceRAMWord(3687), 0x8000 | (10 << 11) | 63);
    // Entries 3688 to 3729 lie behind the last one in use. Their words are zero, so not even bit
    // 15 is set.
    for (int k = 3688; k < 3730; ++k)
        EXPECT_EQ(mMapper->GetSequenceRAMWord(UWORD(k)), 0) << k;

    // These block starts are the base of the fixed entry numbers in the tests: 3400 is the first
    // FX input, for example, and 38 + 128 is input channel 0. Moving a block means changing those
    // numbers too.
    const std::pair<cChannelMapper::eChannelMapperPorts, int> indices[] = {
        {cChannelMapper::PORT_MIXER, 1062},       {cChannelMapper::PORT_FX, 3400},
        {cChannelMapper::PORT_STROND, 3432},      {cChannelMapper::PORT_MONITOR_PROCESSOR, 3624},
        {cChannelMapper::PORT_STAGEBOX, 0},       {cChannelMapper::PORT_INPUT_PROCESSOR, 38}};
    for (const auto &row : indices)
        EXPECT_EQ(mMapper->GetChannelMapIndex(row.first), row.second) << int(row.first);
    testing::internal::CaptureStdout();
    // A port without a block answers with 3688, the first entry after the used ones, and leaves a
    // trace that names port 11.
    EXPECT_EQ(mMapper->GetChannelMapIndex(cChannelMapper::PORT_UNUSED), 3688);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ChannelMapperPort- 11, Not found!"), std::string::npos);

    // 0x08000000 is 2 to the power of 27, which is 1.0 with 27 fraction bits. Index 1 holds the
    // same value negated, used for inverted polarity.
    EXPECT_EQ(mMapper->GetCoefficient(0).mValue, 0x08000000);
    EXPECT_EQ(ULONG(mMapper->GetCoefficient(1).mValue), 0xF8000000u);
    EXPECT_EQ(mMapper->GetCoefficient(1025).mValue, 0x08000000);
}

// Changes one record, restarts on the same file and expects the change to be there. Then it
// overwrites the sentinel bytes in the file, after which the stored table must be dropped in
// favour of the default patch.
TEST_F(cChannelMapperTest, TablesSurviveARestartAndADamagedStoreGetsTheDefaultPatch)
{
    Start();
    tBytes table = DefaultTableA();
    // Channel 7's record starts at byte 21. Its type is changed there and the low byte of its
    // number at 23; the high byte stays 0.
    table[3 * 7] = SOURCE_ZORVANE_INPUT;
    table[3 * 7 + 2] = 33;
    Send(P_INPUT_SOURCE_A, table);
    Start();
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetInputChannelSource(0, 7).IsSameSource(Source(SOURCE_ZORVANE_INPUT, 33)));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 7), 0, 0, 0, 9, 33));
        // Tables read back from the store are not changes, so a restart flags nothing.
        EXPECT_EQ(mMapper->CountDirty(), 0);
    }
    {
        // The patch bay is gone before its file is edited, so nothing it stores can cover the
        // damage.
        cSyscallPollLocker lock;
        mDriver.reset();
        mIdentification.reset();
    }
    // Damage the mapper's beginning sentinel (the first byte after the
    // identification's region that holds 0x3261).
    {
        // The file object closes at the end of this block, which puts the two bytes on disk before
        // Start reads the store.
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The 16-bit value 0x3261 is stored low byte first, so the search is for 0x61 followed by
        // 0x32.
        const int at = bytes.indexOf(QByteArray("\x61\x32", 2));
        ASSERT_GE(at, 0);
        file.seek(at);
        // The length is given explicitly, because a plain C string would end at its first zero
        // byte and write nothing.
        file.write("\0\0", 2);
    }
    Start();
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 7).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 7)));
}

// --- Translation of sources --------------------------------------------------

struct sPatchCase
{
    const char *mName;
    sAudioSource mSource;
    // Added to the source number to reach the right half of a stereo source: input 63 with offset
    // 1 asks for input 64, which does not exist.
    UBYTE mOffset;
    // Inverted polarity shows in two places of the entry. Local input 63 normally has coefficient
    // 2 + 126 = 128; inverted, it gets 129 and the polarity mark.
    bool mPolarity;
    bool mWritten;           // false: the entry keeps what it had
    // In the order of the entry's members: coefficient, mute, polarity, port, address and the
    // changed mark. The last is not compared.
    sChannelMap mExpected;   // when written
    const char *mTrace;      // expected in the trace, or null for none
};

TEST_F(cChannelMapperTest, SourcesTranslateIntoRouterEntries)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        // The sends shift the buses the cases expect. Groups hold 0 to 9, the mono sends 10 and
        // 11, the auxes 12 to 21 and the stereo send 22 and 23. Mono aux 2 is therefore at 768 +
        // 14, and the right half of FX send 2 at 23.
        configuration.mNumberOfMonoFXSends = 2;
        configuration.mNumberOfStereoFXSends = 1;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    // The coefficients follow from the table's layout. Remote I/O link 2 input 4 is the 37th
    // remote input, so it has 130 + 2 * 36 = 202, at address 64 + 4. I/O module 3 input 1 comes
    // after two modules of 128 inputs: 258 + 2 * 257 = 772. Sources without a trim use coefficient
    // 0.
    const sPatchCase cases[] = {
        {"local input with inverted polarity", Source(SOURCE_STAGEBOX_INPUT, 63), 0, true, true, {129, 0, 1, 5, 63, false}, nullptr},
        {"muted with a number", Source(SOURCE_MUTED_CHANNEL, 5), 0, false, true, {0, 1, 0, 16, 0, false}, "Forcing Muted audio source to 0 from 5"},
        {"IEM left", Source(SOURCE_IEM, 0), 0, false, true, {0, 0, 0, 10, 40, false}, nullptr},
        {"IEM right 1", Source(SOURCE_IEM, 1), 0, false, true, {0, 0, 0, 10, 48, false}, nullptr},
        {"IEM right 2", Source(SOURCE_IEM, 2), 0, false, true, {0, 0, 0, 10, 49, false}, nullptr},
        {"monitor 9 is the signal generator", Source(SOURCE_MONITOR, 9), 0, false, true, {0, 0, 0, 10, 0, false}, nullptr},
        {"monitor 4 is out of range", Source(SOURCE_MONITOR, 4), 0, false, false, {}, "Source number out of range"},
        {"monitor 2 is not valid", Source(SOURCE_MONITOR, 2), 0, false, true, {0, 1, 0, 16, 0, false}, "Monitor output sources not valid"},
        {"PAFL 3 is bus 1 right", Source(SOURCE_PAFL, 3), 0, false, true, {0, 0, 0, 10, 25, false}, nullptr},
        {"FX return 3", Source(SOURCE_FX_RETURN, 3), 0, false, true, {0, 0, 0, 13, 11, false}, nullptr},
        {"remote I/O link 2 input 4", Source(SOURCE_STROND_2_INPUT, 4), 0, false, true, {202, 0, 0, 14, 68, false}, nullptr},
        {"I/O module 3 input 1", Source(SOURCE_IO_MODULE_3_INPUT, 1), 0, false, true, {772, 0, 0, 8, 1, false}, nullptr},
        {"mono aux 2", Source(SOURCE_MONO_AUX, 2), 0, false, true, {0, 0, 0, 2, 768 + 14, false}, nullptr},
        {"mono group insert send 1", Source(SOURCE_MONO_GROUP_INSERT_SEND, 1), 0, false, true, {0, 0, 0, 2, 129, false}, nullptr},
        {"mono group 10 does not exist", Source(SOURCE_MONO_GROUP, 10), 0, false, true, {0, 1, 0, 16, 0, false}, nullptr},
        {"stereo FX send right half", Source(SOURCE_FX_SEND, 2), 1, false, true, {0, 0, 0, 0, 23, false}, nullptr},
        {"FX send beyond the configured ones", Source(SOURCE_FX_SEND, 3), 0, false, true, {0, 1, 0, 16, 0, false}, nullptr},
        {"not implemented", Source(SOURCE_NOT_IMPLEMENTED, 0), 0, false, true, {0, 1, 0, 16, 0, false}, "Audio Source Type NYI - 11"},
        {"unknown kind", Source(eAudioSourceType(77), 0), 0, false, true, {0, 1, 0, 16, 0, false}, nullptr},
        {"left half out of range", Source(SOURCE_STAGEBOX_INPUT, 64), 0, false, false, {}, "Source number out of range"},
        // The right half of a stereo destination whose source has none is
        // silenced, not left on the source it played before.
        {"right half out of range", Source(SOURCE_STAGEBOX_INPUT, 63), 1, false, true, {0, 1, 0, 16, 0, false}, "Source number out of range"},
    };
    const UWORD index = 2518; // I/O module 1 output 0
    for (const sPatchCase &patch : cases)
    {
        SCOPED_TRACE(patch.mName);
        cSyscallPollLocker lock;
        // Each case begins with the same known route, delay unit 200. An entry that was left alone
        // can then be told from one that was silenced, and no case depends on the one before it.
        mMapper->ConfigurePatchBay(Source(SOURCE_DELAY_UNIT, 200), index, 0, false);
        const sChannelMap before = mMapper->GetChannelMap(index);
        // The capture opens after the starting route is set, so the trace holds only what the
        // tested translation printed.
        testing::internal::CaptureStdout();
        mMapper->ConfigurePatchBay(patch.mSource, index, patch.mOffset, patch.mPolarity);
        const std::string trace = testing::internal::GetCapturedStdout();
        const sChannelMap after = mMapper->GetChannelMap(index);
        if (patch.mWritten)
        {
            EXPECT_TRUE(SameRoute(after, patch.mExpected.mCoefficientIndex, patch.mExpected.mMute,
                                  patch.mExpected.mPolarity, patch.mExpected.mPortNumber, patch.mExpected.mAddress))
                << after.mCoefficientIndex << " " << int(after.mMute) << " " << int(after.mPortNumber) << " "
                << after.mAddress;
        }
        else
        {
            // When the left half, or a source with no offset, is out of range, nothing is written
            // and the old route plays on. The right half behaves differently, as the last case
            // shows.
            EXPECT_TRUE(after.SameRoute(before));
        }
        if (patch.mTrace)
        {
            EXPECT_NE(trace.find(patch.mTrace), std::string::npos) << trace;
        }
        else
        {
            // Cases without an expected text must stay completely silent, so a new trace for an
            // ordinary source fails here.
            EXPECT_EQ(trace, "");
        }
    }
}

TEST_F(cChannelMapperTest, AnIdenticalWriteMarksNothingAndTheSetUpPassTakesEveryChange)
{
    Start();
    TakeChanges();
    cSyscallPollLocker lock;
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    EXPECT_FALSE(mDriver->IsFirstSetup());
    // Writes the route the channel already has, once through the translation and once directly.
    // Neither write may set a mark, because marks decide what the driver has to send.
    mMapper->ConfigurePatchBay(Source(SOURCE_STAGEBOX_INPUT, 3), INPUT_BASE + 3, 0, false); // as it is
    mMapper->SetChannelMap(5, mMapper->GetChannelMap(5));
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->GetChannelMap(INPUT_BASE + 3).mChanged);
    mMapper->ConfigurePatchBay(Source(SOURCE_STAGEBOX_INPUT, 4), INPUT_BASE + 3, 0, false);
    EXPECT_TRUE(mMapper->IsChannelMapChanged());
    EXPECT_TRUE(mMapper->GetChannelMap(INPUT_BASE + 3).mChanged);
    // The set-up pass clears the mark on the entry as well as the overall one; if it left either
    // behind, the change would count as new again.
    mDriver->USBSetup();
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_FALSE(mMapper->GetChannelMap(INPUT_BASE + 3).mChanged);

    UWORD length = 0;
    // The three helpers add to the running length. A count of 1 adds nothing and a count of 7 adds
    // 3, then the start block adds 254 and the middle block 256, which makes 513.
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(1, length);
    EXPECT_EQ(length, 0);
    cChannelMapperUSBDriver::UpdateSequenceRAMEnd(7, length);
    EXPECT_EQ(length, 3);
    cChannelMapperUSBDriver::UpdateSequenceRAMStart(length);
    cChannelMapperUSBDriver::UpdateSequenceRAMMiddle(length);
    EXPECT_EQ(length, 3 + 254 + 256);
}

TEST_F(cChannelMapperTest, FXUnitsFollowTheConfiguredFXSends)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfMonoFXSends = 2; // buses 10, 11 after the 10 mono groups
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    cSyscallPollLocker lock;
    // Each FX unit has two inputs, so unit 0 starts at 3400 and unit 1 at 3402. They read the send
    // buses 10 and 11 directly from port 0.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(3400 + 0), 0, 0, 0, 0, 10));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(3400 + 2), 0, 0, 0, 0, 11));
    // Only two sends are configured. Unit 2 still names send 2 in its table, but its input has to
    // be silent because that send has no bus.
    EXPECT_EQ(mMapper->GetChannelMap(3400 + 4).mMute, 1); // FX unit 2 has no FX send
    EXPECT_TRUE(mMapper->IsFXShortSend(0));
    EXPECT_TRUE(mMapper->IsFXShortReturn(0));
    EXPECT_FALSE(mMapper->IsFXInserted(0));
}

// A stereo side chain listens to the chosen channel on the left and to the next one on the right.
// Channel 10 gives 10 and 11; channel 127 has no next channel, so its right side cannot be
// patched.
TEST_F(cChannelMapperTest, SideChainOnTheLastChannelRefusesAndSilencesItsRightSide)
{
    Start();
    cSyscallPollLocker lock;
    // The left and right side-chain inputs sit in two separate rows, 64 entries apart; 5 is the
    // same unit in both.
    const UWORD left = 3208 + 64 + 5;
    const UWORD right = 3208 + 128 + 5;
    mMapper->SetDynamicsSideChainSelect(5, true, cChannelMapper::SIDE_CHAIN_INPUT_CHANNEL, 10);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(left), 0, 0, 0, 1, 1536 + 10));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(right), 0, 0, 0, 1, 1536 + 11));
    testing::internal::CaptureStdout();
    mMapper->SetDynamicsSideChainSelect(5, true, cChannelMapper::SIDE_CHAIN_INPUT_CHANNEL, 127);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("TargetChannelNumber = 128"), std::string::npos);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(left), 0, 0, 0, 1, 1536 + 127));
    // The right side was on channel 11 from the first call. It must be muted now, or the unit
    // would go on listening to a channel that no longer belongs to its choice.
    EXPECT_EQ(mMapper->GetChannelMap(right).mMute, 1);
}

// --- Input patching over the wire ---------------------------------------------

TEST_F(cChannelMapperTest, NewListenersGetTheTablesTheyLinkTo)
{
    Start();
    struct sSync
    {
        UWORD mParameter;
        tBytes mExpected;
    };
    // The expected payloads are raw wire bytes. Two-byte numbers come high byte first and
    // sound-check channels count from 1, so {0, 128} is the last channel. A source takes three
    // bytes, so the serial patch lists local inputs 0 to 3 in twelve.
    const sSync syncs[] = {
        {P_INPUT_SOURCE_A, DefaultTableA()},
        {P_ACTIVE_INPUT_SOURCES, tBytes(128, 0)},
        {P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 1}},
        {P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 128}},
        {P_VIRTUAL_SOUND_CHECK_START_LIMITS, {0, 1, 0, 128, 0}},
        {P_VIRTUAL_SOUND_CHECK_END_LIMITS, {0, 1, 0, 128, 0}},
        {P_VIRTUAL_SOUND_CHECK_PORT, {3}},
        {P_IMX6_PATCH, {0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3}},
        {P_TALKBACK_PATCH, {20, 0, 0}},
        {P_FIRST_FX_SHORT_RETURN, {1}},
        {P_FIRST_TALKBACK_GROUP_COLOUR + 11, {2}},
        {P_ACTIVE_TALKBACK_GROUPS, {0}},
    };
    for (const sSync &sync : syncs)
    {
        SCOPED_TRACE(sync.mParameter);
        const std::vector<tBytes> got = Link(sync.mParameter);
        // Linking with sync must answer exactly once. None would leave a new listener without the
        // state, and two would show a table informed twice.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], sync.mExpected);
    }
    const std::vector<tBytes> name = Link(P_FIRST_TALKBACK_GROUP_NAME + 2);
    ASSERT_EQ(name.size(), 1u);
    // A name is sent in a fixed field of 19 bytes: up to 18 characters and the closing zero,
    // whatever the real length of the name.
    ASSERT_EQ(name[0].size(), 19u);
    EXPECT_STREQ(reinterpret_cast<const char *>(name[0].data()), "Talkback Group 3");
    // The lengths are three bytes per record: 512 outputs give 1536, 256 sound-check records give
    // 768, and 6 mains give 18.
    EXPECT_EQ(Link(P_ZORVANE_OUTPUT_PATCH).at(0).size(), 1536u);
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_PATCH).at(0).size(), 768u);
    EXPECT_EQ(Link(P_MAIN_INSERT_RETURNS).at(0).size(), 18u);
}

TEST_F(cChannelMapperTest, SourceTableMessageRepatchesTheActiveTableOnlyAndIsPassedOn)
{
    Start();
    Link(P_INPUT_SOURCE_A);
    Link(P_INPUT_SOURCE_B);
    // Clears the marks of the start-up, so that the checks below see only what the table messages
    // cause.
    TakeChanges();
    tBytes table = DefaultTableA();
    table[3 * 4] = SOURCE_STROND_1_INPUT;
    table[3 * 4 + 2] = 9;
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        // Remote input trims start at coefficient 130 with two per input, so input 9 has 130 + 18
        // = 148.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 4), 130 + 18, 0, 0, 14, 9));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_SOURCE_A + 4));
        EXPECT_EQ(mMapper->CountDirty(), 1);
        // The old source's preamp is let go before the new one is linked. In the reverse order the
        // removal could undo the link just made.
        EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{4, true}, {4, false}}));
    }
    EXPECT_EQ(Payloads(*mWatcher, P_INPUT_SOURCE_A), std::vector<tBytes>{table});

    // The same message again changes nothing.
    mLinks.mCalls.clear();
    TakeChanges();
    // Nothing is patched and no preamp relinked when every record is equal. Relinking would
    // interrupt the gain control of channels that did not change.
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsChannelMapChanged());
        EXPECT_TRUE(mLinks.mCalls.empty());
    }

    // Table B is not active: stored and flagged, not patched.
    tBytes tableB = SourceTable(std::vector<sAudioSource>(128, NO_AUDIO_SOURCE));
    tableB[3 * 6] = SOURCE_STAGEBOX_INPUT;
    tableB[3 * 6 + 2] = 40;
    Send(P_INPUT_SOURCE_B, tableB);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetInputChannelSource(1, 6).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 40)));
    // A change in an inactive table still has to be flagged, since it belongs to the stored state,
    // even though no router entry moves.
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_SOURCE_B + 6));
    EXPECT_FALSE(mMapper->IsChannelMapChanged());
    EXPECT_TRUE(mLinks.mCalls.empty());
}

// Channel 2 gets a B source equal to its A source and channel 3 a different one. Switching both to
// B separates the two effects: the choice is stored either way, but the router and the preamp
// links change only when the source does.
TEST_F(cChannelMapperTest, SwitchingToAnEqualSourceStoresTheChoiceWithoutRepatching)
{
    Start();
    tBytes tableB = SourceTable(std::vector<sAudioSource>(128, NO_AUDIO_SOURCE));
    tableB[3 * 2 + 2] = 2; // B of channel 2: local input 3, as its A
    tableB[3 * 3] = SOURCE_STAGEBOX_INPUT;
    tableB[3 * 3 + 2] = 50;
    Send(P_INPUT_SOURCE_B, tableB);
    // Only with this type is channel 2's B the same source as its A. Before, the record was a
    // muted source that carried the number 2.
    tableB[3 * 2] = SOURCE_STAGEBOX_INPUT;
    Send(P_INPUT_SOURCE_B, tableB);
    Link(P_ACTIVE_INPUT_SOURCES);
    TakeChanges();
    mLinks.mCalls.clear();

    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {2, ACTIVE_INPUT_SOURCE_B});
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->GetActiveInputSourceValue(2), ACTIVE_INPUT_SOURCE_B);
        // The choice counts as a change of the store even though nothing audible happened, so it
        // must be flagged and told to the listeners.
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_ACTIVE_INPUT_SOURCE + 2));
        EXPECT_FALSE(mMapper->IsChannelMapChanged());
        EXPECT_TRUE(mLinks.mCalls.empty());
    }
    const std::vector<tBytes> informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0][2], ACTIVE_INPUT_SOURCE_B);

    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {3, ACTIVE_INPUT_SOURCE_B});
    cSyscallPollLocker lock;
    // Input 50 has coefficient 2 + 2 * 50 = 102. This time the source differs, so the preamp link
    // moves with it.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 3), 102, 0, 0, 5, 50));
    EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{3, true}, {3, false}}));
}

TEST_F(cChannelMapperTest, StereoPairsFollowTheirLeftChannel)
{
    Start([](cZKIdentification &identification) {
        // The message carries one byte for each of the 64 input pairs and a last byte of 0. Flag 2
        // makes channels 4 and 5 a pair. It goes straight to the identification, before the patch
        // bay is created.
        cJTNetMessage request(65);
        request.SetLength(65);
        for (int pair = 0; pair < 64; ++pair)
            request.SetDataBufferUBYTE(pair == 2 ? 1 : 0, pair);
        request.SetDataBufferUBYTE(0, 64);
        request.mMethod = 0x1003;
        request.mConnectionId = 0;
        request.mSource = INVALID_HANDLE;
        identification.EntrypointMessage(request);
    });
    {
        cSyscallPollLocker lock;
        ASSERT_TRUE(mMapper->IsInputPairStereo(2));
    }
    Link(P_ACTIVE_INPUT_SOURCES);
    mLinks.mCalls.clear();

    // The right channel asked for another source than its left: corrected.
    tBytes request(128, 0);
    // Left asks for C and right for B, which a pair cannot have. The left channel decides, and
    // listeners must hear the corrected table, or they would show a choice that is not in effect.
    request[4] = ACTIVE_INPUT_SOURCE_C;
    request[5] = ACTIVE_INPUT_SOURCE_B;
    Send(P_ACTIVE_INPUT_SOURCES, request);
    std::vector<tBytes> informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0][4], ACTIVE_INPUT_SOURCE_C);
    EXPECT_EQ(informed[0][5], ACTIVE_INPUT_SOURCE_C);

    // A message that needs no correction goes on as it came.
    request[5] = ACTIVE_INPUT_SOURCE_C;
    // Channel 9 is the right side of pair 4, which is mono, so it may differ from channel 8. The
    // table needs no correction and is passed on unchanged.
    request[9] = ACTIVE_INPUT_SOURCE_D;
    Send(P_ACTIVE_INPUT_SOURCES, request);
    informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0], request);

    // A value no channel can take is stored as 0, and the listeners hear 0.
    request[20] = 9;
    EXPECT_NE(Send(P_ACTIVE_INPUT_SOURCES, request).find("Unhandled ACTIVE_INPUT_SOURCE: 9"), std::string::npos);
    informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(informed[0][20], 0);

    // A single request to the right channel changes left, then right.
    mLinks.mCalls.clear();
    // The request names the right channel, but the pair must not be split, so channel 4 is
    // switched as well. The recorded calls show that the left channel is finished before the right
    // one starts.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {5, ACTIVE_INPUT_SOURCE_A});
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(4), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(5), ACTIVE_INPUT_SOURCE_A);
    EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{4, true}, {4, false}, {5, true}, {5, false}}));
}

// First shows that switching all channels reaches only those that already have a choice. Then each
// row of a table of requests is checked against the values from just before, so that a channel
// changed by mistake is found as well as one that was missed.
TEST_F(cChannelMapperTest, AllRangeAndArrayRequests)
{
    Start();
    Link(P_ACTIVE_INPUT_SOURCES);
    // The range includes both ends, which puts channels 10 to 20, eleven of them, on A.
    Send(P_SET_RANGE_ACTIVE_INPUT_SOURCE, {10, 20, ACTIVE_INPUT_SOURCE_A});
    Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);

    // All to C: channels whose ABCD is off stay off.
    Send(P_SET_ALL_ACTIVE_INPUT_SOURCE, {ACTIVE_INPUT_SOURCE_C});
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < 128; ++i)
            EXPECT_EQ(mMapper->GetActiveInputSourceValue(UBYTE(i)), i >= 10 && i <= 20 ? 3 : 0) << i;
        // C is muted: the channels now read silence.
        EXPECT_EQ(mMapper->GetChannelMap(INPUT_BASE + 15).mMute, 1);
    }
    // The request is passed on first, then the table.
    std::vector<sReceived> got = mWatcher->Take();
    ASSERT_EQ(got.size(), 1u); // the watcher listens to 0x1004 only
    EXPECT_EQ(got[0].mPayload.size(), 128u);

    struct sRequest
    {
        const char *mName;
        UWORD mParameter;
        tBytes mPayload;
        std::vector<int> mChanged; // channels now on D
        bool mInformed;
        const char *mTrace;
    };
    // The first byte names the source and the 128 bytes after it select the channels, so channel
    // 100's flag is at index 101.
    tBytes array(129, 0);
    array[0] = ACTIVE_INPUT_SOURCE_D;
    array[1 + 100] = 1;
    array[1 + 101] = 1;
    // The rows cover the limits. A range from 30 to 29 selects nothing, one from 126 to 200 ends
    // at channel 127, channel 128 does not exist, and an array without its last byte is dropped. A
    // table needs 3 * 128 = 384 bytes, so 383 is refused.
    const sRequest requests[] = {
        {"range first above last", P_SET_RANGE_ACTIVE_INPUT_SOURCE, {30, 29, 4}, {}, false, nullptr},
        {"range clamped to the last channel", P_SET_RANGE_ACTIVE_INPUT_SOURCE, {126, 200, 4}, {126, 127}, true, nullptr},
        {"single channel past the end", P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {128, 4}, {}, false, "ignored"},
        {"array of the wrong length", P_SET_ARRAY_ACTIVE_INPUT_SOURCE, tBytes(128, 1), {}, false, nullptr},
        {"array", P_SET_ARRAY_ACTIVE_INPUT_SOURCE, array, {100, 101}, true, nullptr},
        {"short single request", P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {7}, {}, false, "needs 2"},
        {"short table", P_INPUT_SOURCE_A, tBytes(383, 0), {}, false, "needs 384"},
    };
    for (const sRequest &request : requests)
    {
        SCOPED_TRACE(request.mName);
        std::vector<SLONG> before(128);
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < 128; ++i)
                before[size_t(i)] = mMapper->GetActiveInputSourceValue(UBYTE(i));
        }
        const std::string trace = Send(request.mParameter, request.mPayload);
        if (request.mTrace)
        {
            EXPECT_NE(trace.find(request.mTrace), std::string::npos) << trace;
        }
        {
            cSyscallPollLocker lock;
            for (int i = 0; i < 128; ++i)
            {
                const bool changed =
                    std::find(request.mChanged.begin(), request.mChanged.end(), i) != request.mChanged.end();
                // Channels outside the row's list are compared with their own earlier value,
                // because the rows before have already moved some of them to D.
                EXPECT_EQ(mMapper->GetActiveInputSourceValue(UBYTE(i)), changed ? 4 : before[size_t(i)]) << i;
            }
        }
        const std::vector<tBytes> informed = Payloads(*mWatcher, P_ACTIVE_INPUT_SOURCES);
        // Listeners get one table per request however many channels changed, and none when nothing
        // did.
        EXPECT_EQ(informed.size(), request.mInformed ? 1u : 0u);
    }
}

TEST_F(cChannelMapperTest, TrackingClearsTheFlagsAndRelativeUpdatesFail)
{
    Start();
    tBytes table = DefaultTableA();
    table[2] = 9;
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->CountDirty(), 1);
    }
    // Starting to track sets a new reference point, so the flag raised by the table above is
    // cleared and later flags show changes since this message.
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTrackingChanges());
        EXPECT_EQ(mMapper->CountDirty(), 0);
    }
    // Empties the peer first, so that the single reply checked below belongs to the relative
    // update.
    mPeer->Take();
    Send(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {});
    const std::vector<sReceived> replies = mPeer->Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_TRUE(replies[0].mPayload.empty());
}

TEST_F(cChannelMapperTest, TalkbackGroupNamesAreCutAndAlwaysFlagged)
{
    Start();
    const std::string longName = "A name of thirty characters!!!";
    // The payload is 30 characters without a closing zero, so the reader has to stop at the
    // payload's end and also cut the text to 18 characters.
    Send(P_FIRST_TALKBACK_GROUP_NAME + 4, tBytes(longName.begin(), longName.end())); // no NUL either
    cSyscallPollLocker lock;
    EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(4)), longName.substr(0, 18));
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_GROUPS + 4));
}

// --- Trims ---------------------------------------------------------------------

TEST_F(cChannelMapperTest, TrimsAreBoundedAndMarkedOnlyWhenTheyChange)
{
    Start();
    TakeChanges();
    cSyscallPollLocker lock;
    mMapper->SetStageBoxInputGain(3, 6 * 256);
    // Input 3's trim is the pair 2 + 2 * 3 = 8 and 9. Both have to be written together, with 9 as
    // the negative, or switching polarity would change the level too.
    EXPECT_EQ(mMapper->GetCoefficient(8).mValue, COEFF_LOOKUP.GetCoeffS4d27(6 * 256));
    EXPECT_EQ(mMapper->GetCoefficient(9).mValue, -COEFF_LOOKUP.GetCoeffS4d27(6 * 256));
    EXPECT_TRUE(mMapper->AreCoefficientsChanged());
    mDriver->USBSetup();
    // The same gain again writes equal values, so neither the pair nor the table may be marked for
    // sending.
    mMapper->SetStageBoxInputGain(3, 6 * 256);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    EXPECT_FALSE(mMapper->GetCoefficient(8).mChanged);

    // The last argument selects the group of trims. With false, input 5 is at 130 + 10 = 140; with
    // true, the number runs through the module slots, and 130 is slot 2's input 2 at 258 + 260 =
    // 518.
    mMapper->SetStrondInputGain(5, cCoeffLookup::OFF, false);
    EXPECT_EQ(mMapper->GetCoefficient(140).mValue, 0);
    EXPECT_EQ(mMapper->GetCoefficient(141).mValue, 0);
    mMapper->SetStrondInputGain(128 + 2, cCoeffLookup::OFF, true); // slot 2 input 2
    EXPECT_EQ(mMapper->GetCoefficient(514 + 4).mValue, 0);

    // Inputs without a trim change nothing.
    mDriver->USBSetup();
    testing::internal::CaptureStdout();
    // Each number is the first one past its range: 64 local inputs, 64 remote inputs and 3 * 128 =
    // 384 slot inputs. Each refusal leaves one trace line.
    mMapper->SetStageBoxInputGain(64, 0);
    mMapper->SetStrondInputGain(64, 0, false);
    mMapper->SetStrondInputGain(384, 0, true);
    EXPECT_EQ(CountTraceLines(testing::internal::GetCapturedStdout()), 3u);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
}

TEST_F(cChannelMapperTest, RemoteIOStatusResetsOnlyItsOwnLocationsTrims)
{
    Start();
    cSyscallPollLocker lock;
    // The two inputs lie on either side of the border between slots 1 and 2, so a reset that
    // starts one input too early shows up at once.
    mMapper->SetStrondInputGain(127, -20 * 256, true); // slot 1's last input (258 + 254)
    mMapper->SetStrondInputGain(128, -20 * 256, true); // slot 2's first input (514)
    mDriver->USBSetup();

    sStrondTrimReset status;
    status.mLocation = 2;
    status.mInputsPerCard = 16;
    status.mNumberOfCards = 2;
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_EQ(mMapper->GetCoefficient(514).mValue, 0x08000000);
    // Two cards of 16 inputs have 32 trims of two coefficients each, so the reset covers 514 to
    // 577 and must leave 578 alone.
    EXPECT_TRUE(mMapper->GetCoefficient(514 + 63).mChanged); // 2 cards x 16 inputs
    EXPECT_FALSE(mMapper->GetCoefficient(514 + 64).mChanged);
    EXPECT_NE(mMapper->GetCoefficient(512).mValue, 0x08000000); // slot 1 untouched

    // An offset that runs past the location's 128 inputs stops at its last
    // trim: neither the next slot's trims nor past the table.
    struct sBound
    {
        UBYTE mLocation;
        int mFirst;
        int mNextLocation; // first entry that must stay untouched
    };
    // Each row names a location, its first trim and the first entry behind its trims. Location 0
    // has 64 inputs from 130 on and the others have 128 each. For location 3 the entry behind is
    // 1026, past the end of the table, so it cannot be read and the check is skipped.
    const sBound bounds[] = {{1, 258, 514}, {3, 770, 1026}, {0, 130, 258}};
    for (const sBound &bound : bounds)
    {
        SCOPED_TRACE(int(bound.mLocation));
        // Entries 514 and 258, the first ones of the neighbouring locations, get a gain other than
        // 1.0. A reset that runs over would change and mark them; at 1.0 the same write would pass
        // unnoticed.
        mMapper->SetStrondInputGain(128, -20 * 256, true);
        mMapper->SetStrondInputGain(0, -20 * 256, true);
        mDriver->USBSetup();
        status.mLocation = bound.mLocation;
        status.mNumberOfCards = 1;
        status.mInputsPerCard = 16;
        // With a card of 16 inputs, offset 120 reaches up to 136 of 128 and offset 56 up to 72 of
        // 64. Only the 8 inputs inside the location may be reset.
        status.mFirstInputOffset = UBYTE(bound.mLocation == 0 ? 56 : 120); // 8 inputs past the end
        mMapper->StrondDeviceStatusChanged(status);
        const int inputs = bound.mLocation == 0 ? 64 : 128;
        // This is the second coefficient of the location's last input, 258 + 2 * 127 + 1 = 513 for
        // location 1. It shows that the reset went right up to the limit and did not stop early.
        EXPECT_TRUE(mMapper->GetCoefficient(UWORD(bound.mFirst + 2 * (inputs - 1) + 1)).mChanged);
        if (bound.mNextLocation < 1026)
        {
            EXPECT_FALSE(mMapper->GetCoefficient(UWORD(bound.mNextLocation)).mChanged);
        }
    }

    // A card with digital assistance keeps its trims; an unknown location traces.
    mDriver->USBSetup();
    status.mLocation = 0;
    status.mFirstInputOffset = 0;
    // The mark is kept per card. With it set for the only card in the status, the reset has
    // nothing to do and no coefficient is touched.
    status.mDigitalAssistance[0] = true;
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
    status.mLocation = 4;
    status.mDigitalAssistance[0] = false;
    testing::internal::CaptureStdout();
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled StrondLocation 4"), std::string::npos);
    EXPECT_FALSE(mMapper->AreCoefficientsChanged());
}

// --- Decoders ----------------------------------------------------------------------

TEST_F(cChannelMapperTest, VersionThreeInputRecordsRecallSourceAOnly)
{
    Start();
    // Channel 1 starts on C, so that the value 0 checked below can only have come from the recall.
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {1, ACTIVE_INPUT_SOURCE_C});
    cSyscallPollLocker lock;
    // In this version a channel's record is a bare three-byte source, 384 bytes for all of them,
    // without an active choice and without the tables B to D.
    std::vector<sAudioSource> records(128, Source(SOURCE_STAGEBOX_INPUT, 0));
    records[1] = Source(SOURCE_ZORVANE_INPUT, 12);
    const tBytes bytes = SourceTable(records);
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, bytes);
    bool recall[128];
    for (bool &flag : recall)
        flag = true;
    bool active = false, a = false, b = false, c = false, d = false;
    int pos = 0;
    mMapper->FullInputChannelPatch(message, pos, 3, recall, true, active, a, b, c, d);
    // The position has to end exactly behind the block, because the rest of a status is read from
    // there.
    EXPECT_EQ(pos, 384);
    EXPECT_TRUE(active);
    EXPECT_TRUE(a);
    // The old record has no choice to restore, so the channel goes back to 0, where table A is
    // heard. Keeping C would hide the source that was just recalled.
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(1), 0);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 1), 0, 0, 0, 9, 12));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 5), 2, 0, 0, 5, 0));

    // A block cut short is refused whole.
    cJTNetMessage shortMessage = MakeCoreMessage(0, 0, 0, 0, tBytes(100, 0));
    // The position starts again at 0 and the block is far shorter than version 4 needs. The length
    // is checked before the first record is read, so channel 1 keeps the source from the recall
    // above.
    pos = 0;
    testing::internal::CaptureStdout();
    mMapper->FullInputChannelPatch(shortMessage, pos, 4, recall, true, active, a, b, c, d);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("runs past"), std::string::npos);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 1), 0, 0, 0, 9, 12));
}

TEST_F(cChannelMapperTest, RecallGuardKeepsInsertSendsOutOfAFilteredRecall)
{
    Start();
    cSyscallPollLocker lock;
    const sAudioSource send = Source(SOURCE_INPUT_INSERT_SEND_1, 3);
    const sAudioSource input = Source(SOURCE_STAGEBOX_INPUT, 3);
    EXPECT_TRUE(mMapper->CanUpdateEvenIfInsertSend(input, send));
    // The first argument says that a recall is running. The second lifts the filter: further down,
    // the same block is accepted in full once it is true.
    mMapper->SetRecallState(true, false);
    mMapper->GetRecallFilter().mFlags[sChannelMapperRecallFilter::INSERT_FLAG] = 1;
    // The guard works in both directions: a kept insert send is not overwritten, and none is
    // brought in by the recall. A change between two ordinary sources is still allowed.
    EXPECT_FALSE(mMapper->CanUpdateEvenIfInsertSend(input, send));
    EXPECT_FALSE(mMapper->CanUpdateEvenIfInsertSend(send, input));
    EXPECT_TRUE(mMapper->CanUpdateEvenIfInsertSend(input, Source(SOURCE_STAGEBOX_INPUT, 4)));

    // A local-output block: output 0 keeps its insert send, output 1 changes.
    std::vector<sAudioSource> outputs;
    for (int k = 0; k < 32; ++k)
        outputs.push_back(mMapper->GetStageBoxOutputSource(k));
    outputs[0] = send;
    outputs[1] = input;
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, SourceTable(outputs));
    // The decoder works on the table it is given, so the test passes a copy. The router entries it
    // writes, from index 0 on, are the real ones.
    sAudioSource table[32];
    for (int k = 0; k < 32; ++k)
        table[k] = mMapper->GetStageBoxOutputSource(k);
    UBYTE changed[32] = {};
    int pos = 0;
    // Returns true because at least one record changed. The marks in `changed` tell which: 1 for
    // output 1 and none for the guarded output 0.
    EXPECT_TRUE(mMapper->RouterOutputPatch(message, pos, table, changed, 32, 0, nullptr));
    EXPECT_TRUE(table[0].IsSameSource(Source(SOURCE_MONO_GROUP, 0)));
    EXPECT_EQ(changed[0], 0);
    EXPECT_TRUE(table[1].IsSameSource(input));
    EXPECT_EQ(changed[1], 1);
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1), 8, 0, 0, 5, 3));

    mMapper->SetRecallState(true, true);
    // The position moved with the first pass, so it has to go back to 0 before the same message
    // can be read again.
    pos = 0;
    EXPECT_TRUE(mMapper->RouterOutputPatch(message, pos, table, changed, 32, 0, nullptr));
    EXPECT_TRUE(table[0].IsSameSource(send));
    // Insert send 1 of channel 3 is read from port 1 at address 3, now that the guard no longer
    // holds it back.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(0), 0, 0, 0, 1, 3));
}
// --- Links and other objects kept in step ---------------------------------------

class cOptionCardsRecorder : public cChannelMapperOptionCards
{
public:
    // Only slot 1 holds a Zorvane card, so a request for any other slot must end without a call to
    // OutputHasMicPre.
    bool IsZorvaneCard(UBYTE slot) const override { return slot == 1; }
    void OutputHasMicPre(UBYTE slot, UBYTE output, bool hasMicPre) override
    {
        // Calls are kept as text such as "1/3 on", for slot, output and state, which makes a
        // failed comparison easy to read.
        mCalls.push_back(std::to_string(slot) + "/" + std::to_string(output) + (hasMicPre ? " on" : " off"));
    }
    std::vector<std::string> mCalls;
};

// Creates two probes under the names the patch bay looks for, then counts the entries in their
// inform lists. The links exist only as messages between the objects, so the core has to settle
// before the lists are checked.
TEST_F(cChannelMapperTest, ZeroDBMicPreLinksAreMadeAndRemovedByName)
{
    Start();
    cProbe *zero = nullptr;
    cProbe *preamp = nullptr;
    std::unique_ptr<cProbe> zeroOwner, preampOwner;
    {
        cSyscallPollLocker lock;
        zeroOwner = std::make_unique<cProbe>("Zero dB Mic-Pre", 4);
        // The name has to match letter for letter. Its number counts from 1 and has two digits, so
        // local input 4 is "05".
        preampOwner = std::make_unique<cProbe>("RirizOdu Analogue Input, Number 05", 8);
        zero = zeroOwner.get();
        preamp = preampOwner.get();
        mMapper->LinkMicPreToZerodB(Source(SOURCE_STAGEBOX_INPUT, 4), false);
        mMapper->LinkMicPreToZerodB(Source(SOURCE_STROND_1_INPUT, 32), false); // no such socket
        mMapper->LinkMicPreToZerodB(Source(SOURCE_ZORVANE_INPUT, 0), false);   // no preamp
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        cSyscallPollLocker lock;
        // Each of the three parameters has to have one listener, neither none nor two. Removing
        // the link below must bring each back to zero.
        for (UWORD parameter : {0x1000, 0x1001, 0x1002})
            EXPECT_EQ(zero->GetNumberOfInformListItems(parameter), 1) << parameter;
        for (UWORD parameter : {0x1001, 0x1003, 0x1004})
            EXPECT_EQ(preamp->GetNumberOfInformListItems(parameter), 1) << parameter; // both ways
        EXPECT_EQ(zero->mSyncs.size(), 3u);
        mMapper->LinkMicPreToZerodB(Source(SOURCE_STAGEBOX_INPUT, 4), true);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    for (UWORD parameter : {0x1000, 0x1001, 0x1002})
        EXPECT_EQ(zero->GetNumberOfInformListItems(parameter), 0) << parameter;
    // The probes are objects on the core, so they are destroyed while the lock is still held and
    // before the fixture takes the core down.
    zeroOwner.reset();
    preampOwner.reset();
}

TEST_F(cChannelMapperTest, GainSharingLinksAPreampToAZorvaneCardOutput)
{
    Start();
    cOptionCardsRecorder cards;
    std::unique_ptr<cProbe> preamp, card;
    {
        cSyscallPollLocker lock;
        // Preamp numbers run on across the remote I/O links, 32 sockets each: link 2 input 2 is 32
        // + 2 + 1 = 35. The option card's name counts from 1 too, so slot 1 is "02".
        preamp = std::make_unique<cProbe>("RirizOdu Strond Analogue Input, Number 35", 8);
        card = std::make_unique<cProbe>("Port B Plus Zorvane. Option Card, 02", 0x210);
        mMapper->SetOptionCards(&cards);
        // Only the first of the three requests has both a Zorvane card and a source with a preamp.
        // The single recorded call at the end shows that the other two did nothing.
        mMapper->DoGainSharingLinking(1, 3, Source(SOURCE_STROND_2_INPUT, 2), false);
        mMapper->DoGainSharingLinking(0, 3, Source(SOURCE_STROND_2_INPUT, 2), false); // not a Zorvane card
        mMapper->DoGainSharingLinking(1, 4, Source(SOURCE_ZORVANE_INPUT, 2), false);  // no preamp
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    for (UWORD parameter : {0x1001, 0x1004, 0x1003})
        EXPECT_EQ(preamp->GetNumberOfInformListItems(parameter), 1) << parameter;
    for (UWORD parameter : {0x1004, 0x1104, 0x1204})
        EXPECT_EQ(card->GetNumberOfInformListItems(parameter), 1) << parameter;
    EXPECT_EQ(cards.mCalls, std::vector<std::string>{"1/3 on"});
    // The patch bay keeps a pointer to this local recorder, so it has to be withdrawn before the
    // test returns.
    mMapper->SetOptionCards(nullptr);
    preamp.reset();
    card.reset();
}

TEST_F(cChannelMapperTest, AnFXReturnFeedingAChannelEndsTheUnitsShortReturn)
{
    Start();
    EXPECT_EQ(Link(P_FIRST_FX_SHORT_RETURN + 1), std::vector<tBytes>{{1}});
    tBytes table = DefaultTableA();
    table[3 * 9] = SOURCE_FX_RETURN;
    // Returns 2 and 3 are the two sides of unit 1. Patching either one to a channel means that the
    // unit's output is used there, which ends its short return.
    table[3 * 9 + 2] = 3; // FX unit 1, right
    Send(P_INPUT_SOURCE_A, table);
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_FX_SHORT_RETURN + 1), std::vector<tBytes>{{0}});
    cSyscallPollLocker lock;
    EXPECT_FALSE(mMapper->IsFXShortReturn(1));
    EXPECT_TRUE(mMapper->IsFXShortReturn(0));
    // A unit's returns are at 8 * unit + 2 and + 3, so the right side of unit 1 is address 11.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 9), 0, 0, 0, 13, 11));
}
// Every parameter and the base methods with payloads of every awkward length
// and random bytes: nothing is read past a payload (the sanitizers watch),
// the core keeps running and the router image keeps its size.
TEST_F(cChannelMapperTest, ArbitraryPayloadsOnEveryParameterDoNoHarm)
{
    Start();
    // A fixed seed makes each run send the same bytes, so a failure can be repeated.
    std::mt19937 random(18);
    // The lengths lie on and around the sizes the decoders need: 19 for a name, 129 for an array
    // request and 384 for a source table, with neighbours one byte shorter and longer.
    const int lengths[] = {0, 1, 2, 3, 19, 128, 129, 383, 384, 385};
    testing::internal::CaptureStdout();
    // Steps through methods 0 to 21, then jumps to 0x1000 and goes on to 0x118F, so the numbers
    // between the base methods and the parameters are not tried.
    for (UWORD method = 0; method < 0x1190; method = UWORD(method < 21 ? method + 1 : method < 0x1000 ? 0x1000 : method + 1))
    {
        if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED ||
            method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE || (method > 1 && method < 10))
            continue; // list keeping and the status methods of the base
        for (int length : lengths)
        {
            tBytes payload(static_cast<size_t>(length), 0);
            for (UBYTE &byte : payload)
                byte = UBYTE(random());
            // Posts the message without waiting for it, since Send would open a second capture.
            // The queue is emptied every 64 methods so it cannot grow without limit.
            SyscallSendMessage(
                MakeCoreMessage(LOCAL_CONNECTION_ID, mMapper->GetHandle(), mPeer->GetHandle(), method, payload));
        }
        if (method % 64 == 0)
            cCoreRunner::Settle();
    }
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR), 3624);
    EXPECT_GT(mMapper->CountDirty(), 128); // the random tables were taken
    // Random bytes go up to 255, but stored choices must stay between 0 and 4, because they select
    // one of the source tables.
    for (int i = 0; i < 128; ++i)
        EXPECT_LE(mMapper->GetActiveInputSourceValue(UBYTE(i)), 4) << i;
    for (int group = 0; group < 12; ++group)
        EXPECT_LE(strlen(mMapper->GetTalkbackGroupName(group)), 18u);
}
// --- Virtual sound check ------------------------------------------------------------

// The patch bay with a hand on the virtual sound-check settings, which their
// own messages change in the running rack.
class cMapperWithSoundCheck : public cChannelMapper
{
public:
    using cChannelMapper::cChannelMapper;
    // Writes the stored settings and nothing else. The caller has to run the matching Configure
    // call afterwards, or the router keeps playing the old routes.
    void SetSoundCheck(UBYTE port, SLONG mode)
    {
        *mVirtualSoundCheckPort = port;
        *mVirtualSoundCheckMode = mode;
    }
};

// Replaces the driver's patch bay with a derived one whose sound-check settings the test can
// write. Everything else of the base fixture keeps working, because its helpers reach the patch
// bay through mMapper.
class cChannelMapperSoundCheckTest : public cChannelMapperTest
{
protected:
    void StartWithSoundCheck()
    {
        // The ordinary start creates the listeners and the store. The driver and its patch bay are
        // then dropped, as two patch bays of the same name must not exist side by side.
        Start();
        cSyscallPollLocker lock;
        mDriver.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE,
                                                                false, false);
        mIdentification = std::make_unique<cZKIdentification>(*mStorage);
        mSoundCheck = MakeNetObject<cMapperWithSoundCheck>(*mStorage, nullptr, nullptr, nullptr, mFilter);
        // mMapper has to follow the new object, since the old pointer went away with the driver.
        // The link recorder is set again for the same reason.
        mMapper = mSoundCheck.get();
        mMapper->SetChannelSelectorManager(&mLinks);
    }
    ~cChannelMapperSoundCheckTest() override
    {
        // Runs before the base destructor, so the patch bay is released under the lock while the
        // core, the identification and the storage still exist.
        cSyscallPollLocker lock;
        mSoundCheck.reset();
    }
    tNetObjectPtr<cMapperWithSoundCheck> mSoundCheck;
};

TEST_F(cChannelMapperSoundCheckTest, RecordingOnZorvaneBlockAFollowsTheInputsAndTheStoredPatchReturns)
{
    StartWithSoundCheck();
    {
        cSyscallPollLocker lock;
        mSoundCheck->SetSoundCheck(3, cChannelMapperBase::VIRTUAL_SOUND_CHECK_RECORD);
        mMapper->ConfigureZorvaneOutputPatchBay();
        // Port 3 records on outputs 48 onwards, one per input channel. Channel 5 plays local input
        // 5 with coefficient 2 + 10 = 12, and its recording output gets exactly the same route.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 48 + 5), 12, 0, 0, 5, 5)); // input 5's source
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 48 + 127), 2 + 126, 0, 0, 5, 63));
        // Block B starts 128 outputs later, at 48 + 128 = 176. It is not the chosen port, so it
        // must keep its own muted patch.
        EXPECT_EQ(mMapper->GetChannelMap(2902 + 176).mMute, 1); // block B keeps its patch
    }
    // Repatching an input moves its recording with it.
    tBytes table = DefaultTableA();
    table[3 * 5] = SOURCE_DELAY_UNIT;
    table[3 * 5 + 2] = 99;
    Send(P_INPUT_SOURCE_A, table);
    {
        cSyscallPollLocker lock;
        // No Configure call is made here: the new source has to reach the recording output through
        // the table message itself.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 48 + 5), 0, 0, 0, 3, 99));
        mSoundCheck->SetSoundCheck(3, cChannelMapperBase::VIRTUAL_SOUND_CHECK_OFF);
        mMapper->ConfigureZorvaneOutputPatchBay();
        // Recording only covers the stored patch and does not replace it. With the mode off, the
        // output returns to what was stored, which is silence.
        EXPECT_EQ(mMapper->GetChannelMap(2902 + 48 + 5).mMute, 1);
    }
}

TEST_F(cChannelMapperSoundCheckTest, PlaybackKeepsTheChannelOnItsVirtualSourceWhileItsPatchChanges)
{
    StartWithSoundCheck();
    {
        cSyscallPollLocker lock;
        mSoundCheck->SetSoundCheck(4, cChannelMapperBase::VIRTUAL_SOUND_CHECK_PLAYBACK);
        mMapper->ConfigureInputPatchBay();
        // Port 4 plays back from Zorvane inputs 172 onwards, so channel 6 hears input 178 in place
        // of its own source.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 6), 0, 0, 0, 9, 172 + 6));
    }
    mLinks.mCalls.clear();
    tBytes table = DefaultTableA();
    table[3 * 6 + 2] = 50;
    Send(P_INPUT_SOURCE_A, table);
    cSyscallPollLocker lock;
    // The new patch is stored and its preamp linked during playback, but the router entry must not
    // move, or the channel would drop out of the playback.
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 6).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 50)));
    EXPECT_EQ(mLinks.mCalls, (std::vector<sLinkCall>{{6, true}, {6, false}}));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 6), 0, 0, 0, 9, 172 + 6));
    mSoundCheck->SetSoundCheck(4, cChannelMapperBase::VIRTUAL_SOUND_CHECK_OFF);
    mMapper->ConfigureInputPatchBay();
    // Once playback is off, the channel takes the source patched in the meantime, input 50 with
    // coefficient 102, and not the one it had before.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(INPUT_BASE + 6), 102, 0, 0, 5, 50));
}

// --- Output, insert-return, external-input and rack patching -------------------

class cInsertRecorder : public cChannelMapperInsertTargets
{
public:
    // Records which inserts the patch bay assigns or releases. Input calls are marked 1 or 2 for
    // the insert they concern, and mix calls 0 in a list of their own.
    void AssignInputInsert1(UBYTE channel, bool assigned, bool internal) override
    {
        mInputs.push_back({1, channel, assigned, internal});
    }
    void AssignInputInsert2(UBYTE channel, bool assigned, bool internal) override
    {
        mInputs.push_back({2, channel, assigned, internal});
    }
    void AssignMixInsert(UBYTE mix, bool assigned, bool internal) override
    {
        mMixes.push_back({0, mix, assigned, internal});
    }
    struct sCall
    {
        int mWhich;
        int mChannel;
        bool mAssigned;
        // True for a return from a unit inside the rack, such as an FX or dynamics unit, and false
        // for one that comes from a socket.
        bool mInternal;
        bool operator==(const sCall &o) const
        {
            return mWhich == o.mWhich && mChannel == o.mChannel && mAssigned == o.mAssigned && mInternal == o.mInternal;
        }
    };
    std::vector<sCall> mInputs;
    std::vector<sCall> mMixes;
};

// A table in which every record is silent. Tests set just the records they need, so the other
// channels have nothing patched.
std::vector<sAudioSource> Muted(int count)
{
    return std::vector<sAudioSource>(size_t(count), Source(SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(cChannelMapperTest, StereoGroupExternalInputTakesAMonoMixOnBothSidesAndAnInputPair)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfStereoGroups = 2;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    EXPECT_EQ(Link(P_STEREO_GROUP_EXTERNAL_INPUTS).size(), 1u);
    UWORD base = 0;
    UBYTE mix = 0;
    UBYTE aux = 0;
    {
        cSyscallPollLocker lock;
        // In the mix processor's block the external inputs are the second group of 64 entries, one
        // per bus.
        base = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MIX_PROCESSOR) + 64);
        mix = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 0);
        aux = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1);
    }
    ASSERT_LT(mix, 63);
    std::vector<sAudioSource> table = Muted(32);
    table[0] = Source(SOURCE_MONO_AUX, 1);
    // There are only two stereo groups, so group 5 has no bus. Its record must still be stored,
    // flagged and passed on, so that it is there when a later configuration has the group.
    table[5] = Source(SOURCE_STAGEBOX_INPUT, 9); // a group this configuration lacks
    Send(P_STEREO_GROUP_EXTERNAL_INPUTS, SourceTable(table));
    EXPECT_EQ(Payloads(*mWatcher, P_STEREO_GROUP_EXTERNAL_INPUTS), std::vector<tBytes>{SourceTable(table)});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix)), 0, 0, 0, 2, UWORD(768 + aux)));
        // A mono mix has no right half, so both sides of the group read the same bus. A reading of
        // "next source" here would bring in the neighbouring aux.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix + 1)), 0, 0, 0, 2, UWORD(768 + aux)));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_STEREO_GROUP_EXTERNAL_INPUTS + 0));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_STEREO_GROUP_EXTERNAL_INPUTS + 5));
        EXPECT_EQ(mMapper->CountDirty(), 2);
    }
    table[0] = Source(SOURCE_STAGEBOX_INPUT, 4);
    Send(P_STEREO_GROUP_EXTERNAL_INPUTS, SourceTable(table));
    cSyscallPollLocker lock;
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix)), 10, 0, 0, 5, 4));
    // A socket does have a neighbour: inputs 4 and 5 form the pair, with coefficients 10 and 12.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix + 1)), 12, 0, 0, 5, 5));
}

TEST_F(cChannelMapperTest, AnInsertReturnChangeAssignsEveryInsertAndOnlyChangedRecordsAreFlagged)
{
    Start();
    cInsertRecorder inserts;
    UWORD base = 0;
    std::unique_ptr<cProbe> zero, preamp;
    {
        cSyscallPollLocker lock;
        zero = std::make_unique<cProbe>("Zero dB Mic-Pre", 4);
        preamp = std::make_unique<cProbe>("RirizOdu Analogue Input, Number 11", 8);
        mMapper->SetInsertTargets(&inserts);
        // The returns of the first insert start 512 entries into the input processor's block.
        base = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_INPUT_PROCESSOR) + 512);
    }
    std::vector<sAudioSource> table = Muted(128);
    table[3] = Source(SOURCE_STAGEBOX_INPUT, 10);
    table[5] = Source(SOURCE_FX_RETURN, 2);
    Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(table));
    {
        cSyscallPollLocker lock;
        // One changed table leads to a call for every channel, also for those without a return,
        // while flags are raised only for the two records that differ.
        ASSERT_EQ(inserts.mInputs.size(), 128u);
        EXPECT_EQ(inserts.mInputs[3], (cInsertRecorder::sCall{1, 3, true, false}));
        // The FX unit is in the rack, so this insert is internal. Channel 3 above returns from a
        // socket and is not.
        EXPECT_EQ(inserts.mInputs[5], (cInsertRecorder::sCall{1, 5, true, true}));
        EXPECT_EQ(inserts.mInputs[6], (cInsertRecorder::sCall{1, 6, false, false}));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + 3)), 22, 0, 0, 5, 10));
        EXPECT_EQ(mMapper->CountDirty(), 2);
        inserts.mInputs.clear();
    }
    // The same table again changes nothing and assigns nothing.
    Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(table));
    ASSERT_TRUE(cCoreRunner::Settle());
    cSyscallPollLocker lock;
    EXPECT_TRUE(inserts.mInputs.empty());
    // The returning socket was tied to the 0 dB preamp and let go again.
    EXPECT_GE(zero->mSyncs.size(), 1u);
    EXPECT_EQ(zero->GetNumberOfInformListItems(0x1000), 0);
    // The recorder is a local object, so the patch bay must let go of it before the test ends.
    mMapper->SetInsertTargets(nullptr);
    zero.reset();
    preamp.reset();
}

TEST_F(cChannelMapperTest, AMutedStereoMixInsertReturnReleasesBothSides)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        configuration.mNumberOfStereoAuxes = 1;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    cInsertRecorder inserts;
    UBYTE mix = 0;
    UWORD base = 0;
    {
        cSyscallPollLocker lock;
        mMapper->SetInsertTargets(&inserts);
        mix = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0);
        // The mix inserts' returns are the fourth group of 64 entries in the block, and the right
        // side of a stereo mix is the next entry.
        base = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MIX_PROCESSOR) + 192);
    }
    std::vector<sAudioSource> table = Muted(32);
    table[0] = Source(SOURCE_DYNAMICS_UNIT, 6);
    Send(P_STEREO_AUX_INSERT_RETURNS, SourceTable(table));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(inserts.mMixes, (std::vector<cInsertRecorder::sCall>{{0, mix, true, true}, {0, mix + 1, true, true}}));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix)), 0, 0, 0, 12, 6));
        // Dynamics unit 6 takes the left side, and the right side goes to the next unit, 7,
        // without being named in the message.
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(base + mix + 1)), 0, 0, 0, 12, 7));
        inserts.mMixes.clear();
    }
    table[0] = Source(SOURCE_MUTED_CHANNEL, 0);
    Send(P_STEREO_AUX_INSERT_RETURNS, SourceTable(table));
    cSyscallPollLocker lock;
    // The message mutes one record, but a stereo mix has two inserts. Both have to be released, or
    // the right side would wait for a signal that no longer comes.
    EXPECT_EQ(inserts.mMixes, (std::vector<cInsertRecorder::sCall>{{0, mix, false, false}, {0, mix + 1, false, false}}));
    EXPECT_EQ(mMapper->GetChannelMap(UWORD(base + mix)).mMute, 1);
    mMapper->SetInsertTargets(nullptr);
}

TEST_F(cChannelMapperTest, ZorvaneOutputsSkipTheHeadphonePairAndTheUnusedRecords)
{
    Start();
    std::vector<sAudioSource> table;
    {
        cSyscallPollLocker lock;
        // The test starts from the table in force, so the records edited below are the only ones
        // that can count as changes.
        for (int k = 0; k < 512; ++k)
            table.push_back(mMapper->GetZorvaneOutputSource(k));
    }
    const UWORD base = 2902;
    // Outputs 14 and 15 carry the headphone PAFL by default. Their route is kept here to show that
    // a table message cannot take them over.
    const sChannelMap headphone = Entry(base + 14);
    table[14] = Source(SOURCE_STAGEBOX_INPUT, 1);
    table[15] = Source(SOURCE_STAGEBOX_INPUT, 2);
    table[20] = Source(SOURCE_STAGEBOX_INPUT, 3);
    table[100] = Source(SOURCE_STAGEBOX_INPUT, 4);
    table[305] = Source(SOURCE_STAGEBOX_INPUT, 5);
    table[400] = Source(SOURCE_STAGEBOX_INPUT, 6);
    Send(P_ZORVANE_OUTPUT_PATCH, SourceTable(table));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetZorvaneOutputSource(14).IsSameSource(Source(SOURCE_PAFL, 0)));
    EXPECT_TRUE(mMapper->GetChannelMap(base + 14).SameRoute(headphone));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(base + 20), 8, 0, 0, 5, 3));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(base + 100), 10, 0, 0, 5, 4));
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(base + 305), 12, 0, 0, 5, 5));
    // Record 400 is one of the unused ones, so its new source is dropped. Of the six edits, only
    // 20, 100 and 305 are stored and flagged.
    EXPECT_FALSE(mMapper->GetZorvaneOutputSource(400).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 6)));
    EXPECT_EQ(mMapper->CountDirty(), 3);
    for (int k : {20, 100, 305})
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_ZORVANE_OUTPUTS + k)) << k;
}

TEST_F(cChannelMapperTest, LegacyTalkToPAFLRecordsBecomeLeftRightPairs)
{
    struct sCase
    {
        sAudioSource mOld;
        sAudioSource mLeft;
        sAudioSource mRight;
    };
    // Old records hold one source for both sides. The first step finds the left half: main 5
    // becomes main 4. The second takes that left half and finds the right one, main 5. Main 2 and
    // a local input have no partner and are used on both sides.
    const sCase cases[] = {
        {Source(SOURCE_MAIN, 5), Source(SOURCE_MAIN, 4), Source(SOURCE_MAIN, 5)},
        {Source(SOURCE_MAIN, 1), Source(SOURCE_MAIN, 0), Source(SOURCE_MAIN, 1)},
        {Source(SOURCE_MAIN, 2), Source(SOURCE_MAIN, 2), Source(SOURCE_MAIN, 2)},
        {Source(SOURCE_STEREO_AUX, 7), Source(SOURCE_STEREO_AUX, 6), Source(SOURCE_STEREO_AUX, 7)},
        {Source(SOURCE_FX_RETURN, 2), Source(SOURCE_FX_RETURN, 2), Source(SOURCE_FX_RETURN, 3)},
        {Source(SOURCE_ZORVANE_INPUT, 301), Source(SOURCE_ZORVANE_INPUT, 300), Source(SOURCE_ZORVANE_INPUT, 301)},
        {Source(SOURCE_STAGEBOX_INPUT, 9), Source(SOURCE_STAGEBOX_INPUT, 9), Source(SOURCE_STAGEBOX_INPUT, 9)},
    };
    for (const sCase &c : cases)
    {
        // The second function expects the result of the first, not the old source; the two have to
        // be called in this order.
        const sAudioSource left = cChannelMapper::LegacyExternalTalkToPAFLValidationLHS(c.mOld);
        EXPECT_TRUE(left.IsSameSource(c.mLeft)) << c.mOld.mSourceType << "/" << c.mOld.mSourceNumber;
        EXPECT_TRUE(cChannelMapper::LegacyExternalTalkToPAFLValidationRHS(left).IsSameSource(c.mRight))
            << c.mOld.mSourceType << "/" << c.mOld.mSourceNumber;
    }

    Start();
    std::vector<sAudioSource> old = Muted(8);
    old[0] = Source(SOURCE_ZORVANE_INPUT, 301);
    tBytes payload = SourceTable(old);
    // The old block holds eight records, 24 bytes, followed by 6 bytes that are not read as
    // sources. The filler 0xEE would show up in a route if they were.
    payload.resize(payload.size() + 6, 0xEE);
    cSyscallPollLocker lock;
    cJTNetMessage message = MakeCoreMessage(0, 0, 0, 0, payload);
    int pos = 0;
    EXPECT_TRUE(mMapper->ExternalTalkToPAFLPatch(message, pos, 1));
    // The 6 trailing bytes are skipped too: 24 + 6 = 30. Stopping at 24 would shift everything
    // that follows in an old status.
    EXPECT_EQ(pos, 30);
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_EXTERNAL_TALK_TO_PAFL + 0));
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_EXTERNAL_TALK_TO_PAFL + 1));
    const UWORD monitor = mMapper->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR);
    // The left sides are in one row of the monitor processor and the right sides in another, 8
    // entries further on.
    const sChannelMap left = mMapper->GetChannelMap(UWORD(monitor + 40));
    const sChannelMap right = mMapper->GetChannelMap(UWORD(monitor + 48));
    EXPECT_TRUE(SameRoute(left, 0, 0, 0, 9, 300));
    EXPECT_TRUE(SameRoute(right, 0, 0, 0, 9, 301));
    // A short legacy block is not read.
    cJTNetMessage shortMessage = MakeCoreMessage(0, 0, 0, 0, tBytes(29, 0));
    pos = 0;
    EXPECT_FALSE(mMapper->ExternalTalkToPAFLPatch(shortMessage, pos, 3));
    // A refused block leaves the position where it was, so the caller can tell that nothing was
    // used up.
    EXPECT_EQ(pos, 0);
}

TEST_F(cChannelMapperTest, TalkbackAndRackPatchesReachTheirDestinations)
{
    Start([](cZKIdentification &identification) {
        sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
        // With two sends configured, FX unit 0 has a live bus to read, so the check on entry 3400
        // can show that the rack message left it playing.
        configuration.mNumberOfMonoFXSends = 2;
        ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
    });
    UWORD monitor = 0;
    {
        cSyscallPollLocker lock;
        monitor = mMapper->GetChannelMapIndex(cChannelMapper::PORT_MONITOR_PROCESSOR);
    }
    Send(P_TALKBACK_PATCH, SourceTable({Source(SOURCE_STAGEBOX_INPUT, 7)}));
    std::vector<sAudioSource> rack;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(monitor + 16)), 16, 0, 0, 5, 7));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_SOURCE));
        for (int k = 0; k < 32; ++k)
            rack.push_back(mMapper->GetFXRackInputSource(k));
    }
    rack[4] = Source(SOURCE_STAGEBOX_INPUT, 1);
    Send(P_RACK_PATCH, SourceTable(rack));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetFXRackInputSource(4).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 1)));
    // Input 4 is the left side of unit 2, which has no send of its own here. The local input
    // patched to it is heard all the same.
    EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(3400 + 4), 4, 0, 0, 5, 1));
    EXPECT_EQ(mMapper->GetChannelMap(3400 + 0).mMute, 0); // FX send 1 is configured
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_RACK_PATCH + 4));
    // One flag for the talkback source and one for rack input 4. The other 31 rack records were
    // sent unchanged and must not be flagged.
    EXPECT_EQ(mMapper->CountDirty(), 2);
}

// Every output-patch parameter refuses a payload one byte short of its
// table, with a trace, and changes nothing.
TEST_F(cChannelMapperTest, ShortOutputPatchesAreRefusedWithATrace)
{
    Start();
    const UWORD parameters[] = {P_LOCAL_OUTPUT_PATCH, P_INPUT_INSERT_RETURN_2_PATCH, P_FIRST_IO_MODULE_OUTPUT_PATCH + 2,
                                P_ZORVANE_OUTPUT_PATCH, P_STROND_2_OUTPUT_PATCH, P_VJ_OUTPUT_PATCH,
                                P_MAIN_EXTERNAL_INPUTS, P_STEREO_MATRIX_INSERT_RETURNS, P_RACK_PATCH, P_TALKBACK_PATCH,
                                P_EXTERNAL_TALK_TO_PAFL_PATCH, P_DYNAMICS_UNIT_PATCH, P_IMX6_PATCH};
    for (UWORD parameter : parameters)
    {
        SCOPED_TRACE(parameter);
        // The length comes from the patch bay's own table, so the test follows when a table grows.
        // A parameter missing there would fail the check above zero.
        const int length = cChannelMapper::OutputPatchLength(parameter);
        ASSERT_GT(length, 0);
        const std::string trace = Send(parameter, tBytes(size_t(length - 1), 0));
        EXPECT_NE(trace.find("needs " + std::to_string(length)), std::string::npos) << trace;
    }
    cSyscallPollLocker lock;
    // The payloads are all zero, which is a valid source, so a decoder that read one of them would
    // leave flags behind.
    EXPECT_EQ(mMapper->CountDirty(), 0);
}

// --- Status --------------------------------------------------------------------

class cChannelMapperStatusTest : public cChannelMapperTest
{
protected:
    // The status the mapper answers the peer.
    tBytes Status()
    {
        // Asks as the peer, and the reply carries the complete status. An empty result is returned
        // when no reply came, so callers check the size before they index it.
        Send(M_ALL_GET_CURRENT_STORE, {});
        const std::vector<tBytes> replies = Payloads(*mPeer, M_REPLY_OK);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? tBytes() : replies.back();
    }
    // Overwrites the three bytes of one source inside a status, at a byte offset. This lets a test
    // edit a saved scene without sending it to the patch bay.
    static void PutSource(tBytes &status, int offset, const sAudioSource &source)
    {
        status[size_t(offset)] = UBYTE(source.mSourceType);
        status[size_t(offset) + 1] = UBYTE(source.mSourceNumber >> 8);
        status[size_t(offset) + 2] = UBYTE(source.mSourceNumber);
    }
    // The same state written in the layout of version 1, 2 or 3.
    static tBytes ToOlderVersion(const tBytes &v5, UBYTE version)
    {
        tBytes old{version};
        // In version 5 a channel takes 13 bytes: the active choice and four sources of 3 bytes.
        // The older layouts have source A alone, which is bytes 1 to 3 of the record.
        for (int i = 0; i < 128; ++i)
            old.insert(old.end(), v5.begin() + 1 + 13 * i + 1, v5.begin() + 1 + 13 * i + 4);
        // Version 1 lacks the sound-check part, bytes 1665 to 2563, so its copy starts at 2564
        // with the insert returns.
        old.insert(old.end(), v5.begin() + (version >= 2 ? 1665 : 2564), v5.begin() + 6827); // .. rack
        // The eight talk-to-PAFL records are 6 bytes each now, left and right. Older versions
        // stored one source, so only the left half is copied, and the 6 zero bytes after them
        // bring the block to 30.
        for (int j = 0; j < 8; ++j)
            old.insert(old.end(), v5.begin() + 6827 + 6 * j, v5.begin() + 6827 + 6 * j + 3);
        old.insert(old.end(), 6, 0);
        // Each version ends one table later: 1 before the dynamics units, 2 before the serial
        // patch, 3 behind it. For version 3 the sum is 1 + 384 + 5162 + 30 + 1668 = 7245 bytes.
        const int end = version == 1 ? 8339 : version == 2 ? 8531 : 8543; // VJ, dynamics, serial I/O
        old.insert(old.end(), v5.begin() + 6875, v5.begin() + end);
        return old;
    }
};

TEST_F(cChannelMapperStatusTest, StatusIsVersionFiveWithEveryTableAtItsOffset)
{
    Start();
    const tBytes status = Status();
    // The talkback groups come last, twelve records of 148 bytes from 8556 on: 8556 + 1776 =
    // 10332.
    ASSERT_EQ(status.size(), 10332u);
    EXPECT_EQ(status[0], 5);
    EXPECT_EQ(tBytes(status.begin() + 1, status.begin() + 5), (tBytes{0, 0, 0, 0})); // channel 1 on local input 1
    // The sound-check patch follows the version byte and 128 channel records of 13 bytes: 1 + 1664
    // = 1665.
    EXPECT_EQ(tBytes(status.begin() + 1665, status.begin() + 1668), (tBytes{SOURCE_VIRTUAL_SOUND_CHECK_PORT, 0, 0}));
    EXPECT_EQ(status[2563], 128); // range end
    EXPECT_EQ(tBytes(status.begin() + 6632 + 3, status.begin() + 6638), (tBytes{SOURCE_MONO_GROUP, 0, 1}));
    EXPECT_EQ(tBytes(status.begin() + 6731, status.begin() + 6734), (tBytes{SOURCE_FX_SEND, 0, 0}));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&status[8556 + 1])), "Talkback Group 1");
    // A group's record starts with its colour and the name comes right behind it, which is why the
    // name is read at offset + 1.
    EXPECT_EQ(status[8556], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&status[8556 + 148 * 11 + 1])), "Talkback Group 12");
}

TEST_F(cChannelMapperStatusTest, AFullRecallRestoresTheTablesAndAnEqualOneChangesNothing)
{
    Start();
    const tBytes saved = Status();
    std::vector<sAudioSource> outputs;
    {
        cSyscallPollLocker lock;
        for (int k = 0; k < 32; ++k)
            outputs.push_back(mMapper->GetStageBoxOutputSource(k));
    }
    outputs[1] = Source(SOURCE_STAGEBOX_INPUT, 7);
    Send(P_LOCAL_OUTPUT_PATCH, SourceTable(outputs));
    // The watcher is linked after the change, so the one payload expected later comes from the
    // recall and not from the message above.
    EXPECT_EQ(Link(P_LOCAL_OUTPUT_PATCH).size(), 1u);
    EXPECT_EQ(Link(P_TALKBACK_ADDITIVE_MODE).size(), 1u);
    Send(M_ALL_SET_CURRENT_STORE, saved);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetStageBoxOutputSource(1).IsSameSource(Source(SOURCE_MONO_GROUP, 1)));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(1), 0, 0, 0, 2, 768 + 1));
    }
    EXPECT_EQ(Payloads(*mWatcher, P_LOCAL_OUTPUT_PATCH).size(), 1u);
    // Reading the status again must give the saved bytes exactly, so this covers every table and
    // not just the output that was changed.
    EXPECT_EQ(Status(), saved);
    mWatcher->Take();
    // The same status again: no table is informed, talkback still is.
    Send(M_ALL_SET_CURRENT_STORE, saved);
    // Two methods have to be counted in the same batch, so the messages are taken as a whole;
    // Payloads would throw away the second kind.
    const std::vector<sReceived> received = mWatcher->Take();
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const sReceived &r) { return r.mMethod == P_LOCAL_OUTPUT_PATCH; }),
              0);
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const sReceived &r) { return r.mMethod == P_TALKBACK_ADDITIVE_MODE; }),
              1);
}

TEST_F(cChannelMapperStatusTest, FiltersKeepTheirBaysAndTheSerialPatchIsAlwaysRecalled)
{
    Start();
    const tBytes saved = Status();
    // Moves one item in each bay away from the saved state: the outputs, the first insert returns,
    // the serial patch and input table A. It is run before each recall, so that whatever comes
    // back must have come from that recall.
    auto change = [&] {
        std::vector<sAudioSource> outputs = Muted(32);
        Send(P_LOCAL_OUTPUT_PATCH, SourceTable(outputs));
        std::vector<sAudioSource> returns = Muted(128);
        returns[0] = Source(SOURCE_ZORVANE_INPUT, 2); // a socket without a preamp
        Send(P_INPUT_INSERT_RETURN_1_PATCH, SourceTable(returns));
        std::vector<sAudioSource> serial = Muted(4);
        Send(P_IMX6_PATCH, SourceTable(serial));
        tBytes table = DefaultTableA();
        table[2] = 33;
        Send(P_INPUT_SOURCE_A, table);
    };
    change();
    {
        cSyscallPollLocker lock;
        sChannelMapperRecallFilter filter;
        // A flag that is set keeps its part out of the recall. Index 2 stands for the outputs, so
        // they stay muted while the inputs return to the saved patch.
        filter.mFlags[2] = 1; // keep the outputs
        mMapper->SetRecallFilter(filter);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, saved);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(NO_AUDIO_SOURCE));
        // The serial patch has no flag of its own and comes back whatever the filter says.
        EXPECT_TRUE(mMapper->GetiMX6InputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
        EXPECT_TRUE(mMapper->GetInputChannelSource(0, 0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
        mMapper->SetRecallFilter(sChannelMapperRecallFilter());
    }
    // Bay flags 1, 0, 1: only the insert bay (and the serial patch) comes back.
    change();
    // Three bay bytes stand in front of a complete status, and here as well 1 means keep. Outputs
    // and inputs therefore hold the changed values: output 0 stays silent and channel 0 stays on
    // input 33.
    tBytes bays{1, 0, 1};
    bays.insert(bays.end(), saved.begin(), saved.end());
    Send(M_SET_STATUS_EXTRACT_FILTERS, bays);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(NO_AUDIO_SOURCE));
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 33)));
    EXPECT_TRUE(mMapper->GetiMX6InputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 0)));
    EXPECT_EQ(mMapper->GetChannelMap(UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_INPUT_PROCESSOR) + 512)).mMute,
              1);
    // The filter the scene manager set is back after the bay recall.
    EXPECT_EQ(mMapper->GetRecallFilter().mFlags[0], 0);
    EXPECT_EQ(mMapper->GetRecallFilter().mInputs[5], 0);
}

TEST_F(cChannelMapperStatusTest, AKeptInputRecallsItsSourcesButNotItsActiveSource)
{
    Start();
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {5, 2});
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {6, 2});
    // The saved status has channels 5 and 6 on choice 2, and channel 5 also gets a new A source.
    // Both are then set to 0, so that restored and kept values can be told apart.
    tBytes saved = Status();
    PutSource(saved, 1 + 13 * 5 + 1, Source(SOURCE_STAGEBOX_INPUT, 40));
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {5, 0});
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {6, 0});
    {
        cSyscallPollLocker lock;
        mMapper->SetInputRecallFilter(5, true);
    }
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, saved);
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->GetInputChannelSource(0, 5).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 40)));
    // The filter on an input covers its active choice only. Channel 5 gets the saved source 40 but
    // stays on 0, while channel 6, which has no filter, returns to 2.
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(5), 0);
    EXPECT_EQ(mMapper->GetActiveInputSourceValue(6), 2);
    mMapper->SetInputRecallFilter(5, false);
}

TEST_F(cChannelMapperStatusTest, BadVersionsAndShortStatusesAreDroppedWithATrace)
{
    Start();
    const tBytes saved = Status();
    struct sCase
    {
        tBytes mPayload;
        const char *mTrace;
    };
    tBytes cutFive(saved.begin(), saved.end() - 1);
    // The shortened status also names another source for output 0. If it were decoded up to the
    // missing byte, the check on output 0 at the end would notice.
    PutSource(cutFive, 6632, Source(SOURCE_STAGEBOX_INPUT, 9));
    tBytes cutOne = ToOlderVersion(saved, 1);
    cutOne.pop_back();
    tBytes zero = saved;
    zero[0] = 0;
    tBytes six = saved;
    six[0] = 6;
    const sCase cases[] = {{{}, "without its version byte"},
                           {zero, "Version number mismatch: 0"},
                           {six, "Version number mismatch: 6"},
                           {cutFive, "needs 10332"},
                           {cutOne, "needs 6142"}};
    for (const sCase &c : cases)
    {
        const std::string trace = Send(M_ALL_SET_CURRENT_STORE, c.mPayload);
        EXPECT_NE(trace.find(c.mTrace), std::string::npos) << trace;
    }
    // Three bay bytes with no status behind them: there is not even a version byte to read, so the
    // request is dropped.
    const std::string bayTrace = Send(M_SET_STATUS_EXTRACT_FILTERS, {0, 0, 0});
    EXPECT_NE(bayTrace.find("ignored"), std::string::npos) << bayTrace;
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->CountDirty(), 0);
    EXPECT_TRUE(mMapper->GetStageBoxOutputSource(0).IsSameSource(Source(SOURCE_MONO_GROUP, 0)));
}

TEST_F(cChannelMapperStatusTest, OlderVersionsClearDynamicsAndPickOneTalkbackGroup)
{
    Start();
    tBytes saved = Status();
    // A source is placed in the dynamics table first, since clearing it could not be seen if it
    // were empty already.
    PutSource(saved, 8339, Source(SOURCE_STAGEBOX_INPUT, 3)); // dynamics unit 1
    PutSource(saved, 6827, Source(SOURCE_MAIN, 1));            // talk-to-PAFL 1 left
    Send(M_ALL_SET_CURRENT_STORE, saved);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetDynamicsInputSource(0).IsSameSource(Source(SOURCE_STAGEBOX_INPUT, 3)));
    }
    // Version 1 has no dynamics table. The recall has to clear the units, or a unit would go on
    // playing the source of the show before.
    Send(M_ALL_SET_CURRENT_STORE, ToOlderVersion(saved, 1));
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetDynamicsInputSource(0).IsSameSource(NO_AUDIO_SOURCE));
        // The old record holds main 1 for both sides. Splitting it gives main 0 and main 1, so the
        // right half changes and is flagged even though the old status has no such record.
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_EXTERNAL_TALK_TO_PAFL + 1));
    }
    // Version 4: one byte names the single active group.
    struct sCase
    {
        UBYTE mGroup;
        int mActive; // -1 for none
    };
    // Groups are numbered 0 to 11. Byte 3 selects group 3, and 12 lies outside, so it stands for
    // no active group.
    for (const sCase &c : {sCase{3, 3}, sCase{12, -1}})
    {
        tBytes v4(saved.begin(), saved.begin() + 8543);
        // Version 4 has one byte at 8543 where version 5 has 13, so the groups start at 8544 and
        // the status is 12 bytes shorter: 10332 - 12 = 10320.
        v4[0] = 4;
        v4.push_back(c.mGroup);
        v4.insert(v4.end(), saved.begin() + 8556, saved.end());
        ASSERT_EQ(v4.size(), 10320u);
        // Puts an X over the first letter of the name. Reading "Xalkback Group 1" back proves that
        // the groups were decoded from version 4's own offset.
        v4[8544 + 1] = 'X'; // group 1's name
        Send(M_ALL_SET_CURRENT_STORE, v4);
        cSyscallPollLocker lock;
        for (int g = 0; g < 12; ++g)
            EXPECT_EQ(mMapper->IsTalkbackGroupActive(g), g == c.mActive) << g;
        EXPECT_FALSE(mMapper->IsTalkbackAdditive());
        EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(0)), "Xalkback Group 1");
    }
}

// --- Scene update --------------------------------------------------------------

class cChannelMapperUpdateTest : public cChannelMapperStatusTest
{
protected:
    // The peer's update request; answers the reply's method and payload.
    std::pair<UWORD, tBytes> Update(const tBytes &scene)
    {
        Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
        // Skips any other messages the peer holds and returns the first answer, good or bad.
        // Method 0 stands for no answer and matches neither reply.
        for (const sReceived &received : mPeer->Take())
            if (received.mMethod == M_REPLY_OK || received.mMethod == M_REPLY_FAIL)
                return {received.mMethod, received.mPayload};
        ADD_FAILURE() << "no answer";
        return {0, {}};
    }
    // Cuts the bytes of one or more records out of a status; the default length of 3 is a single
    // source.
    static tBytes At(const tBytes &status, int offset, int bytes = 3)
    {
        return tBytes(status.begin() + offset, status.begin() + offset + bytes);
    }
};

// An update starts from a scene and replaces in it only the items changed since tracking began.
// Outputs 1 and 2 differ from the scene, but only output 1 is changed while tracking, so only that
// one may be replaced.
TEST_F(cChannelMapperUpdateTest, TrackingTakesTheChangedItemsAndNothingChangedIsRefused)
{
    Start();
    tBytes scene = Status();
    PutSource(scene, 6632 + 3 * 2, Source(SOURCE_STAGEBOX_INPUT, 20)); // the scene's output 3
    PutSource(scene, 6632 + 3 * 1, Source(SOURCE_STAGEBOX_INPUT, 21)); // and output 2
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // Tracking has just begun and no item is flagged, so there is nothing to put into the scene
    // and the request is answered with a failure.
    EXPECT_EQ(Update(scene).first, M_REPLY_FAIL);

    std::vector<sAudioSource> outputs;
    {
        cSyscallPollLocker lock;
        for (int k = 0; k < 32; ++k)
            outputs.push_back(mMapper->GetStageBoxOutputSource(k));
    }
    outputs[1] = Source(SOURCE_STAGEBOX_INPUT, 7);
    Send(P_LOCAL_OUTPUT_PATCH, SourceTable(outputs));
    const tBytes before = Status();
    const auto answer = Update(scene);
    ASSERT_EQ(answer.first, M_REPLY_OK);
    ASSERT_EQ(answer.second.size(), 10332u);
    // Output 1 was changed under tracking, so the answer has the current source 7 and not the
    // scene's 21. Output 2 keeps the scene's 20, although the patch bay itself plays something
    // else there.
    EXPECT_EQ(At(answer.second, 6632 + 3), SourceTable({Source(SOURCE_STAGEBOX_INPUT, 7)}));
    EXPECT_EQ(At(answer.second, 6632 + 6), SourceTable({Source(SOURCE_STAGEBOX_INPUT, 20)}));
    // The update leaves the object alone.
    EXPECT_EQ(Status(), before);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {0});
}

TEST_F(cChannelMapperUpdateTest, TheUpdateFilterKeepsItsPartsAndOutputsAreInsertAware)
{
    Start();
    const sAudioSource send = Source(SOURCE_INPUT_INSERT_SEND_1, 4);
    std::vector<sAudioSource> outputs = Muted(128);
    outputs[0] = send;                              // current: an insert send
    outputs[1] = Source(SOURCE_STAGEBOX_INPUT, 1); // current: plain
    Send(P_FIRST_IO_MODULE_OUTPUT_PATCH, SourceTable(outputs));
    tBytes scene = Status();
    // Together with the current table, the scene's three records give the combinations that
    // matter: an insert send only in the current state, one only in the scene, and none in either.
    PutSource(scene, 6875, Source(SOURCE_STAGEBOX_INPUT, 30));
    PutSource(scene, 6875 + 3, Source(SOURCE_INPUT_INSERT_SEND_2, 9));
    PutSource(scene, 6875 + 6, Source(SOURCE_STAGEBOX_INPUT, 31));
    struct sCase
    {
        bool mInsertKept;
        bool mOutputsKept;
        std::vector<sAudioSource> mExpected;
    };
    // With no flag the scene comes back as it was. With the insert flag, a record takes the
    // current source when either side is an insert send, which is true for the first two. With the
    // outputs flag, all three take the current source.
    const sCase cases[] = {
        {false, false, {Source(SOURCE_STAGEBOX_INPUT, 30), Source(SOURCE_INPUT_INSERT_SEND_2, 9), Source(SOURCE_STAGEBOX_INPUT, 31)}},
        {true, false, {send, Source(SOURCE_STAGEBOX_INPUT, 1), Source(SOURCE_STAGEBOX_INPUT, 31)}},
        {false, true, {send, Source(SOURCE_STAGEBOX_INPUT, 1), Source(SOURCE_MUTED_CHANNEL, 0)}},
    };
    for (const sCase &c : cases)
    {
        {
            cSyscallPollLocker lock;
            sChannelMapperRecallFilter scope;
            // In an update a set flag puts its part into the scene: index 1 is for the inserts and
            // 2 for the outputs.
            scope.mFlags[1] = c.mInsertKept;
            scope.mFlags[2] = c.mOutputsKept;
            mMapper->SetUpdateFilter(scope);
        }
        const auto answer = Update(scene);
        ASSERT_EQ(answer.first, M_REPLY_OK);
        EXPECT_EQ(At(answer.second, 6875, 9), SourceTable(c.mExpected)) << c.mInsertKept << c.mOutputsKept;
    }
}

TEST_F(cChannelMapperUpdateTest, AnOlderSceneIsAnsweredAsVersionFive)
{
    Start();
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {2, 2});
    Send(P_SET_CHANNEL_ACTIVE_INPUT_SOURCE, {3, 2});
    std::vector<sAudioSource> tableB = Muted(128);
    tableB[2] = Source(SOURCE_STAGEBOX_INPUT, 9); // a B source the scene lacks
    Send(P_INPUT_SOURCE_B, SourceTable(tableB));
    tBytes current = Status();
    ASSERT_EQ(At(current, 1 + 13 * 2 + 4), SourceTable({tableB[2]}));
    PutSource(current, 6827, Source(SOURCE_MAIN, 5));
    // Version 3 holds one source per channel and one per talk-to-PAFL record, so the active
    // choices, the B source and the right halves are gone from this scene and have to be filled in
    // for the answer.
    tBytes scene = ToOlderVersion(current, 3);
    ASSERT_EQ(scene.size(), 7245u);
    {
        cSyscallPollLocker lock;
        sChannelMapperRecallFilter scope;
        scope.mInputs[3] = 1; // channel 4's active source is in the update
        mMapper->SetUpdateFilter(scope);
    }
    const auto answer = Update(scene);
    ASSERT_EQ(answer.first, M_REPLY_OK);
    ASSERT_EQ(answer.second.size(), 10332u);
    EXPECT_EQ(answer.second[0], 5);
    EXPECT_EQ(answer.second[1 + 13 * 2], 0);
    // Channel 3 is in the update, so its current choice 2 goes into the answer. Channel 2 is not,
    // and as the old scene has no choice for it, it gets 0.
    EXPECT_EQ(answer.second[1 + 13 * 3], 2);
    EXPECT_EQ(At(answer.second, 1 + 13 * 2 + 4), SourceTable({NO_AUDIO_SOURCE}));
    // The single old source main 5 is the right side of a pair, so the answer holds main 4 on the
    // left and main 5 on the right.
    EXPECT_EQ(At(answer.second, 6827, 6), SourceTable({Source(SOURCE_MAIN, 4), Source(SOURCE_MAIN, 5)}));

    tBytes bad = scene;
    bad[0] = 9;
    // An unknown version and a scene one byte short are both refused, with an empty payload, so no
    // half-built scene reaches the peer.
    EXPECT_EQ(Update(bad), (std::pair<UWORD, tBytes>{M_REPLY_FAIL, {}}));
    scene.pop_back();
    EXPECT_EQ(Update(scene), (std::pair<UWORD, tBytes>{M_REPLY_FAIL, {}}));
}

// The message carries the 64 bus assignments of the only group an old show knows. They go into the
// first group, which becomes the one active group and gets its default name and colour.
TEST_F(cChannelMapperUpdateTest, ResettingGroupOneFromAnOldShowMakesItTheOnlyGroup)
{
    Start();
    EXPECT_EQ(Link(P_FIRST_TALKBACK_GROUP_ASSIGNS).size(), 1u);
    tBytes assigns(64, 0);
    assigns[3] = 1;
    Send(P_TALKBACK_RESET_GROUP_1, assigns);
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_TALKBACK_GROUP_ASSIGNS), std::vector<tBytes>{assigns});
    // One byte short of 64: the message is refused with a trace, and the assignment of bus 3 from
    // the message above stays in place.
    const std::string trace = Send(P_TALKBACK_RESET_GROUP_1, tBytes(63, 0));
    EXPECT_NE(trace.find("needs 64"), std::string::npos) << trace;
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->IsTalkbackGroupActive(0));
    for (int g = 1; g < 12; ++g)
        EXPECT_FALSE(mMapper->IsTalkbackGroupActive(g)) << g;
    EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(0, 3));
    EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(0, 4));
    EXPECT_EQ(std::string(mMapper->GetTalkbackGroupName(0)), "Talkback Group 1");
    EXPECT_EQ(mMapper->GetTalkbackGroupColour(0), 2);
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_GROUPS));
}

// --- Polarity and the surface's headphone PAFL ----------------------------------

TEST_F(cChannelMapperTest, TheSurfaceHeadphonesHearTheirPAFLBusOnTheConnectionsOutputs)
{
    Start();
    // The two bytes are the connection and the PAFL bus. Bus 3 has the sources 6 and 7, its two
    // sides, and these are read at 16 + 3 = 19 and 24 + 3 = 27.
    Send(P_SURFACE_HEADPHONE_PAFL, {1, 3});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->GetZorvaneOutputSource(14).IsSameSource(Source(SOURCE_PAFL, 6)));
        EXPECT_TRUE(mMapper->GetZorvaneOutputSource(15).IsSameSource(Source(SOURCE_PAFL, 7)));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 14), 0, 0, 0, 10, 19));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(2902 + 15), 0, 0, 0, 10, 27));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_ZORVANE_OUTPUTS + 14));
    }
    Send(P_SURFACE_HEADPHONE_PAFL, {3, 0}); // I/O-module slot 2
    {
        cSyscallPollLocker lock;
        const UWORD slot2 = mMapper->GetChannelMapIndex(cChannelMapper::PORT_IO_MODULE_2);
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(slot2 + 14)), 0, 0, 0, 10, 16));
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(UWORD(slot2 + 15)), 0, 0, 0, 10, 24));
        // The valid messages above raised flags. Clearing them here means that the final count of
        // 0 proves that the two refused messages changed nothing.
        mMapper->ResetSceneUpdateDirty();
    }
    EXPECT_NE(Send(P_SURFACE_HEADPHONE_PAFL, {5, 0}).find("Invalid ZorvaneConnection = 5"), std::string::npos);
    EXPECT_NE(Send(P_SURFACE_HEADPHONE_PAFL, {1}).find("needs 2"), std::string::npos);
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->CountDirty(), 0);
}

// A change of polarity makes the patch bay write an output's entry again. While sound check
// records on that output, the entry has to be built from the recorded input and not from the
// stored patch, which would cut the recording off.
TEST_F(cChannelMapperTest, APolarityChangeKeepsARecordingOutputOnItsVirtualSource)
{
    Start();
    // Port 0 is the first I/O module, whose outputs start at entry 2518, and mode 1 is recording.
    // Output 5 therefore carries channel 5's source, local input 5 with coefficient 12.
    Send(P_VIRTUAL_SOUND_CHECK_PORT, {0});
    Send(P_VIRTUAL_SOUND_CHECK_MODE, {1});
    const UWORD slot1 = 2518;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(slot1 + 5), 12, 0, 0, 5, 5));
        mMapper->NewStrondPortBPolarity(0, 5);
        EXPECT_TRUE(SameRoute(mMapper->GetChannelMap(slot1 + 5), 12, 0, 0, 5, 5));
    }
    EXPECT_NE(Send(P_VIRTUAL_SOUND_CHECK_PORT, {5}).find("port 5 refused"), std::string::npos);
    EXPECT_NE(Send(P_VIRTUAL_SOUND_CHECK_MODE, {3}).find("mode 3 refused"), std::string::npos);
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->GetVirtualSoundCheckPort(), 0);
        // There are three slots, 0 to 2, and 32 local outputs, 0 to 31. Both calls name the first
        // number past the end and must only leave a trace.
        mMapper->NewStrondPortBPolarity(3, 0);
        mMapper->NewLocalOutputPolarity(32);
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_NE(trace.find("Unhandled Port B Slot Index 3"), std::string::npos) << trace;
    EXPECT_NE(trace.find("output 32 of 32"), std::string::npos) << trace;
}

TEST_F(cChannelMapperTest, SoundCheckRangeIsClampedAndItsLimitsInformed)
{
    Start();
    EXPECT_EQ(Link(P_VIRTUAL_SOUND_CHECK_END_LIMITS).size(), 1u);
    // Channels count from 1 on the wire and from 0 inside, so 0 would be channel -1; it wraps
    // round to 127. The end can then be nothing but 128, and the limits are told as 128 to 128.
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 0}); // 0 wraps to the last channel
    EXPECT_EQ(Payloads(*mWatcher, P_VIRTUAL_SOUND_CHECK_END_LIMITS), (std::vector<tBytes>{{0, 128, 0, 128, 0}}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeStart(), 127);
        EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeEnd(), 128);
    }
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_START, {0, 11});
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 200});
    // The start is at 10 after the wire value 11. An end of 3 lies before it, so the end is held
    // at 10 and does not pass below the start.
    Send(P_VIRTUAL_SOUND_CHECK_RANGE_END, {0, 3});
    cSyscallPollLocker lock;
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeStart(), 10);
    EXPECT_EQ(mMapper->GetVirtualSoundCheckRangeEnd(), 10);
    EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_VIRTUAL_SOUND_CHECK_RANGE));
}

// --- Talkback groups, the signal generator and the external-input sequence -----

class cChannelMapperTalkbackTest : public cChannelMapperTest
{
protected:
    // A configuration with two stereo groups beside the default mixes; the
    // sequences every bus starts with have run out.
    void StartTalkback()
    {
        Start([](cZKIdentification &identification) {
            sMixerConfigurationSettings configuration = sMixerConfigurationSettings::Default();
            configuration.mNumberOfStereoGroups = 2;
            ASSERT_TRUE(identification.SetMixerConfiguration(configuration));
        });
        {
            // The bus numbers depend on the configuration, so they are looked up after the start
            // and not written as constants.
            cSyscallPollLocker lock;
            mBase = UWORD(mMapper->GetChannelMapIndex(cChannelMapper::PORT_MIX_PROCESSOR) + 64);
            mAux = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
            mStereo = mMapper->GetMixerConfiguration().GetNumberOfMixChannel(STEREO_GROUP_CHANNEL, 0);
        }
        // Guards the indexing in the tests: mAux and mStereo + 1 are used as positions in 64-byte
        // tables, and a stereo mix has to begin on an even bus.
        ASSERT_LT(mAux, 64);
        ASSERT_LT(mStereo, 63);
        ASSERT_EQ(mStereo % 2, 0);
        RunOut();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }
    // Brings all buses to rest. The switch happens on the fourth tick and the sequence ends on the
    // fifth, so a test that counts ticks can begin at a known point.
    void RunOut()
    {
        Ticks(5);
        cSyscallPollLocker lock;
        for (int m = 0; m < 64; ++m)
            ASSERT_FALSE(mMapper->IsExternalInputChangeRunning(UBYTE(m))) << m;
    }
    sChannelMap ExternalInput(UBYTE bus) { return Entry(UWORD(mBase + bus)); }
    static bool Same(const sChannelMap &a, const sChannelMap &b)
    {
        // Checks the route only, so a bus that has returned to its source matches the copy taken
        // earlier even if its entry is still marked as changed.
        return SameRoute(a, b.mCoefficientIndex, b.mMute, b.mPolarity, b.mPortNumber, b.mAddress);
    }
    UWORD mBase = 0;
    UBYTE mAux = 0;
    UBYTE mStereo = 0;
};

// Follows one bus through a whole talk cycle. Assigning it while talk is off changes nothing
// audible; talk on moves it after four ticks, and talk off brings its own source back after four
// more.
TEST_F(cChannelMapperTalkbackTest, TalkSwitchesAHeldBusOnTheFourthTickAndBackAgain)
{
    StartTalkback();
    EXPECT_EQ(Link(P_TALKING).size(), 1u);
    const sChannelMap own = ExternalInput(mAux);
    // The group is activated first, because the assignment that follows is stored in whichever
    // groups are active.
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(0, mAux));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_GROUPS + 0));
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_ACTIVE_GROUPS));
    }
    RunOut(); // talk is off: the bus keeps its own source
    EXPECT_TRUE(Same(ExternalInput(mAux), own));
    mWatcher->Take();

    Send(P_TALK_1, {1});
    EXPECT_EQ(Payloads(*mWatcher, P_TALKING), std::vector<tBytes>{{1}});
    // Checks both sides of the switch: the route is unchanged after three ticks and different
    // after the fourth. One tick early or late would fail.
    Ticks(3);
    EXPECT_TRUE(Same(ExternalInput(mAux), own));
    Ticks(1);
    const sChannelMap talking = ExternalInput(mAux);
    EXPECT_FALSE(Same(talking, own));
    EXPECT_EQ(talking.mAddress, 8);
    {
        cSyscallPollLocker lock;
        // The route has moved, but the sequence has one more step to run. A new change would have
        // to wait for it, so the bus still counts as busy here.
        EXPECT_TRUE(mMapper->IsExternalInputChangeRunning(mAux));
        EXPECT_FALSE(mMapper->IsExternalInputChangeRunning(UBYTE(mAux + 1)));
    }
    Ticks(1);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsExternalInputChangeRunning(mAux));
    }

    Send(P_TALK_1, {0});
    EXPECT_EQ(Payloads(*mWatcher, P_TALKING), std::vector<tBytes>{{0}});
    Ticks(4);
    EXPECT_TRUE(Same(ExternalInput(mAux), own));
}

// Without additive mode a newly activated group replaces the one before. With it, groups add up,
// and switching the mode off has to bring the set back to one.
TEST_F(cChannelMapperTalkbackTest, OnlyOneGroupStaysActiveWithoutAdditiveMode)
{
    StartTalkback();
    EXPECT_EQ(Link(P_FIRST_TALKBACK_GROUP_ACTIVE + 0).size(), 1u);
    EXPECT_EQ(Link(P_ACTIVE_TALKBACK_GROUPS).size(), 1u);
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 2, {1});
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_TALKBACK_GROUP_ACTIVE + 0), (std::vector<tBytes>{{1}, {0}}));
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsTalkbackGroupActive(0));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(2));
    }

    Send(P_TALKBACK_ADDITIVE_MODE, {1});
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 4, {1});
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 6, {1});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackAdditive());
        EXPECT_TRUE(mMapper->IsDirty(cChannelMapper::DIRTY_TALKBACK_ADDITIVE_MODE));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(2));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(4));
        EXPECT_TRUE(mMapper->IsTalkbackGroupActive(6));
    }
    mWatcher->Take();
    Send(P_TALKBACK_ADDITIVE_MODE, {0});
    // Group 2, the lowest, remains. Groups 4 and 6 are released one by one and the count is told
    // each time, so the watcher hears 2 and then 1.
    EXPECT_EQ(Payloads(*mWatcher, P_ACTIVE_TALKBACK_GROUPS), (std::vector<tBytes>{{2}, {1}}));
    cSyscallPollLocker lock;
    EXPECT_TRUE(mMapper->IsTalkbackGroupActive(2));
    EXPECT_FALSE(mMapper->IsTalkbackGroupActive(4));
    EXPECT_FALSE(mMapper->IsTalkbackGroupActive(6));
}

// The left bus speaks for a stereo mix: setting it also sets the right one, and a request for the
// right one alone is ignored. The test also covers a request with no active group and a table that
// is too short.
TEST_F(cChannelMapperTalkbackTest, AStereoMixIsAssignedByItsLeftBusAndShortGroupsAreRefused)
{
    StartTalkback();
    EXPECT_EQ(Link(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux)).size(), 1u);
    EXPECT_EQ(Link(P_FIRST_TALKBACK_GROUP_ASSIGNS + 1).size(), 1u);
    // No group active: nothing is stored and the request bounces back.
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    EXPECT_EQ(Payloads(*mWatcher, UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux)), std::vector<tBytes>{{0}});
    {
        cSyscallPollLocker lock;
        for (int g = 0; g < 12; ++g)
            EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(g, mAux)) << g;
    }

    tBytes assigns(64, 0);
    assigns[mStereo] = 1;
    Send(P_FIRST_TALKBACK_GROUP_ASSIGNS + 1, assigns);
    tBytes both = assigns;
    both[size_t(mStereo) + 1] = 1;
    // Listeners receive the table as it was stored, with the right bus added, so their display
    // agrees with what talk will really switch.
    EXPECT_EQ(Payloads(*mWatcher, P_FIRST_TALKBACK_GROUP_ASSIGNS + 1), std::vector<tBytes>{both});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo));
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo + 1));
    }
    // The right bus alone changes nothing, even in an active group.
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 1, {1});
    // Tries to clear the right bus in an active group, where a request for the left bus would
    // count. The assignment must remain, or the pair would be split.
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mStereo + 1), {0});
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo + 1));
    }
    // The table holds 63 zeros. Had it been taken as far as it goes, the left bus would have lost
    // its assignment.
    const std::string trace = Send(P_FIRST_TALKBACK_GROUP_ASSIGNS + 1, tBytes(63, 0));
    EXPECT_NE(trace.find("needs 64"), std::string::npos) << trace;
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(1, mStereo));
    }
    // Clearing the active groups' assignments keeps inactive groups'.
    tBytes other(64, 0);
    other[mAux] = 1;
    // Group 5 was never made active, so its assignment has to outlive the reset that clears group
    // 1.
    Send(P_FIRST_TALKBACK_GROUP_ASSIGNS + 5, other);
    Send(P_TALKBACK_ASSIGN_RESET, {});
    cSyscallPollLocker lock;
    EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(1, mStereo));
    EXPECT_FALSE(mMapper->IsTalkbackMixAssigned(1, mStereo + 1));
    EXPECT_TRUE(mMapper->IsTalkbackMixAssigned(5, mAux));
}

// Shows the order of priority on one bus: talkback over the generator, and the generator over the
// bus's own source. A lower source that changes while talkback is on must not disturb the bus.
TEST_F(cChannelMapperTalkbackTest, TheSignalGeneratorGivesWayToTalkbackAndAReconfigurationRestartsTheRest)
{
    StartTalkback();
    EXPECT_EQ(Link(UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux)).size(), 1u);
    const sChannelMap own = ExternalInput(mAux);
    Send(UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux), {1});
    EXPECT_EQ(Payloads(*mWatcher, UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux)), std::vector<tBytes>{{1}});
    Ticks(4);
    const sChannelMap generator = ExternalInput(mAux);
    EXPECT_FALSE(Same(generator, own));
    // The fifth tick ends the generator's sequence, so the talk that follows starts from an idle
    // bus.
    Ticks(1);

    // Talk takes the bus over the signal generator, and gives it back.
    Send(P_FIRST_TALKBACK_GROUP_ACTIVE + 0, {1});
    Send(UWORD(P_FIRST_TALKBACK_MIX_ASSIGN + mAux), {1});
    Send(P_TALK_2, {1});
    Ticks(5);
    const sChannelMap talking = ExternalInput(mAux);
    EXPECT_FALSE(Same(talking, generator));
    EXPECT_EQ(talking.mAddress, 8);
    // While talkback holds the bus the generator's switch waits.
    Send(UWORD(P_FIRST_SIGNAL_GENERATOR_ASSIGN + mAux), {0});
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mMapper->IsExternalInputChangeRunning(mAux));
    }

    // A new configuration (here the same one again) starts every bus but
    // the held one.
    {
        cSyscallPollLocker lock;
        mMapper->NewMixerConfiguration();
        for (int m = 0; m < 64; ++m)
            EXPECT_EQ(mMapper->IsExternalInputChangeRunning(UBYTE(m)), m != mAux) << m;
    }
    RunOut();
    Send(P_TALK_2, {0});
    Ticks(5);
    const sChannelMap back = ExternalInput(mAux);
    // The bus returns to its own source: the generator was switched off while talk was on, and
    // that postponed change takes effect now. The numbers are printed to show which route was
    // found instead.
    EXPECT_TRUE(Same(back, own)) << back.mPortNumber << " " << back.mAddress << " " << own.mPortNumber << " "
                                 << own.mAddress << " " << generator.mPortNumber << " " << generator.mAddress;
}
} // namespace ChannelMapperTestDetail
