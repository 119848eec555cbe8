// The drop area of one AMM on the AMM input assignment form: its input
// slots (as many as the AMM can own, those in use shown in rows), its
// title and Clear switch in a notch at the bottom of its coloured frame, a
// "Clear AMM?" question, and block assignment from a slot on. The area
// keeps no assignment: it refreshes its slots from the UI AMM manager,
// hidden meanwhile, once a burst of the manager's changes has passed.
// GUI thread, all of it.
#pragma once

#include "Constants/PopupButtons.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTQtGUIComponents/ChannelStrips/LayerWidgetBase.h"

#include <QColor>

class cAMMChannelStripDropReceiver;
class cDragAndDropFramework;
class cFormBase;
class cPopupMessage;
class cSwitchWidget;

class cAMMDropWidget : public cLayerWidgetBase
{
    Q_OBJECT
public:
    // A burst of changes ends this long after its last one.
    static constexpr int UPDATE_DELAY_MS = 2000;

    // The slots are registered with the framework; the popup shows on the
    // form's layers.
    cAMMDropWidget(cFormBase *form, cDragAndDropFramework *framework, cUIAutoMicMixerManager *manager,
                   eAMMNumber amm, QWidget *parent = nullptr);
    ~cAMMDropWidget() override;

    // The AMM's colour in the theme; AMM 1's for any other number.
    static QColor AMMColour(eAMMNumber amm);
    QColor GetAMMColour() const { return AMMColour(mAMM); }
    // The most inputs the AMM can own: 64, 32, 16, 16 (0 for no AMM).
    int MaxInputs() const;
    int StripsPerRow() const;

    void NumberOfAMMsChanged(UBYTE number);
    void UpdateLayout();
    eLayersHaveSpace DoLayersHaveSpace(int start, int count) const override;
    void AssignMultiple(int start, QList<cChannelStripDragSource *> sources) const override;
    using cLayerWidgetBase::AssignMultiple;
    using cLayerWidgetBase::DoLayersHaveSpace;

    eAMMNumber GetAMM() const { return mAMM; }
    UBYTE GetNumberOfAMMs() const { return mNumberOfAMMs; }
    cAMMChannelStripDropReceiver *GetSlot(int slot) const;
    cSwitchWidget *GetClearSwitch() const { return mClearSwitch; }
    cPopupMessage *GetClearPopup() const { return mClearPopup; }
    bool IsUpdatePending() const { return mPendingUpdates > 0 || mTimerId != -1; }

signals:
    void UpdateKeysSignal();

public slots:
    void AMMInputsChanged();
    void UpdateKeysSlot();
    void ClearSwitchPressed();
    void PopupResult(cPopupMessage *source, eMessageResult result);

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    int SlotsInUse() const;
    QRect TitleRect() const;

    cUIAutoMicMixerManager *mManager;
    eAMMNumber mAMM;
    UBYTE mNumberOfAMMs = 0;
    cSwitchWidget *mClearSwitch = nullptr;
    cPopupMessage *mClearPopup = nullptr;
    int mTimerId = -1;
    UBYTE mPendingUpdates = 0;
};
