/*
 * Makes the matrix classes known to Qt's meta-type system and to the QML engine, once per process.
 * QML has to find these names when it loads a file that imports them, so the call must come before
 * the first such file is loaded. Types that QML may instantiate are registered as creatable; those
 * made by C++ are registered by name only, with the message QML reports if a file tries to create
 * one.
 */
#include "TouchScreen/Forms/IO/PatchingMatrixQmlTypes.h"

#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "TouchScreen/Forms/IO/AESInSRCBypassController.h"
#include "TouchScreen/Forms/IO/DigitalOutputSRCListBoxBackend.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/IOPatchingContentObject.h"
#include "TouchScreen/Forms/IO/IORow.h"
#include "TouchScreen/Forms/IO/MicPreController.h"
#include "TouchScreen/Forms/IO/QuickInputMatrix.h"
#include "TouchScreen/Forms/IO/QuickMatrix.h"
#include "TouchScreen/Forms/IO/QuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/QuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"

#include <QQmlEngine>

void RegisterPatchingMatrixQmlTypes()
{
    // A plain flag without a lock: the first call registers, later ones return at once, and calls
    // must not overlap on several threads.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The string is the name Qt looks up for queued signals and properties, so it has to match the
    // spelling used in their declarations.
    qRegisterMetaType<ePatchingMatrixType>("ePatchingMatrixType");
    qRegisterMetaType<ePatchScreenGroupings>("ePatchScreenGroupings");
    qRegisterMetaType<cIORow *>("cIORow*");
    qRegisterMetaType<cTabInfo *>("cTabInfo*");
    qRegisterMetaType<cTabModel *>("cTabModel*");
    // QML can still use the base as a property type and read its enums, though it cannot make one.
    qmlRegisterUncreatableType<cQuickMatrix>("JTItems", 1, 0, "RoutingMatrix",
                                             QStringLiteral("Only the derived classes may be instantiated"));
    qRegisterMetaType<cQuickMatrix *>("cQuickMatrix*");
    qRegisterMetaType<cSocketProxy *>("cSocketProxy*");
    qmlRegisterType<cQuickInputMatrix>("JTItems", 1, 0, "InputMatrix");
    qmlRegisterType<cQuickOutputMatrix>("JTItems", 1, 0, "OutputMatrix");
    qmlRegisterType<cQuickTieLineMatrix>("JTItems", 1, 0, "TieLineMatrix");
    qmlRegisterType<cQuickVirtualSoundCheckMatrix>("JTItems", 1, 0, "VirtualSoundCheckMatrix");
    qmlRegisterType<cIOPatchingContentObject>("JTItems", 1, 0, "IOPatchingContentObject");
    qmlRegisterUncreatableType<cTabModel>("JTItems", 1, 0, "TabModel",
                                          QStringLiteral("Tab models belong to their matrix"));
    qmlRegisterUncreatableType<cIORow>("JTItems", 1, 0, "IORow", QStringLiteral("Rows belong to their region"));
    qmlRegisterUncreatableType<cIOCell>("JTItems", 1, 0, "IOCell", QStringLiteral("Cells belong to their matrix"));
    // The socket pop-ups' controllers, one of each per I/O screen.
    const QString owned = QStringLiteral("cPatchingMatrixWidget owns this object");
    // The three controllers share one refusal message, since they have the same owner.
    qmlRegisterUncreatableType<cMicPreController>("JTItems", 1, 0, "MicPreController", owned);
    qmlRegisterUncreatableType<cAESInSRCBypassController>("JTItems", 1, 0, "AESInSRCBypassController", owned);
    qmlRegisterUncreatableType<cDigitalOutputSRCListBoxBackend>("JTItems", 1, 0, "DigitalOutputSRCListBoxBackend",
                                                                owned);
    // This backend registers itself, so its QML name and version are kept with its class.
    cVirtualSoundCheckBackend::RegisterQmlType();
    // The sockets the matrices show come from the socket manager.
    qmlRegisterUncreatableType<cSocket>("JTDrivers", 1, 0, "Socket",
                                        QStringLiteral("cSocket should be created by the backend only"));
}
