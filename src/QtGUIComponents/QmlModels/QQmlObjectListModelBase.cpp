/*
 * Turns an item's notify signal into dataChanged for its row and role, and its destruction into a
 * row removal; senders without a row are ignored.
 */
#include "QtGUIComponents/QmlModels/QQmlObjectListModelBase.h"

void QQmlObjectListModelBase::OnItemPropertyChanged()
{
    const int row = RowOf(sender());
    const auto role = mNotifyRoles.constFind(senderSignalIndex());
    if (row < 0 || role == mNotifyRoles.constEnd())
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {role.value()});
}

void QQmlObjectListModelBase::OnItemDestroyed(QObject *item)
{
    const int row = RowOf(item);
    if (row >= 0)
        RemoveRow(row);
}
