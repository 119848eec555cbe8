// What a safes page rendered offscreen needs around it while it lives: the
// touch screen's meta types, a scaling of one, the project's and the touch
// screen's fonts and the switch images; the scaling is put back after.
#pragma once

#include "../../FormTestControlData.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenTypes.h"

#include <memory>

class cSafesPageScreen
{
public:
    cSafesPageScreen() : mFactor(cScreenScaling::GetScalingFactor())
    {
        RegisterTouchScreenTypesOnce();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
    }
    ~cSafesPageScreen()
    {
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }
    cSafesPageScreen(const cSafesPageScreen &) = delete;
    cSafesPageScreen &operator=(const cSafesPageScreen &) = delete;

private:
    double mFactor;
    std::unique_ptr<cFormTestSwitchImages> mImages;
};
