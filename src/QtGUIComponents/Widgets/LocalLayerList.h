// The widgets a popup shows on layers of its own (list pop-ups, questions),
// for hosts that keep them in a list and hand each change to their layered
// layout through their PublicAddToLayer and PublicRemoveFromLayer. A widget
// added again moves to the top; a removed one is hidden and goes back to
// the host. GUI thread. Header-only.
#pragma once

#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QList>
#include <QWidget>

namespace LocalLayerList
{
// The entry of `widget`, or -1.
inline int Find(const QList<sLayeredWidgetDetail> &entries, const QWidget *widget)
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].mWidget == widget)
            return i;
    return -1;
}

template <class tHost>
void Add(tHost &host, QList<sLayeredWidgetDetail> &entries, QWidget *widget, QRect rect, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    const int existing = Find(entries, widget);
    if (existing >= 0)
    {
        host.PublicRemoveFromLayer(widget);
        entries.removeAt(existing);
    }
    const sLayeredWidgetDetail detail{widget, rect, layer, blocking};
    entries.append(detail);
    host.PublicAddToLayer(detail);
}

template <class tHost> void Remove(tHost &host, QList<sLayeredWidgetDetail> &entries, QWidget *widget)
{
    if (widget == nullptr)
        return;
    const int existing = Find(entries, widget);
    if (existing >= 0)
        entries.removeAt(existing);
    host.PublicRemoveFromLayer(widget);
    widget->hide();
    widget->setParent(&host);
}
} // namespace LocalLayerList
