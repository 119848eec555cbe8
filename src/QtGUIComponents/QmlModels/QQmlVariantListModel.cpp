/*
 * Keeps QVariants in a list and brackets each change with the model's begin and end calls, so that
 * attached views stay in step; countChanged follows once the change is complete.
 */
#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"

QVariant QQmlVariantListModel::get(int index) const
{
    if (index < 0 || index >= mItems.size())
        return QVariant();
    return mItems.at(index);
}

void QQmlVariantListModel::append(const QVariant &item)
{
    const int row = mItems.size();
    beginInsertRows(QModelIndex(), row, row);
    mItems.append(item);
    endInsertRows();
    emit countChanged();
}

void QQmlVariantListModel::clear()
{
    // Clearing an empty list causes neither a model reset nor a countChanged.
    if (mItems.isEmpty())
        return;
    beginResetModel();
    mItems.clear();
    endResetModel();
    emit countChanged();
}

int QQmlVariantListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : mItems.size();
}

QVariant QQmlVariantListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= mItems.size() || (role != MODEL_DATA_ROLE && role != Qt::DisplayRole))
        return QVariant();
    return mItems.at(index.row());
}

QHash<int, QByteArray> QQmlVariantListModel::roleNames() const
{
    return {{MODEL_DATA_ROLE, QByteArrayLiteral("modelData")}, {Qt::DisplayRole, QByteArrayLiteral("display")}};
}
