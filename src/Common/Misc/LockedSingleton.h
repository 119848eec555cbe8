// A process-wide instance made on first use and deleted on request, each
// under one mutex, so that any thread may ask for it. T declares
// cLockedSingleton<T> a friend when its constructor is private.
//
//     class cDiscovery : public cLockedSingleton<cDiscovery> { ... };
//
// Instance() never returns null; after DeleteInstance() the next call makes
// a new one.
#pragma once

#include <QMutex>
#include <QMutexLocker>

template <class T>
class cLockedSingleton
{
public:
    static T *Instance()
    {
        QMutexLocker lock(&Mutex());
        if (InstanceSlot() == nullptr)
            InstanceSlot() = new T;
        return InstanceSlot();
    }

    // The instance is deleted outside the mutex, so that its destructor may
    // take other locks.
    static void DeleteInstance()
    {
        T *instance;
        {
            QMutexLocker lock(&Mutex());
            instance = InstanceSlot();
            InstanceSlot() = nullptr;
        }
        delete instance;
    }

protected:
    cLockedSingleton() = default;
    ~cLockedSingleton() = default;

private:
    static QMutex &Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static T *&InstanceSlot()
    {
        static T *instance = nullptr;
        return instance;
    }
};
