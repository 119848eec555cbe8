/*
 * Writes settings of the rack and the power-up scene into sub-folders of the show, one file each,
 * and reads them back. Each Archive makes its folder first, gives up if the folder or the source
 * of the value is missing, and then overwrites the file. On the way back the input configuration,
 * the MIDI channel and the power-up scene are handed straight to their owners, while the mixer
 * configuration is only returned to the caller. A reader has to take the fields in the order its
 * writer put them down.
 */
#include "Surface/Core/ShowManagement/ConfigurationArchiverRestorers.h"

#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstring>

namespace ConfigurationRestorersDetail
{
// May be null, so the callers test the result before they use it.
cStageBoxDiscoveryObject *Rack()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

// The sub-folder made, or an empty path after the trace.
QString MakeFolder(const QDir &showFolder, const QString &folder, const char *failureTrace)
{
    const QString path = showFolder.absolutePath() + QLatin1Char('/') + folder;
    // mkpath also succeeds when the folder is already there, so archiving twice into the same show
    // folder gets past this step.
    if (!QDir().mkpath(path))
    {
        ERR_TRACE(failureTrace, qPrintable(path));
        return QString();
    }
    return path;
}

// Only builds the path and creates nothing, which suits the readers: looking for a file leaves no
// empty folder behind in the show.
QString FilePath(const QDir &showFolder, const QString &folder, const QString &file)
{
    return showFolder.absolutePath() + QLatin1Char('/') + folder + QLatin1Char('/') + file;
}
} // namespace ConfigurationRestorersDetail

using ConfigurationRestorersDetail::FilePath;
using ConfigurationRestorersDetail::MakeFolder;

void cMixConfigurationArchiverRestorer::Archive(QDir showFolder)
{
    const QString folder = MakeFolder(showFolder, SHOW_SUBFOLDER_MIX_CONFIG, "Unable to create path %s");
    const cStageBoxDiscoveryObject *rack = ConfigurationRestorersDetail::Rack();
    if (folder.isEmpty() || rack == nullptr)
        return;
    // Opened without the Text flag, here and in ExtractMixerConfigurationSettings, so the bytes
    // pass through without line-end translation.
    QFile file(folder + QLatin1Char('/') + MIX_CONFIG_FILE_NAME);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        ERR_TRACE("Unable to write to file %s", qPrintable(MIX_CONFIG_FILE_NAME));
        return;
    }
    file << rack->GetMixerConfiguration();
}

// Static, so a caller can read a show's mixer configuration without a restorer object. The result
// alone does not tell a file that could not be opened from one that holds zeros; the trace does.
sMixerConfigurationSettings cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(const QDir &showFolder)
{
    sMixerConfigurationSettings settings;
    const QString path = FilePath(showFolder, SHOW_SUBFOLDER_MIX_CONFIG, MIX_CONFIG_FILE_NAME);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open mixer configuration file %s", qPrintable(path));
        return settings;
    }
    // The settings' own reader: a wrong version or a short file leaves the
    // zeros, a wrong sentinel keeps what was read.
    file >> settings;
    return settings;
}

void cInputConfigurationArchiverRestorer::Archive(QDir showFolder)
{
    const QString folder = MakeFolder(showFolder, SHOW_SUBFOLDER_INPUT_CONFIG, "Unable to create path %s");
    const cStageBoxDiscoveryObject *rack = ConfigurationRestorersDetail::Rack();
    if (folder.isEmpty() || rack == nullptr)
        return;
    QFile file(folder + QLatin1Char('/') + INPUT_CONFIG_FILE_NAME);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(INPUT_CONFIG_FILE_NAME));
        return;
    }
    sInputConfigurationSettings settings;
    // The length comes from mStereo, so the rack's configuration must hold at least that many
    // bytes.
    std::memcpy(settings.mStereo, rack->GetInputConfiguration().data(), sizeof settings.mStereo);
    // The stream is declared after the file and so destroyed before it: its buffered text is
    // written while the file is still open.
    QTextStream stream(&file);
    stream << settings;
}

// False also stands for a file that cannot be opened and for a missing rack. Restore ignores the
// result, so only a direct caller learns whether anything was sent.
bool cInputConfigurationArchiverRestorer::RestoreInputConfiguration(const QDir &showFolder)
{
    QFile file(FilePath(showFolder, SHOW_SUBFOLDER_INPUT_CONFIG, INPUT_CONFIG_FILE_NAME));
    // Tested before opening so that a show without this file is passed over without a trace.
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(INPUT_CONFIG_FILE_NAME));
        return false;
    }
    sInputConfigurationSettings settings;
    QTextStream stream(&file);
    stream >> settings;
    cStageBoxDiscoveryObject *rack = ConfigurationRestorersDetail::Rack();
    if (rack == nullptr)
        return false;
    cStageBoxDiscoveryObject::tInputConfiguration configuration{};
    // size() counts elements, so this copy relies on tInputConfiguration having one-byte elements,
    // as many as mStereo has bytes. Both copies have to change together if either type does.
    std::memcpy(configuration.data(), settings.mStereo, configuration.size());
    rack->SendInputConfigurationSetMessage(configuration, true);
    return true;
}

void cMIDISettingsArchiverRestorer::Archive(QDir showFolder)
{
    const QString folder = MakeFolder(showFolder, SHOW_SUBFOLDER_MIDI, "Could not create path %s");
    const cStageBoxDiscoveryObject *rack = ConfigurationRestorersDetail::Rack();
    if (folder.isEmpty() || rack == nullptr)
        return;
    QFile file(folder + QLatin1Char('/') + MIDI_SETTINGS_FILE_NAME);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(MIDI_SETTINGS_FILE_NAME));
        return;
    }
    QTextStream stream(&file);
    // Two lines, the version and then the channel. Restore reads them in this order, and a new
    // layout needs a new version number that Restore knows.
    stream << CURRENT_VERSION << '\n' << rack->GetMIDIChannelNumber() << '\n';
}

// A file that is missing or has an unknown version leaves the rack's channel as it is. There is no
// test for existence first, so a show without the file leaves a trace.
void cMIDISettingsArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(FilePath(showFolder, SHOW_SUBFOLDER_MIDI, MIDI_SETTINGS_FILE_NAME));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(MIDI_SETTINGS_FILE_NAME));
        return;
    }
    QTextStream stream(&file);
    // toInt gives 0 for text that is not a number; 0 matches neither version, so such a file is
    // ignored.
    const UBYTE version = UBYTE(stream.readLine().toInt());
    const int value = stream.readLine().toInt();
    UBYTE channel = 0;
    // Version 2 values are taken as they stand, while version 1 values from 12 up fall back to 0.
    // A stored 11 stays 11 in both versions; a stored 12 stays 12 in version 2 but becomes 0 in
    // version 1.
    if (version == MIDI_SETTINGS_VERSION_2)
        channel = UBYTE(value);
    else if (version == MIDI_SETTINGS_VERSION_1)
        channel = value < 12 ? UBYTE(value) : 0;
    else
        return;
    if (cStageBoxDiscoveryObject *rack = ConfigurationRestorersDetail::Rack())
        rack->SetMIDIChannelNumber(channel);
}

void cVodazuvStartupArchiverRestorer::Archive(QDir showFolder)
{
    const QString folder = MakeFolder(showFolder, SHOW_SUBFOLDER_VODAZUV_STARTUP, "Could not create path %s");
    // mSceneManager refers to a pointer held elsewhere, so this tests its value at the time of the
    // call and not at construction.
    if (folder.isEmpty() || mSceneManager == nullptr)
        return;
    QFile file(folder + QLatin1Char('/') + VODAZUV_STARTUP_FILE_NAME);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(VODAZUV_STARTUP_FILE_NAME));
        return;
    }
    QTextStream stream(&file);
    // For scene 5 the file reads "1" and then "5,". The comma ends the number, and Restore takes
    // what stands before it.
    stream << VERSION1 << '\n' << mSceneManager->PowerUpSceneIndex() << ',' << '\n';
    stream.flush();
    file.close();
}

void cVodazuvStartupArchiverRestorer::Restore(QDir showFolder, UBYTE showVersion)
{
    QFile file(FilePath(showFolder, SHOW_SUBFOLDER_VODAZUV_STARTUP, VODAZUV_STARTUP_FILE_NAME));
    if (!file.exists())
    {
        constexpr UBYTE LAST_VERSION_WITHOUT_STARTUP = 11;
        // A show up to version 11 without the file clears the power-up scene. A show of version 12
        // or later without it leaves the current scene alone.
        if (showVersion <= LAST_VERSION_WITHOUT_STARTUP && mSceneManager != nullptr)
            mSceneManager->SetPowerUpScene(NO_POWER_UP_SCENE);
        return;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(VODAZUV_STARTUP_FILE_NAME));
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = UBYTE(stream.readLine().toInt());
    // Only newer versions are refused. A first line that is not a number reads as 0 and goes on to
    // the scene line.
    if (version > VERSION1)
    {
        ERR_TRACE("Invalid Version: %d", int(version));
        return;
    }
    // With the empty parts kept, split gives at least one part even for an empty line, so first()
    // is valid there. "5," gives "5" and an empty part, hence scene 5; "65535," comes back as
    // NO_POWER_UP_SCENE.
    const QStringList parts = stream.readLine().split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (mSceneManager != nullptr)
        mSceneManager->SetPowerUpScene(UWORD(parts.first().toUInt()));
    file.close();
}
