// The permission groups that the permissions screen shows as tabs.
#pragma once

#include <QList>

class QString;

class cUserPermissionGroups
{
public:
    // Translated name of group 0-10; any other value is traced and gives "".
    static QString GetPermissionGroupName(int group);
    // The group's permissions in screen order; any other value is traced and
    // gives an empty list.
    static QList<int> GetPermissionListForGroup(int group);

    cUserPermissionGroups() = delete;
};
