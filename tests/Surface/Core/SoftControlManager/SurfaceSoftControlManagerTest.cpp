/*
 * Drives a soft key manager with messages on a running core and checks what its peers hear, what
 * it stores and what its getters return. The fixture puts probes in place of the switches, LEDs
 * and bank switcher, and a listener hears the manager's parameters and replies. Open builds the
 * storage and the manager on it, Close destroys both, and a second Open on the same file acts as a
 * restart. Settings share one index, 0 to 25 for switches and 26 to 51 for LEDs. A posted setting
 * or status is queued and applied on a tick, so tests post, tick and then read.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/SoftSettings/BookmarkSoftSetting.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "Surface/Core/SoftControlManager/SurfaceSoftControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlRole.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SurfaceSoftControlManagerTestDetail
{
namespace P = SurfaceSoftControlsProtocol;
using tBytes = std::vector<UBYTE>;

tBytes Bytes(const cSoftSetting &setting) { return setting.GetBytes(); }

// A status: version, the counts, then the settings back to back.
tBytes Status(UBYTE version, const std::vector<tBytes> &switches, const std::vector<tBytes> &leds)
{
    // Each count takes two bytes, high byte first, and the high one is fixed at 0, so the lists
    // may hold at most 255 settings. Twenty switches and 26 LEDs give version, 0, 20, 0, 26.
    tBytes status = {version, 0, UBYTE(switches.size()), 0, UBYTE(leds.size())};
    // Switches come before LEDs and nothing separates the records, so a reader finds the next
    // setting only if it knows the length of the one before.
    for (const auto *list : {&switches, &leds})
        for (const tBytes &setting : *list)
            status.insert(status.end(), setting.begin(), setting.end());
    return status;
}

std::vector<tBytes> Repeat(const tBytes &setting, size_t count) { return std::vector<tBytes>(count, setting); }

// The payload that programs a waiting key: strip type, strip number 7, one more byte, then the
// path. The + 1 copies the path's closing zero as well.
tBytes BookmarkPage(const char *path)
{
    tBytes page = {UBYTE(INPUT_CHANNEL), 7, 1};
    page.insert(page.end(), path, path + std::strlen(path) + 1);
    return page;
}
} // namespace SurfaceSoftControlManagerTestDetail

class SurfaceSoftKeys : public testing::Test
{
protected:
    // The probes are registered before Open makes the manager, which links to them by name.
    void SetUp() override
    {
        cSyscallPollLocker lock;
        for (int key = 1; key <= SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS; ++key)
        {
            // Object names count keys from 1 and the vectors from 0, so key 20's probe is
            // mSwitches[19].
            mSwitches.push_back(std::make_unique<cProbe>(SurfaceObjectNames::UserSwitch(key).c_str(), 1));
            mLEDs.push_back(std::make_unique<cProbe>(SurfaceObjectNames::UserLED(key).c_str(), 1));
        }
        mBankSwitcher =
            std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::NUMBER_OF_PARAMETERS);
        // As wide as the manager's own parameter range, so Open can link each parameter to the
        // same number here.
        mListener =
            std::make_unique<cListener>("Soft Keys Test Listener", SurfaceSoftControlsProtocol::NUMBER_OF_PARAMETERS);
    }
    // Close takes the lock itself, so it runs before this function takes it. The manager is then
    // gone before the probes it was linked to.
    void TearDown() override
    {
        Close();
        cSyscallPollLocker lock;
        mListener.reset();
        mBankSwitcher.reset();
        mSwitches.clear();
        mLEDs.clear();
    }
    // The file name is the same on each call, so what an earlier manager stored in this test is
    // read back. The assertion inside only leaves this function, which is why callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void Open(UBYTE keys = SurfaceSoftControlsProtocol::NUMBER_OF_SOFT_KEYS)
    {
        {
            cSyscallPollLocker lock;
            mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Surface SRAM"), 0x2000, false, true);
            sSurfaceSoftControlManagerSetup setup;
            setup.mNumberOfSoftKeys = keys;
            setup.mRackPrefix = "";
            // mScopeKey is read when the filter is called, not when it is set up. At its initial
            // -1 the filter answers false for each key, as an unsigned byte never equals -1.
            setup.mUpdateFilter = [this](UBYTE key) { return key == mScopeKey; };
            mManager = MakeNetObject<cSurfaceSoftControlManager>(*mStorage, setup);
            // The listener hears every parameter on the same number.
            for (UWORD p = 0x1000; p < 0x1000 + SurfaceSoftControlsProtocol::NUMBER_OF_PARAMETERS; ++p)
                RequestParameterLink(mManager->GetName(), p, mListener->GetName(), p, false, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        // Drops the values sent when the links were made, so a test hears only what it causes. The
        // LED probes are not cleared and still hold their first colour.
        mListener->Clear();
    }
    // The manager was built on a reference to the storage, so it has to go first.
    void Close()
    {
        cSyscallPollLocker lock;
        mManager.reset();
        mStorage.reset();
    }
    // A parameter is sent without a sender. A method carries the listener's handle, so that the
    // reply, OK or FAIL, arrives where the tests look for it.
    bool Post(UWORD method, const std::vector<UBYTE> &payload)
    {
        return cCoreRunner::Post(mManager->GetHandle(), method, payload,
                                 method >= PARAMETER_BASE ? UWORD(0) : mListener->GetHandle());
    }
    bool Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            if (!cCoreRunner::Tick())
                return false;
        return true;
    }
    // Key `key`'s switch and LED made blank bookmarks, the key waiting for
    // a page, and a tick for the manager to take them.
    static std::vector<UBYTE> BlankBookmark()
    {
        // No path and no strip: the value a bookmark key has before it is programmed and has again
        // after a reset.
        return cBookmarkSoftSetting(nullptr, {NO_CHANNEL_STRIP, 0}, 0, RGB_LED_GREEN).GetBytes();
    }
    // Both settings are posted before the single tick, which applies the two together.
    bool MakeBlankBookmarkKey(UWORD key)
    {
        const std::vector<UBYTE> blank = BlankBookmark();
        namespace P = SurfaceSoftControlManagerTestDetail::P;
        return Post(UWORD(P::P_SWITCH_SETTING + key), blank) && Post(UWORD(P::P_LED_SETTING + key), blank) && Ticks(1);
    }
    // Asks the manager for its whole status and returns the last OK reply. It clears the listener
    // first, so anything a test still wants to check there has to be read before this call.
    // Without a reply the result is empty, which makes a comparison fail instead of reading a
    // missing element.
    std::vector<UBYTE> CurrentStatus()
    {
        mListener->Clear();
        EXPECT_TRUE(Post(M_ALL_GET_CURRENT_STORE, {}));
        const auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : replies.back().mPayload;
    }
    // The payloads heard for one parameter since the last Clear, oldest first, so back() is the
    // newest value and needs at least one to be there.
    std::vector<std::vector<UBYTE>> Heard(UWORD method)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sReceived &got : mListener->ReceivedWithMethod(method))
            payloads.push_back(got.mPayload);
        return payloads;
    }
    // The colours sent to one LED, with the key counted from 0. An empty payload is listed as 0xFF
    // so that it cannot pass for 0, which is dark.
    std::vector<UBYTE> LEDColours(int key)
    {
        std::vector<UBYTE> colours;
        for (const sReceived &got : mLEDs[size_t(key)]->ReceivedWithMethod(PARAMETER_BASE))
            colours.push_back(got.mPayload.empty() ? 0xFF : got.mPayload[0]);
        return colours;
    }
    // Takes the shared index, so an LED's setting is asked for as 26 plus its key. Comparing bytes
    // covers function, target and colour at once.
    std::vector<UBYTE> Setting(UWORD index)
    {
        cSyscallPollLocker lock;
        return mManager->GetSetting(index).GetBytes();
    }

    cCoreRunner mCore;
    // Lives as long as the fixture, so the storage file outlasts a Close in the middle of a test.
    QTemporaryDir mDir;
    int mScopeKey = -1;
    std::vector<std::unique_ptr<cProbe>> mSwitches;
    std::vector<std::unique_ptr<cProbe>> mLEDs;
    std::unique_ptr<cProbe> mBankSwitcher;
    std::unique_ptr<cListener> mListener;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cSurfaceSoftControlManager> mManager;
};

TEST_F(SurfaceSoftKeys, AFreshSurfaceLinksItsKeysAndHoldsUnusedSettingsThatSurviveARestart)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(CurrentStatus(), cSurfaceSoftControlManager::DefaultStatus());
    // Every key's switch was linked with sync, and every LED answered dark.
    for (int key = 0; key < P::NUMBER_OF_SOFT_KEYS; ++key)
    {
        EXPECT_EQ(mSwitches[size_t(key)]->mSyncs.size(), 1u) << key;
        EXPECT_EQ(LEDColours(key), (std::vector<UBYTE>{0})) << key;
    }
    const cChannelBasedSoftSetting mute(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 5}, RGB_LED_RED);
    const cSurfacePAFLNumberSoftSetting pafl(2, RGB_LED_YELLOW);
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 3, Bytes(mute)));
    // LED 25 is setting 51 in the shared index, so this write and the one to key 3 cover the last
    // slot and one in the middle.
    ASSERT_TRUE(Post(P::P_LED_SETTING + 25, Bytes(pafl)));
    // Applied on the next tick, not before.
    EXPECT_EQ(Setting(3), cUnusedSoftSetting().GetBytes());
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(Setting(3), Bytes(mute));
    EXPECT_EQ(Setting(26 + 25), Bytes(pafl));
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->GetDirty(3));
        EXPECT_STREQ(mManager->GetControl(26 + 25)->GetName(), "Surface Soft LED Control 25 : Function ID 38");
    }
    // The storage is destroyed before the file is opened, so the bytes read are the final ones.
    Close();
    // The records: sentinel, then 52 slots of 42 bytes; a blank one is all zeros.
    QFile file(mDir.filePath("Surface SRAM"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray store = file.readAll();
    ASSERT_GE(store.size(), 8 + 52 * 42);
    // Record n starts at byte 8 + 42 * n: record 3 at 134, and record 51 at 2150, ending at 2192,
    // the least size asked for above.
    const auto record = [&store](int index) { return store.mid(8 + 42 * index, 42); };
    EXPECT_EQ(record(0), QByteArray(42, '\0'));
    // The length is given because the literal contains a zero byte, which would otherwise end the
    // array early.
    EXPECT_EQ(record(3).left(5), QByteArray("\x02\x01\x01\x05\x00", 5));
    // 0x26 is 38, the function number seen in the control's name above, and the third byte is the
    // PAFL number 2.
    EXPECT_EQ(record(51).left(4), QByteArray("\x26\x03\x02\x00", 4));

    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Setting(3), Bytes(mute));
    EXPECT_EQ(Setting(26 + 25), Bytes(pafl));
}

TEST_F(SurfaceSoftKeys, AStatusSetsTheKeysItCarriesAndClearsTheRestUnlessProtected)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes green = cChannelBasedSoftSetting(SOFT_FUNCTION_ON, {INPUT_CHANNEL, 1}, RGB_LED_GREEN).GetBytes();
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, Status(1, Repeat(green, 26), Repeat(green, 26))));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(Setting(21), green) << "a status of version 1 is taken like version 2";
    EXPECT_EQ(Heard(P::P_SWITCH_SETTING + 21), (std::vector<tBytes>{green}));
    {
        cSyscallPollLocker lock;
        // The filter protects a key from the recall that respects it, not from a plain set. The
        // two messages below send the same twenty switches to show the difference on key 22.
        mManager->SetRecallFilter(22, true);
    }
    // Twenty switch settings: keys 20 to 25 become unused, but the
    // protected key 22 stays, and a recall that ignores safes takes it too.
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(2, Repeat(green, 20), Repeat(green, 26))));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(Setting(20), cUnusedSoftSetting().GetBytes());
    EXPECT_EQ(Setting(22), green);
    EXPECT_EQ(Setting(25), cUnusedSoftSetting().GetBytes());
    EXPECT_EQ(Setting(26 + 25), green);
    // A count of zero clears too: no LED settings are carried, so LED 0 becomes unused along with
    // the switches from 20 up.
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, Status(2, Repeat(green, 20), {})));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(Setting(22), cUnusedSoftSetting().GetBytes());
    EXPECT_EQ(Setting(26 + 0), cUnusedSoftSetting().GetBytes());

    // Another version changes nothing; a count beyond the payload stops at its end.
    cTraceCollector traces;
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, Status(3, Repeat(green, 26), {})));
    const tBytes mute = cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 5}, RGB_LED_RED).GetBytes();
    tBytes cut = Status(2, Repeat(mute, 2), {});
    // The count now promises 255 settings while the payload holds two. Keys 0 and 1 become mute,
    // but key 2 stays green; with an honest count of 2 it would have been cleared.
    cut[2] = 0xFF;
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, cut));
    ASSERT_TRUE(Ticks(2));
    EXPECT_EQ(traces.Count(QStringLiteral("Version number mismatch, Version  = 3")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("status ends after 2 of 255 settings")), 1);
    EXPECT_EQ(Setting(1), mute);
    EXPECT_EQ(Setting(2), green) << "a key the status did not reach keeps its setting";
}

TEST_F(SurfaceSoftKeys, AnEqualSettingChangesNothingAndAnUpdateWithNothingChangedFails)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes mute = cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 5}, RGB_LED_RED).GetBytes();
    // Starts the tracking that the absolute update depends on: a key is dirty if its setting has
    // differed since then.
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 3, mute));
    ASSERT_TRUE(Ticks(1));
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mManager->GetDirty(3));
    }
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 3, mute));
    ASSERT_TRUE(Ticks(1));
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mManager->GetDirty(3)) << "an equal setting clears the flag";
    }
    mListener->Clear();
    // Key 3's flag has just been cleared, so no key is dirty and the manager answers FAIL whatever
    // the status contains.
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, cSurfaceSoftControlManager::DefaultStatus()));
    EXPECT_EQ(mListener->ReceivedWithMethod(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mListener->ReceivedWithMethod(M_REPLY_OK).empty());

    // With a change tracked, the update keeps the changed key's two settings and takes the
    // scene's value for every other one, leaving the surface as it is.
    ASSERT_TRUE(Post(M_CURRENT_STORE_TRACKING_CHANGES, {1}));
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 4, mute));
    ASSERT_TRUE(Ticks(1));
    const tBytes green = cChannelBasedSoftSetting(SOFT_FUNCTION_ON, {INPUT_CHANNEL, 1}, RGB_LED_GREEN).GetBytes();
    mListener->Clear();
    // Answered within the message itself, so the reply can be read without a tick.
    ASSERT_TRUE(Post(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Status(2, Repeat(green, 26), Repeat(green, 26))));
    const auto replies = mListener->ReceivedWithMethod(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<tBytes> switches = Repeat(green, 26);
    // Key 3 still holds mute on the surface, but its flag is clear, so the reply gives it the
    // scene's green. Only key 4 changed since tracking began.
    switches[4] = mute;
    // The key's LED is protected with its switch.
    std::vector<tBytes> leds = Repeat(green, 26);
    leds[4] = cUnusedSoftSetting().GetBytes();
    EXPECT_EQ(replies[0].mPayload, Status(2, switches, leds));
    // The merged status exists only in the reply: key 5 is green there and still unused on the
    // surface.
    EXPECT_EQ(Setting(5), cUnusedSoftSetting().GetBytes());
}

TEST_F(SurfaceSoftKeys, APAFLNumberKeySetsTheSurfacesNumberAndIsLitWhileItHolds)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes pafl2 = cSurfacePAFLNumberSoftSetting(2, RGB_LED_YELLOW).GetBytes();
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 6, pafl2));
    ASSERT_TRUE(Post(P::P_LED_SETTING + 6, pafl2));
    ASSERT_TRUE(Ticks(1));
    // Cleared after the settings are in place, so that only the press and the numbers below are
    // counted.
    mBankSwitcher->Clear();
    mLEDs[6]->Clear();
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 6, {1}));
    // The switch control sets the number; it lights at once.
    const auto sent = mBankSwitcher->ReceivedWithMethod(BankSwitcherProtocol::PARAM_PAFL_NUMBER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, (tBytes{2}));
    // The LED control follows the bank switcher manager's number.
    cJTNetMessage number;
    number.mMethod = BankSwitcherProtocol::PARAM_PAFL_NUMBER;
    number.SetLength(1);
    for (UBYTE value : {2, 1})
    {
        number.SetDataBufferUBYTE(value, 0);
        {
            // The lock is released before Settle, so the number 2 is fully handled before the 1 is
            // sent and the LED shows both states in turn.
            cSyscallPollLocker lock;
            mBankSwitcher->InformOtherObjects(number);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // 3 is the key's yellow while the number matches its 2, and 0 follows once the number moves to
    // 1.
    EXPECT_EQ(LEDColours(6), (tBytes{3, 0}));
    mListener->Clear();
    ASSERT_TRUE(Post(P::P_FIRST_LED_COLOUR + 6, {}));
}

TEST_F(SurfaceSoftKeys, ABookmarkKeyIsProgrammedWithAPageAndResetByALongPress)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes blank = BlankBookmark();
    ASSERT_TRUE(MakeBlankBookmarkKey(4));
    EXPECT_EQ(LEDColours(4).back(), RGB_LED_BLUE) << "unconfigured";
    mListener->Clear();
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 4, {1}));
    EXPECT_EQ(Heard(P::P_BEGIN_BOOKMARK_CONFIG).size(), 1u);
    // The key comes as two bytes, high byte first, then the state: 1 for a key waiting for its
    // page, 2 after it has taken one.
    EXPECT_EQ(Heard(P::P_BOOKMARK_STATE).back(), (tBytes{0, 4, 1}));
    // The release does not end the wait. The key keeps waiting until a page arrives, or until
    // another key is pressed as at the end of this test.
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 4, {0}));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetBookmarkProgrammingKey(), 4);
    }

    // A page on a strip no configuration has is refused, and the key still
    // waits for its page.
    {
        cTraceCollector traces;
        tBytes far = BookmarkPage("Processing/Gate");
        far[0] = MONO_GROUP_CHANNEL;
        far[1] = 245;
        mListener->Clear();
        ASSERT_TRUE(Post(P::P_SET_BOOKMARK_CONFIG, far));
        ASSERT_TRUE(Ticks(1));
        EXPECT_EQ(traces.Count(QStringLiteral("bookmark on strip 2 245 refused")), 1);
        EXPECT_TRUE(Heard(P::P_BOOKMARK_STATE).empty());
        EXPECT_EQ(Setting(4), blank);
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetBookmarkProgrammingKey(), 4);
    }

    mListener->Clear();
    ASSERT_TRUE(Post(P::P_SET_BOOKMARK_CONFIG, BookmarkPage("Processing/Gate")));
    // The new state is announced as soon as the page arrives, while the two settings are changed
    // and passed on only by the tick that follows.
    EXPECT_EQ(Heard(P::P_BOOKMARK_STATE), (std::vector<tBytes>{{0, 4, 2}}));
    ASSERT_TRUE(Ticks(1));
    const tBytes configured =
        cBookmarkSoftSetting("Processing/Gate", {INPUT_CHANNEL, 7}, 1, RGB_LED_GREEN).GetBytes();
    EXPECT_EQ(Setting(4), configured);
    EXPECT_EQ(Setting(26 + 4), configured);
    EXPECT_EQ(Heard(P::P_SWITCH_SETTING + 4), (std::vector<tBytes>{configured}));
    EXPECT_EQ(Heard(P::P_LED_SETTING + 4), (std::vector<tBytes>{configured}));
    // The stored colour is green throughout, yet the LED never shows it here: a bookmark's light
    // tells its state, blue when blank, white when configured, magenta while its page is shown.
    EXPECT_EQ(LEDColours(4).back(), RGB_LED_WHITE) << "configured";
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetBookmarkProgrammingKey(), -1);
    }

    // Its page shown; then a press goes to it, and holding it resets it.
    ASSERT_TRUE(Post(P::P_PROCESSING_BOOKMARK_PAGE_ACTIVE, {0, 4, 1}));
    EXPECT_EQ(LEDColours(4).back(), RGB_LED_MAGENTA);
    mListener->Clear();
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 4, {1}));
    tBytes go = {0, 4, UBYTE(INPUT_CHANNEL), 7, 1};
    // The message repeats the key and then the page as it was programmed, with the path's closing
    // zero.
    go.insert(go.end(), {'P', 'r', 'o', 'c', 'e', 's', 's', 'i', 'n', 'g', '/', 'G', 'a', 't', 'e', 0});
    EXPECT_EQ(Heard(P::P_GO_TO_BOOKMARK), (std::vector<tBytes>{go}));
    // The key has not been released, so the ticks count as holding it. One tick short of the limit
    // nothing happens, and the next one resets it.
    ASSERT_TRUE(Ticks(cSurfaceSoftControlManager::BOOKMARK_RESET_TICKS - 1));
    EXPECT_TRUE(Heard(P::P_BOOKMARK_WAS_RESET).empty());
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(Heard(P::P_BOOKMARK_WAS_RESET).size(), 1u);
    EXPECT_EQ(Heard(P::P_BOOKMARK_STATE).back(), (tBytes{0, 4, 1}));
    EXPECT_EQ(Setting(4), blank);
    EXPECT_EQ(LEDColours(4).back(), RGB_LED_BLUE);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(mManager->GetBookmarkProgrammingKey(), 4) << "a reset key waits for its new page";
    }
    // A press of another key gives up waiting.
    mListener->Clear();
    // Key 9 is unused, so the press has no function of its own and its visible effect is the
    // cancel.
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 9, {1}));
    EXPECT_EQ(Heard(P::P_CANCEL_BOOKMARK_CONFIG).size(), 1u);
    cSyscallPollLocker lock;
    EXPECT_EQ(mManager->GetBookmarkProgrammingKey(), -1);
}

TEST_F(SurfaceSoftKeys, ACompactSurfaceRefusesKeysItHasNotAndBadMessagesAreTraced)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    // The compact surface has 19 keys, so index 19, which is key 20, is the first one it lacks.
    ASSERT_NO_FATAL_FAILURE(Open(P::NUMBER_OF_COMPACT_SOFT_KEYS));
    // The fixture made probes for all 26 keys, so an empty list here means the manager did not ask
    // for the link, not that nobody was there to answer.
    EXPECT_TRUE(mSwitches[19]->mSyncs.empty()) << "key 20 is not linked";
    EXPECT_TRUE(LEDColours(19).empty());
    // The rows cover an index past the last key and payloads too short for their fields: no press
    // byte, two of a page's three leading bytes, and a key without its active flag.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mManager->GetHandle(),
        {{"a press of key 20", UWORD(P::P_FIRST_KEY + 19), {1}},
         {"a press without its byte", UWORD(P::P_FIRST_KEY + 2), {}},
         {"a page without its channel", P::P_SET_BOOKMARK_CONFIG, {1, 2}},
         {"a page active for key 30", P::P_SETTINGS_BOOKMARK_PAGE_ACTIVE, {0, 30, 1}},
         {"a page active cut short", P::P_PROCESSING_BOOKMARK_PAGE_ACTIVE, {0, 3}}}));
    // The status still carries 26 and 26 settings.
    EXPECT_EQ(CurrentStatus(), cSurfaceSoftControlManager::DefaultStatus());
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        mManager->UpdateNewObject(0, mListener->GetHandle(), P::P_FIRST_LED_COLOUR + 19, P::P_FIRST_LED_COLOUR + 19);
        // Two different limits apply: telling a peer an LED's colour is bounded by the 19 keys in
        // use, while setting a state is bounded by the full 26 LEDs.
        mManager->SetLEDState(30, RGB_LED_RED);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral("invalid Soft LED - Index 19 No.Softkeys 19")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("LED 30 out of range. Number of soft LEDs 26")), 1);
    EXPECT_TRUE(mListener->ReceivedWithMethod(P::P_FIRST_LED_COLOUR + 19).empty());
}

TEST_F(SurfaceSoftKeys, AFloodOfSettingsKeepsOnlyTheNewestQueued)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    cTraceCollector traces;
    {
        // Held over the whole burst, so the dispatch thread cannot take messages between the sends
        // and all 300 arrive in one go.
        cSyscallPollLocker lock;
        for (int i = 0; i < 300; ++i)
        {
            // The number changes with each message, so the setting left at the end tells which
            // message was applied last: 299 % 10 is 9.
            const tBytes pafl = cSurfacePAFLNumberSoftSetting(UBYTE(i % 10), RGB_LED_YELLOW).GetBytes();
            SyscallSendMessage(MakeCoreMessage(0, mManager->GetHandle(), 0, P::P_SWITCH_SETTING + 1, pafl));
        }
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // Many settings are dropped, but the flood is traced once and not for each of them.
    EXPECT_EQ(traces.Count(QStringLiteral("the oldest are dropped")), 1);
    // As many ticks as the queue can hold entries, enough to empty it even at one entry a tick.
    ASSERT_TRUE(Ticks(int(cSurfaceSoftControlManager::QUEUE_LIMIT)));
    // The last of the 300 was applied last.
    EXPECT_EQ(Setting(1), cSurfacePAFLNumberSoftSetting(299 % 10, RGB_LED_YELLOW).GetBytes());
}

// A key setting that no boot could show or assign (a function no factory
// knows, a key on a strip type there is not) is refused with one trace: the
// key keeps its setting, nothing is written or passed on but the setting
// kept, which the peer is told back. In a status the refused key alone
// keeps its setting and the keys after it are set; only a function no
// factory knows, whose record's length is lost, stops the status there,
// keeping the keys it had not reached.
TEST_F(SurfaceSoftKeys, ASettingNoBootCouldUseIsRefusedAndAStatusSkipsItOrStopsAtAnUnknownFunction)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes mute = cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 5}, RGB_LED_RED).GetBytes();
    const tBytes green = cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 2}, RGB_LED_GREEN).GetBytes();
    tBytes unknownFunction = mute;
    unknownFunction[0] = 50;
    tBytes noSuchStrip = mute;
    // 0xC8 is 200, the strip type named in the trace further down. The record keeps its normal
    // length, which is what lets a status read on past it.
    noSuchStrip[cSoftSetting::BASE_SIZE + 1] = 0xC8; // base, the family's version, then the key
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 3, mute));
    ASSERT_TRUE(Ticks(1));
    mListener->Clear();
    for (const tBytes &bad : {unknownFunction, noSuchStrip})
    {
        cTraceCollector traces;
        ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 3, bad));
        // The same bytes go to a switch and to an LED, so each round expects two refusals. The
        // collector belongs to the round and starts again from zero.
        ASSERT_TRUE(Post(P::P_LED_SETTING + 4, bad));
        ASSERT_TRUE(Ticks(1));
        EXPECT_EQ(traces.Count(QStringLiteral(" refused")), 2);
        EXPECT_EQ(Setting(3), mute);
        EXPECT_EQ(Setting(26 + 4), cUnusedSoftSetting().GetBytes());
    }
    // One message for each of the two bad values, both carrying the old setting, so a peer that
    // showed the refused value is put right.
    EXPECT_EQ(Heard(P::P_SWITCH_SETTING + 3), (std::vector<tBytes>(2, mute)));
    EXPECT_EQ(Heard(P::P_LED_SETTING + 4), (std::vector<tBytes>(2, cUnusedSoftSetting().GetBytes())));

    cTraceCollector traces;
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, Status(2, {green, noSuchStrip, green, green}, {})));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(traces.Count(QStringLiteral("soft setting on strip type 200 refused")), 1);
    EXPECT_EQ(Setting(0), green);
    EXPECT_EQ(Setting(1), cUnusedSoftSetting().GetBytes()) << "the refused key keeps its setting";
    EXPECT_EQ(Setting(2), green) << "the keys after a refused one stand alone";
    EXPECT_EQ(Setting(3), green);

    // Key 0 becomes mute and the reading ends at key 1. Keys 2 and 3 keep the green of the status
    // before, although this one carries mute for them, and are not cleared as keys beyond a count
    // would be.
    ASSERT_TRUE(Post(M_ALL_SET_CURRENT_STORE, Status(2, {mute, unknownFunction, mute, mute}, {})));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(traces.Count(QStringLiteral("soft setting of function 50 refused")), 1);
    EXPECT_EQ(Setting(0), mute);
    EXPECT_EQ(Setting(1), cUnusedSoftSetting().GetBytes());
    EXPECT_EQ(Setting(2), green) << "past a function no factory knows nothing can be read";
    EXPECT_EQ(Setting(3), green);
    // A restart shows that the storage holds the same mix as the running manager, with nothing of
    // the refused settings.
    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Setting(0), mute);
    EXPECT_EQ(Setting(1), cUnusedSoftSetting().GetBytes());
    EXPECT_EQ(Setting(2), green);
}

TEST_F(SurfaceSoftKeys, APageForAKeyWhoseSwitchIsNoLongerABookmarkLeavesItsLEDBookmarkAsStored)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes blank = BlankBookmark();
    ASSERT_TRUE(MakeBlankBookmarkKey(4));
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 4, {1}));
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 4, {0}));
    // The switch becomes a mute key while the key waits for its page.
    const tBytes mute = cChannelBasedSoftSetting(SOFT_FUNCTION_MUTE, {INPUT_CHANNEL, 2}, RGB_LED_RED).GetBytes();
    // Only the switch is replaced. The LED, setting 30, is still a blank bookmark, so the page
    // finds a key whose two halves no longer match.
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 4, mute));
    ASSERT_TRUE(Ticks(1));
    ASSERT_EQ(Setting(4), mute);
    mListener->Clear();
    ASSERT_TRUE(Post(P::P_SET_BOOKMARK_CONFIG, BookmarkPage("Processing/Gate")));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(Setting(4), mute);
    EXPECT_EQ(Setting(26 + 4), blank);
    // No message for the LED, since its stored setting did not change either.
    EXPECT_TRUE(Heard(P::P_LED_SETTING + 4).empty());
    // What peers are told is what a restart reads back.
    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Setting(26 + 4), blank);
}

// A recall key of a scene past the list (501, the loop-back test scene) is
// taken, stored and built: its press sends 501 to the scene manager, which
// decides what the number means.
TEST_F(SurfaceSoftKeys, ARecallKeyOfAScenePastTheListIsStoredAndSendsItsNumber)
{
    using namespace SurfaceSoftControlManagerTestDetail;
    std::unique_ptr<cProbe> scenes;
    {
        cSyscallPollLocker lock;
        // The scene manager's probe is there before the key is built, so the recall control has
        // something to link to.
        scenes = std::make_unique<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME, 16);
    }
    ASSERT_NO_FATAL_FAILURE(Open());
    const tBytes recall = cSceneRecallSoftSetting(501, RGB_LED_GREEN).GetBytes();
    cTraceCollector traces;
    ASSERT_TRUE(Post(P::P_SWITCH_SETTING + 7, recall));
    ASSERT_TRUE(Ticks(1));
    EXPECT_EQ(traces.Count(QStringLiteral(" refused")), 0);
    EXPECT_EQ(Setting(7), recall);
    EXPECT_EQ(Heard(P::P_SWITCH_SETTING + 7), (std::vector<tBytes>{recall}));
    // Lets the new control finish its link to the scene manager; a press before that would have
    // nowhere to go.
    ASSERT_TRUE(cCoreRunner::Settle());
    const UWORD role = UWORD(PARAMETER_BASE + SurfaceSoftControlRole::Current());
    scenes->Clear();
    ASSERT_TRUE(Post(P::P_FIRST_KEY + 7, {1}));
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto sent = scenes->ReceivedWithMethod(role);
    ASSERT_EQ(sent.size(), 1u);
    // 501 is 0x01F5, sent high byte first: 1 * 256 + 245.
    EXPECT_EQ(sent[0].mPayload, (tBytes{0x01, 0xF5}));
    Close();
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Setting(7), recall) << "kept over a restart";
    cSyscallPollLocker lock;
    // Reset by hand while the lock is held. Left to the end of the scope, the lock, declared
    // later, would be released before the probe is destroyed.
    scenes.reset();
}
