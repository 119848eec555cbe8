// The three operating modes of the network link option card: whether its
// two links run as a redundant pair and how its inputs are routed over
// them, with the name and explanation the card's set-up page shows.
// Constant from start-up; any thread may read it.
#pragma once

#include <QString>

enum eZELMode : int
{
    ZEL_MODE_REDUNDANT = 0,
    ZEL_MODE_LINK1_INPUTS = 1,
    ZEL_MODE_SPLIT_INPUTS = 2,
    NUMBER_OF_ZEL_MODES = 3,
    // A new card object starts in this mode.
    ZEL_DEFAULT_MODE = ZEL_MODE_SPLIT_INPUTS
};

enum eZelInputRoutingMode : int
{
    ZEL_INPUTS_1_TO_64_ON_LINK_1 = 0, // on both links when redundant
    ZEL_INPUTS_SPLIT_OVER_LINKS = 1   // 1-32 on link 1, 33-64 on link 2
};

struct sZELModeInfo
{
    eZELMode meMode;
    bool mEnableRedundant;
    eZelInputRoutingMode meInputRoutingMode;
    QString mName;        // translated in the context "Zel Mode Names"
    QString mDescription; // several lines
};

// Indexed by mode; check a mode against NUMBER_OF_ZEL_MODES first.
extern const sZELModeInfo ZEL_MODE_INFO[NUMBER_OF_ZEL_MODES];
extern const char *const ZEL_MODE_NAMES_CONTEXT; // "Zel Mode Names"

// The mode whose two settings are these, searching modes 0, 1, 2 in order;
// false when no mode has them (redundancy with split inputs).
bool FindZELMode(bool enableRedundant, eZelInputRoutingMode routing, eZELMode &mode);
