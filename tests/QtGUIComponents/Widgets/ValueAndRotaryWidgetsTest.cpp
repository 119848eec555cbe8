/*
 * Checks how the value, rotary and twin text widgets lay out, draw and report their state, by
 * building real Qt widgets inside a shared host window. The common fixture creates the font
 * manager and the graphics globals before a test and removes the globals after it, so a widget
 * must be made between those two points. Input comes from synthetic mouse events or direct calls,
 * and results are read back through geometry, signal spies, collected traces and pixels grabbed
 * from the drawn widget. The expected numbers come from simple rules: 270 pixels of drag span the
 * full range of a control, positions are held to 0 to 1, and a value and its units share one
 * baseline.
 */
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryValueWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QVTQtGUIComponents/ProjectDrawingUtility.h"

#include "QtGUIComponents/Widgets/FixedInterpreter.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ValueAndRotaryWidgetsTestNames
{

// Fonts whose ascents a test sets itself, and the graphics globals.
class cWidgetsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // The globals are made afresh for each test, because gtest constructs a new fixture object
        // every time. They have to exist before the test body makes its first widget.
        cFontManager::Init(1.0f);
        gUISettings = new cUISettings;
        gThemeColours = new cThemeColours;
        gDrawingUtility = new cProjectDrawingUtility;
        mBig.mFont = QFont(QStringLiteral("Arial"), 20);
        mSmall.mFont = QFont(QStringLiteral("Arial"), 9);
        mHost.resize(400, 300);
    }
    void TearDown() override
    {
        // Deleted in the reverse of the order in SetUp. gtest runs TearDown before the fixture's
        // members are destroyed, so child widgets still owned by mHost are destroyed after this,
        // when the three globals are already null.
        delete gDrawingUtility;
        gDrawingUtility = nullptr;
        delete gThemeColours;
        gThemeColours = nullptr;
        delete gUISettings;
        gUISettings = nullptr;
    }
    // The style holds pointers to the fixture's font and colour, not copies. A later FixAscent on
    // the same font therefore reaches displays that already exist, which the baseline test relies
    // on.
    sFontStyle Big() const { return sFontStyle{&mBig, &mWhite}; }
    sFontStyle Small() const { return sFontStyle{&mSmall, &mWhite}; }
    static void FixAscent(sFont &font, int ascent)
    {
        // Marking the metrics as cached lets the numbers set here stand in for measured ones, so
        // expected baselines do not depend on the fonts installed. An ascent of 14 gives a height
        // of 18: 14, plus the descent of 3, plus 1.
        font.mMetricsCached = true;
        font.mAscent = ascent;
        font.mDescent = 3;
        font.mHeight = ascent + 4;
    }
    void Show()
    {
        mHost.show();
        // A fatal assertion returns only from this helper. A test that must stop when the window
        // does not appear has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    }
    // A left-button drag through the points, as a user's mouse makes it.
    static void Drag(QWidget *widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Press, one move and release go straight to the widget, so a drag makes exactly one move
        // event and the points may lie outside the widget's rectangle. Tests that expect a single
        // PositionChanged depend on there being one move.
        QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
        // A move event names no button as its cause but lists the left one as held down. Without
        // that held button the move would look like hovering and not like a drag.
        QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
    }

    // Members are destroyed in reverse order, so mHost and the widgets it owns go first, while the
    // fonts and the colour their styles point to still exist. Keep mHost last.
    sFont mBig;
    sFont mSmall;
    QColor mWhite{255, 255, 255};
    // Qt needs a QApplication before any QWidget is constructed, so one must exist before gtest
    // creates this fixture.
    QWidget mHost;
};

// ------------------------------------------------------------------ twin text

using TwinTextTest = cWidgetsFixture;

TEST_F(TwinTextTest, BaselinesMeetWhenTheFontsDiffer)
{
    FixAscent(mBig, 14);
    FixAscent(mSmall, 10);
    auto *value = new cTextDisplay(QStringLiteral("-12.5"), Big(), &mHost);
    auto *units = new cTextDisplay(QStringLiteral("dB"), Small(), &mHost);
    const QSize valueHint = value->sizeHint();
    const QSize unitsHint = units->sizeHint();
    const QRect rect(10, 20, 200, 40);
    // With ascents 14 and 10 the units start 14 - 10 = 4 pixels lower, which puts both baselines
    // on the same row. Only the value's height takes part in the vertical centring.
    cUIUtility::LayoutTwinTextDisplays(rect, value, units, cUIUtility::ALIGN_CENTRE);
    const int top = 20 + (40 - valueHint.height()) / 2;
    EXPECT_EQ(value->geometry().top(), top) << "the value is centred by its own height";
    EXPECT_EQ(units->geometry().top(), top + 4) << "the units sit lower by the ascents' difference";
    const int start = 10 + (200 - valueHint.width() - unitsHint.width()) / 2;
    EXPECT_EQ(value->geometry().left(), start);
    EXPECT_EQ(units->geometry().left(), start + valueHint.width()) << "the two touch";

    // The display whose font has the smaller ascent is the one moved down: now the units stay at
    // the top and the value drops by 10 - 8 = 2.
    FixAscent(mBig, 8); // now the units font is the taller
    cUIUtility::LayoutTwinTextDisplays(rect, value, units, cUIUtility::ALIGN_LEFT);
    EXPECT_EQ(units->geometry().top(), top);
    EXPECT_EQ(value->geometry().top(), top + 2);
    EXPECT_EQ(value->geometry().left(), 10);
    cUIUtility::LayoutTwinTextDisplays(rect, value, units, cUIUtility::ALIGN_RIGHT);
    EXPECT_EQ(units->geometry().right(), rect.right());

    // A rectangle narrower than the pair, in a host with room for it: each
    // alignment places the pair by its rule, whole, though it reaches past
    // the rectangle; only the host's left edge holds it back.
    const QRect narrow(3, 0, valueHint.width() + 4, 40);
    // With units 6 pixels wide, the pair would start at 3 for left, 3 + (4 - 6) / 2 = 2 for centre
    // and 1 for right. With units 20 wide, centre and right come out at -5 and -13, and both are
    // held at 0.
    const int pair = valueHint.width() + unitsHint.width();
    const struct
    {
        cUIUtility::eAlignment mAlignment;
        int mStart;
    } rows[] = {
        {cUIUtility::ALIGN_LEFT, narrow.left()},
        {cUIUtility::ALIGN_CENTRE, std::max(0, narrow.left() + (narrow.width() - pair) / 2)},
        {cUIUtility::ALIGN_RIGHT, std::max(0, narrow.right() - pair + 1)},
    };
    for (const auto &row : rows)
    {
        SCOPED_TRACE(row.mAlignment);
        cUIUtility::LayoutTwinTextDisplays(narrow, value, units, row.mAlignment);
        EXPECT_EQ(value->geometry().left(), row.mStart);
        EXPECT_EQ(value->width(), valueHint.width());
        EXPECT_EQ(units->geometry().left(), value->geometry().right() + 1);
        EXPECT_EQ(units->width(), unitsHint.width()) << "the units keep their width";
    }
    // Even a rectangle of 4 pixels does not shrink the texts. The host is 400 wide, so the pair
    // keeps its full width and just starts at 0.
    cUIUtility::LayoutTwinTextDisplays(QRect(0, 0, 4, 40), value, units, cUIUtility::ALIGN_CENTRE);
    EXPECT_EQ(value->geometry(), QRect(0, value->geometry().top(), valueHint.width(), valueHint.height()));
    EXPECT_EQ(units->width(), unitsHint.width());

    // The collector has to exist before the call whose trace it counts. An alignment outside the
    // enum is reported once, and the value is still at 0 from the call before, not at this
    // rectangle's left edge of 10.
    cTraceCollector traces;
    cUIUtility::LayoutTwinTextDisplays(rect, value, units, cUIUtility::eAlignment(7));
    EXPECT_EQ(traces.Count("Unhandled enum value"), 1);
    EXPECT_EQ(value->geometry().left(), 0);
}

// Value widgets lay their texts out in a rectangle inset from their edges.
// A pair a little wider than that rectangle sits where its alignment puts
// it, using the inset, whole; only a pair wider than the control itself
// starts at the control's left edge and gives up the units' width.
TEST_F(TwinTextTest, APairWiderThanAnInsetRectangleUsesTheControlsRoomButStaysInsideTheControl)
{
    FixAscent(mBig, 14);
    FixAscent(mSmall, 10);
    auto *control = new QWidget(&mHost);
    QPalette black = control->palette();
    black.setColor(QPalette::Window, Qt::black);
    control->setPalette(black);
    control->setAutoFillBackground(true);
    auto *value = new cTextDisplay(QStringLiteral("-12.5"), Big(), control);
    auto *units = new cTextDisplay(QStringLiteral("dB"), Small(), control);
    const QSize valueHint = value->sizeHint();
    const QSize unitsHint = units->sizeHint();
    const int pair = valueHint.width() + unitsHint.width();
    // The checks below read pixels, so there is no point in going on if the window was never
    // exposed.
    ASSERT_NO_FATAL_FAILURE(Show());
    // The text's pixels: white on the control's black.
    const auto lit = [&](int *leftmost) {
        // Grabbing the control draws its children too, clipped to the control, so text cut off at
        // the edge lowers the count. When nothing is lit, leftmost stays at the picture's width,
        // one past the last column.
        const QImage picture = control->grab().toImage();
        int count = 0;
        *leftmost = picture.width();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (QColor(picture.pixel(x, y)).lightness() > 96)
                {
                    ++count;
                    *leftmost = std::min(*leftmost, x);
                }
        return count;
    };

    // Six pixels wider than the inset rectangle, with room in the control.
    constexpr int INSET = 8;
    // This makes the control pair + 10 pixels wide: the inset rectangle is 6 too narrow for the
    // pair, while the control has 10 to spare.
    control->setGeometry(0, 0, pair - 6 + 2 * INSET, 40);
    // A QRect built from two points includes both corners, hence the extra -1 on the right. The
    // rectangle runs from 8 to pair + 1, which is pair - 6 columns.
    const QRect inset(QPoint(INSET, 0), QPoint(control->width() - 1 - INSET, 39));
    // Laid out in the full control the pair certainly fits, so this count of lit pixels is the
    // reference for text that is shown whole.
    cUIUtility::LayoutTwinTextDisplays(control->rect(), value, units, cUIUtility::ALIGN_LEFT);
    int wholeLeft = 0;
    const int whole = lit(&wholeLeft);
    ASSERT_GT(whole, 0);
    cUIUtility::LayoutTwinTextDisplays(inset, value, units, cUIUtility::ALIGN_RIGHT);
    // The right edge is at pair + 1, so the value starts at pair + 1 - pair + 1 = 2: six columns
    // left of the inset rectangle, yet still inside the control.
    EXPECT_EQ(value->geometry().left(), inset.right() - pair + 1);
    EXPECT_EQ(value->width(), valueHint.width());
    EXPECT_EQ(units->geometry().left(), value->geometry().right() + 1);
    EXPECT_EQ(units->width(), unitsHint.width());
    EXPECT_EQ(units->geometry().right(), inset.right());
    int shownLeft = 0;
    EXPECT_EQ(lit(&shownLeft), whole) << "the pair is shown whole, nothing of its units cut off";
    EXPECT_LT(shownLeft, inset.left()) << "the value starts in the inset, left of the rectangle";

    // Wider than the control: it starts at the control's left edge, the
    // value whole, the units cut at the control's right edge.
    control->setGeometry(0, 0, valueHint.width() + 2, 40);
    const QRect tight(QPoint(3, 0), QPoint(control->width() - 1 - 3, 39));
    // Left alignment is not part of this loop because it does not fall back to the edge in the
    // same way: the value rotary test at the end has a left-aligned pair that is too wide and
    // still starts at its margin of 4.
    for (cUIUtility::eAlignment alignment : {cUIUtility::ALIGN_CENTRE, cUIUtility::ALIGN_RIGHT})
    {
        SCOPED_TRACE(alignment);
        cUIUtility::LayoutTwinTextDisplays(tight, value, units, alignment);
        EXPECT_EQ(value->geometry().left(), 0);
        EXPECT_EQ(value->width(), valueHint.width());
        EXPECT_EQ(units->geometry().left(), value->geometry().right() + 1);
        // The control is two pixels wider than the value, and those two are what the units get.
        // The value never gives up width in favour of the units.
        EXPECT_EQ(units->width(), 2);
    }
}

TEST_F(TwinTextTest, LayoutHoldsOnlyItsTwoDisplays)
{
    auto *value = new cTextDisplay(QStringLiteral("1"), Big(), &mHost);
    auto *units = new cTextDisplay(QStringLiteral("Hz"), Small(), &mHost);
    // The layout is used on its own, without being installed on a widget, so these checks reach
    // its item handling directly.
    cTwinTextLayout layout;
    layout.SetTextDisplays(value, units, cUIUtility::ALIGN_CENTRE);
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(layout.itemAt(2), nullptr);
    EXPECT_EQ(layout.takeAt(2), nullptr);
    // The layout ignores this widget, so it must have a parent to be freed; mHost owns it.
    layout.addWidget(new QWidget(&mHost));
    EXPECT_EQ(layout.count(), 2) << "other items are not taken";
    // The sum is exact, so the layout adds no spacing between the two displays.
    EXPECT_EQ(layout.minimumSize().width(),
              layout.itemAt(0)->minimumSize().width() + layout.itemAt(1)->minimumSize().width());
    // In Qt the caller owns an item returned by takeAt. Deleting a widget item leaves the widget
    // itself alone, so the value display still belongs to mHost.
    delete layout.takeAt(0);
    EXPECT_EQ(layout.count(), 1);
    // The index names a fixed slot and not a place in a packed list. After the value is taken,
    // count() is 1 but the units are still at index 1, so code that walks the layout must not stop
    // at count().
    EXPECT_EQ(layout.itemAt(1)->widget(), units);
}

TEST_F(TwinTextTest, WidgetShowsTheInterpreterAtOnceAndTheActiveColourWhileLinked)
{
    // Declared before the twin widget so that it is destroyed after it.
    cFixedInterpreter interpreter;
    cTwinTextWidget twin(Big(), Small());
    twin.ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(twin.GetValueTextDisplay()->GetText(), QString("-12.5")) << "filled before any change";
    // The units text carries its own leading space, which also shows up in the joined text of a
    // value widget.
    EXPECT_EQ(twin.GetUnitsTextDisplay()->GetText(), QString(" dB"));
    interpreter.mValue = QStringLiteral("3.0");
    interpreter.Broadcast();
    EXPECT_EQ(twin.GetValueTextDisplay()->GetText(), QString("3.0"));

    cValueWidget control(0, nullptr);
    twin.ConnectToExternalControlState(&control);
    twin.ConnectToExternalControlState(&control); // unique: no second reaction
    // Called directly, this plays the part of a hardware control taking over; both displays are
    // expected to follow the state of the control they were linked to.
    control.ConnectedToExternalControl();
    EXPECT_TRUE(twin.GetValueTextDisplay()->IsActive());
    EXPECT_TRUE(twin.GetUnitsTextDisplay()->IsActive());

    QSignalSpy pressed(&twin, &cTwinTextWidget::MousePressed);
    // The right click must leave no signal, so only the left click accounts for the count of 1.
    QTest::mouseClick(&twin, Qt::RightButton);
    QTest::mouseClick(&twin, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
}

TEST_F(TwinTextTest, WidgetWithValueCaptionsAComponentWithItsReadOut)
{
    cFixedInterpreter interpreter;
    auto *component = new QWidget;
    component->setFixedSize(60, 60);
    // The composite takes over the component, which was created without a parent. It is itself a
    // child of mHost but lives on the stack, so it is destroyed at the end of the test and removes
    // itself from mHost before mHost could delete it.
    cWidgetWithValue composite(component, &interpreter, Big(), Small(), 2, LABEL_ALIGNMENT_BELOW, &mHost);
    ASSERT_NE(composite.GetTwinTextWidget(), nullptr);
    EXPECT_EQ(component->parentWidget(), &composite);
    EXPECT_EQ(composite.GetTwinTextWidget()->GetValueTextDisplay()->GetText(), QString("-12.5"));
    composite.resize(composite.sizeHint());
    Show();
    EXPECT_GT(composite.GetTwinTextWidget()->geometry().top(), component->geometry().top())
        << "the read-out below the component";
}

// --------------------------------------------------------------- value widget

class ValueWidgetTest : public cWidgetsFixture
{
protected:
    cValueWidget *Make(cValueWidgetBase::eDisplayStyle style = cValueWidgetBase::VALUE_BOX, int flags = 0,
                       QSize size = QSize(120, 40))
    {
        // The widget belongs to mHost. Qt keeps a child hidden when it is added to a parent that
        // is already visible, so a test that calls Make after Show must show the widget itself.
        auto *widget = new cValueWidget(Big(), Small(), flags, style, &mHost);
        widget->setFixedSize(size);
        widget->move(10, 10);
        return widget;
    }
};

// Full range is 270 pixels, so 27 pixels move the position by 0.1. Right and up both count as
// positive and are added together: 27 right and 27 up give 0.5 + 0.2 = 0.7. With Control held the
// step is an eighth, 0.1 / 8 = 0.0125.
TEST_F(ValueWidgetTest, DraggingMovesByTheShareOfTheLinearRange)
{
    struct sCase
    {
        const char *mName;
        QPoint mMove;
        Qt::KeyboardModifiers mModifiers;
        float mExpected;
    };
    const sCase cases[] = {
        {"27 right", QPoint(27, 0), Qt::NoModifier, 0.6f},
        {"27 right, fine", QPoint(27, 0), Qt::ControlModifier, 0.5125f},
        {"27 up", QPoint(0, -27), Qt::NoModifier, 0.6f},
        {"27 right and 27 up", QPoint(27, -27), Qt::NoModifier, 0.7f},
        {"27 left", QPoint(-27, 0), Qt::NoModifier, 0.4f},
    };
    Show();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        cValueWidget *widget = Make();
        widget->show();
        // The start position is set before the spies are attached, so they record only what the
        // drag causes.
        widget->UpdateToPos(0.5f);
        QSignalSpy moved(widget, &cUserControl::PositionChanged);
        QSignalSpy pressed(widget, &cValueWidgetBase::Pressed);
        QSignalSpy released(widget, &cValueWidgetBase::Released);
        Drag(widget, QPoint(60, 20), QPoint(60, 20) + c.mMove, c.mModifiers);
        EXPECT_NEAR(widget->GetPosition(), c.mExpected, 1e-6f);
        EXPECT_EQ(moved.count(), 1);
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(released.count(), 1);
        EXPECT_FALSE(widget->IsDragging());
        // Each case starts from a fresh widget, and removing the old one keeps them from piling up
        // at the same place in the host.
        delete widget;
    }
}

TEST_F(ValueWidgetTest, DraggingPastTheEndsStopsThereWithoutFurtherChanges)
{
    Show();
    cValueWidget *widget = Make();
    widget->show();
    EXPECT_EQ(widget->GetPosition(), 1.0f) << "a new value widget stands at the top";
    QSignalSpy moved(widget, &cUserControl::PositionChanged);
    Drag(widget, QPoint(10, 20), QPoint(100, 20));
    EXPECT_EQ(moved.count(), 0);
    // UpdateToPos moves the widget without emitting PositionChanged: the spy is already listening
    // here, and the final count of 1 belongs to the drag alone.
    widget->UpdateToPos(0.95f);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    // The moves go to x = 40, 70 and 100. The first already asks for 0.95 + 30 / 270 = 1.06 and is
    // held at 1.0, so the other two change nothing and emit nothing.
    for (int x = 40; x <= 100; x += 30)
    {
        QMouseEvent move(QEvent::MouseMove, QPoint(x, 20), widget->mapToGlobal(QPoint(x, 20)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    EXPECT_EQ(widget->GetPosition(), 1.0f);
    EXPECT_EQ(moved.count(), 1);
    widget->UpdateToPos(-3.0f);
    EXPECT_EQ(widget->GetPosition(), 0.0f) << "a position from outside is held to the range";
}

TEST_F(ValueWidgetTest, SuspendedConnectableTouchAsksForTheSurfaceControlInstead)
{
    Show();
    cValueWidget *widget = Make(cValueWidgetBase::VALUE_BOX, cUserControl::FLAG_EXTERNAL_CONNECT);
    widget->show();
    widget->UpdateToPos(0.5f);
    // While mouse control is suspended, a touch on a widget that can be connected turns into a
    // request to toggle the connection. Pressed is still emitted, but the 27 pixels that would
    // otherwise add 0.1 have no effect.
    widget->SetMouseControlSuspended(true);
    QSignalSpy toggle(widget, &cUserControl::ToggleConnection);
    QSignalSpy pressed(widget, &cValueWidgetBase::Pressed);
    Drag(widget, QPoint(60, 20), QPoint(87, 20));
    EXPECT_EQ(toggle.count(), 1);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(widget->GetPosition(), 0.5f) << "nothing moves";
}

TEST_F(ValueWidgetTest, TextsAreNamedLaidOutAndHiddenWhenDisabled)
{
    cValueWidget *widget = new cValueWidget(0, &mHost);
    // The name is set before Init because Init builds the display names from it, joined with a
    // space. A later rename builds them without the space, so code that looks displays up by name
    // has to match the right form.
    widget->setObjectName(QStringLiteral("Gain"));
    widget->Init(Big(), Small(), cValueWidgetBase::VALUE_BOX, nullptr);
    EXPECT_EQ(widget->GetTextDisplay()->objectName(), QString("Gain ValueTextDisplay"));
    EXPECT_EQ(widget->GetUnitsTextDisplay()->objectName(), QString("Gain UnitsTextDisplay"));
    widget->setObjectName(QStringLiteral("Trim"));
    EXPECT_EQ(widget->GetTextDisplay()->objectName(), QString("TrimValueTextDisplay"));
    EXPECT_EQ(widget->GetUnitsTextDisplay()->objectName(), QString("TrimUnitsTextDisplay"));

    cFixedInterpreter interpreter;
    widget->ConnectToValueInterpreter(&interpreter);
    // There are two spaces: one joins value and units, the other is the leading space of the units
    // text.
    EXPECT_EQ(widget->property("Text").toString(), QString("-12.5  dB"));
    widget->setFixedSize(120, 40);
    Show();
    // These are copies of the rectangles, so the later comparison is with the width before the
    // text changed.
    const QRect value = widget->GetTextDisplay()->geometry();
    const QRect units = widget->GetUnitsTextDisplay()->geometry();
    EXPECT_EQ(units.left(), value.right() + 1);
    // Top plus ascent is the row of the baseline. The fonts here have real metrics, so the rule is
    // checked without fixed ascents.
    EXPECT_EQ(value.top() + widget->GetTextDisplay()->GetAscent(),
              units.top() + widget->GetUnitsTextDisplay()->GetAscent())
        << "one baseline";
    interpreter.mValue = QStringLiteral("-100.25");
    interpreter.Broadcast();
    EXPECT_GT(widget->GetTextDisplay()->geometry().width(), value.width()) << "a longer text is laid out again";
    EXPECT_EQ(widget->GetUnitsTextDisplay()->geometry().left(), widget->GetTextDisplay()->geometry().right() + 1);

    widget->setEnabled(false);
    // A disabled widget shows its texts in a fully transparent colour, and enabling it brings the
    // original colour back.
    EXPECT_EQ(widget->GetTextDisplay()->GetFontStyle().mColour->alpha(), 0);
    EXPECT_EQ(widget->GetUnitsTextDisplay()->GetFontStyle().mColour->alpha(), 0);
    widget->setEnabled(true);
    EXPECT_EQ(*widget->GetTextDisplay()->GetFontStyle().mColour, mWhite);

    cTraceCollector traces;
    // Init has already run the base initialisation, so a second call is expected to leave exactly
    // one trace.
    widget->InitBase(Big(), cValueWidgetBase::VALUE_BOX);
    EXPECT_EQ(traces.Count("InitBase called twice"), 1);
}

TEST_F(ValueWidgetTest, ArtworkComesFromTheFactoryByLookAndStyle)
{
    cValueWidget *box = Make();
    Show();
    EXPECT_EQ(box->GetInactiveImage().size(), QSize(120, 40));
    EXPECT_FALSE(box->GetActiveImage().isNull());
    EXPECT_FALSE(box->GetDisabledImage().isNull());
    EXPECT_NE(box->GetActiveImage(), box->GetInactiveImage());

    cValueWidget *bar = Make(cValueWidgetBase::BAR);
    EXPECT_TRUE(bar->GetInactiveImage().isNull()) << "a bar draws itself";

    auto *slider = new cValueWidget(Big(), Small(), 0, cValueWidgetBase::SLIDER, &mHost);
    slider->setFixedSize(200, 40);
    slider->show();
    slider->UpdateToPos(0.123f);
    // Pending events are run first, because the key and the image are only read once the slider
    // has caught up with its new position.
    QCoreApplication::processEvents();
    // The key joins position, state and look. The ordinary slider rounds its position, so 0.123 is
    // keyed as 0.125 and close positions can share one picture.
    EXPECT_EQ(slider->GetSliderKey(), QString("0.125_INACTIVE_NORMAL"));
    EXPECT_EQ(slider->GetSliderImage().size(), QSize(200, 40));

    auto *width = new cWidthValueWidget(0, &mHost);
    // This variant takes a single font, and its custom style replaces NORMAL at the end of the
    // key.
    width->Init(Big(), cValueWidgetBase::SLIDER);
    width->setFixedSize(200, 40);
    width->show();
    width->UpdateToPos(0.375f);
    QCoreApplication::processEvents();
    EXPECT_EQ(width->GetCustomStyle(), QString("WIDTH"));
    EXPECT_EQ(width->GetSliderKey(), QString("0.375_INACTIVE_WIDTH")) << "the exact position";
}

TEST_F(ValueWidgetTest, BarStyleDrawsOutlineAndAPositionBar)
{
    // At 0.5 the bar ends near column 52 of 104, so column 10 lies inside it and column 60 beyond
    // it.
    cValueWidget *bar = Make(cValueWidgetBase::BAR, 0, QSize(104, 20));
    bar->UpdateToPos(0.5f);
    Show();
    QImage shot = bar->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 174, 239));
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(189, 189, 189));
    EXPECT_EQ(shot.pixelColor(60, 10), QColor(Qt::black)) << "beyond the bar's half";

    bar->ConnectedToExternalControl();
    shot = bar->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), gThemeColours->mTftActiveColour);

    // The smallest useful height: in four rows, row 3 is outline, row 2 is the bar and row 1 stays
    // black even at position 1.0.
    cValueWidget *thin = Make(cValueWidgetBase::BAR, 0, QSize(50, 4));
    thin->UpdateToPos(1.0f);
    thin->show();
    shot = thin->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 2), QColor(189, 189, 189));
    EXPECT_EQ(shot.pixelColor(10, 1), QColor(Qt::black)) << "the bar is one pixel high";
    EXPECT_EQ(shot.pixelColor(10, 3), QColor(0, 174, 239));
    thin->setEnabled(false);
    shot = thin->grab().toImage();
    EXPECT_NE(shot.pixelColor(10, 2), QColor(189, 189, 189)) << "nothing while disabled";
}

TEST_F(ValueWidgetTest, AWidgetWithImagesNeverGlows)
{
    QImage inactive(10, 10, QImage::Format_ARGB32);
    inactive.fill(Qt::red);
    QImage active(10, 10, QImage::Format_ARGB32);
    active.fill(Qt::green);
    const sValueWidgetImages images{inactive, active, inactive};
    // The flag asks for the connected state to be shown, yet with supplied images that is done by
    // swapping the picture, so no glow effect is ever created.
    auto *widget = new cValueWidget(Big(), Small(), &images, cUserControl::FLAG_SHOW_CONNECTED_WHILE_TOUCHED, &mHost);
    widget->setFixedSize(40, 20);
    Show();
    // The 10 by 10 picture is stretched to the widget's 40 by 20 without keeping its proportions.
    EXPECT_EQ(widget->GetInactiveImage().size(), QSize(40, 20));
    EXPECT_EQ(widget->GetInactiveImage().pixelColor(20, 10), QColor(Qt::red));
    widget->ConnectedToExternalControl();
    EXPECT_EQ(widget->GetGlowEffect(), nullptr);
    EXPECT_EQ(widget->grab().toImage().pixelColor(20, 10), QColor(Qt::green)) << "the active artwork instead";
}

// --------------------------------------------------------------------- rotary

class RotaryTest : public cWidgetsFixture
{
protected:
    cRotaryWidget *Make(QSize size = QSize(80, 80))
    {
        auto *rotary = new cRotaryWidget(0, &mHost);
        rotary->MakeRigid(size.width(), size.height());
        rotary->move(20, 20);
        return rotary;
    }
};

TEST_F(RotaryTest, KnobGeometryFollowsTheSmallerSide)
{
    cRotaryWidget *rotary = Make(QSize(100, 60));
    Show();
    // The radius is 0.4 of the smaller side: 0.4 * 60 = 24. The knob is centred, so the offsets
    // are 50 - 24 = 26 and 30 - 24 = 6, and its rectangle is 48 on each side.
    EXPECT_EQ(rotary->GetRadius(), 24.0f);
    EXPECT_EQ(rotary->GetHorizontalOffset(), 26.0f);
    EXPECT_EQ(rotary->GetVerticalOffset(), 6.0f);
    EXPECT_EQ(rotary->GetKnobRect(), QRect(26, 6, 48, 48));
    EXPECT_EQ(rotary->sizeHint(), QSize(15, 15));
}

TEST_F(RotaryTest, PositionStepsTheAngleAndAnnouncesEachChangeOnce)
{
    cRotaryWidget *rotary = Make();
    EXPECT_EQ(rotary->GetCurrentAngle(), 45);
    QSignalSpy moved(rotary, &cUserControl::PositionChanged);
    // Unlike UpdateToPos, SetCurrentPos announces the change, but repeating the same position
    // stays silent.
    rotary->SetCurrentPos(0.5f);
    rotary->SetCurrentPos(0.5f);
    EXPECT_EQ(moved.count(), 1);
    // Plain arithmetic gives 45 + 0.5 * 270 = 180, but the widget reports 179. The arc test
    // further down depends on that one degree.
    EXPECT_EQ(rotary->GetCurrentAngle(), 179);
    rotary->SetCurrentPos(7.0f);
    EXPECT_EQ(rotary->GetPosition(), 1.0f);
    EXPECT_EQ(rotary->GetCurrentAngle(), 315);
}

TEST_F(RotaryTest, DragTurnsOneDegreePerPixelAndThePictureFollows)
{
    cRotaryWidget *rotary = Make();
    Show();
    rotary->UpdateToPos(0.0f);
    QSignalSpy moved(rotary, &cUserControl::PositionChanged);
    QSignalSpy pressed(rotary, &cRotaryWidget::Pressed);
    // Ten pixels right minus five down leaves five degrees, out of a sweep of 270.
    Drag(rotary, QPoint(40, 40), QPoint(50, 45));
    EXPECT_NEAR(rotary->GetPosition(), 5.0f / 270.0f, 1e-6f);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(moved.count(), 1);
    // This drag carries on from the five degrees already reached, and Control again divides by
    // eight: 5 + 5 / 8 = 5.625.
    Drag(rotary, QPoint(40, 40), QPoint(50, 45), Qt::ControlModifier);
    EXPECT_NEAR(rotary->GetPosition(), 5.625f / 270.0f, 1e-6f);

    // Up by 135 pixels: half a turn more, the pointer near 12 o'clock.
    rotary->UpdateToPos(0.0f);
    // The drag starts at y = 200, below the 80 pixel widget, which works because the events are
    // sent to it directly. 135 / 270 gives 0.5.
    Drag(rotary, QPoint(40, 200), QPoint(40, 65));
    EXPECT_NEAR(rotary->GetPosition(), 0.5f, 1e-6f);
    EXPECT_EQ(rotary->GetCurrentAngle(), 179);
    const QImage shot = rotary->grab().toImage();
    auto brightness = [&](int x, int y) { return qGray(shot.pixel(x, y)); };
    // The two points mirror each other about the centre at (40, 40), so shading common to both
    // cancels out and the margin of 40 is left to the pointer.
    EXPECT_GT(brightness(40, 16), brightness(40, 64) + 40) << "the white pointer points up";

    Drag(rotary, QPoint(0, 0), QPoint(400, 0));
    EXPECT_EQ(rotary->GetPosition(), 1.0f);
    const int changes = moved.count();
    Drag(rotary, QPoint(0, 0), QPoint(40, 0));
    EXPECT_EQ(moved.count(), changes) << "past the end nothing changes";
}

TEST_F(RotaryTest, ZeroTickArcAndStandardSizes)
{
    cRotaryWidget *rotary = Make();
    Show();
    rotary->SetZeroPoint(0.0f);
    // With y growing downwards, 135 degrees points left and down from the centre, which is what
    // the two line end checks confirm.
    EXPECT_EQ(rotary->GetZeroAngle(), 135);
    EXPECT_LT(rotary->GetZeroLineEnd().x(), 40.0) << "towards 7:30";
    EXPECT_GT(rotary->GetZeroLineEnd().y(), 40.0);

    rotary->SetIndicatorStyle(cRotaryWidget::ARC_FROM_CENTRE);
    rotary->UpdateToPos(0.5f);
    // Qt measures arcs in sixteenths of a degree, with 0 at three o'clock and positive spans
    // running anticlockwise. 90 * 16 is therefore twelve o'clock.
    EXPECT_EQ(rotary->GetArcStart(), 90 * 16);
    // At 0.5 the knob stands at 179, one degree short of the centre at 180, so the span is 180 -
    // 179 = 1. At the maximum it is 180 - 315 = -135, clockwise.
    EXPECT_EQ(rotary->GetArcSpan(), 1 * 16);
    rotary->UpdateToPos(1.0f);
    EXPECT_EQ(rotary->GetArcSpan(), -135 * 16);
    rotary->SetIndicatorStyle(cRotaryWidget::ARC_FROM_MINIMUM);
    // Measured from the minimum, the arc starts at 225 degrees, half past seven, and covers the
    // whole sweep: 45 - 315 = -270.
    EXPECT_EQ(rotary->GetArcStart(), 225 * 16);
    EXPECT_EQ(rotary->GetArcSpan(), -270 * 16);
    EXPECT_FALSE(rotary->grab().isNull());

    struct sCase
    {
        cRotaryWidget::eStandardRotarySizes mSize;
        int mSide;
    };
    for (const sCase &c : {sCase{cRotaryWidget::ROTARY_SIZE_80, 80}, sCase{cRotaryWidget::ROTARY_SIZE_56, 56},
                           sCase{cRotaryWidget::ROTARY_SIZE_40, 40}, sCase{cRotaryWidget::ROTARY_SIZE_35, 35},
                           sCase{cRotaryWidget::ROTARY_SIZE_24, 20}})
    {
        rotary->SetStandardSize(c.mSize);
        EXPECT_EQ(rotary->size(), QSize(c.mSide, c.mSide)) << int(c.mSize);
    }
    // The margined knob takes its images' size; the widget has no square for it.
    cTraceCollector traces;
    rotary->SetStandardSize(cRotaryWidget::ROTARY_SIZE_35_WITH_MARGIN);
    rotary->SetStandardSize(cRotaryWidget::eStandardRotarySizes(6));
    rotary->SetStandardSize(cRotaryWidget::eStandardRotarySizes(-1));
    EXPECT_EQ(traces.Count("SetStandardSize unhandled Size: 5"), 1);
    EXPECT_EQ(traces.Count("SetStandardSize unhandled Size: 6"), 1);
    EXPECT_EQ(traces.Count("SetStandardSize unhandled Size: -1"), 1);
    // The last size in the loop gave 20, so this shows that the three refused sizes left the
    // widget as it was.
    EXPECT_EQ(rotary->size(), QSize(20, 20));
}

TEST_F(RotaryTest, ImageRotaryShowsNoPointerWhenDisabled)
{
    QImage off(40, 40, QImage::Format_ARGB32_Premultiplied);
    off.fill(QColor(0, 0, 255));
    QImage on = off;
    on.fill(QColor(0, 255, 0));
    QImage disabled(40, 40, QImage::Format_ARGB32_Premultiplied);
    disabled.fill(QColor(80, 80, 80, 128));
    QImage pointer(40, 40, QImage::Format_ARGB32_Premultiplied);
    pointer.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is handed on; a QPainter must be
        // finished with an image before others use it.
        QPainter painter(&pointer);
        painter.fillRect(18, 20, 4, 20, Qt::red); // pointing down at angle 0
    }
    const sAffinePotImages images(off, on, disabled, pointer, 135, 0, 2, 2, 2);
    auto *rotary = new cRotaryWidget(0, &mHost);
    rotary->SetAffinePotImages(&images, true);
    // The 40 pixel images are placed with 2 pixels on each side, 40 + 2 + 2 = 44. The image's own
    // coordinates are therefore shifted by 2 in the grabbed picture.
    EXPECT_EQ(rotary->size(), QSize(44, 44));
    EXPECT_EQ(rotary->GetMinimumAngle(), 0);
    EXPECT_EQ(rotary->GetMaximumAngle(), 270);
    Show();
    rotary->UpdateToPos(0.0f);
    QImage shot = rotary->grab().toImage();
    // The red strip covers columns 18 to 21 and rows 20 to 39 of its image, so 20 to 23 and 22 to
    // 41 in the widget. After half a turn about the centre it covers (22, 8) instead.
    EXPECT_EQ(shot.pixelColor(22, 35), QColor(Qt::red)) << "the pointer at angle 0";
    rotary->UpdateToPos(0.67f);
    // 0.67 * 270 is 180.9, and the angle keeps only the whole degrees.
    EXPECT_EQ(rotary->GetCurrentAngle(), 180);
    shot = rotary->grab().toImage();
    EXPECT_EQ(shot.pixelColor(22, 8), QColor(Qt::red)) << "half a turn later it points up";
    rotary->ConnectedToExternalControl();
    // Pixel (5, 5) is near the corner, inside the background but well away from the pointer.
    EXPECT_EQ(rotary->grab().toImage().pixelColor(5, 5), QColor(0, 255, 0)) << "the on background";
    rotary->setEnabled(false);
    shot = rotary->grab().toImage();
    EXPECT_NE(shot.pixelColor(22, 8), QColor(Qt::red)) << "no pointer";
}

TEST_F(RotaryTest, ValueRotaryShowsItsTextsAndReportsPositionUpdates)
{
    // Built without fonts, the widget has no text displays, and setting the alignment or updating
    // the sizes must cope with that.
    auto *bare = new cRotaryValueWidget(0, &mHost);
    bare->SetTwinTextAlignment(cUIUtility::ALIGN_LEFT, 4);
    bare->UpdateSizes();
    EXPECT_EQ(bare->GetTextDisplay(), nullptr);

    auto *rotary = new cRotaryValueWidget(Big(), Small(), 0, &mHost);
    rotary->MakeRigid(60, 60);
    cFixedInterpreter interpreter;
    rotary->ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(rotary->GetTextDisplay()->GetText(), QString("-12.5"));
    rotary->SetTwinTextAlignment(cUIUtility::ALIGN_LEFT, 4);
    Show();
    // Left alignment keeps its margin of 4 even though the pair is too wide for the control; only
    // right alignment below gives its margin up.
    EXPECT_EQ(rotary->GetTextDisplay()->geometry().left(), 4);
    // "-12.5 dB" is wider than the 60-pixel control: right-aligned, it
    // starts at the control's left edge and its units end at its right.
    ASSERT_GT(rotary->GetTextDisplay()->sizeHint().width() + rotary->GetUnitsTextDisplay()->sizeHint().width(), 60);
    rotary->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, 4);
    EXPECT_EQ(rotary->GetTextDisplay()->geometry().left(), 0);
    EXPECT_EQ(rotary->GetUnitsTextDisplay()->geometry().right(), 59);

    QSignalSpy updated(rotary, &cRotaryValueWidget::PositionUpdated);
    // PositionUpdated reports positions that arrive through the slot, and the repeated 0.25 adds
    // no second signal.
    rotary->UpdateToPosSlot(0.25f);
    rotary->UpdateToPosSlot(0.25f);
    EXPECT_EQ(updated.count(), 1);
    // The texts must be linked first, so that the slaved state set next reaches them as well as
    // the control.
    rotary->ConnectTextDisplayToExternalControlState();
    rotary->ExternalControlSlaved(true);
    EXPECT_TRUE(rotary->IsControlConnected());
    EXPECT_TRUE(rotary->GetTextDisplay()->IsActive());
    rotary->ExternalControlSlaved(false);
    EXPECT_FALSE(rotary->GetUnitsTextDisplay()->IsActive());
}
} // namespace ValueAndRotaryWidgetsTestNames
