/*
 * Checks a soft-control manager against a recording listener that takes the surface's object name.
 * Messages from the surface are posted straight at the manager's handle, and their effect is read
 * back through Qt spies, getters and the listener's record. Changes made on the screen side go
 * through the setters and reach the listener at the next tick. Each test first calls Settle, so
 * that the links between the two objects are in place before anything is counted.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SurfaceSoftControlsProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UISoftControlManager.h"

#include "QVTCommon/SoftSettingFactory.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Both are the first of a run of 26 ids, one per key: switches fill 0x1034 to 0x104D and LEDs
// 0x104E to 0x1067, which leaves 0x1068 for the bookmark messages. The ids belong to the surface
// object. Its 0x1037 is the switch of key 3, while the manager's own 0x1037 carries a bookmark.
constexpr UWORD SURFACE_SWITCH_SETTING = 0x1034;
constexpr UWORD SURFACE_LED_SETTING = 0x104E;

// The manager linked to a stand-in of the surface's "Surface Soft Controls"
// over a running core.
class UISoftControlManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // One hold of the lock covers both objects, so the poll it guards cannot run between the
        // making of the listener and that of the manager.
        cSyscallPollLocker lock;
        mSurface = std::make_unique<cListener>(SurfaceSoftControlsProtocol::OBJECT_NAME, 112);
        mManager = MakeNetObject<cUISoftControlManager>();
    }
    void TearDown() override
    {
        // The manager goes first, while the object it is linked to still exists. Both are released
        // under the lock, which leaves nothing for the members' own destructors to do outside it.
        cSyscallPollLocker lock;
        mManager.reset();
        mSurface.reset();
    }

    // What reached the surface on `parameter` since the last call.
    std::vector<std::vector<UBYTE>> SentToSurface(UWORD parameter)
    {
        std::vector<std::vector<UBYTE>> sent;
        // Take empties the whole record, so messages on other parameters are dropped along with
        // the ones returned. To look at two parameters of the same batch, take the record once and
        // sort it instead.
        for (const sReceived &got : mSurface->Take())
            if (got.mMethod == parameter)
                sent.push_back(got.mPayload);
        return sent;
    }
    // The setting a peer sends in these bytes.
    static std::unique_ptr<cSoftSetting> Setting(const std::vector<UBYTE> &bytes)
    {
        cJTNetMessage message(UWORD(bytes.size()));
        message.SetLength(UWORD(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), message.GetDataBuffer());
        // FromJTNetMessage returns a raw pointer that the caller owns, and it is wrapped at once.
        // The message is a local, so the setting has to stand on its own after the return.
        return std::unique_ptr<cSoftSetting>(cSurfaceSoftSettingFactory().FromJTNetMessage(message));
    }

    // Declared first, so that it is built before the listener and the manager and destroyed after
    // them.
    cCoreRunner mCore;
    std::unique_ptr<cListener> mSurface;
    tNetObjectPtr<cUISoftControlManager> mManager;
};

TEST_F(UISoftControlManagerTest, LinksEveryKeysSettingsAndTheBookmarkMessagesToTheSurface)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // 26 switch settings, 26 LED settings and the seven bookmark parameters 0x1034 to 0x103A make
    // 59.
    EXPECT_EQ(mManager->GetNumberOfParameters(), 59);
    for (UWORD key = 0; key < cUISoftControlManager::NUMBER_OF_SOFT_KEYS; ++key)
    {
        // An entry in the surface's list carries changes to the manager, and one in the manager's
        // list carries them back, so each key is linked both ways. Exactly 1 also rules out a link
        // made twice, which would deliver each change twice.
        EXPECT_EQ(mSurface->GetNumberOfInformListItems(UWORD(SURFACE_SWITCH_SETTING + key)), 1) << key;
        EXPECT_EQ(mSurface->GetNumberOfInformListItems(UWORD(SURFACE_LED_SETTING + key)), 1) << key;
        EXPECT_EQ(mManager->GetNumberOfInformListItems(UWORD(0x1000 + key)), 1) << key;
        EXPECT_EQ(mManager->GetNumberOfInformListItems(UWORD(0x101A + key)), 1) << key;
    }
    // Begin comes from the surface only; the rest go both ways.
    EXPECT_EQ(mSurface->GetNumberOfInformListItems(0x1068), 1);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x1034), 0);
    for (UWORD parameter = 0x1035; parameter <= 0x103A; ++parameter)
        EXPECT_EQ(mManager->GetNumberOfInformListItems(parameter), 1) << parameter;
    // Every key starts unused and dark.
    std::unique_ptr<cSoftSetting> first = mManager->GetSoftSwitchSetting(0);
    ASSERT_NE(first, nullptr);
    // The first byte is the function, and 0 is the unused one. Later tests compare with these same
    // four bytes to show that a key was left untouched.
    EXPECT_EQ(first->GetBytes(), (std::vector<UBYTE>{0, 1, 0, 1}));
}

TEST_F(UISoftControlManagerTest, ASettingFromTheSurfaceIsStoredAnnouncedOnceAndHandedOutAsACopy)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy switches(mManager.get(), &cUISoftControlManager::SwitchSettingChanged);
    QSignalSpy leds(mManager.get(), &cUISoftControlManager::LEDSettingChanged);
    const std::vector<UBYTE> mute = {2, 1, 1, 1, 1, 4};
    // The key is the distance from the first switch id: 0x1003 - 0x1000 = 3, the number the signal
    // carries. The count is read right after Post without a wait, so the manager must have handled
    // the message by the time Post returns.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1003, mute, mSurface->GetHandle()));
    ASSERT_EQ(switches.count(), 1);
    EXPECT_EQ(switches.at(0).at(0).value<UWORD>(), 3);
    // The same setting again changes nothing.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1003, mute, mSurface->GetHandle()));
    EXPECT_EQ(switches.count(), 1);
    // 0x101A + 25 = 0x1033 is the last LED id, just below the bookmark parameters. This covers the
    // upper end of the range. The third byte, 6, is the colour read back below.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x101A + 25, {0, 1, 6, 1}, mSurface->GetHandle()));
    ASSERT_EQ(leds.count(), 1);
    EXPECT_EQ(leds.at(0).at(0).value<UWORD>(), 25);

    std::unique_ptr<cSoftSetting> copy = mManager->GetSoftSwitchSetting(3);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetBytes(), mute);
    // The copy is the caller's: a later setting from the surface leaves it be.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1003, {0, 1, 0, 1}, mSurface->GetHandle()));
    EXPECT_EQ(copy->GetBytes(), mute);
    EXPECT_EQ(mManager->GetSoftLEDSetting(25)->GetLEDColour(), 6);
    // Nothing went back to the surface that sent it.
    EXPECT_TRUE(SentToSurface(SURFACE_SWITCH_SETTING + 3).empty());
}

TEST_F(UISoftControlManagerTest, ChangesAreSentOncePerTickWithTheLastSetting)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    // Drops whatever linking delivered, since the checks below want the whole record empty and not
    // just one parameter.
    mSurface->Clear();
    QSignalSpy switches(mManager.get(), &cUISoftControlManager::SwitchSettingChanged);
    const auto first = Setting({1, 1, 2, 1, 1, 0});
    const auto second = Setting({2, 1, 1, 1, 1, 7});
    mManager->SetSoftSwitchSetting(3, first.get());
    mManager->SetSoftSwitchSetting(3, second.get());
    mManager->SetSoftLEDSetting(4, second.get());
    // Both calls on key 3 announce at once, without a tick. The LED change has a signal of its own
    // and so does not make this 3.
    EXPECT_EQ(switches.count(), 2);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mSurface->Received().empty()) << "nothing before the tick";
    ASSERT_TRUE(cCoreRunner::Tick());
    // Two changes to key 3 within one tick become a single message on 0x1037 with the second
    // setting. The LED message for key 4 is in the same batch and is dropped by this call, which
    // is why the record can be empty after the next tick.
    EXPECT_EQ(SentToSurface(SURFACE_SWITCH_SETTING + 3), (std::vector<std::vector<UBYTE>>{second->GetBytes()}));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mSurface->Received().empty()) << "sent once";

    // The stored setting again: nothing emitted, nothing sent; the caller
    // keeps its own setting.
    mManager->SetSoftSwitchSetting(3, second.get());
    EXPECT_EQ(switches.count(), 2);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(mSurface->Received().empty());
    EXPECT_EQ(second->GetBytes(), (std::vector<UBYTE>{2, 1, 1, 1, 1, 7}));

    // A resend without a change.
    mManager->SignalLEDSettingChangesToNetwork(4);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(SentToSurface(SURFACE_LED_SETTING + 4), (std::vector<std::vector<UBYTE>>{second->GetBytes()}));
}

TEST_F(UISoftControlManagerTest, OutOfRangeKeysAndShortMessagesAreTracedAndChangeNothing)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    const auto setting = Setting({1, 1, 2, 1, 1, 0});
    testing::internal::CaptureStdout();
    // 26 is the first index past the last key, 25, so this catches a bound that is off by one. The
    // index 40 below lies well outside.
    EXPECT_EQ(mManager->GetSoftSwitchSetting(26), nullptr);
    EXPECT_EQ(mManager->GetSoftLEDSetting(40), nullptr);
    mManager->SetSoftSwitchSetting(26, setting.get());
    mManager->SetSoftLEDSetting(0, nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Soft switch index 26 greater than total number of soft switches 26"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Soft LED index 40 greater than total number of soft switches 26"), std::string::npos) << out;
    // Four refused calls give four lines: two getters with a bad index, one setter with a bad
    // index and one setter given null.
    EXPECT_EQ(CountTraceLines(out), 4u) << out;
    ASSERT_TRUE(cCoreRunner::Tick());

    QSignalSpy switches(mManager.get(), &cUISoftControlManager::SwitchSettingChanged);
    QSignalSpy goTo(mManager.get(), &cUISoftControlManager::GoToBookmarkInternalSignal);
    // The bookmark message needs five bytes before its path and gets three here. The macro is
    // needed because a fatal failure inside the helper ends just the helper, and this test would
    // otherwise run on.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mManager->GetHandle(),
                                                          {{"switch setting of two bytes", 0x1000, {1, 1}},
                                                           {"empty LED setting", 0x101A, {}},
                                                           {"go to bookmark without its key", 0x1037, {0, 1, 13}}}));
    EXPECT_EQ(switches.count(), 0);
    EXPECT_EQ(goTo.count(), 0);
    // The two-byte message was meant for key 0, so that is the key to look at for a partly applied
    // setting.
    EXPECT_EQ(mManager->GetSoftSwitchSetting(0)->GetBytes(), (std::vector<UBYTE>{0, 1, 0, 1}));
}

TEST_F(UISoftControlManagerTest, AGoToBookmarkMessageCarriesItsPathEvenWithoutTheNul)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    QSignalSpy goTo(mManager.get(), &cUISoftControlManager::GoToBookmarkInternalSignal);
    // The first two bytes are a number, high byte first (0, 12 gives 12), which the signal passes
    // last. Then come 13, 24 and 1 in the order of the signal's middle arguments, and the path
    // starts at byte 5.
    std::vector<UBYTE> payload = {0, 12, 13, 24, 1};
    for (char c : std::string("Scenes/Manager"))
        payload.push_back(UBYTE(c));
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1037, payload, mSurface->GetHandle()));
    // The second message has a NUL and a stray X after the path. The first path ends with the
    // message and this one at the NUL, so both must give the same text.
    payload.push_back(0);
    payload.push_back('X');
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1037, payload, mSurface->GetHandle()));
    ASSERT_EQ(goTo.count(), 2);
    for (const QList<QVariant> &arguments : goTo)
    {
        EXPECT_EQ(arguments.at(0).toString(), QStringLiteral("Scenes/Manager"));
        EXPECT_EQ(arguments.at(1).value<UBYTE>(), 13);
        EXPECT_EQ(arguments.at(2).value<UBYTE>(), 24);
        EXPECT_EQ(arguments.at(3).value<UBYTE>(), 1);
        EXPECT_EQ(arguments.at(4).value<UWORD>(), 12);
    }
}
} // namespace

// A setting on a strip there is not is refused with one trace: the key
// keeps what it had and nothing is announced.
TEST_F(UISoftControlManagerTest, ASettingOnAStripThereIsNotIsRefusedAndAnnouncedToNoOne)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<UBYTE> mute = {2, 1, 1, 1, 1, 4};
    const UWORD key = cUISoftControlManager::P_SWITCH_SETTING + 3;
    const UWORD led = cUISoftControlManager::P_LED_SETTING + 2;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), key, mute, mSurface->GetHandle()));
    // The spies are made after the valid mute has been stored, so its announcement is not counted
    // and the expected number below is 0.
    QSignalSpy switches(mManager.get(), &cUISoftControlManager::SwitchSettingChanged);
    QSignalSpy leds(mManager.get(), &cUISoftControlManager::LEDSettingChanged);
    std::vector<UBYTE> noSuchStrip = mute;
    noSuchStrip[cSoftSetting::BASE_SIZE + 1] = 0xC8; // base, the family's version, then the key
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), key, noSuchStrip, mSurface->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), led, noSuchStrip, mSurface->GetHandle()));
    // One trace for the switch message and one for the LED message, though both carry the same
    // bytes.
    EXPECT_EQ(traces.Count(QStringLiteral(" refused")), 2);
    EXPECT_EQ(switches.count(), 0);
    EXPECT_EQ(leds.count(), 0);
    EXPECT_EQ(mManager->GetSoftSwitchSetting(3)->GetBytes(), mute);
    // LED 2 was not set before, so what it keeps is the unused setting it started with.
    EXPECT_EQ(mManager->GetSoftLEDSetting(2)->GetFunction(), SOFT_FUNCTION_UNUSED);
}

// The surface that sent a refused setting hears the one the screen keeps.
TEST_F(UISoftControlManagerTest, ARefusedSettingIsAnsweredWithTheOneTheScreenKeeps)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<UBYTE> mute = {2, 1, 1, 1, 1, 4};
    const UWORD key = cUISoftControlManager::P_SWITCH_SETTING + 3;
    const UWORD led = cUISoftControlManager::P_LED_SETTING + 2;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), key, mute, mSurface->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    // Empties the record after the links and the accepted mute have settled, so what follows holds
    // nothing but the answers to the two refused messages.
    mSurface->Take();
    std::vector<UBYTE> noSuchStrip = mute;
    noSuchStrip[cSoftSetting::BASE_SIZE + 1] = 0xC8;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), key, noSuchStrip, mSurface->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), led, noSuchStrip, mSurface->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> told = mSurface->Take();
    std::vector<std::vector<UBYTE>> keys, leds;
    // Whatever is not for switch 3 lands in the LED list, so a stray message on another parameter
    // makes the comparison below fail instead of going unnoticed.
    for (const sReceived &got : told)
        (got.mMethod == SURFACE_SWITCH_SETTING + 3 ? keys : leds).push_back(got.mPayload);
    EXPECT_EQ(keys, (std::vector<std::vector<UBYTE>>{mute}));
    EXPECT_EQ(leds, (std::vector<std::vector<UBYTE>>{mManager->GetSoftLEDSetting(2)->GetBytes()}));
    EXPECT_EQ(told.size(), 2u);
}

// A key of a function this program does not know is a valid key on a
// surface that knows it: it is kept, announced and passed on to the other
// listeners as sent, and the sender hears nothing back.
TEST_F(UISoftControlManagerTest, AKeyOfAFunctionThisProgramDoesNotKnowIsKeptAndPassedOnUnanswered)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    const UWORD key = cUISoftControlManager::P_SWITCH_SETTING + 3;
    std::unique_ptr<cListener> other;
    {
        cSyscallPollLocker lock;
        other = std::make_unique<cListener>("Other Soft Key Listener", 2);
    }
    const UWORD handle = other->GetHandle();
    // Subscribes the second listener by hand. The payload names its handle, its own receiving
    // parameter and then the manager's key parameter, 16-bit values with the high byte first.
    // Changes of key 3 therefore reach it as PARAMETER_BASE, the method filtered on below.
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST,
                                  {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(PARAMETER_BASE >> 8),
                                   UBYTE(PARAMETER_BASE & 0xFF), UBYTE(key >> 8), UBYTE(key & 0xFF), 0, 0},
                                  handle));
    const std::vector<UBYTE> mute = {2, 1, 1, 1, 1, 4};
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), key, mute, mSurface->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    // The mute was passed on to the second listener as well, so both records are emptied before
    // the message under test.
    mSurface->Take();
    other->Take();
    QSignalSpy switches(mManager.get(), &cUISoftControlManager::SwitchSettingChanged);
    // The mute with its function byte changed from 2 to 50, so nothing but the function is
    // unfamiliar.
    const std::vector<UBYTE> unknownFunction = {50, 1, 1, 1, 1, 4};
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), key, unknownFunction, mSurface->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(traces.Count(QStringLiteral(" refused")), 0);
    EXPECT_EQ(switches.count(), 1);
    // The screen shows it as an unused key in place of the mute.
    EXPECT_EQ(mManager->GetSoftSwitchSetting(3)->GetFunction(), SOFT_FUNCTION_UNUSED);
    EXPECT_TRUE(mSurface->Take().empty());
    std::vector<std::vector<UBYTE>> passedOn;
    for (const sReceived &got : other->Take())
        if (got.mMethod == PARAMETER_BASE)
            passedOn.push_back(got.mPayload);
    // The bytes must match those sent, function 50 included, even though the getter above reports
    // the key as unused. Passing on a setting rebuilt from that view would lose them.
    EXPECT_EQ(passedOn, (std::vector<std::vector<UBYTE>>{unknownFunction}));
    // The lock is declared after the listener and so is released before it at the end of the
    // scope. Without the explicit reset the listener would be destroyed outside the lock.
    cSyscallPollLocker lock;
    other.reset();
}
