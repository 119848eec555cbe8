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
};

// Processing with no channel chosen shows the home screen, so Home then
// finds it showing; Lib and View act on a channel's processing page, which
// a tour without a chosen channel never reaches (a tap on a strip of the
// surface view shrinks the touch screen back to its picture): they are
// clicked, not checked.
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
} // namespace WindowTourStops
} // namespace ProgramFixture
