/*
 * Keeps three lists of processing libraries in memory, one per location, and mirrors each to a
 * text file. A file is read at start or, for USB, when a drive appears: ValidateVersionString
 * opens it, the version line picks the record format and AddLibrariesFromFile fills the list.
 * After that the list leads: a create, delete or rename message changes it first, the location's
 * whole file is rewritten from it, and the message is passed on to other objects. Name, location
 * and type together form a key that must be unique, so new and renamed libraries are checked
 * before they enter a list.
 */
#include "Surface/Core/LibraryFileManager/LibraryFileManager.h"

#include "Common/Qt/AtomicFileSave.h"
#include "Constants/ModuleConstants.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/Protocol/LibraryFileManagerProtocol.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

namespace LFMP = LibraryFileManagerProtocol;

namespace LibraryFileManagerDetail
{
const QString VERSION_START = QStringLiteral("{START_JT_VERSION}");
const QString VERSION_END = QStringLiteral("{END_JT_VERSION}");
const QString PLACEHOLDER_NAME = QStringLiteral("NoNameSetYet");
} // namespace LibraryFileManagerDetail

cLibraryFileManager::cLibraryFileManager()
    : cLibraryFileManager(GetServicePaths().mFactoryLibraryFilePath, GetServicePaths().mUserLibraryFilePath,
                          GetServicePaths().mUSBLibraryFilePath)
{
}

cLibraryFileManager::cLibraryFileManager(const QString &factoryFile, const QString &userFile,
                                         const QString &usbRelativeFile)
    : cNetObject(LFMP::OBJECT_NAME, LFMP::NUMBER_OF_PARAMETERS), mUSBRelativeFile(usbRelativeFile)
{
    mFilePaths[LIBRARY_LOCATION_FACTORY] = factoryFile;
    mFilePaths[LIBRARY_LOCATION_USER] = userFile;
    CreateAssignments();
    // The factory store first: users' libraries come after it.
    ValidateVersionString(LIBRARY_LOCATION_FACTORY);
    ValidateVersionString(LIBRARY_LOCATION_USER);
    // The USB path is still empty here, so this call returns at once. The store is filled later,
    // when M_USB_STATE reports a drive and USBHotplugChanged sets the path.
    ValidateVersionString(LIBRARY_LOCATION_USB);
}

cLibraryFileManager::~cLibraryFileManager() = default;

void cLibraryFileManager::CreateAssignments()
{
    // A program without the hot-plug watch has no USB store; the link then
    // drops out instead of holding up the builder.
    RequestOptionalParameterLink(LFMP::USB_HOTPLUG_FILE_MANAGER, LFMP::USB_HOTPLUG_P_PRESENT, LFMP::OBJECT_NAME,
                                 LFMP::M_USB_STATE, 1, false);
}

// ------------------------------------------------------------ files

void cLibraryFileManager::ValidateVersionString(eLibraryLocation location)
{
    const QString &path = mFilePaths[location];
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A missing or zero-length file is not an error: the list in memory is written out instead. At
    // start that list is empty, so the new file holds just its version line.
    if (!info.exists() || info.size() == 0)
    {
        UpdateLibraryFile(location);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    LoadFromTextStreamByVersionString(stream, location);
}

// Accepts the version as a bare number, the form UpdateLibraryFile writes, or wrapped in the two
// markers. For "{START_JT_VERSION}1{END_JT_VERSION}" the markers take 18 and 16 of the 35
// characters, so mid(18, 1) leaves "1" and the records are read in the legacy format. The stream
// must stand at the start of the file and is left at the first record.
void cLibraryFileManager::LoadFromTextStreamByVersionString(QTextStream &stream, eLibraryLocation location)
{
    using namespace LibraryFileManagerDetail;
    QString line = stream.readLine();
    if (line.startsWith(VERSION_START) && line.endsWith(VERSION_END) &&
        line.size() >= VERSION_START.size() + VERSION_END.size())
        line = line.mid(VERSION_START.size(), line.size() - VERSION_START.size() - VERSION_END.size());
    bool ok = false;
    const uint number = line.toUInt(&ok, 10);
    // Text that is not a number, or a number above 255, becomes 0 and so falls into the
    // unsupported case below, where nothing is loaded.
    const int version = ok && number <= 0xFF ? int(number) : 0;
    if (version != 1 && version != 2)
    {
        ERR_TRACE("Library Version %d unsuported", version);
        return;
    }
    AddLibrariesFromFile(stream, location, version == 1);
}

void cLibraryFileManager::AddLibrariesFromFile(QTextStream &stream, eLibraryLocation location, bool legacy)
{
    while (!stream.atEnd())
    {
        // Lines outside a record are skipped until the next marker, so blank lines between records
        // do no harm and reading picks up again at the next record. The marker must match the
        // whole line.
        if (stream.readLine() != LIBRARY_RECORD_MARKER)
            continue;
        // The name and type are placeholders for the record's own values, which the read below
        // supplies. The key is therefore checked after reading, not before.
        auto library = std::make_unique<cLibraryData>(LibraryFileManagerDetail::PLACEHOLDER_NAME, location,
                                                      LIBRARY_INVALID_TYPE);
        if (legacy)
            library->ConvertLegacyV1Library(stream);
        else
            stream >> *library;
        // The first library with a given key wins. A later duplicate is traced and then freed at
        // the end of this pass, as AddLibrary leaves it in this pointer when it refuses.
        if (!AddLibrary(library))
            TraceNotUnique(library->GetKey());
    }
}

void cLibraryFileManager::UpdateLibraryFile(eLibraryLocation location)
{
    // The store check must come before the array access. An empty path means there is no file to
    // keep, as for USB without a drive, and the change then lives in memory only.
    if (!IsStore(location) || mFilePaths[location].isEmpty())
        return;
    const QString &path = mFilePaths[location];
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        ERR_TRACE("Could not create directory %s", qPrintable(folder));
    const tLibraryList &libraries = mLibraries[location];
    // Replaced in one step: a crash while writing keeps the old file whole.
    const bool written = SaveFileAtomically(path, [&libraries](QIODevice &device) {
        QTextStream stream(&device);
        stream.setCodec("UTF-8");
        stream << int(FILE_VERSION) << '\n';
        for (const auto &library : libraries)
            stream << LIBRARY_RECORD_MARKER << '\n' << *library << '\n';
        // The stream buffers its text, so a failed write to the device may show in the status only
        // after the flush. The result tells SaveFileAtomically whether the content is complete.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    });
    if (!written)
        ERR_TRACE("Could not open file %s", qPrintable(path));
    // A USB drive can be pulled at any moment, so its data must not linger in the system's write
    // cache.
    if (location == LIBRARY_LOCATION_USB)
        SyncFS();
}

void cLibraryFileManager::LoadUserLibrariesFromShowFile(QFile &file)
{
    // The store is emptied first because AddLibrary refuses a key that is already present:
    // otherwise a current library would win over the show's library of the same key.
    RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    LoadFromTextStreamByVersionString(stream, LIBRARY_LOCATION_USER);
    UpdateLibraryFile(LIBRARY_LOCATION_USER);
    ReSync(LIBRARY_LOCATION_USER);
}

QString cLibraryFileManager::GetLibraryFilePath(eLibraryLocation location) const
{
    return IsStore(location) ? mFilePaths[location] : QString();
}

// ------------------------------------------------------------ the stores

bool cLibraryFileManager::AddLibrary(std::unique_ptr<cLibraryData> &library)
{
    if (!CheckLibraryIsUnique(library->GetKey()))
        return false;
    // The key is read through the pointer in the same expression that moves it. That works because
    // std::move is only a cast; the pointer is emptied inside push_back, after the list has been
    // chosen.
    mLibraries[library->GetKey().mLocation].push_back(std::move(library));
    return true;
}

bool cLibraryFileManager::CheckLibraryIsUnique(const sLibraryKey &key) const
{
    return IsStore(key.mLocation) && FindLibrary(key) == nullptr;
}

// A linear search over one store. The pointer stays owned by the list and is good only until that
// library is deleted or its store is cleared, so callers should not keep it across messages.
cLibraryData *cLibraryFileManager::FindLibrary(const sLibraryKey &key) const
{
    if (!IsStore(key.mLocation))
        return nullptr;
    for (const auto &library : mLibraries[key.mLocation])
        if (library->GetKey() == key)
            return library.get();
    return nullptr;
}

const cLibraryData *cLibraryFileManager::GetLibraryData(const sLibraryKey &key) const
{
    return FindLibrary(key);
}

// Hands out the live list, not a copy: later messages change it, and a loop over it must not span
// such a change.
const cLibraryFileManager::tLibraryList *cLibraryFileManager::GetLibrariesList(eLibraryLocation location) const
{
    return IsStore(location) ? &mLibraries[location] : nullptr;
}

void cLibraryFileManager::RemoveLibrariesByLocation(eLibraryLocation location)
{
    if (IsStore(location))
        mLibraries[location].clear();
}

void cLibraryFileManager::TraceNotUnique(const sLibraryKey &key) const
{
    ERR_TRACE("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%d\"", qPrintable(key.mName), int(key.mLocation),
              int(key.mType));
}

// ------------------------------------------------------------ sending

UWORD cLibraryFileManager::LibraryMethod(eLibraryLocation location)
{
    // User and USB libraries travel under their create parameters, so a client handles a synced
    // library just as it handles a newly created one. Zero stands for no method and stops Sync
    // before it indexes the lists.
    switch (location)
    {
    case LIBRARY_LOCATION_FACTORY: return LFMP::M_FACTORY_LIBRARY;
    case LIBRARY_LOCATION_USER: return LFMP::P_USER_CREATE;
    case LIBRARY_LOCATION_USB: return LFMP::P_USB_CREATE;
    default: ERR_TRACE("Unhandled Location: %d", int(location)); return 0;
    }
}

// Answers one requester, with a separate message for each library. An empty store sends nothing
// here, so the requester gets no sign that the transfer has ended.
void cLibraryFileManager::Sync(UWORD connectionId, UWORD handle, eLibraryLocation location)
{
    const UWORD method = LibraryMethod(location);
    if (method == 0)
        return;
    for (const auto &library : mLibraries[location])
        // One too large for a message stays in the store, unsent.
        if (library->PutLibraryInMessage(mMessage, method))
            SendReply(connectionId, handle, method);
}

void cLibraryFileManager::SyncLocal(UWORD connectionId, UWORD handle)
{
    // The empty "cleared" message goes first so that the requester drops what it holds before the
    // libraries arrive. Sent after them, it would wipe the new ones.
    mMessage.SetLength(0);
    SendReply(connectionId, handle, LFMP::P_USER_CLEARED);
    Sync(connectionId, handle, LIBRARY_LOCATION_USER);
}

// The counterpart of Sync for all listeners, used when a store has been replaced as a whole.
// "Cleared" is published even when the store is now empty, which is how listeners learn that a
// removed drive's libraries are gone.
void cLibraryFileManager::ReSync(eLibraryLocation location)
{
    UWORD cleared = 0;
    UWORD create = 0;
    switch (location)
    {
    case LIBRARY_LOCATION_USER:
        cleared = LFMP::P_USER_CLEARED;
        create = LFMP::P_USER_CREATE;
        break;
    case LIBRARY_LOCATION_USB:
        cleared = LFMP::P_USB_CLEARED;
        create = LFMP::P_USB_CREATE;
        break;
    case LIBRARY_LOCATION_FACTORY: ERR_TRACE("Cannot ReSync Factory Libraries"); return;
    default: ERR_TRACE("Unhandled Location: %d", int(location)); return;
    }
    mMessage.SetLength(0);
    Publish(cleared, mMessage);
    for (const auto &library : mLibraries[location])
        if (library->PutLibraryInMessage(mMessage, create))
            Publish(create, mMessage);
}

// ------------------------------------------------------------ messages

void cLibraryFileManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case LFMP::M_REQUEST_FACTORY: Sync(message.mConnectionId, message.mSource, LIBRARY_LOCATION_FACTORY); break;
    case LFMP::M_REQUEST_USER: SyncLocal(message.mConnectionId, message.mSource); break;
    case LFMP::M_REQUEST_USB: Sync(message.mConnectionId, message.mSource, LIBRARY_LOCATION_USB); break;
    case LFMP::P_USER_CLEARED:
        // The file keeps its libraries until the next user change writes it.
        RemoveLibrariesByLocation(LIBRARY_LOCATION_USER);
        InformOtherObjects(message);
        break;
    case LFMP::P_USER_DELETE:
    case LFMP::P_USB_DELETE:
        DeleteLibrary(message);
        InformOtherObjects(message);
        break;
    case LFMP::P_USER_CREATE:
    case LFMP::P_USB_CREATE:
        AddLibrary(message);
        InformOtherObjects(message);
        break;
    case LFMP::P_USER_RENAME:
    case LFMP::P_USB_RENAME:
        UpdateLibrary(message);
        InformOtherObjects(message);
        break;
    case LFMP::M_USB_STATE:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("USB state without its byte");
            return;
        }
        // This message is not passed on: listeners learn of the change through the ReSync at the
        // end of USBHotplugChanged.
        USBHotplugChanged(message.GetDataBufferUBYTE(0) != 0);
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cLibraryFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    // An empty reply is enough here, since its arrival alone shows that the manager exists.
    case LFMP::P_PRESENCE:
        mMessage.SetLength(0);
        SendReply(connectionId, handle, destinationMethod);
        break;
    // The answer uses the cleared and create methods, not destinationMethod, because a whole store
    // needs several messages of two kinds.
    case LFMP::P_USER_SYNC: SyncLocal(connectionId, handle); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); break;
    }
}

void cLibraryFileManager::DeleteLibrary(const cJTNetMessage &message)
{
    sLibraryKey key;
    if (!cLibraryData::GetKeyFromMessage(message, 0, key))
        return;
    if (!IsStore(key.mLocation))
        return;
    tLibraryList &list = mLibraries[key.mLocation];
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->GetKey() == key)
        {
            // Erasing invalidates the iterator, so the function must leave the loop here. Keys are
            // unique, so there is no second match to look for, and an unknown key leaves the file
            // untouched.
            list.erase(it);
            UpdateLibraryFile(key.mLocation);
            return;
        }
}

void cLibraryFileManager::AddLibrary(const cJTNetMessage &message)
{
    sLibraryKey key;
    QList<QList<UBYTE>> blocks;
    if (!cLibraryData::GetLibraryFromMessage(message, key, blocks))
        return;
    // A line break would end the name's line and start another in the file.
    if (!cLibraryData::IsNameStorable(key.mName))
    {
        ERR_TRACE("Library name with a line break refused");
        return;
    }
    // A create message for a known key updates that library in place, so it keeps its position in
    // the list and in the file.
    if (cLibraryData *existing = FindLibrary(key))
    {
        existing->AddAllLibraryData(blocks);
        UpdateLibraryFile(key.mLocation);
        return;
    }
    auto library = std::make_unique<cLibraryData>(key);
    library->AddAllLibraryData(blocks);
    // The search above found no such key, so a refusal here means that the key's location is not
    // one of the three stores.
    if (!AddLibrary(library))
    {
        TraceNotUnique(key);
        return;
    }
    UpdateLibraryFile(key.mLocation);
}

// Renames a library, moves it to another location, or both. All checks run before the first
// change, so a refused message leaves lists and files as they were.
void cLibraryFileManager::UpdateLibrary(const cJTNetMessage &message)
{
    sLibraryKey current;
    if (message.GetLength() < LFMP::RENAME_LENGTH)
    {
        ERR_TRACE("Library rename cut short: %d bytes", int(message.GetLength()));
        return;
    }
    if (!cLibraryData::GetKeyFromMessage(message, 0, current))
        return;
    bool terminated = false;
    // Looks for a zero byte within the new name's field, so that the text read below is known to
    // end before the location byte.
    for (int i = LFMP::RENAME_NEW_NAME_OFFSET; i < LFMP::RENAME_NEW_LOCATION_OFFSET && !terminated; ++i)
        terminated = message.GetDataBufferUBYTE(i) == 0;
    if (!terminated)
    {
        ERR_TRACE("Library name without its terminator");
        return;
    }
    const QString newName =
        sShowKey::GetTextField(message, LFMP::RENAME_NEW_NAME_OFFSET, cLibraryData::NAME_FIELD_LENGTH);
    // The byte is cast unchecked here. CheckLibraryIsUnique below refuses a location without a
    // store, and that makes the later use as an array index valid.
    const auto newLocation = eLibraryLocation(message.GetDataBufferUBYTE(LFMP::RENAME_NEW_LOCATION_OFFSET));
    if (!cLibraryData::IsNameStorable(newName))
    {
        ERR_TRACE("Library name with a line break refused");
        return;
    }
    if (FindLibrary(current) == nullptr)
    {
        ERR_TRACE("Library not found. Name: \"%s\"  Loc: %d  Type: \"%d\"", qPrintable(current.mName),
                  int(current.mLocation), int(current.mType));
        return;
    }
    // The type is carried over, as a rename cannot change it. Renaming a library to its present
    // name and location is refused, because the search then finds the library itself.
    const sLibraryKey renamed(newName, newLocation, current.mType);
    if (!CheckLibraryIsUnique(renamed))
    {
        TraceNotUnique(renamed);
        return;
    }
    tLibraryList &from = mLibraries[current.mLocation];
    for (auto it = from.begin(); it != from.end(); ++it)
        if ((*it)->GetKey() == current)
        {
            // Ownership is taken out before the erase, which would otherwise destroy the library.
            // It then joins the end of the target list, even when the location stays the same, and
            // the loop must stop because the iterator is no longer valid.
            std::unique_ptr<cLibraryData> library = std::move(*it);
            from.erase(it);
            library->UpdateKey(newName, newLocation);
            mLibraries[newLocation].push_back(std::move(library));
            break;
        }
    UpdateLibraryFile(current.mLocation);
    // A move touches two files, a plain rename only one.
    if (newLocation != current.mLocation)
        UpdateLibraryFile(newLocation);
}

void cLibraryFileManager::USBHotplugChanged(bool present)
{
    // The old USB libraries go in every case, so a second report of a present drive reloads the
    // file rather than meeting its own keys as duplicates.
    RemoveLibrariesByLocation(LIBRARY_LOCATION_USB);
    const QString drive = present ? cUSBHotPlugFileManager::LockedDriveDirectory() : QString();
    if (!drive.isEmpty() && !mUSBRelativeFile.isEmpty())
    {
        // The two parts are joined as they are, with no separator added between them.
        const QString path = drive + mUSBRelativeFile;
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            ERR_TRACE("Failed to Aquire USB File");
        // Set before loading, because ValidateVersionString and later UpdateLibraryFile take the
        // path from this array.
        mFilePaths[LIBRARY_LOCATION_USB] = path;
        // A missing file is written by the first USB change, not here.
        if (QFileInfo::exists(path))
            ValidateVersionString(LIBRARY_LOCATION_USB);
    }
    else
        mFilePaths[LIBRARY_LOCATION_USB].clear();
    ReSync(LIBRARY_LOCATION_USB);
}
