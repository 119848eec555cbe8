// The twenty slots of the source selector page, four rows of five, showing
// the entries of the current selector; each is a drag source and a drop
// receiver of the page's framework. GUI thread, all of it.
#pragma once

#include "QVTCommon/Protocol/SourceSelectorProtocol.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

#include <array>

class cDragAndDropFramework;
class cSourceSelectDropReceiver;
class cSourceSelectorManager;

class cSourceSelectDropWidget : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_SLOTS = SourceSelectorProtocol::NUMBER_OF_SOURCES;
    static constexpr int SLOTS_PER_ROW = 5;
    static constexpr int SLOT_WIDTH = 100;
    static constexpr int SLOT_HEIGHT = 40;

    cSourceSelectDropWidget(cDragAndDropFramework *framework, cSourceSelectorManager *manager, UBYTE selector,
                            const cControlData &controlData, QWidget *parent);
    ~cSourceSelectDropWidget() override;

    void SetCurrentSourceSelector(UBYTE selector);
    // Every slot from the model; with force also those whose key stayed.
    void Reload(bool force);

    UBYTE GetSelector() const { return mSelector; }
    cSourceSelectorManager *GetManager() const { return mManager; }
    cSourceSelectDropReceiver *GetSlot(int index) const;

public slots:
    void SourcesChanged(UBYTE SourceSelectorNumber);

private:
    cDragAndDropFramework *mFramework;
    cSourceSelectorManager *mManager;
    UBYTE mSelector;
    std::array<cSourceSelectDropReceiver *, NUMBER_OF_SLOTS> mSlots{};
};
