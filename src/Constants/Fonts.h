// Font family names of the user interface, and the characters that a
// widget's object name may not hold.
#pragma once

class QString;
class QStringList;

extern const QString FONT_ARIAL;
extern const QString FONT_ARIAL_NARROW;
extern const QString FONT_ARIAL_ROUNDED_MT_BOLD;
extern const QString FONT_ARIAL_BLACK;
extern const QString FONT_MS_SHELL_DLG_2;
extern const QString FONT_SWIS721_BT;
extern const QString FONT_SWIS721_LTCN_BT;
extern const QString FONT_SWIS721_CN_BT;
extern const QString FONT_SWIS721_BLKCN_BT;
// One family under two names; both are asked for.
extern const QString FONT_ERAS_ITC_TEEMED;
extern const QString FONT_ERASMEDIUM_ITC;
extern const QString FONT_HANDWRITING;
extern const QString FONT_GOOD_TIMES;
extern const QString FONT_GF_ORDNER_INVERTED;
extern const QString FONT_MICROGRAMMA_DEE_BOL_EXT;
extern const QString FONT_DIGITAL_7;
extern const QString FONT_DIGITAL_7_MONO;
extern const QString FONT_RAAVI;
extern const QString FONT_BRADLEY_HAND_ITC_TT;
extern const QString FONT_EXO_2;

// Line feed, apostrophe and backslash: they break the GUI test object map.
extern const QStringList OBJECT_NAME_ILLEGAL_CHARS;
