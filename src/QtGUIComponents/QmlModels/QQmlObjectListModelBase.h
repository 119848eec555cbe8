// The untyped half of the QML object list model: Q_OBJECT cannot sit in a
// class template, so the signals, the QML-visible count and get(), and the
// forwarding of item property changes live here.
#pragma once

#include <QAbstractListModel>
#include <QHash>

class QQmlObjectListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit QQmlObjectListModelBase(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    virtual int count() const = 0;
    // The item at `index` (owned by the model or its own parent), or null
    // when out of range.
    Q_INVOKABLE virtual QObject *get(int index) const = 0;

signals:
    void countChanged();

protected slots:
    // Connected to each item's property notify signals.
    void OnItemPropertyChanged();
    // Connected to each item's destroyed signal: its row goes.
    void OnItemDestroyed(QObject *item);

protected:
    virtual int RowOf(const QObject *item) const = 0;
    virtual void RemoveRow(int row) = 0;
    // Notify signal index of the item class -> role.
    QHash<int, int> mNotifyRoles;
};
