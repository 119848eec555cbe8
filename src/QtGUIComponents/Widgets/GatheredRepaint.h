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
    // One frame: the program's action tick.
    static constexpr int FRAME_MS = 20;

    // The owner outlives this object (it is normally the owner's member,
    // made on the owner's thread); a queued call still pending when the
    // owner goes is dropped with it.
    cGatheredRepaint(QObject *owner, tDeliver deliver);

    // Any thread. Invalid rectangles are ignored.
    void Add(const QRect &rect);

    // The band between lo and hi pixels along a meter of the given size,
    // counted from the bottom (vertical) or the left (horizontal).
    static QRect Band(bool horizontal, int lo, int hi, int width, int height);

private:
    void Send();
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
    std::atomic<std::uint64_t> mPending;
    std::atomic<bool> mPosted{false};
};
