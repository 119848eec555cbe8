#include "QVTCommon/UserProfile/PasswordText.h"

#include "JTNet/Core/Trace.h"
#include "Common/Misc/Encryption.h"

#include <QByteArray>
#include <QString>

ULONG cPasswordText::PasswordValue(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > cEncryption::PASSWORD_LENGTH)
    {
        ERR_TRACE("Password is too long!");
        return 0;
    }
    bytes = bytes.leftJustified(cEncryption::PASSWORD_LENGTH, ' ');
    return cEncryption::EncryptPassword(bytes.constData());
}
