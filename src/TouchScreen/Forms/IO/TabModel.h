// The list of a matrix's tabs for its tab bars: one role, "modelData",
// the tab's cTabInfo, which the bars bind to. GUI thread.
#pragma once

#include <QAbstractListModel>
#include <QList>

class cTabInfo;

class cTabModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit cTabModel(QObject *parent = nullptr);
    ~cTabModel() override;

    // The model owns the tab.
    void Append(cTabInfo *tab);
    const QList<cTabInfo *> &Tabs() const { return mTabs; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE cTabInfo *get(int index) const;

signals:
    void countChanged();

private:
    QList<cTabInfo *> mTabs;
};
