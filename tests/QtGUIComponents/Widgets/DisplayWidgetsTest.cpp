/*
 * Tests small display widgets through what can be observed from outside: Qt attributes,
 * properties, signals and rendered pixels. State is set by a setter or a synthetic mouse event and
 * read back directly, without waiting on an event loop. Where appearance matters, Grab renders the
 * widget to an image and single pixels are compared.
 */
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace
{
// Converts to one fixed format, so that colour and alpha read the same whatever the platform's
// pixmap format is.
QImage Grab(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ColouredWidget, OpaqueOnlyWhenFullyOpaqueAndSquare)
{
    cColouredWidget widget(nullptr, QColor(10, 20, 30));
    // The attribute promises Qt that the widget paints every one of its pixels. Keeping it on with
    // transparency or round corners would leave stale content showing through.
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(widget.property("Squishable").toBool());
    widget.setProperty("Alpha", 100);
    EXPECT_EQ(widget.GetColour().alpha(), 100);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    widget.SetAlpha(255);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
    // The second radius alone is enough to lose the attribute, even with the first at 0.
    widget.SetCornerRadius(0, 3);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(ColouredWidget, FlaggedCornersTakeTheFirstRadius)
{
    QWidget window;
    // Keeps the parent's background from filling the cut corners, which would hide their
    // transparency.
    window.setStyleSheet(QStringLiteral("background: transparent"));
    auto *widget = new cColouredWidget(&window, QColor(200, 0, 0));
    widget->setGeometry(0, 0, 40, 40);
    // Bits 0 and 2 mark the two left corners. Flagged corners get the first radius, 8, and the
    // others the second, 0, which leaves them square.
    widget->SetRoundedCornerFlags(0b0101);
    widget->SetCornerRadius(8, 0);
    const QImage image = Grab(*widget);
    EXPECT_EQ(qRed(image.pixel(20, 20)), 200);
    EXPECT_LT(qAlpha(image.pixel(0, 0)), 255);   // top-left rounded
    EXPECT_LT(qAlpha(image.pixel(0, 39)), 255);  // bottom-left rounded
    EXPECT_EQ(qRed(image.pixel(39, 0)), 200);    // top-right square
    EXPECT_EQ(qRed(image.pixel(39, 39)), 200);   // bottom-right square
}

TEST(ColouredWidget, ReleasesCountWithinTwentyPixels)
{
    cColouredWidget widget(nullptr, Qt::black);
    widget.resize(50, 30);
    widget.SetMouseReportingEnabled(true);
    QSignalSpy pressed(&widget, &cColouredWidget::Pressed);
    QSignalSpy released(&widget, &cColouredWidget::Released);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(5, 6));
    // The last column is 49, so x = 69 is exactly 20 pixels outside and still counts, while 70 is
    // one too far.
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(69, 10));
    EXPECT_EQ(released.count(), 1);
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(70, 10));
    EXPECT_EQ(released.count(), 1);
    // Presses by other buttons are not reported, so the count stays at 1.
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(pressed.count(), 1);
    widget.SetMouseReportingEnabled(false);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_EQ(pressed.count(), 1);
}

TEST(ColouredWidget, RedirectPropertiesAlwaysReadFalse)
{
    cColouredWidget widget(nullptr, Qt::black);
    widget.setProperty("MousePressRedirect", true);
    widget.setProperty("MouseReleaseRedirect", true);
    EXPECT_FALSE(widget.property("MousePressRedirect").toBool());
    EXPECT_FALSE(widget.property("MouseReleaseRedirect").toBool());
}

TEST(LEDWidget, MaskDecidesAndInversionFlips)
{
    struct sCase
    {
        UBYTE mValue;
        bool mLit;
    };
    // With mask 0x05 both bits must be set: 0x01 and 0x04 have one each and stay dark, 0x0F & 0x05
    // is 0x05 and lights. Bits outside the mask, as in 0x10, do not matter.
    const sCase cases[] = {{0x01, false}, {0x04, false}, {0x10, false}, {0x05, true}, {0x0F, true}};
    for (bool inverted : {false, true})
    {
        for (const sCase &c : cases)
        {
            SCOPED_TRACE(testing::Message() << "value " << int(c.mValue) << (inverted ? " inverted" : ""));
            // A new LED for each case, so that no state carries over from the previous one.
            cLEDWidget led;
            led.SetBitMask(0x05);
            led.SetInverted(inverted);
            led.SetLED(c.mValue);
            // The inequality of two bools acts as an exclusive or: inversion flips the expected
            // state.
            EXPECT_EQ(led.GetState(), c.mLit != inverted);
        }
    }
}

TEST(LEDWidget, MaskZeroReadsABooleanAndTracesBadValues)
{
    cLEDWidget led;
    testing::internal::CaptureStdout();
    // The cast selects the UBYTE overload; without a mask, the value is read as a boolean. 2 is
    // neither 0 nor 1, so it is traced but still lights the LED.
    led.SetLED(UBYTE(2));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(led.GetState());
    EXPECT_NE(out.find("Bad conversion to boolean for UBYTE with value 0x2"), std::string::npos) << out;
}

TEST(LEDWidget, StateChangedFiresBeforeTheStateIsStoredAndOnlyOnChange)
{
    cLEDWidget led;
    std::vector<bool> seen;
    // Reads the state from inside the signal, where the old value is still in place. The first
    // call records false, the repeated one emits nothing, and the last records true.
    QObject::connect(&led, &cLEDWidget::StateChanged, [&] { seen.push_back(led.property("State").toBool()); });
    led.SetLED(true);
    led.SetLED(true);
    led.SetLED(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(LEDWidget, LitAndUnlitLookDifferent)
{
    cLEDWidget led;
    led.resize(20, 20);
    led.SetColour(QColor(0, 255, 0));
    const QImage off = Grab(led);
    led.SetLED(true);
    const QImage on = Grab(led);
    EXPECT_GT(qGreen(on.pixel(10, 10)), qGreen(off.pixel(10, 10)));
}

TEST(ImageWidget, ModesPlaceTheImage)
{
    QImage red(10, 10, QImage::Format_ARGB32);
    red.fill(Qt::red);
    cImageWidget widget;
    widget.resize(30, 30);
    // At natural size the 10 by 10 image covers (5, 5) but does not reach (25, 25) in the 30 by 30
    // widget; stretching it covers both.
    widget.SetImage(red, cImageWidget::NATURAL_SIZE);
    QImage grabbed = Grab(widget);
    EXPECT_EQ(grabbed.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_NE(grabbed.pixel(25, 25), qRgb(255, 0, 0));
    widget.SetImage(red, cImageWidget::STRETCHED);
    grabbed = Grab(widget);
    EXPECT_EQ(grabbed.pixel(25, 25), qRgb(255, 0, 0));
    // This mode works the other way round: the widget takes its size from the image, so layouts
    // cannot stretch it.
    widget.SetImage(red, cImageWidget::FIXED_TO_IMAGE);
    EXPECT_EQ(widget.minimumSize(), QSize(10, 10));
    EXPECT_EQ(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(widget.sizeHint(), QSize(10, 10));
}

TEST(ComboBoxWidget, OpeningAndClosingReportUserControl)
{
    cComboBoxWidget combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo.show();
    QSignalSpy spy(&combo, &cComboBoxWidget::UserControl);
    combo.showPopup();
    combo.hidePopup();
    // One report for opening, with true, and one for closing, with false.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    combo.ConnectedToExternalControl();
    EXPECT_TRUE(combo.IsAttached());
    combo.DisconnectedFromExternalControl();
    EXPECT_FALSE(combo.IsAttached());
}

TEST(SquishableWidget, ImageWidgetNamesLoseTheirPrefix)
{
    cImageWidget a;
    cImageWidget b;
    a.setObjectName(QStringLiteral("mStatusIcon"));
    b.setObjectName(QStringLiteral("cStatusIcon"));
    // The leading m or c is dropped, so two different names can end up equal.
    EXPECT_EQ(a.objectName(), QStringLiteral("StatusIcon"));
    // Duplicates are the object map's to count, not the widgets' to avoid.
    EXPECT_EQ(b.objectName(), a.objectName());
    // The number is appended to the given name, and the widget is marked as dynamic.
    b.SetDynamicName(QStringLiteral("Row"), 3);
    EXPECT_TRUE(b.property("DynamicWidget").toBool());
    EXPECT_EQ(b.objectName(), QStringLiteral("Row3"));
}
} // namespace
