// Scene files of one folder: scene n is "Scene <n + 1>.dat". Every save
// replaces the file in one step (AtomicFileSave.h), so a failed or
// interrupted save leaves the stored scene as it was.
#pragma once

#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"

#include <QString>

class QByteArray;
class QIODevice;

class cQVTSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation : int
    {
        STORAGE_LOCATION_SURFACE = 0,
        STORAGE_LOCATION_STAGEBOX = 1,
        STORAGE_LOCATION_SCENE_IMPORT = 2
    };

    // The folder comes from the installed service paths.
    explicit cQVTSceneStorageManager(eStorageLocation location);
    // A folder of the caller's choice (ends with a separator).
    explicit cQVTSceneStorageManager(const QString &folder);
    ~cQVTSceneStorageManager() override;

    bool SaveScene(UWORD scene, cScene &sceneObject) override;
    // Leaves a file that already holds exactly this scene untouched.
    bool SaveSceneIfChanged(UWORD scene, cScene &sceneObject) override;
    bool LoadScene(UWORD scene, cScene &sceneObject) override;
    bool LoadSceneHeader(UWORD scene, cSceneHeader &header) override;
    void DeleteScene(UWORD scene) override;

    // From an open device (a scene carried by a show).
    bool LoadScene(QIODevice &device, cScene &sceneObject);
    bool LoadSceneHeader(UWORD scene, QIODevice &device, cSceneHeader &header);

    QString GetFolder() const { return mFolder; }
    QString SceneFilePath(UWORD scene) const;

private:
    void MakeFolder();
    bool Save(UWORD scene, cScene &sceneObject, bool onlyIfChanged);
    // Whether the file holds exactly these bytes.
    static bool FileHolds(const QString &path, const QByteArray &bytes);

    QString mFolder;
};
