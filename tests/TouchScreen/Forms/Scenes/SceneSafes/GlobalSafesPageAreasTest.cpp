// The "Global Scene Safes" page rendered offscreen over the tree the
// thirteen areas build from real channels and sockets, on a running core
// with the rack's and the surface's global scene safe managers: the tab bar
// shows the twelve shown areas in order ("Preamps" has a tab that is never
// shown), and a socket's preamp safe sent by the rack reaches, through the
// page, the preamp cell of the input the socket feeds, whose tab then shows
// it.
#include "SafesPageScreen.h"
#include "SafesPump.h"
#include "SafesRackRig.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SceneSafeManagerProtocol.h"
#include "QVTCommon/Protocol/SurfaceSceneSafeManagerProtocol.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "RirizOdu/Core/SceneSafeManager.h"
#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace GlobalSafesPageAreasTest
{
// Both count from zero. They differ on purpose, so that a safe filed under the socket's number
// instead of the input's, or the other way round, would land on the wrong cell and fail the test.
constexpr int INPUT = 0;
constexpr int SOCKET = 2;

class GlobalSafesPageAreas : public testing::Test
{
protected:
    // Builds from the bottom up: the rack's and surface's managers on the core, then the patched
    // channels and sockets, then the areas over them, and last the page that shows them.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mScreen = std::make_unique<cSafesPageScreen>();
        {
            // The net objects are made under this lock, and TearDown destroys them under it too.
            // The inner scope releases it before the page is built, since the page then waits for
            // the core, which must be free to work.
            cSyscallPollLocker lock;
            mRackStore = std::make_unique<cNonVolatileStorageManager>(
                mDir.filePath("rack"), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
            mRack = MakeNetObject<cSceneSafeManager>(SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME, *mRackStore);
            mSurfaceStore = std::make_unique<cNonVolatileStorageManager>(
                mDir.filePath("surface"), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
            mSurfaceSafes =
                MakeNetObject<cSurfaceSceneSafeManager>(SurfaceSceneSafeManagerProtocol::OBJECT_NAME, *mSurfaceStore);
        }
        const sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
        mRig = std::make_unique<cSafesRackRig>(mixer);
        // The patch is in place before the areas are built, so the input's preamp cell can be tied
        // to its socket from the start.
        mRig->Patch(INPUT, SOURCE_STAGEBOX_INPUT, SOCKET);
        mModels = std::make_unique<cSafesModelManager>(nullptr);
        // The holder keeps a plain pointer. It is set before the page is made and cleared in
        // TearDown before the manager is destroyed, so it does not outlive what it points to.
        cUIManagerHolder::Instance()->SetSafesModelManager(mModels.get());
        mModels->Init(mixer, *mRig->mProxies, mSurface, mRig->mSocketProxies.get());

        mGlobal = new cGlobalSceneSafesForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mGlobal, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        // The page fills in its state from the core after it is shown. Waiting here lets the tests
        // start from a settled page and not race with that first exchange.
        ASSERT_TRUE(Pump([this] { return mGlobal->GetNetObject()->IsStageBoxFilterComplete(); }));
    }
    // Takes things down from the top: the page goes before the managers on the core, and the areas
    // before the channels and sockets they were built over. Events are processed in between, while
    // the areas still exist to receive them.
    void TearDown() override
    {
        mHolder.reset();
        {
            cSyscallPollLocker lock;
            mRack.reset();
            mSurfaceSafes.reset();
        }
        QCoreApplication::processEvents();
        cUIManagerHolder::Instance()->SetSafesModelManager(nullptr);
        mModels.reset();
        mRig.reset();
        mScreen.reset();
    }
    // Messages between the core and the page take time, so a test states the condition it waits
    // for and the wait ends as soon as it holds. Its result must be checked, because a condition
    // that is not met in time gives false.
    static bool Pump(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return PumpSafesUntil(condition, limitMs);
    }
    QQuickItem *Root() const { return mGlobal->GetQuickScenesWidget()->rootObject(); }
    // Items a repeater or loader made are visual children only.
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        // A null item is returned as it is, so looking below a root that has not loaded yet gives
        // null instead of a crash, and Tab can be polled from the start.
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *Tab(const QString &area) const { return Find(Root(), QStringLiteral("tab_") + area); }
    cUISceneSafeManager &Safes() const { return *mModels->GetSceneSafeManager(); }

    // Declared first and so destroyed last: the core outlives the objects that run on it. For the
    // same reason the temporary directory outlives the two stores that write into it.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cSafesPageScreen> mScreen;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStore;
    tNetObjectPtr<cSceneSafeManager> mRack;
    tNetObjectPtr<cSurfaceSceneSafeManager> mSurfaceSafes;
    std::unique_ptr<cSafesRackRig> mRig;
    cSurfaceHardwareDiscoveryBase mSurface;
    std::unique_ptr<cSafesModelManager> mModels;
    // Not deleted here. The form was handed to the holder, and the pointer is not to be used once
    // TearDown has reset that holder.
    cGlobalSceneSafesForm *mGlobal = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(GlobalSafesPageAreas, TheTabBarShowsTheTwelveShownAreasInOrder)
{
    const QStringList shown = {"Inputs",   "Mixes", "FX Units",    "FX Sends", "FX Returns", "DCAs",
                               "Mute Groups", "SoftKeys", "MIDI", "Controllers", "Kiv6",     "Other"};
    // The tabs appear once the page's repeater has run, so the test waits for the last of them
    // before it looks at the first.
    ASSERT_TRUE(Pump([this] { return Tab(QStringLiteral("Other")) != nullptr; }));
    // Below zero, so that a first tab at the very top, y = 0, still counts as lower than what came
    // before.
    qreal above = -1.0;
    for (const QString &area : shown)
    {
        SCOPED_TRACE(area.toStdString());
        QQuickItem *tab = Tab(area);
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->isVisible());
        EXPECT_EQ(tab->property("tabName").toString(), area);
        EXPECT_GT(tab->height(), 0.0);
        // One column of tabs, each below the last.
        const qreal y = tab->mapToItem(Root(), QPointF(0, 0)).y();
        EXPECT_GT(y, above);
        above = y;
    }
    QQuickItem *preamps = Tab(QStringLiteral("Preamps"));
    // The tab has to be there and be invisible. A search that found nothing would otherwise pass
    // for a hidden tab.
    ASSERT_NE(preamps, nullptr);
    EXPECT_FALSE(preamps->isVisible());
    // Nor is its grid made.
    QQuickItem *matrix = Find(Root(), QStringLiteral("matrixLoader_Preamps"));
    ASSERT_NE(matrix, nullptr);
    EXPECT_FALSE(matrix->property("active").toBool());
}

TEST_F(GlobalSafesPageAreas, ASocketsPreampSafeFromTheRackReachesThePreampCellOfTheInputItFeeds)
{
    cSceneSafeCell *socket = Safes().GetCell(SOCKET_COL_PREAMP, 0, SOCKET_ROW_VODAZUV_ANALOGUE, SOCKET);
    cSceneSafeCell *preamp = Safes().GetCell(INPUT_COL_PREAMP_LEFT, 0, GetInputRowGrouping(INPUT), INPUT);
    // The neighbouring input is not fed by the socket and shows that the safe reaches one input
    // and does not spread.
    cSceneSafeCell *other = Safes().GetCell(INPUT_COL_PREAMP_LEFT, 0, GetInputRowGrouping(INPUT + 1), INPUT + 1);
    ASSERT_TRUE(socket && preamp && other);
    ASSERT_TRUE(preamp->exists());
    // The tie through which the safe travels: the preamp cell of the input has the cell of its
    // socket as twin.
    EXPECT_EQ(preamp->uniqueTwin(), socket);
    QQuickItem *inputs = Tab(QStringLiteral("Inputs"));
    ASSERT_NE(inputs, nullptr);
    // Checked beforehand, so that the later change of the tab can only come from the message
    // posted next.
    EXPECT_EQ(inputs->property("state").toInt(), int(cSceneSafeNode::Off));

    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SceneSafeManagerProtocol::LocalPreampSafe(SOCKET), {1}));
    EXPECT_TRUE(Pump([&] { return socket->onGS() == cSceneSafeNode::On; }));
    // Not waited for separately: once the socket's cell is on, the preamp cell must have followed
    // within the same step.
    EXPECT_EQ(preamp->onGS(), cSceneSafeNode::On);
    EXPECT_EQ(other->onGS(), cSceneSafeNode::Off);
    // The inputs' tab shows the area as partly safe.
    EXPECT_TRUE(Pump([&] { return inputs->property("state").toInt() == int(cSceneSafeNode::Partial); }));

    // Clearing the safe must travel the same way back. The tab returns to Off, not Partial, which
    // shows that no other cell of the area was left on.
    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SceneSafeManagerProtocol::LocalPreampSafe(SOCKET), {0}));
    EXPECT_TRUE(Pump([&] { return preamp->onGS() == cSceneSafeNode::Off; }));
    EXPECT_TRUE(Pump([&] { return inputs->property("state").toInt() == int(cSceneSafeNode::Off); }));
}

} // namespace GlobalSafesPageAreasTest
