// The drivers as QML creates them: bound by name, they move a linked
// object's parameter and follow it.
#include "JTNet/Core/SwitchObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace
{
// Registers the QML types before the first test of this fixture runs. The base class has the core
// running by then, so a driver can create its net object as soon as QML names it.
class QmlDriversTest : public cDriverCoreTest
{
protected:
    void SetUp() override
    {
        cDriverCoreTest::SetUp();
        // The static initializer runs once per process, although SetUp runs for each test.
        static const bool registered = [] {
            RegisterQmlDriverTypes();
            return true;
        }();
        (void)registered;
    }
};

TEST_F(QmlDriversTest, QmlItemsNameTheirDriversAndFollowTheNetwork)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nimport JTDrivers 1.0\n"
                      "Item {\n"
                      "  property QtObject fader: QtSignalSlotContinuousControllerDriver { netObjectName: 'Qml Fader' }\n"
                      "  property QtObject mute: QtSignalSlotSwitchDriver { netObjectName: 'Qml Mute' }\n"
                      "  property QtObject flag: QtBooleanSwitchDriver { netObjectName: 'Qml Flag' }\n"
                      "  property QtObject mode: QtIntegerSwitchDriver { netObjectName: 'Qml Mode' }\n"
                      "  property QtObject meter: QtSignalSlotMeterDriver { netObjectName: 'Qml Meter' }\n"
                      "  property real faderPosition: fader.value\n"
                      "  property bool muted: mute.value\n"
                      "  property int faderMax: fader.max\n"
                      "  property real meterBottom: meter.bottomOfMeter\n"
                      "  function press() { mute.setValue(true); fader.setValue(0.25) }\n"
                      "}",
                      QUrl());
    // The root owns the items created with it, so resetting it later destroys the drivers too. A
    // QML error gives null, and the component's error text then explains the failure.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    for (const char *name : {"Qml Fader", "Qml Mute", "Qml Flag", "Qml Mode", "Qml Meter"})
        EXPECT_NE(HandleOf(name), 0xFFFF) << name;
    EXPECT_EQ(root->property("faderMax").toInt(), 0xFFFF);
    EXPECT_EQ(root->property("meterBottom").toInt(), -15360);

    // Linked in both directions: the listener hears the switch, and the switch takes a message
    // that comes from the listener.
    LinkToListener("Qml Mute", cSwitchObject::M_SWITCH_VALUE, false, true);
    // This tick records the current value, so the press is what the next one finds changed.
    ASSERT_TRUE(cCoreRunner::Tick());
    mListener->Clear();
    QMetaObject::invokeMethod(root.get(), "press");
    // The binding has already followed the setter, before a tick has sent anything.
    EXPECT_TRUE(root->property("muted").toBool());
    ASSERT_TRUE(cCoreRunner::Tick());
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, std::vector<UBYTE>{1});

    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Qml Fader"), 0x1000, {0x80, 0x00}));
    // The press left the fader at 0.25, so the wait cannot end early. 0x8000 of 0xFFFF is about
    // 0.500008, which passes 0.49.
    ASSERT_TRUE(WaitOnGuiThread([&] { return root->property("faderPosition").toDouble() > 0.49; }));
    ASSERT_TRUE(cCoreRunner::Post(HandleOf("Qml Mute"), 0x1000, {0}, mListener->GetHandle()));
    // The press had set the switch, so false can only come from the posted 0.
    ASSERT_TRUE(WaitOnGuiThread([&] { return !root->property("muted").toBool(); }));

    root.reset();
    EXPECT_EQ(HandleOf("Qml Fader"), 0xFFFF) << "the item's driver takes its object with it";
}
} // namespace
