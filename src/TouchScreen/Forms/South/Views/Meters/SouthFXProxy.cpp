/*
 * Filters a source model by its "hidden" role and turns insertions, removals and resets of the
 * filtered rows into the one signal that `count` notifies with.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>

cSouthFXProxy::cSouthFXProxy(QObject *Parent) : QSortFilterProxyModel(Parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &cSouthFXProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cSouthFXProxy::rowCountChanged);
    // A new source, or a source that clears itself, resets the rows at once.
    connect(this, &QAbstractItemModel::modelReset, this, &cSouthFXProxy::rowCountChanged);
}

bool cSouthFXProxy::filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (source == nullptr)
        return false;
    const QModelIndex index = source->index(SourceRow, 0, SourceParent);
    if (!index.isValid())
        return false;
    // The role is found by name because its number is the source model's own choice; -1 means the
    // source has no such role.
    const int role = source->roleNames().key(QByteArrayLiteral("hidden"), -1);
    if (role < 0)
        return false;
    const QVariant hidden = source->data(index, role);
    return hidden.isValid() && !hidden.toBool();
}
