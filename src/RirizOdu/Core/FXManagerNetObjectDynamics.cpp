// The dispatchers of the modulation and dynamics programs: each maps a
// changed parameter's type to the driver handler that writes its words.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerDriver.h"

// Turns a changed parameter of the modulation, dynamic EQ and multiband compressor programs into a
// driver call picked by its type number. Without a driver the dispatchers return at once, neither
// tracing nor clearing anything, and the flag is left to ProcessFXParameter. The two compressor
// dispatchers first offer the parameter to a shared helper and keep only the crossover frequencies
// for themselves. The sub-type is handed on only to the driver calls that take one.
void cFXManagerNetObject::ProcessStdModParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    // Types 59, 60, 65 and 66 do not get this far: ProcessPEQParameter settles them before a
    // program's dispatcher is called.
    switch (parameter.mType)
    {
    case 33:
        mDriver->StdModLFOSpeed();
        return;
    case 34:
    case 68:
        // The type goes along because two types share this call.
        mDriver->StdModLFOSelector(parameter.mType);
        return;
    case 35:
        mDriver->StdModLFOPhaseSplit();
        return;
    case 36:
    case 37:
        mDriver->StdModPan();
        return;
    case 38:
        mDriver->StdModMultiVoice();
        return;
    case 39:
    case 40:
    case 41:
        mDriver->StdModDelayPtrs();
        return;
    case 42:
        mDriver->StdModRegen();
        return;
    case 43:
    case 44:
        mDriver->StdModModeType();
        return;
    case 47:
        mDriver->StdModManualLFO();
        return;
    case 62:
        mDriver->PhaserModFiltersAB();
        return;
    case 63:
    case 64:
        mDriver->PhaserDepthOffset();
        return;
    case 67:
        mDriver->PhaserDistortionGain();
        return;
    default:
        ERR_TRACE("no std mod params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

void cFXManagerNetObject::ProcessDynamicEQ4Parameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    switch (parameter.mType)
    {
    case 111:
    case 112:
    case 113:
    case 115:
    case 116:
        mDriver->DynEQSetCutBoostAndEQ(parameter.mSubType);
        return;
    case 114:
        mDriver->DynEQSetThreshold(parameter.mSubType);
        return;
    case 117:
    case 118:
    case 120:
        mDriver->DynEQSetEQInBypassTrim();
        return;
    // No driver call belongs to this type, so its flag is cleared here. Left set, it would be
    // traced by ProcessFXParameter as not invalidated.
    case 119:
        ClearParameterChanged(parameter.mType, parameter.mSubType);
        return;
    case 121:
        mDriver->DynEQSetSideChain();
        return;
    default:
        ERR_TRACE("no Dynamic EQ 4 params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

namespace FXManagerNetObjectDynamicsDetail
{
// What both compressors do alike; false for a type they treat apart.
bool ProcessMultiBCompCommon(cFXManagerNetObject &unit, cFXManagerDriver &driver, const sIFXCCParameter &parameter,
                             bool fourBands)
{
    // As a free function this reaches the pending flags only through the unit's
    // ClearParameterChanged. A true result ends the caller's work; false sends the type on to the
    // caller's own switch, which traces it if it is unknown there as well.
    switch (parameter.mType)
    {
    case 122:
        driver.MultiBCompSetThreshold(parameter.mSubType);
        return true;
    // With four bands the loop calls the driver for sub-types 63, 64, 65 and 66; with three it
    // skips 65. The sub-type of the changed parameter plays no part.
    case 123:
    case 124:
    case 132:
        // The detector type and times are written for every band at once.
        for (ULONG subType : {63u, 64u, 65u, 66u})
            if (fourBands || subType != 65u)
                driver.MultiBCompSetAttackReleaseType(subType);
        return true;
    case 125:
    case 135:
        driver.MultiBCompSetGain(parameter.mSubType);
        return true;
    case 126:
        driver.MultiBCompSetRatio(parameter.mSubType);
        return true;
    case 130:
        driver.MultiBCompSetSlope();
        return true;
    case 131:
        unit.ClearParameterChanged(parameter.mType, parameter.mSubType);
        return true;
    case 133:
        driver.MultiBCompSetSoftKnee(fourBands);
        return true;
    case 134:
        driver.MultiBCompSetBypassed();
        return true;
    case 136:
        driver.MultiBCompSetTrim();
        return true;
    default:
        return false;
    }
}
} // namespace FXManagerNetObjectDynamicsDetail

void cFXManagerNetObject::ProcessMultiBCompFourParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    // The order of the operands matters: the null test must come first, since the helper takes the
    // driver by reference.
    if (!mDriver || FXManagerNetObjectDynamicsDetail::ProcessMultiBCompCommon(*this, *mDriver, parameter, true))
        return;
    switch (parameter.mType)
    {
    case IFX_PARAM_MBC_FREQ_0:
    case IFX_PARAM_MBC_FREQ_1:
    case IFX_PARAM_MBC_FREQ_2:
        mDriver->MultiBCompFourSetFrequency(parameter.mType);
        return;
    default:
        ERR_TRACE("no Multi B Compressor params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

void cFXManagerNetObject::ProcessMultiBCompThreeParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver || FXManagerNetObjectDynamicsDetail::ProcessMultiBCompCommon(*this, *mDriver, parameter, false))
        return;
    switch (parameter.mType)
    {
    // Only two crossovers are accepted for three bands, so IFX_PARAM_MBC_FREQ_2 would be traced as
    // unhandled here.
    case IFX_PARAM_MBC_FREQ_0:
    case IFX_PARAM_MBC_FREQ_1:
        mDriver->MultiBCompThreeSetFrequency(parameter.mType);
        return;
    default:
        ERR_TRACE("no Multi B Compressor params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}
