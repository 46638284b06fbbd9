// Tarn's entry point. The main window is not built yet: until it is, the program says so.
#include <cstdio>

int main() {
    std::puts("Tarn 1.0: the geometric modelling window is not built yet; run the tests to see "
              "the geometry, dialogue and shape model at work.");
    return 0;
}
