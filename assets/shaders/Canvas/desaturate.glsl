#include "Canvas/graphic"

#ifdef FRAGMENT
uniform float _Brightness;
uniform vec4 _Floor;  // what black becomes

void main() {
    vec4 picture = Picture();
    float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    Emit(vec4(grey * _Brightness + _Floor.rgb * picture.a, picture.a) * v_color);
}
#endif
