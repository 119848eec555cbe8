// The rows of the wireless device browser: one item per channel of a
// networked receiver, of either maker. An item copies what its row shows
// from the device it mirrors and follows the device's change signals; it
// paints six columns: position, node, device, channel, assigned socket and
// status. The browser owns the items; its list box only shows them. GUI
// thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QString>

#include <vector>

class cSocketProxy;
class cUIExternalDevice;
class cUISennheiserMediaControlDevice;

enum eExternalRFDeviceTypes : UBYTE
{
    EXTERNAL_RF_DEVICE_NONE = 0,
    EXTERNAL_RF_DEVICE_SHURE = 1,
    EXTERNAL_RF_DEVICE_SENNHEISER = 2
};

// Where the sockets behind sources are found, for the rows and the browser.
namespace ExternalRFDeviceSockets
{
// The input socket proxies of a location, in socket order; empty without
// the proxy manager.
std::vector<cSocketProxy *> InputSockets(int location);
// The proxy of the socket that sends a source; null for a source that is
// not a socket's.
cSocketProxy *ProxyOfSource(const sAudioSource &source);
} // namespace ExternalRFDeviceSockets

class cExternalRFDeviceListItemBase : public cAbstractListItem
{
    Q_OBJECT
public:
    // The left edges of the six columns in a 750-wide row, design values;
    // the browser's header captions line up with them.
    static constexpr int COLUMN_X[6] = {0, 45, 175, 340, 480, 660};

    cExternalRFDeviceListItemBase(eExternalRFDeviceTypes type, UBYTE device, UBYTE channel,
                                  QObject *parent = nullptr);

    // The six column texts joined by tabs.
    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;
    virtual void InitialiseStateAndConnections() {}
    virtual bool IsChannelValid() const { return false; }
    virtual bool IsValidReceiverDevice() const { return true; }
    virtual void SetChannelName(const QString &name);

    // "-" for no source or a source that is not a socket's, else the
    // location caption with the socket's 1-based position among the
    // location's input sockets (0 when it is not among them).
    static QString BuildAudioSourceDesc(const sAudioSource &source);

    // The position from 1 and its three-character label.
    void SetListIndex(int index);
    int GetListIndex() const { return mListIndex; }
    const QString &GetListLabel() const { return mListLabel; }

    eExternalRFDeviceTypes GetDeviceType() const { return mType; }
    UBYTE GetDeviceIndex() const { return mDevice; }
    UBYTE GetChannelIndex() const { return mChannel; }
    bool IsNodeNameSet() const { return !mNodeName.isEmpty(); }
    const QString &GetNodeName() const { return mNodeName; }
    const QString &GetModelName() const { return mModelName; }
    const QString &GetDeviceName() const { return mDeviceName; }
    const QString &GetChannelName() const { return mChannelName; }
    const QString &GetChannelText() const { return mChannelText; }
    const QString &GetAssignedText() const { return mAssignedText; }
    QString GetStatusText() const;
    bool IsConnected() const { return mConnected; }
    const sAudioSource &GetAudioSource() const { return mAudioSource; }

signals:
    void DataUpdated();
    void NodeNameUpdated();
    void DeviceNameUpdated();
    void ChannelAssignedUpdated();

public slots:
    void NodeNameChanged(QString name);
    void ModelNameChanged(QString name);
    void ConnectedChanged(UBYTE device, bool connected);
    void DeviceNameChanged(QString name);
    void AudioSourceChanged(UBYTE device, UBYTE channel, sAudioSource source);
    void ChannelNameChanged(UBYTE channel, QString name);

protected:
    // Copies the state a device reports; sets the channel and assigned
    // texts from it and asks for a repaint.
    void TakeState(const QString &node, const QString &model, const QString &device, bool connected,
                   const sAudioSource &source, const QString &channelName);

private:
    void UpdateChannelText();

    const eExternalRFDeviceTypes mType;
    const UBYTE mDevice;
    const UBYTE mChannel;
    int mListIndex = -1;
    QString mListLabel;
    QString mNodeName;
    QString mModelName;
    QString mDeviceName;
    QString mChannelName;
    bool mConnected = false;
    sAudioSource mAudioSource{SOURCE_MUTED_CHANNEL, 0, 0};
    QString mChannelText;
    QString mAssignedText;
};

// One channel of a Shure receiver.
class cExternalDeviceListItem : public cExternalRFDeviceListItemBase
{
    Q_OBJECT
public:
    cExternalDeviceListItem(UBYTE device, UBYTE channel, cUIExternalDevice *externalDevice,
                            QObject *parent = nullptr);

    void InitialiseStateAndConnections() override;
    bool IsChannelValid() const override;
    cUIExternalDevice *GetExternalDevice() const { return mExternalDevice; }

private:
    cUIExternalDevice *mExternalDevice;
};

// A Sennheiser receiver: one source, on channel 0. Its node is the
// receiver's init id.
class cSennheiserDeviceListItem : public cExternalRFDeviceListItemBase
{
    Q_OBJECT
public:
    cSennheiserDeviceListItem(UBYTE device, UBYTE channel, cUISennheiserMediaControlDevice *externalDevice,
                              QObject *parent = nullptr);

    void InitialiseStateAndConnections() override;
    bool IsChannelValid() const override;
    bool IsValidReceiverDevice() const override;

private:
    cUISennheiserMediaControlDevice *mExternalDevice;
};
