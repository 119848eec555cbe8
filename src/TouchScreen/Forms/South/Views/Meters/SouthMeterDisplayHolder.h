// The widget a meter view's slot of the south area holds: one meter
// display, the automatic mic mixer's for that bank and the channel banks'
// for every other. A new record goes to the display, unless the bank moves
// into or out of the mic mixer bank, which replaces the display. GUI
// thread.
#pragma once

#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include <QWidget>

class cSouthMeterConfigData;
class cSouthMeterDisplayBase;

class cSouthMeterDisplayHolder : public QWidget, public cSouthConfigurable
{
    Q_OBJECT
public:
    cSouthMeterDisplayHolder(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent = nullptr);
    ~cSouthMeterDisplayHolder() override;
    cSouthMeterDisplayHolder(const cSouthMeterDisplayHolder &) = delete;
    cSouthMeterDisplayHolder &operator=(const cSouthMeterDisplayHolder &) = delete;

    bool FollowsSelectedChannel() const override { return false; }
    void Reconfigure() override;
    // Deletes the display at once and makes the one `Config`'s bank asks for.
    void RecreateDisplay(const cSouthMeterConfigData *Config);
    cSouthMeterDisplayBase *GetDisplay() const { return mDisplay; }
    int GetViewIndex() const { return mViewIndex; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int mViewIndex;
    cSouthMeterDisplayBase *mDisplay = nullptr;
};
