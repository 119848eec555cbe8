// The QML types of the patching matrices: the matrix base (made only as one
// of the concrete matrices), its tab models and tabs, rows and cells.
#pragma once

void RegisterPatchingMatrixQmlTypes();
