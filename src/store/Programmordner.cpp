/*
 * Derives one path from the environment and tries to create that folder, keeping no state.
 */
#include "Programmordner.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path Programmordner() {
  std::filesystem::path ordner;
  const char* home = std::getenv("QUORVANE_HOME");
  if (home && *home) {
    ordner = home;
  } else {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) {
      ordner = std::filesystem::path(xdg) / "quorvane";
    } else {
      const char* h = std::getenv("HOME");
      // Without HOME this gives ./.config/quorvane, relative to the working directory.
      ordner = std::filesystem::path(h && *h ? h : ".") / ".config" / "quorvane";
    }
  }
  std::error_code ec;
  // With `ec` a failed creation does not throw; the path is returned regardless.
  std::filesystem::create_directories(ordner, ec);
  return ordner;
}
