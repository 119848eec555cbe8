// The tabbed widget of the touch-screen forms: a tab controller with a tab
// bar and a pane that stacks the tabs' pages and shows the active one.
// Forms set it up once, add their tab groups and show the first.
#pragma once

#include "QVTQtGUIComponents/TabController.h"

#include <QImage>
#include <QRect>

class QStackedWidget;
struct sTabWidgetStyle;

class cTabPane : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cTabPane(const sTabWidgetStyle *style, QWidget *parent);

    void ShowTabContents(QWidget *page);
    QWidget *GetCurrentTabContents() const;
    // Puts the tab's page into the stack once.
    void AddToStack(cTab *tab);
    void SetMargins(int left, int top, int right, int bottom);
    QStackedWidget *GetStack() const { return mStack; }
    const QImage &GetBackground() const { return mBackground; }

    // The page a tab shows: its linked object when that is a widget.
    static QWidget *PageOf(const cTab *tab);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QStackedWidget *mStack;
    const sTabWidgetStyle *mStyle;
    QImage mBackground;
};

class cTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it. Nothing is made before one Init.
    explicit cTabWidget(QWidget *parent = nullptr);
    ~cTabWidget() override;

    // Bar and pane placed by rectangles.
    void Init(QRect barRect, QRect paneRect, const sTabWidgetStyle *style);
    // Bar and pane in a box: the bar above the pane (horizontal style) or
    // to its left, with the given fixed height or width.
    void Init(unsigned short barLength, unsigned short spacing, const sTabWidgetStyle *style);
    // A styled bar made elsewhere, not owned; the pane alone in a box.
    void Init(cTabBar *bar, const sTabWidgetStyle *style);

    void SetMousePressRedirect(bool redirect);
    void SetPaneMargins(int left, int top, int right, int bottom);
    cTabPane *GetPane() const { return mPane; }
    // Where a page that goes into the pane is best made: storing a page
    // made there does not move it, and moving a finished page restyles
    // every widget it holds. Null before Init.
    QWidget *PageParent() const;
    // Puts a tab's page into the pane without showing it, for a page made
    // before its tab is chosen.
    void StoreTabContents(cTab *tab) { HandleTabStorage(tab); }

signals:
    void DisconnectTFTRotarys();

protected:
    void HandleTabStorage(cTab *tab) override;
    void DisplayTabContents(cTab *tab) override;
    void HideTabContents(cTab *tab) override;

private:
    bool RefuseSecondSetUp() const;
    cTabBar *MakeBar(const sTabWidgetStyle *style);

    bool mOutsideBar = true;
    cTabPane *mPane = nullptr;
};
