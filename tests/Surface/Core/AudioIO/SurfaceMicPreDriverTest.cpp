// The surface's local preamps, AES converters and local digital inputs, on
// a running core with the real patch bay: the settings record the board
// would get, the trims the patch bay takes, the AES output converter that
// follows the sample rate selection, and the preamp pin.
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "Surface/Core/AudioIO/AudioIOTestSupport.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "QVTCommon/USBManager.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Surface/Core/AudioIO/SurfaceAESSampleRateSelector.h"
#include "Surface/Core/AudioIO/SurfaceAudioIO.h"
#include "Surface/Core/AudioIO/SurfaceDigitalIODrivers.h"
#include "Surface/Core/AudioIO/SurfaceMicPreDriver.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapperUSBDriver.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace SurfaceMicPreDriverTestDetail
{
// Drives the surface's preamp, sample rate and digital input drivers, by posts to named objects or
// by direct calls under the poll lock. The preamp driver turns a gain into a gain code for the
// board and a trim for the patch bay. Cases therefore compare its getters with the coefficient
// found in the router image, which shows that the trim arrived. Converter bits from the sample
// rate and the digital inputs meet in the preamp driver's one disable byte.
class cSurfaceMicPreDriverTest : public AudioIOTestSupport::cAudioIOFixture
{
protected:
    cSurfaceMicPreDriver &MicPre() { return *mAudio->GetMicPreDriver(); }
    // Input 3, for example, reads coefficient 8.
    SLONG Trim(int input) const { return Coefficient(2 + 2 * input); }
    static void Post(const char *name, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(AudioIOTestSupport::PostTo(name, method, payload)) << name;
    }
    static std::vector<UBYTE> Status(const char *name) { return AudioIOTestSupport::Status(name); }
};

TEST_F(cSurfaceMicPreDriverTest, FreshInputsSetTheBoardTo27dBWithPadAndPhantomOff)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    for (int n = 0; n < 8; ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(MicPre().GetGainCode(n), 0x14);
        EXPECT_EQ(MicPre().GetTrim(n), -25);
        const std::string name = "Surface Analogue Input, Number 0" + std::to_string(n + 1);
        // Gains count 256 to the decibel, high byte first: 0x1B, 0 is 0x1B00, or 27 dB.
        EXPECT_EQ(Status(name.c_str()), (std::vector<UBYTE>{1, 0x1B, 0, 0, 0}));
    }
    EXPECT_EQ(MicPre().GetPadPhantom(0), 0);
    EXPECT_EQ(MicPre().GetPadPhantom(1), 0);
    EXPECT_EQ(Trim(0), COEFF_LOOKUP.GetCoeffS4d27(-25)) << "the patch bay has the row's trim";
    EXPECT_EQ(Status("Surface Digital Input, Number 02"), (std::vector<UBYTE>{1, 0}));
    EXPECT_EQ(Status(IOObjectNames::SURFACE_AES_SAMPLE_RATE), (std::vector<UBYTE>{2, 2}));
    EXPECT_EQ(mAudio->GetAESSampleRateDriver()->GetConfigByte(), 0);
    // 96 kHz: the AES output runs without its converter, the inputs with theirs.
    EXPECT_EQ(MicPre().GetSRCDisable(), cSurfaceMicPreDriver::AES_OUT_SRC_DISABLED);
    // The whole list is compared, so lowering pin 13 must be the only pin request made since the
    // start.
    EXPECT_EQ(mLink.GetPortPinRequests(), (std::vector<std::pair<UBYTE, bool>>{{13, false}}));
    {
        cSyscallPollLocker lock;
        // Destroying the audio I/O raises pin 13 again. The fixture's TearDown then finds the
        // pointer already empty.
        mAudio.reset();
    }
    EXPECT_EQ(mLink.GetPortPinRequests().back(), (std::pair<UBYTE, bool>{13, true}));
}

struct sRowCase
{
    const char *mName;
    GAIN mGain;
    UBYTE mCode;
    GAIN mTrim;
};

TEST_F(cSurfaceMicPreDriverTest, GainsPickTheirRowOfWholeDecibels)
{
    // Gains outside the table take its end rows: -5 dB gives the same code and trim as 0 dB.
    // 0x0AFF is 2815 / 256, just under 11 dB, which tests the edge between two rows.
    const sRowCase cases[] = {
        {"above 60 dB", GAIN(0x3C80), 0x77, 2278}, {"0 dB", 0, 0x88, -256},     {"below 0 dB", GAIN(-0x0500), 0x88, -256},
        {"10.99 dB", GAIN(0x0AFF), 0x40, 102},     {"51 dB", 0x3300, 0x77, -25}, {"33 dB", 0x2100, 0x21, 51},
    };
    cSyscallPollLocker lock;
    for (const sRowCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        MicPre().SetGain(3, c.mGain);
        EXPECT_EQ(MicPre().GetGainCode(3), c.mCode);
        EXPECT_EQ(MicPre().GetTrim(3), c.mTrim);
        EXPECT_EQ(Trim(3), COEFF_LOOKUP.GetCoeffS4d27(c.mTrim));
    }
    EXPECT_EQ(MicPre().GetGainCode(2), 0x14) << "only its own input";
    testing::internal::CaptureStdout();
    // Inputs run from 0 to 7, so 8 is the first invalid one; it gives null and a trace.
    EXPECT_EQ(MicPre().GetAnalogueInput(8), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Invalid Port Number 8"), std::string::npos);
}

TEST_F(cSurfaceMicPreDriverTest, PadAndPhantomBitsMutingAndTheOfflineLink)
{
    cSyscallPollLocker lock;
    // Input 5 has its bits in the second byte, pad at 0x08 and phantom at 0x04. Each is set and
    // cleared without touching the other: 0x08, then 0x0C, then 0x04.
    MicPre().SetPad(5, true);
    EXPECT_EQ(MicPre().GetPadPhantom(1), 0x08);
    MicPre().SetPhPwr(5, true);
    EXPECT_EQ(MicPre().GetPadPhantom(1), 0x0C);
    MicPre().SetPad(5, false);
    EXPECT_EQ(MicPre().GetPadPhantom(1), 0x04);
    EXPECT_EQ(MicPre().GetPadPhantom(0), 0);

    // Muting replaces only the coefficient in the patch bay; the input's own trim of -25 is kept,
    // and unmuting puts it back.
    MicPre().MuteInput(1);
    EXPECT_EQ(Trim(1), COEFF_LOOKUP.GetCoeffS4d27(-32767)) << "muted is the trim off";
    MicPre().UnMuteInput(1);
    EXPECT_EQ(Trim(1), COEFF_LOOKUP.GetCoeffS4d27(-25));

    // With its link offline the driver ignores settings; muting still acts.
    MicPre().SetOffline(true);
    MicPre().SetGain(1, 0x3000);
    MicPre().SetPad(1, true);
    EXPECT_EQ(MicPre().GetGainCode(1), 0x14);
    EXPECT_EQ(MicPre().GetPadPhantom(0), 0);
    MicPre().MuteInput(1);
    EXPECT_EQ(Trim(1), COEFF_LOOKUP.GetCoeffS4d27(-32767));
}

TEST_F(cSurfaceMicPreDriverTest, TheAESSampleRateAndTheDigitalInputsSwitchTheConverters)
{
    ASSERT_TRUE(cCoreRunner::Settle());
    const UBYTE out = cSurfaceMicPreDriver::AES_OUT_SRC_DISABLED;
    const UBYTE inB = cSurfaceMicPreDriver::AES_IN_B_SRC_DISABLED;
    // The config byte runs against the rate: rate 0 gives 2, and the default rate 2 gives 0.
    Post(IOObjectNames::SURFACE_AES_SAMPLE_RATE, 0x1000, {0});
    EXPECT_EQ(mAudio->GetAESSampleRateDriver()->GetConfigByte(), 2);
    EXPECT_EQ(MicPre().GetSRCDisable(), 0) << "44.1 kHz runs through the output converter";
    Post(IOObjectNames::SURFACE_AES_SAMPLE_RATE, 0x1000, {2});
    EXPECT_EQ(MicPre().GetSRCDisable(), out);
    // Rate 1 leaves the output converter on, so the byte is 0 and the input bits below can be
    // checked alone.
    Post(IOObjectNames::SURFACE_AES_SAMPLE_RATE, 0x1000, {1});
    EXPECT_EQ(MicPre().GetSRCDisable(), 0);

    Post("Surface Digital Input, Number 02", 0x1000, {1});
    EXPECT_EQ(MicPre().GetSRCDisable(), inB) << "bypass on the second pair only";
    Post("Surface Digital Input, Number 02", 0x1000, {0});
    EXPECT_EQ(MicPre().GetSRCDisable(), 0);
    testing::internal::CaptureStdout();
    {
        cSyscallPollLocker lock;
        // The index counts from 0, so input number 02 is index 1 and index 2 is already out of
        // range. It is traced and changes no converter.
        mAudio->GetDigitalInputDriver()->SetSRCBypass(2, true);
    }
    EXPECT_NE(testing::internal::GetCapturedStdout().find("SetSRCBypass out of range"), std::string::npos);
    EXPECT_EQ(MicPre().GetSRCDisable(), 0);
}
} // namespace SurfaceMicPreDriverTestDetail
