// The common shape of the FX screens' smaller panels: a child form drawn as
// one styled panel with a title line, which each panel names and titles.
// GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/FormBase.h"

class cStyledPanel;

class cFXPanelForm : public cFormBase
{
    Q_OBJECT
public:
    // A child form of `parentForm` (may be null) with the control data.
    cFXPanelForm(const cControlData &controlData, QWidget *parent);
    explicit cFXPanelForm(cFormBase *parentForm);

    cStyledPanel *GetPanel() const { return mPanel; }
    void SetPanelTitle(const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreatePanel();

    cStyledPanel *mPanel = nullptr;
};
