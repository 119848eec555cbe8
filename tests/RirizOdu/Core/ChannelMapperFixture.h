// The rack's patch bay "Channel Mapper" on a running core, its store in a
// temporary file, with a watcher and a peer on the bus, and the helpers the
// patch bay's tests share.
#pragma once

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

namespace ChannelMapperFixture
{
using namespace ChannelMapperProtocol;
using RouterStructures::sChannelMap;

using tBytes = std::vector<UBYTE>;
// The listeners are registered under these names. RequestParameterLink() finds the watcher by its
// name alone, so the two must stay different.
constexpr const char *WATCHER_NAME = "Patch Watcher";
constexpr const char *PEER_NAME = "Patch Peer";
// The input processor's part of the channel map begins at 38, and the channels' own sources start
// 128 entries into it. Input channel 7 is therefore entry 173.
constexpr UWORD INPUT_BASE = 38 + 128; // channel-map index of input channel 0

inline sAudioSource Source(eAudioSourceType type, UWORD number)
{
    return {type, number, 0};
}

// Packs sources as the patch messages carry them: three bytes a record, the type and then the
// number with its high byte first. The third member of sAudioSource is not sent. Channel c has its
// type at byte 3c and its low number byte at 3c + 2, and 128 channels take 384 bytes.
inline tBytes SourceTable(const std::vector<sAudioSource> &sources)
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

// Source A of every input channel as a fresh store has it.
inline tBytes DefaultSourceATable()
{
    std::vector<sAudioSource> sources;
    for (int i = 0; i < 128; ++i)
        sources.push_back(Source(SOURCE_STAGEBOX_INPUT, UWORD(i % 64)));
    return SourceTable(sources);
}

// The equality operator is what lets a test compare the recorded calls with an expected vector,
// order included.
struct sLinkCall
{
    int mChannel;
    bool mRemove;
    bool operator==(const sLinkCall &other) const { return mChannel == other.mChannel && mRemove == other.mRemove; }
};

// Stands in for the preamp links and keeps the calls in the order they came. A repatched channel
// shows up as a remove followed by a new link. Nothing here empties the list, so a test that wants
// only its latest step clears mCalls first.
class cPreampLinkRecorder : public cChannelMapperPreampLinks
{
public:
    void LinkInputMicPre(UBYTE channel, bool remove) override { mCalls.push_back({channel, remove}); }
    void LinkExternalInput(UBYTE, bool) override {}
    std::vector<sLinkCall> mCalls;
};

class cChannelMapperTest : public testing::Test
{
protected:
    // Releases what uses the store before the store itself. Left to member order, the store would
    // go before the core and the syscall lock would not be held.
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

    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    // A (re)start of the rack: identification with `configure` applied,
    // then the router link with its patch bay.
    void Start(const std::function<void(cZKIdentification &)> &configure = {})
    {
        {
            cSyscallPollLocker lock;
            // The old driver and identification were built on the old store, so they go before
            // mStorage is replaced.
            mDriver.reset();
            mIdentification.reset();
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE, false, false);
            mIdentification = MakeNetObject<cZKIdentification>(*mStorage);
            // The configuration must be in place before the driver is built below, because the
            // default patch and the FX routing follow from it. An empty function is skipped and
            // the stored configuration stands.
            if (configure)
                configure(*mIdentification);
            mDriver = std::make_unique<cChannelMapperUSBDriver>(&mUSB, *mStorage, nullptr, nullptr, nullptr, mFilter);
            mMapper = mDriver->GetChannelMapper();
            // The recorder is attached after construction, so calls made while the driver is being
            // built are not in mCalls.
            mMapper->SetChannelSelectorManager(&mLinks);
            if (!mWatcher)
            {
                mWatcher = std::make_unique<cListener>(WATCHER_NAME, 0x1200);
                mPeer = std::make_unique<cListener>(PEER_NAME, 0x1200);
            }
        }
        // A failed ASSERT here leaves only Start(), not the test that called it.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Links the watcher to a parameter with sync; answers what it got at once.
    std::vector<tBytes> Link(UWORD parameter)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(OBJECT_NAME, parameter, WATCHER_NAME, parameter, true, false);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        return Payloads(*mWatcher, parameter);
    }

    // Messages of other methods are left out of the answer. Calls that ignore the result serve to
    // empty the listener before the next step.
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
        // GoogleTest allows one stdout capture at a time, so a caller must not have its own open.
        // The peer is given as the sender, which is why replies arrive there.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(cCoreRunner::Post(mMapper->GetHandle(), method, payload, mPeer->GetHandle()));
        return testing::internal::GetCapturedStdout();
    }

    // Takes the lock itself and returns a copy, for single reads between two Send() calls.
    sChannelMap Entry(UWORD index)
    {
        cSyscallPollLocker lock;
        return mMapper->GetChannelMap(index);
    }

    // The driver's set-up pass: afterwards nothing is marked changed.
    void TakeChanges()
    {
        cSyscallPollLocker lock;
        mDriver->USBSetup();
    }

    static tBytes DefaultTableA() { return DefaultSourceATable(); }

    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    // This and the filter and recorder below are declared ahead of mDriver, which is given them,
    // and so outlive it.
    cUSBManager mUSB{nullptr, "1"};
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cPreampLinkRecorder mLinks;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cZKIdentification> mIdentification;
    std::unique_ptr<cChannelMapperUSBDriver> mDriver;
    // Null until Start(), which fetches it again for each new driver.
    cChannelMapper *mMapper = nullptr;
    std::unique_ptr<cListener> mWatcher;
    std::unique_ptr<cListener> mPeer;
};

// Leaves mChanged out: the tests check that flag on its own.
inline bool SameRoute(const sChannelMap &entry, UWORD coefficient, UBYTE mute, UBYTE polarity, UBYTE port,
                      UWORD address)
{
    return entry.mCoefficientIndex == coefficient && entry.mMute == mute && entry.mPolarity == polarity &&
           entry.mPortNumber == port && entry.mAddress == address;
}

inline std::vector<sAudioSource> Muted(int count)
{
    return std::vector<sAudioSource>(size_t(count), Source(SOURCE_MUTED_CHANNEL, 0));
}
} // namespace ChannelMapperFixture
