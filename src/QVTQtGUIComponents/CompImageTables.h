// Where every picture of the compressor models lives: one row a getter of
// cCompImages. Paths start at the resource root, so the store can be pointed
// at another root (":" in the program). Rotary rows carry their geometry:
// steps, degrees per step and the pointer's offset in degrees; both margins
// are 0 throughout.
#pragma once

// The folder prefixes are macros holding string literals because the tables join them to file
// names by literal concatenation: KV_COMP_SHARED "Ducker_Logo.png" becomes
// /CompSkins/Ducker_Logo.png, and :/CompSkins/Ducker_Logo.png once the root ":" stands in front. A
// constexpr variable could not be joined this way, and without its closing slash a prefix would
// run into the file name. A table expands its prefixes at the place where the table is used, so
// they must still be defined there. This folder supplies four single images and both pictures of
// the histogram switch.
#define KV_COMP_SHARED "/CompSkins/"
// Lies inside the shared folder, so moving /CompSkins/ means changing both prefixes; the folders
// below have top folders of their own. The red, blue and green knobs here share one geometry: 135
// steps of 2 degrees make a travel of 270, and from the offset of 225 that reaches 495, which is
// 135 after a full turn. The middle of the travel is 360, so the range lies evenly about zero. To
// keep it so after a change of steps or degrees, set the offset to 360 less half the travel, here
// 360 - 135 = 225.
#define KV_COMP_27J "/CompSkins/27J/"
// The VU row built on this folder ends its prefix in VUMeter/VUMeter, where the first word is a
// folder and the second begins the file name. Its 69 frames therefore run from
// /Comp27VUSkins/27VU/VUMeter/VUMeter_1.png to VUMeter_69.png. Code that counts from zero has to
// add one: index 0 reads _1, index 68 reads _69, and there is no _0. The row's lookup is a bare
// identifier and not a string, so it must be declared wherever an expansion uses that argument as
// a value.
#define KV_COMP_27VU "/Comp27VUSkins/27VU/"
// Several getters share files here, so replacing one picture can change more than one control. The
// two-state and three-state vertical switches both use the Up and Down pictures, but Down is state
// 1 of the first and state 2 of the second, with Mid between them. The empty third file of a
// two-state row is a filler, and the state count says not to load it. The two rotaries also share
// all their pictures and differ in geometry alone: 135 steps of 2 degrees and 6 steps of 45 both
// travel 270, so the offset of 225 suits both.
#define KV_COMP_OPTO "/CompOptoSkins/Opto/"
// Silver and Old pictures lie side by side in this folder, and the file names follow no single
// rule. For texts and push buttons the silver file carries the suffix _silver and the old one has
// none; for backgrounds and dials the silver file is plain and the old one ends in _old. The
// toggles differ in the stem as well, Toggle_switch_1.png against toggle_1_old.png. A name
// therefore cannot be worked out from its partner, and each row spells out its own. Qt resource
// names are case-sensitive, so the small t matters.
#define KV_COMP_A76 "/Comp76AmplifierSkins/76_Amplifier/"
// The meter pictures of the silver look have a top folder of their own, apart from its dials and
// buttons, although the second folder is again called 76_Amplifier. The compound background lies
// directly in this folder, while the 76 frames are one level deeper, the last being
// /Comp76AmplifierVUMeterSilverSkins/76_Amplifier/VUMeterSilver/VUMeter_76.png. The word Silver
// thus appears in the top folder, in the frame folder and in the background's name, but not in the
// names of the frames. Changing this prefix moves the background and the frames together and
// leaves the controls where they are.
#define KV_COMP_A76_VU_SILVER "/Comp76AmplifierVUMeterSilverSkins/76_Amplifier/"
// The old look is the unmarked one on disk: neither this folder nor its frame folder says Old, and
// just the getters and this macro do. Its background is called VUCompoundBackground.png, exactly
// like the Opto one, so the folder in front is all that tells the two apart, and a mix-up of
// prefixes would still give a path that exists. The same goes for the frames, since both meters
// use VUMeter/VUMeter as the rest of the prefix: frame 76 exists under both folders, but frame 77
// is listed for Opto alone, which has 117.
#define KV_COMP_A76_VU_OLD "/Comp76AmplifierVUMeterSkins/76_Amplifier/"
// Blue is a look of the meter alone: this folder feeds one compound background and one row of
// frames, and there are no blue dials, texts or switches in the tables. The silver, old and blue
// rows each have 76 frames and name the same level lookup, so a level picks the same frame number
// in whichever look is shown. Keep the three counts equal. If one set were redrawn with more or
// fewer frames, the shared lookup would no longer suit all three, and that set would need a lookup
// of its own.
#define KV_COMP_A76_VU_BLUE "/Comp76AmplifierVUMeterBlueSkins/76_Amplifier/"
// The LEDs of this folder share their dark pictures. The round red and orange ones both read
// Red_led_off.png, and the square red, orange and green ones all read Square_LED_Off.png, so five
// rows need two off files and five on files. An edit to a dark picture therefore shows on each
// lamp of its shape. Getter and file may also name the colour differently:
// GetDynaCompSquareOrangeLED lights Square_LED_Yellow_On.png, while the round orange one lights
// Orange_led_on.png. Look a file up by its row and not by the colour in the getter.
#define KV_COMP_DYNACOMP "/CompDynaCompSkins/DynaComp/"
// Covers the backgrounds, switches and dials of this model and the compound background of its
// meter, but not the meter frames. Those three rows write their paths out in full, each with its
// own top folder, so changing this prefix leaves their 3 x 117 = 351 frames where they are.
// GetLevelAmpRotary and GetLevelAmpVURotary read the same three pictures with different geometry.
// The second makes 2 steps of 45 degrees from an offset of 315, so its pointer stands at 315, 360
// and 405, which is 45 to the left, upright zero and 45 beyond it in terms of angle.
#define KV_COMP_LEVELAMP "/LevelAmpSkins/LevelAmp/"
// Four rotaries read the same three pictures here, and their geometry is what sets them apart.
// Steps count the moves between positions and not the positions, so GetBus6SteppedRotary has 5 and
// GetBus4SteppedRotary has 3. The first travels 5 x 30 = 150 degrees, from 285 to 435, and the
// second 3 x 30 = 90, from 315 to 405; both are centred on 360. The meter's compound background
// lies among its 113 frames in VUMeter/, and its name also begins with VUMeter, but it has no
// underscore and number and so cannot clash with a frame.
#define KV_COMP_BUS "/CompBusSkins/Bus/"
// The logo rows carry a size, a type and a word but no folder, so this prefix has to be put in
// front when a path is made. The row (45, Bus, "BUS") stands for GetGraph45LogoBusOff with
// BUS_Off_45x45.png and GetGraph45LogoBusOn with BUS_On_45x45.png. Type and word are separate
// arguments because they can differ, here in case alone: the type is pasted into the getter's name
// and the word is already a string. The 27 rows make 54 getters. Peak, RMS and Ducker have no row
// of size 130, so no such getter exists for them.
#define KV_COMP_LOGO_FOLDER "/CompGraphLogos/GraphLogos/"

//   X(getter, path)
#define KV_COMP_SINGLE_IMAGES(X)                                                                                       \
    X(GetSkinnedBackground, KV_COMP_SHARED "Trimmd_Background_Comp.png")                                               \
    X(GetManualPeakWatermark, KV_COMP_SHARED "Manual_Peak.png")                                                        \
    X(GetManualRMSWatermark, KV_COMP_SHARED "Manual_RMS.png")                                                          \
    X(GetDuckerLogo, KV_COMP_SHARED "Ducker_Logo.png")                                                                 \
    X(Get27JBackground, KV_COMP_27J "Background.png")                                                                  \
    X(Get27VUBackground, KV_COMP_27VU "Background.png")                                                                \
    X(GetOptoBackgroundOff, KV_COMP_OPTO "Background_Off.png")                                                         \
    X(GetOptoBackgroundOn, KV_COMP_OPTO "Background_On.png")                                                           \
    X(GetOptoTextInputOff, KV_COMP_OPTO "Text_Input_Off.png")                                                          \
    X(GetOptoTextInputOn, KV_COMP_OPTO "Text_Input_On.png")                                                            \
    X(GetOptoTextFastLit, KV_COMP_OPTO "Text_Fast_Lit.png")                                                            \
    X(GetOptoTextMedLit, KV_COMP_OPTO "Text_Med_Lit.png")                                                              \
    X(GetOptoTextSlowLit, KV_COMP_OPTO "Text_Slow_Lit.png")                                                            \
    X(GetOptoTextBurnOff, KV_COMP_OPTO "Text_Burn_Off.png")                                                            \
    X(GetOptoTextBurnOn, KV_COMP_OPTO "Text_Burn_On.png")                                                              \
    X(GetOptoTextTransientOff, KV_COMP_OPTO "Text_Transient_Off.png")                                                  \
    X(GetOptoTextTransientOn, KV_COMP_OPTO "Text_Transient_On.png")                                                    \
    X(GetOptoVUCompoundBackground, KV_COMP_OPTO "VUCompoundBackground.png")                                            \
    X(GetAmplifier76BackgroundSilver, KV_COMP_A76 "Background.png")                                                    \
    X(GetAmplifier76BackgroundOld, KV_COMP_A76 "Background_old.png")                                                   \
    X(GetAmplifier76AttackOnSilver, KV_COMP_A76 "Attack_text_on_silver.png")                                           \
    X(GetAmplifier76AttackOnOld, KV_COMP_A76 "Attack_text_on.png")                                                     \
    X(GetAmplifier76AttackOffSilver, KV_COMP_A76 "Attack_text_off_silver.png")                                         \
    X(GetAmplifier76AttackOffOld, KV_COMP_A76 "Attack_text_off.png")                                                   \
    X(GetAmplifier76ReleaseOnSilver, KV_COMP_A76 "Release_text_on_silver.png")                                         \
    X(GetAmplifier76ReleaseOnOld, KV_COMP_A76 "Release_text_on.png")                                                   \
    X(GetAmplifier76ReleaseOffSilver, KV_COMP_A76 "Release_text_off_silver.png")                                       \
    X(GetAmplifier76ReleaseOffOld, KV_COMP_A76 "Release_text_off.png")                                                 \
    X(GetAmplifier76InputOnSilver, KV_COMP_A76 "Input_text_on_silver.png")                                             \
    X(GetAmplifier76InputOnOld, KV_COMP_A76 "Input_text_on.png")                                                       \
    X(GetAmplifier76InputOffSilver, KV_COMP_A76 "Input_text_off_silver.png")                                           \
    X(GetAmplifier76InputOffOld, KV_COMP_A76 "Input_text_off.png")                                                     \
    X(GetAmplifier76OutputOnSilver, KV_COMP_A76 "Output_text_on_silver.png")                                           \
    X(GetAmplifier76OutputOnOld, KV_COMP_A76 "Output_text_on.png")                                                     \
    X(GetAmplifier76OutputOffSilver, KV_COMP_A76 "Output_text_off_silver.png")                                         \
    X(GetAmplifier76OutputOffOld, KV_COMP_A76 "Output_text_off.png")                                                   \
    X(GetAmplifier76AllOnSilver, KV_COMP_A76 "Buttons_vert_all_on_silver.png")                                         \
    X(GetAmplifier76AllOnOld, KV_COMP_A76 "Buttons_vert_all_on.png")                                                   \
    X(GetAmplifier76AllOffSilver, KV_COMP_A76 "Button_all_off_silver.png")                                             \
    X(GetAmplifier76AllOffOld, KV_COMP_A76 "Button_all_off.png")                                                       \
    X(GetAmplifier76SilverCompoundBackground, KV_COMP_A76_VU_SILVER "VUSilverCompoundBackground.png")                  \
    X(GetAmplifier76OldCompoundBackground, KV_COMP_A76_VU_OLD "VUCompoundBackground.png")                              \
    X(GetAmplifier76BlueCompoundBackground, KV_COMP_A76_VU_BLUE "VUCompoundBackgroundBlue.png")                        \
    X(GetDynaCompBackgroundOff, KV_COMP_DYNACOMP "Background_Off.png")                                                 \
    X(GetDynaCompBackgroundOn, KV_COMP_DYNACOMP "Background_On.png")                                                   \
    X(GetLevelAmpUnitABackground, KV_COMP_LEVELAMP "Rorizire_BG_UnitA.png")                                            \
    X(GetLevelAmpUnitBBackground, KV_COMP_LEVELAMP "Rorizire_BG_UnitB.png")                                            \
    X(GetLevelAmpVUCompoundBackground, KV_COMP_LEVELAMP "VUMeterVUBackground.png")                                     \
    X(GetBusBackgroundStereo, KV_COMP_BUS "BG.png")                                                                    \
    X(GetBusBackgroundMono, KV_COMP_BUS "BG_Mono.png")                                                                 \
    X(GetBusVUCompoundBackground, KV_COMP_BUS "VUMeter/VUMeterVUBackground.png")

// Switches whose up and down images of a state come from one file:
//   X(getter, states, state 0 file, state 1 file, state 2 file or "")
#define KV_COMP_SWITCHES(X)                                                                                            \
    X(Get27JSmallSwitch, 2, KV_COMP_27J "Small_out.png", KV_COMP_27J "Small_in.png", "")                               \
    X(Get27JKneeSwitch, 2, KV_COMP_27J "Knee_off.png", KV_COMP_27J "Knee_on.png", "")                                  \
    X(Get27VULeftSwitch, 2, KV_COMP_27VU "Button_up_left.png", KV_COMP_27VU "Button_down_left.png", "")                \
    X(Get27VUMidSwitch, 2, KV_COMP_27VU "Button_up_mid.png", KV_COMP_27VU "Button_down_mid.png", "")                   \
    X(Get27VURightSwitch, 2, KV_COMP_27VU "Button_up_right.png", KV_COMP_27VU "Button_down_right.png", "")             \
    X(GetOptoVerticalTwoStateSwitch, 2, KV_COMP_OPTO "Switch_Vertical_Up.png", KV_COMP_OPTO "Switch_Vertical_Down.png", \
      "")                                                                                                              \
    X(GetOptoVerticalThreeStateSwitch, 3, KV_COMP_OPTO "Switch_Vertical_Up.png", KV_COMP_OPTO "Switch_Vertical_Mid.png", \
      KV_COMP_OPTO "Switch_Vertical_Down.png")                                                                         \
    X(GetOptoSmallSwitch, 2, KV_COMP_OPTO "Small_Button_Off.png", KV_COMP_OPTO "Small_Button_On.png", "")              \
    X(GetAmplifier76Switch20Silver, 2, KV_COMP_A76 "Button_vert_20_off_silver.png",                                    \
      KV_COMP_A76 "Button_vert_20_on_silver.png", "")                                                                  \
    X(GetAmplifier76Switch20Old, 2, KV_COMP_A76 "Button_vert_20_off.png", KV_COMP_A76 "Button_vert_20_on.png", "")     \
    X(GetAmplifier76Switch12Silver, 2, KV_COMP_A76 "Button_vert_12_off_silver.png",                                    \
      KV_COMP_A76 "Button_vert_12_on_silver.png", "")                                                                  \
    X(GetAmplifier76Switch12Old, 2, KV_COMP_A76 "Button_vert_12_off.png", KV_COMP_A76 "Button_vert_12_on.png", "")     \
    X(GetAmplifier76Switch8Silver, 2, KV_COMP_A76 "Button_vert_8_off_silver.png",                                      \
      KV_COMP_A76 "Button_vert_8_on_silver.png", "")                                                                   \
    X(GetAmplifier76Switch8Old, 2, KV_COMP_A76 "Button_vert_8_off.png", KV_COMP_A76 "Button_vert_8_on.png", "")        \
    X(GetAmplifier76Switch4Silver, 2, KV_COMP_A76 "Button_vert_4_off_silver.png",                                      \
      KV_COMP_A76 "Button_vert_4_on_silver.png", "")                                                                   \
    X(GetAmplifier76Switch4Old, 2, KV_COMP_A76 "Button_vert_4_off.png", KV_COMP_A76 "Button_vert_4_on.png", "")        \
    X(GetAmplifier76GRSwitchSilver, 2, KV_COMP_A76 "Button_horiz_GR_off_silver.png",                                   \
      KV_COMP_A76 "Button_horiz_GR_on_silver.png", "")                                                                 \
    X(GetAmplifier76GRSwitchOld, 2, KV_COMP_A76 "Button_horiz_GR_off.png", KV_COMP_A76 "Button_horiz_GR_on.png", "")   \
    X(GetAmplifier76OutSwitchSilver, 2, KV_COMP_A76 "Button_horiz_OUT_off_silver.png",                                 \
      KV_COMP_A76 "Button_horiz_OUT_on_silver.png", "")                                                                \
    X(GetAmplifier76OutSwitchOld, 2, KV_COMP_A76 "Button_horiz_OUT_off.png", KV_COMP_A76 "Button_horiz_OUT_on.png",    \
      "")                                                                                                              \
    X(GetAmplifier76OffSwitchSilver, 2, KV_COMP_A76 "Button_horiz_OFF_off_silver.png",                                 \
      KV_COMP_A76 "Button_horiz_OFF_on_silver.png", "")                                                                \
    X(GetAmplifier76OffSwitchOld, 2, KV_COMP_A76 "Button_horiz_OFF_off.png", KV_COMP_A76 "Button_horiz_OFF_on.png",    \
      "")                                                                                                              \
    X(GetAmplifier76ABSwitchSilver, 2, KV_COMP_A76 "Toggle_switch_1.png", KV_COMP_A76 "Toggle_switch_2.png", "")       \
    X(GetAmplifier76ABSwitchOld, 2, KV_COMP_A76 "toggle_1_old.png", KV_COMP_A76 "toggle_2_old.png", "")                \
    X(GetDynaCompVerticalTwoStateSwitch, 2, KV_COMP_DYNACOMP "Switch_Vertical_Up.png",                                 \
      KV_COMP_DYNACOMP "Switch_Vertical_Down.png", "")                                                                 \
    X(GetLevelAmpSideChainSwitch, 2, KV_COMP_LEVELAMP "Button_Side_Chain.png",                                         \
      KV_COMP_LEVELAMP "Button_Side_Chain_Pressed.png", "")                                                            \
    X(GetLevelAmpVerticalTwoStateSwitch, 2, KV_COMP_LEVELAMP "Toggle_Up.png", KV_COMP_LEVELAMP "Toggle_Down.png", "")

// The histogram switch shows the other choice while pressed: its up and
// down images differ. Separate from the table above for that reason.
#define KV_COMP_HISTOGRAM_IMAGE KV_COMP_SHARED "Btn_GR_Histogram.png"
// This picture and the histogram one are each other's pressed look, so two files fill four places:
// up and down for each of the two states. A row of KV_COMP_SWITCHES has one file per state and
// would show the same picture pressed and released, hence two plain macros. Keep notes such as
// this one outside the tables. Lines ending in a backslash are joined before comments are removed,
// so a line comment inside a table would swallow the rows after it, and a missing backslash would
// end the table early.
#define KV_COMP_SPECTRAL_CREST_IMAGE KV_COMP_SHARED "Btn_GR_Spectral_Crest.png"

//   X(getter, background, active background, pointer, steps, degrees per step, pointer offset)
// The disabled background is the background read again.
#define KV_COMP_ROTARIES(X)                                                                                            \
    X(Get27JRedRotary, KV_COMP_27J "Red_Knob.png", KV_COMP_27J "Red_Knob_sel.png", KV_COMP_27J "Red_Knob_pointer.png", \
      135, 2, 225)                                                                                                     \
    X(Get27JBlueRotary, KV_COMP_27J "Blue_Knob.png", KV_COMP_27J "Blue_Knob_sel.png",                                  \
      KV_COMP_27J "Blue_Knob_pointer.png", 135, 2, 225)                                                                \
    X(Get27JGreenRotary, KV_COMP_27J "Green_Knob.png", KV_COMP_27J "Green_Knob_sel.png",                               \
      KV_COMP_27J "Green_Knob_pointer.png", 135, 2, 225)                                                               \
    X(Get27VUSmallRotary, KV_COMP_27VU "Small_Rotary_Off.png", KV_COMP_27VU "Small_Rotary_On.png",                     \
      KV_COMP_27VU "Small_Rotary_Marker.png", 135, 2, 225)                                                             \
    X(Get27VULargeRotary, KV_COMP_27VU "Large_Rotary_Off.png", KV_COMP_27VU "Large_Rotary_On.png",                     \
      KV_COMP_27VU "Large_Rotary_Marker.png", 135, 2, 225)                                                             \
    X(GetOptoRotary, KV_COMP_OPTO "Rotary_Background_Off.png", KV_COMP_OPTO "Rotary_Background_On.png",                \
      KV_COMP_OPTO "Rotary_Pointer.png", 135, 2, 225)                                                                  \
    X(GetOptoSteppedRotary, KV_COMP_OPTO "Rotary_Background_Off.png", KV_COMP_OPTO "Rotary_Background_On.png",         \
      KV_COMP_OPTO "Rotary_Pointer.png", 6, 45, 225)                                                                   \
    X(GetAmplifier76SmallAttackRotarySilver, KV_COMP_A76 "Attack_dial_off.png", KV_COMP_A76 "Attack_dial_on.png",      \
      KV_COMP_A76 "Attack_dial_pointer.png", 152, 2, 208)                                                              \
    X(GetAmplifier76SmallAttackRotaryOld, KV_COMP_A76 "Attack_dial_off_old.png", KV_COMP_A76 "Attack_dial_on_old.png", \
      KV_COMP_A76 "Attack_dial_pointer.png", 152, 2, 208)                                                              \
    X(GetAmplifier76SmallReleaseRotarySilver, KV_COMP_A76 "Release_dial_off.png", KV_COMP_A76 "Release_dial_on.png",   \
      KV_COMP_A76 "Release_dial_pointer.png", 152, 2, 208)                                                             \
    X(GetAmplifier76SmallReleaseRotaryOld, KV_COMP_A76 "Release_dial_off_old.png",                                     \
      KV_COMP_A76 "Release_dial_on_old.png", KV_COMP_A76 "Release_dial_pointer.png", 152, 2, 208)                      \
    X(GetAmplifier76LargeInputRotarySilver, KV_COMP_A76 "Input_dial_off.png", KV_COMP_A76 "Input_dial_on.png",         \
      KV_COMP_A76 "Input_Output_dial_pointer_silver.png", 160, 2, 200)                                                 \
    X(GetAmplifier76LargeInputRotaryOld, KV_COMP_A76 "Input_dial_off_old.png", KV_COMP_A76 "Input_dial_on_old.png",    \
      KV_COMP_A76 "Input_dial_pointer.png", 160, 2, 200)                                                               \
    X(GetAmplifier76LargeOutputRotarySilver, KV_COMP_A76 "Output_dial_off.png", KV_COMP_A76 "Output_dial_on.png",      \
      KV_COMP_A76 "Input_Output_dial_pointer_silver.png", 160, 2, 200)                                                 \
    X(GetAmplifier76LargeOutputRotaryOld, KV_COMP_A76 "Output_dial_off_old.png", KV_COMP_A76 "Output_dial_on_old.png", \
      KV_COMP_A76 "Output_dial_pointer.png", 160, 2, 200)                                                              \
    X(GetDynaCompRotary, KV_COMP_DYNACOMP "Rotary_Background_Off.png", KV_COMP_DYNACOMP "Rotary_Background_On.png",    \
      KV_COMP_DYNACOMP "Rotary_Pointer.png", 135, 2, 225)                                                              \
    X(GetLevelAmpRotary, KV_COMP_LEVELAMP "Rotary_Off.png", KV_COMP_LEVELAMP "Rotary_Active.png",                      \
      KV_COMP_LEVELAMP "Rotary_Pointer.png", 135, 2, 225)                                                              \
    X(GetLevelAmpVURotary, KV_COMP_LEVELAMP "Rotary_Off.png", KV_COMP_LEVELAMP "Rotary_Active.png",                    \
      KV_COMP_LEVELAMP "Rotary_Pointer.png", 2, 45, 315)                                                               \
    X(GetLevelAmpR37Rotary, KV_COMP_LEVELAMP "Potentiometer_Dial_Off.png",                                             \
      KV_COMP_LEVELAMP "Potentiometer_Dial_Active.png", KV_COMP_LEVELAMP "Potentiometer_Pointer.png", 135, 2, 225)     \
    X(GetBusRotary, KV_COMP_BUS "Rotary_BG.png", KV_COMP_BUS "Rotary_Active.png", KV_COMP_BUS "Rotary_Pointer.png",    \
      150, 2, 210)                                                                                                     \
    X(GetBus6SteppedRotary, KV_COMP_BUS "Rotary_BG.png", KV_COMP_BUS "Rotary_Active.png",                              \
      KV_COMP_BUS "Rotary_Pointer.png", 5, 30, 285)                                                                    \
    X(GetBus5SteppedRotary, KV_COMP_BUS "Rotary_BG.png", KV_COMP_BUS "Rotary_Active.png",                              \
      KV_COMP_BUS "Rotary_Pointer.png", 4, 32, 295)                                                                    \
    X(GetBus4SteppedRotary, KV_COMP_BUS "Rotary_BG.png", KV_COMP_BUS "Rotary_Active.png",                              \
      KV_COMP_BUS "Rotary_Pointer.png", 3, 30, 315)

//   X(getter, off, on)
#define KV_COMP_LEDS(X)                                                                                                \
    X(Get27JGreenLED, KV_COMP_27J "Green_led_off.png", KV_COMP_27J "Green_led_on.png")                                 \
    X(Get27JOrangeLED, KV_COMP_27J "Yellow_led_off.png", KV_COMP_27J "Yellow_led_on.png")                              \
    X(Get27JRedLED, KV_COMP_27J "Red_led_off.png", KV_COMP_27J "Red_led_on.png")                                       \
    X(Get27VURedLED, KV_COMP_27VU "LED_Off.png", KV_COMP_27VU "LED_On.png")                                            \
    X(GetDynaCompRedLED, KV_COMP_DYNACOMP "Red_led_off.png", KV_COMP_DYNACOMP "Red_led_on.png")                        \
    X(GetDynaCompOrangeLED, KV_COMP_DYNACOMP "Red_led_off.png", KV_COMP_DYNACOMP "Orange_led_on.png")                  \
    X(GetDynaCompSquareRedLED, KV_COMP_DYNACOMP "Square_LED_Off.png", KV_COMP_DYNACOMP "Square_LED_Red_On.png")        \
    X(GetDynaCompSquareOrangeLED, KV_COMP_DYNACOMP "Square_LED_Off.png", KV_COMP_DYNACOMP "Square_LED_Yellow_On.png")  \
    X(GetDynaCompSquareGreenLED, KV_COMP_DYNACOMP "Square_LED_Off.png", KV_COMP_DYNACOMP "Square_LED_Green_On.png")

// Frame i of n is the prefix, "_i" and ".png", i from 1.
//   X(getter, frames, name prefix, level lookup)
#define KV_COMP_VU_METERS(X)                                                                                           \
    X(Get27VUImages, 69, KV_COMP_27VU "VUMeter/VUMeter", COMP_27_VU_METER_LOOKUP)                                      \
    X(GetOptoVUImages, 117, KV_COMP_OPTO "VUMeter/VUMeter", COMP_OPTO_VU_METER_LOOKUP)                                 \
    X(GetAmplifier76VUSilverImages, 76, KV_COMP_A76_VU_SILVER "VUMeterSilver/VUMeter",                                 \
      COMP_AMPLIFIER_76_VU_METER_LOOKUP)                                                                               \
    X(GetAmplifier76VUOldImages, 76, KV_COMP_A76_VU_OLD "VUMeter/VUMeter", COMP_AMPLIFIER_76_VU_METER_LOOKUP)          \
    X(GetAmplifier76VUBlueImages, 76, KV_COMP_A76_VU_BLUE "VUMeterBlue/VUMeter", COMP_AMPLIFIER_76_VU_METER_LOOKUP)    \
    X(GetLevelAmpVUImagesGR, 117, "/LevelAmpVUGRSkins/LevelAmp/VUMeterGR/VUMeter", COMP_LEVEL_AMP_VU_METER_LOOKUP)     \
    X(GetLevelAmpVUImagesOut, 117, "/LevelAmpVUOutSkins/LevelAmp/VUMeterOut/VUMeter", COMP_LEVEL_AMP_VU_METER_LOOKUP)  \
    X(GetLevelAmpVUImagesOutPlus, 117, "/LevelAmpVUOutPlusSkins/LevelAmp/VUMeterPlus10/VUMeter",                       \
      COMP_LEVEL_AMP_VU_METER_LOOKUP)                                                                                  \
    X(GetBusVUImages, 113, KV_COMP_BUS "VUMeter/VUMeter", COMP_BUS_VU_METER_LOOKUP)

// The type logos, each an off and an on getter GetGraph<S>Logo<T><Off|On>
// reading <W>_<Off|On>_<S>x<S>.png.
//   X(size S, type T, file word W)
#define KV_COMP_LOGOS(X)                                                                                               \
    X(45, 1176, "1176")                                                                                                \
    X(65, 1176, "1176")                                                                                                \
    X(130, 1176, "1176")                                                                                               \
    X(45, DynaComp, "Bruvik")                                                                                          \
    X(65, DynaComp, "Bruvik")                                                                                          \
    X(130, DynaComp, "Bruvik")                                                                                         \
    X(45, Opto, "Opto")                                                                                                \
    X(65, Opto, "Opto")                                                                                                \
    X(130, Opto, "Opto")                                                                                               \
    X(45, 27J, "27J")                                                                                                  \
    X(65, 27J, "27J")                                                                                                  \
    X(130, 27J, "27J")                                                                                                 \
    X(45, 27VU, "27VU")                                                                                                \
    X(65, 27VU, "27VU")                                                                                                \
    X(130, 27VU, "27VU")                                                                                               \
    X(45, Peak, "Peak")                                                                                                \
    X(65, Peak, "Peak")                                                                                                \
    X(45, RMS, "RMS")                                                                                                  \
    X(65, RMS, "RMS")                                                                                                  \
    X(45, Ducker, "Ducker")                                                                                            \
    X(65, Ducker, "Ducker")                                                                                            \
    X(45, LevelAmp, "LevelAmp")                                                                                        \
    X(65, LevelAmp, "LevelAmp")                                                                                        \
    X(130, LevelAmp, "LevelAmp")                                                                                       \
    X(45, Bus, "BUS")                                                                                                  \
    X(65, Bus, "BUS")                                                                                                  \
    X(130, Bus, "BUS")
