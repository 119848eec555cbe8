// What the QML control tests share: the QML types registered once, and a
// window on the program's shared engine that shows one QML text (importing
// the control library) and takes QTest mouse events.
#pragma once

#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QmlDriverRegistration.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"

#include "Support/QmlEngineTeardown.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QMouseEvent>
#include <QTest>

#include <memory>

inline void RegisterQmlControlTypesOnce()
{
    static const bool registered = [] {
        RegisterQmlDriverTypes();
        RegisterWidgetLibraryQmlTypes();
        // The QML singletons the controls read; the program makes them with
        // its graphics globals.
        if (gUISettings == nullptr)
            gUISettings = new cUISettings;
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        return true;
    }();
    (void)registered;
}

class cQmlControlWindow
{
public:
    cQmlControlWindow() { RegisterQmlControlTypesOnce(); }
    ~cQmlControlWindow()
    {
        mWidget.reset(); // its scene goes with it
        mContext.reset();
    }

    // Builds `body` (a QML object after the imports) into a 400 x 400 view
    // on the shared engine; false with the errors reported when it does not
    // build.
    // Unshown with `show` false, so that nothing is drawn.
    bool Load(const QByteArray &body, const QVariantMap &contextProperties = {}, bool show = true)
    {
        QQmlEngine *engine = cQQuickWidgetWithOwnContext::GetQmlEngine();
        mContext = std::make_unique<QQmlContext>(engine->rootContext());
        for (auto it = contextProperties.begin(); it != contextProperties.end(); ++it)
            mContext->setContextProperty(it.key(), it.value());
        mWidget = std::make_unique<QQuickWidget>(engine, nullptr);
        mWidget->resize(400, 400);
        const QUrl url(QStringLiteral("qrc:/qml/JTQml/TestScene.qml"));
        auto *component = new QQmlComponent(engine, mWidget.get());
        component->setData("import QtQuick 2.15\nimport JTDrivers 1.0\nimport \"qrc:/qml/JTQml\"\n"
                           "import \"qrc:/qml/JTQml/JTNet\"\n" +
                               body,
                           url);
        QObject *object = component->create(mContext.get());
        mRoot = qobject_cast<QQuickItem *>(object);
        if (mRoot == nullptr)
        {
            ADD_FAILURE() << component->errorString().toStdString();
            delete object;
            return false;
        }
        mWidget->setContent(url, component, mRoot);
        if (!show)
            return true;
        mWidget->show();
        return QTest::qWaitForWindowExposed(mWidget.get());
    }

    QQuickItem *Root() const { return mRoot; }
    QWidget *Window() const { return mWidget.get(); }
    template <class T = QQuickItem> T *Find(const char *name) const
    {
        return mRoot->findChild<T *>(QString::fromLatin1(name));
    }
    // The centre of `item` in view coordinates.
    static QPoint Centre(const QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // A press of `button` (the left one unless told): the moves until its
    // release carry that button.
    void Press(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        mButtons = button;
        QTest::mousePress(mWidget.get(), button, Qt::NoModifier, at);
    }
    void Move(const QPoint &to)
    {
        // QTest's move carries no buttons on a widget; a drag needs them.
        QMouseEvent move(QEvent::MouseMove, to, mWidget->mapToGlobal(to), Qt::NoButton, mButtons, Qt::NoModifier);
        QCoreApplication::sendEvent(mWidget.get(), &move);
    }
    void Release(const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(mWidget.get(), button, Qt::NoModifier, at);
        mButtons = Qt::LeftButton;
    }
    void Click(const QPoint &at) { QTest::mouseClick(mWidget.get(), Qt::LeftButton, Qt::NoModifier, at); }
    // A drag in steps of at most 4 pixels, as a hand would move.
    void Drag(const QPoint &from, const QPoint &to)
    {
        Press(from);
        const QPoint delta = to - from;
        const int steps = qMax(1, qMax(qAbs(delta.x()), qAbs(delta.y())) / 4);
        for (int i = 1; i <= steps; ++i)
            Move(from + delta * i / steps);
        Release(to);
    }
    QColor PixelAt(const QPoint &at) const
    {
        const QImage image = mWidget->grabFramebuffer();
        EXPECT_FALSE(image.isNull());
        return image.pixelColor(at);
    }

private:
    std::unique_ptr<QQmlContext> mContext;
    std::unique_ptr<QQuickWidget> mWidget;
    QQuickItem *mRoot = nullptr;
    Qt::MouseButtons mButtons = Qt::LeftButton;
};
