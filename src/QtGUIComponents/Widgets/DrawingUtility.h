// The drawing singleton of the widget library: the one repaint gate every
// widget goes through, the painter's high-quality hints, path builders,
// rectangle and colour helpers and SVG rendering at a size. The program
// makes one instance of the project's subclass and keeps it in
// gDrawingUtility.
#pragma once

#include <QtGlobal>

#include <atomic>

class QColor;
class QImage;
class QPainter;
class QPainterPath;
class QPixmap;
class QPoint;
class QRect;
class QRectF;
class QSize;
class QString;
class QWidget;

class cDrawingUtility;
// Set by the graphics globals at start-up, cleared at shutdown.
extern cDrawingUtility *gDrawingUtility;

class cDrawingUtility
{
public:
    // The quarter of a circle a quarter-ellipse path adds.
    enum eEllipseSector : int
    {
        SECTOR_0 = 0,
        SECTOR_1 = 1,
        SECTOR_2 = 2,
        SECTOR_3 = 3
    };

    static constexpr double PI = 3.141592654;

    // Written on the GUI thread (touch-screen settings), read by Update on
    // any thread.
    static std::atomic<bool> mAllowUpdates;

    cDrawingUtility() = default;
    virtual ~cDrawingUtility() = default;
    cDrawingUtility(const cDrawingUtility &) = delete;
    cDrawingUtility &operator=(const cDrawingUtility &) = delete;

    // Paints a value widget's slider bar (value 0..1) into the pixmap.
    virtual void PaintValueWidgetSlider(QPixmap &pixmap, QSize size, float value, bool highlighted,
                                        bool centred) = 0;
    // Any thread. The program's cached value-widget artwork of the size:
    // the background for a key "VALUE_" + look (+ "_SLIDER_") + custom
    // style, and the slider overlay for a key "position_look_kind". The
    // widget library has no artwork of its own: null images.
    virtual QImage GetValueWidgetImage(const QSize &size, const QString &key);
    virtual QImage GetValueWidgetSliderImage(const QSize &size, const QString &key);
    // Any thread. The page control's background ("PAGE_CONTROL") and pips
    // ("PAGE_CONTROL_PIP_ON", "PAGE_CONTROL_PIP_OFF"); null here too.
    virtual QImage GetPageControlImage(const QSize &size, const QString &key);
    virtual QImage GetPageControlPipImage(const QSize &size, const QString &key);

    // Any thread. The program's instance, or null with a trace before the
    // graphics globals exist and after they are gone.
    static cDrawingUtility *Instance();

    // Any thread. Asks a visible, non-empty widget to repaint, unless
    // updates are switched off. From another thread the check and the
    // request are queued to the widget's thread.
    static void Update(QWidget *widget);

    static void SetHighQuality(QPainter &painter);

    static void ShrinkRect(QRect &rect, int margin);
    static void ShrinkRectF(QRectF &rect, double margin);
    static QRect ShrunkRect(const QRect &rect, int margin);
    static QRectF ShrunkRectF(const QRectF &rect, double margin);
    static void CentreRectInRect(QRect &inner, const QRect &outer);
    static void CentreRectInRect(QRectF &inner, const QRectF &outer);

    // Corners take the minor radius where their flag is set, else the major.
    static void DrawMajorMinorRoundedRect(QPainterPath &path, QRectF rect, double major, double minor, bool tl,
                                          bool tr, bool br, bool bl);
    // The first four flags say whether a corner is rounded at all, the last
    // four pick the minor radius for a rounded corner.
    static void DrawMajorMinorRoundedRect(QPainterPath &path, QRectF rect, double major, double minor,
                                          bool roundTl, bool roundTr, bool roundBr, bool roundBl, bool minorTl,
                                          bool minorTr, bool minorBr, bool minorBl);
    static void DrawClockwiseQuarterEllipse(QPainterPath &path, eEllipseSector sector, int radius);
    static void DrawAntiClockwiseQuarterEllipse(QPainterPath &path, eEllipseSector sector, int radius);
    static void DrawEyeBrowOutline(QPainterPath &path, QSize size, double angle, double top);

    static void ApplyAlpha(QImage &image, unsigned char alpha);
    static QColor TransformColour(const QColor &colour, int dHue, int dSat, int dValue, int dAlpha);
    static void RotateByDegrees(QPixmap &pixmap, double degrees);
    // Any thread. A transparent ARGB32 image of the size with the SVG drawn
    // over all of it; transparent only when the file cannot be loaded.
    static QImage LoadSvgAtSize(const QString &path, const QSize &size);
    // A closed rectangle whose corners take their own radii (0 is square),
    // top-left, top-right, bottom-right, bottom-left.
    static void DrawRoundedRect(QPainterPath &path, const QRectF &rect, double tl, double tr, double br, double bl);
};
