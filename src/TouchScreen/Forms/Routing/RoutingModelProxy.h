// The routing screen's view of a list of send entries without the entries
// of hidden channels (FX sends and returns not in use).
#pragma once

#include <QSortFilterProxyModel>

class cRoutingModelProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)
public:
    explicit cRoutingModelProxy(QObject *parent = nullptr);

    int count() const { return rowCount(); }

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;
};
