// The touch screen's text styles: the fonts and colours of the table, the
// "MS Shell Dlg 2" keyboard and switch styles, a rebuild for a new scaling,
// and the shared tab styles dropped with the fonts.
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidgetStyle.h"
#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

namespace
{
// One row of the table. The style is a pointer to member, so rows can be built before any font
// manager exists and are applied to the live instance with .* in the test.
struct sExpected
{
    const sFontStyle cTouchScreenFontManager::*mStyle;
    const char *mFamily;
    // The size before scaling. The test passes it through ScaledPoints, so 14 here is expected as
    // 16 pixels at factor 1.
    int mPoints;
    int mWeight;
    QRgb mColour;
};

// Covers a selection of the styles; the list box styles 1 to 3, the label style and the strip
// styles are checked in the tests below. Both alert rows differ from the rest in weight as well as
// colour.
const sExpected EXPECTED[] = {
    {&cTouchScreenFontManager::mPanelTitleStyle, "Arial", 14, QFont::Normal, qRgb(0xD1, 0xD3, 0xD4)},
    {&cTouchScreenFontManager::mListboxInactiveStyle, "Arial", 12, QFont::Normal, qRgb(0x50, 0x50, 0x50)},
    {&cTouchScreenFontManager::mOrangeTextStyle, "Arial", 12, QFont::Normal, qRgb(0xFF, 0x5A, 0x00)},
    {&cTouchScreenFontManager::mTinyWhiteTextStyle, "Arial", 7, QFont::Normal, qRgb(0xFF, 0xFF, 0xFF)},
    {&cTouchScreenFontManager::mLargeWhiteLabelStyle, "Arial", 16, QFont::Normal, qRgb(0xFF, 0xFF, 0xFF)},
    {&cTouchScreenFontManager::mSmallMidGreyTextStyle, "Arial", 10, QFont::Normal, qRgb(0xB4, 0xB4, 0xB4)},
    {&cTouchScreenFontManager::mWhite24TextStyle, "Arial", 24, QFont::Normal, qRgb(0xFF, 0xFF, 0xFF)},
    {&cTouchScreenFontManager::mDarkTextStyle, "Arial", 12, QFont::Normal, qRgb(0x23, 0x1F, 0x20)},
    {&cTouchScreenFontManager::mSmallAlertStyle, "Arial", 10, QFont::Black, qRgb(0xFF, 0x00, 0x00)},
    {&cTouchScreenFontManager::mAlertStyle, "Arial", 12, QFont::Black, qRgb(0xFF, 0x00, 0x00)},
    {&cTouchScreenFontManager::mKeyboardSmallKeyStyle, "MS Shell Dlg 2", 9, QFont::Normal, qRgb(0x1D, 0x1D, 0x1D)},
    {&cTouchScreenFontManager::mSwitchTextStyle, "MS Shell Dlg 2", 11, QFont::Normal, qRgb(0xFF, 0xFF, 0xFF)},
    {&cTouchScreenFontManager::mSwitchDisabledTextStyle, "MS Shell Dlg 2", 11, QFont::Normal,
     qRgb(0x78, 0x78, 0x78)},
};

// The point size a font of `points` has at the adjust factor 1.
int ScaledPoints(int points) { return points + 2; }
} // namespace

class TouchScreenFontManager : public testing::Test
{
protected:
    void TearDown() override
    {
        // Both managers are process-wide, so fonts left standing would reach the next test, where
        // Init would keep their old scaling. Some tests have cleaned up already, so Cleanup must
        // also work with nothing to drop. The project fonts need their own call, as the touch
        // screen's Cleanup can leave them standing.
        cTouchScreenFontManager::Cleanup();
        cProjectFontManager::Cleanup();
    }
};

TEST_F(TouchScreenFontManager, TheStylesHaveTheFontsAndColoursOfTheTable)
{
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager &fonts = *cTouchScreenFontManager::Instance();
    for (const sExpected &e : EXPECTED)
    {
        const sFontStyle &style = fonts.*e.mStyle;
        // Fatal, because both pointers are followed a few lines further on.
        ASSERT_NE(style.mFont, nullptr);
        ASSERT_NE(style.mColour, nullptr);
        const QFont &font = style.mFont->mFont;
        SCOPED_TRACE(QString("%1 %2").arg(e.mFamily).arg(e.mPoints).toStdString());
        EXPECT_EQ(font.family(), QString(e.mFamily));
        // The size is set in pixels, so it is pixelSize that holds the scaled value.
        EXPECT_EQ(font.pixelSize(), ScaledPoints(e.mPoints));
        EXPECT_EQ(font.weight(), e.mWeight);
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(style.mColour->rgb(), e.mColour);
    }
    // Rows that share a font and colour are still styles of their own, on
    // the same font.
    EXPECT_EQ(fonts.mListboxStyle1.mFont, fonts.mListboxStyle3.mFont);
    EXPECT_NE(&fonts.mListboxStyle1, &fonts.mListboxStyle3);
}

TEST_F(TouchScreenFontManager, ANewScalingTakesEffectOnlyAfterACleanUpAndDropsTheTabStyles)
{
    cTouchScreenFontManager::Init(1.0f);
    EXPECT_EQ(cTouchScreenFontManager::Instance()->mLabelStyle.mFont->mFont.pixelSize(), 14);
    // With an instance already there, a second Init changes nothing: the label stays at 12 + 2 =
    // 14 pixels despite the new factor.
    cTouchScreenFontManager::Init(2.0f);
    EXPECT_EQ(cTouchScreenFontManager::Instance()->mLabelStyle.mFont->mFont.pixelSize(), 14);

    // These statics are filled by hand to stand for styles that the tab widgets made. The test
    // does not delete them, since Cleanup takes them down and must leave both pointers null.
    cTabWidgetStyles::mMainTabWidgetStyle = new sTabWidgetStyle;
    cTabWidgetStyles::mAMMTabWidgetStyle = new sTabWidgetStyle;
    cTouchScreenFontManager::Cleanup();
    EXPECT_FALSE(cTouchScreenFontManager::Exists());
    EXPECT_EQ(cTabWidgetStyles::mMainTabWidgetStyle, nullptr);
    EXPECT_EQ(cTabWidgetStyles::mAMMTabWidgetStyle, nullptr);

    cTouchScreenFontManager::Init(2.0f);
    // The factor applies to the points before the 2 is added: 12 * 2 + 2 = 26 for the label, and
    // 11 * 2 + 2 = 24 for the switch text.
    EXPECT_EQ(cTouchScreenFontManager::Instance()->mLabelStyle.mFont->mFont.pixelSize(), 26);
    EXPECT_EQ(cTouchScreenFontManager::Instance()->mSwitchTextStyle.mFont->mFont.pixelSize(), 24);
}

TEST_F(TouchScreenFontManager, TheDefaultStripStyleFollowsTheScalingAndGoesWithTheFonts)
{
    // The screen scaling outlives the test and TearDown does not restore it, so the old factor is
    // kept here and put back on the last line. The checks between are all EXPECT, since a failed
    // ASSERT would return before that line.
    const double factor = cScreenScaling::GetScalingFactor();
    cScreenScaling::SetScalingFactor(2.0);
    // The two scalings are set apart on purpose: the screen's is 2 and the fonts' is 1. The
    // caption below is therefore still 13 + 2 = 15 pixels.
    cTouchScreenFontManager::Init(1.0f);
    const sChannelStripWidgetStyle &style = cChannelStripWidgetStyles::DefaultStyle();
    // A second call returns the same object, so the style is built once and then kept.
    EXPECT_EQ(&cChannelStripWidgetStyles::DefaultStyle(), &style);
    EXPECT_EQ(style.mMinimumWidth, 54);
    EXPECT_EQ(style.mHeight, 196);
    EXPECT_EQ(style.mDisabledCornerRadius, 6);
    EXPECT_EQ(style.mPanelMargins, QMargins(1, 2, 1, 4));
    EXPECT_TRUE(style.mFixedSize);
    EXPECT_TRUE(style.mShowTypePrefix);
    EXPECT_FALSE(style.mTwoLineLabel);
    EXPECT_EQ(style.mPanelStyle, QStringLiteral("DEFAULT"));
    EXPECT_EQ(style.mCaptionFont.mFont->mFont.pixelSize(), ScaledPoints(13));
    EXPECT_EQ(style.mLabelFont.mFont->mFont.pixelSize(), ScaledPoints(8));
    EXPECT_EQ(style.mSmallLabelFont.mFont->mFont.pixelSize(), ScaledPoints(7));
    EXPECT_EQ(style.mChannelNameFont.mColour->rgb(), qRgb(0xFF, 0xFF, 0xFF));

    cChannelStripWidgetStyles::mGangMemberChannelStripWidgetStyle = new sChannelStripWidgetStyle(style);
    // From here on the reference named style must not be read, because the default style it refers
    // to goes with this call.
    cTouchScreenFontManager::Cleanup();
    EXPECT_EQ(cChannelStripWidgetStyles::mDefaultChannelStripWidgetStyle, nullptr);
    EXPECT_EQ(cChannelStripWidgetStyles::mGangMemberChannelStripWidgetStyle, nullptr);
    cScreenScaling::SetScalingFactor(factor);
}

TEST_F(TouchScreenFontManager, TheStripTilesTakeTheStripStylesOfTheFontsThatExist)
{
    cTouchScreenFontManager::Init(1.0f);
    // Init alone installs the strip tile fonts; no separate call is needed.
    ASSERT_TRUE(cStripTileFonts::Installed());
    // Comparing pointers proves that the tiles use the manager's own font and colour objects,
    // which a comparison of family and size could not.
    EXPECT_EQ(cStripTileFonts::TypeFont().mFont, cTouchScreenFontManager::Instance()->mStripTypeStyle.mFont);
    EXPECT_EQ(cStripTileFonts::TypeFont().mColour, cTouchScreenFontManager::Instance()->mStripTypeStyle.mColour);
    EXPECT_EQ(cStripTileFonts::NameFont().mFont, cTouchScreenFontManager::Instance()->mStripNameStyle.mFont);
    EXPECT_EQ(cStripTileFonts::NameFont().mColour, cTouchScreenFontManager::Instance()->mStripNameStyle.mColour);
    // Rules out that the tiles fell back to the general default label font.
    EXPECT_NE(cStripTileFonts::TypeFont().mFont, cFontManager::Instance()->GetDefaultLabelStyle().mFont);

    // The fonts of a new scaling replace those of the old one.
    cTouchScreenFontManager::Cleanup();
    EXPECT_FALSE(cStripTileFonts::Installed());
    cTouchScreenFontManager::Init(2.0f);
    ASSERT_TRUE(cStripTileFonts::Installed());
    // Compared with the new instance's pointer, so a tile font left over from the first Init would
    // fail here.
    EXPECT_EQ(cStripTileFonts::NameFont().mFont, cTouchScreenFontManager::Instance()->mStripNameStyle.mFont);
}

TEST_F(TouchScreenFontManager, TheProjectListBoxesTakeTheListStylesOfTheFontsThatExist)
{
    cTouchScreenFontManager::Init(1.0f);
    const cTouchScreenFontManager &fonts = *cTouchScreenFontManager::Instance();
    {
        // The inner block ends the list box before Cleanup, so no widget outlives the fonts its
        // styles point to.
        cQVTListboxWidget listbox(0, nullptr);
        // Selected, normal and touched map to list box styles 1, 2 and 3 in that order, and
        // inactive has a style of its own.
        EXPECT_EQ(listbox.SelectedStyle().mFont, fonts.mListboxStyle1.mFont);
        EXPECT_EQ(listbox.SelectedStyle().mColour, fonts.mListboxStyle1.mColour);
        EXPECT_EQ(listbox.NormalStyle().mColour, fonts.mListboxStyle2.mColour);
        EXPECT_EQ(listbox.TouchedStyle().mColour, fonts.mListboxStyle3.mColour);
        EXPECT_EQ(listbox.InactiveStyle().mColour, fonts.mListboxInactiveStyle.mColour);
        EXPECT_NE(listbox.NormalStyle().mColour, cFontManager::Instance()->mStyle12Grey.mColour);
    }

    // Styles of fonts that are gone are never handed out.
    cTouchScreenFontManager::Cleanup();
    cQVTListboxWidget::tListFontStyles styles;
    // False means that there are no styles to use, so a caller has to check the result before
    // reading the array.
    EXPECT_FALSE(cQVTListboxWidget::GetListFontStyles(styles));
    cTouchScreenFontManager::Init(2.0f);
    ASSERT_TRUE(cQVTListboxWidget::GetListFontStyles(styles));
    // The array counts from zero while the styles count from one, so entry 1 is list box style 2,
    // the normal one.
    EXPECT_EQ(styles[1].mFont, cTouchScreenFontManager::Instance()->mListboxStyle2.mFont);
}

TEST_F(TouchScreenFontManager, ACleanUpWithoutStylesLeavesTheProjectFontsAlone)
{
    // Only the project fonts are made here, so the touch screen's Cleanup finds no styles of its
    // own and must not take down the managers beneath it.
    cProjectFontManager::Init(1.0f);
    cTouchScreenFontManager::Cleanup();
    EXPECT_NE(cProjectFontManager::Instance(), nullptr);
    EXPECT_NE(cFontManager::Instance(), nullptr);
}

// Uses no fixture, since the point is that no font manager exists. GoogleTest runs suites whose
// names end in DeathTest ahead of the others.
TEST(TouchScreenFontManagerDeathTest, StylesBeforeInitEndTheProgram)
{
    // The threadsafe style starts the test program anew for the child process instead of just
    // forking, so threads already running here cannot upset it.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Passes if the child process dies and its error output contains this text.
    EXPECT_DEATH(cTouchScreenFontManager::Instance(), "Cannot use fonts before Init");
}
