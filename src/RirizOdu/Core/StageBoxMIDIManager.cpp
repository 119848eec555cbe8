/*
 * Turns changes on the mixer's strips, sends and preamps into MIDI messages, and stores the base
 * MIDI channel across restarts. A send method takes a mix, FX, DCA or socket number, or a strip
 * key, and usually reduces it to a MIDI channel and a note number that together name the strip. It
 * then builds an NRPN, a note pair, a SysEx or a pitch bend message, and Transmit puts the bytes
 * on the outputs. The methods share the base channel, the mixer configuration that resolves mix
 * numbers, and a table of pending flags. That configuration has to be in place before anything is
 * sent for a mix, since the lookups go straight through its pointer.
 */
#include "RirizOdu/Core/StageBoxMIDIManager.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/MIDIManagerProtocol.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "RirizOdu/Core/AudioCoreDM.h"
#include "RirizOdu/Core/DCALevelsAndMutes.h"
#include "RirizOdu/Core/FXMixer.h"
#include "RirizOdu/Core/FXMixerDriver.h"
#include "RirizOdu/Core/FXSendMixer.h"
#include "RirizOdu/Core/FXSendMixerDriver.h"
#include "RirizOdu/Core/InputMixer.h"
#include "RirizOdu/Core/InputMixerDriver.h"
#include "RirizOdu/Core/MIDIByteSink.h"
#include "RirizOdu/Core/MixMixer.h"
#include "RirizOdu/Core/MixMixerDriver.h"
#include "RirizOdu/Core/ZKIdentification.h"

#include <algorithm>
#include <cstring>

namespace StageBoxMIDIManager
{
constexpr UWORD LEVEL_FLOOR_WORD = 0x4A00; // -54 dB
constexpr UWORD LEVEL_TOP_WORD = 0x89FF;   // +10 dB
// The span from floor to top is 0x89FF - 0x4A00 = 16383 = 127 x 129, so a step of 129 spreads it
// exactly over 127 MIDI steps. Change one of the three constants and the others have to follow.
constexpr UWORD LEVEL_STEP = 129;
constexpr int PREAMP_GAIN_OFFSET = 162560; // 1280 x 127
// A gain of 1280 maps to 0 and a gain of 1280 + 14080 = 15360 maps to 127.
constexpr int PREAMP_GAIN_SPAN = 14080;
constexpr UBYTE MIDI_ON = 0x7F;
constexpr UBYTE MIDI_OFF = 0x00;
// Mute sends this as a note velocity, where 0 would mean note off, so "not muted" needs a value
// that is low but not zero.
constexpr UBYTE MIDI_HALF = 0x3F; // "not muted", "send off", "filter bypassed"
constexpr UBYTE NUMBER_OF_DCAS = 32;
constexpr UBYTE NUMBER_OF_MAINS = 6;
constexpr int PENDING_STRIPS =
    cStageBoxMIDIManager::NUMBER_OF_INPUTS + cStageBoxMIDIManager::NUMBER_OF_FX_RETURNS + cStageBoxMIDIManager::NUMBER_OF_MIXES;
// One flag for each pair of strip and mix. PendingIndex relies on this size to keep the kinds from
// overlapping.
constexpr int PENDING_PER_KIND = PENDING_STRIPS * cStageBoxMIDIManager::NUMBER_OF_MIXES;

// Saturates instead of masking: 200 becomes 127, where a mask with 0x7F would give 72.
UBYTE Clamp7(int value) { return UBYTE(std::clamp(value, 0, 127)); }
} // namespace StageBoxMIDIManager

cStageBoxMIDIManager::cStageBoxMIDIManager(const char *name)
    // The hooks it overrides; the others pass MIDI on without a call.
    : cMIDIManager(name, nullptr, MIDIManagerProtocol::RACK_NUMBER_OF_PARAMETERS,
                   MIDI_HOOKS_OVERRIDDEN_BY(cStageBoxMIDIManager))
    , mPending(size_t(NUMBER_OF_PENDING_KINDS) * StageBoxMIDIManager::PENDING_PER_KIND, false)
    , mPendingValues(size_t(NUMBER_OF_PENDING_KINDS) * StageBoxMIDIManager::PENDING_PER_KIND, 0)
{
}

// Delegates to the name-only constructor first, so the pending tables already have their size when
// Register lets the mixers call in. Each driver may be null, and the matching mixer pointer is
// then null and left out by Register.
cStageBoxMIDIManager::cStageBoxMIDIManager(const char *name, cInputMixerDriver *inputMixer, cMixMixerDriver *mixMixer,
                                           cDCALevelsAndMutes *dcaLevelsAndMutes, cAudioCoreDM *audioCore,
                                           cFXMixerDriver *fxMixer, cFXSendMixerDriver *fxSendMixer,
                                           cChannelMapper *channelMapper, cNonVolatileStorageManager &storage)
    : cStageBoxMIDIManager(name)
{
    mInputMixer = inputMixer ? inputMixer->GetInputMixer() : nullptr;
    mMixMixer = mixMixer ? mixMixer->GetMixMixer() : nullptr;
    mDCALevelsAndMutes = dcaLevelsAndMutes;
    mChannelMapper = channelMapper;
    mAudioCore = audioCore;
    mFXMixer = fxMixer ? fxMixer->GetFXMixer() : nullptr;
    mFXSendMixer = fxSendMixer ? fxSendMixer->GetFXSendMixer() : nullptr;
    // The configuration in force: the rack identification's, which the
    // mixers work to as well.
    if (gZKIdentification)
        mConfiguration = &gZKIdentification->GetMixerConfiguration();
    Register(this);
    CreateAssignments(RackObjectNames::SCENE_MANAGER);
    TakeStoredChannel(storage);
}

cStageBoxMIDIManager::~cStageBoxMIDIManager()
{
    // The rack holds it through tNetObjectPtr, but mixer rigs hold one by
    // value beside the mixers it serves: it leaves the router here too (a
    // second Unregister does nothing). The mixers call in from the dispatch
    // thread: they let go under its lock.
    cSyscallPollLocker lock;
    Unregister();
    Register(nullptr);
}

// Hands the given pointer to each mixer that is present. The constructor passes this object and
// the destructor passes null, so that no mixer keeps a pointer to a manager that is gone.
void cStageBoxMIDIManager::Register(cStageBoxMIDIManager *manager)
{
    if (mInputMixer)
        mInputMixer->SetMIDIManager(manager);
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->SetMIDIManager(manager);
    if (mMixMixer)
        mMixMixer->SetMIDIManager(manager);
    if (mFXMixer)
        mFXMixer->SetMIDIManager(manager);
    if (mFXSendMixer)
        mFXSendMixer->SetMIDIManager(manager);
    if (mAudioCore)
        mAudioCore->SetStageBoxMIDIManager(manager);
}

// Makes the mixers report to this manager again, for instance after another one has registered
// with the same mixers.
void cStageBoxMIDIManager::SetAsMainMIDIManager() { Register(this); }

void cStageBoxMIDIManager::CreateAssignments(const char *sceneManagerName)
{
    // Optional: a rack without a scene manager (a test bench) must not hold
    // up every link queued after this one.
    RequestOptionalParameterLink(sceneManagerName, SceneManagerProtocol::P_RECALL_ROLE_0, GetName(),
                                 MIDIManagerProtocol::P_SCENE, 1, true);
}

// Restores the base channel from battery-backed memory, or starts a new store with the default
// channel. The channel byte lies between two sentinels, and it is used only if both match and it
// is below RACK_CHANNEL_LIMIT.
void cStageBoxMIDIManager::TakeStoredChannel(cNonVolatileStorageManager &storage)
{
    using namespace MIDIManagerProtocol;
    // The order and sizes of these three allocations form the layout of the store. Changing them
    // would make the sentinels of an existing store be looked for in the wrong place, and the
    // saved channel would give way to the default.
    mStoreBeginning = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredChannel = static_cast<UBYTE *>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mStoreEnd = static_cast<UWORD *>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mStoreBeginning, STORE_BEGINNING_SENTINEL, mStoreEnd, STORE_END_SENTINEL,
                                    GetName()) &&
        *mStoredChannel < RACK_CHANNEL_LIMIT)
    {
        SetBaseMIDIChannel(*mStoredChannel);
        return;
    }
    // A store laid out without alignment may put a sentinel at an odd address.
    std::memcpy(mStoreBeginning, &STORE_BEGINNING_SENTINEL, sizeof(UWORD));
    std::memcpy(mStoreEnd, &STORE_END_SENTINEL, sizeof(UWORD));
    // Has to come before StoreChannel, which saves whatever base channel is in force.
    SetBaseMIDIChannel(DEFAULT_BASE_CHANNEL);
    StoreChannel();
}

void cStageBoxMIDIManager::StoreChannel()
{
    // The pointer is assigned in TakeStoredChannel, which the name-only constructor does not call.
    // A manager built that way has no store to write to.
    if (mStoredChannel)
        *mStoredChannel = GetBaseMIDIChannel();
}

// Reads the first data byte without looking at the length, so the caller must have checked that
// there is one, as EntrypointMessage does. A channel out of range selects channel 0 instead of
// keeping the previous one, and that 0 is stored too.
void cStageBoxMIDIManager::SetMIDIChannelNumber(const cJTNetMessage &message)
{
    UBYTE channel = message.GetDataBufferUBYTE(0);
    if (channel >= MIDIManagerProtocol::RACK_CHANNEL_LIMIT)
    {
        ERR_TRACE("MIDI Channel Out of range");
        channel = 0;
    }
    SetBaseMIDIChannel(channel);
    StoreChannel();
}

void cStageBoxMIDIManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case MIDIManagerProtocol::P_SCENE:
        CurrentSceneNumber(message);
        break;
    case MIDIManagerProtocol::P_MIDI_CHANNEL:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: empty MIDI channel refused", GetName());
            break;
        }
        SetMIDIChannelNumber(message);
        // The listeners hear the channel now in force, not a refused one.
        mChannelMessage = message;
        // The request may carry more than one byte. The copy is cut to the single channel byte
        // that the listeners get.
        mChannelMessage.SetLength(1);
        mChannelMessage.SetDataBufferUBYTE(GetBaseMIDIChannel(), 0);
        InformOtherObjects(mChannelMessage);
        break;
    default:
        cMIDIManager::EntrypointMessage(message);
        break;
    }
}

// Answers a newly linked object with the current value of the parameter it linked to. The tempo is
// answered here as one two-byte word, the scene and the two MIDI streams get no reply, and the
// rest is left to the base class.
void cStageBoxMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod == MIDIManagerProtocol::P_TEMPO)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mTempo, 0);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    if (sourceMethod == MIDIManagerProtocol::P_SCENE || sourceMethod == MIDIManagerProtocol::P_MIDI ||
        sourceMethod == MIDIManagerProtocol::P_SURFACE_MIDI)
        return; // a stream and a scene link have nothing to catch up on
    cMIDIManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Announces a recalled scene as a bank select followed by a program change on the base channel.
// The scene number is split into a bank and a seven-bit program: scene 130, if below SCENE_LIMIT,
// gives bank 130 >> 7 = 1 and program 130 & 0x7F = 2. A scene at or above the limit is dropped
// without a trace.
void cStageBoxMIDIManager::CurrentSceneNumber(const cJTNetMessage &message)
{
    if (message.GetLength() < 2)
    {
        ERR_TRACE("%s: short scene number refused", GetName());
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene >= MIDIManagerProtocol::SCENE_LIMIT)
        return;
    mBank = UBYTE(scene >> 7);
    const UBYTE channel = GetBaseMIDIChannel();
    // The bank has to go first, because a receiver applies a program change to the bank selected
    // at that moment.
    const UBYTE bankSelect[] = {UBYTE(0xB0 | channel), 0x00, mBank};
    Transmit(bankSelect, int(sizeof(bankSelect)));
    const UBYTE programChange[] = {UBYTE(0xC0 | channel), UBYTE(scene & 0x7F)};
    Transmit(programChange, int(sizeof(programChange)));
}

void cStageBoxMIDIManager::SetMixerConfiguration(const sMixerConfigurationSettings &configuration)
{
    // Keeps a copy, so the caller's object need not outlive the call. From here on the manager no
    // longer follows the rack identification's configuration.
    mOwnConfiguration = configuration;
    mConfiguration = &mOwnConfiguration;
}

// Maps a gain word to 0..127, where 0 is kept for "off". For example 0x8000 is 32768, and (32768 -
// 18944) / 129 gives 107 with the fraction dropped. Words from 1 up to the floor give 1, and those
// above the top give 127.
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
    return UBYTE(std::clamp(level, 1, 127));
}

// The reverse of GetMIDILevel, giving the lowest word of each step: 107 x 129 + 18944 = 32747,
// which converts back to 107. Level 127 lands exactly on LEVEL_TOP_WORD. Level 0 is handled apart,
// as the formula would turn "off" into the floor level.
UWORD cStageBoxMIDIManager::GetGainWordFromMIDILevel(UBYTE level)
{
    if (level == 0)
        return 0;
    return UWORD((level & 0x7F) * StageBoxMIDIManager::LEVEL_STEP + StageBoxMIDIManager::LEVEL_FLOOR_WORD);
}

UBYTE cStageBoxMIDIManager::GetMIDIPreampGain(SWORD gain)
{
    using namespace StageBoxMIDIManager;
    // The product is formed in int because it does not fit a signed word. A gain of 8320 gives
    // (1056640 - 162560) / 14080 = 63 after truncation, and gains outside the span are held at 0
    // or 127.
    return Clamp7((int(gain) * 127 - PREAMP_GAIN_OFFSET) / PREAMP_GAIN_SPAN);
}

// Places each family of strips on its own offset from the base channel. Mono and stereo strips of
// a family share a channel, so only their note numbers tell them apart. A type without a mapping
// gives NO_MIDI, which callers must rule out before building a status byte.
UBYTE cStageBoxMIDIManager::GetMIDIChannelForChannelType(eChannelStripType type) const
{
    using namespace MIDIManagerProtocol;
    UBYTE offset;
    switch (type)
    {
    case INPUT_CHANNEL:
        offset = CHANNEL_OFFSET_INPUT;
        break;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        offset = CHANNEL_OFFSET_GROUP;
        break;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
        offset = CHANNEL_OFFSET_AUX;
        break;
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        offset = CHANNEL_OFFSET_MATRIX;
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case FX_RETURN_CHANNEL:
    case MAIN_CHANNEL:
    case DCA_CHANNEL:
        offset = CHANNEL_OFFSET_OTHERS;
        break;
    default:
        return NO_MIDI;
    }
    // Wraps within the 16 MIDI channels: base 15 with an offset of 1 gives channel 0.
    return UBYTE((GetBaseMIDIChannel() + offset) & 0x0F);
}

// Gives the note that names a strip within its MIDI channel. The offsets keep apart the kinds of
// strip that share a channel. The strip number is masked and not checked, so 128 would come out
// like 0; callers that need a real strip ask IsValidForMIDI first.
UBYTE cStageBoxMIDIManager::GetNoteNumberForChannel(const sChannelStripKey &key) const
{
    using namespace MIDIManagerProtocol;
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
        return UBYTE((n + NOTE_OFFSET_STEREO_MIX) & 0x7F);
    case STEREO_FX_SEND_CHANNEL:
        return UBYTE((n + NOTE_OFFSET_STEREO_FX_SEND) & 0x7F);
    case FX_RETURN_CHANNEL:
        return UBYTE((n + NOTE_OFFSET_FX_RETURN) & 0x7F);
    case MAIN_CHANNEL:
        return UBYTE((n + NOTE_OFFSET_MAIN) & 0x7F);
    case DCA_CHANNEL:
        return UBYTE((n + NOTE_OFFSET_DCA) & 0x7F);
    default:
        return NO_MIDI;
    }
}

// For the filter, equaliser and name messages, which go out without asking IsValidForMIDI. A type
// without a mapping is traced and sent on channel 0, not on the base channel.
UBYTE cStageBoxMIDIManager::ChannelOrZero(eChannelStripType type) const
{
    const UBYTE channel = GetMIDIChannelForChannelType(type);
    if (channel != NO_MIDI)
        return channel;
    ERR_TRACE("Trying to get MIDI channel for an invalid MIDI Channel: %d", int(type));
    return 0;
}

UBYTE cStageBoxMIDIManager::NoteOrZero(const sChannelStripKey &key) const
{
    const UBYTE note = GetNoteNumberForChannel(key);
    if (note != NO_MIDI)
        return note;
    ERR_TRACE("Trying to get note number for an invalid MIDI Channel: %d", int(key.mChannelStripType));
    return 0;
}

// Decides whether a strip may appear in level, on, mute, DCA and send messages. Inputs, FX returns
// and DCAs have fixed limits, while mixes must exist in the current configuration. Each type
// accepted here also has a case in GetMIDIChannelForChannelType and GetNoteNumberForChannel, so
// after this check NO_MIDI cannot come back. A type added here needs a case in both.
bool cStageBoxMIDIManager::IsValidForMIDI(const sChannelStripKey &key) const
{
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        return key.mChannelStripNumber < NUMBER_OF_INPUTS;
    case FX_RETURN_CHANNEL:
        return key.mChannelStripNumber < NUMBER_OF_FX_RETURNS;
    case DCA_CHANNEL:
        return key.mChannelStripNumber < StageBoxMIDIManager::NUMBER_OF_DCAS;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mConfiguration->DoesMixChannelExist(key);
    default:
        return false;
    }
}

// Finds the other half of a stereo main. When it returns false, partner is left as it was, so the
// result has to be tested before partner is read.
bool cStageBoxMIDIManager::GetPairedMainChannel(const sChannelStripKey &key, sChannelStripKey &partner) const
{
    if (key.mChannelStripType != MAIN_CHANNEL)
    {
        ERR_TRACE("Asking for paired main for a channel that isn't a main");
        return false;
    }
    const UBYTE main = key.mChannelStripNumber;
    // Mains 2 and 3 (centre, sub) never pair.
    if (!mConfiguration->mMainLRStereo || main >= StageBoxMIDIManager::NUMBER_OF_MAINS || main == 2 || main == 3)
        return false;
    // Flipping the lowest bit swaps the two halves of a pair: 0 with 1, and 4 with 5.
    partner = {MAIN_CHANNEL, UBYTE(main ^ 1)};
    return true;
}

// The one way out for the messages built here. The same bytes go to the sink if there is one, to
// the base class's transmitter and off the node, so a message must be complete when it gets here.
void cStageBoxMIDIManager::Transmit(const UBYTE *bytes, int length)
{
    if (length <= 0)
        return;
    if (mSink)
        mSink->TxMIDIData(bytes, length);
    TxMIDIData(bytes, UWORD(length));
    SendOffNodeMessage(bytes, UWORD(length));
}

// Sets one strip parameter. Note 5, parameter p and value v on channel 2 go out as B2 63 05 62 p
// 06 v. Channel, note and parameter are masked to their range, but the value is clamped, so one
// that is too large becomes the maximum instead of wrapping to a small one.
void cStageBoxMIDIManager::SendNRPNBytes(UBYTE channel, UBYTE note, UBYTE parameter, UBYTE value)
{
    // Controller 99 (strip), 98 (parameter), 6 (value) in running status.
    const UBYTE bytes[] = {UBYTE(0xB0 | (channel & 0x0F)), 0x63, UBYTE(note & 0x7F), 0x62, UBYTE(parameter & 0x7F),
                           0x06, StageBoxMIDIManager::Clamp7(value)};
    Transmit(bytes, int(sizeof(bytes)));
}

// Sends nothing for a strip that IsValidForMIDI refuses, which is why the channel and note can be
// used here unchecked.
void cStageBoxMIDIManager::SendNRPN(const sChannelStripKey &key, UBYTE parameter, UBYTE value)
{
    if (!IsValidForMIDI(key))
        return;
    SendNRPNBytes(GetMIDIChannelForChannelType(key.mChannelStripType), GetNoteNumberForChannel(key), parameter, value);
}

void cStageBoxMIDIManager::SendMainGain(const sChannelStripKey &key, UWORD gainWord)
{
    // The pending flag is cleared before the strip is checked, so it goes even if SendNRPN then
    // sends nothing.
    DiscardPending(PENDING_MAIN_GAIN, key);
    SendNRPN(key, MIDIManagerProtocol::NRPN_LEVEL, GetMIDILevel(gainWord));
}

void cStageBoxMIDIManager::SendMainOn(const sChannelStripKey &key, bool on)
{
    DiscardPending(PENDING_MAIN_ON, key);
    // Off is 0x00 here, unlike in the mute and send messages, which use 0x3F for their lower
    // state.
    SendNRPN(key, MIDIManagerProtocol::NRPN_MAIN_ON, on ? StageBoxMIDIManager::MIDI_ON : StageBoxMIDIManager::MIDI_OFF);
}

void cStageBoxMIDIManager::SendDCAGroupAssign(const sChannelStripKey &key, UBYTE dca, bool assigned)
{
    if (dca >= StageBoxMIDIManager::NUMBER_OF_DCAS)
        return;
    // One value carries both the DCA and the action, with 0x40 marking an assignment: DCA 5 is
    // 0x45 when assigned and 0x05 when removed. With 32 DCAs the number never reaches that bit,
    // and the value stays within seven bits.
    SendNRPN(key, MIDIManagerProtocol::NRPN_DCA_ASSIGN, UBYTE(assigned ? dca + 0x40 : dca));
}

// Muted and unmuted are both a note on and differ only in velocity, 0x7F or 0x3F. The closing
// velocity of 0 is the note off, so neither state may use it.
void cStageBoxMIDIManager::SendMute(const sChannelStripKey &key, bool muted)
{
    if (!IsValidForMIDI(key))
        return;
    const UBYTE note = GetNoteNumberForChannel(key);
    // Note on with the velocity, then the same note off in running status.
    const UBYTE bytes[] = {UBYTE(0x90 | GetMIDIChannelForChannelType(key.mChannelStripType)), note,
                           UBYTE(muted ? StageBoxMIDIManager::MIDI_ON : StageBoxMIDIManager::MIDI_HALF), note, 0x00};
    Transmit(bytes, int(sizeof(bytes)));
}

void cStageBoxMIDIManager::SendHPFFreq(eChannelStripType stripType, UBYTE channel, UBYTE value)
{
    const sChannelStripKey key{stripType, channel};
    // Filter flags are kept for inputs only. Another type is traced, yet the message still goes
    // out.
    if (stripType == INPUT_CHANNEL)
        DiscardPending(PENDING_HPF_FREQUENCY, key);
    else
        ERR_TRACE("Unhandled ChannelStripType!");
    SendNRPNBytes(ChannelOrZero(stripType), NoteOrZero(key), MIDIManagerProtocol::NRPN_HPF_FREQUENCY, value);
}

void cStageBoxMIDIManager::SendHPFBypassed(eChannelStripType stripType, UBYTE channel, bool bypassed)
{
    const sChannelStripKey key{stripType, channel};
    if (stripType == INPUT_CHANNEL)
        DiscardPending(PENDING_HPF_BYPASS, key);
    else
        ERR_TRACE("Unhandled ChannelStripType!");
    SendNRPNBytes(ChannelOrZero(stripType), NoteOrZero(key), MIDIManagerProtocol::NRPN_HPF_IN,
                  bypassed ? StageBoxMIDIManager::MIDI_HALF : StageBoxMIDIManager::MIDI_ON);
}

void cStageBoxMIDIManager::SendPEQParameters(eChannelStripType stripType, UBYTE channel, UBYTE band, UBYTE parameter,
                                             UBYTE value)
{
    // Four bands of four parameters fit the NRPN numbers.
    if (stripType == 0 || band >= 4 || parameter >= 4)
        return;
    const sChannelStripKey key{stripType, channel};
    // The mix position of the flag table holds the equaliser slot here, 0 to 15: band 2, parameter
    // 3 uses 4 x 2 + 3 = 11.
    DiscardPending(PENDING_PEQ, key, UBYTE(4 * band + parameter));
    SendNRPNBytes(ChannelOrZero(stripType), NoteOrZero(key), MIDIManagerProtocol::NRPNPEQParameter(band, parameter),
                  value);
}

void cStageBoxMIDIManager::SendSysEx(UBYTE channel, UBYTE command, const UBYTE *data, int length)
{
    using namespace MIDIManagerProtocol;
    // Room for the header, channel and command, a note with a full channel name, and the end byte.
    // The name message is the longest one sent here and fills it exactly.
    UBYTE bytes[SYSEX_HEADER_LENGTH + 2 + CHANNEL_NAME_BYTES + 2];
    int at = 0;
    for (UBYTE byte : SYSEX_HEADER)
        bytes[at++] = byte;
    bytes[at++] = UBYTE(channel & 0x0F);
    bytes[at++] = command;
    // Stops one byte short of the end so that 0xF7 still fits, and longer data is cut. The mask
    // keeps data bytes from being read as status bytes, which would end the SysEx early.
    for (int i = 0; i < length && at < int(sizeof(bytes)) - 1; ++i)
        bytes[at++] = UBYTE(data[i] & 0x7F);
    bytes[at++] = 0xF7;
    Transmit(bytes, at);
}

// Both ends of the send must be valid strips. The source's channel goes into the SysEx channel
// byte, and the data holds the source's note, the destination's channel and note, and the level.
void cStageBoxMIDIManager::SendSendLevel(const sChannelStripKey &source, const sChannelStripKey &destination,
                                         UWORD gainWord)
{
    if (!IsValidForMIDI(source) || !IsValidForMIDI(destination))
        return;
    const UBYTE data[] = {GetNoteNumberForChannel(source), GetMIDIChannelForChannelType(destination.mChannelStripType),
                          GetNoteNumberForChannel(destination), GetMIDILevel(gainWord)};
    SendSysEx(GetMIDIChannelForChannelType(source.mChannelStripType), MIDIManagerProtocol::SYSEX_SEND_LEVEL, data,
              int(sizeof(data)));
}

// Builds the same message as SendSendLevel, with an on or off value in place of the level. The
// overload that takes an input and a mix number clears the pending flag and then calls this one.
void cStageBoxMIDIManager::SendInputMixOn(const sChannelStripKey &source, const sChannelStripKey &destination,
                                          bool on)
{
    if (!IsValidForMIDI(source) || !IsValidForMIDI(destination))
        return;
    const UBYTE data[] = {GetNoteNumberForChannel(source), GetMIDIChannelForChannelType(destination.mChannelStripType),
                          GetNoteNumberForChannel(destination),
                          UBYTE(on ? StageBoxMIDIManager::MIDI_ON : StageBoxMIDIManager::MIDI_HALF)};
    SendSysEx(GetMIDIChannelForChannelType(source.mChannelStripType), MIDIManagerProtocol::SYSEX_SEND_ON, data,
              int(sizeof(data)));
}

void cStageBoxMIDIManager::SendInputSendGain(UBYTE input, UBYTE mix, UWORD gainWord)
{
    const sChannelStripKey source{INPUT_CHANNEL, input};
    // The flag belongs to the pair of source and mix, so pending levels from this input to other
    // mixes stay.
    DiscardPending(PENDING_SEND_LEVEL, source, mix);
    SendSendLevel(source, mConfiguration->GetChannelStripKeyFromMixNumber(mix), gainWord);
}

void cStageBoxMIDIManager::SendMixSendGain(UBYTE mix, UBYTE destinationMix, UWORD gainWord)
{
    // The source is itself a mix here, so both numbers are resolved through the configuration.
    const sChannelStripKey source = mConfiguration->GetChannelStripKeyFromMixNumber(mix);
    DiscardPending(PENDING_SEND_LEVEL, source, destinationMix);
    SendSendLevel(source, mConfiguration->GetChannelStripKeyFromMixNumber(destinationMix), gainWord);
}

void cStageBoxMIDIManager::SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD gainWord)
{
    const sChannelStripKey source{FX_RETURN_CHANNEL, fxReturn};
    DiscardPending(PENDING_SEND_LEVEL, source, mix);
    SendSendLevel(source, mConfiguration->GetChannelStripKeyFromMixNumber(mix), gainWord);
}

void cStageBoxMIDIManager::SendInputMixOn(UBYTE input, UBYTE mix, bool on)
{
    const sChannelStripKey source{INPUT_CHANNEL, input};
    DiscardPending(PENDING_MIX_ON, source, mix);
    SendInputMixOn(source, mConfiguration->GetChannelStripKeyFromMixNumber(mix), on);
}

// Flattens kind, strip and mix into one table index, or gives -1 if there is no slot. Strips are
// numbered inputs first, then FX returns, then mixes. For input 3 and mix 2 the index is kind x
// PENDING_PER_KIND + 3 x NUMBER_OF_MIXES + 2. The checks on strip and mix keep the index inside
// its kind's block.
int cStageBoxMIDIManager::PendingIndex(ePending kind, const sChannelStripKey &key, UBYTE mix) const
{
    if (kind < 0 || kind >= NUMBER_OF_PENDING_KINDS || mix >= NUMBER_OF_MIXES)
        return -1;
    int strip;
    if (key.mChannelStripType == INPUT_CHANNEL && key.mChannelStripNumber < NUMBER_OF_INPUTS)
    {
        strip = key.mChannelStripNumber;
    }
    else if (key.mChannelStripType == FX_RETURN_CHANNEL && key.mChannelStripNumber < NUMBER_OF_FX_RETURNS)
    {
        strip = NUMBER_OF_INPUTS + key.mChannelStripNumber;
    }
    else if (sMixerConfigurationSettings::IsCountedMixType(key.mChannelStripType) ||
             key.mChannelStripType == MAIN_CHANNEL)
    {
        const UBYTE mixNumber = mConfiguration->GetNumberOfMixChannel(key);
        if (mixNumber >= NUMBER_OF_MIXES)
            return -1;
        strip = NUMBER_OF_INPUTS + NUMBER_OF_FX_RETURNS + mixNumber;
    }
    else
    {
        // A DCA, or a strip the configuration lacks (an FX send beyond its
        // count), keeps no pending MIDI value.
        return -1;
    }
    return kind * StageBoxMIDIManager::PENDING_PER_KIND + strip * NUMBER_OF_MIXES + mix;
}

// A strip or mix without a slot is ignored here and in DiscardPending, and IsPending answers false
// for it, so callers need not check first.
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

// This and the next three methods resolve a mix number to its strip key and pass it on, so the
// validity check, and the pending flag where there is one, are handled in the strip version.
void cStageBoxMIDIManager::SendMixMainGain(UBYTE mix, UWORD gainWord)
{
    SendMainGain(mConfiguration->GetChannelStripKeyFromMixNumber(mix), gainWord);
}

void cStageBoxMIDIManager::SendMixMute(UBYTE mix, bool muted)
{
    SendMute(mConfiguration->GetChannelStripKeyFromMixNumber(mix), muted);
}

void cStageBoxMIDIManager::SendMixMainOn(UBYTE mix, bool on)
{
    SendMainOn(mConfiguration->GetChannelStripKeyFromMixNumber(mix), on);
}

void cStageBoxMIDIManager::SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool assigned)
{
    SendDCAGroupAssign(mConfiguration->GetChannelStripKeyFromMixNumber(mix), dca, assigned);
}

void cStageBoxMIDIManager::SendChannelName(const sChannelStripKey &key, const char *text)
{
    using namespace MIDIManagerProtocol;
    const UBYTE channel = ChannelOrZero(key.mChannelStripType);
    // Zero-filled, and sent at full length whatever the name: a short name is padded with zeros,
    // and a null text sends zeros only.
    UBYTE data[1 + CHANNEL_NAME_BYTES] = {};
    data[0] = NoteOrZero(key);
    // A name typed on the screen may hold UTF-8; its bytes above 0x7F would
    // read as status bytes to every receiver.
    for (int i = 0; text && i < CHANNEL_NAME_BYTES && text[i] != 0; ++i)
        data[1 + i] = UBYTE(text[i]) < 0x80 ? UBYTE(text[i]) : UBYTE('?');
    SendSysEx(channel, SYSEX_CHANNEL_NAME, data, int(sizeof(data)));
}

// FX sends are counted apart from mixes, so their number goes through the FX lookup and not the
// mix one. After that they are treated like other strips.
void cStageBoxMIDIManager::SendFXSendGain(UBYTE send, UWORD gainWord)
{
    SendMainGain(mConfiguration->GetChannelStripKeyFromFXNumber(send), gainWord);
}

void cStageBoxMIDIManager::SendFXSendMute(UBYTE send, bool muted)
{
    SendMute(mConfiguration->GetChannelStripKeyFromFXNumber(send), muted);
}

void cStageBoxMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool assigned)
{
    SendDCAGroupAssign(mConfiguration->GetChannelStripKeyFromFXNumber(send), dca, assigned);
}

void cStageBoxMIDIManager::SendDCAGain(UBYTE dca, UWORD gainWord)
{
    // A DCA has no pending slot, so the discard in SendMainGain does nothing for it.
    // IsValidForMIDI drops DCA numbers from 32 up.
    SendMainGain(sChannelStripKey{DCA_CHANNEL, dca}, gainWord);
}

void cStageBoxMIDIManager::SendDCAMute(UBYTE dca, bool muted) { SendMute(sChannelStripKey{DCA_CHANNEL, dca}, muted); }

void cStageBoxMIDIManager::SendPreampGain(UBYTE socket, SWORD gain)
{
    // The socket goes out as a plain data byte, and above 0x7F it would be read as a status byte.
    if (socket > 0x7F)
        return;
    // A pitch bend message on the base channel itself, with no strip offset. The socket takes the
    // place of the low data byte and the gain that of the high one, so the two are not one 14-bit
    // value.
    const UBYTE bytes[] = {UBYTE(0xE0 | GetBaseMIDIChannel()), socket, GetMIDIPreampGain(gain)};
    Transmit(bytes, int(sizeof(bytes)));
}

void cStageBoxMIDIManager::SendPreampPad(UBYTE socket, bool on)
{
    // Off is 0x00 here and for phantom power. The two messages have the same form and differ only
    // in the command byte.
    const UBYTE data[] = {socket, on ? StageBoxMIDIManager::MIDI_ON : StageBoxMIDIManager::MIDI_OFF};
    SendSysEx(GetBaseMIDIChannel(), MIDIManagerProtocol::SYSEX_PAD, data, int(sizeof(data)));
}

void cStageBoxMIDIManager::SendPreampPhPwr(UBYTE socket, bool on)
{
    const UBYTE data[] = {socket, on ? StageBoxMIDIManager::MIDI_ON : StageBoxMIDIManager::MIDI_OFF};
    SendSysEx(GetBaseMIDIChannel(), MIDIManagerProtocol::SYSEX_PHANTOM, data, int(sizeof(data)));
}
