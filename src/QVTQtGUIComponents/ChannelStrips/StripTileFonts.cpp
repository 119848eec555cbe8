/*
 * Holds two replaceable function pointers and asks them for a font at each call. Both getters go
 * through one helper that handles a null source, so each font falls back on its own.
 */
#include "QVTQtGUIComponents/ChannelStrips/StripTileFonts.h"

#include "JTNet/Core/NotWiredTrace.h"
#include "QtGUIComponents/Widgets/FontManager.h"

namespace StripTileFontsDetail
{
cStripTileFonts::tSource gTypeFont = nullptr;
cStripTileFonts::tSource gNameFont = nullptr;
cNotWiredTrace gMissing;

sFontStyle From(cStripTileFonts::tSource source)
{
    if (source != nullptr)
        return source();
    gMissing.Trace("the strip tiles' fonts");
    return cFontManager::Instance()->GetDefaultLabelStyle();
}
} // namespace StripTileFontsDetail

void cStripTileFonts::Install(tSource typeFont, tSource nameFont)
{
    StripTileFontsDetail::gTypeFont = typeFont;
    StripTileFontsDetail::gNameFont = nameFont;
}

bool cStripTileFonts::Installed()
{
    // One source alone does not count as installed, although its own font is still taken from it.
    return StripTileFontsDetail::gTypeFont != nullptr && StripTileFontsDetail::gNameFont != nullptr;
}

sFontStyle cStripTileFonts::TypeFont() { return StripTileFontsDetail::From(StripTileFontsDetail::gTypeFont); }

sFontStyle cStripTileFonts::NameFont() { return StripTileFontsDetail::From(StripTileFontsDetail::gNameFont); }
