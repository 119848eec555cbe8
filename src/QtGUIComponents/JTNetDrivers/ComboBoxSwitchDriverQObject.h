// Binds a combo box's current index to a switch parameter (one byte, the
// index); encoder deltas step through the items, and while its list is open
// the combo box can be handed to an external (surface) controller.
// Threads: the object belongs to the GUI thread; ReadSwitch, WriteSwitch and
// WriteSwitchDelta run on the dispatch thread. They update the index and the
// position at once and hand the widget change to the GUI thread queued,
// since Qt widgets may only be touched there.
#pragma once

#include "JTNet/Core/SwitchBaseDriver.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class cComboBoxWidget;
class cExternalControllerManagerBase;

class cComboBoxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
public:
    static constexpr UWORD SWITCH_DELTA_PARAMETER = PARAMETER_BASE + 1;

    // GUI thread, under the dispatch lock. The manager may be null.
    cComboBoxSwitchDriverQObject(cComboBoxWidget *widget, const char *name, cExternalControllerManagerBase *manager);
    ~cComboBoxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override { return mCurrentIndex.load(); }
    // An index from the network, held to the items; ignored with none.
    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD delta) override;
    // As WriteSwitch, leaving the position.
    void SetValue(UBYTE value);

    UWORD GetPosition() const { return mPosition.load(); }

public slots:
    void UserControl(bool Value);

private slots:
    void ComboIndexChanged(int index);
    void CountChanged();

private:
    // False with no items; otherwise the index held to the items.
    bool HoldToItems(UBYTE &index) const;
    void SelectOnGuiThread();

    QPointer<cComboBoxWidget> mWidget;
    std::atomic<UBYTE> mCurrentIndex{0};
    std::atomic<UWORD> mPosition{0};
    // The item count, kept for the dispatch thread.
    std::atomic<int> mItemCount{0};
    cExternalControllerManagerBase *mManager;
};
