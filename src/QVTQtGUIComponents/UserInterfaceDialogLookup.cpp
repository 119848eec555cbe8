/*
 * Keeps one process-wide getter and sends lookups through it after checking the range; the
 * layer-host lookup narrows the same widget with a dynamic_cast, so a missing dialog and one of
 * another class both come back as null.
 */
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"

#include "QtGUIComponents/Widgets/GlobalLayerHost.h"

#include <QWidget>

namespace UserInterfaceDialogLookupDetail
{
UserInterfaceDialogGetter gGetter = nullptr; // GUI thread
}

void SetUserInterfaceDialogGetter(UserInterfaceDialogGetter getter)
{
    UserInterfaceDialogLookupDetail::gGetter = getter;
}

QWidget *GetUserInterfaceDialogForType(int touchScreenType)
{
    if (touchScreenType < 0 || touchScreenType > 3 || UserInterfaceDialogLookupDetail::gGetter == nullptr)
        return nullptr;
    return UserInterfaceDialogLookupDetail::gGetter(touchScreenType);
}

cGlobalLayerHost *GetGlobalLayerHostForType(int touchScreenType)
{
    return dynamic_cast<cGlobalLayerHost *>(GetUserInterfaceDialogForType(touchScreenType));
}
