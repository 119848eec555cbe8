#include "TouchScreen/Forms/IO/IORow.h"

#include <QCoreApplication>

cIORow::cIORow(QObject *object, int typeOrOutput, QObject *parent)
    : QObject(parent), mObject(object), mTypeOrOutput(typeOrOutput)
{
}

QString cIORow::GetChannelTypeName(ePatchScreenGroupings group)
{
    switch (group)
    {
    case PATCH_GROUP_INPUT_A:
        return QCoreApplication::translate("cIORow", "Input A");
    case PATCH_GROUP_INPUT_B:
        return QCoreApplication::translate("cIORow", "Input B");
    case PATCH_GROUP_INPUT_C:
        return QCoreApplication::translate("cIORow", "Input C");
    case PATCH_GROUP_INPUT_D:
        return QCoreApplication::translate("cIORow", "Input D");
    case PATCH_GROUP_INPUT_CHANNELS:
        return QCoreApplication::translate("cIORow", "Input Channels");
    case PATCH_GROUP_MIX_EXT_IN:
        return QCoreApplication::translate("cIORow", "Mix Ext In");
    case PATCH_GROUP_INPUT_PAFL:
    case PATCH_GROUP_PAFL:
        return QCoreApplication::translate("cIORow", "PAFL");
    case PATCH_GROUP_MIX_OUT:
        return QCoreApplication::translate("cIORow", "Mix Out");
    case PATCH_GROUP_RACK_FX:
        return QCoreApplication::translate("cIORow", "Rack FX");
    case PATCH_GROUP_INPUT_DIRECT_OUT:
        return QCoreApplication::translate("cIORow", "Ip Direct Out");
    case PATCH_GROUP_SOCKET_SOURCE:
        return QCoreApplication::translate("cIORow", "Socket Source");
    default:
        return QString();
    }
}

void cIORow::CheckAssigned()
{
    emit AssignedChanged(Assigned());
}
