/*
 * Loads the meter, compressor and equaliser components from QML resources and checks them from
 * C++, finding their inner parts by object name. Values enter as plain QML properties or as words
 * written to the named drivers, pass through the bindings to the back end, and are read back as
 * curve pixels or properties. The driver and graph types have to be registered before an engine
 * loads the components. The equaliser test adds a running core and a probe, so that a drag on a
 * band can be followed to the network object it controls.
 */
#include "QVTQtGUIComponents/qml/QVTCompQmlBackEnd.h"
#include "QVTQtGUIComponents/qml/QVTGraphQmlRegistration.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/qml/MeterClipItem.h"
#include "AES-Standards/ValueConversions.h"
#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/PEQQmlDriverWrapper.h"
#include "QtGUIComponents/qml/PEQQmlBackEnd.h"
#include "QtGUIComponents/qml/PEQQmlBands.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include "Support/CoreHarness.h"

#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace GraphComponentsTestDetail
{
class cGraphComponentsTest : public testing::Test
{
protected:
    // Runs once for the whole suite, because QML type registration belongs to the process and not
    // to one engine.
    static void SetUpTestSuite()
    {
        RegisterQmlDriverTypes();
        RegisterQVTGraphQmlTypes();
    }
    // Returns null if the component fails to load or its root is not a QQuickItem. ASSERT cannot
    // be used in a function that returns a value, so the load error is reported here and the
    // callers assert on the pointer.
    std::unique_ptr<QQuickItem> Create(const QString &url)
    {
        QQmlComponent component(&mEngine, QUrl(url));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object != nullptr) << component.errorString().toStdString();
        return std::unique_ptr<QQuickItem>(qobject_cast<QQuickItem *>(object.release()));
    }
    // As a fixture member it outlives the items, which are locals of the test bodies and must be
    // gone before their engine.
    QQmlEngine mEngine;
};

TEST_F(cGraphComponentsTest, ClipMeterMasksFromTheTopByTheMissingValue)
{
    std::unique_ptr<QQuickItem> meter = Create(QStringLiteral("qrc:/qml/JTQml/ClipMeter.qml"));
    ASSERT_TRUE(meter != nullptr);
    meter->setHeight(200);
    meter->setWidth(10);
    auto *clip = meter->findChild<cMeterClipItem *>(QStringLiteral("clipItem"));
    ASSERT_NE(clip, nullptr);
    // The mask covers the part the value lacks: 200 * (1 - 0.5) = 100, and at 0.75 it is 200 *
    // 0.25 = 50.
    EXPECT_FLOAT_EQ(clip->clipHeight(), 100.0f) << "the default driver stands at one half";
    EXPECT_EQ(clip->color(), QColor::fromRgbF(0, 0, 0, 0.7));
    meter->setProperty("meterValue", 0.75);
    EXPECT_FLOAT_EQ(clip->clipHeight(), 50.0f);
    meter->setProperty("radius", 4);
    EXPECT_FLOAT_EQ(clip->radius(), 4.0f);
}

TEST_F(cGraphComponentsTest, CompressorGraphRecomputesWhenItsInputsChange)
{
    std::unique_ptr<QQuickItem> graph = Create(QStringLiteral("qrc:/qml/JTQml/QVTCompGraph.qml"));
    ASSERT_TRUE(graph != nullptr);
    auto *backEnd = graph->findChild<cQVTCompQmlBackEnd *>(QStringLiteral("backEnd"));
    ASSERT_NE(backEnd, nullptr);
    // At 92 x 92 the numbers below work out at one pixel per dB with 0 dB at the right and top
    // edges. Column 80 is then -12 dB in, and row 12 is -12 dB out, an unchanged level.
    graph->setWidth(92);
    graph->setHeight(92);
    ASSERT_EQ(backEnd->getYPixelCoords().size(), 92);
    EXPECT_NEAR(backEnd->getYPixelCoords().at(80), 12.0, 1e-3);
    // 16 is an index into the ratio table, not the ratio. Column 84 is -8 dB, 10 dB above -18; at
    // 2 : 1 that leaves 5 dB, so the output is -13 dB and the row 13.
    graph->setProperty("ratio", 16); // 2 : 1 above -18 dB on the curve
    EXPECT_NEAR(backEnd->getYPixelCoords().at(84), 13.0, 1e-3);
    graph->setProperty("gain", 6.0);
    // Rows count downwards, so 6 dB of gain moves the curve by -6 pixels.
    EXPECT_EQ(backEnd->yPixelMakeupGain(), -6);
}

TEST_F(cGraphComponentsTest, BoundCompressorGraphOffersItsNamedDrivers)
{
    std::unique_ptr<QQuickItem> graph = Create(QStringLiteral("qrc:/qml/JTQml/JTNet/JTNetQVTCompGraph.qml"));
    ASSERT_TRUE(graph != nullptr);
    // EXPECT inside the loop lets one run list every missing name. Other code finds the drivers by
    // these object names, as the tests below do, so renaming one in QML breaks the lookup without
    // a compile error.
    for (const char *name : {"thresholdDriver", "makeupGainDriver", "bypassDriver", "ratioDriver", "depthDriver",
                             "amplifier76InputDriver", "amplifier76OutputDriver", "kneeDriver", "typeDriver",
                             "amplifier76RatioDriver", "amplifier76ABDriver"})
        EXPECT_NE(graph->findChild<QObject *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(graph->property("bypass").toBool()) << "an unlinked bypass switch reads as bypassed";
}
TEST_F(cGraphComponentsTest, BoundCompressorGraphRangesItsDriversFromTheBackEndLimits)
{
    std::unique_ptr<QQuickItem> graph = Create(QStringLiteral("qrc:/qml/JTQml/JTNet/JTNetQVTCompGraph.qml"));
    ASSERT_TRUE(graph != nullptr);
    auto *backEnd = graph->findChild<cQVTCompQmlBackEnd *>(QStringLiteral("backEnd"));
    ASSERT_NE(backEnd, nullptr);
    struct sCase
    {
        const char *mDriver;
        int mMin;
        int mMax;
    };
    // The level words stand for 0x8000 plus 256 per dB: -46 dB is 0x8000 - 0x2E00 = 0x5200 and +18
    // dB is 0x8000 + 0x1200 = 0x9200. The ratio range is the bare table index here, unlike in the
    // plain compressor graph below. The amplifier limits are read from the back end, so those rows
    // check that driver and back end agree.
    const sCase cases[] = {
        {"thresholdDriver", 0x5200, 0x9200},
        {"makeupGainDriver", 0x6E00, 0x9200},
        {"ratioDriver", 0, 40},
        {"depthDriver", 0x8000, 0xBC00},
        {"amplifier76InputDriver", backEnd->minA76InputOffsetDB(), backEnd->maxA76InputOffsetDB()},
        {"amplifier76OutputDriver", backEnd->minA76OutputOffsetDB(), backEnd->maxA76OutputOffsetDB()},
    };
    for (const sCase &c : cases)
    {
        auto *driver = graph->findChild<cQtSignalSlotContinuousControllerDriver *>(QString::fromLatin1(c.mDriver));
        ASSERT_NE(driver, nullptr) << c.mDriver;
        EXPECT_EQ(driver->GetMin(), c.mMin) << c.mDriver;
        EXPECT_EQ(driver->GetMax(), c.mMax) << c.mDriver;
    }
    auto *ratio = graph->findChild<cQtSignalSlotContinuousControllerDriver *>(QStringLiteral("ratioDriver"));
    // The pointer needs no check of its own, since the loop has already asserted that this driver
    // exists. Events are processed before the property is read, so that a queued change can reach
    // it.
    ratio->WriteControllerValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(graph->property("ratio").toInt(), 3) << "the ratio driver's value is the table index";
}

TEST_F(cGraphComponentsTest, CompGraphRangesItsDriversAndReadsTheirWords)
{
    std::unique_ptr<QQuickItem> graph = Create(QStringLiteral("qrc:/qml/JTQml/JTNet/JTNetCompGraph.qml"));
    ASSERT_TRUE(graph != nullptr);
    graph->setWidth(92);
    graph->setHeight(92);
    using cDriver = cQtSignalSlotContinuousControllerDriver;
    auto *threshold = graph->findChild<cDriver *>(QStringLiteral("thresholdDriver"));
    auto *gain = graph->findChild<cDriver *>(QStringLiteral("gainDriver"));
    auto *ratio = graph->findChild<cDriver *>(QStringLiteral("ratioDriver"));
    auto *bypass = graph->findChild<cQtSignalSlotSwitchDriver *>(QStringLiteral("bypassDriver"));
    auto *knee = graph->findChild<cQtSignalSlotSwitchDriver *>(QStringLiteral("kneeDriver"));
    ASSERT_TRUE(threshold && gain && ratio && bypass && knee);
    // The aliases must hand out the very driver objects found by name, not copies or others of the
    // same kind.
    EXPECT_EQ(graph->property("thresholdDriverAlias").value<QObject *>(), threshold);
    EXPECT_EQ(graph->property("kneeDriverAlias").value<QObject *>(), knee);

    // Ranged from the graph's own limits: -46..+18 dB, -18..+18 dB, 40 ratios.
    EXPECT_EQ(threshold->GetMin(), 0x5200);
    EXPECT_EQ(threshold->GetMax(), 0x9200);
    EXPECT_EQ(gain->GetMin(), 0x6E00);
    EXPECT_EQ(gain->GetMax(), 0x9200);
    EXPECT_EQ(ratio->GetMin(), 0);
    // This graph keeps the index in the high byte of the word, so 40 ratios reach up to 40 * 256 =
    // 0x2800.
    EXPECT_EQ(ratio->GetMax(), 40 * 256);

    // 0x8000 - 20 * 256 is 0x6C00 and reads as -20 dB; the gain word 0x8600 reads as +6 dB.
    threshold->WriteControllerValue(0x8000 - 20 * 256);
    gain->WriteControllerValue(0x8000 + 6 * 256);
    // 3 in the high byte and a half step in the low byte. The index must come out as 3, which
    // shows that the low byte is dropped and not rounded up to 4.
    ratio->WriteControllerValue(0x0380);
    // The property is the inverse of the switch: writing 1 puts the compressor in, so bypass
    // becomes false.
    bypass->WriteSwitch(1);
    knee->WriteSwitch(1);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(graph->property("threshold").toDouble(), -20.0);
    EXPECT_DOUBLE_EQ(graph->property("gain").toDouble(), 6.0);
    EXPECT_EQ(graph->property("ratio").toInt(), 3) << "the word's high byte is the ratio index";
    EXPECT_FALSE(graph->property("bypass").toBool()) << "the switch is the compressor's in-switch";
    EXPECT_TRUE(graph->property("knee").toBool());
    auto *backEnd = graph->findChild<cQVTCompQmlBackEnd *>(QStringLiteral("backEnd"));
    ASSERT_NE(backEnd, nullptr);
    EXPECT_EQ(backEnd->yPixelMakeupGain(), -6) << "the curve follows the drivers";
}
TEST_F(cGraphComponentsTest, BoundEqGraphMakesItsNetObjectAndSendsDragsToTheSource)
{
    // Declared first so that it is destroyed last, after the graph and the probe that need a
    // running core.
    cCoreRunner core;
    cProbe *probe = nullptr;
    {
        cSyscallPollLocker lock;
        probe = new cProbe("Graph EQ Source", 8);
    }
    QQmlComponent component(&mEngine);
    // Written inline because the band list and the net object name have to be given when the
    // component is created. The imports use a full resource path, since the empty URL offers no
    // base for relative ones.
    component.setData("import QtQuick 2.12\n"
                      "import JTQml 1.0\n"
                      "import \"qrc:/qml/JTQml/JTNet\"\n"
                      "JTNetPEQ { width: 649; height: 325; allowSizeChanges: false;\n"
                      "  bandList: [PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}, PEQQmlBand {}]\n"
                      "  netObjectName: \"Graph Strip EQ\" }",
                      QUrl());
    std::unique_ptr<QObject> graph(component.create());
    ASSERT_TRUE(graph != nullptr) << component.errorString().toStdString();
    auto *wrapper = graph->findChild<cPEQQmlDriverWrapper *>(QStringLiteral("driverWrapper"));
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->driver(), nullptr);
    EXPECT_EQ(wrapper->driver()->GetNumberOfParameters(), 33);
    auto *backEnd = graph->findChild<cPEQQmlBackEnd *>(QStringLiteral("backEnd"));
    ASSERT_NE(backEnd, nullptr);
    // The back end and the wrapper must share one driver, otherwise a drag would change values
    // that are not sent to the network.
    EXPECT_EQ(backEnd->driver(), wrapper->driver());
    ASSERT_EQ(backEnd->GetBands().size(), 4);
    EXPECT_EQ(backEnd->svgPathDataScaleZero().left(4), "M 0,");

    // Band 0's gain and frequency follow the source both ways.
    wrapper->driver()->LinkBand(0, "Graph EQ Source", 0, 0, PARAMETER_BASE + 2, 0, PARAMETER_BASE + 1, 0, 0, false,
                                10699, 56622, 0, 0, 0, 0);
    // The link has to be in place before the drag, or the probe would miss the values the drag
    // sends.
    ASSERT_TRUE(cCoreRunner::Settle());
    backEnd->GetBands()[0]->setDragPos(300, 100);
    ASSERT_TRUE(cCoreRunner::Settle());
    const std::vector<sReceived> gains = probe->ReceivedWithMethod(PARAMETER_BASE + 1);
    const std::vector<sReceived> freqs = probe->ReceivedWithMethod(PARAMETER_BASE + 2);
    // One drag must give exactly one message per parameter. The sizes are asserted because the
    // first elements are read next.
    ASSERT_EQ(gains.size(), 1u);
    ASSERT_EQ(freqs.size(), 1u);
    // Gain is compared after turning the word back into dB, and frequency as the raw word that the
    // back end gives for x = 300.
    EXPECT_EQ(UWORDToGain(gains[0].Word(0)), backEnd->GetBands()[0]->GetGain());
    EXPECT_EQ(freqs[0].Word(0), backEnd->GetFreqFromGraphPos(300));

    // Destroying the graph must also take its net object out of the registry. The probe goes
    // afterwards, under the lock, so the link's source outlives the object linked to it.
    graph.reset();
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Graph Strip EQ"), nullptr);
        delete probe;
    }
}
} // namespace GraphComponentsTestDetail
