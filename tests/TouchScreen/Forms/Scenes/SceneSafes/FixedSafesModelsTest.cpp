// The safes areas whose trees do not follow the configuration: "Kiv6",
// "FX Units", "SoftKeys", "MIDI" and "Controllers". Their captions, types,
// indices and keys, the one root over a single leaf, a rebuild that keeps
// every header and cell across a mixer configuration change, the MIDI rows
// following renames, and the GPIO cells a GPIO unit does not have.
#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

namespace FixedSafesModelsTest
{
// Deferred deletes are asked for by their type, because a plain sendPostedEvents leaves them
// waiting while no event loop has been entered. Several turns are made because handling one event,
// or deleting one object, can post more.
void RunEventLoop()
{
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The areas hand out their roots as plain nodes. The cast is unchecked, so it is meant for the
// result of columns() or rows() and not for a cell.
cSceneSafeHeader *Header(cSceneSafeNode *node)
{
    return static_cast<cSceneSafeHeader *>(node);
}
// Visits a header before its children and the children from first to last, so leaves come out in
// the order they have on screen. The tests compare whole lists and rely on that order.
void Walk(cSceneSafeHeader *header, std::vector<cSceneSafeHeader *> &all)
{
    all.push_back(header);
    for (cSceneSafeHeader *child : header->ChildHeaders())
        Walk(child, all);
}
// The root and the range headers are included, which the count of cells at every level depends on.
std::vector<cSceneSafeHeader *> All(cSceneSafeNode *root)
{
    std::vector<cSceneSafeHeader *> all;
    Walk(Header(root), all);
    return all;
}
// A header counts as a leaf when it has no children, whatever its depth, so leaves directly under
// the root and leaves inside ranges end up in one list.
std::vector<cSceneSafeHeader *> Leaves(cSceneSafeNode *root)
{
    std::vector<cSceneSafeHeader *> leaves;
    for (cSceneSafeHeader *header : All(root))
        if (!header->hasChildren())
            leaves.push_back(header);
    return leaves;
}
// "caption type,index" of every leaf, in tree order.
template <typename Header>
QStringList Addresses(cSceneSafeNode *root)
{
    QStringList addresses;
    for (cSceneSafeHeader *leaf : Leaves(root))
    {
        // The cast is unchecked: Header has to be the column or row type of the very area the root
        // came from, or type and number are read from the wrong class.
        const auto *typed = static_cast<const Header *>(leaf);
        addresses << QStringLiteral("%1 %2,%3").arg(leaf->displayName()).arg(int(typed->GetType())).arg(typed->GetNumber());
    }
    return addresses;
}
// Goes one level down only, so for an area with ranges it gives the captions of the ranges and not
// of their leaves.
QStringList Captions(const cSceneSafeHeader *header)
{
    QStringList captions;
    for (const cSceneSafeHeader *child : header->ChildHeaders())
        captions << child->displayName();
    return captions;
}
// Builds the list that Addresses should return for a plain run of leaves. The caption counts from
// one and the index from zero: Numbered("Kiv6 %1", 64) runs from "Kiv6 1 0,0" to "Kiv6 64 0,63".
QStringList Numbered(const QString &pattern, int count, int type = 0)
{
    QStringList rows;
    for (int n = 0; n < count; ++n)
        rows << QStringLiteral("%1 %2,%3").arg(pattern.arg(n + 1)).arg(type).arg(n);
    return rows;
}

// The rack's channels and proxies, the manager the cells are filed in, and
// one area of each kind, as the running program holds them.
class FixedSafesModels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory is shared by the whole program, not held by the fixture. It hands out null
        // here, so no socket switch driver is made for these tests, and TearDown has to clear it
        // again for the tests that follow.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        mChannels = std::make_unique<cChannelManager>(mMixer, sInputConfigurationSettings(), nullptr);
        // The proxies are built over the channel manager, so the channels come first. Reconfigure
        // keeps the same order: channels, proxies, the safes manager and then the areas.
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), mMixer);
        mManager.MixerConfigChanged(mMixer);
        mAreas = {&mDynamics, &mFXUnits, &mSoftKeys, &mMIDI, &mControllers};
        Rebuild();
    }
    // Runs while the channels, the manager and the areas are still alive, as the members are
    // destroyed only afterwards. Events still waiting therefore find their objects.
    void TearDown() override
    {
        RunEventLoop();
        cSocketSwitchDriver::SetFactory({});
    }
    void Rebuild()
    {
        for (cSafesModel *area : mAreas)
            area->Rebuild(*mProxies, mSurface);
        // Comes after the loop because it works on cells the controllers area has filed with the
        // manager, and on the first pass these do not exist until that area is built. It is
        // repeated with each rebuild so that the hidden cells stay hidden.
        mManager.HideExtraGPIOs();
    }
    void Reconfigure(const sMixerConfigurationSettings &mixer)
    {
        mMixer = mixer;
        mChannels->NewMixerConfiguration(mixer, sInputConfigurationSettings(), false);
        mProxies->NewMixerConfiguration(mixer);
        mManager.MixerConfigChanged(mixer);
        Rebuild();
    }

    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cChannelProxyManager> mProxies;
    cSurfaceHardwareDiscoveryBase mSurface;
    // Declared before the areas, which keep to its address from construction on. Members are
    // destroyed in reverse order, so the areas go before the manager, and the manager before the
    // proxies and channels.
    cUISceneSafeManager mManager{nullptr};
    cDynamicsSafesModel mDynamics{&mManager, nullptr};
    cFXUnitSafesModel mFXUnits{&mManager, nullptr};
    cSoftKeySafesModel mSoftKeys{&mManager, nullptr};
    cMIDISafesModel mMIDI{&mManager, nullptr};
    cIPControllerSafesModel mControllers{&mManager, nullptr};
    // Points at the members above and owns nothing. Its order is fixed for the life of a test, so
    // an index into it can pair what was recorded before a change with what is there after it.
    std::vector<cSafesModel *> mAreas;
};

TEST_F(FixedSafesModels, EachAreaHasItsCaptionsTypesAndIndices)
{
    typedef cSceneSafeColumnHeaderImpl<eDynamicsSafeColumnType> tDynamicsColumn;
    typedef cSceneSafeRowHeaderImpl<eDynamicsSafeRowType> tDynamicsRow;
    typedef cSceneSafeColumnHeaderImpl<eFXUnitSafeColumnType> tFXUnitColumn;
    typedef cSceneSafeRowHeaderImpl<eFXUnitSafeRowType> tFXUnitRow;
    typedef cSceneSafeColumnHeaderImpl<eSoftKeySafeColumnType> tSoftKeyColumn;
    typedef cSceneSafeRowHeaderImpl<eSoftKeySafeRowType> tSoftKeyRow;
    typedef cSceneSafeColumnHeaderImpl<eMIDISafeColumnType> tMIDIColumn;
    typedef cSceneSafeRowHeaderImpl<eMIDISafeRowType> tMIDIRow;
    typedef cSceneSafeColumnHeaderImpl<eIPControllerSafeColumnType> tControllerColumn;
    typedef cSceneSafeRowHeaderImpl<eIPControllerSafeRowType> tControllerRow;

    // The order is that of the tree, where types 0 to 4 belong to the first four top headers and 5
    // to 9 to the last four. Three NR columns and two runs of eight GPIO columns on either side
    // make 38.
    QStringList controllerColumns{"VodAzuv NR2 0,0", "VodAzuv NR5 1,0", "VodAzuv NR9 2,0"};
    controllerColumns += Numbered("%1", 8, 3) + Numbered("%1", 8, 4);
    controllerColumns += QStringList{"Surface NR2 5,0", "Surface NR5 6,0", "Surface NR9 7,0"};
    controllerColumns += Numbered("%1", 8, 8) + Numbered("%1", 8, 9);
    QStringList midiRows;
    const cChannelProxyList &strips = mProxies->GetProxies(MIDI_STRIP_CHANNEL);
    int strip = 0;
    for (auto proxy = strips.constBegin(); proxy != strips.constEnd(); ++proxy, ++strip)
        midiRows << QStringLiteral("%1 0,%2").arg((*proxy)->name()).arg(strip);
    // Also catches an empty or short proxy list, since the expected rows are made from that same
    // list.
    EXPECT_EQ(strip, 32);

    const struct
    {
        cSafesModel *mArea;
        const char *mName;
        QStringList mColumns;
        QStringList mRows;
        // Leaf columns times leaf rows. The controllers have 38 columns and 16 rows, which makes
        // 608, and MIDI has 2 columns and 32 rows, which makes 64.
        int mLeafCells;
    } cases[] = {
        {&mDynamics, "Kiv6", Addresses<tDynamicsColumn>(mDynamics.columns()), Addresses<tDynamicsRow>(mDynamics.rows()),
         64},
        {&mFXUnits, "FX Units", Addresses<tFXUnitColumn>(mFXUnits.columns()), Addresses<tFXUnitRow>(mFXUnits.rows()),
         32},
        {&mSoftKeys, "SoftKeys", Addresses<tSoftKeyColumn>(mSoftKeys.columns()), Addresses<tSoftKeyRow>(mSoftKeys.rows()),
         26},
        {&mMIDI, "MIDI", Addresses<tMIDIColumn>(mMIDI.columns()), Addresses<tMIDIRow>(mMIDI.rows()), 64},
        {&mControllers, "Controllers", Addresses<tControllerColumn>(mControllers.columns()),
         Addresses<tControllerRow>(mControllers.rows()), 608},
    };
    const QStringList expectedColumns[] = {{"Dynamics 0,0"},
                                           {"Unit 0,0", "FX PEQ 1,0"},
                                           {"SoftKeys 0,0"},
                                           {"MIDI 0,0", "Name & Colour 1,0"},
                                           controllerColumns};
    const QStringList expectedRows[] = {Numbered("Kiv6 %1", 64), Numbered("FX %1", 16), Numbered("Soft %1", 26),
                                        midiRows, Numbered("%1", 16)};
    // The cases and the two lists of expectations are matched by position alone, so an area added
    // to one of them must be added at the same place in the others.
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto &c = cases[i];
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(c.mArea->name(), c.mName);
        EXPECT_TRUE(c.mArea->shouldShow());
        EXPECT_EQ(Header(c.mArea->columns())->name(), "All Columns");
        EXPECT_EQ(Header(c.mArea->rows())->name(), "All Rows");
        EXPECT_EQ(c.mColumns, expectedColumns[i]);
        EXPECT_EQ(c.mRows, expectedRows[i]);
        int leafCells = 0;
        // Both iterators must come from one container, so the cells are held in a local before the
        // walk.
        const CellModel cells = c.mArea->cells();
        for (auto cell = cells.constBegin(); cell != cells.constEnd(); ++cell)
        {
            EXPECT_EQ(cell.key(), HashHeaderPair((*cell)->columnHeader(), (*cell)->rowHeader()));
            // A cell over a range or a root has children, so counting the childless ones leaves
            // just the pairs of leaf headers.
            leafCells += (*cell)->children().isEmpty() ? 1 : 0;
        }
        EXPECT_EQ(leafCells, c.mLeafCells);
        // Every pair of headers at any level has its cell.
        EXPECT_EQ(c.mArea->cells().size(), int(All(c.mArea->columns()).size() * All(c.mArea->rows()).size()));
        ASSERT_NE(c.mArea->allNode(), nullptr);
        EXPECT_TRUE(c.mArea->allNode()->isAllCell());
    }
    // Ranges hold twelve strips, so 32 strips end in a short range of eight.
    EXPECT_EQ(Captions(Header(mMIDI.rows())), (QStringList{"MIDI 1-12", "MIDI 13-24", "MIDI 25-32"}));
    EXPECT_EQ(Captions(Header(mControllers.columns())),
              (QStringList{"VodAzuv NR2", "VodAzuv NR5", "VodAzuv NR9", "VodAzuv GPIO", "Surface NR2", "Surface NR5",
                           "Surface NR9", "Surface GPIO"}));
}

// A root over one leaf is a header of its own, not the leaf found again.
TEST_F(FixedSafesModels, ARootOverOneLeafIsADistinctHeader)
{
    // The two members have different types, and a braced list in a range loop needs one common
    // type, hence the casts.
    for (cSafesModel *area : {static_cast<cSafesModel *>(&mDynamics), static_cast<cSafesModel *>(&mSoftKeys)})
    {
        SCOPED_TRACE(area->name().toStdString());
        cSceneSafeHeader *root = Header(area->columns());
        ASSERT_EQ(root->ChildHeaders().size(), 1);
        cSceneSafeHeader *leaf = root->ChildHeaders().first();
        EXPECT_NE(leaf, root);
        // The underscore is what tells the two apart. Without it root and leaf would both have the
        // key "0,0;", and a lookup by key could return one for the other.
        EXPECT_EQ(root->hash(), "_0,0;");
        EXPECT_EQ(leaf->hash(), "0,0;");
        EXPECT_EQ(root->displayName(), "All Columns");
        EXPECT_FALSE(leaf->hasChildren());
    }
}

TEST_F(FixedSafesModels, KeysOfTheControllersArea)
{
    const std::vector<cSceneSafeHeader *> rows = Leaves(mControllers.rows());
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[15]->hash(), "0,15;");
    // Indices count from zero, so this is input 3 of controller 16. That controller has no GPIO,
    // yet the cell is still filed and found; it merely does not exist in the sense of exists().
    cSceneSafeCell *input3 = mManager.GetCell(IPCONTROLLER_COL_VODAZUV_GPIO_IN, 2, IPCONTROLLER_ROW_CONTROLLER, 15);
    ASSERT_NE(input3, nullptr);
    // A cell's key is the column's key, a bar and the row's key.
    EXPECT_EQ(mControllers.cells().key(input3), "3,2;|0,15;");
    // The two "In" groups share a caption, not a key.
    const QVector<cSceneSafeHeader *> top = Header(mControllers.columns())->ChildHeaders();
    // Positions 3 and 7 are the two GPIO headers among the eight at the top. Their "In" children
    // hold columns of types 3 and 8, and as a parent's key is made from its children's, the keys
    // differ.
    cSceneSafeHeader *rackIn = top[3]->ChildHeaders()[0];
    cSceneSafeHeader *surfaceIn = top[7]->ChildHeaders()[0];
    EXPECT_EQ(rackIn->displayName(), "In");
    EXPECT_EQ(surfaceIn->displayName(), "In");
    EXPECT_NE(rackIn, surfaceIn);
    EXPECT_NE(rackIn->hash(), surfaceIn->hash());
}

// Controllers 9 to 16 have NR cells only, and stay so over a rebuild.
TEST_F(FixedSafesModels, OnlyControllersOneToEightHaveGPIOCells)
{
    // The first pass looks at the state SetUp left, the second at the state after another rebuild.
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        const struct
        {
            int mRow;
            int mExisting;
        } cases[] = {{7, 38}, {8, 6}, {15, 6}, {0, 38}};
        for (const auto &c : cases)
        {
            SCOPED_TRACE(c.mRow);
            int existing = 0;
            for (cSceneSafeCell *cell : mControllers.cells())
            {
                const auto *row = static_cast<const cSceneSafeRowHeaderImpl<eIPControllerSafeRowType> *>(cell->rowHeader());
                // The test for children stands first on purpose: the row's number is read only
                // once the cell is known to be a leaf cell, because a cell above that level may
                // have a range header as its row, for which the cast does not hold.
                if (!cell->children().isEmpty() || row->GetNumber() != c.mRow)
                    continue;
                existing += cell->exists() ? 1 : 0;
                const auto *column =
                    static_cast<const cSceneSafeColumnHeaderImpl<eIPControllerSafeColumnType> *>(cell->columnHeader());
                const int type = int(column->GetType());
                const bool gpio = type == 3 || type == 4 || type == 8 || type == 9;
                // GPIO cells are judged by the total alone. The NR cells are checked one by one,
                // so a wrong total cannot be made up of the wrong cells.
                if (!gpio)
                    EXPECT_TRUE(cell->exists()) << cell->name().toStdString();
            }
            EXPECT_EQ(existing, c.mExisting);
        }
        Rebuild();
    }
}

// The trees never change: a rebuild, even for another mixer configuration,
// hands back every header and cell and deletes nothing.
TEST_F(FixedSafesModels, ARebuildKeepsEveryHeaderAndCell)
{
    // A QPointer turns null when its object is deleted. A raw pointer would not show that, and a
    // new object could even be given the old address and pass for the kept one.
    std::vector<std::vector<QPointer<QObject>>> before;
    for (cSafesModel *area : mAreas)
    {
        std::vector<QPointer<QObject>> objects;
        for (cSceneSafeHeader *header : All(area->columns()))
            objects.emplace_back(header);
        for (cSceneSafeHeader *header : All(area->rows()))
            objects.emplace_back(header);
        for (cSceneSafeCell *cell : area->cells())
            objects.emplace_back(cell);
        before.push_back(objects);
    }
    cSceneSafeCell *kiv6 = mManager.GetCell(DYNAMICS_COL_DYNAMICS, 0, DYNAMICS_ROW_KIV6, 63);
    ASSERT_NE(kiv6, nullptr);
    // Marks one cell, so that its state as well as its address can be checked after the rebuilds.
    kiv6->setOnGS(cSceneSafeNode::On);
    RunEventLoop();
    Rebuild();
    Reconfigure(MakeMixerConfiguration(4, 2, 0, 0, 8, 4, MAIN_MIX_MODE_LR, true, 0, 0, 0));
    // Deletes requested with deleteLater take effect here. Without this step a header dropped by
    // the rebuild would still be alive when the pointers are checked.
    RunEventLoop();
    for (size_t i = 0; i < mAreas.size(); ++i)
    {
        SCOPED_TRACE(mAreas[i]->name().toStdString());
        QSet<QObject *> now;
        for (cSceneSafeHeader *header : All(mAreas[i]->columns()))
            now.insert(header);
        for (cSceneSafeHeader *header : All(mAreas[i]->rows()))
            now.insert(header);
        for (cSceneSafeCell *cell : mAreas[i]->cells())
            now.insert(cell);
        // An equal count, together with each recorded object being found again below, means that
        // nothing was added either.
        EXPECT_EQ(now.size(), int(before[i].size()));
        for (const QPointer<QObject> &object : before[i])
        {
            ASSERT_FALSE(object.isNull()) << "deleted by a rebuild";
            EXPECT_TRUE(now.contains(object.data()));
        }
    }
    EXPECT_EQ(mManager.GetCell(DYNAMICS_COL_DYNAMICS, 0, DYNAMICS_ROW_KIV6, 63), kiv6);
    EXPECT_EQ(kiv6->onGS(), cSceneSafeNode::On);
}

// A renamed strip shows at once; its key and node name stay, and however
// many rebuilds the row survives the rename reaches it once.
TEST_F(FixedSafesModels, AMIDIRowFollowsItsStripsRenames)
{
    // With the build in SetUp these make three. If the row were connected to its strip anew each
    // time, one rename would be counted three times below.
    Rebuild();
    Rebuild();
    const std::vector<cSceneSafeHeader *> rows = Leaves(mMIDI.rows());
    ASSERT_EQ(rows.size(), 32u);
    cSceneSafeHeader *row = rows[4];
    const QString nodeName = row->name();
    int changes = 0;
    QObject::connect(row, &cSceneSafeHeader::displayNameChanged, [&changes] { ++changes; });
    cChannel *strip = mChannels->GetChannel(MIDI_STRIP_CHANNEL, 4);
    ASSERT_NE(strip, nullptr);
    strip->SetName("Keys Rig");
    // No events are run before the checks, so the caption has to change within this call.
    strip->NameChanged(strip->GetChannelStripKey(), "Keys Rig");
    EXPECT_EQ(row->displayName(), "Keys Rig");
    EXPECT_EQ(row->name(), nodeName);
    EXPECT_EQ(row->hash(), "0,4;");
    EXPECT_EQ(changes, 1);
    // A rebuild after the rename must hand back the same row and must not put the earlier caption
    // back.
    Rebuild();
    EXPECT_EQ(Leaves(mMIDI.rows())[4], row);
    EXPECT_EQ(row->displayName(), "Keys Rig");
}
} // namespace FixedSafesModelsTest
