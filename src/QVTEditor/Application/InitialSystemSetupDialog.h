// The view of the first-start question "which rack and surface?": a QML
// scene hosted in a frameless modal dialog that program entry shows before
// the system is built. The scene stores the choice through the offline
// set-up and accepts the dialog. GUI thread.
#pragma once

#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

class QDialog;

class cInitialSystemSetupDialog : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
public:
    static const char *const QML_SOURCE; // "qrc:/qml/InitialSystemSetupDialog.qml"

    // `dialog` hosts the view and is its parent.
    explicit cInitialSystemSetupDialog(QDialog *dialog);
    ~cInitialSystemSetupDialog() override;

    // The QML types the scene needs; program entry registers them with the
    // rest, tests call this. More calls are harmless.
    static void RegisterQmlTypes();
};
