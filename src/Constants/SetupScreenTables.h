// Small tables of the routing, scenes, AMM, option-card and setup screens:
// the surround modes of a send to 5.1 mains, help tags, the MADI card's AUX
// BNC modes, the custom rotary modes, the signal generator's types, the
// solo-in-place show folder and the channel colour names. Built at
// start-up, only read afterwards. The aux send source choices live with
// the pick-off names they copy (MeterPoints.h).
#pragma once

#include "Constants/MeterPoints.h"

#include <QList>
#include <QString>
#include <QStringList>

// The surround modes of a send to 5.1 mains: 0, 1, 2 named "L R", "L C R",
// "L C R +".
const QList<unsigned char> &SurroundModeValues();
const QStringList &SurroundModeDescriptions();

extern const QString SCENES_UPDATE_HELP_TAG; // "UpdateSceneSafes"
extern const QString USER_PROFILES_HELP_TAG; // "UserProfiles"

// Indexed by a MADI card's AUX BNC mode; translated in the context below.
constexpr int NUMBER_OF_MADI_AUX_BNC_MODES = 4;
extern const char *const MADI_AUX_BNC_MODE_NAMES[NUMBER_OF_MADI_AUX_BNC_MODES];
extern const char *const MADI_AUX_BNC_MODES_CONTEXT; // "MADI AUX BNC Modes"

// The custom rotary modes in list order (the row is the mode); translated
// in the context below.
constexpr int NUMBER_OF_CUSTOM_ROTARY_MODE_NAMES = 13;
extern const char *const CUSTOM_ROTARY_MODE_NAMES[NUMBER_OF_CUSTOM_ROTARY_MODE_NAMES];
extern const char *const CUSTOM_ROTARY_MODES_CONTEXT; // "Custom Rotary Modes"

// The signal generator's signal types in list order (the row is the type),
// shown untranslated; the frequency applies to types 0 and 3.
constexpr int NUMBER_OF_SIG_GEN_TYPES = 4;
extern const QString SIG_GEN_TYPE_NAMES[NUMBER_OF_SIG_GEN_TYPES];

// The show sub-folder of the solo-in-place settings files.
extern const QString SIP_SETTINGS_SUBDIRECTORY; // "SIPSettings"

// The eight channel colours by backlight colour number, "Off" to "White".
constexpr int NUMBER_OF_CHANNEL_COLOUR_NAMES = 8;
extern const char *const CHANNEL_COLOUR_NAMES[NUMBER_OF_CHANNEL_COLOUR_NAMES];
// The English name of a colour; empty outside 0 to 7.
QString ChannelColourName(int colour);
