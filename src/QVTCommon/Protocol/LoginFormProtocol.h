// The login form's user list driver: an encoder-type list driver a surface
// control links to, so that an encoder scrolls the users.
#pragma once

namespace LoginFormProtocol
{
inline constexpr char USER_SELECT_NAME[] = "Login User Select";
} // namespace LoginFormProtocol
