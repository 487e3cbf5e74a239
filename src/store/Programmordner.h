#pragma once
// The program folder: where the INI files, the Einzelprotokoll
// "QuorvaneProt.tmp" and the symbol table live.
//
// It is $QUORVANE_HOME when set and not empty, else
// $XDG_CONFIG_HOME/quorvane, else ~/.config/quorvane. The folder is created
// on first use. The value is read anew on every call, so tests may change the
// environment.
#include <filesystem>

std::filesystem::path Programmordner();
