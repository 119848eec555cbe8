// Precompiled header of the areas that build windows and QML scenes: the
// library header plus the widget and Quick modules.
#pragma once

#include "LibraryPch.h"

#include <QtWidgets>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>
