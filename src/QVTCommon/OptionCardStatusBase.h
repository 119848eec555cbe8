// What every option card's status object shares: the status messages of
// the scenes and shows (set, set unless safed, get, absolute update and
// change tracking), the recall filter (the card's scene safe) and the
// changed mark. A derived object reads and writes its own status payload
// and handles its parameters.
//
// Dispatch thread; create and delete under the dispatch lock, through
// tNetObjectPtr.
#pragma once

#include "JTNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cOptionCardStatusBase : public cNetObject
{
public:
    cOptionCardStatusBase(const char *name, UWORD numberOfParameters, bool actionTick = false);
    ~cOptionCardStatusBase() override;

    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool IsChanged() const { return mChanged; }
    bool IsTrackingChanges() const { return mTrackingChanges; }

    void SetTrackingChanges(bool tracking)
    {
        mTrackingChanges = tracking;
        mChanged = false;
    }

protected:
    // True when the message was one of the status messages, handled.
    bool HandleStatusMessage(cJTNetMessage &message);
    // Takes a status payload; the version and length are the derived
    // object's to check.
    virtual void SetStatus(const cJTNetMessage &message) = 0;
    // Writes the status payload into `reply`.
    virtual void FillStatus(cJTNetMessage &reply) = 0;

    void MarkChanged() { mChanged = true; }
    // Replies with the status, or with a failure while tracking finds
    // nothing changed.
    void UpdateCurrentStore(UWORD connectionId, UWORD destination);
    void SendStatus(UWORD connectionId, UWORD destination);
    // Tells a parameter's listeners one byte or several.
    void PublishBytes(UWORD parameter, const UBYTE *bytes, int length);
    void PublishByte(UWORD parameter, UBYTE value) { PublishBytes(parameter, &value, 1); }
    // Replies to a new listener with one byte or several.
    void AnswerListener(UWORD connectionId, UWORD handle, UWORD destinationMethod, const UBYTE *bytes, int length);
    // True when the message carries at least `length` bytes; else traced.
    bool HasPayload(const cJTNetMessage &message, int length) const;
    // A status payload's version byte against the versions known, traced
    // with `mismatchText` when unknown; then its length.
    bool IsStatusAcceptable(const cJTNetMessage &message, UBYTE version, int length, const char *mismatchText);

private:
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};

// A region of the store between two sentinel words: allocates the words
// and the value bytes in order, and says whether they were kept.
class cOptionCardStore
{
public:
    // Allocates the beginning sentinel.
    cOptionCardStore(cNonVolatileStorageManager &storage, UWORD beginning, UWORD end);
    template <typename T> T *Allocate() { return static_cast<T *>(AllocateBytes(sizeof(T))); }
    // Allocates the end sentinel; false (the values zeroed) when either
    // sentinel was wrong, and the sentinels are then written.
    bool Close(const char *name);

private:
    void *AllocateBytes(int size);

    cNonVolatileStorageManager &mStorage;
    UWORD mBeginningValue;
    UWORD mEndValue;
    UWORD *mBeginning;
};
