// One mix of the follow-main-pan list as the routing screen's dialog edits
// it: the follow and invert flags being edited, and the mix's type and
// number text, name and colour, which follow the channel. A mix the
// channel model has no channel for keeps its key with empty texts.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel;

class cFollowPanSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool follow READ follow WRITE setFollow NOTIFY followChanged)
    Q_PROPERTY(bool invert READ invert WRITE setInvert NOTIFY invertChanged)
    Q_PROPERTY(QString channelTypeName READ channelTypeName NOTIFY channelTypeNameChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY channelNameChanged)
    Q_PROPERTY(QColor channelColor READ channelColor NOTIFY channelColorChanged)
public:
    // GUI thread. `channel` may be null; then `key` is the mix's.
    cFollowPanSetting(QObject *parent, cChannel *channel, bool follow, bool invert,
                      const sChannelStripKey &key = sChannelStripKey{});

    bool follow() const { return mFollow; }
    bool invert() const { return mInvert; }
    QString channelTypeName() const { return mChannelTypeName; }
    QString channelName() const { return mChannelName; }
    QColor channelColor() const { return mChannelColor; }
    const sChannelStripKey &GetChannelStripKey() const { return mKey; }

    void SetChannelName(const QString &name);
    void SetChannelColor(const QColor &colour);
    void SetChannelTypeName(const QString &name);

public slots:
    void setFollow(bool follow);
    void setInvert(bool invert);

signals:
    void followChanged();
    void invertChanged();
    void channelTypeNameChanged();
    void channelNameChanged();
    void channelColorChanged();

private slots:
    void ChannelNameChanged(QString Name, cChannel *Channel);
    void ChannelColorChanged(QColor Color);

private:
    sChannelStripKey mKey;
    bool mFollow;
    bool mInvert;
    QString mChannelTypeName;
    QString mChannelName;
    QColor mChannelColor;
};
