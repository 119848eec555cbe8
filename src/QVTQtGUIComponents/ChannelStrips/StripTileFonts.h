// The type and name fonts of the strip assignment tiles. They belong to the
// touch screen's font manager, which lives in a layer above this library, so
// the touch-screen shell installs a source for them when its fonts are made.
// A source is read at every call, so tiles built after a scaling change take
// the rebuilt fonts. Without a source the tiles fall back to the widget
// library's default label style, and the first call traces that the source is missing.
//
// GUI thread.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

class cStripTileFonts
{
public:
    using tSource = sFontStyle (*)();

    // Null sources remove the installed ones.
    static void Install(tSource typeFont, tSource nameFont);
    static bool Installed();

    static sFontStyle TypeFont();
    static sFontStyle NameFont();
};
