// Queues one parameter link by name with the process's system builder.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/ParameterLinkingCommand.h"

#include <string>

// Caller holds the dispatch lock or is on the dispatch thread. False, with a
// trace, when no builder is installed or a name does not fit.
bool RequestParameterLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                          UWORD destinationParameter, bool sync, bool bidirectional, bool remove = false);
// The same with the sync byte as given, for a listener that reads more from
// it than whether to sync.
bool RequestParameterLinkWithSyncByte(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                      UWORD destinationParameter, UBYTE sync, bool bidirectional,
                                      bool remove = false);
// The same for a link whose objects may not exist: the sync byte goes as
// given, and an object that is not found drops the command instead of
// holding up the builder's queue, calling `notFound` when one is given.
bool RequestOptionalParameterLink(const std::string &source, UWORD sourceParameter, const std::string &destination,
                                  UWORD destinationParameter, UBYTE sync, bool bidirectional, bool remove = false,
                                  const sParameterLinkingCommand::tNotFoundCallBack &notFound = {});
