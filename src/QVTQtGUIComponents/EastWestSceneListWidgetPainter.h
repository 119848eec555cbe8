// A scene of the scene list beside the touch screen: "<number>) <name>",
// shortened with "..." to fit its row, over a progress bar while the
// scene's cross-fade runs. The list box draws the row background and sets
// the font and pen first.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

class QFontMetrics;

class cEastWestSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cEastWestSceneListWidgetPainter(UWORD scene, QObject *parent);

    UWORD GetScene() const { return mScene; }
    // "%1) " with the scene's number (one above its index), then its name.
    QString GetDescription() const override;
    void CustomPaint(QPainter &painter, QRect &rect) override;

    // `text` as it fits in `width` pixels of `metrics`' font: whole, or cut
    // and ended with "...", or "..." alone.
    static QString Shortened(const QString &text, const QFontMetrics &metrics, int width);

public slots:
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    UWORD mScene;
};
