// Display texts of permissions and soft-key functions for the user interface.
#pragma once

class QString;

class cProjectUIUtility
{
public:
    // Translated texts; values without a text are traced and give "".
    // Any thread.
    static QString GetUserPermissionName(int permission);
    static QString GetUserPermissionDescription(int permission);
    static QString GetSoftkeyFunctionName(int function);

    cProjectUIUtility() = delete;
};
