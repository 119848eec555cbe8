// The rack's MIDI manager as the mixers and processing units use it: the
// channel map, the value rules, the outgoing messages of a channel's level,
// mute, main assignment, DCA assignment and sends, and the pending values
// received from MIDI that a change made on the rack discards. The
// processing units' senders stay with the derived manager; a unit or mixer
// without a manager sends no MIDI.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/ChannelNameMIDISender.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <vector>

class cMIDIByteSink;

class cStageBoxMIDIManager : public cChannelNameMIDISender
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;
    static constexpr int NUMBER_OF_MIXES = 64;
    static constexpr UBYTE NO_MIDI = 0xFF;

    cStageBoxMIDIManager();
    virtual ~cStageBoxMIDIManager();

    // Message-dispatch thread; none blocks.
    virtual void SendHPFFreq(eChannelStripType stripType, UBYTE channel, UBYTE value) = 0;
    virtual void SendHPFBypassed(eChannelStripType stripType, UBYTE channel, bool bypassed) = 0;
    // Parameter 0 type, 1 frequency, 2 width, 3 gain; value already 0..127.
    virtual void SendPEQParameters(eChannelStripType stripType, UBYTE channel, UBYTE band, UBYTE parameter,
                                   UBYTE value) = 0;

    // The one rule for a level: 0 for word 0 (off), otherwise at least 1,
    // 127 above 0x89FF (+10 dB), else (word - 0x4A00) / 129. A received
    // level v is the word v x 129 + 0x4A00 (0 for 0).
    static UBYTE GetMIDILevel(UWORD gainWord);
    static UWORD GetGainWordFromMIDILevel(UBYTE level);

    // Base channel 0..15 (the low four bits are kept); strips use it and the
    // four channels after it, wrapping within 0..15.
    void SetBaseMIDIChannel(UBYTE channel) { mBaseChannel = UBYTE(channel & 0x0F); }
    UBYTE GetBaseMIDIChannel() const { return mBaseChannel; }
    void SetMixerConfiguration(const sMixerConfigurationSettings &configuration) { mMixerConfiguration = configuration; }
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }
    // Not owned; null sends nothing.
    void SetByteSink(cMIDIByteSink *sink) { mSink = sink; }

    // The channel map: NO_MIDI for a strip without a MIDI channel or note.
    UBYTE GetMIDIChannelForChannelType(eChannelStripType type) const;
    UBYTE GetNoteNumberForChannel(const sChannelStripKey &key) const;
    bool IsValidForMIDI(const sChannelStripKey &key) const;

    // A strip's own settings (inputs and FX returns): NRPN level, main
    // assignment and DCA assignment, note-on mute. Level and main assign
    // discard the pending received value first.
    void SendMainGain(const sChannelStripKey &key, UWORD gainWord);
    void SendMainOn(const sChannelStripKey &key, bool on);
    void SendDCAGroupAssign(const sChannelStripKey &key, UBYTE dca, bool assigned);
    void SendMute(const sChannelStripKey &key, bool muted);
    // System-exclusive send level / send on of a channel into a mix; both
    // strips must exist.
    void SendSendLevel(const sChannelStripKey &source, const sChannelStripKey &destination, UWORD gainWord);
    void SendInputMixOn(const sChannelStripKey &source, const sChannelStripKey &destination, bool on);
    // A mix's own settings, by mix number (the strip from the configuration).
    void SendMixMainGain(UBYTE mix, UWORD gainWord);
    void SendMixMute(UBYTE mix, bool muted);
    void SendMixMainOn(UBYTE mix, bool on);
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool assigned);
    // A 20-byte system-exclusive name: the strip type's channel, the strip's
    // note and the first 8 bytes of the text, zero-filled. Sent even for a
    // strip without a channel or note (traced, 0 in their place).
    void SendChannelName(const sChannelStripKey &key, const char *text) override;
    // An FX send's settings, by FX send number; a DCA's level (NRPN) and
    // mute (note) on the DCA channel. Numbers without a strip send nothing.
    void SendFXSendGain(UBYTE send, UWORD gainWord);
    void SendFXSendMute(UBYTE send, bool muted);
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned);
    void SendDCAGain(UBYTE dca, UWORD gainWord);
    void SendDCAMute(UBYTE dca, bool muted);

    // Values received from MIDI, not yet applied. Out-of-range numbers are
    // ignored.
    enum ePending
    {
        PENDING_MAIN_GAIN = 0,
        PENDING_MAIN_ON,
        PENDING_SEND_LEVEL,
        PENDING_MIX_ON,
        NUMBER_OF_PENDING_KINDS
    };
    void SetPending(ePending kind, const sChannelStripKey &key, UBYTE mix = 0);
    bool IsPending(ePending kind, const sChannelStripKey &key, UBYTE mix = 0) const;
    void DiscardPending(ePending kind, const sChannelStripKey &key, UBYTE mix = 0);

protected:
    void Transmit(const UBYTE *bytes, int length);

private:
    int PendingIndex(ePending kind, const sChannelStripKey &key, UBYTE mix) const;
    void SendNRPN(const sChannelStripKey &key, UBYTE parameter, UBYTE value);
    void SendSysEx(UBYTE channel, UBYTE command, const UBYTE *data, int length);

    UBYTE mBaseChannel = 0;
    sMixerConfigurationSettings mMixerConfiguration;
    cMIDIByteSink *mSink = nullptr;
    std::vector<bool> mPending;
};

constexpr eChannelStripType CHANNEL_STRIP_INPUT = eChannelStripType(1);
