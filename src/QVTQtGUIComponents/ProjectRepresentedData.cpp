// The value tables of cProjectUIUtility and the main channel labels they
// share with the channel names.
#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include "Constants/PartLabels.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QtGUIComponents/JTNetDrivers/RepresentedData.h"

#include <QObject>
#include <QString>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace ProjectRepresentedDataTables
{
// Mains are counted from 0 to 5 in the code and shown as 1 to 6.
constexpr int NUMBER_OF_MAINS = 6;
constexpr int NUMBER_OF_INPUTS = 128;
constexpr int NUMBER_OF_MIXES = 64;
// Strip types from 0 to 18 have a slot in mTypeRecords; GetRepresentedData answers null for any
// other number.
constexpr int NUMBER_OF_STRIP_TYPES = 19;
// One step for each tenth of a second from 0 to 240 s, both ends included: 240 * 10 + 1 = 2401.
constexpr int NUMBER_OF_DELAY_STEPS = 2401;
// Shared by the four ratio arrays below. An array with fewer entries would still compile and end
// in null texts, so keep the count and the lists in step.
constexpr int NUMBER_OF_RATIOS = 41;

// The value and text arrays of one table. Sized once; rebuilds write into
// them in place, so records handed out keep pointing at live data.
struct sTableArrays
{
    // Parallel to mTexts: the same index in both makes one entry, so the two must keep the same
    // length.
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;

    // Entry i gets value(i) and text(i). Filling again with the same count reuses the storage; a
    // larger count may move it and leave the records made earlier pointing at freed memory.
    void Fill(int count, const std::function<UWORD(int)> &value, const std::function<QString(int)> &text)
    {
        mValues.resize(size_t(count));
        mTexts.resize(size_t(count));
        for (int i = 0; i < count; ++i)
        {
            mValues[size_t(i)] = value(i);
            mTexts[size_t(i)] = text(i);
        }
    }
    // An index outside the table is ignored. Before Init the tables are empty, so a configuration
    // change that arrives early writes nothing here.
    void Set(int index, UWORD value, const QString &text)
    {
        if (index < 0 || size_t(index) >= mValues.size())
            return;
        mValues[size_t(index)] = value;
        mTexts[size_t(index)] = text;
    }
};

// Index into both mArrays and mRecords. A new table goes before NUMBER_OF_TABLES and needs its own
// Fill in Init, or its record has a count of 0.
enum eTable
{
    DEFAULT_TABLE,
    STEREO_TABLE,
    EXP_STEREO_TABLE,
    MIX_NUMBER_LIST,
    INPUT_LIST,
    MONO_INPUT_TABLE,
    MAIN_STRIP_LIST,
    MONO_MAIN_TABLE,
    EXPANDED_MAIN_TABLE,
    STEREOABLE_MAIN_TABLE,
    FORCED_STEREO_MAIN_TABLE,
    FX_UNIT_TABLE,
    FX_UNIT_INPUT_TABLE,
    FX_UNIT_OUTPUT_TABLE,
    FX_UNIT_OUTPUT_STEREO_TABLE,
    DYNAMICS_MONO_TABLE,
    DYNAMICS_STEREO_TABLE,
    MUTE_GROUP_TABLE,
    PEQ_WIDTH_TABLE,
    PATCH_RECALL_DELAY_TABLE,
    RATIO_STANDARD_TABLE,
    RATIO_27J_TABLE,
    RATIO_27J_VU_TABLE,
    RATIO_OPTO_TABLE,
    BUS_RATIO_TABLE,
    BUS_ATTACK_TABLE,
    BUS_RELEASE_TABLE,
    STEREO_WIDTH_TABLE,
    SCENE_NUMBER_TABLE,
    MIDI_CHANNEL_TABLE,
    ZONE_NUMBER_TABLE,
    AMM_NUMBER_TABLE,
    NUMBER_OF_TABLES
};

// The arrays own the values and texts; the records hold bare pointers into them. Nothing here
// locks, so a rebuild must not overlap with a read on another thread.
struct sState
{
    std::array<sTableArrays, NUMBER_OF_TABLES> mArrays;
    std::array<std::unique_ptr<sRepresentedData>, NUMBER_OF_TABLES> mRecords;
    // Indexed by strip type. These records share the input, main and mix lists with mRecords, so a
    // change to a list shows through both.
    std::array<std::unique_ptr<sRepresentedData>, NUMBER_OF_STRIP_TYPES> mTypeRecords;
    // Names of each main audio channel and of each main strip.
    std::array<QString, NUMBER_OF_MAINS> mAudioDescriptions;
    // Differs from mAudioDescriptions when the main is stereo: both channels of a pair then carry
    // the name of the strip they share.
    std::array<QString, NUMBER_OF_MAINS> mTypeDescriptions;
};

// Built at first use, so the state does not depend on the order in which the program's static
// objects start.
sState &State()
{
    static sState state;
    return state;
}

QString Number(int n)
{
    return QString("%1").arg(n);
}

// For tables whose stored value is simply the position in the list.
UWORD Identity(int i)
{
    return UWORD(i);
}

// Stored values count from 0 but the user sees numbers from 1: entry 0 shows "1".
QString OneBased(int i)
{
    return Number(i + 1);
}

// The left channel is counted from 0, so 4 gives "5/6". The text is translated when a table is
// filled and stays in that language until the entry is written again.
QString StereoPairText(int left)
{
    return QObject::tr("%1/%2", "Stereo channel separator - %1:Left channel number, %2:Right channel number")
        .arg(left + 1)
        .arg(left + 2);
}

QString ShortSide(bool left)
{
    return left ? QObject::tr("L", "Channel name suffix") : QObject::tr("R", "Channel name suffix");
}

// Here k is the number as shown, counted from 1, unlike the indexes of the tables: 3 with the part
// "C" gives "3 (C)".
QString MainPart(int k, const QString &part)
{
    return QString("%1 (%2)").arg(k).arg(part);
}

QString MainName(const QString &part)
{
    return QString("Main (%1)").arg(part);
}

// The record points at the arrays and copies nothing, so they must have their final size first.
// The count is cut to the array's length: asking for 100 entries of the 64 mixes gives 64.
std::unique_ptr<sRepresentedData> MakeRecord(const sTableArrays &arrays, size_t count)
{
    return std::make_unique<sRepresentedData>(
        sRepresentedData{arrays.mValues.data(), arrays.mTexts.data(), UWORD(std::min(count, arrays.mValues.size()))});
}

// Null before Init and after CleanUp, and so are the results of the getters built on it.
const sRepresentedData *Record(eTable table)
{
    return State().mRecords[table].get();
}

// From widest to narrowest. The position is the stored value, so inserting or moving an entry
// changes what every later value means.
const char *const PEQ_WIDTH_TEXTS[] = {"1.5", "1.4", "1.3", "1.2", "1.1", "1",   "0.95", "0.9", "0.85",
                                       "0.8", "3/4", "0.7", "2/3", "0.6", "0.55", "0.5", "0.45", "0.4",
                                       "1/3", "0.3", "1/4", "0.2", "1/6", "0.13", "1/9"};

// A compressor ratio as shown and as the number it stands for ("Infinity"
// counts as 60).
struct sRatio
{
    const char *mText;
    double mRatio;
};

// The index is the stored value, and text and number must be changed together: index 16 shows "2 :
// 1" and stands for 2.0. The texts are not translated.
const sRatio STANDARD_RATIOS[NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},   {"1.03 : 1", 1.03}, {"1.05 : 1", 1.05}, {"1.07 : 1", 1.07}, {"1.1 : 1", 1.1},
    {"1.15 : 1", 1.15}, {"1.2 : 1", 1.2},   {"1.25 : 1", 1.25}, {"1.3 : 1", 1.3},   {"1.35 : 1", 1.35},
    {"1.4 : 1", 1.4},   {"1.5 : 1", 1.5},   {"1.6 : 1", 1.6},   {"1.7 : 1", 1.7},   {"1.8 : 1", 1.8},
    {"1.9 : 1", 1.9},   {"2 : 1", 2.0},     {"2.3 : 1", 2.3},   {"2.5 : 1", 2.5},   {"2.7 : 1", 2.7},
    {"3 : 1", 3.0},     {"3.3 : 1", 3.3},   {"3.5 : 1", 3.5},   {"3.7 : 1", 3.7},   {"4 : 1", 4.0},
    {"4.3 : 1", 4.3},   {"4.5 : 1", 4.5},   {"4.7 : 1", 4.7},   {"5 : 1", 5.0},     {"5.3 : 1", 5.3},
    {"5.5 : 1", 5.5},   {"5.7 : 1", 5.7},   {"6 : 1", 6.0},     {"7 : 1", 7.0},     {"8 : 1", 8.0},
    {"10 : 1", 10.0},   {"12 : 1", 12.0},   {"16 : 1", 16.0},   {"20 : 1", 20.0},   {"40 : 1", 40.0},
    {"Infinity", 60.0},
};

// The ratios pass through infinity into negative ones: indexes 32 and 33 both stand for 60, index
// 34 for -5 and index 40 for -1. The numbers therefore do not rise throughout, and a search must
// not assume that they are sorted.
const sRatio RATIOS_27J[NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},    {"1.03 : 1", 1.03}, {"1.05 : 1", 1.05}, {"1.1 : 1", 1.1},     {"1.2 : 1", 1.2},
    {"1.3 : 1", 1.3},   {"1.5 : 1", 1.5},   {"1.7 : 1", 1.7},   {"2 : 1", 2.0},       {"2.1 : 1", 2.1},
    {"2.3 : 1", 2.3},   {"2.5 : 1", 2.5},   {"2.6 : 1", 2.6},   {"2.7 : 1", 2.7},     {"2.85 : 1", 2.85},
    {"3 : 1", 3.0},     {"3.1 : 1", 3.1},   {"3.3 : 1", 3.3},   {"3.5 : 1", 3.5},     {"3.7 : 1", 3.7},
    {"4 : 1", 4.0},     {"4.3 : 1", 4.3},   {"4.5 : 1", 4.5},   {"5 : 1", 5.0},       {"5.5 : 1", 5.5},
    {"6 : 1", 6.0},     {"7 : 1", 7.0},     {"8 : 1", 8.0},     {"10 : 1", 10.0},     {"12 : 1", 12.0},
    {"16 : 1", 16.0},   {"20 : 1", 20.0},   {"Infinity", 60.0}, {"Infinity", 60.0},   {"-5 : 1", -5.0},
    {"-3.2 : 1", -3.2}, {"-2 : 1", -2.0},   {"-1.7 : 1", -1.7}, {"-1.5 : 1", -1.5},   {"-1.2 : 1", -1.2},
    {"-1 : 1", -1.0},
};

// The same index means another ratio than in the other tables: 24 is 5 : 1 here, 4 : 1 in the
// standard table and 5.5 : 1 in RATIOS_27J. An index has a meaning only together with its
// compressor model.
const sRatio RATIOS_27J_VU[NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},  {"1.1 : 1", 1.1}, {"1.25 : 1", 1.25}, {"1.5 : 1", 1.5},  {"1.6 : 1", 1.6},
    {"1.75 : 1", 1.75}, {"2 : 1", 2.0}, {"2.1 : 1", 2.1},   {"2.3 : 1", 2.3},  {"2.5 : 1", 2.5},
    {"2.6 : 1", 2.6}, {"2.7 : 1", 2.7}, {"2.85 : 1", 2.85}, {"3 : 1", 3.0},    {"3.1 : 1", 3.1},
    {"3.3 : 1", 3.3}, {"3.5 : 1", 3.5}, {"3.6 : 1", 3.6},   {"3.7 : 1", 3.7},  {"3.85 : 1", 3.85},
    {"4 : 1", 4.0},   {"4.3 : 1", 4.3}, {"4.5 : 1", 4.5},   {"4.7 : 1", 4.7},  {"5 : 1", 5.0},
    {"5.3 : 1", 5.3}, {"5.5 : 1", 5.5}, {"5.7 : 1", 5.7},   {"6 : 1", 6.0},    {"6.5 : 1", 6.5},
    {"7 : 1", 7.0},   {"7.5 : 1", 7.5}, {"8 : 1", 8.0},     {"9 : 1", 9.0},    {"10 : 1", 10.0},
    {"12 : 1", 12.0}, {"16 : 1", 16.0}, {"20 : 1", 20.0},   {"30 : 1", 30.0},  {"40 : 1", 40.0},
    {"Infinity", 60.0},
};

// Few distinct ratios spread over all 41 indexes, so that the control keeps the same range as for
// the other models. Indexes 14 to 19 all give 2 : 1, for example, so a ratio does not lead back to
// a single index.
const sRatio OPTO_RATIOS[NUMBER_OF_RATIOS] = {
    {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2}, {"1.2 : 1", 1.2},
    {"1.2 : 1", 1.2}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5},
    {"1.5 : 1", 1.5}, {"1.5 : 1", 1.5}, {"2 : 1", 2.0},   {"2 : 1", 2.0},   {"2 : 1", 2.0},   {"2 : 1", 2.0},
    {"2 : 1", 2.0},   {"2 : 1", 2.0},   {"3 : 1", 3.0},   {"3 : 1", 3.0},   {"3 : 1", 3.0},   {"3 : 1", 3.0},
    {"3 : 1", 3.0},   {"3 : 1", 3.0},   {"3 : 1", 3.0},   {"4 : 1", 4.0},   {"4 : 1", 4.0},   {"4 : 1", 4.0},
    {"4 : 1", 4.0},   {"4 : 1", 4.0},   {"4 : 1", 4.0},   {"4 : 1", 4.0},   {"6 : 1", 6.0},   {"6 : 1", 6.0},
    {"6 : 1", 6.0},   {"6 : 1", 6.0},   {"6 : 1", 6.0},   {"6 : 1", 6.0},   {"10 : 1", 10.0},
};

// Taking the array by reference with its length lets the compiler refuse one of another size. The
// lambda may capture by reference because Fill has finished with it on return.
void FillRatios(sTableArrays &arrays, const sRatio (&ratios)[NUMBER_OF_RATIOS])
{
    arrays.Fill(NUMBER_OF_RATIOS, Identity, [&](int i) { return QString(ratios[i].mText); });
}

// Turns tenths of a second into 1/256 s, dropping any fraction. Step 15 gives 256 + 128 = 384,
// step 1 gives 25 (from 25.6), and the last step, 2400, gives 61440.
UWORD PatchRecallDelayValue(int i)
{
    return UWORD(double(i / 10) * 256.0 + double(i % 10) / 10.0 * 256.0);
}

// Minutes appear from step 600 on, and the seconds keep one decimal. Step 15 gives "1.5 s"; step
// 754 gives "1 m 15.4 s", since 754 / 600 is 1 and the rest is 154 tenths.
QString PatchRecallDelayText(int i)
{
    QString text;
    if (i >= 600)
        text = QString("%1").arg(i / 600) + " " + QObject::tr("m", "Units: minutes") + " ";
    return text + QString("%1").arg(double(i % 600) / 10.0, 0, 'f', 1) + " " + QObject::tr("s", "Units: seconds");
}

// The mono main table: each main strip that is valid and not stereo stands
// for itself; every other strip stands for the nearest mono main before it
// (or the first one when none comes before).
void RebuildMonoMainTable(const sMixerConfigurationSettings &configuration)
{
    sState &state = State();
    sTableArrays &table = state.mArrays[MONO_MAIN_TABLE];
    const sTableArrays &strips = state.mArrays[MAIN_STRIP_LIST];
    // Before Init both tables are empty, and strips.mTexts is indexed directly further down.
    if (table.mValues.size() < NUMBER_OF_MAINS || strips.mTexts.size() < NUMBER_OF_MAINS)
        return;
    // The number is checked first, so that an invalid strip is not translated into a mix channel.
    // Whether a main is stereo is asked by mix channel, not by strip number.
    auto isMono = [&](int n) {
        if (!configuration.IsMainChannelStripNumberValid(UBYTE(n)))
            return false;
        return !configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(MAIN_CHANNEL, UBYTE(n)));
    };
    // Finds the first mono main in advance, so that stereo strips at the start of the list have
    // one to stand for.
    int current = -1;
    for (int n = 0; n < NUMBER_OF_MAINS && current < 0; ++n)
    {
        if (isMono(n))
            current = n;
    }
    // Without any mono main every entry gets value 0, so the value alone does not tell this case
    // from main 1; the text does.
    if (current < 0)
    {
        for (int n = 0; n < NUMBER_OF_MAINS; ++n)
            table.Set(n, 0, QObject::tr("No Monos"));
        return;
    }
    // With only mains 2 and 3 mono (counted from 0), the six entries get the values 2, 2, 2, 3, 3,
    // 3. Each text is copied from the main strip list, which must be up to date by then.
    for (int n = 0; n < NUMBER_OF_MAINS; ++n)
    {
        if (isMono(n))
            current = n;
        table.Set(n, UWORD(current), strips.mTexts[size_t(current)]);
    }
}
} // namespace ProjectRepresentedDataTables

// Fills the arrays first and makes the records last. The lists that depend on the configuration
// start with plain numbers, until InputConfigurationChanged and MixerConfigurationChanged rewrite
// them. A second call replaces the records, so pointers handed out before it must not be used any
// more.
void cProjectUIUtility::Init()
{
    using namespace ProjectRepresentedDataTables;
    sState &state = State();
    auto &arrays = state.mArrays;

    arrays[DEFAULT_TABLE].Fill(NUMBER_OF_INPUTS, Identity, OneBased);
    // One entry per pair, whose value is the left channel: entry 3 has value 6 and shows "7/8".
    arrays[STEREO_TABLE].Fill(
        NUMBER_OF_INPUTS / 2, [](int i) { return UWORD(i * 2); }, [](int i) { return StereoPairText(i * 2); });
    // One entry per channel, named by pair and side: value 5 shows pair 3 and the right suffix,
    // since 5 / 2 + 1 = 3 and 5 is odd.
    arrays[EXP_STEREO_TABLE].Fill(NUMBER_OF_INPUTS, Identity,
                                  [](int v) { return QString("%1 %2").arg(v / 2 + 1).arg(ShortSide(v % 2 == 0)); });
    arrays[MIX_NUMBER_LIST].Fill(NUMBER_OF_MIXES, Identity, OneBased);
    arrays[INPUT_LIST].Fill(NUMBER_OF_INPUTS, Identity, OneBased);
    arrays[MONO_INPUT_TABLE].Fill(NUMBER_OF_INPUTS, Identity, OneBased);
    arrays[MAIN_STRIP_LIST].Fill(NUMBER_OF_MAINS, Identity, OneBased);
    arrays[MONO_MAIN_TABLE].Fill(NUMBER_OF_MAINS, Identity, OneBased);
    arrays[EXPANDED_MAIN_TABLE].Fill(NUMBER_OF_MAINS, Identity, OneBased);
    // Gives the descriptions usable names before the first mixer configuration arrives.
    for (int i = 0; i < NUMBER_OF_MAINS; ++i)
    {
        state.mAudioDescriptions[size_t(i)] = QString("Main %1").arg(i + 1);
        state.mTypeDescriptions[size_t(i)] = QString("Main %1").arg(i + 1);
    }
    // Two entries only, with the values 0 and 4: the left channels of the front and the surround
    // pair.
    arrays[STEREOABLE_MAIN_TABLE].Fill(
        2, [](int i) { return UWORD(i * 4); }, [](int i) { return i == 0 ? PART_LABEL_LR : PART_LABEL_SLR; });
    // Mains 0 and 1 share value 0, and mains 4 and 5 share value 4; mains 2 and 3 stand alone.
    // MixerConfigurationChanged later replaces the texts of this table but leaves these values as
    // they are.
    static const UWORD FORCED_STEREO_VALUES[NUMBER_OF_MAINS] = {0, 0, 2, 3, 4, 4};
    arrays[FORCED_STEREO_MAIN_TABLE].Fill(
        NUMBER_OF_MAINS, [](int i) { return FORCED_STEREO_VALUES[i]; },
        [](int i) { return Number(FORCED_STEREO_VALUES[i] + 1); });

    arrays[FX_UNIT_TABLE].Fill(16, Identity, OneBased);
    // Two inputs per unit, in the order of the units: value 5 shows unit 3, input 2. The outputs
    // below are numbered in the same way.
    arrays[FX_UNIT_INPUT_TABLE].Fill(32, Identity,
                                     [](int v) { return QObject::tr("FX Unit %1\nIP %2").arg(v / 2 + 1).arg(v % 2 + 1); });
    arrays[FX_UNIT_OUTPUT_TABLE].Fill(32, Identity,
                                      [](int v) { return QObject::tr("FX Unit %1\nOP %2").arg(v / 2 + 1).arg(v % 2 + 1); });
    // One entry per unit, with its first output as the value: the third unit has value 4 and shows
    // outputs 1/2.
    arrays[FX_UNIT_OUTPUT_STEREO_TABLE].Fill(
        16, [](int u) { return UWORD(u * 2); },
        [](int u) { return QObject::tr("FX Unit %1\nOP %2/%3").arg(u + 1).arg(1).arg(2); });
    arrays[DYNAMICS_MONO_TABLE].Fill(NUMBER_OF_MIXES, Identity, OneBased);
    arrays[DYNAMICS_STEREO_TABLE].Fill(
        32, [](int i) { return UWORD(i * 2); }, [](int i) { return QString("%1/%2").arg(i * 2 + 1).arg(i * 2 + 2); });
    // The values start at 24 while the shown numbers start at 1: value 24 shows "1" and value 31
    // shows "8".
    arrays[MUTE_GROUP_TABLE].Fill(
        8, [](int i) { return UWORD(24 + i); }, OneBased);
    arrays[PEQ_WIDTH_TABLE].Fill(int(std::size(PEQ_WIDTH_TEXTS)), Identity,
                                 [](int i) { return QString(PEQ_WIDTH_TEXTS[i]); });
    arrays[PATCH_RECALL_DELAY_TABLE].Fill(NUMBER_OF_DELAY_STEPS, PatchRecallDelayValue, PatchRecallDelayText);
    FillRatios(arrays[RATIO_STANDARD_TABLE], STANDARD_RATIOS);
    FillRatios(arrays[RATIO_27J_TABLE], RATIOS_27J);
    FillRatios(arrays[RATIO_27J_VU_TABLE], RATIOS_27J_VU);
    FillRatios(arrays[RATIO_OPTO_TABLE], OPTO_RATIOS);
    // Static, so that the lambda can read the list without capturing it; the count passed to Fill
    // must match the number of entries. The same goes for the two lists below.
    static const char *const BUS_RATIOS[] = {"1.5 : 1", "2 : 1", "4 : 1", "10 : 1"};
    arrays[BUS_RATIO_TABLE].Fill(4, Identity, [](int i) { return QString(BUS_RATIOS[i]); });
    static const char *const BUS_ATTACKS[] = {"0.1", "0.3", "1", "3", "10", "30"};
    arrays[BUS_ATTACK_TABLE].Fill(6, Identity, [](int i) { return QString(BUS_ATTACKS[i]); });
    static const char *const BUS_RELEASES[] = {"0.1", "0.3", "0.6", "1.2", "Auto"};
    arrays[BUS_RELEASE_TABLE].Fill(5, Identity, [](int i) { return QString(BUS_RELEASES[i]); });
    // Percent from 0 to 100, hence 101 entries, with words at both ends. The last percent sign in
    // the format has no digit after it, so arg leaves it in the text: 50 shows "50%".
    arrays[STEREO_WIDTH_TABLE].Fill(101, Identity, [](int v) {
        if (v == 0)
            return QString("Mono");
        if (v == 100)
            return QString("Stereo");
        return QString("%1%").arg(v);
    });
    arrays[SCENE_NUMBER_TABLE].Fill(500, Identity, OneBased);
    // Each entry is a run of five channels: value 0 shows "1 to 5" and value 11 shows "12 to 16".
    // Twelve entries are all that fit into the 16 MIDI channels.
    arrays[MIDI_CHANNEL_TABLE].Fill(12, Identity, [](int v) { return QString("%1 to %2").arg(v + 1).arg(v + 5); });
    arrays[ZONE_NUMBER_TABLE].Fill(20, Identity, OneBased);
    arrays[AMM_NUMBER_TABLE].Fill(4, Identity, OneBased);

    // A record takes the address and length of its arrays as they are now, so this must come after
    // every Fill.
    for (int table = 0; table < NUMBER_OF_TABLES; ++table)
        state.mRecords[size_t(table)] = MakeRecord(arrays[size_t(table)], arrays[size_t(table)].mValues.size());

    // Per strip type: the mix number list cut to the type's largest count.
    for (int type = 0; type < NUMBER_OF_STRIP_TYPES; ++type)
    {
        std::unique_ptr<sRepresentedData> &record = state.mTypeRecords[size_t(type)];
        switch (type)
        {
        case INPUT_CHANNEL:
            record = MakeRecord(arrays[INPUT_LIST], NUMBER_OF_INPUTS);
            break;
        case MAIN_CHANNEL:
            record = MakeRecord(arrays[MAIN_STRIP_LIST], NUMBER_OF_MAINS);
            break;
        // These types have no list at all: GetRepresentedData returns null for them, which callers
        // must expect.
        case 9:
        case MONO_PAFL_CHANNEL:
        case STEREO_PAFL_CHANNEL:
            record.reset();
            break;
        // Unlike the types above, this one gets a record, but with a count of 0.
        case NO_CHANNEL_STRIP:
            record = MakeRecord(arrays[MIX_NUMBER_LIST], 0);
            break;
        default:
            record = MakeRecord(arrays[MIX_NUMBER_LIST], GetMaximumNumberOfChannelStripType(eChannelStripType(type)));
            break;
        }
    }
}

// Only registers the callbacks: no table is built until the holder calls mInit.
void cProjectUIUtility::InstallInUIManagerHolder()
{
    cUIManagerHolder::sUserInterfaceTables tables;
    // The FX screens' label tables live and go with the holder's.
    tables.mInit = [] {
        cProjectUIUtility::Init();
        cFXGUIIdentity::Init();
    };
    tables.mInputConfigurationChanged = &cProjectUIUtility::InputConfigurationChanged;
    tables.mMixerConfigurationChanged = &cProjectUIUtility::MixerConfigurationChanged;
    // Takes down in the reverse order of mInit.
    tables.mCleanUp = [] {
        cFXGUIIdentity::CleanUp();
        cProjectUIUtility::CleanUp();
    };
    cUIManagerHolder::SetUserInterfaceTables(tables);
}

// Drops the records, so that the getters return null until the next Init, and leaves pointers
// handed out earlier invalid. Arrays and descriptions stay, so the main channel descriptions and
// GetCompressorRatio still answer.
void cProjectUIUtility::CleanUp()
{
    ProjectRepresentedDataTables::sState &state = ProjectRepresentedDataTables::State();
    for (auto &record : state.mRecords)
        record.reset();
    for (auto &record : state.mTypeRecords)
        record.reset();
}

// Rewrites the input list and the mono input table in place, so records held by widgets see the
// new entries without being fetched again. Nothing here tells the widgets that the data has
// changed.
void cProjectUIUtility::InputConfigurationChanged()
{
    using namespace ProjectRepresentedDataTables;
    sState &state = State();
    sTableArrays &inputs = state.mArrays[INPUT_LIST];
    sTableArrays &monoInputs = state.mArrays[MONO_INPUT_TABLE];
    // Taken once, so that all entries of both tables follow the same configuration.
    const sRackConfiguration configuration = sRackConfiguration::Current();

    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        if (configuration.IsInputPairStereo(i / 2))
        {
            // Clearing the lowest bit gives the left channel of the pair: inputs 6 and 7 both get
            // value 6 and the text "7/8".
            const int left = i & ~1;
            inputs.Set(i, UWORD(left), StereoPairText(left));
        }
        else
            inputs.Set(i, UWORD(i), Number(i + 1));
    }

    // Looks for the first mono input, which stands in for the stereo inputs before it.
    int current = -1;
    for (int pair = 0; pair < sRackConfiguration::NUMBER_OF_INPUT_PAIRS && current < 0; ++pair)
    {
        if (!configuration.IsInputPairStereo(pair))
            current = pair * 2;
    }
    // With every pair stereo the whole table says so, and the loop below, which needs a valid
    // current, is skipped.
    if (current < 0)
    {
        for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
            monoInputs.Set(i, 0, QObject::tr("No Monos"));
        return;
    }
    // A stereo input takes the last mono input before it. If pairs 0 and 2 are stereo and pair 1
    // is mono, inputs 0 to 5 get the values 2, 2, 2, 3, 3, 3.
    for (int i = 0; i < NUMBER_OF_INPUTS; ++i)
    {
        if (!configuration.IsInputPairStereo(i / 2))
            current = i;
        monoInputs.Set(i, UWORD(current), Number(current + 1));
    }
}

// Works in three steps: resets every main to its plain number, lays the labels of the main mix
// mode over that, then rebuilds the mono main table from the result. Tables are changed in place,
// so existing records stay valid.
void cProjectUIUtility::MixerConfigurationChanged()
{
    using namespace ProjectRepresentedDataTables;
    sState &state = State();
    sTableArrays &strips = state.mArrays[MAIN_STRIP_LIST];
    sTableArrays &expanded = state.mArrays[EXPANDED_MAIN_TABLE];
    sTableArrays &forced = state.mArrays[FORCED_STEREO_MAIN_TABLE];
    auto &audio = state.mAudioDescriptions;
    auto &types = state.mTypeDescriptions;
    const sMixerConfigurationSettings configuration = sRackConfiguration::Current().mMixerConfiguration;
    const int mode = configuration.mMainMixMode;
    const bool stereoMain = configuration.mMainLRStereo;

    // Sets the texts of entry i, keeping its value; the lists are sized by
    // Init, and before it only the descriptions take the labels.
    auto setText = [](sTableArrays &table, int i, const QString &text) {
        if (size_t(i) < table.mTexts.size())
            table.mTexts[size_t(i)] = text;
    };
    auto setValue = [](sTableArrays &table, int i, int value) {
        if (size_t(i) < table.mValues.size())
            table.mValues[size_t(i)] = UWORD(value);
    };

    // The values of FORCED_STEREO_VALUES plus one, as shown to the user; the two lists must keep
    // the same pairing.
    static const int FORCED_STEREO_RESET[NUMBER_OF_MAINS] = {1, 1, 3, 4, 5, 5};
    for (int i = 0; i < NUMBER_OF_MAINS; ++i)
    {
        // Needed because a stereo main points strip 1 at 0 and strip 5 at 4; without the reset
        // those values would outlast a change back to mono.
        setValue(strips, i, i);
        setText(strips, i, Number(i + 1));
        setText(expanded, i, Number(i + 1));
        audio[size_t(i)] = QString("Main %1").arg(i + 1);
        types[size_t(i)] = QString("Main %1").arg(i + 1);
        setText(forced, i, QString("Main %1").arg(FORCED_STEREO_RESET[i]));
    }

    // Left and right of the front pair: one strip when the main is stereo.
    auto applyFrontPair = [&]() {
        if (stereoMain)
        {
            setText(strips, 0, MainPart(1, PART_LABEL_LR));
            setText(strips, 1, MainPart(1, PART_LABEL_LR));
            // Both entries now stand for one strip, so choosing either gives main 0.
            setValue(strips, 1, 0);
            types[0] = MainName(PART_LABEL_LR);
            types[1] = MainName(PART_LABEL_LR);
        }
        else
        {
            setText(strips, 0, MainPart(1, PART_LABEL_L));
            setText(strips, 1, MainPart(2, PART_LABEL_R));
            types[0] = MainName(PART_LABEL_L);
            types[1] = MainName(PART_LABEL_R);
        }
        // The expanded list and the audio names keep left and right apart, and the forced stereo
        // list joins them, whether or not the main is stereo.
        setText(expanded, 0, MainPart(1, PART_LABEL_L));
        setText(expanded, 1, MainPart(2, PART_LABEL_R));
        audio[0] = MainName(PART_LABEL_L);
        audio[1] = MainName(PART_LABEL_R);
        setText(forced, 0, MainPart(1, PART_LABEL_LR));
        setText(forced, 1, MainPart(1, PART_LABEL_LR));
    };

    switch (mode)
    {
    // The plain numbers from the reset stay.
    case MAIN_MIX_MODE_NONE:
        break;
    case MAIN_MIX_MODE_LR:
        applyFrontPair();
        break;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
    {
        applyFrontPair();
        // Only the label of the third main differs between these four modes; both LCR modes use
        // the centre label. Mains 3 to 5 keep their plain numbers.
        const QString &part = mode == MAIN_MIX_MODE_LR_MSUM ? PART_LABEL_MSUM
                              : mode == MAIN_MIX_MODE_LR_M  ? PART_LABEL_M
                                                            : PART_LABEL_C;
        setText(strips, 2, MainPart(3, part));
        setText(expanded, 2, MainPart(3, part));
        audio[2] = MainName(part);
        types[2] = MainName(part);
        setText(forced, 2, MainName(part));
        break;
    }
    case MAIN_MIX_MODE_5P1_SURROUND:
    {
        applyFrontPair();
        setText(strips, 2, MainPart(3, PART_LABEL_C));
        setText(strips, 3, MainPart(4, PART_LABEL_LFE));
        setText(expanded, 2, MainPart(3, PART_LABEL_C));
        setText(expanded, 3, MainPart(4, PART_LABEL_LFE));
        setText(expanded, 4, MainPart(5, PART_LABEL_SL));
        setText(expanded, 5, MainPart(6, PART_LABEL_SR));
        audio[2] = MainName(PART_LABEL_C);
        audio[3] = MainName(PART_LABEL_LFE);
        audio[4] = MainName(PART_LABEL_SL);
        audio[5] = MainName(PART_LABEL_SR);
        types[2] = MainName(PART_LABEL_C);
        types[3] = MainName(PART_LABEL_LFE);
        setText(forced, 2, MainPart(3, PART_LABEL_C));
        setText(forced, 3, MainPart(4, PART_LABEL_LFE));
        setText(forced, 4, MainPart(5, PART_LABEL_SLR));
        setText(forced, 5, MainPart(5, PART_LABEL_SLR));
        // The surround pair follows the same stereo setting as the front pair: joined, strips 4
        // and 5 both have value 4.
        if (stereoMain)
        {
            setText(strips, 4, MainPart(5, PART_LABEL_SLR));
            setText(strips, 5, MainPart(5, PART_LABEL_SLR));
            setValue(strips, 5, 4);
            types[4] = MainName(PART_LABEL_SLR);
            types[5] = MainName(PART_LABEL_SLR);
        }
        else
        {
            setText(strips, 4, MainPart(5, PART_LABEL_SL));
            setText(strips, 5, MainPart(6, PART_LABEL_SR));
            types[4] = MainName(PART_LABEL_SL);
            types[5] = MainName(PART_LABEL_SR);
        }
        break;
    }
    // After an unknown mode the tables keep the plain numbers, and the mono main table is still
    // rebuilt.
    default:
        ERR_TRACE("Unknown Main Mix Mode %d", mode);
        break;
    }

    // Must stay last, because it copies the strip texts written above.
    RebuildMonoMainTable(configuration);
}

// The main is counted from 0. The name is that of the single audio channel, so with a stereo main
// number 1 is still the right channel; GetMainChannelTypeDescription names the joined strip
// instead.
QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE mainNumber)
{
    if (mainNumber >= ProjectRepresentedDataTables::NUMBER_OF_MAINS)
    {
        ERR_TRACE("GetMainChannelAudioDescription out of range: %d", int(mainNumber));
        return QStringLiteral("Unknown Main");
    }
    return ProjectRepresentedDataTables::State().mAudioDescriptions[mainNumber];
}

// Before Init a valid number gives an empty string, or the labels of a mixer configuration that
// came earlier.
QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE mainNumber)
{
    if (mainNumber >= ProjectRepresentedDataTables::NUMBER_OF_MAINS)
    {
        ERR_TRACE("GetMainChannelTypeDescription out of range: %d", int(mainNumber));
        return QStringLiteral("Unknown Main");
    }
    return ProjectRepresentedDataTables::State().mTypeDescriptions[mainNumber];
}

// The range is checked before the type is used as an index. Null also comes back for types without
// a list, before Init and after CleanUp.
const sRepresentedData *cProjectUIUtility::GetRepresentedData(eChannelStripType type)
{
    if (type < 0 || type >= ProjectRepresentedDataTables::NUMBER_OF_STRIP_TYPES)
        return nullptr;
    return ProjectRepresentedDataTables::State().mTypeRecords[size_t(type)].get();
}

// The choice of table by model must match GetCompressorRatio, or the shown ratio and the number
// used for it drift apart. Models not listed use the standard table.
const sRepresentedData *cProjectUIUtility::GetCompressorRatioRepresentedData(int compressorModel)
{
    using namespace ProjectRepresentedDataTables;
    switch (compressorModel)
    {
    case 2:
    case 8:
        return Record(RATIO_OPTO_TABLE);
    case 3:
        return Record(RATIO_27J_TABLE);
    case 4:
        return Record(RATIO_27J_VU_TABLE);
    default:
        return Record(RATIO_STANDARD_TABLE);
    }
}

// Reads the constant arrays, so it needs no Init. A bad index is traced and then moved to the
// nearest end: 45 becomes 40, which gives 60 for the standard table but -1 for model 3. Callers
// must therefore be ready for negative ratios.
double cProjectUIUtility::GetCompressorRatio(int compressorModel, int index)
{
    using namespace ProjectRepresentedDataTables;
    if (index < 0 || index >= NUMBER_OF_RATIOS)
    {
        ERR_TRACE("Compressor ratio index out of range: %d", index);
        index = std::clamp(index, 0, NUMBER_OF_RATIOS - 1);
    }
    switch (compressorModel)
    {
    case 2:
    case 8:
        return OPTO_RATIOS[index].mRatio;
    case 3:
        return RATIOS_27J[index].mRatio;
    case 4:
        return RATIOS_27J_VU[index].mRatio;
    default:
        return STANDARD_RATIOS[index].mRatio;
    }
}

// One count serves every model, since all the ratio arrays have the same length.
int cProjectUIUtility::GetNumberOfCompressorRatios()
{
    return ProjectRepresentedDataTables::NUMBER_OF_RATIOS;
}

// This and the getters below return a pointer that the state here owns: it lasts until CleanUp or
// another Init, and callers must not delete it.
const sRepresentedData *cProjectUIUtility::GetDefaultRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::DEFAULT_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetStereoRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::STEREO_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetExpStereoRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::EXP_STEREO_TABLE);
}

// Has an entry for every input, stereo ones included, so several entries can carry the same value.
// InputConfigurationChanged rewrites the contents behind the same pointer.
const sRepresentedData *cProjectUIUtility::GetMonoInputRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::MONO_INPUT_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetFXUnitRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::FX_UNIT_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetFXUnitInputRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::FX_UNIT_INPUT_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetFXUnitOutputRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::FX_UNIT_OUTPUT_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::FX_UNIT_OUTPUT_STEREO_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetDynamicsUnitMonoRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::DYNAMICS_MONO_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::DYNAMICS_STEREO_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetMuteGroupChannelRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::MUTE_GROUP_TABLE);
}

// Follows the mixer configuration through RebuildMonoMainTable, again behind the same pointer.
const sRepresentedData *cProjectUIUtility::GetMonoMainRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::MONO_MAIN_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetStereoableMainRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::STEREOABLE_MAIN_TABLE);
}

// Each of the six mains keeps its own entry and value; only the texts follow the main mix mode.
const sRepresentedData *cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::EXPANDED_MAIN_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetForcedStereoMainRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::FORCED_STEREO_MAIN_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetPEQWidthRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::PEQ_WIDTH_TABLE);
}

// Values are in 1/256 s and entries are a tenth of a second apart, so a value is not an index into
// the list.
const sRepresentedData *cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::PATCH_RECALL_DELAY_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetCompressorStandardRatioRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::RATIO_STANDARD_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetCompressor27JRatioRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::RATIO_27J_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetCompressor27JVURatioRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::RATIO_27J_VU_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetCompressorOptoRatioRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::RATIO_OPTO_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetCompressorBusRatioRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::BUS_RATIO_TABLE);
}

// The values are positions from 0 to 5, not the times shown in the texts. The ratio and release
// lists of this group work the same way.
const sRepresentedData *cProjectUIUtility::GetCompressorBusAttackRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::BUS_ATTACK_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetCompressorBusReleaseRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::BUS_RELEASE_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetStereoWidthRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::STEREO_WIDTH_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetSceneNumberRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::SCENE_NUMBER_TABLE);
}

// The value is the first channel of the run, counted from 0.
const sRepresentedData *cProjectUIUtility::GetMIDIChannelRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::MIDI_CHANNEL_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetZoneNumberRepresentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::ZONE_NUMBER_TABLE);
}

const sRepresentedData *cProjectUIUtility::GetAMMNumberRepersentedData()
{
    return ProjectRepresentedDataTables::Record(ProjectRepresentedDataTables::AMM_NUMBER_TABLE);
}
