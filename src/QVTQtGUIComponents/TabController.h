// The tab model of the touch-screen forms and the controller logic every
// tabbed screen shares. A tab names one page; tabs are collected in groups;
// a controller owns groups, shows one at a time in its bar, keeps the active
// tab and asks the shown page before another tab or group replaces it. A
// page that refuses pauses the change, and resumes it once it agrees.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/TabLinkedSquishableWidget.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>

class cTabBar;
class cTabGroup;
class cTabControllerAbstract;

// Tab positions and counts are single bytes; this one means no tab.
constexpr UBYTE NO_TAB_INDEX = 255;

// A plain widget that a tab can show.
class cTabLinkedWidget : public QWidget, public cTabLinkedObject
{
    Q_OBJECT
public:
    explicit cTabLinkedWidget(QWidget *parent = nullptr) : QWidget(parent) {}
};

class cTab : public QObject
{
    Q_OBJECT
public:
    // GUI thread, all of it. The contents are not owned and may be null.
    cTab(const QString &label, cTabLinkedObject *contents);
    ~cTab() override;

    void SetLabel(const QString &label);
    const QString &GetLabel() const { return mLabel; }
    void SetIcon(const QPixmap &icon);
    const QPixmap &GetIcon() const { return mIcon; }
    void SetUnderlineLabel(bool underline) { mUnderlineLabel = underline; }
    bool GetUnderlineLabel() const { return mUnderlineLabel; }

    void AddTabDot(const QPixmap &dot);
    void SetTabDotActive(int index);
    void SetTabDotInactive();
    // Null when no dot is active.
    const QPixmap *GetActiveTabDot() const;

    void SetIndividualTabType(const QString &type) { mIndividualTabType = type; }
    const QString &GetIndividualTabType() const { return mIndividualTabType; }

    cTabLinkedObject *GetLinkedObject() const { return mLinkedObject; }
    void SetLinkedObject(cTabLinkedObject *contents) { mLinkedObject = contents; }

    void SetVisibility(bool visible);
    bool IsVisible() const { return mVisible; }

    void AddOwner(cTabGroup *group);
    // The tab deletes itself once its last owner released it.
    void ReleaseOwner(cTabGroup *group);
    const QList<cTabGroup *> &GetOwners() const { return mOwners; }

    bool TabCanClose() const;

signals:
    void LabelChanged(QString Label);
    void IconChanged(QPixmap Icon);
    void TabDotChanged();
    void IsVisibleChanged(bool Visible);

private:
    QString mLabel;
    bool mUnderlineLabel = false;
    QPixmap mIcon;
    QList<QPixmap *> mTabDots;
    int mActiveTabDot = -1;
    cTabLinkedObject *mLinkedObject;
    bool mVisible = true;
    QString mIndividualTabType;
    QList<cTabGroup *> mOwners;
};

class cTabGroup : public cTabLinkedObject
{
public:
    cTabGroup() = default;
    ~cTabGroup() override;
    cTabGroup(const cTabGroup &) = delete;
    cTabGroup &operator=(const cTabGroup &) = delete;

    // The first tab added becomes the active one. At most 255 tabs.
    void AddTab(cTab *tab);
    cTab *AddTab(const QString &label, cTabLinkedObject *contents);
    void SwapTabIndexes(cTab *a, cTab *b);

    const QList<cTab *> &GetTabs() const { return mTabs; }
    UBYTE GetNumberOfTabs() const { return static_cast<UBYTE>(mTabs.size()); }
    cTab *GetTab(UBYTE index) const { return index < mTabs.size() ? mTabs.at(index) : nullptr; }
    cTab *GetActiveTab() const { return mActiveTab; }
    void SetActiveTab(cTab *tab);
    // 0 without an active tab, 255 when it is not found.
    UBYTE GetActiveTabIndex() const;
    // The nearest visible tab other than the leaving one, earlier tabs first.
    cTab *GetReplacementTab(cTab *leaving) const;

    bool RequestOwnership(cTabControllerAbstract *owner);
    cTabControllerAbstract *GetOwner() const { return mOwner; }

    // Called by a tab of the group whose visibility changed.
    void TabVisibilityChanged(cTab *tab, bool visible);

private:
    QList<cTab *> mTabs;
    cTab *mActiveTab = nullptr;
    cTabControllerAbstract *mOwner = nullptr;
};

class cTabControllerAbstract
{
public:
    cTabControllerAbstract() = default;
    virtual ~cTabControllerAbstract();
    cTabControllerAbstract(const cTabControllerAbstract &) = delete;
    cTabControllerAbstract &operator=(const cTabControllerAbstract &) = delete;

    virtual bool CurrentTabCanClose() const;
    virtual void ResumeTabChange();

    void AddTabGroup(cTabGroup *group);
    void ShowTabGroup(cTabGroup *group);
    void ShowTabGroup(UBYTE index);
    void RequestTabChange(UBYTE index);
    void RequestTabChange(cTab *tab);
    void ChangeTab(UBYTE index);

    void PauseTabChange(cTabGroup *group, signed char index);
    void ResetPausedTabChange();
    bool IsTabChangePaused() const { return mPausedGroup != nullptr && mPausedIndex != NO_TAB_INDEX; }
    void LazyLoadTab(cTab *tab);
    void ReportActiveTabChanged(cTabGroup *group, cTab *tab);
    void ReportTabGroupIsInvalid(cTabGroup *group);

    cTab *GetActiveTab() const;
    cTabGroup *GetActiveGroup() const { return mActiveGroup; }
    const QList<cTabGroup *> &GetTabGroups() const { return mTabGroups; }
    cTabBar *GetTabBar() const { return mTabBar; }
    bool IsSetUp() const { return mSetUp; }
    void HighlightTab(UBYTE index, bool highlight);
    void SetHideHelpOnTabChange(bool hide) { mHideHelpOnTabChange = hide; }

protected:
    virtual void HandleTabStorage(cTab *tab) = 0;
    virtual void DisplayTabContents(cTab *tab) = 0;
    virtual void HideTabContents(cTab *tab) = 0;
    // The notifications; the QWidget form emits its signals from them.
    virtual void NotifyTabChangeRequestBlocked() = 0;
    virtual void NotifyAboutToChangeTab(UBYTE oldIndex, UBYTE newIndex) = 0;
    virtual void NotifyTabChanged(UBYTE currentIndex) = 0;
    virtual void NotifyChangeForBookmarkStatus() = 0;

    void SetSetUp() { mSetUp = true; }
    void SetTabBar(cTabBar *bar) { mTabBar = bar; }

private:
    void HideHelp() const;

    bool mSetUp = false;
    cTabBar *mTabBar = nullptr;
    QList<cTabGroup *> mTabGroups;
    cTabGroup *mActiveGroup = nullptr;
    cTabGroup *mPausedGroup = nullptr;
    UBYTE mPausedIndex = NO_TAB_INDEX;
    bool mHideHelpOnTabChange = true;
};

class cTabControllerAbstractQWidget : public QWidget, public cTabControllerAbstract
{
    Q_OBJECT
public:
    explicit cTabControllerAbstractQWidget(QWidget *parent = nullptr) : QWidget(parent) {}

    // Names the widget name + "TabWidget" and its bar name + "TabBar".
    void SetObjectName(const QString &name);

signals:
    void TabChangeRequestBlocked();
    void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex);
    void TabChanged(UBYTE CurrentIndex);
    void TabChangedForBookmarkStatus();

public slots:
    void RequestTabChangeSlot(UBYTE index) { RequestTabChange(index); }
    void RequestTabChangeSlot(cTab *tab) { RequestTabChange(tab); }
    void ResumeTabChangeSlot() { ResumeTabChange(); }

protected:
    void NotifyTabChangeRequestBlocked() override { emit TabChangeRequestBlocked(); }
    void NotifyAboutToChangeTab(UBYTE oldIndex, UBYTE newIndex) override { emit AboutToChangeTab(oldIndex, newIndex); }
    void NotifyTabChanged(UBYTE currentIndex) override { emit TabChanged(currentIndex); }
    void NotifyChangeForBookmarkStatus() override { emit TabChangedForBookmarkStatus(); }
};
