// A column or row header of a safes grid. A leaf stands for one grid line;
// a group gathers headers under one caption and is either folded onto one
// line or unfolded, each child on its own lines. The header works out the
// line it starts on (offset) and how many it spans (rowCount) for its whole
// tree, and animates moves and fades over 200 ms so that the grid follows a
// fold smoothly. GUI thread only.
#pragma once

#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPointer>
#include <QVector>

class QVariantAnimation;

class cSceneSafeHeader : public cSceneSafeNode
{
    Q_OBJECT
public:
    // Hears of every change of a header's display name, before the header's
    // listeners do: the area's model, for all of its headers at once
    // without a connection on each.
    class cRenameWatcher
    {
    public:
        virtual void HeaderRenamed(const cSceneSafeHeader *header, const QString &displayName) = 0;

    protected:
        ~cRenameWatcher() = default;
    };

    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(UWORD rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(UWORD offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool folded READ folded WRITE setFolded NOTIFY foldedChanged)
    Q_PROPERTY(bool allUnfoldedOrRoot READ allUnfoldedOrRoot NOTIFY allUnfoldedOrRootChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY allUnfoldedOrRootChanged)
public:
    // The most children a group is laid out for; more are traced and kept.
    static constexpr int MAX_CHILDREN = 128;

    // For the type system only: does not exist, orphaned, no animations.
    explicit cSceneSafeHeader(QObject *parent);
    // A leaf: exists, no children.
    cSceneSafeHeader(QString &&displayName, QString &&name, QObject *parent);
    // A group over child headers; see cSceneSafeNode for the links the
    // orientation makes.
    cSceneSafeHeader(QString &&displayName, QString &&name, NodeList &children, eOrientation orientation,
                     bool exists, QObject *parent);
    ~cSceneSafeHeader() override;

    QString displayName() const { return mDisplayName; }
    UWORD rowCount() const { return mRowCount; }
    UWORD offset() const { return mOffset; }
    bool folded() const { return mFolded; }
    bool allUnfoldedOrRoot() const { return mAllUnfoldedOrRoot; }
    // No parent header, or the parent header is a root or unfolded all the
    // way up.
    bool visible() const;

    bool isHeader() const override { return true; }
    // The header's key in its area's pool.
    virtual QString hash() const = 0;
    // The enclosing header in this header's own orientation; none for a root.
    virtual cSceneSafeHeader *parentHeader() const = 0;

    // The first free line after this header and its following siblings.
    UWORD RecalculateOffsets();
    void SetNextSibling(cSceneSafeHeader *next);
    cSceneSafeHeader *NextSibling() const { return mNextSibling; }
    void SetupSiblings();
    void AnimateOffset(float target);
    void AnimateOpacity(float target);
    float animatedOffset() const;
    float opacity() const;
    // Whether the cells of this header's line are drawn: never for a root;
    // a line fading out keeps its cells until the fade ends.
    bool cellsVisible() const;
    // The live child headers, in display order.
    QVector<cSceneSafeHeader *> ChildHeaders() const;
    // None to stop; the watcher outlives the header or takes itself off.
    void SetRenameWatcher(cRenameWatcher *watcher) { mRenameWatcher = watcher; }

public slots:
    UWORD setOffset(UWORD offset);
    void setFolded(bool folded);
    void toggleFolded();
    void UpdateAllUnfoldedOrRoot();
    bool hasChildren() const { return mHasChildren; }
    void UpdateHiddenChildOffsets();
    void UpdateVisible();
    void UpdateOpacity();
    void setDisplayName(QString displayName);
    void OpacityAnimationFinished();

signals:
    void rowCountChanged(UWORD rowCount);
    void offsetChanged(UWORD offset);
    void foldedChanged(bool folded);
    void allUnfoldedOrRootChanged();
    void displayNameChanged(QString displayName);
    void updateGUI();

private slots:
    void ChildHeaderDeleted();

protected:
    void ExistenceChanged() override;
    // A child header has gone and its slot is empty; the layout is done.
    virtual void ChildHeaderGone() {}

private:
    void Connect();
    QVariantAnimation *MakeAnimation(bool opacity);
    void AnimationFinished(QVariantAnimation *animation, bool opacity);
    void RunTo(bool opacity, float target);
    // This header's fade, then its listeners, after the same for every
    // child, depth first.
    void NotifyVisibility();
    void ChainChildren();
    void PropagateOffset(UWORD offset);
    cSceneSafeHeader *FirstChild() const;
    bool IsRoot() const { return columnParent() == nullptr && rowParent() == nullptr; }

    QString mDisplayName;
    UWORD mOffset = 0;
    bool mFolded = true;
    bool mAllUnfoldedOrRoot = false;
    bool mCellsShown = false;
    UWORD mRowCount = 1;
    QPointer<cSceneSafeHeader> mNextSibling;
    // A destroyed child leaves an empty slot, which every walk skips. The
    // count is the vector's own, so a long list can never wrap it.
    QVector<cSceneSafeHeader *> mChildHeaders;
    bool mHasChildren = false;
    // Children of the header's QObject parent; guarded because that parent
    // may go first. None while at rest after a move: the value it ended on
    // is kept instead.
    QPointer<QVariantAnimation> mOffsetAnimation;
    QPointer<QVariantAnimation> mOpacityAnimation;
    float mOffsetAtRest = 0.0f;
    float mOpacityAtRest = 0.0f;
    cRenameWatcher *mRenameWatcher = nullptr;
};

class cSceneSafeColumnHeader : public cSceneSafeHeader
{
    Q_OBJECT
public:
    using cSceneSafeHeader::cSceneSafeHeader;
    virtual cSceneSafeNode *columnParentNode() const = 0;
};

class cSceneSafeRowHeader : public cSceneSafeHeader
{
    Q_OBJECT
public:
    using cSceneSafeHeader::cSceneSafeHeader;
    virtual cSceneSafeNode *rowParentNode() const = 0;
};
