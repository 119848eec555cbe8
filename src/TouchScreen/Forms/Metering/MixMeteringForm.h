// The "Mix" page of the metering screen: a metered strip per visible mix
// output but the FX sends, at the system-wide mix pick-off point, each run
// of one strip type after a gap.
#pragma once

#include "TouchScreen/Forms/Metering/ChannelMeteringForm.h"

class cMixMeteringForm : public cChannelMeteringForm
{
    Q_OBJECT
public:
    // GUI thread.
    cMixMeteringForm(const cControlData &controlData, QWidget *parent)
        : cChannelMeteringForm(cMeteringSourceSelectMenu::MIX_MENU, controlData, parent)
    {
    }

public slots:
    void MixerConfigurationChanged() { Rebuild(); }
};
