#include "JTNet/Core/ActionTickDriver.h"

#include "JTNet/Core/ActionTickParent.h"
#include "JTNet/Core/Syscall.h"

#include <QTimerEvent>

cActionTickObject::cActionTickObject(cActionTickDriver *driver)
    : QObject(nullptr), mDriver(driver), mTimerId(startTimer(cActionTickDriver::TICK_PERIOD_MS, Qt::PreciseTimer))
{
}

void cActionTickObject::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == mTimerId)
        mDriver->TickMe();
}

cActionTickDriver::cActionTickDriver(cActionTickParent *parent)
    : QThread(nullptr), cNetObject(OBJECT_NAME, 0, true, false), mParent(parent)
{
    mTickMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mTickMessage.mDestination = ROUTER_HANDLE;
    mTickMessage.mSource = INVALID_HANDLE;
    mTickMessage.mMethod = M_REG_TICK;
    mTickMessage.SetLength(0);
    setObjectName("ActionTickThread");
    PostTick();
}

cActionTickDriver::~cActionTickDriver()
{
    mStopping = true;
    quit();
    wait();
    cSyscallPollLocker lock;
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    start(QThread::InheritPriority);
}

void cActionTickDriver::run()
{
    cActionTickObject ticker(this);
    setPriority(QThread::HighPriority);
    exec();
}

void cActionTickDriver::PostTick()
{
    ++mPendingTicks;
    SyscallSendMessage(mTickMessage);
}

void cActionTickDriver::TickMe()
{
    if (mStopping)
        return;
    if (mParent)
        mParent->TickEvent();
    if (!SyscallGetStartTicks())
        return;
    const ULONG queued = SyscallGetNumberOfMessagesInBuffer();
    if (mPendingTicks.load() > MAX_PENDING_TICKS || queued > BUSY_MESSAGE_LIMIT)
        return;
    PostTick();
}

void cActionTickDriver::ActionTick()
{
    --mPendingTicks;
}
