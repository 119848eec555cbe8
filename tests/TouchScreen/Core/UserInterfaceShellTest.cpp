/*
 * Tests the touch screen's dialog from outside, by feeding it what the surface and the rack would
 * send and reading back what it shows and what its peers received. The fixture starts a core and
 * makes listeners under the names the dialog links to; each test then builds a dialog. Input
 * arrives as messages posted to net objects, whose effects on the screens are waited for, or as
 * direct calls and signals. Results are read from the holder at a form position and from payloads
 * kept by listeners. Scaling factor, manager holder and tab styles outlive a dialog, so tests must
 * put them back.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/DCALevelsAndMutesProtocol.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/MainPAFLGainsProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/PAFLFormProtocol.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "QVTCommon/Protocol/TouchScreenTalkbackProtocol.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/SystemTree.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/StatusMessage.h"
#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/IO/IOOptionsForm.h"
#include "TouchScreen/Forms/Metering/ParentMeteringForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/WestMenuHandler.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "Support/QmlEngineTeardown.h"
#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "DialogPeers.h"
#include "../Forms/PopupReading.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/SignalGeneratorProtocol.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlComponent>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Method numbers on the switch manager's net object: the switch of state n is 0x1001 + n and its
// LED is 0x100D + n, so state 2 is pressed through 0x1003 and lit through 0x100F. The bases lie 12
// apart, so a state of 12 or more added to SWITCH_FIRST would land among the LEDs. Method 0x1000,
// below both ranges, carries the current state.
constexpr UWORD SWITCH_FIRST = 0x1001;
constexpr UWORD LED_FIRST = 0x100D;

// The surface's side of the dialog's links: the screen-select LEDs, the
// bank switcher that takes channel selections and the screen-state echo,
// with a second touch screen linked to the echo. The dialog is built at
// half scale over a running core.
class UserInterfaceShellTest : public testing::Test
{
protected:
    // Makes the surroundings but no dialog, because several tests look at the dialog before its
    // screens exist or build one of another type. The core comes before the listeners, and the
    // listeners before any dialog, so that the names the dialog links to are already registered
    // when it is built.
    void SetUp() override
    {
        // The scaling factor is static and outlives the test, so the old value is kept for
        // TearDown. At 0.5 the 1024 x 768 screen becomes 512 x 384, and odd sizes such as 541 give
        // halves, which lets the geometry checks tell rounding from truncation.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(0.5);
        // The corner toolbars draw their texts in the project's fonts.
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
        // Held to the end of SetUp, covering the listeners and the link request below. The same
        // lock is taken wherever this file makes or deletes a listener or looks an object up in
        // the registry, since the core is already running by then.
        cSyscallPollLocker lock;
        mDialogPeers.Make();
        mEventLogServer.reset(new cListener(EventLogProtocol::OBJECT_NAME, 16));
        mSurfaceSwitchManager.reset(new cListener(SurfaceObjectNames::SWITCH_MANAGER, 8));
        mBankSwitcher.reset(new cListener(BankSwitcherProtocol::OBJECT_NAME, 36));
        mMCAActivation.reset(new cListener(SurfaceObjectNames::MCA_ACTIVATION_MANAGER, 28));
        mEcho.reset(new cScreenStateEcho());
        mOtherScreen.reset(new cListener(TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME, 1));
        // The local metering repeater the pages' meters link to.
        mMeteringRepeater.reset(new cListener(RTAControlProtocol::METERING_REPEATER_NAME, MeteringProtocol::TOUCH_SCREEN_REPEATER_PARAMETERS));
        // The rack's objects the surface setup's PAFL page links to once its
        // tab shows.
        mMonitorMixer.reset(new cListener(MonitorMixerProtocol::OBJECT_NAME, MonitorMixerProtocol::NUMBER_OF_PARAMETERS));
        mPAFLGains.reset(new cListener(MainPAFLGainsProtocol::OBJECT_NAME, MainPAFLGainsProtocol::NUMBER_OF_PARAMETERS));
        // The attenuators are numbered from 1, and the last number is included: with a count of n
        // the names run from 1 to n. The number is printed into the protocol's name pattern, and
        // snprintf keeps the result inside the 96 bytes, cutting a longer name short.
        for (int pafl = 1; pafl <= PAFLFormProtocol::NUMBER_OF_EXT_IPS; ++pafl)
        {
            char name[96] = {};
            std::snprintf(name, sizeof name, DigitalAttenuatorProtocol::EXTERNAL_TALK_TO_PAFL_NAME, pafl);
            mExtInputAttenuators.emplace_back(new cListener(name, DigitalAttenuatorProtocol::NUMBER_OF_PARAMETERS));
        }
        // The rack's channel mapper the global talkback page mirrors, and
        // its signal generator the signal generator pages follow.
        mChannelMapper.reset(new cListener(ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::NUMBER_OF_PARAMETERS));
        mSignalGenerator.reset(new cListener(SignalGeneratorProtocol::MANAGER_NAME, SignalGeneratorProtocol::NUMBER_OF_PARAMETERS));
        // The surface's brightness values the dimmer page's rotaries drive.
        mLEDBrightness.reset(new cListener(SurfaceObjectNames::LED_BRIGHTNESS, SurfaceObjectNames::LED_BRIGHTNESS_VALUES));
        // The surface's settings rotary the dimmer page hands the screen's
        // brightness to.
        mSettingsRotary.reset(new cListener(SurfaceObjectNames::SETTINGS_TFT_ROTARY, 8));
        // The rack's DCA levels and mutes, whose solo-in-place state the
        // screen's notification follows from the start.
        mDCALevelsAndMutes.reset(
            new cListener(DCALevelsAndMutesProtocol::OBJECT_NAME, DCALevelsAndMutesProtocol::NUMBER_OF_PARAMETERS));
        // Joins the echo to the second touch screen, the listener made just above, so that a
        // request from the dialog can be seen arriving there. Both ends must exist first, as the
        // link is asked for by name.
        RequestParameterLink(SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, 0x1000,
                             TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME, 0x1000, false, true);
    }

    // Takes things down against the order of their making: the dialog while its peers and the core
    // still exist, then the peers under the lock, then the shared manager holder, and the core
    // after that. The lock has a scope of its own so that it is released before the core goes.
    void TearDown() override
    {
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mDialogPeers.Clear();
            mEventLogServer.reset();
            mSurfaceSwitchManager.reset();
            mBankSwitcher.reset();
            mMCAActivation.reset();
            mEcho.reset();
            mOtherScreen.reset();
            mMeteringRepeater.reset();
            mMonitorMixer.reset();
            mPAFLGains.reset();
            mExtInputAttenuators.clear();
            mChannelMapper.reset();
            mSignalGenerator.reset();
            mLEDBrightness.reset();
            mSettingsRotary.reset();
            mDCALevelsAndMutes.reset();
        }
        // The holder is a process-wide instance that dialogs and tests reach through Instance().
        // Deleting it here keeps a selected channel or a scene client of one test from being seen
        // by the next.
        cUIManagerHolder::DeleteInstance();
        mCore.reset();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // Builds the unified screen and waits until it shows its first area.
    void BuildUnified()
    {
        // The steps are ordered: the constructor alone shows no screens, InitialEnquiryComplete
        // starts them, and the home area appears on a later event. Waiting for the processing LED
        // as well means that a test starts with the first messages to the surface already
        // received. The ASSERT macros only leave this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        mDialog = std::make_unique<cUserInterfaceDialog>(
            TOUCHSCREEN_UNIFIED, cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
        mDialog->InitialEnquiryComplete();
        ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("HomeFormHolder"); }));
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(Until([&] { return LED(TFT_SWITCH_PROCESSING) == 1; }));
    }

    // Polls the condition while the GUI thread's queued calls run.
    static bool Until(const std::function<bool()> &condition)
    {
        // Events are run before each look at the condition, because messages from the core reach
        // the screens as calls queued to this thread, and a plain wait would block the very thread
        // that has to run them. Call it from the GUI thread. The wait is bounded by 10000, so a
        // condition that stays false fails the test instead of hanging it.
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                return condition();
            },
            10000);
    }

    // The object name of the holder shown at the position, empty for none.
    QString Shown(eFormPosition position) const
    {
        // isVisibleTo asks whether the holder would be visible if the dialog were, so this works
        // in the many tests that never call show() on the dialog. A holder that is still placed at
        // the position but hidden counts as not shown and gives an empty name.
        cFormHolder *holder = mDialog->GetFormAt(position);
        return holder != nullptr && holder->isVisibleTo(mDialog.get()) ? holder->objectName() : QString();
    }

    // The last value the LED of the state received; -1 for none.
    int LED(int state)
    {
        // Reads the history kept by the listener standing in for that LED, so it tells what was
        // last sent and not what the dialog intends. The state is used directly as an index and
        // has to be one that mLEDs covers. A last message without payload also gives -1, which
        // keeps "nothing heard" apart from 0, "told to be off".
        const std::vector<sReceived> got = mDialogPeers.mLEDs[size_t(state)]->ReceivedWithMethod(0x1000);
        return got.empty() || got.back().mPayload.empty() ? -1 : got.back().mPayload[0];
    }

    // A surface switch of the state pressed (1) or released (0).
    bool Switch(int state, UBYTE pressed)
    {
        // Goes in as the surface's own message would, through the switch manager's net object, and
        // not as a call on the dialog. The result only tells whether the message was posted; the
        // change of area follows later, so callers wait for it. The switch manager must exist,
        // which it does not before the screens are built.
        return cCoreRunner::Post(mDialog->GetTFTSwitchRotaryManager()->GetHandle(), UWORD(SWITCH_FIRST + state),
                                 {pressed});
    }

    // Presses and releases the switch, then waits for the shown area.
    void Press(int state, int expectedState)
    {
        // The state pressed and the state expected differ when the area is already up: Meters
        // pressed while the meters are shown is expected to end in processing. The release matters
        // too, since a switch left down goes on counting as held. Settling at the end lets the LED
        // messages arrive before the caller reads them.
        ASSERT_TRUE(Switch(state, 1));
        ASSERT_TRUE(Switch(state, 0));
        ASSERT_TRUE(Until([&] { return mDialog->GetShownTFTState() == expectedState; })) << state;
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    // The scaling factor found by SetUp, put back by TearDown; tests may change the factor freely
    // in between.
    double mFactor = 1.0;
    std::unique_ptr<cCoreRunner> mCore;
    // Holds the listeners for the screen-select LEDs, indexed by state, and other partners of the
    // dialog, of which the entry at index 1 is linked to the help switch.
    sDialogPeers mDialogPeers;
    std::unique_ptr<cListener> mEventLogServer;
    std::unique_ptr<cListener> mSurfaceSwitchManager;
    std::unique_ptr<cListener> mBankSwitcher;
    std::unique_ptr<cListener> mMCAActivation;
    tNetObjectPtr<cScreenStateEcho> mEcho;
    // Plays the second touch screen: it carries the processing screen's state name, while the
    // dialog under test owns the settings screen's, so both can hang on the same echo without
    // clashing.
    std::unique_ptr<cListener> mOtherScreen;
    std::unique_ptr<cListener> mMeteringRepeater;
    std::unique_ptr<cListener> mMonitorMixer;
    std::unique_ptr<cListener> mPAFLGains;
    // One entry for each external input, in rising number, so index 0 is the attenuator numbered
    // 1.
    std::vector<std::unique_ptr<cListener>> mExtInputAttenuators;
    std::unique_ptr<cListener> mChannelMapper;
    std::unique_ptr<cListener> mSignalGenerator;
    std::unique_ptr<cListener> mLEDBrightness;
    std::unique_ptr<cListener> mSettingsRotary;
    std::unique_ptr<cListener> mDCALevelsAndMutes;
    // Declared after its peers and the core, so that it would also be destroyed before them by the
    // order of the members. It stays null until a test builds it, and helpers such as Shown and
    // Switch need it set.
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

// Goes through the start-up by hand instead of through BuildUnified, because it has to look at the
// dialog between construction and InitialEnquiryComplete, when there is neither a main widget nor
// a switch manager.
TEST_F(UserInterfaceShellTest, StaysBlackUntilTheUnitsAnswerThenShowsHomeEastAndSouth)
{
    mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED,
                                                     cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    EXPECT_EQ(mDialog->objectName(), QStringLiteral("UserInterfaceDialog"));
    EXPECT_EQ(mDialog->windowTitle(), QStringLiteral("Kalix Firmware UI - Unified"));
    // The whole screen, 1024 x 768, at half scale. The pixel read below, (256, 192), is the middle
    // of it.
    EXPECT_EQ(mDialog->geometry(), QRect(0, 0, 512, 384));
    EXPECT_EQ(mDialog->GetMainWidget(), nullptr);
    // Asking for the state this early is allowed: without a switch manager the answer is
    // TFT_SWITCH_NONE, and it becomes processing once the screens are built.
    EXPECT_EQ(mDialog->GetTFTState(), TFT_SWITCH_NONE); // no switch manager yet
    const QImage before = mDialog->grab().toImage();
    EXPECT_EQ(before.pixelColor(256, 192), QColor(14, 12, 13));

    mDialog->InitialEnquiryComplete();
    ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("HomeFormHolder"); }));
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    EXPECT_EQ(mDialog->GetMainWidget()->objectName(), QStringLiteral("Main Widget"));
    EXPECT_EQ(mDialog->GetTFTState(), TFT_SWITCH_PROCESSING);

    // (117, 0), (912, 59) and (0, 605) at half scale, truncated; sizes
    // rounded half away from zero.
    struct sArea
    {
        eFormPosition mPosition;
        const char *mHolder;
        QRect mGeometry;
    };
    // At half scale 117 gives 58.5 and is placed at 58, and 59 gives 29.5 and is placed at 29,
    // while a height of 541 gives 270.5 and becomes 271. With positions cut and sizes rounded the
    // areas keep narrow gaps: main covers columns 58 to 452 and east starts at 456; main ends at
    // row 299 and south starts at 302.
    for (const sArea &area : {sArea{FORM_POSITION_MAIN, "HomeFormHolder", QRect(58, 0, 395, 300)},
                              sArea{FORM_POSITION_EAST, "EastFormHolder", QRect(456, 29, 56, 271)},
                              sArea{FORM_POSITION_SOUTH, "SouthFormHolder", QRect(0, 302, 512, 82)}})
    {
        EXPECT_EQ(Shown(area.mPosition), QString::fromLatin1(area.mHolder));
        EXPECT_EQ(mDialog->GetFormAt(area.mPosition)->geometry(), area.mGeometry) << area.mHolder;
    }
    EXPECT_TRUE(Shown(FORM_POSITION_FULL_SCREEN).isEmpty());

    // The dialog's own net objects are there and the processing LED is lit.
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        // The pointers found here belong to the running core, so the lock is kept for as long as
        // they are used and the block ends with the last use.
        cSyscallPollLocker lock;
        cNetObject *screenState =
            gRegistryRouter->FindObjectByName(TouchScreenShellProtocol::SETTINGS_SCREEN_STATE_NAME);
        ASSERT_NE(screenState, nullptr);
        EXPECT_EQ(screenState->GetNumberOfParameters(), 1);
        cNetObject *switches =
            gRegistryRouter->FindObjectByName(TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME);
        ASSERT_NE(switches, nullptr);
        EXPECT_EQ(switches->GetNumberOfParameters(), 26);
    }
    ASSERT_TRUE(Until([&] { return LED(TFT_SWITCH_PROCESSING) == 1; }));
    // Compares with "not 1" instead of "equal to 0" because an LED that has received nothing reads
    // -1 here, which is as good as dark.
    for (int state = 1; state < 10; ++state)
        EXPECT_NE(LED(state), 1) << state;
    // The screen's rotary is the settings screen's.
    EXPECT_STREQ(mDialog->GetExternalControllerManager()->GetExternalControlNetObjectName(),
                 SurfaceObjectNames::SETTINGS_TFT_ROTARY);

    // The home screen is not dark; between the forms, and in the south
    // area while no list has given it a view, the screen's backdrop shows.
    mDialog->show();
    // The window has to be exposed before grabbing, so that the picture holds the laid-out and
    // painted screens and not an early state of them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
    const QImage shot = mDialog->grab().toImage();
    EXPECT_NE(shot.pixelColor(200, 100), cPlainForm::BackgroundColour());
    const QImage backdrop(QStringLiteral(":/Backgrounds/Background01.png"));
    ASSERT_EQ(backdrop.size(), QSize(1024, 768));
    const QColor south = shot.pixelColor(200, 340);
    const QColor southDrawn = backdrop.pixelColor(400, 680);
    // The three channel differences are added and may reach 12 together, which leaves room for the
    // scaling of the artwork. Pixel (200, 340) lies in the south area, which starts at row 302,
    // and answers to (400, 680) in the full-size backdrop.
    EXPECT_LE(qAbs(south.red() - southDrawn.red()) + qAbs(south.green() - southDrawn.green()) +
                  qAbs(south.blue() - southDrawn.blue()),
              12)
        << south.name().toStdString() << " " << southDrawn.name().toStdString();
    // Stretched over the screen, so near the artwork's own pixel there.
    const QColor shown = shot.pixelColor(57, 100);
    // Column 57 belongs to no form: the west column is 56 wide and ends at 55, and the main area
    // starts at 58. What is drawn there is therefore the backdrop.
    const QColor drawn = backdrop.pixelColor(57, 100);
    EXPECT_LE(qAbs(shown.red() - drawn.red()) + qAbs(shown.green() - drawn.green()) +
                  qAbs(shown.blue() - drawn.blue()),
              12)
        << shown.name().toStdString() << " " << drawn.name().toStdString();
    EXPECT_NE(shown, QColor(Qt::black));
}

TEST_F(UserInterfaceShellTest, EachAreaHasItsNamedHolderOfItsSize)
{
    // The areas are asked for through their handlers and never brought up, so the sizes checked
    // are those the holders are made with, before any showing could resize them.
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    struct sHolder
    {
        int mState;
        const char *mName;
        QSize mSize;
    };
    // Half of 790 x 600, of 1024 x 768; the FX rack is its form's 136 plus 163.
    for (const sHolder &expected :
         {sHolder{TFT_SWITCH_METERS, "MeteringFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_FX, "FXFormHolder", QSize(395, 299)},
          sHolder{TFT_SWITCH_SCENES, "ScenesFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_GANGING, "GangingFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_SETUP_VODAZUV, "VodazuvSetupFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_SETUP_SURFACE, "SurfaceSetupFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_SETUP_UTILITY, "UtilitySetupFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_ROUTING, "RoutingFormHolder", QSize(395, 300)},
          sHolder{TFT_SWITCH_RTA1, "RTAFormHolder 1", QSize(395, 300)},
          sHolder{TFT_SWITCH_RTA2, "RTAFormHolder 2", QSize(395, 300)},
          sHolder{TFT_SWITCH_NONE, "HomeFormHolder", QSize(395, 300)}})
    {
        // TFT_SWITCH_NONE is a valid question and leads to the home area, as the last row of the
        // table shows, while numbers outside the states give null. A caller therefore has to check
        // for null only when its state may be out of range.
        cMenuHandlerBase *handler = mDialog->GetMenuHandlerForState(expected.mState);
        ASSERT_NE(handler, nullptr) << expected.mName;
        cFormHolder *holder = handler->GetCurrentForm();
        ASSERT_NE(holder, nullptr) << expected.mName;
        EXPECT_EQ(holder->objectName(), QString::fromLatin1(expected.mName));
        EXPECT_EQ(holder->size(), expected.mSize) << expected.mName;
        // Made once: asking again gives the same holder.
        EXPECT_EQ(handler->GetCurrentForm(), holder) << expected.mName;
    }
    // Past the last state there is no area.
    for (int state : {13, -1})
        EXPECT_EQ(mDialog->GetMenuHandlerForState(state), nullptr) << state;
    cFormHolder *lock = mDialog->GetSurfaceLockMenuHandler()->GetCurrentForm();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->objectName(), QStringLiteral("SurfaceLockFormHolder"));
    EXPECT_EQ(lock->size(), QSize(512, 384));
    // The I/O form's holder is made for the whole screen; by its queued
    // call the form lays itself out for the full-screen option, off at
    // first, and its holder takes the main area's size.
    cFormHolder *io = mDialog->GetOutputsMenuHandler()->GetCurrentForm();
    ASSERT_NE(io, nullptr);
    EXPECT_EQ(io->objectName(), QStringLiteral("OutputsFormHolder"));
    // The size below can be read only after this wait: the form's layout is queued, and until it
    // has run the holder still has the size it was made with, that of the whole screen.
    EXPECT_TRUE(
        Until([&] { return mDialog->GetOutputsMenuHandler()->GetIOForm()->IsFullScreenInitialised(); }));
    EXPECT_EQ(io->size(), QSize(395, 300));
    EXPECT_EQ(mDialog->GetOutputsMenuHandler()->GetIOForm()->size(), QSize(395, 300));
}

TEST_F(UserInterfaceShellTest, TheSurfaceLockHandlerGivesNoHolderBeforeItsForm)
{
    // A dialog on the stack, not yet told that the enquiry is complete, serves as a bare parent
    // for a handler made by hand. The handler is declared after it and so goes first, and both are
    // gone before TearDown stops the core. Other tests below use the same arrangement.
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    cSurfaceLockMenuHandler handler(&dialog);
    EXPECT_EQ(handler.GetCurrentForm(), nullptr);
    // The lock form is made by this separate call and not on demand. Callers must allow for a null
    // holder until then; after BuildUnified the dialog's own lock handler already has its holder.
    handler.CreateSurfaceLockForm();
    ASSERT_NE(handler.GetCurrentForm(), nullptr);
    EXPECT_EQ(handler.GetCurrentForm()->objectName(), QStringLiteral("SurfaceLockFormHolder"));
}

TEST_F(UserInterfaceShellTest, MetersPressedTwiceShowsTheMetersThenGoesBackToProcessing)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    // The first press opens the meters. The second, further down, finds them already shown and so
    // leads back to processing; in both cases the LED of the area left goes to 0 as the new one
    // goes to 1.
    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_METERS, TFT_SWITCH_METERS));
    EXPECT_EQ(mDialog->GetTFTState(), TFT_SWITCH_METERS);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("MeteringFormHolder"));
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN)->pos(), QPoint(58, 0));
    EXPECT_EQ(LED(TFT_SWITCH_METERS), 1);
    EXPECT_EQ(LED(TFT_SWITCH_PROCESSING), 0);

    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_METERS, TFT_SWITCH_PROCESSING));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("HomeFormHolder"));
    EXPECT_EQ(LED(TFT_SWITCH_METERS), 0);
    EXPECT_EQ(LED(TFT_SWITCH_PROCESSING), 1);

    // The I/O area fills the main position; another area replaces it.
    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_IO, TFT_SWITCH_IO));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("OutputsFormHolder"));
    // Goes straight from one area to another without passing through processing, which shows that
    // only a press of the area already shown leads back.
    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_ROUTING, TFT_SWITCH_ROUTING));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("RoutingFormHolder"));
    EXPECT_FALSE(mDialog->GetOutputsMenuHandler()->GetCurrentForm()->isVisible());
    EXPECT_EQ(LED(TFT_SWITCH_IO), 0);
    EXPECT_EQ(LED(TFT_SWITCH_ROUTING), 1);
}

// A bookmark to another area opens it through the screen-select switches'
// manager, whose LED follows; one naming no area changes nothing.
TEST_F(UserInterfaceShellTest, ABookmarkOpensItsAreaThroughTheScreenSelectSwitches)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    EXPECT_EQ(mDialog->GetCurrentTabPath(), QStringLiteral("Processing"));
    // Both calls are tried with a path whose first part names no area: the question answers no,
    // and going there anyway reports failure. Events are then run once so that a change queued by
    // mistake would have its chance to show before the state is compared.
    EXPECT_FALSE(mDialog->CanGoToBookmark(QStringLiteral("Nowhere/1"), UNUSED_CHANNEL_KEY));
    EXPECT_FALSE(mDialog->GoToBookmark(QStringLiteral("Nowhere/1"), UNUSED_CHANNEL_KEY));
    QCoreApplication::processEvents();
    EXPECT_EQ(mDialog->GetTFTState(), TFT_SWITCH_PROCESSING);

    ASSERT_TRUE(mDialog->CanGoToBookmark(QStringLiteral("Scenes"), UNUSED_CHANNEL_KEY));
    ASSERT_TRUE(mDialog->GoToBookmark(QStringLiteral("Scenes"), UNUSED_CHANNEL_KEY));
    // GoToBookmark answers before the area has changed. The request travels through the switch
    // manager and comes back as an event, so the shown state is waited for before anything on the
    // screen is read.
    ASSERT_TRUE(Until([&] { return mDialog->GetShownTFTState() == TFT_SWITCH_SCENES; }));
    EXPECT_EQ(mDialog->GetTFTState(), TFT_SWITCH_SCENES);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("ScenesFormHolder"));
    // The scenes screen opens on its current tab, the scene manager's.
    EXPECT_EQ(mDialog->GetCurrentTabPath(), QStringLiteral("Scenes/SceneManager"));
    ASSERT_TRUE(cCoreRunner::Settle());
    ASSERT_TRUE(Until([&] { return LED(TFT_SWITCH_SCENES) == 1; }));

    // Below the screen's name the path names the screen's tab.
    ASSERT_TRUE(mDialog->CanGoToBookmark(QStringLiteral("Scenes/CueList"), UNUSED_CHANNEL_KEY));
    // With the scenes area already open only the part after the slash has something to change, and
    // the current path is what tells that the tab did.
    ASSERT_TRUE(mDialog->GoToBookmark(QStringLiteral("Scenes/CueList"), UNUSED_CHANNEL_KEY));
    ASSERT_TRUE(Until([&] { return mDialog->GetCurrentTabPath() == QStringLiteral("Scenes/CueList"); }));
}

TEST_F(UserInterfaceShellTest, ProcessingPressedInProcessingDeselectsTheChannelAndStays)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    // Drops what the bank switcher received during the build, so that a 0x1005 message found
    // afterwards can only come from the press.
    mBankSwitcher->Clear();
    ASSERT_TRUE(Switch(TFT_SWITCH_PROCESSING, 1));
    ASSERT_TRUE(Until([&] { return !mBankSwitcher->ReceivedWithMethod(0x1005).empty(); }));
    // The selection goes to the bank switcher as three bytes, and all zeros select no channel. The
    // screen does not deselect by itself here: it asks the surface, which owns the selection.
    EXPECT_EQ(mBankSwitcher->ReceivedWithMethod(0x1005).back().mPayload, (std::vector<UBYTE>{0, 0, 0}));
    EXPECT_EQ(mDialog->GetTFTState(), TFT_SWITCH_PROCESSING);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(LED(TFT_SWITCH_PROCESSING), 1);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("HomeFormHolder"));
}

// The hold is counted in core ticks that the test gives one at a time, so the limit can be hit
// exactly: 49 ticks must do nothing and the 50th must act. The count belongs to the switch being
// down and not to the area being shown, which is why the area can change in between without ending
// it.
TEST_F(UserInterfaceShellTest, HoldingSetupSurfaceForFiftyTicksOpensTheDimmerWithTheBrightnessControl)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cSurfaceSetupForm *setup = mDialog->GetSurfaceSetupMenuHandler()->GetSurfaceSetupForm();
    // Only pressed, with no release, so the hold starts here. Press() would not do, as it lets go
    // again.
    ASSERT_TRUE(Switch(TFT_SWITCH_SETUP_SURFACE, 1));
    ASSERT_TRUE(Until([&] { return mDialog->GetShownTFTState() == TFT_SWITCH_SETUP_SURFACE; }));
    // Pressed again quickly: back to processing, while the hold goes on.
    ASSERT_TRUE(Switch(TFT_SWITCH_SETUP_SURFACE, 1));
    ASSERT_TRUE(Until([&] { return mDialog->GetShownTFTState() == TFT_SWITCH_PROCESSING; }));
    for (int tick = 0; tick < 49; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    // Nothing is expected to happen, so there is no condition to wait for. Running the events
    // repeatedly gives a call queued too early time to arrive and be noticed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(setup->GetBrightnessConnectCount(), 0);
    EXPECT_EQ(setup->GetScreenState(), -1);
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_PROCESSING);

    ASSERT_TRUE(cCoreRunner::Tick());
    // Two things follow from the 50th tick: the setup form gets the dimmer page and is connected
    // to the brightness control once, and the area itself is opened, although the second press had
    // gone back to processing.
    ASSERT_TRUE(Until([&] { return setup->GetBrightnessConnectCount() == 1; }));
    EXPECT_EQ(setup->GetScreenState(), SCREEN_STATE_SURFACE_DIMMER);
    ASSERT_TRUE(Until([&] { return mDialog->GetShownTFTState() == TFT_SWITCH_SETUP_SURFACE; }));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("SurfaceSetupFormHolder"));

    // A release ends a hold: fifty more ticks do nothing more.
    ASSERT_TRUE(Switch(TFT_SWITCH_SETUP_SURFACE, 1));
    // The release comes before any tick, so the new hold has length zero and the 50 ticks after it
    // must not count. The connect count staying at 1 shows that the first hold does not fire a
    // second time either.
    ASSERT_TRUE(Switch(TFT_SWITCH_SETUP_SURFACE, 0));
    for (int tick = 0; tick < 50; ++tick)
        ASSERT_TRUE(cCoreRunner::Tick());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(setup->GetBrightnessConnectCount(), 1);
}

// Looks at what a partner hears that links after the state has changed. It must be brought up to
// date by the link itself, since no switch is pressed afterwards.
TEST_F(UserInterfaceShellTest, ANewLEDListenerHearsOnlyTheCurrentStatesLEDOn)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_SCENES, TFT_SWITCH_SCENES));
    std::unique_ptr<cListener> late;
    {
        cSyscallPollLocker lock;
        late.reset(new cListener("Late LED Listener", 4));
        // The listener's three methods take three different sources: the scenes LED, the FX LED
        // and the current state at 0x1000. With scenes open they must receive 1, 0 and the number
        // of the scenes state.
        RequestParameterLink(TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME,
                             UWORD(LED_FIRST + TFT_SWITCH_SCENES), "Late LED Listener", 0x1000, true, false);
        RequestParameterLink(TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME, UWORD(LED_FIRST + TFT_SWITCH_FX),
                             "Late LED Listener", 0x1001, true, false);
        RequestParameterLink(TouchScreenShellProtocol::TFT_SWITCH_ROTARY_MANAGER_NAME, 0x1000, "Late LED Listener",
                             0x1002, true, false);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    // One message is due for each of the links, so three must be in before at(0) is used on each
    // method; at() on an empty list would throw.
    ASSERT_TRUE(WaitFor([&] { return late->Received().size() >= 3; }));
    EXPECT_EQ(late->ReceivedWithMethod(0x1000).at(0).mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(late->ReceivedWithMethod(0x1001).at(0).mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(late->ReceivedWithMethod(0x1002).at(0).mPayload, std::vector<UBYTE>{UBYTE(TFT_SWITCH_SCENES)});
    cSyscallPollLocker lock;
    late.reset();
}

// A request is two bytes, the area and then the page. Here 3 is TFT_SWITCH_IO, and 15, 7 and 8 are
// the pages for virtual sound check, USB record and USB playback, as the comparisons below
// confirm. The sender's handle goes along with each post, which marks the other screen as the
// origin.
TEST_F(UserInterfaceShellTest, AScreenRequestFromTheOtherScreenOpensTheAreaAndHandsThePageToItsForm)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    // The other screen sends (3, 15) through the surface's echo.
    ASSERT_TRUE(cCoreRunner::Post(mEcho->GetHandle(), 0x1000, {3, 15}, mOtherScreen->GetHandle()));
    cIOForm *io = mDialog->GetOutputsMenuHandler()->GetIOForm();
    // The page is waited for on the form itself and the area on the dialog, separately, because
    // the two arrive through different paths and neither is relied on to come first.
    ASSERT_TRUE(Until([&] { return io->GetScreenState() == SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK; }));
    ASSERT_TRUE(Until([&] { return mDialog->GetShownTFTState() == TFT_SWITCH_IO; }));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("OutputsFormHolder"));
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(LED(TFT_SWITCH_IO), 1);

    // A request for the area shown changes only the page.
    ASSERT_TRUE(cCoreRunner::Post(mEcho->GetHandle(), 0x1000, {3, 7}, mOtherScreen->GetHandle()));
    ASSERT_TRUE(Until([&] { return io->GetScreenState() == SCREEN_STATE_IO_USB_RECORD; }));
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_IO);
    EXPECT_EQ(LED(TFT_SWITCH_IO), 1);

    // This screen's own request reaches the other screen, not itself.
    mOtherScreen->Clear();
    mDialog->SetSettingsScreenState(TFT_SWITCH_IO, SCREEN_STATE_IO_USB_PLAYBACK);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Exactly one message: the echo passes the request on to the other screen once. The events run
    // below give a copy sent back by mistake time to arrive, and the I/O form must still be on the
    // record page afterwards instead of the playback page just sent.
    ASSERT_EQ(mOtherScreen->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mOtherScreen->ReceivedWithMethod(0x1000)[0].mPayload, (std::vector<UBYTE>{3, 8}));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(io->GetScreenState(), SCREEN_STATE_IO_USB_RECORD);
}

// SetScreenState takes just a page number and finds the form it belongs to, so a scenes page must
// leave the setup form alone and the other way round. The calls are made straight on the dialog,
// without the switches, and the pages are read back at once.
TEST_F(UserInterfaceShellTest, ScreenStatesReachTheirAreasFormsAndUnknownOnesAreTraced)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cScenesTabForm *scenes =
        static_cast<cScenesTabForm *>(mDialog->GetScenesMenuHandler()->GetCurrentForm()->GetForm());
    cSurfaceSetupForm *setup = mDialog->GetSurfaceSetupMenuHandler()->GetSurfaceSetupForm();
    mDialog->SetScreenState(SCREEN_STATE_SCENES_MANAGER);
    EXPECT_EQ(scenes->GetScreenState(), SCREEN_STATE_SCENES_MANAGER);
    mDialog->SetScreenState(SCREEN_STATE_SURFACE_STRIP_ASSIGN);
    EXPECT_EQ(setup->GetScreenState(), SCREEN_STATE_SURFACE_STRIP_ASSIGN);
    EXPECT_EQ(setup->GetBrightnessConnectCount(), 0);

    // Traces are read from the standard output, so the capture covers only the two calls under
    // test. Two calls but one line: 18 belongs to no area and is traced, while
    // SCREEN_STATE_NOTHING is a regular value that asks for nothing and is passed over in silence.
    testing::internal::CaptureStdout();
    mDialog->SetScreenState(18);
    mDialog->SetScreenState(SCREEN_STATE_NOTHING);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unknown screen state 18"), std::string::npos) << out;
    EXPECT_EQ(CountTraceLines(out), 1u) << out;
    EXPECT_EQ(scenes->GetScreenState(), SCREEN_STATE_SCENES_MANAGER);
    EXPECT_EQ(setup->GetScreenState(), SCREEN_STATE_SURFACE_STRIP_ASSIGN);

    // While transitions are blocked the page stays, but the Dimmer request
    // still hands the rotary to the brightness control; area changes wait
    // and only the last is shown once allowed.
    mDialog->DisableScreenTransition(true, false);
    mDialog->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    // The dimmer is the page with a side effect. The page itself is refused while transitions are
    // blocked, so the form stays on strip assign, yet the connect count still goes from 0 to 1.
    EXPECT_EQ(setup->GetScreenState(), SCREEN_STATE_SURFACE_STRIP_ASSIGN);
    EXPECT_EQ(setup->GetBrightnessConnectCount(), 1);
    // Three changes arrive while blocked: I/O, surface setup, scenes. They are not queued one
    // after the other; each replaces the one before, so lifting the block goes from home straight
    // to scenes.
    for (int state : {int(TFT_SWITCH_IO), int(TFT_SWITCH_SETUP_SURFACE), int(TFT_SWITCH_SCENES)})
        mDialog->TFTSwitchStateChanged(state);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("HomeFormHolder"));
    mDialog->DisableScreenTransition(false, true);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("ScenesFormHolder"));
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_SCENES);
}

TEST_F(UserInterfaceShellTest, ShortMessagesToTheScreenStateAndSwitchesAreDroppedWithATrace)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    // A screen request needs both its bytes: an empty one and {3}, an area without a page, must
    // each be dropped whole. The area must not be opened on the strength of the first byte alone.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(mDialog->GetScreenStateNetObject()->GetHandle(),
                                                          {{"empty request", 0x1000, {}},
                                                           {"one byte", 0x1000, {3}}}));
    // A switch message needs one byte to tell a press from a release. Meters and Setup Surface are
    // both tried because the latter also starts a hold.
    ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedWithOneTrace(
        mDialog->GetTFTSwitchRotaryManager()->GetHandle(),
        {{"empty Meters", UWORD(SWITCH_FIRST + TFT_SWITCH_METERS), {}},
         {"empty Setup Surface", UWORD(SWITCH_FIRST + TFT_SWITCH_SETUP_SURFACE), {}}}));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_PROCESSING);
    // -1 is what a form reports before any page has been asked for, so it shows that neither short
    // request got through to the I/O form.
    EXPECT_EQ(mDialog->GetOutputsMenuHandler()->GetIOForm()->GetScreenState(), -1);
}

TEST_F(UserInterfaceShellTest, SelectingAChannelInProcessingSwapsHomeForProcessing)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cChannel first(sChannelStripKey{INPUT_CHANNEL, 1}, cChannel::INPUT_KIND);
    cChannel second(sChannelStripKey{INPUT_CHANNEL, 2}, cChannel::INPUT_KIND);
    // In the processing area the channel decides which holder fills the main position: processing
    // while one is selected, home while none is. The change takes effect within the call, so
    // nothing is waited for.
    mDialog->ChangeChannel(&first);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("ProcessingFormHolder"));
    cFormHolder *processing = mDialog->GetFormAt(FORM_POSITION_MAIN);
    mDialog->ChangeChannel(&second);
    // A change from one channel to another keeps the holder and hands it the new channel, so
    // pointers to the holder stay good over a selection.
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), processing);
    EXPECT_EQ(mDialog->GetCurrentChannel(), &second);
    mDialog->ChangeChannel(nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("HomeFormHolder"));

    // In another area a selection changes nothing on screen.
    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_FX, TFT_SWITCH_FX));
    mDialog->ChangeChannel(&first);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("FXFormHolder"));
    // The dialog keeps the pointer it was given and makes no copy, as GetCurrentChannel returning
    // &second shows. The channels here are locals, so the selection has to be cleared before they
    // go out of scope.
    mDialog->ChangeChannel(nullptr);
}

// The meters and scenes screens are made when first asked for, as every
// other area's screen made on demand.
TEST_F(UserInterfaceShellTest, TheMetersAndScenesScreensAreMadeOnFirstUse)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    cMeteringMenuHandler meters(&dialog);
    cScenesMenuHandler scenes(&dialog);
    // GetFormIfMade only looks and may give null, while GetMeteringForm and GetScenesTabForm make
    // the form the first time and return the same one afterwards. Code that only wants to know
    // whether a screen exists should use the former, as the latter would create it.
    EXPECT_EQ(meters.GetFormIfMade(), nullptr);
    EXPECT_EQ(scenes.GetFormIfMade(), nullptr);
    cFormBase *meteringForm = meters.GetMeteringForm();
    ASSERT_NE(meteringForm, nullptr);
    EXPECT_EQ(meters.GetFormIfMade(), meteringForm);
    EXPECT_EQ(meters.GetMeteringForm(), meteringForm) << "made twice";
    cFormBase *scenesForm = scenes.GetScenesTabForm();
    ASSERT_NE(scenesForm, nullptr);
    EXPECT_EQ(scenes.GetFormIfMade(), scenesForm);
    EXPECT_EQ(scenes.GetScenesTabForm(), scenesForm) << "made twice";
}

// The home area hands notifications with the page they open to the home
// screen, and marks the units that reported errors.
TEST_F(UserInterfaceShellTest, TheHomeHandlerPassesNotificationsAndErrorsOn)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    cHomeMenuHandler home(&dialog);
    ASSERT_NE(home.GetEventLogAggregator(), nullptr);
    // The home screen is there as soon as its handler is, unlike the meters and scenes screens, so
    // the form can be asked for without first making it.
    auto *screen = qobject_cast<cHomeScreen *>(home.GetFormIfMade());
    ASSERT_NE(screen, nullptr);
    auto event = [](int level, SLONG value, const char *text) {
        sTraceEvent e;
        e.mLevel = EventLogger::eEventLogLevel(level);
        e.mValue = value;
        e.SetText(text);
        return e;
    };
    // Five events go in and three messages come out: only those of level 1 are posted, while
    // levels 0 and 3 are left out. An event's value is the page its message opens. 17 is kept, and
    // 25 and -1, which name no page, are both replaced by 2, so the pages read below are 17, 2, 2.
    home.PriorEventsOccurred({event(1, 17, "SIP"), event(1, 25, "Far"), event(1, -1, "Negative"),
                              event(0, 3, "History"), event(3, 3, "Event")},
                             true, EL_SOURCE_REMOTE_SURFACE);
    // Levels 2 and 4 both count as errors. They add no message but mark the unit that the source
    // stands for: this screen's own events go to the surface's node, and those of
    // EL_SOURCE_REMOTE_VODAZUV go to the rack's.
    home.EventOccurred(event(2, 0, "Error"), EL_SOURCE_SELF);
    home.EventOccurred(event(4, 0, "Explicit"), EL_SOURCE_REMOTE_VODAZUV);
    // The surface logged them: they are its node's messages.
    const sSystemTree &tree = screen->GetSystemTree();
    const QList<cStatus *> got = tree.mSurface->GetMessages()->toList();
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0]->GetDesiredScreenState(), 17);
    EXPECT_EQ(got[0]->GetName(), QStringLiteral("SIP"));
    EXPECT_EQ(got[1]->GetDesiredScreenState(), 2);
    EXPECT_EQ(got[2]->GetDesiredScreenState(), 2);
    EXPECT_TRUE(tree.mRack->GetMessages()->toList().isEmpty());
    // Each unit that logged an error lists its "Internal Error".
    EXPECT_TRUE(tree.mSurface->GetStatuses()->toList().contains(tree.mSurface->GetInternalErrorStatus()));
    EXPECT_TRUE(tree.mRack->GetStatuses()->toList().contains(tree.mRack->GetInternalErrorStatus()));
}

TEST_F(UserInterfaceShellTest, LoggedNotificationsAndErrorsReachTheUnitNodeThatLoggedThem)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    cHomeMenuHandler home(&dialog);
    auto *screen = qobject_cast<cHomeScreen *>(home.GetFormIfMade());
    ASSERT_NE(screen, nullptr);
    const sSystemTree &tree = screen->GetSystemTree();
    ASSERT_NE(tree.mRack, nullptr);
    ASSERT_NE(tree.mSurface, nullptr);
    auto event = [](int level, SLONG value, const char *text) {
        sTraceEvent e;
        e.mLevel = EventLogger::eEventLogLevel(level);
        e.mValue = value;
        e.SetText(text);
        return e;
    };
    auto messages = [](const cSystemNode *node) {
        QStringList texts;
        for (const cStatus *message : node->GetMessages()->toList())
            texts << message->GetName();
        return texts;
    };
    home.EventOccurred(event(1, 17, "From the rack"), EL_SOURCE_VODAZUV);
    home.EventOccurred(event(1, 9, "From the touch screen"), EL_SOURCE_REMOTE_TOUCHSCREEN);
    // A source beyond the known ones has no node, so the event is dropped. That the two lists
    // below hold one text each shows it was not given to some default node.
    home.EventOccurred(event(1, 9, "From nowhere"), eEventLogSources(NUMBER_OF_EVENT_LOG_SOURCES + 1));
    EXPECT_EQ(messages(tree.mRack), QStringList{"From the rack"});
    EXPECT_EQ(messages(tree.mSurface), QStringList{"From the touch screen"});
    auto *posted = qobject_cast<cStatusMessage *>(tree.mRack->GetMessages()->toList().value(0));
    ASSERT_NE(posted, nullptr);
    EXPECT_EQ(posted->GetStatus(), cStatus::DEVICE_INFORMATION);
    EXPECT_EQ(posted->GetDesiredScreenState(), 17);
    // Read and acknowledged, it goes for good.
    QPointer<cStatusMessage> gone(posted);
    // Acknowledging removes the message from the node and leaves its deletion to Qt's deferred
    // delete. Code that still holds the pointer must therefore use a QPointer, as here.
    tree.mRack->acknowledgeMessage(posted);
    // Deferred deletes are not carried out by an ordinary processEvents at this level, as no event
    // loop has been entered, so they are sent explicitly. Without this the pointer would still be
    // set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(messages(tree.mRack).isEmpty());

    // Errors list the unit's "Internal Error", opening that unit's error page.
    struct sCase
    {
        eEventLogSources mSource;
        const cNonPXSystemNode *mNode;
        const cNonPXSystemNode *mOther;
        int mScreenState;
    };
    // Each row names a source, the node it must mark, the node it must leave alone and the page
    // its error opens. Both names of the rack lead to the first error page; this screen and the
    // surface share the second one.
    const sCase cases[] = {{EL_SOURCE_REMOTE_VODAZUV, tree.mRack, tree.mSurface, SCREEN_STATE_UTILITY_ERROR_1},
                           {EL_SOURCE_VODAZUV, tree.mRack, tree.mSurface, SCREEN_STATE_UTILITY_ERROR_1},
                           {EL_SOURCE_SELF, tree.mSurface, tree.mRack, SCREEN_STATE_UTILITY_ERROR_2},
                           {EL_SOURCE_REMOTE_SURFACE, tree.mSurface, tree.mRack, SCREEN_STATE_UTILITY_ERROR_2}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mSource));
        home.EventOccurred(event(4, 0, "Failed"), c.mSource);
        EXPECT_TRUE(c.mNode->GetStatuses()->toList().contains(c.mNode->GetInternalErrorStatus()));
        EXPECT_FALSE(c.mOther->GetStatuses()->toList().contains(c.mOther->GetInternalErrorStatus()));
        EXPECT_EQ(c.mNode->GetInternalErrorStatus()->GetDesiredScreenState(), c.mScreenState);
        EXPECT_EQ(c.mNode->combinedStatus(), cStatus::DEVICE_ERROR);
        // Clearing belongs to the check and also prepares the next row: rows share the two nodes,
        // so a mark left by one would make the next row's check of the other node fail.
        screen->ClearErrorNotifications();
        EXPECT_FALSE(c.mNode->GetStatuses()->toList().contains(c.mNode->GetInternalErrorStatus()));
    }
}

// QML must be able to name the tree's types for its properties, while the objects themselves come
// from C++ alone. The first half checks that a property of such a type accepts a node, the second
// that each type refuses to be created from QML.
TEST_F(UserInterfaceShellTest, TheHomeScreensQmlKnowsTheSystemTreesTypesButCannotMakeThem)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    cHomeMenuHandler home(&dialog);
    auto *screen = qobject_cast<cHomeScreen *>(home.GetFormIfMade());
    ASSERT_NE(screen, nullptr);
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    ASSERT_NE(engine, nullptr);
    QQmlComponent uses(engine);
    uses.setData("import QtQml 2.15\nimport JTItems 1.0\n"
                 "QtObject { property SystemNode node: null; property Status status: null;"
                 " property StatusMessage message: null; readonly property bool ok: node === null }",
                 QUrl());
    // create() hands the object to the caller, hence the unique_ptr. If the types were not
    // registered, the component would fail to compile and the result would be null, with the
    // reason in errorString.
    std::unique_ptr<QObject> made(uses.create());
    ASSERT_NE(made, nullptr) << uses.errorString().toStdString();
    // The node is passed as a plain QObject pointer, and the property takes it only if the object
    // really is of the declared type. Reading the same pointer back therefore proves the type and
    // not just the assignment.
    made->setProperty("node", QVariant::fromValue(static_cast<QObject *>(screen->GetSystemTree().mRack)));
    EXPECT_EQ(made->property("node").value<QObject *>(), screen->GetSystemTree().mRack);
    for (const char *type : {"Status", "StatusMessage", "SystemNode"})
    {
        SCOPED_TRACE(type);
        QQmlComponent makes(engine);
        makes.setData(QByteArray("import JTItems 1.0\n") + type + " {}", QUrl());
        std::unique_ptr<QObject> none(makes.create());
        EXPECT_EQ(none, nullptr);
        EXPECT_TRUE(makes.errorString().contains("No")) << makes.errorString().toStdString();
    }
}
} // namespace

namespace
{
// The lookup takes a plain function pointer, which can carry no state, so the dialog has to be
// reached through this variable. It holds one dialog at a time and does not own it; the type asked
// for is ignored.
cUserInterfaceDialog *gShellTestDialog = nullptr;
QWidget *ShellTestDialogForType(int) { return gShellTestDialog; }

// The net object of the dialog's help switch.
UWORD HelpSwitchHandle()
{
    // Returns the handle and not the object, because a number can still be used for posting once
    // the lock is released, while the pointer should be used under it alone. 0xFFFF is the answer
    // when no object of that name is registered.
    cSyscallPollLocker lock;
    cNetObject *object = gRegistryRouter->FindObjectByName("Touchscreen Help Switch");
    return object != nullptr ? object->GetHandle() : UWORD(0xFFFF);
}

// Hands the fixture's dialog to the lookup the talkback object uses.
class cDialogLookup
{
public:
    // The dialog is stored before the getter is installed, so that a lookup made right after finds
    // it. Have the dialog built first, since the pointer is taken at this moment and does not
    // follow later changes.
    explicit cDialogLookup(cUserInterfaceDialog *dialog)
    {
        gShellTestDialog = dialog;
        SetUserInterfaceDialogGetter(&ShellTestDialogForType);
    }
    // Undone in the opposite order: the getter goes first, so that no lookup can reach the
    // variable while it is being cleared. As a local, the object puts the lookup back even when an
    // assertion leaves the test early.
    ~cDialogLookup()
    {
        SetUserInterfaceDialogGetter(nullptr);
        gShellTestDialog = nullptr;
    }
};
} // namespace

// The west column and the utility setup round their scaled sizes, and the
// settings screen's west column is its scene list.
TEST_F(UserInterfaceShellTest, TheWestAndUtilityHoldersRoundTheirScaledSizes)
{
    struct sCase
    {
        double mFactor;
        QSize mWest;
        QSize mUtility;
    };
    // The west column is 112 x 541 at scale 1. Times 1.25 that is 140 x 676.25, which becomes 676;
    // for the utility setup 790 gives 987.5, which becomes 988. One value rounds down and the
    // other up, so neither plain cutting nor rounding up would pass.
    for (const sCase &c : {sCase{1.0, QSize(112, 541), QSize(790, 600)}, sCase{1.25, QSize(140, 676), QSize(988, 750)}})
    {
        SCOPED_TRACE(c.mFactor);
        // Set before the dialog and the handlers are made, as the holders take their size from the
        // factor in force at that moment. TearDown puts the original factor back, so the loop does
        // not have to.
        cScreenScaling::SetScalingFactor(c.mFactor);
        cUserInterfaceDialog unified(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
        cWestMenuHandler west(&unified);
        ASSERT_NE(west.GetCurrentForm(), nullptr);
        EXPECT_EQ(west.GetCurrentForm()->objectName(), QStringLiteral("WestFormHolder"));
        EXPECT_EQ(west.GetCurrentForm()->size(), c.mWest);
        EXPECT_EQ(west.GetCurrentForm()->GetForm()->objectName(), QStringLiteral("WestProcessingForm"));
        cUtilitySetupMenuHandler utility(&unified, nullptr);
        ASSERT_NE(utility.GetCurrentForm(), nullptr);
        EXPECT_EQ(utility.GetCurrentForm()->objectName(), QStringLiteral("UtilitySetupFormHolder"));
        EXPECT_EQ(utility.GetCurrentForm()->size(), c.mUtility);
    }
    cUserInterfaceDialog settings(TOUCHSCREEN_SETTINGS, ExternalControlFlags(), nullptr);
    cWestMenuHandler west(&settings);
    EXPECT_EQ(west.GetCurrentForm()->GetForm()->objectName(), QStringLiteral("EastWestSettingsSceneList"));
    // The list box's driver takes the west column's name.
    const auto *driver = west.GetCurrentForm()->GetForm()->findChild<cListboxControlDriverWrapper *>();
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(driver->GetAudioObject(), nullptr);
    EXPECT_STREQ(driver->GetAudioObject()->GetName(), "West Settings Form Scenes List");
}

// The utility handler passes pages and bookmarks to its form, without the
// channel, and any place may be gone to.
TEST_F(UserInterfaceShellTest, TheUtilityHandlerPassesPagesAndBookmarksToItsForm)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    cUtilitySetupMenuHandler utility(&dialog, nullptr);
    // The page is a number and the bookmark a path, and both lead to the same form: the event log
    // page reads back as the path "Utility/History". Note that the first part of a path need not
    // be the screen's own name, as "Control/MIDI" shows.
    utility.SetScreenState(SCREEN_STATE_UTILITY_EVENT_LOG);
    EXPECT_EQ(utility.GetUtilitySetupForm()->GetScreenState(), SCREEN_STATE_UTILITY_EVENT_LOG);
    EXPECT_EQ(utility.GetCurrentFormPath(), QStringLiteral("Utility/History"));
    // A yes here is no promise that the place exists: "Logs" further down is unknown to the form,
    // which then simply stays on the page it shows.
    EXPECT_TRUE(utility.CanGoToBookmark(QStringLiteral("Control/MIDI"), sChannelStripKey{INPUT_CHANNEL, 4}));
    utility.GoToBookmark(QStringLiteral("Control/MIDI"), sChannelStripKey{INPUT_CHANNEL, 4});
    EXPECT_EQ(utility.GetCurrentFormPath(), QStringLiteral("Control/MIDI"));
    utility.GoToBookmark(QStringLiteral("Logs"), sChannelStripKey{INPUT_CHANNEL, 4});
    EXPECT_EQ(utility.GetCurrentFormPath(), QStringLiteral("Control/MIDI")) << "an unknown place opens nothing";
    cWestMenuHandler west(&dialog);
    EXPECT_TRUE(west.CanGoToBookmark(QStringLiteral("Anything"), sChannelStripKey{NO_CHANNEL_STRIP, 0}));
}

// The left-edge style is built once at the scale of its first use and
// again after a reset.
TEST_F(UserInterfaceShellTest, TheLeftEdgeTabStyleIsSharedAndRebuiltAfterAReset)
{
    // The styles are static and may have been built by an earlier test at another scale, so the
    // cache is emptied before the factor is set. Done the other way round it would still work, but
    // without the reset the old sizes would come back.
    cTabWidgetStyles::Reset();
    cScreenScaling::SetScalingFactor(1.25);
    const sTabWidgetStyle *style = cTabWidgetStyles::GetLeftEdgeTabWidgetStyle();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->mStyleName, QStringLiteral("LEFT_EDGE"));
    EXPECT_EQ(style->mTabSpacing, 7);
    EXPECT_EQ(style->mPaneMargin, 6);
    EXPECT_EQ(style->mOrientation, 2);
    EXPECT_EQ(style->mPaneStyle, QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"));
    // The same pointer again, not an equal copy: widgets share one style. A pointer taken before
    // Reset must not be used after it, so a style should be asked for again once the scale has
    // changed.
    EXPECT_EQ(cTabWidgetStyles::GetLeftEdgeTabWidgetStyle(), style);
    const sTabWidgetStyle *title = cTabWidgetStyles::GetTitleTabWidgetStyle();
    EXPECT_EQ(title->mStyleName, QStringLiteral("MAIN"));
    EXPECT_TRUE(title->mVariableLength);
    EXPECT_EQ(title->mPaneStyle, QStringLiteral("TRANSPARENT"));

    cTabWidgetStyles::Reset();
    EXPECT_EQ(cTabWidgetStyles::mLeftEdgeTabWidgetStyle, nullptr);
    cScreenScaling::SetScalingFactor(1.0);
    // The spacing is 6 at scale 1 and was 7 at 1.25, so the style was really built anew. The scale
    // alone would not have done it; it takes the reset and then a new request.
    EXPECT_EQ(cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()->mTabSpacing, 6);
    // Leaves no style behind that was built at scale 1, which a later test at another scale would
    // otherwise be given.
    cTabWidgetStyles::Reset();
}

// The unified screen shows the west column and keeps its help switch linked
// both ways to the surface's settings help key.
TEST_F(UserInterfaceShellTest, TheUnifiedScreenShowsTheWestColumnAndLinksItsKeys)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cListener *help = mDialogPeers.mOthers[1].get();
    EXPECT_EQ(Shown(FORM_POSITION_WEST), QStringLiteral("WestFormHolder"));
    // The west column at half scale: 59 gives 29.5 and is placed at 29, 112 gives 56, and 541
    // gives 270.5, rounded to 271. It mirrors the east column, which has the same size on the
    // other side of the main area.
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_WEST)->geometry(), QRect(0, 29, 56, 271));
    EXPECT_EQ(mDialog->GetUnconnectedDisplay(), nullptr);
    EXPECT_FALSE(mDialog->IsHelpLinkPending());
    EXPECT_EQ(mDialog->GetHelpSwitchDriver()->netObjectName(), QStringLiteral("Touchscreen Help Switch"));
    // Counts who is informed by the surface's end of the link. One entry means that the dialog's
    // switch is linked back to the key exactly once; the presses below then cover the way from
    // switch to viewer.
    EXPECT_EQ(help->GetNumberOfInformListItems(0x1000), 1);
    {
        cSyscallPollLocker lock;
        EXPECT_NE(gRegistryRouter->FindObjectByName("Un System Info Surface Lock Name"), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName("TouchScreen Home Switch"), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName(TouchScreenTalkbackProtocol::TALKBACK_OBJECT_NAME), nullptr);
    }
    // The help key shows the viewer on the path of the screens shown.
    ASSERT_TRUE(cCoreRunner::Post(HelpSwitchHandle(), 0x1000, {1}));
    cHelpViewer *viewer = mDialog->GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(Until([&] { return viewer->IsShown(); }));
    ASSERT_FALSE(viewer->GetHelpPath().isEmpty());
    EXPECT_EQ(viewer->GetHelpPath().first(), QStringLiteral("UnifiedScreen"));
    ASSERT_TRUE(cCoreRunner::Post(HelpSwitchHandle(), 0x1000, {0}));
    ASSERT_TRUE(Until([&] { return !viewer->IsShown(); }));
}

namespace
{
// The surface's help key pressed while the screens come up, before their
// first main form is shown: the press has reached the help switch and, when
// `pathFirst`, a form updates the help path before the press is handled.
// With no main or south form there is no help path: help is turned off and
// stays off once the screens are shown.
void PressHelpWhileTheScreensComeUp(cUserInterfaceDialog &dialog, bool pathFirst,
                                    const std::function<bool(const std::function<bool()> &)> &until)
{
    // No events may run between this call and the press. The main form is placed by a later event,
    // so this is the short stretch in which the viewer and the help switch exist but there is no
    // form to take a help path from.
    dialog.InitialEnquiryComplete();
    ASSERT_EQ(dialog.GetFormAt(FORM_POSITION_MAIN), nullptr) << "the main form comes on a later event";
    cHelpViewer *viewer = dialog.GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    cQtSignalSlotSwitchDriver *help = dialog.GetHelpSwitchDriver();
    // Setting the switch's value stands for the press having reached the switch, while
    // HardwareHelpSwitchPressed further down is the handling of it. Keeping them apart lets a path
    // update fall between the two.
    help->setValue(true);
    if (pathFirst)
    {
        dialog.UpdateHelpPath();
        EXPECT_FALSE(help->GetValue()) << "help left on without a path";
        // The path update has just turned the switch off, so it is set again to let the handling
        // below start from the same state in both variants.
        help->setValue(true);
    }
    dialog.HardwareHelpSwitchPressed(true);
    EXPECT_FALSE(help->GetValue());
    EXPECT_FALSE(viewer->IsShown());
    // The wait is handed in by the caller because Until is a protected member of the fixture,
    // which a free function cannot call. After it the forms exist and a path would be available,
    // which is when a press merely put off would wrongly open the viewer.
    ASSERT_TRUE(until([&] { return dialog.GetFormAt(FORM_POSITION_MAIN) != nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewer->IsShown()) << "shown once the screens were";
    EXPECT_FALSE(help->GetValue());
}
} // namespace

TEST_F(UserInterfaceShellTest, AHelpPressThatAPathUpdateMeetsWhileTheScreensComeUpTurnsHelpOff)
{
    mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED,
                                                     cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    // The variant in which the path update comes between the press and its handling; the update
    // alone must already turn the switch off.
    PressHelpWhileTheScreensComeUp(*mDialog, true, &Until);
}

TEST_F(UserInterfaceShellTest, AHelpPressHandledWhileTheScreensComeUpTurnsHelpOff)
{
    mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED,
                                                     cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    // The variant without a path update, in which the handling of the press itself has to notice
    // that there is no path.
    PressHelpWhileTheScreensComeUp(*mDialog, false, &Until);
}

// The surface's scene update key closes the help of a unified screen.
TEST_F(UserInterfaceShellTest, TheSceneUpdateKeyClosesTheHelp)
{
    cSceneManagerIntermediateClient scenes;
    // Set before the dialog is built, so that the dialog finds this client when its screens come
    // up. The holder keeps only the pointer.
    cUIManagerHolder::Instance()->SetSceneManagerClient(&scenes);
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    ASSERT_TRUE(cCoreRunner::Post(HelpSwitchHandle(), 0x1000, {1}));
    cHelpViewer *viewer = mDialog->GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(Until([&] { return viewer->IsShown(); }));
    emit scenes.SurfaceUpdateSwitchIsPressed();
    // Read without waiting: the signal is emitted on the GUI thread and the help is closed before
    // emit returns.
    EXPECT_FALSE(viewer->IsShown());
    // The client is a local, so the dialog that listens to it is taken down here, and the holder's
    // pointer cleared, before the client goes out of scope. TearDown would come too late for that.
    mDialog.reset();
    cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
}

// The unified screen asks the surface's scene questions from the start: a
// recall question shows above the screens, holds the screen transitions and
// closes the help until it is answered.
TEST_F(UserInterfaceShellTest, ASurfaceRecallQuestionShowsOverTheScreenWithoutHoldingIt)
{
    cSceneManagerIntermediateClient scenes;
    cUIManagerHolder::Instance()->SetSceneManagerClient(&scenes);
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    const cDialogLookup lookup(mDialog.get());
    ASSERT_TRUE(cCoreRunner::Post(HelpSwitchHandle(), 0x1000, {1}));
    cHelpViewer *viewer = mDialog->GetHelpViewer();
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(Until([&] { return viewer->IsShown(); }));
    const auto question = [this]() -> cPopupMessage * {
        // Several popups may hang on the dialog at once, so the question is found by its first
        // text. isHidden is used because it tells whether the popup itself was hidden, which also
        // works while the dialog has not been shown. value(0) gives an empty text for a popup
        // without any.
        for (cPopupMessage *popup : mDialog->findChildren<cPopupMessage *>())
            if (!popup->isHidden() && PopupTexts(popup).value(0) == QStringLiteral("Recall Scene?"))
                return popup;
        return nullptr;
    };
    emit scenes.SurfaceSceneRecallConfirmationRequest(0);
    ASSERT_TRUE(Until([&] { return question() != nullptr; }));
    // The request counts scenes from 0 and the text from 1, so scene 0 is asked about as "Recall
    // scene 1."
    EXPECT_EQ(PopupTexts(question()), (QStringList{"Recall Scene?", "Recall scene 1.", "Continue?"}));
    // The screen is not held while the question waits: changes of screen
    // and the help stay as they were.
    EXPECT_FALSE(mDialog->AreScreenTransitionsDisabled());
    EXPECT_TRUE(viewer->IsShown());

    auto *no = question()->findChild<cSwitchWidget *>(QStringLiteral("No Button"));
    ASSERT_NE(no, nullptr);
    // Answering No must take the popup away by itself. The lambda searches afresh on each call, so
    // it gives null afterwards and does not hold on to a popup that may have been deleted.
    QTest::mouseClick(no, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Until([&] { return question() == nullptr; }));
    EXPECT_FALSE(mDialog->AreScreenTransitionsDisabled());
    mDialog.reset();
    cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
}

// The home key brings the home screen back; its release does nothing.
TEST_F(UserInterfaceShellTest, TheHomeKeyReturnsToTheHomeScreen)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_METERS, TFT_SWITCH_METERS));
    // The key reports both its edges, and only the press counts. The meters are opened first, so
    // that a release that did act would be seen as a change to home.
    mDialog->HardwareHomeSwitchPressed(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("MeteringFormHolder"));
    mDialog->HardwareHomeSwitchPressed(true);
    ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("HomeFormHolder"); }));
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_PROCESSING);
    ASSERT_TRUE(Until([&] { return LED(TFT_SWITCH_PROCESSING) == 1; }));
    EXPECT_EQ(LED(TFT_SWITCH_METERS), 0);
}

// The talkback assign switch puts the assignment form on the popup layer
// and takes it off again, telling the form first each time.
TEST_F(UserInterfaceShellTest, TheTalkbackSwitchShowsTheAssignmentFormOnTheGlobalLayer)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cDialogLookup lookup(mDialog.get());
    cTalkbackAssignmentForm *form = mDialog->GetTalkbackAssignmentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->geometry(), QRect(64, 44, 382, 248));
    const UWORD talkback = mDialog->GetTalkbackNetObject()->GetHandle();
    cLayeredWidgetLayout *layout = mDialog->GetGlobalLayout();

    // Off while not shown still tells the form and the layer.
    ASSERT_TRUE(cCoreRunner::Post(talkback, 0x1000, {0}));
    // The count goes up for each off message, shown or not: this one makes it 1, and the one after
    // the form was really shown makes it 2. The form must therefore accept a removal notice
    // without a showing before it.
    ASSERT_TRUE(Until([&] { return form->GetRemovalNoticeCount() == 1; }));

    ASSERT_TRUE(cCoreRunner::Post(talkback, 0x1000, {1}));
    ASSERT_TRUE(Until([&] { return layout->WidgetsOnLayer(UI_LAYER_POPUP).contains(form); }));
    EXPECT_TRUE(mDialog->GetTalkbackNetObject()->IsFormShown());
    ASSERT_TRUE(cCoreRunner::Post(talkback, 0x1000, {0}));
    ASSERT_TRUE(Until([&] { return !layout->WidgetsOnLayer(UI_LAYER_POPUP).contains(form); }));
    EXPECT_EQ(form->GetRemovalNoticeCount(), 2);
    EXPECT_FALSE(mDialog->GetTalkbackNetObject()->IsFormShown());
}

// The surface lock shows the lock form full screen and holds channel
// changes until it is lifted.
TEST_F(UserInterfaceShellTest, TheSurfaceLockHoldsChannelChangesUntilUnlocked)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 1}, cChannel::INPUT_KIND);
    mDialog->SurfaceLockChanged(true);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("SurfaceLockFormHolder"));
    // The selection is neither applied nor lost while locked: the current channel stays null, and
    // the home holder stays in the main position under the lock form. Lifting the lock applies it,
    // and the main position changes to processing in the same call.
    mDialog->ChangeChannel(&input);
    EXPECT_EQ(mDialog->GetCurrentChannel(), nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("HomeFormHolder"));
    mDialog->SurfaceLockChanged(false);
    EXPECT_TRUE(Shown(FORM_POSITION_FULL_SCREEN).isEmpty());
    EXPECT_EQ(mDialog->GetCurrentChannel(), &input);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("ProcessingFormHolder"));
    mDialog->ChangeChannel(nullptr);
}

// A show recall takes the screens down behind the splash, keeping the home
// and outputs handlers, and builds them again once the recall is complete.
TEST_F(UserInterfaceShellTest, AShowRecallRebuildsTheScreensBehindTheSplash)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    // Kept to compare addresses after the recall. These two handlers and the event log form must
    // be the very same objects, while the other handlers are deleted and made again, so pointers
    // to those must not be kept over a recall.
    cHomeMenuHandler *home = mDialog->GetHomeMenuHandler();
    cOutputsMenuHandler *outputs = mDialog->GetOutputsMenuHandler();
    cEventLogForm *eventLog = mDialog->GetEventLogForm();
    QPointer<cShowRecallSplashScreen> splash = mDialog->GetShowRecallSplash();
    // The banner is made and deleted with the other notifications.
    QPointer<cVirtualSoundCheckNotification> banner = mDialog->GetVirtualSoundCheckNotification();
    ASSERT_FALSE(banner.isNull()) << "the build made no banner";
    mDialog->RecallShowStarted();
    // The start is waited for and the completion below is not: after RecallShowComplete returns,
    // the screens are already rebuilt.
    ASSERT_TRUE(Until([&] { return mDialog->IsShowRecallInProgress(); }));
    EXPECT_TRUE(banner.isNull()) << "the banner outlived its screens";
    EXPECT_EQ(mDialog->GetVirtualSoundCheckNotification(), nullptr);
    EXPECT_TRUE(splash->isVisible() || !mDialog->isVisible());
    EXPECT_FALSE(splash->isHidden());
    EXPECT_EQ(mDialog->GetMainWidget(), nullptr);
    EXPECT_EQ(mDialog->GetProcessingMenuHandler(), nullptr);
    EXPECT_EQ(mDialog->GetWestMenuHandler(), nullptr);
    EXPECT_EQ(mDialog->GetHomeMenuHandler(), home);
    EXPECT_EQ(mDialog->GetOutputsMenuHandler(), outputs);
    EXPECT_TRUE(mDialog->AreScreenTransitionsDisabled());
    // The help key stays off during the recall.
    ASSERT_TRUE(cCoreRunner::Post(HelpSwitchHandle(), 0x1000, {1}));
    EXPECT_TRUE(Until([&] { return !mDialog->GetHelpSwitchDriver()->GetValue(); }));
    EXPECT_FALSE(mDialog->GetHelpViewer()->IsShown());

    // A selection made meanwhile is applied once the screens are back.
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 3}, cChannel::INPUT_KIND);
    // Selected through the manager holder and not through ChangeChannel, since the screens are
    // down. The holder remembers the channel, and the rebuilt dialog takes it from there, so the
    // area that comes up is processing instead of home.
    cUIManagerHolder::Instance()->SetSelectedChannel(&input);
    EXPECT_EQ(mDialog->GetCurrentChannel(), nullptr);
    mDialog->RecallShowComplete();
    ASSERT_NE(mDialog->GetMainWidget(), nullptr);
    EXPECT_TRUE(splash->isHidden());
    EXPECT_FALSE(mDialog->IsShowRecallInProgress());
    EXPECT_FALSE(mDialog->AreScreenTransitionsDisabled());
    EXPECT_EQ(mDialog->GetHomeMenuHandler(), home);
    EXPECT_EQ(mDialog->GetOutputsMenuHandler(), outputs);
    EXPECT_EQ(mDialog->GetEventLogForm(), eventLog);
    EXPECT_NE(mDialog->GetProcessingMenuHandler(), nullptr);
    EXPECT_NE(mDialog->GetVirtualSoundCheckNotification(), nullptr);
    // The channel asked for meanwhile is applied.
    EXPECT_EQ(mDialog->GetCurrentChannel(), &input);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("ProcessingFormHolder"));
    // Clears the holder's pointer while the channel, a local, still exists.
    cUIManagerHolder::Instance()->SetSelectedChannel(nullptr);
}

// Showing the holder already shown tells it to hide first, so every
// showing of a form follows a hiding.
TEST_F(UserInterfaceShellTest, AHolderShownAgainIsToldToHideFirst)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cFormHolder *home = mDialog->GetHomeMenuHandler()->GetCurrentForm();
    ASSERT_NE(home, nullptr);
    // Makes sure that the home form is in place before the signals are connected, so that the list
    // records only what the second showing causes.
    mDialog->ShowForm(home, FORM_POSITION_MAIN);
    ASSERT_NE(home->GetForm(), nullptr);
    QStringList told;
    QObject::connect(home->GetForm(), &cFormBase::AboutToHideFormSignal, [&] { told << QStringLiteral("hide"); });
    QObject::connect(home->GetForm(), &cFormBase::AboutToShowFormSignal, [&] { told << QStringLiteral("show"); });
    mDialog->ShowForm(home, FORM_POSITION_MAIN);
    // The order matters to a form that sets things up on show and undoes them on hide: hide first
    // keeps the two in pairs, even though the holder does not leave the screen.
    EXPECT_EQ(told, (QStringList{"hide", "show"}));
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), home);
    EXPECT_FALSE(home->isHidden());
}

// Lost communications take the screens down to the unconnected display;
// forms and channels are ignored from then on, and the splashes survive.
TEST_F(UserInterfaceShellTest, LostCommunicationsLeaveOnlyTheUnconnectedScreens)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    QPointer<cShowRecallSplashScreen> splash = mDialog->GetShowRecallSplash();
    QPointer<QLabel> hotPlug = mDialog->GetHotPlugSplash();
    QPointer<QLabel> login = mDialog->GetLoginSplash();
    mDialog->ShowLostCommsScreen(false, true, false);
    ASSERT_NE(mDialog->GetUnconnectedDisplay(), nullptr);
    EXPECT_EQ(mDialog->GetUnconnectedDisplay()->GetScreen(), cUnconnectedDisplayDriver::SCREEN_LOST_COMMS);
    // What goes and what stays: the main widget and the switch manager are gone, so Switch and
    // Press cannot be used from here on, while the global layout, the splashes and the home
    // handler remain.
    EXPECT_EQ(mDialog->GetMainWidget(), nullptr);
    EXPECT_EQ(mDialog->GetTFTSwitchRotaryManager(), nullptr);
    EXPECT_NE(mDialog->GetGlobalLayout(), nullptr);
    EXPECT_FALSE(splash.isNull());
    EXPECT_FALSE(hotPlug.isNull());
    EXPECT_FALSE(login.isNull());
    EXPECT_EQ(mDialog->GetHomeMenuHandler() != nullptr, true);
    cFormHolder *home = mDialog->GetHomeMenuHandler()->GetCurrentForm();
    // The handler and its holder still exist, so such a call can really happen. It has to be
    // ignored, or a form would appear without the screens it belongs to.
    mDialog->ShowForm(home, FORM_POSITION_MAIN);
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), nullptr);
    cChannel input(sChannelStripKey{INPUT_CHANNEL, 3}, cChannel::INPUT_KIND);
    mDialog->ChangeChannel(&input);
    EXPECT_EQ(mDialog->GetCurrentChannel(), nullptr);
    // The unconnected help path.
    mDialog->UpdateHelpPath();
    ASSERT_NE(mDialog->GetHelpViewer(), nullptr);
    EXPECT_EQ(mDialog->GetHelpViewer()->GetHelpPath().value(0), QStringLiteral("UnconnectedScreen"));
    // The hot-plug splash still comes and goes.
    mDialog->VgaHotPlugStart();
    EXPECT_FALSE(hotPlug->isHidden());
    mDialog->VgaHotPlugComplete();
    EXPECT_TRUE(hotPlug->isHidden());
}

// Full screen chosen while the I/O screen is away is remembered by the
// shell and shown, with its help, when the screen comes; chosen while it
// is shown, it moves the screen at once.
TEST_F(UserInterfaceShellTest, TheIOScreensFullScreenChoiceReachesTheShellAndItsHelp)
{
    ASSERT_NO_FATAL_FAILURE(BuildUnified());
    cDialogLookup lookup(mDialog.get());
    cIOForm *io = mDialog->GetOutputsMenuHandler()->GetIOForm();
    // The form's first layout is queued and follows the option as it is at first, off. Waiting for
    // it keeps that layout from arriving after the choice made below and undoing its size.
    ASSERT_TRUE(Until([&] { return io->IsFullScreenInitialised(); }));
    const QStringList before = mDialog->GetOverrideHelpTags();
    emit io->GetOptionsForm()->FullScreenChanged(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mDialog->IsFullscreen(TFT_SWITCH_IO));
    EXPECT_EQ(mDialog->GetOverrideHelpTags(), before) << "nothing is pushed while hidden";
    // The form takes the whole screen's size at once although it is not shown; only placing the
    // holder and pushing the help tag wait until the area is opened.
    EXPECT_EQ(io->size(), QSize(512, 384));

    ASSERT_NO_FATAL_FAILURE(Press(TFT_SWITCH_IO, TFT_SWITCH_IO));
    // The remembered choice decides the position: the ordinary press that opens I/O now fills the
    // full-screen position instead of the main one.
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("OutputsFormHolder"));
    EXPECT_TRUE(mDialog->GetOverrideHelpTags().contains(QStringLiteral("IO-Outputs-FullScreen")))
        << mDialog->GetOverrideHelpTags().join(QLatin1Char(',')).toStdString();

    emit io->GetOptionsForm()->FullScreenChanged(false);
    ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("OutputsFormHolder"); }));
    EXPECT_FALSE(mDialog->IsFullscreen(TFT_SWITCH_IO));
    // The tag must be taken off together with the full-screen position, or help would go on
    // describing the full-screen view while the form is back at 395 x 300.
    EXPECT_FALSE(mDialog->GetOverrideHelpTags().contains(QStringLiteral("IO-Outputs-FullScreen")));
    EXPECT_EQ(io->size(), QSize(395, 300));
}
