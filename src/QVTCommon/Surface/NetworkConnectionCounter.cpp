#include "QVTCommon/Surface/NetworkConnectionCounter.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/DiscoveryObjectBase.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"

cNetworkConnectionCounter::cNetworkConnectionCounter(const cDiscoveryObjectBase &discovery, const char *objectName,
                                                     QObject *parent)
    : QObject(parent)
    , cNetObject(objectName, 1)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    // A counter may go before its link is made (a failure page replaced by
    // the next one): an end not found drops the link rather than hold up
    // every later one.
    RequestOptionalParameterLink(discovery.GetIdentificationObjectName(),
                                 IdentificationProtocol::P_NUMBER_OF_CONNECTIONS, objectName, PARAMETER_BASE, 1,
                                 false);
}

cNetworkConnectionCounter::~cNetworkConnectionCounter() = default;

void cNetworkConnectionCounter::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: number of connections without a byte", GetName());
        return;
    }
    mNumberOfConnections = message.GetDataBufferUBYTE(0);
    emit NumberOfConnectionsChanged(mNumberOfConnections);
}
