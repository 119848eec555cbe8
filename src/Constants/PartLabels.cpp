/*
 * Defines the leg labels as shared strings; letter case carries meaning, since "sL" and "L" are
 * different legs, so comparisons with them must stay case-sensitive.
 */
#include "Constants/PartLabels.h"

#include <QString>

const QString PART_LABEL_LR = QStringLiteral("LR");
const QString PART_LABEL_L = QStringLiteral("L");
const QString PART_LABEL_R = QStringLiteral("R");
const QString PART_LABEL_M = QStringLiteral("M");
const QString PART_LABEL_MSUM = QStringLiteral("Msum");
const QString PART_LABEL_C = QStringLiteral("C");
const QString PART_LABEL_LFE = QStringLiteral("LFE");
const QString PART_LABEL_SLR = QStringLiteral("sLR");
const QString PART_LABEL_SL = QStringLiteral("sL");
const QString PART_LABEL_SR = QStringLiteral("sR");
