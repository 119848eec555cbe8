#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthGraphViewParts.h"

#include "JTNet/Core/AudioDriver.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QWidget>
#include <QtMath>

namespace SouthGraphViewParts
{
void sLockedDriverDeleter::operator()(cAudioDriver *driver) const
{
    cSyscallPollLocker lock;
    delete driver;
}

namespace PartsDetail
{
QRect OverlayGeometry(const QWidget *view, double factor)
{
    return QRect(view->pos(), QSize(view->width(), view->height() + int(3 * factor)));
}

QSize IconSize(double factor)
{
    return QSize(qRound(240 * factor), qRound(40 * factor));
}
} // namespace PartsDetail

void AddHighlightOverlays(QWidget *view)
{
    const double factor = cScreenScaling::GetScalingFactor();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    for (eCopyPasteResetTarget target : {CPR_TARGET_PEQ, CPR_TARGET_FX_PEQ})
    {
        auto *overlay =
            new cCPRHighlightWidget(view, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
        overlay->SetTarget(target);
        overlay->setGeometry(PartsDetail::OverlayGeometry(view, factor));
        overlay->SetIndicatorIconSize(PartsDetail::IconSize(factor));
        overlay->setObjectName(QStringLiteral("CPRHighlightWidget"));
        if (holder != nullptr && holder->GetCopyPasteResetManager() != nullptr)
            overlay->ConnectToCopyPasteResetManager();
    }
    auto *listen = new cListenHighlightWidget(view, eMonitorSourcePoint(0), QStringLiteral("Listen"));
    listen->SetMonitorSourcePoint(MONITOR_PEQ);
    listen->setGeometry(PartsDetail::OverlayGeometry(view, factor));
    listen->SetIndicatorIconSize(PartsDetail::IconSize(factor));
    if (holder != nullptr && holder->GetUIListenManager() != nullptr)
        listen->ConnectToListenManager();
}

bool ShowsPEQ(const cChannel *channel)
{
    return channel != nullptr && (channel->HasPEQ() || channel->HasFXUnitPEQ());
}

bool UsesInputAttributes(const cChannel *channel)
{
    return channel != nullptr && (channel->IsInput() || channel->IsFXReturn());
}

bool UsesMixAttributes(const cChannel *channel)
{
    return channel != nullptr && channel->IsMixOutput();
}
} // namespace SouthGraphViewParts
