#include "QVTCommon/UserProfile/UserPermissionGroups.h"

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/Trace.h"

#include <QCoreApplication>
#include <QString>

QString cUserPermissionGroups::GetPermissionGroupName(int group)
{
    if (group < 0 || group >= NUMBER_OF_USER_PERMISSION_GROUPS)
    {
        ERR_TRACE("Invalid pemission %d", group);
        return QString();
    }
    return QCoreApplication::translate(USER_PERMISSION_GROUPS_CONTEXT,
                                       USER_PERMISSION_GROUP_NAMES[group].toLocal8Bit().constData());
}

QList<int> cUserPermissionGroups::GetPermissionListForGroup(int group)
{
    QList<int> permissions;
    if (group < 0 || group >= NUMBER_OF_USER_PERMISSION_GROUPS)
    {
        ERR_TRACE("Invalid pemission %d", group);
        return permissions;
    }
    const sUserPermissionGroupMembers &members = USER_PERMISSION_GROUP_MEMBERS[group];
    for (int i = 0; i < members.mCount; ++i)
        permissions.append(members.mPermissions[i]);
    return permissions;
}
