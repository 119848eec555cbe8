// The routing screen's menu of a DCA's one option: whether its fader is
// forced to 0 dB. It shows the option of the DCA selected on the console
// and follows it when it changes elsewhere; the option itself belongs to
// the channel model, which carries it to the rack. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"

#include <QPointer>

class cChannel;
class cPermissionBlockingWidget;
class cSwitchWidget;
class cTextDisplay;

class cDCASettingsMenu : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 270;
    static constexpr int HEIGHT = 300;

    cDCASettingsMenu(const cControlData &controlData, QWidget *parent);

    cChannel *GetChannel() const { return mChannel.data(); }
    cSwitchWidget *GetZeroSwitch() const { return mZeroSwitch; }
    cTextDisplay *GetZeroLabel() const { return mZeroLabel; }
    cPermissionBlockingWidget *GetPermissionBlocker() const { return mBlocker; }

public slots:
    void ChangeChannel(cChannel *Channel);
    void DCAFaderForcedToZeroChanged();
    void DCAFaderForcedToZeroPressed();

private:
    void SetupUi();

    cTextDisplay *mZeroLabel = nullptr;
    cSwitchWidget *mZeroSwitch = nullptr;
    QPointer<cChannel> mChannel;
    cPermissionBlockingWidget *mBlocker = nullptr;
};
