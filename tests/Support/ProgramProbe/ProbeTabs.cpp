/*
 * Finds tabs by asking the live widget tree and QML scenes what shows at each tab's centre, then
 * judges whether the page behind one tab is really on screen. The screen point is the key between
 * the two steps: ShownPageOfTab collects the tabs afresh and matches the centre exactly, so a
 * point taken before the layout moved finds nothing. A styled tab is followed from its bar to the
 * bar's controller and down through groups to a page widget, a QML tab up to the row that lists
 * its pages. Nothing is kept between calls, and the widget calls need the GUI thread.
 */
#include "ProbeTabs.h"

#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/TabBar.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "Support/TextFit.h"

#include <QApplication>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace ProgramProbe
{
// The result holds bare object pointers, so use it before events run that could delete a tab.
// Widget tabs come first, which also decides which tab wins if two share a centre.
std::vector<sProbeTab> TouchableTabs(QWidget *holder)
{
    std::vector<sProbeTab> tabs;
    for (QWidget *tab : holder->findChildren<QWidget *>())
    {
        // A widget clipped away by its parents still counts as visible, so the visible region is
        // tested as well.
        if (!tab->inherits("cStyledTab") || !tab->isVisible() || tab->visibleRegion().isEmpty())
            continue;
        const QPoint centre = tab->mapToGlobal(tab->rect().center());
        QWidget *under = QApplication::widgetAt(centre);
        // A child of the tab at its centre, such as a label, still counts as the tab. With no
        // widget of the program there, widgetAt gives null and the tab is left out.
        if (under != tab && !tab->isAncestorOf(under))
            continue;
        tabs.push_back({tab, centre, tab->property("Active").toBool(), tab->property("DrawnText").toString()});
    }
    // The QML tab rows of the views inside it: each tab an item named
    // "tab_<name>" that tells whether it is the current one.
    for (QQuickWidget *quick : holder->findChildren<QQuickWidget *>())
    {
        if (!quick->isVisible() || quick->visibleRegion().isEmpty() || quick->rootObject() == nullptr)
            continue;
        QList<QQuickItem *> items;
        // A std::function, because the lambda has to call itself; a parent is listed before its
        // children.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            items.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(qobject_cast<QQuickItem *>(quick->rootObject()));
        for (QQuickItem *item : items)
        {
            if (!item->objectName().startsWith(QLatin1String("tab_")) || !item->property("active").isValid() ||
                !TextFit::Shown(item) || item->width() <= 0 || item->height() <= 0)
                continue;
            // Scene coordinates serve as the view's own pixels from here on. An item 101 wide at
            // scene x 10 has its centre at 60.5, which rounds to 61.
            const QPoint inScene = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            // An item scrolled or clipped out of the view keeps its size and visibility, so its
            // centre has to lie in the part of the view that shows.
            if (!quick->rect().contains(inScene) || !quick->visibleRegion().contains(inScene))
                continue;
            const QPoint centre = quick->mapToGlobal(inScene);
            // widgetAt answers with widgets, never with items, so the view stands in for the tab
            // in this test.
            QWidget *under = QApplication::widgetAt(centre);
            if (under != quick && !quick->isAncestorOf(under))
                continue;
            tabs.push_back({item, centre, item->property("active").toBool(), item->property("tabName").toString()});
        }
    }
    return tabs;
}

namespace ProbeTabsDetail
{
// Tabs and line breaks separate fields and answers, so a name may hold neither. An unnamed object
// goes by its class, and null is allowed: Hidden(nullptr, why) reads "ok, hidden, nothing, why".
QByteArray NameOf(const QObject *object)
{
    if (object == nullptr)
        return "nothing";
    const QString name = object->objectName();
    QByteArray text = name.isEmpty() ? QByteArray(object->metaObject()->className()) : name.toUtf8();
    text.replace('\t', ' ');
    text.replace('\n', ' ');
    return text;
}

QByteArray Shown(const QObject *page)
{
    return "ok\tshown\t" + NameOf(page);
}

QByteArray Hidden(const QObject *page, const QByteArray &why)
{
    return "ok\thidden\t" + NameOf(page) + '\t' + why;
}

QByteArray NoPage(const QByteArray &why)
{
    return "ok\tnone\t" + why;
}

// The controller whose bar `bar` is: the one a choice in the bar goes to.
cTabControllerAbstractQWidget *ControllerOf(const cTabBar *bar)
{
    // The search covers the whole window, since a controller need not be a parent of its bar.
    for (auto *controller : bar->window()->findChildren<cTabControllerAbstractQWidget *>())
        if (controller->GetTabBar() == bar)
            return controller;
    return nullptr;
}

// A widget page the controller shows: the current one of the stack that
// holds it, visible, no other page of the stack visible beside it and none
// of its sibling pages over its centre.
QByteArray WidgetPageShown(const cTabControllerAbstractQWidget &controller, QWidget *page)
{
    // A tab widget with a pane tells its stack itself; otherwise the page's parent is taken if it
    // is a stack. With neither, the stack tests are skipped and only visibility and cover count.
    const auto *widget = qobject_cast<const cTabWidget *>(&controller);
    QStackedWidget *stack = widget != nullptr && widget->GetPane() != nullptr ? widget->GetPane()->GetStack()
                                                                             : qobject_cast<QStackedWidget *>(
                                                                                   page->parentWidget());
    if (stack != nullptr)
    {
        if (stack->indexOf(page) < 0)
            return Hidden(page, "it is no page of its controller's stack");
        if (stack->currentWidget() != page)
            return Hidden(page, "its stack shows " + NameOf(stack->currentWidget()));
        for (int index = 0; index < stack->count(); ++index)
            if (QWidget *other = stack->widget(index); other != page && other->isVisible())
                return Hidden(page, NameOf(other) + " of the same stack is visible too");
    }
    // Being current in the stack is not enough: a page is invisible while any parent of it is
    // hidden.
    if (!page->isVisible())
        return Hidden(page, "it is not visible");
    if (page->visibleRegion().isEmpty())
        return Hidden(page, "nothing of it shows");
    QWidget *holder = page->parentWidget();
    QWidget *under = QApplication::widgetAt(page->mapToGlobal(page->rect().center()));
    // Only something inside the page's own holder counts as covering it; a separate dialog over
    // the centre does not make the page hidden.
    if (holder != nullptr && under != nullptr && under != page && !page->isAncestorOf(under) &&
        holder->isAncestorOf(under))
        return Hidden(page, NameOf(under) + " shows over it");
    return Shown(page);
}

// The page `tab` names, as its controller shows it: a tab of a row of
// groups names the page of the current tab of the group it shows.
QByteArray ControlledPageShown(const cTabControllerAbstractQWidget &controller, const cTab *tab, int depth)
{
    // Bounds the recursion should groups lead back to themselves. The first tab is depth 0, so
    // groups are followed at depths 0 to 3, and at depth 4 only a page is still accepted.
    constexpr int DEEPEST = 4;
    if (controller.GetActiveTab() != tab)
        return Hidden(nullptr, "its controller's current tab is \"" +
                                   (controller.GetActiveTab() != nullptr ? controller.GetActiveTab()->GetLabel()
                                                                         : QStringLiteral("none"))
                                       .toUtf8() +
                                   '"');
    cTabLinkedObject *linked = tab->GetLinkedObject();
    if (auto *group = dynamic_cast<cTabGroup *>(linked))
    {
        const auto *meta = qobject_cast<const cMetaTabWidget *>(&controller);
        const cTabControllerAbstractQWidget *pane = meta != nullptr ? meta->GetPane() : nullptr;
        if (pane == nullptr || depth >= DEEPEST)
            return Hidden(nullptr, "it names a group of tabs that nothing shows");
        // The pane must have switched to this very group, or its current tab would belong to
        // another one and the wrong page would be judged.
        if (pane->GetActiveGroup() != group)
            return Hidden(pane, "its pane shows another group of tabs");
        if (pane->GetActiveTab() == nullptr)
            return Hidden(pane, "its pane has no current tab");
        return ControlledPageShown(*pane, pane->GetActiveTab(), depth + 1);
    }
    // A null link casts to null, so a tab that links nothing ends here just as one whose link is
    // no widget.
    auto *page = dynamic_cast<QWidget *>(linked);
    if (page == nullptr)
        return Hidden(nullptr, "the chosen tab names no page");
    return WidgetPageShown(controller, page);
}

QByteArray StyledTabPageShown(const cStyledTab *styled)
{
    const cTabBar *bar = nullptr;
    for (QWidget *up = styled->parentWidget(); up != nullptr && bar == nullptr; up = up->parentWidget())
        bar = qobject_cast<const cTabBar *>(up);
    if (bar == nullptr || styled->GetTab() == nullptr)
        return Hidden(nullptr, "the tab is in no bar");
    const cTabControllerAbstractQWidget *controller = ControllerOf(bar);
    // This is "none" and not "hidden": without a controller there is no page to judge, which is no
    // failure of the tab.
    if (controller == nullptr)
        return NoPage("its bar has no tab controller: its form shows what the tab chooses on one page");
    return ControlledPageShown(*controller, styled->GetTab(), 0);
}

// The pages a QML row of tabs declares, by tab id: its "tabPages".
QList<QObject *> DeclaredPages(const QQuickItem *row)
{
    QVariant value = row->property("tabPages");
    // A JavaScript array can arrive wrapped in a QJSValue, which toList would not unpack; a plain
    // list passes through unchanged.
    if (value.userType() == qMetaTypeId<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    QList<QObject *> pages;
    // Entries that are no objects are kept as null, because the position is the tab id: in [a,
    // null, b], id 2 must still find b.
    for (const QVariant &entry : value.toList())
        pages.append(entry.value<QObject *>());
    return pages;
}

// A QML tab names a page when the row it belongs to lists its pages: the
// page of its id is visible and no other page of the row is.
QByteArray QuickTabPageShown(QQuickItem *tab)
{
    const QQuickItem *row = tab->parentItem();
    while (row != nullptr && !row->property("tabPages").isValid())
        row = row->parentItem();
    const QList<QObject *> pages = row != nullptr ? DeclaredPages(row) : QList<QObject *>();
    // Empty both when no parent has the property and when the list itself is empty.
    if (pages.isEmpty())
        return NoPage("its row lists no pages: its tabs choose what one page shows");
    bool known = false;
    const int id = tab->property("tabId").toInt(&known);
    // value() gives null for a negative id or one past the end, so a bad id falls into the answer
    // below rather than reading outside the list.
    auto *page = known ? qobject_cast<QQuickItem *>(pages.value(id)) : nullptr;
    if (page == nullptr)
        return Hidden(nullptr, "its row lists no page for its id");
    if (!page->isVisible())
        return Hidden(page, "it is not visible");
    // A page a loader makes shows once it is made.
    if (page->inherits("QQuickLoader") && page->property("item").value<QObject *>() == nullptr)
        return Hidden(page, "its loader holds nothing yet");
    // Null entries are skipped, and so is the page itself if it is listed under a second id.
    for (QObject *object : pages)
        if (auto *other = qobject_cast<QQuickItem *>(object); other != nullptr && other != page && other->isVisible())
            return Hidden(page, NameOf(other) + " of the same row is visible too");
    return Shown(page);
}
} // namespace ProbeTabsDetail

QByteArray ShownPageOfTab(QWidget *holder, QPoint centre)
{
    using namespace ProbeTabsDetail;
    for (const sProbeTab &tab : TouchableTabs(holder))
    {
        if (tab.mCentre != centre)
            continue;
        if (auto *styled = qobject_cast<cStyledTab *>(tab.mTab))
            return StyledTabPageShown(styled);
        if (auto *item = qobject_cast<QQuickItem *>(tab.mTab))
            return QuickTabPageShown(item);
    }
    // Reached when the tab has moved, gone or been covered since its centre was read; a tab whose
    // page is merely hidden answers "ok".
    return "error\tno tab a finger can touch shows there";
}
} // namespace ProgramProbe
