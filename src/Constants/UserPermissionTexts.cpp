#include "Constants/UserPermissionTexts.h"

#include <QString>

const QString USER_PERMISSION_GROUP_NAMES[NUMBER_OF_USER_PERMISSION_GROUPS] = {
    QStringLiteral("Setup"),
    QStringLiteral("Memories"),
    QStringLiteral("Routing"),
    QStringLiteral("Input/Grp"),
    QStringLiteral("Mix"),
    QStringLiteral("FX"),
    QStringLiteral("DCA/MCA"),
    QStringLiteral("MIDI"),
    QStringLiteral("Mute Group"),
    QStringLiteral("IP Controller"),
    QStringLiteral("AMM"),
};

const QString USER_PERMISSION_NAMES[NUMBER_OF_USER_PERMISSIONS] = {
    QStringLiteral("Audio Settings"), // 0
    QStringLiteral("Control Setup"), // 1
    QStringLiteral("Show Manager"), // 2
    QStringLiteral("Library Manager"), // 3
    QStringLiteral("Configuration"), // 4
    QStringLiteral("Utility"), // 5
    QStringLiteral("Rotary Function Keys"), // 6
    QStringLiteral("Sel keys"), // 7
    QStringLiteral("Mix keys"), // 8
    QStringLiteral("Name and Colour"), // 9
    QStringLiteral("Preamp"), // 10
    QStringLiteral("Trim"), // 11
    QStringLiteral("EQ"), // 12
    QStringLiteral("Dynamics"), // 13
    QStringLiteral("Delay"), // 14
    QStringLiteral("Input Ganging"), // 15
    QStringLiteral("Name and Colour"), // 16
    QStringLiteral("Ext In"), // 17
    QStringLiteral("PEQ"), // 18
    QStringLiteral("NEQ"), // 19
    QStringLiteral("Compressor"), // 20
    QStringLiteral("Delay"), // 21
    QStringLiteral("Mix Ganging"), // 22
    QStringLiteral("Name and Colour"), // 23
    QStringLiteral("DCA Option"), // 24
    QStringLiteral("Name and Colour"), // 25
    QStringLiteral("Parameters"), // 26
    QStringLiteral("Channel Routing"), // 27
    QStringLiteral("Assignments"), // 28
    QStringLiteral("Channel Pan"), // 29
    QStringLiteral("Input Patchbay"), // 30
    QStringLiteral("Output and FX Patchbay"), // 31
    QStringLiteral("Libraries"), // 32
    QStringLiteral("Scene Edit"), // 33
    QStringLiteral("Scene Store"), // 34
    QStringLiteral("Scene Recall"), // 35
    QStringLiteral("MIDI Strip"), // 36
    QStringLiteral("MIDI Strip Name and Colour"), // 37
    QStringLiteral("Language"), // 38
    QStringLiteral("Assignment"), // 39
    QStringLiteral("Remote Setup"), // 40
    QStringLiteral("Virtual SoundCheck"), // 41
    QStringLiteral("Setup"), // 42
    QStringLiteral("Simulator"), // 43
    QStringLiteral("Source Select"), // 44
    QStringLiteral("Setup"), // 45
    QStringLiteral("Configuration"), // 46
    QStringLiteral("Controls"), // 47
    QStringLiteral("Roles"), // 48
    QString(), // 49
    QStringLiteral("MCA"), // 50
    QStringLiteral("VodAzuv Startup Scene"), // 51
    QStringLiteral("RTA Setup"), // 52
    QStringLiteral("MIDI Security"), // 53
};

const QString USER_PERMISSION_DESCRIPTIONS[NUMBER_OF_USER_PERMISSIONS] = {
    QStringLiteral("PAFL setup\nSIP setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\nGlobal Direct Output source\nAudio Sync settings"), // 0
    QStringLiteral("Strip assignment\nName and Colour setup screen\nSoftKey setup\nCustom Rotary\nDisplay Parameter Values On LCD\nNo Sends On Faders\nLayer Link\nMIDI Channel setup\nPreamp on Surface setup\nCustom Meter setup\nSpills setup"), // 1
    QStringLiteral("Show Store, Recall and management"), // 2
    QStringLiteral("Library Store and management"), // 3
    QStringLiteral("Bus configuration\nNetwork setup"), // 4
    QStringLiteral("Date and Time setup\nFirmware update"), // 5
    QStringLiteral("Gain, Pan, Custom key access"), // 6
    QStringLiteral("Strip Sel key access"), // 7
    QStringLiteral("Strip Mix key access"), // 8
    QStringLiteral("Name and Colour edit"), // 9
    QStringLiteral("Gain, Pad, 48V settings\nStereo Imaging"), // 10
    QStringLiteral("Trim and Polarity settings"), // 11
    QStringLiteral("Input Filter settings\nInput and Group PEQ settings\nGroup NEQ settings"), // 12
    QStringLiteral("Input Gate settings\nInput and Group Compressor settings"), // 13
    QStringLiteral("Input and Group Delay settings"), // 14
    QStringLiteral("Input and Group Ganging setup"), // 15
    QStringLiteral("Name and Colour edit"), // 16
    QStringLiteral("Preamp settings"), // 17
    QStringLiteral("Aux, Main and Matrix PEQ settings"), // 18
    QStringLiteral("Aux, Main and Matrix NEQ settings"), // 19
    QStringLiteral("Aux, Main and Matrix Compressor settings"), // 20
    QStringLiteral("Aux, Main and Matrix Delay settings"), // 21
    QStringLiteral("Aux, Main and Matrix Ganging setup"), // 22
    QStringLiteral("Name and Colour edit"), // 23
    QStringLiteral("Force DCA fader to 0dB"), // 24
    QStringLiteral("FX Send and Return Name and Colour edit"), // 25
    QStringLiteral("FX parameter screen access\nFX Unit PEQ"), // 26
    QStringLiteral("Input and Mix ON and Pre/Post assignment\nAux source setup\nFollow main pan setup"), // 27
    QStringLiteral("DCA Assignments"), // 28
    QStringLiteral("Input and Group to Main mix Pan settings"), // 29
    QStringLiteral("Channel source patching\nEnable/Disable ABCD input channel sources"), // 30
    QStringLiteral("Output socket and port patching\nInsert assignment\nFX patching\nI/O Port patching\nMONITOR Port patching\nVJ Stereo Linking"), // 31
    QStringLiteral("Library Store/Recall"), // 32
    QStringLiteral("Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\nCrossfade Time edit\nEmbedded Recall edit\nLock Scene\nScene Options"), // 33
    QStringLiteral("Store scene\nNew scene\nUpdate scene range"), // 34
    QStringLiteral("Go\nUndo Go"), // 35
    QStringLiteral("MIDI Strip settings"), // 36
    QStringLiteral("MIDI Strip Name and Colour edit"), // 37
    QStringLiteral("Change UI language"), // 38
    QStringLiteral("Mute Group Assignments"), // 39
    QStringLiteral("Push settings from Vantor"), // 40
    QStringLiteral("Virtual SoundCheck settings and controls"), // 41
    QStringLiteral("IP Controller configuration and settings"), // 42
    QStringLiteral("IP Controller Simulator controls"), // 43
    QStringLiteral("Source Select setup"), // 44
    QStringLiteral("AMM Setup"), // 45
    QStringLiteral("AMM Input assign and number of AMMs configuration"), // 46
    QStringLiteral("AMM Controls"), // 47
    QStringLiteral("Select current role\nRename role\nChange allowed scene range\nRole Safes"), // 48
    QString(), // 49
    QStringLiteral("MCA Activation"), // 50
    QStringLiteral("Change VodAzuv startup scene"), // 51
    QStringLiteral("RTA setup options Meters, PEQ, NEQ"), // 52
    QStringLiteral("MIDI security settings"), // 53
};

const sUserPermissionGroupMembers USER_PERMISSION_GROUP_MEMBERS[NUMBER_OF_USER_PERMISSION_GROUPS] = {
    {10, {5, 4, 1, 6, 7, 8, 0, 40, 44, 52}}, // "Setup"
    {8, {2, 3, 32, 33, 34, 35, 48, 51}}, // "Memories"
    {4, {30, 31, 27, 41}}, // "Routing"
    {6, {9, 10, 12, 13, 14, 15}}, // "Input/Grp"
    {7, {16, 17, 18, 19, 20, 21, 22}}, // "Mix"
    {2, {25, 26}}, // "FX"
    {4, {23, 28, 24, 50}}, // "DCA/MCA"
    {3, {36, 37, 53}}, // "MIDI"
    {1, {39}}, // "Mute Group"
    {2, {42, 43}}, // "IP Controller"
    {3, {45, 46, 47}}, // "AMM"
};

const char *const USER_PERMISSION_GROUPS_CONTEXT = "User Permission Groups";
const char *const USER_PERMISSION_NAMES_CONTEXT = "User Permission Names";
const char *const USER_PERMISSION_DESCRIPTIONS_CONTEXT = "User Permission Descriptions";
