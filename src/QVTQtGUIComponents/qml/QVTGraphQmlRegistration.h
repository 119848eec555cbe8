// Registers the QML types of the program's graph back ends.
#pragma once

void RegisterQVTGraphQmlTypes();
