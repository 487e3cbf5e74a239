#pragma once
// Qt's own dialogs and buttons in German: the file chooser ("Suchen in",
// "Dateiname", "Öffnen", "Abbrechen"), the print and font dialogs and the
// standard buttons speak the program's language.
#include <QString>

namespace qtui {

// Installs Qt's German translations (qtbase_de.qm) from `ordner`, by default
// Qt's own translations folder, into the running QApplication, once. true
// when they are installed (now or before); false when the folder holds none:
// the program then runs on with Qt's English texts.
bool DeutschLaden(const QString& ordner = {});

}  // namespace qtui
