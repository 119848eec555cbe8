// The custom meter layout editor offscreen at two scalings, on the real
// channel model of a rack discovery object, the real custom metering client
// and the surface's custom metering manager in this process: its widgets
// and source tabs, strips tapped and dragged into the grid, when it counts
// as changed, the unsaved-changes popup's three answers, Apply reaching the
// manager, and configuration changes.
#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "QVTQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "Surface/Core/CustomMeteringManager/CustomMeteringManager.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/Metering/StripLayoutWidget.h"

#include "Support/CoreHarness.h"
#include "Support/HeldSocketSwitch.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CustomMeteringEditMenuTestDetail
{
using tRows = QList<QList<sChannelStripKey>>;
using E = cCustomMeteringEditMenu;
// The editor is opened on this layout index, and Store and Saved use the same one.
// ALayoutChangedElsewhereReplacesTheGrid writes to LAYOUT + 1 as the layout that must not matter.
constexpr UBYTE LAYOUT = 2;

// Numbers count from 0 while the tab labels count from 1, so Input(0) is the "1" of "1-32" and
// Input(127) is the last of 128. The cast to UBYTE means a number has to lie in 0 to 255.
sChannelStripKey Input(int number)
{
    return sChannelStripKey{INPUT_CHANNEL, UBYTE(number)};
}

// The second argument is a count, not a last number: Inputs(24, 24) runs from Input(24) to
// Input(47). A count of 0 gives an empty row.
QList<sChannelStripKey> Inputs(int first, int count)
{
    QList<sChannelStripKey> row;
    for (int i = 0; i < count; ++i)
        row.append(Input(first + i));
    return row;
}

// A missing tab widget or group gives an empty list, so the caller's comparison fails with a
// readable message instead of a crash.
QStringList Labels(cTabWidget *tabs)
{
    QStringList labels;
    if (tabs != nullptr && tabs->GetActiveGroup() != nullptr)
        for (cTab *tab : tabs->GetActiveGroup()->GetTabs())
            labels << tab->GetLabel();
    return labels;
}

// The keys keep the order of the frame's sources, so comparing two such lists checks the order of
// the strips as well as which ones are there.
QList<sChannelStripKey> KeysOf(const cStripDragSourcesFrame *frame)
{
    QList<sChannelStripKey> keys;
    for (const cChannelStripDragSource *source : frame->GetSources())
        keys.append(source->GetChannelStripKey());
    return keys;
}

// Adds up the strips over the pages, so a check on the total does not depend on how they are split
// between pages.
int SourceCount(const QList<cStripDragSourcesFrame *> &frames)
{
    int count = 0;
    for (const cStripDragSourcesFrame *frame : frames)
        count += frame->GetSources().size();
    return count;
}

// A page that takes a setup menu, as the custom metering page does.
class cMenuHostPage : public cFormBase
{
public:
    using cFormBase::cFormBase;
    // Passes the menu on to SetContextMenu from inside the class, so that the fixture can hand the
    // page its menu from outside.
    void TakeMenu(cFormContextMenu *menu) { SetContextMenu(menu); }
};

// Tests fill this with braces in the order of the fields, as in {mixer, {}, {Inputs(0, 3)}}.
// Moving a field, or putting a new one in between, changes what those lists mean.
struct sBuild
{
    tIdentificationBytes mMixer = cRackDiscoveryFixture::MixerConfiguration();
    // Numbers of input pairs from 0 to 63, used as an index into the 64 bytes sent to the rack.
    // Pair p joins Input(2p) and Input(2p + 1), so pair 31 is channels 63 and 64.
    std::vector<int> mStereoPairs;
    // The layout stored before the editor is made.
    tRows mStored;
    // In a page's setup menu rather than on its own.
    bool mInMenu = false;
};

// The test parameter is the screen scaling. Build makes the colours, model, rack, client and
// editor in that order, since each later step leans on the earlier ones, and TearDown takes them
// apart with the editor going first.
class CustomMeteringEditor : public testing::TestWithParam<double>
{
protected:
    // Runs after a Build that stopped halfway too, so the steps have to cope with members that
    // were never set: the smart pointers may be null, deleting a null editor does nothing, and the
    // rack and the UI utility are guarded by a condition.
    void TearDown() override
    {
        // In a menu build the editor is a child of the menu's panel and can go with the holder.
        // The QPointer is then null and the delete below does nothing; an editor made without a
        // parent is still there for it.
        mHolder.reset();
        delete mEditor.data();
        // Objects given to deleteLater wait for an event loop that does not run here. They are
        // deleted by hand now, while the model and the colours they may use are still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        {
            // The manager was made under this lock and is released under it too. The inner block
            // ends the lock before the rack is stopped.
            cSyscallPollLocker lock;
            mManager.reset();
        }
        // The flag is set after the assertion on Start, so a rack that failed to start is not
        // stopped.
        if (mRackStarted)
            mRack.Stop();
        // Pairs with Init, which Build calls right after making the model; a null model means that
        // Init was not reached.
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
        // An empty factory takes back the one set in Build, so the held switches do not leak into
        // other tests of the process.
        cSocketSwitchDriver::SetFactory({});
        // The global is cleared before the object it points to is freed, so it never dangles.
        gThemeColours = nullptr;
        mThemeColours.reset();
    }

    // The assertions in here leave Build but not the test that called it, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE. Without that a test would go on with a null
    // editor.
    void Build(const sBuild &build = sBuild())
    {
        // The strips' and popups' colours.
        mThemeColours = std::make_unique<cThemeColours>();
        // The global does not own the colours; mThemeColours keeps them alive until TearDown.
        gThemeColours = mThemeColours.get();
        // The channels' switches, held in the test process.
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        using H = cUIManagerHolder;
        // The surface's manager is there before the client looks for it, as
        // in the program; its pages are kept in memory only.
        const H::tFactory client = [this](const H::sHeldObjectContext &c) -> QObject * {
            // Held over the making of both manager and client. The manager is kept in the fixture
            // as well, so that Saved can read it without going through the client.
            cSyscallPollLocker lock;
            mManager = MakeNetObject<cCustomMeteringManager>(QString());
            return new cCustomMeteringManagerClient(c.mSurfacePrefix);
        };
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(), std::vector<cTouchScreenModel::tExtra>{{H::HELD_CUSTOM_METERING_MANAGER_CLIENT, client}});
        cProjectUIUtility::Init();
        // One byte for each of the 64 input pairs, where 1 marks a stereo pair and 0 leaves two
        // mono inputs.
        tIdentificationBytes pairs(64, 0);
        for (int pair : build.mStereoPairs)
            pairs[size_t(pair)] = 1;
        ASSERT_TRUE(mRack.Start(build.mMixer, pairs));
        mRackStarted = true;
        // The holder is told of both configurations before the editor is made, since the editor's
        // source pages are built from the channels that are visible then.
        Holder()->NewMixerConfiguration(false);
        Holder()->NewInputConfiguration();
        ASSERT_NE(Client(), nullptr);
        // Finding the manager takes passes of the core, so the client cannot be used straight
        // after it is made. Storing a layout below needs the manager at the other end.
        ASSERT_TRUE(Until([&] { return Client()->IsManagerFound(); })) << "the client never found the manager";
        // Stored ahead of the editor, which therefore opens on this layout instead of seeing it
        // arrive as a change. A list holding one empty row is not empty and would be stored.
        if (!build.mStored.isEmpty())
            Store(build.mStored);
        if (build.mInMenu)
        {
            // A page's setup menu, wired as the custom metering page wires it.
            mPage = new cMenuHostPage(FormTestControlData(), nullptr);
            mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, QSize(1024, 768) * S());
            mHolder->show();
            mHolder->AboutToShowForm();
            mMenu = new cFormContextMenu(Scaled(0, 0, 920, 595).size(), mPage, QStringLiteral("Custom Meter Setup"),
                                         Qt::Vertical, QColor(0, 0, 255, 190), false);
            mPage->TakeMenu(mMenu);
            mEditor = new cCustomMeteringEditMenu(LAYOUT, FormTestControlData(), mMenu->GetMenuPanel());
            mEditor->setGeometry(Scaled(0, 0, 920, 595));
            // The menu asks the editor through this interface before it closes. With unsaved edits
            // the editor refuses and shows its popup, and the menu stays open.
            mMenu->SetCloseInterface(mEditor);
            // Closing runs in a circle: the editor emits RequestClose, the menu asks it back
            // through the close interface, and if it agrees the menu emits Closed, which reaches
            // HasBeenClosed. QOverload<> picks the slot without a point; the other one takes the
            // place of a touch.
            QObject::connect(mEditor.data(), &cCustomMeteringEditMenu::RequestClose, mMenu,
                             QOverload<>::of(&cFormContextMenu::ExternalCloseRequest));
            // HasBeenClosed clears the editor's accepted flag. Without this connection an answer
            // given once could let a later close through unasked.
            QObject::connect(mMenu, &cFormContextMenu::Closed, mEditor.data(),
                             &cCustomMeteringEditMenu::HasBeenClosed);
        }
        else
            mEditor = new cCustomMeteringEditMenu(LAYOUT, FormTestControlData(), nullptr);
        // The tests ask isVisible, which is false for children of a widget that was not shown.
        mEditor->show();
        // Made last, so the count starts at 0 and holds the requests caused by the test itself.
        mCloses = std::make_unique<QSignalSpy>(mEditor.data(), &cCustomMeteringEditMenu::RequestClose);
        Settle();
    }

    // The core idle and the GUI thread's queued calls made, a few times over,
    // for answers that come back through queued signals.
    static void Settle()
    {
        // The condition holds at once, so a round does not wait for anything in particular. A test
        // that needs a certain answer waits for it with Until and settles afterwards.
        for (int round = 0; round < 3; ++round)
            ASSERT_TRUE(cCoreRunner::WaitWithEvents([] { return true; }));
    }
    static bool Until(const std::function<bool()> &condition) { return cCoreRunner::WaitWithEvents(condition); }
    static cUIManagerHolder *Holder() { return cTouchScreenModel::Holder(); }
    static cCustomMeteringManagerClient *Client() { return Holder()->GetCustomMeteringManagerClient(); }
    double S() const { return GetParam(); }
    // Expected rectangles are written at scaling 1.0 and go through the program's own scaling
    // function, so rounding at 1.25 cannot make them differ from the real ones by a pixel.
    static QRect Scaled(int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); }

    // The layout changed through the client, as another screen would.
    void Store(const tRows &rows)
    {
        // The layout goes to the manager and comes back before the client reports it, hence the
        // wait. Settle then lets the editor take the change over into its grid.
        Client()->SetCustomMetering(rows, LAYOUT);
        ASSERT_TRUE(Until([&] { return Client()->GetCustomMetering(LAYOUT) == rows; }));
        Settle();
    }
    // Reads the manager itself and not the client's copy, which shows that a layout really arrived
    // there. The lock keeps the core from working on the manager during the read.
    tRows Saved()
    {
        cSyscallPollLocker lock;
        return cCustomMeteringManagerClient::ToKeys(mManager->GetSet(LAYOUT));
    }

    cStripLayoutWidget *Grid() const { return mEditor->GetLayoutGrid(); }
    // A row without strips is left out, so an emptied grid gives an empty list here while
    // GetNumberOfRows still says 1. Tests about the rows themselves ask the grid for its count.
    tRows GridRows() const { return Grid()->GetAllRepresentedChannels(); }
    // The index counts visible strips over the pages and is not a channel number. With 32 to a
    // page, index 40 is place 8 on page 1. Once inputs 1 and 2 are a stereo pair, index 1 gives
    // Input(2).
    cChannelStripDragSource *InputSource(int index) const
    {
        const QList<cStripDragSourcesFrame *> &frames = mEditor->GetInputFrames();
        const int page = index / E::STRIPS_PER_PAGE;
        if (page >= frames.size())
            return nullptr;
        const QList<cChannelStripDragSource *> &sources = frames[page]->GetSources();
        const int place = index % E::STRIPS_PER_PAGE;
        // The last page can be short: with 70 strips it holds 6, so index 70 falls on page 2,
        // place 6, and gives null.
        return place < sources.size() ? sources[place] : nullptr;
    }
    // A press and release where nothing moves.
    void Tap(QWidget *widget)
    {
        // InputSource gives null for an index without a strip; the tap then fails here instead of
        // inside Qt.
        ASSERT_NE(widget, nullptr);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        Settle();
    }
    // Press on `from`, move past the threshold, over `onto`, release there.
    void Drag(QWidget *from, QWidget *onto)
    {
        // Storing a layout or adding a strip moves the slots, so the framework is asked to look up
        // where its receivers lie now. The events are run before the press so that the drop is
        // matched against the new places.
        mEditor->GetDragAndDropFramework()->RequestReceiverGeometryUpdate();
        QCoreApplication::processEvents();
        const QPoint press = from->rect().center();
        QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, press);
        const QPoint nudge = from->mapToGlobal(press + QPoint(12, 0));
        // Built by hand so that the left button is reported as held during the move. The first
        // move starts the drag, the second carries it to the target.
        QMouseEvent start(QEvent::MouseMove, from->mapFromGlobal(nudge), nudge, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(from, &start);
        // The target's centre is taken in global coordinates and mapped back into the source
        // widget. The pressed widget goes on receiving the mouse events, so moves and release are
        // sent to it with points outside its own area.
        const QPoint over = onto->mapToGlobal(onto->rect().center());
        QMouseEvent move(QEvent::MouseMove, from->mapFromGlobal(over), over, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(from, &move);
        QTest::mouseRelease(from, Qt::LeftButton, Qt::NoModifier, from->mapFromGlobal(over));
        Settle();
    }
    // Unlike Tap this does not settle the core. A test can therefore look at the editor straight
    // after the click, before waiting for the manager's answer.
    static void Click(cSwitchWidget *button)
    {
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Buttons are found by object name, so "Cancel" looks for "Cancel Button". A caption the popup
    // does not have gives null, which Click reports.
    cSwitchWidget *PopupButton(const char *caption) const
    {
        return mEditor->GetUnsavedChangesPopup()->findChild<cSwitchWidget *>(QString::fromLatin1(caption) +
                                                                             QStringLiteral(" Button"));
    }
    // The popup has to count itself as displayed, be visible to Qt and lie on the popup layer of
    // the editor. One of these alone could hold while the user sees nothing.
    bool PopupShown() const
    {
        cPopupMessage *popup = mEditor->GetUnsavedChangesPopup();
        return popup->IsDisplaying() && popup->isVisible() &&
               mEditor->GetLayeredLayout()->WidgetsOnLayer(UI_LAYER_POPUP).contains(popup);
    }
    // Unsaved changes are read from the Apply button, which is what the user sees of them, so this
    // also checks that the button follows the grid.
    bool Dirty() const { return mEditor->GetApplyButton()->isEnabled(); }

    // Declared first and so destroyed last, after the widgets and the model that the members below
    // hold.
    cFormTestSwitchImages mImages;
    std::unique_ptr<cThemeColours> mThemeColours;
    std::unique_ptr<cTouchScreenModel> mModel;
    cRackDiscoveryFixture mRack;
    bool mRackStarted = false;
    tNetObjectPtr<cCustomMeteringManager> mManager;
    // A QPointer because a parent may delete the editor; it turns null then and TearDown does not
    // delete it twice.
    QPointer<cCustomMeteringEditMenu> mEditor;
    std::unique_ptr<QSignalSpy> mCloses;
    cMenuHostPage *mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
    cFormContextMenu *mMenu = nullptr; // the page's
};

// Nothing is stored here, so this is the editor on an empty layout: one row, no strips and the
// hint showing.
TEST_P(CustomMeteringEditor, TheWidgetsStandWhereTheLayoutPutsThem)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    EXPECT_EQ(mEditor->GetActiveHelpTags(), QStringList{QStringLiteral("CustomMetersSetup")});
    EXPECT_EQ(mEditor->GetLayoutIndex(), LAYOUT);
    EXPECT_EQ(mEditor->size(), Scaled(0, 0, 920, 595).size());
    EXPECT_EQ(mEditor->GetBasePanel()->geometry(), Scaled(0, 0, 920, 595));

    struct sButton
    {
        cSwitchWidget *mButton;
        QRect mRect;
        const char *mLabel;
    } buttons[] = {
        {mEditor->GetCloseButton(), Scaled(860, 3, 55, 30), "Close"},
        {mEditor->GetApplyButton(), Scaled(345, 558, 100, 30), "Apply"},
        {mEditor->GetResetButton(), Scaled(475, 558, 100, 30), "Discard"},
        {mEditor->GetAddRowButton(), Scaled(660, 558, 100, 30), "Add Row"},
        {mEditor->GetRemoveRowButton(), Scaled(790, 558, 100, 30), "Delete Row"},
    };
    for (const sButton &b : buttons)
    {
        EXPECT_EQ(b.mButton->geometry(), b.mRect) << b.mLabel;
        EXPECT_EQ(b.mButton->GetLabelText(), QString::fromLatin1(b.mLabel));
        EXPECT_TRUE(b.mButton->isVisible()) << b.mLabel;
    }
    EXPECT_EQ(mEditor->GetSourceTabWidget()->objectName(), QStringLiteral("SourceTabWidget"));
    EXPECT_EQ(mEditor->GetSourceTabWidget()->geometry(), Scaled(95, 42, 684, 273));
    EXPECT_EQ(Labels(mEditor->GetSourceTabWidget()), (QStringList{"Ip", "FX", "Mix", "Mon"}));
    EXPECT_EQ(mEditor->GetExtrasPanel()->geometry(), Scaled(784, 42, 41, 273));
    EXPECT_EQ(mEditor->GetExtrasFrame()->geometry(), Scaled(4, 87, 33, 98));
    EXPECT_EQ(KeysOf(mEditor->GetExtrasFrame()), QList<sChannelStripKey>{UNUSED_CHANNEL_KEY});
    EXPECT_EQ(mEditor->GetDestinationPanel()->geometry(), Scaled(7, 321, 906, 230));
    EXPECT_EQ(Grid()->parentWidget(), mEditor->GetDestinationPanel());
    EXPECT_EQ(Grid()->geometry(), QRect(QPoint(0, 0), mEditor->GetDestinationPanel()->size()));
    EXPECT_EQ(Grid()->GetNumberOfRows(), 1);

    // The hint lies centred over the empty grid.
    cLabeledComponent *hint = mEditor->GetDragHint();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->geometry(), Scaled(410, 397, 100, 78));
    // At scaling 1.0 both centres come to (459, 435): 410 to 509 and 7 to 912 across, 397 to 474
    // and 321 to 550 down. Moving or resizing the panel means moving the hint with it.
    EXPECT_EQ(hint->geometry().center(), mEditor->GetDestinationPanel()->geometry().center());
    auto *text = hint->findChild<cTextDisplay *>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), QStringLiteral("Drag here"));
    auto *icon = hint->findChild<cImageWidget *>();
    ASSERT_NE(icon, nullptr);
    // The size is cut down and not rounded: at 1.25 the icon is 62 pixels, from 62.5.
    EXPECT_EQ(icon->size(), QSize(int(50 * S()), int(50 * S())));

    // The rack's 128 mono inputs and its mixes.
    EXPECT_EQ(Labels(mEditor->GetInputTabWidget()), (QStringList{"1-32", "33-64", "65-96", "97-128"}));
    EXPECT_EQ(mEditor->GetInputTabWidget()->objectName(), QStringLiteral("InputTabWidget"));
    EXPECT_EQ(mEditor->GetInputTabWidget()->geometry(), Scaled(8, 8, 632, 257));
    ASSERT_EQ(mEditor->GetInputFrames().size(), 4);
    EXPECT_EQ(mEditor->GetInputFrames()[0]->objectName(), QStringLiteral("Inputs Frame 0"));
    EXPECT_EQ(mEditor->GetInputFrames()[3]->objectName(), QStringLiteral("Inputs Frame 3"));
    // The second page starts with the 33rd input, which is Input(32).
    EXPECT_EQ(KeysOf(mEditor->GetInputFrames()[1]), Inputs(32, 32));
    EXPECT_EQ(InputSource(0)->GetStripWidget()->GetStyle().mMinimumWidth, int(27 * S()));
    // The second row of a page starts with its seventeenth strip.
    EXPECT_EQ(InputSource(16)->x(), InputSource(0)->x());
    EXPECT_GT(InputSource(16)->y(), InputSource(0)->y());
    // The sixteenth strip still stands on the first row, so a row holds 16 strips and a full page
    // two rows.
    EXPECT_EQ(InputSource(15)->y(), InputSource(0)->y());

    // The expected strips are the visible mix outputs without the FX sends, which have their place
    // on the FX tab. The filter works on the list in place and takes the given type out.
    const QList<cChannel *> mixes = [] {
        QList<cChannel *> all = Holder()->GetChannelManager()->GetVisibleMixOutputChannels();
        Holder()->GetChannelManager()->FilterChannelsByType(all, MONO_FX_SEND_CHANNEL);
        Holder()->GetChannelManager()->FilterChannelsByType(all, STEREO_FX_SEND_CHANNEL);
        return all;
    }();
    ASSERT_FALSE(mixes.isEmpty());
    EXPECT_EQ(mEditor->GetMixTabWidget()->objectName(), QStringLiteral("MixTabWidget"));
    EXPECT_EQ(mEditor->GetMixFrames()[0]->objectName(), QStringLiteral("Mixes Frame 0"));
    QStringList mixLabels;
    // Mix pages are labelled by position, with the last one cut at the number of mixes: 40 mixes
    // would give "1-32" and "33-40". Input pages are labelled by channel number instead.
    for (int first = 0; first < mixes.size(); first += 32)
        mixLabels << QStringLiteral("%1-%2").arg(first + 1).arg(qMin(int(mixes.size()), first + 32));
    EXPECT_EQ(Labels(mEditor->GetMixTabWidget()), mixLabels);
    EXPECT_EQ(SourceCount(mEditor->GetMixFrames()), mixes.size());
    EXPECT_EQ(mEditor->GetMixFrames()[0]->GetSources().first()->GetChannelStripKey(),
              mixes.first()->GetChannelStripKey());
    for (const sChannelStripKey &key : KeysOf(mEditor->GetMixFrames()[0]))
        EXPECT_TRUE(key.mChannelStripType != MONO_FX_SEND_CHANNEL && key.mChannelStripType != STEREO_FX_SEND_CHANNEL);

    // FX sends on the first row, returns from index 16 on the second.
    cStripDragSourcesFrame *fx = mEditor->GetFXFrame();
    EXPECT_EQ(fx->geometry(), Scaled(8, 48, 630, 217));
    const QList<cChannel *> returns = Holder()->GetChannelManager()->GetVisibleFXReturnChannels();
    ASSERT_FALSE(returns.isEmpty());
    const QList<cChannelStripDragSource *> &fxSources = fx->GetSources();
    // The first return is looked up by its key, so the test assumes nothing about its place in the
    // frame's list.
    const cChannelStripDragSource *firstReturn = nullptr;
    for (const cChannelStripDragSource *source : fxSources)
        if (source->GetChannelStripKey() == returns.first()->GetChannelStripKey())
            firstReturn = source;
    ASSERT_NE(firstReturn, nullptr);
    EXPECT_EQ(firstReturn->objectName(), QStringLiteral("Channel Strip Drag Source 16"));
    const QList<cChannel *> monitors = Holder()->GetChannelManager()->GetVisibleMonitorChannels();
    QList<sChannelStripKey> monitorKeys;
    for (const cChannel *monitor : monitors)
        monitorKeys.append(monitor->GetChannelStripKey());
    EXPECT_EQ(KeysOf(mEditor->GetMonitorFrame()), monitorKeys);
}

// 58 stereo pairs leave 70 visible inputs: 32, 32 and 6 on three pages,
// each labelled with its first and last channel (the first page ends on
// the left half of the pair 63-64).
TEST_P(CustomMeteringEditor, SeventyVisibleInputsMakeThreePages)
{
    sBuild build;
    // Pairs 0 to 57 turn 116 channels into 58 strips, and the other 12 channels stay mono: 58 + 12
    // = 70.
    for (int pair = 0; pair < 58; ++pair)
        build.mStereoPairs.push_back(pair);
    ASSERT_NO_FATAL_FAILURE(Build(build));
    ASSERT_EQ(Holder()->GetChannelManager()->GetVisibleInputChannels().size(), 70);
    const QList<cStripDragSourcesFrame *> &frames = mEditor->GetInputFrames();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[0]->GetSources().size(), 32);
    EXPECT_EQ(frames[1]->GetSources().size(), 32);
    EXPECT_EQ(frames[2]->GetSources().size(), 6);
    // The first page holds pairs 0 to 31, and pair 31 starts at channel 63. The second holds the
    // 26 pairs from channel 65 to 116 and the mono inputs 117 to 122, which leaves 123 to 128.
    EXPECT_EQ(Labels(mEditor->GetInputTabWidget()), (QStringList{"1-63", "65-122", "123-128"}));
    EXPECT_EQ(frames[2]->GetSources().last()->GetChannelStripKey(), Input(127));
}

TEST_P(CustomMeteringEditor, WithoutEditsApplyAndDiscardAreOffAndCloseClosesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 3)}}));
    EXPECT_EQ(GridRows(), (tRows{Inputs(0, 3)}));
    EXPECT_FALSE(mEditor->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mEditor->GetResetButton()->isEnabled());
    EXPECT_FALSE(mEditor->GetDragHint()->isVisible());
    EXPECT_TRUE(mEditor->TabCanClose());
    Click(mEditor->GetCloseButton());
    EXPECT_EQ(mCloses->count(), 1);
    EXPECT_FALSE(PopupShown());
    // CheckClose agrees without a popup as long as the grid equals the stored layout.
    EXPECT_TRUE(mEditor->CheckClose());
}

// The grid's rows are compared with the stored ones row by row; only an
// empty layout and one row without strips stand for each other.
TEST_P(CustomMeteringEditor, OnlyOneStoredRowWithoutStripsCountsAsAnEmptyGrid)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    struct sCase
    {
        const char *mName;
        tRows mStored;
        bool mChanged;
    };
    // The grid leaves out rows without strips, so a stored layout that has them differs as soon as
    // it is loaded: a strip row followed by an empty one is two rows stored against one in the
    // grid. One empty row is the exception.
    const sCase cases[] = {
        {"nothing", {}, false},
        {"one empty row", {{}}, false},
        {"two empty rows", {{}, {}}, true},
        {"a strip, then an empty row", {Inputs(4, 2), {}}, true},
        {"an empty row, then a strip", {{}, Inputs(4, 2)}, true},
        {"a strip", {Inputs(4, 2)}, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        Store(c.mStored);
        EXPECT_EQ(Dirty(), c.mChanged);
        EXPECT_EQ(mEditor->TabCanClose(), !c.mChanged);
        EXPECT_EQ(mEditor->CheckClose(), !c.mChanged);
        EXPECT_EQ(PopupShown(), c.mChanged);
        // CheckClose on a changed grid has put the popup up. It is answered here so that the next
        // case starts without one.
        if (PopupShown())
            Click(PopupButton("Cancel"));
    }
    // An empty grid against a stored strip is a change.
    Store({Inputs(4, 1)});
    // This goes past the editor straight to the grid, so the strip states and the editor's buttons
    // and hint have to be brought up to date by hand.
    Grid()->SetStrips({});
    Grid()->UpdateStripStates();
    mEditor->ValidateState();
    EXPECT_TRUE(Dirty());
    EXPECT_TRUE(mEditor->GetDragHint()->isVisible());
}

TEST_P(CustomMeteringEditor, ATappedStripGoesToTheEndOfTheLastRow)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    Tap(InputSource(5));
    EXPECT_EQ(GridRows(), (tRows{{Input(5)}}));
    // Input 2 lands behind input 5: the order of the taps counts, not the channel number.
    Tap(InputSource(2));
    EXPECT_EQ(GridRows(), (tRows{{Input(5), Input(2)}}));
    EXPECT_TRUE(Dirty());
    EXPECT_TRUE(mEditor->GetResetButton()->isEnabled());
    EXPECT_FALSE(mEditor->GetDragHint()->isVisible());
    EXPECT_FALSE(mEditor->TabCanClose());
    // The blank strip stands for a gap.
    Tap(mEditor->GetExtrasFrame()->GetSources().first());
    EXPECT_EQ(GridRows(), (tRows{{Input(5), Input(2), UNUSED_CHANNEL_KEY}}));
}

TEST_P(CustomMeteringEditor, TappingWithTheFirstRowFullStartsTheSecondRow)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 24)}}));
    ASSERT_EQ(Grid()->GetNumberOfRows(), 1);
    // Slots alternate between gaps and strips, with a gap at both ends, so n strips take 2n + 1
    // slots. The 24 strips of a full row make 49.
    ASSERT_EQ(Grid()->GetNumberOfSlots(0), 49);
    Tap(InputSource(40));
    ASSERT_EQ(Grid()->GetNumberOfRows(), 2);
    EXPECT_EQ(GridRows(), (tRows{Inputs(0, 24), {Input(40)}}));
    // At the start of the new row: an empty slot, the strip, an empty slot.
    ASSERT_EQ(Grid()->GetNumberOfSlots(1), 3);
    // Odd places hold strips and even places gaps, so the one strip of this row is at place 1 of
    // 3.
    EXPECT_EQ(Grid()->GetRowSlots(1)[1]->GetChannelStripKey(), Input(40));
    // Two rows are the most the grid takes, so there is nothing left to add.
    EXPECT_FALSE(mEditor->GetAddRowButton()->isEnabled());
    EXPECT_TRUE(mEditor->GetRemoveRowButton()->isEnabled());
    // No slot shows itself as the target once the strip is placed.
    for (int row = 0; row < 2; ++row)
        for (cMeterStripDropReceiver *slot : Grid()->GetRowSlots(row))
            EXPECT_FALSE(slot->IsShownAsDropTarget());
}

TEST_P(CustomMeteringEditor, TappingWithBothRowsFullDoesNothing)
{
    // The rows hold inputs 0 to 47. Input 60 is not among them, so a refused tap can come from the
    // lack of room but not from a strip that is already placed.
    const tRows full{Inputs(0, 24), Inputs(24, 24)};
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, full}));
    ASSERT_EQ(GridRows(), full);
    Tap(InputSource(60));
    EXPECT_EQ(GridRows(), full);
    EXPECT_EQ(Grid()->GetNumberOfRows(), 2);
    EXPECT_FALSE(Dirty());
}

TEST_P(CustomMeteringEditor, APressedStripShowsWhereATapWouldPutIt)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    cChannelStripDragSource *source = InputSource(9);
    // Press and release are sent apart, not through Tap, because the target is marked while the
    // strip is held.
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, source->rect().center());
    // Two strips make five slots, and the last one is the gap behind Input(1), where a tap
    // appends.
    cMeterStripDropReceiver *last = Grid()->GetRowSlots(0).last();
    EXPECT_TRUE(last->IsShownAsDropTarget());
    EXPECT_TRUE(last->GetOverlay()->isVisible());
    EXPECT_EQ(last->GetOverlay()->GetColour(), QColor(0, 0, 255));
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, source->rect().center());
    Settle();
    EXPECT_EQ(GridRows(), (tRows{{Input(0), Input(1), Input(9)}}));
    EXPECT_FALSE(last->IsShownAsDropTarget());
}

TEST_P(CustomMeteringEditor, AStripDraggedOntoAGapIsPlacedThere)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    // The gap between the two strips.
    cMeterStripDropReceiver *gap = Grid()->GetRowSlots(0)[2];
    // The row reads gap, Input(0), gap, Input(1), gap, which puts the middle gap at place 2.
    ASSERT_TRUE(gap->IsEmptySlot());
    Drag(InputSource(7), gap);
    // Dropping on a gap inserts: both old strips stay, and Input(1) moves one place on.
    EXPECT_EQ(GridRows(), (tRows{{Input(0), Input(7), Input(1)}}));
    EXPECT_TRUE(Dirty());
    for (cMeterStripDropReceiver *slot : Grid()->GetRowSlots(0))
        EXPECT_FALSE(slot->IsShownAsDropTarget());
}

TEST_P(CustomMeteringEditor, TheRowButtonsAddAndDeleteTheSecondRow)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 1)}}));
    EXPECT_TRUE(mEditor->GetAddRowButton()->isEnabled());
    EXPECT_TRUE(mEditor->GetRemoveRowButton()->isEnabled());
    Click(mEditor->GetAddRowButton());
    EXPECT_EQ(Grid()->GetNumberOfRows(), 2);
    EXPECT_FALSE(mEditor->GetAddRowButton()->isEnabled());
    // An empty second row changes nothing that would be saved.
    EXPECT_FALSE(Dirty());
    // The second row goes first. It held no strips, so the first row with its stored strip is
    // untouched.
    Click(mEditor->GetRemoveRowButton());
    EXPECT_EQ(Grid()->GetNumberOfRows(), 1);
    EXPECT_TRUE(mEditor->GetAddRowButton()->isEnabled());
    // The last row goes, and a first row is kept.
    Click(mEditor->GetRemoveRowButton());
    EXPECT_EQ(Grid()->GetNumberOfRows(), 1);
    // The row still stands but holds no strip, so it gives no row to save. The stored layout has
    // one strip, which makes this a change.
    EXPECT_TRUE(GridRows().isEmpty());
    EXPECT_TRUE(Dirty());
    EXPECT_FALSE(mEditor->GetRemoveRowButton()->isEnabled());
    EXPECT_TRUE(mEditor->GetDragHint()->isVisible());
}

TEST_P(CustomMeteringEditor, ClosingWithChangesAsksAndCancelKeepsThem)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    Tap(InputSource(30));
    const tRows edited{{Input(0), Input(1), Input(30)}};
    Click(mEditor->GetCloseButton());
    // The close button does not ask to be closed while there are edits; the request waits for the
    // answer in the popup.
    EXPECT_EQ(mCloses->count(), 0);
    ASSERT_TRUE(PopupShown());
    cPopupMessage *popup = mEditor->GetUnsavedChangesPopup();
    EXPECT_EQ(popup->objectName(), QStringLiteral("Unsaved ChangesPopup"));
    // Halving odd sizes rounds, so at some scalings the two centres may lie a pixel apart.
    EXPECT_NEAR(popup->Location().center().x(), mEditor->rect().center().x(), 1);
    EXPECT_NEAR(popup->Location().center().y(), mEditor->rect().center().y(), 1);
    ASSERT_NE(PopupButton("Apply"), nullptr);
    ASSERT_NE(PopupButton("Discard"), nullptr);
    Click(PopupButton("Cancel"));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(mCloses->count(), 0);
    EXPECT_EQ(GridRows(), edited);
    EXPECT_TRUE(Dirty());
    // A close from outside asks as well.
    EXPECT_FALSE(mEditor->CheckClose());
    EXPECT_TRUE(PopupShown());
    Click(PopupButton("Cancel"));
    EXPECT_EQ(GridRows(), edited);
}

TEST_P(CustomMeteringEditor, DiscardInThePopupRestoresTheStoredLayoutAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    Tap(InputSource(30));
    EXPECT_FALSE(mEditor->CheckClose());
    ASSERT_TRUE(PopupShown());
    Click(PopupButton("Discard"));
    Settle();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(GridRows(), (tRows{Inputs(0, 2)}));
    // Discard restores the grid and then asks to be closed, once.
    EXPECT_EQ(mCloses->count(), 1);
    EXPECT_FALSE(Dirty());
    // The manager still has the old layout: discarding changes the grid and stores nothing.
    EXPECT_EQ(Saved(), (tRows{Inputs(0, 2)}));
    // An answer in the popup leaves the accepted flag set, so that the close it asks for is not
    // questioned again. The next CheckClose uses the flag up.
    EXPECT_TRUE(mEditor->IsCloseAccepted());
    EXPECT_TRUE(mEditor->CheckClose());
    EXPECT_FALSE(mEditor->IsCloseAccepted());
}

TEST_P(CustomMeteringEditor, ApplyInThePopupSavesAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    Tap(InputSource(30));
    Click(mEditor->GetCloseButton());
    ASSERT_TRUE(PopupShown());
    Click(PopupButton("Apply"));
    EXPECT_EQ(mCloses->count(), 1);
    // Before the manager answers, the close goes through all the same.
    EXPECT_TRUE(mEditor->IsCloseAccepted());
    const tRows edited{{Input(0), Input(1), Input(30)}};
    // Waited for in the order of the round trip: the manager gets the layout, then the client's
    // copy follows. The editor compares its grid with that copy, so it stays changed until the
    // second wait is over.
    ASSERT_TRUE(Until([&] { return Saved() == edited; })) << "the manager never got the layout";
    ASSERT_TRUE(Until([&] { return Client()->GetCustomMetering(LAYOUT) == edited; }));
    Settle();
    EXPECT_EQ(GridRows(), edited);
    EXPECT_FALSE(Dirty());
    EXPECT_TRUE(mEditor->CheckClose());
    EXPECT_FALSE(mEditor->IsCloseAccepted());
}

TEST_P(CustomMeteringEditor, ApplyLeavesRowsWithoutStripsOutAndDiscardButtonRestores)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    Tap(InputSource(3));
    Click(mEditor->GetAddRowButton());
    Click(mEditor->GetApplyButton());
    // The Apply button closes as well as saves, just like Apply in the popup.
    EXPECT_EQ(mCloses->count(), 1);
    // The grid had two rows, but the added one held no strip, so one row arrives.
    ASSERT_TRUE(Until([&] { return Saved() == tRows{{Input(3)}}; }));
    // The manager's answer comes back as a layout of its own: it is in
    // before the next edit.
    ASSERT_TRUE(Until([&] { return Client()->GetCustomMetering(LAYOUT) == tRows{{Input(3)}}; }));
    Settle();
    // There is no menu around this editor whose closing would do this, so the test reports the
    // close by hand.
    mEditor->HasBeenClosed();
    EXPECT_FALSE(mEditor->IsCloseAccepted());
    // The Discard button restores without closing.
    Tap(InputSource(4));
    ASSERT_TRUE(Dirty());
    Click(mEditor->GetResetButton());
    EXPECT_EQ(GridRows(), (tRows{{Input(3)}}));
    EXPECT_FALSE(Dirty());
    // Still the one request from Apply.
    EXPECT_EQ(mCloses->count(), 1);
}

TEST_P(CustomMeteringEditor, ALayoutChangedElsewhereReplacesTheGrid)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    // This edit is lost when the layout changes elsewhere: the new layout takes the grid over and
    // nobody is asked.
    Tap(InputSource(30));
    Store({Inputs(10, 3)});
    EXPECT_EQ(GridRows(), (tRows{Inputs(10, 3)}));
    EXPECT_FALSE(Dirty());
    // Another layout's change leaves the grid alone.
    Tap(InputSource(31));
    Client()->SetCustomMetering({Inputs(50, 1)}, LAYOUT + 1);
    ASSERT_TRUE(Until([&] { return Client()->GetCustomMetering(LAYOUT + 1) == tRows{Inputs(50, 1)}; }));
    Settle();
    // The strip tapped since then is still behind the three stored ones, so the editor took no
    // notice of the other index.
    EXPECT_EQ(GridRows(), (tRows{{Input(10), Input(11), Input(12), Input(31)}}));
    EXPECT_TRUE(Dirty());
}

TEST_P(CustomMeteringEditor, AMixerConfigurationChangeReplacesTheEditsAndTheMixPages)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    Tap(InputSource(30));
    ASSERT_TRUE(Dirty());
    // Kept as a number because the frames it is counted from are replaced below.
    const int mixesBefore = SourceCount(mEditor->GetMixFrames());
    // A guarded pointer, so the test can tell that a new tab widget has taken over and later that
    // the old one is really gone.
    QPointer<cTabWidget> oldMixTabs = mEditor->GetMixTabWidget();
    mRack.Change(cRackDiscoveryFixture::MIXER_CONFIGURATION, cRackDiscoveryFixture::MixerConfiguration(12));
    // The rack's report reaches the holder's signal first; the program then
    // brings the channel model up to date and tells everyone again.
    ASSERT_TRUE(Until([&] { return mEditor->GetMixTabWidget() != oldMixTabs.data(); }))
        << "the editor never heard of the new configuration";
    Holder()->NewMixerConfiguration(false);
    Settle();
    // The replaced tab widget may be waiting for its deferred deletion, which no event loop
    // carries out here; without this line the check for null could fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldMixTabs.isNull());
    // Rebuilding goes back to the stored layout, so the strip tapped above is gone.
    EXPECT_EQ(GridRows(), (tRows{Inputs(0, 2)}));
    EXPECT_FALSE(Dirty());
    EXPECT_EQ(SourceCount(mEditor->GetMixFrames()), mixesBefore + 2);
    // A rebuilt tab widget has to be placed and shown again by the editor; a new child of a
    // visible parent stays hidden until then.
    EXPECT_EQ(mEditor->GetMixTabWidget()->geometry(), Scaled(8, 8, 632, 257));
    EXPECT_FALSE(mEditor->GetMixTabWidget()->isHidden());
    // The new sources work.
    Tap(mEditor->GetMixFrames().first()->GetSources().first());
    // The two stored strips and the tapped mix make three.
    EXPECT_EQ(GridRows().first().size(), 3);
}

TEST_P(CustomMeteringEditor, AnInputConfigurationChangeRebuildsTheInputPages)
{
    ASSERT_NO_FATAL_FAILURE(Build(sBuild{cRackDiscoveryFixture::MixerConfiguration(), {}, {Inputs(0, 2)}}));
    Tap(InputSource(30));
    tIdentificationBytes pairs(64, 0);
    // Joins inputs 1 and 2, which leaves 127 strips for the pages.
    pairs[0] = 1;
    mRack.Change(cRackDiscoveryFixture::INPUT_CONFIGURATION, pairs);
    // The holder is told after the rack reports the new pairs, so the pages are not rebuilt from
    // the old ones.
    ASSERT_TRUE(cRackDiscoveryFixture::RackReports(pairs));
    Holder()->NewInputConfiguration();
    Settle();
    // The pair takes two channels in one strip, so every later page starts one channel further on:
    // strips for 1-2 and 3 to 33 fill the first page, and the last has 31.
    EXPECT_EQ(Labels(mEditor->GetInputTabWidget()), (QStringList{"1-33", "34-65", "66-97", "98-128"}));
    EXPECT_EQ(GridRows(), (tRows{Inputs(0, 2)}));
    EXPECT_FALSE(Dirty());
    EXPECT_EQ(mEditor->GetInputTabWidget()->geometry(), Scaled(8, 8, 632, 257));
    // Index 1 is now the strip after the pair, Input(2), which is what the grid gets.
    Tap(InputSource(1));
    EXPECT_EQ(GridRows(), (tRows{{Input(0), Input(1), Input(2)}}));
}

TEST_P(CustomMeteringEditor, TheCloseAcceptedFlagIsClearedByCheckCloseAndHasBeenClosed)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    Tap(InputSource(1));
    // Apply sets the accepted flag at once and does not wait for the manager to store the layout.
    mEditor->Apply();
    EXPECT_TRUE(mEditor->IsCloseAccepted());
    mEditor->HasBeenClosed();
    EXPECT_FALSE(mEditor->IsCloseAccepted());
    // Before the manager's answer the grid still differs: closing asks.
    EXPECT_FALSE(mEditor->CheckClose());
    Click(PopupButton("Cancel"));
    mEditor->Apply();
    // The flag set by this second Apply lets the close through even if the grid still differs from
    // the client's copy, and CheckClose clears it in passing.
    EXPECT_TRUE(mEditor->CheckClose());
    EXPECT_FALSE(mEditor->IsCloseAccepted());
}

TEST_P(CustomMeteringEditor, AnotherPopupsAnswerIsTracedAndIgnored)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    Tap(InputSource(1));
    cPopupMessage other(mEditor.data(), QStringLiteral("Other"), QStringLiteral("Something else"), BUTTONS_OK_CANCEL,
                        MESSAGE_ICON_NONE, true, true, mEditor.data(), false);
    cTraceCollector traces;
    // Taken for the editor's own popup, the first answer would apply and close and the second
    // would restore the grid. Both have to end in the trace, hence the count of 2 and the
    // untouched Input(1).
    for (eMessageResult result : {MESSAGE_RESULT_POSITIVE, MESSAGE_RESULT_NEGATIVE})
        mEditor->PopupResult(&other, result);
    Settle();
    EXPECT_EQ(traces.Count(QStringLiteral("Unknown popup")), 2);
    EXPECT_EQ(mCloses->count(), 0);
    EXPECT_EQ(GridRows(), (tRows{{Input(1)}}));
    EXPECT_FALSE(mEditor->IsCloseAccepted());
}

TEST_P(CustomMeteringEditor, InASetupMenuTheEditorHoldsItOpenUntilTheChangesAreSettled)
{
    sBuild build;
    build.mStored = {Inputs(0, 2)};
    build.mInMenu = true;
    ASSERT_NO_FATAL_FAILURE(Build(build));
    mMenu->Open();
    ASSERT_TRUE(mMenu->IsOpen());
    // Unchanged, a touch outside closes the menu.
    mMenu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mMenu->IsClosed());

    mMenu->Open();
    Tap(InputSource(20));
    // The menu asks the editor, which has an edit and refuses, so the menu stays open with the
    // popup over it.
    mMenu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mMenu->IsOpen());
    ASSERT_TRUE(PopupShown());
    // Apply sets the flag and emits RequestClose. The menu asks again, is let through this time,
    // and its Closed signal clears the flag, all within the click.
    Click(PopupButton("Apply"));
    EXPECT_TRUE(mMenu->IsClosed());
    // The menu's closing cleared the flag: the next close asks again.
    EXPECT_FALSE(mEditor->IsCloseAccepted());
    const tRows applied{{Input(0), Input(1), Input(20)}};
    ASSERT_TRUE(Until([&] { return Saved() == applied; }));
    // The manager's answer is in before the next edit.
    ASSERT_TRUE(Until([&] { return Client()->GetCustomMetering(LAYOUT) == applied; }));
    Settle();

    mMenu->Open();
    Tap(InputSource(21));
    Click(mEditor->GetCloseButton());
    EXPECT_TRUE(mMenu->IsOpen());
    // Discard takes the same way out as Apply: the flag lets the menu close, and closing clears
    // it.
    Click(PopupButton("Discard"));
    EXPECT_TRUE(mMenu->IsClosed());
    Settle();
    EXPECT_EQ(GridRows(), applied);
    EXPECT_FALSE(mEditor->IsCloseAccepted());
}

// Each test runs once per scaling with a fresh rack and model. At 1.25 many sizes are not whole
// pixels, which brings out rounding that 1.0 would hide.
INSTANTIATE_TEST_SUITE_P(Scalings, CustomMeteringEditor, testing::Values(1.0, 1.25));
} // namespace CustomMeteringEditMenuTestDetail
