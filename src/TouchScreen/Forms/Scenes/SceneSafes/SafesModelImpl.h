// The model behind one safes area's grid, written once over the area's
// column and row types. The area builds its two header trees through the
// model's header pool; the model builds a cell for every pair of headers at
// any level (the lattice up to the all cell of the two roots), files the
// leaf cells with the scene-safe manager and hands it all to QML.
//
// A rebuild marks the old trees and cells orphaned, keeps every header and
// cell whose key the new trees reach again (same object, same flags, same
// fold state, same place in the view) and schedules the rest for deletion,
// so nothing of the previous pass goes before control returns to the event
// loop. Each area defines ModelName and StaticExists for its pair of types,
// and its trees in CreateColumns and CreateRows. GUI thread only.
#pragma once

#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/SceneSafeRecallFilters.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/CellsByHeaders.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/NodeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeCellImpl.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <vector>

template <typename ColumnType, typename RowType>
void CreateCell(cSceneSafeColumnHeaderImpl<ColumnType> *column, cSceneSafeRowHeaderImpl<RowType> *row,
                CellModel &cells, cCellsByHeaders &met);

template <typename ColumnType, typename RowType>
class cSafesModelImpl : public cSafesModel, private cSceneSafeHeader::cRenameWatcher
{
public:
    typedef cSceneSafeColumnHeaderImpl<ColumnType> tColumnHeader;
    typedef cSceneSafeRowHeaderImpl<RowType> tRowHeader;
    typedef cSceneSafeCellImpl<ColumnType, RowType> tCell;

    cSafesModelImpl(cUISceneSafeManager *sceneSafeManager, QObject *parent)
        : cSafesModel(parent), mNodeManager(new cNodeManager<ColumnType, RowType>(this)),
          mSceneSafeManager(sceneSafeManager), mRenameReport(new QTimer(this))
    {
        setObjectName(QStringLiteral("cSafesModel %1").arg(ModelName()));
        mRenameReport->setSingleShot(true);
        mRenameReport->setInterval(RENAME_REPORT_MS);
        QObject::connect(mRenameReport, &QTimer::timeout, this, &cSafesModelImpl::ReportRenames);
    }
    ~cSafesModelImpl() override
    {
        // The manager may outlive the model: leave no cell filed there.
        for (cSceneSafeCell *cell : qAsConst(mCells))
        {
            Unregister(cell);
            cell->markDropped();
        }
        // Every node goes now: one dying need not ask another to recompute.
        for (cSceneSafeHeader *header : mNodeManager->ColumnHeaders())
            header->markDropped();
        for (cSceneSafeHeader *header : mNodeManager->RowHeaders())
            header->markDropped();
        WatchRenames(mNodeManager->ColumnHeaders(), nullptr);
        WatchRenames(mNodeManager->RowHeaders(), nullptr);
        delete mColumns.data();
        delete mRows.data();
        delete mNodeManager;
    }
    cSafesModelImpl(const cSafesModelImpl &) = delete;
    cSafesModelImpl &operator=(const cSafesModelImpl &) = delete;

    // Defined by each area for its own pair of types.
    static QString ModelName();
    static bool StaticExists(ColumnType column, RowType row);

    QString name() const override { return ModelName(); }
    CellModel cells() const override { return mCells; }
    cSceneSafeNode *columns() const override { return mColumns; }
    cSceneSafeNode *rows() const override { return mRows; }
    cSceneSafeCell *allNode() const override { return mAllNode; }

    void Rebuild(const cChannelProxyManager &channels, const cSurfaceHardwareDiscoveryBase &surface) override
    {
        Orphan(mColumns);
        Orphan(mRows);
        // What a header is called when it is asked for again is the
        // rebuild's business, not a rename.
        mRebuilding = true;
        mColumns = CreateColumns(channels, surface);
        mRows = CreateRows(channels, surface);
        mRebuilding = false;
        DropOrphans(mNodeManager->ColumnHeaders());
        DropOrphans(mNodeManager->RowHeaders());
        WatchRenames(mNodeManager->ColumnHeaders(), this);
        WatchRenames(mNodeManager->RowHeaders(), this);
        CreateModel();
        emit columnsChanged();
        emit rowsChanged();
        emit cellsChanged();
    }
    QString CellName(const QString &hash) const override
    {
        const cSceneSafeCell *cell = mCells.value(hash);
        return cell != nullptr ? cell->name() : QString();
    }

    // The cells over the current trees; a rebuild runs it.
    void CreateModel()
    {
        const QVector<cSceneSafeHeader *> columns = Leaves(mColumns);
        const QVector<cSceneSafeHeader *> rows = Leaves(mRows);
        const int before = mCells.size();
        for (cSceneSafeCell *cell : mLive)
            cell->markOrphaned();
        mMet.StartPass(before);
        for (cSceneSafeHeader *column : columns)
            for (cSceneSafeHeader *row : rows)
                CreateCell<ColumnType, RowType>(static_cast<tColumnHeader *>(column), static_cast<tRowHeader *>(row),
                                                mCells, mMet);
        // Only cells of before the pass are still orphaned. The others, in
        // the table's order, are walked twice more here and first by the next
        // pass.
        std::vector<cSceneSafeCell *> live;
        std::vector<cSceneSafeCell *> dropped;
        live.reserve(size_t(mCells.size()));
        for (auto cell = mCells.begin(); cell != mCells.end();)
        {
            if (!(*cell)->isOrphaned())
            {
                live.push_back(*cell);
                ++cell;
                continue;
            }
            Unregister(*cell);
            dropped.push_back(*cell);
            cell = mCells.erase(cell);
        }
        mMet.EndPass();
        TakeOutOfChildren(dropped);
        for (cSceneSafeCell *cell : dropped)
            cell->dropLater();
        SetKeptCells(before - int(dropped.size()));
        FindAllNode(live);
        // Most cells of a rebuild are in place already.
        for (cSceneSafeCell *cell : live)
        {
            if (cell->parent() != this)
                cell->setParent(this);
            cSceneSafeRowHeader *row = cell->rowHeader();
            if (row != nullptr && !row->hasChild(cell))
                row->addChild(cell);
            cSceneSafeColumnHeader *column = cell->columnHeader();
            if (column != nullptr && !column->hasChild(cell))
                column->addChild(cell);
            Register(cell);
        }
        mLive = std::move(live);
        // A header's line of cells grew one cell at a time; it stays as it
        // is until the next rebuild.
        for (cSceneSafeHeader *header : mNodeManager->ColumnHeaders())
            header->ShrinkChildren();
        for (cSceneSafeHeader *header : mNodeManager->RowHeaders())
            header->ShrinkChildren();
    }

protected:
    // The area's trees, every header asked of the pool; the root is returned.
    virtual tColumnHeader *CreateColumns(const cChannelProxyManager &channels,
                                         const cSurfaceHardwareDiscoveryBase &surface) = 0;
    virtual tRowHeader *CreateRows(const cChannelProxyManager &channels,
                                   const cSurfaceHardwareDiscoveryBase &surface) = 0;

    cNodeManager<ColumnType, RowType> &Nodes() { return *mNodeManager; }

    // The proxies of one strip list in blocks of twelve strip numbers, each
    // block a group "<prefix> <first>-<last>" over the nodes that T::Construct
    // makes for its left-hand sides (the right half of a stereo pair has no
    // node of its own, it only widens its block). A list with one left-hand
    // side gives that node alone, and only when it leads the list.
    template <typename T>
    NodeList ConstructColumnGroups(const cChannelProxyList &list, const QString &prefix)
    {
        return ConstructGroups<T>(list, prefix, [this](const QString &caption, const NodeList &range) {
            return Nodes().GetColumnGroupHeader(caption, caption, range);
        });
    }
    template <typename T>
    NodeList ConstructRowGroups(const cChannelProxyList &list, const QString &prefix)
    {
        return ConstructGroups<T>(list, prefix, [this](const QString &caption, const NodeList &range) {
            return Nodes().GetRowGroupHeader(caption, caption, range);
        });
    }
    // The same blocks over the numbers 0 to count - 1, every one with a node
    // (mute groups, which have no proxies).
    template <typename T>
    NodeList ConstructCountedColumnGroups(int count, const QString &prefix)
    {
        NodeList result;
        if (count < 2)
        {
            if (count == 1)
                result.append(T::Construct(mNodeManager, UBYTE(0)));
            return result;
        }
        NodeList range;
        int start = 1;
        for (int i = 0; i < count; ++i)
        {
            range.append(T::Construct(mNodeManager, UBYTE(i)));
            if ((i + 1) % 12 == 0)
            {
                result.append(CloseRange(prefix, start, i + 1, range));
                start = i + 2;
            }
        }
        if (count % 12 != 0)
            result.append(CloseRange(prefix, start, count, range));
        return result;
    }

    // A strip's header follows the user's renames without a rebuild. A
    // header kept by a rebuild is connected again; the unique connection
    // keeps that to one call per rename however many rebuilds it survives.
    template <typename Header>
    static Header *FollowRenames(cChannelProxy *proxy, Header *header)
    {
        QObject::connect(proxy, &cChannelProxy::nameChanged, header, &cSceneSafeHeader::setDisplayName,
                         Qt::UniqueConnection);
        return header;
    }
    // The strip's leaf column: its name shown, its type-and-number name kept.
    static tColumnHeader *ChannelColumn(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy,
                                        ColumnType type)
    {
        return FollowRenames(proxy, nodes->GetColumnHeader(proxy->name(), proxy->GetConsistentUniqueName(), type,
                                                           StripNumber(proxy)));
    }
    static tRowHeader *ChannelRow(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy, RowType type)
    {
        return FollowRenames(proxy, nodes->GetRowHeader(proxy->name(), proxy->GetConsistentUniqueName(), type,
                                                        StripNumber(proxy)));
    }
    // The columns of a send to one mix: "Sends", "On" and, where the kind
    // has one, "Pan", under a group named after the mix that follows its
    // renames (the leaves keep their fixed captions).
    static tColumnHeader *RoutingGroup(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy,
                                       ColumnType sends, ColumnType on, const ColumnType *pan)
    {
        const UBYTE number = StripNumber(proxy);
        NodeList leaves{nodes->GetColumnHeader(QStringLiteral("Sends"), QStringLiteral("Sends"), sends, number),
                        nodes->GetColumnHeader(QStringLiteral("On"), QStringLiteral("On"), on, number)};
        if (pan != nullptr)
            leaves.append(nodes->GetColumnHeader(QStringLiteral("Pan"), QStringLiteral("Pan"), *pan, number));
        return FollowRenames(proxy, nodes->GetColumnGroupHeader(proxy->name(), proxy->GetConsistentUniqueName(),
                                                                leaves));
    }
    // The node makers the areas share, for the range groups: a strip's own
    // column or row, a mute group's column, and a strip's sends to a mix
    // ("Sends" and "On" under the strip's name) with or without a "Pan".
    template <ColumnType Type>
    struct cStripColumn
    {
        static cSceneSafeNode *Construct(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy)
        {
            return ChannelColumn(nodes, proxy, Type);
        }
    };
    template <RowType Type>
    struct cStripRow
    {
        static cSceneSafeNode *Construct(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy)
        {
            return ChannelRow(nodes, proxy, Type);
        }
    };
    // A mute group's column: "Mute Grp <n>", numbered from 1.
    template <ColumnType Type>
    struct cMuteGroupLeafColumn
    {
        static cSceneSafeNode *Construct(cNodeManager<ColumnType, RowType> *nodes, UBYTE muteGroup)
        {
            const QString caption = QStringLiteral("Mute Grp %1").arg(int(muteGroup) + 1);
            return nodes->GetColumnHeader(caption, caption, Type, muteGroup);
        }
    };
    template <ColumnType Sends, ColumnType On>
    struct cSendsColumn
    {
        static cSceneSafeNode *Construct(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy)
        {
            return RoutingGroup(nodes, proxy, Sends, On, nullptr);
        }
    };
    template <ColumnType Sends, ColumnType On, ColumnType Pan>
    struct cSendsAndPanColumn
    {
        static constexpr ColumnType PAN = Pan;
        static cSceneSafeNode *Construct(cNodeManager<ColumnType, RowType> *nodes, cChannelProxy *proxy)
        {
            return RoutingGroup(nodes, proxy, Sends, On, &PAN);
        }
    };

    // The columns of every mix kind a strip sends to or a mix meets: groups,
    // auxes, FX sends and matrices, each mono then stereo, each kind in its
    // blocks of twelve; empty without any mix.
    template <typename Group, typename StereoGroup, typename Aux, typename StereoAux, typename FXSend,
              typename StereoFXSend, typename Matrix, typename StereoMatrix>
    NodeList ConstructRouting(const cChannelProxyManager &channels)
    {
        NodeList routing;
        routing += ConstructColumnGroups<Group>(channels.GetProxies(MONO_GROUP_CHANNEL), QStringLiteral("Grp"));
        routing +=
            ConstructColumnGroups<StereoGroup>(channels.GetProxies(STEREO_GROUP_CHANNEL), QStringLiteral("St Grp"));
        routing += ConstructColumnGroups<Aux>(channels.GetProxies(MONO_AUX_CHANNEL), QStringLiteral("Aux"));
        routing += ConstructColumnGroups<StereoAux>(channels.GetProxies(STEREO_AUX_CHANNEL), QStringLiteral("St Aux"));
        routing += ConstructColumnGroups<FXSend>(channels.GetProxies(MONO_FX_SEND_CHANNEL), QStringLiteral("FX"));
        routing +=
            ConstructColumnGroups<StereoFXSend>(channels.GetProxies(STEREO_FX_SEND_CHANNEL), QStringLiteral("St FX"));
        routing += ConstructColumnGroups<Matrix>(channels.GetProxies(MONO_MATRIX_CHANNEL), QStringLiteral("Mtx"));
        routing +=
            ConstructColumnGroups<StereoMatrix>(channels.GetProxies(STEREO_MATRIX_CHANNEL), QStringLiteral("St Mtx"));
        return routing;
    }

    // "Members" of a DCA or mute group area, whose column types 0 to 10
    // number the kinds of strip a group can hold (its own numbering, not
    // the strip types): inputs, FX returns, groups, auxes, FX sends, mains
    // and matrices, in that order, each kind's mono and stereo strips in
    // their blocks of twelve. A kind of one node shows that node alone; a
    // kind of none is left out; "Members" is made even when empty.
    tColumnHeader *ConstructMembership(const cChannelProxyManager &channels)
    {
        NodeList members;
        const auto kind = [this, &members](const QString &caption, const NodeList &nodes) {
            if (nodes.size() == 1)
                members.append(nodes.first());
            else if (nodes.size() > 1)
                members.append(ColumnGroup(caption, nodes));
        };
        kind(QStringLiteral("Input"), ConstructColumnGroups<cStripColumn<ColumnType(0)>>(
                                          channels.GetProxies(INPUT_CHANNEL), QStringLiteral("Input")));
        kind(QStringLiteral("FX Return"), ConstructColumnGroups<cStripColumn<ColumnType(1)>>(
                                              channels.GetProxies(FX_RETURN_CHANNEL), QStringLiteral("FX Ret")));
        kind(QStringLiteral("Group"),
             ConstructColumnGroups<cStripColumn<ColumnType(2)>>(channels.GetProxies(MONO_GROUP_CHANNEL),
                                                                QStringLiteral("Grp")) +
                 ConstructColumnGroups<cStripColumn<ColumnType(3)>>(channels.GetProxies(STEREO_GROUP_CHANNEL),
                                                                    QStringLiteral("St Grp")));
        kind(QStringLiteral("Aux"),
             ConstructColumnGroups<cStripColumn<ColumnType(4)>>(channels.GetProxies(MONO_AUX_CHANNEL),
                                                                QStringLiteral("Aux")) +
                 ConstructColumnGroups<cStripColumn<ColumnType(5)>>(channels.GetProxies(STEREO_AUX_CHANNEL),
                                                                    QStringLiteral("St Aux")));
        kind(QStringLiteral("FX"),
             ConstructColumnGroups<cStripColumn<ColumnType(6)>>(channels.GetProxies(MONO_FX_SEND_CHANNEL),
                                                                QStringLiteral("FX")) +
                 ConstructColumnGroups<cStripColumn<ColumnType(7)>>(channels.GetProxies(STEREO_FX_SEND_CHANNEL),
                                                                    QStringLiteral("St FX")));
        // At most six mains: one range or one column, never a "Main" group.
        kind(QStringLiteral("Main"), ConstructColumnGroups<cStripColumn<ColumnType(8)>>(
                                         channels.GetProxies(MAIN_CHANNEL), QStringLiteral("Main")));
        kind(QStringLiteral("Matrix"),
             ConstructColumnGroups<cStripColumn<ColumnType(9)>>(channels.GetProxies(MONO_MATRIX_CHANNEL),
                                                                QStringLiteral("Mtx")) +
                 ConstructColumnGroups<cStripColumn<ColumnType(10)>>(channels.GetProxies(STEREO_MATRIX_CHANNEL),
                                                                     QStringLiteral("St Mtx")));
        return ColumnGroup(QStringLiteral("Members"), members);
    }

    // A fixed column: its caption is both its names.
    tColumnHeader *Column(const QString &caption, ColumnType type, UBYTE number = 0)
    {
        return Nodes().GetColumnHeader(caption, caption, type, number);
    }
    tColumnHeader *ColumnGroup(const QString &caption, const NodeList &children)
    {
        return Nodes().GetColumnGroupHeader(caption, caption, children);
    }
    tRowHeader *RowGroup(const QString &caption, const NodeList &children)
    {
        return Nodes().GetRowGroupHeader(caption, caption, children);
    }
    static UBYTE StripNumber(const cChannelProxy *proxy) { return proxy->GetChannelStripKey().mChannelStripNumber; }
    // The rows 0 to count - 1 of one type, each captioned by the pattern
    // with its number counted from 1.
    NodeList NumberedRows(const QString &pattern, RowType type, int count)
    {
        NodeList rows;
        rows.reserve(count);
        for (int n = 0; n < count; ++n)
        {
            const QString caption = pattern.arg(n + 1);
            rows.append(Nodes().GetRowHeader(caption, caption, type, UBYTE(n)));
        }
        return rows;
    }
    static constexpr int MUTE_GROUPS = sInputSceneSafeRecallFilterBase::NUMBER_OF_MUTE_GROUPS;

    // The DCA leaves in their blocks of twelve, then the eight mute groups
    // in theirs: what a strip's memberships group holds.
    template <typename DCAColumn, typename MuteGroupColumn>
    NodeList MembershipColumns(const cChannelProxyManager &channels, const QString &dcaPrefix)
    {
        NodeList memberships = ConstructColumnGroups<DCAColumn>(channels.GetProxies(DCA_CHANNEL), dcaPrefix);
        memberships += ConstructCountedColumnGroups<MuteGroupColumn>(MUTE_GROUPS, QStringLiteral("Mute Grp"));
        return memberships;
    }
    // A preamp setting: one leaf, or a group of that caption over "Left"
    // and "Right" while some strip it applies to is stereo. The left leaf
    // keeps its key (and its cells) in both shapes; only what it is called
    // changes.
    cSceneSafeNode *PreampColumns(const QString &caption, const QString &leftName, ColumnType left, ColumnType right,
                                  bool stereo)
    {
        if (!stereo)
            return Nodes().GetColumnHeader(caption, leftName, left, 0);
        return ColumnGroup(caption, {Nodes().GetColumnHeader(QStringLiteral("Left"), leftName, left, 0),
                                     Column(QStringLiteral("Right"), right)});
    }
    // Whether any of the strip lists holds a proxy.
    static bool AnyProxy(const cChannelProxyManager &channels, std::initializer_list<eChannelStripType> strips)
    {
        return std::any_of(strips.begin(), strips.end(),
                           [&channels](eChannelStripType strip) { return channels.GetProxies(strip).GetCount() > 0; });
    }

private:
    // Renames come in bursts (a show's names arrive together): one line
    // for the burst.
    static constexpr int RENAME_REPORT_MS = 100;
    static constexpr int RENAMES_REPORTED = 8;

    // Every header of the area is the model's QObject child, or a column
    // group's: none outlives the model.
    template <typename Base>
    void WatchRenames(const QHash<QString, Base *> &pool, cSceneSafeHeader::cRenameWatcher *watcher)
    {
        for (Base *header : pool)
            header->SetRenameWatcher(watcher);
    }
    void HeaderRenamed(const cSceneSafeHeader *header, const QString &displayName) override
    {
        if (mRebuilding || header == nullptr)
            return;
        ++mRenames;
        if (mRenamed.size() < RENAMES_REPORTED)
            mRenamed << QStringLiteral("%1 %2 \"%3\"")
                            .arg(qobject_cast<const cSceneSafeColumnHeader *>(header) != nullptr ? QStringLiteral("column")
                                                                                              : QStringLiteral("row"))
                            .arg(header->name(), displayName);
        if (!mRenameReport->isActive())
            mRenameReport->start();
    }
    // A support log tells from this that the safes screens show the user's
    // names.
    void ReportRenames()
    {
        QString renamed = mRenamed.join(QStringLiteral(", "));
        if (mRenames > mRenamed.size())
            renamed += QStringLiteral(" and %1 more").arg(mRenames - mRenamed.size());
        TRACE("Safes headers renamed in %s: %s", ModelName().toLocal8Bit().constData(),
              renamed.toLocal8Bit().constData());
        mRenamed.clear();
        mRenames = 0;
    }

    template <typename T, typename MakeGroup>
    NodeList ConstructGroups(const cChannelProxyList &list, const QString &prefix, MakeGroup makeGroup)
    {
        NodeList result;
        if (list.constBegin() == list.constEnd())
            return result;
        int leftHandSides = 0;
        for (auto proxy = list.constBegin(); proxy != list.constEnd(); ++proxy)
            leftHandSides += (*proxy)->IsLeftHandSide() ? 1 : 0;
        if (leftHandSides == 0)
            return result;
        if (leftHandSides == 1)
        {
            cChannelProxy *first = *list.constBegin();
            if (first->IsLeftHandSide())
                result.append(T::Construct(mNodeManager, first));
            return result;
        }
        NodeList range;
        UBYTE start = UBYTE(StripNumber(*list.constBegin()) + 1);
        UBYTE last = 0;
        for (auto proxy = list.constBegin(); proxy != list.constEnd(); ++proxy)
        {
            if ((*proxy)->IsLeftHandSide())
                range.append(T::Construct(mNodeManager, *proxy));
            last = StripNumber(*proxy);
            if ((last + 1) % 12 == 0 && !range.isEmpty())
            {
                result.append(makeGroup(RangeCaption(prefix, start, last + 1), range));
                range.clear();
                start = UBYTE(last + 2);
            }
        }
        if ((last + 1) % 12 != 0 && !range.isEmpty())
            result.append(makeGroup(RangeCaption(prefix, start, last + 1), range));
        return result;
    }
    static QString RangeCaption(const QString &prefix, int first, int last)
    {
        return QStringLiteral("%1 %2-%3").arg(prefix).arg(first).arg(last);
    }
    cSceneSafeNode *CloseRange(const QString &prefix, int first, int last, NodeList &range)
    {
        const QString caption = RangeCaption(prefix, first, last);
        cSceneSafeNode *group = Nodes().GetColumnGroupHeader(caption, caption, range);
        range.clear();
        return group;
    }

    static void Orphan(cSceneSafeHeader *header)
    {
        if (header == nullptr)
            return;
        header->markOrphaned();
        for (cSceneSafeHeader *child : header->ChildHeaders())
            Orphan(child);
    }
    template <typename Base>
    void DropOrphans(QHash<QString, Base *> &pool)
    {
        for (auto entry = pool.begin(); entry != pool.end();)
        {
            Base *header = *entry;
            if (!header->isOrphaned())
            {
                ++entry;
                continue;
            }
            // A column group is the QObject parent of its columns: one kept
            // under another group has moved already, one kept as a root
            // would go with the group.
            for (cSceneSafeHeader *child : header->ChildHeaders())
                if (!child->isOrphaned() && child->parent() == header)
                    child->setParent(this);
            header->dropLater();
            entry = pool.erase(entry);
        }
    }
    // An empty group has no lines, so no cells.
    static QVector<cSceneSafeHeader *> Leaves(cSceneSafeHeader *root)
    {
        QVector<cSceneSafeHeader *> leaves = SetupHeaderTree(root);
        leaves.erase(std::remove_if(leaves.begin(), leaves.end(),
                                    [](const cSceneSafeHeader *leaf) { return leaf->hasChildren(); }),
                     leaves.end());
        return leaves;
    }
    void FindAllNode(const std::vector<cSceneSafeCell *> &cells)
    {
        for (cSceneSafeCell *cell : cells)
        {
            if (cell->isAllCell() || (cell->columnParent() == nullptr && cell->rowParent() == nullptr))
            {
                mAllNode = cell;
                cell->setAllCell(true);
                emit allNodeChanged();
                return;
            }
        }
        ERR_TRACE("All cell not found");
        // The cell it named may have been dropped in this pass.
        if (mAllNode != nullptr)
        {
            mAllNode = nullptr;
            emit allNodeChanged();
        }
    }
    // Leaf cells only: group cells are reached through the tree. An area
    // the manager keeps no table for (one made for a test) files nothing.
    void Register(cSceneSafeCell *cell) { File(cell, true); }
    void Unregister(cSceneSafeCell *cell) { File(cell, false); }
    void File(cSceneSafeCell *cell, bool filed)
    {
        if constexpr (cUISceneSafeManager::KeepsArea<ColumnType, RowType>())
        {
            const auto *column = static_cast<const tColumnHeader *>(cell->columnHeader());
            const auto *row = static_cast<const tRowHeader *>(cell->rowHeader());
            if (mSceneSafeManager == nullptr || !cell->children().isEmpty() || column == nullptr || row == nullptr)
                return;
            if (filed)
                mSceneSafeManager->RegisterCell(column->GetType(), column->GetNumber(), row->GetType(),
                                                row->GetNumber(), cell);
            else
                mSceneSafeManager->UnregisterCell(column->GetType(), column->GetNumber(), row->GetType(),
                                                  row->GetNumber(), cell);
        }
        else
        {
            (void)cell;
            (void)filed;
        }
    }

    cNodeManager<ColumnType, RowType> *mNodeManager;
    QPointer<tColumnHeader> mColumns;
    QPointer<tRowHeader> mRows;
    QPointer<cSceneSafeCell> mAllNode;
    QPointer<cUISceneSafeManager> mSceneSafeManager;
    CellModel mCells;
    // The table's cells in its order, as the last pass left them.
    std::vector<cSceneSafeCell *> mLive;
    cCellsByHeaders mMet;
    QTimer *mRenameReport;
    bool mRebuilding = false;
    QStringList mRenamed;
    int mRenames = 0;
};

template <typename ColumnType, typename RowType>
void CreateParentCells(cSceneSafeCell *cell, CellModel &cells, cCellsByHeaders &met);

// The cell of the two headers, made when the table has none; it becomes the
// parent, along the orientation, of the child, when there is one. What the
// passes have met it finds without the key text.
template <typename ColumnType, typename RowType>
cSceneSafeNode *GetOrCreateCell(cSceneSafeColumnHeaderImpl<ColumnType> *column, cSceneSafeRowHeaderImpl<RowType> *row,
                                cSceneSafeNode::eOrientation orientation, CellModel &cells, cCellsByHeaders &met,
                                cSceneSafeNode *child)
{
    const QString columnKey = column->hash();
    const QString rowKey = row->hash();
    cSceneSafeCell *cell = met.Find(column, row, columnKey, rowKey);
    QString key;
    if (cell == nullptr)
    {
        key = JoinHeaderKeys(columnKey, rowKey);
        cell = cells.value(key);
        met.Insert(column, row, columnKey, rowKey, cell);
    }
    if (cell != nullptr)
    {
        if (child != nullptr)
        {
            if (orientation == cSceneSafeNode::Row)
                child->setRowParentNode(cell);
            else
                child->setColumnParentNode(cell);
            if (!cell->hasChild(child))
                cell->addChild(child);
        }
        // Met again in this pass: its parents are already walked. Met for
        // the first time, its parents are found anew: the old ones may be
        // on their way out, and a cell still linked to one would not be
        // taken for the all cell.
        if (cell->isOrphaned())
        {
            cell->adopt();
            CreateParentCells<ColumnType, RowType>(cell, cells, met);
        }
        return cell;
    }
    typedef cSceneSafeCellImpl<ColumnType, RowType> tCell;
    cell =
        child == nullptr
            ? static_cast<cSceneSafeCell *>(new tCell(column, row,
                                                      cSafesModelImpl<ColumnType, RowType>::StaticExists(
                                                          column->GetType(), row->GetType()),
                                                      nullptr))
            : new tCell(column, row, NodeList{child}, orientation, nullptr);
    cells.insert(key, cell);
    met.Insert(column, row, columnKey, rowKey, cell);
    CreateParentCells<ColumnType, RowType>(cell, cells, met);
    return cell;
}

// Links the cell to the cells of the groups above its two headers, making
// them as needed; a cell with no such group along a direction has no parent
// along it.
template <typename ColumnType, typename RowType>
void CreateParentCells(cSceneSafeCell *cell, CellModel &cells, cCellsByHeaders &met)
{
    typedef cSceneSafeColumnHeaderImpl<ColumnType> tColumnHeader;
    typedef cSceneSafeRowHeaderImpl<RowType> tRowHeader;
    auto *column = static_cast<tColumnHeader *>(cell->columnHeader());
    auto *row = static_cast<tRowHeader *>(cell->rowHeader());
    if (column == nullptr || row == nullptr)
    {
        cell->setColumnParentNode(nullptr);
        cell->setRowParentNode(nullptr);
        return;
    }
    // A group the new trees dropped is on its way out: no cells for it.
    auto *columnGroup = static_cast<tColumnHeader *>(column->columnParentNode());
    if (columnGroup != nullptr && !columnGroup->isOrphaned())
        cell->setColumnParentNode(
            GetOrCreateCell<ColumnType, RowType>(columnGroup, row, cSceneSafeNode::Column, cells, met, cell));
    else
        cell->setColumnParentNode(nullptr);
    auto *rowGroup = static_cast<tRowHeader *>(row->rowParentNode());
    if (rowGroup != nullptr && !rowGroup->isOrphaned())
        cell->setRowParentNode(
            GetOrCreateCell<ColumnType, RowType>(column, rowGroup, cSceneSafeNode::Row, cells, met, cell));
    else
        cell->setRowParentNode(nullptr);
}

// The cell of a leaf column and a leaf row, linked into both headers.
template <typename ColumnType, typename RowType>
void CreateCell(cSceneSafeColumnHeaderImpl<ColumnType> *column, cSceneSafeRowHeaderImpl<RowType> *row,
                CellModel &cells, cCellsByHeaders &met)
{
    if (row->hasChildren() || column->hasChildren())
    {
        ERR_TRACE("CreateCell on non-leaf headers: %s, %s", column->name().toLocal8Bit().constData(),
                  row->name().toLocal8Bit().constData());
        return;
    }
    cSceneSafeNode *cell =
        GetOrCreateCell<ColumnType, RowType>(column, row, cSceneSafeNode::Column, cells, met, nullptr);
    if (!row->hasChild(cell))
        row->addChild(cell);
    if (!column->hasChild(cell))
        column->addChild(cell);
}
