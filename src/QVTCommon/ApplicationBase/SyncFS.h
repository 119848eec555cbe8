// Called after writing files that must survive a power cut. The desktop's
// file system needs no help: it returns at once.
#pragma once

void SyncFS();
