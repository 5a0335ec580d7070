// The main window as screen readers see it: a frame with the program's title, as the windows of
// other programs are, rather than a plain panel.
#pragma once

namespace quaternionen {

void InstallMainWindowAccessibility();

}  // namespace quaternionen
