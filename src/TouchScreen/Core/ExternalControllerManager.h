// A touch screen's external controller manager, made with the screen's
// control data for its type.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

class cExternalControllerManager : public cExternalControllerManagerBase
{
public:
    explicit cExternalControllerManager(eTouchScreenType type);
    eTouchScreenType GetTouchScreenType() const { return mType; }

private:
    eTouchScreenType mType;
};
