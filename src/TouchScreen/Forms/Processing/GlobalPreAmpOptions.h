// The content of the preamp page's setup menu: preamp settings for many
// input channels at once, each confirmed first. The input source ("ABCD")
// of every input goes through the UI's active input channel manager; the
// preamp on the surface for every input and gain tracking for a range of
// inputs go through the form's own net object to the rack. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "JTNet/Core/NetObjectPtr.h"

#include <array>

class cActiveInputChannelManager;
class cGlobablPreAmpNetObject;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;

class cGlobalPreAmpOptions : public cFormBase
{
    Q_OBJECT
public:
    enum eButton
    {
        ENABLE_ALL_ABCD = 0,
        DISABLE_ALL_ABCD,
        SOURCE_A,
        SOURCE_B,
        SOURCE_C,
        SOURCE_D,
        ENABLE_ON_SURFACE,
        DISABLE_ON_SURFACE,
        GAIN_TRACKING_ON,
        GAIN_TRACKING_OFF,
        NUMBER_OF_BUTTONS
    };

    cGlobalPreAmpOptions(const cControlData &controlData, QWidget *parent);
    ~cGlobalPreAmpOptions() override;

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    cSwitchWidget *GetButton(eButton button) const { return mButtons[size_t(button)]; }
    cPopupMessage *GetPopup(eButton button) const { return mPopups[size_t(button)]; }
    cValueWidget *GetStartControl() const { return mStartControl; }
    cValueWidget *GetEndControl() const { return mEndControl; }
    cUserControlDataRepresenter *GetStartRepresenter() const { return mStartRepresenter; }
    cUserControlDataRepresenter *GetEndRepresenter() const { return mEndRepresenter; }
    cTextDisplay *GetStartName() const { return mStartName; }
    cTextDisplay *GetEndName() const { return mEndName; }
    cGlobablPreAmpNetObject *GetNetObject() const { return mNetObject.get(); }

public slots:
    void StartRangeChanged();
    void EndRangeChanged();
    void AnyInputABCDUpdate(bool Active);
    void AllInputABCDUpdate(bool Active);
    void SetChannelNames();

private:
    void CreateUI();
    void CreateRange(QWidget *panel);
    void CreatePopups();
    void ConnectActiveInputs();
    cSwitchWidget *MakeButton(eButton button, QWidget *parent, const QString &name, const QString &text,
                              const QRect &geometry);

    std::array<cSwitchWidget *, NUMBER_OF_BUTTONS> mButtons{};
    std::array<cPopupMessage *, NUMBER_OF_BUTTONS> mPopups{};
    cPermissionBlockingWidget *mABCDBlock = nullptr;
    cPermissionBlockingWidget *mOnSurfaceBlock = nullptr;
    cValueWidget *mStartControl = nullptr;
    cValueWidget *mEndControl = nullptr;
    cUserControlDataRepresenter *mStartRepresenter = nullptr;
    cUserControlDataRepresenter *mEndRepresenter = nullptr;
    cTextDisplay *mStartName = nullptr;
    cTextDisplay *mEndName = nullptr;
    tNetObjectPtr<cGlobablPreAmpNetObject> mNetObject;
};
