/*
 * Checks a group of two-state switches of which one is on, and a text editor that selects text by
 * touch. Clicks, driver calls and direct selections all lead to the same change of index, and the
 * fixture writes the resulting signals to one list so that their order and absence can be
 * compared. A listener may hold a click back until the group is told to perform it. The editor
 * tests turn character positions into points and send touch or mouse events there, then read the
 * selected text.
 */
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SelectableTextEdit.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTouchDevice>
#include <QTouchEvent>

#include <string>
#include <thread>
#include <vector>

namespace RadioAndTextEditTestDetail
{
// Refuses by default and counts how often it was asked, so a test can tell a held change from one
// that was never offered.
class cAskingListener : public cRadioButtonChangeListener
{
public:
    bool CanChangeRadioButton() override
    {
        ++mAsked;
        return mAgree;
    }
    bool mAgree = false;
    int mAsked = 0;
};

class RadioButtonContainerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The font manager is initialised before the first switch is created.
        cFontManager::Init(1.0f);
        mHost.resize(400, 100);
        for (int i = 0; i < 3; ++i)
        {
            // The host owns the switches. It is declared before the group, so the group is
            // destroyed while they still exist.
            auto *button = new cSwitchWidget(&mHost);
            button->setGeometry(10 + 100 * i, 10, 80, 40);
            mButtons.push_back(button);
        }
        // The first button added becomes the selected one. The connections are made after this
        // loop, so that selection does not appear in the list.
        for (cSwitchWidget *button : mButtons)
            mGroup.AddButton(button);
        QObject::connect(&mGroup, &cRadioButtonContainer::SelectedIndexChanged,
                         [this](UBYTE index) { mSignals.push_back("index " + std::to_string(index)); });
        QObject::connect(&mGroup, &cRadioButtonContainer::SelectedButtonChanged,
                         [this](cSwitchWidget *button) { mSignals.push_back("button " + Name(button)); });
        // UserButtonSelection exists for an index and for a button, so the overload has to be
        // named to connect to it.
        QObject::connect(&mGroup, QOverload<UBYTE>::of(&cRadioButtonContainer::UserButtonSelection),
                         [this](UBYTE index) { mSignals.push_back("user index " + std::to_string(index)); });
        QObject::connect(&mGroup, QOverload<cSwitchWidget *>::of(&cRadioButtonContainer::UserButtonSelection),
                         [this](cSwitchWidget *button) { mSignals.push_back("user button " + Name(button)); });
    }
    // Gives the buttons letters by position, A to C, and a question mark for one that is not in
    // the fixture.
    std::string Name(cSwitchWidget *button) const
    {
        for (size_t i = 0; i < mButtons.size(); ++i)
            if (mButtons[i] == button)
                return std::string(1, char('A' + i));
        return "?";
    }
    void Click(int i)
    {
        // (40, 20) is the middle of an 80 x 40 button.
        QTest::mouseClick(mButtons[size_t(i)], Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    }
    // Writes one digit per button, so 010 means that only the second is on.
    std::string States() const
    {
        std::string states;
        for (cSwitchWidget *button : mButtons)
            states += char('0' + button->GetState());
        return states;
    }
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        // Swapping empties the record, so each expectation covers just what happened since the
        // last Take.
        taken.swap(mSignals);
        return taken;
    }

    QWidget mHost;
    std::vector<cSwitchWidget *> mButtons;
    cRadioButtonContainer mGroup;
    std::vector<std::string> mSignals;
};

using tSignals = std::vector<std::string>;

TEST_F(RadioButtonContainerTest, AClickSelectsThatButtonAndSwitchesTheOthersOff)
{
    EXPECT_EQ(States(), "100") << "the first button added is selected";
    EXPECT_EQ(mGroup.GetSelectedButton(), mButtons[0]);
    Click(1);
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(mGroup.mCurrentState, 1);
    EXPECT_EQ(Take(), (tSignals{"index 1", "button B", "user index 1", "user button B"}));

    // Clicking the selected button changes no index, so the two change signals are missing, but
    // the user signals still report the click.
    Click(1);
    EXPECT_EQ(States(), "010") << "the selected button stays on";
    EXPECT_EQ(Take(), (tSignals{"user index 1", "user button B"}));

    // A selection made by code gives the change signals without the user ones, which is how a
    // receiver can tell a click from a driver.
    mGroup.SetState(2); // as a driver does
    EXPECT_EQ(States(), "001");
    EXPECT_EQ(Take(), (tSignals{"index 2", "button C"}));
    mGroup.SetSelectedButton(mButtons[0]);
    EXPECT_EQ(States(), "100");
    EXPECT_EQ(Take(), (tSignals{"index 0", "button A"}));
}

TEST_F(RadioButtonContainerTest, OnlyTwoStateSwitchesJoinAndEachOnce)
{
    auto *three = new cSwitchWidget(&mHost);
    three->SetNumberOfStates(3);
    // The three-state switch is refused for its number of states, and the second button because it
    // is already in the group, so the size stays 3.
    mGroup.AddButton(three);
    mGroup.AddButton(mButtons[1]);
    EXPECT_EQ(mGroup.GetButtons().size(), 3);
    Click(1);
    EXPECT_EQ(Take(), (tSignals{"index 1", "button B", "user index 1", "user button B"}))
        << "one connection per button";
    // The group leaves a switch it refused alone.
    mGroup.SetSelectedButtonIndex(2);
    EXPECT_EQ(States(), "001");
    EXPECT_EQ(three->GetState(), 0);
    // The record still holds the signals of the selection just made. The click on the refused
    // switch must add nothing to them.
    QTest::mouseClick(three, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(Take(), (tSignals{"index 2", "button C"})) << "nor does it hear it";
}

TEST_F(RadioButtonContainerTest, ARefusingListenerHoldsTheChangeUntilItIsPerformed)
{
    cAskingListener listener;
    mGroup.SetRadioButtonChangeListener(&listener);
    Click(2);
    EXPECT_EQ(States(), "100");
    // The refused index is kept for later while the states stay as they were and no signal goes
    // out.
    EXPECT_EQ(mGroup.GetBlockedIndex(), 2);
    EXPECT_TRUE(Take().empty());

    listener.mAgree = true;
    // The listener is asked a second time before the held change goes through. Only the change
    // signals follow, although a click began it, and -1 then means that nothing is held.
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(States(), "001");
    EXPECT_EQ(mGroup.GetBlockedIndex(), -1);
    EXPECT_EQ(Take(), (tSignals{"index 2", "button C"}));
    EXPECT_EQ(listener.mAsked, 2);

    cTraceCollector traces;
    mGroup.PerformBlockedButtonChange();
    EXPECT_EQ(traces.Count("PerformBlockedButtonChange when button change was not blocked"), 1);
    EXPECT_EQ(States(), "001");
}

TEST_F(RadioButtonContainerTest, MisuseIsTracedAndChangesNothing)
{
    cTraceCollector traces;
    // An index past the last button returns false, and neither the states nor the current index
    // move.
    EXPECT_FALSE(mGroup.SetSelectedButtonIndex(5));
    EXPECT_EQ(traces.Count("Index 5 out of range. Number of buttons is 3"), 1);
    EXPECT_EQ(States(), "100");
    EXPECT_EQ(mGroup.mCurrentState, 0);

    cSwitchWidget stranger(&mHost);
    mGroup.SetSelectedButton(&stranger);
    EXPECT_EQ(traces.Count("Cannot set selected button to a button not in the radio container"), 1);
    // Stands in for a click from a switch that was never added: it is traced and no signal is
    // sent.
    mGroup.RadioButtonInteraction(&stranger);
    EXPECT_EQ(traces.Count("Unknown button linked to radio button container"), 1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(States(), "100");
}

TEST(RadioButtonContainerAlone, TheSelectionInForceIsAcceptedEvenWithoutItsButton)
{
    // mResult is what the setter returns and mTrace the message expected once. In the first row
    // the index asked for, 0, is already in force, so the call succeeds although it traces that no
    // such button exists.
    struct sCase
    {
        const char *mName;
        int mButtons;
        UBYTE mIndex;
        bool mResult;
        const char *mTrace;
    };
    const sCase cases[] = {
        {"no buttons yet, the index in force", 0, 0, true, "Index 0 out of range. Number of buttons is 0"},
        {"no buttons yet, another index", 0, 1, false, "Index 1 out of range. Number of buttons is 0"},
        {"one button, past it", 1, 4, false, "Index 4 out of range. Number of buttons is 1"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cFontManager::Init(1.0f);
        QWidget host;
        cRadioButtonContainer group;
        for (int i = 0; i < c.mButtons; ++i)
            group.AddButton(new cSwitchWidget(&host));
        // Created after the buttons are added, so selecting the first of them is not counted.
        QSignalSpy changed(&group, &cRadioButtonContainer::SelectedIndexChanged);
        cTraceCollector traces;
        EXPECT_EQ(group.SetSelectedButtonIndex(c.mIndex), c.mResult);
        EXPECT_EQ(traces.Count(c.mTrace), 1);
        EXPECT_EQ(group.mCurrentState, 0);
        EXPECT_EQ(group.GetBlockedIndex(), -1);
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST_F(RadioButtonContainerTest, RemovedButtonsAreForgottenAndTheIndexStays)
{
    mGroup.SetSelectedButtonIndex(2);
    Take();
    // Removing the selected button does not move the selection: the index stays 2 with two buttons
    // left, so code that reads the selected button must expect null.
    mGroup.RemoveButton(mButtons[2]);
    EXPECT_EQ(mGroup.mCurrentState, 2);
    EXPECT_EQ(mGroup.GetSelectedButton(), nullptr) << "index 2 names no button now";
    // The switch itself still lives in the host and can be clicked. It is just no longer connected
    // to the group.
    Click(2);
    EXPECT_TRUE(Take().empty()) << "a removed button no longer reaches the group";
    Click(0);
    EXPECT_EQ(Take(), (tSignals{"index 0", "button A", "user index 0", "user button A"}));
}

TEST_F(RadioButtonContainerTest, ADriverOnAnotherThreadSelectsOnTheGuiThread)
{
    std::thread driver([this] { mGroup.SetState(1); });
    driver.join();
    // Joining ends the driver's call, but the selection is applied on this thread, so the event
    // loop has to run until the index changes. The signals are then also recorded here, which is
    // why the list needs no lock.
    ASSERT_TRUE(QTest::qWaitFor([this] { return mGroup.mCurrentState == 1; }, WaitLimits::ConditionMs()));
    EXPECT_EQ(States(), "010");
    EXPECT_EQ(Take(), (tSignals{"index 1", "button B"}));
}

class SelectableTextEditTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mEdit.resize(520, 127);
        mEdit.setPlainText(QStringLiteral("hello world"));
        mEdit.show();
        // The text has to be laid out before cursor rectangles mean anything. If the window is not
        // exposed in time, the assertion keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mEdit));
    }
    // In the editor's own coordinates: the boundary before character n.
    QPoint Before(int n)
    {
        // A separate cursor is used, so looking up a position does not disturb the editor's own
        // selection.
        QTextCursor cursor(mEdit.document());
        cursor.setPosition(n);
        const QRect rect = mEdit.cursorRect(cursor);
        // cursorRect answers in viewport coordinates, while the touches are sent to the editor
        // itself.
        return mEdit.viewport()->mapTo(&mEdit, QPoint(rect.x(), rect.center().y()));
    }

    cSelectableTextEdit mEdit;
    QTouchDevice *mDevice = QTest::createTouchDevice();
};

TEST_F(SelectableTextEditTest, AFingerDrawnAcrossTheTextSelectsIt)
{
    // Each of these temporary sequences sends its event when it is destroyed at the end of the
    // statement, so the four lines are four separate events.
    QTest::touchEvent(&mEdit, mDevice).press(0, Before(0), &mEdit);
    QTest::touchEvent(&mEdit, mDevice).move(0, Before(3), &mEdit);
    QTest::touchEvent(&mEdit, mDevice).move(0, Before(5), &mEdit);
    QTest::touchEvent(&mEdit, mDevice).release(0, Before(5), &mEdit);
    EXPECT_EQ(mEdit.textCursor().selectedText(), QStringLiteral("hello"));
}

TEST_F(SelectableTextEditTest, ASecondFingerIsIgnored)
{
    QTest::touchEvent(&mEdit, mDevice).press(0, Before(6), &mEdit);
    // An event lists all fingers that are down, so the resting first finger is included while the
    // second is pressed.
    QTest::touchEvent(&mEdit, mDevice).stationary(0).press(1, Before(1), &mEdit);
    // The first finger goes from 6 to 11, which spans world. If the second one were followed, the
    // selection would run to position 2 instead.
    QTest::touchEvent(&mEdit, mDevice).move(0, Before(11), &mEdit).move(1, Before(2), &mEdit);
    QTest::touchEvent(&mEdit, mDevice).release(0, Before(11), &mEdit).stationary(1);
    QTest::touchEvent(&mEdit, mDevice).release(1, Before(2), &mEdit);
    EXPECT_EQ(mEdit.textCursor().selectedText(), QStringLiteral("world"));
}

TEST_F(SelectableTextEditTest, ADisabledEditorRefusesTouches)
{
    mEdit.setEnabled(false);
    QTouchEvent::TouchPoint point(0);
    point.setState(Qt::TouchPointPressed);
    point.setPos(Before(1));
    QTouchEvent touch(QEvent::TouchBegin, mDevice, Qt::NoModifier, Qt::TouchPointPressed, {point});
    // Events start out accepted, so this is cleared first. Otherwise the check below could not
    // show whether the editor had accepted the touch.
    touch.ignore();
    EXPECT_FALSE(mEdit.event(&touch));
    EXPECT_FALSE(touch.isAccepted());
    EXPECT_FALSE(mEdit.textCursor().hasSelection());
}

TEST_F(SelectableTextEditTest, AMouseDragStillSelects)
{
    QWidget *viewport = mEdit.viewport();
    // Mouse events of a scroll area go to its viewport, so the points are mapped back from the
    // editor's coordinates.
    const QPoint from = viewport->mapFrom(&mEdit, Before(6));
    const QPoint to = viewport->mapFrom(&mEdit, Before(11));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The move is built by hand with the left button held, which is what makes it a drag and not a
    // hover.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(mEdit.textCursor().selectedText(), QStringLiteral("world"));
}
} // namespace RadioAndTextEditTestDetail
