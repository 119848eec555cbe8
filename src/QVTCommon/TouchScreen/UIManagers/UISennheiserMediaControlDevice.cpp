/*
 * Mirrors one media control device of the rack for the screens and carries their requests back to
 * it. Rack updates enter through EntrypointMessage, and Receive checks their length and turns them
 * into private signals. Those lead to the setters, which store a value and emit a public signal if
 * it differs from the one held. Requests go the other way: a post method sends a message to this
 * object, which forwards it to the rack through mHeldRequests. A request leaves the mirrored state
 * alone, which changes when the rack publishes the result.
 */
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"

#include <QStringList>

namespace UISennheiserMediaControlDeviceDetail
{
namespace P = SennheiserMediaControlProtocol;

// What the rack's device publishes to its mirror (sync links).
constexpr UWORD FROM_RACK[] = {P::D_INIT_ID,          P::D_DEVICE_TYPE,      P::D_DEVICE_TYPE_VALID,
                               P::D_CONNECTED,        P::D_DEVICE_NAME,      P::D_FREQUENCY,
                               P::D_MUTE,             P::D_GAIN,             P::D_BATTERY,
                               P::D_RF_LEVEL,         P::D_STEREO_MODE,      P::D_SOURCE_METER,
                               P::D_TARGET_LEFT_METER, P::D_TARGET_RIGHT_METER, P::D_AUDIO_SOURCE,
                               P::D_AUDIO_TARGET_LEFT, P::D_AUDIO_TARGET_RIGHT};
// The screens' requests, on their way to the rack's device.
constexpr UWORD TO_RACK[] = {P::D_REQUEST_STATE, P::D_SET_MUTE, P::D_GAIN_STEP};

// A received text: up to the first NUL or the payload's end, as Latin-1.
QString Text(const cJTNetMessage &message)
{
    return QString::fromLatin1(message.GetDataBufferString(0), message.GetDataBufferStringLength(0));
}

// The labels "1:name" and so on.
QString Joined(const QString &label, const QString &name) { return QStringLiteral("%1:%2").arg(label, name); }
} // namespace UISennheiserMediaControlDeviceDetail

// The order matters: the types must be registered before queued connections use them, and the
// connections must exist before the links can bring in a first update, since a signal without a
// connection is lost.
cUISennheiserMediaControlDevice::cUISennheiserMediaControlDevice(const QString &name, UBYTE index,
                                                                 const std::string &rackPrefix)
    : QObject(nullptr), cNetObject(name.toLatin1().constData(), SennheiserMediaControlProtocol::DEVICE_PARAMETERS),
      mIndex(index)
{
    setObjectName(name);
    // Qt copies the arguments of a queued signal and can do so just for types it knows by name.
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<sAudioTarget>("sAudioTarget");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    ConnectPrivateSignals();
    CreateLinks(rackPrefix);
}

cUISennheiserMediaControlDevice::~cUISennheiserMediaControlDevice() = default;

// Ties each private signal to its setter on this same object. Updates from the dispatch thread
// thereby cross to the thread this object lives on, so the setters work on the fields without a
// lock.
void cUISennheiserMediaControlDevice::ConnectPrivateSignals()
{
    using D = cUISennheiserMediaControlDevice;
    // Forces delivery through the event loop even if the signal is emitted on the object's own
    // thread.
    const auto queued = Qt::QueuedConnection;
    connect(this, &D::PrivateInitIdUpdated, this, &D::SetInitId, queued);
    connect(this, &D::PrivateDeviceTypeUpdated, this, &D::SetDeviceType, queued);
    connect(this, &D::PrivateDeviceTypeValidUpdated, this, &D::SetDeviceTypeValid, queued);
    connect(this, &D::PrivateConnectedUpdated, this, &D::SetConnected, queued);
    // Automatic: emitted on the dispatch thread, so queued as well.
    connect(this, &D::PrivateDeviceNameUpdated, this, &D::SetDeviceName);
    connect(this, &D::PrivateFrequencyUpdated, this, &D::SetFreq);
    connect(this, &D::PrivateMuteUpdated, this, &D::SetMute);
    connect(this, &D::PrivateGainUpdated, this, &D::SetGain);
    connect(this, &D::PrivateBatteryPercentageUpdated, this, &D::SetBatteryPercentage);
    connect(this, &D::PrivateRFLevelUpdated, this, &D::SetRFLevel);
    connect(this, &D::PrivateStereoModeUpdate, this, &D::SetStereoMode);
    connect(this, &D::PrivateSourceAudioPeakLevelUpdated, this, &D::SetAudioSourcePeakLevel);
    connect(this, &D::PrivateSourceAudioPeakholdLevelUpdated, this, &D::SetAudioSourcePeakholdLevel);
    connect(this, &D::PrivateSourceAudioClip, this, &D::SetAudioSourceClip);
    connect(this, &D::PrivateTargetLeftAudioPeakLevelUpdated, this, &D::SetAudioTargetLeftPeakLevel);
    connect(this, &D::PrivateTargetLeftAudioPeakholdLevelUpdated, this, &D::SetAudioTargetLeftPeakholdLevel);
    connect(this, &D::PrivateTargetLeftAudioClip, this, &D::SetAudioTargetLeftClip);
    connect(this, &D::PrivateTargetRightAudioPeakLevelUpdated, this, &D::SetAudioTargetRightPeakLevel);
    connect(this, &D::PrivateTargetRightAudioPeakholdLevelUpdated, this, &D::SetAudioTargetRightPeakholdLevel);
    connect(this, &D::PrivateTargetRightAudioClip, this, &D::SetAudioTargetRightClip);
    connect(this, &D::PrivateAudioSourceUpdated, this, &D::SetAudioSource, queued);
    connect(this, &D::PrivateAudioTargetLeftUpdated, this, &D::SetAudioTargetLeft, queued);
    connect(this, &D::PrivateAudioTargetRightUpdated, this, &D::SetAudioTargetRight, queued);
}

void cUISennheiserMediaControlDevice::CreateLinks(const std::string &rackPrefix)
{
    using namespace UISennheiserMediaControlDeviceDetail;
    char rackName[64];
    // mIndex counts from 0 but the rack's names count from 1, so index 0 links to device 1. The
    // size argument keeps the name within the buffer.
    snprintf(rackName, sizeof rackName, P::DEVICE_NAME_FORMAT, int(mIndex) + 1);
    const std::string rack = rackPrefix + rackName;
    const std::string own = cNetObject::GetName();
    // Both ends use the same parameter number, so an update arrives here under the number the rack
    // sent it on. The second loop swaps source and destination for the requests.
    for (UWORD method : FROM_RACK)
        RequestOptionalParameterLink(rack, method, own, method, 1, false);
    for (UWORD method : TO_RACK)
        RequestOptionalParameterLink(own, method, rack, method, 0, false);
}

// ---------------------------------------------------------------- receiving

void cUISennheiserMediaControlDevice::EntrypointMessage(cJTNetMessage &message)
{
    namespace P = SennheiserMediaControlProtocol;
    const UWORD method = message.mMethod;
    // Relies on D_INIT_ID being the lowest and D_AUDIO_TARGET_RIGHT the highest number of the
    // device's parameters. A parameter added outside these bounds would go to the base class
    // instead of Receive.
    if (method < P::D_INIT_ID || method > P::D_AUDIO_TARGET_RIGHT)
    {
        // The base class deals with the message first, and mHeldRequests is told of it afterwards.
        cNetObject::EntrypointMessage(message);
        mHeldRequests.Handled(*this, message);
        return;
    }
    // These come from the post methods below. They must leave here before Receive, which has no
    // case for them and would take them as handled without sending anything to the rack.
    if (method == P::D_REQUEST_STATE || method == P::D_SET_MUTE || method == P::D_GAIN_STEP)
    {
        // This object's own requests, on their way to the rack.
        if (method != P::D_REQUEST_STATE && message.GetLength() < 1)
        {
            // Mute and gain step need one byte of payload, while a state request is valid without
            // any.
            ERR_TRACE("Sennheiser device request 0x%X without its byte", method);
            return;
        }
        mHeldRequests.Forward(*this, message);
        return;
    }
    // Receive returns false when the payload is too short for its parameter. Nothing has been
    // emitted in that case, so the mirrored state stays as it was.
    if (!Receive(message))
        ERR_TRACE("Sennheiser device %d parameter 0x%X of %d bytes refused", int(mIndex) + 1, method,
                  int(message.GetLength()));
}

// Decodes one update from the rack. It emits signals but changes no field, because it runs on the
// dispatch thread while the fields belong to the setters.
bool cUISennheiserMediaControlDevice::Receive(const cJTNetMessage &message)
{
    namespace P = SennheiserMediaControlProtocol;
    using UISennheiserMediaControlDeviceDetail::Text;
    const int length = message.GetLength();
    // Reads without a length check, so each case tests the length before using it.
    const auto byte = [&message](int offset) { return message.GetDataBufferUBYTE(offset); };
    switch (message.mMethod)
    {
    // Texts have no minimum length, and an empty payload is passed on as an empty string.
    case P::D_INIT_ID: emit PrivateInitIdUpdated(Text(message)); return true;
    case P::D_DEVICE_NAME: emit PrivateDeviceNameUpdated(Text(message)); return true;
    case P::D_DEVICE_TYPE:
        if (length < 2)
            return false;
        emit PrivateDeviceTypeUpdated(message.GetDataBufferUWORD(0));
        return true;
    case P::D_FREQUENCY:
        if (length < 4)
            return false;
        emit PrivateFrequencyUpdated(message.GetDataBufferULONG(0));
        return true;
    case P::D_SOURCE_METER:
    case P::D_TARGET_LEFT_METER:
    case P::D_TARGET_RIGHT_METER:
        // A meter message holds the peak in byte 0, the peak hold in byte 1 and the clip in byte
        // 2. It is split into three signals, so each value is compared and announced separately.
        if (length < P::METER_WIRE_LENGTH)
            return false;
        if (message.mMethod == P::D_SOURCE_METER)
        {
            emit PrivateSourceAudioPeakLevelUpdated(byte(0));
            emit PrivateSourceAudioPeakholdLevelUpdated(byte(1));
            emit PrivateSourceAudioClip(byte(2));
        }
        else if (message.mMethod == P::D_TARGET_LEFT_METER)
        {
            emit PrivateTargetLeftAudioPeakLevelUpdated(byte(0));
            emit PrivateTargetLeftAudioPeakholdLevelUpdated(byte(1));
            emit PrivateTargetLeftAudioClip(byte(2));
        }
        else
        {
            emit PrivateTargetRightAudioPeakLevelUpdated(byte(0));
            emit PrivateTargetRightAudioPeakholdLevelUpdated(byte(1));
            emit PrivateTargetRightAudioClip(byte(2));
        }
        return true;
    case P::D_AUDIO_SOURCE:
    case P::D_AUDIO_TARGET_LEFT:
    case P::D_AUDIO_TARGET_RIGHT:
        // A route is a type byte followed by a 16-bit number at offset 1.
        if (length < P::ROUTE_WIRE_LENGTH)
            return false;
        if (message.mMethod == P::D_AUDIO_SOURCE)
            emit PrivateAudioSourceUpdated(sAudioSource{eAudioSourceType(byte(0)), message.GetDataBufferUWORD(1), 0});
        else if (message.mMethod == P::D_AUDIO_TARGET_LEFT)
            emit PrivateAudioTargetLeftUpdated(sAudioTarget{eAudioTargetType(byte(0)), message.GetDataBufferUWORD(1)});
        else
            emit PrivateAudioTargetRightUpdated(sAudioTarget{eAudioTargetType(byte(0)), message.GetDataBufferUWORD(1)});
        return true;
    default: break;
    }
    // The rest are one byte each.
    if (length < 1)
        return false;
    switch (message.mMethod)
    {
    case P::D_DEVICE_TYPE_VALID: emit PrivateDeviceTypeValidUpdated(byte(0)); break;
    case P::D_CONNECTED: emit PrivateConnectedUpdated(UBYTEToBool(byte(0))); break;
    case P::D_MUTE: emit PrivateMuteUpdated(byte(0)); break;
    // The byte is reinterpreted as signed, so 0xFF is a gain of -1.
    case P::D_GAIN: emit PrivateGainUpdated(SBYTE(byte(0))); break;
    case P::D_BATTERY: emit PrivateBatteryPercentageUpdated(byte(0)); break;
    case P::D_RF_LEVEL: emit PrivateRFLevelUpdated(byte(0)); break;
    case P::D_STEREO_MODE: emit PrivateStereoModeUpdate(byte(0)); break;
    // A number inside the device's range that has no case still counts as received, so it is not
    // traced as refused.
    default: break;
    }
    return true;
}

// ---------------------------------------------------------------- requests

void cUISennheiserMediaControlDevice::PostToSelf(UWORD method, const UBYTE *payload, UWORD length)
{
    ::PostToSelf(*this, method, payload, length);
}

// Carries no payload, which EntrypointMessage permits for this request alone.
void cUISennheiserMediaControlDevice::PostRequestState()
{
    PostToSelf(SennheiserMediaControlProtocol::D_REQUEST_STATE, nullptr, 0);
}

// mMute keeps its old value here. It follows when the rack publishes D_MUTE and SetMute runs.
void cUISennheiserMediaControlDevice::PostMute(UBYTE mute)
{
    PostToSelf(SennheiserMediaControlProtocol::D_SET_MUTE, &mute, 1);
}

void cUISennheiserMediaControlDevice::PostGainDelta(eGainDelta delta)
{
    // Any other value of the enum is dropped without a message.
    if (delta != GAIN_DELTA_UP && delta != GAIN_DELTA_DOWN)
        return;
    // A step down is -1 and travels as the byte 255.
    const UBYTE step = UBYTE(SBYTE(delta == GAIN_DELTA_UP ? 1 : -1));
    PostToSelf(SennheiserMediaControlProtocol::D_GAIN_STEP, &step, 1);
}

// ---------------------------------------------------------------- setters

QString cUISennheiserMediaControlDevice::TargetChannelName(UBYTE channel) const
{
    // An unknown channel gives a null string rather than an access outside the array.
    return channel < mTargetChannelNames.size() ? mTargetChannelNames[channel] : QString();
}

void cUISennheiserMediaControlDevice::SetInitId(QString initId)
{
    // Store reports whether the value differed from the one held. The setters use this to stay
    // silent on repeated updates.
    if (!Store(mInitId, initId))
        return;
    // Emitted before the node name is updated, so a directly connected slot still finds the old
    // mNodeName.
    emit InitIdChangedSignal(mIndex, mInitId);
    // "type,address,port": the node is the address.
    const QStringList parts = mInitId.split(QLatin1Char(','));
    // "a,b,c" gives "b". With any other number of parts, the whole text serves as the name.
    mNodeName = parts.size() == 3 ? parts[1] : mInitId;
    emit NodeNameChanged(mNodeName);
}

void cUISennheiserMediaControlDevice::SetDeviceType(UWORD type)
{
    if (!Store(mDeviceType, type))
        return;
    // Only the EM receiver is one; a type without a kind leaves the flag.
    namespace P = SennheiserMediaControlProtocol;
    // Set before the signal goes out, so a slot finds the flag that matches the new type.
    // SetDeviceName uses it to choose the labels.
    if (type <= P::DEVICE_TYPE_SR_TRANSMITTER)
        mReceiver = type == P::DEVICE_TYPE_EM_RECEIVER;
    emit DeviceTypeChanged();
}

// Compared after conversion, so two bytes that convert to the same bool cause no signal.
void cUISennheiserMediaControlDevice::SetDeviceTypeValid(UBYTE valid)
{
    if (Store(mDeviceTypeValid, UBYTEToBool(valid)))
        emit DeviceTypeValidChanged(mIndex);
}

void cUISennheiserMediaControlDevice::SetConnected(bool connected)
{
    if (!Store(mConnected, connected))
        return;
    emit ConnectedChanged(mIndex, connected);
    // Reached just when the device goes from disconnected to connected, so repeated reports of an
    // existing connection do not ask for the state again.
    if (connected)
        PostRequestState();
}

// Stores the name without surrounding blanks and derives the channel labels from it. The labels
// are worked out even if the name is unchanged, because they also depend on mReceiver and
// mStereoMode.
void cUISennheiserMediaControlDevice::SetDeviceName(QString name)
{
    using UISennheiserMediaControlDeviceDetail::Joined;
    if (Store(mDeviceName, name.trimmed()))
        emit DeviceNameChanged(mDeviceName);
    // A receiver carries the device name on its source: "Vox" gives source "1:Vox" and targets "1"
    // and "2".
    if (mReceiver)
    {
        SetSourceChannelName(Joined(QStringLiteral("1"), mDeviceName));
        SetTargetChannelName(0, QStringLiteral("1"));
        SetTargetChannelName(1, QStringLiteral("2"));
        return;
    }
    // For other devices the name goes on the targets: "Vox" gives "L:Vox" and "R:Vox" in stereo,
    // "1:Vox" and "2:Vox" in mono, with "1" as the source.
    const bool stereo = mStereoMode != 0;
    SetSourceChannelName(QStringLiteral("1"));
    SetTargetChannelName(0, Joined(stereo ? QStringLiteral("L") : QStringLiteral("1"), mDeviceName));
    SetTargetChannelName(1, Joined(stereo ? QStringLiteral("R") : QStringLiteral("2"), mDeviceName));
}

void cUISennheiserMediaControlDevice::SetSourceChannelName(QString name)
{
    if (Store(mSourceChannelName, name))
        emit SourceChannelNameChanged(0, mSourceChannelName);
}

void cUISennheiserMediaControlDevice::SetTargetChannelName(UBYTE channel, QString name)
{
    // The bounds test has to come first, as it keeps the array access in Store's argument from
    // being evaluated for an unknown channel.
    if (channel < mTargetChannelNames.size() && Store(mTargetChannelNames[channel], name))
        emit TargetChannelNameChanged(channel, name);
}

void cUISennheiserMediaControlDevice::SetFreq(ULONG frequency)
{
    if (Store(mFrequency, frequency))
        emit FreqChanged(frequency);
}

// Kept as the received byte, not as a bool, so a change between two nonzero values is signalled
// too.
void cUISennheiserMediaControlDevice::SetMute(UBYTE mute)
{
    if (Store(mMute, mute))
        emit MuteChangedSignal(mute);
}

void cUISennheiserMediaControlDevice::SetGain(SBYTE gain)
{
    if (Store(mGain, gain))
        emit GainChanged(gain);
}

void cUISennheiserMediaControlDevice::SetBatteryPercentage(UBYTE percentage)
{
    if (Store(mBatteryPercentage, percentage))
        emit BatteryPercentageChanged(percentage);
}

void cUISennheiserMediaControlDevice::SetRFLevel(UBYTE level)
{
    // Held in 16 bits, so the first update always differs from -120.
    if (Store(mRFLevel, SWORD(level)))
        emit RFLevelChanged(mRFLevel);
}

void cUISennheiserMediaControlDevice::SetStereoMode(UBYTE mode)
{
    if (Store(mStereoMode, mode))
        emit AudioTargetStereoModeChanged(mode);
}

// Maps a meter byte to a level in which one step is 127.5: 0 gives -12750, 100 gives 0 and 120
// gives 2550. The conversion to SLONG drops the fraction towards zero, so 101 gives 127 and 99
// gives -127.
SLONG cUISennheiserMediaControlDevice::PeakLevel(UBYTE value)
{
    return SLONG((double(value) * 0.5 - 50.0) * 255.0);
}

// The meters: a converted peak or peak hold, or a clip byte as received.
void cUISennheiserMediaControlDevice::SetLevel(SLONG &held, UBYTE value,
                                               void (cUISennheiserMediaControlDevice::*changed)(int))
{
    // The caller passes the signal as a member function pointer, so one body serves every peak and
    // hold value. The parentheses around this->*changed are required, because a call binds tighter
    // than ->*.
    if (Store(held, PeakLevel(value)))
        emit(this->*changed)(int(held));
}

void cUISennheiserMediaControlDevice::SetClip(UBYTE &held, UBYTE clip,
                                              void (cUISennheiserMediaControlDevice::*changed)(UBYTE))
{
    if (Store(held, clip))
        emit(this->*changed)(clip);
}

// This and the setters below pair a meter field with its signal. The two must name the same
// channel and value, which the compiler cannot check because the signals share one type.
void cUISennheiserMediaControlDevice::SetAudioSourcePeakLevel(UBYTE value)
{
    SetLevel(mSourceMeter.mPeak, value, &cUISennheiserMediaControlDevice::AudioSourcePeakChanged);
}

void cUISennheiserMediaControlDevice::SetAudioSourcePeakholdLevel(UBYTE value)
{
    SetLevel(mSourceMeter.mPeakhold, value, &cUISennheiserMediaControlDevice::AudioSourcePeakholdChanged);
}

void cUISennheiserMediaControlDevice::SetAudioSourceClip(UBYTE value)
{
    SetClip(mSourceMeter.mClip, value, &cUISennheiserMediaControlDevice::AudioSourceClipChanged);
}

void cUISennheiserMediaControlDevice::SetAudioTargetLeftPeakLevel(UBYTE value)
{
    // Index 0 is the left target and index 1 the right, in mTargetMeters as in mTargets.
    SetLevel(mTargetMeters[0].mPeak, value, &cUISennheiserMediaControlDevice::AudioTargetLeftPeakChanged);
}

void cUISennheiserMediaControlDevice::SetAudioTargetLeftPeakholdLevel(UBYTE value)
{
    SetLevel(mTargetMeters[0].mPeakhold, value, &cUISennheiserMediaControlDevice::AudioTargetLeftPeakholdChanged);
}

void cUISennheiserMediaControlDevice::SetAudioTargetLeftClip(UBYTE value)
{
    SetClip(mTargetMeters[0].mClip, value, &cUISennheiserMediaControlDevice::AudioTargetLeftClipChanged);
}

void cUISennheiserMediaControlDevice::SetAudioTargetRightPeakLevel(UBYTE value)
{
    SetLevel(mTargetMeters[1].mPeak, value, &cUISennheiserMediaControlDevice::AudioTargetRightPeakChanged);
}

void cUISennheiserMediaControlDevice::SetAudioTargetRightPeakholdLevel(UBYTE value)
{
    SetLevel(mTargetMeters[1].mPeakhold, value, &cUISennheiserMediaControlDevice::AudioTargetRightPeakholdChanged);
}

void cUISennheiserMediaControlDevice::SetAudioTargetRightClip(UBYTE value)
{
    SetClip(mTargetMeters[1].mClip, value, &cUISennheiserMediaControlDevice::AudioTargetRightClipChanged);
}

void cUISennheiserMediaControlDevice::SetAudioSource(sAudioSource source)
{
    // IsSameSource decides what counts as a change, not Store. A source it regards as the same is
    // neither stored nor announced.
    if (source.IsSameSource(mAudioSource))
        return;
    mAudioSource = source;
    emit AudioSourceChanged(mIndex, 0, source);
}

// Left and right are stored and announced independently, so a change of one causes no signal for
// the other.
void cUISennheiserMediaControlDevice::SetAudioTargetLeft(sAudioTarget target)
{
    if (Store(mTargets[0], target))
        emit AudioTargetLeftChanged(mIndex, target);
}

void cUISennheiserMediaControlDevice::SetAudioTargetRight(sAudioTarget target)
{
    if (Store(mTargets[1], target))
        emit AudioTargetRightChanged(mIndex, target);
}
