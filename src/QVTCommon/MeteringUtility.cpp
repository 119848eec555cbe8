/*
 * Turns a meter type and a number into a repeater parameter by plain arithmetic: the start of a
 * range, plus a block chosen by the type, plus the number. GetParamPoint first brings the number
 * into range, then picks the map for the type's kind; the FX types go last, through a table,
 * because their values are interleaved per pair of units. The per-kind maps trust their number, so
 * callers that skip GetParamPoint must check it themselves.
 */
#include "QVTCommon/MeteringUtility.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"

namespace MeteringUtilityDetail
{
// The input meters' blocks in point order: types 2, 1, 3 ... 9.
int InputBlock(SLONG meterType)
{
    switch (meterType)
    {
    // Types 2 and 1 swap places and the rest follow in order: type 2 is block 0, type 1 block 1,
    // type 3 block 2 and type 9 block 8.
    case 2: return 0;
    case 1: return 1;
    default: return int(meterType - 1);
    }
}

// Step from the even to the odd unit of a pair, and offset in the pair's
// block, of the FX types; oddStep 0 for a type that is not one.
struct sFXPlace
{
    UBYTE mOddStep;
    UBYTE mOffset;
    bool mOutputBlock;
};

sFXPlace FXPlace(SLONG meterType)
{
    // Within a pair, types of one group lie together for the even unit and then again for the odd
    // one. Types 24 to 26 take offsets 0 to 2 and, three on, 3 to 5; types 27 and 28 take 6 and 7,
    // then 8 and 9. A changed step or offset would make two meters share a parameter.
    switch (meterType)
    {
    case 24: return {3, 0, false};
    case 25: return {3, 1, false};
    case 26: return {3, 2, false};
    case 27: return {2, 6, false};
    case 28: return {2, 7, false};
    case 31: return {2, 10, false};
    case 32: return {2, 11, false};
    case 33: return {1, 14, false};
    case 29: return {2, 0, true};
    case 30: return {2, 1, true};
    default:
        if (meterType >= MeteringProtocol::METER_TYPE_FIRST_FX_OUTPUT &&
            meterType < MeteringProtocol::METER_TYPE_FIRST_FX_OUTPUT + MeteringProtocol::NUMBER_OF_FX_OUTPUT_METERS)
            return {8, UBYTE(4 + meterType - MeteringProtocol::METER_TYPE_FIRST_FX_OUTPUT), true};
        return {0, 0, false};
    }
}
} // namespace MeteringUtilityDetail

UBYTE cMeteringUtility::GetMaxNumberWithinType(SLONG meterType)
{
    if (meterType >= 1 && meterType <= 9)
        return MeteringProtocol::INPUTS;
    if (meterType >= 10 && meterType <= 18)
        return MeteringProtocol::MIXES;
    if (meterType >= 19 && meterType <= 21)
        return 10;
    if (meterType == 22 || meterType == 23 || meterType == 42 || meterType == 61 || meterType == 62)
        return MeteringProtocol::MONITOR_ENTRIES;
    if (meterType >= 24 && meterType <= 41)
        return MeteringProtocol::FX_UNITS;
    if (meterType >= 43 && meterType <= 60)
        return MeteringProtocol::DYNAMICS_UNITS;
    return 0;
}

UBYTE cMeteringUtility::GetMappedNumbersWithinType(SLONG meterType)
{
    if (meterType >= 19 && meterType <= 21)
        return MeteringProtocol::MONITOR_ENTRIES;
    return GetMaxNumberWithinType(meterType);
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint &point)
{
    if (point.mMeterType == 0)
        return 0;
    return GetParamPoint(point.mMeterType, point.mNumber);
}

UWORD cMeteringUtility::GetParamPoint(SLONG meterType, UBYTE number)
{
    const UBYTE max = GetMappedNumbersWithinType(meterType);
    // A type that is none has a maximum of 0, so even number 0 is traced here, and the type itself
    // is traced again at the end. For type 19, number 8 is already outside the mapped block and
    // becomes 0.
    if (number >= max)
    {
        ERR_TRACE("TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", int(meterType), int(number),
                  int(GetMaxNumberWithinType(meterType)));
        number = 0;
    }
    if (meterType >= 1 && meterType <= 9)
        return GetInputParamPoint(meterType, number);
    if (meterType >= 10 && meterType <= 18)
        return GetMixParamPoint(meterType, number);
    if ((meterType >= 19 && meterType <= 23) || meterType == 42 || meterType == 61 || meterType == 62)
        return GetMonitorProcParamPoint(meterType, number);
    if (meterType >= 43 && meterType <= 60)
        return GetDynamcisParamPoint(meterType, number);
    const MeteringUtilityDetail::sFXPlace place = MeteringUtilityDetail::FXPlace(meterType);
    // The step, not the offset, tells whether the type was found, since offset 0 is a real place
    // (types 24 and 29).
    if (place.mOddStep != 0)
        return place.mOutputBlock ? GetFXUnitOutputParamPoint(place.mOddStep, place.mOffset, number)
                                  : GetFXUnitParamPoint(place.mOddStep, place.mOffset, number);
    ERR_TRACE("Unhandled eMeterType:%d, TypeNumber:%d", int(meterType), int(number));
    return 0;
}

UWORD cMeteringUtility::GetInputParamPoint(SLONG meterType, UBYTE channel)
{
    if (meterType < 1 || meterType > 9)
    {
        ERR_TRACE("Unhandled eMeterType:%d, InputChannel:%d", int(meterType), int(channel));
        return 0;
    }
    // The mask keeps a direct caller's channel within 0 to 127: channel 130 would read as 2
    // instead of running into the next type's block.
    return UWORD(MeteringProtocol::FIRST_INPUT_POINT + MeteringProtocol::INPUTS * MeteringUtilityDetail::InputBlock(meterType) +
                 (channel & 0x7F));
}

UWORD cMeteringUtility::GetMixParamPoint(SLONG meterType, UBYTE mix)
{
    if (meterType < 10 || meterType > 18)
    {
        ERR_TRACE("Unhandled eMeterType:%d, MixNumber:%d", int(meterType), int(mix));
        return 0;
    }
    // Type 12, mix 5 gives the first mix point plus two blocks of MIXES plus 5.
    return UWORD(MeteringProtocol::FIRST_MIX_POINT + MeteringProtocol::MIXES * (meterType - 10) + mix);
}

UWORD cMeteringUtility::GetFXUnitParamPoint(UBYTE oddStep, UBYTE offset, UBYTE unit)
{
    // Halving the unit picks the pair's block and its lowest bit adds the odd step. Type 27 on
    // unit 3 (counted from 0) is in pair 1 at 6 + 2, so one pair block plus 8 past the first
    // point.
    return UWORD(MeteringProtocol::FIRST_FX_INPUT_POINT + offset +
                 MeteringProtocol::FX_INPUT_VALUES_PER_PAIR * (unit / 2) + oddStep * (unit & 1));
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(UBYTE oddStep, UBYTE offset, UBYTE unit)
{
    return UWORD(MeteringProtocol::FIRST_FX_OUTPUT_POINT + offset +
                 MeteringProtocol::FX_OUTPUT_VALUES_PER_PAIR * (unit / 2) + oddStep * (unit & 1));
}

UWORD cMeteringUtility::GetMonitorProcParamPoint(SLONG meterType, UBYTE number)
{
    using namespace MeteringProtocol;
    // These types have separate start points instead of a common formula, as their numbers are not
    // consecutive.
    switch (meterType)
    {
    case 19: return UWORD(IEM_PAFL_LEFT_POINT + number);
    case 20: return UWORD(IEM_PAFL_RIGHT_POINT + number);
    case 21: return UWORD(WEDGE_PAFL_POINT + number);
    case 22: return UWORD(TALKBACK_POINT + number);
    case 23: return UWORD(SIGNAL_GENERATOR_POINT + number);
    case 42: return UWORD(TAP_TEMPO_POINT + number);
    case 61: return UWORD(PAFL_LEFT_POINT + number);
    case 62: return UWORD(PAFL_RIGHT_POINT + number);
    default: ERR_TRACE("Unhandled eMeterType:%d, MonitorNumber:%d", int(meterType), int(number)); return 0;
    }
}

UWORD cMeteringUtility::GetDynamcisParamPoint(SLONG meterType, UBYTE unit)
{
    if (meterType < 43 || meterType > 60)
    {
        ERR_TRACE("Unhandled eMeterType:%d, DynamicsUnit:%d", int(meterType), int(unit));
        return 0;
    }
    // Type 45, unit 7 lies two blocks of DYNAMICS_UNITS plus 7 past the first dynamics point.
    return UWORD(MeteringProtocol::FIRST_DYNAMICS_POINT + MeteringProtocol::DYNAMICS_UNITS * (meterType - 43) + unit);
}
