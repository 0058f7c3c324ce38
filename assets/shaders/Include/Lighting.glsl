// Sun, ambient light and fog, all worked out at the vertices. A fragment only chooses between the colour in the sun
// and the colour in the shade, which keeps drawing in software fast.

varying vec3 v_lit;
#ifdef SHADOWS
varying vec3 v_shade;
varying vec3 v_shadow;
#endif

#ifdef VERTEX
uniform mat4 _Model;
uniform vec3 _CameraPosition;
uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;
uniform vec3 _FogColor;
uniform vec2 _FogRange;
// The share of the fog that each metre of height takes away, so that peaks stand out of the haze.
uniform float _FogThinning;
uniform mat4 _ShadowMatrix;
uniform float _ShadowTexel;

vec3 Ambient(vec3 normal) {
    return mix(_AmbientEquator, normal.y > 0.0 ? _AmbientSky : _AmbientGround, abs(normal.y));
}

// From light to what the screen shows, with a soft shoulder in place of clipping.
vec3 Shown(vec3 light) {
    vec3 excess = max(light - 0.7, 0.0);
    return sqrt(min(light, 0.7) + excess / (1.0 + excess / 0.3));
}

float Fog(vec3 world) {
    float fog = clamp((distance(world, _CameraPosition) - _FogRange.x) * _FogRange.y, 0.0, 1.0);
    return fog * (1.0 - clamp(world.y * _FogThinning, 0.0, 0.45));
}

// `shade` and `sun` are the light that leaves the surface without the sun, and what the sun adds.
void SetLight(vec3 world, vec3 normal, vec3 shade, vec3 sun, float fog) {
    v_lit = mix(Shown(shade + sun), _FogColor, fog);
#ifdef SHADOWS
    v_shade = mix(Shown(shade), _FogColor, fog);
    // Looking from a little off the surface keeps it from shadowing itself.
    v_shadow = (_ShadowMatrix * vec4(world + (normal * 1.2 + _SunDirection * 1.5) * _ShadowTexel, 1.0)).xyz;
#endif
}
#endif

#ifdef FRAGMENT
#ifdef SHADOWS
uniform highp sampler2DShadow _ShadowMap;
#endif

vec3 LitColor() {
#ifdef SHADOWS
    vec3 fromCentre = abs(v_shadow - 0.5);
    float outside = step(0.499, max(max(fromCentre.x, fromCentre.y), fromCentre.z));
    return mix(v_shade, v_lit, max(texture(_ShadowMap, v_shadow), outside));
#else
    return v_lit;
#endif
}
#endif
