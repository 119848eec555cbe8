// The high-pass filter curve of an EQ graph, by slope: Butterworth of 12, 18
// or 24 dB per octave or an 18 dB Bessel. A hidden filter draws flat.
#pragma once

#include "QVTCommon/Protocol/HighPassFilterProtocol.h"
#include "QVTQtGUIComponents/PFBand.h"

class cHPFBand : public cPFBand
{
public:
    cHPFBand(cParametricWidgetBase *owner, bool filled);

    void UpdateSPlaneCalculation(const cPEQGraph *graph) override;

    // Any thread.
    eHighPassType GetHPFType() const;
    void SetHPFType(eHighPassType type);

private:
    eHighPassType mHPFType = HPF_12DB_BUTTERWORTH;
};
