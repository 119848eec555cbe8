// Small pieces the scenes screen's pages and popups share.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QString>

#include <utility>

class cFormBase;
class cSwitchWidget;
class QWidget;

namespace ScenesScreenParts
{
// A switch with one of the project's switch styles.
cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const char *style, const char *objectName);
// The current role's first and last scene, kept inside the 500 memories
// (a first scene of 500 or more is 0, a last one of 499 or more is 499).
std::pair<UWORD, UWORD> CurrentRoleRange();
// Asks the form's dialog for the cue list editor; traces when the form has
// no dialog.
void OpenCueListEditor(const cFormBase &form);
} // namespace ScenesScreenParts
