// The cue list editor rendered offscreen on a form holder, over the real
// scene client linked to the surface's real scene manager intermediate on a
// running core, whose cue list files live in a temporary scenes folder.
// Scenes are dragged out of the all-scenes list as a user drags them (the
// platform's drag loop is played by the test: the drops arrive while the
// drag runs) and dropped with real drop events; what the editor sends is
// read back from the surface and from the echo the client hears.
#include "TouchScreen/Forms/Scenes/ScenePlaylistForm.h"

#include "../PopupReading.h"
#include "CueListSurfaceRig.h"
#include "SceneListDragging.h"

#include "QVTCommon/Protocol/RoleManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/CueListWidgetManager.h"
#include "TouchScreen/Forms/Scenes/LoadPlaylistForm.h"
#include "TouchScreen/Forms/Scenes/ManagePlaylistForm.h"
#include "TouchScreen/Forms/Scenes/UpdatePlaylistForm.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <memory>
#include <QThread>
#include <string>
#include <vector>

namespace ScenePlaylistFormTestDetail
{
using UIH = cUIManagerHolder;

using SceneListDragging::DropEvents;

// Fixture that puts the editor on a holder above the base fixture's core and client. The helpers
// below play the user: they drag, tap, press and type through real Qt events, and the outcome is
// compared at the surface, at the client and in the rows. Checks that depend on the core must wait
// with Until or Becomes, because the answer comes back asynchronously.
class ScenePlaylistFormTest : public cCueListSurfaceFixture
{
protected:
    // Two tests lean on this one entry: the overwrite test expects scenes 3 and 4 to survive a
    // "No", and the load test expects exactly one name in the popup. A second stored list would
    // break the latter.
    tStoredLists StoredLists() const override { return {{QStringLiteral("Act 1"), {3, 4}}}; }
    // Of the holder's own objects only the role manager is made, its units'
    // role objects standing by; the scene client and the user profiles are
    // handed in.
    void BeforeClient() override
    {
        {
            // The core is already running, so the probes are made while it is held still. The
            // inner scope lets it go again before the holder is rebuilt.
            cSyscallPollLocker lock;
            mRackRoles = std::make_unique<cProbe>(RoleManagerProtocol::RACK_OBJECT_NAME, 8);
            mSurfaceRoles = std::make_unique<cProbe>(RoleManagerProtocol::SURFACE_OBJECT_NAME, 2);
        }
        // The old holder goes first, so that the Instance() call below builds a new one from the
        // factories set here.
        UIH::DeleteInstance();
        // Each slot but the role manager's gets a factory that returns null, so the new holder
        // makes no other object of its own.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            if (which != UIH::HELD_UI_ROLE_MANAGER)
                UIH::SetHeldObjectFactory(UIH::eHeldObject(which),
                                          [](const UIH::sHeldObjectContext &) -> QObject * { return nullptr; });
        // The first Instance() call after the deletion creates the holder, so it has to follow the
        // factory loop. The next line checks that the role manager's slot was left to its own
        // factory.
        UIH::Instance()->InitialEnquiryComplete();
        ASSERT_NE(UIH::Instance()->GetUIRoleManager(), nullptr);
        cSyscallPollLocker lock;
        mPermissions = std::make_unique<cPermissionProfiles>();
    }
    // The order matters: the base brings up the scene client, the drag starter is installed, and
    // only then is the form made over that client and shown.
    void SetUp() override
    {
        cCueListSurfaceFixture::SetUp();
        // A fatal assertion in the base's SetUp only leaves that function. Without this check the
        // form would be built over a client that may not exist.
        if (HasFatalFailure())
            return;
        // Installed by hand instead of through cPlayedDrags, so TearDown has to take back both the
        // starter and the DuringDrag callback.
        cDragAndDropListboxWidget::SetDragStarter(&SceneListDragging::PlayedDrag);
        mForm = new cScenePlaylistForm(mSceneClient.get(), FormTestControlData(), nullptr);
        // The holder takes over the form, which is why mForm stays a plain pointer. The keyboard
        // rectangle expected in the save test belongs to this 1024 x 768 size.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(1024, 768));
        mHolder->AboutToShowForm();
        mHolder->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get()));
        Settle();
    }
    // Runs even when SetUp stopped halfway, so it must cope with members that were never filled.
    // It undoes SetUp from the top down: the form goes before the client and the role manager it
    // uses.
    void TearDown() override
    {
        // Deletes the form too, so mForm must not be used from here on.
        mHolder.reset();
        cDragAndDropListboxWidget::SetDragStarter(nullptr);
        SceneListDragging::DuringDrag() = nullptr;
        mPermissions.reset();
        ReleaseClient();
        UIH::DeleteInstance();
        // Empty factories replace the null-returning ones, which would otherwise outlast this test
        // and reach the next holder made in the same process.
        for (int which = 0; which < UIH::NUMBER_OF_HELD_OBJECTS; ++which)
            UIH::SetHeldObjectFactory(UIH::eHeldObject(which), {});
        {
            // The probes are taken down as they were made, with the core held still, and before
            // the base ends its own part.
            cSyscallPollLocker lock;
            mRackRoles.reset();
            mSurfaceRoles.reset();
        }
        cCueListSurfaceFixture::TearDown();
    }

    // Runs the event loop ten times, because handling one event may post another. It does not wait
    // for the core, unlike cCoreRunner::Settle, so an edit's echo may still be under way when it
    // returns.
    static void Settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }

    // The rows the cue list box shows.
    tScenes Shown() const
    {
        // Reads the scene index from each row's painter, top to bottom. A row with another kind of
        // painter is left out, which shows up as a list that is too short.
        tScenes scenes;
        cDragAndDropScenesListboxWidget *box = mForm->CueListListbox();
        for (int i = 0; i < box->Count(); ++i)
            if (auto *row = dynamic_cast<cSceneListWidgetPainter *>(box->GetItemAtIndex(i)))
                scenes.push_back(row->GetSceneIndex());
        return scenes;
    }
    // The list sent, echoed and shown again.
    bool Becomes(const tScenes &scenes)
    {
        // All three places have to agree. The rows alone would prove little, since the editor
        // changes them at once, before the surface has answered.
        return Until([&] { return SurfaceList() == scenes && ClientCueList() == scenes && Shown() == scenes; });
    }

    // A user drags the all-scenes row of `scene` sideways out of the list;
    // `drop` delivers the drop events while the drag runs.
    void DragScene(UWORD scene, const std::function<void(const QMimeData *)> &drop)
    {
        // The scene index serves as the row number, because the all-scenes list holds scene n in
        // row n and shows it as n + 1. DragRow scrolls to the row first, so high scenes can be
        // dragged as well.
        SceneListDragging::DragRow(mForm->AllScenesListbox(), scene, drop);
    }
    // A point on the cue list: `fraction` of the way down row `row`.
    QPoint OnRow(int row, double fraction) const
    {
        cDragAndDropScenesListboxWidget *box = mForm->CueListListbox();
        const int height = box->GetItemHeight();
        // With rows 40 pixels high and no scrolling, row 1 at 0.25 gives 40 + 10 + 2 = 52, above
        // that row's middle at 60, while 0.75 gives 72, below it. The row need not exist: a number
        // past the end yields a point under the last row. Nothing is scrolled here, so a row out
        // of view gives a point outside the box.
        return QPoint(box->width() / 3, row * height + int(fraction * height) + 2 - box->GetPixelsOffset());
    }
    void DragOntoCueList(UWORD scene, QPoint at)
    {
        // Whether the drop was accepted is not passed on, since refused drops come through here
        // too. The tests judge by the resulting list.
        DragScene(scene, [&](const QMimeData *data) { DropEvents(mForm->CueListListbox(), at, data); });
    }
    void DragOntoAppendBox(UWORD scene, QPoint at)
    {
        // The point is in the append box's own coordinates, not the cue list's.
        DragScene(scene, [&](const QMimeData *data) { DropEvents(mForm->AppendBox(), at, data); });
    }
    // Fills the cue list through the editor: each scene appended.
    void Fill(const tScenes &scenes)
    {
        // Holds what the list should be after each append. It starts empty, so Fill needs an empty
        // cue list, or the first Becomes fails. Waiting after each scene keeps a late echo from
        // running into the caller's next step.
        tScenes so;
        for (UWORD scene : scenes)
        {
            ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(scene, QPoint(5, 5)));
            so.push_back(scene);
            ASSERT_TRUE(Becomes(so));
        }
    }

    cSwitchWidget *Button(const char *name) const
    {
        // Finds the button by object name. The result is null when no widget has that name or when
        // it is not a cSwitchWidget.
        return dynamic_cast<cSwitchWidget *>(mForm->findChild<QWidget *>(QString::fromLatin1(name)));
    }
    void Press(const char *name) const
    {
        cSwitchWidget *button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    void TapRow(int row) const
    {
        // Taps the middle of the row, which must be in view because OnRow does not scroll.
        cDragAndDropScenesListboxWidget *box = mForm->CueListListbox();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, OnRow(row, 0.5));
        Settle();
    }
    // The delete button drawn at the right of a cue list row; without
    // `settle` the echo cannot have come back yet when this returns.
    void PressDelete(int row, bool settle = true) const
    {
        cDragAndDropScenesListboxWidget *box = mForm->CueListListbox();
        // The icon's rectangle is known only once the row has been drawn, so a repaint is forced
        // before it is read.
        box->repaint();
        auto *item = dynamic_cast<cSceneListWidgetPainterWithDelete *>(box->GetItemAtIndex(row));
        ASSERT_NE(item, nullptr);
        const QRect button = item->GetIconRect();
        ASSERT_TRUE(button.isValid()) << "the row was never drawn";
        QPoint at = OnRow(row, 0.5);
        // Only the x comes from the icon. The y stays the one OnRow worked out for this row, with
        // scrolling taken into account.
        at.setX(button.center().x() + 4);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
        if (settle)
            Settle();
    }
    // Row 0 is at the top, so moving up lowers the index: Move Up is the decrement button and Move
    // Down the increment button.
    bool MoveUpEnabled() const { return Button("DecrementIndexButton")->isEnabled(); }
    bool MoveDownEnabled() const { return Button("IncrementIndexButton")->isEnabled(); }
    // Types a name on the open keyboard and applies it, as with Return.
    void TypeAndApply(const QString &name) const
    {
        cKeyboardForm *keyboard = mForm->Keyboard();
        ASSERT_TRUE(keyboard->IsOpen());
        // Cleared first, so that the typed name does not join text already in the field. With an
        // empty name nothing is typed and Return applies an empty text.
        keyboard->SetText(QString());
        QTest::keyClicks(keyboard->GetTextEdit(), name);
        QTest::keyClick(keyboard->GetTextEdit(), Qt::Key_Return);
        Settle();
    }
    // Clicks the first button whose caption matches exactly, and fails if there is none. Its
    // assertions leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Answer(cPopupMessage *popup, const char *caption) const
    {
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsDisplaying());
        for (cSwitchWidget *button : popup->findChildren<cSwitchWidget *>())
            if (button->GetLabelText() == QLatin1String(caption))
            {
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                Settle();
                // Returns straight after the click instead of going on through the list of
                // buttons, since answering may change the popup.
                return;
            }
        FAIL() << "no button " << caption;
    }

    std::unique_ptr<cProbe> mRackRoles;
    std::unique_ptr<cProbe> mSurfaceRoles;
    std::unique_ptr<cPermissionProfiles> mPermissions;
    cScenePlaylistForm *mForm = nullptr; // the holder's
    // Declared last, so it would also be destroyed before the other members here, after which
    // mForm no longer points to anything.
    std::unique_ptr<cFormHolder> mHolder;
};
} // namespace ScenePlaylistFormTestDetail

using namespace ScenePlaylistFormTestDetail;

// Checks the state before any edit: contents, layout, button states and the empty list's drop
// hint.
TEST_F(ScenePlaylistFormTest, TheEditorShowsTheScenesTheButtonsAndAnEmptyCueListToDropOn)
{
    EXPECT_EQ(mForm->objectName(), "ScenePlaylistForm");
    EXPECT_EQ(mForm->GetActiveHelpTags(), QStringList{"ScenePlaylistEditor"});
    cDragAndDropScenesListboxWidget *all = mForm->AllScenesListbox();
    cDragAndDropScenesListboxWidget *cue = mForm->CueListListbox();
    // Rows count from 0 and captions from 1, so row 499 reads 500. The scenes have no names here,
    // which leaves the caption blank after the bracket.
    ASSERT_EQ(all->Count(), 500);
    EXPECT_EQ(all->GetItemDescriptionAtIndex(0), "1)  ");
    EXPECT_EQ(all->GetItemDescriptionAtIndex(499), "500)  ");
    // The two lists have different parts: the all-scenes list is where drags start, while the cue
    // list only receives drops and shows a selection.
    EXPECT_TRUE(all->mDragEnabled);
    EXPECT_FALSE(all->GetScenesBox()->GetHighlightSelection());
    EXPECT_TRUE(all->IsOverlayDisabled());
    EXPECT_FALSE(cue->mDragEnabled);
    EXPECT_TRUE(cue->GetScenesBox()->GetHighlightSelection());
    EXPECT_TRUE(cue->GetScenesBox()->GetCuelistEditor());
    EXPECT_GE(all->width(), 314);
    EXPECT_GE(cue->width(), 314);
    // The drivers of both lists carry the screen's prefix.
    EXPECT_EQ(all->objectName(), "Pr Scenes Play List All List");
    EXPECT_EQ(cue->objectName(), "Pr Scenes Play List Current List");

    const std::pair<const char *, const char *> buttons[] = {
        {"SavePlaylistButton", "Save"},           {"LoadPlaylistButton", "Load"},
        {"ClearCurrentPlaylistButton", "Clear Current"}, {"DecrementIndexButton", "Move Up"},
        {"IncrementIndexButton", "Move Down"},    {"UpdatePlaylistButton", "Update"},
        {"ManagePlaylistButton", "Manage"}};
    // Starts below 0 so that a first button at y = 0 would still pass. The strict comparison then
    // ties the table's order to the order on screen.
    int lastTop = -1;
    for (const auto &button : buttons)
    {
        cSwitchWidget *widget = Button(button.first);
        ASSERT_NE(widget, nullptr) << button.first;
        EXPECT_EQ(widget->GetLabelText(), button.second);
        EXPECT_EQ(widget->size(), QSize(110, 30)) << button.first;
        EXPECT_GT(widget->y(), lastTop) << "top to bottom: " << button.first;
        lastTop = widget->y();
        // Between the two lists.
        EXPECT_GT(widget->x(), all->x() + all->width());
        EXPECT_LT(widget->x() + widget->width(), cue->x());
    }
    EXPECT_FALSE(MoveUpEnabled());
    EXPECT_FALSE(MoveDownEnabled());

    EXPECT_EQ(mForm->Title()->GetText(), "Current Cue List: ") << "no cue list loaded";
    EXPECT_EQ(cue->Count(), 0);
    EXPECT_TRUE(mForm->DropHelp()->isVisible());
    auto *helpText = mForm->DropHelp()->findChild<cTextDisplay *>();
    ASSERT_NE(helpText, nullptr);
    EXPECT_EQ(helpText->GetText(), "Drop Scenes Here");
    EXPECT_TRUE(cue->geometry().contains(mForm->DropHelp()->geometry().center()));
    QWidget *append = mForm->AppendBox();
    EXPECT_GE(append->width(), 314);
    EXPECT_GE(append->height(), 60);
    EXPECT_GE(append->y(), cue->y() + cue->height()) << "under the cue list";
    EXPECT_EQ(append->x(), cue->x());
    // Drawn as an empty box from the start: a grey edge round black.
    const QImage box = append->grab().toImage();
    // One pixel on the left edge at half height and one in the middle are enough to tell the
    // border from the filling.
    EXPECT_EQ(box.pixelColor(0, box.height() / 2), QColor(167, 169, 172));
    EXPECT_EQ(box.pixelColor(box.width() / 2, box.height() / 2), QColor(0, 0, 0));

    const QImage shot = mHolder->grab().toImage();
    // The picture is kept in the temporary folder for a person to look at. Whether it could be
    // saved is not checked, only that the grab gave an image.
    shot.save(QDir::temp().filePath(QStringLiteral("ScenePlaylistFormTest.png")));
    EXPECT_FALSE(shot.isNull());
}

// Follows the insertion index through both drop targets. The new entry has to end up selected at
// that same index.
TEST_F(ScenePlaylistFormTest, ADropGoesBeforeOrAfterTheRowItLandsOnAndTheAppendBoxAlwaysAppends)
{
    ASSERT_NO_FATAL_FAILURE(DragOntoCueList(5, QPoint(20, 20)));
    ASSERT_TRUE(Becomes({5})) << "an empty list takes the first scene at the top";
    EXPECT_FALSE(mForm->DropHelp()->isVisible());
    EXPECT_EQ(mForm->SelectedRow(), 0) << "the dropped row is selected";

    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(6, QPoint(5, 5)));
    ASSERT_TRUE(Becomes({5, 6}));
    // Close to the far corner of a box at least 314 wide and 60 high, so the whole area takes
    // drops and not just its top left.
    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(7, QPoint(300, 55)));
    ASSERT_TRUE(Becomes({5, 6, 7}));
    EXPECT_EQ(mForm->SelectedRow(), 2);

    struct sDrop
    {
        const char *mName;
        UWORD mScene;
        int mRow;
        double mFraction;
        tScenes mExpected;
        int mSelected;
    };
    // Each case builds on the one before, starting from 5, 6, 7, so the order must stay. For
    // example, scene 2 on the lower half of row 0 is inserted at index 1, between 5 and 1. Row 8
    // does not exist when scene 3 is dropped, so it goes to index 5, behind the five entries.
    const sDrop drops[] = {
        {"upper half of row 1 goes before it", 1, 1, 0.25, {5, 1, 6, 7}, 1},
        {"lower half of row 0 goes after it", 2, 0, 0.75, {5, 2, 1, 6, 7}, 1},
        {"below the last row goes at the end", 3, 8, 0.5, {5, 2, 1, 6, 7, 3}, 5},
        {"upper half of row 0 goes first", 4, 0, 0.1, {4, 5, 2, 1, 6, 7, 3}, 0},
    };
    for (const sDrop &drop : drops)
    {
        SCOPED_TRACE(drop.mName);
        ASSERT_NO_FATAL_FAILURE(DragOntoCueList(drop.mScene, OnRow(drop.mRow, drop.mFraction)));
        ASSERT_TRUE(Becomes(drop.mExpected)) << ::testing::PrintToString(Shown());
        // The form and the list box each report a selection, and both must name the inserted row.
        EXPECT_EQ(mForm->SelectedRow(), drop.mSelected);
        EXPECT_EQ(mForm->CueListListbox()->GetSelectedIndex(), drop.mSelected);
    }
}

// The range's end is inclusive: with 0 to 9 allowed, scene 9 is taken and scene 12 is not.
TEST_F(ScenePlaylistFormTest, AScenePastTheRolesRangeIsNotTaken)
{
    cUIRoleManager *roles = UIH::Instance()->GetUIRoleManager();
    sRoleProfile profile;
    profile.mAllowedScenesStart = 0;
    profile.mAllowedScenesEnd = 9;
    roles->PostRoleProfile(1, profile);
    roles->PostCurrentRoleID(1);
    // The role reaches the form asynchronously. Dropping before the list knows its new last scene
    // would test the old range.
    ASSERT_TRUE(Until([&] { return mForm->AllScenesListbox()->GetAllowedLastScene() == 9; }));
    EXPECT_TRUE(mForm->AllScenesListbox()->IsItemAppearingInactive(12));
    EXPECT_FALSE(mForm->AllScenesListbox()->IsItemAppearingInactive(9));

    ASSERT_NO_FATAL_FAILURE(Fill({2}));
    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(12, QPoint(5, 5))); // shown as 13
    // Both drop targets are tried, as each has its own way into the list.
    ASSERT_NO_FATAL_FAILURE(DragOntoCueList(12, OnRow(0, 0.25)));
    Settle();
    // A refused drop sends no echo to wait for, so this may hold at the first look. The later
    // check for exactly 2 and 9 would also fail if scene 12 had been let in.
    ASSERT_TRUE(Until([&] { return SurfaceList() == tScenes{2}; }));
    EXPECT_EQ(Shown(), tScenes{2});
    EXPECT_FALSE(mForm->PermissionPopup()->IsDisplaying()) << "refused without a word";

    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(9, QPoint(5, 5)));
    EXPECT_TRUE(Becomes({2, 9})) << "the last allowed scene is taken";
}

// Separates the two conditions for a drop: the drag has to come from a scene list, and its data
// has to be a valid row index.
TEST_F(ScenePlaylistFormTest, OnlyARowDraggedFromASceneListIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(Fill({1}));
    cDragAndDropScenesListboxWidget *cue = mForm->CueListListbox();

    // Two bytes of text from another program: no drag of this program runs.
    QMimeData foreign;
    // Well formed as a row index, so only the missing drag can be the reason to refuse it. If it
    // were taken, scene 3 would show up in the list.
    foreign.setData("text/plain", QByteArray("\x00\x03", 2));
    DropEvents(cue, OnRow(0, 0.75), &foreign);
    DropEvents(mForm->AppendBox(), QPoint(5, 5), &foreign);

    // A drag of the all-scenes list whose data is not a row index.
    struct sData
    {
        const char *mName;
        QByteArray mBytes;
    };
    // Wrong lengths first, then two-byte values out of range. Row 500 is the nearest bad one,
    // since the last row is 499.
    const sData bad[] = {{"one byte", QByteArray("\x03", 1)},
                         {"three bytes", QByteArray("\x00\x03\x00", 3)},
                         {"empty", QByteArray()},
                         {"row 500", QByteArray("\x01\xF4", 2)},
                         {"row 65535", QByteArray("\xFF\xFF", 2)}};
    for (const sData &data : bad)
    {
        SCOPED_TRACE(data.mName);
        QMimeData mime;
        mime.setData("text/plain", data.mBytes);
        // The drag itself is genuine, but its own data is ignored and the bad data is dropped in
        // its place. Only the bytes can cause the refusal.
        ASSERT_NO_FATAL_FAILURE(DragScene(4, [&](const QMimeData *) {
            DropEvents(cue, OnRow(0, 0.75), &mime);
            DropEvents(mForm->AppendBox(), QPoint(5, 5), &mime);
        }));
    }
    Settle();
    ASSERT_TRUE(Until([&] { return SurfaceList() == tScenes{1}; }));
    EXPECT_EQ(Shown(), tScenes{1});

    // The same drag with its own data is taken.
    ASSERT_NO_FATAL_FAILURE(DragOntoCueList(4, OnRow(0, 0.75)));
    // Shows that the refusals above came from the data and not from a drag that could never have
    // worked.
    EXPECT_TRUE(Becomes({1, 4}));
}

// Without the permission the buttons are blocked silently, while a drop or a delete brings up a
// popup. In both cases the list stays as it was.
TEST_F(ScenePlaylistFormTest, WithoutSceneEditTheButtonsAreCoveredAndDropsAndDeletesExplain)
{
    ASSERT_NO_FATAL_FAILURE(Fill({1, 2}));
    // One cover for each of the editor's seven buttons.
    ASSERT_EQ(mForm->PermissionCovers().size(), 7);
    for (cPermissionBlockingWidget *cover : mForm->PermissionCovers())
    {
        EXPECT_EQ(cover->GetPermission(), PERMISSION_33_SCENE_EDIT);
        EXPECT_FALSE(cover->IsBlocking());
    }
    mPermissions->Refuse({PERMISSION_33_SCENE_EDIT});
    // The refusal takes time to arrive, so the first cover is awaited before all of them are
    // checked.
    ASSERT_TRUE(Until([&] { return mForm->PermissionCovers().front()->IsBlocking(); }));
    for (cPermissionBlockingWidget *cover : mForm->PermissionCovers())
        EXPECT_TRUE(cover->IsBlocking()) << cover->GetTarget()->objectName().toStdString();
    // The list holds two scenes, so Save would open the keyboard if it were not covered. With an
    // empty list it would stay closed anyway.
    Press("SavePlaylistButton");
    EXPECT_FALSE(mForm->Keyboard()->IsOpen());

    cPopupMessage *refusal = mForm->PermissionPopup();
    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(7, QPoint(5, 5)));
    EXPECT_TRUE(refusal->IsDisplaying());
    EXPECT_EQ(PopupTexts(refusal), (QStringList{"User Permissions",
                                                "Current user does not have permission to modify these settings"}));
    // The popup has to be closed here, or the check after the delete would merely see this one
    // still open.
    ASSERT_NO_FATAL_FAILURE(Answer(refusal, "OK"));
    EXPECT_FALSE(refusal->IsDisplaying());

    ASSERT_NO_FATAL_FAILURE(PressDelete(0));
    EXPECT_TRUE(refusal->IsDisplaying());
    ASSERT_NO_FATAL_FAILURE(Answer(refusal, "OK"));
    Settle();
    ASSERT_TRUE(Until([&] { return SurfaceList() == tScenes({1, 2}); }));
    EXPECT_EQ(Shown(), tScenes({1, 2}));
}

// Up is disabled on the first row and Down on the last, both after a tap and after a move that
// ends there.
TEST_F(ScenePlaylistFormTest, TheMoveButtonsFollowTheSelectionAndMoveTheSelectedEntry)
{
    ASSERT_NO_FATAL_FAILURE(Fill({10, 11, 12, 13, 14}));
    TapRow(0);
    EXPECT_EQ(mForm->SelectedRow(), 0);
    EXPECT_FALSE(MoveUpEnabled());
    EXPECT_TRUE(MoveDownEnabled());
    TapRow(4);
    EXPECT_TRUE(MoveUpEnabled());
    EXPECT_FALSE(MoveDownEnabled());
    TapRow(2);
    EXPECT_TRUE(MoveUpEnabled());
    EXPECT_TRUE(MoveDownEnabled());

    // Swaps rows 2 and 3, and the selection goes along with scene 12. That is why the next press
    // moves the same scene again.
    Press("IncrementIndexButton");
    ASSERT_TRUE(Becomes({10, 11, 13, 12, 14}));
    EXPECT_EQ(mForm->CueListListbox()->GetSelectedIndex(), 3) << "the moved entry stays selected";
    Press("IncrementIndexButton");
    ASSERT_TRUE(Becomes({10, 11, 13, 14, 12}));
    EXPECT_FALSE(MoveDownEnabled()) << "now the last";
    // Three presses without waiting for the surface in between: scene 12 goes from row 4 to 3, 2
    // and 1. Each press has to work on the rows the one before left behind.
    Press("DecrementIndexButton");
    Press("DecrementIndexButton");
    Press("DecrementIndexButton");
    ASSERT_TRUE(Becomes({10, 12, 11, 13, 14}));
    EXPECT_EQ(mForm->SelectedRow(), 1);
    Press("DecrementIndexButton");
    ASSERT_TRUE(Becomes({12, 10, 11, 13, 14}));
    EXPECT_FALSE(MoveUpEnabled()) << "now the first";
    EXPECT_TRUE(MoveDownEnabled());
}

// A press made while the echo of the one before is already back but not yet
// taken by the form: taking that echo leaves the rows as the user has them,
// so the next press never acts on an older list.
TEST_F(ScenePlaylistFormTest, AnEchoTakenAfterALaterPressLeavesTheRowsAsTheUserHasThem)
{
    ASSERT_NO_FATAL_FAILURE(Fill({30, 31, 32, 33}));
    TapRow(3);
    ASSERT_EQ(mForm->SelectedRow(), 3);
    // Lowers the row index, so this is the Move Up button: scene 33 climbs from row 3 to row 2 and
    // then to row 1.
    cSwitchWidget *down = Button("DecrementIndexButton");
    ASSERT_NE(down, nullptr);
    QTest::mouseClick(down, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const tScenes first = {30, 31, 33, 32};
    ASSERT_EQ(Shown(), first);
    // The client hears the echo; the form has not run its queued calls yet.
    for (int spin = 0; spin < 600000 && ClientCueList() != first; ++spin)
        QThread::usleep(100);
    ASSERT_EQ(ClientCueList(), first);
    const tScenes second = {30, 33, 31, 32};
    {
        // The core holds still: the second edit's echo cannot come back
        // while the form takes the first.
        cSyscallPollLocker lock;
        QTest::mouseClick(down, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        ASSERT_EQ(Shown(), second);
        // Only now does the form take the first echo, with the newer order already in its rows.
        Settle();
        EXPECT_EQ(Shown(), second) << "the first edit's echo brought back the older list";
    }
    EXPECT_TRUE(Becomes(second));
    EXPECT_EQ(mForm->SelectedRow(), 1);
}

// Covers a delete above, below and on the selected row. Only the last of these clears the
// selection.
TEST_F(ScenePlaylistFormTest, DeletingARowAboveKeepsTheEntrySelectedAndDeletingTheSelectedOneClearsIt)
{
    ASSERT_NO_FATAL_FAILURE(Fill({20, 21, 22, 23, 24}));
    TapRow(3);
    ASSERT_EQ(mForm->SelectedRow(), 3);

    // Scene 23 was tapped in row 3. With the row above it gone it sits in row 2, and the selection
    // has to follow.
    ASSERT_NO_FATAL_FAILURE(PressDelete(0));
    ASSERT_TRUE(Becomes({21, 22, 23, 24}));
    EXPECT_EQ(mForm->SelectedRow(), 2);
    EXPECT_EQ(mForm->CueListListbox()->GetSelectedIndex(), 2) << "still scene 24 (shown 24)";

    // A row after the selected one: the selection becomes the last row, at
    // once, not only once the surface has answered.
    ASSERT_NO_FATAL_FAILURE(PressDelete(3, false));
    EXPECT_EQ(Shown(), tScenes({21, 22, 23}));
    EXPECT_FALSE(MoveDownEnabled());
    ASSERT_TRUE(Becomes({21, 22, 23}));
    EXPECT_EQ(mForm->SelectedRow(), 2);
    EXPECT_TRUE(MoveUpEnabled());
    EXPECT_FALSE(MoveDownEnabled());

    // Row 2 is the selected one, so there is no entry left to follow and both Move buttons go
    // dead.
    ASSERT_NO_FATAL_FAILURE(PressDelete(2));
    ASSERT_TRUE(Becomes({21, 22}));
    EXPECT_EQ(mForm->SelectedRow(), -1);
    EXPECT_EQ(mForm->CueListListbox()->GetSelectedIndex(), -1);
    EXPECT_FALSE(MoveUpEnabled());
    EXPECT_FALSE(MoveDownEnabled());

    // Row 0 both times: once the first entry is gone, the second has moved up into its place.
    ASSERT_NO_FATAL_FAILURE(PressDelete(0));
    ASSERT_NO_FATAL_FAILURE(PressDelete(0));
    ASSERT_TRUE(Becomes({}));
    EXPECT_TRUE(mForm->DropHelp()->isVisible());
}

// When a whole list arrives from outside, the selection is kept by row number and not by scene.
TEST_F(ScenePlaylistFormTest, TheSurfacesListReplacesTheRowsAndTheSelectionStaysWhereItStillExists)
{
    ASSERT_NO_FATAL_FAILURE(Fill({1, 2, 3, 4, 5}));
    TapRow(3);
    ASSERT_EQ(mForm->SelectedRow(), 3);

    // Another screen sends the surface a list of its own.
    UWORD list[500];
    // 0xFFFF marks a slot without a scene, so the five entries copied in below are followed by 495
    // empty ones.
    std::fill(list, list + 500, UWORD(0xFFFF));
    const tScenes other = {40, 41, 42, 43, 44};
    std::copy(other.begin(), other.end(), list);
    // Sent past the form through the client, so the form meets a list that it did not produce by
    // an edit of its own.
    mSceneClient->SetCuelist(list);
    ASSERT_TRUE(Until([&] { return Shown() == other; }));
    // Row 3 held scene 4 and now holds 43. The selection stays because the new list still has a
    // row 3.
    EXPECT_EQ(mForm->CueListListbox()->GetSelectedIndex(), 3);
    EXPECT_TRUE(MoveUpEnabled());
    EXPECT_TRUE(MoveDownEnabled());

    std::fill(list, list + 500, UWORD(0xFFFF));
    list[0] = 50;
    list[1] = 51;
    mSceneClient->SetCuelist(list);
    ASSERT_TRUE(Until([&] { return Shown() == tScenes({50, 51}); }));
    // The list now has only rows 0 and 1, so the selected row 3 is gone and the selection is
    // cleared instead of moved.
    EXPECT_EQ(mForm->CueListListbox()->GetSelectedIndex(), -1);
    EXPECT_EQ(mForm->SelectedRow(), -1);
    EXPECT_FALSE(MoveUpEnabled()) << "no button acts on a row that is gone";
    EXPECT_FALSE(MoveDownEnabled());
}

// Answering "No" leaves both the surface and the rows as they were, and "Yes" empties both.
TEST_F(ScenePlaylistFormTest, ClearAsksFirstAndThenEmptiesTheSurfacesList)
{
    ASSERT_NO_FATAL_FAILURE(Fill({7, 8}));
    Press("ClearCurrentPlaylistButton");
    cPopupMessage *question = mForm->ClearPopup();
    ASSERT_TRUE(question->IsDisplaying());
    EXPECT_EQ(PopupTexts(question), (QStringList{"Clear List?", "Clear current cue list.", "Continue?"}));
    ASSERT_NO_FATAL_FAILURE(Answer(question, "No"));
    ASSERT_TRUE(Until([&] { return SurfaceList() == tScenes({7, 8}); }));
    EXPECT_EQ(Shown(), tScenes({7, 8}));

    // Selects a row so that the checks at the end can show that clearing also drops the selection.
    TapRow(1);
    Press("ClearCurrentPlaylistButton");
    ASSERT_NO_FATAL_FAILURE(Answer(question, "Yes"));
    ASSERT_TRUE(Becomes({}));
    {
        // Looks at the raw slots with the core held still, as the list belongs to the running
        // core. Each slot has to be marked empty, not only the first.
        cSyscallPollLocker lock;
        for (UWORD scene : mIntermediate->GetRawCueList())
            ASSERT_EQ(scene, 0xFFFF);
    }
    EXPECT_TRUE(mForm->DropHelp()->isVisible());
    EXPECT_EQ(mForm->SelectedRow(), -1);
    EXPECT_FALSE(MoveUpEnabled());
}

// Goes through the checks a save passes in turn: the list must not be empty, the name must not be
// empty, and an existing name needs a "Yes".
TEST_F(ScenePlaylistFormTest, SaveRefusesAnEmptyListAndAnEmptyNameAndAsksBeforeOverwriting)
{
    Press("SavePlaylistButton");
    EXPECT_FALSE(mForm->Keyboard()->IsOpen()) << "no keyboard for an empty list";
    EXPECT_TRUE(mForm->EmptyListPopup()->IsDisplaying());
    EXPECT_EQ(PopupTexts(mForm->EmptyListPopup()),
              (QStringList{"Cue list is empty", "Create a cue list before saving"}));
    ASSERT_NO_FATAL_FAILURE(Answer(mForm->EmptyListPopup(), "OK"));

    ASSERT_NO_FATAL_FAILURE(Fill({30, 31}));
    Press("SavePlaylistButton");
    cKeyboardForm *keyboard = mForm->Keyboard();
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->GetText(), "");
    // The test of the long name relies on this limit, since it types exactly 20 letters.
    EXPECT_EQ(keyboard->GetMaxLength(), 20);
    EXPECT_EQ(keyboard->geometry(), QRect(28, 155, 734, 327));
    ASSERT_NO_FATAL_FAILURE(TypeAndApply(QString()));
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_TRUE(mForm->EmptyNamePopup()->IsDisplaying());
    EXPECT_EQ(PopupTexts(mForm->EmptyNamePopup()), (QStringList{"Empty Name", "Please enter a name"}));
    ASSERT_NO_FATAL_FAILURE(Answer(mForm->EmptyNamePopup(), "OK"));

    // An existing name, exactly: "No" sends nothing.
    Press("SavePlaylistButton");
    ASSERT_NO_FATAL_FAILURE(TypeAndApply(QStringLiteral("Act 1")));
    cPopupMessage *overwrite = mForm->OverwritePopup();
    ASSERT_NE(overwrite, nullptr);
    EXPECT_TRUE(overwrite->IsDisplaying());
    EXPECT_EQ(PopupTexts(overwrite), (QStringList{"Overwrite?", "Overwrite cue list 'Act 1'.", "Continue?"}));
    EXPECT_EQ(PopupButtons(overwrite), (QStringList{"Yes", "No"}));
    ASSERT_NO_FATAL_FAILURE(Answer(overwrite, "No"));
    // Whatever was sent has been handled once the core is idle.
    ASSERT_TRUE(cCoreRunner::Settle());
    // Still the scenes the fixture stored at the start, and not the 30 and 31 now in the editor.
    EXPECT_EQ(Stored(QStringLiteral("Act 1")), tScenes({3, 4}));

    // Gives the save something to clear, as the selection is expected to be gone after the "Yes".
    TapRow(0);
    Press("SavePlaylistButton");
    ASSERT_NO_FATAL_FAILURE(TypeAndApply(QStringLiteral("Act 1")));
    ASSERT_NO_FATAL_FAILURE(Answer(mForm->OverwritePopup(), "Yes"));
    EXPECT_EQ(mForm->SelectedRow(), -1);
    EXPECT_TRUE(Until([&] { return Stored(QStringLiteral("Act 1")) == tScenes({30, 31}); }));

    // A name of another case is another list.
    Press("SavePlaylistButton");
    ASSERT_NO_FATAL_FAILURE(TypeAndApply(QStringLiteral("act 1")));
    EXPECT_FALSE(mForm->OverwritePopup()->IsDisplaying());
    EXPECT_TRUE(Until([&] { return QFile::exists(CuePath(QStringLiteral("act 1"))); }));
}

// Follows one name from the keyboard to the file and the title, and then checks that an edit marks
// the title but leaves the file alone.
TEST_F(ScenePlaylistFormTest, ASavedListIsFiledByNameAndTheTitleMarksEditsAfterwards)
{
    ASSERT_NO_FATAL_FAILURE(Fill({1, 2, 3}));
    EXPECT_EQ(mForm->Title()->GetText(), "Current Cue List: ") << "never an asterisk without a name";

    Press("SavePlaylistButton");
    // Letters, digits and spaces only.
    ASSERT_NO_FATAL_FAILURE(TypeAndApply(QStringLiteral("Gig/2 .x")));
    // From "Gig/2 .x" the slash and the dot are dropped and the space stays, which leaves "Gig2
    // x".
    EXPECT_TRUE(Until([&] { return QFile::exists(CuePath(QStringLiteral("Gig2 x"))); }))
        << QDir(ScenesFolder()).entryList().join(", ").toStdString();
    EXPECT_EQ(Stored(QStringLiteral("Gig2 x")), tScenes({1, 2, 3}));
    EXPECT_TRUE(Until([&] { return mForm->Title()->GetText() == "Current Cue List: Gig2 x"; }))
        << mForm->Title()->GetText().toStdString();

    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(4, QPoint(5, 5)));
    ASSERT_TRUE(Becomes({1, 2, 3, 4}));
    EXPECT_TRUE(Until([&] { return mForm->Title()->GetText() == "Current Cue List: Gig2 x*"; }))
        << mForm->Title()->GetText().toStdString();
    EXPECT_EQ(Stored(QStringLiteral("Gig2 x")), tScenes({1, 2, 3})) << "the file waits for the next save";
}

// Only the name gives way when the title is too wide: the fixed words in front and the asterisk at
// the end stay whole.
TEST_F(ScenePlaylistFormTest, ALongNameIsCutShortSoThatTheTitleFitsOverTheList)
{
    ASSERT_NO_FATAL_FAILURE(Fill({1}));
    // As long as the keyboard allows, and made of a wide letter, to get past the list's width in
    // as many fonts as possible.
    const QString name(20, QLatin1Char('W'));
    Press("SavePlaylistButton");
    ASSERT_NO_FATAL_FAILURE(TypeAndApply(name));
    ASSERT_TRUE(Until([&] { return mSceneClient->GetLoadedCuelistName() == name; }));
    // This edit adds the asterisk, which makes the title as long as it gets: 18 characters in
    // front, 20 for the name and 1 for the mark.
    ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(2, QPoint(5, 5)));
    ASSERT_TRUE(Until([&] { return mForm->Title()->GetText().endsWith(QLatin1Char('*')); }));
    const QString title = mForm->Title()->GetText();
    const QFontMetrics metrics(mForm->Title()->font());
    // How wide the text is depends on the font in use. If the whole title fits, nothing is cut and
    // the checks below would have nothing to show.
    if (metrics.horizontalAdvance(QStringLiteral("Current Cue List: ") + name + "*") <=
        mForm->CueListListbox()->width())
        GTEST_SKIP() << "the name fits this font";
    EXPECT_TRUE(title.startsWith(QStringLiteral("Current Cue List: W"))) << title.toStdString();
    EXPECT_LT(title.count(QLatin1Char('W')), 20);
    // The ellipsis character stands where the name was cut.
    EXPECT_TRUE(title.contains(QChar(0x2026))) << title.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(title), mForm->CueListListbox()->width());
}

// Each of the three buttons must drop the selection and show its own popup, and the load is then
// carried through to the end.
TEST_F(ScenePlaylistFormTest, LoadUpdateAndManageClearTheSelectionAndOpenTheirPopups)
{
    ASSERT_NO_FATAL_FAILURE(Fill({1, 2}));
    const std::pair<const char *, std::function<bool()>> cases[] = {
        {"LoadPlaylistButton", [&] { return mForm->LoadPopup()->isVisible(); }},
        {"UpdatePlaylistButton", [&] { return mForm->UpdatePopup()->isVisible(); }},
        {"ManagePlaylistButton", [&] { return mForm->ManagePopup()->isVisible(); }},
    };
    for (const auto &entry : cases)
    {
        SCOPED_TRACE(entry.first);
        // Selected anew in each pass, because the press before cleared it.
        TapRow(1);
        ASSERT_EQ(mForm->SelectedRow(), 1);
        Press(entry.first);
        EXPECT_TRUE(entry.second());
        EXPECT_EQ(mForm->SelectedRow(), -1);
        EXPECT_FALSE(MoveUpEnabled());
        // All three are closed whichever one was opened, so that no popup is left over the editor
        // for the next pass.
        mForm->LoadPopup()->Close();
        mForm->UpdatePopup()->Close();
        mForm->ManagePopup()->Close();
        Settle();
    }

    // Loading "Act 1" brings its scenes and its name back through the client.
    Press("LoadPlaylistButton");
    cQVTListboxWidget *names = mForm->LoadPopup()->CuelistsListbox();
    ASSERT_EQ(names->Count(), 1);
    // Row 0 is "Act 1", the only list the fixture stores. The OK button is expected to be enabled
    // once a name is selected.
    names->SetSelectedIndex(0);
    Settle();
    cSwitchWidget *load = mForm->LoadPopup()->OkButton();
    ASSERT_TRUE(load->isEnabled());
    QTest::mouseClick(load, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(Until([&] { return Shown() == tScenes({3, 4}); }));
    EXPECT_TRUE(Until([&] { return mForm->Title()->GetText() == "Current Cue List: Act 1"; }))
        << mForm->Title()->GetText().toStdString();
}

// At 500 entries an append has nowhere to go and is refused, while an insert further up pushes the
// last entry out.
TEST_F(ScenePlaylistFormTest, AFullListRefusesADropAtItsEndAndDropsItsLastEntryForOneElsewhere)
{
    UWORD list[500];
    tScenes full;
    for (UWORD i = 0; i < 500; ++i)
    {
        // For i = 0 this gives 1, for i = 498 it gives 499, and for i = 499 it wraps to 0. All
        // slots are in use, and the last entry is easy to tell from its neighbours.
        list[i] = UWORD((i + 1) % 500); // 1 ... 499, then 0
        full.push_back(list[i]);
    }
    mSceneClient->SetCuelist(list);
    ASSERT_TRUE(Until([&] { return Shown() == full; }));
    TapRow(2);
    ASSERT_EQ(mForm->SelectedRow(), 2);

    {
        // Collects only what is traced during this one drop, so the count of 1 cannot include
        // messages from other steps.
        cTraceCollector traces;
        // Appending would mean index 500, one past the last slot 499.
        ASSERT_NO_FATAL_FAILURE(DragOntoAppendBox(7, QPoint(5, 5)));
        EXPECT_EQ(traces.Count(QStringLiteral("Insert Index 500 out of bounds")), 1);
    }
    EXPECT_EQ(Shown(), full);
    EXPECT_EQ(mForm->SelectedRow(), 2) << "the selection is kept";
    ASSERT_TRUE(Until([&] { return SurfaceList() == full; }));

    // Scene 7 is in the list already, at index 6. That is no reason to refuse it: it is now at
    // index 0 as well, and the older one moves to index 7.
    ASSERT_NO_FATAL_FAILURE(DragOntoCueList(7, OnRow(0, 0.25)));
    tScenes expected = full;
    expected.insert(expected.begin(), 7);
    // The insert makes 501 entries for a moment. Taking the last one off gives what the editor
    // should show: 500 entries, ending with 499 now that scene 0 is out.
    expected.pop_back();
    ASSERT_TRUE(Becomes(expected));
    EXPECT_EQ(expected.size(), 500u);
    EXPECT_EQ(expected.back(), 499) << "the former last entry (scene 0) is gone";
    EXPECT_EQ(mForm->SelectedRow(), 0);
}
