#include "TouchScreen/Core/PopupMenuBase.h"

#include "QtGUIComponents/Widgets/UIUtility.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"

#include <QEvent>
#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <cmath>

cPopupMenuBase::cPopupMenuBase(const cControlData &controlData, QWidget *parent, PulloutSide side)
    : QWidget(parent), cControlData(controlData), mSide(side)
{
    Init(parent);
}

cPopupMenuBase::cPopupMenuBase(cFormBase *form, PulloutSide side)
    : QWidget(form), cControlData(form != nullptr ? static_cast<const cControlData &>(*form) : DEFAULT_CONTROL_DATA),
      mSide(side)
{
    Init(form);
}

cPopupMenuBase::~cPopupMenuBase()
{
    AbortAnimation();
    // A finished slide deletes itself later; one still here goes with this
    // widget's children, after this part of the popup is gone, so it must
    // not call back into it.
    for (QParallelAnimationGroup *slide : findChildren<QParallelAnimationGroup *>(QString(), Qt::FindDirectChildrenOnly))
        disconnect(slide, nullptr, this, nullptr);
}

void cPopupMenuBase::Init(QWidget *parent)
{
    if (parent == nullptr)
        ERR_TRACE("NULL parent");
    hide();
    mSlidePanel = new QWidget(this);
    mSlidePanel->setObjectName(QStringLiteral("PopupMenuSlidePanel"));
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void cPopupMenuBase::SetMenuContainer(QWidget *container)
{
    mMenuContainer = container;
    if (container == nullptr)
        return;
    container->setParent(mSlidePanel);
    container->move(0, 0);
    container->show();
    const int w = container->width();
    const int h = container->height();
    const int parentWidth = parentWidget() != nullptr ? parentWidget()->width() : w;
    const int parentHeight = parentWidget() != nullptr ? parentWidget()->height() : h;
    switch (mSide)
    {
    case PULLOUT_TOP:
        setGeometry((parentWidth - w) / 2, 0, w, h);
        mClosedPosition = QPoint(0, -h);
        break;
    case PULLOUT_BOTTOM:
        setGeometry((parentWidth - w) / 2, parentHeight - h, w, h);
        mClosedPosition = QPoint(0, h);
        break;
    case PULLOUT_RIGHT:
        setGeometry(parentWidth - w, (parentHeight - h) / 2, w, h);
        mClosedPosition = QPoint(w, 0);
        break;
    case PULLOUT_LEFT:
        setGeometry(0, (parentHeight - h) / 2, w, h);
        mClosedPosition = QPoint(-w, 0);
        break;
    }
    mOpenPosition = QPoint(0, 0);
    mSlidePanel->setGeometry(QRect(mClosedPosition, QSize(w, h)));
}

float cPopupMenuBase::GetCurrentOpenFraction() const
{
    const QPoint pos = mSlidePanel->pos();
    const float span = float(std::abs(mClosedPosition.x() - mOpenPosition.x()) +
                             std::abs(mClosedPosition.y() - mOpenPosition.y()));
    if (span <= 0.0f)
        return mOpen ? 1.0f : 0.0f;
    const float travelled =
        float(std::abs(mClosedPosition.x() - pos.x()) + std::abs(mClosedPosition.y() - pos.y()));
    return std::min(1.0f, travelled / span);
}

void cPopupMenuBase::DetachExternalController() const
{
    if (GetExternalControllerManager() != nullptr)
        GetExternalControllerManager()->DisconnectCurrentWidget();
}

void cPopupMenuBase::DoAddLayer()
{
    DetachExternalController();
    AddToLayer();
    mClosed = false;
    emit IsClosedHasChanged(false);
}

void cPopupMenuBase::AbortAnimation()
{
    if (mAnimation == nullptr)
        return;
    QParallelAnimationGroup *animation = mAnimation;
    mAnimation = nullptr;
    disconnect(animation, nullptr, this, nullptr);
    animation->stop();
}

void cPopupMenuBase::AbortOpening()
{
    mOpening = false;
    AbortAnimation();
}

void cPopupMenuBase::AbortClosing()
{
    mClosing = false;
    AbortAnimation();
}

void cPopupMenuBase::Animate(const QPoint &target, int alphaEnd, const char *finishedSlot)
{
    auto *group = new QParallelAnimationGroup(this);
    auto *slide = new QPropertyAnimation(mSlidePanel, "pos", group);
    slide->setStartValue(mSlidePanel->pos());
    slide->setEndValue(target);
    slide->setDuration(SLIDE_DURATION_MS);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    group->addAnimation(slide);
    QWidget *parent = parentWidget();
    if (mAlpha && parent != nullptr && parent->property("Alpha").isValid())
    {
        auto *alpha = new QPropertyAnimation(parent, "Alpha", group);
        alpha->setStartValue(int(FULL_ALPHA * GetCurrentOpenFraction()));
        alpha->setEndValue(alphaEnd);
        alpha->setDuration(SLIDE_DURATION_MS);
        alpha->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(alpha);
    }
    connect(group, SIGNAL(finished()), this, finishedSlot);
    connect(group, &QObject::destroyed, this, &cPopupMenuBase::AnimationDeleted);
    mAnimation = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void cPopupMenuBase::Open()
{
    if (mClosed)
        DoAddLayer();
    if (mOpening)
        return;
    mOpening = true;
    DetachExternalController();
    if (mClosing)
    {
        mClosing = false;
        AbortAnimation();
    }
    if (!mAnimate)
    {
        mSlidePanel->move(mOpenPosition);
        mOpening = false;
        mOpen = true;
        emit StoppedOpening();
        emit IsOpenHasChanged(true);
        return;
    }
    Animate(mOpenPosition, FULL_ALPHA, SLOT(FinishedOpening()));
}

void cPopupMenuBase::FinishedOpening()
{
    mOpening = false;
    mOpen = true;
    mAnimation = nullptr;
    emit StoppedOpening();
    emit IsOpenHasChanged(true);
}

void cPopupMenuBase::Close()
{
    CloseMenu(true);
}

void cPopupMenuBase::ForceClose()
{
    CloseMenu(false);
}

void cPopupMenuBase::CloseMenu(bool animated)
{
    if (mClosed)
        return;
    if (mClosing)
    {
        if (animated)
            return;
        AbortAnimation();
    }
    mClosing = true;
    DetachExternalController();
    if (mOpening)
    {
        mOpening = false;
        AbortAnimation();
    }
    for (const QPointer<cListSelectionWidget> &list : qAsConst(mLists))
        if (list != nullptr)
            list->CloseListBox();
    if (mOpen)
    {
        mOpen = false;
        emit IsOpenHasChanged(false);
    }
    if (!animated || !mAnimate)
    {
        mSlidePanel->move(mClosedPosition);
        mClosing = false;
        mClosed = true;
        emit StoppedClosing();
        emit IsClosedHasChanged(true);
        RemoveFromLayer();
        return;
    }
    Animate(mClosedPosition, 0, SLOT(FinishedClosing()));
}

void cPopupMenuBase::FinishedClosing()
{
    mClosing = false;
    mClosed = true;
    mAnimation = nullptr;
    emit StoppedClosing();
    emit IsClosedHasChanged(true);
    RemoveFromLayer();
}

void cPopupMenuBase::ToggleDisplayState()
{
    if (mOpen || mOpening)
        Close();
    else
        Open();
}

void cPopupMenuBase::ExternalCloseRequest(QPoint)
{
    if (mOpen || mOpening)
        Close();
}

void cPopupMenuBase::AnimationDeleted()
{
    mAnimation = nullptr;
}

void cPopupMenuBase::AddListSelectionWidget(cListSelectionWidget *list)
{
    if (list != nullptr && !mLists.contains(list))
        mLists.append(list);
}

void cPopupMenuBase::RemoveListSelectionWidget(cListSelectionWidget *list)
{
    mLists.removeAll(list);
}

bool cPopupMenuBase::event(QEvent *event)
{
    if (mOpen && !mOpening && !mClosing && !mClosed && cUIUtility::IsPointerEvent(event))
    {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
