// The "FX Unit" page of the processing screen for FX sends and returns: the
// front panel of the FX unit behind the selected channel, as the FX rack
// screen shows it, with the FX library below. Input and mix selections
// leave the last unit on show. Panels are built on first need and kept; a
// panel is replaced only when its unit's effect type changes.
// GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QPointer>

#include <array>

class cChannel;
class cFXLibraryForm;
class cFXPanelRebuildQueue;
class cFXRack;
class cFXUnit;
class cTabWidget;

class cFXUnitForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_FX_UNITS = 16;
    // Design pixels.
    static constexpr int FX_UNIT_X = 0;
    static constexpr int FX_UNIT_Y = 110;
    static constexpr int DEFAULT_FX_HEIGHT = 272;
    static constexpr int BOTTOM_START_Y = 388;

    // The tab widget is the processing screen's: the page sits in its pane
    // and a change of tab closes the library's list.
    cFXUnitForm(const cControlData &controlData, cTabWidget *tabWidget);

    void CreateFXFrontPanel(cFXUnit *unit);
    void AboutToShowForm() override;
    void AboutToHideForm() override;

    cTabWidget *GetTabWidget() const { return mTabWidget; }
    UBYTE GetSelectedFXUnit() const { return mSelectedUnit; }
    cChannel *GetCurrentChannel() const { return mCurrentChannel; }
    // Null until the unit's panel is first needed.
    cFormBase *GetFrontPanel(int unit) const;
    cFXLibraryForm *GetLibraryForm() const { return mLibraryForm; }
    // Whether a front panel replacement still waits for the builder.
    bool IsRebuildPending() const;

public slots:
    void ChangeChannel(cChannel *Channel);
    void IFXDSPProgTypeChanged(cFXUnit *FXUnit);
    void TabChanged();
    void UpdateFXRack();

private:
    cFXUnit *Unit(int n) const;
    void ShowPanel(cFormBase *panel);
    void ReplaceFrontPanel(cFXUnit *unit);

    cTabWidget *mTabWidget;
    QPointer<cChannel> mCurrentChannel;
    cFXRack *mRack = nullptr;
    UBYTE mSelectedUnit = 0;
    std::array<cFormBase *, NUMBER_OF_FX_UNITS> mFrontPanels{};
    cFXLibraryForm *mLibraryForm = nullptr;
    cFXPanelRebuildQueue *mRebuilds = nullptr;
};
