// The rack's MIDI manager, "MIDI Manager": the rack's state published as
// MIDI. Every change of a channel's level, mute, main assignment, DCA
// assignment, send, high-pass filter, parametric EQ or name that does not
// come from MIDI leaves as MIDI on five channels from the base channel, and
// each scene recall as bank select and program change. The rack has no MIDI
// port: what it sends goes to the listeners of its MIDI parameter (the
// surface and the MIDI-over-TCP clients), and to a byte sink when one is
// given. It also keeps the pending values received from MIDI, which a
// change made on the rack discards.
//
// Created by the rack root after the audio core; it registers itself with
// the mixers, the DCA object and the audio core's channel units, and takes
// itself off them when deleted. Dispatch thread; none of the senders blocks.
#pragma once

#include "Constants/ModuleConstants.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/ChannelNameMIDISender.h"
#include "QVTCommon/MIDI/MIDIManager.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include "Common/Misc/MonotonicClock.h"

#include <array>
#include <vector>

class cAnalogueInputDriverBase;
class cAudioCoreDM;
class cChannelMapper;
class cDCALevelsAndMutes;
class cFXMixer;
class cFXMixerDriver;
class cFXSendMixer;
class cFXSendMixerDriver;
class cInputMixer;
class cInputMixerDriver;
class cMIDIByteSink;
class cMixMixer;
class cMixMixerDriver;
class cNonVolatileStorageManager;

class cStageBoxMIDIManager : public cMIDIManager,
                             public cChannelNameMIDISender,
                             public sStageBoxMIDIManagerConstants
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UBYTE NO_MIDI = 0xFF;

    // The rack's manager. Any of the objects may be null; none is owned.
    cStageBoxMIDIManager(const char *name, cInputMixerDriver *inputMixer, cMixMixerDriver *mixMixer,
                         cDCALevelsAndMutes *dcaLevelsAndMutes, cAudioCoreDM *audioCore, cFXMixerDriver *fxMixer,
                         cFXSendMixerDriver *fxSendMixer, cChannelMapper *channelMapper,
                         cNonVolatileStorageManager &storage);
    // A manager that is registered with nothing and stores nothing: what a
    // mixer or unit on its own sends through.
    explicit cStageBoxMIDIManager(const char *name);
    ~cStageBoxMIDIManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Registers with the mixers, the DCA object and the audio core again.
    void SetAsMainMIDIManager();
    // Links the scene manager's current scene both ways with the scene
    // parameter.
    void CreateAssignments(const char *sceneManagerName);

    // A frequency already in 7 bits; sent for any strip, traced for one
    // that is not an input.
    virtual void SendHPFFreq(eChannelStripType stripType, UBYTE channel, UBYTE value);
    virtual void SendHPFBypassed(eChannelStripType stripType, UBYTE channel, bool bypassed);
    // Parameter 0 type, 1 frequency, 2 width, 3 gain; value already 7 bits.
    virtual void SendPEQParameters(eChannelStripType stripType, UBYTE channel, UBYTE band, UBYTE parameter,
                                   UBYTE value);

    // The one rule for a level: 0 for word 0 (off), otherwise at least 1,
    // 127 above 0x89FF (+10 dB), else (word - 0x4A00) / 129. A received
    // level v is the word v x 129 + 0x4A00 (0 for 0).
    static UBYTE GetMIDILevel(UWORD gainWord);
    static UWORD GetGainWordFromMIDILevel(UBYTE level);
    // Preamp gain 1280..15360 in 7 bits, clamped.
    static UBYTE GetMIDIPreampGain(SWORD gain);

    // Base channel: the rack's strips use it and the four after it.
    void SetBaseMIDIChannel(UBYTE channel) { cMIDIManager::SetBaseMIDIChannel(channel); }
    // Sets the base channel from byte 0 of a channel message (above 11:
    // traced, and 0) and stores it, without telling anyone.
    void SetMIDIChannelNumber(const cJTNetMessage &message);
    // A copy that the manager uses from then on in place of the input
    // mixer's configuration.
    void SetMixerConfiguration(const sMixerConfigurationSettings &configuration);
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return *mConfiguration; }
    // Not owned; null sends nothing there.
    void SetByteSink(cMIDIByteSink *sink) { mSink = sink; }
    UWORD GetTempo() const { return mTempo; }
    UBYTE GetBank() const { return mBank; }

    // The channel map: NO_MIDI for a strip without a MIDI channel or note
    // (traced); the strip's note is also its NRPN and system-exclusive
    // number.
    UBYTE GetMIDIChannelForChannelType(eChannelStripType type) const;
    UBYTE GetNoteNumberForChannel(const sChannelStripKey &key) const;
    bool IsValidForMIDI(const sChannelStripKey &key) const;
    // With the stereo-main flag mains 0/1 and 4/5 are pairs; false for no
    // partner.
    bool GetPairedMainChannel(const sChannelStripKey &key, sChannelStripKey &partner) const;
    // A scene reported by the scene manager: bank select and program change.
    void CurrentSceneNumber(const cJTNetMessage &message);

    // A strip's own settings: NRPN level, main assignment and DCA
    // assignment, note-on mute. Level and main assign discard the pending
    // received value first.
    void SendMainGain(const sChannelStripKey &key, UWORD gainWord);
    void SendMainOn(const sChannelStripKey &key, bool on);
    void SendDCAGroupAssign(const sChannelStripKey &key, UBYTE dca, bool assigned);
    void SendMute(const sChannelStripKey &key, bool muted);
    void SendInputMainGain(UBYTE input, UWORD gainWord) { SendMainGain({INPUT_CHANNEL, input}, gainWord); }
    void SendInputMainOn(UBYTE input, bool on) { SendMainOn({INPUT_CHANNEL, input}, on); }
    void SendInputMute(UBYTE input, bool muted) { SendMute({INPUT_CHANNEL, input}, muted); }
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) { SendDCAGroupAssign({INPUT_CHANNEL, input}, dca, on); }
    void SendFXReturnGain(UBYTE fxReturn, UWORD gainWord) { SendMainGain({FX_RETURN_CHANNEL, fxReturn}, gainWord); }
    void SendFXReturnMainOn(UBYTE fxReturn, bool on) { SendMainOn({FX_RETURN_CHANNEL, fxReturn}, on); }
    void SendFXReturnMute(UBYTE fxReturn, bool muted) { SendMute({FX_RETURN_CHANNEL, fxReturn}, muted); }
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on)
    {
        SendDCAGroupAssign({FX_RETURN_CHANNEL, fxReturn}, dca, on);
    }
    // System-exclusive send level / send on of a channel into a mix; both
    // strips must exist. These discard nothing.
    void SendSendLevel(const sChannelStripKey &source, const sChannelStripKey &destination, UWORD gainWord);
    void SendInputMixOn(const sChannelStripKey &source, const sChannelStripKey &destination, bool on);
    // The same by numbers; these discard the pending received value.
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD gainWord);
    void SendMixSendGain(UBYTE mix, UBYTE destinationMix, UWORD gainWord);
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD gainWord);
    void SendInputMixOn(UBYTE input, UBYTE mix, bool on);
    // A mix's own settings, by mix number (the strip from the configuration).
    void SendMixMainGain(UBYTE mix, UWORD gainWord);
    void SendMixMute(UBYTE mix, bool muted);
    void SendMixMainOn(UBYTE mix, bool on);
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool assigned);
    // A 20-byte system-exclusive name: the strip type's channel, the strip's
    // note and the first 8 bytes of the text, zero-filled; a byte that is
    // not 7-bit goes as '?'. Sent even for a strip without a channel or note
    // (traced, 0 in their place).
    void SendChannelName(const sChannelStripKey &key, const char *text) override;
    // An FX send's settings, by FX send number; a DCA's level (NRPN) and
    // mute (note) on the DCA channel. Numbers without a strip send nothing.
    void SendFXSendGain(UBYTE send, UWORD gainWord);
    void SendFXSendMute(UBYTE send, bool muted);
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned);
    void SendDCAGain(UBYTE dca, UWORD gainWord);
    void SendDCAMute(UBYTE dca, bool muted);
    // A preamp socket's gain as pitch bend on the base channel, its pad and
    // phantom power as system exclusive.
    void SendPreampGain(UBYTE socket, SWORD gain);
    void SendPreampPad(UBYTE socket, bool on);
    void SendPreampPhPwr(UBYTE socket, bool on);

    // Values received from MIDI, not yet applied, by strip and a second
    // index (the mix of a send; 4 x band + parameter of a PEQ value).
    // Out-of-range numbers are ignored.
    enum ePending
    {
        PENDING_MAIN_GAIN = 0,
        PENDING_MAIN_ON,
        PENDING_SEND_LEVEL,
        PENDING_MIX_ON,
        PENDING_HPF_FREQUENCY,
        PENDING_HPF_BYPASS,
        PENDING_PEQ,
        PENDING_MUTE,
        PENDING_DCA_ASSIGN, // second index: the DCA group
        NUMBER_OF_PENDING_KINDS
    };
    void SetPending(ePending kind, const sChannelStripKey &key, UBYTE mix = 0);
    bool IsPending(ePending kind, const sChannelStripKey &key, UBYTE mix = 0) const;
    void DiscardPending(ePending kind, const sChannelStripKey &key, UBYTE mix = 0);

    struct sPendingValue
    {
        UBYTE mValue = 0;
        bool mPending = false;
    };
    // The received value of a pending entry (0 when none is pending).
    UBYTE GetPendingValue(ePending kind, const sChannelStripKey &key, UBYTE mix = 0) const;

    // MIDI received from the linked managers. Values go into the pending
    // tables and are applied on the next tick (UpdateSettingsFromMIDI);
    // preamps, names and colours are set at once.
    bool MIDIChannelIsValid(UBYTE status) const override;
    void ActionTick() override;
    void UpdateSettingsFromMIDI();
    // The strip a channel and note stand for; type 0 for none.
    sChannelStripKey GetChannelStripKey(UBYTE channel, UBYTE number) const;
    // The preamp drivers the MIDI reaches, in place of the audio core's.
    void SetPreampDrivers(cAnalogueInputDriverBase *local, cAnalogueInputDriverBase *expander);
    // The clock MIDI clock intervals are measured on.
    void SetClock(tMonotonicMsClock clock) { mClock = std::move(clock); }
    // Pending DCA and FX send values (which keep no strip index above).
    bool IsDCAMutePending(UBYTE dca) const { return dca < 32 && mDCAMute[dca].mPending; }
    bool IsFXSendMutePending(UBYTE send) const { return send < 16 && mFXSendMute[send].mPending; }

protected:
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override;
    bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool offNode) override;
    bool ProcessProgramChange(UBYTE program) override;
    bool ProcessPitchChange(UBYTE channel, UBYTE first, UBYTE second) override;
    bool SystemRealtime(UBYTE status) override;
    bool ProcessSysex() override;

    // Every message the manager makes: to the sink, the port and the
    // listeners of the MIDI parameter.
    void Transmit(const UBYTE *bytes, int length);

private:
    void Register(cStageBoxMIDIManager *manager);
    void TakeStoredChannel(cNonVolatileStorageManager &storage);
    void StoreChannel();
    int PendingIndex(ePending kind, const sChannelStripKey &key, UBYTE mix) const;
    // Channel and note of a strip, 0 (traced) for a type without them.
    UBYTE ChannelOrZero(eChannelStripType type) const;
    UBYTE NoteOrZero(const sChannelStripKey &key) const;
    void SendNRPNBytes(UBYTE channel, UBYTE note, UBYTE parameter, UBYTE value);
    void SendNRPN(const sChannelStripKey &key, UBYTE parameter, UBYTE value);
    void SendSysEx(UBYTE channel, UBYTE command, const UBYTE *data, int length);

    sMixerConfigurationSettings mOwnConfiguration;
    const sMixerConfigurationSettings *mConfiguration = &mOwnConfiguration;
    cInputMixer *mInputMixer = nullptr;
    cMixMixer *mMixMixer = nullptr;
    cDCALevelsAndMutes *mDCALevelsAndMutes = nullptr;
    cChannelMapper *mChannelMapper = nullptr;
    cAudioCoreDM *mAudioCore = nullptr;
    cFXMixer *mFXMixer = nullptr;
    cFXSendMixer *mFXSendMixer = nullptr;
    std::vector<bool> mPending;
    UWORD mTempo = 0;
    UBYTE mBank = 0;
    // The stored channel record, null without a store.
    UWORD *mStoreBeginning = nullptr;
    UBYTE *mStoredChannel = nullptr;
    UWORD *mStoreEnd = nullptr;
    cMIDIByteSink *mSink = nullptr;
    cJTNetMessage mChannelMessage;

    // Incoming MIDI, in StageBoxMIDIHooks.cpp.
    struct sNRPNState
    {
        UBYTE mParameter = 0;
        UBYTE mStrip = 0;
    };
    void SetPendingValue(ePending kind, const sChannelStripKey &key, UBYTE mix, UBYTE value);
    bool TakePending(ePending kind, const sChannelStripKey &key, UBYTE mix, UBYTE &value);
    void SetPendingMute(const sChannelStripKey &key, bool muted);
    bool NewParameterValueMSB(UBYTE value, UBYTE parameter, UBYTE channel, UBYTE strip);
    bool NewParameterValueLSB(UBYTE parameter, UBYTE channel, UBYTE strip) const;
    bool MainGainMSB(UBYTE value, const sChannelStripKey &key);
    bool MainAssignMSB(UBYTE value, const sChannelStripKey &key);
    bool DCAAssignMSB(UBYTE value, const sChannelStripKey &key);
    bool PEQParameter(UBYTE value, UBYTE parameter, const sChannelStripKey &key);
    void ForwardMicPreMessage(UBYTE channel, UBYTE strip, UBYTE value);
    void MidiTimingClock();
    cAnalogueInputDriverBase *PreampDriver(UBYTE socket, UWORD &input) const;
    bool ApplyPreamp(UBYTE socket, bool (*apply)(cAnalogueInputDriverBase &, UWORD, UBYTE), UBYTE value);
    void SendSysExReply(UBYTE channel, UBYTE command, const UBYTE *data, int length);
    bool SysexGetName(UBYTE channel, const UBYTE *data, int length);
    bool SysexSetName(UBYTE channel, const UBYTE *data, int length);
    bool SysexGetColour(UBYTE channel, const UBYTE *data, int length);
    bool SysexSetColour(UBYTE channel, const UBYTE *data, int length);
    bool SysexPreamp(UBYTE channel, UBYTE command, const UBYTE *data, int length);
    bool SysexGetValue(UBYTE channel, const UBYTE *data, int length);
    // Get value of a send: `pair` is source note, destination channel and
    // destination note.
    bool SysexGetSendValue(UBYTE channel, UBYTE command, const UBYTE *pair);
    void ApplyInputs();
    void ApplyMixes();
    void ApplyDCAs();
    void ApplyFX();

    std::vector<UBYTE> mPendingValues;
    bool mChangesPending = false;
    std::array<sPendingValue, 32> mDCAMute{};
    std::array<sPendingValue, 24> mDCALevel{};
    std::array<sPendingValue, 16> mFXSendMute{};
    std::array<sPendingValue, 16> mFXSendLevel{};
    std::array<std::array<sPendingValue, 32>, 16> mFXSendDCA{};
    sNRPNState mOnNodeNRPN;
    sNRPNState mOffNodeNRPN;
    tMonotonicMsClock mClock = MonotonicMs;
    std::array<qint64, 24> mClockTimes{};
    int mClockCount = 0;
    bool mPreampSeamTraced = false;
    bool mPreampDriversSet = false;
    cAnalogueInputDriverBase *mLocalPreamps = nullptr;
    cAnalogueInputDriverBase *mExpanderPreamps = nullptr;
    cJTNetMessage mSceneMessage;
    cJTNetMessage mTempoMessage;
};

constexpr eChannelStripType CHANNEL_STRIP_INPUT = eChannelStripType(1);
