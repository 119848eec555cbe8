/*
 * Activates a widget's top-level window; a null widget is traced and ignored.
 */
#include "QVTQtGUIComponents/XcbHelper.h"

#include "JTNet/Core/Trace.h"

#include <QWidget>

void cXcbHelper::ActivateWindow(QWidget *widget)
{
    if (widget == nullptr)
    {
        ERR_TRACE("Null widget");
        return;
    }
    widget->window()->activateWindow();
}
