#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QVTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/ExternalControllerManager.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "Support/TraceCollector.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include "ExternalAppSettingFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <memory>
#include <vector>

// A popup that closes on a press outside it.
class cDialogTestPopup : public cColouredWidget
{
    Q_OBJECT
public:
    using cColouredWidget::cColouredWidget;
    std::vector<QPoint> mCloseRequests;

public slots:
    void ExternalCloseRequest(const QPoint &pos) { mCloseRequests.push_back(pos); }
};

namespace
{
constexpr const char *SETUP_SWITCH_MANAGER_NAME = "Un TouchScreen Setup Switch Manager";

class UserInterfaceDialogTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(0.5);
    }
    void TearDown() override
    {
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    static cNetObject *Lookup(const char *name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name);
    }

    double mFactor = 1.0;
};

TEST_F(UserInterfaceDialogTest, OwnsTheScreensControlDataAndFreesItWithItself)
{
    auto dialog = std::make_unique<cUserInterfaceDialog>(
        TOUCHSCREEN_UNIFIED, cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    cNetObject *manager = Lookup(SETUP_SWITCH_MANAGER_NAME);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, static_cast<cNetObject *>(dialog->GetSetupSwitchManager()));
    auto *external = dynamic_cast<cExternalControllerManager *>(dialog->GetExternalControllerManager());
    ASSERT_NE(external, nullptr);
    EXPECT_EQ(external->GetTouchScreenType(), TOUCHSCREEN_UNIFIED);
    EXPECT_EQ(dialog->GetTouchScreenType(), TOUCHSCREEN_UNIFIED);
    EXPECT_EQ(dialog->GetControlFlags(), ExternalControlFlags(cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED));

    // A form holds a copy and a child widget, and a popup is still up over
    // its blocker: all of them go before the record.
    const cControlData copy = *dialog;
    EXPECT_EQ(copy.GetSetupSwitchManager(), dialog->GetSetupSwitchManager());
    QPointer<QWidget> child = new QWidget(dialog.get());
    QPointer<QWidget> popup = new cDialogTestPopup(nullptr, Qt::white);
    dialog->PublicAddToGlobalLayer({popup, QRect(10, 10, 50, 50), UI_LAYER_POPUP, true});
    ASSERT_NE(popup->parentWidget(), dialog.get()); // under its blocker
    dialog.reset();
    EXPECT_TRUE(child.isNull());
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(Lookup(SETUP_SWITCH_MANAGER_NAME), nullptr);

    // A settings screen names its objects with its own prefix.
    cUserInterfaceDialog settings(TOUCHSCREEN_SETTINGS, ExternalControlFlags(), nullptr);
    EXPECT_NE(Lookup("Se TouchScreen Setup Switch Manager"), nullptr);
}

// The dialog rendered offscreen at half scale: a base form, a popup on the
// global popup layer over a dimming blocker, and the popup taken off again.
TEST_F(UserInterfaceDialogTest, GlobalLayersCoverTheScaledScreenAndDimWhatABlockingPopupCovers)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, cControlData::CONTROL_FLAG_SHOW_CONNECTED_WHILE_TOUCHED, nullptr);
    dialog.setFixedSize(512, 384);
    cLayeredWidgetLayout *layout = dialog.GetGlobalLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(dialog.layout(), layout);

    auto *form = new cColouredWidget(nullptr, QColor(200, 40, 40));
    form->setObjectName(QStringLiteral("HomeForm"));
    layout->SetBaseWidget(form);
    auto *popup = new cDialogTestPopup(nullptr, QColor(40, 200, 40));
    popup->setObjectName(QStringLiteral("MessagePopup"));
    dialog.PublicAddToGlobalLayer({popup, QRect(156, 142, 200, 100), UI_LAYER_POPUP, true});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    auto *blocker = dialog.findChild<cColouredWidget *>(QStringLiteral("BlockingLayerWidget for MessagePopup"));
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->geometry(), QRect(0, 0, 512, 384));
    EXPECT_EQ(popup->parentWidget(), blocker);
    EXPECT_EQ(popup->geometry(), QRect(156, 142, 200, 100));
    EXPECT_EQ(form->geometry(), QRect(0, 0, 512, 384));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(layout->WidgetsOnLayer(UI_LAYER_POPUP), (QList<QWidget *>{popup}));

    const QImage shot = dialog.grab().toImage();
    if (!qEnvironmentVariableIsEmpty("KV_SCREENSHOT_DIR"))
        shot.save(QDir(qEnvironmentVariable("KV_SCREENSHOT_DIR")).filePath("UserInterfaceDialog.png"));
    EXPECT_EQ(shot.size(), QSize(512, 384));
    // The form shows through the blocker, darkened by its alpha of 170.
    const QColor dimmed = shot.pixelColor(20, 20);
    EXPECT_NEAR(dimmed.red(), 200 * 85 / 255, 3);
    EXPECT_NEAR(dimmed.green(), 40 * 85 / 255, 3);
    EXPECT_EQ(shot.pixelColor(256, 192), QColor(40, 200, 40));

    QTest::mousePress(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 300));
    EXPECT_EQ(popup->mCloseRequests, (std::vector<QPoint>{QPoint(10, 300)}));

    QPointer<cColouredWidget> watch(blocker);
    dialog.PublicRemoveFromGlobalLayer(popup);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(popup->parentWidget(), &dialog);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(dialog.grab().toImage().pixelColor(256, 192), QColor(200, 40, 40));
}
// Each touch-screen type has its title and first area; only settings and
// unified screens follow the surface's home key.
TEST_F(UserInterfaceDialogTest, EachTypeHasItsTitleFirstAreaAndHomeKey)
{
    struct sCase
    {
        int mType;
        const char *mTitle;
        int mState;
        bool mHomeSwitch;
    };
    const sCase cases[] = {
        {TOUCHSCREEN_PROCESSING, "Kalix Firmware UI - Processing", TFT_SWITCH_PROCESSING, false},
        {TOUCHSCREEN_SETTINGS, "Kalix Firmware UI - Settings", TFT_SWITCH_NONE, true},
        {TOUCHSCREEN_UNIFIED, "Kalix Firmware UI - Unified", TFT_SWITCH_PROCESSING, true},
        {7, "Kalix Firmware UI", TFT_SWITCH_PROCESSING, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mType);
        cTraceCollector traces;
        cUserInterfaceDialog dialog(eTouchScreenType(c.mType), ExternalControlFlags(), nullptr);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("UserInterfaceDialog"));
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.mTitle));
        EXPECT_EQ(dialog.GetShownTFTState(), c.mState);
        EXPECT_EQ(Lookup("TouchScreen Home Switch") != nullptr, c.mHomeSwitch);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled TouchScreenType: 7")), c.mType == 7 ? 1 : 0);
        // The connecting screen shows until the units answer.
        ASSERT_NE(dialog.GetUnconnectedDisplay(), nullptr);
        EXPECT_EQ(dialog.GetUnconnectedDisplay()->GetScreen(),
                  cUnconnectedDisplayDriver::SCREEN_CONNECTING_TO_SURFACE);
    }
}

// An external screen starts on the area its settings file names: only the
// text before a NUL counts, text that is no number is 0 (metering).
TEST_F(UserInterfaceDialogTest, AnExternalScreenStartsOnTheAreaItsSettingsFileNames)
{
    const cExternalAppSettingFile setting;
    ASSERT_TRUE(setting.IsValid());
    struct sCase
    {
        QByteArray mContents;
        int mState;
        const char *mTrace; // null for none
    };
    const sCase cases[] = {
        {"4", TFT_SWITCH_GANGING, nullptr},
        {"10", TFT_SWITCH_RTA2, nullptr},
        {"meters", TFT_SWITCH_METERS, nullptr},
        {QByteArray("4\0xyz", 5), TFT_SWITCH_GANGING, nullptr},
        {"11", TFT_SWITCH_METERS, "Unknown External App type 11"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mContents.constData());
        ASSERT_TRUE(setting.Write(c.mContents));
        cTraceCollector traces;
        cUserInterfaceDialog dialog(TOUCHSCREEN_EXTERNAL, ExternalControlFlags(), nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kalix Firmware UI - External"));
        EXPECT_EQ(dialog.GetShownTFTState(), c.mState);
        if (c.mTrace != nullptr)
            EXPECT_EQ(traces.Count(QString::fromLatin1(c.mTrace)), 1);
        // A later type outside the table keeps the area.
        ASSERT_TRUE(setting.Write("12"));
        dialog.UpdateExternalAppType();
        EXPECT_EQ(dialog.GetShownTFTState(), c.mState);
    }
    ASSERT_TRUE(setting.Remove());
    {
        cTraceCollector traces;
        cUserInterfaceDialog dialog(TOUCHSCREEN_EXTERNAL, ExternalControlFlags(), nullptr);
        EXPECT_EQ(traces.Count(QStringLiteral("Could not open file")), 1);
        EXPECT_EQ(dialog.GetExternalAppType(), 0);
        EXPECT_EQ(dialog.GetShownTFTState(), TFT_SWITCH_METERS);
    }
}

// A bookmark matches the page it names and every page below it.
TEST_F(UserInterfaceDialogTest, BookmarkPathsMatchThePageAndThePagesBelowIt)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    struct sCase
    {
        const char *mBookmark;
        const char *mCurrent;
        bool mMatch;
    };
    for (const sCase &c : {sCase{"FX/3", "FX/3/", true}, sCase{"FX", "FX/3", true}, sCase{"FX/3", "FX", false},
                           sCase{"FX/3", "FX/4", false}, sCase{"Meters/", "Meters", true}})
        EXPECT_EQ(dialog.CheckIfBookmarkPathsMatch(QString::fromLatin1(c.mBookmark), QString::fromLatin1(c.mCurrent)),
                  c.mMatch)
            << c.mBookmark << " / " << c.mCurrent;
}

// The dialog paints its dark colour where nothing covers it, and a
// background pixmap once one is set.
TEST_F(UserInterfaceDialogTest, ThePlainDialogPaintsItsDarkColourOrItsBackground)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    dialog.GetUnconnectedDisplay()->hide();
    EXPECT_EQ(dialog.grab().toImage().pixelColor(100, 100), QColor(14, 12, 13));
    QPixmap background(8, 8);
    background.fill(QColor(10, 200, 30));
    dialog.SetBackgroundPixmap(background);
    EXPECT_EQ(dialog.grab().toImage().pixelColor(100, 100), QColor(10, 200, 30));
}
// A screen plugged into the console is announced by the application: the
// dialog covers itself with its splash until the application says the
// screen has settled.
TEST_F(UserInterfaceDialogTest, TheApplicationsHotPlugNewsShowsAndHidesTheSplash)
{
    cApplicationBase application;
    for (eTouchScreenType type : {TOUCHSCREEN_UNIFIED, TOUCHSCREEN_SETTINGS})
    {
        SCOPED_TRACE(int(type));
        cUserInterfaceDialog dialog(type, ExternalControlFlags(), nullptr);
        dialog.show();
        QLabel *splash = dialog.GetHotPlugSplash();
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isHidden());
        emit application.VgaHotPlugStartSignal();
        EXPECT_FALSE(splash->isHidden());
        EXPECT_TRUE(splash->isVisible());
        emit application.VgaHotPlugCompleteSignal();
        EXPECT_TRUE(splash->isHidden());
    }
}

// Before its screens exist the dialog still records full-screen requests;
// once cleared, the global layers are gone until the unconnected screens
// come back, and requests for them are traced and dropped.
TEST_F(UserInterfaceDialogTest, RequestsWithoutScreensOrLayersAreRecordedOrTraced)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    dialog.ShowFullscreen(TFT_SWITCH_FX, true);
    EXPECT_TRUE(dialog.IsFullscreen(TFT_SWITCH_FX));
    dialog.SetFullscreen(TFT_SWITCH_FX, false);
    EXPECT_FALSE(dialog.IsFullscreen(TFT_SWITCH_FX));

    dialog.ClearUI();
    EXPECT_EQ(dialog.GetGlobalLayout(), nullptr);
    EXPECT_EQ(dialog.GetUnconnectedDisplay(), nullptr);
    EXPECT_NE(dialog.GetShowRecallSplash(), nullptr);
    auto *popup = new QWidget;
    {
        cTraceCollector traces;
        dialog.PublicAddToGlobalLayer({popup, QRect(0, 0, 10, 10), UI_LAYER_POPUP, false});
        dialog.PublicRemoveFromGlobalLayer(popup);
        EXPECT_EQ(traces.Count(QStringLiteral("AddingToGlobalLayer called before LayeredWidgetLayout set")), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("RemovingFromGlobalLayer called before LayeredWidgetLayout set")), 1);
    }
    delete popup;
    dialog.ShowCancelConnectionScreen();
    ASSERT_NE(dialog.GetGlobalLayout(), nullptr);
    ASSERT_NE(dialog.GetUnconnectedDisplay(), nullptr);
    EXPECT_EQ(dialog.GetUnconnectedDisplay()->GetScreen(), cUnconnectedDisplayDriver::SCREEN_CANCEL_CONNECTION);
}

// After a connection failure the automatic update test keeps the kernel
// log, which this platform cannot run, and gives it two seconds before it
// asks for the restart.
TEST_F(UserInterfaceDialogTest, TheUpdateTestAfterAFailureWaitsTwoSecondsBeforeItsRestart)
{
    cUserInterfaceDialog dialog(TOUCHSCREEN_UNIFIED, ExternalControlFlags(), nullptr);
    QElapsedTimer clock;
    clock.start();
    dialog.AutoUpdateTestSurfaceFailure();
    EXPECT_GE(clock.elapsed(), 2000);
}
} // namespace

#include "UserInterfaceDialogTest.moc"
