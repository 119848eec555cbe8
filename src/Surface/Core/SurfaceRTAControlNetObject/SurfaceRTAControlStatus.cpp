// The status of "Surface RTA Control" for scenes, shows and the RTA
// library: the whole form (both analysers, the PEQ underlay) or the form
// of one analyser that the library stores and recalls on its own.
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/RTAControlMessage.h"

namespace SurfaceRTAControlStatusDetail
{
namespace P = RTAControlProtocol;

// The surface's status: versions 0 and 1 are read alike.
constexpr RTAControlMessage::sStatusForm SURFACE_STATUS_FORM = {
    P::SURFACE_STATUS_LENGTH, P::SURFACE_ONE_RTA_STATUS_LENGTH, 0, P::CURRENT_SURFACE_RTA_CONTROL_VERSION,
    "SurfaceRTA Control"};

// Writes the next field at the cursor, or reads it and moves on.
struct sStatusWriter
{
    // The writer starts at byte 0 of the message, so the status it builds has nothing in front of
    // it.
    cJTNetMessage &mMessage;
    int mCursor = 0;
    void Byte(UBYTE value) { mMessage.SetDataBufferUBYTE(value, mCursor++); }
    void Word(UWORD value)
    {
        mMessage.SetDataBufferUWORD(value, mCursor);
        mCursor += 2;
    }
};
// The cursor has no default here because reading starts where the status head ended. Each read
// moves it on, so a field whose value is not wanted must still be read, or every field after it is
// taken from the wrong place.
struct sStatusReader
{
    const cJTNetMessage &mMessage;
    int mCursor;
    UBYTE Byte() { return mMessage.GetDataBufferUBYTE(mCursor++); }
    bool Bool() { return UBYTEToBool(Byte()); }
    UWORD Word()
    {
        const UWORD value = mMessage.GetDataBufferUWORD(mCursor);
        mCursor += 2;
        return value;
    }
};
} // namespace SurfaceRTAControlStatusDetail

// The first two bytes are flags, one for each analyser. With both set, analyser 1 wins because it
// is tested last; with neither set, an earlier choice stands. The choice holds until the next
// status is packaged or read.
void cSurfaceRTAControlNetObject::ChooseRTA(const cJTNetMessage &message)
{
    if (message.GetDataBufferUBYTE(0) != 0)
        mSpecificRTA = 0;
    if (message.GetDataBufferUBYTE(1) != 0)
        mSpecificRTA = 1;
}

// The order of the writes is the format, and SetStatus reads the fields back in the same order.
// One analyser's form takes 1 version, 1 follow, 3 mode, 6 range and 3 flag bytes, 14 in all.
void cSurfaceRTAControlNetObject::PackageStatus(cJTNetMessage &message)
{
    namespace P = RTAControlProtocol;
    // The choice is copied and cleared before anything is written, so it serves one status and the
    // next one is whole again unless an analyser is chosen anew.
    const UBYTE specific = mSpecificRTA;
    mSpecificRTA = NO_RTA;
    SurfaceRTAControlStatusDetail::sStatusWriter out{message};
    if (Valid(specific))
    {
        // The show flags belong to the controls, not to the analyser: with analyser 1 as the
        // linked master, a status of analyser 0 carries analyser 1's three flags. The follow flag
        // and the modes stay the analyser's own.
        const UBYTE control = GetControlRTANumber(specific);
        message.SetLength(P::SURFACE_ONE_RTA_STATUS_LENGTH);
        out.Byte(P::CURRENT_SURFACE_RTA_CONTROL_VERSION);
        out.Byte(mFollowEnable[specific]);
        // Modes are stored as SLONG but travel as one byte, so only values from 0 to 255 survive
        // the trip.
        out.Byte(UBYTE(mVisualisationMode[specific]));
        out.Byte(UBYTE(mSonogramMode[specific]));
        out.Byte(UBYTE(mSonogramDataType[specific]));
        out.Word(*mSonogramDBRangeMin);
        out.Word(*mSonogramDBRangeMax);
        out.Word(*mSonogramDifferenceDBRange);
        out.Byte(mShowRMS[control]);
        out.Byte(mShowCurrentPeak[control]);
        out.Byte(mShowMax[control]);
        return;
    }
    message.SetLength(P::SURFACE_STATUS_LENGTH);
    out.Byte(P::CURRENT_SURFACE_RTA_CONTROL_VERSION);
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        out.Byte(mFollowEnable[n]);
    // Fields are grouped by setting, not by analyser: both visualisation modes, then both sonogram
    // modes, then both data types, in bytes 3 to 8.
    for (const SLONG *mode : {mVisualisationMode, mSonogramMode, mSonogramDataType})
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
            out.Byte(UBYTE(mode[n]));
    for (const UWORD *word : {mSonogramDBRangeMin, mSonogramDBRangeMax, mSonogramDifferenceDBRange, mPEQRTADBRangeMin,
                              mPEQRTADBRangeMax, mPEQRTAOpacity})
        out.Word(*word);
    out.Byte(*mPEQRTAType);
    out.Byte(*mPEQRTAShowRTA);
    out.Word(*mPEQRTATopYFraction);
    out.Word(*mPEQRTABottomYFraction);
    // Here each analyser's own stored flags go out, linked or not, so a flag kept aside during a
    // link is saved too. They fill bytes 27 to 32 and complete the 33.
    for (const UBYTE *flags : {mShowRMS, mShowCurrentPeak, mShowMax})
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
            out.Byte(flags[n]);
}

// The reply is built in the object's own mMessage; the request only supplies the address to
// answer.
void cSurfaceRTAControlNetObject::SendStatus(const cJTNetMessage &request)
{
    PackageStatus(mMessage);
    mMessage.mSource = GetHandle();
    SendReply(request.mConnectionId, request.mSource, M_REPLY_OK);
}

void cSurfaceRTAControlNetObject::SetStatusShowFlag(UBYTE *flags, UWORD base, UBYTE rta, bool value)
{
    // The comparison is by truth, not by byte, so any stored non-zero value already counts as true
    // and is neither rewritten nor announced.
    if (!Valid(rta) || (flags[rta] != 0) == value)
        return;
    flags[rta] = BoolToUBYTE(value);
    if (!mControlsLinked)
    {
        AnnounceByte(UWORD(base + rta), flags[rta]);
        return;
    }
    // Linked, both analysers show the master's flags: the other's change is
    // kept for when the link is undone.
    if (!mEditorSuppression && mControlsMaster != NO_RTA && rta != mControlsMaster)
        return;
    // A change to the master's flag is announced under both parameters. With master 1, a new value
    // for analyser 1 goes out at base + 0 and base + 1, though only flags[1] was written.
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        AnnounceByte(UWORD(base + n), flags[rta]);
}

// Reads what PackageStatus writes, starting at `offset`. Fields that differ are stored and
// announced one by one, so recalling a status equal to the present settings is silent.
void cSurfaceRTAControlNetObject::SetStatus(const cJTNetMessage &message, int offset)
{
    using namespace SurfaceRTAControlStatusDetail;
    UBYTE specific = NO_RTA;
    const int cursor =
        RTAControlMessage::ReadStatusHead(message, offset, SURFACE_STATUS_FORM, mSpecificRTA, NO_RTA, specific, GetName());
    if (cursor < 0)
        return;
    sStatusReader in{message, cursor};
    const bool whole = !Valid(specific);
    // The new value is stored before it is announced, so whoever reads the setting in response
    // finds it already changed.
    const auto byteField = [&](UBYTE &field, UWORD parameter, UBYTE value) {
        if (field == value)
            return;
        field = value;
        AnnounceByte(parameter, value);
    };
    const auto wordField = [&](UWORD &field, UWORD parameter, UWORD value) {
        if (field == value)
            return;
        field = value;
        AnnounceWord(parameter, value);
    };
    // One analyser's follow flag is read and left alone: a stored RTA keeps
    // following as it does now.
    if (whole)
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
            byteField(mFollowEnable[n], UWORD(P::P_FOLLOW_ENABLE + n), BoolToUBYTE(in.Bool()));
    else
        in.Byte();
    const std::pair<SLONG *, UWORD> modes[] = {{mVisualisationMode, P::P_VISUALISATION_MODE},
                                               {mSonogramMode, P::P_SONOGRAM_MODE},
                                               {mSonogramDataType, P::P_SONOGRAM_DATA_TYPE}};
    for (const auto &mode : modes)
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        {
            if (!whole && n != specific)
                continue;
            // The byte is taken before the tests, so a refused mode leaves its field alone without
            // shifting those that follow. An unchanged value is sorted out first and never reaches
            // the check that traces.
            const UBYTE value = in.Byte();
            if (mode.first[n] == SLONG(value) || !IsModeTaken(UWORD(mode.second + n), value))
                continue;
            mode.first[n] = SLONG(value);
            AnnounceByte(UWORD(mode.second + n), value);
        }
    // The three sonogram ranges are shared, so recalling one analyser's status changes them for
    // the other as well. One read to a statement keeps the reads in the order of the format.
    wordField(*mSonogramDBRangeMin, P::P_SONOGRAM_DB_RANGE_MIN, in.Word());
    wordField(*mSonogramDBRangeMax, P::P_SONOGRAM_DB_RANGE_MAX, in.Word());
    wordField(*mSonogramDifferenceDBRange, P::P_SONOGRAM_DIFFERENCE_DB_RANGE, in.Word());
    if (whole)
    {
        wordField(*mPEQRTADBRangeMin, P::P_PEQ_RTA_DB_RANGE_MIN, in.Word());
        wordField(*mPEQRTADBRangeMax, P::P_PEQ_RTA_DB_RANGE_MAX, in.Word());
        wordField(*mPEQRTAOpacity, P::P_PEQ_RTA_OPACITY, in.Word());
        byteField(*mPEQRTAType, P::P_PEQ_RTA_TYPE, BoolToUBYTE(in.Bool()));
        byteField(*mPEQRTAShowRTA, P::P_PEQ_RTA_SHOW_RTA, BoolToUBYTE(in.Bool()));
        wordField(*mPEQRTATopYFraction, P::P_PEQ_RTA_TOP_Y_FRACTION, in.Word());
        wordField(*mPEQRTABottomYFraction, P::P_PEQ_RTA_BOTTOM_Y_FRACTION, in.Word());
    }
    const std::pair<UBYTE *, UWORD> flags[] = {
        {mShowRMS, P::P_SHOW_RMS}, {mShowCurrentPeak, P::P_SHOW_CURRENT_PEAK}, {mShowMax, P::P_SHOW_MAX}};
    // The flags of a single status go to the analyser whose controls are in use, mirroring
    // PackageStatus. With master 1, a status recalled for analyser 0 changes analyser 1's flags
    // and is announced for both.
    const UBYTE control = whole ? NO_RTA : GetControlRTANumber(specific);
    for (const auto &flag : flags)
    {
        if (!whole)
        {
            SetStatusShowFlag(flag.first, flag.second, control, in.Bool());
            continue;
        }
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
            SetStatusShowFlag(flag.first, flag.second, UBYTE(n), in.Bool());
    }
}
