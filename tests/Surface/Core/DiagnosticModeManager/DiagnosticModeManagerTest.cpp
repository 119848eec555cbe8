// "Diagnostic Mode Manager": registrations and their images, the mode
// messages and listeners, and the automatic and manual tests driven
// through SetMode.
#include "JTNet/Core/NetObjectPtr.h"
#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "Common/Misc/FaderLookup.h"
#include "Constants/FaderMeterLookups.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/DiagnosticModeManager/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLED/SwitchLEDUSBDriver.h"

#include <memory>

namespace DiagnosticModeManagerTest
{
// Link looks up its target by this name, so it has to match the name the listener is created with.
constexpr const char *PANEL = "Diagnostic Panel";
using cManager = cDiagnosticModeManager;

// Runs the manager on a live core with a listener in the part of the panel. Modes, switch images
// and rotary deltas are handed straight to the manager, and Ticks then moves the core on by a
// counted number of steps, so the timing tests can expect a change on an exact tick.
class DiagnosticModeManager : public testing::Test
{
protected:
    void SetUp() override
    {
        mHardware.SetUnitType(UNIT_TYPE_V4200);
        cSyscallPollLocker lock;
        mManager.reset(new cManager(mHardware));
        mPanel.reset(new cListener(PANEL, 4));
    }
    void TearDown() override
    {
        // The manager and the listener are released under the poll lock while mCore and mHardware,
        // destroyed later as members, still exist.
        cSyscallPollLocker lock;
        mManager.reset();
        mPanel.reset();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(cCoreRunner::Tick());
    }
    // The same number is given for both ends, so the value of parameter 0x1000 reaches the panel
    // as method 0x1000. With sync set, the manager answers a new link with its current value. The
    // lock ends with the inner block, before Settle.
    void Link(UWORD parameter, bool sync)
    {
        {
            cSyscallPollLocker lock;
            RequestParameterLink(cManager::OBJECT_NAME, parameter, PANEL, parameter, sync, false);
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }

    cCoreRunner mCore;
    cSurfaceHardwareDiscoveryBase mHardware;
    tNetObjectPtr<cManager> mManager;
    std::unique_ptr<cListener> mPanel;
};

TEST_F(DiagnosticModeManager, RegistrationsFillTheImagesAndOutOfBoundOnesAreIgnored)
{
    // An LED is lit by a 0 bit, so an image of 0xFF is dark. Address 253 and switch byte 52 are
    // refused, and the refused switch leaves its LED in byte 0 dark too.
    const std::vector<UBYTE> dark(cManager::LED_IMAGE_SIZE, 0xFF);
    mManager->RegisterLED(253, 0x01, -1);
    mManager->RegisterSwitchLED(52, 0x01, 0, 0x01);
    mManager->RegisterSwitchNoLED(QStringLiteral("Bad"), 52, 0x01);
    EXPECT_EQ(mManager->GetAutomaticLEDImage(), dark);
    EXPECT_EQ(mManager->GetNumberOfSwitchLEDs(), 0u);
    EXPECT_EQ(mManager->GetNumberOfSwitchesNoLED(), 0u);

    // With -1 the LED belongs to no rotary. It joins the automatic image, where 0xFF without bit
    // 0x02 is 0xFD, but stays out of the manual start image, as nothing the user turns could put
    // it out.
    mManager->RegisterLED(10, 0x02, -1);
    EXPECT_EQ(mManager->GetAutomaticLEDImage()[10], 0xFD);
    EXPECT_EQ(mManager->GetManualStartLEDImage()[10], 0xFF);
    // A second LED for one rotary keeps the first entry but lights both.
    mManager->RegisterLED(20, 0x01, 5);
    mManager->RegisterLED(21, 0x04, 5);
    EXPECT_EQ(mManager->GetNumberOfRotaryLEDs(), 1u);
    EXPECT_EQ(mManager->GetManualStartLEDImage()[20], 0xFE);
    EXPECT_EQ(mManager->GetManualStartLEDImage()[21], 0xFB);
    // The first pair is the switch's byte and mask, the second its LED's. An LED with a switch
    // appears in both images: 0xFF without 0x80 is 0x7F.
    mManager->RegisterSwitchLED(3, 0x10, 30, 0x80);
    EXPECT_EQ(mManager->GetAutomaticLEDImage()[30], 0x7F);
    EXPECT_EQ(mManager->GetManualStartLEDImage()[30], 0x7F);
    mManager->RegisterRGBLED(40, true, -1);
    EXPECT_EQ(mManager->GetAutomaticLEDImage()[40], 0xEF); // colour 1 inverted in the upper half
    mManager->RegisterSwitchRGBLED(4, 0x01, 41, false);
    EXPECT_EQ(mManager->GetManualStartLEDImage()[41], 0xFE);

    // Mode 0 hands out the manual image.
    std::vector<UBYTE> buffer(cManager::LED_IMAGE_SIZE + 2, 0);
    // The second argument is the offset at which the image is written, so the comparison skips the
    // first two bytes of the buffer.
    mManager->GetLEDData(buffer.data(), 2);
    EXPECT_EQ(std::vector<UBYTE>(buffer.begin() + 2, buffer.end()), mManager->GetManualLEDImage());
}

// A posted mode message is passed on to the linked panel with its value, yet GetMode stays off:
// the mode changes through SetMode. The list of untested switches, 0x1002, goes out from the
// manager and is traced when it comes in.
TEST_F(DiagnosticModeManager, ModeMessagesChangeNoModeAndListenersHearZero)
{
    Link(cManager::PARAM_AUTOMATIC_TEST, true);
    Link(cManager::PARAM_MANUAL_TEST, true);
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mPanel->Received().size() >= 2; }));
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1000).at(0).mPayload, std::vector<UBYTE>{0});
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1001).at(0).mPayload, std::vector<UBYTE>{0});
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1000, {1}));
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mPanel->ReceivedWithMethod(0x1000).size() == 2; }));
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1000).back().mPayload, std::vector<UBYTE>{1});
    EXPECT_EQ(mManager->GetMode(), cManager::DIAGNOSTIC_MODE_OFF);
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(mManager->GetHandle(), 0x1002, {0}));
    EXPECT_EQ(traces.Count("Should not receive this message"), 1);
}

TEST_F(DiagnosticModeManager, TheListOfSwitchesWithoutLEDShrinksAsTheyAreExercised)
{
    mManager->RegisterSwitchNoLED(QStringLiteral("Shift"), 2, 0x01);
    mManager->RegisterSwitchNoLED(QStringLiteral("Fn"), 2, 0x02);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_MANUAL);
    Link(cManager::PARAM_SWITCHES_NO_LED, true);
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return !mPanel->ReceivedWithMethod(0x1002).empty(); }));
    // The payload is a count of two bytes, high byte first, then each name with a closing NUL in
    // the order of registration.
    const std::vector<UBYTE> both = {0, 2, 'S', 'h', 'i', 'f', 't', 0, 'F', 'n', 0};
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1002).back().mPayload, both);

    // Held from the start: not counted until released and pressed again.
    std::vector<UBYTE> image(cManager::SWITCH_IMAGE_SIZE, 0xFF);
    // A set bit means pressed, so this first image holds both switches down.
    mManager->SetSwitchData(image.data());
    Ticks(2);
    EXPECT_EQ(mManager->GetUntestedSwitchesNoLED().size(), 2u);
    // 0xFE clears bit 0x01 alone. Fn's bit 0x02 stays set through all three images, so Fn is never
    // seen released and remains on the list. The tick after each image lets the release register
    // before the press replaces it.
    image[2] = 0xFE; // Shift released
    mManager->SetSwitchData(image.data());
    Ticks(1);
    image[2] = 0xFF; // and pressed
    mManager->SetSwitchData(image.data());
    Ticks(1);
    ASSERT_EQ(mManager->GetUntestedSwitchesNoLED(), std::vector<QString>{QStringLiteral("Fn")});
    ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mPanel->ReceivedWithMethod(0x1002).size() == 2; }));
    const std::vector<UBYTE> fn = {0, 1, 'F', 'n', 0};
    EXPECT_EQ(mPanel->ReceivedWithMethod(0x1002).back().mPayload, fn);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_OFF);
}

TEST_F(DiagnosticModeManager, ManualTestDarkensExercisedSwitchesAndRotariesBeyond100)
{
    mManager->RegisterSwitchLED(1, 0x04, 12, 0x01);
    mManager->RegisterLED(13, 0x01, 3);
    mManager->RegisterRGBLED(14, false, 4);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_MANUAL);
    EXPECT_EQ(mManager->GetManualLEDImage()[12], 0xFE);
    // All switches are up for one tick first, so that the 0x04 set next counts as a fresh press.
    std::vector<UBYTE> image(cManager::SWITCH_IMAGE_SIZE, 0x00);
    mManager->SetSwitchData(image.data());
    Ticks(1);
    image[1] = 0x04;
    mManager->SetSwitchData(image.data());
    Ticks(1);
    EXPECT_EQ(mManager->GetManualLEDImage()[12], 0xFF);

    std::vector<SBYTE> deltas(cManager::NUMBER_OF_ROTARIES, 0);
    // Rotary movement adds up in either direction, and the LED goes out once the total passes 100.
    // Here +100 and -100 leave both LEDs lit; the next deltas of 1 and -1 bring the totals to 101
    // and -101.
    deltas[3] = 100;
    deltas[4] = -100;
    mManager->SetRotaryDeltas(deltas.data());
    Ticks(1);
    EXPECT_EQ(mManager->GetManualLEDImage()[13], 0xFE);
    EXPECT_EQ(mManager->GetManualLEDImage()[14] & 0x0F, 0x0E);
    deltas.assign(cManager::NUMBER_OF_ROTARIES, 0);
    deltas[3] = 1;
    deltas[4] = -1;
    mManager->SetRotaryDeltas(deltas.data());
    Ticks(1);
    EXPECT_EQ(mManager->GetManualLEDImage()[13], 0xFF);
    EXPECT_EQ(mManager->GetManualLEDImage()[14] & 0x0F, 0x0F);
    // Leaving and entering again starts from every test LED lit.
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_OFF);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_MANUAL);
    EXPECT_EQ(mManager->GetManualLEDImage(), mManager->GetManualStartLEDImage());
    // The manual test writes the faders to the first position.
    Ticks(1);
    // The masks have one bit per fader to be moved: twelve in the left bank, eight in the right.
    EXPECT_EQ(mManager->GetMotorFaderData(BANK_LEFT).mMoveMask, 0xFFFu);
    EXPECT_EQ(mManager->GetMotorFaderData(BANK_RIGHT).mMoveMask, 0xFFu);
    EXPECT_EQ(mManager->GetMotorFaderData(BANK_LEFT).mPositions[0], FADER_LOOKUP.GetIndex(0));
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_OFF);
}

TEST_F(DiagnosticModeManager, AutomaticTestCyclesColoursThenRampsTheBrightness)
{
    std::vector<std::pair<UWORD, UWORD>> levels;
    mManager->SetBrightnessSetter([&](UWORD first, UWORD second) { levels.emplace_back(first, second); });
    mManager->RegisterRGBLED(50, false, -1);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_AUTOMATIC);
    // A colour lasts 51 ticks, so tick 50 still shows colour 1 and tick 51 brings colour 2.
    // Inverted in the lower half, 2 (0010) reads 1101, or 0x0D.
    Ticks(50);
    EXPECT_EQ(mManager->GetRGBColour(), 1);
    Ticks(1);
    EXPECT_EQ(mManager->GetRGBColour(), 2);
    EXPECT_EQ(mManager->GetAutomaticLEDImage()[50] & 0x0F, 0x0D);
    // The faders stand at the first step, off.
    const UBYTE off = FADER_LOOKUP.GetIndex(0);
    EXPECT_EQ(mManager->GetMotorFaderData(BANK_LEFT).mPositions[0], off);
    // Six more colours of 51 ticks go from 2 through 7 and back to 1, which starts the brightness
    // ramp. The fader cycle has five steps, so six steps on from off land on its second one,
    // 0x6200.
    Ticks(51 * 6);
    EXPECT_EQ(mManager->GetRGBColour(), 1);
    EXPECT_EQ(mManager->GetBrightnessPhase(), 1);
    // Six steps taken while the colours cycled.
    EXPECT_EQ(mManager->GetMotorFaderData(BANK_LEFT).mPositions[0], FADER_LOOKUP.GetIndex(0x6200));
    // 512 up to 1023, down to 0 and up to 1023 again.
    while (mManager->GetBrightnessPhase() != 0 && levels.size() < 400)
        Ticks(1);
    // The loop above also gives up at 400 levels, so this tells a finished ramp from one that
    // never ends.
    EXPECT_EQ(mManager->GetBrightnessPhase(), 0);
    EXPECT_EQ(mManager->GetBrightness(), 1023);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.front().first, 512);
    // The counts fit steps of 10 cut short at the ends: 511 / 10 rounds up to 52, and 1023 / 10 to
    // 103 for each full sweep.
    EXPECT_EQ(levels.size(), 52u + 103u + 103u);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_OFF);
    EXPECT_EQ(levels.back().first, 1023);
}
// The backlight of every strip display follows the display colour in the
// automatic image, on a full-size and on a compact model.
TEST(DiagnosticModeManagerBacklights, TheAutomaticTestColoursEveryStripDisplayBacklight)
{
    cCoreRunner core;
    for (eUnitType type : {UNIT_TYPE_V4200, UNIT_TYPE_L1800})
    {
        cSurfaceHardwareDiscoveryBase hardware;
        hardware.SetUnitType(type);
        tNetObjectPtr<cManager> manager;
        std::unique_ptr<cSwitchLEDUSBDriver> board;
        {
            cSyscallPollLocker lock;
            // The board is given the manager's raw pointer and supplies the LEDs this test looks
            // at, so the manager is made first and released last.
            manager = MakeNetObject<cManager>(hardware);
            board = std::make_unique<cSwitchLEDUSBDriver>(hardware, nullptr, hardware.IsKXLSurface(), manager.get());
        }
        // Takes the half of the image byte that holds the strip's backlight and keeps its three
        // colour bits, dropping the fourth.
        const auto backlight = [&](UBYTE strip)
        {
            const sSwitchLEDStripData *data = board->GetStripData(strip);
            const UBYTE byte = manager->GetAutomaticLEDImage()[data->mBacklightAddress];
            return UBYTE((data->mBacklightUpperNibble ? byte >> 4 : byte) & 0x07);
        };
        manager->SetMode(cManager::DIAGNOSTIC_MODE_AUTOMATIC);
        const UBYTE strips = hardware.GetTotalNumberOfStrips();
        ASSERT_GT(strips, 0);
        ASSERT_EQ(board->GetNumberOfStrips(), strips);
        // The test starts at colour 1, so the first 51 ticks bring colour 2. For colour 5 (101)
        // the three bits read 010.
        for (UBYTE colour = 2; colour <= 7; ++colour)
        {
            for (int i = 0; i < 51; ++i)
                ASSERT_TRUE(cCoreRunner::Tick());
            // A backlight is lit by its colour bits at 0.
            for (UBYTE strip = 0; strip < strips; ++strip)
                ASSERT_EQ(backlight(strip), UBYTE(~colour & 0x07)) << int(type) << " strip " << int(strip);
        }
        manager->SetMode(cManager::DIAGNOSTIC_MODE_OFF);
        cSyscallPollLocker lock;
        board.reset();
        manager.reset();
    }
}

TEST_F(DiagnosticModeManager, AfterTenFaderCyclesTheTargetsStayWhereTheyAre)
{
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_AUTOMATIC);
    const UBYTE off = FADER_LOOKUP.GetIndex(0);
    const UBYTE last = FADER_LOOKUP.GetIndex(0x8A00);
    // Ten cycles of five steps of 51 ticks, with a brightness ramp after
    // every seven colour cycles, during which the faders wait.
    int ticks = 0;
    int returnsToOff = 0;
    // Starting from off keeps the first cycle's own off step from being counted as a return, so
    // ten cycles give nine returns.
    UBYTE previous = off;
    // Ten cycles take 10 * 5 * 51 = 2550 ticks. Seven colour cycles of 357 ticks fit into that,
    // and their ramps, at up to 258 levels and one level a tick, add at most 1806. The sum, 4356,
    // lies below 4600.
    for (; ticks < 4600; ++ticks)
    {
        ASSERT_TRUE(cCoreRunner::Tick());
        const UBYTE now = mManager->GetMotorFaderData(BANK_LEFT).mPositions[0];
        returnsToOff += now == off && previous != off ? 1 : 0;
        previous = now;
    }
    EXPECT_EQ(returnsToOff, 9);
    EXPECT_EQ(previous, last);
    // This is longer than one fader step, so an eleventh cycle would show as a changed position.
    Ticks(200);
    EXPECT_EQ(mManager->GetMotorFaderData(BANK_LEFT).mPositions[0], last);
    mManager->SetMode(cManager::DIAGNOSTIC_MODE_OFF);
}

TEST_F(DiagnosticModeManager, ANewListenerOfAnotherParameterIsTraced)
{
    cTraceCollector traces;
    {
        cSyscallPollLocker lock;
        // A parameter beyond the three the manager answers for.
        mManager->UpdateNewObject(LOCAL_CONNECTION_ID, mPanel->GetHandle(), 0x1003, 0x1003);
    }
    EXPECT_EQ(traces.Count("Method undefined at this level"), 1);
    // The tick gives a wrongly sent message the chance to arrive before the panel is checked.
    Ticks(1);
    EXPECT_TRUE(mPanel->Received().empty());
}

} // namespace DiagnosticModeManagerTest
