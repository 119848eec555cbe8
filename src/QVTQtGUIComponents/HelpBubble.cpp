/*
 * Draws a speech bubble whose tail points at a target, either as help to read, dismissed by a
 * press on its body, or as an editor with handles, a tag chooser and a delete square. The
 * constructor builds the parts hidden and registers the text's images; SetShown puts the parts on
 * the help layer and loads the text the first time. CalculateBubbleSizes turns the stored
 * position, target and text into geometry and a tail side, from which painting builds the outline.
 * Edits and dragged handles change the stored values and run that calculation again.
 */
#include "QVTQtGUIComponents/HelpBubble.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTouchEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace HelpBubbleDetail
{
// An image of a help text is drawn on a 1024 x 768 screen: anything larger
// is a damaged or hostile file.
constexpr int MAX_IMAGE_EDGE = 2048;
constexpr int ICON_EDGE = 14;
constexpr int TAG_CHOOSER_HEIGHT = 20;
constexpr int TAG_CHOOSER_GAP = 5;
// The body is the measured text plus this much each way.
constexpr int BODY_MARGIN = 18;
// The text edit starts 5 pixels inside the body and is 8 larger than the text: a text 100 wide
// gives a body of 118 and a text edit from 5 to 113, which leaves 5 on the far side too.
constexpr int TEXT_EDIT_GROWTH = 8;

// An image source that is not a factory icon names a Qt resource or a file
// beside the help file; nothing else is read.
QString SafeImagePath(const QString &path)
{
    if (path.startsWith(QLatin1Char(':')))
        return path;
    const QString folder = GetServicePaths().mHelpDirectory;
    if (folder.isEmpty() || path.isEmpty() || QDir::isAbsolutePath(path))
        return QString();
    // Canonical paths have links and parent steps resolved and are empty for a missing file, so
    // the comparison sees where the file really lies. The added slash keeps a folder /help from
    // matching /helpful/a.png.
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString resolved = QFileInfo(QDir(folder).filePath(path)).canonicalFilePath();
    if (base.isEmpty() || resolved.isEmpty() || !resolved.startsWith(base + QLatin1Char('/')))
        return QString();
    return resolved;
}

QImage LoadBoundedImage(const QString &path)
{
    QImageReader reader(path);
    // The size is asked for before the pixels are decoded, so an oversized picture is turned away
    // without being read in full. A format that cannot tell its size is refused as well. An edge
    // of 2048 passes, 2049 does not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_IMAGE_EDGE || size.height() > MAX_IMAGE_EDGE)
        return QImage();
    return reader.read();
}
} // namespace HelpBubbleDetail

const int cHelpBubble::mBorderWidth = 5;
const double cHelpBubble::mCornerRadius = 10.0;
const double cHelpBubble::mGapFraction = 0.25;
const double cHelpBubble::mCornerOffsetFraction = 0.17;
const QColor cHelpBubble::mFillColor = QColor(255, 255, 0, 230);
const double cHelpBubble::mOutlineWidth = 2.0;
const int cHelpBubble::mEditWidgetSize = 30;

cHelpBubble::cHelpBubble(const QString &tag, int x, int y, int targetX, int targetY, const QString &text,
                         bool editable, cLayeredWidgetLayout *layout, QWidget *parent)
    : QWidget(parent), mTag(tag), mX(x), mY(y), mTargetX(targetX), mTargetY(targetY), mText(text),
      mEditable(editable), mLayout(layout)
{
    setObjectName(QStringLiteral("HelpBubble"));
    mTextEdit = new QTextEdit(this);
    mTextEdit->setLineWrapMode(QTextEdit::NoWrap);
    mTextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTextEdit->setAcceptRichText(false);
    if (!mEditable)
    {
        mTextEdit->setReadOnly(true);
        mTextEdit->setFocusPolicy(Qt::NoFocus);
    }
    mTextEdit->setContentsMargins(0, 0, 0, 0);
    mTextEdit->document()->setDocumentMargin(0);
    mTextEdit->setFont(cFontManager::Instance()->mScaledFont9.mFont);
    mTextEdit->setStyleSheet(QStringLiteral("background-color: #00000000; border: #00000000"));
    if (mEditable)
        mTextEdit->viewport()->installEventFilter(this);

    AddImageResources();

    setAttribute(Qt::WA_AcceptTouchEvents);
    mBody = new QWidget(this);
    mBody->setObjectName(QStringLiteral("HelpBubbleBody"));
    if (!mEditable)
        mBody->installEventFilter(this);
    // The widget's rectangle spans the tail as well as the body, so it lets the mouse through. In
    // reading mode the body takes the press that dismisses the bubble; in editing mode the body is
    // transparent too, and the text edit and the handles take the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mTextEdit->setAttribute(Qt::WA_TransparentForMouseEvents, !mEditable);
    if (mEditable)
        mBody->setAttribute(Qt::WA_TransparentForMouseEvents);
    mBody->hide();
    // Hidden explicitly, because Qt shows a child that was not hidden along with its parent. The
    // qualified call also avoids virtual dispatch in the constructor.
    QWidget::setVisible(false);

    if (!mEditable)
        return;
    const QColor handleColour(255, 255, 255, 150);
    mPositionHandle = new cColouredWidget(this, handleColour);
    mPositionHandle->setObjectName(QStringLiteral("HelpBubblePositionHandle"));
    mPositionHandle->installEventFilter(this);
    mTargetHandle = new cColouredWidget(this, handleColour);
    mTargetHandle->setObjectName(QStringLiteral("HelpBubbleTargetHandle"));
    mTargetHandle->installEventFilter(this);
    mTagChooser = new QComboBox(this);
    mTagChooser->setObjectName(QStringLiteral("HelpBubbleTagChooser"));
    connect(mTagChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { SetNewTag(mTagChooser->itemText(index)); });
    mDeleteSquare = new cColouredWidget(this, QColor(255, 0, 0, 150));
    mDeleteSquare->setObjectName(QStringLiteral("HelpBubbleDeleteSquare"));
    mDeleteSquare->SetMouseReportingEnabled(true);
    mDeleteSquare->SetMousePressRedirect(false);
    mDeleteSquare->SetMouseReleaseRedirect(false);
    connect(mDeleteSquare, &cColouredWidget::Pressed, this, &cHelpBubble::DeletePressed);
    for (QWidget *widget : std::initializer_list<QWidget *>{mPositionHandle, mTargetHandle, mTagChooser,
                                                           mDeleteSquare, mTextEdit})
    {
        widget->hide();
        mEditWidgets.append(widget);
    }
    connect(mTextEdit, &QTextEdit::textChanged, this, &cHelpBubble::UpdateTextFromEditBox);
}

cHelpBubble::~cHelpBubble()
{
    // Has to come first: the layers must let go of the parts before they are deleted.
    TakeOffLayers();
    // What the layout re-parented is no longer freed with this widget.
    QList<QPointer<QWidget>> parts = mEditWidgets;
    // The weak pointers are null for parts already deleted elsewhere, and parts still parented
    // here are left to Qt, so none is deleted twice.
    parts.append(mBody.data());
    for (const QPointer<QWidget> &part : parts)
        if (part != nullptr && part->parent() != this)
            delete part.data();
}

void cHelpBubble::TakeOffLayers()
{
    if (mLayout == nullptr)
        return;
    mLayout->RemoveFromLayer(mBody);
    mLayout->RemoveFromLayer(this);
    for (const QPointer<QWidget> &widget : qAsConst(mEditWidgets))
        if (widget != nullptr)
            mLayout->RemoveFromLayer(widget);
}

void cHelpBubble::setVisible(bool visible)
{
    QWidget::setVisible(visible);
}

void cHelpBubble::AddImageResources()
{
    using namespace HelpBubbleDetail;
    static const QRegularExpression image(QStringLiteral("<img src=\"([^>]*)\"[^>]*/>"));
    const double factor = cScreenScaling::GetScalingFactor();
    QRegularExpressionMatchIterator matches = image.globalMatch(mText);
    while (matches.hasNext())
    {
        const QRegularExpressionMatch match = matches.next();
        if (match.lastCapturedIndex() != 1)
        {
            ERR_TRACE("Unexpected capture count %d", match.lastCapturedIndex());
            return;
        }
        QString source = match.captured(1);
        if (source.startsWith(QLatin1Char(':')))
        {
            // The colon is taken off for the factory and put back for the document: the source
            // :gain asks for the icon gain and is registered as :gain. With a scaling factor of
            // 1.5 the 14 pixel edge becomes 21.
            const QString name = source.remove(QLatin1Char(':'));
            const int edge = qRound(ICON_EDGE * factor);
            const QImage icon =
                cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(QSize(edge, edge), name);
            mTextEdit->document()->addResource(QTextDocument::ImageResource, QUrl(QLatin1Char(':') + name), icon);
            continue;
        }
        // The first three characters are dropped: qrc:/a.png becomes :/a.png, the form in which Qt
        // opens a resource file.
        const QString path = SafeImagePath(source.mid(3));
        QImage picture;
        if (path.isEmpty())
            ERR_TRACE("Help image '%s' is not in the help folder", qUtf8Printable(source.left(200)));
        else
            picture = LoadBoundedImage(path);
        if (!picture.isNull())
            picture = picture.scaled(qRound(picture.width() * factor), qRound(picture.height() * factor),
                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
        mTextEdit->document()->addResource(QTextDocument::ImageResource, QUrl(source), picture);
    }
}

void cHelpBubble::CalculateBubbleSizes()
{
    using namespace HelpBubbleDetail;
    // A plain-text copy is measured: line breaks and table row ends become line feeds and the
    // remaining tags go, so an image adds no size. A non-breaking space counts as one narrow
    // letter.
    QString measure = mText;
    measure.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    measure.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    measure.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    static const QRegularExpression heading(QStringLiteral("<h2>.*</h2>"));
    // The heading is taken out of the measured text, so its width does not count; its height does,
    // as two and a half text lines. With lines of 12 pixels that adds 30.
    const bool hasHeading = heading.match(measure).hasMatch();
    measure.remove(heading);
    static const QRegularExpression anyTag(QStringLiteral("<[^>]*>"));
    measure.remove(anyTag);
    measure.replace(QStringLiteral("&nbsp;"), QStringLiteral("l"));

    const QFontMetrics metrics(mTextEdit->font());
    const QSize textSize = metrics.size(0, measure);
    const int w = textSize.width();
    int h = textSize.height();
    if (hasHeading)
        h += int(2.5 * metrics.size(0, QStringLiteral("A")).height());
    mBodyWidth = w + BODY_MARGIN;
    mBodyHeight = h + BODY_MARGIN;
    const int W = mBodyWidth;
    const int H = mBodyHeight;
    mBodyLeft = mX;
    mBodyTop = mY;
    mTipX = mTargetX;
    mTipY = mTargetY;
    // The bubble is shown in its layout's widget when it has one.
    const QWidget *host = mLayout != nullptr && mLayout->parentWidget() != nullptr ? mLayout->parentWidget()
                                                                                     : parentWidget();
    // Only the drawn position moves, not the stored one: in a host 1024 wide, a body of 200 stored
    // at x 900 is drawn at 823. A body larger than the host starts at 1, so its left or top edge
    // stays in view. While editing nothing is moved, so the handles sit on the stored values.
    if (!mEditable && host != nullptr && !host->size().isEmpty())
    {
        const QSize room = host->size();
        mBodyLeft = std::max(1, std::min(mX, room.width() - W - 1));
        mBodyTop = std::max(1, std::min(mY, room.height() - H - 1));
        mTipX = std::max(1, std::min(mTargetX, room.width() - 1));
        mTipY = std::max(1, std::min(mTargetY, room.height() - 1));
    }
    const int X = mBodyLeft;
    const int Y = mBodyTop;

    const int left = std::min(X, mTipX);
    const int top = std::min(Y, mTipY);
    // A rectangle made from two points includes both, so one pixel is left around the body, which
    // is half of the 2 pixel outline.
    const QRect bubble(QPoint(left - 1, top - 1), QPoint(std::max(X + W, mTipX), std::max(Y + H, mTipY)));
    setGeometry(bubble);
    mBody->setGeometry(X, Y, W, H);
    const QRect text(X + mBorderWidth, Y + mBorderWidth, w + TEXT_EDIT_GROWTH, h + TEXT_EDIT_GROWTH);
    // While editing, the text edit is put on the layer as a part of its own and uses host
    // coordinates like the handles. In reading mode it stays a child of the bubble and needs
    // coordinates relative to it.
    if (mEditable)
    {
        mTextEdit->setGeometry(text);
        const int half = mEditWidgetSize / 2;
        mPositionHandle->setGeometry(mX - half, mY - half, mEditWidgetSize, mEditWidgetSize);
        mTargetHandle->setGeometry(mTargetX - half, mTargetY - half, mEditWidgetSize, mEditWidgetSize);
        mTagChooser->setGeometry(mX, mY + H + TAG_CHOOSER_GAP, W, TAG_CHOOSER_HEIGHT);
        mDeleteSquare->setGeometry(mX + W - half, mY - half, mEditWidgetSize, mEditWidgetSize);
    }
    else
    {
        mTextEdit->setGeometry(text.translated(-bubble.topLeft()));
    }

    const double x = X, y = Y, px = mTipX, py = mTipY;
    const double Wd = W, Hd = H;
    // The diagonals and centre lines of the body cut its surroundings into eight sectors, numbered
    // clockwise from the left half of the top edge. For a body of 200 by 100 at 100, 100, a tip at
    // 400, 120 lies to the right, above the centre line at 150 and below the falling diagonal,
    // which is at 50 there: side 2. A tip inside the body fits no sector and gets no tail; on a
    // shared border the earlier case wins.
    const double C = x + Wd / 2, M = y + Hd / 2, k = Hd / Wd;
    const double rising = y + k * (px - x);
    const double falling = y + Hd - k * (px - x);
    if (C >= px && y >= py && py <= rising)
        mTailSide = 0;
    else if (px >= C && y >= py && py <= falling)
        mTailSide = 1;
    else if (px >= x + Wd && py <= M && py >= falling)
        mTailSide = 2;
    else if (px >= x + Wd && py >= M && py <= rising)
        mTailSide = 3;
    else if (px >= C && py >= y + Hd && py >= rising)
        mTailSide = 4;
    else if (C >= px && py >= y + Hd && py >= falling)
        mTailSide = 5;
    else if (x >= px && py >= M && py <= falling)
        mTailSide = 6;
    else if (x >= px && py <= M && py >= rising)
        mTailSide = 7;
    else
        mTailSide = -1;
    update();
}

QPainterPath cHelpBubble::OutlinePath() const
{
    // The geometry is kept in host coordinates, while painting needs it relative to this widget.
    const double L = mBodyLeft - geometry().left();
    const double T = mBodyTop - geometry().top();
    const double R = L + mBodyWidth;
    const double B = T + mBodyHeight;
    const QPointF P(mTipX - geometry().left(), mTipY - geometry().top());
    const int side = mTailSide;
    const double edge = (side == 2 || side == 3 || side == 6 || side == 7) ? mBodyHeight : mBodyWidth;
    const double r = mCornerRadius;
    // The tail's base keeps clear of the rounded corner. On a top edge of 200 it starts 34 from
    // the corner and is 50 wide; on an edge of 40 the fraction gives only 6.8, so the radius of 10
    // is used.
    const double o = side < 0 ? r : std::max(r, mCornerOffsetFraction * edge);
    const double g = side < 0 ? 0.0 : mGapFraction * edge;
    const double d = 2 * r;

    QPainterPath path;
    // The path runs clockwise from the top left corner, so the bottom edge is drawn from right to
    // left and the left edge upwards, and the points of a tail there must come in that order.
    path.moveTo(L + r, T);
    if (side == 0)
    {
        path.lineTo(L + o, T);
        path.lineTo(P);
        path.lineTo(L + o + g, T);
    }
    else if (side == 1)
    {
        path.lineTo(R - o - g, T);
        path.lineTo(P);
        path.lineTo(R - o, T);
    }
    path.lineTo(R - r, T);
    path.arcTo(QRectF(R - d, T, d, d), 90, -90);
    if (side == 2)
    {
        path.lineTo(R, T + o);
        path.lineTo(P);
        path.lineTo(R, T + o + g);
    }
    else if (side == 3)
    {
        path.lineTo(R, B - o - g);
        path.lineTo(P);
        path.lineTo(R, B - o);
    }
    path.lineTo(R, B - r);
    path.arcTo(QRectF(R - d, B - d, d, d), 0, -90);
    if (side == 4)
    {
        path.lineTo(R - o, B);
        path.lineTo(P);
        path.lineTo(R - r - g, B);
    }
    else if (side == 5)
    {
        path.lineTo(L + o + g, B);
        path.lineTo(P);
        path.lineTo(L + o, B);
    }
    path.lineTo(L + r, B);
    path.arcTo(QRectF(L, B - d, d, d), 270, -90);
    if (side == 6)
    {
        path.lineTo(L, B - o);
        path.lineTo(P);
        path.lineTo(L, B - r - g);
    }
    else if (side == 7)
    {
        path.lineTo(L, T + r + g);
        path.lineTo(P);
        path.lineTo(L, T + o);
    }
    path.lineTo(L, T + r);
    path.arcTo(QRectF(L, T, d, d), 180, -90);
    path.closeSubpath();
    return path;
}

void cHelpBubble::paintEvent(QPaintEvent *)
{
    if (mBodyWidth < 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(mFillColor);
    painter.setPen(QPen(QColor(0, 0, 0), mOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(OutlinePath());
}

void cHelpBubble::SetShown(bool shown)
{
    // Measured before the parts go on the layer, which is given their current geometry.
    if (mSizesPending && shown)
    {
        CalculateBubbleSizes();
        mSizesPending = false;
    }
    // Once dismissed, the bubble ignores later calls to show or hide it.
    if (mDismissed || shown == mShown)
        return;
    mShown = shown;
    setVisible(shown);
    if (mLayout != nullptr)
    {
        if (shown)
        {
            QList<QWidget *> parts{mBody, this};
            for (const QPointer<QWidget> &widget : qAsConst(mEditWidgets))
                parts.append(widget);
            for (QWidget *part : qAsConst(parts))
                if (part != nullptr)
                    mLayout->AddToLayer(sLayeredWidgetDetail{part, part->geometry(), UI_LAYER_HELP, false});
        }
        else
        {
            TakeOffLayers();
        }
    }
    if (!mEditable)
        mBody->setVisible(shown);
    // Loaded once; later shows keep what the text edit holds. With signals on, the load would run
    // UpdateTextFromEditBox and replace the stored text with the editor's rewritten HTML.
    if (!mTextLoaded)
    {
        mTextLoaded = true;
        // Loading the text must not count as an edit.
        const bool blocked = mTextEdit->blockSignals(true);
        // A line break of the file is a break on screen too.
        mTextEdit->setHtml(QString(mText).replace(QLatin1Char('\n'), QStringLiteral("<br />")));
        mTextEdit->blockSignals(blocked);
    }
    emit ShownChanged(shown);
}

void cHelpBubble::SetEditComboHelpTags(const QStringList &tags)
{
    if (!mEditable || mTagChooser == nullptr)
        return;
    // Filling the box moves its current index, which would otherwise reach SetNewTag and change
    // the tag. A tag that is not in the list leaves the box without a selection.
    const bool blocked = mTagChooser->blockSignals(true);
    mTagChooser->clear();
    // A tag with the field separator could not be stored.
    for (const QString &tag : tags)
        if (!tag.contains(QLatin1Char('|')))
            mTagChooser->addItem(tag);
    mTagChooser->setCurrentIndex(mTagChooser->findText(mTag));
    mTagChooser->blockSignals(blocked);
}

void cHelpBubble::SetNewTag(QString Tag)
{
    if (Tag == mTag)
        return;
    if (Tag.contains(QLatin1Char('|')))
    {
        ERR_TRACE("Help tag '%s' holds the field separator", qUtf8Printable(Tag.left(200)));
        return;
    }
    mTag = Tag;
    emit TagChanged();
    emit DirtyChanged();
}

void cHelpBubble::SetDirty(bool dirty)
{
    if (dirty)
        emit DirtyChanged();
}

void cHelpBubble::UpdateTextFromEditBox()
{
    // The text edit returns a whole HTML document, which is cut back here to a small set of tags:
    // the style block goes, bold spans become b tags, and tags not on the list are dropped while
    // their content stays.
    QString text = mTextEdit->toHtml();
    static const QRegularExpression style(QStringLiteral("<style.*/style>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    text.remove(style);
    text.replace(QStringLiteral("<span style=\" font-weight:600;\">"), QStringLiteral("<b>"));
    text.replace(QStringLiteral("</span>"), QStringLiteral("</b>"));
    static const QRegularExpression other(QStringLiteral(
        "<(?!b>|/b>|br />|table>|/table>|tr>|/tr>|td>|/td>|img[^>]*/>)([^>]*)>"));
    text.remove(other);
    // The HTML writer adds line feeds of its own; left in, they would be measured and shown as
    // line breaks.
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    // Decoded after the tags are stripped, or a typed less-than sign could be taken for the start
    // of a tag. The ampersand follows the angle brackets, so that an entity for one of them typed
    // as text stays as typed.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    mText = text;
    emit DirtyChanged();
    CalculateBubbleSizes();
}

void cHelpBubble::MoveHandle(QObject *watched, const QPoint &position)
{
    // The handles are centred on these points, so the centre of a dragged handle follows the
    // pointer.
    if (watched == mPositionHandle)
    {
        mX = position.x();
        mY = position.y();
    }
    else if (watched == mTargetHandle)
    {
        mTargetX = position.x();
        mTargetY = position.y();
    }
    emit DirtyChanged();
    CalculateBubbleSizes();
}

bool cHelpBubble::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == mBody)
    {
        // Hiding comes before the flag, because SetShown returns early for a dismissed bubble and
        // would leave it on the screen.
        SetShown(false);
        mDismissed = true;
        event->accept();
    }
    if (mEditable)
    {
        if (event->type() == QEvent::TouchUpdate)
        {
            const auto *touch = static_cast<QTouchEvent *>(event);
            // Touch points arrive in screen coordinates and the handles are moved in those of the
            // window, so the point is mapped first. Further fingers are ignored.
            if (!touch->touchPoints().isEmpty())
                MoveHandle(watched, window()->mapFromGlobal(touch->touchPoints().first().screenPos().toPoint()));
        }
        else if (event->type() == QEvent::MouseMove)
        {
            const QPointF at = static_cast<QMouseEvent *>(event)->windowPos();
            MoveHandle(watched, QPoint(int(at.x()), int(at.y())));
        }
        else if (event->type() == QEvent::MouseButtonPress && mTextEdit != nullptr &&
                 watched == mTextEdit->viewport())
        {
            cXcbHelper::ActivateWindow(mTextEdit);
        }
    }
    // The event is not swallowed: the base filter lets the watched widget handle it as well.
    return QWidget::eventFilter(watched, event);
}
