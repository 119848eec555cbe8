// The console screens' own fonts: 40 fonts of the families the artwork
// uses, each also scaled for the screen, and 164 ready-made text styles
// (a font and a colour) built over these and the widget library's fonts.
// Fonts and styles are numbered from 1, in the order of the screens' table.
// Like the widget library's, every font is sized in pixels (the console's
// point sizes, one point to a pixel), whatever the screen's DPI.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QFont>

#include <array>

class cFontManager;
class QString;

class cProjectFontManager
{
public:
    static constexpr int FONT_COUNT = 40;
    static constexpr int STYLE_COUNT = 164;

    cProjectFontManager(const cProjectFontManager &) = delete;
    cProjectFontManager &operator=(const cProjectFontManager &) = delete;

    // GUI thread. Once: installs the font family substitutes, initialises
    // the widget library's fonts with the same factor, then builds this
    // manager; later calls do nothing.
    static void Init(float factor);
    // GUI thread. Stops the program when called before Init.
    static cProjectFontManager *Instance();
    // GUI thread. Whether Init has built the manager.
    static bool Exists();
    // GUI thread. Deletes the manager, then the widget library's fonts;
    // nothing without a manager.
    static void Cleanup();

    // Any thread, without the singletons: the font a painter on another
    // thread needs, scaled by the factor as the managers scale theirs.
    static QFont ScaledFont(const QString &family, int points, int weight, bool italic, float factor);
    // The families the program asks for that the system may lack, each
    // with the installed faces that stand in for it (first choice first).
    static void InstallFontSubstitutes();

    // n from 1 to 40; another n gives font 1.
    const QFont &Font(int n) const;
    const sFont &ScaledFont(int n) const;
    // n from 1 to 164; another n gives style 1.
    const sFontStyle &Style(int n) const;
    // Screen titles: the widget library's scaled 20-pixel font in white.
    const sFontStyle &TitleStyle() const { return mTitleStyle; }

private:
    explicit cProjectFontManager(float factor);
    ~cProjectFontManager() = default;

    const cFontManager *mFontManager;
    std::array<QFont, FONT_COUNT> mFonts;
    std::array<sFont, FONT_COUNT> mScaledFonts;
    std::array<sFontStyle, STYLE_COUNT> mStyles;
    sFontStyle mTitleStyle;
};
