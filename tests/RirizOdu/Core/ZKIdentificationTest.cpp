// "ZK Box Identification" on a running core, with the rack's store in a
// temporary file and the settings in a sandbox: what it answers, what it
// keeps across a restart and how it treats requests it must refuse.
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Constants/SettingsKeys.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace IdentificationProtocol;

namespace ZKIdentificationTestDetail
{
using tBytes = std::vector<UBYTE>;
// The peer sends the requests and the watcher just listens, so the tests can tell what a sender
// gets from what other listeners get.
constexpr const char *PEER_NAME = "Identification Peer";
constexpr const char *WATCHER_NAME = "Identification Watcher";

// Pads with zeros up to the size, or cuts there: "No Device" at 13 is 9 characters and 4 zeros.
tBytes TextBytes(const std::string &text, size_t size)
{
    tBytes bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return bytes;
}

// Wire order: groups, FX sends, auxes, matrices (mono, stereo), mode,
// stereo mains, PAFL buses; then the flag.
const tBytes DEFAULT_WIRE = {10, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1};

// Takes its bytes by value, so the shared DEFAULT_WIRE stays as it is.
tBytes WithFlag(tBytes bytes, UBYTE flag)
{
    bytes.push_back(flag);
    return bytes;
}

// Holds the store, the identification and two listeners on a running core. Start can be called
// again to play a restart on the same file. Objects are touched under the lock, while waiting for
// the core is done without it.
class cZKIdentificationTest : public testing::Test
{
protected:
    // The net objects go first and under the lock, then the core. The store comes last, because
    // the identification works on it by reference.
    ~cZKIdentificationTest() override
    {
        {
            cSyscallPollLocker lock;
            mIdentification.reset();
            mPeer.reset();
            mWatcher.reset();
        }
        mCore.reset();
        mStorage.reset();
    }

    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    // A (re)start of the rack: a new store on the same file, a new object.
    void Start()
    {
        {
            cSyscallPollLocker lock;
            // The old identification lets go of the old store before that is closed, and the new
            // store opens the file after that.
            mIdentification.reset();
            mStorage.reset();
            mStorage = std::make_unique<cNonVolatileStorageManager>(
                StorePath(), cNonVolatileStorageManager::RACK_STORE_SIZE, false, false);
            mIdentification = MakeNetObject<cZKIdentification>(*mStorage);
            // The listeners stay across a restart, but the links belong to the object that has
            // gone. Tests therefore call Link again after a second Start.
            if (!mPeer)
            {
                mPeer = std::make_unique<cListener>(PEER_NAME, 16);
                mWatcher = std::make_unique<cListener>(WATCHER_NAME, 16);
            }
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Links the watcher (and the peer, which also sends the requests) to a
    // parameter with sync; returns what the watcher got at once.
    std::vector<tBytes> Link(UWORD parameter, bool peerToo = false)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(cZKIdentification::OBJECT_NAME, parameter, WATCHER_NAME, parameter, true, false);
            if (peerToo)
                RequestParameterLink(cZKIdentification::OBJECT_NAME, parameter, PEER_NAME, parameter, true, false);
        }
        EXPECT_TRUE(cCoreRunner::Settle());
        // The peer's own synced value is thrown away, so that what it gets later can be put down
        // to a request.
        if (peerToo)
            mPeer->Take();
        return Payloads(*mWatcher, parameter);
    }

    // Take empties the listener, so messages under other numbers are lost with the call. To look
    // at two parameters, a test has to cause and collect them one after the other.
    static std::vector<tBytes> Payloads(cListener &listener, UWORD method)
    {
        std::vector<tBytes> payloads;
        for (const sReceived &received : listener.Take())
            if (received.mMethod == method)
                payloads.push_back(received.mPayload);
        return payloads;
    }

    // Sends a request from the peer; returns the trace it caused.
    std::string Send(UWORD method, const tBytes &payload = {})
    {
        // The returned trace is complete only because Post has the message handled before it
        // returns. Tests compare it with an empty text to show that a request went through without
        // complaint.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(cCoreRunner::Post(mIdentification->GetHandle(), method, payload, mPeer->GetHandle()));
        return testing::internal::GetCapturedStdout();
    }

    // The payload of the one answer the peer got.
    tBytes Ask(UWORD method, UWORD replyMethod = M_REPLY_OK)
    {
        // Clears old messages first, so the count of one below is about this request.
        mPeer->Take();
        Send(method);
        const std::vector<tBytes> replies = Payloads(*mPeer, replyMethod);
        EXPECT_EQ(replies.size(), 1u) << "method " << method;
        return replies.empty() ? tBytes() : replies.front();
    }

    // Reads the file from its start while the store still has it open, so it shows what has really
    // been written out and not what is held in memory.
    QByteArray StoredRegion(int length)
    {
        QFile file(StorePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.read(length);
    }

    // Returns a copy made under the lock, so callers can compare it without holding the lock.
    sMixerConfigurationSettings Configuration()
    {
        cSyscallPollLocker lock;
        return mIdentification->GetMixerConfiguration();
    }

    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cZKIdentification> mIdentification;
    std::unique_ptr<cListener> mPeer;
    std::unique_ptr<cListener> mWatcher;
};
} // namespace ZKIdentificationTestDetail

using namespace ZKIdentificationTestDetail;

TEST_F(cZKIdentificationTest, AnswersWhatDiscoveryAsks)
{
    Start();
    {
        cSyscallPollLocker lock;
        mIdentification->SetDSPVersion("No Device");
        mIdentification->SetMainBoardHardwareId(17);
        mIdentification->SetFXBoardHardwareId(5);
    }
    // One byte and three text fields of 16 make 49. The texts begin at 1, 17 and 33 and are filled
    // up with blanks, not zeros.
    tBytes network(49, ' ');
    network[0] = 0;
    const std::string ip = "192.168.1.70", mask = "255.255.255.0", gateway = "192.168.1.254";
    std::copy(ip.begin(), ip.end(), network.begin() + 1);
    std::copy(mask.begin(), mask.end(), network.begin() + 17);
    std::copy(gateway.begin(), gateway.end(), network.begin() + 33);
    const struct
    {
        const char *mName;
        UWORD mMethod;
        tBytes mReply;
    } cases[] = {
        {"unit type", M_FIND_UNIT_TYPE, TextBytes("QVTHV40Stagebox V1.9A - Rev. 81794", 35)},
        {"boot status", M_FIND_BOOT_STATUS, {0}},
        {"version", M_FIND_VERSION_STRING, TextBytes("V1.9A - Rev. 81794", 18)},
        {"unit name", M_FIND_UNIT_NAME, TextBytes("QVT Editor", 16)},
        {"network settings", M_FIND_NETWORK_SETTINGS, network},
        {"DSP version", M_RACK_FIND_DSP_VERSION, TextBytes("No Device", 13)},
        {"jumpers", M_RACK_FIND_JUMPER_SETTINGS, {0, 0, 0, 0}},
        {"hardware idents", M_RACK_FIND_HARDWARE_IDENTS, {17, 0, 5}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(Ask(c.mMethod), c.mReply);
    }
    // This request is answered with a failure and no payload, so it is asked for under the other
    // reply number.
    EXPECT_EQ(Ask(P_RACK_CREDENTIALS_TRANSFER, M_REPLY_FAIL), tBytes());
}

TEST_F(cZKIdentificationTest, UnitTypeComesFromTheSettings)
{
    const struct
    {
        int mType;
        const char *mText;
        bool mTraced;
    } cases[] = {{1, "QVTHV20Stagebox", false}, {2, "QVTHV30Stagebox", false},  {3, "QVTHV40Stagebox", false},
                 {4, "QVTHVK20Stagebox", false}, {5, "QVTHVK30Stagebox", false}, {6, "QVTHVK40Stagebox", false},
                 {7, "QVTHV0Stagebox", false},  {0, "QVTUnknownStagebox", true}, {8, "QVTUnknownStagebox", true},
                 {9, "QVTUnknownStagebox", true}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mType);
        // Written before Start, so that the new object finds the setting from the beginning.
        QSettings().setValue(SETTINGS_MIX_RACK_ID, c.mType);
        Start();
        mPeer->Take();
        const std::string trace = Send(M_FIND_UNIT_TYPE);
        const std::vector<tBytes> replies = Payloads(*mPeer, M_REPLY_OK);
        ASSERT_EQ(replies.size(), 1u);
        // The 20 extra bytes are one blank, the 18 characters of the version and a closing zero.
        EXPECT_EQ(replies.front(), TextBytes(std::string(c.mText) + " V1.9A - Rev. 81794",
                                             std::strlen(c.mText) + 20));
        // Numbers from 1 to 7 name a model. The others still get an answer, but leave exactly this
        // trace behind.
        EXPECT_EQ(trace.find("Unknown UnitType: " + std::to_string(c.mType)) != std::string::npos, c.mTraced)
            << trace;
    }
}

TEST_F(cZKIdentificationTest, AUnitTypeThatIsNoNumberGivesTheDefaultModel)
{
    // Text that is no number is treated unlike a number out of range: it gives the HV40 and not
    // the unknown type.
    QSettings().setValue(SETTINGS_MIX_RACK_ID, QStringLiteral("abc"));
    Start();
    mPeer->Take();
    Send(M_FIND_UNIT_TYPE);
    const std::vector<tBytes> replies = Payloads(*mPeer, M_REPLY_OK);
    // Taken out before the assertion, which could leave the test early.
    QSettings().remove(SETTINGS_MIX_RACK_ID);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front(), TextBytes("QVTHV40Stagebox V1.9A - Rev. 81794", std::strlen("QVTHV40Stagebox") + 20));
}

TEST_F(cZKIdentificationTest, FreshStoreHoldsTheDefaultsAndNewListenersGetThem)
{
    Start();
    EXPECT_EQ(gZKIdentification, mIdentification.get());
    const tBytes freshMixerConfiguration = {0x0A, 0, 0, 0, 0x0A, 0, 0, 0, 1, 1, 1, 0xFF};
    EXPECT_EQ(Link(P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{freshMixerConfiguration});
    EXPECT_EQ(Link(P_RACK_INPUT_CONFIGURATION), std::vector<tBytes>{WithFlag(tBytes(64, 0), 0xFF)});
    EXPECT_EQ(Link(P_RACK_AUDIO_CORE_CREATED), std::vector<tBytes>{{0}});
    EXPECT_EQ(Link(P_RACK_TCP_MIDI_SECURITY), std::vector<tBytes>{{0}});
    EXPECT_EQ(Link(P_MIDI_CHANNEL), std::vector<tBytes>{{0}});
    const std::vector<tBytes> status = Link(P_RACK_SECURITY_STATUS);
    ASSERT_EQ(status.size(), 1u);
    // Before anything has set it, the security status is 201 zero bytes.
    EXPECT_EQ(status.front(), tBytes(201, 0));

    // The region: sentinel 25300, the record in memory order, 64 pair
    // bytes, sentinel 4639.
    UWORD begin = 25300, end = 4639;
    QByteArray expected(reinterpret_cast<const char *>(&begin), 2);
    // The store does not use the wire order. Here the main mode is the byte at index 6, while on
    // the wire it is at index 8. Changing either order would misread kept files or confuse peers.
    const char memoryOrder[11] = {10, 0, 0, 0, 10, 0, 1, 1, 0, 0, 1};
    expected.append(memoryOrder, 11);
    expected.append(QByteArray(64, '\0'));
    expected.append(reinterpret_cast<const char *>(&end), 2);
    // 2 + 11 + 64 + 2 bytes make 79. The record thus begins at offset 2, the pairs at 13 and the
    // closing sentinel at 77; the tests that damage the file count on these offsets.
    EXPECT_EQ(StoredRegion(79), expected);
    EXPECT_EQ(QFile(StorePath()).size(), cNonVolatileStorageManager::RACK_STORE_SIZE);
}

TEST_F(cZKIdentificationTest, NewConfigurationsAreStoredKeptAcrossARestartAndPassedOn)
{
    Start();
    // The peer is linked as well, otherwise its silence further down would prove nothing.
    Link(P_RACK_MIXER_CONFIGURATION, true);
    Link(P_RACK_INPUT_CONFIGURATION, true);
    // 8 mono groups, 2 stereo FX sends, 10 mono auxes, LCR.
    const tBytes wire = {8, 0, 0, 2, 10, 0, 0, 0, 4, 1, 1};
    // The flag is handed on to the listeners just as it was sent, here 1.
    EXPECT_EQ(Send(M_RACK_SET_MIXER_CONFIGURATION, WithFlag(wire, 1)), "");
    EXPECT_EQ(Payloads(*mWatcher, P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{WithFlag(wire, 1)});
    // The sender has it already.
    EXPECT_TRUE(Payloads(*mPeer, P_RACK_MIXER_CONFIGURATION).empty());

    tBytes pairs(64, 0);
    pairs[0] = 1;
    pairs[63] = 1;
    // Sent to the parameter itself this time, while the mixer configuration went through its set
    // request; either way is taken.
    Send(P_RACK_INPUT_CONFIGURATION, WithFlag(pairs, 0));
    EXPECT_EQ(Payloads(*mWatcher, P_RACK_INPUT_CONFIGURATION), std::vector<tBytes>{WithFlag(pairs, 0)});

    Start();
    EXPECT_EQ(Configuration().mNumberOfMonoGroups, 8);
    EXPECT_EQ(Configuration().mNumberOfStereoFXSends, 2);
    EXPECT_EQ(Configuration().mMainMixMode, MAIN_MIX_MODE_LCR);
    // The flag of 1 was not stored, so a link after the restart brings 0xFF with the kept values.
    EXPECT_EQ(Link(P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{WithFlag(wire, 0xFF)});
    EXPECT_EQ(Link(P_RACK_INPUT_CONFIGURATION), std::vector<tBytes>{WithFlag(pairs, 0xFF)});
}

TEST_F(cZKIdentificationTest, DamagedSentinelResetsTheRegion)
{
    Start();
    Send(M_RACK_SET_MIXER_CONFIGURATION, WithFlag({8, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1}, 0));
    // Without this check the defaults found at the end could also come from a request that was
    // never taken.
    ASSERT_EQ(Configuration().mNumberOfMonoGroups, 8);
    {
        // The object and its store have to be gone before the file is changed from outside, or the
        // two would work on it at once.
        cSyscallPollLocker lock;
        mIdentification.reset();
        mStorage.reset();
    }
    EXPECT_EQ(gZKIdentification, nullptr);
    {
        QFile file(StorePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // 77 is 2 + 11 + 64, the first byte of the closing sentinel. The record itself stays
        // whole, yet the 8 groups are given up for the default 10, since both sentinels must hold.
        file.seek(77);
        file.write("\x00\x00", 2);
    }
    Start();
    EXPECT_EQ(Configuration(), sMixerConfigurationSettings::Default());
    EXPECT_EQ(Link(P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{WithFlag(DEFAULT_WIRE, 0xFF)});
}

// Sentinels that survived a damaged record do not make it a configuration.
TEST_F(cZKIdentificationTest, UnusableStoredConfigurationIsReset)
{
    Start();
    // All 64 pairs are set, so that a reset of the input configuration can be seen.
    Send(M_RACK_SET_INPUT_CONFIGURATION, WithFlag(tBytes(64, 1), 0));
    {
        cSyscallPollLocker lock;
        mIdentification.reset();
        mStorage.reset();
    }
    const struct
    {
        const char *mName;
        int mOffset;
        // The first record byte, at offset 2, is the number of mono groups. The main mode is 6
        // bytes further on, at 8. The sentinels are left alone, so it is the check of the values
        // that has to notice.
        char mByte;
    } cases[] = {{"200 mono groups", 2, char(200)}, {"main mode 9", 8, 9}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        {
            QFile file(StorePath());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.seek(c.mOffset);
            file.write(&c.mByte, 1);
        }
        testing::internal::CaptureStdout();
        // The trace comes while the object is being built, so the capture has to enclose the whole
        // restart.
        Start();
        const std::string trace = testing::internal::GetCapturedStdout();
        EXPECT_NE(trace.find("Stored mixer configuration not valid"), std::string::npos) << trace;
        EXPECT_EQ(Configuration(), sMixerConfigurationSettings::Default());
        cSyscallPollLocker lock;
        // The pairs were not damaged themselves but are reset along with the mixer record.
        EXPECT_EQ(mIdentification->GetInputConfiguration(), sInputConfigurationSettings());
        // Frees the file for the next case, which writes to it before it calls Start.
        mIdentification.reset();
        mStorage.reset();
    }
}

TEST_F(cZKIdentificationTest, EqualConfigurationIsPassedOnWithoutAChange)
{
    Start();
    Link(P_RACK_MIXER_CONFIGURATION, true);
    EXPECT_EQ(Send(P_RACK_MIXER_CONFIGURATION, WithFlag(DEFAULT_WIRE, 0)), "");
    EXPECT_EQ(Configuration(), sMixerConfigurationSettings::Default());
    // Listeners are told even though nothing has changed, and with the sender's flag of 0 rather
    // than 0xFF.
    EXPECT_EQ(Payloads(*mWatcher, P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{WithFlag(DEFAULT_WIRE, 0)});
}

// A refused configuration goes out as what is stored, to its sender too, so
// that no peer holds a configuration the rack does not have.
TEST_F(cZKIdentificationTest, RefusedConfigurationIsAnsweredWithTheStoredOne)
{
    Start();
    Link(P_RACK_MIXER_CONFIGURATION, true);
    const struct
    {
        const char *mName;
        tBytes mWire;
    } cases[] = {
        {"17 FX sends", {10, 0, 17, 0, 10, 0, 0, 0, 1, 1, 1}},
        {"67 buses", {44, 0, 0, 0, 20, 0, 0, 0, 1, 1, 1}},
        {"main mode 7", {10, 0, 0, 0, 10, 0, 0, 0, 7, 1, 1}},
        {"main mode 255", {10, 0, 0, 0, 10, 0, 0, 0, 255, 0, 1}},
    };
    // In the second case 44 groups and 20 auxes already make 64 buses, and the mains and the PAFL
    // bus bring them to 67. Each number is acceptable in a byte, so the sum has to be checked too.
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Both ways of setting the configuration must refuse alike.
        for (UWORD method : {M_RACK_SET_MIXER_CONFIGURATION, P_RACK_MIXER_CONFIGURATION})
        {
            const std::string trace = Send(method, WithFlag(c.mWire, 1));
            EXPECT_NE(trace.find("Not a valid mixer configuration"), std::string::npos) << trace;
            EXPECT_EQ(Configuration(), sMixerConfigurationSettings::Default());
            EXPECT_EQ(Payloads(*mWatcher, P_RACK_MIXER_CONFIGURATION),
                      std::vector<tBytes>{WithFlag(DEFAULT_WIRE, 1)});
            // An accepted request is not echoed to its sender. A refused one is, with the stored
            // values and the flag that came with the request.
            EXPECT_EQ(Payloads(*mPeer, P_RACK_MIXER_CONFIGURATION), std::vector<tBytes>{WithFlag(DEFAULT_WIRE, 1)});
        }
    }
    // Skips the 2 sentinel bytes and compares the 11 of the record. The length is given because
    // the text contains zeros, at which it would otherwise end.
    EXPECT_EQ(StoredRegion(13).mid(2), QByteArray("\x0A\x00\x00\x00\x0A\x00\x01\x01\x00\x00\x01", 11));
}

TEST_F(cZKIdentificationTest, ShortRequestsAreRefusedAndChangeNothing)
{
    Start();
    // The watcher listens to all the parameters concerned, so a value passed on by mistake would
    // reach it.
    Link(P_RACK_MIXER_CONFIGURATION);
    Link(P_RACK_INPUT_CONFIGURATION);
    Link(P_RACK_TCP_MIDI_SECURITY);
    Link(P_MIDI_CHANNEL);
    // All ones differ from the default, so the pairs would visibly change if this request were
    // taken without its flag.
    const tBytes stereo(64, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mIdentification->GetHandle(),
        {
            {"264 without its flag", M_RACK_SET_MIXER_CONFIGURATION, {8, 0, 0, 0, 10, 0, 0, 0, 1, 1, 1}},
            {"0x1002 of 5 bytes", P_RACK_MIXER_CONFIGURATION, {8, 0, 0, 0, 10}},
            {"265 without its flag", M_RACK_SET_INPUT_CONFIGURATION, stereo},
            {"0x1003 empty", P_RACK_INPUT_CONFIGURATION, {}},
            {"0x1007 empty", P_RACK_TCP_MIDI_SECURITY, {}},
            {"0x1000 empty", P_MIDI_CHANNEL, {}},
        },
        [this] {
            // Runs as the check that nothing has moved: no message went out, and the
            // configurations and the name are those of a fresh store.
            EXPECT_TRUE(mWatcher->Take().empty());
            EXPECT_EQ(Configuration(), sMixerConfigurationSettings::Default());
            cSyscallPollLocker lock;
            EXPECT_EQ(mIdentification->GetInputConfiguration(), sInputConfigurationSettings());
            EXPECT_STREQ(mIdentification->GetUnitName(), "QVT Editor");
        }));
}

TEST_F(cZKIdentificationTest, UnitNameIsCutToSixteenAndLosesTrailingBlanksWhenFull)
{
    Start();
    // Blanks at the end are dropped only when all 16 places are taken. "Monitor Rack" with 4
    // blanks fills them and is trimmed to 12 characters, while "Stage" with 2 blanks has 7 and
    // keeps them.
    const struct
    {
        const char *mSent;
        const char *mStored;
    } cases[] = {{"Front of House Rack", "Front of House R"},
                 {"Monitor Rack    ", "Monitor Rack"},
                 {"Stage  ", "Stage  "},
                 {"", ""}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mSent);
        // The extra byte sends the closing zero along; the second half of the loop leaves it out.
        Send(M_SET_UNIT_NAME, TextBytes(c.mSent, std::strlen(c.mSent) + 1));
        EXPECT_EQ(Ask(M_FIND_UNIT_NAME), TextBytes(c.mStored, 16));
        // Without its NUL, or with nothing at all, the payload ends the name.
        Send(M_SET_UNIT_NAME, TextBytes("Other", 6));
        // "Other" was stored in between, so the name read back must come from this request and not
        // from the first one.
        Send(M_SET_UNIT_NAME, TextBytes(c.mSent, std::strlen(c.mSent)));
        EXPECT_EQ(Ask(M_FIND_UNIT_NAME), TextBytes(c.mStored, 16));
    }
}

TEST_F(cZKIdentificationTest, SecuredTCPMIDIWithoutCredentialsKeepsTheStoredMode)
{
    Start();
    Link(P_RACK_TCP_MIDI_SECURITY, true);
    Send(P_RACK_TCP_MIDI_SECURITY, {1});
    // Mode 1 is not taken, and both listeners are told the mode that still holds. For the sender
    // this is the sign that it was refused.
    EXPECT_EQ(Payloads(*mWatcher, P_RACK_TCP_MIDI_SECURITY), std::vector<tBytes>{{0}});
    EXPECT_EQ(Payloads(*mPeer, P_RACK_TCP_MIDI_SECURITY), std::vector<tBytes>{{0}});

    Send(P_RACK_TCP_MIDI_SECURITY, {2});
    EXPECT_EQ(Payloads(*mWatcher, P_RACK_TCP_MIDI_SECURITY), std::vector<tBytes>{{2}});
    // Mode 2 is taken, so the sender already has the right value and hears nothing.
    EXPECT_TRUE(Payloads(*mPeer, P_RACK_TCP_MIDI_SECURITY).empty());
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mIdentification->GetTCPMIDISecurityMode(), 2);
    }
    Link(P_RACK_CREDENTIALS_UPLOAD_FAILED);
    // Cancelling is reported through the parameter for a failed upload, with 0, even though no
    // upload was running.
    Send(P_RACK_CANCEL_CREDENTIALS_UPLOAD);
    EXPECT_EQ(Payloads(*mWatcher, P_RACK_CREDENTIALS_UPLOAD_FAILED), std::vector<tBytes>{{0}});
}

TEST_F(cZKIdentificationTest, ATCPMIDISecurityModePastTheThreeIsRefusedAndNotStored)
{
    Start();
    const struct
    {
        UBYTE mSent;
        bool mTaken;
    } cases[] = {{2, true}, {3, false}, {0, true}, {0x7F, false}, {2, true}, {0xFF, false}};
    // Follows the last mode that was taken. After 2 and then 3 the rack must still have 2, so a
    // refused value neither sticks nor falls back to 0.
    UBYTE stored = 0;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(int(c.mSent));
        // A new collector for each case, so the count of one trace is not mixed up with earlier
        // refusals.
        cTraceCollector traces;
        Send(P_RACK_TCP_MIDI_SECURITY, {c.mSent});
        if (c.mTaken)
            stored = c.mSent;
        EXPECT_EQ(traces.Count(QString("TCP MIDI security mode %1 out of range, refused").arg(int(c.mSent))),
                  c.mTaken ? 0 : 1);
        cSyscallPollLocker lock;
        EXPECT_EQ(mIdentification->GetTCPMIDISecurityMode(), stored);
    }
}
