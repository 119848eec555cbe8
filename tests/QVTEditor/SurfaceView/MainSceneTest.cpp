// The editor's main scene as the user sees it, over the surface view's
// back end and stand-ins of the surface's objects: tabs, the banks, the
// enlarged bank whose keys press the surface's, the soft keys and the
// selection box.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/SurfaceView/SurfaceViewStandIns.h"
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "Support/LeftButtonDrag.h"
#include "Support/QmlEngineTeardown.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <functional>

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
    // The first bank enlarged by a tap on its fifth strip, and its strips
    // laid out, which they are when the view next draws.
    void EnlargeFirstBank()
    {
        Click(Find("stripSelectArea1_5"));
        QQuickItem *mute = Find("stripMuteButton5");
        QQuickItem *firstMute = Find("stripMuteButton1");
        ASSERT_NE(mute, nullptr);
        ASSERT_NE(firstMute, nullptr);
        ASSERT_TRUE(WaitOnGuiThread(
            [&] { return mute->isVisible() && Centre(mute).x() > Centre(firstMute).x() + 100; }));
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
    // The strips row: at x 45, 2686 wide, in the page's scale (1366 / 2732).
    ASSERT_NE(Find("surfaceStrips"), nullptr);
    EXPECT_NEAR(Find("surfaceStrips")->x(), 45 * 0.5, 0.01);
    EXPECT_NEAR(Find("surfaceStrips")->width(), 2686 * 0.5, 0.01);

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
    cProbe *surfaceMute = mStandIns.at(SurfaceObjectNames::ChannelMuteSwitch(5));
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
    cProbe *surfaceHome = mStandIns.at(SurfaceObjectNames::HOME_SWITCH);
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
    cProbe *manager = mStandIns.at(SurfaceObjectNames::SWITCH_MANAGER);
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
    cProbe *surfaceClear = mStandIns.at(SurfaceObjectNames::PAFL_CLEAR_SWITCH);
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

// A tap sends press and release together, before the next tick: every key
// the user clicks still hands the surface both, in order, one a tick.
TEST_F(MainSceneTest, AQuickClickReachesTheSurfacePressThenRelease)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    // The screen's keys stand beside the enlarged touch screen.
    Click(Find("touchScreenOpener"));
    QQuickItem *working = Find("workingTouchScreen");
    ASSERT_TRUE(WaitOnGuiThread([&] { return working->isVisible(); }));
    struct sKey
    {
        const char *mItem;
        std::string mSurface;
    };
    const sKey keys[] = {
        {"homeButton", SurfaceObjectNames::HOME_SWITCH},
        {"modeKeyMeters", SurfaceObjectNames::METERS_SWITCH},
        {"modeKeyFX", SurfaceObjectNames::FX_SWITCH},
        {"modeKeyIO", SurfaceObjectNames::IO_SWITCH},
        {"modeKeyRouting", SurfaceObjectNames::ROUTING_SWITCH},
        {"screenKeyView", SurfaceObjectNames::SETTINGS_VIEW_SWITCH},
    };
    for (const sKey &key : keys)
    {
        SCOPED_TRACE(key.mItem);
        QQuickItem *item = Find(key.mItem);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isVisible());
        cProbe *surface = mStandIns.at(key.mSurface);
        surface->Clear();
        QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(item));
        QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(item));
        EXPECT_TRUE(Bytes(surface, 0x1000).empty()) << "nothing before the tick";
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(Bytes(surface, 0x1000), std::vector<UBYTE>{1}) << "the press on the first tick";
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(Bytes(surface, 0x1000), (std::vector<UBYTE>{1, 0})) << "the release on the next";
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(Bytes(surface, 0x1000).size(), 2u) << "nothing more";
    }
}

// The scene panel's keys and its auto-store LED carry their drivers' names
// and reach the surface's scene keys and LED.
TEST_F(MainSceneTest, TheScenePanelsKeysPressTheSurfacesSceneKeys)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    struct sSceneKey
    {
        const char *mItem;
        const char *mDriver;
        std::string mSurface;
    };
    const sSceneKey keys[] = {
        {"sceneStoreButton", "Editor Qml Control Surface Store Switch", SurfaceObjectNames::STORE_SWITCH},
        {"sceneNewButton", "Editor Qml Control Surface New Switch", SurfaceObjectNames::INSERT_NEW_SWITCH},
        {"sceneUpdateButton", "Editor Qml Control Surface Update Switch", SurfaceObjectNames::UPDATE_SWITCH},
        {"scenePreviousButton", "Editor Qml Control Surface Previous Switch", SurfaceObjectNames::PREVIOUS_SWITCH},
        {"sceneNextButton", "Editor Qml Control Surface Next Switch", SurfaceObjectNames::NEXT_SWITCH},
        {"sceneGoButton", "Editor Qml Control Surface Go Switch", SurfaceObjectNames::GO_SWITCH},
    };
    for (const sSceneKey &key : keys)
    {
        SCOPED_TRACE(key.mItem);
        QQuickItem *item = Find(key.mItem);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->property("netObjectName").toString(), QString(key.mDriver));
        cProbe *surface = mStandIns.at(key.mSurface);
        surface->Clear();
        QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(item));
        ASSERT_TRUE(cCoreRunner::Tick());
        QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(item));
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(Bytes(surface, 0x1000), (std::vector<UBYTE>{1, 0}));
    }
    QQuickItem *autoLed = Find("sceneAutoLed");
    ASSERT_NE(autoLed, nullptr);
    EXPECT_EQ(autoLed->property("netObjectName").toString(), QString("Editor Qml Control Surface Auto LED"));
    EXPECT_FALSE(autoLed->property("on").toBool());
    ASSERT_NO_FATAL_FAILURE(Publish(mStandIns.at(SurfaceObjectNames::AUTO_LED), 0x1000, 1));
    EXPECT_TRUE(WaitOnGuiThread([&] { return autoLed->property("on").toBool(); }));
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
    ASSERT_NO_FATAL_FAILURE(Publish(mStandIns.at(SurfaceObjectNames::PAFL_LED), 0x1000, 1));
    EXPECT_TRUE(WaitOnGuiThread([&] { return paflLed->property("on").toBool(); }));

    // The talk key latches only while the surface's talkback setting says so.
    QQuickItem *talk = Find("talkButton");
    ASSERT_NE(talk, nullptr);
    EXPECT_FALSE(talk->property("latching").toBool());
    ASSERT_NO_FATAL_FAILURE(Publish(mStandIns.at(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME), 0x1000, 1));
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
TEST_F(MainSceneTest, TouchScreenPictureGrowsIntoTheWorkingScreenAndBack)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QQuickItem *frame = Find("touchScreenOpener");
    QQuickItem *picture = Find("touchScreenPicture");
    QQuickItem *working = Find("workingTouchScreen");
    QQuickItem *surround = Find("workingTouchScreenSurround");
    QQuickItem *cover = Find("touchScreenCover");
    QQuickItem *mark = Find("touchScreenCornerMark");
    QQuickItem *modeKeys = Find("overviewModeKeys");
    ASSERT_TRUE(frame && picture && working && surround && cover && mark && modeKeys);
    const QColor line(40, 170, 225);
    const auto sceneRect = [](const QQuickItem *item) {
        return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
    };

    // Small: centred in its frame, 4:3, the corner mark at the bottom left.
    EXPECT_EQ(picture->state(), QString("small"));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(working->isVisible());
    EXPECT_FALSE(cover->isVisible());
    EXPECT_NEAR(sceneRect(picture).center().x(), sceneRect(frame).center().x(), 1.0);
    EXPECT_NEAR(sceneRect(picture).center().y(), sceneRect(frame).center().y(), 1.0);
    EXPECT_NEAR(picture->height(), picture->width() * 768 / 1024, 0.5);
    const QRectF markRect = sceneRect(mark);
    EXPECT_NEAR(markRect.left() - sceneRect(frame).left(), 10.0, 0.5);
    EXPECT_NEAR(sceneRect(frame).bottom() - markRect.bottom(), 10.0, 0.5);
    const auto markPixel = [&](double fx, double fy) {
        const QRectF r = sceneRect(mark);
        return mView->grabFramebuffer().pixelColor(QPoint(int(r.left() + fx * r.width()), int(r.top() + fy * r.height())));
    };
    ASSERT_TRUE(WaitOnGuiThread([&] { return markPixel(0.2, 0.8) == line; })) << "the lower-left half is drawn";
    EXPECT_NE(markPixel(0.8, 0.2), line) << "the upper-right half is not";

    // A touch on the frame: the picture grows over the working touch screen,
    // which shows once it has arrived, inside its black surround.
    Click(frame);
    EXPECT_EQ(picture->state(), QString("large"));
    EXPECT_TRUE(picture->isVisible()) << "shown while it moves";
    EXPECT_FALSE(working->isVisible()) << "not yet";
    ASSERT_TRUE(WaitOnGuiThread([&] { return working->isVisible(); }));
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(sceneRect(picture), sceneRect(working)) << "it ended exactly over the working screen";
    EXPECT_TRUE(surround->isVisible());
    EXPECT_EQ(sceneRect(surround), sceneRect(working).adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(modeKeys->isVisible());
    EXPECT_TRUE(Find("overviewScreenKeys")->isVisible());

    // The rest of the page lies under a 90 % cover up to past the mode keys;
    // the mark moves to the top right.
    EXPECT_TRUE(cover->isVisible());
    EXPECT_NEAR(cover->opacity(), 0.9, 1e-6);
    EXPECT_NEAR(cover->width(), modeKeys->x() + modeKeys->width() + 10 * 0.5, 0.5);
    const QRectF markLarge = sceneRect(mark);
    EXPECT_NEAR(sceneRect(frame).right() - markLarge.right(), 10.0, 0.5);
    EXPECT_NEAR(markLarge.top() - sceneRect(frame).top(), 10.0, 0.5);
    EXPECT_FALSE(mark->property("lowerLeft").toBool()) << "now the upper-right half";
    // Left of the strips the page is (8, 9, 10): under the cover nine tenths of (19, 22, 28).
    const QPoint beforeStrips = Find("overviewTab")->mapToScene(QPointF(5, 100)).toPoint();
    const QColor dimmed = mView->grabFramebuffer().pixelColor(beforeStrips);
    EXPECT_NEAR(dimmed.red(), 18, 1);
    EXPECT_NEAR(dimmed.green(), 21, 1);
    EXPECT_NEAR(dimmed.blue(), 26, 1);

    // The mode keys work while the screen is open: their LEDs follow the surface.
    QQuickItem *meters = Find("modeKeyMeters");
    ASSERT_NE(meters, nullptr);
    ASSERT_NO_FATAL_FAILURE(Publish(mStandIns.at(SurfaceObjectNames::METERS_LED), 0x1000, 1));
    EXPECT_TRUE(WaitOnGuiThread([&] { return meters->property("on").toBool(); }));

    // A touch on the cover takes it back at once; no bank was pressed.
    mBackEnd->setSelectedBankVisible(false);
    Click(Find("smallBank2"));
    EXPECT_EQ(picture->state(), QString("small"));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(working->isVisible());
    EXPECT_FALSE(cover->isVisible());
    EXPECT_FALSE(mBackEnd->GetSelectedBankVisible());
}

// A timer that repeats or an animation without end keeps the scene
// drawing frames while nothing changes: an idle scene runs neither, not even
// to redraw over the touch-screen widget, which paints itself.
TEST_F(MainSceneTest, IdleSceneRunsNoRepeatingTimerAndNoEndlessAnimation)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QList<QObject *> objects;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        objects += item->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(mRoot);
    int timers = 0;
    for (const QObject *object : objects)
    {
        const QString where = object->parent() ? object->parent()->objectName() : QString();
        if (object->inherits("QQmlTimer"))
        {
            ++timers;
            EXPECT_FALSE(object->property("running").toBool() && object->property("repeat").toBool())
                << "a repeating timer under " << where.toStdString();
        }
        if (object->inherits("QQuickAbstractAnimation"))
            EXPECT_FALSE(object->property("running").toBool() && object->property("loops").toInt() < 0)
                << "an endless animation under " << where.toStdString();
    }
    EXPECT_GT(timers, 0) << "the scene's timers were found";
}

TEST_F(MainSceneTest, SoftKeyArrowsAndWheelScrollTheList)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    auto *list = qobject_cast<QQuickItem *>(Find("softkeyList"));
    QQuickItem *up = Find("softkeyUpArrow");
    QQuickItem *down = Find("softkeyDownArrow");
    ASSERT_TRUE(list && up && down);
    ASSERT_GE(mBackEnd->GetSoftkeySwitchDriverList()->count(), 19);
    const auto contentY = [list] { return list->property("contentY").toDouble(); };
    const auto indexAt = [list](double y) {
        int index = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, list->width() / 2),
                                  Q_ARG(qreal, y));
        return index;
    };
    const auto arrowSource = [](QQuickItem *arrow) { return arrow->property("source").toUrl().toString(); };
    EXPECT_EQ(contentY(), 0.0);
    EXPECT_FALSE(arrowSource(up).endsWith("ENABLED")) << "dim at the top";
    EXPECT_TRUE(arrowSource(down).endsWith("ENABLED"));

    // Down: the last key shown, even in part, becomes the first, short of
    // the end of the list.
    const int keys = mBackEnd->GetSoftkeySwitchDriverList()->count();
    QQuickItem *first = Find("softkeyButton1");
    QQuickItem *second = Find("softkeyButton2");
    ASSERT_TRUE(first && second);
    const double pitch = second->y() - first->y();
    const double end = (keys - 1) * pitch + first->height() - list->height();
    const int lastShown = indexAt(contentY() + list->height() - 1);
    ASSERT_GT(lastShown, 0);
    QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(down));
    EXPECT_GT(contentY(), 0.0);
    if (contentY() < end - 0.5)
        EXPECT_EQ(indexAt(contentY()), lastShown);
    else
        EXPECT_LE(indexAt(contentY()), lastShown);
    EXPECT_TRUE(arrowSource(up).endsWith("ENABLED"));

    // Up: a page back, the first key shown now at the bottom.
    const int firstShown = indexAt(contentY());
    const double before = contentY();
    QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(up));
    EXPECT_LT(contentY(), before - list->height() / 2);
    const int bottom = indexAt(contentY() + list->height() - 1);
    EXPECT_TRUE(bottom == firstShown || bottom == firstShown + 1) << bottom << " " << firstShown;

    // The wheel: a sixth of the list a notch, never above the top.
    list->setProperty("contentY", 0.0);
    const auto wheel = [&](int angle) {
        const QPoint at = Centre(list);
        QWheelEvent event(at, mView->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView.get(), &event);
    };
    wheel(-120);
    EXPECT_NEAR(contentY(), list->height() / 6, 0.5);
    wheel(120);
    EXPECT_NEAR(contentY(), 0.0, 0.5);
    wheel(120);
    EXPECT_NEAR(contentY(), 0.0, 0.5) << "not above the top";
    for (int notch = 0; notch < 40; ++notch)
        wheel(-120);
    EXPECT_NEAR(contentY(), end, 0.5) << "not past the end";
    EXPECT_FALSE(arrowSource(down).endsWith("ENABLED"));
}

TEST_F(MainSceneTest, RotaryPopupsShowTheValueAndChooseTheFunction)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    Click(Find("stripSelectArea1_1"));
    QQuickItem *rotary = Find("stripRotary1");
    ASSERT_NE(rotary, nullptr);
    ASSERT_TRUE(WaitOnGuiThread([&] { return rotary->isVisible() && rotary->width() > 10; }));
    QQuickItem *holder = Find("popupHolder");
    ASSERT_NE(holder, nullptr);
    cSurfaceQmlStrip *strip = Strip(0, 0);
    const QPoint corner = rotary->mapToScene(QPointF(rotary->width(), rotary->height())).toPoint();

    // Held with no rotary type: nothing; with one: the function and its value.
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(rotary));
    EXPECT_FALSE(holder->isVisible());
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(rotary));
    strip->GetCurrentRotaryTypeDriver()->WriteSwitch(2);
    FlushGuiEvents();
    ASSERT_NE(strip->GetCurrentRotaryFunctionText(), QString());
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(rotary));
    EXPECT_TRUE(holder->isVisible());
    QQuickItem *valueBox = Find("rotaryValueBox");
    ASSERT_NE(valueBox, nullptr);
    EXPECT_EQ(holder->mapToScene(QPointF(0, 0)).toPoint(), corner) << "at the rotary's lower-right corner";
    EXPECT_EQ(Find("rotaryFunctionText")->property("text").toString(), strip->GetCurrentRotaryFunctionText());
    EXPECT_EQ(Find("rotaryValueText")->property("text").toString(), strip->GetRotaryValue());
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(rotary));
    EXPECT_FALSE(holder->isVisible());

    // A right press lists the functions, ticking the current one; a row picks.
    strip->setCurrentRotaryFunctionIndex(1);
    QTest::mousePress(mView.get(), Qt::RightButton, Qt::NoModifier, Centre(rotary));
    QTest::mouseRelease(mView.get(), Qt::RightButton, Qt::NoModifier, Centre(rotary));
    ASSERT_TRUE(holder->isVisible());
    QQuickItem *box = Find("rotaryFunctionBox");
    ASSERT_NE(box, nullptr);
    const QStringList functions = strip->GetRotaryFunctionTextList();
    ASSERT_EQ(functions.size(), 7);
    for (int row = 0; row < functions.size(); ++row)
    {
        QQuickItem *item = Find(QString("rotaryFunctionRow%1").arg(row));
        ASSERT_NE(item, nullptr) << row;
        QList<QQuickItem *> ticks;
        Collect(item, "rotaryFunctionTick", ticks);
        ASSERT_EQ(ticks.size(), 1);
        EXPECT_EQ(ticks[0]->isVisible(), row == 1) << row;
    }
    EXPECT_FALSE(Find("rotaryPermissionText")->isVisible());
    Click(Find("rotaryFunctionRow3"));
    EXPECT_EQ(strip->GetCurrentRotaryFunctionIndex(), 3);
    EXPECT_FALSE(holder->isVisible());

    // Without the right: only the notice, and a touch closes it unchanged.
    ASSERT_TRUE(QMetaObject::invokeMethod(strip, "PermissionChanged", Q_ARG(bool, false),
                                          Q_ARG(eUserPermissions, eUserPermissions(6))));
    QTest::mousePress(mView.get(), Qt::RightButton, Qt::NoModifier, Centre(rotary));
    QTest::mouseRelease(mView.get(), Qt::RightButton, Qt::NoModifier, Centre(rotary));
    ASSERT_TRUE(holder->isVisible());
    QQuickItem *notice = Find("rotaryPermissionText");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->property("text").toString(),
              QString("Current user does not have\npermission to change\nthe rotary function"));
    EXPECT_EQ(Find("rotaryFunctionRow0"), nullptr);
    Click(notice);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(strip->GetCurrentRotaryFunctionIndex(), 3);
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
                SurfaceObjectNames::LIBRARIES_SWITCH},
          sSide{"qrc:///qml/WindowedTouchScreenRightPanel.qml", "Editor Qml Control Surface Setup Processing LED Right",
                SurfaceObjectNames::PROCESSING_LED}})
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

namespace
{
// The strip a key of it stands in.
QQuickItem *StripOf(QQuickItem *key)
{
    QQuickItem *item = key;
    while (item != nullptr && !item->property("smallView").isValid())
        item = item->parentItem();
    return item;
}

// The picture a key asks the graphics factory for.
QString PictureOf(QQuickItem *key)
{
    QList<QQuickItem *> items{key};
    while (!items.isEmpty())
    {
        QQuickItem *item = items.takeFirst();
        if (item->inherits("QQuickImage"))
            return item->property("source").toUrl().toString();
        items += item->childItems();
    }
    return QString();
}
} // namespace

// The keys of a small strip lie under its select area, which takes their
// touches; they are drawn in their own look, not dimmed as disabled keys.
TEST_F(MainSceneTest, SmallStripKeysAreDrawnUndimmedAndLeaveTheirTouchesToTheSelectArea)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    for (const char *kind : {"stripMuteButton", "stripSelButton", "stripMixButton", "stripPAFLButton",
                             "stripPrePostButton", "stripOnButton"})
    {
        SCOPED_TRACE(kind);
        QQuickItem *key = Find(QLatin1String(kind) + QStringLiteral("Small1_5"));
        ASSERT_NE(key, nullptr);
        const QString picture = PictureOf(key);
        EXPECT_TRUE(picture.startsWith(QStringLiteral("image://graphicsfactory/BUTTON_EDITOR_"))) << picture.toStdString();
        EXPECT_FALSE(picture.contains(QStringLiteral("DISABLED"))) << picture.toStdString();
    }
    cProbe *surfaceMute = mStandIns.at(SurfaceObjectNames::ChannelMuteSwitch(5));
    surfaceMute->Clear();
    Click(Find("stripMuteButtonSmall1_5"));
    ASSERT_TRUE(WaitOnGuiThread([&] { return Find("enlargedBank")->isVisible(); }))
        << "the tap on the small key went to the strip's select area";
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(surfaceMute->ReceivedWithMethod(0x1000).empty()) << "the small key itself took the tap";
}

// The display of a strip is a square as wide as the strip's own width:
// 68 small, 147 large.
TEST_F(MainSceneTest, EachStripsDisplayIsASquareOfTheStripsWidth)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    ASSERT_NO_FATAL_FAILURE(EnlargeFirstBank());
    QQuickItem *large = Find("stripDisplay5");
    QQuickItem *small = Find("stripDisplaySmall1_5");
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    for (QQuickItem *display : {small, large})
    {
        SCOPED_TRACE(display->objectName().toStdString());
        QQuickItem *strip = StripOf(display);
        ASSERT_NE(strip, nullptr);
        const double m = strip->property("m").toDouble();
        const double width = strip->property("smallView").toBool() ? 68 : 147;
        EXPECT_NEAR(display->width(), width * m, 0.01);
        EXPECT_EQ(display->height(), display->width());
    }
    // Drawn so, the large display reaches down to the keys' row.
    QQuickItem *prePost = Find("stripPrePostButton5");
    ASSERT_NE(prePost, nullptr);
    const double displayBottom = large->mapToScene(QPointF(0, large->height())).y();
    const double keysTop = prePost->mapToScene(QPointF(0, 0)).y();
    EXPECT_GT(displayBottom, keysTop - 20 * StripOf(large)->property("m").toDouble());
}

// The keys of a large strip answer a touch just beside them: the latching
// keys up to 9 (PAFL 11) left and right and 6 above and below, the pre/post
// and on keys across the gap outward and 20 above and below.
struct sKeyTouch
{
    const char *mKey;
    const char *mSide; // "left", "right", "above", "below"
    double mBeyond;    // how far past that edge, in the strip's units
    bool mTaken;
};

TEST_F(MainSceneTest, LargeStripKeysAnswerTouchesJustBesideThem)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    ASSERT_NO_FATAL_FAILURE(EnlargeFirstBank());
    const sKeyTouch touches[] = {
        {"stripMuteButton5", "right", 8, true},     {"stripMuteButton5", "left", 8, true},
        {"stripMuteButton5", "below", 5, true},     {"stripMuteButton5", "above", 5, true},
        {"stripMuteButton5", "right", 11, false},   {"stripSelButton5", "left", 8, true},
        {"stripSelButton5", "below", 5, true},      {"stripMixButton5", "right", 8, true},
        {"stripPAFLButton5", "right", 10, true},    {"stripPAFLButton5", "left", 10, true},
        {"stripPAFLButton5", "right", 13, false},   {"stripPrePostButton5", "above", 18, true},
        {"stripPrePostButton5", "below", 18, true}, {"stripPrePostButton5", "left", 3, true},
        {"stripOnButton5", "right", 3, true},       {"stripOnButton5", "above", 18, true},
        {"stripOnButton5", "above", 24, false},
    };
    for (const sKeyTouch &touch : touches)
    {
        SCOPED_TRACE(std::string(touch.mKey) + " " + touch.mSide + " " + std::to_string(touch.mBeyond));
        QQuickItem *key = Find(QLatin1String(touch.mKey));
        ASSERT_NE(key, nullptr);
        const double m = StripOf(key)->property("m").toDouble();
        const QString side = QLatin1String(touch.mSide);
        const double beyond = touch.mBeyond * m;
        const QPointF local = side == "right"   ? QPointF(key->width() + beyond, key->height() / 2)
                              : side == "left"  ? QPointF(-beyond, key->height() / 2)
                              : side == "below" ? QPointF(key->width() / 2, key->height() + beyond)
                                                : QPointF(key->width() / 2, -beyond);
        auto *driver = key->property("driver").value<QObject *>();
        ASSERT_NE(driver, nullptr);
        // A latching key writes to its surface switch; the pre/post and on
        // keys write to their own drivers, true then false.
        const QString kind = QLatin1String(touch.mKey);
        const std::string surfaceName = kind.startsWith("stripMute")  ? SurfaceObjectNames::ChannelMuteSwitch(5)
                                        : kind.startsWith("stripSel")  ? SurfaceObjectNames::ChannelSelectSwitch(5)
                                        : kind.startsWith("stripMix")  ? SurfaceObjectNames::ChannelMixSwitch(5)
                                        : kind.startsWith("stripPAFL") ? SurfaceObjectNames::ChannelPAFLSwitch(5)
                                                                       : std::string();
        cProbe *surface = surfaceName.empty() ? nullptr : mStandIns.at(surfaceName);
        if (surface != nullptr)
            surface->Clear();
        QSignalSpy written(driver, SIGNAL(valuePropertyChanged()));
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, key->mapToScene(local).toPoint());
        ASSERT_TRUE(cCoreRunner::Tick());
        const int writes = surface != nullptr ? int(surface->ReceivedWithMethod(0x1000).size()) : written.count();
        if (touch.mTaken)
            EXPECT_GT(writes, 0) << "the touch beside the key did nothing";
        else
            EXPECT_EQ(writes, 0) << "a touch this far off took the key";
    }
}

// A latching key pressed on it and let go just beside it counts as let go
// inside: the touch area, not the picture, is the key.
TEST_F(MainSceneTest, ALargeStripKeyLetGoInItsTouchMarginLatches)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    ASSERT_NO_FATAL_FAILURE(EnlargeFirstBank());
    QQuickItem *mute = Find("stripMuteButton5");
    const double m = StripOf(mute)->property("m").toDouble();
    cProbe *surfaceMute = mStandIns.at(SurfaceObjectNames::ChannelMuteSwitch(5));
    surfaceMute->Clear();
    QTest::mousePress(mView.get(), Qt::LeftButton, Qt::NoModifier, Centre(mute));
    QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier,
                        mute->mapToScene(QPointF(mute->width() + 6 * m, mute->height() / 2)).toPoint());
    ASSERT_TRUE(cCoreRunner::Tick());
    const std::vector<sReceived> pressed = surfaceMute->ReceivedWithMethod(0x1000);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0].mPayload, std::vector<UBYTE>{1});
}

// The whole fader container answers touch: a drag that starts in the margin
// beside the fader (8 / 14 of the strip's width scale on its left, 12 / 26
// on its right) moves the fader as one on it does.
struct sFaderMarginPress
{
    const char *mFader;
    bool mLeft;
};

TEST_F(MainSceneTest, ADragFromBesideAFaderInsideItsContainerMovesIt)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    ASSERT_NO_FATAL_FAILURE(EnlargeFirstBank());
    const sFaderMarginPress presses[] = {{"stripFaderMeter5", true},
                                         {"stripFaderMeter5", false},
                                         {"stripFaderMeterSmall1_5", true},
                                         {"stripFaderMeterSmall1_5", false}};
    for (const sFaderMarginPress &press : presses)
    {
        SCOPED_TRACE(std::string(press.mFader) + (press.mLeft ? " left" : " right"));
        QQuickItem *fader = Find(QLatin1String(press.mFader));
        ASSERT_NE(fader, nullptr);
        QQuickItem *strip = StripOf(fader);
        ASSERT_NE(strip, nullptr);
        auto *driver = fader->property("driver").value<QObject *>();
        ASSERT_NE(driver, nullptr);
        ASSERT_TRUE(driver->setProperty("value", 0.75));
        ASSERT_TRUE(WaitOnGuiThread([&] { return fader->property("value").toDouble() > 0.7; }));
        const bool small = strip->property("smallView").toBool();
        const double ws = strip->property("ws").toDouble();
        const double margin = (press.mLeft ? (small ? 8 : 14) : (small ? 12 : 26)) * ws;
        const QPointF local(press.mLeft ? -margin / 2 : fader->width() + margin / 2, fader->height() / 2);
        const QPoint at = fader->mapToScene(local).toPoint();
        // The press lands beside the fader and inside its strip.
        const QPointF onFader = fader->mapFromScene(at);
        ASSERT_TRUE(onFader.x() < 0 || onFader.x() >= fader->width()) << onFader.x();
        ASSERT_TRUE(strip->contains(strip->mapFromScene(at)));
        const double before = driver->property("value").toDouble();
        LeftButtonDrag::Press(mView.get(), at);
        for (int step = 1; step <= 8; ++step)
            LeftButtonDrag::MoveTo(mView.get(), at + QPoint(0, step * int(fader->height()) / 20));
        QTest::mouseRelease(mView.get(), Qt::LeftButton, Qt::NoModifier,
                            at + QPoint(0, 8 * int(fader->height()) / 20));
        EXPECT_LT(driver->property("value").toDouble(), before - 0.05) << "the drag beside the fader moved nothing";
    }
}

// The wheel over a small bank changes its layer: a layer a step, up for a
// step away from the user; on a touch pad (macOS), once a swipe, when its
// first zero step follows its pixel steps, the next three zero steps being
// the swipe's tail, in which a pixel step primes nothing.
struct sWheelStep
{
    int mPixels;
    int mAngle;
    int mMove; // -1 to the layer before, +1 to the one after, 0 none
};
struct sWheelRun
{
    const char *mName;
    bool mTouchPad;
    std::vector<sWheelStep> mSteps;
};

TEST_F(MainSceneTest, TheWheelOverASmallBankChangesLayerAStepOrASwipeAtATime)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    // Over a strip's select area, which takes no wheel of its own.
    QQuickItem *area = Find("stripSelectArea1_5");
    ASSERT_NE(area, nullptr);
    QQuickItem *bankItem = Find("smallBank1");
    ASSERT_NE(bankItem, nullptr);
    QQmlObjectListModel<cQtSignalSlotSwitchDriver> *layers = Bank(0)->GetLayerSwitchDrivers();
    ASSERT_EQ(layers->count(), 6);
    const sWheelRun runs[] = {
        {"Wheel", false, {{0, 120, -1}, {0, -120, 1}, {0, -120, 1}}},
        // Ends with its last swipe's tail, so that the next run starts afresh.
        {"Swipes", true, {{5, 5, 0}, {6, 6, 0}, {0, 0, -1}, {-5, -5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                          {-5, -5, 0}, {-4, -4, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"StepsInTheTail", true, {{5, 5, 0}, {0, 0, -1}, {0, 0, 0}, {0, 0, 0}, {-5, -5, 0}, {0, 0, 0},
                                  {-5, -5, 0}, {0, 0, 1}}},
    };
    for (const sWheelRun &run : runs)
    {
        ASSERT_TRUE(bankItem->setProperty("touchPadWheel", run.mTouchPad));
        for (size_t n = 0; n < run.mSteps.size(); ++n)
        {
            const sWheelStep &step = run.mSteps[n];
            SCOPED_TRACE(std::string(run.mName) + " step " + std::to_string(n + 1));
            for (int layer = 0; layer < 6; ++layer)
                layers->at(layer)->setValue(layer == 2);
            const QPoint at = Centre(area);
            QWheelEvent event(at, mView->mapToGlobal(at), QPoint(0, step.mPixels), QPoint(0, step.mAngle),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(mView.get(), &event);
            EXPECT_EQ(layers->at(1)->GetValue(), step.mMove == -1);
            EXPECT_EQ(layers->at(3)->GetValue(), step.mMove == 1);
        }
    }
}

namespace
{
// A pixel of the drawn scene that is light: a white line or text.
bool Light(const QImage &image, int x, int y)
{
    if (!image.rect().contains(x, y))
        return false;
    const QColor colour = image.pixelColor(x, y);
    return colour.red() > 160 && colour.green() > 160 && colour.blue() > 160;
}
// A light pixel within `reach` of (x, y).
bool LightNear(const QImage &image, QPointF at, int reach = 1)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (Light(image, qRound(at.x()) + dx, qRound(at.y()) + dy))
                return true;
    return false;
}
} // namespace

// The soft keys stand in a panel frame titled "Softkeys": its title bar in
// the frame's title colour, the title on it.
TEST_F(MainSceneTest, TheSoftKeysPanelIsATitledPanelFrame)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QQuickItem *panel = Find("softkeysPanel");
    ASSERT_NE(panel, nullptr);
    QList<QQuickItem *> titles;
    Collect(panel, QStringLiteral("panelTitle"), titles);
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0]->property("text").toString(), "Softkeys");
    const QImage drawn = mView->grabFramebuffer();
    const double hs = panel->height() / 1090;
    // Beside the title, halfway down the bar: the bar's colour.
    const QPointF inBar = panel->mapToScene(QPointF(panel->width() * 0.08, 20 * hs));
    EXPECT_EQ(drawn.pixelColor(inBar.toPoint()), QColor(50, 100, 115));
    // The title sits on the bar, and the list's first key below it.
    const QPointF title = titles[0]->mapToScene(QPointF(0, titles[0]->height()));
    EXPECT_LE(title.y(), panel->mapToScene(QPointF(0, 40 * hs)).y() + 1);
    QQuickItem *firstKey = Find("softkeyButton1");
    ASSERT_NE(firstKey, nullptr);
    EXPECT_GT(firstKey->mapToScene(QPointF(0, 0)).y(), panel->mapToScene(QPointF(0, 40 * hs)).y());
}

// The enlarged bank's frame is one outline: every corner rounded, the
// cut-out's inner one too, and no stroke inside the frame beside it.
TEST_F(MainSceneTest, TheEnlargedBankFrameIsOneOutlineWithItsInnerCornerRounded)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QQuickItem *outline = Find("enlargedBankOutline");
    ASSERT_NE(outline, nullptr);
    const double half = outline->property("borderWidth").toDouble() / 2;
    // The outline is painted once the scene has drawn it a first time.
    QImage drawn;
    ASSERT_TRUE(WaitOnGuiThread([&] {
        drawn = mView->grabFramebuffer();
        return LightNear(drawn, outline->mapToScene(QPointF(outline->width() / 4, half)));
    })) << "the top edge never showed";
    const double r = outline->property("r").toDouble();
    ASSERT_GE(r, 4.0);
    const double cutX = outline->width() - outline->property("cutOutWidth").toDouble() - half;
    const double cutY = outline->property("cutOutHeight").toDouble() + half;
    auto at = [&](double x, double y) { return outline->mapToScene(QPointF(x, y)); };
    // The edges run where they should.
    EXPECT_TRUE(LightNear(drawn, at(cutX, cutY / 2))) << "the cut-out's left edge";
    EXPECT_TRUE(LightNear(drawn, at((cutX + outline->width()) / 2, cutY))) << "the cut-out's bottom edge";
    EXPECT_TRUE(LightNear(drawn, at(outline->width() / 4, half))) << "the top edge";
    // The inner corner turns on a curve: through its middle, not its point.
    EXPECT_FALSE(LightNear(drawn, at(cutX, cutY))) << "the cut-out's inner corner is square";
    const double bend = r * (1 - std::sqrt(0.5));
    EXPECT_TRUE(LightNear(drawn, at(cutX + bend, cutY - bend))) << "the inner corner's curve";
    // Nothing drawn inside the frame just left of that corner.
    for (double dx = 2; dx <= r; dx += 1)
        EXPECT_FALSE(LightNear(drawn, at(cutX - dx - 1, cutY + 1), 0)) << "a stray stroke " << dx << " left of the corner";
    // An outer corner is rounded too.
    EXPECT_FALSE(LightNear(drawn, at(half, half), 0)) << "the top-left corner is square";
}

// The line from "New" down to "Update" joins them to the Auto LED's line
// from "Store": it leaves "New" at its middle and reaches "Update".
TEST_F(MainSceneTest, TheScenePanelsLineJoinsNewAndUpdate)
{
    ASSERT_NO_FATAL_FAILURE(LoadScene());
    QQuickItem *newKey = Find("sceneNewButton");
    QQuickItem *update = Find("sceneUpdateButton");
    ASSERT_NE(newKey, nullptr);
    ASSERT_NE(update, nullptr);
    const QImage drawn = mView->grabFramebuffer();
    const QPointF newBottom = newKey->mapToScene(QPointF(newKey->width() / 2, newKey->height()));
    const QPointF updateTop = update->mapToScene(QPointF(update->width() / 2, 0));
    ASSERT_GT(updateTop.y() - newBottom.y(), 10);
    for (double y = newBottom.y() + 2; y < updateTop.y() - 1; y += 3)
        EXPECT_TRUE(LightNear(drawn, QPointF(newBottom.x(), y))) << "no line under New's middle at y " << y;
}

#include "MainSceneTest.moc"
