// The FX screens' numbered font styles: 1 to 78, made at start-up with the
// project fonts they point into, fatal before, and taken down with them.
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QFont>

TEST(FXGUIFontManagerDeathTest, StylesBeforeInitEndTheProgram)
{
    // In this style the child process runs the test again from its start, so both cleanups below
    // also happen in the child that is expected to die.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
    // The text is a regular expression searched for in the child's error output; its dot matches
    // any character.
    EXPECT_DEATH(cFXGUIFontManager::Instance(), "FXGUIFontManager.cpp Cannot use fonts before Init in main e.g. globals");
}

// The touch-screen styles point into the project fonts these tests take
// down: they go first, as the program takes them down.
class FXGUIFontManagerTest : public testing::Test
{
protected:
    // Makes no fonts: each test calls Init itself, as the order of Init and Cleanup is what
    // several of them check.
    void SetUp() override { cTouchScreenFontManager::Cleanup(); }
    void TearDown() override
    {
        cTouchScreenFontManager::Cleanup();
        // Takes the project fonts down too, so the next test does not inherit fonts of another
        // scale.
        cFXGUIFontManager::Cleanup();
    }
};

TEST_F(FXGUIFontManagerTest, StylesAreNumberedFromOneToSeventyEight)
{
    cFXGUIFontManager::Init(1.0f);
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    cTraceCollector traces;
    const sFontStyle &first = fonts->GetStyle(1);
    const sFontStyle &last = fonts->GetStyle(78);
    EXPECT_EQ(traces.Count("No FX font style"), 0);
    EXPECT_NE(first.mFont, nullptr);
    EXPECT_NE(last.mFont, nullptr);
    // An out-of-range number falls back to style 1, so distinct addresses show that 78 has an
    // entry of its own.
    EXPECT_NE(&first, &last);
    struct sCase
    {
        int mNumber;
    };
    for (const sCase &c : {sCase{0}, sCase{79}, sCase{-1}})
    {
        // A new collector for each number, so that exactly one trace is expected each time.
        cTraceCollector outside;
        EXPECT_EQ(&fonts->GetStyle(c.mNumber), &first) << c.mNumber;
        EXPECT_EQ(outside.Count("No FX font style"), 1) << c.mNumber;
    }
}

TEST_F(FXGUIFontManagerTest, InitTwiceKeepsTheFirstAndCleanupTakesTheProjectFontsWithIt)
{
    cFXGUIFontManager::Init(1.0f);
    const cFXGUIFontManager *first = cFXGUIFontManager::Instance();
    const sFont *font = cFXGUIFontManager::Instance()->GetStyle(1).mFont;
    // Asks for another scale, yet the instance and its font pointer stay as the first call made
    // them.
    cFXGUIFontManager::Init(1.25f);
    EXPECT_EQ(cFXGUIFontManager::Instance(), first);
    EXPECT_EQ(cFXGUIFontManager::Instance()->GetStyle(1).mFont, font);
    ASSERT_TRUE(cProjectFontManager::Exists());
    // One call removes both the styles and the project fonts, so no style is left pointing into
    // deleted fonts.
    cFXGUIFontManager::Cleanup();
    EXPECT_FALSE(cProjectFontManager::Exists());
    cFXGUIFontManager::Init(1.25f);
    EXPECT_TRUE(cProjectFontManager::Exists());
}

TEST_F(FXGUIFontManagerTest, StylesThatOutlivedTheProjectFontsAreMadeAgain)
{
    // As a test that takes the touch-screen fonts down leaves them.
    cFXGUIFontManager::Init(1.0f);
    // Leaves the FX styles in place with pointers into fonts that are gone; the next Init must not
    // stop just because an instance exists.
    cProjectFontManager::Cleanup();
    cFXGUIFontManager::Init(1.0f);
    ASSERT_TRUE(cProjectFontManager::Exists());
    // Style 1 is the smallest font, in the live widget library's fonts.
    EXPECT_EQ(cFXGUIFontManager::Instance()->GetStyle(1).mFont, &cFontManager::Instance()->mScaledFont6);
}

TEST_F(FXGUIFontManagerTest, InitAfterTheFontsWereMadeAgainElsewherePointsIntoTheNewFonts)
{
    cFXGUIFontManager::Init(1.0f);
    // Another owner takes the project fonts down and makes them again,
    // leaving the FX styles alone.
    cProjectFontManager::Cleanup();
    // Project fonts exist again at this point, so checking for their existence would not reveal
    // that the styles still point into the earlier ones.
    cProjectFontManager::Init(1.0f);
    cFXGUIFontManager::Init(1.0f);
    const sFontStyle &style = cFXGUIFontManager::Instance()->GetStyle(1);
    ASSERT_NE(style.mFont, nullptr);
    // Style 1 is the smallest size, in the fonts that exist now.
    EXPECT_EQ(style.mFont, &cFontManager::Instance()->mScaledFont6);
    // QFont reports -1 for whichever of the two sizes was not set, so the sum is the real size
    // less one: 8 pixels give -1 + 8 = 7. It also reads through the pointer, which has to lead to
    // a live font.
    EXPECT_GT(QFont(style.mFont->mFont).pointSizeF() + QFont(style.mFont->mFont).pixelSize(), 0);
}

TEST_F(FXGUIFontManagerTest, TheReverbAndTransientDesignerStylesHaveTheirOwnFaces)
{
    cFXGUIFontManager::Init(1.0f);
    const cFXGUIFontManager *fonts = cFXGUIFontManager::Instance();
    const cProjectFontManager *project = cProjectFontManager::Instance();
    const cFontManager *library = cFontManager::Instance();
    struct sFaceCase
    {
        int mStyle;
        const char *mFamily;
        // Selects the size check in the loop: 14 must equal the reference pixel size, a smaller
        // base must come out below it.
        int mBaseSize;
        bool mItalic;
        // Compared by address, so a style must point at this very font object; an equal copy
        // fails.
        const sFont *mFont;
        QColor mColour;
    };
    const QColor light(230, 230, 230);
    const QColor dark(30, 30, 30);
    // Styles 17, 19 and 20 use three different project fonts of base size 14. Styles 65 and 67
    // come from the widget library instead, and 67 must still match the project fonts' pixel size
    // for 14.
    const sFaceCase cases[] = {
        {17, "ErasItcTEEMed", 14, false, &project->ScaledFont(14), QColor(0, 0, 0)},
        {19, "Swis721 LtCn BT", 14, false, &project->ScaledFont(12), QColor(48, 247, 2)},
        {20, "Swis721 LtCn BT", 14, true, &project->ScaledFont(13), light},
        {21, "Swis721 LtCn BT", 14, false, &project->ScaledFont(12), light},
        {22, "Swis721 LtCn BT", 12, false, &project->ScaledFont(10), light},
        {23, "Swis721 LtCn BT", 11, false, &project->ScaledFont(9), light},
        {24, "Swis721 LtCn BT", 12, false, &project->ScaledFont(10), light},
        {25, "Swis721 LtCn BT", 12, false, &project->ScaledFont(10), light},
        {26, "Swis721 LtCn BT", 12, false, &project->ScaledFont(10), QColor(190, 190, 190)},
        {27, "Swis721 LtCn BT", 12, false, &project->ScaledFont(10), light},
        {65, "Arial", 13, false, &library->mScaledFont13, dark},
        {67, "Arial", 14, false, &library->mScaledFont14, dark},
    };
    // The scaled fonts of one base size share a pixel size.
    const int pixels14 = project->ScaledFont(12).mFont.pixelSize();
    for (const sFaceCase &c : cases)
    {
        const sFontStyle &style = fonts->GetStyle(c.mStyle);
        // Stops before the family, slant and size are read through the pointer.
        ASSERT_NE(style.mFont, nullptr) << c.mStyle;
        EXPECT_EQ(style.mFont, c.mFont) << c.mStyle;
        EXPECT_EQ(style.mFont->mFont.family(), QString::fromLatin1(c.mFamily)) << c.mStyle;
        EXPECT_EQ(style.mFont->mFont.italic(), c.mItalic) << c.mStyle;
        ASSERT_NE(style.mColour, nullptr) << c.mStyle;
        EXPECT_EQ(*style.mColour, c.mColour) << c.mStyle;
        // Bases 11 to 13 are only required to be smaller than 14; their exact pixel sizes are not
        // fixed here.
        if (c.mBaseSize == 14)
            EXPECT_EQ(style.mFont->mFont.pixelSize(), pixels14) << c.mStyle;
        else
            EXPECT_LT(style.mFont->mFont.pixelSize(), pixels14) << c.mStyle;
    }
    EXPECT_EQ(fonts->GetStyle(20).mFont->mFont.weight(), project->Font(13).weight());
    // Style 20 must be lighter than normal. Comparing with the enum avoids relying on Qt's numeric
    // weight scale, which differs between major versions.
    EXPECT_LT(fonts->GetStyle(20).mFont->mFont.weight(), int(QFont::Normal));
}
