// The controls of the surface's channel processing section (preamp,
// filters, insert, parametric EQ, the soft rotaries and pages beside the
// screen), of its settings section and a few more keys, each a row from
// which cQmlAssignmentsUtility makes a name method qmlControlSurface<Kind>Name
// and a link method createControlSurface<Kind>Link. Links: SWITCH both ways
// with sync at 0x1000, LED one way with sync, ROTARY the range and then the
// value of a continuous controller. Odd spellings ("Editor QML", "Proc",
// "Endcoder", LEDs without "PEQ") are the names the surface and its views
// already use and are kept.
#pragma once

// X(Kind, driver name, surface object, link): no arguments.
#define KV_QML_SECTION_LINKS(X)                                                                                        \
    X(48VSwitch, "Editor QML Control Surface 48V Switch", "Control Surface 48V Switch", SWITCH)                        \
    X(PadSwitch, "Editor QML Control Surface Pad Switch", "Control Surface Pad Switch", SWITCH)                        \
    X(PolaritySwitch, "Editor QML Control Surface Polarity Switch", "Control Surface Polarity Switch", SWITCH)         \
    X(HPFInSwitch, "Editor QML Control Surface HPF In Switch", "Control Surface HPF In Switch", SWITCH)                \
    X(LPFInSwitch, "Editor QML Control Surface LPF In Switch", "Control Surface LPF In Switch", SWITCH)                \
    X(InsertInSwitch, "Editor QML Control Surface Insert In Switch", "Control Surface Insert In Switch", SWITCH)       \
    X(PreampPeakLED, "Editor Qml Control Surface Preamp Peak LED", "Control Surface Preamp Peak LED", LED)             \
    X(InsertAssignedLED, "Editor Qml Control Surface Insert Assigned LED", "Control Surface Insert Assigned LED", LED) \
    X(GainRotaryLED, "Editor Qml Control Surface Gain Rotary LED", "Control Surface Preamp Gain Rotary LED", LED)      \
    X(TrimRotaryLED, "Editor Qml Control Surface Trim Rotary LED", "Control Surface Preamp Trim Rotary LED", LED)      \
    X(HPFRotaryLED, "Editor Qml Control Surface HPF Rotary LED", "Control Surface HPF Freq Rotary LED", LED)           \
    X(LPFRotaryLED, "Editor Qml Control Surface LPF Rotary LED", "Control Surface LPF Freq Rotary LED", LED)           \
    X(PreampGainRotary, "Editor Qml Control Surface Preamp Gain Rotary", "Control Surface Preamp Gain Rotary", ROTARY) \
    X(PreampTrimRotary, "Editor Qml Control Surface Preamp Trim Rotary", "Control Surface Preamp Trim Rotary", ROTARY) \
    X(HPFRotary, "Editor Qml Control Surface HPF Rotary", "Control Surface HPF Rotary", ROTARY)                        \
    X(LPFRotary, "Editor Qml Control Surface LPF Rotary", "Control Surface LPF Rotary", ROTARY)                        \
    X(PEQLFFreqRotary, "Editor Qml Control Surface PEQ LF Freq Rotary",                                                \
      "Control Surface PEQ LF Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(PEQLFWidthRotary, "Editor Qml Control Surface PEQ LF Width Rotary",                                              \
      "Control Surface PEQ LF Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(PEQLFGainRotary, "Editor Qml Control Surface PEQ LF Gain Rotary", "Control Surface PEQ LF Gain Rotary", ROTARY)  \
    X(PEQLFFreqRotaryLED, "Editor Qml Control Surface PEQ LF Freq Rotary LED", "Control Surface LF Freq Rotary LED",   \
      LED)                                                                                                             \
    X(PEQLFWidthRotaryLED, "Editor Qml Control Surface PEQ LF Width Rotary LED",                                       \
      "Control Surface LF Width Rotary LED", LED)                                                                      \
    X(PEQLFGainRotaryLED, "Editor Qml Control Surface PEQ LF Gain Rotary LED", "Control Surface LF Gain Rotary LED",   \
      LED)                                                                                                             \
    X(PEQLMFreqRotary, "Editor Qml Control Surface PEQ LM Freq Rotary",                                                \
      "Control Surface PEQ LM Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(PEQLMWidthRotary, "Editor Qml Control Surface PEQ LM Width Rotary",                                              \
      "Control Surface PEQ LM Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(PEQLMGainRotary, "Editor Qml Control Surface PEQ LM Gain Rotary", "Control Surface PEQ LM Gain Rotary", ROTARY)  \
    X(PEQLMFreqRotaryLED, "Editor Qml Control Surface PEQ LM Freq Rotary LED", "Control Surface LM Freq Rotary LED",   \
      LED)                                                                                                             \
    X(PEQLMWidthRotaryLED, "Editor Qml Control Surface PEQ LM Width Rotary LED",                                       \
      "Control Surface LM Width Rotary LED", LED)                                                                      \
    X(PEQLMGainRotaryLED, "Editor Qml Control Surface PEQ LM Gain Rotary LED", "Control Surface LM Gain Rotary LED",   \
      LED)                                                                                                             \
    X(PEQHMFreqRotary, "Editor Qml Control Surface PEQ HM Freq Rotary",                                                \
      "Control Surface PEQ HM Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(PEQHMWidthRotary, "Editor Qml Control Surface PEQ HM Width Rotary",                                              \
      "Control Surface PEQ HM Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(PEQHMGainRotary, "Editor Qml Control Surface PEQ HM Gain Rotary", "Control Surface PEQ HM Gain Rotary", ROTARY)  \
    X(PEQHMFreqRotaryLED, "Editor Qml Control Surface PEQ HM Freq Rotary LED", "Control Surface HM Freq Rotary LED",   \
      LED)                                                                                                             \
    X(PEQHMWidthRotaryLED, "Editor Qml Control Surface PEQ HM Width Rotary LED",                                       \
      "Control Surface HM Width Rotary LED", LED)                                                                      \
    X(PEQHMGainRotaryLED, "Editor Qml Control Surface PEQ HM Gain Rotary LED", "Control Surface HM Gain Rotary LED",   \
      LED)                                                                                                             \
    X(PEQHFFreqRotary, "Editor Qml Control Surface PEQ HF Freq Rotary",                                                \
      "Control Surface PEQ HF Freq Width Rotary - Child 01", ROTARY)                                                   \
    X(PEQHFWidthRotary, "Editor Qml Control Surface PEQ HF Width Rotary",                                              \
      "Control Surface PEQ HF Freq Width Rotary - Child 02", ROTARY)                                                   \
    X(PEQHFGainRotary, "Editor Qml Control Surface PEQ HF Gain Rotary", "Control Surface PEQ HF Gain Rotary", ROTARY)  \
    X(PEQHFFreqRotaryLED, "Editor Qml Control Surface PEQ HF Freq Rotary LED", "Control Surface HF Freq Rotary LED",   \
      LED)                                                                                                             \
    X(PEQHFWidthRotaryLED, "Editor Qml Control Surface PEQ HF Width Rotary LED",                                       \
      "Control Surface HF Width Rotary LED", LED)                                                                      \
    X(PEQHFGainRotaryLED, "Editor Qml Control Surface PEQ HF Gain Rotary LED", "Control Surface HF Gain Rotary LED",   \
      LED)                                                                                                             \
    X(PEQInSwitch, "Editor Qml Control Surface PEQ In Switch", "Control Surface PEQ In Switch", SWITCH)                \
    X(PEQPeakLED, "Editor Qml Control Surface PEQ Peak LED", "Control Surface PEQ Peak LED", LED)                      \
    X(ProcessingSoftUpperPeakLED, "Editor Qml Control Surface Processing Soft Upper Peak LED",                         \
      "Control Surface Processing Soft Upper Peak LED", LED)                                                           \
    X(ProcessingSoftUpperInSwitch, "Editor Qml Control Surface Processing Soft Upper In Switch",                       \
      "Control Surface Processing Soft Upper In Switch", SWITCH)                                                       \
    X(ProcessingSoftUpperInLED, "Editor Qml Control Surface Processing Soft Upper In LED",                             \
      "Control Surface Processing Soft Upper In LED", LED)                                                             \
    X(ProcessingSoftLowerPeakLED, "Editor Qml Control Surface Processing Soft Lower Peak LED",                         \
      "Control Surface Processing Soft Lower Peak LED", LED)                                                           \
    X(ProcessingSoftLowerInSwitch, "Editor Qml Control Surface Processing Soft Lower In Switch",                       \
      "Control Surface Processing Soft Lower In Switch", SWITCH)                                                       \
    X(ProcessingSoftLowerInLED, "Editor Qml Control Surface Processing Soft Lower In LED",                             \
      "Control Surface Processing Soft Lower In LED", LED)                                                             \
    X(SettingsSoftUpperPeakLED, "Editor Qml Control Surface Settings Soft Upper Peak LED",                             \
      "Control Surface Settings Soft Upper Peak LED", LED)                                                             \
    X(SettingsSoftUpperInSwitch, "Editor Qml Control Surface Settings Soft Upper In Switch",                           \
      "Control Surface Settings Soft Upper In Switch", SWITCH)                                                         \
    X(SettingsSoftUpperInLED, "Editor Qml Control Surface Settings Soft Upper In LED",                                 \
      "Control Surface Settings Soft Upper In LED", LED)                                                               \
    X(SettingsSoftLowerPeakLED, "Editor Qml Control Surface Settings Soft Lower Peak LED",                             \
      "Control Surface Settings Soft Lower Peak LED", LED)                                                             \
    X(SettingsSoftLowerInSwitch, "Editor Qml Control Surface Settings Soft Lower In Switch",                           \
      "Control Surface Settings Soft Lower In Switch", SWITCH)                                                         \
    X(SettingsSoftLowerInLED, "Editor Qml Control Surface Settings Soft Lower In LED",                                 \
      "Control Surface Settings Soft Lower In LED", LED)                                                               \
    X(ProcessingViewSwitch, "Editor Qml Control Surface Processing View Switch",                                       \
      "Control Surface Processing View Switch", SWITCH)                                                                \
    X(ProcessingHelpSwitch, "Editor Qml Control Surface Processing Help Switch",                                       \
      "Control Surface Processing Help Switch", SWITCH)                                                                \
    X(LeftPrePostSwitch, "Editor Qml Control Surface Left Pre Post Switch", "Control Surface Left Pre Post Switch",    \
      SWITCH)                                                                                                          \
    X(MiddlePrePostSwitch, "Editor Qml Control Surface Middle Pre Post Switch",                                        \
      "Control Surface Middle Pre Post Switch", SWITCH)                                                                \
    X(LeftAssignSwitch, "Editor Qml Control Surface Left Assign Switch", "Control Surface Left Assign Switch", SWITCH) \
    X(MiddleAssignSwitch, "Editor Qml Control Surface Middle Assign Switch", "Control Surface Middle Assign Switch",   \
      SWITCH)                                                                                                          \
    X(SafesSwitch, "Editor Qml Control Surface Safes Switch", "Control Surface Safes Switch", SWITCH)                  \
    X(FreezeInLayersSwitch, "Editor Qml Control Surface Freeze In Layers Switch",                                      \
      "Control Surface Freeze In Layers Switch", SWITCH)                                                               \
    X(GEQFaderFlipSwitch, "Editor Qml Control Surface GEQ Fader Flip Switch", "Control Surface GEQ Fader Flip Switch", \
      SWITCH)

// X(Kind, Argument, driver name with %1, surface object with %02d, link):
// name and link methods both take the one int argument.
#define KV_QML_NUMBERED_SECTION_LINKS(X)                                                                               \
    X(ProcessingPageSwitch, PageNumber, "Editor QML Control Surface Processing Page %1 Switch",                        \
      "Control Surface Processing East Page %02d Switch", SWITCH)                                                      \
    X(SettingsPageSwitch, PageNumber, "Editor QML Control Surface Settings Page %1 Switch",                            \
      "Control Surface Settings East Page %02d Switch", SWITCH)                                                        \
    X(ViewSwitch, SwitchNumber, "Editor Qml Control Surface View %1 Switch", "Control Surface View %02d Switch",       \
      SWITCH)                                                                                                          \
    X(EncoderFunctionSwitch, SwitchNumber, "Editor Qml Control Surface Endcoder Function %1 Switch",                   \
      "Control Surface Encoder Function %02d Switch", SWITCH)

// X(Row, Control, driver name with %1, surface object with %d, link): the
// soft rotaries 1 to 3 of a row. The name method
// qmlControlSurface<Row><Control>Name takes RotaryNumber; each rotary has its
// own link method createControlSurface<Row><n><Control>Link.
#define KV_QML_SOFT_ROTARY_LINKS(X)                                                                                    \
    X(ProcessingSoftUpper, Rotary, "Editor Qml Control Surface Processing Soft Upper %1 Rotary",                       \
      "Control Surface Processing Soft Upper %d Rotary", ROTARY)                                                       \
    X(ProcessingSoftUpper, RotaryLED, "Editor Qml Control Surface Proc Soft Upper %1 Rotary LED",                      \
      "Control Surface Processing Soft Upper %d Rotary LED", LED)                                                      \
    X(ProcessingSoftLower, Rotary, "Editor Qml Control Surface Processing Soft Lower %1 Rotary",                       \
      "Control Surface Processing Soft Lower %d Rotary", ROTARY)                                                       \
    X(ProcessingSoftLower, RotaryLED, "Editor Qml Control Surface Proc Soft Lower %1 Rotary LED",                      \
      "Control Surface Processing Soft Lower %d Rotary LED", LED)                                                      \
    X(SettingsSoftUpper, Rotary, "Editor Qml Control Surface Settings Soft Upper %1 Rotary",                           \
      "Control Surface Settings Soft Upper %d Rotary", ROTARY)                                                         \
    X(SettingsSoftUpper, RotaryLED, "Editor Qml Control Surface Settings Soft Upper %1 Rotary LED",                    \
      "Control Surface Settings Soft Upper %d Rotary LED", LED)                                                        \
    X(SettingsSoftLower, Rotary, "Editor Qml Control Surface Settings Soft Lower %1 Rotary",                           \
      "Control Surface Settings Soft Lower %d Rotary", ROTARY)                                                         \
    X(SettingsSoftLower, RotaryLED, "Editor Qml Control Surface Settings Soft Lower %1 Rotary LED",                    \
      "Control Surface Settings Soft Lower %d Rotary LED", LED)
