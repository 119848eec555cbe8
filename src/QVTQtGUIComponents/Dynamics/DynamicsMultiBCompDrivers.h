// How the multiband compressor graph reports what the user drags on it: a
// band's gain, or a crossover frequency, and whether its drag point is
// held. The control form implements both. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

class iDynamicsMultiBCompGainDriver
{
public:
    virtual ~iDynamicsMultiBCompGainDriver() = default;
    virtual void MultiBandCompGainDragged(int band, UWORD gain) = 0;
    virtual void MultiBandCompGainDragpointActive(int band, bool active) = 0;
};

class iDynamicsMultiBCompFreqDriver
{
public:
    virtual ~iDynamicsMultiBCompFreqDriver() = default;
    virtual void MultiBCompFrequencyDragged(int crossover, UWORD frequency) = 0;
    virtual void MultiBCompFrequencyDragpointActive(int crossover, bool active) = 0;
};
