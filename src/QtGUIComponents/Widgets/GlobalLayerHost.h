// What shows widgets on the global UI layers of a touch screen: its dialog.
// Forms and form holders find it from the widget that the application gives
// for their screen type.
#pragma once

class QWidget;
struct sLayeredWidgetDetail;

class cGlobalLayerHost
{
public:
    virtual ~cGlobalLayerHost() = default;
    // GUI thread.
    virtual void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) = 0;
    virtual void PublicRemoveFromGlobalLayer(QWidget *widget) = 0;
};
