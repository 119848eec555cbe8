/*
 * Keeps the display settings of two analysers, mirrors the rack's state for them and announces
 * changes to listeners. Stored settings are reached through pointers, which lead into the object's
 * own memory until TakeStore moves them to battery-backed storage. Messages enter at
 * EntrypointMessage, which parts parameters from store methods; the handlers check a message, keep
 * its value and pass it on. UpdateNewObject answers a new listener from the same lookups the
 * handlers write through. While the controls are linked, show flags are read and written at the
 * master analyser.
 */
#include "Surface/Core/SurfaceRTAControlNetObject/SurfaceRTAControlNetObject.h"

#include "AES-Standards/ValueConversions.h"
#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/RTAControlMessage.h"

#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

namespace SurfaceRTAControlNetObjectDetail
{
using RTAControlMessage::KeyAt;
using RTAControlMessage::LongEnough;
using RTAControlProtocol::AnalyserOf;
namespace P = RTAControlProtocol;

// The levels count 256 steps to the dB around 0x8000: 0x4400 lies 0x3C00 = 15360 steps below it,
// and 15360 / 256 = 60 dB. In the same way 0x9200 lies 0x1200 = 4608 steps above, which is 18 dB.
constexpr UWORD DEFAULT_SONOGRAM_DB_RANGE_MIN = 0x4400;        // -60 dB
constexpr UWORD DEFAULT_SONOGRAM_DB_RANGE_MAX = 0x9200;        // +18 dB
constexpr UWORD DEFAULT_SONOGRAM_DIFFERENCE_DB_RANGE = 0x8A00; // +10 dB
constexpr UWORD DEFAULT_PEQ_RTA_DB_RANGE_MIN = 0x4400;
constexpr UWORD DEFAULT_PEQ_RTA_DB_RANGE_MAX = 0x9200;
constexpr UWORD DEFAULT_PEQ_RTA_OPACITY = 70;
constexpr UWORD DEFAULT_PEQ_RTA_BOTTOM_Y_FRACTION = 0xFFFF;
// A channel key travels as two bytes, the strip type first and the strip number second.
constexpr UWORD KEY_LENGTH = 2;

bool BoolAt(const cJTNetMessage &message, int offset) { return UBYTEToBool(message.GetDataBufferUBYTE(offset)); }

} // namespace SurfaceRTAControlNetObjectDetail

// The one list of stored fields, with the number of elements in each. Its order is the stored
// layout, so a new order or count makes existing storage read wrongly; two fields of equal size
// swapped would even leave both sentinels correct. The visitor gets the pointer itself by
// reference, so it can redirect a field as well as read it.
template <class tVisit> void cSurfaceRTAControlNetObject::VisitSettings(tVisit visit)
{
    visit(mSentinelBeginning, 1);
    visit(mFollowEnable, NUMBER_OF_RTAS);
    visit(mVisualisationMode, NUMBER_OF_RTAS);
    visit(mSonogramMode, NUMBER_OF_RTAS);
    visit(mSonogramDataType, NUMBER_OF_RTAS);
    visit(mSonogramDBRangeMin, 1);
    visit(mSonogramDBRangeMax, 1);
    visit(mSonogramDifferenceDBRange, 1);
    visit(mPEQRTADBRangeMin, 1);
    visit(mPEQRTADBRangeMax, 1);
    visit(mPEQRTAOpacity, 1);
    visit(mPEQRTAType, 1);
    visit(mPEQRTAShowRTA, 1);
    visit(mPEQRTATopYFraction, 1);
    visit(mPEQRTABottomYFraction, 1);
    visit(mShowRMS, NUMBER_OF_RTAS);
    visit(mShowCurrentPeak, NUMBER_OF_RTAS);
    visit(mShowMax, NUMBER_OF_RTAS);
    visit(mSentinelEnd, 1);
}

cSurfaceRTAControlNetObject::cSurfaceRTAControlNetObject(const char *name)
    : cNetObject(name, RTAControlProtocol::SURFACE_RTA_CONTROL_PARAMETERS)
{
    // The pointers must lead somewhere before anything touches a setting, so they are first laid
    // out one after another in mUnstored.
    size_t used = 0;
    VisitSettings([this, &used](auto *&field, int count) {
        using tField = std::remove_reference_t<decltype(*field)>;
        static_assert(alignof(tField) <= 8, "the memory is laid out in steps of 8 bytes");
        field = reinterpret_cast<tField *>(mUnstored + used);
        // Rounds the size up to a multiple of 8, so the next field starts on an 8-byte step: 2
        // bytes take (2 + 7) & ~7 = 8, and 9 bytes take 16.
        used += (sizeof(tField) * size_t(count) + 7) & ~size_t(7);
    });
    // Checked before the first write through the pointers. Q_ASSERT does nothing in an ordinary
    // release build, so mUnstored has to grow along with the list in VisitSettings.
    Q_ASSERT(used <= sizeof mUnstored);
    ResetBBSRAM();
    // ResetBBSRAM marks a change, but the defaults of a new object do not count as one.
    mChanged = false;
    *mSentinelBeginning = SENTINEL_BEGINNING;
    *mSentinelEnd = SENTINEL_END;
    // The rack's own defaults: analyser 1 is locked to its channel.
    mSourceData[0] = sRTASourceData(false, {MAIN_CHANNEL, 0}, true, 0);
    mSourceData[1] = sRTASourceData(true, {MAIN_CHANNEL, 0}, true, 1);
}

cSurfaceRTAControlNetObject::cSurfaceRTAControlNetObject(const char *name, cNonVolatileStorageManager &storage)
    : cSurfaceRTAControlNetObject(name)
{
    // The delegated constructor has already filled the settings and the sentinels in memory, which
    // TakeStore needs as the contents for a new region.
    TakeStore(storage);
}

// Moves the settings from memory to battery-backed storage, with three outcomes: no room keeps
// them in memory, correct sentinels adopt the stored values, and anything else fills the region
// from memory.
void cSurfaceRTAControlNetObject::TakeStore(cNonVolatileStorageManager &storage)
{
    if (mStoreTaken)
    {
        ERR_TRACE("%s: its store is taken once only", GetName());
        return;
    }
    // Set before the allocation, so an attempt that finds no room also uses up the one chance; a
    // second pass would allocate another set of regions.
    mStoreTaken = true;
    // The next pass overwrites the pointers, so the old addresses and byte counts are kept first,
    // in visiting order.
    std::vector<std::pair<void *, size_t>> inMemory;
    VisitSettings([&inMemory](auto *&field, int count) {
        inMemory.emplace_back(field, sizeof(*field) * size_t(count));
    });
    bool placed = true;
    // All or nothing: a single failed allocation sends every field back to memory, so the settings
    // are never split between the two places.
    VisitSettings([&storage, &placed](auto *&field, int count) {
        using tField = std::remove_reference_t<decltype(*field)>;
        field = static_cast<tField *>(storage.AllocateBBSRAM(qint64(sizeof(tField)) * count));
        placed = placed && field != nullptr;
    });
    size_t n = 0;
    if (!placed)
    {
        // The store has no room: the settings stay in memory, unstored.
        VisitSettings([&inMemory, &n](auto *&field, int) {
            // The n-th field visited gets the n-th address back, which works because each pass
            // goes through the same list.
            field = static_cast<std::remove_reference_t<decltype(field)>>(inMemory[n++].first);
        });
        return;
    }
    if (storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, GetName()))
    {
        // The repair comes before the announcement, so listeners do not hear a stored mode that is
        // out of range.
        RepairStoredModes();
        AnnounceSettings();
        return;
    }
    // A new region keeps what the settings are now, defaults or changed.
    VisitSettings([&inMemory, &n](auto *&field, int) {
        // The sentinels are fields of the list too, so this copy also writes them. The end
        // sentinel is copied last, after the values it vouches for.
        std::memcpy(field, inMemory[n].first, inMemory[n].second);
        ++n;
    });
    mChanged = true;
}

cSurfaceRTAControlNetObject::~cSurfaceRTAControlNetObject() = default;

// Writes the defaults through the pointers, so it resets memory or storage, whichever is in use.
// The sentinels, the source data and the rack's mirrored values keep their contents, and nothing
// is announced here; Reset does that.
void cSurfaceRTAControlNetObject::ResetBBSRAM()
{
    using namespace SurfaceRTAControlNetObjectDetail;
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        mFollowEnable[n] = 0;
        mVisualisationMode[n] = 0;
        mSonogramMode[n] = 0;
        mSonogramDataType[n] = 0;
        mShowRMS[n] = 1;
        mShowCurrentPeak[n] = 1;
        mShowMax[n] = 1;
    }
    *mSonogramDBRangeMin = DEFAULT_SONOGRAM_DB_RANGE_MIN;
    *mSonogramDBRangeMax = DEFAULT_SONOGRAM_DB_RANGE_MAX;
    *mSonogramDifferenceDBRange = DEFAULT_SONOGRAM_DIFFERENCE_DB_RANGE;
    *mPEQRTADBRangeMin = DEFAULT_PEQ_RTA_DB_RANGE_MIN;
    *mPEQRTADBRangeMax = DEFAULT_PEQ_RTA_DB_RANGE_MAX;
    *mPEQRTAOpacity = DEFAULT_PEQ_RTA_OPACITY;
    *mPEQRTAType = 1;
    *mPEQRTAShowRTA = 1;
    *mPEQRTATopYFraction = 0;
    *mPEQRTABottomYFraction = DEFAULT_PEQ_RTA_BOTTOM_Y_FRACTION;
    // A tracked update must carry the defaults as well, even if a setting already had its default
    // value.
    mChanged = true;
}

void cSurfaceRTAControlNetObject::Reset()
{
    ResetBBSRAM();
    AnnounceSettings();
}

// Sends the settings of VisitSettings apart from the sentinels. A new setting needs its place
// here, in ResetBBSRAM and in a lookup such as SharedWord, or listeners will miss it.
void cSurfaceRTAControlNetObject::AnnounceSettings()
{
    namespace P = RTAControlProtocol;
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        AnnounceByte(UWORD(P::P_FOLLOW_ENABLE + n), mFollowEnable[n]);
        // The modes are kept as SLONG but travel as one byte.
        AnnounceByte(UWORD(P::P_VISUALISATION_MODE + n), UBYTE(mVisualisationMode[n]));
        AnnounceByte(UWORD(P::P_SONOGRAM_MODE + n), UBYTE(mSonogramMode[n]));
        AnnounceByte(UWORD(P::P_SONOGRAM_DATA_TYPE + n), UBYTE(mSonogramDataType[n]));
    }
    AnnounceWord(P::P_SONOGRAM_DB_RANGE_MIN, *mSonogramDBRangeMin);
    AnnounceWord(P::P_SONOGRAM_DB_RANGE_MAX, *mSonogramDBRangeMax);
    AnnounceWord(P::P_SONOGRAM_DIFFERENCE_DB_RANGE, *mSonogramDifferenceDBRange);
    AnnounceWord(P::P_PEQ_RTA_DB_RANGE_MIN, *mPEQRTADBRangeMin);
    AnnounceWord(P::P_PEQ_RTA_DB_RANGE_MAX, *mPEQRTADBRangeMax);
    AnnounceWord(P::P_PEQ_RTA_OPACITY, *mPEQRTAOpacity);
    AnnounceByte(P::P_PEQ_RTA_TYPE, *mPEQRTAType);
    AnnounceByte(P::P_PEQ_RTA_SHOW_RTA, *mPEQRTAShowRTA);
    AnnounceWord(P::P_PEQ_RTA_TOP_Y_FRACTION, *mPEQRTATopYFraction);
    AnnounceWord(P::P_PEQ_RTA_BOTTOM_Y_FRACTION, *mPEQRTABottomYFraction);
    // No message set this off, so there is no sender to name.
    AnnounceShowFlags(INVALID_CONNECTION_ID, INVALID_HANDLE);
}

// Requests the links between this object and the rack's control object, whose name gets the rack's
// prefix. Each parameter keeps its number at both ends, and the number plus 1 is the same
// parameter of the second analyser.
void cSurfaceRTAControlNetObject::CreateAssignments(const std::string &rackPrefix)
{
    namespace P = RTAControlProtocol;
    const std::string self = GetName();
    const std::string rack = rackPrefix + P::RACK_RTA_CONTROL_NAME;
    for (UWORD parameter : {UWORD(P::P_SOURCE_DATA), UWORD(P::P_SOURCE_DATA + 1)})
        RequestParameterLink(rack, parameter, self, parameter, true, true);
    for (UWORD parameter : {UWORD(P::P_CURRENT_CHANNEL_SOURCE), UWORD(P::P_CURRENT_CHANNEL_SOURCE + 1),
                            UWORD(P::P_CONTROLS_LINKED)})
        RequestParameterLink(rack, parameter, self, parameter, true, false);
    for (UWORD parameter : {UWORD(P::P_PEAK_ALPHA), UWORD(P::P_RMS_ATTACK_ALPHA), UWORD(P::P_RMS_DECAY_ALPHA),
                            UWORD(P::P_PEAK_ALPHA + 1), UWORD(P::P_RMS_ATTACK_ALPHA + 1),
                            UWORD(P::P_RMS_DECAY_ALPHA + 1)})
        RequestParameterLink(rack, parameter, self, parameter, true, true);
    // These two go the other way, from here to the rack: the channel a following analyser should
    // take, announced by SendSelectedChannel, and the reset of an analyser, which HandlePerRTA
    // passes on.
    for (UWORD parameter : {UWORD(P::P_LAST_CHANNEL), UWORD(P::P_CONTROL_RESET), UWORD(P::P_LAST_CHANNEL + 1),
                            UWORD(P::P_CONTROL_RESET + 1)})
        RequestParameterLink(self, parameter, rack, parameter, false, false);
    // The channel selector is named without the rack's prefix. Its selection arrives as
    // P_SELECTED_CHANNEL, where HandleShared hands it to SendSelectedChannel.
    RequestParameterLink(ChannelSelectorProtocol::LITE_OBJECT_NAME, ChannelSelectorProtocol::PARAM_CHANNEL_SELECT,
                         self, P::P_SELECTED_CHANNEL, true, true);
}

// Tells whose show flags an analyser uses. Linked with master 0, analyser 1 gets 0. Unlinked,
// without a master or under editor suppression, it gets its own number. A number out of range
// gives NO_RTA, so callers test the result with Valid before they index with it.
UBYTE cSurfaceRTAControlNetObject::GetControlRTANumber(UBYTE rta) const
{
    if (!Valid(rta))
    {
        if (mControlsLinked)
            ERR_TRACE("Unhandled RTA Number: %d", int(rta));
        return NO_RTA;
    }
    return mControlsLinked && !mEditorSuppression && mControlsMaster != NO_RTA ? mControlsMaster : rta;
}

// Names the other analyser that has to hear of a changed show flag, under the same condition as
// GetControlRTANumber; otherwise NO_RTA, meaning nobody else is concerned.
UBYTE cSurfaceRTAControlNetObject::GetControlAlternativeRTANumber(UBYTE rta) const
{
    if (!Valid(rta))
    {
        if (mControlsLinked)
            ERR_TRACE("Unhandled RTA Number: %d", int(rta));
        return NO_RTA;
    }
    // With two analysers, 1 - rta is the other one whichever of them is the master: 0 gives 1 and
    // 1 gives 0.
    return mControlsLinked && !mEditorSuppression && mControlsMaster != NO_RTA ? UBYTE(1 - rta) : NO_RTA;
}

// Changes the mirrored channel without announcing it; a message with the same content, handled in
// HandlePerRTA, is also passed on.
void cSurfaceRTAControlNetObject::SetCurrentChannelSource(UBYTE rta, eChannelStripType type, UBYTE number)
{
    if (Valid(rta))
        mActiveChannel[rta] = {type, number};
}

void cSurfaceRTAControlNetObject::SetEditorSuppressionActive(bool active)
{
    if (active == mEditorSuppression)
        return;
    mEditorSuppression = active;
    // The stored flags have not changed, but suppression switches the linking off or on, so an
    // analyser may now use the flags of another one.
    AnnounceShowFlags(INVALID_CONNECTION_ID, INVALID_HANDLE);
}

// ------------------------------------------------------------ announcing

void cSurfaceRTAControlNetObject::AnnounceByte(UWORD parameter, UBYTE value, UWORD senderConnection,
                                               UWORD senderHandle)
{
    // One message object serves all the announcers, and each call overwrites its length, contents
    // and addressing. Nothing may rely on what it held before.
    mInformMessage.SetLength(1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    mInformMessage.mConnectionId = senderConnection;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mSource = senderHandle;
    mInformMessage.mMethod = parameter;
    InformOtherObjects(mInformMessage);
}

void cSurfaceRTAControlNetObject::AnnounceWord(UWORD parameter, UWORD value)
{
    mInformMessage.SetLength(2);
    mInformMessage.SetDataBufferUWORD(value, 0);
    Publish(parameter, mInformMessage);
}

void cSurfaceRTAControlNetObject::AnnounceKey(UWORD parameter, const sChannelStripKey &key)
{
    mInformMessage.SetLength(SurfaceRTAControlNetObjectDetail::KEY_LENGTH);
    mInformMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 0);
    mInformMessage.SetDataBufferUBYTE(key.mChannelStripNumber, 1);
    Publish(parameter, mInformMessage);
}

void cSurfaceRTAControlNetObject::AnnounceShowFlags(UWORD senderConnection, UWORD senderHandle)
{
    namespace P = RTAControlProtocol;
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        // The parameter number belongs to analyser n, the value to the analyser that controls it.
        // Linked with master 1, P_SHOW_RMS and P_SHOW_RMS + 1 both carry mShowRMS[1].
        const UBYTE control = GetControlRTANumber(UBYTE(n));
        if (!Valid(control))
            continue;
        AnnounceByte(UWORD(P::P_SHOW_RMS + n), mShowRMS[control], senderConnection, senderHandle);
        AnnounceByte(UWORD(P::P_SHOW_CURRENT_PEAK + n), mShowCurrentPeak[control], senderConnection, senderHandle);
        AnnounceByte(UWORD(P::P_SHOW_MAX + n), mShowMax[control], senderConnection, senderHandle);
    }
}

// ------------------------------------------------------------ messages

UWORD *cSurfaceRTAControlNetObject::SharedWord(UWORD parameter) const
{
    namespace P = RTAControlProtocol;
    // HandleShared writes through this pointer and UpdateNewObject reads through it, so a
    // parameter cannot be settable at one address and answered from another. Null means the
    // parameter is not a shared word.
    switch (parameter)
    {
    case P::P_SONOGRAM_DB_RANGE_MIN: return mSonogramDBRangeMin;
    case P::P_SONOGRAM_DB_RANGE_MAX: return mSonogramDBRangeMax;
    case P::P_SONOGRAM_DIFFERENCE_DB_RANGE: return mSonogramDifferenceDBRange;
    case P::P_PEQ_RTA_DB_RANGE_MIN: return mPEQRTADBRangeMin;
    case P::P_PEQ_RTA_DB_RANGE_MAX: return mPEQRTADBRangeMax;
    case P::P_PEQ_RTA_OPACITY: return mPEQRTAOpacity;
    case P::P_PEQ_RTA_TOP_Y_FRACTION: return mPEQRTATopYFraction;
    case P::P_PEQ_RTA_BOTTOM_Y_FRACTION: return mPEQRTABottomYFraction;
    default: return nullptr;
    }
}

// Finds the rack's smoothing values. They are not in VisitSettings, so they are neither stored
// here nor counted as a change when they arrive.
UWORD *cSurfaceRTAControlNetObject::RackAlpha(UWORD parameter)
{
    namespace P = RTAControlProtocol;
    using SurfaceRTAControlNetObjectDetail::AnalyserOf;
    int rta = -1;
    // AnalyserOf gives the analyser's index if the parameter belongs to the run that starts at the
    // given base, and a negative number if not, so the runs are tried one by one.
    if ((rta = AnalyserOf(parameter, P::P_PEAK_ALPHA)) >= 0)
        return &mPeakAlpha[rta];
    if ((rta = AnalyserOf(parameter, P::P_RMS_ATTACK_ALPHA)) >= 0)
        return &mRMSAttackAlpha[rta];
    if ((rta = AnalyserOf(parameter, P::P_RMS_DECAY_ALPHA)) >= 0)
        return &mRMSDecayAlpha[rta];
    return nullptr;
}

// The method can be const and still hand out a writable address: the members are pointers, and
// what they point to is not const.
SLONG *cSurfaceRTAControlNetObject::Mode(UWORD parameter) const
{
    namespace P = RTAControlProtocol;
    using SurfaceRTAControlNetObjectDetail::AnalyserOf;
    int rta = -1;
    if ((rta = AnalyserOf(parameter, P::P_VISUALISATION_MODE)) >= 0)
        return &mVisualisationMode[rta];
    if ((rta = AnalyserOf(parameter, P::P_SONOGRAM_MODE)) >= 0)
        return &mSonogramMode[rta];
    if ((rta = AnalyserOf(parameter, P::P_SONOGRAM_DATA_TYPE)) >= 0)
        return &mSonogramDataType[rta];
    return nullptr;
}

// True means the value may be stored. HandlePerRTA asks before it writes, so a refused mode
// changes nothing and is not passed on.
bool cSurfaceRTAControlNetObject::IsModeTaken(UWORD parameter, SLONG value) const
{
    if (RTAControlProtocol::IsMode(parameter, value))
        return true;
    ERR_TRACE("%s: mode %d for 0x%04X refused", GetName(), int(value), unsigned(parameter));
    return false;
}

// Correct sentinels vouch for the region, not for the values in it, and stored modes have not gone
// through IsModeTaken. One that is out of range becomes 0, the same value ResetBBSRAM gives.
void cSurfaceRTAControlNetObject::RepairStoredModes()
{
    namespace P = RTAControlProtocol;
    int repaired = 0;
    for (UWORD base : {P::P_VISUALISATION_MODE, P::P_SONOGRAM_MODE, P::P_SONOGRAM_DATA_TYPE})
        for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        {
            SLONG *mode = Mode(UWORD(base + n));
            if (P::IsMode(UWORD(base + n), *mode))
                continue;
            *mode = 0;
            ++repaired;
        }
    if (repaired > 0)
        NOTIF_TRACE("%s: %d stored modes out of range, set to 0", GetName(), repaired);
}

// The counterpart of SharedWord for settings of one byte; null again means the parameter is not
// one of these.
UBYTE *cSurfaceRTAControlNetObject::SharedBool(UWORD parameter) const
{
    namespace P = RTAControlProtocol;
    switch (parameter)
    {
    case P::P_PEQ_RTA_TYPE: return mPEQRTAType;
    case P::P_PEQ_RTA_SHOW_RTA: return mPEQRTAShowRTA;
    default: return nullptr;
    }
}

void cSurfaceRTAControlNetObject::EntrypointMessage(cJTNetMessage &message)
{
    // Parameters start at PARAMETER_BASE; lower numbers are methods that deal with the settings as
    // a whole.
    if (message.mMethod >= PARAMETER_BASE)
        HandleParameter(message);
    else
        HandleStoreMethod(message);
}

void cSurfaceRTAControlNetObject::HandleParameter(cJTNetMessage &message)
{
    // A handler returns true once it recognises the parameter, even if it refuses the message. The
    // base class therefore sees just the parameters that neither handler knows.
    if (!HandlePerRTA(message) && !HandleShared(message))
        cNetObject::EntrypointMessage(message);
}

bool cSurfaceRTAControlNetObject::HandlePerRTA(cJTNetMessage &message)
{
    using namespace SurfaceRTAControlNetObjectDetail;
    const UWORD method = message.mMethod;
    const char *name = GetName();
    int rta = -1;
    if ((rta = AnalyserOf(method, P::P_SOURCE_DATA)) >= 0)
    {
        NewSourceData(message, UBYTE(rta));
        return true;
    }
    // This object sends the last channel and does not receive it, so an incoming one is traced and
    // dropped.
    if ((rta = AnalyserOf(method, P::P_LAST_CHANNEL)) >= 0)
    {
        ERR_TRACE("EPM M_RTA_LAST_CHANNEL_START called for RTANumber: %d", rta);
        return true;
    }
    if ((rta = AnalyserOf(method, P::P_CURRENT_CHANNEL_SOURCE)) >= 0)
    {
        if (!LongEnough(message, KEY_LENGTH, name))
            return true;
        mActiveChannel[rta] = KeyAt(message, 0);
        PassOn(message);
        return true;
    }
    // The rack's smoothing, mirrored for the user interface.
    if (UWORD *alpha = RackAlpha(method))
    {
        if (LongEnough(message, 2, name))
        {
            *alpha = message.GetDataBufferUWORD(0);
            PassOn(message);
        }
        return true;
    }
    if (AnalyserOf(method, P::P_LF_DAMPING) >= 0)
    {
        ERR_TRACE("Should not connect to this param point");
        return true;
    }
    if (AnalyserOf(method, P::P_CONTROL_RESET) >= 0)
    {
        // The link carries it to the rack's reset of the analyser.
        if (LongEnough(message, 1, name))
            PassOn(message);
        return true;
    }
    if ((rta = AnalyserOf(method, P::P_FOLLOW_ENABLE)) >= 0)
    {
        NewFollowEnable(message, UBYTE(rta));
        return true;
    }
    // The length is tested before the byte is read, and the value before it is stored. An accepted
    // mode counts as a change even if it equals the old one.
    if (SLONG *mode = Mode(method))
    {
        if (LongEnough(message, 1, name) && IsModeTaken(method, message.GetDataBufferUBYTE(0)))
        {
            *mode = SLONG(message.GetDataBufferUBYTE(0));
            mChanged = true;
            PassOn(message);
        }
        return true;
    }
    // The two arrays are paired by position: entry n of the bases must be the parameter of entry n
    // of the flags.
    UBYTE *const flags[] = {mShowRMS, mShowCurrentPeak, mShowMax};
    const UWORD flagBases[] = {P::P_SHOW_RMS, P::P_SHOW_CURRENT_PEAK, P::P_SHOW_MAX};
    for (int kind = 0; kind < 3; ++kind)
    {
        if ((rta = AnalyserOf(method, flagBases[kind])) >= 0)
        {
            NewShowFlag(message, flags[kind], flagBases[kind], UBYTE(rta));
            return true;
        }
    }
    if ((rta = AnalyserOf(method, P::P_METER_DATA_PAUSED)) >= 0)
    {
        if (!LongEnough(message, 1, name))
            return true;
        // The message itself, passed on next, tells listeners about this analyser. The false
        // leaves PauseRTAMeterData to announce just the combined flag, if that changes.
        PauseRTAMeterData(UBYTE(rta), BoolAt(message, 0), false);
        PassOn(message);
        return true;
    }
    return false;
}

// Handles the parameters that exist once for both analysers, with the same meaning of the result
// as in HandlePerRTA.
bool cSurfaceRTAControlNetObject::HandleShared(cJTNetMessage &message)
{
    using namespace SurfaceRTAControlNetObjectDetail;
    const UWORD method = message.mMethod;
    const char *name = GetName();
    if (UWORD *word = SharedWord(method))
    {
        if (!LongEnough(message, 2, name))
            return true;
        *word = message.GetDataBufferUWORD(0);
        mChanged = true;
        PassOn(message);
        return true;
    }
    if (UBYTE *flag = SharedBool(method))
    {
        if (!LongEnough(message, 1, name))
            return true;
        *flag = BoolToUBYTE(BoolAt(message, 0));
        mChanged = true;
        PassOn(message);
        return true;
    }
    switch (method)
    {
    case P::P_CONTROLS_LINKED: NewControlsLinked(message); return true;
    case P::P_STATUS: SetStatus(message, 0); return true;
    case P::P_SELECTED_CHANNEL:
        // The selection is not passed on as it came; it goes out as the last channel of the
        // analysers that follow it.
        if (LongEnough(message, KEY_LENGTH, name))
        {
            const sChannelStripKey key = KeyAt(message, 0);
            SendSelectedChannel(key.mChannelStripType, key.mChannelStripNumber);
        }
        return true;
    case P::P_METER_DATA_PAUSED_ALL: NewPauseAll(message); return true;
    default: return false;
    }
}

void cSurfaceRTAControlNetObject::HandleStoreMethod(cJTNetMessage &message)
{
    namespace P = RTAControlProtocol;
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mEditorSuppression)
        {
            // The connected unit's surface decides; its listeners here
            // (the editor's mirror) hear the status instead.
            cJTNetMessage status = message;
            // The copy goes out as this object's own P_STATUS announcement, and the settings kept
            // here stay as they are.
            status.mConnectionId = INVALID_CONNECTION_ID;
            status.mDestination = INVALID_HANDLE;
            status.mSource = GetHandle();
            status.mMethod = P::P_STATUS;
            PassOn(status);
            return;
        }
        SetStatus(message, 0);
        return;
    case M_ALL_GET_CURRENT_STORE: SendStatus(message); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: Reset(); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // With tracking on and nothing changed since the mark was last cleared, the reply is an
        // empty M_REPLY_FAIL. Without tracking the full status is sent, changed or not.
        if (mTrackingChanges && !mChanged)
        {
            mMessage.SetLength(0);
            mMessage.mSource = GetHandle();
            SendReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
            return;
        }
        SendStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // An empty message switches tracking off, just as a zero does. In each case the mark is
        // cleared, so changes count from this moment.
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    case P::M_SET_RTA_STATUS:
        if (!SurfaceRTAControlNetObjectDetail::LongEnough(message, P::RTA_SELECTION_LENGTH, GetName()))
            return;
        // The selection of the analyser comes first in the message, so SetStatus starts reading
        // behind it, at RTA_SELECTION_LENGTH.
        ChooseRTA(message);
        SetStatus(message, P::RTA_SELECTION_LENGTH);
        return;
    case P::M_GET_RTA_STATUS:
        if (!SurfaceRTAControlNetObjectDetail::LongEnough(message, P::RTA_SELECTION_LENGTH, GetName()))
            return;
        ChooseRTA(message);
        SendStatus(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cSurfaceRTAControlNetObject::NewSourceData(cJTNetMessage &message, UBYTE rta)
{
    // Taken before the record is unpacked over it; without the old state an unlock could not be
    // recognised below.
    const bool wasLocked = mSourceData[rta].mChannelLocked;
    int cursor = 0;
    if (mSourceData[rta].UnpackMessage(message, cursor))
    {
        // Passed on as kept: a field the record refused goes no further.
        int kept = 0;
        // The kept record is packed back into the same message.
        mSourceData[rta].PackMessage(message, kept);
        PassOn(message);
    }
    // A record that was refused leaves the cursor where it was.
    if (cursor != sRTASourceData::SIZE_OF_DATA || mFollowEnable[rta] == 0)
        return;
    if (mSourceData[rta].mChannelLocked)
    {
        // A locked analyser cannot follow the selection.
        mFollowEnable[rta] = 0;
        AnnounceByte(UWORD(RTAControlProtocol::P_FOLLOW_ENABLE + rta), 0);
    }
    else if (wasLocked)
    {
        // Following can be switched on while the analyser is locked, and SendSelectedChannel skips
        // a locked one. The unlock therefore sends the remembered selection, so the analyser
        // catches up.
        SendSelectedChannel(mSelectedChannel.mChannelStripType, mSelectedChannel.mChannelStripNumber);
    }
}

void cSurfaceRTAControlNetObject::NewFollowEnable(cJTNetMessage &message, UBYTE rta)
{
    if (!SurfaceRTAControlNetObjectDetail::LongEnough(message, 1, GetName()))
        return;
    // Counted as a change even when the value stays, so a tracked scene
    // update carries it.
    mChanged = true;
    const bool follow = SurfaceRTAControlNetObjectDetail::BoolAt(message, 0);
    // An unchanged value is not passed on and does not send the selection again.
    if (follow == (mFollowEnable[rta] != 0))
        return;
    mFollowEnable[rta] = BoolToUBYTE(follow);
    PassOn(message);
    // The analyser takes the remembered selection at once instead of waiting for the next one.
    if (follow)
        SendSelectedChannel(mSelectedChannel.mChannelStripType, mSelectedChannel.mChannelStripNumber);
}

void cSurfaceRTAControlNetObject::NewShowFlag(cJTNetMessage &message, UBYTE *flags, UWORD base, UBYTE rta)
{
    if (!SurfaceRTAControlNetObjectDetail::LongEnough(message, 1, GetName()))
        return;
    // The flag is compared and stored at the controlling analyser, not at the one addressed.
    // Linked with master 1, a message for analyser 0 changes flags[1], is passed on for 0 and is
    // then announced for 1 as well.
    const UBYTE control = GetControlRTANumber(rta);
    if (!Valid(control))
        return;
    const UBYTE value = BoolToUBYTE(SurfaceRTAControlNetObjectDetail::BoolAt(message, 0));
    // Nothing goes out for a value already held, so two linked listeners that repeat each other's
    // value come to rest.
    if (flags[control] == value)
        return;
    flags[control] = value;
    mChanged = true;
    PassOn(message);
    const UBYTE alternative = GetControlAlternativeRTANumber(rta);
    if (Valid(alternative))
        AnnounceByte(UWORD(base + alternative), value);
}

void cSurfaceRTAControlNetObject::NewControlsLinked(const cJTNetMessage &message)
{
    namespace P = RTAControlProtocol;
    if (!SurfaceRTAControlNetObjectDetail::LongEnough(message, P::CONTROLS_LINKED_LENGTH, GetName()))
        return;
    const bool linked = SurfaceRTAControlNetObjectDetail::BoolAt(message, 0);
    const UBYTE master = message.GetDataBufferUBYTE(1);
    // NO_RTA is allowed and means linked without a master, where each analyser keeps its own
    // flags. Another number out of range is refused before any state changes, since the master is
    // later used as an index.
    if (!Valid(master) && master != NO_RTA)
    {
        ERR_TRACE("%s: linking with master %d refused", GetName(), int(master));
        return;
    }
    if (linked == mControlsLinked && master == mControlsMaster)
        return;
    mControlsLinked = linked;
    mControlsMaster = master;
    // Under suppression GetControlRTANumber ignores the link, so the flags in use stay the same.
    // SetEditorSuppressionActive announces them when the suppression ends.
    if (!mEditorSuppression)
        AnnounceShowFlags(message.mConnectionId, message.mSource);
}

// Brings both analysers to the common state and announces just those that differ. With analyser 0
// paused and 1 running, a pause of all announces analyser 1 and then passes the message on.
void cSurfaceRTAControlNetObject::NewPauseAll(cJTNetMessage &message)
{
    if (!SurfaceRTAControlNetObjectDetail::LongEnough(message, 1, GetName()))
        return;
    // Set directly and not through PauseRTAMeterData, which would announce the combined flag in
    // addition to the message passed on below.
    mPauseAll = SurfaceRTAControlNetObjectDetail::BoolAt(message, 0);
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
    {
        if (mPause[n] == mPauseAll)
            continue;
        mPause[n] = mPauseAll;
        AnnounceByte(UWORD(RTAControlProtocol::P_METER_DATA_PAUSED + n), BoolToUBYTE(mPauseAll));
    }
    PassOn(message);
}

void cSurfaceRTAControlNetObject::SendSelectedChannel(eChannelStripType type, UBYTE number)
{
    // Kept even if no analyser follows at the moment, because a later follow or unlock sends it
    // from here.
    mSelectedChannel = {type, number};
    for (int n = 0; n < NUMBER_OF_RTAS; ++n)
        if (mFollowEnable[n] != 0 && !mSourceData[n].mChannelLocked)
            AnnounceKey(UWORD(RTAControlProtocol::P_LAST_CHANNEL + n), mSelectedChannel);
}

// Changes one analyser's pause state; an unknown number or an unchanged state ends it without an
// announcement.
void cSurfaceRTAControlNetObject::PauseRTAMeterData(UBYTE rta, bool pause, bool announceOne)
{
    namespace P = RTAControlProtocol;
    if (!Valid(rta) || mPause[rta] == pause)
        return;
    mPause[rta] = pause;
    if (announceOne)
    {
        AnnounceByte(UWORD(P::P_METER_DATA_PAUSED + rta), BoolToUBYTE(pause));
        return;
    }
    // The combined flag is true while both are paused. If analyser 0 is paused already, pausing 1
    // turns it true and announces it; resuming either one turns it false and announces it again.
    const bool all = mPause[0] && mPause[1];
    if (all == mPauseAll)
        return;
    mPauseAll = all;
    AnnounceByte(P::P_METER_DATA_PAUSED_ALL, BoolToUBYTE(all));
}

// Answers a listener that has just linked to a parameter with its present value. The source method
// says which parameter is meant, and the destination method is the one the reply is sent to at the
// listener.
void cSurfaceRTAControlNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    using namespace SurfaceRTAControlNetObjectDetail;
    // Sends whatever mMessage holds, so its length and contents must be filled in before the call.
    const auto reply = [&] {
        mMessage.mSource = GetHandle();
        SendReply(connectionId, handle, destinationMethod);
    };
    const auto replyByte = [&](UBYTE value) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
        reply();
    };
    const auto replyWord = [&](UWORD value) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(value, 0);
        reply();
    };
    int rta = -1;
    if ((rta = AnalyserOf(sourceMethod, P::P_SOURCE_DATA)) >= 0)
    {
        mMessage.SetLength(sRTASourceData::SIZE_OF_DATA);
        int cursor = 0;
        mSourceData[rta].PackMessage(mMessage, cursor);
        reply();
        return;
    }
    if ((rta = AnalyserOf(sourceMethod, P::P_CURRENT_CHANNEL_SOURCE)) >= 0)
    {
        mMessage.SetLength(KEY_LENGTH);
        mMessage.SetDataBufferUBYTE(UBYTE(mActiveChannel[rta].mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(mActiveChannel[rta].mChannelStripNumber, 1);
        reply();
        return;
    }
    // The last channel and, further down, the control reset are passed along and not kept, so
    // there is no present value to reply with.
    if ((rta = AnalyserOf(sourceMethod, P::P_LAST_CHANNEL)) >= 0)
    {
        ERR_TRACE("UNO M_RTA_LAST_CHANNEL_START called for RTANumber: %d", rta);
        return;
    }
    if (AnalyserOf(sourceMethod, P::P_LF_DAMPING) >= 0)
    {
        ERR_TRACE("Should not connect to this param point");
        return;
    }
    if ((rta = AnalyserOf(sourceMethod, P::P_CONTROL_RESET)) >= 0)
    {
        ERR_TRACE("UNO M_RTA_CONTROL_RESET called for RTANumber: %d", rta);
        return;
    }
    if (const UWORD *alpha = RackAlpha(sourceMethod))
    {
        replyWord(*alpha);
        return;
    }
    if (const SLONG *mode = Mode(sourceMethod))
    {
        // The narrowing to a byte matches AnnounceSettings, so a new listener and an existing one
        // get the same form.
        replyByte(UBYTE(*mode));
        return;
    }
    // These flags have one element for each analyser and differ just in whose element answers.
    const std::pair<UWORD, const UBYTE *> flags[] = {
        {P::P_FOLLOW_ENABLE, mFollowEnable}, {P::P_SHOW_RMS, mShowRMS}, {P::P_SHOW_CURRENT_PEAK, mShowCurrentPeak},
        {P::P_SHOW_MAX, mShowMax}};
    for (const auto &flag : flags)
        if ((rta = AnalyserOf(sourceMethod, flag.first)) >= 0)
        {
            // The follow flags are each analyser's own; the show flags are
            // those of the analyser whose controls it uses.
            const UBYTE owner = flag.first == P::P_FOLLOW_ENABLE ? UBYTE(rta) : GetControlRTANumber(UBYTE(rta));
            replyByte(Valid(owner) ? flag.second[owner] : UBYTE(0));
            return;
        }
    if ((rta = AnalyserOf(sourceMethod, P::P_METER_DATA_PAUSED)) >= 0)
    {
        replyByte(BoolToUBYTE(mPause[rta]));
        return;
    }
    if (const UWORD *word = SharedWord(sourceMethod))
    {
        replyWord(*word);
        return;
    }
    if (const UBYTE *flag = SharedBool(sourceMethod))
    {
        replyByte(*flag);
        return;
    }
    switch (sourceMethod)
    {
    case P::P_METER_DATA_PAUSED_ALL: replyByte(BoolToUBYTE(mPauseAll)); return;
    case P::P_STATUS:
        // The link has no way to choose an analyser, so the status is packed with no specific one
        // set, whatever an earlier request left there.
        mSpecificRTA = NO_RTA;
        PackageStatus(mMessage);
        reply();
        return;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
}
