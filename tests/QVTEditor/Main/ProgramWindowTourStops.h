// The keys of the real window in the order a new user tries them, and what
// each does to the touch screen: the window's tour clicks them and looks at
// the screen, the views' lifetime case opens and closes what they open.
// Header-only.
#pragma once

#include <QByteArray>

namespace ProgramFixture
{
namespace WindowTourStops
{
// A bubble or an overlay: still well above the clock's few digits.
constexpr double SMALL_CHANGE_SHARE = 0.005;
// A share of the touch screen's pixels that only a new screen changes: the
// home screen's clock and a meter or two stay well under it.
constexpr double SCREEN_CHANGE_SHARE = 0.02;

struct sStop
{
    const char *mScreen; // the image's and the report's name
    QByteArray mKey;     // the key's object name in the window
    bool mModeKey;       // lights its own LED while its area shows
    bool mChanges;       // opens something new from the stop before
    // The share of the touch screen's pixels its change must exceed: a
    // help bubble, or an overlay closing, changes less than a new screen.
    double mChangeShare = SCREEN_CHANGE_SHARE;
    // Opens a screen of tabs though it is no mode key.
    bool mTabs = false;
    // The tabs of the screen shown that a user chooses before the key, in
    // order, for a key that acts on the page shown; null for none.
    const char *mTabsFirst[2] = {nullptr, nullptr};
};

// Processing with no channel chosen shows the home screen, so Home then
// finds it showing; Lib and View act on a channel's processing page, which
// this first round never reaches: here they are clicked, not checked, and
// the round with a channel chosen (below) checks them.
inline const sStop STOPS[] = {
    {"Meters", "modeKeyMeters", true, true},
    {"FX", "modeKeyFX", true, true},
    {"IO", "modeKeyIO", true, true},
    {"Scenes", "modeKeyScenes", true, true},
    {"Ganging", "modeKeyGanging", true, true},
    {"VodAzuv", "modeKeyVodAzuv", true, true},
    {"Surface", "modeKeySurface", true, true},
    {"Utility", "modeKeyUtility", true, true},
    {"Routing", "modeKeyRouting", true, true},
    {"Processing", "modeKeyProcessing", true, true},
    {"Home", "homeButton", false, false},
    {"Lib", "screenKeyLib", false, false},
    {"Setup", "screenKeySetup", false, true, SCREEN_CHANGE_SHARE, true},
    {"Listen", "screenKeyListen", false, true, SMALL_CHANGE_SHARE},
    {"View", "screenKeyView", false, false},
    {"Help", "screenKeyHelp", false, true, SMALL_CHANGE_SHARE},
};

// The part of the surface view a user taps to choose a channel: the upper
// part of the first strip of the first bank.
constexpr char CHANNEL_STRIP[] = "stripSelectArea1_1";

// The box that names the chosen channel, by its type's short name.
constexpr char SELECTED_BOX[] = "selBox";
// The keys the first round leaves on.
inline const char *const LATCHED_BY_FIRST_ROUND[] = {"screenKeyListen", "screenKeyHelp"};

// The mode key of processing.
constexpr char PROCESSING_KEY[] = "modeKeyProcessing";

// The tab of the parametric equaliser's page that shows its own controls.
constexpr char PEQ_CONTROLS_TAB[] = "      PEQ       ";

// With that channel chosen and its processing page shown: the keys that act
// on a channel's page, each screen's tabs pressed.
inline const sStop CHANNEL_STOPS[] = {
    // The parametric equaliser's page, with its own controls shown rather
    // than an analyser's, opens the equaliser's library.
    {"ChannelLib", "screenKeyLib", false, true, SMALL_CHANGE_SHARE, true, {"PEQ", PEQ_CONTROLS_TAB}},
    {"ChannelLibClosed", "screenKeyLib", false, true, SMALL_CHANGE_SHARE, true},
    {"ChannelView", "screenKeyView", false, true, SMALL_CHANGE_SHARE, true},
    // The routing screen shows the chosen channel's routes, and its tabs
    // their pages.
    {"ChannelRouting", "modeKeyRouting", true, true},
    // Home, last: it also lets the channel go.
    {"ChannelHome", "homeButton", false, true, SMALL_CHANGE_SHARE, true},
};
} // namespace WindowTourStops
} // namespace ProgramFixture
