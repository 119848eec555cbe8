#include "Constants/FXTypes.h"

// The class order and the records copy the category names, so all three
// live in this file, in this order.
const QString FX_CATEGORY_REVERBS = QStringLiteral("Reverbs");
const QString FX_CATEGORY_DELAYS = QStringLiteral("Delays");
const QString FX_CATEGORY_ADT = QStringLiteral("ADT");
const QString FX_CATEGORY_CHORUS = QStringLiteral("Chorus");
const QString FX_CATEGORY_FLANGE = QStringLiteral("Flange");
const QString FX_CATEGORY_PHASER = QStringLiteral("Phaser");
const QString FX_CATEGORY_SYMPHONIC = QStringLiteral("Symphonic");
const QString FX_CATEGORY_SUB_HARMONICS = QStringLiteral("Sub Harmonics");
const QString FX_CATEGORY_GATED_VERB = QStringLiteral("Gated Verb");
const QString FX_CATEGORY_SPEAKER_MATRIX = QStringLiteral("Speaker Matrix");
const QString FX_CATEGORY_FX_VERSION_3 = QStringLiteral("FX Version 3");
const QString FX_CATEGORY_EMPTY_RACK = QStringLiteral("Empty Rack");
const QString FX_CATEGORY_SDRAM_TEST = QStringLiteral("SDRAM Test");
const QString FX_CATEGORY_SDRAM_TEST_V2 = QStringLiteral("SDRAM Test V2");
const QString FX_CATEGORY_SDRAM_TEST_V3 = QStringLiteral("SDRAM Test V3");
const QString FX_CATEGORY_SDRAM_TEST_V4 = QStringLiteral("SDRAM Test V4");
const QString FX_CATEGORY_PITCH_SHIFT = QStringLiteral("Pitch Shift");
const QString FX_CATEGORY_DE_ESSER = QStringLiteral("De-Esser");
const QString FX_CATEGORY_ROTARY_SPEAKER = QStringLiteral("Rotary Speaker");
const QString FX_CATEGORY_TRANSIENT_CONTROLLER = QStringLiteral("Transient Controller");
const QString FX_CATEGORY_DYNAMIC_EQ = QStringLiteral("Dynamic EQ");
const QString FX_CATEGORY_MULTI_BAND_COMP_3 = QStringLiteral("Multi Band Comp 3");
const QString FX_CATEGORY_MULTI_BAND_COMP_4 = QStringLiteral("Multi Band Comp 4");
const QString FX_CATEGORY_DISTORTION = QStringLiteral("Distortion");
const QString FX_CATEGORY_TAPE_DELAY = QStringLiteral("Tape Delay");
const QString FX_CATEGORY_BUCKET_BRIGADE = QStringLiteral("Bucket Brigade");
const QString FX_CATEGORY_STEREO_TAP_DELAY = QStringLiteral("Stereo Tap Delay");
const QString FX_CATEGORY_ECHO = QStringLiteral("Echo");
const QString FX_CATEGORY_DIMENSION_CHORUS = QStringLiteral("Dimension Chorus");

const QString FX_CLASS_ORDER[NUMBER_OF_FX_CLASSES] = {
    FX_CATEGORY_REVERBS,         FX_CATEGORY_STEREO_TAP_DELAY,  FX_CATEGORY_BUCKET_BRIGADE,
    FX_CATEGORY_ECHO,            FX_CATEGORY_ADT,               FX_CATEGORY_CHORUS,
    FX_CATEGORY_FLANGE,          FX_CATEGORY_PHASER,            FX_CATEGORY_SYMPHONIC,
    FX_CATEGORY_SUB_HARMONICS,   FX_CATEGORY_GATED_VERB,        FX_CATEGORY_PITCH_SHIFT,
    FX_CATEGORY_ROTARY_SPEAKER,  FX_CATEGORY_DE_ESSER,          FX_CATEGORY_DYNAMIC_EQ,
    FX_CATEGORY_MULTI_BAND_COMP_3, FX_CATEGORY_MULTI_BAND_COMP_4, FX_CATEGORY_TRANSIENT_CONTROLLER,
    FX_CATEGORY_DIMENSION_CHORUS, FX_CATEGORY_EMPTY_RACK,
};

const sFXUnitType FX_UNIT_TYPES[NUMBER_OF_FX_UNIT_TYPES] = {
    {QStringLiteral("Empty Rack"), 0, FX_CATEGORY_EMPTY_RACK, {0, 2, 2}},
    {QStringLiteral("QRV"), 1, FX_CATEGORY_REVERBS, {0, 2, 2}},
    {QStringLiteral("Digital Delay"), 2, FX_CATEGORY_DELAYS, {0, 2, 2}},
    {QStringLiteral("Flanger"), 3, FX_CATEGORY_FLANGE, {0, 2, 2}},
    {QStringLiteral("Chorus"), 4, FX_CATEGORY_CHORUS, {0, 2, 2}},
    {QStringLiteral("Doubler"), 5, FX_CATEGORY_ADT, {0, 2, 2}},
    {QStringLiteral("Tremelo"), 6, FX_CATEGORY_EMPTY_RACK, {0, 2, 2}},
    {QStringLiteral("2Tap Digital Delay"), 7, FX_CATEGORY_DELAYS, {0, 2, 2}},
    {QStringLiteral("Symphonic"), 8, FX_CATEGORY_SYMPHONIC, {0, 2, 2}},
    {QStringLiteral("Sub Harmonic Synth"), 9, FX_CATEGORY_SUB_HARMONICS, {0, 2, 2}},
    {QStringLiteral("Gated Verb"), 10, FX_CATEGORY_GATED_VERB, {0, 2, 2}},
    {QStringLiteral("Gated Resonator"), 11, FX_CATEGORY_GATED_VERB, {0, 2, 2}},
    {QStringLiteral("Phaser"), 12, FX_CATEGORY_PHASER, {0, 2, 2}},
    {QStringLiteral("SDRAM test"), 15, FX_CATEGORY_SDRAM_TEST, {0, 2, 2}},
    {QStringLiteral("SDRAM test v2"), 16, FX_CATEGORY_SDRAM_TEST_V2, {0, 2, 2}},
    {QStringLiteral("SDRAM test v3"), 17, FX_CATEGORY_SDRAM_TEST_V3, {0, 2, 2}},
    {QStringLiteral("SDRAM test v4"), 18, FX_CATEGORY_SDRAM_TEST_V4, {0, 2, 2}},
    {QStringLiteral("Speaker Matrix"), 13, FX_CATEGORY_SPEAKER_MATRIX, {1, 3, 7}},
    {QStringLiteral("Vocal Shift"), 19, FX_CATEGORY_PITCH_SHIFT, {0, 2, 2}},
    {QStringLiteral("Pitch Doubler"), 20, FX_CATEGORY_PITCH_SHIFT, {0, 2, 2}},
    {QStringLiteral("FX V3 Test"), 14, FX_CATEGORY_FX_VERSION_3, {1, 4, 8}},
    {QStringLiteral("De Esser"), 21, FX_CATEGORY_DE_ESSER, {0, 2, 2}},
    {QStringLiteral("Stereo Delay"), 22, FX_CATEGORY_DELAYS, {0, 2, 2}},
    {QStringLiteral("Rotator"), 23, FX_CATEGORY_ROTARY_SPEAKER, {0, 2, 2}},
    {QStringLiteral("Transient"), 24, FX_CATEGORY_TRANSIENT_CONTROLLER, {0, 2, 2}},
    {QStringLiteral("Dynamic EQ4"), 25, FX_CATEGORY_DYNAMIC_EQ, {0, 2, 2}},
    {QStringLiteral("Multi Band Comp Four"), 26, FX_CATEGORY_MULTI_BAND_COMP_4, {0, 2, 2}},
    {QStringLiteral("Multi Band Comp Three"), 27, FX_CATEGORY_MULTI_BAND_COMP_3, {0, 2, 2}},
    {QStringLiteral("Overdrive"), 28, FX_CATEGORY_DISTORTION, {0, 2, 2}},
    {QStringLiteral("Distortion"), 29, FX_CATEGORY_DISTORTION, {0, 2, 2}},
    {QStringLiteral("Channel Model"), 30, FX_CATEGORY_EMPTY_RACK, {0, 2, 2}},
    {QStringLiteral("Tape Delay"), 31, FX_CATEGORY_TAPE_DELAY, {0, 2, 2}},
    {QStringLiteral("Bucket Brigade"), 32, FX_CATEGORY_BUCKET_BRIGADE, {0, 2, 2}},
    {QStringLiteral("Stereo Tap Delay"), 33, FX_CATEGORY_STEREO_TAP_DELAY, {0, 2, 2}},
    {QStringLiteral("Echo"), 34, FX_CATEGORY_ECHO, {0, 2, 2}},
    {QStringLiteral("Dimension"), 35, FX_CATEGORY_DIMENSION_CHORUS, {0, 2, 2}},
};

const sFXUnitType &GetFXUnitType(int type)
{
    if (type >= 1)
    {
        for (const sFXUnitType &record : FX_UNIT_TYPES)
        {
            if (record.mType == type)
                return record;
        }
    }
    return FX_UNIT_TYPES[0];
}

int GetFXUnitTypeOfProgram(ULONG program)
{
    // Indexed by program 0 to 39.
    static constexpr UBYTE UNIT_TYPE_OF_PROGRAM[] = {
        0,  0,  1,  1,  1,  1,  2,  3,  4,  5,  7,  6,  8,  9,  10, 11, 12, 13, 14, 15,
        22, 21, 16, 17, 18, 19, 20, 23, 25, 26, 27, 24, 28, 29, 32, 33, 34, 30, 31, 35,
    };
    return program < sizeof UNIT_TYPE_OF_PROGRAM ? UNIT_TYPE_OF_PROGRAM[program] : 0;
}

int GetFXClassIndex(const QString &category)
{
    for (const QString *search : {&category, &FX_UNIT_TYPES[0].mCategory})
    {
        for (int i = 0; i < NUMBER_OF_FX_CLASSES; ++i)
        {
            if (FX_CLASS_ORDER[i] == *search)
                return i;
        }
    }
    return 0;
}
