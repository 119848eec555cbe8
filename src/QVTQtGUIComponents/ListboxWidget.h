// The touch-screen list box: a vertical list of items on a rounded
// background with a thin scroll bar. A tap selects, a drag scrolls, a fling
// glides on with a linear deceleration, the slider moves through the whole
// list and the wheel scrolls; an attached surface control moves the
// selection through the position of the user control.
//
// The rows are drawn on a child surface (cListboxBoxWidget) whose paint
// events the list box routes through ListboxBoxPaintEvent, so that derived
// list boxes can draw over the rows.
#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QVariant>

#include <atomic>

class cAbstractListItem;
class cListboxWidget;
class QPropertyAnimation;
class QTimer;

class cListboxBoxWidget : public QWidget
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    explicit cListboxBoxWidget(cListboxWidget *listbox);
    ~cListboxBoxWidget() override;

    virtual void CreatePixmaps();
    // The background image of a row (null for none) and the row's state.
    virtual const QPixmap *GetPixmapForItem(unsigned short index, cAbstractListItem *item, bool &selected,
                                            bool &touched, bool &inactive);

    // The list box hands its surface's paint events here.
    void PaintSurface(QPaintEvent *event) { paintEvent(event); }

    QRect GetScrollerRect() const;
    unsigned char GetScrollerWidth() const;
    unsigned char GetScrollerHeight() const;

    bool IsScrollBarOn() const { return mScrollBarOn; }
    void SetScrollBarOn(bool on) { mScrollBarOn = on; }
    const QRect &GetGrooveRect() const { return mGrooveRect; }

protected:
    void paintEvent(QPaintEvent *event) override;

    cListboxWidget *GetListbox() const { return mListbox; }
    const QPixmap &PlainItemPixmap() const { return mPlainItem; }
    const QPixmap &TouchedItemPixmap() const { return mTouchedItem; }

private slots:
    void Update();

private:
    QPixmap mSlider;
    QPixmap mGroove;
    QRect mGrooveRect;
    bool mScrollBarOn = true;
    QColor mBackgroundColour;
    cListboxWidget *mListbox;
    QPixmap mPlainItem;
    QPixmap mActiveItem;
    QPixmap mSelectedItem;
    QPixmap mTouchedItem;
    QPixmap mInactiveItem;
};

class cListboxWidget : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)
public:
    // The clock of drags and flings: milliseconds since the epoch. Tests
    // replace it; null restores the wall clock. GUI thread.
    using tMillisecondClock = qint64 (*)();
    static void SetMillisecondClock(tMillisecondClock clock);

    // GUI thread, all of it, except UpdateToPos.
    cListboxWidget(int controlFlags, QWidget *parent);
    ~cListboxWidget() override;

    void SetListboxBoxWidget(cListboxBoxWidget *surface);
    cListboxBoxWidget *GetListboxBoxWidget() const { return mSurface; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void setObjectName(const QString &name) override;

    // Adding: the "Later" forms neither repaint nor signal. Items given by
    // pointer stay their owner's; texts become items the list box owns.
    void AddItemLater(cAbstractListItem *item);
    void AddItemLater(const QString &text);
    void AddItem(cAbstractListItem *item);
    void AddItem(const QString &text);
    void AddItems(const QList<cAbstractListItem *> &items);
    void AddAndAllocateItems(const QList<QString> &texts);
    void UpdateingListIsComplete();
    void RecalculateFloatValue();
    void ListHasModified();

    bool ContainsItem(cAbstractListItem *item) const;
    bool ContainsItem(const QString &text) const;
    int GetSelectedIndex() const { return mSelectedIndex; }
    int GetTouchedIndex() const { return mTouchedIndex; }
    cAbstractListItem *GetSelectedItem() const;
    QString GetSelectedItemDescription() const;
    QString GetItemDescriptionAtIndex(int index) const;
    // The same for readers that reach the list box by name through its
    // meta-object (an accessibility bridge, a remote inspector): the text
    // of row `index`, empty past the end.
    Q_INVOKABLE QVariant ItemDescription(const QVariant &index) const
    {
        return GetItemDescriptionAtIndex(index.toInt());
    }
    // What row `index` shows, its columns joined by tabs; empty past the end.
    Q_INVOKABLE QVariant ItemTexts(const QVariant &index) const;
    cAbstractListItem *GetItemAtIndex(int index) const;
    bool IndexIsInBounds(int index) const;
    int Count() const { return mCount; }
    int GetListItemMargin() const;
    QRect GetListItemInnerRect() const;

    // Removing: only RemoveItem(QString) and RemoveAndDeleteAllItems delete,
    // and only items the list box owns (or nobody does); the others are
    // handed back to their owners untouched.
    void RemoveItem(const QString &text);
    cAbstractListItem *RemoveItem(cAbstractListItem *item);
    void RemoveItemLater(cAbstractListItem *item);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();

    virtual void SetIndex(int index, bool jumpToItem);
    void SetNoSelectedItem();
    void PrivateItemClicked(int index);
    // Any thread: the external control's input. The position is stored at
    // once; the selection follows on the GUI thread.
    void UpdateToPos(float position) override;
    void SetCurrentPos(float) override {}
    void ReleaseTouchedIndex();

    void SetItemAppearsActive(int index, bool active);
    void SetItemIsActive(int index, bool active);
    void SetItemIsDotted(int index, bool dotted);
    void SetInverted(bool inverted) { mInverted = inverted; }
    void SetNonSelectable(bool nonSelectable) { mNonSelectable = nonSelectable; }
    void SetDisableOverlay(bool disable) { mDisableOverlay = disable; }
    bool IsOverlayDisabled() const { return mDisableOverlay; }
    void SetDetectHorizontalSwipes(bool detect) { mDetectSwipes = detect; }
    void SetScrollBarOff(bool off);
    bool IsItemAppearingInactive(int index) const { return mLooksInactive.contains(index); }
    bool IsItemInactive(int index) const { return mInactive.contains(index); }
    bool IsItemDotted(int index) const { return mDotted.contains(index); }

    void SetFontStyles(const sFontStyle &selected, const sFontStyle &normal, const sFontStyle &touched,
                       const sFontStyle &inactive);
    const sFontStyle &SelectedStyle() const { return mSelectedStyle; }
    const sFontStyle &NormalStyle() const { return mNormalStyle; }
    const sFontStyle &TouchedStyle() const { return mTouchedStyle; }
    const sFontStyle &InactiveStyle() const { return mInactiveStyle; }
    void SetItemHeight();
    int GetItemHeight() const { return mItemHeight; }
    void CreateBasePixmaps();
    void VisualUpdate() override;

    // Scrolling.
    int GetPixelsOffset() const { return mPixelsOffset; }
    void SetPixelsOffset(int offset);
    virtual int ValidateThisOffset(int offset);
    void ValidateOffset();
    void SetMaxListHeight();
    void SetScrollerStep();
    int GetListHeight() const { return mListHeight; }
    int GetMaximumOffset() const { return mMaximumOffset; }
    float GetScrollerStep() const { return mScrollerStep; }
    virtual void EnsureIndexIsVisible(int index);
    void UpdateLocation();
    int GetIndexOfItemAtLoaction(int y, bool strict, bool clampToLast) const;
    void AdjustVelocityCache(QPoint point);
    double WeightedAverageMouseVelocity() const;
    double GetVelocity() const { return mVelocity; }
    bool IsDecelerating() const;
    const QList<double> &GetVelocityCache() const { return mVelocityCache; }
    QPropertyAnimation *GetOffsetAnimation() const { return mOffsetAnimation; }
    bool IsSliderDragging() const { return mSliderDragging; }

    void SetJumpFlag(bool jump) { mJump = jump; }
    bool GetJumpFlag() const { return mJump; }
    void SetLocationFlag(bool location) { mLocation = location; }
    bool GetLocationFlag() const { return mLocation; }
    // The paint's half of the location handshake.
    bool TakeLocationFlag();

    // Public: a form that marks rows assigns it.
    QPixmap mDotPixmap;

    virtual void ListboxBoxPaintEvent(QPaintEvent *event);

signals:
    void SelectedItemChanged(bool IndexChanged);
    void NetworkItemChanged(bool IndexChanged);
    void ItemClicked();
    void ThisItemClicked(int Index);
    void ListModified();
    void SelectedItemDescriptionChanged(QString Description);
    void SwipeLeft();
    void SwipeRight();

public slots:
    void UpdateList();
    void DecelerationTimeout();
    void SetSelectedIndex(int Index, bool JumpToItem = true);
    void SetSelectedItem(cAbstractListItem *Item, bool JumpToItem = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    static qint64 Now();
    // For list boxes that move the selection by their own rules.
    void SetSelectionIndexes(int selected, int touched)
    {
        mSelectedIndex = selected;
        mTouchedIndex = touched;
    }
    // The rows in shown order, for list boxes that reorder them in place.
    QList<cAbstractListItem *> &ItemList() { return mItems; }
    void RepaintSurface();
    void SetDragging(bool dragging);
    void ConnectAbstractListItem(cAbstractListItem *item);
    void DisconnectAbstractListItem(cAbstractListItem *item);

private slots:
    void ListItemDescriptionChanged();
    void FontSizeAdjusterChanged();

private:
    int ClampIndex(int index) const;
    void FollowSelection();
    void ApplyNetworkPosition(float position);
    void PlaceSurface();
    void DeleteOwnedItem(cAbstractListItem *item);
    void StopDeceleration();

    cListboxBoxWidget *mSurface = nullptr;
    // Parent of the text items the list box makes, so that long lists do not
    // crowd the widget's own children, which Qt walks when it paints.
    QObject *mItemOwner = nullptr;
    QList<cAbstractListItem *> mItems;
    QPixmap mBackground;
    QPixmap mActiveBackground;
    int mListHeight = 0;
    int mMaximumOffset = 0;
    float mScrollerStep = 0.0f;
    int mPixelsOffset = 0;
    float mSliderRemainder = 0.0f;
    bool mJump = false;
    bool mLocation = false;
    QPropertyAnimation *mOffsetAnimation = nullptr;
    int mItemHeight = 0;
    int mSelectedIndex = -1;
    int mTouchedIndex = -1;
    // Read by list drivers on the dispatch thread.
    std::atomic<int> mCount{0};
    QList<int> mLooksInactive;
    QList<int> mInactive;
    QList<int> mDotted;
    QPoint mLastPoint;
    bool mSliderDragging = false;
    sFontStyle mSelectedStyle;
    sFontStyle mNormalStyle;
    sFontStyle mTouchedStyle;
    sFontStyle mInactiveStyle;
    bool mInverted = false;
    bool mNonSelectable = false;
    bool mDisableOverlay = false;
    QPoint mDragStartPoint;
    qint64 mDragStartTime = 0;
    QPoint mSamplePoint;
    qint64 mSampleTime = 0;
    QList<double> mVelocityCache;
    QTimer *mDecelerationTimer = nullptr;
    double mVelocity = 0.0;
    bool mDetectSwipes = false;
    bool mSwiped = false;
};
