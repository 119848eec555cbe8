/*
 * Maps scene numbers to files in one folder and moves whole scenes, or just their headers, between
 * those files and memory. Both save calls meet in Save, which serialises into a memory buffer
 * through SceneFileStream before the scene file is touched, while the loads stream straight from
 * the file. The folder is the only state and is fixed at construction; while it is empty, saves
 * fail and loads by number give a reset object. A load by number returns whether a file was there,
 * not whether its content could be read.
 */
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"

#include "Common/Qt/AtomicFileSave.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/SceneFileStream.h"
#include "QVTCommon/SceneManager/Scene.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

cQVTSceneStorageManager::cQVTSceneStorageManager(eStorageLocation location)
{
    const sServicePaths paths = GetServicePaths();
    switch (location)
    {
    case STORAGE_LOCATION_SURFACE:
        mFolder = paths.mSurfaceScenesDirectory;
        break;
    case STORAGE_LOCATION_STAGEBOX:
        mFolder = paths.mStageBoxScenesDirectory;
        break;
    case STORAGE_LOCATION_SCENE_IMPORT:
        mFolder = paths.mSceneImportScenesDirectory;
        break;
    default:
        // mFolder stays empty here, which MakeFolder skips and Save and the numbered loads take as
        // having no storage.
        ERR_TRACE("Unknown scene storage location");
        break;
    }
    MakeFolder();
}

cQVTSceneStorageManager::cQVTSceneStorageManager(const QString &folder) : mFolder(folder) { MakeFolder(); }

cQVTSceneStorageManager::~cQVTSceneStorageManager() = default;

void cQVTSceneStorageManager::MakeFolder()
{
    if (!mFolder.isEmpty() && !QDir().mkpath(mFolder))
        ERR_TRACE("Unable to create path %s", qPrintable(mFolder));
}

QString cQVTSceneStorageManager::SceneFilePath(UWORD scene) const
{
    // Plain concatenation: with folder "Show" lacking its closing separator, scene 0 would become
    // "ShowScene 1.dat" beside the folder instead of "Scene 1.dat" in it.
    return mFolder + QStringLiteral("Scene %1.dat").arg(uint(scene) + 1);
}

bool cQVTSceneStorageManager::SaveScene(UWORD scene, cScene &sceneObject)
{
    return Save(scene, sceneObject, false);
}

bool cQVTSceneStorageManager::SaveSceneIfChanged(UWORD scene, cScene &sceneObject)
{
    return Save(scene, sceneObject, true);
}

bool cQVTSceneStorageManager::Save(UWORD scene, cScene &sceneObject, bool onlyIfChanged)
{
    using namespace SceneManagerProtocol;
    const bool filed = scene < NUMBER_OF_USER_SCENES || scene == LOOPBACK_TEST_SCENE || scene == CLIPBOARD_SCENE;
    if (!filed)
    {
        // These four numbers are refused quietly; any other number without a file is traced as
        // well.
        if (scene != PREVIEW_SCENE && scene != UPDATE_SCENE && scene != UNDO_SCENE && scene != CURRENT_SETTINGS_SCENE)
            ERR_TRACE("SaveScene called with unhandled scene number: %d", scene);
        return false;
    }
    if (mFolder.isEmpty())
    {
        ERR_TRACE("No scene folder for scene %d", scene);
        return false;
    }
    const QString path = QFileInfo(mFolder).absoluteFilePath();
    if (!QDir().mkpath(path))
    {
        ERR_TRACE("Unable to create path %s", qPrintable(path));
        return false;
    }
    // Serialising to memory first lets the bytes be compared with the stored file, and shows a
    // failure before anything is written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const bool written = buffer.open(QIODevice::WriteOnly) && SceneFileStream::WriteScene(buffer, sceneObject);
    const QString file = SceneFilePath(scene);
    // An identical file counts as saved. A scene that failed to serialise skips the comparison and
    // fails in the callback below.
    if (onlyIfChanged && written && FileHolds(file, bytes))
        return true;
    return SaveFileAtomically(
        file, [&](QIODevice &device) { return written && device.write(bytes) == qint64(bytes.size()); });
}

bool cQVTSceneStorageManager::FileHolds(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A missing or unreadable file counts as different, so the save goes ahead. Comparing sizes
    // first avoids reading a file that cannot match.
    if (!file.open(QIODevice::ReadOnly) || file.size() != qint64(bytes.size()))
        return false;
    return file.readAll() == bytes;
}

bool cQVTSceneStorageManager::LoadScene(UWORD scene, cScene &sceneObject)
{
    QFile file(SceneFilePath(scene));
    if (mFolder.isEmpty() || !file.exists())
    {
        sceneObject.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        sceneObject.Reset();
        return true;
    }
    // The result is not passed on: a malformed file still gives true, after ReadScene has cleared
    // the scene or its data.
    SceneFileStream::ReadScene(file, sceneObject);
    return true;
}

bool cQVTSceneStorageManager::LoadScene(QIODevice &device, cScene &sceneObject)
{
    return SceneFileStream::ReadScene(device, sceneObject);
}

bool cQVTSceneStorageManager::LoadSceneHeader(UWORD scene, cSceneHeader &header)
{
    QFile file(SceneFilePath(scene));
    if (mFolder.isEmpty() || !file.exists())
    {
        header.Reset();
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        header.Reset();
        return true;
    }
    LoadSceneHeader(scene, file, header);
    return true;
}

// Reads only the scene version and the header part, leaving the device at the recall filters. The
// scene number serves the trace alone.
bool cQVTSceneStorageManager::LoadSceneHeader(UWORD scene, QIODevice &device, cSceneHeader &header)
{
    char version = 0;
    if (!device.getChar(&version) || version != SceneFileStream::SCENE_VERSION)
    {
        ERR_TRACE("Invalid Scene Version: %d, Num: %d", int(UBYTE(version)), scene);
        header.Reset();
        return false;
    }
    // ReadHeaderPart leaves the header untouched when its version is wrong, so it is reset here
    // for every failure.
    if (!SceneFileStream::ReadHeaderPart(device, header))
    {
        header.Reset();
        return false;
    }
    return true;
}

void cQVTSceneStorageManager::DeleteScene(UWORD scene)
{
    QFile file(SceneFilePath(scene));
    if (file.exists() && !file.remove())
        ERR_TRACE("Failed to delete file %s", qPrintable(file.fileName()));
}
