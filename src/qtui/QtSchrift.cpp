// Faces of the windows' fonts on this system.
#include <QFontDatabase>
#include <QFontInfo>

#include "qtui/QtIntern.h"

namespace qtui::intern {

void SchriftartSetzen(QFont& f, const std::string& name) {
  f.setFamily(Q(name));
  if (name != "Courier New" && name != "Courier") return;
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  if (!QFontInfo(f).fixedPitch())
    f.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

}  // namespace qtui::intern
