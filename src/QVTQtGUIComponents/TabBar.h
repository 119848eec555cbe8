// The strip of tabs above or beside a tabbed page. It shows one list of
// tabs in order, each as a styled tab painting its artwork, label or icon
// and marker dot, keeps the active tab and which visible tabs are first and
// last, sizes itself from its style, and reports the user's choice as a tab
// index. Under a tab controller the controller decides whether a choice
// becomes active.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QFont>
#include <QList>
#include <QPixmap>

class QBoxLayout;
class cTab;
class cTabGroup;
class cTabControllerAbstractQWidget;
struct sTabTextLook;
struct sTabWidgetStyle;

class cStyledTab : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    // What the tab draws, as it draws it: its label (empty for an icon tab)
    // in the font of its state, centred and word-wrapped in the whole tab,
    // turned by 90 degrees on a turned bar. A check that every text fits
    // its control reads these.
    Q_PROPERTY(QString DrawnText READ GetDrawnText)
    Q_PROPERTY(QFont DrawnFont READ GetDrawnFont)
    Q_PROPERTY(bool DrawnTurned READ IsDrawnTurned)
    // Whether the tab is the chosen one of its bar.
    Q_PROPERTY(bool Active READ IsActive)
public:
    // GUI thread, all of it.
    cStyledTab(cTab *tab, const sTabWidgetStyle *style, QWidget *bar);
    ~cStyledTab() override;

    cTab *GetTab() const { return mTab; }
    void SetActive(bool active);
    bool IsActive() const { return mActive; }
    void Highlight(bool highlight);
    bool IsHighlighted() const { return mHighlighted; }
    void SetIsFirst(bool first);
    bool IsFirst() const { return mFirst; }
    void SetIsLast(bool last);
    bool IsLast() const { return mLast; }
    void SetUnderlineLabel(bool underline);
    // Whether the bar lists this tab now; a tab taken off its bar stays
    // hidden when its model becomes visible again.
    void SetShownInBar(bool shown) { mShownInBar = shown; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    void SetMousePressRedirect(bool redirect) { mMousePressRedirect = redirect; }
    // The artwork name of the tab in its active or inactive state.
    QString GetImageName(bool active) const;
    QString GetDrawnText() const;
    QFont GetDrawnFont() const;
    bool IsDrawnTurned() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void TabSelected(cStyledTab *Tab);

public slots:
    void FontSizeAdjusterChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

private:
    void UpdatePixmaps();
    QSize ImageSize() const;
    const sTabTextLook &CurrentLook() const;

    cTab *mTab;
    QPixmap mInactiveImage;
    QPixmap mActiveImage;
    bool mImagesStale = true;
    bool mActive = false;
    bool mFirst = false;
    bool mLast = false;
    bool mHighlighted = false;
    bool mMousePressRedirect = false;
    bool mShownInBar = false;
    const sTabWidgetStyle *mStyle;
};

class cTabBar : public cSquishableWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cTabBar(QWidget *parent = nullptr);
    ~cTabBar() override;

    void SetStyle(const sTabWidgetStyle *style);
    const sTabWidgetStyle *GetStyle() const { return mStyle; }
    void SetTabController(cTabControllerAbstractQWidget *controller);
    void ShowTabGroup(cTabGroup *group);
    void ShowTabList(const QList<cTab *> &tabs);
    void AddTab(cTab *tab);
    void InsertTab(UBYTE index, cTab *tab);
    void ClearTabs();

    void SetActiveTabIndex(UBYTE index);
    void SetActiveTab(const cTab *tab);
    cTab *GetActiveTab() const;
    int GetActiveTabIndex() const;
    void HighlightTab(UBYTE index, bool highlight);
    void Underline(UBYTE index, bool underline);
    UBYTE GetNumberOfVisibleTabs() const;
    void SetMousePressRedirect(bool redirect);
    void SetDrawBackground(bool draw) { mDrawBackground = draw; }
    void SetMaximumLength(unsigned short length) { mMaximumLength = length; }

    const QList<cStyledTab *> &GetShownTabs() const { return mShownTabs; }

signals:
    void TabSelected(UBYTE Index);
    void UpdateBookmarkStateForTabChangeSignal();

public slots:
    void PrivateTabSelected(cStyledTab *tab);
    void UpdateTabPositions();
    void UpdateFixedDimension();
    void UpdateForBookmarkStatus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ShowList(const QList<cTab *> &tabs);
    void InsertStyledTab(int index, cTab *tab);

    QBoxLayout *mLayout = nullptr;
    cTabControllerAbstractQWidget *mController = nullptr;
    QPixmap *mBackground = nullptr;
    const sTabWidgetStyle *mStyle = nullptr;
    QList<cStyledTab *> mShownTabs;
    QList<cStyledTab *> mStyledTabStore;
    cStyledTab *mActiveTab = nullptr;
    cStyledTab *mFirstTab = nullptr;
    cStyledTab *mLastTab = nullptr;
    bool mDrawBackground = true;
    bool mMousePressRedirect = false;
    unsigned short mMaximumLength = 0;
};
