// The hardware half of a channel insert: creates and owns the unit and
// writes its three gain words (send, return, direct path) to the channel's
// FPGA processor. Without a processor nothing is written.
//
// Message-dispatch thread only.
#pragma once

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/JTNetTypes.h"

class cFPGAAudioProc;
class cInsertNetObject;
class cNonVolatileStorageManager;

class cInsertDriver : public cAudioDriver
{
public:
    // Active words by level mode: return, send.
    static constexpr ULONG ACTIVE_RETURN[3] = {0x04000000, 0x02763B30, 0x09D8ECD0};
    static constexpr ULONG ACTIVE_SEND[3] = {0x40000000, 0x40000000, 0x107A2130};
    static constexpr ULONG DIRECT_UNITY = 0x10000000;

    // `processor` is not owned and may be null.
    cInsertDriver(const char *name, cNonVolatileStorageManager &storage, cFPGAAudioProc *processor, UWORD sendAddress,
                  UWORD returnAddress, UWORD directAddress, bool forceDefaults);
    ~cInsertDriver() override;

    cInsertNetObject *GetUnit() const;
    // The patch bay's entry.
    void AssignInsert(bool assigned, bool internalReturn);
    // Active (assigned, not bypassed): return, send, direct; else return,
    // direct, send. A mode beyond 2 leaves the send (and, active, the
    // return) unwritten.
    void SetBypassAndLevel(bool assigned, bool bypassed, ULONG mode);
    // The S3.24 word of `gain` to the return and the direct path.
    void MuteReturn(GAIN gain);
    void Reset();
    void SetRecallFilter(bool safe);

private:
    void Write(UWORD address, ULONG word);

    cFPGAAudioProc *mProcessor;
    UWORD mSendAddress;
    UWORD mReturnAddress;
    UWORD mDirectAddress;
};
