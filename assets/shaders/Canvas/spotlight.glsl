#include "Canvas/graphic"

#ifdef FRAGMENT
uniform vec4 _XYRange;  // left, right, bottom and top of the part that stays clear, 0..1 across the screen

void main() {
    vec2 beyond = max(_XYRange.xz - v_screen, v_screen - _XYRange.yw);
    Emit(v_color * smoothstep(0.0, 0.006, max(beyond.x, beyond.y)));
}
#endif
