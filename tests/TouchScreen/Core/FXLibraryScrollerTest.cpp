// The FX panels' library scroller on the real rack model's FX unit 1 and
// the real library manager client: which stored FX libraries it steps
// through, which one each rotary position recalls into the unit's FX
// manager, how a change of the library lists resets it, and the program
// name it shows.
#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/LibraryData.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXGUIFontManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QMutex>

#include <atomic>
#include <thread>

namespace FXLibraryScrollerTestDetail
{
using H = cUIManagerHolder;

cControlData ControlData()
{
    // Static, so that the address given to cControlData outlives this call; each call hands out
    // the same record.
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    return cControlData(&record);
}

// The FX DSP programs the libraries below were stored from, and the unit
// types they run as.
constexpr UBYTE PROGRAM_OF_TYPE_2 = 6;
// Used for libraries that a scroller of type 2 must leave out.
constexpr UBYTE PROGRAM_OF_TYPE_3 = 7;
constexpr eFXUnitType TYPE_2 = eFXUnitType(2);

// The unit's FX manager as far as a recall reaches it: the blocks it is
// told to take as its current state.
class cFXManagerRecorder : public cNetObject
{
public:
    explicit cFXManagerRecorder(const QString &name) : cNetObject(name.toLatin1().constData(), 4, false, false) {}
    // Takes only the recall message and leaves the rest to the base class. A block shorter than
    // two bytes is not recorded, so a test that counts recalls counts blocks that carry an id.
    void EntrypointMessage(cJTNetMessage &message) override
    {
        if (message.mMethod != M_ALL_SET_CURRENT_STORE)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // The same mutex guards Recalled, so a test can poll the list while a message is being
        // recorded.
        QMutexLocker lock(&mMutex);
        // Byte 1 of each stored block tells the libraries apart.
        if (message.GetLength() > 1)
            mRecalled.push_back(message.GetDataBufferUBYTE(1));
    }
    std::vector<int> Recalled()
    {
        // The returned copy is made before the locker is destroyed, so the caller can read it
        // without the lock.
        QMutexLocker lock(&mMutex);
        return mRecalled;
    }

private:
    QMutex mMutex;
    std::vector<int> mRecalled;
};
} // namespace FXLibraryScrollerTestDetail

class FXLibraryScrollerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        using H = FXLibraryScrollerTestDetail::H;
        // Unit() and the library client below are both reached through the holder that this model
        // fills, so the model has to come first.
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{{H::HELD_AUDIO_SEND_RECEIVE_POINT_MANAGER, {}},
                                                        {H::HELD_FX_RACK, {}},
                                                        {H::HELD_LIBRARY_MANAGER_CLIENT, {}}});
        mClient = H::Instance()->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        mHost = std::make_unique<cFormBase>(FXLibraryScrollerTestDetail::ControlData(), nullptr);
    }
    void TearDown() override
    {
        // Users go before what they were given: the scroller was built with the host form and the
        // model's FX unit, so both must still exist while it is destroyed.
        mScroller.reset();
        mManager.reset();
        mHost.reset();
        mModel.reset();
    }
    // Stores one FX library with a single four-byte block. Libraries have to be added before Make
    // for the scroller to list them from the start; later ones need a refresh.
    void Add(const QString &name, eLibraryLocation location, UBYTE program, UBYTE id = 0)
    {
        auto *library = new cLibraryData(name, location, LIBRARY_TYPE_FX);
        // Byte 1 is the id that the recorder reads back, and byte 2 is the program that decides
        // whether the scroller lists the library. Id 7 of program 6 is stored as {0, 7, 6, 0}.
        // Tests that look at names alone leave the id at 0.
        library->AddAllLibraryData({{0, id, program, 0}});
        // A failure here returns from Add alone; the calling test is marked failed but runs on.
        ASSERT_TRUE(mClient->AddLibrary(library)) << name.toStdString();
    }
    // Units are indexed from 0 but named from 1, so this is the unit whose manager is "FX Manager
    // 01".
    cFXUnit *Unit() const { return H::Instance()->GetFXRack()->GetFXUnit(0); }
    void Make(eFXUnitType type = FXLibraryScrollerTestDetail::TYPE_2)
    {
        mScroller = std::make_unique<cFXLibraryScroller>(cControlData::ExternalControlFlags(1), mHost.get(), Unit(),
                                                         type, cFXGUIFontManager::Instance()->GetStyle(1));
        // The recorder takes the name the scroller itself reports, which is why the scroller is
        // made first.
        mManager = MakeNetObject<FXLibraryScrollerTestDetail::cFXManagerRecorder>(mScroller->GetFXManagerName());
    }
    // The libraries the FX manager has been given so far, once `count`
    // arrived (or `limitMs` passed) and a moment passed for any that should
    // not. A case that expects none arriving gives a short limit.
    std::vector<int> RecalledOnce(size_t count, int limitMs = WaitLimits::ConditionMs())
    {
        // The outcome is not checked: after a timeout the caller compares whatever did arrive and
        // fails there.
        cTouchScreenModel::Until([&] { return mManager->Recalled().size() >= count; }, limitMs);
        // This condition never holds, so the call is a plain wait of 300 ms in which a surplus
        // recall can still show up.
        cTouchScreenModel::Until([] { return false; }, 300);
        return mManager->Recalled();
    }
    QStringList Names() const
    {
        // Keeps the scroller's own order, so comparing the names also checks the sorting.
        QStringList names;
        for (const sLibraryKey &key : mScroller->GetLibraryList())
            names << key.mName;
        return names;
    }
    using H = FXLibraryScrollerTestDetail::H;
    std::unique_ptr<cTouchScreenModel> mModel;
    // Not owned; it comes from the model's holder and must not be used after mModel is reset.
    cLibraryManagerClient *mClient = nullptr;
    std::unique_ptr<cFormBase> mHost;
    std::unique_ptr<cFXLibraryScroller> mScroller;
    tNetObjectPtr<FXLibraryScrollerTestDetail::cFXManagerRecorder> mManager;
};

TEST_F(FXLibraryScrollerTest, KeepsTheLibrariesOfItsModelFromEveryLocationSortedWithoutRegardToCase)
{
    using namespace FXLibraryScrollerTestDetail;
    // Added out of order and with mixed case on purpose. A case-sensitive sort would put "Bravo"
    // and "Charlie" before "alpha" and "delta".
    Add(QStringLiteral("delta"), LIBRARY_LOCATION_USB, PROGRAM_OF_TYPE_2);
    Add(QStringLiteral("Bravo"), LIBRARY_LOCATION_FACTORY, PROGRAM_OF_TYPE_2);
    Add(QStringLiteral("alpha"), LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_2);
    Add(QStringLiteral("Charlie"), LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_2);
    Add(QStringLiteral("Another model"), LIBRARY_LOCATION_FACTORY, PROGRAM_OF_TYPE_3);
    Make();
    EXPECT_EQ(Names(), (QStringList{"alpha", "Bravo", "Charlie", "delta"}));
    // Building the list picks nothing; the index stays at -1 until a position is set.
    EXPECT_EQ(mScroller->GetCurrentIndex(), -1);
    EXPECT_EQ(mScroller->GetFXManagerName(), QString::fromStdString(std::string(Unit()->GetNamePrefix()) +
                                                                      "FX Manager 01"));
}

TEST_F(FXLibraryScrollerTest, EachPositionPicksItsLibraryAndOnlyANewPickIsRecalled)
{
    using namespace FXLibraryScrollerTestDetail;
    // Ids run from 1 to 4 in name order, so a library's id is its index plus one.
    UBYTE id = 1;
    for (const char *name : {"a", "b", "c", "d"})
        Add(QString::fromLatin1(name), LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_2, id++);
    Make();
    struct sCase
    {
        float mPosition;
        int mIndex;
    };
    // The expected indices agree with the whole part of position times count, less one and not
    // below 0. With four libraries 0.74 gives 2.96 and so index 1, while 0.75 gives 3 and so index
    // 2. The first library therefore holds everything below 0.5, and the last is reached only at
    // 1.0. The eight moves change the index five times, counting the first pick, which gives the
    // ids 1, 2, 3, 4, 1.
    const sCase cases[] = {
        {0.0f, 0}, {0.49f, 0}, {0.5f, 1}, {0.74f, 1}, {0.75f, 2}, {0.99f, 2}, {1.0f, 3}, {0.2f, 0},
    };
    for (const sCase &c : cases)
    {
        mScroller->UpdateToPos(c.mPosition);
        // The index is read straight after the move without waiting; only the recall reaches the
        // manager later.
        EXPECT_EQ(mScroller->GetCurrentIndex(), c.mIndex) << c.mPosition;
        EXPECT_FLOAT_EQ(mScroller->GetPosition(), c.mPosition);
    }
    // Only a new pick is recalled, in the order picked.
    EXPECT_EQ(RecalledOnce(5), (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(FXLibraryScrollerTest, PositionsOutsideTheRangeAreClamped)
{
    struct sCase
    {
        float mPosition;
        int mCount;
        int mIndex;
    };
    // NaN and infinity need handling before a conversion to int, which C++ leaves undefined for
    // them. An empty list has no valid index, so it gives -1 and not 0.
    const sCase cases[] = {
        {-3.0f, 4, 0},
        {7.0f, 4, 3},
        {std::numeric_limits<float>::quiet_NaN(), 4, 0},
        {std::numeric_limits<float>::infinity(), 4, 3},
        {0.5f, 0, -1},
        {0.3f, 1, 0},
        {1.0f, 1, 0},
    };
    for (const sCase &c : cases)
        EXPECT_EQ(cFXLibraryScroller::IndexForPosition(c.mPosition, c.mCount), c.mIndex)
            << c.mPosition << " of " << c.mCount;
}

TEST_F(FXLibraryScrollerTest, WithOneLibraryOnlyTheFirstPositionAfterARefreshRecalls)
{
    using namespace FXLibraryScrollerTestDetail;
    Add(QStringLiteral("only"), LIBRARY_LOCATION_FACTORY, PROGRAM_OF_TYPE_2, 7);
    Make();
    // With a single library each position maps to index 0, so four moves make one pick and one
    // recall.
    for (float p : {0.3f, 0.9f, 1.0f, 0.0f})
        mScroller->UpdateToPos(p);
    EXPECT_EQ(RecalledOnce(1), std::vector<int>{7});
    // A refresh forgets the pick even though the list is unchanged, so the next move recalls
    // library 7 a second time.
    mScroller->UpdateLibraryData();
    mScroller->UpdateToPos(0.6f);
    EXPECT_EQ(RecalledOnce(2), (std::vector<int>{7, 7}));
}

TEST_F(FXLibraryScrollerTest, ALibraryChangeOnUSBRebuildsTheListAndReturnsToTheStart)
{
    using namespace FXLibraryScrollerTestDetail;
    Add(QStringLiteral("b"), LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_2, 2);
    Make();
    // Moves away from the start so that the later return to position 0 and index -1 can be seen.
    mScroller->UpdateToPos(1.0f);
    ASSERT_EQ(RecalledOnce(1), std::vector<int>{2});
    Add(QStringLiteral("a"), LIBRARY_LOCATION_USB, PROGRAM_OF_TYPE_2, 1);
    emit mClient->LibraryChangedSignal(LIBRARY_LOCATION_USB);
    EXPECT_EQ(Names(), QStringList{"b"}) << "the rebuild is queued";
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return Names().size() == 2; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(Names(), (QStringList{"a", "b"}));
    EXPECT_FLOAT_EQ(mScroller->GetPosition(), 0.0f);
    EXPECT_EQ(mScroller->GetCurrentIndex(), -1);
    // The earlier recall already meets the count of 1, so the quiet 300 ms afterwards do the
    // checking.
    EXPECT_EQ(RecalledOnce(1), std::vector<int>{2}) << "nothing is recalled until the position moves";
    // The position is 0 already, yet this still counts as a new pick because the index was -1. "a"
    // now sorts first, so its id 1 follows the 2.
    mScroller->UpdateToPos(0.0f);
    EXPECT_EQ(mScroller->GetCurrentIndex(), 0);
    EXPECT_EQ(RecalledOnce(2), (std::vector<int>{2, 1}));
}

TEST_F(FXLibraryScrollerTest, WithoutLibrariesNothingIsRecalled)
{
    using namespace FXLibraryScrollerTestDetail;
    Add(QStringLiteral("other"), LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_3);
    Make();
    for (float p : {0.0f, 0.5f, 1.0f})
        mScroller->UpdateToPos(p);
    // Nothing should arrive, so this wait is expected to run its full length; the 5000 ms limit
    // keeps it bounded.
    EXPECT_TRUE(RecalledOnce(1, 5000).empty());
    EXPECT_EQ(mScroller->GetCurrentIndex(), -1);
}

// The external controller moves the scroller on its own thread while the
// GUI thread rebuilds the list, growing and shrinking it: every pick is
// made from the list of the moment, and the scroller still recalls after.
TEST_F(FXLibraryScrollerTest, ARotaryOnAnotherThreadWhileTheListGrowsAndShrinksPicksFromTheListOfTheMoment)
{
    using namespace FXLibraryScrollerTestDetail;
    const QStringList names{"a", "b", "c", "d"};
    UBYTE id = 1;
    for (const QString &name : names)
        Add(name, LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_2, id++);
    Make();
    std::atomic<bool> stop{false};
    std::thread rotary([&] {
        // With four libraries these reach the indices 3, 0, 2 and 1; while only "a" is left, each
        // must give 0.
        const float positions[] = {1.0f, 0.0f, 0.8f, 0.55f};
        for (int i = 0; !stop.load(); ++i)
            mScroller->UpdateToPos(positions[i % 4]);
    });
    for (int round = 0; round < 400; ++round)
    {
        for (const QString &name : names.mid(1))
            mClient->DeleteLibrary(sLibraryKey(name, LIBRARY_LOCATION_USER, LIBRARY_TYPE_FX));
        // The list shrinks to "a" alone here, possibly in the middle of a move on the other
        // thread.
        mScroller->UpdateLibraryData();
        // "a" was never deleted and keeps id 1, so the libraries added again start at 2.
        id = 2;
        for (const QString &name : names.mid(1))
            Add(name, LIBRARY_LOCATION_USER, PROGRAM_OF_TYPE_2, id++);
        mScroller->UpdateLibraryData();
    }
    // The thread loops until it sees the flag, so the flag is set before the join. The join comes
    // before the ASSERT below, because returning with a joinable std::thread ends the program.
    stop.store(true);
    rotary.join();
    // Takes events still queued for this thread, since a rebuild after the last move would set the
    // index back to -1.
    QCoreApplication::processEvents();
    ASSERT_EQ(Names(), names);
    mScroller->UpdateToPos(1.0f);
    EXPECT_EQ(mScroller->GetCurrentIndex(), 3);
    EXPECT_TRUE(cTouchScreenModel::Until(
        [&] {
            // Only the last recall is compared, because how many came before it, and which,
            // depends on timing. One copy serves both checks, so the list cannot change between
            // them.
            const std::vector<int> recalled = mManager->Recalled();
            return !recalled.empty() && recalled.back() == 4;
        },
        WaitLimits::ConditionMs()));
}

TEST_F(FXLibraryScrollerTest, ShowsTheProgramNameUnderTheLibrariesPermission)
{
    // No library is added: the text shown belongs to the unit's program and not to a picked
    // library.
    Make();
    mScroller->resize(135, 24);
    mScroller->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(mScroller->GetTextDisplay()->GetText(), Unit()->GetProgramName());
    EXPECT_TRUE(mScroller->CanMousePressRedirect());
    EXPECT_TRUE(mScroller->CanMouseReleaseRedirect());
    ASSERT_NE(mScroller->GetPermissionOverlay(), nullptr);
    EXPECT_EQ(mScroller->GetPermissionOverlay()->GetPermission(), PERMISSION_32_LIBRARIES);
}
