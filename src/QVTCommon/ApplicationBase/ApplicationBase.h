// The part of an application object that every kind of application shares:
// the two threads that drive all net objects, the event log server, the
// event logger controller and the quit-on-signal handler. The deriving
// application decides when each piece is created, started and stopped; the
// base only offers the steps, each safe when its object does not exist, and
// deletes whatever is left when it goes.
//
// GUI thread only.
#pragma once

#include "JTNet/Core/ActionTickParent.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <QObject>

class cActionTickDriver;
class cSyscallThread;
class cNetObject;
class cSurface;
class cEventLogServer;
class cEventLoggerController;
class cUnixSignalManager;

class cApplicationBase : public QObject, public cActionTickParent
{
    Q_OBJECT
public:
    static const char *const EVENT_LOG_SERVER_NAME; // "Event Log Server"

    cApplicationBase();
    ~cApplicationBase() override;
    cApplicationBase(const cApplicationBase &) = delete;
    cApplicationBase &operator=(const cApplicationBase &) = delete;

    // The application object in being (the latest one made), or null; set
    // from the base's constructor on, so that what a deriving application
    // creates while it is built can already follow its signals.
    static cApplicationBase *Instance();

    void CreateActionTickDriver();
    void StartActionTicks();
    void DeleteActionTickDriver();

    void CreateSyscallThread();
    void StartSyscall();
    // Blocks until the dispatch thread has finished the message in hand.
    // The thread object stays.
    void QuitSyscallAndWait();
    void DeleteSyscallThread();

    void CreateEventLogServer();
    void DeleteEventLogServer();

    void SetEventLoggerController(cEventLoggerController *controller);
    void DeleteLoggerController();

    cActionTickDriver *GetActionTickDriver() const { return mActionTickDriver; }
    cSyscallThread *GetSyscallThread() const { return mSyscallThread; }
    cNetObject *GetEventLogServer() const;
    cEventLoggerController *GetEventLoggerController() const { return mEventLoggerController; }

    // The local control surface's root, when the application runs one.
    virtual cSurface *GetSurface() const { return nullptr; }
    virtual void StageboxConnectionCancelRequested() {}

    // Tick thread, every 20 ms.
    void TickEvent() override {}

signals:
    void VgaHotPlugStartSignal();
    void VgaHotPlugCompleteSignal();

private:
    cActionTickDriver *mActionTickDriver = nullptr;
    cSyscallThread *mSyscallThread = nullptr;
    tNetObjectPtr<cEventLogServer> mEventLogServer;
    cEventLoggerController *mEventLoggerController = nullptr;
    cUnixSignalManager *mUnixSignalManager = nullptr;
};
