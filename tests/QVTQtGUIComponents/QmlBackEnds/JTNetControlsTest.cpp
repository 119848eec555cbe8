// The controls bound by object name: what a click, a drag or a meter
// message does between the QML and a probe linked through the real
// system builder; and the list selection over a list back end.
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QmlControlSupport.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "JTNet/Core/JTNetMessage.h"
#include "Support/WaitLimits.h"

#include <QFont>
#include <QSignalSpy>

#include <functional>

namespace
{
class JTNetControlsTest : public cDriverCoreTest
{
protected:
    // A control may send several messages, and the last one holds its final state. With nothing
    // received the result is empty, so a missing message fails the comparison instead of reading
    // back() of an empty vector.
    static std::vector<UBYTE> LastPayload(const std::vector<sReceived> &received)
    {
        return received.empty() ? std::vector<UBYTE>{} : received.back().mPayload;
    }
};

TEST_F(JTNetControlsTest, ProbeKeySendsItsStateOnAClick)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                            "  JTNetButton { objectName: 'key'; width: 100; height: 50; netObjectName: 'Probe Key' } }"));
    ASSERT_NE(HandleOf("Probe Key"), 0xFFFF);
    EXPECT_NE(window.Find("key")->findChild<QObject *>("driver"), nullptr);
    LinkToListener("Probe Key", 0x1000, false, true);
    ASSERT_TRUE(cCoreRunner::Tick());
    // Cleared after a tick, so anything sent because of the link itself is not taken for the
    // click's message.
    mListener->Clear();
    window.Click(QPoint(50, 25));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(LastPayload(mListener->Take()), std::vector<UBYTE>{1});
    EXPECT_TRUE(window.Find("key")->property("on").toBool());
}

TEST_F(JTNetControlsTest, FaderSendsItsValueWhileDragged)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                            "  JTNetFader { objectName: 'fader'; width: 40; height: 300; netObjectName: 'Probe Fader' } }"));
    LinkToListener("Probe Fader", 0x1000);
    ASSERT_TRUE(cCoreRunner::Tick());
    mListener->Clear();
    window.Press(QPoint(20, 280));
    // Moves up from the press at 280 to 160 in steps of 4, 120 pixels in all.
    for (int y = 276; y >= 160; y -= 4)
        window.Move(QPoint(20, y));
    ASSERT_TRUE(cCoreRunner::Tick());
    // Taken before the release, which proves that the value goes out during the drag and not only
    // at its end.
    const std::vector<UBYTE> during = LastPayload(mListener->Take());
    window.Release(QPoint(20, 160));
    ASSERT_EQ(during.size(), 2u) << "sent before the release";
    // The value travels as two bytes, high byte first. The size check above has to be an ASSERT
    // because both are indexed here.
    const int word = (during[0] << 8) | during[1];
    // 120 of 240 pixels of travel is half of 0xFFFF. One pixel is worth about 273, so the
    // tolerance of 0x200 allows a little under two pixels.
    EXPECT_NEAR(word, 120.0 / 240 * 0xFFFF, 0x200);
}

TEST_F(JTNetControlsTest, RotaryFollowsTheNetworkAndStoresItsDrag)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                            "  JTNetRotary { objectName: 'rotary'; x: 100; y: 100; width: 100; height: 100;"
                            " enableMouseControl: true; netObjectName: 'Probe Rotary' } }"));
    auto *rotary = window.Find("rotary");
    // 0x8000 of 0xFFFF is just over one half. On a sweep from -135 to +135 degrees that is an
    // angle of about 0.002, inside the 0.01 waited for below.
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Probe Rotary"), 0x1000, {0x80, 0x00}));
    // The value arrives by a queued signal; the alias reads the driver at once.
    ASSERT_TRUE(WaitOnGuiThread([&] { return std::abs(rotary->property("angle").toDouble()) < 0.01; }));
    EXPECT_EQ(rotary->property("currentNetworkValue").toInt(), 0x8000);
    window.Drag(QPoint(150, 150), QPoint(190, 150)); // 40 degrees up
    // From the middle, 40 degrees up gives (40 + 135) / 270, about 0.648.
    EXPECT_NEAR(rotary->property("currentValue").toDouble(), (40.0 + 135) / 270, 0.001);
}

TEST_F(JTNetControlsTest, FactoryMeterMasksByTheProbesMeterValues)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { width: 400; height: 400\n"
                            "  JTNetFactoryMeter { objectName: 'meter'; height: 100; netObjectName: 'Probe Meter' } }",
                            {{QStringLiteral("analogueAllignment"), 0}}));
    auto *meter = window.Find("meter");
    ASSERT_NE(meter, nullptr);
    // Levels are in 1/256 dB: -7680 is -30 dB and 4608 is +18 dB, a range of 48 dB.
    EXPECT_EQ(meter->property("min").toInt(), -7680);
    EXPECT_EQ(meter->property("max").toInt(), 4608);
    auto *driver = meter->property("driverAlias").value<QObject *>();
    ASSERT_NE(driver, nullptr);
    // In the same units, -1.5 dB for each step.
    EXPECT_EQ(driver->property("decayStep").toInt(), -384);
    QueueControlLink("Driver Test Listener", 0x1000, "Probe Meter", 0x1001, false, false, false);
    // The link has to be in place before the levels are published, or they would have no receiver.
    ASSERT_TRUE(cCoreRunner::Settle());
    {
        // Held only while the message is filled and published; the end of the block releases it
        // before Settle runs.
        cSyscallPollLocker lock;
        cJTNetMessage levels(4);
        levels.SetLength(4);
        // The casts keep the bit pattern of the negative level, so -1536 is stored as 0xFA00. The
        // value takes bytes 0 and 1, the peak bytes 2 and 3.
        levels.SetDataBufferUWORD(UWORD(SWORD(-1536)), 0); // -6 dB: 0.5 of -30..+18
        levels.SetDataBufferUWORD(UWORD(SWORD(0)), 2);    // peak at 0 dB: 0.625
        mListener->Publish(0x1000, levels);
    }
    ASSERT_TRUE(cCoreRunner::Settle());
    auto *peakMask = meter->findChild<QQuickItem *>("peakMask");
    auto *valueMask = meter->findChild<QQuickItem *>("valueMask");
    // The masks cover what is not lit, so full height means a dark meter. They move only once the
    // wait below lets the GUI thread run.
    EXPECT_EQ(peakMask->height(), 100.0) << "nothing lit before the first levels";
    ASSERT_TRUE(WaitOnGuiThread([&] { return peakMask->height() < 99; }));
    // The peak at 0.625 leaves the top 37.5 of 100 pixels covered.
    EXPECT_NEAR(peakMask->height(), 37.5, 0.01);
    // The second mask starts one pixel lower, which leaves a one pixel line lit at the peak. It
    // ends at 38.5 + 11.5 = 50, where the value of 0.5 begins.
    EXPECT_NEAR(valueMask->y(), 38.5, 0.01);
    EXPECT_NEAR(valueMask->height(), 11.5, 0.01);
}

TEST_F(JTNetControlsTest, ListSelectionOpensItsPopupAndSetsTheIndex)
{
    // Both back ends are given its address, so it is declared before them and destroyed after
    // them.
    cControlData::cControlDataInternal internal{nullptr, 0, 0, nullptr};
    cQMLListBoxBackend backend("Probe Mode", {"Gate", "Ducker", "Expander"}, {0, 1, 2}, cControlData(&internal));
    cQMLListBoxBackend unnamed(nullptr, {"One"}, {0}, cControlData(&internal));
    // Declared after the back ends, so the scene that refers to them is destroyed first.
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load("Item { id: scene; width: 400; height: 400\n"
                            "  ListSelectionWidget { objectName: 'list'; x: 10; y: 10; driver: listBackend;"
                            " popupParent: scene }\n"
                            "  ListSelectionWidget { objectName: 'bare'; x: 10; y: 60; driver: bareBackend;"
                            " popupParent: scene } }",
                            {{QStringLiteral("listBackend"), QVariant::fromValue<QObject *>(&backend)},
                             {QStringLiteral("bareBackend"), QVariant::fromValue<QObject *>(&unnamed)}}));
    auto *list = window.Find("list");
    auto *bare = window.Find("bare");
    // The popups may appear only after Load has returned, so the test waits for both before
    // looking inside them.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return list->property("popup").value<QObject *>() != nullptr &&
               bare->property("popup").value<QObject *>() != nullptr;
    }, WaitLimits::ConditionMs()));
    // The list's object name is made from the name of its back end; a null name leaves just "Popup
    // ListBox".
    auto *popupList = window.Find("Popup ListBox for Probe Mode");
    ASSERT_NE(popupList, nullptr);
    EXPECT_NE(window.Find("Popup ListBox"), nullptr) << "the list of a driver without a name";
    auto *popup = qobject_cast<QQuickItem *>(list->property("popup").value<QObject *>());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(list->findChild<QQuickItem *>("listSelectionText")->property("text").toString(), QString("Gate"));

    // In scene coordinates, 10 and 15 pixels inside the first widget, which stands at 10, 10.
    window.Click(QPoint(20, 25));
    ASSERT_TRUE(popup->isVisible());
    // The rows, top to bottom: click the third.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupList->height() > 0; }, WaitLimits::ConditionMs()));
    // A row's text is as large as the selection's own.
    QList<QQuickItem *> rowTexts;
    // Walks the visual tree, because items made for a view's rows need not be QObject children
    // that findChild would reach. A std::function lets the lambda call itself.
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems())
        {
            if (child->objectName() == QLatin1String("listItemText"))
                rowTexts.append(child);
            collect(child);
        }
    };
    collect(popupList);
    // Without this count the font loop below would pass on an empty list.
    ASSERT_EQ(rowTexts.size(), 3);
    const QFont shown = list->findChild<QQuickItem *>("listSelectionText")->property("font").value<QFont>();
    for (QQuickItem *text : rowTexts)
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), shown.pixelSize());
    // Three equal rows: the third spans 4/6 to 6/6 of the height, so its centre is at 5/6.
    const QPointF rowCentre = popupList->mapToScene(QPointF(popupList->width() / 2, popupList->height() * 5 / 6));
    window.Move(rowCentre.toPoint());
    window.Click(rowCentre.toPoint());
    EXPECT_FALSE(popup->isVisible());
    // The index is set by the time the click returns, while the text shown may follow later and is
    // waited for.
    EXPECT_EQ(backend.GetCurrentIndex(), 2);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list->findChild<QQuickItem *>("listSelectionText")->property("text").toString() == "Expander"; },
        WaitLimits::ConditionMs()));
}
} // namespace
