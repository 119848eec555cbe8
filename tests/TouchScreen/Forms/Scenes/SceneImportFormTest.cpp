// The scene import page rendered offscreen in a form holder over the
// clients the UI manager holder makes, on a running core with this
// process's real rack and surface scene managers (their scenes in a
// temporary folder) and stand-ins for the surface's show file manager and
// scene import manager, which the test answers for as the surface does.
// Shows are chosen through the real show select popup; scenes are dragged
// out of the show list as a user drags them (the platform's drag loop is
// played by the test) and dropped with real drop events; what the page
// asks of the surface is read back from the import manager's stand-in.
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"

#include "../FormTestControlData.h"
#include "../PopupReading.h"
#include "SceneListDragging.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/Protocol/SceneImportManagerProtocol.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/Protocol/ScenesScreenProtocol.h"
#include "QVTCommon/Protocol/ShowFileManagerProtocol.h"
#include "QVTCommon/QVTSceneStorageManager/QVTSceneStorageManager.h"
#include "QVTCommon/RirizOdu/StageBoxScene.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QVTCommon/Surface/SurfaceScene.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneImportManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"
#include "Surface/Core/SurfaceSceneManager/QVTSurfaceSceneManager.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenTypes.h"
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SceneImportFormTestDetail
{
using UIH = cUIManagerHolder;
namespace SIMP = SceneImportManagerProtocol;
namespace SFM = ShowFileManagerProtocol;

using SceneListDragging::DragRow;
using SceneListDragging::DropEvents;

// Local scenes as the fixture stores them before the managers start.
constexpr UWORD HELD_SCENE = 2;         // rack data, "Drums"
// Scene constants count from 0 while the lists caption rows from 1, so index 2 reads "3)  Drums"
// and this one is row 5. The locked target case needs this scene's lock flag, and HeadersRead
// waits for it as proof that the rack's files were read.
constexpr UWORD LOCKED_SCENE = 4;       // rack data, locked, "Encore"
// Stored without a name, so the overwrite question about it quotes an empty name. It shows that
// data on the surface alone is enough for the page to ask.
constexpr UWORD SURFACE_ONLY_SCENE = 11; // surface data only
// Scenes of the stored show: 3 holds data and an embedded recall, 6 is empty;
// the others hold data.
constexpr UWORD SHOW_EMBEDDED_SCENE = 3;
// ShowHeader gives this scene a name but no data, so a refusal to import it can come only from the
// data flag.
constexpr UWORD SHOW_EMPTY_SCENE = 6;

// Fixture shared by every test. SetUp brings up the units, then the holder's clients, then the
// page, each resting on the one before, and TearDown takes them down in the opposite direction.
// Tests act through the helpers below: choose or open a show, drag with Import, answer with
// FromManager, and read the outcome from ImportsAsked, Displayed and the form's pending source and
// target.
class SceneImportFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        RegisterTouchScreenTypesOnce();
        // The scaling factor is global to the process, so the old value is kept for TearDown to
        // put back. At a factor of 1.0 the sizes the tests use do not depend on what an earlier
        // test had set.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        cProjectUIUtility::Init();
        // Made once and left in place: TearDown does not delete it, so later tests in the same
        // process find it set and skip this step.
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        mImages = std::make_unique<cFormTestSwitchImages>();

        // A holder left by an earlier test would already have its objects, so it goes first. The
        // factories below have to be in place before the Instance() call that follows StartUnits.
        UIH::DeleteInstance();
        // The held objects this page needs. Their factories are left alone, while the loop below
        // gives all the others a factory returning null, so no other client comes up looking for a
        // unit this test does not run.
        const std::set<int> made = {UIH::HELD_UI_ROLE_MANAGER,
                                    UIH::HELD_PREFERENCES_MANAGER_CLIENT,
                                    UIH::HELD_SCENE_MANAGER_INTERMEDIATE_CLIENT,
                                    UIH::HELD_SHOW_MANAGER_CLIENT,
                                    UIH::HELD_SCENE_IMPORT_MANAGER_CLIENT,
                                    UIH::HELD_NOTIFICATION_POPUP_PROXY};
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (made.count(which) == 0)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        ASSERT_NO_FATAL_FAILURE(StartUnits());
        UIH *holder = UIH::Instance();
        holder->InitialEnquiryComplete();
        {
            // Net objects are made and released under this lock throughout the fixture. The inner
            // block ends it before the waits further down, which tick the core.
            cSyscallPollLocker lock;
            mPermissions = std::make_unique<cPermissionProfiles>();
        }
        // These three pointers are borrowed from the holder. They are good until DeleteInstance in
        // TearDown, which is why the page that uses them is destroyed before that call.
        mScenes = holder->GetSceneManagerClient();
        mPreferences = holder->GetPreferencesManagerClient();
        mImport = holder->GetSceneImportManagerClient();
        ASSERT_NE(mScenes, nullptr);
        ASSERT_NE(mPreferences, nullptr);
        ASSERT_NE(mImport, nullptr);
        ASSERT_NE(holder->GetShowManagerClient(), nullptr);
        // The page's checks on a drop depend on the local headers: lock, data and name. Building
        // the page before they have arrived would let a test read blank scenes, so both the
        // headers and the link to the import manager are waited for.
        ASSERT_TRUE(Until([this] { return HeadersRead() && mImport->IsManagerFound(); }))
            << "the scene headers or the import manager never arrived";
        ASSERT_TRUE(cCoreRunner::Settle());
        // Each test starts with the overwrite question switched on. Tests that want an import sent
        // without it set the preference to 0 themselves.
        mPreferences->SetSceneImportConfirmation(1);

        // The holder takes over the form, so mForm is a plain pointer that dies with mHolder. The
        // window has to be shown and exposed before the tests click in it or ask for isVisible(),
        // which is false for children of a hidden window.
        mForm = new cSceneImportForm(mImport, FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(1024, 768));
        mHolder->AboutToShowForm();
        mHolder->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
        Settle();
        // One show is announced in advance so that ChooseUserShow finds exactly one row. It
        // reaches the show manager client rather than the page, so it survives a test replacing
        // the page.
        AddUserShow(QStringLiteral("Gig"));
    }
    void TearDown() override
    {
        // The page goes first because it uses the holder's clients, then the holder, then the
        // units those clients link to, and the core after all of them. Changing this order would
        // leave one layer pointing at another already gone.
        mHolder.reset();
        mPermissions.reset();
        UIH::DeleteInstance();
        // The factories belong to the class, not to the instance just deleted, so they are cleared
        // here. Otherwise the ones returning null would stay for the next test in this process.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        {
            // The block releases every net object under the lock and ends before the core itself
            // is reset. The storage managers are ordinary members destroyed after TearDown, so
            // they are still there while the rack and surface managers go.
            cSyscallPollLocker lock;
            mRack.reset();
            mSurface.reset();
            mNode.reset();
            mNeighbours.clear();
            mShowFiles.reset();
            mImportManager.reset();
        }
        mCore.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    void StartUnits()
    {
        mRackFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/RackScenes/");
        mSurfaceFiles = std::make_unique<cQVTSceneStorageManager>(mDir.path() + "/SurfaceScenes/");
        mRackStore = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Rack"), 0x1000, false, true);
        ASSERT_NO_FATAL_FAILURE(SaveRackScene(HELD_SCENE, "Drums", false));
        ASSERT_NO_FATAL_FAILURE(SaveRackScene(LOCKED_SCENE, "Encore", true));
        // Only the data flag is set. The name stays empty, which the overwrite case for this scene
        // relies on.
        cSurfaceScene surface;
        surface.mHeader.mHasData = true;
        ASSERT_TRUE(mSurfaceFiles->SaveScene(SURFACE_ONLY_SCENE, surface));
        // Held from here to the end of the method, since everything below makes net objects. The
        // file work above needs no lock.
        cSyscallPollLocker lock;
        mNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR);
        mRack = MakeNetObject<cQVTStageBoxSceneManager>(SceneManagerProtocol::RACK_OBJECT_NAME, nullptr, *mRackFiles,
                                                        *mRackStore);
        mSurface = MakeNetObject<cQVTSurfaceSceneManager>(SceneManagerProtocol::SURFACE_OBJECT_NAME, nullptr,
                                                          *mSurfaceFiles);
        mShowFiles = std::make_unique<cProbe>(SFM::OBJECT_NAME, SFM::NUMBER_OF_PARAMETERS);
        mImportManager = std::make_unique<cListener>(SIMP::OBJECT_NAME, SIMP::NUMBER_OF_PARAMETERS);
        // The other units' objects the holder's managers link to: the
        // system builder makes links in order, so a missing one would hold
        // back the scene client's.
        const std::pair<const char *, UWORD> neighbours[] = {
            {SceneManagerIntermediateProtocol::OBJECT_NAME, SceneManagerIntermediateProtocol::NUMBER_OF_PARAMETERS},
            {RoleManagerProtocol::RACK_OBJECT_NAME, 8},
            {RoleManagerProtocol::SURFACE_OBJECT_NAME, 4},
            {PreferencesManagerProtocol::OBJECT_NAME, 64}};
        for (const auto &neighbour : neighbours)
            mNeighbours.push_back(std::make_unique<cProbe>(neighbour.first, neighbour.second));
    }
    // Writes one rack scene with data to the temporary folder. It has to run before the rack's
    // scene manager is made, and its ASSERT means callers wrap it to stop on a failed save.
    void SaveRackScene(UWORD scene, const char *name, bool locked)
    {
        cStageBoxScene held;
        held.mHeader.mName = name;
        held.mHeader.mHasData = true;
        held.mHeader.mLocked = locked;
        ASSERT_TRUE(mRackFiles->SaveScene(scene, held));
    }
    // True once both units' scene clients have found their manager, are idle and have no fetch
    // pending for index 499, the last of the 500 scenes. State alone would let an idle client with
    // blank headers through, so the last condition also asks for content: the lock from a rack
    // file and the data flag from the surface file.
    bool HeadersRead() const
    {
        // The casts bring two different data classes to their common base, because a braced list
        // in a range-for needs a single element type.
        for (cSceneManagerIntermediateData *data :
             {static_cast<cSceneManagerIntermediateData *>(mScenes->GetRackData()),
              static_cast<cSceneManagerIntermediateData *>(mScenes->GetSurfaceDataObject())})
            if (!data->IsSceneManagerFound() || data->GetState() != cSceneManagerIntermediateData::STATE_IDLE ||
                data->IsHeaderFetchPending(499))
                return false;
        return mScenes->GetRackData()->GetSceneLocked(LOCKED_SCENE) &&
               mScenes->GetSurfaceDataObject()->GetSceneExistsWithData(SURFACE_ONLY_SCENE);
    }

    // Ticks and the GUI's queued calls until `done` holds.
    static bool Until(const std::function<bool()> &done)
    {
        // Each pass ticks the core, then runs the GUI's queued calls, then asks, so a message
        // delivered by the tick can already show in the answer of the same pass. Returns false
        // when the time limit passes, which is why callers wrap it in ASSERT_TRUE.
        return cCoreRunner::WaitWithEvents(
            [&] {
                cCoreRunner::Tick();
                QCoreApplication::processEvents();
                return done();
            },
            WaitLimits::ConditionMs());
    }
    // Lets pending work run out when there is no condition to wait for, above all before checking
    // that something did not happen. Several rounds are needed because a GUI call may post a
    // message whose delivery queues another GUI call; the last processEvents picks up what the
    // core's own settling queued.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            QCoreApplication::processEvents();
            cCoreRunner::Tick();
        }
        cCoreRunner::Settle();
        QCoreApplication::processEvents();
    }

    // A user show the show file manager announces.
    void AddUserShow(const QString &name)
    {
        // The key writes itself into a message in its wire form, and those bytes are then posted
        // as if the show file manager had sent them. Taking the form from sShowKey keeps the test
        // from repeating the layout by hand.
        cJTNetMessage message;
        sShowKey(name, SHOW_LOCATION_USER, 12, QStringLiteral("2026-12-30 20:00"))
            .PutShowKeyInMessage(message, SFM::P_SHOW_ADDED);
        const std::vector<UBYTE> payload(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        ASSERT_TRUE(cCoreRunner::Post(UIH::Instance()->GetShowManagerClient()->GetHandle(), SFM::P_SHOW_ADDED,
                                      payload, mShowFiles->GetHandle()));
        Settle();
    }
    static void Click(QWidget *widget, QPoint at = QPoint(5, 5))
    {
        // Settles after the click, so callers can check its effect on the next line without
        // waiting. The default point suits buttons; a click on a list row passes its own.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    // "Select Show", the user location, its first show, Ok.
    void ChooseUserShow()
    {
        // Needs the button enabled, and the page disables it while a show is opening. A test can
        // therefore choose again only after a result has ended the previous opening.
        ASSERT_TRUE(mForm->LoadShowButton()->isEnabled());
        Click(mForm->LoadShowButton());
        cShowSelectForm *popup = mForm->ShowSelectPopup();
        ASSERT_TRUE(popup->IsDisplaying());
        popup->LocationList()->SetCurrentIndex(1);
        Settle();
        ASSERT_EQ(popup->ShowsList()->Count(), 1);
        const int height = popup->ShowsList()->GetItemHeight();
        // Half an item height down is the middle of the first row, clear of the border with the
        // next. Ok is checked afterwards because it has to be enabled by this selection.
        Click(popup->ShowsList(), QPoint(popup->ShowsList()->width() / 3, height / 2));
        ASSERT_TRUE(popup->OkButton()->isEnabled());
        Click(popup->OkButton());
        ASSERT_FALSE(popup->IsDisplaying());
    }
    std::vector<sReceived> Requests(UWORD method) { return mImportManager->ReceivedWithMethod(method); }
    void FromManager(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mImport->GetHandle(), method, payload, mImportManager->GetHandle()));
    }
    // Names use the index from 0, so scene 0 is "Show 0" and is listed as "1)  Show 0". Scene 3
    // has data and an embedded recall, scene 6 neither, and any other scene data alone.
    static cSceneHeader ShowHeader(UWORD scene)
    {
        cSceneHeader header;
        header.mName = "Show " + std::to_string(scene);
        header.mHasData = scene != SHOW_EMPTY_SCENE;
        header.mHasEmbeddedRecall = scene == SHOW_EMBEDDED_SCENE;
        return header;
    }
    // What the surface sends for an opened show: every header, then the result.
    void OpenShow()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseUserShow());
        // The total has to be exactly one, so this helper works once per test: after a second
        // request the count would be 2 and the wait would time out.
        ASSERT_TRUE(Until([&] { return Requests(SIMP::M_LOAD_SHOW).size() == 1; }));
        for (UWORD scene = 0; scene < SIMP::NUMBER_OF_SCENES; ++scene)
        {
            // Each header travels under its own parameter, the first one's number plus the scene
            // index, so scene 6 goes to P_FIRST_SCENE_HEADER + 6.
            cJTNetMessage message;
            ShowHeader(scene).CreateJTNetMessage(message);
            ASSERT_NO_FATAL_FAILURE(FromManager(
                UWORD(SIMP::P_FIRST_SCENE_HEADER + scene),
                std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength())));
        }
        // The result follows the headers because it is what ends the opening. By the time the page
        // fills its list, all the names and flags are with the client.
        ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_LOAD_SHOW_RESULT, {SIMP::LOAD_SHOW_OK}));
        ASSERT_TRUE(Until([&] { return mForm->ShowScenesList()->Count() == SIMP::NUMBER_OF_SCENES; }));
    }

    // A point on the local list `fraction` of the way down row `row`, the
    // list scrolled so that the row shows.
    QPoint OnLocalRow(int row, double fraction) const
    {
        // Scrolls as well as computes. Row 300 asks for an offset of 298 rows, so at a fraction of
        // 0.25 the point lies 2.25 rows plus 2 pixels below the top of the list. Rows 0 to 2 need
        // no scrolling. The offset is read back rather than assumed, so the point stays right if
        // validation near the end of the list changes it.
        cDragAndDropScenesListboxWidget *list = mForm->LocalScenesList();
        const int height = list->GetItemHeight();
        list->SetPixelsOffset(list->ValidateThisOffset(std::max(0, (row - 2) * height)));
        return QPoint(list->width() / 3, row * height + int(fraction * height) + 2 - list->GetPixelsOffset());
    }
    // Show scene `from` dragged onto the local row `row`.
    void Import(UWORD from, int row, double fraction = 0.25)
    {
        // The list is scrolled and the point fixed before the drag begins; the drop then uses the
        // same point. The show list holds its scenes in index order, so the scene number doubles
        // as the row to drag.
        const QPoint at = OnLocalRow(row, fraction);
        const auto drop = [&](const QMimeData *data) { DropEvents(mForm->LocalScenesList(), at, data); };
        ASSERT_NO_FATAL_FAILURE(DragRow(mForm->ShowScenesList(), from, drop));
        Settle();
    }
    // The imports the surface was asked for, as (source, target).
    std::vector<std::pair<int, int>> ImportsAsked()
    {
        // The payload is two 16-bit numbers, high byte first: 01 C2 01 2C reads as source 450 and
        // target 300. A request of any other length is left out, so a malformed one appears as a
        // missing import and fails the count the test waits for.
        std::vector<std::pair<int, int>> asked;
        for (const sReceived &r : Requests(SIMP::M_IMPORT_SCENE))
            if (r.mPayload.size() == 4)
                asked.emplace_back((r.mPayload[0] << 8) | r.mPayload[1], (r.mPayload[2] << 8) | r.mPayload[3]);
        return asked;
    }
    // Finds the button by its caption among the popup's children, so a test fails if the popup
    // offers different choices. A popup that is absent or hidden fails first, before anything is
    // clicked.
    void Answer(cPopupMessage *popup, const char *caption) const
    {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsDisplaying());
        for (cSwitchWidget *button : popup->findChildren<cSwitchWidget *>())
            if (button->GetLabelText() == QLatin1String(caption))
            {
                Click(button);
                return;
            }
        FAIL() << "no button " << caption;
    }
    // The popups of the page on show.
    std::vector<cPopupMessage *> Displayed() const
    {
        // Lists the page's message popups in a fixed order, leaving out the show select popup.
        // Null is allowed for, so the helper can be called before a popup has been made. Tests use
        // the size to prove that exactly one message, or none, is up.
        std::vector<cPopupMessage *> shown;
        for (cPopupMessage *popup : {mForm->PermissionPopup(), mForm->LoadShowDiskErrorPopup(),
                                     mForm->LoadShowInvalidVersionPopup(), mForm->ImportDiskErrorPopup(),
                                     mForm->EmptyScenePopup(), mForm->SceneLockedPopup(), mForm->OverwritePopup()})
            if (popup != nullptr && popup->IsDisplaying())
                shown.push_back(popup);
        return shown;
    }
    // Paints onto a black image of a given size, so two items painted at the same size can be
    // compared pixel by pixel.
    static QImage Paint(cAbstractListItem &item, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QRect rect(QPoint(0, 0), size);
        item.CustomPaint(painter, rect);
        return image;
    }

    // Declared first and made with the fixture, so the core runs before SetUp starts any unit.
    // Members are destroyed in reverse order, so it would also outlast the others if SetUp stopped
    // early.
    std::unique_ptr<cCoreRunner> mCore{new cCoreRunner};
    SceneListDragging::cPlayedDrags mDrags;
    // Stands before the storage managers that write into it, so the folder is removed after they
    // are gone.
    QTemporaryDir mDir;
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cQVTSceneStorageManager> mRackFiles;
    std::unique_ptr<cQVTSceneStorageManager> mSurfaceFiles;
    std::unique_ptr<cNonVolatileStorageManager> mRackStore;
    // This and the other net objects are reset in TearDown under the lock rather than left to the
    // fixture's destructor, which runs after the core has gone.
    tNetObjectPtr<cSystemBusyStatusNode> mNode;
    tNetObjectPtr<cQVTStageBoxSceneManager> mRack;
    tNetObjectPtr<cQVTSurfaceSceneManager> mSurface;
    std::unique_ptr<cProbe> mShowFiles;
    std::unique_ptr<cListener> mImportManager;
    std::vector<std::unique_ptr<cProbe>> mNeighbours;
    std::unique_ptr<cPermissionProfiles> mPermissions;
    // Borrowed from the holder, as are the next two; nothing here deletes them.
    cSceneManagerIntermediateClient *mScenes = nullptr;
    cPreferencesManagerClient *mPreferences = nullptr;
    cSceneImportManagerClient *mImport = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cSceneImportForm *mForm = nullptr; // the holder's
};

TEST_F(SceneImportFormTest, APageWithoutAShowOffersSelectShowOverAnEmptyDisabledList)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("SceneImportForm"));
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"SceneImportForm"});
    EXPECT_EQ(mForm->LocalScenesLabel()->GetText(), QStringLiteral("Local Scenes"));
    // Every scene slot is listed, stored or not: three scenes on disk still give 500 rows.
    ASSERT_EQ(mForm->LocalScenesList()->Count(), 500);
    EXPECT_EQ(mForm->LocalScenesList()->GetItemDescriptionAtIndex(HELD_SCENE), QStringLiteral("3)  Drums"));
    EXPECT_EQ(mForm->LoadShowButton()->GetLabelText(), QStringLiteral("Select Show"));
    EXPECT_TRUE(mForm->LoadShowButton()->isEnabled());
    EXPECT_EQ(mForm->ShowScenesLabel()->GetText(), QStringLiteral("No Show Selected"));
    EXPECT_EQ(mForm->LoadShowLabel()->GetText(), QStringLiteral("No Show Selected"));
    EXPECT_TRUE(mForm->LoadShowLabel()->isVisible());
    EXPECT_EQ(mForm->ShowScenesList()->Count(), 0);
    EXPECT_FALSE(mForm->ShowScenesList()->isEnabled());
    EXPECT_GE(mForm->LocalScenesList()->width(), 314);
    EXPECT_GE(mForm->ShowScenesList()->width(), 314);
    EXPECT_EQ(mForm->LoadShowCover()->GetPermission(), PERMISSION_33_SCENE_EDIT);
    namespace SSP = ScenesScreenProtocol;
    // Both lists can be driven from outside the page, each through an object called "Pr " followed
    // by the name in the protocol. The null check is an ASSERT because the next line reads the
    // name through that pointer.
    for (const auto &driver : {std::make_pair(mForm->LocalListDriver(), SSP::SCENE_IMPORT_LOCAL_LIST_NAME),
                               std::make_pair(mForm->ShowListDriver(), SSP::SCENE_IMPORT_SHOW_LIST_NAME)})
    {
        ASSERT_NE(driver.first->GetAudioObject(), nullptr);
        EXPECT_EQ(QString::fromLatin1(driver.first->GetAudioObject()->GetName()),
                  QStringLiteral("Pr ") + QString::fromLatin1(driver.second));
    }
}

TEST_F(SceneImportFormTest, ChoosingAShowAsksForItAndAnOpenedShowListsItsScenesWithoutEmbeddedMarks)
{
    // The steps of OpenShow are written out here because the state between choosing and the result
    // is part of the test: the label reads as opening, and the button is disabled so that no
    // second show can be chosen meanwhile.
    ASSERT_NO_FATAL_FAILURE(ChooseUserShow());
    EXPECT_EQ(mForm->ShowScenesLabel()->GetText(), QStringLiteral("Selected Show: Gig"));
    EXPECT_EQ(mForm->LoadShowLabel()->GetText(), QStringLiteral("Opening Show..."));
    EXPECT_TRUE(mForm->LoadShowLabel()->isVisible());
    EXPECT_FALSE(mForm->LoadShowButton()->isEnabled());
    ASSERT_TRUE(Until([&] { return Requests(SIMP::M_LOAD_SHOW).size() == 1; }));
    const std::vector<UBYTE> key = Requests(SIMP::M_LOAD_SHOW)[0].mPayload;
    // The request carries the show's key in its fixed-length form, which begins with the name. The
    // length is asserted first because the next line reads three bytes from the payload.
    ASSERT_EQ(key.size(), size_t(sShowKey::MESSAGE_LENGTH));
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(key.data()), 3), "Gig");

    for (UWORD scene = 0; scene < SIMP::NUMBER_OF_SCENES; ++scene)
    {
        cJTNetMessage message;
        ShowHeader(scene).CreateJTNetMessage(message);
        ASSERT_NO_FATAL_FAILURE(
            FromManager(UWORD(SIMP::P_FIRST_SCENE_HEADER + scene),
                        std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength())));
    }
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_LOAD_SHOW_RESULT, {SIMP::LOAD_SHOW_OK}));
    ASSERT_TRUE(Until([&] { return mForm->ShowScenesList()->Count() == 500; }));
    cDragAndDropScenesListboxWidget *list = mForm->ShowScenesList();
    EXPECT_TRUE(mForm->LoadShowButton()->isEnabled());
    EXPECT_TRUE(list->isEnabled());
    EXPECT_FALSE(mForm->LoadShowLabel()->isVisible());
    EXPECT_EQ(mForm->ShowScenesLabel()->GetText(), QStringLiteral("Selected Show: Gig"));
    EXPECT_EQ(list->GetItemDescriptionAtIndex(0), QStringLiteral("1)  Show 0"));
    EXPECT_EQ(list->GetItemDescriptionAtIndex(499), QStringLiteral("500)  Show 499"));

    // The row of the scene with an embedded recall looks as it would
    // without one, and the mark would show.
    auto *row = dynamic_cast<cSceneHeaderListWidgetPainter *>(list->GetItemAtIndex(SHOW_EMBEDDED_SCENE));
    // The list hands out its items by a base type, so the cast yields null if the row is of
    // another kind, and painting it would then dereference null.
    ASSERT_NE(row, nullptr);
    const QSize size(list->width() - 20, list->GetItemHeight());
    cSceneHeader with = ShowHeader(SHOW_EMBEDDED_SCENE);
    cSceneHeader without = with;
    without.mHasEmbeddedRecall = false;
    // Two painters made directly from headers that differ in the recall flag alone. They serve as
    // references for the row the page built, at the same index and size.
    cSceneHeaderListWidgetPainter marked(SHOW_EMBEDDED_SCENE, with);
    cSceneHeaderListWidgetPainter unmarked(SHOW_EMBEDDED_SCENE, without);
    const QImage shown = Paint(*row, size);
    // Without this check the comparison below would pass even if the recall mark were drawn
    // nowhere, and would prove nothing about the page.
    ASSERT_NE(Paint(marked, size), Paint(unmarked, size)) << "the mark draws nothing";
    EXPECT_EQ(shown, Paint(unmarked, size));
}

TEST_F(SceneImportFormTest, AShowThatCannotBeOpenedLeavesNoShowSelectedAndSaysWhy)
{
    struct sCase
    {
        const char *mName;
        UBYTE mResult;
        const char *mText;
    };
    const sCase cases[] = {{"disk error", SIMP::LOAD_SHOW_DISK_ERROR, "Unable to open show due to a disk error"},
                           {"wrong version", SIMP::LOAD_SHOW_INVALID_VERSION, "Invalid show version"}};
    // The cases share one page. Each failed result enables the button again, which lets the next
    // round choose a show, and each popup is answered so that the next round counts only its own.
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_NO_FATAL_FAILURE(ChooseUserShow());
        ASSERT_FALSE(mForm->LoadShowButton()->isEnabled());
        // No headers are sent before the result, as the show could not be read. The list has to
        // stay empty and disabled.
        ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_LOAD_SHOW_RESULT, {c.mResult}));
        ASSERT_TRUE(Until([&] { return mForm->LoadShowButton()->isEnabled(); }));
        EXPECT_EQ(mForm->ShowScenesLabel()->GetText(), QStringLiteral("No Show Selected"));
        EXPECT_EQ(mForm->LoadShowLabel()->GetText(), QStringLiteral("No Show Selected"));
        EXPECT_TRUE(mForm->LoadShowLabel()->isVisible());
        EXPECT_EQ(mForm->ShowScenesList()->Count(), 0);
        EXPECT_FALSE(mForm->ShowScenesList()->isEnabled());
        const std::vector<cPopupMessage *> shown = Displayed();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(PopupTexts(shown[0]), (QStringList{"Error Opening", c.mText}));
        ASSERT_NO_FATAL_FAILURE(Answer(shown[0], "OK"));
    }

    // A result the page does not know is traced and changes nothing.
    cTraceCollector traces;
    // This case stands last because the button stays disabled after it, so no further show could
    // be chosen. The trace collector is made just before, so its count covers this result alone.
    ASSERT_NO_FATAL_FAILURE(ChooseUserShow());
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_LOAD_SHOW_RESULT, {7}));
    ASSERT_TRUE(Until([&] { return traces.Count(QStringLiteral("Unhandled load show response.")) == 1; }));
    EXPECT_FALSE(mForm->LoadShowButton()->isEnabled());
    EXPECT_EQ(mForm->LoadShowLabel()->GetText(), QStringLiteral("Opening Show..."));
    EXPECT_TRUE(Displayed().empty());
}

TEST_F(SceneImportFormTest, ADropTargetsTheRowUnderItsUpperHalfAndTheNextRowUnderItsLowerHalf)
{
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    // Three quarters down row 7 is past its middle, so the target is index 8, captioned 9. That
    // scene is empty, so the import goes out without a question even though confirmation is on.
    ASSERT_NO_FATAL_FAILURE(Import(1, 7, 0.75));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 1; }));
    EXPECT_EQ(ImportsAsked()[0], std::make_pair(1, 8)) << "shown as scene 9";
    // Source and target are kept while the request is out, and go back to NO_SCENE when the result
    // arrives. A test can therefore wait for the target to clear as a sign that the page has
    // handled the answer.
    EXPECT_EQ(mForm->PendingSource(), 1);
    EXPECT_EQ(mForm->PendingTarget(), 8);
    EXPECT_TRUE(Displayed().empty());
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {SIMP::IMPORT_SCENE_OK}));
    ASSERT_TRUE(Until([&] { return mForm->PendingTarget() == cSceneImportForm::NO_SCENE; }));
    EXPECT_EQ(mForm->PendingSource(), cSceneImportForm::NO_SCENE);
    EXPECT_TRUE(Displayed().empty());

    // Far down the list, on the upper half of a row.
    ASSERT_NO_FATAL_FAILURE(Import(450, 300, 0.25));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 2; }));
    EXPECT_EQ(ImportsAsked()[1], std::make_pair(450, 300));
}

TEST_F(SceneImportFormTest, TheChecksBeforeAnImport)
{
    struct sCase
    {
        const char *mName;
        UWORD mFrom;
        int mTo;
        bool mConfirm;
        QStringList mPopup; // empty: imported at once
    };
    // The table also pins the order of the checks. An empty source onto a locked target reports
    // the empty scene, so that check comes before the lock. The locked case runs with confirmation
    // off, so the preference does not open a way round the lock.
    const sCase cases[] = {
        {"empty show scene", SHOW_EMPTY_SCENE, 9, true, {"Scene Empty", "Unable to import an empty scene"}},
        {"empty show scene onto a locked one", SHOW_EMPTY_SCENE, LOCKED_SCENE, false,
         {"Scene Empty", "Unable to import an empty scene"}},
        {"locked target", 1, LOCKED_SCENE, false,
         {"Scene Locked", "Unable to import scene because", "scene \"Encore\" is locked"}},
        {"rack scene with data", 1, HELD_SCENE, true,
         {"Overwrite Scene?", "This will overwrite scene \"Drums\".", "Continue?"}},
        {"surface scene with data", 1, SURFACE_ONLY_SCENE, true,
         {"Overwrite Scene?", "This will overwrite scene \"\".", "Continue?"}},
        {"scene with data, no question wanted", 1, HELD_SCENE, false, {}},
        {"empty local scene", 1, 9, true, {}},
    };
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    size_t asked = 0;
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        mPreferences->SetSceneImportConfirmation(c.mConfirm ? 1 : 0);
        Settle();
        // Import settles before returning, so a popup raised by the drop is already up on the next
        // line. That is why the refused cases need no wait.
        ASSERT_NO_FATAL_FAILURE(Import(c.mFrom, c.mTo));
        if (c.mPopup.isEmpty())
        {
            ASSERT_TRUE(Until([&] { return ImportsAsked().size() == asked + 1; }));
            EXPECT_EQ(ImportsAsked().back(), std::make_pair(int(c.mFrom), c.mTo));
            ++asked;
            EXPECT_TRUE(Displayed().empty());
            // The accepted import is answered before the next case starts, so that its pending
            // source and target do not carry over.
            ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {SIMP::IMPORT_SCENE_OK}));
            ASSERT_TRUE(Until([&] { return mForm->PendingTarget() == cSceneImportForm::NO_SCENE; }));
            continue;
        }
        const std::vector<cPopupMessage *> shown = Displayed();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(PopupTexts(shown[0]), c.mPopup);
        Settle();
        EXPECT_EQ(ImportsAsked().size(), asked) << "nothing sent while the popup shows";
        // The overwrite popup is the one question and is answered "No"; the others are messages
        // with an "OK". After either, the request count must not have moved.
        const bool question = shown[0] == mForm->OverwritePopup();
        ASSERT_NO_FATAL_FAILURE(Answer(shown[0], question ? "No" : "OK"));
        Settle();
        EXPECT_EQ(ImportsAsked().size(), asked);
        // The cleared target is checked after the locked message and after "No". For the empty
        // scene message the case checks only that nothing was sent.
        if (shown[0] != mForm->EmptyScenePopup())
            EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);
    }
}

TEST_F(SceneImportFormTest, YesToTheOverwriteQuestionImportsThePendingScene)
{
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    // Confirmation is on from SetUp and the target holds data, so this drop raises the question
    // instead of sending at once. Source 5 has to be remembered until "Yes" is pressed, because
    // the drag is over by then.
    ASSERT_NO_FATAL_FAILURE(Import(5, HELD_SCENE));
    cPopupMessage *first = mForm->OverwritePopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PopupButtons(first), (QStringList{"Yes", "No"}));
    ASSERT_NO_FATAL_FAILURE(Answer(first, "Yes"));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 1; }));
    EXPECT_EQ(ImportsAsked()[0], std::make_pair(5, int(HELD_SCENE)));

    // The surface finds the scene locked meanwhile: the page says so.
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {SIMP::IMPORT_SCENE_LOCKED}));
    ASSERT_TRUE(
        Until([&] { return mForm->SceneLockedPopup() != nullptr && mForm->SceneLockedPopup()->IsDisplaying(); }));
    // The result is a single byte with no scene number, so the name in the message can come only
    // from the target the page remembered. The rack file has this scene unlocked, which shows that
    // the page reports the surface's answer and not its own check.
    EXPECT_EQ(PopupTexts(mForm->SceneLockedPopup()),
              (QStringList{"Scene Locked", "Unable to import scene because", "scene \"Drums\" is locked"}));
    EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);
}

TEST_F(SceneImportFormTest, ImportResultsAreReportedAndClearThePendingImport)
{
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    mPreferences->SetSceneImportConfirmation(0);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Import(1, 9));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 1; }));
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {SIMP::IMPORT_SCENE_DISK_ERROR}));
    ASSERT_TRUE(Until([&] { return mForm->ImportDiskErrorPopup()->IsDisplaying(); }));
    EXPECT_EQ(PopupTexts(mForm->ImportDiskErrorPopup()),
              (QStringList{"Error Importing", "Unable to import scene due to a disk error"}));
    EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);
    // The message is closed before the next drop, so that the empty Displayed() at the end speaks
    // for the second import alone.
    ASSERT_NO_FATAL_FAILURE(Answer(mForm->ImportDiskErrorPopup(), "OK"));

    cTraceCollector traces;
    ASSERT_NO_FATAL_FAILURE(Import(1, 10));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 2; }));
    // An unknown import result still clears the pending import, unlike an unknown show result,
    // which leaves the page opening.
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {9}));
    ASSERT_TRUE(Until([&] { return traces.Count(QStringLiteral("Unhandled import scene response.")) == 1; }));
    EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);
    EXPECT_TRUE(Displayed().empty());
}

TEST_F(SceneImportFormTest, ADropOutsideTheRolesRangeIsIgnored)
{
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    cUIRoleManager *roles = UIH::Instance()->GetUIRoleManager();
    sRoleProfile profile;
    // Both ends of the range belong to it: scenes 0 to 9 are allowed and scene 10 is the first one
    // refused.
    profile.mAllowedScenesStart = 0;
    profile.mAllowedScenesEnd = 9;
    roles->PostRoleProfile(1, profile);
    roles->PostCurrentRoleID(1);
    // The role reaches the list by way of the core, so the drops wait until the list knows the new
    // last scene. Dropping earlier would test the old range.
    ASSERT_TRUE(Until([&] { return mForm->LocalScenesList()->GetAllowedLastScene() == 9; }));
    EXPECT_TRUE(mForm->LocalScenesList()->IsItemAppearingInactive(20));
    EXPECT_FALSE(mForm->LocalScenesList()->IsItemAppearingInactive(9));

    // Row 20 lies plainly outside. The drop after it starts on an allowed row but resolves to
    // scene 10, so the range has to be applied to the computed target and not to the row under the
    // pointer.
    ASSERT_NO_FATAL_FAILURE(Import(1, 20));
    ASSERT_NO_FATAL_FAILURE(Import(1, 9, 0.75)); // the lower half of the last allowed row: scene 10
    Settle();
    EXPECT_TRUE(ImportsAsked().empty());
    EXPECT_TRUE(Displayed().empty()) << "refused without a word";
    EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);

    // The same drag onto the last allowed scene goes through, which shows that the two refusals
    // came from the range and not from the drag itself.
    ASSERT_NO_FATAL_FAILURE(Import(1, 9));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 1; }));
    EXPECT_EQ(ImportsAsked()[0], std::make_pair(1, 9));
}

TEST_F(SceneImportFormTest, WithoutSceneEditSelectShowIsCoveredAndADropExplains)
{
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    EXPECT_FALSE(mForm->LoadShowCover()->IsBlocking());
    // Refused after the show is open, since Select Show is covered without the permission and the
    // show could not be chosen then.
    mPermissions->Refuse({PERMISSION_33_SCENE_EDIT});
    ASSERT_TRUE(Until([&] { return mForm->LoadShowCover()->IsBlocking(); }));
    EXPECT_TRUE(mForm->SetupMenu()->IsPermissionGuarded());

    // The cover blocks the button, but drops still reach the local list, so the page has to check
    // the permission on the drop itself. Scene 9 is empty and unlocked, which leaves the
    // permission as the reason to refuse.
    ASSERT_NO_FATAL_FAILURE(Import(1, 9));
    cPopupMessage *refusal = mForm->PermissionPopup();
    ASSERT_TRUE(refusal->IsDisplaying());
    EXPECT_EQ(PopupTexts(refusal),
              (QStringList{"User Permissions", "Current user does not have permission to modify these settings"}));
    ASSERT_NO_FATAL_FAILURE(Answer(refusal, "OK"));
    Settle();
    EXPECT_TRUE(ImportsAsked().empty());
    EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);
}

TEST_F(SceneImportFormTest, OnlyARowDraggedOutOfTheShowListIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    // With the question off, any drop wrongly accepted would go straight out as an import and show
    // up in ImportsAsked.
    mPreferences->SetSceneImportConfirmation(0);
    Settle();
    cTraceCollector traces;
    // Every drop in this test lands on the upper half of row 9, an empty unlocked scene, so the
    // target gives no reason to refuse.
    const QPoint at = OnLocalRow(9, 0.25);

    // Two bytes of text from another program: no drag of this program runs.
    QMimeData foreign;
    // The bytes 00 01 form a valid row index, 1, so only the origin of the drag can rule this drop
    // out. The length is given explicitly because the text starts with a zero byte and would
    // otherwise be taken as empty.
    foreign.setData("text/plain", QByteArray("\x00\x01", 2));
    DropEvents(mForm->LocalScenesList(), at, &foreign);

    // A row of another scene list of this program.
    cDragAndDropScenesListboxWidget other(0, nullptr);
    // A second list with dragging enabled and five rows. Row 1 exists in the show list too, so its
    // data would pass as a source if the page looked at the data alone.
    other.resize(314, 400);
    other.mDragEnabled = true;
    for (int i = 0; i < 5; ++i)
        other.AddItemLater(QStringLiteral("Row %1").arg(i));
    other.UpdateingListIsComplete();
    ASSERT_NO_FATAL_FAILURE(
        DragRow(&other, 1, [&](const QMimeData *data) { DropEvents(mForm->LocalScenesList(), at, data); }));

    // A drag of the show list whose data is not a row index.
    const std::pair<const char *, QByteArray> bad[] = {{"one byte", QByteArray("\x01", 1)},
                                                       {"three bytes", QByteArray("\x00\x01\x00", 3)},
                                                       {"empty", QByteArray()}};
    for (const auto &data : bad)
    {
        SCOPED_TRACE(data.first);
        QMimeData mime;
        mime.setData("text/plain", data.second);
        // A genuine drag of the show list is running, but the drop is handed the altered data in
        // place of the drag's own. The origin is therefore right and the length of the data is
        // what gets tested.
        ASSERT_NO_FATAL_FAILURE(DragRow(mForm->ShowScenesList(), 1, [&](const QMimeData *) {
            DropEvents(mForm->LocalScenesList(), at, &mime);
        }));
    }
    // A row index past the show's scenes, from the show list itself.
    QMimeData beyond;
    // High byte first, 01 F4 is 500, one past the last scene index of 499. The length is right, so
    // this drop gets as far as the range check, which traces it.
    beyond.setData("text/plain", QByteArray("\x01\xF4", 2));
    ASSERT_NO_FATAL_FAILURE(DragRow(mForm->ShowScenesList(), 1, [&](const QMimeData *) {
        DropEvents(mForm->LocalScenesList(), at, &beyond);
    }));
    Settle();
    EXPECT_TRUE(ImportsAsked().empty());
    EXPECT_TRUE(Displayed().empty());
    EXPECT_EQ(mForm->PendingTarget(), cSceneImportForm::NO_SCENE);
    // The trace names the target as well, so the drop position was worked out before the number
    // was refused. One trace in all means the earlier drops did not produce this message.
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Scene Import Number. From: 500 To: 9")), 1);

    // The same drag with its own data is taken.
    ASSERT_NO_FATAL_FAILURE(Import(1, 9));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 1; }));
    EXPECT_EQ(ImportsAsked()[0], std::make_pair(1, 9));
}

TEST_F(SceneImportFormTest, TheSetupSwitchFollowsTheConfirmationPreferenceBothWays)
{
    cSwitchWidget *toggle = mForm->ConfirmationSwitch();
    EXPECT_EQ(mForm->SetupMenu()->GetMenuPanel()->isAncestorOf(toggle), true);
    // The preference was set before the page was made, so this shows that the switch picks up the
    // present value and not just later changes.
    ASSERT_TRUE(Until([&] { return toggle->GetState() == 1; }));
    mPreferences->SetSceneImportConfirmation(0);
    ASSERT_TRUE(Until([&] { return toggle->GetState() == 0; }));
    // Sets the switch itself, the opposite direction from the step above, and the preference is
    // then read back from the client.
    toggle->SetState(1);
    Settle();
    EXPECT_TRUE(mPreferences->GetBoolPreference(PREF_SCENE_IMPORT_CONFIRMATION));
}
// The surface's rotary, as the touch screen's manager holds it.
class cRotaryManager : public cExternalControllerManagerBase
{
public:
    // The test makes a probe under this same name, so the manager has an object to link to.
    const char *GetExternalControlNetObjectName() const override { return "Scene Import Test Rotary"; }
};

// The page's messages and the show select popup stand on a blocking layer,
// so the rotary lets go of the list it scrolled while they show, as every
// blocking popup of a form makes it; closing the show select lets it go too.
TEST_F(SceneImportFormTest, TheRotaryLetsGoOfItsListWhileAMessageOrTheShowSelectBlocksThePage)
{
    cRotaryManager rotary;
    std::unique_ptr<cProbe> surfaceRotary;
    {
        cSyscallPollLocker lock;
        surfaceRotary = std::make_unique<cProbe>(rotary.GetExternalControlNetObjectName(), 8);
    }
    // Static because the form's control data refers to it by pointer, so it has to outlive the
    // page. It is initialised once per process, and the manager pointer is therefore set and
    // cleared separately on each run.
    static cControlData::cControlDataInternal record{nullptr, cControlData::CONTROL_FLAG_EXTERNAL_CONNECT,
                                                     TOUCHSCREEN_PROCESSING, nullptr};
    record.mExternalControllerManager = &rotary;
    // The page and its drivers go before the manager they hold.
    const auto release = qScopeGuard([&] {
        // Runs on every way out, including a failed ASSERT. The guard is declared after the rotary
        // and its probe, so it fires while both still exist; the page is gone before the manager
        // pointer is cleared and the probe released under the lock.
        mHolder.reset();
        record.mExternalControllerManager = nullptr;
        cSyscallPollLocker lock;
        surfaceRotary.reset();
    });
    // The page from SetUp was made without a rotary, so it is replaced by one whose control data
    // names the manager. mForm has to be set anew because the old form went with its holder.
    mHolder.reset();
    mForm = new cSceneImportForm(mImport, cControlData(&record), nullptr);
    mHolder = std::make_unique<cFormHolder>(cControlData(&record), mForm, QSize(1024, 768));
    mHolder->AboutToShowForm();
    mHolder->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
    Settle();
    ASSERT_NO_FATAL_FAILURE(OpenShow());
    // Scene 2 holds data, so the question is answered first. This leaves an import pending, which
    // the locked result further down needs for its message.
    ASSERT_NO_FATAL_FAILURE(Import(5, HELD_SCENE));
    ASSERT_NO_FATAL_FAILURE(Answer(mForm->OverwritePopup(), "Yes"));
    ASSERT_TRUE(Until([&] { return ImportsAsked().size() == 1; }));

    // The user touches the local list: the rotary scrolls it.
    cDragAndDropScenesListboxWidget *local = mForm->LocalScenesList();
    // Detaches whatever the earlier clicks and drags may have connected, so the check below proves
    // that the signal made the connection.
    rotary.DisconnectCurrentWidget();
    emit local->ConnectionRequested();
    ASSERT_EQ(rotary.GetCurrentWidget(), local);

    // The surface finds the target locked: the page says so.
    ASSERT_NO_FATAL_FAILURE(FromManager(SIMP::P_IMPORT_SCENE_RESULT, {SIMP::IMPORT_SCENE_LOCKED}));
    ASSERT_TRUE(
        Until([&] { return mForm->SceneLockedPopup() != nullptr && mForm->SceneLockedPopup()->IsDisplaying(); }));
    // No wait is needed: the list has to be let go by the time the message is on show.
    EXPECT_EQ(rotary.GetCurrentWidget(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Answer(mForm->SceneLockedPopup(), "OK"));

    // Connected again, so that letting go when the show select popup opens is tested separately
    // from the message before it.
    emit local->ConnectionRequested();
    ASSERT_EQ(rotary.GetCurrentWidget(), local);
    Click(mForm->LoadShowButton());
    cShowSelectForm *popup = mForm->ShowSelectPopup();
    ASSERT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(rotary.GetCurrentWidget(), nullptr);
    // The popup's own list takes the rotary; Cancel lets it go.
    emit popup->ShowsList()->ConnectionRequested();
    ASSERT_EQ(rotary.GetCurrentWidget(), popup->ShowsList());
    Click(popup->CancelButton());
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(rotary.GetCurrentWidget(), nullptr);
}
} // namespace SceneImportFormTestDetail
