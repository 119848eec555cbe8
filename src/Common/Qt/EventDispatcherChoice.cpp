#include "Common/Qt/EventDispatcherChoice.h"

#include <QtGlobal>

void ChooseEventDispatcher()
{
    // Qt reads the variable when it makes each thread's dispatcher.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
}
