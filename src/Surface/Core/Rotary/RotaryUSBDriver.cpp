/*
 * Builds the rotary drivers of one surface model and buffers their movement between the USB link
 * and the drivers' reads. The constructor picks identifiers and ranges from the constant tables by
 * unit type, creates the drivers and then joins the link; the destructor leaves the link first and
 * deletes the drivers under the poll lock. Movement is added up by ReceiveRotaryDelta in
 * mRotaryDeltas, one slot per identifier, and GetRotaryDelta hands the sum over and zeroes it. The
 * drivers are given this object as their source, so none of them may outlive it.
 */
#include "Surface/Core/Rotary/RotaryUSBDriver.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/Rotary/RotaryDrivers.h"
#include "Surface/Core/SwitchLED/ChannelRotaryIDs.h"

namespace RotaryUSBDriverDetail
{
// Identifier on the full-size models, on the L3800, on the L1800 and L2800.
struct sRotaryIds
{
    // Also used for unit types that IdFor has no case for.
    UBYTE mFullSize;
    UBYTE mL3800;
    // Identifiers need not be unique within a model: many rows hold 40 for a compact type, and the
    // drivers built from them share slot 40 of the pending deltas.
    UBYTE mSmallCompact;
};

namespace N = SurfaceObjectNames;

struct sProcessingRotary
{
    const char *mName; // a PEQ band's format, with the band below
    UWORD mMinimum;
    UWORD mMaximum;
    sRotaryIds mIds;
    // Rows that leave this out get -1 and use mName as it stands; 0 to 3 index PEQ_BANDS to fill
    // the format.
    int mBand = -1;

    std::string Name() const { return mBand < 0 ? std::string(mName) : N::Name(mName, N::PEQ_BANDS[mBand]); }
};
// Rows must stay in the order of eProcessingRotary, because the constructor uses one index for
// both: row 5 is PEQ_LM_GAIN and names band 1. A missing row would be zero-filled, and its null
// mName cannot be turned into a string.
const sProcessingRotary PROCESSING[cRotaryUSBDriver::NUMBER_OF_PROCESSING_ROTARIES] = {
    {N::PREAMP_GAIN_ROTARY, 0x8500, 0xBC00, {26, 40, 40}},
    {N::PREAMP_TRIM_ROTARY, 0x6800, 0x9800, {27, 40, 40}},
    {N::HPF_ROTARY, 10699, 41314, {28, 40, 40}},
    {N::LPF_ROTARY, 10699, 56622, {29, 40, 40}},
    {N::PEQ_GAIN_ROTARY, 0x7100, 0x8F00, {23, 6, 6}, 0},
    {N::PEQ_GAIN_ROTARY, 0x7100, 0x8F00, {18, 8, 8}, 1},
    {N::PEQ_GAIN_ROTARY, 0x7100, 0x8F00, {21, 2, 2}, 2},
    {N::PEQ_GAIN_ROTARY, 0x7100, 0x8F00, {16, 4, 4}, 3},
};

struct sScreenRotary
{
    const char *mName; // a soft rotary's format, with its number below
    sRotaryIds mIds;
    // 0 means the name takes no number; numbered rotaries count from 1.
    int mNumber = 0;

    std::string Name() const { return mNumber == 0 ? std::string(mName) : N::Name(mName, mNumber); }
};
// The row order is the index that GetProcessingSoftRotary takes: upper 1 to 3, then lower 1 to 3.
// Index 4 is therefore lower rotary 2, with identifier 7 on the full-size models.
const sScreenRotary PROCESSING_SOFT[cRotaryUSBDriver::SOFT_ROTARIES_PER_SCREEN] = {
    {N::PROCESSING_SOFT_UPPER_ROTARY, {10, 12, 40}, 1}, {N::PROCESSING_SOFT_UPPER_ROTARY, {11, 13, 40}, 2},
    {N::PROCESSING_SOFT_UPPER_ROTARY, {12, 14, 40}, 3}, {N::PROCESSING_SOFT_LOWER_ROTARY, {13, 15, 40}, 1},
    {N::PROCESSING_SOFT_LOWER_ROTARY, {7, 10, 40}, 2},  {N::PROCESSING_SOFT_LOWER_ROTARY, {8, 11, 40}, 3},
};
const sScreenRotary PROCESSING_TFT = {N::PROCESSING_TFT_ROTARY, {9, 1, 40}};
// Same order as PROCESSING_SOFT, since both tables are walked with the same loop limits and
// exposed by index.
const sScreenRotary SETTINGS_SOFT[cRotaryUSBDriver::SOFT_ROTARIES_PER_SCREEN] = {
    {N::SETTINGS_SOFT_UPPER_ROTARY, {3, 40, 12}, 1}, {N::SETTINGS_SOFT_UPPER_ROTARY, {4, 40, 13}, 2},
    {N::SETTINGS_SOFT_UPPER_ROTARY, {5, 40, 14}, 3}, {N::SETTINGS_SOFT_LOWER_ROTARY, {6, 40, 15}, 1},
    {N::SETTINGS_SOFT_LOWER_ROTARY, {0, 40, 10}, 2}, {N::SETTINGS_SOFT_LOWER_ROTARY, {1, 40, 11}, 3},
};
const sScreenRotary SETTINGS_TFT = {N::SETTINGS_TFT_ROTARY, {2, 0, 1}};

// In band order, LF to HF.
struct sPEQBand
{
    // Neighbouring bands overlap: LF reaches up to 26007 while LM already starts at 14420.
    UWORD mFrequencyMinimum;
    UWORD mFrequencyMaximum;
    // This and mWidthId are read for full-size models, where frequency and width have separate
    // encoders.
    UBYTE mFrequencyId;
    UBYTE mWidthId;
    // The one encoder that serves both frequency and width on a compact model; it is the same for
    // all compact types.
    UBYTE mCompactId;
};
const sPEQBand BANDS[cRotaryUSBDriver::NUMBER_OF_BANDS] = {
    {10699, 26007, 24, 22, 7},
    {14420, 36707, 19, 25, 9},
    {32098, 54709, 14, 20, 3},
    {41314, 56622, 17, 15, 5},
};
constexpr UWORD WIDTH_MAXIMUM = 6272;
// Function numbers on the combined encoder. They must stay below the function count of 2 given
// when it is created.
constexpr UBYTE FREQUENCY_FUNCTION = 0;
constexpr UBYTE WIDTH_FUNCTION = 1;

UBYTE IdFor(const sRotaryIds &ids, eUnitType type)
{
    switch (type)
    {
    case UNIT_TYPE_L3800: return ids.mL3800;
    case UNIT_TYPE_L1800:
    case UNIT_TYPE_L2800: return ids.mSmallCompact;
    default: return ids.mFullSize;
    }
}
} // namespace RotaryUSBDriverDetail

bool cRotaryUSBDriver::GetRotaryIDs(const UBYTE *&ids, int &count, eUnitType type)
{
    return GetChannelRotaryIDs(type, ids, count);
}

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscoveryBase &hardware, cUSBManager *link,
                                   cSwitchLEDUSBDriver *switches)
    : cUSBDriverBase(link), mHardware(hardware), mSwitches(switches)
{
    using namespace RotaryUSBDriverDetail;
    const eUnitType type = hardware.GetUnitType();
    // Null and 0 are meaningful starting values: an unknown type leaves both untouched, and the
    // null check below then skips the channel rotaries.
    const UBYTE *ids = nullptr;
    int count = 0;
    // Must be settled before the code below, which uses it to choose the identifiers, the PEQ
    // layout and the creation order of the screen rotaries.
    mCompact = GetRotaryIDs(ids, count, type);
    if (ids != nullptr)
    {
        mNumberOfChannelRotaries = UBYTE(count);
        for (int strip = 0; strip < count; ++strip)
        {
            // Strips count from 0 here but from 1 in the names, so ids[0] belongs to the rotary
            // named with 1.
            const std::string name = SurfaceObjectNames::ChannelRotary(strip + 1);
            auto rotary = std::make_unique<cQVTMultiContinuousControllerDriver>(name.c_str(), CHANNEL_ROTARY_FUNCTIONS,
                                                                                ENCODER_FUNCTION_SWITCH, this, ids[strip]);
            rotary->SetRange(0, 0x6800, 0x9800, false);
            rotary->SetRange(1, 0, 74, false);
            // Functions 2 to 5 share one range and, unlike functions 0 and 1, pass true as the
            // last argument.
            for (UBYTE function = 2; function <= 5; ++function)
                rotary->SetRange(function, 0x5800, 0x8A00, true);
            mChannelRotaries.push_back(std::move(rotary));
        }
    }
    // An unknown model keeps the full-size identifiers.
    const eUnitType idType = mCompact ? type : UNIT_TYPE_V4200;
    for (int r = 0; r < NUMBER_OF_PROCESSING_ROTARIES; ++r)
        mProcessing[r] = std::make_unique<cRotaryDriver>(PROCESSING[r].Name().c_str(), PROCESSING[r].mMinimum,
                                                         PROCESSING[r].mMaximum, this, IdFor(PROCESSING[r].mIds, idType),
                                                         false);
    // One of the two layouts is built and the other's pointers stay null. The enable and query
    // methods rely on those nulls to find the layout in use.
    if (mCompact)
        CreatePEQFreqWidthForKXLSurfaces();
    else
        CreatePEQFreqWidthForQVTSurfaces();
    CreateScreenRotaries(idType);

    // Joining the link comes after the drivers have been created, so the link does not meet a
    // half-built object.
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
    // Movement counted while the link was starting is dropped, so the drivers begin from zero.
    for (SBYTE &delta : mRotaryDeltas)
        delta = 0;
}

cRotaryUSBDriver::~cRotaryUSBDriver()
{
    // Leaving the link comes first, so that it no longer calls an object whose drivers are
    // disappearing.
    RemoveDriver();
    cSyscallPollLocker lock;
    // The drivers are released by hand because the lock ends with this body, before the members'
    // own destructors run. Left to those, the drivers would be deleted without the lock. Resetting
    // the pointers of the unused PEQ layout does nothing.
    mChannelRotaries.clear();
    for (auto &rotary : mProcessing)
        rotary.reset();
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        mPEQFrequency[band].reset();
        mPEQWidth[band].reset();
        mPEQFrequencyWidth[band].reset();
    }
    for (int i = 0; i < SOFT_ROTARIES_PER_SCREEN; ++i)
    {
        mProcessingSoft[i].reset();
        mSettingsSoft[i].reset();
    }
    mProcessingTFT.reset();
    mSettingsTFT.reset();
}

void cRotaryUSBDriver::CreatePEQFreqWidthForQVTSurfaces()
{
    using namespace RotaryUSBDriverDetail;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sPEQBand &entry = BANDS[band];
        mPEQFrequency[band] =
            std::make_unique<cRotaryDriver>(SurfaceObjectNames::PEQFrequencyRotary(band).c_str(),
                                            entry.mFrequencyMinimum, entry.mFrequencyMaximum, this, entry.mFrequencyId,
                                            false);
        mPEQWidth[band] = std::make_unique<cRotaryDriver>(SurfaceObjectNames::PEQWidthRotary(band).c_str(), 0,
                                                          WIDTH_MAXIMUM, this, entry.mWidthId, false);
    }
}

void cRotaryUSBDriver::CreatePEQFreqWidthForKXLSurfaces()
{
    using namespace RotaryUSBDriverDetail;
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const sPEQBand &entry = BANDS[band];
        // One encoder with two functions replaces the two drivers of the full-size layout; it is
        // given the width shift switch's name to choose between them.
        auto rotary = std::make_unique<cQVTMultiContinuousControllerDriver>(
            SurfaceObjectNames::PEQFreqWidthRotary(band).c_str(), 2, WIDTH_SHIFT_SWITCH, this, entry.mCompactId);
        rotary->SetRange(FREQUENCY_FUNCTION, entry.mFrequencyMinimum, entry.mFrequencyMaximum, false);
        rotary->SetRange(WIDTH_FUNCTION, 0, WIDTH_MAXIMUM, false);
        rotary->SetEnabled(FREQUENCY_FUNCTION, false);
        rotary->SetEnabled(WIDTH_FUNCTION, false);
        mPEQFrequencyWidth[band] = std::move(rotary);
    }
}

void cRotaryUSBDriver::CreateScreenRotaries(eUnitType type)
{
    using namespace RotaryUSBDriverDetail;
    auto makeSoft = [this, type](const sScreenRotary &entry) {
        return std::make_unique<cRotaryWithDeltaDriver>(entry.Name().c_str(), 0, 0xFFFF, this, IdFor(entry.mIds, type),
                                                        true);
    };
    auto makeTFT = [this, type](const sScreenRotary &entry) {
        auto rotary = std::make_unique<cRotaryWithDeltaAndInformWatchDriver>(entry.Name().c_str(), 0, 0xFFFF, this,
                                                                             IdFor(entry.mIds, type), true);
        // The TFT rotaries differ from the soft ones in their driver type and in this slower delta
        // setting.
        rotary->UseSlowDeltaGeneration();
        return rotary;
    };
    for (int i = 0; i < SOFT_ROTARIES_PER_SCREEN; ++i)
        mProcessingSoft[i] = makeSoft(PROCESSING_SOFT[i]);
    // The creation order depends on the model. Full-size models create the processing TFT rotary
    // before the settings soft rotaries, compact ones after them, so merging the two tests would
    // change the order in which the drivers' net objects appear.
    if (!mCompact)
        mProcessingTFT = makeTFT(PROCESSING_TFT);
    for (int i = 0; i < SOFT_ROTARIES_PER_SCREEN; ++i)
        mSettingsSoft[i] = makeSoft(SETTINGS_SOFT[i]);
    if (mCompact)
        mProcessingTFT = makeTFT(PROCESSING_TFT);
    mSettingsTFT = makeTFT(SETTINGS_TFT);
}

// Reading consumes the movement: after reports of 5 and -2 the first call returns 3 and the next
// returns 0. Two readers of one identifier would therefore take movement from each other.
SBYTE cRotaryUSBDriver::GetRotaryDelta(UBYTE rotaryId)
{
    if (rotaryId > MAX_ROTARY_ID)
        return 0;
    const SBYTE delta = mRotaryDeltas[rotaryId];
    mRotaryDeltas[rotaryId] = 0;
    return delta;
}

void cRotaryUSBDriver::ResetRotaryDelta(UBYTE rotaryId)
{
    if (rotaryId <= MAX_ROTARY_ID)
        mRotaryDeltas[rotaryId] = 0;
}

void cRotaryUSBDriver::ReceiveRotaryDelta(UBYTE rotaryId, int delta)
{
    if (rotaryId > MAX_ROTARY_ID)
        return;
    // Added as int so that the limits can be tested before narrowing: 120 plus 20 is 140 and is
    // held at 127, where a plain SBYTE sum would wrap to -116.
    int total = int(mRotaryDeltas[rotaryId]) + delta;
    if (total > 127)
        total = 127;
    if (total < -128)
        total = -128;
    mRotaryDeltas[rotaryId] = SBYTE(total);
}

cQVTMultiContinuousControllerDriver *cRotaryUSBDriver::GetChannelRotary(int strip) const
{
    // The vector is empty for an unknown surface type, so every strip then gives null.
    return strip >= 0 && size_t(strip) < mChannelRotaries.size() ? mChannelRotaries[size_t(strip)].get() : nullptr;
}

cRotaryDriver *cRotaryUSBDriver::GetProcessingRotary(eProcessingRotary rotary) const
{
    return rotary >= 0 && rotary < NUMBER_OF_PROCESSING_ROTARIES ? mProcessing[rotary].get() : nullptr;
}

cRotaryDriver *cRotaryUSBDriver::GetPEQFrequencyRotary(ePEQBand band) const
{
    return band >= 0 && band < NUMBER_OF_BANDS ? mPEQFrequency[band].get() : nullptr;
}

cRotaryDriver *cRotaryUSBDriver::GetPEQWidthRotary(ePEQBand band) const
{
    return band >= 0 && band < NUMBER_OF_BANDS ? mPEQWidth[band].get() : nullptr;
}

cQVTMultiContinuousControllerDriver *cRotaryUSBDriver::GetPEQFrequencyWidthRotary(ePEQBand band) const
{
    return band >= 0 && band < NUMBER_OF_BANDS ? mPEQFrequencyWidth[band].get() : nullptr;
}

cRotaryWithDeltaDriver *cRotaryUSBDriver::GetProcessingSoftRotary(int index) const
{
    return index >= 0 && index < SOFT_ROTARIES_PER_SCREEN ? mProcessingSoft[index].get() : nullptr;
}

cRotaryWithDeltaDriver *cRotaryUSBDriver::GetSettingsSoftRotary(int index) const
{
    return index >= 0 && index < SOFT_ROTARIES_PER_SCREEN ? mSettingsSoft[index].get() : nullptr;
}

void cRotaryUSBDriver::EnableProcessing(eProcessingRotary rotary, bool on)
{
    // The index is not range-checked here; the callers pass fixed enumerators.
    if (mProcessing[rotary])
        mProcessing[rotary]->SetEnabled(on);
}

void cRotaryUSBDriver::EnableWidth(ePEQBand band, bool on)
{
    if (mPEQWidth[band])
        mPEQWidth[band]->SetEnabled(on);
    if (cQVTMultiContinuousControllerDriver *rotary = mPEQFrequencyWidth[band].get())
    {
        rotary->SetEnabled(RotaryUSBDriverDetail::WIDTH_FUNCTION, on);
        // Turns made under the old state must not act under the new one. Frequency and width share
        // this identifier, so pending movement of the other function is discarded too.
        ResetRotaryDelta(rotary->GetRotaryId());
    }
}

void cRotaryUSBDriver::EnableFrequency(ePEQBand band, bool on)
{
    if (mPEQFrequency[band])
        mPEQFrequency[band]->SetEnabled(on);
    if (cQVTMultiContinuousControllerDriver *rotary = mPEQFrequencyWidth[band].get())
    {
        rotary->SetEnabled(RotaryUSBDriverDetail::FREQUENCY_FUNCTION, on);
        ResetRotaryDelta(rotary->GetRotaryId());
    }
}

bool cRotaryUSBDriver::IsPEQWidthEnabled(ePEQBand band) const
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
        return false;
    // A separate width driver decides if there is one; otherwise the combined encoder's width
    // function answers, and false is returned if neither exists.
    if (mPEQWidth[band])
        return mPEQWidth[band]->IsEnabled();
    return mPEQFrequencyWidth[band] && mPEQFrequencyWidth[band]->IsEnabled(RotaryUSBDriverDetail::WIDTH_FUNCTION);
}

bool cRotaryUSBDriver::IsPEQFrequencyEnabled(ePEQBand band) const
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
        return false;
    if (mPEQFrequency[band])
        return mPEQFrequency[band]->IsEnabled();
    return mPEQFrequencyWidth[band] &&
           mPEQFrequencyWidth[band]->IsEnabled(RotaryUSBDriverDetail::FREQUENCY_FUNCTION);
}

void cRotaryUSBDriver::EnablePreAmpGainControl(bool on) { EnableProcessing(PREAMP_GAIN, on); }
void cRotaryUSBDriver::EnablePreAmpTrimControl(bool on) { EnableProcessing(PREAMP_TRIM, on); }
void cRotaryUSBDriver::EnableHPFControls(bool on) { EnableProcessing(HPF, on); }
void cRotaryUSBDriver::EnableLPFControls(bool on) { EnableProcessing(LPF, on); }
void cRotaryUSBDriver::EnablePEQLFGainControl(bool on) { EnableProcessing(PEQ_LF_GAIN, on); }
void cRotaryUSBDriver::EnablePEQHFGainControl(bool on) { EnableProcessing(PEQ_HF_GAIN, on); }
void cRotaryUSBDriver::EnablePEQLFWidthControl(bool on) { EnableWidth(BAND_LF, on); }
void cRotaryUSBDriver::EnablePEQHFWidthControl(bool on) { EnableWidth(BAND_HF, on); }

void cRotaryUSBDriver::EnablePEQControls(bool on)
{
    EnableProcessing(PEQ_LM_GAIN, on);
    EnableProcessing(PEQ_HM_GAIN, on);
    for (int band = 0; band < NUMBER_OF_BANDS; ++band)
        EnableFrequency(ePEQBand(band), on);
    EnableWidth(BAND_LM, on);
    EnableWidth(BAND_HM, on);
    if (on)
        return;
    EnablePEQLFGainControl(false);
    EnablePEQHFGainControl(false);
    EnablePEQLFWidthControl(false);
    EnablePEQHFWidthControl(false);
}
