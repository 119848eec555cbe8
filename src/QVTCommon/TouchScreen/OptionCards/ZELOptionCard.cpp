/*
 * Keeps a card's redundancy, input routing and mode in step through the rows of ZEL_MODE_INFO. The
 * link requests of CreateStaticAssignments bring in redundancy and routing, from which UpdateMode
 * looks up the mode and publishes it. A mode that arrives goes the other way: ModeReceived takes
 * both values from its row and publishes them. Either way ModeChanged is emitted after the new
 * values are stored.
 */
#include "QVTCommon/TouchScreen/OptionCards/ZELOptionCard.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QByteArray>

namespace ZELOptionCardDetail
{
// Guards each use of a given mode as a table index. It takes an int, so negative values are caught
// too.
bool IsMode(int mode) { return mode >= 0 && mode < NUMBER_OF_ZEL_MODES; }
} // namespace ZELOptionCardDetail

using namespace ZELOptionCardDetail;

cZELOptionCard::cZELOptionCard(UBYTE cardId, UBYTE port, const char *name)
    : cOptionCard(OPTION_CARD_ZEL, cardId, name, NUMBER_OF_PARAMETERS), mPort(port)
{
    // Qt needs the type registered to carry it through queued connections between threads.
    qRegisterMetaType<eZELMode>("eZELMode");
    // Both values come from the default mode's row, so they agree with mMode before any message
    // arrives.
    mEnableRedundant.store(ZEL_MODE_INFO[ZEL_DEFAULT_MODE].mEnableRedundant);
    mInputRoutingMode.store(ZEL_MODE_INFO[ZEL_DEFAULT_MODE].meInputRoutingMode);
}

void cZELOptionCard::CreateStaticAssignments(const std::string &unitPrefix)
{
    using namespace OptionCardProtocol;
    // Ports count from 0 and the status names from 1, so port 0 gives the name with 1.
    const std::string status =
        unitPrefix + QString::asprintf(ZEL_STATUS_NAME, int(mPort) + 1).toStdString();
    RequestParameterLink(status, ZEL_STATUS_P_REDUNDANCY, GetName(), P_ENABLE_REDUNDANT, true, true);
    RequestParameterLink(status, ZEL_STATUS_P_INPUT_ROUTING, GetName(), P_INPUT_ROUTING_MODE, true, true);
}

sZELModeInfo cZELOptionCard::GetModeInfo(eZELMode mode) const
{
    // The row as it stands: only the mode list translates its names.
    return ZEL_MODE_INFO[IsMode(mode) ? mode : GetMode()];
}

sZELModeInfo cZELOptionCard::ModeTableEntry(eZELMode mode)
{
    return ZEL_MODE_INFO[IsMode(mode) ? mode : ZEL_MODE_REDUNDANT];
}

void cZELOptionCard::PublishByte(UWORD parameter, UBYTE value)
{
    cJTNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
    Publish(parameter, message);
}

void cZELOptionCard::EntrypointMessage(cJTNetMessage &message)
{
    // Sorts out the card's own parameters first, so one length check covers all three before a
    // byte is read.
    switch (message.mMethod)
    {
    case P_ENABLE_REDUNDANT:
    case P_INPUT_ROUTING_MODE:
    case P_MODE: break;
    default: cNetObject::EntrypointMessage(message); return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("ZEL card value of %d bytes refused", int(message.GetLength()));
        return;
    }
    switch (message.mMethod)
    {
    case P_MODE: ModeReceived(message); return;
    case P_INPUT_ROUTING_MODE:
        mInputRoutingMode.store(eZelInputRoutingMode(message.GetDataBufferUBYTE(0)));
        UpdateMode();
        return;
    // Only P_ENABLE_REDUNDANT can get here, as the first switch has sent other methods to the base
    // class.
    default:
        mEnableRedundant.store(message.GetDataBufferUBYTE(0) != 0);
        UpdateMode();
        return;
    }
}

void cZELOptionCard::ModeReceived(cJTNetMessage &message)
{
    const int mode = message.GetDataBufferUBYTE(0);
    if (!IsMode(mode))
    {
        ERR_TRACE("ZEL card mode %d refused", mode);
        return;
    }
    const sZELModeInfo &row = ZEL_MODE_INFO[mode];
    mMode.store(row.meMode);
    mEnableRedundant.store(row.mEnableRedundant);
    mInputRoutingMode.store(row.meInputRoutingMode);
    // Published only after all three words are stored, so a getter called in response finds values
    // of one row.
    PublishByte(P_ENABLE_REDUNDANT, row.mEnableRedundant ? 1 : 0);
    PublishByte(P_INPUT_ROUTING_MODE, UBYTE(row.meInputRoutingMode));
    emit ModeChanged(row.meMode);
}

void cZELOptionCard::UpdateMode()
{
    eZELMode mode;
    // Redundancy and routing arrive in separate messages, so the pair may be half changed here.
    // Without a matching row the last mode stands and nothing is published.
    if (!FindZELMode(mEnableRedundant.load(), mInputRoutingMode.load(), mode))
        return;
    mMode.store(mode);
    InformOthersOfNewMode();
}

void cZELOptionCard::InformOthersOfNewMode()
{
    PublishByte(P_MODE, UBYTE(mMode.load()));
    emit ModeChanged(mMode.load());
}

void cZELOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    // Only the mode is answered with its value; the two parameters below are traced and get no
    // reply.
    case P_MODE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mMode.load()), 0);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
        return;
    case P_ENABLE_REDUNDANT: ERR_TRACE("Cannot sync to source on M_ZEL_OPTION_CARD_ENABLE_REDUNDANT"); return;
    case P_INPUT_ROUTING_MODE: ERR_TRACE("Cannot sync to source on M_ZEL_OPTION_CARD_INPUT_ROUTING_MODE"); return;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
}
