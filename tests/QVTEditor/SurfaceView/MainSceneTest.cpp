// The editor's main scene as the user sees it, over the surface view's
// back end and stand-ins of the surface's objects: tabs, the banks, the
// enlarged bank whose keys press the surface's, the soft keys and the
// selection box.
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/SurfaceView/SurfaceViewStandIns.h"
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "Support/QmlEngineTeardown.h"

#include <QQmlContext>
#include <QQuickItem>

// What the scene reads of the application object.
class cMainSceneApplication : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *surfaceQmlBackEnd MEMBER mBackEnd CONSTANT)
    Q_PROPERTY(bool windowedTouchScreen MEMBER mWindowed CONSTANT)
    Q_PROPERTY(float maxButtonSizeMM MEMBER mMaxButtonSizeMM CONSTANT)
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
} // namespace

#include "MainSceneTest.moc"
