// The status of "RTA Control Manager" for scenes, shows and the RTA
// library, its announcements, and what a new listener is told.
#include "RirizOdu/Core/RTAControlNetObject/RTAControlNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/RTAControlMessage.h"

namespace RTAControlStatusDetail
{
using RTAControlProtocol::AnalyserOf;
namespace P = RTAControlProtocol;

// The rack's status: version 0 only.
constexpr RTAControlMessage::sStatusForm RACK_STATUS_FORM = {
    P::RACK_STATUS_LENGTH, P::RACK_ONE_RTA_STATUS_LENGTH, P::RTA_CONTROL_VERSION_1, P::RTA_CONTROL_VERSION_1,
    "RTA Control"};

// The first parameter of the smoothing block `method` belongs to, or 0.
UWORD ControlBase(UWORD method)
{
    // Maps a method of either analyser to its block, so base + 1 gives base. The 0 for no match
    // lets UpdateNewObject use the result directly as a condition.
    for (UWORD base : {P::P_PEAK_ALPHA, P::P_RMS_ATTACK_ALPHA, P::P_RMS_DECAY_ALPHA, P::P_LF_DAMPING})
        if (AnalyserOf(method, base) >= 0)
            return base;
    return 0;
}
} // namespace RTAControlStatusDetail

void cRTAControlNetObject::PackageStatus(cJTNetMessage &message)
{
    namespace P = RTAControlProtocol;
    // The choice of one analyser holds for a single status: it is taken and cleared here, so the
    // next one is the whole form unless a new choice is made.
    const UBYTE specific = mSpecificRTA;
    mSpecificRTA = NO_RTA;
    int cursor = 0;
    if (Valid(specific))
    {
        message.SetLength(P::RACK_ONE_RTA_STATUS_LENGTH);
        message.SetDataBufferUBYTE(P::CURRENT_RTA_CONTROL_VERSION, cursor++);
        // Packs the record the analyser actually works with, which may be the other analyser's.
        mControl[Index(GetControlRTANumber(specific))].PackMessage(message, cursor);
        return;
    }
    // SetStatus reads the fields in this order and at fixed places, so the two must change
    // together. After the version, linking and master bytes come both source records, then both
    // smoothing records.
    message.SetLength(P::RACK_STATUS_LENGTH);
    message.SetDataBufferUBYTE(P::CURRENT_RTA_CONTROL_VERSION, cursor++);
    message.SetDataBufferUBYTE(BoolToUBYTE(mControlsLinked), cursor++);
    message.SetDataBufferUBYTE(mControlsMaster, cursor++);
    for (const sRTASourceData &source : mSource)
        source.PackMessage(message, cursor);
    for (const sRTAControlData &control : mControl)
        control.PackMessage(message, cursor);
}

void cRTAControlNetObject::SendStatus(const cJTNetMessage &request)
{
    // Replies are built in mMessage and announcements in mInformMessage, so neither overwrites the
    // other.
    PackageStatus(mMessage);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cRTAControlNetObject::ForwardStatus(const cJTNetMessage &message)
{
    // The connected unit's rack decides; the editor's mirror hears the
    // status instead.
    cJTNetMessage status = message;
    // The copy is readdressed as an announcement of this object: no connection is named as sender,
    // and the method becomes the status method whatever the message arrived with.
    status.mConnectionId = INVALID_CONNECTION_ID;
    status.mDestination = INVALID_HANDLE;
    status.mSource = GetHandle();
    status.mMethod = RTAControlProtocol::P_STATUS;
    InformOtherObjects(status);
}

void cRTAControlNetObject::SetStatus(const cJTNetMessage &message, int offset, UWORD senderConnection,
                                     UWORD senderHandle)
{
    namespace P = RTAControlProtocol;
    UBYTE specific = NO_RTA;
    // A negative cursor means the head was refused; nothing has been changed or saved by then.
    // Otherwise `specific` tells the two forms apart, with NO_RTA for the whole one.
    int cursor = RTAControlMessage::ReadStatusHead(message, offset, RTAControlStatusDetail::RACK_STATUS_FORM,
                                                   mSpecificRTA, NO_RTA, specific, GetName());
    if (cursor < 0)
        return;
    bool linkingChanged = false;
    bool sourceChanged = false;
    bool controlChanged = false;
    bool linked = mControlsLinked;
    UBYTE master = mControlsMaster;
    if (!Valid(specific))
    {
        linked = UBYTEToBool(message.GetDataBufferUBYTE(cursor++));
        master = message.GetDataBufferUBYTE(cursor++);
        // Any master other than 0, 1 or NO_RTA is kept as NO_RTA, so a 5 becomes 0xFF. This comes
        // before the comparison, so a bad value does not count as a change when there was no
        // master already.
        if (!Valid(master) && master != NO_RTA)
            master = NO_RTA;
        linkingChanged = linked != mControlsLinked || master != mControlsMaster;
        // Each record at its own place, so a refused one cannot shift the
        // next.
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        {
            // The 3 covers the version, linking and master bytes. In the 31-byte form a source
            // record takes 6 bytes and a smoothing record 8, so from offset 0 the sources start at
            // 3 and 9.
            int at = offset + 3 + n * sRTASourceData::SIZE_OF_DATA;
            if (mSource[n].UnpackMessage(message, at))
            {
                sourceChanged = true;
                SaveSource(n);
            }
        }
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        {
            // Smoothing records follow both sources, at 15 and 23 from offset 0, and the last one
            // ends at 31.
            int at = offset + 3 + NUMBER_OF_RTAS * sRTASourceData::SIZE_OF_DATA + n * sRTAControlData::SIZE_OF_DATA;
            if (mControl[n].UnpackMessage(message, at))
            {
                controlChanged = true;
                SaveControl(n);
            }
        }
    }
    else
    {
        // Normally the smoothing goes into the record the analyser works with, the same one
        // PackageStatus sends. Under editor suppression it goes into the record of the analyser
        // named, whatever GetControlRTANumber would give.
        const UBYTE owner = mEditorSuppression ? specific : Index(GetControlRTANumber(specific));
        if (mControl[owner].UnpackMessage(message, cursor))
        {
            controlChanged = true;
            SaveControl(owner);
        }
    }
    // Must be set before the announcements below, as AnnounceLinking sends these members and not
    // the local values.
    mControlsLinked = linked;
    mControlsMaster = master;
    SaveLinking();
    if (linkingChanged || sourceChanged || controlChanged)
    {
        mChanged = true;
        if (linkingChanged)
            AnnounceLinking(senderConnection, senderHandle);
        if (sourceChanged)
            IOOOfSourceDataSettings(senderConnection, senderHandle);
        // A change of linking alone also sends the smoothing values again, since an analyser may
        // now work with a different record.
        if (linkingChanged || controlChanged)
        {
            // Under suppression only the named analyser's record was written, so only its four
            // values are sent. The other path sends all four for both analysers, eight messages in
            // all.
            if (mEditorSuppression && Valid(specific))
                for (UWORD base : {P::P_PEAK_ALPHA, P::P_RMS_ATTACK_ALPHA, P::P_RMS_DECAY_ALPHA, P::P_LF_DAMPING})
                    AnnounceControl(base, specific, specific, senderConnection, senderHandle);
            else
                IOOOfControlDataSettings(senderConnection, senderHandle);
        }
    }
    // Runs even when no record changed, but without force.
    for (UBYTE rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        CalculateCurrentChannel(rta, false);
}

// ------------------------------------------------------------ announcing

void cRTAControlNetObject::Announce(UWORD parameter, UWORD length, UWORD senderConnection, UWORD senderHandle)
{
    // The caller must have packed the data into mInformMessage already; only the length and the
    // addressing are set here. With the default arguments no sender is named, so no listener is
    // passed over.
    mInformMessage.SetLength(length);
    mInformMessage.mConnectionId = senderConnection;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = senderHandle;
    mInformMessage.mMethod = parameter;
    InformOtherObjects(mInformMessage);
}

void cRTAControlNetObject::AnnounceKey(UWORD parameter, const sChannelStripKey &key)
{
    // Type first, then number, the same layout a new listener gets for the current channel in
    // UpdateNewObject.
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    Publish(parameter, mInformMessage);
}

void cRTAControlNetObject::PackControlValue(cJTNetMessage &message, UWORD base, UBYTE owner) const
{
    namespace P = RTAControlProtocol;
    // An owner out of range falls back to record 0 through Index.
    const sRTAControlData &control = mControl[Index(owner)];
    // Damping is a one-byte flag, while the three alphas are two-byte words.
    if (base == P::P_LF_DAMPING)
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(BoolToUBYTE(control.mLFDamping), 0);
        return;
    }
    message.SetLength(2);
    // Any base that is not one of the other three ends up as the RMS decay, so callers must pass
    // one of the four block bases.
    message.SetDataBufferUWORD(base == P::P_PEAK_ALPHA         ? control.mPeakAlpha
                               : base == P::P_RMS_ATTACK_ALPHA ? control.mRMSAttackAlpha
                                                               : control.mRMSDecayAlpha,
                               0);
}

void cRTAControlNetObject::AnnounceControl(UWORD base, UBYTE rta, UBYTE owner, UWORD senderConnection,
                                           UWORD senderHandle)
{
    // `rta` picks the method and `owner` the record. If analyser 1 works with record 0, base + 1
    // carries the value of record 0. The length is read back because it depends on the base.
    PackControlValue(mInformMessage, base, owner);
    Announce(UWORD(base + rta), mInformMessage.GetLength(), senderConnection, senderHandle);
}

void cRTAControlNetObject::IOOOfSourceDataSettings(UWORD senderConnection, UWORD senderHandle)
{
    namespace P = RTAControlProtocol;
    // Sends both records, even if only one of them changed.
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        int cursor = 0;
        mInformMessage.SetLength(sRTASourceData::SIZE_OF_DATA);
        mSource[n].PackMessage(mInformMessage, cursor);
        Announce(UWORD(P::P_SOURCE_DATA + n), sRTASourceData::SIZE_OF_DATA, senderConnection, senderHandle);
    }
}

void cRTAControlNetObject::IOOOfControlDataSettings(UWORD senderConnection, UWORD senderHandle)
{
    namespace P = RTAControlProtocol;
    // Every analyser gets its own message with the value it works with, so a listener to one
    // analyser need not know about linking.
    for (UWORD base : {P::P_PEAK_ALPHA, P::P_RMS_ATTACK_ALPHA, P::P_RMS_DECAY_ALPHA, P::P_LF_DAMPING})
        for (UBYTE n = 0; n < NUMBER_OF_RTAS; ++n)
            AnnounceControl(base, n, GetControlRTANumber(n), senderConnection, senderHandle);
}

void cRTAControlNetObject::AnnounceLinking(UWORD senderConnection, UWORD senderHandle)
{
    namespace P = RTAControlProtocol;
    mInformMessage.SetLength(P::CONTROLS_LINKED_LENGTH);
    mInformMessage.SetDataBufferUBYTE(BoolToUBYTE(mControlsLinked), 0);
    mInformMessage.SetDataBufferUBYTE(mControlsMaster, 1);
    Announce(P::P_CONTROLS_LINKED, P::CONTROLS_LINKED_LENGTH, senderConnection, senderHandle);
}

// ------------------------------------------------------------ new listeners

void cRTAControlNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    using namespace RTAControlStatusDetail;
    // Sends whatever is in mMessage to the new listener alone, under the method it asked for, so a
    // branch must fill the message first.
    const auto reply = [&] {
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
    };
    // Each test in the chain overwrites `rta`, and a negative result means the method is not in
    // that block. Last channel and the resets are only traced and get no reply; methods not
    // handled here go to the base class.
    int rta = -1;
    if ((rta = AnalyserOf(sourceMethod, P::P_SOURCE_DATA)) >= 0)
    {
        int cursor = 0;
        mMessage.SetLength(sRTASourceData::SIZE_OF_DATA);
        mSource[rta].PackMessage(mMessage, cursor);
        reply();
    }
    else if ((rta = AnalyserOf(sourceMethod, P::P_LAST_CHANNEL)) >= 0)
        ERR_TRACE("UNO M_RTA_LAST_CHANNEL_START called for RTANumber: %d", rta);
    else if ((rta = AnalyserOf(sourceMethod, P::P_CURRENT_CHANNEL_SOURCE)) >= 0)
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(UBYTE(mActiveChannel[rta].mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(mActiveChannel[rta].mChannelStripNumber, 1);
        reply();
    }
    else if (const UWORD base = ControlBase(sourceMethod))
    {
        // The distance from the base is the analyser, 0 or 1. The listener gets the value in use,
        // as in IOOOfControlDataSettings.
        PackControlValue(mMessage, base, GetControlRTANumber(UBYTE(sourceMethod - base)));
        reply();
    }
    else if ((rta = AnalyserOf(sourceMethod, P::P_CONTROL_RESET)) >= 0)
        ERR_TRACE("UNO M_RTA_CONTROL_RESET called for RTANumber: %d", rta);
    else if (sourceMethod == P::P_CONTROL_RESET_ALL)
        ERR_TRACE("UNO M_RTA_CONTROL_RESET_ALL");
    else if (sourceMethod == P::P_CONTROLS_LINKED)
    {
        mMessage.SetLength(P::CONTROLS_LINKED_LENGTH);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(mControlsLinked), 0);
        mMessage.SetDataBufferUBYTE(mControlsMaster, 1);
        reply();
    }
    else if (sourceMethod == P::P_STATUS)
    {
        // Drops a pending choice of one analyser, so a new listener always gets the whole form.
        mSpecificRTA = NO_RTA;
        PackageStatus(mMessage);
        reply();
    }
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
