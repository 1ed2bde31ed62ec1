// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/description_check.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Checks the rows that describe a window before controls are made from them, and words the first
// fault found. DescriptionFault tests each row against those above it, then looks up the controls
// the window requires; an empty text means no fault. AbortOnBrokenDescription turns a fault into a
// message and an abort. The kind names are indexed by ControlKind's numeric value, so their order
// must follow the enumeration.
constexpr const char* kKindNames[] = {"Button", "Panel", "Label", "RadioGroup", "Image"};
// Counted from the array, so KnownKind's range grows with each name added.
constexpr int kKinds = sizeof kKindNames / sizeof kKindNames[0];

bool KnownKind(ControlKind kind) {
  const int value = static_cast<int>(kind);
  return value >= 0 && value < kKinds;
}

std::string KindName(ControlKind kind) {
  if (KnownKind(kind)) return kKindNames[static_cast<int>(kind)];
  return "kind " + std::to_string(static_cast<int>(kind));
}

bool Named(const char* name) { return name != nullptr && *name != '\0'; }

// Two missing names do not count as equal, and strcmp never receives a null pointer.
bool SameName(const char* a, const char* b) {
  return Named(a) && Named(b) && std::strcmp(a, b) == 0;
}

// The index of the row named name among the first `count` rows, or -1.
int RowNamed(std::span<const ControlDescription> rows, const char* name, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (SameName(rows[i].name, name)) return static_cast<int>(i);
  return -1;
}

// Passing index as the count limits each search to earlier rows, so a row neither repeats itself
// nor serves as its own parent. Parents must come first because CreateControls looks them up among
// the controls already made.
std::string RowFault(std::span<const ControlDescription> rows, std::size_t index) {
  const ControlDescription& row = rows[index];
  if (!Named(row.name)) return "has no name";
  if (!KnownKind(row.kind)) return "has an unknown control " + KindName(row.kind);
  if (RowNamed(rows, row.name, index) >= 0) return "repeats the name of a row above it";
  if (row.parent != nullptr && RowNamed(rows, row.parent, index) < 0)
    return std::string("names a parent that is no row above it: ") + row.parent;
  return {};
}

std::string RowLabel(std::span<const ControlDescription> rows, std::size_t index) {
  const char* name = rows[index].name;
  // Rows are counted from 1 in messages: index 0 reads "row 1".
  return "row " + std::to_string(index + 1) + " (" + (Named(name) ? name : "no name") + ")";
}

}  // namespace

std::string DescriptionFault(std::span<const ControlDescription> rows,
                             std::span<const RequiredControl> required) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string fault = RowFault(rows, i);
    if (!fault.empty()) return RowLabel(rows, i) + " " + fault;
  }
  // By now every row has passed and names are unique, so the first match is the only one.
  for (const RequiredControl& control : required) {
    const int row = RowNamed(rows, control.name, rows.size());
    if (row < 0)
      return std::string("no row makes ") + control.name + ", which the window needs of kind " +
             KindName(control.kind);
    if (rows[row].kind != control.kind)
      return RowLabel(rows, row) + " is of kind " + KindName(rows[row].kind) +
             "; the window needs kind " + KindName(control.kind);
  }
  return {};
}

void AbortOnBrokenDescription(std::span<const ControlDescription> rows,
                              std::span<const RequiredControl> required) {
  const std::string fault = DescriptionFault(rows, required);
  if (fault.empty()) return;
  std::fprintf(stderr, "kandrix: the window description is broken: %s\n", fault.c_str());
  std::abort();
}
