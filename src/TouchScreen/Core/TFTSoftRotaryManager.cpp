/*
 * Acts as the network object between a touch screen's pages and the rows of soft rotaries, keys
 * and LEDs on the surface. The constructor requests parameter links to the surface objects by
 * name; after that, messages arrive at EntrypointMessage, which checks their length and passes
 * them on to the linked objects. Outgoing changes take the same route, because the setters post to
 * this object itself instead of writing to the surface. LED colours are kept in atomics, so they
 * can be compared before sending and given to an object that links later.
 */
#include "TouchScreen/Core/TFTSoftRotaryManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SurfaceObjectNames.h"
#include "QVTCommon/Protocol/TFTSoftRotaryProtocol.h"

#include <cstdio>

namespace TFTSoftRotaryManagerDetail
{
namespace P = TFTSoftRotaryProtocol;

// A row's surface objects: its rotaries' and their LEDs' formats (number
// from 1), its In key, In LED and peak LED.
struct sRowNames
{
    const char *mRotary;
    const char *mRotaryLED;
    const char *mInSwitch;
    const char *mInLED;
    const char *mPeakLED;
};
namespace N = SurfaceObjectNames;
// The processing screen's upper and lower rows, then the settings screen's.
const sRowNames ROWS[2][2] = {
    {{N::PROCESSING_SOFT_UPPER_ROTARY, N::PROCESSING_SOFT_UPPER_ROTARY_LED, N::PROCESSING_SOFT_UPPER_IN_SWITCH,
      N::PROCESSING_SOFT_UPPER_IN_LED, N::PROCESSING_SOFT_UPPER_PEAK_LED},
     {N::PROCESSING_SOFT_LOWER_ROTARY, N::PROCESSING_SOFT_LOWER_ROTARY_LED, N::PROCESSING_SOFT_LOWER_IN_SWITCH,
      N::PROCESSING_SOFT_LOWER_IN_LED, N::PROCESSING_SOFT_LOWER_PEAK_LED}},
    {{N::SETTINGS_SOFT_UPPER_ROTARY, N::SETTINGS_SOFT_UPPER_ROTARY_LED, N::SETTINGS_SOFT_UPPER_IN_SWITCH,
      N::SETTINGS_SOFT_UPPER_IN_LED, N::SETTINGS_SOFT_UPPER_PEAK_LED},
     {N::SETTINGS_SOFT_LOWER_ROTARY, N::SETTINGS_SOFT_LOWER_ROTARY_LED, N::SETTINGS_SOFT_LOWER_IN_SWITCH,
      N::SETTINGS_SOFT_LOWER_IN_LED, N::SETTINGS_SOFT_LOWER_PEAK_LED}},
};

// The lower row repeats the upper row's parameter layout at a fixed distance, so one offset
// converts any parameter between rows.
UWORD RowOffset(bool upper)
{
    return upper ? 0 : P::LOWER_OFFSET;
}

// Byte parameters need one byte, value and delta parameters a word.
UWORD RequiredLength(UWORD method)
{
    // Lower row numbers are first moved back onto the upper row, so one set of limits serves both.
    // The limits rely on the order range, value and delta, then LED and the remaining byte
    // parameters. A range parameter falls below P_ROTARY_VALUE and gets 0, so its message passes
    // at any length.
    const UWORD upper = method >= P::P_ROTARY_RANGE + P::LOWER_OFFSET ? UWORD(method - P::LOWER_OFFSET) : method;
    if (upper >= P::P_ROTARY_VALUE && upper < P::P_ROTARY_LED)
        return 2;
    if (upper >= P::P_ROTARY_LED)
        return 1;
    return 0;
}
} // namespace TFTSoftRotaryManagerDetail

cTFTSoftRotaryManager::cTFTSoftRotaryManager(eTouchScreenType type, const std::string &surfacePrefix)
    : QObject(nullptr), cNetObject(NameForType(type), TFTSoftRotaryProtocol::MANAGER_PARAMETERS, false, false),
      mTouchScreenType(type), mSurfacePrefix(surfacePrefix)
{
    // Qt needs the type registered under this name to carry a UBYTE signal argument across a
    // queued connection.
    qRegisterMetaType<UBYTE>("UBYTE");
    for (int i = 0; i < ROTARIES_PER_ROW; ++i)
    {
        mUpperColours[i].store(0);
        mLowerColours[i].store(0);
    }
    // Comes last because the links are built from the object's name, the screen type and the
    // surface prefix.
    CreateAssignments();
}

cTFTSoftRotaryManager::~cTFTSoftRotaryManager() = default;

// Every type other than TOUCHSCREEN_PROCESSING takes the settings name, the same split that Row()
// makes.
const char *cTFTSoftRotaryManager::NameForType(eTouchScreenType type)
{
    return type == TOUCHSCREEN_PROCESSING ? TFTSoftRotaryProtocol::PROCESSING_MANAGER_NAME
                                          : TFTSoftRotaryProtocol::SETTINGS_MANAGER_NAME;
}

// Relies on the known types lying in one unbroken run of enum values. A value outside it is
// traced, and the path methods then fail without filling their buffer.
bool cTFTSoftRotaryManager::KnownType() const
{
    if (mTouchScreenType >= TOUCHSCREEN_PROCESSING && mTouchScreenType <= TOUCHSCREEN_UNIFIED)
        return true;
    ERR_TRACE("Unknown touchscreen type: %d", int(mTouchScreenType));
    return false;
}

// The first index picks the screen, the second the row, with upper at 0. It does not check the
// type itself, so callers ask KnownType() first.
const TFTSoftRotaryManagerDetail::sRowNames &cTFTSoftRotaryManager::Row(bool upper) const
{
    return TFTSoftRotaryManagerDetail::ROWS[mTouchScreenType == TOUCHSCREEN_PROCESSING ? 0 : 1][upper ? 0 : 1];
}

bool cTFTSoftRotaryManager::FillPath(char *buffer, size_t size, const std::string &name) const
{
    // The extra one is for the closing zero: a 64 byte buffer takes 63 characters. A longer name
    // is refused, not cut, since a shortened name would no longer be the object's name. On failure
    // the buffer is left as it was.
    if (buffer == nullptr || name.size() + 1 > size)
    {
        ERR_TRACE("No room for the surface object name \"%s\"", name.c_str());
        return false;
    }
    std::snprintf(buffer, size, "%s", name.c_str());
    return true;
}

bool cTFTSoftRotaryManager::FillRotaryPath(char *buffer, size_t size, bool upper, UBYTE index) const
{
    if (index >= ROTARIES_PER_ROW || !KnownType())
        return false;
    // Indexes count from 0 but the surface names count from 1, so index 0 yields the name of
    // rotary 1.
    return FillPath(buffer, size, mSurfacePrefix + SurfaceObjectNames::SoftRotary(Row(upper).mRotary, index + 1));
}

bool cTFTSoftRotaryManager::FillRotaryLEDPath(char *buffer, size_t size, bool upper, UBYTE index) const
{
    if (index >= ROTARIES_PER_ROW || !KnownType())
        return false;
    return FillPath(buffer, size, mSurfacePrefix + SurfaceObjectNames::SoftRotary(Row(upper).mRotaryLED, index + 1));
}

bool cTFTSoftRotaryManager::FillInSwitchPath(char *buffer, size_t size, bool upper) const
{
    // KnownType() has to stand first, so that an unknown type stops before Row() picks a name for
    // it.
    return KnownType() && FillPath(buffer, size, mSurfacePrefix + Row(upper).mInSwitch);
}

bool cTFTSoftRotaryManager::FillInSwitchLEDPath(char *buffer, size_t size, bool upper) const
{
    return KnownType() && FillPath(buffer, size, mSurfacePrefix + Row(upper).mInLED);
}

bool cTFTSoftRotaryManager::FillPeakLEDPath(char *buffer, size_t size, bool upper) const
{
    return KnownType() && FillPath(buffer, size, mSurfacePrefix + Row(upper).mPeakLED);
}

// Adds start, index and row offset; the third rotary of the lower row is P_ROTARY_RANGE + 2 +
// LOWER_OFFSET. The index is not checked here, so callers keep it below ROTARIES_PER_ROW. The
// value, delta and LED parameters follow the same pattern.
UWORD cTFTSoftRotaryManager::RotaryRangeParameter(bool upper, UBYTE index)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_ROTARY_RANGE + index + RowOffset(upper));
}

UWORD cTFTSoftRotaryManager::RotaryValueParameter(bool upper, UBYTE index)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_ROTARY_VALUE + index + RowOffset(upper));
}

UWORD cTFTSoftRotaryManager::RotaryDeltaParameter(bool upper, UBYTE index)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_ROTARY_DELTA + index + RowOffset(upper));
}

// UpdateNewObject also calls this with ROTARIES_PER_ROW as the index, to get the exclusive end of
// a row's LED parameters.
UWORD cTFTSoftRotaryManager::RotaryLEDParameter(bool upper, UBYTE index)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_ROTARY_LED + index + RowOffset(upper));
}

UWORD cTFTSoftRotaryManager::PeakLEDParameter(bool upper)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_PEAK_LED + RowOffset(upper));
}

UWORD cTFTSoftRotaryManager::InSwitchParameter(bool upper)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_IN_SWITCH + RowOffset(upper));
}

UWORD cTFTSoftRotaryManager::InSwitchLEDParameter(bool upper)
{
    using namespace TFTSoftRotaryManagerDetail;
    return UWORD(P::P_IN_SWITCH_LED + RowOffset(upper));
}

// Requests the links in the direction the data flows: the surface's values, deltas and In keys
// towards this object, ranges and LEDs away from it. An unknown type gets no links at all.
void cTFTSoftRotaryManager::CreateAssignments()
{
    using namespace TFTSoftRotaryManagerDetail;
    if (!KnownType())
        return;
    const std::string self = GetName();
    const auto link = [](const std::string &source, UWORD sourceParameter, const std::string &destination,
                         UWORD destinationParameter, bool sync, bool bothWays) {
        RequestParameterLinkWithSyncByte(source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                                         bothWays);
    };
    // The page is linked both ways, so a change made on either side reaches the other.
    link(mSurfacePrefix + P::SOFT_ROTARIES_CONTROL_MANAGER_NAME,
         mTouchScreenType == TOUCHSCREEN_PROCESSING ? P::CONTROL_MANAGER_P_PROCESSING_PAGE
                                                    : P::CONTROL_MANAGER_P_SETTINGS_PAGE,
         self, P::P_CURRENT_PAGE, true, true);
    char rotary[64];
    char led[64];
    for (UBYTE index = 0; index < ROTARIES_PER_ROW; ++index)
        for (bool upper : {true, false})
        {
            // Both names must be filled before any link is made, so a rotary is linked completely
            // or not at all. The loop goes on with the next one.
            if (!FillRotaryPath(rotary, sizeof rotary, upper, index) ||
                !FillRotaryLEDPath(led, sizeof led, upper, index))
                continue;
            link(self, RotaryRangeParameter(upper, index), rotary, P::ROTARY_P_RANGE, false, false);
            link(rotary, P::ROTARY_P_VALUE, self, RotaryValueParameter(upper, index), false, true);
            link(rotary, P::ROTARY_P_DELTA, self, RotaryDeltaParameter(upper, index), false, false);
            // This link is requested with sync, and UpdateNewObject has the matching answer: the
            // stored colour for an LED parameter.
            link(self, RotaryLEDParameter(upper, index), led, P::CONTROL_P_VALUE, true, false);
        }
    char path[64];
    for (bool upper : {true, false})
        if (FillInSwitchPath(path, sizeof path, upper))
            link(path, P::CONTROL_P_VALUE, self, InSwitchParameter(upper), false, false);
    for (bool upper : {true, false})
        if (FillInSwitchLEDPath(path, sizeof path, upper))
            link(self, InSwitchLEDParameter(upper), path, P::CONTROL_P_VALUE, false, false);
    for (bool upper : {true, false})
        if (FillPeakLEDPath(path, sizeof path, upper))
            link(self, PeakLEDParameter(upper), path, P::CONTROL_P_VALUE, false, false);
}

UBYTE cTFTSoftRotaryManager::GetRotaryLEDColour(bool upper, UBYTE index) const
{
    if (index >= ROTARIES_PER_ROW)
        return 0;
    return (upper ? mUpperColours : mLowerColours)[index].load();
}

// The leading :: picks the free function. Without it the name would find this two-argument member,
// and the call would not compile.
void cTFTSoftRotaryManager::PostByteToSelf(UWORD method, UBYTE value)
{
    ::PostByteToSelf(*this, method, value);
}

void cTFTSoftRotaryManager::SetRotaryLEDColour(bool upper, UBYTE index, UBYTE colour)
{
    if (index >= ROTARIES_PER_ROW)
    {
        ERR_TRACE("Soft rotary %d out of range", int(index));
        return;
    }
    std::atomic<UBYTE> &stored = (upper ? mUpperColours : mLowerColours)[index];
    // exchange stores the new colour and returns the old one in a single step, so two threads
    // setting the same new colour cause one message, not two. Going from 0 to 3 sends; a second 3
    // does not.
    if (stored.exchange(colour) == colour)
        return;
    SendRotaryLEDState(upper, index);
}

// Sends the stored colour without comparing it, so it can also repeat a colour the surface was
// given before.
void cTFTSoftRotaryManager::SendRotaryLEDState(bool upper, UBYTE index)
{
    if (index >= ROTARIES_PER_ROW)
        return;
    PostByteToSelf(RotaryLEDParameter(upper, index), GetRotaryLEDColour(upper, index));
}

// In and peak LEDs have no stored state here, so the zero is posted on every call.
void cTFTSoftRotaryManager::TurnOffInSwitchLED(bool upper)
{
    PostByteToSelf(InSwitchLEDParameter(upper), 0);
}

void cTFTSoftRotaryManager::TurnOffPeakLED(bool upper)
{
    PostByteToSelf(PeakLEDParameter(upper), 0);
}

// Does not store the page; mCurrentPage changes when the posted message comes back through
// EntrypointMessage. Until then a second call with the same new page posts again.
void cTFTSoftRotaryManager::SetCurrentPage(UBYTE page)
{
    if (page != mCurrentPage.load())
        PostByteToSelf(TFTSoftRotaryProtocol::P_CURRENT_PAGE, page);
}

// Handles page messages, then the rotary, key and LED parameters, and leaves everything else to
// the base class. A message that is too short is traced and dropped before anything is read from
// it or passed on.
void cTFTSoftRotaryManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace TFTSoftRotaryManagerDetail;
    const UWORD method = message.mMethod;
    if (method == P::P_CURRENT_PAGE)
    {
        if (message.GetLength() < 1)
        {
            ERR_TRACE("Empty soft rotary page message dropped");
            return;
        }
        const UBYTE page = message.GetDataBufferUBYTE(0);
        // Stored before the signal goes out, so a directly connected slot that calls
        // SetCurrentPage with this page posts nothing.
        mCurrentPage.store(page);
        emit SoftRotaryPage(page);
        InformOtherObjects(message);
        return;
    }
    if (method >= P::P_ROTARY_RANGE && method <= P::P_LAST)
    {
        // A rotary value message of one byte is dropped here, as it needs two; an LED message of
        // one byte passes.
        if (message.GetLength() < RequiredLength(method))
        {
            ERR_TRACE("Soft rotary message to 0x%04x of %d bytes dropped", unsigned(method),
                      int(message.GetLength()));
            return;
        }
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Answers an object that has just linked to one of the LED parameters, so it need not wait for the
// next colour change. Other source parameters are traced and get no reply.
void cTFTSoftRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    UBYTE colour = 0;
    // The row's range runs from index 0 up to, but not including, ROTARIES_PER_ROW. Subtracting
    // its start gives the index back: start + 2 is the third rotary.
    if (sourceMethod >= RotaryLEDParameter(true, 0) && sourceMethod < RotaryLEDParameter(true, ROTARIES_PER_ROW))
        colour = GetRotaryLEDColour(true, UBYTE(sourceMethod - RotaryLEDParameter(true, 0)));
    else if (sourceMethod >= RotaryLEDParameter(false, 0) &&
             sourceMethod < RotaryLEDParameter(false, ROTARIES_PER_ROW))
        colour = GetRotaryLEDColour(false, UBYTE(sourceMethod - RotaryLEDParameter(false, 0)));
    else
    {
        ERR_TRACE("Method undefined at this level");
        return;
    }
    // The reply is addressed to the one connection and handle that asked, so objects linked
    // earlier are not sent the colour again.
    cJTNetMessage reply(1);
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = GetHandle();
    reply.mMethod = destinationMethod;
    reply.SetLength(1);
    reply.SetDataBufferUBYTE(colour, 0);
    SyscallSendMessage(reply);
}
