/*
 * Publishes an endpoint's link values and takes new ones from messages. EntrypointMessage filters
 * the method, checks the length, stores the value, hands a changed far end or format to the
 * endpoint and then informs the listeners. UpdateNewObject serves a new listener from the same
 * members through ValueOf.
 */
#include "QVTCommon/ZorvaneStatus.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"
#include "QVTCommon/ZorvaneDriver.h"

namespace ZorvaneStatusDetail
{
using namespace OptionCardProtocol;
constexpr int ZORVANE_LINK_REGISTER_SHIFT = 6;
} // namespace ZorvaneStatusDetail

using namespace ZorvaneStatusDetail;

// Runs inside the endpoint's own constructor, so it may use only what is already initialised
// there. A clock control of 0xFF makes both clear flags false, and a link register of 0x80 would
// give 2.
cZorvaneStatus::cZorvaneStatus(const char *name, cZorvaneBase *endpoint)
    : cNetObject(name, cZorvaneDriver::STATUS_NUMBER_OF_PARAMETERS, true)
    , mEndpoint(endpoint)
    , mClockBit0Clear((endpoint->GetClockControl() & 0x01) == 0)
    , mClockBit1Clear((endpoint->GetClockControl() & 0x02) == 0)
    , mLinkRegister(UBYTE(endpoint->GetLinkRegister() >> ZORVANE_LINK_REGISTER_SHIFT))
    , mFarEnd(endpoint->GetFarEndConnection())
    , mTxFormat(endpoint->GetLinkTxFormat())
{
}

void cZorvaneStatus::EntrypointMessage(cJTNetMessage &message)
{
    // The link register is absent from this list, so a message for it goes to cNetObject and
    // cannot alter the stored value.
    switch (message.mMethod)
    {
    case ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR:
    case ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR:
    case ZORVANE_STATUS_P_FAR_END_ID:
    case ZORVANE_STATUS_P_TX_FORMAT: break;
    default: cNetObject::EntrypointMessage(message); return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Zorvane status value of %d bytes refused", int(message.GetLength()));
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (message.mMethod)
    {
    case ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR: mClockBit0Clear = value != 0; break;
    case ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR: mClockBit1Clear = value != 0; break;
    case ZORVANE_STATUS_P_FAR_END_ID:
        if (value != mFarEnd)
        {
            // Stored before the endpoint is told, so its handler already finds the new id in this
            // object.
            mFarEnd = value;
            mEndpoint->TakeFarEndFromStatus(value);
        }
        break;
    // Only the transmit format is left here, since the first switch has returned for every other
    // method.
    default:
        if (value != mTxFormat)
        {
            mTxFormat = value;
            mEndpoint->TakeTxFormatFromStatus(eZorvaneTxFormat(value));
        }
        break;
    }
    // Reached for an unchanged value too; only the call to the endpoint depends on a difference.
    InformOtherObjects(message);
}

UBYTE cZorvaneStatus::ValueOf(UWORD parameter) const
{
    switch (parameter)
    {
    case ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR: return mClockBit0Clear ? 1 : 0;
    case ZORVANE_STATUS_P_CLOCK_BIT1_CLEAR: return mClockBit1Clear ? 1 : 0;
    case ZORVANE_STATUS_P_LINK_REGISTER: return mLinkRegister;
    case ZORVANE_STATUS_P_FAR_END_ID: return UBYTE(mFarEnd);
    default: return UBYTE(mTxFormat);
    }
}

void cZorvaneStatus::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // The range test relies on the five parameter numbers being consecutive, and it also covers
    // the link register, which can be read though not set.
    if (sourceMethod < ZORVANE_STATUS_P_CLOCK_BIT0_CLEAR || sourceMethod > ZORVANE_STATUS_P_TX_FORMAT)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(ValueOf(sourceMethod), 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
