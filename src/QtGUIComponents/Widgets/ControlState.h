// A touch control's position and its being dragged, as the control's code
// stores them, and the one watcher they tell of each store: what lets the
// driver that reads them leave its controller at rest between changes.
#pragma once

#include <atomic>

// Told of every store of a control's position or dragged state, on the
// thread that made it.
class cControlStateWatcher
{
public:
    virtual void ControlStateChanged() const = 0;
    // The control is going while still watched: nothing more will be told.
    virtual void ControlWatchEnded() const = 0;

protected:
    ~cControlStateWatcher() = default;
};

// The watcher slot a control's watched values share.
class cControlWatch
{
public:
    cControlWatch() = default;
    cControlWatch(const cControlWatch &) = delete;
    cControlWatch &operator=(const cControlWatch &) = delete;

    // GUI thread, under the dispatch lock: one watcher at most; false when
    // another already watches. Null lets go.
    bool SetWatcher(const cControlStateWatcher *watcher)
    {
        if (watcher != nullptr && mWatcher.load(std::memory_order_relaxed) != nullptr)
            return false;
        mWatcher.store(watcher, std::memory_order_release);
        return true;
    }
    // GUI thread, as the control goes: lets its watcher know.
    void End()
    {
        if (const cControlStateWatcher *watcher = mWatcher.exchange(nullptr, std::memory_order_acq_rel))
            watcher->ControlWatchEnded();
    }
    // Any thread.
    void Tell() const
    {
        if (const cControlStateWatcher *watcher = mWatcher.load(std::memory_order_acquire))
            watcher->ControlStateChanged();
    }

private:
    std::atomic<const cControlStateWatcher *> mWatcher{nullptr};
};

// The position, 0 to 1, with the calls of the std::atomic it stands for;
// each store tells the watch after the value is stored.
class cWatchedPosition
{
public:
    explicit cWatchedPosition(const cControlWatch &watch) : mWatch(watch) {}
    cWatchedPosition(const cWatchedPosition &) = delete;
    cWatchedPosition &operator=(const cWatchedPosition &) = delete;

    float load() const { return mValue.load(); }
    operator float() const { return mValue.load(); }
    void store(float position)
    {
        mValue.store(position);
        mWatch.Tell();
    }
    float exchange(float position)
    {
        const float before = mValue.exchange(position);
        mWatch.Tell();
        return before;
    }
    cWatchedPosition &operator=(float position)
    {
        store(position);
        return *this;
    }

private:
    std::atomic<float> mValue{0.0f};
    const cControlWatch &mWatch;
};

// The dragged state, read and stored as a bool; each store tells the watch.
class cWatchedFlag
{
public:
    explicit cWatchedFlag(const cControlWatch &watch) : mWatch(watch) {}
    cWatchedFlag(const cWatchedFlag &) = delete;
    cWatchedFlag &operator=(const cWatchedFlag &) = delete;

    operator bool() const { return mValue; }
    cWatchedFlag &operator=(bool value)
    {
        mValue = value;
        mWatch.Tell();
        return *this;
    }

private:
    bool mValue = false;
    const cControlWatch &mWatch;
};
