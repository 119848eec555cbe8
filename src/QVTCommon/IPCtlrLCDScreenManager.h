// What the LCD screen of one strip of an IP controller shows: a north area
// (a text or a key picture), two middle lines, an east area (fader bar,
// meter, both or nothing) and a south area (a text, a key picture, or a gain
// or pan slider). The screen manager keeps two views of the screen, fills
// them from the strip's keys, its controller's function, the channel's name,
// colour and meter, and sends them area by area to its listeners: the
// unit's "IP Controller LCD Screen %02d" once LinkToLCDScreen has linked it,
// or the simulator's screen. A controller move is shown for 75 ticks (1.5 s)
// and the view then comes back.
//
// The owning IP-controller manager makes one per screen, named
// "<display name> LCD Screen Manager %02d" (IPControllerScreenProtocol.h),
// and tells it the keys, LED colours, controller functions and values and
// the view. Parameters and payloads: IPControllerScreenProtocol.h.
//
// Dispatch thread only, like every net object.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/Protocol/IPControllerHolderProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/RGBLEDColours.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <memory>

class cIPCtlrContinuousControllerSetting;
class cIPCtlrManager;
class cSoftControl;
class cSoftControlAssignmentHelpersBase;

// One view of one screen: the three area types and the four texts, each
// text cut to its field and always terminated.
class cLCDView
{
public:
    cLCDView() = default;
    virtual ~cLCDView() = default;

    void SetNorthWidgetType(eLCDNorthWidgetType type) { mNorthWidgetType = type; }
    void SetEastWidgetType(eLCDEastWidgetType type) { mEastWidgetType = type; }
    void SetSouthWidgetType(eLCDSouthWidgetType type) { mSouthWidgetType = type; }
    void SetNorthText(const char *text);
    void SetMidAreaText1(const char *text);
    void SetMidAreaText2(const char *text);
    void SetSouthText(const char *text);

    eLCDNorthWidgetType GetNorthWidgetType() const { return mNorthWidgetType; }
    eLCDEastWidgetType GetEastWidgetType() const { return mEastWidgetType; }
    eLCDSouthWidgetType GetSouthWidgetType() const { return mSouthWidgetType; }
    const char *GetNorthText() const { return mNorthText; }
    const char *GetMidAreaText1() const { return mMidAreaText1; }
    const char *GetMidAreaText2() const { return mMidAreaText2; }
    const char *GetSouthText() const { return mSouthText; }

private:
    eLCDNorthWidgetType mNorthWidgetType = LCD_NORTH_WIDGET_TEXT;
    eLCDEastWidgetType mEastWidgetType = LCD_EAST_WIDGET_NONE;
    eLCDSouthWidgetType mSouthWidgetType = LCD_SOUTH_WIDGET_TEXT;
    char mNorthText[IPControllerScreenProtocol::NORTH_TEXT_LENGTH + 1] = {};
    char mMidAreaText1[IPControllerScreenProtocol::MID_AREA_TEXT_1_LENGTH + 1] = {};
    char mMidAreaText2[IPControllerScreenProtocol::MID_AREA_TEXT_2_LENGTH + 1] = {};
    char mSouthText[IPControllerScreenProtocol::SOUTH_TEXT_LENGTH + 1] = {};
};

class cIPCtlrLCDScreenManager : public cNetObject
{
public:
    // Ticks a shown value takes to fall back to the view.
    static constexpr UBYTE REVERT_TICKS = 75;

    // Registers the net object (17 parameters, ticked). `owner` may be
    // null; `helpers` (whether a strip exists in the mixer) may come later
    // through SetAssignmentHelpers: until then no strip exists.
    cIPCtlrLCDScreenManager(const char *name, cIPCtlrManager *owner,
                            const cSoftControlAssignmentHelpersBase *helpers = nullptr);
    ~cIPCtlrLCDScreenManager() override;

    void SetAssignmentHelpers(const cSoftControlAssignmentHelpersBase *helpers) { mHelpers = helpers; }
    cIPCtlrManager *GetOwner() const { return mOwner; }

    // Queues the thirteen one-way links of 0x1000 to 0x100C to the same
    // parameters of the screen object `screenName` ("<host>/IP Controller
    // LCD Screen 01" for a unit's screen); the first ten with the sync flag.
    void LinkToLCDScreen(const char *screenName);

    // Sent as they are; the views are untouched.
    void SetLCDChannelColour(UBYTE colour);
    void SetNorthWidget(eLCDNorthWidgetType type, const char *text, eLCDButtonImages picture = LCD_BUTTON_IMAGE_OFF,
                        UBYTE state = 0);
    void SetNorthWidgetState(UBYTE state);
    void SetMidAreaText1(const char *text);
    void SetMidAreaText2(const char *text);
    void SetEastWidgetType(eLCDEastWidgetType type);
    void SetEastWidgetFaderValue(UBYTE value);
    void SetEastWidgetMeterUpdate(UBYTE value);
    void SetSouthWidget(eLCDSouthWidgetType type, eTextHAlign alignment = TEXT_HALIGN_CENTRE, const char *text = "",
                        eLCDButtonImages picture = LCD_BUTTON_IMAGE_OFF, UBYTE state = 0);
    void SetSouthWidgetState(UBYTE state);
    void SetSouthGainWidgetValue(UBYTE value);
    void SetSouthPanWidgetValue(SBYTE value);

    // View 1's first middle line, view 1's second (the number plus 1),
    // view 0's second, view 1's south text; each sent when its view shows.
    void SetChannelTypeName(const char *text);
    void SetChannelTypeNumber(UBYTE number);
    void SetChannelName(const char *text);
    void SetMixChannelName(const char *text);

    // The strip's upper and lower key switch controls (null for none). The
    // manager keeps the pointer: the caller tells the new control (or null)
    // before it deletes the old one.
    void UpperSwitchSoftControlFunctionChanged(const cSoftControl *control);
    void LowerSwitchSoftControlFunctionChanged(const cSoftControl *control);
    void UpperLEDStateChanged(eRGBLEDColours colour);
    void LowerLEDStateChanged(eRGBLEDColours colour);

    // The function and first strip of the strip's main controller (shift
    // false) or of its shift controller (shift true).
    void ContinuousControllerFunctionChanged(eIPCtlrContinuousControllerFunction function,
                                             const sChannelStripKey &firstKey, bool shift);
    void ContinuousControllerFunctionChanged(const cIPCtlrContinuousControllerSetting &setting, bool shift);
    // A controller's new value in the units of its function.
    void ContinuousControllerValueChanged(UWORD value, bool showText, bool shift);
    void RotarySwitchStateChanged(bool pressed);
    // Drops a pending return of the texts to the view's own (a choice
    // display takes the screen over).
    void ClearTextRevertCounter() { mTextRevertCounter = 0; }
    // A meter level in 1/256 dB.
    void SetChannelMeter(SWORD level);

    // A view of 2 or more is traced and changes nothing.
    void CurrentViewChanged(UBYTE view);
    void SendAllDataForCurrentView();
    void SendNorthWidgetDataForCurrentView();
    void SendSouthWidgetDataForCurrentView();
    void SendEastWidgetDataForCurrentView();

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // For the owner's and tests' looks.
    eLCDViewType GetCurrentView() const { return mCurrentView; }
    const cLCDView &GetView(eLCDViewType view) const { return view == LCD_VIEW_1 ? *mView1 : *mView0; }
    UBYTE GetChannelColour() const { return mChannelColour; }
    UBYTE GetFaderValue() const { return mFaderValue; }
    SBYTE GetPanValue() const { return mPanValue; }
    UBYTE GetGainValue() const { return mGainValue; }
    eLCDSouthWidgetType GetShownSouthWidgetType() const { return mShownSouthWidgetType; }

    // The screen's byte values of a controller value and a meter level,
    // each limited to its byte.
    static UBYTE FaderValue(UWORD value);
    static SBYTE PanValue(UWORD value);
    static UBYTE GainValue(UWORD value);
    static UBYTE MeterValue(SWORD level);
    // The texts a level (1 to 6) and a pan (7 to 10) value show.
    static void LevelText(UWORD value, char (&text)[16]);
    static void PanText(UWORD value, char (&text)[16]);

private:
    cLCDView &CurrentView() { return mCurrentView == LCD_VIEW_1 ? *mView1 : *mView0; }
    bool SourceSelectorOwnsScreen() const;
    bool ChannelExists(const sChannelStripKey &key) const;
    void PackButton(UBYTE type, const char *text, eLCDButtonImages picture, UBYTE state);
    // The upper (north) or lower (south) key's control and LED, for both
    // keys alike; an LED shows only while its key shows as a button.
    void KeyControlChanged(bool upper, const cSoftControl *control);
    void KeyLEDChanged(const cSoftControl *control, eRGBLEDColours &shown, bool button, UWORD stateParameter,
                       eRGBLEDColours colour);

    // The payloads of 0x1002 and 0x1009 for the current view; false (traced)
    // for an unknown type.
    bool WriteNorthOfCurrentView(cJTNetMessage &message);
    bool WriteSouthOfCurrentView(cJTNetMessage &message);
    void InformByte(UWORD parameter, UBYTE value);
    void InformString(UWORD parameter, const char *text);
    void StartTextRevert();
    void StartSouthRevert();

    cIPCtlrManager *mOwner;
    const cSoftControlAssignmentHelpersBase *mHelpers;
    eLCDViewType mCurrentView = LCD_VIEW_0;
    std::unique_ptr<cLCDView> mView0;
    std::unique_ptr<cLCDView> mView1;
    UBYTE mChannelColour = LCD_BACKLIGHT_OFF;
    const cSoftControl *mUpperKeyControl = nullptr;
    const cSoftControl *mLowerKeyControl = nullptr;
    eRGBLEDColours mUpperLEDColour = RGB_LED_OFF;
    eRGBLEDColours mLowerLEDColour = RGB_LED_OFF;
    UBYTE mTextRevertCounter = 0;
    UBYTE mSouthRevertCounter = 0;
    UBYTE mFaderValue = 0;
    SBYTE mPanValue = 0;
    UBYTE mGainValue = 0;
    eLCDSouthWidgetType mPendingSouthWidgetType = LCD_SOUTH_WIDGET_TEXT;
    eLCDSouthWidgetType mShownSouthWidgetType = LCD_SOUTH_WIDGET_TEXT;
    eIPCtlrContinuousControllerFunction mControllerFunction = IPCTLR_CC_UNUSED;
    eIPCtlrContinuousControllerFunction mShiftControllerFunction = IPCTLR_CC_UNUSED;
};
