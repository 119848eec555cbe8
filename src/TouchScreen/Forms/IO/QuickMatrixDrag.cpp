// The touch side of the patching matrix: taps and drags become crosspoints,
// highlighted while the finger moves, and patch requests when it lifts.
#include "TouchScreen/Forms/IO/QuickMatrix.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixQml.h"

#include <QQmlComponent>
#include <QQmlContext>

#include <cmath>

namespace QuickMatrixDrag
{
// Grid coordinates round down, so a touch left of or above the grid lies
// outside it rather than on row or column 0.
int CellOf(double position, double cellSize)
{
    // At a cell size of 40, a touch at -5 gives -0.125: a plain int cast would make that 0, while
    // floor makes it -1.
    return int(std::floor(position / cellSize));
}

// Parity is taken from the real socket's index, not from the matrix column. A proxy without a real
// socket counts as odd. The proxy itself must not be null.
bool IsOddSocket(const cSocketProxy *socket)
{
    const cSocket *real = socket->GetRealSocket();
    return !real || (real->GetSocketIndex() % 2) != 0;
}

// QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in tr() in
// requestAssignMultiple, so the context string has to match the class name cQuickMatrix.
const char *const REASSIGN_TEXT = QT_TRANSLATE_NOOP("cQuickMatrix", "Some of these channels are already assigned to "
                                                                    "something.\nDo you want to reassign them?\n"
                                                                    "Existing Assignments:\n");
} // namespace QuickMatrixDrag

// Wraps a mouse event in a one-point touch event with a fixed id and hands it to touchEvent, so
// mouse and finger share one drag path. The positions are already the matrix's own, so no mapping
// is needed.
void cQuickMatrix::SendMouseAsTouch(QMouseEvent *event, QEvent::Type type, Qt::TouchPointState state)
{
    // A press starts a fresh point whose start and last positions are the press itself. Later
    // events keep that start, and move the old position into lastPos before setPos overwrites it.
    if (type == QEvent::TouchBegin)
    {
        mMousePoint = QTouchEvent::TouchPoint(MOUSE_POINT_ID);
        mMousePoint.setStartPos(event->localPos());
        mMousePoint.setLastPos(event->localPos());
    }
    else
        mMousePoint.setLastPos(mMousePoint.pos());
    mMousePoint.setPos(event->localPos());
    mMousePoint.setState(state);
    QTouchEvent touch(type, nullptr, event->modifiers(), state, {mMousePoint});
    touchEvent(&touch);
    // A press is accepted only if touchEvent took it; moves and releases count as accepted
    // whatever touchEvent did.
    event->setAccepted(touch.isAccepted() || type != QEvent::TouchBegin);
}

void cQuickMatrix::mousePressEvent(QMouseEvent *event)
{
    SendMouseAsTouch(event, QEvent::TouchBegin, Qt::TouchPointPressed);
}

void cQuickMatrix::mouseMoveEvent(QMouseEvent *event)
{
    SendMouseAsTouch(event, QEvent::TouchUpdate, Qt::TouchPointMoved);
}

void cQuickMatrix::mouseReleaseEvent(QMouseEvent *event)
{
    SendMouseAsTouch(event, QEvent::TouchEnd, Qt::TouchPointReleased);
}

// Keeps the set of points that are down and steers the drag from it: as long as a point remains
// the pending pairs are recomputed, and when the last one lifts they become patch requests.
// Without mMayAssign and mHavePermission the event goes to the base class and no drag state
// changes.
void cQuickMatrix::touchEvent(QTouchEvent *event)
{
    if (!mMayAssign || !mHavePermission)
    {
        QQuickItem::touchEvent(event);
        return;
    }
    switch (event->type())
    {
    // A cancelled touch must patch nothing, so the pairs are dropped here and
    // CompleteDragAssignment is not reached.
    case QEvent::TouchCancel:
        DeleteHighlighters();
        mPendingPairs.clear();
        mAllAssigned = true;
        return;
    // Points left from an earlier gesture are forgotten, and clearing mDragId makes the next
    // update read a new start cell. A gesture that begins with two or more points is not accepted.
    case QEvent::TouchBegin:
        mTouchPoints.clear();
        mDragId = NO_DRAG;
        event->setAccepted(event->touchPoints().size() == 1);
        break;
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->accept();
        break;
    default:
        return;
    }
    for (const QTouchEvent::TouchPoint &point : event->touchPoints())
    {
        if (point.state() == Qt::TouchPointReleased)
            mTouchPoints.remove(point.id());
        else
            mTouchPoints.insert(point.id(), point);
    }
    // If the finger being followed lifts while another stays down, the drag passes to the other
    // one, which has a different id and so restarts from its own start cell.
    if (mTouchPoints.isEmpty())
        CompleteDragAssignment();
    else
        UpdateDragAssignment(mTouchPoints.first());
}

// Works on copies of the points, so the child's event keeps its own coordinates. Scene positions
// are the common ground for the mapping. Accepting the returned event does not accept the
// original, which the caller has to do itself.
QTouchEvent cQuickMatrix::InMatrixCoordinates(const QTouchEvent &event) const
{
    // A child's touch arrives in the child's coordinates; the grid is the
    // matrix's.
    QList<QTouchEvent::TouchPoint> points;
    for (QTouchEvent::TouchPoint point : event.touchPoints())
    {
        point.setPos(mapFromScene(point.scenePos()));
        point.setStartPos(mapFromScene(point.startScenePos()));
        point.setLastPos(mapFromScene(point.lastScenePos()));
        points.append(point);
    }
    return QTouchEvent(event.type(), event.device(), event.modifiers(), event.touchPointStates(), points);
}

// Lets a drag that begins on a child item drive the matrix. Returning true keeps the event from
// the child, which happens for single-point touches and for the end of a touch; with more points
// the matrix still sees the event, but the child gets it too.
bool cQuickMatrix::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!mMayAssign)
        return QQuickItem::childMouseEventFilter(item, event);
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    {
        auto *touch = static_cast<QTouchEvent *>(event);
        QTouchEvent local = InMatrixCoordinates(*touch);
        touchEvent(&local);
        if (touch->touchPoints().size() == 1)
        {
            touch->accept();
            return true;
        }
        return false;
    }
    case QEvent::TouchEnd:
    {
        QTouchEvent local = InMatrixCoordinates(*static_cast<QTouchEvent *>(event));
        touchEvent(&local);
        return true;
    }
    default:
        return QQuickItem::childMouseEventFilter(item, event);
    }
}

// Drops a crosspoint whose row or column does not exist, so the drag code may compute columns
// beyond the grid's edge without checking them first.
void cQuickMatrix::AddPair(QList<QPair<int, int>> &pairs, int row, int column) const
{
    if (RowToChannel(row) && ColumnToSocket(column))
        pairs.append({row, column});
}

// Recomputes the pending pairs from scratch on each move, from the start cell and the cell now
// under the point. A tap yields at most one pair; a drag yields what ConstructDiagonal finds.
void cQuickMatrix::UpdateDragAssignment(const QTouchEvent::TouchPoint &point)
{
    mPendingPairs.clear();
    mAllAssigned = true;
    // A finger's start cell is read once, when its id first appears. The mouse point has the same
    // id on each press, so its start is read again every time from the start position stored at
    // the press.
    if (point.id() != mDragId || point.id() == MOUSE_POINT_ID)
    {
        mStartRow = QuickMatrixDrag::CellOf(point.startPos().y(), mCellSize);
        mStartColumn = QuickMatrixDrag::CellOf(point.startPos().x(), mCellSize);
        mDragId = point.id();
    }
    const int row = QuickMatrixDrag::CellOf(point.pos().y(), mCellSize);
    const int column = QuickMatrixDrag::CellOf(point.pos().x(), mCellSize);
    // If the finger comes back to its start cell after a drag, mMoved stays set, so with
    // mDragAssignActive the lift still goes through requestAssignMultiple rather than the
    // single-tap path.
    if (row == mStartRow && column == mStartColumn)
    {
        cSocketProxy *socket = ColumnToSocket(column);
        cIORow *rowObject = RowToChannel(mStartRow);
        if (!socket || !rowObject)
        {
            CancelDragAssignment();
            return;
        }
        // A stereo row is patched from the left socket of a pair.
        if (mType == PATCHING_MATRIX_INPUT && rowObject->Stereo() && QuickMatrixDrag::IsOddSocket(socket))
            AddPair(mPendingPairs, mStartRow, mStartColumn - 1);
        else
            AddPair(mPendingPairs, mStartRow, mStartColumn);
    }
    else
    {
        // From here on the gesture counts as a drag, even if ConstructDiagonal returns no pairs.
        mMoved = true;
        mPendingPairs = ConstructDiagonal(mStartRow, mStartColumn, row, column);
    }
    // One direction is chosen for the whole drag: with three pairs of which two are assigned,
    // mAllAssigned turns false and the lift assigns all three; only when all three are assigned
    // does it clear them. An empty list leaves it true.
    for (const QPair<int, int> &pair : mPendingPairs)
        mAllAssigned = mAllAssigned && CrosspointAssigned(RowToChannel(pair.first), ColumnToSocket(pair.second));
    if (mDragAssignActive)
        ShowHighlighters();
}

// Turns a drag into a list of crosspoints by snapping it to a direction and walking from the start
// cell. The end is exclusive: a diagonal from row 2 to row 5 visits rows 2, 3 and 4.
// GetDirectionFromAngle is supplied by the concrete matrix, which may rule out some directions.
QList<QPair<int, int>> cQuickMatrix::ConstructDiagonal(int r0, int c0, int r1, int c1)
{
    QList<QPair<int, int>> pairs;
    // The angle is measured from straight down in eighths of a half turn: down is 0, down-right at
    // 45 degrees is 2, right is 4, up is 8 and left is -4. For a drag of 3 rows and 3 columns,
    // atan2(3, 3) is a quarter of pi, giving 2.
    const double value = std::atan2(double(c1 - c0), double(r1 - r0)) * 8 / 3.141592654;
    const eDragDirection direction = GetDirectionFromAngle(value);
    int rowStep = 0;
    int columnStep = 0;
    switch (direction)
    {
    case DRAG_UP_LEFT:
        rowStep = -1;
        columnStep = -1;
        break;
    case DRAG_UP:
        rowStep = -1;
        break;
    case DRAG_UP_RIGHT:
        rowStep = -1;
        columnStep = 1;
        break;
    case DRAG_DOWN_RIGHT:
        rowStep = 1;
        columnStep = 1;
        break;
    case DRAG_DOWN:
        rowStep = 1;
        break;
    case DRAG_DOWN_LEFT:
        rowStep = 1;
        columnStep = -1;
        break;
    case DRAG_RIGHT:
    case DRAG_LEFT:
        break;
    }
    // In the output matrix a stereo row is walked like a mono one, one column per row.
    const bool stereoRows = mType != PATCHING_MATRIX_OUTPUT;
    if (direction != DRAG_RIGHT && direction != DRAG_LEFT)
    {
        int endRow = r1;
        // A vertical drag would give one socket several sources. Setting the end to the start row
        // leaves the loop nothing to visit, so no pairs result.
        if ((direction == DRAG_UP || direction == DRAG_DOWN) &&
            (mType == PATCHING_MATRIX_OUTPUT || mType == PATCHING_MATRIX_TIE_LINE))
            endRow = r0;
        int c = c0;
        for (int r = r0; rowStep < 0 ? r > endRow : r < endRow; r += rowStep)
        {
            // A missing row ends the walk; pairs found before it are kept.
            cIORow *row = RowToChannel(r);
            if (!row)
                break;
            if (stereoRows && row->Stereo())
            {
                cSocketProxy *socket = ColumnToSocket(c);
                if (!socket)
                    break;
                if (QuickMatrixDrag::IsOddSocket(socket))
                {
                    AddPair(pairs, r, c + columnStep - 1);
                    c += 3 * columnStep;
                }
                else if (direction != DRAG_UP_LEFT && direction != DRAG_DOWN_LEFT)
                {
                    AddPair(pairs, r, c);
                    c += 2 * columnStep;
                }
                else
                {
                    // Going left, an even socket is free for a stereo row only if the row before
                    // was stereo too. After a mono row on column 5, c is 4, but 4 and 5 form one
                    // pair and 5 is taken, so this row gets column 2 and c moves on to 0 (taking
                    // columns and socket indexes as equal).
                    const cIORow *previous = RowToChannel(r - rowStep);
                    if (previous && previous->Stereo())
                    {
                        AddPair(pairs, r, c);
                        c += 2 * columnStep;
                    }
                    else
                    {
                        AddPair(pairs, r, c + 2 * columnStep);
                        c += 4 * columnStep;
                    }
                }
            }
            else
            {
                AddPair(pairs, r, c);
                c += columnStep;
            }
        }
        return pairs;
    }
    const int step = direction == DRAG_RIGHT ? 1 : -1;
    // An input row takes one socket, so in the input matrix a sideways drag has its end set to its
    // start and gives no pairs. Elsewhere it covers the columns from c0 up to, but not including,
    // c1.
    const int endColumn = mType == PATCHING_MATRIX_INPUT ? c0 : c1;
    for (int c = c0; step > 0 ? c < endColumn : c > endColumn; c += step)
    {
        const cIORow *row = RowToChannel(r0);
        if (!row)
            break;
        if (!row->Stereo() || mType == PATCHING_MATRIX_OUTPUT)
            AddPair(pairs, r0, c);
    }
    return pairs;
}

// Matches the highlighter items to mPendingPairs by position: existing items are moved, missing
// ones are created and surplus ones are deleted from the end. Reusing them avoids rebuilding QML
// items on each move. If an item cannot be created the method gives up, but the pending pairs
// remain and are still patched on lift.
void cQuickMatrix::ShowHighlighters()
{
    for (int i = 0; i < mPendingPairs.size(); ++i)
    {
        const QPair<int, int> &pair = mPendingPairs[i];
        const cIORow *row = RowToChannel(pair.first);
        const bool stereo = mType != PATCHING_MATRIX_OUTPUT && row && row->Stereo();
        QQuickItem *highlighter = i < mHighlighters.size() ? mHighlighters[i] : nullptr;
        if (!highlighter)
        {
            QQmlContext *context = qmlContext(this);
            if (!mHighlighterComponent || !mHighlighterComponent->isReady() || !context)
                return;
            // Splitting creation into beginCreate and completeCreate lets the cell size and the
            // parents be set before the component finishes. The QObject parent ties the item's
            // lifetime to the matrix, while the parent item makes it visible there.
            QObject *object = mHighlighterComponent->beginCreate(context);
            highlighter = qobject_cast<QQuickItem *>(object);
            if (!highlighter)
            {
                delete object;
                return;
            }
            highlighter->setParent(this);
            PatchingMatrixQml::Set(highlighter, "cellSize", mCellSize);
            highlighter->setParentItem(this);
            mHighlighterComponent->completeCreate();
            mHighlighters.append(highlighter);
        }
        PatchingMatrixQml::Set(highlighter, "column", pair.second);
        PatchingMatrixQml::Set(highlighter, "row", pair.first);
        PatchingMatrixQml::Set(highlighter, "stereo", stereo);
        // The same value goes to each highlighter, since the lift either assigns the whole set or
        // clears it.
        PatchingMatrixQml::Set(highlighter, "assign", !mAllAssigned);
    }
    while (mHighlighters.size() > mPendingPairs.size())
        delete mHighlighters.takeLast();
}

void cQuickMatrix::DeleteHighlighters()
{
    qDeleteAll(mHighlighters);
    mHighlighters.clear();
}

// Leaves mDragId and the start cell alone, so the same finger can move on to a valid cell and
// continue the drag.
void cQuickMatrix::CancelDragAssignment()
{
    DeleteHighlighters();
    mPendingPairs.clear();
    mAllAssigned = true;
    mMoved = false;
}

// Turns the pending pairs into requests and resets the drag. The requests come first because they
// read mPendingPairs and mAllAssigned, which are cleared afterwards.
void cQuickMatrix::CompleteDragAssignment()
{
    if (mDragAssignActive)
    {
        // A drag is recorded twice: guarded in mPendingAssignments, for an answer that may come
        // later, and as plain pointers for the immediate request. Both are filled before
        // requestAssignMultiple, as its question is answered from the member list.
        mPendingAssignments.clear();
        QList<tAssignment> moved;
        for (const QPair<int, int> &pair : mPendingPairs)
        {
            cIORow *row = RowToChannel(pair.first);
            cSocketProxy *socket = ColumnToSocket(pair.second);
            if (mMoved)
            {
                mPendingAssignments.append({row, socket});
                moved.append({row, socket});
                mPendingAssign = !mAllAssigned;
            }
            else
                requestAssign(row, socket, !CrosspointAssigned(row, socket));
        }
        if (mMoved)
            requestAssignMultiple(moved, !mAllAssigned);
    }
    else if (!mPendingPairs.isEmpty())
    {
        // Without mDragAssignActive a gesture toggles one crosspoint, the first of the pending
        // pairs, however far the finger moved.
        cIORow *row = RowToChannel(mPendingPairs.first().first);
        cSocketProxy *socket = ColumnToSocket(mPendingPairs.first().second);
        requestAssign(row, socket, !CrosspointAssigned(row, socket));
    }
    DeleteHighlighters();
    mPendingPairs.clear();
    mAllAssigned = true;
    // With the warning off no question can be open, so the recorded drag has no further use. With
    // it on, the list has to survive for assignMultiple or cancelPending.
    if (!WarnReassign())
    {
        mPendingAssignments.clear();
        mPendingAssign = true;
    }
    mMoved = false;
    mDragId = NO_DRAG;
}

// A missing config object or property reads as false, so patching then goes ahead without
// questions.
bool cQuickMatrix::WarnReassign() const
{
    const QObject *config = Config();
    return config && config->property("WarnReassign").toBool();
}

// Tells whether assigning would replace something, which depends on the side that holds one
// connection: the row in the input matrix, either side for the virtual sound check, and the socket
// in the others.
bool cQuickMatrix::Reassigning(cIORow *row, cSocketProxy *socket) const
{
    if (!WarnReassign() || !row || !socket)
        return false;
    if (mType == PATCHING_MATRIX_INPUT)
        return row->Assigned();
    if (mType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK && row->Assigned())
        return true;
    const cSocket *real = socket->GetRealSocket();
    return real && real->Assigned();
}

QObject *cQuickMatrix::ConfirmPopup() const
{
    QObject *popup = PatchingMatrixQml::FindInContext(this, QStringLiteral("confirmPopup"));
    // Without the question nothing that needs it is patched.
    if (!popup && !mPopupMissingTraced)
    {
        ERR_TRACE("not wired: confirmPopup");
        mPopupMissingTraced = true;
    }
    return popup;
}

// Clearing a crosspoint is done at once; an assignment that would replace another waits for the
// popup and is finished by confirmAssign.
void cQuickMatrix::requestAssign(cIORow *Row, cSocketProxy *Socket, bool Assign)
{
    if (!Assign || !Reassigning(Row, Socket))
    {
        assign(Row, Socket, Assign);
        return;
    }
    if (QObject *popup = AskToConfirm(Row, Socket))
        QMetaObject::invokeMethod(popup, "showConfirmationMessage",
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(Row))),
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(Socket))));
}

// Records the pair before the popup is shown, so confirmAssign has it when the answer arrives. A
// later question overwrites an earlier one.
QObject *cQuickMatrix::AskToConfirm(cIORow *row, cSocketProxy *socket)
{
    QObject *popup = ConfirmPopup();
    if (popup)
        mPendingConfirmation = {row, socket};
    return popup;
}

void cQuickMatrix::confirmAssign()
{
    // The record is cleared before assigning, so a second confirmation does nothing. The guarded
    // members read as null if the row or socket was destroyed while the question was open.
    const sGuardedAssignment pending = mPendingConfirmation;
    mPendingConfirmation = sGuardedAssignment();
    if (pending.mRow && pending.mSocket)
        assign(pending.mRow, pending.mSocket, true);
}

// Builds one line of the question for a pair that would replace something. An empty string means
// there is nothing to ask, for example when the pair is already patched as requested.
QString cQuickMatrix::ReassignmentLine(cIORow *row, cSocketProxy *socket)
{
    if (!row || !socket || !Reassigning(row, socket))
        return QString();
    const QString is = tr(" is assigned to ");
    const cSocket *real = socket->GetRealSocket();
    switch (mType)
    {
    case PATCHING_MATRIX_INPUT:
        if (lookupRowAssignment(row) == socket)
            return QString();
        return row->ShortName() + is + row->AssignmentString();
    case PATCHING_MATRIX_OUTPUT:
        if (!real || !real->Assigned() || static_cast<QObject *>(real->GetChannel()) == row->raw())
            return QString();
        return socket->GetAssignmentsDescription() + is + socket->GetName();
    case PATCHING_MATRIX_TIE_LINE:
    {
        // Tied to this row's input already: nothing moves.
        const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
        if (!real || !real->Assigned() ||
            (proxies && static_cast<QObject *>(proxies->GetProxyForSocket(real->GetTieLineSocket())) == row->raw()))
            return QString();
        return socket->GetAssignmentsDescription() + is + socket->GetName();
    }
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK:
    {
        const cSocketProxy *current = lookupRowAssignment(row);
        if (!current || current == socket)
            return QString();
        return row->ShortName() + QStringLiteral(" \u2194 ") + row->AssignmentString();
    }
    }
    return QString();
}

// Asks one question for a whole drag. If one pair of four would replace something, all four wait
// for the answer. The popup receives just the text, so the caller must have put the same pairs in
// mPendingAssignments for assignMultiple to use.
void cQuickMatrix::requestAssignMultiple(QList<QPair<cIORow *, cSocketProxy *>> AssignmentPairs, bool Assign)
{
    QStringList lines;
    if (Assign)
        for (const tAssignment &pair : AssignmentPairs)
        {
            const QString line = ReassignmentLine(pair.first, pair.second);
            if (!line.isEmpty())
                lines.append(line);
        }
    if (!lines.isEmpty())
    {
        QObject *popup = ConfirmPopup();
        if (!popup)
            return;
        const QString text = tr(QuickMatrixDrag::REASSIGN_TEXT) + lines.join(QLatin1Char('\n'));
        QMetaObject::invokeMethod(popup, "showMultipleConfirmationMessage", Q_ARG(QVariant, text));
        return;
    }
    for (const tAssignment &pair : AssignmentPairs)
        assign(pair.first, pair.second, Assign);
}

void cQuickMatrix::assignMultiple()
{
    // Taking a copy allows the member list to be emptied first, so confirming twice does not patch
    // twice.
    const QList<sGuardedAssignment> pending = mPendingAssignments;
    const bool assignFlag = mPendingAssign;
    mPendingAssignments.clear();
    // Rows or sockets that went while the question was open are left out.
    for (const sGuardedAssignment &pair : pending)
        if (pair.mRow && pair.mSocket)
            assign(pair.mRow, pair.mSocket, assignFlag);
}

void cQuickMatrix::cancelPending()
{
    mPendingAssignments.clear();
    mPendingConfirmation = sGuardedAssignment();
}
