#pragma once
// A control array of a form: the controls that share one name and are told
// apart by their index ("Dialmk_Wert"(0) to (2)). Indices need not be
// consecutive (a menu array may hold 0, 1, 9, 41 ...).
//
// A window keeps the array as a member built by Form::addArray (ui/Form.h)
// and reaches an element as `Dialmk_Wert(i)` (or `Dialmk_Wert[i]`); a range
// for loop visits the elements in index order. The array only refers to the
// controls; the form owns them.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ui {

template <class C>
class ControlArray {
 public:
  using Entry = std::pair<int, C*>;

  ControlArray() = default;
  ControlArray(std::string name, std::vector<Entry> elements)
      : name_(std::move(name)), elements_(std::move(elements)) {
    std::sort(elements_.begin(), elements_.end(),
              [](const Entry& a, const Entry& b) { return a.first < b.first; });
  }

  const std::string& name() const { return name_; }

  // The element with this index; an index the array does not hold is a
  // programming error of the window (std::logic_error naming the element).
  C& operator()(int index) const {
    if (C* c = find(index)) return *c;
    throw std::logic_error("Steuerelement fehlt: " + name_ + "(" + std::to_string(index) + ")");
  }
  C& operator[](int index) const { return (*this)(index); }

  bool exists(int index) const { return find(index) != nullptr; }
  int count() const { return static_cast<int>(elements_.size()); }
  // Smallest and largest index (0 and -1 for an empty array).
  int lbound() const { return elements_.empty() ? 0 : elements_.front().first; }
  int ubound() const { return elements_.empty() ? -1 : elements_.back().first; }

  // Iteration over the elements (C&) in index order.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = C;
    using difference_type = std::ptrdiff_t;
    using pointer = C*;
    using reference = C&;
    iterator() = default;
    explicit iterator(typename std::vector<Entry>::const_iterator it) : it_(it) {}
    C& operator*() const { return *it_->second; }
    C* operator->() const { return it_->second; }
    int index() const { return it_->first; }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      iterator r = *this;
      ++it_;
      return r;
    }
    bool operator==(const iterator& o) const { return it_ == o.it_; }

   private:
    typename std::vector<Entry>::const_iterator it_;
  };
  iterator begin() const { return iterator(elements_.begin()); }
  iterator end() const { return iterator(elements_.end()); }

 private:
  C* find(int index) const {
    auto it = std::lower_bound(elements_.begin(), elements_.end(), index,
                               [](const Entry& e, int i) { return e.first < i; });
    return it != elements_.end() && it->first == index ? it->second : nullptr;
  }

  std::string name_;
  std::vector<Entry> elements_;
};

}  // namespace ui
