/*
 * Draws list rows for scenes and libraries, with sizes multiplied by the screen scaling factor.
 * The live scene rows keep only an index and ask the scene manager client for names and states at
 * each paint, while the header row paints from values copied at construction. PaintSceneRow does
 * the shared work, and the paste row draws its frame on top of it. IconSlot and PaintDescription
 * are static so that the header row lines up with the live ones. The painter is shared with the
 * caller, so changed opacity and font are put back.
 */
#include "QVTQtGUIComponents/SceneListItemPainters.h"

#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>
#include <algorithm>
#include <QPainter>

namespace SceneListItemPaintersDetail
{
// Cuts the fraction off instead of rounding: 10 units at a scale of 1.25 are 12.5 and become 12.
int ScenePx(double value)
{
    return static_cast<int>(value);
}

double SceneScale()
{
    return cScreenScaling::GetScalingFactor();
}

cSceneManagerIntermediateClient *Client()
{
    return cUIManagerHolder::Instance()->GetSceneManagerClient();
}

// Index 0 reads "1)  name". The name is appended after formatting, so a percent sign in it is not
// taken for a format code.
QString Numbered(UWORD index, const QString &name)
{
    return QString::asprintf("%d)  ", index + 1) + name;
}
} // namespace SceneListItemPaintersDetail

using SceneListItemPaintersDetail::ScenePx;
using SceneListItemPaintersDetail::SceneScale;

// ---------------------------------------------------------------- scene row

cSceneListWidgetPainter::cSceneListWidgetPainter(UWORD sceneIndex, QObject *parent,
                                                 const sSceneListWidgetAttributes &attributes)
    : cIconListItem(parent), mSceneIndex(sceneIndex), mAttributes(attributes)
{
    // Queued, so the slot runs from this row's event loop and not inside the emitting call, which
    // may be on another thread. qOverload picks the signal variant that carries the scene index.
    if (cSceneManagerIntermediateClient *client = SceneListItemPaintersDetail::Client())
        connect(client, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cSceneListWidgetPainter::SceneNameChanged, Qt::QueuedConnection);
}

QString cSceneListWidgetPainter::GetDescription() const
{
    cSceneManagerIntermediateClient *client = SceneListItemPaintersDetail::Client();
    return SceneListItemPaintersDetail::Numbered(mSceneIndex,
                                                 client != nullptr ? client->GetSceneName(mSceneIndex) : QString());
}

void cSceneListWidgetPainter::SceneNameChanged(UWORD index)
{
    // The signal reaches all connected rows, so a row passes on only the change of its own scene.
    if (index == mSceneIndex)
        emit DescriptionChanged();
}

void cSceneListWidgetPainter::PaintDescription(QPainter &painter, const QRect &rect, const QString &text)
{
    const double s = SceneScale();
    const QRect textRect(QPoint(rect.left() + ScenePx(10 * s), rect.top() + ScenePx(8 * s)),
                         QPoint(rect.right() - ScenePx(8 * s), rect.bottom() - ScenePx(8 * s)));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Slots are counted from the right and touch without overlapping. For a row 300 wide and 40 high
// at the origin and scale 1, top is 8, bottom 31, right 291 and the pitch d is 25: slot 1 covers x
// 266 to 290, slot 2 covers 241 to 265.
QRect cSceneListWidgetPainter::IconSlot(const QRect &rect, int slot)
{
    const double s = SceneScale();
    const int top = rect.top() + ScenePx(8 * s);
    const int bottom = rect.bottom() - ScenePx(8 * s);
    const int right = rect.right() - ScenePx(8 * s);
    const int d = (bottom - top + 1) + ScenePx(s);
    return QRect(QPoint(right - slot * d, top), QPoint(right - (slot - 1) * d - 1, bottom));
}

void cSceneListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    PaintSceneRow(painter, rect);
}

void cSceneListWidgetPainter::PaintSceneRow(QPainter &painter, const QRect &rect)
{
    const double s = SceneScale();
    cSceneManagerIntermediateClient *client = SceneListItemPaintersDetail::Client();
    // Painted first, so that the progress bar, text and icons lie on top of the green.
    if (mAttributes.mLastSelected)
        painter.fillRect(rect, QColor(57, 181, 74));
    // Without a client the row still shows its number, with an empty name.
    if (client == nullptr)
    {
        PaintDescription(painter, rect, GetDescription());
        return;
    }
    const cSceneHeaderStates &rack = client->GetMixRackSceneData();
    const cSceneHeaderStates &surface = client->GetSurfaceSceneData();
    // The bar has to come before the description, or its translucent fill would cover the text.
    if (mAttributes.mCrossFadeProgress && rack.GetCrossFadeTime(mSceneIndex) != 0)
        PaintCrossFadeBar(painter,
                          QRect(QPoint(rect.left() + ScenePx(4 * s), rect.top() + ScenePx(4 * s)),
                                QPoint(rect.right() - ScenePx(6 * s), rect.bottom() - ScenePx(4 * s))),
                          CrossFadeFraction(*client, mSceneIndex));
    PaintDescription(painter, rect, GetDescription());
    // Set after the text is drawn, so only the icons are dimmed for a scene that is not allowed.
    if (mAttributes.mDimWhenNotAllowed)
        painter.setOpacity(client->GetSceneIsAllowed(mSceneIndex) ? 1.0 : 0.5);
    const UWORD i = mSceneIndex;
    // Tick, filter and embedded recall icons appear if either the rack or the surface has the
    // property; lock and cross-fade are read from the rack alone.
    if (mAttributes.mStoredTick && (rack.GetSceneExistsWithData(i) || surface.GetSceneExistsWithData(i)))
        DrawIcon(painter, IconSlot(rect, 1), QStringLiteral("TICK_LIST"));
    if (mAttributes.mLock && rack.GetSceneLocked(i))
        DrawIcon(painter, IconSlot(rect, 2), QStringLiteral("LOCK_LIST"));
    if (mAttributes.mFilter && (rack.GetSceneHasFilters(i) || surface.GetSceneHasFilters(i)))
        DrawIcon(painter, IconSlot(rect, 3), QStringLiteral("FILTER_LIST"));
    if (mAttributes.mCrossFadeIcon && rack.GetCrossFadeTime(i) != 0)
        DrawIcon(painter, IconSlot(rect, 4), QStringLiteral("CROSSFADE"));
    if (mAttributes.mEmbeddedRecalls && (rack.GetSceneHasEmbeddedRecalls(i) || surface.GetSceneHasEmbeddedRecalls(i)))
        DrawIcon(painter, IconSlot(rect, 5), QStringLiteral("EMBEDDED_RECALL_LIST"));
    if (mAttributes.mLastRecalledAndStartUp && client->GetLastSceneRecalled() == i)
        DrawIcon(painter, IconSlot(rect, 6), QStringLiteral("LAST_RECALLED"));
    if (mAttributes.mLastRecalledAndStartUp && client->PowerUpSceneIndex() == i)
        DrawIcon(painter, IconSlot(rect, 7), QStringLiteral("VODAZUV_START_UP_SCENE"));
    // Uses slot 3 like the filter icon and is drawn later, so it lies on top where a row shows
    // both.
    if (mAttributes.mUpdating && client->GetScenesToUpdate().contains(int(i)))
        DrawIcon(painter, IconSlot(rect, 3), QStringLiteral("UPDATING"));
    // The caller goes on with the same painter; the paste row's frame would otherwise be dimmed
    // too.
    painter.setOpacity(1.0);
}

double cSceneListWidgetPainter::CrossFadeFraction(const cSceneManagerIntermediateClient &client, UWORD scene)
{
    // The client's counters are atomics its message handler writes on the
    // dispatch thread; each is read once.
    const int remaining = client.GetCrossFadeRemainingTime(scene);
    const int total = client.GetCrossFadeTotalTime(scene);
    // A negative remaining time stands for a finished fade, and zero falls through to 0.0.
    if (remaining < 0)
        return 1.0;
    // With a total of 8 and 2 remaining the result is 0.75. The test on total prevents a division
    // by zero. As the two counters are read one after the other, remaining may exceed total; the
    // fraction is then negative and PaintCrossFadeBar draws nothing.
    if (remaining > 0 && total > 0)
        return static_cast<double>(total - remaining) / total;
    return 0.0;
}

void cSceneListWidgetPainter::PaintCrossFadeBar(QPainter &painter, const QRect &outer, double fraction)
{
    if (fraction <= 0.0)
        return;
    painter.fillRect(outer, QColor(85, 85, 85, 175));
    // The fill keeps a one-pixel margin inside the grey bar. For an outer bar from x 4 to 293, a
    // fraction of 0.5 fills 5 to 148 and a fraction of 1 ends at 292.
    const QRect inner(QPoint(outer.left() + 1, outer.top() + 1),
                      QPoint(outer.left() + ScenePx((outer.right() - outer.left() - 1) * fraction),
                             outer.bottom() - 1));
    painter.fillRect(inner, QColor(100, 200, 100, 180));
}

// ---------------------------------------------------------------- with delete

sSceneListWidgetAttributes cSceneListWidgetPainterWithDelete::CueListAttributes()
{
    // Cross-fade progress, updating and last selected stay at false. The paste rows use the same
    // set.
    sSceneListWidgetAttributes attributes;
    attributes.mStoredTick = true;
    attributes.mLock = true;
    attributes.mFilter = true;
    attributes.mCrossFadeIcon = true;
    attributes.mEmbeddedRecalls = true;
    attributes.mLastRecalledAndStartUp = true;
    attributes.mDimWhenNotAllowed = true;
    return attributes;
}

cSceneListWidgetPainterWithDelete::cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD cuePosition,
                                                                     QObject *parent)
    : cSceneListWidgetPainter(sceneIndex, parent, CueListAttributes()), mCuePosition(cuePosition)
{
}

// Draws the text and the button without going through PaintSceneRow, so no status icons appear
// here. The button is a square as high as the text area: x 267 to 290 in a row 300 by 40 at scale
// 1.
void cSceneListWidgetPainterWithDelete::CustomPaint(QPainter &painter, QRect &rect)
{
    const double s = SceneScale();
    PaintDescription(painter, rect, GetDescription());
    const int right = rect.right() - ScenePx(8 * s) - 1;
    const int top = rect.top() + ScenePx(8 * s);
    const int bottom = rect.bottom() - ScenePx(8 * s);
    DrawIcon(painter, QRect(QPoint(right - (bottom - top), top), QPoint(right, bottom)),
             QStringLiteral("DELETE_BUTTON"));
}

bool cSceneListWidgetPainterWithDelete::MousePressed(int x)
{
    const QRect &button = GetIconRect();
    // An icon rectangle without width takes no press. QRect::right() is the last column inside the
    // rectangle, so a press exactly on it still counts. Only x is compared.
    if (button.width() <= 0 || x < button.left() || x > button.right())
        return false;
    emit RequestDeletion(this);
    return true;
}

// ---------------------------------------------------------------- paste

cPasteSceneListWidgetPainter::cPasteSceneListWidgetPainter(UWORD sceneIndex, QObject *parent)
    : cSceneListWidgetPainter(sceneIndex, parent, cSceneListWidgetPainterWithDelete::CueListAttributes())
{
}

void cPasteSceneListWidgetPainter::SetIsSource(bool source)
{
    // Unlike SetSelected, this asks for a repaint even if the value stays the same.
    mSource = source;
    emit NeedsRepaint();
}

void cPasteSceneListWidgetPainter::SetSelected(bool selected, bool notify)
{
    // Setting the same state again emits nothing. With notify false the row repaints but
    // SelectedChanged stays silent, for a caller that sets the state itself.
    if (selected == mSelected)
        return;
    mSelected = selected;
    if (notify)
        emit SelectedChanged();
    emit NeedsRepaint();
}

void cPasteSceneListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    PaintSceneRow(painter, rect);
    if (!mSource && !mSelected)
        return;
    // Source wins over selected when a row is both, for the colour and for the icon.
    const QColor colour = mSource ? QColor(46, 204, 113, 200) : QColor(0, 174, 239, 200);
    const QString icon = mSource ? QStringLiteral("COPY_INDICATOR_ICON") : QStringLiteral("PASTE_INDICATOR_ICON");
    const double s = SceneScale();
    const double w = rect.width();
    const double h = rect.height();
    // The frame is built in an image of its own because the Source mode used below replaces pixels
    // instead of blending; on the row's painter it would wipe out the scene row underneath.
    QImage frame(rect.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        // The enclosing block ends this painter before the image is drawn.
        QPainter framePainter(&frame);
        framePainter.setRenderHint(QPainter::Antialiasing);
        framePainter.setPen(Qt::NoPen);
        QColor opaque = colour;
        opaque.setAlpha(255);
        framePainter.setBrush(opaque);
        framePainter.drawRoundedRect(QRectF(0, 0, w - 2 * s, h), 2, 2);
        // Plain blending over the opaque shape would leave it opaque. Replacing brings the inside
        // to alpha 200, so the row shows through within a solid border.
        framePainter.setCompositionMode(QPainter::CompositionMode_Source);
        framePainter.setBrush(colour);
        // At scale 1 and a width of 300 the outer shape spans 0 to 298 and the inner one 2 to 296,
        // which leaves a border of 2 on both sides.
        framePainter.drawRoundedRect(QRectF(2 * s, 2 * s, w - 6 * s, h - 4 * s), 2, 2);
    }
    painter.drawImage(rect.topLeft(), frame);
    QRect square(0, 0, rect.height(), rect.height());
    square.moveCenter(rect.center());
    DrawIcon(painter, square, icon);
}

// ---------------------------------------------------------------- header row

cSceneHeaderListWidgetPainter::cSceneHeaderListWidgetPainter(UWORD sceneIndex, const cSceneHeader &header,
                                                             QObject *parent)
    : cIconListItem(parent), mSceneIndex(sceneIndex), mName(header.mName), mDescription(header.mDescription),
      mCrossFadeTime(header.mCrossFadeTime), mLocked(header.mLocked), mHasData(header.mHasData),
      mHasRecallFilters(header.mHasRecallFilters), mHasEmbeddedRecalls(header.mHasEmbeddedRecall)
{
}

QString cSceneHeaderListWidgetPainter::GetDescription() const
{
    return SceneListItemPaintersDetail::Numbered(mSceneIndex, QString::fromStdString(mName));
}

// Shows the header as it was when the row was made. It connects to no signal, so a later change to
// the scene needs a new row.
void cSceneHeaderListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    cSceneListWidgetPainter::PaintDescription(painter, rect, GetDescription());
    if (mHasData)
        DrawIcon(painter, cSceneListWidgetPainter::IconSlot(rect, 1), QStringLiteral("TICK_LIST"));
    if (mLocked)
        DrawIcon(painter, cSceneListWidgetPainter::IconSlot(rect, 2), QStringLiteral("LOCK_LIST"));
    if (mHasRecallFilters)
        DrawIcon(painter, cSceneListWidgetPainter::IconSlot(rect, 3), QStringLiteral("FILTER_LIST"));
    if (mCrossFadeTime != 0)
        DrawIcon(painter, cSceneListWidgetPainter::IconSlot(rect, 4), QStringLiteral("CROSSFADE"));
    if (mHasEmbeddedRecalls)
        DrawIcon(painter, cSceneListWidgetPainter::IconSlot(rect, 5), QStringLiteral("EMBEDDED_RECALL_LIST"));
}

cLibraryListWidgetPainter::cLibraryListWidgetPainter(const sLibraryKey &key, bool showType)
    : cIconListItem(nullptr), mKey(key), mShowType(showType)
{
}

bool cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(const cLibraryListWidgetPainter *a,
                                                              const cLibraryListWidgetPainter *b)
{
    // Both pointers are dereferenced unchecked and must not be null.
    return sLibraryKey::CaseInsensitiveLibraryCompare(a->mKey, b->mKey);
}

QString cLibraryListWidgetPainter::LocationMark(eLibraryLocation location)
{
    // The text doubles as the icon name in CustomPaint, where an empty one means that no icon is
    // drawn.
    switch (location)
    {
    case LIBRARY_LOCATION_FACTORY:
        return QStringLiteral("FACTORY");
    case LIBRARY_LOCATION_USER:
        return QStringLiteral("USER");
    case LIBRARY_LOCATION_USB:
        return QStringLiteral("USB");
    default:
        return QString();
    }
}

void cLibraryListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    const double s = SceneScale();
    // Leaves 30 units on the left for the icon, 10 spare and 76 for the type if shown. A row 300
    // wide at scale 1 gives the name x 30 with width 184, or 260 without the type. The lower bound
    // of 0 keeps a very narrow row from getting a negative width.
    const QRect nameRect(ScenePx(rect.left() + 30 * s), rect.top(),
                         std::max(0, ScenePx(rect.width() - 10 * s - 30 * s - (mShowType ? 76 * s : 0))),
                         rect.height());
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, mKey.mName);
    if (mShowType)
    {
        // Kept so that the italic can be undone below; the painter belongs to the caller.
        const QFont font = painter.font();
        QFont italic = font;
        italic.setItalic(true);
        painter.setFont(italic);
        const QRect typeRect(ScenePx(rect.right() - 76 * s), rect.top(), std::max(0, ScenePx(76 * s - 4 * s)),
                             rect.height());
        painter.drawText(typeRect, Qt::AlignRight | Qt::AlignVCenter, mKey.GetTypeAlias(true));
        painter.setFont(font);
    }
    const QString icon = LocationMark(mKey.mLocation);
    if (icon.isEmpty())
        return;
    // The side is cut off while the position is rounded: at scale 1.25 the icon is 25 wide and
    // sits 9 from the corner, from 8.75.
    const int side = ScenePx(20 * s);
    DrawIcon(painter, QRect(rect.left() + qRound(7 * s), rect.top() + qRound(7 * s), side, side), icon);
}
