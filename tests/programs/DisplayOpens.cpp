// display-opens COUNT: opens the display named by DISPLAY that many times, one connection after another, each asked
// one round trip and closed; prints how many could not be opened and succeeds only if none failed. Run several at
// once, it is what a display sees while a game starts as the window tests watch it: clients coming and going while
// another connects. A display that starts over whenever its last client leaves drops the one still connecting.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int count = argc == 2 ? std::atoi(argv[1]) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: display-opens COUNT\n");
        return 2;
    }
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            ++failed;
            continue;
        }
        XSync(display, False);
        XCloseDisplay(display);
    }
    std::printf("%d\n", failed);
    return failed == 0 ? 0 : 1;
}
