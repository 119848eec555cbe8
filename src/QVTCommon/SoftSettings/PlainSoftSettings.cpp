/*
 * Codes and compares settings made of the base data, a family version and at most three single
 * bytes. Reading and writing share the same walk: base data, version, fields, then a check of the
 * function that was read against the one given at construction. A version mismatch ends the walk
 * before the fields and the check.
 */
#include "QVTCommon/SoftSettings/PlainSoftSettings.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/SoftSettings/SoftSettingCodec.h"

void cPlainSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec, mMismatch))
        return;
    CheckFunction(codec, mOwnFunction);
}

void cByteFieldsSoftSetting::Code(cSoftSettingCodec &codec)
{
    CodeBaseData(codec);
    if (!CodeFamilyVersion(codec))
        return;
    // mCount is fixed at construction and is not part of the record, so a reader must already be
    // an object of the right family.
    for (int field = 0; field < mCount; ++field)
        codec.Byte(mFields[field]);
    CheckFunction(codec, mOwnFunction);
}

bool cByteFieldsSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *same = dynamic_cast<const cByteFieldsSoftSetting *>(&other);
    if (same == nullptr || !cSoftSetting::operator==(other) || same->mCount != mCount)
        return false;
    for (int field = 0; field < mCount; ++field)
        if (same->mFields[field] != mFields[field])
            return false;
    return true;
}

namespace PlainSoftSettingsDetail
{
// The mode whose key switches one mixer in or out; every other mode uses
// the input number.
constexpr UBYTE AMM_MODE_IN_OUT = 0;

void TraceAMMNumber(UBYTE ammNumber)
{
    if (ammNumber >= AutoMicMixerProtocol::MAX_AMMS)
        ERR_TRACE("AMM number exceeds maximum");
}
} // namespace PlainSoftSettingsDetail

cAMMSoftSetting::cAMMSoftSetting(UBYTE mode, UBYTE ammNumber, UBYTE input, eRGBLEDColours colour)
    : cByteFieldsSoftSetting(SOFT_FUNCTION_AMM, colour, 3, mode, ammNumber, input)
{
    PlainSoftSettingsDetail::TraceAMMNumber(ammNumber);
}

// CreateNewCopy comes through here, so copying a setting whose mixer number is too high traces it
// again.
cAMMSoftSetting::cAMMSoftSetting(const cAMMSoftSetting &other) : cByteFieldsSoftSetting(other)
{
    PlainSoftSettingsDetail::TraceAMMNumber(GetAMMNumber());
}

bool cAMMSoftSetting::operator==(const cSoftSetting &other) const
{
    const auto *same = dynamic_cast<const cAMMSoftSetting *>(&other);
    if (same == nullptr || !cSoftSetting::operator==(other) || same->GetMode() != GetMode())
        return false;
    // With mode, mixer and input as 0, 2, 5 and 0, 2, 9 the settings are equal; 1, 2, 5 and 1, 7,
    // 5 are equal too, on the input.
    if (GetMode() == PlainSoftSettingsDetail::AMM_MODE_IN_OUT)
        return same->GetAMMNumber() == GetAMMNumber();
    return same->GetInputNumber() == GetInputNumber();
}
