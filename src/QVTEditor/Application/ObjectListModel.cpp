/*
 * Builds a role table once from a meta-object and answers each view request by looking the role's
 * name up as a property on the entry at that row. get() is the shared bounds check.
 */
#include "QVTEditor/Application/ObjectListModel.h"

#include <QMetaProperty>

namespace
{
constexpr int OBJECT_ROLE = Qt::UserRole;
}

cObjectListModel::cObjectListModel(const QMetaObject &roleSource, QObject *parent)
    : QAbstractListModel(parent)
{
    mRoles.insert(OBJECT_ROLE, QByteArrayLiteral("object"));
    int role = OBJECT_ROLE + 1;
    // Starting at propertyOffset() leaves out inherited properties such as objectName: with offset
    // 1 and count 4, properties 1 to 3 become roles OBJECT_ROLE + 1 to + 3.
    for (int i = roleSource.propertyOffset(); i < roleSource.propertyCount(); ++i)
        mRoles.insert(role++, QByteArray(roleSource.property(i).name()));
}

void cObjectListModel::append(QObject *entry)
{
    if (entry == nullptr)
        return;
    beginInsertRows(QModelIndex(), mEntries.size(), mEntries.size());
    mEntries.append(entry);
    endInsertRows();
    emit countChanged();
}

QObject *cObjectListModel::get(int index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries.at(index) : nullptr;
}

int cObjectListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : mEntries.size();
}

QVariant cObjectListModel::data(const QModelIndex &index, int role) const
{
    QObject *entry = get(index.row());
    if (entry == nullptr || !mRoles.contains(role))
        return QVariant();
    if (role == OBJECT_ROLE)
        return QVariant::fromValue(entry);
    return entry->property(mRoles.value(role).constData());
}

QHash<int, QByteArray> cObjectListModel::roleNames() const
{
    return mRoles;
}
