/*
 * Checks font sizes, weights and colours, text height estimates and the signal of the font size
 * adjuster. The font manager and the adjuster are shared instances that Init makes ready and
 * Instance returns. Tests that use them call Cleanup at the end, since a second Init of the font
 * manager without it changes nothing and a leftover manager would carry its scale into the next
 * test.
 */
#include "QtGUIComponents/Widgets/DynamicFontSizeAdjuster.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QSignalSpy>

namespace
{
TEST(FontManager, ScaledSizesFollowTheRule)
{
    struct sCase
    {
        const char *mName;
        int mPoints;
        float mFactor;
        int mScaled;
    };
    // The size is points * factor + 2, cut to a whole number and at least 4: 6 * 0.2 + 2 = 3.2
    // gives 4, and 10 * 1.25 + 2 = 14.5 gives 14.
    const sCase cases[] = {
        {"sum not above 4 gives 4", 6, 0.2f, 4},
        {"unscaled adds 2", 12, 1.0f, 14},
        {"fraction truncated", 10, 1.25f, 14},
        {"sum exactly 4 gives 4", 2, 1.0f, 4},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        const sFont scaled = cFontManager::MakeScaledFont(QFont(QStringLiteral("Arial"), c.mPoints), c.mFactor);
        EXPECT_EQ(scaled.mFont.pixelSize(), c.mScaled);
        const QFont inPixels = cFontManager::MakeFont(QStringLiteral("Arial"), c.mPoints, -1, false);
        const sFont fromPixels = cFontManager::MakeScaledFont(inPixels, c.mFactor);
        EXPECT_EQ(fromPixels.mFont.pixelSize(), c.mScaled) << "a base font in pixels scales the same";
        // Metrics are not measured when the font is made; the flag and the zero height show that
        // they are still to come.
        EXPECT_FALSE(scaled.mMetricsCached);
        EXPECT_EQ(scaled.mHeight, 0);
    }
    QFont italicBold(QStringLiteral("Arial"), 8, 75, true);
    const sFont scaled = cFontManager::MakeScaledFont(italicBold, 1.0f);
    EXPECT_TRUE(scaled.mFont.italic());
    EXPECT_EQ(scaled.mFont.weight(), 75);
}

TEST(FontManager, InitMakesArialFontsAndStylesOnce)
{
    // Other suites of this program make the fonts at factor 1 first.
    cFontManager::Cleanup();
    cFontManager::Init(1.5f);
    cFontManager::Init(3.0f);
    const cFontManager *fonts = cFontManager::Instance();
    EXPECT_EQ(fonts->mFont6.family(), QStringLiteral("Arial"));
    EXPECT_EQ(fonts->mFont10Black.weight(), 87);
    EXPECT_EQ(fonts->mFont8DemiBold.weight(), 63);
    EXPECT_EQ(fonts->mFont24.pixelSize(), 24);
    EXPECT_FALSE(fonts->mFont24.bold());
    // 12 * 1.5 + 2 = 20: the second Init changed nothing.
    EXPECT_EQ(fonts->mScaledFont12.mFont.pixelSize(), 20);
    EXPECT_EQ(fonts->mScaledFont24Bold.mFont.weight(), 75);
    // The style points at the manager's own font and holds no copy, so it depends on the manager
    // staying alive.
    EXPECT_EQ(fonts->mStyle12White.mFont, &fonts->mScaledFont12);
    EXPECT_EQ(*fonts->mStyle12White.mColour, QColor(255, 255, 255));
    EXPECT_EQ(*fonts->mStyle12Grey.mColour, QColor(130, 130, 130));
    EXPECT_EQ(*fonts->mStyle12Black.mColour, QColor(0, 0, 0));
    // A new factor takes effect only after Cleanup: 12 * 1 + 2 = 14. The instance is then fetched
    // anew and the earlier pointer is not used again.
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
    EXPECT_EQ(cFontManager::Instance()->mScaledFont12.mFont.pixelSize(), 14);
    cFontManager::Cleanup();
}

// The forms are laid out for one point to a pixel: a font resolves to its
// number in pixels whatever the DPI of the screen (the offscreen platform
// reports 96), so a text is as wide as on the console's own screen.
TEST(FontManager, FontsResolveToTheirSizeInPixelsWhateverTheScreensDPI)
{
    cFontManager::Cleanup();
    cFontManager::Init(1.0f);
    const cFontManager *fonts = cFontManager::Instance();
    EXPECT_EQ(QFontInfo(fonts->mFont12).pixelSize(), 12);
    EXPECT_EQ(QFontInfo(fonts->mScaledFont12.mFont).pixelSize(), 14);
    EXPECT_EQ(QFontInfo(fonts->mScaledFont14Bold.mFont).pixelSize(), 16);
    EXPECT_EQ(cFontManager::MakeFont(QStringLiteral("Arial"), 0, -1, false).pixelSize(), 1) << "a size below 1 gives 1";
    cFontManager::Cleanup();
}

// A font taken before start-up built the fonts is a programming error: the
// program stops, naming the source that asked.
TEST(FontManagerDeathTest, FontsBeforeInitStopTheProgram)
{
    // This style starts the program afresh for a death check and runs only this test there, so
    // fonts made by earlier tests in this process do not exist in the child.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(cFontManager::Instance(), "FontManager.cpp Cannot use fonts before Init in main e.g. globals");
    EXPECT_DEATH(cDynamicFontSizeAdjuster::Instance(),
                 "DynamicFontSizeAdjuster.cpp Cannot use fonts before Init in main e.g. globals");
}

// The program keeps asking for "Arial"; the system's metric aliases give the
// metric-compatible Liberation Sans, so texts take the designed widths.
TEST(FontManager, ArialResolvesToTheMetricCompatibleFamily)
{
    cFontManager::Init(1.0f);
    const cFontManager *fonts = cFontManager::Instance();
    // QFontInfo gives the family the system really picked, while QFont::family would still say
    // Arial.
    for (const QFont *font : {&fonts->mFont12, &fonts->mFont10Bold, &fonts->mScaledFont24.mFont})
        EXPECT_EQ(QFontInfo(*font).family(), QStringLiteral("Liberation Sans")) << font->toString().toStdString();
    cFontManager::Cleanup();
}

TEST(FontUtility, HeightAndDisplacementEstimates)
{
    struct sCase
    {
        const char *mText;
        int mHeight;
        int mDisplacement;
    };
    // At size 12 the body of a small letter takes 8, a part rising above it 4 and a part hanging
    // below it 4: "ace" is 8, "ay" and "Abc" are 12, and "j" has both and is 16. The displacement
    // is the empty band on top: 4 without a rising part, 0 with one, and the full 12 for an empty
    // text.
    const sCase cases[] = {
        {"ay", 12, 4}, {"ace", 8, 4}, {"Abc", 12, 0}, {"", 0, 12}, {"t", 12, 0}, {"g", 12, 4}, {"j", 16, 0},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mText);
        EXPECT_EQ(cFontUtility::ArialQStringHeight(QString::fromLatin1(c.mText), 12), c.mHeight);
        EXPECT_EQ(cFontUtility::ArialQStringVerticalDisplacement(QString::fromLatin1(c.mText), 12), c.mDisplacement);
    }
}

TEST(DynamicFontSizeAdjuster, EmitsOnChangeAndOnEveryStep)
{
    cDynamicFontSizeAdjuster::Init();
    cDynamicFontSizeAdjuster *adjuster = cDynamicFontSizeAdjuster::Instance();
    QSignalSpy spy(adjuster, &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged);
    // The adjuster starts at 0, so setting 0 is no change and stays silent.
    adjuster->SetFontSizeAdjuster(0);
    EXPECT_EQ(spy.count(), 0);
    adjuster->SetFontSizeAdjuster(-2);
    adjuster->IncreaseFontSizeAdjuster();
    adjuster->DecreaseFontSizeAdjuster();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), -1);
    EXPECT_EQ(spy.at(2).at(0).toInt(), -2);
    cDynamicFontSizeAdjuster::Cleanup();
}
} // namespace
