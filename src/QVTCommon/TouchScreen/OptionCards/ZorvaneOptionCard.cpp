/*
 * Mirrors a link card's transmit format and hands it on. The link request brings the status
 * object's value to EntrypointMessage, which stores, signals and forwards a change, while
 * UpdateNewObject answers a newly linked object with the format held.
 */
#include "QVTCommon/TouchScreen/OptionCards/ZorvaneOptionCard.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <QByteArray>

cZorvaneOptionCard::cZorvaneOptionCard(eOptionCardType type, UBYTE cardId, UBYTE port, const char *name)
    : cOptionCard(type, cardId, name), mPort(port)
{
    // Lets Qt carry the format through queued connections, as the signal is emitted on the
    // dispatch thread.
    qRegisterMetaType<eZorvaneTxFormat>("eZorvaneTxFormat");
}

void cZorvaneOptionCard::CreateStaticAssignments(const std::string &unitPrefix)
{
    const QByteArray status = QString::asprintf(OptionCardProtocol::ZORVANE_STATUS_NAME_FORMAT, unitPrefix.c_str(),
                                                int(mPort) + 1)
                                  .toLatin1();
    RequestParameterLink(status.toStdString(), OptionCardProtocol::ZORVANE_STATUS_P_TX_FORMAT, GetName(), P_TX_FORMAT,
                         true, true);
}

void cZorvaneOptionCard::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_TX_FORMAT)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Transmit format of %d bytes refused", int(message.GetLength()));
        return;
    }
    const eZorvaneTxFormat format = eZorvaneTxFormat(message.GetDataBufferUBYTE(0));
    // A repeated format ends here, so neither slots nor linked objects are told twice.
    if (format == mTxFormat.load())
        return;
    // Stored before the signal, so a slot that asks IsStrond() gets the answer for the new format.
    mTxFormat.store(format);
    emit ZorvaneTxFormatChanged(format);
    InformOtherObjects(message);
}

void cZorvaneOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod != P_TX_FORMAT)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply is one byte, the same form EntrypointMessage accepts.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(UBYTE(mTxFormat.load()), 0);
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
