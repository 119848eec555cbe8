// The editor's main scene as the user sees it, over the surface view's
// back end and stand-ins of the surface's objects: tabs, the banks, the
// enlarged bank whose keys press the surface's, the soft keys and the
// selection box.
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/SurfaceView/SurfaceViewStandIns.h"
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "Support/QmlEngineTeardown.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

// What the scene reads of the application object.
class cMainSceneApplication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *surfaceQmlBackEnd MEMBER mBackEnd CONSTANT)
    Q_PROPERTY(bool windowedTouchScreen MEMBER mWindowed CONSTANT)
    Q_PROPERTY(float maxButtonSizeMM MEMBER mMaxButtonSizeMM CONSTANT)
    Q_PROPERTY(float widthScalingFactor MEMBER mWidthScalingFactor NOTIFY scalingChanged)
    Q_PROPERTY(float heightScalingFactor MEMBER mHeightScalingFactor NOTIFY scalingChanged)
public:
    float mWidthScalingFactor = 0;
    float mHeightScalingFactor = 0;
signals:
    void scalingChanged();

public:
    QObject *mBackEnd = nullptr;
    bool mWindowed = false;
    float mMaxButtonSizeMM = 30.0f;
};

namespace
{
class MainSceneTest : public cSurfaceViewStandInTest
{
protected:
    void SetUp() override
    {
        cSurfaceViewStandInTest::SetUp();
        static const bool registered = [] {
            RegisterMetaTypes();
            InitGraphicsGlobals();
            return true;
        }();
        (void)registered;
    }
    void TearDown() override
    {
        mView.reset();
        cSurfaceViewStandInTest::TearDown();
    }

    // Builds the back end, loads the scene over it at half size in the
    // application's QML view and makes the links, as the application does at
    // its initial enquiry.
    void LoadScene()
    {
        BuildAndLink();
        mApplication.mBackEnd = mBackEnd.get();
        mView = std::make_unique<cQQuickWidgetWithOwnContext>();
        mView->GetContext()->setContextProperty(QStringLiteral("_application"), &mApplication);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1366, 1024);
        mView->setSource(QUrl(QStringLiteral("qrc:///qml/main.qml")));
        mRoot = mView->rootObject();
        ASSERT_NE(mRoot, nullptr);
        // The panels ask for their links as they complete.
        StandInForHeldLinks();
        mView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
        ASSERT_NO_FATAL_FAILURE(ProcessLinks());
    }

    // Items by object name through the visual tree, which holds what
    // repeaters and lists make.
    static void Collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
    {
        if (item->objectName() == name)
            found.append(item);
        for (QQuickItem *child : item->childItems())
            Collect(child, name, found);
    }
    QList<QQuickItem *> FindAll(const QString &name) const
    {
        QList<QQuickItem *> found;
        Collect(mRoot, name, found);
        return found;
    }
    QQuickItem *Find(const QString &name) const
    {
        const QList<QQuickItem *> found = FindAll(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QPoint Centre(const QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    void Click(const QQuickItem *item)
    {
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(item));
    }

    // What a stand-in of the surface was sent at `parameter`, one byte a message.
    static std::vector<UBYTE> Bytes(cProbe *probe, UWORD parameter)
    {
        std::vector<UBYTE> bytes;
        for (const sReceived &received : probe->ReceivedWithMethod(parameter))
            if (!received.mPayload.empty())
                bytes.push_back(received.mPayload[0]);
        return bytes;
    }
    // The surface sets one of its keys or LEDs.
    static void Publish(cProbe *probe, UWORD parameter, UBYTE value)
    {
        {
            cSyscallPollLocker lock;
            cJTNetMessage message(1);
            message.SetLength(1);
            message.SetDataBufferUBYTE(value, 0);
            probe->Publish(parameter, message);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    cMainSceneApplication mApplication;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    QQuickItem *mRoot = nullptr;
};

TEST_F(MainSceneTest, TabsBanksAndSoftKeysOfTheSurface)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    ASSERT_NE(Find("overviewTab"), nullptr);
    ASSERT_NE(Find("systemTab"), nullptr);
    EXPECT_TRUE(Find("overviewTab")->isVisible());
    EXPECT_FALSE(Find("systemTab")->isVisible());
    EXPECT_EQ(FindAll("mainTabItem").size(), 2);
    EXPECT_EQ(Find("tabTitle0")->property("text").toString(), QString("Main"));
    EXPECT_EQ(Find("tabTitle1")->property("text").toString(), QString("System"));
    EXPECT_EQ(Find("overviewTab")->width(), 1366.0);
    EXPECT_NEAR(Find("overviewTab")->height(), 1959.0 / 2, 0.5);

    for (int bank = 1; bank <= 3; ++bank)
        EXPECT_NE(Find(QString("smallBank%1").arg(bank)), nullptr) << bank;
    EXPECT_EQ(Find("smallBank4"), nullptr);
    EXPECT_NE(Find("stripMuteButtonSmall2_12"), nullptr);
    EXPECT_NE(Find("layerButtonSmall3_6"), nullptr);
    EXPECT_NE(Find("softkeyButton1"), nullptr);
    // The tab bar's colour and the overview's top line.
    const QImage picture = mView->grabFramebuffer();
    EXPECT_EQ(picture.pixelColor(600, 5), QColor(19, 22, 28));

    // Clicking the system tab shows the set-up page.
    Click(FindAll("mainTabItem")[1]);
    EXPECT_TRUE(Find("systemTab")->isVisible());
    EXPECT_FALSE(Find("overviewTab")->isVisible());
}

TEST_F(MainSceneTest, EnlargedBankKeysPressTheSurface)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QQuickItem *enlarged = Find("enlargedBank");
    ASSERT_NE(enlarged, nullptr);
    EXPECT_FALSE(enlarged->isVisible());

    // Tapping a strip of the first small bank enlarges that bank.
    QQuickItem *area = Find("stripSelectArea1_5");
    ASSERT_NE(area, nullptr);
    Click(area);
    ASSERT_TRUE(WaitOnGuiThread([&] { return enlarged->isVisible(); }));
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(0));

    QQuickItem *mute = Find("stripMuteButton5");
    ASSERT_NE(mute, nullptr);
    QQuickItem *firstMute = Find("stripMuteButton1");
    ASSERT_NE(firstMute, nullptr);
    // The strips are laid out when the view next draws.
    ASSERT_TRUE(WaitOnGuiThread([&] { return mute->isVisible() && Centre(mute).x() > Centre(firstMute).x() + 100; }));
    cProbe *surfaceMute = mStandIns.at("Control Surface Channel 05 Mute Switch");
    surfaceMute->Clear();
    Click(mute);
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> pressed = surfaceMute->ReceivedWithMethod(0x1000);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].mPayload, std::vector<UBYTE>{1});
    EXPECT_TRUE(mute->property("on").toBool());
}

TEST_F(MainSceneTest, TabKeyOnThePageWalksTheStrips)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QQuickItem *overview = Find("overviewTab");
    mView->activateWindow();
    mView->setFocus();
    overview->forceActiveFocus();
    ASSERT_TRUE(overview->hasActiveFocus());
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
    for (auto &entry : mStandIns)
        entry.second->Clear();
    QTest::keyClick(mView.get(), Qt::Key_Tab);
    EXPECT_EQ(mBackEnd->GetSelectedBank(), Bank(0)) << "the walk starts on the first bank";
    // Hidden, the page leaves the keys alone.
    mBackEnd->setSelectedBank(nullptr);
    QQuickItem *systemTab = FindAll("mainTabItem")[1];
    Click(systemTab);
    ASSERT_FALSE(overview->isVisible());
    overview->forceActiveFocus();
    QTest::keyClick(mView.get(), Qt::Key_Tab);
    EXPECT_EQ(mBackEnd->GetSelectedBank(), nullptr);
}
TEST_F(MainSceneTest, HomeCopyAndClearKeysPressTheSurface)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    EXPECT_NEAR(mApplication.mWidthScalingFactor, 0.5, 1e-3) << "the scene hands its scale to the application";

    // Home: true, then false.
    QQuickItem *home = Find("homeButton");
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isVisible());
    cProbe *surfaceHome = mStandIns.at("Control Surface Home Switch");
    surfaceHome->Clear();
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(home));
    ASSERT_TRUE(cCoreRunner::Tick());
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(home));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Bytes(surfaceHome, 0x1000), (std::vector<UBYTE>{1, 0}));

    // Copy latches on the surface switch manager's copy parameter.
    QQuickItem *copy = Find("cprButtonCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->property("buttonName").toString(), QString("Copy"));
    cProbe *manager = mStandIns.at("Surface Switch Manager");
    manager->Clear();
    Click(copy);
    ASSERT_TRUE(cCoreRunner::Tick());
    Click(copy);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Bytes(manager, 0x1002), (std::vector<UBYTE>{1, 0}));
    EXPECT_TRUE(Bytes(manager, 0x1003).empty()) << "paste untouched";

    // Clear acts on release: released outside it sends nothing, inside true then false.
    QQuickItem *clear = Find("paflClearButton");
    ASSERT_NE(clear, nullptr);
    cProbe *surfaceClear = mStandIns.at("Control Surface PAFL Clear Switch");
    surfaceClear->Clear();
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(clear));
    QTest::mouseMove(mView.get(), Centre(clear) + QPoint(0, int(clear->height()) * 2));
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(clear) + QPoint(0, int(clear->height()) * 2));
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    for (UBYTE sent : Bytes(surfaceClear, 0x1000))
        EXPECT_EQ(sent, 0) << "never pressed";
    surfaceClear->Clear();
    Click(clear);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Bytes(surfaceClear, 0x1000), (std::vector<UBYTE>{1, 0})) << "both within one tick, none lost";

    // Hidden with the overview.
    Click(FindAll("mainTabItem")[1]);
    EXPECT_FALSE(home->isVisible());
}

TEST_F(MainSceneTest, SidePanelsShowTheSurfacesState)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    for (const char *name : {"paflPanel", "copyPasteResetPanel", "talkPanel", "scenePanel", "mainMeterL",
                             "mainMeterR", "mainMeterM", "sceneGoButton", "talkActiveLed"})
        EXPECT_NE(Find(name), nullptr) << name;
    EXPECT_EQ(Find("mainMeterM")->property("style").toString(), QString("METER_STYLE_EDITOR_PAFL"));

    // The PAFL LED follows the surface's.
    QQuickItem *paflLed = Find("paflLed");
    ASSERT_NE(paflLed, nullptr);
    EXPECT_FALSE(paflLed->property("on").toBool());
    ASSERT_NO_FATAL_FAILURE(Publish(mStandIns.at("Control Surface PAFL LED"), 0x1000, 1));
    EXPECT_TRUE(WaitOnGuiThread([&] { return paflLed->property("on").toBool(); }));

    // The talk key latches only while the surface's talkback setting says so.
    QQuickItem *talk = Find("talkButton");
    ASSERT_NE(talk, nullptr);
    EXPECT_FALSE(talk->property("latching").toBool());
    ASSERT_NO_FATAL_FAILURE(Publish(mStandIns.at("Talkback Settings"), 0x1000, 1));
    EXPECT_TRUE(WaitOnGuiThread([&] { return talk->property("latching").toBool(); }));

    // The first scene box: the current scene, or while held the last recalled one.
    QQuickItem *box = Find("sceneSelectedBox");
    ASSERT_NE(box, nullptr);
    const auto boxText = [box] { return box->property("text").toString(); };
    EXPECT_TRUE(boxText().startsWith("Selected:")) << boxText().toStdString();
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(box));
    EXPECT_TRUE(boxText().startsWith("Last Recalled:")) << boxText().toStdString();
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(box));
    EXPECT_TRUE(boxText().startsWith("Selected:"));

    // The mode keys stand beside the working touch screen only: hidden while the picture is small.
    QQuickItem *modeKeys = Find("overviewModeKeys");
    ASSERT_NE(modeKeys, nullptr);
    EXPECT_FALSE(modeKeys->isVisible());
    QQuickItem *meters = Find("modeKeyMeters");
    ASSERT_NE(meters, nullptr);
    EXPECT_EQ(meters->property("buttonName").toString(), QString("Meters"));

    // The panel frames' colour where the PAFL panel stands.
    const QImage picture = mView->grabFramebuffer();
    QQuickItem *pafl = Find("paflPanel");
    const QPoint inPafl = pafl->mapToScene(QPointF(pafl->width() / 2, 416 * pafl->height() / 513)).toPoint();
    EXPECT_EQ(picture.pixelColor(inPafl), QColor(19, 22, 28));
    const QString keep = qEnvironmentVariable("KV_KEEP_SCREENSHOTS");
    if (!keep.isEmpty())
        picture.save(QDir(keep).filePath("main-scene-panels.png"));
}
TEST_F(MainSceneTest, WindowedSidePanelsCarryTheirSideInTheirDriversOnly)
{
    struct sSide
    {
        const char *mSource;
        const char *mDriver;
        const char *mSurface;
    };
    for (const sSide &side :
         {sSide{"qrc:///qml/WindowedTouchScreenLeftPanel.qml", "Editor QML Control Surface Libraries Switch Left",
                "Control Surface Libraries Switch"},
          sSide{"qrc:///qml/WindowedTouchScreenRightPanel.qml", "Editor Qml Control Surface Setup Processing LED Right",
                "Control Surface Processing LED"}})
    {
        SCOPED_TRACE(side.mSource);
        cQmlAssignmentsUtility::mDelayedAssignments.clear();
        cQQuickWidgetWithOwnContext panel;
        panel.setSource(QUrl(QString::fromLatin1(side.mSource)));
        ASSERT_NE(panel.rootObject(), nullptr);
        {
            cSyscallPollLocker lock;
            EXPECT_NE(gRegistryRouter->FindObjectByName(side.mDriver), nullptr);
        }
        int links = 0;
        for (const sParameterLinkingCommand &command : cQmlAssignmentsUtility::mDelayedAssignments)
            if (std::string(command.mDestinationPath) == side.mDriver)
            {
                ++links;
                EXPECT_STREQ(command.mSourcePath, side.mSurface);
            }
        EXPECT_EQ(links, 1);
    }
}
} // namespace

#include "MainSceneTest.moc"
