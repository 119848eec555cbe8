// Small static helpers shared by the widgets and forms: hit tests with a
// margin, distances, number padding, keyboard captions, transparency,
// synthetic mouse events from touch events and object-tree checks.
#pragma once

#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;
class QColor;
class QEvent;
class QSize;
class QMouseEvent;
class QObject;
class QPoint;
class QRect;
class QString;
class QTouchEvent;
class QWidget;
struct sFontStyle;

class cUIUtility
{
public:
    cUIUtility() = delete;

    enum eAlignment : int
    {
        ALIGN_LEFT = 0,
        ALIGN_CENTRE = 1,
        ALIGN_RIGHT = 2
    };

    // Gives the widget a palette whose window colour is transparent in
    // every colour group.
    static void SetTransparent(QWidget *widget);
    // Whether the event is a mouse press, release, double click or move,
    // or a touch; popups that hold the screen swallow these.
    static bool IsPointerEvent(const QEvent *event);
    // Whether the point lies in the rectangle grown by the margin on every
    // side, edges included.
    static bool IsNearBounds(const QRect &rect, const QPoint &point, int margin);
    // Whether the event's position lies within 20 pixels of the widget's
    // rectangle: a release that near still counts as on it.
    static bool IsNearBounds(const QWidget *widget, const QMouseEvent *event);
    static double Distance(double x1, double y1, double x2, double y2);
    // The distance rounded half up.
    static int DistanceInt(int x1, int y1, int x2, int y2);
    // As the mouse redirecting manager's, but an empty rectangle is as far
    // as can be (2147483647 for distance, x and y).
    static sLocationDelta GetFullLocationDelta(const QPoint &point, const QRect &rect);
    static sLocationDelta GetLocationDelta(const QPoint &point, const QRect &rect);
    // Leading zeros on the integer digits: "-3.5" at width 3 is "-003.5".
    // With truncate, longer integer digits are cut to the width.
    static QString PadNumberString(const QString &number, int width, bool truncate = false);
    // The caption of an on-screen keyboard key (a Qt key code); empty and
    // traced for a key without one.
    static QString GetKeyboardButtonLabel(uint key);
    // Wraps the widget in a labelled component at the widget's place (a
    // child of the widget's parent), captioned above with spacing 2; the
    // caption is returned. The second form first fixes the widget's size.
    static cTextDisplay *Label(QWidget *widget, const QString &text, const sFontStyle &style);
    static cTextDisplay *Label(QWidget *widget, const QString &text, const sFontStyle &style, const QSize &size);
    // Deletes every child object, first child first.
    static void DeleteAllChildren(QWidget *widget);
    // A mouse event for a touch begin, update or end at the first point;
    // the caller owns it. Null (traced) for any other event.
    static QMouseEvent *SynthesiseMouseEvent(QTouchEvent *event);
    // Traces each object with an empty name on the path from the top-level
    // ancestor down to the object.
    static void PrintObjectParentPath(QObject *object);
    // Each component raised by the amount, 255 above 254; invalid when a
    // component leaves 0..255.
    static QColor GetPastel(const QColor &colour, int amount);
    // Places a value text and its units text side by side in the rectangle,
    // each at its size hint, on one baseline: the display with the larger
    // ascent is centred by the value's height, the other lowered by the
    // difference. Either display may be null. The pair may reach outside
    // the rectangle, as its alignment puts it, but not outside the parent
    // widget of the displays.
    static void LayoutTwinTextDisplays(QRect rect, cTextDisplay *value, cTextDisplay *units, eAlignment alignment);
    // The two displays follow the interpreter's texts, filled at once.
    static void ConnectTwinTextToInterpreter(cValueInterpreterQObject *interpreter, cTextDisplay *value,
                                             cTextDisplay *units);
    // The two displays take their active colour while the control shows
    // itself linked to an external controller (unique connections).
    static void ConnectTwinTextToControlState(cUserControl *control, cTextDisplay *value, cTextDisplay *units);
};
