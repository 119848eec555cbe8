/*
 * Builds soft keys with the surface's factory and checks what they send to probes registered under
 * the names of the objects they talk to, and what their LEDs show. A key is a pair of controls,
 * one for the switch and one for the LED, made by Build on helpers that describe the mixer. Press
 * sends its events to both controls, so many expected payloads appear twice. Report posts what a
 * link would bring back, and Lit reads the LED control. The probes keep their record until
 * cleared, so tests call Clear before the step they measure.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/USBAudioProtocol.h"
#include "QVTCommon/SoftControlAssignmentHelpers.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/ChannelBasedSoftSetting.h"
#include "QVTCommon/SoftSettings/PAFLComboSoftSetting.h"
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"
#include "QVTCommon/SoftSettings/SceneSoftSettings.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"
#include "Support/TraceCollector.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "Surface/SoftControls/SurfaceSoftControlRole.h"
#include "Surface/SoftControls/USBMediaTransportSoftControl.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SurfaceStripSoftKeysDetail
{
using tBytes = std::vector<UBYTE>;
// Takes the type as a plain number and casts it without a range check. Strip numbers count from
// zero: DCA number 3 is the strip whose name ends in 04.
constexpr sChannelStripKey Key(SLONG type, UBYTE number) { return {eChannelStripType(type), number}; }

// Three mono auxes, a stereo main (left/right and centre), two mono matrices.
sMixerConfigurationSettings Mixer(UBYTE mainMode = MAIN_MIX_MODE_LR_M)
{
    return MakeMixerConfiguration(0, 0, 2, 0, 3, 0, mainMode, true, 2, 0, 1);
}

// Keeps the LED control's colours in call order under a mutex, so that the callback and the test
// may run on different threads.
class cLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD, eRGBLEDColours colour) override
    {
        QMutexLocker lock(&mMutex);
        mCalls.push_back(colour);
    }
    std::vector<eRGBLEDColours> Calls()
    {
        QMutexLocker lock(&mMutex);
        return mCalls;
    }
    eRGBLEDColours Last()
    {
        QMutexLocker lock(&mMutex);
        // With no call recorded this gives RGB_LED_OFF, so an off result does not prove that the
        // LED was ever written.
        return mCalls.empty() ? RGB_LED_OFF : mCalls.back();
    }
    void Clear()
    {
        QMutexLocker lock(&mMutex);
        mCalls.clear();
    }

private:
    QMutex mMutex;
    std::vector<eRGBLEDColours> mCalls;
};

// Picks one method's payloads out of the probe's record in order of arrival. It does not empty the
// record, so a later call returns the earlier payloads again unless the probe was cleared.
std::vector<tBytes> Payloads(cProbe &probe, UWORD method)
{
    std::vector<tBytes> result;
    for (const sReceived &r : probe.ReceivedWithMethod(method))
        result.push_back(r.mPayload);
    return result;
}
} // namespace SurfaceStripSoftKeysDetail

class SurfaceStripSoftKeys : public testing::Test
{
protected:
    using tBytes = SurfaceStripSoftKeysDetail::tBytes;

    void SetUp() override
    {
        // The probes stand before any control is built, so that the links a control asks for find
        // their source. The DCA strip's probe is left to the one test that needs it.
        cSyscallPollLocker lock;
        mBank = std::make_unique<cProbe>(BankSwitcherProtocol::OBJECT_NAME, BankSwitcherProtocol::NUMBER_OF_PARAMETERS);
        mScenes = std::make_unique<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME, 16);
        mSelect = std::make_unique<cProbe>(SceneManagerIntermediateProtocol::SCENE_SELECT_NAME,
                                           SceneManagerIntermediateProtocol::SCENE_SELECT_PARAMETERS);
        mUSB = std::make_unique<cProbe>(USBAudioProtocol::MANAGER_NAME, USBAudioProtocol::NUMBER_OF_PARAMETERS);
        mInputMixer = std::make_unique<cProbe>("Input Mixer", 0x3000);
    }
    void TearDown() override
    {
        // The role source is static and would outlive the fixture, so the role set by one test
        // would choose the scene parameter in the next.
        SurfaceSoftControlRole::SetSource({});
        cSyscallPollLocker lock;
        // Controls go first, then the helpers whose raw pointer they were given, then the probes
        // they are linked to.
        mSwitch.reset();
        mLED.reset();
        mHelpers.reset();
        mBank.reset();
        mScenes.reset();
        mSelect.reset();
        mUSB.reset();
        mInputMixer.reset();
        mDCAStrip.reset();
    }
    // Replaces the helpers, and drops the controls first because they were built on the old ones.
    // The old helpers are reset before the new are made, since a plain assignment would have two
    // objects of the same name alive at once.
    void MakeHelpers(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &inputs = {})
    {
        cSyscallPollLocker lock;
        mSwitch.reset();
        mLED.reset();
        mHelpers.reset();
        mHelpers = MakeNetObject<cSoftControlAssignmentHelpers>("Test Strip Key Helpers", "", "Metering Repeater",
                                                                "Surface MIDI Manager",
                                                                SceneManagerProtocol::SURFACE_OBJECT_NAME, mixer, inputs);
    }
    // The key's switch and LED controls, built as the surface builds them.
    void Build(const cSoftSetting &setting)
    {
        // The default mixer is used only when a test has not called MakeHelpers itself. A test
        // that needs another mixer or input pairing has to do so before Build.
        if (!mHelpers)
            MakeHelpers(SurfaceStripSoftKeysDetail::Mixer());
        {
            cSyscallPollLocker lock;
            // Frees the old pair's names before the new pair is made, so a test can build in a
            // loop.
            mSwitch.reset();
            mLED.reset();
            mSwitch = mFactory.FromSoftSetting(&setting, 2, false, nullptr, "Surface", mHelpers.get());
            mLED = mFactory.FromSoftSetting(&setting, 2, true, &mLEDs, "Surface", mHelpers.get());
        }
        // A failed ASSERT leaves Build but not the test that called it, hence the
        // ASSERT_NO_FATAL_FAILURE around calls made in loops.
        ASSERT_NE(mSwitch, nullptr);
        ASSERT_NE(mLED, nullptr);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // One full press and release on both controls. The press is settled before the release is
    // sent, so a key that sends on both edges gives two presses followed by two releases.
    void Press()
    {
        {
            cSyscallPollLocker lock;
            mSwitch->SwitchStateChanged(true);
            mLED->SwitchStateChanged(true);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
        {
            cSyscallPollLocker lock;
            mSwitch->SwitchStateChanged(false);
            mLED->SwitchStateChanged(false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    // A report on both controls' parameter, as their links bring it.
    void Report(UWORD parameter, const tBytes &payload)
    {
        // Posts to the controls' own handles and not through a probe, so the report itself leaves
        // nothing in a probe's record.
        ASSERT_TRUE(cCoreRunner::Post(mSwitch->GetHandle(), parameter, payload));
        ASSERT_TRUE(cCoreRunner::Post(mLED->GetHandle(), parameter, payload));
    }
    bool Lit()
    {
        cSyscallPollLocker lock;
        return mLED->GetLEDState();
    }

    // Declared first, so it is constructed before the probes, helpers and controls and destroyed
    // after them.
    cCoreRunner mCore;
    cSurfaceSoftControlFactory mFactory;
    SurfaceStripSoftKeysDetail::cLEDs mLEDs;
    std::unique_ptr<cProbe> mBank, mScenes, mSelect, mUSB, mInputMixer, mDCAStrip;
    tNetObjectPtr<cSoftControlAssignmentHelpers> mHelpers;
    tNetObjectPtr<cSoftControl> mSwitch, mLED;
};

TEST_F(SurfaceStripSoftKeys, ASelKeySelectsItsInputThenDeselectsIt)
{
    using namespace SurfaceStripSoftKeysDetail;
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_SEL, Key(INPUT_CHANNEL, 5), RGB_LED_GREEN);
    Build(setting);
    EXPECT_STREQ(mSwitch->GetName(), "Surface Soft Switch Control 2 : Function ID 3");
    // Both controls are linked with sync to the selected channel.
    EXPECT_EQ(mBank->mSyncs.size(), 2u);
    Press();
    // The payload opens with the strip's type and number, 1 and 5 for this input. It appears twice
    // because both controls took the press.
    EXPECT_EQ(Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL), (std::vector<tBytes>{{1, 5, 5}, {1, 5, 5}}));
    EXPECT_TRUE(Lit());
    EXPECT_EQ(mLEDs.Last(), RGB_LED_GREEN);
    mBank->Clear();
    Press();
    // Each control took itself as selected from its own first press, with no report between, so
    // the second press sends zeros to deselect.
    EXPECT_EQ(Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL), (std::vector<tBytes>{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(Lit());
    // Another channel selected elsewhere, then this one.
    Report(PARAMETER_BASE, {1, 7});
    EXPECT_FALSE(Lit());
    Report(PARAMETER_BASE, {1, 5});
    EXPECT_TRUE(Lit());
}

TEST_F(SurfaceStripSoftKeys, ASelKeyOfAMissingStripIgnoresPressesAndShortReportsAreRefused)
{
    using namespace SurfaceStripSoftKeysDetail;
    // The mixer has three mono auxes, numbered 0 to 2, so number 9 names no strip.
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_SEL, Key(MONO_AUX_CHANNEL, 9), RGB_LED_GREEN);
    Build(setting);
    Press();
    EXPECT_TRUE(mBank->ReceivedWithMethod(BankSwitcherProtocol::PARAM_SELECTED_CHANNEL).empty());
    EXPECT_FALSE(Lit());
    // A selection needs two bytes, type and number; one byte is the longest payload that is still
    // too short.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mLED->GetHandle(), {{"one byte", PARAMETER_BASE, {4}}}));
}

TEST_F(SurfaceStripSoftKeys, ASelKeyFollowsANewInputPairingWithoutBeingRebuilt)
{
    using namespace SurfaceStripSoftKeysDetail;
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_SEL, Key(INPUT_CHANNEL, 5), RGB_LED_GREEN);
    Build(setting);
    sInputConfigurationSettings paired;
    // Pair 2 joins inputs 4 and 5, so the key for input 5 has to select the pair by its first
    // input, 4.
    paired.mStereo[2] = 1;
    {
        cSyscallPollLocker lock;
        // The helpers take the new pairing before the switch is told, because the switch's call
        // carries no settings of its own.
        mHelpers->InputConfigurationChanged(paired);
        mSwitch->InputConfigurationChanged();
    }
    Press();
    const auto sent = Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL);
    // The LED control was not told of the pairing, and one payload is expected here instead of the
    // usual two.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 1);
    EXPECT_EQ(sent[0][1], 4);
}

TEST_F(SurfaceStripSoftKeys, AMixKeyOfTheSelectedAuxReturnsToTheDefaultMix)
{
    using namespace SurfaceStripSoftKeysDetail;
    struct sCase
    {
        const char *mName;
        UBYTE mMainMode;
        tBytes mDefault;
    };
    // Without mains there is no main mix to fall back on, so the default expected from the key
    // changes from {8, 0} to {0, 0}.
    const sCase cases[] = {{"with mains", MAIN_MIX_MODE_LR_M, {8, 0}}, {"without mains", MAIN_MIX_MODE_NONE, {0, 0}}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // A new mixer needs new helpers, and this also drops the last round's controls.
        MakeHelpers(Mixer(c.mMainMode));
        const cChannelBasedSoftSetting setting(SOFT_FUNCTION_MIX, Key(MONO_AUX_CHANNEL, 2), RGB_LED_GREEN);
        ASSERT_NO_FATAL_FAILURE(Build(setting));
        mBank->Clear();
        // Tells both controls that their aux is already the selected mix, so the press that
        // follows has to leave it for the default.
        Report(PARAMETER_BASE, {MONO_AUX_CHANNEL, 2});
        EXPECT_TRUE(Lit());
        Press();
        const auto sent = Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_MIX);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(tBytes(sent[0].begin(), sent[0].begin() + 2), c.mDefault);
        EXPECT_FALSE(Lit());
        Press();
        // The record was not cleared after the first press and now holds four payloads; the last
        // one belongs to the second press.
        const tBytes own = Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_MIX).back();
        EXPECT_EQ(tBytes(own.begin(), own.begin() + 2), (tBytes{MONO_AUX_CHANNEL, 2}));
        EXPECT_TRUE(Lit());
    }
}

TEST_F(SurfaceStripSoftKeys, TheCentreMainSelectsApartFromTheLeftRightPair)
{
    using namespace SurfaceStripSoftKeysDetail;
    // The centre main shares its type with the left/right pair and differs by number, 2 against 0.
    // A key that compared types alone would light for both.
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_MIX, Key(MAIN_CHANNEL, 2), RGB_LED_GREEN);
    Build(setting);
    Report(PARAMETER_BASE, {MAIN_CHANNEL, 0});
    EXPECT_FALSE(Lit());
    Report(PARAMETER_BASE, {MAIN_CHANNEL, 2});
    EXPECT_TRUE(Lit());
}

TEST_F(SurfaceStripSoftKeys, ADCAMixKeyInSpillModeSpillsAtEveryPressAndFollowsItsStrip)
{
    using namespace SurfaceStripSoftKeysDetail;
    {
        cSyscallPollLocker lock;
        // Made before Build so that the key finds its strip; number 3 counted from zero gives 04
        // in the name.
        mDCAStrip = std::make_unique<cProbe>("Surface Strip, DCA Group 04", 0x40);
    }
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_MIX, Key(DCA_CHANNEL, 3), RGB_LED_GREEN);
    Build(setting);
    // The strip's mix LED without sync, spill mode with sync.
    EXPECT_TRUE(mDCAStrip->mSyncs.empty());
    // Spill mode arrives on the third parameter, after the selected mix on the first.
    Report(PARAMETER_BASE + 2, {1});
    mBank->Clear();
    Press();
    Press();
    // Two presses on two controls give four identical payloads. Outside spill mode the second
    // press would have asked for the default mix.
    EXPECT_EQ(Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_MIX),
              (std::vector<tBytes>{{13, 3, 3}, {13, 3, 3}, {13, 3, 3}, {13, 3, 3}}));
    // Sending the spill does not light the key in this mode; the LED waits for the strip's own
    // parameter, changed below.
    EXPECT_FALSE(Lit());
    {
        cSyscallPollLocker lock;
        mDCAStrip->ChangeByte(0x1037, 1);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Lit());
}

TEST_F(SurfaceStripSoftKeys, SpillTurningOnWhileItsDCAIsTheMixSpillsIt)
{
    using namespace SurfaceStripSoftKeysDetail;
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_MIX, Key(DCA_CHANNEL, 3), RGB_LED_GREEN);
    Build(setting);
    // The DCA becomes the selected mix while spill is still off, so the later change of mode is
    // the sole cause of what is sent.
    Report(PARAMETER_BASE, {DCA_CHANNEL, 3});
    mBank->Clear();
    Report(PARAMETER_BASE + 2, {1});
    // One payload from each control, with no press at all.
    EXPECT_EQ(Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_MIX),
              (std::vector<tBytes>{{13, 3, 3}, {13, 3, 3}}));
    // The same spill mode again changes nothing.
    mBank->Clear();
    // The controls act on the change from off to on, so a repeated report of on must not spill
    // again.
    Report(PARAMETER_BASE + 2, {1});
    EXPECT_TRUE(mBank->ReceivedWithMethod(BankSwitcherProtocol::PARAM_SELECTED_MIX).empty());
}

// A mute group shares the DCA type but has no strip: its key never spills.
TEST_F(SurfaceStripSoftKeys, AMuteGroupMixKeyHasNoSpillLinksAndSelectsLikeAnyMix)
{
    using namespace SurfaceStripSoftKeysDetail;
    const cChannelBasedSoftSetting setting(SOFT_FUNCTION_MIX, Key(DCA_CHANNEL, 25), RGB_LED_GREEN);
    // The collector has to exist before Build, because the traces come while the controls are
    // made, one from each.
    cTraceCollector traces;
    Build(setting);
    EXPECT_EQ(traces.Count(QStringLiteral("has no strip")), 2);
    // Only the two selected-mix syncs; no spill-mode link.
    EXPECT_EQ(mBank->mSyncs.size(), 2u);
    // Spill mode on: the key still selects its mix and lights as any mix key.
    Report(PARAMETER_BASE + 2, {1});
    mBank->Clear();
    Press();
    const auto sent = Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_MIX);
    ASSERT_EQ(sent.size(), 2u);
    // The second byte is the group's own number, so the key selected its mix though spill mode was
    // reported on.
    EXPECT_EQ(sent[0][1], 25);
    EXPECT_TRUE(Lit());
}

TEST_F(SurfaceStripSoftKeys, ASpillsKeyTogglesSpillModeAndLightsWhileItIsOn)
{
    const cSpillsSoftSetting setting(RGB_LED_MAGENTA);
    Build(setting);
    Press();
    EXPECT_EQ(SurfaceStripSoftKeysDetail::Payloads(*mBank, BankSwitcherProtocol::PARAM_SPILL_ACTIVE),
              (std::vector<tBytes>{{1}, {1}}));
    EXPECT_EQ(mLEDs.Last(), RGB_LED_MAGENTA);
    // Puts both controls back to off. This is why the next press sends 1 again and not 0.
    Report(PARAMETER_BASE, {0});
    EXPECT_FALSE(Lit());
    mBank->Clear();
    Press();
    EXPECT_EQ(SurfaceStripSoftKeysDetail::Payloads(*mBank, BankSwitcherProtocol::PARAM_SPILL_ACTIVE),
              (std::vector<tBytes>{{1}, {1}}));
}

TEST_F(SurfaceStripSoftKeys, SceneKeysPressTheSceneSelectButtonsAndNeverLight)
{
    namespace SIP = SceneManagerIntermediateProtocol;
    // The settings are of different classes, so each case owns its setting through the base class.
    struct sCase
    {
        const char *mName;
        std::unique_ptr<cSoftSetting> mSetting;
        UWORD mButton;
    };
    sCase cases[] = {
        {"go and advance", std::make_unique<cSceneGoSoftSetting>(true, RGB_LED_GREEN), SIP::SELECT_SOFT_GO_ADVANCE},
        {"go only", std::make_unique<cSceneGoSoftSetting>(false, RGB_LED_GREEN), SIP::SELECT_SOFT_GO_STAY},
        {"store", std::make_unique<cSceneControlSoftSetting>(0, RGB_LED_GREEN), SIP::SELECT_STORE},
        {"new", std::make_unique<cSceneControlSoftSetting>(1, RGB_LED_GREEN), SIP::SELECT_INSERT_NEW},
        {"update", std::make_unique<cSceneControlSoftSetting>(2, RGB_LED_GREEN), SIP::SELECT_UPDATE},
        {"next", std::make_unique<cSceneControlSoftSetting>(3, RGB_LED_GREEN), SIP::SELECT_NEXT},
        {"previous", std::make_unique<cSceneControlSoftSetting>(4, RGB_LED_GREEN), SIP::SELECT_PREVIOUS},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Cleared before Build, so the count below also covers anything sent while the controls
        // were made.
        mSelect->Clear();
        ASSERT_NO_FATAL_FAILURE(Build(*c.mSetting));
        Press();
        // Each control sends 1 then 0 for one press and release.
        const auto sent = SurfaceStripSoftKeysDetail::Payloads(*mSelect, c.mButton);
        EXPECT_EQ(sent, (std::vector<tBytes>{{1}, {1}, {0}, {0}}));
        size_t buttons = 0;
        // Counts messages on parameters of any number and leaves out lower methods. Four in total,
        // all found on the expected button above, means that no other button was driven.
        for (const sReceived &r : mSelect->Received())
            buttons += r.mMethod >= PARAMETER_BASE;
        EXPECT_EQ(buttons, 4u);
        Report(PARAMETER_BASE, {1});
        EXPECT_FALSE(Lit());
    }
}

TEST_F(SurfaceStripSoftKeys, AnInvalidSceneControlModeIsTracedAndDrivesNothing)
{
    // Modes 0 to 4 are the ones the scene keys test covers, so 5 is the first value past them.
    const cSceneControlSoftSetting setting(5, RGB_LED_GREEN);
    cTraceCollector traces;
    Build(setting);
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid scene control mode")), 2);
    Press();
    // The whole record is checked, not just the buttons, so a control with an invalid mode may not
    // even ask for a link.
    EXPECT_TRUE(mSelect->Received().empty());
}

TEST_F(SurfaceStripSoftKeys, ASurfaceSceneRecallKeyFollowsTheCurrentRole)
{
    SurfaceStripSoftKeysDetail::cLEDs unused;
    // Set before Build, since the controls choose their parameter when they link. Role 2 gives
    // 0x1002; with no source set, the combo key below recalls on 0x1000.
    SurfaceSoftControlRole::SetSource([] { return UBYTE(2); });
    const cSceneRecallSoftSetting setting(12, RGB_LED_GREEN);
    Build(setting);
    ASSERT_EQ(mScenes->mSyncs.size(), 2u);
    EXPECT_EQ(mScenes->mSyncs[0].mSourceMethod, 0x1002);
    Press();
    // The scene number travels as two bytes, high byte first, so scene 12 is {0, 12}.
    EXPECT_EQ(SurfaceStripSoftKeysDetail::Payloads(*mScenes, 0x1002), (std::vector<tBytes>{{0, 12}, {0, 12}}));
    EXPECT_TRUE(Lit());
}

TEST_F(SurfaceStripSoftKeys, ASelPAFLComboTurnsOffWhenAnotherChannelIsSelected)
{
    using namespace SurfaceStripSoftKeysDetail;
    const cPAFLComboSoftSetting setting(Key(INPUT_CHANNEL, 1), 2, RGB_LED_YELLOW, 0, false);
    Build(setting);
    const UWORD pafl = mHelpers->GetPAFLParameter(Key(INPUT_CHANNEL, 1), 0);
    // Zero stands for no PAFL parameter; without this check the later searches for it in the
    // record would prove nothing.
    ASSERT_NE(pafl, 0);
    mInputMixer->Clear();
    mBank->Clear();
    Press();
    EXPECT_EQ(Payloads(*mInputMixer, pafl), (std::vector<tBytes>{{1}, {1}}));
    EXPECT_EQ(Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL), (std::vector<tBytes>{{1, 1, 1}, {1, 1, 1}}));
    EXPECT_TRUE(mBank->ReceivedWithMethod(BankSwitcherProtocol::PARAM_SELECTED_MIX).empty());
    EXPECT_TRUE(Lit());
    // What the links bring back once the parts have moved.
    Report(PARAMETER_BASE, {1});
    Report(PARAMETER_BASE + 1, {1, 1});
    EXPECT_TRUE(Lit());
    // Input 6 is now selected while PAFL for input 1 stays on. One part that does not match is
    // enough to darken the key.
    Report(PARAMETER_BASE + 1, {1, 6});
    EXPECT_FALSE(Lit());
    mInputMixer->Clear();
    mBank->Clear();
    Press();
    // A press on a dark combo sends just the parts that are missing: the selection, but not the
    // PAFL that is still on.
    EXPECT_TRUE(mInputMixer->ReceivedWithMethod(pafl).empty()) << "PAFL was still on";
    EXPECT_EQ(Payloads(*mBank, BankSwitcherProtocol::PARAM_SELECTED_CHANNEL), (std::vector<tBytes>{{1, 1, 1}, {1, 1, 1}}));
    EXPECT_TRUE(Lit());
}

TEST_F(SurfaceStripSoftKeys, APAFLComboWithASceneRecallsItAndDarkensOnAnotherScene)
{
    using namespace SurfaceStripSoftKeysDetail;
    const cPAFLComboSoftSetting setting(Key(INPUT_CHANNEL, 1), 2, 7, RGB_LED_YELLOW, 0, false);
    Build(setting);
    Press();
    EXPECT_EQ(Payloads(*mScenes, 0x1000), (std::vector<tBytes>{{0, 7}, {0, 7}}));
    EXPECT_TRUE(Lit());
    Report(PARAMETER_BASE, {1});
    Report(PARAMETER_BASE + 1, {1, 1});
    // The recalled scene comes back on the fourth parameter. Scene 7 keeps the key lit, and 8
    // darkens it though PAFL and the selection have not changed.
    Report(PARAMETER_BASE + 3, {0, 7});
    EXPECT_TRUE(Lit());
    Report(PARAMETER_BASE + 3, {0, 8});
    EXPECT_FALSE(Lit());
}

TEST_F(SurfaceStripSoftKeys, APAFLComboWithoutAPAFLParameterLinksOnlyItsScene)
{
    using namespace SurfaceStripSoftKeysDetail;
    // The PAFL argument 12 has no parameter for this input. The scene is then the one part left to
    // link, once for each control.
    const cPAFLComboSoftSetting setting(Key(INPUT_CHANNEL, 1), 0, 7, RGB_LED_YELLOW, 12, false);
    Build(setting);
    EXPECT_TRUE(mBank->mSyncs.empty());
    EXPECT_TRUE(mInputMixer->mSyncs.empty());
    EXPECT_EQ(mScenes->mSyncs.size(), 2u);
}

TEST_F(SurfaceStripSoftKeys, ACopiedFunctionSixRecordPacksAsFunctionEighteenWithoutAScene)
{
    using namespace SurfaceStripSoftKeysDetail;
    // A record without a scene takes 10 bytes. Its copy takes the function with a scene and 12
    // bytes, the scene number being 0xFFFF to mean none.
    const cPAFLComboSoftSetting six(Key(INPUT_CHANNEL, 1), 0, RGB_LED_YELLOW, 0, false);
    EXPECT_EQ(six.GetSizeofData(), 10);
    std::unique_ptr<cSoftSetting> copy(six.CreateNewCopy());
    EXPECT_EQ(copy->GetFunction(), SOFT_FUNCTION_PAFL_COMBO_SCENE);
    EXPECT_EQ(copy->GetSizeofData(), 12);
    EXPECT_EQ(static_cast<cPAFLComboSoftSetting &>(*copy).GetSceneNumber(), 0xFFFF);
}

// Adds the USB player's state and commands to the strip key fixture. State arrives on the second
// parameter of both controls, and Commands reads the transport parameter alone, so seeks do not
// show in it.
class SurfaceUSBSoftKeys : public SurfaceStripSoftKeys
{
protected:
    void State(UBYTE state) { ASSERT_NO_FATAL_FAILURE(Report(PARAMETER_BASE + 1, {state})); }
    std::vector<tBytes> Commands()
    {
        return SurfaceStripSoftKeysDetail::Payloads(*mUSB, USBAudioProtocol::P_TRANSPORT);
    }
};

TEST_F(SurfaceUSBSoftKeys, ThePlayKeySendsByState)
{
    struct sCase
    {
        UBYTE mState;
        std::vector<tBytes> mSent;
    };
    // Each case pairs a reported state with the command expected: 11 sends 2, 13 sends 4, 9 and 10
    // send 1, and the last three states send nothing. The key is built once, so a state must fully
    // replace the one before it.
    const sCase cases[] = {{11, {{2}}}, {13, {{4}}}, {9, {{1}}}, {10, {{1}}}, {7, {}}, {0, {}}, {15, {}}};
    const cUSBMediaTransportSoftSetting setting(cUSBMediaTransportSoftControl::PLAY_PAUSE, RGB_LED_GREEN);
    Build(setting);
    // Only the switch control commands the player.
    EXPECT_EQ(mUSB->mSyncs.size(), 6u);
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mState));
        State(c.mState);
        // Cleared between the state and the press, so that what is left in the record comes from
        // the press.
        mUSB->Clear();
        Press();
        EXPECT_EQ(Commands(), c.mSent);
    }
}

TEST_F(SurfaceUSBSoftKeys, TheRecordAndStopKeysSendByState)
{
    struct sCase
    {
        UBYTE mControl;
        UBYTE mState;
        std::vector<tBytes> mSent;
    };
    // Control 2 sends 3 in states 9 and 7 and 4 in state 13, and is silent in the others. Control
    // 0 sends 0 in states 11 and 14 only. The key is rebuilt in each round because the control
    // number is part of the setting.
    const sCase cases[] = {{2, 9, {{3}}},  {2, 13, {{4}}}, {2, 7, {{3}}}, {2, 11, {}}, {2, 12, {}}, {2, 14, {}},
                           {2, 3, {}},     {0, 11, {{0}}}, {0, 9, {}},    {0, 7, {}},  {0, 14, {{0}}}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "control " << int(c.mControl) << " state " << int(c.mState));
        const cUSBMediaTransportSoftSetting setting(c.mControl, RGB_LED_GREEN);
        ASSERT_NO_FATAL_FAILURE(Build(setting));
        State(c.mState);
        mUSB->Clear();
        Press();
        EXPECT_EQ(Commands(), c.mSent);
    }
}

TEST_F(SurfaceUSBSoftKeys, SeeksMoveTwentySecondsWithinTheU32Range)
{
    struct sCase
    {
        UBYTE mControl;
        ULONG mPosition;
        ULONG mRate;
        ULONG mTarget;
    };
    // Twenty seconds at 96000 is 1920000, so going back from 100000 stops at 0 and from 3000000
    // reaches 1080000. At 48000 it is 960000, which takes 100000 forward to 1060000. The last case
    // would pass 32 bits and has to stop at 0xFFFFFFFF instead of wrapping.
    const sCase cases[] = {{3, 100000, 96000, 0},
                           {3, 3000000, 96000, 3000000 - 1920000},
                           {4, 100000, 48000, 1060000},
                           {4, 0xFFFF0000u, 0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        const cUSBMediaTransportSoftSetting setting(c.mControl, RGB_LED_GREEN);
        ASSERT_NO_FATAL_FAILURE(Build(setting));
        tBytes details(USBAudioProtocol::FILE_DETAILS_LENGTH, 0);
        // The rate fills bytes 4 to 7, high byte first: 96000 becomes 0, 1, 0x77, 0.
        for (int i = 0; i < 4; ++i)
            details[size_t(4 + i)] = UBYTE(c.mRate >> (24 - 8 * i));
        Report(PARAMETER_BASE + 4, details);
        // A record too short for its rate keeps the rate.
        Report(PARAMETER_BASE + 4, {1, 2, 3, 4, 5, 6, 7});
        Report(PARAMETER_BASE + 2, {UBYTE(c.mPosition >> 24), UBYTE(c.mPosition >> 16), UBYTE(c.mPosition >> 8),
                                    UBYTE(c.mPosition)});
        State(USB_AUDIO_PLAYING);
        mUSB->Clear();
        Press();
        const auto seeks = mUSB->ReceivedWithMethod(USBAudioProtocol::P_SEEK);
        // One seek and not two, because the LED control sends no commands.
        ASSERT_EQ(seeks.size(), 1u);
        ASSERT_EQ(seeks[0].mPayload.size(), 4u);
        // Word takes a byte offset, so 0 and 2 are the high and low halves of the position.
        EXPECT_EQ((ULONG(seeks[0].Word(0)) << 16) | seeks[0].Word(2), c.mTarget);
    }
    // Not playing: no seek.
    State(USB_AUDIO_PAUSED);
    mUSB->Clear();
    Press();
    EXPECT_TRUE(mUSB->ReceivedWithMethod(USBAudioProtocol::P_SEEK).empty());
}

TEST_F(SurfaceUSBSoftKeys, ThePlayLEDIsGreenWhilePlayingAndBlinksWhilePaused)
{
    // Blue is a colour this key should never show while playing or paused, so green proves that
    // the state chose it and not the setting.
    const cUSBMediaTransportSoftSetting setting(cUSBMediaTransportSoftControl::PLAY_PAUSE, RGB_LED_BLUE);
    Build(setting);
    State(USB_AUDIO_PLAYING);
    EXPECT_TRUE(Lit());
    EXPECT_EQ(mLEDs.Last(), RGB_LED_GREEN);
    State(USB_AUDIO_PAUSED);
    EXPECT_TRUE(Lit());
    // Starts at 1 and so runs one tick less than a pulse; the single tick after it must be the one
    // that turns the LED off.
    for (int tick = 1; tick < cUSBMediaTransportSoftControl::LED_PULSE_DURATION; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Lit()) << "blinked early";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(Lit());
    for (int tick = 0; tick < cUSBMediaTransportSoftControl::LED_PULSE_DURATION; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(Lit());
    EXPECT_EQ(mLEDs.Last(), RGB_LED_GREEN);
    State(USB_AUDIO_STOPPED);
    EXPECT_FALSE(Lit());
}

TEST_F(SurfaceUSBSoftKeys, TheRecordLEDIsRedWhileRecordingBlinksWhenArmedAndOnlyRecoloursWhileArming)
{
    const cUSBMediaTransportSoftSetting setting(cUSBMediaTransportSoftControl::RECORD, RGB_LED_BLUE);
    Build(setting);
    State(USB_AUDIO_ARMING);
    EXPECT_FALSE(Lit());
    // Three pulses, an odd number: an LED that blinked from dark would end lit here, while after
    // an even number it would be dark again and hide the blinking.
    for (int tick = 0; tick < 3 * cUSBMediaTransportSoftControl::LED_PULSE_DURATION; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(Lit()) << "arming blinks";
    State(USB_AUDIO_RECORDING);
    EXPECT_TRUE(Lit());
    EXPECT_EQ(mLEDs.Last(), RGB_LED_RED);
    State(USB_AUDIO_ARMED);
    // The LED is lit from recording, so one pulse in the armed state must leave it dark.
    for (int tick = 0; tick < cUSBMediaTransportSoftControl::LED_PULSE_DURATION; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_FALSE(Lit());
}

TEST_F(SurfaceUSBSoftKeys, ShortMessagesAreRefused)
{
    const cUSBMediaTransportSoftSetting setting(cUSBMediaTransportSoftControl::FAST_FORWARD, RGB_LED_BLUE);
    Build(setting);
    // A state needs one byte and a position four, so both payloads are one byte short.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mSwitch->GetHandle(), {{"empty state", PARAMETER_BASE + 1, {}}, {"short position", PARAMETER_BASE + 2, {1, 2, 3}}}));
}
