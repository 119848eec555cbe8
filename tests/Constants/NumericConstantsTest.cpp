#include "Common/Misc/FaderLookup.h"
#include "Constants/Colours.h"
#include "Constants/DSPTimeConstants.h"
#include "Constants/FaderMeterLookups.h"
#include "RirizOdu/Core/GraphicEQConstants.h"
#include "Constants/MicPreGainSteps.h"
#include "Constants/SharedDefaults.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "Common/Misc/Encryption.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/JTNetDrivers/JTCCFormat.h"
#include "Common/Misc/VUMeterLookup.h"
#include "RirizOdu/Core/GraphicEQBandErrorApproximationConsts.h"
#include "RirizOdu/Core/GraphicEQBiquadCalculationConsts.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QMetaEnum>
#include <QPen>

#include <cmath>
#include <cstring>

TEST(Colours, DerivedColoursKeepTheirBases)
{
    EXPECT_EQ(COPY_HIGHLIGHT_COLOUR, QColor(46, 204, 113, 200));
    EXPECT_EQ(GRAPH_OVERLAY_FILL_COLOUR, QColor(0, 174, 239, 102));
    EXPECT_EQ(GRAPH_FILL_COLOUR.alpha(), 150);
    EXPECT_EQ(GRAPH_SCALE_LINE_COLOUR, QColor(29, 29, 29).darker(200));
    EXPECT_EQ(LISTBOX_OVERWRITE_COLOUR.alpha(), 255);
    EXPECT_EQ(LISTBOX_OVERWRITE_COLOUR.hue(), QColor(255, 0, 0).hue());
    EXPECT_EQ(SCENE_UPDATING_HIGHLIGHT_COLOUR, LISTEN_HIGHLIGHT_COLOUR);
    EXPECT_NE(&SCENE_UPDATING_HIGHLIGHT_COLOUR, &LISTEN_HIGHLIGHT_COLOUR);
    EXPECT_EQ(ROTARY_HIGHLIGHT_PEN.color(), QColor(255, 165, 0));
    EXPECT_EQ(ROTARY_HIGHLIGHT_PEN.widthF(), 4.0);
    EXPECT_EQ(ROTARY_HIGHLIGHT_PEN.capStyle(), Qt::RoundCap);
    EXPECT_EQ(ROTARY_HIGHLIGHT_PEN.joinStyle(), Qt::BevelJoin);
    EXPECT_EQ(ROTARY_HIGHLIGHT_PEN.style(), Qt::SolidLine);
}

TEST(ValueFormats, FormatsCarryTheirThreeFields)
{
    EXPECT_EQ(CC_FORMAT_GAIN_DB_1DP.GetJTCCType(), CC_FORMAT_GAIN_DB_1DP_COMPACT.GetJTCCType());
    EXPECT_EQ(CC_FORMAT_GAIN_DB_1DP.GetDecimalPlaces(), CC_FORMAT_GAIN_DB_1DP_COMPACT.GetDecimalPlaces());
    EXPECT_FALSE(CC_FORMAT_GAIN_DB_1DP.GetCompressUnits());
    EXPECT_TRUE(CC_FORMAT_GAIN_DB_1DP_COMPACT.GetCompressUnits());
    EXPECT_EQ(CC_FORMAT_RAW_DIV_10000_4DP.GetDecimalPlaces(), cJTCCFormat::FOUR_DECIMAL_PLACES);
    EXPECT_EQ(CC_FORMAT_DELAY_SAMPLES_2DP.GetJTCCType(), cJTCCFormat::DELAY_TIME_SAMPLES);
    EXPECT_EQ(CC_FORMAT_PERCENTAGE.GetJTCCType(), 28);
    EXPECT_EQ(CC_FORMAT_PERCENTAGE.parent(), nullptr);
    // The property system sees the same values under the registered names.
    EXPECT_EQ(CC_FORMAT_FREQ_HZ_COMPACT.property("jtCCType").toInt(), cJTCCFormat::FREQ_HZ_COMPACT);
    EXPECT_TRUE(CC_FORMAT_FREQ_HZ_COMPACT.property("compressUnits").toBool());
    const QMetaEnum types = QMetaEnum::fromType<cJTCCFormat::eJTCCType>();
    EXPECT_STREQ(types.valueToKey(27), "DERIVED_TYPE");
    EXPECT_EQ(types.keyCount(), 29);
    EXPECT_STREQ(QMetaEnum::fromType<cJTCCFormat::eJTCCTypeDecimalPlaces>().valueToKey(4), "FOUR_DECIMAL_PLACES");
}

TEST(SharedDefaults, DefaultsHoldTheirValues)
{
    EXPECT_EQ(DEFAULT_CONTROL_DATA.GetExternalControllerManager(), nullptr);
    EXPECT_EQ(DEFAULT_CONTROL_DATA.GetControlFlags(), 1);
    EXPECT_EQ(DEFAULT_CONTROL_DATA.GetTouchScreenType(), 4);
    EXPECT_EQ(DEFAULT_CONTROL_DATA.GetSetupSwitchManager(), nullptr);
    EXPECT_EQ(EMPTY_PASSWORD_HASH, cEncryption::EncryptPassword("                "));
    EXPECT_EQ(EMPTY_PASSWORD_HASH, cEncryption::EncryptPassword(""));
    EXPECT_NE(EMPTY_PASSWORD_HASH, cEncryption::EncryptPassword("secret"));
    const SLONG expected[] = {0x10000000, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(DEFAULT_BIQUAD_COEFFICIENTS, expected, sizeof expected), 0);
}

TEST(MicPreGainSteps, RequestsPickWholeDecibelSteps)
{
    struct sRow
    {
        const char *name;
        GAIN gain;
        int index;
        UBYTE code;
        SWORD trim;
    };
    const sRow rows[] = {
        {"60 dB", 15360, 60, 119, 2278},  {"above the top", 20000, 60, 119, 2278}, {"just over 60 dB", 15361, 60, 119, 2278},
        {"just under 1 dB", 255, 0, 136, -256}, {"1 dB", 256, 1, 136, 0},       {"negative", -1000, 0, 136, -256},
        {"zero", 0, 0, 136, -256},        {"most negative", -32768, 0, 136, -256}, {"51 dB", 51 * 256, 51, 119, -25},
        {"21.5 dB", 21 * 256 + 128, 21, 134, 0},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        const int index = GetMicPreGainStepIndex(row.gain);
        ASSERT_EQ(index, row.index);
        EXPECT_EQ(MIC_PRE_GAIN_STEPS[index].GainCode, row.code);
        EXPECT_EQ(MIC_PRE_GAIN_STEPS[index].DigitalTrim, row.trim);
    }
    // The top run shares one code and rises 1 dB a step from 52 dB; 51 dB
    // sits one unit off that line (-25, not -26).
    for (int index = 51; index <= 60; ++index)
        EXPECT_EQ(MIC_PRE_GAIN_STEPS[index].GainCode, 119) << index;
    for (int index = 52; index <= 60; ++index)
        EXPECT_EQ(MIC_PRE_GAIN_STEPS[index].DigitalTrim, 2278 - 256 * (60 - index)) << index;
}

namespace
{
SLONG Smoothing(double seconds)
{
    return static_cast<SLONG>((1.0 - std::exp(-1.0 / (24000.0 * seconds))) * 268435456.0);
}
SLONG Decay(double seconds)
{
    return static_cast<SLONG>(std::exp(-1.0 / (24000.0 * seconds)) * 268435456.0);
}
uint64_t Bits(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
} // namespace

TEST(DSPTimeConstants, ValuesFollowTheirTimes)
{
    using c = sDynamicsUnitConstants;
    EXPECT_EQ(c::PRAVEL_AUTO_PUNCH_ATTACK, 10954996);
    EXPECT_EQ(Smoothing(0.001), c::PRAVEL_AUTO_PUNCH_ATTACK);
    EXPECT_EQ(Smoothing(1.0), c::PRAVEL_SLOW_AUTO_LF_EXP_REL);
    EXPECT_EQ(Smoothing(0.0042), c::PRAVEL_MAN_RMS_ATTACK);
    EXPECT_EQ(Smoothing(0.3), c::PRAVEL_STD_9_HF_EXP_REL);
    EXPECT_EQ(Decay(0.005), c::PRAVEL_DEFAULT_PK_HOLD_DECAY);
    EXPECT_EQ(Decay(0.001), c::PRAVEL_FAST_9_HF_PK_HOLD_DECAY);
    EXPECT_EQ(Bits(c::PRAVEL_TEN_DB_STEP_IN_FS), 0x3EC9267E9C9D7793u);
    EXPECT_EQ(Bits(FX_TEN_DB_STEP_IN_FS), 0x3ED9267E9C9D7793u);
    EXPECT_EQ(FX_TEN_DB_STEP_IN_FS, 2.0 * c::PRAVEL_TEN_DB_STEP_IN_FS);
    EXPECT_EQ(INPUT_PROC_INIT_E017, 267876797);

    SLONG e017 = 0;
    SLONG e018 = 0;
    SLONG e00d = 0;
    for (const sDSPRegisterValue &entry : DYN_PROC_INIT_COEFFICIENTS)
    {
        e017 = entry.mRegister == 0xE017 ? entry.mValue : e017;
        e018 = entry.mRegister == 0xE018 ? entry.mValue : e018;
        e00d = entry.mRegister == 0xE00D ? entry.mValue : e00d;
    }
    EXPECT_EQ(e017 + e018, 0x10000000);
    // ln(8)/16 less 36673696.
    EXPECT_EQ(e00d, -1786457);
    EXPECT_EQ(e00d + 36673696, static_cast<SLONG>(std::log(8.0) / 16.0 * 268435456.0));
}

TEST(GraphicEQConstants, ErrorTableFollowsThePolynomials)
{
    const sGraphicEQBandErrorApproximationConsts &c = gGraphicEQBandErrorApproximationConsts;
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(c.NonConstQError[d][0], 0.0f);
    EXPECT_EQ(c.NonConstQError[0][8], static_cast<float>(0.7948105653));
    EXPECT_EQ(c.ConstQLinear1, 0.177f);
    EXPECT_EQ(c.ConstQCube3, 0.00053f);
    EXPECT_EQ(c.HybridBoostCube[2], -0.00013f);
    // 12 dB, the last entry of the distance-3 row.
    const double x = 12.0;
    const double p3 = 0.273 * x + 0.02509 * x * x - 0.02381 * std::pow(x, 3) + 0.003857 * std::pow(x, 4) -
                      2.596e-4 * std::pow(x, 5) + 6.478e-6 * std::pow(x, 6);
    EXPECT_NEAR(c.NonConstQError[2][96], p3, 1e-5);

    const sGraphicEQBiquadCalculationConsts &b = g28BandGraphicEQBiquadCalculationConsts;
    ASSERT_EQ(b.mBandCount, 28);
    EXPECT_DOUBLE_EQ(b.mOmega[5], 6.283185308 * 99.2);
    EXPECT_DOUBLE_EQ(b.mHybridWidth[27], b.mConstQWidth[27] / 0.401520018);
    EXPECT_GT(b.mBilinearK[27], b.mOmega[27]);
}

TEST(GraphicEQConstants, UnknownBandCountIsTracedAndStaysInBounds)
{
    testing::internal::CaptureStdout();
    const sGraphicEQBiquadCalculationConsts wide(40);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("ERROR: Unhandled number of bands (40)", 0), 0u) << out;
    EXPECT_EQ(wide.mOmega[27], g28BandGraphicEQBiquadCalculationConsts.mOmega[27]);
    EXPECT_EQ(wide.mOmega[39], 0.0);
}

TEST(FaderMeterLookups, SharedLookupsAnswerByTheirLaws)
{
    EXPECT_EQ(FADER_LOOKUP.GetIndex(32769), 197);
    EXPECT_EQ(FADER_LOOKUP_TO_0DB.GetIndex(32769), 196);
    EXPECT_EQ(FADER_LOOKUP_TO_0DB.GetIndex(0xFFFF), 196);
    EXPECT_EQ(FADER_LOOKUP.GetValue(255), 35328);
    struct sRow
    {
        short level;
        unsigned char step;
    };
    const sRow rows[] = {{0, 47}, {-1, 47}, {1664, 62}, {20000, 62}, {-32767, 0}, {-32768, 0}, {-16641, 1}, {85, 49}};
    for (const sRow &row : rows)
        EXPECT_EQ(ECHO_VU_METER_LOOKUP.GetMeterIndex(row.level), row.step) << row.level;
    for (int step = 1; step < NUMBER_OF_ECHO_VU_METER_LEVELS; ++step)
        ASSERT_LT(ECHO_VU_METER_LEVELS[step - 1], ECHO_VU_METER_LEVELS[step]) << step;
}
