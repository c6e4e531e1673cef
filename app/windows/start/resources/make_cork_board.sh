#!/bin/sh
# Regenerates cork_board.jpg, the start window background (1000 x 589), with ImageMagick:
# cloudy light and dark brown with fine grain and dark specks, like a cork pin board.
set -e
cd "$(dirname "$0")"
convert -size 1000x589 -seed 7 plasma:gray50-gray50 -colorspace gray -blur 0x1 -auto-level \
  \( -size 1000x589 xc:gray50 -seed 11 +noise Gaussian -colorspace gray -blur 0x0.8 \) \
  -compose softlight -composite -level 20%,80% -colorspace sRGB -type TrueColor \
  +level-colors '#7a4a22,#dcae74' \
  \( -size 1000x589 xc:black -seed 3 +noise Random -colorspace gray -threshold 95% -blur 0x0.8 \
     -level 0,60% -negate -colorspace sRGB \) \
  -compose multiply -composite -quality 80 cork_board.jpg
