// The user interface's model of one channel: its strip key, kind, stereo
// pairing, name and colour, and where its input comes from. The channel
// model builds and updates these; screens and the editor's surface view
// read them. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QColor>
#include <QObject>
#include <QString>

class cChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ GetColour NOTIFY colourChanged)
    Q_PROPERTY(QString name READ GetName NOTIFY nameChanged)
    Q_PROPERTY(bool isValid READ IsValid NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool leftHandSide READ IsLeftHandSide NOTIFY StereoChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY visibleChanged)
public:
    enum eChannelKind
    {
        INPUT_KIND = 0,
        MIX_KIND = 1,
        FX_RETURN_KIND = 2,
        DCA_KIND = 3,
        MONITOR_KIND = 4
    };

    cChannel(const sChannelStripKey &key, eChannelKind kind, QObject *parent = nullptr);
    ~cChannel() override;

    const sChannelStripKey &GetChannelStripKey() const { return mKey; }
    eChannelStripType GetStripType() const { return mKey.mChannelStripType; }
    eChannelKind GetChannelKind() const { return mKind; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    bool IsValid() const { return mKey.mChannelStripType != NO_CHANNEL_STRIP; }
    bool IsVisible() const { return IsValid() && mLeftHandSide; }
    bool IsMain() const { return mKey.mChannelStripType == MAIN_CHANNEL; }
    // Inputs are the channels whose source may have a preamp.
    bool HasChannelTypeGotPreamp() const { return mKind == INPUT_KIND; }
    // The input's send point; its parent is the socket behind it, if any.
    QObject *GetInputSource() const { return mInputSource; }
    const QString &GetName() const { return mName; }
    const QColor &GetColour() const { return mColour; }

    // The channel model's updates; each announces itself.
    void SetChannelStripKey(const sChannelStripKey &key);
    void SetStereo(bool stereo, bool leftHandSide);
    void SetInputSource(QObject *sendPoint);
    void SetName(const QString &name);
    void SetColour(const QColor &colour);

signals:
    void ChannelStripKeyChanged();
    void ReceivePointUpdated(cChannel *channel);
    void StereoChanged(bool stereo);
    void nameChanged();
    void colourChanged();
    void visibleChanged();

private:
    sChannelStripKey mKey;
    eChannelKind mKind;
    bool mStereo = false;
    bool mLeftHandSide = true;
    QObject *mInputSource = nullptr;
    QString mName;
    QColor mColour;
};
