// The placeholder a strip layout shows where dragged strips would land: it
// either covers the strips a drop would replace or stands in its row as a
// strip where a drop would insert. Green over the layout for an insert, red
// for a replace or once the pointer has left with a strip of the layout.
// GUI thread, all of it.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/DragObjectDirection.h"

#include <QList>

class cStripLayoutManager;
class cStripLayoutRow;

class cStripLayoutTargetSlot : public cChannelStripWidget
{
    Q_OBJECT
public:
    enum eMode
    {
        MODE_NONE = 0,
        MODE_REPLACE = 1,
        MODE_INSERT = 2
    };
    static constexpr UBYTE NO_INDEX = 255;

    explicit cStripLayoutTargetSlot(cStripLayoutManager *manager);

    void Target(cStripLayoutRow *row, UBYTE index, eDragObjectDirection direction, UBYTE count);
    void AddStripsAtTarget(const QList<sChannelStripKey> &keys);
    void AddStripsAtTarget(const QList<cChannelStripWidget *> &strips);
    void StopTargeting();
    void ReplaceTargetWithBlank();
    void ResetTarget();
    void SetTargetDestination(eDragObjectDirection destination);

    bool IsTargeting() const { return mTargetRow != nullptr; }
    cStripLayoutRow *GetTargetRow() const { return mTargetRow; }
    UBYTE GetTargetIndex() const { return mTargetIndex; }
    int GetMode() const { return mMode; }
    eDragObjectDirection GetDirection() const { return mDirection; }
    eDragObjectDirection GetDestination() const { return mDestination; }
    UBYTE GetSelectionSize() const { return mSelectionSize; }
    // The colour the slot is filled with now; transparent for none.
    QColor FillColour() const;

    // The shared look of the placeholder, made on first use.
    static const sChannelStripWidgetStyle &SlotStyle();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ReturnToManager();

    cStripLayoutManager *mManager;
    cStripLayoutRow *mTargetRow = nullptr;
    UBYTE mTargetIndex = NO_INDEX;
    int mMode = MODE_NONE;
    eDragObjectDirection mDirection = DRAG_OBJECT_INTERNAL;
    eDragObjectDirection mDestination = DRAG_OBJECT_INTERNAL;
    UBYTE mSelectionSize = 0;
};
