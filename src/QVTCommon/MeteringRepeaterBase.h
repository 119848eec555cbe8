// A metering repeater: takes the seven raw meter blocks of a rack's
// "Metering Sources" and the RTA control's two data blocks, applies meter
// ballistics (a rise and fall limit per update and a held peak) and tells
// the listeners of every meter point (cMeteringUtility) its display level
// and peak; derives signal-present flags and the selected channel's meters,
// and forwards every block unchanged so that repeaters can be chained.
// MeteringProtocol holds the contract.
//
// A net object of the dispatch thread, with no locks of its own; created
// unlinked, its owner queues the links (CreateAssignments...). Create and
// delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <functional>

class cMeteringRepeaterBase : public cNetObject
{
public:
    // Above these many buffered messages a block's ballistics are skipped
    // (the block is still forwarded): busy from input block 1 on, or at once.
    static constexpr ULONG BUSY_MESSAGES = 15000;
    static constexpr ULONG SKIP_MESSAGES = 25000;

    struct sMeteringData
    {
        SWORD mDisplay = -32767;
        SWORD mPeak = -32767;
        UWORD mHoldCount = 0;
    };

    enum eSelection
    {
        SELECTED_NOTHING = 0,
        SELECTED_INPUT = 1,
        SELECTED_MIX = 2,
        SELECTED_FX_RETURN = 3
    };

    // Whether input `number` (its pair) or mix `number` is stereo in the
    // rack's configurations.
    using tStereoSource = std::function<bool(eChannelStripType type, UBYTE number)>;

    // `ownBallistics`: the repeater keeps attack, decay and hold itself,
    // starting from the defaults; otherwise the subclass places them in its
    // storage (SetBallisticsStorage) before any block arrives.
    cMeteringRepeaterBase(const char *name, bool ownBallistics, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links `source`'s (a "Metering Sources") seven blocks 0x1001-0x1007 to
    // this repeater's 0x1000-0x1006, without sync, as datagrams when asked.
    void CreateAssignments(const char *source, UBYTE remove, bool datagram);
    // Links an RTA control's 0x1012 and 0x1013 to this repeater's 0x1007
    // and 0x1008.
    void CreateRTAAssignments(const char *source, UBYTE remove, bool datagram);

    virtual void SetPAFLNumber(UBYTE paflNumber);

    // The ballistics: steps in 1/256 dB per update (0x7FFF and -0x7FFF no
    // limit), hold in updates.
    SWORD GetAttackStep() const;
    SWORD GetDecayStep() const;
    UWORD GetHoldTime() const;
    // Defaults, every peak reset, and the three ballistics parameters told.
    void LoadDefaults();
    // Every ramped meter's peak to no signal; displays and holds stay.
    void MeterDisplayPeakReset();

    // One update of a ramped meter with the new value.
    static void RampMeter(sMeteringData &data, SWORD value, SWORD attack, SWORD decay, UWORD hold);

    bool IsBusy() const { return mBusy; }
    ULONG GetSkippedBlocks() const { return mSkippedBlocks; }
    eSelection GetSelection() const { return mSelection; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    bool IsSelectionStereo() const { return mSelectionStereo; }

protected:
    // Where a subclass keeps the ballistics (storage of its own); each
    // pointer names two bytes, which need not be aligned.
    void SetBallisticsStorage(void *attack, void *decay, void *hold);
    void StoreBallistics(SWORD attack, SWORD decay, UWORD hold);

    virtual void RepeatMeteringInputMetering1(cJTNetMessage &message);
    virtual void RepeatMeteringInputMetering2(cJTNetMessage &message);
    virtual void RepeatMeteringMixMetering(cJTNetMessage &message);
    // 0x1CDA: the base repeater follows no selection.
    virtual void ChannelSelectSwitchPressed(cJTNetMessage &message);
    // Where a subclass that follows the selection asks whether it is
    // stereo. Without one every selection is mono, and the first traces
    // that it is not wired.
    void SetStereoSource(tStereoSource stereo) { mStereo = std::move(stereo); }
    virtual bool IsChannelStereo(eChannelStripType type, UBYTE number);

    // A stored word that need not be aligned.
    static SWORD LoadStoredWord(const void *where);
    static void StoreStoredWord(void *where, SWORD value);

    // The selection a subclass's ChannelSelectSwitchPressed makes: false
    // for a message too short to carry one. Resets the selected channel's
    // gain reductions.
    bool SelectChannel(const cJTNetMessage &message);

    // Which meters are the PAFL bus's peaks: the mix post-fader meters
    // (type 15) or, with `monitorBlock`, the monitor DSP meters. An index
    // outside its block reads as not present.
    void SetPAFLPeakMeters(bool monitorBlock, UBYTE left, UBYTE right);

    // Whether a block left this repeater's ballistics undone.
    bool IsSkipping() const { return mSkipping; }
    SWORD RawValue(const cJTNetMessage &block, int index) const { return block.GetDataBufferSWORD(2 * index); }
    // Link commands for `count` parameters from `firstSource` of `source`
    // to this repeater's from `firstOwn`.
    void QueueLinks(const char *source, UWORD firstSource, UWORD firstOwn, int count, UBYTE remove, bool datagram,
                    UBYTE sync);
    // A 3-byte value and flag on a parameter.
    void PublishRaw(UWORD parameter, SWORD value, UBYTE flag);

private:
    struct sBallistics
    {
        SWORD mAttack;
        SWORD mDecay;
        UWORD mHold;
    };

    bool CheckBlockLength(const cJTNetMessage &message, UWORD length);
    void BeginBlock(const cJTNetMessage &message);
    void Ramp(sMeteringData &data, SWORD value);
    void PublishMeter(UWORD parameter, SWORD display, SWORD peak);
    void PublishFlag(UWORD parameter, UBYTE value);
    void UpdateFlag(UBYTE &flag, bool present, UWORD parameter);
    static bool Present(const sMeteringData &data);

    void RepeatMonitorDSPAndFX(cJTNetMessage &message);
    void RepeatDynamics1(cJTNetMessage &message);
    void RepeatDynamics2(cJTNetMessage &message);
    void RepeatMonitorProcessing(cJTNetMessage &message);
    void RepeatRTABlock(cJTNetMessage &message, UWORD parameter);
    void InputFlags();
    void MixFlags();
    void FXFlags();
    void SelectedChannelPoints();
    // A selected left/right pair; true when either is present.
    bool SelectedPair(const sMeteringData *meters, int count, UWORD parameter);
    void SelectedSideChain(const sMeteringData *meters, int count, UWORD parameter);
    bool PAFLPresent(UBYTE index) const;

    void SetBallistic(cJTNetMessage &message);
    void SetStatus(const cJTNetMessage &message);
    void ReplyStatus(const cJTNetMessage &message);
    void InformBallistics();
    void SendCurrentValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, const UBYTE *bytes, UWORD length);

    // Ramped meters by meter type, then number.
    sMeteringData mInput[7][128];     // types 1 to 7
    sMeteringData mMix[8][64];        // types 10 to 17
    sMeteringData mMonitorDSP[32];
    sMeteringData mFXInput[8][16];    // per pair of units, the 16 positions
    sMeteringData mDynamics[18][64];  // types 43 to 60 (the ramped ones)
    sMeteringData mMonitor[8][8];     // the monitor block's value order, then entry

    sBallistics mOwnBallistics;
    bool mOwnsBallistics;
    void *mAttack;
    void *mDecay;
    void *mHold;

    UBYTE mInputPresent[128] = {};
    UBYTE mMixPresent[64] = {};
    UBYTE mFXSendPresent[16] = {};
    UBYTE mFXReturnPresent[16] = {};
    UBYTE mSelectedPresent[6] = {};

    eSelection mSelection = SELECTED_NOTHING;
    UBYTE mSelectedNumber = 0;
    bool mSelectionStereo = false;
    tStereoSource mStereo;
    bool mStereoUnwiredTraced = false;

    bool mPAFLInMonitorBlock = false;
    UBYTE mLeftPAFLIndex = 0;
    UBYTE mRightPAFLIndex = 1;

    bool mBusy = false;
    bool mSkipping = false;
    ULONG mSkippedBlocks = 0;
};
