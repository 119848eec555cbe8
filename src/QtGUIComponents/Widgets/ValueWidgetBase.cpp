/*
 * Runs a box that shows a value and its units, and lets a drag change the position behind them.
 * InitBase creates the two text displays and wires the signals, after which UpdateSizes lays out
 * the texts and fetches the background images. A position change, from outside or from a gesture,
 * is stored first and then announced through RequestSliderPixmapUpdate, which leads to a new
 * slider image or a bar repaint. paintEvent only combines images already prepared with the current
 * state, while the texts are child widgets placed on top.
 */
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include "JTNet/Core/Trace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QCursor>
#include <QEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ValueWidgetBaseDetail
{
// The colour of a disabled widget's texts: nothing shows.
const QColor gInvisibleText(0, 0, 0, 0);
const QColor gBarOutline(0, 174, 239);
const QColor gBarIdle(189, 189, 189);
// Share of a slider's height kept free of text at the bottom.
constexpr double SLIDER_TEXT_CUT = 0.225;
// Fine adjustment moves the position at an eighth of the normal rate.
constexpr float FINE_ADJUSTMENT = 0.125f;

float Clamped(float position)
{
    // NaN fails every comparison and would pass through the min and max below unchanged, so it is
    // turned into 0 first.
    if (std::isnan(position))
        return 0.0f;
    return std::min(std::max(position, 0.0f), 1.0f);
}
} // namespace ValueWidgetBaseDetail

// Creates no text displays; until InitBase has run, the text getters return null or an empty
// string.
cValueWidgetBase::cValueWidgetBase(int controlFlags, QWidget *parent) : cUserControl(controlFlags, parent)
{
    Construct();
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle &style, const QSize &fixedSize, int controlFlags,
                                   eDisplayStyle displayStyle, QWidget *parent)
    : cUserControl(controlFlags, parent)
{
    Construct();
    setFixedSize(fixedSize);
    InitBase(style, style, displayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle &valueStyle, const sFontStyle &unitsStyle, int controlFlags,
                                   eDisplayStyle displayStyle, QWidget *parent)
    : cUserControl(controlFlags, parent)
{
    Construct();
    InitBase(valueStyle, unitsStyle, displayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle &valueStyle, const sFontStyle &unitsStyle,
                                   const sValueWidgetImages *images, int controlFlags, QWidget *parent)
    : cUserControl(controlFlags, parent)
{
    Construct();
    InitBase(valueStyle, unitsStyle, VALUE_BOX, images);
}

cValueWidgetBase::~cValueWidgetBase()
{
    SignalDeletion();
}

// Shared by the constructors and run before InitBase. The position starts at its upper end, so a
// bar or slider appears full until a position is set.
void cValueWidgetBase::Construct()
{
    mPosition.store(1.0f);
    SetMousePressRedirect(false);
    SetMouseReleaseRedirect(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

void cValueWidgetBase::InitBase(const sFontStyle &style, eDisplayStyle displayStyle)
{
    InitBase(style, style, displayStyle, nullptr);
}

void cValueWidgetBase::InitBase(const sFontStyle &valueStyle, const sFontStyle &unitsStyle,
                                eDisplayStyle displayStyle, const sValueWidgetImages *images)
{
    // The value display doubles as the mark that initialisation is done. A second run would create
    // duplicate displays and connect the signals twice.
    if (mValueDisplay != nullptr)
    {
        ERR_TRACE("cValueWidgetBase::InitBase called twice for \"%s\"", qPrintable(objectName()));
        return;
    }
    // The link state is part of how a bar or slider looks, so a change of connection takes the
    // same route as a change of position.
    connect(this, &cUserControl::ConnectionChanged, this, &cValueWidgetBase::RequestSliderPixmapUpdate);
    // Only bars and sliders draw the position themselves. For the other styles nothing is
    // connected here, and a moved position does not cause a repaint by this path.
    if (displayStyle == BAR)
        connect(this, &cValueWidgetBase::RequestSliderPixmapUpdate, this, &cUserControl::Repaint);
    else if (displayStyle == SLIDER)
        connect(this, &cValueWidgetBase::RequestSliderPixmapUpdate, this, &cValueWidgetBase::UpdateSliderPixmap);
    mDisplayStyle = displayStyle;
    // Only the pointer is kept and the source images are read again at each resize, so they must
    // outlive the widget.
    mImages = images;
    mValueStyle = valueStyle;
    mUnitsStyle = unitsStyle;

    // Both displays are children of this widget, which deletes them. They are always created as a
    // pair, so code that has checked one may use the other.
    mValueDisplay = new cTextDisplay(QString(), valueStyle, this);
    mValueDisplay->setObjectName(objectName() + QStringLiteral(" ValueTextDisplay"));
    mUnitsDisplay = new cTextDisplay(QString(), unitsStyle, this);
    mUnitsDisplay->setObjectName(objectName() + QStringLiteral(" UnitsTextDisplay"));

    // The colour is passed by address, which is why it is a constant at namespace scope and not a
    // temporary.
    mDisabledValueStyle = sFontStyle{valueStyle.mFont, &ValueWidgetBaseDetail::gInvisibleText};
    mDisabledUnitsStyle = sFontStyle{unitsStyle.mFont, &ValueWidgetBaseDetail::gInvisibleText};
    // changeEvent reacts only to later changes, so a widget already disabled needs its hidden
    // texts set here.
    if (!isEnabled())
    {
        mValueDisplay->SetFontStyle(mDisabledValueStyle);
        mUnitsDisplay->SetFontStyle(mDisabledUnitsStyle);
    }

    // A change in either text can alter the room both need, so each one triggers a layout of the
    // pair.
    connect(mValueDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    connect(mUnitsDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    // Supplied images bring their own active look, so the glow is used only without them.
    EnableExternalControlEffect(images == nullptr);
    CustomInit();
}

// QObject::setObjectName is not virtual, so a call through a QObject or QWidget pointer renames
// the widget but not its texts.
void cValueWidgetBase::setObjectName(const QString &name)
{
    cUserControl::setObjectName(name);
    if (mValueDisplay != nullptr)
        mValueDisplay->setObjectName(objectName() + QStringLiteral("ValueTextDisplay"));
    if (mUnitsDisplay != nullptr)
        mUnitsDisplay->setObjectName(objectName() + QStringLiteral("UnitsTextDisplay"));
}

// Brings everything that depends on the size up to date, after initialisation and on each resize.
// The slider steps are skipped while disabled, because paintEvent draws no slider then.
void cValueWidgetBase::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
    GetBasePixmaps();
    if (mDisplayStyle == SLIDER && isEnabled())
    {
        CreateSliderClipPath();
        UpdateSliderPixmap();
    }
}

void cValueWidgetBase::LayoutTextDisplays()
{
    if (mValueDisplay == nullptr)
        return;
    // QRect takes its two corners as inclusive pixels, hence the -1 below. A slider 30 pixels high
    // cuts int(6.75) = 6, so the text area covers rows 0 to 23.
    const int cut = mDisplayStyle == SLIDER ? int(height() * ValueWidgetBaseDetail::SLIDER_TEXT_CUT) : 0;
    const QRect rect(QPoint(mTwinTextInset, 0), QPoint(width() - 1 - mTwinTextInset, height() - 1 - cut));
    cUIUtility::LayoutTwinTextDisplays(rect, mValueDisplay, mUnitsDisplay, mTwinTextAlignment);
}

void cValueWidgetBase::GetBasePixmaps()
{
    // Supplied images take precedence over drawn artwork. Text-only and bar styles fetch none, as
    // paintEvent uses no background image for them.
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else if (mDisplayStyle != TEXT_ONLY && mDisplayStyle != BAR)
        GetPixmapsFromGraphicsFactory();
}

void cValueWidgetBase::CreatePixmapsFromImages()
{
    // An empty size would give a null image, which cannot be painted on.
    if (mImages == nullptr || width() <= 0 || height() <= 0)
        return;
    auto scaled = [this](const QImage &source) {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before a source with transparent
        // areas is drawn over it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The source is stretched to the full widget size without keeping its proportions.
        painter.drawImage(QRect(QPoint(0, 0), size()), source);
        return image;
    };
    mInactiveImage = scaled(mImages->mInactive);
    mActiveImage = scaled(mImages->mActive);
    mDisabledImage = scaled(mImages->mDisabled);
}

void cValueWidgetBase::GetPixmapsFromGraphicsFactory()
{
    cDrawingUtility *drawing = gDrawingUtility;
    // Without a drawing utility the images fetched earlier stay in place.
    if (drawing == nullptr)
        return;
    // The name is assembled from look, style and custom style: a slider with the custom style
    // "WIDTH" asks for "VALUE_INACTIVE_SLIDER_WIDTH".
    const QString suffix = (mDisplayStyle == SLIDER ? QStringLiteral("_SLIDER_") : QString()) + mCustomStyle;
    mInactiveImage = drawing->GetValueWidgetImage(size(), QStringLiteral("VALUE_INACTIVE") + suffix);
    mActiveImage = drawing->GetValueWidgetImage(size(), QStringLiteral("VALUE_ACTIVE") + suffix);
    mDisabledImage = drawing->GetValueWidgetImage(size(), QStringLiteral("VALUE_DISABLED") + suffix);
}

void cValueWidgetBase::SetSliderImage(const QString &key)
{
    mSliderKey = key;
    cDrawingUtility *drawing = gDrawingUtility;
    // With no drawing utility the slider image becomes null, and paintEvent then shows the
    // background alone.
    mSliderImage = drawing != nullptr ? drawing->GetValueWidgetSliderImage(size(), key) : QImage();
    Repaint();
}

// Only stores the three looks; they become visible when something else next repaints the widget.
void cValueWidgetBase::SetBaseImages(const QImage &inactive, const QImage &active, const QImage &disabled)
{
    mInactiveImage = inactive;
    mActiveImage = active;
    mDisabledImage = disabled;
}

void cValueWidgetBase::SetDrawnSliderImage(const QImage &image)
{
    // This image was not fetched by key, so the old key no longer describes what is shown.
    mSliderKey.clear();
    mSliderImage = image;
    Repaint();
}

void cValueWidgetBase::UpdateSliderPixmap()
{
    // The step below divides by the width.
    if (width() <= 0)
        return;
    // Whole pixels only, so the cache holds one slider per pixel and look.
    const float step = 1.0f / float(width());
    // At a width of 128 the step is 0.0078125; position 0.3 is 38.4 steps, rounded to 38, which
    // gives 0.296875 and the key "0.296875_INACTIVE_NORMAL". Only the picture is rounded; the
    // stored position keeps its precision.
    const float quantised = std::round(GetPosition() / step) * step;
    SetSliderImage(QStringLiteral("%1_%2_%3")
                       .arg(QString::number(double(quantised), 'g', QLocale::FloatingPointShortest),
                            IsDisplayedAsConnected() ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"),
                            QStringLiteral("NORMAL")));
}

void cValueWidgetBase::ConnectToValueInterpreter(cValueInterpreterQObject *interpreter)
{
    cUIUtility::ConnectTwinTextToInterpreter(interpreter, mValueDisplay, mUnitsDisplay);
}

// Has an effect only after InitBase, and only if the settings allow controls to be displayed as
// connected.
void cValueWidgetBase::ConnectTextDisplayToExternalControlState()
{
    const cUISettings *settings = cUISettings::Instance();
    if (mValueDisplay == nullptr || settings == nullptr || !settings->mEnableDisplayAsConnected)
        return;
    cUIUtility::ConnectTwinTextToControlState(this, mValueDisplay, mUnitsDisplay);
}

cTextDisplay *cValueWidgetBase::GetUnitsTextDisplay()
{
    return mUnitsDisplay;
}

cTextDisplay *cValueWidgetBase::GetTextDisplay()
{
    return mValueDisplay;
}

QString cValueWidgetBase::GetText() const
{
    if (mValueDisplay == nullptr)
        return QString();
    // The separating space is added even when the units text is empty.
    return mValueDisplay->GetText() + QLatin1Char(' ') + mUnitsDisplay->GetText();
}

// The inset is taken off both sides: in a widget 100 pixels wide, an inset of 4 leaves columns 4
// to 95 for the texts.
void cValueWidgetBase::SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE inset)
{
    mTwinTextAlignment = alignment;
    mTwinTextInset = inset;
    LayoutTextDisplays();
}

// Rebuilds the enabled and the disabled style together, so a later change of the enabled state
// keeps the new font. Before InitBase this only stores them, and InitBase then replaces them with
// its own arguments.
void cValueWidgetBase::SetValueTextFontStyle(const sFontStyle &style)
{
    mValueStyle = style;
    mDisabledValueStyle = sFontStyle{style.mFont, &ValueWidgetBaseDetail::gInvisibleText};
    if (mValueDisplay != nullptr)
        mValueDisplay->SetFontStyle(isEnabled() ? mValueStyle : mDisabledValueStyle);
}

void cValueWidgetBase::SetUnitsTextFontStyle(const sFontStyle &style)
{
    mUnitsStyle = style;
    mDisabledUnitsStyle = sFontStyle{style.mFont, &ValueWidgetBaseDetail::gInvisibleText};
    if (mUnitsDisplay != nullptr)
        mUnitsDisplay->SetFontStyle(isEnabled() ? mUnitsStyle : mDisabledUnitsStyle);
}

void cValueWidgetBase::SetCurrentPos(float position)
{
    const float old = GetPosition();
    UpdateToPos(position);
    // The comparison uses the stored, clamped value. Setting 1.5 on a control already at 1.0
    // therefore announces no change.
    const float now = GetPosition();
    if (now != old)
        emit PositionChanged(now);
}

void cValueWidgetBase::UpdateToPos(float position)
{
    mPosition.store(ValueWidgetBaseDetail::Clamped(position));
    // This may run off the GUI thread. Emitting a signal instead of calling UpdateSliderPixmap
    // lets Qt queue the image work to the thread the widget lives in.
    emit RequestSliderPixmapUpdate();
}

void cValueWidgetBase::ShowAsDragged(bool dragged)
{
    // Applies only to controls that glow while touched; for others the connected look is left to
    // the external link.
    if (!IsShownAsConnectedWhileDragged())
        return;
    if (dragged)
        DisplayAsConnectedToExternalControl();
    else
        DisplayAsDisconnectedFromExternalControl();
    // The slider's key contains the connected look, so its image has to be fetched again.
    if (mDisplayStyle == SLIDER)
        UpdateSliderPixmap();
}

void cValueWidgetBase::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        // The pointer is hidden during the drag and EndGesture returns it to this spot, so the
        // user finds it where the press happened.
        mSavedCursorPosition = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (mReportMousePressTimes)
        // Taps measure intervals: a clock the wall time cannot move.
        emit MousePressTime(long(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count()));
    mLastGesturePoint = point;
    // Forced mouse control overrides suspension. Testing mDragging first prevents a second press
    // from announcing the same drag twice.
    if (!mDragging && (IsMouseControlForced() || !IsMouseControlSuspended()))
    {
        // Set before the signal, so that receivers asking IsDragging already get the new state.
        mDragging = true;
        emit DraggingChanged(true);
    }
    // With mouse control suspended no drag begins, and the press toggles the link to the external
    // controller instead.
    if (mDragging)
        ShowAsDragged(true);
    else
        PublicToggleConnection();
    emit Pressed();
}

void cValueWidgetBase::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled)
        return;
    // Right and up both increase the position; y is subtracted because it grows downwards on
    // screen. With a linear range of 200, moving 10 right and 10 up gives 20 / 200 = 0.1, or
    // 0.0125 with fine adjustment.
    float delta =
        float((point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y())) / float(mLinearRange);
    // Each move is measured from the previous one, not from the press. Switching fine adjustment
    // during a drag therefore causes no jump, and reversing at either end takes effect at once.
    mLastGesturePoint = point;
    if (IsFineAdjustment())
        delta *= ValueWidgetBaseDetail::FINE_ADJUSTMENT;
    const float old = GetPosition();
    const float moved = ValueWidgetBaseDetail::Clamped(old + delta);
    // Pushing further against an end of the range changes nothing and emits nothing.
    if (moved != old)
    {
        // Stored before the signals, because the slider update reads the position back through
        // GetPosition.
        mPosition.store(moved);
        emit PositionChanged(moved);
        emit RequestSliderPixmapUpdate();
    }
}

void cValueWidgetBase::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
    {
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
    }
    // A press that only toggled the connection never began a drag, so no end of one is announced;
    // Released is still emitted to match Pressed.
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    ShowAsDragged(false);
    emit Released();
}

void cValueWidgetBase::mousePressEvent(QMouseEvent *event)
{
    MousePressToGesture(event);
}

void cValueWidgetBase::mouseMoveEvent(QMouseEvent *event)
{
    MouseMoveToGesture(event);
}

void cValueWidgetBase::mouseReleaseEvent(QMouseEvent *event)
{
    MouseReleaseToGesture(event);
}

void cValueWidgetBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (mDisplayStyle)
    {
    case BAR:
    {
        // A disabled bar paints nothing, and its texts are invisible as well.
        if (!isEnabled())
            return;
        painter.fillRect(rect(), Qt::black);
        painter.setPen(ValueWidgetBaseDetail::gBarOutline);
        painter.drawRect(0, 0, width() - 1, height() - 1);
        const cThemeColours *theme = cThemeColours::Instance();
        // Without a theme the bar keeps its idle colour even when displayed as connected.
        const QColor barColour = IsDisplayedAsConnected() && theme != nullptr ? theme->mTftActiveColour
                                                                               : ValueWidgetBaseDetail::gBarIdle;
        const double barHeight = height() < 5 ? 1.0 : double(height() - 4);
        // The fill keeps two pixels clear on each side for the outline. At 104 by 20 pixels,
        // position 0.5 fills 50 by 16 starting at (2, 2); heights below 5 get a fill one pixel
        // high.
        painter.fillRect(QRectF(2.0, 2.0, double(GetPosition()) * (width() - 4), barHeight), barColour);
        return;
    }
    case TEXT_ONLY:
        return;
    // This style keeps the same picture whether the widget is connected or disabled.
    case INACTIVE_ONLY:
        if (!mInactiveImage.isNull())
            painter.drawImage(0, 0, mInactiveImage);
        return;
    default:
        break;
    }
    // Being disabled takes priority over the connected look.
    const QImage &background =
        !isEnabled() ? mDisabledImage : (IsDisplayedAsConnected() ? mActiveImage : mInactiveImage);
    if (!background.isNull())
        painter.drawImage(0, 0, background);
    // Drawn after the background so that the slider lies on top of it.
    if (mDisplayStyle == SLIDER && isEnabled() && !mSliderImage.isNull())
        painter.drawImage(0, 0, mSliderImage);
}

void cValueWidgetBase::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    UpdateSizes();
}

void cValueWidgetBase::changeEvent(QEvent *event)
{
    cUserControl::changeEvent(event);
    // Qt reports many kinds of change here, and only a switch between enabled and disabled affects
    // the text styles and the background.
    if (event->type() != QEvent::EnabledChange)
        return;
    if (mValueDisplay != nullptr)
    {
        mValueDisplay->SetFontStyle(isEnabled() ? mValueStyle : mDisabledValueStyle);
        mUnitsDisplay->SetFontStyle(isEnabled() ? mUnitsStyle : mDisabledUnitsStyle);
    }
    Repaint();
}
