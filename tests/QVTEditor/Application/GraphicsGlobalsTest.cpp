/*
 * Checks how the process-wide GUI objects come and go. The two GraphicsGlobals tests call
 * InitGraphicsGlobals, use the singletons it makes, then call UnInitGraphicsGlobals, delete the
 * graphics factory in a step of its own and run the deferred deletions, so the next test starts
 * without leftovers. The death test instead does its start and clear-up in a child process,
 * because the call it checks is expected to end the process.
 */
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"

#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace
{
TEST(GraphicsGlobals, CreatedAtStartAndGoneAfterTearDown)
{
    InitGraphicsGlobals();
    // A plain null check would also pass for the base class; the cast shows that the project's own
    // utility was installed.
    EXPECT_NE(dynamic_cast<cProjectDrawingUtility *>(cDrawingUtility::Instance()), nullptr);
    ASSERT_NE(cUISettings::Instance(), nullptr);
    ASSERT_NE(cThemeColours::Instance(), nullptr);
    ASSERT_NE(dynamic_cast<cProjectSwitchImageFactory *>(gProjectSwitchImageFactory), nullptr);
    // Switch widgets get their state counts and images through it.
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(QStringLiteral("LATCHING_GREY_RED")), 2);
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetSwitchImages(QSize(60, 40), QStringLiteral("LATCHING_GREY_RED"))
                  ->GetNumberOfStates(),
              2);
    // QPointer becomes null when its QObject is destroyed. Instance() is already null straight
    // after the tear-down, so only these two can show that the objects themselves were deleted.
    QPointer<cUISettings> settings = cUISettings::Instance();
    QPointer<cThemeColours> theme = cThemeColours::Instance();
    // Fills the cache, so that the size of 0 after the tear-down means it was emptied and not that
    // it was never used.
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

// The FX panels' styles point into the project fonts: the exit's clear-up
// takes them down too, so nothing can reach a freed font through them.
TEST(GraphicsGlobalsDeathTest, TheClearUpAtExitTakesTheFXStylesDownWithTheFonts)
{
    // This style runs the test program afresh for the child instead of only forking, so threads
    // left by earlier tests can't disturb it.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Init comes first so that there are styles to take down. Instance() must then fail as if Init
    // had never run; if it returned, the expectation would fail.
    EXPECT_DEATH(
        {
            cFXGUIFontManager::Init(1.0f);
            Clearup();
            cFXGUIFontManager::Instance();
        },
        "Cannot use fonts before Init in main e.g. globals");
}

TEST(GraphicsGlobals, QmlReadsThemeAndSettingsRegisteredAtStart)
{
    InitGraphicsGlobals();
    RegisterMetaTypes();
    {
        // The block destroys the object, the component and the engine, in that order, before the
        // tear-down removes the theme and settings that the bindings read.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.0\n"
                          "import ThemeColours 1.0\n"
                          "import UISettingsSingleton 1.0\n"
                          "QtObject {\n"
                          "  property var cyan: Theme.ledColours.cyan\n"
                          "  property var overwrite: Theme.listItem.overwriteColour\n"
                          "  property bool glow: UISettings.enableDisplayAsConnected\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/GraphicsGlobalsTest.qml")));
        // create() gives null when the text doesn't compile or an import isn't registered; the
        // component's error string then says which.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_NE(object, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(object->property("cyan").value<QColor>(), QColor(0, 255, 255));
        EXPECT_EQ(object->property("overwrite").value<QColor>(), QColor(196, 0, 0));
        EXPECT_TRUE(object->property("glow").toBool());
    }
    UnInitGraphicsGlobals();
    cGraphicsFactory::DeleteInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace
