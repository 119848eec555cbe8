// The input socket popup on the real I/O screen host, rendered offscreen:
// its preamp block on rack local input 3 (48 V only after a hold, pad, the
// gain and its label, the scene-recall safe), its AES block on a remote
// I/O box's pair and on an AES card's pair, the host's controllers linked
// while a block exists, and the preamp permission.
#include "SocketControllersFixture.h"

#include "../FormTestControlData.h"
#include "QVTCommon/Protocol/AnalogueInputProtocol.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTQtGUIComponents/QmlBackEnds/QmlControlSupport.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include <QQmlComponent>
#include <QQmlContext>

namespace SocketControllersFixture
{
// Puts the real widget on screen and opens popups in its QML context, so that clicks travel the
// whole way from the button through the widget's controllers to the rack or box at the far end.
// The tests then check both ends.
class InputSocketPopupTest : public SocketControllersTest
{
protected:
    void SetUp() override
    {
        SocketControllersTest::SetUp();
        // A fatal failure in the base SetUp() returns from that function only, so it has to be
        // asked about here before the widget is built on a half-made fixture.
        if (HasFatalFailure())
            return;
        // The host registers the screen's own types; the controls' types
        // and singletons come with the program's start-up.
        RegisterQmlControlTypesOnce();
        // The listener is attached before the widget is created, so warnings raised while the
        // screen loads are collected as well. Tests that end by expecting an empty list cover that
        // part too.
        QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
        mWarningsConnection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                mQmlWarnings.append(warning.toString());
        });
        mWidget = std::make_unique<cPatchingMatrixWidget>(FormTestControlData(), nullptr);
        mWidget->resize(1024, 768);
        mWidget->show();
        // Clicks are aimed at positions taken from the laid-out scene, so the window has to be up
        // before a test starts.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mWidget.get()));
        ASSERT_NE(mWidget->rootObject(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Settled());
    }
    void TearDown() override
    {
        // The popup sits on the widget's root item and uses its context, so it goes before the
        // widget does. If a test has already deleted it, the pointer is null and this does
        // nothing.
        delete mPopup.data();
        mWidget.reset();
        // processEvents() does not deliver deferred deletions, so they are sent explicitly, before
        // the core is settled and the base fixture is taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(cCoreRunner::Settle());
        SocketControllersTest::TearDown();
    }

    // The popup of a socket, as its header cell opens it: on the screen's
    // root, with the title and assignments it is shown with.
    QQuickItem *Open(cSocketProxy *socket)
    {
        // One popup at a time: the previous one is gone before the next is created, so Find()
        // cannot come across its items.
        delete mPopup.data();
        QQmlComponent component(cQMLEngineManager::Instance()->GetEngine(),
                                QUrl(QStringLiteral("qrc:/IO/InputSocketInfoPopup.qml")));
        if (!component.isReady())
        {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        // Creation is split in two so that the parent and the socket are in place before
        // completeCreate(). Completion handlers in the popup then already see the socket they are
        // to work on.
        QObject *created = component.beginCreate(mWidget->GetContext());
        // Null both when creation failed and when the root is not an item. In the second case the
        // object still exists and has to be deleted here.
        auto *popup = qobject_cast<QQuickItem *>(created);
        if (!popup)
        {
            ADD_FAILURE() << "no popup item";
            delete created;
            return nullptr;
        }
        popup->setParentItem(mWidget->rootObject());
        popup->setProperty("socket", QVariant::fromValue(static_cast<QObject *>(socket)));
        component.completeCreate();
        popup->setProperty("title", socket->GetName() + QStringLiteral(" Information"));
        popup->setProperty("message", QStringLiteral("Assignments:\n") + socket->GetAssignmentsDescription());
        popup->setProperty("visible", true);
        mPopup = popup;
        Settled();
        return popup;
    }
    QQuickItem *Find(const char *name) const
    {
        // Null when no popup is open as well as when the name is unknown, so the helpers below
        // check for it.
        return mPopup ? mPopup->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }
    QString Text(const char *name) const
    {
        const QQuickItem *item = Find(name);
        // The placeholder makes a missing item readable in a failed comparison, where an empty
        // text could pass for an empty label.
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    bool On(const char *name) const
    {
        const QQuickItem *item = Find(name);
        return item && item->property("on").toBool();
    }
    QPoint Centre(const char *name) const
    {
        const QQuickItem *item = Find(name);
        // The item's middle in scene coordinates, which is where the mouse events are sent. An
        // item of 100 by 40 at (200, 300) gives (250, 320); a missing one gives a point outside
        // the widget.
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
    }
    void Click(const char *name)
    {
        // A fatal check in a helper ends the helper alone, which is why callers wrap Click() in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(Find(name), nullptr) << name;
        QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, Centre(name));
        QCoreApplication::processEvents();
    }
    // The timer a held button waits on.
    bool Holding(const char *name) const
    {
        const QQuickItem *button = Find(name);
        if (!button)
            return false;
        // A QML Timer is a plain child object and not a visual item, and its class is private to
        // Qt, so it is recognised by its class name. The first one found decides the answer.
        for (const QObject *child : button->children())
            if (child->inherits("QQmlTimer"))
                return child->property("running").toBool();
        return false;
    }
    // A user without the preamp permission, or the admin.
    void LogIn(bool preampPermission)
    {
        if (preampPermission)
        {
            cUserProfile admin;
            admin.CreateAdminProfile();
            mProfiles->Manager()->SetUserProfile(0, admin);
            ASSERT_TRUE(mProfiles->Manager()->LoginUser(0, admin.GetPasswordValue(), nullptr));
        }
        else
            mProfiles->Refuse({10});
        QCoreApplication::processEvents();
        // Asks the widget itself, so that a test does not go on before the change of user has
        // reached the screen.
        ASSERT_EQ(mWidget->haveInputPreAmpPermission(), preampPermission);
    }

    std::unique_ptr<cPatchingMatrixWidget> mWidget;
    // Turns null by itself when the popup is deleted, which is what lets tests delete it and
    // TearDown do so again.
    QPointer<QQuickItem> mPopup;
};

TEST_F(InputSocketPopupTest, ThePreampBlockDrivesTheSocketsPreampWhileItExists)
{
    cMicPreController *micPre = mWidget->micPreController();
    ASSERT_NE(micPre, nullptr);
    // Nothing is linked before the popup opens, so the link found further down must come from the
    // popup.
    EXPECT_FALSE(micPre->IsLinked());
    cSocketProxy *socket = RackInput(2);
    socket->setExists(true);
    ASSERT_TRUE(socket->HasPreamp());
    ASSERT_NE(Open(socket), nullptr);
    EXPECT_EQ(Text("socketInfoTitle"), socket->GetName() + QStringLiteral(" Information"));
    ASSERT_TRUE(Find("micPreControls")->property("active").toBool());
    EXPECT_FALSE(Find("aesInControls")->property("active").toBool());
    EXPECT_TRUE(micPre->IsLinked());
    EXPECT_EQ(micPre->GetLinkedSocket(), socket);

    // 48 V: a press released before the hold is over does nothing.
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, Centre("phantomPowerButton"));
    EXPECT_TRUE(Holding("phantomPowerButton"));
    QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, Centre("phantomPowerButton"));
    EXPECT_FALSE(Holding("phantomPowerButton"));
    // Leaves time for a wrongly sent change to arrive, since the two checks that follow are about
    // something not happening. They look at the controller and at the preamp itself.
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_FALSE(micPre->phantomPower());
    EXPECT_FALSE(Preamp(2)->GetPhantomPower());
    // Held on, it switches once the hold is over.
    QTest::mousePress(mWidget.get(), Qt::LeftButton, Qt::NoModifier, Centre("phantomPowerButton"));
    // The button stays pressed during this wait; the release comes after the preamp has switched.
    EXPECT_TRUE(Until([&] { return Preamp(2)->GetPhantomPower(); }));
    QTest::mouseRelease(mWidget.get(), Qt::LeftButton, Qt::NoModifier, Centre("phantomPowerButton"));
    EXPECT_TRUE(On("phantomPowerButton"));

    // The gain's label shows 20 dB less while the pad is in.
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), AnalogueInputProtocol::P_GAIN, {0xA8, 0x00}));
    EXPECT_TRUE(Until([&] { return Text("gainText") == QStringLiteral("40 dB"); })) << Text("gainText").toStdString();
    ASSERT_NO_FATAL_FAILURE(Click("padButton"));
    EXPECT_TRUE(On("padButton"));
    // 40 dB less the pad's 20. The label is expected right after the click, while the preamp's own
    // state is waited for in the next line.
    EXPECT_EQ(Text("gainText"), QStringLiteral("20 dB"));
    EXPECT_TRUE(Until([&] { return Preamp(2)->GetPad(); }));
    // The pad taken out on the rack shows here too.
    ASSERT_NO_FATAL_FAILURE(ChangeOnRack(Preamp(2), AnalogueInputProtocol::P_PAD, {0}));
    EXPECT_TRUE(Until([&] { return !On("padButton"); }));
    EXPECT_EQ(Text("gainText"), QStringLiteral("40 dB"));

    // A rack preamp can be kept safe from scene recalls.
    ASSERT_TRUE(socket->HasSafe());
    EXPECT_TRUE(Find("micPreSafeButton")->isVisible());
    EXPECT_EQ(Text("micPreSafeButton"), QStringLiteral("Safe"));
    ASSERT_NO_FATAL_FAILURE(Click("micPreSafeButton"));
    EXPECT_TRUE(Until([&] { return PreampSafe(2); }));
    EXPECT_TRUE(On("micPreSafeButton"));

    // Closing the popup takes the block and its links away.
    delete mPopup.data();
    QCoreApplication::processEvents();
    // The controller belongs to the widget and lives on, so it must have let go of the socket when
    // the block was destroyed.
    EXPECT_FALSE(micPre->IsLinked());
    EXPECT_TRUE(mQmlWarnings.isEmpty()) << mQmlWarnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InputSocketPopupTest, TheAESBlockNamesItsPairAndBypassesItsConverter)
{
    cAESInSRCBypassController *aes = mWidget->aesInSRCBypassController();
    ASSERT_NE(aes, nullptr);
    cSurfaceStandIn *card = mAESCard.get();
    // Pairs are counted from 0, so card inputs 3/4, of which CardInput(2) is the first, are pair
    // 1.
    const UWORD cardPair = DigitalIOProtocol::AESCardInputPair(1);
    const struct
    {
        const char *mName;
        cSocketProxy *mSocket;
        const char *mCaption;
        bool mSafe;
        // Asks the far end and not the controller. For the box that is the pair's own state; for
        // the card it is the last message received, whose single byte must be 1 for bypassed and 0
        // for not.
        std::function<bool(bool)> mBypassed;
    } cases[] = {
        {"remote box input 5", RemoteInput(4), "AES In 5/6 SRC", true,
         [this](bool on) { return mRemoteInput->GetSRCBypass() == on; }},
        {"remote box input 6", RemoteInput(5), "AES In 5/6 SRC", true,
         [this](bool on) { return mRemoteInput->GetSRCBypass() == on; }},
        {"AES card input 3", CardInput(2), "AES In 3/4 SRC", false,
         [card](bool on) {
             const std::vector<sReceived> sent = card->ReceivedWithMethod(cardPair);
             return !sent.empty() && sent.back().mPayload == std::vector<UBYTE>{UBYTE(on)};
         }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        c.mSocket->setExists(true);
        // The socket is made an AES one before the popup opens, because the popup chooses its
        // block from what the socket offers at that point.
        c.mSocket->SetSocketType(cSocket::SOCKET_AES);
        ASSERT_TRUE(c.mSocket->HasSRCBypass());
        ASSERT_NE(Open(c.mSocket), nullptr);
        ASSERT_TRUE(Find("aesInControls")->property("active").toBool());
        EXPECT_EQ(aes->GetLinkedSocket(), c.mSocket);
        EXPECT_TRUE(aes->IsLinked());
        // Either half names the whole pair: inputs 5 and 6 of the box both give "5/6".
        EXPECT_EQ(Text("aesCaption"), QString::fromLatin1(c.mCaption));
        // "In" bypasses the converter, "Out" brings it back.
        EXPECT_EQ(Text("srcBypassButton"), QStringLiteral("In"));
        EXPECT_FALSE(Find("srcBypassedText")->isVisible());
        ASSERT_NO_FATAL_FAILURE(Click("srcBypassButton"));
        EXPECT_TRUE(Until([&] { return c.mBypassed(true); }));
        EXPECT_EQ(Text("srcBypassButton"), QStringLiteral("Out"));
        EXPECT_FALSE(On("srcBypassButton"));
        EXPECT_TRUE(Find("srcBypassedText")->isVisible());
        EXPECT_EQ(Text("srcBypassedText"), QStringLiteral("SRC Bypassed"));
        // Besides testing the way back, this restores the pair for the next case. Box inputs 5 and
        // 6 share one converter, so the second case would otherwise start out bypassed and not
        // find "In".
        ASSERT_NO_FATAL_FAILURE(Click("srcBypassButton"));
        EXPECT_TRUE(Until([&] { return c.mBypassed(false); }));
        EXPECT_EQ(Text("srcBypassButton"), QStringLiteral("In"));
        // Only a socket that keeps a scene-recall safe offers it.
        ASSERT_NE(Find("aesSafeButton"), nullptr);
        EXPECT_EQ(Find("aesSafeButton")->isVisible(), c.mSafe);
        delete mPopup.data();
        QCoreApplication::processEvents();
        // Checked in each round, so every popup is shown to make its own link and not to inherit
        // the one before.
        EXPECT_FALSE(aes->IsLinked());
    }
    EXPECT_TRUE(mQmlWarnings.isEmpty()) << mQmlWarnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(InputSocketPopupTest, WithoutThePreampPermissionATouchOnlyExplains)
{
    cSocketProxy *socket = RackInput(2);
    socket->setExists(true);
    // The user is changed before the popup opens, so the popup is built without the permission.
    ASSERT_NO_FATAL_FAILURE(LogIn(false));
    ASSERT_NE(Open(socket), nullptr);
    ASSERT_NO_FATAL_FAILURE(Click("padButton"));
    QQuickItem *message = mPopup->findChild<QQuickItem *>(QStringLiteral("permissionBlockedPopup"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    const QQuickItem *title = message->findChild<QQuickItem *>(QStringLiteral("popupMessageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("User Permissions"));
    // Neither the controller nor the button may have moved; the touch must be stopped before it
    // reaches the controller.
    EXPECT_FALSE(mWidget->micPreController()->pad());
    EXPECT_FALSE(On("padButton"));
    // With the permission back the same touch acts.
    ASSERT_NO_FATAL_FAILURE(LogIn(true));
    ASSERT_NO_FATAL_FAILURE(Click("padButton"));
    // The controller changes at once, and the preamp on the rack follows, which is why the next
    // line waits.
    EXPECT_TRUE(mWidget->micPreController()->pad());
    EXPECT_TRUE(Until([&] { return Preamp(2)->GetPad(); }));
}
} // namespace SocketControllersFixture
