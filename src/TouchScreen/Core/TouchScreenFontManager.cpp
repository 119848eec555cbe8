/*
 * Builds the touch screen's text styles, pairs of a scaled font and a colour, and from them the
 * shared tab styles; the channel-strip styles sit beside them. Init brings up the project fonts,
 * makes the one instance and installs the getters through which strip tiles and list boxes read
 * its styles. The tab and strip styles are built on first use with the scaling factor of that
 * moment and kept until Reset. Text and tab styles hold addresses of fonts and colours, not
 * copies, so Cleanup drops the shared styles and getters before the instance, and the fonts last.
 */
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidgetStyle.h"
#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QtGlobal>

namespace TouchScreenFontManagerDetail
{
// Null before Init and after Cleanup. A plain pointer, so the instance goes away only through
// Cleanup, not by itself at program exit.
cTouchScreenFontManager *gInstance = nullptr;

// The colours of the styles; the styles point at these.
const QColor SILVER(0xD1, 0xD3, 0xD4);
const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor NEAR_BLACK(0x1D, 0x1D, 0x1D);
const QColor INACTIVE_GREY(0x50, 0x50, 0x50);
const QColor BLACK(0x00, 0x00, 0x00);
const QColor ORANGE(0xFF, 0x5A, 0x00);
const QColor YELLOW(0xE1, 0xC8, 0x00);
const QColor GREY(0x80, 0x80, 0x80);
const QColor GREEN(0x00, 0xFF, 0x00);
const QColor MID_GREY(0xB4, 0xB4, 0xB4);
const QColor DARK(0x23, 0x1F, 0x20);
const QColor RED(0xFF, 0x00, 0x00);
const QColor DISABLED_GREY(0x78, 0x78, 0x78);

// The project fonts of "MS Shell Dlg 2" at 9 and 11 points.
constexpr int SHELL_DLG_9 = 7;
constexpr int SHELL_DLG_11 = 8;

// Keeps the addresses of both arguments, so they must outlive the style: the colours are the
// constants above, the fonts belong to the two font managers. A temporary passed here would leave
// the style dangling.
sFontStyle Style(const sFont &font, const QColor &colour) { return {&font, &colour}; }
} // namespace TouchScreenFontManagerDetail

// Null means not built yet, which is what the getters test. The class owns what these point at;
// callers only borrow it until Reset.
sTabWidgetStyle *cTabWidgetStyles::mFreeTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mFreeFixedWidthTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mTitleTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mGangingTitleTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mMetersTitleTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mMainTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mSubTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mMainFixedWidthTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mTopEdgeTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mLeftEdgeTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mGangingLeftEdgeTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mTopEdgeShortTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mBottomEdgeShortTabWidgetStyle = nullptr;
sTabWidgetStyle *cTabWidgetStyles::mAMMTabWidgetStyle = nullptr;

void cTabWidgetStyles::Reset()
{
    // Goes through the addresses of the pointers so that it can clear them as well as free the
    // styles. A new style pointer has to join this list, or its style would outlive the fonts it
    // points at.
    for (sTabWidgetStyle **style :
         {&mFreeTabWidgetStyle, &mFreeFixedWidthTabWidgetStyle, &mTitleTabWidgetStyle, &mGangingTitleTabWidgetStyle,
          &mMetersTitleTabWidgetStyle, &mMainTabWidgetStyle, &mSubTabWidgetStyle, &mMainFixedWidthTabWidgetStyle,
          &mTopEdgeTabWidgetStyle, &mLeftEdgeTabWidgetStyle, &mGangingLeftEdgeTabWidgetStyle,
          &mTopEdgeShortTabWidgetStyle, &mBottomEdgeShortTabWidgetStyle, &mAMMTabWidgetStyle})
    {
        // Deleting null does nothing, so styles never built need no test. The cleared pointer
        // makes the getter build anew and a second Reset harmless.
        delete *style;
        *style = nullptr;
    }
}

namespace TouchScreenFontManagerTabDetail
{
sTabTextLook Look(const sFontStyle &style)
{
    // Points into the style's font instead of copying it; a style without a font gives a null font
    // pointer and still its colour.
    return {style.mFont != nullptr ? &style.mFont->mFont : nullptr, style.mColour};
}

// Sizes are given unscaled and kept times the scaling factor, truncated.
sTabWidgetStyle *MakeTabStyle(const char *bar, int tabLength, int spacing, int barMargin, bool freeSize,
                              int orientation, const char *pane, int paneMargin)
{
    // Instance() ends the program without an instance, so no tab style can be built before Init.
    const cTouchScreenFontManager &fonts = *cTouchScreenFontManager::Instance();
    const double factor = cScreenScaling::GetScalingFactor();
    auto *style = new sTabWidgetStyle;
    style->mStyleName = QString::fromLatin1(bar);
    style->mFirstTabPosition = QStringLiteral("NORMAL_TAB");
    style->mLastTabPosition = QStringLiteral("NORMAL_TAB");
    // Inactive and active tabs are both white and differ in font alone: the project's 11 point
    // font against the 12 point Arial one. Only the highlighted text has another colour, yellow.
    style->mInactiveText = Look(fonts.mSwitchTextStyle);
    style->mActiveText = Look(fonts.mWhite12TextStyle);
    style->mHighlightedText = Look(fonts.mHighlightYellowStyle);
    // The cast truncates: at a factor of 1.25 a length of 130 becomes 162 (from 162.5) and a
    // spacing of 6 becomes 7 (from 7.5). A length of 0 stays 0 at any factor, so the styles of
    // natural width keep their mark.
    style->mTabLength = static_cast<unsigned short>(tabLength * factor);
    style->mTabSpacing = static_cast<unsigned short>(spacing * factor);
    style->mBarMargin = static_cast<unsigned short>(barMargin * factor);
    style->mVariableLength = freeSize;
    style->mOrientation = orientation;
    style->mPaneStyle = QString::fromLatin1(pane);
    style->mPaneMargin = static_cast<unsigned char>(paneMargin * factor);
    return style;
}
} // namespace TouchScreenFontManagerTabDetail

const sTabWidgetStyle *cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()
{
    // The factor is read only when the style is built. Later calls return the same object, so a
    // changed scaling shows only after Reset. The same goes for the other getters.
    if (mLeftEdgeTabWidgetStyle == nullptr)
        mLeftEdgeTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "LEFT_EDGE", 0, 6, 0, false, sTabWidgetStyle::VERTICAL_TURNED, "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER",
            5);
    return mLeftEdgeTabWidgetStyle;
}

// The ganging title style is copied from this one, so a change to its spacing, texts or pane
// reaches the ganging screen too.
const sTabWidgetStyle *cTabWidgetStyles::GetTitleTabWidgetStyle()
{
    if (mTitleTabWidgetStyle == nullptr)
        mTitleTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "MAIN", 0, 6, 0, true, sTabWidgetStyle::HORIZONTAL, "TRANSPARENT", 0);
    return mTitleTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()
{
    if (mMainFixedWidthTabWidgetStyle == nullptr)
        mMainFixedWidthTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "MAIN", 130, 6, 0, false, sTabWidgetStyle::HORIZONTAL, "TAB_PANE_TRANSPARENT_BLUE_BORDER", 0);
    return mMainFixedWidthTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetMainTabWidgetStyle()
{
    // A length of 0 instead of 130 is all that sets this style apart from the fixed-width one
    // above.
    if (mMainTabWidgetStyle == nullptr)
        mMainTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "MAIN", 0, 6, 0, false, sTabWidgetStyle::HORIZONTAL, "TAB_PANE_TRANSPARENT_BLUE_BORDER", 0);
    return mMainTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle()
{
    if (mTopEdgeShortTabWidgetStyle == nullptr)
        mTopEdgeShortTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "TOP_EDGE", 100, 6, 0, false, sTabWidgetStyle::HORIZONTAL, "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5);
    return mTopEdgeShortTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetTopEdgeTabWidgetStyle()
{
    if (mTopEdgeTabWidgetStyle == nullptr)
        mTopEdgeTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "TOP_EDGE", 0, 6, 0, false, sTabWidgetStyle::HORIZONTAL, "TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER", 5);
    return mTopEdgeTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle()
{
    if (mFreeFixedWidthTabWidgetStyle == nullptr)
    {
        // The 0 given here is replaced below by the fixed 70. Spacing and bar margin still scale:
        // at a factor of 1.5 they are 9 and 4, while the tabs stay 70 wide.
        mFreeFixedWidthTabWidgetStyle = TouchScreenFontManagerTabDetail::MakeTabStyle(
            "FREE", 0, 6, 3, false, sTabWidgetStyle::HORIZONTAL, "TRANSPARENT", 0);
        // The tab width does not follow the scaling.
        mFreeFixedWidthTabWidgetStyle->mTabLength = 70;
    }
    return mFreeFixedWidthTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetGangingTitleTabWidgetStyle()
{
    if (mGangingTitleTabWidgetStyle == nullptr)
    {
        // Sixteen tabs fill the bar beside the 115 of the title, within the
        // 790 of the main area.
        mGangingTitleTabWidgetStyle = new sTabWidgetStyle(*GetTitleTabWidgetStyle());
        mGangingTitleTabWidgetStyle->mVariableLength = false;
        // In design sizes 16 tabs of 35 with 15 gaps of 6 take 650; with the title's 115 that
        // makes 765 of the 790. The scaled length is truncated: 35 at a factor of 1.5 is 52.
        mGangingTitleTabWidgetStyle->mTabLength = static_cast<unsigned short>(35 * cScreenScaling::GetScalingFactor());
    }
    return mGangingTitleTabWidgetStyle;
}

const sTabWidgetStyle *cTabWidgetStyles::GetGangingLeftEdgeTabWidgetStyle()
{
    if (mGangingLeftEdgeTabWidgetStyle == nullptr)
    {
        // The copy keeps the turned orientation, the spacing and the pane. Free sizing is off in
        // the original, so setting the length is enough. Being its own object, it is freed by
        // Reset apart from the original.
        mGangingLeftEdgeTabWidgetStyle = new sTabWidgetStyle(*GetLeftEdgeTabWidgetStyle());
        mGangingLeftEdgeTabWidgetStyle->mTabLength = static_cast<unsigned short>(80 * cScreenScaling::GetScalingFactor());
    }
    return mGangingLeftEdgeTabWidgetStyle;
}

// Reads both font managers, so Init has to bring them up first, and takes addresses of their
// fonts, so they must be dropped after this instance. It may not call Instance(), whose pointer is
// still null while this runs.
cTouchScreenFontManager::cTouchScreenFontManager()
{
    using namespace TouchScreenFontManagerDetail;
    const cFontManager &w = *cFontManager::Instance();
    const cProjectFontManager &project = *cProjectFontManager::Instance();
    mPanelTitleStyle = Style(w.mScaledFont14, SILVER);
    mPanelTitleWhiteStyle = Style(w.mScaledFont14, WHITE);
    mListboxStyle1 = Style(w.mScaledFont12, NEAR_BLACK);
    mListboxStyle2 = Style(w.mScaledFont12, SILVER);
    mListboxStyle3 = Style(w.mScaledFont12, NEAR_BLACK);
    mListboxInactiveStyle = Style(w.mScaledFont12, INACTIVE_GREY);
    // The 10 point set for list boxes. The getter installed by Init hands out the 12 point set
    // above; these four do not go through it.
    mSmallListboxStyle1 = Style(w.mScaledFont10, NEAR_BLACK);
    mSmallListboxStyle2 = Style(w.mScaledFont10, SILVER);
    mSmallListboxStyle3 = Style(w.mScaledFont10, NEAR_BLACK);
    mSmallListboxInactiveStyle = Style(w.mScaledFont10, INACTIVE_GREY);
    mLargeWhiteTextStyle = Style(w.mScaledFont14, WHITE);
    mLargeBlackTextStyle = Style(w.mScaledFont14, BLACK);
    mOrangeTextStyle = Style(w.mScaledFont12, ORANGE);
    mLabelStyle = Style(w.mScaledFont12, SILVER);
    mYellowTextStyle = Style(w.mScaledFont12, YELLOW);
    mGreyTextStyle = Style(w.mScaledFont12, GREY);
    mGreenTextStyle = Style(w.mScaledFont12, GREEN);
    mSmallLabelStyle = Style(w.mScaledFont10, SILVER);
    mSmallYellowTextStyle = Style(w.mScaledFont10, YELLOW);
    mSmallGreyTextStyle = Style(w.mScaledFont10, GREY);
    mSmallWhiteTextStyle = Style(w.mScaledFont9, WHITE);
    mTinyWhiteTextStyle = Style(w.mScaledFont7, WHITE);
    mLargeLabelStyle = Style(w.mScaledFont16, SILVER);
    mLargeWhiteLabelStyle = Style(w.mScaledFont16, WHITE);
    mSmallMidGreyTextStyle = Style(w.mScaledFont10, MID_GREY);
    mLargeMidGreyTextStyle = Style(w.mScaledFont16, MID_GREY);
    mValueStyle = Style(w.mScaledFont12, WHITE);
    mSmallValueStyle = Style(w.mScaledFont9, WHITE);
    mSmallBlackTextStyle = Style(w.mScaledFont9, BLACK);
    mWhite8TextStyle = Style(w.mScaledFont8, WHITE);
    mWhite7TextStyle = Style(w.mScaledFont7, WHITE);
    mHeadingLabelStyle = Style(w.mScaledFont20, SILVER);
    mControlValueStyle = Style(w.mScaledFont10, WHITE);
    mControlSmallValueStyle = Style(w.mScaledFont9, WHITE);
    mWhite24TextStyle = Style(w.mScaledFont24, WHITE);
    mWhite20TextStyle = Style(w.mScaledFont20, WHITE);
    mWhite16TextStyle = Style(w.mScaledFont16, WHITE);
    // The same font and colour as mLabelStyle, and so is mLabelSpareStyle below. They are separate
    // members, so changing one leaves the others alone.
    mLabelAltStyle = Style(w.mScaledFont12, SILVER);
    mWhite11TextStyle = Style(w.mScaledFont11, WHITE);
    mHighlightYellowStyle = Style(w.mScaledFont12, YELLOW);
    mDimmedGreyStyle = Style(w.mScaledFont12, GREY);
    mDarkTextStyle = Style(w.mScaledFont12, DARK);
    mBlackTextStyle = Style(w.mScaledFont12, BLACK);
    mWhite12TextStyle = Style(w.mScaledFont12, WHITE);
    mLabelSpareStyle = Style(w.mScaledFont12, SILVER);
    mSmallAlertStyle = Style(w.mScaledFont10Black, RED);
    mStripTypeStyle = Style(w.mScaledFont10, WHITE);
    mStripNameStyle = Style(w.mScaledFont9, WHITE);
    mAlertStyle = Style(w.mScaledFont12Black, RED);
    mRedTextStyle = Style(w.mScaledFont12, RED);
    mYellowValueStyle = Style(w.mScaledFont12, YELLOW);
    mGreenValueStyle = Style(w.mScaledFont12, GREEN);
    mDarkGreyTextStyle = Style(w.mScaledFont12, INACTIVE_GREY);
    // ScaledFont takes the number of a font, not its point size: SHELL_DLG_11 passes 8 for the 11
    // point font.
    mKeyboardKeyStyle = Style(project.ScaledFont(SHELL_DLG_11), NEAR_BLACK);
    mKeyboardSmallKeyStyle = Style(project.ScaledFont(SHELL_DLG_9), NEAR_BLACK);
    mKeyboardKeyAltStyle = Style(project.ScaledFont(SHELL_DLG_11), NEAR_BLACK);
    mSwitchTextStyle = Style(project.ScaledFont(SHELL_DLG_11), WHITE);
    mSwitchDisabledTextStyle = Style(project.ScaledFont(SHELL_DLG_11), DISABLED_GREY);
}

sChannelStripWidgetStyle *cChannelStripWidgetStyles::mDefaultChannelStripWidgetStyle = nullptr;
sChannelStripWidgetStyle *cChannelStripWidgetStyles::mAMMChannelStripWidgetStyle = nullptr;
sChannelStripWidgetStyle *cChannelStripWidgetStyles::mUSBAudioChannelStripWidgetStyle = nullptr;
sChannelStripWidgetStyle *cChannelStripWidgetStyles::mGangMemberChannelStripWidgetStyle = nullptr;
sChannelStripWidgetStyle *cChannelStripWidgetStyles::mChannelStripWithMetersChannelStripWidgetStyle = nullptr;
sChannelStripWidgetStyle *cChannelStripWidgetStyles::mStripLayoutTargetSlotChannelStripWidgetStyle = nullptr;

const sChannelStripWidgetStyle &cChannelStripWidgetStyles::DefaultStyle()
{
    if (mDefaultChannelStripWidgetStyle == nullptr)
        mDefaultChannelStripWidgetStyle = new sChannelStripWidgetStyle;
    return *mDefaultChannelStripWidgetStyle;
}

const sChannelStripWidgetStyle &cChannelStripWidgetStyles::GangMemberStyle()
{
    sChannelStripWidgetStyle *&style = mGangMemberChannelStripWidgetStyle;
    if (style == nullptr)
    {
        // Starts from a copy, so the default style stays untouched by the settings below.
        style = new sChannelStripWidgetStyle(DefaultStyle());
        style->mDrawFrame = true;
        // Truncated as with the tabs: 34 at a factor of 1.25 is 42.
        style->mMinimumWidth = static_cast<int>(34 * cScreenScaling::GetScalingFactor());
        style->mNameOrientation = 2;
        style->mTwoLineLabel = true;
    }
    return *style;
}

void cChannelStripWidgetStyles::Reset()
{
    for (sChannelStripWidgetStyle **style :
         {&mDefaultChannelStripWidgetStyle, &mAMMChannelStripWidgetStyle, &mUSBAudioChannelStripWidgetStyle,
          &mGangMemberChannelStripWidgetStyle, &mChannelStripWithMetersChannelStripWidgetStyle,
          &mStripLayoutTargetSlotChannelStripWidgetStyle})
    {
        delete *style;
        *style = nullptr;
    }
}

cTouchScreenFontManager::~cTouchScreenFontManager()
{
    // Finds nothing left when Cleanup deletes the instance, since Cleanup has already emptied both
    // sets and a second Reset does nothing.
    cTabWidgetStyles::Reset();
    cChannelStripWidgetStyles::Reset();
}

void cTouchScreenFontManager::Init(float pointSizeAdjust)
{
    using namespace TouchScreenFontManagerDetail;
    if (gInstance)
        return;
    cProjectFontManager::Init(pointSizeAdjust);
    gInstance = new cTouchScreenFontManager;
    // The lambdas fetch the instance at each call instead of holding it, so they must be withdrawn
    // before it goes: Instance() would then end the program.
    cStripTileFonts::Install([] { return Instance()->mStripTypeStyle; }, [] { return Instance()->mStripNameStyle; });
    // The project's list boxes cannot see these styles themselves; without
    // the getter every list box would keep the widget library's fonts.
    cQVTListboxWidget::SetListFontStylesGetter([] {
        const cTouchScreenFontManager &fonts = *Instance();
        return cQVTListboxWidget::tListFontStyles{fonts.mListboxStyle1, fonts.mListboxStyle2, fonts.mListboxStyle3,
                                                  fonts.mListboxInactiveStyle};
    });
}

cTouchScreenFontManager *cTouchScreenFontManager::Instance()
{
    using namespace TouchScreenFontManagerDetail;
    if (!gInstance)
        qFatal("TouchScreen/Core/TouchScreenFontManager Cannot use fonts before Init in main e.g. globals");
    return gInstance;
}

bool cTouchScreenFontManager::Exists() { return TouchScreenFontManagerDetail::gInstance != nullptr; }

void cTouchScreenFontManager::Cleanup()
{
    using namespace TouchScreenFontManagerDetail;
    if (!gInstance)
        return;
    cTabWidgetStyles::Reset();
    cChannelStripWidgetStyles::Reset();
    // Withdrawn while the instance still stands, so that no tile or list box can ask for a style
    // once it is gone.
    cStripTileFonts::Install(nullptr, nullptr);
    cQVTListboxWidget::SetListFontStylesGetter(nullptr);
    delete gInstance;
    gInstance = nullptr;
    // Comes last: the styles dropped above point into these fonts.
    cProjectFontManager::Cleanup();
}
