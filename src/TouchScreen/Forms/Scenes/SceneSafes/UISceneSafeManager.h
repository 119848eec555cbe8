// The index of every leaf cell of the thirteen safes areas, and the copy of
// the mixer configuration the areas were built for. Each area's model files
// its leaf cells here under (column type, column index, row type, row index)
// and drops them before it deletes them; the filter conversions look cells
// up here and take every count they loop over from the stored configuration,
// never from the record they convert.
//
// GUI thread only, like the cells it indexes. The tables hold plain
// pointers: the cells belong to their models.
#pragma once

#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafeTypes.h"

#include <QHash>
#include <QObject>

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

class cChannelProxy;
class cChannelProxyManager;
class cSocketProxy;
class cSocketProxyManager;

class cUISceneSafeManager : public QObject
{
    Q_OBJECT
public:
    // One area's table: column type, column index, row type, row index.
    template <typename ColumnType, typename RowType>
    using tCells = QHash<ColumnType, QHash<UBYTE, QHash<RowType, QHash<UBYTE, cSceneSafeCell *>>>>;

    // Empty tables, every count of the configuration zero.
    explicit cUISceneSafeManager(QObject *parent);
    // Frees the tables; touches no cell.
    ~cUISceneSafeManager() override;

    cUISceneSafeManager(const cUISceneSafeManager &) = delete;
    cUISceneSafeManager &operator=(const cUISceneSafeManager &) = delete;

    // The area's table, for its model to file and drop cells. Asking for it
    // marks the area's look-up index stale, so a model files through a fresh
    // GetCells() call and does not keep the reference past a look-up.
    template <typename ColumnType, typename RowType>
    tCells<ColumnType, RowType> &GetCells()
    {
        std::get<sIndex<ColumnType, RowType>>(mIndices).mStale = true;
        return std::get<tCells<ColumnType, RowType>>(mCells);
    }
    template <typename ColumnType, typename RowType>
    const tCells<ColumnType, RowType> &GetCells() const
    {
        return std::get<tCells<ColumnType, RowType>>(mCells);
    }

    // The filed cell at the crossing, or null when any level is missing.
    // Never inserts into the table.
    template <typename ColumnType, typename RowType>
    cSceneSafeCell *GetCell(ColumnType columnType, UBYTE columnIndex, RowType rowType, UBYTE rowIndex) const
    {
        sIndex<ColumnType, RowType> &index = std::get<sIndex<ColumnType, RowType>>(mIndices);
        if (index.mStale)
            Reindex(index, GetCells<ColumnType, RowType>());
        return index.mCells.Find(Key(columnType, columnIndex, rowType, rowIndex));
    }

    // Whether the manager keeps a table for the area of these two types.
    template <typename ColumnType, typename RowType>
    static constexpr bool KeepsArea()
    {
        return sHolds<tCells<ColumnType, RowType>, decltype(mCells)>::value;
    }

    // Files a leaf cell under its address, replacing what was there.
    template <typename ColumnType, typename RowType>
    void RegisterCell(ColumnType columnType, UBYTE columnIndex, RowType rowType, UBYTE rowIndex,
                      cSceneSafeCell *cell)
    {
        // A rebuild files most cells again where they are: that leaves the
        // table, and so the look-up index, as it was.
        if (cell != nullptr && Filed(columnType, columnIndex, rowType, rowIndex) == cell)
            return;
        GetCells<ColumnType, RowType>()[columnType][columnIndex][rowType][rowIndex] = cell;
    }
    // Drops the entry at the address while it is still this cell's, leaving
    // the tables above it in place; creates nothing.
    template <typename ColumnType, typename RowType>
    void UnregisterCell(ColumnType columnType, UBYTE columnIndex, RowType rowType, UBYTE rowIndex,
                        const cSceneSafeCell *cell)
    {
        auto *row = RowEntries(GetCells<ColumnType, RowType>(), columnType, columnIndex, rowType);
        if (row == nullptr)
            return;
        auto entry = row->find(rowIndex);
        if (entry != row->end() && *entry == cell)
            row->erase(entry);
    }

    // Run after every rebuild of the areas, over the cells just filed, in
    // this order.
    // Pairs the cells that stand for one setting in two areas: a send seen
    // from its source and from its destination, a DCA or mute group
    // membership seen from the member and from the group. The counts come
    // from the stored configuration; a pair with a cell missing is skipped.
    void SetStaticTwins();
    // Ties every channel's preamp cells to the cell of the socket that feeds
    // it, sets the stereo image and socket cells that exist, and follows
    // later patching and preamp changes (each signal connected once however
    // often this runs).
    void SetDynamicTwins(const cChannelProxyManager &channels, const cSocketProxyManager &sockets);
    // A main's pan cell exists on a stereo main's left half only.
    void UpdateMainPans(const cChannelProxyManager &channels, const sMixerConfigurationSettings &configuration);
    // Controllers 9 to 16 have no GPIO units.
    void HideExtraGPIOs();

    // Each becomes the other's paired twin; nothing when either is null.
    void PairCells(cSceneSafeCell *a, cSceneSafeCell *b);
    // The channel's preamp cell follows the socket's cell and takes its
    // flags, or, for a socket that cannot carry a preamp safe, is unpaired
    // and does not exist.
    void PairPreampWithChannel(cSocketProxy *socket, cSceneSafeCell *channelCell);
    void UpdateInputChannelPreampTwin(cChannelProxy *channel);
    void UpdateMixChannelPreampTwin(cChannelProxy *channel);
    // The socket's cell exists while the socket can carry a preamp safe.
    void UpdateSocketPreamp(cSocketProxy *socket);

    // The sockets row type of the socket `number` at `location`, and through
    // `index` its row index. SOCKET_ROW_NONE, traced and with `index` left
    // alone, for a socket that has no preamp row.
    static eSocketSafeRowType GetRowTypeAndOffset(cSocket::eSocketLocation location, int number, UBYTE &index);

    // Keeps a copy: every traversal from now on follows it.
    void MixerConfigChanged(const sMixerConfigurationSettings &configuration);
    const sMixerConfigurationSettings &GetMixerConfiguration() const { return mMixerConfiguration; }

    // The mixes row type of mix `mix` under `configuration`, and through
    // `number` the mix's number within its kind. MIX_ROW_NONE, with `number`
    // left alone, for the right half of a stereo mix; MIX_ROW_NONE for an FX
    // send and a bus of no strip, and, traced, for any other kind without a
    // row.
    static eMixSafeRowType GetMixTypeAndOffset(UBYTE mix, UBYTE &number,
                                               const sMixerConfigurationSettings &configuration);

public slots:
    // For the channel or socket proxy that sent the signal.
    void UpdateInputChannelPreampTwinSlot();
    void UpdateMixChannelPreampTwinSlot();
    void UpdateSocketPreampSlot();

private:
    // A cell goes its own way again: out of the twin set that held it,
    // unpaired, not existing.
    static void Unpair(cSceneSafeCell *cell);
    // The sends of the inputs and FX returns, and those between mixes.
    int PairChannelSends();
    int PairMixSends();
    // The members of each DCA, or of each mute group, with the cells of the
    // members' own areas that show the same membership.
    template <typename GroupColumnType, typename GroupRowType>
    int PairGroupMembers(int groups, eInputSafeColumnType inputColumn, eFXReturnSafeColumnType fxReturnColumn,
                         eMixSafeColumnType mixColumn, eFXSendSafeColumnType fxSendColumn);

    // The entry at the address, or null; creates nothing, and builds no
    // index: a fresh one answers for the table.
    template <typename ColumnType, typename RowType>
    cSceneSafeCell *Filed(ColumnType columnType, UBYTE columnIndex, RowType rowType, UBYTE rowIndex) const
    {
        const sIndex<ColumnType, RowType> &index = std::get<sIndex<ColumnType, RowType>>(mIndices);
        if (!index.mStale)
            return index.mCells.Find(Key(columnType, columnIndex, rowType, rowIndex));
        const auto *row = RowEntries(GetCells<ColumnType, RowType>(), columnType, columnIndex, rowType);
        return row != nullptr ? row->value(rowIndex) : nullptr;
    }
    // The row indices' table at the address, or null when a level above it
    // is missing; creates nothing. Const for a const table.
    template <typename Cells, typename ColumnType, typename RowType>
    static auto RowEntries(Cells &cells, ColumnType columnType, UBYTE columnIndex, RowType rowType)
        -> decltype(&*cells.begin()->begin()->begin())
    {
        const auto column = cells.find(columnType);
        if (column == cells.end())
            return nullptr;
        const auto number = column->find(columnIndex);
        if (number == column->end())
            return nullptr;
        const auto row = number->find(rowType);
        return row == number->end() ? nullptr : &*row;
    }
    template <typename T, typename Tuple>
    struct sHolds;
    template <typename T, typename... Types>
    struct sHolds<T, std::tuple<Types...>> : std::disjunction<std::is_same<T, Types>...>
    {
    };

    // A converter walk looks up some 25,000 cells. One probe of an open
    // table by the packed address costs far less than the four nested
    // QHash look-ups, whose nodes lie all over the heap: a load that writes
    // every cell would push them out of the cache. Rebuilt from the nested
    // table on the first look-up after the table was handed out.
    class cFlatIndex
    {
    public:
        void Build(const std::vector<std::pair<quint32, cSceneSafeCell *>> &cells);
        cSceneSafeCell *Find(quint32 key) const;

    private:
        static constexpr quint32 EMPTY = 0xFFFFFFFFu; // column type 255 is no area's
        std::vector<quint32> mKeys;
        std::vector<cSceneSafeCell *> mCells;
        quint32 mMask = 0;
    };
    template <typename ColumnType, typename RowType>
    struct sIndex
    {
        bool mStale = true;
        cFlatIndex mCells;
    };
    template <typename ColumnType, typename RowType>
    static quint32 Key(ColumnType columnType, UBYTE columnIndex, RowType rowType, UBYTE rowIndex)
    {
        return quint32(UBYTE(columnType)) << 24 | quint32(columnIndex) << 16 | quint32(UBYTE(rowType)) << 8 |
               quint32(rowIndex);
    }
    template <typename ColumnType, typename RowType>
    static void Reindex(sIndex<ColumnType, RowType> &index, const tCells<ColumnType, RowType> &cells)
    {
        std::vector<std::pair<quint32, cSceneSafeCell *>> filed;
        for (auto column = cells.constBegin(); column != cells.constEnd(); ++column)
            for (auto number = column->constBegin(); number != column->constEnd(); ++number)
                for (auto row = number->constBegin(); row != number->constEnd(); ++row)
                    for (auto cell = row->constBegin(); cell != row->constEnd(); ++cell)
                        if (*cell)
                            filed.emplace_back(Key(column.key(), number.key(), row.key(), cell.key()), *cell);
        index.mCells.Build(filed);
        index.mStale = false;
    }

    // In area order: inputs, mixes, FX units, FX sends, FX returns, DCAs,
    // mute groups, soft keys, MIDI, IP controllers, dynamics units, sockets,
    // other settings.
    std::tuple<tCells<eInputSafeColumnType, eInputSafeRowType>, tCells<eMixSafeColumnType, eMixSafeRowType>,
               tCells<eFXUnitSafeColumnType, eFXUnitSafeRowType>, tCells<eFXSendSafeColumnType, eFXSendSafeRowType>,
               tCells<eFXReturnSafeColumnType, eFXReturnSafeRowType>, tCells<eDCASafeColumnType, eDCASafeRowType>,
               tCells<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>,
               tCells<eSoftKeySafeColumnType, eSoftKeySafeRowType>, tCells<eMIDISafeColumnType, eMIDISafeRowType>,
               tCells<eIPControllerSafeColumnType, eIPControllerSafeRowType>,
               tCells<eDynamicsSafeColumnType, eDynamicsSafeRowType>,
               tCells<eSocketSafeColumnType, eSocketSafeRowType>, tCells<eOtherSafeColumnType, eOtherSafeRowType>>
        mCells;
    mutable std::tuple<
        sIndex<eInputSafeColumnType, eInputSafeRowType>, sIndex<eMixSafeColumnType, eMixSafeRowType>,
        sIndex<eFXUnitSafeColumnType, eFXUnitSafeRowType>, sIndex<eFXSendSafeColumnType, eFXSendSafeRowType>,
        sIndex<eFXReturnSafeColumnType, eFXReturnSafeRowType>, sIndex<eDCASafeColumnType, eDCASafeRowType>,
        sIndex<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>, sIndex<eSoftKeySafeColumnType, eSoftKeySafeRowType>,
        sIndex<eMIDISafeColumnType, eMIDISafeRowType>, sIndex<eIPControllerSafeColumnType, eIPControllerSafeRowType>,
        sIndex<eDynamicsSafeColumnType, eDynamicsSafeRowType>, sIndex<eSocketSafeColumnType, eSocketSafeRowType>,
        sIndex<eOtherSafeColumnType, eOtherSafeRowType>>
        mIndices;
    sMixerConfigurationSettings mMixerConfiguration;
};

// A record flag from a cell state: On is true, Off false. Partial, and any
// other value, are traced and read as true.
bool OnToBool(cSceneSafeNode::eSceneSafeOn on);
// A cell state from a record flag.
cSceneSafeNode::eSceneSafeOn BoolToOn(bool on);
