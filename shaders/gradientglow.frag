#version 440
// An inner glow whose colour follows a two-colour gradient: where the outline is near (the
// blurred, moved alpha is low) the glow takes the full colour, deep inside the faint one.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 offset;
    vec2 reach;
    vec4 faintColor;
    vec4 fullColor;
    float strength;
};
layout(binding = 1) uniform sampler2D source;

const int SIDE = 5;

void main()
{
    vec4 pixel = texture(source, qt_TexCoord0);
    float alpha = 0.0;
    for (int x = 0; x < SIDE; ++x) {
        for (int y = 0; y < SIDE; ++y) {
            vec2 along = vec2(float(x), float(y)) / float(SIDE - 1) - 0.5;
            alpha += texture(source, qt_TexCoord0 - offset + reach * along).a;
        }
    }
    alpha /= float(SIDE * SIDE);
    float glow = clamp((1.0 - alpha) * strength, 0.0, 1.0);
    vec4 faint = vec4(faintColor.rgb * faintColor.a, faintColor.a);
    vec4 full = vec4(fullColor.rgb * fullColor.a, fullColor.a);
    vec4 colour = mix(faint, full, glow) * pixel.a;
    fragColor = (pixel * (1.0 - colour.a) + colour) * qt_Opacity;
}
