// The south area's general-information view: one general-information
// display, at the top left of the area, built from the view's own copy of
// its record and rebuilt from each new one. It does not follow the selected
// channel. GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

class cSouthGeneralInfoDisplay;

class cSouthGeneralInfoView : public cSquishableWidget, public cSouthConfigurable, public cControlData
{
    Q_OBJECT
public:
    cSouthGeneralInfoView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                          QWidget *Parent = nullptr);
    ~cSouthGeneralInfoView() override;

    bool FollowsSelectedChannel() const override { return false; }
    // The display rebuilds every cell from the new copy; a record of
    // another type (traced) leaves it without cells.
    void Reconfigure() override;

    int GetViewIndex() const { return mViewIndex; }
    cSouthGeneralInfoDisplay *GetDisplay() const { return mDisplay; }

private:
    int mViewIndex;
    cSouthGeneralInfoDisplay *mDisplay = nullptr;
};
