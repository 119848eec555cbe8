// What the header delegates and grid cells of the safes screens read: the
// header and node properties bound in QML on the program's shared engine,
// following a fold made through the header's invokable slots.
#include "SafesArea.h"

#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "Support/QmlEngineTeardown.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <memory>

namespace SceneSafeHeaderQmlTest
{
// header and member are not declared in the snippet. They resolve by name through the context the
// component is created in, so both have to be set before create(). tap() calls through the
// meta-object, so toggleFolded() has to stay callable from QML.
const char DELEGATE[] = R"(
import QtQuick 2.12
Item {
    property int line: header.offset
    property int span: header.rowCount
    property bool folded: header.folded
    property bool shown: member.visible
    property string caption: header.displayName
    property bool group: header.hasChildren()
    property int state: member.onGS
    property bool present: member.exists
    property int members: header.children.length
    function tap() { header.toggleFolded() }
}
)";

TEST(SceneSafeHeaderQml, DelegateBindingsFollowAFoldMadeFromQml)
{
    QObject owner;
    auto *before = new SafesArea::cColumnHeader("Level", 0, &owner);
    auto *member = new SafesArea::cColumnHeader("Aux 1 On", 1, &owner);
    auto *sends = new SafesArea::cColumnHeader("Aux 1 Sends", 2, &owner);
    auto *group = new SafesArea::cColumnHeader("Aux 1", NodeList{member, sends}, &owner);
    auto *root = new SafesArea::cColumnHeader("All Columns", NodeList{before, group}, &owner);
    SetupHeaderTree(root);
    SafesArea::RunPosted();

    // The child context keeps the two names off the root context, which everything else on the
    // shared engine also sees.
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    QQmlContext context(engine->rootContext());
    context.setContextProperty("header", group);
    context.setContextProperty("member", member);
    QQmlComponent component(engine);
    component.setData(DELEGATE, QUrl("qrc:/SceneSafeHeaderQmlTest.qml"));
    // Declared after the context and the component, the item is destroyed before either, while its
    // bindings can still resolve.
    std::unique_ptr<QObject> item(component.create(&context));
    ASSERT_TRUE(item) << qPrintable(component.errorString());

    EXPECT_EQ(item->property("line").toInt(), 1);
    EXPECT_EQ(item->property("span").toInt(), 1);
    EXPECT_TRUE(item->property("folded").toBool());
    EXPECT_FALSE(item->property("shown").toBool());
    EXPECT_TRUE(item->property("group").toBool());
    EXPECT_EQ(item->property("members").toInt(), 2);
    EXPECT_EQ(item->property("caption").toString(), QStringLiteral("Aux 1"));

    QMetaObject::invokeMethod(item.get(), "tap");
    EXPECT_FALSE(item->property("folded").toBool());
    EXPECT_EQ(item->property("span").toInt(), 2);
    EXPECT_TRUE(item->property("shown").toBool());
    EXPECT_EQ(sends->offset(), 2);

    // These changes have to reach the bindings synchronously, as no event loop runs before the
    // values are read back.
    group->setDisplayName("Monitor 1");
    member->setOnGS(cSceneSafeNode::Partial);
    member->setExists(false);
    EXPECT_EQ(item->property("caption").toString(), QStringLiteral("Monitor 1"));
    EXPECT_EQ(item->property("state").toInt(), int(cSceneSafeNode::Partial));
    EXPECT_FALSE(item->property("present").toBool());
}
} // namespace SceneSafeHeaderQmlTest
