// The roles panel rendered offscreen on a form holder, on a running core
// with the rack's real "Role Manager" and the surface's real "Surface Role
// Manager" (their stores in a temporary folder) under the UI role manager
// and user profile manager the UI manager holder makes, over a scene client
// named through its setters: what the panel lists and shows per role, what
// it posts when a role is chosen, renamed or given a scene range (read back
// from the managers), how it follows scene names, how it closes, and the
// surface preferences page's "Roles" button that opens it.
#include "TouchScreen/Forms/Scenes/RolesPanel.h"

#include "../FormTestControlData.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "RirizOdu/Core/RoleManager.h"
#include "Surface/Core/SurfaceRoleManager/SurfaceRoleManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

#include "Support/CoreHarness.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

namespace RolesPanelTestDetail
{
using UIH = cUIManagerHolder;

// Builds the chain a role edit travels: panel, UI role manager, then the rack's and the surface's
// managers on the core, and back through signals. Tests act on the panel and wait until the
// managers show the result, or change the managers and wait for the panel. Since this happens
// asynchronously, a value that has to cross the core is waited for, not read at once.
class RolesPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // Kept for TearDown, as the scaling factor is global to the process. At 1.0 the panel's
        // size constants can be compared directly with widget geometry.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();

        // Each store has its own subfolder, so the rack's and the surface's saved roles stay
        // apart. The managers take the stores by reference, so the stores must outlive them.
        mRackStore = std::make_unique<cNonVolatileStorageManager>(
            mDir.filePath(QStringLiteral("Rack")), cNonVolatileStorageManager::RACK_STORE_SIZE, false, true);
        mSurfaceStore = std::make_unique<cNonVolatileStorageManager>(
            mDir.filePath(QStringLiteral("Surface")), cNonVolatileStorageManager::SURFACE_STORE_SIZE, false, false);
        {
            // Net objects are made and destroyed under this lock. The inner scope frees it before
            // the waits further down, which need the core to run.
            cSyscallPollLocker lock;
            mRack = MakeNetObject<cRoleManager>(*mRackStore);
            mSurface = MakeNetObject<cSurfaceRoleManager>(nullptr, *mSurfaceStore);
            mSurface->Init();
            // The user objects the holder's user profile manager links to:
            // the system builder makes links in order, so a missing one
            // would hold back the role manager's.
            mUserIdentification = std::make_unique<cProbe>(UserIdentificationProtocol::SURFACE_OBJECT_NAME, 16);
            mUserProfiles = std::make_unique<cProbe>(UserProfileManagerProtocol::OBJECT_NAME, 16);
        }

        // Any instance left from before must go first: the factories set below have to be in place
        // when Instance() builds the new holder.
        UIH::DeleteInstance();
        const std::set<int> made = {UIH::HELD_UI_ROLE_MANAGER, UIH::HELD_UI_USER_PROFILE_MANAGER};
        // Everything but the two managers under test gets a factory that returns nullptr, so the
        // holder starts without objects whose peers do not exist here.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (made.count(which) == 0)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        UIH *holder = UIH::Instance();
        holder->InitialEnquiryComplete();
        mRoles = holder->GetUIRoleManager();
        ASSERT_NE(mRoles, nullptr);
        ASSERT_NE(holder->GetUserProfileManager(), nullptr);

        // Scene indices count from 0 while the panel shows them from 1, so index 41, "Interval",
        // appears as scene 42. The other scenes keep empty names.
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
        mClient->SetSceneName(0, QStringLiteral("Opening"));
        mClient->SetSceneName(41, QStringLiteral("Interval"));
        mClient->SetSceneName(60, QStringLiteral("Finale"));
        mClient->SetSceneName(70, QStringLiteral("Encore"));
        // The holder gets a plain pointer; the fixture owns the client, and TearDown takes it back
        // before deleting it.
        holder->SetSceneManagerClient(mClient.get());
        // The first wait is for the managers' links to the core objects, the second hands their
        // queued signals to the GUI before any panel is built.
        ASSERT_TRUE(cCoreRunner::Settle()) << "a link still waits";
        Settle();

        mHost = new cFormBase(FormTestControlData(), nullptr);
        mHost->setObjectName(QStringLiteral("RolesHost"));
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mHost, QSize(1024, 768));
        mHolder->AboutToShowForm();
        mHolder->show();
    }
    void TearDown() override
    {
        // The widgets go first, while the managers they are connected to still exist. The rest
        // follows in roughly the reverse order of SetUp.
        mHolder.reset();
        Settle();
        UIH::Instance()->SetSceneManagerClient(nullptr);
        UIH::DeleteInstance();
        // Clears the nullptr factories, which would otherwise still be in force for tests that run
        // later in the same process.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        mClient.reset();
        {
            // The core objects go under the lock again, and the stores only after them, since the
            // managers hold references to the stores.
            cSyscallPollLocker lock;
            mSurface.reset();
            mRack.reset();
            mUserProfiles.reset();
            mUserIdentification.reset();
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        mSurfaceStore.reset();
        mRackStore.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The core idle and the queued signals it sent handed over.
    static void Settle()
    {
        cCoreRunner::WaitWithEvents([] { return true; });
        QCoreApplication::processEvents();
    }
    static bool WaitOnGui(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }

    // Built but not displayed, which is enough for tests that only look at what construction sets
    // up.
    cRolesPanel *MakePanel()
    {
        auto *panel = new cRolesPanel(mHost, mHost);
        Settle();
        return panel;
    }
    cRolesPanel *ShownPanel()
    {
        cRolesPanel *panel = MakePanel();
        panel->Display();
        Settle();
        return panel;
    }
    static QStringList Entries(const cRolesPanel &panel)
    {
        // In list order, so the position equals the role number, with "No Role" at 0. Tests read
        // single entries with value(), which gives an empty string for a missing index where at()
        // would assert.
        QStringList entries;
        const cListboxWidget *list = panel.RoleList()->GetUserControl();
        for (int i = 0; i < list->Count(); ++i)
            entries << list->GetItemDescriptionAtIndex(i);
        return entries;
    }
    // What the panel shows of the current role's controls, in a word each.
    static QStringList ShownControls(const cRolesPanel &panel)
    {
        QStringList shown;
        // isVisible() is also false when a parent is hidden, so an empty answer says something
        // about the controls only while the panel itself is displayed.
        const std::pair<const char *, QWidget *> controls[] = {
            {"edit", panel.NameEditButton()},
            {"start", panel.StartSceneControl()},
            {"end", panel.EndSceneControl()},
            {"start name", panel.StartSceneName()},
            {"end name", panel.EndSceneName()},
        };
        for (const auto &control : controls)
            if (control.second->isVisible())
                shown << QString::fromLatin1(control.first);
        return shown;
    }
    // Must keep the order of the table in ShownControls, because the lists are compared element by
    // element.
    static QStringList AllControls() { return {"edit", "start", "end", "start name", "end name"}; }
    static void Press(QWidget *widget)
    {
        // The point is in the widget's own coordinates. The click goes straight to this widget,
        // even if another one covers it on screen.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
    }
    // The surface's own view of the current role, read under the lock because the core may be
    // changing it.
    UBYTE SurfaceRole() const
    {
        cSyscallPollLocker lock;
        return mSurface->GetCurrentRoleID();
    }
    // Returns a copy, so the caller can go on using the profile after the lock is released.
    sRoleProfile RackProfile(UBYTE role) const
    {
        cSyscallPollLocker lock;
        return mRack->GetRoleProfile(role);
    }
    // Role `role` chosen in the panel's list, taken up by both managers.
    void ChooseRole(cRolesPanel &panel, int role)
    {
        // Setting the index stands for a touch on the list entry. The UI manager may show the new
        // role before the surface has taken it, so both are waited for.
        panel.RoleList()->SetCurrentIndex(role);
        ASSERT_TRUE(WaitOnGui([&] { return mRoles->GetCurrentRoleID() == role && SurfaceRole() == role; }))
            << "role " << role << " never became current";
        Settle();
    }
    void OpenKeyboard(cRolesPanel &panel)
    {
        Press(panel.NameEditButton());
        ASSERT_TRUE(panel.Keyboard()->IsOpen());
    }
    static void Type(cKeyboardForm *keyboard, const QString &text)
    {
        // Selecting everything first makes the typing replace the old name. The text arrives as
        // single key events, so the edit's length limit applies as it does for a user.
        QLineEdit *edit = keyboard->GetTextEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Declared first and so destroyed last: the temporary folder is removed only after everything
    // that writes into it.
    QTemporaryDir mDir;
    // Declared ahead of the net object pointers, so the core still exists if they are released by
    // the destructor after a failed SetUp.
    cCoreRunner mCore;
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStore;
    tNetObjectPtr<cRoleManager> mRack;
    tNetObjectPtr<cSurfaceRoleManager> mSurface;
    std::unique_ptr<cProbe> mUserIdentification;
    std::unique_ptr<cProbe> mUserProfiles;
    // Belongs to the UI manager holder and is invalid once TearDown deletes that instance.
    cUIRoleManager *mRoles = nullptr;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    cFormBase *mHost = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(RolesPanelTest, NoRoleHidesTheRoleControlsAndChoosingARolePostsItAndShowsThem)
{
    cRolesPanel *panel = ShownPanel();
    // An entry is the role number, a bracket, a space and the name. Fresh roles have no name,
    // which leaves "1) " with its trailing space.
    EXPECT_EQ(Entries(*panel), (QStringList{"No Role", "1) ", "2) ", "3) ", "4) "}));
    EXPECT_EQ(panel->RoleList()->CurrentIndex(), 0);
    EXPECT_EQ(ShownControls(*panel), QStringList());

    ChooseRole(*panel, 2);
    EXPECT_EQ(panel->RoleList()->CurrentIndex(), 2);
    EXPECT_EQ(ShownControls(*panel), AllControls());
    // A fresh rack lets every role use all 500 scenes.
    EXPECT_EQ(panel->GetStartSceneIndex(), 0);
    EXPECT_EQ(panel->GetEndSceneIndex(), 499);

    // Going back to role 0 must hide the controls again, not just leave them hidden as they were
    // at the start.
    ChooseRole(*panel, 0);
    EXPECT_EQ(ShownControls(*panel), QStringList());
}

TEST_F(RolesPanelTest, ARoleChangedElsewhereIsFollowedAndAProfileChangeKeepsNoRoleHidden)
{
    cRolesPanel *panel = ShownPanel();
    // Role 3 is changed while role 0 is current. The list has to take up the new name, but the
    // profile update must not bring up controls that belong to no role.
    sRoleProfile monitors;
    monitors.mAllowedScenesStart = 10;
    monitors.mAllowedScenesEnd = 20;
    monitors.SetRoleName("Monitors");
    mRoles->PostRoleProfile(3, monitors);
    ASSERT_TRUE(WaitOnGui([&] { return Entries(*panel).value(3) == "3) Monitors"; }))
        << Entries(*panel).join('|').toStdString();
    EXPECT_EQ(panel->RoleList()->CurrentIndex(), 0);
    EXPECT_EQ(ShownControls(*panel), QStringList());
    EXPECT_STREQ(RackProfile(3).GetRoleName(), "Monitors");

    // The surface's role changed by another screen.
    mRoles->PostCurrentRoleID(3);
    // The role was posted to the manager and not picked in the list, so the selection moves only
    // if the panel follows the manager's signal.
    ASSERT_TRUE(WaitOnGui([&] { return panel->RoleList()->CurrentIndex() == 3; }));
    EXPECT_EQ(ShownControls(*panel), AllControls());
    // The range is waited for separately, since it need not be shown at the same moment as the new
    // selection.
    EXPECT_TRUE(WaitOnGui([&] { return panel->GetStartSceneIndex() == 10 && panel->GetEndSceneIndex() == 20; }))
        << panel->GetStartSceneIndex() << ".." << panel->GetEndSceneIndex();
}

TEST_F(RolesPanelTest, ARoleRenamedOnTheKeyboardIsListedWithItsNumberAndStored)
{
    cRolesPanel *panel = ShownPanel();
    ChooseRole(*panel, 2);
    EXPECT_EQ(Entries(*panel).value(2), "2) ");

    ASSERT_NO_FATAL_FAILURE(OpenKeyboard(*panel));
    // The limit of 8 matches the eight bytes a profile keeps for a name. It counts characters,
    // however, so names with multi-byte letters are cut again in StoredName.
    cKeyboardForm *keyboard = panel->Keyboard();
    EXPECT_FALSE(keyboard->IsMultiLine());
    EXPECT_EQ(keyboard->GetMaxLength(), 8);
    EXPECT_EQ(keyboard->GetText(), "");
    Type(keyboard, QStringLiteral("Front"));
    // Button 0 applies and button 1 cancels. The keyboard closes at once, while the name still has
    // to travel to the rack and back.
    Press(keyboard->GetButton(0)); // Apply
    EXPECT_FALSE(keyboard->IsOpen());
    // The name is checked at each stop: stored in the rack, known to the UI manager, then listed
    // and selected in the panel.
    ASSERT_TRUE(WaitOnGui([&] { return QString(RackProfile(2).GetRoleName()) == "Front"; }))
        << RackProfile(2).GetRoleName();
    EXPECT_STREQ(mRoles->GetRoleProfile(2).GetRoleName(), "Front");
    EXPECT_TRUE(WaitOnGui([&] { return Entries(*panel).value(2) == "2) Front"; }))
        << Entries(*panel).join('|').toStdString();
    EXPECT_EQ(panel->RoleList()->GetSelectedItemText(), "2) Front");
    // The range goes with the name unchanged.
    EXPECT_EQ(RackProfile(2).mAllowedScenesStart, 0);
    EXPECT_EQ(RackProfile(2).mAllowedScenesEnd, 499);
}

TEST_F(RolesPanelTest, TheKeyboardTakesEightCharactersAndReopensWithTheStoredName)
{
    cRolesPanel *panel = ShownPanel();
    ChooseRole(*panel, 2);
    // Sets the name without the keyboard, as the test needs a stored name only as its starting
    // point.
    panel->ApplyName(QStringLiteral("Front"));
    ASSERT_TRUE(WaitOnGui([&] { return Entries(*panel).value(2) == "2) Front"; }));

    ASSERT_NO_FATAL_FAILURE(OpenKeyboard(*panel));
    cKeyboardForm *keyboard = panel->Keyboard();
    EXPECT_EQ(keyboard->GetText(), "Front");
    // Thirteen characters typed, of which the first eight, "Broadcas", are taken.
    Type(keyboard, QStringLiteral("Broadcast Mix"));
    EXPECT_EQ(keyboard->GetText(), "Broadcas");
    Press(keyboard->GetButton(1)); // Cancel
    EXPECT_FALSE(keyboard->IsOpen());
    // Gives a wrongly posted name time to reach the rack; without this the next check could pass
    // too early.
    Settle();
    EXPECT_STREQ(RackProfile(2).GetRoleName(), "Front");

    ASSERT_NO_FATAL_FAILURE(OpenKeyboard(*panel));
    // The cancelled "Broadcas" is gone: each opening loads the stored name, not the text last
    // typed.
    EXPECT_EQ(keyboard->GetText(), "Front");
    // Hands the panel a positive result directly, without a button press, and the keyboard must
    // close on that alone.
    panel->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE);
    EXPECT_FALSE(keyboard->IsOpen());
}

// The profile keeps eight bytes of UTF-8: a longer name loses whole
// characters, never half of one.
TEST_F(RolesPanelTest, ANameIsStoredInWholeCharactersWithinEightBytes)
{
    struct sCase
    {
        const char *mTyped;
        const char *mStored;
    };
    // In the third case B, ü, h, ö, n and e take 1 + 2 + 1 + 2 + 1 + 1 = 8 bytes, and what follows
    // is dropped. Five é are 10 bytes, so four stay. Seven digits and an é make 9, so the é goes
    // whole and 7 bytes remain. After six digits the 4-byte character does not fit into the 2
    // bytes left, and they stay unused.
    const sCase cases[] = {
        {"FOH", "FOH"},
        {"12345678", "12345678"},
        {"Büh\xc3\xb6nenA", "Büh\xc3\xb6ne"}, // 9 bytes: the last letter goes
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"1234567\xc3\xa9", "1234567"},
        {"123456\xf0\x9f\x8e\xa4", "123456"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mTyped);
        EXPECT_EQ(cRolesPanel::StoredName(QString::fromUtf8(c.mTyped)), QByteArray(c.mStored));
    }

    // The same cut through the whole path: ApplyName has to shorten the name before it is posted,
    // so that the rack and the list agree on it.
    cRolesPanel *panel = ShownPanel();
    ChooseRole(*panel, 1);
    panel->ApplyName(QString::fromUtf8("1234567\xc3\xa9"));
    ASSERT_TRUE(WaitOnGui([&] { return Entries(*panel).value(1) == "1) 1234567"; }))
        << Entries(*panel).join('|').toStdString();
    EXPECT_STREQ(RackProfile(1).GetRoleName(), "1234567");
}

TEST_F(RolesPanelTest, TheSceneControlsShowTheRangeCountedFromOneAndWriteTheRoleManager)
{
    cRolesPanel *panel = ShownPanel();
    ChooseRole(*panel, 2);
    // Indices 0 and 499 are shown as 1 and 500. Scene 499 was given no name in SetUp, so its name
    // field is empty.
    EXPECT_EQ(panel->StartSceneControl()->GetText().trimmed(), "1");
    EXPECT_EQ(panel->StartSceneName()->GetText(), "Opening");
    EXPECT_EQ(panel->EndSceneControl()->GetText().trimmed(), "500");
    EXPECT_EQ(panel->EndSceneName()->GetText(), "");
    // The driver's range counts from one as well, so a rotary sends the number the user sees and
    // the panel subtracts one.
    EXPECT_EQ(panel->StartSceneDriver()->GetControllerRangeLower(), 1);
    EXPECT_EQ(panel->StartSceneDriver()->GetControllerRangeUpper(), 500);

    // A surface rotary dials the start, then the end.
    panel->StartSceneDriver()->PostContinuousControllerValue(42);
    // 42 was dialled, so index 41 is expected, first in the UI manager and then in the rack.
    ASSERT_TRUE(WaitOnGui([&] { return mRoles->GetCurrentRoleAllowedScenesStartNumber() == 41; }));
    ASSERT_TRUE(WaitOnGui([&] { return RackProfile(2).mAllowedScenesStart == 41; }));
    EXPECT_EQ(panel->GetStartSceneIndex(), 41);
    EXPECT_EQ(panel->StartSceneName()->GetText(), "Interval");
    // 61 becomes index 60, which leaves the range at 41 to 60 for the next step.
    panel->EndSceneDriver()->PostContinuousControllerValue(61);
    ASSERT_TRUE(WaitOnGui([&] { return RackProfile(2).mAllowedScenesEnd == 60; }));
    EXPECT_EQ(mRoles->GetCurrentRoleAllowedScenesEndNumber(), 60);
    EXPECT_TRUE(WaitOnGui([&] { return panel->EndSceneName()->GetText() == "Finale"; }));

    // A start past the end moves the end, and the end control follows.
    panel->StartSceneDriver()->PostContinuousControllerValue(71);
    // 71 becomes index 70, past the end at 60. The end is raised to 70 so that start never exceeds
    // end, and it is changed without its own control being touched.
    ASSERT_TRUE(WaitOnGui([&] { return RackProfile(2).mAllowedScenesEnd == 70; }));
    EXPECT_TRUE(WaitOnGui([&] { return panel->GetEndSceneIndex() == 70; })) << panel->GetEndSceneIndex();
    EXPECT_EQ(panel->EndSceneName()->GetText(), "Encore");
    EXPECT_EQ(panel->EndSceneControl()->GetText().trimmed(), "71");
    EXPECT_EQ(RackProfile(2).mAllowedScenesStart, 70);
}

TEST_F(RolesPanelTest, ASceneHeaderChangeRefreshesOnlyTheNameOfThatScene)
{
    cRolesPanel *panel = ShownPanel();
    ChooseRole(*panel, 2);
    // Makes the range 0 to 60, so that start and end show different scenes and a refresh of one
    // can be told from a refresh of the other.
    panel->EndSceneDriver()->PostContinuousControllerValue(61);
    ASSERT_TRUE(WaitOnGui([&] { return panel->EndSceneName()->GetText() == "Finale"; }));
    // Marks that only a refresh would overwrite.
    panel->StartSceneName()->SetText(QStringLiteral("start mark"));
    panel->EndSceneName()->SetText(QStringLiteral("end mark"));

    // Scene 7 lies inside the range but is neither its start nor its end, so no name field may be
    // rewritten.
    mClient->SetSceneName(7, QStringLiteral("Elsewhere"));
    // Nothing should change, so there is no condition to wait for; settling gives an unwanted
    // refresh the chance to show itself.
    Settle();
    EXPECT_EQ(panel->StartSceneName()->GetText(), "start mark");
    EXPECT_EQ(panel->EndSceneName()->GetText(), "end mark");

    mClient->SetSceneName(0, QStringLiteral("Walk In"));
    // The start's mark is overwritten while the end's survives, which shows that the header change
    // is matched against each scene index separately.
    ASSERT_TRUE(WaitOnGui([&] { return panel->StartSceneName()->GetText() == "Walk In"; }));
    EXPECT_EQ(panel->EndSceneName()->GetText(), "end mark");

    mClient->SetSceneName(60, QStringLiteral("Bows"));
    ASSERT_TRUE(WaitOnGui([&] { return panel->EndSceneName()->GetText() == "Bows"; }));
    EXPECT_EQ(panel->StartSceneName()->GetText(), "Walk In");
}

TEST_F(RolesPanelTest, ItShowsCentredAndClosesOnItsButtonOrATouchOutsideButNotInside)
{
    cRolesPanel *panel = ShownPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->IsDisplaying());
    const QSize size(cRolesPanel::WIDTH, cRolesPanel::HEIGHT);
    // The panel is centred on the point (395, 300) of its parent, not on the middle of the 1024 by
    // 768 holder, which would be (512, 384).
    EXPECT_EQ(panel->ShownRect(), QRect(QPoint(395 - size.width() / 2, 300 - size.height() / 2), size));
    EXPECT_EQ(panel->Panel()->GetTitle(), "Roles");
    EXPECT_EQ(panel->CloseButton()->GetLabelText(), "Close");

    // A point inside the panel's rectangle must be ignored by the close request.
    panel->ExternalCloseRequest(panel->ShownRect().center());
    EXPECT_TRUE(panel->isVisible());
    // The backdrop is looked up by its object name, so renaming the panel or the layer breaks this
    // line. A press without a release is enough to close.
    QWidget *backdrop = mHolder->findChild<QWidget *>(QStringLiteral("BlockingLayerWidget for RolesPanel"));
    ASSERT_NE(backdrop, nullptr);
    QTest::mousePress(backdrop, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->IsDisplaying());

    // Built once, shown again, closed by its button.
    panel->Display();
    Settle();
    EXPECT_TRUE(panel->isVisible());
    Press(panel->CloseButton());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(RolesPanelTest, ItsDriversArePublishedUnderTheScreensPrefix)
{
    // The panel is never displayed here, so its drivers must be registered by construction alone.
    cRolesPanel *panel = MakePanel();
    namespace P = ScenesScreenProtocol;
    const std::string prefix = "Pr "; // the processing screen's
    // Held to the end of the test, so the registry cannot change between a lookup and its
    // comparison.
    cSyscallPollLocker lock;
    EXPECT_NE(gRegistryRouter->FindObjectByName((prefix + P::ROLE_LIST_SELECT_NAME).c_str()), nullptr);
    // Comparing with the driver's own object, and not just with nullptr, would reveal start and
    // end published under each other's names.
    EXPECT_EQ(gRegistryRouter->FindObjectByName((prefix + P::ROLES_PANEL_START_SCENE_NAME).c_str()),
              panel->StartSceneDriver()->GetAudioObject());
    EXPECT_EQ(gRegistryRouter->FindObjectByName((prefix + P::ROLES_PANEL_END_SCENE_NAME).c_str()),
              panel->EndSceneDriver()->GetAudioObject());
}

// The preferences page in a form holder of its own.
class SurfacePreferencesRolesTest : public RolesPanelTest
{
protected:
    void SetUp() override
    {
        RolesPanelTest::SetUp();
        // An ASSERT failing in the base SetUp returns only from that function. Without this check
        // the page would be built on managers that may not exist.
        if (HasFatalFailure())
            return;
        mPage = new cSurfacePreferencesForm(FormTestControlData(), nullptr);
        mPageHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, QSize(1024, 768));
        mPageHolder->AboutToShowForm();
        mPageHolder->show();
        Settle();
    }
    void TearDown() override
    {
        // The page goes before the base deletes the UI manager holder that its panel and cover
        // depend on.
        mPageHolder.reset();
        RolesPanelTest::TearDown();
    }

    cSurfacePreferencesForm *mPage = nullptr;
    std::unique_ptr<cFormHolder> mPageHolder;
};

TEST_F(SurfacePreferencesRolesTest, TheRolesButtonOpensOnePanelAndEveryPressShowsThatOne)
{
    cSwitchWidget *button = mPage->RolesButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabelText(), "Edit");
    // The page makes the panel on the first press, so there is none before it.
    EXPECT_EQ(mPage->RolesPanel(), nullptr);

    Press(button);
    cRolesPanel *panel = mPage->RolesPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    Press(panel->CloseButton());
    EXPECT_FALSE(panel->isVisible());

    Press(button);
    // The same pointer shows that the panel was reused, and the count below that no second one was
    // left behind in the holder.
    EXPECT_EQ(mPage->RolesPanel(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(mPageHolder->findChildren<cRolesPanel *>().size(), 1);
}

TEST_F(SurfacePreferencesRolesTest, AUserWithoutTheRolesPermissionIsBlockedFromThePanel)
{
    // The cover is fetched only after this press has opened the panel it is meant to block.
    Press(mPage->RolesButton());
    cRolesPanel *panel = mPage->RolesPanel();
    ASSERT_NE(panel, nullptr);
    cPermissionBlockingWidget *cover = mPage->RolesPanelCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetPermission(), PERMISSION_48_ROLES);
    EXPECT_EQ(cover->GetTarget(), panel);
    EXPECT_FALSE(cover->IsBlocking());

    cUIUserProfileManager *users = UIH::Instance()->GetUserProfileManager();
    // This is a copy: the changes have no effect until SetUserProfile hands it back.
    cUserProfile profile = users->GetUserProfile(3);
    profile.SetActive(true);
    profile.SetPermission(false, PERMISSION_48_ROLES);
    // The profile is stored before user 3 becomes current, so the switch already finds the
    // permission withdrawn.
    users->SetUserProfile(3, profile);
    ASSERT_TRUE(cCoreRunner::Post(users->GetHandle(), cUIUserProfileManager::PARAM_CURRENT_USER, {0, 3}));
    ASSERT_TRUE(WaitOnGui([&] { return cover->IsBlocking(); }));

    // A touch on the close button lands on the cover and goes no further.
    const QPoint at = panel->CloseButton()->mapTo(panel, panel->CloseButton()->rect().center());
    // A simulated click goes to whichever widget it is given, so clicking the close button
    // directly would bypass the cover. Asking for the topmost child at that point picks the widget
    // a real touch would hit.
    QWidget *top = panel->childAt(at);
    ASSERT_NE(top, nullptr);
    // The point is in panel coordinates and has to be converted to those of the widget found.
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(panel, at));
    Settle();
    // Still open, so the close button never received the click; the popup checked next shows that
    // the cover did.
    EXPECT_TRUE(panel->isVisible());
    ASSERT_NE(cover->GetPopup(), nullptr);
    EXPECT_TRUE(cover->GetPopup()->IsDisplaying());
}

} // namespace RolesPanelTestDetail
