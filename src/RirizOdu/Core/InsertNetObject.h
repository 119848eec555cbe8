// A channel insert: where the channel's signal leaves for an outboard or
// internal processor and comes back. Holds whether the insert is assigned
// (only the patch bay decides that), whether it is bypassed and its level
// mode, and applies every change click-free: the return and direct paths
// are pulled down for three ticks and the new words follow on the fourth.
//
// Parameters: 0x1000 assigned (1 byte, told by the unit, refused as input),
// 0x1001 bypass, 0x1002 level mode (0, 1 or 2). Status: version 2, 3 bytes
// (version 1 carried a boolean for the level mode). Method 12 does not
// reset an insert; the driver's Reset does.
//
// The unit belongs to its driver. Message-dispatch thread only.
#pragma once

#include "RirizOdu/Core/AudioObject.h"

class cInsertDriver;
class cNonVolatileStorageManager;

enum eInsertLevelMode : ULONG
{
    INSERT_LEVEL_MODE_0 = 0,
    INSERT_LEVEL_MODE_1 = 1,
    INSERT_LEVEL_MODE_2 = 2,
};

class cInsertNetObject : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x4491;
    static constexpr UWORD SENTINEL_END = 0x2325;
    static constexpr UBYTE NUMBER_OF_FRAMES_FOR_MUTING_PHASE = 3;
    static constexpr UBYTE INSERT_VERSION_1 = 1;
    static constexpr UBYTE INSERT_VERSION_2 = 2;
    static constexpr UBYTE INSERT_VERSION = INSERT_VERSION_2;
    static constexpr int STATUS_LENGTH = 3;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    // The return and direct paths during a change: -64 dB.
    static constexpr GAIN MUTE_GAIN = -16384;

    enum eParameter : UWORD
    {
        P_ASSIGNED = 0x1000,
        P_BYPASS = 0x1001,
        P_LEVEL_MODE = 0x1002,
    };
    enum ePhase : ULONG
    {
        PHASE_IDLE = 0,
        PHASE_MUTING = 1,
        PHASE_APPLY = 2,
    };

    // `driver` is the owner and outlives the unit.
    cInsertNetObject(const char *name, cInsertDriver &driver, cNonVolatileStorageManager &storage,
                     bool forceDefaults);
    ~cInsertNetObject() override;
    cInsertNetObject(const cInsertNetObject &) = delete;
    cInsertNetObject &operator=(const cInsertNetObject &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // Bypass off and level mode 0, through a muting phase.
    void Reset();
    // The patch bay's word: whether a return is patched and whether it
    // comes from one of the rack's own FX or dynamics units.
    void SetAssigned(bool assigned, bool internalReturn);

    bool IsAssigned() const { return mAssigned; }
    bool IsInternalReturn() const { return mInternalReturn; }
    bool IsBypassed() const { return *mBypass != 0; }
    ULONG GetLevelMode() const { return *mLevelMode; }
    ePhase GetPhase() const { return mPhase; }

protected:
    void SetStatus(const cJTNetMessage &message) override;
    void PackageStatus() override;
    void CopyDefaultToCurrentStore() override {}

private:
    void StartMutingPhase();
    // The bypass or level-mode write, without the relay.
    void InsertBypass(const cJTNetMessage &message);
    void InsertLevelMode(const cJTNetMessage &message);

    cInsertDriver &mDriver;
    bool mAssigned = false;
    bool mInternalReturn = false;
    ePhase mPhase = PHASE_IDLE;
    UBYTE mMutingFrames = 0;

    UWORD *mBeginSentinel = nullptr;
    UBYTE *mBypass = nullptr;
    ULONG *mLevelMode = nullptr;
    UWORD *mEndSentinel = nullptr;
};
