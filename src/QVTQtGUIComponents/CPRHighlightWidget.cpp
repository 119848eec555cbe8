#include "QVTQtGUIComponents/CPRHighlightWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UICopyPasteResetManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"

#include <QMouseEvent>
#include <QPainter>

namespace CPRHighlightWidgetDetail
{
constexpr int ALLOWED = -1;

// The permission a target needs on an input channel, a mix channel and an
// FX return; other kinds use the last column. ALLOWED needs none.
struct sTargetPermissions
{
    int mInput;
    int mMix;
    int mFXReturn;
    int mOther;
};

sTargetPermissions PermissionsFor(int target)
{
    switch (target)
    {
    case 4:
    case 5:
        return {10, 17, ALLOWED, ALLOWED};
    case 6:
    case 8:
        return {11, ALLOWED, ALLOWED, ALLOWED};
    case 7:
        return {10, ALLOWED, ALLOWED, ALLOWED};
    case 9:
    case 10:
    case 11:
        return {12, ALLOWED, ALLOWED, ALLOWED};
    case 12:
    case 13:
    case 20:
        return {13, 20, ALLOWED, ALLOWED};
    case 29:
        return {47, 47, 47, 47};
    default:
        break;
    }
    if ((target >= 14 && target <= 18) || (target >= 21 && target <= 25))
        return {12, 18, 26, ALLOWED};
    if (target == 19 || (target >= 31 && target <= 42))
        return {ALLOWED, 19, ALLOWED, ALLOWED};
    return {ALLOWED, ALLOWED, ALLOWED, ALLOWED};
}
} // namespace CPRHighlightWidgetDetail

bool cCPRHighlightWidget::UserHasPermissionForTarget(cChannel *channel, eCopyPasteResetTarget target)
{
    using namespace CPRHighlightWidgetDetail;
    if (target == CPR_TARGET_METERING_BALLISTICS || target == CPR_TARGET_SCENE_STORE_UNDO)
        return true;
    if (channel == nullptr)
        return false;
    cUIUserProfileManager *profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles == nullptr)
    {
        ERR_TRACE("UIUserProfileManager = NULL");
        return false;
    }
    if (target < 1 || target > 42)
    {
        ERR_TRACE("Unkown eCopyPasteResetTarget type: %d", static_cast<int>(target));
        return false;
    }
    const sTargetPermissions needed = PermissionsFor(target);
    int permission = needed.mOther;
    switch (channel->GetChannelKind())
    {
    case cChannel::INPUT_KIND:
        permission = needed.mInput;
        break;
    case cChannel::MIX_KIND:
        permission = needed.mMix;
        break;
    case cChannel::FX_RETURN_KIND:
        permission = needed.mFXReturn;
        break;
    default:
        break;
    }
    return permission == ALLOWED || profiles->GetCurrentUserPermission(eUserPermissions(permission));
}

cCPRHighlightWidget::cCPRHighlightWidget(QWidget *parent, eCopyPasteResetTarget target, const QString &title,
                                         const QString &text, const QColor &colour)
    : QWidget(parent), mTarget(target), mTitle(title), mText(text), mColour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
}

cCPRHighlightWidget::~cCPRHighlightWidget() = default;

void cCPRHighlightWidget::ConnectToCopyPasteResetManager()
{
    cUICopyPasteResetManager *manager = cUIManagerHolder::Instance()->GetCopyPasteResetManager();
    if (manager == nullptr)
    {
        ERR_TRACE("Could not get Copy Paste Reset Manager");
        return;
    }
    manager->ConnectCPRHighlightWidget(this);
}

void cCPRHighlightWidget::SetVisible(bool Visible, eCopyPasteResetTask)
{
    if (Visible && UserHasPermissionForTarget(mChannel, mTarget) && IsHighlightAllowed())
        show();
    else
        hide();
}

void cCPRHighlightWidget::SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target)
{
    SetVisible(Target == mTarget, CPR_TASK_PASTE);
}

void cCPRHighlightWidget::HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel)
{
    const bool matching =
        Target == mTarget && (mChannel == nullptr ? Channel == UNUSED_CHANNEL_KEY : mChannel->GetChannelStripKey() == Channel);
    if (matching == mHighlighted)
        return;
    mHighlighted = matching;
    update();
}

void cCPRHighlightWidget::UpdateColour(QColor Colour)
{
    mColour = Colour;
    mHighlighted = false;
    update();
}

void cCPRHighlightWidget::UpdateIcon(QString IconStyleString)
{
    mIconName = IconStyleString;
    update();
}

void cCPRHighlightWidget::UpdateText(QString Text)
{
    mText = Text;
    update();
}

void cCPRHighlightWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit MousePressed(mTarget, mChannel != nullptr ? mChannel->GetChannelStripKey() : UNUSED_CHANNEL_KEY);
}

void cCPRHighlightWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = mColour;
    if (mHighlighted)
        fill.setAlpha(240);
    painter.fillRect(rect(), fill);
    if (mTitle.isEmpty() && mText.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, mTitle.isEmpty() ? mText : mTitle + QLatin1Char('\n') + mText);
}
