/*
 * Holds the operator preferences as atomic bytes and keeps them in step with a text file, the
 * linked objects and the PEQ width switch. Values come in by two routes: file text goes through
 * ReadFile and is announced value by value, while a message from a linked object goes through
 * SetPreference, which also rewrites the file. Both compare with the stored value first, so an
 * unchanged value causes no announcement. The file is a version number followed by bare values,
 * and LinesOfVersion is the one place that says which preference each line belongs to.
 */
#include "Surface/Core/PreferencesManager/PreferencesManager.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Qt/TextLines.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "Surface/Core/PreferencesManager/PEQWidthLatchDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <vector>

namespace
{
constexpr qint64 MAX_LINE_LENGTH = 64;

// Does no range check: an id below PARAMETER_BASE would wrap to a huge index. Callers pass ids
// that passed IsPreferenceId or come from LinesOfVersion.
size_t Index(UWORD id) { return size_t(id - PARAMETER_BASE); }

QString ReadLine(QTextStream &stream) { return ReadWholeLine(stream, MAX_LINE_LENGTH); }

// Both ends are included, and the ids between them must stay consecutive, because the ranges below
// describe file lines.
std::vector<UWORD> Range(UWORD first, UWORD last)
{
    std::vector<UWORD> ids;
    for (UWORD id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The value lines a file of the given version holds, in file order.
std::vector<UWORD> LinesOfVersion(int version)
{
    // The I/O screen's lines of the files before version 5.
    const std::vector<UWORD> ioLines = {PREF_IO_CONFIRM_REASSIGN, PREF_IO_ASSIGN_MODE, PREF_IO_FULLSCREEN,
                                        PREF_IO_RADIO_MODE};
    // The lines carry no names, so this order is the file format itself. Reordering or inserting
    // an id in an existing version would load old files into the wrong preferences; a new
    // preference needs a new version.
    std::vector<UWORD> ids;
    auto append = [&ids](const std::vector<UWORD> &more) { ids.insert(ids.end(), more.begin(), more.end()); };
    switch (version)
    {
    case 1:
        append(Range(PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, PREF_SCENE_STORE_CONFIRMATION));
        append(Range(PREF_SCENE_AUTO_UPDATE, PREF_SCENE_GO_ON_TOUCH));
        append(ioLines);
        break;
    case 2:
        append(Range(PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, PREF_SCENE_STORE_CONFIRMATION));
        append(Range(PREF_SCENE_DISPLAY_LAST_RECALLED, PREF_SCENE_DISABLE_SURFACE_CONTROLS));
        append(ioLines);
        break;
    case 3:
    case 4:
        append(Range(PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, PREF_SCENE_IMPORT_CONFIRMATION));
        append(ioLines);
        // Version 4 is version 3 with one more line at the end.
        if (version == 4)
            ids.push_back(PREF_PEQ_WIDTH_LATCH);
        break;
    case 5:
    case 6:
        append(Range(PREF_AUTO_PLAY_NEXT_USB_AUDIO_TRACK, PREF_SCENE_IMPORT_CONFIRMATION));
        append(Range(PREF_IO_CONFIRM_REASSIGN, PREF_IO_RADIO_MODE));
        append({PREF_PEQ_WIDTH_LATCH, PREF_RF_DEVICE_LIST_SORT_MODE});
        if (version == 6)
            append({PREF_DISCONNECT_IP_CONTROLLERS_ON_SURFACE_LOCK, PREF_DISCONNECT_GPIO_CONTROLLERS_ON_SURFACE_LOCK,
                    PREF_SCENE_AUTO_TRACKING_CONFIRMATION});
        break;
    // An unknown version yields no lines; ReadFile has rejected such a number before it asks.
    default:
        break;
    }
    return ids;
}
} // namespace

const char *const cPreferencesManager::OBJECT_NAME = PreferencesManagerProtocol::OBJECT_NAME;

QString cPreferencesManager::DefaultFilePath() { return GetServicePaths().mPreferencesFilePath; }

cPreferencesManager::cPreferencesManager(cPEQWidthLatchDriver *driver, const QString &filePath)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PREFERENCE_PARAMETERS), mDriver(driver), mFilePath(filePath)
{
    // Defaults go in before the file is read, so a preference that an older file version has no
    // line for keeps a defined value.
    for (UWORD i = 0; i < NUMBER_OF_PREFERENCE_PARAMETERS; ++i)
        mValues[i].store(PreferenceDefault(UWORD(PARAMETER_BASE + i)));

    QFile file(mFilePath);
    if (!file.exists())
    {
        WriteFile();
    }
    else if (file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        QTextStream stream(&file);
        ReadFile(stream);
        file.close();
    }
    else
    {
        ERR_TRACE("Unable to read preferences file %s", qPrintable(mFilePath));
    }
    // Loading only fills mValues, so the switch driver has to be told separately once the final
    // value is known.
    SetPEQWidthLatchOnSwitch(GetBoolPreference(PREF_PEQ_WIDTH_LATCH));
}

cPreferencesManager::~cPreferencesManager() = default;

UBYTE cPreferencesManager::GetPreference(UWORD id) const
{
    return IsPreferenceId(id) ? mValues[Index(id)].load() : 0;
}

void cPreferencesManager::Announce(UWORD id, UBYTE value)
{
    cJTNetMessage message(1);
    message.SetDataBufferUBYTE(value, 0);
    Publish(id, message);
}

void cPreferencesManager::LoadPreference(UWORD id, UBYTE value)
{
    // The exchange stores the value and returns the old one in a single atomic step, so getters on
    // other threads see either the old or the new byte.
    if (mValues[Index(id)].exchange(value) != value)
        Announce(id, value);
}

void cPreferencesManager::LoadPreference(QTextStream &stream, UWORD id, bool &error)
{
    // Taken before the read, because reading the last line also leaves the stream at its end, and
    // that line is still valid.
    const bool ended = stream.atEnd();
    const QString line = ReadLine(stream);
    if (IsBytePreference(id))
    {
        bool ok = false;
        // "255" is accepted; "256", an empty line or text that is not a number marks the file as
        // bad and leaves the preference as it was.
        const uint value = line.toUInt(&ok);
        if (ended || !ok || value > 0xFF)
        {
            error = true;
            return;
        }
        LoadPreference(id, UBYTE(value));
        return;
    }
    if (ended || line.isEmpty())
    {
        error = true;
        return;
    }
    // The comparison is exact: "true" gives true, while other text, "True" or "1" included, gives
    // false without an error.
    LoadPreference(id, BoolToUBYTE(line == QLatin1String("true")));
}

bool cPreferencesManager::ReadFile(QTextStream &stream)
{
    bool error = stream.atEnd();
    bool ok = false;
    const int version = ReadLine(stream).toInt(&ok);
    if (!ok || version < 1 || version > FILE_VERSION)
        error = true;
    if (!error)
    {
        // A bad line does not stop the loop. The lines after it are still applied and announced,
        // then SetDefaults below takes everything back, so linked objects can briefly see values
        // from a rejected file.
        for (UWORD id : LinesOfVersion(version))
        {
            LoadPreference(stream, id, error);
            // Versions before the recall confirmation existed asked for it
            // whenever they asked before a store.
            if (id == PREF_SCENE_STORE_CONFIRMATION && version <= 2)
                LoadPreference(PREF_SCENE_RECALL_CONFIRMATION, GetPreference(PREF_SCENE_STORE_CONFIRMATION));
        }
    }
    if (!error)
        return true;
    DIAGNOSTIC_TRACE("Saved preferences file invalid or missing. Resetting.");
    // Must come before WriteFile, which saves whatever values are current.
    SetDefaults();
    WriteFile();
    return false;
}

void cPreferencesManager::SetDefaults()
{
    // Announced, so linked screens never keep showing a value this object
    // has just dropped.
    for (UWORD id = PARAMETER_BASE; id < PARAMETER_BASE + NUMBER_OF_PREFERENCE_PARAMETERS; ++id)
        if (IsPreferenceId(id))
            LoadPreference(id, PreferenceDefault(id));
}

void cPreferencesManager::WriteFile()
{
    const QString folder = QFileInfo(mFilePath).absolutePath();
    if (!QDir().mkpath(folder))
    {
        ERR_TRACE("Unable to create path %s", qPrintable(folder));
        return;
    }
    QFile file(mFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Error Writing Preferences File");
    }
    else
    {
        QTextStream stream(&file);
        stream << FILE_VERSION << '\n';
        // Uses the same list as ReadFile, so the two cannot disagree on the order. The current
        // version is written whatever version was read.
        for (UWORD id : LinesOfVersion(FILE_VERSION))
        {
            if (IsBytePreference(id))
                stream << int(GetPreference(id)) << '\n';
            else
                stream << (GetBoolPreference(id) ? "true" : "false") << '\n';
        }
        // The text stream buffers its output and outlives the close below, so the text must be
        // pushed into the file first.
        stream.flush();
        file.close();
    }
    SyncFS();
}

void cPreferencesManager::LoadFromShowFile(QTextStream &stream)
{
    // The result can be ignored: after invalid text the values are the defaults, and the two calls
    // below then save and apply those.
    ReadFile(stream);
    WriteFile();
    SetPEQWidthLatchOnSwitch(GetBoolPreference(PREF_PEQ_WIDTH_LATCH));
}

void cPreferencesManager::ControlBlocked()
{
    // Needed because this may be called from any thread, while publishing belongs to the dispatch
    // thread or a holder of its lock.
    cSyscallPollLocker lock;
    cJTNetMessage message(0);
    Publish(PREF_CONTROL_BLOCKED, message);
}

void cPreferencesManager::SetPEQWidthLatchOnSwitch(bool latching)
{
    if (mDriver)
        mDriver->SetPEQWidthSwitchDriverLatching(latching);
}

void cPreferencesManager::SetPreference(UWORD id, const cJTNetMessage &message)
{
    if (message.GetLength() < 1)
    {
        ERR_TRACE("Preference message 0x%X without a value", id);
        return;
    }
    const UBYTE raw = message.GetDataBufferUBYTE(0);
    // Booleans are reduced to one stored form, so two raw bytes that mean the same do not count as
    // a change.
    const UBYTE value = IsBytePreference(id) ? raw : BoolToUBYTE(UBYTEToBool(raw));
    // Ends here for a repeated value, which spares a file write and stops a value echoed by a
    // linked object from circulating.
    if (mValues[Index(id)].exchange(value) == value)
        return;
    WriteFile();
    InformOtherObjects(message);
}

void cPreferencesManager::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD id = message.mMethod;
    if (!IsPreferenceId(id))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Runs before SetPreference, and even when the value is unchanged, since SetPreference returns
    // early then. The length is tested here because SetPreference makes its own test only
    // afterwards.
    if (id == PREF_PEQ_WIDTH_LATCH && message.GetLength() >= 1)
        SetPEQWidthLatchOnSwitch(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    SetPreference(id, message);
}

void cPreferencesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (!IsPreferenceId(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // Gives a newly linked object the current value, addressed to that object alone rather than
    // published to all. The message carries the receiver's own parameter number, which may differ
    // from the preference id.
    cJTNetMessage message(1);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    message.SetDataBufferUBYTE(GetPreference(sourceMethod), 0);
    SyscallSendMessage(message);
}
