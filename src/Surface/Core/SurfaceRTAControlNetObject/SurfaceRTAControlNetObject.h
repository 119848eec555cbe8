// "Surface RTA Control": the console's own view of the two analysers (n = 0
// and 1). It keeps, in the surface's store, whether each analyser follows
// the surface's channel selection, how each is drawn (visualisation,
// sonogram and the PEQ graph's underlay) and which band views are shown;
// it mirrors the rack's "RTA Control Manager" (sources, linking, smoothing,
// active channels) so that the user interface talks to this one object, and
// it hands the surface's selection and reset keys on to the rack. Pausing
// an analyser's display is kept here only, never stored.
//
// Parameters are RTAControlProtocol's (method = 0x1000 + parameter).
// Status: version 1, the whole form (33 bytes) or one analyser's (14
// bytes, methods 20 and 21).
//
// Create and delete under the dispatch lock; messages on the dispatch
// thread.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/RTASourceData.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <string>

class cNonVolatileStorageManager;

class cSurfaceRTAControlNetObject : public cNetObject
{
public:
    static constexpr int NUMBER_OF_RTAS = 2;
    static constexpr UBYTE NO_RTA = 0xFF;
    static constexpr UWORD SENTINEL_BEGINNING = 0x4827;
    static constexpr UWORD SENTINEL_END = 0x5295;

    cSurfaceRTAControlNetObject(const char *name, cNonVolatileStorageManager &storage);
    // Without its store yet: the settings live in memory, with their
    // defaults, until TakeStore.
    explicit cSurfaceRTAControlNetObject(const char *name);
    ~cSurfaceRTAControlNetObject() override;
    cSurfaceRTAControlNetObject(const cSurfaceRTAControlNetObject &) = delete;
    cSurfaceRTAControlNetObject &operator=(const cSurfaceRTAControlNetObject &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links to the rack's analyser control (`rackPrefix` + "RTA Control
    // Manager") and to the surface's channel selector; once the rack has
    // answered its first enquiry.
    void CreateAssignments(const std::string &rackPrefix);
    // While the editor's local rack stands in for a connected unit, the
    // linked controls of the two analysers are not shared here either.
    void SetEditorSuppressionActive(bool active);

    // Moves the settings into their region of `storage`, once. A region
    // that holds settings already gives them to the listeners; a new one
    // takes what the settings are now. Under the dispatch lock.
    void TakeStore(cNonVolatileStorageManager &storage);

    // The defaults, announced; ResetBBSRAM writes them without a word.
    void Reset();
    void ResetBBSRAM();

    // The analyser whose controls `rta` uses: the master while the controls
    // are linked, else `rta` itself; NO_RTA for a number that is not one.
    UBYTE GetControlRTANumber(UBYTE rta) const;
    // The other analyser that shares `rta`'s controls, or NO_RTA.
    UBYTE GetControlAlternativeRTANumber(UBYTE rta) const;
    // Mirrors the rack's active channel without announcing it.
    void SetCurrentChannelSource(UBYTE rta, eChannelStripType type, UBYTE number);

    bool GetFollowEnable(UBYTE rta) const { return Valid(rta) && mFollowEnable[rta] != 0; }
    bool GetShowRMS(UBYTE rta) const { return Valid(rta) && mShowRMS[rta] != 0; }
    bool GetPausedAll() const { return mPauseAll; }
    UWORD GetRMSDecayAlpha(UBYTE rta) const { return Valid(rta) ? mRMSDecayAlpha[rta] : UWORD(0); }
    sChannelStripKey GetSelectedChannel() const { return mSelectedChannel; }

private:
    static bool Valid(UBYTE rta) { return rta < NUMBER_OF_RTAS; }

    // The field that `parameter` addresses, or null: a mirror of the rack's
    // smoothing, an analyser's drawing mode, a setting both share.
    UWORD *RackAlpha(UWORD parameter);
    SLONG *Mode(UWORD parameter) const;
    // False, with a trace, for a value the mode at `parameter` does not have.
    bool IsModeTaken(UWORD parameter, SLONG value) const;
    // Modes an older build stored from a peer go back to 0, in one trace.
    void RepairStoredModes();
    UWORD *SharedWord(UWORD parameter) const;
    UBYTE *SharedBool(UWORD parameter) const;

    void HandleParameter(cJTNetMessage &message);
    bool HandlePerRTA(cJTNetMessage &message);
    bool HandleShared(cJTNetMessage &message);
    void HandleStoreMethod(cJTNetMessage &message);

    void NewSourceData(cJTNetMessage &message, UBYTE rta);
    void NewFollowEnable(cJTNetMessage &message, UBYTE rta);
    void NewShowFlag(cJTNetMessage &message, UBYTE *flags, UWORD base, UBYTE rta);
    void NewControlsLinked(const cJTNetMessage &message);
    void NewPauseAll(cJTNetMessage &message);
    void SendSelectedChannel(eChannelStripType type, UBYTE number);
    void PauseRTAMeterData(UBYTE rta, bool pause, bool announceOne);

    // Status of the whole object, or of the specific analyser when one is
    // chosen; both leave the choice cleared.
    void PackageStatus(cJTNetMessage &message);
    void SetStatus(const cJTNetMessage &message, int offset);
    void SetStatusShowFlag(UBYTE *flags, UWORD base, UBYTE rta, bool value);
    void SendStatus(const cJTNetMessage &request);
    void ChooseRTA(const cJTNetMessage &message);

    // Tells the listeners of `parameter`, never the sender named.
    void AnnounceByte(UWORD parameter, UBYTE value, UWORD senderConnection = INVALID_CONNECTION_ID,
                      UWORD senderHandle = INVALID_HANDLE);
    void AnnounceWord(UWORD parameter, UWORD value);
    void AnnounceKey(UWORD parameter, const sChannelStripKey &key);
    void AnnounceShowFlags(UWORD senderConnection, UWORD senderHandle);
    void PassOn(const cJTNetMessage &message) { InformOtherObjects(message); }
    void AnnounceSettings();
    // Calls `visit(field, count)` for every stored setting, in store order.
    template <class tVisit> void VisitSettings(tVisit visit);

    // The store.
    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mFollowEnable = nullptr;
    SLONG *mVisualisationMode = nullptr;
    SLONG *mSonogramMode = nullptr;
    SLONG *mSonogramDataType = nullptr;
    UWORD *mSonogramDBRangeMin = nullptr;
    UWORD *mSonogramDBRangeMax = nullptr;
    UWORD *mSonogramDifferenceDBRange = nullptr;
    UWORD *mPEQRTADBRangeMin = nullptr;
    UWORD *mPEQRTADBRangeMax = nullptr;
    UWORD *mPEQRTAOpacity = nullptr;
    UBYTE *mPEQRTAType = nullptr;
    UBYTE *mPEQRTAShowRTA = nullptr;
    UWORD *mPEQRTATopYFraction = nullptr;
    UWORD *mPEQRTABottomYFraction = nullptr;
    UBYTE *mShowRMS = nullptr;
    UBYTE *mShowCurrentPeak = nullptr;
    UBYTE *mShowMax = nullptr;
    UWORD *mSentinelEnd = nullptr;
    // Where the settings live until the store is taken.
    alignas(8) UBYTE mUnstored[256] = {};
    bool mStoreTaken = false;

    // The rack's values until they arrive.
    sRTASourceData mSourceData[NUMBER_OF_RTAS];
    bool mControlsLinked = false;
    UBYTE mControlsMaster = NO_RTA;
    UWORD mPeakAlpha[NUMBER_OF_RTAS] = {320, 320};
    UWORD mRMSAttackAlpha[NUMBER_OF_RTAS] = {256, 256};
    UWORD mRMSDecayAlpha[NUMBER_OF_RTAS] = {256, 256};
    sChannelStripKey mActiveChannel[NUMBER_OF_RTAS] = {UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY};

    bool mEditorSuppression = false;
    sChannelStripKey mSelectedChannel = UNUSED_CHANNEL_KEY;
    bool mPause[NUMBER_OF_RTAS] = {false, false};
    bool mPauseAll = false;
    UBYTE mSpecificRTA = NO_RTA;
    bool mTrackingChanges = false;
    bool mChanged = false;
};
