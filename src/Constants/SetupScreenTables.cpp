/*
 * Holds the fixed captions, values and tags of several setup screens. Most tables are plain arrays
 * indexed by mode, type or colour number, so the order of their entries is part of their meaning.
 */
#include "Constants/SetupScreenTables.h"

// Built on the first call and kept until exit, so the returned reference stays valid.
const QList<unsigned char> &SurroundModeValues()
{
    static const QList<unsigned char> values = {0, 1, 2};
    return values;
}

// Runs parallel to SurroundModeValues: index 1 is value 1, "L C R". Change both together.
const QStringList &SurroundModeDescriptions()
{
    static const QStringList descriptions = {QStringLiteral("L R"), QStringLiteral("L C R"), QStringLiteral("L C R +")};
    return descriptions;
}

const QString SCENES_UPDATE_HELP_TAG = QStringLiteral("UpdateSceneSafes");
const QString USER_PROFILES_HELP_TAG = QStringLiteral("UserProfiles");

const char *const MADI_AUX_BNC_MODE_NAMES[NUMBER_OF_MADI_AUX_BNC_MODES] = {
    "In 1 Thru", "Out 1 Mirror", "Word Clock In", "Word Clock Out"}; // contract-literal: a caption
const char *const MADI_AUX_BNC_MODES_CONTEXT = "MADI AUX BNC Modes";

// The row is the mode, so inserting a name shifts the modes after it; row 5 is "Compressor
// Threshold".
const char *const CUSTOM_ROTARY_MODE_NAMES[NUMBER_OF_CUSTOM_ROTARY_MODE_NAMES] = {
    "Unused",        "Ip Direct Out",        "Send Level",         "HPF Frequency",
    "LPF Frequency", "Compressor Threshold", "Gate Threshold",     "Gate Depth",
    "Channel Level", "AMM Priority Level",   "L C R + Divergence", "Front/Rear Pan",
    "Stereo Width"};
const char *const CUSTOM_ROTARY_MODES_CONTEXT = "Custom Rotary Modes";

const QString SIG_GEN_TYPE_NAMES[NUMBER_OF_SIG_GEN_TYPES] = {QStringLiteral("Sine"), QStringLiteral("White Noise"),
                                                            QStringLiteral("Pink Noise"),
                                                            QStringLiteral("Band Pass Noise")};

const QString SIP_SETTINGS_SUBDIRECTORY = QStringLiteral("SIPSettings");

// Translated where they are shown, on the names and colours page.
const char *const CHANNEL_COLOUR_NAMES[NUMBER_OF_CHANNEL_COLOUR_NAMES] = {
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Off"),     QT_TRANSLATE_NOOP("cNameAndColourForm", "Red"),
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Green"),   QT_TRANSLATE_NOOP("cNameAndColourForm", "Yellow"),
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Blue"),    QT_TRANSLATE_NOOP("cNameAndColourForm", "Magenta"),
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Cyan"),    QT_TRANSLATE_NOOP("cNameAndColourForm", "White")};

// Returns the untranslated text, so 3 gives "Yellow". The caller translates it in the
// cNameAndColourForm context.
QString ChannelColourName(int colour)
{
    // Keeps the index within the table: 7 is the last colour, 8 gives a null string.
    if (colour < 0 || colour >= NUMBER_OF_CHANNEL_COLOUR_NAMES)
        return QString();
    return QString::fromLatin1(CHANNEL_COLOUR_NAMES[colour]);
}
