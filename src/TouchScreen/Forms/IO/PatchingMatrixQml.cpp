/*
 * Builds QML items in two phases, so that their values are in place before the item completes.
 * CreateItem takes the engine from the context of an item already in the scene, begins the object,
 * writes its properties through Set, and only then completes it. The component serves one creation
 * and is deleted afterwards, while the item stays with its owner.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

QQmlComponent *PatchingMatrixQml::MakeComponent(QQmlEngine *engine, const QUrl &url, QObject *owner)
{
    QQmlComponent *component = new QQmlComponent(engine, url, QQmlComponent::PreferSynchronous, owner);
    if (component->isError())
        qCritical("%s", qPrintable(component->errorString()));
    return component;
}

QQuickItem *PatchingMatrixQml::CreateItem(const QUrl &url, QQuickItem *contextItem, QQuickItem *owner,
                                          double cellSize, const QHash<const char *, QVariant> &properties)
{
    QQmlContext *context = contextItem ? qmlContext(contextItem) : nullptr;
    if (!context)
        return nullptr;
    QQmlComponent *component = MakeComponent(context->engine(), url, owner);
    // An item without a QML context was turned away above; a component that is not ready yields no
    // object and ends in the null return below.
    QObject *object = component->isReady() ? component->beginCreate(context) : nullptr;
    QQuickItem *item = qobject_cast<QQuickItem *>(object);
    if (!item)
    {
        delete object;
        delete component;
        return nullptr;
    }
    item->setParent(owner);
    Set(item, "cellSize", cellSize);
    // QHash has no defined order, so no property may rely on another being set first. A "cellSize"
    // entry here overrides the argument.
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        Set(item, it.key(), it.value());
    item->setParentItem(owner);
    component->completeCreate();
    delete component;
    return item;
}

void PatchingMatrixQml::Set(QObject *item, const char *name, const QVariant &value)
{
    QQmlProperty property(item, QString::fromLatin1(name));
    if (property.isValid())
        property.write(value);
    else
        item->setProperty(name, value);
}

QObject *PatchingMatrixQml::FindInContext(const QQuickItem *item, const QString &name)
{
    for (QQmlContext *context = item ? qmlContext(item) : nullptr; context; context = context->parentContext())
    {
        // A value that is not a QObject converts to null, so the search goes on outward past it.
        QObject *found = context->contextProperty(name).value<QObject *>();
        if (found)
            return found;
    }
    return nullptr;
}
