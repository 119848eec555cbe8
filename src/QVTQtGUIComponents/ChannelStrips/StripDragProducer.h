// The base of widgets that keep a queue of chosen strips to drag, with an
// optional switch that turns block selection on and off.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"

#include <QList>
#include <QPair>
#include <QWidget>

class cChannelStripWidget;
class cSwitchWidget;

class cStripDragProducer : public QWidget
{
    Q_OBJECT
public:
    cStripDragProducer(bool editable, QWidget *parent = nullptr);

    void InstallBlockSelectSwitch(cSwitchWidget *blockSelect);
    void DeselectDragQueue();
    void ClearDragQueue();
    QList<sChannelStripKey> GetDraggedStrips() const;
    // The strips from first to last; the base has no block selection.
    virtual QList<cChannelStripWidget *> GetBlock(cChannelStripWidget *first, cChannelStripWidget *last);

signals:
    void DragSelectionChanged(UBYTE ObjectCount);
    void ReportDragOperationAboutToStart(Qt::DropAction RequestedAction, UBYTE ObjectCount);
    void ReportDragOperationCompleted(Qt::DropAction RequestedAction, Qt::DropAction ResultingAction);

private slots:
    void BlockSelectModeChanged(UBYTE Mode);

protected:
    QList<cChannelStripWidget *> mDragQueue;
    bool mEditable;
    cSwitchWidget *mBlockSelectSwitch = nullptr;
    bool mBlockSelecting = false;
};
