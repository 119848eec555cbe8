// Deletes the program's shared QML engine once every test of the program
// has run, with everything its script engine made, as the application does
// at shutdown; a test program that loads QML includes this header.
#pragma once

#include "QVTQtGUIComponents/QMLEngineManager.h"

#include <gtest/gtest.h>

class cQmlEngineTeardown : public testing::Environment
{
public:
    void TearDown() override { cQMLEngineManager::DeleteInstance(); }
};

inline testing::Environment *const gQmlEngineTeardown = testing::AddGlobalTestEnvironment(new cQmlEngineTeardown);
