/*
 * Turns network messages about the two analysers into stored settings and Qt signals, and turns
 * user actions into messages. EntrypointMessage runs on the dispatch thread, decodes a message and
 * emits a NetworkUpdate signal; the queued NetworkSet slot then stores the value and emits the
 * matching Updated signal. Source data, meter data and the pause flags skip that queue and are
 * stored at once, under a mutex or as atomics. User changes are mostly posted back to the object,
 * so they take the same path as a message from a linked peer; the sonogram ranges are stored and
 * published directly.
 */
#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/PostToSelf.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ParameterInform.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"
#include "QVTCommon/Protocol/RTAControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SonogramImageManager.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace UIRTAControlManagerDetail
{
namespace P = RTAControlProtocol;

// The analyser of a per-analyser parameter, or -1.
int AnalyserOf(UWORD method, UWORD base)
{
    // The sum is an int, so it can't wrap. Method base + 1 gives 1 and base - 1 gives -1. Callers
    // index two-element arrays with the result, so the protocol's NUMBER_OF_RTAS must not exceed
    // the class's.
    return method >= base && method < base + P::NUMBER_OF_RTAS ? method - base : -1;
}

// Length gate to pass before any byte is read. Longer messages are accepted. Handlers return true
// after a failure here, so a short message counts as consumed and does not go on to cNetObject.
bool LongEnough(const cJTNetMessage &message, UWORD length)
{
    if (message.GetLength() >= length)
        return true;
    ERR_TRACE("RTA control message to 0x%04x of %d bytes dropped, %d needed", unsigned(message.mMethod),
              int(message.GetLength()), int(length));
    return false;
}

// This and the two readers below take the value at the start of the payload without checking the
// length, so LongEnough has to be called first.
UBYTE ByteOf(const cJTNetMessage &message) { return message.GetDataBufferUBYTE(0); }
bool BoolOf(const cJTNetMessage &message) { return UBYTEToBool(message.GetDataBufferUBYTE(0)); }
UWORD WordOf(const cJTNetMessage &message) { return message.GetDataBufferUWORD(0); }

// One queued link: source parameter = destination parameter unless given.
struct sLink
{
    UWORD mParameter;
    // Handed on as the last argument of the link request. It is true for exactly the parameters
    // that this class changes itself, through its UISet, Post and Set methods; a setting that
    // becomes editable here needs true as well.
    bool mBothWays;
};

namespace R = RTAControlProtocol;

// The links with the surface's RTA control, in the order they are queued
// (+ 1: the second RTA's).
constexpr sLink SURFACE_LINKS[] = {
    {UWORD(R::P_SOURCE_DATA), true},
    {UWORD(R::P_SOURCE_DATA + 1), true},
    {UWORD(R::P_CURRENT_CHANNEL_SOURCE), false},
    {UWORD(R::P_CURRENT_CHANNEL_SOURCE + 1), false},
    {UWORD(R::P_FOLLOW_ENABLE), false},
    {UWORD(R::P_VISUALISATION_MODE), true},
    {UWORD(R::P_SONOGRAM_MODE), true},
    {UWORD(R::P_SONOGRAM_DATA_TYPE), true},
    {UWORD(R::P_FOLLOW_ENABLE + 1), false},
    {UWORD(R::P_VISUALISATION_MODE + 1), true},
    {UWORD(R::P_SONOGRAM_MODE + 1), true},
    {UWORD(R::P_SONOGRAM_DATA_TYPE + 1), true},
    {UWORD(R::P_SONOGRAM_DB_RANGE_MIN), true},
    {UWORD(R::P_SONOGRAM_DB_RANGE_MAX), true},
    {UWORD(R::P_SONOGRAM_DIFFERENCE_DB_RANGE), true},
    {UWORD(R::P_PEQ_RTA_DB_RANGE_MIN), false},
    {UWORD(R::P_PEQ_RTA_DB_RANGE_MAX), false},
    {UWORD(R::P_PEQ_RTA_OPACITY), false},
    {UWORD(R::P_PEQ_RTA_TYPE), false},
    {UWORD(R::P_PEQ_RTA_SHOW_RTA), false},
    {UWORD(R::P_PEQ_RTA_TOP_Y_FRACTION), true},
    {UWORD(R::P_PEQ_RTA_BOTTOM_Y_FRACTION), true},
    {UWORD(R::P_SHOW_RMS), false},
    {UWORD(R::P_SHOW_CURRENT_PEAK), false},
    {UWORD(R::P_SHOW_MAX), false},
    {UWORD(R::P_METER_DATA_PAUSED), false},
    {UWORD(R::P_SHOW_RMS + 1), false},
    {UWORD(R::P_SHOW_CURRENT_PEAK + 1), false},
    {UWORD(R::P_SHOW_MAX + 1), false},
    {UWORD(R::P_METER_DATA_PAUSED + 1), false},
};
} // namespace UIRTAControlManagerDetail

// The order matters: the argument types are registered before the queued connections that carry
// them, and the connections and the image manager exist before the links are requested, because a
// linked message emits those signals or uses that pointer.
cUIRTAControlManager::cUIRTAControlManager(const char *name, const std::string &rackPrefix,
                                           const std::string &surfacePrefix)
    : QObject(nullptr), cNetObject(name, RTAControlProtocol::UI_RTA_CONTROL_PARAMETERS, false, false)
{
    // A queued connection copies its arguments by type name, so each non-built-in type in a
    // NetworkUpdate signal must be registered under the spelling the signal uses. Without this Qt
    // can't queue the call and the setting would not be stored.
    qRegisterMetaType<eRTAVisualisationMode>("eRTAVisualisationMode");
    qRegisterMetaType<eRTASonogramMode>("eRTASonogramMode");
    qRegisterMetaType<sRTASonogramMeterData::eRTASonogramDataType>("sRTASonogramMeterData::eRTASonogramDataType");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    // Starting values until a source message arrives: both analysers on number 0 of MAIN_CHANNEL,
    // differing in the first and last arguments.
    mSourceData[0].UpdateValues(false, sChannelStripKey{MAIN_CHANNEL, 0}, true, 0);
    mSourceData[1].UpdateValues(true, sChannelStripKey{MAIN_CHANNEL, 0}, true, 1);
    for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
    {
        mCurrentChannelSource[rta] = UNUSED_CHANNEL_KEY;
        // The array has no initialiser in the class, so the flags get their first value here,
        // before the links can deliver a message that reads them.
        mMeterDataPaused[rta].store(false);
    }
    mLatestMeterData.ResetData();
    ConnectNetworkSignals();
    mSonogramImageManager = new cSonogramImageManager(this);
    CreateAssignments(rackPrefix, surfacePrefix);
}

cUIRTAControlManager::~cUIRTAControlManager() = default;

void cUIRTAControlManager::ConnectNetworkSignals()
{
    using M = cUIRTAControlManager;
    // Forced rather than left automatic, so the slots run from the event loop of this object's
    // thread and in the order the signals were emitted.
    const auto queued = Qt::QueuedConnection;
    connect(this, &M::NetworkUpdateCurrentChannelSource, this, &M::NetworkSetCurrentChannelSource, queued);
    connect(this, &M::NetworkUpdateRTAControlsLinked, this, &M::NetworkSetRTAControlsLinked, queued);
    connect(this, &M::NetworkUpdateRTAFollowEnable, this, &M::NetworkSetRTAFollowEnable, queued);
    connect(this, &M::NetworkUpdateRTAVisualisationMode, this, &M::NetworkSetRTAVisualisationMode, queued);
    connect(this, &M::NetworkUpdatePEQRTADBRangeMin, this, &M::NetworkSetPEQRTADBRangeMin, queued);
    connect(this, &M::NetworkUpdatePEQRTADBRangeMax, this, &M::NetworkSetPEQRTADBRangeMax, queued);
    connect(this, &M::NetworkUpdatePEQRTAOpacity, this, &M::NetworkSetPEQRTAOpacity, queued);
    connect(this, &M::NetworkUpdatePEQRTAType, this, &M::NetworkSetPEQRTAType, queued);
    connect(this, &M::NetworkUpdatePEQRTAShowRTA, this, &M::NetworkSetPEQRTAShowRTA, queued);
    connect(this, &M::NetworkUpdatePEQRTATopYFraction, this, &M::NetworkSetPEQRTATopYFraction, queued);
    connect(this, &M::NetworkUpdatePEQRTABottomYFraction, this, &M::NetworkSetPEQRTABottomYFraction, queued);
    connect(this, &M::NetworkUpdateRTAShowRMS, this, &M::NetworkSetRTAShowRMS, queued);
    connect(this, &M::NetworkUpdateRTAShowCurrentPeak, this, &M::NetworkSetRTAShowCurrentPeak, queued);
    connect(this, &M::NetworkUpdateRTAShowMax, this, &M::NetworkSetRTAShowMax, queued);
    connect(this, &M::NetworkUpdateShowMaxRTAOnPeakLed, this, &M::NetworkSetShowMaxRTAOnPeakLed, queued);
    connect(this, &M::NetworkUpdateRTASonogramMode, this, &M::NetworkSetRTASonogramMode, queued);
    connect(this, &M::NetworkUpdateRTASonogramDataType, this, &M::NetworkSetRTASonogramDataType, queued);
    connect(this, &M::NetworkUpdateRTASonogramDBRangeMin, this, &M::NetworkSetRTASonogramDBRangeMin, queued);
    connect(this, &M::NetworkUpdateRTASonogramDBRangeMax, this, &M::NetworkSetRTASonogramDBRangeMax, queued);
    connect(this, &M::NetworkUpdateRTASonogramDifferenceDBRange, this, &M::NetworkSetRTASonogramDifferenceDBRange,
            queued);
}

// Requests the links that feed EntrypointMessage. The table's links use one parameter number at
// both ends; the repeater's and the bank switcher's numbers are mapped onto this object's own.
void cUIRTAControlManager::CreateAssignments(const std::string &rackPrefix, const std::string &surfacePrefix)
{
    using namespace UIRTAControlManagerDetail;
    const std::string self = GetName();
    // Plain links: the system builder waits for a peer that is not yet
    // registered, so the screen hears the surface and the rack whichever
    // comes up first.
    const std::string surface = surfacePrefix + P::SURFACE_RTA_CONTROL_NAME;
    for (const sLink &link : SURFACE_LINKS)
        RequestParameterLinkWithSyncByte(surface, link.mParameter, self, link.mParameter, 0xFF, link.mBothWays);
    RequestParameterLinkWithSyncByte(P::METERING_REPEATER_NAME, P::REPEATER_P_METER_DATA, self, P::P_METER_DATA, 0,
                                     false);
    RequestParameterLinkWithSyncByte(P::METERING_REPEATER_NAME, P::REPEATER_P_SONOGRAM_FRAME, self,
                                     P::P_SONOGRAM_FRAME, 0, false);
    // The bank switcher's peak band parameter arrives here as P_SHOW_MAX_RTA_ON_PEAK_LED, which
    // HandleShared reads as a bool.
    RequestParameterLinkWithSyncByte(surfacePrefix + BankSwitcherProtocol::OBJECT_NAME,
                                     P::BANK_SWITCHER_P_RTA_PEAK_BAND, self, P::P_SHOW_MAX_RTA_ON_PEAK_LED, 0xFF, false);
    // The only link to the rack. It goes both ways because PostRTAControlsLinked changes the value
    // from this side.
    RequestParameterLinkWithSyncByte(rackPrefix + P::RACK_RTA_CONTROL_NAME, P::P_CONTROLS_LINKED, self,
                                     P::P_CONTROLS_LINKED, 0xFF, true);
}

sRTASourceData cUIRTAControlManager::GetRTASourceData(UBYTE rta) const
{
    if (rta >= NUMBER_OF_RTAS)
    {
        ERR_TRACE("GetRTASourceData: %d out of range", int(rta));
        // An analyser number out of range yields a default-constructed record, so callers get a
        // value in every case.
        return sRTASourceData();
    }
    // NetworkExtractRTASourceData writes the record on the dispatch thread. The returned copy is
    // made before the lock is released, so it can't mix two updates.
    QMutexLocker lock(&mSourceDataMutex);
    return mSourceData[rta];
}

sChannelStripKey cUIRTAControlManager::GetCurrentChannelSource(UBYTE rta) const
{
    if (rta >= NUMBER_OF_RTAS)
    {
        ERR_TRACE("GetCurrentChannelSource: %d out of range", int(rta));
        return UNUSED_CHANNEL_KEY;
    }
    // No lock is needed on the GUI thread, because the queued slot that writes this runs there
    // too.
    return mCurrentChannelSource[rta];
}

// The leading :: picks the free function; the plain name would find this member instead.
void cUIRTAControlManager::PostToSelf(UWORD method, const UBYTE *payload, UWORD length)
{
    ::PostToSelf(*this, method, payload, length);
}

void cUIRTAControlManager::PostByteToSelf(UWORD method, UBYTE value)
{
    PostToSelf(method, &value, 1);
}

void cUIRTAControlManager::PostWordToSelf(UWORD method, UWORD value)
{
    // High byte first, whatever the host's byte order: 0x1234 is sent as 0x12, 0x34. WordOf reads
    // the value back when the message is handled.
    const UBYTE bytes[2] = {UBYTE(value >> 8), UBYTE(value)};
    PostToSelf(method, bytes, 2);
}

// Leaves mSourceData alone. The posted record comes back through NetworkExtractRTASourceData,
// which stores it, emits RTASourceDataUpdated and informs the linked objects.
void cUIRTAControlManager::UISetRTASourceData(UBYTE rta, const sRTASourceData &data)
{
    if (rta >= NUMBER_OF_RTAS)
    {
        ERR_TRACE("UISetRTASourceData: %d out of range", int(rta));
        return;
    }
    cJTNetMessage packed(sRTASourceData::SIZE_OF_DATA);
    // The length is set by hand because GetLength below decides how much is posted, and the
    // receiving side drops anything shorter than SIZE_OF_DATA.
    packed.SetLength(sRTASourceData::SIZE_OF_DATA);
    int cursor = 0;
    data.PackMessage(packed, cursor);
    PostToSelf(UWORD(RTAControlProtocol::P_SOURCE_DATA + rta), packed.GetDataBuffer(), packed.GetLength());
}

void cUIRTAControlManager::PostRTAControlsLinked(UBYTE master, bool linked)
{
    // Flag first, then master, the order in which HandleShared reads them. Unlinking discards the
    // caller's master: (1, false) sends NO_CONTROLS_MASTER, not 1.
    const UBYTE bytes[2] = {BoolToUBYTE(linked), linked ? master : RTAControlProtocol::NO_CONTROLS_MASTER};
    PostToSelf(RTAControlProtocol::P_CONTROLS_LINKED, bytes, 2);
}

// The stored fraction changes only when the message returns through HandleShared, which also
// informs the surface; the bottom fraction works the same way.
void cUIRTAControlManager::PostPEQRTATopYFraction(UWORD fraction)
{
    PostWordToSelf(RTAControlProtocol::P_PEQ_RTA_TOP_Y_FRACTION, fraction);
}

void cUIRTAControlManager::PostPEQRTABottomYFraction(UWORD fraction)
{
    PostWordToSelf(RTAControlProtocol::P_PEQ_RTA_BOTTOM_Y_FRACTION, fraction);
}

void cUIRTAControlManager::PostRTAVisualisationMode(UBYTE rta, eRTAVisualisationMode mode)
{
    // The analyser number is added to the parameter number, so without this check an rta of 2
    // would address a parameter outside the visualisation pair. Such calls are ignored without a
    // trace, here and in the two methods below.
    if (rta < NUMBER_OF_RTAS)
        PostByteToSelf(UWORD(RTAControlProtocol::P_VISUALISATION_MODE + rta), UBYTE(mode));
}

void cUIRTAControlManager::PostRTASonogramMode(UBYTE rta, eRTASonogramMode mode)
{
    if (rta < NUMBER_OF_RTAS)
        PostByteToSelf(UWORD(RTAControlProtocol::P_SONOGRAM_MODE + rta), UBYTE(mode));
}

void cUIRTAControlManager::PostRTASonogramDataType(UBYTE rta, sRTASonogramMeterData::eRTASonogramDataType type)
{
    if (rta < NUMBER_OF_RTAS)
        PostByteToSelf(UWORD(RTAControlProtocol::P_SONOGRAM_DATA_TYPE + rta), UBYTE(type));
}

void cUIRTAControlManager::InformGain(UWORD method, GAIN gain)
{
    // Held until the publish has returned. The callers emit their signals afterwards, so slots
    // connected to those signals don't run under this lock.
    cSyscallPollLocker lock;
    ParameterInform::PublishWord(*this, method, GainToUWORD(gain));
}

// Handles each end on its own, so only what changed is published and signalled. Going from (-100,
// 50) to (-100, 80) publishes and emits the maximum alone.
void cUIRTAControlManager::SetRTASonogramDBRange(short minimum, short maximum)
{
    const bool minimumChanged = minimum != mSonogramDBRangeMin;
    if (minimumChanged)
    {
        mSonogramDBRangeMin = minimum;
        InformGain(RTAControlProtocol::P_SONOGRAM_DB_RANGE_MIN, minimum);
    }
    const bool maximumChanged = maximum != mSonogramDBRangeMax;
    if (maximumChanged)
    {
        mSonogramDBRangeMax = maximum;
        InformGain(RTAControlProtocol::P_SONOGRAM_DB_RANGE_MAX, maximum);
    }
    // Emitted only once both ends are stored, so a slot that reads the getters sees the new pair
    // and not one new and one old end.
    if (minimumChanged)
        emit RTASonogramDBRangeMinUpdated(minimum);
    if (maximumChanged)
        emit RTASonogramDBRangeMaxUpdated(maximum);
}

void cUIRTAControlManager::SetRTASonogramDifferenceDBRange(short range)
{
    // Besides saving traffic, this ends the loop when a control answers the signal by setting the
    // same range again.
    if (range == mSonogramDifferenceDBRange)
        return;
    mSonogramDifferenceDBRange = range;
    InformGain(RTAControlProtocol::P_SONOGRAM_DIFFERENCE_DB_RANGE, range);
    emit RTASonogramDifferenceDBRangeUpdated(range);
}

// Local to the user interface: nothing is posted or published. Any non-zero value counts as true,
// so 0 to 5 emits the signal and 5 to 7 does not.
void cUIRTAControlManager::PEQRTASetAdjustingPosition(UBYTE adjusting)
{
    const bool value = adjusting != 0;
    if (value == mPEQRTAAdjustingPosition)
        return;
    mPEQRTAAdjustingPosition = value;
    emit PEQRTAAdjustingPosition(value);
}

void cUIRTAControlManager::SetUIMeterDataToLatest(sRTACombinedMeterData &data) const
{
    // NewMeterData fills the record on the dispatch thread; the lock keeps the caller from copying
    // a half-unpacked one.
    QMutexLocker lock(&mMeterMutex);
    data = mLatestMeterData;
}

GAIN cUIRTAControlManager::GetRTASourceMeterPeak(UBYTE rta) const
{
    // NO_PEAK is also the answer before the first meter message and just after a source change, so
    // callers treat all three cases alike.
    if (rta >= NUMBER_OF_RTAS)
        return NO_PEAK;
    QMutexLocker lock(&mMeterMutex);
    return mHeldPeak[rta];
}

// Both handlers return true for a message they recognised, even one dropped as too short. Only
// numbers that neither knows reach the base class.
void cUIRTAControlManager::EntrypointMessage(cJTNetMessage &message)
{
    if (HandlePerAnalyser(message) || HandleShared(message))
        return;
    cNetObject::EntrypointMessage(message);
}

// Tries each per-analyser pair in turn and returns false if the number belongs to none. The
// number's offset from the pair's base is the analyser.
bool cUIRTAControlManager::HandlePerAnalyser(cJTNetMessage &message)
{
    using namespace UIRTAControlManagerDetail;
    const UWORD method = message.mMethod;
    int rta = -1;
    if ((rta = AnalyserOf(method, P::P_SOURCE_DATA)) >= 0)
    {
        NetworkExtractRTASourceData(message, UBYTE(rta));
        return true;
    }
    if ((rta = AnalyserOf(method, P::P_CURRENT_CHANNEL_SOURCE)) >= 0)
    {
        if (LongEnough(message, P::CURRENT_CHANNEL_SOURCE_LENGTH))
            NewCurrentChannelSource(message, UBYTE(rta));
        return true;
    }
    // Stored here and not through a queued signal, so the pause already applies to the next meter
    // or sonogram message on this thread. No signal tells of the change.
    if ((rta = AnalyserOf(method, P::P_METER_DATA_PAUSED)) >= 0)
    {
        if (LongEnough(message, 1))
            mMeterDataPaused[rta].store(BoolOf(message));
        return true;
    }
    // The rest of the per-analyser settings are one byte each; the modes
    // are passed on to the other listeners.
    const std::pair<UWORD, int> bases[] = {{P::P_FOLLOW_ENABLE, 0},     {P::P_VISUALISATION_MODE, 1},
                                           {P::P_SONOGRAM_MODE, 2},     {P::P_SONOGRAM_DATA_TYPE, 3},
                                           {P::P_SHOW_RMS, 4},          {P::P_SHOW_CURRENT_PEAK, 5},
                                           {P::P_SHOW_MAX, 6}};
    // The second member of each pair only selects the case below, so the table and the switch have
    // to be changed together.
    for (const auto &base : bases)
    {
        if ((rta = AnalyserOf(method, base.first)) < 0)
            continue;
        if (!LongEnough(message, 1))
            return true;
        const UBYTE n = UBYTE(rta);
        const UBYTE value = ByteOf(message);
        // Cases that return belong to one-way links. Cases that break go on to InformOtherObjects,
        // because their links run both ways.
        switch (base.second)
        {
        case 0:
            emit NetworkUpdateRTAFollowEnable(n, BoolOf(message));
            return true;
        case 1:
            emit NetworkUpdateRTAVisualisationMode(n, eRTAVisualisationMode(value));
            break;
        case 2:
            emit NetworkUpdateRTASonogramMode(n, eRTASonogramMode(value));
            break;
        case 3:
            emit NetworkUpdateRTASonogramDataType(n, sRTASonogramMeterData::eRTASonogramDataType(value));
            break;
        case 4:
            emit NetworkUpdateRTAShowRMS(n, BoolOf(message));
            return true;
        case 5:
            emit NetworkUpdateRTAShowCurrentPeak(n, BoolOf(message));
            return true;
        default:
            emit NetworkUpdateRTAShowMax(n, BoolOf(message));
            return true;
        }
        // This is how a mode posted by the user interface reaches the surface:
        // PostRTAVisualisationMode only sends the message to this object, and handling it passes
        // it on.
        InformOtherObjects(message);
        return true;
    }
    return false;
}

// Works in two stages: the first switch finishes everything except the two-byte settings, which
// break out to a common length check and a second switch. A new word setting needs a case in both,
// since the second one's default takes whatever is left as the bottom fraction.
bool cUIRTAControlManager::HandleShared(cJTNetMessage &message)
{
    using namespace UIRTAControlManagerDetail;
    switch (message.mMethod)
    {
    case P::P_CONTROLS_LINKED:
        if (!LongEnough(message, P::CONTROLS_LINKED_LENGTH))
            return true;
        // Byte 0 is the flag and byte 1 the master, as PostRTAControlsLinked packs them. Both
        // travel in one signal so the slot stores them together.
        emit NetworkUpdateRTAControlsLinked(BoolOf(message), message.GetDataBufferUBYTE(1));
        InformOtherObjects(message);
        return true;
    case P::P_METER_DATA:
        NewMeterData(message);
        return true;
    case P::P_SONOGRAM_FRAME:
    {
        // Takes the flags once per frame, so the image manager works with one fixed pair even
        // though they are atomics.
        const bool paused[NUMBER_OF_RTAS] = {mMeterDataPaused[0].load(), mMeterDataPaused[1].load()};
        mSonogramImageManager->UpdateFrameData(paused, message);
        return true;
    }
    case P::P_SONOGRAM_DB_RANGE_MIN:
    case P::P_SONOGRAM_DB_RANGE_MAX:
    case P::P_SONOGRAM_DIFFERENCE_DB_RANGE:
    case P::P_PEQ_RTA_DB_RANGE_MIN:
    case P::P_PEQ_RTA_DB_RANGE_MAX:
    case P::P_PEQ_RTA_OPACITY:
    case P::P_PEQ_RTA_TOP_Y_FRACTION:
    case P::P_PEQ_RTA_BOTTOM_Y_FRACTION:
        break;
    case P::P_PEQ_RTA_TYPE:
    case P::P_PEQ_RTA_SHOW_RTA:
    case P::P_SHOW_MAX_RTA_ON_PEAK_LED:
        if (!LongEnough(message, 1))
            return true;
        if (message.mMethod == P::P_PEQ_RTA_TYPE)
            emit NetworkUpdatePEQRTAType(BoolOf(message));
        else if (message.mMethod == P::P_PEQ_RTA_SHOW_RTA)
            emit NetworkUpdatePEQRTAShowRTA(BoolOf(message));
        else
            emit NetworkUpdateShowMaxRTAOnPeakLed(BoolOf(message));
        return true;
    default:
        return false;
    }
    // The word settings.
    if (!LongEnough(message, 2))
        return true;
    const UWORD word = WordOf(message);
    switch (message.mMethod)
    {
    // The sonogram ranges are gains, converted back from the form InformGain sends. They are not
    // passed on from here, because SetRTASonogramDBRange publishes a local change itself.
    case P::P_SONOGRAM_DB_RANGE_MIN:
        emit NetworkUpdateRTASonogramDBRangeMin(UWORDToGain(word));
        break;
    case P::P_SONOGRAM_DB_RANGE_MAX:
        emit NetworkUpdateRTASonogramDBRangeMax(UWORDToGain(word));
        break;
    case P::P_SONOGRAM_DIFFERENCE_DB_RANGE:
        emit NetworkUpdateRTASonogramDifferenceDBRange(UWORDToGain(word));
        break;
    case P::P_PEQ_RTA_DB_RANGE_MIN:
        // The PEQ ranges stay raw words and are not converted to gains.
        emit NetworkUpdatePEQRTADBRangeMin(word);
        break;
    case P::P_PEQ_RTA_DB_RANGE_MAX:
        emit NetworkUpdatePEQRTADBRangeMax(word);
        break;
    case P::P_PEQ_RTA_OPACITY:
        emit NetworkUpdatePEQRTAOpacity(word);
        break;
    case P::P_PEQ_RTA_TOP_Y_FRACTION:
        // Passed on after the signal, since this link goes both ways and a locally posted fraction
        // reaches the surface only from here.
        emit NetworkUpdatePEQRTATopYFraction(word);
        InformOtherObjects(message);
        break;
    default:
        emit NetworkUpdatePEQRTABottomYFraction(word);
        InformOtherObjects(message);
        break;
    }
    return true;
}

void cUIRTAControlManager::NetworkExtractRTASourceData(cJTNetMessage &message, UBYTE rta)
{
    if (!UIRTAControlManagerDetail::LongEnough(message, sRTASourceData::SIZE_OF_DATA))
        return;
    // Unpacked into a local record first, so a record rejected by the cursor check below leaves
    // the stored one untouched.
    sRTASourceData received;
    int cursor = 0;
    received.UnpackMessage(message, cursor);
    if (cursor != sRTASourceData::SIZE_OF_DATA)
        return; // another version, traced by the record
    // Carries the result out of the locked block. Emitting under the lock would deadlock a
    // directly connected slot that calls GetRTASourceData, because QMutex is not recursive by
    // default.
    bool changed = false;
    {
        QMutexLocker lock(&mSourceDataMutex);
        if (received != mSourceData[rta])
        {
            mSourceData[rta] = received;
            changed = true;
        }
    }
    if (changed)
        emit RTASourceDataUpdated(rta);
    // Done for a repeated record too; only the signal is held back when nothing changed.
    InformOtherObjects(message);
}

// Forgets the peaks of the old channel so they aren't held over the new one. This happens here and
// not in the queued slot, so the next meter message already starts a fresh history. The caller has
// checked that both bytes are there.
void cUIRTAControlManager::NewCurrentChannelSource(const cJTNetMessage &message, UBYTE rta)
{
    {
        QMutexLocker lock(&mMeterMutex);
        mPeakHistory[rta].clear();
        mHeldPeak[rta] = NO_PEAK;
    }
    emit NetworkUpdateCurrentChannelSource(rta, eChannelStripType(message.GetDataBufferUBYTE(0)),
                                           message.GetDataBufferUBYTE(1));
}

// Unpacks the new levels, extends each analyser's history and recomputes its held peak under one
// lock, so readers see the three in step.
void cUIRTAControlManager::NewMeterData(const cJTNetMessage &message)
{
    const bool paused[NUMBER_OF_RTAS] = {mMeterDataPaused[0].load(), mMeterDataPaused[1].load()};
    {
        QMutexLocker lock(&mMeterMutex);
        UWORD cursor = 0;
        mLatestMeterData.SelectivelyUnpackMessage(paused, message, cursor);
        // Leaves before the histories are touched and without a signal, so a rejected message
        // can't alter a held peak.
        if (cursor != sRTACombinedMeterData::SIZE_OF_DATA)
            return; // short or of another version, traced by the record
        for (int rta = 0; rta < NUMBER_OF_RTAS; ++rta)
        {
            QList<GAIN> &history = mPeakHistory[rta];
            history.append(mLatestMeterData.mRTAData[rta].mSourceLevel);
            // Trimmed after the append: the 26th level pushes out the first and 25 remain.
            if (history.size() > PEAK_HISTORY_LENGTH)
                history.removeFirst();
            // The history holds at least the level just added, so the iterator can be
            // dereferenced. Levels 5, 9, 3 hold 9 until the 25th message after the 9 pushes it
            // out.
            mHeldPeak[rta] = *std::max_element(history.cbegin(), history.cend());
        }
    }
    // Emitted after the lock is released, so that a directly connected slot can call
    // SetUIMeterDataToLatest, which takes the same mutex.
    emit RTAMeterDataUpdated();
}

void cUIRTAControlManager::NetworkSetCurrentChannelSource(UBYTE rta, eChannelStripType type, UBYTE number)
{
    // The slot is public, so the number is checked again here even though HandlePerAnalyser only
    // sends valid ones.
    if (rta >= NUMBER_OF_RTAS)
        return;
    mCurrentChannelSource[rta] = sChannelStripKey{type, number};
    emit RTACurrentChannelSourceUpdated(rta);
}

// Drops repeats, but compares both values: a change of master while the controls stay linked is
// still signalled.
void cUIRTAControlManager::NetworkSetRTAControlsLinked(bool linked, UBYTE master)
{
    if (linked == mControlsLinked && master == mControlsMaster)
        return;
    mControlsLinked = linked;
    mControlsMaster = master;
    emit RTAControlsLinkedUpdated(linked, master);
}

// Like the setters below, this stores before it emits, so a slot that reads the getter sees the
// new value. Repeated values are signalled again.
void cUIRTAControlManager::NetworkSetRTAFollowEnable(UBYTE rta, bool follow)
{
    mFollowEnable[Index(rta)] = follow;
    emit RTAFollowEnableUpdated(rta, follow);
}

void cUIRTAControlManager::NetworkSetRTAVisualisationMode(UBYTE rta, eRTAVisualisationMode mode)
{
    mVisualisationMode[Index(rta)] = mode;
    emit RTAVisualisationModeUpdated(rta, mode);
}

void cUIRTAControlManager::NetworkSetPEQRTADBRangeMin(UWORD value)
{
    mPEQRTADBRangeMin = value;
    emit PEQRTADBRangeMinUpdated(value);
}

void cUIRTAControlManager::NetworkSetPEQRTADBRangeMax(UWORD value)
{
    mPEQRTADBRangeMax = value;
    emit PEQRTADBRangeMaxUpdated(value);
}

void cUIRTAControlManager::NetworkSetPEQRTAOpacity(UWORD value)
{
    mPEQRTAOpacity = value;
    emit PEQRTAOpacityUpdated(value);
}

void cUIRTAControlManager::NetworkSetPEQRTAType(bool value)
{
    mPEQRTAType = value;
    emit PEQRTATypeUpdated(value);
}

void cUIRTAControlManager::NetworkSetPEQRTAShowRTA(bool value)
{
    mPEQRTAShowRTA = value;
    emit PEQRTAShowRTAUpdated(value);
}

// Also the end of the path for a fraction posted by PostPEQRTATopYFraction.
void cUIRTAControlManager::NetworkSetPEQRTATopYFraction(UWORD value)
{
    mPEQRTATopYFraction = value;
    emit PEQRTATopYFractionUpdated(value);
}

void cUIRTAControlManager::NetworkSetPEQRTABottomYFraction(UWORD value)
{
    mPEQRTABottomYFraction = value;
    emit PEQRTABottomYFractionUpdated(value);
}

void cUIRTAControlManager::NetworkSetRTAShowRMS(UBYTE rta, bool value)
{
    mShowRMS[Index(rta)] = value;
    emit RTAShowRMSUpdated(rta, value);
}

void cUIRTAControlManager::NetworkSetRTAShowCurrentPeak(UBYTE rta, bool value)
{
    mShowCurrentPeak[Index(rta)] = value;
    emit RTAShowCurrentPeakUpdated(rta, value);
}

void cUIRTAControlManager::NetworkSetRTAShowMax(UBYTE rta, bool value)
{
    mShowMax[Index(rta)] = value;
    emit RTAShowMaxUpdated(rta, value);
}

// One switch for both analysers, fed by the bank switcher link and not by the surface's RTA
// control.
void cUIRTAControlManager::NetworkSetShowMaxRTAOnPeakLed(bool value)
{
    mShowMaxRTAOnPeakLed = value;
    emit ShowMaxRTAOnPeakLedUpdated(value);
}

void cUIRTAControlManager::NetworkSetRTASonogramMode(UBYTE rta, eRTASonogramMode mode)
{
    mSonogramMode[Index(rta)] = mode;
    emit RTASonogramModeUpdated(rta, mode);
}

void cUIRTAControlManager::NetworkSetRTASonogramDataType(UBYTE rta,
                                                         sRTASonogramMeterData::eRTASonogramDataType type)
{
    mSonogramDataType[Index(rta)] = type;
    emit RTASonogramDataTypeUpdated(rta, type);
}

// Unlike SetRTASonogramDBRange, this doesn't publish: the value came in as a message, and
// publishing it would send it back out. The two setters below follow the same rule.
void cUIRTAControlManager::NetworkSetRTASonogramDBRangeMin(short value)
{
    mSonogramDBRangeMin = value;
    emit RTASonogramDBRangeMinUpdated(value);
}

void cUIRTAControlManager::NetworkSetRTASonogramDBRangeMax(short value)
{
    mSonogramDBRangeMax = value;
    emit RTASonogramDBRangeMaxUpdated(value);
}

void cUIRTAControlManager::NetworkSetRTASonogramDifferenceDBRange(short value)
{
    mSonogramDifferenceDBRange = value;
    emit RTASonogramDifferenceDBRangeUpdated(value);
}
