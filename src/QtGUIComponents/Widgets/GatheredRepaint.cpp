#include "QtGUIComponents/Widgets/GatheredRepaint.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace GatheredRepaintDetail
{
constexpr int FIELD_OFFSET = 32768;

std::uint64_t Field(int value)
{
    return std::uint64_t(std::clamp(value, -FIELD_OFFSET, FIELD_OFFSET - 1) + FIELD_OFFSET);
}

int Value(std::uint64_t packed, int shift)
{
    return int((packed >> shift) & 0xFFFF) - FIELD_OFFSET;
}

// The application thread's frame: one timer that runs, on each tick, every
// call made for it since the last one. It belongs to the application
// object and goes with it.
class cFrameClock : public QObject
{
public:
    // Null off the application's thread or without an application.
    static cFrameClock *Get(bool make)
    {
        static QPointer<cFrameClock> clock;
        QCoreApplication *application = QCoreApplication::instance();
        if (application == nullptr || application->thread() != QThread::currentThread())
            return nullptr;
        if (clock.isNull() && make)
            clock = new cFrameClock(application);
        return clock.data();
    }
    void Add(const cGatheredRepaint *key, std::function<void()> call)
    {
        mWaiting.push_back({key, std::move(call)});
        if (!mTimer.isActive())
            mTimer.start();
    }
    // Drops the calls of `key`, also those of the tick that is running.
    void Cancel(const cGatheredRepaint *key)
    {
        for (std::vector<sCall> *calls : {&mWaiting, &mRunning})
            for (sCall &call : *calls)
                if (call.mKey == key)
                    call.mKey = nullptr;
    }

private:
    struct sCall
    {
        const cGatheredRepaint *mKey;
        std::function<void()> mCall;
    };
    explicit cFrameClock(QObject *parent) : QObject(parent)
    {
        mTimer.setInterval(cGatheredRepaint::FRAME_MS);
        connect(&mTimer, &QTimer::timeout, this, [this] { Tick(); });
    }
    void Tick()
    {
        mRunning.clear();
        mRunning.swap(mWaiting);
        // A call may add calls for the next tick, or delete a gatherer
        // (which cancels its own): index, as the list is not touched.
        for (size_t i = 0; i < mRunning.size(); ++i)
            if (mRunning[i].mKey != nullptr)
                mRunning[i].mCall();
        mRunning.clear();
        if (mWaiting.empty())
            mTimer.stop();
    }

    QTimer mTimer{this};
    std::vector<sCall> mWaiting;
    std::vector<sCall> mRunning;
};
} // namespace GatheredRepaintDetail

cGatheredRepaint::cGatheredRepaint(QObject *owner, tDeliver deliver, tCompute compute)
    : mOwner(owner), mOwnerThread(std::this_thread::get_id()), mDeliver(std::move(deliver)),
      mCompute(std::move(compute)), mPending(EMPTY)
{
}

cGatheredRepaint::~cGatheredRepaint()
{
    if (GatheredRepaintDetail::cFrameClock *clock = GatheredRepaintDetail::cFrameClock::Get(false))
        clock->Cancel(this);
}

void cGatheredRepaint::Later(std::function<void()> call)
{
    if (GatheredRepaintDetail::cFrameClock *clock = GatheredRepaintDetail::cFrameClock::Get(true))
    {
        clock->Add(this, std::move(call));
        return;
    }
    QTimer::singleShot(FRAME_MS, mOwner, std::move(call));
}

void cGatheredRepaint::PostLook()
{
    QMetaObject::invokeMethod(mOwner, [this]() { Look(false); }, Qt::QueuedConnection);
}

void cGatheredRepaint::Look(bool tail)
{
    const QRect rect = mCompute();
    if (rect.isValid())
    {
        // A tail look that finds a change starts the pacing again, unless a
        // request has queued a look of its own meanwhile.
        if (tail && mPosted.exchange(true))
        {
            mDeliver(rect);
            return;
        }
        mDeliver(rect);
        Later([this]() { Look(false); });
        return;
    }
    if (tail)
        return;
    // A quiet frame: the next request queues a look at once. One whose
    // values were not yet seen here found the flag still set; the tail
    // look a frame later shows them.
    mPosted.store(false);
    Later([this]() { Look(true); });
}

std::uint64_t cGatheredRepaint::Pack(const QRect &rect)
{
    using GatheredRepaintDetail::Field;
    return (Field(rect.left()) << 48) | (Field(rect.top()) << 32) | (Field(rect.right()) << 16) |
           Field(rect.bottom());
}

QRect cGatheredRepaint::Unpack(std::uint64_t packed)
{
    using GatheredRepaintDetail::Value;
    return QRect(QPoint(Value(packed, 48), Value(packed, 32)), QPoint(Value(packed, 16), Value(packed, 0)));
}

std::uint64_t cGatheredRepaint::Unite(std::uint64_t a, std::uint64_t b)
{
    if (a == EMPTY)
        return b;
    // The fields are offset to unsigned 16-bit values, whose order is the
    // coordinates' order: the smaller left and top, the larger right and
    // bottom, field by field.
    const auto field = [](std::uint64_t packed, int shift) { return (packed >> shift) & 0xFFFF; };
    return (std::min(field(a, 48), field(b, 48)) << 48) | (std::min(field(a, 32), field(b, 32)) << 32) |
           (std::max(field(a, 16), field(b, 16)) << 16) | std::max(field(a, 0), field(b, 0));
}

void cGatheredRepaint::Add(const QRect &rect)
{
    if (!rect.isValid())
        return;
    if (std::this_thread::get_id() == mOwnerThread)
    {
        mDeliver(rect);
        return;
    }
    // Widen the pending rectangle first, then make sure a call is queued:
    // Send clears the flag before it takes the rectangle, so whatever is
    // added after the take finds the flag clear and queues the next call.
    const std::uint64_t added = Pack(rect);
    std::uint64_t pending = mPending.load();
    for (;;)
    {
        const std::uint64_t united = Unite(pending, added);
        if (united == pending || mPending.compare_exchange_weak(pending, united))
            break;
    }
    if (mPosted.load() || mPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(mOwner, [this]() { Send(); }, Qt::QueuedConnection);
}

void cGatheredRepaint::Send()
{
    for (;;)
    {
        const std::uint64_t taken = mPending.exchange(EMPTY);
        if (taken != EMPTY)
        {
            mDeliver(Unpack(taken));
            // Values may keep coming faster than a screen shows them: the
            // flag stays set for one frame, so the dispatch thread only
            // gathers meanwhile, and the frame's end takes what came.
            Later([this]() { Send(); });
            return;
        }
        // A quiet frame: the next value is queued at once. One added between
        // the take and the clear found the flag still set, so look again.
        mPosted.store(false);
        if (mPending.load() == EMPTY || mPosted.exchange(true))
            return;
    }
}

QRect cGatheredRepaint::Band(bool horizontal, int lo, int hi, int width, int height)
{
    if (horizontal)
        return QRect(QPoint(lo, 0), QPoint(hi, height - 1));
    return QRect(QPoint(0, height - hi), QPoint(width - 1, height - lo));
}
