// Runs a call on the thread an object lives on: at once when the caller is
// already there, else queued to that thread's event loop. A call still
// queued when the object is deleted goes with it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <utility>

template <class F> void OnObjectThread(QObject *object, F &&call)
{
    if (QThread::currentThread() == object->thread())
        call();
    else
        QMetaObject::invokeMethod(object, std::forward<F>(call), Qt::QueuedConnection);
}
