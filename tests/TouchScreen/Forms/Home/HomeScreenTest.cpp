// The home screen offscreen at two scaling factors with the QML view on the
// software back end: the tree's tabs, statuses and messages, the centre
// texts and the clock; what the panel does with a pressed status, its
// popups, the surface lock and its password, and the pending notification
// marks; the event-log page clearing the units' errors.
#include "TouchScreen/Forms/Home/HomeScreen.h"

#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/LoginForm.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SurfaceSystemNode.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Home/VodAzuvSystemNode.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"

#include "TouchScreen/Forms/Home/HomeScreenFixture.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/StrondLinkProtocol.h"
#include "QVTCommon/TouchScreen/OptionCards/TouchScreenStrondStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "Support/QuickWidgetFrame.h"
#include "Support/RemoteConnectionStandIn.h"

#include <QLineEdit>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>

namespace HomeScreenTestDetail
{
using namespace HomeScreenFixture;

// Stands in for the unified screen's dialog: records the TFT and screen
// states it is asked for and the shut-down request.
class cRecordingDialog : public QWidget, public cScreenStateHost
{
    Q_OBJECT
public:
    // Gives back the last state asked for, as a real dialog would. Before the first request it
    // answers 12.
    int GetTFTState() const override { return mTFT.empty() ? 12 : mTFT.back(); }
    // Requests are appended, not overwritten, so a test can compare the whole list and so notice a
    // second or an unexpected request too.
    void SetTFTState(int state) override { mTFT.push_back(state); }
    void SetScreenState(int state) override { mScreen.push_back(state); }
    void SetSettingsScreenState(int, int) override {}
    void ShutDown() override { ++mShutDowns; }

    std::vector<int> mTFT;
    std::vector<int> mScreen;
    int mShutDowns = 0;
};

// The getter handed to SetUserInterfaceDialogGetter is a plain function with no access to the
// fixture, so the current test's dialog is reached through this pointer. SetUp sets it and
// TearDown clears it.
cRecordingDialog *gDialog = nullptr;
QWidget *DialogForType(int type)
{
    // Only the unified type has a dialog here. Other types get null.
    return type == TOUCHSCREEN_UNIFIED ? gDialog : nullptr;
}

// The names of a node's messages in the order the node keeps them, so a comparison checks the
// order as well.
QStringList Messages(const cSystemNode *node)
{
    QStringList texts;
    for (const cStatus *message : node->GetMessages()->toList())
        texts << message->GetName();
    return texts;
}

// Holds the holder's own one-second clock while it lives: the holder's
// timer events go nowhere.
class cHeldHolderClock : public QObject
{
public:
    // The holder must exist when this is made and still exist when it goes, so it belongs inside a
    // test, between SetUp and TearDown.
    cHeldHolderClock() { cUIManagerHolder::Instance()->installEventFilter(this); }
    ~cHeldHolderClock() override { cUIManagerHolder::Instance()->removeEventFilter(this); }
    // Returning true stops the event from reaching the holder. Signals emitted on the holder by
    // hand are not events and still get through, which lets a test send its own ticks.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }
};

// The parameter is the scaling factor. SetUp builds a complete home screen inside a form holder,
// shows it and waits until it has drawn, so a test starts from a settled view with Admin logged
// in.
class HomeScreenTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The model comes first: it brings up the UI manager holder that the steps below use, and
        // it takes the factor that the view's scaling is reloaded for on the next line.
        mModel = std::make_unique<cHomeScreenModel>(GetParam());
        cQQuickWidgetWithOwnContext::ReloadScreenScaling();
        gDialog = &mDialog;
        // The getter is in place before the home screen is made, so a request for the dialog finds
        // the recorder from the start.
        SetUserInterfaceDialogGetter(&DialogForType);
        ASSERT_NO_FATAL_FAILURE(cHomeScreenModel::AdminLoggedIn());
        // The editor's remote connection, not connected.
        cUIManagerHolder::sRemoteConnection remote;
        remote.mManager = &mRemote;
        remote.mState = &mRemote;
        cUIManagerHolder::SetRemoteConnection(remote);
        mHome = new cHomeScreen(UnifiedControlData(), nullptr);
        // The form is made without a parent and handed to the form holder. TearDown resets the
        // holder alone and does not delete mHome.
        mHolder = std::make_unique<cFormHolder>(UnifiedControlData(), mHome,
                                                cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
        mHolder->show();
        // The show hook is called by hand, as in the later tests that hide the screen and show it
        // again.
        mHome->AboutToShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
        mPanel = mHome->GetSystemInfoPanel();
        mView = mPanel->GetView();
        // The root object is null when the QML fails to load. Stopping here gives a clear message
        // instead of failed lookups in each test.
        ASSERT_NE(mView->rootObject(), nullptr) << "the QML did not build";
        Settle();
    }
    void TearDown() override
    {
        mHolder.reset();
        cUIManagerHolder::SetRemoteConnection({});
        SetUserInterfaceDialogGetter(nullptr);
        gDialog = nullptr;
        QCoreApplication::processEvents();
        mModel.reset();
    }
    // Lets the view lay out and draw what changed: the queued work of the
    // forms and the core, then frames drawn after it (a laid-out row may
    // fit its texts again on the next).
    void Settle()
    {
        // Order matters: a frame drawn before the queued work is done would still show the old
        // state.
        ASSERT_TRUE(cTouchScreenModel::Quiet());
        // mView is null once a test has deleted the home screen. The loop then draws nothing and
        // only the wait above remains.
        for (int frame = 0; frame < 2 && mView; ++frame)
            ASSERT_TRUE(DrawNextFrame(*mView));
    }
    QQuickItem *Tab(const QString &name) const
    {
        // Matches the beginning of the object name, so a tab is found whatever follows its label.
        // Of several matches the first drawn one in tree order is returned, and null if none is
        // drawn.
        for (QQuickItem *item : AllItems(mView))
            if (item->objectName().startsWith(QStringLiteral("tab_") + name) && Drawn(item))
                return item;
        return nullptr;
    }
    QList<QWidget *> OnLayer(int layer) const { return mHolder->GetLayout()->WidgetsOnLayer(layer); }
    // The view's own tree, by reference, so tests see and change the very nodes that are drawn.
    const sSystemTree &Tree() const { return mView->GetSystemTree(); }

    std::unique_ptr<cHomeScreenModel> mModel;
    cRecordingDialog mDialog;
    cRemoteConnectionStandIn mRemote;
    cHomeScreen *mHome = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cSystemInfoPanel *mPanel = nullptr;
    QPointer<cQuickSystemInfo> mView; // goes with a case's deleted home screen
};
} // namespace HomeScreenTestDetail

namespace
{
using namespace HomeScreenTestDetail;

TEST_P(HomeScreenTest, ThePanelFillsTheHomeScreenAndTheViewShowsTheUnitsUserAndClock)
{
    EXPECT_EQ(mHome->objectName(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(mPanel->objectName(), QStringLiteral("SystemInfoPanel"));
    EXPECT_EQ(cUIManagerHolder::Instance()->GetHomeScreen(), mHome);
    EXPECT_EQ(mPanel->geometry(), cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600));
    EXPECT_EQ(mView->size(), mPanel->size());
    EXPECT_EQ(mView->firmwareVersion(), QStringLiteral("V1.9A - Rev. 81794"));
    const double s = GetParam();
    QQuickItem *left = Named(mView, QStringLiteral("systemStatusPanel"));
    QQuickItem *centre = Named(mView, QStringLiteral("infoPanel"));
    QQuickItem *right = Named(mView, QStringLiteral("controlPanel"));
    for (QQuickItem *panel : {left, centre, right})
    {
        // Named finds drawn items only, so a panel that exists but is hidden fails here too.
        ASSERT_NE(panel, nullptr);
        // The tolerance covers fractions: at 1.25 the width is 315 and the height 675, but the top
        // edge checked below falls on 62.5.
        EXPECT_NEAR(panel->width(), 252 * s, 0.5);
        EXPECT_NEAR(panel->height(), 540 * s, 0.5);
        EXPECT_NEAR(panel->y(), 50 * s, 0.5);
    }
    EXPECT_LT(left->x() + left->width(), centre->x());
    EXPECT_LT(centre->x() + centre->width(), right->x());

    const QStringList tree = DrawnTexts(left);
    EXPECT_TRUE(tree.contains("System Status")) << tree.join('|').toStdString();
    EXPECT_TRUE(tree.contains("VodAzuv"));
    EXPECT_TRUE(tree.contains("Surface"));
    // No box and no card: no container tabs.
    EXPECT_FALSE(tree.contains("PX Ports"));
    EXPECT_FALSE(tree.contains("I/O Ports"));
    // The whole list in drawing order. No show or scene has been recalled, and DrawnTexts leaves
    // out empty texts, so the last two captions stand without a value.
    EXPECT_EQ(DrawnTexts(centre), (QStringList{"Firmware:", "V1.9A - Rev. 81794", "Current User:", "Admin",
                                               "Last Show:", "Last Scene:"}));
    // The editor hides the surface's keys.
    EXPECT_NE(Named(mView, QStringLiteral("switchUserButton")), nullptr);
    EXPECT_EQ(Named(mView, QStringLiteral("switchUserButton"))->property("text").toString(),
              QStringLiteral("Switch\nUser"));
    // Null here means not drawn; the item may still exist in the QML.
    EXPECT_EQ(Named(mView, QStringLiteral("lockSurfaceButton")), nullptr);
    EXPECT_EQ(Named(mView, QStringLiteral("powerDownButton")), nullptr);

    // The clock follows the holder's ticks only while shown.
    QQuickItem *clock = Named(mView, QStringLiteral("clockText"), false);
    // The clock was looked up with drawnOnly off, so it is found even before it has a time to show
    // and a width of its own.
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->property("color").value<QColor>(), QColor("#00ccff"));
    EXPECT_EQ(clock->property("font").value<QFont>().family(), QStringLiteral("Digital-7 Mono"));
    // The holder's own clock, which ticks every second, is held, so the
    // tick sent here is the last one the clock is told.
    const cHeldHolderClock held;
    // Sends one tick, lets the view draw and tells whether the clock's text is now that time.
    const auto shows = [&](const QString &time) {
        emit cUIManagerHolder::Instance()->TimeSignal(time);
        Settle();
        return clock->property("text").toString() == time;
    };
    EXPECT_TRUE(shows(QStringLiteral("12:34:56"))) << clock->property("text").toString().toStdString();
    mHolder->hide();
    // Read after hiding, so it is the value the view went to sleep with.
    const QString shownBeforeHiding = mView->systemTime();
    emit cUIManagerHolder::Instance()->TimeSignal(QStringLiteral("12:35:00"));
    Settle();
    EXPECT_EQ(mView->systemTime(), shownBeforeHiding);
    // The check above would also pass if the stored time happened to equal the tick. This one
    // makes sure the tick was really ignored.
    EXPECT_NE(mView->systemTime(), QStringLiteral("12:35:00"));
    mHolder->show();
    // A third time, different from the one sent while hidden, proves that the view listens again
    // and is not just showing a late tick.
    EXPECT_TRUE(shows(QStringLiteral("12:35:03"))) << clock->property("text").toString().toStdString();
}

// Help shown over the home screen opens at the home screen's own page.
TEST_P(HomeScreenTest, TheHelpPathBeginsWithTheHomeScreensName)
{
    // value(0) gives an empty string for an empty path, so that case fails the comparison instead
    // of reading past the end.
    EXPECT_EQ(cUserInterfaceDialog::BuildHelpPath(mHome).value(0), QStringLiteral("HomeScreen"));
}

TEST_P(HomeScreenTest, TheRoleRowShowsOnlyWithARoleAndANamelessRoleIsNumbered)
{
    // No role is set at the start, so the row's value must not be drawn at all.
    EXPECT_FALSE(mView->userRoleSet());
    EXPECT_EQ(Named(mView, QStringLiteral("currentRoleValue")), nullptr);
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    ASSERT_NE(roles, nullptr);
    cJTNetMessage message;
    message.mMethod = cUIRoleManager::PARAM_ROLE;
    message.SetLength(1);
    // The value comes first and the offset second: role 2 at byte 0, the one byte the message has.
    message.SetDataBufferUBYTE(2, 0);
    {
        // The message goes straight into the manager's entry point instead of through the core's
        // queue, so the lock is taken here. It is released before the wait below.
        cSyscallPollLocker lock;
        roles->EntrypointMessage(message);
    }
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Named(mView, QStringLiteral("currentRoleValue")) != nullptr; }));
    Settle();
    // A role's number is shown as it is, 2 as "Role 2", unlike a scene's, which is shown one
    // higher.
    EXPECT_EQ(Named(mView, QStringLiteral("currentRoleValue"))->property("text").toString(), QStringLiteral("Role 2"));
    EXPECT_TRUE(DrawnTexts(Named(mView, QStringLiteral("infoPanel"))).contains("Current Role:"));
}

TEST_P(HomeScreenTest, TheCentreFollowsTheRecalledShowAndSceneAndNamesTheStartupScene)
{
    cSceneManagerIntermediateClient *scenes = cHomeScreenModel::Scenes();
    scenes->SetSceneName(3, QStringLiteral("Opening"));
    scenes->SetSceneName(5, QStringLiteral("Encore"));
    // Makes scene 3 the startup scene. The notice needs the last recalled scene to be the same
    // one, which the next line sees to.
    emit scenes->PowerUpSceneChangedSignal(3);
    scenes->SetLastSceneRecalled(3);
    emit cUIManagerHolder::Instance()->GetShowManagerClient()->ShowRecalled(QStringLiteral("Gig"));
    Settle();
    EXPECT_EQ(Named(mView, QStringLiteral("lastShowValue"))->property("text").toString(), QStringLiteral("Gig"));
    EXPECT_EQ(Named(mView, QStringLiteral("lastSceneValue"))->property("text").toString(), QStringLiteral("Opening"));
    QQuickItem *notice = Named(mView, QStringLiteral("startupSceneNotice"));
    ASSERT_NE(notice, nullptr);
    // Scenes count from 0 inside and from 1 on screen, so scene 3 reads "4) Opening".
    EXPECT_EQ(DrawnTexts(notice), (QStringList{"VodAzuv startup scene active:", "4) Opening"}));
    // A new name of the scene is followed; another scene hides the notice.
    scenes->SetSceneName(3, QStringLiteral("Doors"));
    Settle();
    // The item found before the renaming is used again: the notice must update in place.
    EXPECT_EQ(DrawnTexts(notice), (QStringList{"VodAzuv startup scene active:", "4) Doors"}));
    // Scene 5 is recalled while the startup scene stays 3, so the two no longer match and the
    // notice goes.
    scenes->SetLastSceneRecalled(5);
    Settle();
    EXPECT_EQ(Named(mView, QStringLiteral("lastSceneValue"))->property("text").toString(), QStringLiteral("Encore"));
    EXPECT_EQ(Named(mView, QStringLiteral("startupSceneNotice")), nullptr);
}

TEST_P(HomeScreenTest, EachSeverityHasItsIconAndTheUpdatingArrowTurns)
{
    // The icon is built on its own, without a tree tab, but with the view's engine and context so
    // that it finds what it would find there.
    QQmlComponent component(mView->engine(), QUrl(QStringLiteral("qrc:/Home/StatusIcon.qml")));
    // The created object has no parent, so the test owns it and frees it.
    std::unique_ptr<QObject> icon(component.create(mView->rootContext()));
    ASSERT_NE(icon, nullptr) << component.errorString().toStdString();
    // Indexed by the status value, so the order matters. Values 0, 4 and 5 share the red cross.
    const char *const expected[] = {"Red_cross", "Green_tick", "Information", "Warning",
                                    "Red_cross", "Red_cross",  "Blue_arrow",  "Question"};
    for (int status = 0; status < 8; ++status)
    {
        SCOPED_TRACE(status);
        icon->setProperty("status", status);
        EXPECT_EQ(icon->property("source").toUrl().toString(),
                  QStringLiteral("qrc:/Icons/%1.svg").arg(QString::fromLatin1(expected[status])));
        auto *turn = icon->findChild<QObject *>(QStringLiteral("updatingTurn"));
        ASSERT_NE(turn, nullptr);
        // The turning runs for status 6 alone and must stop again when the loop goes on to 7.
        EXPECT_EQ(turn->property("running").toBool(), status == 6);
        // One turn takes a second. The duration is fixed and does not depend on the status.
        EXPECT_EQ(turn->property("duration").toInt(), 1000);
    }
}

TEST_P(HomeScreenTest, AUnitInSyncShowsAGreenTick)
{
    // The status is picked by its name, so the test does not depend on its place in the list.
    for (cStatus *status : Tree().mRack->GetStatuses()->toList())
        if (status->GetName() == QStringLiteral("Audio Sync Lock"))
            status->setStatusAFromBool(true);
    Settle();
    QQuickItem *tab = Tab(QStringLiteral("VodAzuv"));
    ASSERT_NE(tab, nullptr);
    // The search is limited to this tab, since the other tabs have an icon of the same name.
    QQuickItem *icon = Inside(tab, QStringLiteral("tabStatus"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("source").toUrl().toString(), QStringLiteral("qrc:/Icons/Green_tick.svg"));
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return icon->property("status").toInt() == cStatus::DEVICE_OK; }));
    // The property may change before the picture does, so one more frame is drawn before the grab.
    ASSERT_TRUE(DrawNextFrame(*mView));
    const QImage shot = mView->grabFramebuffer();
    // Some pixel of the tick is clearly green.
    const QRectF area = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
    bool green = false;
    for (int y = int(area.top()); y < int(area.bottom()) && !green; ++y)
        for (int x = int(area.left()); x < int(area.right()) && !green; ++x)
        {
            const QColor c = shot.pixelColor(x, y);
            // Green must be strong and stand out from both other channels. (40, 200, 60) passes,
            // while white fails because its red and blue are just as high.
            green = c.green() > 120 && c.green() > c.red() + 50 && c.green() > c.blue() + 50;
        }
    EXPECT_TRUE(green);
}

TEST_P(HomeScreenTest, GoingWithThePasswordKeyboardOpenLeavesNothingOnALayer)
{
    // A user with a password is needed: without one, Yes locks at once and no keyboard opens.
    cUserProfile pat = Profile("Pat", QStringLiteral("secret"));
    cHomeScreenModel::Users()->SetUserProfile(2, pat);
    ASSERT_TRUE(cHomeScreenModel::Users()->LoginUser(2, pat.GetPasswordValue(), nullptr));
    // The signal is emitted directly because the lock button is not drawn in the editor and cannot
    // be clicked.
    emit mView->lockSurfaceButtonPressed();
    Press(PopupButton(mPanel->GetLockSurfacePopup(), QStringLiteral("Yes")));
    ASSERT_NE(mPanel->GetPasswordKeyboard(), nullptr);
    ASSERT_EQ(OnLayer(UI_LAYER_KEYBOARD).size(), 1);
    // The home screen is deleted under a living form holder, with the keyboard still on its layer.
    // Clearing the pointer keeps later code from using the deleted form.
    delete mHome;
    mHome = nullptr;
    // mView has become null by now, so this only waits for queued work and draws no frame.
    Settle();
    // Layer 0 is left out; the check covers the layers above it.
    for (int layer = 1; layer < UI_LAYER_COUNT; ++layer)
        EXPECT_TRUE(OnLayer(layer).isEmpty()) << layer;
    // The holder must forget the screen too, or it would hand out a dangling pointer.
    EXPECT_EQ(cUIManagerHolder::Instance()->GetHomeScreen(), nullptr);
}

TEST_P(HomeScreenTest, ATabOpensOnPressClosesOnTheNextAndTheOpenNodeListsItsStatusesAndMessages)
{
    QQuickItem *rack = Tab(QStringLiteral("VodAzuv"));
    ASSERT_NE(rack, nullptr);
    Click(mView, rack);
    Settle();
    QQuickItem *detail = Named(mView, QStringLiteral("topDetail"));
    // This pointer is used again further down, after the tab has been closed and reopened, so
    // closing must hide the detail and not destroy it.
    ASSERT_NE(detail, nullptr);
    // Offline only the audio sync line is listed.
    EXPECT_NE(Inside(detail, QStringLiteral("statusRow_Audio Sync Lock")), nullptr);
    // The node has these statuses but leaves them out of the list while the unit is offline.
    EXPECT_EQ(Inside(detail, QStringLiteral("statusRow_Zorvane")), nullptr);
    EXPECT_EQ(Inside(detail, QStringLiteral("statusRow_Power")), nullptr);
    Click(mView, rack);
    Settle();
    EXPECT_EQ(Named(mView, QStringLiteral("topDetail")), nullptr);

    // One open tab per level.
    Click(mView, Tab(QStringLiteral("Surface")));
    // Pressed with the Surface tab open and without closing it first, so the header checked below
    // shows that the new tab replaced the old one.
    Click(mView, Tab(QStringLiteral("VodAzuv")));
    Settle();
    EXPECT_EQ(Named(mView, QStringLiteral("nodeHeaderName"))->property("text").toString(), QStringLiteral("VodAzuv"));

    // A notification from the rack is an information row; pressing it
    // acknowledges it.
    mPanel->NotificationReported(EL_SOURCE_VODAZUV, QStringLiteral("Fan slow"), eScreenState(7));
    // A source that does not belong to the rack must not add a row to it. The list checked below
    // holds "Fan slow" alone.
    mPanel->NotificationReported(eEventLogSources(7), QStringLiteral("Nobody"), eScreenState(7));
    Settle();
    EXPECT_EQ(Messages(Tree().mRack), QStringList{"Fan slow"});
    QQuickItem *row = Inside(detail, QStringLiteral("messageRow_Fan slow"));
    ASSERT_NE(row, nullptr);
    // The press removes the message from the node itself, not just its row, which is why both are
    // checked.
    Click(mView, row);
    Settle();
    EXPECT_TRUE(Messages(Tree().mRack).isEmpty());
    EXPECT_EQ(Inside(detail, QStringLiteral("messageRow_Fan slow")), nullptr);

    // The top node's list shows three rows and scrolls through the rest.
    for (const char *text : {"One", "Two", "Three", "Four", "Five"})
        mPanel->NotificationReported(EL_SOURCE_REMOTE_VODAZUV, QString::fromLatin1(text), eScreenState(2));
    Settle();
    QQuickItem *list = Inside(detail, QStringLiteral("messageList"));
    ASSERT_NE(list, nullptr);
    const double s = GetParam();
    // Three rows of 30 make 90 at factor 1.0 and 112.5 at 1.25, hence the tolerance of a whole
    // pixel.
    EXPECT_NEAR(list->height(), 3 * 30 * s, 1.0);
    // Five messages do not fit in three rows. Content taller than the list is what makes it
    // scroll.
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height());
}

TEST_P(HomeScreenTest, ABoxOpensInTheSlideOutAndAGoneBoxOffersToBeDismissed)
{
    auto *manager = cUIManagerHolder::Instance()->GetHeld<cTouchScreenStrondStatusManager>(
        cUIManagerHolder::HELD_RACK_STROND_STATUS_MANAGER);
    ASSERT_NE(manager, nullptr);
    // The first node in the rack's first container. It exists in the tree before a box is there,
    // and its existence state decides whether a tab is drawn.
    const cSystemNode *first = Tree().mRack->GetChildren()->at(0)->GetChildren()->at(0);
    // Reports the box as present or gone and waits until the node has taken it in. The ASSERTs
    // inside leave only the lambda, so its calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    auto report = [&](bool present) {
        std::vector<UBYTE> status(cStrondStatusManager::STATUS_MESSAGE_LENGTH, 0);
        status[StrondLinkProtocol::BoxStatus::PRESENT] = present ? 1 : 0;
        status[StrondLinkProtocol::BoxStatus::BOARD_ID] = 1;
        status[StrondLinkProtocol::BoxStatus::PRODUCT_TYPE] = PRODUCT_PX40;
        // The holder's links to the absent units keep the builder busy:
        // the report goes straight in.
        SyscallSendMessage(MakeCoreMessage(LOCAL_CONNECTION_ID, manager->GetHandle(), 0, PARAMETER_BASE, status));
        // A box that was there and left is Existed, not DoesntExist. The node keeps its tab in
        // that state until the user dismisses it.
        const cSystemNode::eExistance expected = present ? cSystemNode::Exists : cSystemNode::Existed;
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return first->GetExistance() == expected; }));
        Settle();
    };
    ASSERT_NO_FATAL_FAILURE(report(true));
    Click(mView, Tab(QStringLiteral("VodAzuv")));
    Settle();
    QQuickItem *ports = Tab(QStringLiteral("PX Ports"));
    ASSERT_NE(ports, nullptr) << "a box shows its container";
    // Only the container that holds a box appears; the other one stays hidden.
    EXPECT_EQ(Tab(QStringLiteral("I/O Ports")), nullptr);
    Click(mView, ports);
    Settle();
    QQuickItem *box = Tab(QStringLiteral("PX40"));
    ASSERT_NE(box, nullptr);
    Click(mView, box);
    Settle();
    QQuickItem *slide = Named(mView, QStringLiteral("slideOut"));
    ASSERT_NE(slide, nullptr);
    // It slides out from under the tree's panel and stops beside it.
    QQuickItem *left = Named(mView, QStringLiteral("systemStatusPanel"));
    // The panel is drawn as soon as it starts to move, so finding it is not enough. The position
    // is polled until the slide has ended.
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return std::abs(slide->x() - (left->x() + left->width())) <= 0.5; },
                                         WaitLimits::ConditionMs()));
    EXPECT_NEAR(slide->x(), left->x() + left->width(), 0.5);
    const double s = GetParam();
    EXPECT_NEAR(slide->width(), 264 * s, 0.5);
    QQuickItem *detail = Named(mView, QStringLiteral("portDetail"));
    ASSERT_NE(detail, nullptr);
    // With the box present its detail lists these three lines, each of which must be drawn.
    for (const char *line : {"statusRow_Link", "statusRow_Power", "statusRow_Audio Sync Lock"})
        EXPECT_NE(Inside(detail, QString::fromLatin1(line)), nullptr) << line;

    // Gone: it says so and offers to be dismissed; dismissed, its tab closes.
    ASSERT_NO_FATAL_FAILURE(report(false));
    EXPECT_TRUE(DrawnTexts(detail).contains("PX Device Disconnected")) << DrawnTexts(detail).join('|').toStdString();
    QQuickItem *dismiss = Inside(detail, QStringLiteral("dismissButton"));
    ASSERT_NE(dismiss, nullptr);
    EXPECT_EQ(dismiss->property("text").toString(), QStringLiteral("Dismiss"));
    Click(mView, dismiss);
    Settle();
    // Dismissing takes the node from Existed back to DoesntExist, as it was before the first
    // report.
    EXPECT_EQ(first->GetExistance(), cSystemNode::DoesntExist);
    // The slide-out goes back under the tree.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return Named(mView, QStringLiteral("portDetail")) == nullptr; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(Tab(QStringLiteral("Disconnected")), nullptr);
}

TEST_P(HomeScreenTest, ErrorsListInternalErrorOnTheUnitThatLoggedThemAndPressingOneOpensItsPage)
{
    // The two sources belong to different units: this one marks the rack, EL_SOURCE_SELF the
    // surface.
    mPanel->ErrorReported(EL_SOURCE_REMOTE_VODAZUV);
    mPanel->ErrorReported(EL_SOURCE_SELF);
    Settle();
    Click(mView, Tab(QStringLiteral("VodAzuv")));
    Settle();
    // Only the rack's tab has been opened, so the row found is the rack's and the click tests the
    // rack's page.
    QQuickItem *row = Named(mView, QStringLiteral("statusRow_Internal Error"));
    ASSERT_NE(row, nullptr);
    Click(mView, row);
    // Comparing with a list of one entry also checks that a single press moves the screen once.
    EXPECT_EQ(mDialog.mTFT, std::vector<int>{TFT_SWITCH_SETUP_UTILITY});
    EXPECT_EQ(mDialog.mScreen, std::vector<int>{SCREEN_STATE_UTILITY_ERROR_1});
    // The surface's row is not pressed. Its target is read from the status, to show that each unit
    // leads to a page of its own.
    EXPECT_EQ(Tree().mSurface->GetInternalErrorStatus()->GetDesiredScreenState(), SCREEN_STATE_UTILITY_ERROR_2);

    // Showing the event log means they have been read.
    cEventLogForm log(UnifiedControlData(), nullptr);
    // The log form is neither shown nor connected to the panel here; its show hook alone must
    // clear the errors of both units.
    log.AboutToShowForm();
    Settle();
    // The casts give the two nodes a common type, which the braced list needs. The status object
    // outlives its removal from the list, so it can still be asked for.
    for (const cNonPXSystemNode *node :
         {static_cast<const cNonPXSystemNode *>(Tree().mRack), static_cast<const cNonPXSystemNode *>(Tree().mSurface)})
        EXPECT_FALSE(node->GetStatuses()->toList().contains(node->GetInternalErrorStatus()));
    EXPECT_EQ(Named(mView, QStringLiteral("statusRow_Internal Error")), nullptr);
}

TEST_P(HomeScreenTest, AChangeOfTheRemoteConnectionThatBeginsClearsTheUnitsMessages)
{
    mPanel->NotificationReported(EL_SOURCE_VODAZUV, QStringLiteral("Rack note"), eScreenState(2));
    mPanel->NotificationReported(EL_SOURCE_REMOTE_SURFACE, QStringLiteral("Surface note"), eScreenState(2));
    ASSERT_EQ(Messages(Tree().mRack), QStringList{"Rack note"});
    // The messages must be gone as the change begins. They are checked at once, without waiting
    // for a frame or for the change to finish.
    mRemote.Tell(cRemoteConnectionStandIn::STATE_CHANGING);
    EXPECT_TRUE(Messages(Tree().mRack).isEmpty());
    EXPECT_TRUE(Messages(Tree().mSurface).isEmpty());
}

TEST_P(HomeScreenTest, APressedStatusMovesTheScreenToItsPage)
{
    struct sCase
    {
        int mState;
        int mTFT; // -1: unchanged
    };
    // Pairs of screen state and expected TFT state. State 7 asks for TFT state 3, while 6 leaves
    // the TFT state as it is and sets the screen state alone.
    const sCase cases[] = {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, -1}, {7, 3},
                           {8, 3}, {9, -1}, {12, 6}, {13, 7}, {17, -1}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mState);
        // Both lists are emptied for each case, so what is compared below comes from this one
        // signal.
        mDialog.mTFT.clear();
        mDialog.mScreen.clear();
        emit mView->NotificationClicked(eScreenState(c.mState));
        EXPECT_EQ(mDialog.mTFT, c.mTFT < 0 ? std::vector<int>{} : std::vector<int>{c.mTFT});
        // The screen state is passed on in each case, also where the TFT state stays.
        EXPECT_EQ(mDialog.mScreen, std::vector<int>{c.mState});
    }
    // The rack's audio sync line leads to its setup page.
    mDialog.mTFT.clear();
    // The same path once more, now from a real click on a row instead of the emitted signal.
    mDialog.mScreen.clear();
    Click(mView, Tab(QStringLiteral("VodAzuv")));
    Settle();
    Click(mView, Named(mView, QStringLiteral("statusRow_Audio Sync Lock")));
    EXPECT_EQ(mDialog.mTFT, std::vector<int>{TFT_SWITCH_SETUP_VODAZUV});
    EXPECT_EQ(mDialog.mScreen, std::vector<int>{SCREEN_STATE_RACK_AUDIO_SYNC});
}

TEST_P(HomeScreenTest, TheWorseUnitTellsTheNotificationStateAndShowingTheScreenFocusesIt)
{
    cNotificationWidgetState *state = cHomeScreenModel::Notifications();
    ASSERT_NE(state, nullptr);
    // The screen is hidden first, because showing it counts as having seen the notifications. The
    // marks are then cleared, so the checks start from none.
    mHome->AboutToHideForm();
    mHolder->hide();
    state->NotificationsChecked();
    // Both units in sync: a notification is the worst there is.
    for (const cSystemNode *node : {static_cast<const cSystemNode *>(Tree().mRack),
                                    static_cast<const cSystemNode *>(Tree().mSurface)})
        for (cStatus *status : node->GetStatuses()->toList())
            if (status->GetName() == QStringLiteral("Audio Sync Lock"))
                status->setStatusAFromBool(true);
    EXPECT_FALSE(state->IsNotificationReported());
    // Reported to the view on behalf of the surface. A notification must set its own mark and
    // leave the error mark alone.
    mView->NotificationReported(EL_SOURCE_REMOTE_SURFACE, QStringLiteral("Note"), eScreenState(2));
    EXPECT_TRUE(state->IsNotificationReported());
    EXPECT_FALSE(state->IsErrorReported());
    // An error on the rack outweighs the surface's notification, so the error mark follows
    // although the surface has no error.
    mView->ErrorReported(EL_SOURCE_REMOTE_VODAZUV);
    EXPECT_TRUE(state->IsErrorReported());
    // The panel marks what it is told itself.
    state->NotificationsChecked();
    // Goes to the panel instead of the view, as the units' own reports do in the program's other
    // tests here, and must set the mark by itself.
    mPanel->NotificationReported(eEventLogSources(9), QStringLiteral("Anyone"), eScreenState(2));
    EXPECT_TRUE(state->IsNotificationReported());

    // Shown with something pending, the first node in error opens.
    mHolder->show();
    mHome->AboutToShowForm();
    Settle();
    // Showing the screen clears both marks, since the user now sees what was pending.
    EXPECT_FALSE(state->IsNotificationReported());
    EXPECT_FALSE(state->IsErrorReported());
    QQuickItem *header = Named(mView, QStringLiteral("nodeHeaderName"));
    ASSERT_NE(header, nullptr);
    // The rack has the error and the surface just a notification, so the rack's node is the one
    // opened.
    EXPECT_EQ(header->property("text").toString(), QStringLiteral("VodAzuv"));
}

TEST_P(HomeScreenTest, PowerDownAsksFirstAndIsRefusedDuringScenePreview)
{
    // GetShutdownPopup(true) is the refusal shown during preview and GetShutdownPopup(false) the
    // question. Exactly one of them may be up.
    cHomeScreenModel::Scenes()->SetPreviewMode(true);
    emit mView->powerDownButtonPressed();
    EXPECT_TRUE(mPanel->GetShutdownPopup(true)->IsDisplaying());
    EXPECT_FALSE(mPanel->GetShutdownPopup(false)->IsDisplaying());
    EXPECT_EQ(PopupTexts(mPanel->GetShutdownPopup(true)),
              (QStringList{"Scene Preview", "Please exit Scene Preview Mode", "before shutting down."}));
    EXPECT_EQ(OnLayer(UI_LAYER_POPUP), QList<QWidget *>{mPanel->GetShutdownPopup(true)});
    // OK closes the refusal and must not shut down.
    Press(PopupButton(mPanel->GetShutdownPopup(true), QStringLiteral("OK")));
    EXPECT_EQ(mDialog.mShutDowns, 0);

    cHomeScreenModel::Scenes()->SetPreviewMode(false);
    emit mView->powerDownButtonPressed();
    cPopupMessage *ask = mPanel->GetShutdownPopup(false);
    EXPECT_TRUE(ask->IsDisplaying());
    EXPECT_EQ(PopupTexts(ask), (QStringList{"Power Down?", "Shut down the desk.", "Continue?"}));
    EXPECT_EQ(PopupButtons(ask), (QStringList{"Yes", "No"}));
    EXPECT_EQ(OnLayer(UI_LAYER_POPUP), QList<QWidget *>{ask});
    // No closes the question without a request. The same popup is then opened again by the next
    // signal, so ask stays in use.
    Press(PopupButton(ask, QStringLiteral("No")));
    EXPECT_EQ(mDialog.mShutDowns, 0);
    emit mView->powerDownButtonPressed();
    Press(PopupButton(ask, QStringLiteral("Yes")));
    // The count is 1, so neither the refusal nor the earlier No has left a request behind.
    EXPECT_EQ(mDialog.mShutDowns, 1);
    EXPECT_TRUE(OnLayer(UI_LAYER_POPUP).isEmpty());
}

TEST_P(HomeScreenTest, LockingTheSurfaceAsksForTheUsersPasswordWhenItHasOne)
{
    // Connecting provides the surface object whose lock the test reads.
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    const cSurfaceDiscoveryObject *surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    ASSERT_NE(surface, nullptr);

    // Without a password Yes locks at once.
    emit mView->lockSurfaceButtonPressed();
    cPopupMessage *ask = mPanel->GetLockSurfacePopup();
    EXPECT_EQ(PopupTexts(ask), (QStringList{"Lock Surface?", "Lock surface.", "Continue?"}));
    EXPECT_EQ(OnLayer(UI_LAYER_POPUP), QList<QWidget *>{ask});
    // Admin is still logged in from SetUp and has no password, so this locks without a keyboard.
    Press(PopupButton(ask, QStringLiteral("Yes")));
    EXPECT_TRUE(surface->GetSurfaceLock());
    EXPECT_EQ(mPanel->GetPasswordKeyboard(), nullptr);

    // With one, the keyboard asks for it.
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    // Fetched again after the second Connect, because the earlier pointer may no longer be the
    // current object. The new lock state must start as open for the checks below.
    surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    cUserProfile pat = Profile("Pat", QStringLiteral("secret"));
    cHomeScreenModel::Users()->SetUserProfile(2, pat);
    ASSERT_TRUE(cHomeScreenModel::Users()->LoginUser(2, pat.GetPasswordValue(), nullptr));
    emit mView->lockSurfaceButtonPressed();
    Press(PopupButton(ask, QStringLiteral("Yes")));
    cKeyboardForm *keyboard = mPanel->GetPasswordKeyboard();
    ASSERT_NE(keyboard, nullptr);
    // Yes alone must not lock for a user with a password; only the right password may.
    EXPECT_FALSE(surface->GetSurfaceLock());
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetTextEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(keyboard->GetMaxLength(), 16);
    EXPECT_EQ(OnLayer(UI_LAYER_KEYBOARD), QList<QWidget *>{keyboard});
    // Centred on a 1024 by 768 screen: 145 + 734 + 145 = 1024, and 210 + 347 leaves 211 below.
    EXPECT_EQ(keyboard->geometry(), cQVTScreenScaling::GetScaledGeometry(145, 210, 734, 347));
    EXPECT_NE(keyboard->findChild<cTextDisplay *>(), nullptr);
    QStringList titles;
    // The title is looked for among the keyboard's text displays, so its place among them does not
    // matter.
    for (const cTextDisplay *text : keyboard->findChildren<cTextDisplay *>())
        titles << text->GetText();
    EXPECT_TRUE(titles.contains("Enter Password for Pat")) << titles.join('|').toStdString();

    // Cancel locks nothing.
    Press(keyboard->GetButton(1));
    // Button 1 cancels; button 0, pressed further down, accepts the text.
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_FALSE(surface->GetSurfaceLock());
    EXPECT_TRUE(OnLayer(UI_LAYER_KEYBOARD).isEmpty());

    // A wrong one asks to try again; Yes reopens the keyboard empty.
    emit mView->lockSurfaceButtonPressed();
    Press(PopupButton(ask, QStringLiteral("Yes")));
    // The text is set directly instead of being typed key by key, since what is tested is the
    // answer to it.
    keyboard->SetText(QStringLiteral("wrong"));
    Press(keyboard->GetButton(0));
    cPopupMessage *again = mPanel->GetIncorrectPasswordPopup();
    EXPECT_TRUE(again->IsDisplaying());
    EXPECT_EQ(PopupTexts(again), (QStringList{"Incorrect Password", "Try Again?"}));
    // A wrong password leaves the surface open, with the question to try again in place of the
    // keyboard.
    EXPECT_FALSE(surface->GetSurfaceLock());
    Press(PopupButton(again, QStringLiteral("Yes")));
    EXPECT_TRUE(keyboard->IsOpen());
    // The wrong text must be gone, or the next attempt would begin with it.
    EXPECT_TRUE(keyboard->GetText().isEmpty());
    keyboard->SetText(QStringLiteral("secret"));
    Press(keyboard->GetButton(0));
    // The right password locks the surface and closes the keyboard, with no further question.
    EXPECT_TRUE(surface->GetSurfaceLock());
    EXPECT_FALSE(keyboard->IsOpen());
}

TEST_P(HomeScreenTest, SwitchUserOpensTheCentredLoginFormAndHidingTheScreenClosesIt)
{
    // This button is drawn in the editor too, so it is really clicked, unlike the lock and power
    // keys.
    Click(mView, Named(mView, QStringLiteral("switchUserButton")));
    Settle();
    cLoginForm *login = mPanel->GetLoginForm();
    EXPECT_EQ(login->objectName(), QStringLiteral("SysInfoLogin"));
    EXPECT_TRUE(login->IsOpen());
    EXPECT_EQ(OnLayer(UI_LAYER_SUB_FORM), QList<QWidget *>{login});
    const QSize size = cQVTScreenScaling::GetScaledGeometry(0, 0, 700, 500).size();
    EXPECT_EQ(login->size(), size);
    const QPoint centre = cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 600).center();
    // QRect::center works in whole numbers, so odd sizes can shift it by a pixel. At 1.0 the
    // area's centre is (394, 299).
    EXPECT_LE(std::abs(login->geometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(login->geometry().center().y() - centre.y()), 1);
    EXPECT_TRUE(login->isVisible());
    // The hide hook alone must close the form and take it off its layer. The form holder is still
    // visible at this point.
    mHome->AboutToHideForm();
    EXPECT_FALSE(login->IsOpen());
    EXPECT_TRUE(OnLayer(UI_LAYER_SUB_FORM).isEmpty());
}

// Each test above runs at both factors. 1.25 yields fractions, such as 62.5 for a distance of 50,
// which 1.0 cannot.
INSTANTIATE_TEST_SUITE_P(Scaling, HomeScreenTest, testing::Values(1.0, 1.25));
} // namespace

#include "HomeScreenTest.moc"
