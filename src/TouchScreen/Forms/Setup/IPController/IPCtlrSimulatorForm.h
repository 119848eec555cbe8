// The IP controllers' simulator page: the controller or GPIO unit selected
// on the device manager page drawn on screen (one simulator widget per
// model, only the selected model's shown), its manager linked to the
// simulator's objects as it links itself to a unit on the network. A new
// selection first removes the links of the unit linked before; the new
// unit is linked once the system builder is idle, polled on a timer, so
// the screen never waits for it; a newer selection replaces one still
// waiting. Until a unit is selected the page stands for the first slot of
// the kind it shows.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <array>
#include <string>

class cIPCtlrSimWidget;
class cIPCtlrUIManager;
class cSystemBuilderIdleWait;

class cIPCtlrSimulatorForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_KINDS = 4;

    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's.
    cIPCtlrSimulatorForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    ~cIPCtlrSimulatorForm() override;
    bool IsForVodAzuv() const { return mVodAzuv; }

    // The widget of a kind (0 NR5, 1 NR9, 2 NR2, 3 GPIO unit); null for
    // another kind.
    cIPCtlrSimWidget *GetSimWidget(int kind) const;
    // The unit linked now: its kind and slot index, -1 for none.
    int GetLinkedKind() const { return mLinkedKind; }
    int GetLinkedUnit() const { return mLinkedUnit; }
    // True while a selection waits for the builder.
    bool IsLinkPending() const;

public slots:
    void SelectedUnitChangedSlot();

private:
    cIPCtlrUIManager *UIManager() const;
    static int SelectedSlot(const cIPCtlrUIManager &manager);
    // Links the selected unit unless it is linked already.
    void LinkSelectedUnit();
    // Queues (or, with `remove`, removes) the links of a unit.
    void LinkUnit(int kind, int unit, bool remove);
    void LinkToSoftControlManager(int kind, int unit, bool remove);
    void LinkToGPIOManager(int unit, bool remove);
    void LinkToLCDScreenManagers(int kind, int unit, bool remove);
    void RemoveLinks();
    // "<touch-screen prefix> <widget prefix><object>" of a numbered object.
    std::string SimObject(int kind, const char *format, int number) const;
    std::string ManagerName(int kind, int unit) const;
    std::string UnitPrefix() const;

    bool mVodAzuv;
    std::array<cIPCtlrSimWidget *, NUMBER_OF_KINDS> mWidgets{}; // children
    cSystemBuilderIdleWait *mIdleWait;                          // a child
    int mLinkedKind = -1;
    int mLinkedUnit = -1;
};
