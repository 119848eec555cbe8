// A one-byte selection (clock source, word clock rate, AES sample rate)
// kept as a 32-bit value between two sentinels in the unit's store, with a
// two-byte status (version, value) for shows and scenes and one parameter,
// 0x1000. Parameter writes store and drive the value and go on to the
// other listeners; a recalled status that differs is stored, driven and
// announced. A value above the maximum is refused with the given trace:
// nothing stored, nothing driven, nothing passed on; one found stored (an
// older build took it) is put back to the default at construction.
//
// Dispatch thread only.
#pragma once

#include "JTNet/Core/NetObject.h"

class cNonVolatileStorageManager;

class cStoredSelectorObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr int STATUS_LENGTH = 2;

    struct sSelectorTraits
    {
        UWORD mSentinelBeginning;
        UWORD mSentinelEnd;
        UBYTE mDefault;
        UBYTE mMaximum;
        UBYTE mStatusVersion;  // written
        UBYTE mOldestVersion;  // read from here up to the written one
        const char *mMismatchTrace;
        const char *mRangeTrace;
    };

    ~cStoredSelectorObject() override;
    cStoredSelectorObject(const cStoredSelectorObject &) = delete;
    cStoredSelectorObject &operator=(const cStoredSelectorObject &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    ULONG GetValue() const { return *mValue; }

protected:
    // Takes the region; wrong sentinels or a stored value above the maximum
    // store the default.
    cStoredSelectorObject(const char *name, cNonVolatileStorageManager &storage, const sSelectorTraits &traits);
    // Hands a newly stored value to the hardware.
    virtual void Drive(ULONG value) = 0;
    // The value a recalled status byte stands for.
    virtual UBYTE FromStatus(UBYTE value) const { return value; }
    // Replaces the stored value without driving or telling anyone: for a
    // start that reads a stored value as another.
    void ReplaceStoredValue(ULONG value) { *mValue = value; }

private:
    bool InRange(UBYTE value) const;
    void SetStatus(const cJTNetMessage &message);

    sSelectorTraits mTraits;
    UWORD *mSentinelBeginning = nullptr;
    ULONG *mValue = nullptr;
    UWORD *mSentinelEnd = nullptr;
};
