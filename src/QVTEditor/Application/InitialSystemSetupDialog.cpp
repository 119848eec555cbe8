/*
 * Registers the types that the set-up scene uses and loads the scene into a widget with its own
 * QML context. RegisterQmlTypes has to run before a dialog is constructed, since the constructor
 * loads the scene at once and itself sees only to the resources.
 */
#include "QVTEditor/Application/InitialSystemSetupDialog.h"

#include "JTNet/Core/Trace.h"
#include "QVTEditor/Application/IOPortCardType.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "QVTEditor/Application/OfflineSystemManager.h"
#include "QVTEditor/Application/UnitType.h"

#include <QDialog>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <atomic>

// Stays at global scope, as Q_INIT_RESOURCE cannot be used inside a namespace.
static void InitApplicationQmlResources()
{
    // The resources sit in a static library: naming them here links them in.
    Q_INIT_RESOURCE(ApplicationQml);
}

const char *const cInitialSystemSetupDialog::QML_SOURCE = "qrc:/qml/InitialSystemSetupDialog.qml";

void cInitialSystemSetupDialog::RegisterQmlTypes()
{
    static std::atomic<bool> registered{false};
    // The exchange returns the previous value, so one caller alone goes on to register, even if
    // two arrive together.
    if (registered.exchange(true))
        return;
    InitApplicationQmlResources();
    qmlRegisterType<cOfflineSystemManager>("JTQml", 1, 0, "OfflineSystemManager");
    qRegisterMetaType<QQmlObjectListModel<cUnitType> *>("QQmlObjectListModel<cUnitType>*");
    qRegisterMetaType<QQmlObjectListModel<cIOPortCardType> *>("QQmlObjectListModel<cIOPortCardType>*");
    qRegisterMetaType<QQmlObjectListModel<cPX40Card> *>("QQmlObjectListModel<cPX40Card>*");
    qRegisterMetaType<cUnitType *>("cUnitType*");
    qRegisterMetaType<cIOPortCardType *>("cIOPortCardType*");
    qRegisterMetaType<cPX40Card *>("cPX40Card*");
}

cInitialSystemSetupDialog::cInitialSystemSetupDialog(QDialog *dialog)
    : cQQuickWidgetWithOwnContext(dialog)
{
    InitApplicationQmlResources();
    // Set before the source, because the scene's bindings may read "_parent" while it loads.
    GetContext()->setContextProperty(QStringLiteral("_parent"), dialog);
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setSource(QUrl(QString::fromLatin1(QML_SOURCE)));
    // A failed load is only traced; the constructor still completes.
    if (status() == QQuickWidget::Error)
        for (const QQmlError &error : errors())
            ERR_TRACE("%s", qPrintable(error.toString()));
}

cInitialSystemSetupDialog::~cInitialSystemSetupDialog() = default;
