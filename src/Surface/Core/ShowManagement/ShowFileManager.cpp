/*
 * Runs the store, recall, delete and rename of shows for clients that send it messages, and keeps
 * one list of shows per location. A store lets each restorer write into a temporary show folder,
 * waits on the tick until they are done or stalled, then has the folder compressed. A recall
 * extracts the archive, waits for activation unless it is partial, sends the mixer and input
 * configuration to the rack, and then runs the main and the final restorers in turn. Compression
 * and extraction run from queued signals and report back through messages the object sends to
 * itself. Flags for the current phase decide which messages count.
 */
#include "Surface/Core/ShowManagement/ShowFileManager.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "Surface/Core/ShowManagement/ConfigurationArchiverRestorers.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/RackPrefix.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/ArchiveManager/DiskUtilities.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QTextStream>

namespace SFM = ShowFileManagerProtocol;

namespace ShowFileManagerDetail
{
// Most restorers are net objects as well, and those leave the router before
// any of their destructors runs; the rest are deleted plainly.
void DeleteRestorer(cArchiverRestorerBase *restorer)
{
    // The cast tells at run time which restorers are net objects, so one list can hold both kinds.
    if (auto *netObject = dynamic_cast<cNetObject *>(restorer))
        sNetObjectDeleter()(netObject);
    else
        delete restorer;
}
} // namespace ShowFileManagerDetail

const QString &cShowFileManager::SHOW_FOLDER = ::SHOW_FOLDER;

cShowFileManager::cShowFileManager(cShowSceneManagerAccess *sceneManager)
    : QObject(nullptr)
    , cNetObject(SFM::OBJECT_NAME, SFM::NUMBER_OF_PARAMETERS, true, false)
    , cSystemBusyTrigger(SFM::OBJECT_NAME)
    , mSceneManager(sceneManager)
    , mRackPrefix(CurrentRackPrefix())
{
    const sServicePaths paths = GetServicePaths();
    if (!paths.mInternalShowDirectory.isEmpty() && !QDir().mkpath(paths.mInternalShowDirectory))
        ERR_TRACE("Could not create directory %s", qPrintable(paths.mInternalShowDirectory));
    // Whatever an interrupted store or recall left behind must not end up in the next show.
    RemoveShowFolder();
    // With no temporary directory set, the path would be the bare folder name, and a recursive
    // delete must not run on that.
    if (!GetServicePaths().mTempShowDirectory.isEmpty())
        RecursivelyRemoveDirectory(SpentShowFolderPath()); // left by a store that was cut short
    CreateArchiverRestorers();
    InitalizeShowFileLists();
    CreateAssignments();
    // Queued connections run the slot later, from the event loop of the thread this object lives
    // in. The emitting method returns first, so a request can be answered before the long disk
    // work starts.
    connect(this, &cShowFileManager::StartShowCompression, this, &cShowFileManager::CompressNewShow,
            Qt::QueuedConnection);
    connect(this, &cShowFileManager::StartShowExtraction, this, &cShowFileManager::ExtractShow,
            Qt::QueuedConnection);
    connect(this, &cShowFileManager::StartCopyShowActionHandlerSignal, this,
            &cShowFileManager::CopyShowActionHandlerSlot, Qt::QueuedConnection);
}

cShowFileManager::~cShowFileManager()
{
    // The two configuration restorers are held apart from the lists, so they are released on their
    // own.
    mMixConfigurationRestorer.reset();
    mInputConfigurationRestorer.reset();
    for (QList<cArchiverRestorerBase *> *list : {&mMainRestorers, &mFinalRestorers})
        for (cArchiverRestorerBase *restorer : *list)
            ShowFileManagerDetail::DeleteRestorer(restorer);
    for (QList<cShow *> *list : {&mFactoryShows, &mUserShows, &mUSBShows, &mInternalShows})
        qDeleteAll(*list);
}

template <typename tVisit> void cShowFileManager::ForEachRestorer(tVisit visit)
{
    // Visits the mixer configuration, the input configuration, the main list and the final list,
    // in that order, until a visitor returns false. The visitors call straight through the
    // pointer, so both configuration restorers must exist by the first store.
    if (!visit(static_cast<cArchiverRestorerBase *>(mMixConfigurationRestorer.get())) ||
        !visit(static_cast<cArchiverRestorerBase *>(mInputConfigurationRestorer.get())))
        return;
    for (cArchiverRestorerBase *restorer : mMainRestorers)
        if (!visit(restorer))
            return;
    for (cArchiverRestorerBase *restorer : mFinalRestorers)
        if (!visit(restorer))
            return;
}

const char *cShowFileManager::GetMainRestorerName(int index) const
{
    return mMainRestorers.at(index)->GetRestorerName();
}

QString cShowFileManager::GetShowFolderPath() const
{
    return GetServicePaths().mTempShowDirectory + SHOW_FOLDER;
}

// Lies beside the show folder, so moving the folder there is a plain rename and not a copy.
QString cShowFileManager::SpentShowFolderPath() const { return GetShowFolderPath() + QStringLiteral(".spent"); }

void cShowFileManager::RemoveShowFolder() const
{
    if (!GetServicePaths().mTempShowDirectory.isEmpty())
        RecursivelyRemoveDirectory(GetShowFolderPath());
}

QString cShowFileManager::LocationFolder(eShowLocation location) const
{
    const sServicePaths paths = GetServicePaths();
    switch (location)
    {
    case SHOW_LOCATION_FACTORY: return paths.mFactoryShowDirectory;
    case SHOW_LOCATION_USER: return paths.mUserShowDirectory;
    case SHOW_LOCATION_INTERNAL: return paths.mInternalShowDirectory;
    case SHOW_LOCATION_USB:
    {
        // An empty result means that the location cannot be used now, here because no drive is
        // locked. Callers have to test for it before adding a show name to it.
        const QString drive = cUSBHotPlugFileManager::LockedDriveDirectory();
        return drive.isEmpty() ? QString() : drive + paths.mUSBShowDirectory;
    }
    default: return QString();
    }
}

void cShowFileManager::InitalizeShowFileLists()
{
    // The USB list is not filled here; USBChanged builds it.
    const sServicePaths paths = GetServicePaths();
    if (!paths.mFactoryShowDirectory.isEmpty())
        BuildFileListForLocation(paths.mFactoryShowDirectory, SHOW_LOCATION_FACTORY);
    if (!paths.mUserShowDirectory.isEmpty())
        BuildFileListForLocation(paths.mUserShowDirectory, SHOW_LOCATION_USER);
    if (!paths.mInternalShowDirectory.isEmpty())
        BuildFileListForLocation(paths.mInternalShowDirectory, SHOW_LOCATION_INTERNAL);
}

void cShowFileManager::BuildFileListForLocation(const QString &folder, eShowLocation location)
{
    // USBChanged already holds this mutex when it calls here, and the recursive call below takes
    // it again, so the mutex must allow the same thread to lock it more than once.
    QMutexLocker lists(&mShowListsMutex);
    QList<cShow *> *list = GetShowsList(location);
    if (list == nullptr)
        return;
    cArchiveManager::RemoveStaleTemporaries(folder);
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*") + cShow::ArchiveSuffix()});
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    dir.setFilter(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : dir.entryInfoList())
    {
        if (entry.isDir())
        {
            // A link to a folder is not followed: it could lead in a circle.
            if (!entry.isSymLink())
                BuildFileListForLocation(entry.absoluteFilePath(), location);
            continue;
        }
        // Entries are only added, never replaced: a caller that rebuilds a location has to empty
        // its list first, as USBChanged does. The list owns the new object.
        list->append(new cShow(entry, location));
    }
}

QList<cShow *> *cShowFileManager::GetShowsList(eShowLocation location)
{
    switch (location)
    {
    case SHOW_LOCATION_FACTORY: return &mFactoryShows;
    case SHOW_LOCATION_USER: return &mUserShows;
    case SHOW_LOCATION_USB: return &mUSBShows;
    case SHOW_LOCATION_INTERNAL: return &mInternalShows;
    default: return nullptr;
    }
}

cShow *cShowFileManager::FindShow(const sShowKey &key)
{
    // The pointer returned still belongs to the list. It becomes invalid when the show is deleted
    // or its location is cleared, so it should not be kept between messages.
    if (QList<cShow *> *list = GetShowsList(key.mLocation))
        for (cShow *show : *list)
            if (show->GetKey() == key)
                return show;
    return nullptr;
}

cShow *cShowFileManager::GetShow(const sShowKey &key)
{
    // Same search as FindShow, but a miss is traced.
    cShow *show = FindShow(key);
    if (show == nullptr)
        ERR_TRACE("Show not found for Key: %s", qPrintable(key.Description()));
    return show;
}

bool cShowFileManager::CheckShowIsUnique(const sShowKey &key)
{
    if (QList<cShow *> *list = GetShowsList(key.mLocation))
        for (cShow *show : *list)
            if (show->GetKey() == key)
                return false;
    return true;
}

void cShowFileManager::RemoveShowsByLocation(eShowLocation location)
{
    QMutexLocker lists(&mShowListsMutex);
    if (QList<cShow *> *list = GetShowsList(location))
    {
        // Deletes the objects before dropping the pointers; clearing the list alone would leak
        // them.
        qDeleteAll(*list);
        list->clear();
    }
}

bool cShowFileManager::HasEnoughFreeDiskSpaceForShowArchive() const
{
    return DetermineFreeDiskSpace(GetServicePaths().mDataDirectory) >= MINIMUM_FREE_DISK_SPACE;
}

bool cShowFileManager::IsAcceptableShowName(const QString &name)
{
    // The name becomes part of a file path. A slash would turn "a/b" into a file in another
    // folder, and ".." names a folder, not a show.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

void cShowFileManager::CreateAssignments()
{
    struct sLink
    {
        std::string mSource;
        UWORD mSourceParameter;
        std::string mDestination;
        UWORD mDestinationParameter;
        bool mSync;
        bool mBidirectional;
    };
    const std::string self = SFM::OBJECT_NAME;
    const std::string lastShow = mRackPrefix + SFM::LAST_SHOW_RECALLED_MANAGER;
    const std::string activation = mRackPrefix + SFM::SHOW_RECALL_ACTIVATION_MANAGER;
    // Each row links a source parameter to a destination parameter. USB changes, the last show's
    // name and the activation signals come in; the activation request and the end of a recall go
    // out. The recall complete row is bidirectional, so a completion can travel either way.
    const sLink links[] = {
        {SFM::USB_HOTPLUG_FILE_MANAGER, SFM::USB_HOTPLUG_P_PRESENT, self, SFM::P_USB_CHANGED, true, false},
        {lastShow, SFM::LAST_SHOW_P_NAME, self, SFM::P_RECALL_COMPLETE, false, true},
        {lastShow, SFM::LAST_SHOW_P_CURRENT, self, SFM::P_LAST_SHOW_NAME, true, false},
        {activation, SFM::ACTIVATION_P_GO, self, SFM::P_ACTIVATION_GO, false, false},
        {self, SFM::P_ACTIVATION_REQUEST, activation, SFM::ACTIVATION_P_REQUEST, false, false},
        {self, SFM::P_RECALL_FINISHED, activation, SFM::ACTIVATION_P_FINISHED, false, false},
    };
    // Without a system builder no links are made, and this object then hears only messages sent to
    // it directly.
    if (gSystemBuilder == nullptr)
        return;
    for (const sLink &link : links)
    {
        sParameterLinkingCommand command;
        command.mSourceParam = link.mSourceParameter;
        command.mDestParam = link.mDestinationParameter;
        command.mSync = link.mSync ? 1 : 0;
        // A link whose path is not accepted is left out, and the others are still added.
        if (command.SetSourcePath(link.mSource.c_str()) && command.SetDestinationPath(link.mDestination.c_str()))
            gSystemBuilder->AddLinkCommandToList(command, link.mBidirectional);
    }
}

// --- messages ---------------------------------------------------------------

void cShowFileManager::Reply(const cJTNetMessage &request, UWORD method, UBYTE result)
{
    // Uses the shared mMessage, so anything a caller has prepared in it is overwritten. The
    // request supplies only the address to answer.
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(result, 0);
    SendReply(request.mConnectionId, request.mSource, method);
}

void cShowFileManager::InformByte(UWORD parameter, UBYTE value)
{
    ParameterInform::ByteToEveryListener(*this, mInformMessage, parameter, value);
}

void cShowFileManager::InformKey(UWORD parameter, const sShowKey &key)
{
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = GetHandle();
    key.PutShowKeyInMessage(mInformMessage, parameter);
    InformOtherObjects(mInformMessage);
}

void cShowFileManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case SFM::M_SYNCHRONISE: Synchronise(message); break;
    case SFM::M_STORE: StoreRequest(message); break;
    case SFM::M_RECALL: RecallRequest(message); break;
    case SFM::M_DELETE: DeleteRequest(message); break;
    case SFM::M_RENAME: RenameRequest(message); break;
    case SFM::M_DISK_SPACE: Reply(message, SFM::M_DISK_SPACE_REPLY, HasEnoughFreeDiskSpaceForShowArchive() ? 1 : 0); break;
    case SFM::M_ARCHIVE_COMPLETE: ActionArchiveComplete(message); break;
    case SFM::M_EXTRACT_COMPLETE: ExtractionComplete(message); break;
    case SFM::P_RECALL_COMPLETE:
        // Byte 0 is the result and the name starts at byte 1, as SendShowCompleteMessage writes
        // it. A shorter message has no name and is dropped.
        if (message.GetLength() < 2)
            break;
        mCurrentShowName = sShowKey::GetTextField(message, 1, sShowKey::NAME_FIELD_LENGTH);
        InformOtherObjects(message);
        break;
    case SFM::P_LAST_SHOW_NAME:
        // Here the name starts at byte 0, with no result byte before it.
        mCurrentShowName = sShowKey::GetTextField(message, 0, sShowKey::NAME_FIELD_LENGTH);
        break;
    case SFM::P_USB_CHANGED: USBChanged(message); break;
    case SFM::M_COPY: CopyShow(message); break;
    case SFM::M_COPY_COMPLETE: CopyComplete(message); break;
    case SFM::P_CANCEL_COPIES: CancelPendingActions(message); break;
    case SFM::P_ACTIVATION_REQUEST: ActivationAnswer(message); break;
    case SFM::P_ACTIVATION_GO: ActivationGo(); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cShowFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    // A new link gets an empty message instead of a parameter value; other methods get the base
    // class's answer.
    if (sourceMethod != SFM::P_NEW_LINK)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(0);
    SendReply(connectionId, handle, destinationMethod);
}

// --- store ------------------------------------------------------------------

bool cShowFileManager::IsOperationRunning() const
{
    // mExtracting covers the time in which the archive is being unpacked. This is wider than the
    // busy state shown to the system, which during a recall begins only when the restorers are
    // called.
    return mArchiveInProgress || mRestoreInProgress || mExtracting;
}

void cShowFileManager::StoreRequest(const cJTNetMessage &message)
{
    // The length is checked before the key is read, since the key's fields lie at fixed places in
    // the message.
    if (message.GetLength() < sShowKey::MESSAGE_LENGTH)
    {
        ERR_TRACE("Store request of %d bytes refused", int(message.GetLength()));
        Reply(message, SFM::M_STORE_REPLY, SFM::ARCHIVE_REQUEST_LOCATION_REFUSED);
        return;
    }
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    // The starting value doubles as the answer for a refused name, a running operation and a
    // location without a folder; the trace tells them apart.
    UBYTE result = SFM::ARCHIVE_REQUEST_LOCATION_REFUSED;
    if (!IsAcceptableShowName(key.mName))
        ERR_TRACE("Show name refused: \"%s\"", qPrintable(key.mName));
    else if (IsOperationRunning())
        // No result of the store request means "busy": the location result
        // is sent, and the trace says why.
        ERR_TRACE("Cannot store show \"%s\": a show %s is in progress", qPrintable(key.mName),
                  mArchiveInProgress ? "store" : "recall");
    else if (key.mLocation == SHOW_LOCATION_USER || key.mLocation == SHOW_LOCATION_USB)
    {
        if (!CheckShowIsUnique(key))
        {
            ERR_TRACE("Cannot store show, a show with this name already exists.");
            ERR_TRACE("Show details: %s", qPrintable(key.Description()));
            result = SFM::ARCHIVE_REQUEST_EXISTS;
        }
        else if (LocationFolder(key.mLocation).isEmpty())
            ERR_TRACE("No folder for show location: %d", int(key.mLocation));
        else
            result = ArchiveShow(key);
    }
    else if (key.mLocation == SHOW_LOCATION_INTERNAL && !LocationFolder(key.mLocation).isEmpty())
        result = ArchiveShow(key);
    else
        ERR_TRACE("Unhandled show location: %d", int(key.mLocation));
    Reply(message, SFM::M_STORE_REPLY, result);
}

UBYTE cShowFileManager::ArchiveShow(const sShowKey &key)
{
    // Kept for later: the archive path and the list entry are made from it after this call has
    // returned.
    mArchiveKey = key;
    // Starts from an empty folder, as leftovers would be packed into the new archive.
    RemoveShowFolder();
    const QString folder = GetShowFolderPath();
    QDir().mkpath(folder);
    QFile version(folder + QLatin1Char('/') + SHOW_VERSION_FILE_NAME);
    if (!version.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(version.fileName()));
        // Returns before anything is marked as running, so a failure here leaves no busy state to
        // undo.
        return SFM::ARCHIVE_REQUEST_VERSION_NOT_WRITTEN;
    }
    {
        // The block destroys the stream, and so writes out its buffer, before the file is closed.
        QTextStream stream(&version);
        stream << CURRENT_SHOW_VERSION << '\n';
    }
    version.close();
    mArchiveCollecting = true;
    mArchiveIncomplete = false;
    SetArchiveInProgress(true);
    mArchiveProgress = 0;
    mCompressionProgress.store(0);
    // No real sum is negative, so the first check always sees a change and starts the stall timer.
    mLastProgressSum = -1;
    const QDir showFolder(folder);
    ForEachRestorer([&showFolder](cArchiverRestorerBase *restorer) {
        restorer->Archive(showFolder);
        return true;
    });
    // Restorers that finish inside Archive are noticed at once; if all have, compression is
    // requested without waiting for a tick.
    ArchiveCompletionCheck();
    return SFM::ARCHIVE_REQUEST_STARTED;
}

void cShowFileManager::ArchiveCompletionCheck()
{
    // Runs on each tick but works only while pieces are being collected. Clearing the flag further
    // down makes sure that compression is requested once per store.
    if (!mArchiveCollecting)
        return;
    bool complete = true;
    UWORD sum = 0;
    ForEachRestorer([&](cArchiverRestorerBase *restorer) {
        complete = complete && restorer->GetArchiveComplete();
        sum = UWORD(sum + restorer->GetArchiveProgress());
        return true;
    });
    // The share of the total weight reached, scaled to MAX_PROGRESS: a sum of 30 out of 120 gives
    // a quarter of it.
    mArchiveProgress = UBYTE(float(sum) / float(mTotalProgressWeight) * float(MAX_PROGRESS));
    if (!complete)
    {
        CheckForStall(sum, true);
        // Not complete and not yet stalled: look again on the next tick. Only the value -2 lets
        // the store go on without the missing pieces.
        if (mLastProgressSum != -2)
            return;
        ForEachRestorer([](cArchiverRestorerBase *restorer) {
            if (!restorer->GetArchiveComplete())
                ERR_TRACE("Archiver restorer \"%s\" did not finish; the show is stored without it",
                          restorer->GetRestorerName());
            return true;
        });
        mArchiveProgress = UBYTE(MAX_PROGRESS);
        mArchiveIncomplete = true;
    }
    // Complete and whole are two things: a restorer may have ended its work and still lack files.
    // That does not stop the store but changes the result reported at its end.
    ForEachRestorer([this](cArchiverRestorerBase *restorer) {
        if (restorer->GetArchiveComplete() && !restorer->GetArchiveWhole())
        {
            ERR_TRACE("Archiver restorer \"%s\" finished without all of its files", restorer->GetRestorerName());
            mArchiveIncomplete = true;
        }
        return true;
    });
    mArchiveCollecting = false;
    mLastProgressSum = -1;
    // No separator is added, so each location folder has to end with a slash. The suffix is left
    // off here and added again when the finished file is looked up.
    mArchivePath = LocationFolder(mArchiveKey.mLocation) + mArchiveKey.mName;
    emit StartShowCompression(GetShowFolderPath(), mArchivePath, mArchiveKey.mLocation == SHOW_LOCATION_USB);
}

// A restorer that never answers must not keep the system busy for ever:
// once the summed progress has stood still for the stall time, the caller
// passes over what is missing (mLastProgressSum becomes -2).
void cShowFileManager::CheckForStall(UWORD progressSum, bool running)
{
    if (!running)
        return;
    // A changed sum restarts the timer, so a slow store may take far longer than the stall time as
    // long as some restorer moves on. Example: sums of 40, 55, 55 restart it at 40 and at 55, and
    // the third call only compares the time passed.
    if (int(progressSum) != mLastProgressSum)
    {
        mLastProgressSum = progressSum;
        mStallTimer.start();
        return;
    }
    if (mStallTimer.isValid() && mStallTimer.elapsed() >= mStallTimeoutMs)
        mLastProgressSum = -2;
}

void cShowFileManager::CompressNewShow(QString showFolder, QString archivePath, bool usb)
{
    const bool written =
        cArchiveManager::ArchiveDirectory(showFolder, archivePath, cArchiveManager::COMPRESSION_GZIP, this);
    // A USB drive may be pulled out soon after the store is reported, so the data is pushed out
    // before the message is sent.
    if (usb)
        SyncFS();
    // The store is over once the archive is in place: the folder is moved
    // out of the next store's way at once and emptied afterwards, so that
    // deleting its thousand scene files does not keep the system busy.
    const QString spent = SpentShowFolderPath();
    // An old spent folder would make the rename fail, so it is removed first.
    RecursivelyRemoveDirectory(spent);
    const bool movedAside = QDir().rename(showFolder, spent);
    // If the folder cannot be moved, it is deleted before completion is announced: a new store
    // would use the same path and lose its files to a later delete.
    if (!movedAside)
        RecursivelyRemoveDirectory(showFolder);
    SendSelf(SFM::M_ARCHIVE_COMPLETE, written ? SFM::ARCHIVE_RESULT_OK : SFM::ARCHIVE_RESULT_FAILED);
    if (movedAside)
        RecursivelyRemoveDirectory(spent);
}

void cShowFileManager::SendSelf(UWORD method, UBYTE value)
{
    // The lock is held while the shared mSelfMessage is filled and sent, because this is called
    // from the slots that do the disk work.
    cSyscallPollLocker lock;
    // ActionArchiveComplete and ExtractionComplete accept connection 0 and this object's own
    // handle as proof that the message came from here.
    mSelfMessage.mConnectionId = 0;
    mSelfMessage.mDestination = GetHandle();
    mSelfMessage.mSource = GetHandle();
    mSelfMessage.mMethod = method;
    mSelfMessage.SetLength(1);
    mSelfMessage.SetDataBufferUBYTE(value, 0);
    SyscallSendMessage(mSelfMessage);
}

void cShowFileManager::ProgressUpdate(qint64 done, qint64 total)
{
    // Multiplies before dividing, as done / total would be 0 in whole numbers until the very end.
    // A total of 0 counts as no progress. The value is atomic because ActionTick reads it while
    // compression runs.
    mCompressionProgress.store(total > 0 ? UBYTE(done * MAX_PROGRESS / total) : 0, std::memory_order_relaxed);
}

void cShowFileManager::Finished()
{
    mCompressionProgress.store(MAX_PROGRESS, std::memory_order_relaxed);
}

void cShowFileManager::ActionArchiveComplete(const cJTNetMessage &message)
{
    if (message.mConnectionId != 0 || message.mSource != GetHandle() || message.GetLength() < 1)
        return;
    // Cleared before the outcome is looked at, so a failed store also ends the busy state.
    SetArchiveInProgress(false);
    const QString path =
        mArchivePath + QLatin1Char('.') + cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP);
    QList<cShow *> *list = GetShowsList(mArchiveKey.mLocation);
    // The file is looked up as well, so a show is listed only if its archive is really there.
    if (message.GetDataBufferUBYTE(0) != SFM::ARCHIVE_RESULT_OK || list == nullptr || !QFileInfo::exists(path))
    {
        ERR_TRACE("Show \"%s\" was not stored", qPrintable(mArchiveKey.mName));
        InformByte(SFM::P_ARCHIVE_COMPLETE, SFM::ARCHIVE_RESULT_FAILED);
        return;
    }
    // The key comes from the finished file, so listeners get its real size and time, not those in
    // the store request.
    cShow *show = new cShow(QFileInfo(path), mArchiveKey.mLocation);
    {
        QMutexLocker lists(&mShowListsMutex);
        list->append(show);
    }
    InformKey(SFM::P_SHOW_ADDED, show->GetKey());
    // Pieces passed over after the stall time, or cut short, are missing
    // from the file: the show is listed as it is on disk, but not reported
    // as stored.
    if (mArchiveIncomplete)
        ERR_TRACE("Show \"%s\" was stored without all of its pieces", qPrintable(mArchiveKey.mName));
    InformByte(SFM::P_ARCHIVE_COMPLETE, mArchiveIncomplete ? SFM::ARCHIVE_RESULT_FAILED : SFM::ARCHIVE_RESULT_OK);
}

// --- recall -----------------------------------------------------------------

void cShowFileManager::RecallRequest(const cJTNetMessage &message)
{
    // mRecallPending covers the wait for activation and the restorers after it, so a second recall
    // cannot replace the show folder under the first.
    if (mRecallPending || IsOperationRunning())
    {
        ERR_TRACE("Show operation in progress");
        Reply(message, SFM::M_RECALL_REPLY, SFM::RECALL_REQUEST_PENDING);
        return;
    }
    if (message.GetLength() < sShowKey::RECALL_MESSAGE_LENGTH)
    {
        ERR_TRACE("Recall request of %d bytes refused", int(message.GetLength()));
        Reply(message, SFM::M_RECALL_REPLY, SFM::RECALL_REQUEST_NO_SUCH_SHOW);
        return;
    }
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    cShow *show = GetShow(key);
    if (show == nullptr)
    {
        ERR_TRACE("Cannot recall show, no show with this name exists.");
        ERR_TRACE("Show details: %s", qPrintable(key.Description()));
        Reply(message, SFM::M_RECALL_REPLY, SFM::RECALL_REQUEST_NO_SUCH_SHOW);
        return;
    }
    // The scenes those numbers refer to belong to the show being replaced.
    if (mSceneManager != nullptr)
    {
        mSceneManager->ResetLastSceneRecalled(cShowSceneManagerAccess::SCENE_TARGET_RACK);
        mSceneManager->ResetLastSceneRecalled(cShowSceneManagerAccess::SCENE_TARGET_SURFACE);
        mSceneManager->ResetUndoSceneNumber(cShowSceneManagerAccess::SCENE_TARGET_RACK);
        mSceneManager->ResetUndoSceneNumber(cShowSceneManagerAccess::SCENE_TARGET_SURFACE);
    }
    else
        ERR_TRACE("Could not get SceneManagerIntermediate");
    mRestoreInProgress = true;
    mRestoreProgress = 0;
    mPartialRecall = sShowKey::GetPartialBoolFromMessage(message);
    mLegacyAllowed = sShowKey::GetLegacyBoolFromMessage(message);
    mForceNoRole = false;
    // Taken from the list entry, and copied, because the entry may be gone by the time extraction
    // ends.
    mRecallKey = show->GetKey();
    // The success reply is sent only after extraction, when this message no longer exists, so the
    // address is remembered.
    mRecallRequesterConnection = message.mConnectionId;
    mRecallRequesterHandle = message.mSource;
    // Set before the signal is sent, since ExtractionComplete ignores a result that nobody is
    // waiting for.
    mExtracting = true;
    RemoveShowFolder();
    emit StartShowExtraction(show->GetFile().absoluteFilePath(), GetServicePaths().mTempShowDirectory);
}

void cShowFileManager::ExtractShow(QString archivePath, QString outputFolder)
{
    const bool extracted = cArchiveManager::Extract(archivePath, outputFolder);
    // The result returns as a message, so that the rest of the recall runs where messages are
    // handled and not in this slot.
    SendSelf(SFM::M_EXTRACT_COMPLETE, extracted ? 1 : 0);
}

UBYTE cShowFileManager::CheckExtractedShow(bool *legacyNeeded)
{
    *legacyNeeded = false;
    QFile version(GetShowFolderPath() + QLatin1Char('/') + SHOW_VERSION_FILE_NAME);
    if (!version.exists())
        return SFM::RECALL_REQUEST_NO_VERSION;
    if (!version.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(version.fileName()));
        return SFM::RECALL_REQUEST_NO_VERSION;
    }
    QTextStream stream(&version);
    // toInt gives 0 for an empty or non-numeric line, and the range check then decides on that
    // value.
    const UBYTE v = UBYTE(stream.readLine().toInt());
    if (!IsValidShowVersion(v))
        return SFM::RECALL_REQUEST_VERSION_OUT_OF_RANGE;
    // An older but valid version goes on only if the request allowed it; otherwise the caller is
    // told, and can ask again with permission.
    if (!IsCurrentShowVersion(v) && !mLegacyAllowed)
    {
        *legacyNeeded = true;
        return SFM::RECALL_REQUEST_LEGACY_NEEDED;
    }
    mPendingShowVersion = v;
    return SFM::RECALL_REQUEST_STARTED;
}

void cShowFileManager::ExtractionComplete(const cJTNetMessage &message)
{
    // mExtracting is tested too, so a repeated completion cannot start the restorers twice.
    if (message.mConnectionId != 0 || message.mSource != GetHandle() || message.GetLength() < 1 || !mExtracting)
        return;
    mExtracting = false;
    // Never sent: it only carries the stored address into Reply.
    cJTNetMessage requester;
    requester.mConnectionId = mRecallRequesterConnection;
    requester.mSource = mRecallRequesterHandle;
    UBYTE result = SFM::RECALL_REQUEST_NOT_EXTRACTED;
    bool legacyNeeded = false;
    if (message.GetDataBufferUBYTE(0) != 0)
        result = CheckExtractedShow(&legacyNeeded);
    if (result != SFM::RECALL_REQUEST_STARTED)
    {
        // Every refusal undoes what RecallRequest set up, so that a new request is accepted at
        // once.
        RemoveShowFolder();
        mRestoreInProgress = false;
        mPartialRecall = false;
        Reply(requester, SFM::M_RECALL_REPLY, result);
        return;
    }
    const UBYTE v = mPendingShowVersion;
    mCurrentShowName = mRecallKey.mName;
    HISTORY_TRACE("Recalling Show: %s", qPrintable(mCurrentShowName));
    // Remembered now and acted on in FinishRecall, and only if the recall ends with the OK result.
    mForceNoRole = v <= V15_SHOW_VERSION;
    Reply(requester, SFM::M_RECALL_REPLY, SFM::RECALL_REQUEST_STARTED);
    // A partial recall does not replace the mixer configuration, so it skips the activation
    // exchange and starts the restorers directly.
    if (mPartialRecall)
    {
        CallRestorers(v);
        return;
    }
    // From here the recall waits for two messages: ActivationAnswer has to confirm before
    // ActivationGo may start the restorers.
    mRecallPending = true;
    mRecallConfirmed = false;
    RequestPendingShowRecall();
}

void cShowFileManager::RequestPendingShowRecall()
{
    // Cleared before asking, so a refusal that comes back sets it again and the next tick repeats
    // the request.
    mReRequestActivation = false;
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mMethod = SFM::P_ACTIVATION_REQUEST;
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(SFM::P_ACTIVATION_REQUEST, 0);
    InformOtherObjects(mInformMessage);
}

void cShowFileManager::ActivationAnswer(const cJTNetMessage &message)
{
    // Once the restorers run, a late answer must neither confirm again nor cause another request.
    if (!mRecallPending || message.GetLength() < 1 || mRestorersRecalling)
        return;
    if (message.GetDataBufferUBYTE(0) != 0)
        mRecallConfirmed = true;
    else
        mReRequestActivation = true;
}

void cShowFileManager::ActivationGo()
{
    if (!mRecallConfirmed)
        return;
    // Used up by the first go, so a second one does not start the restorers again.
    mRecallConfirmed = false;
    CallRestorers(mPendingShowVersion);
}

void cShowFileManager::CallRestorers(UBYTE version)
{
    SetRestorersRecalling(true);
    // Cleared before the configurations are sent, so only reports that follow this recall count.
    mMixerConfigurationSeen = false;
    mInputConfigurationSeen = false;
    // Stored because the restorers may start much later, from the rack's reports, where the
    // version is no longer at hand.
    mRecallShowVersion = version;
    mLastProgressSum = -1;
    if (mPartialRecall)
    {
        CallRemainingRestorers();
        return;
    }
    const QDir showFolder(GetShowFolderPath());
    sMixerConfigurationSettings settings =
        cMixConfigurationArchiverRestorer::ExtractMixerConfigurationSettings(showFolder);
    cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // An invalid configuration in the show is replaced by the rack's current one. Something still
    // has to be sent, because the recall goes on only after the rack reports back.
    if (!settings.IsValid() && rack != nullptr)
    {
        settings = rack->GetMixerConfiguration();
        ERR_TRACE("Show: \"%s\" contained an invalid mixer configuration", qPrintable(mCurrentShowName));
    }
    if (rack == nullptr)
    {
        ERR_TRACE("No rack to send the show's configuration to");
        // With no rack there will be no report to wait for, so the other restorers start at once.
        CallRemainingRestorers();
        return;
    }
    rack->SendMixerConfigurationSetMessage(settings, true);
    // A show without an input configuration still needs the rack's report
    // to go on: its current configuration is sent again, as a recall.
    if (!mInputConfigurationRestorer->RestoreInputConfiguration(showFolder))
        rack->SendInputConfigurationSetMessage(rack->GetInputConfiguration(), true);
}

void cShowFileManager::NewMixerConfiguration(bool showRecall)
{
    // Told of every new configuration, whether or not a recall is running.
    if (mGainTrackingRestorer != nullptr)
        mGainTrackingRestorer->NewMixerConfiguration();
    // Only a report marked as part of a show recall counts, and only until the restorers have
    // started; later ones must not start them again.
    if (!mRestorersRecalling || mRestorersRunning || !showRecall)
        return;
    mMixerConfigurationSeen = true;
    if (mInputConfigurationSeen)
        CallRemainingRestorers();
}

void cShowFileManager::NewInputConfiguration()
{
    if (!mRestorersRecalling || mRestorersRunning)
        return;
    mInputConfigurationSeen = true;
    // The two reports may come in either order: whichever arrives second starts the restorers.
    if (mMixerConfigurationSeen)
        CallRemainingRestorers();
}

void cShowFileManager::CallRemainingRestorers()
{
    // Set before the restorers are called, since the check at the end returns at once without it.
    mRestorersRunning = true;
    mFinalListStarted = false;
    mMixerConfigurationSeen = false;
    mInputConfigurationSeen = false;
    mLastProgressSum = -1;
    const QDir showFolder(GetShowFolderPath());
    for (cArchiverRestorerBase *restorer : mMainRestorers)
        if (!mPartialRecall || restorer->IsPartialRecallMember())
            restorer->Restore(showFolder, mRecallShowVersion);
    // Catches restorers that finish inside Restore, without waiting for the next tick.
    RestoreCompletionCheck();
}

void cShowFileManager::RestoreCompletionCheck()
{
    if (!mRestorersRunning)
        return;
    bool complete = true;
    UWORD sum = 0;
    auto visit = [&](const QList<cArchiverRestorerBase *> &list) {
        for (cArchiverRestorerBase *restorer : list)
        {
            if (mPartialRecall && !restorer->IsPartialRecallMember())
                continue;
            complete = complete && restorer->GetRestoreComplete();
            sum = UWORD(sum + restorer->GetRestoreProgress());
        }
    };
    visit(mMainRestorers);
    // Final restorers count only once they have been started; before that, their state says
    // nothing about this recall.
    if (mFinalListStarted)
        visit(mFinalRestorers);
    if (!complete)
    {
        CheckForStall(sum, true);
        if (mLastProgressSum == -2)
        {
            auto trace = [this](const QList<cArchiverRestorerBase *> &list) {
                for (cArchiverRestorerBase *restorer : list)
                    if ((!mPartialRecall || restorer->IsPartialRecallMember()) && !restorer->GetRestoreComplete())
                        ERR_TRACE("Archiver restorer \"%s\" did not finish its restore", restorer->GetRestorerName());
            };
            trace(mMainRestorers);
            if (mFinalListStarted)
                trace(mFinalRestorers);
            // The stall is taken as complete for this pass. A main restorer that hangs is still
            // counted after the final list has started, so the recall then ends only after a
            // second stall time.
            mLastProgressSum = -1;
            complete = true;
        }
    }
    // Runs once, when the main list is done. The current state scene is recalled first, so that
    // the final restorers work on top of it and are not overwritten by it.
    if (!mFinalListStarted && complete)
    {
        mFinalListStarted = true;
        if (mSceneManager != nullptr)
        {
            mSceneManager->Recall(cShowSceneManagerAccess::SCENE_TARGET_SURFACE,
                                  cShowSceneManagerAccess::CURRENT_STATE_SCENE);
            if (!mPartialRecall)
                mSceneManager->Recall(cShowSceneManagerAccess::SCENE_TARGET_RACK,
                                      cShowSceneManagerAccess::CURRENT_STATE_SCENE);
            mSceneManager->ResetUndoStoreSceneNumber(cShowSceneManagerAccess::SCENE_TARGET_RACK);
            mSceneManager->ResetUndoStoreSceneNumber(cShowSceneManagerAccess::SCENE_TARGET_SURFACE);
        }
        const QDir showFolder(GetShowFolderPath());
        for (cArchiverRestorerBase *restorer : mFinalRestorers)
            if (!mPartialRecall || restorer->IsPartialRecallMember())
            {
                restorer->Restore(showFolder, mRecallShowVersion);
                // Work has just been started, so the finish is left to a later check. If no final
                // restorer takes part, complete stays true and the recall ends in this same call.
                complete = false;
            }
    }
    mRestoreProgress = UBYTE(float(sum) / float(mTotalProgressWeight) * float(MAX_PROGRESS));
    if (complete)
        FinishRecall(SFM::RECALL_RESULT_OK);
}

void cShowFileManager::FinishRecall(UBYTE result)
{
    // The restorers have read what they need by now, and the next store or recall uses the same
    // path.
    RemoveShowFolder();
    if (mForceNoRole && result == SFM::RECALL_RESULT_OK && mForceNoRoleHandler)
        mForceNoRoleHandler();
    mForceNoRole = false;
    mRestorersRunning = false;
    mFinalListStarted = false;
    mRestoreInProgress = false;
    mRecallPending = false;
    mRecallConfirmed = false;
    mReRequestActivation = false;
    mPartialRecall = false;
    SetRestorersRecalling(false);
    // Sent last, after the flags are cleared, so that a listener which answers with a new request
    // is not turned away as busy.
    SendShowCompleteMessage(true, 0xFFFF, 0xFFFF, mCurrentShowName, result);
}

void cShowFileManager::SendShowCompleteMessage(bool inform, UWORD connectionId, UWORD handle, const QString &name,
                                               UBYTE result)
{
    // Two buffers are used: mInformMessage for all listeners and mMessage for a reply to one
    // object.
    cJTNetMessage &message = inform ? mInformMessage : mMessage;
    message.SetLength(SFM::RECALL_COMPLETE_LENGTH);
    message.SetDataBufferUBYTE(result, 0);
    sShowKey::PutTextField(message, 1, sShowKey::NAME_FIELD_LENGTH, name);
    if (!inform)
    {
        SendReply(connectionId, handle, SFM::P_RECALL_COMPLETE);
        return;
    }
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = SFM::P_RECALL_COMPLETE;
    InformOtherObjects(message);
    // The same buffer is used again, emptied, for the second message. Listeners get the result and
    // name first and the finished signal after it.
    message.mMethod = SFM::P_RECALL_FINISHED;
    message.SetLength(0);
    InformOtherObjects(message);
}

void cShowFileManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    const cStageBoxDiscoveryObject *rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    // Ends a full recall that waits on the rack, as its answers can no longer come. A partial
    // recall never sets mRecallPending, and connection 0 is this unit itself.
    if (mRecallPending && !mPartialRecall && connectionId != 0 && rack != nullptr &&
        connectionId == rack->GetUnitConnectionId())
    {
        ERR_TRACE("The rack's link closed during a show recall");
        FinishRecall(SFM::RECALL_RESULT_FAILED);
    }
    // Called in every case, as the base class needs to hear of any closed connection.
    cNetObject::ConnectionTerminated(connectionId, lost);
}

// --- tick -------------------------------------------------------------------

void cShowFileManager::ActionTick()
{
    // The checks come first, so the progress sent below is that of this tick, and nothing more is
    // sent for a recall that has just finished.
    ArchiveCompletionCheck();
    RestoreCompletionCheck();
    if (mArchiveInProgress)
        InformByte(SFM::P_ARCHIVE_PROGRESS,
                   UBYTE(((mArchiveProgress * 3) >> 2) + (mCompressionProgress.load(std::memory_order_relaxed) >> 2)));
    if (mRestoreInProgress)
        InformByte(SFM::P_RESTORE_PROGRESS, mRestoreProgress);
    // At most one new activation request per tick, which keeps a refusing manager from being asked
    // without pause.
    if (mReRequestActivation)
        RequestPendingShowRecall();
    ProcessCopyShowActions();
}

// --- delete, rename, lists ----------------------------------------------------

void cShowFileManager::DeleteRequest(const cJTNetMessage &message)
{
    if (message.GetLength() < sShowKey::MESSAGE_LENGTH)
    {
        ERR_TRACE("Delete request of %d bytes refused", int(message.GetLength()));
        Reply(message, SFM::M_DELETE_REPLY, SFM::DELETE_REQUEST_NO_SUCH_SHOW);
        return;
    }
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    cShow *show = GetShow(key);
    UBYTE result = SFM::DELETE_REQUEST_NO_SUCH_SHOW;
    if (show == nullptr)
    {
        ERR_TRACE("Cannot delete show, no show with this name exists.");
        ERR_TRACE("Show details: %s", qPrintable(key.Description()));
    }
    else if (show->GetFile().exists() && QFile::remove(show->GetFile().absoluteFilePath()))
    {
        {
            QMutexLocker lists(&mShowListsMutex);
            GetShowsList(key.mLocation)->removeOne(show);
            delete show;
        }
        SyncFS();
        // Uses the key from the request, because the show object no longer exists here.
        InformKey(SFM::P_SHOW_REMOVED, key);
        result = SFM::DELETE_REQUEST_OK;
    }
    else
    {
        ERR_TRACE("Error Removing Show File: %s", qPrintable(key.Description()));
        result = SFM::DELETE_REQUEST_FILE_ERROR;
    }
    Reply(message, SFM::M_DELETE_REPLY, result);
}

void cShowFileManager::RenameRequest(const cJTNetMessage &message)
{
    // The new name is read only from a message long enough to hold it; a null string marks a name
    // that could not be read.
    const QString newName =
        message.GetLength() >= sShowKey::RENAME_MESSAGE_LENGTH ? sShowKey::GetNewNameFromMessage(message) : QString();
    if (message.GetLength() < sShowKey::RENAME_MESSAGE_LENGTH || newName.isNull())
    {
        ERR_TRACE("Rename request of %d bytes refused", int(message.GetLength()));
        Reply(message, SFM::M_RENAME_REPLY, SFM::RENAME_NO_SUCH_SHOW);
        return;
    }
    const sShowKey key = sShowKey::GetShowKeyFromMessage(message);
    cShow *show = GetShow(key);
    UBYTE result = SFM::RENAME_NO_SUCH_SHOW;
    // A rename changes neither size nor time, so the key to look for differs from the old one in
    // its name alone.
    const sShowKey newKey(newName, key.mLocation, key.mSizeKB, key.mTime);
    if (show == nullptr)
    {
        ERR_TRACE("Cannot rename show, no show with this name exists.");
        ERR_TRACE("Show details: %s", qPrintable(key.Description()));
    }
    else if (!CheckShowIsUnique(newKey))
    {
        ERR_TRACE("Cannot rename show, a show with this name already exists.");
        ERR_TRACE("Show details: %s", qPrintable(newKey.Description()));
        result = SFM::RENAME_NAME_EXISTS;
    }
    else if (!IsAcceptableShowName(newName))
    {
        ERR_TRACE("Show name refused: \"%s\"", qPrintable(newName));
        result = SFM::RENAME_FAILED;
    }
    else if (QFileInfo::exists(show->GetFile().absolutePath() + QLatin1Char('/') + newName + cShow::ArchiveSuffix()) ||
             !RenameShowLocked(show, newName))
    {
        ERR_TRACE("Unable to rename show %s", qPrintable(key.mName));
        result = SFM::RENAME_FAILED;
    }
    else
    {
        // Listeners know shows by key, so a rename reaches them as the old key removed and the new
        // one added. The new key is read from the show after the rename.
        InformKey(SFM::P_SHOW_REMOVED, key);
        InformKey(SFM::P_SHOW_ADDED, show->GetKey());
        result = SFM::RENAME_OK;
    }
    Reply(message, SFM::M_RENAME_REPLY, result);
}

void cShowFileManager::Synchronise(const cJTNetMessage &message)
{
    // Sends one message per show to the asking object only, then the name of the current show,
    // which also marks the end of the list.
    for (QList<cShow *> *list : {&mFactoryShows, &mUserShows, &mUSBShows, &mInternalShows})
        for (cShow *show : *list)
        {
            show->GetKey().PutShowKeyInMessage(mMessage, SFM::P_SHOW_ADDED);
            SendReply(message.mConnectionId, message.mSource, SFM::P_SHOW_ADDED);
        }
    SendShowCompleteMessage(false, message.mConnectionId, message.mSource, mCurrentShowName);
}

bool cShowFileManager::RenameShowLocked(cShow *show, const QString &newName)
{
    // The lock keeps other users of the lists from reading the key while it is rebuilt.
    QMutexLocker lists(&mShowListsMutex);
    return show->ReNameShowFile(newName);
}

void cShowFileManager::USBChanged(const cJTNetMessage &)
{
    // Held throughout, so nobody sees the list between clearing and refilling. The message's
    // content is not used: the drive is read afresh, and with no drive the list stays empty.
    QMutexLocker lists(&mShowListsMutex);
    RemoveShowsByLocation(SHOW_LOCATION_USB);
    const QString folder = LocationFolder(SHOW_LOCATION_USB);
    if (!folder.isEmpty())
        BuildFileListForLocation(folder, SHOW_LOCATION_USB);
    // Goes out before the new keys; sent after them, it would make listeners drop the shows just
    // added.
    InformByte(SFM::P_CLEAR_LOCATION, SHOW_LOCATION_USB);
    for (cShow *show : mUSBShows)
        InformKey(SFM::P_SHOW_ADDED, show->GetKey());
}

// --- busy -------------------------------------------------------------------

void cShowFileManager::SetArchiveInProgress(bool value)
{
    // An unchanged value does not touch the trigger, so repeated calls cause no extra busy
    // signals.
    if (mArchiveInProgress == value)
        return;
    mArchiveInProgress = value;
    UpdateBusy();
}

void cShowFileManager::SetRestorersRecalling(bool value)
{
    if (mRestorersRecalling == value)
        return;
    mRestorersRecalling = value;
    UpdateBusy();
}

void cShowFileManager::UpdateBusy()
{
    // Store and recall share one trigger, so it is worked out from both flags: the end of one must
    // not clear the busy state of the other.
    SetTriggerIsBusy(mArchiveInProgress || mRestorersRecalling);
}
