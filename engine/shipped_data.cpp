// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/shipped_data.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

// The assembler copies each file into the read-only data between two symbols; the build gives
// the files' paths and rebuilds this file when they change. Its pages are read from the program
// file only when the data is first used.
#define KANDRIX_EMBED(name, path)                                                                  \
  asm(".pushsection .rodata\n.balign 16\n.global " #name "_begin\n.hidden " #name "_begin\n" #name \
      "_begin:\n.incbin \"" path "\"\n.global " #name "_end\n.hidden " #name "_end\n" #name        \
      "_end:\n.popsection\n")

KANDRIX_EMBED(kandrix_weights, KANDRIX_WEIGHTS_FILE);
KANDRIX_EMBED(kandrix_book, KANDRIX_BOOK_FILE);

extern "C" const unsigned char kandrix_weights_begin[];
extern "C" const unsigned char kandrix_weights_end[];
extern "C" const unsigned char kandrix_book_begin[];
extern "C" const unsigned char kandrix_book_end[];

namespace engine {

std::span<const unsigned char> ShippedWeightBytes() {
  return {kandrix_weights_begin, kandrix_weights_end};
}

// Only the pages the weights fill alone: the book or code may share the first and the last.
void LetGoOfShippedWeightBytes() {
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto begin =
      (reinterpret_cast<std::uintptr_t>(kandrix_weights_begin) + page - 1) & ~(page - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(kandrix_weights_end) & ~(page - 1);
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace engine

namespace engine {

std::span<const unsigned char> ShippedBookBytes() { return {kandrix_book_begin, kandrix_book_end}; }

}  // namespace engine
