// The south area's clock view ("Automation and Clock"): one clock display
// at the top left of the area. It has no settings, so a new record changes
// nothing, and it does not follow the selected channel. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

class cSouthBigClockDisplay;

class cSouthBigClockView : public cSquishableWidget, public cSouthConfigurable, public cControlData
{
    Q_OBJECT
public:
    cSouthBigClockView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                       QWidget *Parent = nullptr);
    ~cSouthBigClockView() override;

    bool FollowsSelectedChannel() const override { return false; }
    void Reconfigure() override {}

    int GetViewIndex() const { return mViewIndex; }
    cSouthBigClockDisplay *GetDisplay() const { return mDisplay; }

private:
    int mViewIndex;
    cSouthBigClockDisplay *mDisplay = nullptr;
};
