// The coordinate offset / exchange window and the two directory windows on
// Qt's offscreen platform, set up as their drivers set them up; a
// screenshot of each goes into the build folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <filesystem>

#include "QtFormularHilfe.h"
#include "qtui/QtOberflaeche.h"
#include "shell/forms/Formularmodul.h"
#include "shell/tools/ArvoDirectoriesForm.h"
#include "shell/tools/ArvoDirectoryForm.h"
#include "shell/tools/DialxcForm.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

// Each test loads a form, sets its input, and has Zeigen turn it into a Qt widget and save the
// picture. The checks then search that widget's children by Qt class, so they test what Qt built,
// not the form's own fields.
class WerkzeugeQt : public QtFormularTest {};

}  // namespace

TEST_F(WerkzeugeQt, OffsetTauschFenster) {
  auto f = ui::load<QxDialxcForm>();
  f->setCaption("Quorvane Koordinatenoffset / -tausch");
  f->Dialxc_RWOffset.setText("");
  f->Dialxc_HWOffset.setText("");
  f->Dialxc_HOOffset.setText("");
  f->Dialxc_Option(3).setValue(true);
  QWidget* w = Zeigen(*f, "quorvane-dialxc.png");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->findChildren<QCheckBox*>().size(), 3);
  EXPECT_EQ(w->findChildren<QLineEdit*>().size(), 3);
  const auto optionen = w->findChildren<QRadioButton*>();
  ASSERT_EQ(optionen.size(), 4);
  // Counting catches both faults: no button checked gives 0, two give 2. It does not tell which
  // option is checked.
  int gewaehlt = 0;
  for (auto* o : optionen) gewaehlt += o->isChecked() ? 1 : 0;
  EXPECT_EQ(gewaehlt, 1);
}

TEST_F(WerkzeugeQt, VerzeichnisFenster) {
  // The hand-over lies in the shared Dialog() state and is written before the form is loaded.
  Dialog().DialogWert = Wert(1);
  Dialog().DialogParameter[1] = Wert("Rohdaten entladen: Verzeichnis");
  Dialog().DialogParameter[2] = Wert("/tmp");
  auto f = ui::load<QxarvoDirectoriesForm>();
  QWidget* w = Zeigen(*f, "quorvane-verzeichnisse.png");
  ASSERT_NE(w, nullptr);
  const auto felder = w->findChildren<QLineEdit*>();
  // findChildren also returns hidden fields, so only visible ones count. With none visible the
  // loop would check no text; the final count catches that.
  int sichtbar = 0;
  for (auto* e : felder)
    if (e->isVisible()) {
      ++sichtbar;
      // The path was handed over as "/tmp"; the field must show it with a closing slash.
      EXPECT_EQ(e->text().toStdString(), "/tmp/");
    }
  EXPECT_EQ(sichtbar, 1);
}

TEST_F(WerkzeugeQt, VerzeichniswahlFenster) {
  auto f = ui::load<QxarvoDirectoryForm>();
  f->DirVerzeichnis.setPath(std::filesystem::temp_directory_path().string());
  QWidget* w = Zeigen(*f, "quorvane-verzeichniswahl.png");
  ASSERT_NE(w, nullptr);
  auto laufwerke = w->findChildren<QComboBox*>();
  ASSERT_EQ(laufwerke.size(), 1);
  EXPECT_EQ(laufwerke[0]->currentText().toStdString(), "/");
  auto listen = w->findChildren<QListWidget*>();
  ASSERT_EQ(listen.size(), 1);
  EXPECT_EQ(listen[0]->item(0)->text().toStdString(), "/");
  // Row 0 is the root, so the current row must lie below it; -1, no current row, fails too. The
  // exact row depends on the machine's temporary folder.
  EXPECT_GE(listen[0]->currentRow(), 1);
}
