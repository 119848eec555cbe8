// Pieces of the overview strips rendered on their own offscreen at factor 1
// in a QML view of the shared engine: the wireless status block with the
// battery images it picks, as a grab shows them; what the pan block shows
// for each main mode; the divergence pan and the 5.1 surround controls on
// real drivers; the preamp block's rotaries and boxes; the split of a two-target block's highlights under the
// real copy/paste/reset and listen managers.
#include "JTNet/Core/Syscall.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIListenManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Core/TouchScreenTypes.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripDeviceStatus.h"

#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMetaObject>
#include <QVariant>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace MultiChannelStripViewsTest
{
// A scene of one strip piece from the overview's own files; `body` is
// the piece's declaration.
class cPieceView
{
public:
    // Writes the piece into a QML file of its own, inside a black rectangle of 120 by 60, then
    // loads and shows it. The types and the context properties come before setSource, because the
    // bindings of the piece are first evaluated while the file loads and look those names up then.
    cPieceView(const QString &body, const std::vector<std::pair<QString, QObject *>> &properties)
    {
        RegisterTouchScreenTypesOnce();
        for (const auto &property : properties)
            mView.GetContext()->setContextProperty(property.first, property.second);
        QFile file(mDir.filePath(QStringLiteral("Piece.qml")));
        file.open(QIODevice::WriteOnly);
        // The piece takes the place of %1. The function `call` is the way from C++ into the rules
        // of the Looks script: it picks a rule by its name and hands it the list of arguments. The
        // black ground matters to the pixel checks, which tell a lit pixel by its brightness.
        file.write(QStringLiteral("import QtQuick 2.15\nimport JTDrivers 1.0\nimport \"qrc:/Processing/Overview\"\n"
                                  "import \"qrc:/Processing/Overview/MultiChannelStripLooks.js\" as Looks\n"
                                  "import JTQml 1.0\n"
                                  "Rectangle { color: \"black\"; width: 120; height: 60\n"
                                  "function call(name, args) { return Looks[name].apply(null, args) }\n%1\n}\n")
                       .arg(body)
                       .toUtf8());
        // Closing writes out what is still buffered. The view opens the file by its path just
        // below, so the text has to be on disk by then.
        file.close();
        // The view has the size of the rectangle in the file, so a scene position can be used
        // directly as a position in the widget for presses, and in the grab for pixels.
        mView.resize(120, 60);
        mView.setSource(QUrl::fromLocalFile(file.fileName()));
        mView.show();
        QCoreApplication::processEvents();
    }
    // Null when the piece did not load. Find hands that null on, while Object calls through the
    // root and needs a loaded piece.
    QQuickItem *Root() const { return mView.rootObject(); }
    // Searches the tree of QObject children, which also holds objects that are not visual items.
    // Find walks the visual children instead and returns items.
    QObject *Object(const QString &name) const { return Root()->findChild<QObject *>(name); }
    QQuickItem *Find(const QString &name) const { return Find(Root(), name); }
    QImage Grab() { return mView.grabFramebuffer(); }
    // Presses and releases at one point in the view's coordinates, then lets the queued events
    // run, so a caller can read the effect on the next line.
    void Press(const QPoint &point)
    {
        QTest::mousePress(&mView, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(&mView, Qt::LeftButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
    }

private:
    // Goes depth first and gives the first item with that object name, so a name used twice in a
    // piece finds the earlier one.
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        // A null item and a match leave by the same return: a null start gives null, and the start
        // item itself can be the match.
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }

    // The directory is declared before the view, so it is destroyed after it and the QML file
    // stays in place as long as the view lives.
    QTemporaryDir mDir;
    cQQuickWidgetWithOwnContext mView;
};

bool Lit(const QColor &colour)
{
    // Goes by the strongest channel and not by a grey value, so a bar of one pure colour counts
    // too. Pure red, 255, 0, 0, is lit here, while its grey value is only 87.
    return std::max({colour.red(), colour.green(), colour.blue()}) > 150;
}

// How many of the image's five bar rows (from the bottom) are lit, over
// the black ground.
int LitBars(const QImage &image, const QPoint &origin)
{
    int lit = 0;
    // Bar 0 is read at y 19 and bar 4 at y 7, three pixels apart, in column 6 of an image 12 wide.
    // The rows are counted one by one, so the result is the number of lit rows and not the height
    // of the topmost one.
    for (int bar = 0; bar < 5; ++bar)
        if (Lit(image.pixelColor(origin + QPoint(6, 19 - 3 * bar))))
            ++lit;
    return lit;
}

TEST(MultiChannelStripViews, EveryBatteryImageTheStatusCanNameIsInTheProgram)
{
    for (const char *suffix : {"0", "1", "2", "3", "4", "5", "blank", "calc", "ext", "tim"})
    {
        SCOPED_TRACE(suffix);
        // An image that is not in the resources loads as a null image without any error, so the
        // null check is what finds a missing or renamed file.
        const QImage image(QStringLiteral(":/Batteries/BatteryVert_%1.png").arg(QLatin1String(suffix)));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(12, 24));
        // Drawn on a transparent ground, with an outline at the sides.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_GT(image.pixelColor(0, 12).alpha(), 200);
        EXPECT_GT(image.pixelColor(11, 12).alpha(), 200);
    }
    // The bar images light as many bars as they stand for.
    for (int bars = 0; bars <= 5; ++bars)
    {
        // The image is looked at by itself here, with nothing behind it, so a lit bar is told by
        // its alpha. The rows are the ones LitBars reads in a grab.
        const QImage image(QStringLiteral(":/Batteries/BatteryVert_%1.png").arg(bars));
        int lit = 0;
        for (int bar = 0; bar < 5; ++bar)
            if (image.pixelColor(6, 19 - 3 * bar).alpha() > 200)
                ++lit;
        EXPECT_EQ(lit, bars);
    }
}

TEST(MultiChannelStripViews, AReceiversStatusBlockShowsItsBatteryBarsAndTheirLoss)
{
    // Declared first and so destroyed last, after the view, the status and the receiver that are
    // made below it.
    cCoreRunner core;
    tNetObjectPtr<cUISennheiserMediaControlDevice> owned = MakeSennheiserReceiver(3);
    cUISennheiserMediaControlDevice &receiver = *owned;
    receiver.SetBatteryPercentage(100);
    receiver.SetRFLevel(50);
    receiver.SetConnected(true);
    receiver.SetDeviceTypeValid(1);
    cMultiChannelStripDeviceStatus status;
    status.SubscribeToSennheiserMediaControlDevice(&receiver, 3, true);
    ASSERT_TRUE(status.GetDisplay());

    // The view gets a bare pointer to the status as a context property. The status is declared
    // before the view, so the view and its bindings are gone before the status is.
    cPieceView view(QStringLiteral("MultiChannelStripDeviceBlock { objectName: \"DeviceBlock\"; status: theStatus }"),
                    {{QStringLiteral("theStatus"), &status}});
    QQuickItem *battery = view.Find(QStringLiteral("DeviceBattery"));
    ASSERT_NE(battery, nullptr);
    struct sCase
    {
        int mPercent;
        const char *mSource;
        int mBars;
    };
    // 100 percent stands for five bars and 45 for two, while 9 is the highest percentage that
    // still gives none. Each case checks the image's name and also the bars that are really drawn,
    // so a right name with a wrong picture would fail.
    const sCase cases[] = {{100, "qrc:/Batteries/BatteryVert_5.png", 5},
                           {45, "qrc:/Batteries/BatteryVert_2.png", 2},
                           {9, "qrc:/Batteries/BatteryVert_0.png", 0}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPercent);
        receiver.SetBatteryPercentage(c.mPercent);
        QCoreApplication::processEvents();
        EXPECT_EQ(QQmlProperty::read(battery, "source").toUrl().toString(), c.mSource);
        // Status 1 is Image.Ready. The source changes before the picture has to be there, and a
        // grab taken too early would count the bars of an image not yet drawn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(battery, "status").toInt() == 1; }));
        EXPECT_EQ(battery->size(), QSizeF(12, 24));
        const QImage grab = view.Grab();
        // The top left corner of the image in the scene, rounded to whole pixels, so the bar rows
        // can be counted from it in the grab.
        const QPoint origin = battery->mapToScene(QPointF(0, 0)).toPoint();
        EXPECT_EQ(LitBars(grab, origin), c.mBars);
        // The outline is drawn where the image is.
        EXPECT_GT(qGray(grab.pixel(origin + QPoint(0, 12))), 150);
    }
    // No reading: no battery image at all.
    receiver.SetBatteryPercentage(255);
    QCoreApplication::processEvents();
    // The percentage 255 gives no valid number of bars. The item stays in the scene and is only
    // hidden, so its visibility is checked and not its source.
    EXPECT_FALSE(battery->isVisible());
}
// The rules the two strips bind their pan block to.
TEST(MultiChannelStripViews, ThePanBlockShowsThePanTheSurroundOrTheDivergenceAsTheMainsModeSays)
{
    cCoreRunner core;
    // An empty piece is enough, since the rules depend on nothing but their arguments and are
    // reached through the root's `call`.
    cPieceView view(QString(), {});
    ASSERT_NE(view.Root(), nullptr);
    struct sCase
    {
        const char *mWhat;
        const char *mRule;
        QVariantList mArguments;
        bool mShown;
    };
    // Most cases differ in one argument from a case that shows, so that argument alone decides. On
    // a 5.1 main the pan gives way to the surround controls: true, true, true, false hides the
    // pan, and true, true, false shows the surround. A pan to an aux stays a pan whatever the main
    // is. The divergence needs LCR+ and mode 2 together.
    const sCase cases[] = {
        // panShown(hasPan, mainPan, main5P1, geqFlip)
        {"a pan to the main", "panShown", {true, true, false, false}, true},
        {"a pan to an aux", "panShown", {true, false, false, false}, true},
        {"no pan", "panShown", {false, false, false, false}, false},
        {"the faders carry the graphic EQ", "panShown", {true, false, false, true}, false},
        {"a pan to a 5.1 main", "panShown", {true, true, true, false}, false},
        {"a pan to an aux beside a 5.1 main", "panShown", {true, false, true, false}, true},
        // surroundShown(mainPan, main5P1, geqFlip)
        {"surround on a 5.1 main", "surroundShown", {true, true, false}, true},
        {"surround with the graphic EQ on the faders", "surroundShown", {true, true, true}, false},
        {"surround for an aux", "surroundShown", {false, true, false}, false},
        {"surround on a stereo main", "surroundShown", {true, false, false}, false},
        // inputDivergenceShown(lcrPlus, surroundMode, mainPan)
        {"an input to an LCR+ main in mode 2", "inputDivergenceShown", {true, 2, true}, true},
        {"an input to an LCR+ main in mode 1", "inputDivergenceShown", {true, 1, true}, false},
        {"an input to an aux on an LCR+ desk", "inputDivergenceShown", {true, 2, false}, false},
        {"an input in mode 2 without LCR+", "inputDivergenceShown", {false, 2, true}, false},
        // mixDivergenceShown(lcrPlus, surroundMode, hasPan, geqFlip)
        {"a mix to an LCR+ main in mode 2", "mixDivergenceShown", {true, 2, true, false}, true},
        {"a mix without a pan", "mixDivergenceShown", {true, 2, false, false}, false},
        {"a mix with the graphic EQ on the faders", "mixDivergenceShown", {true, 2, true, true}, false},
        {"a mix in mode 0", "mixDivergenceShown", {true, 0, true, false}, false},
    };
    for (const sCase &c : cases)
    {
        QVariant result;
        // A QML function takes and returns QVariant, so both arguments are wrapped. The list is
        // wrapped as a whole to arrive as one array, which `call` then spreads over the rule's
        // parameters. The assertion fails if the root has no function that fits.
        ASSERT_TRUE(QMetaObject::invokeMethod(view.Root(), "call", Q_RETURN_ARG(QVariant, result),
                                              Q_ARG(QVariant, QString::fromLatin1(c.mRule)),
                                              Q_ARG(QVariant, QVariant(c.mArguments))))
            << c.mWhat;
        EXPECT_EQ(result.toBool(), c.mShown) << c.mWhat;
    }
}

TEST(MultiChannelStripViews, TheDivergencePanStandsBesideThePanOnItsOwnDriver)
{
    cCoreRunner core;
    // The pan and the divergence pan get a driver each, and the divergence is tied to a property
    // of the root. The test can then switch it on in the running scene instead of building a
    // second one.
    cPieceView view(QStringLiteral("QtSignalSlotContinuousControllerDriver { id: pan; objectName: \"PanDriver\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: spread; objectName: \"SpreadDriver\" }\n"
                                   "property bool spreading: false\n"
                                   "MultiChannelStripPanArea { anchors.fill: parent; panDriver: pan; divergenceDriver: spread\n"
                                   "  panImage: Looks.panImage(\"main\"); label: \"Main\"; divergenceShown: parent.spreading\n"
                                   "  divergenceImage: \"image://graphicsfactory/PAN_DIVERGENCE\" }"),
                    {});
    QQuickItem *pan = view.Find(QStringLiteral("Pan"));
    QQuickItem *divergence = view.Find(QStringLiteral("DivergencePan"));
    ASSERT_NE(pan, nullptr);
    ASSERT_NE(divergence, nullptr);
    EXPECT_TRUE(pan->isVisible());
    EXPECT_FALSE(divergence->isVisible());
    // The piece takes its picture from panImage("main"), so this also pins what that rule gives
    // for a pan to the main.
    EXPECT_EQ(QQmlProperty::read(pan, "panBaseImage.source").toUrl().toString(), "image://graphicsfactory/PAN_INACTIVE");
    EXPECT_EQ(QQmlProperty::read(view.Find(QStringLiteral("PanLabel")), "text").toString(), "Main");

    // Written on the root, from where the binding in the piece carries it to divergenceShown.
    QQmlProperty::write(view.Root(), "spreading", true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(divergence->isVisible());
    EXPECT_EQ(QQmlProperty::read(divergence, "panBaseImage.source").toUrl().toString(),
              "image://graphicsfactory/PAN_DIVERGENCE");
    EXPECT_LE(pan->x() + pan->width(), divergence->x()) << "side by side";
    // Each pan turns with its own driver: full left, centre, full right.
    QQmlProperty::write(view.Object(QStringLiteral("PanDriver")), "value", 0.5);
    // The angle property is in radians and is turned into degrees for the comparison: full right
    // is about 0.5236, which is 30 degrees. The table covers both ends and the centre.
    const struct
    {
        double mValue;
        double mAngle;
    } turns[] = {{0.0, -30.0}, {0.5, 0.0}, {1.0, 30.0}};
    for (const auto &turn : turns)
    {
        QQmlProperty::write(view.Object(QStringLiteral("SpreadDriver")), "value", turn.mValue);
        QCoreApplication::processEvents();
        EXPECT_NEAR(QQmlProperty::read(divergence, "angle").toDouble() * 180 / M_PI, turn.mAngle, 0.01) << turn.mValue;
        // The pan's own driver was set to 0.5 once before the loop. Its angle has to stay at 0
        // through each turn, which would not hold if both pans hung on the same driver.
        EXPECT_NEAR(QQmlProperty::read(pan, "angle").toDouble(), 0.0, 0.01) << "the pan stays centred";
    }
}

TEST(MultiChannelStripViews, TheSurroundControlsShowThePlaceTheModeAndTheThreeLevels)
{
    cCoreRunner core;
    // Each control has a driver of its own, named so that the test can set it. The point is placed
    // by x and y, the text follows the mode, and the three bars follow the divergence, the LFE and
    // the remaining level.
    cPieceView view(QStringLiteral("QtSignalSlotSwitchDriver { id: mode; objectName: \"Mode\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: x; objectName: \"X\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: y; objectName: \"Y\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: spread; objectName: \"Spread\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: lfe; objectName: \"LFE\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: rest; objectName: \"Rest\" }\n"
                                   "MultiChannelStripSurround { modeDriver: mode; xDriver: x; yDriver: y\n"
                                   "  divergenceDriver: spread; lfeDriver: lfe; nonLfeDriver: rest }"),
                    {});
    QQuickItem *square = view.Find(QStringLiteral("SurroundPosition"));
    QQuickItem *point = view.Find(QStringLiteral("SurroundPoint"));
    ASSERT_NE(square, nullptr);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(square->size(), QSizeF(36, 36));
    // Writes one driver property and lets the bindings settle, so the next line can read the
    // result. An assertion that fails in here leaves the lambda only: the failure is recorded, and
    // the test goes on after the call.
    const auto set = [&](const char *driver, const char *property, const QVariant &value) {
        ASSERT_TRUE(QQmlProperty::write(view.Object(QString::fromLatin1(driver)), QString::fromLatin1(property), value));
        QCoreApplication::processEvents();
    };
    set("X", "value", 0.0);
    set("Y", "value", 0.0);
    EXPECT_EQ(point->position(), QPointF(0, 0)) << "front left";
    set("X", "value", 1.0);
    set("Y", "value", 1.0);
    // The travel is the side of the square less the point's own size, so at full value the point
    // touches the right and lower edges from the inside and does not leave the square.
    EXPECT_EQ(point->position(), QPointF(36 - point->width(), 36 - point->height())) << "back right";
    // 7 stands for a mode without a name, which has to give an empty text.
    const struct
    {
        int mMode;
        const char *mName;
    } modes[] = {{0, "L R"}, {1, "L C R"}, {2, "L C R +"}, {7, ""}};
    for (const auto &mode : modes)
    {
        set("Mode", "integerValue", mode.mMode);
        EXPECT_EQ(QQmlProperty::read(view.Find(QStringLiteral("SurroundMode")), "text").toString(), mode.mName)
            << mode.mMode;
    }
    // Pairs each driver with the bar it has to move, so a bar bound to the wrong driver fails.
    const struct
    {
        const char *mDriver;
        const char *mBar;
    } levels[] = {{"Spread", "SurroundDivergenceBar"}, {"LFE", "SurroundLFEBar"}, {"Rest", "SurroundNonLFEBar"}};
    for (const auto &level : levels)
    {
        QQuickItem *bar = view.Find(QString::fromLatin1(level.mBar));
        ASSERT_NE(bar, nullptr) << level.mBar;
        // The bar may grow to the width of its parent less 2. In a parent 34 wide, for example, a
        // level of 0.25 gives a bar of 8 and a level of 1.0 one of 32.
        const double full = bar->parentItem()->width() - 2;
        set(level.mDriver, "value", 0.25);
        EXPECT_NEAR(bar->width(), full * 0.25, 0.01) << level.mBar;
        set(level.mDriver, "value", 1.0);
        EXPECT_NEAR(bar->width(), full, 0.01) << level.mBar;
    }
    // What the user sees: the point in the back right corner, in its blue.
    const QImage grab = view.Grab();
    // The point still stands where the last x and y put it, since the modes and levels set after
    // that do not move it. Its centre is read because the pixels at its edge may be blended with
    // the ground.
    const QPointF centre = point->mapToScene(QPointF(point->width() / 2, point->height() / 2));
    EXPECT_EQ(grab.pixelColor(centre.toPoint()), QColor("#28aae1"));
}
TEST(MultiChannelStripViews, ThePreampRotariesShowTheirDriversInDecibelsAndTheBoxesLightWithTheirSwitches)
{
    cCoreRunner core;
    // One property of the root switches between the two looks of the block: with preampShown the
    // gain and the pad show, without it the SRC box. The trim is shown in both.
    cPieceView view(QStringLiteral("QtSignalSlotContinuousControllerDriver { id: gain; objectName: \"GainDriver\" }\n"
                                   "QtSignalSlotContinuousControllerDriver { id: trim; objectName: \"TrimDriver\" }\n"
                                   "QtSignalSlotSwitchDriver { id: phantom; objectName: \"PhantomDriver\" }\n"
                                   "QtSignalSlotSwitchDriver { id: src; objectName: \"SRCDriver\" }\n"
                                   "property bool preampShown: true\n"
                                   "MultiChannelStripPreamp { anchors.fill: parent; gainDriver: gain; trimDriver: trim\n"
                                   "  phantomPowerDriver: phantom; srcBypassDriver: src; gainShown: parent.preampShown\n"
                                   "  trimShown: true; padShown: parent.preampShown; srcShown: !parent.preampShown }"),
                    {});
    QObject *gain = view.Object(QStringLiteral("GainDriver"));
    QObject *trim = view.Object(QStringLiteral("TrimDriver"));
    ASSERT_NE(gain, nullptr);
    // The gain covers +5 to +60 dB and the trim -24 to +24 dB.
    EXPECT_EQ(QQmlProperty::read(gain, "min").toInt(), 0x8000 + 5 * 256);
    EXPECT_EQ(QQmlProperty::read(gain, "max").toInt(), 0x8000 + 60 * 256);
    EXPECT_EQ(QQmlProperty::read(trim, "min").toInt(), 0x8000 - 24 * 256);
    EXPECT_EQ(QQmlProperty::read(trim, "max").toInt(), 0x8000 + 24 * 256);
    // The gain is shown in whole decibels and the trim with one decimal. 10394 steps are 40.6 dB,
    // which the gain cuts to 40. 896 steps below the middle are -3.5 dB. 26 steps are 0.1 dB, near
    // enough to the middle for the trim to show 0.0.
    const struct
    {
        QObject *mDriver;
        const char *mText;
        int mWord;
        const char *mShows;
    } values[] = {{gain, "GainText", 0x8000 + 35 * 256, "35"},
                  // Whole decibels cut, not rounded: 40.6 dB reads 40.
                  {gain, "GainText", 0x8000 + 10394, "40"},
                  {trim, "TrimText", 0x8000 - 3 * 256 - 128, "-3.5"},
                  {trim, "TrimText", 0x8000, "0.0"},
                  // Within a fifth of a decibel of 0 the trim reads 0.
                  {trim, "TrimText", 0x8000 + 26, "0.0"},
                  {trim, "TrimText", 0x8000 + 24 * 256, "24.0"}};
    for (const auto &v : values)
    {
        // The write fails if the driver has no such property, which would otherwise leave the old
        // text standing to be compared.
        ASSERT_TRUE(QQmlProperty::write(v.mDriver, "networkValue", v.mWord));
        QCoreApplication::processEvents();
        EXPECT_EQ(QQmlProperty::read(view.Find(QString::fromLatin1(v.mText)), "text").toString(), v.mShows) << v.mShows;
    }
    // The gain at the top of its range turns its rotary fully clockwise.
    QQmlProperty::write(gain, "networkValue", 0x8000 + 60 * 256);
    QCoreApplication::processEvents();
    // This angle is in degrees, unlike the angle of the pans, which is in radians.
    EXPECT_NEAR(QQmlProperty::read(view.Find(QStringLiteral("GainRotary")), "angle").toDouble(), 135.0, 0.5);

    // +48V lights with its switch.
    QQuickItem *phantom = view.Find(QStringLiteral("PhantomPower"));
    // Nothing has set the phantom driver yet, so this is the unlit look: the border is still
    // there, at a fifth of its full opacity.
    EXPECT_NEAR(QQmlProperty::read(phantom, "border.color").value<QColor>().alphaF(), 0.2, 0.01);
    QQmlProperty::write(view.Object(QStringLiteral("PhantomDriver")), "integerValue", 1);
    QCoreApplication::processEvents();
    EXPECT_NEAR(QQmlProperty::read(phantom, "border.color").value<QColor>().alphaF(), 1.0, 0.01);

    // Without a preamp: no gain, +48V or pad, the trim still, and the SRC box.
    QQmlProperty::write(view.Root(), "preampShown", false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.Find(QStringLiteral("Gain"))->isVisible());
    EXPECT_FALSE(phantom->isVisible());
    EXPECT_FALSE(view.Find(QStringLiteral("Pad"))->isVisible());
    EXPECT_TRUE(view.Find(QStringLiteral("Trim"))->isVisible());
    ASSERT_TRUE(view.Find(QStringLiteral("SRCBypass"))->isVisible());
    QQmlProperty::write(view.Object(QStringLiteral("SRCDriver")), "integerValue", 1);
    QCoreApplication::processEvents();
    // The bypass stroke runs from the bottom left to the top right, lit.
    QQuickItem *stroke = view.Find(QStringLiteral("SRCStroke"));
    // Each try renders a new frame, because the stroke may be drawn a little later than the switch
    // changes. The colour is tested by ranges, strong in red and green and weak in blue, so
    // blending along the thin line does not upset it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage grab = view.Grab();
        // A line from corner to corner passes through the middle of its item, so that is the one
        // spot sure to lie on the stroke.
        const QPointF middle = stroke->mapToScene(QPointF(stroke->width() / 2, stroke->height() / 2));
        const QColor colour = grab.pixelColor(middle.toPoint());
        return colour.red() > 200 && colour.green() > 140 && colour.blue() < 120;
    }, 2000));
}

// The pad moves the gain's figure down 20 dB; the thin preamp meters stand
// beside the rotaries only while a source is assigned, the right one only
// for a stereo channel, in the strip's meter style over -48 to 0 dB.
TEST(MultiChannelStripViews, ThePadLowersTheGainFigureAndThinMetersStandBesideTheRotaries)
{
    cCoreRunner core;
    // Whether a source is assigned reaches the block through trimShown, and the meters hang on it
    // as well as the trim.
    cPieceView view(QStringLiteral("QtSignalSlotContinuousControllerDriver { id: gain; objectName: \"GainDriver\" }\n"
                                   "QtSignalSlotSwitchDriver { id: pad; objectName: \"PadDriver\" }\n"
                                   "QtSignalSlotMeterDriver { id: left; objectName: \"LeftDriver\" }\n"
                                   "QtSignalSlotMeterDriver { id: right; objectName: \"RightDriver\" }\n"
                                   "property bool assigned: true\n"
                                   "property bool stereo: false\n"
                                   "MultiChannelStripPreamp { anchors.fill: parent; gainDriver: gain; padDriver: pad\n"
                                   "  meterLeftDriver: left; meterRightDriver: right; stereo: parent.stereo\n"
                                   "  gainShown: true; trimShown: parent.assigned; padShown: true }"),
                    {});
    QObject *gain = view.Object(QStringLiteral("GainDriver"));
    QObject *pad = view.Object(QStringLiteral("PadDriver"));
    ASSERT_NE(gain, nullptr);
    ASSERT_NE(pad, nullptr);
    QQuickItem *text = view.Find(QStringLiteral("GainText"));
    // With the pad in, 35 dB reads 15, 20 dB reads 0 and 5 dB reads -15, so the figure may go
    // below the gain's own range. The last case takes the pad out again and has to bring back the
    // plain 5.
    const struct
    {
        int mPad;
        int mWord;
        const char *mShows;
    } cases[] = {{0, 0x8000 + 35 * 256, "35"}, {1, 0x8000 + 35 * 256, "15"}, {1, 0x8000 + 20 * 256, "0"},
                 {1, 0x8000 + 5 * 256, "-15"}, {0, 0x8000 + 5 * 256, "5"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mShows);
        QQmlProperty::write(pad, "integerValue", c.mPad);
        ASSERT_TRUE(QQmlProperty::write(gain, "networkValue", c.mWord));
        QCoreApplication::processEvents();
        EXPECT_EQ(QQmlProperty::read(text, "text").toString(), c.mShows);
    }

    QQuickItem *meters = view.Find(QStringLiteral("PreampMeters"));
    QQuickItem *leftMeter = view.Find(QStringLiteral("PreampMeterLeft"));
    QQuickItem *rightMeter = view.Find(QStringLiteral("PreampMeterRight"));
    ASSERT_NE(meters, nullptr);
    ASSERT_NE(leftMeter, nullptr);
    ASSERT_NE(rightMeter, nullptr);
    EXPECT_TRUE(leftMeter->isVisible());
    EXPECT_FALSE(rightMeter->isVisible());
    // The meter is 50 high in a block of 60.
    EXPECT_EQ(leftMeter->size(), QSizeF(6, 50));
    EXPECT_EQ(QQmlProperty::read(leftMeter, "style").toString(), "DEFAULT_TINY_METER");
    EXPECT_EQ(QQmlProperty::read(leftMeter, "peakThickness").toInt(), 2);
    // The drivers report levels over the meter's own range.
    for (const char *name : {"LeftDriver", "RightDriver"})
    {
        QObject *driver = view.Object(QString::fromLatin1(name));
        // Meter levels count 256 steps to a decibel as well, but from 0 and not from 0x8000: -48
        // dB is -12288 and the top, 0 dB, is 0.
        EXPECT_EQ(QQmlProperty::read(driver, "bottomOfMeter").toInt(), -48 * 256) << name;
        EXPECT_EQ(QQmlProperty::read(driver, "topOfMeter").toInt(), 0) << name;
    }
    // Both meters lie left of the gain rotary, beside it.
    QQuickItem *rotary = view.Find(QStringLiteral("GainRotary"));
    // The same scene becomes stereo here, so the right meter has to appear without the block being
    // built again.
    QQmlProperty::write(view.Root(), "stereo", true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rightMeter->isVisible());
    // The positions are taken in scene coordinates, since x and y of items with different parents
    // cannot be compared directly.
    const qreal rotaryLeft = rotary->mapToScene(QPointF(0, 0)).x();
    EXPECT_LE(rightMeter->mapToScene(QPointF(rightMeter->width(), 0)).x(), rotaryLeft);
    // The y axis points down, so this says that the rotary begins above the foot of the left
    // meter. The meters stand beside it and are not stacked over it.
    EXPECT_LT(rotary->mapToScene(QPointF(0, 0)).y(), leftMeter->mapToScene(QPointF(0, leftMeter->height())).y());

    QQmlProperty::write(view.Root(), "assigned", false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(meters->isVisible());
}

// The status block's peak and mute boxes fill with their colour when lit;
// the RF bar fills to its level and dims while the receiver is away.
TEST(MultiChannelStripViews, TheStatusBoxesFillWhenLitAndTheRFBarDimsWhileDisconnected)
{
    cCoreRunner core;
    tNetObjectPtr<cUISennheiserMediaControlDevice> owned = MakeSennheiserReceiver(4);
    cUISennheiserMediaControlDevice &receiver = *owned;
    receiver.SetBatteryPercentage(100);
    receiver.SetRFLevel(50);
    receiver.SetConnected(true);
    receiver.SetDeviceTypeValid(1);
    cMultiChannelStripDeviceStatus status;
    // The number is the one the receiver was made with, and the receiver is set up before the
    // status follows it.
    status.SubscribeToSennheiserMediaControlDevice(&receiver, 4, true);
    ASSERT_TRUE(status.GetDisplay());
    cPieceView view(QStringLiteral("MultiChannelStripDeviceBlock { objectName: \"DeviceBlock\"; status: theStatus }"),
                    {{QStringLiteral("theStatus"), &status}});
    QQuickItem *peak = view.Find(QStringLiteral("DevicePeak"));
    QQuickItem *mute = view.Find(QStringLiteral("DeviceMute"));
    QQuickItem *rf = view.Find(QStringLiteral("DeviceRF"));
    QQuickItem *bar = view.Find(QStringLiteral("DeviceRFBar"));
    QQuickItem *level = view.Find(QStringLiteral("DeviceRFLevel"));
    // The five items are used without further checks below, so a missing one has to end the test
    // here.
    ASSERT_TRUE(peak && mute && rf && bar && level);

    const auto fill = [](QQuickItem *box) { return QQmlProperty::read(box, "color").value<QColor>(); };
    // An unlit box has a fully transparent fill and is seen by its border alone, which is why the
    // border's alpha is checked as well.
    EXPECT_EQ(fill(peak).alpha(), 0);
    EXPECT_EQ(fill(mute).alpha(), 0);
    EXPECT_GT(QQmlProperty::read(peak, "border.color").value<QColor>().alpha(), 0);

    receiver.SetAudioSourceClip(1);
    receiver.SetMute(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fill(peak), QColor(Qt::red));
    EXPECT_EQ(fill(mute), QColor(Qt::yellow));
    // A lit box shows in the grab, filled at its middle.
    const QImage grab = view.Grab();
    // Read two pixels in from the left edge at half height, which is inside the fill but away from
    // the centre of the box.
    const QColor middle = grab.pixelColor(peak->mapToScene(QPointF(2, peak->height() / 2)).toPoint());
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);

    // An RF level of 50 percent is 0.5 of the bar. The check above 0 keeps a bar without any
    // height from passing as a match.
    EXPECT_NEAR(level->height(), bar->height() * status.GetRFLevel(), 0.01);
    EXPECT_GT(level->height(), 0);
    EXPECT_DOUBLE_EQ(rf->opacity(), 1.0);
    receiver.SetConnected(false);
    QCoreApplication::processEvents();
    // A receiver that goes away stays on the strip. The block has to be shown still, or its dimmed
    // look would mean nothing.
    ASSERT_TRUE(status.GetDisplay());
    EXPECT_LT(rf->opacity(), 0.5);
}

// The copy/paste/reset and listen managers of the program on the model's
// channels, with stand-ins of the far ends they link to.
class MultiChannelStripSplitHighlightsTest : public testing::Test
{
protected:
    using H = cUIManagerHolder;
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(
            1.0, std::vector<cTouchScreenModel::tExtra>{{H::HELD_UI_COPY_PASTE_RESET_MANAGER, {}},
                                                        {H::HELD_UI_LISTEN_MANAGER, {}}});
        {
            // The locker is held just for this block, while the objects are made, and is let go
            // before the channel is selected and the view loads.
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
            mInterpreter = std::make_unique<cProbe>(CopyPasteResetProtocol::SWITCH_INTERPRETER_NAME, 0x40);
            mCopyManager = std::make_unique<cProbe>(CopyPasteResetProtocol::MANAGER_NAME, 0x20);
            mMonitor = std::make_unique<cProbe>(MonitorManagerProtocol::OBJECT_NAME, 0x20);
            mSelector = std::make_unique<cProbe>(ChannelSelectorProtocol::LITE_OBJECT_NAME, 0x100);
        }
        // A failed assertion in here keeps the test body from running, but TearDown still runs, so
        // it has to cope with members that were never filled.
        ASSERT_NE(cTouchScreenModel::Holder()->GetCopyPasteResetManager(), nullptr);
        mInput = cTouchScreenModel::Channel(INPUT_CHANNEL, 0);
        ASSERT_NE(mInput, nullptr);
        cTouchScreenModel::Holder()->SetSelectedChannel(mInput);
        // The whole highlight stands for the combined HPF and LPF target, and the halves for one
        // of the two each. For listening there is no combined point in use: the whole highlight
        // has the same point as the upper half.
        mView = std::make_unique<cPieceView>(
            QStringLiteral("MultiChannelStripSplitHighlights { objectName: \"Split\"; anchors.fill: parent\n"
                           "  channel: theChannel; target: TargetHighlightBackEnd.HPF_LPF_TARGET\n"
                           "  upperTarget: TargetHighlightBackEnd.HPF_TARGET; lowerTarget: TargetHighlightBackEnd.LPF_TARGET\n"
                           "  listenPoint: ListenHighlightBackEnd.MONITOR_HPF; upperListenPoint: ListenHighlightBackEnd.MONITOR_HPF\n"
                           "  lowerListenPoint: ListenHighlightBackEnd.MONITOR_LPF; upperName: \"HPF\"; lowerName: \"LPF\" }"),
            std::vector<std::pair<QString, QObject *>>{{QStringLiteral("theChannel"), mInput}});
        ASSERT_NE(Item("Split"), nullptr);
    }
    void TearDown() override
    {
        mView.reset();
        cTouchScreenModel::Holder()->SetSelectedChannel(nullptr);
        mProfiles.reset();
        {
            cSyscallPollLocker lock;
            mSelector.reset();
            mMonitor.reset();
            mCopyManager.reset();
            mInterpreter.reset();
        }
        mModel.reset();
    }
    // Puts the manager into a task and waits until the whole highlight's back end has followed:
    // visible for a task, not visible for none. When this returns without a failure, the test can
    // press at once.
    void SetTask(eCopyPasteResetTask task)
    {
        cUICopyPasteResetManager *manager = cTouchScreenModel::Holder()->GetCopyPasteResetManager();
        {
            cSyscallPollLocker lock;
            // The task goes over as a byte. The locker's scope ends right after the call, so the
            // wait further down does not run with it held.
            manager->PendingTaskChanged(UBYTE(task));
        }
        // A paste offers only the target copied last, as the manager tells
        // once a copy has completed on the surface.
        if (task == CPR_TASK_PASTE)
        {
            // What the task change has queued is handled before the signal goes out, so the
            // highlight is already in the paste task when it learns what was copied last.
            QCoreApplication::processEvents();
            emit manager->MostRecentCopiedTarget(CPR_TARGET_FILTER);
        }
        // Looks at backEndVisible and not at the item's own visibility, because during a split the
        // whole highlight is hidden although its back end still offers the target.
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            return QQmlProperty::read(Item("TargetHighlight"), "backEndVisible").toBool() == (task != CPR_TASK_NONE);
        }));
    }
    // The same for listening: switches it in the manager and waits for the back end of the listen
    // highlight to follow, both on and off.
    void SetListen(bool on)
    {
        {
            cSyscallPollLocker lock;
            cTouchScreenModel::Holder()->GetUIListenManager()->ListenSwitchStateChanged(on);
        }
        ASSERT_TRUE(cTouchScreenModel::Until(
            [&] { return QQmlProperty::read(Item("ListenHighlight"), "backEndVisible").toBool() == on; }));
    }
    QQuickItem *Item(const char *name) const { return mView->Find(QString::fromLatin1(name)); }
    bool Shows(const char *name) const { return Item(name)->isVisible(); }
    // Reads "target" or "listen" while the block is split that way, and an empty string while it
    // is whole.
    QString Split() const { return QQmlProperty::read(Item("Split"), "splitKind").toString(); }
    // Presses in the view at the item's centre and not on the item itself, so whatever lies on top
    // there gets the press, as it would from a finger.
    void Press(const char *name)
    {
        QQuickItem *item = Item(name);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        mView->Press(centre.toPoint());
    }
    // The object behind the whole highlight, which tells of a press that counts as one on the
    // combined target.
    QObject *CombinedBackEnd() const
    {
        return QQmlProperty::read(Item("TargetHighlight"), "backEnd").value<QObject *>();
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cPermissionProfiles> mProfiles;
    std::unique_ptr<cProbe> mInterpreter;
    std::unique_ptr<cProbe> mCopyManager;
    std::unique_ptr<cProbe> mMonitor;
    std::unique_ptr<cProbe> mSelector;
    // Borrowed from the model and not deleted here.
    cChannel *mInput = nullptr;
    std::unique_ptr<cPieceView> mView;
};

TEST_F(MultiChannelStripSplitHighlightsTest, ACopyOrResetPressSplitsTheTargetsAndAPasteCountsWhole)
{
    struct sCase
    {
        eCopyPasteResetTask mTask;
        bool mSplits;
        bool mCounts;
    };
    // Copy splits the block and also counts as a press on the whole target. Reset splits without
    // counting, so nothing is reset before a half is chosen. Paste has nothing to choose: it
    // counts and leaves the block whole.
    const sCase cases[] = {{CPR_TASK_COPY, true, true}, {CPR_TASK_RESET, true, false}, {CPR_TASK_PASTE, false, true}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(int(c.mTask));
        // Each task from none, as the surface's keys give them.
        SetTask(CPR_TASK_NONE);
        SetTask(c.mTask);
        ASSERT_TRUE(Shows("TargetHighlight"));
        EXPECT_FALSE(Shows("UpperTargetHighlight"));
        // The back end is known here as a plain QObject, so the signal is named by its text, with
        // the argument types spelled as in its declaration. A new spy in each round counts that
        // round's press alone.
        QSignalSpy counted(CombinedBackEnd(), SIGNAL(MousePressed(eCopyPasteResetTarget, sChannelStripKey)));
        Press("TargetHighlight");
        EXPECT_EQ(counted.count(), c.mCounts ? 1 : 0);
        EXPECT_EQ(Split(), c.mSplits ? "target" : "");
        EXPECT_EQ(Shows("UpperTargetHighlight"), c.mSplits);
        EXPECT_EQ(Shows("LowerTargetHighlight"), c.mSplits);
        EXPECT_EQ(Shows("SplitCover"), c.mSplits);
        // The whole highlight and its halves take turns and are not shown together.
        EXPECT_EQ(Shows("TargetHighlight"), !c.mSplits);
        if (!c.mSplits)
            continue;
        // The halves slide from the whole block into place, named.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Item("LowerTargetHighlight")->y() == 30; }, WaitLimits::ConditionMs()));
        // 30 is half the height of the view: the upper half keeps the top edge, and the lower one
        // ends up directly below it.
        EXPECT_EQ(Item("UpperTargetHighlight")->y(), 0);
        EXPECT_EQ(Item("UpperTargetHighlight")->height(), 30);
        EXPECT_EQ(Item("LowerTargetHighlight")->height(), 30);
        // Only the last line of the text is compared; what stands above the name is left open.
        EXPECT_TRUE(QQmlProperty::read(Item("UpperTargetHighlight"), "text.text").toString().endsWith("\nHPF"));
        EXPECT_TRUE(QQmlProperty::read(Item("LowerTargetHighlight"), "text.text").toString().endsWith("\nLPF"));
        // A press on the cover puts the whole highlight back.
        mView->Press(QPoint(2, 2));
        // The block is whole again although the task is still set, so it could be split once more
        // by another press.
        EXPECT_EQ(Split(), "");
        EXPECT_TRUE(Shows("TargetHighlight"));
        EXPECT_FALSE(Shows("SplitCover"));
    }
}

TEST_F(MultiChannelStripSplitHighlightsTest, TheSplitEndsWhenTheManagerTakesTheHighlightAway)
{
    SetTask(CPR_TASK_COPY);
    Press("TargetHighlight");
    ASSERT_EQ(Split(), "target");
    // Nothing presses the cover here, so the split has to end by itself once the back end stops
    // offering the target. Otherwise the halves would stay on a block that has no task.
    SetTask(CPR_TASK_NONE);
    EXPECT_EQ(Split(), "");
    EXPECT_FALSE(Shows("SplitCover"));
    EXPECT_FALSE(Shows("UpperTargetHighlight"));
}

TEST_F(MultiChannelStripSplitHighlightsTest, AListenPressSplitsIntoTheTwoListenPoints)
{
    SetListen(true);
    ASSERT_TRUE(Shows("ListenHighlight"));
    Press("ListenHighlight");
    EXPECT_EQ(Split(), "listen");
    EXPECT_TRUE(Shows("UpperListenHighlight"));
    EXPECT_TRUE(Shows("LowerListenHighlight"));
    // The target halves belong to the other kind of split and stay away while the block is split
    // for listening.
    EXPECT_FALSE(Shows("UpperTargetHighlight"));
    EXPECT_TRUE(Shows("SplitCover"));
    // The lower half carries its own point, unlike the upper one, whose point is also that of the
    // whole highlight.
    EXPECT_EQ(QQmlProperty::read(Item("LowerListenHighlight"), "sourcePoint").toInt(), int(MONITOR_LPF));
    // As with a task, taking the listen state away ends the split without a press.
    SetListen(false);
    EXPECT_EQ(Split(), "");
}
// The preamp block splits into a preamp half only while its gain shows
// and a trim half only while no wireless status takes the trim's place.
TEST_F(MultiChannelStripSplitHighlightsTest, AHalfTheBlockDoesNotShowStaysOutOfTheSplit)
{
    SetTask(CPR_TASK_COPY);
    const struct
    {
        bool mUpper;
        bool mLower;
    } cases[] = {{false, true}, {true, false}, {true, true}};
    // The task stays on copy through the three rounds, and each one closes its split again before
    // the next begins.
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mUpper << c.mLower);
        // Both flags are set before the press, so they are in force when the split opens.
        QQmlProperty::write(Item("Split"), "upperShown", c.mUpper);
        QQmlProperty::write(Item("Split"), "lowerShown", c.mLower);
        Press("TargetHighlight");
        // The block counts as split even when just one half is shown.
        ASSERT_EQ(Split(), "target");
        EXPECT_EQ(Shows("UpperTargetHighlight"), c.mUpper);
        EXPECT_EQ(Shows("LowerTargetHighlight"), c.mLower);
        // The cover takes the press in the rounds with a single half too, so there is a way back
        // to the whole highlight in each of the three.
        mView->Press(QPoint(2, 2));
        ASSERT_EQ(Split(), "");
    }
}
} // namespace MultiChannelStripViewsTest
