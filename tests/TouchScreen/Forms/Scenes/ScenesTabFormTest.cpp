// The scenes screen rendered offscreen in a holder of its own, over a scene
// client and a scene import client linked to nothing, the real safes model
// manager and the real role manager: the tabs a user sees and their order on
// each kind of screen, the pages the screen states and tab clicks open and
// make once, the state it does not know, the Role Safes tab following the
// role, the bookmarks, and a page that holds the tab change until it lets it
// go ahead.
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"

#include "../FormTestControlData.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TitleToolbar.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"
#include "TouchScreen/Forms/Scenes/ScenePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/InputSafeTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "TouchScreen/Forms/Scenes/ScenesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include "SceneSafes/SafesTree.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/TextFit.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>

#include <memory>

namespace ScenesTabFormTest
{
using P = cScenesTabForm;

cControlData ExternalControlData()
{
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_EXTERNAL, nullptr};
    return cControlData(&record);
}

class ScenesTabFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{{cUIManagerHolder::HELD_UI_ROLE_MANAGER, {}},
                                                        {cUIManagerHolder::HELD_SCENE_IMPORT_MANAGER_CLIENT, {}}});
        // The range popups' fields read the scene number table.
        cProjectUIUtility::Init();
        mImages = std::make_unique<cFormTestSwitchImages>();
        {
            cSyscallPollLocker lock;
            mClient = std::make_unique<cSceneManagerIntermediateClient>();
        }
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        mSafes = std::make_unique<cSafesModelManager>(nullptr);
        cUIManagerHolder::Instance()->SetSafesModelManager(mSafes.get());
    }
    void TearDown() override
    {
        mHolder.reset();
        mTree.reset();
        cUIManagerHolder::Instance()->SetSafesModelManager(nullptr);
        mSafes.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        {
            cSyscallPollLocker lock;
            mClient.reset();
        }
        mImages.reset();
        mModel.reset();
    }

    // The screen shown in a holder of its own, as the scenes area shows it.
    void Build(const cControlData &data = FormTestControlData())
    {
        mHolder.reset();
        mForm = new cScenesTabForm(data, nullptr);
        mHolder = std::make_unique<cFormHolder>(data, mForm, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
    }
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    // The labels of the tab buttons a user sees, left to right.
    QStringList ShownLabels() const
    {
        QStringList labels;
        for (cStyledTab *button : mForm->GetTabBar()->GetShownTabs())
            if (button->isVisible())
                labels << button->GetTab()->GetLabel();
        return labels;
    }
    QWidget *Button(const char *name) const { return mForm->findChild<QWidget *>(QString::fromLatin1(name)); }
    cTab *Active() const { return mForm->GetTabWidget()->GetActiveTab(); }
    void SetRole(UBYTE role) const
    {
        cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
        ASSERT_NE(roles, nullptr);
        roles->PostCurrentRoleID(role);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return roles->GetCurrentRoleID() == role; }));
        // The form hears of the role through a queued signal, which a loaded
        // machine may deliver after the manager has the value: the Role
        // Safes tab shows exactly while a role is current.
        QWidget *roleSafes = Button("Role SafesTab Styled");
        ASSERT_NE(roleSafes, nullptr);
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return roleSafes->isVisible() == (role != 0); }));
        Settle();
    }
    QStringList CandidatePaths() const
    {
        QStringList paths;
        for (const sBookmarkCandidate &candidate : mForm->GetBookmarkCandidates())
            paths << candidate.mPath;
        return paths;
    }

    // The recall filter editor of the scene manager opened over scene 3 (index 3).
    cRecallSceneSafesForm *OpenRecallFilter(cScenesForm *manager)
    {
        // The editor edits the cells of a whole safes tree.
        SafesTree::sShape shape;
        shape.mMixer = SafesTree::Mixer(2, 1, 2, 1, 2, 1, 1, 1);
        mTree = std::make_unique<SafesTree::cTree>(*mSafes->GetSceneSafeManager(), shape);
        mClient->SetSceneIndexes(3, 3);
        Settle();
        auto *filter = manager->findChild<cSwitchWidget *>(QStringLiteral("RecallSafesButton"));
        if (filter == nullptr)
            return nullptr;
        QTest::mouseClick(filter, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
        emit mClient->StageBoxSceneRecallFilterReceived(3);
        Settle();
        return manager->RecallFilterOpen() ? manager->RecallFilterEditor() : nullptr;
    }

    cSceneSafeCell *InputMuteCell(int input) const
    {
        return mSafes->GetSceneSafeManager()->GetCell(INPUT_COL_MUTE, 0, GetInputRowGrouping(UBYTE(input)), UBYTE(input));
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cSafesModelManager> mSafes;
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<SafesTree::cTree> mTree;
    cScenesTabForm *mForm = nullptr;
};

TEST_F(ScenesTabFormTest, TheTitleAndTabsShowInOrderWithTheSceneManagerPageOpenFromTheStart)
{
    Build();
    EXPECT_EQ(mForm->objectName(), "ScenesTabForm");
    EXPECT_EQ(mForm->GetHelpName(), "Scenes");
    EXPECT_EQ(mForm->findChild<cTitleToolbar *>()->GetTitle(), "Scenes");
    // No role yet: no Role Safes.
    EXPECT_EQ(ShownLabels(),
              (QStringList{"Scene Manager", "Update", "Cue List\nEditor", "Import", "Global Safes"}));
    for (const char *name : {"Scene ManagerTab Styled", "UpdateTab Styled", "Cue List\nEditorTab Styled",
                             "ImportTab Styled", "Global SafesTab Styled", "Role SafesTab Styled"})
        EXPECT_NE(Button(name), nullptr) << name;
    // The bar sits right of the title, the pages below both.
    const QRect title = mForm->findChild<cTitleToolbar *>()->geometry();
    EXPECT_GE(mForm->GetTabBar()->geometry().left(), title.right());
    EXPECT_EQ(title.top(), 0);
    EXPECT_EQ(mForm->GetTabBar()->geometry().top(), 1) << "the bar stands a pixel below the title's top";
    EXPECT_GE(mForm->GetTabWidget()->geometry().top(), title.bottom());

    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER));
    ASSERT_NE(mForm->GetScenesForm(), nullptr);
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetScenesForm());
    EXPECT_TRUE(mForm->GetScenesForm()->isVisible());
    EXPECT_EQ(mForm->GetCurrentFormPath(), "SceneManager");
    EXPECT_EQ(mForm->GetScenesUpdateForm(), nullptr);
    EXPECT_EQ(mForm->GetScenePlaylistForm(), nullptr);
    EXPECT_EQ(mForm->GetSceneImportForm(), nullptr);
    // The safes pages mirror the units from the start, unseen.
    ASSERT_NE(mForm->GetGlobalSceneSafesForm(), nullptr);
    ASSERT_NE(mForm->GetRoleFilterForm(), nullptr);
    EXPECT_FALSE(mForm->GetGlobalSceneSafesForm()->isVisible());
    EXPECT_EQ(mForm->GetScreenState(), -1);
    mHolder->grab().save(QDir::temp().filePath(QStringLiteral("ScenesTabFormTest.png")));
}

// Alone the screen has its 800 x 598 design size; the 790 x 600 scenes
// area gives it that area, and the bar and the pages fit it, so nothing on
// the screen lies past the area.
TEST_F(ScenesTabFormTest, TheScreenIsDesignedAt800By598AndTakesItsAreasSizeWithNothingPastIt)
{
    mForm = new cScenesTabForm(FormTestControlData(), nullptr);
    EXPECT_EQ(mForm->size(), QSize(800, 598));
    mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(790, 600));
    mHolder->AboutToShowForm();
    mHolder->show();
    ASSERT_TRUE(cTouchScreenModel::Until([&] { return mForm->geometry() == QRect(0, 0, 790, 600); }))
        << mForm->geometry().width() << "x" << mForm->geometry().height();
    EXPECT_LE(mForm->GetTabWidget()->geometry().right(), 789);
    EXPECT_EQ(TextFit::Describe(TextFit::Check(mHolder.get(), QStringLiteral("Scenes"))), QString());
}

TEST_F(ScenesTabFormTest, EachScenesStateOpensItsTabAndMakesItsPageOnce)
{
    Build();
    const struct
    {
        eScreenState mState;
        P::ePage mPage;
        const char *mPath;
    } cases[] = {{SCREEN_STATE_SCENES_UPDATE, P::PAGE_UPDATE, "Update"},
                 {SCREEN_STATE_SCENES_CUE_LIST, P::PAGE_CUE_LIST, "CueList"},
                 {SCREEN_STATE_SCENES_MANAGER, P::PAGE_SCENE_MANAGER, "SceneManager"}};
    cFormBase *made[P::NUMBER_OF_PAGES] = {};
    for (int round = 0; round < 2; ++round)
        for (const auto &c : cases)
        {
            SCOPED_TRACE(c.mPath);
            mForm->SetScreenState(c.mState);
            Settle();
            EXPECT_EQ(mForm->GetScreenState(), c.mState);
            EXPECT_EQ(Active(), mForm->GetTab(c.mPage));
            EXPECT_EQ(mForm->GetCurrentFormPath(), c.mPath);
            cFormBase *page = mForm->GetPage(c.mPage);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(mForm->GetCurrentChild(), page);
            EXPECT_TRUE(page->isVisible());
            if (round == 0)
                made[c.mPage] = page;
            else
                EXPECT_EQ(page, made[c.mPage]) << "the page is kept, not made again";
        }
    EXPECT_EQ(static_cast<cFormBase *>(mForm->GetScenesUpdateForm()), made[P::PAGE_UPDATE]);
    EXPECT_EQ(static_cast<cFormBase *>(mForm->GetScenePlaylistForm()), made[P::PAGE_CUE_LIST]);
    EXPECT_FALSE(made[P::PAGE_UPDATE]->isVisible());

    // A state of another area is traced and moves nothing.
    mForm->SetScreenState(SCREEN_STATE_SCENES_CUE_LIST);
    Settle();
    cTraceCollector traces;
    mForm->SetScreenState(SCREEN_STATE_RACK_AUDIO_SYNC);
    Settle();
    EXPECT_EQ(traces.Count("Unknown Screen State 12"), 1);
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_CUE_LIST));
    EXPECT_EQ(mForm->GetScreenState(), SCREEN_STATE_SCENES_CUE_LIST);
}

TEST_F(ScenesTabFormTest, TheExternalScreenHasOnlyTheSceneManagerCueListEditorAndImport)
{
    Build(ExternalControlData());
    EXPECT_TRUE(mForm->IsExternalScreen());
    EXPECT_EQ(ShownLabels(), (QStringList{"Scene Manager", "Cue List\nEditor", "Import"}));
    for (P::ePage page : {P::PAGE_UPDATE, P::PAGE_GLOBAL_SAFES, P::PAGE_ROLE_SAFES})
    {
        EXPECT_EQ(mForm->GetTab(page), nullptr) << page;
        EXPECT_EQ(mForm->GetPage(page), nullptr) << page;
    }
    EXPECT_EQ(Button("UpdateTab Styled"), nullptr);
    ASSERT_NE(mForm->GetScenesForm(), nullptr);

    // The update state leaves the page as it is and says nothing.
    {
        cTraceCollector traces;
        mForm->SetScreenState(SCREEN_STATE_SCENES_UPDATE);
        Settle();
        EXPECT_EQ(traces.Count("Screen State"), 0);
        EXPECT_EQ(traces.Count("tab"), 0);
    }
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER));
    EXPECT_EQ(mForm->GetScreenState(), -1);
    mForm->SetScreenState(SCREEN_STATE_SCENES_CUE_LIST);
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_CUE_LIST));
    EXPECT_NE(mForm->GetScenePlaylistForm(), nullptr);

    for (const char *path : {"Update", "GlobalSafes", "RoleSafes"})
    {
        EXPECT_FALSE(mForm->CanGoToBookmark(QString::fromLatin1(path))) << path;
        mForm->GoToBookmark(QString::fromLatin1(path));
        Settle();
        EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_CUE_LIST)) << path;
    }
    EXPECT_TRUE(mForm->CanGoToBookmark(QStringLiteral("SceneManager")));
    EXPECT_TRUE(mForm->CanGoToBookmark(QStringLiteral("Import")));
    EXPECT_EQ(CandidatePaths(), (QStringList{"SceneManager", "CueList", "Import"}));
    mForm->GoToBookmark(QStringLiteral("Import"));
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_IMPORT));
    ASSERT_NE(mForm->GetSceneImportForm(), nullptr);
    EXPECT_TRUE(mForm->GetSceneImportForm()->isVisible());
}

TEST_F(ScenesTabFormTest, TheRoleSafesTabShowsOnlyWhileARoleIsCurrent)
{
    Build();
    QWidget *button = Button("Role SafesTab Styled");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(mForm->CanGoToBookmark(QStringLiteral("RoleSafes")));
    mForm->GoToBookmark(QStringLiteral("RoleSafes"));
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER)) << "a hidden tab is not gone to";

    ASSERT_NO_FATAL_FAILURE(SetRole(2));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(ShownLabels().last(), "Role Safes");
    EXPECT_TRUE(mForm->CanGoToBookmark(QStringLiteral("RoleSafes")));
    mForm->GoToBookmark(QStringLiteral("RoleSafes"));
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_ROLE_SAFES));
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetRoleFilterForm());
    EXPECT_TRUE(mForm->GetRoleFilterForm()->isVisible());

    // Back to no role while the page is shown: the tab goes and the screen
    // moves to the tab before it.
    ASSERT_NO_FATAL_FAILURE(SetRole(0));
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_GLOBAL_SAFES));
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetGlobalSceneSafesForm());
    EXPECT_FALSE(mForm->GetRoleFilterForm()->isVisible());
}

TEST_F(ScenesTabFormTest, BookmarksNameExactlyTheTabsShown)
{
    Build();
    ASSERT_NO_FATAL_FAILURE(SetRole(1));
    const struct
    {
        const char *mPath;
        int mPage; // -1: stays on the scene manager
    } cases[] = {{"Update", P::PAGE_UPDATE},          {"CueList", P::PAGE_CUE_LIST},
                 {"GlobalSafes", P::PAGE_GLOBAL_SAFES}, {"RoleSafes", P::PAGE_ROLE_SAFES},
                 {"SceneManager", P::PAGE_SCENE_MANAGER}, {"sceneManager", -1},
                 {"Import", P::PAGE_IMPORT},            {"Cue List", -1},
                 {"", -1}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mPath);
        mForm->GoToBookmark(QStringLiteral("SceneManager"));
        Settle();
        ASSERT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER));
        EXPECT_TRUE(mForm->CanGoToBookmark(QString::fromLatin1(c.mPath)));
        mForm->GoToBookmark(QString::fromLatin1(c.mPath));
        Settle();
        const P::ePage expected = c.mPage < 0 ? P::PAGE_SCENE_MANAGER : P::ePage(c.mPage);
        EXPECT_EQ(Active(), mForm->GetTab(expected));
        EXPECT_EQ(mForm->GetCurrentFormPath(), P::BookmarkKey(expected));
        EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetPage(expected));
    }

    // Only tabs whose buttons show inside the screen are candidates, each
    // where its button is.
    EXPECT_EQ(CandidatePaths(),
              (QStringList{"SceneManager", "Update", "CueList", "Import", "GlobalSafes", "RoleSafes"}));
    const BookmarkCandidateList candidates = mForm->GetBookmarkCandidates();
    QWidget *update = Button("UpdateTab Styled");
    EXPECT_EQ(candidates.value(1).mRect.topLeft(), update->mapToGlobal(QPoint(0, 0)));
    ASSERT_NO_FATAL_FAILURE(SetRole(0));
    EXPECT_EQ(CandidatePaths(), (QStringList{"SceneManager", "Update", "CueList", "Import", "GlobalSafes"}));
}

TEST_F(ScenesTabFormTest, ClickingATabButtonOpensItsPageAndLightsTheButton)
{
    Build();
    QWidget *button = Button("Global SafesTab Styled");
    QWidget *manager = Button("Scene ManagerTab Styled");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(manager, nullptr);
    // The chosen tab's button is drawn blue, the others dark.
    const auto blue = [this](QWidget *tab) {
        const QImage shot = mForm->grab().toImage();
        return QColor(shot.pixel(tab->mapTo(mForm, QPoint(6, tab->height() / 2)))).blue();
    };
    EXPECT_GT(blue(manager), blue(button) + 80);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_GLOBAL_SAFES));
    EXPECT_GT(blue(button), blue(manager) + 80);
    EXPECT_TRUE(mForm->GetGlobalSceneSafesForm()->isVisible());
    EXPECT_FALSE(mForm->GetScenesForm()->isVisible());
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetGlobalSceneSafesForm());
}

// The global safes page with edits not applied asks before it is left; the
// answer lets the held change go ahead.
// The import page is made on its tab's first click and kept: clicked again,
// from another page or on itself, it is only shown again.
TEST_F(ScenesTabFormTest, TheImportTabMakesItsPageOnce)
{
    Build();
    QWidget *import = Button("ImportTab Styled");
    QWidget *manager = Button("Scene ManagerTab Styled");
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(mForm->GetSceneImportForm(), nullptr);
    QTest::mouseClick(import, Qt::LeftButton, Qt::NoModifier, import->rect().center());
    Settle();
    cSceneImportForm *page = mForm->GetSceneImportForm();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "SceneImportForm");
    EXPECT_EQ(mForm->GetCurrentFormPath(), "Import");
    EXPECT_EQ(mForm->GetCurrentChild(), page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(mForm->GetScenesForm()->isVisible());
    const int pages = mForm->findChildren<cSceneImportForm *>().size();
    EXPECT_EQ(pages, 1);

    QTest::mouseClick(manager, Qt::LeftButton, Qt::NoModifier, manager->rect().center());
    Settle();
    EXPECT_FALSE(page->isVisible());
    for (int click = 0; click < 2; ++click)
    {
        QTest::mouseClick(import, Qt::LeftButton, Qt::NoModifier, import->rect().center());
        Settle();
        EXPECT_EQ(mForm->GetSceneImportForm(), page);
        EXPECT_EQ(mForm->GetCurrentChild(), page);
        EXPECT_TRUE(page->isVisible());
    }
    EXPECT_EQ(mForm->findChildren<cSceneImportForm *>().size(), 1);
}

TEST_F(ScenesTabFormTest, APageWithUnappliedEditsHoldsTheTabChangeUntilItIsAnswered)
{
    Build();
    mForm->GoToBookmark(QStringLiteral("GlobalSafes"));
    Settle();
    cGlobalSceneSafesForm *safes = mForm->GetGlobalSceneSafesForm();
    ASSERT_EQ(Active(), mForm->GetTab(P::PAGE_GLOBAL_SAFES));
    safes->GetQuickScenesWidget()->setDirty(true);

    mForm->SetScreenState(SCREEN_STATE_SCENES_MANAGER);
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_GLOBAL_SAFES)) << "the page did not hold the change";
    cPopupMessage *question = safes->GetUnsavedChangesPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(mForm->GetCurrentChild(), safes);

    safes->PopupResult(question, MESSAGE_RESULT_NEGATIVE);
    Settle();
    EXPECT_FALSE(safes->GetQuickScenesWidget()->dirty());
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER));
    EXPECT_EQ(mForm->GetCurrentChild(), mForm->GetScenesForm());
    EXPECT_TRUE(mForm->GetScenesForm()->isVisible());
}

// An open recall filter editor holds the tab only while it has edits not
// applied: it asks about them, and its answer lets the held change go ahead
// without a second request. An untouched editor lets the page go at once.
TEST_F(ScenesTabFormTest, TheSceneManagerHoldsTheTabOnlyForUnappliedRecallFilterEditsUntilTheyAreAnswered)
{
    Build();
    cScenesForm *manager = mForm->GetScenesForm();
    cRecallSceneSafesForm *editor = OpenRecallFilter(manager);
    ASSERT_NE(editor, nullptr);

    mForm->SetScreenState(SCREEN_STATE_SCENES_CUE_LIST);
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_CUE_LIST)) << "an untouched editor held the tab";
    mForm->SetScreenState(SCREEN_STATE_SCENES_MANAGER);
    Settle();
    ASSERT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER));

    cSceneSafeCell *cell = InputMuteCell(2);
    ASSERT_NE(cell, nullptr);
    cell->setOnRF(cell->onRF() == cSceneSafeNode::On ? cSceneSafeNode::Off : cSceneSafeNode::On);
    mForm->SetScreenState(SCREEN_STATE_SCENES_UPDATE);
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_SCENE_MANAGER));
    EXPECT_EQ(mForm->GetScenesUpdateForm(), nullptr);
    cPopupMessage *question = editor->GetUnsavedChangesPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsDisplaying());

    // Discarding closes the editor and completes the change held back.
    question->ReportNegativeAction();
    Settle();
    EXPECT_FALSE(manager->RecallFilterOpen());
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_UPDATE));
    EXPECT_NE(mForm->GetScenesUpdateForm(), nullptr);
}

// A new current scene closes the editor: what it showed belonged to the
// scene that was current.
TEST_F(ScenesTabFormTest, ANewCurrentSceneClosesTheRecallFilterEditor)
{
    Build();
    cScenesForm *manager = mForm->GetScenesForm();
    cRecallSceneSafesForm *editor = OpenRecallFilter(manager);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());

    mClient->SetSceneIndexes(5, 5);
    Settle();
    EXPECT_FALSE(manager->RecallFilterOpen());
    EXPECT_FALSE(editor->isVisible());
    // The page is back, and the tab is no longer held.
    mForm->SetScreenState(SCREEN_STATE_SCENES_CUE_LIST);
    Settle();
    EXPECT_EQ(Active(), mForm->GetTab(P::PAGE_CUE_LIST));
}
} // namespace ScenesTabFormTest
