// The state byte of a switch control and the one watcher it tells of each
// change: what lets a switch driver read the state only after a change.
#pragma once

// Told of every change of a switch control's state, on the thread that
// made it: the driver that reads the state, so that it need not poll it.
class cSwitchStateWatcher
{
public:
    virtual void SwitchStateChanged() const = 0;

protected:
    ~cSwitchStateWatcher() = default;
};

// A switch control's state byte: reads as the byte, and every store tells
// the watcher, whichever code of the control makes it.
class cSwitchState
{
public:
    cSwitchState() = default;
    cSwitchState(const cSwitchState &) = delete;
    cSwitchState &operator=(const cSwitchState &) = delete;

    operator unsigned char() const { return mState; }
    cSwitchState &operator=(unsigned char state)
    {
        mState = state;
        if (mWatcher != nullptr)
            mWatcher->SwitchStateChanged();
        return *this;
    }

    // GUI thread, under the dispatch lock: one watcher at most; false when
    // another already watches. Null lets go.
    bool SetWatcher(const cSwitchStateWatcher *watcher)
    {
        if (watcher != nullptr && mWatcher != nullptr)
            return false;
        mWatcher = watcher;
        return true;
    }

private:
    unsigned char mState = 0;
    const cSwitchStateWatcher *mWatcher = nullptr;
};
