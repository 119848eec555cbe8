// What the effect code of the FX driver shares: parameters read through the
// net object, bounded steps, the pointer table of a configuration and this
// engine's code-update bit.
#include "RirizOdu/Core/FXManagerDriver.h"

#include "RirizOdu/Core/FXManagerNetObject.h"
#include "RirizOdu/Core/FXParameterSteps.h"
#include "RirizOdu/Core/FXWordConversions.h"

#include <cstdio>

UWORD cFXManagerDriver::Parameter(ULONG type, ULONG subType) const
{
    return mNetObject ? mNetObject->GetParameterValue(type, subType) : UWORD(0x8000);
}

SLONG cFXManagerDriver::BoundedStep(ULONG type, ULONG subType, SLONG lo, SLONG hi) const
{
    const SLONG step = FXStepNumber(Parameter(type, subType));
    if (step >= lo && step <= hi)
        return step;
    // The FX manager's range limits keep steps inside; a table is never
    // read outside them.
    char what[48];
    snprintf(what, sizeof what, "FX %d parameter type %u", int(mFXNum), unsigned(type));
    return FXBoundedStep(step, lo, hi, what);
}

void cFXManagerDriver::ClearChanged(ULONG type, ULONG subType)
{
    if (mNetObject)
        mNetObject->ClearParameterChanged(type, subType);
}

void cFXManagerDriver::SetEngineRunning(bool running)
{
    if (running)
    {
        EndDSPFXCodeUpdate(mFXNum);
        return;
    }
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~(1u << (mFXNum & 1)));
}

void cFXManagerDriver::WritePointerTable()
{
    WriteX(mEngineControlAddr, 0);
    WriteX(mXParamTableBase, mFXNum & 1u);
    WriteX(mXParamTableBase + 1, mPEQCoeffBase);
    for (ULONG slot = 2; slot <= 8; ++slot)
        WriteX(mXParamTableBase + slot, mRegions[slot]);
    for (ULONG slot = 9; slot <= 12; ++slot)
        WriteX(mXParamTableBase + slot, 0);
}
