// Quick text-metric estimates for "Arial" strings, without a font engine.
#pragma once

class QString;
struct sFont;

class cFontUtility
{
public:
    cFontUtility() = delete;

    // Estimated pixel height of the text at the size: the tallest
    // character, a descender adding a third of the size.
    static unsigned char ArialQStringHeight(const QString &text, unsigned char size);
    // How far the top of the text lies below the top of a capital letter;
    // the size itself for an empty text.
    static unsigned char ArialQStringVerticalDisplacement(const QString &text, unsigned char size);
    // GUI thread. Measures the font's ascent, descent and height (ascent +
    // descent + 1) on first use; later calls do nothing.
    static void CacheMetrics(const sFont &font);
};
