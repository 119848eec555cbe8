// The filter traversals over the tree the thirteen areas really build (the
// safes model manager over real channels, sockets and a surface), for the
// blank-store configuration and the largest valid one: every address a
// traversal visits has a cell, except those a surface without a middle bank
// section or a right soft-rotary side lacks; and a full rack and surface
// record loaded into the tree and stored back gives the same bytes wherever
// a cell exists, and leaves every other byte as it was.
#include "TouchScreen/Forms/Scenes/SceneSafes/DCAAndMuteGroupSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DCASafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/DynamicsSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXReturnSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXSendSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/FXUnitSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/IPControllerSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MIDISafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MixSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/MuteGroupSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/OtherSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafeCellConverters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeFilters.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SocketSafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SoftKeySafesModel.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/StageBoxOtherSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SurfaceSafeCellConverter.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"

#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/Surface/UnitTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "Support/CoreHarness.h"
#include "Support/MixerConfigurations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace SafesTreeFiltersTest
{
typedef cStageBoxSceneSafesOrRecallFilter tRack;
typedef cSurfaceSceneSafesOrRecallFilter tSurface;

void RunEventLoop()
{
    for (int turn = 0; turn < 10; ++turn)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One pair a traversal visits: the cell's area and address, and the flag's
// place in its record.
struct sPair
{
    QString mArea;
    int mColumn, mColumnIndex, mRow, mRowIndex;
    bool mSurface;
    size_t mOffset;
    const cSceneSafeCell *mCell;
};

class cCollect
{
public:
    cCollect(const cUISceneSafeManager &manager, const void *record, bool surface)
        : mManager(manager), mRecord(static_cast<const char *>(record)), mSurface(surface)
    {
    }
    const sMixerConfigurationSettings &Configuration() const { return mManager.GetMixerConfiguration(); }
    bool Fits(int number, int limit, const char *) { return number < limit; }
    template <typename ColumnType, typename RowType>
    void operator()(ColumnType column, UBYTE columnIndex, RowType row, UBYTE rowIndex, bool &flag)
    {
        mPairs.push_back({cSafesModelImpl<ColumnType, RowType>::ModelName(), int(column), columnIndex, int(row),
                          rowIndex, mSurface, size_t(reinterpret_cast<const char *>(&flag) - mRecord),
                          mManager.GetCell(column, columnIndex, row, rowIndex)});
    }
    std::vector<sPair> mPairs;

private:
    const cUISceneSafeManager &mManager;
    const char *mRecord;
    bool mSurface;
};

struct sCase
{
    const char *mName;
    sMixerConfigurationSettings mMixer;
    eUnitType mSurface; // UNIT_TYPE_UNKNOWN: no surface model known yet
    int mBankSections;
    bool mTwoRotarySides;
};

// The blank store; the largest valid configuration (128 mono inputs,
// every mix kind, 60 of the 64 buses, 5.1 mains) on each surface shape.
std::vector<sCase> Cases()
{
    const sMixerConfigurationSettings largest =
        MakeMixerConfiguration(10, 4, 4, 4, 8, 4, MAIN_MIX_MODE_5P1_SURROUND, true, 4, 2, 0);
    return {{"BlankStoreUnknownSurface", sMixerConfigurationSettings::Default(), UNIT_TYPE_UNKNOWN, 2, false},
            {"LargestOnV6200", largest, UNIT_TYPE_V6200, 3, true},
            {"LargestOnL1800", largest, UNIT_TYPE_L1800, 1, false}};
}

// The tree as the running program holds it, over real channels and
// sockets (none patched) and the case's surface.
class SafesTreeFilters : public testing::TestWithParam<sCase>
{
protected:
    void SetUp() override
    {
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        const sCase &c = GetParam();
        ASSERT_TRUE(c.mMixer.IsValid());
        if (c.mName == std::string("LargestOnV6200"))
            ASSERT_EQ(c.mMixer.GetNumberOfMixes(), 60);
        if (c.mSurface != UNIT_TYPE_UNKNOWN)
            mSurface.SetUnitType(c.mSurface);
        mChannels = std::make_unique<cChannelManager>(c.mMixer, sInputConfigurationSettings(), nullptr);
        mProxies = std::make_unique<cChannelProxyManager>(mChannels.get(), c.mMixer);
        mSockets = std::make_unique<cSocketManager>();
        mSocketProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), ZORVANE_NOT_CONNECTED);
        mManager = std::make_unique<cSafesModelManager>(nullptr);
        mManager->Init(c.mMixer, *mProxies, mSurface, mSocketProxies.get());
        RunEventLoop();
    }
    void TearDown() override
    {
        mManager.reset();
        RunEventLoop();
        mSocketProxies.reset();
        mSockets.reset();
        mProxies.reset();
        mChannels.reset();
        cSocketSwitchDriver::SetFactory({});
    }
    cUISceneSafeManager &Safes() const { return *mManager->GetSceneSafeManager(); }

    // Every pair of the eight traversals, in the callers' order.
    std::vector<sPair> Pairs(tRack &rack, tSurface &surface) const
    {
        cCollect onRack(Safes(), &rack, false);
        SafeCellConverters::WalkInputSafeCells(onRack, rack);
        SafeCellConverters::WalkMixSafeCells(onRack, rack);
        SafeCellConverters::WalkFXUnitSafeCells(onRack, rack);
        SafeCellConverters::WalkFXSendSafeCells(onRack, rack);
        SafeCellConverters::WalkFXReturnSafeCells(onRack, rack);
        SafeCellConverters::WalkDCAAndMuteGroupSafeCells(onRack, rack);
        SafeCellConverters::WalkStageBoxOtherSafeCells(onRack, rack);
        cCollect onSurface(Safes(), &surface, true);
        SafeCellConverters::WalkSurfaceSafeCells(onSurface, surface);
        std::vector<sPair> pairs = std::move(onRack.mPairs);
        pairs.insert(pairs.end(), onSurface.mPairs.begin(), onSurface.mPairs.end());
        return pairs;
    }

    // The sockets' own objects are net objects.
    cCoreRunner mCore;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cChannelProxyManager> mProxies;
    std::unique_ptr<cSocketManager> mSockets;
    std::unique_ptr<cSocketProxyManager> mSocketProxies;
    cSurfaceHardwareDiscoveryBase mSurface;
    std::unique_ptr<cSafesModelManager> mManager;
};

// The rows the surface's shape leaves out of "Other": "Middle" without a
// third bank section, "Right" with one section only, the right soft-rotary
// pages without a second side.
bool LeftOutBySurface(const sPair &pair, const sCase &c)
{
    if (pair.mArea != QLatin1String("Other"))
        return false;
    return (pair.mRow == OTHER_ROW_STRIP_ASSIGNS_MIDDLE && c.mBankSections < 3) ||
           (pair.mRow == OTHER_ROW_STRIP_ASSIGNS_RIGHT && c.mBankSections < 2) ||
           (pair.mRow == OTHER_ROW_SOFT_ROTARY_PAGE_RIGHT && !c.mTwoRotarySides);
}

std::string Describe(const sPair &pair)
{
    return QStringLiteral("%1 %2,%3;|%4,%5; (%6 byte %7)")
        .arg(pair.mArea)
        .arg(pair.mColumn)
        .arg(pair.mColumnIndex)
        .arg(pair.mRow)
        .arg(pair.mRowIndex)
        .arg(pair.mSurface ? QStringLiteral("surface") : QStringLiteral("rack"))
        .arg(pair.mOffset)
        .toStdString();
}

TEST_P(SafesTreeFilters, EveryAddressATraversalVisitsHasACellUnlessTheSurfaceLacksIt)
{
    auto rack = std::make_unique<tRack>();
    auto surface = std::make_unique<tSurface>();
    const std::vector<sPair> pairs = Pairs(*rack, *surface);
    ASSERT_FALSE(pairs.empty());
    int withCell = 0;
    int leftOut = 0;
    std::vector<std::string> missing;
    for (const sPair &pair : pairs)
    {
        if (pair.mCell != nullptr)
        {
            ++withCell;
            EXPECT_FALSE(LeftOutBySurface(pair, GetParam())) << "a row this surface has not: " << Describe(pair);
        }
        else if (LeftOutBySurface(pair, GetParam()))
            ++leftOut;
        else
            missing.push_back(Describe(pair));
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " visited without a cell, first " << missing.front();
    const sCase &c = GetParam();
    const int expectedLeftOut = (c.mBankSections < 3 ? 1 : 0) + (c.mBankSections < 2 ? 1 : 0) +
                                (c.mTwoRotarySides ? 0 : 3);
    EXPECT_EQ(leftOut, expectedLeftOut);
    // No two pairs share a flag, and no two share a cell but the two sides
    // of an FX return, whose row stands for both.
    std::map<std::pair<bool, size_t>, int> flags;
    std::map<const cSceneSafeCell *, std::vector<const sPair *>> cells;
    for (const sPair &pair : pairs)
    {
        EXPECT_EQ(++flags[std::make_pair(pair.mSurface, pair.mOffset)], 1) << Describe(pair);
        if (pair.mCell != nullptr)
            cells[pair.mCell].push_back(&pair);
    }
    for (const auto &cell : cells)
    {
        const sPair &first = *cell.second.front();
        const size_t visits = first.mArea == QLatin1String("FX Returns") ? 2 : 1;
        EXPECT_EQ(cell.second.size(), visits) << Describe(first) << ", last " << Describe(*cell.second.back());
    }
    EXPECT_GT(withCell, 0);
}

// The load and store of one node type over all eight areas.
template <typename tLoad, typename tStore>
struct sNodeType
{
    static void Load(cUISceneSafeManager &manager, tRack &rack, tSurface &surface)
    {
        LoadStageBoxFilter<tLoad>(manager, rack);
        VisitSurfaceSafeCells<tLoad>(manager, surface);
    }
    static void Store(cUISceneSafeManager &manager, tRack &rack, tSurface &surface)
    {
        StoreStageBoxFilter<tStore>(manager, rack);
        VisitSurfaceSafeCells<tStore>(manager, surface);
    }
};

template <typename tRecord>
std::unique_ptr<tRecord> Random(std::mt19937 &random)
{
    auto record = std::make_unique<tRecord>();
    auto *bytes = reinterpret_cast<unsigned char *>(record.get());
    for (size_t i = 0; i < sizeof(tRecord); ++i)
        bytes[i] = static_cast<unsigned char>(random() & 1);
    return record;
}
// Every byte flipped between 0 and 1: what a store leaves alone stays so.
template <typename tRecord>
std::unique_ptr<tRecord> Flipped(const tRecord &record)
{
    auto flipped = std::make_unique<tRecord>();
    const auto *from = reinterpret_cast<const unsigned char *>(&record);
    auto *to = reinterpret_cast<unsigned char *>(flipped.get());
    for (size_t i = 0; i < sizeof(tRecord); ++i)
        to[i] = static_cast<unsigned char>(from[i] ^ 1);
    return flipped;
}

template <typename tNodeType>
void RoundTrip(cUISceneSafeManager &safes, const std::vector<sPair> &pairs, unsigned seed)
{
    std::mt19937 random(seed);
    const std::unique_ptr<tRack> rack = Random<tRack>(random);
    const std::unique_ptr<tSurface> surface = Random<tSurface>(random);
    tNodeType::Load(safes, *rack, *surface);
    RunEventLoop();
    const std::unique_ptr<tRack> storedRack = Flipped(*rack);
    const std::unique_ptr<tSurface> storedSurface = Flipped(*surface);
    tNodeType::Store(safes, *storedRack, *storedSurface);

    // What each byte should be after the store: the flag loaded into an
    // existing cell (for a cell met twice, as an FX return's two sides, the
    // one loaded last, which it keeps); a hidden cell's byte is whatever
    // the cell last had; every other byte is as the store found it.
    enum eRule : char
    {
        KEPT,
        CARRIED,
        HIDDEN
    };
    std::vector<eRule> rackRule(sizeof(tRack), KEPT);
    std::vector<eRule> surfaceRule(sizeof(tSurface), KEPT);
    std::vector<size_t> rackFrom(sizeof(tRack));
    std::vector<size_t> surfaceFrom(sizeof(tSurface));
    std::map<const cSceneSafeCell *, const sPair *> last;
    for (const sPair &pair : pairs)
        if (pair.mCell != nullptr)
            last[pair.mCell] = &pair;
    for (const sPair &pair : pairs)
    {
        if (pair.mCell == nullptr)
            continue;
        (pair.mSurface ? surfaceRule : rackRule)[pair.mOffset] = pair.mCell->exists() ? CARRIED : HIDDEN;
        (pair.mSurface ? surfaceFrom : rackFrom)[pair.mOffset] = last[pair.mCell]->mOffset;
    }
    const auto check = [](const char *name, const std::vector<eRule> &rule, const std::vector<size_t> &from,
                          const void *loaded, const void *found, const void *stored) {
        const auto *in = static_cast<const unsigned char *>(loaded);
        const auto *before = static_cast<const unsigned char *>(found);
        const auto *out = static_cast<const unsigned char *>(stored);
        int carried = 0;
        int differing = 0;
        size_t first = rule.size();
        for (size_t i = 0; i < rule.size(); ++i)
        {
            if (rule[i] == HIDDEN)
                continue;
            carried += rule[i] == CARRIED ? 1 : 0;
            const unsigned char expected = rule[i] == CARRIED ? in[from[i]] : before[i];
            if (out[i] != expected)
            {
                ++differing;
                first = std::min(first, i);
            }
        }
        EXPECT_EQ(differing, 0) << name << ": first at byte " << first << " ("
                                << (first < rule.size() && rule[first] == CARRIED ? "a cell's flag" : "no cell's byte")
                                << ")";
        EXPECT_GT(carried, 0) << name;
    };
    const std::unique_ptr<tRack> foundRack = Flipped(*rack);
    const std::unique_ptr<tSurface> foundSurface = Flipped(*surface);
    check("rack", rackRule, rackFrom, rack.get(), foundRack.get(), storedRack.get());
    check("surface", surfaceRule, surfaceFrom, surface.get(), foundSurface.get(), storedSurface.get());
}

TEST_P(SafesTreeFilters, ARecordLoadedAndStoredBackKeepsItsBytesWhereverACellExists)
{
    auto rack = std::make_unique<tRack>();
    auto surface = std::make_unique<tSurface>();
    const std::vector<sPair> pairs = Pairs(*rack, *surface);
    // Offsets are the same in any record of the type.
    {
        SCOPED_TRACE("global safes");
        RoundTrip<sNodeType<GSLoad, GSStore>>(Safes(), pairs, 1);
    }
    {
        SCOPED_TRACE("recall filter");
        RoundTrip<sNodeType<RFLoad, RFStore>>(Safes(), pairs, 2);
    }
    {
        SCOPED_TRACE("update filter");
        RoundTrip<sNodeType<UFLoad, UFStore>>(Safes(), pairs, 3);
    }
    {
        SCOPED_TRACE("role filter");
        RoundTrip<sNodeType<RoFLoad, RoFStore>>(Safes(), pairs, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, SafesTreeFilters, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<sCase> &info) { return std::string(info.param.mName); });

} // namespace SafesTreeFiltersTest
