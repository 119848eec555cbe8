// The I/O screen's form on the touch screen's model, in a holder shown
// offscreen: its size and setup menu, the full-screen switch, the screen
// states and tabs with their help tags, the bookmarks of the four tabs,
// the name-and-colour popup guarded by the channel kind's permission, and
// the host's I/O screen with its tab bar and patch-mode bar.
#include "PatchingMatricesQmlFixture.h"

#include "../FormTestControlData.h"
#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace PatchingMatrixFixture
{
namespace IOFormParts
{
// Stands in for the editor's application: its surface back end counts the
// tab keys the screen passes on.
class cKeyCounter : public QObject
{
    Q_OBJECT
public:
    int mTabs = 0;
    int mBackTabs = 0;

public slots:
    // Slots, so QML can call them by name on the object it gets from surfaceQmlBackEnd. They do
    // nothing but count, so a test can tell one key press from two.
    void tabPressed() { ++mTabs; }
    void backTabPressed() { ++mBackTabs; }
};

// Only the one property the tests need. It is CONSTANT because the pointer never changes while the
// object lives, so QML bindings may read it without a change signal.
class cApplicationStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *surfaceQmlBackEnd READ surfaceQmlBackEnd CONSTANT)
public:
    // In a const getter mKeys is const too, while the property type is a plain QObject pointer,
    // hence the cast. The counter stays a member of this object: reading a property does not hand
    // ownership to the QML engine.
    QObject *surfaceQmlBackEnd() const { return const_cast<cKeyCounter *>(&mKeys); }
    cKeyCounter mKeys;
};
} // namespace IOFormParts

// Builds a whole I/O form per test and takes it down again. The tests drive it three ways: through
// the form's and widget's own calls, by emitting the signals the screen would send, and with real
// mouse and key events. Settle() after a step lets queued work finish before the result is read.
class IOFormTest : public PatchingMatricesQmlTest
{
protected:
    // The order matters: scaling and fonts first, then the net objects, QML types and application
    // object, and the form last, since it is laid out and loaded from all of these. A fatal
    // failure here skips the test body but still runs TearDown().
    void SetUp() override
    {
        PatchingMatricesQmlTest::SetUp();
        // The factor is global to the process, so it is kept here and put back in TearDown(). With
        // 1.0 the pixel sizes the tests compare, such as 790 x 600, hold as written.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        {
            // Held for this block only, so it is released before the event loop runs in the waits
            // below.
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
            // The sound-check controls link to the rack's patch bay.
            mPatchBay = MakeNetObject<cListener>(ChannelMapperProtocol::OBJECT_NAME,
                                                 ChannelMapperProtocol::NUMBER_OF_PARAMETERS);
        }
        RegisterScreenTypes();
        // Must come before the form is made: the widget's QML context is expected to hand out this
        // very object as "_application".
        cQMLEngineManager::Instance()->SetApplicationObject(&mApplication);
        QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
        // Connected before the form exists, so complaints made while the QML loads are caught as
        // well. The lambda captures this fixture and has no context object to end the connection,
        // so TearDown() disconnects it by hand.
        mWarningsConnection = QObject::connect(engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &warning : list)
                mQmlWarnings.append(warning.toString());
        });
        mForm = new cIOForm(FormTestControlData(), nullptr);
        // The holder is given 1024 x 768, the size the form grows to in full screen; in its normal
        // state both shrink to the form's 790 x 600.
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, QSize(1024, 768));
        mHolder->show();
        // Queued, so it runs only once the wait below spins the event loop, after the holder has
        // been shown.
        QMetaObject::invokeMethod(mForm, "InitFullScreen", Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([this] { return mForm->IsFullScreenInitialised(); }, WaitLimits::ConditionMs()));
        mHolder->AboutToShowForm();
        // Every matrix is built, the current one first and the others in
        // the background.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                // The order of the three checks counts. AllInitialised() dereferences the root
                // object, and it looks only at matrices that already exist, so it means little
                // until all four loaders are ready.
                return Widget()->rootObject() && AllLoaded() && AllInitialised();
            },
            WaitLimits::ConditionMs()))
            << "the I/O screen's matrices were not all built";
        Settle();
    }
    // Undoes SetUp() from the form outwards: the screen goes while its application object, net
    // objects, images and fonts still exist, and Settle() lets deferred deletions run before those
    // are removed.
    void TearDown() override
    {
        // Does nothing if the test has already dropped the holder, or if SetUp() stopped before
        // making it.
        mHolder.reset();
        Settle();
        QObject::disconnect(mWarningsConnection);
        cQMLEngineManager::Instance()->SetApplicationObject(nullptr);
        {
            cSyscallPollLocker lock;
            mProfiles.reset();
            mPatchBay.reset();
        }
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
        PatchingMatricesQmlTest::TearDown();
    }

    cPatchingMatrixWidget *Widget() const { return mForm->GetMatrixWidget(); }
    // True only when all four tabs' loaders are found and ready, the hidden ones included. A
    // loader not yet in the tree counts as not loaded, which lets a wait poll this from the start.
    bool AllLoaded() const
    {
        for (const char *loader : {"outputsLoader", "inputsLoader", "tieLinesLoader", "virtualSoundCheckLoader"})
        {
            const QQuickItem *item = Item(loader);
            // Loader.Ready
            if (!item || item->property("status").toInt() != 1)
                return false;
        }
        return true;
    }
    // True when there are no matrices at all, so ask AllLoaded() first. The root object must
    // exist.
    bool AllInitialised() const
    {
        for (const cQuickMatrix *matrix : Widget()->rootObject()->findChildren<cQuickMatrix *>())
            if (!matrix->IsInitialised())
                return false;
        return true;
    }
    // The first item of the name in the screen's item tree, as the user
    // sees it (repeaters' items hang off the tree, not off their makers).
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        // Lets Item() be called before the screen has a root object: the search then finds nothing
        // instead of crashing.
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        // Depth first: a child's whole subtree is searched before its next sibling, so with
        // duplicate names the earlier branch wins.
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem *Item(const char *name) const { return Find(Widget()->rootObject(), QString::fromLatin1(name)); }
    QString Text(const char *name) const
    {
        const QQuickItem *item = Item(name);
        // A missing item gives a text such as "<no viewOnlyText>", so a failed comparison names
        // the item. An item without a text property gives an empty string.
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    bool Visible(const char *name) const
    {
        const QQuickItem *item = Item(name);
        // isVisible() takes the parents into account, so an item in a hidden tab counts as hidden
        // whatever its own setting. A missing item also counts as not visible.
        return item && item->isVisible();
    }
    // The tab bar's tab as a finger touches it.
    void TouchTab(const char *name)
    {
        QQuickItem *tab = Item(name);
        // A fatal assertion leaves only this helper, not the test that called it; callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(tab, nullptr) << name;
        // The click goes to the window, so the tab's centre is converted from the tab's own
        // coordinates to the scene's. The event then takes the normal route through whatever lies
        // on top.
        const QPoint at = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint();
        QTest::mouseClick(Widget()->quickWindow(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    QString HelpTag() const
    {
        const QStringList &tags = mForm->GetActiveHelpTags();
        // Only the first tag is compared; with none active the result is a null string.
        return tags.isEmpty() ? QString() : tags.first();
    }
    // Counts from zero and fetches exactly the channel asked for: with inputs 1 and 2 paired,
    // Stereo(0) is the left half and Stereo(1) the right.
    cChannel *Stereo(int left) const { return mChannels->GetChannel(INPUT_CHANNEL, UBYTE(left)); }

    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cPermissionProfiles> mProfiles;
    tNetObjectPtr<cListener> mPatchBay;
    IOFormParts::cApplicationStandIn mApplication;
    // Dangles once mHolder is reset, and Widget() goes through it, so neither may be used after
    // that.
    cIOForm *mForm = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(IOFormTest, TheFormHoldsTheScreenAndItsOptionsMenu)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("IOForm"));
    EXPECT_EQ(mForm->GetHelpName(), QStringLiteral("IO"));
    EXPECT_EQ(HelpTag(), QStringLiteral("IO-Outputs"));
    EXPECT_EQ(mForm->size(), QSize(790, 600));
    EXPECT_EQ(Widget()->size(), QSize(790, 600));
    EXPECT_EQ(Widget()->objectName(), QStringLiteral("PatchingMatrixWidget"));
    EXPECT_EQ(mHolder->size(), QSize(790, 600)) << "the local layers follow the form";
    // The menu area starts 40 pixels down and here keeps the form's full height of 600. In full
    // screen the same 40 come off the height: 768 - 40 = 728.
    EXPECT_EQ(mForm->GetContextMenuSetupGeometry(), QRect(0, 40, 790, 600));

    cFormContextMenu *menu = mForm->GetSetupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(mForm->GetContextMenu(), menu);
    EXPECT_EQ(menu->GetHelpTag(), QStringLiteral("IOPatchOptions"));
    ASSERT_NE(menu->GetMenuPanel(), nullptr);
    EXPECT_EQ(menu->GetMenuPanel()->size(), QSize(650, 460));
    EXPECT_EQ(menu->GetMenuPanel()->GetStyle(), QStringLiteral("TRANSPARENT"));
    EXPECT_EQ(mForm->GetOptionsForm()->geometry(), QRect(0, 0, 650, 460));
    ASSERT_NE(mForm->GetNameAndColourPopup(), nullptr);
    EXPECT_EQ(mForm->GetNameAndColourPopup()->objectName(), QStringLiteral("IONameandColourPopup"));
    EXPECT_FALSE(mForm->GetNameAndColourPopup()->IsShown());

    // The options' switches reach the screen's "_config".
    cIOOptionsForm *options = mForm->GetOptionsForm();
    // The starting value is read and inverted rather than assumed, so the signal always asks for a
    // real change.
    const bool warn = Widget()->WarnReassign();
    emit options->WarnReassignChanged(!warn);
    EXPECT_EQ(Widget()->WarnReassign(), !warn);
    emit options->AssignModeChanged(true);
    EXPECT_TRUE(Widget()->AssignMode());
    emit options->RadioModeChanged(true);
    EXPECT_TRUE(Widget()->RadioMode());
    // Radio mode has to reach the matrices of the hidden tabs too, not just the current one.
    for (cQuickMatrix *matrix : Widget()->rootObject()->findChildren<cQuickMatrix *>())
        EXPECT_TRUE(matrix->IsRadioMode()) << matrix->objectName().toStdString();

    // The screen's own parts: title, the four tabs, no QML complaint.
    EXPECT_EQ(Text("titleTabText"), QStringLiteral("I/O"));
    for (const char *tab : {"tab_Outputs", "tab_Inputs", "tab_Tie Lines", "tab_Virtual SoundCheck"})
        EXPECT_TRUE(Visible(tab)) << tab;
    EXPECT_EQ(Widget()->GetContext()->contextProperty(QStringLiteral("_load")).toBool(), true);
    EXPECT_EQ(Widget()->GetContext()->contextProperty(QStringLiteral("_application")).value<QObject *>(),
              &mApplication);
    // The list has been filling since SetUp(), so this covers loading the screen as well as the
    // switches above.
    for (const QString &warning : mQmlWarnings)
        ADD_FAILURE() << warning.toStdString();
}

TEST_F(IOFormTest, FullScreenFillsTheScreenOnceAndTheMenuFollows)
{
    QSignalSpy fullScreen(Widget(), &cPatchingMatrixWidget::FullScreenChanged);
    QQuickItem *background = Item("ioBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->property("source").toString().endsWith(QStringLiteral("Background01.png")));
    emit mForm->GetOptionsForm()->FullScreenChanged(true);
    Settle();
    EXPECT_TRUE(mForm->IsFullScreen());
    EXPECT_EQ(mForm->size(), QSize(1024, 768));
    EXPECT_EQ(Widget()->size(), QSize(1024, 768));
    EXPECT_EQ(mHolder->size(), QSize(1024, 768));
    EXPECT_TRUE(Widget()->fullScreen());
    EXPECT_EQ(mForm->GetContextMenuSetupGeometry(), QRect(0, 40, 1024, 728));
    EXPECT_TRUE(background->property("source").toString().endsWith(QStringLiteral("Background_Full.png")));
    // Shown while it changed: the menu's help speaks of the full screen.
    EXPECT_EQ(mForm->GetSetupMenu()->GetHelpTag(), QStringLiteral("IOPatchOptions-FullScreen"));
    // Fatal, because the counts below build on it: still 1 after the repeated request, 2 after
    // leaving full screen.
    ASSERT_EQ(fullScreen.count(), 1);
    emit mForm->GetOptionsForm()->FullScreenChanged(true);
    Settle();
    EXPECT_EQ(fullScreen.count(), 1) << "a second call changes nothing";

    emit mForm->GetOptionsForm()->FullScreenChanged(false);
    Settle();
    EXPECT_EQ(mForm->size(), QSize(790, 600));
    EXPECT_EQ(Widget()->size(), QSize(790, 600));
    EXPECT_EQ(mForm->GetSetupMenu()->GetHelpTag(), QStringLiteral("IOPatchOptions"));
    EXPECT_EQ(fullScreen.count(), 2);
}

TEST_F(IOFormTest, ScreenStatesAndTabsChooseTheMatrixAndItsHelp)
{
    // The string form of the signal must match its declaration, including the qualified enum type,
    // or the spy records nothing.
    QSignalSpy tabs(Widget(), SIGNAL(InputOutputTabChanged(cPatchingMatrixWidget::eTabType)));
    struct sState
    {
        eScreenState mState;
        int mTab;
        const char *mLoader;
        const char *mHelpTag;
    };
    // The screen opens on tab 0, so the order 1, 3, 0 makes each step a real change. That is why
    // exactly three announcements are expected after the loop.
    const sState states[] = {
        {SCREEN_STATE_IO_USB_PLAYBACK, 1, "inputsLoader", "IO-Inputs"},
        {SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK, 3, "virtualSoundCheckLoader", "IO-VirtualSoundcheck"},
        {SCREEN_STATE_IO_USB_RECORD, 0, "outputsLoader", "IO-Outputs"},
    };
    for (const sState &state : states)
    {
        mForm->SetScreenState(state.mState);
        Settle();
        EXPECT_EQ(Widget()->TabIndex(), state.mTab) << state.mLoader;
        EXPECT_TRUE(Visible(state.mLoader)) << state.mLoader;
        EXPECT_EQ(HelpTag(), QString::fromLatin1(state.mHelpTag));
    }
    EXPECT_EQ(tabs.count(), 3);
    {
        // Collects only within this block, so the count of one belongs to this call. The refused
        // state leaves the tab at 0, where the loop ended.
        cTraceCollector traces;
        mForm->SetScreenState(eScreenState(3));
        EXPECT_EQ(traces.Count(QStringLiteral("SetScreenState(3) called on cIOForm. Inappropriate state for this form.")),
                  1);
        EXPECT_EQ(Widget()->TabIndex(), 0);
    }
    // A touch on the tie-line tab, then a bookmark-style request.
    ASSERT_NO_FATAL_FAILURE(TouchTab("tab_Tie Lines"));
    EXPECT_EQ(Widget()->TabIndex(), 2);
    EXPECT_TRUE(Visible("tieLinesLoader"));
    EXPECT_FALSE(Visible("outputsLoader"));
    EXPECT_EQ(HelpTag(), QStringLiteral("IO-TieLines"));
    ASSERT_EQ(tabs.count(), 4);
    Widget()->setTabIndex(2);
    EXPECT_EQ(tabs.count(), 4) << "its own value announces nothing";
    // A tab set on the host from elsewhere shows too.
    Widget()->setTabIndex(3);
    Settle();
    EXPECT_TRUE(Visible("virtualSoundCheckLoader"));
    EXPECT_EQ(HelpTag(), QStringLiteral("IO-VirtualSoundcheck"));
    emit Widget()->forceTabSettingSignal(1, -1);
    Settle();
    EXPECT_EQ(Widget()->TabIndex(), 1);
    EXPECT_TRUE(Visible("inputsLoader"));
    // Tabs run from 0 to 3; an index outside that range is ignored and tab 1 stays.
    emit Widget()->forceTabSettingSignal(9, -1);
    Settle();
    EXPECT_EQ(Widget()->TabIndex(), 1) << "no such tab";
}

TEST_F(IOFormTest, TheFourTabsAreBookmarksAndAPathChoosesItsTab)
{
    const BookmarkCandidateList candidates = mForm->GetBookmarkCandidates();
    QStringList paths;
    QStringList names;
    for (const sBookmarkCandidate &candidate : candidates)
    {
        paths << candidate.mPath;
        names << candidate.mObjectName;
        EXPECT_FALSE(candidate.mRect.isEmpty()) << candidate.mPath.toStdString();
        // Candidate rectangles are in global coordinates, so the form's own rectangle is moved
        // there before the comparison.
        EXPECT_TRUE(QRect(mForm->mapToGlobal(QPoint(0, 0)), mForm->size()).contains(candidate.mRect))
            << candidate.mPath.toStdString();
    }
    // In the order the tab bar shows them.
    EXPECT_EQ(paths, (QStringList{"Outputs", "Inputs", "TieLines", "VirtualSoundcheck"}));
    // Paths and object names differ: the path "TieLines" has no space, while the item is "tab_Tie
    // Lines". Both lists follow the tab index, so entry 2 is tab 2 in each.
    EXPECT_EQ(names, (QStringList{"tab_Outputs", "tab_Inputs", "tab_Tie Lines", "tab_Virtual SoundCheck"}));

    // Only the part before the slash picks the tab; the rest does not prevent the match.
    mForm->GoToBookmark(QStringLiteral("TieLines/x"));
    Settle();
    EXPECT_EQ(Widget()->TabIndex(), 2);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("TieLines"));
    mForm->GoToBookmark(QStringLiteral("Routing/TieLines"));
    Settle();
    EXPECT_EQ(Widget()->TabIndex(), 2) << "an unknown first part does nothing";
    mForm->GoToBookmark(QStringLiteral("VirtualSoundcheck"));
    Settle();
    EXPECT_EQ(Widget()->TabIndex(), 3);
    EXPECT_EQ(mForm->GetCurrentFormPath(), QStringLiteral("VirtualSoundcheck"));
    // An index with no tab behind it has no path, so the result is null and not the last valid
    // path.
    Widget()->setTabIndex(7);
    EXPECT_TRUE(mForm->GetCurrentFormPath().isNull());
}

TEST_F(IOFormTest, TheNameAndColourPopupIsGuardedByTheChannelKindsPermission)
{
    struct sKind
    {
        eChannelStripType mType;
        int mPermission;
    };
    // Several kinds share a permission: groups, auxes and mains use 16, FX sends and returns 25.
    // Kinds for which the model has no channel are skipped.
    for (const sKind &kind : {sKind{INPUT_CHANNEL, 9}, sKind{MONO_GROUP_CHANNEL, 16}, sKind{STEREO_AUX_CHANNEL, 16},
                              sKind{MAIN_CHANNEL, 16}, sKind{MONO_FX_SEND_CHANNEL, 25}, sKind{FX_RETURN_CHANNEL, 25},
                              sKind{DCA_CHANNEL, 23}})
        if (cChannel *channel = mChannels->GetChannel(kind.mType, 0))
            EXPECT_EQ(int(cIOForm::NameAndColourPermissionForChannel(channel)), kind.mPermission) << kind.mType;

    cNameAndColourPopup *popup = mForm->GetNameAndColourPopup();
    // Inputs 1 and 2 are a stereo pair: the right half edits the left.
    cChannel *right = Stereo(1);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->IsStereo());
    ASSERT_FALSE(right->IsLeftHandSide());
    // A null channel is ignored and opens nothing.
    mForm->showNameAndColourPopup(nullptr);
    EXPECT_FALSE(popup->IsShown());
    emit Widget()->showNameAndColourPopup(right);
    Settle();
    ASSERT_TRUE(popup->IsShown());
    // The request named channel 1, the right half, yet the popup holds channel 0.
    EXPECT_EQ(popup->GetChannel(), Stereo(0));

    // Another permission leaves it open; the input kind's closes it, once
    // however often it was opened.
    emit Widget()->showNameAndColourPopup(Stereo(0));
    Settle();
    mProfiles->Refuse({30});
    Settle();
    EXPECT_TRUE(popup->IsShown());
    mProfiles->Refuse({9}, 2);
    Settle();
    EXPECT_FALSE(popup->IsShown());
    // Without the permission nothing opens.
    emit Widget()->showNameAndColourPopup(Stereo(0));
    Settle();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(IOFormTest, ThePatchModeBarSaysHowAndWhetherTheUserMayPatch)
{
    QQuickItem *bar = Item("patchModeBar");
    ASSERT_NE(bar, nullptr);
    // Patch buttons off, permission held: no bar.
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->height() == 0; }, WaitLimits::ConditionMs()));
    EXPECT_FALSE(Visible("viewOnlyText"));

    Widget()->setAssignMode(true);
    // The bar is 8 pixels taller than its button: a button 32 high would need a bar of 40. The
    // button is looked up on each poll.
    ASSERT_TRUE(QTest::qWaitFor([this, bar] { return bar->height() == Item("leftPatchButton")->height() + 8; },
                                WaitLimits::ConditionMs()));
    EXPECT_TRUE(Visible("leftPatchButton"));
    EXPECT_TRUE(Visible("rightPatchButton"));
    EXPECT_EQ(Text("patchModeText"), QStringLiteral("Navigate mode: Hold Shift for Patch Mode"));
    Widget()->setFocus();
    // Press and release are sent separately so the text can be read while Shift is down. It must
    // fall back on release: the key is held, not toggled.
    QTest::keyPress(Widget(), Qt::Key_Shift, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(Text("patchModeText"), QStringLiteral("Patch mode"));
    QTest::keyRelease(Widget(), Qt::Key_Shift, Qt::NoModifier);
    Settle();
    EXPECT_EQ(Text("patchModeText"), QStringLiteral("Navigate mode: Hold Shift for Patch Mode"));

    // Without the output patch permission only the view-only text shows.
    mProfiles->Refuse({31});
    ASSERT_TRUE(QTest::qWaitFor([this] { return Visible("viewOnlyText"); }, WaitLimits::ConditionMs()));
    EXPECT_EQ(Text("viewOnlyText"), QStringLiteral("You do not have permission to edit these controls. View only"));
    EXPECT_FALSE(Visible("leftPatchButton"));
    EXPECT_FALSE(Visible("patchModeText"));
    Widget()->setAssignMode(false);
    Settle();
    // With assign mode off the bar had no height at the start of the test; now the refused
    // permission alone keeps it open.
    EXPECT_GT(bar->height(), 0) << "the view-only text stays";

    // The tab keys walk the surface's strips.
    QTest::keyClick(Widget(), Qt::Key_Tab);
    QTest::keyClick(Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(mApplication.mKeys.mTabs, 1);
    EXPECT_EQ(mApplication.mKeys.mBackTabs, 1);
}

TEST_F(IOFormTest, TheHostAnnouncesOnlyThePermissionsItPublishes)
{
    QSignalSpy preamp(Widget(), &cPatchingMatrixWidget::haveInputPreAmpPermissionChanged);
    QSignalSpy outputs(Widget(), &cPatchingMatrixWidget::haveOutputInsertFXRoutingPermissionChanged);
    QSignalSpy audio(Widget(), &cPatchingMatrixWidget::haveAudioPermissionChanged);
    Widget()->PermissionChanged(false, eUserPermissions(10));
    EXPECT_EQ(preamp.count(), 1);
    EXPECT_EQ(outputs.count() + audio.count(), 0);
    // The sum stays at the 1 left by permission 10, so permission 11 sets off none of the three
    // signals.
    Widget()->PermissionChanged(false, eUserPermissions(11));
    EXPECT_EQ(preamp.count() + outputs.count() + audio.count(), 1);
}

TEST_F(IOFormTest, TheScreenGoesWithoutABindingComplaint)
{
    // Drops whatever was reported while loading, so only complaints made during destruction
    // remain. The warnings connection is still live, as TearDown() cuts it later.
    mQmlWarnings.clear();
    mHolder.reset();
    Settle();
    for (const QString &warning : mQmlWarnings)
        ADD_FAILURE() << warning.toStdString();
}
} // namespace PatchingMatrixFixture

#include "IOFormTest.moc"
