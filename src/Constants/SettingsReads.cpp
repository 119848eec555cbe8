/*
 * Turns stored settings of uncertain form into typed values: each typed reader fetches through
 * Read and falls back to the caller's default when conversion fails.
 */
#include "Constants/SettingsReads.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace SettingsReads
{
QVariant Read(const QString &key, const QVariant &defaultValue)
{
    // The default constructor uses the application's organisation and application names, so they
    // must be set first.
    QSettings settings;
    return settings.value(key, defaultValue);
}

int ReadInt(const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = Read(key, defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

bool ReadBool(const QString &key, bool defaultValue)
{
    const QVariant value = Read(key, defaultValue);
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    // Some stores hand booleans back as text, so " TRUE " becomes "true", while "yes" falls
    // through to the default.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

unsigned ReadUnsigned(const QString &key, unsigned defaultValue)
{
    bool ok = false;
    const unsigned value = Read(key, defaultValue).toUInt(&ok);
    return ok ? value : defaultValue;
}

double ReadReal(const QString &key, double defaultValue)
{
    bool ok = false;
    const double value = Read(key, defaultValue).toDouble(&ok);
    return ok ? value : defaultValue;
}
} // namespace SettingsReads
