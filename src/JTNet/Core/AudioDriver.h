// The base of every driver: the half of a control that talks to a widget,
// a lamp, a fader or a DSP value. A driver creates and owns the net object
// that carries its values (its audio object) and must destroy it in its own
// destructor, while the derived driver the object calls into still exists.
#pragma once

class cNetObject;

class cAudioDriver
{
public:
    cAudioDriver() = default;
    virtual ~cAudioDriver();
    cAudioDriver(const cAudioDriver &) = delete;
    cAudioDriver &operator=(const cAudioDriver &) = delete;

    cNetObject *GetAudioObject() const { return mAudioObject; }

    // Dispatch thread: true for a driver whose readings change only where
    // it wakes its audio object (WakeAudioObject), so that the object need
    // not poll it on the ticks between. Polled drivers answer false.
    virtual bool WakesAudioObjectOnChange() const { return false; }

protected:
    // After a change the audio object's next tick is to read. Any thread
    // that may touch the driver's values; never blocks.
    void WakeAudioObject() const;

    // Unregisters and deletes the audio object, if any, as sNetObjectDeleter
    // does (NetObjectPtr.h). Call under the dispatch lock.
    void DestroyAudioObject();

    cNetObject *mAudioObject = nullptr;
};
