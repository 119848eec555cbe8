/*
 * Sets up the members of the status-text family, which differ almost only in the setup they hand
 * to the base class: target object, folder, file, partial-recall membership and failure trace. The
 * base class does the seeking, archiving and restoring with these values. Targets on the rack get
 * the rack prefix through Rack, while surface targets use their fixed name. Only the bank switcher
 * adds behaviour of its own, a message sent after its file has been read.
 */
#include "Surface/Core/ShowManagement/StatusTextArchiverRestorers.h"

#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/Protocol/MeteringProtocol.h"
#include "QVTCommon/Protocol/ClockSourceProtocol.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"
#include "QVTCommon/Protocol/IOCustomNameProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Protocol/WordClockOutProtocol.h"
#include "Surface/Core/ShowManagement/RackPrefix.h"

#include "Constants/ShowArchiveNames.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"

namespace StatusTextRestorersDetail
{
// The setup keeps bare pointers to these texts, so they must live as long as the restorers do.
// Each needs exactly one %s, which the base class fills with the file name.
const char OPEN_FAILED[] = "Could not open file %s";
const char UNABLE_TO_OPEN[] = "Unable to open file %s";
const char COULD_NOT_READ[] = "Could not read from file %s";

QString Rack(const std::string &prefix, const char *name)
{
    // The two parts are joined with nothing between them, so any separator has to be part of the
    // prefix or the name.
    return QString::fromStdString(prefix) + QLatin1String(name);
}
} // namespace StatusTextRestorersDetail

using StatusTextRestorersDetail::Rack;

// The setup is filled by position: own net object name, class name for traces, target, folder,
// file, partial-recall membership, open-failure trace. Folder and file are both strings, so
// swapping them would compile and put the file in the wrong place.
cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer(const std::string &rackPrefix)
    : cStatusTextArchiverRestorer({"Audio Clock Source Archiver Restorer", "cAudioClockSourceArchiverRestorer",
                                   Rack(rackPrefix, ClockSourceProtocol::RACK_SOURCE_NAME),
                                   SHOW_SUBFOLDER_AUDIO_CLOCK_SOURCE, AUDIO_CLOCK_SOURCE_FILE_NAME, false,
                                   StatusTextRestorersDetail::OPEN_FAILED})
{
}

// The target name takes no rack prefix, and the true makes this restorer a member of partial
// recalls.
cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer()
    : cStatusTextArchiverRestorer({"Bank Switcher Manager Archiver Restorer", "cBankSwitcherManagerArchiverRestorer",
                                   QLatin1String(BankSwitcherProtocol::OBJECT_NAME), SHOW_SUBFOLDER_BANK_SWITCHER,
                                   BANK_SWITCHER_FILE_NAME, true, StatusTextRestorersDetail::OPEN_FAILED})
{
}

// Restore calls this after SetStatus, so the unfreeze goes out behind the restored status. It is
// also sent when the version was refused, but not when the file was missing or could not be
// opened.
void cBankSwitcherManagerArchiverRestorer::AfterFileRead()
{
    if (IsFound())
        SendToTarget(BankSwitcherProtocol::PARAM_UNFREEZE_ALL, QByteArray());
}

// The blank at the start is part of the net object name; removing it would register the object
// under another name.
cExternalDeviceManagerArchiverRestorer::cExternalDeviceManagerArchiverRestorer(const std::string &rackPrefix)
    : cStatusTextArchiverRestorer(
          {" External Device Manager Archiver Restorer", "cExternalDeviceManagerArchiverRestorer",
           Rack(rackPrefix, ExternalDeviceProtocol::MANAGER_NAME), SHOW_SUBFOLDER_EXTERNAL_DEVICE_MANAGER,
           EXTERNAL_DEVICE_MANAGER_FILE_NAME, false, StatusTextRestorersDetail::UNABLE_TO_OPEN})
{
}

// The last setup field is left at its default of false, so a show without this file is recalled
// without a trace and leaves the sources as they are.
cMeteringSourcesGlobalArchiverRestorer::cMeteringSourcesGlobalArchiverRestorer(const std::string &rackPrefix)
    : cStatusTextArchiverRestorer(
          {"Metering Sources Global Archiver Restorer", "cMeteringSourcesGlobalArchiverRestorer",
           Rack(rackPrefix, MeteringProtocol::GLOBAL_METERING_SOURCES_NAME), SHOW_SUBFOLDER_METERING_SOURCES_GLOBAL,
           METERING_SOURCES_GLOBAL_FILE_NAME, false, StatusTextRestorersDetail::OPEN_FAILED})
{
}

// All instances share one folder, so the object name has to keep their files apart: an object "X"
// is kept in "X.dat", without the rack prefix. The final true makes a missing file a traced open
// failure, unlike for the rest of the family.
cPEQAttributesArchiverRestorer::cPEQAttributesArchiverRestorer(const std::string &rackPrefix,
                                                               const char *netObjectName, const char *objectName)
    : cStatusTextArchiverRestorer({netObjectName, "cPEQAttributesArchiverRestorer", Rack(rackPrefix, objectName),
                                   SHOW_SUBFOLDER_PEQ_ATTRIBUTES, QLatin1String(objectName) + QStringLiteral(".dat"),
                                   false, StatusTextRestorersDetail::COULD_NOT_READ, true})
{
}

namespace StatusTextRestorersDetail
{
// The numbering must match SouthFile: if the two disagreed, one screen's status would be kept in,
// and recalled from, the other's file.
QString SouthTarget(int screen)
{
    switch (screen)
    {
    case 0: return QString::fromLatin1(SouthConfigProtocol::PROCESSING_OBJECT_NAME);
    case 1: return QString::fromLatin1(SouthConfigProtocol::SETTINGS_OBJECT_NAME);
    default: return QString();
    }
}
// A number added here needs its case in SouthTarget too; other numbers get an empty name.
QString SouthFile(int screen)
{
    switch (screen)
    {
    case 0: return SOUTH_CONFIG_PROCESSING_FILE_NAME;
    case 1: return SOUTH_CONFIG_SETTINGS_FILE_NAME;
    default: return QString();
    }
}
} // namespace StatusTextRestorersDetail

// The screen number picks both target and file, while the folder is shared and both screens take
// part in partial recalls.
cSouthConfigManagerArchiverRestorer::cSouthConfigManagerArchiverRestorer(const char *netObjectName, int southScreen)
    : cStatusTextArchiverRestorer({netObjectName, "cSouthConfigManagerArchiverRestorer",
                                   StatusTextRestorersDetail::SouthTarget(southScreen), SHOW_SUBFOLDER_SOUTH_CONFIG,
                                   StatusTextRestorersDetail::SouthFile(southScreen), true,
                                   StatusTextRestorersDetail::OPEN_FAILED})
{
}

// A surface object, so it is sought without a rack prefix and takes part in partial recalls.
cSurfaceAESSampleRateArchiverRestorer::cSurfaceAESSampleRateArchiverRestorer()
    : cStatusTextArchiverRestorer({"Surface AES Sample Rate Archiver Restorer", "cSurfaceAESSampleRateArchiverRestorer",
                                   QString::fromLatin1(IOObjectNames::SURFACE_AES_SAMPLE_RATE),
                                   SHOW_SUBFOLDER_SURFACE_AES_SAMPLE_RATE, SURFACE_AES_SAMPLE_RATE_FILE_NAME, true,
                                   StatusTextRestorersDetail::OPEN_FAILED})
{
}

cSurfaceRTAControlArchiverRestorer::cSurfaceRTAControlArchiverRestorer()
    : cStatusTextArchiverRestorer({"Surface RTA Control Archiver Restorer", "cSurfaceRTAControlArchiverRestorer",
                                   QString::fromLatin1(RTAControlProtocol::SURFACE_RTA_CONTROL_NAME),
                                   SHOW_SUBFOLDER_SURFACE_RTA_CONTROL, SURFACE_RTA_CONTROL_FILE_NAME, true,
                                   StatusTextRestorersDetail::UNABLE_TO_OPEN})
{
}

// The flag decides target, file and membership together. The rack prefix is read once, during
// construction, and only for the rack's side; a prefix that changes later does not move an
// existing restorer to another target.
cWordClockBNCControllerArchiverRestorer::cWordClockBNCControllerArchiverRestorer(const char *netObjectName,
                                                                                 bool surface)
    : cStatusTextArchiverRestorer(
          {netObjectName, "cWordClockBNCControllerArchiverRestorer",
           surface ? QString::fromLatin1(WordClockOutProtocol::SURFACE_BNC_CONTROLLER_NAME)
                   : Rack(CurrentRackPrefix(), RackObjectNames::WORD_CLOCK_BNC_CONTROLLER),
           SHOW_SUBFOLDER_WORD_CLOCK_BNC_CONTROLLER,
           surface ? SURFACE_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME : STAGEBOX_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME,
           surface, StatusTextRestorersDetail::OPEN_FAILED})
{
}

// A rack object, left out of partial recalls like the others that take the prefix as an argument.
cWordClockOutArchiverRestorer::cWordClockOutArchiverRestorer(const std::string &rackPrefix)
    : cStatusTextArchiverRestorer({"Word Clock Out Archiver Restorer", "cWordClockOutArchiverRestorer",
                                   Rack(rackPrefix, WordClockOutProtocol::RACK_WORD_CLOCK_OUT_NAME),
                                   SHOW_SUBFOLDER_WORD_CLOCK_OUT, WORD_CLOCK_OUT_FILE_NAME, false,
                                   StatusTextRestorersDetail::OPEN_FAILED})
{
}

// Chooses target and file by side as the BNC controller does, but neither side is a partial-recall
// member. Both files lie in one folder, so their names must differ.
cIOCustomNamesArchiverRestorer::cIOCustomNamesArchiverRestorer(const char *netObjectName, bool surface)
    : cStatusTextArchiverRestorer({netObjectName, "cIOCustomNamesArchiverRestorer",
                                   surface ? QString::fromLatin1(IOCustomNameProtocol::SURFACE_OBJECT_NAME)
                                           : Rack(CurrentRackPrefix(), IOCustomNameProtocol::RACK_OBJECT_NAME),
                                   SHOW_SUBFOLDER_IO_CUSTOM_NAMES,
                                   surface ? SURFACE_IO_CUSTOM_NAMES_FILENAME : STAGEBOX_IO_CUSTOM_NAMES_FILENAME,
                                   false, StatusTextRestorersDetail::OPEN_FAILED})
{
}

// The prefix is used only to build the target name; folder and file name are the same for any
// rack, so the show holds one such file.
cSennheiserMediaControlManagerArchiverRestorer::cSennheiserMediaControlManagerArchiverRestorer(
    const std::string &rackPrefix)
    : cStatusTextArchiverRestorer({"Sennheiser Media Control Manager Archiver Restorer",
                                   "cSennheiserMediaControlManagerArchiverRestorer",
                                   Rack(rackPrefix, SennheiserMediaControlProtocol::MANAGER_NAME),
                                   SHOW_SUBFOLDER_SENNHEISER_MEDIA_CONTROL_MANAGER,
                                   SENNHEISER_MEDIA_CONTROL_MANAGER_FILE_NAME, false,
                                   StatusTextRestorersDetail::UNABLE_TO_OPEN})
{
}
