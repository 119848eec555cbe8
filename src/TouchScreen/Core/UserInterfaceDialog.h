// The touch screen's dialog: the window every form of one touch screen is
// shown in. It owns the screen's control data (its external controller
// manager and setup switch manager) and the global UI layers, which cover
// the whole scaled 1024 by 768 screen and keep what is shown on them while
// forms change.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"

#include <QWidget>

#include <memory>

class cLayeredWidgetLayout;
class cVirtualSoundCheckNotification;
struct sLayeredWidgetDetail;

class cUserInterfaceDialog : public QWidget, public cControlData, public cGlobalLayerHost, public cScreenStateHost
{
    Q_OBJECT
public:
    // GUI thread. Makes the control data for the type and flags, then the
    // global layers over the scaled screen.
    cUserInterfaceDialog(eTouchScreenType type, ExternalControlFlags flags, QWidget *parent);
    // Frees the control data once the dialog's children are gone.
    ~cUserInterfaceDialog() override;

    // GUI thread. Show a widget on, or take it off, the global layers.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override;
    void PublicRemoveFromGlobalLayer(QWidget *widget) override;

    // Null until CreateLayout has run.
    cLayeredWidgetLayout *GetGlobalLayout() const { return mLayout; }

    // GUI thread, once the fonts exist: the banner that shows on the global
    // notification layer while the rack plays a virtual sound check. A
    // second call does nothing.
    void CreateVirtualSoundCheckNotification();
    cVirtualSoundCheckNotification *GetVirtualSoundCheckNotification() const { return mVirtualSoundCheck; }

    // GUI thread. The states are kept here until the screens that act on
    // them exist; the settings screen's request is the last one asked.
    int GetTFTState() const override { return mTFTState; }
    void SetTFTState(int state) override { mTFTState = state; }
    int GetScreenState() const { return mScreenState; }
    void SetScreenState(int state) override { mScreenState = state; }
    void SetSettingsScreenState(int tftState, int screenState) override
    {
        mRequestedSettingsTFTState = tftState;
        mRequestedSettingsScreenState = screenState;
    }
    int GetRequestedSettingsTFTState() const { return mRequestedSettingsTFTState; }
    int GetRequestedSettingsScreenState() const { return mRequestedSettingsScreenState; }

signals:
    void AddToGlobalLayer(const sLayeredWidgetDetail &detail);
    void RemoveFromGlobalLayer(QWidget *widget);

private slots:
    void AddingToGlobalLayer(const sLayeredWidgetDetail &detail);
    void RemovingFromGlobalLayer(QWidget *widget);

private:
    // The global layers over the scaled 1024 by 768 screen; owned by the
    // dialog as its Qt layout.
    void CreateLayout();

    cLayeredWidgetLayout *mLayout = nullptr;
    cVirtualSoundCheckNotification *mVirtualSoundCheck = nullptr; // a child
    int mTFTState = 0;
    int mScreenState = 0;
    int mRequestedSettingsTFTState = -1;
    int mRequestedSettingsScreenState = -1;
};
