#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "QVTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationLookAndFeel.h"
#include "QVTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QMetaType>
#include <QVector>
#include <QtQml>

#include <string>
#include <vector>

void RegisterTouchScreenMetaTypes()
{
    // The singletons "Theme" and "UISettings".
    RegisterWidgetLibraryQmlTypes();

    // The network core's value aliases. A signed 16-bit value stays signed
    // in a QVariant and in QML (an RF level of -120 reads -120).
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<SWORD>("SWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SLONG>("SLONG");
    qRegisterMetaType<GAIN>("GAIN");

    // The value types of queued signals and QML.
    RegisterTraceEventMetaTypes();
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    qRegisterMetaType<cExternalControllerManagerBase::eControlType>("cExternalControllerManagerBase::eControlType");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<sNotificationLookAndFeel>("sNotificationLookAndFeel");
    qRegisterMetaType<eScreenState>("eScreenState");
    qRegisterMetaType<eEventLogSources>("eEventLogSources");
    qRegisterMetaType<cJTNetMessage>("cJTNetMessage");
    qRegisterMetaType<cNotificationPopupProxy::ePopupPriority>("cNotificationPopupProxy::ePopupPriority");
    qRegisterMetaType<std::vector<UBYTE>>("std::vector<UBYTE>");

    // The touch screen's own QML types.
    qmlRegisterUncreatableType<cChannel>("JTDrivers", 1, 0, "Channel", QStringLiteral("Cannot instantiate channels"));
}
