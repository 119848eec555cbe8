// "Follow Pan Settings" on a running core with its non-volatile store in a
// temporary file, a user-interface mirror and a connected unit's link as
// recording net objects, and a fake mixer as the follow-pan listener.
#include "JTNet/Core/NetObjectPtr.h"
#include "RirizOdu/Core/FollowPanSettings.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "Support/CoreHarness.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "RirizOdu/Core/FollowPanSettingsListener.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr qint64 STORE_SIZE = 4096;
constexpr UWORD LIST = cFollowPanSettings::PARAM_SETTINGS;
constexpr UWORD LIST_FROM_MESSAGE = cFollowPanSettings::PARAM_SETTINGS_FROM_MESSAGE;

// Stands in for the mixer and only records the fade times, so the length of mFades is the number
// of times the follow pans were applied.
class cFakeFollowPanListener : public cFollowPanSettingsListener
{
  public:
    void SyncFollowPans(UWORD fadeTime) override { mFades.push_back(fadeTime); }
    std::vector<UWORD> mFades;
};

typedef cFollowPanSettingsBase::tFollowPanSettings tList;

sFollowPanSetting Entry(eChannelStripType kind, UBYTE number, bool follow = false, bool invert = false)
{
    return {{kind, number}, follow, invert};
}

// Builds the message form of a list: four bytes per setting, in the order kind, number, follow,
// invert. Tests use it both for what they send and for what they expect to receive.
std::vector<UBYTE> Bytes(const tList &list)
{
    std::vector<UBYTE> bytes;
    for (const sFollowPanSetting &s : list)
        bytes.insert(bytes.end(), {UBYTE(s.mChannelStripKey.mChannelStripType),
                                   s.mChannelStripKey.mChannelStripNumber, UBYTE(s.mFollow), UBYTE(s.mInvert)});
    return bytes;
}

// Takes everything the listener has received and keeps the payloads of one method. The rest is
// dropped, so a second call sees only what arrived since, and one listener cannot be asked about
// two methods in a row.
std::vector<std::vector<UBYTE>> Payloads(cListener &listener, UWORD method)
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const sReceived &received : listener.Take())
        if (received.mMethod == method)
            payloads.push_back(received.mPayload);
    return payloads;
}

class cFollowPanSettingsTest : public testing::Test
{
  protected:
    cFollowPanSettingsTest()
    {
        // Three auxes and two matrices give the five entries of FRESH below; a change here has to
        // be made there too.
        mConfiguration.mNumberOfStereoAuxes = 3;
        mConfiguration.mNumberOfStereoMatrices = 2;
        mConfiguration.mMainMixMode = MAIN_MIX_MODE_LR;
    }
    ~cFollowPanSettingsTest() override
    {
        {
            // The net objects go under the poll lock and before the core they run on. The lock's
            // own scope ends first, so it is not held while the core is taken down.
            cSyscallPollLocker lock;
            mSettings.reset();
            mUI.reset();
            mUnit.reset();
        }
        mCore.reset();
    }

    QString StorePath() const { return mDir.path() + "/Audio Core SRAM"; }

    // A (re)start of the rack: a new store on the same file, a new object.
    void Start()
    {
        cSyscallPollLocker lock;
        // The settings object was built on the store, so it goes first. Both are gone before the
        // new store opens the same file, which makes this a restart and not a second user of the
        // file.
        mSettings.reset();
        mStorage.reset();
        // Swallows the start-up traces. Google Test allows one stdout capture at a time, so Start
        // must not be called inside another capture.
        testing::internal::CaptureStdout();
        mStorage.reset(new cNonVolatileStorageManager(StorePath(), STORE_SIZE, false, true));
        mSettings.reset(new cFollowPanSettings(*mStorage, mConfiguration));
        mSettings->RegisterListener(&mMixer);
        testing::internal::GetCapturedStdout();
    }

    // The user interface's mirror on 0x1000 and a connected unit on 0x1001,
    // both linked both ways with sync, as the real peers link.
    void LinkPeers()
    {
        {
            cSyscallPollLocker lock;
            mUI.reset(new cListener("UI Follow Pan Settings", 2));
            mUnit.reset(new cListener("Unit Follow Pan Settings", 2));
            RequestParameterLink(cFollowPanSettings::OBJECT_NAME, LIST, "UI Follow Pan Settings", LIST, true, true);
            RequestParameterLink(cFollowPanSettings::OBJECT_NAME, LIST_FROM_MESSAGE, "Unit Follow Pan Settings",
                                 LIST_FROM_MESSAGE, true, true);
        }
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // Posts one message and returns the trace it caused. The source decides who is left out of the
    // echo: a peer's handle names the sender, while 0 stands for none of the linked peers.
    std::string Send(UWORD method, const std::vector<UBYTE> &payload, UWORD source)
    {
        testing::internal::CaptureStdout();
        EXPECT_TRUE(cCoreRunner::Post(mSettings->GetHandle(), method, payload, source));
        return testing::internal::GetCapturedStdout();
    }

    tList List()
    {
        cSyscallPollLocker lock;
        return mSettings->GetFollowPanSettings();
    }

    // Members are destroyed in reverse order, so the directory outlives the store in it, and the
    // configuration and the mixer outlive the settings object that refers to them. Keep this order
    // when adding members.
    QTemporaryDir mDir;
    sMixerConfigurationSettings mConfiguration;
    cFakeFollowPanListener mMixer;
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cFollowPanSettings> mSettings;
    std::unique_ptr<cListener> mUI;
    std::unique_ptr<cListener> mUnit;
};

const tList FRESH = {Entry(STEREO_AUX_CHANNEL, 0), Entry(STEREO_AUX_CHANNEL, 1), Entry(STEREO_AUX_CHANNEL, 2),
                     Entry(STEREO_MATRIX_CHANNEL, 0), Entry(STEREO_MATRIX_CHANNEL, 1)};
} // namespace

TEST_F(cFollowPanSettingsTest, FreshStoreListsEveryStereoSendMixUnfollowed)
{
    // Set before Start, because the list is built from the configuration at construction. The FX
    // send lands between the auxes and the matrices.
    mConfiguration.mNumberOfStereoFXSends = 1;
    Start();
    const tList expected = {Entry(STEREO_AUX_CHANNEL, 0),    Entry(STEREO_AUX_CHANNEL, 1),
                            Entry(STEREO_AUX_CHANNEL, 2),    Entry(STEREO_FX_SEND_CHANNEL, 0),
                            Entry(STEREO_MATRIX_CHANNEL, 0), Entry(STEREO_MATRIX_CHANNEL, 1)};
    EXPECT_EQ(List(), expected);
}

TEST_F(cFollowPanSettingsTest, SyncedLinkReceivesTheList)
{
    Start();
    LinkPeers();
    EXPECT_EQ(Payloads(*mUI, LIST), std::vector<std::vector<UBYTE>>{Bytes(FRESH)});
    EXPECT_EQ(Payloads(*mUnit, LIST_FROM_MESSAGE), std::vector<std::vector<UBYTE>>{Bytes(FRESH)});
}

TEST_F(cFollowPanSettingsTest, ListByMessageIsStoredRepannedAndEchoed)
{
    Start();
    LinkPeers();
    // Empties both peers of the list that the sync sent, so that the checks below see only what
    // the change caused.
    mUI->Take();
    mUnit->Take();
    tList changed = FRESH;
    changed[1].mFollow = true;
    changed[4].mFollow = true;
    changed[4].mInvert = true;
    Send(LIST, Bytes(changed), mUI->GetHandle());

    EXPECT_EQ(List(), changed);
    EXPECT_EQ(mMixer.mFades, std::vector<UWORD>{0});
    // The sender gets no echo of its own change; the unit hears of it.
    EXPECT_TRUE(Payloads(*mUI, LIST).empty());
    EXPECT_EQ(Payloads(*mUnit, LIST_FROM_MESSAGE), std::vector<std::vector<UBYTE>>{Bytes(changed)});

    // From the unit on 0x1001: the mirror hears it on 0x1000.
    changed[0].mInvert = true;
    Send(LIST_FROM_MESSAGE, Bytes(changed), mUnit->GetHandle());
    EXPECT_EQ(Payloads(*mUI, LIST), std::vector<std::vector<UBYTE>>{Bytes(changed)});
    EXPECT_TRUE(Payloads(*mUnit, LIST_FROM_MESSAGE).empty());

    // The restart reads the list back from the file, which shows that both changes were stored and
    // not only held in memory.
    Start();
    EXPECT_EQ(List(), changed);
}

TEST_F(cFollowPanSettingsTest, RaggedMessageIsRefusedButTheListStillGoesOut)
{
    Start();
    LinkPeers();
    mUI->Take();
    mUnit->Take();
    // Six bytes are one whole setting and half of another. The message is refused as a whole, even
    // its complete first setting, and the mixer is left alone. Sending the list in force to both
    // peers puts right whoever sent the bad one.
    const std::string trace = Send(LIST, {5, 0, 1, 1, 5, 1}, 0);
    EXPECT_NE(trace.find("Unexpected message length"), std::string::npos);
    EXPECT_EQ(List(), FRESH);
    EXPECT_TRUE(mMixer.mFades.empty());
    EXPECT_EQ(Payloads(*mUI, LIST), std::vector<std::vector<UBYTE>>{Bytes(FRESH)});
    EXPECT_EQ(Payloads(*mUnit, LIST_FROM_MESSAGE), std::vector<std::vector<UBYTE>>{Bytes(FRESH)});
}

TEST_F(cFollowPanSettingsTest, ThirtyTwoSettingsAreStoredAThirtyThirdKeepsAllOut)
{
    Start();
    tList full;
    for (UBYTE i = 0; i < 32; ++i)
        full.push_back(Entry(STEREO_AUX_CHANNEL, i, i % 2 == 0, false));
    Send(LIST, Bytes(full), 0);
    EXPECT_EQ(List().size(), 32u);

    tList over = full;
    over.push_back(Entry(STEREO_MATRIX_CHANNEL, 0, true, true));
    // Makes the list of 33 differ from the stored one within the first 32 too. After the restart
    // entry 0 must still follow, which shows that nothing of the longer list was stored, not even
    // the part that would fit.
    over[0].mFollow = false;
    const std::string trace = Send(LIST, Bytes(over), 0);
    EXPECT_NE(trace.find("Too many settings, not syncing to nv"), std::string::npos);
    EXPECT_EQ(List(), over);
    // The list of 33 is in force and applied to the mixer like the first one, although it is not
    // stored.
    EXPECT_EQ(mMixer.mFades.size(), 2u);

    // A restart finds the 32 stored, rebuilt for the configuration.
    mConfiguration.mNumberOfStereoAuxes = 32;
    mConfiguration.mNumberOfStereoMatrices = 0;
    Start();
    EXPECT_EQ(List(), full);
}

TEST_F(cFollowPanSettingsTest, NewConfigurationKeepsTheFirstOfEachKind)
{
    Start();
    LinkPeers();
    tList changed = FRESH;
    for (sFollowPanSetting &setting : changed)
        setting.mFollow = setting.mInvert = true;
    Send(LIST, Bytes(changed), 0);
    mUI->Take();
    mUnit->Take();
    // Forgets the call caused by the message above, so that the check for no fades speaks of the
    // rebuild alone.
    mMixer.mFades.clear();

    // The settings object sees this change without being handed the structure again, because it
    // refers to the fixture's own; NewMixerConfiguration only tells it to rebuild.
    mConfiguration.mNumberOfStereoAuxes = 2;
    {
        cSyscallPollLocker lock;
        mSettings->NewMixerConfiguration();
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Settings are matched by kind and number, not by place in the list: aux 2 drops out and both
    // matrices keep theirs although they move up by one.
    const tList shrunk = {Entry(STEREO_AUX_CHANNEL, 0, true, true), Entry(STEREO_AUX_CHANNEL, 1, true, true),
                          Entry(STEREO_MATRIX_CHANNEL, 0, true, true), Entry(STEREO_MATRIX_CHANNEL, 1, true, true)};
    EXPECT_EQ(List(), shrunk);
    // A rebuild goes to the mirror, not over a unit's link, and re-pans nothing.
    EXPECT_EQ(Payloads(*mUI, LIST), std::vector<std::vector<UBYTE>>{Bytes(shrunk)});
    EXPECT_TRUE(Payloads(*mUnit, LIST_FROM_MESSAGE).empty());
    EXPECT_TRUE(mMixer.mFades.empty());

    mConfiguration.mNumberOfStereoAuxes = 3;
    mConfiguration.mNumberOfStereoMatrices = 1;
    {
        cSyscallPollLocker lock;
        mSettings->NewMixerConfiguration();
    }
    // Aux 2 comes back with both flags off, since its settings were dropped when the count shrank.
    const tList grown = {Entry(STEREO_AUX_CHANNEL, 0, true, true), Entry(STEREO_AUX_CHANNEL, 1, true, true),
                         Entry(STEREO_AUX_CHANNEL, 2), Entry(STEREO_MATRIX_CHANNEL, 0, true, true)};
    EXPECT_EQ(List(), grown);
    Start();
    EXPECT_EQ(List(), grown);
}

TEST_F(cFollowPanSettingsTest, DamagedSentinelStartsFromDefaults)
{
    Start();
    tList changed = FRESH;
    // The stored list must differ from the defaults, or the final check could not tell a reset
    // from a normal read.
    changed[2].mFollow = true;
    Send(LIST, Bytes(changed), 0);
    {
        cSyscallPollLocker lock;
        mSettings.reset();
        // The store lets go of the file before the test writes into it, so that nothing it still
        // holds can cover the damage.
        mStorage.reset();
    }
    QFile file(StorePath());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(1));
    // The length is given because the byte is a zero; without it the text would count as empty and
    // nothing would be written.
    ASSERT_EQ(file.write("\x00", 1), 1);
    file.close();
    Start();
    EXPECT_EQ(List(), FRESH);
}

TEST_F(cFollowPanSettingsTest, ListenersRegisterAndUnregister)
{
    Start();
    cFakeFollowPanListener second;
    {
        cSyscallPollLocker lock;
        testing::internal::CaptureStdout();
        mSettings->RegisterListener(nullptr);
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Listener should not be null"), std::string::npos);
        mSettings->RegisterListener(&second);
        mSettings->InformListeners();
        mSettings->UnregisterListener(&mMixer);
        mSettings->InformListeners();
    }
    // The first round reaches both listeners and the second only the one still registered, hence 1
    // and 2. The null left no entry behind that a round would stumble over.
    EXPECT_EQ(mMixer.mFades.size(), 1u);
    EXPECT_EQ(second.mFades.size(), 2u);
}
