// The narrow threshold meter beside a dynamics band's threshold box: a bar
// of the band's detector level over a fixed range (1/256 dB), fed by a meter
// driver like any meter widget. GUI thread; levels from the driver queued.
#pragma once

#include "QVTQtGUIComponents/MeterWidget.h"

class cDynamicsThresholdMeterWidget : public cMeterWidget
{
    Q_OBJECT
public:
    cDynamicsThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget *parent);
    SWORD GetMinimum() const { return mMinimum; }
    SWORD GetMaximum() const { return mMaximum; }

private:
    SWORD mMinimum;
    SWORD mMaximum;
};
