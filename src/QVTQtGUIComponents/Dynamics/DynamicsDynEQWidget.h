// The dynamic-EQ graph of the multiband dynamics page: four bands over the
// shared grid, their levels from "<form> DynEQ Meter Netobject", the band the
// user last chose and whether a drag moves cut/boost or frequency. GUI
// thread.
#pragma once

#include "QVTQtGUIComponents/Dynamics/DynamicsDynEQGraphDriver.h"
#include "QVTQtGUIComponents/Dynamics/PravelGraphBase.h"

class cDynamicsDynEQWidget : public cPravelGraphBase
{
    Q_OBJECT
public:
    static constexpr int NO_BAND = BANDS;

    cDynamicsDynEQWidget(QWidget *parent, const char *meterObjectName, iDynamicsDynEQGraphDriver *driver);

    // A band above 3 selects none; the last band chosen is kept.
    void SelectBand(int band);
    int GetSelectedBand() const { return mSelectedBand; }
    int GetLastSelectedBand() const { return mLastSelectedBand; }
    void SetDragModeIsGain(bool gain) { mDragModeIsGain = gain; }
    bool GetDragModeIsGain() const { return mDragModeIsGain; }

private:
    iDynamicsDynEQGraphDriver *mDriver;
    int mSelectedBand = NO_BAND;
    int mLastSelectedBand = NO_BAND;
    bool mDragModeIsGain = true;
};
