#include "QtGUIComponents/Widgets/ThemeColours.h"

cThemeColours *gThemeColours = nullptr;

cThemeColours::cThemeColours(QObject *parent) : QObject(parent)
{
}
