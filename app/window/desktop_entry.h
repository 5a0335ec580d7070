// How the desktop knows the window: by its ID, which also names its .desktop and AppStream files,
// and by its icon.
#pragma once

namespace quaternionen {

// Sets the application's desktop file name and window icon; call after QApplication is made.
void SetDesktopIdentity();

}  // namespace quaternionen
