// Limit deviations from the ISO 286-1 tables (not from the tolerance-factor formula, which does
// not reproduce them). Values in micrometres; a size range is "above … up to and including".
#include "KELDrwToleranceServices.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

constexpr int kRanges = 13;
constexpr double kRangeTop[kRanges] = {3, 6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500};

// Standard tolerance grades IT4 to IT11 per range. IT4 serves only the Δ of P5.
constexpr int kIT[kRanges][8] = {
    // IT4 IT5 IT6 IT7 IT8 IT9 IT10 IT11
    {3, 4, 6, 10, 14, 25, 40, 60},        // 0–3
    {4, 5, 8, 12, 18, 30, 48, 75},        // 3–6
    {4, 6, 9, 15, 22, 36, 58, 90},        // 6–10
    {5, 8, 11, 18, 27, 43, 70, 110},      // 10–18
    {6, 9, 13, 21, 33, 52, 84, 130},      // 18–30
    {7, 11, 16, 25, 39, 62, 100, 160},    // 30–50
    {8, 13, 19, 30, 46, 74, 120, 190},    // 50–80
    {10, 15, 22, 35, 54, 87, 140, 220},   // 80–120
    {12, 18, 25, 40, 63, 100, 160, 250},  // 120–180
    {14, 20, 29, 46, 72, 115, 185, 290},  // 180–250
    {16, 23, 32, 52, 81, 130, 210, 320},  // 250–315
    {18, 25, 36, 57, 89, 140, 230, 360},  // 315–400
    {20, 27, 40, 63, 97, 155, 250, 400},  // 400–500
};

// Fundamental deviations of shafts: es of f, g, h; ei of p.
constexpr int kShaft[kRanges][4] = {
    {-6, -2, 0, 6},    {-10, -4, 0, 12},  {-13, -5, 0, 15},  {-16, -6, 0, 18},  {-20, -7, 0, 22},
    {-25, -9, 0, 26},  {-30, -10, 0, 32}, {-36, -12, 0, 37}, {-43, -14, 0, 43}, {-50, -15, 0, 50},
    {-56, -17, 0, 56}, {-62, -18, 0, 62}, {-68, -20, 0, 68},
};

int IT(int range, int grade) { return kIT[range][grade - 4]; }

// The fit code without its padding, split into letters and grade.
bool ReadFit(const char* fit, std::string& letters, int& grade) {
  if (!fit) return false;
  std::string s;
  for (int i = 0; i < 4 && fit[i]; ++i) s += fit[i];
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
  letters = s.substr(0, i);
  std::string digits = s.substr(i);
  if (digits.empty() || digits.size() > 2) return false;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  grade = std::stoi(digits);
  return grade >= 5 && grade <= 11;
}

}  // namespace

HRESULT KELDrwToleranceServices::ConvertTolerance(double nominal, const char* fit, const char* standard, double& oUpper,
                                                  double& oLower) {
  oUpper = 0.0;
  oLower = 0.0;
  std::string letters;
  int grade = 0;
  if (!standard || !ReadFit(fit, letters, grade) || !(nominal > 0.0) || nominal > 500.0) return E_INVALIDARG;
  int r = 0;
  while (nominal > kRangeTop[r]) ++r;
  const double it = IT(r, grade);
  double upper = 0, lower = 0;  // micrometres
  if (letters == "f" || letters == "g" || letters == "h") {
    upper = kShaft[r][letters == "f" ? 0 : letters == "g" ? 1 : 2];
    lower = upper - it;
  } else if (letters == "p") {
    lower = kShaft[r][3];
    upper = lower + it;
  } else if (letters == "js" || letters == "JS") {
    upper = it / 2, lower = -it / 2;
  } else if (letters == "F" || letters == "G" || letters == "H") {
    lower = -kShaft[r][letters == "F" ? 0 : letters == "G" ? 1 : 2];
    upper = lower + it;
  } else if (letters == "P") {
    // Up to IT7 the hole takes Δ = IT(n) − IT(n−1), except in the first range.
    const double delta = grade <= 7 && r > 0 ? it - IT(r, grade - 1) : 0.0;
    upper = -kShaft[r][3] + delta;
    lower = upper - it;
  } else {
    return E_INVALIDARG;
  }
  oUpper = upper / 1000.0;
  oLower = lower / 1000.0;
  return S_OK;
}

double GetDrwTolerance(int level) {
  if (level < 0 || level > 9) level = 3;
  return std::pow(10.0, -(level + 3));
}
