// Names of the user permissions. The values are stored in profile files and
// sent in profile messages in value order, so a value never changes meaning.
#pragma once

#include "Constants/UserPermissionTexts.h"

constexpr eUserPermissions PERMISSION_0_AUDIO_SETTINGS = eUserPermissions(0);
constexpr eUserPermissions PERMISSION_1_CONTROL_SETUP = eUserPermissions(1);
constexpr eUserPermissions PERMISSION_2_SHOW_MANAGER = eUserPermissions(2);
constexpr eUserPermissions PERMISSION_3_LIBRARY_MANAGER = eUserPermissions(3);
constexpr eUserPermissions PERMISSION_4_CONFIGURATION = eUserPermissions(4);
constexpr eUserPermissions PERMISSION_5_UTILITY = eUserPermissions(5);
constexpr eUserPermissions PERMISSION_6_ROTARY_FUNCTION_KEYS = eUserPermissions(6);
constexpr eUserPermissions PERMISSION_7_SEL_KEYS = eUserPermissions(7);
constexpr eUserPermissions PERMISSION_8_MIX_KEYS = eUserPermissions(8);
constexpr eUserPermissions PERMISSION_9_INPUT_NAME_AND_COLOUR = eUserPermissions(9);
constexpr eUserPermissions PERMISSION_10_PREAMP = eUserPermissions(10);
constexpr eUserPermissions PERMISSION_11_TRIM = eUserPermissions(11);
constexpr eUserPermissions PERMISSION_12_EQ = eUserPermissions(12);
constexpr eUserPermissions PERMISSION_13_DYNAMICS = eUserPermissions(13);
constexpr eUserPermissions PERMISSION_14_INPUT_DELAY = eUserPermissions(14);
constexpr eUserPermissions PERMISSION_15_INPUT_GANGING = eUserPermissions(15);
constexpr eUserPermissions PERMISSION_16_MIX_NAME_AND_COLOUR = eUserPermissions(16);
constexpr eUserPermissions PERMISSION_17_EXT_IN = eUserPermissions(17);
constexpr eUserPermissions PERMISSION_18_PEQ = eUserPermissions(18);
constexpr eUserPermissions PERMISSION_19_NEQ = eUserPermissions(19);
constexpr eUserPermissions PERMISSION_20_COMPRESSOR = eUserPermissions(20);
constexpr eUserPermissions PERMISSION_21_MIX_DELAY = eUserPermissions(21);
constexpr eUserPermissions PERMISSION_22_MIX_GANGING = eUserPermissions(22);
constexpr eUserPermissions PERMISSION_23_DCA_NAME_AND_COLOUR = eUserPermissions(23);
constexpr eUserPermissions PERMISSION_24_DCA_OPTION = eUserPermissions(24);
constexpr eUserPermissions PERMISSION_25_FX_NAME_AND_COLOUR = eUserPermissions(25);
constexpr eUserPermissions PERMISSION_26_FX_PARAMETERS = eUserPermissions(26);
constexpr eUserPermissions PERMISSION_27_CHANNEL_ROUTING = eUserPermissions(27);
constexpr eUserPermissions PERMISSION_28_DCA_ASSIGNMENTS = eUserPermissions(28);
constexpr eUserPermissions PERMISSION_29_CHANNEL_PAN = eUserPermissions(29);
constexpr eUserPermissions PERMISSION_30_INPUT_PATCHBAY = eUserPermissions(30);
constexpr eUserPermissions PERMISSION_31_OUTPUT_AND_FX_PATCHBAY = eUserPermissions(31);
constexpr eUserPermissions PERMISSION_32_LIBRARIES = eUserPermissions(32);
constexpr eUserPermissions PERMISSION_33_SCENE_EDIT = eUserPermissions(33);
constexpr eUserPermissions PERMISSION_34_SCENE_STORE = eUserPermissions(34);
constexpr eUserPermissions PERMISSION_35_SCENE_RECALL = eUserPermissions(35);
constexpr eUserPermissions PERMISSION_36_MIDI_STRIP = eUserPermissions(36);
constexpr eUserPermissions PERMISSION_37_MIDI_STRIP_NAME_AND_COLOUR = eUserPermissions(37);
constexpr eUserPermissions PERMISSION_38_LANGUAGE = eUserPermissions(38);
constexpr eUserPermissions PERMISSION_39_MUTE_GROUP_ASSIGNMENT = eUserPermissions(39);
constexpr eUserPermissions PERMISSION_40_REMOTE_SETUP = eUserPermissions(40);
constexpr eUserPermissions PERMISSION_41_VIRTUAL_SOUNDCHECK = eUserPermissions(41);
constexpr eUserPermissions PERMISSION_42_IP_CONTROLLER_SETUP = eUserPermissions(42);
constexpr eUserPermissions PERMISSION_43_IP_CONTROLLER_SIMULATOR = eUserPermissions(43);
constexpr eUserPermissions PERMISSION_44_SOURCE_SELECT = eUserPermissions(44);
constexpr eUserPermissions PERMISSION_45_AMM_SETUP = eUserPermissions(45);
constexpr eUserPermissions PERMISSION_46_AMM_CONFIGURATION = eUserPermissions(46);
constexpr eUserPermissions PERMISSION_47_AMM_CONTROLS = eUserPermissions(47);
constexpr eUserPermissions PERMISSION_48_ROLES = eUserPermissions(48);
constexpr eUserPermissions PERMISSION_49_UNNAMED = eUserPermissions(49);
constexpr eUserPermissions PERMISSION_50_MCA = eUserPermissions(50);
constexpr eUserPermissions PERMISSION_51_STARTUP_SCENE = eUserPermissions(51);
constexpr eUserPermissions PERMISSION_52_RTA_SETUP = eUserPermissions(52);
constexpr eUserPermissions PERMISSION_53_MIDI_SECURITY = eUserPermissions(53);
