/*
 * Runs the surface's hardware self-test, driven by ActionTick according to the current mode. Lamps
 * and switches are registered first, building one LED image for the automatic test and a starting
 * image for the manual one. SetMode copies that starting image into a working image, from which
 * lamps go dark as their switches and rotaries are tried. The automatic test cycles colours, ramps
 * brightness and moves the faders. Input arrives through SetSwitchData and SetRotaryDeltas,
 * results leave through GetLEDData and GetMotorFaderData, and separate locks guard the LED,
 * switch, rotary, fader and mode state.
 */
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"

#include "Constants/FaderMeterLookups.h"
#include "Common/Misc/FaderLookup.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include <cstring>

// MoveFaders visits these from first to last and then starts again; one pass through all five
// counts as one fader cycle.
const UWORD cDiagnosticModeManager::FADER_STEP_GAINS[NUMBER_OF_FADER_STEPS] = {0, 0x6200, 0x7600, 0x8000, 0x8A00};

cDiagnosticModeManager::cDiagnosticModeManager(const cSurfaceHardwareDiscoveryBase &hardware)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true, false)
{
    // LED bits are active low, so all ones means every lamp is dark until it is registered.
    std::memset(mAutomaticLEDImage, 0xFF, sizeof mAutomaticLEDImage);
    std::memset(mManualStartLEDImage, 0xFF, sizeof mManualStartLEDImage);
    std::memset(mManualLEDImage, 0xFF, sizeof mManualLEDImage);
    // All ones reads as every switch pressed. That passes no switch, because Exercised first wants
    // to see a release.
    std::memset(mSwitchImage, 0xFF, sizeof mSwitchImage);
    for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
        mStripsPerBank[bank] = hardware.GetNumberOfStripsForBank(eBank(bank));
    mTotalStrips = hardware.GetTotalNumberOfStrips();
}

cDiagnosticModeManager::~cDiagnosticModeManager() = default;

void cDiagnosticModeManager::LightLED(UBYTE *image, UWORD position, UBYTE mask) { image[position] &= UBYTE(~mask); }

void cDiagnosticModeManager::DarkenLED(UBYTE *image, UWORD position, UBYTE mask) { image[position] |= mask; }

// Two RGB lamps share a byte, one in each half, and the colour bits are stored inverted. Colour 1
// becomes 0x0E, so setting the upper half of 0xFF gives 0xEF and leaves the lower lamp alone.
// Colour 0 sets all four bits, which is dark.
void cDiagnosticModeManager::SetRGBColour(UBYTE *image, UWORD position, bool upperHalf, UBYTE colour)
{
    const UBYTE inverted = UBYTE(~colour & 0x0F);
    if (upperHalf)
        image[position] = UBYTE((image[position] & 0x0F) | (inverted << 4));
    else
        image[position] = UBYTE((image[position] & 0xF0) | inverted);
}

bool cDiagnosticModeManager::IsPressed(const UBYTE *image, UBYTE switchByte, UBYTE switchMask)
{
    // Every bit of the mask must be set, so a mask of several bits counts as pressed only when all
    // of them are.
    return (image[switchByte] & switchMask) == switchMask;
}

// A negative rotary means the lamp belongs to no rotary. Such a lamp is lit in the automatic test
// only, since the manual test would have no control to put it out with. A rotary number that is
// too high rejects the lamp altogether.
void cDiagnosticModeManager::RegisterLED(UWORD position, UBYTE mask, int rotary)
{
    if (position > MAX_LED_POSITION || rotary >= NUMBER_OF_ROTARIES)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    LightLED(mAutomaticLEDImage, position, mask);
    if (rotary < 0)
        return;
    mRotaryLEDs.emplace(rotary, std::make_pair(position, mask));
    LightLED(mManualStartLEDImage, position, mask);
}

void cDiagnosticModeManager::RegisterSwitchLED(UBYTE switchByte, UBYTE switchMask, UWORD position, UBYTE ledMask)
{
    if (switchByte > MAX_SWITCH_BYTE || position > MAX_LED_POSITION)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    mSwitchLEDs.push_back({switchByte, switchMask, position, ledMask});
    LightLED(mAutomaticLEDImage, position, ledMask);
    // Lit at the start of the manual test, so that ProcessSwitches can darken it once the switch
    // has been tried.
    LightLED(mManualStartLEDImage, position, ledMask);
}

// This lamp goes into the manual test only. The automatic colour cycle takes its lamps from those
// given to RegisterRGBLED.
void cDiagnosticModeManager::RegisterSwitchRGBLED(UBYTE switchByte, UBYTE switchMask, UWORD position, bool upperHalf)
{
    if (switchByte > MAX_SWITCH_BYTE || position > MAX_LED_POSITION)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    mSwitchRGBLEDs.push_back({switchByte, switchMask, position, upperHalf});
    SetRGBColour(mManualStartLEDImage, position, upperHalf, 1);
}

// With no lamp to put out, such a switch is followed by name in a list that shrinks as switches
// are tried.
void cDiagnosticModeManager::RegisterSwitchNoLED(const QString &name, UBYTE switchByte, UBYTE switchMask)
{
    if (switchByte > MAX_SWITCH_BYTE)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    mSwitchesNoLED.push_back({name, switchByte, switchMask});
}

void cDiagnosticModeManager::RegisterRGBLED(UWORD position, bool upperHalf, int rotary)
{
    if (position > MAX_LED_POSITION || rotary >= NUMBER_OF_ROTARIES)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    mRGBLEDs.emplace_back(position, upperHalf);
    // Colour 1 is also where SetMode starts the colour cycle.
    SetRGBColour(mAutomaticLEDImage, position, upperHalf, 1);
    if (rotary < 0)
        return;
    mRotaryRGBLEDs.emplace(rotary, std::make_pair(position, upperHalf));
    SetRGBColour(mManualStartLEDImage, position, upperHalf, 1);
}

void cDiagnosticModeManager::SetMotorFaderUSBDriver(int bank, cMotorFaderUSBDriver *driver)
{
    if (bank >= 0 && bank < NUMBER_OF_BANKS)
        mMotorFaderDrivers[bank] = driver;
}

cDiagnosticModeManager::eDiagnosticMode cDiagnosticModeManager::GetMode() const
{
    std::lock_guard<std::mutex> lock(mModeLock);
    return mMode;
}

// Starts a test from the beginning, even when the mode is already set. Registrations must be
// complete by now, because the manual image and the list of untested switches are copied here; a
// control registered later joins the manual test only at the next call.
void cDiagnosticModeManager::SetMode(eDiagnosticMode mode)
{
    if (mode < DIAGNOSTIC_MODE_OFF || mode > DIAGNOSTIC_MODE_MANUAL)
    {
        ERR_TRACE("Unknown diagnostic mode %d", int(mode));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mLEDLock);
        std::memcpy(mManualLEDImage, mManualStartLEDImage, sizeof mManualLEDImage);
        mUntestedSwitchesNoLED = mSwitchesNoLED;
        // Forgetting earlier releases means a switch held down as the test starts does not count
        // until it is let go and pressed again.
        mReleasedSwitches.clear();
        mRGBColour = 1;
        mDisplayColour = 1;
        mColourTickCount = 0;
        mBrightnessPhase = 0;
        mBrightness = 512;
    }
    {
        std::lock_guard<std::mutex> lock(mFaderLock);
        for (sFaderData &data : mFaderData)
            data = sFaderData();
        mFaderStep = 0;
        mFaderTickCount = 0;
        mFaderCycleCount = 0;
    }
    {
        std::lock_guard<std::mutex> lock(mRotaryLock);
        // Turns are added up in every mode, so those made before the test must be cleared or they
        // could pass a rotary at once.
        std::memset(mRotaryDeltas, 0, sizeof mRotaryDeltas);
    }
    eDiagnosticMode previous;
    {
        // The mode changes last, so whoever sees the new mode finds its state already reset. The
        // locks are taken one after another and never nested here, which leaves the nesting in
        // GetLEDData and ProcessRotaries free of deadlock.
        std::lock_guard<std::mutex> lock(mModeLock);
        previous = mMode;
        mMode = mode;
    }
    // The automatic test may be left in the middle of a brightness ramp, so normal brightness is
    // restored on the way out.
    if (mode == DIAGNOSTIC_MODE_OFF && previous != DIAGNOSTIC_MODE_OFF)
        ApplyBrightness(NORMAL_BRIGHTNESS);
}

// The buffer must have room for LED_IMAGE_SIZE bytes after the offset. Every mode other than
// automatic yields the manual image. GetMode takes the mode lock while the LED lock is held, so
// code holding the mode lock must not ask for the LED lock.
void cDiagnosticModeManager::GetLEDData(UBYTE *buffer, int offset) const
{
    std::lock_guard<std::mutex> lock(mLEDLock);
    const UBYTE *image = GetMode() == DIAGNOSTIC_MODE_AUTOMATIC ? mAutomaticLEDImage : mManualLEDImage;
    std::memcpy(buffer + offset, image, LED_IMAGE_SIZE);
}

// The caller must supply a whole switch image, as a fixed number of bytes is copied. Only the
// latest image is kept, so a press that begins and ends between two ticks goes unseen.
void cDiagnosticModeManager::SetSwitchData(const UBYTE *image)
{
    std::lock_guard<std::mutex> lock(mSwitchLock);
    std::memcpy(mSwitchImage, image, sizeof mSwitchImage);
}

void cDiagnosticModeManager::SetRotaryDeltas(const SBYTE *deltas)
{
    std::lock_guard<std::mutex> lock(mRotaryLock);
    // Deltas add up between ticks, so slow turning still reaches the threshold, while turning back
    // by the same amount cancels out.
    for (int rotary = 0; rotary < NUMBER_OF_ROTARIES; ++rotary)
        mRotaryDeltas[rotary] += deltas[rotary];
}

cDiagnosticModeManager::sFaderData cDiagnosticModeManager::GetMotorFaderData(int bank) const
{
    if (bank < 0 || bank >= NUMBER_OF_BANKS)
        return sFaderData();
    std::lock_guard<std::mutex> lock(mFaderLock);
    return mFaderData[bank];
}

// Returns a copy taken under the lock, so the caller can read it while the test goes on changing
// the image.
std::vector<UBYTE> cDiagnosticModeManager::GetAutomaticLEDImage() const
{
    std::lock_guard<std::mutex> lock(mLEDLock);
    return std::vector<UBYTE>(mAutomaticLEDImage, mAutomaticLEDImage + LED_IMAGE_SIZE);
}

std::vector<UBYTE> cDiagnosticModeManager::GetManualStartLEDImage() const
{
    std::lock_guard<std::mutex> lock(mLEDLock);
    return std::vector<UBYTE>(mManualStartLEDImage, mManualStartLEDImage + LED_IMAGE_SIZE);
}

std::vector<UBYTE> cDiagnosticModeManager::GetManualLEDImage() const
{
    std::lock_guard<std::mutex> lock(mLEDLock);
    return std::vector<UBYTE>(mManualLEDImage, mManualLEDImage + LED_IMAGE_SIZE);
}

std::vector<QString> cDiagnosticModeManager::GetUntestedSwitchesNoLED() const
{
    std::lock_guard<std::mutex> lock(mLEDLock);
    std::vector<QString> names;
    for (const sSwitchNoLED &entry : mUntestedSwitchesNoLED)
        names.push_back(entry.mName);
    return names;
}

void cDiagnosticModeManager::ActionTick()
{
    switch (GetMode())
    {
    case DIAGNOSTIC_MODE_MANUAL:
        MoveFaders();
        ProcessSwitches();
        ProcessRotaries();
        break;
    case DIAGNOSTIC_MODE_AUTOMATIC:
        CycleRGBLEDs();
        // The faders pause while brightness is ramping and resume with the next round of colours.
        if (mBrightnessPhase == 0)
            MoveFaders();
        break;
    default: break;
    }
}

void cDiagnosticModeManager::ApplyBrightness(SLONG level)
{
    if (mBrightnessSetter)
        mBrightnessSetter(UWORD(level), UWORD(level));
}

// Phase 0 steps through the colours; phases 1, 2 and 3 ramp brightness up, down and up again
// before returning to 0. After the first round brightness is already at its maximum, so phase 1
// then lasts a single tick.
void cDiagnosticModeManager::CycleRGBLEDs()
{
    if (mBrightnessPhase == 0)
    {
        // The count runs from 0 up to the limit and the colour changes on the tick after, so each
        // colour lasts COUNT_PER_COLOUR_CYCLE + 1 ticks.
        if (mColourTickCount != COUNT_PER_COLOUR_CYCLE)
        {
            ++mColourTickCount;
            return;
        }
        // Keeps the colour within 1 to 7, skipping 0, which is dark: 1 becomes 2, and 7 becomes 1.
        mRGBColour = (mRGBColour % 7) + 1;
        mDisplayColour = (mDisplayColour % 7) + 1;
        {
            std::lock_guard<std::mutex> lock(mLEDLock);
            for (const auto &led : mRGBLEDs)
                SetRGBColour(mAutomaticLEDImage, led.first, led.second, UBYTE(mRGBColour));
            // The strip displays' backlights sit on the switch and LED board.
            if (mSwitchLEDDriver != nullptr)
                for (UBYTE strip = 0; strip < mTotalStrips && strip < mSwitchLEDDriver->GetNumberOfStrips(); ++strip)
                    mSwitchLEDDriver->SetLCDisplayColour(strip, eLCDBacklightColours(mDisplayColour),
                                                         mAutomaticLEDImage);
        }
        mColourTickCount = 0;
        // Being back at colour 1 means all seven have been shown, so the brightness ramp takes
        // over from the next tick.
        if (mRGBColour == 1)
            mBrightnessPhase = 1;
        return;
    }
    ApplyBrightness(mBrightness);
    const SLONG before = mBrightness;
    if (mBrightnessPhase == 2)
    {
        mBrightness -= BRIGHTNESS_INCREMENT;
        // Tested on the level before the step, so the last step lands exactly on the minimum
        // instead of passing below it.
        if (before <= BRIGHTNESS_INCREMENT)
        {
            mBrightness = MIN_BRIGHTNESS;
            mBrightnessPhase = 3;
        }
        return;
    }
    mBrightness += BRIGHTNESS_INCREMENT;
    if (before >= MAX_BRIGHTNESS - BRIGHTNESS_INCREMENT)
    {
        mBrightness = MAX_BRIGHTNESS;
        // The same rising code serves phases 1 and 3: the first climb leads to the descent, the
        // second back to the colours.
        mBrightnessPhase = mBrightnessPhase == 1 ? 2 : 0;
    }
}

void cDiagnosticModeManager::MoveFaders()
{
    if (mFaderCycleCount >= MAX_FADER_CYCLES)
        return;
    const eDiagnosticMode mode = GetMode();
    // The automatic test repeats the target on every tick. In manual mode the count leaves 0 after
    // the first move and this test then returns early, so the faders are sent once to the first
    // step and left alone until SetMode.
    if (!(mode == DIAGNOSTIC_MODE_AUTOMATIC || (mode == DIAGNOSTIC_MODE_MANUAL && mFaderTickCount == 0)))
        return;
    const UBYTE position = FADER_LOOKUP.GetIndex(FADER_STEP_GAINS[mFaderStep]);
    {
        std::lock_guard<std::mutex> lock(mFaderLock);
        for (int bank = 0; bank < NUMBER_OF_BANKS; ++bank)
            for (int strip = 0; strip < mStripsPerBank[bank] && strip < FADERS_PER_BANK; ++strip)
            {
                mFaderData[bank].mPositions[strip] = position;
                mFaderData[bank].mMoveMask |= ULONG(1) << strip;
            }
    }
    // The count starts at 0, so a step is held for FADER_WAIT_COUNT + 1 ticks. The cycle count
    // rises only when the step wraps from the last to the first.
    if (mFaderTickCount == FADER_WAIT_COUNT)
    {
        mFaderStep = (mFaderStep + 1) % NUMBER_OF_FADER_STEPS;
        if (mFaderStep == 0)
            ++mFaderCycleCount;
        mFaderTickCount = 0;
    }
    else
        ++mFaderTickCount;
}

// True once for each press that follows a seen release. Polls of released, pressed, pressed give
// false, true, false: the release is remembered, the press uses it up, and holding the switch
// finds nothing left to erase.
bool cDiagnosticModeManager::Exercised(const UBYTE *image, UBYTE switchByte, UBYTE switchMask)
{
    const tSwitchKey key(switchByte, switchMask);
    if (!IsPressed(image, switchByte, switchMask))
    {
        mReleasedSwitches.insert(key);
        return false;
    }
    return mReleasedSwitches.erase(key) != 0;
}

void cDiagnosticModeManager::ProcessSwitches()
{
    // A private copy lets the switch lock go before the LED lock is taken, so incoming switch data
    // does not wait for the whole pass.
    UBYTE image[SWITCH_IMAGE_SIZE];
    {
        std::lock_guard<std::mutex> lock(mSwitchLock);
        std::memcpy(image, mSwitchImage, sizeof image);
    }
    bool listChanged = false;
    {
        std::lock_guard<std::mutex> lock(mLEDLock);
        for (const sSwitchLED &entry : mSwitchLEDs)
            if (Exercised(image, entry.mSwitchByte, entry.mSwitchMask))
                DarkenLED(mManualLEDImage, entry.mPosition, entry.mLEDMask);
        for (const sSwitchRGBLED &entry : mSwitchRGBLEDs)
            if (Exercised(image, entry.mSwitchByte, entry.mSwitchMask))
                SetRGBColour(mManualLEDImage, entry.mPosition, entry.mUpperHalf, 0);
        for (auto it = mUntestedSwitchesNoLED.begin(); it != mUntestedSwitchesNoLED.end();)
        {
            if (Exercised(image, it->mSwitchByte, it->mSwitchMask))
            {
                // Erasing returns the next entry, so the iterator advances here only through that
                // result and no switch is skipped.
                it = mUntestedSwitchesNoLED.erase(it);
                listChanged = true;
            }
            else
                ++it;
        }
    }
    // Listeners hear only of a shorter list; a pass that merely darkens lamps publishes nothing.
    if (!listChanged)
        return;
    PackMessageSwitchesNoLED(mInformMessage);
    Publish(PARAM_SWITCHES_NO_LED, mInformMessage);
}

// A rotary passes once its summed turn exceeds the threshold in either direction; a sum exactly on
// the threshold is not enough. Its lamps then stay dark even if it is turned back, as nothing here
// lights them again.
void cDiagnosticModeManager::ProcessRotaries()
{
    std::lock_guard<std::mutex> rotaryLock(mRotaryLock);
    for (int rotary = 0; rotary < NUMBER_OF_ROTARIES; ++rotary)
    {
        if (mRotaryDeltas[rotary] <= ROTARY_DELTA_THRESHOLD && mRotaryDeltas[rotary] >= -ROTARY_DELTA_THRESHOLD)
            continue;
        // The LED lock is taken inside the rotary lock, so other code must not take the two in the
        // opposite order.
        std::lock_guard<std::mutex> ledLock(mLEDLock);
        auto led = mRotaryLEDs.find(rotary);
        if (led != mRotaryLEDs.end())
            DarkenLED(mManualLEDImage, led->second.first, led->second.second);
        auto rgb = mRotaryRGBLEDs.find(rotary);
        if (rgb != mRotaryRGBLEDs.end())
            SetRGBColour(mManualLEDImage, rgb->second.first, rgb->second.second, 0);
    }
}

// The layout is a two-byte count, then each name in Latin-1 with a closing zero. Names "Solo" and
// "Cue" take 2 + 5 + 4 = 11 bytes, and an empty list is the count alone.
void cDiagnosticModeManager::PackMessageSwitchesNoLED(cJTNetMessage &message) const
{
    std::vector<QByteArray> names;
    int length = 2;
    for (const sSwitchNoLED &entry : mUntestedSwitchesNoLED)
    {
        names.push_back(entry.mName.toLatin1());
        length += names.back().size() + 1;
    }
    message.SetLength(length);
    message.SetDataBufferUWORD(UWORD(names.size()), 0);
    int offset = 2;
    for (const QByteArray &name : names)
    {
        for (char c : name)
            message.SetDataBufferUBYTE(UBYTE(c), offset++);
        message.SetDataBufferUBYTE(0, offset++);
    }
}

void cDiagnosticModeManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case PARAM_AUTOMATIC_TEST:
    case PARAM_MANUAL_TEST:
        // The test is entered from the diagnostic screen's own code; the
        // message only tells the other listeners.
        InformOtherObjects(message);
        return;
    case PARAM_SWITCHES_NO_LED: ERR_TRACE("Should not receive this message"); return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cDiagnosticModeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case PARAM_AUTOMATIC_TEST:
    case PARAM_MANUAL_TEST:
    {
        const eDiagnosticMode wanted =
            sourceMethod == PARAM_AUTOMATIC_TEST ? DIAGNOSTIC_MODE_AUTOMATIC : DIAGNOSTIC_MODE_MANUAL;
        mMessage.SetLength(1);
        // Each test has its own parameter, so at most one of them answers 1, and both answer 0
        // when diagnostics are off.
        mMessage.SetDataBufferUBYTE(GetMode() == wanted ? 1 : 0, 0);
        break;
    }
    case PARAM_SWITCHES_NO_LED:
    {
        std::lock_guard<std::mutex> lock(mLEDLock);
        PackMessageSwitchesNoLED(mMessage);
        break;
    }
    default: ERR_TRACE("Method undefined at this level"); return;
    }
    mMessage.mSource = GetHandle();
    SendReply(connectionId, handle, destinationMethod);
}

// The switch LED driver must be set before this call, otherwise nothing is registered. The meter
// is lit in the automatic image only, since the manual test has no control that would clear it.
void cDiagnosticModeManager::RegisterMeterLEDs(UBYTE meterId)
{
    if (mSwitchLEDDriver == nullptr)
        return;
    // The board limits the height to its bar: 21, or 9 on a compact strip.
    std::lock_guard<std::mutex> lock(mLEDLock);
    mSwitchLEDDriver->SetMeterLEDs(meterId, cSwitchLEDUSBDriver::FULL_SIZE_METER_LEDS, 0, mAutomaticLEDImage);
}

void cDiagnosticModeManager::RegisterGRMeter(UBYTE strip)
{
    if (mSwitchLEDDriver == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    mSwitchLEDDriver->SetGRMeterLEDs(strip, cSwitchLEDUSBDriver::FULL_SIZE_GR_LEDS, mAutomaticLEDImage);
}

void cDiagnosticModeManager::RegisterChannelPeakLEDs()
{
    if (mSwitchLEDDriver == nullptr)
        return;
    std::lock_guard<std::mutex> lock(mLEDLock);
    // Bounded by both counts, so a driver with fewer strips than the surface is not asked for one
    // it lacks.
    for (UBYTE strip = 0; strip < mTotalStrips && strip < mSwitchLEDDriver->GetNumberOfStrips(); ++strip)
        mSwitchLEDDriver->SetChannelPeakLED(strip, true, mAutomaticLEDImage);
}
