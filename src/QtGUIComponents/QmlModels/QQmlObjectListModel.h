// A list model of QObjects of class T for QML: one row per item, one role
// per Q_PROPERTY of T (role name = property name). Items without a parent
// are owned by the model; an item deleted elsewhere leaves the list.
// GUI thread only.
#pragma once

#include "QtGUIComponents/QmlModels/QQmlObjectListModelBase.h"

#include <QList>
#include <QMetaMethod>
#include <QMetaProperty>

// Keeps a list of QObject pointers and presents it to QML, reading each cell from the item's
// property on request instead of storing a copy. The constructor builds the role table once from
// T's meta-object. Items come in through Watch, which connects their notify signals and their
// destruction to slots of the base; remove, clear and the destructor disconnect them again. RowOf
// and RemoveRow give the untyped base access to the typed list. Whether an item is deleted with
// the model depends on its parent at that moment.
template <class T> class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    explicit QQmlObjectListModel(QObject *parent = nullptr) : QQmlObjectListModelBase(parent)
    {
        const QMetaObject &meta = T::staticMetaObject;
        // Found by its signature as text, so the compiler does not notice if the slot is renamed:
        // the index would be -1 and the connections in Watch would fail at run time.
        const int changedSlot = QQmlObjectListModelBase::staticMetaObject.indexOfSlot("OnItemPropertyChanged()");
        mChangedSlot = QQmlObjectListModelBase::staticMetaObject.method(changedSlot);
        for (int i = 0; i < meta.propertyCount(); ++i)
        {
            const QMetaProperty property = meta.property(i);
            // The index counts inherited properties too. QObject's objectName is property 0 and
            // gets role 256, so the first property of a T derived directly from QObject gets 257.
            const int role = Qt::UserRole + i;
            mRoles.insert(role, QByteArray(property.name()));
            if (property.hasNotifySignal())
                mNotifyRoles.insert(property.notifySignalIndex(), role);
        }
    }

    ~QQmlObjectListModel() override
    {
        // Owned items must not call back into a half-destroyed model.
        for (T *item : mItems)
        {
            QObject::disconnect(item, nullptr, this, nullptr);
            if (item->parent() == this)
                delete item;
        }
    }

    void append(T *item) { append(QList<T *>{item}); }

    // Appends the items as one insertion.
    void append(const QList<T *> &items)
    {
        // Nulls are dropped before the rows are announced, so that the announced range matches
        // what is added: three items, one of them null, appended at row 5 announce rows 5 to 6.
        QList<T *> added;
        for (T *item : items)
            if (item)
                added.append(item);
        if (added.isEmpty())
            return;
        const int row = mItems.size();
        beginInsertRows(QModelIndex(), row, row + added.size() - 1);
        for (T *item : added)
        {
            if (!item->parent())
                item->setParent(this);
            mItems.append(item);
            Watch(item);
        }
        endInsertRows();
        emit countChanged();
    }

    // Inserts before row (appends when row is past the end).
    void insert(int row, T *item)
    {
        if (!item)
            return;
        // A negative row appends as well.
        if (row < 0 || row > mItems.size())
            row = mItems.size();
        beginInsertRows(QModelIndex(), row, row);
        if (!item->parent())
            item->setParent(this);
        mItems.insert(row, item);
        Watch(item);
        endInsertRows();
        emit countChanged();
    }

    // Takes the item out of the list; the caller disposes of it.
    void remove(T *item)
    {
        const int row = RowOf(item);
        if (row < 0)
            return;
        // Disconnected first, so the item's later deletion no longer reaches the model. An item
        // the model owned keeps it as parent: unless the caller deletes or reparents it, it is
        // destroyed along with the model.
        QObject::disconnect(item, nullptr, this, nullptr);
        RemoveRow(row);
    }

    T *at(int index) const { return index >= 0 && index < mItems.size() ? mItems.at(index) : nullptr; }
    int count() const override { return mItems.size(); }
    QObject *get(int index) const override { return at(index); }
    const QList<T *> &toList() const { return mItems; }

    // Removes every row; owned items are deleted.
    void clear()
    {
        if (mItems.isEmpty())
            return;
        beginResetModel();
        // The list is emptied before the items are deleted, so code that runs during their
        // destruction and looks at the model finds no rows instead of dangling pointers.
        const QList<T *> items = mItems;
        mItems.clear();
        for (T *item : items)
        {
            QObject::disconnect(item, nullptr, this, nullptr);
            if (item->parent() == this)
                delete item;
        }
        endResetModel();
        emit countChanged();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // The list is flat: a valid parent is one of its rows, and rows have no children.
        return parent.isValid() ? 0 : mItems.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // An invalid index has row -1, for which at() gives null.
        T *item = at(index.row());
        const auto name = mRoles.constFind(role);
        if (!item || name == mRoles.constEnd())
            return QVariant();
        return item->property(name.value().constData());
    }

    QHash<int, QByteArray> roleNames() const override { return mRoles; }

protected:
    int RowOf(const QObject *item) const override
    {
        // Compares addresses as QObject and never casts item down to T, so it also works for an
        // item that is already being destroyed.
        for (int i = 0; i < mItems.size(); ++i)
            if (static_cast<const QObject *>(mItems.at(i)) == item)
                return i;
        return -1;
    }

    void RemoveRow(int row) override
    {
        beginRemoveRows(QModelIndex(), row, row);
        mItems.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }

private:
    void Watch(T *item)
    {
        const QMetaObject &meta = T::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i)
        {
            const QMetaProperty property = meta.property(i);
            // Several properties can share one notify signal; the unique connection keeps a single
            // change from calling the slot once for each of them.
            if (property.hasNotifySignal())
                QObject::connect(item, property.notifySignal(), this, mChangedSlot, Qt::UniqueConnection);
        }
        // Emitted from QObject's destructor, when the T part is already gone, so a handler may use
        // the pointer only to find the row.
        QObject::connect(item, &QObject::destroyed, this, &QQmlObjectListModel::OnItemDestroyed);
    }

    QList<T *> mItems;
    QHash<int, QByteArray> mRoles;
    QMetaMethod mChangedSlot;
};
