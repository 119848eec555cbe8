// The QML types of the patching matrices: the matrix base (made only as one
// of the concrete matrices), its tab models and tabs, rows and cells, and
// the controllers the socket pop-ups link to their socket.
#pragma once

void RegisterPatchingMatrixQmlTypes();
