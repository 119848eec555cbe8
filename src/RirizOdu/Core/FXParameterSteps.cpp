#include "RirizOdu/Core/FXParameterSteps.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/FX/FXProgramDefine.h"
#include "RirizOdu/Core/FXManagerNetObject.h"

#include <cmath>

UWORD FXTakeParameter(cFXManagerNetObject &unit, ULONG type, ULONG subType)
{
    const UWORD value = unit.GetParameterValue(type, subType);
    unit.ClearParameterChanged(type, subType);
    return value;
}

int FXBoundedStep(int step, int first, int last, const char *what)
{
    if (step >= first && step <= last)
        return step;
    const int bounded = step < first ? first : last;
    ERR_TRACE("%s step %d out of range, %d used", what, step, bounded);
    return bounded;
}

SWORD FXHalvedStepGain(UWORD word, SWORD offset)
{
    return SWORD(SLONG(std::trunc(256.0 * cFXProgramDefine::GetFromOffsetHalved(word))) + offset);
}
