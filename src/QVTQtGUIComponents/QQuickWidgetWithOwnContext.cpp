#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include "QVTQtGUIComponents/QMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtGlobal>

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget *parent) : QQuickWidget(GetQmlEngine(), parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    mContext = new QQmlContext(engine()->rootContext(), this);
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext *context, QWidget *parent)
    : QQuickWidget(GetQmlEngine(), parent), mContext(context)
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

void cQQuickWidgetWithOwnContext::setSource(const QUrl &url)
{
    mSourceUrl = url;
    // The scene loaded before goes first, so it stops running and its
    // bindings, timers and drivers do not outlive the view's new content.
    QQuickWidget::setSource(QUrl());
    mContext->setContextProperty(QStringLiteral("_sourceUrl"), url);
    mContext->setContextProperty(QStringLiteral("_visible"), isVisible());
    // No file is no scene: a host that empties its view is not loading
    // anything, and there is nothing to report.
    if (url.isEmpty())
        return;
    auto *component = new QQmlComponent(engine(), url, this);
    if (!component->isReady())
    {
        qCritical("%s", qPrintable(component->errorString()));
        return;
    }
    QObject *object = component->create(mContext);
    if (object == nullptr)
    {
        qCritical("%s", qPrintable(component->errorString()));
        return;
    }
    object->setParent(this);
    setContent(url, component, object);
}

void cQQuickWidgetWithOwnContext::showEvent(QShowEvent *event)
{
    mContext->setContextProperty(QStringLiteral("_visible"), true);
    QQuickWidget::showEvent(event);
}

void cQQuickWidgetWithOwnContext::hideEvent(QHideEvent *event)
{
    mContext->setContextProperty(QStringLiteral("_visible"), false);
    QQuickWidget::hideEvent(event);
}
