// The dispatchers of the de-esser, the transient designer, the speaker
// matrix and the sub-harmonic synthesiser: each maps a changed parameter's
// type to the driver handler that writes its words.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerDriver.h"

// Sends a changed de-esser, transient designer, speaker matrix or sub-harmonic parameter to the
// driver call chosen by its type number. ProcessFXParameter calls the dispatcher that
// PROGRAM_HANDLERS lists for the active program and checks the pending flag afterwards. A driver
// call without an argument serves a whole group of types, while delay offsets and channel mutes
// also pass the sub-type. The speaker matrix returns before its switch when there is no driver;
// the other three still trace an unknown type then.
void cFXManagerNetObject::ProcessDeesserParameters(int index, const sIFXCCParameter &parameter, UWORD)
{
    switch (parameter.mType)
    {
    case 93:
    case 94:
    case 95:
    case 96:
    case 98:
        if (mDriver)
            mDriver->DeesserParameterChange();
        return;
    case 97:
        // "Null" carries nothing to the DSP.
        mParameterPendingChange[index] = false;
        return;
    default:
        ERR_TRACE("no de esser params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

void cFXManagerNetObject::ProcessTransientDesignerParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    // Both ends belong to the range: 137 and 143 reach the driver, 136 and 144 are traced.
    if (parameter.mType < 137 || parameter.mType > 143)
    {
        ERR_TRACE("No Transient parameters handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
    if (mDriver)
        mDriver->TransientDesignerParamChanged();
}

void cFXManagerNetObject::ProcessSpkrMatrixParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    // Types 59, 60, 65 and 66 are already settled by ProcessPEQParameter and do not reach this
    // switch.
    switch (parameter.mType)
    {
    case 69:
        mDriver->SpkrMatrixInputType();
        return;
    case 70:
        mDriver->SpkrMatrixCoefType();
        return;
    case 71:
    case 77:
        mDriver->SpkrMatrixXoverLeftRight();
        return;
    case 72:
    case 78:
        mDriver->SpkrMatrixXoverSubHighPass();
        return;
    case 73:
    case 79:
        mDriver->SpkrMatrixXoverSubLowPass();
        return;
    case 74:
        mDriver->SpkrMatrixDelayOffset(parameter.mSubType);
        return;
    case 75:
        mDriver->SpkrMatrixChannelMutes(parameter.mSubType);
        return;
    case 76:
        mDriver->SpkrMatrixXoverSwitch();
        return;
    default:
        ERR_TRACE("no spkr matrix params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

void cFXManagerNetObject::ProcessSubHarmonicSynthParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    // Types 48 and 49 are PEQ settings and are finished in ProcessPEQParameter, which leaves two
    // types to handle here.
    switch (parameter.mType)
    {
    case 50:
    case 51:
        if (mDriver)
            mDriver->SubHarmonicLevelsPhaseType();
        return;
    default:
        ERR_TRACE("no sub harmonic params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}
