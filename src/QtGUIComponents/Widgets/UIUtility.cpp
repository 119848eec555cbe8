/*
 * Stateless helpers for widgets: hit tests, text padding, key captions, touch conversion, colour
 * and layout. The larger part deals with twin texts: LayoutTwinTextDisplays measures two displays,
 * lines up their baselines, aligns the pair and then trims it to the parent widget, while the two
 * Connect functions tie the displays to their sources of text and colour. Functions that take a
 * widget or display pointer mostly treat null as nothing to do, so callers may pass parts that do
 * not exist yet.
 */
#include "QtGUIComponents/Widgets/UIUtility.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <QTouchEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

bool cUIUtility::IsPointerEvent(const QEvent *event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

void cUIUtility::SetTransparent(QWidget *widget)
{
    if (widget == nullptr)
        return;
    QPalette palette = widget->palette();
    // A widget switches colour group as it is enabled or its window gains focus, so a group left
    // out would bring the background back in that state.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setBrush(QPalette::ColorGroup(group), QPalette::Window, QBrush(Qt::transparent));
    widget->setPalette(palette);
}

bool cUIUtility::IsNearBounds(const QRect &rect, const QPoint &point, int margin)
{
    // A 10 by 10 rectangle at 0,0 with margin 20 accepts x and y from -20 to 29, since QRect's
    // right edge is left + width - 1.
    return rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

bool cUIUtility::IsNearBounds(const QWidget *widget, const QMouseEvent *event)
{
    if (widget == nullptr || event == nullptr)
        return false;
    // The widget's rect() and the event's pos() are both in the widget's own coordinates, so no
    // mapping is needed.
    return IsNearBounds(widget->rect(), event->pos(), 20);
}

double cUIUtility::Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

int cUIUtility::DistanceInt(int x1, int y1, int x2, int y2)
{
    // Adding 0.5 before the floor rounds to nearest: from 0,0 to 2,2 is 2.83, which gives 3, and
    // to 1,1 is 1.41, which gives 1.
    return int(std::floor(Distance(x1, y1, x2, y2) + 0.5));
}

sLocationDelta cUIUtility::GetFullLocationDelta(const QPoint &point, const QRect &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return sLocationDelta(quint32(INT_MAX), INT_MAX, INT_MAX);
    return cMouseRedirectingManager::GetFullLocationDelta(point, rect);
}

sLocationDelta cUIUtility::GetLocationDelta(const QPoint &point, const QRect &rect)
{
    return GetFullLocationDelta(point, rect);
}

QString cUIUtility::PadNumberString(const QString &number, int width, bool truncate)
{
    QStringList parts = number.split(QLatin1Char('.'));
    // The minus sign is split off so that zeros go between it and the digits. "-3.5" becomes "-3"
    // and "5", then "" and "3"; at width 3 the last piece turns into "003" and the joins give
    // "-003.5". Without a sign there is one piece, and it is padded directly.
    QStringList pieces = parts.first().split(QLatin1Char('-'));
    pieces.last() = pieces.last().rightJustified(width, QLatin1Char('0'), truncate);
    parts.first() = pieces.join(QLatin1Char('-'));
    return parts.join(QLatin1Char('.'));
}

QString cUIUtility::GetKeyboardButtonLabel(uint key)
{
    switch (key)
    {
    case Qt::Key_Tab:
        // The context "cApplication" and the note "Keyboard" are part of the lookup key for
        // translations; changing either one loses the translated caption.
        return QCoreApplication::translate("cApplication", "Tab", "Keyboard");
    case Qt::Key_Backspace:
        return QCoreApplication::translate("cApplication", "Backspace", "Keyboard");
    case Qt::Key_Return:
        return QCoreApplication::translate("cApplication", "Return", "Keyboard");
    case Qt::Key_Shift:
        return QCoreApplication::translate("cApplication", "Shift", "Keyboard");
    case Qt::Key_Control:
        return QCoreApplication::translate("cApplication", "Ctrl", "Keyboard");
    case Qt::Key_Alt:
        return QCoreApplication::translate("cApplication", "Alt", "Keyboard");
    case Qt::Key_CapsLock:
        return QCoreApplication::translate("cApplication", "Caps", "Keyboard");
    default:
        break;
    }
    // In the printable ASCII range Qt key codes equal the character codes, so the key itself is
    // the caption: 65 gives "A".
    if (key >= 32 && key <= 126)
        return QString(QChar(char16_t(key)));
    ERR_TRACE("%d is an unknown key Id", int(key));
    return QString();
}

cTextDisplay *cUIUtility::Label(QWidget *widget, const QString &text, const sFontStyle &style)
{
    if (widget == nullptr)
        return nullptr;
    // The component takes over the widget's parent and geometry, so both are read before Init is
    // handed the widget.
    auto *component = new cLabeledComponent(widget->parentWidget());
    component->setGeometry(widget->geometry());
    return component->Init(text, style, widget, 2, LABEL_ALIGNMENT_ABOVE);
}

cTextDisplay *cUIUtility::Label(QWidget *widget, const QString &text, const sFontStyle &style, const QSize &size)
{
    if (widget == nullptr)
        return nullptr;
    // The size is fixed first because the other form copies the widget's geometry to the
    // component.
    widget->setFixedSize(size);
    return Label(widget, text, style);
}

void cUIUtility::DeleteAllChildren(QWidget *widget)
{
    if (widget == nullptr)
        return;
    // The list is read afresh on each pass: a deleted child removes itself from it, and its
    // destructor may take siblings along, so a stored iterator could dangle. Layouts and other
    // non-widget children go too.
    while (!widget->children().isEmpty())
        delete widget->children().first();
}

QMouseEvent *cUIUtility::SynthesiseMouseEvent(QTouchEvent *event)
{
    if (event == nullptr || event->touchPoints().isEmpty())
    {
        ERR_TRACE("Not a touch event");
        return nullptr;
    }
    const QPointF at = event->touchPoints().first().pos();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        return new QMouseEvent(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, event->modifiers());
    case QEvent::TouchUpdate:
        // A move has no button that caused it, but the left one counts as held; handlers that test
        // buttons() see a drag.
        return new QMouseEvent(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, event->modifiers());
    case QEvent::TouchEnd:
        // On release buttons() is the state after the event, so the left button is the cause and
        // none is still held.
        return new QMouseEvent(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, event->modifiers());
    default:
        ERR_TRACE("Not a touch event");
        return nullptr;
    }
}

void cUIUtility::PrintObjectParentPath(QObject *object)
{
    QList<QObject *> path;
    // Walking up from the object and prepending puts the top-level ancestor first. A null object
    // gives an empty path and no trace.
    for (QObject *at = object; at != nullptr; at = at->parent())
        path.prepend(at);
    for (QObject *at : qAsConst(path))
        if (at->objectName().isEmpty())
            ERR_TRACE("Invalid Object Path: Empty object name in path");
}

QColor cUIUtility::GetPastel(const QColor &colour, int amount)
{
    // 200 raised by 54 stays 254, and 250 raised by 10 is capped at 255.
    const auto raise = [amount](int component) { return component + amount > 254 ? 255 : component + amount; };
    const int red = raise(colour.red());
    const int green = raise(colour.green());
    const int blue = raise(colour.blue());
    const auto inRange = [](int component) { return component >= 0 && component <= 255; };
    // The cap rules out values above 255, so this catches negative amounts: 10 raised by -20 is
    // -10 and gives an invalid colour. The result is built from red, green and blue alone, so the
    // source's alpha is dropped.
    if (!inRange(red) || !inRange(green) || !inRange(blue))
        return QColor();
    return QColor(red, green, blue);
}

namespace UIUtilityTwinTextDetail
{
// A display's size hint with negative components taken as -1; an absent
// display counts as -1 by -1.
QSize HintOf(const cTextDisplay *display)
{
    if (display == nullptr)
        return QSize(-1, -1);
    const QSize hint = display->sizeHint();
    return QSize(hint.width() < 0 ? -1 : hint.width(), hint.height() < 0 ? -1 : hint.height());
}
} // namespace UIUtilityTwinTextDetail

void cUIUtility::LayoutTwinTextDisplays(QRect rect, cTextDisplay *value, cTextDisplay *units, eAlignment alignment)
{
    const QSize valueSize = UIUtilityTwinTextDetail::HintOf(value);
    const QSize unitsSize = UIUtilityTwinTextDetail::HintOf(units);
    const int valueAscent = value != nullptr ? value->GetAscent() : 0;
    const int unitsAscent = units != nullptr ? units->GetAscent() : 0;

    // Worked case: in a rectangle with top 0 and height 40, a value 20 high with ascent 16 gets
    // top 10. Units with ascent 10 are lowered by 6 to 16, and both baselines lie at 26.
    const int top = rect.top() + (rect.height() - valueSize.height()) / 2;
    int valueTop = top;
    int unitsTop = top;
    if (valueAscent > unitsAscent)
        unitsTop = top + valueAscent - unitsAscent;
    else if (unitsAscent > valueAscent)
        valueTop = top + unitsAscent - valueAscent;

    int valueWidth = valueSize.width();
    int unitsWidth = unitsSize.width();
    int start = 0;
    switch (alignment)
    {
    case ALIGN_LEFT:
        start = rect.left();
        break;
    case ALIGN_CENTRE:
        start = rect.left() + (rect.width() - valueWidth - unitsWidth) / 2;
        break;
    case ALIGN_RIGHT:
        // QRect::right() is the last pixel inside, hence the + 1: in a rectangle from 0, 100 wide,
        // widths 40 and 20 start at 40 and end on pixel 99.
        start = rect.right() - valueWidth - unitsWidth + 1;
        break;
    default:
        ERR_TRACE("Unhandled enum value");
        break;
    }

    // The rectangle is often an inset of the control: a pair a little wider
    // than it may use the inset, but nothing is laid out outside the control
    // itself. A pair wider than the control starts at its left and gives up
    // the units' width first, then the value's.
    const QWidget *control = value != nullptr ? value->parentWidget() : nullptr;
    if (control == nullptr && units != nullptr)
        control = units->parentWidget();
    // Display geometry is in the parent's coordinates, as is its rect(), so the two can be
    // compared. Without a parent the given rectangle is the limit.
    const QRect bounds = control != nullptr ? control->rect() : rect;
    start = std::max(start, bounds.left());
    const int room = std::max(bounds.right() + 1 - start, 0);
    // A control 50 wide with centred widths 40 and 20 gives start -5, moved to 0, and room 50: the
    // value keeps 40 and the units get 10. A value 60 wide would take all 50 and leave the units
    // 0. Negative widths count as 0 here.
    if (std::max(valueWidth, 0) + std::max(unitsWidth, 0) > room)
    {
        valueWidth = std::min(std::max(valueWidth, 0), room);
        unitsWidth = std::min(std::max(unitsWidth, 0), room - valueWidth);
    }

    if (value != nullptr)
        value->setGeometry(start, valueTop, valueWidth, valueSize.height());
    // The units start from the value's trimmed width, so the two stay side by side after a cut.
    if (units != nullptr)
        units->setGeometry(start + valueWidth, unitsTop, unitsWidth, unitsSize.height());
}

void cUIUtility::ConnectTwinTextToInterpreter(cValueInterpreterQObject *interpreter, cTextDisplay *value,
                                              cTextDisplay *units)
{
    if (interpreter == nullptr || value == nullptr || units == nullptr)
        return;
    QObject::connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, value, &cTextDisplay::TextChanged);
    QObject::connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, units, &cTextDisplay::TextChanged);
    // Broadcast follows both connects, so that the current texts reach the displays; sent earlier
    // they would be missed.
    interpreter->Broadcast();
}

void cUIUtility::ConnectTwinTextToControlState(cUserControl *control, cTextDisplay *value, cTextDisplay *units)
{
    if (control == nullptr || value == nullptr || units == nullptr)
        return;
    // Qt::UniqueConnection makes a repeated call for the same control and displays harmless. No
    // state is sent here: the displays change with the next DisplayAsConnected.
    QObject::connect(control, &cUserControl::DisplayAsConnected, value, &cTextDisplay::SetActive,
                     Qt::UniqueConnection);
    QObject::connect(control, &cUserControl::DisplayAsConnected, units, &cTextDisplay::SetActive,
                     Qt::UniqueConnection);
}
