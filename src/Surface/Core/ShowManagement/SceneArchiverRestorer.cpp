/*
 * Moves scenes between the scene manager intermediate and the show's scene folder, driven by
 * callbacks instead of a loop. Archive and Restore register this object and start a chain; each
 * GetSceneSuccessful or SetSceneSuccessful takes it one step further, and the end or a failure
 * deregisters it. Storing is complete once the compression helper has counted all its files,
 * recalling once mFinished is set. Recalling has a single scene buffer, so a scene must be handed
 * over before the next file is read into it.
 */
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"
#include "Surface/Core/ShowManagement/SceneShowFiles.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/QVTSceneStorageManager/SceneFileStream.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/Surface/SurfaceScene.h"

#include <QFile>
#include <QFileInfo>

cSceneArchiverRestorer::cSceneArchiverRestorer(cShowSceneManagerAccess *&intermediate, int target)
    : mIntermediate(intermediate), mTarget(target), mCompressor(std::make_unique<cSceneCompressionHelper>())
{
    // The buffer's type has to follow the target, because SetScene casts it back with static_cast.
    // Any other target leaves it null, which is what IsValidTarget tests.
    if (mTarget == cShowSceneManagerAccess::SCENE_TARGET_RACK)
        mSceneBuffer = std::make_unique<cStageBoxScene>();
    else if (mTarget == cShowSceneManagerAccess::SCENE_TARGET_SURFACE)
        mSceneBuffer = std::make_unique<cSurfaceScene>();
    else
        ERR_TRACE("Unhandled Unit Type");
}

cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    // The intermediate holds a plain pointer to this object while a chain runs, so it is cleared
    // before the object goes.
    if (mRegistered && mIntermediate != nullptr)
        Register(false);
}

bool cSceneArchiverRestorer::IsValidTarget() const { return mSceneBuffer != nullptr; }

const char *cSceneArchiverRestorer::GetRestorerName() const
{
    return mTarget == cShowSceneManagerAccess::SCENE_TARGET_RACK ? "RirizOdu Scene Archiver Restorer"
                                                                  : "Surface Scene Archiver Restorer";
}

UWORD cSceneArchiverRestorer::GetProgressWeight() const { return cSceneCompressionHelper::SCENES_PER_CHAIN; }

bool cSceneArchiverRestorer::GetArchiveComplete() const { return mCompressor->AreAllScenesCompressed(); }

// The scenes the chain has reached: the current state comes first when
// archiving and last when restoring.
UWORD cSceneArchiverRestorer::GetArchiveProgress() const
{
    // Slot 0 also gives 1 and slot 1 gives 2; after slot 499 arrives mGetNumber is 500, which
    // gives the full weight of 501.
    return mGetNumber == SceneShowFiles::CURRENT_STATE_SCENE ? 1 : UWORD(mGetNumber + 1);
}

UWORD cSceneArchiverRestorer::GetRestoreProgress() const
{
    // Slots are counted once confirmed: while slot 250 is awaited this is 250. The full 501 is
    // already reported while the current state is being loaded and sent.
    return mSetNumber == SceneShowFiles::CURRENT_STATE_SCENE ? GetProgressWeight() : mSetNumber;
}

void cSceneArchiverRestorer::Register(bool on)
{
    // mIntermediate is used untested here, so every caller checks it for null first.
    mIntermediate->SetSceneArchiverRestorer(eSceneDataTarget(mTarget), on ? this : nullptr);
    mRegistered = on;
}

QString cSceneArchiverRestorer::GetTargetPatchesDirectory() const
{
    return mShowFolder.absolutePath() + QLatin1Char('/') + SceneShowFiles::SCENES_FOLDER;
}

QString cSceneArchiverRestorer::GetSceneFileName(UWORD number) const
{
    // Files are written under the current prefix only; LoadScene goes through the list of readable
    // prefixes itself.
    const QString &prefix = mTarget == cShowSceneManagerAccess::SCENE_TARGET_RACK ? SceneShowFiles::STAGEBOX_PREFIX
                                                                                  : SceneShowFiles::SURFACE_PREFIX;
    return GetTargetPatchesDirectory() + QLatin1Char('/') + SceneShowFiles::SceneFileName(prefix, number);
}

// --- archive ------------------------------------------------------------------

void cSceneArchiverRestorer::Archive(QDir showFolder)
{
    mShowFolder = showFolder;
    mGetNumber = SceneShowFiles::CURRENT_STATE_SCENE;
    mArchiveCutShort = false;
    if (!IsValidTarget() || mIntermediate == nullptr)
    {
        // Nothing to fetch from: the chain is complete with no files.
        if (IsValidTarget())
            ERR_TRACE("Could not get SceneManagerIntermediate");
        // The abort is queued, so the chain shows as complete only after the helper's event loop
        // has run, not on return from Archive.
        mCompressor->PrepareToCompressScenes();
        mCompressor->AbortCompressingScenes();
        return;
    }
    Register(true);
    const QString folder = GetTargetPatchesDirectory();
    if (!QDir().mkpath(folder))
        ERR_TRACE("Could not create directory %s", qPrintable(folder));
    // The count must be reset before the first scene is asked for, or the total left by an earlier
    // chain would read as complete.
    mCompressor->PrepareToCompressScenes();
    GetScene();
}

void cSceneArchiverRestorer::GetScene() { mIntermediate->PostGetScene(eSceneDataTarget(mTarget), mGetNumber); }

void cSceneArchiverRestorer::GetSceneSuccessful(cScene &scene)
{
    // The request for the next scene goes out before this one is saved, so `received` keeps the
    // number that names the file. The order runs 0xFFFE to 0, 0 to 1 and so on; 499 leads to 500,
    // which ends the chain.
    const UWORD received = mGetNumber;
    const UWORD next = received == SceneShowFiles::CURRENT_STATE_SCENE ? 0 : UWORD(received + 1);
    mGetNumber = next;
    // The scene manager prepares the next scene while this one is written.
    if (next != SceneShowFiles::NUMBER_OF_SCENES && mIntermediate != nullptr)
        GetScene();
    const QString path = GetSceneFileName(received);
    if (!SaveScene(path, scene))
        // Counted all the same ("File not found"), so the store never
        // waits for a file that will not come.
        QFile::remove(path);
    mCompressor->RequestCompressScene(path);
    // No more scenes are expected after slot 499. Packing may still be going on, and
    // GetArchiveComplete stays false until it is done.
    if (next == SceneShowFiles::NUMBER_OF_SCENES && mIntermediate != nullptr)
        Register(false);
}

bool cSceneArchiverRestorer::SaveScene(const QString &path, cScene &scene)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return false;
    }
    SceneFileStream::WriteScene(file, scene);
    // Flushing here brings out errors such as a full disk while they can still be returned;
    // close() gives no result.
    if (!file.flush() || file.error() != QFileDevice::NoError)
    {
        ERR_TRACE("Could not write to file %s", qPrintable(path));
        return false;
    }
    file.close();
    return true;
}

void cSceneArchiverRestorer::GetScenesFailed()
{
    ERR_TRACE("GetScenesFailed");
    mArchiveCutShort = true;
    if (mIntermediate != nullptr)
        Register(false);
    // The abort queues behind the packing requests already made, so the scenes received so far are
    // still packed. The chain then counts as complete, and only mArchiveCutShort tells that it is
    // not whole.
    mCompressor->AbortCompressingScenes();
}

// --- restore ------------------------------------------------------------------

void cSceneArchiverRestorer::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    mShowFolder = showFolder;
    mFinished = false;
    mSetNumber = 0;
    mLoadNumber = 0;
    if (!IsValidTarget() || mIntermediate == nullptr)
    {
        if (IsValidTarget())
            ERR_TRACE("Could not get SceneManagerIntermediate");
        mFinished = true;
        return;
    }
    Register(true);
    // Slot 0 is loaded and sent, then file 1 is read over it, ready for the confirmation of slot
    // 0. If scene 0 could not be loaded, mFinished is already set and the second LoadScene returns
    // at once.
    if (LoadScene(0))
        SetScene();
    mLoadNumber = 1;
    LoadScene(mLoadNumber);
}

// Reads the scene's file into the buffer: the compressed form is unpacked
// and deleted first; a plain ".dat" is read as it is. The rack's files are
// also found under their older prefix. A missing or unreadable file ends
// this target's restore.
bool cSceneArchiverRestorer::LoadScene(UWORD number)
{
    if (mFinished)
        return false;
    QString opened;
    for (const QString &prefix : SceneShowFiles::ReadPrefixes(mTarget == cShowSceneManagerAccess::SCENE_TARGET_RACK))
    {
        const QString path =
            GetTargetPatchesDirectory() + QLatin1Char('/') + SceneShowFiles::SceneFileName(prefix, number);
        // The result of the unpacking is not looked at: whether a plain file is there afterwards
        // decides if this prefix is taken or the next one tried.
        if (QFileInfo::exists(SceneShowFiles::CompressedPath(path)))
            SceneShowFiles::ExtractSceneFile(path, true, false);
        const QFileInfo info(path);
        // Symbolic links are passed over, so a link in the show's folder is not followed.
        if (info.isFile() && !info.isSymLink())
        {
            opened = path;
            break;
        }
    }
    QFile file(opened);
    if (opened.isEmpty() || !file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", qPrintable(opened.isEmpty() ? GetSceneFileName(number) : opened));
        EndRestore();
        return false;
    }
    SceneFileStream::ReadScene(file, *mSceneBuffer);
    file.close();
    // Each file is used up by reading it, so a second restore needs the show unpacked again. A
    // file that cannot be deleted is only traced and the restore goes on.
    if (!file.remove())
        ERR_TRACE("Error removing file %s", qPrintable(opened));
    return true;
}

void cSceneArchiverRestorer::EndRestore()
{
    ERR_TRACE("Set Scenes Failed");
    if (mIntermediate != nullptr)
        Register(false);
    // A failed restore counts as complete too, so a caller waiting on GetRestoreComplete is
    // released.
    mFinished = true;
}

void cSceneArchiverRestorer::SetScene()
{
    if (mIntermediate == nullptr)
    {
        EndRestore();
        return;
    }
    if (mTarget == cShowSceneManagerAccess::SCENE_TARGET_RACK)
        mIntermediate->SetStageBoxScene(mSetNumber, static_cast<cStageBoxScene &>(*mSceneBuffer));
    else
        mIntermediate->SetSurfaceScene(mSetNumber, static_cast<cSurfaceScene &>(*mSceneBuffer));
}

void cSceneArchiverRestorer::SetSceneSuccessful()
{
    // A failed read-ahead can end the restore while a slot is still unconfirmed; that late
    // confirmation is dropped here.
    if (mFinished)
        return;
    if (mSetNumber == SceneShowFiles::CURRENT_STATE_SCENE)
    {
        // The current state is the last item sent, so its confirmation ends the restore.
        if (mIntermediate != nullptr)
            Register(false);
        mFinished = true;
        return;
    }
    const UWORD sent = mSetNumber;
    mSetNumber = UWORD(sent + 1);
    if (sent == SceneShowFiles::NUMBER_OF_SCENES - 1)
    {
        RestoreCurrentSettings();
        return;
    }
    // The buffer already holds scene mSetNumber and must be sent before the next file overwrites
    // it. When slot 0 is confirmed, scene 1 is sent and file 2 is read; when slot 498 is
    // confirmed, scene 499 is sent and mLoadNumber becomes 500, so nothing is read.
    SetScene();
    ++mLoadNumber;
    if (mLoadNumber < SceneShowFiles::NUMBER_OF_SCENES)
        LoadScene(mLoadNumber);
}

void cSceneArchiverRestorer::RestoreCurrentSettings()
{
    // Set before sending, so that SetSceneSuccessful takes the next confirmation as the last one.
    mSetNumber = SceneShowFiles::CURRENT_STATE_SCENE;
    if (LoadScene(SceneShowFiles::CURRENT_STATE_SCENE))
        SetScene();
}

void cSceneArchiverRestorer::SetScenesFailed()
{
    if (mFinished)
        return;
    EndRestore();
}
