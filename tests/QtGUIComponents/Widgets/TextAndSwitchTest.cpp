/*
 * Tests the text display, the text LED and the switch widget through rendered pixels, emitted
 * signals, trace messages and simulated mouse and touch input. Two fixtures hold the fonts and
 * colours that the font styles point to; the switch fixture also logs Pressed and Released as
 * letters in a string, so their order can be compared. Some tests change a widget from a second
 * thread and then run the event loop until the GUI thread has caught up. Tests that check
 * isVisible() show the host first, since a child of a hidden window is not visible.
 */
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextLEDWidget.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <string>
#include <thread>

namespace
{
// Fonts and colours owned by the test, as a font manager owns its own.
struct sTestFonts
{
    sTestFonts()
    {
        // Runs before the fonts below are used, with factor 1.0 so that sizes are not enlarged.
        cFontManager::Init(1.0f);
        mBig.mFont = QFont(QStringLiteral("Arial"), 20, QFont::Bold);
        mSmall.mFont = QFont(QStringLiteral("Arial"), 9);
    }
    // Stores the addresses of both arguments. Pass members of this struct, not temporaries, and
    // keep the struct alive longer than the widgets.
    sFontStyle Style(const sFont &font, const QColor &colour) const { return sFontStyle{&font, &colour}; }
    sFont mBig;
    sFont mSmall;
    QColor mGreen{0, 255, 0};
    QColor mWhite{255, 255, 255};
    QColor mRed{255, 0, 0};
};

// Counts exact colour matches, so the blended edge pixels of letters are left out. Alpha is
// ignored, because QColor built from a QRgb value is opaque; a fully transparent pixel therefore
// reads as black.
int CountColour(const QImage &shot, const QColor &colour)
{
    const QImage image = shot.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    return count;
}

class TextDisplayTest : public testing::Test
{
protected:
    sTestFonts mFonts;
};

TEST_F(TextDisplayTest, DrawsTheTextInTheStyleColourThenTheActiveColour)
{
    QWidget host;
    host.resize(200, 60);
    auto *display = new cTextDisplay(QStringLiteral("MMMM"), mFonts.Style(mFonts.mBig, mFonts.mGreen), &host);
    display->setGeometry(0, 0, 160, 40);
    // 0x84 is AlignHCenter | AlignVCenter. The 0x400 bit is a text flag outside the alignment: it
    // is still set in the 0x401 expected after a change to AlignLeft.
    EXPECT_EQ(display->AlignmentAndFlags(), 0x484);
    EXPECT_EQ(display->property("Text").toString(), QStringLiteral("MMMM"));
    display->SetBackground(QColor(20, 20, 60));
    display->SetBorderColour(QColor(20, 20, 60));
    // This attribute tells Qt not to paint what lies behind the widget first. It fits only while
    // the display covers its whole rectangle, as it does with an opaque background and border and
    // square corners.
    EXPECT_TRUE(display->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage shot = display->grab().toImage();
    EXPECT_GT(CountColour(shot, QColor(0, 255, 0)), 20);
    // Point (2, 2) is in the corner, away from the centred letters. Background and border share
    // one colour, so the border's width does not affect the result.
    EXPECT_EQ(QColor(shot.convertToFormat(QImage::Format_ARGB32).pixel(2, 2)), QColor(20, 20, 60));
    EXPECT_EQ(CountColour(shot, QColor(255, 165, 0)), 0);

    QSignalSpy visuals(display, &cTextDisplay::UpdateVisuals);
    display->SetActiveColour(QColor(255, 165, 0)); // the same: nothing
    display->SetActive(true);
    // Two calls but one signal: the active colour was already this orange, so only SetActive
    // changed something.
    EXPECT_EQ(visuals.count(), 1);
    const QImage active = display->grab().toImage();
    EXPECT_GT(CountColour(active, QColor(255, 165, 0)), 20);
    EXPECT_EQ(CountColour(active, QColor(0, 255, 0)), 0);
    // Rounded corners leave what is behind showing.
    display->SetCornerRadius(4);
    EXPECT_FALSE(display->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(TextDisplayTest, SettersEmitOnlyForChanges)
{
    cTextDisplay display(QStringLiteral("Gain"), mFonts.Style(mFonts.mSmall, mFonts.mWhite));
    QSignalSpy visuals(&display, &cTextDisplay::UpdateVisuals);
    // A newly built style with the same font and colour addresses counts as no change.
    display.SetFontStyle(mFonts.Style(mFonts.mSmall, mFonts.mWhite));
    EXPECT_EQ(visuals.count(), 0);
    const QSize hint = display.sizeHint();
    display.SetFontStyle(mFonts.Style(mFonts.mSmall, mFonts.mRed)); // colour only
    EXPECT_EQ(visuals.count(), 1);
    // The hint depends on the font and not on the colour, so a change of colour must leave the
    // layout alone.
    EXPECT_EQ(display.sizeHint(), hint);
    display.SetFontStyle(mFonts.Style(mFonts.mBig, mFonts.mRed));
    EXPECT_EQ(visuals.count(), 2);
    EXPECT_GT(display.sizeHint().height(), hint.height());

    // Centred both ways is the starting alignment, so setting it is silent. The same goes for the
    // border width of 1 and the margin of 0 further down.
    display.SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(visuals.count(), 2);
    display.SetAlignment(Qt::AlignLeft);
    EXPECT_EQ(visuals.count(), 3);
    EXPECT_EQ(display.AlignmentAndFlags(), 0x401);
    EXPECT_EQ(display.Alignment(), Qt::AlignLeft);
    display.SetBorderWidth(1);
    EXPECT_EQ(visuals.count(), 3);
    display.SetMargin(0);
    EXPECT_EQ(visuals.count(), 3);
    display.SetMargin(4);
    EXPECT_EQ(visuals.count(), 4);

    // A zero-sized display draws nothing; an empty text only its frame.
    display.resize(0, 10);
    // With a width of 0 there is no area to draw, and the caller gets a null pixmap instead of an
    // error.
    EXPECT_TRUE(display.CreatePixmap().isNull());
    display.SetText(QString());
    display.SetBackground(QColor(0, 0, 255));
    display.resize(50, 20);
    // The one-pixel border takes a column or row from each side of 50 by 20, leaving 48 * 18 = 864
    // background pixels.
    EXPECT_EQ(CountColour(display.CreatePixmap().toImage(), QColor(0, 0, 255)), 48 * 18);
}

TEST_F(TextDisplayTest, VerticalTextRunsDownAndAscentIsMeasuredOnce)
{
    cTextDisplay display(QStringLiteral("MMMMMM"), mFonts.Style(mFonts.mBig, mFonts.mGreen));
    display.resize(60, 200);
    display.SetTextOrientation(Qt::Vertical);
    const QImage image = display.CreatePixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Grows into the smallest rectangle around all pure green pixels. It starts null, and uniting
    // a null rectangle with a pixel gives just that pixel.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == QColor(0, 255, 0))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // Six letters in a row are much longer than one letter is high, so the long side of the ink
    // shows the direction of the text.
    EXPECT_GT(ink.height(), 2 * ink.width());

    // Drawing has not filled the metrics; the first GetAscent() call does. The result is stored in
    // the shared sFont that the style points to, so the test can read it there.
    EXPECT_FALSE(mFonts.mBig.mMetricsCached);
    EXPECT_EQ(display.GetAscent(), QFontMetrics(mFonts.mBig.mFont).ascent());
    EXPECT_TRUE(mFonts.mBig.mMetricsCached);
    // The cached height is one more than ascent plus descent.
    EXPECT_EQ(mFonts.mBig.mHeight, mFonts.mBig.mAscent + mFonts.mBig.mDescent + 1);
}

TEST_F(TextDisplayTest, ChangesFromAnotherThreadRedrawOnTheGuiThread)
{
    QWidget host;
    host.resize(200, 60);
    auto *display = new cTextDisplay(QString(), mFonts.Style(mFonts.mBig, mFonts.mGreen), &host);
    display->setGeometry(0, 0, 160, 40);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QThread *paintedOn = nullptr;
    QObject::connect(display, &cTextDisplay::UpdateVisuals, display, [&] { paintedOn = QThread::currentThread(); });
    std::thread other([display] {
        display->TextChanged(QStringLiteral("Far"));
        display->ThreadSafeSetVisible(false);
    });
    other.join();
    // Joining only ends the other thread. The hide may still be waiting in the GUI thread's queue,
    // so this runs the event loop until it takes effect.
    QTRY_VERIFY(!display->isVisible());
    EXPECT_EQ(display->GetText(), QStringLiteral("Far"));
    EXPECT_EQ(paintedOn, QThread::currentThread());
}

TEST_F(TextDisplayTest, TextLedFollowsItsMaskAndNeedsAStyleFirst)
{
    cTraceCollector traces;
    QWidget host;
    host.resize(100, 40);
    auto *led = new cTextLEDWidget(&host);
    led->resize(80, 20);
    led->SetText(QStringLiteral("CLIP"));
    // Text set before a style is reported in the trace. The test therefore sets the text again
    // once the style is there, and only then asks for the inner display.
    EXPECT_EQ(traces.Count(QStringLiteral("First set a style!")), 1);
    led->SetFontStyle(mFonts.Style(mFonts.mSmall, mFonts.mRed));
    led->SetText(QStringLiteral("CLIP"));
    ASSERT_NE(led->GetTextDisplay(), nullptr);
    EXPECT_EQ(led->GetTextDisplay()->size(), QSize(80, 20));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    QSignalSpy changed(led, &cTextLEDWidget::StateChanged);
    // All bits of the mask must be set for the LED to light. 0x07 & 0x06 is 0x06, equal to the
    // mask, so it is on; 0x04 & 0x06 is 0x04, so it is off.
    led->SetBitMask(0x06);
    led->SetLED(UBYTE(0x07));
    EXPECT_TRUE(led->GetState());
    QTRY_VERIFY(led->GetTextDisplay()->isVisible());
    led->SetLED(UBYTE(0x07));
    // The second 0x07 leaves the state as it was and sends no further signal.
    EXPECT_EQ(changed.count(), 1);
    led->SetLED(UBYTE(0x04));
    EXPECT_FALSE(led->GetState());
    EXPECT_EQ(changed.count(), 2);
    QTRY_VERIFY(!led->GetTextDisplay()->isVisible());
    led->SetBitMask(0);
    led->SetLED(UBYTE(3));
    // With mask 0, 3 & 0 is 0 and so equals the mask: the LED is lit.
    EXPECT_TRUE(led->GetState());
}

class SwitchWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mHost.resize(300, 200);
        mSwitch = new cSwitchWidget(&mHost);
        mSwitch->setGeometry(50, 50, 80, 40);
        mSwitch->SetFonts(mFonts.Style(mFonts.mSmall, mFonts.mWhite), mFonts.Style(mFonts.mSmall, mFonts.mRed));
        // Each signal adds one letter, so "PR" means pressed and then released, once each. Tests
        // that only care about later signals clear the string first.
        QObject::connect(mSwitch, &cSwitchWidget::Pressed, [this] { mSignals += 'P'; });
        QObject::connect(mSwitch, &cSwitchWidget::Released, [this] { mSignals += 'R'; });
    }
    // Presses at the centre of the 80 by 40 switch and releases at the given point, in the
    // switch's coordinates; by default that is the centre too.
    void Click(QPoint releaseAt = QPoint(40, 20))
    {
        QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
        QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, releaseAt);
    }

    // Declared before the host so that it is destroyed after it: the switch, a child of the host,
    // holds styles that point in here.
    sTestFonts mFonts;
    QWidget mHost;
    cSwitchWidget *mSwitch = nullptr;
    std::string mSignals;
};

TEST_F(SwitchWidgetTest, LatchingSwitchTogglesOnPress)
{
    EXPECT_EQ(mSwitch->sizeHint(), QSize(40, 20));
    EXPECT_EQ(mSwitch->GetNumberOfStates(), 2);
    QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    // The state has already changed before the button comes up; the release adds its signal and
    // nothing else.
    EXPECT_EQ(mSwitch->GetState(), 1);
    EXPECT_EQ(mSignals, "P");
    QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(mSignals, "PR");
    EXPECT_TRUE(mSwitch->property("OnOff").toBool());
    EXPECT_EQ(mSwitch->property("State").toUInt(), 1U);
    // With two states, advancing from state 1 goes back to 0.
    Click();
    EXPECT_EQ(mSwitch->GetState(), 0);
    // Other buttons do nothing.
    QTest::mouseClick(mSwitch, Qt::RightButton);
    EXPECT_EQ(mSwitch->GetState(), 0);
    mSwitch->setProperty("State", 257U); // the low byte
    EXPECT_EQ(mSwitch->GetState(), 1);
}

TEST_F(SwitchWidgetTest, ReleaseActivatedSwitchCountsReleasesNearIt)
{
    mSwitch->SetPressActivated(false);
    QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(mSwitch->GetState(), 0);
    EXPECT_EQ(mSignals, "P");
    // The switch is 80 wide, so x 95 is just past its right edge and still counts. The later
    // release at x 105 is too far away: it neither advances the state nor emits Released, which is
    // why the log ends in a lone P.
    QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(80 + 15, 20));
    EXPECT_EQ(mSwitch->GetState(), 1);
    EXPECT_EQ(mSignals, "PR");
    Click(QPoint(80 + 25, 20));
    EXPECT_EQ(mSwitch->GetState(), 1);
    EXPECT_EQ(mSignals, "PRP");
}

TEST_F(SwitchWidgetTest, MomentaryRadioAndSuspended)
{
    mSwitch->SetMomentary(true);
    QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(mSwitch->GetState(), 1);
    // A momentary switch has to fall back to 0 wherever the button comes up, or it would stay
    // stuck on. The distant release still emits no Released signal.
    QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    EXPECT_EQ(mSwitch->GetState(), 0);
    EXPECT_EQ(mSignals, "P");

    mSwitch->SetMomentary(false);
    mSwitch->SetRadioSwitch(true);
    mSwitch->SetState(1);
    mSignals.clear();
    // A click on a radio switch emits both signals but leaves the state at 1; the state is changed
    // by SetState() from outside.
    Click();
    EXPECT_EQ(mSwitch->GetState(), 1);
    EXPECT_EQ(mSignals, "PR");

    mSwitch->SetRadioSwitch(false);
    mSwitch->SetMouseControlSuspended(true);
    Click();
    // A plain two-state switch would have gone from 1 to 0 on this click, so an unchanged state
    // shows that the mouse was ignored.
    EXPECT_EQ(mSwitch->GetState(), 1);
}

TEST_F(SwitchWidgetTest, PressAndHold)
{
    mSwitch->SetRadioSwitch(true);
    mSwitch->SetPressAndHoldMode(true);
    QSignalSpy pressed(mSwitch, &cSwitchWidget::Pressed);
    QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    // In this mode a radio switch holds Pressed back until the hold time is over. wait() runs the
    // event loop, which the timer needs in order to fire.
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_TRUE(mSwitch->IsPressAndHoldRunning());
    ASSERT_TRUE(pressed.wait(WaitLimits::ConditionMs()));
    EXPECT_EQ(mSwitch->GetState(), 0); // a radio switch only reports
    QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));

    // Released early: the timer stops.
    QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_FALSE(mSwitch->IsPressAndHoldRunning());

    // A plain switch reports at once and advances when the time is up.
    mSwitch->SetRadioSwitch(false);
    mSignals.clear();
    QTest::mousePress(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(mSignals, "P");
    EXPECT_EQ(mSwitch->GetState(), 0);
    // Moving out of the margin stops the timer; back in restarts it.
    const auto dragTo = [this](QPoint at) {
        // Built by hand so that the move lists the left button as held, which makes it a drag.
        QMouseEvent move(QEvent::MouseMove, at, mSwitch->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mSwitch, &move);
    };
    // y 81 is well below the switch, whose last row is 39, and beyond the distance at which a
    // release still counts.
    dragTo(QPoint(40, 20 + 40 + 21));
    EXPECT_FALSE(mSwitch->IsPressAndHoldRunning());
    EXPECT_FALSE(mSwitch->IsDown());
    dragTo(QPoint(40, 20));
    EXPECT_TRUE(mSwitch->IsPressAndHoldRunning());
    // The hold time starts again after the return, so the state changes only after a further wait,
    // with 3 seconds as the limit.
    QTRY_COMPARE_WITH_TIMEOUT(int(mSwitch->GetState()), 1, 3000);
    QTest::mouseRelease(mSwitch, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
}

TEST_F(SwitchWidgetTest, StatesRangesAndInversion)
{
    cTraceCollector traces;
    QSignalSpy changed(mSwitch, &cSwitchWidget::StateChangedSignal);
    // The switch starts in state 0, so setting 0 is no change and emits nothing.
    mSwitch->SetState(0);
    EXPECT_EQ(changed.count(), 0);
    mSwitch->SetState(1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<UBYTE>(), 1);
    mSwitch->SetState(0);
    // The name is set first because the range message goes with a second one that names the switch
    // it came from.
    mSwitch->setObjectName(QStringLiteral("Mute"));
    // Two states allow 0 and 1. A value of 3 is refused, not clamped: the state stays 0 and the
    // trace reports the value, the number of states and the current state.
    mSwitch->SetState(3);
    EXPECT_EQ(mSwitch->GetState(), 0);
    EXPECT_EQ(traces.Count(QStringLiteral("SwitchValue out of range (3), mNumberOfStates: 2,  mCurrentState: 0")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("For: Mute")), 1);

    // Both 257 and 0 are refused and the count stays 2. 256 is the largest count accepted, since
    // states 0 to 255 just fit into a byte.
    mSwitch->SetNumberOfStates(257);
    EXPECT_EQ(traces.Count(QStringLiteral("NumberOfStates must be less that 256")), 1);
    EXPECT_EQ(mSwitch->GetNumberOfStates(), 2);
    mSwitch->SetNumberOfStates(0);
    EXPECT_EQ(mSwitch->GetNumberOfStates(), 2);
    mSwitch->SetNumberOfStates(256);
    mSwitch->SetState(255);
    // Advancing from the last state, 255, wraps to 0.
    Click();
    EXPECT_EQ(mSwitch->GetState(), 0);

    mSwitch->SetNumberOfStates(2);
    mSwitch->SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    mSwitch->SetInverted(true);
    // Inversion affects what is shown, not what is stored: state 0 is displayed as 1 and picks the
    // "On" label, while the OnOff property still reads false.
    EXPECT_EQ(mSwitch->GetDisplayState(), 1);
    EXPECT_EQ(mSwitch->GetLabelText(), QStringLiteral("On"));
    EXPECT_EQ(mSwitch->GetLabel()->GetText(), QStringLiteral("On"));
    EXPECT_FALSE(mSwitch->property("OnOff").toBool());
}

TEST_F(SwitchWidgetTest, SetStateOnAnotherThreadRedrawsOnTheGuiThread)
{
    mSwitch->SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
    QThread *labelledOn = nullptr;
    QObject::connect(mSwitch->GetLabel(), &cTextDisplay::UpdateVisuals, mSwitch,
                     [&] { labelledOn = QThread::currentThread(); });
    std::thread other([this] { mSwitch->SetState(1); });
    other.join();
    EXPECT_EQ(mSwitch->GetState(), 1);
    // The state can be read as soon as the thread has ended, but the label's text is updated later
    // by the GUI thread, so this check has to run the event loop.
    QTRY_COMPARE(mSwitch->GetLabel()->GetText(), QStringLiteral("On"));
    EXPECT_EQ(labelledOn, QThread::currentThread());
}

TEST_F(SwitchWidgetTest, HandPaintedSwitchShowsItsOnColourOnlyWhenOn)
{
    mSwitch->SetManualOnColour(QColor(255, 0, 0));
    mSwitch->SetLabelText(QStringLiteral("Mute"));
    // Asks only that red is strong and at least 80 above green and blue, so shading of the painted
    // button does not upset the check.
    const auto reddish = [](const QImage &shot) {
        const QColor c = shot.convertToFormat(QImage::Format_ARGB32).pixel(20, 30);
        return c.red() > 150 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
    };
    const QImage off = mSwitch->grab().toImage();
    EXPECT_FALSE(reddish(off));
    mSwitch->SetState(1);
    const QImage on = mSwitch->grab().toImage();
    EXPECT_TRUE(reddish(on));

    // Too low to draw.
    auto *flat = new cSwitchWidget(&mHost);
    flat->setGeometry(0, 0, 80, 2);
    flat->SetState(1);
    // A plain widget with the same parent and geometry shows what the background alone looks like.
    // Equal images mean that the 2 pixel high switch painted nothing, even in state 1.
    QWidget blank(&mHost);
    blank.setGeometry(0, 0, 80, 2);
    EXPECT_EQ(flat->grab().toImage(), blank.grab().toImage());
}

TEST_F(SwitchWidgetTest, LabelSettingsBeforeTheLabelAreKept)
{
    cTraceCollector traces;
    // This switch has no label yet. The settings below are stored and applied when SetLabelText()
    // creates one; the call reports the absent label in the trace and then goes on.
    auto *early = new cSwitchWidget(&mHost);
    early->SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    early->SetLabelXOffset(6);
    early->SetRotateVirticaly(true);
    early->setGeometry(0, 0, 60, 30);
    early->SetLabelText(QStringLiteral("it's\nmine"));
    EXPECT_EQ(traces.Count(QStringLiteral("Call to SetLabelText() for unconstructed label!")), 1);
    ASSERT_NE(early->GetLabel(), nullptr);
    EXPECT_EQ(early->GetLabel()->Alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(early->GetLabel()->GetTextOrientation(), Qt::Vertical);
    // The label is 60 - 4 by 30 - 2 pixels, and the offset of 6 becomes its left edge.
    EXPECT_EQ(early->GetLabel()->geometry(), QRect(6, 1, 56, 28));
    // The object name comes from the label text without the apostrophe and the line break, while
    // the LabelText property keeps the text as given.
    EXPECT_EQ(early->objectName(), QStringLiteral("itsmine"));
    EXPECT_EQ(early->property("LabelText").toString(), QStringLiteral("it's\nmine"));

    cSwitchImages images(2);
    early->SetSwitchImages(&images);
    early->SetManualOnColour(QColor(0, 0, 255));
    EXPECT_EQ(traces.Count(QStringLiteral("SetManualOnColour called but mSwitchImages have been set.")), 1);
    // The switch was given the address of the local images object. As a child of mHost it would
    // otherwise live on after that object is gone, so it is deleted here first.
    delete early;
}

TEST_F(SwitchWidgetTest, TouchDrivesTheSwitchAndRedirectionReachesIt)
{
    mHost.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    QTouchDevice *device = QTest::createTouchDevice();
    // The touch is sent to the host at (90, 70). The switch starts at (50, 50), so the point is
    // its centre, (40, 20), and the switch must react as it does to the mouse.
    QTest::touchEvent(&mHost, device).press(0, QPoint(90, 70), &mHost);
    EXPECT_EQ(mSwitch->GetState(), 1);
    QTest::touchEvent(&mHost, device).release(0, QPoint(90, 70), &mHost);
    EXPECT_EQ(mSignals, "PR");

    // A switch that asks for near presses gets them.
    EXPECT_FALSE(mSwitch->property("MousePressRedirect").toBool());
    cMouseRedirectingManager manager(&mHost);
    // x 46 is 4 pixels left of the switch's edge at 50: outside it but near. The same point yields
    // no widget until the switch asks for redirected presses, and then yields the switch.
    const QPoint beside = mHost.mapToGlobal(QPoint(46, 70));
    EXPECT_EQ(manager.ConsumeEvent(beside, true).mWidget, nullptr);
    mSwitch->SetMousePressRedirect(true);
    EXPECT_TRUE(mSwitch->property("MousePressRedirect").toBool());
    EXPECT_EQ(manager.ConsumeEvent(beside, true).mWidget, mSwitch);
    // Release redirection has its own property, separate from the one for presses, and is read
    // back through the getter.
    mSwitch->setProperty("MouseReleaseRedirect", true);
    EXPECT_TRUE(mSwitch->CanMouseReleaseRedirect());
}
} // namespace
