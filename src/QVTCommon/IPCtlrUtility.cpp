/*
 * Turns a strip key into the short text for the screens, by a switch on the strip type; the
 * numbered form adds the strip number to that label.
 */
#include "QVTCommon/IPCtlrUtility.h"

#include "JTNet/Core/Trace.h"

QString cIPCtlrUtility::ChannelStripTypeString(const sChannelStripKey &key)
{
    switch (key.mChannelStripType)
    {
    // Kept apart from the default so that an unassigned strip gives its empty text without a
    // trace.
    case NO_CHANNEL_STRIP: return QString();
    case INPUT_CHANNEL: return QStringLiteral("Ip");
    case MONO_GROUP_CHANNEL: return QStringLiteral("Grp");
    case STEREO_GROUP_CHANNEL: return QStringLiteral("stGrp");
    case MONO_AUX_CHANNEL: return QStringLiteral("Aux");
    case STEREO_AUX_CHANNEL: return QStringLiteral("stAux");
    case MONO_FX_SEND_CHANNEL: return QStringLiteral("FX");
    case STEREO_FX_SEND_CHANNEL: return QStringLiteral("stFX");
    case MAIN_CHANNEL: return QStringLiteral("Main");
    case MONO_MATRIX_CHANNEL: return QStringLiteral("Mtx");
    case STEREO_MATRIX_CHANNEL: return QStringLiteral("stMtx");
    case FX_RETURN_CHANNEL: return QStringLiteral("FXRet");
    case DCA_CHANNEL: return QStringLiteral("DCA");
    // Types 14 and 15 carry the PAFL labels on the screens.
    case MONO_WEDGE_CHANNEL: return QStringLiteral("PAFL");
    case STEREO_IEM_CHANNEL: return QStringLiteral("stPAFL");
    default: break;
    }
    ERR_TRACE("Invalid ChannelStripType: %d", int(key.mChannelStripType));
    return QString();
}

QString cIPCtlrUtility::ChannelStripTypeAndNumberString(const sChannelStripKey &key)
{
    // Strip numbers count from 0 in the key: a stereo aux with number 3 reads "stAux 4". An empty
    // label still gets the blank and the number.
    return ChannelStripTypeString(key) + QLatin1Char(' ') + QString::number(int(key.mChannelStripNumber) + 1);
}
