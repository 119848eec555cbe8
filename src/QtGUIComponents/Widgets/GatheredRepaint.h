// Carries a meter's dirty rectangles to the thread that owns it. A rectangle
// given on the owner's thread is handed on at once; rectangles from another
// thread (the message-dispatch thread) are united until the owner's thread
// takes them, with at most one queued call outstanding, however fast the
// values come. The owner's thread then receives one rectangle covering all
// of them. After a delivery the owner's thread looks again one frame (an
// action tick) later, and only a frame without values lets the next value
// queue a call at once: a meter fed faster than the screen repaints at most
// once a frame, and its feeder posts nothing meanwhile. Gathering takes no
// lock: the pending rectangle is one atomic word, so a value that adds
// nothing new costs two loads. The owner stays on the thread that creates
// it (a widget does), so which thread calls is told by its id alone.
//
// An owner that can work out its dirty rectangle itself may instead only be
// asked, from another thread, to look (Request): its own thread then
// computes the rectangle from the latest values, with the same pacing, and
// the asking thread does no more than one load while a look is queued. A
// quiet look is followed by one more a frame later, which sees any value
// whose request came while the previous look was still being made.
//
// The frame-later calls of every gatherer on the application's thread run
// together on one frame clock: a screen of meters then repaints in one pass
// of its window per frame, and no timer is made per meter and frame.
#pragma once

#include <QRect>

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

class QObject;

class cGatheredRepaint
{
public:
    using tDeliver = std::function<void(const QRect &)>;
    // The owner's thread: the rectangle changed since the last call, or an
    // invalid one when nothing changed.
    using tCompute = std::function<QRect()>;
    // One frame: the program's action tick.
    static constexpr int FRAME_MS = 20;

    // The owner outlives this object (it is normally the owner's member,
    // made on the owner's thread); a queued call still pending when the
    // owner goes is dropped with it.
    cGatheredRepaint(QObject *owner, tDeliver deliver, tCompute compute = nullptr);
    // The owner's thread; a frame-later call still waiting is dropped.
    ~cGatheredRepaint();
    cGatheredRepaint(const cGatheredRepaint &) = delete;
    cGatheredRepaint &operator=(const cGatheredRepaint &) = delete;

    // Any thread. Invalid rectangles are ignored.
    void Add(const QRect &rect);
    // Another thread than the owner's, with a compute function: makes sure
    // the owner's thread looks for a change.
    void Request()
    {
        if (mPosted.load(std::memory_order_relaxed) || mPosted.exchange(true))
            return;
        PostLook();
    }
    bool IsOwnerThread() const { return std::this_thread::get_id() == mOwnerThread; }

    // The band between lo and hi pixels along a meter of the given size,
    // counted from the bottom (vertical) or the left (horizontal).
    static QRect Band(bool horizontal, int lo, int hi, int width, int height);

private:
    // Runs `call` one frame from now on the owner's thread.
    void Later(std::function<void()> call);
    void Send();
    void PostLook();
    // `tail`: the look a frame after a quiet one.
    void Look(bool tail);
    // Left, top, right and bottom as 16-bit fields; EMPTY is no rectangle.
    static std::uint64_t Pack(const QRect &rect);
    static QRect Unpack(std::uint64_t packed);
    static std::uint64_t Unite(std::uint64_t a, std::uint64_t b);
    // Left 1, top 0, right 0, bottom 0 (each offset by 32768): left above
    // right, no rectangle.
    static constexpr std::uint64_t EMPTY = (std::uint64_t(32769) << 48) | (std::uint64_t(32768) << 32) |
                                           (std::uint64_t(32768) << 16) | std::uint64_t(32768);

    QObject *mOwner;
    const std::thread::id mOwnerThread;
    tDeliver mDeliver;
    tCompute mCompute;
    std::atomic<std::uint64_t> mPending;
    std::atomic<bool> mPosted{false};
};
