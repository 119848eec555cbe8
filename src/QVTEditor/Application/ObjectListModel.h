// A list model of QObject entries for QML: each entry's properties are its
// roles, the entry itself is the role "object". Entries are appended only
// and never owned, so an index stays valid as long as the owner of the
// entries lives. GUI thread.
#pragma once

#include <QAbstractListModel>
#include <QList>

class cObjectListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    // `roleSource` gives the property names served as roles.
    cObjectListModel(const QMetaObject &roleSource, QObject *parent);

    void append(QObject *entry);
    int count() const { return mEntries.size(); }
    Q_INVOKABLE QObject *get(int index) const;
    const QList<QObject *> &Entries() const { return mEntries; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<QObject *> mEntries;
    QHash<int, QByteArray> mRoles;
};
