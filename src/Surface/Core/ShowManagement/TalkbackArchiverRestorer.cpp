/*
 * Mirrors three talkback values from linked objects and keeps them in a show file.
 * EntrypointMessage updates the mirror as the objects report changes, so Archive can write at once
 * without asking anyone. Restore reads the file line by line, updating the mirror and sending each
 * value on as it goes. Files of version 1 carry 64 assignments ahead of these values, which are
 * sent on but not mirrored.
 */
#include "Surface/Core/ShowManagement/TalkbackArchiverRestorer.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/DigitalAttenuatorProtocol.h"
#include "QVTCommon/Protocol/MonitorMixerProtocol.h"
#include "QVTCommon/Protocol/TalkbackSettingsProtocol.h"

#include <QFile>
#include <QTextStream>

namespace MAR = MirrorArchiverRestorer;

const QString &cTalkbackArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_TALKBACK;
// The leading :: is needed: inside this initialiser the plain name would mean the class member
// itself, and the reference would be bound to itself.
const QString &cTalkbackArchiverRestorer::TALKBACK_FILE_NAME = ::TALKBACK_FILE_NAME;

// Only a reference to the flag is kept, so the flag must outlive this object.
cTalkbackArchiverRestorer::cTalkbackArchiverRestorer(const bool &partialRecall, const std::string &rackPrefix)
    : cMirrorArchiverRestorer("Talkback Archiver Restorer", NUMBER_OF_PARAMETERS)
    , mPartialRecall(partialRecall)
{
    Link(TalkbackSettingsProtocol::SURFACE_SETTINGS_NAME, TalkbackSettingsProtocol::P_LATCHING, M_LATCHING);
    Link(rackPrefix + MonitorMixerProtocol::OBJECT_NAME, MonitorMixerProtocol::P_DIM_ON_TALKBACK,
         M_DIM_PAFL_ON_TALKBACK);
    Link(rackPrefix + TalkbackSettingsProtocol::RACK_ATTENUATOR_NAME, DigitalAttenuatorProtocol::P_ATTENUATION,
         M_ATTENUATION);
    RequestParameterLink(GetName(), M_GROUP_1_ASSIGNMENTS, rackPrefix + ChannelMapperProtocol::OBJECT_NAME,
                         ChannelMapperProtocol::P_TALKBACK_RESET_GROUP_1, false, false);
}

void cTalkbackArchiverRestorer::Archive(QDir showFolder)
{
    QFile file;
    if (!MAR::OpenForWriting(file, showFolder, SUBDIRECTORY, TALKBACK_FILE_NAME, "Could not create path %s",
                             "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    // Restore depends on this order. With the initial values the lines are 2, true, false and
    // 32768.
    stream << CURRENT_VERSION << '\n'
           << (mTalkbackLatching ? "true" : "false") << '\n'
           << (mDimPAFLOnTalkback ? "true" : "false") << '\n'
           << mTalkbackAttenuation << '\n';
}

// Expects 64 flags and sends them as one message of 64 bytes, each 1 or 0.
void cTalkbackArchiverRestorer::InformOfShowVersion1(const bool *assignments)
{
    UBYTE bytes[NUMBER_OF_ASSIGNMENTS];
    for (int j = 0; j < NUMBER_OF_ASSIGNMENTS; ++j)
        bytes[j] = assignments[j] ? 1 : 0;
    MAR::Send(*this, M_GROUP_1_ASSIGNMENTS, bytes, NUMBER_OF_ASSIGNMENTS);
}

void cTalkbackArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(MAR::FilePath(showFolder, SUBDIRECTORY, TALKBACK_FILE_NAME));
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(TALKBACK_FILE_NAME));
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    if (version == ASSIGNMENTS_VERSION)
    {
        bool assignments[NUMBER_OF_ASSIGNMENTS] = {};
        // All 64 lines are read before anything is sent, so a file cut short here changes nothing.
        for (bool &assignment : assignments)
        {
            const QString line = MAR::ReadLine(stream);
            if (line.isNull())
                return; // a cut file: its assignments are not whole
            assignment = line == QLatin1String("true");
        }
        if (!mPartialRecall)
            InformOfShowVersion1(assignments);
    }
    if (version > CURRENT_VERSION)
    {
        ERR_TRACE("Invalid Talkback Version");
        return;
    }
    QString line = MAR::ReadLine(stream);
    // From here on a file that ends early leaves the remaining values as they are; those already
    // read have been sent.
    if (line.isNull())
        return;
    mTalkbackLatching = line == QLatin1String("true");
    SendBool(M_LATCHING, mTalkbackLatching);
    if (mPartialRecall)
        return;
    line = MAR::ReadLine(stream);
    if (line.isNull())
        return;
    mDimPAFLOnTalkback = line == QLatin1String("true");
    SendBool(M_DIM_PAFL_ON_TALKBACK, mDimPAFLOnTalkback);
    line = MAR::ReadLine(stream);
    if (line.isNull())
        return;
    mTalkbackAttenuation = UWORD(MAR::LineValue(line));
    SendWord(M_ATTENUATION, mTalkbackAttenuation);
}

void cTalkbackArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The group 1 assignments have no mirror, so they too are left to cNetObject.
    if (method != M_LATCHING && method != M_DIM_PAFL_ON_TALKBACK && method != M_ATTENUATION)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The attenuation needs two bytes and a flag one; a message without its value neither changes
    // the mirror nor reaches the other objects.
    if (!HasValue(message, method == M_ATTENUATION ? 2 : 1))
        return;
    // The filter above leaves three methods, so what is neither attenuation nor latching must be
    // the dim flag. Any byte other than 0 counts as true.
    if (method == M_ATTENUATION)
        mTalkbackAttenuation = message.GetDataBufferUWORD(0);
    else
        (method == M_LATCHING ? mTalkbackLatching : mDimPAFLOnTalkback) = message.GetDataBufferUBYTE(0) != 0;
    // The restorer stands between its linked objects: what one changes, the
    // others hear.
    InformOtherObjects(message);
}
