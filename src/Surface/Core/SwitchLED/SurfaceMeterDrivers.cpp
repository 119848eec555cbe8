#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

// The 21 thresholds of the full bar; the last three entries are not read.
const SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP[24] = {
    -10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688, -2304, -1920, -1536, -1152,
    -768,   -384,  0,     384,   768,   1152,  1536,  2304,  3072,  0,     0,     0};
const SWORD cSurfaceMeterDisplayDriver::METER_LOOKUP_KXL[9] = {-10240, -5120, -3072, -1536, -768,
                                                                0,      768,   1536,  3072};

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char *name, cSwitchLEDUSBDriver *board, UBYTE meterId,
                                                       bool compact)
    : cMeterDisplayDriverBase(name, ATTACK_STEP, DECAY_STEP, false, HOLD_TIME), mBoard(board), mMeterId(meterId),
      mCompact(compact)
{
    board->SetMeterLEDs(meterId, 0, 0);
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterMeterLEDs(meterId);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver() { DestroyAudioObject(); }

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(SWORD gain) const
{
    const SWORD *table = mCompact ? METER_LOOKUP_KXL : METER_LOOKUP;
    const int size = mCompact ? 9 : 21;
    int count = 0;
    while (count < size && table[count] < gain)
        ++count;
    return UBYTE(count);
}

void cSurfaceMeterDisplayDriver::NewMeterValueLog(SWORD value, SWORD held)
{
    bool changed = false;
    if (value != mLastValue)
    {
        mLastValue = value;
        const UBYTE lit = GetNumberOfLEDsforGain(SWORD(int(value) + LEVEL_OFFSET > 32767 ? 32767
                                                                                          : int(value) + LEVEL_OFFSET));
        if (lit != mLitLEDs)
        {
            mLitLEDs = lit;
            changed = true;
        }
    }
    if (held != mLastHeldValue)
    {
        mLastHeldValue = held;
        const UBYTE peak = held < PEAK_LIMIT ? GetNumberOfLEDsforGain(SWORD(int(held) + LEVEL_OFFSET)) : 0;
        if (peak != mPeakLED)
        {
            mPeakLED = peak;
            mBoard->SetMeterLEDs(mMeterId, mLitLEDs, mPeakLED);
            return;
        }
    }
    if (changed)
        mBoard->SetMeterLEDs(mMeterId, mLitLEDs, mPeakLED);
}

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char *name, cSwitchLEDUSBDriver *board, UBYTE strip,
                                               bool fourLEDs)
    : cMeterDisplayDriverBase(name, 0x7FFF, -32767, false, 0), mBoard(board), mStrip(strip), mFourLEDs(fourLEDs)
{
    if (cDiagnosticModeManager *diagnostics = board->GetDiagnosticModeManager())
        diagnostics->RegisterGRMeter(strip);
}

cChannelGRMeterDisplay::~cChannelGRMeterDisplay() { DestroyAudioObject(); }

UBYTE cChannelGRMeterDisplay::GetNumberOfLEDs(SWORD value, bool fourLEDs)
{
    // The lowest reduction of each further LED, in 1/256 dB.
    static const SWORD FOUR[4] = {-257, -769, -1537, -3073};
    static const SWORD SIX[6] = {-257, -769, -1281, -2049, -4097, -5121};
    const SWORD *steps = fourLEDs ? FOUR : SIX;
    const int size = fourLEDs ? 4 : 6;
    int count = 0;
    while (count < size && value <= steps[count])
        ++count;
    return UBYTE(count);
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD value, SWORD)
{
    mBoard->SetGRMeterLEDs(mStrip, GetNumberOfLEDs(value, mFourLEDs));
}
