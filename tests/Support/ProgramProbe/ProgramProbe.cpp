// Loaded into the running program by the tests that work its screens as a
// user does (LD_PRELOAD), it lets a test reach the program's own QML items
// by their object names: read and write their properties and call the
// functions their buttons call, on the program's GUI thread, while the
// program runs as it always does. It does nothing unless KV_PROBE_PORT names
// a port; it listens on 127.0.0.1 only.
//
// One request a line, its fields separated by tabs; one answer a line,
// "ok" and its fields, or "error" and why:
//     find  <name>                      -> ok <visible 0|1> <enabled 0|1>
//     count <name>                      -> ok <objects> <visible ones>
//     click <name>                      -> ok (a left click at its centre)
//     clickat <name> <x> <y>            -> ok (a left click at x, y of the
//           widget named, in its own pixels, to what shows there: one of
//           its children, or a row of a list)
//     where <name>                      -> ok <x> <y> (its centre on the screen)
//     get   <name> <property[.property]> -> ok <value>
//     set   <name> <property> <value>    -> ok
//     call  <name> <function> [<arg>...] -> ok <result>
//           (a signal too: "call connectionPush pressed" presses that button;
//           up to three arguments to a QML function, up to five to a C++
//           slot, each turned into its parameter's type)
//     drag  <name> <onto>               -> ok (a left-button drag from the
//           widget named to the centre of the one it is dropped onto)
//     dragby <name> <dx> <dy>           -> ok (a left-button drag inside
//           the widget named, from its centre by dx, dy pixels, a pixel a
//           move, held there a moment before the release)
//     choose <selector> <text>          -> ok (a tap on the drop-down
//           selector named, then one on the row of its list that shows
//           the text, which the wheel scrolls into view first)
//     fits  <name> <screen>             -> ok <misfits> [<misfit>...]
//           (every text the widget named shows, and every child it shows,
//           inside its control and its page; each misfit told for <screen>)
//     registry [names]                  -> ok <objects> [<name>...] (the
//           net objects the program has registered, in handle order)
//     listeners <object> <parameter>    -> ok <count> (how many objects
//           listen to that parameter, a method number such as 4097 or
//           0x1001, of the net object registered under that name)
//     hears <object> <source>           -> ok <count> (how many links from
//           the net object registered as <source> the one registered as
//           <object> counts among those it hears from)
//     tabs  <name>                      -> ok <tabs> [<x> <y> <active 0|1>
//           <text>]... (the tabs inside the widget named that a finger can
//           touch, nothing over their centre, the widgets' tabs first, then
//           those of its QML views: where on the screen, whether chosen and
//           what they say)
//     clicktab <name> <text>            -> ok (a left click at the centre
//           of the first shown tab inside the widget named that says the
//           text)
//     page  <name> <x> <y>              -> ok shown <page>, ok hidden <page>
//           <why>, or ok none <why> (the page the tab that "tabs" tells
//           at x, y names: whether it is the one its container shows,
//           visible with no other page of the container over it; none
//           when the tab's bar chooses what one page shows)
// A name "Outer>inner" looks for "inner" inside "Outer" only; "\\n" in a
// name is its line break. The name "application" is the program's
// application object, whose signals "call" emits as a widget's.
// An argument reads as a bool ("true", "false"), as an integer when it is
// one, else as text. A value that is an object answers its object name.
#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <QApplication>

#include "JTNet/Core/NetObject.h"
#include "JTNet/Core/RegistryRouter.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "Support/TextFit.h"
#include "ProbeTabs.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace ProgramProbe
{
// The objects a search has reached. Nearly every item is reached twice, as
// an item child and as a QObject child, and a search reaches every object
// of every scene: an open-addressed table of pointers, grown rarely, costs
// the program far less than a hash of nodes allocated one by one.
class cSeenObjects
{
public:
    cSeenObjects() : mTable(4096, nullptr) {}

    // Whether `object` was new; it is held from now on.
    bool Insert(QObject *object)
    {
        if ((mCount + 1) * 2 > mTable.size())
            Grow();
        if (!Place(mTable, object))
            return false;
        ++mCount;
        return true;
    }

private:
    static bool Place(std::vector<QObject *> &table, QObject *object)
    {
        const size_t mask = table.size() - 1;
        size_t at = (reinterpret_cast<quintptr>(object) >> 4) * 0x9E3779B97F4A7C15ULL & mask;
        while (table[at] != nullptr)
        {
            if (table[at] == object)
                return false;
            at = (at + 1) & mask;
        }
        table[at] = object;
        return true;
    }

    void Grow()
    {
        std::vector<QObject *> larger(mTable.size() * 2, nullptr);
        for (QObject *object : mTable)
            if (object != nullptr)
                Place(larger, object);
        mTable.swap(larger);
    }

    std::vector<QObject *> mTable;
    size_t mCount = 0;
};

// Adds `object` and what it holds, items and QObject children alike (and a
// quick widget's scene), to `found` where they are named `name`; with
// `first`, stops at the first.
void Collect(QObject *object, const QString &name, bool first, cSeenObjects &seen, QList<QObject *> &found)
{
    if (object == nullptr || (first && !found.isEmpty()) || !seen.Insert(object))
        return;
    if (object->objectName() == name)
        found.append(object);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        for (QQuickItem *child : item->childItems())
            Collect(child, name, first, seen, found);
    // A widget's scene is no child of it: "Form>button" reaches a button of
    // the scene a widget inside the form shows.
    if (auto *quick = qobject_cast<QQuickWidget *>(object))
        Collect(quick->rootObject(), name, first, seen, found);
    for (QObject *child : object->children())
        Collect(child, name, first, seen, found);
}

// The objects named `name` in every scene of every widget and window, and
// the widgets so named; with `first`, only the first of them.
QList<QObject *> FindAll(const QString &name, bool first)
{
    cSeenObjects seen;
    QList<QObject *> found;
    for (QWidget *widget : QApplication::allWidgets())
    {
        if (widget->objectName() == name && seen.Insert(widget))
            found.append(widget);
        if (auto *quick = qobject_cast<QQuickWidget *>(widget))
            Collect(quick->rootObject(), name, first, seen, found);
    }
    for (QWindow *window : QGuiApplication::allWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(window))
            Collect(quick->contentItem(), name, first, seen, found);
    return found;
}

// "Outer>inner" is the first object named "inner" inside the first named
// "Outer": a name many forms use, such as a keyboard's text field, is then
// found in the form meant.
QObject *Find(const QString &name)
{
    // A line is a request: a name's line break travels as "\\n".
    const QStringList path = QString(name).replace(QStringLiteral("\\n"), QStringLiteral("\n")).split(QLatin1Char('>'));
    // No widget or item holds the application: it is reached by its name.
    QObject *found = path.first() == QLatin1String("application") ? cApplicationBase::Instance()
                                                                    : FindAll(path.first(), true).value(0);
    for (int i = 1; i < path.size() && found != nullptr; ++i)
    {
        cSeenObjects seen;
        QList<QObject *> inside;
        for (QObject *child : found->children())
            Collect(child, path[i], true, seen, inside);
        found = inside.value(0);
    }
    return found;
}

QByteArray Text(const QVariant &value)
{
    if (value.canConvert<QObject *>())
        if (QObject *object = value.value<QObject *>())
            return object->objectName().toUtf8();
    if (value.type() == QVariant::Bool)
        return value.toBool() ? "true" : "false";
    // Lines are the frames of this exchange.
    return value.toString().toUtf8().replace('\n', "\\n").replace('\t', "\\t");
}

QVariant Argument(const QByteArray &text)
{
    if (text == "true" || text == "false")
        return QVariant(text == "true");
    bool number = false;
    const int value = text.toInt(&number);
    if (number)
        return QVariant(value);
    return QVariant(QString::fromUtf8(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
}

bool IsShown(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return item->isVisible();
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->isVisible();
    return false;
}

bool IsEnabled(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return item->isEnabled();
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget->isEnabled();
    return false;
}

QByteArray Count(const QString &name)
{
    const QList<QObject *> found = FindAll(name, false);
    int shown = 0;
    for (QObject *object : found)
        shown += IsShown(object) ? 1 : 0;
    return "ok\t" + QByteArray::number(found.size()) + "\t" + QByteArray::number(shown);
}

// The widget that shows the item's scene, and the item's centre in it.
QQuickWidget *WidgetShowing(QObject *object, QPoint &centre)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item == nullptr || item->window() == nullptr)
        return nullptr;
    centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *quick = qobject_cast<QQuickWidget *>(widget); quick && quick->quickWindow() == item->window())
            return quick;
    return nullptr;
}

// A left press and release at the centre of the item, sent to the widget
// that shows its scene, as the window system sends a user's click.
// A widget is clicked at its own centre; an item through the widget that
// shows its scene.
// With `at`, a widget is clicked there instead of at its centre.
QByteArray Click(QObject *object, const QPoint *at = nullptr)
{
    constexpr int HOLD_MS = 120;
    QPoint centre;
    QPointer<QWidget> target = at == nullptr ? WidgetShowing(object, centre) : nullptr;
    if (target == nullptr)
        if (auto *widget = qobject_cast<QWidget *>(object); widget != nullptr && widget->isVisible())
        {
            target = widget;
            centre = widget->rect().center();
            if (at != nullptr)
            {
                // As the window system does: to the child shown there, whose
                // parents have what it leaves.
                QWidget *shown = widget->childAt(*at);
                target = shown != nullptr ? shown : widget;
                centre = target->mapFrom(widget, *at);
            }
        }
    if (target == nullptr)
        return "error\tno widget shows it";
    const QPoint global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    // Held as a finger holds it: a key's net object reads its driver on its
    // next action tick only, and a press released before then never left.
    QEventLoop hold;
    QTimer::singleShot(HOLD_MS, &hold, &QEventLoop::quit);
    hold.exec();
    if (target.isNull())
        return "error\tthe widget went while the press was held";
    QCoreApplication::sendEvent(target, &release);
    return "ok";
}

// A finger's drag from the centre of widget `from` onto the centre of
// `onto`, delivered as the window system delivers it: every move and the
// release go to the widget pressed, whose framework finds where it is.
QByteArray Drag(QObject *fromObject, QObject *ontoObject)
{
    constexpr int NUDGE = 12; // past any drag threshold
    QPointer<QWidget> from = qobject_cast<QWidget *>(fromObject);
    auto *onto = qobject_cast<QWidget *>(ontoObject);
    if (from == nullptr || onto == nullptr || !from->isVisible() || !onto->isVisible())
        return "error\tboth ends must be shown widgets";
    const QPoint start = from->mapToGlobal(from->rect().center());
    const QPoint over = onto->mapToGlobal(onto->rect().center());
    auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        if (from.isNull())
            return false;
        QMouseEvent event(type, from->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(from, &event);
        QCoreApplication::processEvents();
        return true;
    };
    const bool done = send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton) &&
                      send(QEvent::MouseMove, start + QPoint(NUDGE, 0), Qt::NoButton, Qt::LeftButton) &&
                      send(QEvent::MouseMove, over, Qt::NoButton, Qt::LeftButton) &&
                      send(QEvent::MouseButtonRelease, over, Qt::LeftButton, Qt::NoButton);
    return done ? QByteArray("ok") : QByteArray("error\tthe widget went during the drag");
}

// Lets the window run for `ms` as it does between two events of a user.
void RunFor(int ms)
{
    QEventLoop pause;
    QTimer::singleShot(ms, &pause, &QEventLoop::quit);
    pause.exec();
}

// Where a row of the list shows in the list's own pixels: the middle of the
// rows of pixels its own look-up gives the row, and how many they are.
int RowMiddle(const cListboxWidget &list, int index, int &shown)
{
    const QRect surface = list.GetListboxBoxWidget()->geometry();
    int first = -1;
    shown = 0;
    for (int y = surface.top(); y <= surface.bottom(); ++y)
        if (list.GetIndexOfItemAtLoaction(y, true, false) == index)
        {
            if (first < 0)
                first = y;
            ++shown;
        }
    return first < 0 ? -1 : first + shown / 2;
}

// A user's choice in a drop-down selector: a tap opens its list, the wheel
// brings the row that shows `text` into view, a tap on the row chooses it.
QByteArray Choose(QObject *object, const QString &text)
{
    constexpr int SETTLE_MS = 50;
    auto *selector = qobject_cast<cListSelectionWidget *>(object);
    if (selector == nullptr || selector->GetUserControl() == nullptr)
        return "error\tnot a drop-down selector";
    if (!selector->isVisible() || !selector->isEnabled())
        return "error\tthe selector is not shown or not enabled";
    QPointer<cListboxWidget> list = selector->GetUserControl();
    int index = -1;
    for (int i = 0; i < list->Count() && index < 0; ++i)
        if (list->GetItemDescriptionAtIndex(i) == text)
            index = i;
    if (index < 0)
        return "error\tno row shows " + text.toUtf8();
    const QByteArray opened = Click(selector);
    if (opened != "ok")
        return opened;
    // Its list opens scrolled to the choice it holds.
    for (int i = 0; i < 40 && !list.isNull() && list->GetOffsetAnimation()->state() == QAbstractAnimation::Running;
         ++i)
        RunFor(SETTLE_MS);
    if (list.isNull() || !list->isVisible())
        return "error\tthe list did not open";
    const int rowHeight = std::max(1, list->GetItemHeight());
    for (int turn = 0; turn <= list->Count(); ++turn)
    {
        int shown = 0;
        const int y = RowMiddle(*list, index, shown);
        if (shown >= rowHeight / 2)
        {
            const QPoint at(list->width() / 2, y);
            return Click(list, &at);
        }
        // One row a notch, towards the row.
        const QRect surface = list->GetListboxBoxWidget()->geometry();
        const bool below = list->GetIndexOfItemAtLoaction(surface.center().y(), false, true) < index;
        const QPoint notch(0, below ? -rowHeight : rowHeight);
        const QPointF middle(list->width() / 2.0, list->height() / 2.0);
        QWheelEvent wheel(middle, list->mapToGlobal(middle.toPoint()), QPoint(), notch, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &wheel);
        RunFor(SETTLE_MS);
        if (list.isNull())
            return "error\tthe list went while it scrolled";
    }
    return "error\tthe wheel never brought the row into view";
}

// A mouse's drag inside one widget: pressed at its centre, moved a pixel at
// a time by `by`, held there as a hand holds it, and let go.
QByteArray DragBy(QObject *object, QPoint by)
{
    constexpr int HOLD_MS = 120;
    QPointer<QWidget> widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr || !widget->isVisible())
        return "error\tnot a shown widget";
    const QPoint start = widget->rect().center();
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        if (widget.isNull())
            return false;
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
        QCoreApplication::processEvents();
        return true;
    };
    bool done = send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const int steps = std::max(std::abs(by.x()), std::abs(by.y()));
    for (int step = 1; done && step <= steps; ++step)
        done = send(QEvent::MouseMove, start + by * step / steps, Qt::NoButton, Qt::LeftButton);
    if (done)
        RunFor(HOLD_MS);
    done = done && send(QEvent::MouseButtonRelease, start + by, Qt::LeftButton, Qt::NoButton);
    return done ? QByteArray("ok") : QByteArray("error\tthe widget went during the drag");
}

// Calls `function` of `object` with up to three arguments: a QML function,
// or a signal (a button's "pressed()"), which has no result.
// A C++ slot: the first of that name that takes as many arguments, each
// text turned into its parameter's type.
bool CallTyped(QObject *object, const QByteArray &function, const QList<QByteArray> &texts, QVariant &result)
{
    constexpr int MOST = 5;
    const QMetaObject *meta = object->metaObject();
    for (int index = 0; index < meta->methodCount(); ++index)
    {
        const QMetaMethod method = meta->method(index);
        if (method.name() != function || method.parameterCount() != texts.size() || texts.size() > MOST)
            continue;
        QVariant values[MOST];
        QGenericArgument passed[MOST];
        for (int i = 0; i < texts.size(); ++i)
        {
            values[i] = Argument(texts[i]);
            if (!values[i].convert(method.parameterType(i)))
                return false;
            passed[i] = QGenericArgument(QMetaType::typeName(method.parameterType(i)), values[i].constData());
        }
        if (method.returnType() == QMetaType::Void)
            return method.invoke(object, Qt::DirectConnection, passed[0], passed[1], passed[2], passed[3], passed[4]);
        result = QVariant(method.returnType(), nullptr);
        return method.invoke(object, Qt::DirectConnection,
                             QGenericReturnArgument(method.typeName(), result.data()), passed[0], passed[1], passed[2],
                             passed[3], passed[4]);
    }
    return false;
}

QByteArray Call(QObject *object, const QByteArray &function, const QList<QByteArray> &texts)
{
    QVariant arguments[3];
    QGenericArgument passed[3];
    for (int i = 0; i < texts.size() && i < 3; ++i)
    {
        arguments[i] = Argument(texts[i]);
        passed[i] = Q_ARG(QVariant, arguments[i]);
    }
    QVariant result;
    const bool called = (texts.size() <= 3 &&
                         (QMetaObject::invokeMethod(object, function.constData(), Q_RETURN_ARG(QVariant, result),
                                                    passed[0], passed[1], passed[2]) ||
                          QMetaObject::invokeMethod(object, function.constData(), passed[0], passed[1], passed[2]))) ||
                        CallTyped(object, function, texts, result);
    return called ? "ok\t" + Text(result) : "error\tno function " + function;
}

QByteArray Fits(QObject *object, const QByteArray &screen)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr)
        return "error\tnot a widget";
    if (!widget->isVisible())
        return "error\tnot shown";
    const std::vector<TextFit::sMisfit> misfits = TextFit::Check(widget, QString::fromUtf8(screen));
    QByteArray answer = "ok\t" + QByteArray::number(qulonglong(misfits.size()));
    for (const TextFit::sMisfit &misfit : misfits)
        answer += '\t' + Text(misfit.ToString());
    return answer;
}

// The program's own registry, read under its dispatch lock as the core's
// readers do: no object can register or leave while the handles are walked.
QByteArray Registry(bool withNames)
{
    cRegistryRouter *router = gRegistryRouter;
    if (router == nullptr)
        return "error\tno registry";
    QByteArray names;
    qulonglong objects = 0;
    router->MessagesPollLock();
    for (ULONG handle = 1; handle <= MAX_HANDLE; ++handle)
    {
        if (router->GetObject(UWORD(handle)) == nullptr)
            continue;
        ++objects;
        if (withNames)
            names += '\t' + QByteArray(router->GetObjectName(UWORD(handle)));
    }
    router->MessagesPollUnLock();
    return "ok\t" + QByteArray::number(objects) + names;
}

// How many objects listen to a parameter of a registered net object, read
// under the dispatch lock as the registry is: no link is made or dropped
// while its list is counted.
QByteArray Listeners(const QByteArray &name, const QByteArray &parameter)
{
    cRegistryRouter *router = gRegistryRouter;
    if (router == nullptr)
        return "error\tno registry";
    bool ok = false;
    const uint method = parameter.toUInt(&ok, 0);
    if (!ok || method < PARAMETER_BASE || method > 0xFFFF)
        return "error\tno parameter " + parameter;
    QByteArray answer;
    router->MessagesPollLock();
    const cNetObject *object = router->FindObjectByName(name.constData());
    if (object == nullptr)
        answer = "error\tno net object " + name;
    else if (method - PARAMETER_BASE >= object->GetNumberOfParameters())
        answer = "error\t" + name + " has no parameter " + parameter;
    else
        answer = "ok\t" + QByteArray::number(object->GetNumberOfInformListItems(UWORD(method)));
    router->MessagesPollUnLock();
    return answer;
}

// How many links from one registered net object another counts, read under
// the dispatch lock: the source tells its listener of each link it makes
// once it has made it, so any count shows the source's way to it there.
QByteArray Hears(const QByteArray &name, const QByteArray &source)
{
    cRegistryRouter *router = gRegistryRouter;
    if (router == nullptr)
        return "error\tno registry";
    QByteArray answer;
    router->MessagesPollLock();
    const cNetObject *object = router->FindObjectByName(name.constData());
    const cNetObject *from = router->FindObjectByName(source.constData());
    if (object == nullptr)
        answer = "error\tno net object " + name;
    else if (from == nullptr)
        answer = "error\tno net object " + source;
    else
        answer = "ok\t" + QByteArray::number(object->GetDeleteListRefCount(LOCAL_CONNECTION_ID, from->GetHandle()));
    router->MessagesPollUnLock();
    return answer;
}

// A tab's text on one field of an answer.
QByteArray OneField(const QString &text)
{
    QByteArray field = text.toUtf8();
    field.replace('\t', ' ');
    field.replace('\n', ' ');
    return field;
}

QByteArray Tabs(QObject *object)
{
    auto *holder = qobject_cast<QWidget *>(object);
    if (holder == nullptr)
        return "error\tnot a widget";
    const std::vector<sProbeTab> tabs = TouchableTabs(holder);
    QByteArray answer = "ok\t" + QByteArray::number(qulonglong(tabs.size()));
    for (const sProbeTab &tab : tabs)
        answer += '\t' + QByteArray::number(tab.mCentre.x()) + '\t' + QByteArray::number(tab.mCentre.y()) + '\t' +
                  (tab.mActive ? "1" : "0") + '\t' + OneField(tab.mText);
    return answer;
}

QByteArray ClickTab(QObject *object, const QString &text)
{
    auto *holder = qobject_cast<QWidget *>(object);
    if (holder == nullptr)
        return "error\tnot a widget";
    QStringList texts;
    for (QWidget *tab : holder->findChildren<QWidget *>())
    {
        if (!tab->inherits("cStyledTab") || !tab->isVisible())
            continue;
        const QString drawn = tab->property("DrawnText").toString();
        if (drawn == text)
            return Click(tab);
        texts << drawn;
    }
    return "error\tno tab says " + text.toUtf8() + ", only " + OneField(texts.join(QStringLiteral(", ")));
}

QByteArray Answer(const QList<QByteArray> &fields)
{
    if (fields.value(0) == "registry" && fields.size() <= 2)
        return fields.size() == 1 || fields[1] == "names" ? Registry(fields.size() == 2)
                                                          : "error\tregistry takes \"names\" or nothing";
    if (fields.value(0) == "listeners")
        return fields.size() == 3 ? Listeners(fields[1], fields[2])
                                  : "error\tlisteners takes an object and a parameter";
    if (fields.value(0) == "hears")
        return fields.size() == 3 ? Hears(fields[1], fields[2]) : "error\thears takes an object and its source";
    if (fields.size() < 2)
        return "error\tno object named";
    const QByteArray &verb = fields[0];
    if (verb == "count")
        return Count(QString::fromUtf8(fields[1]));
    QObject *object = Find(QString::fromUtf8(fields[1]));
    if (verb == "find")
        return object == nullptr ? QByteArray("none")
                                 : QByteArray("ok\t") + (IsShown(object) ? "1" : "0") + "\t" +
                                       (IsEnabled(object) ? "1" : "0");
    if (object == nullptr)
        return "error\tno object " + fields[1];
    if (verb == "click")
        return Click(object);
    if (verb == "clickat" && fields.size() == 4)
    {
        const QPoint at(fields[2].toInt(), fields[3].toInt());
        return Click(object, &at);
    }
    if (verb == "where")
    {
        QPoint centre;
        QQuickWidget *quick = WidgetShowing(object, centre);
        if (quick == nullptr)
            return "error\tno widget shows it";
        const QPoint global = quick->mapToGlobal(centre);
        return "ok\t" + QByteArray::number(global.x()) + "\t" + QByteArray::number(global.y());
    }
    if (verb == "get" && fields.size() == 3)
    {
        QVariant value;
        QObject *holder = object;
        for (const QByteArray &part : fields[2].split('.'))
        {
            if (holder == nullptr)
                return "error\tno object on the way to " + fields[2];
            value = holder->property(part.constData());
            if (!value.isValid())
                return "error\tno property " + part;
            holder = value.canConvert<QObject *>() ? value.value<QObject *>() : nullptr;
        }
        return "ok\t" + Text(value);
    }
    if (verb == "set" && fields.size() == 4)
        return object->setProperty(fields[2].constData(), Argument(fields[3])) ? QByteArray("ok")
                                                                               : QByteArray("error\tnot set");
    if (verb == "dragby" && fields.size() == 4)
        return DragBy(object, QPoint(fields[2].toInt(), fields[3].toInt()));
    if (verb == "choose" && fields.size() == 3)
        return Choose(object, QString::fromUtf8(fields[2]));
    if (verb == "drag" && fields.size() == 3)
        return Drag(object, Find(QString::fromUtf8(fields[2])));
    if (verb == "tabs")
        return Tabs(object);
    if (verb == "clicktab" && fields.size() == 3)
        return ClickTab(object, QString::fromUtf8(fields[2]));
    if (verb == "page" && fields.size() == 4)
    {
        auto *holder = qobject_cast<QWidget *>(object);
        return holder == nullptr ? QByteArray("error\tnot a widget")
                                 : ShownPageOfTab(holder, QPoint(fields[2].toInt(), fields[3].toInt()));
    }
    if (verb == "fits" && fields.size() == 3)
        return Fits(object, fields[2]);
    if (verb == "call" && fields.size() >= 3 && fields.size() <= 8)
        return Call(object, fields[2], fields.mid(3));
    return "error\tunknown request " + verb;
}

void Serve(QTcpSocket *socket)
{
    while (socket->canReadLine())
    {
        const QByteArray line = socket->readLine().trimmed();
        socket->write(Answer(line.split('\t')) + '\n');
    }
}

void Start()
{
    bool ok = false;
    const uint port = qEnvironmentVariable("KV_PROBE_PORT").toUInt(&ok);
    if (!ok || port == 0 || port > 0xFFFF || qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    auto *server = new QTcpServer(QCoreApplication::instance());
    QObject::connect(server, &QTcpServer::newConnection, server, [server] {
        while (QTcpSocket *socket = server->nextPendingConnection())
        {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { Serve(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    if (!server->listen(QHostAddress::LocalHost, quint16(port)))
        qWarning("Program probe: cannot listen on 127.0.0.1:%u", port);
}
} // namespace ProgramProbe

// What the program starts (the sanitizers' symbolizer among them) runs
// without the probe.
__attribute__((constructor)) static void KeepProgramProbeToTheProgram()
{
    unsetenv("LD_PRELOAD");
}

static void StartProgramProbe()
{
    ProgramProbe::Start();
}
Q_COREAPP_STARTUP_FUNCTION(StartProgramProbe)
