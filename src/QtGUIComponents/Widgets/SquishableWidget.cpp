#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace SquishableWidgetDetail
{
QMutex gNamesMutex;
QSet<QString> gNames; // guarded by gNamesMutex
quint64 gNextSuffix = 0; // guarded by gNamesMutex

QString Claim(const QString &wanted)
{
    QMutexLocker lock(&gNamesMutex);
    QString name = wanted;
    while (name.isEmpty() || gNames.contains(name))
        name = wanted + QLatin1Char('_') + QString::number(++gNextSuffix);
    gNames.insert(name);
    return name;
}

void Release(const QString &name)
{
    QMutexLocker lock(&gNamesMutex);
    gNames.remove(name);
}
} // namespace SquishableWidgetDetail

cSquishableWidget::cSquishableWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SquishableWidget"));
}

cSquishableWidget::~cSquishableWidget()
{
    ReleaseName();
}

void cSquishableWidget::ReleaseName()
{
    if (!mUniqueName.isEmpty())
        SquishableWidgetDetail::Release(mUniqueName);
    mUniqueName.clear();
}

void cSquishableWidget::SetDynamicName(const QString &baseName, unsigned char index)
{
    mDynamicWidget = true;
    mDynamicBaseName = baseName;
    setObjectName(baseName + QString::number(index));
}

void cSquishableWidget::setObjectName(const QString &name)
{
    QString wanted = name;
    if (wanted.startsWith(QLatin1Char('m')) || wanted.startsWith(QLatin1Char('c')))
        wanted.remove(0, 1);
    ReleaseName();
    mUniqueName = SquishableWidgetDetail::Claim(wanted);
    QWidget::setObjectName(mUniqueName);
}
