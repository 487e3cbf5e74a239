#pragma once
// Internal to the Qt front end: the widgets of one form and the state of
// the renderer.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QGlyphRun>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QRawFont>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qtui/QtOberflaeche.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace qtui::intern {

// The widgets of one loaded form.
struct Ansicht {
  ui::Form* form = nullptr;
  QPointer<QWidget> fenster;  // QMainWindow, QMdiSubWindow, QDialog
  QPointer<QWidget> inhalt;   // client area: the controls' parent
  // A child window's client area scrolls inside it when the window is
  // smaller than its controls reach.
  QPointer<QScrollArea> rolle;
  // The user has sized the child window: it no longer grows with its
  // controls (they scroll instead).
  bool nutzerGroesse = false;
  // The client size the renderer gave the child window last (its own
  // resizes are no user's), and the form's size and the user's sizing then
  // (a window restored from maximised or minimised comes back to them).
  QSize innenGesetzt;
  QSize groesseGesetzt;
  bool nutzerGesetzt = false;
  // The window this child window was moved beside, as that one stood (Left,
  // Top, Width, Height in twips), and the Left it was given there.
  struct Nachbar {
    const ui::Form* form = nullptr;
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    int gesetzt = 0;
    bool operator==(const Nachbar&) const = default;
  };
  Nachbar neben;
  // > 0 while all controls are placed at once (the client area follows
  // afterwards).
  int platzierung = 0;
  QPointer<QMainWindow> haupt;
  QPointer<QMdiArea> mdi;
  QPointer<QMenuBar> menueleiste;
  std::map<const ui::Control*, QPointer<QWidget>> widgets;
  std::map<const ui::Control*, QPointer<QAction>> aktionen;  // menu entries
  std::map<const ui::Control*, QPointer<QMenu>> menues;      // entries with sub-entries
  std::map<const ui::Control*, std::vector<QPointer<QLabel>>> panels;
  int beobachter = 0;
  QEventLoop* schleife = nullptr;
};

// The font of every form (its controls unless they set their own).
QFont Formschrift();

// Icons of the image buttons, drawn by the program itself (by picture key).
QIcon BildZeichnen(const std::string& schluessel, int pixel);

// The file chooser's detail list shows each folder's entries whole: its
// size, type and date columns are fitted to them whenever the chooser has
// read entries, the name column keeps the rest (the chooser grows wider,
// within the screen, where that is too little), a column the user drags
// keeps his width. Nothing happens for a chooser without Qt's own list
// (the platform's native dialog).
void DateispaltenEinpassen(QFileDialog& dialog);

// --- small helpers shared by the renderer's files ----------------------------

inline QString Q(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }
// Texts of the layer use CR (or CR LF) as line break.
inline QString Zeilen(const std::string& s) {
  QString t = Q(s);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}
// A combo box's items (replaced only when they differ) and its current
// entry from a list control.
inline void ListeAbgleichen(QComboBox* q, const ui::ListControl& l) {
  QStringList items;
  for (int i = 0; i < l.listCount(); ++i) items << Q(l.list(i));
  QStringList jetzt;
  for (int i = 0; i < q->count(); ++i) jetzt << q->itemText(i);
  if (items != jetzt) {
    q->clear();
    q->addItems(items);
  }
  q->setCurrentIndex(l.listIndex());
}
// Sets the face a window names on `f`. The fixed-pitch faces the windows
// name ("Courier New", "Courier") become this system's fixed-pitch font where
// they are not installed, so columns of text stay aligned.
void SchriftartSetzen(QFont& f, const std::string& name);
// A 0xBBGGRR colour of the layer.
inline QColor Farbe(long bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
// The layer's button number of a mouse event.
inline int Maustaste(Qt::MouseButton b) {
  return b == Qt::RightButton    ? ui::kRightButton
         : b == Qt::MiddleButton ? ui::kMiddleButton
                                 : ui::kLeftButton;
}
// While one lives, widget signals caused by the renderer itself are not
// handed to the layer.
struct Sperre {
  int& n;
  explicit Sperre(int& z) : n(z) { ++n; }
  ~Sperre() { --n; }
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;
};

// Paints items of a picture (ui::Picture::Op) one after another at
// `proTwip` pixels per twip, without anti-aliasing (lines, outlines and
// text), so that an item painted again in the background colour leaves
// nothing. Invert items are combined with the pixels below by exclusive or
// (raster painters only). The painter's pen, brush and font are changed only
// where an item needs others than the one before, and the font of a text
// size (with its ascent) is made once, so a long run of items costs only
// their drawing. The painter is left in the composition mode SourceOver.
//
// Texts of printable ASCII characters (point numbers) are laid out from the
// glyphs and advances of their characters instead of being shaped one by
// one: once per font, each character and each pair of neighbouring
// characters met is shaped by Qt's text engine, and a text takes this way
// only when all of them came out as the plain sequence of those glyphs and
// advances (no kerning, ligature or substitute font), so it looks exactly as
// Qt would have drawn it. Any other text is drawn by Qt's text engine.
class OpMaler {
 public:
  OpMaler(QPainter& p, double proTwip, const QFont& schrift);
  ~OpMaler();
  OpMaler(const OpMaler&) = delete;
  OpMaler& operator=(const OpMaler&) = delete;
  void Zeichnen(const ui::Picture::Op& op);

 private:
  struct Schrift {
    double punkte;
    QFont font;
    int oberlaenge;
    QRawFont roh;  // the face Qt lays ASCII text out with
    // Per character 32 ... 126: its glyph and advance, and whether it was
    // checked (0), lays out plainly (1) or not (-1).
    std::array<quint32, 128> glyphe{};
    std::array<qreal, 128> vorschub{};
    std::array<signed char, 128> zeichen{};
    // Per pair of such characters (first * 128 + second): unchecked (0),
    // plain (1) or not (-1).
    std::vector<signed char> paare;
  };
  Schrift& SchriftFuer(double punkte);
  // Whether Qt lays `t` (one or two characters) out as the glyphs of its
  // characters, each advanced by the one before.
  bool SchlichtGesetzt(Schrift& s, const QString& t);
  // Draws `t` with its baseline starting at `punkt` from the characters'
  // glyphs when every character and neighbouring pair lays out plainly;
  // false (nothing drawn) otherwise.
  bool AusGlyphen(Schrift& s, const QString& t, QPointF punkt);
  QPainter& p_;
  double proTwip_;
  QFont grundschrift_;
  std::vector<std::unique_ptr<Schrift>> schriften_;
  QGlyphRun lauf_;
  QList<quint32> laufGlyphen_;
  QList<QPointF> laufStellen_;
  const Schrift* gesetzteSchrift_ = nullptr;
  bool stiftGesetzt_ = false;
  long stiftFarbe_ = 0;
  int stiftBreite_ = 0, stiftArt_ = 0;
  bool pinselGesetzt_ = false;
  bool gefuellt_ = false;
  long fuellFarbe_ = 0;
  bool invertiert_ = false;
};
// A picture's kept drawing as an image (clipboard).
QImage ZeichnungAlsBild(const ui::Drawing& d, double proTwip);

struct Kontext;

// One adapter per control kind: it makes the kind's widget, applies the
// kind's own properties, and turns the widget's Qt events into the layer's
// user input. The renderer does the rest (common properties, geometry,
// focus, keys) for every kind alike.
class Adapter {
 public:
  virtual ~Adapter() = default;
  // The widget of the control inside `eltern`; null for a kind drawn
  // otherwise (menu entries: the menu bar; timers: nothing to draw).
  virtual QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const = 0;
  // The kind's own properties on its widget (after the common ones).
  virtual void Anwenden(Kontext& k, const ui::Control& c, QWidget* w) const {
    (void)k, (void)c, (void)w;
  }
  // Properties of a control without a widget of its own (menu entries).
  virtual void OhneWidget(Kontext& k, const ui::Control& c) const { (void)k, (void)c; }
  // One change notification of the control; the default applies all its
  // properties afresh.
  virtual void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const;
  // Visible and Enabled on the widget.
  virtual void Zustand(const ui::Control& c, QWidget* w) const {
    w->setVisible(c.visible());
    w->setEnabled(c.enabled());
  }
  // Places the widget in pixels: scale factors of an elastic form and the
  // height of a form's own menu bar. false: the renderer places the box.
  virtual bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                          int oben) const {
    (void)k, (void)c, (void)w, (void)sx, (void)sy, (void)oben;
    return false;
  }
  // The control's form is unloaded and the control goes with it, while its
  // widget may live on until Qt deletes it later: the widget lets go of the
  // control here, so no later layout or paint of it reaches the control.
  virtual void Entladen(const ui::Control& c, QWidget* w) const { (void)c, (void)w; }
  // A Qt event on one of the control's widgets (the widget itself or a
  // part registered in Zustand::ziele): a value when the adapter handled it
  // (true: used up), none to leave it to the renderer (keys, focus).
  virtual std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject* o, QEvent* e) const {
    (void)k, (void)c, (void)o, (void)e;
    return std::nullopt;
  }
};

// Shared pieces of several adapters.
// Pasting into a text field: the clipboard's first line, typed key by key.
void EinfuegenTippen(Kontext& k, ui::Control& c);
// A press on a label or frame: left button Click, others MouseDown; a
// double click DblClick.
std::optional<bool> KlickflaecheEreignis(Kontext& k, ui::Control& c, QEvent* e);
// The right button on a button: MouseDown (the left one is the click).
std::optional<bool> RechteMaustasteEreignis(Kontext& k, ui::Control& c, QEvent* e);
// The menu bar of a form from its menu entries.
void MenuesAufbauen(Kontext& k);
// The panels of a status bar (texts, clock).
void PanelsAnwenden(Kontext& k, const ui::StatusBar& s);
// The narrowest letters a caption of one line is set in, in per cent of
// their width, before it loses its middle ("…") instead.
inline constexpr int kSchmalsteSchrift = 85;
// `schrift` with letters just narrow enough (99 down to kSchmalsteSchrift
// per cent) that a text `breite` measures in it fits `platz` pixels; none
// when even the narrowest does not.
std::optional<QFont> SchmalerPassend(QFont schrift, int platz,
                                     const std::function<int(const QFont&)>& breite);
// The caption of a check box or option button, `text`, in its box: one too
// long for it (a font wider than the one the window was laid out in) is set
// in narrower letters, down to 85 per cent of their width; one still too
// long then loses its middle ("…"). The box is placed already.
void KnopftextEinpassen(QAbstractButton* b, const QString& text);
// The box of a check box or option button as the renderer places it; its
// caption fitted again when its width changed.
void KnopfPlatzieren(Kontext& k, const ui::Control& c, QAbstractButton* b, double sx, double sy,
                     int oben);

// The adapter of a kind (one line per kind in QtAdapter.cpp).
const Adapter& AdapterFuer(ui::ControlKind art);
const Adapter& TextBoxAdapter();
const Adapter& LabelAdapter();
const Adapter& ButtonAdapter();
const Adapter& CheckBoxAdapter();
const Adapter& OptionButtonAdapter();
const Adapter& ComboBoxAdapter();
const Adapter& ListBoxAdapter();
const Adapter& DriveListAdapter();
const Adapter& FrameAdapter();
const Adapter& LineAdapter();
const Adapter& ImageButtonAdapter();
const Adapter& ScrollBarAdapter();
const Adapter& MenuItemAdapter();
const Adapter& ToolBarAdapter();
const Adapter& StatusBarAdapter();
const Adapter& GridAdapter();
const Adapter& PictureAdapter();
const Adapter& TimerAdapter();

// Installs the application's filters that hand keys reaching a window no
// longer shown to the control with the focus (Zustand::VerloreneTaste; on
// X11 also the keys Qt would drop before they become events). Deleting the
// returned object removes them.
QObject* TastenumleitungEinrichten(QtBackend::Zustand& z);

// Converts a Qt key event into the layer's key code, shift mask and
// Windows-1252 character (0 when none). false when the key means nothing
// to the layer (a lone modifier).
bool TasteUebersetzen(int qtTaste, Qt::KeyboardModifiers mod, const QString& text, int& code,
                      int& shift, int& zeichen);

}  // namespace qtui::intern

namespace qtui::intern {
// Widths of texts in one font, kept because grids measure many texts again
// and again: by the text itself, or with every digit as "0" when the font's
// digits are all equally wide (then the many coordinates of a grid are a
// few patterns).
struct Textbreiten {
  bool ziffernGleich = false;
  std::unordered_map<std::string, int> breiten;
};
}  // namespace qtui::intern

struct qtui::QtBackend::Zustand {
  QtBackend* backend = nullptr;
  // Pixels per twip across and down (QtBackend::PixelX).
  double proTwipX = 1.0 / 15.0, proTwipY = 1.0 / 15.0;
  // Widths of grid texts by font (QFont::key).
  std::unordered_map<std::string, intern::Textbreiten> textbreiten;
  int sperre = 0;  // > 0 while the renderer changes widgets itself
  std::map<const ui::Form*, std::unique_ptr<intern::Ansicht>> ansichten;
  // Widget (or its focus proxy, viewport) -> control, for the event filter.
  std::unordered_map<const QObject*, const ui::Control*> ziele;
  std::unordered_map<const QObject*, ui::Form*> fensterZiele;
  QObject* filter = nullptr;
  QTimer* uhr = nullptr;
  int busy = 0;

  intern::Ansicht* Finden(const ui::Form* f) {
    auto it = ansichten.find(f);
    return it == ansichten.end() ? nullptr : it->second.get();
  }
  intern::Ansicht* MainAnsicht();
  // Builds the widgets of a form.
  void Aufbauen(intern::Ansicht& a);
  // Applies one change notification.
  void Anwenden(intern::Ansicht& a, const ui::Change& c);
  // Applies every property of a control.
  void Steuerelement(intern::Ansicht& a, const ui::Control& c);
  void Geometrie(intern::Ansicht& a, const ui::Control& c);
  // The scale factors of an elastic form and the height of a form's own
  // menu bar that a control's box is placed with (Rechteck).
  void Massstab(const intern::Ansicht& a, const ui::Control& c, double& sx, double& sy,
                int& oben) const;
  // The labels beside control `c` placed again after it appeared,
  // disappeared, moved or changed its text (`vorher`: its widget's box
  // before): a label's room on its line ends at the controls beside it. The
  // labels on its line before and now are placed again, and those in it
  // when it is a frame.
  void NachbarnPlatzieren(intern::Ansicht& a, const ui::Control& c, QRect vorher);
  void FormGeometrie(intern::Ansicht& a);
  void AlleGeometrien(intern::Ansicht& a);
  // The rectangle of a control's box in pixels inside its parent: the
  // scale factors of an elastic form, the height of a form's own menu bar.
  // Each edge is rounded on its own, so boxes that touch in twips touch in
  // pixels.
  QRect Rechteck(double links, double oben, double breite, double hoehe, double sx = 1,
                 double sy = 1, int menue = 0) const;
  // The client area after a control moved or grew: at least as large as the
  // controls reach; a child window not sized by the user grows with it.
  void InhaltAnpassen(intern::Ansicht& a);
  // How far the controls on the client area reach (right and bottom edge,
  // with the window's own left margin added to both), in pixels.
  QSize Ausdehnung(const intern::Ansicht& a) const;
  // The frame of a child window at its place: its client area as the form
  // gives it, grown to where the controls reach unless the user sized it,
  // never larger than the MDI area.
  QSize Rahmengroesse(const intern::Ansicht& a);
  // Where a child window ends on the right, in twips: its frame's right edge
  // when that lies beyond the form's (the window grew with its controls),
  // else the form's own.
  int RechterRand(const intern::Ansicht& a) const;
  // Windows side by side stay side by side: a child window placed beside
  // another (its Left on the other's Left + Width, the two overlapping in
  // height) starts where the other one ends when that one is shown wider
  // than its form, and keeps its right edge; it follows the other as it
  // grows and shrinks while neither is placed anew.
  void NebeneinanderAnordnen();
  int anordnen = 0;  // > 0 while NebeneinanderAnordnen runs
  void Uhr();
  // Puts the Qt focus where the layer has it.
  void FokusAbgleichen();
  // Qt events for the layer.
  bool Ereignis(QObject* o, QEvent* e);
  // A key that reaches a window no longer shown goes to the layer's focused
  // control, or while a modal window is open to that window (see
  // QtEreignisse.cpp); true when it was passed on.
  bool VerloreneTaste(QObject* o, QEvent* e);
  // Whether a native window is one of the program's shown windows, and the
  // native window of the window that has the keyboard (the open modal
  // window's, else the active form's).
  bool Gezeigt(WId fenster) const;
  WId Tastaturfenster();
  QObject* tasten = nullptr;  // TastenumleitungEinrichten
  // Runs a user action; reports an error that escapes a handler.
  template <class F>
  void Handlung(F f);
  // The same for callers outside this file (the adapters).
  void Aktion(const std::function<void()>& f);
  // All properties of a control afresh after a user action (the control
  // may be gone with its form).
  void Erneuern(const ui::Control* c);
  int PixelX(double twips) const;
  int PixelY(double twips) const;
  int TwipsX(double pixel) const;
  int TwipsY(double pixel) const;
  double BildProTwip() const { return std::min(proTwipX, proTwipY); }
  std::map<const ui::Timer*, QTimer*> takte;
};

template <class F>
void qtui::QtBackend::Zustand::Handlung(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    QMessageBox::critical(QApplication::activeWindow(), "Quorvane Fehlermeldung",
                          QString("Fehler aufgetreten:\n") + intern::Q(e.what()));
  }
  FokusAbgleichen();
}

namespace qtui::intern {
// What an adapter works with: the renderer's state and the form's widgets.
struct Kontext {
  QtBackend::Zustand& z;
  Ansicht& a;
};

// A widget's signal as user input: nothing while the renderer itself
// changes widgets; otherwise the action, and with `zeigen` the control's
// state shown again afterwards (the widget may have changed on its own).
template <class F>
void Weitergeben(QtBackend::Zustand& z, const ui::Control& c, bool zeigen, F f) {
  if (z.sperre) return;
  z.Aktion(f);
  if (zeigen) z.Erneuern(&c);
}
}  // namespace qtui::intern
