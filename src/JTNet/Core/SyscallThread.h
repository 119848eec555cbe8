// The dispatch thread: drains the registry router's buffer and sleeps while
// it is empty. Every net-object handler runs here.
#pragma once

#include <QThread>
#include <atomic>

class QWaitCondition;

class cSyscallThread : public QThread
{
public:
    cSyscallThread();
    ~cSyscallThread() override;
    cSyscallThread(const cSyscallThread &) = delete;
    cSyscallThread &operator=(const cSyscallThread &) = delete;

    // Starts dispatching once; a second call does nothing.
    void StartSyscall();
    // Stops after the message being dispatched; queued messages stay queued
    // and the system builder's pending links are aborted. Blocks until the
    // thread has finished.
    void QuitSyscallAndWait();
    // Any thread: false from the moment a quit is asked for, when no further
    // message will be dispatched.
    bool IsRunning() const { return mRunning.load(); }

    // Any thread: wakes the dispatch thread if it sleeps.
    static void WakeDispatch();
    // Any thread: wakes it without asking; for a poster that the router has
    // told a wake-up is owed.
    static void WakeSleepingDispatch();

protected:
    void run() override;

private:
    std::atomic<bool> mRunning{false};
};

extern QWaitCondition *gSyscallWaitCondition;
