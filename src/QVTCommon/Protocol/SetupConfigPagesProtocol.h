// The drivers of the surface set-up's configuration pages, published under
// the screen's prefix ("Un External Screen View Type List") while a page
// exists: an external controller picks a list item through them. They are
// linked to nothing: a choice stays on the page until it is applied.
#pragma once

namespace SetupConfigPagesProtocol
{
// The external screen page: what the monitor shows, and which view "Other"
// shows.
inline constexpr char EXTERNAL_SCREEN_VIEW_TYPE_LIST_NAME[] = "External Screen View Type List";
inline constexpr char EXTERNAL_SCREEN_APP_TYPE_LIST_NAME[] = "External Screen App Type List";
} // namespace SetupConfigPagesProtocol
