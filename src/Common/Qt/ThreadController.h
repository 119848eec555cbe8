// The half of a thread pair that stays with its creator: owns the thread and
// starts it with a worker. Destroying the controller stops the thread and,
// through the thread's end, deletes the worker.
#pragma once

#include <QObject>
#include <QThread>

class cThreadWorker;

class cThreadController : public QObject
{
    Q_OBJECT
public:
    explicit cThreadController(QThread::Priority priority);
    // Blocks the caller until the worker's current slot has returned and the
    // thread has ended; no time limit.
    ~cThreadController() override;
    cThreadController(const cThreadController &) = delete;
    cThreadController &operator=(const cThreadController &) = delete;

    // The controller's thread, once, before the worker is used. The worker
    // must have no parent; its thread owns it from now on.
    void SetThreadWorkerAndStartThread(cThreadWorker *worker);

    QThread::Priority GetPriority() const { return mPriority; }

protected:
    QThread mThread;

private:
    QThread::Priority mPriority;
};
