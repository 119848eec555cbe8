/*
 * Unpacks a stored show into a temporary folder, publishes its scene headers and copies single
 * scenes from it into the running system. A load request only notes the show key and emits a
 * signal; LoadShowSlot does the slow work on the manager's Qt thread and posts a message to this
 * same object, so that headers and result go out from the dispatch thread. An import is answered
 * directly within its message and needs the folder left by an earlier load. mMutex guards the key,
 * headers and result, and also the files in the folder.
 */
#include "Surface/Core/ShowManagement/SceneImportManager.h"

#include "Surface/Core/ShowManagement/SceneShowFiles.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/ArchiveManager/ArchiveManager.h"
#include "QVTCommon/ArchiveManager/DiskUtilities.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/SceneManager/SceneManager.h"
#include "QVTCommon/Surface/SurfaceScene.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextStream>

#include <memory>

namespace SIM = SceneImportManagerProtocol;

cSceneImportManager::cSceneImportManager(cQVTSceneStorageManager &storage, std::function<bool()> hasShowFileManager)
    : QObject(nullptr)
    , cNetObject(SIM::OBJECT_NAME, SIM::NUMBER_OF_PARAMETERS)
    , mStorage(storage)
    , mHasShowFileManager(std::move(hasShowFileManager))
    , mHeaders(SIM::NUMBER_OF_SCENES)
{
    // The queued connection is what moves the load from the dispatch thread to the thread that
    // made the manager.
    connect(this, &cSceneImportManager::LoadShowSignal, this, &cSceneImportManager::LoadShowSlot,
            Qt::QueuedConnection);
    // Clears what an earlier run may have left, so an import before the first load finds no
    // scenes.
    RemoveTempSceneImportDir();
}

cSceneImportManager::~cSceneImportManager() = default;

// --- paths ------------------------------------------------------------------

QString cSceneImportManager::GetShowFilePath(const sShowKey &key)
{
    // The name comes from a message and becomes part of a path, so it is checked before any path
    // is built.
    if (!cShowFileManager::IsAcceptableShowName(key.mName))
        return QString();
    const sServicePaths paths = GetServicePaths();
    QString folder;
    switch (key.mLocation)
    {
    case SHOW_LOCATION_FACTORY: folder = paths.mFactoryShowDirectory; break;
    case SHOW_LOCATION_USER: folder = paths.mUserShowDirectory; break;
    case SHOW_LOCATION_INTERNAL: folder = paths.mInternalShowDirectory; break;
    case SHOW_LOCATION_USB:
    {
        // With no locked drive the folder stays empty, and the caller gets an empty path below.
        const QString drive = cUSBHotPlugFileManager::LockedDriveDirectory();
        if (!drive.isEmpty())
            folder = drive + paths.mUSBShowDirectory;
        break;
    }
    default: ERR_TRACE("Unhandled Show Location"); return QString();
    }
    if (folder.isEmpty())
        return QString();
    return folder + key.mName + QLatin1Char('.') +
           cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP);
}

QString cSceneImportManager::GetStageBoxSceneFileName(UWORD number)
{
    // The file name is appended without a separator, so the configured folder has to end in one.
    return GetServicePaths().mSceneImportScenesDirectory +
           SceneShowFiles::SceneFileName(SceneShowFiles::STAGEBOX_PREFIX, number);
}

QString cSceneImportManager::GetSurfaceSceneFileName(UWORD number)
{
    return GetServicePaths().mSceneImportScenesDirectory +
           SceneShowFiles::SceneFileName(SceneShowFiles::SURFACE_PREFIX, number);
}

void cSceneImportManager::RemoveTempSceneImportDir()
{
    // An empty path or a folder that does not exist is no error, so this can run at construction
    // and before every load.
    const QString folder = GetServicePaths().mTempSceneImportDirectory;
    if (!folder.isEmpty() && QFileInfo::exists(folder))
        RecursivelyRemoveDirectory(folder);
}

// Unpacks the scene file, keeping the archive so the scene can be imported
// again; the rack's files are also found under their older prefix.
QString cSceneImportManager::ExtractScene(bool rack, UWORD number)
{
    const QString folder = GetServicePaths().mSceneImportScenesDirectory;
    QString first;
    for (const QString &prefix : SceneShowFiles::ReadPrefixes(rack))
    {
        const QString path = folder + SceneShowFiles::SceneFileName(prefix, number);
        // Kept for the trace, which names the file under the first prefix when none is found.
        if (first.isEmpty())
            first = path;
        // The first prefix with an archive decides: if that archive cannot be unpacked the result
        // is empty, and the other prefix is not tried.
        if (QFileInfo::exists(SceneShowFiles::CompressedPath(path)))
            return SceneShowFiles::ExtractSceneFile(path, false, true) ? path : QString();
    }
    ERR_TRACE("File Doesn't exist \"%s\"", qPrintable(SceneShowFiles::CompressedPath(first)));
    return QString();
}

// --- messages ---------------------------------------------------------------

void cSceneImportManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case SIM::M_LOAD_SHOW: LoadShowRequest(message); break;
    case SIM::M_LOAD_SHOW_READY: LoadShowResponseReady(message); break;
    case SIM::M_IMPORT_SCENE: ImportSceneRequest(message); break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cSceneImportManager::InformByte(UWORD parameter, UBYTE value)
{
    ParameterInform::ByteToEveryListener(*this, mInformMessage, parameter, value);
}

void cSceneImportManager::SendLoadShowResponse(eLoadShowResult result) { InformByte(SIM::P_LOAD_SHOW_RESULT, result); }

void cSceneImportManager::SendImportSceneResponse(eImportSceneResult result)
{
    InformByte(SIM::P_IMPORT_SCENE_RESULT, result);
}

void cSceneImportManager::SendSceneHeader(UWORD number, const cSceneHeader &header)
{
    // The header fills the message first and the addressing is set after it. The method carries
    // the scene number: scene 7 goes out as P_FIRST_SCENE_HEADER + 7.
    header.CreateJTNetMessage(mInformMessage);
    mInformMessage.mConnectionId = 0xFFFF;
    mInformMessage.mDestination = 0xFFFF;
    mInformMessage.mSource = GetHandle();
    mInformMessage.mMethod = UWORD(SIM::P_FIRST_SCENE_HEADER + number);
    InformOtherObjects(mInformMessage);
}

void cSceneImportManager::LoadShowRequest(const cJTNetMessage &message)
{
    // The length is checked before the key is read out of the message; a short request still gets
    // an answer, so the sender is not left waiting.
    if (message.GetLength() < sShowKey::MESSAGE_LENGTH)
    {
        ERR_TRACE("Load show request of %d bytes refused", int(message.GetLength()));
        SendLoadShowResponse(SIM::LOAD_SHOW_DISK_ERROR);
        return;
    }
    {
        // Waits here while a load is running, so the key cannot change under ExtractShow. The lock
        // is released before the signal is emitted.
        QMutexLocker lock(&mMutex);
        mKey = sShowKey::GetShowKeyFromMessage(message);
    }
    emit LoadShowSignal();
}

void cSceneImportManager::LoadShowSlot()
{
    {
        // Held for the whole load, so imports and the publication wait until folder, headers and
        // result belong together.
        QMutexLocker lock(&mMutex);
        eLoadShowResult result = ExtractShow(mKey);
        if (result == SIM::LOAD_SHOW_OK)
            result = GetSceneHeaders();
        mLoadResult = result;
    }
    // Sent outside the mutex: the dispatch thread may be waiting for it.
    PostLoadShowResponseReady();
}

void cSceneImportManager::PostLoadShowResponseReady()
{
    // This runs on the Qt thread, so the poll lock is held while the message is filled and sent.
    cSyscallPollLocker lock;
    mSelfMessage.mConnectionId = 0;
    mSelfMessage.mDestination = GetHandle();
    mSelfMessage.mSource = GetHandle();
    mSelfMessage.mMethod = SIM::M_LOAD_SHOW_READY;
    mSelfMessage.SetLength(0);
    SyscallSendMessage(mSelfMessage);
}

void cSceneImportManager::LoadShowResponseReady(const cJTNetMessage &message)
{
    // Only the message this object posts to itself counts; the same method from any other sender
    // or connection is ignored.
    if (message.mConnectionId != 0 || message.mSource != GetHandle())
        return;
    QMutexLocker lock(&mMutex);
    // The headers go out before the result, so a listener that sees LOAD_SHOW_OK has been sent all
    // of them. After a failure none are sent, since mHeaders may then mix two shows: if scene 20
    // fails, 0 to 19 are new and the rest are old.
    if (mLoadResult == SIM::LOAD_SHOW_OK)
        for (UWORD n = 0; n < SIM::NUMBER_OF_SCENES; ++n)
            SendSceneHeader(n, mHeaders[n]);
    SendLoadShowResponse(mLoadResult);
}

// --- load ---------------------------------------------------------------------

cSceneImportManager::eLoadShowResult cSceneImportManager::ExtractShow(const sShowKey &key)
{
    const QString path = GetShowFilePath(key);
    // Checked before the old folder is deleted, so a request for a show that is not there leaves
    // the previously loaded one available for imports.
    if (path.isEmpty() || !QFileInfo(path).isFile())
    {
        ERR_TRACE("Unable to find show: \"%s\"", qPrintable(key.mName));
        return SIM::LOAD_SHOW_DISK_ERROR;
    }
    const QString folder = GetServicePaths().mTempSceneImportDirectory;
    // Emptied first, so that no scene file of the previous show can pass for one of this show.
    RemoveTempSceneImportDir();
    if (folder.isEmpty() || !QDir().mkpath(folder))
    {
        ERR_TRACE("Unable to create directory \"%s\"", qPrintable(folder));
        return SIM::LOAD_SHOW_DISK_ERROR;
    }
    if (!cArchiveManager::Extract(path, folder))
        return SIM::LOAD_SHOW_DISK_ERROR;
    // The version file lies inside the show, so it can only be checked after unpacking.
    return CheckShowVersion();
}

cSceneImportManager::eLoadShowResult cSceneImportManager::CheckShowVersion()
{
    QFile file(GetServicePaths().mTempSceneImportDirectory + cShowFileManager::SHOW_FOLDER + QLatin1Char('/') +
               SHOW_VERSION_FILE_NAME);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        return SIM::LOAD_SHOW_DISK_ERROR;
    }
    QTextStream stream(&file);
    // The version is the first line of the file. Text that is not a number becomes 0, and
    // IsValidShowVersion decides on that like on any other value.
    const UBYTE version = UBYTE(stream.readLine().toInt());
    // An empty function is tested before the call and counts as no manager. A load without a
    // manager is answered with the invalid version result, even if the version itself is accepted.
    const bool hasShowFileManager = mHasShowFileManager && mHasShowFileManager();
    return cShowFileManager::IsValidShowVersion(version) && hasShowFileManager ? SIM::LOAD_SHOW_OK
                                                                              : SIM::LOAD_SHOW_INVALID_VERSION;
}

cSceneImportManager::eLoadShowResult cSceneImportManager::GetSceneHeaders()
{
    for (UWORD n = 0; n < SIM::NUMBER_OF_SCENES; ++n)
    {
        // Only the rack's files are read here; a missing surface file shows up when that scene is
        // imported. A single rack scene that is missing or cannot be unpacked fails the whole
        // load.
        const QString path = ExtractScene(true, n);
        if (path.isEmpty())
            return SIM::LOAD_SHOW_DISK_ERROR;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            ERR_TRACE("Unable to open file: \"%s\"", qPrintable(path));
            return SIM::LOAD_SHOW_DISK_ERROR;
        }
        // A wrong scene version gives an empty header, not a failed load.
        mStorage.LoadSceneHeader(n, file, mHeaders[n]);
        file.close();
        // Only the unpacked copy goes. The archive stays, and ImportScene unpacks it again.
        file.remove();
    }
    return SIM::LOAD_SHOW_OK;
}

// --- import -------------------------------------------------------------------

void cSceneImportManager::ImportSceneRequest(const cJTNetMessage &message)
{
    if (message.GetLength() < SIM::IMPORT_SCENE_LENGTH)
    {
        ERR_TRACE("Import scene request of %d bytes refused", int(message.GetLength()));
        SendImportSceneResponse(SIM::IMPORT_SCENE_DISK_ERROR);
        return;
    }
    // The source scene is in bytes 0 and 1, the destination slot in bytes 2 and 3.
    const UWORD source = message.GetDataBufferUWORD(0);
    const UWORD destination = message.GetDataBufferUWORD(2);
    // Both numbers are unsigned, so the upper limit is enough: 499 passes and 500 is refused.
    // ImportScene does not repeat this check, so other callers must keep to the range.
    if (source >= SIM::NUMBER_OF_SCENES || destination >= SIM::NUMBER_OF_SCENES)
    {
        ERR_TRACE("Import of scene %d into scene %d refused", source, destination);
        SendImportSceneResponse(SIM::IMPORT_SCENE_DISK_ERROR);
        return;
    }
    // The import runs to its end on the dispatch thread, and its result is sent in the same step.
    SendImportSceneResponse(ImportScene(source, destination));
}

bool cSceneImportManager::ReadScene(const QString &path, cScene &scene)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Unable to open file: \"%s\"", qPrintable(path));
        return false;
    }
    const bool read = mStorage.LoadScene(file, scene);
    file.close();
    // The unpacked copy is deleted whether or not it could be read, since the next import unpacks
    // a fresh one.
    file.remove();
    if (!read)
        ERR_TRACE("Unable to read file: \"%s\"", qPrintable(path));
    return read;
}

// Reads both parts of the scene completely before storing either, so a failure on the way leaves
// the destination slot as it was. If no show has been loaded, the first ExtractScene finds no file
// and the result is a disk error.
cSceneImportManager::eImportSceneResult cSceneImportManager::ImportScene(UWORD source, UWORD destination)
{
    QMutexLocker lock(&mMutex);
    if (mSceneManager == nullptr)
    {
        ERR_TRACE("Could not get SceneManagerIntermediate");
        return SIM::IMPORT_SCENE_DISK_ERROR;
    }
    // A lock on either part refuses the import, as both parts would be overwritten. It is tested
    // before any file is unpacked.
    if (mSceneManager->GetSceneLocked(cShowSceneManagerAccess::SCENE_TARGET_RACK, destination) ||
        mSceneManager->GetSceneLocked(cShowSceneManagerAccess::SCENE_TARGET_SURFACE, destination))
        return SIM::IMPORT_SCENE_LOCKED;
    const QString rackPath = ExtractScene(true, source);
    if (rackPath.isEmpty())
        return SIM::IMPORT_SCENE_DISK_ERROR;
    // Both scenes together are over 200 KB: kept off the stack.
    auto rackScene = std::make_unique<cStageBoxScene>();
    if (!ReadScene(rackPath, *rackScene))
        return SIM::IMPORT_SCENE_DISK_ERROR;
    // Its embedded recalls name scenes of the other show.
    cSceneManager::RemoveEmbeddedSceneRecalls(*rackScene);
    const QString surfacePath = ExtractScene(false, source);
    if (surfacePath.isEmpty())
        return SIM::IMPORT_SCENE_DISK_ERROR;
    auto surfaceScene = std::make_unique<cSurfaceScene>();
    if (!ReadScene(surfacePath, *surfaceScene))
        return SIM::IMPORT_SCENE_DISK_ERROR;
    // From here on nothing is read any more, so the rack and surface parts reach the slot as a
    // pair from the same source scene.
    mSceneManager->SetStageBoxScene(destination, *rackScene);
    mSceneManager->SetSurfaceScene(destination, *surfaceScene);
    return SIM::IMPORT_SCENE_OK;
}
