/*
 * Ties together cells that show one setting in two areas of the scene safes, and decides which
 * cells exist. The static ties, for sends and group membership, follow from the stored mixer
 * configuration, so MixerConfigChanged has to come before SetStaticTwins. The dynamic ones follow
 * the socket each channel takes its preamp from: SetDynamicTwins sets them once and connects the
 * proxies' signals, whose slots run the same update again for the sender. Cells are addressed by
 * column, column number, row and row index, and an address without a cell is passed over.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"

#include <utility>

cUISceneSafeManager::cUISceneSafeManager(QObject *parent) : QObject(parent) {}

cUISceneSafeManager::~cUISceneSafeManager() = default;

namespace UISceneSafeManagerDetail
{
// Folds the high bits into the low ones, because the index masks off all but the low bits. Under a
// 16-slot mask, keys 0x0 and 0x10000 would otherwise both start at slot 0; the first step already
// turns the second into 0x10001.
quint32 Spread(quint32 key)
{
    key ^= key >> 16;
    key *= 0x7feb352du;
    key ^= key >> 15;
    return key;
}
} // namespace UISceneSafeManagerDetail

// Open addressing with linear probing. The table is replaced as a whole, so nothing of an earlier
// build remains. EMPTY marks a free slot and must not be used as a key; of two cells with the same
// key, the later one wins.
void cUISceneSafeManager::cFlatIndex::Build(const std::vector<std::pair<quint32, cSceneSafeCell *>> &cells)
{
    // At most half full, so a probe mostly ends at its first slot.
    quint32 size = 16;
    // The size stays a power of two, which the mask relies on: 8 cells fit in 16 slots, 9 need 18
    // and so get 32.
    while (size < 2 * cells.size())
        size *= 2;
    mMask = size - 1;
    mKeys.assign(size, EMPTY);
    mCells.assign(size, nullptr);
    for (const auto &cell : cells)
    {
        quint32 slot = UISceneSafeManagerDetail::Spread(cell.first) & mMask;
        // Steps over slots held by other keys and wraps at the end. It ends because at least half
        // the slots are free.
        while (mKeys[slot] != EMPTY && mKeys[slot] != cell.first)
            slot = (slot + 1) & mMask;
        mKeys[slot] = cell.first;
        mCells[slot] = cell.second;
    }
}

cSceneSafeCell *cUISceneSafeManager::cFlatIndex::Find(quint32 key) const
{
    // Before the first Build there are no slots to probe.
    if (mKeys.empty())
        return nullptr;
    for (quint32 slot = UISceneSafeManagerDetail::Spread(key) & mMask;; slot = (slot + 1) & mMask)
    {
        if (mKeys[slot] == key)
            return mCells[slot];
        // Entries are never removed singly, so a free slot on the probe path proves that the key
        // is absent.
        if (mKeys[slot] == EMPTY)
            return nullptr;
    }
}

namespace UISceneSafeManagerDetail
{
// Whether both cells are there to be paired.
bool Both(const cSceneSafeCell *a, const cSceneSafeCell *b)
{
    return a != nullptr && b != nullptr;
}

// One kind of mix a channel sends to: how many the configuration has, how
// many send columns each has (assignment; On and Sends; On, Sends and Pan),
// where they start in the sending input's and FX return's areas, and the
// row the mix has in the area that shows what reaches it.
struct sDestination
{
    int mCount;
    int mColumns;
    // First column of the kind; the others follow it in the enum, so On, Sends and Pan are this
    // plus 0, 1 and 2.
    eInputSafeColumnType mInputColumn;
    eFXReturnSafeColumnType mFXReturnColumn;
    bool mFXSend; // shown in the FX sends area, else in the mixes area
    // Just one of the two rows is read, as mFXSend picks; the other holds the enum's none value.
    eMixSafeRowType mMixRow;
    eFXSendSafeRowType mFXSendRow;
};

// A mix that sends to other mixes: its row in the mixes area, the columns
// what it sends to starts at there in the receiving mix's row, and the
// kinds it sends to.
struct sMixSource
{
    int mCount;
    eMixSafeRowType mRow;
    eMixSafeColumnType mMixColumn;
    eFXSendSafeColumnType mFXSendColumn;
    // When set, mFXSendColumn is never read, since no matrix is shown in the FX sends area; the
    // tables put FXSEND_COL_LEVEL there as a filler.
    bool mToMatricesOnly;
};
// A kind of mix that mixes send to: its columns in the sending mix's row.
struct sMixDestination
{
    int mCount;
    int mColumns;
    eMixSafeColumnType mColumn;
    bool mFXSend;
    eMixSafeRowType mMixRow;
    eFXSendSafeRowType mFXSendRow;
    // Lets a source that reaches matrices only pass over the other kinds.
    bool mMatrix;
};

// Sockets whose preamp safe a channel can follow.
bool CanCarryPreamp(const cSocketProxy *socket)
{
    return socket->HasPreamp() || socket->HasSRCBypass();
}
// Tells whether a channel's preamp cell may be tied to this socket's cell. A channel without a
// socket comes in as null and is refused, which makes the caller untie and hide its cell.
bool FollowedByChannels(const cSocketProxy *socket)
{
    if (socket == nullptr)
        return false;
    // Accepted even with no preamp at present: the tie is made all the same, and the existence of
    // the socket's cell then decides whether the channel's cell shows.
    if (socket->IsStrondSocket())
        return true;
    // Of the I/O port sockets only the Dante ones qualify, and they too need a preamp or an SRC
    // bypass.
    return CanCarryPreamp(socket) && !socket->IsSurfaceLocalDigitalSocket() &&
           (!socket->IsIOPortSocket() || socket->IsDanteSocket());
}

// A row for each block of eight sockets of a remote I/O box link, from `first`.
eSocketSafeRowType SlotRow(int first, int number, UBYTE &index)
{
    // Socket 20 gives slot 2, index 4. The slot stops at 3, so numbers from 32 on stay in the
    // fourth row with an index above 7: 37 gives slot 3, index 13.
    const int slot = number / 8 < 3 ? number / 8 : 3;
    index = UBYTE(number - 8 * slot);
    return eSocketSafeRowType(first + slot);
}
} // namespace UISceneSafeManagerDetail

// Ties one to one and in both directions. With either cell missing, neither is touched.
void cUISceneSafeManager::PairCells(cSceneSafeCell *a, cSceneSafeCell *b)
{
    if (a == nullptr || b == nullptr)
        return;
    a->setUniqueTwin(b);
    b->setUniqueTwin(a);
}

// Needs the current configuration stored and the cells in place. Every address is worked out from
// mix counts and fixed limits, without a channel or socket proxy. The four counts do not depend on
// one another, so the order in which they are summed is of no matter.
void cUISceneSafeManager::SetStaticTwins()
{
    const int pairs = PairChannelSends() + PairMixSends() +
                      PairGroupMembers<eDCASafeColumnType, eDCASafeRowType>(24, INPUT_COL_DCA, FXRETURN_COL_DCA,
                                                                            MIX_COL_DCA, FXSEND_COL_DCA) +
                      PairGroupMembers<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>(
                          8, INPUT_COL_MUTE_GROUP, FXRETURN_COL_MUTE_GROUP, MIX_COL_MUTE_GROUP, FXSEND_COL_MUTE_GROUP);
    // Once per configuration change: what a support log needs to tell a
    // tree whose sends were tied from one whose were not.
    TRACE("Safes twins paired across areas: %d", pairs);
}

// Ties each send cell in the inputs and FX returns areas to the cell for the same send in the
// receiving mix's row. The two addresses swap number and index: the On cell of input 5 to mono aux
// 2 is (INPUT_COL_AUX_ON, 2, the input's row, 5) on one side and (MIX_COL_INPUT_ON, 5,
// MIX_ROW_AUX, 2) on the other. Returns how many pairs had both cells.
int cUISceneSafeManager::PairChannelSends()
{
    using UISceneSafeManagerDetail::sDestination;
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    // A group's single assignment column meets the first of the receiving columns, the same one
    // that On uses for the other kinds.
    const sDestination destinations[] = {
        {c.mNumberOfMonoGroups, 1, INPUT_COL_GROUP, FXRETURN_COL_GROUP, false, MIX_ROW_GROUP, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfStereoGroups, 1, INPUT_COL_STEREO_GROUP, FXRETURN_COL_STEREO_GROUP, false, MIX_ROW_STEREO_GROUP,
         FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfMonoAuxes, 2, INPUT_COL_AUX_ON, FXRETURN_COL_AUX_ON, false, MIX_ROW_AUX, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfStereoAuxes, 3, INPUT_COL_STEREO_AUX_ON, FXRETURN_COL_STEREO_AUX_ON, false, MIX_ROW_STEREO_AUX,
         FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfMonoFXSends, 2, INPUT_COL_FX_SEND_ON, FXRETURN_COL_FX_SEND_ON, true, MIX_ROW_NONE,
         FXSEND_ROW_FX_SEND},
        {c.mNumberOfStereoFXSends, 3, INPUT_COL_STEREO_FX_SEND_ON, FXRETURN_COL_STEREO_FX_SEND_ON, true, MIX_ROW_NONE,
         FXSEND_ROW_STEREO_FX_SEND},
        {c.mNumberOfMonoMatrices, 2, INPUT_COL_MATRIX_ON, FXRETURN_COL_MATRIX_ON, false, MIX_ROW_MATRIX,
         FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfStereoMatrices, 3, INPUT_COL_STEREO_MATRIX_ON, FXRETURN_COL_STEREO_MATRIX_ON, false,
         MIX_ROW_STEREO_MATRIX, FXSEND_ROW_NO_FX_SENDS},
    };
    int pairs = 0;
    // The mixes and FX sends areas show what each input, and each FX
    // return, sends from their own columns on.
    const auto partner = [this](const sDestination &to, int column, int channel, int mix, bool fxReturn) {
        // The destination picks the area, the sender picks the first column within it, and the
        // offset is the same on both sides: the third column of a stereo send meets the third
        // receiving column.
        if (to.mFXSend)
            return GetCell(eFXSendSafeColumnType((fxReturn ? FXSEND_COL_FX_RETURN_ON : FXSEND_COL_INPUT_ON) + column),
                           UBYTE(channel), to.mFXSendRow, UBYTE(mix));
        return GetCell(eMixSafeColumnType((fxReturn ? MIX_COL_FX_RETURN_ON : MIX_COL_INPUT_ON) + column),
                       UBYTE(channel), to.mMixRow, UBYTE(mix));
    };
    // All 128 inputs are tried whatever the configuration; only the mix counts come from it. A
    // pair with a missing cell is neither tied nor counted.
    for (int input = 0; input < 128; ++input)
        for (const sDestination &to : destinations)
            for (int mix = 0; mix < to.mCount; ++mix)
                for (int column = 0; column < to.mColumns; ++column)
                {
                    cSceneSafeCell *own = GetCell(eInputSafeColumnType(to.mInputColumn + column), UBYTE(mix),
                                                  GetInputRowGrouping(UBYTE(input)), UBYTE(input));
                    cSceneSafeCell *other = partner(to, column, input, mix, false);
                    pairs += UISceneSafeManagerDetail::Both(own, other) ? 1 : 0;
                    PairCells(own, other);
                }
    // The same walk for the 16 FX returns, which share one row type where the inputs' row type
    // depends on the input number.
    for (int fxReturn = 0; fxReturn < 16; ++fxReturn)
        for (const sDestination &to : destinations)
            for (int mix = 0; mix < to.mCount; ++mix)
                for (int column = 0; column < to.mColumns; ++column)
                {
                    cSceneSafeCell *own = GetCell(eFXReturnSafeColumnType(to.mFXReturnColumn + column), UBYTE(mix),
                                                  FXRETURN_ROW_FX_RETURN, UBYTE(fxReturn));
                    cSceneSafeCell *other = partner(to, column, fxReturn, mix, true);
                    pairs += UISceneSafeManagerDetail::Both(own, other) ? 1 : 0;
                    PairCells(own, other);
                }
    return pairs;
}

// The same swap of number and index for mixes that feed other mixes. For mono group 1 to stereo
// matrix 3, third column, the cells are (MIX_COL_STEREO_MATRIX_ON + 2, 3, MIX_ROW_GROUP, 1) and
// (MIX_COL_GROUP_ON + 2, 1, MIX_ROW_STEREO_MATRIX, 3), both in the mixes area.
int cUISceneSafeManager::PairMixSends()
{
    using UISceneSafeManagerDetail::sMixDestination;
    using UISceneSafeManagerDetail::sMixSource;
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    // The aux columns have two meanings: in a group's row they show what the group sends to the
    // aux, in a matrix's row what the aux sends to the matrix.
    const sMixSource sources[] = {
        {c.mNumberOfMonoGroups, MIX_ROW_GROUP, MIX_COL_GROUP_ON, FXSEND_COL_GROUP_ON, false},
        {c.mNumberOfStereoGroups, MIX_ROW_STEREO_GROUP, MIX_COL_STEREO_GROUP_ON, FXSEND_COL_STEREO_GROUP_ON, false},
        {c.mNumberOfMonoAuxes, MIX_ROW_AUX, MIX_COL_AUX_ON, FXSEND_COL_LEVEL, true},
        {c.mNumberOfStereoAuxes, MIX_ROW_STEREO_AUX, MIX_COL_STEREO_AUX_ON, FXSEND_COL_LEVEL, true},
    };
    const sMixDestination destinations[] = {
        {c.mNumberOfMonoAuxes, 2, MIX_COL_AUX_ON, false, MIX_ROW_AUX, FXSEND_ROW_NO_FX_SENDS, false},
        {c.mNumberOfStereoAuxes, 3, MIX_COL_STEREO_AUX_ON, false, MIX_ROW_STEREO_AUX, FXSEND_ROW_NO_FX_SENDS, false},
        {c.mNumberOfMonoFXSends, 2, MIX_COL_FX_SEND_ON, true, MIX_ROW_NONE, FXSEND_ROW_FX_SEND, false},
        {c.mNumberOfStereoFXSends, 3, MIX_COL_STEREO_FX_SEND_ON, true, MIX_ROW_NONE, FXSEND_ROW_STEREO_FX_SEND,
         false},
        {c.mNumberOfMonoMatrices, 2, MIX_COL_MATRIX_ON, false, MIX_ROW_MATRIX, FXSEND_ROW_NO_FX_SENDS, true},
        {c.mNumberOfStereoMatrices, 3, MIX_COL_STEREO_MATRIX_ON, false, MIX_ROW_STEREO_MATRIX,
         FXSEND_ROW_NO_FX_SENDS, true},
    };
    int pairs = 0;
    for (const sMixSource &from : sources)
        for (int source = 0; source < from.mCount; ++source)
            for (const sMixDestination &to : destinations)
            {
                // Without this an aux would be matched with auxes as well, and for source and mix
                // of the same number both lookups would give one address, tying a cell to itself.
                // It also keeps the filler FX send column from being used.
                if (from.mToMatricesOnly && !to.mMatrix)
                    continue;
                for (int mix = 0; mix < to.mCount; ++mix)
                    for (int column = 0; column < to.mColumns; ++column)
                    {
                        cSceneSafeCell *own = GetCell(eMixSafeColumnType(to.mColumn + column), UBYTE(mix), from.mRow,
                                                      UBYTE(source));
                        // The sender's kind gives the column here and the receiver's the row, the
                        // reverse of the lookup above.
                        cSceneSafeCell *other =
                            to.mFXSend ? GetCell(eFXSendSafeColumnType(from.mFXSendColumn + column), UBYTE(source),
                                                 to.mFXSendRow, UBYTE(mix))
                                       : GetCell(eMixSafeColumnType(from.mMixColumn + column), UBYTE(source),
                                                 to.mMixRow, UBYTE(mix));
                        pairs += UISceneSafeManagerDetail::Both(own, other) ? 1 : 0;
                        PairCells(own, other);
                    }
            }
    return pairs;
}

// Ties each member's cell for a group to the group's own cell for that member. The group area's
// column is the bare number of the member's kind, so its column enum must keep this order: 0
// inputs, 1 FX returns, then the table below from 2 on. Stereo auxes are entry 3 of the table and
// so column 5; main mixes are entry 6 and column 8.
template <typename GroupColumnType, typename GroupRowType>
int cUISceneSafeManager::PairGroupMembers(int groups, eInputSafeColumnType inputColumn,
                                          eFXReturnSafeColumnType fxReturnColumn, eMixSafeColumnType mixColumn,
                                          eFXSendSafeColumnType fxSendColumn)
{
    const sMixerConfigurationSettings &c = mMixerConfiguration;
    // The members' kinds in the order of the group area's columns 2 to 10.
    const struct
    {
        int mCount;
        bool mFXSend;
        eMixSafeRowType mMixRow;
        eFXSendSafeRowType mFXSendRow;
    } mixes[] = {
        {c.mNumberOfMonoGroups, false, MIX_ROW_GROUP, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfStereoGroups, false, MIX_ROW_STEREO_GROUP, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfMonoAuxes, false, MIX_ROW_AUX, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfStereoAuxes, false, MIX_ROW_STEREO_AUX, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfMonoFXSends, true, MIX_ROW_NONE, FXSEND_ROW_FX_SEND},
        {c.mNumberOfStereoFXSends, true, MIX_ROW_NONE, FXSEND_ROW_STEREO_FX_SEND},
        {c.GetNumberOfActiveMainMixChannels(), false, MIX_ROW_MAIN, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfMonoMatrices, false, MIX_ROW_MATRIX, FXSEND_ROW_NO_FX_SENDS},
        {c.mNumberOfStereoMatrices, false, MIX_ROW_STEREO_MATRIX, FXSEND_ROW_NO_FX_SENDS},
    };
    int pairs = 0;
    const auto pair = [this, &pairs](cSceneSafeCell *member, int kind, int number, int group) {
        // Row type 0 is the only one used in the group area; the group's number is the row index
        // and the member's number goes with the column.
        cSceneSafeCell *own = GetCell(GroupColumnType(kind), UBYTE(number), GroupRowType(0), UBYTE(group));
        pairs += UISceneSafeManagerDetail::Both(member, own) ? 1 : 0;
        PairCells(member, own);
    };
    for (int group = 0; group < groups; ++group)
    {
        for (int input = 0; input < 128; ++input)
            pair(GetCell(inputColumn, UBYTE(group), GetInputRowGrouping(UBYTE(input)), UBYTE(input)), 0, input, group);
        for (int fxReturn = 0; fxReturn < 16; ++fxReturn)
            pair(GetCell(fxReturnColumn, UBYTE(group), FXRETURN_ROW_FX_RETURN, UBYTE(fxReturn)), 1, fxReturn, group);
        // The size is taken from the table, so a kind added to it is walked too, but it shifts the
        // column of each entry after it.
        for (int kind = 0; kind < int(sizeof(mixes) / sizeof(mixes[0])); ++kind)
            for (int mix = 0; mix < mixes[kind].mCount; ++mix)
                pair(mixes[kind].mFXSend ? GetCell(fxSendColumn, UBYTE(group), mixes[kind].mFXSendRow, UBYTE(mix))
                                         : GetCell(mixColumn, UBYTE(group), mixes[kind].mMixRow, UBYTE(mix)),
                     2 + kind, mix, group);
    }
    return pairs;
}

// The tie is cut before the cell is hidden, as the change of existence would otherwise pass to its
// former twin.
void cUISceneSafeManager::Unpair(cSceneSafeCell *cell)
{
    if (cell == nullptr)
        return;
    cell->setUniqueTwin(nullptr);
    cell->setExists(false);
}

// Makes a channel's preamp cell follow the cell of its socket, or unties and hides it when there
// is no socket to follow. It can be run again at any time: the old tie is replaced, then existence
// and values are taken from the present socket.
void cUISceneSafeManager::PairPreampWithChannel(cSocketProxy *socket, cSceneSafeCell *channelCell)
{
    if (!UISceneSafeManagerDetail::FollowedByChannels(socket))
    {
        Unpair(channelCell);
        return;
    }
    UBYTE index = 0;
    // The index is written by the call and stays 0 when the socket has no row.
    const eSocketSafeRowType row = GetRowTypeAndOffset(socket->GetProxyKey().mLocation, socket->GetSocketIndex(), index);
    cSceneSafeCell *socketCell = GetCell(SOCKET_COL_PREAMP, 0, row, index);
    if (channelCell == nullptr)
        return;
    // Left paired to the socket it followed before, a change of its
    // existence would reach that socket's cell.
    if (socketCell == nullptr)
    {
        Unpair(channelCell);
        return;
    }
    // Uneven on purpose of use: a channel has one socket, while several channels may take the same
    // socket, so the socket's cell gathers its followers instead of keeping a single twin.
    channelCell->setUniqueTwin(socketCell);
    socketCell->addTwin(channelCell);
    if (!socketCell->exists())
    {
        // The tie stays although the cell is hidden. Here and below, the existence given to the
        // channel's cell equals the socket cell's own, so passing it over the tie changes nothing
        // there.
        channelCell->setExists(false);
        return;
    }
    channelCell->setExists(true);
    // The socket's values win.
    channelCell->setOnRF(socketCell->onRF());
    channelCell->setOnGS(socketCell->onGS());
    channelCell->setOnUF(socketCell->onUF());
    channelCell->setOnRoF(socketCell->onRoF());
}

// An input row has a left and a right preamp cell, and each half of a stereo pair fills one of
// them. With inputs 4 and 5 as a pair, the call for 4 sets the left cell of row 4 and the call for
// 5 the right cell of that same row, so both halves need a call.
void cUISceneSafeManager::UpdateInputChannelPreampTwin(cChannelProxy *channel)
{
    if (channel == nullptr)
        return;
    const UBYTE input = channel->GetChannelStripKey().mChannelStripNumber;
    if (channel->IsStereo() && !channel->IsLeftHandSide())
    {
        // The pair's row is its left half's; this half's socket shows as its
        // right preamp.
        const cChannel *left = channel->GetPairedChannel();
        // If the pairing is not known, the left half is taken to be the input just before this
        // one.
        const UBYTE row = left != nullptr ? left->GetChannelStripKey().mChannelStripNumber : UBYTE(input - 1);
        PairPreampWithChannel(channel->GetPreampSocket(),
                              GetCell(INPUT_COL_PREAMP_RIGHT, 0, GetInputRowGrouping(row), row));
        return;
    }
    PairPreampWithChannel(channel->GetPreampSocket(),
                          GetCell(INPUT_COL_PREAMP_LEFT, 0, GetInputRowGrouping(input), input));
    // Only a mono input gives up its right cell. For the left half of a pair it is kept, as the
    // call for the right half looks after it.
    if (!channel->IsStereo())
        Unpair(GetCell(INPUT_COL_PREAMP_RIGHT, 0, GetInputRowGrouping(input), input));
}

// Unlike the input version, one call sets both preamp cells of the mix's row, fetching the second
// socket through the paired channel.
void cUISceneSafeManager::UpdateMixChannelPreampTwin(cChannelProxy *channel)
{
    if (channel == nullptr)
    {
        ERR_TRACE("UpdateMixChannelPreampTwin with NULL Channel");
        return;
    }
    // Without a channel its mix number would read as the first group's.
    if (!channel->IsValid())
        return;
    UBYTE number = 0;
    // Yields MIX_ROW_NONE for the right half of a stereo mix, whose row is that of the left half.
    const eMixSafeRowType row = GetMixTypeAndOffset(channel->GetMixOutputNumber(), number, mMixerConfiguration);
    PairPreampWithChannel(channel->GetPreampSocket(), GetCell(MIX_COL_EXT_IN_PREAMP_LEFT, 0, row, number));
    cSceneSafeCell *right = GetCell(MIX_COL_EXT_IN_PREAMP_RIGHT, 0, row, number);
    if (channel->IsStereo())
    {
        const cChannel *paired = channel->GetPairedChannel();
        // No partner means a null socket, which unties and hides the right cell.
        PairPreampWithChannel(paired != nullptr ? paired->GetPreampSocket() : nullptr, right);
    }
    else
    {
        Unpair(right);
    }
}

// Sets only the existence of the socket's own cell; the ties of the channels that follow it are
// left as they are.
void cUISceneSafeManager::UpdateSocketPreamp(cSocketProxy *socket)
{
    if (socket == nullptr)
        return;
    UBYTE index = 0;
    const eSocketSafeRowType row = GetRowTypeAndOffset(socket->GetProxyKey().mLocation, socket->GetSocketIndex(), index);
    if (cSceneSafeCell *cell = GetCell(SOCKET_COL_PREAMP, 0, row, index))
        cell->setExists(UISceneSafeManagerDetail::CanCarryPreamp(socket));
}

// Brings preamp ties, stereo images and socket cells in line with the present channels and
// sockets, and subscribes to later changes. It may run once per configuration:
// Qt::UniqueConnection refuses a second identical connection, so a signal does not run its slot
// several times over.
void cUISceneSafeManager::SetDynamicTwins(const cChannelProxyManager &channels, const cSocketProxyManager &sockets)
{
    const cChannelProxyList &inputs = channels.GetProxies(INPUT_CHANNEL);
    for (auto proxy = inputs.constBegin(); proxy != inputs.constEnd(); ++proxy)
    {
        cChannelProxy *channel = *proxy;
        UpdateInputChannelPreampTwin(channel);
        // An input can be moved to another socket, or its socket can gain or lose its preamp; each
        // of these calls for a fresh tie.
        connect(channel, &cChannelProxy::ReceivePointUpdated, this,
                &cUISceneSafeManager::UpdateInputChannelPreampTwinSlot, Qt::UniqueConnection);
        connect(channel, &cChannelProxy::HasPreampChanged, this,
                &cUISceneSafeManager::UpdateInputChannelPreampTwinSlot, Qt::UniqueConnection);
        const UBYTE input = channel->GetChannelStripKey().mChannelStripNumber;
        // The stereo image belongs to the pair and is shown on the left half's row alone.
        if (cSceneSafeCell *image = GetCell(INPUT_COL_STEREO_IMAGE, 0, GetInputRowGrouping(input), input))
            image->setExists(channel->IsStereo() && channel->IsLeftHandSide());
    }
    for (eChannelStripType type : {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL, STEREO_AUX_CHANNEL,
                                   MAIN_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL})
    {
        const cChannelProxyList &mixes = channels.GetProxies(type);
        for (auto proxy = mixes.constBegin(); proxy != mixes.constEnd(); ++proxy)
        {
            UpdateMixChannelPreampTwin(*proxy);
            connect(*proxy, &cChannelProxy::HasPreampChanged, this,
                    &cUISceneSafeManager::UpdateMixChannelPreampTwinSlot, Qt::UniqueConnection);
        }
    }
    int following = 0;
    for (cSocket::eSocketLocation location :
         {cSocket::LOC_VODAZUV_STROND_12, cSocket::LOC_VODAZUV_STROND_34, cSocket::LOC_SURFACE_STROND,
          cSocket::LOC_VODAZUV_IO_PORT_A, cSocket::LOC_VODAZUV_IO_PORT_B, cSocket::LOC_VODAZUV_IO_PORT_C})
    {
        const cSocketProxyList *list = sockets.GetInputSockets(location);
        // A location may have no list of sockets; the others are still handled.
        if (list == nullptr)
            continue;
        for (auto proxy = list->constBegin(); proxy != list->constEnd(); ++proxy)
        {
            cSocketProxy *socket = proxy->get();
            connect(socket, &cSocketInterface::HasPreampChanged, this, &cUISceneSafeManager::UpdateSocketPreampSlot,
                    Qt::UniqueConnection);
            UpdateSocketPreamp(socket);
        }
    }
    // std::as_const picks the const GetCells, enough for a walk that only counts. The total adds
    // up the twins of every socket cell, so a socket followed by two channels counts twice.
    const auto &cells = std::as_const(*this).GetCells<eSocketSafeColumnType, eSocketSafeRowType>();
    for (const auto &numbers : cells)
        for (const auto &rows : numbers)
            for (const auto &row : rows)
                for (const cSceneSafeCell *cell : row)
                    following += cell != nullptr ? cell->twins().size() : 0;
    // Once per configuration change, like the static twins' line.
    TRACE("Safes preamp cells following their sockets: %d", following);
}

// Shows the pan cell only for a stereo main, on its left half's row. The row comes from the
// configuration passed in, not from the stored one, so it has to be the one the channels were set
// up with.
void cUISceneSafeManager::UpdateMainPans(const cChannelProxyManager &channels,
                                         const sMixerConfigurationSettings &configuration)
{
    const cChannelProxyList &mains = channels.GetProxies(MAIN_CHANNEL);
    for (auto proxy = mains.constBegin(); proxy != mains.constEnd(); ++proxy)
    {
        const cChannelProxy *main = *proxy;
        // A proxy without a channel has no usable mix number.
        if (!main->IsValid())
            continue;
        UBYTE number = 0;
        const eMixSafeRowType row = GetMixTypeAndOffset(main->GetMixOutputNumber(), number, configuration);
        if (cSceneSafeCell *pan = GetCell(MIX_COL_PAN, 0, row, number))
            pan->setExists(main->IsStereo() && main->IsLeftHandSide());
    }
}

// Controllers 8 to 15 lose their GPIO cells, 8 inputs and 8 outputs for each of the two column
// sets; controllers 0 to 7 and the other columns keep theirs.
void cUISceneSafeManager::HideExtraGPIOs()
{
    for (int controller = 8; controller < 16; ++controller)
        for (eIPControllerSafeColumnType column : {IPCONTROLLER_COL_VODAZUV_GPIO_IN, IPCONTROLLER_COL_SURFACE_GPIO_IN,
                                                   IPCONTROLLER_COL_VODAZUV_GPIO_OUT, IPCONTROLLER_COL_SURFACE_GPIO_OUT})
            for (int gpio = 0; gpio < 8; ++gpio)
                if (cSceneSafeCell *cell = GetCell(column, UBYTE(gpio), IPCONTROLLER_ROW_CONTROLLER, UBYTE(controller)))
                    cell->setExists(false);
}

// sender() is set only while a signal is being delivered. In a direct call it is null, and the
// update returns without doing anything.
void cUISceneSafeManager::UpdateInputChannelPreampTwinSlot()
{
    UpdateInputChannelPreampTwin(qobject_cast<cChannelProxy *>(sender()));
}

void cUISceneSafeManager::UpdateMixChannelPreampTwinSlot()
{
    UpdateMixChannelPreampTwin(qobject_cast<cChannelProxy *>(sender()));
}

// The signal is declared on cSocketInterface, so the sender is cast to the proxy type; a sender of
// another type gives null and is ignored.
void cUISceneSafeManager::UpdateSocketPreampSlot()
{
    UpdateSocketPreamp(qobject_cast<cSocketProxy *>(sender()));
}

// Turns a socket's location and number into its row type and its index within that row. Where no
// row fits it logs, returns SOCKET_ROW_NONE and leaves the index as the caller set it.
eSocketSafeRowType cUISceneSafeManager::GetRowTypeAndOffset(cSocket::eSocketLocation location, int number,
                                                            UBYTE &index)
{
    const bool inRange = number >= 0 && number < 256;
    // A number outside 0 to 255 is sent to the default case, so no cast to UBYTE below can wrap:
    // 256 would otherwise come out as socket 0.
    switch (inRange ? location : cSocket::NUMBER_OF_SOCKET_LOCATIONS)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        // Only the first eight local sockets have a row here; 8 and up end as SOCKET_ROW_NONE.
        if (number >= 8)
            break;
        index = UBYTE(number);
        return SOCKET_ROW_SURFACE_ANALOGUE;
    case cSocket::LOC_SURFACE_STROND:
        return UISceneSafeManagerDetail::SlotRow(SOCKET_ROW_SURFACE_PX56_SLOT_1, number, index);
    case cSocket::LOC_SURFACE_IO_PORT_A:
        // The ports are lettered per device but numbered across both: A to C of the other device
        // are rows 1 to 3, the surface's A and B rows 4 and 5.
        index = UBYTE(number);
        return SOCKET_ROW_SURFACE_IO_PORT_4;
    case cSocket::LOC_SURFACE_IO_PORT_B:
        index = UBYTE(number);
        return SOCKET_ROW_SURFACE_IO_PORT_5;
    case cSocket::LOC_VODAZUV_LOCAL:
        index = UBYTE(number);
        return SOCKET_ROW_VODAZUV_ANALOGUE;
    case cSocket::LOC_VODAZUV_STROND_12:
        return UISceneSafeManagerDetail::SlotRow(SOCKET_ROW_VODAZUV_PX12_SLOT_1, number, index);
    case cSocket::LOC_VODAZUV_STROND_34:
        return UISceneSafeManagerDetail::SlotRow(SOCKET_ROW_VODAZUV_PX34_SLOT_1, number, index);
    case cSocket::LOC_VODAZUV_IO_PORT_A:
        index = UBYTE(number);
        return SOCKET_ROW_VODAZUV_IO_PORT_1;
    case cSocket::LOC_VODAZUV_IO_PORT_B:
        index = UBYTE(number);
        return SOCKET_ROW_VODAZUV_IO_PORT_2;
    case cSocket::LOC_VODAZUV_IO_PORT_C:
        index = UBYTE(number);
        return SOCKET_ROW_VODAZUV_IO_PORT_3;
    default:
        break;
    }
    ERR_TRACE("Socket type doesn't have a preamp");
    return SOCKET_ROW_NONE;
}

// Only stores a copy. Ties made for the former mix counts stay until SetStaticTwins runs again.
void cUISceneSafeManager::MixerConfigChanged(const sMixerConfigurationSettings &configuration)
{
    mMixerConfiguration = configuration;
}

// Turns a mix number into its row type in the mixes area and its number within that type. A
// MIX_ROW_NONE result means the mix has no row there, and the number is then not to be used.
eMixSafeRowType cUISceneSafeManager::GetMixTypeAndOffset(UBYTE mix, UBYTE &number,
                                                         const sMixerConfigurationSettings &configuration)
{
    // A stereo mix takes two mix numbers but one row, which goes to the left one. This return
    // comes before number is written, so the caller's value stays.
    if (configuration.IsMixChannelStereo(mix) && !configuration.IsMixChannelStereoLHS(mix))
        return MIX_ROW_NONE;
    number = configuration.GetChannelStripTypeNumberFromMixNumber(mix);
    switch (configuration.GetChannelStripTypeFromMixNumber(mix))
    {
    case MONO_GROUP_CHANNEL:
        return MIX_ROW_GROUP;
    case STEREO_GROUP_CHANNEL:
        return MIX_ROW_STEREO_GROUP;
    case MONO_AUX_CHANNEL:
        return MIX_ROW_AUX;
    case STEREO_AUX_CHANNEL:
        return MIX_ROW_STEREO_AUX;
    case MONO_MATRIX_CHANNEL:
        return MIX_ROW_MATRIX;
    case STEREO_MATRIX_CHANNEL:
        return MIX_ROW_STEREO_MATRIX;
    case MAIN_CHANNEL:
        return MIX_ROW_MAIN;
    // Valid kinds without a row in this area, FX sends having an area of their own; they return
    // quietly, while an unknown kind is logged.
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case NO_CHANNEL_STRIP:
        return MIX_ROW_NONE;
    default:
        ERR_TRACE("Not a valid mix type");
        return MIX_ROW_NONE;
    }
}

// Anything but Off counts as on. Partial has no bool equal, so it is logged and read as true.
bool OnToBool(cSceneSafeNode::eSceneSafeOn on)
{
    switch (on)
    {
    case cSceneSafeNode::On:
        return true;
    case cSceneSafeNode::Off:
        return false;
    case cSceneSafeNode::Partial:
        ERR_TRACE("Bad conversion from eSceneSafeOn::Partial to Bool");
        return true;
    }
    // Reached only by a value outside the three enumerators, as each case above returns.
    ERR_TRACE("Bad conversion from eSceneSafeOn to Bool");
    return true;
}

// Never gives Partial, so a Partial sent through OnToBool and back comes out as On.
cSceneSafeNode::eSceneSafeOn BoolToOn(bool on)
{
    return on ? cSceneSafeNode::On : cSceneSafeNode::Off;
}
