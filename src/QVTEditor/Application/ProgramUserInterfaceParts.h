// What every pass's UI manager holder needs of the higher layers from its
// very first step, before the units have answered: the image caches it
// makes when it starts, and the selectors' value tables it builds then.
// GUI thread, once, before the first application pass.
#pragma once

void InstallProgramUserInterfaceParts();
