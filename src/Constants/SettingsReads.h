// Checked reads of the platform settings store, for every layer: each opens
// the store, reads one key with the default its caller passes, and closes it
// again. A missing key, or a stored value of another type, gives that
// default, never zero or false. Any thread, once the store is named.
#pragma once

class QString;
class QVariant;

namespace SettingsReads
{
// The stored value, or `defaultValue` when the key is missing.
QVariant Read(const QString &key, const QVariant &defaultValue);
int ReadInt(const QString &key, int defaultValue);
// "true"/"false" and "1"/"0" in any case; any other text is the default.
bool ReadBool(const QString &key, bool defaultValue);
unsigned ReadUnsigned(const QString &key, unsigned defaultValue);
double ReadReal(const QString &key, double defaultValue);
} // namespace SettingsReads
