// A mixer configuration spelled out in one call, for tests: counts in the
// order of the configuration screen (groups, FX sends, auxes, mains,
// matrices, PAFL buses).
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"

inline sMixerConfigurationSettings MakeMixerConfiguration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends,
                                                          UBYTE stereoFXSends, UBYTE monoAuxes, UBYTE stereoAuxes,
                                                          UBYTE mainMixMode, bool stereoMain, UBYTE monoMatrices,
                                                          UBYTE stereoMatrices, UBYTE pafls)
{
    sMixerConfigurationSettings c;
    c.mNumberOfMonoGroups = monoGroups;
    c.mNumberOfStereoGroups = stereoGroups;
    c.mNumberOfMonoFXSends = monoFXSends;
    c.mNumberOfStereoFXSends = stereoFXSends;
    c.mNumberOfMonoAuxes = monoAuxes;
    c.mNumberOfStereoAuxes = stereoAuxes;
    c.mMainMixMode = eMainMixMode(mainMixMode);
    c.mMainLRStereo = stereoMain;
    c.mNumberOfMonoMatrices = monoMatrices;
    c.mNumberOfStereoMatrices = stereoMatrices;
    c.mNumberOfPAFLs = pafls;
    return c;
}
