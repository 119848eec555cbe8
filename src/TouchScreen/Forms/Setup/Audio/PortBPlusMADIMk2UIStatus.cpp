/*
 * Mirrors the status and configuration of a MADI Mk2 card for its settings page and sends the
 * page's edits back. Incoming messages pass from EntrypointMessage through a signal to
 * SetMADIStatus or SetConfig, which store the values and emit a change signal for each one that
 * differs. The setters work the other way: they edit the same stored configuration, bring related
 * routing into line, and call SendConfig, which publishes the configuration as a whole. Two rules
 * shape the routing: the links of a redundant pair act as one, and a 48 kHz link works on even/odd
 * pairs of blocks.
 */
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"

#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Processing/ProcessingLinks.h"

namespace PortBPlusMADIMk2UIStatusDetail
{
using tSignal = void (cPortBPlusMADIMk2UIStatus::*)(UBYTE);

// The change signals of the status flags, in the order of the message.
constexpr tSignal STATUS_FLAG_SIGNALS[] = {
    &cPortBPlusMADIMk2UIStatus::StatusSymbolErrorChanged,     &cPortBPlusMADIMk2UIStatus::StatusSignalOKChanged,
    &cPortBPlusMADIMk2UIStatus::StatusClockOKChanged,         &cPortBPlusMADIMk2UIStatus::StatusStreamLockChanged,
    &cPortBPlusMADIMk2UIStatus::StatusStreamOKChanged,        &cPortBPlusMADIMk2UIStatus::StatusParityErrorChanged,
    &cPortBPlusMADIMk2UIStatus::StatusParityInvertedChanged,  &cPortBPlusMADIMk2UIStatus::StatusParityStuckLowChanged,
    &cPortBPlusMADIMk2UIStatus::StatusParityStuckHighChanged, &cPortBPlusMADIMk2UIStatus::StatusValidInvertedChanged,
    &cPortBPlusMADIMk2UIStatus::StatusActiveInvertedChanged,
};
// The change signals of the ignore switches, in the order of the message.
constexpr tSignal IGNORE_FLAG_SIGNALS[] = {
    &cPortBPlusMADIMk2UIStatus::IgnoreParityChanged,
    &cPortBPlusMADIMk2UIStatus::IgnoreValidChanged,
    &cPortBPlusMADIMk2UIStatus::IgnoreActiveChanged,
    &cPortBPlusMADIMk2UIStatus::IgnoreSymbolErrorsChanged,
};

// Configuration message layout.
constexpr int REDUNDANT_OFFSET = 0;
// One byte per entry: redundancy by pair from 0, source link by block from 4, start block by link
// from 8. SetConfig and SendConfig share these offsets, so a change here alters both directions at
// once.
constexpr int BLOCK_SOURCE_OFFSET = 4;
constexpr int START_BLOCK_OFFSET = 8;
constexpr int LINK_SETTINGS_OFFSET = 16;
// A link's record holds its ignore flags and then its rate mode. Link 0 starts at 16 and link 1 at
// 16 + 5 = 21.
constexpr int LINK_SETTINGS_BYTES = 5;

// Pair 1 consists of links 2 and 3. The even link is the one that stands for the pair when it is
// redundant.
UBYTE EvenLink(UBYTE pair)
{
    return UBYTE(2 * pair);
}
UBYTE OddLink(UBYTE pair)
{
    return UBYTE(2 * pair + 1);
}
bool PairInRange(UBYTE pair)
{
    if (pair < cPortBPlusMADIMk2UIStatus::LINK_PAIRS)
        return true;
    ERR_TRACE("Link pair index out of range %d", int(pair));
    return false;
}
bool BlockInRange(UBYTE block)
{
    if (block < cPortBPlusMADIMk2UIStatus::BLOCKS)
        return true;
    ERR_TRACE("Input block index out of range %d", int(block));
    return false;
}
} // namespace PortBPlusMADIMk2UIStatusDetail

cPortBPlusMADIMk2UIStatus::cPortBPlusMADIMk2UIStatus(const char *name, const char *cardObjectName)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
{
    // Connected before the links are requested, so the first message finds its slot in place. With
    // Qt's default connection type the slot runs in this object's thread, and is queued if the
    // signal comes from another one.
    connect(this, &cPortBPlusMADIMk2UIStatus::SetMADIStatusSignal, this, &cPortBPlusMADIMk2UIStatus::SetMADIStatus);
    connect(this, &cPortBPlusMADIMk2UIStatus::SetConfigSignal, this, &cPortBPlusMADIMk2UIStatus::SetConfig);
    CreateAssignments(cardObjectName);
}

// Its form holds it through tNetObjectPtr, which takes it out of the router
// before this runs.
cPortBPlusMADIMk2UIStatus::~cPortBPlusMADIMk2UIStatus() = default;

void cPortBPlusMADIMk2UIStatus::CreateAssignments(const char *cardObjectName)
{
    // Building a std::string from a null pointer is undefined, so null becomes an empty name and
    // ends in the return below.
    const std::string card = cardObjectName ? cardObjectName : "";
    const std::string own = ProcessingLinks::NameOf(this);
    if (card.empty() || own.empty())
        return;
    // The card's object may come after this client, which is made once the
    // slot table reports the card: the builder waits for it rather than
    // dropping the links.
    cSyscallPollLocker lock;
    // The status is only received here, while the configuration travels both ways: SetConfig takes
    // it in and SendConfig publishes it on the same parameter.
    RequestParameterLink(card, OptionCardProtocol::MADI_MK2_STATUS_P_LINK_STATUS, own, P_LINK_STATUS, false, false);
    RequestParameterLink(card, OptionCardProtocol::MADI_MK2_STATUS_P_CONFIGURATION, own, P_CONFIGURATION, true, true);
}

void cPortBPlusMADIMk2UIStatus::EntrypointMessage(cJTNetMessage &message)
{
    // The messages are not handled here but passed on as signals, so the stored state is changed
    // in the slots. Other parameters go to the base class.
    if (message.mMethod == P_LINK_STATUS)
        emit SetMADIStatusSignal(message);
    else if (message.mMethod == P_CONFIGURATION)
        emit SetConfigSignal(message);
    else
        cNetObject::EntrypointMessage(message);
}

bool cPortBPlusMADIMk2UIStatus::LinkInRange(UBYTE link)
{
    if (link < LINKS)
        return true;
    ERR_TRACE("Link index out of range %d", int(link));
    return false;
}

bool cPortBPlusMADIMk2UIStatus::StatusFlag(UBYTE link, eStatusFlag flag) const
{
    // The range test comes first, so a bad index is traced and answers false without touching the
    // array.
    return LinkInRange(link) && mStatus[link].mFlags[flag];
}

bool cPortBPlusMADIMk2UIStatus::IgnoreFlag(UBYTE link, eIgnoreFlag flag) const
{
    return LinkInRange(link) && mLinks[link].mIgnore[flag];
}

UBYTE cPortBPlusMADIMk2UIStatus::GetStatusChannelCount(UBYTE link) const
{
    return LinkInRange(link) ? mStatus[link].mChannelCount : 0;
}
bool cPortBPlusMADIMk2UIStatus::GetStatusSymbolError(UBYTE link) const
{
    return StatusFlag(link, SYMBOL_ERROR);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusSignalOK(UBYTE link) const
{
    return StatusFlag(link, SIGNAL_OK);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusClockOK(UBYTE link) const
{
    return StatusFlag(link, CLOCK_OK);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusStreamLock(UBYTE link) const
{
    return StatusFlag(link, STREAM_LOCK);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusStreamOK(UBYTE link) const
{
    return StatusFlag(link, STREAM_OK);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusParityError(UBYTE link) const
{
    return StatusFlag(link, PARITY_ERROR);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusParityInverted(UBYTE link) const
{
    return StatusFlag(link, PARITY_INVERTED);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusParityStuckLow(UBYTE link) const
{
    return StatusFlag(link, PARITY_STUCK_LOW);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusParityStuckHigh(UBYTE link) const
{
    return StatusFlag(link, PARITY_STUCK_HIGH);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusValidInverted(UBYTE link) const
{
    return StatusFlag(link, VALID_INVERTED);
}
bool cPortBPlusMADIMk2UIStatus::GetStatusActiveInverted(UBYTE link) const
{
    return StatusFlag(link, ACTIVE_INVERTED);
}
bool cPortBPlusMADIMk2UIStatus::GetIgnoreParity(UBYTE link) const
{
    return IgnoreFlag(link, IGNORE_PARITY);
}
bool cPortBPlusMADIMk2UIStatus::GetIgnoreValid(UBYTE link) const
{
    return IgnoreFlag(link, IGNORE_VALID);
}
bool cPortBPlusMADIMk2UIStatus::GetIgnoreActive(UBYTE link) const
{
    return IgnoreFlag(link, IGNORE_ACTIVE);
}
bool cPortBPlusMADIMk2UIStatus::GetIgnoreSymbolErrors(UBYTE link) const
{
    return IgnoreFlag(link, IGNORE_SYMBOL_ERRORS);
}
cPortBPlusMADIMk2UIStatus::eRateMode cPortBPlusMADIMk2UIStatus::GetRateMode(UBYTE link) const
{
    // The fallback for a bad link is 48 kHz, which also makes RunsAt48k answer true for it.
    return LinkInRange(link) ? mLinks[link].mRateMode : RATE_48K;
}
UBYTE cPortBPlusMADIMk2UIStatus::GetOutputBlockIndex(UBYTE link) const
{
    return LinkInRange(link) ? mLinks[link].mStartBlock : 0;
}
bool cPortBPlusMADIMk2UIStatus::GetEnableRedundant(UBYTE pair) const
{
    return PortBPlusMADIMk2UIStatusDetail::PairInRange(pair) && mRedundant[pair];
}
UBYTE cPortBPlusMADIMk2UIStatus::GetInputBlockSource(UBYTE block) const
{
    // The result is a link number exactly as stored, which may have come straight from the card,
    // so it has to be range-checked before it is used as an index.
    return PortBPlusMADIMk2UIStatusDetail::BlockInRange(block) ? mBlockSource[block] : 0;
}

bool cPortBPlusMADIMk2UIStatus::RunsAt48k(UBYTE link) const
{
    // Goes through the checked getter because callers pass stored block sources, which the card
    // may have set to any byte.
    return GetRateMode(link) == RATE_48K;
}

namespace PortBPlusMADIMk2UIStatusDetail
{
// Stores `value` in `field`; true when that changed it.
template <class tField, class tValue> bool Changed(tField &field, tValue value)
{
    // The value is converted to the field's type before comparing, so the test is against what
    // would really be stored.
    if (field == tField(value))
        return false;
    field = tField(value);
    return true;
}
} // namespace PortBPlusMADIMk2UIStatusDetail

void cPortBPlusMADIMk2UIStatus::StoreBlockSource(UBYTE block, UBYTE link)
{
    // The four Store methods share this pattern: store first, then emit, so a slot that reads the
    // getter sees the new value. Storing an equal value is silent. They do not check the index;
    // callers pass loop counters or numbers already checked.
    if (PortBPlusMADIMk2UIStatusDetail::Changed(mBlockSource[block], link))
        emit InputBlockSourceLinkChanged(block);
}

void cPortBPlusMADIMk2UIStatus::StoreStartBlock(UBYTE link, UBYTE block)
{
    if (PortBPlusMADIMk2UIStatusDetail::Changed(mLinks[link].mStartBlock, block))
        emit OutputStartBlockChanged(link);
}

void cPortBPlusMADIMk2UIStatus::StoreRedundant(UBYTE pair, bool on)
{
    if (PortBPlusMADIMk2UIStatusDetail::Changed(mRedundant[pair], on))
        emit EnableRedundantChanged(pair);
}

void cPortBPlusMADIMk2UIStatus::StoreRateMode(UBYTE link, eRateMode mode)
{
    if (PortBPlusMADIMk2UIStatusDetail::Changed(mLinks[link].mRateMode, mode))
        emit RateModeChanged(link);
}

void cPortBPlusMADIMk2UIStatus::SetMADIStatus(cJTNetMessage message)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    // The length must match exactly, since the reads below use fixed offsets. Any other message is
    // dropped whole and the last known status stays.
    if (message.GetLength() != STATUS_LENGTH)
    {
        ERR_TRACE("Unexpected message length %d for the MADI Mk2 status", int(message.GetLength()));
        return;
    }
    for (UBYTE link = 0; link < LINKS; ++link)
    {
        // The link records begin at byte 1: link 0 at 1, link 1 at 1 + STATUS_LINK_BYTES. Each
        // record starts with the channel count, followed by its flags.
        const int first = 1 + STATUS_LINK_BYTES * link;
        sLinkStatus &status = mStatus[link];
        const UBYTE count = message.GetDataBufferUBYTE(first);
        if (status.mChannelCount != count)
        {
            status.mChannelCount = count;
            emit StatusChannelCountChanged(link);
        }
        for (int flag = 0; flag < STATUS_FLAGS; ++flag)
        {
            const bool on = UBYTEToBool(message.GetDataBufferUBYTE(first + 1 + flag));
            if (status.mFlags[size_t(flag)] == on)
                continue;
            status.mFlags[size_t(flag)] = on;
            // The flag number indexes the message bytes, mFlags and the signal table alike, so all
            // three must keep the same order.
            emit(this->*STATUS_FLAG_SIGNALS[flag])(link);
        }
    }
}

void cPortBPlusMADIMk2UIStatus::SetConfig(cJTNetMessage message)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    if (message.GetLength() != CONFIGURATION_LENGTH)
    {
        ERR_TRACE("Unexpected message length %d for the MADI Mk2 configuration", int(message.GetLength()));
        return;
    }
    // The card is authoritative: its values are stored as they come, and
    // read back through the range-checked getters.
    mApplyingConfig = true;
    // Values are applied group by group, so a slot that runs during these loops can still read old
    // values from the later groups.
    for (UBYTE pair = 0; pair < LINK_PAIRS; ++pair)
        StoreRedundant(pair, UBYTEToBool(message.GetDataBufferUBYTE(REDUNDANT_OFFSET + pair)));
    for (UBYTE block = 0; block < BLOCKS; ++block)
        StoreBlockSource(block, message.GetDataBufferUBYTE(BLOCK_SOURCE_OFFSET + block));
    for (UBYTE link = 0; link < LINKS; ++link)
        StoreStartBlock(link, message.GetDataBufferUBYTE(START_BLOCK_OFFSET + link));
    for (UBYTE link = 0; link < LINKS; ++link)
    {
        const int first = LINK_SETTINGS_OFFSET + LINK_SETTINGS_BYTES * link;
        for (int flag = 0; flag < IGNORE_FLAGS; ++flag)
        {
            const bool on = UBYTEToBool(message.GetDataBufferUBYTE(first + flag));
            if (mLinks[link].mIgnore[size_t(flag)] == on)
                continue;
            mLinks[link].mIgnore[size_t(flag)] = on;
            emit(this->*IGNORE_FLAG_SIGNALS[flag])(link);
        }
        StoreRateMode(link, eRateMode(message.GetDataBufferUBYTE(first + IGNORE_FLAGS)));
    }
    mApplyingConfig = false;
}

void cPortBPlusMADIMk2UIStatus::SendConfig()
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    // The setters have already changed the stored state by now; just the sending is suppressed.
    if (mApplyingConfig)
        return;
    // The parameter carries the whole configuration, so even one changed flag sends all pairs,
    // blocks and links. The length equals the one SetConfig insists on.
    cJTNetMessage message(CONFIGURATION_LENGTH);
    message.SetLength(CONFIGURATION_LENGTH);
    for (int pair = 0; pair < LINK_PAIRS; ++pair)
        message.SetDataBufferUBYTE(BoolToUBYTE(mRedundant[size_t(pair)]), REDUNDANT_OFFSET + pair);
    for (int block = 0; block < BLOCKS; ++block)
        message.SetDataBufferUBYTE(mBlockSource[size_t(block)], BLOCK_SOURCE_OFFSET + block);
    for (int link = 0; link < LINKS; ++link)
    {
        const sLinkConfiguration &settings = mLinks[size_t(link)];
        message.SetDataBufferUBYTE(settings.mStartBlock, START_BLOCK_OFFSET + link);
        const int first = LINK_SETTINGS_OFFSET + LINK_SETTINGS_BYTES * link;
        for (int flag = 0; flag < IGNORE_FLAGS; ++flag)
            message.SetDataBufferUBYTE(BoolToUBYTE(settings.mIgnore[size_t(flag)]), first + flag);
        message.SetDataBufferUBYTE(UBYTE(settings.mRateMode & 0xFF), first + IGNORE_FLAGS);
    }
    // The message is built from this object's own fields before the lock is taken, which keeps the
    // lock to the publishing itself.
    cSyscallPollLocker lock;
    Publish(P_CONFIGURATION, message);
}

void cPortBPlusMADIMk2UIStatus::SetRateMode(UBYTE pair, UBYTE mode)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    if (!PairInRange(pair))
        return;
    if (mode > RATE_96K_SMUX)
    {
        ERR_TRACE("Uknown rate mode %d", int(mode));
        return;
    }
    const UBYTE even = EvenLink(pair), odd = OddLink(pair);
    const eRateMode rate = eRateMode(mode);
    // Both links are compared because the card may have left them in different modes; choosing the
    // mode of one then still brings the other into line.
    if (mLinks[even].mRateMode == rate && mLinks[odd].mRateMode == rate)
        return;
    // The page chose the mode: it already shows it.
    mLinks[even].mRateMode = rate;
    mLinks[odd].mRateMode = rate;
    // Has to come before the redundancy test below, so a pair that has just become redundant is
    // merged as well. Setting pair 1 to 48 kHz turns its redundancy on, moves blocks fed by link 3
    // to link 2, and gives link 3 the start block of link 2.
    if (rate == RATE_48K)
        StoreRedundant(pair, true);
    if (mRedundant[pair])
    {
        NormalizeInputRoutingForRedundantChange(pair);
        StoreStartBlock(odd, mLinks[even].mStartBlock);
    }
    // These run after the merge and read the new rate modes, so the modes must already be stored.
    // They change nothing for a pair that is not at 48 kHz.
    NormalizeInputRoutingForRateChange(pair);
    NormalizeOutputRoutingForRateChange(pair);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetEnableRedundant(UBYTE pair, bool on)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    if (!PairInRange(pair) || mRedundant[pair] == on)
        return;
    // Stored without a signal, as the page made this choice itself; a signal follows below if the
    // choice is refused.
    mRedundant[pair] = on;
    if (!on && RunsAt48k(EvenLink(pair)))
    {
        // A 48 kHz pair is always redundant: tell the page to show it again.
        mRedundant[pair] = true;
        emit EnableRedundantChanged(pair);
    }
    // Runs for both on and off, so in either case no block is left on the pair's odd link. After
    // switching off, the page can choose the odd link again.
    NormalizeInputRoutingForRedundantChange(pair);
    if (mRedundant[pair])
        StoreStartBlock(OddLink(pair), mLinks[EvenLink(pair)].mStartBlock);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetInputBlockSourceLink(UBYTE block, UBYTE link)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    if (!BlockInRange(block) || !LinkInRange(link))
        return;
    const UBYTE pair = UBYTE(link / 2);
    // In a redundant pair a request for the odd link is turned into the even one: link 3 becomes
    // link 2.
    const UBYTE source = mRedundant[pair] ? EvenLink(pair) : link;
    // A block can move alone if neither its new nor its present source runs at 48 kHz. The present
    // source counts too, because a 48 kHz link feeds both blocks of a pair and moving one would
    // leave the other behind.
    if (!RunsAt48k(source) && !RunsAt48k(mBlockSource[block]))
    {
        if (mBlockSource[block] == source)
            return;
        StoreBlockSource(block, source);
        SendConfig();
        return;
    }
    // Clearing or setting bit 0 finds the two partners: blocks 2 and 3 both give 2 and 3.
    const UBYTE evenBlock = UBYTE(block & ~1), oddBlock = UBYTE(block | 1);
    if (mBlockSource[evenBlock] == source)
        return;
    StoreBlockSource(evenBlock, source);
    StoreBlockSource(oddBlock, source);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetLinkOutputStartBlock(UBYTE link, UBYTE block)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    if (block >= BLOCKS)
    {
        ERR_TRACE("Output block index out of range %d", int(block));
        return;
    }
    if (!LinkInRange(link))
        return;
    const UBYTE pair = UBYTE(link / 2);
    // Without redundancy each link has its own start block, so the partner is left alone.
    if (!mRedundant[pair])
    {
        if (mLinks[link].mStartBlock == block)
            return;
        StoreStartBlock(link, block);
        SendConfig();
        return;
    }
    const UBYTE even = EvenLink(pair), odd = OddLink(pair);
    // Both links must match before the call counts as no change, since the card may have reported
    // different start blocks for them.
    if (mLinks[even].mStartBlock == block && mLinks[odd].mStartBlock == block)
        return;
    StoreStartBlock(even, block);
    StoreStartBlock(odd, block);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetIgnoreFlag(UBYTE link, eIgnoreFlag flag, bool on)
{
    if (!LinkInRange(link) || mLinks[link].mIgnore[flag] == on)
        return;
    // No change signal is emitted here; the ignore signals come from SetConfig. Code that calls
    // this from elsewhere than the page's own switch has to refresh that switch itself.
    mLinks[link].mIgnore[flag] = on;
    SendConfig();
}
void cPortBPlusMADIMk2UIStatus::SetIgnoreParity(UBYTE link, bool on)
{
    SetIgnoreFlag(link, IGNORE_PARITY, on);
}
void cPortBPlusMADIMk2UIStatus::SetIgnoreValid(UBYTE link, bool on)
{
    SetIgnoreFlag(link, IGNORE_VALID, on);
}
void cPortBPlusMADIMk2UIStatus::SetIgnoreActive(UBYTE link, bool on)
{
    SetIgnoreFlag(link, IGNORE_ACTIVE, on);
}
void cPortBPlusMADIMk2UIStatus::SetIgnoreSymbolErrors(UBYTE link, bool on)
{
    SetIgnoreFlag(link, IGNORE_SYMBOL_ERRORS, on);
}

void cPortBPlusMADIMk2UIStatus::NormalizeInputRoutingForRedundantChange(UBYTE pair)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    // For pair 1, each block fed by link 3 is moved to link 2. Blocks fed by other pairs stay as
    // they are.
    for (UBYTE block = 0; block < BLOCKS; ++block)
        if (mBlockSource[block] == OddLink(pair))
            StoreBlockSource(block, EvenLink(pair));
}

void cPortBPlusMADIMk2UIStatus::NormalizeInputRoutingForRateChange(UBYTE pair)
{
    for (UBYTE block = 0; block < BLOCKS; ++block)
    {
        const UBYTE source = mBlockSource[block];
        // Dividing by 2 gives the source's pair, and block ^ 1 is the partner block. With link 2
        // at 48 kHz, block 0 on link 0 and block 1 on link 2, a call for pair 1 puts block 0 on
        // link 2 too. The loop writes to the array it is reading, so a later block sees the
        // sources already changed.
        if (source / 2 == pair && RunsAt48k(source))
            StoreBlockSource(UBYTE(block ^ 1), source);
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeOutputRoutingForRateChange(UBYTE pair)
{
    using namespace PortBPlusMADIMk2UIStatusDetail;
    // A 48 kHz link has to start on an even block, so an odd start is moved down by one: 3 becomes
    // 2. The smallest odd value is 1, so the subtraction cannot wrap. Each link is tested by
    // itself, as their modes and start blocks are stored separately.
    for (UBYTE link : {EvenLink(pair), OddLink(pair)})
        if (RunsAt48k(link) && (mLinks[link].mStartBlock & 1) != 0)
            StoreStartBlock(link, UBYTE(mLinks[link].mStartBlock - 1));
}
