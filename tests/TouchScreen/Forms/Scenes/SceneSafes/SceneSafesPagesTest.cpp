// The four safes pages rendered offscreen over a whole safes tree handed to
// the holder in a real safes model manager, on a running core with the real
// rack and surface scene safe managers (global and role ones): the global
// page's names, links and unsaved-edit guard with each answer, its reload
// after configuration changes (a show restore waiting for its input
// configuration), the role page's lock and role change, the recall page's
// title, late answers, comparison and answers, and the update popup's
// records.
#include "SafesPageScreen.h"
#include "SafesPump.h"
#include "SafesTree.h"

#include "../../FormTestControlData.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/UISceneSafeProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "RirizOdu/Core/SceneSafeManager.h"
#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/WaitLimits.h"
#include "Surface/Core/SurfaceSceneManager/SurfaceSceneSafeManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/GlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/RoleFilterForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SceneSafesPagesTest
{
namespace P = UISceneSafeProtocol;
typedef cSceneSafeNode::eSceneSafeOn eOn;

// Fills one integer into a printf-style format and returns an owned string, so c_str() stays valid
// while the objects are being made.
std::string RoleName(const char *format, int number)
{
    return QString::asprintf(format, number).toStdString();
}

// The pages find their models through the cUIManagerHolder singleton and their units by registered
// name, so both must be in place before a page is built. Index 0 of mRacks and mSurfaces is the
// global manager, 1 and 2 are the managers of roles 1 and 2. The pages share one tree and differ
// by the flag they edit in each cell.
class SceneSafesPages : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mScreen = std::make_unique<cSafesPageScreen>();
        mModels = std::make_unique<cSafesModelManager>(nullptr);
        // The holder gets a raw pointer while mModels keeps ownership, so TearDown clears it
        // before the models are destroyed.
        cUIManagerHolder::Instance()->SetSafesModelManager(mModels.get());
        SafesTree::sShape shape;
        shape.mMixer = SafesTree::Mixer(2, 1, 2, 1, 2, 1, 1, 1);
        mTree = std::make_unique<SafesTree::cTree>(Manager(), shape);
        cSyscallPollLocker lock;
        // Global, then roles 1 and 2, on both units.
        const std::string rackNames[3] = {SceneSafeManagerProtocol::GLOBAL_OBJECT_NAME,
                                          RoleName(P::RACK_ROLE_MANAGER_FORMAT, 1),
                                          RoleName(P::RACK_ROLE_MANAGER_FORMAT, 2)};
        const std::string surfaceNames[3] = {SurfaceSceneSafeManagerProtocol::OBJECT_NAME,
                                             RoleName(P::SURFACE_ROLE_MANAGER_FORMAT, 1),
                                             RoleName(P::SURFACE_ROLE_MANAGER_FORMAT, 2)};
        for (int u = 0; u < 3; ++u)
        {
            // Each manager gets a store file of its own. For u = 1 these are "1" for the rack and
            // "1s" for the surface, kept as mStores[2] and mStores[3].
            mStores.push_back(std::make_unique<cNonVolatileStorageManager>(
                mDir.filePath(QString::number(u)), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true));
            // The reference is to the store on the heap, not to the vector's element, so it stays
            // valid when mStores grows.
            mRacks[u] = MakeNetObject<cSceneSafeManager>(rackNames[u].c_str(), *mStores.back());
            mStores.push_back(std::make_unique<cNonVolatileStorageManager>(
                mDir.filePath(QString::number(u) + "s"), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true));
            mSurfaces[u] = MakeNetObject<cSurfaceSceneSafeManager>(surfaceNames[u].c_str(), *mStores.back());
        }
    }
    void TearDown() override
    {
        // Order matters here. The pages and their mirrors go first, then the units; queued work
        // runs while the tree still exists; the tree goes before the models it was built on, and
        // the screen last.
        mGlobalHolder.reset();
        mRoleHolder.reset();
        {
            cSyscallPollLocker lock;
            for (auto &rack : mRacks)
                rack.reset();
            for (auto &surface : mSurfaces)
                surface.reset();
        }
        QCoreApplication::processEvents();
        mTree.reset();
        cUIManagerHolder::Instance()->SetSafesModelManager(nullptr);
        mModels.reset();
        mScreen.reset();
    }

    cUISceneSafeManager &Manager() const { return *mModels->GetSceneSafeManager(); }
    cSceneSafeCell *InputCell(int input) const
    {
        // The same cell serves the four pages: tests read onGS, onRoF, onRF or onUF from it.
        return Manager().GetCell(INPUT_COL_MUTE, 0, GetInputRowGrouping(UBYTE(input)), UBYTE(input));
    }
    static bool Pump(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return PumpSafesUntil(condition, limitMs);
    }
    // For checks that something does not happen, or that a state holds once all answers are in;
    // there is no condition to wait for in either case.
    static void PumpAWhile()
    {
        for (int i = 0; i < 5; ++i)
        {
            cCoreRunner::Settle();
            QCoreApplication::processEvents();
        }
    }
    // The page shown and its mirror filled from the units.
    void MakeGlobal()
    {
        // The raw pointer is valid only while mGlobalHolder lives: the form goes with its holder,
        // and nothing here deletes it directly.
        mGlobal = new cGlobalSceneSafesForm(FormTestControlData(), nullptr);
        mGlobalHolder = Hold(mGlobal);
        // Waiting for the rack's record keeps the first load from arriving after a test's edits
        // and overwriting them.
        ASSERT_TRUE(Pump([this] { return mGlobal->GetNetObject()->IsStageBoxFilterComplete(); }));
    }
    // Unlike MakeGlobal this does not wait for the units, so a test that needs the role's record
    // waits for it itself.
    void MakeRole()
    {
        mRole = new cRoleFilterForm(FormTestControlData(), nullptr);
        mRoleHolder = Hold(mRole);
    }
    // The form in a holder of its own, shown: its popups have layers.
    static std::unique_ptr<cFormHolder> Hold(cFormBase *form)
    {
        auto holder = std::make_unique<cFormHolder>(FormTestControlData(), form, QSize(790, 600));
        holder->AboutToShowForm();
        holder->show();
        return holder;
    }
    // Until the page's own timer has set the editor's flag.
    static bool DirtyBecomes(cQuickScenesWidget *editor, bool dirty)
    {
        return Pump([&] { return editor->dirty() == dirty; }, 3000);
    }
    // A popup missing from the form's layered widgets gives false, the same as one on another
    // layer.
    static bool OnLayer13(const cFormBase &form, QWidget *popup)
    {
        for (const sLayeredWidgetDetail &detail : form.LocalLayeredWidgets())
            if (detail.mWidget == popup)
                return detail.mLayer == UI_LAYER_POPUP;
        return false;
    }

    // Reverse destruction keeps the core until last and the stores longer than the managers that
    // refer to them.
    cCoreRunner mCore;
    QTemporaryDir mDir;
    std::unique_ptr<cSafesPageScreen> mScreen;
    std::unique_ptr<cSafesModelManager> mModels;
    std::unique_ptr<SafesTree::cTree> mTree;
    std::vector<std::unique_ptr<cNonVolatileStorageManager>> mStores;
    tNetObjectPtr<cSceneSafeManager> mRacks[3];
    tNetObjectPtr<cSurfaceSceneSafeManager> mSurfaces[3];
    std::unique_ptr<cFormHolder> mGlobalHolder;
    std::unique_ptr<cFormHolder> mRoleHolder;
    cGlobalSceneSafesForm *mGlobal = nullptr;
    cRoleFilterForm *mRole = nullptr;
};

TEST_F(SceneSafesPages, TheGlobalPageShowsTheUnitsSafesUnderItsNames)
{
    // Posted before the page exists, so the page can show it only by asking the rack when it
    // links.
    ASSERT_TRUE(cCoreRunner::Post(mRacks[0]->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(4), {1}));
    ASSERT_NO_FATAL_FAILURE(MakeGlobal());
    // Widget names drop their class prefix.
    EXPECT_EQ(mGlobal->objectName(), "GlobalSceneSafesForm");
    EXPECT_EQ(mGlobal->GetActiveHelpTags(), QStringList{"GlobalSceneSafes"});
    cQuickScenesWidget *editor = mGlobal->GetQuickScenesWidget();
    EXPECT_EQ(editor->title(), "Global Scene Safes");
    EXPECT_EQ(editor->nodeType(), cSceneSafeNode::GlobalSafe);
    EXPECT_FALSE(editor->alwaysAllowCancel());
    EXPECT_EQ(editor->models(), mModels->GetSafesModels());
    {
        // The registry belongs to the running core, so it is searched under the lock.
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Pr UI Scene Safe Manager Name"), mGlobal->GetNetObject());
    }
    // The record being complete does not mean that the tree is loaded yet, so the cell gets a wait
    // of its own.
    EXPECT_TRUE(Pump([this] { return InputCell(4)->onGS() == cSceneSafeNode::On; }));
    EXPECT_EQ(InputCell(3)->onGS(), cSceneSafeNode::Off);
    EXPECT_TRUE(mGlobal->IsDirtyCheckRunning());
    // The dirty check runs only while the page is shown; hiding the form has to stop it.
    mGlobalHolder->AboutToHideForm();
    EXPECT_FALSE(mGlobal->IsDirtyCheckRunning());
}

TEST_F(SceneSafesPages, LeavingWithoutEditsNeedsNoAnswer)
{
    ASSERT_NO_FATAL_FAILURE(MakeGlobal());
    // The editor's flag was never set and the tree is as applied.
    EXPECT_TRUE(mGlobal->TabCanClose());
    EXPECT_FALSE(mGlobal->GetUnsavedChangesPopup()->IsDisplaying());
}

TEST_F(SceneSafesPages, LeavingWithEditsAsksAndEachAnswerDoesItsPart)
{
    // Each row gives an answer and its outcome. Apply keeps the edit, sends it and lets the tab
    // change go on; Discard returns the cell to the rack's value and also goes on; Cancel keeps
    // the edit unsent and the page dirty, with no resume signal.
    const struct
    {
        const char *mName;
        void (cPopupMessage::*mPress)();
        eOn mCellAfter;
        bool mSentToRack;
        bool mDirtyAfter;
        int mResumed;
    } cases[] = {{"Apply", &cPopupMessage::ReportPositiveAction, cSceneSafeNode::On, true, false, 1},
                 {"Discard", &cPopupMessage::ReportNegativeAction, cSceneSafeNode::Off, false, false, 1},
                 {"Cancel", &cPopupMessage::ReportNoAction, cSceneSafeNode::On, false, true, 0}};
    // The rack keeps what the Apply case stored, so each case edits an input of its own: 2, 3 and
    // 4.
    int input = 2;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_NO_FATAL_FAILURE(MakeGlobal());
        cQuickScenesWidget *editor = mGlobal->GetQuickScenesWidget();
        cPopupMessage *popup = mGlobal->GetUnsavedChangesPopup();
        EXPECT_EQ(popup->findChild<QWidget *>("Title Label") != nullptr, true);
        QSignalSpy resumed(mGlobal, &cFormBase::ResumeTabChange);
        InputCell(input)->setOnGS(cSceneSafeNode::On);
        // The flag is set by the page's timer, not by the edit itself, so it has to be waited for.
        ASSERT_TRUE(DirtyBecomes(editor, true));

        EXPECT_FALSE(mGlobal->TabCanClose());
        EXPECT_TRUE(popup->IsDisplaying());
        EXPECT_TRUE(OnLayer13(*mGlobal, popup));
        (popup->*c.mPress)();
        // A wait for the rack's mute would not suit the two rows that expect none, so every row
        // pumps for a while and then compares.
        PumpAWhile();
        EXPECT_FALSE(popup->IsDisplaying());
        EXPECT_EQ(InputCell(input)->onGS(), c.mCellAfter);
        EXPECT_EQ(mRacks[0]->GetFilter().mInputs[input].mMute, c.mSentToRack);
        EXPECT_EQ(editor->dirty(), c.mDirtyAfter);
        EXPECT_EQ(resumed.count(), c.mResumed);
        if (c.mDirtyAfter)
        {
            // The edits are kept, and a second leave asks again.
            EXPECT_FALSE(mGlobal->TabCanClose());
            EXPECT_TRUE(popup->IsDisplaying());
            popup->ReportNegativeAction();
        }
        // The page's mirror has a fixed registered name, so this page must be gone before the next
        // MakeGlobal builds another.
        mGlobalHolder.reset();
        ++input;
    }
}

TEST_F(SceneSafesPages, ApplyAndCancelOfTheEditorClearTheDirtyFlag)
{
    ASSERT_NO_FATAL_FAILURE(MakeGlobal());
    cQuickScenesWidget *editor = mGlobal->GetQuickScenesWidget();
    InputCell(7)->setOnGS(cSceneSafeNode::On);
    ASSERT_TRUE(DirtyBecomes(editor, true));
    emit editor->cancel();
    // No events are processed between the signal and this check, so cancel itself must clear the
    // flag and restore the cell; the timer has had no chance to run.
    EXPECT_FALSE(editor->dirty());
    EXPECT_EQ(InputCell(7)->onGS(), cSceneSafeNode::Off);

    InputCell(7)->setOnGS(cSceneSafeNode::On);
    ASSERT_TRUE(DirtyBecomes(editor, true));
    emit editor->apply();
    EXPECT_FALSE(editor->dirty());
    EXPECT_TRUE(Pump([this] { return mRacks[0]->GetFilter().mInputs[7].mMute; }));
    // Lets the rack's answer come back, to show that it does not undo the edit just applied.
    PumpAWhile();
    EXPECT_EQ(InputCell(7)->onGS(), cSceneSafeNode::On);
    // Watches for three seconds that the timer does not set the flag again, which it would if the
    // applied record and the tree differed.
    EXPECT_FALSE(DirtyBecomes(editor, true));
}

// The argument of MixerConfigurationChanged tells whether a show restore is running. With true the
// reload is put off until InputConfigurationChanged; with false it happens at once. A reload here
// means the mirror's record put back into the tree, and input 5 is off in that record.
TEST_F(SceneSafesPages, AConfigurationChangeDropsTheEditsButAShowRestoreWaitsForItsInputConfiguration)
{
    ASSERT_NO_FATAL_FAILURE(MakeGlobal());
    cQuickScenesWidget *editor = mGlobal->GetQuickScenesWidget();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    InputCell(5)->setOnGS(cSceneSafeNode::On);
    ASSERT_TRUE(DirtyBecomes(editor, true));

    // The tree is not rebuilt during a show restore: nothing reloads onto it.
    emit holder->MixerConfigurationChanged(true);
    // These checks come straight after the signals with no pumping, so the page has to react
    // within the emit.
    EXPECT_EQ(InputCell(5)->onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(editor->dirty());
    emit holder->InputConfigurationChanged();
    EXPECT_EQ(InputCell(5)->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(editor->dirty());

    InputCell(5)->setOnGS(cSceneSafeNode::On);
    emit holder->MixerConfigurationChanged(false);
    EXPECT_EQ(InputCell(5)->onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(editor->dirty());
}

TEST_F(SceneSafesPages, WithoutTheRolesPermissionTheRoleEditorIsLockedUntilItIsGranted)
{
    std::unique_ptr<cPermissionProfiles> profiles;
    {
        cSyscallPollLocker lock;
        profiles = std::make_unique<cPermissionProfiles>();
    }
    profiles->Refuse({48});
    // The refusal has to arrive before the page is built, since the first check expects the editor
    // locked from the start.
    PumpAWhile();
    ASSERT_NO_FATAL_FAILURE(MakeRole());
    cQuickScenesWidget *editor = mRole->GetQuickScenesWidget();
    EXPECT_EQ(mRole->objectName(), "RoleFilterForm");
    EXPECT_EQ(mRole->GetActiveHelpTags(), QStringList{"RoleFilters"});
    EXPECT_EQ(editor->title(), "Role Safes");
    EXPECT_EQ(editor->nodeType(), cSceneSafeNode::RoleFilter);
    EXPECT_TRUE(editor->locked());

    // The user profile manager's own reports of a change.
    cUIUserProfileManager *users = profiles->Manager();
    // Reports about other permissions must change nothing, in either state: 12 granted leaves the
    // editor locked, and 47 refused leaves it unlocked.
    emit users->PermissionChanged(true, eUserPermissions(12));
    EXPECT_TRUE(editor->locked());
    emit users->PermissionChanged(true, PERMISSION_48_ROLES);
    EXPECT_FALSE(editor->locked());
    emit users->PermissionChanged(false, eUserPermissions(47));
    EXPECT_FALSE(editor->locked());
    emit users->PermissionChanged(false, PERMISSION_48_ROLES);
    EXPECT_TRUE(editor->locked());
    // The page listens to the profile manager, so it goes before the profiles do.
    mRoleHolder.reset();
    profiles.reset();
}

TEST_F(SceneSafesPages, ARoleChangeDropsTheEditsAndMovesTheLinksToTheNewRolesManagers)
{
    ASSERT_NO_FATAL_FAILURE(MakeRole());
    cUISceneSafeNetObject<RoleFilters> *mirror = mRole->GetNetObject();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Pr UI Role Filter Manager Name"), mirror);
    }
    ASSERT_TRUE(Pump([&] { return mirror->IsStageBoxFilterComplete(); }));
    // Role IDs count from 0 while the managers' names count from 1: ID 0 is linked to mRacks[1],
    // and ChangeRole(1) moves the links to mRacks[2].
    EXPECT_EQ(mRole->GetRoleID(), 0);
    ASSERT_TRUE(cCoreRunner::Post(mRacks[1]->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(4), {1}));
    ASSERT_TRUE(Pump([this] { return InputCell(4)->onRoF() == cSceneSafeNode::On; }));

    // Edits made for role 1, then role 2 (whose filters are all clear).
    InputCell(3)->setOnRoF(cSceneSafeNode::On);
    mRole->ChangeRole(1);
    // The edit is gone as soon as ChangeRole returns, before the new role's record can arrive.
    EXPECT_EQ(InputCell(3)->onRoF(), cSceneSafeNode::Off);
    EXPECT_FALSE(mRole->GetQuickScenesWidget()->dirty());
    // Input 4 was on only in role 1, so its cell turning off shows that role 2's record has
    // loaded.
    EXPECT_TRUE(Pump([this] { return InputCell(4)->onRoF() == cSceneSafeNode::Off; }));
    // An Apply right after the change sends the tree as it is now. Had the edit to input 3
    // survived, it would end up in role 2's manager, or in role 1's if the links had not moved.
    emit mRole->GetQuickScenesWidget()->apply();
    PumpAWhile();
    EXPECT_FALSE(mRacks[2]->GetFilter().mInputs[3].mMute);
    EXPECT_FALSE(mRacks[1]->GetFilter().mInputs[3].mMute);

    // Only the new role's managers reach the page now.
    ASSERT_TRUE(cCoreRunner::Post(mRacks[2]->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(8), {1}));
    EXPECT_TRUE(Pump([this] { return InputCell(8)->onRoF() == cSceneSafeNode::On; }));
    ASSERT_TRUE(cCoreRunner::Post(mRacks[1]->GetHandle(), SceneSafeManagerProtocol::InputAllSafe(10), {1}));
    PumpAWhile();
    EXPECT_EQ(InputCell(10)->onRoF(), cSceneSafeNode::Off);
    // The surface links have to move along with the rack's, so role 2's surface manager is tried
    // as well.
    ASSERT_TRUE(cCoreRunner::Post(mSurfaces[2]->GetHandle(), SurfaceSceneSafeManagerProtocol::P_MIDI_STRIP_ALL_SAFE, {1}));
    EXPECT_TRUE(Pump([&] { return mirror->mSurfaceFilter.mMIDIStrips[0].mMIDI; }));

    // Apply goes to the role in use.
    InputCell(5)->setOnRoF(cSceneSafeNode::On);
    emit mRole->GetQuickScenesWidget()->apply();
    EXPECT_TRUE(Pump([this] { return mRacks[2]->GetFilter().mInputs[5].mMute; }));
    EXPECT_FALSE(mRacks[1]->GetFilter().mInputs[5].mMute);
    // The global manager has the same kind of record, so it is checked too: a role's Apply must
    // not reach it.
    EXPECT_FALSE(mRacks[0]->GetFilter().mInputs[5].mMute);
}

// Here the page is a child of a host form, as its answers are meant for one: ResumeTabChange is
// watched on the host, RequestToClose on the page. The client is built without a name or units
// behind it, so the tests emit its signals themselves.
class RecallSceneSafes : public SceneSafesPages
{
protected:
    void SetUp() override
    {
        SceneSafesPages::SetUp();
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
        // The client counts scenes from 0 and the page from 1: index 6 is the scene that
        // SetScene(7) titles.
        mClient->SetSceneName(6, QStringLiteral("Verse"));
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        mHost = new cFormBase(FormTestControlData(), nullptr);
        mRecall = new cRecallSceneSafesForm(&Manager(), FormTestControlData(), mHost);
        mHost->AddChildForm(mRecall);
        mHostHolder = Hold(mHost);
    }
    void TearDown() override
    {
        // The host and the page go before the client they use, and the holder's raw pointer is
        // cleared before the client is destroyed.
        mHostHolder.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        mClient.reset();
        SceneSafesPages::TearDown();
    }
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cFormHolder> mHostHolder;
    cFormBase *mHost = nullptr;
    cRecallSceneSafesForm *mRecall = nullptr;
};

TEST_F(RecallSceneSafes, ASceneIsTitledByNameAndAnswersForOtherScenesAreNotLoaded)
{
    EXPECT_EQ(mRecall->objectName(), "RecallSceneSafesForm");
    EXPECT_EQ(mRecall->GetActiveHelpTags(), QStringList{"RecallSceneSafes"});
    EXPECT_EQ(mRecall->GetQuickScenesWidget()->nodeType(), cSceneSafeNode::RecallFilter);
    EXPECT_TRUE(mRecall->GetQuickScenesWidget()->alwaysAllowCancel());
    mRecall->SetScene(7);
    EXPECT_EQ(mRecall->GetSceneNumber(), 7);
    EXPECT_EQ(mRecall->GetQuickScenesWidget()->title(), "Recall Filter - Verse");

    // An answer for the scene asked for before.
    testing::internal::CaptureStdout();
    // Scene 7 has index 6, so answers for index 2 belong to another scene and must be ignored for
    // both units.
    emit mClient->StageBoxSceneRecallFilterReceived(2);
    emit mClient->SurfaceSceneRecallFilterReceived(2);
    PumpAWhile();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Rack recall filter of scene index 2 ignored"), std::string::npos) << out;
    EXPECT_NE(out.find("Surface recall filter of scene index 2 ignored"), std::string::npos) << out;
}

TEST_F(RecallSceneSafes, OnlyADifferenceHoldsTheTabAndEachAnswerIsForTheHost)
{
    QSignalSpy close(mRecall, &cRecallSceneSafesForm::RequestToClose);
    QSignalSpy resumed(mHost, &cFormBase::ResumeTabChange);
    // The editor's flag alone does not hold the tab: the page compares the tree with its record,
    // and the popup is not even created until they differ.
    mRecall->GetQuickScenesWidget()->setDirty(true);
    EXPECT_TRUE(mRecall->TabCanClose());
    EXPECT_EQ(mRecall->GetUnsavedChangesPopup(), nullptr);

    // mApply is the argument that RequestToClose carries to the host. Only Cancel sends neither
    // signal.
    const struct
    {
        const char *mName;
        void (cPopupMessage::*mPress)();
        int mCloses;
        bool mApply;
        int mResumes;
    } cases[] = {{"Cancel", &cPopupMessage::ReportNoAction, 0, false, 0},
                 {"Apply", &cPopupMessage::ReportPositiveAction, 1, true, 1},
                 {"Discard", &cPopupMessage::ReportNegativeAction, 1, false, 1}};
    // One edit serves all three rows because no answer touches the tree here. Even Discard only
    // tells the host, so the cell is still on afterwards.
    InputCell(2)->setOnRF(cSceneSafeNode::On);
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mName);
        close.clear();
        resumed.clear();
        EXPECT_FALSE(mRecall->TabCanClose());
        cPopupMessage *popup = mRecall->GetUnsavedChangesPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsDisplaying());
        EXPECT_TRUE(OnLayer13(*mRecall, popup));
        (popup->*c.mPress)();
        EXPECT_FALSE(popup->IsDisplaying());
        // Fatal on a mismatch, because the next line reads the first recorded signal.
        ASSERT_EQ(close.count(), c.mCloses);
        if (c.mCloses)
            EXPECT_EQ(close[0][0].toBool(), c.mApply);
        EXPECT_EQ(resumed.count(), c.mResumes);
    }

    // What the host stores is the tree.
    EXPECT_TRUE(mRecall->GetStageBoxSceneSafesOrRecallFilter()->mInputs[2].mMute);
    // Fetching the filter above also made the tree's state the record to compare with, so the same
    // edit no longer holds the tab.
    EXPECT_TRUE(mRecall->TabCanClose());
    close.clear();
    emit mRecall->GetQuickScenesWidget()->apply();
    ASSERT_EQ(close.count(), 1);
    EXPECT_TRUE(close[0][0].toBool());
}

// The real scene client of this process's units, whose scene managers are
// stand-ins that hold no scene header and answer a recall filter request
// with the filters given, in their message form.
class RecallSceneSafesFromUnits : public SceneSafesPages
{
protected:
    void SetUp() override
    {
        SceneSafesPages::SetUp();
        mRackFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
        {
            cSyscallPollLocker lock;
            mIntermediate = std::make_unique<cProbe>(SceneManagerIntermediateProtocol::OBJECT_NAME,
                                                     SceneManagerIntermediateProtocol::NUMBER_OF_PARAMETERS);
            mRackManager = std::make_unique<cProbe>(SceneManagerProtocol::RACK_OBJECT_NAME,
                                                    SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            mSurfaceManager = std::make_unique<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME,
                                                       SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            mRackManager->mOnMessage = [this](cJTNetMessage &message) { Answer(*mRackManager, message, true); };
            mSurfaceManager->mOnMessage = [this](cJTNetMessage &message) { Answer(*mSurfaceManager, message, false); };
            mClient = MakeNetObject<cSceneManagerIntermediateClient>(std::string(), std::string(), nullptr);
        }
        // The client's start-up requests are waited out before any test runs: both halves must be
        // idle, and neither may still have the header at index 499 pending.
        ASSERT_TRUE(WaitFor(
            [&] {
                for (cSceneManagerIntermediateData *data :
                     {static_cast<cSceneManagerIntermediateData *>(mClient->GetRackData()),
                      static_cast<cSceneManagerIntermediateData *>(mClient->GetSurfaceDataObject())})
                    if (data->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
                        data->IsHeaderFetchPending(499))
                        return false;
                return true;
            },
            WaitLimits::ConditionMs()));
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        // This page has no host, so the fixture owns it directly and must delete it before the
        // client.
        mRecall = std::make_unique<cRecallSceneSafesForm>(&Manager(), FormTestControlData(), nullptr);
    }
    void TearDown() override
    {
        mRecall.reset();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        {
            cSyscallPollLocker lock;
            mClient.reset();
            mSurfaceManager.reset();
            mRackManager.reset();
            mIntermediate.reset();
        }
        SceneSafesPages::TearDown();
    }
    // Dispatch thread.
    void Answer(cProbe &manager, const cJTNetMessage &message, bool rack)
    {
        // A reply goes back to the requester: source and destination are swapped and the
        // connection ID is copied from the request.
        const auto reply = [&](cJTNetMessage &answer, UWORD method) {
            answer.mConnectionId = message.mConnectionId;
            answer.mDestination = message.mSource;
            answer.mSource = manager.GetHandle();
            answer.mMethod = method;
            SyscallSendMessage(answer);
        };
        cJTNetMessage answer;
        // A header request gets a fail reply, as there are no scenes, and the check below then
        // ends the function. Other methods get no answer at all.
        if (message.mMethod == SceneManagerProtocol::M_GET_SCENE_HEADER)
            reply(answer, M_REPLY_FAIL);
        if (message.mMethod != SceneManagerProtocol::M_GET_RECALL_FILTERS)
            return;
        // The surface's filter fits one message, while the rack's goes out as several.
        if (!rack)
        {
            answer.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH));
            int offset = 0;
            mSurfaceFilter.AddSceneSafesOrRecallFilterToJTNetMessage(answer, offset);
            reply(answer, M_REPLY_OK);
            return;
        }
        // One OK reply is sent for each part, in rising order and including
        // MIXER_CONFIGURATION_PART.
        for (int part = StageBoxFilterParts::FIRST_PART; part <= StageBoxFilterParts::MIXER_CONFIGURATION_PART;
             ++part)
        {
            StageBoxFilterParts::Write(*mRackFilter, part, answer);
            reply(answer, M_REPLY_OK);
        }
    }

    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mRackFilter;
    cSurfaceSceneSafesOrRecallFilter mSurfaceFilter;
    std::unique_ptr<cProbe> mIntermediate;
    std::unique_ptr<cProbe> mRackManager;
    std::unique_ptr<cProbe> mSurfaceManager;
    tNetObjectPtr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cRecallSceneSafesForm> mRecall;
};

TEST_F(RecallSceneSafesFromUnits, TheScenesFiltersLoadAsRecallFiltersAndAreHandedBackFromTheTree)
{
    // The filters must be filled before SetScene, because Answer reads them on the dispatch thread
    // once the request comes in.
    mRackFilter->mInputs[3].mMute = true;
    mSurfaceFilter.mSoftKeys[4].mSoftKey = true;
    cSceneSafeCell *softKey = Manager().GetCell(SOFTKEY_COL_SOFTKEYS, 0, SOFTKEY_ROW_SOFT_KEY, 4);
    mRecall->SetScene(7);
    ASSERT_TRUE(cCoreRunner::Tick());
    // Both cells are in one condition because the rack and the surface answer separately, in no
    // fixed order.
    EXPECT_TRUE(Pump([&] {
        return InputCell(3)->onRF() == cSceneSafeNode::On && softKey->onRF() == cSceneSafeNode::On;
    }));
    // The same cell holds the global flag, which a recall filter must leave alone.
    EXPECT_EQ(InputCell(3)->onGS(), cSceneSafeNode::Off);
    // Nothing differs from what arrived until the user edits.
    EXPECT_TRUE(mRecall->TabCanClose());

    InputCell(2)->setOnRF(cSceneSafeNode::On);
    // The record is taken from the tree on this call, so it holds input 3 from the unit together
    // with input 2 from the user.
    const cStageBoxSceneSafesOrRecallFilter *stored = mRecall->GetStageBoxSceneSafesOrRecallFilter();
    EXPECT_TRUE(stored->mInputs[2].mMute);
    EXPECT_TRUE(stored->mInputs[3].mMute);
    EXPECT_TRUE(mRecall->GetSurfaceSceneSafesOrRecallFilter()->mSoftKeys[4].mSoftKey);
    // With the record just taken, the edit to input 2 no longer counts as a difference.
    EXPECT_TRUE(mRecall->TabCanClose());
}

TEST_F(SceneSafesPages, TheUpdateScopeIsStoredFromTheTreeAndResetClearsIt)
{
    cManualUpdateSafesPopup popup(&Manager(), FormTestControlData(), nullptr);
    EXPECT_EQ(popup.GetQuickScenesWidget()->title(), "Update Scope");
    EXPECT_EQ(popup.GetQuickScenesWidget()->nodeType(), cSceneSafeNode::UpdateFilter);
    // This editor is dirty from the start, and Apply with nothing edited still asks the host to
    // close.
    EXPECT_TRUE(popup.GetQuickScenesWidget()->dirty());
    QSignalSpy close(&popup, &cManualUpdateSafesPopup::RequestToClose);
    emit popup.GetQuickScenesWidget()->apply();
    EXPECT_EQ(close.count(), 1);

    InputCell(6)->setOnUF(cSceneSafeNode::On);
    Manager()
        .GetCell(SOFTKEY_COL_SOFTKEYS, 0, SOFTKEY_ROW_SOFT_KEY, 2)
        ->setOnUF(cSceneSafeNode::On);
    // The getter hands out a pointer to the popup's own record, so each result is copied before
    // the next call. Comparing the raw bytes demands more than equal fields: two records taken
    // from an unchanged tree must match byte for byte.
    auto first = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*popup.GetStageBoxSceneSafesOrRecallFilter());
    auto again = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*popup.GetStageBoxSceneSafesOrRecallFilter());
    EXPECT_EQ(memcmp(first.get(), again.get(), sizeof *first), 0);
    EXPECT_TRUE(first->mInputs[6].mMute);
    EXPECT_FALSE(first->mInputs[5].mMute);
    EXPECT_TRUE(popup.GetSurfaceSceneSafesOrRecallFilter()->mSoftKeys[2].mSoftKey);

    // Reset has to clear the tree itself. The getters build their records from it, so afterwards
    // the rack record has lost input 6 and the surface record equals a default one.
    popup.Reset();
    EXPECT_TRUE(mTree->CellsOn<cSceneSafeNode::UFOn>().isEmpty());
    EXPECT_FALSE(popup.GetStageBoxSceneSafesOrRecallFilter()->mInputs[6].mMute);
    EXPECT_TRUE(*popup.GetSurfaceSceneSafesOrRecallFilter() == cSurfaceSceneSafesOrRecallFilter());
}
} // namespace SceneSafesPagesTest
