#include "QVTCommon/UserProfile/PasswordText.h"

#include "JTNet/Core/Trace.h"
#include "Common/Misc/Encryption.h"

#include <QByteArray>
#include <QString>

ULONG cPasswordText::PasswordValue(const QString &text)
{
    // The limit counts characters, so an accented password of up to 16
    // letters is kept; of its padded bytes only the first 16 count. A text
    // of at most 16 bytes gives the value it always had.
    if (text.size() > cEncryption::PASSWORD_LENGTH)
    {
        ERR_TRACE("Password is too long!");
        return 0;
    }
    const QByteArray bytes =
        text.leftJustified(cEncryption::PASSWORD_LENGTH, QLatin1Char(' ')).toUtf8().left(cEncryption::PASSWORD_LENGTH);
    return cEncryption::EncryptPassword(bytes.constData());
}
