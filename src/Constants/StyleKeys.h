// Style keys that widgets compare (exactly, case-sensitively) to choose their
// look, and the resource paths of the full-screen backgrounds.
#pragma once

class QString;

// Switch styles. Built with the popup button table, which copies them.
extern const QString MOMENTARY_DEFAULT;
extern const QString MOMENTARY_RED;
extern const QString MOMENTARY_GREEN;

// Fader styles, each named by its own text.
extern const QString FADER_STYLE_DEFAULT;
extern const QString SIMPLE_OVERVIEW_FADER;
extern const QString PLASTIC_ALIEN_FADER;
extern const QString PLASTIC_ALIEN_OVERVIEW_FADER;
extern const QString BACK_IN_BLACK_FADER;
extern const QString BACK_IN_BLACK_EDITOR_FADER;
extern const QString BACK_IN_BLACK_OVERVIEW_FADER;
extern const QString BRUSHED_ALU_FADER;
extern const QString BRUSHED_ALU_EDITOR_FADER;
extern const QString BRUSHED_ALU_OVERVIEW_FADER;
extern const QString MINORITY_REPORT_FADER;
extern const QString MINORITY_REPORT_EDITOR_FADER;
extern const QString MINORITY_REPORT_OVERVIEW_FADER;
extern const QString BAD_SCIENCE_FADER;
extern const QString BAD_SCIENCE_EDITOR_FADER;
extern const QString BAD_SCIENCE_OVERVIEW_FADER;
extern const QString FADER_STYLE_EDITOR_FADER;

// Value widgets of the automatic mic mixer screens.
extern const QString AMM_VALUE_WIDGET;
extern const QString AMM_VALUE_WIDGET_WITH_SLIDER;

// The prefixes differ (":/" and "://"); both name resources of the program.
extern const QString BACKGROUND_IMAGE;
extern const QString SPLASH_SCREEN_IMAGE;
extern const QString LOCK_SCREEN_IMAGE;
extern const QString NO_CHANNEL_IMAGE;
extern const QString POWER_OFF_SCREEN_IMAGE;

extern const QString LIST_POPUP_PANEL;
