// The graphics singletons that live across every pass of the launcher. The
// classes belong to the graphics and widget layers; each layer fills in its
// own creation and tear-down step here as it arrives, keeping the order.
#pragma once

// gProjectSwitchImageFactory, gUISettings, gDrawingUtility and gThemeColours
// are declared beside their classes in the widget library, whose singletons
// use them.

// Main thread. Creates, in order: switch image factory, UI settings,
// drawing utility, theme colours; and lets forms find the application's
// touch-screen dialogs.
void InitGraphicsGlobals();
// Main thread, after the launcher: deletes the shared QML engine, then the
// globals again (the two QObjects with deleteLater) and the factory
// singletons behind them.
void UnInitGraphicsGlobals();
// Main thread, after UnInitGraphicsGlobals: touch-screen fonts, FX fonts,
// image manager, application fonts, in that order.
void Clearup();
