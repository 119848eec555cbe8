// What the list-box and combo-box switch drivers share: the selected index
// of a list of items is a switch parameter (one byte), an index from the
// network is held to the items, and encoder deltas step through them in
// 8.8 fixed point (see ListDeltaSteps).
//
// Threads: the object belongs to the GUI thread; ReadSwitch, WriteSwitch
// and WriteSwitchDelta run on the dispatch thread. They update the index
// and the position at once and hand the widget's selection to the GUI
// thread queued, since Qt widgets may only be touched there. A derived
// driver's destructor calls DestroyNetObject first, so no message reaches
// its ItemCount while it is being destroyed.
#pragma once

#include "JTNet/Core/SwitchBaseDriver.h"

#include <QObject>

#include <atomic>

class cExternalControllerManagerBase;

class cListSwitchDriverBase : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
public:
    // GUI thread, under the dispatch lock. The manager may be null.
    cListSwitchDriverBase(QObject *widget, const char *name, cExternalControllerManagerBase *manager);
    ~cListSwitchDriverBase() override;

    UBYTE ReadSwitch() override;
    // An index from the network, held to the items; ignored with none.
    void WriteSwitch(UBYTE value) override;
    // For a parameter whose unit keeps values past the items: such a value
    // from the network shows as the last item but reads back as it came,
    // so that the driver never sends the item it shows in its place; a
    // choice of the user or a delta ends it. GUI thread, before linking.
    void KeepValuesPastItems() { mKeepsValuesPastItems = true; }
    void WriteSwitchDelta(SWORD delta) override;
    // As WriteSwitch, leaving the position.
    void SetValue(UBYTE value);

    UWORD GetPosition() const { return mPosition.load(); }

protected:
    // Dispatch thread: how many items the widget has.
    virtual int ItemCount() const = 0;
    // GUI thread: the widget selects the index.
    virtual void SelectIndex(int index) = 0;
    // GUI thread: the user selected an index (-1 for none).
    void WidgetIndexChanged(int index);
    // Takes the dispatch lock and removes the net object.
    void DestroyNetObject();
    cExternalControllerManagerBase *GetManager() const { return mManager; }
    const char *GetNetObjectName() const;

private:
    bool HoldToItems(UBYTE &index) const;
    void SelectOnGuiThread();

    static constexpr int NO_KEPT_VALUE = -1;

    std::atomic<UBYTE> mCurrentIndex{0};
    std::atomic<bool> mKeepsValuesPastItems{false};
    // The value past the items last written, or NO_KEPT_VALUE.
    std::atomic<int> mKeptValue{NO_KEPT_VALUE};
    std::atomic<UWORD> mPosition{0};
    cExternalControllerManagerBase *mManager;
};
