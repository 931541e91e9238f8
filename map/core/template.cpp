// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/core/template.h"

#include "map/core/geo.h"
#include "map/core/palette.h"

namespace kartovia
{

IndexedImage MakeBlankTemplate()
{
    IndexedImage image(kMapSize, kMapSize, colour::Black);
    image.palette = kStandardPalette;
    constexpr int c = DiscRadius;
    // With pixels 0..599 and the centre at 300, the disc reaches x = 0 on row 300, but its
    // rightmost point, x = 600, falls outside the picture.
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x)
            if ((x - c) * (x - c) + (y - c) * (y - c) <= c * c)
                image.set(x, y, colour::White);

    // A 5 x 7 "K", its top-left corner at (590, 589): the program's mark.
    static constexpr const char *kMark[] = {
        "X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X",
    };
    // The mark covers x 590..594 and y 589..595, so it stays within the 600 x 600 picture.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (kMark[row][col] == 'X')
                image.set(590 + col, 589 + row, colour::Grey);
    return image;
}

} // namespace kartovia
