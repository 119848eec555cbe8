// One analogue filter section of the multiband compressor's crossovers:
// its slot in the slope mode's table of section types, the band whose
// response it is part of, its frequency, its six coefficients and its
// response H(jw) per pixel column. The graph widget owns the sections and
// guards their frequencies and coefficient flags with its lock. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/Dynamics/DynamicsMBCompSPlaneStruct.h"

#include <complex>
#include <vector>

class cDynamicsMultiBCompSPlanePEQBand
{
public:
    cDynamicsMultiBCompSPlanePEQBand(UBYTE slot, UBYTE band);
    virtual ~cDynamicsMultiBCompSPlanePEQBand() = default;

    void SetPixelWidth(UWORD pixels);
    // A different code marks the coefficients dirty.
    void SetFreq(UWORD frequency);
    void SetSPlaneStructDirty() { mCoefficientsDirty = true; }
    // Does nothing unless the coefficients are dirty; then sets the
    // response dirty.
    void UpdateSPlaneStruct(ePravelMBCompSlopeMode mode);

    UBYTE mSlot;
    UBYTE mBand;
    UWORD mFrequency = 0;
    UWORD mPixelCount = 0;
    sDynamicsMBCompSPlaneStruct mCoefficients;
    std::vector<std::complex<double>> mResponse;
    bool mCoefficientsDirty = true;
    bool mResponseDirty = true;
};
