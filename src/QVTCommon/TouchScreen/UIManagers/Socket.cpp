/*
 * Holds the state of one audio input or output for the touch screen: whether it exists, what its
 * slot holds, its switches and what it is patched to. Location, index and fitted card decide which
 * net objects it uses, and switch drivers carry phantom power, polarity and stereo link. Card
 * reports enter through StrondDeviceChanged, patch changes through ReceivePointUpdated and
 * SendPointUpdated. Changes go out through Announce, first on the socket's own signal and then on
 * its follower proxies. The setters remove links under the old state and make them under the new
 * one, so that order must be kept.
 */
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/DigitalIOProtocol.h"
#include "QVTCommon/Protocol/IOObjectNames.h"
#include "QVTCommon/Protocol/OutputPolarityProtocol.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObject.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceDiscoveryObject.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QVTCommon/TouchScreen/UIManagers/VirtualSoundCheckRange.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace SocketTables
{
// One row of LOCATIONS, which is indexed directly by eSocketLocation, so the rows must stay in the
// order of that enum. The texts are untranslated keys that Translate looks up when they are
// needed.
struct sLocation
{
    int mInputs;
    int mOutputs;
    const char *mName;
    const char *mShortName;
    const char *mDescription;
};

// Counts, names and description patterns by location; "%1" is the
// direction word.
const sLocation LOCATIONS[cSocket::NUMBER_OF_SOCKET_LOCATIONS] = {
    {12, 14, QT_TRANSLATE_NOOP("cSocket", "Surface Local"),
     QT_TRANSLATE_NOOP("cSocket", "Local"),
     QT_TRANSLATE_NOOP("cSocket", "Surface %1")},
    {0, 2, QT_TRANSLATE_NOOP("cSocket", "Unknown Socket Location"),
     QT_TRANSLATE_NOOP("cSocket", "Unknown Socket Location"),
     QT_TRANSLATE_NOOP("cSocket", "Unknown")},
    {32, 32, QT_TRANSLATE_NOOP("cSocket", "Surface PX 5/6"),
     QT_TRANSLATE_NOOP("cSocket", "PX 5/6"),
     QT_TRANSLATE_NOOP("cSocket", "Surface PX 5/6 %1")},
    {128, 128, QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 4"),
     QT_TRANSLATE_NOOP("cSocket", "I/O Port 4"),
     QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 4 %1")},
    {128, 128, QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 5"),
     QT_TRANSLATE_NOOP("cSocket", "I/O Port 5"),
     QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 5 %1")},
    {64, 32, QT_TRANSLATE_NOOP("cSocket", "VodAzuv Local"),
     QT_TRANSLATE_NOOP("cSocket", "Local"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv %1")},
    {32, 32, QT_TRANSLATE_NOOP("cSocket", "VodAzuv PX 1/2"),
     QT_TRANSLATE_NOOP("cSocket", "PX 1/2"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv PX 1/2 %1")},
    {32, 32, QT_TRANSLATE_NOOP("cSocket", "VodAzuv PX 3/4"),
     QT_TRANSLATE_NOOP("cSocket", "PX 3/4"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv PX 3/4 %1")},
    {0, 40, QT_TRANSLATE_NOOP("cSocket", "VodAzuv VJ"),
     QT_TRANSLATE_NOOP("cSocket", "VJ"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv VJ %1")},
    {128, 128, QT_TRANSLATE_NOOP("cSocket", "VodAzuv I/O Port 1"),
     QT_TRANSLATE_NOOP("cSocket", "I/O Port 1"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv I/O Port 1 %1")},
    {128, 128, QT_TRANSLATE_NOOP("cSocket", "VodAzuv I/O Port 2"),
     QT_TRANSLATE_NOOP("cSocket", "I/O Port 2"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv I/O Port 2 %1")},
    {128, 128, QT_TRANSLATE_NOOP("cSocket", "VodAzuv I/O Port 3"),
     QT_TRANSLATE_NOOP("cSocket", "I/O Port 3"),
     QT_TRANSLATE_NOOP("cSocket", "VodAzuv I/O Port 3 %1")},
    {2, 2, QT_TRANSLATE_NOOP("cSocket", "USB"),
     QT_TRANSLATE_NOOP("cSocket", "USB"),
     QT_TRANSLATE_NOOP("cSocket", "USB %1")},
    {306, 306, QT_TRANSLATE_NOOP("cSocket", "Unknown Socket Location"),
     QT_TRANSLATE_NOOP("cSocket", "Unknown Socket Location"),
     QT_TRANSLATE_NOOP("cSocket", "Main Zorvane %1")},
    {128, 0, QT_TRANSLATE_NOOP("cSocket", "Virtual SoundCheck"),
     QT_TRANSLATE_NOOP("cSocket", "Virtual SoundCheck"),
     QT_TRANSLATE_NOOP("cSocket", "Virtual SoundCheck")},
};

QString Translate(const char *text, const char *disambiguation)
{
    // The context has to be the same "cSocket" that QT_TRANSLATE_NOOP marks the table texts with;
    // otherwise the lookup finds nothing and returns the source text.
    return QCoreApplication::translate("cSocket", text, disambiguation);
}

std::string Format(const char *format, int number)
{
    // snprintf keeps at most 127 characters and the terminator, so a longer object name would be
    // cut without notice. The format must take a single int.
    char name[128];
    snprintf(name, sizeof name, format, number);
    return name;
}

bool IsIOPortLocation(int location)
{
    return location == cSocket::LOC_SURFACE_IO_PORT_A || location == cSocket::LOC_SURFACE_IO_PORT_B ||
           location == cSocket::LOC_VODAZUV_IO_PORT_A || location == cSocket::LOC_VODAZUV_IO_PORT_B ||
           location == cSocket::LOC_VODAZUV_IO_PORT_C;
}

// The option-card slot of an I/O-port location: rack ports 1 to 3 are slots
// 0 to 2, surface ports 4 and 5 slots 3 and 4.
int SlotOf(int location)
{
    switch (location)
    {
    case cSocket::LOC_VODAZUV_IO_PORT_A: return 0;
    case cSocket::LOC_VODAZUV_IO_PORT_B: return 1;
    case cSocket::LOC_VODAZUV_IO_PORT_C: return 2;
    case cSocket::LOC_SURFACE_IO_PORT_A: return 3;
    case cSocket::LOC_SURFACE_IO_PORT_B: return 4;
    // -1 tells SlotCard that there is no slot to ask about. LocationToIOPort answers 0 for such a
    // location, which is also a real port, so the two are not interchangeable.
    default: return -1;
    }
}

// Locations whose polarity switch sits on the rack's or surface's object at
// an offset from the socket's index.
bool IsStrondOrPortLocation(int location)
{
    switch (location)
    {
    case cSocket::LOC_SURFACE_STROND:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B:
    case cSocket::LOC_VODAZUV_STROND_12:
    case cSocket::LOC_VODAZUV_STROND_34:
    case cSocket::LOC_VODAZUV_IO_PORT_A:
    case cSocket::LOC_VODAZUV_IO_PORT_B:
    case cSocket::LOC_VODAZUV_IO_PORT_C: return true;
    default: return false;
    }
}

bool IsRackLocation(int location)
{
    // A range test that depends on the enum order. The range takes in LOC_VODAZUV_VJ, so callers
    // that look for a preamp or polarity object exclude it themselves.
    return location >= cSocket::LOC_VODAZUV_LOCAL && location <= cSocket::LOC_VODAZUV_IO_PORT_C;
}

bool IsSurfaceObjectLocation(int location)
{
    // Surface local stands alone and the rest is a run of the enum, because the headphones lie
    // between them and have no object of this sort.
    return location == cSocket::LOC_SURFACE_LOCAL ||
           (location >= cSocket::LOC_SURFACE_STROND && location <= cSocket::LOC_SURFACE_IO_PORT_B);
}

// What a remote I/O box card id makes of a socket of the slot.
struct sCardFit
{
    // True when the card really provides this socket, given its direction and index.
    // StrondDeviceChanged lets the socket exist only then.
    bool mFits = false;
    bool mForceXLR = false; // every socket becomes XLR with the slot type first
    bool mSetsType = false;
    cSocket::eSocketType mType = cSocket::SOCKET_XLR;
    cSocket::eStrondSlotType mSlot = cSocket::StrondEmptySlot;
};

// Judges one socket against a card id. Cards for a single direction fill the result through fits
// and leave the defaults, not fitted and empty slot, for the other direction. Cards with both
// directions go through mixed, which also fills in type and slot where the socket is not fitted.
sCardFit FitCard(int cardId, bool input, int index)
{
    sCardFit fit;
    auto fits = [&fit](cSocket::eSocketType type, cSocket::eStrondSlotType slot) {
        fit.mFits = true;
        fit.mSetsType = true;
        fit.mType = type;
        fit.mSlot = slot;
    };
    // These cards fit every input but only some of the outputs. For an output left out, type and
    // slot are still set while mFits is false, so the caller makes it XLR and then empties the
    // slot type.
    auto mixed = [&fit](cSocket::eStrondSlotType slot, bool fitsHere) {
        fit.mForceXLR = true;
        fit.mSetsType = true;
        fit.mType = cSocket::SOCKET_XLR;
        fit.mSlot = slot;
        fit.mFits = fitsHere;
    };
    switch (cardId)
    {
    case 1:
    case 7:
    case 18:
        if (input)
            fits(cSocket::SOCKET_XLR, cSocket::StrondInputSlot);
        break;
    case 2:
    case 6:
    case 19:
        if (!input)
            fits(cSocket::SOCKET_XLR, cSocket::StrondOutputSlot);
        break;
    case 3:
        if (input)
            fits(cSocket::SOCKET_AES, cSocket::StrondInputSlot);
        break;
    case 4:
        if (!input)
            fits(cSocket::SOCKET_AES, cSocket::StrondOutputSlot);
        break;
    case 9:
    // Outputs repeat in blocks of 16 with the first 8 fitted: index 17 gives 17 % 16 = 1 and fits,
    // index 10 does not. The next case has the same blocks with 4 fitted, so there index 5 does
    // not fit and 18 does.
    case 13: mixed(cSocket::Strond2440Slot, input || index % 16 < 8); break;
    case 10:
    case 17: mixed(cSocket::Strond2660Slot, input || index % 16 < 4); break;
    case 11:
    // There is no modulo here: outputs 0 to 15 fit and none from 16 on, so the pattern does not
    // repeat in the second half of a slot.
    case 16: mixed(cSocket::StrondWK3612Slot, input || index < 16); break;
    case 12:
    case 15:
        if (!input)
            fits(cSocket::SOCKET_XLR, cSocket::Strond036Slot);
        break;
    case 20: fits(cSocket::SOCKET_XLR, input ? cSocket::StrondInputSlot : cSocket::StrondOutputSlot); break;
    // Id 0 fits nothing, but it is an expected value and so is not traced as unrecognised.
    case 0: break;
    // The mask keeps a negative id to two hex digits, so -1 is traced as 0xFF. The untouched
    // result then counts as not fitted.
    default: ERR_TRACE("Unrecognised Strond card ID: 0x%02X", unsigned(cardId) & 0xFF); break;
    }
    return fit;
}
} // namespace SocketTables

using namespace SocketTables;

// ---- static helpers

int cSocket::GetNumberOfSockets(eDirection direction, eSocketLocation location)
{
    // The first group has equal counts both ways, so direction is not looked at. In the second it
    // matters: LOC_SURFACE_LOCAL has 12 inputs but 14 outputs. A location or direction that
    // matches no case is traced and counts as 0 sockets, without the table being read.
    switch (location)
    {
    case LOC_SURFACE_STROND:
    case LOC_SURFACE_IO_PORT_A:
    case LOC_SURFACE_IO_PORT_B:
    case LOC_VODAZUV_STROND_12:
    case LOC_VODAZUV_STROND_34:
    case LOC_VODAZUV_IO_PORT_A:
    case LOC_VODAZUV_IO_PORT_B:
    case LOC_VODAZUV_IO_PORT_C:
    case LOC_VODAZUV_ZORVANE_MAIN: return LOCATIONS[location].mInputs; // the same both ways
    case LOC_SURFACE_LOCAL:
    case LOC_SURFACE_HEADPHONES:
    case LOC_VODAZUV_LOCAL:
    case LOC_VODAZUV_VJ:
    case LOC_SURFACE_USB:
    case LOC_VIRTUAL_SOUND_CHECK:
        if (direction == Input)
            return LOCATIONS[location].mInputs;
        if (direction == Output)
            return LOCATIONS[location].mOutputs;
        break;
    default: break;
    }
    ERR_TRACE("Unhandled socket location (%d) in GetNumberOfSockets", int(location));
    return 0;
}

bool cSocket::IsLocationReal(eSocketLocation location)
{
    // Decides which locations take part in patching: ClaimAudioParentage returns early for the
    // others, so sockets on the surface's own connectors claim no send or receive point there. The
    // first test is a range and depends on the enum order.
    return (location >= LOC_VODAZUV_LOCAL && location <= LOC_VODAZUV_IO_PORT_C) ||
           location == LOC_VODAZUV_ZORVANE_MAIN || location == LOC_VIRTUAL_SOUND_CHECK;
}

QString cSocket::GetLocationName(eSocketLocation location)
{
    // Checked before the table is read, since IOPortToLocation answers NUMBER_OF_SOCKET_LOCATIONS,
    // one past the last row, for a port it does not know.
    if (location < 0 || location >= NUMBER_OF_SOCKET_LOCATIONS)
        return Translate("Unknown Socket Location", "Socket location");
    return Translate(LOCATIONS[location].mName, "Socket location");
}

QString cSocket::GetShortLocationName(eSocketLocation location)
{
    if (location < 0 || location >= NUMBER_OF_SOCKET_LOCATIONS)
        return Translate("Unknown Socket Location", "Socket location");
    return Translate(LOCATIONS[location].mShortName, "Socket location");
}

QString cSocket::GenerateDescription(eSocketLocation location, bool input)
{
    if (location < 0 || location >= NUMBER_OF_SOCKET_LOCATIONS)
        return Translate("Unknown", "%1:'Input'/'Output'");
    const QString pattern = Translate(LOCATIONS[location].mDescription, "%1:'Input'/'Output'");
    // QString::arg logs a warning when the text has no place marker, so patterns such as "Virtual
    // SoundCheck" go back as they are.
    if (!pattern.contains(QLatin1String("%1")))
        return pattern;
    QString word;
    // USB has its own direction words: an input gives "USB Play" and an output "USB Rec", where
    // the rack's local sockets give "VodAzuv Input" and "VodAzuv Output".
    if (location == LOC_SURFACE_USB)
        word = input ? Translate("Play", "%1:'Input'/'Output'") : Translate("Rec", "%1:'Input'/'Output'");
    else
        word = input ? Translate("Input", "%1:'Input'/'Output'") : Translate("Output", "%1:'Input'/'Output'");
    return pattern.arg(word);
}

int cSocket::LocationToIOPort(eSocketLocation location)
{
    // The inverse of IOPortToLocation for ports 0 to 5: port 3 gives LOC_SURFACE_IO_PORT_A, which
    // gives 3 again. Other locations answer 0, the same as the first rack port, so a caller must
    // already know that it holds a port location.
    switch (location)
    {
    case LOC_VODAZUV_IO_PORT_A: return 0;
    case LOC_VODAZUV_IO_PORT_B: return 1;
    case LOC_VODAZUV_IO_PORT_C: return 2;
    case LOC_SURFACE_IO_PORT_A: return 3;
    case LOC_SURFACE_IO_PORT_B: return 4;
    case LOC_VIRTUAL_SOUND_CHECK: return 5;
    default: return 0;
    }
}

cSocket::eSocketLocation cSocket::IOPortToLocation(int port)
{
    static const eSocketLocation LOCATION_OF_PORT[] = {LOC_VODAZUV_IO_PORT_A, LOC_VODAZUV_IO_PORT_B,
                                                       LOC_VODAZUV_IO_PORT_C, LOC_SURFACE_IO_PORT_A,
                                                       LOC_SURFACE_IO_PORT_B, LOC_VIRTUAL_SOUND_CHECK};
    return port >= 0 && port <= 5 ? LOCATION_OF_PORT[port] : NUMBER_OF_SOCKET_LOCATIONS;
}

// ---- construction

cSocket::cSocket(eAudioSourceType kind, int number, eSocketLocation location, int index, eSocketType type)
    : cSocket(true, kind, eAudioTargetType(0), number, location, index, type)
{
}

// The source kind is only a filler for an output: with mInput false, ClaimAudioParentage uses
// mTargetKind alone.
cSocket::cSocket(eAudioTargetType kind, int number, eSocketLocation location, int index, eSocketType type)
    : cSocket(false, eAudioSourceType(0), kind, number, location, index, type)
{
}

// Both constructors above end here. PrimaryInit has to come first, because it creates the drivers
// that are linked further down. The audio point is claimed before the connections are made, which
// loses nothing, as ClaimAudioParentage builds the first assignments text itself.
cSocket::cSocket(bool input, eAudioSourceType sourceKind, eAudioTargetType targetKind, int number,
                 eSocketLocation location, int index, eSocketType type)
    : cSocketInterface(nullptr), cAudioReceivePointParent(AUDIO_POINT_PARENT_SOCKET),
      cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET), mSourceKind(sourceKind), mTargetKind(targetKind), mAudioNumber(UWORD(number)),
      mIndex(index), mInput(input), mLocation(location)
{
    PrimaryInit(type);
    mDescription = GenerateDescription(location, input);
    // Names count from 1 while indexes count from 0: the rack's local input with index 0 is
    // "VodAzuv Input 1".
    mName = QStringLiteral("%1 %2").arg(mDescription).arg(index + 1);
    ClaimAudioParentage();
    // Direct, so that the text and the invalid flag are up to date by the time the emit in
    // AnnounceAudio returns. The proxies are told right after it and would otherwise be told of
    // old values.
    connect(this, &cSocket::SocketAudioChanged, this, &cSocket::UpdateAssignmentsDescription, Qt::DirectConnection);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cSocket::UpdateAssignmentsDescription);

    if (mLocation == LOC_VODAZUV_VJ && mStereoLinkDriver)
    {
        const std::string object = RackPrefix() + IOObjectNames::RACK_STROND_LINK;
        // Two neighbouring outputs share one link parameter through index / 2: indexes 0 and 1 use
        // the first parameter, 2 and 3 the next one.
        mStereoLinkDriver->Link(object.c_str(), UWORD(VJ_STEREO_LINK_FIRST_PARAMETER + index / 2), false);
    }
    // PrimaryInit has just set mExists to false for Strond and I/O-port sockets, so HasPreamp is
    // false for them here and their phantom power is linked later, when setExists reports them
    // present.
    if (HasPreamp())
        LinkPhantomPower(false);
}

cSocket::~cSocket()
{
    // The proxies still showing this socket show none from now on.
    const std::vector<cSocketProxy *> followers = std::move(mFollowers);
    // The move has emptied mFollowers, so a proxy that calls RemoveFollower from this call does
    // not disturb the list being walked.
    for (cSocketProxy *proxy : followers)
        proxy->RealSocketDestroyed(this);
}

void cSocket::AddFollower(cSocketProxy *proxy)
{
    // Null and repeated proxies are dropped, so a follower hears of a change once. The list holds
    // plain pointers and owns nothing, so a proxy must be removed before it is destroyed.
    if (proxy != nullptr && std::find(mFollowers.begin(), mFollowers.end(), proxy) == mFollowers.end())
        mFollowers.push_back(proxy);
}

void cSocket::RemoveFollower(cSocketProxy *proxy)
{
    mFollowers.erase(std::remove(mFollowers.begin(), mFollowers.end(), proxy), mFollowers.end());
}

// Fires the socket's signal first and then the matching one on each follower, so a screen bound to
// a proxy sees what a screen bound to the socket sees. The values are references, often to
// members: if a slot changes the member during the round, the followers after it get the newer
// value.
template <class tSocketSignal, class tProxySignal, class... tValues>
void cSocket::Announce(tSocketSignal socketSignal, tProxySignal proxySignal, const tValues &...values)
{
    (this->*socketSignal)(values...);
    // By index: a follower told may stop following, or another start.
    for (size_t i = 0; i < mFollowers.size(); ++i)
        (mFollowers[i]->*proxySignal)(values...);
}

// The socket's own signal must go first. Its direct connection runs UpdateAssignmentsDescription,
// so the stored text is new before any proxy is asked to refresh from here.
void cSocket::AnnounceAudio()
{
    emit SocketAudioChanged();
    for (size_t i = 0; i < mFollowers.size(); ++i)
    {
        // Kept in a local because a slot run by the emit may change mFollowers, after which the
        // same index could name another proxy.
        cSocketProxy *proxy = mFollowers[i];
        emit proxy->SocketAudioChanged();
        proxy->UpdateAssignmentsDescription();
    }
}

void cSocket::AnnounceAssignmentsDescription()
{
    // UpdateAssignmentsDescription has finished the text and the invalid flag before it calls
    // this. The proxies are asked to update themselves instead of being handed the text.
    emit AssignmentsDescriptionChanged(mAssignmentsDescription);
    for (size_t i = 0; i < mFollowers.size(); ++i)
        mFollowers[i]->UpdateAssignmentsDescription();
}

// Prepares names and drivers by what the location could have, not by what is fitted now, because
// remote sockets get their card reports after construction. Existence is settled last, and the
// polarity rule then reads it.
void cSocket::PrimaryInit(eSocketType type)
{
    mSocketType = type;
    if (mInput)
    {
        if (CouldHaveDigitalIn())
            CreateDigitalInputName();
        if (CouldHavePreamp())
        {
            CreatePreampName();
            CreateSceneSafeManagerName();
            // The driver is only created here. LinkPhantomPower connects it to the preamp object
            // separately, since that link comes and goes with HasPreamp while the driver stays.
            mPhantomPowerDriver = CreateDriver(
                QString::asprintf("Socket Phantom Power %d %d", int(mLocation), mIndex), &cSocket::PhantomPowerChanged,
                &cSocketProxy::PhantomPowerChanged);
        }
    }
    else
    {
        if (CouldHaveDigitalOut())
            CreateDigitalOutputName();
        // Has to be in place before UpdateHasPolarity runs at the end, because SetHasPolarity
        // links this driver and records the polarity as present even when there is no driver to
        // link.
        if (CouldHavePolSwitch())
            mPolarityDriver = CreateDriver(QString::asprintf("Socket Polarity Inverted %d %d", int(mLocation), mIndex),
                                           &cSocket::PolarityChanged, &cSocketProxy::PolarityChanged);
        if (mLocation == LOC_VODAZUV_VJ)
            mStereoLinkDriver =
                CreateDriver(QString::asprintf("SocketVJ Stereo Link %d", mIndex), &cSocket::VJStereoLinkChanged,
                             &cSocketProxy::VJStereoLinkChanged);
    }
    if (mLocation == LOC_VIRTUAL_SOUND_CHECK)
    {
        // Whether a virtual input is active depends on the range held by another object, so a
        // change of range is passed on as this socket's own signal. Without a range object,
        // virtualInputActive answers false.
        if (cVirtualSoundCheckRange *range = cUIManagerHolder::Instance()->GetVirtualSoundCheckRange())
            connect(range, &cVirtualSoundCheckRange::rangeChanged, this, &cSocket::virtualInputActiveChanged);
    }
    // Remote sockets start absent until StrondDeviceChanged reports a card that fits. A port whose
    // card is not known counts as a Strond socket as well.
    if (IsStrondSocket())
        mExists = false;
    if (IsIOPortSocket())
    {
        // A port starts absent whichever card it holds. mHasPolarity is set directly, without
        // SetHasPolarity, because nothing has been linked yet that would have to be removed or
        // announced.
        mExists = false;
        mHasPolarity = false;
    }
    else
    {
        UpdateHasPolarity();
    }
}

std::unique_ptr<cSocketSwitchDriver> cSocket::CreateDriver(const QString &name, void (cSocket::*forward)(bool),
                                                           void (cSocketProxy::*proxyForward)(bool))
{
    // The result may be null, so each use of a driver in the class tests the pointer first: the
    // getters then answer false and the setters do nothing.
    std::unique_ptr<cSocketSwitchDriver> driver = cSocketSwitchDriver::Create(name);
    // A value set elsewhere (the rack, another screen) reaches the proxies
    // showing this socket as well as the socket's own listeners.
    if (driver)
        connect(driver.get(), &cSocketSwitchDriver::ValueChanged, this,
                [this, forward, proxyForward](bool value) { Announce(forward, proxyForward, value); });
    return driver;
}

std::string cSocket::RackPrefix() const
{
    // Read at the time of the call. A name built earlier keeps the prefix it was given then, and
    // without a discovery object the name has no prefix at all.
    const cStageBoxDiscoveryObject *object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object ? object->GetNamePrefix() : std::string();
}

std::string cSocket::SurfacePrefix() const
{
    const cSurfaceDiscoveryObject *object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return object ? object->GetNamePrefix() : std::string();
}

// ---- names

void cSocket::CreatePreampName()
{
    using namespace IOObjectNames;
    // Object names count from 1. The local sockets are numbered by mAudioNumber and the others by
    // mIndex, their place within the connector. A location without preamps leaves the name
    // unchanged; while it is empty, LinkPhantomPower makes no link.
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL: mPreampName = SurfacePrefix() + Format(SURFACE_LOCAL_ANALOGUE_INPUT, mAudioNumber + 1); break;
    case LOC_SURFACE_STROND: mPreampName = SurfacePrefix() + Format(SURFACE_STROND_ANALOGUE_INPUT, mIndex + 1); break;
    case LOC_SURFACE_IO_PORT_A: mPreampName = SurfacePrefix() + Format(SURFACE_PORT_ANALOGUE_INPUT[0], mIndex + 1); break;
    case LOC_SURFACE_IO_PORT_B: mPreampName = SurfacePrefix() + Format(SURFACE_PORT_ANALOGUE_INPUT[1], mIndex + 1); break;
    case LOC_VODAZUV_LOCAL: mPreampName = RackPrefix() + Format(RACK_LOCAL_ANALOGUE_INPUT, mAudioNumber + 1); break;
    case LOC_VODAZUV_STROND_12: mPreampName = RackPrefix() + Format(RACK_STROND_ANALOGUE_INPUT, mIndex + 1); break;
    // The second rack connector continues the numbering of the first, which covers 1 to 32: index
    // 0 here becomes 33 and index 31 becomes 64.
    case LOC_VODAZUV_STROND_34: mPreampName = RackPrefix() + Format(RACK_STROND_ANALOGUE_INPUT, mIndex + 33); break;
    case LOC_VODAZUV_IO_PORT_A: mPreampName = RackPrefix() + Format(RACK_SLOT_ANALOGUE_INPUT[0], mIndex + 1); break;
    case LOC_VODAZUV_IO_PORT_B: mPreampName = RackPrefix() + Format(RACK_SLOT_ANALOGUE_INPUT[1], mIndex + 1); break;
    case LOC_VODAZUV_IO_PORT_C: mPreampName = RackPrefix() + Format(RACK_SLOT_ANALOGUE_INPUT[2], mIndex + 1); break;
    default: ERR_TRACE("Didn't set mPreampName"); break;
    }
}

void cSocket::CreateDigitalInputName()
{
    using namespace IOObjectNames;
    // Digital inputs have one object for two channels, so both sockets of a pair get the same
    // name: indexes 0 and 1 give 1, indexes 2 and 3 give 2.
    const int pair = mIndex / 2 + 1;
    // With no card known for a port, both tests answer true, so an empty port takes the name used
    // for remote boxes until RefreshDigitalNames runs with a card in place.
    const bool remote = IsStrondSocket() || IsDanteSocket();
    const cOptionCard *card = SlotCard();
    const bool aes = card && card->IsAES();
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        // The digital sockets follow the 8 analogue ones, so the offset comes off before pairing:
        // index 8 gives (8 - 8) / 2 + 1 = 1 and index 11 gives 2.
        mDigitalInputName = SurfacePrefix() + Format(SURFACE_LOCAL_DIGITAL_INPUT, (mIndex - 8) / 2 + 1);
        break;
    case LOC_SURFACE_STROND: mDigitalInputName = SurfacePrefix() + Format(SURFACE_STROND_DIGITAL_INPUT, pair); break;
    case LOC_SURFACE_IO_PORT_A:
    case LOC_SURFACE_IO_PORT_B:
    {
        const int port = mLocation == LOC_SURFACE_IO_PORT_A ? 0 : 1;
        // An AES card is a single object for the whole port, named by its port number: 4 for
        // LOC_SURFACE_IO_PORT_A and 5 for LOC_SURFACE_IO_PORT_B. The pair is then chosen by
        // parameter, in GetDigitalInputSRCBypassParameter.
        mDigitalInputName = SurfacePrefix() + (remote ? Format(SURFACE_PORT_DIGITAL_INPUT[port], pair)
                                                      : Format(AES_OPTION_CARD, port + 4));
        break;
    }
    case LOC_VODAZUV_STROND_12: mDigitalInputName = RackPrefix() + Format(RACK_STROND_DIGITAL_INPUT, pair); break;
    case LOC_VODAZUV_STROND_34:
        // The 32 channels of the first connector are 16 pairs, so index 0 gives (0 + 32) / 2 + 1 =
        // 17.
        mDigitalInputName = RackPrefix() + Format(RACK_STROND_DIGITAL_INPUT, (mIndex + 32) / 2 + 1);
        break;
    case LOC_VODAZUV_IO_PORT_A:
    case LOC_VODAZUV_IO_PORT_B:
    case LOC_VODAZUV_IO_PORT_C:
    {
        const int slot = LocationToIOPort(mLocation);
        // A known card that is neither remote nor AES has no digital input object. The name is
        // then cleared, so that the name for a card fitted earlier does not stay behind.
        if (remote)
            mDigitalInputName = RackPrefix() + Format(RACK_SLOT_DIGITAL_INPUT[slot], pair);
        else if (aes)
            mDigitalInputName = RackPrefix() + Format(AES_OPTION_CARD, slot + 1);
        else
            mDigitalInputName.clear();
        break;
    }
    default: ERR_TRACE("Didn't set mDigitalInputName"); break;
    }
}

void cSocket::CreateDigitalOutputName()
{
    using namespace IOObjectNames;
    const int pair = mIndex / 2 + 1;
    const cOptionCard *card = SlotCard();
    const bool aes = card && card->IsAES();
    switch (mLocation)
    {
    // All digital outputs of the surface share this one object, so the pair number plays no part.
    case LOC_SURFACE_LOCAL: mDigitalOutputName = SurfacePrefix() + SURFACE_AES_SAMPLE_RATE; break;
    case LOC_SURFACE_STROND: mDigitalOutputName = SurfacePrefix() + Format(SURFACE_STROND_DIGITAL_OUTPUT, pair); break;
    case LOC_SURFACE_IO_PORT_A:
    case LOC_SURFACE_IO_PORT_B:
    {
        const int port = mLocation == LOC_SURFACE_IO_PORT_A ? 0 : 1;
        // Only Strond counts as remote for outputs. A Dante card therefore gets an empty output
        // name, although its inputs do get a name in CreateDigitalInputName.
        if (IsStrondSocket())
            mDigitalOutputName = SurfacePrefix() + Format(SURFACE_PORT_DIGITAL_OUTPUT[port], pair);
        else if (aes)
            mDigitalOutputName = SurfacePrefix() + Format(AES_OPTION_CARD, port + 4);
        else
            mDigitalOutputName.clear();
        break;
    }
    case LOC_VODAZUV_STROND_12: mDigitalOutputName = RackPrefix() + Format(RACK_STROND_DIGITAL_OUTPUT, pair); break;
    case LOC_VODAZUV_STROND_34:
        mDigitalOutputName = RackPrefix() + Format(RACK_STROND_DIGITAL_OUTPUT, (mIndex + 32) / 2 + 1);
        break;
    case LOC_VODAZUV_IO_PORT_A:
    case LOC_VODAZUV_IO_PORT_B:
    case LOC_VODAZUV_IO_PORT_C:
    {
        const int slot = LocationToIOPort(mLocation);
        if (IsStrondSocket())
            mDigitalOutputName = RackPrefix() + Format(RACK_SLOT_DIGITAL_OUTPUT[slot], pair);
        else if (aes)
            mDigitalOutputName = RackPrefix() + Format(AES_OPTION_CARD, slot + 1);
        else
            mDigitalOutputName.clear();
        break;
    }
    default: ERR_TRACE("Didn't set mDigitalOutputName"); break;
    }
}

void cSocket::CreateSceneSafeManagerName()
{
    // The rack and the surface each have one manager object for all their sockets;
    // GetSceneSafeParam supplies the parameter that picks the socket within it.
    if (IsRackLocation(mLocation) && mLocation != LOC_VODAZUV_VJ)
        mSceneSafeManagerName = RackPrefix() + IOObjectNames::RACK_SCENE_SAFE_MANAGER;
    else if (IsSurfaceObjectLocation(mLocation))
        mSceneSafeManagerName = SurfacePrefix() + IOObjectNames::SURFACE_SCENE_SAFE_MANAGER;
    else
        ERR_TRACE("Unhandled Location in CreateSceneSafeManagerName");
}

// ---- queries

const cOptionCard *cSocket::SlotCard() const
{
    // Null can mean that the location has no slot, that there is no card manager or that the
    // manager gives no card. The callers tell the first case apart by testing IsIOPortSocket
    // beforehand.
    const int slot = SlotOf(mLocation);
    if (slot < 0)
        return nullptr;
    const cUIOptionCardManager *cards = cUIManagerHolder::Instance()->GetOptionCardManager();
    return cards ? cards->GetOptionCard(slot) : nullptr;
}

bool cSocket::IsIOPortSocket() const
{
    return IsIOPortLocation(mLocation);
}

bool cSocket::IsStrondSocket() const
{
    if (mLocation == LOC_SURFACE_STROND || mLocation == LOC_VODAZUV_STROND_12 || mLocation == LOC_VODAZUV_STROND_34)
        return true;
    if (!IsIOPortSocket())
        return false;
    const cOptionCard *card = SlotCard();
    // An unknown card counts as Strond, so a port is prepared for a remote box before its card is
    // known. IsDanteSocket does the same, so both can be true at once, while IsAESOptionCardSocket
    // needs a known card.
    return !card || card->IsStrond();
}

bool cSocket::IsDanteSocket() const
{
    if (!IsIOPortSocket())
        return false;
    const cOptionCard *card = SlotCard();
    return !card || card->IsDante();
}

bool cSocket::IsAESOptionCardSocket() const
{
    if (!IsIOPortSocket())
        return false;
    const cOptionCard *card = SlotCard();
    return card && card->IsAES();
}

bool cSocket::IsSurfaceLocalAnalogueSocket() const
{
    // Sockets 0 to 7 at the surface are analogue and those from 8 on are digital. The same border
    // at 8 decides about preamps, polarity switches and digital names.
    return mLocation == LOC_SURFACE_LOCAL && mAudioNumber < 8;
}

bool cSocket::IsSurfaceLocalDigitalSocket() const
{
    return mLocation == LOC_SURFACE_LOCAL && mAudioNumber > 7;
}

bool cSocket::IsSurfaceDigitalOut() const
{
    return mLocation == LOC_SURFACE_LOCAL && mIndex > 7;
}

bool cSocket::CouldHaveDigitalIn() const
{
    // Any port qualifies, whichever card it holds, because the card can change later.
    // RefreshDigitalNames then works out the name again, or clears it.
    return mInput && ((mLocation == LOC_SURFACE_LOCAL && mIndex > 7) || IsStrondSocket() || IsIOPortSocket());
}

bool cSocket::CouldHaveDigitalOut() const
{
    return !mInput && ((mLocation == LOC_SURFACE_LOCAL && mIndex > 7) || IsStrondSocket() || IsIOPortSocket());
}

bool cSocket::CouldHavePreamp() const
{
    // Unlike HasPreamp, this ignores existence and socket type. It decides at construction whether
    // the preamp name and the phantom power driver are made at all.
    return mInput && ((mLocation == LOC_VODAZUV_LOCAL && mAudioNumber < 64) ||
                      (mLocation == LOC_SURFACE_LOCAL && mAudioNumber < 8) || IsStrondSocket() || IsDanteSocket());
}

bool cSocket::CouldHavePolSwitch() const
{
    // The same condition as PolarityRule without mExists, as the driver is created before the
    // socket exists. If one of them changes the other must follow, or a socket could report
    // polarity without having a driver.
    return !mInput && mLocation <= LOC_VODAZUV_IO_PORT_C &&
           (IsStrondOrPortLocation(mLocation) || (mLocation == LOC_SURFACE_LOCAL && mAudioNumber < 8) ||
            (mLocation == LOC_VODAZUV_LOCAL && mAudioNumber < 64));
}

bool cSocket::LocationCanHavePolarity() const
{
    return IsStrondOrPortLocation(mLocation);
}

bool cSocket::HasPreamp() const
{
    // On a port the input type reported by the option card decides, and mSocketType is not looked
    // at. Types 2 and 3 both have a preamp, and 3 is the deluxe one in HasDeluxePreamp.
    if (IsIOPortSocket())
        return mExists && (mOptionCardInputType == 2 || mOptionCardInputType == 3);
    return mExists && mSocketType == SOCKET_XLR && mInput &&
           ((mLocation == LOC_VODAZUV_LOCAL && mAudioNumber < 64) ||
            (mLocation == LOC_SURFACE_LOCAL && mAudioNumber < 8) || IsStrondSocket());
}

bool cSocket::HasDeluxePreamp() const
{
    return IsIOPortSocket() && mExists && mOptionCardInputType == 3;
}

bool cSocket::HasSRC() const
{
    // An existing AES socket has either this or HasSRCBypass, never both: the converter belongs to
    // outputs and the bypass to inputs.
    return mExists && mSocketType == SOCKET_AES && !mInput;
}

bool cSocket::HasSRCBypass() const
{
    return mExists && mSocketType == SOCKET_AES && mInput;
}

UWORD cSocket::GetPolarityParam() const
{
    // 0 stands for no polarity switch. Inputs get it, and so do local outputs beyond the analogue
    // ones, such as surface output 8 or rack output 64.
    if (mInput)
        return 0;
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL: return mAudioNumber < 8 ? OutputPolarityProtocol::SurfaceLocal(mAudioNumber) : 0;
    case LOC_SURFACE_STROND: return OutputPolarityProtocol::SurfaceStrond(mIndex);
    case LOC_SURFACE_IO_PORT_A: return OutputPolarityProtocol::SurfaceSlot(0, mIndex);
    case LOC_SURFACE_IO_PORT_B: return OutputPolarityProtocol::SurfaceSlot(1, mIndex);
    case LOC_VODAZUV_LOCAL: return mAudioNumber < 64 ? OutputPolarityProtocol::RackLocal(mAudioNumber) : 0;
    case LOC_VODAZUV_STROND_12: return OutputPolarityProtocol::RackLink(0, mIndex);
    case LOC_VODAZUV_STROND_34: return OutputPolarityProtocol::RackLink(1, mIndex);
    case LOC_VODAZUV_IO_PORT_A: return OutputPolarityProtocol::RackSlot(0, mIndex);
    case LOC_VODAZUV_IO_PORT_B: return OutputPolarityProtocol::RackSlot(1, mIndex);
    case LOC_VODAZUV_IO_PORT_C: return OutputPolarityProtocol::RackSlot(2, mIndex);
    default: return 0;
    }
}

UWORD cSocket::GetSceneSafeParam() const
{
    if (!mInput)
    {
        ERR_TRACE("Can't GetSceneSafeParam for output socket");
        return 0;
    }
    namespace S = SurfaceSceneSafeManagerProtocol;
    namespace R = SceneSafeManagerProtocol;
    // On the surface the index is added to a base for each connector, while the rack's protocol
    // has functions that take the connector number. A local index without a preamp, such as 8 on
    // the surface or 64 on the rack, leaves the switch and is traced as unhandled, with 0 as the
    // answer.
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        if (mIndex >= 0 && mIndex < 8)
            return UWORD(S::P_LOCAL_PREAMP + mIndex);
        break;
    case LOC_SURFACE_STROND: return UWORD(S::P_REMOTE_PREAMP + mIndex);
    case LOC_SURFACE_IO_PORT_A: return UWORD(S::P_PORT_4_PREAMP + mIndex);
    case LOC_SURFACE_IO_PORT_B: return UWORD(S::P_PORT_5_PREAMP + mIndex);
    case LOC_VODAZUV_LOCAL:
        if (mIndex >= 0 && mIndex < 64)
            return R::LocalPreampSafe(mIndex);
        break;
    case LOC_VODAZUV_STROND_12: return R::ExpanderPreampSafe(0, mIndex);
    case LOC_VODAZUV_STROND_34: return R::ExpanderPreampSafe(1, mIndex);
    case LOC_VODAZUV_IO_PORT_A: return R::PortPreampSafe(0, mIndex);
    case LOC_VODAZUV_IO_PORT_B: return R::PortPreampSafe(1, mIndex);
    case LOC_VODAZUV_IO_PORT_C: return R::PortPreampSafe(2, mIndex);
    default: break;
    }
    ERR_TRACE("Can't GetSceneSafeParam for unhandled socket location");
    return 0;
}

UWORD cSocket::GetDigitalInputSRCBypassParameter() const
{
    if (IsIOPortSocket())
    {
        const cOptionCard *card = SlotCard();
        // An AES card has one object for all its pairs, so the parameter has to name the pair:
        // index 5 gives pair 2. The remote objects are already named by pair and use the plain
        // value parameter, as does a port without a known card.
        if (card && !card->IsStrond() && !card->IsDante())
            return DigitalIOProtocol::AESCardInputPair(mIndex / 2);
    }
    return DigitalIOProtocol::P_VALUE;
}

bool cSocket::virtualInputActive() const
{
    if (mLocation != LOC_VIRTUAL_SOUND_CHECK)
        return false;
    // The range is fetched anew on each call, so the answer follows the current range and nothing
    // is stored that could go stale.
    const cVirtualSoundCheckRange *range = cUIManagerHolder::Instance()->GetVirtualSoundCheckRange();
    return range && range->inRange(mIndex);
}

bool cSocket::Polarity() const
{
    return mPolarityDriver && mPolarityDriver->GetValue();
}

bool cSocket::PhantomPower() const
{
    return mPhantomPowerDriver && mPhantomPowerDriver->GetValue();
}

bool cSocket::VJStereoLink() const
{
    return mStereoLinkDriver && mStereoLinkDriver->GetValue();
}

// ---- polarity and phantom power links

bool cSocket::PolarityRule() const
{
    // Depends on mExists but not on the socket type, so the rule has to be run again whenever
    // existence changes, as setExists does.
    return mExists && !mInput && mLocation <= LOC_VODAZUV_IO_PORT_C &&
           (IsStrondOrPortLocation(mLocation) || (mLocation == LOC_SURFACE_LOCAL && mAudioNumber < 8) ||
            (mLocation == LOC_VODAZUV_LOCAL && mAudioNumber < 64));
}

void cSocket::UpdateHasPolarity()
{
    SetHasPolarity(PolarityRule());
}

void cSocket::SetHasPolarity(bool hasPolarity)
{
    if (hasPolarity == mHasPolarity)
        return;
    std::string object;
    if (IsRackLocation(mLocation) && mLocation != LOC_VODAZUV_VJ)
        object = RackPrefix() + OutputPolarityProtocol::RACK_OBJECT_NAME;
    else if (IsSurfaceObjectLocation(mLocation))
        object = SurfacePrefix() + OutputPolarityProtocol::SURFACE_OBJECT_NAME;
    // Only a location outside both groups has no object. The new state is still recorded and
    // announced below, but nothing is linked.
    if (object.empty())
        ERR_TRACE("Failing to link polarity param");
    else if (mPolarityDriver)
        mPolarityDriver->Link(object.c_str(), GetPolarityParam(), mHasPolarity);
    // Must come after the Link call, which takes the old value as its remove flag: going from
    // false to true passes false and makes the link, going from true to false passes true and
    // removes it. Set earlier, it would turn the two around.
    mHasPolarity = hasPolarity;
    Announce(&cSocket::HasPolarityChanged, &cSocketProxy::HasPolarityChanged, mHasPolarity);
}

void cSocket::LinkPhantomPower(bool remove)
{
    // Without a driver or a preamp name there is nothing to link. Removing uses the same name and
    // parameter as linking did, so mPreampName must not change while a link stands.
    if (mPhantomPowerDriver && !mPreampName.empty())
        mPhantomPowerDriver->Link(mPreampName.c_str(), PREAMP_PHANTOM_POWER_PARAMETER, remove);
}

void cSocket::AnnounceCapabilities()
{
    // This signal carries no value, so listeners have to ask HasPreamp again. The other two are
    // worked out here, which is why callers change the state before they announce it.
    Announce(&cSocket::HasPreampChanged, &cSocketProxy::HasPreampChanged);
    Announce(&cSocket::HasSRCBypassChanged, &cSocketProxy::HasSRCBypassChanged, HasSRCBypass());
    Announce(&cSocket::HasSRCChanged, &cSocketProxy::HasSRCChanged, HasSRC());
}

// ---- commands

void cSocket::SetSocketType(eSocketType type)
{
    // Runs before the early return, so polarity is checked again even when the type stays the
    // same.
    UpdateHasPolarity();
    if (type == mSocketType)
        return;
    // HasPreamp reads mSocketType, so the link has to be removed while the old type still stands.
    // Going from XLR to AES, the test after the change is false and the old link would stay.
    if (HasPreamp())
        LinkPhantomPower(true);
    mSocketType = type;
    // Works the names out again from the card fitted at this moment, before listeners are told and
    // read them.
    RefreshDigitalNames();
    if (HasPreamp())
        LinkPhantomPower(false);
    Announce(&cSocket::SocketTypeChanged, &cSocketProxy::SocketTypeChanged);
    AnnounceCapabilities();
}

void cSocket::setExists(bool exists)
{
    if (exists == mExists)
        return;
    // The same order as in SetSocketType, since HasPreamp also reads mExists: a socket that
    // disappears is unlinked here, one that appears is linked after the change.
    if (HasPreamp())
        LinkPhantomPower(true);
    mExists = exists;
    if (HasPreamp())
        LinkPhantomPower(false);
    Announce(&cSocket::ExistsChanged, &cSocketProxy::ExistsChanged, mExists);
    // Has to follow the change of mExists, which PolarityRule reads. This is where a remote output
    // gains its polarity link when its card arrives and loses it when the card goes.
    UpdateHasPolarity();
    AnnounceCapabilities();
}

void cSocket::InputSocketTypeChanged(int inputSocketType)
{
    if (inputSocketType == mOptionCardInputType)
        return;
    // Read by HasPreamp and HasDeluxePreamp for port sockets, so both are announced. Neither
    // signal has a value here, and listeners ask again.
    mOptionCardInputType = inputSocketType;
    Announce(&cSocket::HasPreampChanged, &cSocketProxy::HasPreampChanged);
    Announce(&cSocket::HasDeluxePreampChanged, &cSocketProxy::HasDeluxePreampChanged);
}

void cSocket::RefreshDigitalNames()
{
    // The tests keep an input from building an output name and the other way round; a socket with
    // no digital side keeps its names untouched.
    if (CouldHaveDigitalIn())
        CreateDigitalInputName();
    if (CouldHaveDigitalOut())
        CreateDigitalOutputName();
}

void cSocket::StrondDeviceChanged(bool Present, int CardID)
{
    // For card 9, present, and output 10, FitCard gives XLR but no fit, as 10 % 16 is not below 8.
    // The socket becomes XLR, its slot type ends as StrondEmptySlot, it does not exist and another
    // type counts as fitted. Output 3 on the same card exists with Strond2440Slot.
    const sCardFit fit = FitCard(CardID, mInput, mIndex);
    if (fit.mForceXLR || fit.mFits)
    {
        SetSocketType(fit.mType);
        setSlotType(fit.mSlot);
    }
    if (!fit.mFits)
        setSlotType(StrondEmptySlot);
    // Comes after type and slot type, so that HasPreamp and the signals sent from setExists
    // already see what the card made of the socket.
    setExists(fit.mFits && Present);
    // True only when a device is there but does not serve this socket, which tells an unsuitable
    // card from an empty connector: with Present false, this and mExists are both false.
    setOtherTypeFitted(!fit.mFits && Present);
}

void cSocket::setPolarity(bool Polarity)
{
    if (!mPolarityDriver || mPolarityDriver->GetValue() == Polarity)
        return;
    mPolarityDriver->SetValue(Polarity);
    // Announces what the driver holds after the call and not the argument, so listeners see the
    // value that the getter returns too.
    Announce(&cSocket::PolarityChanged, &cSocketProxy::PolarityChanged, mPolarityDriver->GetValue());
}

void cSocket::setPhantomPower(bool PhantomPower)
{
    if (!mPhantomPowerDriver || mPhantomPowerDriver->GetValue() == PhantomPower)
        return;
    mPhantomPowerDriver->SetValue(PhantomPower);
    Announce(&cSocket::PhantomPowerChanged, &cSocketProxy::PhantomPowerChanged, mPhantomPowerDriver->GetValue());
}

void cSocket::setVJStereoLink(bool stereoLink)
{
    if (!mStereoLinkDriver || mStereoLinkDriver->GetValue() == stereoLink)
        return;
    // The parameter is shared by the two sockets of a pair, so this switch acts on the neighbour
    // as well.
    mStereoLinkDriver->SetValue(stereoLink);
    Announce(&cSocket::VJStereoLinkChanged, &cSocketProxy::VJStereoLinkChanged, mStereoLinkDriver->GetValue());
}

void cSocket::setOtherTypeFitted(bool otherTypeFitted)
{
    if (otherTypeFitted == mOtherTypeFitted)
        return;
    mOtherTypeFitted = otherTypeFitted;
    Announce(&cSocket::OtherTypeFittedChanged, &cSocketProxy::OtherTypeFittedChanged, mOtherTypeFitted);
}

void cSocket::setSlotType(eStrondSlotType slotType)
{
    if (slotType == mSlotType)
        return;
    mSlotType = slotType;
    Announce(&cSocket::SlotTypeChanged, &cSocketProxy::SlotTypeChanged, mSlotType);
}

void cSocket::setSocketOutOfRange(bool outOfRange)
{
    if (outOfRange == mSocketOutOfRange)
        return;
    mSocketOutOfRange = outOfRange;
    Announce(&cSocket::SocketOutOfRangeChanged, &cSocketProxy::SocketOutOfRangeChanged, mSocketOutOfRange);
}

void cSocket::setVirtualRecordSendActive(bool VirtualRecordSendActive)
{
    if (VirtualRecordSendActive == mVirtualRecordSendActive)
        return;
    mVirtualRecordSendActive = VirtualRecordSendActive;
    Announce(&cSocket::virtualRecordSendActiveChanged, &cSocketProxy::virtualRecordSendActiveChanged, mVirtualRecordSendActive);
}

void cSocket::setAssignedInvalid(bool AssignedInvalid)
{
    if (AssignedInvalid == mAssignedInvalid)
        return;
    // Stored before the announcement, so a slot that asks the socket back sees the new value. The
    // equality test above keeps the frequent calls from UpdateAssignedInvalid silent while nothing
    // changes.
    mAssignedInvalid = AssignedInvalid;
    Announce(&cSocket::AssignedInvalidChanged, &cSocketProxy::AssignedInvalidChanged, mAssignedInvalid);
}

void cSocket::UpdateAssignmentsDescription()
{
    // Cleared first, so a socket without patch points or without a source ends with an empty text
    // and not with that of its last assignment.
    mAssignmentsDescription.clear();
    if (IsLocationReal(mLocation) && mPoints != nullptr)
    {
        cAudioReceivePoint *fallbackTarget = mPoints->GetUnassignedReceivePoint();
        if (mInput)
        {
            const cAudioSendPoint *source = GetSendPoint();
            for (const cAudioReceivePoint *point : source->GetReceivePoints())
            {
                // The virtual source has its own text in VirtualAssignmentDescription and is left
                // out of the ordinary assignments.
                if (point->GetTargetType() == TARGET_INPUT_VIRTUAL_SOURCE)
                    continue;
                mAssignmentsDescription += point->GetDescription();
                // A target without a parent is marked as unavailable. The unassigned point and the
                // talkback input are let off, so having no parent does not mark them.
                if (point->GetParent() == nullptr && point != fallbackTarget &&
                    point->GetTargetType() != TARGET_TALKBACK_INPUT)
                    mAssignmentsDescription += tr(" (Unavailable)");
                // Each target ends with a line break, the last one too: two targets give two lines
                // and a trailing break. An output has a single source and gets no break.
                mAssignmentsDescription += QLatin1Char('\n');
            }
        }
        else if (const cAudioSendPoint *source = FeedingSendPoint())
        {
            mAssignmentsDescription = source->GetDescription();
            if (source->GetParent() == nullptr && source != mPoints->GetUnassignedSendPoint())
                mAssignmentsDescription += tr(" (Unavailable)");
        }
    }
    // Done before the text is announced, so listeners that react to the text find a matching
    // invalid flag.
    UpdateAssignedInvalid();
    if (IsLocationReal(mLocation))
        AnnounceAssignmentsDescription();
}

void cSocket::UpdateAssignedInvalid()
{
    if (!IsLocationReal(mLocation) || mPoints == nullptr)
    {
        setAssignedInvalid(false);
        return;
    }
    if (mInput)
    {
        // Invalid when every target fed has lost its owner.
        bool anyValid = false;
        // One target with a parent is enough to be valid, and the unassigned receive point counts
        // as valid too. With no targets at all the loop finds nothing valid and the flag is set.
        for (const cAudioReceivePoint *point : GetSendPoint()->GetReceivePoints())
            anyValid = anyValid || point->GetParent() != nullptr || point == mPoints->GetUnassignedReceivePoint();
        setAssignedInvalid(!anyValid);
        return;
    }
    const cAudioSendPoint *source = FeedingSendPoint();
    // An output is invalid when it has a source other than the unassigned one and that source has
    // no parent. Assigned keeps an output that is simply unpatched from counting as invalid.
    setAssignedInvalid(Assigned() && source != nullptr && source->GetParent() == nullptr);
}

// ---- patch point

void cSocket::ClaimAudioParentage()
{
    if (!IsLocationReal(mLocation))
        return;
    mPoints = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    // Old claims are given up before new ones are made, and also when there is no manager, so a
    // repeated call does not pile up points.
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    if (mPoints == nullptr)
        return;
    // An input socket is a source for the mixer and claims a send point; an output socket is a
    // target and claims a receive point.
    if (mInput)
        ClaimChildSource(mSourceKind, UWORD(mAudioNumber), mPoints, false);
    else
        ClaimChildTarget(mTargetKind, UWORD(mAudioNumber), mPoints, false);
    UpdateAssignmentsDescription();
}

cAudioSendPoint *cSocket::GetSendPoint() const
{
    if (mPoints == nullptr)
        return nullptr;
    // Outputs, and inputs that have claimed nothing, answer the manager's unassigned point, so
    // callers normally get a point to work with. Null comes back when there is no manager.
    if (!mInput || GetClaimedSendPoints().isEmpty())
        return mPoints->GetUnassignedSendPoint();
    return GetClaimedSendPoints().first();
}

cAudioReceivePoint *cSocket::GetReceivePoint() const
{
    if (mPoints == nullptr)
        return nullptr;
    // The mirror of GetSendPoint: an input, or an output without a claim, answers the unassigned
    // receive point.
    if (mInput || GetClaimedReceivePoints().isEmpty())
        return mPoints->GetUnassignedReceivePoint();
    return GetClaimedReceivePoints().first();
}

cAudioReceivePoint *cSocket::FirstFedReceivePoint() const
{
    // Follows the patch from an input to what it feeds. An input can feed several targets, and
    // callers of this look at the first one alone.
    const cAudioSendPoint *source = mInput ? GetSendPoint() : nullptr;
    return source != nullptr ? source->GetFirstReceivePoint() : nullptr;
}

cAudioSendPoint *cSocket::FeedingSendPoint() const
{
    // Follows the patch backwards from an output. A receive point has a single source, so no
    // choice is needed here.
    const cAudioReceivePoint *target = mInput ? nullptr : GetReceivePoint();
    return target != nullptr ? target->GetSendPoint() : nullptr;
}

bool cSocket::Assigned() const
{
    if (mPoints == nullptr)
        return false;
    if (mInput)
    {
        const cAudioReceivePoint *first = FirstFedReceivePoint();
        // Being patched to the unassigned point counts as not assigned, so the point itself has to
        // be compared; a test for null would not be enough.
        return first != nullptr && first != mPoints->GetUnassignedReceivePoint();
    }
    const cAudioSendPoint *source = FeedingSendPoint();
    return source != nullptr && source != mPoints->GetUnassignedSendPoint();
}

bool cSocket::TieLineAssigned() const
{
    if (mPoints == nullptr)
        return false;
    if (mInput)
    {
        // Looks through all targets, not just the first, because an input may feed a channel and
        // another socket at the same time.
        for (const cAudioReceivePoint *point : GetSendPoint()->GetReceivePoints())
            if (point->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
                return true;
        return false;
    }
    const cAudioSendPoint *source = FeedingSendPoint();
    return source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
}

int cSocket::GetAudioPointParentType() const
{
    if (mPoints == nullptr)
        return AUDIO_POINT_PARENT_NONE;
    if (mInput)
    {
        const cAudioReceivePoint *first = FirstFedReceivePoint();
        // Describes the first target only, so an input that feeds a channel first and a socket
        // second answers with the channel's type; TieLineAssigned still finds the socket.
        return first != nullptr ? first->GetParentType() : AUDIO_POINT_PARENT_NONE;
    }
    const cAudioSendPoint *source = FeedingSendPoint();
    return source != nullptr ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
}

cChannel *cSocket::GetChannel() const
{
    if (mPoints == nullptr)
        return nullptr;
    if (mInput)
    {
        const cAudioReceivePoint *first = FirstFedReceivePoint();
        // INVALID_TARGET stands in for a missing point, so the type tests can run before the null
        // check below. The group of insert returns is a range and depends on the enum order.
        const int type = first != nullptr ? first->GetTargetType() : INVALID_TARGET;
        const bool insertReturn = type == TARGET_INPUT_INSERT_RETURN_1 || type == TARGET_INPUT_INSERT_RETURN_2 ||
                                  (type >= TARGET_MONO_GROUP_INSERT_RETURN &&
                                   type <= TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT);
        // An insert return belongs to a channel too, but being patched there does not make the
        // socket that channel's input, so it answers null.
        if (first == nullptr || insertReturn || first->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
            return nullptr;
        // The cast gives null if the parent is not a cChannel after all, so callers have to expect
        // null even for an assigned socket.
        return dynamic_cast<cChannel *>(first->GetParent());
    }
    const cAudioSendPoint *source = FeedingSendPoint();
    const int type = source != nullptr ? source->GetSourceType() : SOURCE_MUTED_CHANNEL;
    const bool insertSend = type == SOURCE_INPUT_INSERT_SEND_1 || type == SOURCE_INPUT_INSERT_SEND_2 ||
                            type == SOURCE_NOT_IMPLEMENTED ||
                            (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
    if (source == nullptr || insertSend || source->GetParentType() != AUDIO_POINT_PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel *>(source->GetParent());
}

cSocket *cSocket::GetTieLineSocket() const
{
    if (mPoints == nullptr)
        return nullptr;
    if (mInput)
    {
        const cAudioSendPoint *source = GetSendPoint();
        if (source == nullptr)
            return nullptr;
        // Gives the first socket found among the targets, by the same search as TieLineAssigned.
        // Later tie lines of the same input are not reported.
        for (const cAudioReceivePoint *point : source->GetReceivePoints())
            if (point->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
                return dynamic_cast<cSocket *>(point->GetParent());
        return nullptr;
    }
    const cAudioSendPoint *source = FeedingSendPoint();
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return dynamic_cast<cSocket *>(source->GetParent());
}

cAudioReceivePoint *cSocket::VirtualSourceReceivePoint() const
{
    // Outputs and sockets without a manager have no virtual source. Both descriptions below start
    // from this point and give an empty text when it is null.
    const cAudioSendPoint *source = (mInput && mPoints != nullptr) ? GetSendPoint() : nullptr;
    if (source == nullptr)
        return nullptr;
    for (cAudioReceivePoint *point : source->GetReceivePoints())
        if (point->GetTargetType() == TARGET_INPUT_VIRTUAL_SOURCE)
            return point;
    return nullptr;
}

QString cSocket::VirtualAssignmentDescription() const
{
    const cAudioReceivePoint *point = VirtualSourceReceivePoint();
    const cChannel *channel =
        point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_CHANNEL
            ? dynamic_cast<const cChannel *>(point->GetParent())
            : nullptr;
    if (channel == nullptr)
        return QString();
    const QString text = QStringLiteral("%1 %2").arg(QString::fromLatin1(channel->GetChannelTypeName()),
                                                       channel->GetChannelNumberString());
    if (!channel->IsStereo())
        return text;
    // For a stereo channel the side follows from the audio number: even numbers are left and odd
    // ones right, so 4 gives " L" and 5 gives " R".
    return text + (mAudioNumber % 2 == 0 ? QStringLiteral(" L") : QStringLiteral(" R"));
}

QString cSocket::VirtualOutputSource() const
{
    const cAudioReceivePoint *point = VirtualSourceReceivePoint();
    const cChannel *channel =
        point != nullptr && point->GetParentType() == AUDIO_POINT_PARENT_CHANNEL
            ? dynamic_cast<const cChannel *>(point->GetParent())
            : nullptr;
    // Goes one step on from the channel that has this socket as its virtual source, to the
    // channel's own input source, and describes that one.
    const cAudioSendPoint *source = channel != nullptr ? channel->GetInputSource() : nullptr;
    return source != nullptr ? source->GetDescription() : QString();
}

void cSocket::ReceivePointUpdated()
{
    // Must come first: the direct connection to SocketAudioChanged refreshes the text and
    // mAssignedInvalid, and the last line sends that fresh flag. The flag is announced here even
    // if it did not change.
    AnnounceAudio();
    Announce(&cSocket::AssignedChanged, &cSocketProxy::AssignedChanged, Assigned());
    Announce(&cSocket::AssignedInvalidChanged, &cSocketProxy::AssignedInvalidChanged, mAssignedInvalid);
}

void cSocket::SendPointUpdated()
{
    // The same order as in ReceivePointUpdated and for the same reason, as mAssignedInvalid is
    // refreshed during this call.
    AnnounceAudio();
    Announce(&cSocket::AssignedChanged, &cSocketProxy::AssignedChanged, Assigned());
    Announce(&cSocket::AssignedInvalidChanged, &cSocketProxy::AssignedInvalidChanged, mAssignedInvalid);
}
