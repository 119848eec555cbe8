// Precompiled header of every test program: the library header plus
// GoogleTest and the Qt test helpers.
#pragma once

#include "LibraryPch.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
