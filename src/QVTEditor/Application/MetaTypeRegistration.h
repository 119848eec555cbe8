// The program's own meta types and QML types, registered once right after
// the Qt application object exists and before any thread starts.
#pragma once

void RegisterMetaTypes();
