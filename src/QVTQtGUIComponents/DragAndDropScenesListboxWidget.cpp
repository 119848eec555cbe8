/*
 * Shows which scenes may be used, picks the pixmap of a row from its state, and scrolls to keep
 * the go row in view. The allowed bounds and the cue-list flag decide both the active look of the
 * rows and how far a surface control can move the selection. Positions from the control may come
 * from any thread and are passed to the GUI thread, where the indexes live. The jump flag links
 * the two ways of moving: the control sets it to have the next scroll done at once, while
 * SetCurrentAndGoIndex clears it to get an animation.
 */
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"

#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QThread>

#include <cmath>
#include <cstdlib>

namespace DragAndDropScenesListboxWidgetDetail
{
QPixmap ItemImage(const QSize &size, const char *name)
{
    const QImage image =
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ListboxItemBackground>(size, name);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}
} // namespace DragAndDropScenesListboxWidgetDetail

// ---------------------------------------------------------------- drawing area

cDragAndDropScenesListboxBoxWidget::cDragAndDropScenesListboxBoxWidget(cDragAndDropScenesListboxWidget *listbox)
    : cDragAndDropListboxBoxWidget(listbox), mScenes(listbox)
{
}

void cDragAndDropScenesListboxBoxWidget::CreatePixmaps()
{
    using DragAndDropScenesListboxWidgetDetail::ItemImage;
    cDragAndDropListboxBoxWidget::CreatePixmaps();
    const QSize size = PlainItemPixmap().size();
    mSelected = ItemImage(size, "SELECTED");
    mOverwriteItem = ItemImage(size, "OVERWRITE");
}

const QPixmap *cDragAndDropScenesListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem *item,
                                                                    bool &selected, bool &touched, bool &inactive)
{
    // Leaves the three flags as the caller set them.
    if (item != nullptr && item->HasNoBackground())
        return nullptr;
    const int i = index;
    selected = false;
    touched = false;
    inactive = false;
    // The order of the tests is the order of precedence. An inactive row keeps its inactive look
    // even when it is the drop target, the current row or the touched one.
    if (mScenes->IsItemAppearingInactive(i))
    {
        selected = true;
        inactive = true;
        return &PlainItemPixmap();
    }
    if (mScenes->mDropMode == 1 && i == mScenes->GetDropIndex())
    {
        selected = true;
        return &mOverwriteItem;
    }
    // Tested before the touched row, so a row that is both current and touched does not look
    // touched. Outside the cue-list editor it looks like any plain row.
    if (i == mScenes->GetSelectedIndex())
    {
        selected = mCuelistEditor;
        return mCuelistEditor ? &mSelected : &PlainItemPixmap();
    }
    if (i == mScenes->GetTouchedIndex())
    {
        touched = true;
        return &TouchedItemPixmap();
    }
    return &PlainItemPixmap();
}

// ---------------------------------------------------------------- list box

cDragAndDropScenesListboxWidget::cDragAndDropScenesListboxWidget(int controlFlags, QWidget *parent)
    : cDragAndDropListboxWidget(controlFlags, parent), mBox(new cDragAndDropScenesListboxBoxWidget(this))
{
    cQVTListboxWidget::tListFontStyles styles;
    if (cQVTListboxWidget::GetListFontStyles(styles))
        SetFontStyles(styles[0], styles[1], styles[2], styles[3]);
    // The base constructor has already installed a surface of its own; mBox takes its place.
    SetListboxBoxWidget(mBox);
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
    // There may be no preferences client, and then the list does without these updates. The queued
    // connection runs UpdateList from the list box's own event loop, whichever thread emits the
    // signal.
    if (cPreferencesManagerClient *preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
        connect(preferences, &cPreferencesManagerClient::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
}

void cDragAndDropScenesListboxWidget::ApplyActiveLook()
{
    // Both bounds are inclusive: 10 and 20 leave rows 10 to 20 active. A bound above LAST_SCENE,
    // such as 0xFFFF, lifts the limit altogether. If the first bound lies above the last and
    // neither exceeds LAST_SCENE, no row is active unless the cue list is in use.
    const bool all = mCueListSelected || mAllowedFirstScene > LAST_SCENE || mAllowedLastScene > LAST_SCENE;
    // Reaches just the rows present now, so it has to run again after rows are added;
    // UpdateScenesList is the way to ask for that.
    for (int i = 0; i < Count(); ++i)
        SetItemAppearsActive(i, all || (i >= mAllowedFirstScene && i <= mAllowedLastScene));
    RepaintSurface();
}

void cDragAndDropScenesListboxWidget::SetAllowedScenesStartNumber(UWORD first)
{
    mAllowedFirstScene = first;
    ApplyActiveLook();
}

void cDragAndDropScenesListboxWidget::SetAllowedScenesEndNumber(UWORD last)
{
    mAllowedLastScene = last;
    ApplyActiveLook();
}

void cDragAndDropScenesListboxWidget::UpdateScenesList()
{
    ApplyActiveLook();
}

void cDragAndDropScenesListboxWidget::SetCueListSelected(bool selected)
{
    if (selected == mCueListSelected)
        return;
    mCueListSelected = selected;
    ApplyActiveLook();
}

void cDragAndDropScenesListboxWidget::SetHighlightSelection(bool highlight)
{
    mBox->SetHighlightSelection(highlight);
}

void cDragAndDropScenesListboxWidget::SetCuelistEditor(bool editor)
{
    mBox->SetCuelistEditor(editor);
}

QSet<int> cDragAndDropScenesListboxWidget::ConvertSet(const QSet<UWORD> &numbers)
{
    QSet<int> converted;
    for (UWORD number : numbers)
        converted.insert(number == 0xFFFF ? -1 : int(number));
    return converted;
}

void cDragAndDropScenesListboxWidget::SetCurrentAndGoIndex(int current, int go)
{
    // Done before the early return below, so the look is refreshed even when neither index
    // changes.
    ApplyActiveLook();
    const int count = Count();
    // An index past the end becomes the last row; in an empty list both become -1, which means
    // none.
    if (current >= count)
        current = count - 1;
    if (go >= count)
        go = count - 1;
    if (current == GetSelectedIndex() && go == mGoIndex)
        return;
    // Must be worked out before SetSelectionIndexes replaces the selected index it compares with.
    const bool currentChanged = current != GetSelectedIndex();
    SetSelectionIndexes(current, currentChanged ? current : go);
    // Stored before EnsureIndexIsVisible, which scrolls by mGoIndex and uses its argument only
    // when there is no go row.
    mGoIndex = go;
    SetJumpFlag(false);
    EnsureIndexIsVisible(GetTouchedIndex());
    RepaintSurface();
}

void cDragAndDropScenesListboxWidget::EnsureIndexIsVisible(int index)
{
    if (mGoIndex == -1)
    {
        const int shown = index != -1 ? index : GetSelectedIndex();
        if (shown != -1)
            cDragAndDropListboxWidget::EnsureIndexIsVisible(shown);
        return;
    }
    QPropertyAnimation *animation = GetOffsetAnimation();
    // A running animation would go on changing the offset and override the one chosen below.
    animation->stop();
    const int c = GetSelectedIndex();
    const int g = mGoIndex;
    const int h = GetItemHeight();
    const int v = GetListboxBoxWidget()->height();
    // With go row 10, rows of 50 and a view of 400, the offset is 500 + 25 - 200 = 325.
    const int goCentred = g * h + h / 2 - v / 2;
    int target = goCentred;
    if (c != -1)
    {
        // Closer than half a view, centring the go row keeps the current one at least partly
        // visible. From there up to v - h, the current row goes to the edge of the view: with c =
        // 4 in the example above, d is 300 and the target 200, so rows 4 and 10 both show. From v
        // - h on, the go row is centred regardless of the current one.
        const int d = std::abs(g - c) * h;
        if (d >= v / 2 && d < v - h)
            target = c < g ? c * h : c * h + h - v;
    }
    target = ValidateThisOffset(target);
    if (GetJumpFlag())
    {
        // The jump is good for one scroll only; later ones are animated again.
        SetJumpFlag(false);
        SetPixelsOffset(target);
        return;
    }
    if (target == GetPixelsOffset())
        return;
    animation->setStartValue(GetPixelsOffset());
    animation->setEndValue(target);
    animation->start();
}

void cDragAndDropScenesListboxWidget::UpdateToPos(float position)
{
    mPosition.store(position);
    // The indexes belong to the GUI thread; a queued call is dropped when
    // the list box is gone first.
    if (QThread::currentThread() == thread())
        ApplyControllerPosition(position);
    else
        QMetaObject::invokeMethod(
            this, [this, position] { ApplyControllerPosition(position); }, Qt::QueuedConnection);
}

void cDragAndDropScenesListboxWidget::ApplyControllerPosition(float position)
{
    const int count = Count();
    // The last row's index but at least 1, as it is also a divisor below.
    const int n = count - 1 >= 2 ? count - 1 : 1;
    // Rounds up: with 11 rows, 0.25 gives 2.5 and so row 3.
    int index = int(std::ceil(double(position) * n));
    if (!mCueListSelected)
    {
        // The stored position is moved to the bound along with the index. With 11 rows and a last
        // scene of 4, position 0.75 asks for row 8, gets row 4 and is stored as 0.4.
        if (index >= mAllowedLastScene)
        {
            index = mAllowedLastScene;
            mPosition.store(float(double(mAllowedLastScene) / n));
        }
        else if (index < mAllowedFirstScene)
        {
            index = mAllowedFirstScene;
            mPosition.store(float(double(mAllowedFirstScene) / n));
        }
    }
    // Comes after the range limits because a bound may lie beyond the list; the default last scene
    // does in any list of fewer than 500 rows.
    if (index >= count)
        index = count - 1;
    // Movements within one row end here, so NetworkItemChanged is emitted just for a change of
    // row.
    if (index == GetSelectedIndex())
        return;
    SetSelectionIndexes(index, index);
    SetJumpFlag(true);
    SetLocationFlag(true);
    RepaintSurface();
    emit NetworkItemChanged(true);
}

void cDragAndDropScenesListboxWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    emit MousePressed();
    cDragAndDropListboxWidget::mousePressEvent(event);
}

void cDragAndDropScenesListboxWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    cDragAndDropListboxWidget::mouseReleaseEvent(event);
}

void cDragAndDropScenesListboxWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move event's button() is always NoButton, so the buttons held down are tested instead.
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    cDragAndDropListboxWidget::mouseMoveEvent(event);
}
