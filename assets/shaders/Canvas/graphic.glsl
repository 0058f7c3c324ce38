// What every shader of a canvas graphic includes. It is the whole vertex stage; the fragment stage ends in Emit().
// All colours here are multiplied by their alpha.
varying vec4 v_color;   // the graphic's colour, with its tint and its groups' alpha
varying vec2 v_local;   // 0..1 across the graphic's picture
varying vec2 v_screen;  // 0..1 across the screen
varying vec2 v_uv;
varying vec2 v_field;
#ifdef MASKED
varying vec2 v_maskUv;
#endif

#ifdef VERTEX
void main() {
    v_color = vec4(a_color.rgb * a_position.z, a_normal.z) * a_color.a;
    v_local = a_normal.xy;
    v_screen = a_position.xy;
    v_uv = a_uv;
    // A gain and a bias that turn a glyph's distance field into a sharp edge, and leave a sprite as it is.
    v_field = vec2(a_extra.y, 0.5 - a_extra.x * a_extra.y);
#ifdef MASKED
    v_maskUv = a_extra.zw;
#endif
    gl_Position = vec4(a_position.xy * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
#ifdef MASKED
uniform sampler2D _MaskTex;
#endif

// The sprite, texture or glyph at this pixel.
vec4 Picture() {
    return clamp(texture(_MainTex, v_uv) * v_field.x + v_field.y, 0.0, 1.0);
}

void Emit(vec4 color) {
#ifdef MASKED
    color *= texture(_MaskTex, v_maskUv).a;
#endif
    fragColor = color;
}
#endif
