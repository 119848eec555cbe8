// Whether the widgets and meters ask for repaints follows the touch screen's
// form on macOS below 13 only: there they do while the touch screen has a
// window of its own; on any other system they always do.
#include "Constants/SettingsKeys.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ScreenInfo.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "Support/QmlEngineTeardown.h"
#include "UnitHooksStandIn.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
class ApplicationUpdatePermissionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("NorvikUpdatePermissionsTest"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        cApplication::SetDefaultUnitHooks(&mHooks);
    }
    void TearDown() override
    {
        cScreenInfo::SetOverride(nullptr);
        cApplication::SetDefaultUnitHooks(nullptr);
        cDrawingUtility::mAllowUpdates = true;
        cBasicMeterWidget::mAllowUpdates = true;
    }

    // Both flags, as the widgets and the meters read them.
    static std::pair<bool, bool> Flags()
    {
        return {cDrawingUtility::mAllowUpdates.load(), cBasicMeterWidget::mAllowUpdates.load()};
    }

    QTemporaryDir mDir;
    cUnitHooksStandIn mHooks;
};

TEST_F(ApplicationUpdatePermissionsTest, RepaintsFollowTheWindowedTouchScreenOnOldMacOSOnly)
{
    const struct
    {
        bool mOldMacOS;
        bool mWindowedAtStart;
        // At start, then after each change of form.
        std::vector<bool> mAllowed;
    } cases[] = {
        {true, false, {false, true, false}},
        {true, true, {true, false, true}},
        {false, false, {true, true, true}},
        {false, true, {true, true, true}},
    };
    for (const auto &test : cases)
    {
        sScreenInfo screens = cScreenInfo::Platform();
        screens.mOldMacOS = test.mOldMacOS;
        cScreenInfo::SetOverride(&screens);
        QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN, test.mWindowedAtStart);
        cDrawingUtility::mAllowUpdates = true;
        cBasicMeterWidget::mAllowUpdates = true;
        {
            cApplication application(APP_TYPE_VANTOR);
            std::vector<bool> allowed;
            for (size_t step = 0; step < test.mAllowed.size(); ++step)
            {
                if (step > 0)
                    application.setTouchscreenSettings(!application.windowedTouchScreen(),
                                                       application.windowedTouchScreenSize());
                EXPECT_EQ(Flags().first, Flags().second) << "the widgets and the meters part";
                allowed.push_back(Flags().first);
            }
            EXPECT_EQ(allowed, test.mAllowed) << "old macOS " << test.mOldMacOS << ", windowed at start "
                                              << test.mWindowedAtStart;
        }
    }
}
// A stored form or size that is no value of its type reads as its default:
// the touch screen embedded, at the size a fresh store gives.
TEST_F(ApplicationUpdatePermissionsTest, AFormAndSizeThatAreNoValuesReadAsTheirDefaults)
{
    float freshSize = 0;
    {
        cApplication application(APP_TYPE_VANTOR);
        EXPECT_FALSE(application.windowedTouchScreen());
        freshSize = application.windowedTouchScreenSize();
    }
    ASSERT_GT(freshSize, 0.0f);
    {
        QSettings settings;
        settings.setValue(SETTINGS_WINDOWED_TOUCHSCREEN, QStringLiteral("abc"));
        settings.setValue(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE, QStringLiteral("abc"));
    }
    cApplication application(APP_TYPE_VANTOR);
    EXPECT_FALSE(application.windowedTouchScreen());
    EXPECT_EQ(application.windowedTouchScreenSize(), freshSize);
}
} // namespace
