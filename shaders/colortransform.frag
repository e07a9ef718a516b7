#version 440
// An item's colour as the attention effects change it: a tint towards a colour by an amount
// (the tint keeps the pixel's lightness), then brightness and exposure as factors.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float exposure;
    vec4 tintColor;
    float tintAmount;
    float brightness;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 pixel = texture(source, qt_TexCoord0);
    vec3 rgb = pixel.a > 0.0 ? pixel.rgb / pixel.a : vec3(0.0);
    float lightness = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(rgb, tintColor.rgb * lightness, clamp(tintAmount, 0.0, 1.0));
    rgb = clamp(rgb * brightness * exposure, 0.0, 1.0);
    fragColor = vec4(rgb * pixel.a, pixel.a) * qt_Opacity;
}
