#include "Common/Misc/HeavyProfile.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace
{
QMutex gInstanceMutex;
std::atomic<cHeavyProfile *> gInstance{nullptr};

struct sTimeUnit
{
    quint64 mSize;
    const char *mFormat;
};

QString Convert(quint64 value, const sTimeUnit *units, int count, const char *lastFormat)
{
    QString text;
    for (int i = 0; i < count; ++i)
    {
        if (value >= units[i].mSize)
        {
            text += QString::fromLatin1(units[i].mFormat).arg(value / units[i].mSize);
            value %= units[i].mSize;
        }
    }
    return text + QString::fromLatin1(lastFormat).arg(value);
}
} // namespace

cHeavyProfile *cHeavyProfile::Instance()
{
    cHeavyProfile *instance = gInstance.load(std::memory_order_acquire);
    if (instance)
        return instance;
    QMutexLocker lock(&gInstanceMutex);
    instance = gInstance.load(std::memory_order_acquire);
    if (!instance)
    {
        instance = new cHeavyProfile;
        gInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

void cHeavyProfile::DeleteInstance()
{
    cHeavyProfile *instance = nullptr;
    {
        QMutexLocker lock(&gInstanceMutex);
        instance = gInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete instance;
}

void cHeavyProfile::SetMainThread()
{
    QThread *expected = nullptr;
    mMainThread.compare_exchange_strong(expected, QThread::currentThread());
}

bool cHeavyProfile::IsMainThread() const
{
    return mMainThread.load() == QThread::currentThread();
}

QString cHeavyProfile::ConvertLongTimeToString(quint64 milliseconds)
{
    static const sTimeUnit units[] = {
        {604800000ull, "%1weeks "}, {86400000ull, "%1days "}, {3600000ull, "%1hours "},
        {60000ull, "%1min "},       {1000ull, "%1sec "},
    };
    return Convert(milliseconds, units, int(sizeof units / sizeof units[0]), "%1ms");
}

QString cHeavyProfile::ConvertNanoSecondTimeToString(quint64 nanoseconds)
{
    static const sTimeUnit units[] = {
        {60000000000ull, "%1min "}, {1000000000ull, "%1sec "}, {1000000ull, "%1ms "}, {1000ull, "%1us "},
    };
    return Convert(nanoseconds, units, int(sizeof units / sizeof units[0]), "%1ns");
}
