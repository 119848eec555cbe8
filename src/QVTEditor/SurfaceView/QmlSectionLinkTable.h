// The controls of the surface's channel processing section (preamp,
// filters, insert, parametric EQ, the soft rotaries and pages beside the
// screen), of its settings section and a few more keys, each a row from
// which cQmlAssignmentsUtility makes a name method qmlControl<Kind>Name and a
// link method createControl<Kind>Link (each Kind begins "Surface"). Links:
// SWITCH both ways with sync at 0x1000, LED one way with sync, ROTARY the
// range and then the value of a continuous controller. Odd spellings ("Editor QML", "Proc",
// "Endcoder", LEDs without "PEQ") are the names the surface and its views
// already use and are kept.
#pragma once

#include "QVTCommon/Protocol/SurfaceObjectNames.h"

// X(Kind, driver name, surface object, link): no arguments.
#define KV_QML_SECTION_LINKS(X)                                                                                        \
    X(Surface48VSwitch, "Editor QML Control Surface 48V Switch", SurfaceObjectNames::SWITCH_48V, SWITCH)               \
    X(SurfacePadSwitch, "Editor QML Control Surface Pad Switch", SurfaceObjectNames::PAD_SWITCH, SWITCH)               \
    X(SurfacePolaritySwitch, "Editor QML Control Surface Polarity Switch", SurfaceObjectNames::POLARITY_SWITCH,        \
      SWITCH)                                                                                                          \
    X(SurfaceHPFInSwitch, "Editor QML Control Surface HPF In Switch", SurfaceObjectNames::HPF_IN_SWITCH, SWITCH)       \
    X(SurfaceLPFInSwitch, "Editor QML Control Surface LPF In Switch", SurfaceObjectNames::LPF_IN_SWITCH, SWITCH)       \
    X(SurfaceInsertInSwitch, "Editor QML Control Surface Insert In Switch", SurfaceObjectNames::INSERT_IN_SWITCH,      \
      SWITCH)                                                                                                          \
    X(SurfacePreampPeakLED, "Editor Qml Control Surface Preamp Peak LED", SurfaceObjectNames::PREAMP_PEAK_LED, LED)    \
    X(SurfaceInsertAssignedLED, "Editor Qml Control Surface Insert Assigned LED",                                      \
      SurfaceObjectNames::INSERT_ASSIGNED_LED, LED)                                                                    \
    X(SurfaceGainRotaryLED, "Editor Qml Control Surface Gain Rotary LED", SurfaceObjectNames::PREAMP_GAIN_ROTARY_LED,  \
      LED)                                                                                                             \
    X(SurfaceTrimRotaryLED, "Editor Qml Control Surface Trim Rotary LED", SurfaceObjectNames::PREAMP_TRIM_ROTARY_LED,  \
      LED)                                                                                                             \
    X(SurfaceHPFRotaryLED, "Editor Qml Control Surface HPF Rotary LED", SurfaceObjectNames::HPF_FREQ_ROTARY_LED, LED)  \
    X(SurfaceLPFRotaryLED, "Editor Qml Control Surface LPF Rotary LED", SurfaceObjectNames::LPF_FREQ_ROTARY_LED, LED)  \
    X(SurfacePreampGainRotary, "Editor Qml Control Surface Preamp Gain Rotary",                                        \
      SurfaceObjectNames::PREAMP_GAIN_ROTARY, ROTARY)                                                                  \
    X(SurfacePreampTrimRotary, "Editor Qml Control Surface Preamp Trim Rotary",                                        \
      SurfaceObjectNames::PREAMP_TRIM_ROTARY, ROTARY)                                                                  \
    X(SurfaceHPFRotary, "Editor Qml Control Surface HPF Rotary", SurfaceObjectNames::HPF_ROTARY, ROTARY)               \
    X(SurfaceLPFRotary, "Editor Qml Control Surface LPF Rotary", SurfaceObjectNames::LPF_ROTARY, ROTARY)               \
    X(SurfacePEQLFFreqRotary, "Editor Qml Control Surface PEQ LF Freq Rotary",                                         \
      SurfaceObjectNames::PEQFrequencyRotary(0).c_str(), ROTARY)                                                       \
    X(SurfacePEQLFWidthRotary, "Editor Qml Control Surface PEQ LF Width Rotary",                                       \
      SurfaceObjectNames::PEQWidthRotary(0).c_str(), ROTARY)                                                           \
    X(SurfacePEQLFGainRotary, "Editor Qml Control Surface PEQ LF Gain Rotary",                                         \
      SurfaceObjectNames::PEQGainRotary(0).c_str(), ROTARY)                                                            \
    X(SurfacePEQLFFreqRotaryLED, "Editor Qml Control Surface PEQ LF Freq Rotary LED",                                  \
      SurfaceObjectNames::PEQFreqRotaryLED(0).c_str(), LED)                                                            \
    X(SurfacePEQLFWidthRotaryLED, "Editor Qml Control Surface PEQ LF Width Rotary LED",                                \
      SurfaceObjectNames::PEQWidthRotaryLED(0).c_str(), LED)                                                           \
    X(SurfacePEQLFGainRotaryLED, "Editor Qml Control Surface PEQ LF Gain Rotary LED",                                  \
      SurfaceObjectNames::PEQGainRotaryLED(0).c_str(), LED)                                                            \
    X(SurfacePEQLMFreqRotary, "Editor Qml Control Surface PEQ LM Freq Rotary",                                         \
      SurfaceObjectNames::PEQFrequencyRotary(1).c_str(), ROTARY)                                                       \
    X(SurfacePEQLMWidthRotary, "Editor Qml Control Surface PEQ LM Width Rotary",                                       \
      SurfaceObjectNames::PEQWidthRotary(1).c_str(), ROTARY)                                                           \
    X(SurfacePEQLMGainRotary, "Editor Qml Control Surface PEQ LM Gain Rotary",                                         \
      SurfaceObjectNames::PEQGainRotary(1).c_str(), ROTARY)                                                            \
    X(SurfacePEQLMFreqRotaryLED, "Editor Qml Control Surface PEQ LM Freq Rotary LED",                                  \
      SurfaceObjectNames::PEQFreqRotaryLED(1).c_str(), LED)                                                            \
    X(SurfacePEQLMWidthRotaryLED, "Editor Qml Control Surface PEQ LM Width Rotary LED",                                \
      SurfaceObjectNames::PEQWidthRotaryLED(1).c_str(), LED)                                                           \
    X(SurfacePEQLMGainRotaryLED, "Editor Qml Control Surface PEQ LM Gain Rotary LED",                                  \
      SurfaceObjectNames::PEQGainRotaryLED(1).c_str(), LED)                                                            \
    X(SurfacePEQHMFreqRotary, "Editor Qml Control Surface PEQ HM Freq Rotary",                                         \
      SurfaceObjectNames::PEQFrequencyRotary(2).c_str(), ROTARY)                                                       \
    X(SurfacePEQHMWidthRotary, "Editor Qml Control Surface PEQ HM Width Rotary",                                       \
      SurfaceObjectNames::PEQWidthRotary(2).c_str(), ROTARY)                                                           \
    X(SurfacePEQHMGainRotary, "Editor Qml Control Surface PEQ HM Gain Rotary",                                         \
      SurfaceObjectNames::PEQGainRotary(2).c_str(), ROTARY)                                                            \
    X(SurfacePEQHMFreqRotaryLED, "Editor Qml Control Surface PEQ HM Freq Rotary LED",                                  \
      SurfaceObjectNames::PEQFreqRotaryLED(2).c_str(), LED)                                                            \
    X(SurfacePEQHMWidthRotaryLED, "Editor Qml Control Surface PEQ HM Width Rotary LED",                                \
      SurfaceObjectNames::PEQWidthRotaryLED(2).c_str(), LED)                                                           \
    X(SurfacePEQHMGainRotaryLED, "Editor Qml Control Surface PEQ HM Gain Rotary LED",                                  \
      SurfaceObjectNames::PEQGainRotaryLED(2).c_str(), LED)                                                            \
    X(SurfacePEQHFFreqRotary, "Editor Qml Control Surface PEQ HF Freq Rotary",                                         \
      SurfaceObjectNames::PEQFrequencyRotary(3).c_str(), ROTARY)                                                       \
    X(SurfacePEQHFWidthRotary, "Editor Qml Control Surface PEQ HF Width Rotary",                                       \
      SurfaceObjectNames::PEQWidthRotary(3).c_str(), ROTARY)                                                           \
    X(SurfacePEQHFGainRotary, "Editor Qml Control Surface PEQ HF Gain Rotary",                                         \
      SurfaceObjectNames::PEQGainRotary(3).c_str(), ROTARY)                                                            \
    X(SurfacePEQHFFreqRotaryLED, "Editor Qml Control Surface PEQ HF Freq Rotary LED",                                  \
      SurfaceObjectNames::PEQFreqRotaryLED(3).c_str(), LED)                                                            \
    X(SurfacePEQHFWidthRotaryLED, "Editor Qml Control Surface PEQ HF Width Rotary LED",                                \
      SurfaceObjectNames::PEQWidthRotaryLED(3).c_str(), LED)                                                           \
    X(SurfacePEQHFGainRotaryLED, "Editor Qml Control Surface PEQ HF Gain Rotary LED",                                  \
      SurfaceObjectNames::PEQGainRotaryLED(3).c_str(), LED)                                                            \
    X(SurfacePEQInSwitch, "Editor Qml Control Surface PEQ In Switch", SurfaceObjectNames::PEQ_IN_SWITCH, SWITCH)       \
    X(SurfacePEQPeakLED, "Editor Qml Control Surface PEQ Peak LED", SurfaceObjectNames::PEQ_PEAK_LED, LED)             \
    X(SurfaceProcessingSoftUpperPeakLED, "Editor Qml Control Surface Processing Soft Upper Peak LED",                  \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_PEAK_LED, LED)                                                         \
    X(SurfaceProcessingSoftUpperInSwitch, "Editor Qml Control Surface Processing Soft Upper In Switch",                \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_IN_SWITCH, SWITCH)                                                     \
    X(SurfaceProcessingSoftUpperInLED, "Editor Qml Control Surface Processing Soft Upper In LED",                      \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_IN_LED, LED)                                                           \
    X(SurfaceProcessingSoftLowerPeakLED, "Editor Qml Control Surface Processing Soft Lower Peak LED",                  \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_PEAK_LED, LED)                                                         \
    X(SurfaceProcessingSoftLowerInSwitch, "Editor Qml Control Surface Processing Soft Lower In Switch",                \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_IN_SWITCH, SWITCH)                                                     \
    X(SurfaceProcessingSoftLowerInLED, "Editor Qml Control Surface Processing Soft Lower In LED",                      \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_IN_LED, LED)                                                           \
    X(SurfaceSettingsSoftUpperPeakLED, "Editor Qml Control Surface Settings Soft Upper Peak LED",                      \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_PEAK_LED, LED)                                                           \
    X(SurfaceSettingsSoftUpperInSwitch, "Editor Qml Control Surface Settings Soft Upper In Switch",                    \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_IN_SWITCH, SWITCH)                                                       \
    X(SurfaceSettingsSoftUpperInLED, "Editor Qml Control Surface Settings Soft Upper In LED",                          \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_IN_LED, LED)                                                             \
    X(SurfaceSettingsSoftLowerPeakLED, "Editor Qml Control Surface Settings Soft Lower Peak LED",                      \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_PEAK_LED, LED)                                                           \
    X(SurfaceSettingsSoftLowerInSwitch, "Editor Qml Control Surface Settings Soft Lower In Switch",                    \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_IN_SWITCH, SWITCH)                                                       \
    X(SurfaceSettingsSoftLowerInLED, "Editor Qml Control Surface Settings Soft Lower In LED",                          \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_IN_LED, LED)                                                             \
    X(SurfaceProcessingViewSwitch, "Editor Qml Control Surface Processing View Switch",                                \
      SurfaceObjectNames::PROCESSING_VIEW_SWITCH, SWITCH)                                                              \
    X(SurfaceProcessingHelpSwitch, "Editor Qml Control Surface Processing Help Switch",                                \
      SurfaceObjectNames::PROCESSING_HELP_SWITCH, SWITCH)                                                              \
    X(SurfaceLeftPrePostSwitch, "Editor Qml Control Surface Left Pre Post Switch",                                     \
      SurfaceObjectNames::LEFT_PRE_POST_SWITCH, SWITCH)                                                                \
    X(SurfaceMiddlePrePostSwitch, "Editor Qml Control Surface Middle Pre Post Switch",                                 \
      SurfaceObjectNames::MIDDLE_PRE_POST_SWITCH, SWITCH)                                                              \
    X(SurfaceLeftAssignSwitch, "Editor Qml Control Surface Left Assign Switch",                                        \
      SurfaceObjectNames::LEFT_ASSIGN_SWITCH, SWITCH)                                                                  \
    X(SurfaceMiddleAssignSwitch, "Editor Qml Control Surface Middle Assign Switch",                                    \
      SurfaceObjectNames::MIDDLE_ASSIGN_SWITCH, SWITCH)                                                                \
    X(SurfaceSafesSwitch, "Editor Qml Control Surface Safes Switch", SurfaceObjectNames::SAFES_SWITCH, SWITCH)         \
    X(SurfaceFreezeInLayersSwitch, "Editor Qml Control Surface Freeze In Layers Switch",                               \
      SurfaceObjectNames::FREEZE_IN_LAYERS_SWITCH, SWITCH)                                                             \
    X(SurfaceGEQFaderFlipSwitch, "Editor Qml Control Surface GEQ Fader Flip Switch",                                   \
      SurfaceObjectNames::GEQ_FADER_FLIP_SWITCH, SWITCH)

// X(Kind, Argument, driver name with %1, surface object with %02d, link):
// name and link methods both take the one int argument.
#define KV_QML_NUMBERED_SECTION_LINKS(X)                                                                               \
    X(SurfaceProcessingPageSwitch, PageNumber, "Editor QML Control Surface Processing Page %1 Switch",                 \
      SurfaceObjectNames::PROCESSING_EAST_PAGE_SWITCH, SWITCH)                                                         \
    X(SurfaceSettingsPageSwitch, PageNumber, "Editor QML Control Surface Settings Page %1 Switch",                     \
      SurfaceObjectNames::SETTINGS_EAST_PAGE_SWITCH, SWITCH)                                                           \
    X(SurfaceViewSwitch, SwitchNumber, "Editor Qml Control Surface View %1 Switch", SurfaceObjectNames::VIEW_SWITCH,   \
      SWITCH)                                                                                                          \
    X(SurfaceEncoderFunctionSwitch, SwitchNumber, "Editor Qml Control Surface Endcoder Function %1 Switch",            \
      SurfaceObjectNames::ENCODER_FUNCTION_SWITCH, SWITCH)

// X(Kind, driver name with %1): the soft rotaries 1 to 3 of a row; the name
// method qmlControl<Kind>Name takes RotaryNumber.
#define KV_QML_SOFT_ROTARY_NAMES(X)                                                                                    \
    X(SurfaceProcessingSoftUpperRotary, "Editor Qml Control Surface Processing Soft Upper %1 Rotary")                  \
    X(SurfaceProcessingSoftUpperRotaryLED, "Editor Qml Control Surface Proc Soft Upper %1 Rotary LED")                 \
    X(SurfaceProcessingSoftLowerRotary, "Editor Qml Control Surface Processing Soft Lower %1 Rotary")                  \
    X(SurfaceProcessingSoftLowerRotaryLED, "Editor Qml Control Surface Proc Soft Lower %1 Rotary LED")                 \
    X(SurfaceSettingsSoftUpperRotary, "Editor Qml Control Surface Settings Soft Upper %1 Rotary")                      \
    X(SurfaceSettingsSoftUpperRotaryLED, "Editor Qml Control Surface Settings Soft Upper %1 Rotary LED")               \
    X(SurfaceSettingsSoftLowerRotary, "Editor Qml Control Surface Settings Soft Lower %1 Rotary")                      \
    X(SurfaceSettingsSoftLowerRotaryLED, "Editor Qml Control Surface Settings Soft Lower %1 Rotary LED")

// X(Kind, name Kind, rotary number, surface object with %d, link): the link
// method createControl<Kind>Link of one soft rotary, naming its driver by
// qmlControl<name Kind>Name(rotary number).
#define KV_QML_SOFT_ROTARY_NUMBERED_LINKS(X)                                                                           \
    X(SurfaceProcessingSoftUpper1Rotary, SurfaceProcessingSoftUpperRotary, 1,                                          \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY, ROTARY)                                                        \
    X(SurfaceProcessingSoftUpper2Rotary, SurfaceProcessingSoftUpperRotary, 2,                                          \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY, ROTARY)                                                        \
    X(SurfaceProcessingSoftUpper3Rotary, SurfaceProcessingSoftUpperRotary, 3,                                          \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY, ROTARY)                                                        \
    X(SurfaceProcessingSoftUpper1RotaryLED, SurfaceProcessingSoftUpperRotaryLED, 1,                                    \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY_LED, LED)                                                       \
    X(SurfaceProcessingSoftUpper2RotaryLED, SurfaceProcessingSoftUpperRotaryLED, 2,                                    \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY_LED, LED)                                                       \
    X(SurfaceProcessingSoftUpper3RotaryLED, SurfaceProcessingSoftUpperRotaryLED, 3,                                    \
      SurfaceObjectNames::PROCESSING_SOFT_UPPER_ROTARY_LED, LED)                                                       \
    X(SurfaceProcessingSoftLower1Rotary, SurfaceProcessingSoftLowerRotary, 1,                                          \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_ROTARY, ROTARY)                                                        \
    X(SurfaceProcessingSoftLower2Rotary, SurfaceProcessingSoftLowerRotary, 2,                                          \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_ROTARY, ROTARY)                                                        \
    X(SurfaceProcessingSoftLower3Rotary, SurfaceProcessingSoftLowerRotary, 3,                                          \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_ROTARY, ROTARY)                                                        \
    X(SurfaceProcessingSoftLower1RotaryLED, SurfaceProcessingSoftLowerRotaryLED, 1,                                    \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_ROTARY_LED, LED)                                                       \
    X(SurfaceProcessingSoftLower2RotaryLED, SurfaceProcessingSoftLowerRotaryLED, 2,                                    \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_ROTARY_LED, LED)                                                       \
    X(SurfaceProcessingSoftLower3RotaryLED, SurfaceProcessingSoftLowerRotaryLED, 3,                                    \
      SurfaceObjectNames::PROCESSING_SOFT_LOWER_ROTARY_LED, LED)                                                       \
    X(SurfaceSettingsSoftUpper1Rotary, SurfaceSettingsSoftUpperRotary, 1,                                              \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY, ROTARY)                                                          \
    X(SurfaceSettingsSoftUpper2Rotary, SurfaceSettingsSoftUpperRotary, 2,                                              \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY, ROTARY)                                                          \
    X(SurfaceSettingsSoftUpper3Rotary, SurfaceSettingsSoftUpperRotary, 3,                                              \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY, ROTARY)                                                          \
    X(SurfaceSettingsSoftUpper1RotaryLED, SurfaceSettingsSoftUpperRotaryLED, 1,                                        \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY_LED, LED)                                                         \
    X(SurfaceSettingsSoftUpper2RotaryLED, SurfaceSettingsSoftUpperRotaryLED, 2,                                        \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY_LED, LED)                                                         \
    X(SurfaceSettingsSoftUpper3RotaryLED, SurfaceSettingsSoftUpperRotaryLED, 3,                                        \
      SurfaceObjectNames::SETTINGS_SOFT_UPPER_ROTARY_LED, LED)                                                         \
    X(SurfaceSettingsSoftLower1Rotary, SurfaceSettingsSoftLowerRotary, 1,                                              \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, ROTARY)                                                          \
    X(SurfaceSettingsSoftLower2Rotary, SurfaceSettingsSoftLowerRotary, 2,                                              \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, ROTARY)                                                          \
    X(SurfaceSettingsSoftLower3Rotary, SurfaceSettingsSoftLowerRotary, 3,                                              \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY, ROTARY)                                                          \
    X(SurfaceSettingsSoftLower1RotaryLED, SurfaceSettingsSoftLowerRotaryLED, 1,                                        \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, LED)                                                         \
    X(SurfaceSettingsSoftLower2RotaryLED, SurfaceSettingsSoftLowerRotaryLED, 2,                                        \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, LED)                                                         \
    X(SurfaceSettingsSoftLower3RotaryLED, SurfaceSettingsSoftLowerRotaryLED, 3,                                        \
      SurfaceObjectNames::SETTINGS_SOFT_LOWER_ROTARY_LED, LED)
