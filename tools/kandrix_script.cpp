#include <cstdio>

// Placeholder: the headless driver lands with the game core.
int main() {
  std::fprintf(stderr, "kandrix-script: not built yet\n");
  return 1;
}
