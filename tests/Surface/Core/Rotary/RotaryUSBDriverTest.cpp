/*
 * Runs the surface's rotary driver against a simulated board, for one unit type after another. The
 * fixture makes the driver for a type, attaches the board and drops links whose targets do not
 * exist; the tests then turn a rotary by its identifier and let a tick carry the delta into the
 * value. Results are read from the driver itself or from listeners entered in an object's inform
 * list. Build has to come first in a test, and TearDown before a second Build. Direct reads and
 * writes of rotary values take the poll lock, while posts and ticks are made without holding it.
 */
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "Support/CoreHarness.h"
#include "Support/SimulatedRotaryBoard.h"

#include "JTNet/Core/ContinuousController.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/Rotary/RotaryDrivers.h"
#include "Surface/Core/Rotary/RotaryUSBDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Links to objects these tests do not make would keep the builder busy
// for good: they are dropped once the objects under test are made.
void DropQueuedLinks()
{
    cSyscallPollLocker lock;
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

// Another object's link to one of an object's parameters, through the router.
std::vector<UBYTE> InformEntry(UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Words go high byte first. Handle 0x0123, destination 0x1000 and source 0x1005 give 00 00 01
    // 23 10 00 10 05 00 00. Removing a link takes the same entry that added it.
    return {0, 0, UBYTE(handle >> 8), UBYTE(handle), UBYTE(destinationMethod >> 8), UBYTE(destinationMethod),
            UBYTE(sourceMethod >> 8), UBYTE(sourceMethod), 0, 0};
}

class RotaryBoard : public testing::Test
{
protected:
    // The unit type is set before the driver is made, because the driver's set of rotaries depends
    // on it. The board is handed the driver and so comes after it; the links are dropped last,
    // once the constructors have queued theirs.
    void Build(eUnitType type)
    {
        mHardware.SetUnitType(type);
        cSyscallPollLocker lock;
        mDriver = std::make_unique<cRotaryUSBDriver>(mHardware, nullptr, nullptr);
        mBoard = std::make_unique<cSimulatedRotaryBoard>(*mDriver);
        DropQueuedLinks();
    }
    // Tests that go through several models call this themselves between two builds. The second
    // call by googletest then finds empty pointers and does nothing. The board goes before the
    // driver it was given.
    void TearDown() override
    {
        cSyscallPollLocker lock;
        mListeners.clear();
        mBoard.reset();
        mDriver.reset();
    }
    // Enters a new listener for one parameter of a named object. Whatever the parameter, the
    // message arrives as method 0x1000, so tests look for that. The number in the name keeps
    // listeners apart, and the returned pointer stays valid when the vector grows, since only the
    // owning pointers move.
    cListener *Listen(const std::string &object, UWORD parameter)
    {
        cListener *listener;
        {
            cSyscallPollLocker lock;
            mListeners.push_back(
                std::make_unique<cListener>(("Rotary Test Listener " + std::to_string(mListeners.size())).c_str()));
            listener = mListeners.back().get();
        }
        // EXPECT instead of ASSERT, because an ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(cCoreRunner::Post(Handle(object), M_OBJECT_ADD_TO_INFORM_LIST,
                                      InformEntry(listener->GetHandle(), 0x1000, parameter)));
        return listener;
    }
    // An unknown name gives INVALID_HANDLE, which the tests use to ask whether an object exists.
    static UWORD Handle(const std::string &name)
    {
        cSyscallPollLocker lock;
        cNetObject *object = gRegistryRouter->FindObjectByName(name.c_str());
        return object != nullptr ? object->GetHandle() : INVALID_HANDLE;
    }
    UWORD Value(cRotaryDriver &rotary)
    {
        cSyscallPollLocker lock;
        return rotary.GetValue();
    }

    // Destruction runs upwards from the last member: the core outlives everything below it, and
    // the hardware description outlives the driver that was given it.
    cCoreRunner mCore;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cRotaryUSBDriver> mDriver;
    std::unique_ptr<cSimulatedRotaryBoard> mBoard;
    std::vector<std::unique_ptr<cListener>> mListeners;
};

// What a unit type is expected to have: the number of channel rotaries, the identifier of the
// first one, and whether it belongs to the compact family.
struct sModel
{
    eUnitType mType;
    int mStrips;
    UBYTE mFirstId;
    bool mCompact;
};

TEST_F(RotaryBoard, EachModelHasItsChannelRotariesAndPEQFamily)
{
    for (const sModel &model : {sModel{UNIT_TYPE_V4200, 20, 42, false}, sModel{UNIT_TYPE_V6200, 28, 30, false},
                                sModel{UNIT_TYPE_V8200, 36, 30, false}, sModel{UNIT_TYPE_L1800, 12, 28, true},
                                sModel{UNIT_TYPE_L2800, 20, 16, true}, sModel{UNIT_TYPE_L3800, 24, 16, true}})
    {
        SCOPED_TRACE(int(model.mType));
        Build(model.mType);
        EXPECT_EQ(mDriver->GetNumberOfChannelRotaries(), model.mStrips);
        EXPECT_EQ(mDriver->IsCompact(), model.mCompact);
        EXPECT_EQ(mDriver->GetChannelRotary(0)->GetRotaryId(), model.mFirstId);
        // The name carries the strip count itself, 20 on a V4200, whereas the driver's index for
        // its last rotary is 19. Finding the object shows that the last strip was built with its
        // children.
        EXPECT_NE(Handle("Control Surface Channel Rotary " + std::to_string(model.mStrips) + " - Child 07"),
                  INVALID_HANDLE);
        EXPECT_NE(Handle(SurfaceObjectNames::PEQWidthRotary(2)), INVALID_HANDLE);
        // The families exclude each other: a compact unit has a joint frequency and width rotary
        // for the band and no separate width rotary, the others the reverse. The object name
        // checked above exists on both.
        EXPECT_EQ(mDriver->GetPEQWidthRotary(cRotaryUSBDriver::BAND_HM) == nullptr, model.mCompact);
        EXPECT_EQ(mDriver->GetPEQFrequencyWidthRotary(cRotaryUSBDriver::BAND_HM) == nullptr, !model.mCompact);
        // Removes this model's objects before the next Build makes objects with the same names.
        TearDown();
    }
}

TEST_F(RotaryBoard, OnAnL1800TheProcessingScreenRotariesHaveNoPhysicalIdentifier)
{
    Build(UNIT_TYPE_L1800);
    // Collects the identifiers of the channel strips and of the settings screen's soft rotaries,
    // to show below that none of them shares the 40 given to the processing screen.
    std::vector<UBYTE> used;
    for (int strip = 0; strip < mDriver->GetNumberOfChannelRotaries(); ++strip)
        used.push_back(mDriver->GetChannelRotary(strip)->GetRotaryId());
    for (int i = 0; i < cRotaryUSBDriver::SOFT_ROTARIES_PER_SCREEN; ++i)
    {
        EXPECT_EQ(mDriver->GetProcessingSoftRotary(i)->GetRotaryId(), 40);
        used.push_back(mDriver->GetSettingsSoftRotary(i)->GetRotaryId());
    }
    EXPECT_EQ(mDriver->GetProcessingTFTRotary()->GetRotaryId(), 40);
    EXPECT_EQ(mDriver->GetSettingsTFTRotary()->GetRotaryId(), 1);
    EXPECT_EQ(std::count(used.begin(), used.end(), 40), 0) << "no rotary the board reports is 40";
}

// The expected factors fit 3/256 of the range. The gain runs from 0x8500 to 0xBC00, which is 14080
// steps, and 14080 * 3 / 256 = 165.
TEST_F(RotaryBoard, ScaleFactorsFollowTheRange)
{
    Build(UNIT_TYPE_V4200);
    struct sCase
    {
        cRotaryDriver *mRotary;
        UWORD mFactor;
    };
    for (const sCase &c : {sCase{mDriver->GetProcessingRotary(cRotaryUSBDriver::PREAMP_GAIN), 165},
                           sCase{mDriver->GetProcessingRotary(cRotaryUSBDriver::PREAMP_TRIM), 144},
                           sCase{mDriver->GetProcessingRotary(cRotaryUSBDriver::PEQ_LM_GAIN), 90},
                           sCase{mDriver->GetPEQWidthRotary(cRotaryUSBDriver::BAND_LF), 74},
                           sCase{mDriver->GetPEQFrequencyRotary(cRotaryUSBDriver::BAND_LF), 179},
                           sCase{mDriver->GetPEQFrequencyRotary(cRotaryUSBDriver::BAND_HF), 179},
                           sCase{mDriver->GetPEQFrequencyRotary(cRotaryUSBDriver::BAND_LM), 256},
                           sCase{mDriver->GetProcessingRotary(cRotaryUSBDriver::HPF), 256}})
        EXPECT_EQ(c.mRotary->GetScaleFactor(), c.mFactor) << c.mRotary->GetAudioObject()->GetName();
    EXPECT_EQ(mDriver->GetProcessingSoftRotary(0)->GetScaleFactor(), 256);
    cSyscallPollLocker lock;
    cRotaryDriver *trim = mDriver->GetProcessingRotary(cRotaryUSBDriver::PREAMP_TRIM);
    // A new range changes the factor at once, without a tick: 1000 * 3 / 256 is 11.7 and gives 12.
    trim->WriteControllerRange(0, 1000, false);
    EXPECT_EQ(trim->GetScaleFactor(), 12);
    // 20 * 3 / 256 is about 0.23. The factor stays at 1, as a factor of 0 would leave the rotary
    // without effect.
    trim->WriteControllerRange(0, 20, false);
    EXPECT_EQ(trim->GetScaleFactor(), 1);
}

TEST_F(RotaryBoard, ADeltaMovesTheValueByItsFactorAndStopsAtTheEnds)
{
    Build(UNIT_TYPE_V4200);
    cRotaryDriver &gain = *mDriver->GetProcessingRotary(cRotaryUSBDriver::PREAMP_GAIN);
    cListener *listener = Listen(SurfaceObjectNames::PREAMP_GAIN_ROTARY, 0x1000);
    {
        cSyscallPollLocker lock;
        // Processing rotaries start disabled, and enabling discards a waiting delta, so this comes
        // before the turn.
        mDriver->EnablePreAmpGainControl(true);
        gain.WriteControllerValue(0x8500);
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    mBoard->Turn(26, 3);
    ASSERT_TRUE(cCoreRunner::Tick());
    // Identifier 26 is the gain: 3 * 165 = 495 = 0x1EF, added to 0x8500.
    EXPECT_EQ(Value(gain), 0x86EF);
    // Guards the next line, as back() on an empty vector is undefined.
    ASSERT_FALSE(listener->ReceivedWithMethod(0x1000).empty());
    EXPECT_EQ(listener->ReceivedWithMethod(0x1000).back().Word(0), 0x86EF);

    struct sCase
    {
        UWORD mStart;
        int mDelta;
        UWORD mExpected;
    };
    // Whole deltas far past either end hold at the end, never wrapping.
    for (const sCase &c : {sCase{0x8500, -2, 0x8500}, sCase{0xB000, 127, 0xBC00}, sCase{0xBC00, -128, 0x8500},
                           sCase{0x8600, -1, 0x8600 - 165}})
    {
        {
            cSyscallPollLocker lock;
            gain.WriteControllerValue(c.mStart);
        }
        mBoard->Turn(26, c.mDelta);
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(Value(gain), c.mExpected) << c.mStart << " " << c.mDelta;
    }
}

TEST_F(RotaryBoard, ADisabledRotaryKeepsItsDeltaUntilEnablingDiscardsIt)
{
    Build(UNIT_TYPE_V4200);
    cRotaryDriver &trim = *mDriver->GetProcessingRotary(cRotaryUSBDriver::PREAMP_TRIM);
    {
        cSyscallPollLocker lock;
        trim.WriteControllerValue(0x7000);
    }
    mBoard->Turn(27, 2);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Value(trim), 0x7000) << "processing rotaries start disabled";
    {
        cSyscallPollLocker lock;
        // The tick left the delta in place because the rotary is disabled.
        EXPECT_EQ(mDriver->GetRotaryDelta(27), 2);
        // Puts in another delta while the rotary is still disabled. The lock is held until
        // enabling is done, so no tick comes between and the discard covers old and new alike.
        mDriver->ReceiveRotaryDelta(27, 2);
        mDriver->EnablePreAmpTrimControl(true);
        EXPECT_EQ(mDriver->GetRotaryDelta(27), 0);
    }
    // A delta that had survived enabling would move the value in this tick.
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(Value(trim), 0x7000);
}

TEST_F(RotaryBoard, EnablingThePEQLeavesTheOuterBandsAsTheyWereAndDisablingTakesAll)
{
    // One type with separate width rotaries and one compact type, so the width queries are checked
    // for both arrangements.
    for (eUnitType type : {UNIT_TYPE_V6200, UNIT_TYPE_L3800})
    {
        SCOPED_TRACE(int(type));
        Build(type);
        {
        cSyscallPollLocker lock;
        mDriver->EnablePEQLFGainControl(false);
        mDriver->EnablePEQHFWidthControl(false);
        mDriver->EnablePEQControls(true);
        // The gains of LF and HF and the width of HF are not switched on by the common call. Their
        // frequencies are, as the LF check shows, and so are gain and width of the inner bands.
        EXPECT_FALSE(mDriver->GetProcessingRotary(cRotaryUSBDriver::PEQ_LF_GAIN)->IsEnabled());
        EXPECT_FALSE(mDriver->GetProcessingRotary(cRotaryUSBDriver::PEQ_HF_GAIN)->IsEnabled());
        EXPECT_TRUE(mDriver->GetProcessingRotary(cRotaryUSBDriver::PEQ_LM_GAIN)->IsEnabled());
        EXPECT_FALSE(mDriver->IsPEQWidthEnabled(cRotaryUSBDriver::BAND_HF));
        EXPECT_TRUE(mDriver->IsPEQWidthEnabled(cRotaryUSBDriver::BAND_HM));
        EXPECT_TRUE(mDriver->IsPEQFrequencyEnabled(cRotaryUSBDriver::BAND_LF));
        // Switches on what the common call leaves alone, so that the sweep below finds something
        // to switch off there.
        mDriver->EnablePEQLFGainControl(true);
        mDriver->EnablePEQLFWidthControl(true);
        mDriver->EnablePEQControls(false);
        for (int band = 0; band < cRotaryUSBDriver::NUMBER_OF_BANDS; ++band)
        {
            EXPECT_FALSE(mDriver->IsPEQWidthEnabled(cRotaryUSBDriver::ePEQBand(band)));
            EXPECT_FALSE(mDriver->IsPEQFrequencyEnabled(cRotaryUSBDriver::ePEQBand(band)));
            // Adding the band to PEQ_LF_GAIN relies on the four gain rotaries being declared in
            // the order of the bands.
            EXPECT_FALSE(
                mDriver->GetProcessingRotary(cRotaryUSBDriver::eProcessingRotary(cRotaryUSBDriver::PEQ_LF_GAIN + band))
                    ->IsEnabled());
        }
        }
        // Outside the block above, because TearDown takes the lock itself.
        TearDown();
    }
}

TEST_F(RotaryBoard, AChannelRotaryTurnsItsSelectedFunctionWithinItsRange)
{
    Build(UNIT_TYPE_V4200);
    cQVTMultiContinuousControllerDriver &rotary = *mDriver->GetChannelRotary(4);
    {
        cSyscallPollLocker lock;
        rotary.GetChild(0)->WriteControllerValue(0x9700);
    }
    ASSERT_TRUE(cCoreRunner::Tick());
    mBoard->Turn(rotary.GetRotaryId(), 100);
    ASSERT_TRUE(cCoreRunner::Tick());
    cSyscallPollLocker lock;
    // No function was selected, so the turn goes to child 0. It starts 0x100 below the top of its
    // range, and 100 steps end exactly there.
    EXPECT_EQ(rotary.GetChild(0)->GetCurrentValue(), 0x9800);
    EXPECT_EQ(rotary.GetChild(1)->GetMaximum(), 74);
    EXPECT_TRUE(rotary.GetChild(3)->IsLevelType());
    EXPECT_EQ(rotary.GetChild(3)->GetMinimum(), 0x5800);
}

TEST_F(RotaryBoard, ATFTRotaryTellsWhetherAnythingListensAndSendsTwoTicksOfDeltaAtOnce)
{
    Build(UNIT_TYPE_V4200);
    const std::string tft = SurfaceObjectNames::SETTINGS_TFT_ROTARY;
    // Parameter 0x1005 tells whether something listens to 0x1004, the delta. Both listeners
    // receive their messages as method 0x1000.
    cListener *watcher = Listen(tft, 0x1005);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_TRUE(watcher->ReceivedWithMethod(0x1000).empty()) << "nothing listens to the value yet";
    cListener *deltas = Listen(tft, 0x1004);
    ASSERT_TRUE(cCoreRunner::Tick());
    ASSERT_EQ(watcher->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(watcher->ReceivedWithMethod(0x1000).back().mPayload, std::vector<UBYTE>{1});

    mBoard->Turn(2, 3);
    ASSERT_TRUE(cCoreRunner::Tick());
    mBoard->Turn(2, 4);
    ASSERT_TRUE(cCoreRunner::Tick());
    // One message with 3 + 4 = 7 after two ticks, not one per tick.
    ASSERT_EQ(deltas->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(deltas->ReceivedWithMethod(0x1000).front().Word(0), 7);

    ASSERT_TRUE(cCoreRunner::Post(Handle(tft), M_OBJECT_REMOVE_FROM_INFORM_LIST,
                                  InformEntry(deltas->GetHandle(), 0x1000, 0x1004)));
    ASSERT_TRUE(cCoreRunner::Tick());
    // The second message is the change back to 0; the turns in between sent the watcher nothing.
    ASSERT_EQ(watcher->ReceivedWithMethod(0x1000).size(), 2u);
    EXPECT_EQ(watcher->ReceivedWithMethod(0x1000).back().mPayload, std::vector<UBYTE>{0});
}
} // namespace
