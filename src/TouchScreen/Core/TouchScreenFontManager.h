// The 56 text styles of the touch screen, built for the current screen
// scaling over the widget library's scaled Arial fonts and the project's
// "MS Shell Dlg 2" fonts. One instance; it is built once the scaling is
// known and rebuilt (Cleanup, then Init) when the scaling changes. Forms
// read the styles as public members and hand them to their widgets.
//
// GUI thread only.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

class cTouchScreenFontManager
{
public:
    cTouchScreenFontManager(const cTouchScreenFontManager &) = delete;
    cTouchScreenFontManager &operator=(const cTouchScreenFontManager &) = delete;

    // Without an instance: initialises the project fonts (and with them the
    // widget library's) with `pointSizeAdjust`, then builds the styles. With
    // one, nothing: a new factor takes effect only after Cleanup.
    static void Init(float pointSizeAdjust);
    // Ends the program when Init has not run.
    static cTouchScreenFontManager *Instance();
    static bool Exists();
    // One of the styles below by its member, as Instance() gives it:
    // StyleOf(&cTouchScreenFontManager::mLabelStyle).
    static const sFontStyle &StyleOf(const sFontStyle cTouchScreenFontManager::*style) { return Instance()->*style; }
    // Drops the shared tab styles, the instance and then the project and
    // widget fonts; nothing without an instance.
    static void Cleanup();

    sFontStyle mPanelTitleStyle;
    sFontStyle mPanelTitleWhiteStyle;
    sFontStyle mListboxStyle1;
    sFontStyle mListboxStyle2;
    sFontStyle mListboxStyle3;
    sFontStyle mListboxInactiveStyle;
    sFontStyle mSmallListboxStyle1;
    sFontStyle mSmallListboxStyle2;
    sFontStyle mSmallListboxStyle3;
    sFontStyle mSmallListboxInactiveStyle;
    sFontStyle mLargeWhiteTextStyle;
    sFontStyle mLargeBlackTextStyle;
    sFontStyle mOrangeTextStyle;
    sFontStyle mLabelStyle;
    sFontStyle mYellowTextStyle;
    sFontStyle mGreyTextStyle;
    sFontStyle mGreenTextStyle;
    sFontStyle mSmallLabelStyle;
    sFontStyle mSmallYellowTextStyle;
    sFontStyle mSmallGreyTextStyle;
    sFontStyle mSmallWhiteTextStyle;
    sFontStyle mTinyWhiteTextStyle;
    sFontStyle mLargeLabelStyle;
    sFontStyle mLargeWhiteLabelStyle;
    sFontStyle mSmallMidGreyTextStyle;
    sFontStyle mLargeMidGreyTextStyle;
    sFontStyle mValueStyle;
    sFontStyle mSmallValueStyle;
    sFontStyle mSmallBlackTextStyle;
    sFontStyle mWhite8TextStyle;
    sFontStyle mWhite7TextStyle;
    sFontStyle mHeadingLabelStyle;
    sFontStyle mControlValueStyle;
    sFontStyle mControlSmallValueStyle;
    sFontStyle mWhite24TextStyle;
    sFontStyle mWhite20TextStyle;
    sFontStyle mWhite16TextStyle;
    sFontStyle mLabelAltStyle;
    sFontStyle mWhite11TextStyle;
    sFontStyle mHighlightYellowStyle;
    sFontStyle mDimmedGreyStyle;
    sFontStyle mDarkTextStyle;
    sFontStyle mBlackTextStyle;
    sFontStyle mWhite12TextStyle;
    sFontStyle mLabelSpareStyle;
    sFontStyle mSmallAlertStyle;
    sFontStyle mAlertStyle;
    sFontStyle mRedTextStyle;
    sFontStyle mYellowValueStyle;
    sFontStyle mGreenValueStyle;
    sFontStyle mDarkGreyTextStyle;
    sFontStyle mKeyboardKeyStyle;
    sFontStyle mKeyboardSmallKeyStyle;
    sFontStyle mKeyboardKeyAltStyle;
    sFontStyle mSwitchTextStyle;
    sFontStyle mSwitchDisabledTextStyle;
    // The type line and the name of the strip assignment tiles.
    sFontStyle mStripTypeStyle;
    sFontStyle mStripNameStyle;

private:
    cTouchScreenFontManager();
    ~cTouchScreenFontManager();
};

// The shared tab-widget styles the touch-screen forms build on first use
// from the styles above; dropped with the fonts so that they are built
// again from the fonts of a new scaling.
struct sTabWidgetStyle;
class cTabWidgetStyles
{
public:
    static sTabWidgetStyle *mFreeTabWidgetStyle;
    static sTabWidgetStyle *mFreeFixedWidthTabWidgetStyle;
    static sTabWidgetStyle *mTitleTabWidgetStyle;
    static sTabWidgetStyle *mGangingTitleTabWidgetStyle;
    static sTabWidgetStyle *mMetersTitleTabWidgetStyle;
    static sTabWidgetStyle *mMainTabWidgetStyle;
    static sTabWidgetStyle *mSubTabWidgetStyle;
    static sTabWidgetStyle *mMainFixedWidthTabWidgetStyle;
    static sTabWidgetStyle *mTopEdgeTabWidgetStyle;
    static sTabWidgetStyle *mLeftEdgeTabWidgetStyle;
    static sTabWidgetStyle *mGangingLeftEdgeTabWidgetStyle;
    static sTabWidgetStyle *mTopEdgeShortTabWidgetStyle;
    static sTabWidgetStyle *mBottomEdgeShortTabWidgetStyle;
    static sTabWidgetStyle *mAMMTabWidgetStyle;

    // Frees every style built, in the order above, and clears its pointer.
    static void Reset();

    // The shared style, built on first use (after the fonts' Init): the
    // left-edge style of vertical tab columns and the title style of the
    // screens' title tabs.
    static const sTabWidgetStyle *GetLeftEdgeTabWidgetStyle();
    static const sTabWidgetStyle *GetTitleTabWidgetStyle();
    // Fixed-width tabs of 130 along the top of a blue-bordered pane.
    static const sTabWidgetStyle *GetMainFixedWidthTabWidgetStyle();
    // The same pane with tabs of their natural widths.
    static const sTabWidgetStyle *GetMainTabWidgetStyle();
    // Short top-edge tabs of 100 on a grey-blue pane.
    static const sTabWidgetStyle *GetTopEdgeShortTabWidgetStyle();
    // The same top-edge tabs at their natural widths.
    static const sTabWidgetStyle *GetTopEdgeTabWidgetStyle();
    // Free tabs of a fixed 70 pixels, whatever the scaling, on no pane.
    static const sTabWidgetStyle *GetFreeFixedWidthTabWidgetStyle();
    // The ganging screen's sixteen gang tabs beside its title: the title
    // style with short fixed tabs.
    static const sTabWidgetStyle *GetGangingTitleTabWidgetStyle();
    // The ganging screen's column of "Ip" and "Mix": the left-edge style
    // with tabs of a fixed length.
    static const sTabWidgetStyle *GetGangingLeftEdgeTabWidgetStyle();
};

// The shared channel-strip styles that the strip pages build on first use
// from the default strip style; dropped with the fonts like the tab styles.
struct sChannelStripWidgetStyle;
class cChannelStripWidgetStyles
{
public:
    static sChannelStripWidgetStyle *mDefaultChannelStripWidgetStyle;
    static sChannelStripWidgetStyle *mAMMChannelStripWidgetStyle;
    static sChannelStripWidgetStyle *mUSBAudioChannelStripWidgetStyle;
    static sChannelStripWidgetStyle *mGangMemberChannelStripWidgetStyle;
    static sChannelStripWidgetStyle *mChannelStripWithMetersChannelStripWidgetStyle;
    static sChannelStripWidgetStyle *mStripLayoutTargetSlotChannelStripWidgetStyle;

    // The default style, built on first use.
    static const sChannelStripWidgetStyle &DefaultStyle();
    // The ganging screen's member strips: framed, 34 wide at least, type
    // and number on two lines over a vertical name. Built on first use.
    static const sChannelStripWidgetStyle &GangMemberStyle();
    // Frees every style built, in the order above, and clears its pointer.
    static void Reset();

    // The shared style, built on first use (after the fonts' Init): the
    // left-edge style of vertical tab columns and the title style of the
    // screens' title tabs.
    static const sTabWidgetStyle *GetLeftEdgeTabWidgetStyle();
    static const sTabWidgetStyle *GetTitleTabWidgetStyle();
};
