// The custom rotaries of the surface's strips as the surface's "Bank
// Switcher Manager" keeps them and the user interface's "UI Custom Rotary
// Manager" mirrors them: one parameter per rotary, a 4-byte definition
// {mode, strip type, strip number, LED colour}.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTCommon/Protocol/BankSwitcherProtocol.h"

namespace CustomRotaryProtocol
{
inline constexpr char UI_CUSTOM_ROTARY_MANAGER_NAME[] = "UI Custom Rotary Manager";
constexpr UWORD UI_CUSTOM_ROTARY_PARAMETERS = 4;
constexpr UWORD P_CUSTOM_ROTARY = 0x1000; // + rotary 0-3

inline constexpr const char *BANK_SWITCHER_MANAGER_NAME = BankSwitcherProtocol::OBJECT_NAME;
constexpr UWORD BANK_SWITCHER_P_CUSTOM_ROTARY = BankSwitcherProtocol::PARAM_FIRST_CUSTOM_ROTARY; // + rotary 0-3

constexpr int NUMBER_OF_CUSTOM_ROTARIES = 4;
constexpr UWORD DEFINITION_LENGTH = 4;
} // namespace CustomRotaryProtocol
