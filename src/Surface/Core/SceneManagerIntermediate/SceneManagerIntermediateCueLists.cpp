// The cue list side of the scene manager intermediate: "Cuelist.dat" and
// the named "name.cue" files of the scenes folder, the allowed cue list of
// the role, the selection, and the exchange with a connected unit's
// intermediate. Every file is replaced in one step (written to a temporary
// file, then renamed over), so a crash never leaves a half-written list.
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediate.h"

#include "Common/Qt/AtomicFileSave.h"
#include "Constants/DataFileNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "Surface/Core/SceneManagerIntermediate/SceneManagerIntermediateOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cstring>

const char *const cSceneManagerIntermediate::CuelistExtension = ".cue";
const char *const cSceneManagerIntermediate::CUE_FILE_FILTER = "*.cue";

namespace SceneManagerIntermediateCueDetail
{
// Marks an empty slot in a list held in memory or sent in a message. CueListFileBytes skips it, so
// it does not reach the file.
constexpr UWORD NONE = 0xFFFF;
// The lowest value the parser discards: a stored 500 is kept, 501 is dropped, and so is 0xFFFF.
constexpr UWORD FIRST_DROPPED_ENTRY = 501;
} // namespace SceneManagerIntermediateCueDetail

namespace P = SceneManagerIntermediateProtocol;

// ------------------------------------------------------------ file form

QByteArray cSceneManagerIntermediate::CueListFileBytes(const UWORD *list)
{
    // The form is one version byte, then each used slot as two bytes, low byte first. Empty slots
    // are left out, so gaps close: {5, NONE, 300} gives the version byte and 05 00 2C 01, which
    // reads back as {5, 300, NONE, ...}.
    QByteArray bytes;
    bytes.append(char(CUELIST_FILE_VERSION_1));
    for (int i = 0; i < NUMBER_OF_SCENES; ++i)
        if (list[i] != SceneManagerIntermediateCueDetail::NONE)
        {
            bytes.append(char(list[i] & 0xFF));
            bytes.append(char(list[i] >> 8));
        }
    return bytes;
}

void cSceneManagerIntermediate::ParseCueListFileBytes(const QByteArray &bytes, UWORD *list)
{
    // Filling every slot first means an empty or short file still yields a complete list, padded
    // with NONE.
    std::fill(list, list + NUMBER_OF_SCENES, SceneManagerIntermediateCueDetail::NONE);
    int stored = 0;
    // Starts behind the version byte, whose value is not checked. The test on at + 1 ignores a
    // single byte left over at the end, and the test on stored keeps an overlong file from writing
    // past the list.
    for (int at = 1; at + 1 < bytes.size() && stored < NUMBER_OF_SCENES; at += 2)
    {
        // The UBYTE casts stop a char of 0x80 or more from being sign-extended. F4 01 becomes
        // 0x01F4 = 500 and is kept; F5 01 becomes 501 and is skipped without using up a slot.
        const UWORD value = UWORD(UBYTE(bytes[at]) | (UBYTE(bytes[at + 1]) << 8));
        if (value < SceneManagerIntermediateCueDetail::FIRST_DROPPED_ENTRY)
            list[stored++] = value;
    }
}

bool cSceneManagerIntermediate::IsSafeCueListName(const QString &name)
{
    // Names arrive in messages and are appended to the folder path, so they must stay one plain
    // path component. Refusing a leading dot covers "." and ".." and also a name made of nothing
    // but an extension.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    // Both kinds of slash are refused whatever the platform, along with the control characters
    // below 0x20 and 0x7F.
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// Plain concatenation: the folder string has to end with its separator, and callers add the ".cue"
// extension themselves.
QString cSceneManagerIntermediate::CuePath(const QString &name) const { return mScenesFolder + name; }

void cSceneManagerIntermediate::ReadCuelistFile(const QString &name, UWORD *list)
{
    // A missing or unreadable file therefore leaves an empty list, not the previous contents.
    std::fill(list, list + NUMBER_OF_SCENES, SceneManagerIntermediateCueDetail::NONE);
    const QString path = CuePath(name);
    if (QFileInfo::exists(path))
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            ERR_TRACE("Could not open file %s", qPrintable(path));
        else
            ParseCueListFileBytes(file.readAll(), list);
    }
    // Only a read into the raw list itself refreshes the allowed list and the scene position.
    // Reads into a scratch buffer, as done for transfers, leave the current state alone.
    if (list == mRawCueList.data())
        CueListChanged();
}

void cSceneManagerIntermediate::WriteCuelistFile(const QString &name, const UWORD *list)
{
    const QByteArray bytes = CueListFileBytes(list);
    // mkpath also succeeds when the folder already exists, so this is cheap to repeat before every
    // write.
    if (!QDir().mkpath(mScenesFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mScenesFolder));
        return;
    }
    const QString path = CuePath(name);
    // The lambda reports a short write as a failure. Errors are only traced; the caller gets no
    // result, and the list in memory keeps its new values.
    if (!SaveFileAtomically(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }))
        ERR_TRACE("Could not open file %s", qPrintable(path));
    SyncFS();
}

// A copy that replaces the target in one step: the target is never missing.
bool cSceneManagerIntermediate::CopyCueFile(const QString &from, const QString &to)
{
    // Both arguments are file names with their extension. The bytes are copied as they stand,
    // without parsing, so the version byte and all stored values carry over unchanged.
    QFile source(CuePath(from));
    if (!source.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", qPrintable(CuePath(from)));
        return false;
    }
    const QByteArray bytes = source.readAll();
    return SaveFileAtomically(CuePath(to),
                              [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); });
}

void cSceneManagerIntermediate::SetCueListData(const cJTNetMessage &message, const QString &file, UWORD *list,
                                               UWORD offset)
{
    // Reads 2 * NUMBER_OF_SCENES bytes from offset on, so callers check the payload length first.
    // The offset is 0 for a bare list and NAME_SIZE when a name precedes it. Callers that pass the
    // raw list must call CueListChanged afterwards, as nothing here does so.
    for (int i = 0; i < NUMBER_OF_SCENES; ++i)
        list[i] = message.GetDataBufferUWORD(offset + 2 * i);
    WriteCuelistFile(file, list);
}

void cSceneManagerIntermediate::PutCueListInMessage(cJTNetMessage &message, const UWORD *list, UWORD offset) const
{
    // Unlike the file form, every slot is sent, NONE included, so positions survive the transfer.
    // The message length must already cover the list.
    for (int i = 0; i < NUMBER_OF_SCENES; ++i)
        message.SetDataBufferUWORD(list[i], offset + 2 * i);
}

// ------------------------------------------------------------ the current list

bool cSceneManagerIntermediate::IsCueListDirty() const { return *mDirty != 0; }

std::string cSceneManagerIntermediate::LastLoadedCuelistName() const
{
    // strnlen bounds the read by the maximum name length, even if no zero byte turns up before it.
    return std::string(mLastLoadedName, strnlen(mLastLoadedName, P::MAX_NAME_LENGTH));
}

void cSceneManagerIntermediate::PutName(UBYTE *at, const QString &name)
{
    // Clears the whole field first, so no tail of a longer earlier name remains. The target needs
    // NAME_SIZE bytes of room.
    memset(at, 0, P::NAME_SIZE);
    // The limit counts UTF-8 bytes, not characters, so a name with accented letters can be cut
    // earlier than its length suggests.
    const QByteArray bytes = name.toUtf8().left(P::MAX_NAME_LENGTH);
    memcpy(at, bytes.constData(), size_t(bytes.size()));
}

void cSceneManagerIntermediate::SetLastLoadedName(const QString &name)
{
    PutName(reinterpret_cast<UBYTE *>(mLastLoadedName), name);
}

void cSceneManagerIntermediate::InformLastLoadedName()
{
    InformName(P::P_LAST_CUE_FILE, QString::fromUtf8(LastLoadedCuelistName().c_str()));
}

void cSceneManagerIntermediate::SetDirty(bool dirty)
{
    *mDirty = dirty ? 1 : 0;
    // Publishes on every call, even when the value stays the same. A caller that wants to report
    // only the change tests IsCueListDirty first.
    InformByte(P::P_CUE_LIST_DIRTY, *mDirty);
}

void cSceneManagerIntermediate::LastCuelistFileNameChanged(bool dirty)
{
    InformLastLoadedName();
    SetDirty(dirty);
}

void cSceneManagerIntermediate::InformAllowedCueList()
{
    cJTNetMessage message(P::CUE_LIST_BYTES);
    message.SetLength(P::CUE_LIST_BYTES);
    PutCueListInMessage(message, mAllowedCueList.data(), 0);
    Publish(P::P_ALLOWED_CUE_LIST, message);
}

void cSceneManagerIntermediate::CueListChanged()
{
    // Packs the permitted scenes to the front in their original order. With raw {4, 90, 7} and
    // scene 90 not allowed, the result is {4, 7, NONE, ...}.
    mAllowedCueList.fill(SceneManagerIntermediateCueDetail::NONE);
    int next = 0;
    for (UWORD scene : mRawCueList)
        if (IsSceneAllowed(scene))
            mAllowedCueList[size_t(next++)] = scene;
    InformAllowedCueList();
    if (mCueListSelected)
    {
        // Since the list is packed, slot 0 alone tells whether anything is left. Positions in the
        // old list may no longer fit, so current and go both return to the first entry, or to
        // 0xFFFF if there is none.
        const UWORD p = mAllowedCueList[0] != SceneManagerIntermediateCueDetail::NONE ? 0 : 0xFFFF;
        SetCurrentAndGoSceneIndex(p, p, true);
    }
}

void cSceneManagerIntermediate::LoadCuelistFile(const QString &name)
{
    // With no such file, the current list, the loaded name and the dirty flag all stay as they
    // are.
    if (!QFileInfo::exists(CuePath(name + QLatin1String(CuelistExtension))))
        return;
    const QString current = CUELIST_FILE_NAME;
    // Loading means copying the named file over "Cuelist.dat" and reading that back, so disk and
    // memory agree. The name and the dirty flag follow only once the copy has succeeded.
    if (!CopyCueFile(name + QLatin1String(CuelistExtension), current))
        return;
    ReadCuelistFile(current, mRawCueList.data());
    SetLastLoadedName(name);
    InformLastLoadedName();
    SetDirty(false);
}

void cSceneManagerIntermediate::ReloadCuelistFile()
{
    const QString name = QString::fromUtf8(LastLoadedCuelistName().c_str());
    // Copies the named file over the current list again, which discards edits made since it was
    // last loaded or saved.
    LoadCuelistFile(name);
    CueListFileStatusChanged(P::CUE_FILE_CHANGED, name);
}

void cSceneManagerIntermediate::SaveCuelistFile(const cJTNetMessage &message, const QString &name)
{
    const QString file = name + QLatin1String(CuelistExtension);
    // Must be asked before the copy, because afterwards the file exists in either case.
    const bool existed = QFileInfo::exists(CuePath(file));
    // The source is "Cuelist.dat", not the list in memory. This works because SetCueListData
    // writes each edit to that file at once.
    if (!CopyCueFile(CUELIST_FILE_NAME, file))
        return;
    SetLastLoadedName(name);
    InformLastLoadedName();
    SetDirty(false);
    SyncFS();
    if (existed)
    {
        CueListFileStatusChanged(P::CUE_FILE_CHANGED, name);
        return;
    }
    // A new name goes to the end; the sorted order returns with the next BuildCueFileList.
    mCueFiles.append(name);
    // The save request already carries the name, so a copy of it serves as the payload of the
    // added notice.
    cJTNetMessage added(message);
    Publish(P::P_CUE_FILE_ADDED, added);
    CueListFileStatusChanged(P::CUE_FILE_NEW, name);
}

void cSceneManagerIntermediate::DeleteCuelistFile(const QString &name)
{
    const QString path = CuePath(name + QLatin1String(CuelistExtension));
    if (QFileInfo::exists(path) && !QFile::remove(path))
        ERR_TRACE("Unable to delete file %s", qPrintable(name));
    // The stored name was cut by PutName, so the argument is cut the same way before comparing.
    // Otherwise a name over the limit would never match its own entry.
    if (name.toUtf8().left(P::MAX_NAME_LENGTH) == QByteArray(LastLoadedCuelistName().c_str()))
    {
        memset(mLastLoadedName, 0, P::NAME_SIZE);
        InformLastLoadedName();
        SetDirty(false);
    }
    // Runs even when the file was already gone, so list and listeners lose the entry anyway.
    mCueFiles.removeAll(name);
    SyncFS();
    InformName(P::P_CUE_FILE_REMOVED, name);
}

void cSceneManagerIntermediate::BuildCueFileList()
{
    // The folder is the source of truth here: the names are rebuilt from it, sorted without regard
    // to case. "Cuelist.dat" does not match the filter and so does not appear among the named
    // lists.
    const QFileInfoList files = QDir(mScenesFolder)
                                    .entryInfoList(QStringList(QLatin1String(CUE_FILE_FILTER)), QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase);
    mCueFiles.clear();
    // Only the extension is cut, so "intro.cue" is listed as "intro".
    for (const QFileInfo &file : files)
        mCueFiles.append(file.fileName().left(file.fileName().size() - CUE_FILE_EXTENSION_LENGTH));
    ReSyncCueFileList();
}

void cSceneManagerIntermediate::ReSyncCueFileList()
{
    // The cleared notice must come first, so that listeners start from nothing and the names that
    // follow do not double their entries.
    InformEmpty(P::P_CUE_FILES_CLEARED);
    for (const QString &name : mCueFiles)
        InformName(P::P_CUE_FILE_ADDED, name);
}

void cSceneManagerIntermediate::SyncCueFileList(UWORD connectionId, UWORD handle)
{
    // Answers one asker only, with one message per name; an empty list sends nothing. On a
    // connected unit each of these arrives as P_CUE_FILE_ADDED and queues a download there.
    for (const QString &name : mCueFiles)
    {
        mMessage.SetLength(P::NAME_SIZE);
        PutName(mMessage.GetDataBuffer(), name);
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, P::P_CUE_FILE_ADDED);
    }
}

void cSceneManagerIntermediate::CueListFileStatusChanged(eCueFileAction action, const QString &name)
{
    // Without a found remote the event is simply published. With one, new and changed lists are
    // uploaded with their contents instead, while deletions and loads need no contents and stay
    // plain events.
    if (!mRemoteFound)
    {
        InformOtherObjectsOfCueFileListStatusChanged(action, name);
        return;
    }
    switch (action)
    {
    case P::CUE_FILE_NEW:
    case P::CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_UPLOAD);
        StartSyncUnlessRunning();
        break;
    case P::CUE_FILE_DELETED:
    case P::CUE_FILE_LOADED: InformOtherObjectsOfCueFileListStatusChanged(action, name); break;
    default: ERR_TRACE("Unhandled  eCueFileAction %d", int(action)); break;
    }
}

void cSceneManagerIntermediate::InformOtherObjectsOfCueFileListStatusChanged(eCueFileAction action,
                                                                              const QString &name)
{
    // Byte 0 holds the action and the name starts at byte 1, the layout
    // RemoteCueListFileStatusChanged reads.
    cJTNetMessage message(1 + P::NAME_SIZE);
    message.SetLength(1 + P::NAME_SIZE);
    message.SetDataBufferUBYTE(UBYTE(action), 0);
    PutName(message.GetDataBuffer() + 1, name);
    Publish(P::P_CUE_FILE_EVENT, message);
}

void cSceneManagerIntermediate::CuelistFilesRestored(const char *name, bool modified)
{
    const QString current = CUELIST_FILE_NAME;
    // The files were replaced from outside these methods, so the raw list, the allowed list and
    // the names are all read anew before the name and dirty flag are published.
    ReadCuelistFile(current, mRawCueList.data());
    CueListFileStatusChanged(P::CUE_FILE_CHANGED, current);
    BuildCueFileList();
    // Loops over a copy, so the walk does not depend on mCueFiles staying unchanged while the
    // calls run.
    for (const QString &file : QStringList(mCueFiles))
        CueListFileStatusChanged(P::CUE_FILE_CHANGED, file);
    SetLastLoadedName(QString::fromUtf8(name != nullptr ? name : ""));
    LastCuelistFileNameChanged(modified);
}

// ------------------------------------------------------------ selection and roles

void cSceneManagerIntermediate::SetCueListSelected(const cJTNetMessage &message)
{
    const bool selected = message.GetDataBufferUBYTE(0) != 0;
    if (selected == mCueListSelected)
        return;
    // Taken before the flag flips, while the indices still belong to the old mode. With the cue
    // list selected an index is a position in the allowed list; without it, it is the scene
    // itself.
    const UWORD current = SceneIndexToNumber(GetCurrentSceneIndex());
    const UWORD go = SceneIndexToNumber(GetGoSceneIndex());
    mCueListSelected = selected;
    InformOtherObjects(message);
    if (!selected)
    {
        // Back in scene mode the scene numbers serve directly as indices; 0xFFFF, meaning no
        // scene, becomes 0.
        SetCurrentAndGoSceneIndex(current == 0xFFFF ? 0 : current, go == 0xFFFF ? 0 : go, true);
        return;
    }
    bool currentFound = false;
    bool goFound = false;
    bool any = false;
    // Looks up the positions of the two scenes. For allowed {4, 7, 12} with current 7 and go 12
    // the indices become 1 and 2. If a scene occurs twice, its first position wins, and the loop
    // ends once both are found.
    for (UWORD i = 0; i < NUMBER_OF_SCENES && !(currentFound && goFound); ++i)
    {
        const UWORD scene = mAllowedCueList[i];
        if (scene == SceneManagerIntermediateCueDetail::NONE)
            continue;
        any = true;
        // When current and go are the same scene, one call sets both indices together instead of
        // two calls in turn.
        if (!currentFound && !goFound && scene == current && scene == go)
        {
            SetCurrentAndGoSceneIndex(i, i, true);
            currentFound = goFound = true;
            continue;
        }
        if (!currentFound && scene == current)
        {
            SetCurrentSceneIndex(i, true);
            currentFound = true;
        }
        if (!goFound && scene == go)
        {
            SetGoSceneIndex(i, true);
            goFound = true;
        }
    }
    // An empty allowed list has no valid position, hence 0xFFFF. Otherwise a scene missing from
    // the list falls back to the first entry, while the one that was found keeps its place.
    if (!any)
        SetCurrentAndGoSceneIndex(0xFFFF, 0xFFFF, true);
    else if (!currentFound && !goFound)
        SetCurrentAndGoSceneIndex(0, 0, true);
    else if (!currentFound)
        SetCurrentSceneIndex(0, true);
    else if (!goFound)
        SetGoSceneIndex(0, true);
}

void cSceneManagerIntermediate::ValidateSceneIndexValues()
{
    // In cue list mode the indices are positions in a list CueListChanged has already filtered by
    // role, so the scene range does not apply to them.
    if (mCueListSelected)
        return;
    const sRoleProfile profile = mOwner.GetIntermediateRoleProfile();
    UWORD current = GetCurrentSceneIndex();
    UWORD go = GetGoSceneIndex();
    // Each index is checked separately: if the range starts at 10, a current of 3 moves to 10
    // while a permitted go of 15 stays.
    if (!profile.IsSceneAllowed(SceneIndexToNumber(current)))
        current = profile.mAllowedScenesStart;
    if (!profile.IsSceneAllowed(SceneIndexToNumber(go)))
        go = profile.mAllowedScenesStart;
    SetCurrentAndGoSceneIndex(current, go, true);
}

// ------------------------------------------------------------ messages

bool cSceneManagerIntermediate::ReadName(const cJTNetMessage &message, int offset, QString &name, bool file) const
{
    const int length = message.GetLength();
    const UBYTE *bytes = message.GetDataBuffer();
    int end = offset;
    // The name must end with a zero byte inside the payload. An offset at or beyond the length
    // skips the loop and is refused by the test below it.
    while (end < length && bytes[end] != 0)
        ++end;
    if (end >= length)
    {
        ERR_TRACE("Cue list name without its end in a payload of %d bytes (method %d)", length, message.mMethod);
        return false;
    }
    name = QString::fromUtf8(reinterpret_cast<const char *>(bytes + offset), end - offset).left(P::MAX_NAME_LENGTH);
    // With file set, an empty name is refused here too. Callers that pass false must test the name
    // themselves, usually after comparing it with "Cuelist.dat".
    if (file && !IsSafeCueListName(name))
    {
        ERR_TRACE("Cue list name refused as a file name (method %d)", message.mMethod);
        return false;
    }
    return true;
}

void cSceneManagerIntermediate::HandleCueListMessage(cJTNetMessage &message)
{
    QString name;
    switch (message.mMethod)
    {
    case P::M_SET_CUE_LIST:
    {
        if (!PayloadAtLeast(message, P::CUE_LIST_BYTES, "Set cue list"))
            return;
        const QString current = CUELIST_FILE_NAME;
        // The list is stored and filtered before the change is announced, because an upload
        // started by the announcement reads the raw list. The dirty flag is published only on the
        // first edit after a load or save.
        SetCueListData(message, current, mRawCueList.data(), 0);
        CueListChanged();
        CueListFileStatusChanged(P::CUE_FILE_CHANGED, current);
        if (!IsCueListDirty())
            SetDirty(true);
        return;
    }
    case P::M_GET_CUE_FILES: SyncCueFileList(message.mConnectionId, message.mSource); return;
    case P::M_LOAD_CUE_FILE:
        if (!ReadName(message, 0, name, true))
            return;
        LoadCuelistFile(name);
        CueListFileStatusChanged(P::CUE_FILE_LOADED, name);
        return;
    case P::M_SAVE_CUE_FILE:
        if (ReadName(message, 0, name, true))
            SaveCuelistFile(message, name);
        return;
    case P::M_DELETE_CUE_FILE:
        if (!ReadName(message, 0, name, true))
            return;
        DeleteCuelistFile(name);
        CueListFileStatusChanged(P::CUE_FILE_DELETED, name);
        return;
    case P::M_DOWNLOAD_CUE_FILE: DownloadCueListFile(message); return;
    case P::M_UPLOAD_CUE_FILE: UploadCueListFile(message); return;
    case P::P_CUE_LIST_SELECTED:
        if (PayloadAtLeast(message, 1, "Cue list selection"))
            SetCueListSelected(message);
        return;
    // A connected unit sends one of these for each of its files, in answer to M_GET_CUE_FILES.
    case P::P_CUE_FILE_ADDED:
        if (ReadName(message, 0, name, true))
            RemoteAddCueFileToList(name);
        return;
    case P::P_CUE_FILE_EVENT: RemoteCueListFileStatusChanged(message); return;
    default: cSeekObject::EntrypointMessage(message); return;
    }
}

// ------------------------------------------------------------ remote intermediate

void cSceneManagerIntermediate::SetRemoteSceneManagerIntermediate(const char *name, bool master)
{
    // Called from the editor's connection state machine on the GUI thread.
    cSyscallPollLocker lock;
    if (name != nullptr)
    {
        mRemoteName = std::string(name).substr(0, 127);
        mRemoteMaster = master;
        // Set before SeekObject, because FoundObject refuses a result while this flag is false.
        mRemoteSeeking = true;
        SeekObject(mRemoteName.c_str());
        return;
    }
    mRemoteName.clear();
    mRemoteConnection = 0xFFFF;
    mRemoteHandle = 0xFFFF;
    mSyncRunning = false;
    mRemoteSeeking = false;
    mRemoteFound = false;
    mRemoteMaster = false;
}

void cSceneManagerIntermediate::FoundObject(const char *, UWORD connectionId, UWORD handle)
{
    if (!mRemoteSeeking)
    {
        ERR_TRACE("FoundObject in Incorrect State");
        return;
    }
    // One seek accepts one result; a second would be traced and ignored.
    mRemoteSeeking = false;
    if (connectionId == 0xFFFF || handle == 0xFFFF)
    {
        ERR_TRACE("Seek Remote Scene Manager Intermediate Failed");
        return;
    }
    // Must precede the queue calls below, since AddCueListToSyncQueue drops entries while no
    // remote is found.
    mRemoteFound = true;
    mRemoteConnection = connectionId;
    mRemoteHandle = handle;
    RequestParameterLink(mRemoteName, P::P_CUE_FILE_EVENT, GetName(), P::P_CUE_FILE_EVENT, false, true);
    const QString current = CUELIST_FILE_NAME;
    // The master pushes its current list and then every named one. The other side pulls the
    // current list first and asks for the names, each of which queues its own download as it
    // arrives.
    if (mRemoteMaster)
    {
        AddCueListToSyncQueue(current, SYNC_UPLOAD);
        for (const QString &name : mCueFiles)
            AddCueListToSyncQueue(name, SYNC_UPLOAD);
        mSyncRunning = true;
        SyncRemoteCueFileLists(nullptr);
        return;
    }
    AddCueListToSyncQueue(current, SYNC_DOWNLOAD);
    mSyncRunning = true;
    SyncRemoteCueFileLists(nullptr);
    mMessage.SetLength(0);
    SendToRemote(P::M_GET_CUE_FILES);
}

void cSceneManagerIntermediate::AddCueListToSyncQueue(const QString &name, eSyncDirection direction)
{
    // Without a remote the entry is dropped silently. Names are not checked for duplicates, so a
    // list changed twice is transferred twice.
    if (mRemoteFound)
        mSyncQueue.push_back({name, direction});
}

void cSceneManagerIntermediate::StartSyncUnlessRunning()
{
    // While a run is active, a new entry just waits in the queue: the run takes it up after the
    // replies to those ahead of it.
    if (mSyncRunning)
        return;
    mSyncRunning = true;
    SyncRemoteCueFileLists(nullptr);
}

void cSceneManagerIntermediate::RemoteAddCueFileToList(const QString &name)
{
    AddCueListToSyncQueue(name, SYNC_DOWNLOAD);
    StartSyncUnlessRunning();
}

void cSceneManagerIntermediate::RemoteCueListFileStatusChanged(const cJTNetMessage &message)
{
    QString name;
    // Two bytes are the least possible event: the action and the zero byte of an empty name.
    if (!PayloadAtLeast(message, 2, "Cue file event") || !ReadName(message, 1, name, false))
        return;
    const UBYTE action = message.GetDataBufferUBYTE(0);
    const bool current = name == CUELIST_FILE_NAME;
    if (!current && !IsSafeCueListName(name))
    {
        ERR_TRACE("Cue list name refused as a file name (method %d)", message.mMethod);
        return;
    }
    switch (action)
    {
    case P::CUE_FILE_NEW:
    case P::CUE_FILE_CHANGED:
        AddCueListToSyncQueue(name, SYNC_DOWNLOAD);
        // The load flag is used up by the next download to finish, which during a run could be a
        // different file, so it is set only when this entry starts the run. "Cuelist.dat" needs no
        // load, as its download goes straight into the raw list.
        if (!mSyncRunning)
        {
            mLoadAfterDownload = !current;
            StartSyncUnlessRunning();
        }
        break;
    // Deletions and loads call the working methods directly, not CueListFileStatusChanged, so the
    // event is not passed on again.
    case P::CUE_FILE_DELETED: DeleteCuelistFile(name); break;
    case P::CUE_FILE_LOADED: LoadCuelistFile(name); break;
    default: ERR_TRACE("Unhandled  eCueFileAction %d", int(action)); break;
    }
}

void cSceneManagerIntermediate::SendToRemote(UWORD method)
{
    // Sends whatever mMessage holds, so the caller must have set its length and contents just
    // before.
    mMessage.mSource = GetHandle();
    SendReply(mRemoteConnection, mRemoteHandle, method);
}

void cSceneManagerIntermediate::SyncRemoteCueFileLists(const cJTNetMessage *reply)
{
    // Handles one entry at a time. A call with nullptr sends the request for the head; a call with
    // its reply completes the head, then loops to send the next. With two downloads queued, the
    // first reply stores list one and requests list two; the second reply stores that and ends the
    // run.
    while (true)
    {
        // The run ends here. Rebuilding from the folder makes the files just downloaded appear in
        // the list.
        if (mSyncQueue.empty())
        {
            mSyncRunning = false;
            BuildCueFileList();
            return;
        }
        // A copy, not a reference: the name is still needed after pop_front.
        const sSyncEntry head = mSyncQueue.front();
        const bool current = head.mName == CUELIST_FILE_NAME;
        const QByteArray nameBytes = head.mName.toUtf8().left(P::MAX_NAME_LENGTH);
        if (reply == nullptr)
        {
            if (head.mDirection == SYNC_DOWNLOAD)
            {
                mMessage.SetLength(P::NAME_SIZE);
                PutName(mMessage.GetDataBuffer(), head.mName);
                SendToRemote(P::M_DOWNLOAD_CUE_FILE);
                return;
            }
            UWORD scratch[NUMBER_OF_SCENES];
            // The current list is sent from memory, a named one is read from its file into
            // scratch. If that file is gone by now, an empty list is sent.
            const UWORD *list = mRawCueList.data();
            if (!current)
            {
                ReadCuelistFile(head.mName + QLatin1String(CuelistExtension), scratch);
                list = scratch;
            }
            mMessage.SetLength(P::UPLOAD_BYTES);
            PutName(mMessage.GetDataBuffer(), head.mName);
            PutCueListInMessage(mMessage, list, P::NAME_SIZE);
            SendToRemote(P::M_UPLOAD_CUE_FILE);
            return;
        }
        const bool ok = reply->mMethod == M_REPLY_OK;
        if (head.mDirection == SYNC_DOWNLOAD)
        {
            // A reply shorter than a full list counts as failed, since SetCueListData would
            // otherwise read beyond its end.
            if (!ok || reply->GetLength() < P::CUE_LIST_BYTES)
            {
                ERR_TRACE("Sync of Cue List %s failed", nameBytes.constData());
                mSyncRunning = false;
                return;
            }
            // The received list is stored without calling CueListFileStatusChanged, so it is not
            // queued for upload back to its sender.
            if (current)
            {
                SetCueListData(*reply, head.mName, mRawCueList.data(), 0);
                CueListChanged();
            }
            else
            {
                UWORD scratch[NUMBER_OF_SCENES];
                SetCueListData(*reply, head.mName + QLatin1String(CuelistExtension), scratch, 0);
            }
            mSyncQueue.pop_front();
            if (mLoadAfterDownload)
            {
                mLoadAfterDownload = false;
                LoadCuelistFile(head.mName);
            }
        }
        else
        {
            if (!ok)
            {
                ERR_TRACE("Sync of Cue List %s Failed", nameBytes.constData());
                mSyncQueue.clear();
                mSyncRunning = false;
                return;
            }
            mSyncQueue.pop_front();
        }
        // Turns the next pass into a sending one; with the old reply still set, it would be taken
        // as the answer to the new head.
        reply = nullptr;
    }
}

void cSceneManagerIntermediate::DownloadCueListFile(const cJTNetMessage &message)
{
    QString name;
    const UWORD connection = message.mConnectionId;
    const UWORD requester = message.mSource;
    mMessage.mSource = GetHandle();
    const bool current = ReadName(message, 0, name, false) && name == CUELIST_FILE_NAME;
    // If ReadName failed, name is still empty and the request fails here. Apart from the current
    // list, only names already in mCueFiles are served, and the requester always gets an answer.
    if (!current && (name.isEmpty() || !IsSafeCueListName(name) || !mCueFiles.contains(name)))
    {
        mMessage.SetLength(0);
        SendReply(connection, requester, M_REPLY_FAIL);
        return;
    }
    UWORD scratch[NUMBER_OF_SCENES];
    const UWORD *list = mRawCueList.data();
    if (!current)
    {
        ReadCuelistFile(name + QLatin1String(CuelistExtension), scratch);
        list = scratch;
    }
    mMessage.SetLength(P::CUE_LIST_BYTES);
    PutCueListInMessage(mMessage, list, 0);
    SendReply(connection, requester, M_REPLY_OK);
}

void cSceneManagerIntermediate::UploadCueListFile(const cJTNetMessage &message)
{
    const UWORD connection = message.mConnectionId;
    const UWORD requester = message.mSource;
    QString name;
    bool accepted = PayloadAtLeast(message, P::UPLOAD_BYTES, "Cue list upload");
    if (accepted)
    {
        // The name lies within its 21 bytes.
        cJTNetMessage nameOnly(message);
        // Shortened so that a name field without a zero byte is refused, rather than read on into
        // the list data behind it.
        nameOnly.SetLength(P::NAME_SIZE);
        accepted = ReadName(nameOnly, 0, name, false);
    }
    const bool current = accepted && name == CUELIST_FILE_NAME;
    if (accepted && !current && !IsSafeCueListName(name))
    {
        ERR_TRACE("Cue list name refused as a file name (method %d)", message.mMethod);
        accepted = false;
    }
    if (accepted && current)
    {
        // The list follows the name field, hence the offset of NAME_SIZE instead of 0.
        SetCueListData(message, name, mRawCueList.data(), P::NAME_SIZE);
        CueListChanged();
    }
    else if (accepted)
    {
        UWORD scratch[NUMBER_OF_SCENES];
        SetCueListData(message, name + QLatin1String(CuelistExtension), scratch, P::NAME_SIZE);
        // The file has to be written before the folder is scanned and before it is loaded. An
        // uploaded named list thus also becomes the current one, as LoadCuelistFile copies it over
        // "Cuelist.dat".
        BuildCueFileList();
        LoadCuelistFile(name);
    }
    // An empty reply is sent on both outcomes, because the sender's queue moves on only when an
    // answer arrives.
    mMessage.SetLength(0);
    mMessage.mSource = GetHandle();
    SendReply(connection, requester, accepted ? M_REPLY_OK : M_REPLY_FAIL);
}
