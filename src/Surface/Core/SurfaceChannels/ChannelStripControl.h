// A channel strip of the surface as the surface channels hold it: a net
// object "Surface Strip, ..." with its strip type and number. It mirrors
// the channel's state on the rack (level, mute, PAFL, assigns, pans, DCA
// membership, meters, name, colour, dynamics) through the links its strip
// type makes, and drives every physical strip (listener) that shows the
// channel: a rack change goes to all of them, a move on one strip goes to
// the rack once and to the other strips. It also keeps the selection, the
// PAFL bus it follows, the counts of the surface-wide events it heard, and
// the DCA strip its MCA value.
//
// Dispatch thread; create and delete under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "Surface/Core/SurfaceChannels/StripConfig.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class cChannelListener;
struct sAudioSource;
struct sMixerConfigurationSettings;
struct sStripServices;
struct sStripSurfaceSettings;

class cChannelStripControl : public cNetObject
{
public:
    static constexpr UWORD STRIP_PARAMETERS = 59;
    static constexpr UWORD FX_RETURN_PARAMETERS = 635;
    static constexpr UWORD DCA_PARAMETERS = 62;
    static constexpr UWORD MIDI_PARAMETERS = 96;
    static constexpr UBYTE NO_PAFL = 0xFF;

    // The surface-wide events a strip hears, counted per kind.
    enum eEvent : int
    {
        EVENT_ROTARY_FUNCTION,
        EVENT_NO_SENDS_ON_FADERS,
        EVENT_CHANNEL_COLOURS,
        EVENT_VIEW,
        EVENT_SCENE_SAFE_ASSIGN,
        EVENT_TALKBACK_ASSIGN,
        EVENT_FREEZE_ASSIGN_OFF,
        EVENT_NEW_ROTARY_MODE,
        EVENT_OUTPUT_PATCH,
        EVENT_IP_CHANNEL_PATCH,
        EVENT_COUNT
    };

    cChannelStripControl(const char *name, UWORD parameters, sStripConfig config, bool actionTick = false);
    ~cChannelStripControl() override;
    // A strip holds its state in its listeners; a new one has nothing to catch up on.
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
    void EntrypointMessage(cJTNetMessage &message) override;

    const sStripConfig &GetConfig() const { return mConfig; }

    // What the strip reads of the surface: the manager's settings and the
    // rack's mixer configuration; null reads as the defaults.
    void SetSurfaceSettings(const sStripSurfaceSettings *settings) { mSettings = settings; }
    void SetMixerConfiguration(const sMixerConfigurationSettings *mixer) { mMixer = mixer; }
    // The rack prefix, permissions, notifications and patch bay; null: none.
    void SetServices(const sStripServices *services) { mServices = services; }

    // The strip's own parameters the rack links carry (0x1000 + n).
    static constexpr UWORD P_MAIN_MUTE = 0x1003;
    static constexpr UWORD P_METER_LEFT = 0x100A;
    static constexpr UWORD P_METER_RIGHT = 0x100B;
    static constexpr UWORD P_GATE_TYPE = 0x100C;
    static constexpr UWORD P_GATE_GR = 0x100D;
    static constexpr UWORD P_GATE_ENABLED = 0x100E;
    static constexpr UWORD P_COMP_GR = 0x100F;
    static constexpr UWORD P_COMP_ENABLED = 0x1010;
    static constexpr UWORD P_PEAK_LEFT = 0x1011;
    static constexpr UWORD P_PEAK_RIGHT = 0x1012;
    static constexpr UWORD P_PAFL = 0x1013;
    static constexpr UWORD P_MUTED_BY_DCA = 0x1014;
    static constexpr UWORD P_MAIN_SCENE_SAFE = 0x1015;
    static constexpr UWORD P_PREAMP_GAIN = 0x1030;
    static constexpr UWORD P_PREAMP_PAD = 0x1031;
    static constexpr UWORD P_NAME = 0x1032;
    static constexpr UWORD P_COLOUR = 0x1033;
    static constexpr UWORD P_SOCKET_SCENE_SAFE = 0x1034;
    static constexpr UWORD P_COMP_TYPE = 0x1036;
    static constexpr UWORD P_MIX_LED = 0x1037;
    static constexpr UWORD P_STEREO_WIDTH = 0x1038;
    static constexpr UWORD P_STEREO_IMAGE_MODE = 0x1039;
    static constexpr UWORD P_GEQ_TYPE = 0x103A;
    static constexpr int NAME_SIZE = 8;
    static constexpr short METER_OFF = short(-24576); // 0xA000

    // Listeners: the physical strips showing this channel, in connection order.
    virtual void Connect(cChannelListener *listener);
    void ListenerConnected(cChannelListener *listener);
    void ListenerDisconnected(cChannelListener *listener);
    const std::vector<cChannelListener *> &GetListeners() const { return mListeners; }

    // A physical strip was touched (the listener it came from is left out
    // of the updates).
    virtual void SurfaceFader(UWORD level, cChannelListener *from);
    virtual void SurfaceFaderRaw(UWORD, cChannelListener *) {}
    virtual void SurfaceMute(bool on, cChannelListener *from);
    virtual void SurfacePAFL(bool on, cChannelListener *from);
    virtual void SurfaceMix(bool on, cChannelListener *from);
    virtual void SurfaceSceneSafe(bool on, cChannelListener *from);
    virtual void SurfaceTalkback(bool on, cChannelListener *from);
    virtual void SurfaceGainRotary(UWORD, cChannelListener *) {}
    virtual void SurfacePanRotary(UWORD, cChannelListener *) {}
    virtual void SurfaceSORRotary(UWORD, cChannelListener *) {}
    virtual void SurfaceCustomRotaryValue(UBYTE id, UWORD value, cChannelListener *from);
    virtual void ToggleOn(cChannelListener *) {}
    virtual void TogglePre() {}
    virtual void RotaryFunctionChange() {}
    virtual void NoSendsOnFadersChanged() {}
    virtual void ChannelColoursChanged() {}
    // Custom rotary `id` changed its mode: the base shows the custom
    // rotaries it serves itself (channel level, LCR divergence, front/rear
    // pan, stereo width) with their range and value on every strip.
    virtual void NewRotaryMode(UBYTE id);
    // The rack's output patches, or the patch of the input channels, changed.
    virtual void NewOutputPatch() {}
    virtual void NewIPChannelPatch() {}
    virtual void UpdateMainOn() {}
    virtual bool IsMainPan() const { return true; }
    // The main text by the manager's text display mode.
    virtual std::string GetCurrentTextDisplay();
    virtual void UpdateFaderGainString();

    void ToggleMainOn(cChannelListener *from);
    void ToggleDCAOn();
    void ToggleWedgeOn();
    void ToggleIEMOn();
    void UpdateMixOnAndSafeIcon();
    void UpdateMemberOfDCAGroup();
    void SetDSPChannelString();
    void ViewChanged();
    void SceneSafeAssignChanged();
    void TalkbackAssignChanged();
    void FreezeAssignOff();
    bool UsingMainMonoAssign(UBYTE main) const;
    void SetChannelStripTypeText(cChannelListener *listener) const;
    // Mode-8 custom rotaries follow a level change.
    void UpdateChannelLevelRotaries(cChannelListener *from, UWORD level);
    void PerformCustomRotaryFunction(UBYTE id, cChannelListener *from, UWORD value);
    void UpdateListenersOtherCustomRotaryValue(UBYTE id, UBYTE mode, UWORD value);
    void DisplayGainValueText(cChannelListener *listener, UWORD gain);
    // The value texts a strip shows for 500 ms while a value moves, when
    // the surface shows parameter values.
    void DisplayPanValueText(cChannelListener *listener, UWORD pan);
    void DisplayFrontRearPanValueText(cChannelListener *listener, UWORD pan);
    void DisplayFrequencyValueText(cChannelListener *listener, UWORD frequencyWord);
    void DisplayDivergenceValueText(cChannelListener *listener, UWORD divergence);
    void DisplayStereoWidthValueText(cChannelListener *listener, UWORD width);

    // The function shown by the strip rotaries (eChannelRotaryType 0 to 14)
    // with its name and LED colour; custom rotary types take the colour of
    // custom rotary `id`. The listeners get the type at once, the name and
    // colour through UpdateListenersRotaryFunctionName/-Colour.
    static constexpr UBYTE ROTARY_TYPE_SEND = 9;
    static constexpr UBYTE ROTARY_TYPE_LAST = 14;
    void SetRotaryTypeNameColour(UBYTE type, UBYTE id);
    // A send to mix `key`: its channel colour and "Send dB".
    void SetRotarySendTypeNameColour(const sStripConfig &key);
    UBYTE GetRotaryType() const { return mRotaryType; }
    UBYTE GetRotaryColour() const { return mRotaryColour; }
    const char *GetRotaryFunctionName() const { return mRotaryFunctionName; }
    // The channel colour of a strip by type and number (the surface's
    // channel colours); null or empty: 0.
    void SetChannelColourQuery(const std::function<UBYTE(eChannelStripType, UBYTE)> *query) { mColourQuery = query; }
    // Told when the rack names this strip anew; null or empty: nobody.
    void SetNameChangedHook(const std::function<void(const sStripConfig &)> *hook) { mNameChanged = hook; }
    // Whether the surface offers a compressor or gate threshold on a custom
    // rotary for that dynamics type; an unknown type is traced.
    static bool CompressorTypeHasSurfaceThresholdControl(UBYTE type);
    static bool GateTypeHasSurfaceThresholdControl(UBYTE type);
    // Stereo image modes whose width the surface controls; main mix modes
    // with a divergence.
    bool IsStereoWidthMode() const;
    static bool IsDivergenceValidForMainMixMode(UBYTE mode);
    UWORD GetStereoWidth() const { return mStereoWidth; }
    UBYTE GetStereoImageMode() const { return mStereoImageMode; }
    UBYTE GetGateType() const { return mGateType; }
    UBYTE GetCompType() const { return mCompType; }
    // The graphic EQ of a mix; the twelve-band PEQ type is none the surface
    // can put on its faders.
    static constexpr UBYTE GEQ_TYPE_NOT_FLIPPABLE = 4;
    UBYTE GetGEQType() const { return mGEQType; }

    // The listener update family; `from` is skipped.
    void UpdateListenersFader(cChannelListener *from, UWORD level);
    void UpdateListenersText(const char *text);
    void UpdateListenersMix(cChannelListener *from, bool on);
    void UpdateListenersMute(cChannelListener *from, bool on);
    void UpdateListenersPAFL(cChannelListener *from, UBYTE on);
    void UpdateListenersCustomRotaryValue(UBYTE id, cChannelListener *from, UWORD value);
    void UpdateListenersCustomRotaryRange(UBYTE id, UWORD lower, UWORD upper, bool level);
    void UpdateListenersOnIcon(bool on);
    void UpdateListenersPreIcon(bool on);
    void UpdateListenersPrePostMode(UBYTE mode);
    void UpdateListenersMixAssignMode(UBYTE mode);
    void UpdateListenersMixChannelIcon(eChannelStripType type);
    void UpdateListenersBottomText(const char *text);
    void UpdateListenersTop1Text(const char *text);
    void UpdateListenersLowerDisplay(UBYTE type, UBYTE value);
    void UpdateListenersStereo(bool stereo);
    void UpdateListenersInDCAGroup(bool on);
    void UpdateListenersMutedByDCA(bool on);
    void UpdateListenersSafeIcon(bool on);
    void UpdateListenersColour();
    void UpdateListenersRotaryColour();
    void UpdateListenersRotaryFunctionName();
    void UpdateListenersMeter(short first, short second);
    void UpdateListenersGateActive(bool on);
    void UpdateListenersGRMeter(short value);
    void UpdateListenersPeaking(bool on);
    void UpdateListenersOfMixFlash(bool on);
    void SendMixLEDMessage(bool on);

    // Value texts and scales of the strip LCD.
    static void GainToString(UWORD gain, char *text, size_t size);
    static void GainValueToString(UWORD gain, char *text, size_t size);
    static void PanToString(UWORD pan, char *text, size_t size, bool frontRear);
    static void FrequencyToString(UWORD frequencyWord, char *text, size_t size);
    static void PercentToString(unsigned percent, char *text, size_t size);
    static void MIDIToString(UWORD value, char *text, size_t size);
    static UBYTE CCValueToSegmentCount(UWORD lower, UWORD upper, UWORD value, bool ignoreLowBits);
    static UBYTE LevelToSegmentCount(UWORD level);
    static UBYTE ScaleToSegmentCount(UWORD value, unsigned range);

    // What the strip holds of the channel.
    bool GetMute() const { return mMute; }
    UBYTE GetPAFL() const { return mPAFL; }
    bool GetMixState() const { return mMixState; }
    bool IsPeaking() const { return mPeaking; }
    bool IsMutedByDCA() const { return mMutedByDCA; }
    bool IsMCAActive() const { return mMCAActive; }
    void SetMCAActive(bool active) { mMCAActive = active; }
    const char *GetChannelName() const { return mName; }
    UBYTE GetColour() const { return mColour; }
    void SetColour(UBYTE colour) { mColour = colour; }
    bool IsFaderMainLevel() const { return mFaderIsMainLevel; }
    void SetFaderIsMainLevel(bool main) { mFaderIsMainLevel = main; }
    UBYTE GetRackChannel() const { return mRackChannel; }
    void SetRackChannel(UBYTE channel) { mRackChannel = channel; }
    const char *GetLevelText() const { return mLevelText; }
    bool GetSceneSafe() const { return mMainSceneSafe && mSocketSceneSafe; }
    bool GetTalkbackAssign() const { return mTalkbackAssign; }
    void StoreTalkbackAssign(bool on) { mTalkbackAssign = on; }
    bool HasAnaloguePreamp() const { return mAnaloguePreamp; }
    void SetAnaloguePreamp(bool present) { mAnaloguePreamp = present; }
    UWORD GetPreAmpGain() const { return mPreAmpGain; }
    void GetShownMeter(short &first, short &second) const
    {
        first = mMeterShown[0];
        second = mMeterShown[1];
    }
    UBYTE GetSelectedMixNumber() const { return mSelectedMixNumber; }
    // The selected mix's index: its mix number, or a DCA's number.
    UBYTE GetSelectedMixIndex() const { return mSelectedMixRackChannel; }
    const char *GetSocketIDText() const { return mSocketIDText; }

    virtual void SelectMixChannel(eChannelStripType type, UBYTE first, UBYTE second);
    virtual void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber);
    void Hear(eEvent event) { ++mEvents[event]; }
    int GetEventCount(eEvent event) const { return mEvents[event]; }
    // The PAFL bus the strip follows; NO_PAFL when none.
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    eChannelStripType GetSelectedMixType() const { return mSelectedMixType; }

    // MIDI strips: the recall filter flag of the strip.
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }
    bool IsRecallFiltered() const { return mRecallFiltered; }
    // DCA strips: the MCA value (0x8000 = 0 dB).
    UWORD GetMCAValue() const { return mMCAValue; }
    void SetMCAValue(UWORD value) { mMCAValue = value; }

    // The mix assignments every audio strip keeps (main bus, DCAs, wedge
    // and IEM); each setter stores the value and informs the strip's
    // parameter: the switches only when they change, levels and pans
    // every time.
    static constexpr UWORD P_MAIN_GAIN = 0x1000;
    static constexpr UWORD P_MAIN_ASSIGN = 0x1001;
    static constexpr UWORD P_MAIN_MONO_ASSIGN = 0x1002;
    static constexpr UWORD P_MAIN_PAN = 0x1004;
    static constexpr UWORD P_IMAGE_CONTROL_2 = 0x1005;
    static constexpr UWORD P_MAIN_LCR_MODE = 0x1006;
    static constexpr UWORD P_MAIN_DIVERGENCE = 0x1007;
    static constexpr UWORD P_MAIN_LFE_SEND = 0x1008;
    static constexpr UWORD P_MAIN_NON_LFE_LEVEL = 0x1009;
    static constexpr UWORD P_DCA_ASSIGN = 0x1016; // + DCA 0 to 23
    static constexpr UWORD P_WEDGE_ASSIGN = 0x102E;
    static constexpr UWORD P_IEM_ASSIGN = 0x102F;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr UWORD CENTRE_PAN = 37;

    void SetMainAssign(bool on) { StoreFlag(mMainAssign, on, P_MAIN_ASSIGN); }
    void SetMainMonoAssign(bool on) { StoreFlag(mMainMonoAssign, on, P_MAIN_MONO_ASSIGN); }
    void SetWedgeAssign(bool on) { StoreFlag(mWedgeAssign, on, P_WEDGE_ASSIGN); }
    void SetIEMAssign(bool on) { StoreFlag(mIEMAssign, on, P_IEM_ASSIGN); }
    void SetMainGain(UWORD value) { StoreWord(mMainGain, value, P_MAIN_GAIN); }
    void SetMainPan(UWORD value) { StoreWord(mMainPan, value, P_MAIN_PAN); }
    void SetImageControl2(UWORD value) { StoreWord(mImageControl2, value, P_IMAGE_CONTROL_2); }
    void SetMainLFESend(UWORD value) { StoreWord(mMainLFESend, value, P_MAIN_LFE_SEND); }
    void SetMainNonLFELevel(UWORD value) { StoreWord(mMainNonLFELevel, value, P_MAIN_NON_LFE_LEVEL); }
    void SetMainDivergence(UWORD value);
    void SetStereoWidth(UWORD value) { StoreWord(mStereoWidth, value, P_STEREO_WIDTH); }
    void SetMainLCRMode(UBYTE mode);
    void SetDCAAssign(bool on, UBYTE dca);

    bool GetMainAssign() const { return mMainAssign; }
    bool GetMainMonoAssign() const { return mMainMonoAssign; }
    bool GetWedgeAssign() const { return mWedgeAssign; }
    bool GetIEMAssign() const { return mIEMAssign; }
    UWORD GetMainGain() const { return mMainGain; }
    UWORD GetMainPan() const { return mMainPan; }
    UWORD GetImageControl2() const { return mImageControl2; }
    UBYTE GetMainLCRMode() const { return mMainLCRMode; }
    UBYTE GetMainDivergence() const { return mMainDivergence; }
    UWORD GetMainLFESend() const { return mMainLFESend; }
    UWORD GetMainNonLFELevel() const { return mMainNonLFELevel; }
    bool GetDCAAssign(UBYTE dca) const { return dca < NUMBER_OF_DCAS && mDCAAssign[dca]; }

    // An input strip whose pair is linked, a mix strip of a stereo type.
    bool IsStereo() const { return mStereo; }
    void SetStereo(bool stereo) { mStereo = stereo; }
    // Whether mix `mix` follows the main pan (its sends' pans then stay as
    // they are); null or empty: no mix follows.
    void SetFollowPanQuery(const std::function<bool(UBYTE)> *query) { mFollowPan = query; }

protected:
    const sStripSurfaceSettings &Settings() const;
    const sMixerConfigurationSettings &Mixer() const;
    UBYTE MainMixMode() const;
    // The rack prefix followed by `name`.
    std::string RackName(const std::string &name) const;
    // Whether the user holds `permission`; without it the surface is told
    // of the blocked action and the result is false.
    bool CheckPermission(int permission) const;
    bool HoldsPermission(int permission) const;
    const sStripServices *Services() const { return mServices; }
    // Queues a link from `source` to `destination` with the system builder.
    static void QueueLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                          UWORD destinationParameter, bool sync, bool bothWays, UBYTE remove);
    // A link from a rack or surface object to this strip.
    void QueueLinkToStrip(const std::string &source, UWORD sourceParameter, UWORD parameter, bool sync,
                          bool bothWays, UBYTE remove) const
    {
        QueueLink(source, sourceParameter, GetName(), parameter, sync, bothWays, remove);
    }
    void SetSocketIDText(const char *text);
    void SetLevelText(UWORD gain) { GainToString(gain, mLevelText, sizeof mLevelText); }
    void SetSocketSafeLinked(bool linked) { mSocketSafeLinked = linked; }
    // The rack's level, mute and PAFL kept without showing or sending them
    // (a DCA strip working as an MCA shows its own values).
    void StoreMainGain(UWORD level) { mMainGain = level; }
    void StoreMainMute(bool on) { mMute = on; }
    void StorePAFL(UBYTE on) { mPAFL = on; }
    // The strip rotaries and lower display of a DCA or monitor strip: the
    // channel level on a custom rotary in mode 8 while `level` allows it,
    // else nothing; on one listener or (null) all.
    void ShowLevelRotaryFunction(bool level, cChannelListener *listener);
    void ShowLevelRotaryMode(UBYTE id, bool level);
    bool IsSocketSafeLinked() const { return mSocketSafeLinked; }
    // Stores the preamp gain and informs 0x1030.
    void SetPreAmp(UWORD gain);
    void StorePreAmpGain(UWORD gain) { mPreAmpGain = gain; }
    void UpdateListenersGainRotary(cChannelListener *from, UWORD value);
    void UpdateListenersGainRotaryRange(UWORD lower, UWORD upper);
    void UpdateListenersPanRotary(cChannelListener *from, UWORD value);
    void UpdateListenersSORRotary(cChannelListener *from, UWORD value);
    // The base's rack handlers; false when the message is not theirs.
    bool HandleRackMessage(cJTNetMessage &message);
    virtual void StageBoxNewMainGain(UWORD level);
    virtual void StageBoxNewMainMute(bool on);
    virtual void StageBoxNewPAFL(UBYTE on);
    void StageBoxNewDCAGroupOn(UBYTE dca, bool on);
    void DCAMembershipChanged(UBYTE dca) const;
    void StageBoxNewName(const cJTNetMessage &message);
    void StageBoxNewMeter(const cJTNetMessage &message, bool right);
    // The rack values behind the base's custom rotaries.
    void StageBoxNewImageControl1(UWORD pan);
    void StageBoxNewImageControl2(UWORD pan);
    void StageBoxNewMainLCRMode(UBYTE mode);
    void StageBoxNewMainDivergence(UWORD divergence);
    void StageBoxNewStereoImageControl(UWORD width);
    void StageBoxNewStereoImageModeControl(UBYTE mode);
    void StageBoxNewGEQType(UBYTE type);
    // Custom rotary `id` as the base serves it, on one strip or (null) all.
    void ShowBaseCustomRotary(UBYTE id, cChannelListener *listener);
    // Every custom rotary in `mode` takes `value`; the one on the strip
    // rotaries also shows it on the lower display.
    void UpdateCustomRotariesInMode(UBYTE mode, UWORD value, UBYTE lowerType, UBYTE segments);
    // Shows a value text for 500 ms when the surface shows parameter values.
    void ShowValueText(cChannelListener *listener, const char *text);
    // Store and inform: a flag only when it changes, a word every time.
    void StoreFlag(bool &slot, bool value, UWORD parameter);
    void StoreWord(UWORD &slot, UWORD value, UWORD parameter);
    // The follow-pan rule of send pans: false, and the old pan informed
    // again, when `mix` follows the main pan; else store and inform.
    bool StorePan(UWORD &slot, UWORD value, UWORD parameter, UBYTE mix);
    void InformByte(UWORD parameter, UBYTE value);
    void InformWord(UWORD parameter, UWORD value);
    // The lower display on one listener or (null) every listener; clearing
    // also sets the rotary type to none.
    void ShowLowerDisplay(cChannelListener *listener, UBYTE type, UBYTE segments);
    void ClearRotaryDisplay(cChannelListener *listener);
    // The preamp behind an outside source (rack, remote I/O, option card
    // or surface socket) for the surface link `connection`: sets the
    // analogue-preamp and socket-safe flags, links the socket's scene safe
    // to 0x1034 and names the left (and, on a stereo strip, right) preamp;
    // no name means the strip's digital attenuator. `free` false (trims on
    // the surface, virtual sound check) keeps the analogue preamps out.
    // False when the source is none or unknown (traced).
    bool ChooseSourcePreAmp(const sAudioSource &source, int connection, bool free, UBYTE remove, std::string &first,
                            std::string &right);
    // The gain rotary of a strip moved: the other strips follow, the rack
    // takes the value on 0x1030 and the lower display and value text show
    // it as preamp gain (20 dB less with the pad in), trim, or nothing
    // without a source.
    void ShowGainRotaryMove(cChannelListener *from, UWORD value, bool pad, bool noSource);
    // Links the gain and pad of preamp `first` to 0x1030 and 0x1031 and, on
    // a stereo strip, the right leg's gain from 0x1030 (`right` empty: no
    // right leg); the gain rotaries take the preamp's or the trim's range.
    void LinkPreAmpGain(const std::string &first, const std::string &right, UBYTE remove);
    void ShowGainRotaryRange(bool preamp);
    void ChooseSurfacePreAmp(const sAudioSource &source, bool free, UBYTE remove, std::string &first,
                             std::string &right);

private:
    // Links the safe of `socket`, kept at `parameter` of `manager`, both ways
    // to the strip's socket safe and, when the socket has a partner (the
    // right leg of a stereo strip, the twin of a digital pair on a mono
    // one), the strip's socket safe one way on to the partner's safe; a
    // partner past the `sockets` of the socket's block is none. The socket
    // safe starts on, so a strip newly fed from a socket shows its main
    // safe until the socket's own arrives.
    void LinkSocketSafe(const std::string &manager, UWORD parameter, int socket, int sockets, UBYTE remove);

    sStripConfig mConfig;
    bool mMainAssign = false;
    bool mMainMonoAssign = false;
    bool mWedgeAssign = false;
    bool mIEMAssign = false;
    UWORD mMainGain = 0;
    UWORD mMainPan = CENTRE_PAN;
    UWORD mImageControl2 = 0;
    UBYTE mMainLCRMode = 0;
    UBYTE mMainDivergence = 0;
    UWORD mMainLFESend = 0;
    UWORD mMainNonLFELevel = 0x8000;
    bool mDCAAssign[NUMBER_OF_DCAS] = {};
    bool mStereo = false;
    const std::function<bool(UBYTE)> *mFollowPan = nullptr;
    const std::function<UBYTE(eChannelStripType, UBYTE)> *mColourQuery = nullptr;
    const std::function<void(const sStripConfig &)> *mNameChanged = nullptr;
    int mEvents[EVENT_COUNT] = {};
    UBYTE mPAFLNumber = NO_PAFL;
    eChannelStripType mSelectedMixType = NO_CHANNEL_STRIP;
    bool mRecallFiltered = false;
    UWORD mMCAValue = 0x8000;

    const sStripSurfaceSettings *mSettings = nullptr;
    const sMixerConfigurationSettings *mMixer = nullptr;
    const sStripServices *mServices = nullptr;
    std::vector<cChannelListener *> mListeners;
    UBYTE mRackChannel = 0;
    UBYTE mSelectedMixNumber = 0;
    UBYTE mSelectedMixRackChannel = 0;
    UBYTE mColour = 0;
    char mName[NAME_SIZE + 1] = {};
    char mDSPChannelText[7] = {};
    char mSocketIDText[7] = {};
    char mLevelText[7] = {};
    bool mFaderIsMainLevel = true;
    bool mMute = false;
    bool mMixState = false;
    bool mMainSceneSafe = false;
    bool mSocketSceneSafe = true;
    bool mSocketSafeLinked = false;
    UBYTE mPAFL = 0;
    bool mMemberOfDCAGroup = false;
    bool mMutedByDCA = false;
    UWORD mPreAmpGain = 0;
    bool mTalkbackAssign = false;
    bool mPeaking = false;
    bool mPeakLeft = false;
    bool mPeakRight = false;
    short mMeterShown[2] = {METER_OFF, METER_OFF};
    short mMeterLeft[2] = {METER_OFF, METER_OFF};
    bool mGateAttenuating = false;
    bool mGateEnabled = false;
    UBYTE mGateType = 0;
    UBYTE mGEQType = 0;
    short mCompGainReduction = 0;
    bool mCompEnabled = false;
    UBYTE mCompType = 0;
    bool mAnaloguePreamp = false;
    bool mMCAActive = false;
    UWORD mStereoWidth = 0;
    UBYTE mStereoImageMode = 0;
    UBYTE mRotaryType = 0;
    UBYTE mRotaryColour = 0;
    char mRotaryFunctionName[8] = {};
};
