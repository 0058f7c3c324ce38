#include "Canvas/graphic"

#ifdef FRAGMENT
void main() {
    Emit(Picture() * v_color);
}
#endif
