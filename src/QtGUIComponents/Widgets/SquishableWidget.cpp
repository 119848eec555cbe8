/*
 * Gives widgets the object names and set properties that the object map builder reads.
 */
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include "Constants/Fonts.h"

cSquishableWidget::cSquishableWidget(QWidget *parent) : QWidget(parent)
{
}

cSquishableWidget::~cSquishableWidget() = default;

void cSquishableWidget::SetDynamicName(const QString &baseName, unsigned char index)
{
    mDynamicBaseName = baseName;
    mDynamicWidget = true;
    // Base name "Fader" with index 3 gives "Fader3".
    setObjectName(QStringLiteral("%1%2").arg(baseName).arg(uint(index)));
}

// QObject's setObjectName is not virtual, so a call through a QWidget or QObject pointer skips
// this stripping. At most one letter goes: "mcVolume" becomes "cVolume".
void cSquishableWidget::setObjectName(const QString &name)
{
    QString stripped = name;
    if (!stripped.isEmpty() && (stripped.at(0) == QLatin1Char('m') || stripped.at(0) == QLatin1Char('c')))
        stripped.remove(0, 1);
    QWidget::setObjectName(stripped);
}

void cSquishableWidget::ClearObjectNameIllegalChars(QString &text)
{
    for (const QString &illegal : OBJECT_NAME_ILLEGAL_CHARS)
        text.remove(illegal, Qt::CaseSensitive);
}
