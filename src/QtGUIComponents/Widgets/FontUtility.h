// Quick text-metric estimates for "Arial" strings, without a font engine.
#pragma once

class QString;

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
};
