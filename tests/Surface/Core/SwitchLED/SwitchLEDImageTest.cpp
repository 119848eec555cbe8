// The switch and LED board's image: its start, the meter bars, the
// gain-reduction ladders, backlights, RGB fields, peak LEDs, the enable
// groups and the traces of unknown ids.
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Surface/Core/SwitchLED/SwitchLEDFixture.h"

#include "Support/TraceCollector.h"

#include "Surface/Core/SwitchLED/SurfaceMeterDrivers.h"

#include <algorithm>

namespace SwitchLEDImageTest
{
// Builds a board for a chosen model, calls its setters and compares the bytes of its image with
// literal values. LEDs and keys are active low: a cleared bit is a lit LED or a pressed key. The
// LED bytes come first in the image and the switch bytes follow from LED_BYTES. Several setters
// share a byte, so the tests preload the neighbouring bits and check that a write leaves them
// alone. The poll lock is held around direct image access, and released where the core has to
// settle first.
class SwitchLEDImage : public testing::Test
{
protected:
    // Made before the test body and destroyed after its locals, so the boards a test builds live
    // entirely within the core's lifetime.
    cCoreRunner mCore;
};

TEST_F(SwitchLEDImage, StartsWithEveryKeyReleasedAndEveryLEDDark)
{
    for (eUnitType type : {UNIT_TYPE_V4200, UNIT_TYPE_V8200, UNIT_TYPE_L1800})
    {
        // Held from before the board is made, so that its radio groups
        // cannot select their first keys before the look.
        cSyscallPollLocker lock;
        cSwitchLEDBoardFixture fixture(type);
        cSwitchLEDUSBDriver &board = fixture.Board();
        for (int i = cSwitchLEDUSBDriver::LED_BYTES; i < cSwitchLEDUSBDriver::IMAGE_SIZE; ++i)
            EXPECT_EQ(board.GetImage()[i], 0xFF) << "switch byte " << i;
        for (const std::string &name : board.GetSwitchNames())
        {
            const cSwitchDriver *key = board.FindSwitch(name);
            // The raw bit and the driver's own state are checked separately, since a driver could
            // hold a pressed state while its image bit still reads released.
            EXPECT_FALSE(board.GetSwitchValue(key->GetSwitchByte(), key->GetSwitchMask())) << name;
            EXPECT_FALSE(key->GetState()) << name;
        }
        // Bytes no control uses keep 0xFF (the V8200's meters reach 252);
        // the gain-reduction ladders are dark.
        if (type != UNIT_TYPE_V8200)
        {
            EXPECT_EQ(board.GetImage()[250], 0xFF);
        }
        // The compact ladder has four bits, all set when dark. The full-size one has six, and its
        // bit 6 reads 0 even at rest, hence 0x3F under the mask 0x7F.
        EXPECT_EQ(board.GetImage()[board.GetStripData(0)->mGRMeterAddress] & (type == UNIT_TYPE_L1800 ? 0x0F : 0x7F),
                  type == UNIT_TYPE_L1800 ? 0x0F : 0x3F);
    }
}

TEST_F(SwitchLEDImage, FullSizeMeterBarsKeepTheirNeighboursBits)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
    cSyscallPollLocker lock;
    cSwitchLEDUSBDriver &board = fixture.Board();
    UBYTE *image = board.GetImage();
    // Meter ids run on from the strips: with 20 strips, ids 0 to 19 are strip meters and 20 to 22
    // are the main meters, the Left one first.
    const UBYTE left = board.GetNumberOfStrips();
    ASSERT_EQ(board.GetMeterIndex(left), 11);
    EXPECT_EQ(board.GetMeterIndex(UBYTE(left + 1)), 8);
    EXPECT_EQ(board.GetMeterIndex(UBYTE(left + 2)), 5);
    image[11] = 0x5A;
    image[12] = 0x80 | 0x15;
    board.SetMeterLEDs(left, 21, 0);
    // A main meter is written to the three bytes after its index, here 12 to 14. By the same
    // layout the meter at index 8 ends in byte 11, so this byte belongs to a neighbour.
    EXPECT_EQ(image[11], 0x5A);
    EXPECT_EQ(image[12], 0x80);
    EXPECT_EQ(image[13], 0x00);
    EXPECT_EQ(image[14], 0x00);
    // The same write with bit 7 clear beforehand: it must stay clear, which shows that the bit is
    // carried over and not forced on.
    image[12] = 0x15;
    board.SetMeterLEDs(left, 21, 0);
    EXPECT_EQ(image[12], 0x00);

    // Level 30 is the whole bar, as 21; a peak only lights its own LED.
    const SLONG a = board.GetMeterIndex(0);
    board.SetMeterLEDs(0, 21, 0);
    const std::vector<UBYTE> full(image + a, image + a + 4);
    // Darkens the bar between the two full writes, so that level 30 has to light it again; if it
    // were ignored, the comparison with the level 21 bytes would fail.
    board.SetMeterLEDs(0, 0, 0);
    board.SetMeterLEDs(0, 30, 0);
    EXPECT_EQ(std::vector<UBYTE>(image + a, image + a + 4), full);
    image[a + 1] = 0xFF;
    board.SetMeterLEDs(0, 0, 21);
    EXPECT_EQ(image[a + 1], 0xBF); // bit 6 cleared by every write, bit 7 kept
    EXPECT_EQ(image[a + 2], 0xFF);
    EXPECT_EQ(image[a + 3], 0xFC);
    // A peak beyond the bar is its top LED.
    board.SetMeterLEDs(0, 0, 40);
    EXPECT_EQ(image[a + 3], 0xFC);
    board.SetMeterLEDs(0, 14, 0);
    EXPECT_EQ(fixture.Panel().MeterHeight(SurfaceObjectNames::ChannelMeter(1)), 14);
}

TEST_F(SwitchLEDImage, CompactStripMetersHaveNineLEDsAndMainMetersTwentyOne)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_L2800);
    cSyscallPollLocker lock;
    cSwitchLEDUSBDriver &board = fixture.Board();
    UBYTE *image = board.GetImage();
    const SLONG a = board.GetMeterIndex(1);
    ASSERT_EQ(a, 87);
    // Both bytes start at 0xFF. The nine LEDs are the low six bits of the first byte and the top
    // three of the second, so a full bar gives 0xC0 and 0x1F and keeps the other seven bits.
    image[a] = 0xC0 | 0x3F;
    image[a + 1] = 0x1F | 0xE0;
    board.SetMeterLEDs(1, 9, 0);
    const std::vector<UBYTE> nine(image + a, image + a + 2);
    EXPECT_EQ(nine, (std::vector<UBYTE>{0xC0, 0x1F}));
    board.SetMeterLEDs(1, 12, 0);
    EXPECT_EQ(std::vector<UBYTE>(image + a, image + a + 2), nine);
    board.SetMeterLEDs(1, 0, 9);
    EXPECT_EQ(image[a], 0xFF);
    EXPECT_EQ(image[a + 1], 0xDF);
    EXPECT_EQ(board.GetMeterIndex(board.GetNumberOfStrips()), 6);
    EXPECT_EQ(board.GetMeterIndex(UBYTE(board.GetNumberOfStrips() + 2)), 12);
    board.SetMeterLEDs(board.GetNumberOfStrips(), 21, 0);
    EXPECT_EQ(fixture.Panel().MeterHeight(SurfaceObjectNames::MAIN_METER_LEFT), 21);
}

TEST_F(SwitchLEDImage, UnknownIdsAreTracedAndChangeNothing)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
    ASSERT_TRUE(cCoreRunner::Settle()); // the radio groups have lit their first keys
    cTraceCollector traces;
    const std::vector<UBYTE> before = fixture.Panel().DumpLEDs();
    {
        cSyscallPollLocker lock;
        cSwitchLEDUSBDriver &board = fixture.Board();
        // With 20 strips, id 23 is the first past the three main meters, while ladders, backlights
        // and peak LEDs end with the strips, so 20 is already unknown to them.
        const UBYTE strips = board.GetNumberOfStrips();
        EXPECT_EQ(board.GetMeterIndex(UBYTE(strips + 3)), -1);
        board.SetMeterLEDs(UBYTE(strips + 3), 5, 5);
        board.SetGRMeterLEDs(strips, 3);
        board.SetLCDisplayColour(strips, LCD_BACKLIGHT_RED);
        board.SetChannelPeakLED(strips, true);
    }
    EXPECT_EQ(traces.Count(QString("Unknown MeterID %1").arg(23)), 2);
    EXPECT_EQ(traces.Count(QString("Unknown GR MeterID %1").arg(20)), 1);
    EXPECT_EQ(traces.Count(QString("Unknown Strip ID %1").arg(20)), 2);
    // Compared with the dump taken after settling; without that wait, a radio group lighting its
    // first key would show up here as a change.
    EXPECT_EQ(fixture.Panel().DumpLEDs(), before);
}

TEST_F(SwitchLEDImage, GainReductionLaddersFollowTheirTables)
{
    struct sCase
    {
        eUnitType mType;
        // Expected bits indexed by level. Each further LED clears one more bit from the bottom, as
        // in 0x3F, 0x3E, 0x3C, and the last entry repeats the full ladder to show that a level
        // beyond it is clamped.
        std::vector<UBYTE> mFields;
        UBYTE mFieldMask;
        UBYTE mKept;
    };
    const sCase cases[] = {
        {UNIT_TYPE_V6200, {0x3F, 0x3E, 0x3C, 0x38, 0x30, 0x20, 0x00, 0x00}, 0x7F, 0x80},
        {UNIT_TYPE_L3800, {0x0F, 0x0E, 0x0C, 0x08, 0x00, 0x00}, 0x0F, 0xF0},
    };
    for (const sCase &c : cases)
    {
        cSwitchLEDBoardFixture fixture(c.mType);
        cSyscallPollLocker lock;
        cSwitchLEDUSBDriver &board = fixture.Board();
        const UWORD address = board.GetStripData(3)->mGRMeterAddress;
        for (size_t level = 0; level < c.mFields.size(); ++level)
        {
            // Reset for each level, so that the kept bits start set and no lit LED carries over
            // from the level before.
            board.GetImage()[address] = 0xFF;
            board.SetGRMeterLEDs(3, UBYTE(level));
            EXPECT_EQ(board.GetImage()[address] & c.mFieldMask, c.mFields[level]) << c.mType << " level " << level;
            EXPECT_EQ(board.GetImage()[address] & c.mKept, c.mKept) << c.mType << " level " << level;
        }
    }
    // The ladder's own driver turns reductions into levels.
    EXPECT_EQ(cChannelGRMeterDisplay::GetNumberOfLEDs(-256, false), 0);
    // One unit past -256 lights the first LED, while -256 itself lights none. The second argument
    // selects the compact ladder, which stops at 4 LEDs where the full-size one stops at 6,
    // matching the tables above.
    EXPECT_EQ(cChannelGRMeterDisplay::GetNumberOfLEDs(-257, false), 1);
    EXPECT_EQ(cChannelGRMeterDisplay::GetNumberOfLEDs(-1281, false), 3);
    EXPECT_EQ(cChannelGRMeterDisplay::GetNumberOfLEDs(-32767, false), 6);
    EXPECT_EQ(cChannelGRMeterDisplay::GetNumberOfLEDs(-1537, true), 3);
    EXPECT_EQ(cChannelGRMeterDisplay::GetNumberOfLEDs(-32767, true), 4);
}

TEST_F(SwitchLEDImage, BacklightsRGBFieldsAndPeakLEDsWriteTheirNibbles)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V4200);
    cSyscallPollLocker lock;
    cSwitchLEDUSBDriver &board = fixture.Board();
    UBYTE *image = board.GetImage();
    // Strip 1: low nibble of 144; strip 2: high nibble.
    image[144] = 0xFF;
    board.SetLCDisplayColour(0, LCD_BACKLIGHT_OFF);
    // Off is nibble 7, white 0 and red 6: three active-low colour bits with bit 3 written as 0.
    // Strip 1 changes 0xFF to 0xF7 and leaves the upper nibble to strip 2.
    EXPECT_EQ(image[144], 0xF7);
    board.SetLCDisplayColour(1, LCD_BACKLIGHT_WHITE);
    EXPECT_EQ(image[144], 0x07);
    board.SetLCDisplayColour(1, LCD_BACKLIGHT_RED);
    EXPECT_EQ(image[144], 0x67);
    image[100] = 0x00;
    board.SetRGBLEDValue(100, true, RGB_LED_OFF);
    // True selects the upper nibble. Here bit 3 is written as 1, so off is 0xF and white is 0x8,
    // unlike the backlights.
    EXPECT_EQ(image[100], 0xF0);
    board.SetRGBLEDValue(100, false, RGB_LED_WHITE);
    EXPECT_EQ(image[100], 0xF8);
    board.SetRGBLEDValue(253, false, RGB_LED_WHITE);
    // A white write would have left 0xF8, so the unchanged 0xFF shows that address 253 is refused.
    EXPECT_EQ(image[253], 0xFF);
    board.SetChannelPeakLED(1, true);
    EXPECT_EQ(image[186] & 0x80, 0);
    board.SetChannelPeakLED(1, false);
    EXPECT_EQ(image[186] & 0x80, 0x80);
}

TEST_F(SwitchLEDImage, EnableGroupsDarkenAndRestoreTheirControls)
{
    cSwitchLEDBoardFixture fixture(UNIT_TYPE_V6200);
    struct sGroup
    {
        void (cSwitchLEDUSBDriver::*mEnable)(bool);
        std::vector<std::string> mSwitches;
    };
    const sGroup groups[] = {
        {&cSwitchLEDUSBDriver::EnableHPFControls, {SurfaceObjectNames::HPF_IN_SWITCH}},
        {&cSwitchLEDUSBDriver::EnableLPFControls, {SurfaceObjectNames::LPF_IN_SWITCH}},
        {&cSwitchLEDUSBDriver::EnablePreAmpControls, {SurfaceObjectNames::SWITCH_48V, SurfaceObjectNames::PAD_SWITCH}},
        {&cSwitchLEDUSBDriver::EnablePreAmpTrimControls, {SurfaceObjectNames::POLARITY_SWITCH}},
        {&cSwitchLEDUSBDriver::EnablePEQControls,
         {SurfaceObjectNames::PEQ_IN_SWITCH, SurfaceObjectNames::WIDTH_SHIFT_SWITCH}},
    };
    cSyscallPollLocker lock;
    cSwitchLEDUSBDriver &board = fixture.Board();
    // The switches of all the groups, so that disabling one group also proves that the others stay
    // enabled. Each group is enabled again before the next turn, which relies on that.
    std::vector<std::string> all;
    for (const sGroup &group : groups)
        all.insert(all.end(), group.mSwitches.begin(), group.mSwitches.end());
    for (const sGroup &group : groups)
    {
        (board.*group.mEnable)(false);
        for (const std::string &name : all)
        {
            const bool inGroup = std::find(group.mSwitches.begin(), group.mSwitches.end(), name) !=
                                 group.mSwitches.end();
            EXPECT_EQ(board.FindSwitch(name)->IsEnabled(), !inGroup) << name;
        }
        (board.*group.mEnable)(true);
    }
    // The trim group's peak LED is lit only while enabled and last written on.
    cSurfaceLEDDriver *peak = board.FindLED(SurfaceObjectNames::PREAMP_PEAK_LED);
    peak->WriteLed(1);
    EXPECT_EQ(board.GetImage()[22] & 0x02, 0);
    board.EnablePreAmpTrimControls(false);
    EXPECT_EQ(board.GetImage()[22] & 0x02, 0x02);
    // No new WriteLed is made: the LED driver remembers the 1 written earlier and shows it again
    // once enabled.
    board.EnablePreAmpTrimControls(true);
    EXPECT_EQ(board.GetImage()[22] & 0x02, 0);
    // The latching requests change no mode.
    board.SetTalkbackSwitchDriverLatching(false);
    board.SetPEQWidthSwitchDriverLatching(true);
    EXPECT_TRUE(board.FindSwitch(SurfaceObjectNames::TALK_SWITCH)->IsLatching());
    EXPECT_FALSE(board.FindSwitch(SurfaceObjectNames::WIDTH_SHIFT_SWITCH)->IsLatching());
}

TEST_F(SwitchLEDImage, RegistersOnItsLinkAndIsServedOnTheFirstPass)
{
    cUSBManager link("/dev/jt_processing", "Version 3.7");
    cSurfaceHardwareDiscoveryBase hardware;
    hardware.SetUnitType(UNIT_TYPE_V6200);
    cSyscallPollLocker lock;
    // Takes the link by plain pointer and registers itself during construction, so the link must
    // outlive the board; the reset below takes it off the list again.
    auto board = std::make_unique<cSwitchLEDUSBDriver>(hardware, &link, false, nullptr);
    ASSERT_EQ(link.GetNumberOfDrivers(), 1);
    EXPECT_EQ(link.GetDriver(0), board.get());
    EXPECT_EQ(link.GetDriverOrder(0), cSwitchLEDUSBDriver::USB_ORDER);
    // Kicked from construction: the first pass serves it once, and then it
    // waits for the link's next tick.
    EXPECT_TRUE(board->IsKicked());
    EXPECT_TRUE(board->USBSetup());
    // The first call used up the kick, so this one has nothing to serve until KickerTick arms the
    // board again.
    EXPECT_FALSE(board->USBSetup());
    link.KickerTick();
    EXPECT_TRUE(board->USBSetup());
    board.reset();
    EXPECT_EQ(link.GetNumberOfDrivers(), 0);
}
} // namespace SwitchLEDImageTest
