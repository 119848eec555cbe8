// Precompiled header for areas that pull in the heavier Qt modules.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
