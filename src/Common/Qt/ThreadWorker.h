// The half of a thread pair that lives on the worker thread. A deriving
// worker does its work in its own slots; the controller moves it to the
// thread and the thread's end deletes it.
#pragma once

#include <QObject>

class cThreadWorker : public QObject
{
    Q_OBJECT
public:
    cThreadWorker();
    ~cThreadWorker() override;
    cThreadWorker(const cThreadWorker &) = delete;
    cThreadWorker &operator=(const cThreadWorker &) = delete;

public slots:
    // Runs once, first, on the worker's own thread: create timers and
    // sockets here so that they belong to that thread.
    virtual void InitOnThread();
};
