#include "QVTEditor/Application/GraphicsGlobals.h"

#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace
{
TEST(GraphicsGlobals, CreatedAtStartAndGoneAfterTearDown)
{
    InitGraphicsGlobals();
    EXPECT_NE(dynamic_cast<cProjectDrawingUtility *>(cDrawingUtility::Instance()), nullptr);
    ASSERT_NE(cUISettings::Instance(), nullptr);
    ASSERT_NE(cThemeColours::Instance(), nullptr);
    ASSERT_NE(dynamic_cast<cProjectSwitchImageFactory *>(gProjectSwitchImageFactory), nullptr);
    // Switch widgets get their state counts and images through it.
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(QStringLiteral("LATCHING_GREY_RED")), 2);
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"))
                  ->GetNumberOfStates(),
              2);
    QPointer<cUISettings> settings = cUISettings::Instance();
    QPointer<cThemeColours> theme = cThemeColours::Instance();
    cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::TabBar>(QSize(4, 4), QStringLiteral("TAB"));
    ASSERT_GT(cGraphicsFactory::Instance()->CacheSize(), 1);

    UnInitGraphicsGlobals();
    EXPECT_EQ(gDrawingUtility, nullptr);
    EXPECT_EQ(gProjectSwitchImageFactory, nullptr);
    EXPECT_EQ(cUISettings::Instance(), nullptr);
    EXPECT_EQ(cThemeColours::Instance(), nullptr);
    EXPECT_EQ(cGraphicsFactory::Instance()->CacheSize(), 0);
    cGraphicsFactory::DeleteInstance();
    // The two QObjects go with the next pass of deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings.isNull());
    EXPECT_TRUE(theme.isNull());
}
} // namespace
