/*
 * Carries a row index through drag and drop as two bytes and shows on the receiving list where it
 * would land. A press and a horizontal move lead from BeginGesture through UpdateGesture to
 * StartDrag, which stays in the drag starter until the drag is over. Meanwhile the receiver's
 * enter and move events set mDropIndex, which row painting and the insertion line both read, and a
 * leave or a drop puts it back to -1. The starter and the dragging list box are shared by the
 * whole program and belong to the GUI thread.
 */
#include "QVTQtGUIComponents/DragAndDropListboxWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DragAndDropScenesListboxWidgetListener.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace DragAndDropListboxDetail
{
const QString MIME_TYPE = QStringLiteral("text/plain");
constexpr int DRAG_DISTANCE = 25;

void ExecDrag(QDrag *drag)
{
    drag->exec(Qt::CopyAction);
}

cDragAndDropListboxWidget::tDragStarter gStarter = &ExecDrag;
// A QPointer turns null by itself when the list box is destroyed while the drag's nested event
// loop runs, so DraggingListbox() cannot return a dangling pointer.
QPointer<cDragAndDropListboxWidget> gDragging;

// The drop of a listener-backed receiver: what is not an item index of this
// family is left untaken, and the refusal is traced.
bool TakesDrop(const QMimeData *data)
{
    if (cDragAndDropListboxWidget::IsItemIndexData(data))
        return true;
    // Missing data counts as 0 bytes here, and the int matches the %d of the trace.
    const int size = data != nullptr ? data->data(MIME_TYPE).size() : 0;
    TRACE("Drop refused: %d bytes are not a two-byte item index", size);
    return false;
}
} // namespace DragAndDropListboxDetail

// ---------------------------------------------------------------- surface

cDragAndDropListboxBoxWidget::cDragAndDropListboxBoxWidget(cListboxWidget *listbox) : cListboxBoxWidget(listbox) {}

void cDragAndDropListboxBoxWidget::CreatePixmaps()
{
    cListboxBoxWidget::CreatePixmaps();
    const QImage image = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ListboxItemBackground>(
        PlainItemPixmap().size(), "OVERWRITE");
    // Without an image the pixmap is null, but GetPixmapForItem still returns a valid pointer to
    // it.
    mOverwrite = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

const QPixmap *cDragAndDropListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem *item,
                                                              bool &selected, bool &touched, bool &inactive)
{
    // The surface can be built for any cListboxWidget; for one of another kind the cast gives null
    // and the base class chooses the pixmap.
    auto *listbox = qobject_cast<cDragAndDropListboxWidget *>(GetListbox());
    // The row number is promoted to int, so a drop index of -1 matches no row. Neither does the
    // boundary after the last row, such as 5 in a list of five.
    if (listbox != nullptr && listbox->mDropMode == 1 && listbox->GetDropIndex() == index)
    {
        selected = true;
        touched = false;
        inactive = false;
        return &mOverwrite;
    }
    return cListboxBoxWidget::GetPixmapForItem(index, item, selected, touched, inactive);
}

// ---------------------------------------------------------------- list box

void cDragAndDropListboxWidget::SetDragStarter(tDragStarter starter)
{
    DragAndDropListboxDetail::gStarter = starter != nullptr ? starter : &DragAndDropListboxDetail::ExecDrag;
}

cDragAndDropListboxWidget *cDragAndDropListboxWidget::DraggingListbox()
{
    return DragAndDropListboxDetail::gDragging.data();
}

bool cDragAndDropListboxWidget::IsItemIndexData(const QMimeData *data)
{
    // Anything may be dropped here, from any program: only the two-byte
    // index this family sends is taken.
    return data != nullptr && data->hasFormat(DragAndDropListboxDetail::MIME_TYPE) &&
           data->data(DragAndDropListboxDetail::MIME_TYPE).size() == 2;
}

int cDragAndDropListboxWidget::ItemIndex(const QMimeData *data)
{
    if (!IsItemIndexData(data))
        return -1;
    const QByteArray bytes = data->data(DragAndDropListboxDetail::MIME_TYPE);
    // High byte first: 0x01 0x2C gives 300. The casts stop a byte of 0x80 or more from being
    // sign-extended where char is signed, which would spoil the result.
    return (static_cast<unsigned char>(bytes.at(0)) << 8) | static_cast<unsigned char>(bytes.at(1));
}

cDragAndDropListboxWidget::cDragAndDropListboxWidget(int controlFlags, QWidget *parent)
    : cListboxWidget(controlFlags, parent)
{
    SetListboxBoxWidget(new cDragAndDropListboxBoxWidget(this));
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
}

void cDragAndDropListboxWidget::SetDropIndex(int index)
{
    // Drag move events arrive in a stream, mostly within the same row; without this test each
    // would update the list.
    if (index == mDropIndex)
        return;
    mDropIndex = index;
    UpdateList();
}

void cDragAndDropListboxWidget::SetSelectedIndex(int index, int pixelsOffset)
{
    SetPixelsOffset(ValidateThisOffset(pixelsOffset));
    if (index >= 0)
    {
        SetIndex(index, true);
        SetLocationFlag(true);
    }
    else
        SetNoSelectedItem();
}

void cDragAndDropListboxWidget::BeginGesture(QPoint point)
{
    // Kept for the whole gesture: UpdateGesture measures the horizontal distance from its x, and
    // StartDrag finds the row from its y.
    mPressPoint = point;
    cListboxWidget::BeginGesture(point);
}

void cDragAndDropListboxWidget::UpdateGesture(QPoint point)
{
    // The distance must exceed 25 pixels to either side: a press at x = 100 starts a drag at 126
    // or 74, not yet at 125.
    if (mDragEnabled && std::abs(point.x() - mPressPoint.x()) > DragAndDropListboxDetail::DRAG_DISTANCE)
        StartDrag();
    cListboxWidget::UpdateGesture(point);
}

void cDragAndDropListboxWidget::StartDrag()
{
    ReleaseTouchedIndex();
    int index = -1;
    if (Count() > 0)
    {
        const int height = std::max(1, GetItemHeight());
        // The row under the press is dragged, not the one under the pointer now. With an offset of
        // 100, a press at y = 52 and rows of 50, (100 + 52 - 2) / 50 gives row 3. A press below
        // the last row takes the last row.
        index = std::max(0, std::min(Count() - 1, (GetPixelsOffset() + mPressPoint.y() - 2) / height));
    }
    QByteArray bytes(2, '\0');
    // The bytes are those ItemIndex puts together again. An empty list sends FF FF, which reads
    // back as 65535.
    bytes[0] = static_cast<char>((index >> 8) & 0xFF);
    bytes[1] = static_cast<char>(index & 0xFF);
    auto *data = new QMimeData;
    data->setData(DragAndDropListboxDetail::MIME_TYPE, bytes);
    auto *drag = new QDrag(this);
    // The drag owns the mime data from here on, so it is not deleted separately.
    drag->setMimeData(data);
    const QImage banana =
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(QSize(60, 60), "BANANA");
    const QPixmap image = banana.isNull() ? QPixmap() : QPixmap::fromImage(banana);
    drag->setDragCursor(image, Qt::CopyAction);
    drag->setPixmap(image);
    // The drops of this drag arrive while it runs.
    DragAndDropListboxDetail::gDragging = this;
    DragAndDropListboxDetail::gStarter(drag);
    DragAndDropListboxDetail::gDragging = nullptr;
    // Deferred deletion keeps the object alive until control is back in the event loop, and asking
    // for it more than once is harmless.
    drag->deleteLater();
}

int cDragAndDropListboxWidget::DropBoundaryAt(const QDropEvent *event) const
{
    const int y = event->posF().toPoint().y();
    const int height = std::max(1, GetItemHeight());
    // Adding half a row rounds to the nearest boundary. With rows of 50 and no offset, y = 70
    // gives 93 / 50 = 1 and y = 80 gives 103 / 50 = 2. The upper limit is Count(), not Count() -
    // 1, because an entry can go after the last row.
    return std::max(0, std::min(Count(), (y + height / 2 + GetPixelsOffset() - 2) / height));
}

void cDragAndDropListboxWidget::UpdateDropPosition(QDropEvent *event)
{
    SetDropIndex(Count() > 0 ? DropBoundaryAt(event) : -1);
}

void cDragAndDropListboxWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // A list takes no drag from itself. Other drags are accepted whatever they carry, since Qt
    // sends move events only after an accepted enter; the data is examined in dropEvent.
    if (event->source() == this)
    {
        event->ignore();
        return;
    }
    event->setDropAction(event->proposedAction());
    event->accept();
    UpdateDropPosition(event);
}

void cDragAndDropListboxWidget::dragMoveEvent(QDragMoveEvent *event)
{
    UpdateDropPosition(event);
}

void cDragAndDropListboxWidget::dragLeaveEvent(QDragLeaveEvent *)
{
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::dropEvent(QDropEvent *event)
{
    // The listener is tested first, so a list without one refuses the drop without a trace.
    if (mDropListener == nullptr || !DragAndDropListboxDetail::TakesDrop(event->mimeData()))
    {
        event->ignore();
        SetDropIndex(-1);
        return;
    }
    event->accept();
    mDropListener->ItemDropped(this, event);
    // Cleared after the call, so the listener can still read GetDropIndex(). It must be done here
    // because Qt sends no leave event after a drop.
    SetDropIndex(-1);
}

void cDragAndDropListboxWidget::ListboxBoxPaintEvent(QPaintEvent *event)
{
    // The rows are painted first so that the line lies on top of them.
    cListboxWidget::ListboxBoxPaintEvent(event);
    if (mDropIndex == -1 || mDropMode != 0)
        return;
    cListboxBoxWidget *surface = GetListboxBoxWidget();
    // Boundary 3 with rows of 50 and an offset of 100 gives 150 - 100 - 6 = 44, so the bar covers
    // 44 to 51. A boundary scrolled off above is held at -6, which leaves the bar's last two
    // pixels visible.
    const int top = std::max(mDropIndex * GetItemHeight() - GetPixelsOffset() - 6, -6);
    QRect line(0, top, 0, 8);
    // QRect's right edge is inclusive, hence the - 1: a width of 300 with a scroller of 20 ends
    // the line at 279.
    line.setRight(surface->width() - 1 - surface->GetScrollerWidth());
    QPainter painter(surface);
    painter.fillRect(line, QColor(255, 0, 0, 200));
}

// ---------------------------------------------------------------- drop target

cDropTargetListboxHelper::cDropTargetListboxHelper(const QString &text, const sFontStyle &style, QWidget *parent,
                                                   QWidget *scenesListbox)
    : cTextDisplay(text, style, parent), mScenesListbox(scenesListbox)
{
    setAttribute(Qt::WA_AcceptTouchEvents, false);
    setAcceptDrops(true);
    // Drawn as a box from the start, not only after a drag has left it.
    ShowNormal();
}

void cDropTargetListboxHelper::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this)
    {
        event->ignore();
        return;
    }
    event->setDropAction(event->proposedAction());
    event->accept();
    SetBorderWidth(2);
    SetBorderColour(QColor(255, 0, 0));
    SetBackground(QColor(30, 30, 30));
}

void cDropTargetListboxHelper::ShowNormal()
{
    SetBorderWidth(1);
    SetBorderColour(QColor(167, 169, 172));
    SetBackground(QColor(0, 0, 0));
}

void cDropTargetListboxHelper::dragLeaveEvent(QDragLeaveEvent *)
{
    ShowNormal();
}

void cDropTargetListboxHelper::dropEvent(QDropEvent *event)
{
    if (mListener != nullptr && DragAndDropListboxDetail::TakesDrop(event->mimeData()))
    {
        event->accept();
        // A copy of the event with only the position replaced. It lives on the stack, so the
        // listener may use it only during the call.
        QDropEvent beside(QPointF(-1, -1), event->dropAction(), event->mimeData(), event->mouseButtons(),
                          event->keyboardModifiers(), event->type());
        mListener->ItemDropped(mScenesListbox, &beside);
    }
    // Needed for refused drops as well, since no leave event follows to restore the look.
    ShowNormal();
}
