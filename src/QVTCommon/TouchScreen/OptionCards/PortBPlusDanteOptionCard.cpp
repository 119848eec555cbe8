/*
 * Links a version parameter to this object and passes each update on as a signal, leaving all
 * other messages to the base class.
 */
#include "QVTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/OptionCardProtocol.h"

#include <cstring>

cPortBPlusDanteOptionCard::cPortBPlusDanteOptionCard(eOptionCardType type, UBYTE cardId, UBYTE port,
                                                     const char *name)
    : cOptionCard(type, cardId, name), mPort(port)
{
    // With the default connection type, an emit from a thread other than this object's is queued
    // to its own thread.
    connect(this, &cPortBPlusDanteOptionCard::VersionStringChangedMessage, this,
            &cPortBPlusDanteOptionCard::UpdateVersionString);
}

void cPortBPlusDanteOptionCard::CreateStaticAssignments(const std::string &unitPrefix)
{
    using namespace OptionCardProtocol;
    // Ports count from 0 here but from 1 in the source name, so port 0 asks for card 1.
    const std::string source = unitPrefix + QString::asprintf(DANTE_CARD_NAME, int(mPort) + 1).toStdString();
    RequestParameterLink(source, DANTE_CARD_P_FIRMWARE_VERSION, GetName(), P_VERSION, true, false);
}

void cPortBPlusDanteOptionCard::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != P_VERSION)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const char *text = reinterpret_cast<const char *>(message.GetDataBuffer());
    // Bounded by the message length, so the text need not end in a zero; an empty message gives an
    // empty version.
    const size_t length = message.GetLength() > 0 ? strnlen(text, message.GetLength()) : 0;
    emit VersionStringChangedMessage(QString::fromUtf8(text, int(length)));
}
