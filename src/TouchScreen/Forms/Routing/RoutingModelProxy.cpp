/*
 * Lets a source row through when its "hidden" role holds a valid false, and signals a possibly new
 * count after inserts, removals and resets.
 */
#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"

cRoutingModelProxy::cRoutingModelProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    // An entry's "hidden" role changes when its FX unit is inserted or
    // returned; the proxy follows.
    setDynamicSortFilter(true);
    connect(this, &QAbstractItemModel::rowsInserted, this, &cRoutingModelProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &cRoutingModelProxy::rowCountChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &cRoutingModelProxy::rowCountChanged);
}

bool cRoutingModelProxy::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (source == nullptr)
        return false;
    const QModelIndex index = source->index(row, 0, parent);
    // The role is found by name; a source without that role gives -1 and shows no rows.
    const int role = source->roleNames().key(QByteArrayLiteral("hidden"), -1);
    if (role < 0)
        return false;
    const QVariant hidden = source->data(index, role);
    // An entry without a value stays out.
    return hidden.isValid() && !hidden.toBool();
}
