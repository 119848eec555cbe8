/*
 * Models one mixer channel for the touch screen, from the kind and number given at construction.
 * SyncState turns these, with the mixer and input configuration, into the strip key, stereo side,
 * bus, part label and driver links, then signals what changed. Names and colours are looked up by
 * key in the shared name and colour manager, or come from local copies when there is none. A
 * stereo pair takes its number texts from the left half. FX channels also follow a flag of their
 * FX unit.
 */
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"

#include "Common/Qt/OnObjectThread.h"
#include "Constants/PartLabels.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ColourContrast.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QCoreApplication>

namespace ChannelDetail
{
// A null text means the type has none: TypeText passes it on and the text getters trace it. An
// empty text is a valid answer, so row 0 traces for the full name but not for the short ones.
struct sTypeNames
{
    const char *mName;
    const char *mShort;
    const char *mReallyShort;
};
// By strip type; the stereo input's are separate.
const sTypeNames TYPE_NAMES[17] = {
    {nullptr, "", ""},
    {"Input", "Ip", "Ip"},
    {"Mono Group", "Grp", "Grp"},
    {"Stereo Group", "St Grp", "StGp"},
    {"Mono Aux", "Aux", "Aux"},
    {"Stereo Aux", "St Aux", "SAux"},
    {"Mono FX", "FX", "FX"},
    {"Stereo FX", "St FX", "StFX"},
    {"Main", "Main", "Main"},
    {nullptr, nullptr, nullptr},
    {"Mono Matrix", "Mtx", "Mtx"},
    {"Stereo Matrix", "St Mtx", "SMtx"},
    {"FX Return", "FXRet", "FXR"},
    {"DCA", "DCA", "DCA"},
    {"Mono Wedge", "PAFL", "PAFL"},
    {"Stereo IEM", "PAFL", "PAFL"},
    {"MIDI", "MIDI", "MIDI"}};
const sTypeNames STEREO_INPUT_NAMES = {"St Input", "St Ip", "SIp"};

// One column of the table for a strip type; null where the type has none.
const char *TypeText(eChannelStripType type, bool stereo, const char *const sTypeNames::*column)
{
    // The flag matters for inputs only: groups, auxes, FX sends and matrices have separate mono
    // and stereo types, and a main reads the same either way.
    if (type == INPUT_CHANNEL && stereo)
        return STEREO_INPUT_NAMES.*column;
    // The type indexes the table directly, so both bounds are needed. A type within them can still
    // give null, as row 9 does.
    if (type < 0 || type > MIDI_STRIP_CHANNEL)
        return nullptr;
    return TYPE_NAMES[type].*column;
}

// These types are stereo whatever the configuration says. StereoFor tests them first, so only
// inputs and mains consult the settings.
bool AlwaysStereo(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL || type == FX_RETURN_CHANNEL || type == STEREO_IEM_CHANNEL;
}

// For these the type text is the whole short name: a main reads "Main", not "Main1".
bool TextsStandAlone(eChannelStripType type)
{
    return type == MAIN_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}

const QColor MUTE_GROUP_COLOUR(45, 45, 45);

// The touch screen's FX unit `n`; null before the FX rack is made.
cFXUnit *FXUnit(UBYTE n)
{
    cFXRack *rack = cUIManagerHolder::Instance()->GetFXRack();
    return rack != nullptr ? rack->GetFXUnit(n) : nullptr;
}
} // namespace ChannelDetail

// Makes a record for a given key, without the signal relays and FX unit link that the longest
// constructor sets up.
cChannel::cChannel(const sChannelStripKey &key, eChannelKind kind, QObject *parent)
    : QObject(parent), cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL),
      cAudioSendPointParent(AUDIO_POINT_PARENT_CHANNEL), mKey(key), mKind(kind), mChannelNumber(key.mChannelStripNumber)
{
}

cChannel::cChannel(eChannelKind kind, UBYTE number, cUINameColourManager *names, QObject *parent)
    : cChannel(kind, number, names, nullptr, nullptr, parent)
{
}

// Makes a channel of the model. Its key starts unused, and SyncState gives it the strip it stands
// for.
cChannel::cChannel(eChannelKind kind, UBYTE number, cUINameColourManager *names,
                   cAudioSendReceivePointManager *points, cActiveInputChannelManager *active, QObject *parent)
    : QObject(parent), cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL),
      cAudioSendPointParent(AUDIO_POINT_PARENT_CHANNEL), mKey(UNUSED_CHANNEL_KEY), mKind(kind),
      mChannelNumber(number), mNames(names), mModel(true), mPoints(points), mActive(active)
{
    if (mActive != nullptr && mKind == INPUT_KIND)
        connect(mActive, &cActiveInputChannelManager::ActiveInputChannelUpdated, this,
                &cChannel::ActiveInputChannelUpdated);
    // What the channel offers depends on its strip type, so a key change is relayed to these
    // notify signals and to the type signals below.
    for (void (cChannel::*notify)() : {&cChannel::hasGateChanged, &cChannel::hasCompChanged, &cChannel::hasPEQChanged,
                                       &cChannel::hasFXUnitPEQChanged, &cChannel::hasLPFChanged,
                                       &cChannel::hasHPFChanged})
        connect(this, &cChannel::ChannelStripKeyChanged, this, notify);
    // One IsValidChanged therefore ends in visibleChanged as well, by way of IsVisibleChanged.
    connect(this, &cChannel::IsValidChanged, this, [this] { emit IsVisibleChanged(IsVisible()); });
    connect(this, &cChannel::IsVisibleChanged, this, &cChannel::visibleChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::isInputChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::isMixOutputChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::isDCAChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::isFXChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::isFXReturnChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::isMonitorChanged);
    connect(this, &cChannel::ChannelStripKeyChanged, this, &cChannel::channelNumberChanged);
    // An FX return's unit follows from its kind and number, so it can be linked here, before any
    // key is set. The FX rack has to exist by now for the flag to be followed; FX sends are linked
    // later, in FollowFXSendUnit.
    if (mKind == FX_RETURN_KIND)
        if (cFXUnit *unit = ChannelDetail::FXUnit(GetFXUnitNumber()))
        {
            connect(unit, &cFXUnit::FXReturnIsShort, this, &cChannel::IsShortFXReturnChangedSlot);
            // The signal reports later changes only, so the present value is read once.
            mShortFXReturn = unit->IsFXReturnShort();
        }
}

cChannel::~cChannel()
{
    // The points first: a patch validated on the dispatch thread may still
    // be asking this owner until its points are released.
    ReleaseAllParentage();
    // Deregisters under the current key. The name and colour manager is called here, so it must
    // outlive the channel.
    Listen(false);
    for (std::unique_ptr<cSocketSwitchDriver> &driver : mDrivers)
        driver.reset();
}

bool cChannel::IsFX() const
{
    return mKey.mChannelStripType == MONO_FX_SEND_CHANNEL || mKey.mChannelStripType == STEREO_FX_SEND_CHANNEL ||
           mKind == FX_RETURN_KIND;
}

bool cChannel::IsAux() const
{
    return mKey.mChannelStripType == MONO_AUX_CHANNEL || mKey.mChannelStripType == STEREO_AUX_CHANNEL;
}

bool cChannel::IsMatrix() const
{
    return mKey.mChannelStripType == MONO_MATRIX_CHANNEL || mKey.mChannelStripType == STEREO_MATRIX_CHANNEL;
}

bool cChannel::IsFXSend() const
{
    return mKey.mChannelStripType == MONO_FX_SEND_CHANNEL || mKey.mChannelStripType == STEREO_FX_SEND_CHANNEL;
}

bool cChannel::IsPAFL() const
{
    return mKey.mChannelStripType == MONO_WEDGE_CHANNEL || mKey.mChannelStripType == STEREO_IEM_CHANNEL;
}

// Gives the unit for FX sends and returns. With 2 mono sends, stereo send strip 1 is unit 3.
// Returns come two to a unit, so channels 6 and 7 both give 3. Other channels are traced and give
// 0, which is also a real unit number, so check the kind first.
UBYTE cChannel::GetFXUnitNumber() const
{
    if (mKey.mChannelStripType == MONO_FX_SEND_CHANNEL)
        return mKey.mChannelStripNumber;
    if (mKey.mChannelStripType == STEREO_FX_SEND_CHANNEL)
        return UBYTE(mKey.mChannelStripNumber + mMonoFXSends); // stereo units follow the mono ones
    if (mKind == FX_RETURN_KIND)
        return UBYTE(mChannelNumber / 2);
    ERR_TRACE("GetFXUnitNumber called on Invalid Channel Type, %d:%d", int(mKey.mChannelStripType),
              int(mKey.mChannelStripNumber));
    return 0;
}

// An FX channel is hidden while its unit's short flag is off. Channels that are neither FX sends
// nor returns are never hidden by this.
bool cChannel::isHiddenFX() const
{
    if (IsFXSend())
        return !mShortFXSend;
    return mKind == FX_RETURN_KIND && !mShortFXReturn;
}

void cChannel::IsShortFXSendChangedSlot(bool IsFXSendShort)
{
    if (IsFXSendShort == mShortFXSend)
        return;
    mShortFXSend = IsFXSendShort;
    emit IsShortFXSendChanged(mShortFXSend);
    emit isHiddenFXChanged(isHiddenFX());
}

void cChannel::IsShortFXReturnChangedSlot(bool IsFXReturnShort)
{
    if (IsFXReturnShort == mShortFXReturn)
        return;
    mShortFXReturn = IsFXReturnShort;
    emit IsShortFXReturnChanged(mShortFXReturn);
    emit isHiddenFXChanged(isHiddenFX());
}

// An FX send listens to the unit of its current key only, and takes its
// flag without announcing it: the key change has been announced already.
void cChannel::FollowFXSendUnit()
{
    // The old unit must be dropped first, or its signal would go on changing the flag of a channel
    // that has moved to another strip. Disconnecting an empty connection does no harm.
    disconnect(mFXSendConnection);
    // Cleared before the early return, so a channel that is no longer an FX send keeps no flag
    // from its former unit.
    mShortFXSend = false;
    if (!IsFXSend())
        return;
    if (cFXUnit *unit = ChannelDetail::FXUnit(GetFXUnitNumber()))
    {
        mFXSendConnection = connect(unit, &cFXUnit::FXSendIsShort, this, &cChannel::IsShortFXSendChangedSlot);
        mShortFXSend = unit->IsFXSendShort();
    }
}

// Turns a strip number into a source number that counts the two sides of a stereo strip
// separately. Stereo aux strip 3 gives 6 for its left side and 7 for its right; a mono strip gives
// its own number.
int cChannel::GetMixSourceNumber() const
{
    const int n = mKey.mChannelStripNumber;
    if (!mStereo)
        return n;
    // Stereo mains have fixed places: strip 0 gives 0 and 1, and any other strip gives 4 and 5.
    if (mKey.mChannelStripType == MAIN_CHANNEL)
        return (n == 0 ? 0 : 4) + (mLeftHandSide ? 0 : 1);
    return 2 * n + (mLeftHandSide ? 0 : 1);
}

// A model channel that turned mono hides its partner here, though mPairedChannel still holds it.
cChannel *cChannel::GetPairedChannel() const
{
    // A plain record keeps the partner it was given.
    return (mStereo || !mModel) ? mPairedChannel.data() : nullptr;
}

// Gives the half whose strip number the texts use. Mono channels count as left and give
// themselves. A right half without a partner gives null, which callers must check.
const cChannel *cChannel::LeftHalf() const
{
    if (mLeftHandSide)
        return this;
    return mPairedChannel.data();
}

// ------------------------------------------------------- names and colours

QString cChannel::GetName() const
{
    // Mute groups are named by position and never from the manager: the channel numbered
    // FIRST_MUTE_GROUP_NUMBER reads "Mute Group 1".
    if (mKind == MUTE_GROUP_KIND)
        return tr("Mute Group %1").arg(mChannelNumber - FIRST_MUTE_GROUP_NUMBER + 1);
    if (mNames != nullptr)
        return mNames->GetName(mKey);
    return mName;
}

eLCDBacklightColours cChannel::GetLCDColour() const
{
    if (mKind == MUTE_GROUP_KIND || mNames == nullptr)
        return LCD_BACKLIGHT_OFF;
    return mNames->GetLCDBacklightColour(mKey);
}

QColor cChannel::GetColour() const
{
    if (mKind == MUTE_GROUP_KIND)
        return ChannelDetail::MUTE_GROUP_COLOUR;
    if (mNames != nullptr)
        return mNames->GetQColor(mKey);
    return mColour;
}

void cChannel::SetName(const QString &name)
{
    if (mKind == MUTE_GROUP_KIND)
        return;
    // With a manager the name is stored there under the key and nothing is signalled here;
    // NameChanged emits the signals when the change is reported back.
    if (mNames != nullptr)
    {
        mNames->SetName(mKey, name);
        return;
    }
    if (name == mName)
        return;
    mName = name;
    emit nameChanged();
}

void cChannel::ResetName()
{
    if (mKind != MUTE_GROUP_KIND && mNames != nullptr)
        mNames->ResetName(mKey);
}

void cChannel::SetColour(const QColor &colour)
{
    if (mNames != nullptr || mKind == MUTE_GROUP_KIND)
        return; // a channel of the model takes one of the eight colours
    if (colour == mColour)
        return;
    mColour = colour;
    emit colourChanged();
}

void cChannel::SetLCDColour(eLCDBacklightColours colour)
{
    if (mKind != MUTE_GROUP_KIND && mNames != nullptr)
        mNames->SetColour(mKey, colour);
}

void cChannel::NameChanged(sChannelStripKey, QString name)
{
    // The name is captured by value, so the lambda does not depend on the caller's argument still
    // existing when it runs.
    OnObjectThread(this, [this, name] {
        emit ChannelNameChanged(name, this);
        emit nameChanged();
    });
}

void cChannel::ColourChanged(sChannelStripKey, eLCDBacklightColours colour)
{
    OnObjectThread(this, [this, colour] {
        const QColor shown = cUINameColourManager::DisplayColour(colour);
        emit ChannelColourChanged(colour, shown, this);
        emit colourChanged();
    });
}

QColor cChannel::getQColorWithAlpha(int alpha) const
{
    // Out-of-range values give an invalid colour instead of being clamped.
    if (alpha < 0 || alpha > 255)
        return QColor();
    QColor colour = GetColour();
    colour.setAlpha(alpha);
    return colour;
}

double cChannel::getContrastRatio(const QColor &lighter, const QColor &darker) const
{
    return ColourContrast::ContrastRatio(lighter, darker);
}

// ------------------------------------------------------------------ texts

const char *cChannel::GetChannelTypeName(eChannelStripType type, bool stereo)
{
    return ChannelDetail::TypeText(type, stereo, &ChannelDetail::sTypeNames::mName);
}

const char *cChannel::GetChannelTypeName() const
{
    const char *text = ChannelDetail::TypeText(mKey.mChannelStripType, mStereo, &ChannelDetail::sTypeNames::mName);
    if (text != nullptr)
        return text;
    ERR_TRACE("Unhandled Channel Type in GetChannelTypeName %d", int(mKey.mChannelStripType));
    return "";
}

const char *cChannel::GetChannelTypeShortName() const
{
    const char *text = ChannelDetail::TypeText(mKey.mChannelStripType, mStereo, &ChannelDetail::sTypeNames::mShort);
    if (text != nullptr)
        return text;
    ERR_TRACE("Unhandled Channel Type in GetChannelTypeName %d", int(mKey.mChannelStripType));
    return "";
}

QString cChannel::GetReallyShortChannelTypeName() const
{
    const char *text =
        ChannelDetail::TypeText(mKey.mChannelStripType, mStereo, &ChannelDetail::sTypeNames::mReallyShort);
    if (text != nullptr)
        return QString::fromLatin1(text);
    ERR_TRACE("Unhandled Channel Type in GetReallyShortChannelTypeName %d", int(mKey.mChannelStripType));
    return QString();
}

// Both halves of a pair show the left half's text. Stereo input strip 4 reads "5/6", while stereo
// group strip 4 reads "5", because there one strip number already covers both sides. Monitor
// strips have no number.
QString cChannel::GetChannelNumberString() const
{
    const cChannel *left = LeftHalf();
    if (left == nullptr)
        return QString();
    const eChannelStripType type = left->mKey.mChannelStripType;
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
        return QString();
    const int number = left->mKey.mChannelStripNumber;
    if (left->mStereo && (type == INPUT_CHANNEL || type == MAIN_CHANNEL))
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(number + 1)
            .arg(number + 2);
    return QString::number(number + 1);
}

QString cChannel::ShortName() const
{
    const QString type = QString::fromLatin1(GetChannelTypeShortName());
    if (ChannelDetail::TextsStandAlone(mKey.mChannelStripType))
        return type;
    // Spaces go from the type text only: stereo input strip 4 becomes "StIp5/6".
    return QString(type).remove(QLatin1Char(' ')) + GetChannelNumberString();
}

QString cChannel::reallyShortName() const
{
    const QString type = GetReallyShortChannelTypeName();
    if (ChannelDetail::TextsStandAlone(mKey.mChannelStripType))
        return type;
    // Only the left number is used, even for stereo inputs, so strip 4 reads "SIp5" where
    // ShortName gives both numbers.
    const cChannel *left = LeftHalf();
    return left == nullptr ? type : type + QString::number(left->mKey.mChannelStripNumber + 1);
}

// Gives the label of the side or speaker this channel carries. Outside the mains it is just L or
// R, and empty when mono; for mains it depends on the main mix mode, on whether the main pair is
// stereo, and on the strip number.
QString cChannel::CreatePart(const sMixerConfigurationSettings &mixer) const
{
    const QString &side = mLeftHandSide ? PART_LABEL_L : PART_LABEL_R;
    if (mKey.mChannelStripType != MAIN_CHANNEL)
        return mStereo ? side : QString();
    const int n = mKey.mChannelStripNumber;
    // Ordered by strip number for mains run as separate strips, so every lookup must first check
    // that the number is in range.
    static const QString *const SURROUND[] = {&PART_LABEL_L, &PART_LABEL_R,  &PART_LABEL_C,
                                              &PART_LABEL_LFE, &PART_LABEL_SL, &PART_LABEL_SR};
    const bool stereoMain = mixer.mMainLRStereo;
    switch (int(mixer.mMainMixMode))
    {
    case 1:
        return stereoMain ? side : (n == 0 ? PART_LABEL_L : PART_LABEL_R);
    case 2:
    case 3:
        if (stereoMain)
            return mStereo ? side : PART_LABEL_M;
        // The third strip is M in these modes, not the C the table holds at that place. With
        // separate strips 0, 1 and 2 this gives L, R and M.
        return n < 3 ? (n == 2 ? PART_LABEL_M : *SURROUND[n]) : QString();
    case 4:
    case 6:
        if (stereoMain)
            return mStereo ? side : PART_LABEL_C;
        return n < 3 ? *SURROUND[n] : QString();
    case 5:
        if (!stereoMain)
            return n < 6 ? *SURROUND[n] : QString();
        // With a stereo main pair, strips 0 and 4 each cover two channels and split by side, while
        // 2 and 3 are single. Strips 1 and 5 get no label.
        switch (n)
        {
        case 0:
            return side;
        case 2:
            return PART_LABEL_C;
        case 3:
            return PART_LABEL_LFE;
        case 4:
            return mLeftHandSide ? PART_LABEL_SL : PART_LABEL_SR;
        default:
            return QString();
        }
    default:
        return QString();
    }
}

// ------------------------------------------------------ records by hand

void cChannel::SetChannelStripKey(const sChannelStripKey &key)
{
    if (key == mKey)
        return;
    mKey = key;
    emit ChannelStripKeyChanged();
    emit visibleChanged();
}

void cChannel::SetStereo(bool stereo, bool leftHandSide)
{
    if (stereo == mStereo && leftHandSide == mLeftHandSide)
        return;
    mStereo = stereo;
    mLeftHandSide = leftHandSide;
    emit StereoChanged(stereo);
    emit visibleChanged();
}

void cChannel::SetPairedChannel(cChannel *channel)
{
    mPairedChannel = channel;
    // A right half builds its number texts from its partner, so a new partner changes them. A left
    // half uses its own key and is unaffected.
    if (mModel && !mLeftHandSide)
    {
        emit ChannelNumberStringChanged(GetChannelNumberString());
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
}

// ------------------------------------------------------------ synchronising

sChannelStripKey cChannel::KeyFor(const sMixerConfigurationSettings &mixer) const
{
    // Kind and number alone choose the strip, except for mixes, where the configuration decides.
    // Several channels may share one key.
    switch (mKind)
    {
    case INPUT_KIND:
        return {INPUT_CHANNEL, UBYTE(mChannelNumber)};
    case MIX_KIND: {
        // A bus can have a strip key the configuration has no strip for:
        // the fourth main bus of the four-bus main modes.
        const sChannelStripKey key = mixer.GetChannelStripKeyFromMixNumber(UBYTE(mChannelNumber));
        return mixer.DoesMixChannelExist(key) ? key : UNUSED_CHANNEL_KEY;
    }
    case FX_RETURN_KIND:
        // Both sides of a return share a strip: channels 6 and 7 give strip 3.
        return {FX_RETURN_CHANNEL, UBYTE(mChannelNumber / 2)};
    case DCA_KIND:
    case MUTE_GROUP_KIND:
        return {DCA_CHANNEL, UBYTE(mChannelNumber)};
    case MONITOR_KIND:
        // Monitor channel 0 is the wedge; 1 and 2 are the two sides of the one IEM strip. Higher
        // numbers have no strip.
        if (mChannelNumber == 0)
            return {MONO_WEDGE_CHANNEL, 0};
        return mChannelNumber <= 2 ? sChannelStripKey{STEREO_IEM_CHANNEL, 0} : UNUSED_CHANNEL_KEY;
    case MIDI_STRIP_KIND:
        return {MIDI_STRIP_CHANNEL, UBYTE(mChannelNumber)};
    default:
        ERR_TRACE("Unhandled Channel Type");
        return UNUSED_CHANNEL_KEY;
    }
}

bool cChannel::StereoFor(const sChannelStripKey &key, const sMixerConfigurationSettings &mixer,
                         const sInputConfigurationSettings &input) const
{
    if (ChannelDetail::AlwaysStereo(key.mChannelStripType))
        return true;
    if (key.mChannelStripType == INPUT_CHANNEL)
    {
        // The setting is held per pair, so inputs 4 and 5 both read entry 2. The range test must
        // stay ahead of the array access.
        const int pair = mChannelNumber / 2;
        return pair < sInputConfigurationSettings::NUMBER_OF_INPUT_PAIRS && input.mStereo[pair] != 0;
    }
    // The mixer is asked by mix number, not by the strip number in the key.
    if (key.mChannelStripType == MAIN_CHANNEL)
        return mixer.IsMixChannelStereo(UBYTE(mChannelNumber));
    return false;
}

// Registers or deregisters under the current mKey, so whoever changes the key must call this with
// false before and true after. Mute groups, channels without a manager and invalid keys have
// nothing registered.
void cChannel::Listen(bool listen)
{
    if (mNames == nullptr || mKind == MUTE_GROUP_KIND || !IsValid())
        return;
    if (listen)
    {
        mNames->ListenToNameChanges(this, mKey);
        mNames->ListenToColourChanged(this, mKey);
    }
    else
    {
        mNames->StopListeningToNameChanges(this, mKey);
        mNames->StopListeningToColourChanged(this, mKey);
    }
}

// Brings all that depends on the configuration up to date in one pass. The order matters: the old
// name and colour are read before the key moves, and bus, stereo, part and mute links are derived
// from the new key. `first` is only handed on to the driver calls.
void cChannel::SyncState(const sMixerConfigurationSettings &mixer, const sInputConfigurationSettings &input,
                         bool first)
{
    // 1. What the channel showed before.
    const QString oldName = GetName();
    const eLCDBacklightColours oldColour = GetLCDColour();
    const bool oldKeyValid = IsValid();
    // 2-3. The strip it stands for now, and the drivers of its kind.
    const sChannelStripKey key = KeyFor(mixer);
    // False only for an FX send strip that exists; a mix without a strip counts as having
    // processing.
    if (mKind == MIX_KIND)
        mHasProcessing = !mixer.DoesMixChannelExist(key.mChannelStripType, key.mChannelStripNumber) ||
                         (key.mChannelStripType != MONO_FX_SEND_CHANNEL && key.mChannelStripType != STEREO_FX_SEND_CHANNEL);
    const UBYTE monoFXSends = mixer.GetNumberOfChannels(MONO_FX_SEND_CHANNEL);
    // A count of 255 is taken as no mono sends. This is set before the key signals go out, because
    // GetFXUnitNumber adds it for stereo sends.
    mMonoFXSends = monoFXSends == 255 ? 0 : monoFXSends;
    CreateSwitchDrivers(first);
    bool numberChanged = false;
    if (key != mKey)
    {
        // Only the number is compared. Going from mono group strip 0 to stereo group strip 0
        // changes the key but not the number text, so step 11 then stays quiet.
        numberChanged = key.mChannelStripNumber != mKey.mChannelStripNumber;
        const bool wasValid = IsValid();
        FreeCachedNames();
        // The registration is held under the old key. If mKey were replaced first, the channel
        // would stay registered for a strip it no longer shows.
        Listen(false);
        mKey = key;
        emit ChannelStripKeyChanged();
        Listen(true);
        if (wasValid != IsValid())
            emit IsValidChanged(IsValid());
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
    // 4. The mixer holding the mute, and the DSP bus of a mix.
    CreateMixerName();
    // The range test relies on the order of the strip types, groups to mains. Matrices, which come
    // after the mains, and channels of other kinds get 0.
    mBusNumber = (mKind == MIX_KIND && mKey.mChannelStripType >= MONO_GROUP_CHANNEL &&
                  mKey.mChannelStripType <= MAIN_CHANNEL)
                     ? mixer.GetBusNumberForMix(mKey)
                     : 0;
    // 5. Stereo and side.
    const bool stereo = IsValid() && StereoFor(mKey, mixer, input);
    const bool stereoChanged = stereo != mStereo;
    if (stereoChanged)
    {
        // The side is worked out only when the stereo flag flips. Mono counts as left, which
        // LeftHalf relies on. The IEM sides are channels 1 and 2, so odd is left there; elsewhere
        // even is left, as with input 4 left and input 5 right.
        mStereo = stereo;
        const bool wasLeft = mLeftHandSide;
        if (!stereo)
            mLeftHandSide = true;
        else if (mKey.mChannelStripType == STEREO_IEM_CHANNEL)
            mLeftHandSide = (mChannelNumber % 2) == 1;
        else
            mLeftHandSide = (mChannelNumber % 2) == 0;
        if (IsValid() && wasLeft != mLeftHandSide)
            emit IsVisibleChanged(IsVisible());
    }
    // 6. The audio points of the strip (released by the manager before a
    // reconfiguration; kept otherwise).
    if (!mClaimed)
        ClaimAudioParentage();
    // 7. The virtual input, force-zero and MCA switches.
    LinkCoreSwitches();
    // 8-10. What the user sees of the change.
    if (stereoChanged)
    {
        emit StereoChanged(mStereo);
        emit nameChanged();
        emit LeftHandSideChanged(mLeftHandSide);
    }
    // Moving to another strip can change the name without anyone renaming it, so the manager has
    // nothing to report. Comparing with the name read at the start catches this, and the colour is
    // handled the same way.
    const QString name = GetName();
    if (name != oldName)
    {
        emit ChannelNameChanged(name, this);
        emit nameChanged();
    }
    const eLCDBacklightColours colour = GetLCDColour();
    if (mKind != MUTE_GROUP_KIND && colour != oldColour)
    {
        emit ChannelColourChanged(colour, cUINameColourManager::DisplayColour(colour), this);
        emit colourChanged();
    }
    // 11. The number texts.
    const bool inputStereoChanged = mKey.mChannelStripType == INPUT_CHANNEL && stereoChanged;
    // An input's text changes with stereo even when its number stays: strip 4 goes from "5" to
    // "5/6".
    if (numberChanged || inputStereoChanged)
        emit ChannelNumberStringChanged(GetChannelNumberString());
    if (inputStereoChanged && !numberChanged)
    {
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
    // 12. Which FX unit's send flag an FX send follows.
    FollowFXSendUnit();
    // 13. The part label.
    mPart = CreatePart(mixer);
    // Sent on each run without comparing, unlike the name and colour signals.
    emit partChanged(mPart);
    // 14. The socket feeding the preamp.
    SetCurrentPreampProperties();
    // 15. The mute follows the (possibly new) strip.
    RelinkMuteDrivers(first, oldKeyValid);
}
