#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "QVTQtGUIComponents/QMLEngineManager.h"

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget *parent) : QQuickWidget(GetQmlEngine(), parent)
{
}

QQmlEngine *cQQuickWidgetWithOwnContext::GetQmlEngine()
{
    return cQMLEngineManager::Instance()->GetEngine();
}

void cQQuickWidgetWithOwnContext::ReloadScreenScaling()
{
    cQMLEngineManager::Instance()->ReloadScreenScaling();
}
