/*
 * Holds a table of constant parameter values and defends them against change. An incoming value is
 * looked up by its method, checked for length and compared with the table; a different one causes
 * the constant to be published, and a new listener is sent the constant directly. No value is ever
 * stored, so the object has no state to restore.
 */
#include "QVTCommon/ZerodBInput.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ZerodBInputProtocol.h"

namespace ZerodBInputDetail
{
// One held parameter: its width on the wire and its value.
struct sHeldValue
{
    UWORD mParameter;
    // True for a two-byte value, false for one byte; the length check, the reading and the writing
    // all follow it.
    bool mWord;
    UWORD mValue;
};

constexpr sHeldValue HELD_VALUES[] = {
    {ZerodBInputProtocol::P_GAIN, true, ZerodBInputProtocol::GAIN},
    {ZerodBInputProtocol::P_PHANTOM_POWER, false, ZerodBInputProtocol::PHANTOM_POWER},
    {ZerodBInputProtocol::P_PAD, false, ZerodBInputProtocol::PAD},
    {ZerodBInputProtocol::P_FIRST_WORD, true, ZerodBInputProtocol::FIRST_WORD},
    {ZerodBInputProtocol::P_SECOND_WORD, true, ZerodBInputProtocol::SECOND_WORD},
};
static_assert(sizeof HELD_VALUES / sizeof HELD_VALUES[0] == ZerodBInputProtocol::NUMBER_OF_PARAMETERS,
              "one held value per parameter");

// Null means that the parameter is not held here, which the message handlers take as the sign to
// pass the call to cNetObject.
const sHeldValue *HeldValue(UWORD parameter)
{
    for (const sHeldValue &held : HELD_VALUES)
        if (held.mParameter == parameter)
            return &held;
    return nullptr;
}

// The value a message brings, a word or a byte as it stands: any byte but
// the constant is a change.
UWORD Received(const sHeldValue &held, const cJTNetMessage &message)
{
    return held.mWord ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0);
}
} // namespace ZerodBInputDetail

cZerodBInput::cZerodBInput(const char *name) : cNetObject(name, ZerodBInputProtocol::NUMBER_OF_PARAMETERS) {}

cZerodBInput::~cZerodBInput() = default;

void cZerodBInput::FillConstant(UWORD parameter, cJTNetMessage &message)
{
    const ZerodBInputDetail::sHeldValue *held = ZerodBInputDetail::HeldValue(parameter);
    if (held == nullptr)
        return;
    if (held->mWord)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(held->mValue, 0);
    }
    else
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(held->mValue), 0);
    }
}

void cZerodBInput::EntrypointMessage(cJTNetMessage &message)
{
    const ZerodBInputDetail::sHeldValue *held = ZerodBInputDetail::HeldValue(message.mMethod);
    if (held == nullptr)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Must come before Received, which reads one or two bytes: a single byte sent for the gain, a
    // word, is refused here.
    if (message.GetLength() < (held->mWord ? 2 : 1))
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused", GetName(), int(message.mMethod),
                  int(message.GetLength()));
        return;
    }
    // This ends the exchange with a preamp linked both ways: the published constant may come back
    // from it, and answering that too would go round without end.
    if (ZerodBInputDetail::Received(*held, message) == held->mValue)
        return;
    FillConstant(held->mParameter, mInformMessage);
    Publish(held->mParameter, mInformMessage);
}

void cZerodBInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (ZerodBInputDetail::HeldValue(sourceMethod) == nullptr)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillConstant(sourceMethod, mMessage);
    SendReply(connectionId, handle, destinationMethod);
}
