/*
 * Shows one text in a bordered box, rendered into a pixmap that paintEvent copies to the screen.
 * Setters store their value and emit UpdateVisuals, which reaches UpdatePixmap and marks the
 * pixmap dirty; the next paint renders it once, however many changes came before. Setters that
 * alter the space needed also drop the cached size hints, which minimumSizeHint works out again on
 * demand. SetText and SetActive move themselves to the widget's thread when called from another.
 */
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/FontUtility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QThread>

namespace TextDisplayDetail
{
// Splits mAlignmentAndFlags in two: these low bits hold the Qt alignment, the bits above them text
// flags such as Qt::TextExpandTabs.
constexpr int ALIGNMENT_BITS = 0x1ff;
const QString OPAQUE_STYLE_SHEET = QStringLiteral("background-color: rgb(77, 77, 79);");
} // namespace TextDisplayDetail

cTextDisplay::cTextDisplay(QWidget *parent) : cSquishableWidget(parent)
{
    Construct(QString(), cFontManager::Instance()->GetDefaultLabelStyle());
}

cTextDisplay::cTextDisplay(const QString &text, const sFontStyle &style, QWidget *parent) : cSquishableWidget(parent)
{
    Construct(text, style);
}

void cTextDisplay::Construct(const QString &text, const sFontStyle &style)
{
    mText = text;
    mStyle = style;
    mAlignmentAndFlags = int(Qt::AlignHCenter | Qt::AlignVCenter) | Qt::TextExpandTabs;
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    if (mStyle.mFont != nullptr)
        setFont(mStyle.mFont->mFont);
    connect(this, &cTextDisplay::UpdateVisuals, this, &cTextDisplay::UpdatePixmap);
    // Queued even on the widget's own thread, so the visibility changes once control is back in
    // the event loop, not inside ThreadSafeSetVisible.
    connect(this, &cTextDisplay::CallSetVisible, this, &QWidget::setVisible, Qt::QueuedConnection);
}

QFont cTextDisplay::StyleFont() const
{
    return mStyle.mFont != nullptr ? mStyle.mFont->mFont : font();
}

int cTextDisplay::VisualAlignment() const
{
    // In a right-to-left layout Qt swaps left and right unless the alignment is absolute, so
    // indent and drawing must use this result, not the stored bits.
    return int(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlignmentAndFlags & TextDisplayDetail::ALIGNMENT_BITS)));
}

void cTextDisplay::InvalidateHints()
{
    mHintsValid = false;
    // Tells the parent layout to ask for the hints again; clearing the flag alone would leave the
    // old geometry in place.
    updateGeometry();
}

void cTextDisplay::TextChanged(QString Text)
{
    SetText(Text);
}

void cTextDisplay::SetText(QString Text)
{
    // Value interpreters call in from the dispatch thread: the text, the
    // hints and the geometry belong to the GUI thread.
    if (QThread::currentThread() != thread())
    {
        // The method is looked up by name at run time, so renaming SetText means changing this
        // string too. The caller returns before the text has changed.
        QMetaObject::invokeMethod(this, "SetText", Qt::QueuedConnection, Q_ARG(QString, Text));
        return;
    }
    mText = Text;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetActive(bool Active)
{
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(this, "SetActive", Qt::QueuedConnection, Q_ARG(bool, Active));
        return;
    }
    // Compared after the move to the widget's thread, so that calls queued in a row are each
    // judged against the state the previous one left.
    if (Active == mActive)
        return;
    mActive = Active;
    emit UpdateVisuals();
}

void cTextDisplay::ThreadSafeSetVisible(bool Visible)
{
    emit CallSetVisible(Visible);
}

void cTextDisplay::UpdateLabel()
{
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::UpdatePixmap()
{
    // Marked dirty even at an empty size, where no repaint is asked for; resizeEvent calls here
    // again once there is an area to paint.
    mPixmapDirty = true;
    if (!size().isEmpty())
        cDrawingUtility::Update(this);
}

void cTextDisplay::SetFontStyle(const sFontStyle &style)
{
    // Compares which font and colour objects the style points to, not their contents. After
    // changing such an object in place, call UpdateLabel to have the text measured and drawn
    // again.
    const bool fontChanged = style.mFont != mStyle.mFont;
    const bool colourChanged = style.mColour != mStyle.mColour;
    if (!fontChanged && !colourChanged)
        return;
    mStyle = style;
    if (fontChanged)
    {
        if (mStyle.mFont != nullptr)
            setFont(mStyle.mFont->mFont);
        InvalidateHints();
    }
    emit UpdateVisuals();
}

void cTextDisplay::SetAlignment(Qt::Alignment alignment)
{
    // Masked on both sides of the comparison so that the text flags neither count as a change nor
    // get lost when the new alignment is stored.
    const int bits = int(alignment) & TextDisplayDetail::ALIGNMENT_BITS;
    if ((mAlignmentAndFlags & TextDisplayDetail::ALIGNMENT_BITS) == bits)
        return;
    mAlignmentAndFlags = (mAlignmentAndFlags & ~TextDisplayDetail::ALIGNMENT_BITS) | bits;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetActiveColour(const QColor &colour)
{
    if (colour == mActiveColour)
        return;
    mActiveColour = colour;
    // The active colour is visible only while the display is active; otherwise the stored value
    // waits for SetActive.
    if (mActive)
        emit UpdateVisuals();
}

void cTextDisplay::SetBackground(const QColor &colour)
{
    mBackground = colour;
    DecideOpaque();
}

void cTextDisplay::SetBorderColour(const QColor &colour)
{
    mBorderColour = colour;
    DecideOpaque();
}

void cTextDisplay::SetCornerRadius(int radius)
{
    mCornerRadius = radius;
    DecideOpaque();
}

// The picture covers the widget exactly when its square background is
// opaque and its border is opaque too; only then may Qt skip what lies
// behind.
void cTextDisplay::DecideOpaque()
{
    if (mBackground.alpha() == 255 && mBorderColour.alpha() == 255 && mCornerRadius == 0)
    {
        setStyleSheet(TextDisplayDetail::OPAQUE_STYLE_SHEET);
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    else
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    emit UpdateVisuals();
}

void cTextDisplay::SetBorderWidth(int width)
{
    if (width == mBorderWidth)
        return;
    // The hints stay valid, because SizeForWidth does not count the border.
    mBorderWidth = width;
    emit UpdateVisuals();
}

void cTextDisplay::SetIndent(short indent)
{
    mIndent = indent;
    UpdateLabel();
}

void cTextDisplay::SetMargin(int margin)
{
    if (margin == mMargin)
        return;
    mMargin = margin;
    UpdateLabel();
}

void cTextDisplay::SetTextOrientation(Qt::Orientation orientation)
{
    mOrientation = orientation;
    UpdateLabel();
}

QSize cTextDisplay::contentSize() const
{
    const QFontMetrics metrics(StyleFont());
    // Measures the text as a single line, without margin, indent or border.
    return QSize(metrics.horizontalAdvance(mText), metrics.height());
}

int cTextDisplay::GetAscent() const
{
    if (mStyle.mFont == nullptr)
        return QFontMetrics(font()).ascent();
    // The metrics are cached on the font object, so this has to run before mAscent is read.
    cFontUtility::CacheMetrics(*mStyle.mFont);
    return mStyle.mFont->mAscent;
}

// The area for the text: the contents less the margin on all sides and the indent on one edge.
// Left and right are tested first, so text aligned left and top is indented from the left only.
// Without contents margins, a 100 x 20 widget with margin 2, indent 5 and left alignment gives x
// from 7 to 97. The border width is not subtracted.
QRect cTextDisplay::DocumentRect() const
{
    QRect rect = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (mIndent >= 1)
    {
        const int align = VisualAlignment();
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + mIndent);
        else if (align & Qt::AlignRight)
            rect.setRight(rect.right() - mIndent);
        else if (align & Qt::AlignTop)
            rect.setTop(rect.top() + mIndent);
        else if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - mIndent);
    }
    return rect;
}

// Measures the text within the width, then adds margins and indent back. Left-aligned, vertically
// centred text of 50 x 14 with margin 2, indent 5 and no contents margins needs 59 x 18.
QSize cTextDisplay::SizeForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    int horizontalExtra = 2 * mMargin;
    int verticalExtra = 2 * mMargin;
    const int align = VisualAlignment();
    if (mIndent >= 1)
    {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            horizontalExtra += mIndent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            verticalExtra += mIndent;
    }
    // A negative width means no limit. A minimum width has replaced it by now, so with a minimum
    // of 80 the text is measured at 80.
    if (width < 0)
        width = 2000;
    const QMargins margins = contentsMargins();
    const QFontMetrics metrics(StyleFont());
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, width - horizontalExtra - margins.left() - margins.right(), 2000),
                             align & ~(Qt::AlignHCenter | Qt::AlignVCenter), mText);
    const int w = bounds.width() + horizontalExtra + margins.left() + margins.right();
    const int h = bounds.height() + verticalExtra + margins.top() + margins.bottom();
    return QSize(w, h).expandedTo(minimumSize());
}

QSize cTextDisplay::minimumSizeHint() const
{
    // The cached hints hold only for the size policy they were computed under, so a changed policy
    // forces a new measurement.
    if (mHintsValid && sizePolicy() == mHintsPolicy)
        return mMinimumSizeHint;
    // Applies any pending style sheet or style font first; measuring before that could use the
    // wrong font.
    ensurePolished();
    mHintsValid = true;
    mSizeHint = SizeForWidth(-1);
    // The width is what the text takes when given none; the height is the smaller of those at
    // unlimited width and in the size hint.
    mMinimumSizeHint = QSize(SizeForWidth(0).width(), qMin(SizeForWidth(QWIDGETSIZE_MAX).height(), mSizeHint.height()));
    mHintsPolicy = sizePolicy();
    return mMinimumSizeHint;
}

QSize cTextDisplay::sizeHint() const
{
    if (!mHintsValid)
        minimumSizeHint();
    return mSizeHint;
}

int cTextDisplay::heightForWidth(int width) const
{
    return SizeForWidth(width).height();
}

QPixmap cTextDisplay::CreatePixmap()
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap(size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath border;
    border.addRoundedRect(QRectF(0, 0, width(), height()), mCornerRadius, mCornerRadius);
    painter.fillPath(border, mBorderColour);
    QPainterPath body;
    // The body is painted over the border colour, leaving a ring as wide as the border; a
    // translucent background lets that colour through. With width 1 and radius 4, a 100 x 20
    // widget gets a 98 x 18 body of radius 3.
    body.addRoundedRect(QRectF(mBorderWidth, mBorderWidth, width() - 2 * mBorderWidth, height() - 2 * mBorderWidth),
                        mCornerRadius - mBorderWidth, mCornerRadius - mBorderWidth);
    painter.fillPath(body, mBackground);
    if (!mText.isEmpty())
    {
        QRect rect = GetDrawnRect();
        if (IsDrawnTurned())
        {
            // Moves the origin to the top right corner and turns clockwise, so text runs downwards
            // and its lines stack to the left. The rectangle swaps its sides to match: 20 x 100
            // becomes 100 x 20.
            painter.translate(width(), 0);
            painter.rotate(90);
            rect = QRect(0, 0, rect.height(), rect.width());
        }
        painter.setFont(GetDrawnFont());
        // The active colour outranks the style's, and a style without a colour draws in white.
        painter.setPen(mActive ? mActiveColour
                               : (mStyle.mColour != nullptr ? *mStyle.mColour : QColor(255, 255, 255)));
        painter.drawText(rect, GetDrawnFlags(), mText);
    }
    return pixmap;
}

QFont cTextDisplay::GetDrawnFont() const
{
    // A copy, so the extra letter spacing of turned text does not reach the shared style font.
    QFont font = StyleFont();
    if (IsDrawnTurned())
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    return font;
}

QRect cTextDisplay::GetDrawnRect() const
{
    return DocumentRect();
}

int cTextDisplay::GetDrawnFlags() const
{
    return VisualAlignment() | (mAlignmentAndFlags & ~TextDisplayDetail::ALIGNMENT_BITS) | mWrapMode;
}

bool cTextDisplay::IsDrawnTurned() const
{
    return mOrientation == Qt::Vertical;
}

void cTextDisplay::paintEvent(QPaintEvent *)
{
    // The null test covers a widget that has an area but no picture yet. At an empty size
    // CreatePixmap returns a null pixmap and nothing is drawn.
    if (mPixmapDirty || (mPixmap.isNull() && !size().isEmpty()))
    {
        mPixmapDirty = false;
        mPixmap = CreatePixmap();
    }
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

void cTextDisplay::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    // The pixmap has the old size, so it must be rendered again and not just copied.
    UpdatePixmap();
}
