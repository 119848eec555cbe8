// The rows of the wireless device browser: one item per channel of a
// networked receiver, of either maker. An item copies what its row shows
// from the device it mirrors and follows the device's change signals; it
// paints six columns: position, node, device, channel, assigned socket and
// status. The browser owns the items; its list box only shows them. GUI
// thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/AudioSource.h"
#include "QVTCommon/AudioTarget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QString>
#include <QStringList>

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
// The output socket proxies of a location, and the proxy of the socket a
// target feeds (null for a target that is not a socket's).
std::vector<cSocketProxy *> OutputSockets(int location);
cSocketProxy *ProxyOfTarget(const sAudioTarget &target);
} // namespace ExternalRFDeviceSockets

class cExternalRFDeviceListItemBase : public cAbstractListItem
{
    Q_OBJECT
public:
    // The left edges of the six columns at factor 1 from the item's left;
    // the browser's header captions line up with them.
    static constexpr int COLUMN_X[6] = {2, 36, 155, 264, 403, 607};
    // The columns' design widths; each column starts on the last pixel of
    // the one before.
    static constexpr int COLUMN_WIDTH[6] = {35, 120, 110, 140, 205, 145};

    cExternalRFDeviceListItemBase(eExternalRFDeviceTypes type, UBYTE device, UBYTE channel,
                                  QObject *parent = nullptr);

    // The name the device reports; the row paints its columns itself.
    QString GetDescription() const override;
    // The texts of the six columns, left to right.
    QStringList GetColumnTexts() const override;
    // Nothing while the node name is empty; a disconnected row is grey.
    void CustomPaint(QPainter &painter, QRect &rect) override;
    virtual void InitialiseStateAndConnections() = 0;
    virtual bool IsChannelValid() const = 0;
    virtual bool IsValidReceiverDevice() const { return true; }
    // Ignored for another channel; the channel text is the type label, the
    // channel number from 1 and the name.
    virtual void SetChannelName(int channel, QString name);

    // "-" for no source or a source that is not a socket's, else the
    // location caption with the socket's 1-based position among the
    // location's input sockets (0 when it is not among them). A location
    // without a caption is traced.
    static QString BuildAudioSourceDesc(const sAudioSource &source);
    // The same for the output socket a target feeds.
    static QString BuildAudioTargetDesc(const sAudioTarget &target);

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
    const QString &GetTypeLabel() const { return mTypeLabel; }
    // "Online", "Offline", or "IEM Tx" for a connected device whose type
    // is not confirmed.
    QString GetStatusText() const;
    bool IsConnected() const { return mConnected; }
    const sAudioSource &GetAudioSource() const { return mAudioSource; }

signals:
    void DataUpdated();
    void NodeNameUpdated();
    void DeviceNameUpdated();
    void ChannelAssignedUpdated();

public slots:
    void NodeNameChanged(QString NodeName);
    void ModelNameChanged(QString ModelName);
    void ConnectedChanged(int ExternalDeviceIndex, bool Connected);
    void DeviceNameChanged(QString DeviceName);
    void AudioSourceChanged(int ExternalDeviceIndex, int ChannelIndex, sAudioSource AudioSource);
    void ChannelNameChanged(int ChannelIndex, QString ChannelName);

protected:
    // Copies the state a device reports, without signals.
    void TakeState(const QString &node, const QString &model, const QString &device, bool connected,
                   const sAudioSource &source, const QString &channelName);
    void SetNodeNameQuietly(const QString &node) { mNodeName = node; }
    void SetTypeLabel(const QString &label) { mTypeLabel = label; }
    void StoreChannelName(const QString &name) { mChannelName = name; }
    void SetChannelText(const QString &text) { mChannelText = text; }

private:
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
    sAudioSource mAudioSource = NO_AUDIO_SOURCE;
    QString mChannelText;
    QString mAssignedText;
    QString mTypeLabel = QStringLiteral("Rx");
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

// A networked Sennheiser receiver or in-ear transmitter: one listed
// channel, 0. Its node is the address in the device's init id.
class cSennheiserDeviceListItem : public cExternalRFDeviceListItemBase
{
    Q_OBJECT
public:
    cSennheiserDeviceListItem(UBYTE device, UBYTE channel, cUISennheiserMediaControlDevice *externalDevice,
                              QObject *parent = nullptr);

    void InitialiseStateAndConnections() override;
    bool IsInitIdSet() const { return !mInitId.isEmpty(); }
    bool IsChannelValid() const override;
    bool IsValidReceiverDevice() const override { return mTypeValid; }
    // Ignored for another channel; the channel text is the type label
    // followed by the name.
    void SetChannelName(int channel, QString name) override;
    const QString &GetInitId() const { return mInitId; }
    cUISennheiserMediaControlDevice *GetExternalDevice() const { return mExternalDevice; }

    // The address of a "type,address,port" init id; any other init id
    // whole, and nothing for an empty one.
    static QString NodeNameOfInitId(const QString &initId);

public slots:
    void InitIdChanged(int DeviceIndex, QString InitId);
    void DeviceTypeChanged();
    void DeviceTypeValidChanged();

private:
    cUISennheiserMediaControlDevice *mExternalDevice;
    QString mInitId;
    bool mTypeValid = false;
};
