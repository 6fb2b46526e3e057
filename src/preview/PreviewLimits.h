#pragma once
// Size bound of the picture and PDF page previews.
//
// A picture or a rendered page takes 4 bytes per pixel, and a file names its
// own size: a few bytes of header can ask for gigabytes. Anything above this
// many pixels (8192 x 8192, 256 MiB at 4 bytes a pixel) is refused before a
// pixel buffer is allocated.
constexpr long long kMaxPreviewPixels = 8192LL * 8192LL;

// Whether a width x height picture stays within the bound (non-positive sizes
// do not: there is nothing to show).
constexpr bool PreviewSizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxPreviewPixels / height;
}
