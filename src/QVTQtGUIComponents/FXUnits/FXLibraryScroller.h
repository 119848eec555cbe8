// The FX panels' program display: the name of the program the FX unit
// runs, in the panel's font, kept up to date as the unit reports a new
// name. A user control, so that a surface control can be given to it.
// Stepping through the libraries of the model is still to come. GUI thread.
#pragma once

#include "Constants/FXTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/UserControl.h"

class cFormBase;
class cFXUnit;
struct sFontStyle;

class cFXLibraryScroller : public cUserControl
{
    Q_OBJECT
public:
    cFXLibraryScroller(cControlData::ExternalControlFlags flags, cFormBase *panel, cFXUnit *unit, eFXUnitType type,
                       const sFontStyle &style);
    ~cFXLibraryScroller() override;

    cTextDisplay *GetTextDisplay() override { return mName; }
    eFXUnitType GetFXUnitType() const { return mType; }

protected:
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
    void resizeEvent(QResizeEvent *event) override;

private:
    eFXUnitType mType;
    cTextDisplay *mName = nullptr;
};
