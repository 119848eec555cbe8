/*
 * Keeps an append-only list of tabs and serves it to views as a flat model. Append() announces the
 * new row and then the new count, and data() hands out the tab object itself.
 */
#include "TouchScreen/Forms/IO/TabModel.h"

#include "TouchScreen/Forms/IO/TabInfo.h"

namespace TabModel
{
constexpr int TAB_ROLE = Qt::UserRole + 1;
}

cTabModel::cTabModel(QObject *parent) : QAbstractListModel(parent)
{
}

cTabModel::~cTabModel()
{
    // The list holds bare pointers, so the tabs are deleted here.
    qDeleteAll(mTabs);
}

void cTabModel::Append(cTabInfo *tab)
{
    // First and last row are both the old size: one row at the end, announced before the list
    // grows.
    beginInsertRows(QModelIndex(), mTabs.size(), mTabs.size());
    mTabs.append(tab);
    endInsertRows();
    emit countChanged();
}

int cTabModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : mTabs.size();
}

QVariant cTabModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= mTabs.size())
        return QVariant();
    if (role == TabModel::TAB_ROLE || role == Qt::DisplayRole)
        return QVariant::fromValue(static_cast<QObject *>(mTabs[index.row()]));
    return QVariant();
}

QHash<int, QByteArray> cTabModel::roleNames() const
{
    return {{TabModel::TAB_ROLE, "modelData"}};
}

cTabInfo *cTabModel::get(int index) const
{
    return index >= 0 && index < mTabs.size() ? mTabs[index] : nullptr;
}
