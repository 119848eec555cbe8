// The unit update page as the user meets it, rendered offscreen over the
// real back end and its real worker: what the form lets the user do, the
// message each outcome raises and whether its "Ok" resets the page, the
// status rows, and a whole update of a rack on loopback.
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionManagerInterface.h"
#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"
#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "Support/FakeUpdateRack.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"
#include "Support/TestArchives.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace UnitUpdatePageTest
{
using C = cStageBoxUpdateComponent;

// The page, its back end and the address check it uses, all real.
class cPage
{
public:
    // A null back end becomes a default one, so a test passes its own when it needs other firmware
    // files. The source picks the scene. If the QML fails to load, the constructor returns early
    // with mRoot null, which is why each test asserts mRoot before it touches the page.
    explicit cPage(std::unique_ptr<cUnitUpdatePageBackend> backend = nullptr,
                   const QUrl &source = QUrl(QStringLiteral("qrc:/qml/UnitUpdatePage.qml")))
        : mBackend(backend ? std::move(backend) : std::make_unique<cUnitUpdatePageBackend>())
    {
        // The static's initialiser runs once in the process, at the first page built, and ahead of
        // the first setSource. Later pages skip it.
        static const bool registered = [] {
            RegisterMetaTypes();
            InitGraphicsGlobals();
            return true;
        }();
        (void)registered;
        // The root item is stretched to the widget, so scene coordinates and widget coordinates
        // agree. Click relies on this when it turns an item's centre into a mouse position.
        mView.setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView.resize(1356, 708);
        mView.setSource(source);
        mRoot = mView.rootObject();
        if (mRoot == nullptr)
            return;
        // The two scenes name the same interface differently: the update page takes it as
        // connectionInterface, any other source, such as the system page's scene, as backEnd.
        mRoot->setProperty(source.fileName() == "UnitUpdatePage.qml" ? "connectionInterface" : "backEnd",
                           QVariant::fromValue<QObject *>(&mInterface));
        // QML receives a bare pointer. mBackend keeps the ownership, so the back end must outlive
        // the view.
        mRoot->setProperty("updateBackend", QVariant::fromValue<QObject *>(mBackend.get()));
        mView.show();
        // An EXPECT, because a fatal assertion returns from its function and gtest does not allow
        // that in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&mView));
    }

    // Gives null when the page has no such item. Text, Shown and Enabled cope with that, while
    // code that uses the pointer directly must be sure of the name.
    QQuickItem *Find(const QString &name) const { return Find(mRoot, name); }
    QString Text(const QString &name) const
    {
        // A missing item yields a text that names it, so a failed comparison says which item was
        // not found instead of crashing.
        QQuickItem *item = Find(name);
        return item ? item->property("text").toString() : QString("<no %1>").arg(name);
    }
    bool Shown(const QString &name) const
    {
        // isVisible is the effective state: an item inside a hidden parent counts as hidden,
        // whatever its own property says. A missing item also counts as not shown.
        QQuickItem *item = Find(name);
        return item != nullptr && item->isVisible();
    }
    bool Enabled(const QString &name) const
    {
        // As with visibility, a disabled parent makes the item disabled, so this answers whether
        // the user could operate it.
        QQuickItem *item = Find(name);
        return item != nullptr && item->isEnabled();
    }
    // A press and release at the item's centre, as a finger does.
    void Click(const QString &name)
    {
        // Items just shown are placed at the scene's next polish.
        Settle();
        QQuickItem *item = Find(name);
        // A fatal assertion leaves Click only, not the test that called it. The test runs on
        // without the click having been made.
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The click is sent to the window at this point, not to the item. Whatever lies on top
        // there receives it, so a layer covering a button takes the touch as it would for the
        // user.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&mView, Qt::LeftButton, Qt::NoModifier, centre);
    }
    // Posted events handled, then one frame drawn: drawing polishes the
    // scene first, so bindings and placed items are current.
    void Settle()
    {
        QCoreApplication::processEvents();
        (void)mView.grabFramebuffer();
    }
    // Sets the text property directly, without key events. It therefore works on a disabled field
    // too, which the listed rack case uses to empty the closed address field.
    void Type(const QString &field, const QString &text)
    {
        QQuickItem *item = Find(field);
        ASSERT_NE(item, nullptr) << field.toStdString();
        item->setProperty("text", text);
    }
    // A status row's item by its name inside the row.
    QQuickItem *InRow(const QString &row, const QString &name) const { return Find(Find(row), name); }

    // Members are destroyed in reverse order: the view with its QML goes first, then the interface
    // and the back end it was given. Moving mView above them would leave the scene holding dead
    // objects while it is torn down.
    std::unique_ptr<cUnitUpdatePageBackend> mBackend;
    cRemoteConnectionManagerInterface mInterface;
    cQQuickWidgetWithOwnContext mView;
    // Owned by the view. Null when the scene did not load.
    QQuickItem *mRoot = nullptr;

private:
    // Depth first, the item itself before its children, and the first match wins, so a name used
    // in several rows must be looked up from its row through InRow. The search follows visual
    // children rather than QObject children, which is what places an item on the page.
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        // Lets searches be chained: InRow with an unknown row hands null in here and gets null
        // back.
        if (item == nullptr)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }
};

// Makes the record the tests hand to the back end as if the unit finder had heard or lost a rack.
// To lose a rack, pass the same name and address it was found with.
sUnit Rack(const QString &name, const QString &address)
{
    sUnit unit;
    unit.mHostAddress = QHostAddress(address);
    unit.mUnitName = name;
    unit.mFindString = QLatin1String(cRemoteConnectionManagerInterface::RACK_FIND_STRING);
    return unit;
}

TEST(UnitUpdatePage, ConnectIsOfferedForAValidAddressOrAListedRackAndSendsWhatWasChosen)
{
    cPage page;
    ASSERT_NE(page.mRoot, nullptr);
    // These texts have to be right with no rack connected. The new version of the main firmware is
    // shown before any connection, while the current version is still unknown.
    EXPECT_EQ(page.Text("programFirmwareVersion"), "Vantor Firmware Version: V1.9A - Rev. 81794");
    EXPECT_EQ(page.Text("targetAddressText"), "(Not Connected)");
    EXPECT_EQ(page.InRow("firmwareRow", "componentCurrentVersion")->property("text").toString(), "Not Connected");
    EXPECT_EQ(page.InRow("mainFirmwareRow", "componentNewVersion")->property("text").toString(), "Version 3.4");
    EXPECT_FALSE(page.Shown("updateButton"));
    EXPECT_FALSE(page.Shown("cancelButton"));

    // Rejected are, among others, an address of three parts, a last part of four digits and
    // letters in place of numbers. Each leaves the button closed.
    for (const char *address : {"", "127.0.0", "127.0.0.1234", "a.b.c.d"})
    {
        page.Type("addressField", address);
        EXPECT_FALSE(page.Enabled("connectButton")) << address;
    }
    page.Type("addressField", "127.0.0.2");
    page.Type("passwordField", "rack admin");
    EXPECT_TRUE(page.Enabled("connectButton"));
    // The spy listens before the click, and the count of one proves that a single touch sends a
    // single request.
    QSignalSpy requests(page.mBackend.get(), &cUnitUpdatePageBackend::connectToStageBoxRequest);
    page.Click("connectButton");
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toString(), "");
    EXPECT_EQ(requests[0][1].toString(), "127.0.0.2");
    // The password goes out encrypted after being filled up with spaces to 16 characters: "rack
    // admin" has 10, so 6 spaces follow. Encrypting the unpadded text here would not describe what
    // the page sends.
    EXPECT_EQ(requests[0][2].value<ULONG>(), cEncryption::EncryptPassword("rack admin      "));
    // Connecting: only "Connect To Unit" is closed to a second request; the
    // list, the password and the address of "Custom" stay open.
    EXPECT_FALSE(page.Enabled("connectButton"));
    EXPECT_TRUE(page.Enabled("addressField"));
    EXPECT_TRUE(page.Enabled("unitList"));
    EXPECT_TRUE(page.Enabled("passwordField"));

    // A listed rack, chosen in the list, goes by its name.
    page.mBackend->Reset();
    EXPECT_EQ(page.Find("unitList")->property("displayText").toString(), "Custom");
    page.mBackend->HandleUnitFinderUnitFound(Rack("Rack One", "127.0.0.3"));
    // Entry 0 of the list is "Custom", so the first rack found is entry 1.
    page.mBackend->userChangedSelectedUnit(1);
    page.Settle();
    EXPECT_EQ(page.Find("unitList")->property("currentIndex").toInt(), 1);
    EXPECT_FALSE(page.Enabled("addressField"));
    // With a listed rack chosen, the typed address no longer matters: emptying it must not close
    // the connect button.
    page.Type("addressField", "");
    EXPECT_TRUE(page.Enabled("connectButton"));
    // Drops the request made with "Custom", so the count and the index 0 below belong to the
    // second click.
    requests.clear();
    page.Click("connectButton");
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests[0][0].toString(), "Rack One");
    // The address sent is the one the finder reported for the rack, not the text of the field.
    EXPECT_EQ(requests[0][1].toString(), "127.0.0.3");
}

// The back end's choice moves the list box: when the chosen rack leaves the
// network, "Custom" is chosen again and its address can be typed.
TEST(UnitUpdatePage, TheListBoxFollowsTheBackEndsChoiceWhenTheChosenRackGoes)
{
    cPage page;
    ASSERT_NE(page.mRoot, nullptr);
    cUnitUpdatePageBackend *b = page.mBackend.get();
    b->HandleUnitFinderUnitFound(Rack("Rack One", "127.0.0.3"));
    b->HandleUnitFinderUnitFound(Rack("Rack Two", "127.0.0.4"));
    // Racks are listed after "Custom" in the order they were found, which makes Rack Two entry 2.
    b->userChangedSelectedUnit(2);
    page.Settle();
    ASSERT_EQ(page.Find("unitList")->property("currentIndex").toInt(), 2);
    EXPECT_FALSE(page.Enabled("addressField"));

    // The chosen rack is the one that goes. Rack One is still on the network, yet the choice falls
    // back to entry 0 and not to the neighbour.
    b->HandleUnitFinderUnitLost(Rack("Rack Two", "127.0.0.4"));
    page.Settle();
    EXPECT_EQ(page.Find("unitList")->property("currentIndex").toInt(), 0);
    EXPECT_EQ(page.Find("unitList")->property("displayText").toString(), "Custom");
    EXPECT_TRUE(page.Enabled("addressField"));
}

TEST(UnitUpdatePage, EachOutcomeRaisesItsMessageAndSomeResetThePageOnOk)
{
    cPage page;
    ASSERT_NE(page.mRoot, nullptr);
    cUnitUpdatePageBackend *b = page.mBackend.get();
    struct sCase
    {
        // Emits the back end's signal directly, so each message is tested without a rack or a
        // worker having to reach that outcome.
        std::function<void()> mRaise;
        const char *mTitle;
        const char *mMessage;
        // Whether "Ok" must ask for a reset. The reboot warning must not, because the update is
        // still running when the user confirms it. The success message and the failed connection
        // do not ask either.
        bool mResets;
    };
    const std::vector<sCase> cases = {
        {[b] { emit b->authenticationResult(false); }, "Error", "Authentication failed, password incorrect", true},
        {[b] { emit b->unitFirmwareupdateFailed(); }, "Error",
         "Firmware update failed, Please restart your VodAzuv and try again", true},
        {[b] { emit b->unitWillRebootWarning(); }, "Updated Firmware", "The VodAzuv will now reboot to complete update",
         false},
        {[b] { emit b->belowMinimumFirmwareVersionWarning(); }, "Incompatible Version",
         "This updater only supports upgrading from version V1.9 and higher", true},
        {[b] { emit b->updateSuccess(); }, "Update Success", "VodAzuv firmware update complete", false},
        {[b] { emit b->stageBoxNotFound(); }, "Connection Failure", "Failed to connected to VodAzuv", false},
        {[b] { emit b->failedToReadFirmwareVersion(); }, "Error", "Failed to read VodAzuv Firmware version", true},
        {[b] { emit b->unitFailedToReboot(); }, "Error",
         "VodAzuv failed to reboot after update. Please restart your VodAzuv", true},
        {[b] { emit b->failedToFindNewFirmwareFiles(); }, "Error", "Failed to open new Firmware update files", true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mMessage);
        // Also checks the previous round: its "Ok" must have left the layer closed, or the next
        // message would be judged on an old one.
        EXPECT_FALSE(page.Shown("messageLayer"));
        c.mRaise();
        page.Settle();
        EXPECT_TRUE(page.Shown("messageLayer"));
        EXPECT_EQ(page.Text("messageTitle"), c.mTitle);
        EXPECT_EQ(page.Text("messageText"), c.mMessage);
        // Made anew for each case and after the message is raised, so it counts only what this
        // "Ok" causes.
        QSignalSpy resets(b, &cUnitUpdatePageBackend::resetStageBoxQueryRequest);
        page.Click("messageOk");
        // Read straight after the click without settling: the touch itself has to close the layer.
        EXPECT_FALSE(page.Shown("messageLayer"));
        EXPECT_EQ(resets.count(), c.mResets ? 1 : 0);
    }
    // An authentication that passed says nothing.
    emit b->authenticationResult(true);
    EXPECT_FALSE(page.Shown("messageLayer"));
}

TEST(UnitUpdatePage, StatusRowsShowTheStateTextAndIcon)
{
    cPage page;
    ASSERT_NE(page.mRoot, nullptr);
    // The row is driven through the back end's own component, so its states can be stepped through
    // without a rack.
    C *row = page.mBackend->stageBoxFirmware();
    struct sCase
    {
        C::eUpdateState mState;
        const char *mStatus;
        // An empty path stands for no icon, and the icon item must then be hidden.
        const char *mIcon;
        // Whether the icon rotates, which marks the states where work is going on: uploading,
        // extracting and updating.
        bool mTurning;
    };
    const std::vector<sCase> cases = {
        {C::NotConnected, "", "", false},
        {C::Ready, "", "qrc:/Images/Tick.png", false},
        {C::Pending, "Pending", "qrc:/Images/Pending.png", false},
        {C::Uploading, "Uploading...", "qrc:/Images/Blue_arrow.png", true},
        {C::Extracting, "Extracting...", "qrc:/Images/Blue_arrow.png", true},
        {C::Updating, "Updating...", "qrc:/Images/Blue_arrow.png", true},
        {C::UpdatedSuccessfully, "Updated Successfully", "qrc:/Images/Tick.png", false},
        {C::FailedUpdate, "Update Failed", "qrc:/Images/Cross.png", false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mState));
        row->setUpdateState(c.mState);
        page.Settle();
        EXPECT_TRUE(page.Shown("firmwareRow"));
        EXPECT_EQ(page.InRow("firmwareRow", "componentStatus")->property("text").toString(), c.mStatus);
        QQuickItem *icon = page.InRow("firmwareRow", "componentIcon");
        EXPECT_EQ(icon->property("source").toUrl().toString(), c.mIcon);
        EXPECT_EQ(icon->isVisible(), *c.mIcon != 0);
        // Asked only when a source is set, since an Image without one never becomes Ready.
        if (*c.mIcon)
            EXPECT_EQ(icon->property("status").toInt(), 1) << "the image loads"; // Image.Ready
        // The reference angle is taken after the new state has settled. The turning states end as
        // soon as the angle differs, so no speed is assumed.
        const qreal before = icon->rotation();
        if (c.mTurning)
            EXPECT_TRUE(QTest::qWaitFor([&] { return icon->rotation() != before; }, WaitLimits::ConditionMs()));
        else
        {
            // The wait keeps handling events, so an animation left running by the state before
            // would move the icon here. UpdatedSuccessfully follows Updating in the table and
            // covers exactly that.
            QTest::qWait(150);
            EXPECT_EQ(icon->rotation(), before) << "a still icon does not turn";
        }
    }
    row->setCurrentVersion("V1.9A");
    EXPECT_EQ(page.InRow("firmwareRow", "componentCurrentVersion")->property("text").toString(), "V1.9A");
    // NoFirmware removes only the row of its own component. The other row stays.
    row->setUpdateState(C::NoFirmware);
    EXPECT_FALSE(page.Shown("firmwareRow"));
    EXPECT_TRUE(page.Shown("mainFirmwareRow"));
}

// The system page inside a scene that has the main scene's two flags.
TEST(UnitUpdatePage, TheSystemPageBlocksEveryTabWhileAnUpdateRunsAndSaysWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile scene(folder.filePath("Scene.qml"));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    // The root is its own mainScene, so the flags the page writes to the main scene land on the
    // root item, where the test can read them as properties.
    scene.write("import QtQuick 2.15\n"
                "import \"qrc:/qml\"\n"
                "SystemSetupPage {\n"
                "    id: page\n"
                "    property bool connectedStateFlag: false\n"
                "    property bool tabBarBlocked: false\n"
                "    mainScene: page\n"
                "}\n");
    // Closing writes the buffered text to disk. The view opens the file by name afterwards and
    // would otherwise find it incomplete.
    scene.close();
    // The file is not called UnitUpdatePage.qml, so the constructor hands the interface over as
    // backEnd, the name the system page uses.
    cPage page(nullptr, QUrl::fromLocalFile(scene.fileName()));
    ASSERT_NE(page.mRoot, nullptr);
    cUnitUpdatePageBackend *b = page.mBackend.get();
    EXPECT_FALSE(page.mRoot->property("tabBarBlocked").toBool());
    EXPECT_FALSE(page.Shown("unitUpdatePage"));
    page.Click("systemTab1");
    EXPECT_TRUE(page.Shown("unitUpdatePage"));
    // The system page must pass on the very back end it was given, because the calls on b below
    // are meant to act on the nested page.
    EXPECT_EQ(page.Find("unitUpdatePage")->property("updateBackend").value<QObject *>(), b);

    // Starts an update at the back end without connecting first. The tab bar must be blocked as
    // soon as the call returns, before any event is handled.
    b->updateRequested("127.0.0.2", "");
    EXPECT_TRUE(page.mRoot->property("tabBarBlocked").toBool());
    // The touch on the other tab is refused: the update page stays in view and the message gives
    // the reason.
    page.Click("systemTab0");
    EXPECT_TRUE(page.Shown("unitUpdatePage")) << "the tab stays";
    EXPECT_TRUE(page.Shown("updateBlockedMessage"));
    EXPECT_EQ(page.Text("updateBlockedText"), "Complete or cancel update before\nselecting Online state");
    // The message has no button of its own in this test: a touch on it puts it away.
    page.Click("updateBlockedMessage");
    EXPECT_FALSE(page.Shown("updateBlockedMessage"));
    // The main scene's blocker asks the page the same way.
    QMetaObject::invokeMethod(page.mRoot, "blockedTouch");
    EXPECT_TRUE(page.Shown("updateBlockedMessage"));
    page.Click("updateBlockedMessage");

    // The counterpart to updateRequested: it ends the update and lifts the block at once, and the
    // same tab that was refused above now opens.
    b->reset();
    EXPECT_FALSE(page.mRoot->property("tabBarBlocked").toBool());
    page.Click("systemTab0");
    EXPECT_FALSE(page.Shown("updateBlockedMessage"));
    EXPECT_TRUE(page.Shown("systemSetupState"));
}

// A page whose back end talks to the fake rack and takes its firmware from a temporary folder. The
// tests play the user through the page, the rack through mWeb and the unit finder through calls on
// the back end.
class UnitUpdatePageOnARack : public cFakeUpdateRackTest
{
protected:
    void SetUp() override
    {
        // The base goes first so the rack stands before a page can connect to it. A fatal failure
        // in SetUp keeps the test body from running.
        cFakeUpdateRackTest::SetUp();
        ASSERT_TRUE(mFirmware.isValid());
        mArchive = WriteFirmwareFiles(mFirmware.path());
        // The back end gets two paths, the archive and its checksum file, which is the archive's
        // path with ".md5" added.
        mPage = std::make_unique<cPage>(std::make_unique<cUnitUpdatePageBackend>(mArchive, mArchive + ".md5"));
        ASSERT_NE(mPage->mRoot, nullptr);
    }
    void TearDown() override
    {
        // The page and its back end must go before the base takes the rack down. The reset also
        // copes with a page that SetUp never made.
        mPage.reset();
        cFakeUpdateRackTest::TearDown();
    }
    // Connects the way a user does with "Custom" chosen. It returns after the click, so the caller
    // has to pump until the outcome it wants.
    void ConnectByAddress(const char *password = ADMIN_PASSWORD)
    {
        mPage->Type("addressField", QString::fromLatin1(RACK_HOST));
        mPage->Type("passwordField", QString::fromLatin1(password));
        mPage->Click("connectButton");
    }

    QTemporaryDir mFirmware;
    QString mArchive;
    std::unique_ptr<cPage> mPage;
};

TEST_F(UnitUpdatePageOnARack, ARackIsConnectedUpdatedAndThePageReturnsToIdle)
{
    // Made before the connection, because two steps of the reboot below are recognised only by
    // their trace lines.
    cTraceCollector traces;
    cUnitUpdatePageBackend *b = mPage->mBackend.get();
    // The unit finder has heard the rack; the user types its address.
    b->HandleUnitFinderUnitFound(Rack("Rack One", QString::fromLatin1(RACK_HOST)));
    ConnectByAddress();
    EXPECT_EQ(mPage->InRow("firmwareRow", "componentCurrentVersion")->property("text").toString(),
              "Attempting to connect...");
    // On loopback the connection may already have gone further by now, so the connecting state is
    // checked only if it is still there.
    if (b->connectingToStageBox())
    {
        EXPECT_FALSE(mPage->Enabled("connectButton"));
        EXPECT_TRUE(mPage->Enabled("unitList")) << "greyed while connecting";
        EXPECT_TRUE(mPage->Enabled("passwordField")) << "greyed while connecting";
        EXPECT_TRUE(mPage->Enabled("addressField")) << "greyed while connecting with Custom chosen";
    }
    // The connection needs several exchanges with the rack, hence the longer limit. What the page
    // shows of the rack is compared only after this.
    ASSERT_TRUE(Pump([&] { return b->canUpdate(); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mPage->Text("targetAddressText"), "(Connected at 127.0.0.2)");
    // The user typed an address only. The name comes from the finder's record with the same
    // address.
    EXPECT_EQ(mPage->Text("targetText"), "Target VodAzuv: Rack One");
    EXPECT_EQ(mPage->InRow("firmwareRow", "componentCurrentVersion")->property("text").toString(), "V1.9A");
    EXPECT_EQ(mPage->InRow("mainFirmwareRow", "componentCurrentVersion")->property("text").toString(),
              "Version 3.4");
    EXPECT_TRUE(mPage->Shown("updateButton"));
    EXPECT_TRUE(mPage->Enabled("cancelButton"));
    EXPECT_TRUE(mPage->Shown("progressText"));
    // Only "Connect To Unit" waits while a rack is connected: the unit list,
    // the password and, with "Custom" chosen, the address stay open.
    EXPECT_FALSE(mPage->Enabled("connectButton"));
    EXPECT_TRUE(mPage->Enabled("unitList"));
    EXPECT_TRUE(mPage->Enabled("passwordField"));
    EXPECT_TRUE(mPage->Enabled("addressField"));

    mPage->Click("updateButton");
    // The button goes with the click, so the same update cannot be started twice.
    EXPECT_FALSE(mPage->Shown("updateButton"));
    ASSERT_TRUE(Pump([&] { return b->updateState() == UPDATE_STATE_EXTRACTING; }));
    EXPECT_EQ(mPage->InRow("firmwareRow", "componentStatus")->property("text").toString(), "Extracting...");
    // The test moves the rack along by its state number: 8 brings the back end to updating, 13 to
    // the DSP stage and 15 to rebooting. Each stage is awaited before the next number is set,
    // otherwise one could pass unseen.
    mWeb->mRackState = 8;
    ASSERT_TRUE(Pump([&] { return b->updateState() == UPDATE_STATE_UPDATING; }));
    mWeb->mRackState = 13;
    ASSERT_TRUE(Pump([&] { return b->updateState() == UPDATE_STATE_UPDATING_DSP; }));
    EXPECT_EQ(mPage->InRow("mainFirmwareRow", "componentStatus")->property("text").toString(), "Updating...");
    mWeb->mRackState = 15;
    ASSERT_TRUE(Pump([&] { return b->updateState() == UPDATE_STATE_REBOOTING; }));
    EXPECT_EQ(mPage->Text("messageTitle"), "Updated Firmware");
    // Confirming the warning must not reset anything: the update carries on and waits for the
    // rack.
    mPage->Click("messageOk");

    // The rack leaves the network while it reboots and comes back.
    ASSERT_TRUE(Pump([&] { return traces.Count("VodAzuv Rebooting...") == 1; })) << "the reboot was never confirmed";
    b->HandleUnitFinderUnitLost(Rack("Rack One", QString::fromLatin1(RACK_HOST)));
    // The back end has to have taken note of the loss before the rack is found again, or the
    // return would not count as the end of a reboot.
    ASSERT_TRUE(Pump([&] { return traces.Count("VodAzuv Update: UnitLost.") == 1; }));
    b->HandleUnitFinderUnitFound(Rack("Rack One", QString::fromLatin1(RACK_HOST)));
    // Once the phase reads 2, the success message must be up and the back end idle again.
    ASSERT_TRUE(Pump([&] { return b->GetUpdatePhase() == 2; }, WaitLimits::ConditionMs()));
    mPage->Settle();
    EXPECT_TRUE(mPage->Shown("messageLayer"));
    EXPECT_EQ(mPage->Text("messageTitle"), "Update Success");
    EXPECT_EQ(mPage->Text("messageText"), "VodAzuv firmware update complete");
    // Checked before "Ok" is touched. The success message asks for no reset, so the back end must
    // have returned to idle by itself.
    EXPECT_FALSE(b->updateActive());
    EXPECT_FALSE(b->stageBoxConnected());
    EXPECT_EQ(b->stageBoxFirmware()->updateState(), C::NotConnected);
    EXPECT_EQ(mPage->Text("targetAddressText"), "(Not Connected)");
    mPage->Click("messageOk");
    EXPECT_FALSE(mPage->Shown("messageLayer"));
}

TEST_F(UnitUpdatePageOnARack, ACancelDuringTheVersionWaitLeavesThePageIdle)
{
    // Holds the version reply back for 600 ms, which leaves time to cancel while the request is
    // under way.
    mWeb->mDelayMs["/cgi-bin/getversions.cgi"] = 600;
    cUnitUpdatePageBackend *b = mPage->mBackend.get();
    ConnectByAddress();
    // A count of one means the request has reached the rack and its reply is still being held.
    ASSERT_TRUE(Pump([&] { return mWeb->Count("/cgi-bin/getversions.cgi") == 1; }, WaitLimits::ConditionMs()));
    b->reset();
    // Three times the delay, so the late reply has come in by the end. It must not bring the
    // cancelled connection back to life.
    PumpFor(1800);
    EXPECT_FALSE(b->stageBoxConnected());
    EXPECT_FALSE(b->ready());
    EXPECT_FALSE(b->canUpdate());
    EXPECT_FALSE(mPage->Shown("updateButton"));
    EXPECT_EQ(mPage->Text("targetAddressText"), "(Not Connected)");
    EXPECT_TRUE(mPage->Enabled("connectButton"));
}

TEST_F(UnitUpdatePageOnARack, MissingFirmwareFilesAreReportedAndNothingIsSent)
{
    // Removed after SetUp has built the back end with this path. Connecting still succeeds, and
    // the missing file shows only when the update is started.
    QFile::remove(mArchive);
    cUnitUpdatePageBackend *b = mPage->mBackend.get();
    ConnectByAddress();
    ASSERT_TRUE(Pump([&] { return b->canUpdate(); }, WaitLimits::ConditionMs()));
    mPage->Click("updateButton");
    ASSERT_TRUE(Pump([&] { return mPage->Shown("messageLayer"); }));
    EXPECT_EQ(mPage->Text("messageText"), "Failed to open new Firmware update files");
    QSignalSpy resets(b, &cUnitUpdatePageBackend::resetStageBoxQueryRequest);
    mPage->Click("messageOk");
    EXPECT_EQ(resets.count(), 1);
    // The files are opened before anything goes out, so neither the firmware nor its checksum has
    // been requested for upload.
    EXPECT_EQ(mWeb->Count("/cgi-bin/uploadfirmware.cgi"), 0u);
    EXPECT_EQ(mWeb->Count("/cgi-bin/uploadfirmwarechecksum.cgi"), 0u);
}

TEST_F(UnitUpdatePageOnARack, AWrongPasswordIsReportedAndItsOkResetsThePage)
{
    cUnitUpdatePageBackend *b = mPage->mBackend.get();
    // Listening from before the connection, so the single reset counted below also proves that the
    // failure alone, before "Ok", asked for none.
    QSignalSpy resets(b, &cUnitUpdatePageBackend::resetStageBoxQueryRequest);
    ConnectByAddress("not the password");
    ASSERT_TRUE(Pump([&] { return mPage->Shown("messageLayer"); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(mPage->Text("messageText"), "Authentication failed, password incorrect");
    mPage->Click("messageOk");
    EXPECT_EQ(resets.count(), 1);
    EXPECT_FALSE(b->updateActive());
    EXPECT_FALSE(b->connectingToStageBox());
    // A refused login must not leave the control manager's file on disk.
    EXPECT_FALSE(QFile::exists(cStageBoxHttpControlManager::EnabledFile()));
}

} // namespace UnitUpdatePageTest
