// The editor's connection page on its system page, offscreen, over the real
// connection back end against a unit on 127.0.0.2: which addresses it takes,
// a connection worked through it to the connected unit and back, a cancel
// while the links are made, and the notice of a unit that does not answer.
#include "RemoteUnitFixture.h"

#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <QFont>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace ConnectionPageTest
{
// The system page in a scene that has the main scene's two flags.
const char *const SCENE = "import QtQuick 2.15\n"
                          "import \"qrc:/qml\"\n"
                          "SystemSetupPage {\n"
                          "    id: page\n"
                          "    property bool connectedStateFlag: false\n"
                          "    property bool tabBarBlocked: false\n"
                          "    mainScene: page\n"
                          "}\n";

// Walks the visual tree (childItems), not the QObject tree, depth first and testing an item before
// its children, so of several items with one name the outermost on the first branch wins. A null
// root gives null, which lets the lookups below report a missing item without a check of their
// own.
QQuickItem *FindItem(QQuickItem *item, const QString &name)
{
    if (item == nullptr)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = FindItem(child, name))
            return found;
    return nullptr;
}
} // namespace ConnectionPageTest

using namespace ConnectionPageTest;

class ConnectionPage : public cRemoteUnitTest
{
protected:
    void SetUp() override
    {
        cRemoteUnitTest::SetUp();
        // A function-local static is initialised once per process, so the registration runs for
        // the first test of this fixture and is skipped by the later ones.
        static const bool registered = [] {
            RegisterMetaTypes();
            InitGraphicsGlobals();
            return true;
        }();
        (void)registered;
        ASSERT_TRUE(mFolder.isValid());
        QFile scene(mFolder.filePath("Scene.qml"));
        ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
        scene.write(SCENE);
        // Closing flushes the buffered text; without it setSource below could read an empty or
        // partial scene.
        scene.close();
        // The interface takes a raw pointer to the base fixture's manager, so the base SetUp comes
        // first and TearDown resets the interface before the base one runs.
        mInterface = std::make_unique<cRemoteConnectionManagerInterface>(nullptr, mManager.get());
        mView = std::make_unique<cQQuickWidgetWithOwnContext>(nullptr);
        // The root item follows the widget's size, so widget and scene coordinates agree and a
        // resize of the view is a resize of the page.
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1356, 708);
        mView->setSource(QUrl::fromLocalFile(scene.fileName()));
        mRoot = mView->rootObject();
        ASSERT_NE(mRoot, nullptr);
        // The page reaches the interface only through this property, as a plain QObject pointer
        // that owns nothing.
        mRoot->setProperty("backEnd", QVariant::fromValue<QObject *>(mInterface.get()));
        // The moment the page goes offline, the attempt must be cleared
        // away: a Connect pressed then is refused otherwise.
        QObject::connect(mInterface.get(), &cRemoteConnectionManagerInterface::connectionStateChanged,
                         mInterface.get(), [this](cRemoteConnectionManagerInterface::eConnectionState state) {
                             // Written only when Disconnected is signalled while the manager is
                             // still in one of these two states. The string otherwise stays empty,
                             // so the tests compare it with "" and a failure prints the states
                             // that were active.
                             if (state == cRemoteConnectionManagerInterface::Disconnected &&
                                 (InState("Connecting") || InState("Cleanup")))
                                 mOfflineBeforeClearedAway = ActiveStates();
                         });
        mView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
    }
    void TearDown() override
    {
        // The scene goes first because its bindings read the interface, then the interface because
        // it points at the manager, and the base fixture's objects last.
        mView.reset();
        mInterface.reset();
        cRemoteUnitTest::TearDown();
    }
    // Searches afresh on each call, so the tests keep no pointer to an item that the page may
    // create or destroy as it changes state.
    QQuickItem *Find(const char *name) const { return FindItem(mRoot, QString::fromLatin1(name)); }
    QString Text(const char *name) const
    {
        QQuickItem *item = Find(name);
        // The marker keeps a missing item apart from one whose text is empty when a comparison
        // fails.
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    bool Shown(const char *name) const
    {
        QQuickItem *item = Find(name);
        // isVisible is the effective state: an item inside a hidden parent counts as not shown,
        // which is how the tests tell one part of the page from another.
        return item != nullptr && item->isVisible();
    }
    bool Enabled(const char *name) const
    {
        QQuickItem *item = Find(name);
        return item != nullptr && item->isEnabled();
    }
    // Clicks the item's centre once it can take a click: shown and enabled.
    void Click(const char *name)
    {
        ASSERT_TRUE(WaitUntil([&] { return Shown(name) && Enabled(name); })) << name << " never took clicks";
        QQuickItem *item = Find(name);
        // The centre is mapped from the item's own coordinates to the scene's, which are also the
        // widget's since the root fills the view.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    void Type(const char *name, const char *text)
    {
        QQuickItem *item = Find(name);
        ASSERT_NE(item, nullptr) << name;
        // Sets the property directly, with no key events, so the item needs no focus and the old
        // text is replaced as a whole. Bindings on the text still update.
        item->setProperty("text", QString::fromLatin1(text));
    }
    // Answers the unit's questions the way a user does until the page
    // shows the connected unit.
    bool AnswerUntilConnected()
    {
        // The condition acts as well as tests: each poll answers whatever question is on the page
        // at that moment. The questions may therefore come in any order, or not at all, before the
        // connected unit is shown.
        return WaitWhileConfiguring(
            [&] {
                // Once the page says the password was wrong it is not sent again, so a refused
                // password ends in the time limit and not in endless attempts.
                if (Shown("connectionPasswordPrompt") && !Shown("connectionPasswordIncorrect"))
                {
                    Type("connectionPassword", "admin");
                    // Calls the page's own QML function by name. Untyped QML parameters are seen
                    // from C++ as QVariant, so the argument must be wrapped as one for the call to
                    // match.
                    QMetaObject::invokeMethod(Find("connectionPage"), "enterPassword",
                                              Q_ARG(QVariant, QStringLiteral("admin")));
                }
                if (Shown("connectionUserList"))
                    QMetaObject::invokeMethod(Find("connectionPage"), "chooseUser", Q_ARG(QVariant, 0));
                if (Shown("connectionReconfigure"))
                    Click("connectionReconfigureYes");
                return Shown("connectionConnected");
            },
            60000);
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cRemoteConnectionManagerInterface> mInterface;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    // Owned by mView and valid only until that is reset.
    QQuickItem *mRoot = nullptr;
    // The manager's states when the page went offline too early.
    std::string mOfflineBeforeClearedAway;
};

TEST_F(ConnectionPage, ConnectTakesOnlyAnAddressAndReachesTheUnitAndBack)
{
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    EXPECT_TRUE(Shown("connectionOffline"));
    EXPECT_EQ(Text("systemSetupState"), QStringLiteral("Offline"));
    EXPECT_TRUE(Enabled("connectionCustomAddress")) << "the typed address is the first, chosen entry";
    // One stray letter after a valid address is enough to keep Connect disabled; the same text
    // without it enables the key.
    Type("connectionCustomAddress", "127.0.0.2x");
    EXPECT_FALSE(Enabled("connectionConnect"));
    Type("connectionCustomAddress", "127.0.0.2");
    EXPECT_TRUE(Enabled("connectionConnect"));

    Click("connectionConnect");
    // Leaving Offline is waited for by itself, so a click that starts nothing fails here and not
    // after the long wait for a connection.
    ASSERT_TRUE(WaitUntil([&] { return Text("systemSetupState") != QStringLiteral("Offline"); }));
    ASSERT_TRUE(AnswerUntilConnected()) << ActiveStates();
    EXPECT_EQ(Text("systemSetupState"), QStringLiteral("Connected"));
    EXPECT_TRUE(mRoot->property("connectedStateFlag").toBool()) << "the tab bar's online mark";
    EXPECT_FALSE(Text("connectionUnitName").isEmpty());
    // The page's name is compared with the back end's, so a text that is merely filled in does not
    // pass.
    EXPECT_EQ(Text("connectionUnitName"), mInterface->currentUnitName());

    Click("connectionDisconnect");
    ASSERT_TRUE(WaitUntil([&] { return Text("systemSetupState") == QStringLiteral("Offline"); }));
    EXPECT_FALSE(mRoot->property("connectedStateFlag").toBool());
    EXPECT_TRUE(Shown("connectionOffline"));
    // The user's own end is no loss: the rack's link closing as asked
    // leaves no notice.
    EXPECT_FALSE(Shown("connectionFailure")) << Text("connectionFailureText").toStdString();
}

TEST_F(ConnectionPage, CancelWhileConnectingReturnsToOffline)
{
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    Type("connectionCustomAddress", "127.0.0.2");
    Click("connectionConnect");
    ASSERT_TRUE(WaitUntil([&] { return Shown("connectionConnecting"); }));
    ASSERT_NE(Find("connectionProgress"), nullptr);
    // Through the user's part, until the links are being made.
    ASSERT_TRUE(WaitWhileConfiguring(
        [&] {
            if (Shown("connectionPasswordPrompt"))
                QMetaObject::invokeMethod(Find("connectionPage"), "enterPassword",
                                          Q_ARG(QVariant, QStringLiteral("admin")));
            // All three are read in one poll: the password is done with, the bar has reached 0.3
            // and the manager is in Connecting. Cancel is thus pressed while links are being made,
            // not during the questions.
            return !Shown("connectionPasswordPrompt") && mInterface->progressBarLevel() >= 0.3f &&
                   InState("Connecting");
        },
        WaitLimits::ConditionMs()))
        << ActiveStates();
    // The bar's drawn width must follow the level that was just read from the interface.
    EXPECT_GT(Find("connectionProgress")->width(), 0.0);
    Click("connectionCancel");
    ASSERT_TRUE(
        WaitUntil([&] { return Text("systemSetupState") == QStringLiteral("Offline"); }, WaitLimits::ConditionMs()))
        << ActiveStates();
    EXPECT_TRUE(Shown("connectionOffline"));
    EXPECT_FALSE(Shown("connectionFailure")) << Text("connectionFailureText").toStdString();
    EXPECT_TRUE(InState("Unconnected")) << ActiveStates();
    EXPECT_EQ(mOfflineBeforeClearedAway, "");
    // The table is polled because its connections may go after the page has already turned
    // Offline.
    EXPECT_TRUE(WaitUntil([&] { return mTable->GetNumberOfConnections() == 0; }));
}

TEST_F(ConnectionPage, ACancelPressedAsTheAttemptBeginsStillEndsIt)
{
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    Type("connectionCustomAddress", "127.0.0.2");
    Click("connectionConnect");
    // Click waits only until Cancel can be pressed, and nothing answers the unit in between, so
    // the cancel lands at the earliest moment the page allows.
    Click("connectionCancel");
    ASSERT_TRUE(
        WaitUntil([&] { return Text("systemSetupState") == QStringLiteral("Offline"); }, WaitLimits::ConditionMs()))
        << ActiveStates();
    EXPECT_FALSE(Shown("connectionPasswordPrompt"));
    EXPECT_EQ(mOfflineBeforeClearedAway, "");
    // Both are tested in the same poll, so the manager must be at rest and the table empty at one
    // time.
    EXPECT_TRUE(WaitUntil([&] { return InState("Unconnected") && mTable->GetNumberOfConnections() == 0; }));
}

TEST_F(ConnectionPage, AUnitThatDoesNotAnswerIsNamedWithTheReason)
{
    // No rack has been made yet in this test, so nothing answers the attempt.
    Type("connectionCustomAddress", "127.0.0.3");
    Click("connectionConnect");
    ASSERT_TRUE(WaitUntil([&] { return Shown("connectionFailure"); }, WaitLimits::ConditionMs())) << ActiveStates();
    EXPECT_TRUE(Text("connectionFailureText").contains(QStringLiteral("127.0.0.3")));
    EXPECT_TRUE(Text("connectionFailureText").contains(QStringLiteral("Failed to discover remote unit")))
        << Text("connectionFailureText").toStdString();
    // The notice and the Offline state are waited for separately, as the notice may show before
    // the attempt is cleared away.
    ASSERT_TRUE(WaitUntil([&] { return Text("systemSetupState") == QStringLiteral("Offline"); }));
    EXPECT_EQ(mOfflineBeforeClearedAway, "");
    // Offline, the page takes the next attempt at once.
    Type("connectionCustomAddress", "127.0.0.2");
    // The rack is made only now, after the failure. The second attempt uses the same page,
    // interface and manager, so anything left over from the first would show here.
    MakeMatchingRack(AdminOnly(QStringLiteral("admin")));
    Click("connectionConnect");
    ASSERT_TRUE(AnswerUntilConnected()) << ActiveStates();
}

// The state above the page grows and shrinks with the page: in a small
// window it stays clear of the Pull, Push and Connect keys, and at the
// page's own size it keeps its 40 pixels.
TEST_F(ConnectionPage, TheStateStaysClearOfTheKeysAtEverySize)
{
    // Maps the whole rectangle, size included, to the scene, so items with different parents and
    // scales can be compared.
    auto rectOf = [&](const char *name) {
        QQuickItem *item = Find(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    for (const QSize size : {QSize(800, 600), QSize(1356, 708), QSize(2732, 1959)})
    {
        SCOPED_TRACE(size.width());
        mView->resize(size);
        // The root takes its new width through the view's resize handling, so rectangles are read
        // only after it has arrived.
        ASSERT_TRUE(WaitUntil([&] { return qFuzzyCompare(mRoot->width(), qreal(size.width())); }));
        const QRectF state = rectOf("systemSetupState");
        ASSERT_FALSE(state.isEmpty());
        for (const char *key : {"connectionPull", "connectionPush", "connectionConnect"})
            EXPECT_FALSE(state.intersects(rectOf(key))) << key;
    }
    // The view still has the loop's last size, 2732 by 1959, when the font is read.
    EXPECT_EQ(Find("systemSetupState")->property("font").value<QFont>().pixelSize(), 40);
}
