// Drags of the scene pages' lists as a user makes them, without the
// platform's drag loop: the test installs PlayedDrag as the lists' drag
// starter, presses a row, moves sideways and releases, and the drop events
// it asks for are delivered while the drag "runs", as the loop would.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/DragAndDropListboxWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <functional>

namespace SceneListDragging
{
// What runs while a drag is under way.
inline std::function<void(QDrag *)> &DuringDrag()
{
    static std::function<void(QDrag *)> during;
    return during;
}

inline void PlayedDrag(QDrag *drag)
{
    if (DuringDrag())
        DuringDrag()(drag);
}

// The drag starter installed for a test's lifetime.
class cPlayedDrags
{
public:
    cPlayedDrags() { cDragAndDropListboxWidget::SetDragStarter(&PlayedDrag); }
    ~cPlayedDrags()
    {
        cDragAndDropListboxWidget::SetDragStarter(nullptr);
        DuringDrag() = nullptr;
    }
    cPlayedDrags(const cPlayedDrags &) = delete;
    cPlayedDrags &operator=(const cPlayedDrags &) = delete;
};

inline void Mouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A user drags row `row` of `list` sideways out of it (the list scrolled
// to the row first); `drop` delivers the drop events while the drag runs.
inline void DragRow(cListboxWidget *list, int row, const std::function<void(const QMimeData *)> &drop)
{
    const int height = list->GetItemHeight();
    ASSERT_GT(height, 0);
    list->SetPixelsOffset(list->ValidateThisOffset(row * height));
    const QPoint press(list->width() / 3, row * height - list->GetPixelsOffset() + height / 2);
    int drags = 0;
    DuringDrag() = [&](QDrag *drag) {
        ++drags;
        drop(drag->mimeData());
    };
    Mouse(list, QEvent::MouseButtonPress, press, Qt::LeftButton);
    Mouse(list, QEvent::MouseMove, press + QPoint(40, 0), Qt::LeftButton);
    Mouse(list, QEvent::MouseButtonRelease, press + QPoint(40, 0), Qt::NoButton);
    DuringDrag() = nullptr;
    ASSERT_EQ(drags, 1);
}

// Enter, move and drop on a target, as the drag loop delivers them;
// whether the drop was taken.
inline bool DropEvents(QWidget *target, QPoint at, const QMimeData *data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
} // namespace SceneListDragging
