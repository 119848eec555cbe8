/*
 * Presents a channel to the patching matrices as a row. Most getters ask the channel at each call,
 * so the row holds no copy of its state; the matrix type and the group decide which of the
 * channel's sources is meant. GroupSource makes that choice for reading, assigning and looking up,
 * and connectNotify ties the row's signals to the channel's on demand. Patching goes through the
 * static SetChannelSource, which sorts channels by kind.
 */
#include "TouchScreen/Forms/IO/ChannelIORow.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ChannelMapperBase.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>
#include <QMetaMethod>

namespace ChannelIORow
{
// The proxy that shows the socket a send point belongs to; null when the
// point is not a socket's.
cSocketProxy *ProxyOfSocketParent(const cAudioSendPoint *point)
{
    if (!point)
        return nullptr;
    // A send point's parent need not be a socket, so the cast may give null, and the point then
    // has no proxy.
    const cSocket *socket = dynamic_cast<const cSocket *>(point->GetParent());
    cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (!socket || !proxies)
        return nullptr;
    return proxies->GetProxyForSocket(socket);
}
} // namespace ChannelIORow

cChannelIORow::cChannelIORow(cChannel *channel, ePatchingMatrixType type, ePatchScreenGroupings grouping,
                             QObject *parent)
    : cIORow(channel, type, parent), mGrouping(grouping)
{
}

void cChannelIORow::connectNotify(const QMetaMethod &signal)
{
    cIORow::connectNotify(signal);
    cChannel *channel = GetChannel();
    // Each of the row's signals follows its channel from its first listener
    // on, once.
    const auto follow = [this, &signal](auto rowSignal, eFollowed followed, const auto &link) {
        // One bit per signal: FOLLOWED_STEREO is 2, so its bit is 4. The bit is never cleared
        // here, so a listener that leaves and returns, or a second one, does not connect the
        // channel twice, which would emit each change twice.
        const quint32 bit = 1u << followed;
        if ((mFollowed & bit) || signal != QMetaMethod::fromSignal(rowSignal))
            return;
        mFollowed |= bit;
        link();
    };
    // The name is rebuilt rather than passed on, because the row puts the channel number in front
    // of it.
    follow(&cIORow::NameChanged, FOLLOWED_NAME,
           [&] { connect(channel, &cChannel::nameChanged, this, [this] { emit NameChanged(Name()); }); });
    follow(&cIORow::ShortNameChanged, FOLLOWED_SHORT_NAME,
           [&] { connect(channel, &cChannel::ShortNameChanged, this, &cIORow::ShortNameChanged); });
    follow(&cIORow::StereoChanged, FOLLOWED_STEREO,
           [&] { connect(channel, &cChannel::StereoChanged, this, &cIORow::StereoChanged); });
    follow(&cIORow::LeftHandSideChanged, FOLLOWED_LEFT_HAND_SIDE,
           [&] { connect(channel, &cChannel::LeftHandSideChanged, this, &cIORow::LeftHandSideChanged); });
    follow(&cIORow::ColourChanged, FOLLOWED_COLOUR,
           [&] { connect(channel, &cChannel::colourChanged, this, [this] { emit ColourChanged(Colour()); }); });
    follow(&cIORow::partChanged, FOLLOWED_PART,
           [&] { connect(channel, &cChannel::partChanged, this, &cIORow::partChanged); });
    follow(&cIORow::virtualInputActiveChanged, FOLLOWED_VIRTUAL_INPUT,
           [&] { connect(channel, &cChannel::virtualInputActiveChanged, this, &cIORow::virtualInputActiveChanged); });
    // Visibility has no signal of its own name on the channel; IsValidChanged is the cue to ask
    // again.
    follow(&cIORow::VisibleChanged, FOLLOWED_VISIBLE,
           [&] { connect(channel, &cChannel::IsValidChanged, this, &cIORow::VisibleChanged); });
    // Follows the state that Assigned() reads for this matrix. For other matrix types nothing is
    // connected, in keeping with Assigned(), which is constantly false there.
    follow(&cIORow::AssignedChanged, FOLLOWED_ASSIGNED, [&] {
        if (MatrixType() == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
            connect(channel, &cChannel::HasVirtualInputAssignedChanged, this, &cIORow::AssignedChanged);
        else if (MatrixType() == PATCHING_MATRIX_INPUT)
            connect(channel, &cChannel::HasInputAssignedChanged, this, &cChannelIORow::CheckAssigned);
    });
}

cChannel *cChannelIORow::GetChannel() const
{
    // The static cast holds because the constructor accepts nothing but a cChannel as the row's
    // object.
    return static_cast<cChannel *>(mObject);
}

QString cChannelIORow::Name() const
{
    const cChannel *channel = GetChannel();
    const cChannel *numbered = channel;
    // The right side of a stereo pair shows its left partner's number. With strips 4 and 5 paired,
    // counted from zero, both rows start with 5.
    if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        numbered = channel->GetPairedChannel();
    const QString number = QString::number(int(numbered->GetChannelStripKey().mChannelStripNumber) + 1);
    const QString name = channel->GetName();
    // A channel named just like its number is shown once: strip 6 named "7" gives "7", while named
    // "Kick" it gives "7 Kick".
    return name == number ? number : number + QLatin1Char(' ') + name;
}

QString cChannelIORow::ShortName() const
{
    return GetChannel()->ShortName();
}

QString cChannelIORow::part() const
{
    return GetChannel()->GetPart();
}

bool cChannelIORow::Stereo() const
{
    return GetChannel()->IsStereo();
}

bool cChannelIORow::LeftHandSide() const
{
    return GetChannel()->IsLeftHandSide();
}

QColor cChannelIORow::Colour() const
{
    return GetChannel()->GetColour();
}

bool cChannelIORow::Visible() const
{
    return GetChannel()->IsVisible();
}

eAudioSourceType cChannelIORow::SourceType() const
{
    return TranslateChannelStripTypeToAudioSourceType(GetChannel()->GetStripType());
}

UBYTE cChannelIORow::SourceNumber() const
{
    const cChannel *channel = GetChannel();
    // Inputs are identified by their strip number, counted from zero and not as shown in Name();
    // other strips use their mix source number, narrowed to a byte.
    if (channel->GetStripType() == INPUT_CHANNEL)
        return channel->GetChannelStripKey().mChannelStripNumber;
    return UBYTE(channel->GetMixSourceNumber());
}

bool cChannelIORow::Assigned() const
{
    const cChannel *channel = GetChannel();
    switch (MatrixType())
    {
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK:
        return channel->HasVirtualInputAssigned();
    case PATCHING_MATRIX_INPUT:
        // A row in group A to D answers for that source alone, so a channel can be assigned in one
        // group and unassigned in another.
        if (GroupSource() != ACTIVE_INPUT_SOURCE_NONE)
            return channel->HasActiveInputSourceAssigned(GroupSource());
        return channel->HasInputAssigned();
    default:
        return false;
    }
}

QObject *cChannelIORow::raw() const
{
    return mObject;
}

eActiveInputSource cChannelIORow::GroupSource() const
{
    // Relies on both enums keeping A to D in the same order, with the sources one higher: group 2
    // gives 3, source C. Reordering either enum would patch the wrong source.
    if (mGrouping >= PATCH_GROUP_INPUT_A && mGrouping <= PATCH_GROUP_INPUT_D)
        return eActiveInputSource(mGrouping + 1);
    return ACTIVE_INPUT_SOURCE_NONE;
}

cAudioSendPoint *cChannelIORow::InputSourceOf(const cChannel *channel) const
{
    const eActiveInputSource source = GroupSource();
    // Shared by the row's own channel and its stereo partner, so both sides of a pair are read
    // from the same source letter.
    return source != ACTIVE_INPUT_SOURCE_NONE ? channel->GetInputChannelSource(source) : channel->GetInputSource();
}

cAudioSendPoint *cChannelIORow::GetInputSource() const
{
    return InputSourceOf(GetChannel());
}

cAudioSendPoint *cChannelIORow::GetPairedInputSource() const
{
    const cChannel *channel = GetChannel();
    const cChannel *partner = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    // Also reached when a stereo channel has no partner. The caller then gets this row's own
    // source, which may itself be null.
    if (!partner)
    {
        ERR_TRACE("Not stereo!");
        return GetInputSource();
    }
    return InputSourceOf(partner);
}

void cChannelIORow::SetChannelSource(cAudioSendPoint *source, cAudioSendPoint *secondSource)
{
    // Group 0 and the groups without a selection of their own patch source
    // A, the one in use while A/B/C/D selection is off.
    const eActiveInputSource selection = GroupSource();
    SetChannelSource(GetChannel(), selection == ACTIVE_INPUT_SOURCE_NONE ? ACTIVE_INPUT_SOURCE_A : selection, source,
                     secondSource);
}

void cChannelIORow::SetChannelSource(cChannel *channel, eActiveInputSource selection, cAudioSendPoint *source,
                                     cAudioSendPoint *secondSource)
{
    // A null channel is ignored, so callers of the static form need not check first.
    if (channel == nullptr)
        return;
    switch (channel->GetChannelKind())
    {
    case cChannel::MIX_KIND:
        // FX sends and PAFL mixes are of the mix kind too, so they have to be excluded here.
        // `selection` plays no part for a mix.
        if (!channel->IsFXSend() && !channel->IsPAFL())
            channel->SetMixExternalInputSource(source, secondSource);
        break;
    case cChannel::INPUT_KIND:
        // Both sources go on together, the second being meant for the other side of a pair.
        channel->SetInputChannelSource(selection, source, secondSource);
        break;
    default:
        break;
    }
}

cSocketProxy *cChannelIORow::lookupAssignment() const
{
    const cChannel *channel = GetChannel();
    if (MatrixType() == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
    {
        // Only inputs have a virtual input; the question still gets its
        // answer (none), but asking it of an FX send or a PAFL mix is a
        // caller's mistake worth a trace.
        if (channel->IsFXSend() || channel->IsPAFL())
            ERR_TRACE("cChannelIORow:lookupAssignment incorectly asking an FX/PAFL for GetVirtualInputSource");
        // An unassigned virtual input ends the lookup here, before its source is asked for.
        if (!channel->HasVirtualInputAssigned())
            return nullptr;
        return ChannelIORow::ProxyOfSocketParent(channel->GetVirtualInputSource());
    }
    // Needs no assignment check: a null source, or one whose parent is not a socket, comes back as
    // a null proxy.
    if (MatrixType() == PATCHING_MATRIX_INPUT)
        return ChannelIORow::ProxyOfSocketParent(GetInputSource());
    return nullptr;
}

QString cChannelIORow::AssignmentString() const
{
    // The virtual input is described in the virtual sound check matrix, the group's input source
    // in any other type. A null source gives the translated "Invalid" instead of an empty text.
    const cAudioSendPoint *source = MatrixType() == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK
                                        ? GetChannel()->GetVirtualInputSource()
                                        : GetInputSource();
    if (!source)
        return QCoreApplication::translate("cChannelIORow", "Invalid");
    return source->GetDescription();
}

QString cChannelIORow::ChannelNumber() const
{
    return GetChannel()->GetChannelNumberString();
}

bool cChannelIORow::virtualInputActive() const
{
    return GetChannel()->virtualInputActive();
}

// Only forwards to the channel; listeners of the row hear of it through the channel's own signal,
// which connectNotify has linked.
void cChannelIORow::setVirtualInputActive(bool active)
{
    GetChannel()->setVirtualInputActive(active);
}
