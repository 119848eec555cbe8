/*
 * Publishes the application object process-wide and builds, starts and tears down the shared
 * service objects on request. A create step does nothing when its object exists, and the start,
 * stop and delete steps do nothing when it does not, so a deriving application may call them in an
 * order of its own. The destructor runs the delete steps for whatever is left: the tick driver
 * goes first, then the dispatch thread, and the logger controller last.
 */
#include "QVTCommon/ApplicationBase/ApplicationBase.h"

#include "Common/Qt/UnixSignalManager.h"
#include "JTNet/Core/ActionTickDriver.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SyscallThread.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/EventLogServer/EventLogServer.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "QVTCommon/Protocol/EventLogProtocol.h"

const char *const cApplicationBase::EVENT_LOG_SERVER_NAME = EventLogProtocol::OBJECT_NAME;

namespace ApplicationBaseDetail
{
cApplicationBase *gInstance = nullptr; // GUI thread
} // namespace ApplicationBaseDetail

cApplicationBase *cApplicationBase::Instance()
{
    return ApplicationBaseDetail::gInstance;
}

cApplicationBase::cApplicationBase()
    : QObject(nullptr)
    , mUnixSignalManager(new cUnixSignalManager(nullptr))
{
    ApplicationBaseDetail::gInstance = this;
}

cApplicationBase::~cApplicationBase()
{
    // A newer application object may have taken the pointer over; destroying the older one must
    // not clear it.
    if (ApplicationBaseDetail::gInstance == this)
        ApplicationBaseDetail::gInstance = nullptr;
    DeleteActionTickDriver();
    DeleteSyscallThread();
    delete mUnixSignalManager;
    mUnixSignalManager = nullptr;
    DeleteEventLogServer();
    DeleteLoggerController();
}

void cApplicationBase::CreateActionTickDriver()
{
    if (mActionTickDriver != nullptr)
        return;
    mActionTickDriver = new cActionTickDriver(this);
}

void cApplicationBase::StartActionTicks()
{
    if (mActionTickDriver != nullptr)
        mActionTickDriver->StartTimer();
}

void cApplicationBase::DeleteActionTickDriver()
{
    if (mActionTickDriver == nullptr)
        return;
    cActionTickDriver *driver = mActionTickDriver;
    // Cleared before the delete, so that GetActionTickDriver() gives null while the driver is
    // being destroyed.
    mActionTickDriver = nullptr;
    // Not under the dispatch lock: the driver stops its thread first and
    // takes the lock itself to leave the router.
    delete driver;
}

void cApplicationBase::CreateSyscallThread()
{
    if (mSyscallThread == nullptr)
        mSyscallThread = new cSyscallThread();
}

void cApplicationBase::StartSyscall()
{
    if (mSyscallThread != nullptr)
        mSyscallThread->StartSyscall();
}

void cApplicationBase::QuitSyscallAndWait()
{
    if (mSyscallThread != nullptr)
        mSyscallThread->QuitSyscallAndWait();
}

void cApplicationBase::DeleteSyscallThread()
{
    delete mSyscallThread;
    mSyscallThread = nullptr;
}

void cApplicationBase::CreateEventLogServer()
{
    if (mEventLogServer != nullptr)
        return;
    // Held to the end of the function, so it covers both making the server and storing the
    // pointer.
    cSyscallPollLocker lock;
    mEventLogServer = MakeNetObject<cEventLogServer>(EVENT_LOG_SERVER_NAME);
}

cNetObject *cApplicationBase::GetEventLogServer() const
{
    return mEventLogServer.get();
}

void cApplicationBase::DeleteEventLogServer()
{
    mEventLogServer.reset();
}

void cApplicationBase::SetEventLoggerController(cEventLoggerController *controller)
{
    // A controller that is accepted belongs to this object, which deletes it in
    // DeleteLoggerController(). A refused one is not stored and stays with the caller. To change
    // controllers, delete the old one first.
    if (mEventLoggerController != nullptr)
    {
        ERR_TRACE("EventLoggerController already set!");
        return;
    }
    mEventLoggerController = controller;
}

void cApplicationBase::DeleteLoggerController()
{
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
}
