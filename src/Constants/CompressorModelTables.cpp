#include "Constants/CompressorModelTables.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonLinearLookup.h"
#include "Common/Misc/VUMeterLookup.h"
#include "Constants/PeakLimiter76Points.h"

#include <array>
#include <vector>

const short COMP_27_VU_METER_LEVELS[NUMBER_OF_COMP_27_VU_METER_LEVELS] = {
    -32767, -19200, -15360, -12800, -10240, -9984, -9728, -9472, -9216, -8960, -8755, -8537,
    -8320, -8102, -7884, -7680, -7424, -7168, -6912, -6656, -6400, -6144, -5888, -5632,
    -5376, -5120, -4915, -4697, -4480, -4262, -4044, -3840, -3584, -3328, -3072, -2816,
    -2560, -2304, -2048, -1792, -1536, -1280, -1075, -857, -640, -422, -192, 25,
    256, 512, 768, 1024, 1280, 1536, 1792, 2048, 2304, 2560, 2764, 2982,
    3200, 3417, 3635, 3840, 4096, 4352, 4608, 4864, 5120,
};
const cVUMeterLookup COMP_27_VU_METER_LOOKUP(COMP_27_VU_METER_LEVELS, NUMBER_OF_COMP_27_VU_METER_LEVELS - 1);

const short COMP_OPTO_VU_METER_LEVELS[NUMBER_OF_COMP_OPTO_VU_METER_LEVELS] = {
    -32767, -19200, -15360, -12800, -10240, -7680, -6400, -5120, -4904, -4692, -4480, -4264,
    -4052, -3840, -3624, -3412, -3200, -2984, -2772, -2560, -2501, -2442, -2383, -2324,
    -2265, -2206, -2145, -2086, -2027, -1968, -1909, -1850, -1792, -1740, -1689, -1638,
    -1587, -1536, -1484, -1433, -1382, -1331, -1280, -1241, -1200, -1162, -1121, -1082,
    -1044, -1003, -965, -926, -885, -847, -806, -768, -737, -706, -678, -647,
    -616, -586, -558, -527, -496, -465, -437, -407, -376, -345, -317, -286,
    -256, -227, -199, -171, -143, -112, -84, -56, -28, 25, 64, 128,
    192, 256, 320, 384, 448, 512, 576, 640, 704, 768, 844, 921,
    998, 1075, 1152, 1228, 1305, 1382, 1459, 1536, 1664, 1792, 1920, 2048,
    2176, 2304, 2634, 2961, 3292, 3619, 3950, 4277, 4608,
};
const cVUMeterLookup COMP_OPTO_VU_METER_LOOKUP(COMP_OPTO_VU_METER_LEVELS, NUMBER_OF_COMP_OPTO_VU_METER_LEVELS - 1);

const short COMP_AMPLIFIER_76_VU_METER_LEVELS[NUMBER_OF_COMP_AMPLIFIER_76_VU_METER_LEVELS] = {
    -32767, -19200, -14080, -10240, -7680, -5120, -4618, -4352, -3855, -3589, -3092, -2826,
    -2560, -2432, -2304, -2176, -2048, -1920, -1792, -1728, -1664, -1600, -1536, -1408,
    -1280, -1216, -1152, -1088, -1024, -980, -936, -893, -849, -808, -768, -680,
    -596, -512, -468, -424, -381, -337, -296, -256, -192, -128, -81, -40,
    25, 51, 102, 153, 204, 256, 307, 358, 409, 460, 512, 563,
    614, 665, 716, 768, 1536, 2304, 3072, 3840, 4608, 4672, 4736, 4800,
    4864, 4928, 4992, 5056,
};
const cVUMeterLookup COMP_AMPLIFIER_76_VU_METER_LOOKUP(COMP_AMPLIFIER_76_VU_METER_LEVELS, NUMBER_OF_COMP_AMPLIFIER_76_VU_METER_LEVELS - 1);

const short COMP_LEVEL_AMP_VU_METER_LEVELS[NUMBER_OF_COMP_LEVEL_AMP_VU_METER_LEVELS] = {
    -32767, -19200, -16640, -15360, -14080, -12800, -11520, -10240, -9216, -8192, -7168, -6400,
    -5632, -5120, -4800, -4480, -4160, -3840, -3520, -3200, -2880, -2560, -2472, -2388,
    -2304, -2176, -2048, -1960, -1876, -1792, -1728, -1664, -1600, -1536, -1472, -1408,
    -1344, -1280, -1228, -1177, -1126, -1075, -1024, -980, -936, -896, -852, -811,
    -768, -724, -680, -640, -596, -555, -512, -478, -448, -417, -384, -350,
    -320, -289, -256, -230, -204, -179, -153, -128, -94, -64, -33, 0,
    25, 51, 76, 102, 128, 153, 179, 204, 230, 256, 281, 307,
    332, 358, 384, 409, 435, 460, 486, 512, 529, 547, 565, 586,
    604, 622, 640, 657, 675, 693, 714, 732, 750, 768, 896, 1024,
    1280, 1536, 1792, 2048, 2304, 2816, 3328, 3840, 4608,
};
const cVUMeterLookup COMP_LEVEL_AMP_VU_METER_LOOKUP(COMP_LEVEL_AMP_VU_METER_LEVELS, NUMBER_OF_COMP_LEVEL_AMP_VU_METER_LEVELS - 1);

const short COMP_BUS_VU_METER_LEVELS[NUMBER_OF_COMP_BUS_VU_METER_LEVELS] = {
    -32767, -7680, -6912, -6400, -6144, -5888, -5632, -5504, -5376, -5248, -5120, -5068,
    -5017, -4966, -4915, -4864, -4812, -4761, -4710, -4659, -4608, -4556, -4505, -4454,
    -4403, -4352, -4300, -4249, -4198, -4147, -4096, -4055, -4011, -3968, -3927, -3883,
    -3840, -3788, -3737, -3686, -3635, -3584, -3532, -3481, -3430, -3379, -3328, -3276,
    -3225, -3174, -3123, -3072, -3031, -2987, -2944, -2903, -2859, -2816, -2764, -2713,
    -2662, -2611, -2560, -2508, -2457, -2406, -2355, -2304, -2252, -2201, -2150, -2099,
    -2048, -1996, -1945, -1894, -1843, -1792, -1740, -1689, -1638, -1587, -1536, -1484,
    -1433, -1382, -1331, -1280, -1228, -1177, -1126, -1075, -1024, -972, -921, -870,
    -819, -768, -716, -665, -614, -563, -512, -460, -409, -358, -307, -256,
    -204, -153, -102, -51, 0,
};
const cVUMeterLookup COMP_BUS_VU_METER_LOOKUP(COMP_BUS_VU_METER_LEVELS, NUMBER_OF_COMP_BUS_VU_METER_LEVELS - 1);

const UWORD PEAK_LIMITER_76_RELEASE_POINTS[NUMBER_OF_COMPRESSOR_MODEL_POINTS] = {
    29661, 29711, 29736, 29762, 29788, 29814, 29840, 29866, 29893, 29920, 29948, 29975,
    30003, 30017, 30032, 30046, 30060, 30075, 30089, 30104, 30118, 30133, 30148, 30163,
    30178, 30193, 30208, 30223, 30239, 30254, 30270, 30285, 30301, 30317, 30333, 30349,
    30365, 30381, 30398, 30414, 30430, 30447, 30464, 30481, 30498, 30515, 30532, 30549,
    30567, 30584, 30602, 30638, 30674, 30710, 30748, 30785, 30824, 30863, 30902, 30942,
    30983, 31024, 31067, 31109, 31153, 31197, 31288, 31382, 31480, 31581, 31687, 31797,
    31912, 32032, 32158, 32291, 32431, 32579, 32736, 32903, 33081, 33273, 33480, 33705,
    33952, 34225, 34372, 34529, 34696, 34875, 35067, 35274, 35499, 35619, 35745, 35878,
    36018, 36166, 36291, 36388, 36490, 36595, 36706, 36782, 36860, 36941, 37067, 37111,
    37155, 37200, 37246, 37292, 37340, 37388, 37437, 37488, 37539, 37591, 37645, 37699,
    37755, 37812, 37870, 37929, 37990, 38052, 38116,
};
const UWORD PEAK_LIMITER_76_ATTACK_POINTS[NUMBER_OF_COMPRESSOR_MODEL_POINTS] = {
    43497, 43549, 43602, 43657, 43712, 43769, 43827, 43887, 43948, 44010, 44042, 44074,
    44107, 44140, 44173, 44207, 44241, 44276, 44311, 44347, 44383, 44420, 44457, 44495,
    44533, 44572, 44611, 44651, 44676, 44709, 44734, 44759, 44793, 44818, 44844, 44880,
    44906, 44933, 44969, 44997, 45025, 45062, 45091, 45120, 45159, 45189, 45239, 45290,
    45342, 45396, 45450, 45506, 45563, 45621, 45680, 45741, 45804, 45868, 45933, 46000,
    46069, 46140, 46184, 46243, 46288, 46365, 46445, 46494, 46561, 46612, 46700, 46790,
    46885, 46982, 47084, 47189, 47299, 47414, 47486, 47585, 47661, 47713, 47767, 47821,
    47877, 47934, 47992, 48051, 48112, 48175, 48238, 48304, 48371, 48440, 48475, 48511,
    48547, 48584, 48621, 48659, 48697, 48736, 48776, 48816, 48857, 48898, 48940, 48983,
    49026, 49070, 49115, 49161, 49208, 49255, 49304, 49353, 49403, 49455, 49507, 49560,
    49615, 49670, 49785, 49906, 50032, 50165, 50305,
};

namespace CompressorModelTablesDetail
{
// A run of release times in milliseconds, first to last by step.
struct sTimeRun
{
    int mFirst;
    int mLast;
    int mStep;
};

std::array<UWORD, NUMBER_OF_COMPRESSOR_MODEL_POINTS> BruvikRelease()
{
    const sTimeRun runs[] = {
        {5, 29, 2},     {32, 50, 3},     {54, 60, 3},     {64, 96, 4},     {99, 129, 3},    {131, 131, 1},
        {134, 143, 3},  {145, 147, 2},   {151, 175, 2},   {178, 178, 1},   {180, 240, 5},   {250, 510, 10},
        {525, 540, 15}, {560, 600, 20},  {625, 800, 25},  {850, 1200, 50}, {1300, 1400, 100},
    };
    std::array<UWORD, NUMBER_OF_COMPRESSOR_MODEL_POINTS> words{};
    size_t next = 0;
    for (const sTimeRun &run : runs)
        for (int ms = run.mFirst; ms <= run.mLast && next < words.size(); ms += run.mStep)
            words[next++] = TimeToUWORD(ms / 1000.0);
    return words;
}
} // namespace CompressorModelTablesDetail

const UWORD *BruvikCompReleasePoints()
{
    static const std::array<UWORD, NUMBER_OF_COMPRESSOR_MODEL_POINTS> words =
        CompressorModelTablesDetail::BruvikRelease();
    return words.data();
}

const UWORD *BruvikCompInGainPoints()
{
    static const std::vector<UWORD> words = GainWordsFromRuns({
        {-36.0, -30.0, 1.0}, {-29.5, -26.0, 0.5}, {-25.6, -20.4, 0.4}, {-20.1, -16.5, 0.3}, {-16.0, -13.5, 0.5},
        {-13.1, -9.9, 0.4},  {-9.6, -8.1, 0.3},   {-7.7, -7.1, 0.3},   {-6.7, -5.8, 0.3},   {-5.4, -1.8, 0.4},
        {-1.5, 2.1, 0.3},    {2.6, 7.6, 0.5},     {8.0, 12.0, 0.4},    {13.0, 18.0, 1.0},
    });
    return words.data();
}

const cNonLinearLookup &PeakLimiter76OutputLookup()
{
    static const cNonLinearLookup lookup(PeakLimiter76OutputPoints().data(), NUMBER_OF_COMPRESSOR_MODEL_POINTS - 1);
    return lookup;
}

const cNonLinearLookup &PeakLimiter76InputLookup()
{
    static const cNonLinearLookup lookup(PeakLimiter76InputPoints().data(), NUMBER_OF_COMPRESSOR_MODEL_POINTS - 1);
    return lookup;
}

const cNonLinearLookup &PeakLimiter76ReleaseLookup()
{
    static const cNonLinearLookup lookup(PEAK_LIMITER_76_RELEASE_POINTS, NUMBER_OF_COMPRESSOR_MODEL_POINTS - 1);
    return lookup;
}

const cNonLinearLookup &PeakLimiter76AttackLookup()
{
    static const cNonLinearLookup lookup(PEAK_LIMITER_76_ATTACK_POINTS, NUMBER_OF_COMPRESSOR_MODEL_POINTS - 1);
    return lookup;
}

const cNonLinearLookup &BruvikCompReleaseLookup()
{
    static const cNonLinearLookup lookup(BruvikCompReleasePoints(), NUMBER_OF_COMPRESSOR_MODEL_POINTS - 1);
    return lookup;
}

const cNonLinearLookup &BruvikCompInGainLookup()
{
    static const cNonLinearLookup lookup(BruvikCompInGainPoints(), NUMBER_OF_BRUVIK_COMP_IN_GAIN_POINTS - 1);
    return lookup;
}
