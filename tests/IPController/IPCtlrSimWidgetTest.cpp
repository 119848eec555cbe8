// The simulator widgets offscreen with the software QML back end: their
// sizes at factor 1 and 1.5, the unit objects each model builds under its
// prefix (and takes away again), the look of a lit and an unlit key and of
// an unlit screen, the panel, strip and LED colours as they are (the unit's
// brightness lightens nothing) with scenes that load without a warning,
// the screen's meter, fader display, sliders and middle lines, the NR9
// fader's marks and glow, and the rotary push switch kept apart from the
// screen rotaries while the latching control is on.
#include "IPController/Common/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Common/QtSignalSlotLCDScreenDriver.h"
#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"
#include "IPController/Sim/SimCommon/IPCtlrSimTypes.h"
#include "IPController/Sim/SimCommon/IPCtlrSimUtilityStripBackend.h"
#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/GPIOUnitProtocol.h"
#include "QVTCommon/Protocol/IPControllerScreenProtocol.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "Support/CoreHarness.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <QUrl>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrSimWidgetTestDetail
{
// The warnings of the QML scenes while it lives.
class cSceneWarnings
{
public:
    // The list outlives any one guard, so it is emptied before the handler goes in; otherwise
    // warnings of a scene built under an earlier guard would count against this one. The handler
    // is process-wide: from here on messages go to Handle and not to the handler that was there
    // before, whose pointer is kept for the destructor.
    cSceneWarnings()
    {
        Caught().clear();
        mPrevious = qInstallMessageHandler(&cSceneWarnings::Handle);
    }
    // Puts the earlier handler back, so guards must end in the reverse order of their making. A
    // guard declared before its widget also outlives it and still hears what the scene says while
    // it is torn down.
    ~cSceneWarnings() { qInstallMessageHandler(mPrevious); }
    static QStringList &Caught()
    {
        // A message handler is a plain function with no object behind it, so what it catches has
        // to live in static storage that both Handle and the tests can reach.
        static QStringList caught;
        return caught;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Keeps warnings and worse whose text names a resource path, which is how a QML scene's
        // complaint gives its file. A debug or info line, or a warning without such a path, is
        // dropped and does not fail a test.
        if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QStringLiteral("qrc:/")))
            Caught().append(message);
    }
    QtMessageHandler mPrevious;
};

namespace GPIO = GPIOUnitProtocol;
namespace Unit = NRUnitObjectsProtocol;

// Fills one number into an object name format. The format must take exactly one int, since the
// compiler can't check a format passed at run time. A name of more than 63 characters would be cut
// off but still terminated.
std::string Numbered(const char *format, int number)
{
    char text[64] = {};
    std::snprintf(text, sizeof text, format, number);
    return text;
}

std::vector<QQuickItem *> AllItems(QQuickItem *item)
{
    // Depth first, with the item itself ahead of its children: a root holding A and B, where A
    // holds A1, gives root, A, A1, B. Item() and the label test rely on this order. The item must
    // not be null, so the callers check rootObject() or the item they found first.
    std::vector<QQuickItem *> items{item};
    for (QQuickItem *child : item->childItems())
        for (QQuickItem *inner : AllItems(child))
            items.push_back(inner);
    return items;
}

class IPCtlrSimWidgetTest : public testing::Test
{
protected:
    // The connect flag makes the controls of a widget built from mData connectable to a screen
    // rotary; the NR9 fader test builds a second set with flags 0 to see the other case. mInternal
    // keeps the address of mExternal and mData is made from the address of mInternal, so the
    // members have to stay declared in that order.
    IPCtlrSimWidgetTest()
        : mInternal{&mExternal, int(cControlData::CONTROL_FLAG_EXTERNAL_CONNECT), TOUCHSCREEN_UNIFIED, nullptr},
          mData(&mInternal)
    {
    }

    std::unique_ptr<cIPCtlrSimWidget> Make(int model, QSize size, float factor, const char *prefix)
    {
        // The size is the one at factor 1; the widget does the scaling. The prefix goes in without
        // the leading "Un ", which Exists() adds for itself. The round of events lets work queued
        // by the construction finish before a test looks at the scene.
        auto widget = std::make_unique<cIPCtlrSimWidget>(model, size, factor, prefix, mData, nullptr);
        QCoreApplication::processEvents();
        return widget;
    }
    // A unit object of the simulator, under the unified screen's prefix.
    static bool Exists(const std::string &object)
    {
        // The lookup is compared with null while the lock is still held, and just the yes or no
        // leaves the function, so no pointer to an object that may be going away is handed out.
        // "SB Sim NR5 x" is looked up as "Un SB Sim NR5 x".
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(("Un " + object).c_str()) != nullptr;
    }
    // Through the visual tree: a repeater's delegates are not QObject
    // children of the scene.
    static QQuickItem *Item(cIPCtlrSimWidget &widget, const QString &name)
    {
        // A scene that did not load has no root, and AllItems must not be given null. The caller
        // gets null here just as for a name that is not found, and has to assert on it before
        // using the item.
        if (widget.rootObject() == nullptr)
            return nullptr;
        // The first match in tree order wins, so a name borne by items of several strips gives the
        // one in the strip that comes first.
        for (QQuickItem *item : AllItems(widget.rootObject()))
            if (item->objectName() == name)
                return item;
        return nullptr;
    }
    // The colour drawn at a fraction of an item's width and height.
    static QColor ColourAt(cIPCtlrSimWidget &widget, QQuickItem *item, double across, double down)
    {
        // Grabbing draws a fresh frame, which also settles pending layout, so it comes before the
        // item's position is asked for; the other way round the point could belong to the old
        // layout. The scene point serves directly as a pixel position, which holds at a device
        // pixel ratio of 1.
        const QImage image = widget.grabFramebuffer();
        const QPointF point = item->mapToScene(QPointF(item->width() * across, item->height() * down));
        return image.pixelColor(point.toPoint());
    }
    static QColor CentreColour(cIPCtlrSimWidget &widget, QQuickItem *item) { return ColourAt(widget, item, 0.5, 0.5); }

    // Declared first and so destroyed last: the core is up before the other members are made and
    // outlives them. The widgets are locals of the tests and are gone before any of these members.
    cCoreRunner mCore;
    cExternalControllerManagerBase mExternal;
    cControlData::cControlDataInternal mInternal;
    cControlData mData;
};

// What a model should look like at factor 1. The strip width is a fraction of the unscaled panel
// width: for the NR5 510 * 0.125 = 63.75, and 95.625 at factor 1.5.
struct sSize
{
    int mModel;
    QSize mSize;
    const char *mScene;
    double mStripWidthFactor;
    int mStrips;
};
const sSize SIZES[] = {{IPCTLR_TYPE_NR5, {510, 410}, "qrc:/NR5Sim.qml", 0.125, 6},
                       {IPCTLR_TYPE_NR9, {640, 430}, "qrc:/NR9Sim.qml", 0.1, 8},
                       {IPCTLR_TYPE_NR2, {190, 280}, "qrc:/NR2Sim.qml", 0.5, 1},
                       {IPCTLR_TYPE_NRGP9, {710, 200}, "qrc:/NRGP9Sim.qml", 0.11, 8}};
} // namespace IPCtlrSimWidgetTestDetail

using namespace IPCtlrSimWidgetTestDetail;

TEST_F(IPCtlrSimWidgetTest, EachModelIsItsSizeTimesTheFactorWithItsScene)
{
    // Both factors are exact in binary, and each size in the table times 1.5 is a whole number
    // (510 x 410 becomes 765 x 615), so the comparisons do not hang on how a half is rounded.
    for (const float factor : {1.0f, 1.5f})
        for (const sSize &s : SIZES)
        {
            // The widget dies at the end of each pass, which frees the prefix before the next pass
            // registers objects under the same one.
            auto widget = Make(s.mModel, s.mSize, factor, "SB Sim Test ");
            const QSize scaled(qRound(s.mSize.width() * factor), qRound(s.mSize.height() * factor));
            EXPECT_EQ(widget->size(), scaled) << s.mModel << " at " << factor;
            EXPECT_EQ(widget->source(), QUrl(s.mScene));
            // Has to be fatal: the next line goes through the root, which is null when the scene
            // fails to load.
            ASSERT_NE(widget->rootObject(), nullptr) << s.mScene << " did not load";
            EXPECT_EQ(widget->rootObject()->size(), QSizeF(scaled));
            EXPECT_EQ(widget->GetChannelStrips()->count(), s.mStrips);
            QQmlContext *context = widget->GetContext();
            EXPECT_DOUBLE_EQ(context->contextProperty("_stripWidth").toDouble(),
                             s.mSize.width() * s.mStripWidthFactor * factor);
            EXPECT_DOUBLE_EQ(context->contextProperty("_screenScalingFactor").toDouble(), factor);
            EXPECT_EQ(context->contextProperty("_tftActiveColour").value<QColor>(), QColor(247, 173, 52));
            EXPECT_TRUE(context->contextProperty("_tftConnectable").toBool());
            EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
        }
}

TEST_F(IPCtlrSimWidgetTest, AnNR5HasTheUnitsObjectsUnderItsPrefixUntilItGoes)
{
    // Collected outside the widget's scope because the same 70 names are checked twice: all
    // present while the widget lives, all gone once it is destroyed. They are 38 keys and LEDs, 12
    // rotaries, 18 objects that go by strip and 2 for the brightness.
    std::vector<std::string> objects;
    for (int n = 1; n <= 19; ++n)
    {
        objects.push_back("SB Sim NR5 " + Numbered(GPIO::UNIT_SOFT_SWITCH, n));
        objects.push_back("SB Sim NR5 " + Numbered(GPIO::UNIT_SOFT_LED, n));
    }
    for (int n = 1; n <= 12; ++n)
        objects.push_back("SB Sim NR5 " + Numbered(Unit::CONTINUOUS_CTLR, n));
    for (int n = 1; n <= 6; ++n)
    {
        objects.push_back("SB Sim NR5 " + Numbered(Unit::MULTI_CC_SWITCH, n));
        objects.push_back("SB Sim NR5 " + Numbered(Unit::LATCHING_SWITCH_CONTROL, n));
        objects.push_back("SB Sim NR5 " + Numbered(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, n));
    }
    objects.push_back(std::string("SB Sim NR5 ") + Unit::BRIGHTNESS_OBJECT);
    objects.push_back(std::string("SB Sim NR5 ") + Unit::BRIGHTNESS_SWITCH);
    {
        auto widget = Make(IPCTLR_TYPE_NR5, {510, 410}, 1.0f, "SB Sim NR5 ");
        for (const std::string &object : objects)
            EXPECT_TRUE(Exists(object)) << object;
        // One past the last key and one past the last rotary: the loop above would not notice a
        // model that builds too many.
        EXPECT_FALSE(Exists("SB Sim NR5 " + Numbered(GPIO::UNIT_SOFT_SWITCH, 20)));
        EXPECT_FALSE(Exists("SB Sim NR5 " + Numbered(Unit::CONTINUOUS_CTLR, 13)));

        // Strip 0: lower key 07, shift rotary 07; the view key 19 and the
        // layer keys 13 to 18 on the utility strip.
        cIPCtlrSimChannelStripBackend *strip = widget->GetChannelStrips()->at(0);
        // Strips count from 0 and unit objects from 1. The numbers run row by row, not strip by
        // strip: six strips with two keys each use 1 to 12, so the lower key of strip 0 is 7 and
        // not 2. The rotaries follow the same pattern.
        EXPECT_EQ(strip->GetLowerSwitchDriver()->netObjectName(),
                  QString::fromStdString("Un SB Sim NR5 " + Numbered(GPIO::UNIT_SOFT_SWITCH, 7)));
        EXPECT_EQ(strip->GetShiftController()->GetDriver()->netObjectName(),
                  QString::fromStdString("Un SB Sim NR5 " + Numbered(Unit::CONTINUOUS_CTLR, 7)));
        cIPCtlrSimUtilityStripBackend *utility = widget->GetUtilityStrip();
        ASSERT_NE(utility, nullptr);
        EXPECT_EQ(utility->GetViewSwitchDriver()->netObjectName(),
                  QString::fromStdString("Un SB Sim NR5 " + Numbered(GPIO::UNIT_SOFT_SWITCH, 19)));
        // Fatal because the loop below indexes the list without a check. It walks k from 0 to 5
        // onto keys 13 to 18.
        ASSERT_EQ(utility->GetLayerSwitchDrivers().size(), 6u);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(utility->GetLayerSwitchDrivers()[size_t(k)]->netObjectName(),
                      QString::fromStdString("Un SB Sim NR5 " + Numbered(GPIO::UNIT_SOFT_SWITCH, 13 + k)));
    }
    // The closing brace above has destroyed the widget. An object left behind would keep its name
    // in the registry and could clash with the next widget made under this prefix.
    for (const std::string &object : objects)
        EXPECT_FALSE(Exists(object)) << object << " outlived its widget";
}

TEST_F(IPCtlrSimWidgetTest, AnNR2HasOneScreenTwoRotariesAndNoKeys)
{
    auto widget = Make(IPCTLR_TYPE_NR2, {190, 280}, 1.0f, "SB Sim NR2 ");
    ASSERT_EQ(widget->GetChannelStrips()->count(), 1);
    cIPCtlrSimChannelStripBackend *strip = widget->GetChannelStrips()->at(0);
    // A part the model lacks is a null driver, not an idle one, so whoever walks the strips of any
    // model has to test these pointers before use.
    EXPECT_EQ(strip->GetUpperSwitchDriver(), nullptr);
    EXPECT_EQ(strip->GetLowerSwitchDriver(), nullptr);
    EXPECT_EQ(strip->GetUpperLEDDriver(), nullptr);
    EXPECT_EQ(strip->GetLowerLEDDriver(), nullptr);
    EXPECT_NE(strip->GetLCDScreenDriver(), nullptr);
    EXPECT_TRUE(Exists("SB Sim NR2 " + Numbered(Unit::CONTINUOUS_CTLR, 1)));
    EXPECT_TRUE(Exists("SB Sim NR2 " + Numbered(Unit::CONTINUOUS_CTLR, 2)));
    EXPECT_EQ(strip->GetMainController()->GetDriver()->netObjectName(),
              QString::fromStdString("Un SB Sim NR2 " + Numbered(Unit::CONTINUOUS_CTLR, 1)));
    EXPECT_TRUE(Exists("SB Sim NR2 " + Numbered(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, 1)));
    EXPECT_FALSE(Exists("SB Sim NR2 " + Numbered(GPIO::UNIT_SOFT_SWITCH, 1)));
    EXPECT_FALSE(Exists(std::string("SB Sim NR2 ") + Unit::BRIGHTNESS_SWITCH));
    // The NR2 does have a utility strip, though with empty lists and no dimmer key, whereas the
    // NRGP9 and an unknown model have none at all. Code that handles all models needs both checks:
    // the strip for null, then its contents.
    ASSERT_NE(widget->GetUtilityStrip(), nullptr);
    EXPECT_TRUE(widget->GetUtilityStrip()->GetLayerSwitchDrivers().empty());
    EXPECT_TRUE(widget->GetUtilityStrip()->GetLayerLEDDrivers().empty());
    EXPECT_EQ(widget->GetUtilityStrip()->GetDimmerSwitchDriver(), nullptr);
}

TEST_F(IPCtlrSimWidgetTest, AnNRGP9HasEightKeysAndLampsAndItsBrightnessOnly)
{
    auto widget = Make(IPCTLR_TYPE_NRGP9, {710, 200}, 1.0f, "SB Sim NRG9 ");
    for (int n = 1; n <= 8; ++n)
    {
        EXPECT_TRUE(Exists("SB Sim NRG9 " + Numbered(GPIO::UNIT_SOFT_SWITCH, n))) << n;
        EXPECT_TRUE(Exists("SB Sim NRG9 " + Numbered(GPIO::UNIT_SOFT_LED, n))) << n;
        EXPECT_FALSE(Exists("SB Sim NRG9 " + Numbered(IPControllerScreenProtocol::SCREEN_OBJECT_NAME_FORMAT, n)));
    }
    EXPECT_FALSE(Exists("SB Sim NRG9 " + Numbered(GPIO::UNIT_SOFT_SWITCH, 9)));
    EXPECT_EQ(widget->GetUtilityStrip(), nullptr);
    EXPECT_TRUE(Exists(std::string("SB Sim NRG9 ") + Unit::BRIGHTNESS_OBJECT));
    // Strip 2's lamp is LED 03, on its lower LED.
    cIPCtlrSimChannelStripBackend *strip = widget->GetChannelStrips()->at(2);
    // On this model a strip's input key is its upper switch and its output lamp its lower LED, so
    // the upper LED is null. Strip index 2 maps to LED 3 because the object numbers start at 1.
    EXPECT_EQ(strip->GetUpperLEDDriver(), nullptr);
    EXPECT_EQ(strip->GetLowerLEDDriver()->netObjectName(),
              QString::fromStdString("Un SB Sim NRG9 " + Numbered(GPIO::UNIT_SOFT_LED, 3)));
    QQuickItem *lamp = Item(*widget, "Lamp 2");
    ASSERT_NE(lamp, nullptr);
    // The driver is set directly, as if the unit had been told to light the lamp; the events are
    // then run so that the scene has taken up the value before a frame is grabbed.
    strip->GetLowerLEDDriver()->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(CentreColour(*widget, lamp), QColor(46, 204, 113));
}

TEST_F(IPCtlrSimWidgetTest, AModelThatIsNotSimulatedIsTracedAndEmpty)
{
    // The collector must exist before the widget, since the trace is written during construction.
    // At least one trace is asked for, not exactly one, so that a second place noticing the
    // unknown model does no harm.
    cTraceCollector traces;
    auto widget = Make(3, {510, 410}, 1.0f, "SB Sim X ");
    EXPECT_GE(traces.Count("Unknown app type: 3"), 1);
    EXPECT_EQ(widget->GetChannelStrips()->count(), 0);
    EXPECT_EQ(widget->GetUtilityStrip(), nullptr);
    EXPECT_EQ(widget->GetBrightnessDriver(), nullptr);
    // No scene is loaded for an unknown model, so anything that uses rootObject() has to allow for
    // null.
    EXPECT_EQ(widget->rootObject(), nullptr);
}

TEST_F(IPCtlrSimWidgetTest, ALitKeyShowsItsLEDColourAndAnUnlitOneGrey)
{
    for (const float factor : {1.0f, 1.5f})
    {
        auto widget = Make(IPCTLR_TYPE_NR5, {510, 410}, factor, "SB Sim NR5 ");
        QQuickItem *lit = Item(*widget, "UpperKey 0");
        QQuickItem *unlit = Item(*widget, "UpperKey 1");
        QQuickItem *screen = Item(*widget, "Screen 0");
        ASSERT_NE(lit, nullptr);
        ASSERT_NE(unlit, nullptr);
        ASSERT_NE(screen, nullptr);
        widget->GetChannelStrips()->at(0)->GetUpperLEDDriver()->setValue(1);
        QCoreApplication::processEvents();
        EXPECT_EQ(CentreColour(*widget, lit), QColor(255, 69, 74)) << factor;
        // The exact shade is left open: equal red, green and blue make it a grey, and the limits
        // keep it clear of both black and white. Key 1 was never given a value, so this also shows
        // that lighting key 0 does not spill over to its neighbour.
        const QColor grey = CentreColour(*widget, unlit);
        EXPECT_EQ(grey.red(), grey.green());
        EXPECT_EQ(grey.green(), grey.blue());
        EXPECT_LT(grey.red(), 200);
        EXPECT_GT(grey.red(), 40);
        EXPECT_EQ(CentreColour(*widget, screen), QColor(31, 31, 31));
        // A key's press reaches its driver, and its release.
        cQtBooleanSwitchDriver *key = widget->GetChannelStrips()->at(0)->GetUpperSwitchDriver();
        // The press is sent to the widget in its own coordinates, which are those of the scene.
        // QTest delivers it before returning, so the driver's value can be read on the next line
        // without running events.
        const QPointF centre = lit->mapToScene(QPointF(lit->width() / 2, lit->height() / 2));
        QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        EXPECT_TRUE(key->GetValue());
        QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        EXPECT_FALSE(key->GetValue());
    }
}

TEST_F(IPCtlrSimWidgetTest, PanelsStripsAndLEDsShowTheirColoursAsTheyAreWithoutWarnings)
{
    for (const float factor : {1.0f, 1.5f})
        for (const sSize &m : SIZES)
        {
            // Installed before the widget is made, because most complaints of a scene come while
            // it loads.
            cSceneWarnings warnings;
            auto widget = Make(m.mModel, m.mSize, factor, "SB Sim Colour ");
            ASSERT_NE(widget->rootObject(), nullptr);
            EXPECT_DOUBLE_EQ(widget->GetBrightnessDriver()->property("brightnessValue").toDouble(), 1.0);
            const QImage image = widget->grabFramebuffer();
            // A point just inside the panel's corner, outside the strips at either factor, so it
            // shows the bare panel.
            EXPECT_EQ(image.pixelColor(1, 1), QColor(9, 10, 11)) << m.mModel << " at " << factor;
            QQuickItem *strip = Item(*widget, "Strip 0");
            ASSERT_NE(strip, nullptr) << m.mModel;
            // 15 per cent in from the left at half height has to meet the strip's bare body on all
            // four models. A layout change that puts a control there fails this check although the
            // colour itself is right.
            const QPointF body = strip->mapToScene(QPointF(strip->width() * 0.15, strip->height() * 0.5));
            EXPECT_EQ(image.pixelColor(body.toPoint()), QColor(21, 24, 22)) << m.mModel << " at " << factor;
            EXPECT_NEAR(strip->property("radius").toDouble(), strip->width() * 0.075, 0.01);
            // Asked after the grab, so that warnings raised by the first drawing count along with
            // those from loading.
            EXPECT_TRUE(cSceneWarnings::Caught().isEmpty()) << cSceneWarnings::Caught().join('\n').toStdString();
        }

    // Each LED code on a key, and on a GPIO unit's lamp.
    struct sLed
    {
        int mCode;
        QColor mColour;
    };
    // Code 0 is not in the list because keys and lamps differ there: an unlit key is a lighter
    // grey, above 40 as the lit key test asks, while a lamp that is off is 30. With code 9 both
    // show 30.
    const sLed leds[] = {{1, {255, 69, 74}},   {2, {46, 204, 113}}, {3, {245, 215, 110}},
                         {4, {68, 108, 179}},  {5, {200, 80, 200}}, {6, {78, 205, 196}},
                         {7, {255, 255, 255}}, {9, {30, 30, 30}}};
    // Both widgets live at the same time, so they need different prefixes; under a shared one the
    // names of their keys, LEDs and rotaries would collide.
    auto nr5 = Make(IPCTLR_TYPE_NR5, {510, 410}, 1.0f, "SB Sim Colour ");
    auto gpio = Make(IPCTLR_TYPE_NRGP9, {710, 200}, 1.0f, "SB Sim Colour G ");
    QQuickItem *key = Item(*nr5, "LowerKey 2");
    QQuickItem *lamp = Item(*gpio, "Lamp 4");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(lamp, nullptr);
    for (const sLed &led : leds)
    {
        // The names in the scene count from 0 like the strips, so "LowerKey 2" belongs to strip 2
        // and "Lamp 4" to strip 4.
        nr5->GetChannelStrips()->at(2)->GetLowerLEDDriver()->setValue(led.mCode);
        gpio->GetChannelStrips()->at(4)->GetLowerLEDDriver()->setValue(led.mCode);
        QCoreApplication::processEvents();
        EXPECT_EQ(CentreColour(*nr5, key), led.mColour) << led.mCode;
        EXPECT_EQ(CentreColour(*gpio, lamp), led.mColour) << led.mCode;
    }
    // An output that is off is dark grey.
    gpio->GetChannelStrips()->at(4)->GetLowerLEDDriver()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(CentreColour(*gpio, lamp), QColor(30, 30, 30));
}

TEST_F(IPCtlrSimWidgetTest, AGPIOUnitMarksItsRowsAndItsInputKeysShowTheirState)
{
    for (const float factor : {1.0f, 1.5f})
    {
        auto widget = Make(IPCTLR_TYPE_NRGP9, {710, 200}, factor, "SB Sim NRG9 ");
        QQuickItem *inLabel = nullptr;
        QQuickItem *outLabel = nullptr;
        QStringList numbers;
        for (QQuickItem *item : AllItems(widget->rootObject()))
        {
            // An item without a text property gives an invalid variant, which reads as an empty
            // string, so any item may be asked. Texts on items without an object name are taken
            // for strip numbers; a new unnamed label in the scene would land in that list and
            // break the comparison below.
            const QString text = item->property("text").toString();
            if (text == "In")
                inLabel = item;
            else if (text == "Out")
                outLabel = item;
            else if (item->objectName().isEmpty() && !text.isEmpty())
                numbers.append(text);
        }
        ASSERT_NE(inLabel, nullptr);
        ASSERT_NE(outLabel, nullptr);
        // y() is relative to the parent, so these figures hold while the labels sit directly in
        // the root. The row "In" is measured from the top, 65 at factor 1 and 97.5 at 1.5; "Out"
        // is measured from its lower edge to the bottom of the panel.
        EXPECT_NEAR(inLabel->y(), 65 * factor, 0.5);
        EXPECT_NEAR(widget->rootObject()->height() - (outLabel->y() + outLabel->height()), 25 * factor, 0.5);
        EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        // The strips stand to the right, the labels on their left.
        QQuickItem *first = Item(*widget, "Strip 0");
        QQuickItem *last = Item(*widget, "Strip 7");
        EXPECT_GT(first->x(), outLabel->x() + outLabel->width());
        EXPECT_NEAR(widget->rootObject()->width() - (last->x() + last->width()), 4 * factor, 1.0);

        QQuickItem *input = Item(*widget, "InputKey 0");
        ASSERT_NE(input, nullptr);
        EXPECT_NEAR(input->width(), 58 * factor, 0.01);
        EXPECT_NEAR(input->height(), 36 * factor, 0.01);
        // Taken before the press to have something to compare with. Each colour is read from a
        // newly drawn frame, so the pressed look needs no extra round of events.
        const QColor released = CentreColour(*widget, input);
        const QPointF centre = input->mapToScene(QPointF(input->width() / 2, input->height() / 2));
        QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        cQtBooleanSwitchDriver *driver = widget->GetChannelStrips()->at(0)->GetUpperSwitchDriver();
        EXPECT_TRUE(driver->GetValue());
        const QColor pressed = CentreColour(*widget, input);
        QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        EXPECT_FALSE(driver->GetValue());
        // Compares the two states with each other, not with fixed colours. Lightness runs from 0
        // to 255: a released key at 200 needs a pressed one below 140.
        EXPECT_LT(pressed.lightness() + 60, released.lightness()) << "a pressed input is not darker";
    }
}

TEST_F(IPCtlrSimWidgetTest, TheScreenShowsItsDriversTexts)
{
    auto widget = Make(IPCTLR_TYPE_NR5, {510, 410}, 1.0f, "SB Sim NR5 ");
    cQtSignalSlotLCDScreenDriver *driver = widget->GetChannelStrips()->at(3)->GetLCDScreenDriver();
    ASSERT_NE(driver, nullptr);
    driver->SetMidAreaText2("Snare");
    driver->SetSouthWidgetType(LCD_SOUTH_WIDGET_PAN);
    QCoreApplication::processEvents();
    QQuickItem *screen = Item(*widget, "Screen 3");
    ASSERT_NE(screen, nullptr);
    bool shown = false;
    bool pan = false;
    // The search stays inside screen 3, so a "Pan" on another strip can't satisfy it. Visibility
    // is part of the test because an item may hold its text while its widget type is not the
    // chosen one.
    for (QQuickItem *item : AllItems(screen))
    {
        const QString text = item->property("text").toString();
        shown = shown || (text == "Snare" && item->isVisible());
        pan = pan || (text == "Pan" && item->isVisible());
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pan);
}

TEST_F(IPCtlrSimWidgetTest, WithLatchingOnThePushSwitchTakesTheMainRotaryFromAScreenRotary)
{
    auto widget = Make(IPCTLR_TYPE_NR5, {510, 410}, 1.0f, "SB Sim NR5 ");
    cIPCtlrSimChannelStripBackend *strip = widget->GetChannelStrips()->at(0);
    cQMLContinuousControllerBackend *main = strip->GetMainController();
    cQMLContinuousControllerBackend *shift = strip->GetShiftController();

    // Latching off: pressing changes nothing.
    main->requestToggleExternalControl();
    // requestToggleExternalControl() does what a screen rotary does when it takes or releases a
    // control. Fatal, because the checks that follow mean nothing unless the main rotary is
    // connected to begin with.
    ASSERT_TRUE(main->IsDisplayedAsConnected());
    strip->GetPushSwitchDriver()->setValue(true);
    EXPECT_TRUE(main->IsDisplayedAsConnected());
    strip->GetPushSwitchDriver()->setValue(false);
    EXPECT_TRUE(main->IsDisplayedAsConnected());

    // Latching on: pressing lets the main rotary go.
    strip->GetLatchingSwitchDriver()->setValue(true);
    // Switching latching on has already let the main rotary go, so this toggle connects it again.
    // Had it stayed connected, the same call would have released it and the assertion would fail.
    main->requestToggleExternalControl();
    ASSERT_TRUE(main->IsDisplayedAsConnected()) << "a latching change disconnects it first";
    strip->GetPushSwitchDriver()->setValue(true);
    EXPECT_FALSE(main->IsDisplayedAsConnected());

    // The shift rotary taken by a screen rotary while released: the switch
    // follows it to pressed; a latching change lets it go.
    strip->GetPushSwitchDriver()->setValue(false);
    // With latching on, the switch position and the connected rotary go together: released means
    // main, pressed means shift. Here the rotary changes first and the switch has to follow, the
    // reverse of the press above.
    shift->requestToggleExternalControl();
    EXPECT_TRUE(shift->IsDisplayedAsConnected());
    EXPECT_TRUE(strip->GetPushSwitchDriver()->GetValue());
    strip->GetLatchingSwitchDriver()->setValue(false);
    EXPECT_FALSE(shift->IsDisplayedAsConnected());
    EXPECT_FALSE(main->IsDisplayedAsConnected());
}

TEST_F(IPCtlrSimWidgetTest, TheScreensMeterFaderAndSlidersFillAsTheirValuesSay)
{
    auto widget = Make(IPCTLR_TYPE_NR2, {190, 280}, 1.5f, "SB Sim NR2 ");
    cQtSignalSlotLCDScreenDriver *driver = widget->GetChannelStrips()->at(0)->GetLCDScreenDriver();
    ASSERT_NE(driver, nullptr);
    // The screen's own colour is asked from the driver, so the unlit part of the meter is compared
    // with whatever the default is.
    const QColor unlit = driver->getLCDDefaultColour();

    // The meter: red at the very top, yellow below, lime the rest; above the
    // value the screen's own colour.
    driver->SetEastWidgetType(LCD_EAST_WIDGET_METER);
    // At full value the samples at 1, 10 and 60 per cent from the top fall into the three colour
    // zones.
    driver->SetEastMeterWidgetValue(255);
    QCoreApplication::processEvents();
    QQuickItem *meter = Item(*widget, "Meter");
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(ColourAt(*widget, meter, 0.5, 0.01), QColor(255, 0, 0));
    EXPECT_EQ(ColourAt(*widget, meter, 0.5, 0.1), QColor(255, 255, 0));
    EXPECT_EQ(ColourAt(*widget, meter, 0.5, 0.6), QColor(0, 255, 0));
    // 128 of 255 fills about half the height from the bottom. The sample at 0.25 from the top lies
    // above the fill, the one at 0.75 within it; both keep well away from the edge near 0.5, where
    // rounding would decide.
    driver->SetEastMeterWidgetValue(128);
    QCoreApplication::processEvents();
    EXPECT_EQ(ColourAt(*widget, meter, 0.5, 0.25), unlit);
    EXPECT_EQ(ColourAt(*widget, meter, 0.5, 0.75), QColor(0, 255, 0));

    // The fader display: white from the bottom up to the value, black above.
    driver->SetEastWidgetType(LCD_EAST_WIDGET_FADER_AND_METER);
    driver->SetEastFaderWidgetValue(128);
    QCoreApplication::processEvents();
    QQuickItem *fader = Item(*widget, "FaderDisplay");
    ASSERT_NE(fader, nullptr);
    EXPECT_EQ(ColourAt(*widget, fader, 0.5, 0.75), QColor(255, 255, 255));
    EXPECT_EQ(ColourAt(*widget, fader, 0.5, 0.4), QColor(0, 0, 0));
    // Laid out by the frame just drawn: side by side, the meter still lit.
    EXPECT_LT(fader->x() + fader->width(), meter->x() + 0.5);
    EXPECT_EQ(ColourAt(*widget, meter, 0.5, 0.75), QColor(0, 255, 0));

    // Gain fills red from the left; pan yellow from the centre towards its side.
    driver->SetSouthWidgetType(LCD_SOUTH_WIDGET_GAIN);
    // Half the range fills the left half, so a quarter across is red and three quarters is not.
    // The second check takes any other colour and so does not depend on the slider's background.
    driver->SetSouthGainWidgetValue(128);
    QCoreApplication::processEvents();
    QQuickItem *slider = Item(*widget, "Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(ColourAt(*widget, slider, 0.25, 0.5), QColor(255, 0, 0));
    EXPECT_NE(ColourAt(*widget, slider, 0.75, 0.5), QColor(255, 0, 0));
    driver->SetSouthWidgetType(LCD_SOUTH_WIDGET_PAN);
    // Pan starts from the middle, so -64 has to reach at least from 0.5 back to 0.375 while the
    // mirrored point 0.625 stays clear; +64 swaps the two. The same slider item serves gain and
    // pan, which is why the pointer found above is used again.
    driver->SetSouthPanWidgetValue(-64);
    QCoreApplication::processEvents();
    EXPECT_EQ(ColourAt(*widget, slider, 0.375, 0.5), QColor(255, 255, 0));
    EXPECT_NE(ColourAt(*widget, slider, 0.625, 0.5), QColor(255, 255, 0));
    driver->SetSouthPanWidgetValue(64);
    QCoreApplication::processEvents();
    EXPECT_NE(ColourAt(*widget, slider, 0.375, 0.5), QColor(255, 255, 0));
    EXPECT_EQ(ColourAt(*widget, slider, 0.625, 0.5), QColor(255, 255, 0));
}

TEST_F(IPCtlrSimWidgetTest, TheScreensMiddleLinesStandLeftInTheirOwnSizes)
{
    for (const float factor : {1.0f, 1.5f})
    {
        auto widget = Make(IPCTLR_TYPE_NR5, {510, 410}, factor, "SB Sim NR5 ");
        QQuickItem *screen = Item(*widget, "Screen 0");
        // These names are looked up in the whole widget and compared with Screen 0, which works
        // because Item() returns the first match in tree order.
        QQuickItem *first = Item(*widget, "MidText1");
        QQuickItem *second = Item(*widget, "MidText2");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const double height = screen->height();
        // A font's pixel size is a whole number, so a line may be off by up to one from its exact
        // share of the height.
        EXPECT_NEAR(first->property("font").value<QFont>().pixelSize(), height * 0.125, 1.0) << factor;
        EXPECT_NEAR(second->property("font").value<QFont>().pixelSize(), height * 0.19, 1.0) << factor;
        for (QQuickItem *line : {first, second})
        {
            EXPECT_EQ(line->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
            // The line's own x is relative to its parent; mapping it into the screen gives the
            // real distance from the screen's left edge, whatever items lie between.
            EXPECT_NEAR(line->mapToItem(screen, QPointF(0, 0)).x(), screen->width() * 0.05, 0.5) << factor;
        }
        EXPECT_LT(first->mapToItem(screen, QPointF(0, 0)).y(), second->mapToItem(screen, QPointF(0, 0)).y());
    }
}

TEST_F(IPCtlrSimWidgetTest, AnNR9FaderIsMarkedAndGlowsWhileHeldOnlyWhereNoScreenRotaryTakesIt)
{
    // Flags 0 leave out the external connection, so no screen rotary can take a fader built from
    // this data. Both stand outside the loop because the widget is built from data that points at
    // plain, which must therefore outlive it. Make() can't be used here as it passes mData.
    cControlData::cControlDataInternal plain{&mExternal, 0, TOUCHSCREEN_UNIFIED, nullptr};
    const cControlData plainData(&plain);
    for (const bool connectable : {true, false})
    {
        auto widget = std::make_unique<cIPCtlrSimWidget>(IPCTLR_TYPE_NR9, QSize(640, 430), 1.0f, "SB Sim NR9 ",
                                                         connectable ? mData : plainData, nullptr);
        QCoreApplication::processEvents();
        QQuickItem *fader = Item(*widget, "Fader 0");
        ASSERT_NE(fader, nullptr);
        std::vector<double> marks;
        QQuickItem *pointer = nullptr;
        QQuickItem *glow = nullptr;
        for (QQuickItem *item : AllItems(fader))
        {
            if (item->objectName() == "FaderMark")
                marks.push_back(item->y() + item->height() / 2);
            else if (item->objectName() == "FaderPointer")
                pointer = item;
            else if (item->objectName() == "FaderGlow")
                glow = item;
        }
        // The order of the items in the tree says nothing about which mark is higher, so the
        // centres are sorted before they are compared.
        std::sort(marks.begin(), marks.end());
        ASSERT_EQ(marks.size(), 2u);
        // A cap a quarter of the fader high has its centre at 0.125 and 0.875 of the height when
        // it is flush with either end, which is where the marks stand. Changing the cap's height
        // means moving them.
        EXPECT_NEAR(marks[0], fader->height() * 0.125, 0.5);
        EXPECT_NEAR(marks[1], fader->height() * 0.875, 0.5);
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(pointer->property("text").toString(), QStringLiteral("\u25C4"));
        EXPECT_NEAR(pointer->y() + pointer->height() / 2, fader->height() / 2, 0.5);
        ASSERT_NE(glow, nullptr);

        const QPointF centre = fader->mapToScene(QPointF(fader->width() / 2, fader->height() / 2));
        EXPECT_FALSE(glow->isVisible());
        QTest::mousePress(widget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        // A press on a connectable fader leaves the glow hidden; where no connection is possible
        // the glow shows for as long as the button is down.
        EXPECT_EQ(glow->isVisible(), !connectable) << connectable;
        QTest::mouseRelease(widget.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        EXPECT_FALSE(glow->isVisible());
    }
}

// The NR9 fader's cap is the knob picture, a dark body with a light line
// across its middle, 0.7 of the fader wide and a quarter of its height.
TEST_F(IPCtlrSimWidgetTest, AnNR9FadersCapIsTheKnobPicture)
{
    for (const float factor : {1.0f, 1.5f})
    {
        SCOPED_TRACE(factor);
        auto widget = Make(IPCTLR_TYPE_NR9, {640, 430}, factor, "SB Sim NR9 ");
        QQuickItem *fader = Item(*widget, "Fader 0");
        ASSERT_NE(fader, nullptr);
        QQuickItem *cap = nullptr;
        for (QQuickItem *item : AllItems(fader))
            if (item->objectName() == "FaderCap")
                cap = item;
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->property("source").toUrl(), QUrl(QStringLiteral("qrc:/Fader_knob.svg")));
        // The status is that of a QML Image, where 1 means ready. The picture may arrive after the
        // scene, and drawing before then would show no cap, so the colour checks further down
        // depend on this wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cap->property("status").toInt() == 1; }, WaitLimits::ConditionMs()))
            << "the picture is not ready: " << cap->property("status").toInt();
        EXPECT_NEAR(cap->width(), fader->width() * 0.7, 0.5);
        EXPECT_NEAR(cap->height(), fader->height() * 0.25, 0.5);
        // The SVG is rendered at the size it is shown at. With a fixed source size the picture
        // would be stretched and its thin line blurred at factor 1.5.
        EXPECT_EQ(cap->property("sourceSize").toSize(), QSizeF(cap->width(), cap->height()).toSize());
        QQuickItem *glow = nullptr;
        for (QQuickItem *item : AllItems(fader))
            if (item->objectName() == "FaderGlow")
                glow = item;
        ASSERT_NE(glow, nullptr);
        EXPECT_DOUBLE_EQ(glow->property("radius").toDouble(), 4.0 * fader->property("scaling").toDouble());
        // As drawn: dark above the line, the light line at half height.
        const QColor body = ColourAt(*widget, cap, 0.3, 0.25);
        const QColor line = ColourAt(*widget, cap, 0.3, 0.5);
        // The gap between the two limits, 110 and 180, leaves room for smoothing at the edges
        // while still telling the body from the line.
        EXPECT_LT(body.lightness(), 110) << body.name().toStdString();
        EXPECT_GT(line.lightness(), 180) << line.name().toStdString();
    }
}

TEST_F(IPCtlrSimWidgetTest, TheScreenRoundsTwoOppositeCornersAndKeepsTheOtherTwoSquare)
{
    auto widget = Make(IPCTLR_TYPE_NR2, {190, 280}, 1.5f, "SB Sim NR2 ");
    cQtSignalSlotLCDScreenDriver *driver = widget->GetChannelStrips()->at(0)->GetLCDScreenDriver();
    QQuickItem *screen = Item(*widget, "Screen 0");
    ASSERT_NE(screen, nullptr);
    const QColor border = driver->property("borderColour").value<QColor>();
    // One frame serves all four corners. It is drawn before the corner positions are worked out,
    // so that the screen already has its final place.
    const QImage image = widget->grabFramebuffer();
    // One pixel in from each corner: the border where the corner is square,
    // what lies behind the screen where it is rounded.
    const auto corner = [&](double x, double y) {
        return image.pixelColor(screen->mapToScene(QPointF(x, y)).toPoint());
    };
    // The extra half pixel keeps the rounded point inside the screen: for one 100 wide at scene
    // position 0, 98.5 rounds to 99, the last column.
    const double right = screen->width() - 1.5;
    const double bottom = screen->height() - 1.5;
    // Top right and bottom left are square, top left and bottom right rounded. The rounded ones
    // are just asked not to show the border colour, since what lies behind them is not the
    // screen's own.
    EXPECT_EQ(corner(right, 1), border);
    EXPECT_EQ(corner(1, bottom), border);
    EXPECT_NE(corner(1, 1), border);
    EXPECT_NE(corner(right, bottom), border);
}
