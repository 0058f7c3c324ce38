// Flies a flock in a circle around its object, and beats the wings, whose tips have alpha 0.
varying vec3 v_color;

#ifdef VERTEX
uniform mat4 _Matrix;
uniform float _Time;
uniform vec3 _FogColor;
// The radius in metres, and the rounds an hour.
uniform vec2 _Circuit;

void main() {
    vec3 place = a_position - vec3(_Circuit.x, 0.0, 0.0);
    place.y += sin(_Time * 6.283 + a_position.z * 0.9) * (1.0 - a_color.a) * 0.55;
    float turn = _Time * _Circuit.y * 6.2832 / 3600.0;
    place.xz = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * place.xz;
    gl_Position = _Matrix * vec4(place, 1.0);
    v_color = mix(a_color.rgb, _FogColor, 0.25);
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vec4(v_color, 1.0);
}
#endif
