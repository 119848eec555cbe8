// The strip rotaries: which function they show, with its name and LED
// colour, the custom rotaries the base serves itself (channel level, LCR
// divergence, front/rear pan and stereo width) and the rack values behind
// them, and the value texts a strip shows while a value moves.
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/StripOutputs.h"

#include <cstdio>
#include <cstring>

namespace ChannelStripRotariesDetail
{
// Custom rotary modes the base serves.
constexpr UBYTE MODE_LCR_DIVERGENCE = 10;
constexpr UBYTE MODE_FRONT_REAR_PAN = 11;
constexpr UBYTE MODE_STEREO_WIDTH = 12;
constexpr UBYTE ROTARY_FUNCTION_PAN = 1;
constexpr UBYTE LOWER_DISPLAY_PAN = 3;
constexpr UBYTE LOWER_DISPLAY_LEVEL = 4;
constexpr UBYTE LOWER_DISPLAY_GENERIC = 5;
constexpr UBYTE LOWER_DISPLAY_STEREO_WIDTH = 7;
// These scales count steps, not top values: pan runs 0..74, which is 75 steps. ScaleToSegmentCount
// turns the centre, 37, into 37 / 75 * 31 = 15.29, so 15 segments, and 74 into 30.
constexpr unsigned PAN_SCALE = 75;
constexpr unsigned WIDTH_SCALE = 101;
constexpr UWORD PAN_UPPER = 74;
constexpr UWORD WIDTH_UPPER = 100;
// On the gain scale, 256 steps to a dB around 0x8000, these two limits are -40 dB and +10 dB.
constexpr UWORD CHANNEL_LEVEL_LOWER = 0x5800;
constexpr UWORD CHANNEL_LEVEL_UPPER = 0x8A00;
constexpr UBYTE MAIN_MIX_MODE_FRONT_REAR = 5;
constexpr UBYTE LCR_MODE_DIVERGENCE = 2;
constexpr UBYTE COLOUR_OF_CUSTOM_ROTARY = 0xFF;

struct sRotaryType
{
    const char *mName;
    UBYTE mColour; // COLOUR_OF_CUSTOM_ROTARY: the custom rotary's own
};
// By eChannelRotaryType; the send type (9) is set up apart.
const sRotaryType ROTARY_TYPES[cChannelStripControl::ROTARY_TYPE_LAST + 1] = {
    {"", 0},
    {"Gain dB", 1},
    {"Trim dB", 3},
    {"Balance", 3},
    {"Pan", 3},
    {"Thrs dB", COLOUR_OF_CUSTOM_ROTARY},
    {"Dpth dB", COLOUR_OF_CUSTOM_ROTARY},
    {"Freq Hz", COLOUR_OF_CUSTOM_ROTARY},
    {"DirO dB", COLOUR_OF_CUSTOM_ROTARY},
    {"Send dB", 0},
    {"Lev dB", COLOUR_OF_CUSTOM_ROTARY},
    {"AMM dB", COLOUR_OF_CUSTOM_ROTARY},
    {"Diverge", 3},
    {"F/R Pan", 3},
    {"StWidth", 3},
};
} // namespace ChannelStripRotariesDetail

// ---- Rotary type, name and colour --------------------------------------------

void cChannelStripControl::SetRotaryTypeNameColour(UBYTE type, UBYTE id)
{
    using namespace ChannelStripRotariesDetail;
    mRotaryType = type;
    // The range test stands first so that a type past the end never indexes the table.
    const bool custom = type <= ROTARY_TYPE_LAST && ROTARY_TYPES[type].mColour == COLOUR_OF_CUSTOM_ROTARY;
    if (custom)
    {
        // NO_CUSTOM_ROTARY leaves the previous colour in place, a larger id sets colour 0, and a
        // smaller one picks the colour from the settings.
        if (id == sStripSurfaceSettings::NO_CUSTOM_ROTARY)
            ERR_TRACE("Custom rotary id not provided");
        else if (id > sStripSurfaceSettings::NO_CUSTOM_ROTARY)
        {
            ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
            mRotaryColour = 0;
        }
        else
            mRotaryColour = Settings().mCustomRotaries[id].mColour;
    }
    // For the send type and for a type out of range, name and colour stay as they were, while the
    // type stored above still goes to the listeners.
    if (type == ROTARY_TYPE_SEND)
        ERR_TRACE("This function should not be called for ROTARY_TYPE_SEND");
    else if (type > ROTARY_TYPE_LAST)
        ERR_TRACE("Rotary type out of range");
    else
    {
        std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s", ROTARY_TYPES[type].mName);
        if (!custom)
            mRotaryColour = ROTARY_TYPES[type].mColour;
    }
    // Listeners are told last, so one that asks back for the name or colour finds the new ones.
    for (cChannelListener *listener : mListeners)
        listener->SetRotaryType(type);
}

void cChannelStripControl::SetRotarySendTypeNameColour(const sStripConfig &key)
{
    mRotaryType = ROTARY_TYPE_SEND;
    // The pointer may be null and the query behind it empty; in both cases the colour is 0.
    mRotaryColour = mColourQuery != nullptr && *mColourQuery ? (*mColourQuery)(key.mType, key.mNumber) : 0;
    std::snprintf(mRotaryFunctionName, sizeof mRotaryFunctionName, "%s",
                  ChannelStripRotariesDetail::ROTARY_TYPES[ROTARY_TYPE_SEND].mName);
    for (cChannelListener *listener : mListeners)
        listener->SetRotaryType(ROTARY_TYPE_SEND);
}

// Types 0 to 5 have the control, 6 to 9 do not, and higher ones are traced and count as not having
// it. cMixStrip asks this before it shows a new threshold.
bool cChannelStripControl::CompressorTypeHasSurfaceThresholdControl(UBYTE type)
{
    if (type <= 5)
        return true;
    if (type <= 9)
        return false;
    ERR_TRACE("Unhandled CompressType: %d", int(type));
    return false;
}

bool cChannelStripControl::GateTypeHasSurfaceThresholdControl(UBYTE type)
{
    if (type <= 1)
        return true;
    if (type <= 3)
        return false;
    ERR_TRACE("Unhandled GateType: %d", int(type));
    return false;
}

// Outside modes 0 to 3 and 7 a width from the rack is still stored, but no rotary shows it.
bool cChannelStripControl::IsStereoWidthMode() const { return mStereoImageMode <= 3 || mStereoImageMode == 7; }

// Mode 5 also enables the front/rear pan, so both kinds of rotary can be live in it; of the two,
// mode 6 allows divergence alone.
bool cChannelStripControl::IsDivergenceValidForMainMixMode(UBYTE mode) { return mode == 5 || mode == 6; }

// ---- The custom rotaries the base serves ---------------------------------------

void cChannelStripControl::NewRotaryMode(UBYTE id) { ShowBaseCustomRotary(id, nullptr); }

// Finds the rotary's mode, takes range and value from the stored rack values and sends both to one
// listener, or to all when listener is null. If the mode does not apply at present, it returns
// early and the listeners keep what they had.
void cChannelStripControl::ShowBaseCustomRotary(UBYTE id, cChannelListener *listener)
{
    using namespace ChannelStripRotariesDetail;
    if (id >= sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES)
    {
        ERR_TRACE("Unknown Custom Rotary ID %d", int(id));
        return;
    }
    UWORD lower = 0;
    UWORD upper = 0;
    UWORD value = 0;
    bool level = false;
    switch (Settings().mCustomRotaries[id].mMode)
    {
    case sStripSurfaceSettings::MODE_CHANNEL_LEVEL:
        lower = CHANNEL_LEVEL_LOWER;
        upper = CHANNEL_LEVEL_UPPER;
        value = GetMainGain();
        level = true;
        break;
    case MODE_LCR_DIVERGENCE:
        if (!IsDivergenceValidForMainMixMode(MainMixMode()) || mMainLCRMode != LCR_MODE_DIVERGENCE)
            return;
        upper = PAN_UPPER;
        value = mMainDivergence;
        break;
    case MODE_FRONT_REAR_PAN:
        if (MainMixMode() != MAIN_MIX_MODE_FRONT_REAR)
            return;
        upper = PAN_UPPER;
        value = mImageControl2;
        break;
    case MODE_STEREO_WIDTH:
        if (GetConfig().mType != INPUT_CHANNEL || !IsStereo() || !IsStereoWidthMode())
            return;
        upper = WIDTH_UPPER;
        value = mStereoWidth;
        break;
    default: return;
    }
    // A listener that is not registered in mListeners gets nothing, even when it is the one passed
    // in.
    for (cChannelListener *each : mListeners)
        if (listener == nullptr || each == listener)
        {
            // The range goes out first, so the value that follows is already meant for it.
            each->SetCustomRotaryRange(id, lower, upper, level);
            each->SetCustomRotaryValue(id, value);
        }
}

// Several rotaries may share a mode, so each id is tested and each match gets the value. The lower
// display changes only for the match that is the current rotary; the caller has already scaled
// segments.
void cChannelStripControl::UpdateCustomRotariesInMode(UBYTE mode, UWORD value, UBYTE lowerType, UBYTE segments)
{
    const sStripSurfaceSettings &settings = Settings();
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
    {
        if (settings.mCustomRotaries[id].mMode != mode)
            continue;
        for (cChannelListener *listener : mListeners)
            listener->SetCustomRotaryValue(id, value);
        if (settings.CurrentCustomRotary() == id)
            UpdateListenersLowerDisplay(lowerType, segments);
    }
}

// ---- The rack values behind them -----------------------------------------------

void cChannelStripControl::StageBoxNewImageControl1(UWORD pan)
{
    using namespace ChannelStripRotariesDetail;
    // The pan is kept even when IsMainPan() is false; only the showing is skipped.
    mMainPan = pan;
    if (!IsMainPan())
        return;
    for (cChannelListener *listener : mListeners)
        listener->SetPanRotary(pan);
    if (Settings().mRotaryFunction == ROTARY_FUNCTION_PAN)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, ScaleToSegmentCount(pan, PAN_SCALE));
}

void cChannelStripControl::StageBoxNewImageControl2(UWORD pan)
{
    using namespace ChannelStripRotariesDetail;
    // Stored in any main mix mode, because ShowBaseCustomRotary reads it later, when mode 5 may
    // apply.
    mImageControl2 = pan;
    if (MainMixMode() == MAIN_MIX_MODE_FRONT_REAR)
        UpdateCustomRotariesInMode(MODE_FRONT_REAR_PAN, pan, LOWER_DISPLAY_PAN, ScaleToSegmentCount(pan, PAN_SCALE));
}

void cChannelStripControl::StageBoxNewMainLCRMode(UBYTE mode)
{
    using namespace ChannelStripRotariesDetail;
    // The mode must be stored before the loop below: ShowBaseCustomRotary tests mMainLCRMode and
    // would return without sending if it still held the old one.
    mMainLCRMode = mode;
    RotaryFunctionChange();
    if (!IsDivergenceValidForMainMixMode(MainMixMode()) || mode != LCR_MODE_DIVERGENCE)
        return;
    const sStripSurfaceSettings &settings = Settings();
    // Outside this LCR mode the divergence rotaries are passed over, so range and value are sent
    // again as the mode arrives.
    for (UBYTE id = 0; id < sStripSurfaceSettings::NUMBER_OF_CUSTOM_ROTARIES; ++id)
        if (settings.mCustomRotaries[id].mMode == MODE_LCR_DIVERGENCE)
            ShowBaseCustomRotary(id, nullptr);
}

void cChannelStripControl::StageBoxNewMainDivergence(UWORD divergence)
{
    using namespace ChannelStripRotariesDetail;
    // Only the low byte is kept, which is enough for the 0..74 range.
    mMainDivergence = UBYTE(divergence);
    if (IsDivergenceValidForMainMixMode(MainMixMode()) && mMainLCRMode == LCR_MODE_DIVERGENCE)
        UpdateCustomRotariesInMode(MODE_LCR_DIVERGENCE, mMainDivergence, LOWER_DISPLAY_GENERIC,
                                   ScaleToSegmentCount(mMainDivergence, PAN_SCALE));
}

void cChannelStripControl::StageBoxNewStereoImageControl(UWORD width)
{
    using namespace ChannelStripRotariesDetail;
    mStereoWidth = width;
    if (GetConfig().mType == INPUT_CHANNEL && IsStereo() && IsStereoWidthMode())
        UpdateCustomRotariesInMode(MODE_STEREO_WIDTH, width, LOWER_DISPLAY_STEREO_WIDTH,
                                   ScaleToSegmentCount(width, WIDTH_SCALE));
}

void cChannelStripControl::StageBoxNewStereoImageModeControl(UBYTE mode)
{
    // The mode is stored first because IsStereoWidthMode() reads it when the width is shown below.
    mStereoImageMode = mode;
    RotaryFunctionChange();
    // Feeding the stored width back through its own handler shows it at once if the new mode
    // allows it. The value itself does not change.
    StageBoxNewStereoImageControl(mStereoWidth);
}

// ---- Value texts while a value moves -------------------------------------------

void cChannelStripControl::ShowValueText(cChannelListener *listener, const char *text)
{
    if (Settings().mDisplayParameterValues && listener != nullptr)
        listener->SetTextWithTimeout(text, nullptr);
}

void cChannelStripControl::DisplayPanValueText(cChannelListener *listener, UWORD pan)
{
    // Room for seven characters and the terminator, as in the other text methods here.
    char text[8];
    PanToString(pan, text, sizeof text, false);
    ShowValueText(listener, text);
}

void cChannelStripControl::DisplayFrontRearPanValueText(cChannelListener *listener, UWORD pan)
{
    char text[8];
    // The last argument makes values below the centre read F instead of L.
    PanToString(pan, text, sizeof text, true);
    ShowValueText(listener, text);
}

void cChannelStripControl::DisplayFrequencyValueText(cChannelListener *listener, UWORD frequencyWord)
{
    char text[8];
    FrequencyToString(frequencyWord, text, sizeof text);
    ShowValueText(listener, text);
}

void cChannelStripControl::DisplayDivergenceValueText(cChannelListener *listener, UWORD divergence)
{
    char text[8];
    // Integer percent of the upper end: 37 gives 50, 74 gives 100, and 73 gives 98 because the
    // fraction is dropped. PercentToString caps anything above 100.
    PercentToString(unsigned(divergence) * 100u / ChannelStripRotariesDetail::PAN_UPPER, text, sizeof text);
    ShowValueText(listener, text);
}

void cChannelStripControl::DisplayStereoWidthValueText(cChannelListener *listener, UWORD width)
{
    char text[8];
    // The width already runs 0..100, so it needs no conversion.
    PercentToString(width, text, sizeof text);
    ShowValueText(listener, text);
}

void cChannelStripControl::DisplayGainValueText(cChannelListener *listener, UWORD gain)
{
    char text[8];
    // GainValueToString, unlike GainToString, shows -0.1 dB and -0.0 dB as a plain 0.0.
    GainValueToString(gain, text, sizeof text);
    ShowValueText(listener, text);
}
