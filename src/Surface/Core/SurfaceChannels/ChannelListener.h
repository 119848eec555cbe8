// One physical strip of a bank: what its LCD, LEDs, fader and rotaries show,
// and the channel (strip control) it is connected to. The strip control
// fills it and keeps it current; the bank switcher routes the strip's
// fader, keys and rotaries to it, and it hands them to its control. Every
// value it shows is also published as a parameter of its bank switcher
// (base + strip index) for the surface's controls to follow.
//
// Dispatch thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "Surface/Core/SurfaceChannels/StripConfig.h"

#include <cstddef>
#include <string>

class cChannelStripControl;
class cChannelListenerOutput;
class cStripDisplay;
class cStripLEDs;

// Touches and display values run in opposite directions here: the Surface and Toggle calls go to
// the connected control, while the Set calls bring in what the strip has to show. A control drives
// several listeners at once and leaves out the one a move came from, so a listener must not expect
// its own move back through that route.
class cChannelListener
{
public:
    // Listener parameters of the bank switcher, each + strip index.
    enum eParameter : UWORD
    {
        // The bases from here to P_GR_METER leave 36 parameters for each value, so a strip index
        // must stay below 36. Strip 3 has its fader at 0x1014; index 36 would give 0x1035, which
        // is the mute of strip 0.
        P_FADER = 0x1011,
        P_MUTE = 0x1035,
        P_GAIN_ROTARY = 0x1059,
        P_GAIN_ROTARY_RANGE = 0x107D,
        P_PAN_ROTARY = BankSwitcherProtocol::BANK_PARAM_FIRST_STRIP_PAN,
        P_PAN_ROTARY_RANGE = 0x10C5,
        // Four blocks of 36, one for each custom rotary. Rotary 3 on strip 0 is 0x10E9 + 108 =
        // 0x1155, and its block ends at 0x1178, directly below P_SOR_ROTARY.
        P_CUSTOM_ROTARY = 0x10E9, // + 36 x id
        P_SOR_ROTARY = 0x1179,
        P_METER = 0x1251,
        P_GATE_ACTIVE = 0x1275,
        P_GR_METER = 0x1299,
        P_PAFL = 0x12BD,
        P_MIX = 0x1305,
        P_PRE_ICON = BankSwitcherProtocol::BANK_PARAM_PRE_ICON,
        P_PRE_POST_MODE = BankSwitcherProtocol::BANK_PARAM_PRE_POST_MODE,
        P_ON_ICON = BankSwitcherProtocol::BANK_PARAM_ON_ICON,
        P_MIX_ASSIGN_MODE = BankSwitcherProtocol::BANK_PARAM_MIX_ASSIGN_MODE,
        P_MUTED_BY_DCA = 0x1444,
        P_IN_DCA_GROUP = 0x1468,
        P_SAFE = 0x148C,
        P_TEXT = BankSwitcherProtocol::BANK_PARAM_TEXT,
        P_TOP_TEXT = BankSwitcherProtocol::BANK_PARAM_TOP_TEXT,
        P_COLOUR = BankSwitcherProtocol::BANK_PARAM_COLOUR,
        P_ROTARY_COLOUR = 0x1540,
        P_PEAKING = BankSwitcherProtocol::BANK_PARAM_PEAKING,
        P_LOWER_DISPLAY = 0x158E,
        P_ROTARY_TYPE = BankSwitcherProtocol::BANK_PARAM_ROTARY_TYPE,
        P_MIX_LED = 0x15C1
    };
    static constexpr UWORD STRIP_BLOCK = BankSwitcherProtocol::BANK_STRIP_BLOCK;
    static constexpr UBYTE TEXT_TIMEOUT_TICKS = 25;
    // Sizes the four custom rotary arrays below, so valid ids are 0 to 3. A fifth rotary needs new
    // parameter numbers too: 0x10E9 + 4 x 36 is 0x1179, which P_SOR_ROTARY already uses.
    static constexpr int NUMBER_OF_CUSTOM_ROTARIES = 4;
    // Off is 2 and not 0, so the two mode members that use it need an explicit initial value;
    // clearing them to zero would select another mode.
    static constexpr UBYTE SHIFT_MODE_OFF = 2;
    // The same value as cChannelStripControl::METER_OFF (0xA000 as a signed short); keep the two
    // equal, since meter values come from the control.
    static constexpr short METER_HIDDEN = short(-24576);

    cChannelListener(cChannelListenerOutput *bank, UBYTE stripIndex, UBYTE surfaceStrip, cStripDisplay *display,
                     UBYTE displayPosition, cStripLEDs *leds);
    virtual ~cChannelListener();
    // Controls hold plain pointers to their listeners, so a copy would name a control whose list
    // does not contain it.
    cChannelListener(const cChannelListener &) = delete;
    cChannelListener &operator=(const cChannelListener &) = delete;

    // Connection bookkeeping.
    void Connect(cChannelStripControl *control);
    void ChannelConnected(cChannelStripControl *control);
    // The control's destructor calls this while it walks its listener list, so that list must not
    // be changed from inside the call.
    void ChannelDisconnected(cChannelStripControl *control);
    void Disconnect();
    // Null until a control is connected, so callers must check the result.
    cChannelStripControl *GetConnectedControl() const { return mControl; }

    // The physical strip was touched: handed to the connected control.
    void SurfaceFader(UWORD level);
    // The base control ignores raw positions; they have an effect just on strip types that
    // override its SurfaceFaderRaw. The same holds for the gain, pan and SOR rotaries below.
    void SurfaceFaderRaw(UWORD position);
    void SurfaceMute(bool on);
    void SurfacePAFL(bool on);
    void SurfaceMix(bool on);
    void SurfaceSceneSafe(bool on);
    void SurfaceTalkback(bool on);
    void SurfaceGainRotary(UWORD value);
    void SurfacePanRotary(UWORD value);
    void SurfaceSORRotary(UWORD value);
    void SurfaceCustomRotaryValue(UBYTE id, UWORD value);
    void ToggleOn();
    // The control's TogglePre takes no listener, unlike its ToggleOn, so it cannot tell which
    // strip the key press came from.
    void TogglePre();

    // What the strip shows.
    void SetFader(UWORD level);
    void SetFaderRaw(UWORD position);
    void SetMute(bool on);
    void SetMix(bool on);
    void SetMixLED(bool on);
    void SetPAFL(UBYTE on);
    void SetMeter(short first, short second);
    void SetText(const char *text);
    // Another name for SetText, with no timeout or restore text of its own.
    void WriteText(const char *text) { SetText(text); }
    void SetTextWithTimeout(const char *text, const char *restore);
    void WriteGainText(UWORD gain);
    void WriteGainTextWithTimeout(UWORD gain, const char *restore);
    void UpdateText();
    void SetTop1Text(const char *text);
    void SetBottomText(const char *text);
    void SetMixChannelIcon(eChannelStripType type);
    void SetRotaryFunctionName(const char *name);
    void SetStereo(bool stereo);
    void SetOnIcon(bool on);
    void SetPreIcon(bool on);
    void SetPrePostMode(UBYTE mode);
    void SetMixAssignMode(UBYTE mode);
    void SetInDCAGroup(bool on);
    void SetMutedByDCA(bool on);
    void SetSafeIcon(bool on);
    void SetColour(UBYTE colour);
    void SetRotaryColour(UBYTE colour);
    void SetRotaryType(UBYTE type);
    void SetLowerDisplay(UBYTE type, UBYTE value);
    void SetGainRotaryRange(UWORD lower, UWORD upper);
    void SetGainRotary(UWORD value);
    void SetPanRotaryRange(UWORD lower, UWORD upper);
    void SetPanRotary(UWORD value);
    void SetSORRotary(UWORD value);
    void SetCustomRotaryValue(UBYTE id, UWORD value);
    void SetCustomRotaryRange(UBYTE id, UWORD lower, UWORD upper, bool level);
    void SetGateActive(bool on);
    void SetGRMeter(short value);
    void SetPeaking(bool on);
    void HideAll();
    // Counts a temporary text down; at 0 the strip shows its main text again.
    void ActionTick();

    // Writes the gain as text; false ("OutputSize too small") when the
    // buffer holds 5 characters or fewer.
    static bool GainToString(UWORD gain, char *text, size_t size);

    UWORD GetCurrentFaderValue() const;
    bool IsMCAActive() const;
    UWORD GetCustomRotaryValue(UBYTE id) const;
    UWORD GetCustomRotaryRangeLower(UBYTE id) const;
    UWORD GetCustomRotaryRangeUpper(UBYTE id) const;
    bool GetCustomRotaryRangeLevelType(UBYTE id) const;
    bool GetPreIconShowing() const { return mPreIcon; }
    UBYTE GetPrePostMode() const { return mPrePostMode; }
    // Reads the flag behind the on icon; there is no separate flag for a mix assign icon.
    bool GetMixAssignIconShowing() const { return mOnIcon; }
    UBYTE GetMixAssignMode() const { return mMixAssignMode; }
    bool GetInDCAGroup() const { return mInDCAGroup; }
    bool GetSafe() const { return mSafe; }
    // Returns a reference to the member, so take a copy if the text must outlive the listener or
    // its next text change.
    const std::string &GetDisplayText() const { return mDisplayText; }
    const std::string &GetTop1Text() const { return mTopText; }
    UBYTE GetColour() const { return mColour; }
    UBYTE GetRotaryColour() const { return mRotaryColour; }
    bool GetPeaking() const { return mPeaking; }
    UBYTE GetLowerDisplayType() const { return mLowerDisplayType; }
    UBYTE GetStripIndex() const { return mStripIndex; }
    UBYTE GetSurfaceStrip() const { return mSurfaceStrip; }
    UBYTE GetTextTimeout() const { return mTextTimeout; }
    UWORD GetPanRotaryValue() const { return mPanRotary; }
    UWORD GetGainRotaryRangeLower() const { return mGainRotaryLower; }
    UWORD GetGainRotaryRangeUpper() const { return mGainRotaryUpper; }
    UWORD GetPanRotaryRangeLower() const { return mPanRotaryLower; }
    UWORD GetPanRotaryRangeUpper() const { return mPanRotaryUpper; }
    UWORD GetGainRotaryValue() const { return mGainRotary; }
    UWORD GetSORRotaryValue() const { return mSORRotary; }

private:
    // For the Publish helpers, base is one of the eParameter values without the strip index. For a
    // custom rotary it must already include 36 x id.
    void PublishByte(UWORD base, UBYTE value);
    void PublishWord(UWORD base, UWORD value);
    void PublishRange(UWORD base, UWORD lower, UWORD upper);
    void PublishText(UWORD base, const char *text);
    void ShowMainText(const char *text);
    // Ids come in as plain bytes, so one above 3 would index past the custom rotary arrays.
    static bool ValidCustomRotary(UBYTE id, const char *function);

    cChannelListenerOutput *mBank;
    UBYTE mStripIndex;
    UBYTE mSurfaceStrip;
    cStripDisplay *mDisplay;
    UBYTE mDisplayPosition;
    cStripLEDs *mLEDs;
    // Plain pointer to a control that can be deleted first; its destructor reports this through
    // ChannelDisconnected to the listeners still in its list.
    cChannelStripControl *mControl = nullptr;
    UBYTE mTextTimeout = 0;
    UWORD mGainRotaryLower = 0;
    // Gain and pan start with the full word range, 0 to 0xFFFF, so a value set before the first
    // range call still lies inside it.
    UWORD mGainRotaryUpper = 0xFFFF;
    UWORD mGainRotary = 0;
    UWORD mPanRotaryLower = 0;
    UWORD mPanRotaryUpper = 0xFFFF;
    UWORD mPanRotary = 0;
    UWORD mCustomValues[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mCustomLower[NUMBER_OF_CUSTOM_ROTARIES] = {};
    // Unlike gain and pan, both custom limits start at 0, so the range has no width until
    // SetCustomRotaryRange gives it one. Code that scales by upper minus lower must allow for
    // zero.
    UWORD mCustomUpper[NUMBER_OF_CUSTOM_ROTARIES] = {};
    bool mCustomLevel[NUMBER_OF_CUSTOM_ROTARIES] = {};
    UWORD mSORRotary = 0;
    bool mHasRestoreText = false;
    std::string mRestoreText;
    UBYTE mPrePostMode = SHIFT_MODE_OFF;
    bool mPreIcon = false;
    bool mOnIcon = false;
    UBYTE mMixAssignMode = SHIFT_MODE_OFF;
    bool mInDCAGroup = false;
    bool mSafe = false;
    std::string mDisplayText;
    std::string mTopText;
    bool mPeaking = false;
    UBYTE mLowerDisplayType = 0;
    UBYTE mColour = 0;
    UBYTE mRotaryColour = 0;
};
