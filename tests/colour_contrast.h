// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "toolkit/colour.h"

namespace colour_contrast {

inline double Linear(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline std::uint8_t Encoded(double linear) {
  const double c = std::clamp(linear, 0.0, 1.0);
  const double e = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return std::uint8_t(std::lround(e * 255));
}

// The relative luminance of a colour as the accessibility guidelines define it.
inline double Luminance(toolkit::TColor colour) {
  return 0.2126 * Linear(toolkit::GetRValue(colour)) + 0.7152 * Linear(toolkit::GetGValue(colour)) +
         0.0722 * Linear(toolkit::GetBValue(colour));
}

// The contrast ratio of two colours, from 1 to 21.
inline double ContrastRatio(toolkit::TColor a, toolkit::TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour as a deuteranope sees it: the full-severity simulation of Machado, Oliveira and
// Fernandes (2009), applied to linear light.
inline toolkit::TColor AsDeuteranopeSees(toolkit::TColor colour) {
  const double r = Linear(toolkit::GetRValue(colour)), g = Linear(toolkit::GetGValue(colour)),
               b = Linear(toolkit::GetBValue(colour));
  return toolkit::RGB(Encoded(0.367322 * r + 0.860646 * g - 0.227968 * b),
                      Encoded(0.280085 * r + 0.672501 * g + 0.047413 * b),
                      Encoded(-0.011820 * r + 0.042940 * g + 0.968881 * b));
}

}  // namespace colour_contrast
