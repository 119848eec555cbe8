// The font styles of the FX and dynamics screens, built once from the widget
// library's fonts (which must be made first). GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QColor>

#include <memory>

class cFXGUIFontManager
{
public:
    // Builds the styles on the first call; later calls keep them.
    static void Init();
    // Init on first use as well.
    static cFXGUIFontManager *Instance();

    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    sFontStyle mLabelStyle;
    sFontStyle mSmallLabelStyle;
    sFontStyle mSwitchStyle;

private:
    cFXGUIFontManager();

    QColor mWhite{255, 255, 255};
    QColor mGrey{190, 200, 205};
    QColor mTeal{0, 200, 215};
    static std::unique_ptr<cFXGUIFontManager> sInstance;
};
