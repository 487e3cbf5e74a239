/*
 * Lets the user pick one directory and hands it back in the window's Tag. Clicks in the drive and
 * directory lists only move the list; OK or Abbruch sets the Tag first and then hides the window,
 * so the opener reads the result after showModal. A newly created directory becomes the one shown.
 */
#include "shell/tools/ArvoDirectoryForm.h"

#include <filesystem>
#include <system_error>

#include "store/Meldung.h"
#include "ui/Backend.h"

QxarvoDirectoryForm::QxarvoDirectoryForm() : ui::Form("QxarvoDirectoryForm", ui::FormKind::Dialog) {
  setCaption("Qxarvo Verzeichniswahl");
  setDesignClientSize(3975, 4035);
  DirOK.setDefault(true);
  std::error_code ec;
  const std::filesystem::path hier = std::filesystem::current_path(ec);
  // With ec, a working directory that cannot be determined leads to "/" instead of an exception.
  DirVerzeichnis.setPath(ec ? std::string("/") : hier.string());
  DirLaufwerk.onClick = [this] { DirVerzeichnis.setPath(DirLaufwerk.drive()); };
  DirVerzeichnis.onDblClick = [this] { DirVerzeichnis.setPath(DirVerzeichnis.selected()); };
  DirOK.onClick = [this] {
    setTag(DirVerzeichnis.selected());
    hide();
  };
  DirAbb.onClick = [this] {
    setTag("");
    hide();
  };
  DirNeuesVerzeichnis.onClick = [this] { NeuesVerzeichnis(); };
}

void QxarvoDirectoryForm::NeuesVerzeichnis() {
  const std::string basis = DirVerzeichnis.selected();
  const auto antwort =
      ui::inputBox("Neues Verzeichnis erstellen in: " + basis, "Verzeichnis erstellen");
  if (!antwort || antwort->empty()) return;
  const std::string& name = *antwort;
  if (name.find('/') != std::string::npos || name == "." || name == "..") {
    Meldung("Der Name \"" + name +
                "\" kann kein Verzeichnis bezeichnen.\r\"/\", \".\" und \"..\" sind nicht erlaubt.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  // A separator is added only where basis lacks one: "/" and "neu" give "/neu", "/daten" and "neu"
  // give "/daten/neu".
  const std::string neu = (!basis.empty() && basis.back() == '/' ? basis : basis + "/") + name;
  std::error_code ec;
  // create_directory also returns false, with no error set, when the directory already exists; an
  // empty ec therefore selects the second text.
  if (!std::filesystem::create_directory(neu, ec)) {
    Meldung("Das Verzeichnis\r" + neu + "\rkann nicht erstellt werden" +
                (ec ? ":\r" + ec.message() : std::string(":\rEs ist schon vorhanden.")),
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return;
  }
  DirVerzeichnis.setPath(neu);
}
