/*
 * Holds one in-memory list, mSettings, which is filled from two sides: link messages replace it
 * through EntrypointMessage, and Restore replaces it from the show's text file. Archive only
 * writes out what the list holds at that moment and asks the rack for nothing. Restore builds a
 * separate list first, swaps it in once the whole file is accepted and then sends it out, so a
 * refused file changes nothing and sends nothing.
 */
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"

#include "Surface/Core/ShowManagement/MirrorArchiverRestorer.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RackObjectNames.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace MAR = MirrorArchiverRestorer;

const char *const cFollowPanSettingsArchiverRestorer::SUBDIRECTORY = "FollowPanSettings";
const char *const cFollowPanSettingsArchiverRestorer::FOLLOW_PAN_SETTINGS_FILE_NAME = "FollowPanSettings.dat";

cFollowPanSettingsArchiverRestorer::cFollowPanSettingsArchiverRestorer(const std::string &rackPrefix)
    : cFollowPanSettingsBase("Follow Pan Settings Archiver Restorer", 2)
{
    LinkToStagebox(rackPrefix);
}

cFollowPanSettingsArchiverRestorer::~cFollowPanSettingsArchiverRestorer() = default;

void cFollowPanSettingsArchiverRestorer::LinkToStagebox(const std::string &prefix)
{
    // The same method number is used at both ends of the link, so the rack's list arrives in
    // EntrypointMessage as M_SETTINGS.
    MAR::Link(prefix + RackObjectNames::FOLLOW_PAN_SETTINGS, M_SETTINGS, GetName(), M_SETTINGS);
}

QTextStream &operator<<(QTextStream &stream, const sFollowPanSetting &setting)
{
    // The int casts make the stream write decimal numbers instead of characters. Type 3, number 7,
    // followed but not inverted, becomes "3,7,1,0".
    stream << int(setting.mChannelStripKey.mChannelStripType) << ',' << int(setting.mChannelStripKey.mChannelStripNumber)
           << ',' << (setting.mFollow ? 1 : 0) << ',' << (setting.mInvert ? 1 : 0) << '\n';
    return stream;
}

QString &operator>>(QString &line, sFollowPanSetting &setting)
{
    const QStringList parts = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Empty parts are kept, so "3,,1,0" still counts as four fields and passes, while "3,7,1" is
    // refused.
    if (parts.size() != 4)
    {
        ERR_TRACE("Invalid input string");
        return line;
    }
    const UBYTE type = UBYTE(MAR::LineValue(parts.at(0)));
    // The range is checked before the cast to the enum, and before the first write to the setting,
    // so a refused line leaves no half-filled entry.
    if (type > STEREO_PAFL_CHANNEL)
    {
        ERR_TRACE("Invalid channel type %d", int(type));
        return line;
    }
    setting.mChannelStripKey = {eChannelStripType(type), UBYTE(MAR::LineValue(parts.at(1)))};
    setting.mFollow = MAR::LineValue(parts.at(2)) != 0;
    setting.mInvert = MAR::LineValue(parts.at(3)) != 0;
    return line;
}

void cFollowPanSettingsArchiverRestorer::Archive(QDir showFolder)
{
    QFile file;
    if (!MAR::OpenForWriting(file, showFolder, QString::fromLatin1(SUBDIRECTORY),
                             QString::fromLatin1(FOLLOW_PAN_SETTINGS_FILE_NAME), "Could not create path %s",
                             "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    stream << CURRENT_VERSION << '\n';
    for (const sFollowPanSetting &setting : mSettings)
        stream << setting;
}

void cFollowPanSettingsArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(MAR::FilePath(showFolder, QString::fromLatin1(SUBDIRECTORY),
                             QString::fromLatin1(FOLLOW_PAN_SETTINGS_FILE_NAME)));
    // A show without this file keeps the current list and sends nothing.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", FOLLOW_PAN_SETTINGS_FILE_NAME);
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    if (version > CURRENT_VERSION)
    {
        ERR_TRACE("Invalid Follow Pan Settings Version");
        return;
    }
    tFollowPanSettings settings;
    for (QString line = MAR::ReadLine(stream); !line.isNull(); line = MAR::ReadLine(stream))
    {
        // One message carries the whole list: a longer one is no list this
        // system wrote.
        if (int(settings.size()) == MAX_ENTRIES)
        {
            ERR_TRACE("Follow pan settings of more than %d entries refused", MAX_ENTRIES);
            return;
        }
        // A line that cannot be parsed still adds an entry, with the unused key and both switches
        // off, so later entries keep their positions.
        sFollowPanSetting setting{UNUSED_CHANNEL_KEY, false, false};
        line >> setting;
        settings.push_back(setting);
    }
    mSettings.swap(settings);
    // Must follow the swap, because the message is packed from mSettings.
    InformOtherObjectsOfSettings();
}

void cFollowPanSettingsArchiverRestorer::InformOtherObjectsOfSettings()
{
    // Held until the method returns, so it covers both the packing and the sending.
    cSyscallPollLocker lock;
    cJTNetMessage message;
    PackJTNetMessage(message, mSettings);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = M_SETTINGS;
    InformOtherObjects(message);
}

void cFollowPanSettingsArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == M_SETTINGS)
    {
        UnpackJTNetMessage(mSettings, message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
