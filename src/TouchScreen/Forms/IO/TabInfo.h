// One tab of a patching matrix's tab bars: a socket location or a channel
// group, with its caption and whether it may be pressed. GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class cTabInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int tabId READ tabId CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QVariant tabData READ tabData CONSTANT)
public:
    // As QML makes one: no caption, tab 0, enabled and visible, no data.
    explicit cTabInfo(QObject *parent = nullptr);
    cTabInfo(QString name, int tabId, bool enabled, bool visible, QVariant data, QObject *parent = nullptr);

    QString name() const { return mName; }
    int tabId() const { return mTabId; }
    bool enabled() const { return mEnabled; }
    bool visible() const { return mVisible; }
    QVariant tabData() const { return mData; }

public slots:
    void setName(const QString &name);
    void setEnabled(bool enabled);
    void setVisible(bool visible);

signals:
    void nameChanged();
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

private:
    QString mName;
    int mTabId = 0;
    bool mEnabled = true;
    bool mVisible = true;
    QVariant mData;
};
