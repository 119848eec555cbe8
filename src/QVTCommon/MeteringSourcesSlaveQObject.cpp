#include "QVTCommon/MeteringSourcesSlaveQObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MeteringSourcesSlaveProtocol.h"

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char *objectName, QObject *parent)
    : QObject(parent), cNetObject(objectName, MeteringSourcesSlaveProtocol::NUMBER_OF_PARAMETERS)
{
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
}

cMeteringSourcesSlaveQObject::~cMeteringSourcesSlaveQObject() = default;

void cMeteringSourcesSlaveQObject::EntrypointMessage(cJTNetMessage &message)
{
    using namespace MeteringSourcesSlaveProtocol;
    eMeterLocation location;
    if (message.mMethod == P_INPUT_METER_TYPE)
        location = INPUT_STRIPS;
    else if (message.mMethod == P_MIX_METER_TYPE)
        location = MIX_STRIPS;
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < METER_TYPE_LENGTH)
    {
        ERR_TRACE("%s: meter type without its byte", GetName());
        return;
    }
    const SLONG type = message.GetDataBufferUBYTE(0);
    if (mTypes[size_t(location)].exchange(type) != type)
        emit MeteringSourceTypeChanged(type, location);
}

SLONG cMeteringSourcesSlaveQObject::GetMeterType(eMeterLocation location) const
{
    return location >= 0 && location < NUMBER_OF_LOCATIONS ? mTypes[size_t(location)].load() : 0;
}
