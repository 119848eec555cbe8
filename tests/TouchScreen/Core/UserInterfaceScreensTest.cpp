// The dialog's RTA areas, the FX screen short cut of a channel selection
// and the notices over every area, on a unified screen at scaling factor 1
// over a running core, with the surface's side of the dialog's links
// standing in.
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Protocol/SurfaceServicesProtocol.h"
#include "QVTCommon/Protocol/TouchScreenShellProtocol.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "Surface/Core/SurfaceServices/ScreenStateEcho.h"
#include "TouchScreen/Core/MenuHandlers.h"
#include "TouchScreen/Core/RTAMenuHandler.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Home/GainShareNotification.h"
#include "TouchScreen/Forms/Home/NotificationWidget.h"
#include "TouchScreen/Forms/Home/SoloInPlaceNotification.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "TouchScreen/Forms/Metering/InputMeteringForm.h"
#include "TouchScreen/Forms/Metering/FXForm.h"
#include "TouchScreen/Forms/Metering/RTAForm.h"

#include "Support/TraceCollector.h"

#include "DialogPeers.h"
#include "ExternalAppSettingFile.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace
{
using H = cUIManagerHolder;

class UserInterfaceScreensTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sockets make no switch drivers here.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // The channel model and an FX rack whose units own no patch points.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{
                     {H::HELD_FX_RACK,
                      [](const H::sHeldObjectContext &) -> QObject * { return new cFXRack(nullptr); }}});
        cSyscallPollLocker lock;
        mDialogPeers.Make();
        mPeers.emplace_back(new cListener(EventLogProtocol::OBJECT_NAME, 16));
        mPeers.emplace_back(new cListener(TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME, 1));
        mEcho.reset(new cScreenStateEcho());
        RequestParameterLink(SurfaceServicesProtocol::SCREEN_STATE_ECHO_NAME, 0x1000,
                             TouchScreenShellProtocol::PROCESSING_SCREEN_STATE_NAME, 0x1000, false, true);
    }

    void TearDown() override
    {
        mDialog.reset();
        {
            cSyscallPollLocker lock;
            mDialogPeers.Clear();
            mPeers.clear();
            mEcho.reset();
        }
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
    }

    // The unified screen, which makes its banner, waiting until it shows home.
    void Build(eTouchScreenType type = TOUCHSCREEN_UNIFIED)
    {
        mDialog = std::make_unique<cUserInterfaceDialog>(type, ExternalControlFlags(), nullptr);
        // The banner comes with the user interface's notifications.
        ASSERT_EQ(mDialog->GetVirtualSoundCheckNotification(), nullptr);
        mDialog->InitialEnquiryComplete();
        ASSERT_TRUE(Until([&] { return mDialog->GetFormAt(FORM_POSITION_MAIN) != nullptr; }));
    }

    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }

    // The object name of the holder shown at the position, empty for none.
    QString Shown(eFormPosition position) const
    {
        cFormHolder *holder = mDialog->GetFormAt(position);
        return holder != nullptr && holder->isVisibleTo(mDialog.get()) ? holder->objectName() : QString();
    }

    static cFXUnit *Unit(int n) { return cUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(UBYTE(n)); }

    std::unique_ptr<cTouchScreenModel> mModel;
    sDialogPeers mDialogPeers;
    std::vector<std::unique_ptr<cListener>> mPeers;
    tNetObjectPtr<cScreenStateEcho> mEcho;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

TEST_F(UserInterfaceScreensTest, TheRTAStatesShowTheirAnalysersExternalScreens)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    struct sArea
    {
        int mState;
        int mScreen;
        const char *mHolder;
        const char *mForm;
    };
    for (const sArea &area : {sArea{TFT_SWITCH_RTA1, 1, "RTAFormHolder 1", "RTAForm:0 External"},
                              sArea{TFT_SWITCH_RTA2, 2, "RTAFormHolder 2", "RTAForm:1 External"}})
    {
        cRTAMenuHandler *handler = mDialog->GetRTAMenuHandler(area.mScreen);
        ASSERT_NE(handler, nullptr) << area.mHolder;
        EXPECT_EQ(mDialog->GetMenuHandlerForState(area.mState), handler);
        mDialog->TFTSwitchStateChanged(area.mState);
        EXPECT_EQ(mDialog->GetShownTFTState(), area.mState);
        EXPECT_EQ(Shown(FORM_POSITION_MAIN), QString::fromLatin1(area.mHolder));
        EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN)->geometry(), QRect(117, 0, 790, 600)) << area.mHolder;
        cRTAForm *form = handler->GetRTAForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QString::fromLatin1(area.mForm));
        EXPECT_EQ(form->GetRTANumber(), area.mScreen - 1);
        EXPECT_TRUE(form->IsExternal());
        // Open on its Control page in line view, as a fresh analyser shows.
        EXPECT_EQ(form->GetActiveHelpTags(), (QStringList{"RTASetupOpen", "RTAControlsTabLine", "RTALine"}));
        EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN)->GetForm(), form);
    }
    // Full screen and back, as the other areas.
    mDialog->ShowFullscreen(TFT_SWITCH_RTA2, true);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("RTAFormHolder 2"));
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_FULL_SCREEN)->pos(), QPoint(0, 0));
    EXPECT_TRUE(mDialog->IsFullscreen(TFT_SWITCH_RTA2));
    mDialog->ShowFullscreen(TFT_SWITCH_RTA2, false);
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("RTAFormHolder 2"));

    // A change of the form's page reaches the handler's bookmark signal.
    cRTAMenuHandler *first = mDialog->GetRTAMenuHandler(1);
    QSignalSpy changes(first, &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
    emit first->GetRTAForm()->UpdateBookmarkStateForFormChangeSignal();
    EXPECT_EQ(changes.count(), 1);

}

// 790 x 600 times 1.25 is 987.5 x 750: the holder takes 988. Each screen
// shows the analyser one below its number, offers no bookmarks and keeps
// its state when asked to reset.
TEST_F(UserInterfaceScreensTest, EachRTAScreenHasItsScaledHolderNoBookmarksAndKeepsItsState)
{
    struct sCase
    {
        double mFactor;
        UBYTE mScreen;
        QSize mSize;
        const char *mHolder;
    };
    const double factor = cScreenScaling::GetScalingFactor();
    for (const sCase &c : {sCase{1.0, 1, QSize(790, 600), "RTAFormHolder 1"},
                           sCase{1.25, 2, QSize(988, 750), "RTAFormHolder 2"}})
    {
        SCOPED_TRACE(c.mHolder);
        cScreenScaling::SetScalingFactor(c.mFactor);
        cUserInterfaceDialog dialog(TOUCHSCREEN_SETTINGS, ExternalControlFlags(), nullptr);
        cRTAMenuHandler handler(&dialog, c.mScreen);
        cFormHolder *holder = handler.GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->objectName(), QString::fromLatin1(c.mHolder));
        EXPECT_EQ(holder->size(), c.mSize);
        cRTAForm *form = handler.GetRTAForm();
        EXPECT_EQ(form->GetRTANumber(), c.mScreen - 1);
        EXPECT_EQ(handler.GetCurrentForm(), holder);
        EXPECT_TRUE(handler.GetBookmarkCandidates().isEmpty());
        cTraceCollector traces;
        handler.ResetStateToDefault();
        EXPECT_EQ(traces.Count("not wired"), 0);
        EXPECT_EQ(handler.GetCurrentForm(), holder);
        EXPECT_EQ(handler.GetRTAForm(), form);
    }
    cScreenScaling::SetScalingFactor(factor);
}

// An external screen whose application is the second analyser opens on it.
TEST_F(UserInterfaceScreensTest, AnExternalScreenOfTheSecondAnalyserShowsItAtOnce)
{
    const cExternalAppSettingFile setting;
    ASSERT_TRUE(setting.IsValid());
    ASSERT_TRUE(setting.Write("10"));
    ASSERT_NO_FATAL_FAILURE(Build(TOUCHSCREEN_EXTERNAL));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("RTAFormHolder 2"));
    EXPECT_EQ(mDialog->GetNotificationWidget(), nullptr);
    mDialog.reset();
}

// An external screen showing the scenes has the scene custom MIDI object
// under its own prefix, which the scenes page's "Custom MIDI" key asks the
// dialog for.
TEST_F(UserInterfaceScreensTest, AnExternalScenesScreenHasItsSceneCustomMIDIObject)
{
    const cExternalAppSettingFile setting;
    ASSERT_TRUE(setting.IsValid());
    ASSERT_TRUE(setting.Write("3"));
    ASSERT_NO_FATAL_FAILURE(Build(TOUCHSCREEN_EXTERNAL));
    cUISceneCustomMIDI *midi = mDialog->GetSceneCustomMIDI();
    ASSERT_NE(midi, nullptr);
    const sNetObjectName name =
        cControlData::ApplyPrefix(TOUCHSCREEN_EXTERNAL, ScenesScreenProtocol::SCENE_CUSTOM_MIDI_NAME);
    EXPECT_STREQ(midi->GetName(), name.mName);
    mDialog.reset();
}

// An FX return or send whose unit is short cuts to the FX screen: the unit
// is selected there, and the FX area only shows while it is the screen's
// state. A unit without the short cut leaves the FX screen alone.
TEST_F(UserInterfaceScreensTest, AShortFXChannelSelectsItsUnitOnTheFXScreen)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    auto *handler = qobject_cast<cFXMenuHandler *>(mDialog->GetMenuHandlerForState(TFT_SWITCH_FX));
    ASSERT_NE(handler, nullptr);
    cFXForm *fx = handler->GetFXForm();
    cFormHolder *holder = handler->GetCurrentForm();
    ASSERT_NE(fx, nullptr);
    // FX return 6 is unit 3's.
    cChannel fxReturn(sChannelStripKey{FX_RETURN_CHANNEL, 6}, cChannel::FX_RETURN_KIND);
    cChannel fxSend(sChannelStripKey{MONO_FX_SEND_CHANNEL, 5}, cChannel::MIX_KIND);

    mDialog->TFTSwitchStateChanged(TFT_SWITCH_METERS);
    mDialog->ChangeChannel(&fxReturn);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 0);
    EXPECT_FALSE(holder->isVisibleTo(mDialog.get()));
    mDialog->ChangeChannel(nullptr);

    // Short, but another area is shown: selected, placed, kept hidden.
    Unit(3)->NetworkFXReturnIsShort(true);
    mDialog->ChangeChannel(&fxReturn);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 3);
    EXPECT_EQ(holder->pos(), QPoint(117, 0));
    EXPECT_FALSE(holder->isVisibleTo(mDialog.get()));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("MeteringFormHolder"));

    // In the FX state the area stays shown with the new unit.
    mDialog->TFTSwitchStateChanged(TFT_SWITCH_FX);
    ASSERT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("FXFormHolder"));
    mDialog->ChangeChannel(&fxSend);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 3); // unit 5's send is not short
    Unit(5)->NetworkFXSendIsShort(true);
    mDialog->ChangeChannel(nullptr);
    mDialog->ChangeChannel(&fxSend);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 5);
    EXPECT_TRUE(holder->isVisibleTo(mDialog.get()));
    EXPECT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("FXFormHolder"));

    // A return's short cut is not its send's: unit 3's send stays clear.
    cChannel sendThree(sChannelStripKey{MONO_FX_SEND_CHANNEL, 3}, cChannel::MIX_KIND);
    mDialog->ChangeChannel(&sendThree);
    EXPECT_EQ(fx->GetSelectedFXUnit(), 5);
    mDialog->ChangeChannel(nullptr);
}

// The FX screen's bookmarks, as the dialog asks its area for them: the unit
// buttons on the screen, below the screen's name; "FX/3" selects unit 3,
// and the page shown is then that bookmark's.
TEST_F(UserInterfaceScreensTest, TheFXScreenOffersItsUnitButtonsAsBookmarksAndGoesToOne)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
    mDialog->TFTSwitchStateChanged(TFT_SWITCH_FX);
    ASSERT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("FXFormHolder"));
    auto *handler = qobject_cast<cFXMenuHandler *>(mDialog->GetMenuHandlerForState(TFT_SWITCH_FX));
    ASSERT_NE(handler, nullptr);
    cFXForm *fx = handler->GetFXForm();
    ASSERT_NE(fx, nullptr);
    QCoreApplication::processEvents();

    const QList<sBookmarkCandidate> candidates = mDialog->GetBookmarkCandidates();
    ASSERT_FALSE(candidates.isEmpty()) << "the FX screen offers no bookmark";
    const QRect screen(fx->mapToGlobal(QPoint(0, 0)), fx->size());
    QStringList paths;
    for (const sBookmarkCandidate &candidate : candidates)
    {
        paths.append(candidate.mPath);
        const QWidget *button = fx->findChild<QWidget *>(candidate.mObjectName);
        ASSERT_NE(button, nullptr) << qPrintable(candidate.mPath);
        EXPECT_TRUE(button->isVisible()) << qPrintable(candidate.mPath);
        EXPECT_TRUE(screen.adjusted(-5, -5, 5, 5).contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            << qPrintable(candidate.mPath);
    }
    // The buttons wholly on the screen, from unit 1 on.
    ASSERT_GE(paths.size(), 3) << qPrintable(paths.join(QLatin1Char(',')));
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(paths[i], QStringLiteral("FX/%1").arg(i + 1));

    EXPECT_EQ(fx->GetSelectedFXUnit(), 0);
    EXPECT_FALSE(mDialog->CheckIfBookmarkPathsMatch(QStringLiteral("FX/3"), mDialog->GetCurrentTabPath()));
    ASSERT_TRUE(mDialog->GoToBookmark(QStringLiteral("FX/3"), sChannelStripKey{NO_CHANNEL_STRIP, 0}));
    EXPECT_EQ(fx->GetSelectedFXUnit(), 2);
    EXPECT_EQ(mDialog->GetCurrentTabPath(), QStringLiteral("FX/3"));
    EXPECT_TRUE(mDialog->CheckIfBookmarkPathsMatch(QStringLiteral("FX/3"), mDialog->GetCurrentTabPath()));
}

// The indicator shows what waits and takes the screen home when pressed.
TEST_F(UserInterfaceScreensTest, TheNotificationIndicatorTakesTheScreenHome)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cNotificationWidget *indicator = mDialog->GetNotificationWidget();
    ASSERT_NE(indicator, nullptr);
    QWidget *base = indicator->GetBaseWidget();
    cLayeredWidgetLayout *layout = mDialog->GetGlobalLayout();
    EXPECT_TRUE(layout->WidgetsOnLayer(UI_LAYER_NOTIFICATION).contains(base));
    EXPECT_EQ(base->geometry(), QRect(870, 6, 30, 30));
    EXPECT_FALSE(base->isVisibleTo(mDialog.get()));

    // Away from home, where reports are held for the user.
    cTFTSwitchRotaryManager *switches = mDialog->GetTFTSwitchRotaryManager();
    ASSERT_NE(switches, nullptr);
    switches->SetTFTState(TFT_SWITCH_METERS);
    ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("MeteringFormHolder"); }));
    cNotificationWidgetState *state = cUIManagerHolder::Instance()->GetNotificationWidgetState();
    ASSERT_NE(state, nullptr);
    state->NotificationReported();
    EXPECT_TRUE(base->isVisibleTo(mDialog.get()));
    EXPECT_TRUE(indicator->GetNotificationImage()->isVisibleTo(base));
    EXPECT_FALSE(indicator->GetWarningImage()->isVisibleTo(base));
    state->ErrorReported();
    EXPECT_FALSE(indicator->GetNotificationImage()->isVisibleTo(base));
    EXPECT_TRUE(indicator->GetWarningImage()->isVisibleTo(base));

    mDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mDialog.get()));
    QTest::mousePress(base, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    QTest::mouseRelease(base, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    ASSERT_TRUE(Until([&] { return Shown(FORM_POSITION_MAIN) == QStringLiteral("HomeFormHolder"); }));
    EXPECT_EQ(mDialog->GetShownTFTState(), TFT_SWITCH_PROCESSING);
}

// The banner and the gain-sharing warnings wait while the login screen or
// the surface lock is up.
TEST_F(UserInterfaceScreensTest, TheNoticesAreSuspendedWhileTheLoginOrTheLockIsUp)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cGainShareNotification *gainShare = mDialog->GetGainShareNotification();
    cVirtualSoundCheckNotification *banner = mDialog->GetVirtualSoundCheckNotification();
    ASSERT_NE(gainShare, nullptr);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(mDialog->GetSoloInPlaceNotification(), nullptr);
    EXPECT_EQ(mDialog->GetSoloInPlaceNotification()->parent(), nullptr);
    EXPECT_FALSE(mDialog->GetSoloInPlaceNotification()->isVisible());
    EXPECT_FALSE(gainShare->IsSuspended());
    EXPECT_FALSE(banner->IsSuspended());

    // The login comes up over everything, and goes on the first login.
    mDialog->ShowFullUI();
    EXPECT_FALSE(Shown(FORM_POSITION_FULL_SCREEN).isEmpty());
    EXPECT_TRUE(gainShare->IsSuspended());
    EXPECT_TRUE(banner->IsSuspended());
    mDialog->InitialLoginComplete();
    EXPECT_TRUE(Shown(FORM_POSITION_FULL_SCREEN).isEmpty());
    EXPECT_FALSE(gainShare->IsSuspended());
    EXPECT_FALSE(banner->IsSuspended());

    mDialog->SurfaceLockChanged(true);
    EXPECT_TRUE(gainShare->IsSuspended());
    EXPECT_TRUE(banner->IsSuspended());
    mDialog->SurfaceLockChanged(false);
    EXPECT_FALSE(gainShare->IsSuspended());
    EXPECT_FALSE(banner->IsSuspended());

    // The connection screens take them down with the screens; the next
    // connection brings them back, the banner too.
    QPointer<cGainShareNotification> gone = gainShare;
    mDialog->ShowCancelConnectionScreen();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(mDialog->GetNotificationWidget(), nullptr);
    EXPECT_EQ(mDialog->GetSoloInPlaceNotification(), nullptr);
    EXPECT_EQ(mDialog->GetVirtualSoundCheckNotification(), nullptr);
    mDialog->InitialEnquiryComplete();
    ASSERT_TRUE(Until([&] { return mDialog->GetFormAt(FORM_POSITION_MAIN) != nullptr; }));
    ASSERT_NE(mDialog->GetVirtualSoundCheckNotification(), nullptr);
    EXPECT_EQ(mDialog->GetVirtualSoundCheckNotification()->GetNormalRect(), QRect(362, 605, 300, 35));
    EXPECT_NE(mDialog->GetGainShareNotification(), nullptr);
    EXPECT_NE(mDialog->GetNotificationWidget(), nullptr);
}
// The meters screen shows every one of its input strips whole, inside the
// screen, none over another, each strip's panel inside the strip.
TEST_F(UserInterfaceScreensTest, TheMetersScreenShowsEachOfItsInputStripsWhole)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    mDialog->TFTSwitchStateChanged(TFT_SWITCH_METERS);
    ASSERT_EQ(Shown(FORM_POSITION_MAIN), QStringLiteral("MeteringFormHolder"));
    mDialog->show();
    QCoreApplication::processEvents();
    cFormHolder *holder = mDialog->GetFormAt(FORM_POSITION_MAIN);
    auto *form = holder->findChild<QWidget *>(QStringLiteral("ParentMeteringForm"));
    ASSERT_NE(form, nullptr);
    // The input page's first row: 24 inputs, the rest below, scrolled to.
    auto *inputs = form->findChild<cInputMeteringForm *>(QStringLiteral("InputMeteringForm"));
    ASSERT_NE(inputs, nullptr);
    ASSERT_GE(inputs->GetStrips().size(), 24);
    const QList<cChannelStripWithMeters *> strips = inputs->GetStrips().mid(0, 24);
    ASSERT_EQ(strips.size(), 24);
    const QRect screen = form->rect() & holder->rect().translated(-form->pos());
    QList<QRect> placed;
    for (cChannelStripWithMeters *strip : strips)
    {
        const QRect r(strip->mapTo(form, QPoint(0, 0)), strip->size());
        EXPECT_TRUE(strip->isVisibleTo(form));
        EXPECT_TRUE(screen.contains(r)) << strip->objectName().toStdString() << " at " << r.x() << "," << r.y()
                                        << " " << r.width() << "x" << r.height();
        for (const QRect &other : placed)
            EXPECT_FALSE(other.intersects(r)) << strip->objectName().toStdString();
        placed.append(r);
        // The panel with the label and name, not only the strip around it.
        ASSERT_NE(strip->GetPanel(), nullptr);
        EXPECT_TRUE(strip->rect().contains(strip->GetPanel()->geometry())) << strip->objectName().toStdString();
    }
    // The page shows numbers only: every strip on it is an input.
    EXPECT_EQ(strips.first()->GetLabelText(), QStringLiteral("1"));
}
} // namespace
