/*
 * Carries single settings between their owners and a show. An owner's change arrives over a link
 * in EntrypointMessage and is stored in a member; Archive writes that member below a version line.
 * Restore goes the other way: it reads the text into the member, then sends it on the parameter
 * that is linked to the owner. Without the links nothing reaches the mirror, so CreateAssignments
 * has to run before the first Archive, except for the east page. A missing file switches the MCA
 * settings and the virtual sound check off, while the other mirrors keep what they hold.
 */
#include "Surface/Core/ShowManagement/NetObjectArchiverRestorers.h"

#include "Constants/ShowArchiveNames.h"
#include "QVTCommon/Protocol/AutoMicMixerProtocol.h"
#include "QVTCommon/Protocol/ChannelObjectNames.h"
#include "QVTCommon/Protocol/ProcessingOrderingProtocol.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"
#include "Surface/Core/MCAActivationManager/MCAActivationManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/PreAmpOptionProtocol.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace MAR = MirrorArchiverRestorer;

namespace NetObjectArchiverRestorersDetail
{
const char *const AUTO_MIC_MIXER = AutoMicMixerProtocol::RACK_OBJECT_NAME;
const char *const SOFT_ROTARIES_CONTROL_MANAGER = TFTSoftRotaryProtocol::SOFT_ROTARIES_CONTROL_MANAGER_NAME;
// A printf format, not a finished name: it takes the rack prefix and a number counted from 1.
const char *const PROCESSING_ORDERING_SELECT = ChannelObjectNames::PROCESSING_ORDERING_SELECT;

const char *TrueFalse(bool value)
{
    // The restorers compare with exactly "true" and take other text as false, so changing this
    // spelling would turn the flags of existing shows off.
    return value ? "true" : "false";
}

// Opens a show file for reading: false when it is missing (`*missing` set)
// or cannot be opened (traced with its name).
bool OpenForReading(QFile &file, const QString &path, const QString &fileName, const char *openTrace,
                    bool *missing = nullptr)
{
    // The name is set before the test because exists() asks about the file that this object names.
    file.setFileName(path);
    // Set on both outcomes, so a caller can tell a show without the file (send defaults) from a
    // file that exists but fails to open (leave the settings alone).
    if (missing != nullptr)
        *missing = !file.exists();
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE(openTrace, qPrintable(fileName));
        return false;
    }
    return true;
}
} // namespace NetObjectArchiverRestorersDetail

using NetObjectArchiverRestorersDetail::OpenForReading;
using NetObjectArchiverRestorersDetail::TrueFalse;

// --- automatic mic mixer PAFL source point -----------------------------------

const QString &cAMMPAFLSourcePointArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_AMM_PAFL_SOURCE;
const QString &cAMMPAFLSourcePointArchiverRestorer::FILE_NAME = ::AMM_PAFL_SOURCE_POINT_FILE_NAME;

cAMMPAFLSourcePointArchiverRestorer::cAMMPAFLSourcePointArchiverRestorer(const std::string &rackPrefix)
    : cMirrorArchiverRestorer("AMM PAFL Source Point Archiver Restorer", NUMBER_OF_PARAMETERS)
    , mRackPrefix(rackPrefix)
{
}

void cAMMPAFLSourcePointArchiverRestorer::CreateAssignments()
{
    // The rack's own prefix picks the mixer. The constructor merely keeps that prefix; the link is
    // made here.
    Link(mRackPrefix + NetObjectArchiverRestorersDetail::AUTO_MIC_MIXER, AutoMicMixerProtocol::RACK_PAFL_SOURCE,
         M_SOURCE_POINT);
}

void cAMMPAFLSourcePointArchiverRestorer::Archive(QDir showFolder)
{
    // Declared before the stream on purpose: the stream is destroyed first and flushes its text
    // while the file is still open.
    QFile file;
    if (!MAR::OpenForWriting(file, showFolder, SUBDIRECTORY, FILE_NAME, "Could Not create path %s",
                             "Could not write file %s"))
        return;
    QTextStream stream(&file);
    // A UBYTE is promoted to int by the stream and written as digits, not as a character: source
    // point 3 gives the lines "1" and "3".
    stream << CURRENT_VERSION << '\n' << mSourcePoint << '\n';
}

void cAMMPAFLSourcePointArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file;
    if (!OpenForReading(file, MAR::FilePath(showFolder, SUBDIRECTORY, FILE_NAME), FILE_NAME, "Could not open file %s"))
        return;
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    // Just the one known version is accepted. A refused file changes neither the mirror nor the
    // mixer.
    if (version != CURRENT_VERSION)
    {
        ERR_TRACE("Unhandled Version %d", int(version));
        return;
    }
    const QString line = MAR::ReadLine(stream);
    // The file ended after its version line, so there is no value to recall and the mirror keeps
    // its own.
    if (line.isNull())
        return;
    // Stored first, because the call below sends the member and takes no argument.
    mSourcePoint = UBYTE(MAR::LineValue(line));
    InformOtherObjectsOfNewSourcePoint();
}

void cAMMPAFLSourcePointArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_SOURCE_POINT)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The value is stored and not sent on, so a change that came in over the link does not go out
    // again from here.
    if (HasValue(message, 1))
        mSourcePoint = message.GetDataBufferUBYTE(0);
}

// --- east page -----------------------------------------------------------------

const QString &cEastPageArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_EAST_PAGE;
const QString &cEastPageArchiverRestorer::EAST_PAGE_FILE_NAME = ::EAST_PAGE_FILE_NAME;

cEastPageArchiverRestorer::cEastPageArchiverRestorer()
    : cMirrorArchiverRestorer("East Page Archiver Restorer", M_EPAR_NUMBER_OF_PARAMETERS)
{
    // These links need no rack prefix, just a fixed object name, so they can be made at
    // construction.
    const std::string rotaries = NetObjectArchiverRestorersDetail::SOFT_ROTARIES_CONTROL_MANAGER;
    Link(rotaries, TFTSoftRotaryProtocol::CONTROL_MANAGER_P_PROCESSING_PAGE, M_EPAR_PROCESSING_SWITCH_VALUE);
    Link(rotaries, TFTSoftRotaryProtocol::CONTROL_MANAGER_P_SETTINGS_PAGE, M_EPAR_SETTINGS_SWITCH_VALUE);
}

void cEastPageArchiverRestorer::Archive(QDir showFolder)
{
    QFile file;
    if (!MAR::OpenForWriting(file, showFolder, SUBDIRECTORY, EAST_PAGE_FILE_NAME, "Could not create path %s",
                             "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    // Processing first, then settings: Restore tells the two apart by line position alone.
    stream << CURRENT_VERSION << '\n' << mProcessingSwitchValue << '\n' << mSettingsSwitchValue << '\n';
}

void cEastPageArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file;
    if (!OpenForReading(file, MAR::FilePath(showFolder, SUBDIRECTORY, EAST_PAGE_FILE_NAME), EAST_PAGE_FILE_NAME,
                        "Could not open file %s"))
        return;
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    // Refuses files newer than this code and reads older version numbers in the same layout.
    if (version > CURRENT_VERSION)
    {
        ERR_TRACE("Invalid East Page Version");
        return;
    }
    // Only what differs from the mirror goes out: the soft rotaries need not
    // redraw a page that is already showing.
    const struct
    {
        // A reference, so that storing through the table changes the member itself and the next
        // recall compares with the new value.
        UBYTE &mValue;
        UWORD mMethod;
    } values[] = {{mProcessingSwitchValue, M_EPAR_PROCESSING_SWITCH_VALUE},
                  {mSettingsSwitchValue, M_EPAR_SETTINGS_SWITCH_VALUE}};
    for (const auto &value : values)
    {
        // The table order has to match the line order in Archive. With the mirror at 1 and 0 and
        // the file holding 1 and 2, the first pass sends nothing and the second stores and sends 2
        // for the settings switch.
        const QString line = MAR::ReadLine(stream);
        // A file that stops here leaves the remaining switch untouched; a switch handled earlier
        // in the loop stays recalled.
        if (line.isNull())
            return;
        const UBYTE read = UBYTE(MAR::LineValue(line));
        if (read == value.mValue)
            continue;
        value.mValue = read;
        SendByte(value.mMethod, read);
    }
}

void cEastPageArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod == M_EPAR_PROCESSING_SWITCH_VALUE || message.mMethod == M_EPAR_SETTINGS_SWITCH_VALUE)
    {
        // A message that is too short is dropped here, not handed to the base class, since the
        // parameter is this object's own.
        if (!HasValue(message, 1))
            return;
        (message.mMethod == M_EPAR_PROCESSING_SWITCH_VALUE ? mProcessingSwitchValue : mSettingsSwitchValue) =
            message.GetDataBufferUBYTE(0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// --- MCA settings ----------------------------------------------------------------

const QString &cMCASettingsArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_MCA_SETTINGS;
const QString &cMCASettingsArchiverRestorer::MCA_SETTINGS_FILENAME = ::MCA_SETTINGS_FILENAME;

cMCASettingsArchiverRestorer::cMCASettingsArchiverRestorer()
    : cMirrorArchiverRestorer("MCA Settings Archiver Restorer", NUMBER_OF_PARAMETERS)
{
}

void cMCASettingsArchiverRestorer::CreateAssignments()
{
    const std::string manager = cMCAActivationManager::OBJECT_NAME;
    // The modes take consecutive parameters on both sides: MCA index 0 is 0x1000 here and index 23
    // is 0x1017, directly below M_STATE at 0x1018.
    for (int n = 0; n < NUMBER_OF_MCAS; ++n)
        Link(manager, UWORD(cMCAActivationManager::PARAM_MCA_MODE + n), UWORD(M_FIRST_MODE + n));
    Link(manager, cMCAActivationManager::PARAM_STATE, M_STATE);
}

void cMCASettingsArchiverRestorer::Archive(QDir showFolder)
{
    QFile file;
    if (!MAR::OpenForWriting(file, showFolder, SUBDIRECTORY, MCA_SETTINGS_FILENAME, "Could not create path %s",
                             "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    // The version has a line of its own; the 24 modes and then the state share the second line,
    // each followed by a separator, the last one included.
    stream << VERSION1 << '\n';
    for (bool mode : mModes)
        stream << TrueFalse(mode) << DATA_SEPERATOR;
    stream << UBYTE(mState) << DATA_SEPERATOR << '\n';
}

void cMCASettingsArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    // Starts with every mode false, which doubles as the default set for a missing file or one
    // that is too new.
    std::array<bool, NUMBER_OF_MCAS> modes{};
    QFile file;
    bool missing = false;
    if (!OpenForReading(file, MAR::FilePath(showFolder, SUBDIRECTORY, MCA_SETTINGS_FILENAME), MCA_SETTINGS_FILENAME,
                        "Could not open file %s", &missing))
    {
        // A show from before the MCAs had settings: every MCA off.
        if (missing)
            StoreAndSend(modes, 0, NUMBER_OF_MCAS + 1);
        // A file that exists but could not be opened ends here with nothing sent.
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    if (version > VERSION1)
    {
        ERR_TRACE("Invalid Version: %d", int(version));
        // A newer file is treated like a missing one: the modes go off and the state to 0, instead
        // of leaving the previous show's settings active.
        StoreAndSend(modes, 0, NUMBER_OF_MCAS + 1);
        return;
    }
    const QString line = MAR::ReadLine(stream);
    // The closing separator makes a complete line split into 26 fields, the last one empty, so the
    // count below is capped at 25. An empty line would still split into one empty field, hence its
    // separate test, which gives 0.
    const QStringList fields = line.split(QLatin1Char(DATA_SEPERATOR), Qt::KeepEmptyParts);
    // A value the file does not carry is not sent.
    const int count = line.isEmpty() ? 0 : std::min(int(fields.size()), NUMBER_OF_MCAS + 1);
    // Bounded by both the fields present and the number of MCAs, so neither the list nor the array
    // is read past its end.
    for (int n = 0; n < std::min(count, NUMBER_OF_MCAS); ++n)
        modes[size_t(n)] = fields.at(n) == QLatin1String("true");
    // The state is the 25th field, index 24. When it is absent the 0 is a mere filler:
    // StoreAndSend does not use it at a count of 24 or less.
    const int state = count > NUMBER_OF_MCAS ? MAR::LineValue(fields.at(NUMBER_OF_MCAS)) : 0;
    StoreAndSend(modes, state, count);
}

void cMCASettingsArchiverRestorer::StoreAndSend(const std::array<bool, NUMBER_OF_MCAS> &modes, int state, int fields)
{
    // With 5 fields, modes 0 to 4 are stored and sent and the other 19 stay as the mirror holds
    // them.
    for (int n = 0; n < std::min(fields, NUMBER_OF_MCAS); ++n)
    {
        mModes[size_t(n)] = modes[size_t(n)];
        InformOtherObjectsOfNewMCASetting(modes[size_t(n)] ? 1 : 0, UWORD(M_FIRST_MODE + n));
    }
    // The state counts as the field after the last mode, so it is touched just when the count is
    // 25.
    if (fields <= NUMBER_OF_MCAS)
        return;
    mState = state;
    InformOtherObjectsOfNewMCASetting(UBYTE(state), M_STATE);
}

void cMCASettingsArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // One range test covers modes and state because their numbers are contiguous. A parameter
    // added between or after them needs this test and the index below to change with it.
    if (method < M_FIRST_MODE || method > M_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasValue(message, 1))
        return;
    // The state has to be picked out first: its offset of 24 would lie one past the end of the
    // mode array. A mode at 0x1005 has index 5.
    if (method == M_STATE)
        mState = message.GetDataBufferUBYTE(0);
    else
        mModes[size_t(method - M_FIRST_MODE)] = message.GetDataBufferUBYTE(0) != 0;
}

// --- per-input flags ---------------------------------------------------------------

cPerInputFlagsArchiverRestorer::cPerInputFlagsArchiverRestorer(const char *name, const std::string &rackPrefix,
                                                               QString folder, QString fileName,
                                                               const char *versionTrace)
    : cMirrorArchiverRestorer(name, NUMBER_OF_INPUTS)
    , mRackPrefix(rackPrefix)
    , mFolder(std::move(folder))
    , mFileName(std::move(fileName))
    , mVersionTrace(versionTrace)
{
}

void cPerInputFlagsArchiverRestorer::Archive(QDir showFolder)
{
    QFile file;
    // Folder and file name come from the derived class, so one Archive and one Restore serve both
    // kinds of flag.
    if (!MAR::OpenForWriting(file, showFolder, mFolder, mFileName, "Could not create path %s",
                             "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    stream << CURRENT_VERSION << '\n';
    // The line position is the input number; no index is written, so the order must stay that of
    // the array.
    for (bool flag : mFlags)
        stream << TrueFalse(flag) << '\n';
}

void cPerInputFlagsArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file;
    // A missing file is passed over silently and one that cannot be opened is traced; the flags
    // stay as they are in both cases.
    if (!OpenForReading(file, MAR::FilePath(showFolder, mFolder, mFileName), mFileName, "Could not read from file %s"))
        return;
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    if (version != CURRENT_VERSION)
    {
        // The derived class supplies the whole text, passed as an argument so that a percent sign
        // in it is not taken as a format.
        ERR_TRACE("%s", mVersionTrace);
        return;
    }
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        const QString line = MAR::ReadLine(stream);
        // A short file recalls what it has. After 10 flag lines, inputs 0 to 9 have been stored
        // and sent, and inputs 10 to 127 keep their flags.
        if (line.isNull())
            return;
        // The line is compared as it stands, without trimming; a blank line counts as false and is
        // still sent.
        mFlags[size_t(n)] = line == QLatin1String("true");
        InformOfFlag(mFlags[size_t(n)] ? 1 : 0, UWORD(PARAMETER_BASE + n));
    }
}

void cPerInputFlagsArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    // The upper bound is exclusive, which keeps the index below at 127 or less.
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_INPUTS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasValue(message, 1))
        mFlags[size_t(method - PARAMETER_BASE)] = message.GetDataBufferUBYTE(0) != 0;
}

const QString &cPreAmpOptionArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_PREAMP_OPTION;
const QString &cPreAmpOptionArchiverRestorer::PREAMP_OPTION_FILE_NAME = ::PREAMP_OPTION_FILE_NAME;

cPreAmpOptionArchiverRestorer::cPreAmpOptionArchiverRestorer(const std::string &rackPrefix)
    : cPerInputFlagsArchiverRestorer("PreAmp Option Archiver Restorer", rackPrefix, SUBDIRECTORY,
                                     PREAMP_OPTION_FILE_NAME, "Invalid PreampOption Version")
{
}

void cPreAmpOptionArchiverRestorer::CreateAssignments()
{
    const std::string manager = mRackPrefix + PreAmpOptionProtocol::OBJECT_NAME;
    // One manager holds the options of all inputs on consecutive parameters, so the input index is
    // added on both sides.
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
        Link(manager, UWORD(PreAmpOptionProtocol::P_FIRST_INPUT + n), UWORD(PARAMETER_BASE + n));
}

const QString &cProcessingOrderingArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_PROCESSING_ORDERING;
const QString &cProcessingOrderingArchiverRestorer::PROCESSING_ORDERING_FILE_NAME =
    ::PROCESSING_ORDERING_FILE_NAME;

cProcessingOrderingArchiverRestorer::cProcessingOrderingArchiverRestorer(const std::string &rackPrefix)
    : cPerInputFlagsArchiverRestorer("Processing Ordering Archiver Restorer", rackPrefix, SUBDIRECTORY,
                                     PROCESSING_ORDERING_FILE_NAME, "Invalid Processing Ordering Version")
{
}

void cProcessingOrderingArchiverRestorer::CreateAssignments()
{
    for (int n = 0; n < NUMBER_OF_INPUTS; ++n)
    {
        // Here each input has a select object of its own, so the object name changes and the
        // source parameter stays the same. Names count from 1: index 0 links to the select
        // numbered 1 and is mirrored on PARAMETER_BASE.
        const QString select = QString::asprintf(NetObjectArchiverRestorersDetail::PROCESSING_ORDERING_SELECT,
                                                 mRackPrefix.c_str(), n + 1);
        Link(select.toStdString(), ProcessingOrderingProtocol::SELECT_P_PEQ_COMP, UWORD(PARAMETER_BASE + n));
    }
}

// --- virtual sound check ---------------------------------------------------------------

const QString &cVirtualSoundCheckArchiverRestorer::SUBDIRECTORY = ::SHOW_SUBFOLDER_VIRTUAL_SOUNDCHECK;
const QString &cVirtualSoundCheckArchiverRestorer::VIRTUAL_SOUNDCHECK_FILE_NAME =
    ::VIRTUAL_SOUNDCHECK_FILE_NAME;

cVirtualSoundCheckArchiverRestorer::cVirtualSoundCheckArchiverRestorer(const std::string &rackPrefix)
    : cMirrorArchiverRestorer("Virtual Sound Check Archiver Restorer Name", 1)
    , mRackPrefix(rackPrefix)
{
}

void cVirtualSoundCheckArchiverRestorer::CreateAssignments()
{
    Link(mRackPrefix + ChannelMapperProtocol::OBJECT_NAME, ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE, M_STATE);
}

void cVirtualSoundCheckArchiverRestorer::Archive(QDir showFolder)
{
    QFile file;
    if (!MAR::OpenForWriting(file, showFolder, SUBDIRECTORY, VIRTUAL_SOUNDCHECK_FILE_NAME,
                             "Could not create path %s", "Could not write to file %s"))
        return;
    QTextStream stream(&file);
    // The state is written as a decimal number, not as true or false, and read back the same way.
    stream << CURRENT_VERSION << '\n' << mState << '\n';
}

void cVirtualSoundCheckArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file;
    bool missing = false;
    if (!OpenForReading(file, MAR::FilePath(showFolder, SUBDIRECTORY, VIRTUAL_SOUNDCHECK_FILE_NAME),
                        VIRTUAL_SOUNDCHECK_FILE_NAME, "Could not read from file %s", &missing))
    {
        // A show from before the virtual sound check: it is off.
        if (missing)
        {
            // Sent as well as stored, so that a mode left on by the previous show is switched off
            // at its owner too.
            mState = 0;
            InformOtherObjectsOfNewState();
        }
        // Reached also when the file exists but could not be opened; then nothing is stored or
        // sent.
        return;
    }
    QTextStream stream(&file);
    const UBYTE version = UBYTE(MAR::LineValue(MAR::ReadLine(stream)));
    // Another version leaves the mode alone, unlike a missing file, which turns it off.
    if (version != CURRENT_VERSION)
    {
        ERR_TRACE("Invalid Virtual SoundCheck Version");
        return;
    }
    const QString line = MAR::ReadLine(stream);
    // With a version line and nothing after it, the current state is kept.
    if (line.isNull())
        return;
    mState = MAR::LineValue(line);
    InformOtherObjectsOfNewState();
}

void cVirtualSoundCheckArchiverRestorer::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // One byte is enough. Storing it without sending keeps the link from being answered with its
    // own value.
    if (HasValue(message, 1))
        mState = message.GetDataBufferUBYTE(0);
}
