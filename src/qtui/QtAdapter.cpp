// The adapter of each control kind: a new kind is one adapter file in
// steuerelemente/ and one line here.
#include "qtui/QtIntern.h"

namespace qtui::intern {

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// kind missing here. At run time such a kind falls through to the final return.
const Adapter& AdapterFuer(ui::ControlKind art) {
  switch (art) {
    case ui::ControlKind::TextBox:
      return TextBoxAdapter();
    case ui::ControlKind::Label:
      return LabelAdapter();
    case ui::ControlKind::Button:
      return ButtonAdapter();
    case ui::ControlKind::CheckBox:
      return CheckBoxAdapter();
    case ui::ControlKind::OptionButton:
      return OptionButtonAdapter();
    case ui::ControlKind::ComboBox:
      return ComboBoxAdapter();
    case ui::ControlKind::ListBox:
      return ListBoxAdapter();
    case ui::ControlKind::Frame:
      return FrameAdapter();
    case ui::ControlKind::Line:
      return LineAdapter();
    case ui::ControlKind::ImageButton:
      return ImageButtonAdapter();
    case ui::ControlKind::ScrollBar:
      return ScrollBarAdapter();
    case ui::ControlKind::MenuItem:
      return MenuItemAdapter();
    case ui::ControlKind::ToolBar:
      return ToolBarAdapter();
    case ui::ControlKind::StatusBar:
      return StatusBarAdapter();
    case ui::ControlKind::Grid:
      return GridAdapter();
    case ui::ControlKind::Picture:
      return PictureAdapter();
    case ui::ControlKind::Timer:
      return TimerAdapter();
    case ui::ControlKind::DriveList:
      return DriveListAdapter();
    // Directory lists share the list box adapter; a change there affects both kinds.
    case ui::ControlKind::DirList:
      return ListBoxAdapter();
  }
  return TimerAdapter();  // no widget: nothing drawn for an unknown kind
}

// The base handling ignores the widget and the kind of change and hands the whole control to
// Steuerelement again. It therefore needs no knowledge of single properties, at the price of
// passing on more than what changed.
void Adapter::Aendern(Kontext& k, const ui::Control& c, QWidget*, const ui::Change&) const {
  k.z.Steuerelement(k.a, c);
}

}  // namespace qtui::intern
