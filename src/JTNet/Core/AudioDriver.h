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

protected:
    // Unregisters and deletes the audio object, if any, as sNetObjectDeleter
    // does (NetObjectPtr.h). Call under the dispatch lock.
    void DestroyAudioObject();

    cNetObject *mAudioObject = nullptr;
};
