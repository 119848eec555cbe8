// The upper row of a two-level tabbed screen: each of its tabs stands for a
// group of page tabs that another tab controller (the pane) shows. Choosing
// a tab here shows its group there, which changes the pane to that group's
// current tab. A change the pane refuses is announced by the pane.
#pragma once

#include "QVTQtGUIComponents/TabController.h"

struct sTabWidgetStyle;

class cMetaTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Nothing is made before Init.
    explicit cMetaTabWidget(QWidget *parent = nullptr);
    ~cMetaTabWidget() override;

    // Makes the bar (as high as this widget), adds the group and shows it.
    // Every tab of the group is linked to a group that `pane` holds. Once.
    void Init(cTabGroup *group, cTabControllerAbstractQWidget *pane, const sTabWidgetStyle *style);
    cTabControllerAbstractQWidget *GetPane() const { return mPane; }

    // A change paused in this row resumes here; otherwise the pane
    // completes the group change it paused.
    void ResumeTabChange() override;

protected:
    void HandleTabStorage(cTab *) override {}
    void DisplayTabContents(cTab *tab) override;
    void HideTabContents(cTab *) override {}

private:
    cTabControllerAbstractQWidget *mPane = nullptr;
};
