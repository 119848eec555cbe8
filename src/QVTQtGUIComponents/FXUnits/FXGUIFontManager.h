// The font styles of the FX and dynamics screens: the named styles the
// dynamics pages use and the numbered sequence (1 to 78) the FX panels
// and back panels take theirs from, built once from the widget library's
// and the project's fonts. GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>

#include <array>
#include <memory>

class cFontManager;
class cProjectFontManager;

class cFXGUIFontManager
{
public:
    static constexpr int FIRST_STYLE = 1;
    static constexpr int NUMBER_OF_STYLES = 78;

    // Builds the project fonts at `scale` and then the styles; while the
    // styles and the very fonts they point into exist, later calls keep
    // them (fonts made again elsewhere mean styles made again).
    static void Init(float scale);
    // Stops the program when called before Init: every style points into
    // fonts only Init makes, so a caller that comes first is a start-up
    // order fault, not something to paper over.
    static cFXGUIFontManager *Instance();
    // Drops the styles and then the project fonts they point into; the
    // next Init builds both again.
    static void Cleanup();

    // Style `n` of the sequence, 1 to 78; another n is traced and gives 1.
    const sFontStyle &GetStyle(int n) const;

    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    sFontStyle mLabelStyle;
    sFontStyle mSmallLabelStyle;
    sFontStyle mSwitchStyle;

    explicit cFXGUIFontManager(float scale);

private:
    // Project fonts, counted from 1.
    static constexpr int ERAS_14 = 14;
    // Project styles, counted from 1: the widget library's Arial in dark
    // grey, and Swiss light condensed in light grey, mid grey and green.
    static constexpr int DARK_ARIAL_13 = 13;
    static constexpr int DARK_ARIAL_14 = 14;
    static constexpr int LIGHT_SWISS_11 = 159;
    static constexpr int GREY_SWISS_12 = 160;
    static constexpr int LIGHT_SWISS_12 = 161;
    static constexpr int LIGHT_SWISS_14 = 162;
    static constexpr int LIGHT_SWISS_14_LIGHT_ITALIC = 163;
    static constexpr int GREEN_SWISS_14 = 164;

    void BuildSequence();
    sFontStyle &Style(int n) { return mStyles[size_t(n - FIRST_STYLE)]; }

    const cFontManager *mFontManager;
    const cProjectFontManager *mProjectFontManager;
    QColor mWhite{255, 255, 255};
    QColor mGrey{190, 200, 205};
    QColor mTeal{0, 200, 215};
    // The panels' own colours.
    QColor mSilver{206, 207, 206};
    QColor mBlack{0, 0, 0};
    QColor mPaper{239, 235, 239};
    QColor mGreen{0, 250, 0};
    QColor mSand{181, 166, 138};
    QColor mCrimson{197, 0, 57};
    QColor mSignal{255, 26, 43};
    QColor mRed{255, 0, 0};
    std::array<sFontStyle, NUMBER_OF_STYLES> mStyles;
    static std::unique_ptr<cFXGUIFontManager> sInstance;
};
