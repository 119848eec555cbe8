#include "QVTQtGUIComponents/FXImageCatalogue.h"

namespace FXImageCatalogueDetail
{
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
