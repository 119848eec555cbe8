// The compact scene list beside the touch screen, rendered offscreen at 1
// and 1.25 on the holder's real scene client, role manager and preferences
// client, with a recording stand-in for the surface's scene intermediate
// fed as the surface feeds the client: its layout on the east page and in
// the west column, the two lists, the current and Go marks, the role's
// range, what a selection and a tap send, and a cue list that names a
// scene past the last.
#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"

#include "../FormTestControlData.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTQtGUIComponents/EastWestSceneListWidgetPainter.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace EastWestSettingsSceneListTestDetail
{
using UIH = cUIManagerHolder;
namespace SMI = SceneManagerIntermediateProtocol;
// Stands for no scene throughout: it fills unused cue list entries, clears both positions, and is
// what the list must answer when nothing is selected.
constexpr UWORD NONE = 0xFFFF;

// The parameter is the screen scaling factor. A test feeds the client through the helpers below,
// waits until the client or the list shows the change, then checks the rows or what mIntermediate
// recorded. The list is not made in SetUp, so a test can choose whether state arrives before or
// after the widget exists.
class EastWestSettingsSceneListTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The scaling factor outlives the test, so the old one is kept here for TearDown to put
        // back.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(GetParam());
        cProjectFontManager::Init(float(GetParam()));
        cTouchScreenFontManager::Init(float(GetParam()));
        cProjectUIUtility::Init();
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        // A holder left from earlier goes first, so that the one made below is created with the
        // factories set here.
        UIH::DeleteInstance();
        // Only these three keep their usual factories. Every other held object gets a factory that
        // returns null, which keeps the rest of the user interface out of the test.
        const std::set<int> made = {UIH::HELD_UI_ROLE_MANAGER, UIH::HELD_PREFERENCES_MANAGER_CLIENT,
                                    UIH::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT};
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (made.count(which) == 0)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        {
            cSyscallPollLocker lock;
            // The surface's objects the holder's clients link to; the
            // intermediate records what the list asks of it.
            mIntermediate = std::make_unique<cListener>(SMI::OBJECT_NAME, SMI::NUMBER_OF_PARAMETERS);
            mNeighbours.push_back(std::make_unique<cProbe>(RoleManagerProtocol::RACK_OBJECT_NAME, 8));
            mNeighbours.push_back(std::make_unique<cProbe>(RoleManagerProtocol::SURFACE_OBJECT_NAME, 4));
            mNeighbours.push_back(std::make_unique<cProbe>(PreferencesManagerProtocol::OBJECT_NAME, 64));
            // The scene client's data halves link to both scene managers.
            mNeighbours.push_back(std::make_unique<cListener>(SceneManagerProtocol::RACK_OBJECT_NAME, 64));
            mNeighbours.push_back(std::make_unique<cListener>(SceneManagerProtocol::SURFACE_OBJECT_NAME, 64));
        }
        UIH *holder = UIH::Instance();
        holder->InitialEnquiryComplete();
        mScenes = holder->GetSceneManagerClient();
        mRoles = holder->GetUIRoleManager();
        mPreferences = holder->GetPreferencesManagerClient();
        ASSERT_NE(mScenes, nullptr);
        ASSERT_NE(mRoles, nullptr);
        ASSERT_NE(mPreferences, nullptr);
        ASSERT_TRUE(Until([&] { return mScenes->IsIntermediateFound(); }));
    }
    void TearDown() override
    {
        mList.reset();
        UIH::DeleteInstance();
        // Clears the null-returning factories for every index, so that they do not reach tests
        // that run later in the same process.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        {
            cSyscallPollLocker lock;
            mIntermediate.reset();
            mNeighbours.clear();
        }
        mCore.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // Posted messages take effect later, so tests wait on a condition with this rather than
    // checking straight after a post. It returns false if the condition is not met, hence the
    // ASSERT_TRUE around the calls.
    static bool Until(const std::function<bool()> &done) { return cCoreRunner::WaitWithEvents(done); }

    // As an east scenes page makes it, or as the west column does.
    void MakeEast()
    {
        // The new list is fully built before the assignment destroys any earlier one, so for a
        // moment two can exist. References and item pointers taken from the old list are dead
        // afterwards.
        mList = std::make_unique<cEastWestSettingsSceneList>(
            true, true, cQVTScreenScaling::GetScaledGeometry(0, 0, 112, 541), QStringLiteral("EAST_MAIN"),
            QStringLiteral("Un East Page 3 Scenes List"), FormTestControlData(), nullptr);
        mList->show();
        QCoreApplication::processEvents();
    }
    void MakeWest()
    {
        mList = std::make_unique<cEastWestSettingsSceneList>(
            false, false, cQVTScreenScaling::GetScaledGeometry(0, 0, 112, 541), QStringLiteral("WEST_MAIN"),
            QStringLiteral("West Settings Form Scenes List"), FormTestControlData(), nullptr);
        mList->show();
        QCoreApplication::processEvents();
    }
    // Valid only once MakeEast or MakeWest has run, as mList is null until then.
    cScenesListboxWidget &Box() const { return *mList->GetSceneListBox(); }

    // What the surface's intermediate tells the client.
    void FromSurface(UWORD method, const std::vector<UBYTE> &payload)
    {
        // Sent with the intermediate's handle as the sender. It only posts, so callers must wait
        // for the effect. A failed assertion here leaves this helper but not the calling test.
        ASSERT_TRUE(cCoreRunner::Post(mScenes->GetHandle(), method, payload, mIntermediate->GetHandle()));
    }
    void Positions(UWORD current, UWORD go)
    {
        // Each position is sent high byte first and followed by two zero bytes, so Positions(4, 9)
        // gives 0, 4, 0, 0, 0, 9, 0, 0.
        FromSurface(SMI::P_POSITIONS, {UBYTE(current >> 8), UBYTE(current), 0, 0, UBYTE(go >> 8), UBYTE(go), 0, 0});
    }
    void CueList(const std::vector<UWORD> &scenes)
    {
        std::vector<UBYTE> payload;
        // The message always carries every entry, two bytes each, with NONE after the given ones.
        // CueList({7, 8}) therefore also wipes whatever an earlier, longer list had in the later
        // entries. Scenes beyond the last entry are dropped.
        for (int i = 0; i < cEastWestSettingsSceneList::SCENES; ++i)
        {
            const UWORD scene = size_t(i) < scenes.size() ? scenes[size_t(i)] : NONE;
            payload.push_back(UBYTE(scene >> 8));
            payload.push_back(UBYTE(scene));
        }
        FromSurface(SMI::P_ALLOWED_CUE_LIST, payload);
    }
    void UseCueList(bool cueList) { FromSurface(SMI::P_CUE_LIST_SELECTED, {UBYTE(cueList ? 1 : 0)}); }
    void AllowScenes(UWORD start, UWORD end)
    {
        sRoleProfile profile;
        profile.mAllowedScenesStart = start;
        profile.mAllowedScenesEnd = end;
        // The profile is posted before role 1 is made current. Repeated calls rewrite the same
        // role.
        mRoles->PostRoleProfile(1, profile);
        mRoles->PostCurrentRoleID(1);
        // The wait compares with the unclamped numbers: an end of 700 must come back from the role
        // manager as 700. Bringing it into range is thus checked on the list, not here.
        ASSERT_TRUE(Until([&] {
            return mRoles->GetCurrentRoleAllowedScenesStartNumber() == start &&
                   mRoles->GetCurrentRoleAllowedScenesEndNumber() == end;
        }));
    }
    // The scenes the rows show, in order.
    std::vector<UWORD> Rows() const
    {
        std::vector<UWORD> rows;
        for (int i = 0; i < Box().Count(); ++i)
        {
            // An item of another type gives NONE instead of a crash, so it shows up as a mismatch
            // in the compared rows.
            const auto *painter = dynamic_cast<const cEastWestSceneListWidgetPainter *>(Box().GetItemAtIndex(i));
            rows.push_back(painter != nullptr ? painter->GetScene() : NONE);
        }
        return rows;
    }
    // Holds everything received since the last Clear() on the intermediate, so tests clear it just
    // before the action they check.
    std::vector<sReceived> Asked(UWORD method) { return mIntermediate->ReceivedWithMethod(method); }

    double mFactor = 1.0;
    // Made by the initialiser, so the core is already there when SetUp creates the first net
    // object.
    std::unique_ptr<cCoreRunner> mCore = std::make_unique<cCoreRunner>();
    std::unique_ptr<cListener> mIntermediate;
    // Kept only so that the clients have something to link to; no test reads them.
    std::vector<std::unique_ptr<cProbe>> mNeighbours;
    cSceneManagerIntermediateClient *mScenes = nullptr;
    cUIRoleManager *mRoles = nullptr;
    cPreferencesManagerClient *mPreferences = nullptr;
    std::unique_ptr<cEastWestSettingsSceneList> mList;
};
} // namespace EastWestSettingsSceneListTestDetail

using namespace EastWestSettingsSceneListTestDetail;

INSTANTIATE_TEST_SUITE_P(Scalings, EastWestSettingsSceneListTest, testing::Values(1.0, 1.25));

TEST_P(EastWestSettingsSceneListTest, TheEastListHasItsTitleAndTheWestListIsInsetAllRound)
{
    const double s = GetParam();
    MakeEast();
    EXPECT_EQ(mList->objectName(), QStringLiteral("EastWestSettingsSceneList"));
    EXPECT_EQ(mList->size(), cQVTScreenScaling::GetScaledGeometry(0, 0, 112, 541).size());
    // Both lists are made with the same geometry, so the width and height read from the east list
    // also serve for the west one.
    const int W = mList->width();
    const int H = mList->height();
    ASSERT_NE(mList->GetTitle(), nullptr);
    EXPECT_EQ(mList->GetTitle()->GetText(), QStringLiteral("Scenes"));
    EXPECT_EQ(mList->GetTitle()->geometry(), cQVTScreenScaling::GetScaledGeometry(7, 3, 95, 24));
    // The title pushes the top down to 27, with 5 left free on the other sides. Each edge is
    // truncated once, after the whole sum: at 1.25 the left is int(6.25) = 6 and the top
    // int(33.75) = 33.
    EXPECT_EQ(Box().geometry(), QRect(int(5 * s), int(27 * s), int(W - 10 * s), int(H - 5 * s - 27 * s)));
    EXPECT_EQ(Box().Count(), cEastWestSettingsSceneList::SCENES);
    EXPECT_EQ(Rows().front(), 0);
    EXPECT_EQ(Rows().back(), 499);

    MakeWest();
    EXPECT_EQ(mList->GetTitle(), nullptr);
    // With no title the top inset drops to the same 5 as the other sides, so the box gains 22
    // unscaled units of height.
    EXPECT_EQ(Box().geometry(), QRect(int(5 * s), int(5 * s), int(W - 10 * s), int(H - 10 * s)));
}

TEST_P(EastWestSettingsSceneListTest, TheCueListShowsOnlyItsFilledEntriesInOrderAndFollowsTheSurface)
{
    // The gap is deliberate: scene 40 is entry 3 of the cue list but must be row 2, so entry and
    // row numbers differ.
    CueList({12, 3, NONE, 40});
    ASSERT_TRUE(Until([&] { return mScenes->GetCueListEntry(3) == 40; }));
    UseCueList(true);
    ASSERT_TRUE(Until([&] { return mScenes->GetCueListInUse(); }));
    // Made after the cue list and its selection have arrived, so the list must read the client's
    // present state when it is built and not rely on a later change.
    MakeWest();
    EXPECT_TRUE(mList->IsCueListSelected());
    EXPECT_EQ(Rows(), (std::vector<UWORD>{12, 3, 40}));

    // A new cue list while it shows replaces the rows.
    CueList({7, 8});
    ASSERT_TRUE(Until([&] { return Rows() == std::vector<UWORD>{7, 8}; }));

    // Back to all scenes, then a cue list change: the rows stay the scenes.
    UseCueList(false);
    ASSERT_TRUE(Until([&] { return !mList->IsCueListSelected() && Box().Count() == 500; }));
    // Kept only to compare addresses. A rebuilt list would also have 500 rows, so the count alone
    // could not tell whether the rows were left in place.
    const cAbstractListItem *first = Box().GetItemAtIndex(0);
    CueList({99});
    ASSERT_TRUE(Until([&] { return mScenes->GetCueListEntry(0) == 99; }));
    // The client already has the new cue list here; this gives the list its chance to react before
    // the check that it did not.
    QCoreApplication::processEvents();
    EXPECT_EQ(Box().Count(), 500);
    EXPECT_EQ(Box().GetItemAtIndex(0), first) << "the scene rows were rebuilt";
    // The change that came while all scenes were showing must still appear once the cue list is
    // chosen.
    UseCueList(true);
    ASSERT_TRUE(Until([&] { return Rows() == std::vector<UWORD>{99}; }));
}

TEST_P(EastWestSettingsSceneListTest, ACueListEntryPastTheLastSceneGivesNoRowAndOneTrace)
{
    UseCueList(true);
    ASSERT_TRUE(Until([&] { return mScenes->GetCueListInUse(); }));
    MakeWest();
    // Started after the list is made, so only traces caused by the next cue list are counted.
    cTraceCollector traces;
    CueList({5, 600, 6});
    ASSERT_TRUE(Until([&] { return Rows() == std::vector<UWORD>{5, 6}; }));
    // Exactly one, so handling the same bad entry twice for a single message would fail as well.
    EXPECT_EQ(traces.Count(QStringLiteral("names scene 600")), 1);
}

TEST_P(EastWestSettingsSceneListTest, TheCurrentAndGoMarksFollowTheSurfaceAndNoSceneClearsThem)
{
    MakeEast();
    // With all scenes showing, the row index equals the scene number, so scenes 4 and 9 are
    // expected at rows 4 and 9.
    Positions(4, 9);
    ASSERT_TRUE(Until([&] { return Box().GetSelectedIndex() == 4 && Box().GetGoIndex() == 9; }));
    Positions(NONE, NONE);
    ASSERT_TRUE(Until([&] { return Box().GetSelectedIndex() == -1 && Box().GetGoIndex() == -1; }));
}

TEST_P(EastWestSettingsSceneListTest, TheRolesRangeGreysTheOtherScenesAndOutOfRangeAnswersAreClamped)
{
    struct sCase
    {
        UWORD mStart, mEnd;
        int mFirstActive, mLastActive;
    };
    // The last scene is 499. A start past it falls back to 0, not to 499, so 500-20 allows 0 to
    // 20; an end past it becomes 499, so 3-700 allows 3 to 499.
    const sCase cases[] = {{10, 20, 10, 20}, {500, 20, 0, 20}, {10, 499, 10, 499}, {3, 700, 3, 499}};
    // Made once before the loop, so each new range must reach a list that is already showing.
    MakeEast();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mStart << "-" << c.mEnd);
        ASSERT_NO_FATAL_FAILURE(AllowScenes(c.mStart, c.mEnd));
        ASSERT_TRUE(Until([&] {
            return !Box().IsItemAppearingInactive(c.mFirstActive) && !Box().IsItemAppearingInactive(c.mLastActive);
        }));
        // The rows just outside the range pin its edges. The guards skip a side where the range
        // touches the first or last row and there is no neighbour to ask about.
        if (c.mFirstActive > 0)
            EXPECT_TRUE(Box().IsItemAppearingInactive(c.mFirstActive - 1));
        if (c.mLastActive < 499)
            EXPECT_TRUE(Box().IsItemAppearingInactive(c.mLastActive + 1));
    }
}

TEST_P(EastWestSettingsSceneListTest, ASelectionSendsCurrentAndGoTogetherUnlessItIsTheGoRowAlready)
{
    MakeEast();
    // Go starts on row 6 and current on row 2, so choosing row 14 changes both.
    Positions(2, 6);
    ASSERT_TRUE(Until([&] { return Box().GetGoIndex() == 6; }));
    mIntermediate->Clear();
    Box().SetIndex(14, false);
    ASSERT_TRUE(Until([&] { return !Asked(SMI::M_SET_CURRENT_AND_GO_INDEX).empty(); }));
    // Current and Go travel in one message, two bytes each with the high byte first, and both
    // carry the chosen scene 14.
    EXPECT_EQ(Asked(SMI::M_SET_CURRENT_AND_GO_INDEX).back().mPayload, (std::vector<UBYTE>{0, 14, 0, 14}));

    // The Go row again, without a change of index: nothing more.
    Positions(6, 6);
    ASSERT_TRUE(Until([&] { return Box().GetSelectedIndex() == 6; }));
    mIntermediate->Clear();
    // Called directly because row 6 is already selected and no change of index would trigger it.
    mList->SelectedSceneChanged(false);
    // An empty result proves something only after a message sent by mistake has had time to
    // arrive.
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(Asked(SMI::M_SET_CURRENT_AND_GO_INDEX).empty());
}

TEST_P(EastWestSettingsSceneListTest, ATapPerformsGoOnlyAsThePreferenceTheUpdateAndTheRoleAllow)
{
    struct sCase
    {
        const char *mWhat;
        bool mGoOnTouch;
        bool mCueList;
        int mUpdating; // 0 none, 1 local, 2 remote
        // A row, not a scene: the two agree while all scenes show, but in the cue list row 1 is
        // the second filled entry.
        int mTapped;
        bool mGo;
    };
    const sCase cases[] = {
        {"Go on touch off", false, false, 0, 12, false},
        {"an allowed scene", true, false, 0, 12, true},
        {"a scene outside the role", true, false, 0, 30, false},
        {"outside the role, in the cue list", true, true, 0, 1, true},
        {"a local update running", true, false, 1, 12, false},
        {"a remote update running", true, false, 2, 12, false},
    };
    ASSERT_NO_FATAL_FAILURE(AllowScenes(10, 20));
    CueList({30, 31});
    ASSERT_TRUE(Until([&] { return mScenes->GetCueListEntry(1) == 31; }));
    MakeEast();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Every case sets the preference, the list shown and both update states anew, so none
        // depends on what the case before it left behind.
        mPreferences->SetSceneGoOnTouch(c.mGoOnTouch ? 1 : 0);
        ASSERT_TRUE(Until([&] { return mPreferences->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH) == c.mGoOnTouch; }));
        UseCueList(c.mCueList);
        ASSERT_TRUE(Until([&] { return mList->IsCueListSelected() == c.mCueList; }));
        mScenes->SetLocalSceneUpdateState(c.mUpdating == 1 ? cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC
                                                           : cSceneManagerIntermediateClient::SCENE_UPDATE_NONE);
        mScenes->SetRemoteSceneUpdateState(c.mUpdating == 2 ? cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC
                                                            : cSceneManagerIntermediateClient::SCENE_UPDATE_NONE);
        mIntermediate->Clear();
        // Emits the click alone, without moving the selection, so the Go decision is tested apart
        // from the current and Go message.
        emit Box().ThisItemClicked(c.mTapped);
        QCoreApplication::processEvents();
        ASSERT_TRUE(cCoreRunner::Settle());
        // An allowed tap must send one Go and no more; the others must send none.
        EXPECT_EQ(Asked(SMI::M_GO).size(), c.mGo ? 1u : 0u);
    }
}

TEST_P(EastWestSettingsSceneListTest, TheEastListPassesSwipesOnAndWithoutASelectionSaysSo)
{
    MakeEast();
    QSignalSpy left(mList.get(), &cEastWestSettingsSceneList::SwipeLeft);
    QSignalSpy right(mList.get(), &cEastWestSettingsSceneList::SwipeRight);
    emit Box().SwipeLeft();
    emit Box().SwipeRight();
    // The second right swipe makes the expected counts differ, so left and right connected the
    // wrong way round would be noticed.
    emit Box().SwipeRight();
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 2);
    // Clears the selection before the collector starts, so the single trace counted below comes
    // from asking for the scene number.
    Box().SetNoSelectedItem();
    cTraceCollector traces;
    EXPECT_EQ(mList->GetSelectedSceneNumber(), NONE);
    EXPECT_EQ(traces.Count(QStringLiteral("No Scene Selected")), 1);
}
