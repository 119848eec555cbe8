/*
 * Sets up the net object under its protocol name and unregisters it before the base class is
 * destroyed.
 */
#include "QVTCommon/Surface/SceneManagement/ShowRecallActivationNetObject.h"

#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"

cShowRecallActivationNetObject::cShowRecallActivationNetObject()
    : cNetObject(ShowFileManagerProtocol::SHOW_RECALL_ACTIVATION_MANAGER, NUMBER_OF_PARAMETERS)
{
}

cShowRecallActivationNetObject::~cShowRecallActivationNetObject() { Unregister(); }
