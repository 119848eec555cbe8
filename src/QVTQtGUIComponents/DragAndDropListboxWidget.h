// List boxes whose items are dragged out with the platform's drag and drop
// (a horizontal movement starts the drag) and which take drops from other
// widgets, showing where the entry would go: an insertion line between
// rows, or the row that would be overwritten. The dragged data is the
// item's index, "text/plain", two bytes, high byte first.
#pragma once

#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

class cDragAndDropScenesListboxWidgetListener;
class QDrag;

class cDragAndDropListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT
public:
    explicit cDragAndDropListboxBoxWidget(cListboxWidget *listbox);

    void CreatePixmaps() override;
    const QPixmap *GetPixmapForItem(unsigned short index, cAbstractListItem *item, bool &selected, bool &touched,
                                    bool &inactive) override;

private:
    QPixmap mOverwrite;
};

class cDragAndDropListboxWidget : public cListboxWidget
{
    Q_OBJECT
public:
    // Runs a drag to its end; tests replace it to capture the drag without
    // the nested event loop. Null restores QDrag::exec. GUI thread.
    using tDragStarter = void (*)(QDrag *drag);
    static void SetDragStarter(tDragStarter starter);
    // Whether the mime data is an item index this list box family sends.
    static bool IsItemIndexData(const QMimeData *data);
    // The item index the data carries; -1 for any other data.
    static int ItemIndex(const QMimeData *data);
    // The list box whose drag is running, or null. QDropEvent::source()
    // says the same where the platform tracks drags; this also holds where
    // it does not (no window system), so a drop target can always tell a
    // drag of this program's lists from another program's. GUI thread.
    static cDragAndDropListboxWidget *DraggingListbox();

    // GUI thread, all of it.
    cDragAndDropListboxWidget(int controlFlags, QWidget *parent);

    void SetDropIndex(int index);
    int GetDropIndex() const { return mDropIndex; }
    void SetSelectedIndex(int index, int pixelsOffset);
    using cListboxWidget::SetSelectedIndex;

    // Public, set by the owner: drops are refused without a listener.
    cDragAndDropScenesListboxWidgetListener *mDropListener = nullptr;
    bool mDragEnabled = false;
    // 0: an insertion line; 1: the row to overwrite is highlighted.
    int mDropMode = 0;

    void ListboxBoxPaintEvent(QPaintEvent *event) override;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    // The drop index for a drag position: the item boundary nearest to the
    // pointer, limited to 0 ... count. The plain list takes -1 (none) over
    // an empty list.
    virtual void UpdateDropPosition(QDropEvent *event);
    int DropBoundaryAt(const QDropEvent *event) const;

private:
    void StartDrag();

    QPoint mPressPoint;
    int mDropIndex = -1;
};

// A text display standing in for a scenes list box as a drop target: it
// lights up while a drag is over it and hands a drop to the list's
// listener at (-1, -1), beside the rows.
class cDropTargetListboxHelper : public cTextDisplay
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cDropTargetListboxHelper(const QString &text, const sFontStyle &style, QWidget *parent, QWidget *scenesListbox);

    void RegisterListener(cDragAndDropScenesListboxWidgetListener *listener) { mListener = listener; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *) override {}
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ShowNormal();

    QWidget *mScenesListbox;
    cDragAndDropScenesListboxWidgetListener *mListener = nullptr;
};
