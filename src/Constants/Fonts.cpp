#include "Constants/Fonts.h"

#include <QString>
#include <QStringList>

const QString FONT_ARIAL = QStringLiteral("Arial");
const QString FONT_ARIAL_NARROW = QStringLiteral("Arial Narrow");
const QString FONT_ARIAL_ROUNDED_MT_BOLD = QStringLiteral("Arial Rounded MT Bold");
const QString FONT_ARIAL_BLACK = QStringLiteral("Arial Black");
const QString FONT_MS_SHELL_DLG_2 = QStringLiteral("MS Shell Dlg 2");
const QString FONT_SWIS721_BT = QStringLiteral("Swis721 BT");
const QString FONT_SWIS721_LTCN_BT = QStringLiteral("Swis721 LtCn BT");
const QString FONT_SWIS721_CN_BT = QStringLiteral("Swis721 Cn BT");
const QString FONT_SWIS721_BLKCN_BT = QStringLiteral("Swis721 BlkCn BT");
const QString FONT_ERAS_ITC_TEEMED = QStringLiteral("ErasItcTEEMed");
const QString FONT_ERASMEDIUM_ITC = QStringLiteral("Eras Medium ITC");
const QString FONT_HANDWRITING = QStringLiteral("Handwriting");
const QString FONT_GOOD_TIMES = QStringLiteral("Good Times");
const QString FONT_GF_ORDNER_INVERTED = QStringLiteral("GF Ordner Inverted");
const QString FONT_MICROGRAMMA_DEE_BOL_EXT = QStringLiteral("MicrogrammaDEEBolExt");
const QString FONT_DIGITAL_7 = QStringLiteral("Digital-7");
const QString FONT_DIGITAL_7_MONO = QStringLiteral("Digital-7 Mono");
const QString FONT_RAAVI = QStringLiteral("Raavi");
const QString FONT_BRADLEY_HAND_ITC_TT = QStringLiteral("Bradley Hand ITC TT");
const QString FONT_EXO_2 = QStringLiteral("Exo 2");

const QStringList OBJECT_NAME_ILLEGAL_CHARS = {QStringLiteral("\n"), QStringLiteral("'"), QStringLiteral("\\")};
