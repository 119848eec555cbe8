/*
 * Keeps five parameters constant by correcting writes instead of storing them. FillConstant is the
 * single source of the values: EntrypointMessage compares a write with it and publishes the
 * constant when they differ, while UpdateNewObject sends it to an object that has just linked. No
 * state is kept beyond the two reused message buffers, and methods outside the five go to
 * cNetObject.
 */
#include "Surface/Core/ChannelMapperDiscovery/ZerodBInput.h"

#include "JTNet/Core/Trace.h"

namespace ZerodBInputDetail
{
// Parameters 0, 3 and 4 carry a gain word, 1 and 2 a byte.
bool IsWordParameter(UWORD parameter)
{
    return parameter == PARAMETER_BASE || parameter == PARAMETER_BASE + 3 || parameter == PARAMETER_BASE + 4;
}
} // namespace ZerodBInputDetail

cZerodBInput::cZerodBInput(const char *name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cZerodBInput::~cZerodBInput() = default;

void cZerodBInput::FillConstant(UWORD parameter, cJTNetMessage &message)
{
    switch (parameter - PARAMETER_BASE)
    {
    case 0:
        message.SetLength(2);
        message.SetDataBufferUWORD(UNITY_GAIN, 0);
        break;
    case 1:
    case 2:
        message.SetLength(1);
        // Both byte parameters share this branch: 0x1002 gets 1 and 0x1001 gets 0.
        message.SetDataBufferUBYTE(parameter == PARAMETER_BASE + 2 ? 1 : 0, 0);
        break;
    case 3:
        message.SetLength(2);
        message.SetDataBufferUWORD(ZERO_DB, 0);
        break;
    default:
        message.SetLength(2);
        message.SetDataBufferUWORD(0, 0);
        break;
    }
}

void cZerodBInput::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool word = ZerodBInputDetail::IsWordParameter(method);
    // The length is checked before the value is read, so a one-byte write to a word parameter is
    // refused without an answer.
    if (message.GetLength() < (word ? 2 : 1))
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused", GetName(), int(method), int(message.GetLength()));
        return;
    }
    FillConstant(method, mInformMessage);
    bool same = false;
    if (word)
        same = message.GetDataBufferUWORD(0) == mInformMessage.GetDataBufferUWORD(0);
    else if (method == PARAMETER_BASE + 1)
        same = message.GetDataBufferUBYTE(0) == 0;
    else
        same = message.GetDataBufferUBYTE(0) == 1;
    // A write that already equals the constant gets no answer. This ends the exchange on a two-way
    // link, where the published constant may come back as a write.
    if (!same)
        Publish(method, mInformMessage);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply is built from the constant, so a new listener gets a value even if nothing was
    // ever written.
    FillConstant(sourceMethod, mMessage);
    SendReply(connectionId, handle, destinationMethod);
}
