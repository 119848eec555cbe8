// Precompiled header of the areas that build windows and QML scenes: the
// library header plus the widget and Quick classes such areas use most.
// Single classes rather than whole modules: a module header costs more to
// load in every file than it saves.
#pragma once

#include "LibraryPch.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <QWidget>
