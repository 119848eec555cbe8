// The manager of the thirteen safes areas (the inputs, mixes, FX sends, FX
// returns, DCAs, mute groups and MIDI strips over their channels, the others
// over their fixed trees): the areas in tab order with their
// names, every area built with its lattice and its leaf cells filed, rebuilt by the holder's configuration signals
// (not by a show restore). The editor screen over them is rendered with
// the other screen cases.
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace SafesModelManagerTest
{
const char *const NAMES[] = {"Inputs",  "Mixes", "FX Units",    "FX Sends", "FX Returns", "DCAs",   "Mute Groups",
                             "SoftKeys", "MIDI",  "Controllers", "Kiv6",     "Preamps",    "Other"};

// The children of each root, and the cells: one for every pair of headers
// at any level.
struct sTypes
{
    int columns;
    int rows;
    int cells;
};
const sTypes TYPES[] = {{38, 11, 39 * 12}, {45, 8, 46 * 9},  {2, 16, 3 * 17},  {19, 2, 20 * 3},   {25, 1, 26 * 2},
                        {14, 1, 15 * 2},   {12, 1, 13 * 2},  {1, 26, 2 * 27},  {2, 3, 3 * 36},    {8, 16, 45 * 17},
                        {1, 64, 2 * 65},   {1, 10, 2 * 831}, {1, 21, 2 * 68}};

// One spy per area on its cells.
std::vector<std::unique_ptr<QSignalSpy>> SpyOnCells(const cSafesModelManager &manager)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QQmlObjectListModel<cSafesModel> *models = manager.GetSafesModels();
    for (int i = 0; i < models->count(); ++i)
        spies.push_back(std::make_unique<QSignalSpy>(models->at(i), &cSafesModel::cellsChanged));
    return spies;
}
int Rebuilt(const std::vector<std::unique_ptr<QSignalSpy>> &spies)
{
    int rebuilt = 0;
    for (const auto &spy : spies)
        rebuilt += spy->count() == 1 ? 1 : 0;
    return rebuilt;
}

void RunEventLoop()
{
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(SafesModelManager, HoldsTheThirteenAreasInTabOrderEachBuiltAndFiled)
{
    cSafesModelManager manager(nullptr);
    QQmlObjectListModel<cSafesModel> *models = manager.GetSafesModels();
    ASSERT_EQ(models->count(), 13);
    EXPECT_EQ(models->parent(), &manager);
    EXPECT_EQ(manager.GetSceneSafeManager()->parent(), &manager);
    for (int i = 0; i < 13; ++i)
    {
        SCOPED_TRACE(NAMES[i]);
        cSafesModel *model = models->at(i);
        EXPECT_EQ(model->name(), NAMES[i]);
        EXPECT_EQ(model->objectName(), QStringLiteral("cSafesModel ") + NAMES[i]);
        EXPECT_EQ(model->shouldShow(), i != 11);
        EXPECT_EQ(model->parent(), models);
        auto *columns = qobject_cast<cSceneSafeHeader *>(model->columns());
        auto *rows = qobject_cast<cSceneSafeHeader *>(model->rows());
        ASSERT_TRUE(columns && rows);
        // Before the first enquiry no strip has a channel: the inputs, FX
        // returns, DCAs and MIDI strips have their root columns (no main,
        // no mix) but no row, so no cell.
        const struct
        {
            int mArea;
            int mRootColumns;
        } withoutRows[] = {{0, 8}, {4, 6}, {5, 4}, {8, 2}};
        const auto empty = std::find_if(std::begin(withoutRows), std::end(withoutRows),
                                        [i](const auto &area) { return area.mArea == i; });
        if (empty != std::end(withoutRows))
        {
            EXPECT_EQ(columns->ChildHeaders().size(), empty->mRootColumns);
            EXPECT_TRUE(rows->ChildHeaders().isEmpty());
            EXPECT_TRUE(model->cells().isEmpty());
            EXPECT_EQ(model->allNode(), nullptr);
            continue;
        }
        if (i == 6)
        {
            // The mute groups' eight rows are fixed; "Members" is empty, so
            // "Mute" is the one column: 2 x 9 cells up to the all cell.
            EXPECT_EQ(columns->ChildHeaders().size(), 2);
            EXPECT_EQ(rows->ChildHeaders().size(), 8);
            EXPECT_EQ(model->cells().size(), 2 * 9);
            ASSERT_NE(model->allNode(), nullptr);
            EXPECT_TRUE(model->allNode()->isAllCell());
            continue;
        }
        if (i == 1 || i == 3)
        {
            // Without channels there is no mix and no FX send: the one
            // placeholder row, none of whose cells exists, under the columns
            // that need no channel.
            EXPECT_EQ(rows->ChildHeaders().size(), 1);
            EXPECT_EQ(rows->ChildHeaders()[0]->hash(), "0,0;");
            EXPECT_EQ(columns->ChildHeaders().size(), i == 1 ? 9 : 6);
            ASSERT_NE(model->allNode(), nullptr);
            EXPECT_TRUE(model->allNode()->isAllCell());
            for (const cSceneSafeCell *cell : model->cells())
                if (cell->children().isEmpty())
                    EXPECT_FALSE(cell->exists()) << cell->name().toStdString();
            continue;
        }
        EXPECT_EQ(model->cells().size(), TYPES[i].cells);
        ASSERT_NE(model->allNode(), nullptr);
        EXPECT_TRUE(model->allNode()->isAllCell());
        EXPECT_EQ(columns->ChildHeaders().size(), TYPES[i].columns);
        EXPECT_EQ(rows->ChildHeaders().size(), TYPES[i].rows);
    }
    const cUISceneSafeManager &safes = *manager.GetSceneSafeManager();
    // Number 0 of the last type each way, in a shown area and in the hidden
    // one (the mixes' last column under their placeholder row).
    EXPECT_NE(safes.GetCell(MIX_COL_SOURCE_POINT, 0, MIX_ROW_NO_MIXES, 0), nullptr);
    EXPECT_NE(safes.GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_SURFACE_PX56_SLOT_4, 0), nullptr);
    EXPECT_NE(safes.GetCell(OTHER_COL_COLUMN_1, 0, eOtherSafeRowType(32), 0), nullptr);
    EXPECT_EQ(safes.GetCell(MIX_COL_SOURCE_POINT, 1, MIX_ROW_MAIN, 0), nullptr);
    EXPECT_EQ(safes.GetCell(MIX_COL_SOURCE_POINT, 0, MIX_ROW_NONE, 0), nullptr);

    // Made once: asked again, nothing is added.
    manager.CreateModels();
    EXPECT_EQ(models->count(), 13);
}

TEST(SafesModelManager, TheHoldersConfigurationSignalsRebuildEveryAreaButAShowRestoreDoesNot)
{
    cSafesModelManager manager(nullptr);
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    ASSERT_NE(holder, nullptr);
    QQmlObjectListModel<cSafesModel> *models = manager.GetSafesModels();
    std::vector<cSceneSafeCell *> alls;
    for (int i = 0; i < models->count(); ++i)
        alls.push_back(models->at(i)->allNode());

    {
        const auto spies = SpyOnCells(manager);
        emit holder->MixerConfigurationChanged(true);
        EXPECT_EQ(Rebuilt(spies), 0) << "a show restore rebuilds nothing";
    }
    {
        const auto spies = SpyOnCells(manager);
        emit holder->MixerConfigurationChanged(false);
        EXPECT_EQ(Rebuilt(spies), 13);
    }
    {
        const auto spies = SpyOnCells(manager);
        emit holder->InputConfigurationChanged();
        EXPECT_EQ(Rebuilt(spies), 13);
    }
    {
        const auto spies = SpyOnCells(manager);
        manager.MixerConfigChanged(true);
        EXPECT_EQ(Rebuilt(spies), 0);
        manager.InputConfigChanged();
        EXPECT_EQ(Rebuilt(spies), 13);
    }
    RunEventLoop();
    // The same keys each time: the same cells stay.
    for (int i = 0; i < models->count(); ++i)
        EXPECT_EQ(models->at(i)->allNode(), alls[size_t(i)]) << NAMES[i];
}

// The cells filed follow the state the user set over a rebuild.
TEST(SafesModelManager, ARebuildKeepsWhatTheUserSetOnTheCells)
{
    // The inputs' rows come from their channels.
    cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
    const sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    cChannelManager channels(mixer, sInputConfigurationSettings(), nullptr);
    cChannelProxyManager proxies(&channels, mixer);
    const cSurfaceHardwareDiscoveryBase surface;
    cSafesModelManager manager(nullptr);
    manager.Init(mixer, proxies, surface, nullptr);
    cUISceneSafeManager &safes = *manager.GetSceneSafeManager();
    cSceneSafeCell *mute = safes.GetCell(INPUT_COL_MUTE, 0, INPUT_ROW_INPUTS_13_24, 12);
    ASSERT_NE(mute, nullptr);
    mute->setOnGS(cSceneSafeNode::On);
    RunEventLoop();
    manager.Reconfigure(mixer, proxies, surface, nullptr);
    RunEventLoop();
    EXPECT_EQ(safes.GetCell(INPUT_COL_MUTE, 0, INPUT_ROW_INPUTS_13_24, 12), mute);
    EXPECT_EQ(mute->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(manager.GetSafesModels()->at(0)->allNode()->onGS(), cSceneSafeNode::Partial);
    cSocketSwitchDriver::SetFactory({});
}

} // namespace SafesModelManagerTest
