// How the multiband compressor graph reports what the user drags on it: a
// band's gain code or a crossover's frequency code, and which band's or
// crossover's drag point was grabbed. The control form implements both.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/Dynamics/DynamicsProgramDefines.h"

// The three crossover frequencies, lowest first.
enum eDynMBCFreqParam
{
    MBC_FREQ_PARAM_1 = 0,
    MBC_FREQ_PARAM_2 = 1,
    MBC_FREQ_PARAM_3 = 2
};

class iDynamicsMultiBCompGainDriver
{
public:
    virtual void MultiBandCompGainDragged(ePravelMBCBandSubType band, UWORD code) = 0;
    virtual void MultiBandCompGainDragpointActive(ePravelMBCBandSubType band) = 0;

protected:
    ~iDynamicsMultiBCompGainDriver() = default;
};

class iDynamicsMultiBCompFreqDriver
{
public:
    virtual void MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD code) = 0;
    virtual void MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover) = 0;

protected:
    ~iDynamicsMultiBCompFreqDriver() = default;
};
