#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include "JTNet/Core/Trace.h"
#include "RirizOdu/Core/MIDIByteSink.h"

namespace StageBoxMIDIManager
{
constexpr UWORD LEVEL_FLOOR_WORD = 0x4A00; // -54 dB
constexpr UWORD LEVEL_TOP_WORD = 0x89FF;   // +10 dB
constexpr UWORD LEVEL_STEP = 129;
constexpr UBYTE NRPN_MAIN_GAIN = 0x17;
constexpr UBYTE NRPN_MAIN_ON = 0x18;
constexpr UBYTE NRPN_DCA_ASSIGN = 0x40;
constexpr UBYTE SYSEX_SEND_LEVEL = 0x0D;
constexpr UBYTE SYSEX_MIX_ON = 0x0E;
constexpr UBYTE SYSEX_CHANNEL_NAME = 0x02;
constexpr int CHANNEL_NAME_BYTES = 8;
// The maker's identifier and the product bytes that open every frame.
constexpr UBYTE SYSEX_HEADER[] = {0xF0, 0x00, 0x00, 0x1A, 0x50, 0x10, 0x01, 0x00};
constexpr int PENDING_PER_KIND = cStageBoxMIDIManager::NUMBER_OF_INPUTS * cStageBoxMIDIManager::NUMBER_OF_MIXES +
                                 cStageBoxMIDIManager::NUMBER_OF_FX_RETURNS * cStageBoxMIDIManager::NUMBER_OF_MIXES;
} // namespace StageBoxMIDIManager

cStageBoxMIDIManager::cStageBoxMIDIManager()
    : mPending(size_t(NUMBER_OF_PENDING_KINDS) * StageBoxMIDIManager::PENDING_PER_KIND, false)
{
}

cStageBoxMIDIManager::~cStageBoxMIDIManager() = default;

UBYTE cStageBoxMIDIManager::GetMIDILevel(UWORD gainWord)
{
    using namespace StageBoxMIDIManager;
    if (gainWord == 0)
        return 0;
    if (gainWord > LEVEL_TOP_WORD)
        return 127;
    // Any level that is not off sends at least 1, so the scale never drops
    // to off on its way down.
    const int level = gainWord <= LEVEL_FLOOR_WORD ? 1 : (gainWord - LEVEL_FLOOR_WORD) / LEVEL_STEP;
    return UBYTE(level < 1 ? 1 : level);
}

UWORD cStageBoxMIDIManager::GetGainWordFromMIDILevel(UBYTE level)
{
    if (level == 0)
        return 0;
    return UWORD((level & 0x7F) * StageBoxMIDIManager::LEVEL_STEP + StageBoxMIDIManager::LEVEL_FLOOR_WORD);
}

UBYTE cStageBoxMIDIManager::GetMIDIChannelForChannelType(eChannelStripType type) const
{
    int offset;
    switch (type)
    {
    case INPUT_CHANNEL:
        offset = 0;
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        offset = 1;
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        offset = 2;
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        offset = 3;
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL:
    case MAIN_CHANNEL:
    case DCA_CHANNEL:
        offset = 4;
        break;
    default:
        return NO_MIDI;
    }
    return UBYTE((mBaseChannel + offset) & 0x0F);
}

UBYTE cStageBoxMIDIManager::GetNoteNumberForChannel(const sChannelStripKey &key) const
{
    const UBYTE n = key.mChannelStripNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
        return UBYTE(n & 0x7F);
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return UBYTE((n + 64) & 0x7F);
    case STEREO_FX_SEND_CHANNEL:
        return UBYTE((n + 16) & 0x7F);
    case FX_RETURN_CHANNEL:
        return UBYTE((n + 32) & 0x7F);
    case MAIN_CHANNEL:
        return UBYTE((n + 48) & 0x7F);
    case DCA_CHANNEL:
        return UBYTE((n + 54) & 0x7F);
    default:
        return NO_MIDI;
    }
}

bool cStageBoxMIDIManager::IsValidForMIDI(const sChannelStripKey &key) const
{
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return key.mChannelStripNumber < NUMBER_OF_INPUTS;
    case FX_RETURN_CHANNEL:
        return key.mChannelStripNumber < NUMBER_OF_FX_RETURNS;
    case DCA_CHANNEL:
        return key.mChannelStripNumber < 32;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mMixerConfiguration.DoesMixChannelExist(key);
    default:
        return false;
    }
}

void cStageBoxMIDIManager::Transmit(const UBYTE *bytes, int length)
{
    if (mSink)
        mSink->TxMIDIData(bytes, length);
}

void cStageBoxMIDIManager::SendNRPN(const sChannelStripKey &key, UBYTE parameter, UBYTE value)
{
    if (!IsValidForMIDI(key))
        return;
    const UBYTE bytes[] = {UBYTE(0xB0 | GetMIDIChannelForChannelType(key.mChannelStripType)),
                           0x63,
                           GetNoteNumberForChannel(key),
                           0x62,
                           parameter,
                           0x06,
                           UBYTE(value & 0x7F)};
    Transmit(bytes, int(sizeof(bytes)));
}

void cStageBoxMIDIManager::SendMainGain(const sChannelStripKey &key, UWORD gainWord)
{
    DiscardPending(PENDING_MAIN_GAIN, key);
    SendNRPN(key, StageBoxMIDIManager::NRPN_MAIN_GAIN, GetMIDILevel(gainWord));
}

void cStageBoxMIDIManager::SendMainOn(const sChannelStripKey &key, bool on)
{
    DiscardPending(PENDING_MAIN_ON, key);
    SendNRPN(key, StageBoxMIDIManager::NRPN_MAIN_ON, on ? 0x7F : 0x00);
}

void cStageBoxMIDIManager::SendDCAGroupAssign(const sChannelStripKey &key, UBYTE dca, bool assigned)
{
    if (dca >= 32)
        return;
    SendNRPN(key, StageBoxMIDIManager::NRPN_DCA_ASSIGN, UBYTE(assigned ? dca + 0x40 : dca));
}

void cStageBoxMIDIManager::SendMute(const sChannelStripKey &key, bool muted)
{
    if (!IsValidForMIDI(key))
        return;
    const UBYTE note = GetNoteNumberForChannel(key);
    // Note on with the velocity, then the same note off in running status.
    const UBYTE bytes[] = {UBYTE(0x90 | GetMIDIChannelForChannelType(key.mChannelStripType)), note,
                           UBYTE(muted ? 0x7F : 0x3F), note, 0x00};
    Transmit(bytes, int(sizeof(bytes)));
}

void cStageBoxMIDIManager::SendSysEx(UBYTE channel, UBYTE command, const UBYTE *data, int length)
{
    UBYTE bytes[32];
    int at = 0;
    for (UBYTE byte : StageBoxMIDIManager::SYSEX_HEADER)
        bytes[at++] = byte;
    bytes[at++] = channel;
    bytes[at++] = command;
    for (int i = 0; i < length && at < int(sizeof(bytes)) - 1; ++i)
        bytes[at++] = UBYTE(data[i] & 0x7F);
    bytes[at++] = 0xF7;
    Transmit(bytes, at);
}

void cStageBoxMIDIManager::SendSendLevel(const sChannelStripKey &source, const sChannelStripKey &destination,
                                         UWORD gainWord)
{
    if (!IsValidForMIDI(source) || !IsValidForMIDI(destination))
        return;
    const UBYTE data[] = {GetNoteNumberForChannel(source), GetMIDIChannelForChannelType(destination.mChannelStripType),
                          GetNoteNumberForChannel(destination), GetMIDILevel(gainWord)};
    SendSysEx(GetMIDIChannelForChannelType(source.mChannelStripType), StageBoxMIDIManager::SYSEX_SEND_LEVEL, data,
              int(sizeof(data)));
}

void cStageBoxMIDIManager::SendInputMixOn(const sChannelStripKey &source, const sChannelStripKey &destination,
                                          bool on)
{
    if (!IsValidForMIDI(source) || !IsValidForMIDI(destination))
        return;
    const UBYTE data[] = {GetNoteNumberForChannel(source), GetMIDIChannelForChannelType(destination.mChannelStripType),
                          GetNoteNumberForChannel(destination), UBYTE(on ? 0x7F : 0x3F)};
    SendSysEx(GetMIDIChannelForChannelType(source.mChannelStripType), StageBoxMIDIManager::SYSEX_MIX_ON, data,
              int(sizeof(data)));
}

int cStageBoxMIDIManager::PendingIndex(ePending kind, const sChannelStripKey &key, UBYTE mix) const
{
    if (kind < 0 || kind >= NUMBER_OF_PENDING_KINDS || mix >= NUMBER_OF_MIXES)
        return -1;
    int strip;
    if (key.mChannelStripType == INPUT_CHANNEL && key.mChannelStripNumber < NUMBER_OF_INPUTS)
        strip = key.mChannelStripNumber;
    else if (key.mChannelStripType == FX_RETURN_CHANNEL && key.mChannelStripNumber < NUMBER_OF_FX_RETURNS)
        strip = NUMBER_OF_INPUTS + key.mChannelStripNumber;
    else
        return -1;
    return kind * StageBoxMIDIManager::PENDING_PER_KIND + strip * NUMBER_OF_MIXES + mix;
}

void cStageBoxMIDIManager::SetPending(ePending kind, const sChannelStripKey &key, UBYTE mix)
{
    const int index = PendingIndex(kind, key, mix);
    if (index >= 0)
        mPending[size_t(index)] = true;
}

bool cStageBoxMIDIManager::IsPending(ePending kind, const sChannelStripKey &key, UBYTE mix) const
{
    const int index = PendingIndex(kind, key, mix);
    return index >= 0 && mPending[size_t(index)];
}

void cStageBoxMIDIManager::DiscardPending(ePending kind, const sChannelStripKey &key, UBYTE mix)
{
    const int index = PendingIndex(kind, key, mix);
    if (index >= 0)
        mPending[size_t(index)] = false;
}

void cStageBoxMIDIManager::SendMixMainGain(UBYTE mix, UWORD gainWord)
{
    SendMainGain(mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix), gainWord);
}

void cStageBoxMIDIManager::SendMixMute(UBYTE mix, bool muted)
{
    SendMute(mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix), muted);
}

void cStageBoxMIDIManager::SendMixMainOn(UBYTE mix, bool on)
{
    SendMainOn(mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix), on);
}

void cStageBoxMIDIManager::SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool assigned)
{
    SendDCAGroupAssign(mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix), dca, assigned);
}

void cStageBoxMIDIManager::SendChannelName(const sChannelStripKey &key, const char *text)
{
    UBYTE channel = GetMIDIChannelForChannelType(key.mChannelStripType);
    if (channel == NO_MIDI)
    {
        ERR_TRACE("Trying to get MIDI channel for an invalid MIDI Channel: %d", int(key.mChannelStripType));
        channel = 0;
    }
    UBYTE data[1 + StageBoxMIDIManager::CHANNEL_NAME_BYTES] = {};
    data[0] = GetNoteNumberForChannel(key);
    if (data[0] == NO_MIDI)
    {
        ERR_TRACE("Trying to get note number for an invalid MIDI Channel: %d", int(key.mChannelStripType));
        data[0] = 0;
    }
    for (int i = 0; text && i < StageBoxMIDIManager::CHANNEL_NAME_BYTES && text[i] != 0; ++i)
        data[1 + i] = UBYTE(text[i]);
    SendSysEx(channel, StageBoxMIDIManager::SYSEX_CHANNEL_NAME, data, int(sizeof(data)));
}

void cStageBoxMIDIManager::SendFXSendGain(UBYTE send, UWORD gainWord)
{
    SendMainGain(mMixerConfiguration.GetChannelStripKeyFromFXNumber(send), gainWord);
}

void cStageBoxMIDIManager::SendFXSendMute(UBYTE send, bool muted)
{
    SendMute(mMixerConfiguration.GetChannelStripKeyFromFXNumber(send), muted);
}

void cStageBoxMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned)
{
    SendDCAGroupAssign(mMixerConfiguration.GetChannelStripKeyFromFXNumber(send), dca, assigned);
}

void cStageBoxMIDIManager::SendDCAGain(UBYTE dca, UWORD gainWord)
{
    SendMainGain(sChannelStripKey{DCA_CHANNEL, dca}, gainWord);
}

void cStageBoxMIDIManager::SendDCAMute(UBYTE dca, bool muted) { SendMute(sChannelStripKey{DCA_CHANNEL, dca}, muted); }
