// The dome of the live sky. Its lower rim has the fog's colour, so that the land fades into it.
uniform vec3 _SunDirection;
varying vec3 v_direction;
varying vec3 v_sky;
varying vec3 v_cloudLit;
varying vec3 v_cloudShade;

#ifdef VERTEX
uniform mat4 _VP;
uniform vec3 _FogColor;
uniform vec3 _ZenithColor;
uniform vec3 _HorizonColor;
// Its alpha is its strength.
uniform vec4 _GlowColor;
uniform vec3 _CloudColor;
uniform vec3 _CloudShadeColor;

void main() {
    gl_Position = (_VP * vec4(a_position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    v_direction = a_position;

    float height = max(a_position.y, 0.0);
    float towardsSun = max(dot(a_position, _SunDirection), 0.0);
    float glow = (pow(towardsSun, 4.0) * 0.55 * (1.0 - height) + pow(towardsSun, 28.0) * 0.45) * _GlowColor.a;
    vec3 sky = mix(_HorizonColor, _ZenithColor, 1.0 - exp(-height * height * 7.0 - height * 1.2));
    v_sky = mix(_FogColor, mix(sky, _GlowColor.rgb, glow), smoothstep(0.0, 0.13, height));
    v_cloudLit = mix(_CloudColor, _GlowColor.rgb, glow);
    v_cloudShade = mix(mix(v_sky, _CloudShadeColor, 0.75), _GlowColor.rgb, glow * 0.5);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _CloudNoise;
uniform float _Time;
// From 0 for a clear sky to 1 for an overcast one.
uniform float _CloudCover;
uniform vec2 _CloudShift;
uniform vec3 _SunDiscColor;

void main() {
    vec3 direction = normalize(v_direction);
    float fromSun = 1.0 - dot(direction, _SunDirection);
    vec3 color = v_sky + _SunDiscColor * (0.00022 / (fromSun + 0.0006));
    color = mix(color, _SunDiscColor + 0.25, smoothstep(0.00046, 0.00036, fromSun));

    vec2 place = direction.xz * 0.42 / (max(direction.y, 0.0) + 0.3) + _CloudShift + _Time * vec2(0.0011, 0.0004);
    float threshold = 0.75 - _CloudCover * 0.5;
    float density = textureLod(_CloudNoise, place, 0.0).r - threshold;
    float shade = density * 2.4;
#ifdef CLOUDS_HIGH
    // More cloud on the way to the sun makes a darker spot; a second channel adds thin veils higher up.
    vec4 sunward = textureLod(_CloudNoise, place + _SunDirection.xz * 0.008 - direction.xz * 0.012, 0.0);
    shade += (sunward.r - threshold - density) * 7.0;
    color = mix(color, v_cloudLit, smoothstep(0.45, 0.95, sunward.g) * min(max(direction.y, 0.0) * 2.0, 0.4));
#endif
    float cover = smoothstep(0.0, 0.06, density) * smoothstep(0.02, 0.16, direction.y);
    fragColor = vec4(mix(color, mix(v_cloudLit, v_cloudShade, clamp(shade, 0.0, 1.0)), cover * 0.94), 1.0);
}
#endif
