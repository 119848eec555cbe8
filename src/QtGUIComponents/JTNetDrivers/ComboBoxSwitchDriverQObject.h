// Binds a combo box's current index to a switch parameter (one byte, the
// index); encoder deltas step through the items, and while its list is open
// the combo box can be handed to an external (surface) controller.
// Threads: see cListSwitchDriverBase.
#pragma once

#include "QtGUIComponents/JTNetDrivers/ListSwitchDriverBase.h"

#include <QPointer>

#include <atomic>

class cComboBoxWidget;
class cExternalControllerManagerBase;

class cComboBoxSwitchDriverQObject : public cListSwitchDriverBase
{
    Q_OBJECT
public:
    // GUI thread, under the dispatch lock. The manager may be null.
    cComboBoxSwitchDriverQObject(cComboBoxWidget *widget, const char *name, cExternalControllerManagerBase *manager);
    ~cComboBoxSwitchDriverQObject() override;

public slots:
    void UserControl(bool Value);

protected:
    int ItemCount() const override { return mItemCount.load(); }
    void SelectIndex(int index) override;

private slots:
    void ComboIndexChanged(int index);
    void CountChanged();

private:
    QPointer<cComboBoxWidget> mWidget;
    // The item count, kept for the dispatch thread.
    std::atomic<int> mItemCount{0};
};
