// The touch screen's dialog: the window every form of one touch screen is
// shown in. It owns the screen's control data (its external controller
// manager and setup switch manager) and the global UI layers, which cover
// the whole scaled 1024 by 768 screen and keep what is shown on them while
// forms change.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"

#include <QWidget>

#include <memory>

class cLayeredWidgetLayout;
struct sLayeredWidgetDetail;

class cUserInterfaceDialog : public QWidget, public cControlData, public cGlobalLayerHost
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
};
