#include "TouchScreen/Forms/Processing/MixDelayForm.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

cMixDelayForm::cMixDelayForm(const cControlData &controlData, cProcessingForm *, QWidget *parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("MixDelayForm"));
    SetHelpName(QStringLiteral("Delay"));
    const double factor = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * factor), int(560 * factor));
}

void cMixDelayForm::ShowMixOutputTypeTab() {}

BookmarkCandidateList cMixDelayForm::GetSubTabPositionedBookmarkCandidates(const QString &) const
{
    return {};
}

bool cMixDelayForm::CanGoToBookmark(const QString &) const { return false; }

void cMixDelayForm::GoToBookmark(const QString &) {}

QString cMixDelayForm::GetCurrentFormPath() const { return QString(); }

void cMixDelayForm::ChangeChannel(cChannel *Channel)
{
    if (Channel != nullptr && Channel->IsMixOutput() && Channel->HasDelays())
        mChannel = Channel;
}
