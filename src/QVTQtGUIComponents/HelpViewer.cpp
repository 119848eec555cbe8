#include "QVTQtGUIComponents/HelpViewer.h"

cHelpViewer::cHelpViewer(cLayeredWidgetLayout *layout, QObject *parent) : QObject(parent), mLayout(layout)
{
    setObjectName(QStringLiteral("HelpViewer"));
}

void cHelpViewer::SetCurrentOverrideHelpTagGroup(const QStringList &tags)
{
    if (mOverrideGroups.isEmpty())
        mOverrideGroups.append(tags);
    else
        mOverrideGroups.last() = tags;
}

void cHelpViewer::PopOverrideHelpTagGroup()
{
    if (!mOverrideGroups.isEmpty())
        mOverrideGroups.removeLast();
}
