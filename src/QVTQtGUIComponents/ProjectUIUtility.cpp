#include "QVTQtGUIComponents/ProjectUIUtility.h"

#include "Constants/SoftKeyNames.h"
#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Trace.h"

#include <QCoreApplication>
#include <QString>

namespace
{
QString Translate(const char *context, const QString &text)
{
    return QCoreApplication::translate(context, text.toLocal8Bit().constData());
}

// Empty entries are the values that have no text at all.
bool HasPermissionText(int permission)
{
    return permission >= 0 && permission < NUMBER_OF_USER_PERMISSIONS && !USER_PERMISSION_NAMES[permission].isEmpty();
}
} // namespace

QString cProjectUIUtility::GetUserPermissionName(int permission)
{
    if (!HasPermissionText(permission))
    {
        ERR_TRACE("Unknown user permission %d", permission);
        return QString();
    }
    return Translate(USER_PERMISSION_NAMES_CONTEXT, USER_PERMISSION_NAMES[permission]);
}

QString cProjectUIUtility::GetUserPermissionDescription(int permission)
{
    if (!HasPermissionText(permission))
    {
        ERR_TRACE("Unknown user permission %d", permission);
        return QString();
    }
    return Translate(USER_PERMISSION_DESCRIPTIONS_CONTEXT, USER_PERMISSION_DESCRIPTIONS[permission]);
}

QString cProjectUIUtility::GetSoftkeyFunctionName(int function)
{
    if (function < 0 || function >= NUMBER_OF_SOFT_FUNCTIONS || SOFTKEY_FUNCTION_NAMES[function].isEmpty())
    {
        ERR_TRACE("Unknown Softkey Function %d", function);
        return QString();
    }
    return Translate(SOFTKEY_FUNCTION_NAMES_CONTEXT, SOFTKEY_FUNCTION_NAMES[function]);
}
