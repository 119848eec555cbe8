// Making the QML items of a patching matrix: components whose errors are
// logged as critical lines (the build goes on without the item), and items
// made in the context of the item they are placed into. GUI thread.
#pragma once

#include <QHash>
#include <QUrl>
#include <QVariant>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace PatchingMatrixQml
{
// The component, owned by `owner`; its errors, if any, are logged.
QQmlComponent *MakeComponent(QQmlEngine *engine, const QUrl &url, QObject *owner);
// An item of `url` in the context of `contextItem`, with `owner` as its Qt
// parent and parent item and `cellSize` set; null when it cannot be made.
QQuickItem *CreateItem(const QUrl &url, QQuickItem *contextItem, QQuickItem *owner, double cellSize,
                       const QHash<const char *, QVariant> &properties);
// Sets a property of a QML item, replacing any binding it had, so that a
// value set before the item is complete is not overwritten by its default.
void Set(QObject *item, const char *name, const QVariant &value);
// The object a matrix's QML knows by `name` (an id or a context
// property), searched outward from `item`'s context; null without one.
QObject *FindInContext(const QQuickItem *item, const QString &name);
} // namespace PatchingMatrixQml
