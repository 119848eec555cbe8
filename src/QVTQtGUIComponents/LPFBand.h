// The low-pass filter curve of an EQ graph: a second-order Butterworth.
// Unlike the high-pass curve it is computed whether shown or not.
#pragma once

#include "QVTQtGUIComponents/PFBand.h"

class cLPFBand : public cPFBand
{
public:
    cLPFBand(cParametricWidgetBase *owner, bool filled);

    void UpdateSPlaneCalculation(const cPEQGraph *graph) override;
};
