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

// X(Kind, driver name, surface object, link): no arguments.
#define KV_QML_SECTION_LINKS(X)                                                                                        \
    X(Surface48VSwitch, "Editor QML Control Surface 48V Switch", "Control Surface 48V Switch", SWITCH)                 \
    X(SurfacePadSwitch, "Editor QML Control Surface Pad Switch", "Control Surface Pad Switch", SWITCH)                 \
    X(SurfacePolaritySwitch, "Editor QML Control Surface Polarity Switch", "Control Surface Polarity Switch", SWITCH)  \
    X(SurfaceHPFInSwitch, "Editor QML Control Surface HPF In Switch", "Control Surface HPF In Switch", SWITCH)         \
    X(SurfaceLPFInSwitch, "Editor QML Control Surface LPF In Switch", "Control Surface LPF In Switch", SWITCH)         \
    X(SurfaceInsertInSwitch, "Editor QML Control Surface Insert In Switch", "Control Surface Insert In Switch",        \
      SWITCH)                                                                                                          \
    X(SurfacePreampPeakLED, "Editor Qml Control Surface Preamp Peak LED", "Control Surface Preamp Peak LED", LED)      \
    X(SurfaceInsertAssignedLED, "Editor Qml Control Surface Insert Assigned LED",                                      \
      "Control Surface Insert Assigned LED", LED)                                                                      \
    X(SurfaceGainRotaryLED, "Editor Qml Control Surface Gain Rotary LED", "Control Surface Preamp Gain Rotary LED",    \
      LED)                                                                                                             \
    X(SurfaceTrimRotaryLED, "Editor Qml Control Surface Trim Rotary LED", "Control Surface Preamp Trim Rotary LED",    \
      LED)                                                                                                             \
    X(SurfaceHPFRotaryLED, "Editor Qml Control Surface HPF Rotary LED", "Control Surface HPF Freq Rotary LED", LED)    \
    X(SurfaceLPFRotaryLED, "Editor Qml Control Surface LPF Rotary LED", "Control Surface LPF Freq Rotary LED", LED)    \
    X(SurfacePreampGainRotary, "Editor Qml Control Surface Preamp Gain Rotary", "Control Surface Preamp Gain Rotary",  \
      ROTARY)                                                                                                          \
    X(SurfacePreampTrimRotary, "Editor Qml Control Surface Preamp Trim Rotary", "Control Surface Preamp Trim Rotary",  \
      ROTARY)                                                                                                          \
    X(SurfaceHPFRotary, "Editor Qml Control Surface HPF Rotary", "Control Surface HPF Rotary", ROTARY)                 \
    X(SurfaceLPFRotary, "Editor Qml Control Surface LPF Rotary", "Control Surface LPF Rotary", ROTARY)                 \
    X(SurfacePEQLFFreqRotary, "Editor Qml Control Surface PEQ LF Freq Rotary",                                         \
      "Control Surface PEQ LF Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(SurfacePEQLFWidthRotary, "Editor Qml Control Surface PEQ LF Width Rotary",                                       \
      "Control Surface PEQ LF Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(SurfacePEQLFGainRotary, "Editor Qml Control Surface PEQ LF Gain Rotary", "Control Surface PEQ LF Gain Rotary",   \
      ROTARY)                                                                                                          \
    X(SurfacePEQLFFreqRotaryLED, "Editor Qml Control Surface PEQ LF Freq Rotary LED",                                  \
      "Control Surface LF Freq Rotary LED", LED)                                                                       \
    X(SurfacePEQLFWidthRotaryLED, "Editor Qml Control Surface PEQ LF Width Rotary LED",                                \
      "Control Surface LF Width Rotary LED", LED)                                                                      \
    X(SurfacePEQLFGainRotaryLED, "Editor Qml Control Surface PEQ LF Gain Rotary LED",                                  \
      "Control Surface LF Gain Rotary LED", LED)                                                                       \
    X(SurfacePEQLMFreqRotary, "Editor Qml Control Surface PEQ LM Freq Rotary",                                         \
      "Control Surface PEQ LM Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(SurfacePEQLMWidthRotary, "Editor Qml Control Surface PEQ LM Width Rotary",                                       \
      "Control Surface PEQ LM Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(SurfacePEQLMGainRotary, "Editor Qml Control Surface PEQ LM Gain Rotary", "Control Surface PEQ LM Gain Rotary",   \
      ROTARY)                                                                                                          \
    X(SurfacePEQLMFreqRotaryLED, "Editor Qml Control Surface PEQ LM Freq Rotary LED",                                  \
      "Control Surface LM Freq Rotary LED", LED)                                                                       \
    X(SurfacePEQLMWidthRotaryLED, "Editor Qml Control Surface PEQ LM Width Rotary LED",                                \
      "Control Surface LM Width Rotary LED", LED)                                                                      \
    X(SurfacePEQLMGainRotaryLED, "Editor Qml Control Surface PEQ LM Gain Rotary LED",                                  \
      "Control Surface LM Gain Rotary LED", LED)                                                                       \
    X(SurfacePEQHMFreqRotary, "Editor Qml Control Surface PEQ HM Freq Rotary",                                         \
      "Control Surface PEQ HM Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(SurfacePEQHMWidthRotary, "Editor Qml Control Surface PEQ HM Width Rotary",                                       \
      "Control Surface PEQ HM Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(SurfacePEQHMGainRotary, "Editor Qml Control Surface PEQ HM Gain Rotary", "Control Surface PEQ HM Gain Rotary",   \
      ROTARY)                                                                                                          \
    X(SurfacePEQHMFreqRotaryLED, "Editor Qml Control Surface PEQ HM Freq Rotary LED",                                  \
      "Control Surface HM Freq Rotary LED", LED)                                                                       \
    X(SurfacePEQHMWidthRotaryLED, "Editor Qml Control Surface PEQ HM Width Rotary LED",                                \
      "Control Surface HM Width Rotary LED", LED)                                                                      \
    X(SurfacePEQHMGainRotaryLED, "Editor Qml Control Surface PEQ HM Gain Rotary LED",                                  \
      "Control Surface HM Gain Rotary LED", LED)                                                                       \
    X(SurfacePEQHFFreqRotary, "Editor Qml Control Surface PEQ HF Freq Rotary",                                         \
      "Control Surface PEQ HF Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(SurfacePEQHFWidthRotary, "Editor Qml Control Surface PEQ HF Width Rotary",                                       \
      "Control Surface PEQ HF Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(SurfacePEQHFGainRotary, "Editor Qml Control Surface PEQ HF Gain Rotary", "Control Surface PEQ HF Gain Rotary",   \
      ROTARY)                                                                                                          \
    X(SurfacePEQHFFreqRotaryLED, "Editor Qml Control Surface PEQ HF Freq Rotary LED",                                  \
      "Control Surface HF Freq Rotary LED", LED)                                                                       \
    X(SurfacePEQHFWidthRotaryLED, "Editor Qml Control Surface PEQ HF Width Rotary LED",                                \
      "Control Surface HF Width Rotary LED", LED)                                                                      \
    X(SurfacePEQHFGainRotaryLED, "Editor Qml Control Surface PEQ HF Gain Rotary LED",                                  \
      "Control Surface HF Gain Rotary LED", LED)                                                                       \
    X(SurfacePEQInSwitch, "Editor Qml Control Surface PEQ In Switch", "Control Surface PEQ In Switch", SWITCH)         \
    X(SurfacePEQPeakLED, "Editor Qml Control Surface PEQ Peak LED", "Control Surface PEQ Peak LED", LED)               \
    X(SurfaceProcessingSoftUpperPeakLED, "Editor Qml Control Surface Processing Soft Upper Peak LED",                  \
      "Control Surface Processing Soft Upper Peak LED", LED)                                                           \
    X(SurfaceProcessingSoftUpperInSwitch, "Editor Qml Control Surface Processing Soft Upper In Switch",                \
      "Control Surface Processing Soft Upper In Switch", SWITCH)                                                       \
    X(SurfaceProcessingSoftUpperInLED, "Editor Qml Control Surface Processing Soft Upper In LED",                      \
      "Control Surface Processing Soft Upper In LED", LED)                                                             \
    X(SurfaceProcessingSoftLowerPeakLED, "Editor Qml Control Surface Processing Soft Lower Peak LED",                  \
      "Control Surface Processing Soft Lower Peak LED", LED)                                                           \
    X(SurfaceProcessingSoftLowerInSwitch, "Editor Qml Control Surface Processing Soft Lower In Switch",                \
      "Control Surface Processing Soft Lower In Switch", SWITCH)                                                       \
    X(SurfaceProcessingSoftLowerInLED, "Editor Qml Control Surface Processing Soft Lower In LED",                      \
      "Control Surface Processing Soft Lower In LED", LED)                                                             \
    X(SurfaceSettingsSoftUpperPeakLED, "Editor Qml Control Surface Settings Soft Upper Peak LED",                      \
      "Control Surface Settings Soft Upper Peak LED", LED)                                                             \
    X(SurfaceSettingsSoftUpperInSwitch, "Editor Qml Control Surface Settings Soft Upper In Switch",                    \
      "Control Surface Settings Soft Upper In Switch", SWITCH)                                                         \
    X(SurfaceSettingsSoftUpperInLED, "Editor Qml Control Surface Settings Soft Upper In LED",                          \
      "Control Surface Settings Soft Upper In LED", LED)                                                               \
    X(SurfaceSettingsSoftLowerPeakLED, "Editor Qml Control Surface Settings Soft Lower Peak LED",                      \
      "Control Surface Settings Soft Lower Peak LED", LED)                                                             \
    X(SurfaceSettingsSoftLowerInSwitch, "Editor Qml Control Surface Settings Soft Lower In Switch",                    \
      "Control Surface Settings Soft Lower In Switch", SWITCH)                                                         \
    X(SurfaceSettingsSoftLowerInLED, "Editor Qml Control Surface Settings Soft Lower In LED",                          \
      "Control Surface Settings Soft Lower In LED", LED)                                                               \
    X(SurfaceProcessingViewSwitch, "Editor Qml Control Surface Processing View Switch",                                \
      "Control Surface Processing View Switch", SWITCH)                                                                \
    X(SurfaceProcessingHelpSwitch, "Editor Qml Control Surface Processing Help Switch",                                \
      "Control Surface Processing Help Switch", SWITCH)                                                                \
    X(SurfaceLeftPrePostSwitch, "Editor Qml Control Surface Left Pre Post Switch",                                     \
      "Control Surface Left Pre Post Switch", SWITCH)                                                                  \
    X(SurfaceMiddlePrePostSwitch, "Editor Qml Control Surface Middle Pre Post Switch",                                 \
      "Control Surface Middle Pre Post Switch", SWITCH)                                                                \
    X(SurfaceLeftAssignSwitch, "Editor Qml Control Surface Left Assign Switch", "Control Surface Left Assign Switch",  \
      SWITCH)                                                                                                          \
    X(SurfaceMiddleAssignSwitch, "Editor Qml Control Surface Middle Assign Switch",                                    \
      "Control Surface Middle Assign Switch", SWITCH)                                                                  \
    X(SurfaceSafesSwitch, "Editor Qml Control Surface Safes Switch", "Control Surface Safes Switch", SWITCH)           \
    X(SurfaceFreezeInLayersSwitch, "Editor Qml Control Surface Freeze In Layers Switch",                               \
      "Control Surface Freeze In Layers Switch", SWITCH)                                                               \
    X(SurfaceGEQFaderFlipSwitch, "Editor Qml Control Surface GEQ Fader Flip Switch",                                   \
      "Control Surface GEQ Fader Flip Switch", SWITCH)

// X(Kind, Argument, driver name with %1, surface object with %02d, link):
// name and link methods both take the one int argument.
#define KV_QML_NUMBERED_SECTION_LINKS(X)                                                                               \
    X(SurfaceProcessingPageSwitch, PageNumber, "Editor QML Control Surface Processing Page %1 Switch",                 \
      "Control Surface Processing East Page %02d Switch", SWITCH)                                                      \
    X(SurfaceSettingsPageSwitch, PageNumber, "Editor QML Control Surface Settings Page %1 Switch",                     \
      "Control Surface Settings East Page %02d Switch", SWITCH)                                                        \
    X(SurfaceViewSwitch, SwitchNumber, "Editor Qml Control Surface View %1 Switch",                                    \
      "Control Surface View %02d Switch", SWITCH)                                                                      \
    X(SurfaceEncoderFunctionSwitch, SwitchNumber, "Editor Qml Control Surface Endcoder Function %1 Switch",            \
      "Control Surface Encoder Function %02d Switch", SWITCH)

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
      "Control Surface Processing Soft Upper %d Rotary", ROTARY)                                                       \
    X(SurfaceProcessingSoftUpper2Rotary, SurfaceProcessingSoftUpperRotary, 2,                                          \
      "Control Surface Processing Soft Upper %d Rotary", ROTARY)                                                       \
    X(SurfaceProcessingSoftUpper3Rotary, SurfaceProcessingSoftUpperRotary, 3,                                          \
      "Control Surface Processing Soft Upper %d Rotary", ROTARY)                                                       \
    X(SurfaceProcessingSoftUpper1RotaryLED, SurfaceProcessingSoftUpperRotaryLED, 1,                                    \
      "Control Surface Processing Soft Upper %d Rotary LED", LED)                                                      \
    X(SurfaceProcessingSoftUpper2RotaryLED, SurfaceProcessingSoftUpperRotaryLED, 2,                                    \
      "Control Surface Processing Soft Upper %d Rotary LED", LED)                                                      \
    X(SurfaceProcessingSoftUpper3RotaryLED, SurfaceProcessingSoftUpperRotaryLED, 3,                                    \
      "Control Surface Processing Soft Upper %d Rotary LED", LED)                                                      \
    X(SurfaceProcessingSoftLower1Rotary, SurfaceProcessingSoftLowerRotary, 1,                                          \
      "Control Surface Processing Soft Lower %d Rotary", ROTARY)                                                       \
    X(SurfaceProcessingSoftLower2Rotary, SurfaceProcessingSoftLowerRotary, 2,                                          \
      "Control Surface Processing Soft Lower %d Rotary", ROTARY)                                                       \
    X(SurfaceProcessingSoftLower3Rotary, SurfaceProcessingSoftLowerRotary, 3,                                          \
      "Control Surface Processing Soft Lower %d Rotary", ROTARY)                                                       \
    X(SurfaceProcessingSoftLower1RotaryLED, SurfaceProcessingSoftLowerRotaryLED, 1,                                    \
      "Control Surface Processing Soft Lower %d Rotary LED", LED)                                                      \
    X(SurfaceProcessingSoftLower2RotaryLED, SurfaceProcessingSoftLowerRotaryLED, 2,                                    \
      "Control Surface Processing Soft Lower %d Rotary LED", LED)                                                      \
    X(SurfaceProcessingSoftLower3RotaryLED, SurfaceProcessingSoftLowerRotaryLED, 3,                                    \
      "Control Surface Processing Soft Lower %d Rotary LED", LED)                                                      \
    X(SurfaceSettingsSoftUpper1Rotary, SurfaceSettingsSoftUpperRotary, 1,                                              \
      "Control Surface Settings Soft Upper %d Rotary", ROTARY)                                                         \
    X(SurfaceSettingsSoftUpper2Rotary, SurfaceSettingsSoftUpperRotary, 2,                                              \
      "Control Surface Settings Soft Upper %d Rotary", ROTARY)                                                         \
    X(SurfaceSettingsSoftUpper3Rotary, SurfaceSettingsSoftUpperRotary, 3,                                              \
      "Control Surface Settings Soft Upper %d Rotary", ROTARY)                                                         \
    X(SurfaceSettingsSoftUpper1RotaryLED, SurfaceSettingsSoftUpperRotaryLED, 1,                                        \
      "Control Surface Settings Soft Upper %d Rotary LED", LED)                                                        \
    X(SurfaceSettingsSoftUpper2RotaryLED, SurfaceSettingsSoftUpperRotaryLED, 2,                                        \
      "Control Surface Settings Soft Upper %d Rotary LED", LED)                                                        \
    X(SurfaceSettingsSoftUpper3RotaryLED, SurfaceSettingsSoftUpperRotaryLED, 3,                                        \
      "Control Surface Settings Soft Upper %d Rotary LED", LED)                                                        \
    X(SurfaceSettingsSoftLower1Rotary, SurfaceSettingsSoftLowerRotary, 1,                                              \
      "Control Surface Settings Soft Lower %d Rotary", ROTARY)                                                         \
    X(SurfaceSettingsSoftLower2Rotary, SurfaceSettingsSoftLowerRotary, 2,                                              \
      "Control Surface Settings Soft Lower %d Rotary", ROTARY)                                                         \
    X(SurfaceSettingsSoftLower3Rotary, SurfaceSettingsSoftLowerRotary, 3,                                              \
      "Control Surface Settings Soft Lower %d Rotary", ROTARY)                                                         \
    X(SurfaceSettingsSoftLower1RotaryLED, SurfaceSettingsSoftLowerRotaryLED, 1,                                        \
      "Control Surface Settings Soft Lower %d Rotary LED", LED)                                                        \
    X(SurfaceSettingsSoftLower2RotaryLED, SurfaceSettingsSoftLowerRotaryLED, 2,                                        \
      "Control Surface Settings Soft Lower %d Rotary LED", LED)                                                        \
    X(SurfaceSettingsSoftLower3RotaryLED, SurfaceSettingsSoftLowerRotaryLED, 3,                                        \
      "Control Surface Settings Soft Lower %d Rotary LED", LED)
