#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"

#include <QPainter>
#include <QRect>

#include <algorithm>

namespace ExternalRFDeviceListItemsDetail
{
cSocketProxyManager *Proxies()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
}

// The caption of each socket location; null for the locations no row names.
const char *LocationCaption(int location)
{
    switch (location)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Surface Socket: %1");
    case cSocket::LOC_SURFACE_STROND:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Surface PX 5/6: %1");
    case cSocket::LOC_SURFACE_IO_PORT_A:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Surface I/O Port 4: %1");
    case cSocket::LOC_SURFACE_IO_PORT_B:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Surface I/O Port 5: %1");
    case cSocket::LOC_VODAZUV_LOCAL:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "VodAzuv Socket: %1");
    case cSocket::LOC_VODAZUV_STROND_12:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "VodAzuv PX 1/2: %1");
    case cSocket::LOC_VODAZUV_STROND_34:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "VodAzuv PX 3/4: %1");
    case cSocket::LOC_VODAZUV_IO_PORT_A:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "VodAzuv I/O Port 1: %1");
    case cSocket::LOC_VODAZUV_IO_PORT_B:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "VodAzuv I/O Port 2: %1");
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "VodAzuv I/O Port 3: %1");
    case cSocket::LOC_VODAZUV_ZORVANE_MAIN:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Main Zorvane: %1");
    default:
        return nullptr;
    }
}
} // namespace ExternalRFDeviceListItemsDetail

std::vector<cSocketProxy *> ExternalRFDeviceSockets::InputSockets(int location)
{
    std::vector<cSocketProxy *> proxies;
    cSocketProxyManager *manager = ExternalRFDeviceListItemsDetail::Proxies();
    cSocketProxyList *list =
        manager != nullptr && location >= 0 ? manager->GetInputSockets(cSocket::eSocketLocation(location)) : nullptr;
    if (list != nullptr)
        for (auto it = list->constBegin(); it != list->constEnd(); ++it)
            proxies.push_back(it->get());
    return proxies;
}

cSocketProxy *ExternalRFDeviceSockets::ProxyOfSource(const sAudioSource &source)
{
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return nullptr;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cAudioSendReceivePointManager *points = holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
    const cAudioSendPoint *point = points != nullptr ? points->GetSendPoint(source) : nullptr;
    if (point == nullptr || point->GetParent() == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    cSocketProxyManager *manager = ExternalRFDeviceListItemsDetail::Proxies();
    return manager != nullptr ? manager->GetProxyForSocket(dynamic_cast<QObject *>(point->GetParent())) : nullptr;
}

cExternalRFDeviceListItemBase::cExternalRFDeviceListItemBase(eExternalRFDeviceTypes type, UBYTE device,
                                                             UBYTE channel, QObject *parent)
    : cAbstractListItem(parent), mType(type), mDevice(device), mChannel(channel)
{
    UpdateChannelText();
    mAssignedText = BuildAudioSourceDesc(mAudioSource);
}

QString cExternalRFDeviceListItemBase::BuildAudioSourceDesc(const sAudioSource &source)
{
    using namespace ExternalRFDeviceListItemsDetail;
    const cSocketProxy *proxy = ExternalRFDeviceSockets::ProxyOfSource(source);
    if (proxy == nullptr)
        return QStringLiteral("-");
    const int location = proxy->GetProxyKey().mLocation;
    const char *caption = LocationCaption(location);
    if (caption == nullptr)
    {
        ERR_TRACE("Unhandled Socket Type");
        return QStringLiteral("-");
    }
    const std::vector<cSocketProxy *> sockets = ExternalRFDeviceSockets::InputSockets(location);
    const auto at = std::find(sockets.begin(), sockets.end(), proxy);
    const int position = at != sockets.end() ? int(at - sockets.begin()) + 1 : 0;
    return tr(caption).arg(position);
}

QString cExternalRFDeviceListItemBase::GetStatusText() const
{
    return mConnected ? tr("Online") : tr("Offline");
}

QString cExternalRFDeviceListItemBase::GetDescription() const
{
    return QStringList{mListLabel, mNodeName, mDeviceName, mChannelText, mAssignedText, GetStatusText()}.join('\t');
}

void cExternalRFDeviceListItemBase::CustomPaint(QPainter &painter, QRect &rect)
{
    const QString texts[6] = {mListLabel, mNodeName, mDeviceName, mChannelText, mAssignedText, GetStatusText()};
    const double scale = rect.width() / 750.0;
    for (int column = 0; column < 6; ++column)
    {
        const int left = rect.left() + int(COLUMN_X[column] * scale) + int(5 * scale);
        const int right = column < 5 ? rect.left() + int(COLUMN_X[column + 1] * scale) : rect.right();
        const QRect cell(left, rect.top(), std::max(0, right - left), rect.height());
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(texts[column], Qt::ElideRight, cell.width()));
    }
}

void cExternalRFDeviceListItemBase::SetChannelName(const QString &name)
{
    mChannelName = name;
    UpdateChannelText();
}

void cExternalRFDeviceListItemBase::SetListIndex(int index)
{
    if (index == mListIndex)
        return;
    mListIndex = index;
    mListLabel = QStringLiteral("%1)").arg(index, 3);
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::UpdateChannelText()
{
    mChannelText = QStringLiteral("Rx") + QStringLiteral("%1:%2").arg(int(mChannel) + 1).arg(mChannelName);
}

void cExternalRFDeviceListItemBase::TakeState(const QString &node, const QString &model, const QString &device,
                                              bool connected, const sAudioSource &source,
                                              const QString &channelName)
{
    mNodeName = node;
    mModelName = model;
    mDeviceName = device;
    mConnected = connected;
    mAudioSource = source;
    SetChannelName(channelName);
    mAssignedText = BuildAudioSourceDesc(source);
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::NodeNameChanged(QString name)
{
    mNodeName = name;
    emit NodeNameUpdated();
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::ModelNameChanged(QString name)
{
    mModelName = name;
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::ConnectedChanged(UBYTE, bool connected)
{
    mConnected = connected;
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::DeviceNameChanged(QString name)
{
    mDeviceName = name;
    emit DeviceNameUpdated();
    emit DataUpdated();
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::AudioSourceChanged(UBYTE, UBYTE channel, sAudioSource source)
{
    if (channel != mChannel)
        return;
    mAudioSource = source;
    mAssignedText = BuildAudioSourceDesc(source);
    emit DataUpdated();
    emit ChannelAssignedUpdated();
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::ChannelNameChanged(UBYTE channel, QString name)
{
    if (channel != mChannel)
        return;
    SetChannelName(name);
    emit NeedsRepaint();
}

cExternalDeviceListItem::cExternalDeviceListItem(UBYTE device, UBYTE channel, cUIExternalDevice *externalDevice,
                                                 QObject *parent)
    : cExternalRFDeviceListItemBase(EXTERNAL_RF_DEVICE_SHURE, device, channel, parent),
      mExternalDevice(externalDevice)
{
}

void cExternalDeviceListItem::InitialiseStateAndConnections()
{
    cUIExternalDevice *device = mExternalDevice;
    if (device == nullptr)
        return;
    connect(device, &cUIExternalDevice::NodeNameChanged, this, &cExternalDeviceListItem::NodeNameChanged);
    connect(device, &cUIExternalDevice::ModelNameChanged, this, &cExternalDeviceListItem::ModelNameChanged);
    connect(device, &cUIExternalDevice::DeviceNameChanged, this, &cExternalDeviceListItem::DeviceNameChanged);
    connect(device, &cUIExternalDevice::ConnectedChanged, this, &cExternalDeviceListItem::ConnectedChanged);
    connect(device, &cUIExternalDevice::AudioSourceChanged, this, &cExternalDeviceListItem::AudioSourceChanged);
    connect(device, &cUIExternalDevice::ChannelNameChanged, this, &cExternalDeviceListItem::ChannelNameChanged);
    TakeState(device->NodeName(), device->ModelName(), device->DeviceName(), device->Connected(),
              device->AudioSource(GetChannelIndex()), device->ChannelName(GetChannelIndex()));
}

bool cExternalDeviceListItem::IsChannelValid() const
{
    return mExternalDevice != nullptr && mExternalDevice->IsChannelValid(GetChannelIndex());
}

cSennheiserDeviceListItem::cSennheiserDeviceListItem(UBYTE device, UBYTE channel,
                                                     cUISennheiserMediaControlDevice *externalDevice,
                                                     QObject *parent)
    : cExternalRFDeviceListItemBase(EXTERNAL_RF_DEVICE_SENNHEISER, device, channel, parent),
      mExternalDevice(externalDevice)
{
}

void cSennheiserDeviceListItem::InitialiseStateAndConnections()
{
    cUISennheiserMediaControlDevice *device = mExternalDevice;
    if (device == nullptr)
        return;
    using cDevice = cUISennheiserMediaControlDevice;
    connect(device, &cDevice::NodeNameChanged, this, &cSennheiserDeviceListItem::NodeNameChanged);
    connect(device, &cDevice::DeviceNameChanged, this, &cSennheiserDeviceListItem::DeviceNameChanged);
    connect(device, &cDevice::ConnectedChanged, this, &cSennheiserDeviceListItem::ConnectedChanged);
    // The manager reports a receiver's new source; it owns the receivers.
    if (auto *manager = qobject_cast<cUISennheiserMediaControlManager *>(device->parent()))
    {
        const UBYTE index = GetDeviceIndex();
        connect(manager, &cUISennheiserMediaControlManager::AudioSourceChangedSignal, this,
                [this, index](UBYTE deviceIndex, UBYTE channel, sAudioSource source) {
                    if (deviceIndex == index)
                        AudioSourceChanged(deviceIndex, channel, source);
                });
    }
    const sAudioSource none{SOURCE_MUTED_CHANNEL, 0, 0};
    const bool fed = GetChannelIndex() == 0 && device->HasAudioSource();
    TakeState(device->NodeName(), QString(), device->DeviceName(), device->GetConnected(),
              fed ? device->GetAudioSource() : none, QString());
}

bool cSennheiserDeviceListItem::IsChannelValid() const
{
    return GetChannelIndex() == 0 && mExternalDevice != nullptr && !mExternalDevice->GetInitId().isEmpty();
}

bool cSennheiserDeviceListItem::IsValidReceiverDevice() const
{
    return mExternalDevice != nullptr && mExternalDevice->GetDeviceTypeValid() != 0;
}
