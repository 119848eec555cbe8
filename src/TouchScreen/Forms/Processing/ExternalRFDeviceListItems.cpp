/*
 * Makes and paints the rows of a wireless device browser, and turns audio sources and targets into
 * socket captions. A row starts empty; InitialiseStateAndConnections then connects it to its
 * device's change signals and copies the current state, after which the slots keep the stored
 * texts up to date and ask for a repaint. Painting uses these stored texts and looks up no
 * sockets. Both kinds of row share the base class's slots and differ in how they form the channel
 * text, the node name and the status. Socket lookups give null or an empty list when a manager is
 * absent.
 */
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioPointParents.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QCoreApplication>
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
    // QT_TRANSLATE_NOOP marks a text for the translation tools and hands it back untranslated;
    // SocketText translates it later. The context named here has to match the one SocketText
    // passes to translate, or the lookup finds nothing and the English text is shown.
    switch (location)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Surface Socket: %1");
    case cSocket::LOC_SURFACE_STROND:
        return QT_TRANSLATE_NOOP("cExternalRFDeviceListItemBase", "Surface PX 5/6: %1");
    // The I/O ports are numbered on through both units: VodAzuv ports A to C are 1 to 3, and
    // surface ports A and B go on with 4 and 5.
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
// Copies the raw pointers in list order and takes no ownership, so a result is good only as long
// as the proxies live. A null list gives an empty vector, which lets callers pass on a failed
// lookup without a test.
std::vector<cSocketProxy *> Listed(cSocketProxyList *list)
{
    std::vector<cSocketProxy *> proxies;
    if (list != nullptr)
        for (auto it = list->constBegin(); it != list->constEnd(); ++it)
            proxies.push_back(it->get());
    return proxies;
}

cAudioSendReceivePointManager *Points()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
}

// The proxy of the socket a send or receive point belongs to; null for a
// point of anything else.
template <typename tPoint> cSocketProxy *ProxyOfPoint(const tPoint *point)
{
    if (point == nullptr || point->GetParent() == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    cSocketProxyManager *manager = Proxies();
    // The parent is cast across to QObject for the lookup; dynamic_cast gives null if the parent
    // is not one.
    return manager != nullptr ? manager->GetProxyForSocket(dynamic_cast<QObject *>(point->GetParent())) : nullptr;
}

// The caption of a socket's location with its 1-based position in
// `sockets`, 0 when it is not there; "-" and a trace for a location no
// row names.
QString SocketText(const cSocketProxy *proxy, bool input)
{
    if (proxy == nullptr)
        return QStringLiteral("-");
    const int location = proxy->GetProxyKey().mLocation;
    const char *caption = LocationCaption(location);
    if (caption == nullptr)
    {
        ERR_TRACE("Unhandled Socket Type");
        return QStringLiteral("-");
    }
    // Positions are counted within one direction, so `input` has to match the way the proxy was
    // found: true for the socket of a source, false for that of a target. A proxy missing from the
    // chosen list gets position 0.
    const std::vector<cSocketProxy *> sockets =
        input ? ExternalRFDeviceSockets::InputSockets(location) : ExternalRFDeviceSockets::OutputSockets(location);
    const auto at = std::find(sockets.begin(), sockets.end(), proxy);
    // The distance from the start counts from 0, so the third proxy gives 2 + 1 = 3, and for a
    // local VodAzuv socket the text is "VodAzuv Socket: 3".
    const int position = at != sockets.end() ? int(at - sockets.begin()) + 1 : 0;
    return QCoreApplication::translate("cExternalRFDeviceListItemBase", caption).arg(position);
}

const QColor GREY(128, 128, 128);
const QColor GREEN(0, 255, 0);
const QColor RED(255, 0, 0);
} // namespace ExternalRFDeviceListItemsDetail

// A negative location is stopped before the cast to the enum and gives an empty vector without
// reaching the manager. No upper limit is tested here.
std::vector<cSocketProxy *> ExternalRFDeviceSockets::InputSockets(int location)
{
    cSocketProxyManager *manager = ExternalRFDeviceListItemsDetail::Proxies();
    return ExternalRFDeviceListItemsDetail::Listed(
        manager != nullptr && location >= 0 ? manager->GetInputSockets(cSocket::eSocketLocation(location)) : nullptr);
}

std::vector<cSocketProxy *> ExternalRFDeviceSockets::OutputSockets(int location)
{
    cSocketProxyManager *manager = ExternalRFDeviceListItemsDetail::Proxies();
    return ExternalRFDeviceListItemsDetail::Listed(
        manager != nullptr && location >= 0 ? manager->GetOutputSockets(cSocket::eSocketLocation(location)) : nullptr);
}

// A muted channel ends here, before the points manager is asked. Otherwise the path runs from
// source to send point to parent socket to proxy, and a null on the way comes out as null.
cSocketProxy *ExternalRFDeviceSockets::ProxyOfSource(const sAudioSource &source)
{
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return nullptr;
    cAudioSendReceivePointManager *points = ExternalRFDeviceListItemsDetail::Points();
    return ExternalRFDeviceListItemsDetail::ProxyOfPoint(points != nullptr ? points->GetSendPoint(source) : nullptr);
}

cSocketProxy *ExternalRFDeviceSockets::ProxyOfTarget(const sAudioTarget &target)
{
    if (target.mTargetType == INVALID_TARGET)
        return nullptr;
    cAudioSendReceivePointManager *points = ExternalRFDeviceListItemsDetail::Points();
    return ExternalRFDeviceListItemsDetail::ProxyOfPoint(points != nullptr ? points->GetReceivePoint(target) : nullptr);
}

// The label starts as " -1)", in step with the starting mListIndex of -1. The device's state has
// to be fetched by a later call to InitialiseStateAndConnections, since a virtual call from this
// constructor would not reach the derived class.
cExternalRFDeviceListItemBase::cExternalRFDeviceListItemBase(eExternalRFDeviceTypes type, UBYTE device,
                                                             UBYTE channel, QObject *parent)
    : cAbstractListItem(parent), mType(type), mDevice(device), mChannel(channel),
      mListLabel(QStringLiteral("%1)").arg(-1, 3))
{
}

QString cExternalRFDeviceListItemBase::BuildAudioSourceDesc(const sAudioSource &source)
{
    return ExternalRFDeviceListItemsDetail::SocketText(ExternalRFDeviceSockets::ProxyOfSource(source), true);
}

QString cExternalRFDeviceListItemBase::BuildAudioTargetDesc(const sAudioTarget &target)
{
    return ExternalRFDeviceListItemsDetail::SocketText(ExternalRFDeviceSockets::ProxyOfTarget(target), false);
}

// Being offline is tested first and hides whether the type is confirmed. The base
// IsValidReceiverDevice returns true, so "IEM Tx" needs a class that overrides it, as the
// Sennheiser row does with mTypeValid.
QString cExternalRFDeviceListItemBase::GetStatusText() const
{
    if (!mConnected)
        return tr("Offline");
    return IsValidReceiverDevice() ? tr("Online") : tr("IEM Tx");
}

QString cExternalRFDeviceListItemBase::GetDescription() const
{
    return mDeviceName;
}

// CustomPaint indexes this list from 0 to 5, so it must hold at least six texts, in the order of
// COLUMN_WIDTH. The status is worked out at the call; the other five are stored.
QStringList cExternalRFDeviceListItemBase::GetColumnTexts() const
{
    return {mListLabel, mNodeName, mDeviceName, mChannelText, mAssignedText, GetStatusText()};
}

void cExternalRFDeviceListItemBase::CustomPaint(QPainter &painter, QRect &rect)
{
    using namespace ExternalRFDeviceListItemsDetail;
    if (mNodeName.isEmpty())
        return;
    const double scale = cScreenScaling::GetScalingFactor();
    const int margin = int(2 * scale);
    const int top = rect.top() + margin;
    // QRect::bottom is the last pixel row inside, hence the + 1: at factor 1 a rect from 0 to 29
    // gives top 2 and height 29 - 2 - 2 + 1 = 26. The max keeps a very low rect from giving a
    // negative height.
    const int height = std::max(0, rect.bottom() - margin - top + 1);
    painter.save();
    if (!mConnected)
        painter.setPen(GREY);
    const QStringList texts = GetColumnTexts();
    int left = rect.left() + margin;
    for (int column = 0; column < 6; ++column)
    {
        // Adding 0.5 before the cut rounds to the nearest pixel: width 35 at factor 1.5 is 52.5
        // and becomes 53.
        const int width = int(scale * COLUMN_WIDTH[column] + 0.5);
        const QRect cell(left, top, width, height);
        // The status alone takes a colour of its own while the device is online.
        if (column == 5 && mConnected)
            painter.setPen(IsValidReceiverDevice() ? GREEN : RED);
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, texts[column]);
        // Stepping one pixel less than the width makes neighbouring cells share a pixel. At factor
        // 1 the lefts run 2, 36, 155, 264, 403, 607, the values of COLUMN_X, so the two tables
        // have to change together.
        left += width - 1;
    }
    painter.restore();
}

// Channels count from 0 but the text counts from 1: channel 0 named "Vox" with the label "Rx"
// reads "Rx1:Vox". Both signals go out even when the name is unchanged.
void cExternalRFDeviceListItemBase::SetChannelName(int channel, QString name)
{
    if (channel != int(mChannel))
        return;
    mChannelName = name;
    mChannelText = mTypeLabel + QStringLiteral("%1:%2").arg(channel + 1).arg(name);
    emit NeedsRepaint();
    emit DataUpdated();
}

void cExternalRFDeviceListItemBase::SetListIndex(int index)
{
    if (index == mListIndex)
        return;
    mListIndex = index;
    mListLabel = QStringLiteral("%1)").arg(index, 3);
    emit NeedsRepaint();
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
    mAssignedText = BuildAudioSourceDesc(source);
    // This comes last because SetChannelName emits NeedsRepaint and DataUpdated, and a listener
    // then finds the other fields already filled. The call is virtual, so a Sennheiser row forms
    // its text in its own way.
    SetChannelName(mChannel, channelName);
}

void cExternalRFDeviceListItemBase::NodeNameChanged(QString NodeName)
{
    if (NodeName == mNodeName)
        return;
    mNodeName = NodeName;
    emit NeedsRepaint();
    emit NodeNameUpdated();
}

void cExternalRFDeviceListItemBase::ModelNameChanged(QString ModelName)
{
    mModelName = ModelName;
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::ConnectedChanged(int, bool Connected)
{
    mConnected = Connected;
    emit NeedsRepaint();
}

void cExternalRFDeviceListItemBase::DeviceNameChanged(QString DeviceName)
{
    mDeviceName = DeviceName;
    emit NeedsRepaint();
    emit DeviceNameUpdated();
    emit DataUpdated();
}

// A report for another channel of the same device is dropped here. The socket text is looked up
// now and stored, so it is renewed by a new report and not by a repaint.
void cExternalRFDeviceListItemBase::AudioSourceChanged(int, int ChannelIndex, sAudioSource AudioSource)
{
    if (ChannelIndex != int(mChannel))
        return;
    mAudioSource = AudioSource;
    mAssignedText = BuildAudioSourceDesc(AudioSource);
    emit NeedsRepaint();
    emit ChannelAssignedUpdated();
    emit DataUpdated();
}

void cExternalRFDeviceListItemBase::ChannelNameChanged(int ChannelIndex, QString ChannelName)
{
    SetChannelName(ChannelIndex, ChannelName);
}

cExternalDeviceListItem::cExternalDeviceListItem(UBYTE device, UBYTE channel, cUIExternalDevice *externalDevice,
                                                 QObject *parent)
    : cExternalRFDeviceListItemBase(EXTERNAL_RF_DEVICE_SHURE, device, channel, parent),
      mExternalDevice(externalDevice)
{
}

// Call this once per item: a repeat call would add a second set of connections, and each slot
// would then run twice for one signal. With a null device the row stays empty, so nothing is
// painted.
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

// Because empty parts are kept, "a,host," still splits into three and gives "host", while "a,host"
// has two parts and comes back whole.
QString cSennheiserDeviceListItem::NodeNameOfInitId(const QString &initId)
{
    if (initId.isEmpty())
        return QString();
    const QStringList parts = initId.split(QLatin1Char(','), Qt::KeepEmptyParts);
    return parts.size() == 3 ? parts.at(1) : initId;
}

void cSennheiserDeviceListItem::InitialiseStateAndConnections()
{
    cUISennheiserMediaControlDevice *device = mExternalDevice;
    if (device == nullptr)
        return;
    using cDevice = cUISennheiserMediaControlDevice;
    using cItem = cSennheiserDeviceListItem;
    connect(device, &cDevice::InitIdChangedSignal, this, &cItem::InitIdChanged);
    connect(device, &cDevice::DeviceNameChanged, this, &cItem::DeviceNameChanged);
    connect(device, &cDevice::DeviceTypeChanged, this, &cItem::DeviceTypeChanged);
    connect(device, &cDevice::DeviceTypeValidChanged, this, &cItem::DeviceTypeValidChanged);
    connect(device, &cDevice::SourceChannelNameChanged, this, &cItem::ChannelNameChanged);
    connect(device, &cDevice::ConnectedChanged, this, &cItem::ConnectedChanged);
    connect(device, &cDevice::AudioSourceChanged, this, &cItem::AudioSourceChanged);

    mInitId = device->GetInitId();
    SetNodeNameQuietly(NodeNameOfInitId(mInitId));
    // The flag is read before TakeState because that call emits signals, and a listener that asks
    // for the status needs the flag in place.
    mTypeValid = device->GetDeviceTypeValid();
    TakeState(GetNodeName(), GetModelName(), device->DeviceName(), device->GetConnected(), device->GetAudioSource(),
              device->SourceChannelName());
    DeviceTypeChanged();
    mTypeValid = device->GetDeviceTypeValid();
    emit NeedsRepaint();
    emit DataUpdated();
    // DeviceTypeChanged renames channel 0 alone. A row for another channel still has a text with
    // the earlier label, and this line rebuilds it with the new one; for channel 0 the text comes
    // out the same.
    SetChannelText(GetTypeLabel() + GetChannelName());
    emit NeedsRepaint();
}

bool cSennheiserDeviceListItem::IsChannelValid() const
{
    return !mInitId.isEmpty() && GetChannelIndex() == 0;
}

void cSennheiserDeviceListItem::SetChannelName(int channel, QString name)
{
    if (channel != int(GetChannelIndex()))
        return;
    StoreChannelName(name);
    SetChannelText(GetTypeLabel() + name);
    emit NeedsRepaint();
    emit DataUpdated();
}

void cSennheiserDeviceListItem::InitIdChanged(int, QString InitId)
{
    if (InitId == mInitId)
        return;
    mInitId = InitId;
    const QString node = NodeNameOfInitId(InitId);
    // A new id can carry the same node, as when "a,host,1" becomes "a,host,2". The id is then
    // stored and no signal is sent.
    if (node == GetNodeName())
        return;
    SetNodeNameQuietly(node);
    emit NeedsRepaint();
    emit NodeNameUpdated();
}

void cSennheiserDeviceListItem::DeviceTypeChanged()
{
    if (mExternalDevice == nullptr)
        return;
    switch (mExternalDevice->GetDeviceType())
    {
    case SennheiserMediaControlProtocol::DEVICE_TYPE_SR_TRANSMITTER:
        SetTypeLabel(QStringLiteral("Tx"));
        break;
    case SennheiserMediaControlProtocol::DEVICE_TYPE_EM_RECEIVER:
        SetTypeLabel(QStringLiteral("Rx"));
        break;
    // Any other type leaves the label as it was, which is "Rx" until one of the two types above
    // has been seen.
    default:
        break;
    }
    // The label is part of the channel text, so the text has to be rebuilt after the label is set.
    SetChannelName(0, mExternalDevice->SourceChannelName());
}

void cSennheiserDeviceListItem::DeviceTypeValidChanged()
{
    if (mExternalDevice == nullptr)
        return;
    mTypeValid = mExternalDevice->GetDeviceTypeValid();
    emit NeedsRepaint();
    emit DataUpdated();
}
