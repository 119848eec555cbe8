// The south strips' one-item meter against the shared QML meter it stands
// in for: both drawn side by side offscreen by the software scene graph,
// fed by one driver, for a table of styles, shapes and levels; and what a
// hidden meter asks for.
#include "TouchScreen/Forms/South/Views/Meters/SouthStripMeter.h"

#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterQmlTypes.h"

#include "Support/WaitLimits.h"

#include <QFile>
#include <QImage>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SouthStripMeterTest
{
// Both meters, the shared one at the left and the strip's at the right,
// each 20 in from its half.
const char *const SCENE = R"(import QtQuick 2.15
import JTDrivers 1.0
import "qrc:/qml/JTQml"
Rectangle {
    id: root
    property QtObject meterDriver: null
    property string meterStyle: "METER_STYLE_DEFAULT Mono"
    property bool meterInverted: false
    property real meterRadius: 0
    property real meterBorder: 0
    property real meterWidth: 9
    property real meterHeight: 94
    width: 80
    height: 140
    color: "white"
    FactoryMeter {
        objectName: "shared"
        x: 20; y: 20
        width: root.meterWidth; height: root.meterHeight
        driver: root.meterDriver
        style: root.meterStyle
        inverted: root.meterInverted
        radius: root.meterRadius
        border { width: root.meterBorder; color: "black" }
    }
    SouthStripMeter {
        objectName: "strip"
        x: 60; y: 20
        width: root.meterWidth; height: root.meterHeight
        driver: root.meterDriver
        style: root.meterStyle
        inverted: root.meterInverted
        radius: root.meterRadius
        borderWidth: root.meterBorder
        borderColor: "black"
    }
}
)";

// One row of the table at the end. The rows are plain aggregates, so their values follow the order
// of these members, and a member put in between shifts every value after it.
struct sCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *mName;
    const char *mStyle;
    bool mInverted;
    double mRadius, mBorder, mWidth, mHeight;
    // False leaves the scene's meterDriver null. The fixture's driver still exists and is fed the
    // row's levels, but neither meter sees it.
    bool mDriver;
    // In 1/256 dB; the driver spans its range.
    GAIN mBottom, mTop, mValue, mPeak;
};

class SouthStripMeterTest : public testing::TestWithParam<sCase>
{
protected:
    // Builds the scene with no driver bound. The types have to be registered before setSource,
    // because the engine resolves the names in the scene while it loads the file.
    SouthStripMeterTest()
    {
        // The program's types, as at start-up: QML reads the drivers' GAINs.
        RegisterTouchScreenMetaTypes();
        RegisterSouthMeterQmlTypes();
        mDriver = std::make_unique<cQtSignalSlotMeterDriver>();
        EXPECT_TRUE(mDir.isValid());
        QFile file(mDir.filePath(QStringLiteral("Meters.qml")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SCENE);
        // Closing writes out what QFile still buffers, so the engine reads the whole scene.
        file.close();
        // The view borrows the program's one QML engine and does not own it, so import paths and
        // image providers set on that engine serve here too.
        mView = std::make_unique<QQuickWidget>(cQMLEngineManager::Instance()->GetEngine(), nullptr);
        // The widget takes the root item's 80 by 140, and the test relies on that width when it
        // works out the frame's pixel ratio.
        mView->setResizeMode(QQuickWidget::SizeViewToRootObject);
        mView->setSource(QUrl::fromLocalFile(file.fileName()));
        mRoot = mView->rootObject();
        // A local file loads at once, so any errors in the scene are known here. The root is then
        // null and the test body stops at its first assertion.
        for (const QQmlError &error : mView->errors())
            ADD_FAILURE() << error.toString().toStdString();
    }
    ~SouthStripMeterTest() override
    {
        // The scene refers to the driver through a plain object pointer, so the view goes first.
        // The directory with the QML file goes last, as a member.
        mView.reset();
        mDriver.reset();
    }

    // The search goes through all levels below the root, which is how Frame finds a picture nested
    // inside a meter. The result is null if the scene failed to load or has no such name.
    QQuickItem *Item(const char *name) const
    {
        return mRoot != nullptr ? mRoot->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }
    // The frame once the shared meter's picture has arrived (when it shows
    // one).
    QImage Frame()
    {
        // A window that is never exposed gives a null image, which the caller must check before it
        // reads pixels.
        mView->show();
        if (!QTest::qWaitForWindowExposed(mView.get()))
            return QImage();
        QQuickItem *picture = Item("meterPicture");
        const bool arrived = QTest::qWaitFor(
            [&] {
                // Status 1 is Ready for a QML Image. An item that is absent or invisible counts as
                // arrived, as there is nothing to wait for. A picture that fails to load never
                // gets to 1, so the wait runs out and the expectation below fails.
                return picture == nullptr || !picture->isVisible() || picture->property("status").toInt() == 1;
            },
            WaitLimits::ConditionMs());
        EXPECT_TRUE(arrived);
        QCoreApplication::processEvents();
        return mView->grabFramebuffer();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cQtSignalSlotMeterDriver> mDriver;
    std::unique_ptr<QQuickWidget> mView;
    QQuickItem *mRoot = nullptr;
};

TEST_P(SouthStripMeterTest, TheStripMeterDrawsWhatTheSharedMeterDraws)
{
    const sCase &meter = GetParam();
    ASSERT_NE(mRoot, nullptr);
    // The driver holds its range and levels before the scene gets it, so both meters must read the
    // present state when they are bound and cannot rely on a later change signal.
    mDriver->setBottomOfMeter(meter.mBottom);
    mDriver->setTopOfMeter(meter.mTop);
    mDriver->NewMeterValueLog(meter.mValue, meter.mPeak);
    // The variant has to hold a plain QObject pointer to suit the scene's QtObject property; the
    // explicit type also covers the null case.
    mRoot->setProperty("meterDriver", QVariant::fromValue<QObject *>(meter.mDriver ? mDriver.get() : nullptr));
    mRoot->setProperty("meterStyle", QString::fromLatin1(meter.mStyle));
    mRoot->setProperty("meterInverted", meter.mInverted);
    mRoot->setProperty("meterRadius", meter.mRadius);
    mRoot->setProperty("meterBorder", meter.mBorder);
    mRoot->setProperty("meterWidth", meter.mWidth);
    mRoot->setProperty("meterHeight", meter.mHeight);
    QQuickItem *shared = Item("shared");
    QQuickItem *strip = Item("strip");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(strip, nullptr);
    // The numbers are compared before the pixels, so a failure shows whether the levels or only
    // the drawing differ.
    EXPECT_EQ(strip->property("min"), shared->property("min"));
    EXPECT_EQ(strip->property("max"), shared->property("max"));
    EXPECT_DOUBLE_EQ(strip->property("level").toDouble(), shared->property("level").toDouble());
    EXPECT_DOUBLE_EQ(strip->property("peakLevel").toDouble(), shared->property("peakLevel").toDouble());

    const QImage frame = Frame();
    ASSERT_FALSE(frame.isNull());
    // Frame pixels for each logical pixel. A frame 160 wide for the view's 80 gives 2, so the
    // strip meter's left edge at 60 is read at 120.
    const qreal ratio = qreal(frame.width()) / mView->width();
    int differing = 0;
    int lit = 0;
    // The meters and a pixel round them.
    for (int y = 19; y < 20 + int(meter.mHeight) + 1; ++y)
        for (int x = -1; x < int(meter.mWidth) + 1; ++x)
        {
            // One sample is taken for each logical pixel. A 9 by 94 meter gives x from -1 to 9 and
            // y from 19 to 114, so drawing that spills one pixel over any edge is compared as
            // well.
            const QColor left = frame.pixelColor(int((20 + x) * ratio), int(y * ratio));
            const QColor right = frame.pixelColor(int((60 + x) * ratio), int(y * ratio));
            // The count goes up only for a differing pair, and only the first five are printed.
            // The total is still checked after the loops.
            if (left != right && ++differing <= 5)
                ADD_FAILURE() << meter.mName << ": at " << x << "," << y - 20 << " the shared meter shows "
                              << left.name().toStdString() << ", the strip's " << right.name().toStdString();
            if (right != QColor(Qt::white) && right != QColor::fromRgbF(0, 0.1, 0, 1))
                ++lit;
        }
    EXPECT_EQ(differing, 0) << meter.mName;
    // A meter at a level shows some of its picture.
    if (meter.mDriver && meter.mPeak > meter.mBottom)
        EXPECT_GT(lit, 0) << meter.mName;
}

// Levels are in 1/256 dB: -12288 is -48 dB, so a value of -3072 (-12 dB) lies at 0.75 of a range
// that ends at 0. Rows whose peak equals the bottom, and the one without a driver, are compared
// but need no lit pixel. A radius of 3.5 on a 7 by 7 meter makes a circle.
INSTANTIATE_TEST_SUITE_P(
    Meters, SouthStripMeterTest,
    testing::Values(
        sCase{"MonoLevelAtItsPeak", "METER_STYLE_DEFAULT Mono", false, 0, 0, 9, 94, true, -12288, 0, -3072, -3072},
        sCase{"MonoLevelBelowItsPeak", "METER_STYLE_DEFAULT Mono", false, 0, 0, 9, 94, true, -12288, 0, -9000, -1000},
        sCase{"SilentLevel", "METER_STYLE_DEFAULT Mono", false, 0, 0, 9, 94, true, -12288, 0, -12288, -12288},
        sCase{"StereoLeftLevel", "METER_STEREO_STYLE_DEFAULT LEFT", false, 0, 0, 4, 94, true, -12288, 0, -6000, -2000},
        sCase{"StereoRightAtTheTop", "METER_STEREO_STYLE_DEFAULT RIGHT", false, 0, 0, 4, 94, true, -12288, 0, 0, 0},
        sCase{"NoDriver", "METER_STYLE_DEFAULT Mono", false, 0, 0, 9, 94, false, -12288, 0, 0, 0},
        sCase{"CompressorReduction", "GR_METER Mono", true, 4, 1, 7, 33, true, -6400, 0, -3200, -1600},
        sCase{"CompressorOutGrey", "GREY_GR_METER Mono", true, 4, 1, 7, 33, true, -6400, 0, -4800, -4800},
        sCase{"GateClosedCircle", "GR_METER Mono", true, 3.5, 1, 7, 7, true, -6400, 0, -6400, -6400},
        sCase{"GateReducingCircle", "GR_METER Mono", true, 3.5, 1, 7, 7, true, -6400, 0, -2000, -2000}),
    [](const testing::TestParamInfo<sCase> &info) { return std::string(info.param.mName); });

// A hidden meter (a mono strip's right meter, a missing gate) asks the
// factory for no picture: it has no nodes to put one in.
TEST(SouthStripMeterAlone, AHiddenMeterHasNoLevelsAndAShownOneFollowsItsDriver)
{
    RegisterSouthMeterQmlTypes();
    // Declared before the meter and so destroyed after it; a driver that goes first is tried with
    // the inner one below.
    cQtSignalSlotMeterDriver driver;
    driver.setBottomOfMeter(-12288);
    driver.setTopOfMeter(0);
    cSouthStripMeter meter;
    meter.setDriver(&driver);
    meter.setVisible(false);
    // The level arrives while the meter is hidden, so both levels must still read 0 and the mask
    // must be empty.
    driver.NewMeterValueLog(-6144, -3072);
    EXPECT_EQ(meter.level(), 0.0);
    EXPECT_EQ(meter.peakLevel(), 0.0);
    EXPECT_TRUE(meter.PeakMaskRect(0, 0).isEmpty());
    meter.setVisible(true);
    // Nothing new is sent after showing, so the meter must fetch what the driver holds: -6144 is
    // halfway from -12288 to 0, and -3072 is three quarters.
    EXPECT_DOUBLE_EQ(meter.level(), 0.5);
    EXPECT_DOUBLE_EQ(meter.peakLevel(), 0.75);
    // Both ends of the range appear in the name 4608 higher than in the driver: -12288 becomes
    // -7680 and 0 becomes 4608.
    EXPECT_EQ(meter.PictureId(), QStringLiteral("METER_STYLE_DEFAULT Min:**-7680** Max:**4608**_ACTIVE"));
    // A driver that goes leaves the meter at rest, spanning its defaults.
    int changes = 0;
    // Connected after the first driver was set, so the count covers only what follows.
    QObject::connect(&meter, &cSouthStripMeter::driverChanged, [&] { ++changes; });
    {
        cQtSignalSlotMeterDriver brief;
        meter.setDriver(&brief);
    }
    // One change for setting the inner driver and one for its destruction. The meter does not go
    // back to the driver it had before.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(meter.driver(), nullptr);
    EXPECT_EQ(meter.min(), cSouthStripMeter::MINUS_INFINITY);
    EXPECT_EQ(meter.level(), 0.0);
}
} // namespace SouthStripMeterTest
