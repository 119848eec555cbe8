#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"

namespace GraphicEQTypeDriverDetail
{
// Per type: the family of its look; the 12-band mix PEQ shares the
// constant-Q look.
constexpr const char *FAMILIES[] = {"BACK_IN_BLACK", "BRUSHED_ALU", "MINORITY_REPORT", "BAD_SCIENCE", "BACK_IN_BLACK"};
constexpr int TYPES = int(sizeof(FAMILIES) / sizeof(FAMILIES[0]));

QString Style(eGEQType type, const char *view)
{
    int index = int(type);
    if (index >= TYPES)
    {
        ERR_TRACE("UnhandledGEQType");
        index = 0;
    }
    return QString::fromLatin1(FAMILIES[index]) + QString::fromLatin1(view);
}
} // namespace GraphicEQTypeDriverDetail

cGraphicEQTypeDriver::cGraphicEQTypeDriver(const char *name)
    : cNetObject(name, GraphicEQWidgetProtocol::TYPE_DRIVER_PARAMETERS)
{
}

void cGraphicEQTypeDriver::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != GraphicEQWidgetProtocol::P_GEQ_TYPE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        ERR_TRACE("%s: an empty GEQ type message is ignored", GetName());
        return;
    }
    NewGEQType(eGEQType(message.GetDataBufferUBYTE(0)));
}

QString cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType type)
{
    return GraphicEQTypeDriverDetail::Style(type, "_FADER");
}

QString cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType type)
{
    return GraphicEQTypeDriverDetail::Style(type, "_EDITOR_FADER");
}

QString cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType type)
{
    return GraphicEQTypeDriverDetail::Style(type, "_OVERVIEW_FADER");
}
