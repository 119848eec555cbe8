// The system page's offline set-up, offscreen, over a real manager and a
// real INI settings store in a temporary folder: the choices start at the
// stored set-up, the ports a compact model lacks are hidden, and Apply,
// offered only offline and only for a change, stores the expanders that
// changed without a new pass and a new system with one.
#include "Constants/SettingsKeys.h"
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

namespace OfflineSetupPageTest
{
// What the system page reads of its connection back end.
class cConnectionState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int connectionState MEMBER mState NOTIFY connectionStateChanged)
public:
    int mState = 0;
signals:
    void connectionStateChanged();
};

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

class OfflineSetupPage : public testing::Test
{
protected:
    void SetUp() override
    {
        static const bool registered = [] {
            RegisterMetaTypes();
            InitGraphicsGlobals();
            return true;
        }();
        (void)registered;
        ASSERT_TRUE(mDir.isValid());
        mOrganisation = QCoreApplication::organizationName();
        mApplication = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikOfflinePageTest"));
        QCoreApplication::setApplicationName(QStringLiteral("OfflinePageTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        QSettings().clear();
        cApplicationLauncher::mRestartApplication = false;
        cOfflineSystemManager::SetVirtualStrondDeviceLoader(
            [this](bool rack, UBYTE position) { mLoaded.emplace_back(rack, position); });
    }
    void TearDown() override
    {
        mView.reset();
        cOfflineSystemManager::SetVirtualStrondDeviceLoader({});
        cApplicationLauncher::mRestartApplication = false;
        QCoreApplication::setOrganizationName(mOrganisation);
        QCoreApplication::setApplicationName(mApplication);
    }

    void Load(const QString &source)
    {
        mView = std::make_unique<cQQuickWidgetWithOwnContext>(nullptr);
        // A script error of the offline set-up is a fault of it; the system
        // page's other pages get only the connection state of their back end.
        QObject::connect(mView->engine(), &QQmlEngine::warnings, mView.get(), [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                if (error.url().fileName().startsWith(QLatin1String("Offline")))
                    ADD_FAILURE() << error.toString().toStdString();
        });
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1366, 1024);
        mView->setSource(QUrl(source));
        mRoot = mView->rootObject();
        ASSERT_NE(mRoot, nullptr) << source.toStdString();
        mView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mView.get()));
        Settle();
    }
    void LoadPage() { Load(QStringLiteral("qrc:/qml/OfflineSetupPage.qml")); }

    // Posted events handled, then one frame drawn: drawing polishes the
    // scene first, so bindings and placed items are current.
    void Settle()
    {
        QCoreApplication::processEvents();
        (void)mView->grabFramebuffer();
    }
    QQuickItem *Find(const QString &name) const { return FindItem(mRoot, name); }
    int Index(const QString &combo) const
    {
        QQuickItem *item = Find(combo);
        return item != nullptr ? item->property("currentIndex").toInt() : -99;
    }
    // A choice made in a combo, as its list makes it.
    void Choose(const QString &combo, int index)
    {
        QQuickItem *item = Find(combo);
        ASSERT_NE(item, nullptr) << combo.toStdString();
        item->setProperty("currentIndex", index);
        Settle();
    }
    bool Shown(const QString &name) const
    {
        QQuickItem *item = Find(name);
        return item != nullptr && item->isVisible();
    }
    bool Enabled(const QString &name) const
    {
        QQuickItem *item = Find(name);
        return item != nullptr && item->isEnabled();
    }
    // A press and release at the item's centre, as a finger does.
    void Click(const QString &name)
    {
        Settle();
        QQuickItem *item = Find(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(mView.get(), Qt::LeftButton, Qt::NoModifier, centre);
        Settle();
    }
    // Apply clicked inside the application's own event loop, as the program
    // runs it: true when the click ended that loop, as a new system's pass
    // ends. A click that ends nothing is ended by the shared limit.
    bool ApplyEndsTheLoop()
    {
        bool clicked = false;
        bool limitReached = false;
        QTimer::singleShot(0, qApp, [&] {
            Click(QStringLiteral("offlineApply"));
            clicked = true;
        });
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, qApp, [&] {
            limitReached = true;
            QCoreApplication::quit();
        });
        limit.start(WaitLimits::ConditionMs());
        QCoreApplication::exec();
        return clicked && !limitReached;
    }

    QTemporaryDir mDir;
    QString mOrganisation;
    QString mApplication;
    std::vector<std::pair<bool, int>> mLoaded;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    QQuickItem *mRoot = nullptr;
};

TEST_F(OfflineSetupPage, EveryChoiceStartsAtTheStoredSetUp)
{
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_ID, 1);  // HV20
        settings.setValue(SETTINGS_CONSOLE_ID, 12);  // L1800, a compact surface
        settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList{"20", "b", "3f"});
        settings.setValue(SETTINGS_SURFACE_OPTION_CARDS, QStringList{"4", "0"});
        settings.setValue(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(1), true);
        settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(1).arg(2), 4); // Digital Out
        settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(2).arg(0), 1); // Analogue In
        settings.setValue(SETTINGS_SHOW_INITIAL_SETUP, false);
    }
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    EXPECT_EQ(Index("offlineRackModel"), 1);
    EXPECT_EQ(Index("offlineSurfaceModel"), 3);
    EXPECT_EQ(Index("offlinePort1"), 17); // Dante 128x128
    EXPECT_EQ(Index("offlinePort2"), 5);  // Dante
    EXPECT_EQ(Index("offlinePort3"), 0);  // None
    EXPECT_EQ(Index("offlinePort4"), 2);  // MADI
    EXPECT_EQ(Index("offlinePort5"), -1); // ident 0 names no card
    EXPECT_FALSE(Find("offlineExpander0Connected")->property("checked").toBool());
    EXPECT_TRUE(Find("offlineExpander1Connected")->property("checked").toBool());
    EXPECT_FALSE(Find("offlineExpander2Connected")->property("checked").toBool());
    EXPECT_EQ(Index("offlineExpander1Card1"), 0);
    EXPECT_EQ(Index("offlineExpander1Card3"), 2);
    EXPECT_EQ(Index("offlineExpander2Card1"), 3);
    EXPECT_FALSE(Find("offlineShowInitialSetup")->property("checked").toBool());
    EXPECT_EQ(Find("offlineRackModel")->property("displayText").toString(), "HV20");
    EXPECT_EQ(Find("offlinePort1")->property("displayText").toString(), "Dante 128x128");
    EXPECT_EQ(Find("offlineExpander1Card3")->property("displayText").toString(), "Digital Out");
    // Nothing differs from what is stored: nothing to apply.
    EXPECT_FALSE(Enabled("offlineApply"));
}

// The I/O ports a compact model lacks are not offered.
struct sCompactCase
{
    const char *mCombo;
    int mIndex;
    const char *mPort;
    bool mShown;
};

class CompactModels : public OfflineSetupPage, public testing::WithParamInterface<sCompactCase>
{
};

TEST_P(CompactModels, OfferOnlyThePortsTheyHave)
{
    const sCompactCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    ASSERT_NO_FATAL_FAILURE(Choose(QString::fromLatin1(c.mCombo), c.mIndex));
    EXPECT_EQ(Shown(QString::fromLatin1(c.mPort)), c.mShown) << c.mCombo << " " << c.mIndex << " " << c.mPort;
    // The port every model has stays.
    EXPECT_TRUE(Shown(QStringLiteral("offlinePort1")));
    EXPECT_TRUE(Shown(QStringLiteral("offlinePort4")));
}

INSTANTIATE_TEST_SUITE_P(Ports, CompactModels,
                         testing::Values(sCompactCase{"offlineRackModel", 3, "offlinePort2", true},   // HV40
                                         sCompactCase{"offlineRackModel", 3, "offlinePort3", true},
                                         sCompactCase{"offlineRackModel", 4, "offlinePort2", false},  // KHV20
                                         sCompactCase{"offlineRackModel", 6, "offlinePort3", false},  // KHV40
                                         sCompactCase{"offlineSurfaceModel", 2, "offlinePort5", true}, // V8200
                                         sCompactCase{"offlineSurfaceModel", 3, "offlinePort5", false})); // L1800

TEST_F(OfflineSetupPage, TheCheckBoxWritesTheStartUpDialogFlagAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    ASSERT_TRUE(Find("offlineShowInitialSetup")->property("checked").toBool());
    ASSERT_NO_FATAL_FAILURE(Click("offlineShowInitialSetup"));
    EXPECT_FALSE(QSettings().value(SETTINGS_SHOW_INITIAL_SETUP, true).toBool());
    // The flag is no set-up of the system: nothing to apply.
    EXPECT_FALSE(Enabled("offlineApply"));
}

TEST_F(OfflineSetupPage, AnExpanderAppliedIsStoredAndLoadedByItsUnitWithoutANewPass)
{
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    ASSERT_NO_FATAL_FAILURE(Click("offlineExpander2Connected"));
    ASSERT_NO_FATAL_FAILURE(Choose("offlineExpander2Card2", 4)); // Analogue Out
    ASSERT_TRUE(Enabled("offlineApply"));
    ASSERT_NO_FATAL_FAILURE(Click("offlineApply"));

    EXPECT_FALSE(cApplicationLauncher::mRestartApplication);
    EXPECT_EQ(mLoaded, (std::vector<std::pair<bool, int>>{{false, 0}})) << "only the surface's expander was loaded";
    QSettings settings;
    EXPECT_TRUE(settings.value(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(2)).toBool());
    EXPECT_EQ(settings.value(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(2).arg(1)).toInt(), 2);
    EXPECT_EQ(settings.value(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(2).arg(0)).toInt(), 0);
    EXPECT_FALSE(settings.contains(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(0)));
    EXPECT_FALSE(settings.contains(SETTINGS_MIX_RACK_OPTION_CARDS));
    // What was applied is now the set-up in force.
    EXPECT_TRUE(Find("offlineExpander2Connected")->property("checked").toBool());
    EXPECT_EQ(Index("offlineExpander2Card2"), 4);
    EXPECT_FALSE(Enabled("offlineApply"));
}

TEST_F(OfflineSetupPage, ANewSystemAppliedStoresTheExpandersFirstThenEndsThePass)
{
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    ASSERT_NO_FATAL_FAILURE(Choose("offlineRackModel", 5));   // KHV30, a compact rack
    ASSERT_NO_FATAL_FAILURE(Choose("offlinePort1", 5));       // Dante
    ASSERT_NO_FATAL_FAILURE(Choose("offlinePort4", 2));       // MADI
    ASSERT_NO_FATAL_FAILURE(Click("offlineExpander0Connected"));
    ASSERT_TRUE(Enabled("offlineApply"));
    ASSERT_TRUE(ApplyEndsTheLoop()) << "the new system did not end the pass";

    EXPECT_TRUE(cApplicationLauncher::mRestartApplication);
    EXPECT_EQ(mLoaded, (std::vector<std::pair<bool, int>>{{true, 0}})) << "the rack's first expander, loaded first";
    QSettings settings;
    EXPECT_EQ(settings.value(SETTINGS_MIX_RACK_ID).toInt(), 5);
    EXPECT_EQ(settings.value(SETTINGS_CONSOLE_ID).toInt(), 9);
    EXPECT_EQ(settings.value(SETTINGS_MIX_RACK_OPTION_CARDS).toStringList(), (QStringList{"b", "3f", "3f"}));
    EXPECT_EQ(settings.value(SETTINGS_SURFACE_OPTION_CARDS).toStringList(), (QStringList{"4", "3f"}));
    EXPECT_TRUE(settings.value(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(0)).toBool());
}

TEST_F(OfflineSetupPage, NothingIsAppliedWhileAUnitIsConnected)
{
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    ASSERT_NO_FATAL_FAILURE(Choose("offlinePort1", 5));
    ASSERT_TRUE(Enabled("offlineApply"));
    mRoot->setProperty("connected", true);
    Settle();
    EXPECT_FALSE(Enabled("offlineApply"));
    ASSERT_NO_FATAL_FAILURE(Click("offlineApply"));
    EXPECT_FALSE(cApplicationLauncher::mRestartApplication);
    EXPECT_FALSE(QSettings().contains(SETTINGS_MIX_RACK_OPTION_CARDS));
}

// The system page shows the offline set-up on a tab of its own, between the
// connection and the unit update, and offers no Apply while its back end is
// connected or connecting.
TEST_F(OfflineSetupPage, TheSystemPageShowsItOnTheOfflineTabBesideOnline)
{
    ASSERT_NO_FATAL_FAILURE(Load(QStringLiteral("qrc:/qml/SystemSetupPage.qml")));
    cConnectionState state;
    mRoot->setProperty("backEnd", QVariant::fromValue<QObject *>(&state));
    Settle();
    QQuickItem *online = Find("systemTab0");
    QQuickItem *offline = Find("systemTab2");
    QQuickItem *update = Find("systemTab1");
    ASSERT_NE(online, nullptr);
    ASSERT_NE(offline, nullptr);
    ASSERT_NE(update, nullptr);
    EXPECT_LT(online->x(), offline->x());
    EXPECT_LT(offline->x(), update->x());
    EXPECT_FALSE(Shown("offlineSetupPage"));
    ASSERT_NO_FATAL_FAILURE(Click("systemTab2"));
    EXPECT_TRUE(Shown("offlineSetupPage"));
    EXPECT_FALSE(Shown("connectionPage"));
    EXPECT_FALSE(Shown("unitUpdatePage"));

    ASSERT_NO_FATAL_FAILURE(Choose("offlinePort1", 5));
    EXPECT_TRUE(Enabled("offlineApply"));
    for (int connection : {1, 2})
    {
        state.mState = connection;
        emit state.connectionStateChanged();
        Settle();
        EXPECT_FALSE(Enabled("offlineApply")) << "connection state " << connection;
    }
    mRoot->setProperty("backEnd", QVariant());
}
} // namespace OfflineSetupPageTest

#include "OfflineSetupPageTest.moc"
