/*
 * Maps the keys, LEDs and meters of a switch and LED board onto bytes of one active-low image, in
 * which a 0 bit means a lit LED or a pressed key. The constructor turns the unit type into a table
 * of byte addresses and masks per strip, then builds the drivers that use it. Key state is read
 * from mImage, while the LED and meter setters write to whatever image the caller passes in.
 * Drivers are owned by slots and vectors, and the name maps hold plain pointers to them for
 * lookup. The strips have to be set up first, because the main meters take the ids that follow the
 * last strip.
 */
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/ChannelRotaryIDs.h"
#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"
#include "Surface/Core/SwitchLED/SwitchLEDMeterBars.h"
#include "Surface/Core/SwitchLED/SwitchLEDDrivers.h"

#include <cstring>

namespace SwitchLEDUSBDriverDetail
{
// One group of four strips: its bank and the base bytes of its pattern.
struct sStripGroup
{
    eBank mBank;
    // Address of the group's first two strips. The other two sit one byte lower, and the same
    // holds for the LED, backlight and rotary bytes below.
    UBYTE mSwitchByte;
    UBYTE mLEDByte;
    // First meter byte of the group's first strip. The following strips step down from here by 4
    // bytes on full-size models and by 2 on compact ones.
    UBYTE mMeter;
    UBYTE mBacklight;
    UBYTE mRotaryLED;
};
struct sModelGroups
{
    // Entries of mGroups in use. A model has four times as many strips, so 5 groups make 20.
    int mCount;
    sStripGroup mGroups[9];
};
// Unit types 9 to 14.
const sModelGroups MODEL_GROUPS[6] = {
    {5,
     {{BANK_LEFT, 26, 52, 189, 144, 138},
      {BANK_LEFT, 28, 49, 173, 142, 136},
      {BANK_LEFT, 30, 46, 157, 140, 134},
      {BANK_RIGHT, 38, 68, 229, 200, 196},
      {BANK_RIGHT, 40, 65, 213, 198, 194}}},
    {7,
     {{BANK_LEFT, 14, 40, 129, 84, 78},
      {BANK_LEFT, 16, 37, 113, 82, 76},
      {BANK_LEFT, 18, 34, 97, 80, 74},
      {BANK_MIDDLE, 26, 49, 169, 140, 136},
      {BANK_MIDDLE, 28, 46, 153, 138, 134},
      {BANK_RIGHT, 38, 68, 229, 200, 196},
      {BANK_RIGHT, 40, 65, 213, 198, 194}}},
    {9,
     {{BANK_LEFT, 14, 40, 129, 84, 78},
      {BANK_LEFT, 16, 37, 113, 82, 76},
      {BANK_LEFT, 18, 34, 97, 80, 74},
      {BANK_MIDDLE, 26, 52, 189, 144, 138},
      {BANK_MIDDLE, 28, 49, 173, 142, 136},
      {BANK_MIDDLE, 30, 46, 157, 140, 134},
      {BANK_RIGHT, 38, 71, 249, 204, 198},
      {BANK_RIGHT, 40, 68, 233, 202, 196},
      {BANK_RIGHT, 42, 65, 217, 200, 194}}},
    {3,
     {{BANK_LEFT, 31, 53, 125, 102, 96}, {BANK_LEFT, 33, 50, 117, 100, 94}, {BANK_LEFT, 35, 47, 109, 98, 92}}},
    {5,
     {{BANK_LEFT, 19, 41, 89, 66, 60},
      {BANK_LEFT, 21, 38, 81, 64, 58},
      {BANK_LEFT, 23, 35, 73, 62, 56},
      {BANK_RIGHT, 31, 50, 113, 98, 94},
      {BANK_RIGHT, 33, 47, 105, 96, 92}}},
    {6,
     {{BANK_LEFT, 19, 41, 89, 66, 60},
      {BANK_LEFT, 21, 38, 81, 64, 58},
      {BANK_LEFT, 23, 35, 73, 62, 56},
      {BANK_RIGHT, 31, 53, 125, 102, 96},
      {BANK_RIGHT, 33, 50, 117, 100, 94},
      {BANK_RIGHT, 35, 47, 109, 98, 92}}},
};

// The strip table of a model, four strips per group.
std::vector<sSwitchLEDStripData> BuildStripTable(eUnitType type)
{
    std::vector<sSwitchLEDStripData> strips;
    // The subtraction has no range check here, so the caller must have ruled out types outside the
    // six of the table.
    const sModelGroups &model = MODEL_GROUPS[type - UNIT_TYPE_V4200];
    // Taken from the type, while the member functions go by mCompact from the constructor. The two
    // must agree, or the meters would be written in a layout that the addresses don't fit.
    const bool compact = type >= UNIT_TYPE_L1800;
    for (int g = 0; g < model.mCount; ++g)
    {
        const sStripGroup &group = model.mGroups[g];
        for (int k = 0; k < 4; ++k)
        {
            // Strips 0 and 1 of a group share one byte and strips 2 and 3 the byte below. With a
            // switch byte of 26, the four strips read 26, 26, 25, 25.
            const int pair = k / 2;
            sSwitchLEDStripData strip{};
            strip.mBank = group.mBank;
            strip.mSwitchByte = UBYTE(group.mSwitchByte - pair);
            strip.mSwitchLEDAddress = UWORD(group.mLEDByte - pair);
            // The four DCA mute LEDs share the byte just above the group's first LED byte, one bit
            // each. With an LED byte of 52, the fourth strip gets byte 53, mask 0x08.
            strip.mDCAMuteLEDAddress = UWORD(group.mLEDByte + 1);
            strip.mDCAMuteLEDMask = UBYTE(1 << k);
            strip.mBacklightAddress = UWORD(group.mBacklight - pair);
            // Two strips share a backlight byte, the even one in the low nibble and the odd one in
            // the high nibble. The rotary LEDs are packed the same way.
            strip.mBacklightUpperNibble = (k & 1) != 0;
            strip.mRotaryLEDAddress = UWORD(group.mRotaryLED - pair);
            strip.mRotaryLEDUpperNibble = (k & 1) != 0;
            if (!compact)
            {
                // Full-size strips are 4 bytes apart. From 189 the strips start at 189, 185, 181
                // and 177. The fourth then has its gate LED in bit 7 of 177 and its peak LED in
                // bit 7 of 178, so code that writes the meter bytes has to respect those bits.
                strip.mMeterAddress = UWORD(group.mMeter - 4 * k);
                strip.mGRMeterAddress = strip.mMeterAddress;
                strip.mPeakLEDAddress = UWORD(strip.mMeterAddress + 1);
                strip.mPeakLEDMask = 0x80;
                strip.mGateLEDAddress = strip.mMeterAddress;
                strip.mGateLEDMask = 0x80;
            }
            else
            {
                // Compact strips take 2 bytes: the meter with the peak LED in bit 7, then the GR
                // byte with the gate LED in bit 4. From 125 the fourth strip has its meter at 119
                // and its GR byte at 120.
                strip.mMeterAddress = UWORD(group.mMeter - 2 * k);
                strip.mGRMeterAddress = UWORD(strip.mMeterAddress + 1);
                strip.mPeakLEDAddress = strip.mMeterAddress;
                strip.mPeakLEDMask = 0x80;
                strip.mGateLEDAddress = UWORD(strip.mMeterAddress + 1);
                strip.mGateLEDMask = 0x10;
            }
            strips.push_back(strip);
        }
    }
    return strips;
}

// The strip keys' masks, by even and odd strip: Select, PAFL, Mute, Mix
// switch bits, then the Select, PAFL, Mute and Mix LED bits.
struct sStripMasks
{
    UBYTE mSelect, mPAFL, mMute, mMix;
    UBYTE mSelectLED, mPAFLLED, mMuteLED, mMixLED;
};
// The odd row is the even row shifted left by four, as neighbouring strips share a switch byte and
// an LED byte. Switch and LED bits differ for the same key: Select on an even strip is read at
// 0x04 but lit at 0x02.
const sStripMasks STRIP_MASKS[2] = {{0x04, 0x01, 0x08, 0x02, 0x02, 0x08, 0x01, 0x04},
                                    {0x40, 0x10, 0x80, 0x20, 0x20, 0x80, 0x10, 0x40}};

// The main meters' first bytes, Left, Right, Mono: full-size, compact.
const UWORD MAIN_METER_BYTES[2][3] = {{11, 8, 5}, {6, 9, 12}};
// Same order as the columns of MAIN_METER_BYTES. The position here also decides the meter id, so
// both must be changed together.
const char *const MAIN_METER_NAMES[3] = {SurfaceObjectNames::MAIN_METER_LEFT, SurfaceObjectNames::MAIN_METER_RIGHT,
                                         SurfaceObjectNames::MAIN_METER_MONO};

// User keys: switch byte, mask, LED byte, high nibble.
struct sUserKey
{
    UBYTE mSwitchByte;
    UBYTE mSwitchMask;
    UBYTE mLEDByte;
    bool mHigh;
};
// The position gives the key's number, counted from 1: key 19 is byte 47, mask 0x40, and key 20 is
// byte 45, mask 0x01. FULL_SIZE_USER_KEYS must not exceed the 26 rows, as the set-up loop runs to
// that count.
const sUserKey USER_KEYS_FULL_SIZE[26] = {
    {5, 0x01, 5, false},   {5, 0x02, 5, true},    {5, 0x04, 4, false},   {5, 0x08, 4, true},
    {5, 0x10, 3, false},   {5, 0x20, 3, true},    {5, 0x40, 2, false},   {5, 0x80, 2, true},
    {6, 0x01, 1, false},   {6, 0x02, 1, true},    {6, 0x04, 0, false},   {6, 0x08, 0, true},
    {47, 0x01, 57, false}, {47, 0x02, 57, true},  {47, 0x04, 56, false}, {47, 0x08, 56, true},
    {47, 0x10, 55, false}, {47, 0x20, 55, true},  {47, 0x40, 54, false}, {45, 0x01, 61, false},
    {45, 0x02, 61, true},  {45, 0x04, 60, false}, {45, 0x08, 60, true},  {44, 0x10, 59, false},
    {44, 0x20, 59, true},  {44, 0x40, 58, false}};
// Two keys share an LED byte, one colour nibble each. COMPACT_USER_KEYS must not exceed the 19
// rows.
const sUserKey USER_KEYS_COMPACT[19] = {
    {3, 0x40, 20, false},  {3, 0x80, 20, true},   {2, 0x01, 19, false},  {2, 0x02, 19, true},
    {2, 0x04, 18, false},  {2, 0x08, 18, true},   {2, 0x10, 17, false},  {2, 0x20, 17, true},
    {2, 0x40, 16, false},  {2, 0x80, 16, true},   {10, 0x01, 2, false},  {10, 0x02, 2, true},
    {10, 0x04, 1, false},  {10, 0x08, 1, true},   {10, 0x10, 0, false},  {10, 0x20, 0, true},
    {7, 0x01, 4, false},   {7, 0x02, 4, true},    {7, 0x04, 3, false}};

// Uses find and not operator[], so that asking for an unknown name gives nullptr and adds no entry
// to the map.
template <typename T> T *Find(const std::map<std::string, T *> &map, const std::string &name)
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

// Owns the object and finds it by its name from now on (an empty name is
// owned but not found).
template <typename T, typename tDeleter>
T *Keep(std::unique_ptr<T, tDeleter> object, const char *name, std::map<std::string, T *> &byName,
        std::vector<std::unique_ptr<T, tDeleter>> &owned)
{
    // Read before the move below empties the pointer. The address stays valid when the vector
    // grows, since the object itself doesn't move. If a name comes twice, the map points to the
    // newer object while the older one stays owned.
    T *raw = object.get();
    if (name != nullptr)
        byName[name] = raw;
    owned.push_back(std::move(object));
    return raw;
}

// The names come out in the map's sorted order, not in the order the drivers were made.
template <typename T> std::vector<std::string> NamesOf(const std::map<std::string, T *> &byName)
{
    std::vector<std::string> names;
    for (const auto &entry : byName)
        names.push_back(entry.first);
    return names;
}
} // namespace SwitchLEDUSBDriverDetail

// The range checks here use this class's constants, but the bits are worked out by
// SwitchLEDMeterBars. If the two sets drifted apart, a LED number could pass the check and still
// be outside the bar.
static_assert(SwitchLEDMeterBars::MAX_ADDRESS == cSwitchLEDUSBDriver::MAX_LED_ADDRESS &&
                  SwitchLEDMeterBars::FULL_LEDS == cSwitchLEDUSBDriver::FULL_SIZE_METER_LEDS &&
                  SwitchLEDMeterBars::COMPACT_LEDS == cSwitchLEDUSBDriver::COMPACT_METER_LEDS,
              "one image layout");

// LEDs count from 1. For a number outside the bar it returns false and leaves offset and bit as
// they were, so the caller must test the result before using them.
bool cSwitchLEDUSBDriver::GetMeterLEDBit(bool fullBar, int led, int &offset, UBYTE &bit)
{
    if (led < 1 || led > (fullBar ? FULL_SIZE_METER_LEDS : COMPACT_METER_LEDS))
        return false;
    if (fullBar)
        SwitchLEDMeterBars::FullBarBit(led, offset, bit);
    else
        SwitchLEDMeterBars::CompactBarBit(led, offset, bit);
    return true;
}

// The order of the steps matters: the diagnostics pointer, the blank image, the strips, the main
// meters, the panel and user keys, and joining the link last, when the tables and drivers are
// complete.
cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase &hardware, cUSBManager *link,
                                         bool compact, cDiagnosticModeManager *diagnostics)
    : cUSBDriverBase(link), mHardware(hardware), mCompact(compact), mDiagnostics(diagnostics)
{
    using namespace SwitchLEDUSBDriverDetail;
    // Comes before the strips are set up, as their set-up already registers LEDs with the
    // diagnostics manager.
    if (mDiagnostics)
        mDiagnostics->SetSwitchLEDUSBDriver(this);
    // The first service pass of the link serves the board at once.
    RaiseKick();
    // With active-low bits, 0xFF means every LED off and no key down. A zeroed image would read as
    // all keys pressed.
    std::memset(mImage, 0xFF, sizeof mImage);
    const eUnitType type = hardware.GetUnitType();
    InitDriversForChannels(type);
    // Has to follow InitDriversForChannels, which fills the strip table and sets the strip count.
    if (mDiagnostics)
        mDiagnostics->RegisterChannelPeakLEDs();
    for (int i = 0; i < 3; ++i)
    {
        // The ids continue after the strips: with 20 strips, Left is 20, Right 21 and Mono 22.
        // GetMeterIndex undoes this sum. The last argument is false on compact models too, where
        // the channel meters pass mCompact.
        mMainMeters[i] = std::make_unique<cSurfaceMeterDisplayDriver>(MAIN_METER_NAMES[i], this,
                                                                      UBYTE(mNumberOfStrips + i), false);
        mMetersByName[MAIN_METER_NAMES[i]] = mMainMeters[i].get();
    }
    if (mCompact)
    {
        InitDriversForKXLSwitches(type);
        InitDriversForKXLLEDs(type);
    }
    else
    {
        InitDriversForSwitches(type);
        InitDriversForLEDs(type);
    }
    InitDriversForSoftkeys();
    for (const sSwitchLEDStripData &strip : mStrips)
    {
        // A strip whose address lies beyond the LED bytes is passed over, so that the write can't
        // land in the switch bytes or past the image.
        if (strip.mGRMeterAddress > MAX_LED_ADDRESS)
            continue;
        UBYTE &byte = mImage[strip.mGRMeterAddress];
        // Sets the GR bits but keeps the gate LED that shares the byte. On full-size models 0xFF
        // becomes 0xBF, with bit 6 low and bit 7 kept. On compact models the low nibble goes high
        // and the upper one, with the gate bit 0x10, is kept.
        byte = mCompact ? UBYTE((byte & 0xF0) | 0x0F) : UBYTE((byte & 0x80) | 0x3F);
    }
    AddDriver(USB_ORDER, USB_PERIOD);
    USBStart();
}

// Leaves the link before any driver is destroyed, the reverse of the constructor, which joins it
// last.
cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    RemoveDriver();
    // The strip vectors are resized together to the same count, so testing the size of one covers
    // the others. Slots that were never filled are null, and resetting them does nothing.
    for (size_t s = 0; s < mStrips.size() && s < mSelectSwitches.size(); ++s)
    {
        mSelectSwitches[s].reset();
        mPAFLSwitches[s].reset();
        mMuteSwitches[s].reset();
        mMixSwitches[s].reset();
        mMixSwitchLEDs[s].reset();
        mDCAMuteLEDs[s].reset();
        mChannelMeters[s].reset();
        mRotaryLEDs[s].reset();
        mGateLEDs[s].reset();
        mGRMeters[s].reset();
    }
    for (auto &meter : mMainMeters)
        meter.reset();
    mRadioManagers.clear();
    mPanelSwitches.clear();
    mPanelLEDs.clear();
    mPanelRGBLEDs.clear();
    mUserSwitches.clear();
    mUserRGBLEDs.clear();
    // Clears the pointer only if it still refers to this object, so that another driver registered
    // in the meantime keeps its place.
    if (mDiagnostics && mDiagnostics->GetSwitchLEDUSBDriver() == this)
        mDiagnostics->SetSwitchLEDUSBDriver(nullptr);
}

// True if at least one key of the mask is down; a byte out of range counts as not pressed. The
// image is inverted first: with a byte of 0xFB and mask 0x04, the inverted bit is 1 and the key is
// down.
bool cSwitchLEDUSBDriver::GetSwitchValue(UBYTE switchByte, UBYTE mask) const
{
    if (switchByte > MAX_SWITCH_BYTE)
        return false;
    // No key sits on the compact models' dummy position.
    if (mCompact && switchByte == DUMMY_SWITCH_BYTE)
        mask = UBYTE(mask & ~DUMMY_SWITCH_MASK);
    // The switch bytes lie behind the LED bytes in the same image, hence the offset.
    return (~mImage[LED_BYTES + switchByte] & mask) != 0;
}

// Clears the mask's bits to light an LED and sets them to turn it off. The other bits of the byte
// stay, as they belong to other LEDs. An address out of range is ignored.
void cSwitchLEDUSBDriver::SetLedValue(UWORD address, UBYTE mask, bool on, UBYTE *image) const
{
    if (address > MAX_LED_ADDRESS)
        return;
    if (on)
        image[address] = UBYTE(image[address] & ~mask);
    else
        image[address] = UBYTE(image[address] | mask);
}

// Writes the low four bits of the colour, inverted, and keeps the neighbour's nibble. Colour 0x05
// in the upper nibble turns 0xFF into 0xAF.
void cSwitchLEDUSBDriver::SetRGBLEDValue(UWORD address, bool upperNibble, UBYTE colour, UBYTE *image) const
{
    if (address > MAX_LED_ADDRESS)
        return;
    const UBYTE field = UBYTE(~colour & 0x0F);
    if (upperNibble)
        image[address] = UBYTE((image[address] & 0x0F) | (field << 4));
    else
        image[address] = UBYTE((image[address] & 0xF0) | field);
}

// Turns a meter id into the address of its first byte, or -1 if there is no such meter. With 20
// strips, id 21 is the Right main meter: byte 8 on a full-size model.
SLONG cSwitchLEDUSBDriver::GetMeterIndex(UBYTE meterId) const
{
    using namespace SwitchLEDUSBDriverDetail;
    if (meterId < mNumberOfStrips)
        return mStrips[meterId].mMeterAddress;
    // Computed as int, so that the range test below works on a signed value and not on a wrapped
    // byte.
    const int main = int(meterId) - int(mNumberOfStrips);
    if (main >= 0 && main < 3)
        return MAIN_METER_BYTES[mCompact ? 1 : 0][main];
    ERR_TRACE("Unknown MeterID %d", meterId);
    return -1;
}

// An unknown id leaves the image untouched. Strips and main meters both come through here;
// IsFullBar picks the bar layout for the id.
void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meterId, UBYTE level, UBYTE peakLevel, UBYTE *image) const
{
    const SLONG first = GetMeterIndex(meterId);
    if (first < 0)
        return;
    SwitchLEDMeterBars::WriteMeterBar(image, first, IsFullBar(meterId), level, peakLevel);
}

// Takes strips only. The ids of the main meters start at mNumberOfStrips and are refused here,
// since they have no GR address in the strip table.
void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE strip, UBYTE level, UBYTE *image) const
{
    if (strip >= mNumberOfStrips)
    {
        ERR_TRACE("Unknown GR MeterID %d", strip);
        return;
    }
    SwitchLEDMeterBars::WriteGRMeter(image, mStrips[strip].mGRMeterAddress, mCompact, level);
}

void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour, UBYTE *image) const
{
    if (strip >= mNumberOfStrips)
    {
        ERR_TRACE("Unknown Strip ID %d", strip);
        return;
    }
    const sSwitchLEDStripData &data = mStrips[strip];
    if (data.mBacklightAddress > MAX_LED_ADDRESS)
        return;
    UBYTE &byte = image[data.mBacklightAddress];
    // The colour has three bits, inverted like the LEDs. Colour 2 gives 5, so 0xFF becomes 0x5F
    // for an upper nibble. The nibble's top bit is written as 0 for every colour.
    const UBYTE bits = UBYTE(~colour & 0x07);
    if (data.mBacklightUpperNibble)
        byte = UBYTE((byte & 0x0F) | (bits << 4));
    else
        byte = UBYTE((byte & 0xF0) | bits);
}

// The peak bit shares its byte with the strip's meter, so it goes through SetLedValue, which
// changes just the masked bit.
void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on, UBYTE *image) const
{
    if (strip >= mNumberOfStrips)
    {
        ERR_TRACE("Unknown Strip ID %d", strip);
        return;
    }
    SetLedValue(mStrips[strip].mPeakLEDAddress, mStrips[strip].mPeakLEDMask, on, image);
}

// A name without a switch is ignored, so callers needn't know whether the panel has that key. The
// name must not be null, because it is turned into a std::string.
void cSwitchLEDUSBDriver::SetSwitchEnabled(const char *name, bool enabled)
{
    if (cSwitchDriver *driver = FindSwitch(name))
        driver->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnableHPFControls(bool enabled)
{
    SetSwitchEnabled(SurfaceObjectNames::HPF_IN_SWITCH, enabled);
}

void cSwitchLEDUSBDriver::EnableLPFControls(bool enabled)
{
    SetSwitchEnabled(SurfaceObjectNames::LPF_IN_SWITCH, enabled);
}

void cSwitchLEDUSBDriver::EnablePreAmpControls(bool enabled)
{
    SetSwitchEnabled(SurfaceObjectNames::SWITCH_48V, enabled);
    SetSwitchEnabled(SurfaceObjectNames::PAD_SWITCH, enabled);
}

// The preamp's peak LED is switched along with polarity, not with the 48V and pad keys above.
void cSwitchLEDUSBDriver::EnablePreAmpTrimControls(bool enabled)
{
    SetSwitchEnabled(SurfaceObjectNames::POLARITY_SWITCH, enabled);
    if (cSurfaceLEDDriver *peak = FindLED(SurfaceObjectNames::PREAMP_PEAK_LED))
        peak->SetEnabled(enabled);
}

void cSwitchLEDUSBDriver::EnablePEQControls(bool enabled)
{
    SetSwitchEnabled(SurfaceObjectNames::PEQ_IN_SWITCH, enabled);
    SetSwitchEnabled(SurfaceObjectNames::WIDTH_SHIFT_SWITCH, enabled);
}

// Hands the source on without storing it. If there is no encoder function manager at that moment,
// the source is dropped and has to be set again later.
void cSwitchLEDUSBDriver::SetPermissionSource(const sRadioPermissionSource &source)
{
    if (mEncoderFunctionManager)
        mEncoderFunctionManager->SetPermissionSource(source);
}

// The result points into mStrips, so it must not outlive this object. It is nullptr past the last
// strip.
const sSwitchLEDStripData *cSwitchLEDUSBDriver::GetStripData(UBYTE strip) const
{
    return strip < mStrips.size() ? &mStrips[strip] : nullptr;
}

// One map serves strip, panel and user keys, so their names must differ from one another. The
// pointer stays owned by this class and must not be deleted by the caller.
cSwitchDriver *cSwitchLEDUSBDriver::FindSwitch(const std::string &name) const
{
    return SwitchLEDUSBDriverDetail::Find(mSwitchesByName, name);
}

cSurfaceLEDDriver *cSwitchLEDUSBDriver::FindLED(const std::string &name) const
{
    return SwitchLEDUSBDriverDetail::Find(mLEDsByName, name);
}

cSurfaceRGBLEDDriver *cSwitchLEDUSBDriver::FindRGBLED(const std::string &name) const
{
    return SwitchLEDUSBDriverDetail::Find(mRGBLEDsByName, name);
}

cSurfaceMeterDisplayDriver *cSwitchLEDUSBDriver::FindMeter(const std::string &name) const
{
    return SwitchLEDUSBDriverDetail::Find(mMetersByName, name);
}

cChannelGRMeterDisplay *cSwitchLEDUSBDriver::FindGRMeter(const std::string &name) const
{
    return SwitchLEDUSBDriverDetail::Find(mGRMetersByName, name);
}

cRadioSwitchManager *cSwitchLEDUSBDriver::FindRadioManager(const std::string &name) const
{
    return SwitchLEDUSBDriverDetail::Find(mRadioManagersByName, name);
}

std::vector<std::string> cSwitchLEDUSBDriver::GetSwitchNames() const
{
    return SwitchLEDUSBDriverDetail::NamesOf(mSwitchesByName);
}

std::vector<std::string> cSwitchLEDUSBDriver::GetLEDNames() const
{
    return SwitchLEDUSBDriverDetail::NamesOf(mLEDsByName);
}

// Besides a strip out of range, a strip that no bank covers also gives nullptr, because its slot
// was never filled.
cSurfaceMeterDisplayDriver *cSwitchLEDUSBDriver::GetStripMeter(UBYTE strip) const
{
    return strip < mChannelMeters.size() ? mChannelMeters[strip].get() : nullptr;
}

cChannelGRMeterDisplay *cSwitchLEDUSBDriver::GetGRMeter(UBYTE strip) const
{
    return strip < mGRMeters.size() ? mGRMeters[strip].get() : nullptr;
}

// Index 0 is Left, 1 is Right and 2 is Mono; other values give nullptr.
cSurfaceMeterDisplayDriver *cSwitchLEDUSBDriver::GetMainMeter(int index) const
{
    return index >= 0 && index < 3 ? mMainMeters[index].get() : nullptr;
}

cSwitchDriver *cSwitchLEDUSBDriver::AddSwitch(std::unique_ptr<cSwitchDriver> driver)
{
    // Fetched before the driver is moved away. A switch without an audio object passes a null name
    // and is owned without being listed in the map.
    const char *name = driver->GetAudioObject() ? driver->GetAudioObject()->GetName() : nullptr;
    return SwitchLEDUSBDriverDetail::Keep(std::move(driver), name, mSwitchesByName, mPanelSwitches);
}

cSurfaceLEDDriver *cSwitchLEDUSBDriver::AddLED(std::unique_ptr<cSurfaceLEDDriver> driver)
{
    // Unlike AddSwitch, this needs a driver with an audio object, as the pointer is used without a
    // test. AddRGBLED needs the same.
    const char *name = driver->GetAudioObject()->GetName();
    return SwitchLEDUSBDriverDetail::Keep(std::move(driver), name, mLEDsByName, mPanelLEDs);
}

cSurfaceRGBLEDDriver *cSwitchLEDUSBDriver::AddRGBLED(std::unique_ptr<cSurfaceRGBLEDDriver> driver)
{
    const char *name = driver->GetAudioObject()->GetName();
    return SwitchLEDUSBDriverDetail::Keep(std::move(driver), name, mRGBLEDsByName, mPanelRGBLEDs);
}

// Keep takes the deleter as a template parameter, so this pointer type can go through the same
// path as a plain unique_ptr.
cRadioSwitchManager *cSwitchLEDUSBDriver::AddRadioManager(tNetObjectPtr<cRadioSwitchManager> manager)
{
    const char *name = manager->GetName();
    return SwitchLEDUSBDriverDetail::Keep(std::move(manager), name, mRadioManagersByName, mRadioManagers);
}

void cSwitchLEDUSBDriver::InitDriversForChannels(eUnitType type)
{
    using namespace SwitchLEDUSBDriverDetail;
    // Also protects BuildStripTable, which indexes its model table with the type. On an unknown
    // type the strip count is 0, so the strip setters refuse every strip and the main meters get
    // ids 0 to 2.
    if (type < UNIT_TYPE_V4200 || type > UNIT_TYPE_L3800)
    {
        ERR_TRACE("Unknown Surface Type");
        mNumberOfStrips = 0;
        return;
    }
    mStrips = BuildStripTable(type);
    const UBYTE *rotaryIds = nullptr;
    int rotaryCount = 0;
    GetChannelRotaryIDs(type, rotaryIds, rotaryCount);
    // The description and the table agree on every model; the smaller
    // count is taken all the same, so no strip reads past its table.
    const UBYTE described = mHardware.GetTotalNumberOfStrips();
    mNumberOfStrips = UBYTE(described < mStrips.size() ? described : mStrips.size());
    mStrips.resize(mNumberOfStrips);
    // Every vector gets its final size before a slot is filled, because the helpers below hold
    // references into them.
    const size_t n = mNumberOfStrips;
    mSelectSwitches.resize(n);
    mPAFLSwitches.resize(n);
    mMuteSwitches.resize(n);
    mMixSwitches.resize(n);
    mMixSwitchLEDs.resize(n);
    mDCAMuteLEDs.resize(n);
    mChannelMeters.resize(n);
    mRotaryLEDs.resize(n);
    mGateLEDs.resize(n);
    mGRMeters.resize(n);
    for (eBank bank : mHardware.GetBankList())
    {
        const int first = mHardware.GetStripOffsetForBank(bank);
        const int count = mHardware.GetNumberOfStripsForBank(bank);
        // The bank's range is cut off at n, in case the hardware description names more strips
        // than the table holds.
        for (int s = first; s < first + count && s < int(n); ++s)
        {
            const sSwitchLEDStripData &data = mStrips[size_t(s)];
            // Groups have four strips, so an odd strip number always means the upper half of a
            // shared byte, matching the nibbles chosen in BuildStripTable.
            const sStripMasks &masks = STRIP_MASKS[s & 1];
            const int number = s + 1;
            auto addSwitch =
                [&](std::unique_ptr<cSwitchDriver> &slot, const char *format, UBYTE mask, UWORD led, UBYTE ledMask)
            {
                slot = std::make_unique<cSwitchDriver>(SurfaceObjectNames::Name(format, number).c_str(), this,
                                                       data.mSwitchByte, mask, led, ledMask, true, false, false, 0);
                mSwitchesByName[slot->GetAudioObject()->GetName()] = slot.get();
            };
            auto addLED = [&](std::unique_ptr<cSurfaceLEDDriver> &slot, const char *format, UWORD address, UBYTE mask)
            {
                slot = std::make_unique<cSurfaceLEDDriver>(SurfaceObjectNames::Name(format, number).c_str(), this,
                                                           address, mask, -1);
                mLEDsByName[slot->GetAudioObject()->GetName()] = slot.get();
            };
            addSwitch(mSelectSwitches[size_t(s)], SurfaceObjectNames::CHANNEL_SELECT_SWITCH, masks.mSelect,
                      data.mSwitchLEDAddress, masks.mSelectLED);
            addSwitch(mPAFLSwitches[size_t(s)], SurfaceObjectNames::CHANNEL_PAFL_SWITCH, masks.mPAFL,
                      data.mSwitchLEDAddress, masks.mPAFLLED);
            addSwitch(mMuteSwitches[size_t(s)], SurfaceObjectNames::CHANNEL_MUTE_SWITCH, masks.mMute,
                      data.mSwitchLEDAddress, masks.mMuteLED);
            // The Mix switch gets no LED of its own, unlike the three above. Its LED is a separate
            // driver, found by its own name and controlled apart from the key.
            addSwitch(mMixSwitches[size_t(s)], SurfaceObjectNames::CHANNEL_MIX_SWITCH, masks.mMix, NO_LED, 0);
            addLED(mMixSwitchLEDs[size_t(s)], SurfaceObjectNames::CHANNEL_MIX_SWITCH_LED, data.mSwitchLEDAddress,
                   masks.mMixLED);
            // The Mix key and its LED are separate drivers, so the diagnostics manager is told
            // here which LED belongs to which key.
            if (mDiagnostics)
                mDiagnostics->RegisterSwitchLED(data.mSwitchByte, masks.mMix, data.mSwitchLEDAddress, masks.mMixLED);
            mChannelMeters[size_t(s)] = std::make_unique<cSurfaceMeterDisplayDriver>(
                SurfaceObjectNames::ChannelMeter(number).c_str(), this, UBYTE(s), mCompact);
            mMetersByName[SurfaceObjectNames::ChannelMeter(number)] = mChannelMeters[size_t(s)].get();
            mGRMeters[size_t(s)] = std::make_unique<cChannelGRMeterDisplay>(SurfaceObjectNames::GRMeter(number).c_str(),
                                                                            this, UBYTE(s), mCompact);
            mGRMetersByName[SurfaceObjectNames::GRMeter(number)] = mGRMeters[size_t(s)].get();
            addLED(mDCAMuteLEDs[size_t(s)], SurfaceObjectNames::CHANNEL_DCA_MUTE_LED, data.mDCAMuteLEDAddress,
                   data.mDCAMuteLEDMask);
            // Strips beyond the end of the rotary id list get -1, as LEDs without an id do
            // elsewhere in this class.
            const int rotaryId = s < rotaryCount ? rotaryIds[s] : -1;
            mRotaryLEDs[size_t(s)] =
                std::make_unique<cSurfaceRGBLEDDriver>(SurfaceObjectNames::ChannelRotaryLED(number).c_str(), this,
                                                       data.mRotaryLEDAddress, data.mRotaryLEDUpperNibble, rotaryId);
            mRGBLEDsByName[SurfaceObjectNames::ChannelRotaryLED(number)] = mRotaryLEDs[size_t(s)].get();
            addLED(mGateLEDs[size_t(s)], SurfaceObjectNames::CHANNEL_GATE_ACTIVE_LED, data.mGateLEDAddress,
                   data.mGateLEDMask);
        }
    }
}

// Makes a switch and an RGB LED for each user key, numbered from 1. On a compact model key 1 is
// read from byte 3, mask 0x40, and shows its colour in the low nibble of byte 20.
void cSwitchLEDUSBDriver::InitDriversForSoftkeys()
{
    using namespace SwitchLEDUSBDriverDetail;
    const sUserKey *keys = mCompact ? USER_KEYS_COMPACT : USER_KEYS_FULL_SIZE;
    const int count = mCompact ? COMPACT_USER_KEYS : FULL_SIZE_USER_KEYS;
    for (int i = 0; i < count; ++i)
    {
        const sUserKey &key = keys[i];
        const std::string switchName = SurfaceObjectNames::UserSwitch(i + 1);
        auto userSwitch = std::make_unique<cSwitchDriver>(switchName.c_str(), this, key.mSwitchByte, key.mSwitchMask,
                                                          NO_LED, 0, false, false, false, 0);
        userSwitch->SetLatching(true, false);
        // User keys start out disabled, so they have to be enabled later, for instance by name
        // through SetSwitchEnabled.
        userSwitch->SetEnabled(false);
        // The map entry is made before the move on the next line, after which userSwitch is empty.
        mSwitchesByName[switchName] = userSwitch.get();
        mUserSwitches.push_back(std::move(userSwitch));
        const std::string ledName = SurfaceObjectNames::UserLED(i + 1);
        mUserRGBLEDs.push_back(std::make_unique<cSurfaceRGBLEDDriver>(ledName.c_str(), this, key.mLEDByte, key.mHigh, -1));
        mRGBLEDsByName[ledName] = mUserRGBLEDs.back().get();
        // The switch was built with NO_LED, so this call is what pairs the key with its colour LED
        // for diagnostics.
        if (mDiagnostics)
            mDiagnostics->RegisterSwitchRGBLED(key.mSwitchByte, key.mSwitchMask, key.mLEDByte, key.mHigh);
    }
}
