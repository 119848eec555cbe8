// "RTA Control Manager": the rack's control of the two real-time analysers
// (n = 0 and 1). It decides which signal each analyser measures (a locked
// channel, the channel last selected on the surface, or an active PAFL bus
// in its place), patches that signal to the analyser's inputs, keeps each
// analyser's smoothing, and turns the raw frames of the metering sources
// into the RMS, peak and maximum views (0x1012) and sonogram frames
// (0x1013) that the metering repeaters pass on.
//
// Parameters are RTAControlProtocol's (method = 0x1000 + parameter).
// Status: version 0, the whole form (31 bytes) or one analyser's smoothing
// (9 bytes, methods 20 and 21).
//
// Create and delete under the dispatch lock; messages and frames on the
// dispatch thread, so a frame never overlaps a handler.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/RTAControlData.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "QVTCommon/RTASonogramMeterData.h"
#include "QVTCommon/RTASourceData.h"
#include "RirizOdu/Core/RTAMeterDataProcessor.h"

#include <functional>

class cNonVolatileStorageManager;

class cRTAControlNetObject : public cNetObject, public cRTAMeterDataProcessor
{
public:
    static constexpr UBYTE NO_RTA = 0xFF;
    static constexpr UWORD SENTINEL_BEGINNING = 0x4869;
    static constexpr UWORD SENTINEL_END = 0x8253;
    // The stored records sit in fixed slots, written field by field, so the
    // region's size does not depend on how a compiler lays out a struct.
    static constexpr int SOURCE_SLOT_SIZE = 16;
    static constexpr int CONTROL_SLOT_SIZE = 24;
    // Sentinels, linking, master, two sources and two smoothing records.
    static constexpr int REGION_SIZE =
        2 + 1 + 1 + NUMBER_OF_RTAS * SOURCE_SLOT_SIZE + NUMBER_OF_RTAS * CONTROL_SLOT_SIZE + 2;
    static_assert(REGION_SIZE == 86, "the stored region keeps its size");
    static constexpr int METER_FRAME_RESET_COUNT = 25;
    static constexpr int METER_FRAME_RESET_DELAY_IN_MS = 500;
    static constexpr int NUMBER_OF_BANDS = sRTAProcessedMeterData::NUMBER_OF_BANDS;
    // The PAFL buses whose activity "DCA Levels and Mutes" reports.
    static constexpr int NUMBER_OF_PAFL_BUSES = 10;
    static const double RTA_FREQUENCY_WEIGHTS[NUMBER_OF_BANDS];

    // Patches an analyser's four inputs (from `first`) to a left and a right
    // source.
    using tPatchInputs = std::function<void(UBYTE first, const sAudioSource &left, const sAudioSource &right)>;
    // The rack's configurations as they are now.
    using tMixerConfiguration = std::function<sMixerConfigurationSettings()>;
    using tInputConfiguration = std::function<sInputConfigurationSettings()>;

    // Reads the configurations from the rack's identification object.
    cRTAControlNetObject(const char *name, tPatchInputs patch, cNonVolatileStorageManager &storage);
    cRTAControlNetObject(const char *name, tPatchInputs patch, cNonVolatileStorageManager &storage,
                         tMixerConfiguration mixers, tInputConfiguration inputs);
    ~cRTAControlNetObject() override;
    cRTAControlNetObject(const cRTAControlNetObject &) = delete;
    cRTAControlNetObject &operator=(const cRTAControlNetObject &) = delete;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ProcessRTAMeterData(const sRTAMeterDataRaw (&raw)[NUMBER_OF_RTAS]) override;

    // The defaults, announced; ResetBBSRAM writes them without a word.
    void Reset();
    void ResetBBSRAM();
    // Both selections are cleared and the analysers recomputed, forced.
    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void ClearLastChannel(UBYTE rta, bool force);
    void SetLastSel(UBYTE rta, eChannelStripType type, UBYTE number);
    void ResetRTAMeterData(UBYTE rta, bool reset, bool resetSonogram);
    // While the editor's local rack stands in for a connected unit it
    // neither patches nor recomputes, and forwards recalls.
    void SetEditorSuppressionActive(bool active);
    void SetRecallFilter(bool safe) { mRecallFilter = safe; }

    UBYTE GetControlRTANumber(UBYTE rta) const;
    UBYTE GetControlAlternativeRTANumber(UBYTE rta) const;
    bool CheckChannelValidity(const sChannelStripKey &key) const;

    const sRTASourceData &GetSourceData(UBYTE rta) const { return mSource[Index(rta)]; }
    const sRTAControlData &GetControlData(UBYTE rta) const { return mControl[Index(rta)]; }
    sChannelStripKey GetActiveChannel(UBYTE rta) const { return mActiveChannel[Index(rta)]; }
    sChannelStripKey GetLastSelectedChannel(UBYTE rta) const { return mLastSelected[Index(rta)]; }
    const sRTACombinedMeterData &GetMeterData() const { return mMeterData; }
    const sRTASonogramCombinedMeterData &GetSonogramData() const { return mSonogramData; }

private:
    struct sFrameFlags
    {
        bool mChannelChangePending = false;
        int mFramesToGo = 0;
        bool mReload = false;
        bool mClear = false;
        bool mReset = false;
        bool mResetSonogram = false;
    };

    static int Index(UBYTE rta) { return rta < NUMBER_OF_RTAS ? rta : 0; }
    static bool Valid(UBYTE rta) { return rta < NUMBER_OF_RTAS; }

    // The store.
    void AllocateStore(cNonVolatileStorageManager &storage);
    void LoadStore();
    void SaveSource(int rta);
    void SaveControl(int rta);
    void SaveLinking();
    void WriteDefaults();

    // Messages.
    bool HandlePerRTA(cJTNetMessage &message);
    bool HandleShared(cJTNetMessage &message);
    void HandleStoreMethod(cJTNetMessage &message);
    void NewSourceData(cJTNetMessage &message, UBYTE rta);
    void NewLastChannel(const cJTNetMessage &message, UBYTE rta);
    void NewControlsLinked(cJTNetMessage &message);
    void NewControlValue(cJTNetMessage &message, UWORD base, UBYTE rta);
    void NewReset(const cJTNetMessage &message, UBYTE rta);
    void NewPAFLActive(const cJTNetMessage &message, int pafl);
    void ChooseRTA(const cJTNetMessage &message);

    // Status.
    void PackageStatus(cJTNetMessage &message);
    void SetStatus(const cJTNetMessage &message, int offset, UWORD senderConnection, UWORD senderHandle);
    void SendStatus(const cJTNetMessage &request);
    void ForwardStatus(const cJTNetMessage &message);

    // Announcements, never to the sender named.
    void Announce(UWORD parameter, UWORD length, UWORD senderConnection = INVALID_CONNECTION_ID,
                  UWORD senderHandle = INVALID_HANDLE);
    void AnnounceKey(UWORD parameter, const sChannelStripKey &key);
    void AnnounceControl(UWORD base, UBYTE rta, UBYTE owner, UWORD senderConnection, UWORD senderHandle);
    void IOOOfSourceDataSettings(UWORD senderConnection, UWORD senderHandle);
    void IOOOfControlDataSettings(UWORD senderConnection, UWORD senderHandle);
    void AnnounceLinking(UWORD senderConnection, UWORD senderHandle);
    // Writes the value of `base` (+ rta) from `owner`'s control data.
    void PackControlValue(cJTNetMessage &message, UWORD base, UBYTE owner) const;

    // Sources and patching.
    bool CalculateCurrentChannel(UBYTE rta, bool force);
    // A selection as it is kept: valid, or no channel.
    sChannelStripKey StoredSelection(const sChannelStripKey &key) const;
    void UpdateChannelMapper(UBYTE rta);
    sMixerConfigurationSettings Mixers() const;
    bool IsInputPairStereo(int pair) const;

    // Frames.
    void ProcessOneRTA(int rta, const sRTAMeterDataRaw &raw);
    void TakeRaw(int rta, const sRTAMeterDataRaw &raw);
    void ClearViews(int rta);
    void SmoothBand(int rta, int band, GAIN raw, const sRTAControlData &control);

    tPatchInputs mPatch;
    tMixerConfiguration mMixerConfiguration;
    tInputConfiguration mInputConfiguration;

    UWORD *mSentinelBeginning = nullptr;
    UBYTE *mStoredLinked = nullptr;
    UBYTE *mStoredMaster = nullptr;
    UBYTE *mStoredSources = nullptr;
    UBYTE *mStoredControls = nullptr;
    UWORD *mSentinelEnd = nullptr;

    bool mControlsLinked = false;
    UBYTE mControlsMaster = NO_RTA;
    sRTASourceData mSource[NUMBER_OF_RTAS];
    sRTAControlData mControl[NUMBER_OF_RTAS];

    sChannelStripKey mLastSelected[NUMBER_OF_RTAS] = {UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY};
    sChannelStripKey mActiveChannel[NUMBER_OF_RTAS] = {UNUSED_CHANNEL_KEY, UNUSED_CHANNEL_KEY};
    sRTACombinedMeterData mMeterData;
    sRTASonogramCombinedMeterData mSonogramData;
    sFrameFlags mFlags[NUMBER_OF_RTAS];
    bool mEditorSuppression = false;
    bool mRecallFilter = false;
    UBYTE mSpecificRTA = NO_RTA;
    bool mPAFLActive[NUMBER_OF_PAFL_BUSES] = {};
    bool mTrackingChanges = false;
    bool mChanged = false;
};
