/*
 * Stands between one physical strip and the channel control it currently shows. Moves of the strip
 * go to the control together with this listener, and are dropped while no control is connected. In
 * the other direction the setters write to the display and LEDs and publish the value as a strip
 * parameter through the bank. Many setters also remember the value. Timed texts are counted down
 * by ActionTick, which then brings back the text given for restoring or asks the control for its
 * current one.
 */
#include "Surface/Core/SurfaceChannels/ChannelListener.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/Trace.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <algorithm>
#include <cstring>

namespace ChannelListenerDetail
{
// What a strip's text parameter carries at most, terminator included.
constexpr size_t MAX_TEXT = 32;

const char *ShortTypeText(eChannelStripType type)
{
    // A type without a case gives an empty text, so SetMixChannelIcon then blanks the bottom line.
    switch (type)
    {
    case INPUT_CHANNEL: return "Ip";
    case MONO_GROUP_CHANNEL: return "Grp";
    case STEREO_GROUP_CHANNEL: return "SGrp";
    case MONO_AUX_CHANNEL: return "Aux";
    case STEREO_AUX_CHANNEL: return "SAux";
    case MONO_FX_SEND_CHANNEL: return "FX";
    case STEREO_FX_SEND_CHANNEL: return "StFX";
    case MONO_MATRIX_CHANNEL: return "Mtx";
    case STEREO_MATRIX_CHANNEL: return "SMtx";
    case FX_RETURN_CHANNEL: return "FXR";
    case DCA_CHANNEL: return "DCA";
    case MONO_WEDGE_CHANNEL: return "Wdg";
    case STEREO_IEM_CHANNEL: return "IEM";
    default: return "";
    }
}

UWORD FaderPositionOf(UWORD level)
{
    // The index is capped at the table's last entry, so a level beyond the table still gives a
    // usable position.
    return std::min<UWORD>(FADER_LOOKUP.GetIndex(level), FADER_LOOKUP.GetLastIndex());
}
} // namespace ChannelListenerDetail

// The same strip is addressed by three numbers: stripIndex for the bank's parameters, surfaceStrip
// for the LEDs and displayPosition for the display. They must not be interchanged. Bank, display
// and LEDs may each be null, and the setters then skip that output.
cChannelListener::cChannelListener(cChannelListenerOutput *bank, UBYTE stripIndex, UBYTE surfaceStrip,
                                   cStripDisplay *display, UBYTE displayPosition, cStripLEDs *leds)
    : mBank(bank), mStripIndex(stripIndex), mSurfaceStrip(surfaceStrip), mDisplay(display),
      mDisplayPosition(displayPosition), mLEDs(leds)
{
}

// The control must let go of this listener before it is destroyed, or it would keep a dangling
// pointer.
cChannelListener::~cChannelListener() { Disconnect(); }

// ---- Connection ------------------------------------------------------------

void cChannelListener::Connect(cChannelStripControl *control)
{
    // The old control is released before the new one is taken. mControl is set before
    // ListenerConnected, so whatever the control does with this listener during that call already
    // finds the new link. Passing null only disconnects.
    if (mControl != nullptr)
        mControl->ListenerDisconnected(this);
    mControl = control;
    if (control != nullptr)
        control->ListenerConnected(this);
}

// The counterpart of Connect for a link made from the control's side: it does not call
// ListenerConnected back. Announcing the control already held changes nothing.
void cChannelListener::ChannelConnected(cChannelStripControl *control)
{
    if (mControl != nullptr && mControl != control)
        mControl->ListenerDisconnected(this);
    mControl = control;
}

void cChannelListener::ChannelDisconnected(cChannelStripControl *control)
{
    // A control that is no longer the current one may still report its disconnection; the
    // comparison keeps that from cutting the newer link.
    if (mControl == control)
        mControl = nullptr;
}

void cChannelListener::Disconnect()
{
    if (mControl != nullptr)
        mControl->ListenerDisconnected(this);
    // With the pointer cleared, a second call, such as the destructor's after an explicit
    // Disconnect, notifies nobody.
    mControl = nullptr;
}

// ---- Moves of the physical strip -------------------------------------------

void cChannelListener::SurfaceFader(UWORD level)
{
    if (mControl != nullptr)
        mControl->SurfaceFader(level, this);
}

void cChannelListener::SurfaceFaderRaw(UWORD position)
{
    if (mControl != nullptr)
        mControl->SurfaceFaderRaw(position, this);
}

void cChannelListener::SurfaceMute(bool on)
{
    if (mControl != nullptr)
        mControl->SurfaceMute(on, this);
}

void cChannelListener::SurfacePAFL(bool on)
{
    if (mControl != nullptr)
        mControl->SurfacePAFL(on, this);
}

void cChannelListener::SurfaceMix(bool on)
{
    if (mControl != nullptr)
        mControl->SurfaceMix(on, this);
}

void cChannelListener::SurfaceSceneSafe(bool on)
{
    if (mControl != nullptr)
        mControl->SurfaceSceneSafe(on, this);
}

void cChannelListener::SurfaceTalkback(bool on)
{
    if (mControl != nullptr)
        mControl->SurfaceTalkback(on, this);
}

void cChannelListener::SurfaceGainRotary(UWORD value)
{
    if (mControl != nullptr)
        mControl->SurfaceGainRotary(value, this);
}

void cChannelListener::SurfacePanRotary(UWORD value)
{
    // The pan position is remembered even when no control is there to receive it, and SetPanRotary
    // writes the same field.
    mPanRotary = value;
    if (mControl != nullptr)
        mControl->SurfacePanRotary(value, this);
}

void cChannelListener::SurfaceSORRotary(UWORD value)
{
    if (mControl != nullptr)
        mControl->SurfaceSORRotary(value, this);
}

void cChannelListener::SurfaceCustomRotaryValue(UBYTE id, UWORD value)
{
    if (mControl != nullptr)
        mControl->SurfaceCustomRotaryValue(id, value, this);
}

void cChannelListener::ToggleOn()
{
    if (mControl != nullptr)
        mControl->ToggleOn(this);
}

void cChannelListener::TogglePre()
{
    // Unlike ToggleOn, this does not tell the control which listener asked.
    if (mControl != nullptr)
        mControl->TogglePre();
}

// ---- Publishing ------------------------------------------------------------

void cChannelListener::PublishByte(UWORD base, UBYTE value)
{
    // Parameters of one kind lie side by side, one for each strip, so the strip's own number is
    // the base plus its index.
    if (mBank != nullptr)
        mBank->PublishStripValue(UWORD(base + mStripIndex), &value, 1);
}

void cChannelListener::PublishWord(UWORD base, UWORD value)
{
    // Words travel high byte first: 0x0123 is sent as 0x01, 0x23.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    if (mBank != nullptr)
        mBank->PublishStripValue(UWORD(base + mStripIndex), bytes, 2);
}

void cChannelListener::PublishRange(UWORD base, UWORD lower, UWORD upper)
{
    // Both limits go high byte first, followed by a zero byte. A range of 0 to 1000 is sent as 00
    // 00 03 E8 00.
    const UBYTE bytes[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), 0};
    if (mBank != nullptr)
        mBank->PublishStripValue(UWORD(base + mStripIndex), bytes, 5);
}

void cChannelListener::PublishText(UWORD base, const char *text)
{
    // The buffer starts zeroed and at most 31 characters are copied, so it stays terminated even
    // when the text is cut. The length sent counts the terminator: "Aux" takes 4 bytes, and a null
    // text is sent as one zero byte.
    char bytes[ChannelListenerDetail::MAX_TEXT] = {};
    if (text != nullptr)
        std::strncpy(bytes, text, sizeof bytes - 1);
    if (mBank != nullptr)
        mBank->PublishStripValue(UWORD(base + mStripIndex), reinterpret_cast<const UBYTE *>(bytes),
                                 UWORD(std::strlen(bytes) + 1));
}

// ---- What the strip shows --------------------------------------------------

void cChannelListener::SetFader(UWORD level) { SetFaderRaw(ChannelListenerDetail::FaderPositionOf(level)); }

void cChannelListener::SetFaderRaw(UWORD position)
{
    // The bank keeps the position, and its answer decides whether anything is published.
    // GetCurrentFaderValue reads the position back from there.
    if (mBank != nullptr && mBank->StoreFaderPosition(mStripIndex, position))
        PublishWord(P_FADER, position);
}

void cChannelListener::SetMute(bool on) { PublishByte(P_MUTE, on ? 1 : 0); }
void cChannelListener::SetMix(bool on) { PublishByte(P_MIX, on ? 1 : 0); }
void cChannelListener::SetMixLED(bool on) { PublishByte(P_MIX_LED, on ? 1 : 0); }
// The byte is passed on as given, not reduced to 0 or 1 as in the neighbouring setters.
void cChannelListener::SetPAFL(UBYTE on) { PublishByte(P_PAFL, on); }

void cChannelListener::SetMeter(short first, short second)
{
    // Each signed value is split through UWORD so that negative levels keep their bit pattern: -2
    // is sent as FF FE.
    const UBYTE bytes[4] = {UBYTE(UWORD(first) >> 8), UBYTE(first), UBYTE(UWORD(second) >> 8), UBYTE(second)};
    if (mBank != nullptr)
        mBank->PublishStripValue(UWORD(P_METER + mStripIndex), bytes, 4);
}

void cChannelListener::ShowMainText(const char *text)
{
    // Shows and publishes the text without touching the timeout, which is why SetText and
    // SetTextWithTimeout set the timer and the restore text before coming here.
    mDisplayText = text != nullptr ? text : "";
    if (mDisplay != nullptr)
        mDisplay->SetText(mDisplayPosition, cStripDisplay::RECT_MAIN, mDisplayText.c_str());
    PublishText(P_TEXT, mDisplayText.c_str());
}

void cChannelListener::SetText(const char *text)
{
    // A plain text is permanent: it cancels a running timeout and forgets the text that was to
    // come back.
    mTextTimeout = 0;
    mHasRestoreText = false;
    mRestoreText.clear();
    ShowMainText(text);
}

void cChannelListener::SetTextWithTimeout(const char *text, const char *restore)
{
    // A null restore is not the same as an empty one. Null makes UpdateText ask the control when
    // the time is up, while "" blanks the text. A further call replaces the restore text and
    // starts the countdown again.
    mHasRestoreText = restore != nullptr;
    mRestoreText = restore != nullptr ? restore : "";
    mTextTimeout = TEXT_TIMEOUT_TICKS;
    ShowMainText(text);
}

void cChannelListener::WriteGainText(UWORD gain)
{
    char text[8];
    if (GainToString(gain, text, sizeof text))
        SetText(text);
}

void cChannelListener::WriteGainTextWithTimeout(UWORD gain, const char *restore)
{
    char text[8];
    if (GainToString(gain, text, sizeof text))
        SetTextWithTimeout(text, restore);
}

void cChannelListener::UpdateText()
{
    // A stored restore text takes precedence over the control's current text. With neither, the
    // countdown just stops and the text shown stays.
    if (mHasRestoreText)
    {
        // The copy is needed because SetText clears mRestoreText before it uses its argument;
        // passing the member's own characters would show an empty text.
        const std::string restore = mRestoreText;
        SetText(restore.c_str());
        return;
    }
    if (mControl != nullptr)
    {
        const std::string text = mControl->GetCurrentTextDisplay();
        SetText(text.c_str());
        return;
    }
    mTextTimeout = 0;
}

void cChannelListener::ActionTick()
{
    // Zero means that no timeout is running. Testing it first also keeps the decrement below from
    // wrapping round.
    if (mTextTimeout == 0)
        return;
    // The text changes on the tick that brings the count to zero, so a count of 3 lasts three
    // ticks.
    if (--mTextTimeout == 0)
        UpdateText();
}

void cChannelListener::SetTop1Text(const char *text)
{
    mTopText = text != nullptr ? text : "";
    if (mDisplay != nullptr)
        mDisplay->SetText(mDisplayPosition, cStripDisplay::RECT_TOP, mTopText.c_str());
    PublishText(P_TOP_TEXT, mTopText.c_str());
}

void cChannelListener::SetBottomText(const char *text)
{
    // The bottom line goes to the display alone; it is neither remembered nor published.
    if (mDisplay != nullptr)
        mDisplay->SetText(mDisplayPosition, cStripDisplay::RECT_BOTTOM, text != nullptr ? text : "");
}

void cChannelListener::SetMixChannelIcon(eChannelStripType type)
{
    SetBottomText(ChannelListenerDetail::ShortTypeText(type));
}

void cChannelListener::SetRotaryFunctionName(const char *name)
{
    if (mDisplay != nullptr)
        mDisplay->SetText(mDisplayPosition, cStripDisplay::RECT_ROTARY_NAME, name != nullptr ? name : "");
}

void cChannelListener::SetStereo(bool stereo)
{
    if (mDisplay != nullptr)
        mDisplay->SetIcon(mDisplayPosition, cStripDisplay::ICON_STEREO, stereo);
}

void cChannelListener::SetOnIcon(bool on)
{
    // The state is remembered before the display is tested, so it stays current for a strip
    // without a display.
    mOnIcon = on;
    if (mDisplay != nullptr)
        mDisplay->SetIcon(mDisplayPosition, cStripDisplay::ICON_ON, on);
    PublishByte(P_ON_ICON, on ? 1 : 0);
}

void cChannelListener::SetPreIcon(bool on)
{
    mPreIcon = on;
    if (mDisplay != nullptr)
        mDisplay->SetIcon(mDisplayPosition, cStripDisplay::ICON_PRE, on);
    PublishByte(P_PRE_ICON, on ? 1 : 0);
}

void cChannelListener::SetPrePostMode(UBYTE mode)
{
    mPrePostMode = mode;
    PublishByte(P_PRE_POST_MODE, mode);
}

void cChannelListener::SetMixAssignMode(UBYTE mode)
{
    mMixAssignMode = mode;
    PublishByte(P_MIX_ASSIGN_MODE, mode);
}

void cChannelListener::SetInDCAGroup(bool on)
{
    mInDCAGroup = on;
    if (mDisplay != nullptr)
        mDisplay->SetDCA(mDisplayPosition, on);
    PublishByte(P_IN_DCA_GROUP, on ? 1 : 0);
}

void cChannelListener::SetMutedByDCA(bool on) { PublishByte(P_MUTED_BY_DCA, on ? 1 : 0); }

void cChannelListener::SetSafeIcon(bool on)
{
    mSafe = on;
    if (mDisplay != nullptr)
        mDisplay->SetIcon(mDisplayPosition, cStripDisplay::ICON_SAFE, on);
    PublishByte(P_SAFE, on ? 1 : 0);
}

void cChannelListener::SetColour(UBYTE colour)
{
    mColour = colour;
    // The backlight is driven through the LEDs and addressed by surface strip, not by display
    // position.
    if (mLEDs != nullptr)
        mLEDs->SetLCDBacklight(mSurfaceStrip, colour);
    PublishByte(P_COLOUR, colour);
}

void cChannelListener::SetRotaryColour(UBYTE colour)
{
    mRotaryColour = colour;
    PublishByte(P_ROTARY_COLOUR, colour);
}

void cChannelListener::SetRotaryType(UBYTE type) { PublishByte(P_ROTARY_TYPE, type); }

void cChannelListener::SetLowerDisplay(UBYTE type, UBYTE value)
{
    mLowerDisplayType = type;
    // Types 0 to 7 can be drawn. Type 0 is drawn with value 0 whatever was passed, and for the
    // others the value is capped at 31, so 40 is drawn as 31.
    if (type > 7)
        ERR_TRACE("Unknown LowerDisplayType");
    else if (mDisplay != nullptr)
        mDisplay->ShowLower(mDisplayPosition, type, type == 0 ? 0 : std::min<UBYTE>(value, 31));
    // Only the type is published; the value reaches the display alone.
    PublishByte(P_LOWER_DISPLAY, type);
}

void cChannelListener::SetGainRotaryRange(UWORD lower, UWORD upper)
{
    // The limits are stored and announced as they come; the current rotary value is not adjusted
    // to them.
    mGainRotaryLower = lower;
    mGainRotaryUpper = upper;
    PublishRange(P_GAIN_ROTARY_RANGE, lower, upper);
}

void cChannelListener::SetGainRotary(UWORD value)
{
    mGainRotary = value;
    PublishWord(P_GAIN_ROTARY, value);
}

void cChannelListener::SetPanRotaryRange(UWORD lower, UWORD upper)
{
    mPanRotaryLower = lower;
    mPanRotaryUpper = upper;
    PublishRange(P_PAN_ROTARY_RANGE, lower, upper);
}

void cChannelListener::SetPanRotary(UWORD value)
{
    mPanRotary = value;
    PublishWord(P_PAN_ROTARY, value);
}

void cChannelListener::SetSORRotary(UWORD value)
{
    mSORRotary = value;
    PublishWord(P_SOR_ROTARY, value);
}

bool cChannelListener::ValidCustomRotary(UBYTE id, const char *function)
{
    // The custom rotary arrays are indexed by id, so each method that uses one asks here first. A
    // bad id is traced under the name the caller passes in.
    if (id < NUMBER_OF_CUSTOM_ROTARIES)
        return true;
    ERR_TRACE("%s: Unknown Custom Rotary ID: %d", function, int(id));
    return false;
}

void cChannelListener::SetCustomRotaryValue(UBYTE id, UWORD value)
{
    if (!ValidCustomRotary(id, "void cBankSwitcher::UpdateCustomRotaryValue(eCustomRotaryId, UBYTE, UWORD)"))
        return;
    mCustomValues[id] = value;
    // Each custom rotary has a block of its own, and PublishWord adds the strip index: rotary 2 on
    // strip 5 is P_CUSTOM_ROTARY + 2 * STRIP_BLOCK + 5.
    PublishWord(UWORD(P_CUSTOM_ROTARY + STRIP_BLOCK * id), value);
}

void cChannelListener::SetCustomRotaryRange(UBYTE id, UWORD lower, UWORD upper, bool level)
{
    if (!ValidCustomRotary(id, "void cChannelListener::SetCustomRotaryRange(eCustomRotaryId, UWORD, UWORD, bool)"))
        return;
    mCustomLower[id] = lower;
    mCustomUpper[id] = upper;
    mCustomLevel[id] = level;
    // The range goes through a bank call of its own rather than PublishRange, because the level
    // flag has to travel with it.
    if (mBank != nullptr)
        mBank->UpdateCustomRotaryRange(id, mStripIndex, lower, upper, level);
}

void cChannelListener::SetGateActive(bool on) { PublishByte(P_GATE_ACTIVE, on ? 1 : 0); }

void cChannelListener::SetGRMeter(short value)
{
    // The value goes high byte first, with a zero byte after it.
    const UBYTE bytes[3] = {UBYTE(UWORD(value) >> 8), UBYTE(value), 0};
    if (mBank != nullptr)
        mBank->PublishStripValue(UWORD(P_GR_METER + mStripIndex), bytes, 3);
}

void cChannelListener::SetPeaking(bool on)
{
    // The LED is written every time; the parameter only on a change.
    if (mLEDs != nullptr)
        mLEDs->SetPeakLED(mSurfaceStrip, on);
    // Repeats end here, so a peak that stays lit is published once, when it begins.
    if (mPeaking == on)
        return;
    mPeaking = on;
    PublishByte(P_PEAKING, on ? 1 : 0);
}

// Blanks what the strip shows but leaves the control connected. Colours, icons other than the DCA
// mark, and rotary values are not reset.
void cChannelListener::HideAll()
{
    SetFaderRaw(0);
    SetMix(false);
    SetMute(false);
    SetPAFL(0);
    SetMeter(METER_HIDDEN, 1);
    // Going through SetText also cancels a running timeout, so an earlier text cannot return on
    // the blanked strip.
    SetText("");
    SetInDCAGroup(false);
}

// ---- Queries ---------------------------------------------------------------

bool cChannelListener::GainToString(UWORD gain, char *text, size_t size)
{
    // The buffer needs at least 6 bytes. On false nothing has been written to it, and the gain
    // text methods then leave the strip's text alone.
    if (size <= 5)
    {
        ERR_TRACE("OutputSize too small");
        return false;
    }
    cChannelStripControl::GainToString(gain, text, size);
    return true;
}

UWORD cChannelListener::GetCurrentFaderValue() const
{
    // While the MCA is active its value stands in for the fader's. IsMCAActive has already ruled
    // out a null control.
    if (IsMCAActive())
        return mControl->GetMCAValue();
    UWORD position = 0;
    // Without a bank, or when the bank has no position for this strip, the level reads as 0.
    if (mBank == nullptr || !mBank->GetFaderPosition(mStripIndex, position))
        return 0;
    // The position is capped before it is narrowed to a byte; uncapped, 300 would wrap to 44 and
    // give an unrelated level.
    return FADER_LOOKUP.GetValue(UBYTE(std::min<UWORD>(position, FADER_LOOKUP.GetLastIndex())));
}

bool cChannelListener::IsMCAActive() const { return mControl != nullptr && mControl->IsMCAActive(); }

UWORD cChannelListener::GetCustomRotaryValue(UBYTE id) const
{
    // A bad id reads as 0, which callers cannot tell from a stored 0 except by the trace.
    return ValidCustomRotary(id, "UWORD cChannelListener::GetCustomRotaryValue(eCustomRotaryId) const")
               ? mCustomValues[id]
               : 0;
}

UWORD cChannelListener::GetCustomRotaryRangeLower(UBYTE id) const
{
    return ValidCustomRotary(id, "UWORD cChannelListener::GetCustomRotaryRangeLower(eCustomRotaryId) const")
               ? mCustomLower[id]
               : 0;
}

UWORD cChannelListener::GetCustomRotaryRangeUpper(UBYTE id) const
{
    return ValidCustomRotary(id, "UWORD cChannelListener::GetCustomRotaryRangeUpper(eCustomRotaryId) const")
               ? mCustomUpper[id]
               : 0;
}

bool cChannelListener::GetCustomRotaryRangeLevelType(UBYTE id) const
{
    // The && keeps a bad id from reaching the array, and the answer is then false.
    return ValidCustomRotary(id, "bool cChannelListener::GetCustomRotaryRangeLevelType(eCustomRotaryId) const") &&
           mCustomLevel[id];
}
