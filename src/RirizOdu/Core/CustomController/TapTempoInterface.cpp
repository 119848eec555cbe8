/*
 * Takes tap times in milliseconds, converts them to the encoding of the program loaded in each FX
 * unit and publishes them over parameter links; meter values come back the other way and leave as
 * pulse messages. The constructor requests the fixed links, among them one per unit for its
 * program type. A program type message then reaches ProgramChanged, which swaps that unit's time
 * and meter links. mProgramTypes ties it together: it selects the links, the time limits and the
 * meter thresholds.
 */
#include "RirizOdu/Core/CustomController/TapTempoInterface.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/FX/FXTapUtility.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/CustomControllerProtocol.h"
#include "QVTCommon/Protocol/FXManagerProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "RirizOdu/Core/CustomController/ConfigManagerQVT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace CustomController
{
namespace TapTempoInterfaceDetail
{
namespace CC = CustomControllerProtocol;
namespace Meters = MeteringProtocol;

constexpr ULONG FORMAT_NOTE_WORD = 6;
constexpr ULONG FORMAT_TIME_WORD = 13;
constexpr UWORD NOTE_WORD_FLIP = 0x8000;
// Must agree with the shift by 4 in MsToEncoding, since 1 << 4 is 16.
constexpr int NOTE_WORD_STEPS_PER_MS = 16;
// A time up to a fifth above the maximum is taken as the maximum.
constexpr ULONG TOLERANCE_NUMERATOR = 6;
// With a maximum of 1000 ms, 1200 is still taken as 1000 because 1200 * 5 equals 1000 * 6, while
// 1201 is dropped.
constexpr ULONG TOLERANCE_DENOMINATOR = 5;

std::string FXManagerName(UBYTE unit)
{
    char name[32];
    std::snprintf(name, sizeof(name), FXManagerProtocol::UNIT_NAME, unit + 1);
    return name;
}

// A limit of the program's own encoding in milliseconds.
long LimitInMs(UWORD limit, ULONG format)
{
    // Flipping the top bit turns the offset word into a signed one: 0x8000 becomes 0 ms, 0xFFFF
    // becomes 32767 / 16 = 2047 ms, and words below 0x8000 give zero or negative limits.
    if (format == FORMAT_NOTE_WORD)
        return SWORD(limit ^ NOTE_WORD_FLIP) / NOTE_WORD_STEPS_PER_MS;
    // The clamp keeps the limit within a UWORD, the type in which the time arrives and is encoded.
    if (format == FORMAT_TIME_WORD)
        return std::clamp(long(UWORDToTime(limit) * 1000.0), 0L, 65535L);
    return limit;
}

UWORD MsToEncoding(UWORD ms, ULONG format)
{
    // 500 ms becomes 0x1F40 after the shift and 0x9F40 after the flip. The caller has already held
    // ms to the program's maximum, at most 2047 in this format, so the shift cannot run into the
    // top bit.
    if (format == FORMAT_NOTE_WORD)
        return UWORD(UWORD(ms << 4) ^ NOTE_WORD_FLIP);
    if (format == FORMAT_TIME_WORD)
        return TimeToUWORD(ms / 1000.0);
    return ms;
}
} // namespace TapTempoInterfaceDetail

cTapTempoInterface::cTapTempoInterface(const char *name, cConfigManagerQVT *owner)
    : cNetObject(name, CustomControllerProtocol::TAP_TEMPO_NUMBER_OF_PARAMETERS), mOwner(owner)
{
    CreateStaticAssignments();
}

cTapTempoInterface::~cTapTempoInterface() = default;

void cTapTempoInterface::CreateStaticAssignments()
{
    using namespace TapTempoInterfaceDetail;
    for (UBYTE unit = 0; unit < NUMBER_OF_FX_UNITS; ++unit)
        RequestParameterLink(FXManagerName(unit), FXManagerProtocol::P_PROGRAM_TYPE, GetName(),
                             UWORD(CC::TAP_P_PROGRAM_TYPE + unit), true, false);
    RequestParameterLink(GetName(), CC::TAP_P_GLOBAL, FXManagerProtocol::TAP_TEMPO_NAME,
                         FXManagerProtocol::P_TAP_GLOBAL_MS, false, false);
    RequestParameterLink(Meters::RACK_METERING_REPEATER_NAME,
                         cMeteringUtility::GetParamPoint(Meters::METER_TYPE_GLOBAL_TAP, 0), GetName(),
                         CC::TAP_P_GLOBAL_METER, false, false);
}

// Works from the program stored in mProgramTypes, so a removal must run while the old program is
// still stored there. A program without a tap delay has no links to make or remove.
void cTapTempoInterface::CreateRemoveDynamicAssignments(UBYTE unit, bool remove)
{
    using namespace TapTempoInterfaceDetail;
    const ULONG program = mProgramTypes[unit];
    if (!cFXTapUtility::HasTapDelayParameter(program))
        return;
    const std::string fxManager = FXManagerName(unit);
    RequestParameterLink(GetName(), UWORD(CC::TAP_P_LEFT_TIME + unit), fxManager,
                         cFXTapUtility::GetTapDelayParameter(program, unit, true), false, false, remove);
    RequestParameterLink(GetName(), UWORD(CC::TAP_P_RIGHT_TIME + unit), fxManager,
                         cFXTapUtility::GetTapDelayParameter(program, unit, false), false, false, remove);
    RequestParameterLink(Meters::RACK_METERING_REPEATER_NAME,
                         cMeteringUtility::GetParamPoint(Meters::METER_TYPE_FX_TAP_LEFT, unit), GetName(),
                         UWORD(CC::TAP_P_LEFT_METER + unit), false, false, remove);
    RequestParameterLink(Meters::RACK_METERING_REPEATER_NAME,
                         cMeteringUtility::GetParamPoint(Meters::METER_TYPE_FX_TAP_RIGHT, unit), GetName(),
                         UWORD(CC::TAP_P_RIGHT_METER + unit), false, false, remove);
}

bool cTapTempoInterface::FXUnitHasTapTempoParam(UBYTE unit) const
{
    // The range test comes first because it guards the array index.
    return unit < NUMBER_OF_FX_UNITS && cFXTapUtility::HasTapDelayParameter(mProgramTypes[unit]);
}

void cTapTempoInterface::EntrypointMessage(cJTNetMessage &message)
{
    using namespace TapTempoInterfaceDetail;
    const UWORD method = message.mMethod;
    const int units = NUMBER_OF_FX_UNITS;
    // The tests below rely on the parameter ids rising in the order left time, right time, global,
    // left meter, right meter, global meter, program type. Each branch subtracts its block's first
    // id to get the unit, so TAP_P_RIGHT_TIME + 2 means the right side of unit 2.
    const bool handled = method >= CC::TAP_P_LEFT_TIME && method < CC::TAP_P_PROGRAM_TYPE + units;
    if (!handled)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Every parameter here carries one UWORD.
    if (message.GetLength() < CC::TAP_VALUE_LENGTH)
        return;
    if (method < CC::TAP_P_RIGHT_TIME)
        TapDelayTime(message, UBYTE(method - CC::TAP_P_LEFT_TIME), true);
    else if (method < CC::TAP_P_GLOBAL)
        TapDelayTime(message, UBYTE(method - CC::TAP_P_RIGHT_TIME), false);
    else if (method == CC::TAP_P_GLOBAL)
        InformOtherObjects(message);
    else if (method < CC::TAP_P_RIGHT_METER)
        TapMeter(message, cFXTapUtility::GetTapDelayMeterOnThreshold(mProgramTypes[method - CC::TAP_P_LEFT_METER]));
    else if (method < CC::TAP_P_GLOBAL_METER)
        TapMeter(message, cFXTapUtility::GetTapDelayMeterOnThreshold(mProgramTypes[method - CC::TAP_P_RIGHT_METER]));
    else if (method == CC::TAP_P_GLOBAL_METER)
        TapMeter(message, cFXTapUtility::GetGlobalTapMeterOnThreshold());
    else
        ProgramChanged(message, UBYTE(method - CC::TAP_P_PROGRAM_TYPE));
}

void cTapTempoInterface::TapDelayTime(const cJTNetMessage &message, UBYTE unit, bool left)
{
    using namespace TapTempoInterfaceDetail;
    const ULONG program = mProgramTypes[unit];
    const ULONG format = cFXTapUtility::GetTapDelayParameterFormat(program, left);
    const long minimum = LimitInMs(cFXTapUtility::GetTapDelayParameterMin(program, left), format);
    const long maximum = LimitInMs(cFXTapUtility::GetTapDelayParameterMax(program, left), format);
    // Kept as a signed long so that it compares correctly with a negative minimum.
    long value = message.GetDataBufferUWORD(0);
    if (value > maximum && value * long(TOLERANCE_DENOMINATOR) <= maximum * long(TOLERANCE_NUMERATOR))
        value = maximum;
    if (value < minimum || value > maximum)
        return;
    mInformMessage.SetLength(CC::TAP_VALUE_LENGTH);
    mInformMessage.SetDataBufferUWORD(MsToEncoding(UWORD(value), format), 0);
    // Goes out under the id it came in on, which is the source of the link made for this unit and
    // side in CreateRemoveDynamicAssignments.
    Publish(message.mMethod, mInformMessage);
}

// Listeners get a one-byte pulse under the meter's own id, not the level itself, and no message
// marks the end of a pulse.
void cTapTempoInterface::TapMeter(const cJTNetMessage &message, SWORD threshold)
{
    if (UWORDToGain(message.GetDataBufferUWORD(0)) > threshold)
        return;
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(CustomControllerProtocol::TAP_METER_PULSE, 0);
    Publish(message.mMethod, mInformMessage);
}

// The order matters: the old program's links go first, then the new type is stored, then its links
// are made. Storing the type earlier would make the removal name the new program's delay
// parameters and leave the old links standing. The owner is told last, so FXUnitHasTapTempoParam
// already answers for the new program.
void cTapTempoInterface::ProgramChanged(const cJTNetMessage &message, UBYTE unit)
{
    CreateRemoveDynamicAssignments(unit, true);
    mProgramTypes[unit] = message.GetDataBufferUWORD(0);
    CreateRemoveDynamicAssignments(unit, false);
    if (mOwner)
        mOwner->NewFXUnitConfiguration(unit);
}
} // namespace CustomController
