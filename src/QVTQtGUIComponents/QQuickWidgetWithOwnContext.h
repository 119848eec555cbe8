// A QML view on the program's shared engine, so that its image providers
// and context properties reach every view.
#pragma once

#include <QQuickWidget>

class QQmlEngine;

class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT
public:
    // GUI thread.
    explicit cQQuickWidgetWithOwnContext(QWidget *parent = nullptr);

    // GUI thread. The shared engine, built on first use.
    static QQmlEngine *GetQmlEngine();
    // GUI thread. Publishes the current scaling factors to every view.
    static void ReloadScreenScaling();
};
