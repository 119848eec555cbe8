// The bank switcher's GEQ mode: the 28-band graphic EQ of the selected mix
// on the faders, one band per strip and a section of bands at a time (by
// surface model), with the select LED lit while a band is at 0 dB and the
// band's label or gain on the strip display. One strip of one bank keeps
// showing the selected mix.
#include "Surface/Core/BankSwitcher/BankSwitcher.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RTAProcessedMeterData.h"
#include "Surface/Core/SurfaceChannels/ChannelListener.h"
#include "Surface/Core/SurfaceChannels/ChannelStripControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace BankSwitcherGEQDetail
{
// Gains are words with 0x8000 as 0 dB and 256 steps per dB. The base 29696 is 0x8000 - 12 x 256,
// and 255 fader steps of 24.094118 add 6144, which ends at 35840, or +12 dB.
constexpr float LAW_BASE = 29696.0F;
constexpr float LAW_STEP = 24.094118F;
constexpr UBYTE TOP_POSITION = 255;
// This is where GEQGainToPosition puts 0x8000: 3072 / 24.094118 is 127.5, cut to 127.
constexpr UBYTE ZERO_POSITION = 127;
constexpr UBYTE TEXT_MODE_LEVEL = 1;
constexpr UBYTE DISPLAY_COLOUR_BAND = 1;

// Per bank (left, middle, right) four (first, last) pairs, one per section;
// (0, 0): no band in that section.
using tBandTable = UBYTE[3][8];
// Sections may overlap, but within a row the used ones have equal width, so the same strips carry
// bands in every section. FlipFaderGEQ2 relies on this when it steps.
constexpr tBandTable QVT_120_GEQ_INDEXES = {{0, 11, 12, 23}, {}, {12, 15, 24, 27}};
constexpr tBandTable QVT_168_GEQ_INDEXES = {{0, 11, 4, 15}, {12, 19, 16, 23}, {20, 23, 24, 27}};
constexpr tBandTable QVT_216_GEQ_INDEXES = {{0, 11}, {12, 23}, {24, 27}};
constexpr tBandTable KXL_1800_GEQ_INDEXES = {{0, 9, 6, 15, 12, 21, 18, 27}, {}, {}};
constexpr tBandTable KXL_3800_GEQ_INDEXES = {{0, 11, 8, 19}, {}, {12, 19, 20, 27}};

struct sGEQModel
{
    eUnitType mType;
    UBYTE mSections;
    // The exempt strip counts within its bank and lies beyond the band strips of that bank's row,
    // for instance 11 where ten bands use strips 0 to 9. A band on it would take over its display
    // and fader.
    UBYTE mExemptStrip;
    eBank mExemptBank;
    const tBandTable *mTable;
};
constexpr sGEQModel GEQ_MODELS[] = {
    {UNIT_TYPE_V4200, 2, 7, BANK_RIGHT, &QVT_120_GEQ_INDEXES},
    {UNIT_TYPE_V6200, 2, 7, BANK_RIGHT, &QVT_168_GEQ_INDEXES},
    {UNIT_TYPE_V8200, 1, 7, BANK_RIGHT, &QVT_216_GEQ_INDEXES},
    {UNIT_TYPE_L1800, 4, 11, BANK_LEFT, &KXL_1800_GEQ_INDEXES},
    {UNIT_TYPE_L2800, 2, 7, BANK_RIGHT, &QVT_120_GEQ_INDEXES},
    {UNIT_TYPE_L3800, 2, 11, BANK_RIGHT, &KXL_3800_GEQ_INDEXES},
};
// Used for every unit type that GEQ_MODELS does not list.
constexpr sGEQModel OTHER_MODEL = {UNIT_TYPE_UNKNOWN, 4, 11, BANK_LEFT, &KXL_1800_GEQ_INDEXES};

// Each label is padded to five characters, the width GainText normally writes, so label and gain
// can replace each other on the display.
constexpr char GEQ_FREQ_LABELS[cBankSwitcher::NUMBER_OF_GEQ_BANDS][6] = {
    " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
    " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
    "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k "};

// The longest result is six characters, as in -127.9, so the callers' eight-byte buffers hold it
// with its terminator.
void GainText(UWORD gain, char *text, size_t size)
{
    if (gain == 0)
    {
        std::snprintf(text, size, "-Inf ");
        return;
    }
    // Cuts to tenths towards zero before printing, so that snprintf does not round up: 0x8000 +
    // 500 is 1.953 dB and shows as 1.9.
    const double tenths = std::trunc(double(int(gain) - 0x8000) / 256.0 * 10.0);
    std::snprintf(text, size, "%5.1f", tenths / 10.0);
}
} // namespace BankSwitcherGEQDetail

UWORD cBankSwitcher::GEQPositionToGain(UWORD position)
{
    using namespace BankSwitcherGEQDetail;
    // Positions above 255 count as the top. Position 127 gives 32755, which GEQBandAtZero accepts;
    // of the whole travel only 127 and 128 do.
    const UWORD clamped = std::min<UWORD>(position, TOP_POSITION);
    return UWORD(LAW_BASE + float(clamped) * LAW_STEP);
}

UBYTE cBankSwitcher::GEQGainToPosition(UWORD gain)
{
    using namespace BankSwitcherGEQDetail;
    const float position = (float(gain) - LAW_BASE) / LAW_STEP;
    // A gain beyond +/-12 dB sits at the end of the fader.
    if (!(position > 0.0F))
        return 0;
    if (position >= float(TOP_POSITION))
        return TOP_POSITION;
    // The fraction is dropped, not rounded.
    return UBYTE(position);
}

bool cBankSwitcher::HasFlippableGEQ(const cChannelStripControl *control)
{
    // Accepts a null control, so callers can pass mSelected without checking that a channel is
    // selected.
    if (control == nullptr || control->GetGEQType() == cChannelStripControl::GEQ_TYPE_NOT_FLIPPABLE)
        return false;
    switch (control->GetConfig().mType)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return true;
    default: return false;
    }
}

void cBankSwitcher::InitialiseGEQ(eUnitType type)
{
    using namespace BankSwitcherGEQDetail;
    // Starts from the fallback, so an unknown type still gets a complete layout.
    const sGEQModel *model = &OTHER_MODEL;
    for (const sGEQModel &each : GEQ_MODELS)
        if (each.mType == type)
            model = &each;
    mGEQSections = model->mSections;
    mGEQExemptStrip = model->mExemptStrip;
    mGEQExemptBank = model->mExemptBank;
    // A bank value outside left to right leaves the row as it was, which is all (0, 0), hence no
    // bands, on a new object.
    if (mBank >= BANK_LEFT && mBank <= BANK_RIGHT)
        std::memcpy(mGEQRow, (*model->mTable)[mBank], sizeof mGEQRow);
    // Every band starts at 0 dB until a gain arrives or a fader moves.
    for (UWORD &gain : mGEQGains)
        gain = 0x8000;
}

bool cBankSwitcher::GetGEQSectionBands(UBYTE &first, UBYTE &last) const
{
    // Sections count from one, with zero meaning GEQ mode is off. The limit of 4 keeps the index
    // inside the eight bytes of mGEQRow.
    if (mGEQSection == 0 || mGEQSection > mGEQSections || mGEQSection > 4)
        return false;
    first = mGEQRow[2 * (mGEQSection - 1)];
    last = mGEQRow[2 * (mGEQSection - 1) + 1];
    return first != 0 || last != 0;
}

UBYTE cBankSwitcher::GetGEQIndex(UBYTE strip) const
{
    UBYTE first = 0;
    UBYTE last = 0;
    if (!GetGEQSectionBands(first, last))
        return INVALID_GEQ_BAND_INDEX;
    // Added as int, so a large strip number cannot wrap round into the section. With bands 6 to
    // 15, strip 3 shows band 9, while strip 10 would be 16 and gets none.
    const int band = first + strip;
    return band <= last && band < NUMBER_OF_GEQ_BANDS ? UBYTE(band) : INVALID_GEQ_BAND_INDEX;
}

bool cBankSwitcher::IsGEQExemptStrip(UBYTE strip) const { return mBank == mGEQExemptBank && strip == mGEQExemptStrip; }

// ---- Flipping ----------------------------------------------------------------------

void cBankSwitcher::FlipFaderGEQ()
{
    // The mix assign and pre/post modes do not block the flip; only these three do. FlipFaderGEQ2
    // makes none of these checks.
    if (mFreezeAssign || mSceneSafeAssign || mTalkbackAssign || !HasFlippableGEQ(mSelected))
        return;
    FlipFaderGEQ2();
}

void cBankSwitcher::FlipFaderGEQ2()
{
    // With two sections, successive calls go 0, 1, 2 and back to 0.
    if (mGEQSection >= mGEQSections)
    {
        CancelFaderGEQ();
        return;
    }
    // The section is raised before either call because both find their bands through it. Only the
    // first step parks the faders without a band; later steps leave the same strips free.
    const bool start = mGEQSection == 0;
    ++mGEQSection;
    if (start)
        StartGEQFaders();
    else
        UpdateGEQFaders();
}

void cBankSwitcher::StartGEQFaders()
{
    PublishByte(P_GEQ_ACTIVE, 1);
    // Told even when already stored at 0: the motor may stand elsewhere.
    for (UBYTE s = 0; s < mStrips; ++s)
        if (GetGEQIndex(s) == INVALID_GEQ_BAND_INDEX)
            MoveGEQFader(s, 0);
    for (UBYTE s = 0; s < mStrips; ++s)
        ShowStrip(Unused(), s);
    // For the exempt strip's own number the first test comes down to whether this is the exempt
    // bank. This follows the loop above, which would otherwise replace the selected mix again.
    if (IsGEQExemptStrip(mGEQExemptStrip) && mGEQExemptStrip < mStrips && mSelected != nullptr)
        ShowStrip(mSelected, mGEQExemptStrip);
    UpdateGEQFaders();
}

// Goes back to the first section for a newly selected mix. GEQ mode is already on, so P_GEQ_ACTIVE
// is not sent again and strips without a band are left alone.
void cBankSwitcher::RestartGEQ()
{
    mGEQSection = 1;
    if (IsGEQExemptStrip(mGEQExemptStrip) && mGEQExemptStrip < mStrips && mSelected != nullptr)
        ShowStrip(mSelected, mGEQExemptStrip);
    UpdateGEQFaders();
}

void cBankSwitcher::ShowNewGEQ()
{
    if (IsGEQActive())
        RestartGEQ();
}

void cBankSwitcher::ViewChanged()
{
    if (IsGEQActive())
        UpdateGEQFaders();
}

void cBankSwitcher::CancelFaderGEQ()
{
    // NewMixerConfiguration calls this whatever the mode, so outside GEQ mode it must change
    // nothing.
    if (!IsGEQActive())
        return;
    // Cleared first, so the layer and select updates below already run with GEQ mode off. Setting
    // the current layer to itself brings the channels back.
    mGEQSection = 0;
    PublishByte(P_GEQ_ACTIVE, 0);
    SetCurrentLayer(GetCurrentLayer());
    UpdateSelectButtons();
}

// ---- Showing the bands -------------------------------------------------------------------

void cBankSwitcher::SetGEQFaderPosition(UBYTE strip, UWORD position)
{
    // Relies on mFaderPositions matching the real fader, which is why GEQSurfaceFader records
    // every move.
    if (mFaderPositions[strip] != position)
        MoveGEQFader(strip, position);
}

void cBankSwitcher::MoveGEQFader(UBYTE strip, UWORD position)
{
    mFaderPositions[strip] = position;
    // The position goes out high byte first.
    const UBYTE bytes[2] = {UBYTE(position >> 8), UBYTE(position)};
    PublishBytes(UWORD(cChannelListener::P_FADER + strip), bytes, 2);
}

void cBankSwitcher::UpdateGEQFaders()
{
    for (UBYTE s = 0; s < mStrips; ++s)
    {
        const UBYTE band = GetGEQIndex(s);
        if (band == INVALID_GEQ_BAND_INDEX)
            continue;
        SetGEQFaderPosition(s, GEQGainToPosition(mGEQGains[band]));
        SetSelectButtonState(s, GEQBandAtZero(mGEQGains[band]));
    }
    // This second pass covers strips without a band too, so their displays are cleared.
    for (UBYTE s = 0; s < mStrips; ++s)
        UpdateGEQFaderDisplay(s);
}

void cBankSwitcher::UpdateGEQFaderDisplay(UBYTE strip)
{
    using namespace BankSwitcherGEQDetail;
    const UBYTE band = GetGEQIndex(strip);
    cChannelListener *listener = mListeners[strip].get();
    if (band != INVALID_GEQ_BAND_INDEX)
    {
        // The LEDs are numbered over the whole surface, the listeners within the bank.
        if (mLEDs != nullptr)
            mLEDs->SetLCDBacklight(UBYTE(mStripOffset + strip), DISPLAY_COLOUR_BAND);
        if (mOwner != nullptr && mOwner->GetStripDisplayMode() == TEXT_MODE_LEVEL)
        {
            char text[8];
            GainText(mGEQGains[band], text, sizeof text);
            listener->SetText(text);
        }
        else
            listener->SetText(GEQ_FREQ_LABELS[band]);
        return;
    }
    // The exempt strip keeps the text and colour of the mix it shows.
    if (IsGEQExemptStrip(strip))
        return;
    if (mLEDs != nullptr)
        mLEDs->SetLCDBacklight(UBYTE(mStripOffset + strip), 0);
    listener->SetText("");
}

void cBankSwitcher::ShowGEQGainText(UBYTE strip, UBYTE band, bool moved)
{
    using namespace BankSwitcherGEQDetail;
    char text[8];
    GainText(mGEQGains[band], text, sizeof text);
    cChannelListener *listener = mListeners[strip].get();
    // In level mode the gain stays on the display. Otherwise it appears for a moment, if the owner
    // allows it, and the band label is handed over as the text to return to.
    if (mOwner != nullptr && mOwner->GetStripDisplayMode() == TEXT_MODE_LEVEL)
        listener->SetText(text);
    else if (moved && mOwner != nullptr && mOwner->GetGEQValuesOnDisplays())
        listener->SetTextWithTimeout(text, GEQ_FREQ_LABELS[band]);
}

// ---- Moves and the rack's gains ------------------------------------------------------------

void cBankSwitcher::GEQSurfaceFader(UBYTE strip, UWORD position)
{
    // Recorded even for a strip without a band, so later comparisons start from where the fader
    // stands.
    mFaderPositions[strip] = position;
    const UBYTE band = GetGEQIndex(strip);
    if (band == INVALID_GEQ_BAND_INDEX)
        return;
    mGEQGains[band] = GEQPositionToGain(position);
    const UBYTE bytes[2] = {UBYTE(mGEQGains[band] >> 8), UBYTE(mGEQGains[band])};
    PublishBytes(UWORD(P_GEQ_BAND + band), bytes, 2);
    SetSelectButtonState(strip, GEQBandAtZero(mGEQGains[band]));
    ShowGEQGainText(strip, band, true);
}

void cBankSwitcher::GEQSurfaceSelect(UBYTE strip)
{
    using namespace BankSwitcherGEQDetail;
    const UBYTE band = GetGEQIndex(strip);
    if (band == INVALID_GEQ_BAND_INDEX)
    {
        SetSelectButtonState(strip, false);
        return;
    }
    // Stores exactly 0x8000 instead of converting position 127, which would give 32755, slightly
    // below 0 dB.
    mGEQGains[band] = 0x8000;
    const UBYTE bytes[2] = {0x80, 0x00};
    PublishBytes(UWORD(P_GEQ_BAND + band), bytes, 2);
    SetGEQFaderPosition(strip, ZERO_POSITION);
    SetSelectButtonState(strip, true);
    ShowGEQGainText(strip, band, true);
}

void cBankSwitcher::StageBoxGEQFader(UBYTE band, UWORD gain)
{
    // Kept even while the band is not on show, so that a later flip or section change starts from
    // the current gain. `band` indexes the array directly and must be below 28.
    mGEQGains[band] = gain;
    UBYTE first = 0;
    UBYTE last = 0;
    if (!IsGEQActive() || !GetGEQSectionBands(first, last) || band < first || band > last)
        return;
    // In a section of bands 12 to 21, band 15 sits on strip 3. The updates below do not publish
    // the gain again, so a received value is not sent back.
    const UBYTE strip = UBYTE(band - first);
    if (strip >= mStrips)
        return;
    UpdateGEQFaderDisplay(strip);
    SetSelectButtonState(strip, GEQBandAtZero(gain));
    SetGEQFaderPosition(strip, GEQGainToPosition(gain));
}

// ---- Analyser meters ---------------------------------------------------------------------

void cBankSwitcher::SetRTAMeters(const cJTNetMessage &message)
{
    // Created with the first message and kept, as each message is unpacked into the same object.
    if (!mRTAData)
        mRTAData = std::make_unique<sRTAProcessedMeterData>();
    const sStripConfig selected = mSelected != nullptr ? mSelected->GetConfig() : sStripConfig{};
    const UBYTE pafl = mOwner != nullptr ? mOwner->GetPAFLNumber() : 0;
    UWORD cursor = 0;
    sRTACombinedMeterData::SetFromCombinedMessage(*mRTAData, message, cursor, mRTAFollow,
                                                  sChannelStripKey{selected.mType, selected.mNumber}, pafl);
    UBYTE first = 0;
    UBYTE last = 0;
    // Outside GEQ mode the data is still unpacked, but the strip meters are left alone.
    if (!GetGEQSectionBands(first, last))
        return;
    const bool peakBand = mOwner != nullptr && mOwner->GetRTAPeakBand();
    for (int band = first; band <= last && band < NUMBER_OF_GEQ_BANDS; ++band)
    {
        const UBYTE strip = UBYTE(band - first);
        if (strip >= mStrips)
            break;
        const UWORD level = UWORD(mRTAData->GetRTADataForGEQBand(UBYTE(band)));
        const UWORD held = UWORD(mRTAData->GetRTAMaxDataForGEQBand(UBYTE(band)));
        // Four bytes per meter: the level, then the held maximum, each high byte first.
        const UBYTE bytes[4] = {UBYTE(level >> 8), UBYTE(level), UBYTE(held >> 8), UBYTE(held)};
        PublishBytes(UWORD(cChannelListener::P_METER + strip), bytes, 4);
        // Set for every shown band, so the light goes out on the strip that was loudest before.
        if (mLEDs != nullptr)
            mLEDs->SetPeakLED(UBYTE(mStripOffset + strip), peakBand && band == mRTAData->mDominantGEQBand);
    }
}
