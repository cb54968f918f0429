#!/bin/sh
# Renders the tree icons of the climate viewer from their drawings
# (ImageMagick draw primitives on a 64x64 canvas, reduced to 16x16).
cd "$(dirname "$0")" || exit 1
for name in tree_country tree_region tree_settlement; do
    convert -size 64x64 xc:none -draw "$(grep -v '^#' "$name.mvg" | grep -v '^viewbox')" \
        -filter Lanczos -resize 16x16 "PNG32:$name.png" || exit 1
done
