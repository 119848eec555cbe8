// The scene update page rendered offscreen in a form holder over the scene
// client the UI manager holder makes, on a running core with this
// process's real rack and surface scene managers, their scenes in a
// temporary folder: which scenes a touch, "All", "None" and the range take,
// the count and the enabled states, the cue list view, the scope and mode
// that the managers receive, apply with its completion notice, cancel, the
// scope ended elsewhere, and the overlays that block the page.
#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include "../FormTestControlData.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateDataProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/UserIdentificationProtocol.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/SceneManager/LastSceneInfo.h"
#include "QVTCommon/SceneManager/SceneHeaderStates.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SurfaceDiscovery.h"
#include "QVTCommon/Surface/SurfaceScene.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/QuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"

#include "Support/CoreHarness.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace ScenesUpdateFormTest
{
using UIH = cUIManagerHolder;
using tScenes = QSet<UWORD>;
using eScope = cSceneManager::eSceneUpdateScope;
using eMode = cSceneManager::eSceneUpdateMode;

// Stands in for the screen's dialog: records the screen states asked for.
class cRecordingDialog : public QWidget, public cScreenStateHost
{
public:
    // Only SetScreenState keeps what it is given. The other overrides have empty or constant
    // bodies, so a settings request or a shutdown leaves no trace a case could check.
    int GetTFTState() const override { return 0; }
    void SetTFTState(int) override {}
    void SetScreenState(int state) override { mScreens.push_back(state); }
    void SetSettingsScreenState(int, int) override {}
    void ShutDown() override {}

    // Requests in the order they came. The cue list case compares the whole vector, so a doubled
    // request would fail it as surely as a wrong one.
    std::vector<int> mScreens;
};

// A global because the dialog getter is a plain function pointer and can capture nothing. SetUp
// points it at the fixture's own dialog and TearDown clears it, before that dialog is destroyed
// with the fixture.
cRecordingDialog *gDialog = nullptr;
// Any type but TOUCHSCREEN_PROCESSING gets null, so a screen request made for another screen is
// not recorded.
QWidget *DialogForType(int type) { return type == TOUCHSCREEN_PROCESSING ? gDialog : nullptr; }

// Scenes as the fixture stores them before the managers start.
constexpr UWORD RACK_SCENES[] = {2, 3, 7, 9};
// Scene numbers here count from 0 while the rows show them from 1, so this scene appears as "5)".
// It is saved with data as well as the lock, which leaves the lock as the one reason to refuse it.
constexpr UWORD LOCKED_SCENE = 4;
// No file is written for this scene on either unit.
constexpr UWORD EMPTY_SCENE = 5;
// Saved through the surface's storage alone. It shows that a scene counts as existing when just
// one of the two units holds it.
constexpr UWORD SURFACE_ONLY_SCENE = 8;

// Each case gets its own core, managers, client and page. A request travels from the page to the
// client, through the router to the rack and surface managers, and the reports come back the same
// way, so cases settle or wait between an action and its check.
class ScenesUpdateFormTest : public testing::Test
{
protected:
    // The order matters: scaling and fonts come before any widget, the factories before the first
    // Instance(), the units before the client that links to them, and the page last, when the
    // headers it shows have been read.
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        RegisterTouchScreenTypesOnce();
        // The factor is shared by the whole process, so the old one is kept for TearDown. At 1.0
        // the sizes the cases expect, such as 150 by 30 for a button, are plain pixels.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        // The range popup's fields read the scene number table.
        cProjectUIUtility::Init();
        mImages = std::make_unique<cFormTestSwitchImages>();
        gDialog = &mDialog;
        SetUserInterfaceDialogGetter(&DialogForType);

        // One copy stays untouched in mPaths for TearDown to put back. The other gets its partial
        // recall file moved into the temporary folder, so a case writes nothing to the real path.
        mPaths = GetServicePaths();
        sServicePaths paths = mPaths;
        paths.mPartialRecallFilePath = mDir.filePath(QStringLiteral("PartialRecallEnabled.dat"));
        SetServicePaths(paths);
        // The factory hands back an empty pointer, so no socket switch driver exists during a
        // case.
        cSocketSwitchDriver::SetFactory([](const QString &) { return std::unique_ptr<cSocketSwitchDriver>(); });
        // An instance left from earlier would hold objects made without the factories set below,
        // so it goes first.
        UIH::DeleteInstance();
        // The managers the page's cases use keep their normal construction. The loop below gives
        // every other slot a factory that returns null, which keeps unrelated managers, and the
        // links they would want, out of the core.
        const std::set<int> made = {UIH::HELD_UI_ROLE_MANAGER, UIH::HELD_UI_USER_PROFILE_MANAGER,
                                    UIH::HELD_PREFERENCES_MANAGER_CLIENT,
                                    UIH::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT, UIH::HELD_NOTIFICATION_POPUP_PROXY};
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (made.count(which) == 0)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });

        // An ASSERT inside a helper leaves just that helper. The wrapper makes SetUp stop too,
        // instead of going on with units that were not all made.
        ASSERT_NO_FATAL_FAILURE(StartUnits());
        UIH *holder = UIH::Instance();
        holder->InitialEnquiryComplete();
        mClient = holder->GetSceneManagerClient();
        mPreferences = holder->GetPreferencesManagerClient();
        ASSERT_NE(mClient, nullptr);
        ASSERT_NE(mPreferences, nullptr);
        // Which scenes are eligible depends on the headers, so a page used before they arrive
        // would refuse scenes the cases expect to join.
        ASSERT_TRUE(WaitOnGui([this] { return HeadersRead(); })) << "the scene headers never arrived";
        ASSERT_TRUE(cCoreRunner::Settle()) << "a link still waits";
        // The default asks before tracking; the cases that want the
        // question turn it on.
        mPreferences->SetSceneAutoTrackingConfirmation(0);
        ASSERT_NO_FATAL_FAILURE(MakePage());
    }
    void TearDown() override
    {
        // Teardown runs against the order of SetUp: the page goes before the client it points to,
        // the client before the units it is linked to, and the core after all of them.
        mHolder.reset();
        UIH::DeleteInstance();
        // The factories outlive the holder's instance, so each slot gets an empty function in
        // place of the one SetUp may have installed.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        cSocketSwitchDriver::SetFactory({});
        {
            // The net objects are destroyed under the same lock that StartUnits makes them under.
            // The inner block ends the lock's life before the core itself is taken down.
            cSyscallPollLocker lock;
            mIntermediate.reset();
            mNeighbours.clear();
            mSurface.reset();
            mRack.reset();
            mNode.reset();
            cDiscovery::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
        }
        SetServicePaths(mPaths);
        // The core is reset by hand here, ahead of the member destructors, once nothing registered
        // with it is left.
        mCore.reset();
        SetUserInterfaceDialogGetter(nullptr);
        gDialog = nullptr;
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The rack's and the surface's scene managers with their scene files,
    // and a stand-in for the surface's intermediate, which this page never
    // talks to.
    void StartUnits()
    {
        // The storage objects are handed to the managers by dereferenced pointer, so they have to
        // exist before the managers. They stay members and are destroyed after TearDown has reset
        // the managers.
        mRackFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/RackScenes/");
        mSurfaceFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/SurfaceScenes/");
        mRackStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Rack"), 0x1000, false, true);
        for (UWORD scene : RACK_SCENES)
            ASSERT_NO_FATAL_FAILURE(SaveRackScene(scene, false));
        ASSERT_NO_FATAL_FAILURE(SaveRackScene(LOCKED_SCENE, true));
        // The surface gets a single scene with data. Without the flag its header would not report
        // a scene with data, and HeadersRead would wait until its limit.
        cSurfaceScene surface;
        surface.mHeader.mHasData = true;
        ASSERT_TRUE(mSurfaceFiles->SaveScene(SURFACE_ONLY_SCENE, surface));
        // Taken after the files are written, so the lock covers the making of the objects and not
        // the disk work.
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mRack = MakeNetObject<cQVTStageBoxSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, nullptr, *mRackFiles,
                                                        *mRackStore);
        mSurface = MakeNetObject<cQVTSurfaceSceneManager>(SceneManagerProtocol::SURFACE_OBJECT_NAME, nullptr,
                                                          *mSurfaceFiles);
        // A probe under the intermediate's name gives SetCueList a handle to send from, so its
        // messages look like reports of that object.
        mIntermediate = std::make_unique<cProbe>(SceneManagerIntermediateProtocol::OBJECT_NAME,
                                                 SceneManagerIntermediateProtocol::NUMBER_OF_PARAMETERS);
        // The other units' objects that the holder's managers link to: the
        // system builder makes links in order, so a missing one would hold
        // back the scene client's.
        const std::pair<const char *, UWORD> neighbours[] = {
            {UserIdentificationProtocol::SURFACE_OBJECT_NAME, 16}, {UserProfileManagerProtocol::OBJECT_NAME, 16},
            {RoleManagerProtocol::RACK_OBJECT_NAME, 8},           {RoleManagerProtocol::SURFACE_OBJECT_NAME, 4},
            {PreferencesManagerProtocol::OBJECT_NAME, 64}};
        // Each probe is made with the number of parameters listed beside its name. They stay in
        // mNeighbours until TearDown, since a link lasts no longer than the object at its other
        // end.
        for (const auto &neighbour : neighbours)
            mNeighbours.push_back(std::make_unique<cProbe>(neighbour.first, neighbour.second));
    }
    void SaveRackScene(UWORD scene, bool locked)
    {
        // Even a locked scene is marked as holding data. If it were not, a case could not tell a
        // refusal for the lock from a refusal for emptiness.
        cStageBoxScene held;
        held.mHeader.mHasData = true;
        held.mHeader.mLocked = locked;
        ASSERT_TRUE(mRackFiles->SaveScene(scene, held));
    }
    bool HeadersRead() const
    {
        // The casts give both entries the same base pointer type, which the braced list needs.
        // Each unit must be found, idle and without a pending fetch for 499, the last of the 500
        // scenes.
        for (cSceneManagerIntermediateData *data :
             {static_cast<cSceneManagerIntermediateData *>(mClient->GetRackData()),
              static_cast<cSceneManagerIntermediateData *>(mClient->GetSurfaceDataObject())})
            if (!data->IsSceneManagerFound() || data->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
                data->IsHeaderFetchPending(499))
                return false;
        // An idle unit alone does not prove that the stored contents arrived. The locked flag can
        // come only from the rack's file and scene 8 only from the surface's, so the two together
        // show that both were read.
        return mClient->GetMixRackSceneData().GetSceneLocked(LOCKED_SCENE) &&
               mClient->GetSurfaceSceneData().GetSceneExistsWithData(SURFACE_ONLY_SCENE);
    }
    // The page shown in a holder of its own: its popups have layers.
    void MakePage()
    {
        // The new page replaces the old mPage pointer. A case that makes a second page resets
        // mHolder first, so that two pages do not answer the same client at once.
        mPage = new cScenesUpdateForm(FormTestControlData(), mClient, nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, QSize(790, 600));
        mHolder->AboutToShowForm();
        mHolder->show();
        Settle();
    }

    // Polls with the GUI thread's events handled and the router ticking,
    // as the page and the units see them (queued scene actions wait for a
    // tick).
    static bool WaitOnGui(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        // Events run before the tick so that pending GUI work reaches the router, and again after
        // it so that the condition sees what the tick produced. The result is false when the limit
        // passes, so callers wrap the call in an ASSERT or EXPECT.
        return WaitFor(
            [&] {
                QCoreApplication::processEvents();
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                return condition();
            },
            limitMs);
    }
    // A few ticks through, the core idle and the page's queued slots run.
    static void Settle()
    {
        // One press can need several rounds: the request goes out, a unit reports, and the page
        // reacts. The number of rounds is fixed, so anything that may take longer is awaited with
        // WaitOnGui instead.
        for (int i = 0; i < 3; ++i)
        {
            QCoreApplication::processEvents();
            EXPECT_TRUE(cCoreRunner::Tick());
        }
        QCoreApplication::processEvents();
    }
    static void Press(cSwitchWidget *button)
    {
        // A missing or disabled button fails here, naming itself. Otherwise a click without effect
        // could let a case pass that expects nothing to change. The ASSERT leaves only Press, and
        // the calling case carries on.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    // A touch on the row at a shown position, where the user would touch it.
    void Touch(int position) const
    {
        // The list is scrolled first because that can change the pixel offset used below. With
        // rows 30 high and no offset, position 7 gives 7 * 30 - 0 + 15 + 2 = 227, just below the
        // middle of that row.
        cScenesListboxWidget *list = mPage->SceneList();
        list->EnsureIndexIsVisible(position);
        QCoreApplication::processEvents();
        const int height = list->GetItemHeight();
        const int y = position * height - list->GetPixelsOffset() + height / 2 + 2;
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(40, y));
        Settle();
    }
    // A touch at a point of the page, delivered to whatever lies on top there.
    void TouchPageAt(QPoint point) const
    {
        // Press clicks a given widget directly and so would pass beneath an overlay. This looks up
        // the topmost child at the point, which lets a blocking cover catch the touch, and falls
        // back to the page where childAt finds no child.
        QWidget *top = mPage->childAt(point);
        QWidget *target = top != nullptr ? top : mPage;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(mPage, point));
        Settle();
    }
    // In the page's coordinates, as TouchPageAt expects them.
    QPoint CentreOf(QWidget *widget) const { return widget->mapTo(mPage, widget->rect().center()); }

    // The update list as a set: the order the user chose in is not what these cases look at.
    tScenes Selection() const
    {
        // A set also hides duplicates, so a case about order or repeated scenes reads the client's
        // list itself.
        const QList<int> &scenes = mClient->GetScenesToUpdate();
        return tScenes(scenes.begin(), scenes.end());
    }
    QString CountText() const { return mPage->NumberOfSelectedScenesTextDisplay()->GetText(); }
    static QStringList Lines(cPopupMessage *popup)
    {
        // Labels are numbered from 1 and the loop ends at the first number without one. A popup
        // with no lines gives an empty list.
        QStringList lines;
        for (int i = 1; auto *line = popup->findChild<cTextDisplay *>(QStringLiteral("Message Label Line %1").arg(i));
             ++i)
            lines << line->GetText();
        return lines;
    }
    static QString Title(cPopupMessage *popup)
    {
        // A popup without a title label gives an empty string, so the comparison fails with a
        // readable message instead of a null pointer being followed.
        auto *title = popup->findChild<cTextDisplay *>(QStringLiteral("Title Label"));
        return title != nullptr ? title->GetText() : QString();
    }
    static cSwitchWidget *PopupButton(cPopupMessage *popup, const char *text)
    {
        // The object name is built from the label, so "OK" looks for "OK Button". A wrong label
        // gives null, which Press reports.
        return popup->findChild<cSwitchWidget *>(QString::fromLatin1(text) + QStringLiteral(" Button"));
    }

    // What each unit's scene manager holds, read on the dispatch thread's
    // terms.
    std::pair<eScope, eScope> Scopes() const
    {
        // Both managers are read under one lock, so the pair belongs to one moment and cannot mix
        // the states before and after a message.
        cSyscallPollLocker lock;
        return {mRack->GetSceneUpdateScope(), mSurface->GetSceneUpdateScope()};
    }
    std::pair<eMode, eMode> Modes() const
    {
        cSyscallPollLocker lock;
        return {mRack->GetSceneUpdateMode(), mSurface->GetSceneUpdateMode()};
    }
    bool BothScopes(eScope scope) const
    {
        // Settling first lets a request still on its way reach both units. The answer is true only
        // when rack and surface agree, so asserting false for SCENE_UPDATE_SCOPE_NONE means at
        // least one of them has a scope.
        Settle();
        return Scopes() == std::make_pair(scope, scope);
    }
    bool BothModes(eMode mode) const
    {
        // Same settling as in BothScopes. It also gives a request that should not have been sent
        // the time to show up.
        Settle();
        return Modes() == std::make_pair(mode, mode);
    }
    // The cue list as the surface's intermediate reports it.
    void SetCueList(const std::vector<UWORD> &scenes)
    {
        namespace SMI = SceneManagerIntermediateProtocol;
        // Each entry takes two bytes, high byte first: scene 7 becomes 0x00 0x07, and an entry
        // left alone reads 0xFFFF and makes no row. The loop writes without a bounds check, so
        // callers pass at most CUE_LIST_BYTES / 2 scenes.
        std::vector<UBYTE> table(SMI::CUE_LIST_BYTES, 0xFF);
        for (size_t i = 0; i < scenes.size(); ++i)
        {
            table[2 * i] = UBYTE(scenes[i] >> 8);
            table[2 * i + 1] = UBYTE(scenes[i]);
        }
        // The intermediate's handle is given as the sender, so the client receives the table as
        // that object's report.
        ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), SMI::P_ALLOWED_CUE_LIST, table,
                                      mIntermediate->GetHandle()));
        Settle();
    }
    // Manual scope with its areas confirmed, as the update scope popup's
    // Close does.
    void StartManualScope()
    {
        // Pressing "Manual" starts the scope but sets no mode yet. The mode follows the areas
        // popup's apply signal, which is emitted by hand here so that no button inside the popup
        // has to be found.
        Press(mPage->ManualScopeButton());
        ASSERT_FALSE(mPage->ManualUpdateSafesPopup()->isHidden());
        emit mPage->ManualUpdateSafesPopup()->GetQuickScenesWidget()->apply();
        Settle();
        ASSERT_TRUE(mPage->ManualUpdateSafesPopup()->isHidden());
    }

    // The two ways into a scope, for the cases that run on either.
    struct sScopeStart
    {
        // Used for SCOPED_TRACE, so a failure inside a loop tells which way in it came from.
        const char *mName;
        std::function<void()> mStart;
    };
    std::vector<sScopeStart> ScopeStarts()
    {
        // The lambdas reach the page through this when they run, not when the list is built, so
        // they act on whatever page mPage points to then.
        return {{"manual", [this] { StartManualScope(); }},
                {"auto tracking", [this] { Press(mPage->AutoScopeButton()); }}};
    }

    // First member on purpose: the core runs before any other member is built, and should SetUp
    // fail part way, it is still the last to be destroyed.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    // Deletes the folder and the scene files in it when the fixture goes. It is declared ahead of
    // the storage objects so that it outlives them.
    QTemporaryDir mDir;
    double mFactor = 1.0;
    sServicePaths mPaths;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    cRecordingDialog mDialog;
    std::unique_ptr<cQVTSceneStorageManager> mRackFiles;
    std::unique_ptr<cQVTSceneStorageManager> mSurfaceFiles;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cQVTStageBoxSceneManager> mRack;
    tNetObjectPtr<cQVTSurfaceSceneManager> mSurface;
    std::unique_ptr<cProbe> mIntermediate;
    std::vector<std::unique_ptr<cProbe>> mNeighbours;
    // This pointer and mPreferences are borrowed from the UI manager holder and are of no use
    // after its DeleteInstance().
    cSceneManagerIntermediateClient *mClient = nullptr;
    cPreferencesManagerClient *mPreferences = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    // Not owned here. Once mHolder is reset it must not be used until MakePage has set it again.
    cScenesUpdateForm *mPage = nullptr;
};

TEST_F(ScenesUpdateFormTest, ThePageShowsTheFiveHundredScenesAndStartsWithoutAScope)
{
    cScenesListboxWidget *list = mPage->SceneList();
    // Fatal, because the reads by index below need the rows to be there.
    ASSERT_EQ(list->Count(), 500);
    EXPECT_EQ(list->GetItemDescriptionAtIndex(0), "1)  ");
    EXPECT_EQ(list->objectName(), QString::fromLatin1(ScenesScreenProtocol::UPDATE_SCENES_LIST_NAME))
        << "the driver names the list, without a prefix";
    EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"UpdateSceneSafes"});
    EXPECT_EQ(CountText(), "Select Scenes to Update");
    EXPECT_TRUE(mPage->AllScenesButton()->GetIsOn());
    for (cSwitchWidget *button : {mPage->ManualScopeButton(), mPage->AutoScopeButton()})
    {
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_FALSE(button->GetIsOn()) << button->objectName().toStdString();
        EXPECT_EQ(button->size(), QSize(150, 30));
    }
    // Without a scope there is nothing to set a mode for, to apply or to cancel, so these four
    // stay disabled while the two scope buttons are offered.
    for (cSwitchWidget *button : {mPage->AbsoluteModeButton(), mPage->RelativeModeButton(), mPage->ApplyButton(),
                                  mPage->CancelButton()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(mPage->ApplyChangesLabel()->isVisible());
    EXPECT_FALSE(mPage->EmptySceneListInfo()->isVisible());
    // Switches drop the member prefix from their object names.
    EXPECT_EQ(mPage->findChild<cSwitchWidget *>(QStringLiteral("SelectScenesAllButton")),
              mPage->SelectScenesAllButton());
    EXPECT_EQ(mPage->RangePopup()->objectName(), "cSceneUpdateSelectRangeForm - Update");
    {
        // The registry is shared with the dispatch thread, so the lookups run under its lock.
        cSyscallPollLocker lock;
        namespace P = ScenesScreenProtocol;
        // The list is registered under its bare name, whereas the range field below is found under
        // a name with the touch screen's prefix put on.
        EXPECT_NE(gRegistryRouter->FindObjectByName(P::UPDATE_SCENES_LIST_NAME), nullptr);
        // The range name goes into the format first and the prefix is applied to the result.
        // Copying it into a std::string keeps the text valid once the temporaries of this
        // expression are gone.
        const std::string field =
            cControlData::ApplyPrefix(FormTestControlData().GetTouchScreenType(),
                                      QString::asprintf(P::RANGE_START_FIELD_FORMAT, P::UPDATE_RANGE_NAME)
                                          .toLatin1()
                                          .constData())
                .mName;
        EXPECT_NE(gRegistryRouter->FindObjectByName(field.c_str()), nullptr) << field;
    }

    // Rendering the whole holder runs the paint code of the page. The picture is checked for its
    // size only, not for its contents.
    const QImage shot = mHolder->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(790, 600));
}

// A touch toggles one scene; locked, empty and forbidden scenes never join.
TEST_F(ScenesUpdateFormTest, ATouchTogglesAnEligibleSceneAndNeverAddsALockedOrEmptyOne)
{
    // The rows run in order on one page and each builds on the one before: 2 joins, 8 joins, 4 and
    // 5 change nothing, and the second touch on 2 leaves {8}. Moving a row changes what the later
    // ones must expect.
    const struct
    {
        const char *mName;
        UWORD mScene;
        tScenes mAfter;
    } rows[] = {
        {"a rack scene joins", 2, {2}},
        {"a scene only the surface holds joins", SURFACE_ONLY_SCENE, {2, SURFACE_ONLY_SCENE}},
        {"a locked scene stays out", LOCKED_SCENE, {2, SURFACE_ONLY_SCENE}},
        {"an empty scene stays out", EMPTY_SCENE, {2, SURFACE_ONLY_SCENE}},
        {"a second touch takes it out", 2, {SURFACE_ONLY_SCENE}},
    };
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // In the view of every scene the row position equals the scene number, so the number can
        // be used as the position.
        Touch(row.mScene);
        // The highlight follows the touch even on a locked or empty row. The highlighted row and
        // the list of scenes to update are separate things.
        EXPECT_EQ(mPage->SceneList()->GetSelectedIndex(), row.mScene);
        EXPECT_EQ(Selection(), row.mAfter);
    }
    // The text uses the plural for one scene too.
    EXPECT_EQ(CountText(), "1 Scenes Selected");
}

// The role's range dims the rows outside it; a touch there selects nothing
// and adds nothing, inside it the scene joins.
TEST_F(ScenesUpdateFormTest, ARowOutsideTheRolesRangeTakesNoTouch)
{
    cUIRoleManager *roles = UIH::Instance()->GetUIRoleManager();
    ASSERT_NE(roles, nullptr);
    sRoleProfile profile;
    // Both ends belong to the range: the checks below find row 6 active and row 7 dimmed. Row 6
    // holds no scene, so the dimming follows the range and not whether there is data.
    profile.mAllowedScenesStart = 0;
    profile.mAllowedScenesEnd = 6;
    // The profile is posted before role 2 is made current, so the role has its limits from the
    // moment it takes effect.
    roles->PostRoleProfile(2, profile);
    roles->PostCurrentRoleID(2);
    // Both conditions are needed, as the role number can change before the client has applied the
    // new range.
    ASSERT_TRUE(WaitOnGui([&] { return roles->GetCurrentRoleID() == 2 && !mClient->GetSceneIsAllowed(7); }));
    Settle();
    EXPECT_TRUE(mPage->SceneList()->IsItemAppearingInactive(7));
    EXPECT_FALSE(mPage->SceneList()->IsItemAppearingInactive(6));

    Touch(3);
    // Scene 7 holds data and is not locked, so the role's range is the one reason for it to be
    // refused. Unlike a locked row, it does not take the highlight either.
    Touch(7);
    EXPECT_EQ(mPage->SceneList()->GetSelectedIndex(), 3) << "the row outside the range is not selected";
    EXPECT_EQ(Selection(), tScenes{3});
    // "All" leaves out what the role may not use.
    Press(mPage->SelectScenesAllButton());
    // Of the stored scenes 2, 3, 4, 7, 8 and 9, the range 0 to 6 leaves 2, 3 and 4, and the lock
    // removes 4.
    EXPECT_EQ(Selection(), (tScenes{2, 3}));
}

TEST_F(ScenesUpdateFormTest, AllReplacesTheSelectionAndNoneEmptiesIt)
{
    // A scene chosen before it was locked is not kept by "All".
    mClient->SetScenesToUpdate({LOCKED_SCENE});
    Press(mPage->SelectScenesAllButton());
    // Four unlocked rack scenes and the one on the surface make the five. The locked scene that
    // was set before is gone, so "All" replaces the list and does not add to it.
    EXPECT_EQ(Selection(), (tScenes{2, 3, 7, SURFACE_ONLY_SCENE, 9}));
    EXPECT_EQ(CountText(), "5 Scenes Selected");
    EXPECT_EQ(mPage->SceneList()->GetSelectedIndex(), -1);

    // Scene 3 is in the selection, so this touch takes it out and highlights its row. "None" then
    // has both a selection and a highlight to clear.
    Touch(3);
    Press(mPage->SelectScenesNoneButton());
    EXPECT_TRUE(Selection().isEmpty());
    EXPECT_EQ(CountText(), "Select Scenes to Update");
    EXPECT_EQ(mPage->SceneList()->GetSelectedIndex(), -1);
}

TEST_F(ScenesUpdateFormTest, TheRangeAddsItsEligibleScenesToTheSelection)
{
    // Scene 9 lies outside the range applied below, so its presence afterwards shows that a range
    // adds to the selection and does not replace it.
    Touch(9);
    Press(mPage->SelectScenesRangeModeButton());
    cSceneUpdateSelectRangeForm *range = mPage->RangePopup();
    ASSERT_TRUE(range->IsDisplaying());
    // The fields take scene numbers counted from 0, the same numbers the client uses. The two
    // getters confirm this before the range is applied.
    range->FromField()->SetSelectedData(2);
    range->ToField()->SetSelectedData(SURFACE_ONLY_SCENE);
    Settle();
    ASSERT_EQ(range->GetFromSceneNumber(), 2);
    ASSERT_EQ(range->GetToSceneNumber(), SURFACE_ONLY_SCENE);
    Press(range->ApplyButton());
    EXPECT_FALSE(range->IsDisplaying());
    // From 2 to 8 the range meets 2, 3, 7 and 8, with 4 locked and 5 and 6 never stored. Together
    // with 9 from before that makes five, and both ends are included.
    EXPECT_EQ(Selection(), (tScenes{2, 3, 7, SURFACE_ONLY_SCENE, 9}));
    EXPECT_EQ(CountText(), "5 Scenes Selected");

    // Closing without applying adds nothing.
    Press(mPage->SelectScenesNoneButton());
    Press(mPage->SelectScenesRangeModeButton());
    Press(range->findChild<cSwitchWidget *>(QStringLiteral("CancelButton")));
    EXPECT_TRUE(Selection().isEmpty());
}

// The count holds only the scenes the update can write; "Apply" needs a
// scope and at least one of them.
TEST_F(ScenesUpdateFormTest, TheCountAndApplyFollowTheScenesThatCanBeWritten)
{
    // With a scope running throughout, the state of "Apply" in the rows below depends on the
    // selection alone.
    Press(mPage->AutoScopeButton());
    ASSERT_TRUE(mPage->AutoScopeButton()->GetIsOn());
    const struct
    {
        const char *mName;
        tScenes mSelection;
        const char *mText;
        bool mApply;
    } rows[] = {
        {"nothing chosen", {}, "Select Scenes to Update", false},
        {"only a locked scene", {LOCKED_SCENE}, "Select Scenes to Update", false},
        {"a locked and an empty scene", {LOCKED_SCENE, EMPTY_SCENE}, "Select Scenes to Update", false},
        {"a locked scene beside a writable one", {LOCKED_SCENE, 2}, "1 Scenes Selected", true},
        {"two writable scenes", {2, SURFACE_ONLY_SCENE}, "2 Scenes Selected", true},
    };
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // Set through the client because a touch would refuse the locked and empty scenes. The
        // count must leave them out although they are in the list.
        mClient->SetScenesToUpdate(QList<int>(row.mSelection.begin(), row.mSelection.end()));
        // Any header report makes the page count again.
        mPage->SceneHeaderChanged(0);
        EXPECT_EQ(CountText(), row.mText);
        EXPECT_EQ(mPage->ApplyButton()->isEnabled(), row.mApply);
        EXPECT_EQ(mPage->ApplyChangesLabel()->isVisible(), row.mApply);
    }
    // The last row left two writable scenes selected. Ending the scope disables "Apply" while the
    // count stays, which shows that each of the two conditions is needed.
    Press(mPage->CancelButton());
    EXPECT_FALSE(mPage->ApplyButton()->isEnabled()) << "no scope, no apply";
    EXPECT_EQ(CountText(), "2 Scenes Selected");
}

TEST_F(ScenesUpdateFormTest, ASceneLockedSinceItWasChosenNoLongerCountsAndATouchTakesItOut)
{
    Touch(3);
    ASSERT_EQ(CountText(), "1 Scenes Selected");
    // Scene 3 was stored unlocked, so the toggle locks it. The change goes to the rack and comes
    // back as a header, hence the wait before the count is read.
    mClient->GetRackData()->ToggleLock(3);
    ASSERT_TRUE(WaitOnGui([&] { return mClient->GetMixRackSceneData().GetSceneLocked(3); }));
    Settle();
    EXPECT_EQ(CountText(), "Select Scenes to Update");
    // Removal works on a locked scene and adding does not. Without that difference, a scene locked
    // after it was chosen could not be taken out by a touch.
    Touch(3);
    EXPECT_TRUE(Selection().isEmpty());
    Touch(3);
    EXPECT_TRUE(Selection().isEmpty()) << "locked, it cannot come back";
}

TEST_F(ScenesUpdateFormTest, ASceneTwiceInTheCueListIsTakenOnceAndEitherRowTogglesIt)
{
    ASSERT_NO_FATAL_FAILURE(SetCueList({3, 7, 3, LOCKED_SCENE}));
    Press(mPage->CurrentPlaylistButton());
    ASSERT_TRUE(mPage->CueViewShown());
    // The repeated scene and the locked one each get a row, since the view shows the cue list as
    // it is. Eligibility matters only when a row is taken.
    ASSERT_EQ(mPage->SceneList()->Count(), 4);
    EXPECT_EQ(mPage->SceneList()->GetItemDescriptionAtIndex(2), "4)  ");

    Press(mPage->SelectScenesAllButton());
    EXPECT_EQ(Selection(), (tScenes{3, 7}));
    // Selection() is a set and would hide a repeat, so the size is read from the client's own
    // list.
    EXPECT_EQ(mClient->GetScenesToUpdate().size(), 2) << "each scene once in the list";
    EXPECT_EQ(CountText(), "2 Scenes Selected");
    Press(mPage->SelectScenesNoneButton());

    // In this view a position is a cue row and not a scene number: rows 2 and 0 both hold scene 3,
    // and row 3 holds the locked scene 4.
    Touch(2);
    EXPECT_EQ(Selection(), tScenes{3});
    Touch(0);
    EXPECT_TRUE(Selection().isEmpty()) << "the first row of the same scene takes it out";
    Touch(3);
    EXPECT_TRUE(Selection().isEmpty()) << "a locked row";

    // The range in the cue view walks its rows.
    Press(mPage->SelectScenesRangeModeButton());
    // The ends are scene numbers even in the cue view. Of the rows 3, 7, 3 and 4, both 3s fall
    // below 4, the 4 is locked, and 7 is on the upper end and joins.
    mPage->RangePopup()->FromField()->SetSelectedData(4);
    mPage->RangePopup()->ToField()->SetSelectedData(7);
    Settle();
    Press(mPage->RangePopup()->ApplyButton());
    EXPECT_EQ(Selection(), tScenes{7});

    // A new cue list rebuilds the rows and keeps the selection.
    ASSERT_NO_FATAL_FAILURE(SetCueList({9}));
    ASSERT_EQ(mPage->SceneList()->Count(), 1);
    EXPECT_EQ(mPage->SceneList()->GetItemDescriptionAtIndex(0), "10)  ");
    // Scene 7 has no row any more but stays selected, so a rebuild of the list must not trim the
    // selection to what is shown.
    EXPECT_EQ(Selection(), tScenes{7});
}

// "All" takes the scenes in the order the rows show them: in the cue view
// the cue order, which both units are then asked to update in.
TEST_F(ScenesUpdateFormTest, AllInTheCueViewTakesTheScenesInCueOrder)
{
    // The cue order runs against the numbers, and 7 comes twice. It takes its place at its first
    // row and the repeat adds nothing, which gives 7, 3.
    ASSERT_NO_FATAL_FAILURE(SetCueList({7, 3, 7}));
    Press(mPage->CurrentPlaylistButton());
    ASSERT_TRUE(mPage->CueViewShown());
    ASSERT_EQ(mPage->SceneList()->Count(), 3);
    Press(mPage->SelectScenesAllButton());
    // Read from the client directly, because Selection() would lose the order this case is about.
    EXPECT_EQ(mClient->GetScenesToUpdate(), (QList<int>{7, 3}));

    // The list of every scene walks them by number.
    Press(mPage->SelectScenesNoneButton());
    Press(mPage->AllScenesButton());
    ASSERT_FALSE(mPage->CueViewShown());
    Press(mPage->SelectScenesAllButton());
    const QList<int> &all = mClient->GetScenesToUpdate();
    // A list of one or no scenes counts as sorted, so the size is checked first to give the next
    // line something to prove.
    ASSERT_GT(all.size(), 2);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST_F(ScenesUpdateFormTest, AnEmptyCueListSaysSoOffersTheEditorAndDisablesTheSelectionButtons)
{
    // No cue list has been reported in this case, so the view opens without rows.
    Press(mPage->CurrentPlaylistButton());
    EXPECT_EQ(mPage->SceneList()->Count(), 0);
    QWidget *info = mPage->EmptySceneListInfo();
    ASSERT_TRUE(info->isVisible());
    QStringList texts;
    for (cTextDisplay *text : info->findChildren<cTextDisplay *>())
        texts << text->GetText();
    EXPECT_TRUE(texts.contains("Current Cue List Is Empty")) << texts.join('|').toStdString();
    EXPECT_EQ(mPage->EditCueListButton()->GetLabelText(), "Edit...");
    EXPECT_TRUE(mPage->EditCueListButton()->isVisible());
    for (cSwitchWidget *button : {mPage->SelectScenesAllButton(), mPage->SelectScenesNoneButton(),
                                  mPage->SelectScenesRangeModeButton()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    Press(mPage->EditCueListButton());
    // The request went through the dialog getter to the fixture's recording dialog. Comparing with
    // a vector of one entry also rules out a second request.
    EXPECT_EQ(mDialog.mScreens, std::vector<int>{SCREEN_STATE_SCENES_CUE_LIST});

    Press(mPage->AllScenesButton());
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(mPage->SelectScenesAllButton()->isEnabled());
}

// The selection lives in the client; another client choice of view is
// followed.
TEST_F(ScenesUpdateFormTest, TheSelectionSurvivesANewPageAndTheViewFollowsTheClient)
{
    Touch(2);
    Touch(SURFACE_ONLY_SCENE);
    // The page goes away with its holder while the client stays in the UI manager holder, so
    // whatever the new page shows must have been read from the client.
    mHolder.reset();
    ASSERT_NO_FATAL_FAILURE(MakePage());
    EXPECT_EQ(Selection(), (tScenes{2, SURFACE_ONLY_SCENE}));
    EXPECT_EQ(CountText(), "2 Scenes Selected");

    // Called on the client and not through the page's buttons, so the page can learn of it only
    // from the client's report.
    mClient->SetCueListSelected(true);
    Settle();
    EXPECT_TRUE(mPage->CueViewShown());
    mClient->SetCueListSelected(false);
    Settle();
    EXPECT_FALSE(mPage->CueViewShown());
    EXPECT_EQ(mPage->SceneList()->Count(), 500);
}

TEST_F(ScenesUpdateFormTest, ManualScopeReachesBothManagersAndItsConfirmedAreasStartAbsoluteMode)
{
    Press(mPage->ManualScopeButton());
    EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_MANUAL);
    EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_MANUAL));
    EXPECT_FALSE(mPage->ManualUpdateSafesPopup()->isHidden());
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"ManualScope"});
    EXPECT_FALSE(mPage->AutoScopeButton()->isEnabled());
    EXPECT_TRUE(mPage->CancelButton()->isEnabled());
    // Both managers now report an update, which would normally block the page. The overlay has to
    // tell the page's own scope from a foreign one.
    EXPECT_FALSE(mPage->UpdateBlockingOverlay()->IsActive()) << "the page's own update";

    // The scope reached the units when the button was pressed, but absolute mode is set only by
    // this confirmation of the areas.
    emit mPage->ManualUpdateSafesPopup()->GetQuickScenesWidget()->apply();
    Settle();
    EXPECT_TRUE(mPage->ManualUpdateSafesPopup()->isHidden());
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"UpdateSceneSafes"});
    EXPECT_TRUE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_FALSE(mPage->RelativeModeButton()->GetIsOn());
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_ABSOLUTE));

    // A press on the lit "Manual" keeps it on and opens the areas again.
    Press(mPage->ManualScopeButton());
    EXPECT_TRUE(mPage->ManualScopeButton()->GetIsOn());
    EXPECT_FALSE(mPage->ManualUpdateSafesPopup()->isHidden());
}

// Relative is refused under manual scope until a scene has been recalled.
TEST_F(ScenesUpdateFormTest, RelativeUnderManualScopeWaitsForASceneRecall)
{
    // 0xFFFF means that no scene has been recalled. The refusal below depends on it, so it is
    // checked before anything else.
    ASSERT_EQ(mClient->GetLastSceneRecalled(), 0xFFFF);
    ASSERT_NO_FATAL_FAILURE(StartManualScope());
    Press(mPage->RelativeModeButton());
    cPopupMessage *warning = mPage->RelativeUnavailableWarning();
    ASSERT_TRUE(warning->IsDisplaying());
    EXPECT_EQ(Title(warning), "Relative Update Unavailable");
    EXPECT_EQ(Lines(warning), (QStringList{"Scene Recall is Required", "Before Relative Scene Update"}));
    EXPECT_TRUE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_FALSE(mPage->RelativeModeButton()->GetIsOn());
    // The buttons could be put back on the page while a request still went out, so the managers
    // are asked as well.
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_ABSOLUTE)) << "nothing was sent";
    // Switching absolute off asks for relative: refused the same way.
    Press(PopupButton(warning, "OK"));
    EXPECT_FALSE(warning->IsDisplaying());
    Press(mPage->AbsoluteModeButton());
    EXPECT_TRUE(warning->IsDisplaying());
    EXPECT_TRUE(mPage->AbsoluteModeButton()->GetIsOn());
    Press(PopupButton(warning, "OK"));

    // The scene data follows the rack's recalls of the current role, once
    // the role manager has told it the role; the rack reports a recall of
    // scene 3.
    UIH::Instance()->GetUIRoleManager()->PostCurrentRoleID(0);
    ASSERT_TRUE(WaitOnGui([&] { return mClient->GetRackData()->GetRoleID() == 0; }));
    // The buffer is made to the size that cLastSceneInfo states, and the length is set to match,
    // before the fields are written from offset 0.
    cJTNetMessage report{UWORD(cLastSceneInfo::GetMessageSize())};
    report.SetLength(UWORD(cLastSceneInfo::GetMessageSize()));
    // The 2 counts from 0 and is what GetLastSceneRecalled returns below, the scene shown as 3 on
    // the page.
    cLastSceneInfo(2, 1000, false).AddToMessage(report, 0);
    std::vector<UBYTE> bytes;
    // Post takes plain bytes, so the message is copied out one byte at a time over its set length.
    for (UWORD i = 0; i < report.GetLength(); ++i)
        bytes.push_back(report.GetDataBufferUBYTE(i));
    // Sent in the rack manager's name to the rack data object, the way a real recall would be
    // reported, without recalling a scene.
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetRackData()->GetHandle(),
                                  SceneManagerIntermediateDataProtocol::P_LAST_RECALLED_ROLE_0, bytes,
                                  mRack->GetHandle()));
    ASSERT_TRUE(WaitOnGui([&] { return mClient->GetLastSceneRecalled() == 2; })) << "the rack's recall";
    Settle();
    Press(mPage->RelativeModeButton());
    EXPECT_FALSE(warning->IsDisplaying());
    EXPECT_TRUE(mPage->RelativeModeButton()->GetIsOn());
    EXPECT_FALSE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_RELATIVE));
    // A press on the lit mode switches to the other.
    Press(mPage->RelativeModeButton());
    EXPECT_TRUE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_ABSOLUTE));
}

TEST_F(ScenesUpdateFormTest, AutoTrackingStartsInAbsoluteModeAndASecondPressSendsNothing)
{
    // SetUp turned the confirmation off. Were it on, the press would only open the question and
    // the scope checks below would fail.
    ASSERT_FALSE(mPreferences->GetBoolPreference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION));
    Press(mPage->AutoScopeButton());
    EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_AUTO));
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_ABSOLUTE));
    EXPECT_TRUE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_FALSE(mPage->ManualScopeButton()->isEnabled());
    EXPECT_FALSE(mPage->AutoScopeQuestion()->IsDisplaying());

    // Without a recall, relative is allowed under auto tracking.
    Press(mPage->RelativeModeButton());
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_RELATIVE));

    // Made after the press on "Relative", so it counts just what the second press on the scope
    // button causes.
    QSignalSpy reports(mClient, &cSceneManagerIntermediateClient::LocalSceneUpdateStatusChangedSignal);
    Press(mPage->AutoScopeButton());
    EXPECT_TRUE(mPage->AutoScopeButton()->GetIsOn());
    EXPECT_EQ(reports.count(), 0) << "no second scope request reached the rack";
    // Starting the scope sets absolute mode, so relative still being there is further proof that
    // it was not started again.
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_RELATIVE));
}

// With the confirmation preference on, tracking waits for the answer.
TEST_F(ScenesUpdateFormTest, WithTheConfirmationOnNoLeavesNoScopeAndYesStartsTracking)
{
    mPreferences->SetSceneAutoTrackingConfirmation(1);
    ASSERT_TRUE(WaitOnGui([&] { return mPreferences->GetBoolPreference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION); }));
    Press(mPage->AutoScopeButton());
    cPopupMessage *question = mPage->AutoScopeQuestion();
    ASSERT_TRUE(question->IsDisplaying());
    EXPECT_EQ(Title(question), "Auto Scope Update");
    EXPECT_EQ(Lines(question), QStringList{"Start Tracking Changes?"});
    // While the question is open nothing has been sent, so neither unit tracks changes before the
    // user has answered.
    EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));

    Press(PopupButton(question, "No"));
    EXPECT_FALSE(question->IsDisplaying());
    EXPECT_FALSE(mPage->AutoScopeButton()->GetIsOn());
    EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
    EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_NONE));

    // Asked again after a "No": the refusal holds for that one press and is not remembered.
    Press(mPage->AutoScopeButton());
    ASSERT_TRUE(question->IsDisplaying());
    Press(PopupButton(question, "Yes"));
    EXPECT_TRUE(mPage->AutoScopeButton()->GetIsOn());
    EXPECT_TRUE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_AUTO));
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_ABSOLUTE));
}

TEST_F(ScenesUpdateFormTest, CancelEndsEitherScopeOnBothManagersAndResetsThePage)
{
    // A writable scene is selected so that the apply label appears once a scope starts, giving
    // Cancel something to hide.
    Touch(2);
    // Both ways in run on the same page, so the second pass also shows that Cancel left the scope
    // buttons ready to start again.
    for (const sScopeStart &row : ScopeStarts())
    {
        SCOPED_TRACE(row.mName);
        ASSERT_NO_FATAL_FAILURE(row.mStart());
        ASSERT_FALSE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
        ASSERT_TRUE(mPage->ApplyChangesLabel()->isVisible());
        Press(mPage->CancelButton());
        EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
        EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
        for (cSwitchWidget *button : {mPage->ManualScopeButton(), mPage->AutoScopeButton(),
                                      mPage->AbsoluteModeButton(), mPage->RelativeModeButton()})
            EXPECT_FALSE(button->GetIsOn()) << button->objectName().toStdString();
        EXPECT_FALSE(mPage->ApplyChangesLabel()->isVisible());
        EXPECT_FALSE(mPage->CancelButton()->isEnabled());
        EXPECT_EQ(Selection(), tScenes{2}) << "the selection stays";
    }
}

// Apply runs on both units; their completion closes the please-wait popup,
// shows the notice and resets the page.
TEST_F(ScenesUpdateFormTest, ApplyUpdatesOnBothUnitsThenNotifiesAndResets)
{
    cNotificationPopupProxy *proxy = UIH::Instance()->GetNotificationPopupProxy();
    ASSERT_NE(proxy, nullptr);
    // Scene 2 is stored on the rack and scene 8 on the surface, so each unit has a scene of its
    // own in the list.
    Touch(2);
    Touch(SURFACE_ONLY_SCENE);
    for (const sScopeStart &row : ScopeStarts())
    {
        SCOPED_TRACE(row.mName);
        ASSERT_NO_FATAL_FAILURE(row.mStart());
        // New spies in each pass start from zero, so the wait for one notice cannot be met by the
        // notice of the pass before.
        QSignalSpy notices(proxy, &cNotificationPopupProxy::NewTimedPopup);
        QSignalSpy complete(mClient, &cSceneManagerIntermediateClient::ScenesUpdateCompleteSignal);
        // Not through Press, whose ticks could finish the update before the please-wait popup is
        // looked at. Handling events alone may still let it complete, so the next check accepts
        // either state.
        QTest::mouseClick(mPage->ApplyButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
        EXPECT_TRUE(mPage->PleaseWaitPopup()->IsDisplaying() || complete.count() > 0);
        EXPECT_EQ(Title(mPage->PleaseWaitPopup()), "Updating Scenes");
        EXPECT_EQ(Lines(mPage->PleaseWaitPopup()), QStringList{"Please wait..."});
        // The notice is the sign to wait for, because the checks on the popup, the buttons and the
        // scope that follow describe the page after completion.
        ASSERT_TRUE(WaitOnGui([&] { return notices.count() == 1; })) << "no completion";
        EXPECT_EQ(notices.at(0).at(0).toString(), "Scenes Updated");
        EXPECT_EQ(notices.at(0).at(1).toInt(), 2000);
        EXPECT_FALSE(mPage->PleaseWaitPopup()->IsDisplaying());
        EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_NONE);
        EXPECT_FALSE(mPage->ManualScopeButton()->GetIsOn());
        EXPECT_FALSE(mPage->AutoScopeButton()->GetIsOn());
        EXPECT_FALSE(mPage->AbsoluteModeButton()->GetIsOn());
        EXPECT_FALSE(mPage->ApplyButton()->isEnabled());
        EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
        EXPECT_EQ(Selection(), (tScenes{2, SURFACE_ONLY_SCENE}));
    }
}

// A scope ended elsewhere clears the page only when it is the page's own.
TEST_F(ScenesUpdateFormTest, AScopeEndedElsewhereResetsThePageOnlyForItsOwnScope)
{
    // Ended while its areas are still being chosen, the manual scope takes
    // the areas popup along, and no mode is set afterwards.
    Press(mPage->ManualScopeButton());
    ASSERT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_MANUAL));
    // Ended through the client and not with the page's "Cancel", so the page hears of it only by
    // report.
    mClient->SetSceneUpdateManualScope(0);
    ASSERT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
    EXPECT_TRUE(WaitOnGui([&] { return mPage->GetSceneUpdateScope() == cSceneManager::SCENE_UPDATE_SCOPE_NONE; }));
    EXPECT_FALSE(mPage->ManualScopeButton()->GetIsOn());
    EXPECT_TRUE(mPage->ManualUpdateSafesPopup()->isHidden());
    EXPECT_EQ(mPage->GetActiveHelpTags(), QStringList{"UpdateSceneSafes"});
    // A confirmation that comes after the scope has ended must be ignored. Acting on it would set
    // absolute mode on units that have no scope.
    emit mPage->ManualUpdateSafesPopup()->GetQuickScenesWidget()->apply();
    Settle();
    EXPECT_FALSE(mPage->AbsoluteModeButton()->GetIsOn());
    EXPECT_TRUE(BothModes(cSceneManager::SCENE_UPDATE_MODE_NONE));

    Press(mPage->AutoScopeButton());
    ASSERT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_AUTO));
    // The manual status turning false (as every automatic report says) is
    // not the page's scope.
    mPage->ManualUpdateStatusChangedSlot(false);
    EXPECT_TRUE(mPage->AutoScopeButton()->GetIsOn());
    EXPECT_EQ(mPage->GetSceneUpdateScope(), cSceneManager::SCENE_UPDATE_SCOPE_AUTO);
    mClient->SetSceneUpdateAutoScope(0);
    ASSERT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
    EXPECT_TRUE(WaitOnGui([&] { return mPage->GetSceneUpdateScope() == cSceneManager::SCENE_UPDATE_SCOPE_NONE; }));
    EXPECT_FALSE(mPage->AutoScopeButton()->GetIsOn());
    EXPECT_FALSE(mPage->AbsoluteModeButton()->GetIsOn());
}

// While a unit's scene update runs elsewhere the page takes no touch and
// says why.
TEST_F(ScenesUpdateFormTest, AnUpdateRunningElsewhereBlocksThePageAndATouchSaysWhy)
{
    cSceneUpdateBlockingWidget *overlay = mPage->UpdateBlockingOverlay();
    ASSERT_FALSE(overlay->IsActive());
    // A scope started by another client of this rack.
    mClient->SetSceneUpdateAutoScope(1);
    ASSERT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_AUTO));
    ASSERT_TRUE(WaitOnGui([&] { return overlay->IsActive(); }));
    EXPECT_TRUE(overlay->isVisible());
    // The button itself stays as it was, and the overlay lying above it takes the touch. Had the
    // touch come through, "All" would have selected five scenes.
    TouchPageAt(CentreOf(mPage->SelectScenesAllButton()));
    EXPECT_TRUE(Selection().isEmpty()) << "the touch was swallowed";
    cPopupMessage *popup = overlay->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(Title(popup), "Scene Update");
    EXPECT_EQ(Lines(popup), (QStringList{"Control is unavailable.", "Remote Scene Update in progress."}));
    Press(PopupButton(popup, "OK"));

    mClient->SetSceneUpdateAutoScope(0);
    ASSERT_TRUE(WaitOnGui([&] { return !overlay->IsActive(); }));
    // The page's own update leaves it free.
    Press(mPage->AutoScopeButton());
    ASSERT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_AUTO));
    EXPECT_FALSE(overlay->IsActive());

    // A scope taken on another unit's connection blocks it whatever its own.
    Press(mPage->CancelButton());
    // Posted straight to the rack manager as one byte, past the client and the page. The page has
    // just cancelled its own scope, so the overlay has to react to what the rack reports.
    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SceneManagerProtocol::P_DEVICE_UPDATE_SCOPE,
                                  {UBYTE(cSceneManager::SCENE_UPDATE_SCOPE_MANUAL)}));
    EXPECT_TRUE(WaitOnGui([&] { return overlay->IsActive(); }));
}

// Scene Store guards the whole page.
TEST_F(ScenesUpdateFormTest, AUserWhoMayNotStoreScenesIsBlockedFromThePage)
{
    cPermissionBlockingWidget *cover = mPage->PermissionCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->GetPermission(), PERMISSION_34_SCENE_STORE);
    EXPECT_EQ(cover->GetTarget(), mPage);
    EXPECT_FALSE(cover->IsBlocking());
    cUIUserProfileManager *users = UIH::Instance()->GetUserProfileManager();
    ASSERT_NE(users, nullptr);
    // The profile is fetched, changed and stored back, so user 3 loses only this permission. That
    // happens before the user becomes current, so the change is in place at the switch.
    cUserProfile profile = users->GetUserProfile(3);
    profile.SetActive(true);
    profile.SetPermission(false, PERMISSION_34_SCENE_STORE);
    users->SetUserProfile(3, profile);
    // The user number goes as two bytes, high byte first, so {0, 3} means user 3.
    ASSERT_TRUE(cCoreRunner::Post(users->GetHandle(), cUIUserProfileManager::PARAM_CURRENT_USER, {0, 3}));
    ASSERT_TRUE(WaitOnGui([&] { return cover->IsBlocking(); }));
    // With the confirmation off, a touch that got through would start tracking at once, so both
    // the button and the managers would show a leak.
    TouchPageAt(CentreOf(mPage->AutoScopeButton()));
    EXPECT_FALSE(mPage->AutoScopeButton()->GetIsOn());
    EXPECT_TRUE(BothScopes(cSceneManager::SCENE_UPDATE_SCOPE_NONE));
    ASSERT_NE(cover->GetPopup(), nullptr);
    EXPECT_TRUE(cover->GetPopup()->IsDisplaying());
}

TEST_F(ScenesUpdateFormTest, TheSetupMenuSwitchMirrorsTheAutoTrackingConfirmation)
{
    cFormContextMenu *menu = mPage->SetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mPage->GetContextMenu(), menu);
    EXPECT_TRUE(menu->IsPermissionGuarded());
    EXPECT_EQ(menu->GetHelpName(), "SceneUpdateSetup");
    cSwitchWidget *confirmation = mPage->AutoTrackingConfirmationSwitch();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->size(), QSize(55, 30));
    QStringList labels;
    for (cTextDisplay *text : menu->GetMenuPanel()->findChildren<cTextDisplay *>())
        labels << text->GetText();
    EXPECT_TRUE(labels.contains("Auto Tracking\nConfirmation")) << labels.join('|').toStdString();
    // The switch starts at 0 because SetUp turned the preference off before the page was made.
    EXPECT_EQ(confirmation->GetState(), 0);

    mPreferences->SetSceneAutoTrackingConfirmation(1);
    EXPECT_TRUE(WaitOnGui([&] { return confirmation->GetState() == 1; }));
    // The first half went from preference to switch and this one goes back. Both directions are
    // needed, or the switch and the stored preference would drift apart.
    confirmation->SetState(0);
    EXPECT_TRUE(WaitOnGui([&] { return !mPreferences->GetBoolPreference(PREF_SCENE_AUTO_TRACKING_CONFIRMATION); }));

    // A page made while the preference is on starts with its switch on.
    mPreferences->SetSceneAutoTrackingConfirmation(1);
    mHolder.reset();
    ASSERT_NO_FATAL_FAILURE(MakePage());
    // Read without waiting for a change: the new page must take the preference's present value
    // when it is made, as no later report may come to correct it.
    EXPECT_EQ(mPage->AutoTrackingConfirmationSwitch()->GetState(), 1);
}
} // namespace ScenesUpdateFormTest
