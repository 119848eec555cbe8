/*
 * Holds the state that derived tick managers share: the receiver and the tick interval given at
 * construction. The four monitor-list operations do nothing here, so a manager that watches no
 * descriptors need not override them.
 */
#include "ExternalProtocolTickManagerBase.h"

cExternalProtocolTickManagerBase::cExternalProtocolTickManagerBase(cExternalProtocolTick *receiver,
                                                                   int tickIntervalMs)
    : mReceiver(receiver), mTickInterval(tickIntervalMs)
{
}

cExternalProtocolTickManagerBase::~cExternalProtocolTickManagerBase() = default;

void cExternalProtocolTickManagerBase::AddResourceHandleToReadReadyMonitorList(int) {}
void cExternalProtocolTickManagerBase::AddResourceHandleToSendReadyMonitorList(int) {}
void cExternalProtocolTickManagerBase::RemoveResourceHandleFromReadReadyMonitorList(int) {}
void cExternalProtocolTickManagerBase::RemoveResourceHandleFromSendReadyMonitorList(int) {}
