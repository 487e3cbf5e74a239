#pragma once
// QxProtokollfensterForm: the log window "Quorvane Protokollfenster", one
// multi-line text box QxProtokTextfeld in which the user watches the
// Protokoll being written. The Protokoll writer mirrors every line into it
// while it is shown (protokoll/Protokollfenster.h); the shell places, shows
// and hides it (FormProtokollfensterAnordnen, FormProtokollfensterVerbergen).
//
// The window keeps two texts: the display text (cut by the writer to its
// last ProtokollfensterLimit characters) and the full text (never cut).
// While the text box has the focus it shows the full text; when the focus
// leaves, the display text as it was when the focus came is restored. Esc in
// the text box gives the focus back to the window named in
// AufrufendesFormular, or unloads the log window when there is none.
#include "protokoll/Protokollfenster.h"
#include "ui/Form.h"

class QxProtokollfensterForm : public ui::Form, public Protokollfenster {
 public:
  QxProtokollfensterForm();
  ~QxProtokollfensterForm() override;

  // The text box fills the client area (placed by onResize).
  ui::TextBox& QxProtokTextfeld = add<ui::TextBox>({"QxProtokTextfeld"});

  // Shown: loaded and visible.
  bool Angezeigt() const override;

  void onLoad() override;
  void onActivate() override;
  void onDeactivate() override;
  void onResize() override;
  void onUnload() override;

 protected:
  void TexteGeaendert() override;

 private:
  // The text box gets and loses the focus (also by the window's activation,
  // since it is the window's only control).
  void FokusKommt();
  void FokusGeht();
  bool fokus_ = false;
};

// At start-up of the windowed program: the writer mirrors only into the real
// log window, which is created on first use; until then (and after it was
// unloaded) nothing is mirrored.
void ProtokollfensterFormInstallieren();
