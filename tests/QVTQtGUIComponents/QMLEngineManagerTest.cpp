/*
 * Exercises the QML engine that the host widgets share: the context properties and image providers
 * it offers to QML, its asynchronous incubation, and the separate contexts the widgets layer over
 * it. The engine is held by a static instance that outlives a test unless deleted, so the fixture
 * deletes it before and after. Some tests build QML text straight in the shared engine through
 * Create, others load a temporary file into a host widget. Results are mostly read back as
 * properties of the built objects, so the C++ values are checked as QML sees them.
 */
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/QtPrinters.h"
#include "Support/TestFiles.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
class QMLEngineManagerTest : public testing::Test
{
protected:
    // An engine left by an earlier test in the same process would carry its state over. With none
    // here, the first use in a test builds a new one.
    void SetUp() override { cQMLEngineManager::DeleteInstance(); }
    void TearDown() override
    {
        cQMLEngineManager::DeleteInstance();
        // The factor is static state that outlasts the engine, and other tests expect to read 1.0
        // without setting it.
        cScreenScaling::SetScalingFactor(1.0);
    }

    // Builds the QML text in the shared engine; null with the errors
    // reported when it does not build.
    std::unique_ptr<QObject> Create(const char *qml)
    {
        QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine());
        // The import is put in front here, so callers pass only the object's text, and line
        // numbers in errors count from the import line.
        component.setData(QByteArray("import QtQuick 2.15\n") + qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        // EXPECT does not end the test, so a caller still has to check for null before it uses the
        // object.
        EXPECT_NE(object, nullptr) << component.errorString().toStdString();
        return object;
    }
};

TEST_F(QMLEngineManagerTest, OneEngineUntilDeletedThenAFreshOneWithTheSameSetUp)
{
    cQMLEngineManager *first = cQMLEngineManager::Instance();
    EXPECT_EQ(cQMLEngineManager::Instance(), first);
    QQmlEngine *engine = first->GetEngine();
    ASSERT_NE(engine, nullptr);
    // From here on first and engine must be treated as dangling. The new engine is not compared
    // with the old address, since the allocator may hand out the same one again.
    cQMLEngineManager::DeleteInstance();
    QQmlEngine *fresh = cQMLEngineManager::Instance()->GetEngine();
    ASSERT_NE(fresh, nullptr);
    for (const char *provider : {"graphicsfactory", "fximages", "processingimages"})
        EXPECT_NE(fresh->imageProvider(QString::fromLatin1(provider)), nullptr) << provider;
    // A missing context property comes back as an invalid QVariant, which reads as false, so this
    // checks both that it exists and that it is true.
    EXPECT_TRUE(fresh->rootContext()->contextProperty(QStringLiteral("_editor")).toBool());
}

TEST_F(QMLEngineManagerTest, QmlReadsTheSharedPropertiesAndFollowsScaling)
{
    cScreenScaling::SetScalingFactor(1.5);
    std::unique_ptr<QObject> object = Create(
        "QtObject {\n"
        "  property bool editor: _editor\n"
        "  property color blocking: _blockingLayerColour\n"
        "  property color tft: _tftActiveColour\n"
        "  property color soundCheck: _virtualSoundCheckColour\n"
        "  property real scaling: _screenScalingFactor\n"
        "  property real fontScaling: _fontScalingFactor\n"
        "}\n");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->property("editor").toBool());
    EXPECT_EQ(object->property("blocking").value<QColor>(), QColor(25, 25, 25, 170));
    EXPECT_EQ(object->property("tft").value<QColor>(), QColor(247, 173, 52, 255));
    EXPECT_EQ(object->property("soundCheck").value<QColor>(), QColor(255, 90, 0, 255));
    EXPECT_DOUBLE_EQ(object->property("scaling").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(object->property("fontScaling").toDouble(), 1.5);

    cScreenScaling::SetScalingFactor(1.25);
    // The object is still the one built at 1.5. Its bindings have to re-evaluate in place, without
    // the QML being built again.
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
    EXPECT_DOUBLE_EQ(object->property("scaling").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(object->property("fontScaling").toDouble(), 1.25);
}

TEST_F(QMLEngineManagerTest, FactoryImagesLoadAsynchronouslyAtTheRequestedSize)
{
    testing::internal::CaptureStdout();
    std::unique_ptr<QObject> image = Create(
        "Image { source: \"image://graphicsfactory/NO_SUCH\"; sourceSize: Qt.size(12, 8) }\n");
    ASSERT_NE(image, nullptr);
    // Status 1 is Image.Ready. The picture is made on another thread and delivered through the
    // event loop, which qWaitFor keeps running. An unknown id still becomes ready, because the
    // provider answers it with an image.
    const bool ready = QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, 10000);
    // Taken before the ready check, so a timeout still ends the capture and does not swallow later
    // output.
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ready) << "status " << image->property("status").toInt();
    // No width or height is set on the Image, so its implicit size is that of the delivered
    // picture and shows that sourceSize reached the provider.
    EXPECT_EQ(image->property("implicitWidth").toReal(), 12.0);
    EXPECT_EQ(image->property("implicitHeight").toReal(), 8.0);
    EXPECT_NE(out.find("Unhandled style in cQMLFactoryImageProvider: NO_SUCH"), std::string::npos) << out;
}

TEST_F(QMLEngineManagerTest, IconImageIsReadyAtItsSourceSize)
{
    std::unique_ptr<QObject> image = Create(
        "Image { source: \"image://graphicsfactory/ICON_TICK\"; sourceSize: Qt.size(40, 40) }\n");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() == 1; }, WaitLimits::ConditionMs()))
        << "status " << image->property("status").toInt();
    EXPECT_EQ(image->property("implicitWidth").toReal(), 40.0);
    EXPECT_EQ(image->property("implicitHeight").toReal(), 40.0);
}

TEST_F(QMLEngineManagerTest, IncubationTimerRunsOnlyWhileObjectsWait)
{
    cQMLIncubationController *controller = cQMLEngineManager::Instance()->GetIncubationController();
    // A timer id of 0 means that no timer runs, as ids of started Qt timers are not 0.
    EXPECT_EQ(controller->TimerId(), 0);
    QQmlComponent component(cQQuickWidgetWithOwnContext::GetQmlEngine());
    component.setData("import QtQuick 2.15\nItem { Repeater { model: 50; Item {} } }\n", QUrl());
    // Asynchronous mode leaves the building to the engine's incubation controller instead of
    // finishing it inside create(), so work is still waiting at the next check.
    QQmlIncubator incubator(QQmlIncubator::Asynchronous);
    component.create(incubator);
    EXPECT_NE(controller->TimerId(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return incubator.isReady(); }, WaitLimits::ConditionMs()));
    // The timer has to stop by itself once nothing waits, or it would keep waking an idle program.
    EXPECT_EQ(controller->TimerId(), 0);
    // The incubator does not delete an object it has finished; that falls to the caller.
    delete incubator.object();
}

TEST_F(QMLEngineManagerTest, HostWidgetsShareTheEngine)
{
    cQQuickWidgetWithOwnContext a;
    cQQuickWidgetWithOwnContext b;
    // A plain QQuickWidget makes an engine of its own, so equality here shows that the host widget
    // was given the shared one.
    EXPECT_EQ(a.engine(), cQMLEngineManager::Instance()->GetEngine());
    EXPECT_EQ(b.engine(), a.engine());
}

TEST_F(QMLEngineManagerTest, OwnContextsKeepHostPropertiesApartAndFollowVisibility)
{
    QTemporaryDir dir;
    const QString qml = WriteFileIn(dir, QStringLiteral("View.qml"),
                                    "import QtQuick 2.15\n"
                                    "Item { width: 10; height: 10\n"
                                    "  property string host: _host\n"
                                    "  property bool shown: _visible\n"
                                    "  property real scaling: _screenScalingFactor }\n");
    cQQuickWidgetWithOwnContext first;
    cQQuickWidgetWithOwnContext second;
    EXPECT_TRUE(first.testAttribute(Qt::WA_AcceptTouchEvents));
    // Set before setSource, so the binding to _host finds a value when it is first evaluated. Both
    // widgets use the same name; in one common context the second write would replace the first.
    first.GetContext()->setContextProperty(QStringLiteral("_host"), QStringLiteral("first"));
    second.GetContext()->setContextProperty(QStringLiteral("_host"), QStringLiteral("second"));
    first.setSource(QUrl::fromLocalFile(qml));
    second.setSource(QUrl::fromLocalFile(qml));
    ASSERT_NE(first.rootObject(), nullptr);
    ASSERT_NE(second.rootObject(), nullptr);
    EXPECT_EQ(first.rootObject()->property("host").toString(), QStringLiteral("first"));
    EXPECT_EQ(second.rootObject()->property("host").toString(), QStringLiteral("second"));
    EXPECT_FALSE(first.rootObject()->property("shown").toBool());
    EXPECT_DOUBLE_EQ(first.rootObject()->property("scaling").toDouble(), 1.0);
    first.show();
    // There is no wait after show(), so _visible has to change within that call, and likewise
    // within hide() below.
    EXPECT_TRUE(first.rootObject()->property("shown").toBool());
    first.hide();
    EXPECT_FALSE(first.rootObject()->property("shown").toBool());
}

TEST_F(QMLEngineManagerTest, QmlThatDoesNotBuildLeavesTheViewEmpty)
{
    QTemporaryDir dir;
    const QString qml = WriteFileIn(dir, QStringLiteral("Broken.qml"), "import QtQuick 2.15\nItem { nonsense }\n");
    cQQuickWidgetWithOwnContext view;
    view.setSource(QUrl::fromLocalFile(qml));
    // A failed load gives no root object, so code that uses rootObject() must allow for null.
    EXPECT_EQ(view.rootObject(), nullptr);
}

// What Qt reports while a view is emptied.
QStringList gEmptiedViewReports;
// Qt takes a plain function pointer as message handler, with no room for captured state, hence the
// list at namespace scope.
void ReportWhileEmptying(QtMsgType, const QMessageLogContext &, const QString &message)
{
    gEmptiedViewReports << message;
}

TEST_F(QMLEngineManagerTest, EmptyingAViewUnloadsItsSceneAndReportsNothing)
{
    QTemporaryDir dir;
    const QString qml = WriteFileIn(dir, QStringLiteral("Scene.qml"), "import QtQuick 2.15\nItem { objectName: \"scene\" }\n");
    cQQuickWidgetWithOwnContext view;
    view.setSource(QUrl::fromLocalFile(qml));
    ASSERT_NE(view.rootObject(), nullptr);
    gEmptiedViewReports.clear();
    // Installed after the load, so only messages from the emptying are collected.
    const QtMessageHandler before = qInstallMessageHandler(ReportWhileEmptying);
    view.setSource(QUrl());
    // Put back before the checks, since a failing ASSERT returns early and would leave the handler
    // in place for later tests.
    qInstallMessageHandler(before);
    EXPECT_EQ(view.rootObject(), nullptr);
    EXPECT_TRUE(gEmptiedViewReports.isEmpty()) << gEmptiedViewReports.join('\n').toStdString();
    // And it loads again afterwards.
    view.setSource(QUrl::fromLocalFile(qml));
    ASSERT_NE(view.rootObject(), nullptr);
    EXPECT_EQ(view.rootObject()->objectName(), "scene");
}

TEST(XcbHelper, NullWidgetIsTraced)
{
    testing::internal::CaptureStdout();
    // A null widget must be reported on stdout and not dereferenced.
    cXcbHelper::ActivateWindow(nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Null widget"), std::string::npos) << out;
}
} // namespace
