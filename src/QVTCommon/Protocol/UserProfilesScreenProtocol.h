// The user profiles page's list drivers, published under the screen's prefix
// ("<prefix> User Profile User Select"): the surface's encoder moves the
// user list, the scene selector of the shown profile and, once the
// permissions page has been opened, its permission list. They are linked
// to nothing; the lists keep their own selection.
#pragma once

namespace UserProfilesScreenProtocol
{
inline constexpr char USER_SELECT_DRIVER_NAME[] = "User Profile User Select";
inline constexpr char SCENE_SELECT_DRIVER_NAME[] = "User Profile Scene Select";
inline constexpr char PERMISSION_SELECT_DRIVER_NAME[] = "User Profile Permission Select";
} // namespace UserProfilesScreenProtocol
