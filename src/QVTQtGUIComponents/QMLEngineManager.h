// The one QML engine of the program, shared by every QML view: it carries
// the image providers and the context properties every QML file may read
// (scaling factors, a few colours, the editor flag), and an incubation
// controller that builds asynchronously created objects in 2 ms slices on
// the GUI thread.
#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QQmlIncubationController>

#include <atomic>
#include <memory>

class QQmlEngine;
class QQmlImageProviderBase;

class cQMLIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT
public:
    cQMLIncubationController() = default;
    // The id of the running incubation timer, 0 when none runs.
    int TimerId() const { return mTimerId; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void incubatingObjectCountChanged(int count) override;

private:
    int mTimerId = 0;
};

class cQMLEngineManager
{
public:
    cQMLEngineManager(const cQMLEngineManager &) = delete;
    cQMLEngineManager &operator=(const cQMLEngineManager &) = delete;

    // GUI thread. Never null; the first call builds the engine, completely,
    // before any caller can see the manager.
    static cQMLEngineManager *Instance();
    // Shutdown: deletes the engine (its image-loading threads end with it),
    // then the incubation controller. Nothing without an instance.
    static void DeleteInstance();

    // Image providers of the screens above this layer: each engine gets one
    // new provider per maker under its id (the engine owns it). Installed
    // while the program library loads, before any engine exists.
    using tImageProviderMaker = QQmlImageProviderBase *(*)();
    static void AddImageProviderMaker(const char *id, tImageProviderMaker maker);

    QQmlEngine *GetEngine() const { return mEngine.get(); }
    cQMLIncubationController *GetIncubationController() const { return mIncubationController.get(); }
    // GUI thread. Publishes the current scaling factors to QML again.
    void ReloadScreenScaling();
    // The application object that screens with a context of their own
    // publish as "_application"; the application sets it when it starts.
    // Null before, and once the application has gone.
    void SetApplicationObject(QObject *application) { mApplication = application; }
    QObject *GetApplicationObject() const { return mApplication; }

private:
    cQMLEngineManager();
    ~cQMLEngineManager();
    void Init();

    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<cQMLIncubationController> mIncubationController;
    QPointer<QObject> mApplication;

    static std::atomic<cQMLEngineManager *> sInstance;
    static QMutex sInstanceMutex; // guards creating and deleting the instance
};
