#include "Constants/StyleKeys.h"

#include <QString>

const QString FADER_STYLE_DEFAULT = QStringLiteral("FADER_STYLE_DEFAULT");
const QString SIMPLE_OVERVIEW_FADER = QStringLiteral("SIMPLE_OVERVIEW_FADER");
const QString PLASTIC_ALIEN_FADER = QStringLiteral("PLASTIC_ALIEN_FADER");
const QString PLASTIC_ALIEN_OVERVIEW_FADER = QStringLiteral("PLASTIC_ALIEN_OVERVIEW_FADER");
const QString BACK_IN_BLACK_FADER = QStringLiteral("BACK_IN_BLACK_FADER");
const QString BACK_IN_BLACK_EDITOR_FADER = QStringLiteral("BACK_IN_BLACK_EDITOR_FADER");
const QString BACK_IN_BLACK_OVERVIEW_FADER = QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER");
const QString BRUSHED_ALU_FADER = QStringLiteral("BRUSHED_ALU_FADER");
const QString BRUSHED_ALU_EDITOR_FADER = QStringLiteral("BRUSHED_ALU_EDITOR_FADER");
const QString BRUSHED_ALU_OVERVIEW_FADER = QStringLiteral("BRUSHED_ALU_OVERVIEW_FADER");
const QString MINORITY_REPORT_FADER = QStringLiteral("MINORITY_REPORT_FADER");
const QString MINORITY_REPORT_EDITOR_FADER = QStringLiteral("MINORITY_REPORT_EDITOR_FADER");
const QString MINORITY_REPORT_OVERVIEW_FADER = QStringLiteral("MINORITY_REPORT_OVERVIEW_FADER");
const QString BAD_SCIENCE_FADER = QStringLiteral("BAD_SCIENCE_FADER");
const QString BAD_SCIENCE_EDITOR_FADER = QStringLiteral("BAD_SCIENCE_EDITOR_FADER");
const QString BAD_SCIENCE_OVERVIEW_FADER = QStringLiteral("BAD_SCIENCE_OVERVIEW_FADER");
const QString FADER_STYLE_EDITOR_FADER = QStringLiteral("FADER_STYLE_EDITOR_FADER");

const QString AMM_VALUE_WIDGET = QStringLiteral("AMM_VALUE_WIDGET");
const QString AMM_VALUE_WIDGET_WITH_SLIDER = QStringLiteral("AMM_VALUE_WIDGET_WITH_SLIDER");

const QString BACKGROUND_IMAGE = QStringLiteral(":/Backgrounds/Background01.png");
const QString SPLASH_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Splash screen.png");
const QString LOCK_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Lock screen.png");
const QString NO_CHANNEL_IMAGE = QStringLiteral("://Backgrounds/No Channel.png");
const QString POWER_OFF_SCREEN_IMAGE = QStringLiteral("://Backgrounds/Power_Off_Screen.png");

const QString LIST_POPUP_PANEL = QStringLiteral("LIST_POPUP_PANEL");
