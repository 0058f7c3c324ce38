// Anti-aliasing after the fact: finds the direction of an edge from four neighbours, and blurs along it.
#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _MainTexel;

float Luma(vec2 place) {
    vec2 color = textureLod(_MainTex, place, 0.0).rg;
    return color.x * 0.4 + color.y * 0.6;
}

void main() {
    vec2 place = gl_FragCoord.xy * _MainTexel;
    // Each sample lies on a corner of the pixel, and so is the mean of four.
    vec4 corner = vec4(0.5, 0.5, -0.5, 0.5) * _MainTexel.xyxy;
    float rising = Luma(place + corner.xy) - Luma(place - corner.xy);
    float falling = Luma(place + corner.zw) - Luma(place - corner.zw);
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 size = abs(along);
    vec2 reach = clamp(along / (min(size.x, size.y) + 0.04), -3.0, 3.0) * _MainTexel * 0.42;
    fragColor = (textureLod(_MainTex, place + reach, 0.0) + textureLod(_MainTex, place - reach, 0.0)) * 0.5;
}
#endif
