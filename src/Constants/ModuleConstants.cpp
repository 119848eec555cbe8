/*
 * Defines the library markers and starts the diagnostics clock at the system time of static
 * initialisation.
 */
#include "Constants/ModuleConstants.h"

#include <QDateTime>
#include <QString>

const QString LIBRARY_RECORD_MARKER = QStringLiteral("[Library]");
const QString LIBRARY_DATA_VERSION_MARKER = QStringLiteral("[Library Data Version]");

std::atomic<qint64> sTimingDiagnosticsStart::mStartTime{QDateTime::currentMSecsSinceEpoch()};
