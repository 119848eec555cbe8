// A core drained on the test thread with a builder that records every link
// command, the surface's patch-bay mirror fed by a stand-in for the rack's
// channel mapper, and physical strips (listeners) that record what they
// show, for the input and FX return strip controls.
#pragma once

#include "QVTCommon/Protocol/ChannelMapperDiscoveryProtocol.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTEditor/RemoteConnection/ParameterLink/RecordingBuilder.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/ChannelMapperDiscovery/ChannelMapperDiscoverySeams.h"
#include "Surface/Core/ChannelMapperDiscovery/KX6200ChannelMapperDiscovery.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripFXReturnChannel.h"
#include "Surface/Core/SurfaceChannels/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace StripTestFixture
{
// Goes into mServices.mRackPrefix, and the object names that tests expect on the rack side, such
// as "RK Scene safe manager", begin with it, so both change together.
constexpr const char *RACK_PREFIX = "RK ";

// A recorded link reduced to what the tests compare: the sync and remove values become plain
// bools, so a whole list can be checked with one EXPECT_EQ.
struct sLink
{
    std::string mSource;
    UWORD mSourceParameter;
    std::string mDestination;
    UWORD mDestinationParameter;
    bool mSync;
    bool mBothWays;
    bool mRemove;
    // Compares all seven fields, so taking a link down never equals making the same link.
    bool operator==(const sLink &o) const
    {
        return mSource == o.mSource && mSourceParameter == o.mSourceParameter && mDestination == o.mDestination &&
               mDestinationParameter == o.mDestinationParameter && mSync == o.mSync && mBothWays == o.mBothWays &&
               mRemove == o.mRemove;
    }
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in sLink's namespace.
// std::hex sticks to the stream, hence the std::dec after the parameters.
inline void PrintTo(const sLink &l, std::ostream *os)
{
    *os << "\"" << l.mSource << "\" 0x" << std::hex << l.mSourceParameter << " -> \"" << l.mDestination << "\" 0x"
        << l.mDestinationParameter << std::dec << (l.mSync ? " sync" : "") << (l.mBothWays ? " both" : "")
        << (l.mRemove ? " remove" : "");
}

// What a bank switcher keeps of its strips: fader positions, and the last
// lower display segments and texts the display shows.
class cRecordingBank : public cChannelListenerOutput, public cStripDisplay
{
public:
    void PublishStripValue(UWORD, const UBYTE *, UWORD) override {}
    // Always succeeds. The strip number is not checked, so it has to be 0 to 3, the size of
    // mPositions.
    bool GetFaderPosition(UBYTE strip, UWORD &position) const override
    {
        position = mPositions[strip];
        return true;
    }
    // Stores the position in either case and tells whether it differs from the one before: storing
    // 100 twice gives true, then false, if the strip stood elsewhere at first.
    bool StoreFaderPosition(UBYTE strip, UWORD position) override
    {
        const bool changed = mPositions[strip] != position;
        mPositions[strip] = position;
        return changed;
    }
    void UpdateCustomRotaryRange(UBYTE, UBYTE, UWORD, UWORD, bool) override {}
    void SetText(UBYTE, eLCDRect, const char *) override {}
    void SetIcon(UBYTE, eLCDIcon, bool) override {}
    void SetDCA(UBYTE, bool) override {}
    // Keeps just the last type and segments per position, so a test sees the final display and not
    // the steps that led to it.
    void ShowLower(UBYTE position, UBYTE type, UBYTE segments) override { mLower[position] = {type, segments}; }

    UWORD mPositions[4] = {};
    std::map<UBYTE, std::pair<UBYTE, UBYTE>> mLower;
};

// Answers the socket questions from three containers that a test fills before it patches sources
// or makes links. What is not entered counts as no analogue card, no digital card and socket type
// 0.
class cSocketFacts : public cChannelMapperDiscoverySockets
{
public:
    bool IsAnalogueInputCard(bool rack, const sAudioSource &source) const override
    {
        // The key is the rack flag and the source number alone. Two sources of different kinds but
        // the same number on the same side get the same answer.
        return mAnalogue.count({rack, source.mSourceNumber}) != 0;
    }
    bool IsDigitalInputCard(bool rack, const sAudioSource &source) const override
    {
        return mDigital.count({rack, source.mSourceNumber}) != 0;
    }
    UBYTE InputSocketType(int port, int socket) const override
    {
        // Looked up with find because the method is const and a question must not add an entry.
        const auto found = mTypes.find({port, socket});
        return found == mTypes.end() ? 0 : found->second;
    }
    std::set<std::pair<bool, UWORD>> mAnalogue;
    std::set<std::pair<bool, UWORD>> mDigital;
    std::map<std::pair<int, int>, UBYTE> mTypes;
};

// Tests patch a source, make a strip, note Mark(), run a step under the dispatch lock and read the
// links the step queued with Links(). The patch comes before the step because the strip reaches
// its source through mServices.mPatchBay, the mirror that Patch() feeds.
class cStripTest : public cCoreTest
{
protected:
    // SetUp installs the recording builder itself.
    bool WithBuilder() const override { return false; }
    void SetUp() override
    {
        cCoreTest::SetUp();
        {
            cSyscallPollLocker lock;
            // The plain pointer is kept so that the tests can read mLinks; this class never
            // deletes the builder.
            mBuilder = new cRecordingBuilder();
            SetSystemBuilder(mBuilder);
        }
        // Bears the channel mapper's object name, and Patch() gives its handle with each source
        // list as the sender.
        mMapper = Make<cProbe>(ChannelMapperProtocol::OBJECT_NAME, 0x200);
        mMixer = sMixerConfigurationSettings::Default();
        // A small layout with few mixes. The relinking tests address its mono aux by a fixed
        // parameter, so a changed count here can shift what they point at.
        mMixer.mNumberOfMonoGroups = 2;
        mMixer.mNumberOfStereoGroups = 1;
        mMixer.mNumberOfMonoFXSends = 1;
        mMixer.mNumberOfMonoAuxes = 1;
        mMixer.mNumberOfStereoAuxes = 1;
        mMixer.mNumberOfStereoFXSends = 0;
        mMixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mMixer.mMainLRStereo = true;
        mMixer.mNumberOfPAFLs = 0;
        mMixer.mNumberOfMonoMatrices = 1;
        mMixer.mNumberOfStereoMatrices = 1;
        sIPStereoConfigurationData stereo;
        stereo.mStereo[2] = 1;
        {
            cSyscallPollLocker lock;
            mMirror = std::make_unique<cKX6200ChannelMapperDiscovery>(ChannelMapperDiscoveryProtocol::OBJECT_NAME, "",
                                                                      mMixer, stereo, &mSockets, nullptr);
        }
        // Lets the messages queued by building the mirror run before any test starts.
        Drain();
        mServices.mRackPrefix = RACK_PREFIX;
        // Each permission is granted unless its number is in mRefused, which is read at the time
        // of the question, so a test can refuse one midway.
        mServices.mPermission = [this](int permission) { return mRefused.count(permission) == 0; };
        mServices.mPermissionBlocked = [this] { ++mBlocked; };
        mServices.mNotification = [this](int notification) { mNotifications.push_back(notification); };
        mServices.mPatchBay = mMirror.get();
        mServices.mSockets = &mSockets;
        mFollowPan = [this](UBYTE mix) { return mFollowing.count(mix) != 0; };
        // Taken last, so that the links made during set-up stay out of what Links() returns.
        mStart = mBuilder->mLinks.size();
    }
    // The order matters: listeners first, then the harness's objects, then the mirror, which
    // mServices.mPatchBay points at without owning it. The mirror was also given the address of
    // mSockets, a member declared after it and so destroyed before it; the reset here ends the
    // mirror while mSockets still exists.
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            for (auto &listener : mListeners)
                listener.reset();
            mObjects.clear();
            mMirror.reset();
        }
        cCoreTest::TearDown();
    }
    // Hands over the addresses of fixture members. mFollowPan looks in mFollowing at each call, so
    // a test can change that set after the strip is made.
    template <typename T> T *Prepare(T *strip)
    {
        cSyscallPollLocker lock;
        strip->SetSurfaceSettings(&mSettings);
        strip->SetFollowPanQuery(&mFollowPan);
        return strip;
    }
    cStripInputChannel *Input(UBYTE channel, bool stereo)
    {
        char name[64];
        // The channel counts from 0 and the name from 1: Input(4, false) makes "Surface Strip,
        // Input Channel 05", the name to pass to Links().
        std::snprintf(name, sizeof name, "Surface Strip, Input Channel %02d", channel + 1);
        return Prepare(Make<cStripInputChannel>(name, sStripConfig{INPUT_CHANNEL, channel}, stereo, &mMixer, &mServices));
    }
    cStripFXReturnChannel *FXReturn(UBYTE number)
    {
        char name[64];
        std::snprintf(name, sizeof name, "Surface Strip, FX Return Channel %02d", number + 1);
        return Prepare(
            Make<cStripFXReturnChannel>(name, sStripConfig{FX_RETURN_CHANNEL, number}, &mMixer, &mServices));
    }
    // A physical strip showing `strip`.
    cChannelListener *Connect(cChannelStripControl *strip, UBYTE index = 0)
    {
        cSyscallPollLocker lock;
        // The index serves as fader strip and display position alike and must be 0 to 2, the size
        // of mListeners. A second call with the same index destroys the earlier listener.
        mListeners[index].reset(new cChannelListener(&mBank, index, index, &mBank, index, nullptr));
        strip->Connect(mListeners[index].get());
        return mListeners[index].get();
    }
    // The fader position a level gives.
    UWORD PositionOf(UWORD level)
    {
        // Uses position 3, which no listener from Connect() can have, so the measurement leaves
        // the faders under test alone.
        cChannelListener reference(&mBank, 3, 3, nullptr, 3, nullptr);
        // Overwrites the result of an earlier call, so a SetFader that stored nothing would show
        // as 0xFFFF and not as an old position.
        mBank.mPositions[3] = 0xFFFF;
        reference.SetFader(level);
        return mBank.mPositions[3];
    }
    // The links queued since `from` that involve `name`.
    std::vector<sLink> Links(const std::string &name, size_t from = 0) const
    {
        std::vector<sLink> links;
        // With the default of 0 the search still begins at mStart. If set-up left 12 links,
        // Links(name) starts at 12 and Links(name, 40) at 40.
        for (size_t i = std::max(from, mStart); i < mBuilder->mLinks.size(); ++i)
        {
            const sRecordedLink &r = mBuilder->mLinks[i];
            // The name must match in full at either end, so links to and from the strip are both
            // listed, in the order they were queued.
            if (r.mSource == name || r.mDestination == name)
                links.push_back({r.mSource, r.mSourceParameter, r.mDestination, r.mDestinationParameter, r.mSync != 0,
                                 r.mBidirectional, r.mRemove != 0});
        }
        return links;
    }
    // Take it just before a step and pass it to Links() to see what that step alone queued.
    size_t Mark() const { return mBuilder->mLinks.size(); }
    // A rack value on the strip's parameter.
    static void Send(cChannelStripControl *strip, UWORD method, const std::vector<UBYTE> &payload)
    {
        cSyscallPollLocker lock;
        cJTNetMessage message = MakeCoreMessage(LOCAL_CONNECTION_ID, strip->GetHandle(), 0, method, payload);
        // Calls the strip directly and not through the queue, so the effect is there on return,
        // without Drain().
        strip->EntrypointMessage(message);
    }
    static void SendWord(cChannelStripControl *strip, UWORD method, UWORD value)
    {
        // High byte first: 0x1234 is sent as 0x12, 0x34.
        Send(strip, method, {UBYTE(value >> 8), UBYTE(value)});
    }
    // Watches what the strip informs on `parameters`: a probe linked to each.
    cProbe *Watch(cChannelStripControl *strip, const std::vector<UWORD> &parameters)
    {
        Drain();
        cProbe *probe = Make<cProbe>("Strip Watcher", 0x700);
        {
            cSyscallPollLocker lock;
            for (UWORD parameter : parameters)
                RequestParameterLink(strip->GetName(), parameter, "Strip Watcher", parameter, false, false);
        }
        Drain();
        // Drops what arrived while the links were being made, so the probe holds only what the
        // strip informs after this call.
        probe->Clear();
        return probe;
    }
    // The patch bay sets input `channel`'s first source.
    void Patch(UBYTE channel, int kind, UWORD number)
    {
        // Three bytes per input: kind, then the number with its high byte first. Channel 4 with
        // number 300 fills bytes 12 to 14 with the kind, 1 and 44.
        std::vector<UBYTE> payload(128 * 3, 0);
        // The message carries the whole list, so all other inputs are muted and a second Patch()
        // undoes the first.
        for (int n = 0; n < 128; ++n)
            payload[size_t(n) * 3] = SOURCE_MUTED_CHANNEL;
        payload[size_t(channel) * 3] = UBYTE(kind);
        payload[size_t(channel) * 3 + 1] = UBYTE(number >> 8);
        payload[size_t(channel) * 3 + 2] = UBYTE(number);
        Post(0, mMirror->GetHandle(), mMapper->GetHandle(), 0x1000, payload);
        // The post is only queued; without this the mirror would still hold the old sources when
        // the test goes on.
        Drain();
    }

    cRecordingBuilder *mBuilder = nullptr;
    cProbe *mMapper = nullptr;
    std::unique_ptr<cKX6200ChannelMapperDiscovery> mMirror;
    cSocketFacts mSockets;
    sMixerConfigurationSettings mMixer;
    sStripServices mServices;
    sStripSurfaceSettings mSettings;
    std::function<bool(UBYTE)> mFollowPan;
    std::set<UBYTE> mFollowing;
    std::set<int> mRefused;
    int mBlocked = 0;
    std::vector<int> mNotifications;
    cRecordingBank mBank;
    std::unique_ptr<cChannelListener> mListeners[3];
    size_t mStart = 0;
};
} // namespace StripTestFixture
