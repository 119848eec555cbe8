#include "QVTQtGUIComponents/CPRHighlightWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"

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

void cCPRHighlightWidget::SetVisible(bool visible, eCopyPasteResetTask)
{
    if (visible && UserHasPermissionForTarget(mChannel, mTarget) && IsHighlightAllowed())
        show();
    else
        hide();
}

void cCPRHighlightWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), mColour);
    if (mTitle.isEmpty() && mText.isEmpty())
        return;
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, mTitle.isEmpty() ? mText : mTitle + QLatin1Char('\n') + mText);
}
