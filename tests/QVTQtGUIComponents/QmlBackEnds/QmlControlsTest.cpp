// The generic QML controls as a user meets them: pressed, dragged and
// clicked through QTest on a window, with recording drivers written in QML.
#include "QVTQtGUIComponents/QmlBackEnds/QmlControlSupport.h"
#include "Support/WaitLimits.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace
{
// An unnamed continuous driver, as the controls get from their screens.
const QByteArray CONTINUOUS_DRIVER = "QtSignalSlotContinuousControllerDriver { id: rec }";

// Runs each combination of latching and release position in a window of its own, so every log
// starts empty. A momentary key writes true on the press and false on the release, wherever that
// happens. A latching key writes only on a release inside, and leaving it first cancels the press.
TEST(QmlButton, MomentaryLatchingAndReleaseOutsideWriteWhatTheyShould)
{
    const struct
    {
        // Pasted into the QML text as the value of the latching property, so it has to be a valid
        // QML literal.
        const char *mLatching;
        bool mReleaseInside;
        QVariantList mWritten;
    } cases[] = {
        {"false", true, {true, false}},
        {"false", false, {true, false}},
        {"true", true, {true}},
        {"true", false, {}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::string(c.mLatching) + (c.mReleaseInside ? " inside" : " outside"));
        cQmlControlWindow window;
        // The driver is a plain QML object with the value and setValue that the button uses. Each
        // write replaces the log with a longer array, so the order of the writes is kept as well
        // as their number.
        ASSERT_TRUE(window.Load("Item { width: 400; height: 400; property alias log: rec.log\n"
                                "  Button { objectName: 'key'; width: 100; height: 50; latching: " +
                                QByteArray(c.mLatching) + "\n    driver: QtObject { id: rec; property bool value: false;"
                                " property var log: []; function setValue(v) { value = v; log = log.concat([v]) } } } }"));
        auto *key = window.Find("key");
        ASSERT_NE(key, nullptr);
        window.Press(QPoint(50, 25));
        EXPECT_EQ(key->property("pressed").toBool(), true);
        const QPoint release = c.mReleaseInside ? QPoint(50, 25) : QPoint(300, 300);
        // The pointer has to travel before the button goes up, so that the key sees it leave while
        // still pressed.
        window.Move(release);
        window.Release(release);
        QVariantList written;
        // The log is a JavaScript array and arrives wrapped in a QJSValue. It is unpacked and each
        // entry made a bool, so that the lists compare by plain values.
        for (const QVariant &v : window.Root()->property("log").value<QJSValue>().toVariant().toList())
            written.append(v.toBool());
        EXPECT_EQ(written, c.mWritten);
    }
}

TEST(QmlFader, ThresholdDampingAndDoubleClick)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400; property alias value: rec.value\n"
                            "  Fader { objectName: 'fader'; x: 100; y: 0; width: 40; height: 300; faderYThreshold: 10\n"
                            "    driver: " +
                            CONTINUOUS_DRIVER + " } }"));
    auto *fader = window.Find("fader");
    ASSERT_NE(fader, nullptr);
    // A 10-pixel drag is within the threshold; 11 pixels move the fader.
    window.Press(QPoint(120, 200));
    window.Move(QPoint(120, 195));
    // Exactly 10 pixels from the press, which is the threshold itself and not yet beyond it, so
    // the value stays 0.
    window.Move(QPoint(120, 190));
    window.Release(QPoint(120, 190));
    EXPECT_EQ(window.Root()->property("value").toDouble(), 0.0);
    window.Press(QPoint(120, 200));
    window.Move(QPoint(120, 195));
    // Once past the threshold the whole distance counts, not just the pixel beyond it: 11 / 240 is
    // about 0.046, where 1 / 240 would be about 0.004. One pixel is worth more than the tolerance
    // of 1e-3, so being one off fails.
    window.Move(QPoint(120, 189));
    window.Release(QPoint(120, 189));
    // The knob's travel is 240 pixels: 11 up from 0 is 11/240.
    EXPECT_NEAR(window.Root()->property("value").toDouble(), 11.0 / 240, 1e-3);

    // A sideways offset of one touch-area width damps the movement to 1/e.
    window.Root()->setProperty("value", 0.0);
    window.Press(QPoint(120, 250));
    window.Move(QPoint(120, 230)); // starts the drag, undamped: 20 px
    const double started = window.Root()->property("value").toDouble();
    EXPECT_NEAR(started, 20.0 / 240, 1e-3);
    // The sideways offset equals the fader's width of 40, so the factor is exp(-40 / 40). The 30
    // pixels along then count as about 11.
    window.Move(QPoint(160, 200)); // 40 px across, 30 px along from 230
    // Taking off the value after the first move leaves only the damped step, and multiplying by
    // the travel of 240 turns it back into pixels.
    const double damped = window.Root()->property("value").toDouble() - started;
    window.Release(QPoint(160, 200));
    EXPECT_NEAR(damped * 240, 30 * std::exp(-1.0), 0.6);

    // Two quick taps are a double click; taps far apart are not.
    QSignalSpy doubles(fader, SIGNAL(doubleClicked()));
    window.Click(QPoint(120, 100));
    window.Click(QPoint(120, 100));
    EXPECT_EQ(doubles.count(), 1);
    // This third tap must not pair with the second one, which already belongs to a double click,
    // nor with the fourth after the pause. The count therefore stays at 1 to the end.
    window.Click(QPoint(120, 100));
    QElapsedTimer apart;
    apart.start();
    // Events keep being processed while the 600 ms pass, so timers in the control can run out as
    // they would for a user.
    ASSERT_TRUE(QTest::qWaitFor([&] { return apart.elapsed() > 600; }, WaitLimits::ConditionMs()));
    window.Click(QPoint(120, 100));
    EXPECT_EQ(doubles.count(), 1);
}

TEST(QmlRotary, MouseControlTurnsOneDegreePerPixelAndHoldsAtTheEnds)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400; property alias value: rec.value\n"
                            "  Rotary { objectName: 'rotary'; x: 100; y: 100; width: 100; height: 100; enableMouseControl: true\n"
                            "    driver: " +
                            CONTINUOUS_DRIVER + " } }"));
    auto *rotary = window.Find("rotary");
    ASSERT_NE(rotary, nullptr);
    // The middle of the range is angle 0 and the ends lie at 135 degrees either side. 0.5 is
    // rounded to 32768 / 65535, which is about 0.002 degrees off, within the tolerance used here.
    window.Root()->setProperty("value", 0.5);
    // Values travel as 16-bit words: angles are exact to 0.005 degrees.
    EXPECT_NEAR(rotary->property("angle").toDouble(), 0.0, 0.005);
    window.Press(QPoint(150, 150));
    // Right and up both count as clockwise and are added: 10 pixels right and 5 up give 15
    // degrees.
    window.Move(QPoint(160, 145));
    window.Release(QPoint(160, 145));
    EXPECT_NEAR(rotary->property("angle").toDouble(), 15.0, 0.005);
    // The dial item has to turn with the angle, as the property alone would not show on the
    // screen.
    EXPECT_NEAR(window.Find("rotaryDial")->rotation(), 15.0, 0.005);
    // 49 right and 90 up would add 139 degrees to the present 15. The sum of 154 is held at the
    // end stop of 135.
    window.Drag(QPoint(150, 150), QPoint(199, 60));
    EXPECT_DOUBLE_EQ(rotary->property("angle").toDouble(), 135.0);
    // Pushing on by another 40 pixels at the stop must leave the value at exactly 1, without
    // wrapping round or running over.
    window.Drag(QPoint(150, 150), QPoint(190, 150));
    EXPECT_DOUBLE_EQ(window.Root()->property("value").toDouble(), 1.0);
    // The right button turns it the same way.
    window.Root()->setProperty("value", 0.5);
    // Press remembers the button, so the move that follows carries the right one and is seen as a
    // drag with it.
    window.Press(QPoint(150, 150), Qt::RightButton);
    window.Move(QPoint(160, 145));
    window.Release(QPoint(160, 145), Qt::RightButton);
    EXPECT_NEAR(rotary->property("angle").toDouble(), 15.0, 0.005);
}

TEST(QmlValueWidget, DragMovesTheWholeRangeOver270Pixels)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400; property alias value: rec.value\n"
                            "  ValueWidget { objectName: 'box'; x: 50; y: 100; width: 80; height: 40; enableMouseControl: true\n"
                            "    driver: QtSignalSlotContinuousControllerDriver { id: rec; value: 0.5 } } }"));
    EXPECT_EQ(window.Find<QQuickItem>("valueText")->property("text").toString(), QString("32768"));
    // 54 / 270 is 0.2, added to the 0.5 that the driver starts with.
    window.Drag(QPoint(90, 120), QPoint(117, 93)); // 27 right, 27 up: 54 / 270
    EXPECT_NEAR(window.Root()->property("value").toDouble(), 0.7, 1e-4);
    // 300 pixels are more than the whole range, so 0.7 + 1.11 is cut to 1. The pointer ends far
    // outside the 80-pixel box, and the drag goes on counting there.
    window.Drag(QPoint(90, 120), QPoint(390, 120));
    EXPECT_DOUBLE_EQ(window.Root()->property("value").toDouble(), 1.0) << "limited to the range";
    EXPECT_EQ(window.Find<QQuickItem>("valueText")->property("text").toString(), QString("65535"));
}

TEST(QmlValueWidget, TheImageIsAskedForAtTheItemsSizeLessTwiceTheScaleAndPlacedInside)
{
    cQmlControlWindow window;
    // The scale of 1.5 is handed in as a context property, which Load sets before it creates the
    // scene, so the bindings find it from the start. A margin of 1.5 on each side takes 3 off both
    // lengths: 80 x 40 becomes 77 x 37, placed at 1.5, 1.5.
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                            "  ValueWidget { objectName: 'box'; x: 50; y: 100; width: 80; height: 40 } }",
                            {{QStringLiteral("_screenScalingFactor"), 1.5}}));
    auto *image = window.Find<QQuickItem>("valueBackground");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->property("sourceSize").toSize(), QSize(77, 37));
    EXPECT_DOUBLE_EQ(image->x(), 1.5);
    EXPECT_DOUBLE_EQ(image->y(), 1.5);
    EXPECT_DOUBLE_EQ(image->width(), 77.0);
    EXPECT_DOUBLE_EQ(image->height(), 37.0);
}

TEST(QmlPan, TheRimWordFollowsTheKindOfMixItSendsTo)
{
    // The empty kind stands for the plain picture: its expected name has no suffix and no
    // underscore, while MTX gives PAN_INACTIVE_MTX.
    for (const char *kind : {"", "MTX", "AUX"})
    {
        SCOPED_TRACE(kind);
        cQmlControlWindow window;
        ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                                "  PanBase { objectName: 'pan'; mixKind: '" +
                                QByteArray(kind) + "' } }"));
        auto *pan = window.Find<QQuickItem>("pan");
        ASSERT_NE(pan, nullptr);
        const QString expected = QStringLiteral("image://graphicsfactory/PAN_INACTIVE") +
                                 (*kind ? QStringLiteral("_") + QLatin1String(kind) : QString());
        // The property holds the image object, not its address, so the source is read through that
        // object.
        EXPECT_EQ(pan->property("panBaseImage").value<QObject *>()->property("source").toString(), expected);
    }
}

TEST(QmlFactoryButton, HoldClicksOnceAfterItsTimeAndNotWhenReleasedEarlier)
{
    cQmlControlWindow window;
    // The hold time is set to 300 ms, and the waits below are chosen around it.
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                            "  FactoryButton { objectName: 'hold'; x: 10; y: 10; hold: true; holdTimeOut: 300; latching: true } }"));
    auto *key = window.Find("hold");
    ASSERT_NE(key, nullptr);
    // The scene gives no width, so the 55 comes from the control itself.
    EXPECT_EQ(key->width(), 55.0);
    EXPECT_EQ(key->property("source").toString(),
              QString("image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*OFF**UP*"));
    QSignalSpy clicked(key, SIGNAL(clicked()));
    window.Press(QPoint(30, 20));
    // The press changes only the UP part to DOWN. The state stays OFF until the hold has lasted
    // long enough.
    EXPECT_EQ(key->property("source").toString(),
              QString("image://graphicsfactory/BUTTON_LATCHING_GREY_GREEN*OFF**DOWN*"));
    window.Release(QPoint(30, 20));
    // 450 ms is longer than the hold time, so a timer that the early release failed to stop would
    // have clicked by now.
    QTest::qWait(450);
    EXPECT_EQ(clicked.count(), 0) << "released before the hold time";
    window.Press(QPoint(30, 20));
    // The click has to come while the button is still down, since the release follows only after
    // this wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; }, WaitLimits::ConditionMs()));
    window.Release(QPoint(30, 20));
    EXPECT_TRUE(key->property("on").toBool());
    // Counted again after the release, which must not add a click of its own to the one from the
    // hold.
    EXPECT_EQ(clicked.count(), 1);
}

TEST(QmlPermission, BlockedControlsShowThePermissionPopup)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { id: scene; width: 400; height: 400\n"
                            "  FactoryButton { objectName: 'blocked'; x: 10; y: 10; havePermission: false;"
                            " popupParent: scene }\n"
                            "  Rotary { objectName: 'orphan'; x: 200; y: 200; havePermission: false } }"));
    QSignalSpy clicked(window.Find("blocked"), SIGNAL(clicked()));
    window.Click(QPoint(30, 20));
    EXPECT_EQ(clicked.count(), 0);
    // The popup is looked up only after the blocked click, and from the root, because the scene
    // was given as its parent.
    auto *popup = window.Find("permissionBlockedPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(window.Find("popupMessageTitle")->property("text").toString(), QString("User Permissions"));
    EXPECT_EQ(window.Find("popupMessageText")->property("text").toString(),
              QString("Current user does not have permission to modify these settings"));
    // Granting the permission closes a popup that is already open, with no further click. The item
    // still exists, so the pointer taken above stays usable.
    window.Find("blocked")->setProperty("havePermission", true);
    EXPECT_FALSE(popup->isVisible());

    // The rotary has no popupParent and can only complain on the console. The capture starts right
    // before the click, so that earlier output is not searched, and reading the text ends it.
    testing::internal::CaptureStderr();
    window.Click(QPoint(225, 225));
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("popupParent is undefined!"), std::string::npos) << console;
}

TEST(QmlLedAndMeter, LedColoursAndMeterMasks)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load(
        "Item { width: 400; height: 400\n"
        "  Led { objectName: 'led'; x: 10; y: 10; width: 40; driver: QtObject { property int integerValue: 4 } }\n"
        "  Led { objectName: 'dark'; x: 60; y: 10; width: 40; driver: QtObject { property int integerValue: 0 } }\n"
        "  FactoryMeter { objectName: 'meter'; x: 200; y: 10; height: 100;"
        " driver: QtObject { property real value: 0.5; property real peak: 0.8; property int bottomOfMeter: -7680;"
        " property int topOfMeter: 4608 } }\n"
        "  FactoryMeter { objectName: 'bare'; x: 220; y: 10 } }"));
    EXPECT_EQ(window.Find("led")->property("ledColor").value<QColor>(), QColor("blue"));
    EXPECT_FALSE(window.Find("dark")->property("on").toBool());
    // Samples the middle of the lit lamp, which spans x 10 to 50. The limits ask for a clearly
    // blue pixel and not an exact colour. The unlit lamp below is sampled the same way and only
    // has to have red and blue nearly equal.
    const QColor lit = window.PixelAt(QPoint(30, 40));
    EXPECT_GT(lit.blue(), 150);
    EXPECT_LT(lit.red(), 100);
    const QColor off = window.PixelAt(QPoint(80, 40));
    EXPECT_NEAR(off.red(), off.blue(), 10) << "grey";

    auto *meter = window.Find("meter");
    // Searched from the meter and not from the window, because both meters contain masks with the
    // same names.
    auto *peakMask = meter->findChild<QQuickItem *>("peakMask");
    auto *valueMask = meter->findChild<QQuickItem *>("valueMask");
    EXPECT_DOUBLE_EQ(peakMask->y(), 0.0);
    EXPECT_NEAR(peakMask->height(), 20.0, 1e-9);
    // The masks cover the unlit part from the top. A peak of 0.8 on 100 pixels leaves 20 covered
    // above it, and a value of 0.5 covers down to 50. The second mask starts at 21, so one pixel
    // row stays free as the peak line, and 50 - 21 gives its height of 29.
    EXPECT_NEAR(valueMask->y(), 21.0, 1e-9);
    EXPECT_NEAR(valueMask->height(), 29.0, 1e-9);
    // The ends in the picture's name lie 4608 above the driver's: -7680 becomes -3072, and 4608
    // becomes 9216.
    EXPECT_EQ(meter->findChild<QQuickItem *>("meterPicture")->property("source").toString(),
              QString("image://graphicsfactory/METER_STYLE_DEFAULT Min:**-3072** Max:**9216**_ACTIVE"));

    auto *bare = window.Find("bare");
    EXPECT_EQ(bare->findChild<QQuickItem *>("meterPicture")->property("source").toString(),
              QString("image://graphicsfactory/METER_STYLE_DEFAULT Min:**-28159** Max:**7168**_ACTIVE"));
    // Without a driver there is no value to cover for, so both masks collapse to nothing and the
    // picture falls back to its own default ends.
    EXPECT_EQ(bare->findChild<QQuickItem *>("peakMask")->height(), 0.0);
    EXPECT_EQ(bare->findChild<QQuickItem *>("valueMask")->height(), 0.0);
}

TEST(QmlGateGraph, ThresholdPositionAndDriverRanges)
{
    cQmlControlWindow window;
    // Unshown: the curve is a canvas, whose software painter the test need not run.
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n GateGraph { objectName: 'gate'; width: 368; height: 368 } }", {},
                            false));
    auto *gate = window.Find("gate");
    ASSERT_NE(gate, nullptr);
    // Looked up as a plain QObject, since a driver is not a visual item and a search for items
    // would miss it.
    auto *threshold = gate->findChild<QObject *>("thresholdDriver");
    ASSERT_NE(threshold, nullptr);
    // 0x8000 is the zero of the scale and one unit is 256 steps, so the threshold runs from -72 to
    // 12, or 14336 to 35840 as words.
    EXPECT_EQ(threshold->property("min").toInt(), 0x8000 - 72 * 256);
    EXPECT_EQ(threshold->property("max").toInt(), 0x8000 + 12 * 256);
    EXPECT_EQ(gate->findChild<QObject *>("depthDriver")->property("max").toInt(), 0x8000 + 60 * 256);
    // Half of the 84 units from -72 to 12 is 42, so the threshold stands at -30. The graph is 92
    // units wide, which makes 4 pixels per unit at a width of 368, and the expected position is 42
    // * 4 = 168.
    QMetaObject::invokeMethod(threshold, "SetValue", Q_ARG(float, 0.5f));
    EXPECT_NEAR(gate->property("thresholdX").toDouble(), 368.0 * 42 / 92, 0.01);
}
} // namespace
