// The IP controllers' simulator page: the controller or GPIO unit selected
// on the device manager page drawn on screen (one simulator widget per
// model, only the selected model's shown), its manager linked to the
// simulator's objects as it links itself to a unit on the network. A new
// selection first removes the links of the unit linked before; the new
// unit is linked once the system builder is idle, polled on a timer, so
// the screen never waits for it; a newer selection replaces one still
// waiting. Until a unit is selected the page stands for the first slot of
// the kind it shows. The simulator sits centred on the side's titled
// background, and the whole page is locked for a user without the
// simulator permission.
#pragma once

#include "QVTQtGUIComponents/PlainForm.h"

#include <array>
#include <string>

class cIPCtlrMainBackgroundForm;
class cIPCtlrSimWidget;
class cIPCtlrUIManager;
class cPermissionBlockingWidget;
class cSystemBuilderIdleWait;

class cIPCtlrSimulatorForm : public cPlainForm
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_KINDS = 4;
    // What each kind's simulator puts before its unit's object names (after
    // the touch screen's own), on the mix rack's page and on the surface's;
    // by kind, as GetSimWidget numbers them.
    struct sObjectPrefixes
    {
        const char *mRack;
        const char *mSurface;
    };
    static constexpr sObjectPrefixes OBJECT_PREFIXES[NUMBER_OF_KINDS] = {
        {"SB Sim NR5 ", "SF Sim NR5 "},
        {"SB Sim NR9 ", "SF Sim NR9 "},
        {"SB Sim NR2 ", "SF Sim NR2 "},
        {"SB Sim NRG9 ", "SF Sim NRG9 "},
    };
    // Unscaled.
    static constexpr int WIDTH = 775;
    static constexpr int HEIGHT = 520;

    // GUI thread, all of it. `vodazuv` picks the mix rack's controllers,
    // else the surface's.
    cIPCtlrSimulatorForm(bool vodazuv, const cControlData &controlData, QWidget *parent);
    ~cIPCtlrSimulatorForm() override;
    bool IsForVodAzuv() const { return mVodAzuv; }

    // The widget of a kind (0 NR5, 1 NR9, 2 NR2, 3 GPIO unit); null for
    // another kind.
    cIPCtlrSimWidget *GetSimWidget(int kind) const;
    QWidget *GetBackgroundFrame() const { return mBackgroundFrame; }
    cIPCtlrMainBackgroundForm *GetBackground() const { return mBackground; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mPermissionBlock; }
    // The unit linked now: its kind and slot index, -1 for none.
    int GetLinkedKind() const { return mLinkedKind; }
    int GetLinkedUnit() const { return mLinkedUnit; }
    // True while a selection waits for the builder.
    bool IsLinkPending() const;

public slots:
    void SelectedUnitChangedSlot();

protected:
    // The simulators stay centred on a page its container sizes anew.
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateLayout();
    void CentreSimulators();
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
    QWidget *mBackgroundFrame = nullptr;                        // a child
    cIPCtlrMainBackgroundForm *mBackground = nullptr;           // in the frame
    cPermissionBlockingWidget *mPermissionBlock = nullptr;      // a child
    std::array<cIPCtlrSimWidget *, NUMBER_OF_KINDS> mWidgets{}; // children
    cSystemBuilderIdleWait *mIdleWait;                          // a child
    int mLinkedKind = -1;
    int mLinkedUnit = -1;
};
