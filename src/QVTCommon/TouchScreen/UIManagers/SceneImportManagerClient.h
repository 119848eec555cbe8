// The user interface's client of the surface's scene import manager, "Scene
// Import Manager Client": asks it to load a stored show, keeps the 500
// scene headers it then publishes, asks it to import single scenes into the
// current show, and passes both results on as signals.
//
// Threads: requests on the GUI thread, each on a message of its own;
// headers and results arrive on the dispatch thread, where the signals are
// emitted. The scene import screen reads the headers after
// LoadShowResultReceived has reached it through a queued connection.
#pragma once

#include "JTNet/Core/SeekObject.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"
#include "QVTCommon/TouchScreen/UIManagers/LookUpRetry.h"

#include <QMutex>
#include <QMetaType>
#include <QObject>

#include <array>
#include <atomic>
#include <string>

class cSceneImportManagerClient : public QObject, public cSeekObject
{
    Q_OBJECT
public:
    // The client of `surfacePrefix` + "Scene Import Manager" ("" for this
    // process): starts the look-up, then queues its links. Under the
    // dispatch lock.
    explicit cSceneImportManagerClient(const std::string &surfacePrefix, QObject *parent = nullptr);
    ~cSceneImportManagerClient() override;

    // Nothing is sent until the manager has been found.
    void LoadShow(const sShowKey &key);
    void ImportScene(unsigned short sourceScene, unsigned short destinationScene);

    // The header of scene `scene` of the last loaded show; a default header
    // for a number out of range.
    cSceneHeader GetSceneHeader(int scene) const;
    bool IsManagerFound() const { return mManagerHandle.load() != INVALID_HANDLE; }

    // Dispatch thread. The tick only repeats a look-up that found nothing;
    // the client rests from ticks once the manager is known.
    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void FoundObject(const char *name, UWORD connectionId, UWORD handle) override;

signals:
    void LoadShowResultReceived(SceneImportManagerProtocol::eLoadShowResult Result);
    void ImportSceneResultReceived(SceneImportManagerProtocol::eImportSceneResult Result);

private:
    void CreateAssignments();
    void Send(cJTNetMessage &message, UWORD method);

    std::string mManagerName;
    std::atomic<bool> mLookUpAnswered{false};
    std::atomic<UWORD> mManagerHandle{INVALID_HANDLE};
    std::atomic<UWORD> mManagerConnection{INVALID_CONNECTION_ID};
    cLookUpRetry mRetry;
    mutable QMutex mHeaderMutex;
    std::array<cSceneHeader, SceneImportManagerProtocol::NUMBER_OF_SCENES> mSceneHeaders;
};

Q_DECLARE_METATYPE(SceneImportManagerProtocol::eLoadShowResult)
Q_DECLARE_METATYPE(SceneImportManagerProtocol::eImportSceneResult)
