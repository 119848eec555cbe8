// The strip control's side of the physical strips: connecting a listener,
// the rack values it mirrors and hands on, and the moves that come from a
// strip and go to the rack and the other strips.
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"
#include "Surface/Core/SurfaceChannels/StripServices.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ChannelStripListenersDetail
{
// Stands in when no settings are attached. It has static lifetime, so Settings() can hand out a
// reference that stays valid and callers need no null check.
const sStripSurfaceSettings DEFAULT_SETTINGS;
constexpr UWORD PREAMP_GAIN_LOWER = 0x8500;
constexpr UWORD PREAMP_GAIN_UPPER = 0xBC00;
constexpr UWORD TRIM_GAIN_LOWER = 0x6800;
constexpr UWORD TRIM_GAIN_UPPER = 0x9800;
constexpr UWORD PAN_UPPER = 74;
constexpr UBYTE LOWER_DISPLAY_LEVEL = 4;
constexpr UBYTE MAIN_MIX_MODE_MONO_MAIN = 3;
constexpr UBYTE TEXT_MODE_LEVEL = 1;
constexpr UBYTE TEXT_MODE_SOCKET = 2;
constexpr UBYTE TEXT_MODE_DSP_CHANNEL = 3;
// The smallest payload of each base parameter, 0x1000 to 0x103A; 0 marks
// the parameters the base leaves to the strip types.
constexpr UBYTE MESSAGE_LENGTHS[0x3B] = {
    2, 1, 1, 1, 2, 2, 1, 2, 2, 2, 4, 4, 1, 2, 1, 2, // 0x1000
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x1010
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 0x1020
    0, 0, 1, 1, 1, 0, 1, 0, 2, 1, 1};               // 0x1030

// Returns string literals, so the pointer stays valid after the call. Types without a case give an
// empty string, not null.
const char *TopTextOf(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL: return "Grp";
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL: return "Aux";
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL: return "FX";
    case MAIN_CHANNEL: return "Main";
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return "Mtx";
    case FX_RETURN_CHANNEL: return "FXRet";
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return "PAFL";
    case MIDI_STRIP_CHANNEL: return "MIDI";
    default: return "";
    }
}
} // namespace ChannelStripListenersDetail

const sStripSurfaceSettings &cChannelStripControl::Settings() const
{
    return mSettings != nullptr ? *mSettings : ChannelStripListenersDetail::DEFAULT_SETTINGS;
}

// Without a mixer the mode reads 0, which differs from MAIN_MIX_MODE_MONO_MAIN, so the mono-main
// rules stay off.
UBYTE cChannelStripControl::MainMixMode() const { return mMixer != nullptr ? mMixer->mMainMixMode : 0; }

// ---- Listeners -------------------------------------------------------------

void cChannelStripControl::ListenerConnected(cChannelListener *listener)
{
    // Adds the listener to the list and sends it nothing, unlike Connect. Null and duplicates are
    // ignored. The update loops rely on this, as they call through each entry without a null test.
    if (listener != nullptr && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

// Removing a listener that is not in the list changes nothing. The listener's own record of its
// control is not touched here.
void cChannelStripControl::ListenerDisconnected(cChannelListener *listener)
{
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

// Input and DCA strips return early, so this call leaves their top text as it was. The listener
// must not be null; Connect has tested it before calling.
void cChannelStripControl::SetChannelStripTypeText(cChannelListener *listener) const
{
    const eChannelStripType type = GetConfig().mType;
    if (type == INPUT_CHANNEL || type == DCA_CHANNEL)
        return;
    listener->SetTop1Text(ChannelStripListenersDetail::TopTextOf(type));
}

// Moves a strip to this control and then sends it the cached state, so it is up to date without
// waiting for new rack messages. A new mirrored value that strips display needs a line here as
// well as in its update method.
void cChannelStripControl::Connect(cChannelListener *listener)
{
    using namespace ChannelStripListenersDetail;
    if (listener == nullptr)
        return;
    // Drop it from whichever list holds it (this one too: it goes to the end).
    if (cChannelStripControl *previous = listener->GetConnectedControl())
        previous->ListenerDisconnected(listener);
    // The old link is removed first, because push_back makes no duplicate test. A strip listed
    // twice would get every update twice.
    listener->ChannelConnected(this);
    mListeners.push_back(listener);

    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mMute);
    listener->SetPAFL(mPAFL);
    listener->SetStereo(IsStereo());
    SetChannelStripTypeText(listener);
    listener->SetInDCAGroup(mMemberOfDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    const bool safe = GetSceneSafe();
    listener->SetSafeIcon(safe);
    listener->SetGateActive(mGateEnabled && mGateAttenuating);
    listener->SetGRMeter(mCompEnabled ? mCompGainReduction : 0);
    const sStripSurfaceSettings &settings = Settings();
    // The Mix key has three possible meanings, and the order decides: scene safe wins over
    // talkback, and the plain mix state comes last. UpdateMixOnAndSafeIcon uses the same order, so
    // keep the two in step.
    if (settings.mSceneSafeAssign)
        listener->SetMix(safe);
    else if (settings.mTalkbackAssign)
        listener->SetMix(mTalkbackAssign);
    else
        listener->SetMix(mMixState);
    listener->SetMeter(mMeterShown[0], mMeterShown[1]);
    listener->SetPeaking(mPeaking);
    // The range depends on whether the strip has an analogue preamp or only a trim, and it is sent
    // before the gain value that is shown within it.
    if (mAnaloguePreamp)
        listener->SetGainRotaryRange(PREAMP_GAIN_LOWER, PREAMP_GAIN_UPPER);
    else
        listener->SetGainRotaryRange(TRIM_GAIN_LOWER, TRIM_GAIN_UPPER);
    listener->SetGainRotary(mPreAmpGain);
    listener->SetPanRotaryRange(0, PAN_UPPER);
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        ShowBaseCustomRotary(id, listener);
}

// ---- The rack's values -----------------------------------------------------

void cChannelStripControl::EntrypointMessage(cJTNetMessage &message)
{
    // A message that HandleRackMessage does not claim goes on to the network base class. A message
    // refused for being too short counts as claimed and stops here.
    if (!HandleRackMessage(message))
        cNetObject::EntrypointMessage(message);
}

// Returns true when the message has been dealt with, including when it was refused, and false when
// another handler should see it. The length test runs before any payload read, so the cases below
// can rely on their bytes being present.
bool cChannelStripControl::HandleRackMessage(cJTNetMessage &message)
{
    using namespace ChannelStripListenersDetail;
    const UWORD method = message.mMethod;
    // Keeps the table index in range: the subtraction below is valid only between the first and
    // last base parameter.
    if (method < P_MAIN_GAIN || method > P_GEQ_TYPE)
        return false;
    // For example, parameter 0x100A reads entry 10, which is 4, so a payload of 3 bytes is
    // refused. Parameter 0x1030 reads 0 and is left to the strip types.
    const UBYTE needed = MESSAGE_LENGTHS[method - P_MAIN_GAIN];
    if (needed == 0)
        return false;
    if (message.GetLength() < needed)
    {
        ERR_TRACE("%s: parameter 0x%04X of %d bytes refused, %d needed", GetName(), int(method),
                  int(message.GetLength()), int(needed));
        return true;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    // Only parameters with at least two guaranteed bytes get a word. For the one-byte parameters
    // it is 0 and must not be used.
    const UWORD word = needed >= 2 ? message.GetDataBufferUWORD(0) : 0;
    // The DCA assigns have consecutive ids, so the distance from P_DCA_ASSIGN is the DCA index.
    // This range test is also what bounds the index into mDCAAssign.
    if (method >= P_DCA_ASSIGN && method < P_DCA_ASSIGN + NUMBER_OF_DCAS)
    {
        StageBoxNewDCAGroupOn(UBYTE(method - P_DCA_ASSIGN), byte != 0);
        return true;
    }
    switch (method)
    {
    case P_MAIN_GAIN: StageBoxNewMainGain(word); break;
    case P_MAIN_ASSIGN:
        mMainAssign = byte != 0;
        UpdateMainOn();
        break;
    case P_MAIN_MONO_ASSIGN:
        mMainMonoAssign = byte != 0;
        UpdateMainOn();
        break;
    case P_MAIN_MUTE: StageBoxNewMainMute(byte != 0); break;
    case P_MAIN_PAN: StageBoxNewImageControl1(word); break;
    case P_IMAGE_CONTROL_2: StageBoxNewImageControl2(word); break;
    case P_MAIN_LCR_MODE: StageBoxNewMainLCRMode(byte); break;
    case P_MAIN_DIVERGENCE: StageBoxNewMainDivergence(word); break;
    case P_MAIN_LFE_SEND: mMainLFESend = word; break;
    case P_MAIN_NON_LFE_LEVEL: mMainNonLFELevel = word; break;
    case P_METER_LEFT: StageBoxNewMeter(message, false); break;
    case P_METER_RIGHT: StageBoxNewMeter(message, true); break;
    case P_GATE_TYPE:
        mGateType = byte;
        RotaryFunctionChange();
        break;
    case P_GATE_GR:
        // The word is signed, and gain reduction is negative. 0xFE00 is -512 and counts as
        // attenuating; 0xFF00 is exactly -256 and does not.
        mGateAttenuating = SWORD(word) < -256;
        UpdateListenersGateActive(mGateEnabled && mGateAttenuating);
        break;
    // Only stored here. The flag takes effect on the strips with the next P_GATE_GR message or
    // when a strip connects.
    case P_GATE_ENABLED: mGateEnabled = byte != 0; break;
    case P_COMP_GR:
        mCompGainReduction = SWORD(word);
        UpdateListenersGRMeter(mCompEnabled ? mCompGainReduction : 0);
        break;
    case P_COMP_ENABLED: mCompEnabled = byte != 0; break;
    // Each leg keeps its own flag and the strips show either one. If the left clears while the
    // right is still peaking, the indicator stays lit.
    case P_PEAK_LEFT:
    case P_PEAK_RIGHT:
        (method == P_PEAK_LEFT ? mPeakLeft : mPeakRight) = byte != 0;
        mPeaking = mPeakLeft || mPeakRight;
        UpdateListenersPeaking(mPeaking);
        break;
    case P_PAFL: StageBoxNewPAFL(byte); break;
    case P_MUTED_BY_DCA:
        mMutedByDCA = byte != 0;
        UpdateListenersMutedByDCA(mMutedByDCA);
        break;
    case P_MAIN_SCENE_SAFE:
        mMainSceneSafe = byte != 0;
        UpdateMixOnAndSafeIcon();
        break;
    // The assign is always stored, but the On icon belongs to the selected mix, so it changes only
    // while a wedge is selected. P_IEM_ASSIGN follows the same rule.
    case P_WEDGE_ASSIGN:
        mWedgeAssign = byte != 0;
        if (mSelectedMixType == MONO_WEDGE_CHANNEL)
            UpdateListenersOnIcon(mWedgeAssign);
        break;
    case P_IEM_ASSIGN:
        mIEMAssign = byte != 0;
        if (mSelectedMixType == STEREO_IEM_CHANNEL)
            UpdateListenersOnIcon(mIEMAssign);
        break;
    case P_NAME: StageBoxNewName(message); break;
    case P_COLOUR:
        mColour = byte;
        UpdateListenersColour();
        break;
    case P_SOCKET_SCENE_SAFE:
        mSocketSceneSafe = byte != 0;
        UpdateMixOnAndSafeIcon();
        break;
    case P_COMP_TYPE:
        mCompType = byte;
        RotaryFunctionChange();
        break;
    case P_STEREO_WIDTH: StageBoxNewStereoImageControl(word); break;
    case P_STEREO_IMAGE_MODE: StageBoxNewStereoImageModeControl(byte); break;
    case P_GEQ_TYPE: StageBoxNewGEQType(byte); break;
    // A parameter can pass the table and still have no case here; it is then offered to the base
    // class.
    default: return false;
    }
    return true;
}

void cChannelStripControl::StageBoxNewGEQType(UBYTE type)
{
    // A repeated type stops here, so the withdrawal callback runs only on a real change. The new
    // type is stored before the callback, which therefore sees the current state.
    if (type == mGEQType)
        return;
    mGEQType = type;
    // Faders flipped to this strip's graphic EQ would be left driving bands
    // it no longer has.
    if (type == GEQ_TYPE_NOT_FLIPPABLE && mServices != nullptr && mServices->mGEQWithdrawn)
        mServices->mGEQWithdrawn(this);
}

// A rack value comes from no strip, so null is passed and no strip is left out. The faders follow
// only while they carry the main level, but level rotaries follow in either case.
void cChannelStripControl::StageBoxNewMainGain(UWORD level)
{
    mMainGain = level;
    if (mFaderIsMainLevel)
        UpdateListenersFader(nullptr, level);
    UpdateChannelLevelRotaries(nullptr, level);
}

// Updates the strips without informing the rack, since the value has just come from there.
// SurfaceMute is the opposite direction and does send it.
void cChannelStripControl::StageBoxNewMainMute(bool on)
{
    mMute = on;
    UpdateListenersMute(nullptr, on);
}

void cChannelStripControl::StageBoxNewPAFL(UBYTE on)
{
    mPAFL = on;
    UpdateListenersPAFL(nullptr, on);
}

// The index is not tested here; HandleRackMessage has already limited it. The new membership is
// stored before DCAMembershipChanged runs, so a rebuild reads the new value. The On icon and the
// member flag are refreshed even for a repeat.
void cChannelStripControl::StageBoxNewDCAGroupOn(UBYTE dca, bool on)
{
    // The rack's sync repeats every membership: only a change rebuilds a spill.
    const bool changed = mDCAAssign[dca] != on;
    mDCAAssign[dca] = on;
    if (changed)
        DCAMembershipChanged(dca);
    if (mSelectedMixType == DCA_CHANNEL && mSelectedMixNumber == dca)
        UpdateListenersOnIcon(on);
    UpdateMemberOfDCAGroup();
}

void cChannelStripControl::StageBoxNewName(const cJTNetMessage &message)
{
    // At most eight characters, and never past the payload.
    const int length = std::min<int>(message.GetLength(), NAME_SIZE);
    int n = 0;
    // Stops at a zero byte or at the length limit. A full-length name puts the terminator at
    // mName[NAME_SIZE], so the buffer needs one element more than NAME_SIZE.
    for (; n < length && message.GetDataBufferUBYTE(n) != 0; ++n)
        mName[n] = char(message.GetDataBufferUBYTE(n));
    mName[n] = '\0';
    // The strips get whatever the current text mode shows, which may be a level or a socket rather
    // than the new name.
    const std::string text = GetCurrentTextDisplay();
    for (cChannelListener *listener : mListeners)
        listener->SetText(text.c_str());
    // Two tests are needed: the pointer may be null, and the function object it points to may be
    // empty.
    if (mNameChanged != nullptr && *mNameChanged)
        (*mNameChanged)(mConfig);
}

// Each message carries two signed values. A mono strip shows them at once. A stereo strip shows
// the louder leg per value: left (-100, -50) followed by right (-80, -60) gives (-80, -50).
void cChannelStripControl::StageBoxNewMeter(const cJTNetMessage &message, bool right)
{
    const short first = SWORD(message.GetDataBufferUWORD(0));
    const short second = SWORD(message.GetDataBufferUWORD(2));
    if (!right)
    {
        if (IsStereo())
        {
            // Kept until the right leg arrives.
            mMeterLeft[0] = first;
            mMeterLeft[1] = second;
            return;
        }
        mMeterShown[0] = first;
        mMeterShown[1] = second;
    }
    else
    {
        mMeterShown[0] = std::max(first, mMeterLeft[0]);
        mMeterShown[1] = std::max(second, mMeterLeft[1]);
    }
    UpdateListenersMeter(mMeterShown[0], mMeterShown[1]);
}

// ---- Moves from a strip ----------------------------------------------------

void cChannelStripControl::SurfaceFader(UWORD level, cChannelListener *from)
{
    // The level rotaries are updated on the moving strip too, hence the null: its fader has moved
    // but its rotary has not.
    if (mFaderIsMainLevel)
    {
        SetMainGain(level);
        UpdateChannelLevelRotaries(nullptr, level);
    }
    // With no channel type the strips get no fader or text update, though the gain above has
    // already been set.
    if (GetConfig().mType == NO_CHANNEL_STRIP)
        return;
    // The moving strip is left out so that its fader is not driven while being moved. The value
    // text comes afterwards, because the fader update may itself write text to every strip.
    UpdateListenersFader(from, level);
    if (Settings().mDisplayParameterValues && from != nullptr)
        DisplayGainValueText(from, level);
}

// Several rotaries can be in channel-level mode, and each one follows. The lower display is
// written only for the selected one, and on every strip, including the one given in from.
void cChannelStripControl::UpdateChannelLevelRotaries(cChannelListener *from, UWORD level)
{
    using namespace ChannelStripListenersDetail;
    const sStripSurfaceSettings &settings = Settings();
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (settings.mCustomRotaries[id].mMode != sStripSurfaceSettings::MODE_CHANNEL_LEVEL)
            continue;
        UpdateListenersCustomRotaryValue(id, from, level);
        if (settings.CurrentCustomRotary() == id)
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelToSegmentCount(level));
    }
}

// Stores the state, informs the rack and then updates the other strips. The pressed strip is
// skipped, as with the other moves that pass from along.
void cChannelStripControl::SurfaceMute(bool on, cChannelListener *from)
{
    mMute = on;
    InformByte(P_MAIN_MUTE, on ? 1 : 0);
    UpdateListenersMute(from, on);
}

void cChannelStripControl::SurfacePAFL(bool on, cChannelListener *from)
{
    mPAFL = on ? 1 : 0;
    InformByte(P_PAFL, mPAFL);
    UpdateListenersPAFL(from, mPAFL);
}

// Only mirrors the key to the other strips: mMixState is not changed and the rack is not informed.
void cChannelStripControl::SurfaceMix(bool on, cChannelListener *from) { UpdateListenersMix(from, on); }

// The requested state is ignored. The key on the pressed strip is set to off, and the other strips
// are not touched.
void cChannelStripControl::SurfaceTalkback(bool, cChannelListener *from)
{
    if (from != nullptr)
        from->SetMix(false);
}

void cChannelStripControl::SurfaceSceneSafe(bool on, cChannelListener *)
{
    mMainSceneSafe = on;
    InformByte(P_MAIN_SCENE_SAFE, on ? 1 : 0);
    // With the link on, one press sets both safes and sends two messages. Without it, the socket
    // safe keeps its own value.
    if (mSocketSafeLinked)
    {
        mSocketSceneSafe = on;
        InformByte(P_SOCKET_SCENE_SAFE, on ? 1 : 0);
    }
    UpdateListenersSafeIcon(mMainSceneSafe);
    // The pressed strip is included, so its key shows the stored state too.
    for (cChannelListener *listener : mListeners)
        listener->SetMix(mMainSceneSafe);
}

void cChannelStripControl::SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from)
{
    UpdateListenersCustomRotaryValue(id, from, value);
    PerformCustomRotaryFunction(id, from, value);
}

void cChannelStripControl::PerformCustomRotaryFunction(UBYTE id, cChannelListener *from, UWORD value)
{
    using namespace ChannelStripListenersDetail;
    // NO_CUSTOM_ROTARY is a legal id that does nothing, while anything above it is traced as an
    // error. Both tests must stay ahead of the array access below.
    if (id > sStripSurfaceSettings::NO_CUSTOM_ROTARY)
    {
        ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
        return;
    }
    if (id == sStripSurfaceSettings::NO_CUSTOM_ROTARY ||
        Settings().mCustomRotaries[id].mMode != sStripSurfaceSettings::MODE_CHANNEL_LEVEL)
        return;
    // The gain is set first, because the fader update at the end reads it back through
    // GetMainGain.
    SetMainGain(value);
    UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelToSegmentCount(value));
    if (Settings().mDisplayParameterValues && from != nullptr)
        DisplayGainValueText(from, value);
    UpdateListenersOtherCustomRotaryValue(id, sStripSurfaceSettings::MODE_CHANNEL_LEVEL, value);
    // Null is passed because a rotary did the moving: the fader on the same strip has to follow as
    // well.
    if (mFaderIsMainLevel)
        UpdateListenersFader(nullptr, GetMainGain());
}

// Keeps rotaries with the same function in agreement. If rotaries 0 and 1 are both in
// channel-level mode, turning 0 sets 1 on every strip, including the turned one.
void cChannelStripControl::UpdateListenersOtherCustomRotaryValue(UBYTE id, UBYTE mode, UWORD value)
{
    const sStripSurfaceSettings &settings = Settings();
    sStripConfig key;
    if (id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
        key = settings.mCustomRotaries[id].mChannel;
    else
        ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
    constexpr UBYTE MODE_SEND_LEVEL = 2;
    for (UBYTE j = 0; j < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++j)
    {
        if (j == id || settings.mCustomRotaries[j].mMode != mode)
            continue;
        // Two send-level rotaries agree only when they address the same channel; otherwise one
        // send would show the level of another. Other modes need no such match.
        if (mode == MODE_SEND_LEVEL && settings.mCustomRotaries[j].mChannel != key)
            continue;
        for (cChannelListener *listener : mListeners)
            listener->SetCustomRotaryValue(j, value);
    }
}

// ---- Keys, assigns and safes -----------------------------------------------

bool cChannelStripControl::UsingMainMonoAssign(UBYTE main) const
{
    // Main index 2 has its own assign flag only in mono-main mode. In other modes, and for other
    // indexes, mMainAssign applies.
    return main == 2 && MainMixMode() == ChannelStripListenersDetail::MAIN_MIX_MODE_MONO_MAIN;
}

// Flips one of two flags and informs the rack of that flag alone. The strips are updated at once,
// without waiting for an answer.
void cChannelStripControl::ToggleMainOn(cChannelListener *)
{
    bool on;
    if (UsingMainMonoAssign(mSelectedMixNumber))
    {
        mMainMonoAssign = !mMainMonoAssign;
        on = mMainMonoAssign;
        InformByte(P_MAIN_MONO_ASSIGN, on ? 1 : 0);
    }
    else
    {
        mMainAssign = !mMainAssign;
        on = mMainAssign;
        InformByte(P_MAIN_ASSIGN, on ? 1 : 0);
    }
    UpdateListenersOnIcon(on);
}

void cChannelStripControl::ToggleDCAOn()
{
    // The selected number may belong to another kind of mix and exceed the DCA count, so it is
    // tested before it is used as an index.
    if (mSelectedMixNumber >= NUMBER_OF_DCAS)
        return;
    SetDCAAssign(!mDCAAssign[mSelectedMixNumber], mSelectedMixNumber);
    // The icon is read back after the setter, so it shows the stored value rather than the
    // requested one. The wedge and IEM toggles do the same.
    UpdateListenersOnIcon(mDCAAssign[mSelectedMixNumber]);
}

void cChannelStripControl::ToggleWedgeOn()
{
    SetWedgeAssign(!GetWedgeAssign());
    UpdateListenersOnIcon(GetWedgeAssign());
}

void cChannelStripControl::ToggleIEMOn()
{
    SetIEMAssign(!GetIEMAssign());
    UpdateListenersOnIcon(GetIEMAssign());
}

// Recomputed from all assigns instead of being set or cleared directly: leaving one DCA must not
// clear the flag while another still holds the strip.
void cChannelStripControl::UpdateMemberOfDCAGroup()
{
    mMemberOfDCAGroup = std::any_of(std::begin(mDCAAssign), std::end(mDCAAssign), [](bool on) { return on; });
    UpdateListenersInDCAGroup(mMemberOfDCAGroup);
}

// The talkback branch leaves the safe icon alone; the other two refresh it. With both assigns on,
// scene safe decides, as in Connect.
void cChannelStripControl::UpdateMixOnAndSafeIcon()
{
    const bool safe = GetSceneSafe();
    const sStripSurfaceSettings &settings = Settings();
    for (cChannelListener *listener : mListeners)
    {
        if (settings.mSceneSafeAssign)
        {
            listener->SetSafeIcon(safe);
            listener->SetMix(safe);
        }
        else if (settings.mTalkbackAssign)
            listener->SetMix(mTalkbackAssign);
        else
        {
            listener->SetSafeIcon(safe);
            listener->SetMix(mMixState);
        }
    }
}

// Hear runs before the refresh, so any state it changes is already included when the keys are
// redrawn. The next two methods depend on the same order.
void cChannelStripControl::SceneSafeAssignChanged()
{
    Hear(EVENT_SCENE_SAFE_ASSIGN);
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::TalkbackAssignChanged()
{
    Hear(EVENT_TALKBACK_ASSIGN);
    UpdateMixOnAndSafeIcon();
}

void cChannelStripControl::FreezeAssignOff()
{
    Hear(EVENT_FREEZE_ASSIGN_OFF);
    UpdateMixOnAndSafeIcon();
}

// Remembers the selected mix, which later decides whose assign the On icon shows, and works out
// whether this strip is that mix. The result goes straight to the Mix keys, without consulting the
// scene-safe or talkback settings.
void cChannelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE rackChannel)
{
    mSelectedMixType = type;
    mSelectedMixNumber = number;
    mSelectedMixRackChannel = rackChannel;
    const sStripConfig &own = GetConfig();
    if (type == MAIN_CHANNEL)
    {
        if (own.mType != MAIN_CHANNEL)
            mMixState = false;
        else if (MainMixMode() == ChannelStripListenersDetail::MAIN_MIX_MODE_MONO_MAIN)
            mMixState = (number <= 1 && own.mNumber <= 1) || (number == 2 && own.mNumber == 2);
        else
            mMixState = true;
    }
    else
        mMixState = own.mType == type && own.mNumber == number;
    for (cChannelListener *listener : mListeners)
        listener->SetMix(mMixState);
}

// ---- Texts -----------------------------------------------------------------

std::string cChannelStripControl::GetCurrentTextDisplay()
{
    using namespace ChannelStripListenersDetail;
    // In level mode the text is rebuilt from the fader on each call; with no strips connected, the
    // last text is kept. The result is a copy, so later changes to the member buffers do not
    // affect it.
    switch (Settings().mTextDisplayMode)
    {
    case TEXT_MODE_LEVEL:
        if (!mListeners.empty())
            UpdateFaderGainString();
        return mLevelText;
    case TEXT_MODE_SOCKET: return mSocketIDText;
    case TEXT_MODE_DSP_CHANNEL: return mDSPChannelText;
    default: return mName;
    }
}

// Takes the fader position of the first strip and not mMainGain, because the fader does not have
// to be carrying the main level.
void cChannelStripControl::UpdateFaderGainString()
{
    UWORD level = 0;
    if (!mListeners.empty())
        level = mListeners.front()->GetCurrentFaderValue();
    GainToString(level, mLevelText, sizeof mLevelText);
}

void cChannelStripControl::ViewChanged()
{
    Hear(EVENT_VIEW);
    const std::string text = GetCurrentTextDisplay();
    UpdateListenersText(text.c_str());
}

// A stereo input shows its rack channel with a slash; other strips show their own number. Both are
// stored from zero, so rack channel 4 reads "5/" and strip number 4 reads "5".
void cChannelStripControl::SetDSPChannelString()
{
    if (GetConfig().mType == INPUT_CHANNEL && IsStereo())
        std::snprintf(mDSPChannelText, sizeof mDSPChannelText, "%d/", int(mRackChannel) + 1);
    else
        std::snprintf(mDSPChannelText, sizeof mDSPChannelText, "%d", int(GetConfig().mNumber) + 1);
    const std::string text = GetCurrentTextDisplay();
    UpdateListenersText(text.c_str());
}

// ---- The update family -----------------------------------------------------

void cChannelStripControl::UpdateListenersFader(cChannelListener *from, UWORD level)
{
    // In level mode the text goes to every strip, including the one being moved; only the fader
    // position skips it.
    if (Settings().mTextDisplayMode == ChannelStripListenersDetail::TEXT_MODE_LEVEL)
    {
        GainToString(level, mLevelText, sizeof mLevelText);
        UpdateListenersText(mLevelText);
    }
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetFader(level);
}

void cChannelStripControl::UpdateListenersText(const char *text)
{
    for (cChannelListener *listener : mListeners)
        listener->SetText(text);
}

// The strip in from already shows its own change. Passing null reaches all strips, since the list
// holds no null entries.
void cChannelStripControl::UpdateListenersMix(cChannelListener *from, bool on)
{
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetMix(on);
}

void cChannelStripControl::UpdateListenersMute(cChannelListener *from, bool on)
{
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetMute(on);
}

void cChannelStripControl::UpdateListenersPAFL(cChannelListener *from, UBYTE on)
{
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetPAFL(on);
}

void cChannelStripControl::UpdateListenersCustomRotaryValue(UBYTE id, cChannelListener *from, UWORD value)
{
    // An id out of range is traced and dropped before any strip sees it.
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
    {
        ERR_TRACE("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    for (cChannelListener *listener : mListeners)
        if (listener != from)
            listener->SetCustomRotaryValue(id, value);
}

// The id is passed on as given, so callers check it first, as ShowLevelRotaryMode does.
void cChannelStripControl::UpdateListenersCustomRotaryRange(UBYTE id, UWORD lower, UWORD upper, bool level)
{
    for (cChannelListener *listener : mListeners)
        listener->SetCustomRotaryRange(id, lower, upper, level);
}

// Generates the one-value updates that go to every strip. An update that must skip the moving
// strip, or that takes two values, does not fit this shape and is written out by hand. The macro
// is undefined after its last use.
#define KV_STRIP_UPDATE_ALL(Function, Type, Call)                                                                     \
    void cChannelStripControl::Function(Type value)                                                                    \
    {                                                                                                                  \
        for (cChannelListener *listener : mListeners)                                                                  \
            listener->Call(value);                                                                                     \
    }
KV_STRIP_UPDATE_ALL(UpdateListenersOnIcon, bool, SetOnIcon)
KV_STRIP_UPDATE_ALL(UpdateListenersPreIcon, bool, SetPreIcon)
KV_STRIP_UPDATE_ALL(UpdateListenersPrePostMode, UBYTE, SetPrePostMode)
KV_STRIP_UPDATE_ALL(UpdateListenersMixAssignMode, UBYTE, SetMixAssignMode)
KV_STRIP_UPDATE_ALL(UpdateListenersMixChannelIcon, eChannelStripType, SetMixChannelIcon)
KV_STRIP_UPDATE_ALL(UpdateListenersBottomText, const char *, SetBottomText)
KV_STRIP_UPDATE_ALL(UpdateListenersTop1Text, const char *, SetTop1Text)
KV_STRIP_UPDATE_ALL(UpdateListenersStereo, bool, SetStereo)
KV_STRIP_UPDATE_ALL(UpdateListenersInDCAGroup, bool, SetInDCAGroup)
KV_STRIP_UPDATE_ALL(UpdateListenersMutedByDCA, bool, SetMutedByDCA)
KV_STRIP_UPDATE_ALL(UpdateListenersSafeIcon, bool, SetSafeIcon)
KV_STRIP_UPDATE_ALL(UpdateListenersGateActive, bool, SetGateActive)
KV_STRIP_UPDATE_ALL(UpdateListenersGRMeter, short, SetGRMeter)
KV_STRIP_UPDATE_ALL(UpdateListenersPeaking, bool, SetPeaking)
#undef KV_STRIP_UPDATE_ALL

void cChannelStripControl::UpdateListenersLowerDisplay(UBYTE type, UBYTE value)
{
    for (cChannelListener *listener : mListeners)
        listener->SetLowerDisplay(type, value);
}

// Sends the stored member and takes no value, so mColour must be set before the call. The rotary
// colour and function name updates below work the same way.
void cChannelStripControl::UpdateListenersColour()
{
    for (cChannelListener *listener : mListeners)
        listener->SetColour(mColour);
}

void cChannelStripControl::UpdateListenersRotaryColour()
{
    for (cChannelListener *listener : mListeners)
        listener->SetRotaryColour(mRotaryColour);
}

void cChannelStripControl::UpdateListenersRotaryFunctionName()
{
    for (cChannelListener *listener : mListeners)
        listener->SetRotaryFunctionName(mRotaryFunctionName);
}

void cChannelStripControl::UpdateListenersMeter(short first, short second)
{
    for (cChannelListener *listener : mListeners)
        listener->SetMeter(first, second);
}

// Sets the LED on each strip and then informs the rack once, however many strips are connected,
// even none.
void cChannelStripControl::UpdateListenersOfMixFlash(bool on)
{
    for (cChannelListener *listener : mListeners)
        listener->SetMixLED(on);
    SendMixLEDMessage(on);
}

void cChannelStripControl::SendMixLEDMessage(bool on) { InformByte(P_MIX_LED, on ? 1 : 0); }
