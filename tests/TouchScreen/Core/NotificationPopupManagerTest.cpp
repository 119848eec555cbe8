// The touch screen's notification popups on a running core: the codes the
// surface's bank switcher and MCA activation managers send, the proxy's
// messages of each priority with their state machines, timed popups that
// take themselves away, and the tasks a touch on a popup starts.
#include "JTNet/Core/NetObjectPtr.h"
#include "TouchScreen/Core/NotificationPopupManager.h"

#include "QVTCommon/Protocol/NotificationPopupProtocol.h"
#include "QVTQtGUIComponents/NotificationPopupWidget.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// A dialog stand-in that records the pages a popup's task opens.
class cPageRecorder : public QWidget, public cScreenStateHost
{
public:
    // The last state set, which is what lets the manager tell whether a touch has to switch
    // screens first or may go straight to the page.
    int GetTFTState() const override { return mTFTState; }
    // Stores the state as well as logging it. Without the store, a second task on the same screen
    // would look like a switch again and log two calls instead of one.
    void SetTFTState(int state) override
    {
        mTFTState = state;
        mCalls.push_back({0, state});
    }
    // Shares one list with the TFT calls under tag 1, so a test can check the order of the two
    // kinds and not just that both happened.
    void SetScreenState(int state) override { mCalls.push_back({1, state}); }
    void SetSettingsScreenState(int, int) override {}
    void ShutDown() override {}

    // Starts on a screen that is not the scenes screen, so the first scenes task has to log a TFT
    // switch before its page.
    int mTFTState = TFT_SWITCH_PROCESSING;
    std::vector<std::pair<int, int>> mCalls; // {0 TFT / 1 screen, state}
};

// A free function carries no state of its own, so the dialog getter reaches the recorder of the
// running test through this pointer. It is null except while a test has set it.
cPageRecorder *gPageRecorder = nullptr;
// Answers every dialog type with the same recorder, so the type asked for is not checked here.
QWidget *PageRecorderForType(int)
{
    return gPageRecorder;
}

// Fixture that builds a running core model, a 1024 x 768 host with a layered layout, and the
// manager under test, in that order, and takes them down in reverse. Tests drive the manager
// through the surface managers, the proxy's signals or direct calls, then poll the popup widgets,
// because the slides run on the event loop.
class NotificationPopupManager : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>();
        mHost = std::make_unique<QWidget>();
        mHost->resize(1024, 768);
        // Owned by the host widget once it is its layout; the raw pointer kept here is valid only
        // as long as mHost lives.
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mHost.get());
        mHost->setLayout(mLayout);
        {
            // Net objects are created, looked up and released under this lock. The block ends
            // before Settle, so the lock is not held while the core is being waited for.
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cNotificationPopupManager>(TOUCHSCREEN_UNIFIED, mLayout);
        }
        bool started = false;
        // Connected before the event loop is first run, so the start signal cannot be missed.
        const QMetaObject::Connection connection = QObject::connect(
            mManager.get(), &cNotificationPopupManager::StateMachineStartedSignal, [&started] { started = true; });
        mManager->AddToGlobalLayer();
        mHost->show();
        ASSERT_TRUE(cCoreRunner::Settle());
        // The four machines start on the event loop, the cached one third.
        const bool running = cTouchScreenModel::Until([&] { return started; });
        // The lambda writes to a local by reference, so it has to be disconnected before the
        // assertion below, which returns from SetUp when it fails.
        QObject::disconnect(connection);
        ASSERT_TRUE(running);
        // Gives a machine that is still waiting its turn when the signal arrives one more pass of
        // the event loop to start.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The recorder is a local of the test body and already gone here, so the getter is removed
        // first and then the pointer it would have returned.
        SetUserInterfaceDialogGetter(nullptr);
        gPageRecorder = nullptr;
        {
            cSyscallPollLocker lock;
            // Released before the host, because the manager was given the layout that dies with
            // the host.
            mManager.reset();
        }
        mHost.reset();
        mModel.reset();
    }

    cNotificationPopupWidget *Popup(cNotificationPopupProxy::ePopupPriority priority) const
    {
        return mManager->GetPopup(priority);
    }
    // Position alone is not enough: a popup about to leave, or just arriving, can stand at the end
    // point while its slide still counts as running.
    static bool IsShown(cNotificationPopupWidget *popup)
    {
        return popup->pos() == popup->GetShownPosition() && !popup->IsSliding();
    }
    // The same rule at the lower end: a popup that has just begun to rise may still stand at the
    // hidden position.
    static bool IsHidden(cNotificationPopupWidget *popup)
    {
        return popup->pos() == popup->GetHiddenPosition() && !popup->IsSliding();
    }
    // The tests rely on the order of this list: first() is the popup added earliest, last() the
    // newest.
    QList<QWidget *> Timed() const { return mLayout->WidgetsOnLayer(cNotificationPopupManager::TIMED_LAYER); }
    // A code from the surface's bank switcher manager, through its link.
    void BankSwitcherSends(UWORD parameter, UWORD code)
    {
        mModel->mBankSwitcher->Change(parameter, code);
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    static bool Until(const std::function<bool()> &condition) { return cTouchScreenModel::Until(condition); }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout *mLayout = nullptr;
    tNetObjectPtr<cNotificationPopupManager> mManager;
};

// The x values put three popups side by side around the middle: (1024 - 220) / 2 = 402 for cached
// and momentary, 402 - 220 = 182 for low, and 402 + 220 = 622 for high. Cached and momentary share
// a place and differ by layer.
TEST_F(NotificationPopupManager, IsNamedForItsScreenAndPutsTheFixedPopupsOnTheirLayers)
{
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName("Un Notification Popup Manager");
        ASSERT_EQ(object, static_cast<cNetObject *>(mManager.get()));
        EXPECT_EQ(object->GetNumberOfParameters(), 2);
    }
    struct sLayer
    {
        cNotificationPopupProxy::ePopupPriority mPriority;
        int mLayer;
        int mX;
    };
    for (const sLayer &row : {sLayer{cNotificationPopupProxy::LOW_PRIORITY, 6, 182},
                              sLayer{cNotificationPopupProxy::CACHED_PRIORITY, 7, 402},
                              sLayer{cNotificationPopupProxy::HIGH_PRIORITY, 8, 622},
                              sLayer{cNotificationPopupProxy::MOMENTARY_PRIORITY, 9, 402}})
    {
        cNotificationPopupWidget *popup = Popup(row.mPriority);
        ASSERT_NE(popup, nullptr);
        // Compares the whole list, so a second widget on the layer fails as much as a missing one.
        EXPECT_EQ(mLayout->WidgetsOnLayer(row.mLayer), QList<QWidget *>{popup}) << row.mLayer;
        // Hidden just below the screen, shown with its bottom on the bottom edge.
        EXPECT_EQ(popup->geometry(), QRect(row.mX, 768, 220, 66)) << row.mLayer;
        // 768 - 66 = 702, the screen height less the popup's height.
        EXPECT_EQ(popup->GetShownPosition(), QPoint(row.mX, 702)) << row.mLayer;
    }
    // A priority without a fixed popup gives null, not a neighbouring popup.
    EXPECT_EQ(Popup(cNotificationPopupProxy::ePopupPriority(4)), nullptr);
    EXPECT_TRUE(Timed().isEmpty());
}

TEST_F(NotificationPopupManager, SurfaceCodesShowMomentaryTextsAndTheHideTakesThemAway)
{
    cNotificationPopupWidget *momentary = Popup(cNotificationPopupProxy::MOMENTARY_PRIORITY);
    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 1);
    ASSERT_TRUE(Until([&] { return IsShown(momentary); }));
    EXPECT_EQ(momentary->GetText(), QStringLiteral("Press + MIX to freeze strip in layers"));

    // A new code while it is up changes the text in place.
    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 2);
    ASSERT_TRUE(Until([&] { return momentary->GetText() == QStringLiteral("Press + MIX for scene safe"); }));
    EXPECT_TRUE(IsShown(momentary));

    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_HIDE_MOMENTARY, 0);
    ASSERT_TRUE(Until([&] { return IsHidden(momentary); }));
    // Codes 1 and 2 reuse the fixed momentary popup and must not leave anything on the timed
    // layer.
    EXPECT_TRUE(Timed().isEmpty());
}

// Each of these codes has a popup number, 776 for code 4 and 777 for code 3, and a number that is
// still active blocks a second popup with it.
TEST_F(NotificationPopupManager, CodesThreeAndFourAreSingleInstanceTimedPopups)
{
    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 4);
    ASSERT_TRUE(Until([&] { return Timed().size() == 1; }));
    auto *dcas = qobject_cast<cNotificationPopupWidget *>(Timed().first());
    ASSERT_NE(dcas, nullptr);
    EXPECT_EQ(dcas->GetText(), QStringLiteral("Individual DCAs not Activated"));
    EXPECT_EQ(dcas->GetPopupId(), 776);
    // The same code again, from either manager, while it is up: still one.
    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 4);
    mModel->mMCAActivation->Change(NotificationPopupProtocol::MCA_ACTIVATION_SHOW_CODE, 4);
    ASSERT_TRUE(cCoreRunner::Settle());
    // Without this pass a second popup could still be waiting in the event queue, and the count of
    // one below would prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(Timed().size(), 1);
    EXPECT_EQ(mManager->GetActiveTimedPopups(), QList<int>{776});

    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 3);
    ASSERT_TRUE(Until([&] { return Timed().size() == 2; }));
    auto *pan = qobject_cast<cNotificationPopupWidget *>(Timed().last());
    EXPECT_EQ(pan->GetText(), QStringLiteral("Pan change not allowed when Follow Main Pan is on"));
    EXPECT_EQ(pan->GetPopupId(), 777);
    // No momentary message for either.
    EXPECT_TRUE(IsHidden(Popup(cNotificationPopupProxy::MOMENTARY_PRIORITY)));

    // The DCA notice slides away after 2 s and is deleted; the number is free again.
    QPointer<QWidget> first(dcas);
    ASSERT_TRUE(Until([&] { return first == nullptr; }));
    EXPECT_FALSE(mManager->GetActiveTimedPopups().contains(776));
    // The one left is the popup of code 3, which was shown later.
    EXPECT_EQ(Timed().size(), 1);
}

TEST_F(NotificationPopupManager, ShortOrUnknownCodesAreTracedAndNeverRead)
{
    cTraceCollector traces;
    // One byte is not a code: dropped before it is read.
    SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, mManager->GetHandle(), 0, 0x1000, {4}));
    ASSERT_TRUE(cCoreRunner::Settle());
    QCoreApplication::processEvents();
    EXPECT_EQ(traces.Count(QStringLiteral("too short")), 1);
    EXPECT_TRUE(Timed().isEmpty());
    EXPECT_TRUE(IsHidden(Popup(cNotificationPopupProxy::MOMENTARY_PRIORITY)));

    // Code 5 has no text: an empty momentary message after the trace.
    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 5);
    cNotificationPopupWidget *momentary = Popup(cNotificationPopupProxy::MOMENTARY_PRIORITY);
    ASSERT_TRUE(Until([&] { return IsShown(momentary); }));
    EXPECT_TRUE(momentary->GetText().isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("No string for notification text code")), 1);
    // Code 6 fails the range check and has its own trace, while 5 passes that check and merely
    // lacks a text.
    BankSwitcherSends(NotificationPopupProtocol::BANK_SWITCHER_SHOW_CODE, 6);
    EXPECT_EQ(traces.Count(QStringLiteral("TextCode too large")), 1);
}

TEST_F(NotificationPopupManager, AHideWhileSlidingInTurnsThePopupRoundAndANewTextBringsItBack)
{
    cNotificationPopupProxy *proxy = cTouchScreenModel::Holder()->GetNotificationPopupProxy();
    cNotificationPopupWidget *low = Popup(cNotificationPopupProxy::LOW_PRIORITY);
    emit proxy->ShowMessageSignal(QStringLiteral("Tracking Changes"), cNotificationPopupProxy::LOW_PRIORITY);
    // Waits for the slide to begin, not to end, so that the hide arrives in mid-movement.
    ASSERT_TRUE(Until([&] { return low->IsSliding(); }));
    emit proxy->HideMessageSignal(cNotificationPopupProxy::LOW_PRIORITY);
    QCoreApplication::processEvents();
    // Sliding back down at once, from where it stood.
    ASSERT_TRUE(Until([&] { return IsHidden(low); }));

    emit proxy->ShowMessageSignal(QStringLiteral("Tracking Changes"), cNotificationPopupProxy::LOW_PRIORITY);
    ASSERT_TRUE(Until([&] { return IsShown(low); }));
    emit proxy->HideMessageSignal(cNotificationPopupProxy::LOW_PRIORITY);
    // The mirror case: the new text has to arrive while the popup is on its way down.
    ASSERT_TRUE(Until([&] { return low->IsSliding(); }));
    emit proxy->ShowMessageSignal(QStringLiteral("Again"), cNotificationPopupProxy::LOW_PRIORITY);
    ASSERT_TRUE(Until([&] { return IsShown(low); }));
    EXPECT_EQ(low->GetText(), QStringLiteral("Again"));
}

TEST_F(NotificationPopupManager, TheCachedMessageStaysUntilItsCacheIsCleared)
{
    cNotificationPopupWidget *cached = Popup(cNotificationPopupProxy::CACHED_PRIORITY);
    sNotificationLookAndFeel look;
    look.mTask = NOTIFICATION_TASK_LISTEN_RESET;
    look.mColour = QColor(255, 180, 50);
    look.mTouchable = true;
    mManager->ShowMessage(QStringLiteral("Listening"), cNotificationPopupProxy::CACHED_PRIORITY, look);
    ASSERT_TRUE(Until([&] { return IsShown(cached); }));
    // Another look and text shown over it, then hidden without clearing:
    // the stored text and look come back and the popup stays up.
    cached->SetText(QStringLiteral("Other"));
    cached->SetLookAndFeel(sNotificationLookAndFeel());
    mManager->HideMessage(cNotificationPopupProxy::CACHED_PRIORITY, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(cached->GetText(), QStringLiteral("Listening"));
    EXPECT_EQ(cached->GetLookAndFeel(), look);
    EXPECT_TRUE(IsShown(cached));
    // Renders the popup and reads a pixel on its left edge, which shows that the restored colour
    // is painted and not just stored.
    EXPECT_EQ(cached->grab().toImage().pixelColor(0, 40), QColor(255, 180, 50));

    // With the cache cleared there is nothing left to restore, so this time the hide goes through
    // and text and look return to their defaults.
    mManager->HideMessage(cNotificationPopupProxy::CACHED_PRIORITY, true);
    ASSERT_TRUE(Until([&] { return IsHidden(cached); }));
    EXPECT_TRUE(mManager->GetCachedText().isEmpty());
    EXPECT_EQ(mManager->GetCachedLookAndFeel(), sNotificationLookAndFeel());
    EXPECT_EQ(cached->GetLookAndFeel(), sNotificationLookAndFeel());
}

// The number 0 stands for no number: equal texts are not merged, and neither popup enters the list
// of active numbers.
TEST_F(NotificationPopupManager, TimedPopupsWithoutANumberStack)
{
    cNotificationPopupProxy *proxy = cTouchScreenModel::Holder()->GetNotificationPopupProxy();
    emit proxy->NewTimedPopup(QStringLiteral("Saved"), 300, 0);
    emit proxy->NewTimedPopup(QStringLiteral("Saved"), 300, 0);
    ASSERT_TRUE(Until([&] { return Timed().size() == 2; }));
    EXPECT_TRUE(mManager->GetActiveTimedPopups().isEmpty());
    // Both take themselves away.
    ASSERT_TRUE(Until([&] { return Timed().isEmpty(); }));
}

TEST_F(NotificationPopupManager, BadPrioritiesAndCachelessPrioritiesAreTraced)
{
    cTraceCollector traces;
    mManager->ShowMessage(QStringLiteral("x"), cNotificationPopupProxy::ePopupPriority(7));
    mManager->HideMessage(cNotificationPopupProxy::ePopupPriority(7));
    // The count of two covers both calls: showing and hiding each reject priority 7 with the same
    // trace.
    EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Priority: 7")), 2);
    // Low is a valid priority, value 0, but keeps no cache, so it gets a different trace from an
    // unknown one.
    mManager->ClearNotificationPopupCache(cNotificationPopupProxy::LOW_PRIORITY);
    EXPECT_EQ(traces.Count(QStringLiteral("No Cache for this Priority: 0")), 1);
}

TEST_F(NotificationPopupManager, ATouchOnAPopupOpensThePageOfItsTask)
{
    // Must outlive every touch below, since the getter hands out its address.
    cPageRecorder recorder;
    gPageRecorder = &recorder;
    SetUserInterfaceDialogGetter(&PageRecorderForType);

    cNotificationPopupWidget *high = Popup(cNotificationPopupProxy::HIGH_PRIORITY);
    sNotificationLookAndFeel look;
    look.mTask = NOTIFICATION_TASK_SCENE_PREVIEW;
    look.mColour = QColor(250, 60, 60);
    look.mTouchable = true;
    mManager->ShowMessage(QStringLiteral("Preview Mode"), cNotificationPopupProxy::HIGH_PRIORITY, look);
    ASSERT_TRUE(Until([&] { return IsShown(high); }));
    QTest::mouseClick(high, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    // The screen is switched before its page is chosen, so the TFT call comes first in the list.
    ASSERT_EQ(recorder.mCalls.size(), 2u);
    EXPECT_EQ(recorder.mCalls[0], std::make_pair(0, int(TFT_SWITCH_SCENES)));
    EXPECT_EQ(recorder.mCalls[1], std::make_pair(1, int(SCREEN_STATE_SCENES_MANAGER)));

    // Already on the scenes screen: only the page changes.
    recorder.mCalls.clear();
    // Called directly, without a click, to test the choice of page by itself. The recorder still
    // reports the scenes state from the click above.
    mManager->PopupMouseReleased(NOTIFICATION_TASK_SCENE_AUTO_UPDATE);
    ASSERT_EQ(recorder.mCalls.size(), 1u);
    EXPECT_EQ(recorder.mCalls[0], std::make_pair(1, int(SCREEN_STATE_SCENES_UPDATE)));
    recorder.mCalls.clear();
    // This page is on another screen, so the switch comes back and two calls are logged again.
    mManager->PopupMouseReleased(NOTIFICATION_TASK_SURFACE_SIP_CALL);
    ASSERT_EQ(recorder.mCalls.size(), 2u);
    EXPECT_EQ(recorder.mCalls[0], std::make_pair(0, int(TFT_SWITCH_SETUP_SURFACE)));
    EXPECT_EQ(recorder.mCalls[1], std::make_pair(1, int(SCREEN_STATE_SURFACE_SIP)));

    // A popup that is not touchable ignores touches.
    recorder.mCalls.clear();
    // No look is passed, so the default one replaces the touchable look of the preview message on
    // the same widget. The click below lands on the same point as before, which leaves the look as
    // the difference.
    mManager->ShowMessage(QStringLiteral("Plain"), cNotificationPopupProxy::HIGH_PRIORITY);
    QTest::mouseClick(high, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    EXPECT_TRUE(recorder.mCalls.empty());

    cTraceCollector traces;
    // A task value with no page is traced and leaves the dialog alone.
    mManager->PopupMouseReleased(eNotificationTaskType(5));
    EXPECT_EQ(traces.Count(QStringLiteral("eNotificationTaskType triggered MouseRelease event.")), 1);
    EXPECT_TRUE(recorder.mCalls.empty());
}
} // namespace
