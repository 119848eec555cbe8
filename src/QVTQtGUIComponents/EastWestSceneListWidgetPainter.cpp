/*
 * Draws one scene's row and reports when that scene's header changes. The name and the cross-fade
 * are read from the scene manager client at each use and not cached, so a header change needs no
 * more than DescriptionChanged. Without a client the row shows the number alone and no bar.
 */
#include "QVTQtGUIComponents/EastWestSceneListWidgetPainter.h"

#include "QVTCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"

#include <QFontMetrics>
#include <QPainter>

namespace EastWestSceneListWidgetPainterDetail
{
const QString ELLIPSIS = QStringLiteral("...");

cSceneManagerIntermediateClient *Client()
{
    return cUIManagerHolder::Instance()->GetSceneManagerClient();
}
} // namespace EastWestSceneListWidgetPainterDetail

cEastWestSceneListWidgetPainter::cEastWestSceneListWidgetPainter(UWORD scene, QObject *parent)
    : cAbstractListItem(parent), mScene(scene)
{
    // Queued, so the slot runs from this object's own event loop, whichever thread emits the
    // signal.
    if (cSceneManagerIntermediateClient *client = EastWestSceneListWidgetPainterDetail::Client())
        connect(client, qOverload<UWORD>(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cEastWestSceneListWidgetPainter::SceneHeaderChanged, Qt::QueuedConnection);
}

QString cEastWestSceneListWidgetPainter::GetDescription() const
{
    cSceneManagerIntermediateClient *client = EastWestSceneListWidgetPainterDetail::Client();
    // Index 0 gives "1) ". The name is appended after arg() has run, so a "%1" inside a name stays
    // as it is.
    return QStringLiteral("%1) ").arg(mScene + 1) + (client != nullptr ? client->GetSceneName(mScene) : QString());
}

void cEastWestSceneListWidgetPainter::SceneHeaderChanged(UWORD SceneNumber)
{
    if (SceneNumber == mScene)
        emit DescriptionChanged();
}

QString cEastWestSceneListWidgetPainter::Shortened(const QString &text, const QFontMetrics &metrics, int width)
{
    using EastWestSceneListWidgetPainterDetail::ELLIPSIS;
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString cut = text;
    // Measured with the dots included. An empty cut ends the loop, so a very small or negative
    // width still returns.
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + ELLIPSIS) > width)
        cut.chop(1);
    return cut + ELLIPSIS;
}

void cEastWestSceneListWidgetPainter::CustomPaint(QPainter &painter, QRect &rect)
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    if (cSceneManagerIntermediateClient *client = EastWestSceneListWidgetPainterDetail::Client())
    {
        const cSceneManagerIntermediateData *data = client->GetRackData();
        // Without rack data the mix rack's scene data supplies the time; a time of 0 means no bar.
        const UWORD time = data != nullptr ? data->GetCrossFadeTime(mScene)
                                           : client->GetMixRackSceneData().GetCrossFadeTime(mScene);
        if (time != 0)
            cSceneListWidgetPainter::PaintCrossFadeBar(painter, QRect(QPoint(x1 + 4, y1 + 4), QPoint(x2 - 4, y2 - 4)),
                                                       cSceneListWidgetPainter::CrossFadeFraction(*client, mScene));
    }
    // QRect includes both corner points, so this is x2 - x1 - 10 pixels wide, the width given to
    // Shortened: for 0 to 199 it spans 5 to 193, which is 189.
    const QRect textRect(QPoint(x1 + 5, y1), QPoint(x2 - 6, y2 - 4));
    const QString text = Shortened(GetDescription(), painter.fontMetrics(), x2 - x1 - 10);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
}
