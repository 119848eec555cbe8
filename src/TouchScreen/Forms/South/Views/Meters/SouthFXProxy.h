// The rows of a meter bank the QML shows: every strip whose "hidden" role
// is false. A row without that role, or of no source, is left out. `count`
// follows the rows. GUI thread.
#pragma once

#include <QSortFilterProxyModel>

class cSouthFXProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ GetCount NOTIFY rowCountChanged)
public:
    explicit cSouthFXProxy(QObject *Parent = nullptr);

    int GetCount() const { return rowCount(); }

signals:
    void rowCountChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const override;
};
