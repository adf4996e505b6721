#!/usr/bin/env bash
# Regenerates the window background pictures (ui/resources/pictures/*.jpg),
# each also at twice the size for high-density screens (NAME@2x.jpg, which Qt
# picks by itself where the device pixel ratio is above 1), the application
# icon PNGs (packaging/icons/hicolor/*/apps/velmora.png) from
# packaging/icons/velmora.svg, and from those the Windows icon
# (packaging/icons/velmora.ico) that the .exe carries as a resource.
#
# Not part of the build: run it by hand after changing a picture, then commit
# the results.  Usage (from anywhere):  bash tools/make-pictures.sh
#
# Needs Debian packages:
#   imagemagick   - ImageMagick 6, called as /usr/bin/convert-im6.q16 because
#                   a plain "convert" on PATH is not always ImageMagick
#   librsvg2-bin  - rsvg-convert, used for the icon PNGs (ImageMagick 6 here
#                   has no working SVG reader of its own)
#   apt-get install -y --no-install-recommends imagemagick librsvg2-bin
#
# Output is deterministic: all noise uses fixed seeds.
set -euo pipefail

IM=/usr/bin/convert-im6.q16
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PICS="$ROOT/ui/resources/pictures"
ICONS="$ROOT/packaging/icons"
# The icon's sizes, as the build lists them.
read -ra ICON_SIZES < <(sed -n 's/^set(VELMORA_ICON_SIZES \(.*\))$/\1/p' "$ROOT/cmake/IconSizes.cmake")
((${#ICON_SIZES[@]} > 0)) || { echo "no VELMORA_ICON_SIZES in cmake/IconSizes.cmake" >&2; exit 1; }

for tool in "$IM" rsvg-convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "missing $tool: apt-get install -y --no-install-recommends imagemagick librsvg2-bin" >&2
        exit 1
    fi
done

mkdir -p "$PICS"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

JPEG_OPTS=(-strip -interlace none -sampling-factor 4:2:0 -quality 84)

# ---------------------------------------------------------------------------
# Building blocks.  All sizes and coordinates are given at 1x; the blocks
# multiply them by S, the scale being rendered (1 or 2), so both densities are
# drawn from the same description rather than one being resized.
# ---------------------------------------------------------------------------
S=1

# s N...: the numbers at scale S.
s() {
    local n out=()
    for n in "$@"; do out+=( $(( n * S )) ); done
    echo "${out[*]}"
}

# base OUT W H COLOUR1 COLOUR2 ANGLE
# Linear gradient from COLOUR1 to COLOUR2 (ANGLE in degrees, 180 = top->bottom).
base() {
    local out=$1 w=$(s "$2") h=$(s "$3") c1=$4 c2=$5 angle=$6
    "$IM" -size "${w}x${h}" -define gradient:angle="$angle" \
        "gradient:${c1}-${c2}" "$out"
}

# blobs OUT W H BLUR "x,y,r,#colour,opacity" ...
# Soft blurred discs on a transparent layer.  Each disc is a blurred grey mask
# applied as the alpha of a flat colour (so edges never go muddy), built at
# quarter size and scaled up: cheap and very smooth.
blobs() {
    local out=$1 w=$(s "$2") h=$(s "$3") blur=$(s "$4")
    shift 4
    local qw=$(( (w + 3) / 4 )) qh=$(( (h + 3) / 4 ))
    local layers=()
    local item x y r c a
    for item in "$@"; do
        IFS=, read -r x y r c a <<<"$item"
        x=$(( x * S / 4 )); y=$(( y * S / 4 )); r=$(( r * S / 4 ))
        layers+=( \( -size "${qw}x${qh}" xc:"$c" \
                     \( -size "${qw}x${qh}" xc:black -fill white \
                        -draw "circle $x,$y $((x + r)),$y" -blur "0x$blur" \) \
                     -alpha off -compose copy_opacity -composite \
                     -channel A -evaluate multiply "$a" +channel \) )
    done
    "$IM" -size "${qw}x${qh}" xc:none "${layers[@]}" \
        -background none -compose over -flatten \
        -filter Gaussian -resize "${w}x${h}!" "$out"
}

# glow OUT W H CX CY RX RY OPACITY
# A white elliptical glow (strongest at the centre, fading out) that keeps the
# area under text extra light.  Computed at quarter size, then scaled.
glow() {
    local out=$1 w=$(s "$2") h=$(s "$3") cx=$(s "$4") cy=$(s "$5") rx=$(s "$6") ry=$(s "$7") op=$8
    local qw=$(( (w + 3) / 4 )) qh=$(( (h + 3) / 4 ))
    "$IM" -size "${w}x${h}" "xc:white" \
        \( -size "${qw}x${qh}" xc:black \
           -fx "$op*exp(-2.2*(pow((4*i-$cx)/$rx,2)+pow((4*j-$cy)/$ry,2)))" \
           -filter Gaussian -resize "${w}x${h}!" \) \
        -alpha off -compose copy_opacity -composite "$out"
}

# stripes OUT W H PERIOD COLOUR OPACITY
# A faint, soft-edged diagonal line pattern on a transparent layer.  The
# pattern repeats every PERIOD pixels both ways, so one tile is enough.
stripes() {
    local out=$1 w=$(s "$2") h=$(s "$3") period=$(s "$4") colour=$5 op=$6
    "$IM" -size "${w}x${h}" "xc:$colour" \
        \( -size "${period}x${period}" xc:black \
           -fx "$op*pow(0.5+0.5*cos(2*pi*(i+j)/$period),8)" \
           -write mpr:tile +delete -size "${w}x${h}" tile:mpr:tile \) \
        -alpha off -compose copy_opacity -composite "$out"
}

# ripples OUT W H CX CY OPACITY RADIUS...
# Thin white concentric rings (mostly off-canvas: only arcs show) for a quiet
# accent in a corner.
ripples() {
    local out=$1 w=$(s "$2") h=$(s "$3") cx=$(s "$4") cy=$(s "$5") op=$6
    shift 6
    local draw=() r
    for r in "$@"; do
        draw+=(-draw "circle $cx,$cy $((cx + r * S)),$cy")
    done
    "$IM" -size "${w}x${h}" xc:none -fill none \
        -stroke "rgba(255,255,255,$op)" -strokewidth "$(awk -v s="$S" 'BEGIN { print 1.6 * s }')" "${draw[@]}" "$out"
}

# finish OUT LAYER... : flatten the layers in order, add fine grain, save JPEG.
finish() {
    local out=$1 seed=$2
    shift 2
    "$IM" "$@" -background none -compose over -flatten \
        \( +clone -seed "$seed" -fill gray50 -colorize 100 \
           -attenuate 0.35 +noise Gaussian -colorspace gray \) \
        -compose overlay -composite \
        -compose over -alpha off "${JPEG_OPTS[@]}" "$out"
}

# ---------------------------------------------------------------------------
# Step windows: pale, calm, one hue each.  The left/centre area carries check
# boxes, text fields and a black label, so colour lives at the edges.
# ---------------------------------------------------------------------------

# step NAME W H LIGHT DARK BLOB1 BLOB2 BLOB3 SEED
step() {
    local name=$1 w=$2 h=$3 light=$4 dark=$5 b1=$6 b2=$7 b3=$8 seed=$9
    base "$TMP/b.png" "$w" "$h" "$light" "$dark" 160
    blobs "$TMP/s.png" "$w" "$h" 9 \
        "$((w - 40)),40,150,$b1" \
        "30,$((h - 20)),130,$b2" \
        "$((w - 120)),$((h + 10)),110,$b3"
    glow "$TMP/g.png" "$w" "$h" 300 150 230 140 0.55
    stripes "$TMP/d.png" "$w" "$h" 9 "$dark" 0.35
    ripples "$TMP/a.png" "$w" "$h" "$((w + 40))" "$((h + 60))" 0.42 150 185 220 255
    finish "$PICS/$name$AT.jpg" "$seed" "$TMP/b.png" "$TMP/s.png" "$TMP/d.png" "$TMP/g.png" "$TMP/a.png"
}

# plain NAME W H LIGHT DARK ANGLE BLUR STRIPES SEED BLOB...
# A gradient, soft blobs and faint white stripes: for the windows whose
# controls sit all over the picture.
plain() {
    local name=$1 w=$2 h=$3 light=$4 dark=$5 angle=$6 blur=$7 stripes=$8 seed=$9
    shift 9
    base "$TMP/b.png" "$w" "$h" "$light" "$dark" "$angle"
    blobs "$TMP/s.png" "$w" "$h" "$blur" "$@"
    stripes "$TMP/d.png" "$w" "$h" 10 white "$stripes"
    finish "$PICS/$name$AT.jpg" "$seed" "$TMP/b.png" "$TMP/s.png" "$TMP/d.png"
}

# pictures: every window's picture at scale S, named NAME$AT.jpg.
pictures() {
    step step1 624 380 '#f3f7fc' '#dfe9f5' \
        '#78a0d2,0.45' '#96b9e1,0.40' '#aac8eb,0.35' 11
    step step2 571 374 '#f3f9f3' '#e0eee1' \
        '#78b487,0.42' '#a0c8a0,0.40' '#b9d7b4,0.35' 12
    step step3 609 389 '#fdf8ee' '#f5e7cb' \
        '#e1af5f,0.40' '#ebc88c,0.40' '#f0d2a0,0.35' 13
    step step4 590 389 '#f7f4fb' '#e7e0f2' \
        '#a58ccd,0.42' '#beaadc,0.40' '#cdbee6,0.35' 14

    # ---------------------------------------------------------------------------
    # Start window: four overlapping translucent circles, one per dichotomy.
    # ---------------------------------------------------------------------------
    W=672 H=236
    base "$TMP/b.png" $W $H '#fbfaf7' '#ece8e1' 165
    blobs "$TMP/s.png" $W $H 10 \
        "60,30,140,#c8d7e6,0.50" \
        "640,220,150,#e6d7c8,0.50"
    stripes "$TMP/d.png" $W $H 10 white 0.3
    # Translucent circles, multiplied so that overlaps deepen gently, each with a
    # thin light rim.
    circles=()
    for circle in "222 112 32" "298 126 46" "374 112 32" "450 126 46"; do
        read -r cx cy top <<<"$(s $circle)"
        circles+=("circle $cx,$cy $cx,$top")
    done
    "$IM" -size "$(s $W)x$(s $H)" xc:none \
        -fill 'rgba(92,130,178,0.30)'  -draw "${circles[0]}" \
        -fill 'rgba(96,160,124,0.28)' -draw "${circles[1]}" \
        -fill 'rgba(222,164,80,0.30)'  -draw "${circles[2]}" \
        -fill 'rgba(158,120,194,0.28)' -draw "${circles[3]}" \
        "$TMP/c.png"
    "$IM" -size "$(s $W)x$(s $H)" xc:none \
        -fill none -stroke 'rgba(255,255,255,0.55)' -strokewidth "$(s 3 | awk '{ print $1 / 2 }')" \
        -draw "${circles[0]}" -draw "${circles[1]}" \
        -draw "${circles[2]}" -draw "${circles[3]}" \
        "$TMP/r.png"
    "$IM" "$TMP/b.png" "$TMP/s.png" -compose over -composite \
        "$TMP/d.png" -compose over -composite \
        "$TMP/c.png" -compose multiply -composite \
        "$TMP/r.png" -compose over -composite "$TMP/start.png"
    finish "$PICS/start$AT.jpg" 21 "$TMP/start.png"

    # ---------------------------------------------------------------------------
    # Main hub: very light and low contrast, widgets sit all over it.
    # ---------------------------------------------------------------------------
    plain main 632 296 '#f8f9fb' '#e9edf2' 150 10 0.18 31 \
        "40,40,150,#becde1,0.35" \
        "600,60,120,#d7c8b9,0.30" \
        "560,300,160,#bed2c3,0.30" \
        "120,300,120,#cdc3dc,0.30"

    # ---------------------------------------------------------------------------
    # Results: a big white text area covers most of it; a cool neutral frame.
    # ---------------------------------------------------------------------------
    plain results 609 473 '#f4f6f9' '#dfe4eb' 170 12 0.3 41 \
        "0,0,200,#a0b9d7,0.40" \
        "609,473,220,#afa5cd,0.35" \
        "600,40,120,#c8d7c8,0.30"

    # ---------------------------------------------------------------------------
    # Trait selection: four group boxes side by side; a faint tint of each of the
    # four colours behind them, kept very pale.
    # ---------------------------------------------------------------------------
    plain trait 664 248 '#faf9f7' '#ebe9e6' 170 11 0.2 51 \
        "90,110,130,#8caad2,0.28" \
        "250,140,130,#96c3a0,0.26" \
        "415,110,130,#e6c38c,0.28" \
        "575,140,130,#b9a5d7,0.28"
}

for S in 1 2; do
    AT=""
    ((S == 1)) || AT="@${S}x"
    pictures
done
S=1

# ---------------------------------------------------------------------------
# Application icon PNGs from the SVG.
# ---------------------------------------------------------------------------
for n in "${ICON_SIZES[@]}"; do
    dir="$ICONS/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert -w "$n" -h "$n" -f png -o "$TMP/icon.png" "$ICONS/velmora.svg"
    # Strip metadata/timestamps so reruns give identical files.
    "$IM" "$TMP/icon.png" -strip -define png:exclude-chunks=date,time \
        "PNG32:$dir/velmora.png"
done

# The Windows icon holds every size, so Explorer, the taskbar and the Start menu
# each pick their own instead of scaling one.
"$IM" $(for n in "${ICON_SIZES[@]}"; do echo "$ICONS/hicolor/${n}x${n}/apps/velmora.png"; done) \
    "$ICONS/velmora.ico"

echo "pictures written to $PICS"
echo "icons written to $ICONS/hicolor and $ICONS/velmora.ico"
