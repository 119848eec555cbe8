#include "QVTCommon/MeteringSourcesSlaveQObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/MeteringSourcesSlaveProtocol.h"

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char *objectName, QObject *parent)
    : QObject(parent), cNetObject(objectName, MeteringSourcesSlaveProtocol::NUMBER_OF_PARAMETERS)
{
    setObjectName(QString::fromLatin1(objectName != nullptr ? objectName : ""));
    mTypes[INPUT_STRIPS] = MeteringSourcesSlaveProtocol::START_INPUT_METER_TYPE;
    mTypes[MIX_STRIPS] = MeteringSourcesSlaveProtocol::START_MIX_METER_TYPE;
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
    SetMeteringSourceType(message.GetDataBufferUBYTE(0), location);
}

void cMeteringSourcesSlaveQObject::SetMeteringSourceType(SLONG type, eMeterLocation location)
{
    if (location < 0 || location >= NUMBER_OF_LOCATIONS)
        return;
    if (mTypes[size_t(location)].exchange(type) != type)
        emit MeteringSourceTypeChanged(type, location);
}

SLONG cMeteringSourcesSlaveQObject::GetMeterType(eMeterLocation location) const
{
    return location >= 0 && location < NUMBER_OF_LOCATIONS ? mTypes[size_t(location)].load() : 0;
}

bool cMeteringSourcesSlaveQObject::LinkToGlobalSources(const std::string &rackPrefix)
{
    namespace Rack = AutoMicMixerProtocol;
    using namespace MeteringSourcesSlaveProtocol;
    const std::string source = rackPrefix + Rack::METERING_SOURCES_NAME;
    const bool input =
        RequestParameterLink(source, Rack::METERING_SOURCES_INPUT_POINT, GetName(), P_INPUT_METER_TYPE, false, false);
    const bool mix =
        RequestParameterLink(source, Rack::METERING_SOURCES_MIX_POINT, GetName(), P_MIX_METER_TYPE, false, false);
    return input && mix;
}
