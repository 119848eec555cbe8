// Where the FX artwork lies among the program's resources: the empty
// slot's own pictures and the rule of the six standard pictures of most
// models. Constant tables: any thread.
#pragma once

namespace FXImageCatalogue
{
inline constexpr char NULL_LOGO[] = ":/FXImages/Null/Null_Logo.png";
inline constexpr char NULL_LABEL_ON[] = ":/FXImages/Null/Null_ON.png";
inline constexpr char NULL_LABEL_OFF[] = ":/FXImages/Null/Null_OFF.png";
inline constexpr char NUMBER_LABEL_ON[] = ":/FXImages/Null/Number_ON.png";
inline constexpr char NUMBER_LABEL_OFF[] = ":/FXImages/Null/Number_OFF.png";
inline constexpr char NULL_BACKGROUND[] = ":/FXImages/Null/NullFXUnitBackground.png";
inline constexpr char NULL_THUMBNAIL[] = ":/FXImages/Null/NullFXThumbnail.png";

// The models whose six standard pictures follow one rule: the model's
// folder and file prefix, then "_Logo.png", "_Rear.png" (rear panel in a
// system FX slot), "_Rear_02.png" (in an insert slot), "FXUnitButton_OFF.png",
// "FXUnitButton_ON.png" and "FXUnitBackground.png" (the front panel).
enum eStandardModel
{
    STANDARD_ModulatorSymph,
    STANDARD_ModulatorChorus,
    STANDARD_ModulatorFlanger,
    STANDARD_ModulatorPhaser,
    STANDARD_SubHarmonic,
    STANDARD_GatedVerb,
    STANDARD_VocalShift,
    STANDARD_PitchDoubler,
    STANDARD_RotarySpeaker,
    STANDARD_DeEsser,
    STANDARD_MultiBCompThree,
    STANDARD_MultiBCompFour,
    STANDARD_DynamicEQ,
    STANDARD_Distortion,
    STANDARD_Transient,
    STANDARD_BeatDelay,
    STANDARD_TapeDelay,
    STANDARD_Echo,
    NUMBER_OF_STANDARD_MODELS
};
enum eStandardElement
{
    ELEMENT_LOGO,
    ELEMENT_SYSTEM_REAR,
    ELEMENT_INSERT_REAR,
    ELEMENT_BUTTON_OFF,
    ELEMENT_BUTTON_ON,
    ELEMENT_FRONT,
    NUMBER_OF_ELEMENTS
};
// The resource path of a model's element; empty outside the tables.
const char *StandardFolder(int model);
const char *StandardPrefix(int model);
const char *StandardSuffix(int element);

} // namespace FXImageCatalogue
