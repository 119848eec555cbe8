#include "RirizOdu/Core/FXDSPCodeImages.h"

namespace FXDSPCodeImagesDetail
{
const ULONG EMPTY_IMAGE[FXDSPCodeImages::IMAGE_WORDS] = {};

#define FX_IMAGE(name) {#name, EMPTY_IMAGE, FXDSPCodeImages::IMAGE_WORDS}
const sFXDSPCodeImage IMAGES[FXDSPCodeImages::NUMBER_OF_IMAGES] = {
    FX_IMAGE(FXMuteCode),           FX_IMAGE(FXBypassCode),           FX_IMAGE(FXGenericRevCode),
    FX_IMAGE(FXGenericDlyCode),     FX_IMAGE(FXGenericModCode),       FX_IMAGE(FXGenericDlySubTsCode),
    FX_IMAGE(FXGenericTremCode),    FX_IMAGE(FXSymphModCode),         FX_IMAGE(FXSubHarmonicSynthCode),
    FX_IMAGE(FXGatedVerbCode),      FX_IMAGE(FXPhaserModCode),        FX_IMAGE(FXSpkrMatrixCode),
    FX_IMAGE(FXVocalShifterCode),   FX_IMAGE(FXPitchDoublerCode),     FX_IMAGE(FXSDRAMTestCode),
    FX_IMAGE(FXSDRAMTestV2Code),    FX_IMAGE(FXSDRAMTestV3Code),      FX_IMAGE(FXSDRAMTestV4Code),
    FX_IMAGE(FXStereoDelayCode),    FX_IMAGE(FXDeesserCode),          FX_IMAGE(FXRotarySpeakerCode),
    FX_IMAGE(FXTransientDesignerCode), FX_IMAGE(FXDynEQ4Code),        FX_IMAGE(FXMultiBCompFourCode),
    FX_IMAGE(FXMultiBCompThreeCode), FX_IMAGE(FXOverdriveCode),       FX_IMAGE(FXDistortionCode),
    FX_IMAGE(FXChannelCode),        FX_IMAGE(FXTapeDelayCode),        FX_IMAGE(FXBBDelayCode),
    FX_IMAGE(FXStereoBeatDelayCode), FX_IMAGE(FXEchoCode),            FX_IMAGE(FXDimensionCode),
};
#undef FX_IMAGE
} // namespace FXDSPCodeImagesDetail

const sFXDSPCodeImage *FXDSPCodeImages::GetImage(ULONG index)
{
    return index < NUMBER_OF_IMAGES ? &FXDSPCodeImagesDetail::IMAGES[index] : nullptr;
}
