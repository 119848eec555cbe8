/*
 * Keeps the current meter type of input strips and of mix strips in two atomics, fed by links the
 * constructor queues to the rack. A report reaches EntrypointMessage, which picks the location
 * from the parameter and hands the byte to SetMeteringSourceType; that stores it and emits only on
 * a change. GetMeterType reads the same atomics, so it needs no lock.
 */
#include "QVTCommon/MeteringSourcesSlaveQObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/MeteringSourcesSlaveProtocol.h"
#include "QVTCommon/Surface/Discovery.h"

#include <string>

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char *objectName, QObject *parent)
    : QObject(parent), cNetObject(objectName, MeteringSourcesSlaveProtocol::NUMBER_OF_PARAMETERS)
{
    using namespace MeteringSourcesSlaveProtocol;
    setObjectName(QString::fromLatin1(objectName != nullptr ? objectName : ""));
    // The start types are in place before the links are queued, so GetMeterType has an answer
    // until the first report.
    mTypes[INPUT_STRIPS] = START_INPUT_METER_TYPE;
    mTypes[MIX_STRIPS] = START_MIX_METER_TYPE;
    // A queued connection copies its arguments through Qt's meta-type system, so both types are
    // registered under the names the signal spells.
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<cMeteringSourcesSlaveQObject::eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
    namespace Global = MeteringProtocol;
    LinkToMeteringSourcesGlobal(Global::GLOBAL_P_INPUT_SOURCE, P_INPUT_METER_TYPE, 0);
    LinkToMeteringSourcesGlobal(Global::GLOBAL_P_MIX_SOURCE, P_MIX_METER_TYPE, 0);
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
    SetMeteringSourceType(message.GetDataBufferUBYTE(0), location);
}

void cMeteringSourcesSlaveQObject::SetMeteringSourceType(SLONG type, eMeterLocation location)
{
    if (location < 0 || location >= NUMBER_OF_LOCATIONS)
        return;
    // The exchange stores the new type and fetches the old one in one step, so two threads setting
    // the same new type cause one signal, not two.
    if (mTypes[size_t(location)].exchange(type) != type)
        emit MeteringSourceTypeChanged(type, location);
}

SLONG cMeteringSourcesSlaveQObject::GetMeterType(eMeterLocation location) const
{
    return location >= 0 && location < NUMBER_OF_LOCATIONS ? mTypes[size_t(location)].load() : 0;
}

bool cMeteringSourcesSlaveQObject::LinkToMeteringSourcesGlobal(UWORD sourceParam, UWORD destParam, UBYTE remove)
{
    if (GetName() == nullptr)
    {
        ERR_TRACE("Metering sources slave without a name: not linked");
        return false;
    }
    const std::string source = cDiscovery::NamePrefix() + MeteringProtocol::GLOBAL_METERING_SOURCES_NAME;
    return RequestParameterLink(source, sourceParam, GetName(), destParam, false, false, remove != 0);
}
