// The south area's analyser view: one analyser display over the whole area,
// showing the first or second analyser as bars, as a line, as a sonogram, or
// as that analyser is set to elsewhere. It does not follow the selected
// channel; every new record builds a new display. GUI thread.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIRTAControlManager.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"

class cRTAWidget;

class cSouthRTAView : public cSquishableWidget, public cSouthConfigurable, public cControlData
{
    Q_OBJECT
public:
    // How a record's RTA type is shown: with the display's own
    // visualisation (bar, line, sonogram), or as the analyser is set
    // elsewhere for "follow the main setting" and any value not known.
    struct sVisualisation
    {
        bool mOwn;
        eRTAVisualisationMode mMode;
    };
    static sVisualisation VisualisationOf(int rtaType);

    cSouthRTAView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                  QWidget *Parent = nullptr);
    ~cSouthRTAView() override;

    bool FollowsSelectedChannel() const override { return false; }
    // Throws the display away and builds one from the record.
    void Reconfigure() override;

    int GetViewIndex() const { return mViewIndex; }
    cRTAWidget *GetDisplay() const { return mDisplay; }

private:
    int mViewIndex;
    cRTAWidget *mDisplay = nullptr;
};
