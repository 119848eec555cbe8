// What the page tests build their forms with: the processing screen's
// control record (no external controller or setup switch manager), and the
// project's switch images, which give latching switches their two states.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"

inline cControlData FormTestControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    return cControlData(&record);
}

// Installs the project's switch images for its lifetime.
class cFormTestSwitchImages
{
public:
    cFormTestSwitchImages() { gProjectSwitchImageFactory = &mFactory; }
    ~cFormTestSwitchImages()
    {
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
    }
    cFormTestSwitchImages(const cFormTestSwitchImages &) = delete;
    cFormTestSwitchImages &operator=(const cFormTestSwitchImages &) = delete;

private:
    cProjectSwitchImageFactory mFactory;
};
