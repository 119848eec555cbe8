/*
 * Checks what a scaling factor does to font sizes, which styles point at which fonts, and which
 * installed family Qt picks for a requested name. The project manager is state shared by the whole
 * process, so changing its factor takes a Cleanup before Init, and the first test ends by putting
 * factor 1.0 back. The family checks depend on the fonts and substitution rules of the machine
 * they run on.
 */
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace
{
TEST(ProjectFontManager, ScalesFortyFontsAndBuildsTheStylesOnce)
{
    cProjectFontManager::Cleanup();
    cFontManager::Cleanup();
    cProjectFontManager::Cleanup(); // without Init: nothing
    cProjectFontManager::Init(1.0f);
    // The manager already exists, so this call changes nothing: the sizes below, such as 38 and 8
    // pixels, still belong to factor 1.0.
    cProjectFontManager::Init(0.25f);
    const cProjectFontManager *fonts = cProjectFontManager::Instance();
    // The widget library's manager was cleaned up above too, so a non-null instance shows that the
    // project's Init brings it up.
    ASSERT_NE(cFontManager::Instance(), nullptr);
    EXPECT_EQ(fonts->Font(29).family(), QStringLiteral("Digital-7 Mono"));
    EXPECT_EQ(fonts->ScaledFont(29).mFont.pixelSize(), 38);
    EXPECT_EQ(fonts->ScaledFont(36).mFont.pixelSize(), 8);
    EXPECT_EQ(fonts->ScaledFont(36).mFont.weight(), 63);
    EXPECT_TRUE(fonts->ScaledFont(13).mFont.italic());
    // Table 2: a widget-library style, a project style, the last style.
    EXPECT_EQ(fonts->Style(29).mFont, &cFontManager::Instance()->mScaledFont14);
    EXPECT_EQ(*fonts->Style(29).mColour, QColor(255, 255, 255));
    // Styles hold pointers, so addresses are compared: a style borrows its font from one of the
    // two managers and is usable only while that manager lives.
    EXPECT_EQ(fonts->Style(28).mFont, &cFontManager::Instance()->mScaledFont13);
    EXPECT_EQ(fonts->Style(152).mFont, &fonts->ScaledFont(29));
    EXPECT_EQ(*fonts->Style(152).mColour, QColor(0, 204, 255));
    EXPECT_EQ(fonts->Style(164).mFont, &fonts->ScaledFont(12));
    EXPECT_EQ(*fonts->Style(164).mColour, QColor(48, 247, 2));
    EXPECT_EQ(fonts->Style(76).mFont, &cFontManager::Instance()->mScaledFont12Black);
    cProjectFontManager::Cleanup();

    // A new factor takes effect after Cleanup, and the pointer has to be fetched again because the
    // old instance is gone.
    cProjectFontManager::Init(0.25f);
    fonts = cProjectFontManager::Instance();
    for (int n = 1; n <= cProjectFontManager::FONT_COUNT; ++n)
    {
        SCOPED_TRACE(n);
        const int points = fonts->Font(n).pixelSize();
        if (points <= 11)
        {
            EXPECT_EQ(fonts->ScaledFont(n).mFont.pixelSize(), 4);
        }
        else if (points == 12)
        {
            EXPECT_EQ(fonts->ScaledFont(n).mFont.pixelSize(), 5);
        }
    }
    cProjectFontManager::Cleanup();
    cProjectFontManager::Init(1.0f);
}

TEST(ProjectFontManager, ThreadSafeScaledFontFollowsTheSameRule)
{
    const QFont font = cProjectFontManager::ScaledFont(QStringLiteral("Exo 2"), 6, 63, false, 1.0f);
    EXPECT_EQ(font.pixelSize(), 8);
    EXPECT_EQ(font.weight(), 63);
}

TEST(ProjectFontManager, TheBlackCondensedFaceOfStyleSheetsIsTheNarrowFamilyInBold)
{
    cProjectFontManager::Init(1.0f);
    QFont font(QStringLiteral("Swis721 BlkCn BT"), 13);
    font.setBold(true);
    // QFontInfo reports the font that was matched, whereas QFont::family would just return the
    // requested name.
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans Narrow"));
    EXPECT_TRUE(info.bold());
}

TEST(ProjectFontManager, SubstitutesKeepTheMetricsTheProgramAsksFor)
{
    cProjectFontManager::Init(1.0f);
    const QString text = QStringLiteral("Input 12 Gain -10.5 dB");
    EXPECT_EQ(QFontMetrics(QFont(QStringLiteral("Arial"), 12)).horizontalAdvance(text),
              QFontMetrics(QFont(QStringLiteral("Liberation Sans"), 12)).horizontalAdvance(text));
    EXPECT_EQ(QFontMetrics(QFont(QStringLiteral("Arial Narrow"), 12)).horizontalAdvance(text),
              QFontMetrics(QFont(QStringLiteral("Liberation Sans Narrow"), 12)).horizontalAdvance(text));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Swis721 BT"), 12)).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Exo 2"), 12)).family(), QStringLiteral("Liberation Sans"));
    // Skipping returns from the test, so without Tahoma the DSEG7 check below isn't reached
    // either; the checks above have already run.
    if (!QFontDatabase().families().contains(QStringLiteral("Tahoma")))
        GTEST_SKIP() << "no Tahoma on this machine (fonts-wine)";
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Shell Dlg 2"), 9)).family(), QStringLiteral("Tahoma"));
    if (QFontDatabase().families().contains(QStringLiteral("DSEG7 Classic")))
    {
        EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Digital-7"), 12)).family(), QStringLiteral("DSEG7 Classic"));
    }
}

TEST(ProjectFontManagerDeathTest, FontsBeforeInitStopTheProgram)
{
    // The threadsafe style runs the statement in a freshly started copy of the test program, so
    // the Cleanup there leaves this process's manager alone.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            cProjectFontManager::Cleanup();
            cProjectFontManager::Instance();
        },
        "Cannot use fonts before Init");
}
} // namespace
