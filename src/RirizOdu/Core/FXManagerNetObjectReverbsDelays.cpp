// The dispatchers of the reverbs, the gated reverb and resonator, and the
// two-tap and stereo delays: each maps a changed parameter to the driver
// handler that turns it into DSP words.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerDriver.h"

// Types 1 and 7 pick a reflection model by their subtype; the other handled types go straight to
// one handler. No driver call takes an argument, so the parameter only decides which handler runs
// and its value is not passed along. A type without a case returns silently.
void cFXManagerNetObject::ProcessRevParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    // Without a driver the change is dropped here; nothing is queued for later.
    if (!mDriver)
        return;
    switch (parameter.mType)
    {
    // An unlisted subtype, such as 16, returns without a driver call, so it does not select a
    // model.
    case 1:
    case 7:
        switch (parameter.mSubType)
        {
        case 9:
        case 10:
            mDriver->ReflectionModelPlate();
            return;
        case 11:
        case 12:
            mDriver->ReflectionModelHall();
            return;
        case 13:
            mDriver->ReflectionModelEMT();
            return;
        case 14:
        case 15:
            mDriver->ReflectionModelRoom();
            return;
        default:
            return;
        }
    // Reaches the same handler as subtype 13 above, whatever subtype comes with it.
    case 20:
        mDriver->ReflectionModelEMT();
        return;
    case 2:
    case 13:
    case 14:
    case 21:
        mDriver->Decay();
        return;
    case 6:
        mDriver->SourceDiffusion();
        return;
    case 8:
        mDriver->Shape();
        return;
    case 9:
        mDriver->RefDetail();
        return;
    case 10:
        mDriver->DecayDiffusion();
        return;
    case 11:
        mDriver->Levels();
        return;
    case 12:
        mDriver->EchoTimes();
        return;
    case 18:
    case 19:
        mDriver->RevModulation();
        return;
    default:
        return;
    }
}

// Types 53 to 56 share one handler, so a change to one of them runs the work for all four. Types
// 59 and 60 have no case and return silently.
void cFXManagerNetObject::ProcessGatedVerbParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    switch (parameter.mType)
    {
    case 52:
        mDriver->GatedVerbPreDelay();
        return;
    case 53:
    case 54:
    case 55:
    case 56:
        mDriver->GatedVerbReflectionWeights();
        return;
    case 57:
        mDriver->GatedVerbWidth();
        return;
    case 58:
        mDriver->GatedVerbDiffusion();
        return;
    case 61:
        mDriver->GatedResonatorFreq();
        return;
    default:
        return;
    }
}

// Unlike the reverb dispatcher, this one traces a type it has no case for: type 28 is reported as
// 0x1C.
void cFXManagerNetObject::ProcessStdDelayParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    switch (parameter.mType)
    {
    case 23:
    case 24:
    case 25:
    case 32:
        mDriver->StdDelayTime();
        return;
    case 26:
        mDriver->StdDelayRegen();
        return;
    case 27:
        mDriver->StdDelayOutputWidth();
        return;
    default:
        ERR_TRACE("no std delay params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

// Types 25, 26, 27 and 32 also occur in the dispatcher above but lead to other handlers here.
// Types 45 and 46 stand where 23 and 24 stood, so a 23 arriving here is only traced.
void cFXManagerNetObject::ProcessStdDelaySubTsParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    switch (parameter.mType)
    {
    case 25:
    case 32:
    case 45:
    case 46:
        mDriver->StdDelaySubTsTime();
        return;
    case 26:
        mDriver->StdDelaySubTsRegen();
        return;
    case 27:
        mDriver->StdDelaySubTsOutputWidth();
        return;
    default:
        ERR_TRACE("no std delay Sub Ts params handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

void cFXManagerNetObject::ProcessStereoDelayParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    switch (parameter.mType)
    {
    case 25:
    case 32:
    case 91:
    case 92:
        mDriver->StereoDelayTime();
        return;
    case 26:
        mDriver->StereoDelayRegen();
        return;
    case 27:
        mDriver->StereoDelayOutputWidth();
        return;
    default:
        return;
    }
}

// The driver check comes first, so without a driver the changed flag is not cleared here either.
void cFXManagerNetObject::ProcessStereoBeatDelayParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (!mDriver)
        return;
    // Both ends are included: 216 and 226 reach the driver, while 227 falls to the branch that
    // only clears the changed flag.
    if (parameter.mType >= 216 && parameter.mType <= 226)
        mDriver->StereoBeatDelayParamChanged();
    else if (parameter.mType == IFX_PARAM_LOCK_GLOBAL || parameter.mType == 227)
        // Tap tempo uses them; the DSP does not.
        ClearParameterChanged(parameter.mType, parameter.mSubType);
}
