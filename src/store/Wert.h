#pragma once
// General value: what the program passes where a field may be empty (never
// assigned), null (missing), a number or a text.
//
// The conversions between values and texts (BibTextAusWert, BibWertAusText,
// ...) live in the Bibliotheksmodul; this type only holds the value.
#include <string>
#include <utility>
#include <variant>

class Wert {
 public:
  enum class Art { Leer, Null, Zahl, Text };

  Wert() = default;                                  // empty
  Wert(double z) : v_(z) {}                          // NOLINT: implicit on purpose
  Wert(int z) : v_(static_cast<double>(z)) {}        // NOLINT
  Wert(long z) : v_(static_cast<double>(z)) {}       // NOLINT
  Wert(const char* t) : v_(std::string(t)) {}        // NOLINT
  Wert(std::string t) : v_(std::move(t)) {}          // NOLINT
  Wert(std::string_view t) : v_(std::string(t)) {}   // NOLINT

  static Wert NullWert() {
    Wert w;
    w.v_ = NullMarke{};
    return w;
  }

  Art art() const { return static_cast<Art>(v_.index()); }
  bool istLeer() const { return art() == Art::Leer; }
  bool istNull() const { return art() == Art::Null; }
  bool istZahl() const { return art() == Art::Zahl; }
  bool istText() const { return art() == Art::Text; }

  // The number; 0 for any value that is not a number.
  double zahl() const { return istZahl() ? std::get<double>(v_) : 0.0; }
  // The text; the empty text for any value that is not a text.
  const std::string& text() const {
    static const std::string leer;
    return istText() ? std::get<std::string>(v_) : leer;
  }

  bool operator==(const Wert&) const = default;

 private:
  struct LeerMarke {
    bool operator==(const LeerMarke&) const = default;
  };
  struct NullMarke {
    bool operator==(const NullMarke&) const = default;
  };
  std::variant<LeerMarke, NullMarke, double, std::string> v_;
};
