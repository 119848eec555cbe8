// The south view list the set-up screen edits: its configuration objects in
// display order, and every edit since the last acknowledgement as a change
// (SouthConfigChange.h), which the south area compacts and applies to its
// views. Each edit, but the bulk ones, ends with ConfigModelChanged(false).
// GUI thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include <QList>

class cSouthConfigModel : public QQmlObjectListModel<cSouthConfigBase>, public cControlData
{
    Q_OBJECT
public:
    explicit cSouthConfigModel(const cControlData &controlData);

    // Inserts a default configuration of the view type before `row` (at the
    // end when past it). A type that is no view is traced and changes
    // nothing.
    Q_INVOKABLE void insertView(int row, int Type);
    // A row outside the list is traced and changes nothing; the object is
    // deleted once control is back in the event loop.
    Q_INVOKABLE void removeView(int row);
    // Moves the view at `fromRow` so that it lands before the row that was
    // at `insertionIndex`; both are limited to the list. A move onto itself
    // or just below itself does nothing.
    Q_INVOKABLE void moveView(int fromRow, int insertionIndex);

    // Removes and deletes every view, recording the removes from the last
    // row up. Emits nothing.
    void RemoveAllViews();
    // Appends the views (the model keeps those without a parent), recording
    // one add per view. Emits nothing.
    void AppendViews(const QList<cSouthConfigBase *> &views);
    const QList<cSouthConfigChange> &GetChanges() const { return mChanges; }
    void AcknowledgeChanges() { mChanges.clear(); }

signals:
    void ConfigModelChanged(bool ApplyImmediately);

private slots:
    // A view's setting changed: records a change of its row.
    void ConfigChangedSlot(bool Dirty);

private:
    void Record(cSouthConfigChange::eTask task, int row, int destination = -1);
    void Follow(cSouthConfigBase *view);

    QList<cSouthConfigChange> mChanges;
};
