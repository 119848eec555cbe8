// The QML tab rows as a user meets them: tabs drawn from the tab artwork,
// tapped through QTest on a window.
#include "QVTQtGUIComponents/QmlBackEnds/QmlControlSupport.h"

#include <QSignalSpy>

namespace QmlTabsTestDetail
{
// The placeholder %1 stands behind the last property on the same line, so text put there has to
// begin with a semicolon; an empty replacement leaves the plain bar. Names and ids pair up by
// position: id 20 is 'Outputs', the middle tab.
const QByteArray TAB_BAR = "Item { width: 400; height: 400\n"
                           "  TabBar { objectName: 'bar'; x: 10; y: 10; tabStyle: 'GREY'\n"
                           "    tabNameList: ['Inputs', 'Outputs', 'FX']; tabDataList: [10, 20, 30];"
                           " currentTabId: 20 %1 } }";

// Asks the bar's repeater for the item through the meta-object, so the test needs no private Qt
// header. The index counts entries in the repeater's order, hidden ones included. The result is
// null when the bar has no tabBar object or the index is out of range; the bar itself must not be
// null.
QQuickItem *TabAt(QQuickItem *bar, int index)
{
    QObject *repeater = bar->property("tabBar").value<QObject *>();
    QQuickItem *item = nullptr;
    if (repeater != nullptr)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

QString Artwork(QQuickItem *tab)
{
    // This is the address the tab asks the image provider for, so the tests compare the choice of
    // artwork and not its pixels.
    return tab->property("source").toUrl().toString();
}

QColor LabelColour(QQuickItem *tab)
{
    QObject *label = tab->property("textObject").value<QObject *>();
    // Without a label the colour is invalid and equals none of the expected ones, so a comparison
    // fails instead of the test crashing.
    return label != nullptr ? label->property("color").value<QColor>() : QColor();
}

QRectF SceneRect(QQuickItem *item)
{
    // Mapping to the scene takes in the positions of the bar and its parents, so rectangles of
    // different tabs compare directly and fit window coordinates.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST(QmlTabBar, OneCurrentTabAndATapMakesItsTabCurrent)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load(QByteArray(TAB_BAR).replace("%1", "")));
    auto *bar = window.Find("bar");
    ASSERT_NE(bar, nullptr);
    const char *const names[] = {"Inputs", "Outputs", "FX"};
    for (int i = 0; i < 3; ++i)
    {
        QQuickItem *tab = TabAt(bar, i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->objectName(), QStringLiteral("tab_") + names[i]);
        EXPECT_EQ(tab->height(), 40.0);
        // currentTabId is 20, the id at index 1.
        const bool current = i == 1;
        EXPECT_EQ(Artwork(tab), current ? QStringLiteral("image://graphicsfactory/TAB_ACTIVE_GREY")
                                        : QStringLiteral("image://graphicsfactory/TAB_INACTIVE_GREY"));
        EXPECT_EQ(LabelColour(tab), current ? QColor("black") : QColor("#d1d3d4"));
    }
    // Fitted tabs in a row, 6 apart, each its label plus 13 on either side.
    QQuickItem *first = TabAt(bar, 0);
    QQuickItem *second = TabAt(bar, 1);
    QObject *label = first->property("textObject").value<QObject *>();
    EXPECT_EQ(first->width(), label->property("implicitWidth").toReal() + 26);
    EXPECT_NEAR(SceneRect(second).left(), SceneRect(first).right() + 6, 0.01);
    // The bar starts at x 10 in the scene, so taking 10 off the last tab's right edge gives the
    // width the tabs fill: no gap follows the last one.
    EXPECT_NEAR(bar->width(), SceneRect(TabAt(bar, 2)).right() - 10, 0.01);

    // tabPressed is declared in QML and has no C++ member to point at, hence the signature as
    // text.
    QSignalSpy pressed(bar, SIGNAL(tabPressed(int)));
    window.Click(cQmlControlWindow::Centre(TabAt(bar, 2)));
    ASSERT_EQ(pressed.count(), 1);
    // The signal carries the tab's id from tabDataList, 30, and not its index, 2.
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 30);
    EXPECT_EQ(bar->property("currentTabId").toInt(), 30);
    EXPECT_EQ(Artwork(TabAt(bar, 2)), QStringLiteral("image://graphicsfactory/TAB_ACTIVE_GREY"));
    // Read through the pointer fetched before the tap: the same item changes its artwork when
    // another tab becomes current.
    EXPECT_EQ(Artwork(second), QStringLiteral("image://graphicsfactory/TAB_INACTIVE_GREY"));

    window.Click(cQmlControlWindow::Centre(TabAt(bar, 2)));
    ASSERT_EQ(pressed.count(), 2) << "the current tab reports again";
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 30);

    // The touch area reaches 3 pixels beyond the tab.
    const QRectF inputs = SceneRect(first);
    // Two pixels past the edge is inside the reach of 'Inputs' and still short of 'Outputs', whose
    // own reach begins 3 before its left edge, in the middle of the gap of 6. The cast to int
    // rounds down, which keeps the point on the near side.
    window.Click(QPoint(int(inputs.right()) + 2, int(inputs.center().y())));
    ASSERT_EQ(pressed.count(), 3);
    EXPECT_EQ(pressed.at(2).at(0).toInt(), 10);
}

TEST(QmlTabBar, BlueDotsOnlyWhereListedAndADisabledTabTakesNoTaps)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load(QByteArray(TAB_BAR).replace("%1", "; tabBlueDottedList: [false, true, true]")));
    auto *bar = window.Find("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Artwork(TabAt(bar, 0)), QStringLiteral("image://graphicsfactory/TAB_INACTIVE_GREY"));
    // The middle tab is listed for a dot too, but it is current, and the active artwork wins over
    // the dot.
    EXPECT_EQ(Artwork(TabAt(bar, 1)), QStringLiteral("image://graphicsfactory/TAB_ACTIVE_GREY"));
    EXPECT_EQ(Artwork(TabAt(bar, 2)), QStringLiteral("image://graphicsfactory/TAB_INACTIVE_BLUEDOT_GREY"));

    QQuickItem *fx = TabAt(bar, 2);
    fx->setProperty("enabled", false);
    // Disabled wins over the dot as well: the same tab showed the dotted artwork a moment ago.
    EXPECT_EQ(Artwork(fx), QStringLiteral("image://graphicsfactory/TAB_DISABLED_GREY"));
    EXPECT_EQ(LabelColour(fx), QColor("#52575c"));
    QSignalSpy pressed(bar, SIGNAL(tabPressed(int)));
    window.Click(cQmlControlWindow::Centre(fx));
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(bar->property("currentTabId").toInt(), 20);
}

// Here too the text for %1 begins with a semicolon, as it follows y: 10 on the same line. The
// middle entry is hidden, which lets the tests tell an entry's index from its place on screen.
const QByteArray MULTI_TAB_BAR = "Item { width: 400; height: 400\n"
                                 "  MultiTabBar { objectName: 'bar'; x: 10; y: 10 %1\n"
                                 "    tabModel: ListModel {\n"
                                 "      ListElement { name: 'Mic'; tabId: 4; visible: true }\n"
                                 "      ListElement { name: 'Line'; tabId: 5; visible: false }\n"
                                 "      ListElement { name: 'USB'; tabId: 6; visible: true } } } }";

TEST(QmlMultiTabBar, ATapOnlyAsksAndTheOwnerSwitchesTabs)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load(QByteArray(MULTI_TAB_BAR).replace("%1", "")));
    auto *bar = window.Find("bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->property("tabStyle").toString(), QStringLiteral("FREE"));
    // The count includes the hidden 'Line', which also keeps its index in the repeater; that is
    // why 'USB' is at 2.
    EXPECT_EQ(bar->property("tabCount").toInt(), 3);
    QQuickItem *mic = TabAt(bar, 0);
    QQuickItem *usb = TabAt(bar, 2);
    EXPECT_EQ(Artwork(mic), QStringLiteral("image://graphicsfactory/TAB_ACTIVE_FREE"));
    EXPECT_EQ(Artwork(usb), QStringLiteral("image://graphicsfactory/TAB_INACTIVE_FREE"));
    EXPECT_FALSE(TabAt(bar, 1)->isVisible());
    QObject *label = usb->property("textObject").value<QObject *>();
    EXPECT_EQ(usb->width(), label->property("implicitWidth").toReal() + 8) << "a margin of 4 each side";

    QSignalSpy pressed(bar, SIGNAL(tabPressed(int, bool)));
    window.Click(cQmlControlWindow::Centre(usb));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 6);
    // The second argument is the state the tap asks for, the opposite of the tab's present one:
    // true for an inactive tab.
    EXPECT_EQ(pressed.at(0).at(1).toBool(), true);
    EXPECT_FALSE(usb->property("active").toBool()) << "nothing changes before the owner answers";

    // The test plays the owner here and answers the request with the same id and state.
    QMetaObject::invokeMethod(bar, "tabChange", Q_ARG(int, 6), Q_ARG(bool, true));
    EXPECT_TRUE(usb->property("active").toBool());
    EXPECT_TRUE(mic->property("active").toBool()) << "several tabs may be on";
    // No entry has the id 99 (they are 4, 5 and 6), so both tabs stay on.
    QMetaObject::invokeMethod(bar, "tabChange", Q_ARG(int, 99), Q_ARG(bool, false));
    EXPECT_TRUE(usb->property("active").toBool());
    EXPECT_TRUE(mic->property("active").toBool());

    window.Click(cQmlControlWindow::Centre(mic));
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 4);
    EXPECT_EQ(pressed.at(1).at(1).toBool(), false) << "an active tab asks to go off";
}

TEST(QmlMultiTabBar, ReversedOrderShowsTheLastEntryFirstAndTheFirstEntryActive)
{
    cQmlControlWindow window;
    ASSERT_TRUE(window.Load(QByteArray(MULTI_TAB_BAR).replace("%1", "; reverseOrder: true")));
    auto *bar = window.Find("bar");
    ASSERT_NE(bar, nullptr);
    const char *const shown[] = {"USB", "Line", "Mic"};
    for (int i = 0; i < 3; ++i)
    {
        QQuickItem *tab = TabAt(bar, i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->property("tabName").toString(), QString::fromLatin1(shown[i]));
        // 'Mic', the model's first entry, starts active as in the normal order; reversed, it sits
        // at index 2. The hidden 'Line' stays in the middle either way.
        EXPECT_EQ(tab->property("active").toBool(), i == 2);
        EXPECT_EQ(tab->isVisible(), i != 1);
    }
    // The repeater's order says nothing about where tabs are drawn, so the positions are compared
    // as well.
    EXPECT_LT(SceneRect(TabAt(bar, 0)).left(), SceneRect(TabAt(bar, 2)).left());
}
} // namespace QmlTabsTestDetail
