/*
 * Keeps the fold state, layout and fades of a tree of headers. Folding a header first passes the
 * unfolded mark down the tree, then lays the tree out again from its top, since the layout depends
 * on the marks. The layout walk goes through first children and sibling links, so those links must
 * be rebuilt whenever a child goes. Offsets and opacities take their new targets at once, while
 * the animations only carry the drawn values there.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include "JTNet/Core/Trace.h"

#include <QVariantAnimation>

namespace SceneSafeHeader
{
constexpr int ANIMATION_MS = 200;

// A held animation gives the live value. Without one, the value stored when the last run ended
// stands.
float ValueOf(const QVariantAnimation *animation, float atRest)
{
    return animation != nullptr ? animation->currentValue().toFloat() : atRest;
}
} // namespace SceneSafeHeader

cSceneSafeHeader::cSceneSafeHeader(QObject *parent) : cSceneSafeNode(parent)
{
}

cSceneSafeHeader::cSceneSafeHeader(QString &&displayName, QString &&name, QObject *parent)
    : cSceneSafeNode(std::move(name), true, parent), mDisplayName(std::move(displayName))
{
    Connect();
}

cSceneSafeHeader::cSceneSafeHeader(QString &&displayName, QString &&name, NodeList &children,
                                   eOrientation orientation, bool exists, QObject *parent)
    : cSceneSafeNode(std::move(name), children, orientation, exists, parent),
      mDisplayName(std::move(displayName)), mHasChildren(true)
{
    // Only traced: children past the limit are still added below.
    if (children.size() > MAX_CHILDREN)
        ERR_TRACE("Too many children");
    mChildHeaders.reserve(children.size());
    for (cSceneSafeNode *node : children)
    {
        auto *child = qobject_cast<cSceneSafeHeader *>(node);
        if (child == nullptr)
            continue;
        // Raw pointers are kept, so the destroyed connection is what empties a slot when its child
        // goes.
        mChildHeaders.append(child);
        connect(child, &QObject::destroyed, this, &cSceneSafeHeader::ChildHeaderDeleted);
    }
    Connect();
}

cSceneSafeHeader::~cSceneSafeHeader()
{
    for (cSceneSafeHeader *child : qAsConst(mChildHeaders))
    {
        if (child != nullptr)
            child->markOrphaned();
    }
    mChildHeaders.clear();
    mNextSibling = nullptr;
    // Left with the parent they would pile up there, two per header dropped
    // by every rebuild.
    delete mOffsetAnimation.data();
    delete mOpacityAnimation.data();
}

// What the header's own state changes would tell it are direct calls (see
// ExistenceChanged and NotifyVisibility), so a header holds no connection to
// itself. It starts with both animations at rest; one that has run its
// course goes and leaves its end value, so that the thousands of headers of
// a built tree hold no animation between moves.
void cSceneSafeHeader::Connect()
{
    mOffsetAnimation = MakeAnimation(false);
    mOpacityAnimation = MakeAnimation(true);
}

QVariantAnimation *cSceneSafeHeader::MakeAnimation(bool opacity)
{
    QObject *owner = parent() != nullptr ? parent() : this;
    auto *animation = new QVariantAnimation(owner);
    // A header that has never moved reads 0 for both offset and opacity, so it is transparent
    // until its first fade.
    animation->setStartValue(QVariant(0.0f));
    animation->setDuration(SceneSafeHeader::ANIMATION_MS);
    connect(animation, &QVariantAnimation::valueChanged, this, &cSceneSafeHeader::updateGUI);
    connect(animation, &QAbstractAnimation::finished, this,
            [this, animation, opacity]() { AnimationFinished(animation, opacity); });
    return animation;
}

void cSceneSafeHeader::AnimationFinished(QVariantAnimation *animation, bool opacity)
{
    QPointer<QVariantAnimation> &held = opacity ? mOpacityAnimation : mOffsetAnimation;
    // The end value is stored before the animation is let go, so readers see no change. Deletion
    // is deferred because this runs inside the animation's own finished signal.
    if (held == animation)
    {
        (opacity ? mOpacityAtRest : mOffsetAtRest) = animation->currentValue().toFloat();
        held = nullptr;
        animation->deleteLater();
    }
    if (opacity)
        OpacityAnimationFinished();
}

// From where it is now, so a fold undone within the 200 ms turns back
// smoothly instead of jumping.
void cSceneSafeHeader::RunTo(bool opacity, float target)
{
    QPointer<QVariantAnimation> &held = opacity ? mOpacityAnimation : mOffsetAnimation;
    const float from = SceneSafeHeader::ValueOf(held, opacity ? mOpacityAtRest : mOffsetAtRest);
    // Stopped on its last step it finishes, and goes.
    if (held)
        held->stop();
    if (!held)
        held = MakeAnimation(opacity);
    // A fade from 1 to 0 turned round at 100 ms starts from 0.5 and takes a full 200 ms back to 1.
    held->setStartValue(QVariant(from));
    held->setEndValue(QVariant(target));
    held->start();
}

void cSceneSafeHeader::ExistenceChanged()
{
    UpdateVisible();
}

// Every child, depth first, hears before this header starts its own fade and
// tells its listeners; a group holds no connection per child for it.
void cSceneSafeHeader::NotifyVisibility()
{
    // A child destroyed on the way leaves its slot empty at once.
    for (int i = 0; i < mChildHeaders.size(); ++i)
    {
        if (cSceneSafeHeader *child = mChildHeaders.at(i))
            child->NotifyVisibility();
    }
    UpdateOpacity();
    // Emitted even when the header's own mark has not changed, since listeners also use it to
    // learn of a changed visibility.
    emit allUnfoldedOrRootChanged();
}

bool cSceneSafeHeader::visible() const
{
    const cSceneSafeHeader *parent = parentHeader();
    // The parent's mark already takes in every level above it, so one look up is enough.
    return parent == nullptr || parent->mAllUnfoldedOrRoot;
}

QVector<cSceneSafeHeader *> cSceneSafeHeader::ChildHeaders() const
{
    QVector<cSceneSafeHeader *> live;
    live.reserve(mChildHeaders.size());
    for (cSceneSafeHeader *child : mChildHeaders)
    {
        if (child != nullptr)
            live.append(child);
    }
    return live;
}

cSceneSafeHeader *cSceneSafeHeader::FirstChild() const
{
    for (cSceneSafeHeader *child : mChildHeaders)
    {
        if (child != nullptr)
            return child;
    }
    return nullptr;
}

void cSceneSafeHeader::UpdateAllUnfoldedOrRoot()
{
    bool value = true;
    if (IsRoot())
    {
        value = true;
    }
    else if (mFolded)
    {
        value = false;
    }
    else
    {
        // The parents' marks must be up to date before this runs, which is why the walk goes from
        // the top down.
        const auto *column = qobject_cast<const cSceneSafeHeader *>(columnParent());
        const auto *row = qobject_cast<const cSceneSafeHeader *>(rowParent());
        if (column != nullptr && !column->mAllUnfoldedOrRoot)
            value = false;
        else if (row != nullptr)
            value = row->mAllUnfoldedOrRoot;
    }
    // Children derive their marks from this one, so an unchanged value means nothing below needs a
    // visit.
    if (value == mAllUnfoldedOrRoot)
        return;
    mAllUnfoldedOrRoot = value;
    mCellsShown = mFolded && visible();
    const QVector<cSceneSafeHeader *> children = ChildHeaders();
    for (cSceneSafeHeader *child : children)
    {
        if (child->exists())
            child->UpdateAllUnfoldedOrRoot();
        // Called even if the child's own mark stayed the same. When a group unfolds, a folded
        // child keeps its false mark but becomes visible, and only this call starts its fade in.
        child->NotifyVisibility();
    }
}

UWORD cSceneSafeHeader::setOffset(UWORD offset)
{
    // Lays out this header, its subtree and all later siblings, and returns the first free offset
    // after them. An open group at 4 with three folded children places them at 4, 5 and 6. The
    // last child returns 7, so the group's span is 3 and its next sibling starts at 7.
    PropagateOffset(offset);
    UWORD end = offset;
    if (!mAllUnfoldedOrRoot)
    {
        end = UWORD(offset + 1);
    }
    else if (cSceneSafeHeader *first = FirstChild())
    {
        end = first->setOffset(offset);
    }
    // Taken before the siblings are laid out, because end then moves on past them and would count
    // their rows too.
    const UWORD span = UWORD(end - mOffset);
    if (mNextSibling)
        end = mNextSibling->setOffset(end);
    if (span != mRowCount)
    {
        mRowCount = span;
        emit rowCountChanged(span);
    }
    return end;
}

void cSceneSafeHeader::PropagateOffset(UWORD offset)
{
    if (mOffset != offset)
    {
        AnimateOffset(float(offset));
        mOffset = offset;
        emit offsetChanged(offset);
    }
    // Children under a fold take the group's own offset, so they gather on it when it folds and
    // slide out from it when it unfolds. The call recurses through hidden groups below.
    if (mHasChildren && !mAllUnfoldedOrRoot)
        UpdateHiddenChildOffsets();
}

void cSceneSafeHeader::UpdateHiddenChildOffsets()
{
    for (cSceneSafeHeader *child : ChildHeaders())
        child->PropagateOffset(mOffset);
}

UWORD cSceneSafeHeader::RecalculateOffsets()
{
    // Starts at the top because a changed span moves everything after it, in other groups as well.
    cSceneSafeHeader *top = this;
    while (cSceneSafeHeader *up = top->parentHeader())
        top = up;
    return top->setOffset(top->mOffset);
}

void cSceneSafeHeader::setFolded(bool folded)
{
    if (folded == mFolded)
        return;
    mFolded = folded;
    emit foldedChanged(folded);
    // The marks come first: setOffset reads them to choose between one row and the children's
    // rows.
    UpdateAllUnfoldedOrRoot();
    RecalculateOffsets();
}

void cSceneSafeHeader::toggleFolded()
{
    if (!mHasChildren)
        return;
    setFolded(!mFolded);
}

void cSceneSafeHeader::setDisplayName(QString displayName)
{
    if (displayName == mDisplayName)
        return;
    mDisplayName = std::move(displayName);
    if (mRenameWatcher != nullptr)
        mRenameWatcher->HeaderRenamed(this, mDisplayName);
    emit displayNameChanged(mDisplayName);
}

void cSceneSafeHeader::AnimateOffset(float target)
{
    RunTo(false, target);
}

void cSceneSafeHeader::AnimateOpacity(float target)
{
    // Keeps the cells shown while the header fades, out as well as in. OpacityAnimationFinished
    // then settles the value, so a header that is no longer visible drops its cells only at the
    // end.
    mCellsShown = true;
    RunTo(true, target);
}

float cSceneSafeHeader::animatedOffset() const
{
    return SceneSafeHeader::ValueOf(mOffsetAnimation, mOffsetAtRest);
}

float cSceneSafeHeader::opacity() const
{
    return SceneSafeHeader::ValueOf(mOpacityAnimation, mOpacityAtRest);
}

void cSceneSafeHeader::UpdateOpacity()
{
    AnimateOpacity(visible() ? 1.0f : 0.0f);
}

void cSceneSafeHeader::OpacityAnimationFinished()
{
    mCellsShown = mFolded && visible();
}

void cSceneSafeHeader::UpdateVisible()
{
    NotifyVisibility();
}

bool cSceneSafeHeader::cellsVisible() const
{
    // The root never shows cells, whatever its fold state.
    if (IsRoot())
        return false;
    return mCellsShown || (mFolded && visible());
}

void cSceneSafeHeader::SetupSiblings()
{
    ChainChildren();
}

void cSceneSafeHeader::SetNextSibling(cSceneSafeHeader *next)
{
    mNextSibling = next;
    // Recursing here means one SetupSiblings call on the root chains every level.
    ChainChildren();
}

// Only live children are chained, so an emptied slot is stepped over and
// the header before it links the one after it.
void cSceneSafeHeader::ChainChildren()
{
    const QVector<cSceneSafeHeader *> children = ChildHeaders();
    if (children.isEmpty())
        return;
    // The last child needs the call too: it clears a link left from an earlier chain, which ends
    // the layout walk, and chains that child's own children.
    children.last()->SetNextSibling(nullptr);
    for (int i = children.size() - 2; i >= 0; --i)
        children.at(i)->SetNextSibling(children.at(i + 1));
}

void cSceneSafeHeader::ChildHeaderDeleted()
{
    // Only the address is compared, as the header part of the sender has already been destroyed
    // when this signal arrives.
    QObject *gone = sender();
    for (cSceneSafeHeader *&child : mChildHeaders)
    {
        // The slot is emptied, not removed, so a loop by index over the children, such as
        // NotifyVisibility's, keeps its place.
        if (child == gone)
            child = nullptr;
    }
    // Relinked before the layout, whose walk must get past the gap to reach the siblings after it.
    ChainChildren();
    RecalculateOffsets();
    // Lets a derived header drop what it made from its children, such as the key cached by an area
    // header.
    ChildHeaderGone();
}
