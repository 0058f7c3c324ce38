// The picture in a scope's eyepiece, on a quad that is laid over the screen. Of the object only its place counts: the
// tube is drawn around it, the larger the nearer. The reticle stays at the middle of the screen, where the shot goes.

// From the tube's axis, in radii of the glass; and from the middle of the screen, likewise.
varying vec2 v_tube;
varying vec2 v_aim;
varying float v_pixel;

const float housing = 1.3;

#ifdef VERTEX
uniform mat4 _Matrix;
uniform vec4 _TargetSize;
// The glass's radius in half screen heights, times the distance from the eye.
uniform float _Radius;

void main() {
    vec4 centre = _Matrix * vec4(0.0, 0.0, 0.0, 1.0);
    float distanceFromEye = max(centre.w, 0.02);
    float radius = _Radius / distanceFromEye;
    vec2 toScreen = radius * vec2(_TargetSize.y / _TargetSize.x, 1.0);
    v_tube = (a_uv * 2.0 - 1.0) * housing;
    vec2 screen = centre.xy / distanceFromEye + v_tube * toScreen;
    v_aim = screen / toScreen;
    v_pixel = 2.0 * _TargetSize.w / radius;
    gl_Position = vec4(screen, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _DotColor;
uniform vec4 _GlassColor;
// 1 puts range marks along the lines.
uniform float _Marks;

// How much of this pixel lies below `edge`.
float Within(float value, float edge) {
    return clamp((edge - value) / v_pixel + 0.5, 0.0, 1.0);
}

float Reticle() {
    float along = max(abs(v_aim.x), abs(v_aim.y));
    float across = min(abs(v_aim.x), abs(v_aim.y));
    float halfWidth = max(0.0016, v_pixel * 0.5) + 0.0095 * clamp((along - 0.56) * 16.0, 0.0, 1.0);
    float lines = Within(across, halfWidth) * (1.0 - Within(along, 0.035));
    float marks = Within(abs(fract(along * 10.0 + 0.5) - 0.5) * 0.1, 0.002) * Within(across, 0.016) * step(0.05, along) * step(along, 0.55);
    return max(lines, marks * _Marks) * 0.88;
}

vec4 Over(vec4 below, vec3 color, float cover) {
    return mix(below, vec4(color, 1.0), cover);
}

void main() {
    float r = length(v_tube);
    // How far the surface faces the light, which comes from the upper left.
    float lit = dot(v_tube, vec2(-0.6, 0.8)) / max(r, 0.001);

    // The glass: a coloured fringe, and a shadow that closes in from the side that the eye has strayed from.
    vec4 color = Over(vec4(0.0), _GlassColor.rgb, smoothstep(0.72, 1.0, r) * (0.05 + 0.09 * max(-lit, 0.0)));
    color = Over(color, vec3(0.02), Reticle());
    color = Over(color, _DotColor.rgb, Within(length(v_aim), 0.008));
    float shadow = smoothstep(0.7, 1.04, length(v_tube - (v_aim - v_tube) * 0.8));
    color = Over(color, vec3(0.0), shadow * shadow * 0.92);

    // The housing: a bright bevel at the glass, then a rounded ring of dark metal.
    float across = (r - 1.0) / (housing - 1.0);
    float bevel = Within(r, 1.022) * (0.1 - 0.09 * lit);
    float ring = smoothstep(0.2, 0.75, across) * (0.045 + 0.05 * lit * across) + Within(abs(r - 1.1), 0.002) * 0.05;
    color = Over(color, vec3(0.012) + vec3(0.9, 0.95, 1.0) * max(bevel + ring, 0.0), 1.0 - Within(r, 1.0));
    fragColor = color * (1.0 - smoothstep(0.82, 1.0, across));
}
#endif
