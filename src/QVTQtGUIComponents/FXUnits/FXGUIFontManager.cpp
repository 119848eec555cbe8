#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

std::unique_ptr<cFXGUIFontManager> cFXGUIFontManager::sInstance;

// The scale is the one the two font managers were made for: the styles hold
// their fonts and need no size of their own.
cFXGUIFontManager::cFXGUIFontManager(float /*scale*/)
    : mFontManager(cFontManager::Instance()), mProjectFontManager(cProjectFontManager::Instance())
{
    const cFontManager *fonts = mFontManager;
    mValueStyle = {&fonts->mScaledFont10Bold, &mWhite};
    mUnitsStyle = {&fonts->mScaledFont8, &mGrey};
    mLabelStyle = {&fonts->mScaledFont9Bold, &mWhite};
    mSmallLabelStyle = {&fonts->mScaledFont8, &mTeal};
    mSwitchStyle = {&fonts->mScaledFont9Bold, &mWhite};
    BuildSequence();
}

void cFXGUIFontManager::BuildSequence()
{
    const cFontManager *f = mFontManager;
    // Sizes climb through the sequence in runs of one colour each, so a
    // panel that wants "the next size in silver" finds it beside the last.
    const sFont *sizes[] = {&f->mScaledFont6,  &f->mScaledFont7,      &f->mScaledFont8,  &f->mScaledFont8Bold,
                            &f->mScaledFont9,  &f->mScaledFont9Bold,  &f->mScaledFont10, &f->mScaledFont10Bold,
                            &f->mScaledFont12, &f->mScaledFont12Bold, &f->mScaledFont14, &f->mScaledFont16Bold,
                            &f->mScaledFont7Bold};
    const QColor *colours[] = {&mSilver, &mWhite, &mBlack, &mPaper, &mGreen, &mSand};
    constexpr int SIZES = int(sizeof sizes / sizeof sizes[0]);
    constexpr int RUNS = int(sizeof colours / sizeof colours[0]);
    for (int n = 0; n < NUMBER_OF_STYLES; ++n)
        mStyles[size_t(n)] = {sizes[n % SIZES], colours[(n / SIZES) % RUNS]};
    // The tap delays' source name, program name and tap figures.
    Style(71) = {&f->mScaledFont9Bold, &mSilver};
    Style(72) = {&f->mScaledFont10Bold, &mGreen};
    Style(73) = {&f->mScaledFont10Bold, &mSignal};
    // Warnings and clip marks.
    Style(74) = {&f->mScaledFont9Bold, &mCrimson};
    Style(75) = {&f->mScaledFont9Bold, &mRed};
    // The reverb's and the transient designer's texts are the project's own
    // styles, font and colour: the reverb's name in black Eras, its library
    // in green and its program, values and pages in light grey Swiss light
    // condensed, the transient designer's texts in dark grey Arial.
    const cProjectFontManager *p = mProjectFontManager;
    Style(17) = {&p->ScaledFont(ERAS_14), &mBlack};
    Style(19) = p->Style(GREEN_SWISS_14);
    Style(20) = p->Style(LIGHT_SWISS_14_LIGHT_ITALIC);
    Style(21) = p->Style(LIGHT_SWISS_14);
    for (int n : {22, 24, 25, 27})
        Style(n) = p->Style(LIGHT_SWISS_12);
    Style(23) = p->Style(LIGHT_SWISS_11);
    Style(26) = p->Style(GREY_SWISS_12);
    Style(65) = p->Style(DARK_ARIAL_13);
    Style(67) = p->Style(DARK_ARIAL_14);
}

const sFontStyle &cFXGUIFontManager::GetStyle(int n) const
{
    if (n < FIRST_STYLE || n >= FIRST_STYLE + NUMBER_OF_STYLES)
    {
        ERR_TRACE("No FX font style %d", n);
        n = FIRST_STYLE;
    }
    return mStyles[size_t(n - FIRST_STYLE)];
}

void cFXGUIFontManager::Init(float scale)
{
    // Kept only while the fonts it points into are still the ones it was
    // built on: another owner may have taken the project fonts down and made
    // them again without it.
    if (sInstance && cProjectFontManager::Exists() && sInstance->mProjectFontManager == cProjectFontManager::Instance() &&
        sInstance->mFontManager == cFontManager::Instance())
        return;
    // Styles that outlived the project fonts point at nothing: made again.
    sInstance.reset();
    cProjectFontManager::Init(scale);
    sInstance = std::make_unique<cFXGUIFontManager>(scale);
}

cFXGUIFontManager *cFXGUIFontManager::Instance()
{
    if (!sInstance)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return sInstance.get();
}

void cFXGUIFontManager::Cleanup()
{
    sInstance.reset();
    cProjectFontManager::Cleanup();
}
