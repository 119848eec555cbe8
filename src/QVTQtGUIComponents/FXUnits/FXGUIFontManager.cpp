#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"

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
