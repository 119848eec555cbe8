// The dispatchers of the tape, bucket-brigade and echo delays, the
// dimension chorus, the rotary speaker and the pitch shifters: each maps a
// changed parameter's type to the driver handler that writes its words.
#include "RirizOdu/Core/FXManagerNetObject.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/FXManagerDriver.h"

// Passes a changed parameter of the loaded delay, chorus, rotary or pitch program on to one driver
// call, picked by the parameter's type number. ProcessFXParameter comes here through
// PROGRAM_HANDLERS, after ProcessPEQParameter has taken out the types it settles itself. A type
// outside the program's own numbers is traced and goes no further. Apart from two types in the
// bucket-brigade dispatcher, the pending flag is not touched here; ProcessFXParameter traces and
// drops one that is still set on return, unless the program has entered the wait state.
void cFXManagerNetObject::ProcessTapeDelayParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (parameter.mType < 182 || parameter.mType > 202)
    {
        ERR_TRACE("No Tape Delay parameters handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
    if (mDriver)
        mDriver->TapeDelayParamChanged();
}

void cFXManagerNetObject::ProcessBBDelayParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    const ULONG type = parameter.mType;
    // Both types lie outside 203 to 214, so they are tested before the range check, which would
    // otherwise trace them as unhandled. They are finished even when there is no driver.
    if (type == 181 || type == 215)
    {
        // Lock-to-global and the note mode serve the tap tempo only.
        ClearParameterChanged(type, parameter.mSubType);
        return;
    }
    if (type < 203 || type > 214)
    {
        ERR_TRACE("No BBDelay parameters handled: param type 0x%X", unsigned(type));
        return;
    }
    if (mDriver)
        mDriver->BBDelayParamChanged();
}

void cFXManagerNetObject::ProcessEchoParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    if (parameter.mType < 228 || parameter.mType > 235)
    {
        ERR_TRACE("No Echo parameters handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
    if (mDriver)
        mDriver->EchoParamChanged();
}

void cFXManagerNetObject::ProcessDimensionParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    switch (parameter.mType)
    {
    case 236:
        if (mDriver)
            mDriver->DimensionModeChanged();
        return;
    case 237:
        if (mDriver)
            mDriver->DimensionDirectSignalChanged();
        return;
    default:
        ERR_TRACE("No Dimension parameters handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
}

void cFXManagerNetObject::ProcessRotarySpeakerParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    using tHandler = void (cFXManagerDriver::*)();
    // Picked first and called once at the end, so a single driver test serves all the cases and an
    // unknown type is traced even without a driver. The default case returns, which keeps this
    // pointer from being null at the call.
    tHandler handler = nullptr;
    switch (parameter.mType)
    {
    case 99:
    case 108:
        handler = &cFXManagerDriver::RotarySpeakerSpeedControl;
        break;
    case 100:
        handler = &cFXManagerDriver::RotarySpeakerMainsChange;
        break;
    case 101:
        handler = &cFXManagerDriver::RotarySpeakerMainsWeightChange;
        break;
    case 102:
        handler = &cFXManagerDriver::RotarySpeakerBalanceChange;
        break;
    case 103:
        handler = &cFXManagerDriver::RotarySpeakerBackPanelChange;
        break;
    case 104:
        handler = &cFXManagerDriver::RotarySpeakerWidthChange;
        break;
    case 105:
        handler = &cFXManagerDriver::RotarySpeakerDiffuserChange;
        break;
    case 106:
        handler = &cFXManagerDriver::RotarySpeakerMicrophonesChange;
        break;
    case 107:
        handler = &cFXManagerDriver::RotarySpeakerMicrophoneSeparationChange;
        break;
    case 109:
    case 110:
        handler = &cFXManagerDriver::RotarySpeakerDriveChange;
        break;
    default:
        ERR_TRACE("No Rotary parameters handled: param type 0x%X", unsigned(parameter.mType));
        return;
    }
    if (mDriver)
        (mDriver->*handler)();
}

void cFXManagerNetObject::ProcessPitchShiftParameters(int, const sIFXCCParameter &parameter, UWORD)
{
    const ULONG type = parameter.mType;
    // This test has to precede the switch, whose default case takes whatever is left over. Types
    // 80 to 82 and 87 to 89 end in PitchShiftFactorChange that way; without the test a foreign
    // type such as 90 would end there too.
    if (type < 80 || type > 89)
    {
        ERR_TRACE("No pitch shift parameters handled: param type 0x%X", unsigned(type));
        return;
    }
    if (!mDriver)
        return;
    switch (type)
    {
    case 83:
        mDriver->PitchShiftDelayChange(parameter.mSubType);
        return;
    case 84:
        mDriver->PitchShiftLevelChange(parameter.mSubType);
        return;
    case 85:
        mDriver->PitchShiftOutputWidth();
        return;
    case 86:
        mDriver->PitchShiftLFOSpeedChange(parameter.mSubType);
        return;
    default:
        mDriver->PitchShiftFactorChange();
        return;
    }
}
