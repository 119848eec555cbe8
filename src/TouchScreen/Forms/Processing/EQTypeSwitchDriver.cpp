#include "TouchScreen/Forms/Processing/EQTypeSwitchDriver.h"

#include "QVTCommon/Protocol/ParametricEQProtocol.h"

namespace EQTypeSwitchDriverDetail
{
struct sSide
{
    UBYTE mStates;
    UBYTE mTypes[3];
};

// By eEQFrequency: the type each state of the switch stands for.
constexpr sSide SIDES[] = {
    {3, {PEQ_LF_SHELF, PEQ_BELL, PEQ_HIGH_PASS}},
    {3, {PEQ_HF_SHELF, PEQ_BELL, PEQ_LOW_PASS}},
    {2, {PEQ_HIGH_PASS, PEQ_LF_SHELF_FIXED, 0}},
    {2, {PEQ_LOW_PASS, PEQ_HF_SHELF_FIXED, 0}},
};
constexpr int NUMBER_OF_SIDES = int(sizeof(SIDES) / sizeof(SIDES[0]));

const sSide *Side(cEQTypeSwitchDriver::eEQFrequency frequency)
{
    return frequency >= 0 && frequency < NUMBER_OF_SIDES ? &SIDES[frequency] : nullptr;
}
} // namespace EQTypeSwitchDriverDetail

cEQTypeSwitchDriver::cEQTypeSwitchDriver(cSwitchControl *control, const char *name, eEQFrequency frequency)
    : cSwitchWidgetDriver(name, control, nullptr), mFrequency(frequency)
{
}

UBYTE cEQTypeSwitchDriver::TypeForState(eEQFrequency frequency, UBYTE state)
{
    const EQTypeSwitchDriverDetail::sSide *side = EQTypeSwitchDriverDetail::Side(frequency);
    if (side == nullptr)
        return PEQ_BELL;
    // A state past the side's last is never shown; it reads as the first.
    return side->mTypes[state < side->mStates ? state : 0];
}

UBYTE cEQTypeSwitchDriver::StateForType(eEQFrequency frequency, UBYTE type)
{
    const EQTypeSwitchDriverDetail::sSide *side = EQTypeSwitchDriverDetail::Side(frequency);
    if (side == nullptr)
        return 0;
    for (UBYTE state = 0; state < side->mStates; ++state)
        if (side->mTypes[state] == type)
            return state;
    return 0;
}

UBYTE cEQTypeSwitchDriver::ReadSwitch()
{
    const UBYTE state = cSwitchWidgetDriver::ReadSwitch();
    if (state == mShownState)
        return mReceivedType;
    // The user moved the switch: from now on it sends what its state means.
    mShownState = NO_STATE;
    return TypeForState(mFrequency, state);
}

void cEQTypeSwitchDriver::WriteSwitch(UBYTE type)
{
    const UBYTE previous = ReadSwitch();
    // Every type the switch has no state for, a value past the last band
    // type too, shows as state 0; it is kept as received, so not sent back.
    const UBYTE state = StateForType(mFrequency, type);
    mReceivedType = type;
    mShownState = state;
    SetSwitchValue(state);
    emit Pressed(type);
    if (type != previous)
        emit StateChanged(type);
}
