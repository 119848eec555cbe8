// A list model of plain values for QML: one row per QVariant, read through
// the role "modelData" (as a JavaScript array would be). GUI thread only.
#pragma once

#include <QAbstractListModel>
#include <QVariant>
#include <QVariantList>

class QQmlVariantListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum eRoles
    {
        MODEL_DATA_ROLE = Qt::UserRole + 1
    };

    explicit QQmlVariantListModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    int count() const { return mItems.size(); }
    // The value at `index`, or an invalid QVariant when out of range.
    Q_INVOKABLE QVariant get(int index) const;
    const QVariantList &Items() const { return mItems; }

    void append(const QVariant &item);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QVariantList mItems;
};
