#include <cstdio>

// Placeholder: the real window lands with the window issue.
int main() {
  std::fprintf(stderr, "kandrix: the window is not built yet\n");
  return 1;
}
