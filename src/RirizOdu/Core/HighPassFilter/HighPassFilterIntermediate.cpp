/*
 * Caches a filter's bypass, frequency and type and passes on what changes between the filter, its
 * clients and an optional partner filter. Type and frequency go to the filter, which answers with
 * full data. That full data is forwarded whole, then split by SetHPF into the single values for
 * the clients. Comparing with the cached value before informing is what ends the exchange when a
 * single value comes back.
 */
#include "RirizOdu/Core/HighPassFilter/HighPassFilterIntermediate.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/RelayValue.h"
#include "QVTCommon/Protocol/HighPassFilterProtocol.h"

using namespace HighPassFilterProtocol;

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char *name, const char *unitName,
                                                         const char *partnerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    CreateAssignments(unitName, partnerName);
}

cHighPassFilterIntermediate::~cHighPassFilterIntermediate() = default;

// The partner gets only bypass and full data. A new type or frequency reaches it indirectly: the
// relay's own unit computes the words and its full data comes back through here.
void cHighPassFilterIntermediate::CreateAssignments(const char *unitName, const char *partnerName)
{
    // A std::string must not be built from a null pointer, hence the fallback.
    const std::string self = GetName() ? GetName() : "";
    if (partnerName)
    {
        RequestParameterLink(self, P_BYPASS, partnerName, P_BYPASS, false, false);
        RequestParameterLink(self, P_FULL_DATA, partnerName, P_FULL_DATA, false, false);
    }
    RequestParameterLink(self, P_TYPE, unitName, P_TYPE, false, false);
    RequestParameterLink(self, P_FREQUENCY, unitName, P_FREQUENCY, false, false);
    RequestParameterLink(unitName, P_BYPASS, self, P_BYPASS, false, true);
    RequestParameterLink(unitName, P_FULL_DATA, self, P_FULL_DATA, true, false);
}

void cHighPassFilterIntermediate::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P_BYPASS:
        if (message.GetLength() >= 1)
        {
            const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(0));
            if (bypass != mBypass)
            {
                mBypass = bypass;
                InformOtherObjects(message);
            }
        }
        break;
    case P_FREQUENCY:
        if (message.GetLength() >= 2 && message.GetDataBufferUWORD(0) != mFrequency)
        {
            mFrequency = message.GetDataBufferUWORD(0);
            InformOtherObjects(message);
        }
        break;
    case P_TYPE:
        // Any type is accepted here. If the unit refuses 9 while running type 1, its full data
        // brings 1 back and SetHPF, finding 9 cached, informs the clients of 1.
        if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != mType)
        {
            mType = message.GetDataBufferUBYTE(0);
            InformOtherObjects(message);
        }
        break;
    case P_FULL_DATA:
        if (message.GetLength() < FULL_DATA_LENGTH)
        {
            ERR_TRACE("%s - full data too short (%d bytes)", GetName(), message.GetLength());
            break;
        }
        // Forwarded even when the three cached values are unchanged, because the coefficients may
        // still differ.
        InformOtherObjects(message);
        SetHPF(message);
        break;
    default:
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            ERR_TRACE("%s - unknown parameter 0x%X", GetName(), message.mMethod);
        break;
    }
}

void cHighPassFilterIntermediate::SetHPF(const cJTNetMessage &fullData)
{
    const UWORD frequency = fullData.GetDataBufferUWORD(FULL_DATA_FREQUENCY);
    const UBYTE type = fullData.GetDataBufferUBYTE(FULL_DATA_TYPE);
    const bool bypass = UBYTEToBool(fullData.GetDataBufferUBYTE(FULL_DATA_BYPASS));
    if (frequency != mFrequency)
    {
        mFrequency = frequency;
        InformValue(fullData, P_FREQUENCY, frequency, 2);
    }
    if (type != mType)
    {
        mType = type;
        InformValue(fullData, P_TYPE, type, 1);
    }
    if (bypass != mBypass)
    {
        mBypass = bypass;
        InformValue(fullData, P_BYPASS, BoolToUBYTE(bypass), 1);
    }
}

void cHighPassFilterIntermediate::InformValue(const cJTNetMessage &origin, UWORD method, UWORD value, int bytes)
{
    InformValueFrom(*this, origin, method, value, bytes);
}

void cHighPassFilterIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    // Answers from the cache: until the first values arrive that is frequency 0, type 0 and
    // bypassed. The coefficients are not cached, so a request for full data goes to the base class
    // and skips the reply below.
    switch (sourceMethod)
    {
    case P_BYPASS:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mBypass), 0);
        break;
    case P_FREQUENCY:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mFrequency, 0);
        break;
    case P_TYPE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mType, 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendReply(connectionId, handle, destinationMethod);
}
