/*
 * Offers the sample rates of a digital output as a list and ties the choice to one socket at a
 * time. link() remembers the target's name and parameter, and unlink() uses them to withdraw
 * exactly that request.
 */
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"

#include "JTNet/Core/SwitchObject.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "TouchScreen/Forms/IO/SocketControlLink.h"

// Labels and values pair up by position, in descending order: 96kHz stands for 3, 44.1kHz for 0.
cDigitalOutputSRCListBoxBackend::cDigitalOutputSRCListBoxBackend(const cControlData &controlData, const char *name,
                                                                 QObject *parent)
    : cQMLListBoxBackend(name, {tr("96kHz"), tr("88.2kHz"), tr("48kHz"), tr("44.1kHz")}, {3, 2, 1, 0}, controlData,
                         parent)
{
}

cDigitalOutputSRCListBoxBackend::~cDigitalOutputSRCListBoxBackend()
{
    unlink();
}

void cDigitalOutputSRCListBoxBackend::link(cSocketProxy *Socket)
{
    // The old link goes first, since the stored name and parameter are about to be overwritten and
    // it could not be removed afterwards.
    if (mLinked)
        unlink();
    // The socket the key names, not the one the link topology maps it to:
    // the converter belongs to the physical output.
    const cSocket *socket = Socket ? Socket->GetOwnSocket() : nullptr;
    if (!socket)
        return;
    mLinkedName = socket->GetDigitalOutputName().substr(0, MAX_LINKED_NAME);
    mLinkedParameter = socket->GetDigitalOutputSampleRateParameter();
    // A socket without a digital output name leaves the list unlinked, and a later unlink() does
    // nothing.
    if (mLinkedName.empty())
        return;
    LinkStored(false);
    mLinked = true;
}

void cDigitalOutputSRCListBoxBackend::unlink()
{
    if (!mLinked)
        return;
    LinkStored(true);
    mLinked = false;
}

void cDigitalOutputSRCListBoxBackend::LinkStored(bool remove)
{
    // Adding and removing build the same request from the stored values, so they match even if the
    // socket has changed meanwhile.
    SocketControlLink::Request({{mLinkedName, mLinkedParameter, GetNetObjectName().toStdString(),
                                 cSwitchObject::M_SWITCH_VALUE}},
                               remove);
}
