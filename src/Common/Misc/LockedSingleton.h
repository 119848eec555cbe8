// A process-wide instance made on first use and deleted on request, each
// under one mutex, so that any thread may ask for it. Once made it is read
// without the mutex (an acquire load); only while there is none does a
// caller take the mutex and look again. T declares cLockedSingleton<T> a
// friend when its constructor is private.
//
//     class cDiscovery : public cLockedSingleton<cDiscovery> { ... };
//
// Instance() never returns null; after DeleteInstance() the next call makes
// a new one.
#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

template <class T>
class cLockedSingleton
{
public:
    static T *Instance()
    {
        if (T *instance = InstanceSlot().load(std::memory_order_acquire))
            return instance;
        QMutexLocker lock(&Mutex());
        T *instance = InstanceSlot().load(std::memory_order_relaxed);
        if (instance == nullptr)
        {
            instance = new T;
            InstanceSlot().store(instance, std::memory_order_release);
        }
        return instance;
    }

    // The instance is deleted outside the mutex, so that its destructor may
    // take other locks.
    static void DeleteInstance()
    {
        T *instance;
        {
            QMutexLocker lock(&Mutex());
            instance = InstanceSlot().load(std::memory_order_relaxed);
            InstanceSlot().store(nullptr, std::memory_order_release);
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
    static std::atomic<T *> &InstanceSlot()
    {
        static std::atomic<T *> instance{nullptr};
        return instance;
    }
};
