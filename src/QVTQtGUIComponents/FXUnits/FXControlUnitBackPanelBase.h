// The back panel of an FX unit: how the unit is patched into the mixer, not
// at all ("Unassigned"), as a channel's insert ("Insert"), or fed from a
// mix, FX bus or direct output with its outputs returning ("Mix->Return").
// It reads the unit's patching from its receive and send points and never
// sends anything itself. A subclass dresses it for the effect the unit
// runs: its two backgrounds and its name and label styles. GUI thread.
#pragma once

#include "QVTCommon/AudioSource.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <QImage>

class cFXUnit;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cAudioSendReceivePointManager;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSwitchWidget;
class cTextDisplay;
struct sFontStyle;

class cFXControlUnitBackPanelBase : public cFormBase
{
    Q_OBJECT
public:
    // The patching type list's items, in order.
    enum ePatchingType
    {
        PATCHING_UNASSIGNED = 0,
        PATCHING_INSERT = 1,
        PATCHING_SYSTEM_FX = 2,
        NUMBER_OF_PATCHING_TYPES = 3,
        PATCHING_UNHANDLED = -1
    };
    static constexpr int WIDTH = 790;
    static constexpr int HEIGHT = 272;

    cFXControlUnitBackPanelBase(cFormBase *parentForm, cFXUnit *unit);
    ~cFXControlUnitBackPanelBase() override;

    // Dresses the panel for the unit's current effect; also on every change
    // of the unit's effect type.
    virtual void SetFxUnitBackPaneStyle() = 0;

    cFXUnit *GetFXUnit() const { return mUnit; }
    // The patching a source kind feeding input 1 stands for.
    static ePatchingType PatchingTypeOf(eAudioSourceType kind);
    ePatchingType GetPatchingType() const;
    // The sources feeding inputs 1 and 2; false, traced, when the unit
    // lacks either receive point (nothing is then read or changed).
    bool GetCurrentSources(sAudioSource &first, sAudioSource &second) const;

    cListSelectionWidget *GetPatchingTypeList() const { return mPatchingTypeList; }
    cListSelectionWidget *GetSystemFXChannelTypeList() const { return mSystemFXChannelTypeList; }
    cListSelectionWidget *GetInsertFXChannelTypeList() const { return mInsertFXChannelTypeList; }
    cTextDisplay *GetReceivePointName() const { return mReceivePointName; }
    cTextDisplay *GetPatchFromLabel() const { return mPatchFromLabel; }
    cTextDisplay *GetInsertNumberLabel() const { return mInsertNumberLabel; }
    cTextDisplay *GetInsertLeftDescription() const { return mInsertLeftDescription; }
    cTextDisplay *GetInsertRightDescription() const { return mInsertRightDescription; }
    cTextDisplay *GetSystemFXNumberLabel() const { return mSystemFXNumberLabel; }
    cTextDisplay *GetSystemFXDescription() const { return mSystemFXDescription; }
    cPermissionBlockingWidget *GetPermissionBlock() const { return mPermission; }
    cSwitchWidget *GetUnassignButton() const { return mUnassignButton; }
    cPopupMessage *GetUnassignPopup() const { return mUnassignPopup; }
    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;
    const QImage &GetSystemFXBackground() const { return mSystemFXBackground; }
    const QImage &GetInsertBackground() const { return mInsertBackground; }

public slots:
    void LayoutControls();
    void EFXUnitTypeChanged();
    void SyncState();
    void PatchingTypeChanged(int index);
    void MixerConfigurationChanged(bool);
    void InputConfigurationChanged();
    void Resize();
    void UnassignOutputsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

    void CreateControls();
    void PopulateSystemFXChannelTypeList();
    void ShowSystemFXControls(bool show);
    void ShowInsertFXControls(bool show);

    QImage mSystemFXBackground;
    QImage mInsertBackground;

private:
    cListSelectionWidget *MakeList(const char *driverFormat, cListboxControlDriverWrapper *&driver);

    // Every output of the unit to nothing, in one call; traced and left
    // alone when the unit lacks either send point.
    void UnassignOutputs();

    cFXUnit *mUnit;
    cAudioSendReceivePointManager *mPoints = nullptr;
    bool mUpdating = false;
    cListSelectionWidget *mPatchingTypeList = nullptr;
    cListSelectionWidget *mSystemFXChannelTypeList = nullptr;
    cListSelectionWidget *mInsertFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper *mPatchingTypeDriver = nullptr;
    cListboxControlDriverWrapper *mSystemFXChannelTypeDriver = nullptr;
    cListboxControlDriverWrapper *mInsertFXChannelTypeDriver = nullptr;
    cTextDisplay *mReceivePointName = nullptr;
    cTextDisplay *mPatchFromLabel = nullptr;
    cTextDisplay *mSystemFXNumberLabel = nullptr;
    cTextDisplay *mSystemFXDescription = nullptr;
    cTextDisplay *mInsertNumberLabel = nullptr;
    cTextDisplay *mInsertLeftDescription = nullptr;
    cTextDisplay *mInsertRightDescription = nullptr;
    cSwitchWidget *mUnassignButton = nullptr;
    cPopupMessage *mUnassignPopup = nullptr;
    cPermissionBlockingWidget *mPermission = nullptr;
};
