#pragma once
// Control points of the Helmert and affine transformation tests: old (ra, ha) and new
// (rn, hn) coordinates in metres, RW before HW, numbered 1, 2, ... in the order added.
#include <string>
#include <vector>

struct Passpunkte {
  std::vector<std::string> nr;
  std::vector<double> ra, ha, rn, hn;
  void dazu(double r1, double h1, double r2, double h2) {
    nr.push_back(std::to_string(nr.size() + 1));
    ra.push_back(r1);
    ha.push_back(h1);
    rn.push_back(r2);
    hn.push_back(h2);
  }
  int n() const { return static_cast<int>(ra.size()); }
};
