#include "QVTQtGUIComponents/FXImageCatalogue.h"

namespace FXImageCatalogueDetail
{
using FXImageCatalogue::sUnitTypeImages;
#define KV_DD ":/FXIDigitalDelay/DigitalDelay/"
#define KV_MOD ":/FXIModulator/Modulator/"
#define KV_SDRAM ":/FXISDRAMTest/SDRAMTest"
#define KV_MBC ":/FXIMBCompDynEQ/MultiBandCompressor/"
#define KV_ECHO ":/FXIEchoAndDelay/"
// The digital delays, the FX version 3 labels, the SDRAM tests, the
// distortion and the tape delay have no logo among the resources.
const sUnitTypeImages TYPES[] = {
    {0, FXImageCatalogue::NULL_LOGO, FXImageCatalogue::NULL_LABEL_ON, FXImageCatalogue::NULL_LABEL_OFF},
    {1, ":/FXImages/QRV1/QRV_Logo.png", ":/FXImages/QRV1/QRV_Button_ON.png", ":/FXImages/QRV1/QRV_Button_OFF.png"},
    {2, KV_DD "2TapDelay_Logo.png", KV_DD "DD_SubTs_Button_ON.png", KV_DD "DD_SubTs_Button_OFF.png"},
    {3, KV_MOD "Flanger/ModulatorFlanger_Logo.png", KV_MOD "Flanger/ModulatorFlangerFXUnitButton_ON.png",
     KV_MOD "Flanger/ModulatorFlangerFXUnitButton_OFF.png"},
    {4, KV_MOD "Chorus/ModulatorChorus_Logo.png", KV_MOD "Chorus/ModulatorChorusFXUnitButton_ON.png",
     KV_MOD "Chorus/ModulatorChorusFXUnitButton_OFF.png"},
    {5, KV_MOD "Doubler/ADT-Doubler_Logo.png", KV_MOD "Doubler/ADT_ON_But.png", KV_MOD "Doubler/ADT_OFF_But.png"},
    {7, KV_DD "2TapDelay_Logo.png", KV_DD "DD_SubTs_Button_ON.png", KV_DD "DD_SubTs_Button_OFF.png"},
    {8, KV_MOD "Symph/ModulatorSymph_Logo.png", KV_MOD "Symph/ModulatorSymphFXUnitButton_ON.png",
     KV_MOD "Symph/ModulatorSymphFXUnitButton_OFF.png"},
    {9, ":/FXImages/SubHarmonic/SubHarmonic_Logo.png", ":/FXImages/SubHarmonic/SubHarmonicFXUnitButton_ON.png",
     ":/FXImages/SubHarmonic/SubHarmonicFXUnitButton_OFF.png"},
    {10, ":/FXImages/GatedVerb/GatedVerb_Logo.png", ":/FXImages/GatedVerb/GatedVerbFXUnitButton_ON.png",
     ":/FXImages/GatedVerb/GatedVerbFXUnitButton_OFF.png"},
    {12, KV_MOD "Phaser/ModulatorPhaser_Logo.png", KV_MOD "Phaser/ModulatorPhaserFXUnitButton_ON.png",
     KV_MOD "Phaser/ModulatorPhaserFXUnitButton_OFF.png"},
    {14, ":/FXImages/FXVersion3/FX_V3_ON_But.png", ":/FXImages/FXVersion3/FX_V3_ON_But.png",
     ":/FXImages/FXVersion3/FX_V3_OFF_But.png"},
    {15, KV_SDRAM "/SDRAM_Logo.png", KV_SDRAM "/SDRAM_ON.png", KV_SDRAM "/SDRAM_OFF.png"},
    {16, KV_SDRAM "V2/SDRAM_Logo.png", KV_SDRAM "V2/SDRAM_ON.png", KV_SDRAM "V2/SDRAM_OFF.png"},
    {17, KV_SDRAM "V3/SDRAM_Logo.png", KV_SDRAM "V3/SDRAM_ON.png", KV_SDRAM "V3/SDRAM_OFF.png"},
    {18, KV_SDRAM "V4/SDRAM_Logo.png", KV_SDRAM "V4/SDRAM_ON.png", KV_SDRAM "V4/SDRAM_OFF.png"},
    {19, ":/FXImages/VocalShift/VocalShift_Logo.png", ":/FXImages/VocalShift/VocalShiftFXUnitButton_ON.png",
     ":/FXImages/VocalShift/VocalShiftFXUnitButton_OFF.png"},
    {20, ":/FXImages/PitchDoubler/PitchDoubler_Logo.png", ":/FXImages/PitchDoubler/PitchDoublerFXUnitButton_ON.png",
     ":/FXImages/PitchDoubler/PitchDoublerFXUnitButton_OFF.png"},
    {21, ":/FXImages/DeEsser/DeEsser_Logo.png", ":/FXImages/DeEsser/DeEsserFXUnitButton_ON.png",
     ":/FXImages/DeEsser/DeEsserFXUnitButton_OFF.png"},
    {22, KV_DD "2TapDelay_Logo.png", KV_DD "DD_SubTs_Button_ON.png", KV_DD "DD_SubTs_Button_OFF.png"},
    {23, ":/FXImages/RotarySpeaker/RotarySpeaker_Logo.png", ":/FXImages/RotarySpeaker/RotarySpeakerFXUnitButton_ON.png",
     ":/FXImages/RotarySpeaker/RotarySpeakerFXUnitButton_OFF.png"},
    {24, ":/FXIDistTrans/TransientDesigner/Transient_Logo.png",
     ":/FXIDistTrans/TransientDesigner/TransientFXUnitButton_ON.png",
     ":/FXIDistTrans/TransientDesigner/TransientFXUnitButton_OFF.png"},
    {25, ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQ_Logo.png", ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitButton_ON.png",
     ":/FXIMBCompDynEQ/DynamicEQ/DynamicEQFXUnitButton_OFF.png"},
    {26, KV_MBC "MultiBCompFour_Logo.png", KV_MBC "MultiBCompFourFXUnitButton_ON.png",
     KV_MBC "MultiBCompFourFXUnitButton_OFF.png"},
    {27, KV_MBC "MultiBCompThree_Logo.png", KV_MBC "MultiBCompThreeFXUnitButton_ON.png",
     KV_MBC "MultiBCompThreeFXUnitButton_OFF.png"},
    {29, ":/FXIDistTrans/Distortion/Distortion_Logo.png", ":/FXIDistTrans/Distortion/DistortionFXUnitButton_ON.png",
     ":/FXIDistTrans/Distortion/DistortionFXUnitButton_OFF.png"},
    {31, KV_ECHO "TapeDelay/TapeDelay_Logo.png", KV_ECHO "TapeDelay/TapeDelayFXUnitButton_ON.png",
     KV_ECHO "TapeDelay/TapeDelayFXUnitButton_OFF.png"},
    {32, KV_ECHO "BucketBrigade/BucketBrigade_Logo.png", KV_ECHO "BucketBrigade/BucketBrigadeFXUnitButton_ON.png",
     KV_ECHO "BucketBrigade/BucketBrigadeFXUnitButton_OFF.png"},
    {33, KV_ECHO "BeatDelay/BeatDelay_Logo.png", KV_ECHO "BeatDelay/BeatDelayFXUnitButton_ON.png",
     KV_ECHO "BeatDelay/BeatDelayFXUnitButton_OFF.png"},
    {34, KV_ECHO "Echo/Echo_Logo.png", KV_ECHO "Echo/EchoFXUnitButton_ON.png", KV_ECHO "Echo/EchoFXUnitButton_OFF.png"},
    {35, ":/FXIDimension/Dimension/Dimension_Logo.png", ":/FXIDimension/Dimension/Dimension_ON_But.png",
     ":/FXIDimension/Dimension/Dimension_OFF_But.png"},
};
#undef KV_DD
#undef KV_MOD
#undef KV_SDRAM
#undef KV_MBC
#undef KV_ECHO
struct sStandard
{
    const char *mFolder;
    const char *mPrefix;
};
const sStandard STANDARD[FXImageCatalogue::NUMBER_OF_STANDARD_MODELS] = {
    {":/FXIModulator/Modulator/Symph/", "ModulatorSymph"},
    {":/FXIModulator/Modulator/Chorus/", "ModulatorChorus"},
    {":/FXIModulator/Modulator/Flanger/", "ModulatorFlanger"},
    {":/FXIModulator/Modulator/Phaser/", "ModulatorPhaser"},
    {":/FXImages/SubHarmonic/", "SubHarmonic"},
    {":/FXImages/GatedVerb/", "GatedVerb"},
    {":/FXImages/VocalShift/", "VocalShift"},
    {":/FXImages/PitchDoubler/", "PitchDoubler"},
    {":/FXImages/RotarySpeaker/", "RotarySpeaker"},
    {":/FXImages/DeEsser/", "DeEsser"},
    {":/FXIMBCompDynEQ/MultiBandCompressor/", "MultiBCompThree"},
    {":/FXIMBCompDynEQ/MultiBandCompressor/", "MultiBCompFour"},
    {":/FXIMBCompDynEQ/DynamicEQ/", "DynamicEQ"},
    {":/FXIDistTrans/Distortion/", "Distortion"},
    {":/FXIDistTrans/TransientDesigner/", "Transient"},
    {":/FXIEchoAndDelay/BeatDelay/", "BeatDelay"},
    {":/FXIEchoAndDelay/TapeDelay/", "TapeDelay"},
    {":/FXIEchoAndDelay/Echo/", "Echo"},
};
const char *const SUFFIXES[FXImageCatalogue::NUMBER_OF_ELEMENTS] = {
    "_Logo.png", "_Rear.png", "_Rear_02.png", "FXUnitButton_OFF.png", "FXUnitButton_ON.png", "FXUnitBackground.png"};
} // namespace FXImageCatalogueDetail

const char *FXImageCatalogue::StandardFolder(int model)
{
    return model >= 0 && model < NUMBER_OF_STANDARD_MODELS ? FXImageCatalogueDetail::STANDARD[model].mFolder : "";
}

const char *FXImageCatalogue::StandardPrefix(int model)
{
    return model >= 0 && model < NUMBER_OF_STANDARD_MODELS ? FXImageCatalogueDetail::STANDARD[model].mPrefix : "";
}

const char *FXImageCatalogue::StandardSuffix(int element)
{
    return element >= 0 && element < NUMBER_OF_ELEMENTS ? FXImageCatalogueDetail::SUFFIXES[element] : "";
}

const FXImageCatalogue::sUnitTypeImages *FXImageCatalogue::FindUnitType(int type)
{
    for (const sUnitTypeImages &row : FXImageCatalogueDetail::TYPES)
        if (row.mType == type)
            return &row;
    return nullptr;
}
