// The small FX widgets offscreen: the four-figure value box (how a value
// text splits into its figures, where the four cells sit, what a short text
// does, a text from another thread), the value box that hands its mouse
// input to a partner, and the see-through area that reports left presses
// and releases and lets them reach the widget beneath.
#include "QVTQtGUIComponents/FXUnits/FX4FigureValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QVTQtGUIComponents/FXUnits/TransparentMouseWidget.h"
#include "QVTQtGUIComponents/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include "Support/LeftButtonDrag.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTouchDevice>

#include <memory>
#include <thread>
#include <vector>

namespace FXSmallWidgetsTestDetail
{
// Style() hands out the address of this colour, so it lives at namespace scope and outlasts the
// widgets the tests build from it.
const QColor TEXT_COLOUR(255, 255, 255);

// Takes the address of the font manager's font, which is why SetUp runs cProjectFontManager::Init
// before a test or fixture asks for a style.
sFontStyle Style() { return sFontStyle{&cFontManager::Instance()->mScaledFont10, &TEXT_COLOUR}; }

// An interpreter whose value and units texts the test sets.
class cSettableInterpreter : public cValueInterpreterQObject
{
public:
    QString mValueText;
    QString mUnitsText = QStringLiteral("ms");
    // Sends the value text first and the units text after it. A display that showed both in the
    // same cell would therefore end up with the units.
    void Broadcast() override
    {
        emit ValueTextChanged(mValueText);
        emit UnitsTextChanged(mUnitsText);
        emit ValueChanged();
    }
};

// Runs the GUI event loop until the condition holds, which is how queued calls from other threads
// get delivered in a test. The condition is checked before the clock, so one that already holds
// returns true without handling any event, and one that is met late still counts as met.
bool Until(const std::function<bool()> &condition, int ms = WaitLimits::ConditionMs())
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void Release(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // The held buttons are empty because Qt reports the state after the release, without the
    // button that was just let go.
    QMouseEvent release(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void Send(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Qt keeps the button that caused an event apart from the buttons held during it: a drag move
    // has NoButton as its cause and the left button among those held. sendEvent delivers before it
    // returns, so callers can check counters on the next line.
    QMouseEvent event(type, widget->rect().center(), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left drag of `dx` pixels to the right across `widget`, in four steps.
void DragRight(QWidget *widget, int dx)
{
    // Sends one press, four moves and one release, and the redirecting tests count on exactly
    // these numbers. The product is formed before the division, so dx = 27 gives offsets 6, 13, 20
    // and 27, and the last move lands on the release point with no rounding loss.
    const QPoint from = widget->rect().center();
    LeftButtonDrag::Press(widget, from);
    for (int step = 1; step <= 4; ++step)
        LeftButtonDrag::MoveTo(widget, from + QPoint(dx * step / 4, 0));
    Release(widget, from + QPoint(dx, 0));
}

// How often `widget` passed an event on with `signal`.
template <class tSignal> std::shared_ptr<int> Passed(cFXMouseRedirectingValueWidget *widget, tSignal signal)
{
    // The count is shared between the caller and the connected lambda. The connection lasts as
    // long as the widget, which can be longer than the scope that asked for the count, so a
    // reference to a local would dangle.
    auto count = std::make_shared<int>(0);
    QObject::connect(widget, signal, widget, [count](QMouseEvent *) { ++*count; });
    return count;
}

// What reached a widget beneath a see-through area.
class cCountingParent : public QWidget
{
public:
    int mPresses = 0;
    int mReleases = 0;
    int mDoubleClicks = 0;
    int mMoves = 0;

protected:
    // None of these handlers calls the base class or ignores the event, so an event that gets this
    // far is accepted here and counted once.
    void mousePressEvent(QMouseEvent *) override { ++mPresses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++mReleases; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++mDoubleClicks; }
    void mouseMoveEvent(QMouseEvent *) override { ++mMoves; }
};
} // namespace FXSmallWidgetsTestDetail

class FXSmallWidgetsTest : public testing::Test
{
protected:
    // Derived fixtures that override this have to call it first, because the styles they build
    // need the fonts it sets up.
    void SetUp() override { cProjectFontManager::Init(1.0f); }
};

// ---------------------------------------------------------------------------
// Four-figure value box

class FX4FigureWidgetTest : public FXSmallWidgetsTest
{
protected:
    void SetUp() override
    {
        FXSmallWidgetsTest::SetUp();
        mWidget = std::make_unique<cFX4FigureValueWidget>(FXSmallWidgetsTestDetail::Style(), nullptr,
                                                          cControlData::ExternalControlFlags{}, nullptr);
        mWidget->resize(100, 46);
        // Shown, so that a resize is handled at once.
        mWidget->show();
    }
    // Reads the four cells in index order, so a test can compare the whole box with one list and
    // sees a figure that landed in the wrong cell.
    QStringList Figures() const
    {
        QStringList figures;
        for (int k = 0; k < cFX4FigureValueWidget::NUMBER_OF_FIGURES; ++k)
            figures << mWidget->GetFigureDisplay(k)->GetText();
        return figures;
    }
    // Declared before the widget so that it is destroyed after it: the widget is connected to this
    // object by pointer.
    FXSmallWidgetsTestDetail::cSettableInterpreter mInterpreter;
    std::unique_ptr<cFX4FigureValueWidget> mWidget;
};

TEST_F(FX4FigureWidgetTest, ConnectingShowsTheCurrentTextAtOnceAsFourFiguresWithoutUnits)
{
    // Set before connecting, because the broadcast on connecting is what brings the text to the
    // box.
    mInterpreter.mValueText = QStringLiteral("0042");
    mWidget->ConnectToValueInterpreter(&mInterpreter);
    // No event loop: the interpreter's broadcast splits at once.
    EXPECT_EQ(Figures(), (QStringList{"0", "0", "4", "2"}));
    // Left to right in the order first, second, value text, units text.
    EXPECT_EQ(mWidget->GetFigureDisplay(2), mWidget->GetTextDisplay());
    // The fourth figure lives in the display a plain value box would use for its units. The
    // interpreter broadcasts "ms" right after "0042", so the 2 can only stay if the units text is
    // kept away from this display.
    EXPECT_EQ(mWidget->GetFigureDisplay(3), mWidget->GetUnitsTextDisplay());
    // One past the last index gives null rather than a display.
    EXPECT_EQ(mWidget->GetFigureDisplay(4), nullptr);
    // A units text that arrives later reaches no display.
    emit mInterpreter.UnitsTextChanged(QStringLiteral("BPM"));
    // Had the units come through, the last cell would now read BPM instead of 2.
    EXPECT_EQ(Figures(), (QStringList{"0", "0", "4", "2"}));
}

TEST_F(FX4FigureWidgetTest, EveryCharacterOfTheFirstFourIsAFigure)
{
    mWidget->ConnectToValueInterpreter(&mInterpreter);
    struct sCase
    {
        QString mText;
        QStringList mFigures;
    };
    // A point or a leading space takes a cell like a digit does, and a fifth character is dropped:
    // "12345" shows 1, 2, 3, 4. The last text begins with a character of three UTF-8 bytes that is
    // a single QChar, so it fills one cell, not three. Its literal is broken in two because the
    // hex escape would otherwise swallow the digits that follow.
    const std::vector<sCase> cases = {
        {QStringLiteral("1234"), {"1", "2", "3", "4"}},
        {QStringLiteral("12.5"), {"1", "2", ".", "5"}},
        {QStringLiteral(" 500"), {" ", "5", "0", "0"}},
        {QStringLiteral("12345"), {"1", "2", "3", "4"}},
        {QString::fromUtf8("\xe2\x88\x92" "100"), {QString::fromUtf8("\xe2\x88\x92"), "1", "0", "0"}},
    };
    for (const sCase &c : cases)
    {
        // Emitted on the GUI thread, so the split has run by the time the figures are read.
        emit mInterpreter.ValueTextChanged(c.mText);
        EXPECT_EQ(Figures(), c.mFigures) << c.mText.toStdString();
    }
}

TEST_F(FX4FigureWidgetTest, AShortTextIsTracedAndEveryFigureKeepsWhatItShowed)
{
    mInterpreter.mValueText = QStringLiteral("1234");
    mWidget->ConnectToValueInterpreter(&mInterpreter);
    // Starts collecting after the box is connected, so the traces counted belong to the short
    // texts below.
    cTraceCollector traces;
    for (const QString &text : {QStringLiteral("-12"), QString::fromUtf8("\xe2\x88\x92" "12"), QString()})
    {
        // The count is taken anew for each text, so each has to add exactly one trace; a total at
        // the end could hide one text tracing twice and another not at all.
        const int before = traces.Count(QStringLiteral("TextChanged: "));
        emit mInterpreter.ValueTextChanged(text);
        EXPECT_EQ(traces.Count(QStringLiteral("TextChanged: ")), before + 1) << text.toStdString();
        // A short text must not be split part way: "-12" written cell by cell would leave a mix
        // such as -, 1, 2, 4, which reads like a real value.
        EXPECT_EQ(Figures(), (QStringList{"1", "2", "3", "4"})) << text.toStdString();
    }
    // The trace carries the rejected text itself. The second text differs from the first only in
    // its leading character, so it does not match here.
    EXPECT_EQ(traces.Count(QStringLiteral("TextChanged: -12")), 1);
}

TEST_F(FX4FigureWidgetTest, FourEqualCellsSitBetweenTheMarginsInTheTwinTextAlignment)
{
    struct sCase
    {
        int mWidth;
        int mAlignment;
        std::vector<int> mX;
        int mCell;
        Qt::Alignment mFlags;
    };
    // The cell width is the width less both margins of 6, divided by four and rounded down: (100 -
    // 12) / 4 = 22, and (71 - 12) / 4 = 14 with 3 left over. Left and centre start at the margin.
    // With right alignment the odd widths 101 and 71 start one pixel further in, at 7, even where
    // three pixels are left over. The alignment 3, given as a bare number, sets no flag and starts
    // at the margin.
    const std::vector<sCase> cases = {
        {100, cUIUtility::ALIGN_RIGHT, {6, 28, 50, 72}, 22, Qt::AlignRight | Qt::AlignVCenter},
        {101, cUIUtility::ALIGN_RIGHT, {7, 29, 51, 73}, 22, Qt::AlignRight | Qt::AlignVCenter},
        {101, cUIUtility::ALIGN_CENTRE, {6, 28, 50, 72}, 22, Qt::AlignCenter},
        {101, cUIUtility::ALIGN_LEFT, {6, 28, 50, 72}, 22, Qt::AlignLeft | Qt::AlignVCenter},
        {71, cUIUtility::ALIGN_RIGHT, {7, 21, 35, 49}, 14, Qt::AlignRight | Qt::AlignVCenter},
        {100, 3, {6, 28, 50, 72}, 22, Qt::Alignment()},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mWidth << " wide, alignment " << c.mAlignment);
        // Has to place the cells by itself in rows that repeat the width before them, since Qt
        // sends no resize event when the size stays the same.
        mWidget->SetTwinTextAlignment(cUIUtility::eAlignment(c.mAlignment), 6);
        // A resize lays the figures out again.
        mWidget->resize(c.mWidth, 46);
        for (int k = 0; k < cFX4FigureValueWidget::NUMBER_OF_FIGURES; ++k)
        {
            const cTextDisplay *figure = mWidget->GetFigureDisplay(k);
            // The cells take the full height of the box; the margin applies to the sides only.
            EXPECT_EQ(figure->geometry(), QRect(c.mX[size_t(k)], 0, c.mCell, 46)) << k;
            EXPECT_EQ(figure->Alignment(), c.mFlags) << k;
        }
    }
    // Setting the alignment lays them out at once.
    mWidget->resize(101, 30);
    mWidget->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 6);
    // No resize follows the alignment call here: (101 - 12) / 4 = 22 with one pixel over, so the
    // right-aligned cells start at 7.
    EXPECT_EQ(mWidget->GetFigureDisplay(0)->geometry(), QRect(7, 0, 22, 30));
    mWidget->SetTwinTextAlignment(cUIUtility::ALIGN_CENTRE, 0);
    // With no margin the cells are 101 / 4 = 25 wide, the fourth starts at 3 * 25 = 75, and the
    // odd pixel stays free at the right edge.
    EXPECT_EQ(mWidget->GetFigureDisplay(3)->geometry(), QRect(75, 0, 25, 30));
}

// The dispatch thread emits value texts: the split runs on the GUI thread.
TEST_F(FX4FigureWidgetTest, ATextFromAnotherThreadIsSplitOnTheGUIThread)
{
    using namespace FXSmallWidgetsTestDetail;
    mWidget->ConnectToValueInterpreter(&mInterpreter);
    // Written by the slot below and read by the test without a lock, which works because the split
    // is expected on this thread alone.
    std::vector<QThread *> splitOn;
    // The direct connection makes the lambda run on whichever thread emits the signal. An
    // automatic one would be queued to the widget's thread and would report the GUI thread even
    // for a split done on the other one. It is made after connecting the interpreter, so the first
    // broadcast is not recorded.
    QObject::connect(mWidget.get(), &cFX4FigureValueWidget::FirstValueTextChanged, mWidget.get(),
                     [&splitOn] { splitOn.push_back(QThread::currentThread()); }, Qt::DirectConnection);
    std::thread dispatch([this] { emit mInterpreter.ValueTextChanged(QStringLiteral("0750")); });
    // Joining first means the emission is over while no event loop has run, so an empty list below
    // shows that the text was queued and not merely late.
    dispatch.join();
    EXPECT_TRUE(splitOn.empty()) << "split before the GUI thread's event loop ran";
    ASSERT_TRUE(Until([&] { return Figures() == QStringList({"0", "7", "5", "0"}); })) << Figures().join('|').toStdString();
    // Exactly one split for one text; this also guards the index on the next line.
    ASSERT_EQ(splitOn.size(), 1u);
    EXPECT_EQ(splitOn[0], QThread::currentThread());
}

// ---------------------------------------------------------------------------
// Value box that hands its mouse input on

class FXRedirectingWidgetTest : public FXSmallWidgetsTest
{
protected:
    void SetUp() override
    {
        using namespace FXSmallWidgetsTestDetail;
        FXSmallWidgetsTest::SetUp();
        // The host owns both boxes, which the fixture holds as plain pointers. They are created
        // before the host is shown, so they are shown along with it.
        mHost = std::make_unique<QWidget>();
        mHost->resize(300, 100);
        mFirst = new cFXMouseRedirectingValueWidget(Style(), 0, cValueWidgetBase::TEXT_ONLY, mHost.get());
        mPartner = new cFXMouseRedirectingValueWidget(Style(), 0, cValueWidgetBase::TEXT_ONLY, mHost.get());
        mPartner->move(150, 0);
        mHost->show();
        // Starting in the middle leaves room for the drags: 27 pixels move a box by 0.1, so even
        // two of them end at 0.7, clear of the upper end.
        mFirst->SetCurrentPos(0.5f);
        mPartner->SetCurrentPos(0.5f);
    }
    std::unique_ptr<QWidget> mHost;
    cFXMouseRedirectingValueWidget *mFirst = nullptr;   // owned by mHost
    cFXMouseRedirectingValueWidget *mPartner = nullptr; // owned by mHost
};

TEST_F(FXRedirectingWidgetTest, EachFormStartsAsAPlainValueBoxWithRedirectingOff)
{
    using namespace FXSmallWidgetsTestDetail;
    // Handed over by address, so it is declared before the list of widgets and outlives them.
    const sValueWidgetImages images;
    std::vector<std::unique_ptr<cFXMouseRedirectingValueWidget>> made;
    made.push_back(std::make_unique<cFXMouseRedirectingValueWidget>(Style(), 0, cValueWidgetBase::BAR, nullptr));
    made.push_back(
        std::make_unique<cFXMouseRedirectingValueWidget>(Style(), Style(), 0, cValueWidgetBase::SLIDER, nullptr));
    made.push_back(std::make_unique<cFXMouseRedirectingValueWidget>(Style(), Style(), &images, 0, nullptr));
    made.push_back(std::make_unique<cFXMouseRedirectingValueWidget>(Style(), 0, nullptr));
    EXPECT_EQ(made[0]->size(), QSize(80, 40)) << "the one-font form";
    EXPECT_EQ(made[0]->GetDisplayStyle(), cValueWidgetBase::BAR);
    EXPECT_EQ(made[1]->GetDisplayStyle(), cValueWidgetBase::SLIDER);
    EXPECT_EQ(made[2]->GetDisplayStyle(), cValueWidgetBase::VALUE_BOX);
    for (auto &widget : made)
    {
        EXPECT_FALSE(widget->IsMouseRedirectingEnabled());
        ASSERT_NE(widget->GetTextDisplay(), nullptr);
        ASSERT_NE(widget->GetUnitsTextDisplay(), nullptr);
        // All forms get the same size, so the same 27 pixel drag can be expected to change each
        // position by the same 0.1.
        widget->resize(80, 40);
        widget->SetCurrentPos(0.5f);
        DragRight(widget.get(), 27);
        // Compared with a tolerance because the position is a float built up over several moves.
        EXPECT_NEAR(widget->GetPosition(), 0.6f, 1e-4f);
    }
}

TEST_F(FXRedirectingWidgetTest, ANearMissBesideTheBoxIsNotPostedIntoIt)
{
    // The interface dialog's catcher of near misses, over the host.
    cMouseRedirectingManager manager(mHost.get());
    // right() and bottom() are the last column and row inside the box, so the points lie three
    // pixels beside and two pixels below it. For a box of 80 by 40 at the origin they are (82, 19)
    // and (39, 41).
    const QRect box = mFirst->geometry();
    for (const QPoint &at : {QPoint(box.right() + 3, box.center().y()), QPoint(box.center().x(), box.bottom() + 2)})
    {
        // The manager is asked with a screen position, so the point is mapped out of the host
        // first.
        const QPoint global = mHost->mapToGlobal(at);
        EXPECT_EQ(manager.ConsumeEvent(global, true).mWidget, nullptr) << at.x() << "," << at.y();
        EXPECT_EQ(manager.ConsumeEvent(global, false).mWidget, nullptr) << at.x() << "," << at.y();
    }
}

TEST_F(FXRedirectingWidgetTest, RedirectingWithNoPartnerOnlyReportsThePress)
{
    using namespace FXSmallWidgetsTestDetail;
    mFirst->SetMouseRedirectingEnabled(true);
    QSignalSpy pressed(mFirst, &cValueWidgetBase::Pressed);
    QSignalSpy released(mFirst, &cValueWidgetBase::Released);
    QSignalSpy dragging(mFirst, &cUserControl::DraggingChanged);
    // Counts what the box offers to a partner even though none is connected: the signals go out
    // regardless, and it is the box's own handling that stops.
    const auto passedPress = Passed(mFirst, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent);
    const auto passedMove = Passed(mFirst, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent);
    const auto passedRelease = Passed(mFirst, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent);
    DragRight(mFirst, 27);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(*passedPress, 1);
    EXPECT_EQ(*passedMove, 4);
    EXPECT_EQ(*passedRelease, 1);
    // Of the ordinary signals only Pressed is kept while redirecting is on; the release goes out
    // through the redirecting signal alone.
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(dragging.count(), 0);
    EXPECT_FLOAT_EQ(mFirst->GetPosition(), 0.5f);
    // A move without the left button is not passed on.
    Send(mFirst, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(*passedMove, 4);
}

TEST_F(FXRedirectingWidgetTest, APartnerMovesAsIfDraggedOnlyWhileRedirectingIsOn)
{
    using namespace FXSmallWidgetsTestDetail;
    // Naming a partner and switching redirecting on are two separate steps, and the partner gets
    // input only when both are done.
    mFirst->EventRedirectTo(mPartner, true);
    EXPECT_FALSE(mFirst->IsMouseRedirectingEnabled()) << "connecting does not switch redirecting on";
    QSignalSpy partnerPressed(mPartner, &cValueWidgetBase::Pressed);
    QSignalSpy partnerDragging(mPartner, &cUserControl::DraggingChanged);

    // Off: a plain value box, the partner gets nothing.
    DragRight(mFirst, 27);
    // With redirecting off the first box is dragged itself, from 0.5 to 0.6. This is the value it
    // has to keep for the rest of the test.
    EXPECT_NEAR(mFirst->GetPosition(), 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(mPartner->GetPosition(), 0.5f);
    EXPECT_EQ(partnerPressed.count(), 0);

    // On, with the partner's own redirecting on too: the partner handles
    // what it is passed itself and passes nothing on again.
    mFirst->SetMouseRedirectingEnabled(true);
    mPartner->SetMouseRedirectingEnabled(true);
    QSignalSpy firstPressed(mFirst, &cValueWidgetBase::Pressed);
    // These counters watch the partner, not the first box. They must stay at zero although the
    // partner's redirecting is on, or an event could travel on from box to box.
    const auto partnerPassed = Passed(mPartner, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent);
    const auto partnerPassedPress = Passed(mPartner, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent);
    DragRight(mFirst, 27);
    // Still 0.6 from the earlier drag, while the partner goes from 0.5 to 0.6 without having been
    // touched.
    EXPECT_NEAR(mFirst->GetPosition(), 0.6f, 1e-4f) << "the first box stays";
    EXPECT_NEAR(mPartner->GetPosition(), 0.6f, 1e-4f) << "the partner moves as a direct drag would";
    EXPECT_EQ(firstPressed.count(), 1);
    EXPECT_EQ(partnerPressed.count(), 1);
    EXPECT_EQ(partnerDragging.count(), 2) << "the partner's own drag starts and ends";
    EXPECT_EQ(*partnerPassed, 0);
    EXPECT_EQ(*partnerPassedPress, 0);

    // Connecting twice passes each event once.
    mFirst->EventRedirectTo(mPartner, true);
    DragRight(mFirst, 27);
    // One more drag adds one more 0.1.
    EXPECT_NEAR(mPartner->GetPosition(), 0.7f, 1e-4f);

    // Disconnected: the partner stays where it is.
    mFirst->EventRedirectTo(mPartner, false);
    // Redirecting is still on here, so after the disconnection neither box moves: the first one
    // does not fall back to handling the drag itself.
    DragRight(mFirst, 27);
    EXPECT_NEAR(mPartner->GetPosition(), 0.7f, 1e-4f);
    EXPECT_NEAR(mFirst->GetPosition(), 0.6f, 1e-4f);
    // One press for each of the two drags made while connected. A doubled connection would have
    // given three.
    EXPECT_EQ(partnerPressed.count(), 2);
}

TEST_F(FXRedirectingWidgetTest, TheWidgetItselfOrNoneIsRefusedAsPartner)
{
    using namespace FXSmallWidgetsTestDetail;
    cTraceCollector traces;
    // Connected to itself, the box would be sent its own events again, so the call is turned down
    // with a trace, as it is for null.
    mFirst->EventRedirectTo(mFirst, true);
    mFirst->EventRedirectTo(nullptr, true);
    EXPECT_EQ(traces.Count(QStringLiteral("EventRedirectTo refused")), 2);
    // After the refusals the box has to act like one with no partner, so the drag moves nothing
    // and starts no drag of its own.
    mFirst->SetMouseRedirectingEnabled(true);
    QSignalSpy dragging(mFirst, &cUserControl::DraggingChanged);
    DragRight(mFirst, 27);
    EXPECT_FLOAT_EQ(mFirst->GetPosition(), 0.5f);
    EXPECT_EQ(dragging.count(), 0);
}

TEST_F(FXRedirectingWidgetTest, TheRightButtonDoesNothingEitherWay)
{
    using namespace FXSmallWidgetsTestDetail;
    mFirst->EventRedirectTo(mPartner, true);
    // The partner stays connected in both passes, so its zero count in the first comes from the
    // switch being off and in the second from the button.
    for (bool redirecting : {false, true})
    {
        SCOPED_TRACE(redirecting ? "redirecting" : "not redirecting");
        mFirst->SetMouseRedirectingEnabled(redirecting);
        // The spies are new in each pass and start at zero. The connections made by Passed stay on
        // the widget after their pass, which does no harm since each keeps its own count alive.
        QSignalSpy pressed(mFirst, &cValueWidgetBase::Pressed);
        QSignalSpy released(mFirst, &cValueWidgetBase::Released);
        QSignalSpy partnerPressed(mPartner, &cValueWidgetBase::Pressed);
        const auto passedPress = Passed(mFirst, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent);
        const auto passedMove = Passed(mFirst, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent);
        Send(mFirst, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        Send(mFirst, QEvent::MouseMove, Qt::NoButton, Qt::RightButton);
        Send(mFirst, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
        // Counts cannot be negative, so a sum of zero means that each of them is zero.
        EXPECT_EQ(pressed.count() + released.count() + partnerPressed.count(), 0);
        EXPECT_EQ(*passedPress + *passedMove, 0);
        EXPECT_FLOAT_EQ(mFirst->GetPosition(), 0.5f);
        EXPECT_FLOAT_EQ(mPartner->GetPosition(), 0.5f);
    }
}

// ---------------------------------------------------------------------------
// See-through area

class FXTransparentAreaTest : public FXSmallWidgetsTest
{
protected:
    void SetUp() override
    {
        FXSmallWidgetsTest::SetUp();
        mParent = std::make_unique<FXSmallWidgetsTestDetail::cCountingParent>();
        mParent->resize(200, 100);
        QPalette palette = mParent->palette();
        palette.setColor(QPalette::Window, QColor(200, 30, 40));
        mParent->setPalette(palette);
        // Makes the parent paint a solid colour of its own, which the show-through test then looks
        // for under the area.
        mParent->setAutoFillBackground(true);
        mArea = new cTransparentMouseWidget(mParent.get());
        // Covers x from 50 to 149 and y from 20 to 79 of the parent, leaving a border on all
        // sides.
        mArea->setGeometry(50, 20, 100, 60);
        mParent->show();
        // A failed assertion in SetUp keeps the test body from running, so the tests start with a
        // window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mParent.get()));
    }
    std::unique_ptr<FXSmallWidgetsTestDetail::cCountingParent> mParent;
    cTransparentMouseWidget *mArea = nullptr; // owned by mParent
};

TEST_F(FXTransparentAreaTest, ALeftPressAndReleaseAreReportedOnceAndReachTheParent)
{
    QSignalSpy pressed(mArea, &cTransparentMouseWidget::Pressed);
    QSignalSpy released(mArea, &cTransparentMouseWidget::Released);
    // The position is in the area's own coordinates. The parent gets the event through Qt's
    // propagation, which hands a mouse event to the parent widget when the child leaves it
    // unaccepted.
    QTest::mousePress(mArea, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 0);
    EXPECT_EQ(mParent->mPresses, 1);
    QTest::mouseRelease(mArea, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(mParent->mReleases, 1);
}

TEST_F(FXTransparentAreaTest, ADoubleClickReportsNothingOtherButtonsAndMovesEndHere)
{
    using namespace FXSmallWidgetsTestDetail;
    QSignalSpy pressed(mArea, &cTransparentMouseWidget::Pressed);
    QSignalSpy released(mArea, &cTransparentMouseWidget::Released);
    // Qt's default double click handler calls the press handler, so without handling of its own
    // the area would report a second Pressed here.
    Send(mArea, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(pressed.count() + released.count(), 0);
    EXPECT_EQ(mParent->mDoubleClicks, 1) << "the double click goes on to the parent";

    struct sCase
    {
        const char *mWhat;
        QEvent::Type mType;
        Qt::MouseButton mButton;
        Qt::MouseButtons mButtons;
    };
    // Each of these events has to end at the area: it is neither reported nor passed on to the
    // parent.
    const sCase cases[] = {
        {"right press", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton},
        {"right release", QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton},
        {"right double click", QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton},
        {"middle press", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton},
        {"move with the left button held", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton},
        {"move with no button", QEvent::MouseMove, Qt::NoButton, Qt::NoButton},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        Send(mArea, c.mType, c.mButton, c.mButtons);
        EXPECT_EQ(pressed.count() + released.count(), 0);
        EXPECT_EQ(mParent->mPresses + mParent->mReleases + mParent->mMoves, 0);
        // Still the one left double click from above; the right double click in the table must not
        // add to it.
        EXPECT_EQ(mParent->mDoubleClicks, 1);
    }
}

TEST_F(FXTransparentAreaTest, TheParentShowsThroughTheArea)
{
    // Qt picks the colour group by the widget's state, so the background has to be see-through in
    // every group, or the area would turn opaque when the window goes inactive or the area is
    // disabled.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        EXPECT_EQ(mArea->palette().color(QPalette::ColorGroup(group), QPalette::Window).alpha(), 0) << group;
    const QImage picture = mParent->grab().toImage();
    // The first and last points lie one pixel inside opposite corners of the area and the second
    // near its middle, so all three would show a background painted by the area.
    for (const QPoint &at : {QPoint(51, 21), QPoint(100, 50), QPoint(148, 78)})
        EXPECT_EQ(picture.pixelColor(at), QColor(200, 30, 40)) << at.x() << "," << at.y();
}

// A touch on a parent that takes touches comes to the area as one press
// made from the touch.
TEST_F(FXTransparentAreaTest, OneTouchOnATouchEnabledParentIsOnePress)
{
    mParent->setAttribute(Qt::WA_AcceptTouchEvents);
    QTouchDevice *device = QTest::createTouchDevice();
    QSignalSpy pressed(mArea, &cTransparentMouseWidget::Pressed);
    QSignalSpy released(mArea, &cTransparentMouseWidget::Released);
    // In the parent's coordinates, (99, 49), because the touch is sent to the parent and not to
    // the area.
    const QPoint at = mArea->geometry().center();
    // The sequence object sends its touch event when it is destroyed at the end of the statement,
    // so this line and the next are two separate events of the same touch point, 0.
    QTest::touchEvent(mParent.get(), device).press(0, at, mParent.get());
    QTest::touchEvent(mParent.get(), device).release(0, at, mParent.get());
    // Waits for the release because it comes last; by then the press, and a doubled one too, has
    // had its chance to be counted.
    ASSERT_TRUE(FXSmallWidgetsTestDetail::Until([&] { return released.count() >= 1; }));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

// An FX panel switch paints through the shared switch-image painter: the
// state's artwork inside its offsets, and a trace for a state its images
// lack instead of a silent blank.
TEST_F(FXSmallWidgetsTest, APanelSwitchPaintsItsStateInsideItsOffsetsAndTracesAStateItsImagesLack)
{
    const auto filled = [](QColor colour) {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    // Both image sets are declared before the switch, which is given their addresses, so they
    // outlive it.
    cSwitchImages two(2);
    cSwitchImages one(1);
    // All three display states get artwork, so the missing state index is the one thing the second
    // set lacks, whichever display state the switch paints.
    for (auto display : {cSwitchImages::DISPLAY_STATE_UP, cSwitchImages::DISPLAY_STATE_DOWN,
                         cSwitchImages::DISPLAY_STATE_DISABLED})
    {
        two.SetPixmap(0, display, filled(Qt::red));
        two.SetPixmap(1, display, filled(Qt::blue));
        one.SetPixmap(0, display, filled(Qt::green));
    }
    cUserControlSwitch button(&two, cControlData::ExternalControlFlags(0), nullptr);
    button.resize(40, 20);
    button.SetOffsets(2, 3, 4, 5);
    button.SetState(1);
    const QImage shot = button.grab().toImage();
    // The centre of the 40 by 20 switch lies within the offsets on every side. Blue is the artwork
    // of state 1; red would mean that state 0 was painted.
    EXPECT_EQ(shot.pixelColor(20, 10), QColor(Qt::blue));
    EXPECT_NE(shot.pixelColor(2, 10), QColor(Qt::blue)) << "inside the left offset";
    // Created after the first grab, so only the painting with the smaller set is counted.
    cTraceCollector traces;
    // The switch stays in state 1 while the new set holds artwork for state 0 only.
    button.SetSwitchImages(&one);
    button.grab();
    EXPECT_EQ(traces.Count("cSwitchImages::Paint"), 1);
    // Takes the pointer to the local image set away from the switch before the test ends.
    button.SetSwitchImages(nullptr);
}
