#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"

std::unique_ptr<cFXGUIFontManager> cFXGUIFontManager::sInstance;

cFXGUIFontManager::cFXGUIFontManager()
{
    const cFontManager *fonts = cFontManager::Instance();
    mValueStyle = {&fonts->mScaledFont10Bold, &mWhite};
    mUnitsStyle = {&fonts->mScaledFont8, &mGrey};
    mLabelStyle = {&fonts->mScaledFont9Bold, &mWhite};
    mSmallLabelStyle = {&fonts->mScaledFont8, &mTeal};
    mSwitchStyle = {&fonts->mScaledFont9Bold, &mWhite};
    BuildSequence();
}

void cFXGUIFontManager::BuildSequence()
{
    const cFontManager *f = cFontManager::Instance();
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
    mStyles[70] = {&f->mScaledFont9Bold, &mSilver};
    mStyles[71] = {&f->mScaledFont10Bold, &mGreen};
    mStyles[72] = {&f->mScaledFont10Bold, &mSignal};
    // Warnings and clip marks.
    mStyles[73] = {&f->mScaledFont9Bold, &mCrimson};
    mStyles[74] = {&f->mScaledFont9Bold, &mRed};
}

const sFontStyle &cFXGUIFontManager::GetStyle(int n) const
{
    if (n < 0 || n >= NUMBER_OF_STYLES)
    {
        ERR_TRACE("No FX font style %d", n);
        return mStyles[0];
    }
    return mStyles[size_t(n)];
}

void cFXGUIFontManager::Init(float scale)
{
    if (sInstance)
        return;
    cProjectFontManager::Init(scale);
    sInstance.reset(new cFXGUIFontManager());
}

void cFXGUIFontManager::Init()
{
    if (!sInstance)
        sInstance.reset(new cFXGUIFontManager());
}

cFXGUIFontManager *cFXGUIFontManager::Instance()
{
    Init();
    return sInstance.get();
}

void cFXGUIFontManager::Cleanup() { sInstance.reset(); }
