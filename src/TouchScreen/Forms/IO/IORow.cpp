/*
 * Holds what patching rows have in common: group captions, the assignment signal, and the mapping
 * from channel strip types to audio sources and output groups. The mappings are static, so they
 * can be used without a row; what a particular row shows comes from its subclass's overrides.
 */
#include "TouchScreen/Forms/IO/IORow.h"

#include "QVTCommon/ChannelMapperBase.h"

#include <QCoreApplication>

cIORow::cIORow(QObject *object, int typeOrOutput, QObject *parent)
    : QObject(parent), mObject(object), mTypeOrOutput(typeOrOutput)
{
}

// Two PAFL groups share one caption, so a caption does not identify a group. A group without a
// case gives an empty string.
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

// Emits the present value without comparing it with the last one, so receivers may hear the same
// state twice.
void cIORow::CheckAssigned()
{
    emit AssignedChanged(Assigned());
}

eAudioSourceType cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    // An input's own source is its direct output; every other kind is
    // patched as the rack's mapper names its source.
    if (type == INPUT_CHANNEL)
        return SOURCE_INPUT_DIRECT_OUT;
    return cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(type);
}

// A strip type that passes none of the tests gets PATCH_GROUP_NO_GROUP, so callers have to allow
// for a channel without an output group.
ePatchScreenGroupings cIORow::GetOutputPatchSourceType(eChannelStripType type)
{
    if (type == INPUT_CHANNEL)
        return PATCH_GROUP_INPUT_DIRECT_OUT;
    if (IsMixProcessorStripType(type))
        return PATCH_GROUP_MIX_OUT;
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
        return PATCH_GROUP_PAFL;
    return PATCH_GROUP_NO_GROUP;
}
