// A QML view on the program's shared engine with a QML context of its own:
// the shared engine's image providers and context properties reach every
// view, while the properties a host sets on its own context reach only its
// QML. Two standard properties: "_sourceUrl" and "_visible".
#pragma once

#include <QQuickWidget>
#include <QUrl>

class QQmlContext;
class QQmlEngine;

class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT
public:
    // GUI thread. Accepts touch; its own context is a child of the
    // engine's root context and goes with the widget.
    explicit cQQuickWidgetWithOwnContext(QWidget *parent = nullptr);
    // GUI thread. Uses the caller's context, which stays the caller's.
    cQQuickWidgetWithOwnContext(QQmlContext *context, QWidget *parent);

    // The context this view's QML runs in; host properties go here.
    QQmlContext *GetContext() const { return mContext; }

    // GUI thread. The shared engine, built on first use.
    static QQmlEngine *GetQmlEngine();
    // GUI thread. Publishes the current scaling factors to every view.
    static void ReloadScreenScaling();

public slots:
    // Deletes the scene loaded before, then builds the QML in this view's
    // context and shows it; a QML file that does not build is logged and
    // leaves the view empty. An empty URL only empties the view.
    void setSource(const QUrl &url);
    // A hook for hosts that rebuild their scene.
    virtual void ReloadQml() {}

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QUrl mSourceUrl;
    QQmlContext *mContext = nullptr;
};
