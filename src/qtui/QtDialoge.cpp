// The standard dialogs of the platform: message and input boxes, the
// printer, font and file choosers.
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "qtui/QtDruckgeraet.h"
#include "qtui/QtIntern.h"

namespace qtui {

using intern::Q;
using intern::S;
using intern::Zeilen;

// Each button is stored beside the number it answers with, and after exec() the clicked button is
// looked up in that list to get the result: 1 for OK, 2 for Abbrechen, 6 for Ja, 7 for Nein.
int QtBackend::messageBox(const MeldungsAufruf& m) {
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  switch (m.symbol) {
    case MeldungsSymbol::Information:
      symbol = QMessageBox::Information;
      break;
    case MeldungsSymbol::Ausruf:
      symbol = QMessageBox::Warning;
      break;
    case MeldungsSymbol::Frage:
      symbol = QMessageBox::Question;
      break;
    case MeldungsSymbol::Fehler:
      symbol = QMessageBox::Critical;
      break;
    default:
      break;
  }
  QMessageBox box(symbol, Q(m.titel.empty() ? std::string("Quorvane") : m.titel), Zeilen(m.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* abbrechen = nullptr;
  // Kept in the order of adding, which matters below: the first entry becomes the default button,
  // the last one supplies the fallback answer.
  std::vector<std::pair<QAbstractButton*, int>> knoepfe;
  auto knopf = [&](const char* text, QMessageBox::ButtonRole rolle, int antwort) {
    QPushButton* b = box.addButton(QString::fromUtf8(text), rolle);
    knoepfe.emplace_back(b, antwort);
    return b;
  };
  switch (m.knoepfe) {
    case MeldungsKnoepfe::OK:
      // The only button is the escape button too, so Esc or closing the box answers 1 like a click
      // on it.
      box.setEscapeButton(knopf("OK", QMessageBox::AcceptRole, 1));
      break;
    case MeldungsKnoepfe::OKAbbrechen:
      knopf("OK", QMessageBox::AcceptRole, 1);
      abbrechen = knopf("Abbrechen", QMessageBox::RejectRole, 2);
      break;
    case MeldungsKnoepfe::JaNeinAbbrechen:
      knopf("&Ja", QMessageBox::YesRole, 6);
      knopf("&Nein", QMessageBox::NoRole, 7);
      abbrechen = knopf("Abbrechen", QMessageBox::RejectRole, 2);
      break;
    case MeldungsKnoepfe::JaNein:
      knopf("&Ja", QMessageBox::YesRole, 6);
      knopf("&Nein", QMessageBox::NoRole, 7);
      break;
  }
  if (abbrechen) box.setEscapeButton(abbrechen);
  box.setDefaultButton(static_cast<QPushButton*>(knoepfe.front().first));
  box.exec();
  for (auto& [b, antwort] : knoepfe)
    if (box.clickedButton() == b) return antwort;
  // Reached when no stored button counts as clicked. A box with Abbrechen then answers 2,
  // otherwise the last button decides: 1 for a plain OK box, 7 for Ja/Nein.
  return abbrechen ? 2 : knoepfe.back().second;
}

// An empty text confirmed with OK comes back as an empty string; only a dialog that was not
// accepted gives nullopt, so callers can tell the two apart.
std::optional<std::string> QtBackend::inputBox(const ui::InputRequest& r) {
  QInputDialog d(QApplication::activeWindow());
  d.setWindowTitle(Q(r.title));
  d.setLabelText(Zeilen(r.prompt));
  d.setTextValue(Q(r.defaultText));
  d.setOkButtonText("OK");
  d.setCancelButtonText("Abbrechen");
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return S(d.textValue());
}

// The dialog writes the user's settings straight into `drucker`, so the printer handed to the
// device already carries them. Without acceptance the printer is dropped and the result is null.
std::shared_ptr<Druckgeraet> QtBackend::choosePrinter(const ui::PrinterRequest& r) {
  auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog d(drucker.get(), QApplication::activeWindow());
  QPrintDialog::PrintDialogOptions o = QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize;
  // The two bits are independent: flags 3 offers both the page range and the selection, flags 0
  // neither.
  if (r.flags & 2) o |= QPrintDialog::PrintPageRange;
  if (r.flags & 1) o |= QPrintDialog::PrintSelection;
  d.setOptions(o);
  if (d.exec() != QDialog::Accepted) return nullptr;
  return std::make_shared<QtDruckgeraet>(std::move(drucker));
}

// `r` is both the preset and the result. It is written only after the user confirms, so a
// cancelled dialog leaves it unchanged.
bool QtBackend::chooseFont(Schriftdialog& r) {
  QFont f(Q(r.name));
  // A size of 0 or less keeps the default size of QFont, which accepts only positive point sizes.
  if (r.groesse > 0) f.setPointSizeF(r.groesse);
  f.setBold(r.fett);
  f.setItalic(r.kursiv);
  f.setUnderline(r.unterstrichen);
  f.setStrikeOut(r.durchgestrichen);
  bool ok = false;
  const QFont g = QFontDialog::getFont(&ok, f, QApplication::activeWindow(), "Zeichensatz");
  if (!ok) return false;
  r.name = g.family().toStdString();
  double groesse = g.pointSizeF();
  // The dialog itself knows no limits, so the size is corrected afterwards. A maximum of 0 means
  // no upper limit: with 8 and 0, a chosen 6 becomes 8 and 72 stays; with 8 and 24, 72 becomes 24.
  if (groesse < r.minGroesse) groesse = r.minGroesse;
  if (r.maxGroesse > 0 && groesse > r.maxGroesse) groesse = r.maxGroesse;
  r.groesse = groesse;
  r.fett = g.bold();
  r.kursiv = g.italic();
  r.unterstrichen = g.underline();
  r.durchgestrichen = g.strikeOut();
  return true;
}

namespace {

// One file type of the chooser: its description and its patterns in
// parentheses, "KAFKA (*.lt4)". Where the description ends with patterns in
// parentheses itself ("CADdy (*.kor)"), the type's own patterns stand there,
// so none shows twice and the chooser filters by the type's patterns.
QString Dateityp(const QString& beschreibung, const QString& muster) {
  static const QRegularExpression trenner("[;, ]+");
  // Qt expects the patterns of a name filter separated by blanks, so "*.kor;*.lt4" becomes "*.kor
  // *.lt4".
  const QString liste = muster.split(trenner, Qt::SkipEmptyParts).join(' ');
  const QString text = beschreibung.trimmed();
  const qsizetype auf = text.lastIndexOf('(');
  if (text.endsWith(')') && auf >= 0) {
    const QStringList darin =
        text.mid(auf + 1, text.size() - auf - 2).split(trenner, Qt::SkipEmptyParts);
    // Parentheses that hold ordinary words belong to the description and stay: "Bericht (alt)"
    // with "*.txt" gives "Bericht (alt) (*.txt)". The test for an empty list is needed because
    // all_of is true for one, and "()" would pass as patterns.
    const bool alleMuster =
        !darin.isEmpty() && std::all_of(darin.begin(), darin.end(), [](const QString& t) {
          return t.contains('*') || t.contains('?');
        });
    if (alleMuster) return text.left(auf) + "(" + liste + ")";
  }
  return text + " (" + liste + ")";
}

}  // namespace

ui::FileChoice QtBackend::chooseFile(const ui::FileRequest& r) {
  // "Text|*.kor;*.lt4|..." -> "Text (*.kor *.lt4);;..."
  QStringList teile = Q(r.filter).split('|');
  QStringList filter;
  // A filter without '|' is a bare pattern list and gets no description. An empty filter also
  // splits into one part, an empty one; it goes to the loop, which adds nothing, and the dialog
  // keeps its own default.
  if (teile.size() == 1 && !teile[0].isEmpty()) {
    filter << teile[0].split(';').join(' ');
  } else {
    // Parts are taken in pairs, and a last part without a partner is dropped: "A|*.a|B" gives one
    // type.
    for (int i = 0; i + 1 < teile.size(); i += 2) filter << Dateityp(teile[i], teile[i + 1]);
  }
  QFileDialog d(QApplication::activeWindow(), Q(r.title), Q(r.initialDir));
  if (!filter.isEmpty()) {
    d.setNameFilters(filter);
    // filterIndex counts from 1, so 2 picks the second type, and 0 is treated like 1. value()
    // returns an empty string for an index past the end instead of reading outside the list.
    d.selectNameFilter(filter.value(std::max(0, r.filterIndex - 1)));
  }
  if (r.kind == ui::FileRequest::Kind::Save) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!(r.flags & ui::fileflag::OverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // Tested first because ExistingFiles already demands existing files, so a request with both
    // flags loses neither.
    if (r.flags & ui::fileflag::AllowMultiSelect)
      d.setFileMode(QFileDialog::ExistingFiles);
    else if (r.flags & ui::fileflag::FileMustExist)
      d.setFileMode(QFileDialog::ExistingFile);
    else
      d.setFileMode(QFileDialog::AnyFile);
  }
  // A name with '*' is a pattern, not a file that could be preselected.
  if (!r.fileName.empty() && r.fileName.find('*') == std::string::npos) d.selectFile(Q(r.fileName));
  // Hooked up before exec() so that the first showing of the list already triggers a fitting. The
  // helper object is a child of `d` and goes with it.
  intern::DateispaltenEinpassen(d);
  ui::FileChoice wahl;
  if (d.exec() != QDialog::Accepted) return wahl;
  for (const QString& datei : d.selectedFiles()) wahl.files.push_back(S(datei));
  // An accepted dialog without any file counts as cancelled, so a choice that is not cancelled has
  // at least one entry here.
  wahl.cancelled = wahl.files.empty();
  return wahl;
}
}  // namespace qtui
