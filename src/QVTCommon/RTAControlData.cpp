/*
 * Keeps each smoothing word together with the float derived from it, and carries the words and the
 * damping switch through a message. The setters write both halves of a pair, so Reset and
 * UnpackMessage go through them; assigning a word directly would leave its float stale. Packing
 * and comparison ignore the floats.
 */
#include "QVTCommon/RTAControlData.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"

#include <algorithm>

namespace RTAControlDataDetail
{
constexpr float FULL_SCALE = 65535.0f;
} // namespace RTAControlDataDetail

// The constructor relies on this to give every field a value, so a new field must be set here too.
void sRTAControlData::Reset()
{
    SetRMSAttackAlpha(DEFAULT_RMS_ATTACK_ALPHA);
    SetRMSDecayAlpha(DEFAULT_RMS_DECAY_ALPHA);
    SetPeakAlpha(DEFAULT_PEAK_ALPHA);
    mLFDamping = false;
}

void sRTAControlData::SetRMSAttackAlpha(UWORD alpha)
{
    mRMSAttackAlpha = alpha;
    mRMSAttackCoefficient = ConvertRMSAttackAlpha(alpha);
}

void sRTAControlData::SetRMSDecayAlpha(UWORD alpha)
{
    mRMSDecayAlpha = alpha;
    mRMSDecayCoefficient = ConvertRMSDecayAlpha(alpha);
}

void sRTAControlData::SetPeakAlpha(UWORD alpha)
{
    mPeakAlpha = alpha;
    mPeakCoefficient = ConvertPeakAlpha(alpha);
}

float sRTAControlData::ConvertAlpha(UWORD alpha, float minimum, float maximum)
{
    const float value = float(alpha) / RTAControlDataDetail::FULL_SCALE;
    return std::max(std::min(maximum, value), minimum);
}

float sRTAControlData::ConvertRMSAttackAlpha(UWORD alpha)
{
    // The limits are words on the same scale: 0x2080 (8320) lies between 256 and 16384 and gives
    // about 0.127, while 0 is raised to 256 / 65535, about 0.0039.
    return ConvertAlpha(alpha, 256.0f / RTAControlDataDetail::FULL_SCALE, 16384.0f / RTAControlDataDetail::FULL_SCALE);
}

float sRTAControlData::ConvertRMSDecayAlpha(UWORD alpha)
{
    // The upper limit is lower than for the attack: the word 8320 is held to 2048 / 65535, about
    // 0.031.
    return ConvertAlpha(alpha, 256.0f / RTAControlDataDetail::FULL_SCALE, 2048.0f / RTAControlDataDetail::FULL_SCALE);
}

float sRTAControlData::ConvertPeakAlpha(UWORD alpha)
{
    return ConvertAlpha(alpha, 320.0f / RTAControlDataDetail::FULL_SCALE, 4126.0f / RTAControlDataDetail::FULL_SCALE);
}

// Version at 0, words at 1, 3 and 5, damping at 7. The words go out as they were set, not limited,
// so the receiver derives the same floats.
void sRTAControlData::PackMessage(cJTNetMessage &message, int &cursor) const
{
    message.SetDataBufferUBYTE(CURRENT_MESSAGE_VERSION, cursor);
    message.SetDataBufferUWORD(mRMSAttackAlpha, cursor + 1);
    message.SetDataBufferUWORD(mRMSDecayAlpha, cursor + 3);
    message.SetDataBufferUWORD(mPeakAlpha, cursor + 5);
    message.SetDataBufferUBYTE(BoolToUBYTE(mLFDamping), cursor + 7);
    cursor += SIZE_OF_DATA;
}

bool sRTAControlData::UnpackMessage(const cJTNetMessage &message, int &cursor)
{
    // In a message of 10 bytes a record at 2 just fits, and one at 3 is refused with the cursor
    // left where it was.
    if (cursor < 0 || cursor + SIZE_OF_DATA > int(message.GetLength()))
    {
        ERR_TRACE("RTAControlData of %d bytes at %d is too short", int(message.GetLength()), cursor);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(cursor);
    if (version != MESSAGE_VERSION_1)
    {
        ERR_TRACE("Unhandled RTAControlData Version: %d", int(version));
        // Only the version byte is stepped over, as the length of another version's record is not
        // known.
        ++cursor;
        return false;
    }
    const sRTAControlData old = *this;
    SetRMSAttackAlpha(message.GetDataBufferUWORD(cursor + 1));
    SetRMSDecayAlpha(message.GetDataBufferUWORD(cursor + 3));
    SetPeakAlpha(message.GetDataBufferUWORD(cursor + 5));
    mLFDamping = UBYTEToBool(message.GetDataBufferUBYTE(cursor + 7));
    cursor += SIZE_OF_DATA;
    // Words are compared, so two that are held to the same float still count as a change.
    return old != *this;
}

bool sRTAControlData::operator==(const sRTAControlData &other) const
{
    return mRMSAttackAlpha == other.mRMSAttackAlpha && mRMSDecayAlpha == other.mRMSDecayAlpha &&
           mPeakAlpha == other.mPeakAlpha && mLFDamping == other.mLFDamping;
}
