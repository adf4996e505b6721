# The application icon's sizes in pixels: the one list of them. tools/make-pictures.sh
# draws a PNG of each from packaging/icons/velmora.svg (and the Windows .ico from them
# all), packaging/ installs each into the desktop's icon theme, tools/check-install-tree.sh
# checks that each is installed at its size, and the windows carry those up to
# VELMORA_WINDOW_ICON_LARGEST (ui/, as ui/icon_sizes.h).
set(VELMORA_ICON_SIZES 16 32 48 64 128 256)

# A title bar, task bar or window switcher draws a window's icon no larger than this;
# larger views take the icon theme's.
set(VELMORA_WINDOW_ICON_LARGEST 128)
