// The surface's "Scene Import Manager": copies single scenes out of a
// stored show into the running system without recalling the show. A load
// unpacks the show into the temporary import folder (on the thread that
// made the manager, which must run a Qt event loop), checks its version and
// publishes its 500 rack scene headers; an import then reads one stored
// scene's rack and surface parts from that folder and stores both in a slot.
//
// Threads: messages arrive on the dispatch thread; the load runs on the
// manager's own thread. One mutex covers the load, the publication and
// every import, so a load never deletes files an import is reading. Create
// and delete it holding the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class cQVTSceneStorageManager;
class cScene;
class cShowSceneManagerAccess;

class cSceneImportManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    using eLoadShowResult = SceneImportManagerProtocol::eLoadShowResult;
    using eImportSceneResult = SceneImportManagerProtocol::eImportSceneResult;

    // `storage` reads the scene files (not owned). `hasShowFileManager`
    // tells whether the system has a show file manager; a load needs one
    // (empty: never).
    cSceneImportManager(cQVTSceneStorageManager &storage, std::function<bool()> hasShowFileManager);
    ~cSceneImportManager() override;
    cSceneImportManager(const cSceneImportManager &) = delete;
    cSceneImportManager &operator=(const cSceneImportManager &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    // Results are events, not state: a new listener has nothing to catch up.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    // The intermediate whose scene data holds the slot locks and takes the
    // imported scenes (null: imports fail). Dispatch thread.
    void SetSceneManagerAccess(cShowSceneManagerAccess *access) { mSceneManager = access; }

    // The stored show's archive, or empty for an unknown location or a name
    // that is no file name.
    static QString GetShowFilePath(const sShowKey &key);
    static QString GetStageBoxSceneFileName(UWORD number);
    static QString GetSurfaceSceneFileName(UWORD number);

    // Dispatch thread; takes the mutex.
    eImportSceneResult ImportScene(UWORD source, UWORD destination);

signals:
    void LoadShowSignal();

private slots:
    void LoadShowSlot();

private:
    eLoadShowResult ExtractShow(const sShowKey &key);
    eLoadShowResult CheckShowVersion();
    eLoadShowResult GetSceneHeaders();
    // The plain scene file of `number`, unpacked from the loaded show, or
    // empty (traced) when the show holds none.
    static QString ExtractScene(bool rack, UWORD number);
    bool ReadScene(const QString &path, cScene &scene);
    void LoadShowRequest(const cJTNetMessage &message);
    void ImportSceneRequest(const cJTNetMessage &message);
    void LoadShowResponseReady(const cJTNetMessage &message);
    void PostLoadShowResponseReady();
    void SendSceneHeader(UWORD number, const cSceneHeader &header);
    void SendLoadShowResponse(eLoadShowResult result);
    void SendImportSceneResponse(eImportSceneResult result);
    void InformByte(UWORD parameter, UBYTE value);
    static void RemoveTempSceneImportDir();

    cQVTSceneStorageManager &mStorage;
    std::function<bool()> mHasShowFileManager;
    cShowSceneManagerAccess *mSceneManager = nullptr;

    QMutex mMutex; // guards everything below
    std::vector<cSceneHeader> mHeaders;
    sShowKey mKey;
    eLoadShowResult mLoadResult = SceneImportManagerProtocol::LOAD_SHOW_DISK_ERROR;

    cJTNetMessage mSelfMessage; // the manager's Qt thread only
};
