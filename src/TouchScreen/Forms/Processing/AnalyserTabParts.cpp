/*
 * Small stateless helpers: they turn a channel, a link state or a rotary position into text or a
 * number, and null pointers are handled here rather than by the callers.
 */
#include "TouchScreen/Forms/Processing/AnalyserTabParts.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/Widgets/UserControl.h"

namespace AnalyserTabParts
{
QString HiddenControlsText(const cChannel *channel, const QString &noChannel, const QString &pattern)
{
    if (channel == nullptr)
        return noChannel;
    return QString(pattern).arg(QString::fromLatin1(channel->GetChannelTypeName()), channel->GetChannelNumberString());
}

QString MasterText(bool linked, UBYTE master, const QString &pattern)
{
    return linked ? QString(pattern).arg(int(master) + 1) : QString();
}

int RMSDecayFor(float position)
{
    // Truncated, not rounded: position 0.5 gives 256 + 896 = 1152.
    return int(UWORD(256 + 1792 * position));
}

void Release(cUserControl *control)
{
    if (control != nullptr && control->IsControlConnected())
        control->PublicRequestDisconnection();
}
} // namespace AnalyserTabParts
