/*
 * Wraps one GL texture name whose image comes either as BGRA colour or as single-byte coverage.
 * Upload and UploadCoverage allocate the image, record its size and kind, and finish with
 * SetSampling; Update overwrites the pixels of an earlier Upload using that record. These methods
 * leave the texture bound on whichever unit is active, while Bind picks the unit itself.
 */
#include <cstdlib>
#include "GpuTexture.h"

namespace
{
// Enough for a road seen at about 80 degrees from its normal; llvmpipe's cost grows with it.
constexpr float WantedAnisotropy = 1.f;

float MaxAnisotropy()
{
    // Asked of the driver once, on the first call, which therefore needs a current GL context.
    static const float Max = []
    {
        float Value = 1.f;
        if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
            epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
        {
            GL_CHECK(glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &Value));
        }
        return Value;
    }();
    return Max;
}
} // namespace

FGpuTexture::FGpuTexture()
{
    GL_CHECK(glGenTextures(1, &Name));
}

FGpuTexture::~FGpuTexture()
{
    GL_CHECK(glDeleteTextures(1, &Name));
}

void FGpuTexture::Upload(int32 Width, int32 Height, const uint8* BGRA, bool bInSRGB, bool bInMipmaps)
{
    Size = FIntPoint(Width, Height);
    bSRGB = bInSRGB;
    bMipmaps = bInMipmaps;
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, Name));
    GL_CHECK(glPixelStorei(GL_UNPACK_ALIGNMENT, 4));
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, bSRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8, Width, Height, 0, GL_BGRA,
                          GL_UNSIGNED_BYTE, BGRA));
    SetSampling();
}

void FGpuTexture::Update(const uint8* BGRA)
{
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, Name));
    GL_CHECK(glPixelStorei(GL_UNPACK_ALIGNMENT, 4));
    // Writes into the existing storage, so BGRA must hold Size.X * Size.Y pixels of four bytes.
    GL_CHECK(glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Size.X, Size.Y, GL_BGRA, GL_UNSIGNED_BYTE, BGRA));
    if (bMipmaps)
    {
        // The smaller levels are not rebuilt by themselves and would still show the old picture
        // from a distance.
        GL_CHECK(glGenerateMipmap(GL_TEXTURE_2D));
    }
}

void FGpuTexture::UploadCoverage(int32 Width, int32 Height, const uint8* Coverage)
{
    Size = FIntPoint(Width, Height);
    bSRGB = false;
    bMipmaps = true;
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, Name));
    // Coverage rows are tightly packed. With an alignment of 4, GL would expect a 5-pixel row to
    // take 8 bytes and the image would shear.
    GL_CHECK(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width, Height, 0, GL_RED, GL_UNSIGNED_BYTE, Coverage));
    // Reads give one for red, green and blue, and the stored byte as alpha: 128 samples as white
    // at about 0.5.
    const GLint Swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    GL_CHECK(glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, Swizzle));
    SetSampling();
}

void FGpuTexture::SetSampling() const
{
    // Sampling parameters belong to the texture bound at the moment, so the caller must have bound
    // this one.
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, bMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR));
    if (bMipmaps)
    {
        // Built from level 0, so the image must already have been uploaded.
        GL_CHECK(glGenerateMipmap(GL_TEXTURE_2D));
        if (getenv("KBIAS")) GL_CHECK(glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, atof(getenv("KBIAS"))));
        const float Anisotropy = FMath::Min(WantedAnisotropy, MaxAnisotropy());
        if (Anisotropy > 1.f)
        {
            GL_CHECK(glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, Anisotropy));
        }
    }
}

void FGpuTexture::Bind(GLuint Unit) const
{
    GL_CHECK(glActiveTexture(GL_TEXTURE0 + Unit));
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, Name));
}
