/*
 * Mirrors the parameters of one rack device for the user interface and sends commands back to it.
 * A message enters through EntrypointMessage, Receive decodes it and emits a private signal, and a
 * queued connection runs the matching setter on this object's thread, which stores a changed value
 * and emits the public signal. Commands run the other way: the Post methods send a message to this
 * object itself, and EntrypointMessage forwards it towards the rack. Posting gain or mute leaves
 * the stored value alone; that moves when the rack reports it.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIExternalDevice.h"

#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ExternalDeviceProtocol.h"

#include <QByteArray>

#include <algorithm>

namespace UIExternalDeviceDetail
{
namespace P = ExternalDeviceProtocol;
using D = cUIExternalDevice;

// The rack parameters mirrored here: {rack first, own first, count}.
struct sMirror
{
    UWORD mRack;
    UWORD mOwn;
    // Number of consecutive ids to link from both starting points: 1 for a value of the whole
    // device, C for one value per channel.
    int mCount;
};
constexpr int C = D::NUMBER_OF_CHANNELS;
// Values that flow from the rack to this object. Locate and the gain and mute commands are absent
// because CreateAssignments links them with other arguments or in the other direction.
constexpr sMirror MIRRORS[] = {
    {P::D_NODE_NAME, D::P_NODE_NAME, 1},           {P::D_CATEGORY, D::P_CATEGORY, 1},
    {P::D_CONNECTED, D::P_CONNECTED, 1},           {P::D_MODEL_NAME, D::P_MODEL_NAME, 1},
    {P::D_DEVICE_NAME, D::P_DEVICE_NAME, 1},       {P::D_QUADVERSITY, D::P_QUADVERSITY, 1},
    {P::D_AUDIO_SOURCE, D::P_AUDIO_SOURCE, C},     {P::D_VALID, D::P_VALID, C},
    {P::D_CHANNEL_NAME, D::P_CHANNEL_NAME, C},     {P::D_BATTERY_BARS, D::P_BATTERY_BARS, C},
    {P::D_RF_LEVEL, D::P_RF_LEVEL, C},             {P::D_RMS_LEVEL, D::P_RMS_LEVEL, C},
    {P::D_PEAK_LEVEL, D::P_PEAK_LEVEL, C},         {P::D_GAIN, D::P_GAIN, C},
    {P::D_MUTE, D::P_MUTE, C},                     {P::D_CLIP, D::P_CLIP, C},
    {P::D_FREQUENCY, D::P_FREQUENCY, C},           {P::D_BATTERY_TYPE, D::P_BATTERY_TYPE, C},
    {P::D_BATTERY_MINUTES, D::P_BATTERY_MINUTES, C}, {P::D_POWER_SOURCE, D::P_POWER_SOURCE, C}};

// A received string: up to the first NUL or the payload's end.
QString Text(const cJTNetMessage &message)
{
    const char *text = message.GetDataBufferString(0);
    int length = 0;
    // The length is tested before the character, so a payload without a NUL is not read past its
    // end. The bytes 'A', 'B', 0, 'C' give "AB", and an empty payload gives an empty string.
    while (length < message.GetLength() && text[length] != '\0')
        ++length;
    return QString::fromLatin1(text, length);
}

// Whether `method` lies in the per-channel block starting at `first`.
bool InBlock(UWORD method, UWORD first) { return method >= first && method < first + C; }
} // namespace UIExternalDeviceDetail

QString cUIExternalDevice::CategoryDefaultName(DevCategory_t category)
{
    static const char *const NAMES[] = {"", "AXT", "PSM1000", "ULXD", "QLXD", "AD"};
    // The bound comes from the table's own size, so adding a name extends the range. Category 0
    // and categories from 6 up both give an empty string.
    return category < sizeof(NAMES) / sizeof(NAMES[0]) ? QString::fromLatin1(NAMES[category]) : QString();
}

// The index counts from 0 but the names count from 1: device index 0 takes the name with number 1,
// both for this object and for the rack object it links to.
cUIExternalDevice::cUIExternalDevice(UBYTE deviceIndex, const std::string &rackPrefix)
    : QObject(nullptr),
      cNetObject(QString::asprintf(ExternalDeviceProtocol::UI_DEVICE_NAME_FORMAT, int(deviceIndex) + 1).toLatin1().constData(),
                 NUMBER_OF_PARAMETERS),
      mDeviceIndex(deviceIndex)
{
    setObjectName(QString::asprintf(ExternalDeviceProtocol::UI_DEVICE_NAME_FORMAT, int(deviceIndex) + 1));
    // Queued connections copy their arguments into an event and look the types up by the name
    // written in the signal, so the typedefs are registered under their own names too. Without
    // this Qt refuses to queue the signal.
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<DevCategory_t>("DevCategory_t");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<ULONG>("ULONG");
    // The setters are connected before the links are requested, so the first value a link delivers
    // already finds its setter.
    ConnectPrivateSignals();
    CreateAssignments(rackPrefix);
}

cUIExternalDevice::~cUIExternalDevice() = default;

void cUIExternalDevice::ConnectPrivateSignals()
{
    using D = cUIExternalDevice;
    // Queued delivery makes the setters run in the event loop of this object's thread, whichever
    // thread received the message, and in the order of arrival. A value is therefore not yet
    // stored when Receive returns.
    const auto queued = Qt::QueuedConnection;
    connect(this, &D::PrivateNodeNameUpdated, this, &D::SetNodeName, queued);
    connect(this, &D::PrivateDeviceCategoryUpdated, this, &D::SetDeviceCategory, queued);
    connect(this, &D::PrivateAudioSourceUpdated, this, &D::SetAudioSource, queued);
    connect(this, &D::PrivateModelNameUpdated, this, &D::SetModelName, queued);
    connect(this, &D::PrivateDeviceNameUpdated, this, &D::SetDeviceName, queued);
    connect(this, &D::PrivateConnectedUpdated, this, &D::SetConnected, queued);
    connect(this, &D::PrivateQuadversityModeUpdated, this, &D::SetQuadversityMode, queued);
    connect(this, &D::PrivateChannelNameUpdated, this, &D::SetChannelName, queued);
    connect(this, &D::PrivateChannelValidityUpdated, this, &D::SetChannelValidity, queued);
    connect(this, &D::PrivateBatteryBarsUpdated, this, &D::SetBatteryBars, queued);
    connect(this, &D::PrivateBatteryTypeUpdated, this, &D::SetBatteryType, queued);
    connect(this, &D::PrivateBatteryMinsUpdated, this, &D::SetBatteryMins, queued);
    connect(this, &D::PrivatePowerSourceUpdated, this, &D::SetPowerSource, queued);
    connect(this, &D::PrivateGainUpdated, this, &D::SetGain, queued);
    connect(this, &D::PrivateMuteUpdated, this, &D::SetMute, queued);
    connect(this, &D::PrivateRFLevelUpdated, this, &D::SetRFLevel, queued);
    connect(this, &D::PrivateRMSAudioLevelUpdated, this, &D::SetRMSAudioLevel, queued);
    connect(this, &D::PrivatePeakAudioLevelUpdated, this, &D::SetPeakAudioLevel, queued);
    connect(this, &D::PrivateClipUpdated, this, &D::SetClip, queued);
    connect(this, &D::PrivateFreqUpdated, this, &D::SetFreq, queued);
    connect(this, &D::PrivateLocateUpdated, this, &D::SetLocateOn, queued);
}

void cUIExternalDevice::CreateAssignments(const std::string &rackPrefix)
{
    namespace P = ExternalDeviceProtocol;
    const std::string rack =
        QString::asprintf(P::DEVICE_NAME_FORMAT, rackPrefix.c_str(), int(mDeviceIndex) + 1).toLatin1().toStdString();
    const std::string own = cNetObject::GetName();
    // Both ids advance together, so a channel's value keeps its offset: the third link of a
    // per-channel entry joins mRack + 2 to mOwn + 2.
    for (const UIExternalDeviceDetail::sMirror &mirror : UIExternalDeviceDetail::MIRRORS)
        for (int n = 0; n < mirror.mCount; ++n)
            RequestOptionalParameterLink(rack, UWORD(mirror.mRack + n), own, UWORD(mirror.mOwn + n), 1, false);
    // P_LOCATE carries both the rack's state and the command posted by PostLocateOn, whereas gain
    // and mute use separate ids for report and command.
    RequestOptionalParameterLink(rack, P::D_LOCATE, own, P_LOCATE, 1, true);
    for (int c = 0; c < NUMBER_OF_CHANNELS; ++c)
    {
        // Here this object is the source and the rack the destination, the reverse of the mirrored
        // parameters.
        RequestOptionalParameterLink(own, UWORD(P_SET_GAIN + c), rack, UWORD(P::D_SET_GAIN + c), 0, false);
        RequestOptionalParameterLink(own, UWORD(P_SET_MUTE + c), rack, UWORD(P::D_SET_MUTE + c), 0, false);
    }
}

// ---------------------------------------------------------------- receiving

void cUIExternalDevice::EntrypointMessage(cJTNetMessage &message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        // Ids outside this object's own range belong to the base class. The held requests are
        // given the same message only after the base class has handled it.
        cNetObject::EntrypointMessage(message);
        mHeldRequests.Handled(*this, message);
        return;
    }
    // Commands must be picked out before Receive, which has no branch for these blocks and would
    // accept them without doing anything.
    if (UIExternalDeviceDetail::InBlock(method, P_SET_GAIN) || UIExternalDeviceDetail::InBlock(method, P_SET_MUTE))
    {
        // This object's own commands, on their way to the rack.
        if (message.GetLength() < 1)
        {
            ERR_TRACE("External device command 0x%X without its byte", method);
            return;
        }
        mHeldRequests.Forward(*this, message);
        return;
    }
    // A refusal means that the payload was too short for its parameter; nothing was emitted, so
    // the stored value stays as it was.
    if (!Receive(message))
    {
        ERR_TRACE("External device %d parameter 0x%X of %d bytes refused", int(mDeviceIndex) + 1, method,
                  int(message.GetLength()));
        return;
    }
    // Locate is both state and command, so after being decoded for the display it is also
    // forwarded like the gain and mute commands.
    if (method == P_LOCATE)
        mHeldRequests.Forward(*this, message);
}

// Decodes one message into one private signal and touches no stored field itself, since it may run
// on a different thread from the setters. Each branch checks the payload length before reading a
// number; the name branches need no minimum, as an empty string is a valid name.
bool cUIExternalDevice::Receive(const cJTNetMessage &message)
{
    using namespace UIExternalDeviceDetail;
    const UWORD method = message.mMethod;
    const int length = message.GetLength();
    const auto need = [length](int bytes) { return length >= bytes; };
    switch (method)
    {
    case P_NODE_NAME: emit PrivateNodeNameUpdated(Text(message)); return true;
    case P_MODEL_NAME: emit PrivateModelNameUpdated(Text(message)); return true;
    case P_DEVICE_NAME: emit PrivateDeviceNameUpdated(Text(message)); return true;
    case P_CATEGORY:
        if (!need(1))
            return false;
        emit PrivateDeviceCategoryUpdated(message.GetDataBufferUBYTE(0));
        return true;
    case P_CONNECTED:
        if (!need(1))
            return false;
        emit PrivateConnectedUpdated(message.GetDataBufferUBYTE(0) != 0);
        return true;
    case P_LOCATE:
        if (!need(1))
            return false;
        emit PrivateLocateUpdated(message.GetDataBufferUBYTE(0) != 0);
        return true;
    case P_QUADVERSITY:
        if (!need(1))
            return false;
        emit PrivateQuadversityModeUpdated(message.GetDataBufferUBYTE(0));
        return true;
    default: break;
    }
    // Gives a meaningful channel only after InBlock has accepted the method for the same block:
    // P_GAIN + 2 less P_GAIN is channel 2.
    const auto channelOf = [method](UWORD first) { return UBYTE(method - first); };
    if (InBlock(method, P_CHANNEL_NAME))
    {
        emit PrivateChannelNameUpdated(channelOf(P_CHANNEL_NAME), Text(message));
        return true;
    }
    if (InBlock(method, P_AUDIO_SOURCE))
    {
        // One type byte followed by a 16-bit number at offset 1 makes three bytes; the last field
        // of the source is not transmitted and is set to 0.
        if (!need(3))
            return false;
        const sAudioSource source{eAudioSourceType(message.GetDataBufferUBYTE(0)), message.GetDataBufferUWORD(1), 0};
        emit PrivateAudioSourceUpdated(channelOf(P_AUDIO_SOURCE), source);
        return true;
    }
    if (InBlock(method, P_RF_LEVEL) || InBlock(method, P_BATTERY_MINUTES))
    {
        if (!need(2))
            return false;
        // Both values take two bytes, but the RF level is signed and the battery minutes are
        // unsigned, so they need different readers.
        if (InBlock(method, P_RF_LEVEL))
            emit PrivateRFLevelUpdated(channelOf(P_RF_LEVEL), message.GetDataBufferSWORD(0));
        else
            emit PrivateBatteryMinsUpdated(channelOf(P_BATTERY_MINUTES), message.GetDataBufferUWORD(0));
        return true;
    }
    if (InBlock(method, P_RMS_LEVEL) || InBlock(method, P_PEAK_LEVEL) || InBlock(method, P_FREQUENCY))
    {
        // The two audio levels are signed 32-bit values and the frequency an unsigned one, so all
        // three share this length check.
        if (!need(4))
            return false;
        if (InBlock(method, P_RMS_LEVEL))
            emit PrivateRMSAudioLevelUpdated(channelOf(P_RMS_LEVEL), message.GetDataBufferSLONG(0));
        else if (InBlock(method, P_PEAK_LEVEL))
            emit PrivatePeakAudioLevelUpdated(channelOf(P_PEAK_LEVEL), message.GetDataBufferSLONG(0));
        else
            emit PrivateFreqUpdated(channelOf(P_FREQUENCY), message.GetDataBufferULONG(0));
        return true;
    }
    // The remaining parameters are single bytes, so one check covers them all and must come before
    // the read below.
    if (!need(1))
        return false;
    // Read as unsigned and reinterpreted where needed: for gain the byte 0xF6 becomes -10 through
    // the SBYTE cast.
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    if (InBlock(method, P_VALID))
        emit PrivateChannelValidityUpdated(channelOf(P_VALID), byte != 0);
    else if (InBlock(method, P_BATTERY_BARS))
        emit PrivateBatteryBarsUpdated(channelOf(P_BATTERY_BARS), byte);
    else if (InBlock(method, P_GAIN))
        emit PrivateGainUpdated(channelOf(P_GAIN), SBYTE(byte));
    else if (InBlock(method, P_MUTE))
        emit PrivateMuteUpdated(channelOf(P_MUTE), byte);
    else if (InBlock(method, P_CLIP))
        emit PrivateClipUpdated(channelOf(P_CLIP), byte);
    else if (InBlock(method, P_BATTERY_TYPE))
        emit PrivateBatteryTypeUpdated(channelOf(P_BATTERY_TYPE), byte);
    else if (InBlock(method, P_POWER_SOURCE))
        emit PrivatePowerSourceUpdated(channelOf(P_POWER_SOURCE), byte);
    // Also reached by an id that matches no block above, so false always means a short payload.
    return true;
}

// ---------------------------------------------------------------- storing

void cUIExternalDevice::SetNodeName(QString name)
{
    // Like the other setters, this returns early on an unchanged value, so a report the rack
    // repeats causes no second signal.
    if (name == mNodeName)
        return;
    mNodeName = name;
    emit NodeNameChanged(name);
}

void cUIExternalDevice::SetDeviceCategory(DevCategory_t category)
{
    if (category == mCategory)
        return;
    mCategory = category;
    emit DeviceCategoryChanged(category);
    // Must follow the assignment, because the fallback name is looked up from the stored category.
    // The category also sets the limits PostGainDelta applies.
    UpdateDeviceName();
}

void cUIExternalDevice::SetModelName(QString name)
{
    if (name == mModelName)
        return;
    mModelName = name;
    emit ModelNameChanged(name);
}

void cUIExternalDevice::SetDeviceName(QString name)
{
    if (name == mReceivedName)
        return;
    // The received name is kept apart from the displayed one, so a later category change can still
    // tell whether the device has a name of its own.
    mReceivedName = name;
    UpdateDeviceName();
}

// Works out the name to show from the two inputs that can change it, the received name and the
// category. With no received name, category 3 shows entry 3 of the default names; once "Stage"
// arrives that is shown, and from then on a category change alters nothing and emits nothing. An
// empty name received later brings the default back.
void cUIExternalDevice::UpdateDeviceName()
{
    const QString display = mReceivedName.isEmpty() ? CategoryDefaultName(mCategory) : mReceivedName;
    if (display == mDisplayName)
        return;
    mDisplayName = display;
    emit DeviceNameChanged(display);
}

void cUIExternalDevice::SetConnected(bool connected)
{
    if (connected == mConnected)
        return;
    mConnected = connected;
    // The device index goes along so that a slot connected to several devices can tell which one
    // changed.
    emit ConnectedChanged(mDeviceIndex, connected);
}

void cUIExternalDevice::SetLocateOn(bool on)
{
    // After PostLocateOn the new state is stored from this object's own message, so the same state
    // reported by the rack ends here.
    if (on == mLocateOn)
        return;
    mLocateOn = on;
    emit LocateChanged(on);
}

void cUIExternalDevice::SetQuadversityMode(UBYTE mode)
{
    if (mode == mQuadversity)
        return;
    mQuadversity = mode;
    emit QuadversityModeChanged(mDeviceIndex, mode);
}

void cUIExternalDevice::SetAudioSource(UBYTE channel, sAudioSource source)
{
    // The channel must be checked before it indexes mChannels; the order of the two conditions
    // matters here and in the other channel setters. IsSameSource decides what counts as a change,
    // and a source it finds equal is not stored at all.
    if (!ValidChannel(channel) || mChannels[channel].mSource.IsSameSource(source))
        return;
    mChannels[channel].mSource = source;
    emit AudioSourceChanged(mDeviceIndex, channel, source);
}

void cUIExternalDevice::SetChannelValidity(UBYTE channel, bool valid)
{
    // A channel out of range is ignored without a trace, as in most of the channel setters.
    if (!ValidChannel(channel) || mChannels[channel].mValid == valid)
        return;
    mChannels[channel].mValid = valid;
    emit ChannelValidityChanged(channel, valid);
}

void cUIExternalDevice::SetChannelName(UBYTE channel, QString name)
{
    if (!ValidChannel(channel) || mChannels[channel].mName == name)
        return;
    mChannels[channel].mName = name;
    emit ChannelNameChanged(channel, name);
}

void cUIExternalDevice::SetBatteryBars(UBYTE channel, UBYTE bars)
{
    if (!ValidChannel(channel) || mChannels[channel].mBatteryBars == bars)
        return;
    mChannels[channel].mBatteryBars = bars;
    emit BatteryBarsChanged(channel, bars);
}

void cUIExternalDevice::SetBatteryType(UBYTE channel, UBYTE type)
{
    if (!ValidChannel(channel) || mChannels[channel].mBatteryType == type)
        return;
    mChannels[channel].mBatteryType = type;
    emit BatteryTypeChanged(channel, type);
}

void cUIExternalDevice::SetBatteryMins(UBYTE channel, UWORD minutes)
{
    if (!ValidChannel(channel) || mChannels[channel].mBatteryMinutes == minutes)
        return;
    mChannels[channel].mBatteryMinutes = minutes;
    emit BatteryMinsChanged(channel, minutes);
}

void cUIExternalDevice::SetPowerSource(UBYTE channel, UBYTE source)
{
    if (!ValidChannel(channel) || mChannels[channel].mPowerSource == source)
        return;
    mChannels[channel].mPowerSource = source;
    emit PowerSourceChanged(channel, source);
}

void cUIExternalDevice::SetRFLevel(UBYTE channel, SWORD level)
{
    if (!ValidChannel(channel) || mChannels[channel].mRFLevel == level)
        return;
    mChannels[channel].mRFLevel = level;
    emit RFLevelChanged(channel, level);
}

void cUIExternalDevice::SetRMSAudioLevel(UBYTE channel, SLONG level)
{
    if (!ValidChannel(channel) || mChannels[channel].mRMSLevel == level)
        return;
    mChannels[channel].mRMSLevel = level;
    emit RMSAudioLevelChanged(channel, level);
}

void cUIExternalDevice::SetPeakAudioLevel(UBYTE channel, SLONG level)
{
    if (!ValidChannel(channel) || mChannels[channel].mPeakLevel == level)
        return;
    mChannels[channel].mPeakLevel = level;
    emit PeakAudioLevelChanged(channel, level);
}

void cUIExternalDevice::SetGain(UBYTE channel, SBYTE gain)
{
    if (!ValidChannel(channel) || mChannels[channel].mGain == gain)
        return;
    // This last reported gain is the starting point for the next step in PostGainDelta.
    mChannels[channel].mGain = gain;
    emit GainChanged(channel, gain);
}

void cUIExternalDevice::SetMute(UBYTE channel, UBYTE mute)
{
    // Checked apart from the comparison so that a bad channel is traced while a repeated value
    // returns quietly.
    if (!ValidChannel(channel))
    {
        ERR_TRACE("Invalid External Device Channel index: %d", int(channel));
        return;
    }
    if (mChannels[channel].mMute == mute)
        return;
    mChannels[channel].mMute = mute;
    emit MuteChanged(channel, mute);
}

void cUIExternalDevice::SetClip(UBYTE channel, UBYTE clip)
{
    if (!ValidChannel(channel) || mChannels[channel].mClip == clip)
        return;
    mChannels[channel].mClip = clip;
    emit ClipChanged(channel, clip);
}

void cUIExternalDevice::SetFreq(UBYTE channel, ULONG frequency)
{
    if (!ValidChannel(channel) || mChannels[channel].mFrequency == frequency)
        return;
    mChannels[channel].mFrequency = frequency;
    emit FreqChanged(channel, frequency);
}

// ---------------------------------------------------------------- queries

QString cUIExternalDevice::ChannelName(UBYTE channel) const
{
    // The channel queries check their index the same way and return a fallback instead of reading
    // outside mChannels, so callers may pass an unchecked channel.
    return ValidChannel(channel) ? mChannels[channel].mName : QString();
}

bool cUIExternalDevice::IsChannelValid(UBYTE channel) const { return ValidChannel(channel) && mChannels[channel].mValid; }

UBYTE cUIExternalDevice::BatteryBars(UBYTE channel) const
{
    // The fallback is the named "unknown" constant, which lets a display show the absence of a
    // reading; the other battery and power queries follow the same pattern.
    return ValidChannel(channel) ? mChannels[channel].mBatteryBars : UNKNOWN_BYTE;
}

UBYTE cUIExternalDevice::BatteryType(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mBatteryType : UNKNOWN_BYTE;
}

UWORD cUIExternalDevice::BatteryMins(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mBatteryMinutes : UNKNOWN_MINUTES;
}

UBYTE cUIExternalDevice::PowerSource(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mPowerSource : UNKNOWN_BYTE;
}

SWORD cUIExternalDevice::RFLevel(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mRFLevel : NO_RF_LEVEL;
}

SLONG cUIExternalDevice::RMSAudioLevel(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mRMSLevel : NO_AUDIO_LEVEL;
}

SLONG cUIExternalDevice::PeakAudioLevel(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mPeakLevel : NO_AUDIO_LEVEL;
}

SBYTE cUIExternalDevice::Gain(UBYTE channel) const
{
    // Falls back to the starting gain, as there is no separate "unknown" value for gain here.
    return ValidChannel(channel) ? mChannels[channel].mGain : START_GAIN;
}

UBYTE cUIExternalDevice::Mute(UBYTE channel) const
{
    // Traced like SetMute, then answered with 0, the same answer Clip gives without a trace.
    if (!ValidChannel(channel))
    {
        ERR_TRACE("Invalid External Device Channel index: %d", int(channel));
        return 0;
    }
    return mChannels[channel].mMute;
}

UBYTE cUIExternalDevice::Clip(UBYTE channel) const { return ValidChannel(channel) ? mChannels[channel].mClip : 0; }

ULONG cUIExternalDevice::Freq(UBYTE channel) const
{
    return ValidChannel(channel) ? mChannels[channel].mFrequency : UNKNOWN_FREQUENCY;
}

sAudioSource cUIExternalDevice::AudioSource(UBYTE channel) const
{
    if (!ValidChannel(channel))
    {
        ERR_TRACE("Invalid channel index");
        return NO_AUDIO_SOURCE;
    }
    return mChannels[channel].mSource;
}

// ---------------------------------------------------------------- commands

void cUIExternalDevice::PostToSelf(UWORD method, const UBYTE *payload, UWORD length)
{
    ::PostToSelf(*this, method, payload, length);
}

// Turns one step up or down into an absolute gain, counted from the last value the rack reported
// and kept within the limits of the device's category. Nothing is stored here: the new gain comes
// back as a P_GAIN report, and until then Gain returns the old one.
void cUIExternalDevice::PostGainDelta(UBYTE channel, eGainDelta delta)
{
    if (!ValidChannel(channel) || delta == GAIN_DELTA_NONE)
        return;
    // Calculated as int, so a step beyond the range of a signed byte cannot wrap before the limits
    // are applied.
    const int stored = mChannels[channel].mGain;
    int gain = stored + (delta == GAIN_DELTA_UP ? 1 : -1);
    // Also pulls in a stored gain that lies outside the limits: with a highest gain of 20 and 25
    // stored, a step up gives 20.
    gain = std::max(ExternalDeviceProtocol::LowestGain(mCategory),
                    std::min(ExternalDeviceProtocol::HighestGain(mCategory), gain));
    // At a limit the step is cut back to the stored value, so pressing up at the highest gain
    // sends no message.
    if (gain == stored)
        return;
    // The byte carries the two's complement form, so -3 travels as 0xFD.
    const UBYTE byte = UBYTE(SBYTE(gain));
    PostToSelf(UWORD(P_SET_GAIN + channel), &byte, 1);
}

void cUIExternalDevice::PostMute(UBYTE channel, UBYTE mute)
{
    if (!ValidChannel(channel))
    {
        ERR_TRACE("Invalid External Device Channel index: %d", int(channel));
        return;
    }
    // Sent even if it equals the stored mute, unlike a gain step that changes nothing, and the
    // byte goes out as given.
    PostToSelf(UWORD(P_SET_MUTE + channel), &mute, 1);
}

void cUIExternalDevice::PostLocateOn(bool on)
{
    const UBYTE byte = on ? 1 : 0;
    // Posted under the id on which the rack reports its state, so EntrypointMessage both queues
    // the new state for SetLocateOn and forwards the command; the display need not wait for the
    // rack to answer.
    PostToSelf(P_LOCATE, &byte, 1);
}
