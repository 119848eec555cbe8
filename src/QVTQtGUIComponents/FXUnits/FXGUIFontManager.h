// The font styles of the FX and dynamics screens: the named styles the
// dynamics pages use and the numbered sequence (0 to 77) the FX panels
// take theirs from, built once from the widget library's and the project's
// fonts (which must be made first). GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>

#include <array>
#include <memory>

class cFXGUIFontManager
{
public:
    static constexpr int NUMBER_OF_STYLES = 78;

    // Builds the styles on the first call (the project fonts at `scale`
    // when they are not made yet); later calls keep them.
    static void Init(float scale);
    static void Init();
    // Init on first use as well.
    static cFXGUIFontManager *Instance();
    // Drops the styles; the next Init builds them again.
    static void Cleanup();

    // Style `n` of the sequence, 0 to 77; another n is traced and gives 0.
    const sFontStyle &GetStyle(int n) const;

    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    sFontStyle mLabelStyle;
    sFontStyle mSmallLabelStyle;
    sFontStyle mSwitchStyle;

private:
    cFXGUIFontManager();
    void BuildSequence();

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
