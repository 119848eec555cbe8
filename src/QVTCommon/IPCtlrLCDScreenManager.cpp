/*
 * Turns controller moves, key changes and channel data into one-area messages for a screen, while
 * two cLCDView objects hold what each view shows at rest. Setters that belong to a view store
 * first and send only when that view is current; the plain Set methods send without storing in a
 * view. A moved controller overwrites the second middle line or the south area for a while, and
 * ActionTick counts down and resends the stored content. UpdateNewObject answers a single listener
 * from the same stored state. Published messages are built in the shared mInformMessage, so each
 * must be published before the next one is built.
 */
#include "QVTCommon/IPCtlrLCDScreenManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkingCommand.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/IPCtlrContinuousControllerSetting.h"
#include "QVTCommon/IPCtlrLCDScreenManagerUtility.h"
#include "QVTCommon/SoftControlAssignmentHelpersBase.h"
#include "QVTCommon/SoftControls/SoftControl.h"
#include "QVTCommon/SoftSettings/SoftSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace IPCtlrLCDScreenManagerDetail
{
namespace P = IPControllerScreenProtocol;

// Fader bar: 0 below -59 dB, full above +10 dB.
constexpr UWORD FADER_BOTTOM = 0x4500;
constexpr UWORD FADER_TOP = 0x8A00;
// FADER_TOP minus FADER_BOTTOM, 35328 - 17664 = 17664; it has to change together with them.
constexpr float FADER_SPAN = 17664.0f;
// Pan values 0 to 74, 37 the centre.
constexpr UWORD PAN_CENTRE = 37;
// Stretches the 74 steps of a pan over the 255 steps of the slider, about 3.45 slider steps for
// each pan step.
constexpr float PAN_FACTOR = 255.0f / 74.0f;
// Gain 0x8500 to 0xBC00.
constexpr UWORD GAIN_BOTTOM = 0x8500;
// 14080 is 0xBC00 - 0x8500, so the top gain lands on 255. A new range needs a new divisor here.
constexpr float GAIN_FACTOR = 255.0f / 14080.0f;
// Meter: 0 below -80 dB.
constexpr SLONG METER_BOTTOM = -20480;
// 80 dB in steps of 1/256 dB: 80 * 256 = 20480, which puts 0 dB at the full meter.
constexpr float METER_SPAN = 20480.0f;

// The field must hold length + 1 bytes, since the terminator goes at field[used] and used can
// equal length. Null text is stored as an empty one. strnlen stops at length, so a longer source
// is not read past the part that fits.
void CopyCut(char *field, int length, const char *text)
{
    const char *source = text != nullptr ? text : "";
    const size_t used = strnlen(source, size_t(length));
    memcpy(field, source, used);
    field[used] = '\0';
}

// Both range tests lean on the numeric order of the controller function enum: a function inserted
// between the two ends is treated as a level or a pan everywhere below.
bool IsLevelFunction(int f) { return f >= IPCTLR_CC_INPUT_LEVEL && f <= IPCTLR_CC_MATRIX_SEND_LEVEL; }
bool IsPanFunction(int f) { return f >= IPCTLR_CC_PAN && f <= IPCTLR_CC_MATRIX_SEND_PAN; }

// One link, using the same parameter number on the manager and on the screen. The ten entries
// marked true are those UpdateNewObject has a case for; the two key states and the meter have no
// stored answer there. A new entry with the flag set needs its own case in that switch.
struct sScreenLink
{
    UWORD mParameter;
    bool mSync;
};
// The order the screen takes them in: what has a value to bring first.
constexpr sScreenLink SCREEN_LINKS[] = {
    {P::P_CHANNEL_COLOUR, true},    {P::P_MIX_SEND_COLOUR, true},  {P::P_NORTH_WIDGET, true},
    {P::P_MID_AREA_TEXT_1, true},   {P::P_MID_AREA_TEXT_2, true},  {P::P_EAST_WIDGET_TYPE, true},
    {P::P_EAST_FADER_VALUE, true},  {P::P_SOUTH_WIDGET, true},     {P::P_SOUTH_GAIN_VALUE, true},
    {P::P_SOUTH_PAN_VALUE, true},   {P::P_NORTH_STATE, false},     {P::P_SOUTH_STATE, false},
    {P::P_EAST_METER_VALUE, false}};

// The short text of a key as the screen shows it: local 8-bit, cut to the
// field.
QByteArray KeyText(const cSoftControl &control)
{
    // Returned by value, so a caller that uses constData() has to keep the array alive until the
    // text is copied. The cut itself happens later, in the view's setter.
    return cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(control.GetSetting()).toLocal8Bit();
}
} // namespace IPCtlrLCDScreenManagerDetail

using namespace IPCtlrLCDScreenManagerDetail;

// ------------------------------------------------------------------ view

void cLCDView::SetNorthText(const char *text) { CopyCut(mNorthText, P::NORTH_TEXT_LENGTH, text); }
void cLCDView::SetMidAreaText1(const char *text) { CopyCut(mMidAreaText1, P::MID_AREA_TEXT_1_LENGTH, text); }
void cLCDView::SetMidAreaText2(const char *text) { CopyCut(mMidAreaText2, P::MID_AREA_TEXT_2_LENGTH, text); }
void cLCDView::SetSouthText(const char *text) { CopyCut(mSouthText, P::SOUTH_TEXT_LENGTH, text); }

// ------------------------------------------------------------ lifecycle

cIPCtlrLCDScreenManager::cIPCtlrLCDScreenManager(const char *name, cIPCtlrManager *owner,
                                                 const cSoftControlAssignmentHelpersBase *helpers)
    : cNetObject(name, P::SCREEN_MANAGER_PARAMETERS, true), mOwner(owner), mHelpers(helpers),
      mView0(new cLCDView), mView1(new cLCDView)
{
}

cIPCtlrLCDScreenManager::~cIPCtlrLCDScreenManager() = default;

void cIPCtlrLCDScreenManager::LinkToLCDScreen(const char *screenName)
{
    if (gSystemBuilder == nullptr)
    {
        ERR_TRACE("%s: no system builder to link the screen \"%s\"", GetName(), screenName ? screenName : "");
        return;
    }
    for (const sScreenLink &link : SCREEN_LINKS)
    {
        sParameterLinkingCommand command;
        // The paths are the same for each entry, so one that does not fit ends the whole loop
        // instead of trying the remaining links.
        if (!command.SetSourcePath(GetName()) || !command.SetDestinationPath(screenName != nullptr ? screenName : ""))
            return;
        command.mSourceParam = link.mParameter;
        command.mDestParam = link.mParameter;
        command.mSync = link.mSync ? 1 : 0;
        // Captures nothing and reads both names from the dropped command, so it does not depend on
        // this manager or on screenName still existing when it is called.
        command.mNotFoundCallBack = [](sParameterLinkingCommand *dropped) {
            ERR_TRACE("Screen link from \"%s\" to \"%s\" dropped: object not found", dropped->mSourcePath,
                      dropped->mDestinationPath);
        };
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

// ------------------------------------------------------- plain sending

void cIPCtlrLCDScreenManager::InformByte(UWORD parameter, UBYTE value)
{
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    Publish(parameter, mInformMessage);
}

void cIPCtlrLCDScreenManager::InformString(UWORD parameter, const char *text)
{
    const char *sent = text != nullptr ? text : "";
    // The terminator is part of the payload, so an empty text still sends one byte.
    mInformMessage.SetLength(UWORD(strlen(sent) + 1));
    mInformMessage.SetDataBufferString(sent, 0);
    Publish(parameter, mInformMessage);
}

void cIPCtlrLCDScreenManager::SetLCDChannelColour(UBYTE colour)
{
    // Stored as well as sent, because SendAllDataForCurrentView and UpdateNewObject later repeat
    // the colour from this field.
    mChannelColour = colour;
    InformByte(P::P_CHANNEL_COLOUR, colour);
}

// A north or south button: its type, a zero byte, its picture, its state
// and its text.
void cIPCtlrLCDScreenManager::PackButton(UBYTE type, const char *text, eLCDButtonImages picture, UBYTE state)
{
    // Four leading bytes plus the text and its terminator: "Mute" gives 4 + 4 + 1 = 9 bytes. The
    // text must not be null here; both callers replace null first. Nothing is published, that is
    // left to the caller.
    mInformMessage.SetLength(UWORD(4 + strlen(text) + 1));
    mInformMessage.SetDataBufferUBYTE(type, 0);
    mInformMessage.SetDataBufferUBYTE(0, 1);
    mInformMessage.SetDataBufferUBYTE(UBYTE(picture), 2);
    mInformMessage.SetDataBufferUBYTE(state, 3);
    mInformMessage.SetDataBufferString(text, 4);
}

// A text widget carries just the type and the text, so picture and state count for a button only.
// An unknown type returns before Publish; otherwise the previous content of mInformMessage would
// go out under this parameter.
void cIPCtlrLCDScreenManager::SetNorthWidget(eLCDNorthWidgetType type, const char *text, eLCDButtonImages picture,
                                             UBYTE state)
{
    const char *sent = text != nullptr ? text : "";
    const UWORD length = UWORD(strlen(sent) + 1);
    switch (type)
    {
    case LCD_NORTH_WIDGET_TEXT:
        mInformMessage.SetLength(UWORD(1 + length));
        mInformMessage.SetDataBufferUBYTE(UBYTE(type), 0);
        mInformMessage.SetDataBufferString(sent, 1);
        break;
    case LCD_NORTH_WIDGET_BUTTON: PackButton(UBYTE(type), sent, picture, state); break;
    default: ERR_TRACE("Unknown LCD North Widget Type"); return;
    }
    Publish(P::P_NORTH_WIDGET, mInformMessage);
}

void cIPCtlrLCDScreenManager::SetNorthWidgetState(UBYTE state) { InformByte(P::P_NORTH_STATE, state); }
void cIPCtlrLCDScreenManager::SetMidAreaText1(const char *text) { InformString(P::P_MID_AREA_TEXT_1, text); }
void cIPCtlrLCDScreenManager::SetMidAreaText2(const char *text) { InformString(P::P_MID_AREA_TEXT_2, text); }
void cIPCtlrLCDScreenManager::SetEastWidgetType(eLCDEastWidgetType type)
{
    InformByte(P::P_EAST_WIDGET_TYPE, UBYTE(type));
}
void cIPCtlrLCDScreenManager::SetEastWidgetFaderValue(UBYTE value) { InformByte(P::P_EAST_FADER_VALUE, value); }
void cIPCtlrLCDScreenManager::SetEastWidgetMeterUpdate(UBYTE value) { InformByte(P::P_EAST_METER_VALUE, value); }

// Leaves mShownSouthWidgetType alone, so a caller that relies on that field must set it after the
// call, as ContinuousControllerValueChanged does.
void cIPCtlrLCDScreenManager::SetSouthWidget(eLCDSouthWidgetType type, eTextHAlign alignment, const char *text,
                                             eLCDButtonImages picture, UBYTE state)
{
    const char *sent = text != nullptr ? text : "";
    const UWORD length = UWORD(strlen(sent) + 1);
    switch (type)
    {
    case LCD_SOUTH_WIDGET_TEXT:
        mInformMessage.SetLength(UWORD(2 + length));
        mInformMessage.SetDataBufferUBYTE(UBYTE(type), 0);
        mInformMessage.SetDataBufferUBYTE(UBYTE(alignment), 1);
        mInformMessage.SetDataBufferString(sent, 2);
        break;
    case LCD_SOUTH_WIDGET_BUTTON: PackButton(UBYTE(type), sent, picture, state); break;
    // A slider is sent as its bare type. Its position travels separately through the gain or pan
    // value parameter.
    case LCD_SOUTH_WIDGET_GAIN:
    case LCD_SOUTH_WIDGET_PAN:
        mInformMessage.SetLength(1);
        mInformMessage.SetDataBufferUBYTE(UBYTE(type), 0);
        break;
    default: ERR_TRACE("Unknown LCD South Widget Type"); return;
    }
    Publish(P::P_SOUTH_WIDGET, mInformMessage);
}

void cIPCtlrLCDScreenManager::SetSouthWidgetState(UBYTE state) { InformByte(P::P_SOUTH_STATE, state); }
void cIPCtlrLCDScreenManager::SetSouthGainWidgetValue(UBYTE value) { InformByte(P::P_SOUTH_GAIN_VALUE, value); }
void cIPCtlrLCDScreenManager::SetSouthPanWidgetValue(SBYTE value)
{
    // The conversion keeps the bit pattern: -127 goes out as 129 (0x81), which reads back as -127
    // when taken as a signed byte.
    InformByte(P::P_SOUTH_PAN_VALUE, UBYTE(value));
}

// ------------------------------------------------ the current view's areas

bool cIPCtlrLCDScreenManager::WriteNorthOfCurrentView(cJTNetMessage &message)
{
    const cLCDView &view = CurrentView();
    const char *text = view.GetNorthText();
    const UWORD length = UWORD(strlen(text) + 1);
    switch (view.GetNorthWidgetType())
    {
    case LCD_NORTH_WIDGET_TEXT:
        message.SetLength(UWORD(1 + length));
        message.SetDataBufferUBYTE(LCD_NORTH_WIDGET_TEXT, 0);
        message.SetDataBufferString(text, 1);
        return true;
    case LCD_NORTH_WIDGET_BUTTON:
    {
        // The picture follows the colour the control has at this moment, while the state byte
        // below follows mUpperLEDColour, the last colour KeyLEDChanged accepted. Without a control
        // the picture is the one for an unlit key.
        const UBYTE colour = mUpperKeyControl != nullptr ? UBYTE(mUpperKeyControl->GetLEDColour()) : RGB_LED_OFF;
        message.SetLength(UWORD(4 + length));
        message.SetDataBufferUBYTE(LCD_NORTH_WIDGET_BUTTON, 0);
        message.SetDataBufferUBYTE(0, 1);
        message.SetDataBufferUBYTE(UBYTE(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(colour)), 2);
        // Any colour other than off counts as lit. KeyControlChanged resets the field, so a newly
        // assigned key starts with state 0 until a colour change is reported.
        message.SetDataBufferUBYTE(mUpperLEDColour != RGB_LED_OFF ? 1 : 0, 3);
        message.SetDataBufferString(text, 4);
        return true;
    }
    default: ERR_TRACE("Unknown LCD North Widget Type"); return false;
    }
}

bool cIPCtlrLCDScreenManager::WriteSouthOfCurrentView(cJTNetMessage &message)
{
    const cLCDView &view = CurrentView();
    const char *text = view.GetSouthText();
    const UWORD length = UWORD(strlen(text) + 1);
    switch (view.GetSouthWidgetType())
    {
    case LCD_SOUTH_WIDGET_GAIN:
    case LCD_SOUTH_WIDGET_PAN:
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(view.GetSouthWidgetType()), 0);
        return true;
    case LCD_SOUTH_WIDGET_TEXT:
        message.SetLength(UWORD(2 + length));
        message.SetDataBufferUBYTE(LCD_SOUTH_WIDGET_TEXT, 0);
        // Text coming from a view is centred; another alignment is possible only through
        // SetSouthWidget.
        message.SetDataBufferUBYTE(TEXT_HALIGN_CENTRE, 1);
        message.SetDataBufferString(text, 2);
        return true;
    case LCD_SOUTH_WIDGET_BUTTON:
    {
        // As in the north area, the control gives the picture and the stored LED colour gives the
        // state.
        const UBYTE colour = mLowerKeyControl != nullptr ? UBYTE(mLowerKeyControl->GetLEDColour()) : RGB_LED_OFF;
        message.SetLength(UWORD(4 + length));
        message.SetDataBufferUBYTE(LCD_SOUTH_WIDGET_BUTTON, 0);
        message.SetDataBufferUBYTE(0, 1);
        message.SetDataBufferUBYTE(UBYTE(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(colour)), 2);
        message.SetDataBufferUBYTE(mLowerLEDColour != RGB_LED_OFF ? 1 : 0, 3);
        message.SetDataBufferString(text, 4);
        return true;
    }
    default: ERR_TRACE("Unknown LCD South Widget Type"); return false;
    }
}

void cIPCtlrLCDScreenManager::SendNorthWidgetDataForCurrentView()
{
    if (WriteNorthOfCurrentView(mInformMessage))
        Publish(P::P_NORTH_WIDGET, mInformMessage);
}

void cIPCtlrLCDScreenManager::SendSouthWidgetDataForCurrentView()
{
    // On failure the shown type stays as it was, because nothing reached the screen.
    if (!WriteSouthOfCurrentView(mInformMessage))
        return;
    Publish(P::P_SOUTH_WIDGET, mInformMessage);
    // Records that the view's own widget is back. The next gain or pan step compares against this
    // and so knows that it has to bring its slider up again.
    mShownSouthWidgetType = CurrentView().GetSouthWidgetType();
}

void cIPCtlrLCDScreenManager::SendEastWidgetDataForCurrentView()
{
    InformByte(P::P_EAST_WIDGET_TYPE, UBYTE(CurrentView().GetEastWidgetType()));
}

// Repeats the colour, texts and widget types, but not the fader, pan, gain or meter values.
// Running revert counters are not stopped: when they expire, they resend the areas of whichever
// view is current by then.
void cIPCtlrLCDScreenManager::SendAllDataForCurrentView()
{
    InformByte(P::P_CHANNEL_COLOUR, mChannelColour);
    InformString(P::P_MID_AREA_TEXT_1, CurrentView().GetMidAreaText1());
    InformString(P::P_MID_AREA_TEXT_2, CurrentView().GetMidAreaText2());
    SendNorthWidgetDataForCurrentView();
    SendSouthWidgetDataForCurrentView();
    SendEastWidgetDataForCurrentView();
}

// Looks at the main controller's function alone, not the shift one. While it holds, view and key
// changes are stored but not sent.
bool cIPCtlrLCDScreenManager::SourceSelectorOwnsScreen() const
{
    return mControllerFunction == IPCTLR_CC_SOURCE_SELECTOR_LEVEL ||
           mControllerFunction == IPCTLR_CC_SOURCE_SELECTOR_SOURCE;
}

bool cIPCtlrLCDScreenManager::ChannelExists(const sChannelStripKey &key) const
{
    return mHelpers != nullptr && mHelpers->ChannelExists(key);
}

void cIPCtlrLCDScreenManager::CurrentViewChanged(UBYTE view)
{
    // Checked before the cast, because CurrentView() would take any value other than LCD_VIEW_1
    // for view 0.
    if (view >= NUMBER_OF_LCD_VIEWS)
    {
        ERR_TRACE("View type %d is not valid", int(view));
        return;
    }
    // Stored even when the source selector holds the screen, so later sends and replies already
    // use the new view.
    mCurrentView = eLCDViewType(view);
    if (!SourceSelectorOwnsScreen())
        SendAllDataForCurrentView();
}

// ------------------------------------------------------------ view texts

void cIPCtlrLCDScreenManager::SetChannelName(const char *text)
{
    // The text goes into the view first and is then sent from there, so the screen gets the cut
    // version, and null has become an empty text.
    mView0->SetMidAreaText2(text);
    if (mCurrentView == LCD_VIEW_0)
        InformString(P::P_MID_AREA_TEXT_2, mView0->GetMidAreaText2());
}

void cIPCtlrLCDScreenManager::SetChannelTypeName(const char *text)
{
    mView1->SetMidAreaText1(text);
    if (mCurrentView == LCD_VIEW_1)
        InformString(P::P_MID_AREA_TEXT_1, mView1->GetMidAreaText1());
}

void cIPCtlrLCDScreenManager::SetChannelTypeNumber(UBYTE number)
{
    // Room for the largest case: number 255 shows as "256", and number 0 as "1".
    char text[8];
    std::snprintf(text, sizeof(text), "%d", int(number) + 1);
    mView1->SetMidAreaText2(text);
    if (mCurrentView == LCD_VIEW_1)
        InformString(P::P_MID_AREA_TEXT_2, mView1->GetMidAreaText2());
}

void cIPCtlrLCDScreenManager::SetMixChannelName(const char *text)
{
    // Forces the south area of view 1 to a text before filling it, since the text is shown on its
    // own only with that type.
    mView1->SetSouthWidgetType(LCD_SOUTH_WIDGET_TEXT);
    mView1->SetSouthText(text);
    if (mCurrentView == LCD_VIEW_1)
        SendSouthWidgetDataForCurrentView();
}

// ------------------------------------------------------------------ keys

void cIPCtlrLCDScreenManager::UpperSwitchSoftControlFunctionChanged(const cSoftControl *control)
{
    KeyControlChanged(true, control);
}

void cIPCtlrLCDScreenManager::LowerSwitchSoftControlFunctionChanged(const cSoftControl *control)
{
    KeyControlChanged(false, control);
}

void cIPCtlrLCDScreenManager::KeyControlChanged(bool upper, const cSoftControl *control)
{
    (upper ? mUpperKeyControl : mLowerKeyControl) = control;
    // A key that does something shows as a button with its text; an unused
    // one, or none, as an empty text.
    const bool button = control != nullptr && control->GetSetting().GetFunction() != SOFT_FUNCTION_UNUSED;
    // Kept in a local until the view has copied it, because constData() points into this array.
    const QByteArray text = button ? KeyText(*control) : QByteArray();
    if (upper)
    {
        // Keys are written to view 0 only. View 1 keeps its own north and south areas whatever the
        // keys do.
        mView0->SetNorthWidgetType(button ? LCD_NORTH_WIDGET_BUTTON : LCD_NORTH_WIDGET_TEXT);
        mView0->SetNorthText(text.constData());
    }
    else
    {
        mView0->SetSouthWidgetType(button ? LCD_SOUTH_WIDGET_BUTTON : LCD_SOUTH_WIDGET_TEXT);
        mView0->SetSouthText(text.constData());
    }
    (upper ? mUpperLEDColour : mLowerLEDColour) = RGB_LED_OFF;
    // The control, view 0 and the LED colour are updated before this exit, so a later switch to
    // view 0 sends the right key. The LED reset also has to precede the send below, which takes
    // its state byte from that field.
    if (mCurrentView != LCD_VIEW_0 || SourceSelectorOwnsScreen())
        return;
    if (upper)
        SendNorthWidgetDataForCurrentView();
    else
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::UpperLEDStateChanged(eRGBLEDColours colour)
{
    // Taken from the current view, so with a text in the north area a colour change sends nothing.
    const bool button = CurrentView().GetNorthWidgetType() == LCD_NORTH_WIDGET_BUTTON;
    KeyLEDChanged(mUpperKeyControl, mUpperLEDColour, button, P::P_NORTH_STATE, colour);
}

void cIPCtlrLCDScreenManager::LowerLEDStateChanged(eRGBLEDColours colour)
{
    const bool button = CurrentView().GetSouthWidgetType() == LCD_SOUTH_WIDGET_BUTTON;
    KeyLEDChanged(mLowerKeyControl, mLowerLEDColour, button, P::P_SOUTH_STATE, colour);
}

void cIPCtlrLCDScreenManager::KeyLEDChanged(const cSoftControl *control, eRGBLEDColours &shown, bool button,
                                            UWORD stateParameter, eRGBLEDColours colour)
{
    // `shown` changes only when a state is really sent. Repeated reports of the same colour end
    // here and cause no traffic.
    if (control == nullptr || colour == shown || !button)
        return;
    shown = colour;
    // Only lit or unlit is sent. Going from one lit colour to another sends 1 again and does not
    // send a new picture.
    InformByte(stateParameter, colour != RGB_LED_OFF ? 1 : 0);
}

// ------------------------------------------------------------ controllers

void cIPCtlrLCDScreenManager::ContinuousControllerFunctionChanged(const cIPCtlrContinuousControllerSetting &setting,
                                                                  bool shift)
{
    ContinuousControllerFunctionChanged(setting.GetFunction(), setting.GetFirstKey(), shift);
}

void cIPCtlrLCDScreenManager::ContinuousControllerFunctionChanged(eIPCtlrContinuousControllerFunction function,
                                                                  const sChannelStripKey &firstKey, bool shift)
{
    if (shift)
    {
        // A shift function changes nothing on the screen by itself. It matters once a shift value
        // arrives or the rotary switch is pressed.
        mShiftControllerFunction = function;
        return;
    }
    // Set ahead of the rest because SourceSelectorOwnsScreen reads it.
    mControllerFunction = function;
    eLCDEastWidgetType east = LCD_EAST_WIDGET_NONE;
    const bool exists = ChannelExists(firstKey);
    if (function == IPCTLR_CC_SOURCE_SELECTOR_LEVEL || function == IPCTLR_CC_SOURCE_SELECTOR_SOURCE)
    {
        SetChannelTypeName("");
        east = LCD_EAST_WIDGET_FADER_AND_METER;
    }
    else if (exists && IsLevelFunction(function))
    {
        // Names the kind of send for view 1; the other level functions leave that line empty.
        SetChannelTypeName(function == IPCTLR_CC_AUX_SEND_LEVEL      ? "Aux"
                           : function == IPCTLR_CC_FX_SEND_LEVEL     ? "Fx"
                           : function == IPCTLR_CC_MATRIX_SEND_LEVEL ? "Mtx"
                                                                     : "");
        SetChannelTypeNumber(firstKey.mChannelStripNumber);
        // A DCA level gets the bar without a meter, the other levels get both.
        east = function == IPCTLR_CC_DCA_LEVEL ? LCD_EAST_WIDGET_FADER : LCD_EAST_WIDGET_FADER_AND_METER;
    }
    else
    {
        // Nothing of a channel to show: no name, no colour, no number.
        SetChannelName("");
        // This branch is reached by pan, gain and unused functions as well as by a level whose
        // strip does not exist. The field is cleared too, so that replies to new listeners carry
        // the same colour as the message.
        mChannelColour = LCD_BACKLIGHT_OFF;
        InformByte(P::P_CHANNEL_COLOUR, mChannelColour);
        // A strip that exists keeps its type name even though its function is not a level.
        if (!exists)
            SetChannelTypeName("");
        // Written directly, because SetChannelTypeNumber turns each number into digits and cannot
        // produce an empty text.
        mView1->SetMidAreaText2("");
        if (mCurrentView == LCD_VIEW_1)
            InformString(P::P_MID_AREA_TEXT_2, mView1->GetMidAreaText2());
    }
    // Both views get the same east widget, so changing the view does not change the bar or meter.
    mView0->SetEastWidgetType(east);
    mView1->SetEastWidgetType(east);
    SendEastWidgetDataForCurrentView();
}

// The lower limit is tested before subtracting, which would otherwise give a negative result.
// Example: 0x8000 is 32768 - 17664 = 15104 above the bottom, 15104 / 17664 * 255 = 218.04, so 218.
// FADER_TOP itself gives 255.
UBYTE cIPCtlrLCDScreenManager::FaderValue(UWORD value)
{
    if (value < FADER_BOTTOM)
        return 0;
    if (value > FADER_TOP)
        return 255;
    return UBYTE(std::min(255.0f, std::trunc(float(value - FADER_BOTTOM) / FADER_SPAN * 255.0f)));
}

SBYTE cIPCtlrLCDScreenManager::PanValue(UWORD value)
{
    // Shifts the 0 to 255 scale so that the centre is 0: 37 gives 127.5 + 0.5 - 128 = 0, 0 gives
    // -127.5, cut to -127, and 74 gives 127.5, cut to 127. Larger values are held at 127.
    const float pan = std::trunc(float(value) * PAN_FACTOR + 0.5f - 128.0f);
    return SBYTE(std::max(-127.0f, std::min(127.0f, pan)));
}

UBYTE cIPCtlrLCDScreenManager::GainValue(UWORD value)
{
    // Subtracts as floats, so a value below the bottom turns negative and is raised to 0 instead
    // of wrapping. Example: 0xA000 is 6912 above the bottom, 6912 * 255 / 14080 = 125.18, so 125.
    const float gain = std::trunc((float(value) - float(GAIN_BOTTOM)) * GAIN_FACTOR);
    return UBYTE(std::max(0.0f, std::min(255.0f, gain)));
}

UBYTE cIPCtlrLCDScreenManager::MeterValue(SWORD level)
{
    if (SLONG(level) < METER_BOTTOM)
        return 0;
    // Example: -20 dB is -5120, and 15360 / 20480 * 255 = 191.25 gives 191. Levels above 0 dB
    // would exceed 255 and are limited to it.
    const float meter = std::trunc(float(SLONG(level) - METER_BOTTOM) / METER_SPAN * 255.0f);
    return UBYTE(std::min(255.0f, meter));
}

void cIPCtlrLCDScreenManager::LevelText(UWORD value, char (&text)[16])
{
    // Zero stands for no level at all and is caught before the conversion to dB.
    if (value == 0)
    {
        std::snprintf(text, sizeof(text), "-Inf ");
        return;
    }
    const float gain = float(UWORDToGain(value)) / 256.0f;
    // Cuts towards zero rather than rounding: -0.27 dB becomes -2 tenths and reads " -0.2", while
    // -0.15 dB becomes -1 and falls into the case below.
    float tenths = std::trunc(10.0f * gain);
    // Just below 0 dB reads as 0.0, never as a negative zero or -0.1.
    if (tenths == -1.0f || tenths == 0.0f)
        tenths = 0.0f;
    std::snprintf(text, sizeof(text), "%5.1f", double(tenths / 10.0f));
}

void cIPCtlrLCDScreenManager::PanText(UWORD value, char (&text)[16])
{
    // All three forms are six characters wide: 40 reads "R    3", 37 reads "     0" and 0 reads "L
    // 37". The tests also keep both unsigned differences positive.
    if (value > PAN_CENTRE)
        std::snprintf(text, sizeof(text), "R   %2u", unsigned(value - PAN_CENTRE));
    else if (value == PAN_CENTRE)
        std::snprintf(text, sizeof(text), "     0");
    else
        std::snprintf(text, sizeof(text), "L   %2u", unsigned(PAN_CENTRE - value));
}

void cIPCtlrLCDScreenManager::StartTextRevert()
{
    // Each call starts the full time again, so the value stays visible while the controller keeps
    // moving. The wake is needed because ActionTick rests when both counters are 0.
    mTextRevertCounter = REVERT_TICKS;
    WakeTicks();
}

void cIPCtlrLCDScreenManager::StartSouthRevert()
{
    mSouthRevertCounter = REVERT_TICKS;
    WakeTicks();
}

void cIPCtlrLCDScreenManager::ContinuousControllerValueChanged(UWORD value, bool showText, bool shift)
{
    // Shift selects which of the two remembered functions gives the value its meaning; the value
    // itself carries no unit.
    const int function = int(shift ? mShiftControllerFunction : mControllerFunction);
    if (function > IPCTLR_CC_SOURCE_SELECTOR_LEVEL || function < IPCTLR_CC_UNUSED)
    {
        ERR_TRACE("Invalid CC function type");
        return;
    }
    char text[16];
    // Set when this step should bring a slider into the south area. Level moves leave that area
    // alone.
    bool southStep = false;
    if (function == IPCTLR_CC_UNUSED)
        return;
    if (IsLevelFunction(function))
    {
        if (showText)
        {
            LevelText(value, text);
            InformString(P::P_MID_AREA_TEXT_2, text);
            StartTextRevert();
        }
        // Kept and sent even without text. The bar has no revert counter and stays at the new
        // value.
        mFaderValue = FaderValue(value);
        InformByte(P::P_EAST_FADER_VALUE, mFaderValue);
    }
    else if (IsPanFunction(function))
    {
        // Without showText the pan value is still sent and remembered, but the slider is not
        // brought up and no counter starts.
        mPendingSouthWidgetType = LCD_SOUTH_WIDGET_PAN;
        mPanValue = PanValue(value);
        if (showText)
        {
            PanText(value, text);
            InformString(P::P_MID_AREA_TEXT_2, text);
            StartTextRevert();
            southStep = true;
        }
        InformByte(P::P_SOUTH_PAN_VALUE, UBYTE(mPanValue));
    }
    else if (function == IPCTLR_CC_GAIN)
    {
        // Gain brings up its slider whatever showText says and writes no text of its own.
        mPendingSouthWidgetType = LCD_SOUTH_WIDGET_GAIN;
        mGainValue = GainValue(value);
        InformByte(P::P_SOUTH_GAIN_VALUE, mGainValue);
        StartTextRevert();
        southStep = true;
    }
    else // the source selector's level
    {
        mFaderValue = FaderValue(value);
        InformByte(P::P_EAST_FADER_VALUE, mFaderValue);
    }
    if (!southStep)
        return;
    // The slider type is sent on the first step only; further steps send just the value. When the
    // view has come back, the shown type differs again and the next step resends it.
    if (mPendingSouthWidgetType != mShownSouthWidgetType)
    {
        SetSouthWidget(mPendingSouthWidgetType);
        mShownSouthWidgetType = mPendingSouthWidgetType;
    }
    StartSouthRevert();
}

void cIPCtlrLCDScreenManager::RotarySwitchStateChanged(bool pressed)
{
    if (!pressed)
    {
        // Release puts the view's south area back whatever the shift function is, which also
        // covers a function that changed while the switch was held.
        SendSouthWidgetDataForCurrentView();
        return;
    }
    if (IsPanFunction(mShiftControllerFunction))
    {
        // Shows the last known pan position without waiting for a move. No revert counter is
        // started here; the release ends the display.
        SetSouthWidget(LCD_SOUTH_WIDGET_PAN);
        InformByte(P::P_SOUTH_PAN_VALUE, UBYTE(mPanValue));
    }
}

void cIPCtlrLCDScreenManager::SetChannelMeter(SWORD level) { InformByte(P::P_EAST_METER_VALUE, MeterValue(level)); }

// ------------------------------------------------------ net-object entries

void cIPCtlrLCDScreenManager::ActionTick()
{
    // Nothing to count down: rest until a shown value starts a counter.
    if (mTextRevertCounter == 0 && mSouthRevertCounter == 0)
    {
        RestFromTicks();
        return;
    }
    // The test for 0 comes before the decrement, since an unsigned byte would wrap from 0 to 255.
    // Set to 75, the counter reaches 0 on the 75th tick and the stored text is sent once.
    // ClearTextRevertCounter skips that send by setting it to 0 directly.
    if (mTextRevertCounter != 0 && --mTextRevertCounter == 0)
        InformString(P::P_MID_AREA_TEXT_2, CurrentView().GetMidAreaText2());
    // Counted apart from the text, because a pan or gain slider and a value text can start and end
    // at different times.
    if (mSouthRevertCounter != 0 && --mSouthRevertCounter == 0)
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case P::P_IN_CHANNEL_COLOUR:
        if (message.GetLength() < 1)
        {
            ERR_TRACE("%s: empty channel colour ignored", GetName());
            return;
        }
        SetLCDChannelColour(message.GetDataBufferUBYTE(0));
        return;
    // Accepted and dropped here, so that it does not reach the base class through the default
    // case.
    case P::P_IN_IGNORED: return;
    case P::P_IN_CHANNEL_NAME:
    {
        // Within the payload, terminated or not; the view cuts it.
        char name[P::MID_AREA_TEXT_2_LENGTH + 1] = {};
        // At most the field length is copied into a zeroed buffer one byte longer, so the name is
        // terminated even when the payload is not.
        const int length = std::min(message.GetDataBufferStringLength(0), int(P::MID_AREA_TEXT_2_LENGTH));
        if (length > 0)
            memcpy(name, message.GetDataBuffer(), size_t(length));
        SetChannelName(name);
        return;
    }
    case P::P_IN_METER_LEVEL:
        // The level is a signed 16-bit value, so a shorter payload cannot hold one.
        if (message.GetLength() < 2)
        {
            ERR_TRACE("%s: meter level of %d bytes ignored", GetName(), int(message.GetLength()));
            return;
        }
        SetChannelMeter(message.GetDataBufferSWORD(0));
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cIPCtlrLCDScreenManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // Builds the same payload layouts as the published messages, but in mMessage and for one
    // listener. Texts and widgets come from the view, so a value or slider shown only for the
    // moment is not part of the answer.
    switch (sourceMethod)
    {
    case P::P_CHANNEL_COLOUR:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mChannelColour, 0);
        break;
    case P::P_MIX_SEND_COLOUR:
        mMessage.SetLength(1);
        // No mix send colour is kept in this class, so the answer is a constant 0.
        mMessage.SetDataBufferUBYTE(0, 0);
        break;
    case P::P_NORTH_WIDGET:
        // An unknown widget type has already been traced; returning here avoids replying with
        // whatever mMessage held before.
        if (!WriteNorthOfCurrentView(mMessage))
            return;
        break;
    case P::P_MID_AREA_TEXT_1:
    case P::P_MID_AREA_TEXT_2:
    {
        const char *text = sourceMethod == P::P_MID_AREA_TEXT_1 ? CurrentView().GetMidAreaText1()
                                                                : CurrentView().GetMidAreaText2();
        mMessage.SetLength(UWORD(strlen(text) + 1));
        mMessage.SetDataBufferString(text, 0);
        break;
    }
    case P::P_EAST_WIDGET_TYPE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(CurrentView().GetEastWidgetType()), 0);
        break;
    case P::P_EAST_FADER_VALUE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mFaderValue, 0);
        break;
    case P::P_SOUTH_WIDGET:
        if (!WriteSouthOfCurrentView(mMessage))
            return;
        break;
    case P::P_SOUTH_GAIN_VALUE:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mGainValue, 0);
        break;
    case P::P_SOUTH_PAN_VALUE:
        mMessage.SetLength(1);
        // Writes the signed byte directly; the wire value matches the UBYTE cast used when a pan
        // value is published.
        mMessage.SetDataBufferSBYTE(mPanValue, 0);
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    // Shared end of all the cases that filled mMessage; the default case has left through the base
    // class before this point.
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}
