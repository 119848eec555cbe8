/*
 * Fixes its own size, which a later setGeometry cannot override, then keeps the titled frame made
 * inside it.
 */
#include "TouchScreen/Forms/Processing/Overview/OverviewBlockPanel.h"

#include "TouchScreen/Forms/Processing/Overview/OverviewPanelParts.h"

cOverviewBlockPanel::cOverviewBlockPanel(const QString &title, const QSize &size, QWidget *parent) : QWidget(parent)
{
    setFixedSize(size);
    mPanel = OverviewPanelParts::MakeFrame(this, title);
}
