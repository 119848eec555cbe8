/*
 * Gives QML a live row count by passing the model's insert, remove and reset signals on as one
 * change signal.
 */
#include "TouchScreen/Forms/Routing/RoutingGroup.h"

#include "TouchScreen/Forms/Routing/RoutingModelProxy.h"

#include <QAbstractItemModel>

cRoutingGroup::cRoutingGroup(QString name, QAbstractItemModel *model, QObject *parent)
    : QObject(parent), mName(std::move(name)), mModel(model)
{
    if (model == nullptr)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &cRoutingGroup::numberChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &cRoutingGroup::numberChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &cRoutingGroup::numberChanged);
    if (auto *proxy = qobject_cast<cRoutingModelProxy *>(model))
        connect(proxy, &cRoutingModelProxy::rowCountChanged, this, &cRoutingGroup::numberChanged);
}

int cRoutingGroup::number() const
{
    // The guarded pointer turns null when the model is destroyed, so a group that outlives its
    // model counts zero.
    return mModel != nullptr ? mModel->rowCount() : 0;
}
