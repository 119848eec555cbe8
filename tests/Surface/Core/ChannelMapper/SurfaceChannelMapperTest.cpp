// The surface's router image and its driver, without a board: the fixed
// routing to and from the rack, polarities, trims (frozen in preview) and
// the set-up pass that takes every change.
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Support/CoreHarness.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using RouterStructures::sChannelMap;

namespace SurfaceChannelMapperTestDetail
{
// Each test builds a USB driver, takes the mapper out of it, calls the mapper and reads the
// entries, coefficients and changed flags left in the router image. USBSetup clears those flags,
// so a test that looks for a later change, or for none, runs a set-up pass first. Trim
// coefficients come in pairs, a value and its negative. The function here is the gain lookup the
// fixture installs; its setter is static, so one lookup serves all mappers in the process.
SLONG RackLookup(GAIN gain)
{
    return COEFF_LOOKUP.GetCoeffS4d27(gain);
}

class cSurfaceChannelMapperTest : public testing::Test
{
protected:
    cSurfaceChannelMapperTest()
    {
        mDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(&mUSB, mStorage, nullptr, nullptr);
        mMapper = mDriver->GetChannelMapper();
        mMapper->SetGainToCoefficient(&RackLookup);
    }

    sChannelMap Entry(int index) const { return mMapper->GetRouterImage().GetEntry(index); }
    const auto &Image() const { return mMapper->GetRouterImage(); }

    // The order of these members matters. The directory must exist before the storage is given a
    // path in it, and the driver, built last, is destroyed while the storage and USB manager it
    // was handed are still alive.
    QTemporaryDir mDir;
    cNonVolatileStorageManager mStorage{mDir.path() + "/Surface SRAM", cNonVolatileStorageManager::SURFACE_STORE_SIZE,
                                        false, true};
    cUSBManager mUSB{nullptr, "1"};
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mDriver;
    cSurfaceChannelMapper *mMapper = nullptr;
};

// One run of consecutive router entries. Entry mFirstIndex + i is expected to read mPort at
// mFirstAddress + i. Analogue input 3, for example, is entry 16 + 3 = 19 and reads port 1, address
// 3, with coefficient 2 + 2 * 3 = 8.
struct sRoute
{
    const char *mName;
    int mFirstIndex;
    int mCount;
    UBYTE mPort;
    int mFirstAddress;
    int mFirstCoefficient; // -1: unity for every entry
};

TEST_F(cSurfaceChannelMapperTest, FixedRoutingSendsEveryInputToTheRackAndPlaysItsChannels)
{
    // The trimmed inputs own adjoining blocks of coefficients, two for each input: 2 to 17, 18 to
    // 81, 82 to 337 and 338 to 593. A changed count moves the blocks after it. The outputs fill
    // port 3 addresses 0 to 305 without a gap, though the remote I/O outputs sit last by index.
    const sRoute routes[] = {
        {"analogue inputs to the rack", 16, 8, 1, 0, 2},
        {"digital inputs to the rack", 24, 4, 0, 0, -1},
        {"remote I/O inputs to the rack", 28, 32, 7, 0, 18},
        {"first I/O port inputs to the rack", 60, 128, 4, 0, 82},
        {"second I/O port inputs to the rack", 188, 128, 5, 0, 338},
        {"USB playback to the rack", 316, 2, 6, 0, -1},
        {"analogue outputs", 0, 8, 3, 0, -1},
        {"digital outputs", 8, 6, 3, 8, -1},
        {"headphones", 14, 2, 3, 14, -1},
        {"remote I/O outputs", 578, 32, 3, 16, -1},
        {"first I/O port outputs", 320, 128, 3, 48, -1},
        {"second I/O port outputs", 448, 128, 3, 176, -1},
        {"USB recording", 576, 2, 3, 304, -1},
    };
    for (const sRoute &route : routes)
    {
        SCOPED_TRACE(route.mName);
        for (int i = 0; i < route.mCount; ++i)
        {
            const sChannelMap entry = Entry(route.mFirstIndex + i);
            EXPECT_EQ(entry.mMute, 0);
            EXPECT_EQ(entry.mPortNumber, route.mPort);
            EXPECT_EQ(entry.mAddress, route.mFirstAddress + i);
            EXPECT_EQ(entry.mCoefficientIndex, route.mFirstCoefficient < 0 ? 0 : route.mFirstCoefficient + 2 * i);
        }
    }
    EXPECT_EQ(Entry(318).mMute, 1); // Zorvane channels 302, 303 carry nothing
    // The sequence word describes the other side of the route from the entry. Entry 609 reads port
    // 3, address 16 + 31 = 47, while its word 0xB81F holds port 7 from bit 11 up and address 31
    // below, under a set top bit.
    EXPECT_EQ(mMapper->GetSequenceRAMWord(16), 0x8000 | (3 << 11));
    EXPECT_EQ(mMapper->GetSequenceRAMWord(609), 0x8000 | (7 << 11) | 31);
    for (int k = 610; k < 1000; ++k)
        EXPECT_EQ(mMapper->GetSequenceRAMWord(UWORD(k)), 0) << k;
    EXPECT_EQ(mMapper->GetChannelMapIndex(cSurfaceChannelMapper::PORT_STROND), 578);
    EXPECT_EQ(Image().GetCoefficient(1).mValue, cSurfaceChannelMapper::NEGATIVE_UNITY_COEFF);
}

TEST_F(cSurfaceChannelMapperTest, SetUpPassTakesEveryChangeAndATrimMarksAgain)
{
    ASSERT_EQ(mUSB.GetNumberOfDrivers(), 1);
    EXPECT_EQ(mUSB.GetDriverOrder(0), 32);
    EXPECT_TRUE(mDriver->IsFirstSetup());
    EXPECT_TRUE(Image().IsChannelMapChanged());
    EXPECT_TRUE(Image().AreCoefficientsChanged());
    EXPECT_FALSE(mDriver->USBSetup());
    EXPECT_FALSE(mDriver->IsFirstSetup());
    EXPECT_FALSE(Image().IsChannelMapChanged());
    EXPECT_FALSE(Image().AreCoefficientsChanged());
    for (int k = 0; k < 1000; ++k)
        ASSERT_FALSE(Entry(k).mChanged) << k;
    for (int k = 0; k < 1024; ++k)
        ASSERT_FALSE(Image().GetCoefficient(k).mChanged) << k;

    mMapper->SetSurfaceInputGain(3, 10 * 256);
    EXPECT_TRUE(Image().AreCoefficientsChanged());
    EXPECT_EQ(Image().GetCoefficient(8).mValue, COEFF_LOOKUP.GetCoeffS4d27(10 * 256));
    EXPECT_EQ(Image().GetCoefficient(9).mValue, -COEFF_LOOKUP.GetCoeffS4d27(10 * 256));
    // The last argument picks the block. True is the two I/O ports numbered as one run, so 130 is
    // input 130 - 128 = 2 of the second port, at 338 + 2 * 2 = 342; false is the remote I/O at 18.
    mMapper->SetStrondInputGain(130, cCoeffLookup::OFF, true); // second I/O port input 2
    EXPECT_EQ(Image().GetCoefficient(338 + 4).mValue, 0);
    mDriver->USBSetup();
    EXPECT_FALSE(Image().AreCoefficientsChanged());
}

TEST_F(cSurfaceChannelMapperTest, PreviewFreezesTrimsAndUnknownInputsChangeNothing)
{
    mDriver->USBSetup();
    mMapper->SetPreviewMode(true);
    // Trims made in preview are dropped, not held back: the coefficients are still unmarked at the
    // end of the test, after preview has been left.
    mMapper->SetSurfaceInputGain(0, -10 * 256);
    mMapper->SetStrondInputGain(0, -10 * 256, false);
    EXPECT_FALSE(Image().AreCoefficientsChanged());
    mMapper->SetPreviewMode(false);
    testing::internal::CaptureStdout();
    // Each number is the first past its range: 8 surface inputs, 32 remote I/O inputs, 2 * 128 I/O
    // port inputs and 2 ports. The calls must leave the image alone and trace four lines in all.
    mMapper->SetSurfaceInputGain(8, 0);
    mMapper->SetStrondInputGain(32, 0, false);
    mMapper->SetStrondInputGain(256, 0, true);
    mMapper->NewSurfaceStrondPortBPolarity(2, 0);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(trace), 4u) << trace;
    EXPECT_NE(trace.find("Unhandled Port B Slot Index 2"), std::string::npos);
    EXPECT_FALSE(Image().AreCoefficientsChanged());
    EXPECT_FALSE(Image().IsChannelMapChanged());
}

TEST_F(cSurfaceChannelMapperTest, WithoutTheProgramsLookupTrimsStayAndEachMapperSaysSoOnce)
{
    // The lookup is the process's: it is put back whatever happens here.
    struct sRestore
    {
        ~sRestore() { cSurfaceChannelMapper::SetGainToCoefficient(&RackLookup); }
    } restore;
    cSurfaceChannelMapper::SetGainToCoefficient(nullptr);
    mDriver->USBSetup();
    // Nine trims, through both setters, need the missing lookup, yet each mapper is to trace a
    // single line.
    const auto trimAll = [](cSurfaceChannelMapper &mapper) {
        for (UBYTE input = 0; input < 8; ++input)
            mapper.SetSurfaceInputGain(input, 6 * 256);
        mapper.SetStrondInputGain(0, 6 * 256, false);
    };
    testing::internal::CaptureStdout();
    trimAll(*mMapper);
    std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(trace), 1u) << trace;
    EXPECT_NE(trace.find("not wired: surface trim gain lookup"), std::string::npos) << trace;
    EXPECT_FALSE(Image().AreCoefficientsChanged());
    EXPECT_EQ(Image().GetCoefficient(2).mValue, cSurfaceChannelMapper::UNITY_COEFF);
    // Another surface's mapper says it again, once.
    cSurfaceChannelMapperUSBDriver other(&mUSB, mStorage, nullptr, nullptr);
    testing::internal::CaptureStdout();
    trimAll(*other.GetChannelMapper());
    trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountTraceLines(trace), 1u) << trace;
    // Installed, the same trims are set on every mapper.
    cSurfaceChannelMapper::SetGainToCoefficient(&RackLookup);
    trimAll(*mMapper);
    EXPECT_EQ(Image().GetCoefficient(2).mValue, COEFF_LOOKUP.GetCoeffS4d27(6 * 256));
    EXPECT_EQ(Image().GetCoefficient(18).mValue, COEFF_LOOKUP.GetCoeffS4d27(6 * 256));
}

TEST_F(cSurfaceChannelMapperTest, InvertedOutputsUseNegativeUnityOnEveryPort)
{
    UBYTE local[8] = {};
    UBYTE secondPort[128] = {};
    local[2] = 1;
    secondPort[5] = 1;
    sSurfaceOutputPolarities polarities;
    // The mapper goes on reading the caller's arrays after this call, so they must outlive its use
    // of them. The later polarity call carries no value; the new 0 is fetched from secondPort,
    // which is why the array is changed first.
    polarities.mLocalOutputs = local;
    polarities.mIOPortOutputs[1] = secondPort;
    mMapper->SetOutputPolarities(polarities);
    EXPECT_EQ(Entry(2).mCoefficientIndex, 1);
    EXPECT_EQ(Entry(2).mPolarity, 1);
    EXPECT_EQ(Entry(448 + 5).mCoefficientIndex, 1);
    EXPECT_EQ(Entry(320 + 5).mCoefficientIndex, 0);

    mDriver->USBSetup();
    secondPort[5] = 0;
    mMapper->NewSurfaceStrondPortBPolarity(1, 5);
    EXPECT_EQ(Entry(448 + 5).mCoefficientIndex, 0);
    EXPECT_TRUE(Entry(448 + 5).mChanged);
}

TEST_F(cSurfaceChannelMapperTest, RemoteIOStatusResetsOnlyItsOwnLocation)
{
    // These two inputs are neighbours across the port boundary, with coefficients 82 + 2 * 127 =
    // 336 and 338, so a reset that runs one input too far shows up.
    mMapper->SetStrondInputGain(127, -20 * 256, true); // first port's last input
    mMapper->SetStrondInputGain(128, -20 * 256, true); // second port's first input
    mDriver->USBSetup();
    sStrondTrimReset status;
    status.mLocation = 6;
    status.mNumberOfCards = 1;
    status.mInputsPerCard = 8;
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_EQ(Image().GetCoefficient(338).mValue, cSurfaceChannelMapper::UNITY_COEFF);
    EXPECT_NE(Image().GetCoefficient(82 + 254).mValue, cSurfaceChannelMapper::UNITY_COEFF);

    // The first port's offset past its inputs stops before the second port.
    mDriver->USBSetup();
    // Eight inputs from 124 would reach 131, but the first port ends at 127, so the reset stops
    // there and coefficient 338 stays unmarked.
    status.mLocation = 5;
    status.mFirstInputOffset = 124;
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_TRUE(Image().GetCoefficient(82 + 254).mChanged);
    EXPECT_FALSE(Image().GetCoefficient(338).mChanged);

    status.mLocation = 2;
    testing::internal::CaptureStdout();
    mMapper->StrondDeviceStatusChanged(status);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Unhandled StrondLocation 2"), std::string::npos);
}
} // namespace SurfaceChannelMapperTestDetail
