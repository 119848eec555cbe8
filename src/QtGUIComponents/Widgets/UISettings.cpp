#include "QtGUIComponents/Widgets/UISettings.h"

cUISettings *gUISettings = nullptr;

cUISettings::cUISettings(QObject *parent) : QObject(parent)
{
}
