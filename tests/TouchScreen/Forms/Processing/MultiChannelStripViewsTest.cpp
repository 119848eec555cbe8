// Pieces of the overview strips rendered on their own offscreen at factor 1
// in a QML view of the shared engine: the wireless status block with the
// battery images it picks, as a grab shows them.
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelStripDeviceStatus.h"

#include "Support/CoreHarness.h"
#include "Support/QmlEngineTeardown.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace MultiChannelStripViewsTest
{
// A scene of one strip piece from the overview's own files; `body` is
// the piece's declaration.
class cPieceView
{
public:
    cPieceView(const QString &body, const std::vector<std::pair<QString, QObject *>> &properties)
    {
        static const bool registered = [] {
            RegisterTouchScreenMetaTypes();
            return true;
        }();
        (void)registered;
        for (const auto &property : properties)
            mView.GetContext()->setContextProperty(property.first, property.second);
        QFile file(mDir.filePath(QStringLiteral("Piece.qml")));
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("import QtQuick 2.15\nimport \"qrc:/Processing/Overview\"\n"
                                  "Rectangle { color: \"black\"; width: 60; height: 60\n%1\n}\n")
                       .arg(body)
                       .toUtf8());
        file.close();
        mView.resize(60, 60);
        mView.setSource(QUrl::fromLocalFile(file.fileName()));
        mView.show();
        QCoreApplication::processEvents();
    }
    QQuickItem *Root() const { return mView.rootObject(); }
    QQuickItem *Find(const QString &name) const { return Find(Root(), name); }
    QImage Grab() { return mView.grabFramebuffer(); }

private:
    static QQuickItem *Find(QQuickItem *item, const QString &name)
    {
        if (item == nullptr || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = Find(child, name))
                return found;
        return nullptr;
    }

    QTemporaryDir mDir;
    cQQuickWidgetWithOwnContext mView;
};

bool Lit(const QColor &colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()}) > 150;
}

// How many of the image's five bar rows (from the bottom) are lit, over
// the black ground.
int LitBars(const QImage &image, const QPoint &origin)
{
    int lit = 0;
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
    cCoreRunner core;
    cUISennheiserMediaControlDevice receiver(3);
    receiver.SetBatteryPercentage(100);
    receiver.SetRFLevel(50);
    receiver.SetConnected(true);
    receiver.SetDeviceTypeValid(1);
    cMultiChannelStripDeviceStatus status;
    status.SubscribeToSennheiserMediaControlDevice(&receiver, 3, true);
    ASSERT_TRUE(status.GetDisplay());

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
    const sCase cases[] = {{100, "qrc:/Batteries/BatteryVert_5.png", 5},
                           {45, "qrc:/Batteries/BatteryVert_2.png", 2},
                           {9, "qrc:/Batteries/BatteryVert_0.png", 0}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mPercent);
        receiver.SetBatteryPercentage(c.mPercent);
        QCoreApplication::processEvents();
        EXPECT_EQ(QQmlProperty::read(battery, "source").toUrl().toString(), c.mSource);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QQmlProperty::read(battery, "status").toInt() == 1; }));
        EXPECT_EQ(battery->size(), QSizeF(12, 24));
        const QImage grab = view.Grab();
        const QPoint origin = battery->mapToScene(QPointF(0, 0)).toPoint();
        EXPECT_EQ(LitBars(grab, origin), c.mBars);
        // The outline is drawn where the image is.
        EXPECT_GT(qGray(grab.pixel(origin + QPoint(0, 12))), 150);
    }
    // No reading: no battery image at all.
    receiver.SetBatteryPercentage(255);
    QCoreApplication::processEvents();
    EXPECT_FALSE(battery->isVisible());
}
} // namespace MultiChannelStripViewsTest
