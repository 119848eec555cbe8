/*
 * Paints a coloured overlay with a centred text, an icon below it and an optional border. The fill
 * colour lives in the base class; this class keeps a base and a highlight colour and hands over
 * one of them. Icon, offset and size changes all end in LayOut, which places both children. Mouse
 * presses and touch gestures share one brightening step before the base class handles them.
 */
#include "QVTQtGUIComponents/HighlightWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <vector>

namespace HighlightWidgetDetail
{
constexpr int BORDER_WIDTH = 2;
constexpr int MAJOR_RADIUS = 10;
constexpr int MINOR_RADIUS = 3;
// The text box is used at this size unscaled, whereas the border, radii and icon size go through
// the scaling factor.
constexpr int TEXT_WIDTH = 200;
constexpr int TEXT_HEIGHT = 30;
constexpr int ICON_WIDTH = 480;
constexpr int ICON_HEIGHT = 80;
constexpr int HIGHLIGHT_ALPHA = 240;
// A press brightens the fill by this much, or to opaque when it is nearly so.
constexpr int PRESS_ALPHA_STEP = 65;
// The largest alpha the step fits on: 190 + 65 is exactly 255.
constexpr int PRESS_ALPHA_LIMIT = 190;
const QColor WHITE(255, 255, 255);

// The transparent picture of a highlight without an icon, shared by every
// such highlight of the size. GUI thread; the last few sizes are kept.
QImage BlankIcon(const QSize &size)
{
    static std::vector<QImage> blanks;
    for (const QImage &blank : blanks)
    {
        // QImage shares its pixels between copies, so returning one is cheap, and a holder that
        // draws on its copy detaches from the rest.
        if (blank.size() == size)
            return blank;
    }
    QImage blank(size, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without the fill the blank would show garbage.
    blank.fill(Qt::transparent);
    // Drops the blank made first, not the one used least recently. Images already handed out keep
    // their own reference to the pixels.
    if (blanks.size() >= 4)
        blanks.erase(blanks.begin());
    blanks.push_back(blank);
    return blank;
}

int Scaled(int length)
{
    // Cuts the fraction off: 3 at a factor of 1.25 is 3.75 and gives 3, where Rounded gives 4.
    return int(length * cScreenScaling::GetScalingFactor());
}

int Rounded(int length)
{
    return int(std::lround(length * cScreenScaling::GetScalingFactor()));
}

QColor Opaque(const QColor &colour)
{
    // Drops the alpha, so the border is solid even around a translucent fill.
    return QColor(colour.red(), colour.green(), colour.blue());
}
} // namespace HighlightWidgetDetail

cHighlightWidget::cHighlightWidget(QWidget *parent, const QString &text, const QString &iconName,
                                   const QColor &colour, bool borderVisible, bool stateChangesOnRelease)
    : cColouredWidget(parent, colour), mBaseColour(colour), mBorderColour(HighlightWidgetDetail::Opaque(colour)),
      mBorderHighlightColour(HighlightWidgetDetail::Opaque(colour)),
      mBorderLineWidth(HighlightWidgetDetail::Scaled(HighlightWidgetDetail::BORDER_WIDTH)),
      mBorderVisible(borderVisible), mStateChangesOnRelease(stateChangesOnRelease)
{
    using namespace HighlightWidgetDetail;
    const QString parentName = parent != nullptr ? parent->objectName() : QStringLiteral("NULL");
    setObjectName(QStringLiteral("cHighlightWidget T:\"%1\" P:\"%2\"").arg(text, parentName));
    SetCornerRadius(Scaled(MAJOR_RADIUS), Scaled(MINOR_RADIUS));
    // The style holds the address of the colour, so it has to point at something lasting such as
    // the namespace constant, not at a local.
    mTextDisplay = new cTextDisplay(text, sFontStyle{&cFontManager::Instance()->mScaledFont16, &WHITE}, this);
    mTextDisplay->setFixedSize(TEXT_WIDTH, TEXT_HEIGHT);
    mTextDisplay->SetAlignment(Qt::AlignCenter);
    // Touches are the overlay's, not its children's.
    mTextDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mIcon = new cImageWidget(this);
    mIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Has to follow the creation of both children, because it sets the image and runs LayOut,
    // which uses the text and the icon.
    SetIndicatorIcon(iconName, QSize(Rounded(ICON_WIDTH), Rounded(ICON_HEIGHT)));
    SetMouseReportingEnabled(true);
}

QString cHighlightWidget::GetText() const
{
    return mTextDisplay->GetText();
}

void cHighlightWidget::SetText(const QString &text)
{
    mTextDisplay->SetText(text);
}

void cHighlightWidget::UpdateText(QString Text)
{
    SetText(Text);
}

void cHighlightWidget::SetTextVisible(bool visible)
{
    mTextDisplay->setVisible(visible);
}

void cHighlightWidget::SetIconVisible(bool visible)
{
    mIcon->setVisible(visible);
}

void cHighlightWidget::SetFontStyle(const sFontStyle &style)
{
    mTextDisplay->SetFontStyle(style);
}

void cHighlightWidget::SetIndicatorIcon(const QString &name, const QSize &size)
{
    // The name is kept even if no image is found for it, so a later change of size looks it up
    // again.
    mIconName = name;
    mIconSize = size;
    if (!name.isEmpty())
        mIconImage = GetIconImage(size, name);
    // A blank of the requested size stands in for an empty name or a failed lookup, so the icon
    // keeps its place in the layout.
    if (name.isEmpty() || mIconImage.isNull())
        mIconImage = HighlightWidgetDetail::BlankIcon(size);
    mIcon->SetImage(mIconImage, cImageWidget::NATURAL_SIZE);
    LayOut();
}

void cHighlightWidget::SetIndicatorIconSize(const QSize &size)
{
    SetIndicatorIcon(mIconName, size);
}

void cHighlightWidget::UpdateIcon(QString IconStyleString)
{
    SetIndicatorIcon(IconStyleString, mIconSize);
}

void cHighlightWidget::UpdateColour(QColor Colour)
{
    using namespace HighlightWidgetDetail;
    mBaseColour = Colour;
    SetColour(Colour);
    // Everything is derived from the one colour: the highlight is the same colour at alpha 240 and
    // both borders are opaque. Colours set earlier through SetHighlightColour or SetBorderColour
    // are replaced.
    mHighlightColour = QColor(Colour.red(), Colour.green(), Colour.blue(), HIGHLIGHT_ALPHA);
    mBorderHighlightColour = Opaque(Colour);
    mBorderColour = mBorderHighlightColour;
}

void cHighlightWidget::Highlight(bool on)
{
    // The flag also selects the border colour in paintEvent.
    mHighlighted = on;
    SetColour(on ? mHighlightColour : mBaseColour);
}

void cHighlightWidget::SetHighlightColour(const QColor &colour)
{
    mHighlightColour = colour;
    // Otherwise the colour is only stored and takes effect with the next Highlight(true).
    if (!mHighlighted)
        return;
    SetColour(colour);
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderLineWidth(int width)
{
    // In screen pixels, not scaled here; zero or less draws no border.
    mBorderLineWidth = width;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderVisible(bool visible)
{
    mBorderVisible = visible;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderColour(const QColor &colour)
{
    mBorderColour = colour;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetImageOffset(int offset)
{
    mImageOffset = offset;
    LayOut();
}

void cHighlightWidget::SetTextOffset(int offset)
{
    mTextOffset = offset;
    LayOut();
}

void cHighlightWidget::SetChannelLocked(const sChannelStripKey &key)
{
    mLockedChannel = key;
    mChannelLocked = true;
}

void cHighlightWidget::LayOut()
{
    // The text's bottom edge sits on the middle of the widget and the icon starts there. In a 500
    // x 300 widget with no offsets the 200 x 30 text is at 150, 120 and a 480 wide icon at 10,
    // 150. The text offset moves both, the image offset the icon alone. An icon wider than the
    // widget gets a negative x and is clipped evenly at both sides.
    const int textX = (width() - mTextDisplay->width()) / 2;
    const int textY = height() / 2 - mTextDisplay->height() + mTextOffset;
    mTextDisplay->move(textX, textY);
    const QSize iconSize = mIconImage.size();
    mIcon->setGeometry((width() - iconSize.width()) / 2, textY + mTextDisplay->height() + mImageOffset,
                       iconSize.width(), iconSize.height());
}

void cHighlightWidget::resizeEvent(QResizeEvent *event)
{
    cColouredWidget::resizeEvent(event);
    LayOut();
}

void cHighlightWidget::BrightenOnPress()
{
    using namespace HighlightWidgetDetail;
    if (!mStateChangesOnRelease)
        return;
    const int alpha = GetAlpha();
    // Presses add up while nothing else sets the fill: from 60 the alpha goes to 125, 190 and 255.
    SetAlpha(alpha > PRESS_ALPHA_LIMIT ? 255 : alpha + PRESS_ALPHA_STEP);
}

void cHighlightWidget::BeginGesture(QPoint point)
{
    BrightenOnPress();
    cColouredWidget::BeginGesture(point);
}

void cHighlightWidget::EndGesture(QPoint point)
{
    cColouredWidget::EndGesture(point);
}

void cHighlightWidget::mousePressEvent(QMouseEvent *event)
{
    // Other buttons do not brighten the fill but still reach the base class.
    if (event->button() == Qt::LeftButton)
        BrightenOnPress();
    cColouredWidget::mousePressEvent(event);
}

void cHighlightWidget::mouseReleaseEvent(QMouseEvent *event)
{
    cColouredWidget::mouseReleaseEvent(event);
}

void cHighlightWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted without calling the base class, so a move neither starts its handling nor passes on
    // to the parent widget.
    event->accept();
}

void cHighlightWidget::paintEvent(QPaintEvent *event)
{
    // The fill goes first, so the border lies on top of it. The base class must also be done
    // painting before a painter is opened here, as a widget takes one at a time.
    cColouredWidget::paintEvent(event);
    if (!mBorderVisible || mBorderLineWidth <= 0)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const QColor border = mHighlighted ? mBorderHighlightColour : mBorderColour;
    const qreal half = mBorderLineWidth / 2.0;
    if (HasCornerRadius())
    {
        // A band along the inside of the outline the fill took, its own
        // corners included, so the border never stands outside the fill.
        const QPainterPath &outline = GetOutline();
        QPainterPathStroker stroker;
        // A stroke is centred on its path, and the intersection cuts off the outer half. For a
        // border of 2 the stroke is 4 wide, with 2 left inside.
        stroker.setWidth(2 * mBorderLineWidth);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline.intersected(stroker.createStroke(outline)), border);
        return;
    }
    QPen pen(border, mBorderLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the rectangle, so it is inset by half the width. With a border of 4 in
    // a widget 100 wide, the sides run at 2 and 98 and the ink covers 0 to 4 and 96 to 100.
    painter.drawRect(QRectF(half, half, width() - mBorderLineWidth, height() - mBorderLineWidth));
}
