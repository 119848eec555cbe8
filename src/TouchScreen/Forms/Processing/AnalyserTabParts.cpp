#include "TouchScreen/Forms/Processing/AnalyserTabParts.h"

#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QCoreApplication>

namespace AnalyserTabPartsDetail
{
QString Text(const char *text)
{
    return QCoreApplication::translate("AnalyserTab", text);
}
} // namespace AnalyserTabPartsDetail

namespace AnalyserTabParts
{
using AnalyserTabPartsDetail::Text;

QString HiddenControlsText(const cChannel *channel)
{
    if (channel == nullptr)
        return Text("No channel");
    return Text("Options specific to RTA 1 or 2 are hidden because the\nselected channel \"%1 %2\" is not the source "
                "for either RTA")
        .arg(QString::fromLatin1(channel->GetChannelTypeName()), channel->GetChannelNumberString());
}

QString MasterText(bool linked, UBYTE master)
{
    return linked ? Text("RTA %1 Master").arg(int(master) + 1) : QString();
}

int RMSDecayFor(float position)
{
    return int(UWORD(256 + 1792 * position));
}

void Release(cUserControl *control)
{
    if (control != nullptr && control->IsControlConnected())
        control->PublicRequestDisconnection();
}
} // namespace AnalyserTabParts
